#pragma once
// What the areas see of the main window: its page lists, the captions of its
// frames, the page shown, the refill of a page with its own filler and the
// session. Page fillers, toolbar handlers and windows work through it.
#include <QString>

#include "app/main/Windows.h"

class QWidget;

namespace zarv::app {

class PageList;
class Session;

class PageHost {
public:
    // The window the host's messages and dialogs go over.
    virtual QWidget* hostWidget() = 0;
    // The page list of that name; nullptr when there is none.
    virtual PageList* list(const QString& name) const = 0;
    // The caption a page frame shows now ("" for no such frame).
    virtual QString frameTitle(const QString& frame) const = 0;
    // The page opened last ("" before any).
    virtual QString currentPage() const = 0;
    // Fills the page's lists again with its own filler, by the user's shop
    // outside head office. Throws as the filler does.
    virtual void refill(const QString& page) = 0;
    virtual const Session& session() const = 0;

    // The selected row's key of the list ("" when none is selected).
    QString selectedKey(const QString& list) const;
    // The context of a window opened over the host from the list (its
    // selected row), or from no list at all.
    WindowContext context(const QString& list = QString());

protected:
    ~PageHost() = default;
};

}  // namespace zarv::app

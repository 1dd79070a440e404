#pragma once
// What the dialogs of a list page share: the record dialog (添加, 修改, 察看)
// with its 确定 and the store that refills the page, and the 查询 dialog
// whose boxes fill the page's list.
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"

class QPushButton;
class QWidget;

namespace zarv::app {

// The stores of a window `w` opened over a page with `c`, record form or
// not: after the question ("" asks none), the write on a connected object
// (storeWith). A refused write is shown and the window stays open.
// Then the page refilled (a failure of that shown) and the window closed; the
// page is `page` of the host, or the one it was opened from for "".
void storeThenRefill(QDialog* w, const WindowContext& c, const QString& question,
                     const std::function<void(ZarvDBCall&)>& write, const QString& page = QString());
// Then the page it was opened from refilled and the window closed; a refill
// that fails is shown and keeps the window open.
void storeRefilled(QDialog* w, const WindowContext& c, const QString& question,
                   const std::function<void(ZarvDBCall&)>& write);

// A record's dialog over a page; the window's layout sets Command1.
class RecordForm : public FormDialog {
    Q_OBJECT
protected:
    RecordForm(const char* name, const QString& title, const WindowContext& context);
    // storeRefilled and storeThenRefill over the form's page.
    void store(const QString& question, const std::function<void(ZarvDBCall&)>& write);
    void storeThenRefill(const QString& question, const std::function<void(ZarvDBCall&)>& write);

    const WindowContext context_;
    QPushButton* Command1 = nullptr;
};

// A page's 查询: its boxes in a 查找条件 frame over 确定 and 取消; the search
// runs on 确定 and at every change of a box.
class PageSearch : public FormDialog {
    Q_OBJECT
public:
    virtual void search() = 0;

protected:
    PageSearch(const char* name, const std::vector<Field>& boxes, const WindowContext& context);
    // The page's list `list` from `query` on a new data-access object; a
    // failure is shown and leaves the list as it was. Nothing without the list.
    template <class Query>
    void fill(const QString& list, const QStringList& columns, Query query) {
        PageList* rows = context_.hostList(list);
        if (!rows) return;
        try {
            ZarvDBCall call;
            rows->records()->setRecords(query(call), columns);
        } catch (const std::exception& e) {
            reportError(this, e);
        }
    }

    // The same under the list's declared columns.
    template <class Query>
    void fill(const QString& list, Query query) {
        fill(list, listDef(list).properties(), std::move(query));
    }

    const WindowContext context_;
};

}  // namespace zarv::app

#pragma once
// The traffic violations page (Frame26, lstWZ, Toolbar29) and its windows:
// the entry (frmWZAdd), the change (frmWZMo) and the search (frmWZSe). A
// violation and its ledger row are written, changed and deleted together.
#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "data/frame/DocumentNumber.h"

class QLabel;
class QPushButton;

namespace zarv {
struct Violation;
}

namespace zarv::app {

class PageHost;
class PeriodBar;
struct FillContext;

inline const QString kViolationPage = QStringLiteral("交通违章记录");

// Every violation, whatever the user's shop (WZShow).
void fillViolations(const FillContext& c);
void violationToolbarClicked(PageHost& host, int button);
// 删除: asked twice, the violation and its ledger row, then the page refilled.
void deleteViolation(PageHost& host);
QString exportViolations(PageHost& host);

// The fields the entry and the change share, with the amount boxes that
// refuse what is no number as it is typed.
class ViolationForm : public FormDialog {
    Q_OBJECT
public:
    QString number() const;  // Label11

protected:
    ViolationForm(const WindowContext& context, const char* name, const QString& caption);
    // The checks of a save, then the question; false when either stops it.
    bool passesAndConfirms(const QString& question);
    Violation values() const;

    const WindowContext context_;
    QLabel* Label11;
    QPushButton* Command1;
};

class frmWZAdd : public ViolationForm {
    Q_OBJECT
public:
    explicit frmWZAdd(const WindowContext& context);
    void save();

private:
    NumberSource numbers_{QStringLiteral("WZ")};
};

class frmWZMo : public ViolationForm {
    Q_OBJECT
public:
    explicit frmWZMo(const WindowContext& context);
    void save();

private:
    bool mayChange_;
};

class frmWZSe : public FormDialog {
    Q_OBJECT
public:
    explicit frmWZSe(const WindowContext& context);
    void search();  // WZShowWN with what the window holds now

private:
    const WindowContext context_;
    PeriodBar* period_;
};

}  // namespace zarv::app

/*
 * Edits the driver fee and the employees' status through three dialogs. The status window lists
 * the employees and opens the edit window for the selected row, handing it the row's key in a
 * context. Both edit windows load their form in the constructor, check it on save and write
 * through storeWith, giving writeFresh a way to read the stored record again. They close only
 * after a successful write, so a failed one leaves the typed values on screen.
 */
#include "app/admin/DriverWindows.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/admin/AdminPage.h"
#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

frmDriverFee::frmDriverFee(const WindowContext& context)
    : FormDialog(context.parent, "frmDriverFee", QStringLiteral("司机费用更改")) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 1).add({"司机费用(元/天)", "Text1", Field::Money, "DriverFee", 3});
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmDriverFee::save);
    try {
        ZarvDBCall call;
        // Without a stored fee the loop does not run and the box stays empty.
        for (const DriverFee& f : call.ShowDriverFee()) form_.load(f);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The rules stand in order, emptiness before the number test, so that an empty box gets its own
// message.
void frmDriverFee::save() {
    if (!form_.passes({{"Text1", rule::empty, QStringLiteral("司机费用不能为空")},
                       {"Text1", rule::notNumber, QStringLiteral("类型错误")}}))
        return;
    // Another desk's fee stored since the window opened stays unless the clerk changed it too.
    const auto stored = [](ZarvDBCall& c) {
        // Passed as a function, not as a value, so that the fee is read at the time of saving and
        // through the same call object as the write.
        return storedSetting(c, "DriverFee", "DriverFee", [](ZarvDBCall& r) { return r.ShowDriverFee(); });
    };
    if (!storeWith(this, [&](ZarvDBCall& c) { form_.writeFresh(c, stored, &ZarvDBCall::ModifyDriverFee, "Text1"); }))
        return;
    accept();
}

frmDriverStatus::frmDriverStatus(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmDriverStatus"));
    setWindowTitle(QStringLiteral("员工状态"));
    auto* top = new QVBoxLayout(this);
    lstEmployee_ = new PageList(QStringLiteral("lstEmployee"), {{"姓名", "EmployeeName"}, {"状态", "Status"}}, false, this);
    top->addWidget(lstEmployee_);

    auto* fgc = new QMenu(this);
    fgc->setObjectName(QStringLiteral("fgc"));
    QAction* sm = fgc->addAction(QStringLiteral("修改状态"));
    sm->setObjectName(QStringLiteral("mnuSM"));
    QAction* re = fgc->addAction(QStringLiteral("刷新"));
    re->setObjectName(QStringLiteral("mnuDriverStatusRe"));
    connect(sm, &QAction::triggered, this, &frmDriverStatus::modifyStatus);
    connect(re, &QAction::triggered, this, &frmDriverStatus::EmployeeSerach);
    // A right press opens the menu wherever it falls, on a row or not.
    lstEmployee_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the viewport's coordinates, so it is mapped from the viewport and not
    // from the list, whose header would shift the menu.
    connect(lstEmployee_, &QWidget::customContextMenuRequested, this,
            [this, fgc](const QPoint& at) { fgc->popup(lstEmployee_->viewport()->mapToGlobal(at)); });
    EmployeeSerach();
}

void frmDriverStatus::EmployeeSerach() {
    try {
        ZarvDBCall call;
        lstEmployee_->fill(call.ShowDriver1());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmDriverStatus::modifyStatus() {
    // The menu also opens away from any row, so there may be nothing selected to change.
    if (lstEmployee_->selectedRow() < 0) return;
    showWindow(overList(context_, this, "lstEmployee", lstEmployee_->selectedKey()),
               QStringLiteral("frmDriverStatusModify"), QStringLiteral("修改状态"));
}

frmDriverStatusModify::frmDriverStatusModify(const WindowContext& context)
    : FormDialog(context.parent, "frmDriverStatusModify", QStringLiteral("修改")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 1).addAll({
        Field{"员工名称", "Text1", Field::Text, "EmployeeName"}.readOnly(),  // the status alone is written
        {"状态", "Combo1", Field::Editable, "Status", 0, {}, {"休息", "出车", "待命"}},
    });
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmDriverStatusModify::save);
    try {
        ZarvDBCall call;
        for (const Employee& e : call.ShowDriverByID(context_.id())) form_.load(e);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmDriverStatusModify::save() {
    if (!form_.passes({{"Combo1", rule::empty, QStringLiteral("状态不能为空")}})) return;
    const int id = context_.id();
    // Reads the employee again at the time of saving; the text is for an employee deleted since
    // the window opened. The id is captured by value, so the function does not depend on the
    // window's members.
    const auto stored = [id](ZarvDBCall& c) {
        return storedAgain(c, {{"Employee", "EmployeeID", id}}, [id](ZarvDBCall& r) { return r.ShowDriverByID(id); },
                           QStringLiteral("该员工已不存在，未能修改状态。"));
    };
    if (!storeWith(this, [&](ZarvDBCall& c) {
            form_.writeFresh(c, stored, &ZarvDBCall::ModifyDriverStatus, QString::number(id), "Combo1");
        }))
        return;
    accept();
}

ZARV_WINDOWS(drivers) {
    windows.add<frmDriverFee>("frmDriverFee");
    windows.add<frmDriverStatus>("frmDriverStatus");
    windows.add<frmDriverStatusModify>("frmDriverStatusModify");
}

}  // namespace zarv::app

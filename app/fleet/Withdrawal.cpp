/*
 * Runs the page of withdrawn vehicles and the two windows that record and correct a withdrawal.
 * The page is registered by name: a caption leads to its filler, the toolbar to a handler that
 * opens a window, exports, or cancels the selected withdrawal and refills the page. Both windows
 * build their fields with withdrawalForm and store through storeWith, the new one by the picked
 * plate, the change by the vehicle item's ID. Database errors caught here are reported to the user
 * and leave the page or window open.
 */
#include "app/fleet/Withdrawal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Selection, permission, export and the windows' context all find the page's list by this name, so
// it must stay equal to the name the list is registered and filled under.
const QString kWithdrawnList = QStringLiteral("lstTY");
const std::vector<ColumnDef> kPickerColumns = {
    {"车辆厂牌", "VehicleTypeName"}, {"车辆型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"状态", "Status"}};

// The two queries differ only in scope: head office takes the one without a shop, and a branch
// must pass its own shop or it would see other branches' vehicles. Nothing is caught here, so a
// database error reaches whoever asked for the fill.
void fillWithdrawnList(PageList& list, bool headOffice, const QString& shop) {
    ZarvDBCall call;
    fillList(list, headOffice ? call.VehicleSearchTY() : call.VehicleSearchTYR(shop));
}

// The fields of a withdrawal, 确定 and 取消; the employees offered as the
// clerk. A change shows the plate first and the stored date. Returns 确定.
QPushButton* withdrawalForm(QDialog* d, Form& form, QVBoxLayout* top, bool change) {
    auto* rows = new QFormLayout;
    top->addLayout(rows);
    std::vector<Field> fields = {{"退营时间", "DTPicker1", change ? Field::NullableDate : Field::Date, "TYSJ"},
                                 {"经办人", "Combo1", Field::Editable, "EmployeeName"},
                                 {"备注", "Text5", Field::Text, "Descri", 100}};
    // The plate goes in front and is read-only because a change is stored by ID; the plate only
    // tells the clerk which vehicle is open.
    if (change) fields.insert(fields.begin(), Field{"车牌号", "Text1", Field::Text, "SerialNumber"}.readOnly());
    form.rows(rows, fields);
    QPushButton* ok = okCancel(d, top, "Command6", "Command7");
    // A failed read of the employees is reported but does not stop the window: the box is
    // editable, so a clerk's name can still be typed.
    try {
        form.setItems("Combo1", employeeNames());
    } catch (const std::exception& e) {
        reportError(d, e);
    }
    return ok;
}

}  // namespace

void fillWithdrawn(const FillContext& c) { fillWithdrawnList(c.list("lstTY"), c.headOffice, c.shop); }

// The refill goes by caption, which has to match the one fillWithdrawn is registered under below.
void refillWithdrawn(PageHost& host) { host.refill(QStringLiteral("退营车辆信息")); }

void withdrawnToolbarClicked(PageHost& host, int button) {
    switch (button) {
        case 1:
            showWindow(host.context(kWithdrawnList), QStringLiteral("frmTYAdd"), QStringLiteral("新增"));
            break;
        case 3:
            // A change needs a row, since the window takes its ID from the selected one; without a
            // selection the button does nothing. 新增 has no such condition because its window
            // brings its own picker.
            if (host.list(kWithdrawnList)->selectedRow() >= 0)
                showWindow(host.context(kWithdrawnList), QStringLiteral("frmTYUpdate"), QStringLiteral("修改"));
            break;
        case 4:
            exportWithdrawn(host);
            break;
        case 5:
            cancelWithdrawal(host);
            break;
        default:
            break;  // 查询 does nothing
    }
}

// Undoes the withdrawal of the selected row. The refill follows the database call inside the same
// try, so a refused call is reported and the page is not refilled as if it had worked.
void cancelWithdrawal(PageHost& host) {
    PageList* list = host.list(kWithdrawnList);
    // The selection is tested first, so without a row the permission is not even asked for.
    if (list->selectedRow() < 0 || !buttonAllowed(host, kWithdrawnList, kDeleteButton)) return;
    try {
        ZarvDBCall call;
        call.ModifyVehicleItemTYQX(fromKey(list->selectedKey()));
        // The page's own filler by the shop rule.
        refillWithdrawn(host);
    } catch (const std::exception& e) {
        reportError(host.hostWidget(), e);
    }
}

QString exportWithdrawn(PageHost& host) { return exportPage(host, kWithdrawnList); }

ZARV_PAGES(withdrawn) {
    // The names in .window and in the fillers are looked up as text, so renaming a window means
    // changing it here and in ZARV_WINDOWS. Two columns carry another heading in the export: 购买价格
    // goes out as 价格 and 车身号 as 车架号.
    pages.list({.name = "lstTY",
                .columns = {{"车辆厂牌", "VehicleTypeName"}, {"车辆型号", "VehicleName"}, {"车牌号", "SerialNumber"},
                             {"状态", "Status"}, {"表公里数", "BS"}, {"颜色", "Color"}, {"购买日期", "DatePurchased"},
                             {"退营时间", "TYSJ"}, col("购买价格", "PurchasePrice").exportAs("价格"), {"发动机号", "MoID"},
                             col("车身号", "BodyID").exportAs("车架号"), {"备件", "BeiJian"}, {"销售商", "CarSaleName"},
                             {"位置", "RShopName"}, {"经办人", "EmployeeName"}, {"座位数", "ZWS"}, {"备注", "Descri"}},
                .window = "frmTYUpdate", .exportFile = "退营车辆表"});
    pages.filler("退营车辆信息", fillWithdrawn);
    pages.toolbar("Toolbar2", withdrawnToolbarClicked);
}

// --- 新增 ------------------------------------------------------------------------

frmTYAdd::frmTYAdd(QWidget* parent) : FormDialog(parent) {
    setObjectName(QStringLiteral("frmTYAdd"));
    setWindowTitle(QStringLiteral("新增"));
    auto* top = new QVBoxLayout(this);
    auto* pick = new QGroupBox(this);
    auto* pg = new QVBoxLayout(pick);
    auto* head = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("退营车辆"), pick);
    caption->setObjectName(QStringLiteral("Label1"));
    head->addWidget(caption);
    Label7 = new QLabel(pick);
    Label7->setObjectName(QStringLiteral("Label7"));
    head->addWidget(Label7, 1);
    QPushButton* find = button(QStringLiteral("查询"), "Command2", pick);
    head->addWidget(find);
    pg->addLayout(head);
    lstVe = new PageList(QStringLiteral("lstVe"), kPickerColumns, true, pick);
    pg->addWidget(lstVe);
    top->addWidget(pick);
    Command6 = withdrawalForm(this, form_, top, false);
    connect(find, &QPushButton::clicked, this, &frmTYAdd::search);
    connect(lstVe, &QTreeView::clicked, this, &frmTYAdd::picked);
    connect(Command6, &QPushButton::clicked, this, &frmTYAdd::save);

    try {
        ZarvDBCall call;
        lstVe->fill(call.VehicleSearchToFix());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

QString frmTYAdd::plate() const { return Label7->text(); }

void frmTYAdd::search() {
    // A prompt that returns no text counts as an empty plate, so the query still runs and the
    // picker is filled anew.
    const QString sn = ui::input(this, QStringLiteral("请输入车牌号:"), QStringLiteral("输入")).value_or(QString());
    try {
        ZarvDBCall call;
        lstVe->fill(call.VehicleSerachToFixBySN(sn));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmTYAdd::picked() {
    const int row = lstVe->selectedRow();
    // Label7, not the list's selection, holds the plate that save() stores. A later search refills
    // the picker but leaves the label, so the plate shown there is still the one withdrawn.
    if (row >= 0) Label7->setText(lstVe->cell(row, "SerialNumber"));
}

void frmTYAdd::save() {
    if (Label7->text().isEmpty()) {
        ui::info(this, QStringLiteral("退营车辆不能为空"));
        lstVe->setFocus();
        return;
    }
    // When storing fails the method returns before the button is disabled, so the clerk can
    // correct the entry and press 确定 again.
    if (!storeWith(this, [this](ZarvDBCall& call) {
            form_.write(call, &ZarvDBCall::TYAdd, Label7->text(), "DTPicker1", "Combo1", "Text5");
        }))
        return;
    // Once stored, the same withdrawal must not be sent a second time by another click.
    Command6->setEnabled(false);
}

// --- 修改 ------------------------------------------------------------------------

frmTYUpdate::frmTYUpdate(const WindowContext& context)
    : FormDialog(context.parent), context_(context), id_(context.id()), mayChange_(context.session.holds(Right::WithdrawnModify)) {
    setObjectName(QStringLiteral("frmTYUpdate"));
    setWindowTitle(QStringLiteral("修改"));
    auto* top = new QVBoxLayout(this);
    Command6 = withdrawalForm(this, form_, top, true);
    connect(Command6, &QPushButton::clicked, this, &frmTYUpdate::save);

    try {
        ZarvDBCall call;
        // If the ID finds no withdrawn vehicle the loop does not run and the fields stay as they
        // were built.
        for (const VehicleItem& v : call.VehicleSearchTYByID(id_)) {
            form_.load(v);
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Comes after the load so that a user without the right still sees the stored values; save()
    // asks for the right again on its own.
    if (!mayChange_) viewOnly({Command6});
}

void frmTYUpdate::save() {
    if (!context_.allows(Right::WithdrawnModify, this)) return;
    // A remark or employee the vehicle window stored since the window opened stays unless the clerk
    // changed it too; a vehicle back in service is no withdrawn vehicle to change.
    const int id = id_;
    // Handed to writeFresh as a function taking the call, so the fresh read uses the same
    // ZarvDBCall as the write instead of opening another.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"vehicleitem", "VehicleItemID", id}},
                           [id](ZarvDBCall& c) { return c.VehicleSearchTYByID(id); },
                           QStringLiteral("该退营车辆已不存在，未能修改。"));
    };
    // The remark precedes the clerk here, while TYAdd takes the clerk first. Both are passed as
    // control names, so the compiler would not notice a swap that stores one in the other's place.
    if (!storeWith(this, [&](ZarvDBCall& call) {
            form_.writeFresh(call, stored, &ZarvDBCall::ModifyVehicleItemTY, QString::number(id), "DTPicker1", "Text5",
                             "Combo1");
        }))
        return;
    Command6->setEnabled(false);
}

ZARV_WINDOWS(withdrawal) {
    windows.add<frmTYAdd>("frmTYAdd");
    windows.add<frmTYUpdate>("frmTYUpdate");
}

}  // namespace zarv::app

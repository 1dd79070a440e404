#include "app/fleet/Withdrawal.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstTY");
const QStringList kColumns = {"VehicleTypeName", "VehicleName", "SerialNumber",  "Status", "BS",     "Color",
                              "DatePurchased",   "TYSJ",        "PurchasePrice", "MoID",   "BodyID", "BeiJian",
                              "CarSaleName",     "RShopName",   "EmployeeName",  "ZWS",    "Descri"};
const QStringList kPickerColumns = {"VehicleTypeName", "VehicleName", "SerialNumber", "Status"};

void fillList(PageList& list, bool headOffice, const QString& shop) {
    ZarvDBCall call;
    list.records()->setRecords(headOffice ? call.VehicleSearchTY() : call.VehicleSearchTYR(shop), kColumns);
}

void fillEmployees(QWidget* parent, QComboBox* box) {
    box->clear();
    try {
        ZarvDBCall call;
        for (const Employee& e : call.ShowEmployee()) box->addItem(e.getEmployeeName().toString());
    } catch (const std::exception& e) {
        reportError(parent, e);
    }
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

template <class T>
T* named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

void refillWithdrawn(PageHost& host) {
    const Session& s = host.session();
    fillList(*host.list(kList), s.isHeadOffice(), s.shop());
}

void withdrawnToolbarClicked(PageHost& host, int button) {
    switch (button) {
        case 1:
            showWindow(host.context(kList), QStringLiteral("frmTYAdd"), QStringLiteral("新增"));
            break;
        case 3:
            if (host.list(kList)->selectedRow() >= 0)
                showWindow(host.context(kList), QStringLiteral("frmTYUpdate"), QStringLiteral("修改"));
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

void cancelWithdrawal(PageHost& host) {
    PageList* list = host.list(kList);
    if (list->selectedRow() < 0) return;
    try {
        ZarvDBCall call;
        call.ModifyVehicleItemTYQX(fromKey(list->selectedKey()));
        // The page's own filler by the shop rule.
        refillWithdrawn(host);
    } catch (const std::exception& e) {
        reportError(host.hostWidget(), e);
    }
}

QString exportWithdrawn(PageHost& host) {
    static const std::vector<ExportColumn> map = {
        {"车辆厂牌", 0}, {"车辆型号", 1}, {"车牌号", 2},  {"状态", 3},     {"表公里数", 4}, {"颜色", 5},
        {"购买日期", 6}, {"退营时间", 7}, {"价格", 8},    {"发动机号", 9}, {"车架号", 10},  {"备件", 11},
        {"销售商", 12},  {"位置", 13},    {"经办人", 14}, {"座位数", 15},  {"备注", 16}};
    return exportPage(host.hostWidget(), *host.list(kList)->records(), QStringLiteral("退营车辆表"), map);
}

ZARV_PAGES(withdrawn) { pages.toolbar("Toolbar2", withdrawnToolbarClicked); }

// --- 新增 ------------------------------------------------------------------------

frmTYAdd::frmTYAdd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTYAdd"));
    setWindowTitle(QStringLiteral("新增"));
    auto* top = new QVBoxLayout(this);
    auto* pick = new QGroupBox(this);
    auto* pg = new QVBoxLayout(pick);
    auto* head = new QHBoxLayout;
    head->addWidget(named(new QLabel(QStringLiteral("退营车辆"), pick), "Label1"));
    Label7 = named(new QLabel(pick), "Label7");
    head->addWidget(Label7, 1);
    QPushButton* find = button(pick, "Command2", QStringLiteral("查询"));
    head->addWidget(find);
    pg->addLayout(head);
    lstVe = new PageList(QStringLiteral("lstVe"), parseColumns("车辆厂牌;车辆型号;车牌号;状态"), true, pick);
    pg->addWidget(lstVe);
    top->addWidget(pick);
    auto* form = new QFormLayout;
    DTPicker1 = named(new NullableDate(this), "DTPicker1");
    Combo1 = named(new QComboBox(this), "Combo1");
    Combo1->setEditable(true);
    Text5 = named(new QLineEdit(this), "Text5");
    Text5->setMaxLength(100);
    form->addRow(QStringLiteral("退营时间"), DTPicker1);
    form->addRow(QStringLiteral("经办人"), Combo1);
    form->addRow(QStringLiteral("备注"), Text5);
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Command6 = button(this, "Command6", QStringLiteral("确定"));
    QPushButton* cancel = button(this, "Command7", QStringLiteral("取消"));
    buttons->addWidget(Command6);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(find, &QPushButton::clicked, this, &frmTYAdd::search);
    connect(lstVe, &QTreeView::clicked, this, &frmTYAdd::picked);
    connect(Command6, &QPushButton::clicked, this, &frmTYAdd::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    fillEmployees(this, Combo1);
    try {
        ZarvDBCall call;
        lstVe->records()->setRecords(call.VehicleSearchToFix(), kPickerColumns);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    DTPicker1->setValue(QDate::currentDate());
}

QString frmTYAdd::plate() const { return Label7->text(); }

void frmTYAdd::search() {
    const QString sn = ui::input(this, QStringLiteral("请输入车牌号:"), QStringLiteral("输入")).value_or(QString());
    try {
        ZarvDBCall call;
        lstVe->records()->setRecords(call.VehicleSerachToFixBySN(sn), kPickerColumns);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmTYAdd::picked() {
    const int row = lstVe->selectedRow();
    if (row >= 0) Label7->setText(lstVe->records()->text(row, 2));
}

void frmTYAdd::save() {
    if (Label7->text().isEmpty()) {
        ui::info(this, QStringLiteral("退营车辆不能为空"));
        lstVe->setFocus();
        return;
    }
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.TYAdd(Label7->text(), DTPicker1->text(), Combo1->currentText(), Text5->text());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    Command6->setEnabled(false);
}

// --- 修改 ------------------------------------------------------------------------

frmTYUpdate::frmTYUpdate(const WindowContext& context) : QDialog(context.parent), id_(context.id()) {
    setObjectName(QStringLiteral("frmTYUpdate"));
    setWindowTitle(QStringLiteral("修改"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Text1 = named(new QLineEdit(this), "Text1");
    Text1->setReadOnly(true);
    DTPicker1 = named(new NullableDate(this), "DTPicker1");
    Combo1 = named(new QComboBox(this), "Combo1");
    Combo1->setEditable(true);
    Text5 = named(new QLineEdit(this), "Text5");
    Text5->setMaxLength(100);
    form->addRow(QStringLiteral("车牌号"), Text1);
    form->addRow(QStringLiteral("退营时间"), DTPicker1);
    form->addRow(QStringLiteral("经办人"), Combo1);
    form->addRow(QStringLiteral("备注"), Text5);
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Command6 = button(this, "Command6", QStringLiteral("确定"));
    QPushButton* cancel = button(this, "Command7", QStringLiteral("取消"));
    buttons->addWidget(Command6);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(Command6, &QPushButton::clicked, this, &frmTYUpdate::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    fillEmployees(this, Combo1);
    try {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleSearchTYByID(id_)) {
            Text1->setText(v.getSerialNumber().toString());
            Combo1->setEditText(v.getEmployeeName().toString());
            Text5->setText(v.getDescri().toString());
            DTPicker1->setText(v.getTYSJ().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmTYUpdate::save() {
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.ModifyVehicleItemTY(QString::number(id_), DTPicker1->text(), Text5->text(), Combo1->currentText());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    Command6->setEnabled(false);
}

ZARV_WINDOWS(withdrawal) {
    windows.add<frmTYAdd>("frmTYAdd");
    windows.add<frmTYUpdate>("frmTYUpdate");
}

}  // namespace zarv::app

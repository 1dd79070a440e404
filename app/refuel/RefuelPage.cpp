/*
 * Shows the stored refuellings in a page list and opens windows on them for entry, search, change
 * and view, with tables that tie toolbar buttons, older menu entries and window names to these
 * functions. Reads go through a short-lived ZarvDBCall. Both saves run in the same order: the
 * user's right, the field rules, then a write handed as a callback to storeThenRefill together
 * with the page's name. The search has no list of its own and fills the page's. In the entry
 * window, clicks on the two lists set the ids that save and print later need, and 0 means nothing
 * chosen yet.
 */
#include "app/refuel/RefuelPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/common/Pickers.h"
#include "app/main/PageButtons.h"
#include "app/main/PageDialogs.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/refuel/RefuelLedger.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Export, delete and search find the list by this name. The same text stands as a plain literal in
// the filler, the toolbar table and the page tables, so all of them must change together.
const QString kRefuelList = QStringLiteral("lstAddOil");
const QString kTypeError = QStringLiteral("类型错误");

// A refuelling time as the change window takes it: a day, or a day and a time.
bool notDateText(const QString& text) {
    // Surrounding blanks don't count here, and the change window's save() trims the text in the
    // same way before writing it.
    const QString t = text.trimmed();
    // The test is on the calendar as well as on the pattern: 2024-02-30 has the right shape but is
    // no day, so it falls through and is refused in the end.
    if (QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid()) return false;
    for (const QString& f : {momentFormat(), QStringLiteral("yyyy-MM-dd HH:mm")})
        if (QDateTime::fromString(t, f).isValid()) return false;
    // As a rule for passes(), true means the text is bad. "2024-03-05 14:20" fails the day form
    // above but is accepted by the loop, so it never gets here.
    return true;
}

}  // namespace

// --- The page ------------------------------------------------------------------

void fillRefuellings(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstAddOil"), c.headOffice ? call.ShowAddOil() : call.ShowAddOilR(c.shop));
}

QString exportRefuellings(PageHost& host) { return exportPage(host, kRefuelList); }

// The qualified name in the callback reaches the function of the outer namespace that takes a call
// and an id. This one, of the same name, takes the page host and so fits the remove entry of the
// button table.
void deleteRefuelling(PageHost& host) {
    // Its ledger rows go by its stored number.
    deleteSelected(host, kRefuelList, QStringLiteral("加油记录"),
                   [](ZarvDBCall& call, int id) { zarv::deleteRefuelling(call, id); });
}

void refuelToolbarClicked(PageHost& host, int button) {
    // Built once, at the first click, and then shared by every later one. The window names must be
    // those registered at the end of the file.
    static const PageButtons page{.list = "lstAddOil", .add = "frmOilAdd", .search = "frmAddOilSerach",
                                  .modify = "frmAddOilHisModify",
                                  .exportList = exportRefuellings, .remove = deleteRefuelling};
    pageButtonClicked(host, page, button);
}

ZARV_PAGES(refuel) {
    using older::Gate;
    using older::Kind;
    using older::kNoRecord;
    // Each pair is a caption and the record field it shows. The sums of entry 7 below name the
    // caption 总金额(元), so the two texts go together.
    pages.list({.name = "lstAddOil",
                .columns = {{"编号", "BH"}, {"车辆型号", "VehicleName"}, {"车牌号", "SerialNumber"},
                             {"燃料类别", "OilTypeName"}, {"标号", "OilName"}, {"加油时间", "DateOn"},
                             {"加油量(升)", "Quentity"}, col(">单价(元)", "Price").amount(), {">总金额(元)", "ZongE"},
                             {"经办人", "EmployeeName"}, {"备注", "Descri"}},
                .window = "frmAddOilHisModify", .empty = kNoRecord, .exportFile = "加油信息表"});
    // Entries 1 to 3 act on one record and need its id, while print and search ask only that the
    // list isn't empty. Refresh and export carry no such check. The gates tie an entry to a
    // toolbar button, and 4 and 7 share the gate of button 4.
    pages.older({
        {.list = "lstAddOil", .index = 1, .kind = Kind::Window, .target = "frmAddOilHisOpen", .check = kNoRecord,
         .needsId = true},
        {.list = "lstAddOil", .index = 2, .kind = Kind::Window, .target = "frmAddOilHisModify", .check = kNoRecord,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstAddOil", .index = 3, .kind = Kind::Live, .button = 5, .check = kNoRecord, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
        {.list = "lstAddOil", .index = 4, .kind = Kind::Window, .target = "frmAddOilPrint", .check = kNoRecord,
         .gate = Gate::onButton(4)},
        {.list = "lstAddOil", .index = 5, .kind = Kind::Window, .target = "frmAddOilSerach", .check = kNoRecord,
         .gate = Gate::onButton(2)},
        {.list = "lstAddOil", .index = 6, .kind = Kind::Refresh, .target = "加油记录"},
        {.list = "lstAddOil", .index = 7, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "车辆加油表",
         .sums = {{"总金额(元)", "金额总计(元)"}}},
    });
    // This text equals kRefuelPage, which both saves pass to storeThenRefill, and the target of
    // the refresh entry above. A change to one of them alone would leave the others naming a page
    // with no filler here.
    pages.filler("加油记录", fillRefuellings);
    pages.toolbar("Toolbar14", refuelToolbarClicked);
}

// --- 加油: the entry ----------------------------------------------------------------

frmOilAdd::frmOilAdd(const WindowContext& context)
    : FormDialog(context.parent, "frmOilAdd", QStringLiteral("加油")), context_(context) {
    // The left group holds the vehicles above the history of the selected one, the right column
    // the fields and buttons. They share the width 3 to 2.
    auto* top = new QHBoxLayout(this);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* left = new QVBoxLayout(Frame1);
    auto* head = new QHBoxLayout;
    auto* Label1 = new QLabel(QStringLiteral("加油车辆"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label is also where the chosen plate is kept: plate() reads it back and save() stores
    // what it says. Text set here for any other purpose would end up in the record.
    Label7 = pickedLabel("Label7", Frame1);
    QPushButton* Command5 = button(QStringLiteral("查询"), "Command5", Frame1);
    head->addWidget(Label1);
    head->addWidget(Label7, 1);
    head->addWidget(Command5);
    left->addLayout(head);
    lstVe = pickList("lstVe", kVehicleColumns, Frame1);
    left->addWidget(lstVe, 2);
    QPushButton* Command1 = button(QStringLiteral("加油记录"), "Command1", Frame1);
    left->addLayout(buttonRow({Command1}));
    lstAddOilHis = pickList("lstAddOilHis",
                            {{">加油量", "Quentity"},
                             col(">单价(升/元)", "Price").amount(),
                             col(">总金额(元)", "ZongE").amount(),
                             {"加油时间", "DateOn"},
                             {"经办人", "EmployeeName"}},
                            Frame1);
    left->addWidget(lstAddOilHis, 1);
    top->addWidget(Frame1, 3);

    auto* right = new QVBoxLayout;
    auto* fields = new QFormLayout;
    // The second item of each row is the key by which save() checks and reads the field. Text3 is
    // the odometer, Text2 the litres and Text1 the price, so the numbers run against the order on
    // the form.
    form_.rows(fields, {
                           {"经办人", "Combo3", Field::Editable},
                           {"燃料类别选择", "Combo2", Field::Editable, nullptr, 25, "汽油", {"汽油"}},
                           {"燃料标号", "Combo1", Field::Editable, nullptr, 25, "93#", {"93#", "97#", "其它"}},
                           {"表公里数", "Text3", Field::Number, nullptr, 7},
                           {"油量(升)", "Text2", Field::Number, nullptr, 7},
                           {"价格(元/升)", "Text1", Field::Number, nullptr, 7},
                           {"加油时间", "DTPicker1", Field::Date},
                           {"备注", "Text5", Field::Text, nullptr, 100},
                       });
    right->addLayout(fields);
    right->addStretch(1);
    Command2 = button(QStringLiteral("确定"), "Command2", this);
    // Makes Enter in the dialog press 确定.
    Command2->setDefault(true);
    QPushButton* Command3 = button(QStringLiteral("打印"), "Command3", this);
    QPushButton* Command4 = button(QStringLiteral("取消"), "Command4", this);
    right->addLayout(buttonRow({Command2, Command3, Command4}));
    top->addLayout(right, 2);

    connect(Command5, &QPushButton::clicked, this, &frmOilAdd::search);
    connect(Command1, &QPushButton::clicked, this, &frmOilAdd::showHistory);
    connect(Command2, &QPushButton::clicked, this, &frmOilAdd::save);
    connect(Command3, &QPushButton::clicked, this, &frmOilAdd::print);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    // QTreeView::clicked comes from the mouse, so the vehicle to save and the history row to print
    // are set by a click and not by a selection made in some other way.
    connect(lstVe, &QTreeView::clicked, this, &frmOilAdd::choose);
    connect(lstAddOilHis, &QTreeView::clicked, this, &frmOilAdd::historyClicked);
    // A reading that is no number is refused as typed and starts again at 0.
    QLineEdit* odometer = field("Text3");
    // textEdited answers to typing only. The setText to 0 below therefore doesn't call this
    // handler again, as it would with textChanged.
    connect(odometer, &QLineEdit::textEdited, this, [this, odometer](const QString& t) {
        if (isNumeric(t)) return;
        ui::info(this, kTypeError);
        odometer->setText(QStringLiteral("0"));
    });

    // A failed read is reported and the window still opens; the vehicles are filled after the
    // block either way. The employee starts as the one found for the logged-in user name. If
    // several are found the last stands, and if none the field is left alone.
    try {
        ZarvDBCall call;
        form_.setItems("Combo3", employeeNames());
        for (const Employee& e : call.ShowEmployeeByUN(context_.session.userName()))
            setText("Combo3", e.getEmployeeName().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    fillVehicles(QString());
}

QString frmOilAdd::plate() const { return Label7->text(); }

void frmOilAdd::fillVehicles(const QString& plate) {
    const Session& s = context_.session;
    // An empty plate, as in the constructor's first fill, goes on as a null pointer and so stands
    // for no plate filter. Otherwise the pointer is to the caller's string and is good only during
    // this call.
    fillShopVehicles(lstVe, s.isHeadOffice(), s.shop(), plate.isEmpty() ? nullptr : &plate);
}

void frmOilAdd::search() { fillVehicles(askText(this, QStringLiteral("请输入车牌号："))); }

void frmOilAdd::choose() {
    if (lstVe->selectedRow() < 0) {
        ui::info(this, QStringLiteral("内容为空"));
        return;
    }
    try {
        ZarvDBCall call;
        // The vehicle is read again by its key, and label and id are set side by side so that
        // plate() and vehicleId_ speak of the same vehicle. If no row comes back, both keep the
        // earlier choice.
        for (const VehicleItem& v : call.ShowVeItem(fromKey(lstVe->selectedKey()))) {
            Label7->setText(v.getSerialNumber().toString());
            vehicleId_ = v.getID().toInt();
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOilAdd::showHistory() {
    // Goes by the selected row, not by vehicleId_, so a history can be shown without changing the
    // vehicle to be saved. With no row selected it does nothing and says nothing.
    if (lstVe->selectedRow() < 0) return;
    const int id = fromKey(lstVe->selectedKey()).toInt();
    fillFrom(lstAddOilHis, [id](ZarvDBCall& call) { return call.ShowAddOilHis(id); });
}

void frmOilAdd::historyClicked() {
    if (lstAddOilHis->selectedRow() >= 0) historyId_ = fromKey(lstAddOilHis->selectedKey()).toInt();
}

bool frmOilAdd::print() {
    if (historyId_ == 0) {
        ui::info(this, QStringLiteral("请选择要打印的加油纪录"), QStringLiteral("选择"));
        lstAddOilHis->setFocus();
        return false;
    }
    // The id travels as text because the command behind drpAddOil declares its AddOilID parameter
    // as text.
    return reports::printRecord(this, QStringLiteral("drpAddOil"), {QString::number(historyId_)});
}

void frmOilAdd::save() {
    if (!context_.allows(Right::RefuelAdd, this)) return;
    if (vehicleId_ == 0) {
        ui::info(this, QStringLiteral("车辆不能为空"));
        lstVe->setFocus();
        return;
    }
    // For litres and price the empty rule stands before the number rule, so that a blank field has
    // its own message. The odometer, Text3, isn't listed, since its reading is checked while it is
    // typed.
    if (!form_.passes({
            {"Combo3", rule::empty, QStringLiteral("经办人不能为空")},
            {"Combo2", rule::empty, QStringLiteral("燃料类型不能为空")},
            {"Combo1", rule::empty, QStringLiteral("燃料标号不能为空")},
            {"Text2", rule::empty, QStringLiteral("加油量不能为空")},
            {"Text2", rule::notNumber, kTypeError},
            {"Text1", rule::empty, QStringLiteral("油价不能为空")},
            {"Text1", rule::notNumber, kTypeError},
        }))
        return;
    storeThenRefill(this, context_, QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        // The number is drawn only when the callback runs, and kept before the write, so number()
        // can still tell it if addRefuelling throws.
        number_ = numbers_.next();
        // Price (Text1) comes before litres (Text2). Both are read by text(), so swapping them
        // would still compile.
        addRefuelling(call, vehicleId_, plate(), form_.value("DTPicker1"), text("Combo2"), text("Combo1"),
                      text("Text1"), text("Text2"), text("Combo3"), text("Text5"), text("Text3"), number_);
    }, kRefuelPage);
}

// --- 查询 ----------------------------------------------------------------------------

frmAddOilSerach::frmAddOilSerach(const WindowContext& context)
    : FormDialog(context.parent, "frmAddOilSerach", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"});
    top->addWidget(period_);
    auto* Frame1 = new QGroupBox(QStringLiteral("查询条件"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    form_.rows(new QFormLayout(Frame1), {{"车辆型号", "Combo1", Field::Editable, nullptr, 30},
                                         {"车牌号", "Text3", Field::Text, nullptr, 50}});
    top->addWidget(Frame1);
    QPushButton* Command5 = okCancel(this, top, "Command5", "Command6", QStringLiteral("查询"));
    connect(Command5, &QPushButton::clicked, this, &frmAddOilSerach::search);
    // On a failed read the window stays usable: the model can be typed, as the box is editable.
    try {
        form_.setItems("Combo1", modelNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Typing runs the search; a pick from the list waits for the next one.
    connect(box("Combo1")->lineEdit(), &QLineEdit::textEdited, this, &frmAddOilSerach::search);
    // textChanged also fires when code sets the plate, whereas textEdited above answers to typing
    // alone.
    connect(field("Text3"), &QLineEdit::textChanged, this, &frmAddOilSerach::search);
}

void frmAddOilSerach::search() {
    // The list belongs to the page behind this window. Without one there is nowhere to show a
    // result, so nothing is read.
    PageList* list = context_.hostList(kRefuelList);
    if (!list) return;
    // Keeps the search to the same reach as fillRefuellings: an empty shop stands for all shops at
    // head office, and other users get their own.
    const QString shop = context_.session.isHeadOffice() ? QString() : context_.session.shop();
    fillFrom(list, [&](ZarvDBCall& call) {
        return call.ShowAddOilWN(period_->from(), period_->to(), text("Combo1"), text("Text3"), shop);
    });
}

// --- 修改 and 察看 -------------------------------------------------------------------------

frmAddOilHisModify::frmAddOilHisModify(const WindowContext& context)
    : FormDialog(context.parent, "frmAddOilHisModify", QStringLiteral("修改")),
      context_(context),
      mayChange_(context.session.holds(Right::RefuelModify)) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The disabled fields, model, plate, fuel type and employee, are exactly those save() doesn't
    // write. A field made editable here must also be added to both lists in save(). The fourth
    // item names the record field that load() reads.
    FormGrid(form_, grid, 2).addAll({
        Field{"车辆型号", "Text1", Field::Text, "VehicleName"}.disabled(),
        Field{"车牌号", "Text2", Field::Text, "SerialNumber"}.disabled(),
        Field{"燃料类别", "Text4", Field::Text, "OilTypeName"}.disabled(),
        {"标号", "Text5", Field::Text, "OilName", 7},
        {"加油量(升)", "Text7", Field::Number, "Quentity", 5},
        {"单价(元)", "Text8", Field::Number, "Price", 5},
        {"费用总计(元)", "Text9", Field::Money, "ZongE", 7},
        Field{"经办人", "Text10", Field::Text, "EmployeeName", 15}.disabled(),
        {"加油时间", "Text6", Field::Text, "DateOn"},
        {"表公里数", "Text3", Field::Text, "BGLS"},
        Field{"备注", "Text11", Field::Text, "Descri", 100}.spanning(2),
    });
    top->addLayout(grid);
    Command2 = okCancel(this, top, "Command2", "Command1");
    connect(Command2, &QPushButton::clicked, this, &frmAddOilHisModify::save);
    try {
        ZarvDBCall call;
        for (const OilAdd& r : call.ShowAddOilID(context_.id())) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // The fields are loaded first, so a user without the right still sees the record. save() is
    // public and asks for the right again by itself.
    if (!mayChange_) viewOnly({Command2});
}

void frmAddOilHisModify::save() {
    if (!context_.allows(Right::RefuelModify, this)) return;
    // The time is free text in this window, unlike the date field of the entry, hence the extra
    // notDateText rule. It comes after the empty rule so that a blank time has its own message.
    if (!form_.passes({
            {"Text5", rule::empty, QStringLiteral("燃料标号不能为空")},
            {"Text7", rule::empty, QStringLiteral("加油量不能为空")},
            {"Text7", rule::notNumber, kTypeError},
            {"Text8", rule::empty, QStringLiteral("燃料价格不能为空")},
            {"Text8", rule::notNumber, kTypeError},
            {"Text9", rule::empty, QStringLiteral("总金额不能为空")},
            {"Text9", rule::notNumber, kTypeError},
            {"Text6", rule::empty, QStringLiteral("加油时间不能为空")},
            {"Text6", notDateText, kTypeError},
        }))
        return;
    // Over the refuelling as stored now, its row taken: another desk's change stays unless
    // the clerk changed the same field.
    const int id = context_.id();
    // Handed to writeFreshWith to fetch the record again by its id when the write is made, not
    // when the window opened. The text is the message for a refuelling deleted in between.
    const auto stored = [id](ZarvDBCall& c) {
        return storedAgain(c, {{"AddOil", "AddOilID", id}}, [id](ZarvDBCall& r) { return r.ShowAddOilID(id); },
                           QStringLiteral("该加油记录已不存在，未能修改。"));
    };
    storeThenRefill(this, context_, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        // The seven names after the callback are the same fields that the callback reads with
        // written(), so a field added to one must be added to the other.
        form_.writeFreshWith(
            call, stored,
            [&] {
                // The order is time, grade, price, litres, total, note, odometer, which is not the
                // order on the form.
                modifyRefuelling(call, QString::number(id), form_.written("Text6").trimmed(), form_.written("Text5"),
                                 form_.written("Text8"), form_.written("Text7"), form_.written("Text9"),
                                 form_.written("Text11"), form_.written("Text3"));
            },
            "Text6", "Text5", "Text8", "Text7", "Text9", "Text11", "Text3");
    }, kRefuelPage);
}

// The whole window is data for RecordView: the fields, the two button names, the print design with
// the id as text, and the reader of the record. The design drpAddOilByID gets its id as text
// because its command declares it so.
frmAddOilHisOpen::frmAddOilHisOpen(const WindowContext& context)
    : RecordView(context, "frmAddOilHisOpen",
                 {
                     {"车辆名称", "Text1", Field::Text, "VehicleName"},
                     {"车牌号", "Text2", Field::Text, "SerialNumber"},
                     {"燃料类别", "Text4", Field::Text, "OilTypeName"},
                     {"标号", "Text5", Field::Text, "OilName"},
                     {"加油量(升)", "Text7", Field::Number, "Quentity"},
                     {"单价(元)", "Text8", Field::Number, "Price"},
                     {"费用总计(元)", "Text9", Field::Money, "ZongE"},
                     {"经办人", "Text10", Field::Text, "EmployeeName"},
                     Field{"加油时间", "Text6", Field::Text, "DateOn"}.spanning(2),
                     Field{"备注", "Text11", Field::Text, "Descri"}.spanning(2),
                 },
                 "Command2", "Command1", QStringLiteral("drpAddOilByID"), QString::number(context.id()),
                 [](ZarvDBCall& call, int id) { return call.ShowAddOilID(id); }) {}

// These names are what the button table and the older entries above open. frmAddOilPrint, the
// target of entry 4, is registered with the print dialogs instead.
ZARV_WINDOWS(refuel) {
    windows.add<frmOilAdd>("frmOilAdd");
    windows.add<frmAddOilSerach>("frmAddOilSerach");
    windows.add<frmAddOilHisModify>("frmAddOilHisModify");
    windows.add<frmAddOilHisOpen>("frmAddOilHisOpen");
}

}  // namespace zarv::app

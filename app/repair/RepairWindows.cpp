/*
 * Builds the three repair dialogs and carries their input to the database. In the two windows with
 * pickers, a click on a list copies the row's key or name into members, and save reads those
 * members and not the list; the completion window takes the repair from the list's selection at
 * the moment of saving. Each save asks for the right first, then runs its checks, then hands a
 * lambda with the write to storeRefilled together with the question to confirm. List fills open
 * their own ZarvDBCall and report an exception instead of letting it escape, so a window still
 * opens when a query fails.
 */
#include "app/repair/RepairWindows.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/main/PageDialogs.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/repair/RepairLedger.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The second string of each pair is also the name vehiclePicked passes to cell(), so
// "SerialNumber" and "Status" must stay here even if a caption changes. The pickers and the
// completion window share these columns.
const std::vector<ColumnDef> kRepairVehicleColumns = {
    {"车辆厂牌", "VehicleTypeName"}, {"车辆型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"状态", "Status"}};
// shopPicked reads the "RepairshopName" cell, so that column must stay.
const std::vector<ColumnDef> kShopColumns = {
    {"名称", "RepairshopName"}, {"地址", "Address"}, {"电话", "Phone"}, {"邮件", "Email"}, {"联系人", "Contract"}};
// Compared as exact text with the status copied from the vehicle list, so it must equal the stored
// status word for word.
const QString kInRepair = QStringLiteral("修理");

// The employee name of the user, "" when none.
QString userEmployee(const QString& userName) {
    // With several rows for one user name the last one wins. An exception passes to pickerTabs,
    // which reports it.
    ZarvDBCall call;
    QString name;
    for (const Employee& e : call.ShowEmployeeByUN(userName)) name = e.getEmployeeName().toString();
    return name;
}

// A start after the whole day of the expected end.
bool endsBeforeStart(const QString& start, const QDate& end) {
    // The end is a day without a time, so the limit is the midnight that closes it. With an end on
    // the 10th, a start at 23:59 on the 10th passes and one at 00:00 on the 11th is refused. A
    // start without a time counts as 00:00. An unreadable start or an invalid end gives false
    // here, so the start needs its own rule beside this one.
    const std::optional<DateText> s = readDateText(start);
    return s && end.isValid() && QDateTime(s->date, s->hasTime ? s->time : QTime(0, 0)) >= QDateTime(end.addDays(1), QTime(0, 0));
}

// Shaped as a form rule: true means the text is refused.
bool notWhen(const QString& text) { return !readDateText(text); }

}  // namespace

// --- The pickers --------------------------------------------------------------------

RepairEditor::RepairEditor(const char* name, const QString& title, const WindowContext& context)
    : FormDialog(context.parent, name, title), context_(context) {
    // Both lists are made here, before the derived constructor runs, so that vehiclePart and
    // pickerTabs can place them. Adding them to a layout there moves them to the widget that owns
    // the layout.
    lstVe = new PageList(QStringLiteral("lstVe"), kRepairVehicleColumns, true, this);
    lstRepair = new PageList(QStringLiteral("lstRepair"), kShopColumns, true, this);
    // A pick is a mouse click: moving the selection with the keyboard does not emit clicked, so
    // the picked members keep the row clicked last.
    connect(lstVe, &QTreeView::clicked, this, &RepairEditor::vehiclePicked);
    connect(lstRepair, &QTreeView::clicked, this, &RepairEditor::shopPicked);
}

// Places lstVe under a caption, the given label and a search button. The caller makes the label
// and may keep its own pointer to it.
QLayout* RepairEditor::vehiclePart(const QString& caption, QLabel* plate) {
    auto* v = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(caption, this));
    head->addWidget(plate, 1);
    QPushButton* find = button(QStringLiteral("查询"), "Command2", this);
    connect(find, &QPushButton::clicked, this, &RepairEditor::searchVehicle);
    head->addWidget(find);
    v->addLayout(head);
    v->addWidget(lstVe);
    // vehiclePicked writes through this pointer, which is null until now, so a window that shows
    // lstVe has to build this part.
    pickedPlate_ = plate;
    return v;
}

// Besides the tabs this sets pickedShop_ and creates Combo1, so it has to run before shopPicked
// can fire and before a constructor reads Combo1.
QTabWidget* RepairEditor::pickerTabs(const char* shopLabel, const char* employeeTab) {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* shops = new QWidget(tabs);
    auto* sv = new QVBoxLayout(shops);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("修理厂选择"), shops));
    pickedShop_ = pickedLabel(shopLabel, shops);
    head->addWidget(pickedShop_, 1);
    QPushButton* find = button(QStringLiteral("查询"), "Command8", shops);
    connect(find, &QPushButton::clicked, this, &RepairEditor::searchShop);
    head->addWidget(find);
    sv->addLayout(head);
    sv->addWidget(lstRepair);
    tabs->addTab(shops, QStringLiteral("修理厂选择"));
    auto* people = new QWidget(tabs);
    form_.rows(new QFormLayout(people), {{"经办人", "Combo1", Field::PickOnly}});
    tabs->addTab(people, QString::fromUtf8(employeeTab));
    try {
        // The names go in before the user's own is set, so that a pick-only box has an entry to
        // match it. If either query fails, the error is reported and the tabs are returned all the
        // same.
        form_.setItems("Combo1", employeeNames());
        form_.setText("Combo1", userEmployee(context_.session.userName()));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    return tabs;
}

QLayout* RepairEditor::typeRow(const char* addName, const char* deleteName) {
    auto* row = new QHBoxLayout;
    form_.line(row, {{"维修类别", "Combo2", Field::Editable, "FixTypeName", 20}});
    // The filter is set on the box itself, so form_.line must have created Combo2 first.
    box("Combo2")->installEventFilter(this);
    QPushButton* add = button(QStringLiteral("添加"), addName, this);
    connect(add, &QPushButton::clicked, this, &RepairEditor::addType);
    row->addWidget(add);
    // A null name leaves the button out. The button gets no handler here; the window that asks for
    // it connects it by its object name.
    if (deleteName) row->addWidget(button(QStringLiteral("删除"), deleteName, this));
    return row;
}

// The event goes on to the base class in any case, so the box still handles its focus as usual
// after the types were read.
bool RepairEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == box("Combo2")) refreshTypes();
    return FormDialog::eventFilter(watched, event);
}

// A null plate asks for the whole list; a pointer filters by plate, even when the text it points
// to is empty.
void RepairEditor::fillVehicles(const QString* plate) {
    try {
        ZarvDBCall call;
        if (context_.session.isHeadOffice()) {
            lstVe->fill(plate ? call.VehicleSerachToFixBySN(*plate) : call.VehicleSearchToFix());
            return;
        }
        // Outside head office the list is narrowed to vehicles with the status 待租 at the user's
        // own shop. A plate is added as a further condition, so a search does not drop these two.
        ConditionList conditions{{QStringLiteral("Status"), Compare::Equals, QStringLiteral("待租")},
                                 {QStringLiteral("RShopName"), Compare::Equals, context_.session.shop()}};
        if (plate) conditions.append({QStringLiteral("SerialNumber"), Compare::Equals, *plate});
        lstVe->fill(call.VehicleSearchWN(conditions));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Follows the same convention as fillVehicles: null lists every repair shop, a pointer searches by
// name. No condition on the user's shop is set.
void RepairEditor::fillShops(const QString* name) {
    try {
        ZarvDBCall call;
        lstRepair->fill(name ? call.RepairShopSerachByName(*name) : call.ShowRepairShop());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void RepairEditor::searchVehicle() {
    // A cancelled prompt counts as an empty plate and is still passed as a filter.
    const QString plate = ui::input(this, QStringLiteral("请输入车牌号:"), QStringLiteral("输入")).value_or(QString());
    fillVehicles(&plate);
}

void RepairEditor::searchShop() {
    const QString name = ui::input(this, QStringLiteral("请输入修理厂名称:"), QStringLiteral("输入")).value_or(QString());
    fillShops(&name);
}

void RepairEditor::vehiclePicked() {
    const int row = lstVe->selectedRow();
    if (row < 0) return;
    // ID, status and plate are copied together so that they belong to one row. They outlast a new
    // search, which refills the list but leaves the members alone.
    vehicleId_ = fromKey(lstVe->selectedKey());
    vehicleStatus_ = lstVe->cell(row, "Status");
    pickedPlate_->setText(lstVe->cell(row, "SerialNumber"));
}

void RepairEditor::shopPicked() {
    if (lstRepair->selectedRow() < 0) return;
    // The shop is kept by its name and not by the row's key, because the name is what the writes
    // are given. An empty shopName_ means no shop was picked.
    shopName_ = lstRepair->selectedCell("RepairshopName");
    pickedShop_->setText(shopName_);
}

void RepairEditor::refreshTypes() {
    // The text is taken before the items are replaced, since new items can change what the box
    // shows.
    const QString shown = text("Combo2");
    try {
        ZarvDBCall call;
        QStringList names;
        for (const FixType& t : call.ShowFixType()) names << t.getFixTypeName().toString();
        form_.setItems("Combo2", names);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Runs after a failed query too. The box is editable, so a typed text that is no stored type
    // comes back as well.
    setText("Combo2", shown);
}

void RepairEditor::addType() {
    const QString name =
        ui::input(this, QStringLiteral("请输入修理类型名称："), QStringLiteral("输入")).value_or(QString());
    // A cancelled prompt and an empty name end the same way, without a write.
    if (name.isEmpty()) return;
    // The new type is not chosen by itself: refreshTypes puts it among the items and restores the
    // text the box had before.
    if (!storeWith(this, [&](ZarvDBCall& call) { call.AddFixType(name); })) return;
    refreshTypes();
}

// --- 维修: sending a vehicle to repair ---------------------------------------------------

frmVehicleFix::frmVehicleFix(const WindowContext& context) : RepairEditor("frmVehicleFix", QStringLiteral("维修"), context) {
    auto* top = new QVBoxLayout(this);
    auto* number = new QHBoxLayout;
    // The number is proposed from the prefix and the time the window opens, not the time of
    // saving. The user may overwrite it; save only asks that it is not empty.
    form_.line(number, {{"维修编号", "Text3", Field::Text, nullptr, 66,
                         documentNumber(QStringLiteral("WX"), QDateTime::currentDateTime())}});
    top->addLayout(number);

    auto* middle = new QHBoxLayout;
    auto* vehicles = new QGroupBox(this);
    auto* vv = new QVBoxLayout(vehicles);
    // The same label becomes pickedPlate_ through vehiclePart, so a click on a vehicle sets it and
    // showHistory can read the plate back from it.
    Label7 = pickedLabel("Label7", this);
    vv->addLayout(vehiclePart(QStringLiteral("维修车辆"), Label7));
    lstReHis = new PageList(QStringLiteral("lstReHis"),
                            {{"修理厂名", "RepairshopName"}, {"维修类别", "FixTypeName"}, {"维修内容", "FixName"},
                             {"开始时间", "DateOn"}, {"结束时间", "DateOff"}, col(">费用(元)", "FeeFix").amount(),
                             {"经办人", "EmployeeName"}, {"备注", "Descr"}},
                            true, this);
    vv->addWidget(lstReHis);
    QPushButton* history = button(QStringLiteral("维修纪录"), "Command1", this);
    vv->addLayout(buttonRow({history}));
    middle->addWidget(vehicles, 1);
    middle->addWidget(pickerTabs("Label12", "经办人选择"), 1);
    top->addLayout(middle);

    auto* details = new QGroupBox(this);
    auto* dv = new QVBoxLayout(details);
    dv->addLayout(typeRow("Command3", "Command5"));
    auto* content = new QFormLayout;
    form_.rows(content, {{"内容描述", "Text6", Field::Text, nullptr, 100}});
    dv->addLayout(content);
    auto* inner = new QGroupBox(details);
    auto* grid = new QGridLayout(inner);
    FormGrid(form_, grid, 2).addAll({
        {"开始时间", "Text1", Field::Text, nullptr, 25, now()},
        {"预计结束时间", "DTPicker1", Field::Date},
        {"预计费用(元)", "Text2", Field::Money, nullptr, 6},
        {"备注", "Text5", Field::Text, nullptr, 80},
    });
    // Tomorrow as the end fits the start preset to now: endsBeforeStart sets its limit at the
    // midnight after tomorrow, so untouched presets do not trip that rule.
    date("DTPicker1")->setValue(QDate::currentDate().addDays(1));
    dv->addWidget(inner);
    top->addWidget(details);

    QPushButton* ok = button(QStringLiteral("确定"), "Command6", this);
    ok->setDefault(true);
    QPushButton* printIt = button(QStringLiteral("打印"), "Command4", this);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command7", this);
    top->addLayout(buttonRow({ok, printIt, cancel}));
    connect(ok, &QPushButton::clicked, this, &frmVehicleFix::save);
    connect(printIt, &QPushButton::clicked, this, &frmVehicleFix::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(history, &QPushButton::clicked, this, &frmVehicleFix::showHistory);
    connect(lstReHis, &QTreeView::clicked, this, &frmVehicleFix::historyPicked);
    // typeRow created this button and kept no pointer, so it is found by the name passed there.
    // The lookup must come after typeRow, and the two names must stay equal.
    connect(findChild<QPushButton*>(QStringLiteral("Command5")), &QPushButton::clicked, this,
            &frmVehicleFix::deleteType);

    fillShops(nullptr);
    fillVehicles(nullptr);
}

void frmVehicleFix::showHistory() {
    try {
        ZarvDBCall call;
        // The history is looked up by the plate shown in Label7, not by vehicleId_.
        lstReHis->fill(call.FixVehicleSearchByNumber(Label7->text()));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmVehicleFix::historyPicked() {
    // Keeps the key of the clicked row for print, which does not look at the list's selection.
    if (lstReHis->selectedRow() >= 0) printId_ = fromKey(lstReHis->selectedKey());
}

bool frmVehicleFix::print() {
    // Without a picked record the user is told so, the focus moves to the history list and the
    // result is false.
    if (printId_.isEmpty()) {
        ui::info(this, QStringLiteral("请选择维修纪录"));
        lstReHis->setFocus();
        return false;
    }
    return reports::printRecord(this, QStringLiteral("drpFix"), {printId_.toInt()});
}

void frmVehicleFix::deleteType() {
    const QString name = text("Combo2");
    if (name.isEmpty()) {
        ui::info(this, QStringLiteral("请选择维修类型"));
        box("Combo2")->setFocus();
        return;
    }
    // The || stops at the first failure: without the right no question is asked, and a refused or
    // failed write leaves the box as it is.
    if (!context_.allows(Right::RepairDelete, this) ||
        !confirmedWrite(this, QStringLiteral("您是否确定要删除该项记录"),
                        [&name](ZarvDBCall& call) { call.DeleteFixTypeByName(name); }))
        return;
    // The box must be emptied before refreshTypes, which restores whatever text it finds;
    // otherwise the deleted name would appear again.
    setText("Combo2", QString());
    refreshTypes();
}

void frmVehicleFix::save() {
    if (!context_.allows(Right::RepairAdd, this)) return;
    // The picked vehicle and shop are members and no form fields, so they are checked here by hand
    // and not in the rule list below.
    if (vehicleId_.isEmpty()) {
        ui::info(this, QStringLiteral("车辆不能为空"));
        lstVe->setFocus();
        return;
    }
    // Uses the status copied at the pick, not a fresh read.
    if (vehicleStatus_ == kInRepair) {
        ui::info(this, QStringLiteral("该车已在修理中"));
        return;
    }
    if (shopName_.isEmpty()) {
        ui::info(this, QStringLiteral("修理厂不能为空"));
        lstRepair->setFocus();
        return;
    }
    const QDate end = date("DTPicker1")->value();
    // The rule of DTPicker1 ignores the text it is handed and compares the start with the end read
    // above. It lets an unreadable start through, which is why Text1 has the notWhen rule as well.
    if (!form_.passes({
            {"Combo1", rule::empty, QStringLiteral("经办人不能为空")},
            {"Combo2", rule::empty, QStringLiteral("维修类别选择不能为空")},
            {"Text6", rule::empty, QStringLiteral("维修内容选择不能为空")},
            {"Text1", notWhen, QStringLiteral("开始时间有误")},
            {"DTPicker1", [&](const QString&) { return endsBeforeStart(text("Text1"), end); },
             QStringLiteral("预计结束时间有误")},
            {"Text2", rule::empty, QStringLiteral("预计费用不能为空")},
            {"Text2", rule::notNumber, QStringLiteral("类型错误")},
            {"Text2", rule::belowZero, QStringLiteral("费用不能小于0")},
            {"Text3", rule::empty, QStringLiteral("维修编号不能为空")},
        }))
        return;
    // The vehicle goes in as a numeric ID, while shop, employee and repair type go in as names.
    // The same end value that was checked is the one written.
    storeRefilled(this, context_, QStringLiteral("您是否确定要添加该项记录"), [&](ZarvDBCall& call) {
        call.FixAdd(shopName_, vehicleId_.toInt(), text("Combo1"), text("Combo2"), text("Text6"), text("Text1"), end,
                    text("Text2"), text("Text5"), text("Text3"));
    });
}

// --- 修改: changing a repair --------------------------------------------------------------

frmVehicleFixModify::frmVehicleFixModify(const WindowContext& context)
    : RepairEditor("frmVehicleFixModify", QStringLiteral("修改"), context),
      id_(context.id()),
      mayChange_(context.session.holds(Right::RepairModify)) {
    auto* top = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    middle->addWidget(pickerTabs("Label27", "经办人"), 1);
    auto* vehicles = new QGroupBox(this);
    vehicles->setObjectName(QStringLiteral("Frame1"));
    auto* vv = new QVBoxLayout(vehicles);
    auto* stored = new QHBoxLayout;
    stored->addWidget(new QLabel(QStringLiteral("维修的车辆是"), vehicles));
    // Two plates are shown here: Label7 holds the stored vehicle and is set by each load, while
    // Label26 is pickedPlate_ and holds the replacement, if one is picked.
    QLabel* Label7 = pickedLabel("Label7", vehicles);
    stored->addWidget(Label7, 1);
    vv->addLayout(stored);
    vv->addLayout(vehiclePart(QStringLiteral("修改为"), pickedLabel("Label26", vehicles)));
    middle->addWidget(vehicles, 1);
    top->addLayout(middle);

    auto* details = new QGroupBox(this);
    details->setObjectName(QStringLiteral("Frame2"));
    auto* dv = new QVBoxLayout(details);
    auto* shopRow = new QHBoxLayout;
    shopRow->addWidget(new QLabel(QStringLiteral("修理厂"), details));
    QLabel* Label19 = pickedLabel("Label19", details);
    shopRow->addWidget(Label19, 1);
    dv->addLayout(shopRow);
    // Without a delete name there is no Command5 in this window, so nothing here may look it up.
    dv->addLayout(typeRow("Command3", nullptr));
    auto* content = new QFormLayout;
    form_.rows(content, {{"维修内容", "Text7", Field::Text, "FixName", 100}});
    dv->addLayout(content);
    auto* inner = new QGroupBox(details);
    inner->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(inner);
    // The box names do not carry over from frmVehicleFix: Text6 is the end time here but the
    // repair's content there, and the content is Text7 here.
    FormGrid(form_, grid, 2).addAll({
        {"开始时间", "Text1", Field::Text, "DateOn", 25},
        {"结束时间", "Text6", Field::Text, "DateOffYJ", 25, QDate::currentDate().addDays(1).toString(Qt::ISODate)},
        {"费用(元)", "Text2", Field::Money, "FeeFix", 7},
        {"备注", "Text5", Field::Text, "Descr", 100},
    });
    dv->addWidget(inner);
    top->addWidget(details);
    Command6 = okCancel(this, top, "Command6", "Command7");
    connect(Command6, &QPushButton::clicked, this, &frmVehicleFixModify::save);

    fillShops(nullptr);
    // The vehicle, the shop and the employee in charge come with every load, a save's refusal
    // included; a vehicle or shop picked before it is picked no more.
    const QString user = text("Combo1");
    // Must be registered before form_.load below, or the first load would leave the stored values
    // and labels empty. The lambda outlives the constructor, so it takes the user name and the two
    // label pointers by value.
    form_.onLoad([this, user, Label7, Label19](const Record& f) {
        storedVehicle_ = f.text(QStringLiteral("VehicleItemID"));
        storedPlate_ = f.text(QStringLiteral("SerialNumber"));
        storedShop_ = f.text(QStringLiteral("RepairshopName"));
        storedEmployee_ = f.text(QStringLiteral("EmployeeName"));
        // To save, an empty vehicleId_ or shopName_ means "unchanged", so a load has to reset both
        // along with their labels.
        vehicleId_.clear();
        shopName_.clear();
        pickedPlate_->clear();
        pickedShop_->clear();
        Label7->setText(storedPlate_);
        Label19->setText(storedShop_);
        // The employee in charge stays the record's unless the user picks another.
        setText("Combo1", storedEmployee_.isEmpty() ? user : storedEmployee_);
    });
    try {
        ZarvDBCall call;
        // If the query returns no row, nothing is loaded: the stored values stay empty and the
        // boxes keep their presets.
        for (const FixHis& f : call.ShowFixHisByID(id_)) form_.load(f);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    fillVehicles(nullptr);
    // Without the right the window still opens for reading. save checks the right again on its
    // own.
    if (!mayChange_) viewOnly({Command6});
}

void frmVehicleFixModify::save() {
    if (!context_.allows(Right::RepairModify, this)) return;
    // Each date has two rules so that a missing value and an unreadable one get different
    // messages.
    if (!form_.passes({
            {"Combo2", rule::empty, QStringLiteral("维修类别不能为空")},
            {"Text7", rule::empty, QStringLiteral("维修内容不能为空")},
            {"Text1", rule::empty, QStringLiteral("开始时间不能为空")},
            {"Text1", notWhen, QStringLiteral("类型错误")},
            {"Text6", rule::empty, QStringLiteral("结束时间不能为空")},
            {"Text6", notWhen, QStringLiteral("类型错误")},
            {"Text2", rule::empty, QStringLiteral("费用不能为空")},
            {"Text2", rule::notNumber, QStringLiteral("类型错误")},
            {"Text2", rule::belowZero, QStringLiteral("费用不能小于0")},
        }))
        return;
    // What the completion or another desk stored since the window opened (the cost, the remark)
    // stays unless the clerk changed it too. The vehicle counts by its plate, then its ID.
    const bool picked = !vehicleId_.isEmpty();
    // Each Kept pairs the value at load with the value wanted now. With plate A stored and nothing
    // picked the pair is A and A, which is no change; after picking B it is A and B.
    const Form::Kept plate{"SerialNumber", QStringLiteral("维修的车辆"), storedPlate_,
                           picked ? pickedPlate_->text() : storedPlate_};
    const Form::Kept vehicle{"VehicleItemID", QStringLiteral("维修的车辆"), storedVehicle_,
                             picked ? vehicleId_ : storedVehicle_};
    // The shop is compared by name alone, as shopPicked keeps no key.
    const Form::Kept shop{"RepairshopName", QStringLiteral("修理厂"), storedShop_,
                          shopName_.isEmpty() ? storedShop_ : shopName_};
    // If the record had no employee, the load put the user's own employee name into Combo1. The
    // two values then differ, so the name counts as a change although the user touched nothing.
    const Form::Kept employee{"EmployeeName", QStringLiteral("经办人"), storedEmployee_, text("Combo1")};
    const int id = id_;
    // Takes the call as a parameter so that the record can be read again through the same call
    // object that writes it. The text is the message for a repair that is gone.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, vehicleFirst(call, "fix", "FixID", id),
                           [id](ZarvDBCall& c) { return c.ShowFixHisByID(id); },
                           QStringLiteral("该维修记录已不存在，未能修改。"));
    };
    storeRefilled(this, context_, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        // The names after the lambda say which values take part in the comparison. A field added
        // to modifyRepair belongs in that list too. plate is in the list but is not written
        // itself, as the write names the vehicle by its ID.
        form_.writeFreshWith(
            call, stored,
            [&] {
                // The values come from form_.written and not from the boxes, because a value
                // stored meanwhile may have to stay in place of the one shown.
                modifyRepair(call, QString::number(id), form_.written(vehicle), form_.written(shop),
                             form_.written(employee), form_.written("Combo2"), form_.written("Text7"),
                             form_.written("Text1"), form_.written("Text6"), form_.written("Text2"),
                             form_.written("Text5"));
            },
            plate, vehicle, shop, employee, "Combo2", "Text7", "Text1", "Text6", "Text2", "Text5");
    });
}

// --- 维修结束: completing a repair -----------------------------------------------------------

frmFixComplete::frmFixComplete(const WindowContext& context)
    : FormDialog(context.parent, "frmFixComplete", QStringLiteral("维修结束")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* fv = new QVBoxLayout(frame);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("维修车辆:"), frame));
    Label7 = pickedLabel("Label7", frame);
    head->addWidget(Label7, 1);
    fv->addLayout(head);
    lstVe = new PageList(QStringLiteral("lstVe"), kRepairVehicleColumns, true, frame);
    fv->addWidget(lstVe);
    auto* repairs = new QGroupBox(QStringLiteral("维修内容"), frame);
    auto* rv = new QVBoxLayout(repairs);
    lstReHis = new PageList(QStringLiteral("lstReHis"),
                            {{"修理厂名称", "RepairshopName"}, {"维修类别", "FixTypeName"}, {"维修内容", "FixName"},
                             {"开始日期", "DateOn"}, {"预计结束时间", "DateOffYJ"}, {"经办人", "EmployeeName"},
                             col(">预计费用", "FeeYuJi").amount(), {"备注", "Descr"}, {"维修编号", "BH"}},
                            true, repairs);
    rv->addWidget(lstReHis);
    fv->addWidget(repairs);
    top->addWidget(frame);

    auto* fields = new QGroupBox(this);
    auto* grid = new QGridLayout(fields);
    // The time over the cost on the left, the remark beside both.
    FormGrid left(form_, grid, 1);
    left.addAll({{"维修结束时间", "Text1", Field::Text, nullptr, 25,
                  now()},
                 {"费用总计(元)", "Text2", Field::Money, nullptr, 6}});
    QWidget* remark = form_.add({"备注", "Text3", Field::Lines, nullptr, 100}, fields);
    // The one-column grid on the left uses columns 0 and 1 for label and box, so the remark's
    // label takes column 2 and its box column 3, two rows high to stand beside both fields.
    grid->addWidget(form_.label("Text3"), 0, 2);
    grid->addWidget(remark, 0, 3, 2, 1);
    top->addWidget(fields);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1", this);
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    Command3 = button(QStringLiteral("打印"), "Command3", this);
    // No repair is selected yet; the selection handler below enables the button.
    Command3->setEnabled(false);
    top->addLayout(buttonRow({ok, cancel, Command3}));
    connect(ok, &QPushButton::clicked, this, &frmFixComplete::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &frmFixComplete::print);
    connect(lstVe, &QTreeView::clicked, this, &frmFixComplete::vehiclePicked);
    // 打印 prints the repair selected.
    connect(lstReHis->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Command3->setEnabled(lstReHis->selectedRow() >= 0); });

    try {
        ZarvDBCall call;
        // Head office sees the vehicles in repair without a shop limit, other users only those
        // found for their own shop.
        lstVe->fill(context_.session.isHeadOffice() ? call.VehicleSearchInFix()
                                                    : call.VehicleSearchInFixR(context_.session.shop()));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmFixComplete::vehiclePicked() {
    const int row = lstVe->selectedRow();
    if (row < 0) return;
    vehicleId_ = fromKey(lstVe->selectedKey());
    // The plate must be in the label before the search below, which reads it back from there.
    Label7->setText(lstVe->cell(row, "SerialNumber"));
    try {
        ZarvDBCall call;
        lstReHis->fill(call.FixVehicleSearch(Label7->text()));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmFixComplete::save() {
    // Completing a repair asks for the same right as adding one, not for the right to change.
    if (!context_.allows(Right::RepairAdd, this)) return;
    // The repair completed is the one selected when 确定 is pressed.
    const QString fix = lstReHis->selectedRow() >= 0 ? fromKey(lstReHis->selectedKey()) : QString();
    if (fix.isEmpty()) {
        ui::info(this, QStringLiteral("所选车辆不在维修中"));
        return;
    }
    // The remark in Text3 has no rule and may stay empty.
    if (!form_.passes({
            {"Text2", rule::empty, QStringLiteral("修理费用不能为空")},
            {"Text2", rule::notNumber, QStringLiteral("类型错误")},
            {"Text2", rule::belowZero, QStringLiteral("费用不能小于0")},
            {"Text1", notWhen, QStringLiteral("维修结束时间有误")},
        }))
        return;
    storeRefilled(this, context_, QStringLiteral("您是否确定要完成该项记录"), [&](ZarvDBCall& call) {
        // vehicleId_ comes from the click that also filled lstReHis, so the repair and the vehicle
        // passed here belong together.
        completeRepair(call, fix, vehicleId_, text("Text1"), text("Text2"), text("Text3"));
    });
}

bool frmFixComplete::print() {
    // The button is disabled without a selection, but print is public and can be called directly,
    // so the row is checked here as well.
    if (lstReHis->selectedRow() < 0) return false;
    return reports::printRecord(this, QStringLiteral("drpFix"), {fromKey(lstReHis->selectedKey()).toInt()});
}

// Adds the three classes to windows under the same names their constructors give the dialogs.
ZARV_WINDOWS(repairs) {
    windows.add<frmVehicleFix>("frmVehicleFix");
    windows.add<frmVehicleFixModify>("frmVehicleFixModify");
    windows.add<frmFixComplete>("frmFixComplete");
}

}  // namespace zarv::app

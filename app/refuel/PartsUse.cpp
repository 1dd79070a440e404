/*
 * Records which part left the store, for which vehicle and with which employee, and shows,
 * changes, deletes and searches those records. The add and change windows share a base that chains
 * three steps: a type fills the names, a name fills the stock list, and a row picked there is the
 * part used. Adding stores the picks directly, while changing falls back on the stored vehicle and
 * employee where nothing new is picked and merges with the issue as it stands in the database.
 * Both refill the stock and parts-use pages after a store. The search window instead puts its
 * result straight into the page's own list.
 */
#include "app/refuel/PartsUse.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/refuel/PartsCatalogue.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The toolbar, the delete and the search all find the page's list by this name, which must equal
// the one registered in pages.list below.
const QString kPartsUseList = QStringLiteral("lstFitUseHis");
// The type and name lists are at least this wide before their items come.
constexpr int kNameLetters = 10;


}  // namespace

// Has no try of its own, so a failed query leaves here as an exception for the caller to handle.
void fillUses(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstFitUseHis"), call.ShowFittingUse());
}

// Button 1 opens the search, which needs no row. Button 2 opens the change window and does nothing
// without a selected row, as the window loads the issue by its key.
void useToolbarClicked(PageHost& host, int button) {
    if (button == 1) showWindow(host.context(kPartsUseList), QStringLiteral("frmFitUseSerach"), QStringLiteral("查询"));
    if (button == 2 && host.list(kPartsUseList)->selectedRow() >= 0)
        showWindow(host.context(kPartsUseList), QStringLiteral("frmFitUseModify"), QStringLiteral("修改"));
}

ZARV_PAGES(uses) {
    using older::Gate;
    using older::Kind;
    pages.list({.name = "lstFitUseHis",
                .columns = {{"所用车辆", "SerialNumber"}, {"部件类别", "FittingsTypeName"}, {"部件名称", "FittingsName"},
                             {"经销商", "DealerName"}, {"领用日期", "PutDate"}, {"经办人", "EmployeeName"},
                             {"零部件编号", "Tag"}, {"备注", "Descr"}},
                .window = "frmFitUseShow"});
    // Entries that work on one issue set needsId. Adding, changing and deleting are gated on
    // toolbar button 2 and searching on button 1, so each follows the toolbar button it is tied
    // to; showing, printing, refilling and exporting have no gate.
    pages.older({
        {.list = "lstFitUseHis", .index = 1, .kind = Kind::Window, .target = "frmFitUse", .gate = Gate::onButton(2)},
        {.list = "lstFitUseHis", .index = 2, .kind = Kind::Window, .target = "frmFitUseModify", .needsId = true,
         .gate = Gate::onButton(2)},
        {.list = "lstFitUseHis", .index = 3, .kind = Kind::Window, .target = "frmFitUseShow", .needsId = true},
        {.list = "lstFitUseHis", .index = 4, .kind = Kind::Window, .target = "frmFitUsePrint"},
        {.list = "lstFitUseHis", .index = 5, .kind = Kind::Window, .target = "frmFitUseSerach",
         .gate = Gate::onButton(1)},
        {.list = "lstFitUseHis", .index = 6, .kind = Kind::Delete, .needsId = true, .gate = Gate::onButton(2),
         .run =
             [](PageHost& host, const older::Command&) {
                 deleteSelected(host, kPartsUseList, QStringLiteral("零部件领用记录"),
                                [](ZarvDBCall& call, int id) { call.DeleteFitUse(id); });
             }},
        {.list = "lstFitUseHis", .index = 7, .kind = Kind::Refill, .target = "零部件领用记录"},
        {.list = "lstFitUseHis", .index = 8, .kind = Kind::Export, .fileName = "零部件领用表"},
    });
    // The page name is the link between parts: the Refill entry above and refillStorePages both
    // ask for the page by this same text.
    pages.filler("零部件领用记录", fillUses);
    pages.toolbar("Toolbar32", useToolbarClicked);
}

// --- The shared pickers -----------------------------------------------------------------

IssueForm::IssueForm(const char* name, const QString& title, const WindowContext& context, const char* vehicleLabel,
                     const char* employeeLabel)
    : FormDialog(context.parent, name, title), context_(context) {
    // The left side holds the part and vehicle choices, the right side the employee. The derived
    // windows add their own rows and buttons to the right side through side_.
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* boxes = new QHBoxLayout;
    form_.line(boxes, {{"零部件类型", "Combo1", Field::PickOnly}, {"零部件名称", "Combo2", Field::PickOnly}});
    for (const char* n : {"Combo1", "Combo2"}) fitList(box(n), kNameLetters);
    left->addLayout(boxes);
    auto* items = new QGroupBox(QStringLiteral("零部件信息"), this);
    auto* il = new QVBoxLayout(items);
    PageList* lstFitInStore = pickList("lstFitInStore", kItemColumns, items);
    il->addWidget(lstFitInStore);
    left->addWidget(items, 1);
    // The picked part is already visible as a row in the list, so the label that goes with the
    // choice is a hidden one.
    item_ = new Choice(lstFitInStore, "FittingsTypeName", hiddenLabel("Label2", this));

    auto* vehicles = new QGroupBox(this);
    auto* vl = new QVBoxLayout(vehicles);
    auto* vh = new QHBoxLayout;
    vh->addWidget(new QLabel(QStringLiteral("所用车辆"), vehicles));
    // The label's object name comes from the derived window. The change window uses Label8 for the
    // stored plate, so the picked one needs another name there.
    QLabel* plate = named<QLabel>(vehicleLabel, vehicles);
    vh->addWidget(plate, 1);
    QPushButton* Command1 = button(QStringLiteral("选择"), "Command1", vehicles);
    vh->addWidget(Command1);
    vl->addLayout(vh);
    PageList* lstVe = pickList("lstVe", leading(kVehicleNameColumns, 6), vehicles);
    vl->addWidget(lstVe, 1);
    left->addWidget(vehicles, 1);
    vehicle_ = new Choice(lstVe, "SerialNumber", plate);
    top->addLayout(left, 3);

    // Kept as a member because the derived constructors run after this one and go on filling the
    // same column.
    side_ = new QVBoxLayout;
    employee_ = employeePicker(this, side_, "领用人", named<QLabel>(employeeLabel, this), "选择", "Command2",
                               QStringLiteral("请输入经办人名称:"));
    top->addLayout(side_, 2);

    fillFrom(lstVe, [](ZarvDBCall& call) { return call.VehicleSearch(); });
    try {
        form_.setItems("Combo1", namesOf(ZarvDBCall().ShowFitType(), "FittingsTypeName"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // These signals come from the user's own choice. Code that sets the boxes has to call
    // typePicked and namePicked itself, as frmFitUseModify does when it loads an issue.
    connect(box("Combo1"), &QComboBox::activated, this, &IssueForm::typePicked);
    connect(box("Combo2"), &QComboBox::activated, this, &IssueForm::namePicked);
    connect(Command1, &QPushButton::clicked, this, &IssueForm::searchVehicles);
}

void IssueForm::typePicked() {
    try {
        // Only the names change here. The stock list keeps its rows until a name is picked and
        // namePicked fills it.
        form_.setItems("Combo2", namesOf(ZarvDBCall().ShowFittingsNameByTypeName(text("Combo1")), "FittingsName"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void IssueForm::namePicked() {
    const QString name = text("Combo2");
    // The lookup goes by the part's name alone; the type in Combo1 served to narrow the names.
    fillFrom(item_->list(), [&name](ZarvDBCall& call) { return call.ShowFittingInStoreByName(name); });
}

void IssueForm::searchVehicles() {
    const QString plate = askText(this, QStringLiteral("请输入车牌号:"));
    // The matches go into the same list vehicle_ chooses from, so a found vehicle is picked just
    // like one from the full list.
    fillFrom(vehicle_->list(), [&plate](ZarvDBCall& call) { return call.VehicleNameSearchByNumber(plate); });
}

// --- 部件领用 ---------------------------------------------------------------------------------

frmFitUse::frmFitUse(const WindowContext& context)
    : IssueForm("frmFitUse", QStringLiteral("部件领用"), context, "Label10", "Label8") {
    auto* note = new QFormLayout;
    form_.rows(note, {{"备注", "Text1", Field::Text, nullptr, 100}});
    side_->addLayout(note);
    // A member, unlike the other two buttons, since its enabled state records whether the issue
    // was saved.
    Command5 = button(QStringLiteral("确定"), "Command5", this);
    QPushButton* Command3 = button(QStringLiteral("打印"), "Command3", this);
    QPushButton* Command6 = button(QStringLiteral("取消"), "Command6", this);
    side_->addLayout(buttonRow({Command5, Command3, Command6}));
    connect(Command5, &QPushButton::clicked, this, &frmFitUse::save);
    connect(Command3, &QPushButton::clicked, this, &frmFitUse::print);
    connect(Command6, &QPushButton::clicked, this, &QDialog::reject);
}

// The button is disabled in one place, after a successful store, so a disabled button means saved.
bool frmFitUse::saved() const { return !Command5->isEnabled(); }

void frmFitUse::save() {
    // The lists are given in the order part, vehicle, employee, each with the message for a
    // missing choice.
    if (!passChecks(this, {{item_->list(), [this] { return !item_->chosen(); }, QStringLiteral("零部件不能为空")},
                           {vehicle_->list(), [this] { return !vehicle_->chosen(); }, QStringLiteral("所用车辆不能为空")},
                           {employee_->list(), [this] { return !employee_->chosen(); }, QStringLiteral("领用人不能为空")}}))
        return;
    if (!storeWith(this, [this](ZarvDBCall& call) {
            // The part and the vehicle are stored by ID, the employee by name. The date is today's
            // from this computer, written in the yyyy-MM-dd form.
            call.AddFitUse(item_->id(), vehicle_->id(), employee_->text(), QDate::currentDate().toString(Qt::ISODate),
                           text("Text1"));
        }))
        return;
    // The window stays open after saving so that it can still print; disabling the button keeps a
    // second click from storing the same issue again.
    Command5->setEnabled(false);
    refillStorePages(context_, this);
}

// Prints for the part chosen in the list, by the part's ID and not by that of an issue. A save is
// not required first, just a chosen part.
bool frmFitUse::print() {
    if (!item_->chosen()) {
        ui::info(this, QStringLiteral("零部件不能为空"));
        item_->list()->setFocus();
        return false;
    }
    return reports::printRecord(this, QStringLiteral("drpFitUseByID"), {item_->id().toInt()});
}

// --- 修改 and 察看 ---------------------------------------------------------------------------

frmFitUseModify::frmFitUseModify(const WindowContext& context)
    : IssueForm("frmFitUseModify", QStringLiteral("修改"), context, "Label14", "Label15") {
    auto* held = new QGridLayout;
    Label8 = named<QLabel>("Label8", this);
    Label11 = named<QLabel>("Label11", this);
    held->addWidget(new QLabel(QStringLiteral("所用车辆"), this), 0, 0);
    held->addWidget(Label8, 0, 1);
    held->addWidget(new QLabel(QStringLiteral("经办人"), this), 1, 0);
    held->addWidget(Label11, 1, 1);
    // Index 0 puts the stored vehicle and employee above the employee picker, which the base
    // constructor has already added to this column.
    side_->insertLayout(0, held);
    auto* rows = new QFormLayout;
    form_.rows(rows, {{"领用时间", "DTPicker1", Field::NullableDate, "PutDate"},
                      {"备注", "Text1", Field::Text, "Descr", 100}});
    side_->addLayout(rows);
    QPushButton* ok = okCancel(this, side_, "Command5", "Command6");
    connect(ok, &QPushButton::clicked, this, &frmFitUseModify::save);
    // The issue's part, vehicle and employee as stored come with every load, a refused
    // save's included, and the clerk's picks give way to them.
    form_.onLoad([this](const Record& u) {
        partType_ = u.text(QStringLiteral("FittingsTypeName"));
        partName_ = u.text(QStringLiteral("FittingsName"));
        // The order matters: typePicked reads Combo1 to fill Combo2, so the name can be set only
        // after it, and namePicked then reads Combo2 to fill the stock list.
        setText("Combo1", partType_);
        typePicked();
        setText("Combo2", partName_);
        namePicked();
        Label8->setText(u.text(QStringLiteral("SerialNumber")));
        Label11->setText(u.text(QStringLiteral("EmployeeName")));
        // Kept from the record for save(), which uses them where the clerk has picked no other
        // vehicle or part.
        vehicleId_ = u.text(QStringLiteral("VehicleItemID"));
        itemId_ = u.text(QStringLiteral("FittingsItemID"));
        for (Choice* c : {item_, vehicle_, employee_}) c->clear();
    });
    try {
        // Comes after onLoad is set; otherwise this first load would leave the lists, the two
        // labels and the kept IDs empty.
        for (const FittingsUseSerach& u : ZarvDBCall().ShowFittingUseByID(context_.id())) form_.load(u);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmFitUseModify::save() {
    // A new pick wins over the stored value, here and for the employee below. The vehicle counts
    // by its ID, the employee by name.
    const QString vehicle = vehicle_->chosen() ? vehicle_->id() : vehicleId_;
    const QString who = employee_->chosen() ? employee_->text() : Label11->text();
    // The type and name lists narrow the stock list: another part is the one picked there, and
    // a type or name picked anew without it would leave the issue's part while the lists show another.
    const bool partLeft = !item_->chosen() && (text("Combo1") != partType_ || text("Combo2") != partName_);
    // Say the issue holds type A and name B. Changing Combo1 to C without picking a stock row
    // makes partLeft true and the save is refused; picking a row makes it false, whatever the two
    // boxes show. An issue loaded without a part ID is refused too.
    if (!passChecks(this, {{vehicle_->list(), [&] { return vehicle.isEmpty(); }, QStringLiteral("所用车辆不能为空")},
                           {item_->list(), [&] { return itemId_.isEmpty() || partLeft; }, QStringLiteral("零部件不能为空")}}))
        return;
    // Over the issue as stored now, its row taken: what another desk stored since the window
    // opened stays unless the clerk changed it too. The vehicle counts by its plate, then its
    // ID; a part moved meanwhile is refused by the move itself.
    const int id = context_.id();
    // Rereads the issue inside the store, with its table and ID named for taking the row. If the
    // issue is gone, the message given here tells the clerk that nothing was changed.
    const auto stored = [id](ZarvDBCall& c) {
        return storedAgain(c, {{"fittingsuse", "FittingsUseID", id}}, [id](ZarvDBCall& r) { return r.ShowFittingUseByID(id); },
                           QStringLiteral("该领用记录已不存在，未能修改。"));
    };
    // A Kept names the field, its caption, the value loaded and the value wanted now. Without a
    // new vehicle the last two are equal, which marks the plate as unchanged by the clerk.
    const Form::Kept plateKept{"SerialNumber", QStringLiteral("所用车辆"), Label8->text(),
                               vehicle_->chosen() ? vehicle_->text() : Label8->text()};
    const Form::Kept vehicleKept{"VehicleItemID", QStringLiteral("所用车辆"), vehicleId_, vehicle};
    const Form::Kept employee{"EmployeeName", QStringLiteral("经办人"), Label11->text(), who};
    if (!storeWith(this, [&](ZarvDBCall& call) {
            form_.writeFreshWith(
                call, stored,
                [&] {
                    // The values are asked for inside this callback, not before it, because what
                    // is written depends on the comparison with the freshly read issue.
                    const QString number = QString::number(id);
                    const QString to = form_.written(vehicleKept);
                    // With another part picked, the write gets the new and the old part ID, so the
                    // issue can be moved from one to the other. Otherwise the second call leaves
                    // the part out altogether.
                    if (item_->chosen())
                        call.ModifyFitUse(number, item_->id(), itemId_, to, form_.written(employee),
                                          form_.writtenValue("DTPicker1"), form_.written("Text1"));
                    else
                        call.ModifyFitUse1(number, to, form_.written(employee), form_.writtenValue("DTPicker1"),
                                           form_.written("Text1"));
                },
                plateKept, vehicleKept, employee, "DTPicker1", "Text1");
        }))
        return;
    // Both pages are affected, since a changed part alters the stock as well as the issue.
    refillStorePages(context_, this);
    accept();
}

// Shows one issue read by its own ID. The report drpFitUseByUID gets that same ID, whereas
// drpFitUseByID in frmFitUse::print is given the ID of a part.
frmFitUseShow::frmFitUseShow(const WindowContext& context)
    : RecordView(context, "frmFitUseShow",
                 {
                     Field{"零部件编号", "Text1", Field::Text, "Tag"}.spanning(2),
                     {"零部件类别", "Text2", Field::Text, "FittingsTypeName"},
                     {"零部件名称", "Text3", Field::Text, "FittingsName"},
                     {"使用车辆", "Text5", Field::Text, "SerialNumber"},
                     {"经销商", "Text6", Field::Text, "DealerName"},
                     Field{"领用人", "Text7", Field::Text, "EmployeeName"}.spanning(2),
                     Field{"备注", "Text8", Field::Text, "Descr"}.spanning(2),
                 },
                 "Command1", "Command2", QStringLiteral("drpFitUseByUID"), context.id(),
                 [](ZarvDBCall& call, int id) { return call.ShowFittingUseByID(id); }) {}

// --- 查询 ------------------------------------------------------------------------------------

namespace {
// Box i sits in frames_[i] and belongs to options_[i + 1], because the first option has no box.
const char* const kUseBoxes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
}  // namespace

frmFitUseSerach::frmFitUseSerach(const WindowContext& context)
    : FormDialog(context.parent, "frmFitUseSerach", QStringLiteral("查询")), context_(context) {
    auto* top = new QHBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("零部件领用"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* ol = new QVBoxLayout(Frame1);
    // Five captions but four labels: the first option takes no value, so labels[i] goes with
    // captions[i + 1].
    const char* captions[] = {"全部纪录", "使用车辆", "零部件类别", "零部件名称", "领用人"};
    const char* labels[] = {"请选择使用车辆", "零部件类别", "零部件名称", "领用人"};
    for (int i = 0; i < 5; ++i) {
        options_[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame1);
        options_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        ol->addWidget(options_[i]);
        // i is captured by value, as the loop variable is gone when a button is clicked.
        // criterion() counts from 1, like the object names Option1 to Option5.
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { criterion(i + 1); });
    }
    options_[0]->hide();
    top->addWidget(Frame1);
    auto* right = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        frames_[i] = new QGroupBox(this);
        // Frame1 is the group of options, so the four value frames are named Frame2 to Frame5.
        frames_[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 2));
        form_.rows(new QFormLayout(frames_[i]), {{labels[i], kUseBoxes[i], Field::Editable}});
        right->addWidget(frames_[i]);
    }
    QPushButton* ok = okCancel(this, right, "Command1", "Command2");
    top->addLayout(right, 1);
    connect(ok, &QPushButton::clicked, this, &frmFitUseSerach::search);
    try {
        form_.setItems("Combo1", namesOf(ZarvDBCall().VehicleSearch(), "SerialNumber"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // setChecked does not emit clicked, so criterion() is called directly to hide the other three
    // frames. The plate box it leaves visible was filled just above.
    options_[1]->setChecked(true);
    criterion(2);
}

// Switches to one criterion. Option 3, for example, checks options_[2] and shows frames_[1], which
// holds Combo2. Option 1 matches no frame, so all four are hidden.
void frmFitUseSerach::criterion(int option) {
    options_[option - 1]->setChecked(true);
    for (int i = 0; i < 4; ++i) frames_[i]->setVisible(i == option - 2);
    try {
        ZarvDBCall call;
        // The list of the shown box is read anew each time its option is clicked. The plates of
        // option 2 are read once, in the constructor. A failure is shown and leaves the option
        // switched.
        if (option == 3) form_.setItems("Combo2", namesOf(call.ShowFitType(), "FittingsTypeName"));
        if (option == 4) form_.setItems("Combo3", namesOf(call.ShowFittingsName(), "FittingsName"));
        if (option == 5) form_.setItems("Combo4", employeeNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmFitUseSerach::search() {
    if (options_[0]->isChecked()) {
        // The option for all records opens a report and leaves the page's list untouched.
        reports::showList(this, QStringLiteral("drpFitUseAll"));
        return;
    }
    PageList* list = context_.hostList(kPartsUseList);
    // Without the page's list there is nowhere to put a result, so the search ends without a
    // message.
    if (!list) return;
    const char* messages[] = {"车牌号不能为空", "零部件类别不能为空", "零部件名称不能为空", "领用人不能为空"};
    // Finds the checked option from index 1 on. With options_[3] checked the count goes 1, 2, 3,
    // so i becomes 2 and Combo3 is searched by part name. The loop stops at 4 at the latest, which
    // makes the employee the last case.
    int checked = 1;
    while (checked < 4 && !options_[checked]->isChecked()) ++checked;
    const int i = checked - 1;  // 0 plate, 1 type, 2 name, 3 employee
    // Just the box of the checked option has to be filled; texts left in the hidden ones are
    // ignored.
    if (!form_.passes({{kUseBoxes[i], rule::empty, QString::fromUtf8(messages[i])}})) return;
    const QString value = text(kUseBoxes[i]);
    // Replaces what the page shows with the matches. The window is not closed afterwards, so
    // another search can follow at once.
    fillFrom(list, [&](ZarvDBCall& call) {
        switch (i) {
            case 0:
                return call.ShowFittingUseBySN(value);
            case 1:
                return call.ShowFittingUseByType(value);
            case 2:
                return call.ShowFittingUseByName(value);
            default:
                return call.ShowFittingUseByEm(value);
        }
    });
}

// These names are the ones used as targets in the page's commands and in useToolbarClicked, down
// to the spelling frmFitUseSerach.
ZARV_WINDOWS(uses) {
    windows.add<frmFitUse>("frmFitUse");
    windows.add<frmFitUseModify>("frmFitUseModify");
    windows.add<frmFitUseShow>("frmFitUseShow");
    windows.add<frmFitUseSerach>("frmFitUseSerach");
}

}  // namespace zarv::app

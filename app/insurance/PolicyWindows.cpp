/*
 * Builds the dialogs that buy, change and view a vehicle's insurance policy, and adds the windows
 * and two report designs to their registries. A shared base holds the pickers for insurer,
 * employee and vehicle and the detail boxes; the derived constructors lay these out and so set
 * insurer_, employee_ and vehicle_, which saving reads. A save goes through the user's right, the
 * checks and a confirmation to the write, then refills the policy page and closes the dialog. A
 * step that refuses returns early and leaves the dialog open.
 */
#include "app/insurance/PolicyWindows.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/main/PageHost.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/insurance/InsuranceLedger.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const std::vector<ColumnDef> kInsurerColumns = {
    {"名称", "SafetyName"}, {"地址", "Address"}, {"邮编", "PostID"},   {"电话", "Phone"},
    {"传真", "Fax"},        {"邮件", "Email"},   {"联系人", "Contract"}, {"备注", "Descri"},
};

// An empty value turns into an invalid date, whose text is empty, so a date not given is written
// as an empty string and not as some default day. 5 March 2024 becomes 2024-03-05.
QString isoDay(const QVariant& day) { return day.toDate().toString(Qt::ISODate); }

}  // namespace

// --- What both dialogs share --------------------------------------------------------

PolicyEditor::PolicyEditor(const char* name, const QString& title, const WindowContext& context,
                           const char* insurerTab, const char* employeeTab)
    : FormDialog(context.parent, name, title), context_(context) {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    insurerTab_ = new QWidget(SSTab1);
    employeeTab_ = new QWidget(SSTab1);
    SSTab1->addTab(insurerTab_, QString::fromUtf8(insurerTab));
    SSTab1->addTab(employeeTab_, QString::fromUtf8(employeeTab));
    // Both lists must exist before pickerTab runs: it lays them out in their tabs and compares its
    // list with lstSafety to know which of the two it was given.
    lstSafety = pickList("lstSafety", kInsurerColumns, insurerTab_);
    lstEmployee = pickList("lstEmployee", kClerkColumns, employeeTab_);
    fillFrom(lstSafety, [](ZarvDBCall& call) { return call.ShowSafety(); });
    fillShopEmployees(lstEmployee, context_.session.isHeadOffice(), context_.session.shop());
}

// The value labels share the spare width, while captions and button keep their own. The captions
// start as children of the dialog and move to the tab or frame once the caller adds this head to
// that widget's layout.
QHBoxLayout* PolicyEditor::pickerHead(const QString& caption, QLabel* shown, QLabel* changed, QPushButton* search) {
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(caption, this));
    head->addWidget(shown, 1);
    if (changed) {
        head->addWidget(new QLabel(QStringLiteral("修改为"), this));
        head->addWidget(changed, 1);
    }
    head->addWidget(search);
    return head;
}

// The list passed in decides the rest: lstSafety gets the insurer search and SafetyName, another
// list gets the employee search and EmployeeName. Without newName the choice is written into the
// shown label; with it the choice goes into the second label, so the stored value stays readable
// beside the new one.
Choice* PolicyEditor::pickerTab(QWidget* tab, PageList* list, const QString& caption, const char* shownName,
                                const char* newName) {
    auto* v = new QVBoxLayout(tab);
    const bool insurers = list == lstSafety;
    QPushButton* find = button(QStringLiteral("选择"), insurers ? "Command7" : "Command6", tab);
    QLabel* shown = pickedLabel(shownName, tab);
    QLabel* changed = newName ? pickedLabel(newName, tab) : nullptr;
    v->addLayout(pickerHead(caption, shown, changed, find));
    v->addWidget(list, 1);
    connect(find, &QPushButton::clicked, this, insurers ? &PolicyEditor::searchInsurers : &PolicyEditor::searchEmployees);
    return new Choice(list, insurers ? "SafetyName" : "EmployeeName", changed ? changed : shown);
}

// Sets lstVe and vehicle_, so it has to run before a vehicle search or a save. Passing the same
// label as current and picked asks for a head with one label, as the purchase does; the change
// dialog passes two. The layout is returned so that the caller can add rows below the list, such
// as the purchase's history.
QVBoxLayout* PolicyEditor::vehicleFrame(QWidget* frame, const QString& caption, QLabel* current, QLabel* picked) {
    auto* v = new QVBoxLayout(frame);
    QPushButton* Command8 = button(QStringLiteral("选择"), "Command8", frame);
    v->addLayout(pickerHead(caption, current, current == picked ? nullptr : picked, Command8));
    lstVe = pickList("lstVe", kVehicleColumns, frame);
    v->addWidget(lstVe, 1);
    vehicle_ = new Choice(lstVe, "SerialNumber", picked);
    connect(Command8, &QPushButton::clicked, this, &PolicyEditor::searchVehicles);
    fillShopVehicles(lstVe, context_.session.isHeadOffice(), context_.session.shop());
    return v;
}

QWidget* PolicyEditor::detailFrame(int numberLimit) {
    auto* frame = new QGroupBox(QStringLiteral("保险种类选择"), this);
    auto* grid = new QGridLayout(frame);
    FormGrid g(form_, grid, 2);
    g.addAll({{"投保日期", "DTPicker1", Field::Date, "DateOn"}, {"终止日期", "DTPicker2", Field::Date, "DateOff"}});
    // The cell's layout is kept so that the 添加 button can stand beside the box it adds to.
    QHBoxLayout* kind = g.addCell({"险种", "Combo1", Field::Editable, "SafetyTypeName", 30});
    QPushButton* Command2 = button(QStringLiteral("添加"), "Command2", frame);
    kind->addWidget(Command2);
    g.addAll({{"保单编号", "Text3", Field::Text, "BaoDanID", numberLimit},
              {"金额(元)", "Text1", Field::Number, "Price", 7},
              Field{"备注", "Text2", Field::Lines, "Description", 100}.spanning(2)});
    connect(Command2, &QPushButton::clicked, this, &PolicyEditor::addKind);
    box("Combo1")->installEventFilter(this);
    refreshKinds();
    // Leaves the box without a kind, so the empty check in detailChecks refuses a save until one
    // is picked, typed or loaded.
    setText("Combo1", QString());
    return frame;
}

// The kinds are read again before the box handles its focus, so one just added here or at another
// desk is offered. The event is passed on to the base class, or the box would miss its own focus
// handling.
bool PolicyEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == box("Combo1")) refreshKinds();
    return FormDialog::eventFilter(watched, event);
}

// The text is saved before the items are replaced and put back after the catch, so it survives a
// failed query too. The error is reported here because this runs inside an event filter, and an
// exception must not pass through Qt's event loop.
void PolicyEditor::refreshKinds() {
    const QString shown = text("Combo1");
    try {
        form_.setItems("Combo1", namesOf(ZarvDBCall().ShowSafetyType(), "SafetyTypeName"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    setText("Combo1", shown);
}

// An empty answer stores nothing. The new kind is not put into Combo1 here; it shows up when the
// box next gets the focus and refreshKinds runs.
void PolicyEditor::addKind() {
    const QString name = askText(this, QStringLiteral("请输入保险类型名称："));
    if (name.isEmpty()) return;
    storeWith(this, [&name](ZarvDBCall& call) { call.AddSafetyType(name); });
}

void PolicyEditor::searchInsurers() {
    const QString name = askText(this, QStringLiteral("请输入保险公司名称："));
    fillFrom(lstSafety, [&name](ZarvDBCall& call) { return call.ShowSafetyByName(name); });
}

// Passes the same head office flag and shop as the first fill in the constructor, so a search by
// name does not reach beyond the user's shop.
void PolicyEditor::searchEmployees() {
    const Session& s = context_.session;
    fillShopEmployees(lstEmployee, s.isHeadOffice(), s.shop(), askText(this, QStringLiteral("请输入经办人姓名：")));
}

void PolicyEditor::searchVehicles() {
    const QString plate = askText(this, QStringLiteral("请输入车牌号："));
    const Session& s = context_.session;
    // The plate goes by pointer, so that the first fill in vehicleFrame can leave the condition
    // out altogether.
    fillShopVehicles(lstVe, s.isHeadOffice(), s.shop(), &plate);
}

// The premium is checked for being empty, then for being a number, then for being negative: -5
// passes the first two and meets the third. Its text is copied when the list is made, while kind,
// number and dates are read as the checks run, so build the list right before passChecks. Equal
// dates pass; an end one day before the start is refused. The checks hold this dialog and must not
// outlive it.
std::vector<FieldCheck> PolicyEditor::detailChecks(const QString& kindMessage) const {
    const QString premium = text("Text1");
    return {
        {box("Combo1"), [this] { return text("Combo1").isEmpty(); }, kindMessage},
        {field("Text1"), [premium] { return premium.isEmpty(); }, QStringLiteral("金额不能为空")},
        {field("Text1"), [premium] { return !isNumeric(premium); }, QStringLiteral("类型错误")},
        {field("Text1"), [premium] { return rule::belowZero(premium); },
         QStringLiteral("金额不能为负数")},
        {field("Text3"), [this] { return text("Text3").isEmpty(); }, QStringLiteral("保单编号不能为空")},
        {date("DTPicker2"),
         [this] { return form_.value("DTPicker2").toDate() < form_.value("DTPicker1").toDate(); },
         QStringLiteral("终止日期不能早于投保日期")},
    };
}

// Fills in what both dialogs share; the caller adds vehicle, plate, insurer, employee and BH, and
// for a change the ID. The values come from the form's written values, which is why the change
// dialog calls this inside its write and not before.
BuySafety PolicyEditor::detailsOf() const {
    BuySafety p;
    p.let(QStringLiteral("SafetyTypeName"), form_.written("Combo1"));
    p.let(QStringLiteral("DateOn"), isoDay(form_.writtenValue("DTPicker1")));
    p.let(QStringLiteral("DateOff"), isoDay(form_.writtenValue("DTPicker2")));
    p.let(QStringLiteral("Price"), form_.written("Text1"));
    p.let(QStringLiteral("Description"), form_.written("Text2"));
    p.let(QStringLiteral("BaoDanID"), form_.written("Text3"));
    return p;
}

// --- 保险: buying a policy --------------------------------------------------------------

frmBuySafety::frmBuySafety(const WindowContext& context)
    : PolicyEditor("frmBuySafety", QStringLiteral("保险"), context, "保险公司选择", "经办人选择") {
    auto* top = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;

    insurer_ = pickerTab(insurerTab_, lstSafety, QStringLiteral("保险公司选择"), "Label15", nullptr);
    employee_ = pickerTab(employeeTab_, lstEmployee, QStringLiteral("经办人选择"), "Label13", nullptr);
    middle->addWidget(SSTab1, 1);

    auto* frame = new QGroupBox(this);
    QLabel* Label1 = pickedLabel("Label1", frame);
    // One label serves as the shown and the picked vehicle, since a new policy has no earlier
    // vehicle to compare with.
    QVBoxLayout* fv = vehicleFrame(frame, QStringLiteral("投保车辆"), Label1, Label1);
    QPushButton* Command1 = button(QStringLiteral("保险记录"), "Command1", frame);
    fv->addLayout(buttonRow({Command1}));
    lstSafetyHis = pickList("lstSafetyHis",
                            {{"投保公司", "SafetyName"},
                             {"保单号", "BaoDanID"},
                             {"险种", "SafetyTypeName"},
                             {"投保日期", "DateOn"},
                             {"终止日期", "DateOff"},
                             col(">金额", "Price").amount(),
                             {"经办人", "EmployeeName"},
                             {"备注", "Description"}},
                            frame);
    fv->addWidget(lstSafetyHis, 1);
    middle->addWidget(frame, 1);
    top->addLayout(middle, 1);
    top->addWidget(detailFrame(20));

    QPushButton* Command3 = button(QStringLiteral("确定"), "Command3", this);
    Command3->setDefault(true);
    QPushButton* Command5 = button(QStringLiteral("打印"), "Command5", this);
    QPushButton* Command4 = button(QStringLiteral("取消"), "Command4", this);
    top->addLayout(buttonRow({Command3, Command5, Command4}));

    connect(Command1, &QPushButton::clicked, this, &frmBuySafety::showHistory);
    connect(lstSafetyHis, &QTreeView::clicked, this, &frmBuySafety::historyClicked);
    connect(Command3, &QPushButton::clicked, this, &frmBuySafety::save);
    connect(Command5, &QPushButton::clicked, this, &frmBuySafety::print);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

// Without a chosen vehicle nothing is asked and the rows shown stay.
void frmBuySafety::showHistory() {
    if (!vehicle_->chosen()) return;
    const QString id = vehicle_->id();
    fillFrom(lstSafetyHis, [&id](ZarvDBCall& call) { return call.ShowBuySafeSerachByVehicleItem(id); });
}

// Keeps the policy's key instead of the row, so print does not depend on what is selected later. A
// click that leaves no row selected keeps the earlier key.
void frmBuySafety::historyClicked() {
    if (lstSafetyHis->selectedRow() >= 0) historyId_ = fromKey(lstSafetyHis->selectedKey());
}

bool frmBuySafety::print() {
    if (historyId_.isEmpty()) {
        ui::info(this, QStringLiteral("请选择要打印的车辆投保内容"));
        lstSafetyHis->setFocus();
        return false;
    }
    return reports::printRecord(this, QStringLiteral("drpBuySafety"), {historyId_.toInt()});
}

// The right is asked before the checks, so a user without it is not led through the messages about
// the boxes. The three choices are checked ahead of the shared details.
void frmBuySafety::save() {
    if (!context_.allows(Right::PolicyAdd, this)) return;
    std::vector<FieldCheck> checks = {
        {lstVe, [this] { return !vehicle_->chosen(); }, QStringLiteral("投保车辆不能为空")},
        {lstSafety, [this] { return !insurer_->chosen(); }, QStringLiteral("保险公司不能为空")},
        {lstEmployee, [this] { return !employee_->chosen(); }, QStringLiteral("经办人不能为空")},
    };
    for (FieldCheck& c : detailChecks(QStringLiteral("险种不能为空"))) checks.push_back(std::move(c));
    if (!passChecks(this, checks)) return;
    BuySafety p = detailsOf();
    p.let(QStringLiteral("VehicleItemID"), vehicle_->id());
    p.let(QStringLiteral("SerialNumber"), vehicle_->text());
    p.let(QStringLiteral("SafetyName"), insurer_->text());
    p.let(QStringLiteral("EmployeeName"), employee_->text());
    if (!confirmedWrite(this, QStringLiteral("您是否确定要添加该项记录"), [&](ZarvDBCall& call) {
            // The number is taken within the write, so a save stopped by the checks does not draw
            // one. It must be set on the policy before addPolicy, which writes the policy and its
            // ledger row.
            number_ = numbers_.next();
            p.let(QStringLiteral("BH"), number_);
            addPolicy(call, p);
        }))
        return;
    // Reached when the write went through; otherwise the dialog stays open with what was entered.
    context_.refill(this, kPolicyPage);
    accept();
}

// --- 修改: changing a policy ---------------------------------------------------------------

frmBuySafetyModify::frmBuySafetyModify(const WindowContext& context)
    : PolicyEditor("frmBuySafetyModify", QStringLiteral("修改"), context, "保险公司修改", "经办人修改"),
      mayChange_(context.session.holds(Right::PolicyModify)) {
    auto* top = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;

    insurer_ = pickerTab(insurerTab_, lstSafety, QStringLiteral("保险公司"), "Label17", "Label18");
    employee_ = pickerTab(employeeTab_, lstEmployee, QStringLiteral("经办人"), "Label15", "Label16");
    middle->addWidget(SSTab1, 1);

    auto* frame = new QGroupBox(this);
    // Label1 shows the stored plate and Label14 the newly picked one, as Label17 and Label18 do
    // for the insurer and Label15 and Label16 for the employee.
    QLabel* Label1 = pickedLabel("Label1", frame);
    QLabel* Label14 = pickedLabel("Label14", frame);
    vehicleFrame(frame, QStringLiteral("投保车辆"), Label1, Label14);
    middle->addWidget(frame, 1);
    top->addLayout(middle, 1);
    top->addWidget(detailFrame(30));
    Command3 = okCancel(this, top, "Command3", "Command4");
    connect(Command3, &QPushButton::clicked, this, &frmBuySafetyModify::save);

    // The policy's number comes from the row selected in the host's list. Without that list or a
    // selected row number_ stays empty, and save passes it on as it is.
    if (PageList* list = context_.hostList(QStringLiteral("lstSafetyHis")); list && list->selectedRow() >= 0)
        number_ = list->selectedCell("BH");
    // The insurer, the employee and the vehicle come with every load, a save's refusal included;
    // one picked before it is picked no more.
    form_.onLoad([this, Label1](const Record& p) {
        // The handler gets the base type, so just the Record part is assigned. stored_ is what
        // save later compares the choices with.
        static_cast<Record&>(stored_) = p;
        for (Choice* c : {insurer_, employee_, vehicle_}) c->clear();
        findChild<QLabel*>(QStringLiteral("Label17"))->setText(p.text(QStringLiteral("SafetyName")));
        findChild<QLabel*>(QStringLiteral("Label15"))->setText(p.text(QStringLiteral("EmployeeName")));
        Label1->setText(p.text(QStringLiteral("SerialNumber")));
    });
    // This load has to follow onLoad, or the stored values and labels would miss the first record.
    // If the ID finds no row, the loop does not run and stored_ stays empty, which save
    // recognises.
    try {
        ZarvDBCall call;
        for (const BuySafety& p : call.ShowBuySafeSerachByID(QString::number(context_.id()))) form_.load(p);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Without the right the dialog still opens for reading; save asks for the right again on its
    // own.
    if (!mayChange_) viewOnly({Command3});
}

void frmBuySafetyModify::save() {
    if (!context_.allows(Right::PolicyModify, this)) return;
    // A loaded policy has a vehicle ID, so an empty one means that the load found no record.
    if (stored_.text(QStringLiteral("VehicleItemID")).isEmpty()) {
        ui::info(this, QStringLiteral("该保险记录已不存在"));
        return;
    }
    if (!passChecks(this, detailChecks(QStringLiteral("保险名称不能为空")))) return;
    // What another desk stored since the window opened stays unless the clerk changed it too; a
    // plate change of the vehicle goes with it. The vehicle counts by its plate, then its ID.
    const auto kept = [this](const char* property, const QString& caption, Choice* c, bool byId = false) {
        // The stored value serves as the starting point and, with nothing picked, as the new value
        // too, so an untouched choice counts as unchanged. With insurer A stored, no pick gives A
        // and A, while picking B gives A and B.
        const QString loaded = stored_.text(QLatin1String(property));
        return Form::Kept{property, caption, loaded, c->chosen() ? (byId ? c->id() : c->text()) : loaded};
    };
    const Form::Kept plate = kept("SerialNumber", QStringLiteral("投保车辆"), vehicle_);
    const Form::Kept vehicle = kept("VehicleItemID", QStringLiteral("投保车辆"), vehicle_, true);
    const Form::Kept insurer = kept("SafetyName", QStringLiteral("保险公司"), insurer_);
    const Form::Kept employee = kept("EmployeeName", QStringLiteral("经办人"), employee_);
    const int id = context_.id();
    // Reads the policy again by its ID inside the write, and supplies the message for one that is
    // gone by then.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, vehicleFirst(call, "BuySafety", "BuySafetyID", id),
                           [id](ZarvDBCall& c) { return c.ShowBuySafeSerachByID(QString::number(id)); },
                           QStringLiteral("该保险记录已不存在，未能修改。"));
    };
    if (!confirmedWrite(this, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
            form_.writeFreshWith(
                call, stored,
                [&] {
                    // Built in this callback, after the form has compared its values with the row
                    // just read; built earlier it would carry what the window held when it opened.
                    BuySafety p = detailsOf();
                    p.let(QStringLiteral("ID"), QString::number(id));
                    p.let(QStringLiteral("VehicleItemID"), form_.written(vehicle));
                    p.let(QStringLiteral("SerialNumber"), form_.written(plate));
                    p.let(QStringLiteral("SafetyName"), form_.written(insurer));
                    p.let(QStringLiteral("EmployeeName"), form_.written(employee));
                    p.let(QStringLiteral("BH"), number_);
                    modifyPolicy(call, p);
                },
                plate, vehicle, insurer, employee, "Combo1", "DTPicker1", "DTPicker2", "Text1", "Text2", "Text3");
        }))
        return;
    context_.refill(this, kPolicyPage);
    accept();
}

// --- 察看 ---------------------------------------------------------------------------------

frmBuySafetyHisOpen::frmBuySafetyHisOpen(const WindowContext& context)
    : RecordView(context, "frmBuySafetyHisOpen",
                 {
                     Field{"保险公司名称", "Text1", Field::Text, "SafetyName"}.spanning(2),
                     {"车辆名称", "Text2", Field::Text, "VehicleName"},
                     {"车牌号", "Text3", Field::Text, "SerialNumber"},
                     {"投保时间", "Text5", Field::Text, "DateOn"},
                     {"终止时间", "Text6", Field::Text, "DateOff"},
                     {"保险名称", "Text4", Field::Text, "SafetyTypeName"},
                     {"金额(元)", "Text7", Field::Number, "Price"},
                     {"经办人", "Text8", Field::Text, "EmployeeName"},
                     {"保单编号", "Text10", Field::Text, "BaoDanID"},
                     Field{"备注", "Text9", Field::Text, "Description"}.spanning(2),
                 },
                 "Command1", "Command2", QStringLiteral("drpBuySafetyByID"), context.id(),
                 [](ZarvDBCall& call, int id) { return call.ShowBuySafeSerachByID(QString::number(id)); }) {}

// The names are the same strings the classes pass to their base constructors.
ZARV_WINDOWS(policies) {
    windows.add<frmBuySafety>("frmBuySafety");
    windows.add<frmBuySafetyModify>("frmBuySafetyModify");
    windows.add<frmBuySafetyHisOpen>("frmBuySafetyHisOpen");
}

}  // namespace zarv::app

namespace zarv::reports {

ZARV_REPORTS(policies) {
    // Both designs print these fields; they differ in name and data source. print asks for
    // drpBuySafety and the view window for drpBuySafetyByID, so those names must stay in step.
    const std::vector<report::Field> fields = {
        field("车牌号", "SerialNumber"),   field("投保公司", "Safetyname"), field("所投险种", "SafetyTypename"),
        field("投保日期", "DateOn"),       field("终止日期", "DateOff"),    field("经办人", "EmployeeName"),
        field("金额(元)", "Price"),        field("备注", "Description")};
    library.addDesign(report::buildRecord(
        recordDesign("drpBuySafety", "车辆保险表", kEnv1, "dbo_BuySafeSerachByID", fields)));
    // One group of one policy; its footer only spaces the record from the report's foot.
    report::Design grouped =
        report::buildRecord(recordDesign("drpBuySafetyByID", "车辆保险表", kEnv1, "BuySafetyByID_Grouping", fields));
    // The height is changed before addDesign, so that the library receives the finished design.
    grouped.section(report::SectionKind::GroupFooter).height = 120;
    library.addDesign(grouped);
}

}  // namespace zarv::reports

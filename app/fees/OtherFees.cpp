/*
 * Keeps the page of other fees, each tied to a vehicle and a clerk, and the windows that add,
 * change, search and show them. Page and search fill one list through a shared filter that falls
 * back to every fee when nothing is set. The add and the change are one form: vehicle and clerk
 * are picked from lists, and labels hold the values shown. In a change each load resets the labels
 * and drops the picks, so the loaded values are the base the change is compared with. Adds,
 * changes and deletes go through zarv functions that take the database call, because a fee has a
 * ledger row as well.
 */
#include "app/fees/OtherFees.h"

#include <QComboBox>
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
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/fees/FeeKit.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "data/analysis/FeeLedger.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kOtherFeeList = QStringLiteral("lstOtherFee");

// What a filtered fill of the page takes; every fee when nothing is set.
struct FeeFilter {
    // Empty at head office, which sees every shop. Elsewhere it holds the user's shop, so any() is
    // true there and the page is not filled with all fees.
    QString shop;
    QVariant from, to;
    QString model, name, plate;
    bool any() const { return !shop.isEmpty() || !from.isNull() || !model.isEmpty() || !name.isEmpty() || !plate.isEmpty(); }
};

void fillOtherFeeList(PageList& list, const FeeFilter& f) {
    ZarvDBCall call;
    fillList(list, f.any() ? call.OtherFeeSearchWN(f.shop, f.from, f.to, f.model, f.name, f.plate) : call.OtherFeeSearch());
}

QStringList feeNames() { return namesOf(ZarvDBCall().OtherFeeNameSearch(), "OtherFeeName"); }

}  // namespace

// --- The page --------------------------------------------------------------------------

void fillOtherFees(const FillContext& c) {
    // Only the shop is given; the braces leave the days, model, name and plate empty.
    fillOtherFeeList(c.list("lstOtherFee"), {c.headOffice ? QString() : c.shop});
}

QString exportOtherFees(PageHost& host) { return exportPage(host, kOtherFeeList); }

void deleteOtherFee(PageHost& host) {
    // The ledger row goes by the fee's own number, looked up by its ID.
    deleteSelected(host, kOtherFeeList, QStringLiteral("其它费用记录"),
                   [](ZarvDBCall& call, int id) { zarv::deleteOtherFee(call, id); });
}

void otherFeeToolbarClicked(PageHost& host, int button) {
    // The spelling frmOtherFeeSerach is the registered one and must be kept in step with
    // ZARV_WINDOWS and the older entries.
    static const PageButtons page{.list = "lstOtherFee", .add = "frmOtherFeeAdd", .search = "frmOtherFeeSerach",
                                  .modify = "frmOtherFeeModify",
                                  .exportList = exportOtherFees, .remove = deleteOtherFee};
    pageButtonClicked(host, page, button);
}

// The BH column has to stay although it is marked leftOut, because OtherFeeForm::load reads it
// from the selected row. Among the older entries 1 and 11 open the same search under the same
// gate, 4 and 5, the export and the print, share the gate of button 4, and only 2 and 8 need an
// ID.
ZARV_PAGES(other_fees) {
    pages.list({.name = "lstOtherFee",
                .columns = {col("编号", "BH").leftOut(), {"车牌号", "SerialNumber"}, {"费用名称", "OtherFeeName"},
                             {"产生时间", "DatePut"}, col(">金额(元)", "Fee").amount(), {"经办人", "EmployeeName"},
                             {"备注", "Descr"}},
                .window = "frmOtherFeeModify", .exportFile = "其它费用信息表"});
    using older::Gate;
    using older::Kind;
    // The modify opens without a selected row too.
    pages.older({
        {.list = "lstOtherFee", .index = 1, .kind = Kind::Window, .target = "frmOtherFeeSerach", .gate = Gate::onButton(2)},
        {.list = "lstOtherFee", .index = 2, .kind = Kind::Window, .target = "frmOtherFeeShow", .needsId = true},
        {.list = "lstOtherFee", .index = 3, .kind = Kind::Window, .target = "frmOtherFeeModify", .gate = Gate::onButton(3)},
        {.list = "lstOtherFee", .index = 4, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "其他费用表", .sums = {{"金额(元)", "总金额(元)"}}},
        {.list = "lstOtherFee", .index = 5, .kind = Kind::Window, .target = "frmOtherFeePrint", .gate = Gate::onButton(4)},
        {.list = "lstOtherFee", .index = 6, .kind = Kind::Refill, .target = "其它费用记录"},
        {.list = "lstOtherFee", .index = 8, .kind = Kind::Live, .button = 5, .needsId = true, .gate = Gate::onButton(5)},
        {.list = "lstOtherFee", .index = 11, .kind = Kind::Window, .target = "frmOtherFeeSerach", .gate = Gate::onButton(2)},
        {.list = "lstOtherFee", .index = 12, .kind = Kind::Nothing, .gate = Gate::none()},
        {.list = "lstOtherFee", .index = 13, .kind = Kind::Nothing, .gate = Gate::none()},
    });
    pages.filler("其它费用记录", fillOtherFees);
    pages.toolbar("Toolbar17", otherFeeToolbarClicked);
}

// --- 添加 and 修改 ----------------------------------------------------------------------

OtherFeeForm::OtherFeeForm(const char* name, const WindowContext& context, bool changing)
    : FormDialog(context.parent, name, changing ? QStringLiteral("修改") : QStringLiteral("添加")),
      context_(context),
      changing_(changing) {
    auto* top = new QVBoxLayout(this);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QFormLayout(Frame1);
    auto* nameRow = new QHBoxLayout;
    form_.line(nameRow, {{"费用名称", "Combo1", Field::Editable, "OtherFeeName", 50}});
    if (!changing_) {
        QPushButton* Command1 = button(QStringLiteral("删除"), "Command1", Frame1);
        nameRow->addWidget(Command1);
        connect(Command1, &QPushButton::clicked, this, &OtherFeeForm::removeName);
    }
    fields->addRow(nameRow);
    form_.rows(fields, {{"产生时间", "DTPicker1", Field::Date, "DatePut"},
                        {"金额(元)", "Text2", Field::Money, "Fee", 7}});
    top->addWidget(Frame1);

    // A picker's frame: its caption, the value shown, in a change the new one beside
    // "修改为", its 查询 and its list.
    const auto picker = [this, top](const char* frame, const char* captionName, const char* caption, const char* shown,
                                    const char* changed,
                                    const char* find, const char* list, const std::vector<ColumnDef>& columns, QLabel** shownLabel,
                                    QLabel** changedLabel, PageList** rows) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QLatin1String(frame));
        auto* v = new QVBoxLayout(f);
        auto* head = new QHBoxLayout;
        auto* captionLabel = new QLabel(QString::fromUtf8(caption), f);
        captionLabel->setObjectName(QLatin1String(captionName));
        head->addWidget(captionLabel);
        *shownLabel = pickedLabel(shown, f);
        head->addWidget(*shownLabel, 1);
        // An add gets no second label, so Label10 and Label14 are not set there and must not be
        // read; clerkName tests changing_ first for that reason.
        if (changing_) {
            auto* to = new QLabel(QStringLiteral("修改为"), f);
            to->setObjectName(QStringLiteral("Label8"));
            head->addWidget(to);
            *changedLabel = pickedLabel(changed, f);
            head->addWidget(*changedLabel, 1);
        }
        QPushButton* b = button(QStringLiteral("查询"), find, f);
        head->addWidget(b);
        v->addLayout(head);
        *rows = pickList(list, columns, f);
        v->addWidget(*rows, 1);
        top->addWidget(f, 1);
        return b;
    };
    PageList* lstVe = nullptr;
    PageList* lstEmployee = nullptr;
    QPushButton* Command2 = picker("Frame2", "Label1", changing_ ? "车辆" : "选择车辆", "Label7", "Label10", "Command2",
                                   "lstVe", kVehicleColumns, &Label7, &Label10, &lstVe);
    QPushButton* Command9 = picker("Frame3", "Label9", "经办人:", "Label13", "Label14", "Command9", "lstEmployee",
                                   kClerkColumns, &Label13, &Label14, &lstEmployee);
    // In a change a pick goes to the label beside "修改为", and the stored value stays visible in the
    // first one. In an add the first label is the only one and takes the pick itself.
    vehicle_ = new Choice(lstVe, "SerialNumber", changing_ ? Label10 : Label7);
    clerk_ = new Choice(lstEmployee, "EmployeeName", changing_ ? Label14 : Label13);

    auto* notes = new QHBoxLayout;
    form_.line(notes, {{"备注", "Text3", Field::Text, "Descr", 100}});
    top->addLayout(notes);
    Command6 = okCancel(this, top, "Command6", "Command7");
    connect(Command6, &QPushButton::clicked, this, &OtherFeeForm::save);
    connect(Command2, &QPushButton::clicked, this, &OtherFeeForm::searchVehicles);
    connect(Command9, &QPushButton::clicked, this, &OtherFeeForm::searchClerks);

    fillNames();
    const Session& s = context_.session;
    fillShopEmployees(lstEmployee, s.isHeadOffice(), s.shop());
    fillShopVehicles(lstVe, s.isHeadOffice(), s.shop());
    if (changing_) {
        mayChange_ = context_.session.holds(Right::OtherFeeModify);
        // The vehicle and the clerk as stored come with every load, a refused save's
        // included, and the clerk's picks give way to them.
        form_.onLoad([this](const Record& f) {
            // Label7 and Label13 are the loaded values that modifyStored compares with, so in a
            // change a pick must not overwrite them.
            Label7->setText(f.text(QStringLiteral("SerialNumber")));
            Label13->setText(f.text(QStringLiteral("EmployeeName")));
            storedVehicle_ = f.text(QStringLiteral("VehicleItemID")).toInt();
            vehicle_->clear();
            clerk_->clear();
        });
        // The load handler has to be in place by now, since the first load fills the labels and
        // the stored vehicle ID through it.
        load();
        if (!mayChange_) viewOnly({Command6});
        // What follows is for the add alone: in a change it would put the user over the stored
        // clerk.
        return;
    }
    // The clerk starts at the user.
    try {
        // No employee for the user name leaves the label empty, and save then asks for a pick.
        for (const Employee& e : ZarvDBCall().ShowEmployeeByUN(context_.session.userName()))
            Label13->setText(e.getEmployeeName().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void OtherFeeForm::fillNames() {
    try {
        // feeNames reads first, so a failed read leaves the items as they were. removeName calls
        // this again to bring the box up to date after a delete.
        form_.setItems("Combo1", feeNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void OtherFeeForm::load() {
    if (PageList* list = context_.hostList(kOtherFeeList); list && list->selectedRow() >= 0)
        number_ = list->selectedCell("BH");
    try {
        ZarvDBCall call;
        // A fee that is no longer there loads nothing, and the labels stay as they were built.
        for (const OtherFee& f : call.OtherFeeSearchByID(context_.id())) form_.load(f);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

QString OtherFeeForm::clerkName() const {
    // With A in Label13 and Label14 empty, a change returns A, the stored clerk; once B is picked
    // it returns B. An add reads Label13 alone, which holds the user's own name or the pick that
    // replaced it.
    return changing_ && !Label14->text().isEmpty() ? Label14->text() : Label13->text();
}

// The stored plate counts until a vehicle is picked in a change; modifyStored takes the result as
// the plate now wanted.
QString OtherFeeForm::plate() const { return changing_ && vehicle_->chosen() ? vehicle_->text() : Label7->text(); }

void OtherFeeForm::searchVehicles() {
    const QString plate = askText(this, QStringLiteral("请输入车牌号："));
    const Session& s = context_.session;
    // The plate goes by pointer, so a search, even with an empty text, can be told apart from the
    // constructor's fill, which passes none. The shop limit is the same in both.
    fillShopVehicles(vehicle_->list(), s.isHeadOffice(), s.shop(), &plate);
}

void OtherFeeForm::searchClerks() {
    const Session& s = context_.session;
    fillShopEmployees(clerk_->list(), s.isHeadOffice(), s.shop(), askText(this, QStringLiteral("请输入经办人姓名：")));
}

void OtherFeeForm::removeName() {
    if (!context_.allows(Right::OtherFeeAdd, this)) return;
    if (!storeWith(this, [this](ZarvDBCall& call) { call.DeleteOtherFeeByName(text("Combo1")); })) return;
    fillNames();
}

void OtherFeeForm::save() {
    if (!context_.allows(changing_ ? Right::OtherFeeModify : Right::OtherFeeAdd, this)) return;
    const QString amount = text("Text2");
    const QString fault = amountFault(amount, QStringLiteral("类型不正确"));
    QWidget* fee = field("Text2");
    std::vector<FieldCheck> checks = {{box("Combo1"), [this] { return text("Combo1").isEmpty(); },
                                       QStringLiteral("费用名称不能为空")}};
    // A change needs neither check, as it falls back to the stored vehicle and clerk. In an add
    // the clerk is tested by name, because the user's own name may stand there without a pick,
    // while the vehicle has no default and must have been chosen.
    if (!changing_) {
        checks.push_back({clerk_->list(), [this] { return clerkName().isEmpty(); }, QStringLiteral("经办人不能为空")});
        checks.push_back({vehicle_->list(), [this] { return !vehicle_->chosen(); }, QStringLiteral("车辆不能为空")});
    }
    checks.push_back({fee, [amount] { return amount.isEmpty(); }, QStringLiteral("费用不能为空")});
    checks.push_back({fee, [&fault] { return !fault.isEmpty(); }, fault});
    if (!passChecks(this, checks)) return;

    // The day and the vehicle ID are used by the add only; modifyStored works out its own from the
    // loaded and the picked values.
    const QVariant day = form_.value("DTPicker1");
    const int vehicleId = vehicle_->chosen() ? vehicle_->id().toInt() : storedVehicle_;
    const QString question =
        changing_ ? QStringLiteral("您是否确定要修改该项记录") : QStringLiteral("您是否确定要添加该项记录");
    if (!confirmedWrite(this, question, [&](ZarvDBCall& call) {
            if (changing_) {
                modifyStored(call);
            } else {
                // Taken only after the question is confirmed, so a clerk who declines uses up no
                // number.
                number_ = numbers_.next();
                zarv::addOtherFee(call, vehicleId, clerkName(), day, text("Combo1"), amount, text("Text3"), number_);
            }
        }))
        return;
    context_.refill(this, kOtherFeePage);
    accept();
}

// The change over the fee as stored now, in one unit after taking its row: what another
// desk stored since the window opened stays unless the clerk changed it too. The vehicle
// counts by its plate, then its ID; the clerk by name.
void OtherFeeForm::modifyStored(ZarvDBCall& call) {
    const int id = context_.id();
    const auto stored = [id](ZarvDBCall& c) {
        return storedAgain(c, {{"otherfee", "OtherFeeID", id}}, [id](ZarvDBCall& r) { return r.OtherFeeSearchByID(id); },
                           QStringLiteral("该其它费用记录已不存在，未能修改。"));
    };
    const QString loadedVehicle = QString::number(storedVehicle_);
    // The plate is only compared and is not asked for through written; what gets stored is the ID
    // below.
    const Form::Kept plateKept{"SerialNumber", QStringLiteral("车辆"), Label7->text(), plate()};
    // Holds the loaded and the wanted ID as texts. With 7 loaded and 12 picked the pair is "7" and
    // "12", and 12 is written. Without a pick it is "7" and "7", which counts as no change, so a
    // vehicle that another desk stored meanwhile stays.
    const Form::Kept vehicle{"VehicleItemID", QStringLiteral("车辆"), loadedVehicle,
                             vehicle_->chosen() ? vehicle_->id() : loadedVehicle};
    const Form::Kept clerk{"EmployeeName", QStringLiteral("经办人"), Label13->text(), clerkName()};
    form_.writeFreshWith(
        call, stored,
        [&] {
            // Each value comes from written, so it is the merged one; reading the boxes or labels
            // here would put old values over another desk's change. The vehicle ID turns back from
            // text to a number.
            zarv::modifyOtherFee(call, id, form_.written(vehicle).toInt(), form_.written(clerk),
                                 form_.writtenValue("DTPicker1"), form_.written("Combo1"), form_.written("Text2"),
                                 form_.written("Text3"));
        },
        plateKept, vehicle, clerk, "Combo1", "DTPicker1", "Text2", "Text3");
}

frmOtherFeeAdd::frmOtherFeeAdd(const WindowContext& context) : OtherFeeForm("frmOtherFeeAdd", context, false) {}

frmOtherFeeModify::frmOtherFeeModify(const WindowContext& context)
    : OtherFeeForm("frmOtherFeeModify", context, true) {}

// --- 查询 and 察看 ---------------------------------------------------------------------

frmOtherFeeSerach::frmOtherFeeSerach(const WindowContext& context)
    : FormDialog(context.parent, "frmOtherFeeSerach", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("查询条件"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    form_.rows(new QFormLayout(Frame1), {{"车辆型号", "Combo1", Field::Editable, nullptr, 50},
                                         {"费用名称", "Combo2", Field::Editable, nullptr, 50},
                                         {"车牌号", "Text3", Field::Text, nullptr, 50}});
    top->addWidget(Frame1);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"});
    top->addWidget(period_);
    QPushButton* Command5 = okCancel(this, top, "Command5", "Command6", QStringLiteral("查询"));
    connect(Command5, &QPushButton::clicked, this, &frmOtherFeeSerach::search);
    // The boxes can be typed in without their lists, so a failed read is reported and the window
    // still opens.
    try {
        form_.setItems("Combo1", modelNames());
        form_.setItems("Combo2", feeNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Typing runs the search; a pick from a list waits for 查询.
    connect(box("Combo1")->lineEdit(), &QLineEdit::textEdited, this, &frmOtherFeeSerach::search);
    connect(box("Combo2")->lineEdit(), &QLineEdit::textEdited, this, &frmOtherFeeSerach::search);
    // Unlike textEdited above, textChanged also fires when code sets the text, so filling this box
    // from code would run a search too.
    connect(field("Text3"), &QLineEdit::textChanged, this, &frmOtherFeeSerach::search);
}

void frmOtherFeeSerach::search() {
    PageList* list = context_.hostList(kOtherFeeList);
    if (!list) return;
    const Session& s = context_.session;
    // At head office with no first day and all three texts empty, any() is false and every fee
    // comes back, so clearing the boxes undoes a search. Elsewhere the shop alone keeps the filter
    // on.
    const FeeFilter c{s.isHeadOffice() ? QString() : s.shop(), period_->from(), period_->to(), text("Combo1"),
                      text("Combo2"),  text("Text3")};
    try {
        fillOtherFeeList(*list, c);
    } catch (const std::exception& e) {
        list->records()->clear();
        reportError(this, e);
    }
}

// Has no logic of its own: RecordView gets the fields with the record names they show, the name of
// the report for one fee, and the lookup by ID. Nothing is written back, so the date can stand as
// plain text.
frmOtherFeeShow::frmOtherFeeShow(const WindowContext& context)
    : RecordView(context, "frmOtherFeeShow",
                 {
                     Field{"车牌号", "Text1", Field::Text, "SerialNumber"}.labelled("Label1(0)").spanning(2),
                     Field{"费用名称", "Text2", Field::Text, "OtherFeeName"}.labelled("Label1(1)"),
                     Field{"产生时间", "Text3", Field::Text, "DatePut"}.labelled("Label1(2)"),
                     Field{"金额(元)", "Text4", Field::Money, "Fee"}.labelled("Label1(3)").spanning(2),
                     Field{"经办人", "Text5", Field::Text, "EmployeeName"}.labelled("Label1(4)").spanning(2),
                     Field{"备注", "Text6", Field::Lines, "Descr"}.labelled("Label1(5)").spanning(2),
                 },
                 "Command1", "Command2", QStringLiteral("drpOtherFeeByID"), context.id(),
                 [](ZarvDBCall& call, int id) { return call.OtherFeeSearchByID(id); }) {}

ZARV_WINDOWS(other_fees) {
    windows.add<frmOtherFeeAdd>("frmOtherFeeAdd");
    windows.add<frmOtherFeeModify>("frmOtherFeeModify");
    windows.add<frmOtherFeeSerach>("frmOtherFeeSerach");
    windows.add<frmOtherFeeShow>("frmOtherFeeShow");
}

}  // namespace zarv::app

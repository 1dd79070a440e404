/*
 * Handles accompanied driving for new drivers from booking through dispatch to settlement, with a
 * printed sheet for the last two. The order list opens the three dialogs and passes itself along,
 * so they can refresh it after a write. Dispatch and settlement share a base that shows the order,
 * loads it, stores and prints; it stays open after storing so that the sheet can be printed. A
 * settlement needs an order with a car, which the dispatch supplies. The two report designs at the
 * end draw on one command and must keep the names the dialogs print by.
 */
#include "app/desk/Driving.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/desk/DeskWindows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/desk/OrderNumber.h"
#include "data/frame/DateText.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Where the export's caption differs from the list's, it says so.
const std::vector<ColumnDef> kColumns = {
    {"业务编号", "YWBH"}, {"客户姓名", "CName"}, {"电话", "Phone"}, {"预约时间", "YYSJ"},
    col(">预收金额(元)", "YSJE").exportAs("预收金额"), {"车牌号", "SN"}, {"派车时间", "PCSJ"}, {">实练时间", "SLSJ"},
    {">结算车费(元)", "JSCF"}, {">汽油费(元)", "QYF"}, {">收费总计(元)", "SumFee"}, {"训练总结", "XLZJ"},
    {"备注", "Descri"}};

const QString kTypeError = QStringLiteral("类型错误");

// The checks expect a function that answers true when the text is wrong, so isNumeric has to be
// turned round.
bool notNumber(const QString& t) { return !isNumeric(t); }

}  // namespace

// --- The order list --------------------------------------------------------------------------

frmXSPJ::frmXSPJ(const WindowContext& context)
    : SideList(context, "frmXSPJ", QStringLiteral("新手陪驾"), "lstPJ", kColumns),
      lstPJ(list_) {
    addAction("mnuYY", "预约", [this] { book(); });
    addAction("mnuPC", "派车", [this] { dispatch(); });
    addAction("mnuJS", "结算", [this] { settle(); });
    addExportAndDelete("mnuDele");
    // Shows the orders as soon as the window is built. The dialogs call the same method after a
    // write.
    PJShow();
}

void frmXSPJ::PJShow() { showRows(&ZarvDBCall::ShowPJ); }

void frmXSPJ::book() {
    // Driving orders go by the consultation rights: add for a booking, modify for dispatch and
    // settlement, report for printing.
    if (context_.allows(Right::ConsultationAdd, this)) openDialog<frmXSYY>(this, false);
}

void frmXSPJ::dispatch() {
    // The selected row is tested first, so without one nothing happens and the right isn't asked
    // for.
    if (lstPJ->selectedRow() >= 0 && context_.allows(Right::ConsultationModify, this)) openDialog<frmXSOK>(this, true);
}

void frmXSPJ::settle() {
    if (lstPJ->selectedRow() >= 0 && context_.allows(Right::ConsultationModify, this)) openDialog<frmXSJS>(this, true);
}

QString frmXSPJ::exportList() { return exportRows(QStringLiteral("新手陪驾信息表")); }

void frmXSPJ::deleteRecord(ZarvDBCall& call, const QString& id) { call.PJDelete(id); }

// --- The booking --------------------------------------------------------------------------------

frmXSYY::frmXSYY(const WindowContext& context, frmXSPJ* list)
    : FormDialog(context.parent, "frmXSYY", QStringLiteral("预约")), context_(context), list_(list) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    form_.rows(rows, {Field{"预约编号", "Text1"}.disabled(),
                      {"客户名称", "Text2", Field::Text, nullptr, 10},
                      {"电话", "Text3", Field::Text, nullptr, 20}});
    rows->addRow(QStringLiteral("预约时间"), datePicker(QStringLiteral("DTPicker2"), this));
    form_.rows(rows, {{"时", "Text5", Field::Number, nullptr, 2}, {"分", "Text4", Field::Number, nullptr, 2}});
    top->addLayout(rows);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmXSYY::save);
    // The number is made from the current time when the window opens, not when the booking is
    // saved, so two desks can arrive at the same one. The save deals with that.
    setText("Text1", orderNumber(QDateTime::currentDateTime()));
}

void frmXSYY::save() {
    if (!context_.allows(Right::ConsultationAdd, this)) return;
    const QDate day = findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->date();
    // toInt turns text that is no number into 0, and 0:00 is a valid time, so both boxes are also
    // tested with isNumeric. 14 and 30 give 14:30; 24 and 0 fail isValid.
    const QTime at(text("Text5").toInt(), text("Text4").toInt());
    const bool timeGiven = isNumeric(text("Text5")) && isNumeric(text("Text4")) && at.isValid();
    // The time rule ignores the text it is given and uses the result worked out above. It is tied
    // to the hour box, so a wrong minute is reported there as well.
    if (!form_.passes({{"Text2", rule::empty, QStringLiteral("姓名不能为空")},
                       {"Text3", rule::empty, QStringLiteral("电话不能为空")},
                       {"Text5", [timeGiven](const QString&) { return !timeGiven; }, kTypeError}}))
        return;
    const QString appointment = momentText(QDateTime(day, at));
    const QString number = text("Text1");
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        // The inner try singles out a number that is already taken. A database error with the
        // number still free is thrown on to the outer catch and reported like any other failure.
        try {
            call.AddPJ(number, text("Text2"), text("Text3"), appointment);
        } catch (const db::DbError&) {
            if (!orderNumberTaken(call, number)) throw;
            // Another desk took the number in the same second: a fresh one, the rest kept.
            setText("Text1", freshOrderNumber(number, QDateTime::currentDateTime()));
            // Nothing has been stored at this point. The clerk sees the new number and has to
            // press OK again, which runs all the checks once more.
            ui::info(this, QStringLiteral("预约编号%1已被占用，已换为新编号%2，请再按确定。").arg(number, text("Text1")));
            return;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    // The order may have been booked without a list behind the window, so the pointer is tested
    // before the refresh.
    if (list_) list_->PJShow();
    accept();
}

// --- The dispatch and the settlement ------------------------------------------------------------

OrderForm::OrderForm(const char* name, const QString& title, const WindowContext& context, frmXSPJ* list,
                     const std::vector<Field>& fields, const char* sheet)
    : FormDialog(context.parent, name, title), context_(context), list_(list), sheet_(QLatin1String(sheet)) {
    auto* top = new QVBoxLayout(this);
    // The four boxes at the head of both windows, filled from the order and closed to typing. The
    // fields of the particular window follow them.
    std::vector<Field> all = {Field{"预约编号", "Text1", Field::Text, "YWBH"}.disabled(),
                              Field{"客户名称", "Text2", Field::Text, "CName"}.readOnly(),
                              Field{"电话", "Text3", Field::Text, "Phone"}.readOnly(),
                              Field{"预约时间", "Text5", Field::Text, "YYSJ"}.readOnly()};
    all.insert(all.end(), fields.begin(), fields.end());
    auto* rows = new QFormLayout;
    form_.rows(rows, all);
    top->addLayout(rows);
    QPushButton* print = button(QStringLiteral("打印"), "Command3", this);
    top->addLayout(buttonRow({print}));
    Command1 = okCancel(this, top, "Command1", "Command2");
    connect(print, &QPushButton::clicked, this, &OrderForm::print);
}

// Called by the derived constructors once the boxes exist. When the order isn't found or the query
// fails, the window opens without its data.
void OrderForm::load() {
    try {
        ZarvDBCall call;
        for (const PJ& r : call.ShowPJByID(context_.id())) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void OrderForm::store(const std::function<void(ZarvDBCall&)>& write) {
    // A successful write switches off OK, so the same entry can't be stored twice from this
    // window. The window stays open for printing; after a failed write OK remains available for
    // another try.
    if (side::write(this, list_, write)) Command1->setEnabled(false);
}

bool OrderForm::print() {
    if (!context_.allows(Right::ConsultationReport, this)) return false;
    // The sheet is looked up by the order number in Text1, not by the row id, as the PCD command
    // takes ywbh. It is read from the database, so figures typed but not yet stored don't appear
    // on it.
    return reports::printRecord(this, sheet_, {text("Text1")});
}

frmXSOK::frmXSOK(const WindowContext& context, frmXSPJ* list)
    : OrderForm("frmXSOK", QStringLiteral("派车"), context, list,
                {{"车牌号", "Text6", Field::Text, nullptr, 50, QStringLiteral("闵")},
                 {"派车时间", "Text9"},
                 {"价格(元/小时)", "Text7", Field::Number},
                 {"预收金额(元)", "Text4", Field::Number},
                 {"陪练员", "Combo1", Field::Editable},
                 {"备注", "Text8", Field::Text, nullptr, 100}},
                "drpPCD") {
    connect(Command1, &QPushButton::clicked, this, &frmXSOK::save);
    try {
        ZarvDBCall call;
        QStringList drivers;
        // The drivers are offered as a list, but the box is editable, so another name can be
        // typed, also when this query fails.
        for (const Employee& e : call.ShowDriver()) drivers << e.getEmployeeName().toString();
        form_.setItems("Combo1", drivers);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // The dispatch time starts at now. Its box is given no record column, unlike the settlement's,
    // where the stored dispatch time is loaded.
    setText("Text9", now());
    load();
}

void frmXSOK::save() {
    if (!context_.allows(Right::ConsultationModify, this)) return;
    // Put into the box itself, since both the checks and the write read from there. It has to come
    // before the checks, which therefore don't meet an empty advance; an empty price is refused
    // with its own message.
    if (text("Text4").isEmpty()) setText("Text4", QStringLiteral("0"));  // no advance is an advance of 0
    if (!form_.passes({{"Text6", rule::empty, QStringLiteral("车辆不能为空")},
                       {"Text9", rule::empty, QStringLiteral("时间不能为空")},
                       {"Text9", notWhen, kTypeError},
                       {"Text4", notNumber, kTypeError},
                       {"Text4", rule::belowZero, kTypeError},
                       {"Text7", rule::empty, QStringLiteral("价格不能为空")},
                       {"Text7", notNumber, kTypeError},
                       {"Text7", rule::belowZero, kTypeError},
                       {"Combo1", rule::empty, QStringLiteral("陪练员不能为空")}}))
        return;
    store([this](ZarvDBCall& call) {
        // Matched to AddPJPC by position: the driver in Combo1 comes before the advance in Text4,
        // although the screen has them the other way round.
        form_.write(call, &ZarvDBCall::AddPJPC, QString::number(context_.id()), "Text6", "Text9", "Text7", "Combo1",
                    "Text4", "Text8");
    });
}

// The total is the car fee and the petrol, worked out, not typed.
frmXSJS::frmXSJS(const WindowContext& context, frmXSPJ* list)
    : OrderForm("frmXSJS", QStringLiteral("结算"), context, list,
                {Field{"派车时间", "Text9", Field::Text, "PCSJ"}.readOnly(),
                 Field{"车牌号", "Text6", Field::Text, "SN"}.readOnly(),
                 Field{"价格(元/小时)", "Text7", Field::Money, "JG"}.readOnly(),
                 Field{"预收金额(元)", "Text4", Field::Money, "YSJE"}.readOnly(),
                 Field{"陪练员", "Text15", Field::Text, "Employee"}.readOnly(),
                 {"实练时间(小时)", "Text10", Field::Number, "SLSJ", 6},
                 {"汽油费", "Text11", Field::Money, "QYF", 10},
                 {"结算车费", "Text14", Field::Money, "JSCF", 10},
                 Field{"费用总计", "Text12", Field::Money, "SumFee"}.readOnly(),
                 {"训练总结", "Text13", Field::Text, "XLZJ", 90},
                 Field{"备注", "Text8", Field::Text, "Descri"}.readOnly()},
                "drpPCJSD") {
    connect(Command1, &QPushButton::clicked, this, &frmXSJS::save);
    // An empty petrol box counts as 0, and a figure that can't be read empties the total. A car
    // fee of 120.5 with petrol of 30 gives 150.50, and with no petrol 120.50. The advance isn't
    // subtracted. Decimal keeps the sum free of binary rounding.
    const auto total = [this] {
        const auto fee = form_.amount("Text14");
        const auto petrol = text("Text11").isEmpty() ? std::optional<Decimal>(Decimal()) : form_.amount("Text11");
        setText("Text12", fee && petrol ? (*fee + *petrol).toFixed(2) : QString());
    };
    // Loaded before the boxes are connected, so the stored total is shown as it is and is worked
    // out again only when the clerk changes the petrol or the car fee.
    load();
    for (const char* n : {"Text11", "Text14"}) connect(field(n), &QLineEdit::textChanged, this, total);
    // Must follow load, because mayStore looks at the plate that load fills in.
    Command1->setEnabled(mayStore());
}

// The plate can't be typed in this window, so an empty one means that the order loaded has no car,
// or that no order was loaded. Either way there is nothing to settle.
bool frmXSJS::mayStore() const { return !text("Text6").isEmpty(); }

void frmXSJS::save() {
    if (!mayStore() || !context_.allows(Right::ConsultationModify, this)) return;
    // Hours and car fee are required. Petrol may stay empty, but what is filled in has to be a
    // number.
    if (!form_.passes({{"Text10", rule::empty, QStringLiteral("实练时间不能为空")},
                       {"Text10", notNumber, kTypeError},
                       {"Text11", rule::filledNotNumber, kTypeError},
                       {"Text14", rule::empty, QStringLiteral("结算车费不能为空")},
                       {"Text14", notNumber, kTypeError}}))
        return;
    // Over the order as stored now: a settlement another desk stored since stays unless the
    // clerk changed the same figure.
    const int id = context_.id();
    // Finds the order by its row id at the time of the write. If it has been deleted since, the
    // message says that it couldn't be settled.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"pj", "PJID", id}}, [id](ZarvDBCall& c) { return c.ShowPJByID(id); },
                           QStringLiteral("该陪驾业务已不存在，未能结算。"));
    };
    store([&](ZarvDBCall& call) {
        // AddPJJS gets the order number from Text1, where the dispatch passes the row id. The
        // total in Text12 is sent as worked out in the window.
        form_.writeFresh(call, stored, &ZarvDBCall::AddPJJS, "Text1", "Text10", "Text11", "Text14", "Text12", "Text13");
    });
}

// The three dialogs aren't registered, as they also take the order list and are opened from it.
ZARV_WINDOWS(driving) { windows.add<frmXSPJ>("frmXSPJ"); }

}  // namespace zarv::app

namespace zarv::reports {

ZARV_REPORTS(driving) {
    // One set of fields serves both sheets, so a field added here appears on the dispatch sheet
    // and on the settlement sheet. On a dispatch sheet the settlement figures are whatever the
    // order holds at that time.
    const std::vector<report::Field> sheet = {
        field("派车单", "YWBH"),         field("客户姓名", "CName"),    field("电话", "Phone"),
        field("车牌号", "SN"),           field("实练时间", "SLSJ"),     field("单价/车型", "jg"),
        field("结算车费", "JSCF"),       field("汽油费", "qyf"),        field("收费总计", "SumFee"),
        field("训练总结", "XLZJ"),       field("备注", "Descri"),       field("预收金额", "YSJE"),
        field("陪练员", "Employee")};
    // Kept in a variable because its title is changed before the design is built: the printed
    // heading is 陪练派车单, while the design goes by 派车单. The settlement sheet is built directly,
    // without such a change.
    report::RecordDef dispatch = recordDesign("drpPCD", "派车单", kEnv3, "PCD", sheet);
    dispatch.title = QStringLiteral("陪练派车单");
    library.addDesign(report::buildRecord(dispatch));
    // The names drpPCD and drpPCJSD are the ones the two windows hand to OrderForm for printing.
    // Both designs use the PCD command, so a change to its result affects both sheets.
    library.addDesign(report::buildRecord(recordDesign("drpPCJSD", "陪练结算单", kEnv3, "PCD", sheet)));
}

}  // namespace zarv::reports

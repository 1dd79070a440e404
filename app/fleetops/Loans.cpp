/*
 * Declares the loan list page with its commands, the printed loan record, and three dialogs that
 * enter, view and change a loan. The entry gathers its fields into a Loan value for addLoan. The
 * view and the change share loanFields and loadLoan, where each field's property name decides
 * which stored value lands in it. Both writing windows check the transfer right, validate the
 * form, and only then pass a callback to storeThenRefill together with kLoanPage. Reads made by
 * the dialogs catch exceptions and show them through reportError, so a window still opens when a
 * query fails.
 */
#include "app/fleetops/Loans.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/fleetops/Times.h"
#include "app/main/PageButtons.h"
#include "app/main/PageDialogs.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/fleet/LoanUnit.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// One message serves two kinds of bad input: a time that cannot be read, and an amount refused by
// noAmount.
const QString kTypeError = QStringLiteral("类型错误");

// A date and an hour and minute typed beside it; empty when they make no time.
QString composed(const QDate& day, const QString& hour, const QString& minute) {
    // toInt reports failure through its flag, so an empty or non-numeric part is caught there.
    // QTime then checks the range: "9" and "5" make 09:05, while "24" and "00" both parse but give
    // an invalid time and so an empty result.
    bool okH = false, okM = false;
    const int h = hour.trimmed().toInt(&okH), m = minute.trimmed().toInt(&okM);
    const QTime t(h, m);
    if (!okH || !okM || !t.isValid()) return QString();
    return momentText(QDateTime(day, t));
}

// The vehicle licence the loan comes with; stored with the loan and the vehicle it adds.
const Field kLicence = Field{"行驶证", "Text9", Field::Text, "YSZ", 50}.labelled("Label11");

// The short circuit means belowZero only sees text that notNumber has let through. Both look at
// the trimmed text, so a caller that stores the amount should trim it as well.
bool noAmount(const QString& t) { return rule::notNumber(t.trimmed()) || rule::belowZero(t.trimmed()); }

}  // namespace

// Nothing is caught here, so an exception from the query passes on to whoever runs the filler.
void fillLoans(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstJD"), call.JDSearch());
}

ZARV_PAGES(loans) {
    using older::Kind;
    pages.list({.name = "lstJD",
                .columns = {{"公司名称", "JDName"}, {"地址", "Address"}, {"联系人", "Contract"}, {"电话", "Phone"},
                             {"手机", "MPhone"}, {"车辆类型", "VehicleTypeName"}, {"车辆名称", "VehicleName"},
                             {"车牌号", "SerialNumber"}, {"借调时间", "DateOn"}, {"归还时间", "DateOff"}, {"颜色", "Color"},
                             {"车架号", "BodyID"}, {"发动机号", "MoID"}, {"行驶证号", "YSZ"}, {"保单号", "YLF"},
                             {"营运证号", "BXK"}, {"备件", "BeiJian"}, {">借调金额", "jdje"}, {"经办人", "Employee"},
                             {"备注", "Descri"}},
                .window = "frmJDShow"});
    // The commands are bound by index: 1, 2, 3 and 5 have an entry and 4 has none. The view, the
    // change and the deletion set needsId because each works on one loan; the export does not.
    pages.older({
        {.list = "lstJD", .index = 1, .kind = Kind::Window, .target = "frmJDShow", .needsId = true},
        {.list = "lstJD", .index = 2, .kind = Kind::Window, .target = "frmJDUpdate", .needsId = true},
        {.list = "lstJD", .index = 3, .kind = Kind::Export, .fileName = "借调车辆表"},
        {.list = "lstJD", .index = 5, .kind = Kind::Delete, .needsId = true, .run =
             [](PageHost& host, const older::Command&) {
                 // deleteSelected supplies the id as an int, while DeleteJD is given text, hence
                 // the conversion.
                 deleteSelected(host, QStringLiteral("lstJD"), QStringLiteral("借调车辆信息"),
                                [](ZarvDBCall& call, int id) { call.DeleteJD(QString::number(id)); });
             }},
    });
    // This page name must stay equal to kLoanPage, which both save methods pass to storeThenRefill
    // to name the page to fill again.
    pages.filler("借调车辆信息", fillLoans);
}

// Over the command JDByID of the third environment.
ZARV_REPORTS(loans) {
    using namespace reports;
    // The design's name is the key that frmJDShow::print passes to printRecord, so renaming it
    // means changing both places.
    report::RecordDef loan = recordDesign(
        "drpJDByID", "借调车辆表", kEnv3, "JDByID",
        {field("借调公司", "JDName"), field("地址", "address"), field("联系人", "Contract"), field("电话", "Phone"),
         field("手机", "MPhone"), field("车辆类型", "VehicleTypeName"), field("车辆名称", "VehicleName"),
         field("车牌号", "SerialNumber"), field("颜色", "Color"), field("发动机号", "MoID"), field("车架号", "BodyID"),
         field("行驶证号", "ysz"), field("保单号", "ylf"), field("营运证号", "BXK"), field("备件", "beijian"),
         field("借调时间", "Dateon"), field("归还时间", "Dateoff"), field("经办人", "Employee"), field("借调金额", "jdje"),
         field("备注", "Descri")});
    // Has to be set before buildRecord, which makes the design from this definition.
    loan.pageNumbers = true;
    library.addDesign(report::buildRecord(loan));
}

// --- 车辆借调: the entry --------------------------------------------------------------

frmJD::frmJD(const WindowContext& context)
    : FormDialog(context.parent, "frmJD", QStringLiteral("车辆借调")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid g(form_, grid, 2);
    // The entry loads no stored loan, so its fields carry nullptr where loanFields has a property
    // name. kLicence is the exception, because both forms share it.
    g.addAll({
        Field{"公司名称", "Text1", Field::Text, nullptr, 50}.spanning(2),
        Field{"地址", "Text2", Field::Text, nullptr, 50}.spanning(2),
        {"联系人", "Text3", Field::Text, nullptr, 20},
        {"电话", "Text4", Field::Text, nullptr, 20},
        {"手机", "Text5", Field::Text, nullptr, 20},
    });
    // Three single-width fields leave half a row free in a grid of two, so this starts the
    // vehicle's fields on a row of their own.
    g.nextRow();
    g.addAll({
        {"车辆类型", "Combo1", Field::PickOnly},
        {"车辆品牌", "Combo2", Field::PickOnly},
        {"车牌号", "Text6", Field::Text, nullptr, 15},
        {"颜色", "Combo3", Field::Editable, nullptr, 20, {}, {"黑", "白", "兰", "红", "银", "绿"}},
        {"车架号", "Text7", Field::Text, nullptr, 25},
        {"发动机号", "Text8", Field::Text, nullptr, 25},
        {"营运证号", "Text18", Field::Text, nullptr, 25},
        {"保单号", "Text10", Field::Text, nullptr, 25},
        kLicence,
    });
    // The two times: a day and an hour and minute below it.
    const auto timeCell = [&](const char* caption, const char* date, const char* hour, const char* minute) {
        auto* cell = new QHBoxLayout;
        QDateEdit* d = datePicker(QString::fromLatin1(date), this);
        cell->addWidget(d, 1);
        for (const auto& [name, unit] : {std::pair{hour, "时"}, std::pair{minute, "分"}}) {
            // Both parts start as "00", so an untouched time means midnight of the chosen day and
            // passes the check in save. The higher-numbered name of each pair is the hour: Text13
            // and Text15 hold hours, Text12 and Text14 minutes.
            cell->addWidget(form_.add({"", name, Field::Number, nullptr, 2, QStringLiteral("00")}, this));
            cell->addWidget(new QLabel(QString::fromUtf8(unit), this));
        }
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(d);
        auto* w = new QWidget(this);
        w->setLayout(cell);
        g.add(label, w);
        return d;
    };
    DTPicker1 = timeCell("借用时间", "DTPicker1", "Text13", "Text12");
    DTPicker2 = timeCell("归还时间", "DTPicker2", "Text15", "Text14");
    // The cell's layout is kept so that the list of usual spares and the add button can sit beside
    // Text16 in the same row.
    QHBoxLayout* spares = g.addCell(Field{"随车备件", "Text16", Field::Text, nullptr, 100}.spanning(2));
    spares->addWidget(form_.add(
        {"", "Combo6", Field::Editable, nullptr, 0, QStringLiteral("备胎"), {"备胎", "灭火器", "千斤顶", "轮胎套", "座套", "肢垫"}},
        this));
    QPushButton* Command3 = button(QStringLiteral("增加"), "Command3", this);
    spares->addWidget(Command3);
    g.addAll({
        {"借调金额", "Text17", Field::Number, nullptr, 10},
        {"经办人", "Combo5", Field::Editable, nullptr, 30},
        Field{"备注", "Text11", Field::Text, nullptr, 100}.spanning(2),
    });
    top->addLayout(grid);
    QPushButton* Command2 = okCancel(this, top, "Command2", "Command1");
    connect(Command2, &QPushButton::clicked, this, &frmJD::save);
    connect(Command3, &QPushButton::clicked, this, &frmJD::addSpare);
    // The constructor never calls chooseType itself; the models arrive through this signal when
    // the current type changes.
    connect(box("Combo1"), &QComboBox::currentTextChanged, this, &frmJD::chooseType);
    try {
        // The two lists share one try, so a failure while reading the types also skips the
        // employee names. Combo5 is editable, so a name can still be typed.
        QStringList types;
        for (const VehicleType& t : ZarvDBCall().ShowVeType()) types << t.getVehicleTypeName().toString();
        form_.setItems("Combo1", types);
        form_.setItems("Combo5", employeeNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmJD::chooseType() {
    QComboBox* models = box("Combo2");
    // Cleared before anything can return or throw, so models of the previous type never remain
    // beside a new one.
    models->clear();
    const QString type = text("Combo1");
    if (type.isEmpty()) return;
    try {
        for (const VehicleID& m : ZarvDBCall().ShowVeID(type))
            models->addItem(m.getVehicleName().toString(), m.getID().toString());
        // QComboBox makes the first item current when items are added to an empty box. Going back
        // to -1 keeps modelId empty until the clerk picks a model, so save cannot store one nobody
        // chose.
        models->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The id comes from the item's data, not from the visible name. With no current item the result is
// an empty string, which save takes as a missing model.
QString frmJD::modelId() const {
    const QComboBox* models = box("Combo2");
    return models->currentIndex() < 0 ? QString() : models->currentData().toString();
}

// Text is appended, never replaced: "备胎" in Text16 with "灭火器" picked becomes "备胎  灭火器", and
// picking the same spare twice lists it twice.
void frmJD::addSpare() {
    field("Text16")->setText(text("Text16") + QStringLiteral("  ") + text("Combo6"));
}

void frmJD::save() {
    // A loan adds a fleet vehicle: the transfer right.
    if (!context_.allows(Right::VehicleTransfer, this)) return;
    const QString on = composed(DTPicker1->date(), text("Text13"), text("Text12"));
    const QString off = composed(DTPicker2->date(), text("Text15"), text("Text14"));
    // Returns nothing, so that "return refuse(...)" can show the message, move the focus and leave
    // save in one statement.
    const auto refuse = [this](const QString& message, QWidget* focus) {
        ui::info(this, message);
        focus->setFocus();
    };
    // This one test covers both a missing type and a type without a chosen model, since chooseType
    // empties the models when the type is empty. The focus goes to the type, where the choice
    // begins.
    if (modelId().isEmpty()) return refuse(QStringLiteral("车辆类型不能为空"), box("Combo1"));
    if (text("Text6").isEmpty()) return refuse(QStringLiteral("车牌号不能为空"), field("Text6"));
    if (on.isEmpty()) return refuse(kTypeError, DTPicker1);
    if (off.isEmpty()) return refuse(kTypeError, DTPicker2);
    // Text17 is listed twice, with the empty rule ahead of noAmount, so a blank amount has a
    // message of its own.
    if (!form_.passes({
            {"Text17", rule::empty, QStringLiteral("金额不能为空")},
            {"Text17", noAmount, kTypeError},
            {"Combo5", rule::empty, QStringLiteral("经办人不能为空")},
            {"Combo3", rule::empty, QStringLiteral("颜色不能为空")},
        }))
        return;
    // The values go by position, and swapping two strings would still compile. The order is not
    // that of the screen: the engine number Text8 comes before the chassis number Text7, and the
    // licence Text9 is last.
    const Loan loan{modelId(),     text("Text18"), text("Text1"),  text("Text2"),  text("Text3"),
                    text("Text4"), text("Text5"),  text("Text6"),  on,             off,
                    text("Text17").trimmed(),      text("Combo3"), text("Text8"),  text("Text7"),
                    text("Text10"), text("Text16"), text("Text11"), text("Combo5"), text("Text9")};
    // The shop is taken from the session, not from the form, so the clerk cannot enter a loan for
    // another shop here.
    storeThenRefill(this, context_, QString(),
                    [&](ZarvDBCall& call) { addLoan(call, loan, context_.session.shop()); }, kLoanPage);
}

// --- 察看 and 修改 ---------------------------------------------------------------------

namespace {

// The fields of a stored loan, as the view and the change show them.
std::vector<Field> loanFields(bool change) {
    std::vector<Field> f = {
        {"公司名称", "Text1", Field::Text, "JDName", 50},
        {"地址", "Text2", Field::Text, "Address", 50},
        {"联系人", "Text3", Field::Text, "Contract", 20},
        {"电话", "Text4", Field::Text, "Phone", 20},
        {"手机", "Text5", Field::Text, "MPhone", 20},
    };
    // The change leaves out type and model because the field list its save gives to UpdateJD has
    // neither.
    if (!change) {
        f.push_back({"车辆类型", "Combo1", Field::Text, "VehicleTypeName"});
        f.push_back({"车辆品牌", "Combo2", Field::Text, "VehicleName"});
    }
    // Names differ in meaning from the entry window: Text15 and Text14 are the whole start and
    // return moments here, but the hour and minute of the return there. The colour is Text19 here
    // and Combo3 there.
    const std::vector<Field> rest = {
        {"车牌号", "Text6", Field::Text, "SerialNumber", 15},
        {"颜色", "Text19", Field::Text, "Color", 20},
        {"车架号", "Text7", Field::Text, "BodyID", 25},
        {"发动机号", "Text8", Field::Text, "MoID", 25},
        {"营运证号", "Text18", Field::Text, "BXK", 25},
        {"保单号", "Text10", Field::Text, "YLF", 25},
        kLicence,
        {"借用时间", "Text15", Field::Text, "DateOn", 30},
        {"归还时间", "Text14", Field::Text, "DateOff", 20},
        Field{"随车备件", "Text16", Field::Text, "BeiJian", 100}.spanning(2),
        {"借调金额", "Text17", Field::Money, "jdje", 10},
        {"经办人", "Combo5", Field::Editable, "Employee", 30},
        Field{"备注", "Text11", Field::Text, "Descri", 100}.spanning(2),
    };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

void loadLoan(Form& form, QWidget* over, int id) {
    try {
        ZarvDBCall call;
        // An id with no stored loan runs the loop zero times and leaves the fields as they were
        // built.
        for (const JD& j : call.JDSearchByID(id)) form.load(j);
    } catch (const std::exception& e) {
        reportError(over, e);
    }
}

}  // namespace

frmJDShow::frmJDShow(const WindowContext& context)
    : FormDialog(context.parent, "frmJDShow", QStringLiteral("察看")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll(loanFields(false));
    top->addLayout(grid);
    QPushButton* Command2 = okCancel(this, top, "Command2", "Command1", QStringLiteral("打印"));
    connect(Command2, &QPushButton::clicked, this, &frmJDShow::print);
    loadLoan(form_, this, context_.id());
    form_.setReadOnly();
}

// Only the design's name and the loan's id are handed over, so the print does not depend on the
// text in the form's fields.
bool frmJDShow::print() {
    return reports::printRecord(this, QStringLiteral("drpJDByID"), {context_.id()});
}

frmJDUpdate::frmJDUpdate(const WindowContext& context)
    : FormDialog(context.parent, "frmJDUpdate", QStringLiteral("修改")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll(loanFields(true));
    top->addLayout(grid);
    QPushButton* Command2 = okCancel(this, top, "Command2", "Command1");
    connect(Command2, &QPushButton::clicked, this, &frmJDUpdate::save);
    try {
        // The names go in before the loan is loaded, because filling an empty combo box can change
        // its current text and so displace the stored clerk. The separate try lets the loan load
        // even when the names cannot be read.
        form_.setItems("Combo5", employeeNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    loadLoan(form_, this, context_.id());
}

void frmJDUpdate::save() {
    // An id of 0 stands for no loan, and save then ends without a message.
    if (!context_.allows(Right::VehicleTransfer, this) || context_.id() == 0) return;
    // The times are plain text in this window, not a date picker with two boxes, so notTime checks
    // the whole moment.
    if (!form_.passes({
            {"Text6", rule::empty, QStringLiteral("车牌号不能为空")},
            {"Text15", notTime, kTypeError},
            {"Text14", notTime, kTypeError},
            {"Text17", rule::empty, QStringLiteral("金额不能为空")},
            {"Text17", noAmount, kTypeError},
            {"Combo5", rule::empty, QStringLiteral("经办人不能为空")},
        }))
        return;
    const int id = context_.id();
    // Looks the loan up again by id during the save; the text is the message for a loan deleted
    // since the window opened.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"jd", "JDID", id}}, [id](ZarvDBCall& c) { return c.JDSearchByID(id); },
                           QStringLiteral("该借调记录已不存在，未能修改。"));
    };
    storeThenRefill(this, context_, QString(), [&](ZarvDBCall& call) {
        // The names follow UpdateJD's parameters, so their order matters. It matches the Loan
        // built in frmJD::save except that the id replaces the model and Text9 stands between
        // Text7 and Text10 instead of last.
        form_.writeFresh(call, stored, &ZarvDBCall::UpdateJD, QString::number(id), "Text18", "Text1", "Text2", "Text3",
                         "Text4", "Text5", "Text6", "Text15", "Text14", "Text17", "Text19", "Text8", "Text7", "Text9",
                         "Text10", "Text16", "Text11", "Combo5");
    }, kLoanPage);
}

// frmJDShow and frmJDUpdate must keep these names, because the list's commands open them by name.
ZARV_WINDOWS(loans) {
    windows.add<frmJD>("frmJD");
    windows.add<frmJDShow>("frmJDShow");
    windows.add<frmJDUpdate>("frmJDUpdate");
}

}  // namespace zarv::app

/*
 * Builds two search windows and a read-only view of one repair. Both searches turn their controls
 * into a query on ZarvDBCall and hand it to one helper, which empties the page's list and fills it
 * with the result. The search by one criterion is driven by a table whose row is the chosen
 * criterion and whose column is the date condition, so the numbers of the radio buttons, the table
 * and the picker lists must stay in step. The view loads its repair by the id in the window
 * context and prints it through a report that reads the same id.
 */
#include "app/repair/RepairSearches.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Scope.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kRepairList = QStringLiteral("lstFixHis");

// The repairs into the page's list, in place of what it held; a failure is shown.
void intoList(QWidget* w, const WindowContext& c, const std::function<Collection<FixHis>(ZarvDBCall&)>& find) {
    PageList* list = c.hostList(kRepairList);
    // Without the page's list there is nowhere to show a result, so the query isn't run at all.
    if (!list) return;
    // Emptied before the query runs: if it throws, the list stays empty and the old rows can't be
    // taken for the new result.
    list->records()->clear();
    try {
        ZarvDBCall call;
        fillList(*list, find(call));
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

// Takes the getter as a pointer to a member, so one function serves repair shops, models, plates
// and repair types alike. Order and duplicates stay as the query returned them, and a null value
// becomes an empty entry.
template <class R>
QStringList namesOf(const Collection<R>& c, QVariant (R::*get)() const) {
    QStringList out;
    for (const R& r : c) out << (r.*get)().toString();
    return out;
}

}  // namespace

// --- By start days, model, plate and the user's shop --------------------------------------

frmFixHisSerach1::frmFixHisSerach1(const WindowContext& context)
    : FormDialog(context.parent, "frmFixHisSerach1", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    form_.rows(rows, {{"车辆型号", "Combo1", Field::Editable}, {"车牌号", "Text1"}});
    auto* days = new QGridLayout;
    FormGrid(form_, days, 2).addAll({{"起", "DTPicker1", Field::Date}, {"止", "DTPicker2", Field::Date}});
    // The end is preset to tomorrow: opened on 10 March, the window shows 11 March. The start gets
    // no preset here.
    date("DTPicker2")->setValue(QDate::currentDate().addDays(1));
    top->addLayout(rows);
    top->addLayout(days);
    QPushButton* find = okCancel(this, top, "Command5", "Command1", QStringLiteral("查询"));
    // The button returned by okCancel is the one that confirms; only that one needs connecting
    // here.
    connect(find, &QPushButton::clicked, this, &frmFixHisSerach1::search);
    try {
        ZarvDBCall call;
        // The models are a help for typing only. If reading them fails, the error is shown and the
        // window still opens, with a box that takes typed text.
        form_.setItems("Combo1", namesOf(call.ShowVehicleName1(), &Vehicle::getVehicleName));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// None of the four conditions is checked for being filled in; they go to the query as they stand.
void frmFixHisSerach1::search() {
    // Outside head office only the vehicles now at the user's shop.
    const QVariant shop = context_.session.isHeadOffice() ? QVariant() : QVariant(context_.session.shop());
    intoList(this, context_, [&](ZarvDBCall& call) {
        return call.ShowFixHisByWN(date("DTPicker1")->value(), date("DTPicker2")->value(), text("Combo1"),
                                   text("Text1"), shop);
    });
}

// --- By one criterion and the completion date ------------------------------------------------

namespace {

using Find = std::function<Collection<FixHis>(ZarvDBCall&, const QString&, const QVariant&, const QVariant&)>;

// One row of the search table. The option, frame and picker are object names, by which the
// controls are created and found again; a null picker means that the criterion asks for no value.
struct Criterion {
    const char* caption;
    const char* option;
    const char* frame;
    const char* frameCaption;
    const char* picker;
    const char* empty;  // the message for an empty picker
    Find find[4];       // by scope, in the order of db::kDateScopes
};

// Makes each query a function of the same shape, whichever of the text t and the dates a and b it
// uses. The names c, t, a and b in the table are these parameters. Commas inside a call's
// parentheses don't split the macro's argument.
#define ZARV_FIND(Call) [](ZarvDBCall& c, const QString& t, const QVariant& a, const QVariant& b) { return Call; }

// A row's position is the criterion number used by choose, pickerItems and the button group. The
// date row has to stay last, because the loops over frames and pickers stop after the first five
// rows. Within a row the queries run from no limit through after and before to between.
const Criterion kCriteria[] = {
    {"维修厂", "Option1", "Frame2", "请选择修理厂", "Combo2", "请选择修理厂",
     {ZARV_FIND(c.ShowFixHisByRS(t)), ZARV_FIND(c.ShowFixHisByRSD(t, a)), ZARV_FIND(c.ShowFixHisByRSX(t, a)),
      ZARV_FIND(c.ShowFixHisByRSIn(t, a, b))}},
    {"经办人", "Option2", "Frame3", "请选择经办人", "Combo3", "请选择经办人",
     {ZARV_FIND(c.ShowFixHisByEmployee(t)), ZARV_FIND(c.ShowFixHisByEmD(t, a)), ZARV_FIND(c.ShowFixHisByEmX(t, a)),
      ZARV_FIND(c.ShowFixHisByEmIn(t, a, b))}},
    {"车辆名称", "Option3", "Frame4", "请选择车辆名称", "Combo1", "请选择经车辆名称",
     {ZARV_FIND(c.ShowFixHisByVe(t)), ZARV_FIND(c.ShowFixHisByVeD(t, a)), ZARV_FIND(c.ShowFixHisByVeX(t, a)),
      ZARV_FIND(c.ShowFixHisByVeIn(t, a, b))}},
    {"车牌号", "Option4", "Frame5", "请选择车牌号", "Combo4", "请选择车牌号",
     {ZARV_FIND(c.ShowFixHisBySN(t)), ZARV_FIND(c.ShowFixHisBySND(t, a)), ZARV_FIND(c.ShowFixHisBySNX(t, a)),
      ZARV_FIND(c.ShowFixHisBySNIn(t, a, b))}},
    {"维修内容", "Option10", "Frame7", "请选择维修类别", "Combo5", "请选择维修类别",
     {ZARV_FIND(c.ShowFixHisByFixType(t)), ZARV_FIND(c.ShowFixHisByFixTypeD(t, a)),
      ZARV_FIND(c.ShowFixHisByFixTypeX(t, a)), ZARV_FIND(c.ShowFixHisByFixTypeIn(t, a, b))}},
    {"时间", "Option5", nullptr, nullptr, nullptr, nullptr,
     {ZARV_FIND(c.ShowFixHis()), ZARV_FIND(c.ShowFixHisByDateD(a)), ZARV_FIND(c.ShowFixHisByDateX(a)),
      ZARV_FIND(c.ShowFixHisByDateIn(a, b))}},
};

#undef ZARV_FIND

// The items of a criterion's picker.
QStringList pickerItems(int criterion) {
    // Errors are left to the two callers, which report them and keep the window open.
    ZarvDBCall call;
    // The cases are the positions in kCriteria; the date criterion falls to the default and gets
    // an empty list.
    switch (criterion) {
        case 0:
            return namesOf(call.ShowRepairShop(), &RepairShop::getRepairshopName);
        case 1:
            return employeeNames();
        case 2:
            return namesOf(call.ShowVehicleName1(), &Vehicle::getVehicleName);
        case 3:
            return namesOf(call.ShowSerialNumber(), &VehicleItem::getSerialNumber);
        case 4:
            return namesOf(call.ShowFixType(), &FixType::getFixTypeName);
        default:
            return {};
    }
}

}  // namespace

frmFixHisSerach::frmFixHisSerach(const WindowContext& context)
    : FormDialog(context.parent, "frmFixHisSerach", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* frame1 = new QGroupBox(QStringLiteral("查询条件"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* cg = new QGridLayout(frame1);
    auto* criteria = new QButtonGroup(this);
    // Four options fit in a row: the fifth, i = 4, goes to row 1, column 0, and the sixth to row
    // 1, column 1. The signal is clicked and not toggled, so the setChecked inside choose doesn't
    // call choose again.
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kCriteria[i].caption), frame1);
        o->setObjectName(QLatin1String(kCriteria[i].option));
        cg->addWidget(o, i / 4, i % 4);
        criteria->addButton(o, i);
        criteria_ << o;
        connect(o, &QRadioButton::clicked, this, [this, i] { choose(i); });
    }
    top->addWidget(frame1);
    // Five, not six: the date criterion has no frame and no picker, and its row holds null
    // pointers in their place.
    for (int i = 0; i < 5; ++i) {
        auto* f = new QGroupBox(QString::fromUtf8(kCriteria[i].frameCaption), this);
        f->setObjectName(QLatin1String(kCriteria[i].frame));
        form_.rows(new QFormLayout(f), {{"", kCriteria[i].picker, Field::Editable}});
        top->addWidget(f);
        pickers_ << f;
    }
    auto* frame6 = new QGroupBox(QStringLiteral("请输入"), this);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* dg = new QGridLayout(frame6);
    auto* conditions = new QButtonGroup(this);
    // Both arrays follow the order of db::kDateScopes, since the button's position becomes the
    // index of the scope. The object names don't run in that order: the first is Option9.
    const char* const captions[] = {"无时间限制", "完成时间大于", "完成时间小于", "完成时间介于"};
    const char* const options[] = {"Option9", "Option6", "Option7", "Option8"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), frame6);
        o->setObjectName(QLatin1String(options[i]));
        dg->addWidget(o, i, 0);
        conditions->addButton(o, i);
        conditions_ << o;
    }
    // Each date picker stands beside the condition that reads it: rows 1 and 2 have one each and
    // row 3 has the two ends of the span. The first condition, in row 0, needs none.
    dg->addWidget(datePicker(QStringLiteral("DTPicker1"), frame6), 1, 1);
    dg->addWidget(datePicker(QStringLiteral("DTPicker2"), frame6), 2, 1);
    dg->addWidget(datePicker(QStringLiteral("DTPicker3"), frame6), 3, 1);
    dg->addWidget(datePicker(QStringLiteral("DTPicker4"), frame6), 3, 2);
    top->addWidget(frame6);
    QPushButton* find = okCancel(this, top, "Command5", "Command1", QStringLiteral("查询"));
    connect(find, &QPushButton::clicked, this, &frmFixHisSerach::search);

    // setChecked sends no clicked signal, so choose doesn't run here. What it would have done for
    // the first criterion, showing only that frame and filling its picker, is done by hand below.
    criteria_[0]->setChecked(true);
    conditions_[0]->setChecked(true);
    for (int i = 1; i < 5; ++i) pickers_[i]->hide();
    try {
        form_.setItems("Combo2", pickerItems(0));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Serves both the click on an option and a call from code, which is why it checks the button
// itself. With criterion 5 no index matches, so all five frames are hidden.
void frmFixHisSerach::choose(int criterion) {
    criteria_[criterion]->setChecked(true);
    for (int i = 0; i < 5; ++i) pickers_[i]->setVisible(i == criterion);
    if (criterion == 0 || criterion == 5) return;  // the repair shops were read at the opening
    try {
        form_.setItems(kCriteria[criterion].picker, pickerItems(criterion));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The buttons are in an exclusive group, so checking one clears the one checked before.
void frmFixHisSerach::setCondition(int condition) { conditions_[condition]->setChecked(true); }

void frmFixHisSerach::search() {
    // Exclusive groups leave at most one button checked in each, so the loops find that one; 0
    // stands if none is.
    int criterion = 0, condition = 0;
    for (int i = 0; i < criteria_.size(); ++i)
        if (criteria_[i]->isChecked()) criterion = i;
    for (int i = 0; i < conditions_.size(); ++i)
        if (conditions_[i]->isChecked()) condition = i;
    const Criterion& c = kCriteria[criterion];
    const QString value = c.picker ? text(c.picker) : QString();
    // An empty picker stops the search before the list is touched, so the earlier result stays on
    // the page. The date criterion has no picker and skips this check.
    if (c.picker && value.isEmpty()) {
        ui::info(this, QString::fromUtf8(c.empty));
        box(c.picker)->setFocus();
        return;
    }
    // These pickers were added to the frame directly, so they are looked up by object name. The
    // result is used without a test for null; a name passed here must belong to a picker made in
    // the constructor.
    const auto day = [this](const char* name) {
        return QVariant(findChild<QDateEdit*>(QLatin1String(name))->date());
    };
    // Each scope reads only its own date pickers.
    const db::Scope scope = db::kDateScopes[condition];
    // Both stay null for the scope without a limit, whose queries ignore them. With the last
    // condition, number 3, the scope is Between: first comes from DTPicker3 and second from
    // DTPicker4, and the query called is find[3].
    QVariant first, second;
    if (scope == db::Scope::After) first = day("DTPicker1");
    if (scope == db::Scope::Before) first = day("DTPicker2");
    if (scope == db::Scope::Between) {
        first = day("DTPicker3");
        second = day("DTPicker4");
    }
    // Capturing by reference is sound because intoList runs the function before it returns.
    intoList(this, context_, [&](ZarvDBCall& call) { return c.find[condition](call, value, first, second); });
}

// --- The view of one repair ---------------------------------------------------------------

frmFixHisShow::frmFixHisShow(const WindowContext& context)
    : FormDialog(context.parent, "frmFixHisShow", QStringLiteral("察看")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll({
        Field{"修理厂名称", "Text3", Field::Text, "RepairshopName"}.spanning(2),
        {"车辆名称", "Text1", Field::Text, "VehicleName"},
        {"车牌号", "Text2", Field::Text, "SerialNumber"},
        {"维修类别", "Text4", Field::Text, "FixTypeName"},
        {"维修内容", "Text5", Field::Text, "FixName"},
        {"开始时间", "Text6", Field::Text, "DateOn"},
        {"结束时间", "Text7", Field::Text, "DateOff"},
        Field{"费用总计(元)", "Text8", Field::Money, "FeeFix"}.spanning(2),
        Field{"经办人", "Text9", Field::Text, "EmployeeName"}.spanning(2),
        Field{"备注", "Text10", Field::Text, "Descr"}.spanning(2),
    });
    top->addLayout(grid);
    QPushButton* printIt = okCancel(this, top, "Command1", "Command2", QStringLiteral("打印"));
    connect(printIt, &QPushButton::clicked, this, &frmFixHisShow::print);
    try {
        ZarvDBCall call;
        // The loop copes with a repair that is gone: with no row nothing is loaded and the fields
        // stay blank.
        for (const FixHis& f : call.ShowFixHisByID(context_.id())) form_.load(f);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Comes after loading and outside the try, so the fields are locked even when the read has
    // failed.
    form_.setReadOnly();
}

// Hands over the id, not the text on screen, so the report reads the repair from the database
// itself.
bool frmFixHisShow::print() { return reports::printRecord(this, QStringLiteral("drpFix"), {context_.id()}); }

// The names are the targets that the toolbar and menu items of the repairs page open, so both
// sides must be spelled alike.
ZARV_WINDOWS(repairSearches) {
    windows.add<frmFixHisSerach1>("frmFixHisSerach1");
    windows.add<frmFixHisSerach>("frmFixHisSerach");
    windows.add<frmFixHisShow>("frmFixHisShow");
}

}  // namespace zarv::app

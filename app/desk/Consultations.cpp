/*
 * Records, changes and searches consultations, which are typed by a category and a content. One
 * fixed table pairs the categories with their contents; the three windows build their two type
 * boxes from it and share a handler that swaps the content list when the category changes. The
 * entry stays open for the next consultation, the change closes after its write and refill, and
 * the search fills the page's consultation list while conditions are being typed. The handler has
 * to be connected before a record is loaded, or the content list would not fit the loaded
 * category.
 */
#include "app/desk/Consultations.h"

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
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/desk/DeskPages.h"
#include "app/desk/DeskWindows.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"

namespace zarv::app {

namespace {

QStringList categoryNames() {
    QStringList out;
    for (const ConsultationCategory& c : consultationCategories()) out << QString::fromUtf8(c.category);
    return out;
}

// The category box (Combo3) and the content box (Combo1), both taking typed text; a
// category of the six gives the content box its contents and empties its text.
std::vector<Field> typeFields() {
    // The starting texts repeat the first category and its first content in the table, and the
    // content list is that category's. They have to be kept in step with the table's first row,
    // since the handler acts on later changes and not on these starting values.
    return {{"咨询类别", "Combo3", Field::Editable, "LX", 0, QStringLiteral("车辆咨询"), categoryNames()},
            {"咨询内容", "Combo1", Field::Editable, "MC", 0, QStringLiteral("车型咨询"),
             consultationCategories().front().contents}};
}
void followCategory(Form& form, QWidget* owner) {
    QComboBox* category = form.box("Combo3");
    // The signal comes for typed, picked and loaded text alike. The match is exact: typing 价格
    // changes nothing, while 价格咨询 brings in its four contents. Text outside the table leaves the
    // last list standing. The form is held by reference, so it must live as long as the owner; the
    // windows pass their own form_ and themselves.
    QObject::connect(category, &QComboBox::editTextChanged, owner, [&form](const QString& text) {
        for (const ConsultationCategory& c : consultationCategories())
            if (text == QString::fromUtf8(c.category)) form.setItems("Combo1", c.contents);
    });
}

}  // namespace

const std::vector<ConsultationCategory>& consultationCategories() {
    // Built on first use and kept for the whole run, so the returned reference stays valid. The
    // content 超时超程费用咨询 stands under both 价格咨询 and 其它咨询, so a content alone doesn't identify its
    // category.
    static const std::vector<ConsultationCategory> table = {
        {"车辆咨询", {"车型咨询", "车况咨询", "车辆配置咨询", "随车备、配装置与工具咨询"}},
        {"价格咨询", {"租车价格及押金费用咨询", "各种预授权费用咨询", "超时超程费用咨询", "其它所需发生费用咨询"}},
        {"网点咨询", {"租车网点咨询"}},
        {"业务咨询",
         {"租车办理时间咨询", "代驾、自驾服务咨询", "付费方式咨询", "租车所需证件咨询", "短租、长租咨询",
          "租车流程咨询"}},
        {"会员咨询", {"入会手续咨询", "会员优惠活动咨询", "会员积分咨询"}},
        {"其它咨询", {"保险理赔服务咨询", "救援服务咨询", "超时超程费用咨询"}},
    };
    return table;
}

// --- The entry and the change -----------------------------------------------------------

namespace {
// The rows the entry and the change have in common: the two type boxes, then time, name, telephone
// and remark. The column names are what lets the change load a stored record into them.
void consultationRows(Form& form, QBoxLayout* top) {
    auto* rows = new QFormLayout;
    std::vector<Field> fields = typeFields();
    fields.insert(fields.end(), {{"咨询时间", "Text4", Field::Text, "DateOn"},
                                 {"咨询人名称", "Text1", Field::Text, "ZXR", 15},
                                 {"联系电话", "Text2", Field::Text, "Phone", 25},
                                 {"备注", "Text3", Field::Text, "Descri", 120}});
    form.rows(rows, fields);
    top->addLayout(rows);
}
}  // namespace

frmZY::frmZY(const WindowContext& context)
    : FormDialog(context.parent, "frmZY", QStringLiteral("咨询信息")), context_(context) {
    auto* top = new QVBoxLayout(this);
    consultationRows(form_, top);
    followCategory(form_, this);
    QPushButton* add = okCancel(this, top, "Command1", "Command2", QStringLiteral("添加"));
    // okCancel returns only the OK button, so the cancel button is fetched by its name to be given
    // its new caption.
    findChild<QPushButton*>(QStringLiteral("Command2"))->setText(QStringLiteral("离开"));
    connect(add, &QPushButton::clicked, this, &frmZY::add);
    setText("Text4", now());
    // The time always reads as one: anything else gives way to now.
    QLineEdit* time = field("Text4");
    // The inner setText fires this signal once more. It ends there because the text from now()
    // reads as a time, so a now() that notWhen rejects would recurse without end.
    connect(time, &QLineEdit::textChanged, this, [time](const QString& t) {
        if (notWhen(t)) time->setText(now());
    });
}

void frmZY::add() {
    if (!confirmedWrite(this, QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
            form_.write(call, &ZarvDBCall::AddZX, "Combo3", "Combo1", "Text4", "Text1", "Text2", "Text3");
        }))
        return;
    // The window stays open whatever the refill returns. Category and content are kept for the
    // next consultation; the time is renewed and the name, telephone and remark are emptied. When
    // the write is refused or fails, the return above leaves everything as typed.
    context_.refill(this);
    setText("Text4", now());
    for (const char* n : {"Text1", "Text2", "Text3"}) field(n)->clear();
}

frmZX::frmZX(const WindowContext& context)
    : FormDialog(context.parent, "frmZX", QStringLiteral("修改")),
      context_(context),
      mayChange_(context.session.holds(Right::ConsultationModify)) {
    auto* top = new QVBoxLayout(this);
    consultationRows(form_, top);
    // Connected before the record is loaded, so a stored category brings its own contents.
    // Otherwise a 会员咨询 record would offer the contents of 车辆咨询.
    followCategory(form_, this);
    Command1 = okCancel(this, top, "Command1", "Command2");
    findChild<QPushButton*>(QStringLiteral("Command2"))->setText(QStringLiteral("离开"));
    connect(Command1, &QPushButton::clicked, this, &frmZX::save);
    try {
        ZarvDBCall call;
        const Collection<ZX> found = call.ShowZXID(QString::number(context_.id()));
        for (const ZX& r : found) {
            // The content after the category, whose change refills the content's list.
            form_.load(r);
            setText("Combo1", r.getMC().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    if (!mayChange_) viewOnly({Command1});
}

void frmZX::save() {
    if (!context_.allows(Right::ConsultationModify, this)) return;
    // The time is the one box checked; category and content are free text and may lie outside the
    // table.
    if (!form_.passes({{"Text4", notWhen, QStringLiteral("类型错误")}})) return;
    const QString id = QString::number(context_.id());
    // Reads the consultation again at the time of the write, for writeFresh to work from. The id
    // is kept as text for ShowZXID and turned back into a number for the row key. It is captured
    // by reference, which holds because both lambdas are used before save returns.
    const auto storedNow = [&id](ZarvDBCall& call) {
        return storedAgain(call, {{"zx", "zxid", id.toInt()}}, [&id](ZarvDBCall& c) { return c.ShowZXID(id); },
                           QStringLiteral("该咨询记录已不存在，未能修改。"));
    };
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        form_.writeFresh(call, storedNow, &ZarvDBCall::ModifyZX, id, "Combo3", "Combo1", "Text4", "Text1", "Text2",
                         "Text3");
    });
    if (stored && context_.refill(this)) accept();
}

// --- The search ------------------------------------------------------------------------------

frmZXSe::frmZXSe(const WindowContext& context)
    : FormDialog(context.parent, "frmZXSe", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QGroupBox(QStringLiteral("查询条件"), this);
    // The type boxes keep their starting texts here too, so the first search asks for 车辆咨询 and
    // 车型咨询 unless the clerk changes them.
    std::vector<Field> fields = typeFields();
    fields.insert(fields.end(), {{"咨询人名称", "Text1"}, {"联系电话", "Text2"}});
    form_.rows(new QFormLayout(conditions), fields);
    top->addWidget(conditions);
    followCategory(form_, this);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"});
    top->addWidget(period_);
    QPushButton* go = okCancel(this, top, "Command5", "Command6", QStringLiteral("查询"));
    connect(go, &QPushButton::clicked, this, &frmZXSe::search);
    // These connections start a query at every change of text. They come after followCategory, and
    // Qt runs slots in the order they were connected, so after a category change the content list
    // has been swapped before the search reads it. The period bar isn't connected here: a changed
    // period counts from the next search.
    for (const char* n : {"Combo3", "Combo1"})
        connect(box(n), &QComboBox::editTextChanged, this, &frmZXSe::search);
    for (const char* n : {"Text1", "Text2"}) connect(field(n), &QLineEdit::textChanged, this, &frmZXSe::search);
}

void frmZXSe::search() {
    PageList* list = context_.hostList(kConsultationList);
    if (!list) return;
    try {
        ZarvDBCall call;
        showConsultations(*list, call.ShowZXWN(period_->ticked(), period_->fromDay(), period_->toDay(), text("Combo3"),
                                               text("Combo1"), text("Text1"), text("Text2")));
    } catch (const std::exception& e) {
        // After a failed query an empty list is shown rather than rows that belong to other
        // conditions.
        list->records()->clear();
        reportError(this, e);
    }
}

ZARV_WINDOWS(consultations) {
    windows.add<frmZY>("frmZY");
    windows.add<frmZX>("frmZX");
    windows.add<frmZXSe>("frmZXSe");
}

}  // namespace zarv::app

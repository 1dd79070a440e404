/*
 * Shows customers with their points, lets a clerk change one customer's points, balance, rate,
 * type and status, and sets how many points one yuan earns. The list window opens the edit window
 * over itself with the selected key, and a successful save there reloads the list through that
 * parent. Saves read the stored row again before writing, so that work done at other desks while a
 * window was open is kept.
 */
#include "app/members/Points.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/members/MemberKit.h"
#include "data/ZarvDBCall.h"
#include "data/customers/CustomerRows.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app::members {

// --- The list -------------------------------------------------------------------------------------------

namespace {

// Where the export's caption differs from the list's, it says so.
const std::vector<ColumnDef> kColumns = {
    {"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"}, col(">积分数", "JF").exportAs("积分"),
    {">累计公里数", "LJGLS"},       {"客户类型", "CType"},         {"状态", "Status"},
    {"电话", "Phone"},              col("邮件", "Email").exportAs("电子邮件"), {">折扣率", "Discount"},
    col(">账户金额", "Account").exportAs("账户金额(元)")};

}  // namespace

frmJFGL::frmJFGL(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmJFGL"));
    setWindowTitle(QStringLiteral("积分管理"));
    resize(900, 460);
    auto* top = new QVBoxLayout(this);
    list_ = new PageList(QStringLiteral("lstEnp"), kColumns, true, this);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("rc"));
    QAction* mo = menu->addAction(QStringLiteral("修改"));
    mo->setObjectName(QStringLiteral("mnuMo"));
    top->addWidget(list_, 1);
    QPushButton* exporting = button(QStringLiteral("导出"), "Command1");
    top->addLayout(buttonRow({exporting}));
    connect(list_, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& at) {
        // The menu appears only over a selection, since its one command needs a customer.
        if (list_->selectedRow() >= 0) menu->popup(list_->viewport()->mapToGlobal(at));
    });
    connect(mo, &QAction::triggered, this, &frmJFGL::modify);
    connect(list_, &PageList::listDoubleClicked, this, &frmJFGL::modify);
    connect(exporting, &QPushButton::clicked, this, [this] { exportRows(); });
    // Comes last because it fills list_, which has to exist by then.
    ShowCustomerJF();
}

// Called by the constructor and again by frmJFMo after a save. Emptying the list first means that
// a failed read shows no customers rather than outdated figures.
void frmJFGL::ShowCustomerJF() {
    list_->records()->clear();
    try {
        ZarvDBCall call;
        list_->fill(call.ShowCustomersByJF());
        list_->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmJFGL::modify() {
    if (list_->selectedRow() < 0) return;
    // The new context has this window as its parent, which is how frmJFMo finds the list to
    // reload; the selected key becomes the customer ID it edits.
    WindowContext c = context_.over(this);
    c.list = list_->objectName();
    c.key = list_->selectedKey();
    showWindow(c, QStringLiteral("frmJFMo"), QStringLiteral("修改"));
}

QString frmJFGL::exportRows() {
    // The same column table serves screen and file, so a column added to it appears in both, and
    // exportAs alone makes the captions differ.
    return exportList(this, *list_->records(), QStringLiteral("客户积分信息表"), kColumns);
}

// --- Modify ---------------------------------------------------------------------------------------------

frmJFMo::frmJFMo(const WindowContext& context)
    : FormDialog(context.parent, "frmJFMo", QStringLiteral("修改")),
      context_(context),
      owner_(qobject_cast<frmJFGL*>(context.parent)) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll({
        // The customer's number and name are shown, never written here.
        F{"客户编号", "Text3", F::Text, "CustomerNumber"}.readOnly(),
        F{"客户名称", "txtCustomerName", F::Text, "CustomerName"}.readOnly(),
        {"客户类型", "Combo1", F::Editable, "CType", 50, {}, {QStringLiteral("临时"), QStringLiteral("会员")}},
        {"状态", "Combo2", F::Editable, "Status", 50, {}, {QStringLiteral("使用"), QStringLiteral("暂停")}},
        {"折扣率", "txtLoginName", F::Number, "Discount", 0, QStringLiteral("1")},
        {"积分总数", "Text12", F::Number, "JF", 30},
        {"账户金额(元)", "Text4", F::Money, "Account", 0, QStringLiteral("0.00")},
    });
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmJFMo::save);
    // The balance shown at every load, a refused save's included.
    form_.onLoad([this](const Record&) { accountRead_ = form_.value("Text4"); });
    // Starts from the form's default in case no customer is loaded. The onLoad handler is
    // registered before the first load, so from then on this holds the balance the clerk was
    // actually shown.
    accountRead_ = form_.value("Text4");
    try {
        ZarvDBCall call;
        if (context.id() > 0)
            for (const Customer& c : call.ShowCustomersByJFID(context.id())) form_.load(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

namespace {

// A figure other units add to (points): what is stored now, moved by what the
// clerk changed; as stored when the clerk left it.
QString movedByTheClerk(const QString& stored, const QString& loaded, const QString& typed) {
    // With 100 points loaded, 130 typed and 120 stored by now, the result is 120 + 130 - 100 =
    // 150: the clerk's 30 and the other desk's 20 both count. An untouched box returns the stored
    // text as it is.
    if (typed == loaded) return stored;
    // A text that does not parse, a blank one included, counts as zero.
    const auto number = [](const QString& t) { return Decimal::parse(t.trimmed()).value_or(Decimal()); };
    return (number(stored) + number(typed) - number(loaded)).toString();
}

}  // namespace

// Asks for the points right, checks the boxes, then writes. A refusal or a failed write leaves the
// window open with what was typed.
void frmJFMo::save() {
    if (!context_.allows(Right::Points, this)) return;
    // The order matters for the rate: empty and non-numeric texts are refused before the range
    // tests, which need a number. A rate from 0 to 1 passes, both ends included.
    if (!form_.passes({{"txtLoginName", rule::empty, QStringLiteral("折扣率不能为空")},
                       {"txtLoginName", rule::notNumber, QStringLiteral("折扣率应为数字")},
                       {"txtLoginName", rule::aboveOne, QStringLiteral("折扣率不能大于1")},
                       {"txtLoginName", rule::belowZero, QStringLiteral("折扣率不能小于0")},
                       {"Combo1", rule::empty, QStringLiteral("客户类型不能为空")},
                       {"Combo2", rule::empty, QStringLiteral("状态不能为空")},
                       {"Text12", rule::notNumber, QStringLiteral("类型错误")},
                       {"Text4", rule::notAmount, QStringLiteral("类型错误")}}))
        return;
    // Rate, type and status over the customer as stored now; the balance and the
    // points move by what the clerk changed, so a top-up, a payment or a
    // return's points stored since the window opened stay.
    const int id = context_.id();
    if (!storeWith(this, [&](ZarvDBCall& call) {
            // Takes the points as loaded and as typed before the customer is read again; both are
            // needed to work out the clerk's change.
            const FieldEdit points = form_.edit("Text12");
            QString pointsNow;  // as stored when the save reads the customer again
            const auto stored = [&](ZarvDBCall& c) {
                const Customer now = storedCustomer(c, id, [id](ZarvDBCall& r) { return r.ShowCustomersByJFID(id); });
                // writeFreshWith() runs this reader before the write below, which needs pointsNow;
                // filled any later, the points would be worked out from an empty text.
                pointsNow = now.text(QStringLiteral("JF"));
                return now;
            };
            form_.writeFreshWith(
                call, stored,
                [&] {
                    // Rate, type and status go as merged values. The balance goes as typed
                    // together with the balance the clerk was shown, so the change can be told
                    // from the two; points are moved here already. That is why Text12 and Text4
                    // are not among the merged boxes.
                    call.ModifyJF(QString::number(id), form_.written("txtLoginName"), form_.written("Combo1"),
                                  form_.written("Combo2"), form_.value("Text4"),
                                  movedByTheClerk(pointsNow, points.loaded, points.typed), accountRead_);
                },
                "txtLoginName", "Combo1", "Combo2");
        }))
        return;
    // Null when the window was not opened from the points list; there is then no list to reload.
    if (owner_) owner_->ShowCustomerJF();
    accept();
}

// --- Points conversion rate -----------------------------------------------------------------------

frmJFZHL::frmJFZHL(const WindowContext& context)
    : FormDialog(context.parent, "frmJFZHL", QStringLiteral("积分转换率")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    auto* before = new QLabel(QStringLiteral("1元兑换"));
    before->setObjectName(QStringLiteral("Label1"));
    // The rate's caption names it in a refusal; the line itself reads "1元兑换 … 个积分".
    auto* rate = static_cast<QLineEdit*>(form_.add({"积分转换率", "Text1", Field::Number, "JFZHL", 20}));
    form_.label("Text1")->hide();
    auto* after = new QLabel(QStringLiteral("个积分"));
    after->setObjectName(QStringLiteral("Label2"));
    line->addWidget(before);
    line->addWidget(rate);
    line->addWidget(after);
    top->addLayout(line);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmJFZHL::save);
    // A text that is no number becomes "1".
    connect(rate, &QLineEdit::textChanged, this, [rate](const QString& text) {
        // Setting "1" fires this signal again, but "1" is numeric, so it stops there.
        if (!isNumeric(text)) rate->setText(QStringLiteral("1"));
    });
    try {
        ZarvDBCall call;
        for (const JFZHL& r : call.ShowJFZHL()) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmJFZHL::save() {
    // The rate's menu item needs both points rights.
    if (!context_.allowsCommand(QStringLiteral("JFZHL"), this)) return;
    // Only the sign is checked, because the handler on the box has already replaced any text that
    // is not a number.
    if (!form_.passes({{"Text1", rule::belowZero, QStringLiteral("积分转换率不能小于0")}})) return;
    if (!confirm(this, QStringLiteral("您是否确定要修改该项设置"))) return;
    // Another desk's rate stored since the window opened stays unless the clerk changed it too.
    const auto stored = [](ZarvDBCall& c) {
        return storedSetting(c, "JFZHL", "JFZHL", [](ZarvDBCall& r) { return r.ShowJFZHL(); });
    };
    // The stored setting is read again within the same call as the write, so the comparison uses
    // the rate of that moment and not the one shown when the window opened.
    storeWith(this, [&](ZarvDBCall& c) { form_.writeFresh(c, stored, &ZarvDBCall::ModifyJFZHL, "Text1"); });
}

// These names are what showWindow() is called with; frmJFGL::modify() opens frmJFMo by the text
// given here.
ZARV_WINDOWS(member_points) {
    windows.add<frmJFGL>("frmJFGL");
    windows.add<frmJFMo>("frmJFMo");
    windows.add<frmJFZHL>("frmJFZHL");
}

}  // namespace zarv::app::members

// The blacklist page and its windows, bad records, the arrears page, member
// points and the points rate.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/members/Blacklist.h"
#include "app/members/Points.h"
#include "app/members/RiskPages.h"
#include "data/ZarvDBCall.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/members/MemberTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::members::HMDEntry;

// Replaces the opener registered for a window name while the object lives. Code that opens that
// window then runs the test's function, which can fill in the window and press its buttons. The
// destructor puts the earlier opener back, so the replacement does not leak into later tests even
// when one returns early.
struct PluggedWindow {
    QString name;
    // What setWindowOpener handed back when the replacement was installed; it is moved out again
    // on destruction.
    app::WindowOpener before;
    PluggedWindow(const QString& n, app::WindowOpener o) : name(n), before(app::setWindowOpener(n, std::move(o))) {}
    ~PluggedWindow() { app::setWindowOpener(name, std::move(before)); }
};

// Works on the pages of the main window, whose lists are found by name. The usual order is to open
// the page, select a row, and build a window from that list's context, which then acts on the
// selected record. Afterwards the page's own rows are read again to see that they were refilled.
class RiskTest : public MemberTest {
protected:
    // Takes the text from the model behind the named list, row by row, so the tests see what the
    // page holds and not what the database holds.
    static QStringList column(app::frmMain* m, const char* list, int col) {
        QStringList out;
        const app::RecordTableModel* r = m->list(QString::fromLatin1(list))->records();
        for (int i = 0; i < r->rowCount(); ++i) out << r->text(i, col);
        return out;
    }
    // Looks the row up by record key, because its position changes as lists are refilled. If no
    // row has the key, the selection is left as it was. Select again after a save that refilled
    // the page.
    static void select(app::frmMain* m, const char* list, int id) {
        app::PageList* l = m->list(QString::fromLatin1(list));
        for (int i = 0; i < l->records()->rowCount(); ++i)
            if (l->records()->key(i) == app::toKey(id)) l->selectRow(i);
    }
    // QWidget::focusWidget remembers the child that last asked for focus even when the window is
    // not active, so this works on windows that are never shown. The result is empty if no child
    // asked.
    QString focused(QWidget& w) const { return w.focusWidget() ? w.focusWidget()->objectName() : QString(); }
};

// Follows the whole path of adding an entry: the number is looked up, found through the finder,
// checked in the add window and finally stored, after which the page lists it.
TEST_F(RiskTest, ACustomerFoundByTheFinderIsAddedAfterTheChecks) {
    addMember(QStringLiteral("M001"), QStringLiteral("张三"));
    addMember(QStringLiteral("M002"), QStringLiteral("李四"));
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    m->OpenPage(QStringLiteral("黑名单信息"));
    app::members::frmHMDInput input(m->context(QStringLiteral("lstHMD")));
    // The number field is still empty here, so this lookup ends in the message and opens no add
    // window.
    input.lookUp();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("未知的客户编号，请确认该用户已注册")});
    // The finder is given the input window, and picking a row writes that customer's number into
    // it.
    app::members::frmHMDCZ finder(&input, &input);
    finder.field("Text2")->setText(QStringLiteral("李"));
    // Typing a single character has already narrowed the list to one customer, with no separate
    // search step.
    ASSERT_EQ(finder.list()->records()->rowCount(), 1);
    finder.list()->selectRow(0);
    finder.pick();
    EXPECT_EQ(input.text("Text1"), QStringLiteral("M002"));

    // Each case repairs the field the previous one failed on. The first two also carry the bad
    // date "x", which shows that the reason and the reviewer are checked before the date. The last
    // case passes the checks and ends in the confirmation question, so it expects no focus.
    struct Case {
        const char* reason;
        const char* when;
        const char* reviewer;
        const char* message;
        const char* focus;
    } cases[] = {{"", "x", "", "原因不能为空", "Text3"},
                 {"逾期不还", "x", "", "审核人不能为空", "Combo1"},
                 {"逾期不还", "2026-13-40", "李审核", "类型错误", "Text8"},
                 {"逾期不还", "2026-5-3", "李审核", "您是否确定要添加该项记录", nullptr}};
    int opened = 0;
    // Catches the add window that the lookup opens and runs the cases inside that call. Replacing
    // the opener does not replace the factory, so createWindow under the same name still builds
    // the real window.
    PluggedWindow add(QStringLiteral("frmHMDAdd"), [&](const app::WindowContext& c) {
        ++opened;
        for (const Case& k : cases) {
            // A fresh window for each case, so neither texts nor focus carry over from the
            // previous one.
            std::unique_ptr<QDialog> d = app::createWindow(QStringLiteral("frmHMDAdd"), c);
            auto* w = static_cast<HMDEntry*>(d.get());
            EXPECT_EQ(w->text("Text1"), QStringLiteral("李四"));
            w->setText("Text3", QString::fromUtf8(k.reason));
            w->setText("Text8", QString::fromUtf8(k.when));
            w->box("Combo1")->setEditText(QString::fromUtf8(k.reviewer));
            script->shown.clear();
            w->save();
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(k.message)});
            if (k.focus) { EXPECT_EQ(focused(*w), QString::fromLatin1(k.focus)) << k.message; }
        }
    });
    script->shown.clear();
    input.lookUp();
    // The second lookup found the number and opened the add window once; the unknown number before
    // it had opened nothing.
    EXPECT_EQ(opened, 1);
    // The date typed as 2026-5-3 is stored with padded month and day; the first ten characters
    // leave out any time part.
    EXPECT_EQ(value(QStringLiteral("SELECT DateOn FROM hmd WHERE CustomerNumber = 'M002'")).toString().left(10),
              QStringLiteral("2026-05-03"));
    EXPECT_EQ(column(m, "lstHMD", 0), QStringList{QStringLiteral("M002")});
}

// Takes one entry through its life: changed, lifted, then shown among the bad records. It stays
// the same row in hmd throughout, and the lift time moves it from one page to the other.
TEST_F(RiskTest, ModifyAndLiftAnEntryThenItIsABadRecord) {
    addMember(QStringLiteral("M001"), QStringLiteral("张三"));
    const int id = addEntry(QStringLiteral("M001"), QStringLiteral("拖欠租金"), QStringLiteral("2026-01-01"));
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    m->OpenPage(QStringLiteral("黑名单信息"));
    select(m, "lstHMD", id);
    {
        HMDEntry w(m->context(QStringLiteral("lstHMD")), HMDEntry::Update);
        EXPECT_EQ(w.text("Text3"), QStringLiteral("拖欠租金"));
        w.setText("Text3", QStringLiteral("损坏车辆"));
        // The name typed here must not reach the customer; the page is checked for the old name
        // after the save.
        w.setText("Text1", QStringLiteral("改名无效"));
        w.save();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT Reason FROM hmd WHERE HMDID = ?"), {id}).toString(), QStringLiteral("损坏车辆"));
    EXPECT_EQ(column(m, "lstHMD", 1), QStringList{QStringLiteral("张三")});
    EXPECT_EQ(column(m, "lstHMD", 4), QStringList{QStringLiteral("损坏车辆")});
    // The save refilled the page, so the row is selected again before the next context is taken.
    select(m, "lstHMD", id);
    {
        // The same window class in another mode: it lifts the entry instead of changing it, and
        // requires a reviewer to do so.
        HMDEntry w(m->context(QStringLiteral("lstHMD")), HMDEntry::Cancel);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("M001"));
        w.save();
        // Messages from the earlier save are still in the list, so just the newest is compared.
        EXPECT_EQ(shown().last(), QStringLiteral("审核人不能为空"));
        w.box("Combo1")->setEditText(QStringLiteral("王解除"));
        w.save();
    }
    // Once DateOff is set, the entry leaves the blacklist page without being deleted.
    EXPECT_FALSE(value(QStringLiteral("SELECT DateOff FROM hmd WHERE HMDID = ?"), {id}).isNull());
    EXPECT_TRUE(column(m, "lstHMD", 0).isEmpty());
    m->OpenPage(QStringLiteral("不良记录信息"));
    EXPECT_EQ(column(m, "lstBL", 0), QStringList{QStringLiteral("张三")});
    EXPECT_EQ(column(m, "lstBL", 8), QStringList{QStringLiteral("王解除")});
    // A bad record keeps a lift time.
    select(m, "lstBL", id);
    app::members::BadRecord w(m->context(QStringLiteral("lstBL")), true);
    w.setText("Text10", QString());
    script->shown.clear();
    w.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
    EXPECT_EQ(focused(w), QStringLiteral("Text10"));
}

// Checks the missing right along two paths. A window opened directly still shows the entry, but
// locked and with its OK button off; the toolbar button is answered with a message.
TEST_F(RiskTest, WithoutTheModifyRightAnEntryOpensReadOnly) {
    addMember(QStringLiteral("M001"), QStringLiteral("张三"));
    const int id = addEntry(QStringLiteral("M001"), QStringLiteral("拖欠租金"), QStringLiteral("2026-01-01"));
    app::frmMain* m = mainFor(rightsText({135}), QStringLiteral("总部"));
    m->OpenPage(QStringLiteral("黑名单信息"));
    select(m, "lstHMD", id);
    HMDEntry w(m->context(QStringLiteral("lstHMD")), HMDEntry::Update);
    EXPECT_FALSE(w.okButton()->isEnabled());
    EXPECT_TRUE(w.field("Text3")->isReadOnly());
    m->pageToolbarClicked(QStringLiteral("Toolbar24"), 3);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

TEST_F(RiskTest, TheQueryTakesTheWholeToDayAndNarrowsAsTyped) {
    addMember(QStringLiteral("M001"), QStringLiteral("张三"));
    addMember(QStringLiteral("M002"), QStringLiteral("李四"));
    // This entry and the next lie on either side of the end of May 3: one at 15:00 that day, the
    // other at midnight starting May 4. A range from May 3 to May 3 must include the first and
    // leave out the second, so the end day counts in full but its following midnight does not.
    addEntry(QStringLiteral("M001"), QStringLiteral("拖欠租金"), QStringLiteral("2026-05-03 15:00:00"));
    addEntry(QStringLiteral("M002"), QStringLiteral("损坏车辆"), QStringLiteral("2026-05-04 00:00:00"));
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    m->OpenPage(QStringLiteral("黑名单信息"));
    app::members::frmHMDSe q(m->context(QStringLiteral("lstHMD")));
    q.range()->setChecked(true);
    for (const char* d : {"DTPicker1", "DTPicker2"}) q.findChild<QDateEdit*>(QString::fromLatin1(d))->setDate(QDate(2026, 5, 3));
    // The date range takes effect on this call, whereas the text typed further down filters the
    // page by itself.
    q.BLShowWN();
    EXPECT_EQ(column(m, "lstHMD", 0), QStringList{QStringLiteral("M001")});
    q.range()->setChecked(false);
    q.field("Text4")->setText(QStringLiteral("损坏"));
    EXPECT_EQ(column(m, "lstHMD", 0), QStringList{QStringLiteral("M002")});
    // Removing the text brings both entries back, and the export below relies on that: it looks
    // for the reason of one and the name of the other.
    q.field("Text4")->clear();
    EXPECT_EQ(column(m, "lstHMD", 0).size(), 2);
    // The export writes what the page shows, under its own headers.
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("hmd.xlsx"))};
    const QString cells = workbookText(app::members::exportBlacklist(*m));
    for (const char* text : {"编号", "联系电话", "审核人", "拖欠租金", "李四"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(text))) << text;
}

TEST_F(RiskTest, TheArrearsIconShowsCustomersOwingAndTheStatusChanges) {
    const int id = addMember(QStringLiteral("M001"), QStringLiteral("张三"));
    addMember(QStringLiteral("M002"), QStringLiteral("李四"));
    // Two reminders of one customer must come out as a single row with their sum, 300 + 0.5 =
    // 300.5. M002 owes nothing and is not listed.
    addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("300"));
    addReminder(QStringLiteral("HT2"), QStringLiteral("M001"), QStringLiteral("0.5"));
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    m->nodeClicked(m->node(QStringLiteral("客户欠费信息")));
    // Asks whether the list would be visible if the main window were, since plain isVisible is
    // false as long as the main window itself is not shown.
    EXPECT_TRUE(m->list(QStringLiteral("lstQF"))->isVisibleTo(m));
    EXPECT_EQ(column(m, "lstQF", 0), QStringList{QStringLiteral("M001")});
    EXPECT_DOUBLE_EQ(column(m, "lstQF", 5).first().toDouble(), 300.5);
    // Arrears rows are keyed by customer, so the customer's id is used here and not a reminder's.
    select(m, "lstQF", id);
    app::members::Arrears w(m->context(QStringLiteral("lstQF")), true);
    w.box("Combo2")->setEditText(QStringLiteral("暂停"));
    w.save();
    EXPECT_EQ(value(QStringLiteral("SELECT Status FROM customer WHERE CustomerID = ?"), {id}).toString(), QStringLiteral("暂停"));
    // The page shows the new status without being opened again.
    EXPECT_EQ(column(m, "lstQF", 6), QStringList{QStringLiteral("暂停")});
}

// --- Points --------------------------------------------------------------------------------------------

TEST_F(RiskTest, PointsChecksRunInOrderAndAValidChangeIsStored) {
    const int id = addMember(QStringLiteral("M001"), QStringLiteral("张三"), QStringLiteral("80"));
    // Built for its effect on the rights; the returned window is not needed.
    mainFor(rightsText(), QStringLiteral("总部"));  // the points right
    app::WindowContext c;
    std::unique_ptr<QDialog> list = app::createWindow(QStringLiteral("frmJFGL"), c);
    auto* points = static_cast<app::members::frmJFGL*>(list.get());
    ASSERT_EQ(points->list()->records()->rowCount(), 1);
    // The discount is checked first, then the type, the points and the account. The "abc" case
    // also leaves the type empty, and still the discount's message is the one expected. The last
    // case uses a discount of 0, the lowest value accepted in the range 0 to 1.
    struct Case {
        const char* discount;
        const char* type;
        const char* points;
        const char* account;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "会员", "1", "0", "折扣率不能为空", "txtLoginName"},
        {"abc", "", "1", "0", "折扣率应为数字", "txtLoginName"},
        {"1.01", "会员", "1", "0", "折扣率不能大于1", "txtLoginName"},
        {"-0.1", "会员", "1", "0", "折扣率不能小于0", "txtLoginName"},
        {"0.9", "", "1", "0", "客户类型不能为空", "Combo1"},
        {"0.9", "会员", "x", "0", "类型错误", "Text12"},
        {"0.9", "会员", "12.5", "y", "类型错误", "Text4"},
        {"0", "会员", "12.5", "120.5", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        // Places the window over the points list, so a successful save can refresh that list, and
        // names the customer by key.
        app::WindowContext mc = c.over(points);
        mc.key = app::toKey(id);
        std::unique_ptr<QDialog> d = app::createWindow(QStringLiteral("frmJFMo"), mc);
        auto* w = static_cast<app::members::frmJFMo*>(d.get());
        w->setText("txtLoginName", QString::fromUtf8(k.discount));
        w->box("Combo1")->setEditText(QString::fromUtf8(k.type));
        w->setText("Text12", QString::fromUtf8(k.points));
        w->setText("Text4", QString::fromUtf8(k.account));
        script->shown.clear();
        w->save();
        if (!k.message) {
            EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
            continue;
        }
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(k.message)}) << k.discount << k.points;
        // Besides the message, the field at fault must hold the focus.
        EXPECT_EQ(focused(*w), QString::fromLatin1(k.focus)) << k.message;
    }
    // The refused cases stored nothing that would matter here: each value is the one from the last
    // case.
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT JF FROM customer WHERE CustomerID = ?"), {id}), 12.5);
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT Account FROM customer WHERE CustomerID = ?"), {id}), 120.5);
    EXPECT_EQ(points->list()->records()->text(0, 4), QStringLiteral("会员"));
}

// Plays a desk top-up between opening the points window and saving it. The save has to apply just
// what the user changed, as a difference, because writing back the balance read at opening would
// wipe out the top-up.
TEST_F(RiskTest, APointsSaveKeepsWhatWasToppedUpWhileTheWindowWasOpen) {
    const int id = addMember(QStringLiteral("M001"), QStringLiteral("张三"), QStringLiteral("80"));
    app::WindowContext c;
    std::unique_ptr<QDialog> list = app::createWindow(QStringLiteral("frmJFGL"), c);
    // A discount between 0 and 1 lets the save pass the discount check, which is not the subject
    // here.
    exec(QStringLiteral("UPDATE customer SET Discount = 0.9 WHERE CustomerID = ?"), {id});
    const auto opened = [&] {
        app::WindowContext mc = c.over(list.get());
        mc.key = app::toKey(id);
        return app::createWindow(QStringLiteral("frmJFMo"), mc);
    };
    // Both calls are made for one top-up, because the balance is kept in two tables, jf and
    // customer, and the two must stay equal.
    const auto topUp = [](int amount) {
        ZarvDBCall desk;
        desk.ChZ(QStringLiteral("M001"), amount);
        desk.ChZ1(QStringLiteral("M001"), amount);
    };
    // Joins both stored balances into one text, so a comparison such as 180/180 also catches the
    // tables drifting apart.
    const auto balances = [this, id] {
        return QStringLiteral("%1/%2")
            .arg(money(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = 'M001'")))
            .arg(money(QStringLiteral("SELECT Account FROM customer WHERE CustomerID = ?"), {id}));
    };
    // The points change alone: the balance stays where the top-up took it.
    std::unique_ptr<QDialog> d = opened();
    auto* w = static_cast<app::members::frmJFMo*>(d.get());
    // Comes after the window has read 80, so the stored balance is now 180 while the window still
    // holds the old value. Saving new points must leave 180 alone.
    topUp(100);
    w->setText("Text12", QStringLiteral("30"));
    w->save();
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(balances(), QStringLiteral("180/180"));
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT JF FROM jf WHERE CustomerNumber = 'M001'")), 30);
    // A balance lowered by hand from 180 to 150 is lowered by 30 from what it is now.
    d = opened();
    // Assigning to `d` destroyed the earlier window, so the borrowed pointer has to be taken
    // again.
    w = static_cast<app::members::frmJFMo*>(d.get());
    w->setText("Text4", QStringLiteral("150"));
    // The window read 180 and now shows 150, a change of -30. The top-up raises the stored balance
    // to 200, and the save takes it to 200 - 30 = 170. Storing the typed figure would give 150.
    topUp(20);
    w->save();
    EXPECT_EQ(balances(), QStringLiteral("170/170"));
}

// Tries an emptied field, a negative rate, an answer of No and an answer of Yes in one window,
// with the stored rate read after each answer.
TEST_F(RiskTest, ThePointsRateStaysANumberAndIsStoredOnYes) {
    mainFor(rightsText(), QStringLiteral("总部"));  // both points rights
    app::WindowContext c;
    app::members::frmJFZHL w(c);
    QLineEdit* rate = w.findChild<QLineEdit*>(QStringLiteral("Text1"));
    rate->clear();
    // An emptied field falls back to 1 at once, before any save.
    EXPECT_EQ(rate->text(), QStringLiteral("1"));
    rate->setText(QStringLiteral("-2"));
    w.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("积分转换率不能小于0")});
    rate->setText(QStringLiteral("2.5"));
    // Sets the answer the confirmation will get. The rate of 2.5 is valid, so the save goes as far
    // as the question.
    script->buttons = {ui::No};
    w.save();
    // Still no rate stored, neither from the refused -2 nor from the answer No.
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT JFZHL FROM JFZHL")), 0);
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT JFZHL FROM JFZHL")), 2.5);
    // A second window shows that the rate is read from storage when a window opens, not kept by
    // the first one.
    app::members::frmJFZHL again(c);
    EXPECT_DOUBLE_EQ(again.findChild<QLineEdit*>(QStringLiteral("Text1"))->text().toDouble(), 2.5);
}

TEST_F(RiskTest, TheRecordPrintsReadTheirEntryOrCustomerAfresh) {
    const int customer = addMember(QStringLiteral("M001"), QStringLiteral("张三"));
    // One customer gets a standing entry and a lifted one, with different reasons, so each print
    // can be recognised by the entry it was asked for.
    const int standing = addEntry(QStringLiteral("M001"), QStringLiteral("拖欠租金"), QStringLiteral("2026-01-01"));
    const int lifted = addEntry(QStringLiteral("M001"), QStringLiteral("损坏车辆"), QStringLiteral("2025-01-01"),
                                QStringLiteral("2025-06-01"));
    addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("300"));
    // The id means different things: an entry of hmd for the first two prints, and a customer for
    // the arrears print. The texts are in a vector because the prints expect different numbers of
    // them.
    struct Case {
        const char* design;
        const char* command;
        int id;
        std::vector<const char*> texts;
    } cases[] = {
        {"drpHMDByID", "HMDByID", standing, {"黑名单", "张三", "拖欠租金", "受理时间", "经办人"}},
        {"drpBLByID", "BLByID", lifted, {"不良记录表", "损坏车辆", "解除时间", "王解除", "2025-06-01"}},
        {"drpQFByID", "QFByID", customer, {"欠费单", "M001", "账户金额(元)", "300"}},
    };
    for (const Case& k : cases) {
        const QByteArray pdf = renderRecord(k.design, k.command, k.id);
        keepPagePng(pdf, QString::fromLatin1(k.design));
        const QString text = squeezed(pdfDrawnText(pdf));
        for (const char* t : k.texts) EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << k.design << " " << t;
    }
}

TEST_F(RiskTest, ThePointsExportWritesTheListUnderItsOwnHeaders) {
    addMember(QStringLiteral("M001"), QStringLiteral("张三"), QStringLiteral("80"));
    app::members::frmJFGL w(app::WindowContext{});
    QTemporaryDir dir;
    // The answer to the export's question for a file name.
    script->files = {dir.filePath(QStringLiteral("points.xlsx"))};
    const QString path = w.exportRows();
    const QString cells = workbookText(path);
    for (const char* t : {"编号", "积分", "电子邮件", "账户金额(元)", "张三", "M001"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(t))) << t;
    // The balance cells must be stored as money, not just contain the right digits.
    expectMoney(path, cellsUnder(readSheet(path), QStringLiteral("账户金额(元)")), "frmJFGL");
    // With no file queued, the question for a name comes back without one, as if the user had
    // cancelled.
    script->files = {};
    EXPECT_TRUE(w.exportRows().isEmpty());  // cancelled: no file, no message
    EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace zarv::test

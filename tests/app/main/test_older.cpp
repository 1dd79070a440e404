// The older list commands of the main window: one table of rows run by list
// and case, each doing what its page's own toolbar does, with the same
// rights, questions and refills.
#include <QAction>
#include <QDate>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/customers/CustomerCommands.h"
#include "app/main/OlderCommands.h"
#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "data/records/Records.h"
#include "platform/report/Preview.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::frmMain;
using app::PageList;
using app::older::Command;
using app::older::Kind;

// The sheet column of a number counted from 0 ("A", ..., "Z", "AA").
QString sheetColumn(int n) {
    // Spreadsheet letters have no zero digit, so n is raised by one first and each round takes (n
    // - 1) % 26 before dividing. For 25 that gives 26, then 'Z', and stops; for 26 it gives 27,
    // then 'A', leaves 1, and 'A' again: "AA".
    QString out;
    for (++n; n > 0; n = (n - 1) / 26) out.prepend(QChar('A' + (n - 1) % 26));
    return out;
}

// One row keyed "e<id>" in the list, selected.
void oneRow(PageList* list, const QString& id) {
    // The record is an Employee whatever the list normally holds, because the commands under test
    // are judged by the row's key. ID "40001" becomes key "e40001".
    Collection<Employee> rows;
    Employee e;
    e.letID(id);
    e.letEmployeeName(QStringLiteral("甲"));
    rows.add(e);
    list->records()->setRecords(rows, {QStringLiteral("EmployeeName")});
    list->selectRow(0);
}

// Puts recorders in place of the window openers, so that running a row leaves a line in opened
// instead of a real window. A test calls catchWindows before RunOlder, clears the recording lists
// before the call it checks, and compares them afterwards.
class OlderTest : public AppTest {
protected:
    // Every window a row opens, recorded with the key it was opened over.
    void catchWindows() {
        // Only these three kinds lead to a window; the others end in a preview, a question or a
        // file and need no recorder.
        for (const Command& c : app::older::commandTable())
            if (c.kind == Kind::Window || c.kind == Kind::OnHireSearch || c.kind == Kind::OnHirePrint) {
                const QString name = QString::fromLatin1(c.target);
                // Several rows may share a target, and some tests call this once per round.
                // Without the check the second pass would store the recorder itself as the opener
                // to put back.
                if (saved_.contains(name)) continue;
                saved_.insert(name, app::setWindowOpener(name, [this, name](const app::WindowContext& w) {
                    // A window opened without a record has an empty key and is recorded with a
                    // bare "@" at the end, as in "frmOtherFeeModify@".
                    opened << name + QLatin1Char('@') + w.key;
                }));
            }
    }
    // Every preview shown, by its design's name, with its number of rows.
    void catchPreviews() {
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            // The preview is only noted down here, so a test sees which design was asked for and
            // how much data came with it.
            previews << r.design.name;
            previewRows << int(r.data.rows.rows.size());
        });
    }
    void TearDown() override {
        // The recorders hold a pointer to this fixture, so the saved openers go back before the
        // fixture is gone.
        for (auto it = saved_.begin(); it != saved_.end(); ++it) app::setWindowOpener(it.key(), it.value());
        report::setPreviewHandler(previous_);
        AppTest::TearDown();
    }
    QStringList opened;
    QStringList previews;
    QList<int> previewRows;

private:
    // By target name, the opener that was in place before the first recorder took over.
    QHash<QString, app::WindowOpener> saved_;
    report::PreviewHandler previous_;
};

// Runs each Window row of the command table and expects exactly one window, the row's own target,
// opened over the key of the selected row. The rows come from the table itself, so a newly added
// Window row is tested without a change here.
TEST_F(OlderTest, EveryWindowRowOpensItsWindowOverTheSelectedRecord) {
    // rightsText() without arguments withholds nothing, and 总部 is head office, so neither a right
    // nor a shop gets in the way of a row.
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    // Read before catchWindows puts recorders under the same names; otherwise the check below
    // could be met by the test's own openers.
    const QStringList registered = app::WindowRegistry::instance().names();
    catchWindows();
    int rows = 0;
    for (const Command& c : app::older::commandTable()) {
        if (c.kind != Kind::Window) continue;
        const QString target = QString::fromLatin1(c.target);
        EXPECT_TRUE(registered.contains(target)) << c.list << ' ' << c.index << ' ' << c.target;
        const QString list = QString::fromLatin1(c.list);
        // A row with an empty list name belongs to no list, so there is nothing to select and its
        // window is expected with an empty key.
        if (PageList* l = m->list(list)) oneRow(l, QStringLiteral("40001"));
        opened.clear();
        m->RunOlder(list, c.index);
        const QString key = list.isEmpty() ? QString() : QStringLiteral("e40001");
        EXPECT_EQ(opened, QStringList{target + QLatin1Char('@') + key}) << c.list << ' ' << c.index;
        ++rows;
    }
    // With no Window row in the table the loop would check nothing and still pass.
    EXPECT_FALSE(rows == 0);
    // Messages are not cleared inside the loop, so this one check covers the runs of all the rows.
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
}

// Clears the list, runs the row and expects the exact message or silence, with no window in either
// case. The wording belongs to the row and not to the list: on ListView1, case 2 says 无信息记录 and
// case 6 says 内容为空.
TEST_F(OlderTest, WithoutASelectedRecordARowSaysItsMessageOrNothing) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    catchWindows();
    struct Case {
        const char* list;
        int index;
        // An empty list means that the row stays silent.
        QStringList said;
    };
    const Case cases[] = {
        {"lstAddOil", 1, {"无信息记录"}},   {"lstAddOil", 5, {"无信息记录"}}, {"ListView1", 2, {"无信息记录"}},
        {"ListView1", 6, {"内容为空"}},     {"lstDep", 5, {"内容为空"}},     {"lstOnHire", 1, {"无信息记录"}},
        {"lstOnHire", 2, {"内容为空"}},     {"lstCarSale", 1, {"无信息记录"}}, {"lstRepair", 3, {"内容为空"}},
        {"lstVe", 3, {}},                  {"lstFixHis", 3, {}},            {"lstYuDing", 3, {}},
        {"lstCusOrdHis", 1, {"内容为空"}},  {"lstEmployee", 5, {"内容为空"}},
    };
    for (const Case& c : cases) {
        m->list(QString::fromLatin1(c.list))->records()->clear();
        script->shown.clear();
        opened.clear();
        m->RunOlder(QString::fromLatin1(c.list), c.index);
        EXPECT_EQ(shown(), c.said) << c.list << ' ' << c.index;
        EXPECT_TRUE(opened.isEmpty()) << c.list << ' ' << c.index;
    }
    // A key that carries no ID is no selected record.
    oneRow(m->list(QStringLiteral("lstAddOil")), QStringLiteral("abc"));
    script->shown.clear();
    // A row is selected this time, but its key is "eabc", so the answer has to be the same as for
    // an empty list.
    m->RunOlder(QStringLiteral("lstAddOil"), 2);
    EXPECT_EQ(shown(), QStringList{"无信息记录"});
    EXPECT_TRUE(opened.isEmpty());
}

// The other fee's modify opens whether or not a row is selected; its view
// needs a selected row and says nothing without one.
TEST_F(OlderTest, TheOtherFeeModifyOpensWithoutASelectedRow) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    catchWindows();
    const struct {
        int index;
        // The expected window with an empty key after "@", or an empty list where nothing may
        // open.
        QStringList opened;
    } cases[] = {{3, {"frmOtherFeeModify@"}}, {2, {}}};
    for (const auto& c : cases) {
        m->list(QStringLiteral("lstOtherFee"))->records()->clear();
        opened.clear();
        script->shown.clear();
        m->RunOlder(QStringLiteral("lstOtherFee"), c.index);
        EXPECT_EQ(opened, c.opened) << c.index;
        EXPECT_TRUE(shown().isEmpty()) << c.index << ' ' << qPrintable(shown().join(u'|'));
    }
}

// The searches that ask first: the prompt, and the title where the row gives one.
TEST_F(OlderTest, TheAskingSearchesTakeTheirPromptAndTitle) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    const struct {
        const char* list;
        int index;
        const char* prompt;
        const char* title;
    } cases[] = {
        {"lstRepair", 11, "请输入修理厂名称:", ""},  // no title of its own
        {"lstMove", 1, "请输入车牌号：", "输入"},
        {"lstYuDing", 1, "请输入预定编号:", "查询"},
    };
    for (const auto& c : cases) {
        script->shown.clear();
        // The scripted answer to the prompt. What the search makes of it is not looked at; only
        // the question itself is checked.
        script->texts = {QStringLiteral("无此名")};
        m->RunOlder(QString::fromLatin1(c.list), c.index);
        // Must stop the test here, since first() on an empty list is not allowed.
        ASSERT_FALSE(script->shown.isEmpty()) << c.list;
        // The first entry is the question; a message about the search's outcome could only come
        // after it.
        const ui::Shown& asked = script->shown.first();
        EXPECT_EQ(asked.kind, ui::Shown::Input) << c.list;
        EXPECT_EQ(asked.text, QString::fromUtf8(c.prompt)) << c.list;
        EXPECT_EQ(asked.title, QString::fromUtf8(c.title)) << c.list;
    }
}

// Runs case numbers that fall in the gaps of a list or outside it, a negative one, and a list name
// that does not exist. Each must pass without a window or a message.
TEST_F(OlderTest, ACaseTheListDoesNotHaveDoesNothing) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    catchWindows();
    const std::pair<const char*, int> cases[] = {{"lstMove", 5}, {"lstMove", 8}, {"lstJD", 4},      {"lstRepair", 7},
                                                 {"lstRepair", 9}, {"lstRepair", -1}, {"lstDealer", 0}, {"lstBL", 4},
                                                 {"lstHMD", 5},   {"lstYuDing", 6}, {"lstCarSale", 7}, {"lstJY", 4},
                                                 {"lstEmployee", 7}, {"nosuch", 1}};
    for (const auto& [list, index] : cases) {
        // A row is selected first, so that silence can't be put down to a missing selection.
        // "nosuch" has no list of its own, and lstJY stands in to keep the pointer from being
        // null.
        oneRow(m->list(QString::fromLatin1(list)) ? m->list(QString::fromLatin1(list)) : m->list("lstJY"), "3");
        m->RunOlder(QString::fromLatin1(list), index);
    }
    // Neither record is cleared between the rounds, so these two checks speak for all the cases
    // together.
    EXPECT_TRUE(opened.isEmpty()) << qPrintable(opened.join(u' '));
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
}

// A list's print shows its design, as the report menu's item of the same list does.
TEST_F(OlderTest, EveryReportRowShowsItsDesign) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    catchWindows();
    catchPreviews();
    struct Case {
        const char* list;
        int index;
        const char* design;
    };
    const Case cases[] = {
        {"ListView1", 5, "drpCuPerSrerach"}, {"lstDep", 4, "drpCuDepSrerach"},      {"lstEnp", 4, "drpCuEnpByID"},
        {"lstMove", 4, "drpMoveAll"},        {"lstRepair", 5, "drpRepairShopSerach"}, {"lstRepair", 12, "drpRepairShopSerach"},
        {"lstDealer", 5, "drpDealerAll"},    {"lstSafety", 4, "drpSafetyAll"},       {"lstHMD", 4, "drpHMDAll"},
        {"lstQF", 4, "drpQFAll"},            {"lstYuDing", 5, "drpYuDingByAll"},     {"lstEmployee", 5, "drpEmployeeAll"},
        {"lstRShop", 5, "drpRShopAll"},      {"lstCarSale", 6, "drpCarSaleAll"},
    };
    QSet<QString> covered;
    for (const Case& c : cases) {
        const QString list = QString::fromLatin1(c.list);
        // The row is selected so that a print which needs a record has one.
        oneRow(m->list(list), QStringLiteral("40001"));
        previews.clear();
        script->shown.clear();
        m->RunOlder(list, c.index);
        // Comparing whole lists also catches a design that is shown twice.
        EXPECT_EQ(previews, QStringList{QString::fromLatin1(c.design)}) << c.list << ' ' << c.index;
        EXPECT_TRUE(shown().isEmpty()) << c.list << ' ' << c.index << ' ' << qPrintable(shown().join(u'|'));
        // List and case make one key, such as "lstRepair 12", since lstRepair prints from two
        // different cases.
        covered.insert(list + QLatin1Char(' ') + QString::number(c.index));
    }
    // The check in the other direction: a Report row added to the table without a case above fails
    // here.
    for (const Command& c : app::older::commandTable()) {
        if (c.kind != Kind::Report) continue;
        EXPECT_TRUE(covered.contains(QString::fromLatin1(c.list) + QLatin1Char(' ') + QString::number(c.index)))
            << c.list << ' ' << c.index;
    }
    EXPECT_TRUE(opened.isEmpty()) << qPrintable(opened.join(u' '));
}

// Outside head office a list's print keeps to the user's shop, as its page does.
TEST_F(OlderTest, AReportRowPrintsTheUsersShopOutsideHeadOffice) {
    // Two customers of the same type who differ in their shop: head office has to print both, 东城店
    // only 张三.
    exec(QStringLiteral("INSERT INTO customer (CustomerID, CustomerName, CustomerNumber, MyType, Account, RShop) "
                        "VALUES (31, '张三', 'C31', '个人', 0, '东城店'), (32, '李四', 'C32', '个人', 0, '西城店')"));
    const struct {
        const char* shop;
        int rows;
    } cases[] = {{"总部", 2}, {"东城店", 1}};
    for (const auto& c : cases) {
        frmMain* m = mainFor(rightsText(), QString::fromUtf8(c.shop));
        ASSERT_NE(m, nullptr);
        catchPreviews();
        // The list holds one row in both rounds, so the 2 expected for head office can't come from
        // the list; the print reads the database.
        oneRow(m->list(QStringLiteral("ListView1")), QStringLiteral("31"));
        previews.clear();
        previewRows.clear();
        m->RunOlder(QStringLiteral("ListView1"), 5);
        EXPECT_EQ(previews, QStringList{"drpCuPerSrerach"}) << c.shop;
        EXPECT_EQ(previewRows, QList<int>{c.rows}) << c.shop;
    }
}

// The on-hire print and search go by the caption the page shows: due and
// overdue today as their designs, the open contracts through their dialogs.
TEST_F(OlderTest, TheOnHirePrintAndSearchFollowThePagesCaption) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    catchWindows();
    catchPreviews();
    struct Case {
        const char* page;
        int index;  // 3 the print, 4 the search
        // The due and overdue prints run without a selection, while the print of the open
        // contracts says 内容为空 without one.
        bool selected;
        QStringList previews, opened, said;
    };
    const Case cases[] = {
        {"到期合同信息", 3, false, {"drpOnHireByDate"}, {}, {}},
        {"逾期合同信息", 3, false, {"drpOnHireByDateOut"}, {}, {}},
        {"在租合同信息", 3, true, {}, {"frmOnHirePrint@e40001"}, {}},
        {"在租合同信息", 3, false, {}, {}, {"内容为空"}},
        {"在租合同信息", 4, true, {}, {"frmOnHireSerach@e40001"}, {}},
        {"到期合同信息", 4, true, {}, {}, {}},
        {"逾期合同信息", 4, true, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Opening the page sets the caption that the row goes by. It comes before the list is
        // changed, so that anything it fills in is replaced by the row, or the emptiness, this
        // case needs.
        m->OpenPage(QString::fromUtf8(c.page));
        PageList* l = m->list(QStringLiteral("lstOnHire"));
        if (c.selected)
            oneRow(l, QStringLiteral("40001"));
        else
            l->records()->clear();
        // Cleared only now, so that nothing left by opening the page counts as the row's doing.
        previews.clear();
        opened.clear();
        script->shown.clear();
        m->RunOlder(QStringLiteral("lstOnHire"), c.index);
        EXPECT_EQ(previews, c.previews) << c.page << ' ' << c.index;
        EXPECT_EQ(opened, c.opened) << c.page << ' ' << c.index;
        EXPECT_EQ(shown(), c.said) << c.page << ' ' << c.index;
    }
}

// The right that the page's toolbar button needs, refused where it runs.
TEST_F(OlderTest, ARowNeedsTheRightOfItsPagesButton) {
    struct Case {
        const char* list;
        int index;
        int right;  // lacking it refuses the row
    };
    const Case cases[] = {
        {"lstAddOil", 2, 76},   // the refuelling change: 修改
        {"lstRepair", 2, 14},   // a repair shop's add: 添加
        {"lstCarSale", 2, 145}, // the seller's change (its case 2)
        {"lstVe", 8, 47},       // renting out
        {"", 5, 54},            // the older rights editor: the rights editor's right
        {"", 4, 53},            // backup
    };
    for (const Case& c : cases) {
        // A new main window for each case, with a user who lacks just this one right.
        frmMain* m = mainFor(rightsText({c.right}), QStringLiteral("总部"));
        ASSERT_NE(m, nullptr);
        catchWindows();
        // With a row selected, the refusal can't be mistaken for the message about a missing
        // record. The two rows with an empty list name have no list to select in.
        if (PageList* l = m->list(QString::fromLatin1(c.list))) oneRow(l, QStringLiteral("5"));
        script->shown.clear();
        opened.clear();
        m->RunOlder(QString::fromLatin1(c.list), c.index);
        EXPECT_TRUE(opened.isEmpty()) << c.list << ' ' << c.index;
        // The refusal is the only message: no question and no second notice may come with it.
        EXPECT_EQ(shown(), QStringList{"权限限制"}) << c.list << ' ' << c.index;
    }
}

// Case 1 of lstAddOil is the view. A row is selected, so the missing right 77 is all that can stop
// it, and it must do so before a window opens.
TEST_F(OlderTest, TheViewNeedsThePagesViewRight) {
    frmMain* m = mainFor(rightsText({77}), QStringLiteral("总部"));  // refuelling 查看
    ASSERT_NE(m, nullptr);
    catchWindows();
    oneRow(m->list(QStringLiteral("lstAddOil")), QStringLiteral("5"));
    m->RunOlder(QStringLiteral("lstAddOil"), 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(shown(), QStringList{"权限限制"});
}

// A delete asks as the page's own delete does; No keeps the record.
TEST_F(OlderTest, ADeleteAsksAndNoKeepsTheRecord) {
    exec(QStringLiteral("INSERT INTO employee (EmployeeID, EmployeeName) VALUES (9, '甲')"));
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->OpenPage(QStringLiteral("职员信息"));
    PageList* l = m->list(QStringLiteral("lstEmployee"));
    ASSERT_GT(l->records()->rowCount(), 0);
    // The row is looked up by its key, so the test does not depend on the order of the list or on
    // other employees in it. If "e9" is missing, row stays -1 and the test stops before selecting.
    int row = -1;
    for (int r = 0; r < l->records()->rowCount(); ++r)
        if (l->records()->key(r) == QLatin1String("e9")) row = r;
    ASSERT_GE(row, 0);
    l->selectRow(row);
    script->shown.clear();
    // The scripted answer to the one question this delete is expected to ask.
    script->buttons = {ui::No};
    m->RunOlder(QStringLiteral("lstEmployee"), 8);
    // Nothing may follow the No, neither a second question nor a notice.
    EXPECT_EQ(shown(), QStringList{"您是否确定要删除该项记录"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM employee WHERE EmployeeID = 9")).toInt(), 1);
}

// The other fee goes with its ledger row after two Yes; No at either question keeps both.
TEST_F(OlderTest, TheOtherFeeDeleteIsAskedTwiceAndTakesItsLedgerRow) {
    // A fee names its car by VehicleItemID, so type, vehicle and item are put in first, each
    // before the one that refers to it.
    exec(QStringLiteral("INSERT INTO vehicletype (VehicleTypeID, VehicleTypeName) VALUES (1, '大众')"));
    exec(QStringLiteral("INSERT INTO vehicle (VehicleID, VehicleTypeID, VehicleName) VALUES (1, 1, '桑塔纳')"));
    exec(QStringLiteral("INSERT INTO vehicleitem (VehicleItemID, VehicleID, SerialNumber, Status, RShopName) "
                        "VALUES (1, 1, '京A10001', '空闲', '东城店')"));
    // The two fees agree in car, date and amount and differ only in BH. A delete that found the
    // ledger row by anything but BH would take the second one as well.
    for (const char* bh : {"QTF20240501093000", "QTF20240502100000"}) {
        exec(QStringLiteral("INSERT INTO otherfee (VehicleItemID, EmployeeName, DatePut, OtherFeeName, Fee, Descr, BH) "
                            "VALUES (1, '李四', '2024-05-01', '停车费', 20, '', ?)"),
             {QString::fromLatin1(bh)});
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES ('京A10001', '2024-05-01', 20, ?)"),
             {QString::fromLatin1(bh)});
    }
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    const struct {
        std::vector<ui::Button> answers;
        int kept;  // of the first fee and of its ledger row
    } cases[] = {{{ui::No}, 1}, {{ui::Yes, ui::No}, 1}, {{ui::Yes, ui::Yes}, 0}};
    // The case that really deletes comes last, because the two before it still need the record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.size());
        // Opened anew in each round, so the list is filled from the database before the row is
        // looked for.
        m->OpenPage(QStringLiteral("其它费用记录"));
        PageList* l = m->list(QStringLiteral("lstOtherFee"));
        // The first column shows the BH, which tells the two otherwise equal fees apart.
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 0) == QLatin1String("QTF20240501093000")) l->selectRow(r);
        ASSERT_GE(l->selectedRow(), 0);
        script->shown.clear();
        // The answers are used up in order, one for each question.
        script->buttons.assign(c.answers.begin(), c.answers.end());
        m->RunOlder(QStringLiteral("lstOtherFee"), 8);
        // As many messages as answers: a No at the first question leaves the second unasked, and
        // two Yes are followed by no closing notice.
        EXPECT_EQ(shown().size(), int(c.answers.size()));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM otherfee WHERE BH = 'QTF20240501093000'")).toInt(), c.kept);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'QTF20240501093000'")).toInt(), c.kept);
        // The ledger row of the other fee stays in every round, also when the first fee is
        // deleted.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'QTF20240502100000'")).toInt(), 1);
    }
}

// The contract check stands before the questions of the delete: a customer with a contract is
// refused at once, and a check that can't be made refuses as well.
TEST_F(OlderTest, TheCustomerDeleteKeepsACustomerWithAContract) {
    exec(QStringLiteral("INSERT INTO customer (CustomerID, CustomerName, CustomerNumber, MyType, Account) "
                        "VALUES (21, '张三', 'C21', '个人', 0)"));
    // The contract has the status 结算, and it still keeps its customer from being deleted.
    exec(QStringLiteral("INSERT INTO hire (HireID, CustomerID, VehicleItemID, PactID, DateOn, Status) "
                        "VALUES (5, 21, 1, 'HT1', '2024-01-01 08:00:00', '结算')"));
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    // The answer is the ID of the contract in the way, here HireID 5, or an empty string when
    // there is none, as for 22.
    EXPECT_EQ(app::customers::CanCusDeleShow(21), QStringLiteral("5"));
    EXPECT_EQ(app::customers::CanCusDeleShow(22), QString());
    // Fills the list from the database, so the selected row is the real customer 21 and not a
    // made-up one.
    m->RunOlder(QStringLiteral("ListView1"), 7);  // ShowCustomer
    PageList* l = m->list(QStringLiteral("ListView1"));
    ASSERT_EQ(l->records()->rowCount(), 1);
    l->selectRow(0);
    script->shown.clear();
    // Two Yes lie ready, so if the delete did reach its questions, the customer would be lost and
    // the checks below would fail.
    script->buttons = {ui::Yes, ui::Yes};
    m->RunOlder(QStringLiteral("ListView1"), 4);
    EXPECT_EQ(shown(), QStringList{"该用户还有租车记录"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE CustomerID = 21")).toInt(), 1);

    // The check failing lets nothing through either, and says so once.
    breakConnection();
    script->shown.clear();
    m->RunOlder(QStringLiteral("ListView1"), 4);
    // A failed check must not be taken for the empty answer that means "no contract", or the
    // delete would go on to its question.
    EXPECT_FALSE(shown().contains(QStringLiteral("您是否确定要删除该项记录"))) << qPrintable(shown().join(u'|'));
    ASSERT_EQ(shown().size(), 1) << qPrintable(shown().join(u'|'));
    // Only the beginning is compared; the text after it is left open.
    EXPECT_TRUE(shown().first().startsWith(QStringLiteral("连接远程数据库出错"))) << qPrintable(shown().first());
}

// Each list into a workbook under its own headers, the total over its money;
// the open contracts with their deposits, rents and both together from the
// first column on.
TEST_F(OlderTest, TheExportsWriteTheListsUnderTheirOwnHeaders) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    QTemporaryDir dir;
    int exports = 0;
    for (const Command& e : app::older::commandTable()) {
        if (e.kind != Kind::Export) continue;
        ++exports;
        const QString list = QString::fromLatin1(e.list);
        PageList* l = m->list(list);
        ASSERT_NE(l, nullptr) << e.list;
        const QVector<app::ListColumn> columns = app::findList(list)->listColumns();
        // Two rows: every cell its column's number, the summed ones 12.5 and 7.3.
        std::vector<int> sumColumns;
        for (const app::older::ExportSum& sum : e.sums) {
            // Stays -1 if the list has no column with that header, and the assertion then names
            // the list and the header.
            int at = -1;
            for (int i = 0; i < columns.size(); ++i)
                if (columns[i].header == QString::fromUtf8(sum.header)) at = i;
            ASSERT_GE(at, 0) << e.list << ' ' << sum.header;
            sumColumns.push_back(at);
        }
        // The same kind of record serves all the lists, because the export is tested on the list's
        // columns and texts and not on where they came from.
        Collection<OilAdd> rows;
        QStringList properties;
        // One property for each column: plain text everywhere, then the money in the summed
        // columns, and the number in the first column.
        for (int i = 0; i < columns.size(); ++i) properties << QStringLiteral("Descri");
        for (int c : sumColumns) properties[c] = QStringLiteral("ZongE");
        properties[0] = QStringLiteral("BH");
        for (const char* amount : {"12.5", "7.3"}) {
            OilAdd o;
            o.letID(QStringLiteral("1"));
            // The number carries the amount, "N12.5" and "N7.3", so the first list column shows
            // which row landed where.
            o.letBH(QString(QStringLiteral("N") + QString::fromLatin1(amount)));
            o.letDescri(QStringLiteral("备注"));
            o.letZongE(QString::fromLatin1(amount));
            rows.add(o);
        }
        l->records()->setRecords(rows, properties);
        const QString path = dir.filePath(list + QStringLiteral(".xlsx"));
        script->files = {path};
        script->shown.clear();
        m->RunOlder(list, e.index);
        const QHash<QString, QString> cells = readSheet(path);
        ASSERT_FALSE(cells.isEmpty()) << e.list;
        // The sheet starts with a running number of its own, which moves the list's columns one to
        // the right: list column 0 is in B, hence the i + 1 below.
        EXPECT_EQ(cells.value("A1"), QStringLiteral("编号")) << e.list;
        // The "?" stands for a cell that is not there, so a missing header cell is not taken for
        // an empty header.
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_EQ(cells.value(sheetColumn(i + 1) + QStringLiteral("1"), QStringLiteral("?")), columns[i].header)
                << e.list << ' ' << i;
        // The running number of the second record: row 1 has the headers, rows 2 and 3 the
        // records, and row 4 is left for the totals.
        EXPECT_EQ(cells.value("A3"), QStringLiteral("2")) << e.list;
        EXPECT_EQ(cells.value("B2"), QStringLiteral("N12.5")) << e.list;
        if (sumColumns.size() == 1 && !e.grandTotal) {
            // A single sum stands under its own column with its label in the cell to the left. For
            // list column 3 that is the sum in E4 and the label in D4.
            const QString col = sheetColumn(sumColumns[0] + 1);
            EXPECT_EQ(cells.value(QString(col + "4")), QStringLiteral("19.8")) << e.list;  // exact, not 19.799999
            EXPECT_EQ(cells.value(sheetColumn(sumColumns[0]) + QStringLiteral("4")), QString::fromUtf8(e.sums[0].label))
                << e.list;
        } else if (sumColumns.empty()) {
            // A list without sums ends with its last record.
            EXPECT_FALSE(cells.contains("A4")) << e.list;
        } else {
            // With several sums, or a grand total, the totals no longer follow the columns but run
            // from A in pairs of label and amount. Both records carry the same amounts in each
            // summed column, so the first sum is 19.8 here too.
            EXPECT_EQ(cells.value("A4"), QString::fromUtf8(e.sums[0].label)) << e.list;
            EXPECT_EQ(cells.value("B4"), QStringLiteral("19.8")) << e.list;
        }
    }
    // Pins the number of Export rows, so that one lost from the table is noticed although the loop
    // would simply pass it by.
    EXPECT_EQ(exports, 27);
}

// The open contracts' export closes with the deposits, the rents and both
// together: "押金总额(元)", "租金总额(元)" and "总金额(元)" from column A on.
TEST_F(OlderTest, TheOnHireExportTotalsDepositsRentsAndBoth) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    PageList* l = m->list(QStringLiteral("lstOnHire"));
    ASSERT_NE(l, nullptr);
    // Deposits 2000 + 1500.50 = 3500.50; rents 960 + 180.25 = 1140.25; together 4640.75.
    Collection<CustomerOrder> rows;
    const char* amounts[][3] = {{"HT1", "2000", "960"}, {"HT2", "1500.50", "180.25"}};
    for (const auto& a : amounts) {
        CustomerOrder o;
        o.letID(QStringLiteral("1"));
        o.letPactID(QString::fromLatin1(a[0]));
        o.letDeposit(QString::fromLatin1(a[1]));
        o.letHireFee(QString::fromLatin1(a[2]));
        rows.add(o);
    }
    // Goes through the list's own columns, unlike the test above, so deposit and rent land where
    // the page shows them.
    app::fillList(*l, rows);
    const struct {
        int rows;  // the list's rows
        QStringList totals;  // A to F of the totals row
    } cases[] = {
        {2, {"押金总额(元)", "3500.5", "租金总额(元)", "1140.25", "总金额(元)", "4640.75"}},
        {0, {"押金总额(元)", "0", "租金总额(元)", "0", "总金额(元)", "0"}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // The filled case has to run first, since the list stays empty after this.
        if (c.rows == 0) l->records()->clear();
        // A file for each case, so that the second can't be judged by what the first one wrote.
        const QString path = dir.filePath(QStringLiteral("onhire%1.xlsx").arg(c.rows));
        script->files = {path};
        m->RunOlder(QStringLiteral("lstOnHire"), 6);
        const QHash<QString, QString> cells = readSheet(path);
        ASSERT_FALSE(cells.isEmpty()) << c.rows;
        // One header row and the records come before the totals: two records put them in row 4, an
        // empty list in row 2.
        const QString row = QString::number(c.rows + 2);
        QStringList totals;
        for (const char* column : {"A", "B", "C", "D", "E", "F"}) totals << cells.value(QLatin1String(column) + row);
        // Amounts are compared as the sheet holds them, without padding zeros: 3500.50 reads
        // "3500.5". An empty list still gets its three labels, each with "0".
        EXPECT_EQ(totals, c.totals) << c.rows;
        EXPECT_FALSE(cells.contains(QStringLiteral("G") + row)) << c.rows;
        expectMoney(path, {QStringLiteral("B") + row, QStringLiteral("D") + row, QStringLiteral("F") + row}, "lstOnHire");
    }
}

// A cancelled file choice: the vehicle and stock exports say so without a title of
// their own, the arrears export under the program's title, the others say nothing.
TEST_F(OlderTest, ACancelledFileChoiceIsSaidWhereTheExportSaysSo) {
    frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    const struct {
        const char* list;
        bool says;
        const char* title;
    } cases[] = {{"lstVe", true, ""}, {"lstFitInStore", true, ""}, {"lstQF", true, "汽车租赁管理系统"},
                 {"lstBL", false, ""}, {"lstHMD", false, ""}, {"lstOtherFee", false, ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.list);
        const QString list = QString::fromLatin1(k.list);
        const Command* c = nullptr;
        // The case number is taken from the table, so this test holds if an export moves to
        // another case.
        for (const Command& r : app::older::commandTable())
            if (r.kind == Kind::Export && list == QLatin1String(r.list)) c = &r;
        ASSERT_NE(c, nullptr);
        script->files.clear();  // the file choice is cancelled
        script->shown.clear();
        m->RunOlder(list, c->index);
        QVector<ui::Shown> messages;
        // Only messages count here; other kinds of entry, such as an input, are left out.
        for (const ui::Shown& s : script->shown)
            if (s.kind == ui::Shown::Message) messages << s;
        if (!k.says) {
            EXPECT_TRUE(messages.isEmpty()) << qPrintable(shown().join(u'|'));
            continue;
        }
        // Has to hold before messages[0] is read below.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, app::older::kExportCancelled);
        EXPECT_EQ(messages[0].title, QString::fromUtf8(k.title));
        EXPECT_EQ(messages[0].buttons, int(ui::Ok));
        // The notice is plain: a single Ok button and no icon.
        EXPECT_EQ(messages[0].icon, ui::Icon::None);
    }
}

}  // namespace
}  // namespace zarv::test

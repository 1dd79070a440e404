// The contract queries and the pages of contracts due back and overdue: the
// conditions as a table (fragments, "%" and "_" as wildcards, the whole "to"
// day), the live run while typing, the shop rule, and each page's list.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/hire/ContractSearches.h"
#include "tests/app/hire/ContractPagesTest.h"

namespace zarv::test {
namespace {

// A box and the text put into it.
struct Typed {
    const char* box;
    // UTF-8 text, because names such as "赵" are typed too; found() decodes it with fromUtf8.
    const char* text;
};

// Adds to the contract pages fixture the means to open a search window and run it. A window is
// made for one list of the main form, and its result is read back from that list, not from the
// window.
class ContractQueries : public ContractPages {
protected:
    void SetUp() override {
        ContractPages::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function, so it is tested
        // here before contracts are stored on a fixture that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        // A settled contract of the east begun on 2024-03-01 at 08:00.
        contract(zhao, east, "HT20240301080000", QStringLiteral("完成"), "150", "4", QVariant(), QVariant(), 600);
        exec(QStringLiteral("UPDATE hire SET DateOn = '2024-03-01 08:00:00' WHERE PactID = 'HT20240301080000'"));
        // This start lets the period cases tell the open contracts apart: 2024-05-02 to 2024-05-03
        // finds this one alone.
        exec(QStringLiteral("UPDATE hire SET DateOn = '2024-05-02 10:00:00' WHERE PactID = 'HT20240502100000'"));
    }

    // The cast gives null when the name leads to another kind of window, so callers assert the
    // pointer before using it. The list named here must be the one later passed to found().
    std::unique_ptr<app::hire::ContractSearch> window(const char* name, const char* list) {
        std::unique_ptr<QDialog> w = app::createWindow(QString::fromLatin1(name), main->context(QString::fromLatin1(list)));
        return std::unique_ptr<app::hire::ContractSearch>(qobject_cast<app::hire::ContractSearch*>(w.release()));
    }

    // Sets the boxes without running, then "查询"; the contract numbers found.
    QString found(app::hire::ContractSearch& w, const char* list, std::initializer_list<Typed> typed,
                  const QDate& from = {}, const QDate& to = {}) {
        // One window serves many cases in turn, so what the case before typed is cleared first.
        // With the signals blocked, no live run starts from a half-set form.
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
            QSignalBlocker quiet(w.field(box));
            w.field(box)->clear();
        }
        w.box("Combo1")->setEditText(QString());
        for (const Typed& t : typed) {
            // The model is a combo box, reached through box() and not field(). Its text is set
            // without a blocker; a run this might start does not matter, as the click at the end
            // runs the query again with all conditions set.
            if (QLatin1String(t.box) == QLatin1String("Combo1")) {
                w.box("Combo1")->setEditText(QString::fromUtf8(t.text));
                continue;
            }
            QSignalBlocker quiet(w.field(t.box));
            w.field(t.box)->setText(QString::fromUtf8(t.text));
        }
        // A default QDate is invalid, so a call without days unticks the period. The day boxes
        // then keep their former values, and the cases expect these to have no effect.
        w.dated()->setChecked(from.isValid());
        if (from.isValid()) {
            w.fromDay()->setDate(from);
            w.toDay()->setDate(to);
        }
        // The rows come back as one comma-joined string, so the comparison covers their order as
        // well, and an empty string means that nothing was found.
        w.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        return column(0, list);
    }
};

struct Case {
    const char* what;
    // Case must stay an aggregate filled in place with braces: the array behind the
    // initializer_list then lives as long as the table. Passed through a constructor, it would be
    // gone before the loop reads it.
    std::initializer_list<Typed> typed;
    // Both left invalid means no period; from alone decides whether the period is ticked.
    QDate from, to;
    // The three expected lists belong to frmOnHireSerach, frmHireHisSerach and frmZFSe: open
    // contracts, settled ones, and payments, which cover both.
    const char* onHire;
    const char* settled;
    const char* payments;
};

const QString kOpenEast = QStringLiteral("HT20240501090500");

TEST_F(ContractQueries, ConditionsFindByFragmentsWildcardsAndTheWholeLastDay) {
    open(QStringLiteral("总部"));
    auto onHire = window("frmOnHireSerach", "lstOnHire");
    auto settled = window("frmHireHisSerach", "lstCusOrdHis");
    auto payments = window("frmZFSe", "lstZF");
    ASSERT_TRUE(onHire && settled && payments);
    const QDate may1(2024, 5, 1), may2(2024, 5, 2), may3(2024, 5, 3), apr1(2024, 4, 1);
    // Text matches anywhere in the value, and the conditions are joined by "and". "HT2024050_09"
    // finds HT20240501090500, where "_" takes the 1, but not HT20240502100000, where 10 follows
    // the 2. Plate "10001" alone would also fit the open contract of the east; "HT202403" leaves
    // only the one of March.
    const Case cases[] = {
        {"nothing given", {}, {}, {}, "HT20240501090500,HT20240502100000", "HT20240401080000,HT20240301080000",
         "HT20240501090500,HT20240502100000,HT20240401080000,HT20240301080000"},
        {"part of the number", {{"Text1", "0502"}}, {}, {}, "HT20240502100000", "", "HT20240502100000"},
        {"_ stands for one character", {{"Text1", "HT2024050_09"}}, {}, {}, "HT20240501090500", "", "HT20240501090500"},
        {"% stands for any text", {{"Text1", "HT%0800"}}, {}, {}, "", "HT20240401080000,HT20240301080000",
         "HT20240401080000,HT20240301080000"},
        {"a quote is a character", {{"Text1", "HT'"}}, {}, {}, "", "", ""},
        {"customer number", {{"Text2", "02"}}, {}, {}, "HT20240502100000", "", "HT20240502100000"},
        {"customer name", {{"Text4", "赵"}}, {}, {}, "", "HT20240301080000", "HT20240301080000"},
        {"model, any case", {{"Combo1", "SED"}}, {}, {}, "HT20240501090500,HT20240502100000",
         "HT20240401080000,HT20240301080000", "HT20240501090500,HT20240502100000,HT20240401080000,HT20240301080000"},
        {"plate and number together", {{"Text3", "10001"}, {"Text1", "HT202403"}}, {}, {}, "", "HT20240301080000",
         "HT20240301080000"},
        {"a day that ends the period counts whole", {}, apr1, may1, "HT20240501090500", "HT20240401080000",
         "HT20240501090500,HT20240401080000"},
        {"the period tests the start", {}, may2, may3, "HT20240502100000", "", "HT20240502100000"},
        {"an end before the start finds nothing", {}, may3, may1, "", "", ""},
    };
    // Each case runs through all three windows, so a condition that one of them treats differently
    // fails under the case's name.
    for (const Case& c : cases) {
        EXPECT_EQ(found(*onHire, "lstOnHire", c.typed, c.from, c.to), QString::fromLatin1(c.onHire)) << c.what;
        EXPECT_EQ(found(*settled, "lstCusOrdHis", c.typed, c.from, c.to), QString::fromLatin1(c.settled)) << c.what;
        EXPECT_EQ(found(*payments, "lstZF", c.typed, c.from, c.to), QString::fromLatin1(c.payments)) << c.what;
    }
    // No search shows a message, not even those that find nothing.
    EXPECT_EQ(shown(), QStringList());
    // The rows keep the page's layout: the planned return and the fees under their headers.
    found(*onHire, "lstOnHire", {{"Text1", "0501"}});
    EXPECT_EQ(column(6), QStringLiteral("2024-05-04 09:05:00"));
    // The key of a row is the HireID and not the number displayed, so a search must fill the keys
    // as the page itself does.
    EXPECT_EQ(main->list(QStringLiteral("lstOnHire"))->records()->key(0),
              app::toKey(scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {kOpenEast})));
    found(*settled, "lstCusOrdHis", {{"Text4", "赵"}});
    // These are the 150 and the 600 given to the contract in SetUp; a shifted column would show
    // another value under the header.
    EXPECT_EQ(column(9, "lstCusOrdHis") + "/" + column(14, "lstCusOrdHis"), QStringLiteral("150.00/600.00"));
    found(*payments, "lstZF", {{"Text4", "李"}});
    EXPECT_EQ(column(1, "lstZF") + "/" + column(2, "lstZF"), QStringLiteral("1002/李四"));
}

// The shop condition has to hold beside typed ones. The fragment "100" is part of customer number
// 1002, so the second search must give the same list as the one without conditions.
TEST_F(ContractQueries, AShopUserFindsOnlyTheContractsOfItsVehicles) {
    open(QStringLiteral("西城店"));
    const struct {
        const char* window;
        const char* list;
        const char* found;
    } cases[] = {{"frmOnHireSerach", "lstOnHire", "HT20240502100000"},
                 {"frmHireHisSerach", "lstCusOrdHis", "HT20240401080000"},
                 {"frmZFSe", "lstZF", "HT20240502100000,HT20240401080000"}};
    for (const auto& c : cases) {
        auto w = window(c.window, c.list);
        ASSERT_TRUE(w) << c.window;
        EXPECT_EQ(found(*w, c.list, {}), QString::fromLatin1(c.found)) << c.window;
        EXPECT_EQ(found(*w, c.list, {{"Text2", "100"}}), QString::fromLatin1(c.found)) << c.window;
    }
}

TEST_F(ContractQueries, ThePeriodCaptionsCarryTheirGivenNames) {
    open(QStringLiteral("总部"));
    for (const auto& [name, list] : {std::pair{"frmOnHireSerach", "lstOnHire"}, std::pair{"frmHireHisSerach", "lstCusOrdHis"}}) {
        SCOPED_TRACE(name);
        auto w = window(name, list);
        ASSERT_TRUE(w);
        for (const auto& [label, text] : {std::pair{"Label7", "起"}, std::pair{"Label6", "至"}}) {
            // This local hides the fixture's found() inside the loop. Exactly one label may carry
            // the name, otherwise the text checked could be that of another.
            const auto found = w->findChildren<QLabel*>(QString::fromLatin1(label));
            ASSERT_EQ(found.size(), 1) << label;
            EXPECT_EQ(found[0]->text(), QString::fromUtf8(text));
        }
        // The buddy ties the caption to the first day box, which Qt uses for the caption's
        // shortcut key.
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label7"))->buddy(), w->fromDay());
    }
}

TEST_F(ContractQueries, TypingRunsTheQueryAPickFromTheListWaitsForTheNextRun) {
    open(QStringLiteral("总部"));
    // The page is filled first so that a query run by merely opening the window could show up as a
    // change of rows.
    main->OpenPage(QStringLiteral("在租合同信息"));
    auto w = window("frmOnHireSerach", "lstOnHire");
    ASSERT_TRUE(w);
    w->show();
    // Simulated keys need an active window with the focus in place, so the test stops here if the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Nothing runs at opening: the page keeps its rows.
    EXPECT_EQ(column(0), QStringLiteral("HT20240501090500,HT20240502100000"));
    QTest::keyClicks(w->field("Text2"), QStringLiteral("02"));  // customer 1002
    EXPECT_EQ(column(0), QStringLiteral("HT20240502100000"));
    // "0" remains in the box, and it is part of both open contracts' customer numbers, so both
    // rows return.
    QTest::keyClick(w->field("Text2"), Qt::Key_Backspace);
    EXPECT_EQ(column(0), QStringLiteral("HT20240501090500,HT20240502100000"));

    // Ticking the days runs nothing; the next keystroke takes them in.
    w->dated()->setChecked(true);
    w->fromDay()->setDate(QDate(2024, 5, 2));
    w->toDay()->setDate(QDate(2024, 5, 2));
    EXPECT_EQ(column(0), QStringLiteral("HT20240501090500,HT20240502100000"));
    // "HT" begins both numbers and excludes neither, so the drop from two rows to one comes from
    // the period alone.
    QTest::keyClicks(w->field("Text1"), QStringLiteral("HT"));
    EXPECT_EQ(column(0), QStringLiteral("HT20240502100000"));

    // A model typed runs; one picked from the list does not.
    w->dated()->setChecked(false);
    // "HT" and "0" are still in their boxes but match both contracts; the list empties because no
    // model contains "x".
    QTest::keyClicks(w->box("Combo1")->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(column(0), QString());
    // Setting the index stands for a pick from the list: the text changes to the model without a
    // keystroke, and the rows stay empty until the button is clicked.
    w->box("Combo1")->setCurrentIndex(w->box("Combo1")->findText(QStringLiteral("Sedan")));
    EXPECT_EQ(column(0), QString());
    w->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    EXPECT_EQ(column(0), QStringLiteral("HT20240501090500,HT20240502100000"));
}

// The pages sort contracts by the day of the planned return: today is due, an earlier day is
// overdue, and tomorrow or a settled contract is on neither page.
TEST_F(ContractQueries, DueAndOverduePagesListTodaysAndEarlierReturnsByTheShopRule) {
    const QDate today = QDate::currentDate();
    const auto due = [this](const char* pact, const QDate& day) {
        // The digits and colons of the time are not format letters, so toString copies them and
        // the return is at 18:00. The expected rows are the same before and after that hour, so
        // the pages must compare days, not times.
        exec(QStringLiteral("UPDATE hire SET DateOffYuJu = ? WHERE PactID = ?"),
             {day.toString(QStringLiteral("yyyy-MM-dd 18:00:00")), QString::fromLatin1(pact)});
    };
    due("HT20240501090500", today);             // east, due back today
    due("HT20240502100000", today.addDays(-2));  // west, overdue
    // Made here and not in SetUp, where one more open contract would join the lists the other
    // tests expect.
    contract(zhao, east, "HT20240503080000", QVariant(), "10", "1", QVariant(), QVariant(), 100);
    due("HT20240503080000", today.addDays(1));  // east, due tomorrow
    due("HT20240401080000", today);             // settled: on no page
    const struct {
        const char* shop;
        const char* page;
        const char* found;
    } cases[] = {{"总部", "到期合同信息", "HT20240501090500"},
                 {"总部", "逾期合同信息", "HT20240502100000"},
                 {"东城店", "到期合同信息", "HT20240501090500"},
                 {"东城店", "逾期合同信息", ""},
                 {"西城店", "到期合同信息", ""},
                 {"西城店", "逾期合同信息", "HT20240502100000"}};
    for (const auto& c : cases) {
        // The main form is opened anew for each row, because the shop of the user decides which
        // vehicles' contracts appear.
        open(QString::fromUtf8(c.shop));
        main->OpenPage(QString::fromUtf8(c.page));
        EXPECT_EQ(column(0), QString::fromLatin1(c.found)) << c.shop << c.page;
        // Both pages fill the list that column() reads by default, so the frame title shows which
        // of the two is open, also when the list is empty.
        EXPECT_EQ(main->frameTitle(QStringLiteral("Frame11")), QString::fromUtf8(c.page));
    }
    EXPECT_EQ(shown(), QStringList());
}

}  // namespace
}  // namespace zarv::test

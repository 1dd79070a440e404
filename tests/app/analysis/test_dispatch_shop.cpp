// The settled contracts by dispatching shop: every shop's on opening, the
// query over a shop, a range of return days or both into the list behind it,
// and the export with the exact total of the fees.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>

#include "app/analysis/DispatchShop.h"
#include "app/common/PageList.h"
#include "tests/app/analysis/AnalysisTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::frmPCDD;
using app::frmPCDDSe;

// Checks the list of settled contracts, the query that refills it and the export of what it shows,
// over four contracts written anew for each test. The list window is built first and the query is
// given a pointer to it, so a search puts its result into that list and a later export writes the
// rows standing there. The contracts go into the database before the main window opens. Results
// are read back through the list's record model and through the cells of the saved workbook.
class DispatchShop : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // A fatal failure or a skip in the base set-up only leaves that function, so it has to be
        // asked about here before the database is used.
        if (HasFatalFailure() || IsSkipped()) return;
        const QDateTime today(QDate::currentDate(), QTime(10, 0));
        contract(wang, east, QStringLiteral("HT1"), QStringLiteral("东城店"), today, QStringLiteral("100.10"));
        contract(wang, west, QStringLiteral("HT2"), QStringLiteral("西城店"), today.addDays(-10), QStringLiteral("200.20"));
        contract(wang, west, QStringLiteral("HT3"), QStringLiteral("东城店"), today.addDays(-20), QStringLiteral("0.10"));
        // HT4 shares shop and day with HT1 but passes an empty last argument, and no expected list
        // holds it. If unsettled contracts were let in, it would turn up beside HT1.
        contract(wang, east, QStringLiteral("HT4"), QStringLiteral("东城店"), today, QStringLiteral("50"), QString());
        open(QStringLiteral("西城店"));
    }
    // The contract numbers listed; sorted where the order rests with the query.
    static QString pacts(const frmPCDD& w, bool sorted = false) {
        QStringList out;
        const app::RecordTableModel& rows = *w.list()->records();
        for (int r = 0; r < rows.rowCount(); ++r) out << rows.text(r, 0);
        if (sorted) out.sort();
        return out.join(u',');
    }
};

TEST_F(DispatchShop, OpensOnEveryShopsSettledContracts) {
    frmPCDD w(main->context());
    EXPECT_EQ(pacts(w), QStringLiteral("HT1,HT2,HT3"));
    const app::RecordTableModel& rows = *w.list()->records();
    QStringList first;
    for (int c = 0; c < rows.columnCount(); ++c) first << rows.text(1, c);
    EXPECT_EQ(first.mid(0, 4), (QStringList{"HT2", "王五", "Sedan", kWestPlate}));
    // Taking all from column 6 on also fixes the number of columns at nine. Columns 4 and 5 are
    // not compared.
    EXPECT_EQ(first.mid(6), (QStringList{"西城店", "200.20", "备注"}));  // the fee with two places
    EXPECT_EQ(rows.key(1).left(1), QStringLiteral("e"));
}

TEST_F(DispatchShop, TheQueryNarrowsTheListBehindIt) {
    frmPCDD w(main->context());
    frmPCDDSe q(main->context(), &w);
    EXPECT_EQ(q.findChild<QDateEdit*>("DTPicker1")->date(), QDate::currentDate());
    EXPECT_EQ(q.findChild<QDateEdit*>("DTPicker2")->date(), QDate::currentDate().addDays(1));
    auto* combo = q.findChild<QComboBox*>("Combo1");
    EXPECT_GE(combo->findText(QStringLiteral("东城店")), 0);
    EXPECT_GE(combo->findText(QStringLiteral("西城店")), 0);
    EXPECT_EQ(combo->currentText(), QString());

    const QDate today = QDate::currentDate();
    struct Case {
        bool shop, days;
        const char* shopName;
        // Both ends count as whole days: from ten days ago to today finds HT2 and HT1, though both
        // carry the time 10:00.
        QDate from, to;
        const char* pacts;
    } cases[] = {
        {true, false, "东城店", {}, {}, "HT1,HT3"},
        {false, true, "", today.addDays(-10), today, "HT1,HT2"},
        {true, true, "东城店", today.addDays(-30), today.addDays(-1), "HT3"},
        {true, false, "", {}, {}, ""},
        // Nothing ticked leaves the last list.
        {false, false, "西城店", {}, {}, ""},
        {true, false, "西城店", {}, {}, "HT2"},
    };
    // One query window serves the whole table, so the order of the cases matters. The case with
    // nothing ticked follows one that emptied the list; a fresh query there would bring back HT1,
    // HT2 and HT3. Cases without dates leave the pickers as they stood, and Check1 is off in them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pacts);
        q.findChild<QCheckBox*>("Check2")->setChecked(c.shop);
        q.findChild<QCheckBox*>("Check1")->setChecked(c.days);
        combo->setEditText(QString::fromUtf8(c.shopName));
        if (c.from.isValid()) q.findChild<QDateEdit*>("DTPicker1")->setDate(c.from);
        if (c.to.isValid()) q.findChild<QDateEdit*>("DTPicker2")->setDate(c.to);
        q.search();
        EXPECT_EQ(pacts(w, true), QString::fromLatin1(c.pacts));
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DispatchShop, TheExportNumbersTheRowsAndTotalsTheFeesExactly) {
    QTemporaryDir dir;
    frmPCDD w(main->context());
    script->files = {dir.filePath(QStringLiteral("all.xlsx"))};
    ASSERT_FALSE(w.exportList().isEmpty());
    QHash<QString, QString> cells = readSheet(dir.filePath(QStringLiteral("all.xlsx")));
    EXPECT_EQ(cells.value("A1"), QStringLiteral("编号"));
    EXPECT_EQ(cells.value("I1"), QStringLiteral("金额总计(元)"));
    EXPECT_EQ(cells.value("J1"), QStringLiteral("备注"));
    // Row 1 holds the captions, so the three contracts fill rows 2 to 4 and the total stands in
    // row 5: 100.10 + 200.20 + 0.10 = 300.40, written as 300.4.
    EXPECT_EQ(cells.value("A4"), QStringLiteral("3"));
    EXPECT_EQ(cells.value("B4"), QStringLiteral("HT3"));
    EXPECT_EQ(cells.value("H5"), QStringLiteral("总金额(元)"));
    EXPECT_EQ(cells.value("I5"), QStringLiteral("300.4"));
    // The fees and their total as money.
    expectMoney(dir.filePath(QStringLiteral("all.xlsx")), {"I2", "I3", "I4", "I5"}, "frmPCDD");

    // An empty list gives the total row alone.
    frmPCDDSe q(main->context(), &w);
    q.findChild<QCheckBox*>("Check2")->setChecked(true);
    q.findChild<QComboBox*>("Combo1")->setEditText(QStringLiteral("南城店"));
    q.search();
    script->files = {dir.filePath(QStringLiteral("none.xlsx"))};
    ASSERT_FALSE(w.exportList().isEmpty());
    cells = readSheet(dir.filePath(QStringLiteral("none.xlsx")));
    EXPECT_EQ(cells.value("H2"), QStringLiteral("总金额(元)"));
    EXPECT_EQ(cells.value("I2"), QStringLiteral("0"));
    expectMoney(dir.filePath(QStringLiteral("none.xlsx")), {"I2"}, "frmPCDD, no rows");
}

TEST_F(DispatchShop, AFeeThatIsNoNumberStopsTheExport) {
    // The fee is cleared before the window is built, so the list it loads already has the gap. The
    // export then gives up as a whole: an empty result, no file, and one message naming the
    // contract.
    exec(QStringLiteral("UPDATE hirefee SET SumFee = NULL WHERE HireID = (SELECT HireID FROM hire WHERE PactID = 'HT2')"));
    QTemporaryDir dir;
    frmPCDD w(main->context());
    script->files = {dir.filePath(QStringLiteral("x.xlsx"))};
    EXPECT_EQ(w.exportList(), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.xlsx"))));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("HT2")));
}

}  // namespace
}  // namespace zarv::test

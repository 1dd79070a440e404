// The yearly windows over the database: the ledger of two vehicles in two
// shops over this year and the last, their purchase and loan data, the tax
// rate and the management fees of both shops; head office against a shop,
// and the statement of one vehicle worked out from what the window shows.
#include <QLineEdit>
#include <QTreeWidget>

#include "app/analysis/YearlyWindow.h"
#include "app/main/Windows.h"
#include "tests/app/analysis/AnalysisTest.h"

namespace zarv::test {
namespace {

using app::VehicleDetail;
using app::YearlyWindow;

// Adds a ledger, loan data, the tax rate and the fees to the two vehicles of the base fixture.
// Last year's rows carry amounts that would stand out in a total if the year were not respected.
class YearlyData : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so this one
        // has to stop by itself before it touches the database.
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("INSERT INTO sl (sl) VALUES (5)"));
        // These loan values give the interest of 3250.00 expected below: 100000 × 0.005 × (12 + 1)
        // / 2.
        exec(QStringLiteral("UPDATE vehicleitem SET GZS = 8000, SPF = 500, BJF = 1500, DKJE = 100000, DKQS = 12, "
                            "LLV = 0.005 WHERE VehicleItemID = ?"),
             {east});
        vehicle(QStringLiteral("粤A30003"), sedan, QStringLiteral("东城店"));  // no ledger rows
        // The windows are opened without naming a year, so the rows are dated from today's year
        // and not from a fixed one.
        const int year = QDate::currentDate().year();
        ledger(kEastPlate, year, 1, "ZJ", "1000");
        ledger(kEastPlate, year, 3, "feefix", "200.50");
        ledger(kEastPlate, year, 12, "bxf", "3000");
        ledger(kEastPlate, year, 6, "fee", "66.60");
        ledger(kWestPlate, year, 2, "ZJ", "500");
        ledger(kWestPlate, year, 2, "qt", "20");
        ledger(kWestPlate, year - 1, 12, "ZJ", "9999");
        fee(QStringLiteral("东城店"), year, "8000");
        fee(QStringLiteral("西城店"), year, "4000");
        fee(QStringLiteral("西城店"), year - 1, "7000");
    }
    // The column name is put into the statement text because SQL cannot bind a name; the values
    // are bound. The month is padded to two digits, the 28th exists in every month, and the
    // running number gives each row its own BH.
    void ledger(const QString& plate, int year, int month, const char* column, const char* amount) {
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, DateOn, %1, BH) VALUES (?, ?, ?, ?)").arg(QLatin1String(column)),
             {plate, QStringLiteral("%1-%2-28 10:00:00").arg(year).arg(month, 2, 10, QLatin1Char('0')),
              QString::fromLatin1(amount), QStringLiteral("L%1").arg(++rows)});
    }
    void fee(const QString& shop, int year, const char* amount) {
        exec(QStringLiteral("INSERT INTO glfy (MC, Rshop, Employee, DateOn, Price) VALUES ('房租', ?, '张三', ?, ?)"),
             {shop, QStringLiteral("%1-05-01").arg(year), QString::fromLatin1(amount)});
    }
    // Text that is no number becomes -1, which matches none of the expected amounts, so a blank or
    // garbled box fails the comparison.
    static Decimal amount(const QString& text) { return Decimal::parse(text).value_or(Decimal(-1, 0)); }
    int rows = 0;
};

TEST_F(YearlyData, HeadOfficeSeesEveryShopsVehiclesAndFees) {
    open(QStringLiteral("总部"));
    const std::unique_ptr<QDialog> opened = app::createWindow(QStringLiteral("frmDCXY"), main->context());
    // The cast gives access to the list; w only refers to the dialog, which opened still owns.
    const auto& w = static_cast<const YearlyWindow&>(*opened);
    // Two vehicles and the total row: the third vehicle has no ledger rows and is not listed.
    ASSERT_EQ(w.list()->topLevelItemCount(), 3);
    EXPECT_EQ(row(w, 0), (QStringList{"1", kEastPlate, "98000.50", "8000.00", "500.00", "1500.00", "3000.00", "200.50",
                                      "66.60", "50.00", "3250.00", "1000.00", "0.00"}));
    EXPECT_EQ(row(w, 1), (QStringList{"2", kWestPlate, "98000.50", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                      "25.00", "0.00", "500.00", "20.00"}));
    EXPECT_EQ(row(w, 2), (QStringList{"", "合计", "196001.00", "8000.00", "500.00", "1500.00", "3000.00", "200.50",
                                      "66.60", "75.00", "3250.00", "1500.00", "20.00"}));
    // 8000 + 4000 from both shops this year; last year's 7000 stays out.
    EXPECT_EQ(amount(box(w, "Text5")), Decimal::fromInt(12000));
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
}

TEST_F(YearlyData, AShopSeesItsOwnVehiclesAndFees) {
    open(QStringLiteral("西城店"));
    YearlyWindow w(app::kYearlyMargin, main->context());
    // The shop's one vehicle and the total row.
    ASSERT_EQ(w.list()->topLevelItemCount(), 2);
    EXPECT_EQ(row(w, 0).value(1), kWestPlate);
    EXPECT_EQ(row(w, 1).value(1), QStringLiteral("合计"));
    EXPECT_EQ(amount(box(w, "Text5")), Decimal::fromInt(4000));
}

TEST_F(YearlyData, TheStatementOfAVehicleFromTheRowOnShow) {
    open(QStringLiteral("总部"));
    YearlyWindow w(app::kYearlyProfit, main->context());
    // detailOfSelected works from the selected row, so the selection has to come first.
    w.list()->setCurrentItem(w.list()->topLevelItem(0));
    VehicleDetail d(main->context(), app::analysis::DetailKind::Profit, *w.detailOfSelected());
    // The age grows with the calendar, so the residual value is worked out here and not written
    // down as a fixed figure.
    const int age = QDate::currentDate().year() - 2024;  // bought 2024-03-05
    // A fifth of the price for each year left of four: at age 1 this is 98000.50 × 0.2 × 3 =
    // 58800.30. From age 4 on the factor is zero or less and max holds the value at zero. Dividing
    // by one only brings the result to two places.
    const Decimal residual = std::max(Decimal(), *(Decimal(9800050, 2) * Decimal(2, 1) * Decimal::fromInt(4 - age))
                                                      .divided(Decimal::fromInt(1), 2, Rounding::HalfEven));
    EXPECT_EQ(box(d, "Text1"), QStringLiteral("Sedan"));
    // The 12000 of fees shared between the two vehicles listed.
    EXPECT_EQ(box(d, "Text11"), QStringLiteral("6000.00"));
    // 108000.50 bought, then 3000 + 200.50 + 66.60 + 3300 + 6000.
    EXPECT_EQ(box(d, "Text12"), QStringLiteral("120567.60"));
    EXPECT_EQ(amount(box(d, "Text15")), residual);
    EXPECT_EQ(amount(box(d, "Text16")), Decimal::fromInt(1000) + residual);
    EXPECT_EQ(amount(box(d, "Text17")), Decimal::fromInt(1000) + residual - Decimal(12056760, 2));
}

}  // namespace
}  // namespace zarv::test

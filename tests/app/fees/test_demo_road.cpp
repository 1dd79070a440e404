// A clerk's road over the demo data: a settled demo contract's rent income in
// the income statistics, an other fee booked, changed and deleted on the same
// vehicle and day, with its ledger row and the expense statistics following
// each step, and the operating analysis. The figures expected are worked out from the contract's daily
// rent and the amounts typed, not read from the statistics.
#include "tests/app/fees/DemoRoad.h"

namespace zarv::test {
namespace {

TEST_F(DemoRoad, RentIncomeAndAnOtherFeeBookedChangedAndDeletedReachTheStatistics) {
    // The first settled demo contract: its plate, daily rent and settlement day.
    const QString plate = scalar(QStringLiteral("SELECT vi.SerialNumber FROM hire h JOIN vehicleitem vi ON "
                                                "vi.VehicleItemID = h.VehicleItemID WHERE h.Status = '完成' "
                                                "ORDER BY h.HireID"))
                              .toString();
    ASSERT_FALSE(plate.isEmpty());
    const Decimal dailyRent = money(scalar(QStringLiteral("SELECT h.RZJ FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = "
                                                "h.VehicleItemID WHERE h.Status = '完成' AND vi.SerialNumber = ?"),
                                 {plate})
                                        .toString());
    const QDate day = QDate::fromString(scalar(QStringLiteral("SELECT h.DateOff FROM hire h JOIN vehicleitem vi ON "
                                                              "vi.VehicleItemID = h.VehicleItemID WHERE h.Status = "
                                                              "'完成' AND vi.SerialNumber = ?"),
                                               {plate})
                                            .toString()
                                            .left(10),
                                        Qt::ISODate);
    ASSERT_GT(dailyRent, Decimal());
    ASSERT_TRUE(day.isValid());
    ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = "
                                    "h.VehicleItemID WHERE h.Status = '完成' AND vi.SerialNumber = ?"),
                     {plate})
                  .toInt(),
              1);

    // Rent income: three days at the daily rent, 60 overtime and 30 delivery; the fuel owed
    // (45.50) and the tolls (35) are no rent.
    {
        app::frmBuPo income(app::WindowContext{});
        oneDay(income, day);
        choose(income, income.def().dimensions.front().text);
        const auto [total, count] = row(income, plate);
        EXPECT_EQ(total, dailyRent + dailyRent + dailyRent + money(QStringLiteral("60")) + money(QStringLiteral("30")));
        EXPECT_EQ(count, 1);
        app::frmBuAn an(app::WindowContext{});
        an.calculate({false, plate, {db::Scope::Between, QDateTime(day, QTime(0, 0)),
                      QDateTime(day, QTime(0, 0))}});
        EXPECT_EQ(money(an.figureText("Label1")), total);
    }

    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->OpenPage(app::kOtherFeePage);
    const auto before = expenses(day, plate);
    const auto analysedBefore = analysis(day, plate);

    // Booked: 123.45 of parking on the plate, on the settlement day.
    const QString bh = bookFee(m, plate, day, QStringLiteral("123.45"));
    ASSERT_FALSE(bh.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {bh}).toString(), plate);
    EXPECT_EQ(ledgerFee(bh), money(QStringLiteral("123.45")));
    auto after = expenses(day, plate);
    EXPECT_EQ(after.first, before.first + money(QStringLiteral("123.45")));
    EXPECT_EQ(after.second, before.second + 1);
    // The operating analysis: 123.45 more of other fees, 123.45 less profit.
    const auto analysed = analysis(day, plate);
    EXPECT_EQ(analysed.first, analysedBefore.first + money(QStringLiteral("123.45")));
    EXPECT_EQ(analysed.second + money(QStringLiteral("123.45")), analysedBefore.second);

    // Changed to 200 on the same vehicle and day: the ledger row and the figure follow.
    const int id = scalar(QStringLiteral("SELECT OtherFeeID FROM otherfee WHERE BH = ?"), {bh}).toInt();
    m->OpenPage(app::kOtherFeePage);
    auto* page = m->findChild<app::PageList*>(QStringLiteral("lstOtherFee"));
    for (int r = 0; r < page->records()->rowCount(); ++r)
        if (page->records()->text(r, 0) == bh) page->selectRow(r);
    {
        app::frmOtherFeeModify change(m->context(QStringLiteral("lstOtherFee")));
        change.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("200"));
        script->buttons = {ui::Yes};
        change.save();
        ASSERT_EQ(change.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
    }
    EXPECT_EQ(money(scalar(QStringLiteral("SELECT Fee FROM otherfee WHERE OtherFeeID = ?"), {id}).toString()),
              money(QStringLiteral("200")));
    EXPECT_EQ(ledgerRows(bh), 1);
    EXPECT_EQ(ledgerFee(bh), money(QStringLiteral("200")));
    after = expenses(day, plate);
    EXPECT_EQ(after.first, before.first + money(QStringLiteral("200")));

    // Deleted, asked twice: the fee, its ledger row and the figure are back where they were.
    for (int r = 0; r < page->records()->rowCount(); ++r)
        if (page->records()->text(r, 0) == bh) page->selectRow(r);
    script->buttons = {ui::Yes, ui::Yes};
    m->pageToolbarClicked(QStringLiteral("Toolbar17"), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM otherfee WHERE BH = ?"), {bh}).toInt(), 0);
    EXPECT_EQ(ledgerRows(bh), 0);
    after = expenses(day, plate);
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace zarv::test

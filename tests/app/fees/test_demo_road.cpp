// A clerk's road over the demo data: a settled demo contract's rent income in
// the income statistics, an other fee booked, changed and deleted on the same
// vehicle and day, with its ledger row and the expense statistics following
// each step, and the operating analysis. The figures expected are worked out from the contract's daily
// rent and the amounts typed, not read from the statistics.
#include <QFile>
#include <QSqlQuery>

#include "app/reports/Reports.h"
#include "platform/db/Command.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/app/fees/DemoRoad.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Each settled demo contract's settlement sheet, printed and read back: the advance less
// the fees total less the violation deposit is the refund, and nothing is owed; the fees
// listed above the total add up to it. The demo settles three days at the model's daily
// rent with 60 overtime, no fee for the distance beyond (the customers are of a member
// grade), 35 highway and 45.50 fuel, on an advance of the deposit and the rent, holding
// 500 against violations.
TEST_F(DemoRoad, SettledContractsPrintSheetsThatAddUp) {
    const auto c = raw();
    QSqlQuery q = db::runStatement(*c,
                                   QStringLiteral("SELECT h.PactID, h.RZJ, f.Deposit FROM hire h JOIN hirefee f ON "
                                                  "f.HireID = h.HireID WHERE h.Status = '完成' ORDER BY h.HireID"),
                                   {});
    const report::Design* d = reports::library().design(QStringLiteral("drpHireComplete"));
    ASSERT_NE(d, nullptr);
    int sheets = 0;
    while (q.next()) {
        const QString pact = q.value(0).toString();
        SCOPED_TRACE(qPrintable(pact));
        const Decimal rent = money(q.value(1).toString()) * Decimal::fromInt(3);
        const Decimal total = rent + Decimal(14050, 2);
        const Decimal advance = money(q.value(2).toString()) + rent;
        report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, d->environment);
        env.run(d->command, {pact});
        const QByteArray pdf = report::renderPdf(*d, env.rows(d->command), QDateTime::currentDateTime());
        report::DataEnvironment::release(reports::kEnv1);
        if (sheets == 0) {
            QFile out(artefactPath(QStringLiteral("demo_settlement_sheet.pdf")));
            if (out.open(QIODevice::WriteOnly)) out.write(pdf);
            keepPagePng(pdf, QStringLiteral("demo_settlement_sheet"));
        }
        const QString page = squeezed(pdfPages(pdf).join(QString()));
        const QStringList expected = {QString(QStringLiteral("费用总计") + total.toFixed(2)),
                                      QString(QStringLiteral("预交金额") + advance.toFixed(2)),
                                      QStringLiteral("违章押金(元)500.00"),
                                      QString(QStringLiteral("退款金额") + (advance - total - Decimal::fromInt(500)).toFixed(2)),
                                      QStringLiteral("欠费金额0.00"),
                                      QString(QStringLiteral("车辆租金") + rent.toFixed(2)),
                                      QStringLiteral("超距金额0.00"),
                                      QStringLiteral("超时金额60.00"),
                                      QStringLiteral("高速35.00"),
                                      QStringLiteral("燃油费用45.50"),
                                      QStringLiteral("事故救援费0.00"),
                                      QStringLiteral("停驶损失费0.00"),
                                      QStringLiteral("加速折旧费0.00")};
        for (const QString& t : expected)
            EXPECT_TRUE(page.contains(t)) << qPrintable(t) << "\n" << qPrintable(page);
        ++sheets;
    }
    EXPECT_EQ(sheets, 4);
}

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

    // Rent income: three days at the daily rent and 60 overtime (no distance fee for the
    // member grade); the fuel owed (45.50) and the tolls (35) are no rent.
    {
        app::frmBuPo income(app::WindowContext{});
        oneDay(income, day);
        choose(income, income.def().dimensions.front().text);
        const auto [total, count] = row(income, plate);
        EXPECT_EQ(total, dailyRent + dailyRent + dailyRent + money(QStringLiteral("60")));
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

// The contract prints read the contract they print: the self-drive form shows
// the days, the planned return and the start hour of contract A even when B
// was stored after it; the hire form prints under each caption the column that
// caption names.
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/hire/RentalCommit.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/app/hire/HireTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

const QDateTime kPrinted(QDate(2024, 5, 1), QTime(14, 30, 0));

class ContractPrints : public HireTest {
protected:
    void TearDown() override {
        report::DataEnvironment::release(reports::kEnv1);
        HireTest::TearDown();
    }
    void store(const QString& pact, int vehicleId, const QDateTime& start, const QDate& back, const char* days) {
        RentalContract c;
        c.customerId = wang;
        c.customerNumber = QStringLiteral("1001");
        c.customerName = QStringLiteral("王五");
        c.vehicleItemId = vehicleId;
        c.odometer = 8800;
        c.pactId = pact;
        c.handler = QStringLiteral("张三");
        c.start = start;
        c.plannedReturn = QDateTime(back, QTime(0, 0));
        c.tier = QStringLiteral("1-7日租");
        c.dailyRent = *Decimal::parse(QStringLiteral("125"));
        c.days = *Decimal::parse(QString::fromLatin1(days));
        c.rent = *Decimal::parse(QStringLiteral("625"));
        c.deposit = *Decimal::parse(QStringLiteral("1000"));
        c.paidNow = *Decimal::parse(QStringLiteral("1625"));
        ZarvDBCall call;
        ASSERT_TRUE(commitRental(call, c, start).stored());
    }
    QStringList print(const char* design, const QString& pact) {
        const report::Design* d = reports::library().design(QString::fromLatin1(design));
        report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, d->environment);
        env.run(d->command, {pact});
        return pdfPages(report::renderPdf(*d, env.rows(d->command), kPrinted));
    }
};

TEST_F(ContractPrints, TheSelfDriveFormShowsTheDaysReturnAndHourOfItsOwnContract) {
    store(QStringLiteral("HT-A"), east, QDateTime(QDate(2014, 3, 4), QTime(14, 30)), QDate(2014, 3, 9), "5");
    store(QStringLiteral("HT-B"), west, QDateTime(QDate(2015, 7, 1), QTime(8, 0)), QDate(2015, 7, 3), "2");
    const QStringList pages = print("drpHT", QStringLiteral("HT-A"));
    ASSERT_EQ(pages.size(), 1);
    // The start row ends with the days; the return row holds year, month, day and hour.
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("8800"))), QStringLiteral("88005")) << qPrintable(pages[0]);
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("2014 "))), QStringLiteral("20143914"));
}

TEST_F(ContractPrints, TheHireFormPrintsUnderEachCaptionItsColumn) {
    store(QStringLiteral("HT-A"), east, QDateTime(QDate(2014, 3, 4), QTime(14, 30)), QDate(2014, 3, 9), "5");
    const QStringList pages = print("drpHireCar", QStringLiteral("HT-A"));
    ASSERT_GE(pages.size(), 1);
    const QString all = squeezed(pages.join(QString()));
    EXPECT_TRUE(all.startsWith(QStringLiteral("租车单"))) << qPrintable(all);
    for (const char* expected : {"预计租期(天)5", "日租金(元)125", "出车里程(千米)8800", "出车油量(升)超时费用",
                                 "证件名称证件号码", "合同编号HT-A", "预交款项(元)1625", "预交押金(元)1000"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(all);
}

TEST_F(ContractPrints, AnUnknownNumberPrintsTheTitleAlone) {
    const QStringList pages = print("drpHireCar", QStringLiteral("HT-NONE"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(squeezed(pages[0]).left(3), QStringLiteral("租车单"));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("租车资料")));
}

}  // namespace
}  // namespace zarv::test

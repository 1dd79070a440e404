// The contract prints read the contract they print: the self-drive form shows
// the days, the planned return and the start hour of contract A even when B
// was stored after it; the hire form prints under each caption the column that
// caption names, each caption whole, with the mode and the driver; the
// settlement sheet prints every fee it sums and captions the balance by its sign.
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
    void store(const QString& pact, int vehicleId, const QDateTime& start, const QDate& back, const char* days,
               const QString& driver = QString()) {
        RentalContract c;
        if (!driver.isEmpty()) {
            c.mode = HireMode::WithDriver;
            c.driver = driver;
        }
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
        last = report::renderPdf(*d, env.rows(d->command), kPrinted);
        return pdfPages(last);
    }
    QByteArray last;  // the last print
};

TEST_F(ContractPrints, TheSelfDriveFormShowsTheDaysReturnAndHourOfItsOwnContract) {
    store(QStringLiteral("HT-A"), east, QDateTime(QDate(2014, 3, 4), QTime(14, 30)), QDate(2014, 3, 9), "5");
    store(QStringLiteral("HT-B"), west, QDateTime(QDate(2015, 7, 1), QTime(8, 0)), QDate(2015, 7, 3), "2");
    const QStringList pages = print("drpHT", QStringLiteral("HT-A"));
    ASSERT_EQ(pages.size(), 1);
    // The start row, its date and time on one line, ends with the days; the return row
    // holds year, month, day and hour.
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("8800"))), QStringLiteral("2014-03-0414:30:0088005"))
        << qPrintable(pages[0]);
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

struct HireFormCase {
    const char* driver;  // empty: self-drive
    std::vector<const char*> shown;
};

// Every caption prints whole beside its value, and the mode and the driver are on the form.
TEST_F(ContractPrints, TheHireFormPrintsWholeCaptionsTheModeAndTheDriver) {
    exec(QStringLiteral("UPDATE vehicle SET HourPaiy = 30, \"limit\" = 300, UnitPaiy = 2 WHERE VehicleID = ?"), {sedan});
    const HireFormCase cases[] = {
        {"", {"超时费用(元/小时)30", "里程限制(千米/天)300", "超距费用(元/千米)2", "综合服务(元/天)", "赠送里程(千米/天)",
              "租赁模式1-7日租", "驾驶方式自驾", "租车时间2014-03-0414:30:00"}},
        {"赵师傅", {"驾驶方式代驾", "司机赵师傅", "超时费用(元/小时)30"}},
    };
    int n = 0;
    for (const HireFormCase& c : cases) {
        SCOPED_TRACE(c.driver);
        const QString pact = QStringLiteral("HT-%1").arg(++n);
        store(pact, n == 1 ? east : west, QDateTime(QDate(2014, 3, 4), QTime(14, 30)), QDate(2014, 3, 9), "5",
              QString::fromUtf8(c.driver));
        const QString all = squeezed(print("drpHireCar", pact).join(QString()));
        for (const char* expected : c.shown)
            EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(all);
    }
}

struct SettledCase {
    const char* sum;
    const char* advance;
    const char* held;  // the deposit held back against violations; nullptr: none
    const char* patch;
    const char* arrears;
    const char* shown;   // the balance under its caption
    const char* absent;  // the other caption
};

// The settlement sheet prints the deposit, the days, every fee and the remark, and
// captions the balance by whether the customer paid or was paid back: by
// advance - total - deposit held, as the settlement stores it.
TEST_F(ContractPrints, TheSettlementSheetPrintsEveryFeeAndCaptionsTheBalanceByItsSign) {
    const SettledCase cases[] = {
        {"460", "250", nullptr, "60", "150", "补交金额60", "退款金额"},
        {"100", "300", nullptr, "150", "0", "退款金额150", "补交金额"},
        // 180 x 4 = 720 rent, 720 paid, 50 held: the customer pays 50 now.
        {"720", "720", "50", "50", "0", "补交金额50.00", "退款金额"},
        // 800 paid: 30 handed back.
        {"720", "800", "50", "30", "0", "退款金额30.00", "补交金额"},
    };
    int n = 0;
    for (const SettledCase& c : cases) {
        SCOPED_TRACE(c.shown);
        const QString pact = QStringLiteral("JS-%1").arg(++n);
        const int vehicle = n % 2 ? east : west;
        // The vehicle is back from the case before.
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {vehicle});
        store(pact, vehicle, QDateTime(QDate(2014, 3, 4), QTime(14, 30)), QDate(2014, 3, 9), "5");
        exec(QStringLiteral("UPDATE hire SET Status = '完成', DateOff = '2014-03-09 16:00:00', Descriptio = '左门划痕', "
                            "EmployeeName2 = '李会计' WHERE PactID = ?"),
             {pact});
        exec(QStringLiteral("UPDATE hirefee SET SumFee = ?, PrePay = ?, PatchPay = ?, Arrearage = ?, OilFee = 12, "
                            "CheSunFee = 7, OtherFee = 9, JYF = 20, TSF = 30, ZJF = 40 "
                            "WHERE HireID = (SELECT HireID FROM hire WHERE PactID = ?)"),
             {QString::fromLatin1(c.sum), QString::fromLatin1(c.advance), QString::fromLatin1(c.patch),
              QString::fromLatin1(c.arrears), pact});
        if (c.held) exec(QStringLiteral("INSERT INTO dzyj (HTBH, yj, status) VALUES (?, ?, '未退')"), {pact, QString::fromLatin1(c.held)});
        const QString all = squeezed(print("drpHireComplete", pact).join(QString()));
        for (const char* expected : {"押金(元)1000", "出车天数5", "燃油费用12", "高速7", "高速9", "事故救援费20",
                                     "停驶损失费30", "加速折旧费40", "备注左门划痕", c.shown})
            EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(all);
        EXPECT_FALSE(all.contains(QString::fromUtf8(c.absent))) << qPrintable(all);
        if (c.held) keepPagePng(last, QStringLiteral("drpHireComplete-%1").arg(pact));
    }
}

// The deposit held back against violations stands on the sheet, so that it adds up:
// 3540.00 paid in advance = 540.00 charged + 500.00 held + 2500.00 handed back.
TEST_F(ContractPrints, TheSettlementSheetShowsTheDepositHeldBack) {
    const QString pact = QStringLiteral("JS-HELD");
    store(pact, east, QDateTime(QDate(2014, 3, 4), QTime(14, 30)), QDate(2014, 3, 9), "5");
    exec(QStringLiteral("UPDATE hire SET Status = '完成', DateOff = '2014-03-09 16:00:00' WHERE PactID = ?"), {pact});
    exec(QStringLiteral("UPDATE hirefee SET SumFee = 540, PrePay = 3540, PatchPay = 2500, Arrearage = 0 "
                        "WHERE HireID = (SELECT HireID FROM hire WHERE PactID = ?)"),
         {pact});
    exec(QStringLiteral("INSERT INTO dzyj (HTBH, yj, status) VALUES (?, 500, '未退')"), {pact});
    const QString all = squeezed(print("drpHireComplete", pact).join(QString()));
    for (const char* expected : {"费用总计540.00", "预交金额3540.00", "违章押金(元)500.00", "退款金额2500.00"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(all);
    // Without a deposit held the line reads 0.00.
    exec(QStringLiteral("DELETE FROM dzyj WHERE HTBH = ?"), {pact});
    EXPECT_TRUE(squeezed(print("drpHireComplete", pact).join(QString())).contains(QStringLiteral("违章押金(元)0.00")));
}

TEST_F(ContractPrints, AnUnknownNumberPrintsTheTitleAlone) {
    const QStringList pages = print("drpHireCar", QStringLiteral("HT-NONE"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(squeezed(pages[0]).left(3), QStringLiteral("租车单"));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("租车资料")));
}

}  // namespace
}  // namespace zarv::test

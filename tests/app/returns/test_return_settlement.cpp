// The return settlement: the totals follow every change (the advance, the
// rent and fees, the violation deposit, the amount paid now), the fee
// computation prices overtime and distance, the submit closes the contract
// with its vehicle back at the user's shop, the sheet and the receipts print.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

#include <QTest>

#include "app/common/PageList.h"
#include "app/members/Receipt.h"
#include "app/reports/Reports.h"
#include "app/returns/Settle.h"
#include "app/returns/frmHCJS.h"
#include "app/returns/frmOrderEnd.h"
#include "data/ZarvDBCall.h"
#include "app/main/Rights.h"
#include "data/hire/Extension.h"
#include "data/hire/RentalCommit.h"
#include "data/members/ReminderPayment.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "platform/settings/Settings.h"
#include "tests/app/returns/ReturnTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// An amount of a case as the fee boxes show it: with two places.
QString places(const char* amount) { return Decimal::parse(QString::fromLatin1(amount))->toFixed(2); }

using app::returns::frmOrderEnd;

// The text as pdftotext gives it back, some ideographs as their radicals: both
// compared in their compatibility forms.
QString plain(const QString& t) {
    return t.normalized(QString::NormalizationForm_KC).replace(QChar(0x2ECB), QChar(0x8F66));
}

// A refusal after which the window read the contract again, with what changed in it.
QString readAgain(const QString& refusal, const QStringList& changed) {
    return refusal + QStringLiteral("\n已重新读取合同：%1。费用已按此重新计算，请核对后再提交。").arg(changed.join(u'；'));
}

class ReturnSettlement : public ReturnTest {
protected:
    std::unique_ptr<frmOrderEnd> window(const QString& pact) {
        return std::make_unique<frmOrderEnd>(app::WindowContext{}, pact);
    }
    static QString caption(const frmOrderEnd& w) { return w.fees()->balanceCaption()->text(); }
    static void type(frmOrderEnd& w, const char* box, const char* text) {
        w.fees()->box(box)->setText(QString::fromLatin1(text));
    }
    // The return at `back` with the readings typed, and the fees computed.
    static bool computedAt(frmOrderEnd& w, const char* back, const char* km, const char* fuel) {
        w.box("Text12")->setText(QString::fromLatin1(back));
        w.box("Text1")->setText(QString::fromLatin1(km));
        w.box("Text5")->setText(QString::fromLatin1(fuel));
        return w.calculate();
    }
    // The spare car rented to 王五 from 8800 km with 40 of fuel for `days` at `daily`,
    // rent and `deposit` paid; whether it was stored.
    bool rentSpare(const QString& pact, const QDateTime& start, int days, int daily, const Decimal& deposit) {
        RentalContract r;
        r.customerId = wang;
        r.customerNumber = QStringLiteral("1001");
        r.customerName = QStringLiteral("王五");
        r.vehicleItemId = spare;
        r.plate = QStringLiteral("京A10003");
        r.odometer = QStringLiteral("8800");
        r.fuel = QStringLiteral("40");
        r.pactId = pact;
        r.handler = QStringLiteral("张三");
        r.start = start;
        r.plannedReturn = start.addDays(days);
        r.tier = QStringLiteral("1-7日租");
        r.dispatchPlace = QStringLiteral("东城店");
        r.dailyRent = Decimal::fromInt(daily);
        r.days = Decimal::fromInt(days);
        r.rent = Decimal::fromInt(daily * days);
        r.deposit = deposit;
        r.paidNow = r.rent + r.deposit;
        ZarvDBCall call;
        return commitRental(call, r, r.start).stored();
    }
    // The east vehicle's plate changed in the vehicle window while a settlement window of kEast
    // was open: the submit is refused, the window reads the contract again and names the plate;
    // submitted again, the settlement stores its ledger rows and deposit on the new plate.
    template <class W>
    void refusedForThePlateThenStored(W& w, const char* submitButton) {
        const QString plate = QStringLiteral("京A1X001");
        {
            ZarvDBCall call;
            call.ModifyVehicleItem(QString::number(east), plate, QStringLiteral("2022-01-10"), QStringLiteral("白"), {}, {},
                                   {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("8800"), {}, {}, {}, {},
                                   {}, {}, QStringLiteral("东城店"), {}, {}, {}, {}, {}, {});
        }
        QPushButton* submit = w.template findChild<QPushButton*>(QString::fromLatin1(submitButton));
        script->shown.clear();
        script->buttons = {ui::Yes};
        w.submit();
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要提交该项记录"),
                                        readAgain(QStringLiteral("所给的车牌号与合同“%1”不符，结算未保存。").arg(kEast),
                                                  {QStringLiteral("车牌号由“京A10001”改为“京A1X001”")})}));
        EXPECT_TRUE(submit->isEnabled());
        EXPECT_EQ(contractState(kEast, east), QStringLiteral("open/租出/0"));
        EXPECT_EQ(w.text("Label58"), plate);

        script->shown.clear();
        script->buttons = {ui::Yes};
        w.submit();
        EXPECT_FALSE(submit->isEnabled()) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(count(QStringLiteral("yzhs"), QStringLiteral("BH = ? AND SerialNumber = ?"), {kEast, plate}), 2);
        EXPECT_EQ(count(QStringLiteral("dzyj"), QStringLiteral("HTBH = ? AND SN = ?"), {kEast, plate}), 1);
    }
    int count(const QString& table, const QString& where, const QVariantList& values) const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values).toInt();
    }
};

struct Totals {
    const char* rent;
    const char* paid;  // typed as the amount paid now; nullptr: left as offered
    const char* caption;
    const char* balance;
    bool typedOver;
    const char* arrears;
};

TEST_F(ReturnSettlement, TheBalanceAndArrearsFollowEveryChange) {
    open(QStringLiteral("东城店"));
    // Advance 300, violation deposit 50.
    const Totals cases[] = {
        {"100", nullptr, "退款金额(元)", "150.00", false, "0.00"},
        {"280", nullptr, "补交金额(元)", "30.00", true, "0.00"},
        {"280", "0", "补交金额(元)", "0", true, "30.00"},  // the amount paid as typed
        {"400", nullptr, "补交金额(元)", "150.00", true, "0.00"},
        {"400", "100", "补交金额(元)", "100", true, "50.00"},
    };
    for (const Totals& c : cases) {
        SCOPED_TRACE(std::string(c.rent) + "/" + (c.paid ? c.paid : "-"));
        auto w = window(kEast);
        EXPECT_EQ(boxText(w->fees(), "Text29"), QStringLiteral("300.00"));
        EXPECT_EQ(boxText(w->fees(), "Text34"), QStringLiteral("50.00"));
        type(*w, "Text64", c.rent);
        if (c.paid) type(*w, "Text30", c.paid);
        EXPECT_EQ(boxText(w->fees(), "Text23"), QString::fromLatin1(c.rent) + QStringLiteral(".00"));
        EXPECT_EQ(caption(*w), QString::fromUtf8(c.caption));
        EXPECT_EQ(boxText(w->fees(), "Text30"), QString::fromLatin1(c.balance));
        EXPECT_EQ(w->fees()->box("Text30")->isEnabled(), c.typedOver);
        EXPECT_EQ(boxText(w->fees(), "Text66"), places(c.arrears));
    }
}

TEST_F(ReturnSettlement, AFeeBoxThatIsNoNumberIsPutBack) {
    open(QStringLiteral("东城店"));
    auto w = window(kEast);
    type(*w, "Text64", "abc");
    type(*w, "Text41", "x");
    EXPECT_EQ(boxText(w->fees(), "Text64"), QStringLiteral("0.00"));
    EXPECT_EQ(boxText(w->fees(), "Text41"), QStringLiteral("0"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});  // the delivery fee alone says so
}

struct Priced {
    const char* mode;  // the contract's "自驾" or "代驾"
    const char* type;  // customer type
    const char* back;  // the time back and the reading back
    const char* km;
    const char* hours;
    const char* overtime;
    const char* beyond;
    const char* fee;
    const char* rent;  // at the agreed 100 a day for the days used
};

TEST_F(ReturnSettlement, TheFeeComputationPricesOvertimeAndDistance) {
    open(QStringLiteral("东城店"));
    // Due back 10:50 at 20 an hour; 300 km a day allowed at 2 a km beyond; out at 8800 km. With a
    // driver the same: the model's 30 an hour and 3 a km with driver are not a return's.
    const Priced cases[] = {
        {"自驾", "临时", "2024-05-01 16:00:00", "9220", "6", "120", "120", "240", "100"},
        {"代驾", "临时", "2024-05-01 16:00:00", "9220", "6", "120", "120", "240", "100"},
        {"自驾", "会员", "2024-05-01 16:00:00", "9220", "6", "120", "120", "0", "100"},
        // A member grade beyond the allowance: neither the kilometres nor a fee are set.
        {"自驾", "普卡会员", "2024-05-01 16:00:00", "9220", "6", "120", "", "0", "100"},
        {"自驾", "临时", "2024-05-01 15:10:00", "9000", "5", "100", "-100", "0", "100"},
        {"自驾", "临时", "2024-05-01 10:00:00", "9100", "0", "0", "0", "0", "100"},
        // Two days later: two days' distance allowed; the rent stops at the planned return,
        // the 47 hours beyond it are the overtime.
        {"自驾", "临时", "2024-05-03 09:00:00", "9500", "47", "940", "100", "200", "100"},
        {"代驾", "临时", "2024-05-03 09:00:00", "9500", "47", "940", "100", "200", "100"},
    };
    for (const Priced& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.type + c.back);
        exec(QStringLiteral("UPDATE customer SET CType = ? WHERE CustomerID = ?"), {QString::fromUtf8(c.type), wang});
        exec(QStringLiteral("UPDATE hire SET HireModal1 = ? WHERE PactID = ?"), {QString::fromUtf8(c.mode), kEast});
        auto w = window(kEast);
        w->box("Text12")->setText(QString::fromLatin1(c.back));
        w->box("Text1")->setText(QString::fromLatin1(c.km));
        w->box("Text5")->setText(QStringLiteral("30"));
        w->calculate();
        EXPECT_EQ(w->box("Text14")->text(), QString::fromLatin1(c.hours));
        EXPECT_EQ(boxText(w->fees(), "Text15"), places(c.overtime));
        EXPECT_EQ(w->box("Text17")->text(), QString::fromLatin1(c.beyond));
        EXPECT_EQ(boxText(w->fees(), "Text18"), places(c.fee));
        EXPECT_EQ(boxText(w->fees(), "Text64"), places(c.rent));
        const Decimal driverFee = *Decimal::parse(boxText(w->fees(), "Text25"));
        EXPECT_EQ(boxText(w->fees(), "Text23"),
                  (*Decimal::parse(QString::fromLatin1(c.overtime)) + *Decimal::parse(QString::fromLatin1(c.fee)) +
                   *Decimal::parse(QString::fromLatin1(c.rent)) + driverFee)
                      .toFixed(2));
    }
}

struct Refused {
    const char* km;
    const char* fuel;
    const char* message;
};

TEST_F(ReturnSettlement, TheComputationRefusesReadingsThatCannotBe) {
    open(QStringLiteral("东城店"));
    const Refused cases[] = {{"9000", "-1", "回车油量不能小于0"},
                             {"9000", "", "回车油量不能小于0"},
                             {"8000", "30", "回车公里数不能小于出车公里数"}};
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.message);
        auto w = window(kEast);
        w->box("Text1")->setText(QString::fromLatin1(c.km));
        w->box("Text5")->setText(QString::fromLatin1(c.fuel));
        script->shown.clear();
        w->calculate();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(w->box("Text14")->text(), QString());
    }
}

TEST_F(ReturnSettlement, ASubmitClosesTheContractAndItsVehicleIsBackAtTheUsersShop) {
    open(QStringLiteral("东城店"));
    exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '西城店' WHERE VehicleItemID = ?"), {east});
    auto w = window(kEast);
    EXPECT_EQ(w->tabs()->currentIndex(), 2);  // on "租金与费用"
    EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("东城店"));
    w->box("Text12")->setText(QStringLiteral("2024-05-01 16:00:00"));
    w->box("Text1")->setText(QStringLiteral("9220"));
    w->box("Text5")->setText(QStringLiteral("30"));
    w->calculate();
    type(*w, "Text64", "100");  // 120 overtime, 240 distance: 460 in all, 210 owed
    type(*w, "Text30", "60");
    script->buttons = {ui::Yes};
    w->submit();
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled()) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM hire WHERE PactID = ?"), {kEast}).toString(), QStringLiteral("完成"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status || '/' || RShopName FROM vehicleitem WHERE VehicleItemID = ?"), {east})
                  .toString(),
              QStringLiteral("待租/东城店"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT OutOil FROM hire WHERE PactID = ?"), {kEast}))->toString(),
              QStringLiteral("-10"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT SUM(YK) FROM fktx WHERE HTBH = ?"), {kEast}))->toString(),
              QStringLiteral("150"));
    // The 60 taken now has its receipt, by the clerk at the time back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM skjl WHERE BH = ?"), {kEast}).toInt(), 1);
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT sk FROM skjl WHERE BH = ?"), {kEast}))->toString(),
              QStringLiteral("60"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOn FROM skjl WHERE BH = ?"), {kEast}).toString(),
              QStringLiteral("2024-05-01 16:00:00"));

    // The settlement sheet prints the settled figures.
    const report::Design* d = reports::library().design(QStringLiteral("drpHireComplete"));
    ASSERT_NE(d, nullptr);
    report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, d->environment);
    env.run(d->command, {kEast});
    const QByteArray pdf = report::renderPdf(*d, env.rows(d->command), QDateTime(QDate(2024, 5, 1), QTime(16, 5)));
    report::DataEnvironment::release(reports::kEnv1);
    const QString page = squeezed(pdfPages(pdf).join(QString()));
    keepPagePng(pdf, QStringLiteral("drpHireComplete"));
    for (const char* t : {"收车结算表", "王五", "京A10001", "欠费金额150", "补交金额60", "还车经办人"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(page);

    // Opened again, the contract is settled.
    script->shown.clear();
    auto again = window(kEast);
    EXPECT_EQ(shown(), QStringList{kSettledText});
    EXPECT_FALSE(again->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
}

struct Incurred {
    const char* back;   // the time back typed; nullptr: left
    const char* typed;  // the rent the clerk types; nullptr: none
    const char* rent;
    const char* swapRent = nullptr;  // where the swap's differs: it counts the days used as they are
};

TEST_F(ReturnSettlement, BothSettlementsStartTheRentAtTheAgreedRateAndKeepOneTheClerkTyped) {
    open(QStringLiteral("东城店"));
    // Out 2024-05-01 09:00 for 3 days at an agreed 280; today's tariff of 430 a day does not count.
    exec(QStringLiteral("UPDATE hire SET RZJ = 280, ZCTS = 3, DateOffYuJu = '2024-05-04 09:00:00' WHERE PactID = ?"),
         {kEast});
    exec(QStringLiteral("UPDATE vehicle SET DailyHireCharge = 430, DailyHireChargeW = 430 WHERE VehicleID = ?"), {sedan});
    const Incurred steps[] = {
        {"2024-05-04 09:00:00", nullptr, "840"},   // 3 × 280
        {"2024-05-04 12:00:00", nullptr, "840"},   // the hours over are overtime, not rent
        {"2024-05-05 09:00:00", nullptr, "840", "1120"},  // the day late is overtime; the swap's 4 × 280
        {"2024-05-01 18:00:00", nullptr, "280"},   // the day of the start counts one
        {nullptr, "800", "800"},
        {"2024-05-04 09:00:00", nullptr, "800"},  // typed, it stays
    };
    const auto walk = [this, &steps](auto& w, bool swap) {
        w.show();
        w.box("Text1")->setText(QStringLiteral("9000"));
        w.box("Text5")->setText(QStringLiteral("30"));
        QLineEdit* rent = w.fees()->box("Text64");
        bool typed = false;
        for (const Incurred& c : steps) {
            SCOPED_TRACE(std::string(c.back ? c.back : "") + "/" + (c.typed ? c.typed : ""));
            if (c.back) w.box("Text12")->setText(QString::fromLatin1(c.back));
            if (c.typed) {
                rent->selectAll();
                QTest::keyClicks(rent, QString::fromLatin1(c.typed));
            }
            // The rent offered shows with two places; one the clerk typed stays as typed.
            if (c.typed) typed = true;
            const char* rentText = swap && c.swapRent ? c.swapRent : c.rent;
            const QString want = typed ? QString::fromLatin1(rentText) : places(rentText);
            EXPECT_EQ(rent->text(), want);
            ASSERT_TRUE(w.calculate()) << qPrintable(shown().join(u'|'));
            EXPECT_EQ(rent->text(), want);
        }
    };
    {
        SCOPED_TRACE("return");
        auto w = window(kEast);
        walk(*w, false);
    }
    {
        SCOPED_TRACE("swap");
        app::returns::frmHCJS w(app::WindowContext{}, {kEast, QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("Sedan"),
                                                       QStringLiteral("1001"), QStringLiteral("王五")});
        walk(w, true);
    }
}

struct Road {
    const char* back;
    const char* deposit;  // the model's, taken at renting, or none
    const char* hours;
    const char* overtime;
    const char* total;
    const char* caption;
    const char* balance;
    bool receipted;  // the amount taken now has its receipt
};

TEST_F(ReturnSettlement, AThreeDayContractAtAnAgreedRateSettlesAsItsFiguresGive) {
    open(QStringLiteral("东城店"));
    // Out at 09:00 on 1 May for 3 days at an agreed 280: rent 840, due back 09:00 on 4 May;
    // overtime at the model's 20 an hour; 50 held against violations.
    const Road cases[] = {
        // 840 + 1000 paid at renting − 840 − 50 held: 950 refunded.
        {"2024-05-04 09:00:00", "1000", "0", "0", "840", "退款金额(元)", "950", false},
        // 3 hours over: 3 × 20 = 60; 1840 − 900 − 50: 890 refunded.
        {"2024-05-04 12:00:00", "1000", "3", "60", "900", "退款金额(元)", "890", false},
        // No deposit: 840 − 900 − 50 = −110: 110 paid now.
        {"2024-05-04 12:00:00", "0", "3", "60", "900", "补交金额(元)", "110", true},
    };
    int n = 0;
    for (const Road& c : cases) {
        SCOPED_TRACE(std::string(c.back) + "/" + c.deposit);
        const QString pact = QStringLiteral("HT-ROAD-%1").arg(++n);
        ASSERT_TRUE(rentSpare(pact, QDateTime(QDate(2024, 5, 1), QTime(9, 0)), 3, 280,
                              *Decimal::parse(QString::fromLatin1(c.deposit))));

        auto w = window(pact);
        const QString back = QString::fromLatin1(c.back);
        w->box("Text12")->setText(back);
        w->box("Text1")->setText(QStringLiteral("9000"));
        w->box("Text5")->setText(QStringLiteral("30"));
        ASSERT_TRUE(w->calculate()) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(w->box("Text14")->text(), QString::fromLatin1(c.hours));
        EXPECT_EQ(boxText(w->fees(), "Text15"), places(c.overtime));
        EXPECT_EQ(boxText(w->fees(), "Text64"), QStringLiteral("840.00"));
        EXPECT_EQ(boxText(w->fees(), "Text23"), places(c.total));
        EXPECT_EQ(caption(*w), QString::fromUtf8(c.caption));
        EXPECT_EQ(boxText(w->fees(), "Text30"), places(c.balance));
        EXPECT_EQ(boxText(w->fees(), "Text66"), QStringLiteral("0.00"));
        script->buttons = {ui::Yes};
        w->submit();
        ASSERT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled()) << qPrintable(shown().join(u'|'));

        const auto amount = [this, &pact](const char* sql) {
            return Decimal::fromVariant(scalar(QString::fromUtf8(sql), {pact})).value_or(Decimal()).toString();
        };
        const auto amountAt = [this, &pact, &back](const char* sql) {
            return Decimal::fromVariant(scalar(QString::fromUtf8(sql), {pact, back})).value_or(Decimal()).toString();
        };
        EXPECT_EQ(amount("SELECT f.HireFee FROM hirefee f JOIN hire h ON h.HireID = f.HireID WHERE h.PactID = ?"),
                  QStringLiteral("840"));
        EXPECT_EQ(amount("SELECT f.PatchPay FROM hirefee f JOIN hire h ON h.HireID = f.HireID WHERE h.PactID = ?"),
                  QString::fromLatin1(c.balance));
        // The rent side of the ledger takes rent and overtime; nothing goes to the other side.
        EXPECT_EQ(amountAt("SELECT ZJ FROM yzhs WHERE BH = ? AND Dateon = ? AND ZJ IS NOT NULL"), QString::fromLatin1(c.total));
        EXPECT_EQ(amountAt("SELECT qt FROM yzhs WHERE BH = ? AND Dateon = ? AND qt IS NOT NULL"), QStringLiteral("0"));
        EXPECT_EQ(amountAt("SELECT SUM(sk) FROM skjl WHERE BH = ? AND DateOn = ?"),
                  c.receipted ? QString::fromLatin1(c.balance) : QStringLiteral("0"));
        EXPECT_EQ(amount("SELECT SUM(YK) FROM fktx WHERE HTBH = ?"), QStringLiteral("0"));
    }
}

struct Back {
    const char* what;
    const char* back;
    const char* hours;
    const char* rent;      // agreed daily rent × the days used up to the planned return
    const char* overtime;  // hours beyond it × 30
    const char* total;
    const char* refund;    // of the 3220 paid at renting
};

TEST_F(ReturnSettlement, ALateReturnPaysItsLateHoursAsOvertimeOnlyOnce) {
    open(QStringLiteral("东城店"));
    // Out 12-12 09:10 for 4 days at 180 (720) with a deposit of 2500, due back 12-16 09:10;
    // overtime 30 an hour; nothing held back against violations.
    exec(QStringLiteral("UPDATE vehicle SET HourPaiy = 30 WHERE VehicleID = ?"), {sedan});
    exec(QStringLiteral("UPDATE yj SET yj = 0"));
    const Back cases[] = {
        // 12-16 09:00 to 12-18 06:00: 45 hours; 4 × 180 + 45 × 30 = 720 + 1350 = 2070; 3220 − 2070.
        {"late", "2026-12-18 06:29:00", "45", "720", "1350", "2070", "1150"},
        {"on time", "2026-12-16 09:10:00", "0", "720", "0", "720", "2500"},
        // Two days used: 2 × 180.
        {"early", "2026-12-14 15:00:00", "0", "360", "0", "360", "2860"},
    };
    int n = 0;
    for (const Back& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pact = QStringLiteral("HT-LATE-%1").arg(++n);
        ASSERT_TRUE(rentSpare(pact, QDateTime(QDate(2026, 12, 12), QTime(9, 10)), 4, 180, Decimal::fromInt(2500)));
        auto w = window(pact);
        ASSERT_TRUE(computedAt(*w, c.back, "8800", "40")) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(w->box("Text14")->text(), QString::fromLatin1(c.hours));
        EXPECT_EQ(boxText(w->fees(), "Text64"), places(c.rent));
        EXPECT_EQ(boxText(w->fees(), "Text15"), places(c.overtime));
        EXPECT_EQ(boxText(w->fees(), "Text23"), places(c.total));
        EXPECT_EQ(caption(*w), QStringLiteral("退款金额(元)"));
        EXPECT_EQ(boxText(w->fees(), "Text30"), places(c.refund));
        script->buttons = {ui::Yes};
        w->submit();
        ASSERT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled()) << qPrintable(shown().join(u'|'));
        const auto stored = [this, &pact](const char* column) {
            return Decimal::fromVariant(scalar(QStringLiteral("SELECT f.%1 FROM hirefee f JOIN hire h ON h.HireID = f.HireID "
                                                              "WHERE h.PactID = ?")
                                                   .arg(QLatin1String(column)),
                                               {pact}))
                .value_or(Decimal())
                .toString();
        };
        EXPECT_EQ(stored("HireFee"), QString::fromLatin1(c.rent));
        EXPECT_EQ(stored("TFee"), QString::fromLatin1(c.overtime));
        EXPECT_EQ(stored("SumFee"), QString::fromLatin1(c.total));
        EXPECT_EQ(stored("PrePay"), QStringLiteral("3220"));
        EXPECT_EQ(stored("PatchPay"), QString::fromLatin1(c.refund));
    }
}

// An extension stored while the window was open: the submit stores nothing, says so and
// computes anew from the amount paid and the planned return stored; submitted again, those go in.
TEST_F(ReturnSettlement, AContractExtendedSinceTheWindowOpenedIsComputedAnewBeforeItIsStored) {
    open(QStringLiteral("东城店"));
    auto w = window(kEast);
    ASSERT_TRUE(computedAt(*w, "2024-05-01 16:00:00", "9220", "30")) << qPrintable(shown().join(u'|'));
    // 100 rent + 6 h × 20 + 120 km × 2 = 460; 300 − 460 − 50: 210 to pay.
    EXPECT_EQ(boxText(w->fees(), "Text23"), QStringLiteral("460.00"));
    EXPECT_EQ(caption(*w), QStringLiteral("补交金额(元)"));
    EXPECT_EQ(boxText(w->fees(), "Text30"), QStringLiteral("210.00"));
    {
        RentalExtension e;
        e.pactId = kEast;
        e.hireId = scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {kEast}).toInt();
        e.start = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
        e.until = QDate(2024, 5, 3);
        e.extraRent = Decimal::fromInt(200);
        e.handler = QStringLiteral("张三");
        e.customerNumber = QStringLiteral("1001");
        e.customerName = QStringLiteral("王五");
        ZarvDBCall call;
        extendRental(call, e, QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    }
    script->shown.clear();
    script->buttons = {ui::Yes};
    w->submit();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要提交该项记录"),
                                    readAgain(kStaleText, {QStringLiteral("还车时间由“2024-05-01 10:50:00”改为“2024-05-03 09:00:00”"),
                                                           QStringLiteral("预交总金额由“300.00”改为“500.00”")})}));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
    EXPECT_EQ(contractState(kEast, east), QStringLiteral("open/租出/0"));
    // Due back 05-03 09:00 now, paid 500: 100 rent, no overtime, 240 distance; 500 − 340 − 50: 110 back.
    EXPECT_EQ(w->box("Text8")->text(), QStringLiteral("2024-05-03 09:00:00"));
    EXPECT_EQ(boxText(w->fees(), "Text29"), QStringLiteral("500.00"));
    EXPECT_EQ(boxText(w->fees(), "Text15"), QStringLiteral("0.00"));
    EXPECT_EQ(boxText(w->fees(), "Text23"), QStringLiteral("340.00"));
    EXPECT_EQ(caption(*w), QStringLiteral("退款金额(元)"));
    EXPECT_EQ(boxText(w->fees(), "Text30"), QStringLiteral("110.00"));
    EXPECT_EQ(w->tabs()->currentIndex(), 2);

    script->buttons = {ui::Yes};
    w->submit();
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled()) << qPrintable(shown().join(u'|'));
    for (const auto& [column, want] : {std::pair{"PrePay", "500"}, std::pair{"PatchPay", "110"}})
        EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT f.%1 FROM hirefee f JOIN hire h ON h.HireID = f.HireID "
                                                             "WHERE h.PactID = ?")
                                                  .arg(QLatin1String(column)),
                                              {kEast}))
                      ->toString(),
                  QLatin1String(want))
            << column;
}

// A payment on the contract's reminder while the window is open: the submit finds the advance
// moved and computes anew, and the refund holds every payment. By hand: back the same day at
// 16:00, one day at the agreed 100; 5 h 10 min beyond 10:50 is 6 h × 20 = 120; 420 km is 120
// beyond the 300 allowed, × 2 = 240; 460 in all. Paid 300 at renting and 250 on the reminder:
// 550 − 460 − 50 held back = 40 refunded; the rent row of 460 on the vehicle's plate.
TEST_F(ReturnSettlement, AReminderPaidSinceTheWindowOpenedIsInTheRefund) {
    open(QStringLiteral("东城店"));
    exec(QStringLiteral("INSERT INTO fktx (HTBH, JK, YK, DateOn) VALUES (?, 300, 250, '2024-05-01 09:00:00')"), {kEast});
    const int reminder = scalar(QStringLiteral("SELECT MAX(FKTXID) FROM fktx WHERE HTBH = ?"), {kEast}).toInt();
    auto w = window(kEast);
    ASSERT_TRUE(computedAt(*w, "2024-05-01 16:00:00", "9220", "30")) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(boxText(w->fees(), "Text23"), QStringLiteral("460.00"));
    EXPECT_EQ(boxText(w->fees(), "Text30"), QStringLiteral("210.00"));
    {
        ReminderPayment p;
        p.reminderId = reminder;
        p.pactId = kEast;
        p.amount = Decimal::fromInt(250);
        p.nextDue = QStringLiteral("2024-05-31");
        p.paidOn = QStringLiteral("2024-05-01");
        p.way = QStringLiteral("现金");
        p.customerNumber = QStringLiteral("1001");
        p.customerName = QStringLiteral("王五");
        p.clerk = QStringLiteral("张三");
        ZarvDBCall call;
        payReminder(call, p, QStringLiteral("2024-05-01 12:00:00"));
    }
    script->shown.clear();
    script->buttons = {ui::Yes};
    w->submit();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要提交该项记录"),
                                    readAgain(kStaleText, {QStringLiteral("预交总金额由“300.00”改为“550.00”")})}));
    EXPECT_EQ(contractState(kEast, east), QStringLiteral("open/租出/0"));
    EXPECT_EQ(boxText(w->fees(), "Text29"), QStringLiteral("550.00"));
    EXPECT_EQ(boxText(w->fees(), "Text23"), QStringLiteral("460.00"));
    EXPECT_EQ(caption(*w), QStringLiteral("退款金额(元)"));
    EXPECT_EQ(boxText(w->fees(), "Text30"), QStringLiteral("40.00"));

    script->buttons = {ui::Yes};
    w->submit();
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled()) << qPrintable(shown().join(u'|'));
    const auto amount = [this](const QString& sql) {
        return Decimal::fromVariant(scalar(sql, {kEast})).value_or(Decimal()).toString();
    };
    const QString fee = QStringLiteral("SELECT f.%1 FROM hirefee f JOIN hire h ON h.HireID = f.HireID WHERE h.PactID = ?");
    EXPECT_EQ(amount(fee.arg(QLatin1String("PrePay"))), QStringLiteral("550"));
    EXPECT_EQ(amount(fee.arg(QLatin1String("SumFee"))), QStringLiteral("460"));
    EXPECT_EQ(amount(fee.arg(QLatin1String("PatchPay"))), QStringLiteral("40"));
    EXPECT_EQ(amount(QStringLiteral("SELECT SUM(sk) FROM skjl WHERE BH = ?")), QStringLiteral("250"));
    EXPECT_EQ(amount(QStringLiteral("SELECT SUM(YK) FROM fktx WHERE HTBH = ?")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT y.SerialNumber FROM yzhs y WHERE y.BH = ? AND y.ZJ = 460"), {kEast}).toString(),
              scalar(QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = ?"), {east}).toString());
}

TEST_F(ReturnSettlement, AfterAPlateChangeTheReturnWindowReadsTheContractAgainAndTheNextSubmitStores) {
    open(QStringLiteral("东城店"));
    auto w = window(kEast);
    ASSERT_TRUE(computedAt(*w, "2024-05-01 16:00:00", "9220", "30")) << qPrintable(shown().join(u'|'));
    refusedForThePlateThenStored(*w, "Command6");
    EXPECT_EQ(w->findChild<app::PageList*>(QStringLiteral("LstHire"))->cell(0, "SerialNumber"), QStringLiteral("京A1X001"));
}

TEST_F(ReturnSettlement, AfterAPlateChangeTheSwapWindowReadsTheContractAgainAndTheNextSubmitStores) {
    open(QStringLiteral("东城店"));
    const app::returns::SwapCustomer c{kEast, QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("Sedan"),
                                       QStringLiteral("1001"), QStringLiteral("王五")};
    app::returns::frmHCJS w(app::WindowContext{}, c);
    w.box("Text12")->setText(QStringLiteral("2024-05-01 16:00:00"));
    w.box("Text1")->setText(QStringLiteral("9000"));
    w.box("Text5")->setText(QStringLiteral("30"));
    ASSERT_TRUE(w.calculate()) << qPrintable(shown().join(u'|'));
    refusedForThePlateThenStored(w, "Command1");
}

// Built directly, without the right to take a car back or to swap, the settlement windows
// show no contract, open not at all and store nothing.
TEST_F(ReturnSettlement, TheSettlementWindowsBuiltDirectlyNeedTheirRights) {
    const struct {
        const char* what;
        app::Right right;
        std::function<std::unique_ptr<QDialog>()> make;
        std::function<void(QDialog&)> submit;
        const char* submitButton;
    } windows[] = {
        {"还车结算", app::Right::Return, [this]() -> std::unique_ptr<QDialog> { return window(kEast); },
         [](QDialog& w) { static_cast<frmOrderEnd&>(w).submit(); }, "Command6"},
        {"换车结算", app::Right::Swap,
         [this]() -> std::unique_ptr<QDialog> {
             return std::make_unique<app::returns::frmHCJS>(
                 app::WindowContext{}, app::returns::SwapCustomer{kEast, QStringLiteral("0.5"), QStringLiteral("1"),
                                                                  QStringLiteral("Sedan"), QStringLiteral("1001"),
                                                                  QStringLiteral("王五")});
         },
         [](QDialog& w) { static_cast<app::returns::frmHCJS&>(w).submit(); }, "Command1"},
    };
    for (const auto& c : windows) {
        SCOPED_TRACE(c.what);
        open(QStringLiteral("东城店"), {rightCode(c.right)});
        std::unique_ptr<QDialog> w = c.make();
        EXPECT_EQ(app::returns::childText(w.get(), "Text7"), QString());  // no contract loaded
        EXPECT_FALSE(w->findChild<QPushButton*>(QString::fromLatin1(c.submitButton))->isEnabled());
        script->shown.clear();
        EXPECT_EQ(w->exec(), QDialog::Rejected);
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
        script->shown.clear();
        script->buttons = {ui::Yes};
        c.submit(*w);
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
        EXPECT_EQ(contractState(kEast, east), QStringLiteral("open/租出/0"));
    }
}

TEST_F(ReturnSettlement, AnEndBeforeTheStartIsRefusedAndNothingIsStored) {
    open(QStringLiteral("东城店"));
    // Out at 2024-05-01 09:00; the end typed before the computation, or changed after it.
    for (const bool computedFirst : {false, true}) {
        SCOPED_TRACE(computedFirst);
        auto w = window(kEast);
        w->box("Text1")->setText(QStringLiteral("9220"));
        w->box("Text5")->setText(QStringLiteral("30"));
        w->box("Text12")->setText(QStringLiteral("2024-05-01 08:59:00"));
        script->shown.clear();
        EXPECT_FALSE(w->calculate());
        EXPECT_EQ(shown(), QStringList{QStringLiteral("时间错误")});
        EXPECT_EQ(w->box("Text14")->text(), QString());
        if (computedFirst) {
            w->box("Text12")->setText(QStringLiteral("2024-05-01 16:00:00"));
            ASSERT_TRUE(w->calculate());
            w->box("Text12")->setText(QStringLiteral("2024-04-30 16:00:00"));
        }
        submitStops(*w, "Command6", QStringLiteral("时间错误"));
    }
}

TEST_F(ReturnSettlement, AChangeSinceTheComputationIsComputedAnewBeforeAnythingIsStored) {
    open(QStringLiteral("东城店"));
    auto w = window(kEast);
    ASSERT_TRUE(computedAt(*w, "2024-05-01 16:00:00", "9220", "30")) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(boxText(w->fees(), "Text15"), QStringLiteral("120.00"));
    w->tabs()->setCurrentIndex(1);
    w->box("Text12")->setText(QStringLiteral("2024-05-01 12:00:00"));  // two hours over
    submitStops(*w, "Command6", app::returns::kRecomputed);
    EXPECT_EQ(w->box("Text14")->text(), QStringLiteral("2"));
    EXPECT_EQ(boxText(w->fees(), "Text15"), QStringLiteral("40.00"));
    EXPECT_EQ(w->tabs()->currentIndex(), 2);

    // Submitted again, the new figures are stored.
    script->buttons = {ui::Yes};
    w->submit();
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled()) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOff FROM hire WHERE PactID = ?"), {kEast}).toString(),
              QStringLiteral("2024-05-01 12:00:00"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT f.TFee FROM hirefee f JOIN hire h ON h.HireID = f.HireID "
                                                         "WHERE h.PactID = ?"),
                                          {kEast}))
                  ->toString(),
              QStringLiteral("40"));
}

TEST_F(ReturnSettlement, TheReceiptsPrintTheSettlementAndEndWithTheGreeting) {
    open(QStringLiteral("东城店"));
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_MC"), QStringLiteral("快车租赁"));
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Phone"), QStringLiteral("010-8888"));
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_WHY"), QStringLiteral("祝您一路平安"));
    auto w = window(kEast);
    w->box("Text35")->setText(QStringLiteral("500"));
    w->box("Text31")->setText(QStringLiteral("120.5"));
    w->box("Text17")->setText(QStringLiteral("12.50"));
    w->box("Text39")->setText(QStringLiteral("200"));
    w->box("Text40")->setText(QStringLiteral("79.5"));
    QTemporaryDir dir;
    const QString before = app::members::setReceiptFolder(dir.path());
    w->PrintAccountReceipt();
    w->PrintCashReceipt();
    app::members::setReceiptFolder(before);
    const auto text = [&dir](int n) {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("receipt-%1.pdf").arg(n)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        keepPagePng(pdf, QStringLiteral("return-receipt-%1").arg(n));
        return plain(squeezed(pdfDrawnText(pdf)));
    };
    const QString account = text(1), cash = text(2);
    // Figures after Latin letters do not come back from the file; the picture shows them.
    for (const char* line : {"快车租赁欢迎您！", "会员卡号:1001临时", "折扣率:0.5", "超距(公里)：12.5", "余额(元)：379.5",
                             "联系电话:010-8888"})
        EXPECT_TRUE(account.contains(plain(QString::fromUtf8(line)))) << line << " in " << qPrintable(account);
    for (const char* line : {"提交金额(元):200", "找零金额(元):79.5", "付款方式：现金"})
        EXPECT_TRUE(cash.contains(plain(QString::fromUtf8(line)))) << line << " in " << qPrintable(cash);
    for (const QString& r : {account, cash}) EXPECT_TRUE(r.endsWith(plain(QStringLiteral("祝您一路平安")))) << qPrintable(r);
}

}  // namespace
}  // namespace zarv::test

// The settlement of a returned vehicle: the open contract's figures, the five
// writes that close it and what they refuse, the single-call returns that do
// the same as one unit, the bare return entry, and the hire views.
#include "tests/data/reservation/ReservationFixture.h"

namespace zarv::test {
namespace {

// Open contracts are closed along two routes, by five separate writes in a set order or by one
// call that does them all, and both are judged by the same sums. The helpers read those sums
// straight from the tables: the customer's distance and points, the points of the member account,
// the status of the hire. The seeded figures are the baseline: kWang has driven 0 and holds 10
// points, and kCarRented's odometer stands at 12000.
class Settlement : public ReservationFixture {
protected:
    // A NULL amount comes out as 0, so an expected 0.0 cannot tell NULL from a stored zero.
    double number(const char* sql, const QVariantList& values) const { return scalar(QString::fromUtf8(sql), values).toDouble(); }
    double distance(int customer) const { return number("SELECT LJGLS FROM customer WHERE CustomerID = ?", {customer}); }
    double points(int customer) const { return number("SELECT JF FROM customer WHERE CustomerID = ?", {customer}); }
    // Points are kept twice, in the customer's row by id and in the jf table by customer number.
    // Both have to move together, which is why there is a helper for each.
    double accountPoints(const char* customerNumber) const {
        return number("SELECT JF FROM jf WHERE CustomerNumber = ?", {QString::fromLatin1(customerNumber)});
    }
    // An open contract has a NULL status, which reads as an empty text here. Tests use emptiness
    // as the sign that a contract is not settled.
    QString hireStatus(int hire) const {
        return scalar(QStringLiteral("SELECT Status FROM hire WHERE HireID = ?"), {hire}).toString();
    }

    // The five writes of the return settlement for kOpenEast (kWang, kCarRented), in its order.
    void settleOpenEast(ZarvDBCall& call) {
        // The distance of 350 is the new reading less the old one, 12350 - 12000.
        call.HireCompleteCu(kWang, 350);
        call.HireCompleteCuJF(kWang, 87.5);
        // The total of 945 is 900 + 30 + 15. This write must come before HireCompleteHire, because
        // fees of a contract already settled are refused.
        call.HireCompleteHireFee(kOpenEast, 900, 30, 0, 0, 15, 0, 945, 1000, 0, 0, 0, 0, 0, 0, QString(), QString(), "55",
                                 "0");
        // The vehicle comes back to a shop other than its own, so the test can see it change
        // shops.
        call.HireCompleteVe(kCarRented, 12350, QStringLiteral("城西店"));
        // This last write marks the contract as done. The end time is unpadded on purpose and must
        // be stored padded.
        call.HireCompleteHire(kOpenEast, "2098-4-20 11:00:00", 12350, 1, QStringLiteral("还车备注"), 0, 0, 0,
                              QStringLiteral("王二"));
    }
};

TEST_F(Settlement, TheOpenContractsFiguresByItsNumber) {
    ZarvDBCall call;
    // EndHire finds a contract by its pact number and only while it is open, so it also serves
    // below as the test of whether a settlement took effect.
    const Collection<HuanCheJieSuan> open = call.EndHire(kPactOpenEast);
    ASSERT_EQ(open.count(), 1);
    const Expected east{{"ID", "80001"},          {"DateOn", "2024-04-01 09:00:00"}, {"dateoffyuju", kDueBack},
                        {"HireModal", "1-7日租"}, {"PactID", kPactOpenEast},       {"HireFee", "800"},
                        {"CGLS", "200"},          {"CYL", "4"},                     {"Descriptio", "备注"},
                        {"DriverFee", "50"},      {"VehicleItemID", "70003"},       {"Deposit", "3000"},
                        {"CustomerID", "40100"},  {"PrePay", "900"},                {"HireModal1", "自驾"},
                        {"EmployeeName", "张三"}, {"SerialNumber", "京A70003"}};
    EXPECT_EQ(differences(open.item(1), east,
                          split("ID, DateOn, dateoffyuju, HireModal, PactID, HireFee, CGLS, CYL, Pawn, Descriptio, DriverFee, "
                                "EmployeeID, VehicleItemID, Deposit, CustomerID, PrePay, HireModal1, EmployeeName, "
                                "SerialNumber")),
              QString());
    // With a driver: the driver of the driver post is the employee; the clerk signed it.
    const HuanCheJieSuan west = call.EndHire(kPactOpenWest).item(1);
    EXPECT_EQ(west.text(QStringLiteral("EmployeeID")), QString::number(kDriver));
    EXPECT_EQ(west.text(QStringLiteral("EmployeeName")), QStringLiteral("王二"));
    EXPECT_EQ(west.text(QStringLiteral("DriverFee")), QString());  // a NULL amount reads empty
    // A settled contract has nothing left to settle and gives an empty list, not an error.
    EXPECT_TRUE(call.EndHire(kPactSettledEast).isEmpty());
    // The apostrophe must be treated as part of the value. If it ended the text in the SQL, this
    // would raise an error instead of finding nothing.
    EXPECT_TRUE(call.EndHire(QStringLiteral("HT'20240401")).isEmpty());

    struct Fees {
        const QString& pact;
        QStringList values;  // HireFee, YJ, XHireFee, FHireFee
    };
    // ShowHireFee also answers for the settled contract, where EndHire gave nothing. Amounts that
    // are NULL come back as empty texts, as in the second contract.
    for (const Fees& f : {Fees{kPactOpenEast, {"800", "1000", "100", "20"}}, Fees{kPactOpenWest, {"600", "", "", ""}},
                          Fees{kPactSettledEast, {"800", "1000", "100", "50"}}}) {
        const Collection<HireComplete> rows = call.ShowHireFee(f.pact);
        ASSERT_EQ(rows.count(), 1) << qPrintable(f.pact);
        QStringList got;
        for (const char* p : {"HireFee", "YJ", "XHireFee", "FHireFee"}) got << rows.item(1).text(QLatin1String(p));
        EXPECT_EQ(got, f.values) << qPrintable(f.pact);
    }
    // A contract without a fee row and a number nobody uses look the same to the caller: both give
    // an empty list.
    EXPECT_TRUE(call.ShowHireFee(kPactOpenNoFee).isEmpty());
    EXPECT_TRUE(call.ShowHireFee(QStringLiteral("HT-UNKNOWN")).isEmpty());
}

TEST_F(Settlement, TheFiveWritesCloseTheContractOnce) {
    ZarvDBCall call;
    settleOpenEast(call);
    EXPECT_TRUE(call.EndHire(kPactOpenEast).isEmpty());
    EXPECT_EQ(distance(kWang), 350.0);
    // The points are added to what was there: 10 + 87.5 = 97.5. The account in the next check
    // holds the same sum.
    EXPECT_EQ(points(kWang), 97.5);
    EXPECT_EQ(accountPoints("C0801"), 97.5);
    EXPECT_EQ(hireStatus(kOpenEast), QStringLiteral("完成"));
    // The unpadded "2098-4-20" went in and the padded form comes out.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOff FROM hire WHERE HireID = ?"), {kOpenEast}).toString(),
              QStringLiteral("2098-04-20 11:00:00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeName2 FROM hire WHERE HireID = ?"), {kOpenEast}).toString(),
              QStringLiteral("王二"));
    EXPECT_EQ(number("SELECT FGLS FROM hire WHERE HireID = ?", {kOpenEast}), 12350.0);
    EXPECT_EQ(number("SELECT SumFee FROM hirefee WHERE HireID = ?", {kOpenEast}), 945.0);
    EXPECT_EQ(number("SELECT PatchPay FROM hirefee WHERE HireID = ?", {kOpenEast}), 55.0);
    EXPECT_EQ(number("SELECT yj FROM hirefee WHERE HireID = ?", {kOpenEast}), 1000.0);  // paid ahead: not a settled figure
    EXPECT_EQ(number("SELECT BS FROM vehicleitem WHERE VehicleItemID = ?", {kCarRented}), 12350.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RShopName FROM vehicleitem WHERE VehicleItemID = ?"), {kCarRented}).toString(),
              QStringLiteral("城西店"));
    EXPECT_EQ(vehicleStatus(kCarRented), QStringLiteral("待租"));

    // The second attempt has a later date and a higher reading, so nothing but the finished status
    // can be the reason for the refusal. The date checked afterwards must still be the first one.
    EXPECT_EQ(errorOf([&] { call.HireCompleteHire(kOpenEast, "2098-04-21 11:00:00", 12400, 1, "", 0, 0, 0, "王二"); })
                  .description(),
              QStringLiteral("该合同已经结算，不能再次结算。"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOff FROM hire WHERE HireID = ?"), {kOpenEast}).toString(),
              QStringLiteral("2098-04-20 11:00:00"));
}

TEST_F(Settlement, BadValuesAreRefusedNamingTheFieldAndChangeNothing) {
    ZarvDBCall call;
    struct Case {
        const char* what;
        // Held as a function so that errorOf can run it and catch what it throws.
        std::function<void()> write;
        const char* refusal;
    };
    // Each case has one bad value and is otherwise fit to pass. The reading 11999 is one below the
    // odometer, and the end 08:59:59 is one second before the contract's start. The vehicle not on
    // hire gets a reading of 99999, so the odometer cannot be what stops it.
    const Case cases[] = {
        {"negative distance", [&] { call.HireCompleteCu(kWang, -5); }, "行驶公里数不能为负数：“-5”。"},
        {"distance no number", [&] { call.HireCompleteCu(kWang, "十二"); }, "行驶公里数必须是数字：“十二”。"},
        {"distance of nobody", [&] { call.HireCompleteCu(49999, 5); }, "该合同的客户已不存在，未能记入行驶公里数。"},
        {"negative points", [&] { call.HireCompleteCuJF(kWang, -1); }, "积分不能为负数：“-1”。"},
        {"points without an account", [&] { call.HireCompleteCuJF(kLi, 3); }, "客户“C0803”没有会员帐户，未能记入积分。"},
        {"reading below the odometer", [&] { call.HireCompleteVe(kCarRented, 11999, "城东店"); },
         "回车公里数 11999 小于车辆“京A70003”的表公里数 12000，未能还车。"},
        {"a vehicle not on hire", [&] { call.HireCompleteVe(kCarFree, 99999, "城东店"); },
         "车辆“京A70001”当前状态为“待租”，不在租，未能还车。"},
        {"no shop", [&] { call.HireCompleteVe(kCarRented, 12500, ""); }, "还车位置不能为空，未能还车。"},
        {"a fee no number",
         [&] { call.HireCompleteHireFee(kOpenEast, 900, "abc", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "0", "0"); },
         "超时费用必须是数字：“abc”。"},
        {"fees of a settled contract",
         [&] { call.HireCompleteHireFee(kSettledEast, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "0", "0"); },
         "该合同已经结算，不能再次结算。"},
        {"hour 24", [&] { call.HireCompleteHire(kOpenEast, "2098-04-20 24:00:00", 12350, 1, "", 0, 0, 0, ""); },
         "实际结束时间不是有效的时间：“2098-04-20 24:00:00”。"},
        {"a reading no number", [&] { call.HireCompleteHire(kOpenEast, "2098-04-20 11:00:00", "9.5.1", 1, "", 0, 0, 0, ""); },
         "回车公里数必须是数字：“9.5.1”。"},
        {"an end before the start",
         [&] { call.HireCompleteHire(kOpenEast, "2024-04-01 08:59:59", 12350, 1, "", 0, 0, 0, ""); }, "时间错误"},
        {"a contract gone", [&] { call.HireCompleteHire(89999, "2098-04-20 11:00:00", 1, 1, "", 0, 0, 0, ""); },
         "该合同已不存在，未能结算。"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.write).description(), QString::fromUtf8(c.refusal)) << c.what;
    // None of the cases above may leave a trace, so these checks compare with the seeded figures
    // once for the whole batch. A write that changed its row before refusing would show here.
    EXPECT_EQ(distance(kWang), 0.0);
    EXPECT_EQ(points(kWang), 10.0);
    EXPECT_EQ(number("SELECT BS FROM vehicleitem WHERE VehicleItemID = ?", {kCarRented}), 12000.0);
    EXPECT_EQ(vehicleStatus(kCarRented), QStringLiteral("租出"));
    EXPECT_TRUE(hireStatus(kOpenEast).isEmpty());
    EXPECT_EQ(number("SELECT HireFee FROM hirefee WHERE HireID = ?", {kOpenEast}), 800.0);
}

TEST_F(Settlement, ASingleCallSettlesAsOneUnit) {
    ZarvDBCall call;
    // Only the reading varies between the two calls below, so it alone decides whether the
    // settlement passes. The total of 950 is 900 + 30 + 15 + 5.
    const auto settleNew = [&](const QVariant& reading) {
        call.HireCompleteNew(kOpenEast, kCarRented, QDateTime(QDate(2098, 4, 20), QTime(11, 0)), reading, 1, "备注", kWang,
                             900, 30, 0, 0, 15, 5, 0, 950, QStringLiteral("城西店"), 0, 0, 0, QStringLiteral("王二"), 1000,
                             350, 87.5, 1, 2, 3, 4, 5, 6, "停车", "洗车");
    };
    // A reading below the odometer fails the whole settlement.
    EXPECT_EQ(errorOf([&] { settleNew(11000); }).description(),
              QStringLiteral("回车公里数 11000 小于车辆“京A70003”的表公里数 12000，未能还车。"));
    // The failed call also carried 350 of distance and 87.5 points. Finding the old figures shows
    // that every part was undone, not only the vehicle's.
    EXPECT_EQ(distance(kWang), 0.0);
    EXPECT_EQ(points(kWang), 10.0);
    EXPECT_EQ(number("SELECT HireFee FROM hirefee WHERE HireID = ?", {kOpenEast}), 800.0);
    EXPECT_TRUE(hireStatus(kOpenEast).isEmpty());

    // The same settlement with a reading above 12000. Had the failed attempt left its sums behind,
    // the distance would now be 700 and the points 185, not 350 and 97.5.
    settleNew(12350);
    EXPECT_TRUE(call.EndHire(kPactOpenEast).isEmpty());
    EXPECT_EQ(distance(kWang), 350.0);
    EXPECT_EQ(accountPoints("C0801"), 97.5);
    EXPECT_EQ(number("SELECT OtherFee FROM hirefee WHERE HireID = ?", {kOpenEast}), 5.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MS2 FROM hirefee WHERE HireID = ?"), {kOpenEast}).toString(), QStringLiteral("洗车"));
    EXPECT_EQ(vehicleStatus(kCarRented), QStringLiteral("待租"));

    // With a driver, for kOpenWest (kZhao, kVanRentedWest): the account amount must be an amount.
    const auto settleWest = [&](const QVariant& account) {
        // The total of 760 is 600 + 60 + 100. The account amount is the only argument that changes
        // between the two calls.
        call.HireComplete(kOpenWest, kVanRentedWest, "王二", "2024-04-06 10:00:00", 800, 1, "", QString::number(kZhao), 600,
                          60, 0, 100, 0, 0, 0, 760, "城西店", 0, 16, 0, "李四", 600, "-160", "160", account, 120, 7);
    };
    // Text that is no number stops the settlement with a type error. The call after it succeeds on
    // the same contract, so this one must have left it open.
    EXPECT_EQ(errorOf([&] { settleWest("一百"); }).number(), db::errc::TypeMismatch);
    settleWest(0);
    EXPECT_EQ(hireStatus(kOpenWest), QStringLiteral("完成"));
    EXPECT_EQ(number("SELECT Arrearage FROM hirefee WHERE HireID = ?", {kOpenWest}), 160.0);
    // The two columns hold the same 160 with opposite signs, as they were passed in.
    EXPECT_EQ(number("SELECT PatchPay FROM hirefee WHERE HireID = ?", {kOpenWest}), -160.0);
    // Had the failed call added its points too, this would be 14.
    EXPECT_EQ(accountPoints("C0802"), 7.0);
    EXPECT_EQ(vehicleStatus(kVanRentedWest), QStringLiteral("待租"));

    // Self-drive, for kOpenNoFee: its fee row is made.
    call.HireCompleteNoDriver(kOpenNoFee, kVanRented, "2024-04-04 12:00:00", 300, 1, "", QString::number(kWang), 400, 0, 0,
                              0, 0, 0, 0, 400, "城东店", 0, 3, 0, "张三", 400, "0", "0", "0", 40, 4);
    // ShowHireFee finds no row for this contract before its settlement, so the amount can only be
    // read here if the settlement created one.
    EXPECT_EQ(number("SELECT SumFee FROM hirefee WHERE HireID = ?", {kOpenNoFee}), 400.0);
    // This contract belongs to kWang as well, so its 40 come on top of the 350 from the first
    // settlement.
    EXPECT_EQ(distance(kWang), 390.0);
    EXPECT_EQ(hireStatus(kOpenNoFee), QStringLiteral("完成"));
}

TEST_F(Settlement, ABareReturnEntryIsStoredWithItsDatesAsIso) {
    ZarvDBCall call;
    // The fee comes as text and the two dates in different forms, one a date value and one
    // unpadded text. The day without a time is stored as midnight.
    call.HuanChe(kWang, QStringLiteral("京A70003"), QStringLiteral("换车"), QStringLiteral("其他"), QDate(2024, 4, 1),
                 QStringLiteral("120.5"), QStringLiteral("2024-4-3"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOff FROM huanche WHERE CustomerID = ?"), {kWang}).toString(),
              QStringLiteral("2024-04-03 00:00:00"));
    EXPECT_EQ(number("SELECT Fee FROM huanche WHERE CustomerID = ?", {kWang}), 120.5);
    // The dates are valid here, so the fee alone is refused, under its own name.
    EXPECT_EQ(errorOf([&] { call.HuanChe(kWang, "", "", "", QDate(2024, 4, 1), "十", QDate(2024, 4, 3)); }).description(),
              QStringLiteral("费用必须是数字：“十”。"));
}

TEST_F(Settlement, TheHireViewsListOpenContractsByCustomerClerkAndHire) {
    ZarvDBCall call;
    EXPECT_EQ(ids(call.ShowHire(kWang)), (QStringList{"80001", "80003"}));
    EXPECT_EQ(ids(call.ShowHireByEmployeeID(kClerk)), (QStringList{"80001", "80003"}));
    // kDriver is the employee shown for contract 80002, yet this list stays empty for that id, so
    // it does not go by the driver.
    EXPECT_TRUE(call.ShowHireByEmployeeID(kDriver).isEmpty());
    EXPECT_EQ(ids(call.ShowHireVeByID(kZhao)), QStringList{"80002"});
    // The NoDriver views leave out a contract that has a driver, both here by customer and below
    // by hire.
    EXPECT_TRUE(call.ShowHireVeByIDNoDriver(kZhao).isEmpty());
    // ShowHire gives 80003 for the same customer as well, but this view does not, so the two are
    // not interchangeable.
    EXPECT_EQ(ids(call.ShowHireVeByIDNoDriver(kWang)), QStringList{"80001"});
    EXPECT_EQ(ids(call.ShowHireVeByHireID(kOpenWest)), QStringList{"80002"});
    EXPECT_TRUE(call.ShowHireVeByHireIDNoDriver(kOpenWest).isEmpty());
    const HuanCheJieSuan west = call.ShowHireVeByHireID(kOpenWest).item(1);
    EXPECT_EQ(west.text(QStringLiteral("EmployeeID")), QString::number(kDriver));
    EXPECT_EQ(west.text(QStringLiteral("DailyHireCharge")), QStringLiteral("300"));
    // Settling takes 80001 out of the views at once, while the customer's other open contract
    // stays listed.
    settleOpenEast(call);
    EXPECT_EQ(ids(call.ShowHire(kWang)), QStringList{"80003"});
    EXPECT_TRUE(call.ShowHireVeByHireIDNoDriver(kOpenEast).isEmpty());
}

}  // namespace
}  // namespace zarv::test

// Each method hands its arguments, in order, to parameters of the declared
// names and sizes: a text one character over a parameter's size is refused
// naming that parameter, a text of its size is not, and a text that is no number
// is refused by a number parameter. An object whose connection failed runs nothing.
#include "tests/data/fleet/FleetFixture.h"
#include "tests/support/ParameterCheck.h"

namespace zarv::test {
namespace {

std::vector<Param> ledger(const char* amount) {
    return {{"@SerialNumber", Text, 20}, {"@Dateon", Text, 25}, {amount, Text, 30}, {"@BH", Text, 66}};
}

std::vector<Param> loan(const char* first) {
    return {{first, Text, 30},       {"@BXK", Text, 30},     {"@JDName", Text, 50}, {"@address", Text, 50},
            {"@Contract", Text, 20}, {"@Phone", Text, 30},   {"@MPhone", Text, 30}, {"@SerialNumber", Text, 30},
            {"@Dateon", Text, 30},   {"@Dateoff", Text, 20}, {"@jdje", Text, 10},   {"@Color", Text, 20},
            {"@MoID", Text, 30},     {"@BodyID", Text, 30},  {"@ysz", Text, 50},    {"@ylf", Text, 50},
            {"@beijian", Text, 100}, {"@Descri", Text, 100}, {"@Employee", Text, 30}};
}

std::vector<Param> violation(const char* first) {
    return {{first, Text, 50},     {"@SN", Text, 50},   {"@DateOn", Text, 50}, {"@DD", Text, 150},
            {"@YY", Text, 150},    {"@CLDD", Text, 120}, {"@ZRR", Text, 30},   {"@WZJE", Text, 30},
            {"@CLFF", Text, 30},   {"@SKJE", Text, 30},  {"@Descri", Text, 100}};
}

#define LEDGER_CASES(Kind, Amount)                                                                          \
    {"AddYZHS" #Kind, [](ZarvDBCall& c, const QVariantList& a) { c.AddYZHS##Kind(s(a, 0), a[1], a[2], s(a, 3)); }, \
     ledger(Amount)},                                                                                       \
    {"ModifyYZHS" #Kind,                                                                                    \
     [](ZarvDBCall& c, const QVariantList& a) { c.ModifyYZHS##Kind(s(a, 0), a[1], a[2], s(a, 3)); }, ledger(Amount)}

#define REMINDER_CASE(Method) \
    {#Method, [](ZarvDBCall& c, const QVariantList& a) { c.Method(a[0]); }, {{"@YDSJ", Text, 30}}}

std::vector<MethodCase> cases() {
    return {
        {"VehicleSearchByDZYDR", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleSearchByDZYDR(s(a, 0)); },
         {{"@Rshopname", Text, 30}}},
        {"VehicleSearchByTypeDZ1R",
         [](ZarvDBCall& c, const QVariantList& a) { c.VehicleSearchByTypeDZ1R(s(a, 0), s(a, 1)); },
         {{"@vehicletypename", Text, 50}, {"@rshopname", Text, 30}}},
        {"ModifyHireFee",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.ModifyHireFee(a[0].toInt(), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                             s(a, 9), a[10], a[11], a[12], a[13], s(a, 14), s(a, 15));
         },
         {{"@VehicleID", Fixed},           {"@VehicleName", Text, 30},  {"@DailyHireCharge", Text, 50},
          {"@WeekHireCharge", Text, 50},   {"@MonthHireCharge", Text, 20}, {"@Deposit", Text, 30},
          {"@Limit", Text, 30},            {"@UnitPaiy", Text, 50},     {"@HourPaiy", Text, 50},
          {"@Description", Text, 100},     {"@DailyHireChargeW", Number}, {"@MonthHireCharge3", Number},
          {"@MonthHireCharge6", Number},   {"@MonthHireCharge12", Number}, {"@UnitPaiyD", Text, 50},
          {"@HourPaiyD", Text, 50}}},
        {"VehicleFeeSearch", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleFeeSearch(s(a, 0)); },
         {{"@VehicleName", Text, 50}}},
        {"ShowVeTypeID", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVeTypeID(s(a, 0)); },
         {{"@VehicleTypeName", Text, 50}}},
        {"DeleteYZHS", [](ZarvDBCall& c, const QVariantList& a) { c.DeleteYZHS(s(a, 0), s(a, 1)); },
         {{"@BH", Text, 66}, {"@SerialNumber", Text, 20}}},
        LEDGER_CASES(WX, "@feefix"),
        LEDGER_CASES(QT, "@fee"),
        LEDGER_CASES(BX, "@bxf"),
        LEDGER_CASES(ZJ, "@zj"),
        LEDGER_CASES(QT1, "@qt"),
        {"ModifyYJ", [](ZarvDBCall& c, const QVariantList& a) { c.ModifyYJ(s(a, 0)); }, {{"@yj", Text, 100}}},
        {"ModifyVeStatus", [](ZarvDBCall& c, const QVariantList& a) { c.ModifyVeStatus(s(a, 0), s(a, 1)); },
         {{"@SerialNumber", Text, 30}, {"@UserN", Text, 25}}},
        {"ModifyVeStatus0", [](ZarvDBCall& c, const QVariantList& a) { c.ModifyVeStatus0(s(a, 0), s(a, 1)); },
         {{"@SerialNumber", Text, 30}, {"@UserN", Text, 25}}},
        REMINDER_CASE(VehicleSearchByNS),
        REMINDER_CASE(VehicleSearchByYL),
        REMINDER_CASE(VehicleSearchByBX),
        REMINDER_CASE(VehicleSearchByYGF),
        REMINDER_CASE(VehicleSearchByYSZ),
        REMINDER_CASE(VehicleSearchByEJWH),
        {"VehicleMove",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.VehicleMove(a[0].toInt(), s(a, 1), s(a, 2), a[3], a[4], s(a, 5), s(a, 6), s(a, 7), s(a, 8));
         },
         {{"@VehicleItemID", Fixed}, {"@PositionNow", Text, 30}, {"@PositionTo", Text, 30}, {"@DateOn", Text, 30},
          {"@DateOffYJ", Text, 30}, {"@Driver", Text, 30}, {"@EmployeeName", Text, 30}, {"@Descri", Text, 100},
          {"@EmployeeID", Text, 10}}},
        {"ShowMoveBySN", [](ZarvDBCall& c, const QVariantList& a) { c.ShowMoveBySN(s(a, 0)); },
         {{"@SerialNumber", Text, 20}}},
        {"ShowMoveByID", [](ZarvDBCall& c, const QVariantList& a) { c.ShowMoveByID(s(a, 0)); }, {{"@MoveID", Text, 20}}},
        {"VehicleMoveComplete",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.VehicleMoveComplete(a[0].toInt(), a[1].toInt(), s(a, 2), a[3], s(a, 4), s(a, 5));
         },
         {{"@MoveID", Fixed}, {"@VehicleItemID", Fixed}, {"@PositionTo", Text, 30}, {"@DateOff", Text, 30},
          {"@Descri", Text, 100}, {"@EmployeeID", Text, 10}}},
        {"VehicleMoveCancel",
         [](ZarvDBCall& c, const QVariantList& a) { c.VehicleMoveCancel(a[0].toInt(), a[1].toInt(), s(a, 2), s(a, 3)); },
         {{"@MoveID", Fixed}, {"@VehicleItemID", Fixed}, {"@PositionNow", Text, 30}, {"@EmployeeID", Text, 10}}},
        {"AddAskMove",
         [](ZarvDBCall& c, const QVariantList& a) { c.AddAskMove(s(a, 0), s(a, 1), a[2], s(a, 3), s(a, 4), s(a, 5)); },
         {{"@RShop1", Text, 50}, {"@RShop2", Text, 50}, {"@QQSJ", Text, 50}, {"@Status", Text, 50},
          {"@Descri", Text, 100}, {"@SerialNumber", Text, 20}}},
        {"AddAskSL", [](ZarvDBCall& c, const QVariantList& a) { c.AddAskSL(a[0], a[1], s(a, 2), s(a, 3), s(a, 4)); },
         {{"@AskMoveID", Text, 50}, {"@SLSJ", Text, 50}, {"@Status", Text, 50}, {"@Descri", Text, 100},
          {"@RShop", Text, 50}}},
        {"AddAskDele", [](ZarvDBCall& c, const QVariantList& a) { c.AddAskDele(a[0]); }, {{"@AskMoveID", Text, 50}}},
        {"AddJD",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddJD(s(a, 0), a[1], s(a, 2), s(a, 3), a[4], s(a, 5), s(a, 6), s(a, 7), a[8], a[9], a[10], s(a, 11),
                     s(a, 12), s(a, 13), s(a, 14), s(a, 15), s(a, 16), s(a, 17), s(a, 18));
         },
         loan("@VehicleID")},
        {"UpdateJD",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.UpdateJD(s(a, 0), a[1], s(a, 2), s(a, 3), a[4], s(a, 5), s(a, 6), s(a, 7), a[8], a[9], a[10], s(a, 11),
                        s(a, 12), s(a, 13), s(a, 14), s(a, 15), s(a, 16), s(a, 17), s(a, 18));
         },
         loan("@JDID")},
        {"AddJDVehicleItem",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddJDVehicleItem(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                                s(a, 9), s(a, 10), s(a, 11), s(a, 12));
         },
         {{"@VehicleID", Text, 30}, {"@Number", Text, 50}, {"@Color", Text, 30}, {"@Status", Text, 30},
          {"@MoID", Text, 30}, {"@BodyID", Text, 30}, {"@Descri", Text, 100}, {"@EmployeeName", Text, 30},
          {"@YSZ", Text, 50}, {"@YLF", Text, 30}, {"@BXK", Text, 30}, {"@BeiJian", Text, 100}, {"@RShopName", Text, 30}}},
        {"DeleteJD", [](ZarvDBCall& c, const QVariantList& a) { c.DeleteJD(s(a, 0)); }, {{"@JDID", Text, 30}}},
        {"AddWZ",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddWZ(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8), s(a, 9), s(a, 10));
         },
         violation("@BH")},
        {"UpWZ",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.UpWZ(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8), s(a, 9), s(a, 10));
         },
         violation("@wzid")},
        {"ShowWZID", [](ZarvDBCall& c, const QVariantList& a) { c.ShowWZID(s(a, 0)); }, {{"@WZID", Text, 30}}},
        {"ShowWZWN",
         [](ZarvDBCall& c, const QVariantList& a) { c.ShowWZWN({}, {}, s(a, 2), s(a, 3), s(a, 4)); },
         {{"@DateOn1", Fixed}, {"@DateOn2", Fixed}, {"@ZRR", Text, 30}, {"@SN", Text, 50}, {"@RshopName", Text, 50}}},
        {"DeleteWZ", [](ZarvDBCall& c, const QVariantList& a) { c.DeleteWZ(s(a, 0)); }, {{"@wzid", Text, 30}}},
        {"TYAdd", [](ZarvDBCall& c, const QVariantList& a) { c.TYAdd(a[0], s(a, 1), a[2], s(a, 3)); },
         {{"@SerialNumber", Text, 30}, {"@TYSJ", Text, 10}, {"@employeename", Text, 30}, {"@Descri", Text, 100}}},
        {"ModifyVehicleItemTY",
         [](ZarvDBCall& c, const QVariantList& a) { c.ModifyVehicleItemTY(s(a, 0), s(a, 1), s(a, 2), s(a, 3)); },
         {{"@VehicleItemID", Integer}, {"@tysj", Text, 50}, {"@Descri", Text, 100}, {"@EmployeeName", Text, 30}}},
        {"ModifyVehicleItemTYQX", [](ZarvDBCall& c, const QVariantList& a) { c.ModifyVehicleItemTYQX(s(a, 0)); },
         {{"@VehicleItemID", Integer}}},
        {"AddTXSN",
         [](ZarvDBCall& c, const QVariantList& a) { c.AddTXSN(s(a, 0), s(a, 1), QStringLiteral("2024-06-01"), s(a, 3), a[4]); },
         {{"@sn", Text, 50}, {"@nr", Text, 250}, {"@DateOn", Fixed}, {"@Employee", Text, 50}, {"@Descri", Text, 100}}},
        {"VehicleNameSearchByRShopName",
         [](ZarvDBCall& c, const QVariantList& a) { c.VehicleNameSearchByRShopName(s(a, 0)); },
         {{"@RShopName", Text, 30}}},
        {"ShowDZByCBH", [](ZarvDBCall& c, const QVariantList& a) { c.ShowDZByCBH(s(a, 0)); }, {{"@BH", Text, 30}}},
    };
}

class FleetParameters : public FleetFixture {};

TEST_F(FleetParameters, EachArgumentGoesToItsParameterWithItsSizeAndKind) {
    checkEachParameter(cases(), QStringLiteral("1"));
}

TEST_F(FleetParameters, AYearOrMonthThatIsNoWholeNumberFailsTheFeeTotal) {
    ZarvDBCall call;
    struct Period {
        const char *nian, *yue, *yue1;
    };
    for (const Period& p : {Period{"二〇二四", "1", "12"}, Period{"2024", "一", "12"}, Period{"2024", "1", ""}}) {
        const QVariant n = QString::fromUtf8(p.nian), y = QString::fromUtf8(p.yue), y1 = QString::fromUtf8(p.yue1);
        EXPECT_EQ(errorOf([&] { call.ShowGLFZHS(n, y, y1); }).number(), db::errc::TypeMismatch) << p.nian << p.yue << p.yue1;
        EXPECT_EQ(errorOf([&] { call.ShowGLFZHSR(n, y, y1, QStringLiteral("城东店")); }).number(), db::errc::TypeMismatch);
    }
}

// With the connection failed, readers give nothing and writers store nothing, without an error.
TEST_F(FleetParameters, AnObjectWhoseConnectionFailedRunsNothing) {
    addFleet();
    breakConnection();
    ZarvDBCall call;
    messages.clear();
    ASSERT_FALSE(call.DBConnected());
    const QString plate = QStringLiteral("粤A70001");
    const QDate day(2024, 6, 1);
    EXPECT_EQ(call.VehicleSearchByDZYD().count(), 0);
    EXPECT_EQ(call.VehicleSearchByDZYDR(kEast).count(), 0);
    EXPECT_EQ(call.VehicleSearchByTypeDZ1R(QStringLiteral("Alpha"), kEast).count(), 0);
    EXPECT_EQ(call.VehicleFeeSearch(QStringLiteral("Sedan")).count(), 0);
    EXPECT_EQ(call.ShowVeTypeID(QStringLiteral("Alpha")).count(), 0);
    EXPECT_EQ(call.ShowYJ().count(), 0);
    EXPECT_EQ(call.ShowGLFZHS(2024, 1, 12).count(), 0);
    EXPECT_EQ(call.ShowGLFZHSR(2024, 1, 12, kEast).count(), 0);
    EXPECT_EQ(call.VehicleSearchByNS(day).count() + call.VehicleSearchByYL(day).count() + call.VehicleSearchByBX(day).count() +
                  call.VehicleSearchByBY().count() + call.VehicleSearchByYGF(day).count() +
                  call.VehicleSearchByYSZ(day).count() + call.VehicleSearchByEJWH(day).count(),
              0);
    EXPECT_EQ(call.ShowMove().count() + call.ShowMoveBySN(plate).count() + call.ShowMoveByID(QStringLiteral("1")).count(), 0);
    EXPECT_EQ(call.AskMoveShow().count() + call.AskMoveShowByID(1).count(), 0);
    EXPECT_EQ(call.JDSearch().count() + call.JDSearchByID(1).count(), 0);
    EXPECT_EQ(call.ShowWZ().count() + call.ShowWZID(QStringLiteral("1")).count(), 0);
    EXPECT_EQ(call.ShowWZWN({}, {}, {}, {}, {}).count(), 0);
    EXPECT_EQ(call.ShowTXSN().count() + call.ShowVehicleName1().count() + call.ShowSerialNumber().count(), 0);
    EXPECT_EQ(call.VehicleNameSearchByRShopName(kEast).count() + call.ShowDZByCBH(plate).count(), 0);

    call.ModifyHireFee(kSedan, "Sedan", "1", "1", "1", "1", "1", "1", "1", "", 1, 1, 1, 1, "1", "1");
    call.AddYZHSWX(plate, day, 100, "WX1");
    call.AddYZHSZJ(plate, day, 100, "HT1");
    call.ModifyYJ(QStringLiteral("500"));
    EXPECT_FALSE(call.ModifyVeStatus(plate, QStringLiteral("clerk")));
    call.VehicleMove(kCarA, kEast, kWest, day, day, "司机", "经办", "", "1");
    call.AddAskMove(kEast, kWest, day, "请求", "", plate);
    call.AddJD(QString::number(kSedan), "", "公司", "", "", "", "", "粤Z1", "2024-06-01 09:00:00", "2024-06-09 09:00:00",
               "100", "白", "", "", "", "", "", "", "经办");
    call.AddJDVehicleItem(QString::number(kSedan), "粤Z1", "白", "待租", "", "", "", "经办", "", "", "", "", kEast);
    call.AddWZ("WZ1", plate, "2024-06-01", "", "", "", "王", "200", "", "0", "");
    EXPECT_FALSE(call.TYAdd(plate, "2024-06-01", "经办", "").isValid());
    call.AddTXSN(plate, "年审", "2024-06-01", "经办", QString());
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));

    EXPECT_EQ(count("yzhs") + count("wz") + count("txsn") + count("jd") + count("askmove") + count("vehiclemove"), 0);
    EXPECT_EQ(count("vehicleitem"), 4);
    EXPECT_EQ(count("vehicleitem", "TY = 0 AND Status = '待租' AND (Status1 IS NULL OR Status1 <> '1')"), 2);
    EXPECT_EQ(scalar("SELECT yj FROM yj").toString().toDouble(), 0.0);
    EXPECT_EQ(scalar("SELECT DailyHireCharge FROM vehicle WHERE VehicleID = ?", {kSedan}).toDouble(), 200.0);
}

}  // namespace
}  // namespace zarv::test

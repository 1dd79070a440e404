// What the fleet methods do with arguments they read themselves, and an
// object whose connection failed runs nothing. The sizes and kinds of every
// parameter are checked over the method registry.
#include "tests/data/fleet/FleetFixture.h"

namespace zarv::test {
namespace {

// Checks two cases in which a fleet call must not do its work: a period that cannot be read as
// numbers, and an object whose connection failed. The first raises an error of its own kind. The
// second is silent: readers return empty lists, writers return as if nothing had been asked, and
// the tables are then compared with what addFleet stored.
class FleetParameters : public FleetFixture {};

TEST_F(FleetParameters, AYearOrMonthThatIsNoWholeNumberFailsTheFeeTotal) {
    ZarvDBCall call;
    struct Period {
        const char *nian, *yue, *yue1;
    };
    // Each period spoils one part: the year in Chinese numerals, the first month, then an empty
    // last month. The empty text counts as a wrong type, not as a month left out.
    for (const Period& p : {Period{"二〇二四", "1", "12"}, Period{"2024", "一", "12"}, Period{"2024", "1", ""}}) {
        const QVariant n = QString::fromUtf8(p.nian), y = QString::fromUtf8(p.yue), y1 = QString::fromUtf8(p.yue1);
        // The error is TypeMismatch and not ProcedureRefused, the number used where a procedure
        // turns down its values.
        EXPECT_EQ(errorOf([&] { call.ShowGLFZHS(n, y, y1); }).number(), db::errc::TypeMismatch) << p.nian << p.yue << p.yue1;
        EXPECT_EQ(errorOf([&] { call.ShowGLFZHSR(n, y, y1, QStringLiteral("城东店")); }).number(), db::errc::TypeMismatch);
    }
}

// With the connection failed, readers give nothing and writers store nothing, without an error.
TEST_F(FleetParameters, AnObjectWhoseConnectionFailedRunsNothing) {
    // The fleet has to be stored before the connection is broken. It also gives the readers rows
    // they could find, so an empty list below means that they did not run.
    addFleet();
    breakConnection();
    ZarvDBCall call;
    // Making the object may itself report the failed connection. Clearing the messages here leaves
    // the check further down with those of the calls alone.
    messages.clear();
    // If the object were connected after all, the calls below would change real rows, so the test
    // stops here.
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
    // A count cannot be negative, so a sum of 0 means that each of the lists is empty.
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

    // The writers get plausible values that differ from what is stored, such as a daily price of 1
    // against 200, so a write that got through would show in the checks at the end.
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

    // The fixture's own queries still reach the database, so the tables can be read after the
    // object's connection failed.
    EXPECT_EQ(count("yzhs") + count("wz") + count("txsn") + count("jd") + count("askmove") + count("vehiclemove"), 0);
    EXPECT_EQ(count("vehicleitem"), 4);
    // Vehicles A and B must both still be free. A withdrawal would change TY and a transfer would
    // change Status, and either would take vehicle A out of this count.
    EXPECT_EQ(count("vehicleitem", "TY = 0 AND Status = '待租' AND (Status1 IS NULL OR Status1 <> '1')"), 2);
    // ModifyYJ was given 500, so 0 shows that it stored nothing.
    EXPECT_EQ(scalar("SELECT yj FROM yj").toString().toDouble(), 0.0);
    EXPECT_EQ(scalar("SELECT DailyHireCharge FROM vehicle WHERE VehicleID = ?", {kSedan}).toDouble(), 200.0);
}

}  // namespace
}  // namespace zarv::test

// The units that write a document with its row in the per-vehicle ledger, on
// both engines: the row is found by the document's number whatever plate it
// carries, takes its plate from the vehicle (a window's other plate is
// refused), follows a vehicle's plate change, and never outlives its document
// when desks change and delete it at once.
#include <functional>

#include "data/analysis/FeeLedger.h"
#include "data/fleet/ViolationLedger.h"
#include "data/insurance/InsuranceLedger.h"
#include "data/refuel/RefuelLedger.h"
#include "data/repair/RepairLedger.h"
#include "platform/db/Decimal.h"
#include "tests/data/writes/WritesFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

const QString kPlate = QStringLiteral("京A70001");  // the free vehicle's plate in the fixture

class LedgerUnits : public WritesFixture {
protected:
    // The rows of a number as "plate amount", amount of the one column written.
    QStringList rows(const QString& bh) const {
        auto c = raw();
        QSqlQuery q = db::runStatement(*c,
                                       QStringLiteral("SELECT SerialNumber, COALESCE(feefix, fee, bxf, ZJ, qt) FROM yzhs "
                                                      "WHERE BH = ? ORDER BY SerialNumber"),
                                       {bh});
        QStringList out;
        while (q.next())
            out << q.value(0).toString().trimmed() + u' ' + Decimal::fromVariant(q.value(1)).value_or(Decimal()).toString();
        return out;
    }
    // The plate changed the way rows written before a plate change moved their rows found it.
    void platePassedBy(int vehicle, const QString& plate) const {
        exec(QStringLiteral("UPDATE vehicleitem SET SerialNumber = ? WHERE VehicleItemID = ?"), {plate, vehicle});
    }
    // The vehicle edit with only the plate changed.
    void plateChanged(int vehicle, const QString& plate) const {
        ZarvDBCall call;
        invoke(call, "ModifyVehicleItem", {{"VehicleItemID", QString::number(vehicle)}, {"Number", plate}});
    }
    QString idOf(const char* table, const char* key, const QString& bh, const char* number = "BH") const {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(QLatin1String(key), QLatin1String(table),
                                                                        QLatin1String(number)),
                      {bh})
            .toString();
    }
};

BuySafety policy(const QString& plate, const QString& price) {
    BuySafety p;
    p.letVehicleItemID(QString::number(70001));
    p.letSerialNumber(plate);
    p.letSafetyName(QStringLiteral("平安保险"));
    p.letSafetyTypeName(QStringLiteral("交强险"));
    p.letDateOn(QStringLiteral("2024-06-01"));
    p.letDateOff(QStringLiteral("2025-05-31"));
    p.letEmployeeName(QStringLiteral("张三"));
    p.letPrice(price);
    p.letBaoDanID(QStringLiteral("PA-1"));
    p.letBH(QStringLiteral("BXF20240601090000"));
    return p;
}

// Third party 100 and no rescue fees: the row is 100 less what was paid.
Accident accident(const QString& plate, const QString& paid) {
    Accident a;
    a.letVehicleItemID(QString::number(70001));
    a.letSerialNumber(plate);
    a.letEmployeeName(QStringLiteral("张三"));
    a.letHappenDate(QDate(2024, 6, 1));
    a.letDSZFY(QStringLiteral("100"));
    a.letPFJE(paid);
    a.letBH(QStringLiteral("SGE20240601090000"));
    return a;
}

Violation violation(const QString& plate, const QString& fine) {
    return {plate, QStringLiteral("2024-06-01"), {}, {}, {}, QStringLiteral("张三"), fine, {}, QStringLiteral("0"), {}};
}

// One kind of document: its number, what the window writes first (9.00 on the free vehicle),
// the change (12.00, on the plate the vehicle has then) and the delete.
struct Kind {
    const char* what;
    QString bh;
    std::function<void(ZarvDBCall&)> write;
    std::function<void(ZarvDBCall&, const QString& plate)> change;
    std::function<void(ZarvDBCall&)> remove;
};

TEST_F(LedgerUnits, EachDocumentFindsItsRowByItsNumberAfterThePlateChanged) {
    const auto id = [this](const char* table, const char* key, const QString& bh, const char* number = "BH") {
        return idOf(table, key, bh, number);
    };
    const QString fee = QStringLiteral("QTF20240601090000"), oil = QStringLiteral("JY20240601090000"),
                  fix = QStringLiteral("WX20240601090000"), wz = QStringLiteral("WZ20240601090000");
    const std::vector<Kind> kinds{
        {"other fee", fee,
         [&](ZarvDBCall& c) {
             addOtherFee(c, kFree, QStringLiteral("张三"), QDate(2024, 6, 1), QStringLiteral("停车费"),
                         QStringLiteral("9.00"), QString(), fee);
         },
         [&](ZarvDBCall& c, const QString&) {
             modifyOtherFee(c, id("otherfee", "OtherFeeID", fee).toInt(), kFree, QStringLiteral("张三"),
                            QDate(2024, 6, 2), QStringLiteral("停车费"), QStringLiteral("12.00"), QString());
         },
         [&](ZarvDBCall& c) { deleteOtherFee(c, id("otherfee", "OtherFeeID", fee).toInt()); }},
        {"refuelling", oil,
         [&](ZarvDBCall& c) {
             addRefuelling(c, kFree, kPlate, QStringLiteral("2024-06-01 09:00:00"), QStringLiteral("汽油"),
                           QStringLiteral("93#"), QStringLiteral("4.50"), QStringLiteral("2"), QStringLiteral("张三"),
                           QString(), QString(), oil);
         },
         [&](ZarvDBCall& c, const QString&) {
             modifyRefuelling(c, id("AddOil", "AddOilID", oil), QStringLiteral("2024-06-02 09:00:00"),
                              QStringLiteral("93#"), QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("12.00"),
                              QString(), QString());
         },
         [&](ZarvDBCall& c) { deleteRefuelling(c, id("AddOil", "AddOilID", oil).toInt()); }},
        {"repair", fix,
         [&](ZarvDBCall& c) {
             c.FixAdd(QStringLiteral("东风汽修厂"), kFree, QStringLiteral("张三"), QStringLiteral("机修"),
                      QStringLiteral("换刹车片"), QStringLiteral("2024-06-01 09:00:00"), QStringLiteral("2024-06-02"),
                      QStringLiteral("10"), QString(), fix);
             completeRepair(c, id("fix", "FixID", fix), QString::number(kFree), QStringLiteral("2024-06-01 17:00:00"),
                            QStringLiteral("9.00"), QString());
         },
         [&](ZarvDBCall& c, const QString&) {
             modifyRepair(c, id("fix", "FixID", fix), QString::number(kFree), QStringLiteral("东风汽修厂"),
                          QStringLiteral("张三"), QStringLiteral("机修"), QStringLiteral("换刹车片"),
                          QStringLiteral("2024-06-01 09:00:00"), QStringLiteral("2024-06-02"), QStringLiteral("12.00"),
                          QString());
         },
         [&](ZarvDBCall& c) { deleteRepair(c, id("fix", "FixID", fix).toInt()); }},
        {"policy", QStringLiteral("BXF20240601090000"), [&](ZarvDBCall& c) { addPolicy(c, policy(kPlate, "9.00")); },
         [&](ZarvDBCall& c, const QString& plate) {
             BuySafety p = policy(plate, "12.00");
             p.letID(id("BuySafety", "BuySafetyID", QStringLiteral("BXF20240601090000")));
             modifyPolicy(c, p);
         },
         [&](ZarvDBCall& c) {
             deletePolicy(c, id("BuySafety", "BuySafetyID", QStringLiteral("BXF20240601090000")).toInt());
         }},
        {"accident", QStringLiteral("SGE20240601090000"),
         // 9.00 = third party 100 less 91 paid; 12.00 = 100 less 88.
         [&](ZarvDBCall& c) { addAccident(c, AccidentKind::Employee, accident(kPlate, "91")); },
         [&](ZarvDBCall& c, const QString& plate) {
             Accident a = accident(plate, "88");
             a.letID(id("accident", "AccidentID", QStringLiteral("SGE20240601090000")));
             modifyAccident(c, AccidentKind::Employee, a);
         },
         [&](ZarvDBCall& c) {
             removeAccident(c, AccidentKind::Employee, id("accident", "AccidentID", QStringLiteral("SGE20240601090000")));
         }},
        {"violation", wz, [&](ZarvDBCall& c) { addViolation(c, wz, violation(kPlate, "9.00")); },
         [&](ZarvDBCall& c, const QString& plate) {
             modifyViolation(c, id("wz", "WZID", wz, "bh"), violation(plate, "12.00"));
         },
         [&](ZarvDBCall& c) { deleteViolation(c, id("wz", "WZID", wz, "bh")); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        exec(QStringLiteral("UPDATE vehicleitem SET SerialNumber = ? WHERE VehicleItemID = ?"), {kPlate, kFree});
        ZarvDBCall call;
        k.write(call);
        ASSERT_EQ(rows(k.bh), QStringList{kPlate + QStringLiteral(" 9")});
        // The row stays on the plate it was written with; the change moves it to the plate now.
        platePassedBy(kFree, QStringLiteral("京A71111"));
        k.change(call, QStringLiteral("京A71111"));
        EXPECT_EQ(rows(k.bh), QStringList{QStringLiteral("京A71111 12")});
        platePassedBy(kFree, QStringLiteral("京A72222"));
        k.remove(call);
        EXPECT_TRUE(rows(k.bh).isEmpty());
    }
    EXPECT_EQ(count("otherfee") + count("AddOil") + count("fix") + count("BuySafety") + count("accident"), 0);
    EXPECT_EQ(count("wz"), 1);  // the fixture's own
}

TEST_F(LedgerUnits, APlateTheVehicleDoesNotCarryIsRefusedAndStoresNothing) {
    const QStringList before = snapshot();
    ZarvDBCall call;
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* told;
    };
    const Case cases[] = {
        {"policy on another vehicle's plate", [&] { addPolicy(call, policy(QStringLiteral("京A70002"), "9")); },
         "车牌号“京A70002”不是所选车辆的车牌号（京A70001），未能保存。"},
        {"accident on another vehicle's plate",
         [&] { addAccident(call, AccidentKind::Employee, accident(QStringLiteral("京A70002"), "1")); },
         "车牌号“京A70002”不是所选车辆的车牌号（京A70001），未能保存。"},
        {"refuelling on another vehicle's plate",
         [&] {
             addRefuelling(call, kFree, QStringLiteral("京A70002"), QStringLiteral("2024-06-01 09:00:00"),
                           QStringLiteral("汽油"), QStringLiteral("93#"), QStringLiteral("7"), QStringLiteral("1"),
                           QStringLiteral("张三"), QString(), QString(), QStringLiteral("JY1"));
         },
         "车牌号“京A70002”不是所选车辆的车牌号（京A70001），未能保存。"},
        {"violation on a plate no vehicle has",
         [&] { addViolation(call, QStringLiteral("WZ2"), violation(QStringLiteral("京Z99999"), "100")); },
         "没有车牌号为“京Z99999”的车辆，违章未保存。"},
    };
    for (const Case& c : cases) {
        const db::DbError e = errorOf(c.write);
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << c.what;
        EXPECT_EQ(e.description(), QString::fromUtf8(c.told)) << c.what;
    }
    // A change of the fixture's violation to a plate no vehicle has.
    EXPECT_EQ(errorOf([&] { modifyViolation(call, QString::number(kViolation), violation(QStringLiteral("京Z99999"), "1")); })
                  .description(),
              QStringLiteral("没有车牌号为“京Z99999”的车辆，违章未保存。"));
    EXPECT_EQ(snapshot(), before);
    // A withdrawn vehicle's plate still takes a violation; the ledger row carries it.
    addViolation(call, QStringLiteral("WZ3"), violation(QStringLiteral("京A70004"), "50"));
    EXPECT_EQ(rows(QStringLiteral("WZ3")), QStringList{QStringLiteral("京A70004 50")});
}

TEST_F(LedgerUnits, AFeeForAPlateOfTwentyFiveCharactersIsStoredWithItsRow) {
    const QString plate(25, u'车');
    plateChanged(kFree, plate);
    ZarvDBCall call;
    addOtherFee(call, kFree, QStringLiteral("张三"), QDate(2024, 6, 1), QStringLiteral("停车费"), QStringLiteral("9"),
                QString(), QStringLiteral("QTF1"));
    EXPECT_EQ(rows(QStringLiteral("QTF1")), QStringList{plate + QStringLiteral(" 9")});
    // The column's width is the bound: one more character is refused by name.
    EXPECT_EQ(errorOf([&] { call.AddYZHSQT(QString(51, u'车'), QDate(2024, 6, 1), 1, QStringLiteral("QTF2")); }).number(),
              db::errc::ValueTooLong);
}

// The year's figures of a plate: "feefix fee" of ShowDCXYN, empty when it is not listed.
QString yearOf(ZarvDBCall& call, const QString& plate) {
    const auto money = [](const QVariant& v) { return Decimal::parse(v.toString()).value_or(Decimal()).toString(); };
    for (const YZHS& r : call.ShowDCXYN(2024, 1, 12))
        if (r.getSerialNumber().toString().trimmed() == plate) return money(r.getFeeFix()) + u' ' + money(r.getFee());
    return QString();
}

TEST_F(LedgerUnits, APlateChangeTakesTheVehiclesRowsAlongAndLeavesTheOldPlateNothing) {
    ZarvDBCall call;
    addOtherFee(call, kFree, QStringLiteral("张三"), QDate(2024, 6, 1), QStringLiteral("停车费"), QStringLiteral("9"),
                QString(), QStringLiteral("QTF1"));
    // The fixture's row "D-1" of 10.00 on the plate, from no document of this system.
    plateChanged(kFree, QStringLiteral("京A71111"));
    EXPECT_EQ(rows(QStringLiteral("QTF1")), QStringList{QStringLiteral("京A71111 9")});
    EXPECT_EQ(rows(QStringLiteral("D-1")), QStringList{QStringLiteral("京A71111 10")});
    EXPECT_EQ(yearOf(call, QStringLiteral("京A71111")), QStringLiteral("10 9"));
    // Another vehicle takes the old plate: none of the history is charged to it.
    plateChanged(kFree2, kPlate);
    EXPECT_EQ(yearOf(call, kPlate), QString());
    EXPECT_EQ(count("yzhs", "SerialNumber = ?", {kPlate}), 0);
    // An edit that keeps the plate moves nothing.
    plateChanged(kFree, QStringLiteral("京A71111"));
    EXPECT_EQ(count("yzhs", "SerialNumber = ?", {QStringLiteral("京A71111")}), 2);
}

TEST_F(LedgerUnits, WhileAWithdrawnVehicleKeepsTheOldPlateOnlyTheVehiclesOwnRowsMove) {
    // The withdrawn vehicle's plate taken by the free one, each with a fee on it.
    plateChanged(kFree, QStringLiteral("京A70004"));
    ZarvDBCall call;
    addOtherFee(call, kFree, QStringLiteral("张三"), QDate(2024, 6, 1), QStringLiteral("停车费"), QStringLiteral("9"),
                QString(), QStringLiteral("QTF1"));
    insert(QStringLiteral("otherfee"), {{"VehicleItemID", kWithdrawn}, {"EmployeeName", "张三"}, {"DatePut", "2023-12-01"},
                                        {"OtherFeeName", "停车费"}, {"Fee", 7}, {"BH", "QTF0"}});
    insert(QStringLiteral("yzhs"), {{"SerialNumber", "京A70004"}, {"Dateon", "2023-12-01"}, {"fee", 7}, {"BH", "QTF0"}});
    // A violation from before the withdrawal is the withdrawn vehicle's; one after it is this one's.
    insert(QStringLiteral("wz"), {{"bh", "WZ-OLD"}, {"SN", "京A70004"}, {"DateOn", "2023-12-05 10:00:00"}, {"WZJE", 5}});
    insert(QStringLiteral("yzhs"), {{"SerialNumber", "京A70004"}, {"Dateon", "2023-12-05"}, {"feefix", 5}, {"BH", "WZ-OLD"}});
    addViolation(call, QStringLiteral("WZ-NEW"), violation(QStringLiteral("京A70004"), "6"));
    plateChanged(kFree, QStringLiteral("京A71111"));
    EXPECT_EQ(rows(QStringLiteral("QTF1")), QStringList{QStringLiteral("京A71111 9")});
    EXPECT_EQ(rows(QStringLiteral("QTF0")), QStringList{QStringLiteral("京A70004 7")});
    EXPECT_EQ(rows(QStringLiteral("WZ-NEW")), QStringList{QStringLiteral("京A71111 6")});
    EXPECT_EQ(rows(QStringLiteral("WZ-OLD")), QStringList{QStringLiteral("京A70004 5")});
    EXPECT_EQ(idOf("wz", "SN", QStringLiteral("WZ-NEW"), "bh"), QStringLiteral("京A71111"));
    EXPECT_EQ(idOf("wz", "SN", QStringLiteral("WZ-OLD"), "bh"), QStringLiteral("京A70004"));
}

// A plate change takes along the reminders and deposits of the vehicle's contracts and those of
// no contract; those of another vehicle's contract stay. While a withdrawn vehicle still carries
// the old plate, only the rows of the vehicle's own contracts go.
TEST_F(LedgerUnits, APlateChangeTakesTheRemindersAndDepositsOfTheVehiclesContractsAlong) {
    insert(QStringLiteral("hire"), {{"HireID", kSettled + 1}, {"CustomerID", kWang}, {"VehicleItemID", kWithdrawn},
                                    {"PactID", "HT-W"}, {"DateOn", "2023-12-01 09:00:00"}, {"Status", "完成"}});
    exec(QStringLiteral("DELETE FROM fktx"));
    // A reminder and a deposit of each contract on the plate, and of none.
    const auto put = [this](const QString& plate) {
        for (const char* htbh : {"HT-OPEN", "HT-DONE", "HT-W", ""}) {
            insert(QStringLiteral("fktx"), {{"HTBH", htbh}, {"JK", 0}, {"YK", 10}, {"SN", plate}});
            insert(QStringLiteral("dzyj"), {{"HTBH", htbh}, {"yj", 50}, {"SN", plate}});
        }
    };
    // "contract plate" of every row of the table, in contract order.
    const auto plates = [this](const char* table) {
        auto c = raw();
        QSqlQuery q = db::runStatement(
            *c, QStringLiteral("SELECT HTBH, SN FROM %1 ORDER BY HTBH").arg(QLatin1String(table)), {});
        QStringList out;
        while (q.next()) out << q.value(0).toString().trimmed() + u' ' + q.value(1).toString().trimmed();
        return out;
    };
    const struct {
        const char* what;
        const char* was;  // the rented vehicle's plate when the rows are written
        QStringList after;
    } cases[] = {
        {"no other vehicle carries the plate", "京A70003",
         {QStringLiteral(" 京A71111"), QStringLiteral("HT-DONE 京A70003"), QStringLiteral("HT-OPEN 京A71111"),
          QStringLiteral("HT-W 京A70003")}},
        {"the withdrawn vehicle carries it", "京A70004",
         {QStringLiteral(" 京A70004"), QStringLiteral("HT-DONE 京A70004"), QStringLiteral("HT-OPEN 京A71111"),
          QStringLiteral("HT-W 京A70004")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM fktx"));
        exec(QStringLiteral("DELETE FROM dzyj"));
        plateChanged(kRented, QString::fromUtf8(c.was));
        put(QString::fromUtf8(c.was));
        plateChanged(kRented, QStringLiteral("京A71111"));
        EXPECT_EQ(plates("fktx"), c.after);
        EXPECT_EQ(plates("dzyj"), c.after);
    }
    // Another vehicle takes the old plate: nothing of the rented vehicle's contracts is on it.
    plateChanged(kFree, QStringLiteral("京A70003"));
    EXPECT_EQ(count("fktx", "HTBH = 'HT-OPEN' AND SN = ?", {QStringLiteral("京A70003")}), 0);
    EXPECT_EQ(count("dzyj", "HTBH = 'HT-OPEN' AND SN = ?", {QStringLiteral("京A70003")}), 0);
}

// A plate change carries the vehicle's violations with their rows; the violation window, its
// plate left as it loaded it, writes the plate the vehicle has now: not refused for a plate no
// vehicle has, nor charged to the vehicle that takes the old plate.
TEST_F(LedgerUnits, AViolationFollowsItsVehiclesPlateAndIsChangedUnderThePlateNow) {
    ZarvDBCall call;
    addViolation(call, QStringLiteral("WZ2"), violation(kPlate, "9.00"));
    const QString wz2 = idOf("wz", "WZID", QStringLiteral("WZ2"), "bh");
    const QString loaded = kPlate;  // as the change window opened before the plate change
    plateChanged(kFree, QStringLiteral("京A71111"));
    for (const char* bh : {"WZ2", "WZ-1"})
        EXPECT_EQ(idOf("wz", "SN", QLatin1String(bh), "bh"), QStringLiteral("京A71111")) << bh;
    EXPECT_EQ(rows(QStringLiteral("WZ2")), QStringList{QStringLiteral("京A71111 9")});

    modifyViolation(call, wz2, violation(loaded, "12.00"), loaded);
    EXPECT_EQ(idOf("wz", "SN", QStringLiteral("WZ2"), "bh"), QStringLiteral("京A71111"));
    EXPECT_EQ(rows(QStringLiteral("WZ2")), QStringList{QStringLiteral("京A71111 12")});
    // Another vehicle takes the old plate: the violation stays with its own.
    plateChanged(kFree2, kPlate);
    modifyViolation(call, wz2, violation(loaded, "15.00"), loaded);
    EXPECT_EQ(idOf("wz", "SN", QStringLiteral("WZ2"), "bh"), QStringLiteral("京A71111"));
    EXPECT_EQ(rows(QStringLiteral("WZ2")), QStringList{QStringLiteral("京A71111 15")});
    EXPECT_EQ(count("yzhs", "SerialNumber = ?", {kPlate}), 0);
    // A window opened now, the clerk typing another vehicle's plate: written as typed.
    modifyViolation(call, wz2, violation(kPlate, "16.00"), QStringLiteral("京A71111"));
    EXPECT_EQ(rows(QStringLiteral("WZ2")), QStringList{kPlate + QStringLiteral(" 16")});
}

// Four desks change a violation, its plate left as their windows loaded it, while four change
// its vehicle's plate, round after round: the violation and its row end on the plate the vehicle
// has, and no desk waits on another half-way.
TEST_F(LedgerUnits, ViolationChangesRacingPlateChangesLeaveTheViolationOnTheVehiclesPlate) {
    const int rounds = isPostgres() ? 10 : 4;
    ZarvDBCall setup;
    addViolation(setup, QStringLiteral("WZ2"), violation(kPlate, "9.00"));
    const QString wz2 = idOf("wz", "WZID", QStringLiteral("WZ2"), "bh");
    for (int round = 0; round < rounds; ++round) {
        const QString loaded = idOf("wz", "SN", QStringLiteral("WZ2"), "bh");
        const std::vector<DeskOutcome> told = desksAtOnce(8, [&](int desk, ZarvDBCall& call) {
            if (desk % 2) {
                invoke(call, "ModifyVehicleItem",
                       {{"VehicleItemID", QString::number(kFree)}, {"Number", QStringLiteral("京V%1-%2").arg(round).arg(desk)}});
            } else {
                modifyViolation(call, wz2, violation(loaded, QString::number(10 + desk)), loaded);
            }
            return DeskOutcome{true, QString()};
        });
        for (const DeskOutcome& d : told) {
            EXPECT_TRUE(d.stored) << "round " << round << ": " << qPrintable(d.told);
        }
        const QString plate =
            scalar(QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = ?"), {kFree}).toString();
        EXPECT_EQ(idOf("wz", "SN", QStringLiteral("WZ2"), "bh"), plate) << "round " << round;
        ASSERT_EQ(rows(QStringLiteral("WZ2")).size(), 1);
        EXPECT_TRUE(rows(QStringLiteral("WZ2")).first().startsWith(plate + u' ')) << qPrintable(rows(QStringLiteral("WZ2")).first());
    }
}

// Four desks change a fee (vehicle and amount) while four delete it, round after round: a
// fee that is gone leaves no ledger row, and one that stays has exactly its own.
TEST_F(LedgerUnits, AFeeDeletedWhileOthersChangeItNeverLeavesItsRow) {
    const int rounds = isPostgres() ? 10 : 4;
    for (int round = 0; round < rounds; ++round) {
        const QString bh = QStringLiteral("QTF2024060109%1").arg(round, 4, 10, QChar(u'0'));
        {
            ZarvDBCall call;
            addOtherFee(call, kFree, QStringLiteral("张三"), QDate(2024, 6, 1), QStringLiteral("停车费"),
                        QStringLiteral("9"), QString(), bh);
        }
        const int fee = idOf("otherfee", "OtherFeeID", bh).toInt();
        const std::vector<DeskOutcome> told = desksAtOnce(8, [&](int desk, ZarvDBCall& call) {
            if (desk % 2)
                deleteOtherFee(call, fee);
            else
                modifyOtherFee(call, fee, desk % 4 ? kFree : kFree2, QStringLiteral("张三"), QDate(2024, 6, 1),
                               QStringLiteral("停车费"), QString::number(10 + desk), QString());
            return DeskOutcome{true, QString()};
        });
        int deleted = 0;
        for (const DeskOutcome& d : told) {
            if (!d.stored) { EXPECT_EQ(d.told, QStringLiteral("该其它费用记录已不存在。")) << "round " << round; }
        }
        for (size_t desk = 1; desk < told.size(); desk += 2) deleted += told[desk].stored;
        EXPECT_EQ(deleted, 1) << "round " << round;
        EXPECT_EQ(count("otherfee", "BH = ?", {bh}), 0);
        EXPECT_TRUE(rows(bh).isEmpty()) << "round " << round << ": " << qPrintable(rows(bh).join(u','));
    }
}

}  // namespace
}  // namespace zarv::test

// Sending a vehicle to repair, completing, changing and deleting a repair: the
// vehicle's status follows the repair, the ledger row follows it in the same
// unit, and every refusal leaves the database as it was. Repair types and
// repair shops: names not empty and used once.
#include "data/frame/DocumentNumber.h"
#include "data/repair/RepairLedger.h"
#include "tests/data/repair/RepairFixture.h"

namespace zarv::test {
namespace {

// The fixture's rows carry IDs of their own, so new rows sort by name here.
template <class R>
QStringList sorted(const Collection<R>& c, const char* property) {
    QStringList out = texts(c, property);
    // The sort goes by character code and not by a Chinese collation, and the expected lists have
    // to be written in that order: 机修, 电工, 钣金, and 东风修理厂 before 南方汽修.
    out.sort();
    return out;
}

// The tests write through the ZarvDBCall they pass in, and the helpers then read the stored
// columns directly with SQL. A fault in the reads under test therefore cannot hide a wrong row.
class Repairs : public RepairFixture {
protected:
    // Sends the vehicle with the number; the other values as a window fills them.
    void send(ZarvDBCall& call, int vehicle, const QString& bh, const QVariant& dateOn = QStringLiteral("2024-05-03 09:07:05"),
              const QVariant& dateOffYJ = QStringLiteral("2024-05-04"), const QVariant& fee = QStringLiteral("300")) {
        // The arguments follow FixAdd's declared order, with the remarks second to last and the
        // repair number last. Shop, employee and type are names and not IDs. The default start of
        // 09:07:05 matters to the completion tests, which try an end just before it.
        call.FixAdd(QStringLiteral("东风修理厂"), vehicle, QStringLiteral("张三"), QStringLiteral("机修"),
                    QStringLiteral("更换刹车片"), dateOn, dateOffYJ, fee, QString(), bh);
    }
    int fixOf(const QString& bh) const {
        // FixAdd hands back no ID, so a test finds the new repair by its number and needs a number
        // that no other row uses.
        return scalar(QStringLiteral("SELECT FixID FROM fix WHERE BH = ?"), {bh}).toInt();
    }
    QString fixValue(const char* column, int fix) const {
        // A column name cannot be bound as a parameter, so it is put into the statement text,
        // while the ID is bound. Pass only literal column names here.
        return scalar(QStringLiteral("SELECT %1 FROM fix WHERE FixID = ?").arg(QLatin1String(column)), {fix}).toString();
    }
};

TEST_F(Repairs, SendingTakesAFreeVehicleIntoRepair) {
    ZarvDBCall call;
    // The number is the prefix followed by year, month, day, hour, minute and second, each padded
    // with zeros: 2024-05-03 09:07:05 becomes 20240503090705.
    const QString bh = documentNumber(QStringLiteral("WX"), QDateTime(QDate(2024, 5, 3), QTime(9, 7, 5)));
    EXPECT_EQ(bh, QStringLiteral("WX20240503090705"));
    // Here the dates go in as QDateTime and QDate, where other tests send text. The expected end
    // is the day of the start itself; taken as midnight it would lie before 09:07:05 and be
    // refused.
    send(call, kCarEast, bh, QDateTime(QDate(2024, 5, 3), QTime(9, 7, 5)), QDate(2024, 5, 3));
    EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("修理"));
    const int fix = fixOf(bh);
    EXPECT_EQ(fixValue("DateOn", fix), QStringLiteral("2024-05-03 09:07:05"));
    EXPECT_EQ(fixValue("DateOffYJ", fix), QStringLiteral("2024-05-03"));  // the expected end counts its whole day
    EXPECT_TRUE(fixValue("DateOff", fix).isEmpty());
    EXPECT_EQ(texts(call.VehicleSearchInFix(), "SerialNumber"), QStringList{kPlateEast});
    // The vehicle belongs to the east shop, so the same search limited to the west shop must give
    // nothing.
    EXPECT_EQ(texts(call.VehicleSearchInFixR(kWest), "SerialNumber"), QStringList{});
    EXPECT_EQ(texts(call.FixVehicleSearch(kPlateEast), "BH"), QStringList{bh});
    EXPECT_TRUE(call.ShowFixHis().item(1).getDateOff().toString().isEmpty());
}

TEST_F(Repairs, SendingRefusesWhatItCannotStoreAndStoresNothing) {
    // This vehicle has the status 待租, so its status alone would let it be sent. TY = 1 is the one
    // thing that can lead to the refusal for a withdrawn vehicle.
    insert(QStringLiteral("vehicleitem"), {{"VehicleItemID", 70008}, {"VehicleID", kSedan}, {"SerialNumber", "粤A70008"},
                                           {"Status", "待租"}, {"RShopName", kEast}, {"TY", 1}});
    {
        // The first repair takes kCarEast2 and the number WX-TAKEN, which the cases "in repair"
        // and "number used" rely on. The block ends the object's life before the cases begin.
        ZarvDBCall seed;
        send(seed, kCarEast2, QStringLiteral("WX-TAKEN"));
    }
    // Each row is meant to fail for one reason only, so the other values stay valid: "in repair"
    // uses a fresh number and "number used" a free vehicle. In "end before start" the start is
    // 2024-05-04 00:00, the first moment after the expected end's day 2024-05-03, so it is refused
    // although that day counts whole. A null refusal means that only an error is required and its
    // text is left open.
    const struct {
        const char* what;
        int vehicle;
        const char* bh;
        const char* dateOn;
        const char* dateOffYJ;
        const char* fee;
        const char* refusal;
    } cases[] = {
        {"in repair", kCarEast2, "WX-2", "2024-05-03 09:00", "2024-05-04", "300", "该车已在修理中"},
        {"rented out", kCarOut, "WX-3", "2024-05-03 09:00", "2024-05-04", "300", "该车辆当前状态为“租出”，不能送修。"},
        {"withdrawn", 70008, "WX-4", "2024-05-03 09:00", "2024-05-04", "300", "该车辆已退营，不能送修。"},
        {"no such vehicle", 79999, "WX-5", "2024-05-03 09:00", "2024-05-04", "300", "所选车辆不存在，维修记录未保存。"},
        {"no number", kCarEast, " ", "2024-05-03 09:00", "2024-05-04", "300", "维修编号不能为空，维修记录未保存。"},
        {"number used", kCarEast, "WX-TAKEN", "2024-05-03 09:00", "2024-05-04", "300",
         "维修编号“WX-TAKEN”已被使用，维修记录未保存。"},
        {"end before start", kCarEast, "WX-6", "2024-05-04 00:00", "2024-05-03", "300", "预计结束时间有误"},
        {"estimate negative", kCarEast, "WX-7", "2024-05-03 09:00", "2024-05-04", "-1", "预计费用不能为负数：“-1”。"},
        {"estimate no number", kCarEast, "WX-8", "2024-05-03 09:00", "2024-05-04", "三百", nullptr},
    };
    for (const auto& c : cases) {
        ZarvDBCall call;
        const db::DbError e = errorOf([&] {
            send(call, c.vehicle, QString::fromUtf8(c.bh), QString::fromUtf8(c.dateOn), QString::fromUtf8(c.dateOffYJ),
                 QString::fromUtf8(c.fee));
        });
        // An error number of 0 stands for no error, so this is the check that the call was refused
        // at all. It is the only check on the error where the case gives no text.
        EXPECT_NE(e.number(), 0) << c.what;
        if (c.refusal) { EXPECT_EQ(e.description(), QString::fromUtf8(c.refusal)) << c.what; }
        // The one repair is the seeded one, so a refused call must not have added a second.
        EXPECT_EQ(count("fix"), 1) << c.what;
        EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("待租")) << c.what;
    }
    EXPECT_EQ(vehicleStatus(kCarOut), QStringLiteral("租出"));
}

TEST_F(Repairs, CompletionStoresTheEndAndItsLedgerRowOnceAndFreesTheVehicle) {
    ZarvDBCall call;
    send(call, kCarEast, QStringLiteral("WX20240503090705"));
    // completeRepair takes the repair and vehicle IDs as text, so they are converted here and
    // turned back with toInt for the direct reads.
    const QString fix = QString::number(fixOf(QStringLiteral("WX20240503090705")));
    completeRepair(call, fix, QString::number(kCarEast), QStringLiteral("2024-05-06 17:30:00"), QStringLiteral("352.5"),
                   QStringLiteral("已修好"));
    EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("待租"));
    EXPECT_EQ(fixValue("DateOff", fix.toInt()), QStringLiteral("2024-05-06 17:30:00"));
    EXPECT_EQ(fixValue("Descr", fix.toInt()), QStringLiteral("已修好"));
    // The cost goes in as "352.5" and comes back from the ledger with two decimals, as 352.50.
    EXPECT_EQ(ledgerFee(QStringLiteral("WX20240503090705"), kPlateEast), QStringLiteral("352.50"));
    // The ledger row is dated by the end of the repair, 2024-05-06 17:30:00, and not by its start
    // on 2024-05-03.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = ?"), {"WX20240503090705"}).toString(),
              QStringLiteral("2024-05-06 17:30:00"));
    EXPECT_EQ(call.VehicleSearchInFix().count(), 0);
    EXPECT_EQ(call.FixVehicleSearch(kPlateEast).count(), 0);

    // The second attempt brings a different end and a cost of 1, so the checks after it would
    // notice if it overwrote the end or added a second ledger row.
    const db::DbError again = errorOf([&] {
        completeRepair(call, fix, QString::number(kCarEast), QStringLiteral("2024-05-07 08:00"), QStringLiteral("1"),
                       QString());
    });
    EXPECT_EQ(again.description(), QStringLiteral("该维修记录已完成，不能重复完成。"));
    EXPECT_EQ(count("yzhs"), 1);
    EXPECT_EQ(fixValue("DateOff", fix.toInt()), QStringLiteral("2024-05-06 17:30:00"));
}

TEST_F(Repairs, ACompletionRefusedLeavesTheRepairOpen) {
    ZarvDBCall call;
    send(call, kCarEast, QStringLiteral("WX-A"));
    const QString fix = QString::number(fixOf(QStringLiteral("WX-A")));
    // A ledger row of the number is there already: the completion's row is refused, and with it the completion.
    addLedgerRow(kPlateEast, QStringLiteral("WX-A"), QStringLiteral("10"));
    // The first case has valid values and fails only at the ledger row, so an end or a status
    // written before that has to be undone. The other cases are refused for their own reason
    // although the same ledger row is present, so their checks have to come before it is written.
    // The end 09:00 lies seven minutes and five seconds before the start that send gives by
    // default.
    const struct {
        const char* what;
        QString vehicle, dateOff, fee;
        const char* refusal;
    } cases[] = {
        {"ledger row taken", QString::number(kCarEast), "2024-05-06 17:30", "350", "单据“WX-A”的台账记录已存在。"},
        {"another vehicle", QString::number(kCarEast2), "2024-05-06 17:30", "350", "所选车辆不在维修中"},
        {"end before start", QString::number(kCarEast), "2024-05-03 09:00", "350", "结束时间不能早于开始时间。"},
        {"no cost", QString::number(kCarEast), "2024-05-06 17:30", "", "修理费用不能为空。"},
        {"negative cost", QString::number(kCarEast), "2024-05-06 17:30", "-5", "修理费用不能为负数：“-5”。"},
    };
    // One call object serves all the cases, so a refused completion must also leave the object
    // able to run the next one.
    for (const auto& c : cases) {
        const db::DbError e =
            errorOf([&] { completeRepair(call, fix, c.vehicle, c.dateOff, c.fee, QStringLiteral("x")); });
        EXPECT_EQ(e.description(), QString::fromUtf8(c.refusal)) << c.what;
        EXPECT_TRUE(fixValue("DateOff", fix.toInt()).isEmpty()) << c.what;
        EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("修理")) << c.what;
        // The row that was there first keeps its 10.00; neither 350 nor another cost from the
        // cases may replace it.
        EXPECT_EQ(ledgerFee(QStringLiteral("WX-A"), kPlateEast), QStringLiteral("10.00")) << c.what;
    }
}

TEST_F(Repairs, AChangeMovingAnOpenRepairMovesTheRepairStatus) {
    ZarvDBCall call;
    send(call, kCarEast, QStringLiteral("WX-M"));
    const QString fix = QString::number(fixOf(QStringLiteral("WX-M")));
    const auto change = [&](int vehicle) {
        // The second to last argument is the final cost. It may be empty while the repair is open,
        // whereas completeRepair refuses an empty cost.
        modifyRepair(call, fix, QString::number(vehicle), QStringLiteral("西城汽修"), QStringLiteral("李四"),
                     QStringLiteral("钣金"), QStringLiteral("补漆"), QStringLiteral("2024-05-03 10:00"),
                     QStringLiteral("2024-05-05"), QString(), QStringLiteral("改"));
    };
    // A change is held to the same rule as sending: a rented vehicle cannot take over the repair.
    // The refusal must leave both the old vehicle's status and the repair's vehicle unchanged.
    EXPECT_EQ(errorOf([&] { change(kCarOut); }).description(), QStringLiteral("该车辆当前状态为“租出”，不能送修。"));
    EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("修理"));
    EXPECT_EQ(fixValue("VehicleItemID", fix.toInt()), QString::number(kCarEast));

    // Moving the repair has to change two vehicles together: the old one becomes free and the new
    // one goes into repair. Doing only one of the two would leave a vehicle blocked without a
    // repair, or a repair whose vehicle counts as free.
    change(kCarEast2);
    EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("待租"));
    EXPECT_EQ(vehicleStatus(kCarEast2), QStringLiteral("修理"));
    EXPECT_EQ(fixValue("RepairShopName", fix.toInt()), QStringLiteral("西城汽修"));
    EXPECT_EQ(fixValue("EmployeeName", fix.toInt()), QStringLiteral("李四"));
    EXPECT_EQ(count("yzhs"), 0);  // an open repair has no ledger row

    // Deleting an open repair must also free its vehicle, since no completion can follow that
    // would do it.
    deleteRepair(call, fix.toInt());
    EXPECT_EQ(vehicleStatus(kCarEast2), QStringLiteral("待租"));
    EXPECT_EQ(count("fix"), 0);
}

// Rows of an empty number and of two numbers that only zero-padding tells apart: each change
// and delete touches the row of its own repair only.
TEST_F(Repairs, ChangesAndDeletesOfACompletedRepairTouchItsOwnLedgerRowOnly) {
    // Without zero-padding both dates would read alike: 2024, 1, 11 and 2024, 11, 1 both give
    // 2024111, and the times are equal. With padding they are 20240111 and 20241101, so each
    // number leads to one ledger row.
    const QString jan11 = documentNumber(QStringLiteral("WX"), QDateTime(QDate(2024, 1, 11), QTime(9, 7, 5)));
    const QString nov1 = documentNumber(QStringLiteral("WX"), QDateTime(QDate(2024, 11, 1), QTime(9, 7, 5)));
    ASSERT_NE(jan11, nov1);
    const int a = addFix(kCarEast, jan11, QStringLiteral("2024-01-11 09:07:05"), QStringLiteral("2024-01-12 10:00:00"));
    const int b = addFix(kCarEast, nov1, QStringLiteral("2024-11-01 09:07:05"), QStringLiteral("2024-11-02 10:00:00"));
    const QString empty = QStringLiteral("");  // an empty number, not a NULL one
    // This completed repair has an empty number, and the ledger row of 99 added below has one too.
    // The two do not belong together, although a plain comparison of the numbers would match them.
    const int blank = addFix(kCarEast, empty, QStringLiteral("2024-03-01 09:00:00"), QStringLiteral("2024-03-02 10:00:00"));
    addLedgerRow(kPlateEast, jan11, QStringLiteral("350"));
    addLedgerRow(kPlateEast, nov1, QStringLiteral("350"));
    addLedgerRow(kPlateEast, empty, QStringLiteral("99"));

    ZarvDBCall call;
    // The change gives the completed repair another vehicle and a cost of 420. Its ledger row has
    // to follow under the new plate, and none may stay behind under the old one.
    modifyRepair(call, QString::number(a), QString::number(kCarWest), QStringLiteral("东风修理厂"), QStringLiteral("张三"),
                 QStringLiteral("机修"), QStringLiteral("更换刹车片"), QStringLiteral("2024-01-11 09:07:05"),
                 QStringLiteral("2024-01-12"), QStringLiteral("420"), QString());
    EXPECT_EQ(ledgerFee(jan11, kPlateWest), QStringLiteral("420.00"));
    EXPECT_EQ(ledgerFee(jan11, kPlateEast), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = ?"), {jan11}).toString(),
              QStringLiteral("2024-01-12 10:00:00"));  // the completion time
    EXPECT_EQ(ledgerFee(nov1, kPlateEast), QStringLiteral("350.00"));
    EXPECT_EQ(vehicleStatus(kCarWest), QStringLiteral("待租"));  // a completed repair takes no vehicle

    // The cost of 1 is there to be noticed: if the change matched ledger rows by the empty number,
    // the 99.00 checked below would have become 1.00, and the delete after it would have removed
    // the row.
    modifyRepair(call, QString::number(blank), QString::number(kCarEast), QStringLiteral("东风修理厂"),
                 QStringLiteral("张三"), QStringLiteral("机修"), QString(), QStringLiteral("2024-03-01 09:00"),
                 QStringLiteral("2024-03-02"), QStringLiteral("1"), QString());
    deleteRepair(call, blank);
    EXPECT_EQ(ledgerFee(empty, kPlateEast), QStringLiteral("99.00"));

    deleteRepair(call, b);
    EXPECT_EQ(ledgerFee(nov1, kPlateEast), QString());
    EXPECT_EQ(ledgerFee(jan11, kPlateWest), QStringLiteral("420.00"));
    // Three ledger rows were added and only the one of nov1 is gone, which leaves those of jan11
    // and the empty number. Of the three repairs only the first remains.
    EXPECT_EQ(count("yzhs"), 2);
    EXPECT_EQ(count("fix"), 1);
    EXPECT_EQ(errorOf([&] { deleteRepair(call, b); }).description(), QStringLiteral("该维修记录已不存在。"));
}

TEST_F(Repairs, RepairTypesAreNamedOnceAndNotEmpty) {
    ZarvDBCall call;
    call.AddFixType(QStringLiteral("电工"));
    EXPECT_EQ(sorted(call.ShowFixType(), "FixTypeName"), (QStringList{"机修", "电工", "钣金"}));
    // Blanks do not make a name: two spaces count as empty, and 电工 with a blank after it counts as
    // the name already used.
    for (const char* name : {"", "  ", "电工", "电工 "})
        EXPECT_NE(errorOf([&] { call.AddFixType(QString::fromUtf8(name)); }).number(), 0) << name;
    EXPECT_EQ(count("fixtype"), 3);
    // 72002 is the ID of the type 钣金, which is why the search by that name finds the new repair
    // name.
    call.AddFixName(72002, QStringLiteral("补漆"));
    EXPECT_EQ(texts(call.ShowFixNameByName(QStringLiteral("钣金")), "FixName"), QStringList{"补漆"});
    // Deleting a type takes the repair names under it along, so fixname is empty afterwards. A
    // second delete is refused and does not pass in silence.
    call.DeleteFixTypeByName(QStringLiteral("钣金"));
    EXPECT_EQ(sorted(call.ShowFixType(), "FixTypeName"), (QStringList{"机修", "电工"}));
    EXPECT_EQ(count("fixname"), 0);
    EXPECT_EQ(errorOf([&] { call.DeleteFixTypeByName(QStringLiteral("钣金")); }).description(),
              QStringLiteral("维修类别“钣金”已不存在。"));
}

TEST_F(Repairs, RepairShopNamesNameOneShop) {
    ZarvDBCall call;
    call.RepairAdd(QStringLiteral("南方汽修"), QStringLiteral("南路3号"), QStringLiteral("0203"), QString(), QStringLiteral("钱七"));
    // The refusals need 西城汽修 to be there still, so the shop is removed only at the end of the
    // test.
    EXPECT_EQ(errorOf([&] { call.RepairAdd(QStringLiteral("西城汽修"), "", "", "", ""); }).description(),
              QStringLiteral("维修厂“西城汽修”已存在。"));
    EXPECT_EQ(errorOf([&] { call.RepairAdd(QStringLiteral(" "), "", "", "", ""); }).description(),
              QStringLiteral("维修厂名称不能为空。"));
    EXPECT_EQ(errorOf([&] {
                  call.ModifyRepairShop(kShopFull, QStringLiteral("西城汽修"), "", "", "", "");
              }).description(),
              QStringLiteral("维修厂“西城汽修”已存在。"));
    // The shop keeps its own name here while its other values change. The check for a used name
    // has to leave out the row being changed, or no shop could be edited without renaming it.
    call.ModifyRepairShop(kShopFull, QStringLiteral("东风修理厂"), QStringLiteral("新址"), QStringLiteral("020999"),
                          QString(), QStringLiteral("王五"));
    EXPECT_EQ(call.ShowRepairShopID(kShopFull).item(1).getAddress().toString(), QStringLiteral("新址"));
    call.RemoveRepairShop(kShopNoMail);
    EXPECT_EQ(sorted(call.ShowRepairShop(), "RepairshopName"), (QStringList{"东风修理厂", "南方汽修"}));
    EXPECT_EQ(errorOf([&] { call.RemoveRepairShop(kShopNoMail); }).description(), QStringLiteral("该维修厂已不存在。"));
}

}  // namespace
}  // namespace zarv::test

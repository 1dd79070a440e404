// What the fleet lists read back: vehicles awaiting hire, model prices, due-date
// reminders, violations and their search, plate notes, pick lists and vehicles by shop.
#include "tests/data/fleet/FleetFixture.h"

namespace zarv::test {
namespace {

// Stores known rows, reads them back through the fleet's list calls and compares which rows come,
// in what order and with which columns filled. The tests work on the vehicles of addFleet and add
// policies, violations or notes of their own. texts collects one property over a list, and
// filledBeyond checks that a list fills no property beyond those it is meant to read. Several
// tests also store a change and read the list again, so writing and reading are checked against
// each other.
class Lists : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
    }
};

// Every property but those named is empty.
QStringList filledBeyond(const Record& r, const QStringList& read) {
    QStringList extra;
    // The check goes one way: a property that is filled but not named is reported, while a named
    // one that is empty is not. Vehicles with gaps in their data pass, and the tests compare
    // important values separately. Properties count from 0 here, unlike the items of a collection.
    for (int i = 0; i < r.recordClass().count; ++i) {
        const QString name = QString::fromLatin1(r.recordClass().props[i].name);
        if (!r.isEmpty(i) && !read.contains(name)) extra << name;
    }
    return extra;
}

// The order matters, because shorter lists are cut from the front of this one: the first 25 names
// end at BeiJian and the first 35 at YGF. A name added in the middle would shift both cuts.
const QStringList kAwaiting38 = {
    "ID",     "VehicleTypeName", "VehicleName", "SerialNumber", "Color",   "DatePurchased", "PurchasePrice", "Status",
    "RShopName", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge", "Deposit", "Limit", "UnitPaiy", "HourPaiy",
    "MoID",   "BodyID", "CarSaleName", "Descri", "EmployeeName", "YSZ", "YLF", "BXK", "BeiJian", "NSSJ", "BS", "XBYS",
    "Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "YGF", "YSZSJ", "EJWH", "ZWS"};

TEST_F(Lists, VehiclesAwaitingHireAreTheFreeVehiclesInService) {
    ZarvDBCall call;
    const Collection<VehicleItem> all = call.VehicleSearchByDZYD();
    // The other two vehicles of the fleet are missing because one is rented and the other
    // withdrawn.
    EXPECT_EQ(texts(all, "ID"), (QStringList{QString::number(kCarA), QString::number(kCarB)}));
    const VehicleItem& a = all.item(1);
    EXPECT_EQ(filledBeyond(a, kAwaiting38), QStringList());
    EXPECT_EQ(a.getVehicleTypeName().toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(a.getPurchasePrice().toString(), QStringLiteral("158000.5"));
    EXPECT_EQ(a.getLimit().toString(), QStringLiteral("300"));
    EXPECT_EQ(a.getZWS().toString(), QStringLiteral("5"));
    EXPECT_EQ(a.getImage6().toString(), QStringLiteral("/p/6.jpg"));
    EXPECT_FALSE(a.getStatus1().isValid());
    // Vehicle B has no purchase price, and it reads as an invalid value, not as 0.
    EXPECT_FALSE(all.item(2).getPurchasePrice().isValid());

    EXPECT_EQ(texts(call.VehicleSearchByDZYDR(kWest), "ID"), QStringList{QString::number(kCarB)});
    EXPECT_EQ(call.VehicleSearchByDZYDR(QStringLiteral("城南店")).count(), 0);

    // By make in one shop: the first 25 columns only.
    const Collection<VehicleItem> byMake = call.VehicleSearchByTypeDZ1R(QStringLiteral("alpha"), kEast);
    // The make was asked for as alpha and is stored as Alpha, so letter case does not count in the
    // match.
    ASSERT_EQ(texts(byMake, "ID"), QStringList{QString::number(kCarA)});
    EXPECT_EQ(filledBeyond(byMake.item(1), kAwaiting38.mid(0, 25)), QStringList());
    // BeiJian is the 25th name, so a value here shows that the list reads up to its last column.
    EXPECT_EQ(byMake.item(1).getBeiJian().toString(), QStringLiteral("千斤顶"));
    EXPECT_EQ(call.VehicleSearchByTypeDZ1R(QStringLiteral("Beta"), kEast).count(), 0);
}

TEST_F(Lists, ThePriceTableOfAModelComesOncePerVehicleAndIsStoredBack) {
    ZarvDBCall call;
    const Collection<VehicleItem> rows = call.VehicleFeeSearch(QStringLiteral("Sedan"));
    EXPECT_EQ(texts(rows, "ID"), (QStringList{QString::number(kCarA), QString::number(kCarB)}));
    EXPECT_EQ(texts(rows, "VehicleID"), (QStringList{QString::number(kSedan), QString::number(kSedan)}));
    // The prices belong to the model, so the row of vehicle B has the same ones as that of vehicle
    // A.
    const VehicleItem& r = rows.item(2);
    // The values differ from one another, so two columns read in the wrong order would show up.
    const std::pair<const char*, const char*> expected[] = {
        {"DailyHireCharge", "200"}, {"DailyHireChargeW", "170"}, {"WeekHireCharge", "180"}, {"MonthHireCharge", "4500"},
        {"MonthHireCharge3", "120"}, {"MonthHireCharge6", "350"}, {"MonthHireCharge12", "9000"}, {"Deposit", "3000"},
        {"Limit", "300"}, {"UnitPaiy", "1.5"}, {"HourPaiy", "30"}, {"UnitPaiyD", "2"}, {"HourPaiyD", "40"},
        {"Description", "标准价"}, {"VehicleName", "Sedan"}};
    for (const auto& [prop, value] : expected) EXPECT_EQ(r.get(QLatin1String(prop)).toString(), QString::fromUtf8(value)) << prop;
    EXPECT_FALSE(call.VehicleFeeSearch(QStringLiteral("Van")).item(1).getDescription().isValid());
    EXPECT_EQ(call.VehicleFeeSearch(QStringLiteral("Truck")).count(), 0);

    // The arguments come in another order than the properties above: the limit 280 is the seventh,
    // DailyHireChargeW 175.5 the eleventh and HourPaiyD 45 the last. The new values differ from
    // the old ones, so an argument stored in the wrong column is noticed.
    call.ModifyHireFee(kSedan, QStringLiteral("Sedan"), "210", "185", "4600", "3100", "280", "1.6", "31", "新价", 175.5,
                       QStringLiteral("0"), 360, 9100, "2.5", "45");
    const VehicleItem after = call.VehicleFeeSearch(QStringLiteral("Sedan")).item(1);
    EXPECT_EQ(after.getDailyHireChargeW().toString(), QStringLiteral("175.5"));
    // A price of 0 is a value and must come back as 0, not as empty.
    EXPECT_EQ(after.getMonthHireCharge3().toString(), QStringLiteral("0"));
    EXPECT_EQ(after.getLimit().toString(), QStringLiteral("280"));
    EXPECT_EQ(after.getHourPaiyD().toString(), QStringLiteral("45"));
    EXPECT_EQ(after.getDescription().toString(), QStringLiteral("新价"));
    // The ID decides which model is changed: 99999 is refused although a model with the name Sedan
    // exists.
    EXPECT_EQ(errorOf([&] {
                  call.ModifyHireFee(99999, "Sedan", "1", "1", "1", "1", "1", "1", "1", "", 1, 1, 1, 1, "1", "1");
              }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] {
                  call.ModifyHireFee(kSedan, "Sedan", "二百", "1", "1", "1", "1", "1", "1", "", 1, 1, 1, 1, "1", "1");
              }).number(),
              db::errc::ProcedureRefused);

    EXPECT_EQ(texts(call.ShowVeTypeID(QStringLiteral("Beta")), "ID"), QStringList{QString::number(kBeta)});
    EXPECT_EQ(call.ShowVeTypeID(QStringLiteral("Gamma")).count(), 0);
}

TEST_F(Lists, RemindersListWhatFallsDueWithinTheirLookAhead) {
    ZarvDBCall call;
    // Licence review a month ahead: A on 2024-06-30 is due from 2024-05-31, B on 2024-07-01 from 2024-06-01;
    // the withdrawn vehicle never.
    EXPECT_EQ(texts(call.VehicleSearchByNS(QDate(2024, 5, 30)), "ID"), QStringList());
    // The month counts as 30 days, with the last day included. From 2024-05-31, 30 days lead to
    // 2024-06-30, so A is due; from 2024-05-30 they lead to 06-29, one day short. A calendar month
    // from 05-30 would already reach 06-30.
    EXPECT_EQ(texts(call.VehicleSearchByNS(QDate(2024, 5, 31)), "ID"), QStringList{QString::number(kCarA)});
    const Collection<VehicleItem> due = call.VehicleSearchByNS(QStringLiteral("2024-06-01"));
    EXPECT_EQ(texts(due, "ID"), (QStringList{QString::number(kCarA), QString::number(kCarB)}));
    // A reminder fills no more than these nine properties, so code that shows it cannot count on
    // prices or other details of the vehicle.
    EXPECT_EQ(filledBeyond(due.item(1), {"ID", "VehicleTypeName", "VehicleName", "SerialNumber", "Status", "RShopName",
                                         "NSSJ", "Descri", "EmployeeName"}),
              QStringList());
    // Two weeks for the fees and the second-level maintenance, a month for the permit.
    EXPECT_EQ(texts(call.VehicleSearchByYL(QDate(2024, 5, 6)), "YSZ"), QStringList{QStringLiteral("2024-05-20")});
    // Two weeks are 14 days including the last: 6 May reaches 20 May, while 5 May reaches only 19
    // May.
    EXPECT_EQ(call.VehicleSearchByYL(QDate(2024, 5, 5)).count(), 0);
    EXPECT_EQ(texts(call.VehicleSearchByYGF(QDate(2024, 5, 31)), "YGF"), QStringList{QStringLiteral("2024-06-14")});
    EXPECT_EQ(call.VehicleSearchByYGF(QDate(2024, 5, 30)).count(), 0);
    // The permit uses the 30 days of the licence review: 1 June reaches 1 July.
    EXPECT_EQ(texts(call.VehicleSearchByYSZ(QDate(2024, 6, 1)), "YSZSJ"), QStringList{QStringLiteral("2024-07-01")});
    EXPECT_EQ(texts(call.VehicleSearchByEJWH(QDate(2024, 6, 1)), "EJWH"), QStringList{QStringLiteral("2024-06-15")});
    EXPECT_EQ(call.VehicleSearchByEJWH(QDate(2024, 5, 31)).count(), 0);
    // Service by mileage: within 500 km of the next service.
    const Collection<VehicleItem> service = call.VehicleSearchByBY();
    // Vehicle A stands at 19600 km with its next service at 20000, so 400 km are left, which is
    // within the 500.
    EXPECT_EQ(texts(service, "ID"), QStringList{QString::number(kCarA)});
    EXPECT_EQ(texts(service, "BS"), QStringList{QStringLiteral("19600")});
    EXPECT_EQ(texts(service, "XBYS"), QStringList{QStringLiteral("20000")});
    // Here the procedure turns down a date it cannot read, so the number is ProcedureRefused,
    // while the violation search and the plate notes report TypeMismatch.
    EXPECT_EQ(errorOf([&] { call.VehicleSearchByNS(QStringLiteral("下周")); }).number(), db::errc::ProcedureRefused);
}

TEST_F(Lists, TheInsuranceReminderListsEachPolicyDueUnlessItWasRenewed) {
    // The policies' table comes with every database the schema makes.
    insert(QStringLiteral("BuySafety"), {{"BuySafetyID", 41001}, {"VehicleItemID", kCarA}, {"DateOff", "2024-06-20"}});
    // Vehicle B's policy ended in March 2024, but the later one up to 2025-03-01 renews it. The
    // old one is therefore not listed, and the new one is still far off.
    insert(QStringLiteral("BuySafety"), {{"BuySafetyID", 41002}, {"VehicleItemID", kCarB}, {"DateOff", "2024-03-01"}});
    insert(QStringLiteral("BuySafety"), {{"BuySafetyID", 41003}, {"VehicleItemID", kCarB}, {"DateOff", "2025-03-01"}});
    // This policy ends on the very day asked about and is still left out, because its vehicle is
    // withdrawn.
    insert(QStringLiteral("BuySafety"), {{"BuySafetyID", 41004}, {"VehicleItemID", kCarWithdrawn}, {"DateOff", "2024-06-01"}});
    ZarvDBCall call;
    const Collection<VehicleItem> due = call.VehicleSearchByBX(QDate(2024, 6, 1));
    EXPECT_EQ(texts(due, "buysafetyid"), QStringList{QStringLiteral("41001")});
    ASSERT_EQ(due.count(), 1);
    // The reminder's ID is empty. A row is told apart by buysafetyid, the policy's key, so code
    // that needs the vehicle cannot take ID for it.
    EXPECT_FALSE(due.item(1).getID().isValid());
    EXPECT_EQ(due.item(1).getDateOff().toString(), QStringLiteral("2024-06-20"));
    // On 20 May the end on 20 June is 31 days off, just beyond a look-ahead of 30 days; on 1 June
    // it is 19 days off.
    EXPECT_EQ(call.VehicleSearchByBX(QDate(2024, 5, 20)).count(), 0);
}

TEST_F(Lists, ViolationsAreStoredChangedAndFoundByTheirConditions) {
    ZarvDBCall call;
    call.AddWZ("WZ20240601090000", "粤A70001", "2024-06-01 09:00:00", "中山路", "超速", "交警一队", "王五", "200", "罚款",
               "200", "已收");
    // The time comes without leading zeros or seconds and is stored as 2024-06-03 18:00:00. The
    // quote in the name is needed by the searches below.
    call.AddWZ("WZ20240603180000", "粤A70002", "2024-6-3 18:00", "北路", "闯红灯", "", "O'Neil", "150", "", "0", "");
    // A violation on a plate no vehicle has is refused; one kept from a vehicle deleted since stays listed.
    EXPECT_EQ(errorOf([&] {
                  call.AddWZ("WZ20240604100000", "粤X99999", "2024-06-04 10:00:00", "", "违停", "", "王五", "50", "", "", "");
              }).description(),
              QStringLiteral("没有车牌号为“粤X99999”的车辆，违章未保存。"));
    // AddWZ refuses this plate, so the row is inserted directly to stand for a violation whose
    // vehicle was deleted. It sets no SKJE, which is why that amount reads as invalid below.
    insert(QStringLiteral("wz"), {{"bh", "WZ20240604100000"}, {"SN", "粤X99999"}, {"DateOn", "2024-06-04 10:00:00"},
                                  {"YY", "违停"}, {"ZRR", "王五"}, {"WZJE", "50"}});
    // The number of a violation is unique, so a second one under the same number is refused.
    EXPECT_EQ(errorOf([&] { call.AddWZ("WZ20240601090000", "粤A70001", "2024-06-01", "", "", "", "", "", "", "", ""); })
                  .number(),
              db::errc::ProcedureRefused);
    const Collection<WZ> all = call.ShowWZ();
    ASSERT_EQ(all.count(), 3);
    EXPECT_EQ(all.item(2).getDateOn().toString(), QStringLiteral("2024-06-03 18:00:00"));
    EXPECT_FALSE(all.item(3).getSKJE().isValid());
    const QString id = all.item(1).getID().toString();

    call.UpWZ(id, "粤A70001", "2024-06-01 09:30:00", "中山路", "超速", "交警一队", "王五", "300", "罚款", "100", "改");
    const Collection<WZ> one = call.ShowWZID(id);
    ASSERT_EQ(one.count(), 1);
    // UpWZ does not take the violation's number, so the number stays as it was while the other
    // fields change.
    EXPECT_EQ(one.item(1).getBH().toString(), QStringLiteral("WZ20240601090000"));
    EXPECT_EQ(one.item(1).getWZJE().toString(), QStringLiteral("300"));
    EXPECT_EQ(errorOf([&] { call.UpWZ("99999", "粤A70001", "2024-06-01", "", "", "", "", "", "", "", ""); }).number(),
              db::errc::ProcedureRefused);

    struct Search {
        const char* what;
        QString from, to, person, plate, shop;
        QStringList bh;
    };
    const QString n1 = QStringLiteral("WZ20240601090000"), n2 = QStringLiteral("WZ20240603180000");
    // An empty field leaves its condition out, and the last list names the violations expected.
    // Those on 粤X99999 do not appear, even for 王, because the search covers fleet vehicles. The
    // one at 18:00 on 3 June must be found with 2024-06-03 as the last day, so the limit cannot be
    // midnight at the start of that day.
    const Search searches[] = {
        {"no condition: every violation of a fleet vehicle", {}, {}, {}, {}, {}, {n1, n2}},
        {"the last day counts whole", "2024-06-02", "2024-06-03", {}, {}, {}, {n2}},
        {"the first day counts whole", "2024-6-1", "2024-6-1", {}, {}, {}, {n1}},
        {"person anywhere in the name", {}, {}, "王", {}, {}, {n1}},
        {"a quote is a character", {}, {}, "O'N", {}, {}, {n2}},
        {"a per-cent sign is a wildcard", {}, {}, "O%l", {}, {}, {n2}},
        {"plate anywhere", {}, {}, {}, "70002", {}, {n2}},
        {"the vehicle's shop", {}, {}, {}, {}, kWest, {n2}},
        {"all conditions", "2024-06-01", "2024-06-30", "王", "粤A", kEast, {n1}},
        {"nothing matches", {}, {}, "赵", {}, {}, {}},
    };
    for (const Search& s : searches)
        EXPECT_EQ(texts(call.ShowWZWN(s.from, s.to, s.person, s.plate, s.shop), "BH"), s.bh) << s.what;
    EXPECT_EQ(errorOf([&] { call.ShowWZWN("昨天", "", "", "", ""); }).number(), db::errc::TypeMismatch);

    call.DeleteWZ(id);
    // Deleting an ID that does not exist does nothing, so two of the three violations are left.
    call.DeleteWZ(QStringLiteral("99999"));
    EXPECT_EQ(call.ShowWZ().count(), 2);
}

TEST_F(Lists, PlateNotesComeLatestReminderFirst) {
    ZarvDBCall call;
    EXPECT_EQ(call.ShowTXSN().count(), 0);
    // The notes are stored in the order June, December, July, so neither the order of entry nor
    // its reverse would pass for the order expected below.
    call.AddTXSN("粤A70001", "年审", "2024-6-5", "张三", QString());
    call.AddTXSN("", "换胎", "2024-12-01", "李四", QStringLiteral("急"));
    call.AddTXSN("粤A'9", "保养", "2024-07-15", "张三", QVariant());
    const Collection<TXSN> notes = call.ShowTXSN();
    EXPECT_EQ(texts(notes, "DateOn"),
              (QStringList{QStringLiteral("2024-12-01"), QStringLiteral("2024-07-15"), QStringLiteral("2024-06-05")}));
    // A note without a plate is accepted and listed with an empty one.
    EXPECT_EQ(texts(notes, "SN"), (QStringList{QString(), QStringLiteral("粤A'9"), QStringLiteral("粤A70001")}));
    // The third note is the one for June, stored with a null text as its remark. It reads back as
    // no value at all.
    EXPECT_FALSE(notes.item(3).getDescri().isValid());
    EXPECT_EQ(errorOf([&] { call.AddTXSN("粤A1", "x", "月底", "张三", QString()); }).number(), db::errc::TypeMismatch);

    // The second note is the one for July, 保养, so 换胎 and 年审 remain in their order.
    call.DeleteTXSN(notes.item(2).getID().toInt());
    call.DeleteTXSN(99999);
    EXPECT_EQ(texts(call.ShowTXSN(), "NR"), (QStringList{QStringLiteral("换胎"), QStringLiteral("年审")}));
}

TEST_F(Lists, PickListsAndVehiclesByShopAndPlate) {
    // Spaces at the end of the stored name must not reach the pick list, where Sedan is expected
    // without them.
    exec(QStringLiteral("UPDATE vehicle SET VehicleName = 'Sedan  ' WHERE VehicleID = ?"), {kSedan});
    ZarvDBCall call;
    EXPECT_EQ(texts(call.ShowVehicleName1(), "VehicleName"), (QStringList{QStringLiteral("Sedan"), QStringLiteral("Van")}));
    // The plates cover the whole fleet, including the rented and the withdrawn vehicle, unlike the
    // list of vehicles awaiting hire.
    EXPECT_EQ(texts(call.ShowSerialNumber(), "SerialNumber"),
              (QStringList{QStringLiteral("粤A70001"), QStringLiteral("粤A70002"), QStringLiteral("粤B70003"),
                           QStringLiteral("粤B70004")}));

    const Collection<VehicleItem> east = call.VehicleNameSearchByRShopName(kEast);
    // The list by shop goes by where a vehicle belongs and not by whether it is free, so the
    // rented one is in it.
    EXPECT_EQ(texts(east, "ID"), (QStringList{QString::number(kCarA), QString::number(kCarRented)}));
    // The first 35 names end at YGF, so YSZSJ, EJWH and ZWS must stay empty in this list.
    EXPECT_EQ(filledBeyond(east.item(1), kAwaiting38.mid(0, 35)), QStringList());
    EXPECT_EQ(call.VehicleNameSearchByRShopName(QStringLiteral("城南店")).count(), 0);

    const Collection<VehicleItem> byPlate = call.ShowDZByCBH(QStringLiteral("粤A70002"));
    ASSERT_EQ(byPlate.count(), 1);
    // The read by plate fills three properties and no ID, so its result cannot be used to look the
    // vehicle up again by ID.
    EXPECT_EQ(filledBeyond(byPlate.item(1), {"DailyHireCharge", "DatePurchased", "Color"}), QStringList());
    EXPECT_EQ(byPlate.item(1).getDailyHireCharge().toString(), QStringLiteral("200"));
    EXPECT_EQ(byPlate.item(1).getColor().toString(), QStringLiteral("黑"));
    // The quote is taken as part of the plate, so the search finds nothing and raises no SQL
    // error.
    EXPECT_EQ(call.ShowDZByCBH(QStringLiteral("粤A'70002")).count(), 0);
}

}  // namespace
}  // namespace zarv::test

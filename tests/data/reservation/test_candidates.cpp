// Candidate reservations and the vehicles offered for a reservation: the
// vehicles of a shop that can be reserved, and those on hire that are back
// before a moment (their planned return, or now when it has passed).
#include "tests/data/reservation/ReservationFixture.h"

namespace zarv::test {
namespace {

// Each test drives a ZarvDBCall against the rows the fixture seeds, then compares the IDs it
// returns with lists written out by hand. The IDs are compared as ordered lists, so a change in a
// reader's sort order fails as surely as a missing row. Candidates name a model and a shop rather
// than one vehicle, while the vehicle searches start from the contracts that are still open.
// Refusals are read as the description of the error the call throws, so their exact wording is
// part of what is fixed here.
class Candidates : public ReservationFixture {};

TEST_F(Candidates, AreStoredChangedAndRemovedWithoutTouchingAnyVehicle) {
    ZarvDBCall call;
    // 4 letters and 62 digits make 66 characters, the full width of the number's parameter, so a
    // number cut short on its way would not be found again below.
    const QString number = QStringLiteral("HXYD") + QString(62, u'8');
    // The moments come in three forms: text without leading zeros, a plain date and text again.
    // They read back in one padded form, and the date alone becomes midnight of that day.
    call.HYAddYuDing(number, QStringLiteral("Sedan"), kLi, QStringLiteral("2098-7-1 9:00:00"), QDate(2098, 7, 3),
                     QStringLiteral("候选"), QStringLiteral("急"), QStringLiteral("张三"), QStringLiteral("城西店"),
                     QStringLiteral("是"), QStringLiteral("2098-7-2 9:00:00"));
    const int id = scalar(QStringLiteral("SELECT hxydID FROM hxyd WHERE YuDingNumber = ?"), {number}).toInt();
    const HXYD added = call.ShowHXYuDingByID(id).item(1);
    EXPECT_EQ(added.text(QStringLiteral("DateOn")), QStringLiteral("2098-07-01 09:00:00"));
    EXPECT_EQ(added.text(QStringLiteral("DateOff")), QStringLiteral("2098-07-03 00:00:00"));
    EXPECT_EQ(added.text(QStringLiteral("DFSJ")), QStringLiteral("2098-07-02 09:00:00"));
    EXPECT_EQ(added.text(QStringLiteral("CustomerName")), QStringLiteral("李七"));

    // The candidate keeps its own number, so the check for a number in use must leave out the row
    // being changed. The status is not among the arguments and stays as it was added.
    call.ModifyHXYD(id, number, QStringLiteral("2098-07-01 10:00:00"), QStringLiteral("2098-07-04 10:00:00"),
                    QStringLiteral("不急"), QStringLiteral("王二"), QStringLiteral("城东店"), QStringLiteral("否"),
                    QStringLiteral("Van"), QString());
    const HXYD changed = call.ShowHXYuDingByID(id).item(1);
    EXPECT_EQ(changed.text(QStringLiteral("VehicleName")), QStringLiteral("Van"));
    EXPECT_EQ(changed.text(QStringLiteral("RShop")), QStringLiteral("城东店"));
    EXPECT_EQ(changed.text(QStringLiteral("DFSJ")), QString());
    EXPECT_EQ(changed.text(QStringLiteral("Status")), QStringLiteral("候选"));

    const auto refusal = [&](auto&& f) { return errorOf(f).description(); };
    EXPECT_EQ(refusal([&] {
                  call.ModifyHXYD(id, QStringLiteral("hxyd2024320c0801"), "2098-07-01 10:00:00", "2098-07-04 10:00:00", "",
                                  "", "", "", "", "");
              }),
              QStringLiteral("候选预定编号“hxyd2024320c0801”已被使用，请换一个编号。"));
    // The pick-up on 5 July lies after the return on 4 July; the customer exists, so only the
    // order of the dates is at fault.
    EXPECT_EQ(refusal([&] {
                  call.HYAddYuDing("HXYD-X", "Sedan", kLi, "2098-07-05 10:00:00", "2098-07-04 10:00:00", "候选", "", "",
                                   "", "", "");
              }),
              QStringLiteral("时间错误"));
    EXPECT_EQ(refusal([&] {
                  call.HYAddYuDing("HXYD-X", "Sedan", 49999, "2098-07-01 10:00:00", "2098-07-04 10:00:00", "候选", "", "",
                                   "", "", "");
              }),
              QStringLiteral("所选客户不存在，候选预定未保存。"));

    call.RemoveHXYuDingCan(id);
    EXPECT_TRUE(call.ShowHXYuDingByID(id).isEmpty());
    EXPECT_EQ(refusal([&] { call.RemoveHXYuDingCan(id); }), QStringLiteral("该候选预定已不存在。"));
    // The one vehicle counted is the fixture's reserved one: adding, changing and removing a
    // candidate left every status alone.
    EXPECT_EQ(count(QStringLiteral("vehicleitem"), QStringLiteral("Status = '预定'")), 1);
}

TEST_F(Candidates, ListsTakeTheCandidatesShopAndTheSearchTheCustomers) {
    ZarvDBCall call;
    EXPECT_EQ(ids(call.ShowHXYuDing()), (QStringList{"90102", "90101"}));
    // Both candidates were taken in the east, so both are listed there, although 90102 is for a
    // western customer.
    EXPECT_EQ(ids(call.ShowHXYuDingR(QStringLiteral("城东店"))), (QStringList{"90102", "90101"}));
    EXPECT_TRUE(call.ShowHXYuDingR(QStringLiteral("城西店")).isEmpty());
    struct Case {
        const char* what;
        ConditionList conditions;
        QStringList expected;
    };
    // An empty list of conditions restricts nothing, and two conditions on one field must both
    // hold. Dates in the wrong order give an empty result rather than an error. The apostrophe has
    // to travel as a value, since inside a quoted literal it would end the text.
    const Case cases[] = {
        {"none", {}, {"90102", "90101"}},
        {"the customer's shop", {{"rshop", Compare::Equals, QStringLiteral("城西店")}}, {"90102"}},
        {"pick-up period, the to day whole",
         {{"dateon", Compare::NotBefore, QStringLiteral("2098-05-20")}, {"dateon", Compare::NotAfter, QStringLiteral("2098-06-01")}},
         {"90102", "90101"}},
        {"a first date after the second",
         {{"dateon", Compare::NotBefore, QStringLiteral("2098-06-02")}, {"dateon", Compare::NotAfter, QStringLiteral("2098-06-01")}},
         {}},
        {"model", {{"vehiclename", Compare::Contains, QStringLiteral("oup")}}, {"90101"}},
        {"number", {{"yudingnumber", Compare::Contains, QStringLiteral("321")}}, {"90102"}},
        {"customer number", {{"customerNumber", Compare::Contains, QStringLiteral("0801")}}, {"90101"}},
        {"apostrophe", {{"customername", Compare::Contains, QStringLiteral("'")}}, {"90102"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(call.ShowHXYuDingByWN(c.conditions)), c.expected) << c.what;
    // The search gives the customer's shop as RShop, where ShowHXYuDingR goes by the candidate's
    // own. It leaves DFSJ unfilled.
    const HXYD found = call.ShowHXYuDingByWN({{"yudingnumber", Compare::Contains, QStringLiteral("321")}}).item(1);
    EXPECT_EQ(found.text(QStringLiteral("RShop")), QStringLiteral("城西店"));
    EXPECT_EQ(found.text(QStringLiteral("DFSJ")), QString());
}

class OfferedVehicles : public ReservationFixture {};

TEST_F(OfferedVehicles, AShopOffersItsVehiclesInServiceThatAreFreeOrReserved) {
    ZarvDBCall call;
    EXPECT_EQ(ids(call.VehicleSearchYD(QStringLiteral("城东店"))), (QStringList{"70001", "70009"}));
    EXPECT_EQ(ids(call.VehicleSearchYD(QStringLiteral("城西店"))), (QStringList{"70002", "70007"}));
    // An empty shop name matches no vehicle; it does not stand for all shops.
    EXPECT_TRUE(call.VehicleSearchYD(QString()).isEmpty());
}

TEST_F(OfferedVehicles, OnHireVehiclesAreOfferedWhenBackBeforeTheMomentSoonestFirst) {
    ZarvDBCall call;
    // Read once for the whole table. The hour either side keeps the last two cases clear of the
    // time the queries themselves take.
    const QDateTime now = QDateTime::currentDateTime();
    // kVanRented and kVanRentedWest are overdue (back now at the earliest), kCarRented is due at kDueBack.
    struct Case {
        const char* what;
        QVariant d1;
        QStringList expected;
    };
    // The limit is strict: a vehicle due at 10:00:00 is first offered for 10:00:01. The first case
    // is written without a leading zero on purpose: compared as plain text, "2098-4" sorts after
    // "2098-04" and 70003 would be listed too early.
    const Case cases[] = {
        {"at the planned return", QStringLiteral("2098-4-20 10:00:00"), {"70008", "70004"}},
        {"a second after it", QStringLiteral("2098-04-20 10:00:01"), {"70008", "70004", "70003"}},
        {"as a date value", QDateTime(QDate(2098, 4, 21), QTime(9, 0)), {"70008", "70004", "70003"}},
        {"as a date", QDate(2098, 4, 21), {"70008", "70004", "70003"}},
        {"in an hour", now.addSecs(3600), {"70008", "70004"}},
        {"an hour ago", now.addSecs(-3600), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(call.VehicleSearchByNGH(c.d1)), c.expected) << c.what;

    const QVariant d1 = QStringLiteral("2098-04-21 09:00:00");
    EXPECT_EQ(ids(call.VehicleSearchByNGHR(d1, QStringLiteral("城东店"))), (QStringList{"70008", "70003"}));
    EXPECT_EQ(ids(call.VehicleSearchByNGHNa(QStringLiteral("Van"), d1)), (QStringList{"70008", "70004"}));
    EXPECT_EQ(ids(call.VehicleSearchByNGHNaR(QStringLiteral("Van"), d1, QStringLiteral("城西店"))), QStringList{"70004"});
    // The type is matched without regard to case: "alpha" finds what "Alpha" finds.
    EXPECT_EQ(ids(call.VehicleSearchByNGHty(QStringLiteral("alpha"), d1)), (QStringList{"70008", "70004", "70003"}));
    EXPECT_TRUE(call.VehicleSearchByNGHty(QStringLiteral("Beta"), d1).isEmpty());
    EXPECT_EQ(ids(call.VehicleSearchByNGHtyR(QStringLiteral("Alpha"), d1, QStringLiteral("城东店"))),
              (QStringList{"70008", "70003"}));
    // An overdue vehicle is ranked as back now but still shows its stored planned return of 2024.
    EXPECT_EQ(texts(call.VehicleSearchByNGHR(d1, QStringLiteral("城东店")), "dateoffyuju"),
              (QStringList{"2024-04-04 09:00:00", kDueBack}));

    // A reserved vehicle stays listed: the booking decides.
    book(kCarRented, "2098-04-20 12:00:00", "2098-04-21 12:00:00", QStringLiteral("YD-AFTER"));
    // The moment asked for, 21 April 09:00, falls inside the span just booked, and 70003 is listed
    // all the same.
    EXPECT_EQ(ids(call.VehicleSearchByNGHR(d1, QStringLiteral("城东店"))), (QStringList{"70008", "70003"}));
    EXPECT_EQ(errorOf([&] { call.VehicleSearchByNGH(QStringLiteral("2098-04-21 9.5")); }).description(),
              QStringLiteral("取车时间不是有效的时间：“2098-04-21 9.5”。"));
}

}  // namespace
}  // namespace zarv::test

// Reservations: the lists and finders, the conditions search, and the writes
// with what they refuse: overlapping spans (closed: touching ends count), a
// span that does not start after the vehicle's open contract ends, a vehicle
// that cannot be reserved, a number already used; and the vehicle's status
// after each write.
#include "tests/data/reservation/ReservationFixture.h"

namespace zarv::test {
namespace {

// Calls go through ZarvDBCall against the fixture's seeded rows, and each test checks both what
// the call answers and what the tables hold afterwards. The starting point is two reservations,
// kR1 and kR2, both on kBooked, so a later count of 2 means that nothing was added. errorOf turns
// a thrown error into a value, and an empty description means the write went through. Table-driven
// tests either delete what a case stored before the next one runs or build on it deliberately, so
// the order of the rows matters in the latter.
class Reservations : public ReservationFixture {};

// Both a clash with another reservation and a clash with the open contract give this same text.
const QString kTaken = QStringLiteral("对不起，该车在所选时间段已被预定。");

TEST_F(Reservations, ListsComeSoonestFirstAndAShopsAreThoseOfItsVehicles) {
    ZarvDBCall call;
    // Stored last but starting first, so it can head the list only if the order follows the
    // pick-up time and not the insertion.
    book(kCarFree, "2098-04-25 09:00:00", "2098-04-26 09:00:00", QStringLiteral("YD-EARLY"));
    EXPECT_EQ(texts(call.ShowYuDing(), "YuDingNumber"),
              (QStringList{"YD-EARLY", "YD2024312C0801", "YD2024315C0802"}));
    // kR2 is picked up in the west, but its vehicle stands in the east.
    EXPECT_EQ(ids(call.ShowYuDingR(QStringLiteral("城东店"))).size(), 3);
    EXPECT_TRUE(call.ShowYuDingR(QStringLiteral("城西店")).isEmpty());
    // Only the vehicle moves. Both its reservations follow it into the other shop's list although
    // their own rows are untouched.
    exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '城西店' WHERE VehicleItemID = ?"), {kBooked});
    EXPECT_EQ(ids(call.ShowYuDingR(QStringLiteral("城西店"))), (QStringList{"90001", "90002"}));
}

TEST_F(Reservations, TheNumberFinderMatchesTheWholeNumberOfUpTo66Characters) {
    ZarvDBCall call;
    // Letter case and trailing blanks do not matter to the match.
    EXPECT_EQ(ids(call.ShowYuDingByNumber(QStringLiteral("yd2024312c0801  "))), QStringList{"90001"});
    // The beginning of a number is not enough, and in the next check a percent sign is taken as a
    // plain character, not as a wildcard that would list everything.
    EXPECT_TRUE(call.ShowYuDingByNumber(QStringLiteral("YD2024312")).isEmpty());
    EXPECT_TRUE(call.ShowYuDingByNumber(QStringLiteral("%")).isEmpty());
    // Two letters and 64 digits make exactly 66 characters, the longest number this test covers. A
    // finder that cut its argument shorter would miss the row.
    const QString whole = QStringLiteral("YD") + QString(64, u'7');
    book(kCarFree, "2098-04-25 09:00:00", "2098-04-26 09:00:00", whole);
    EXPECT_EQ(texts(call.ShowYuDingByNumber(whole), "YuDingNumber"), QStringList{whole});
}

TEST_F(Reservations, TheConditionsSearchKeepsRowsThatMeetEveryConditionGiven) {
    // A reservation without its customer row is never listed by it.
    insert(QStringLiteral("yuding"), {{"YuDingID", 90003}, {"YuDingNumber", "YD-LOST"}, {"VehicleItemID", kCarFree},
                                      {"CustomerID", 49999}, {"DateOn", "2098-07-01 09:00:00"},
                                      {"DateOff", "2098-07-02 09:00:00"}});
    ZarvDBCall call;
    struct Case {
        const char* what;
        ConditionList conditions;
        QStringList expected;
    };
    // A bare day as upper bound takes in the whole day: NotAfter 10 May keeps kR2, picked up at
    // 09:00 that day, while NotAfter 08:59:59 drops it. Text searches ignore case ("c08" finds
    // C08...), and an apostrophe is an ordinary character. The last two cases use the same two
    // fields, once with a shop that fails and once with both met, to show that conditions are
    // joined by AND.
    const Case cases[] = {
        {"none", {}, {"90001", "90002"}},
        {"plate", {{"SerialNumber", Compare::Equals, QStringLiteral("京A70009")}}, {"90001", "90002"}},
        {"pick-up to a day, whole",
         {{"DateOn", Compare::NotBefore, QStringLiteral("2098-05-01")}, {"DateOn", Compare::NotAfter, QDate(2098, 5, 10)}},
         {"90001", "90002"}},
        {"pick-up to a time", {{"DateOn", Compare::NotAfter, QStringLiteral("2098-05-10 08:59:59")}}, {"90001"}},
        {"model", {{"VehicleName", Compare::Contains, QStringLiteral("eda")}}, {"90001", "90002"}},
        {"number", {{"YuDingNumber", Compare::Contains, QStringLiteral("315")}}, {"90002"}},
        {"customer number", {{"customerNumber", Compare::Contains, QStringLiteral("c08")}}, {"90001", "90002"}},
        {"apostrophe", {{"CustomerName", Compare::Contains, QStringLiteral("赵'")}}, {"90002"}},
        {"plate and shop",
         {{"SerialNumber", Compare::Equals, QStringLiteral("京A70009")}, {"RShopName", Compare::Equals, QStringLiteral("城西店")}},
         {}},
        {"plate and shop, both met",
         {{"SerialNumber", Compare::Contains, QStringLiteral("70009")}, {"RShopName", Compare::Equals, QStringLiteral("城东店")}},
         {"90001", "90002"}},
    };
    // The ids are compared as a list, so their order counts as well as their presence.
    for (const Case& c : cases) EXPECT_EQ(ids(call.ShowYuDingByWN(c.conditions)), c.expected) << c.what;
    const YuDing r = call.ShowYuDingByWN({{"YuDingNumber", Compare::Contains, QStringLiteral("312")}}).item(1);
    EXPECT_EQ(r.text(QStringLiteral("Dphone")), QStringLiteral("13900000001"));
    EXPECT_EQ(r.text(QStringLiteral("Descr")), QStringLiteral("接机"));
    // Descr is readable in a found row, as just shown, but it is not a field one may search by,
    // and asking for it raises an error instead of being ignored.
    EXPECT_EQ(errorOf([&] { call.ShowYuDingByWN({{"Descr", Compare::Contains, QStringLiteral("x")}}); }).number(),
              db::errc::TypeMismatch);
}

// The boundaries against kR1 (2098-05-01 09:00 to 05-03 18:00) and kR2 (05-10 09:00 to 05-12 18:00).
TEST_F(Reservations, ASpanSharingAnInstantWithAnotherReservationIsRefused) {
    struct Case {
        const char *what, *on, *off;
        bool stored;
    };
    // Spans are closed at both ends: a start at 05-03 18:00:00 meets kR1's last second and is
    // refused, one second later is stored. The unpadded case guards against comparing raw text,
    // where "2098-5-12" sorts after "2098-05-12" and the touch with kR2's end would be missed. A
    // span whose end equals its start is allowed.
    const Case cases[] = {
        {"ends at the other's start", "2098-04-30 09:00:00", "2098-05-01 09:00:00", false},
        {"starts at the other's end", "2098-05-03 18:00:00", "2098-05-04 09:00:00", false},
        {"same start", "2098-05-01 09:00:00", "2098-05-01 10:00:00", false},
        {"same end", "2098-05-03 10:00:00", "2098-05-03 18:00:00", false},
        {"inside", "2098-05-02 09:00:00", "2098-05-02 18:00:00", false},
        {"covering", "2098-04-30 09:00:00", "2098-05-04 09:00:00", false},
        {"covering both", "2098-04-30 09:00:00", "2098-05-13 09:00:00", false},
        {"a second before", "2098-04-30 09:00:00", "2098-05-01 08:59:59", true},
        {"a second after", "2098-05-03 18:00:01", "2098-05-04 09:00:00", true},
        {"between the two", "2098-05-05 09:00:00", "2098-05-09 18:00:00", true},
        {"unpadded, touching", "2098-5-12 18:00:00", "2098-5-13 9:00:00", false},
        {"an instant", "2098-05-06 09:00:00", "2098-05-06 09:00:00", true},
    };
    for (const Case& c : cases) {
        const QString refusal = bookingRefusal(kBooked, QString::fromLatin1(c.on), QString::fromLatin1(c.off),
                                               QStringLiteral("YD-CASE"));
        EXPECT_EQ(refusal, c.stored ? QString() : kTaken) << c.what;
        // The table is checked as well as the answer, so a refusal that still left a row behind
        // would show.
        EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("YuDingNumber = 'YD-CASE'")), c.stored ? 1 : 0) << c.what;
        // A stored case must not stand in the way of a later one: "between the two" left in place
        // would refuse "an instant" on 6 May.
        exec(QStringLiteral("DELETE FROM yuding WHERE YuDingNumber = 'YD-CASE'"));
    }
    // A date-time value reads as the same moment as its text.
    EXPECT_EQ(bookingRefusal(kBooked, QDateTime(QDate(2098, 5, 12), QTime(18, 0)), QDateTime(QDate(2098, 5, 14), QTime(9, 0)),
                             QStringLiteral("YD-VALUE")),
              kTaken);
    // This moment lies in the gap between the two reservations, so only the reversed order of
    // start and end can be the reason for the refusal.
    EXPECT_EQ(bookingRefusal(kBooked, "2098-05-04 09:00:00", "2098-05-04 08:00:00", QStringLiteral("YD-BACK")),
              QStringLiteral("时间错误"));
    EXPECT_EQ(count(QStringLiteral("yuding")), 2);
}

TEST_F(Reservations, ASpanMustStartAfterTheOpenContractOfTheVehicleEnds) {
    // Taken once, so that all overdue cases are measured from the same moment, whatever day the
    // test runs.
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        const char* what;
        int vehicle;
        QString on, off;
        bool stored;
    };
    // A booking may start only after the planned return: 10:00:00 is refused, 10:00:01 is stored.
    // Lying wholly before that return does not help, since the vehicle is already out. When the
    // contract is overdue the planned return no longer decides: a start an hour ago is still
    // refused, a start tomorrow is accepted.
    const Case cases[] = {
        {"at the planned return", kCarRented, kDueBack, "2098-04-22 10:00:00", false},
        {"a second after it", kCarRented, "2098-04-20 10:00:01", "2098-04-22 10:00:00", true},
        {"before it", kCarRented, "2098-04-01 10:00:00", "2098-04-02 10:00:00", false},
        {"overdue: from tomorrow", kVanRented, moment(now.addDays(1)), moment(now.addDays(2)), true},
        {"overdue: from an hour ago", kVanRented, moment(now.addSecs(-3600)), moment(now.addDays(2)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bookingRefusal(c.vehicle, c.on, c.off, QStringLiteral("YD-CASE")), c.stored ? QString() : kTaken) << c.what;
        // The overdue booking from tomorrow would overlap the case after it, and that refusal
        // would then prove nothing about the contract.
        exec(QStringLiteral("DELETE FROM yuding WHERE YuDingNumber = 'YD-CASE'"));
    }
    // A settled contract is in nobody's way.
    EXPECT_EQ(bookingRefusal(kCarFree, "2024-03-02 09:00:00", "2024-03-03 09:00:00", QStringLiteral("YD-PAST")), QString());
}

TEST_F(Reservations, TimesAreStoredAsIsoAndOnesThatAreNoMomentAreRefusedNamingTheField) {
    // One end is unpadded text and the other a bare date. A bare date is stored as midnight at the
    // start of that day, unlike the upper bound of a search, which covers the whole day.
    book(kCarFree, "2098-6-3 9:30:00", QDate(2098, 6, 4), QStringLiteral("YD-ISO"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOn FROM yuding WHERE YuDingNumber = 'YD-ISO'")).toString(),
              QStringLiteral("2098-06-03 09:30:00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOff FROM yuding WHERE YuDingNumber = 'YD-ISO'")).toString(),
              QStringLiteral("2098-06-04 00:00:00"));
    // An hour of 24, a minute of 60, a decimal and a word are all refused, not rounded or carried
    // over. The message quotes the input as it was typed, and fromUtf8 is needed because the last
    // one is not Latin-1.
    for (const char* bad : {"2098-06-05 24:00:00", "2098-06-05 9:60:00", "2098-06-05 9.5", "明天"}) {
        EXPECT_EQ(bookingRefusal(kCarFree, QString::fromUtf8(bad), "2098-06-07 09:00:00", QStringLiteral("YD-BAD")),
                  QStringLiteral("取车时间不是有效的时间：“%1”。").arg(QString::fromUtf8(bad)));
    }
    // An empty time has a refusal of its own, distinct from the one for unreadable text.
    EXPECT_EQ(bookingRefusal(kCarFree, "2098-06-05 09:00:00", "", QStringLiteral("YD-BAD")),
              QStringLiteral("还车时间不能为空。"));
    EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("YuDingNumber = 'YD-BAD'")), 0);
}

TEST_F(Reservations, ANumberNamesOneReservation) {
    // The span is free, so only the number can be the reason. It differs from the stored one in
    // case alone, and the message repeats it as typed.
    EXPECT_EQ(bookingRefusal(kCarFree, "2098-06-05 09:00:00", "2098-06-06 09:00:00", QStringLiteral("yd2024312c0801")),
              QStringLiteral("预定编号“yd2024312c0801”已被使用，请换一个编号。"));
    ZarvDBCall call;
    // Returns the refusal, or an empty text if the change was stored. The fixed arguments are the
    // values read back at the end of the test.
    const auto change = [&](int id, const QString& number, const QVariant& on, const QVariant& off) {
        return errorOf([&] {
                   call.ModifyYuDing(id, number, on, off, QStringLiteral("改"), QStringLiteral("李四"),
                                     QStringLiteral("城东店"), QStringLiteral("是"), QStringLiteral("车站"));
               })
            .description();
    };
    EXPECT_EQ(change(kR2, QStringLiteral("YD2024312C0801"), kR2On, kR2Off),
              QStringLiteral("预定编号“YD2024312C0801”已被使用，请换一个编号。"));
    // Its own number, span moved over its own old span.
    EXPECT_EQ(change(kR1, QStringLiteral("YD2024312C0801"), "2098-05-01 10:00:00", "2098-05-04 09:00:00"), QString());
    // Into the other's span, and touching it.
    EXPECT_EQ(change(kR2, QStringLiteral("YD2024315C0802"), "2098-05-02 09:00:00", "2098-05-02 18:00:00"), kTaken);
    // The touch is with kR1's new end, 05-04 09:00, set by the successful change above. Against
    // its seeded end of 05-03 18:00 this span would have been free.
    EXPECT_EQ(change(kR2, QStringLiteral("YD2024315C0802"), "2098-05-04 09:00:00", "2098-05-05 18:00:00"), kTaken);
    EXPECT_EQ(change(kR2, QStringLiteral("YD2024315C0802"), "2098-05-06 09:00:00", "2098-05-05 18:00:00"),
              QStringLiteral("时间错误"));
    EXPECT_EQ(change(99999, QStringLiteral("YD-GONE"), "2098-08-01 09:00:00", "2098-08-02 09:00:00"),
              QStringLiteral("该预定已不存在，未能修改。"));
    // The later calls were all refused, so kR1 must show exactly the one change that was stored.
    const YuDing r = call.ShowYuDingByID(QString::number(kR1)).item(1);
    EXPECT_EQ(r.text(QStringLiteral("DateOn")), QStringLiteral("2098-05-01 10:00:00"));
    EXPECT_EQ(r.text(QStringLiteral("Driver")), QStringLiteral("是"));
    EXPECT_EQ(r.text(QStringLiteral("PCDD")), QStringLiteral("车站"));
    EXPECT_EQ(r.text(QStringLiteral("EmployeeName")), QStringLiteral("李四"));
    EXPECT_EQ(r.text(QStringLiteral("CustomerID")), QString::number(kWang));  // the customer stays
    // ModifyYuDing takes no status, so the old one has to survive the write.
    EXPECT_EQ(r.text(QStringLiteral("Status")), QStringLiteral("确认"));
}

// Each step on the state the steps before it left.
TEST_F(Reservations, TheVehiclesStatusAfterEachWrite) {
    ZarvDBCall call;
    struct Step {
        const char* what;
        // Held back until the loop runs it, so each write meets the state left by the steps above
        // it and not the state at the time the table was built.
        std::function<void()> write;
        int vehicle;
        const char* status;
        const char* refusal;
    };
    // Vehicle and number are captured by value because the returned function outlives this call's
    // parameters.
    const auto bookOn = [&](int vehicle, const char* number) {
        return [=, this] { book(vehicle, "2098-09-01 09:00:00", "2098-09-02 09:00:00", QString::fromLatin1(number)); };
    };
    // kBooked starts with kR1 and kR2 and gains YD-S3, so its cancels go from three to two to one
    // to none, and the status turns free only at the last. The withdrawn vehicle reads as free and
    // is refused all the same, so status alone does not decide. Of the two returned vehicles, the
    // one still reserved through YD-S2 becomes reserved and the other becomes free.
    const Step steps[] = {
        {"a free vehicle booked", bookOn(kCarFree, "YD-S1"), kCarFree, "预定", ""},
        {"a rented one booked after its return", bookOn(kCarRented, "YD-S2"), kCarRented, "租出", ""},
        {"a reserved one booked again", [&] { book(kBooked, "2098-09-01 09:00:00", "2098-09-02 09:00:00", "YD-S3"); },
         kBooked, "预定", ""},
        {"one in repair", bookOn(kCarRepair, "YD-S4"), kCarRepair, "修理", "车辆“京A70005”当前状态为“修理”，不能预定。"},
        {"one withdrawn", bookOn(kCarWithdrawn, "YD-S5"), kCarWithdrawn, "待租", "车辆“京A70006”已停用，不能预定。"},
        {"a change", [&] {
             call.ModifyYuDing(kR1, "YD2024312C0801", kR1On, kR1Off, "", "张三", "城东店", "否", "机场");
         }, kBooked, "预定", ""},
        {"a cancel naming another vehicle", [&] { call.RemoveYuDingCan(kR1, kCarFree); }, kBooked, "预定",
         "所给的车辆不是该预定的车辆，预定未取消。"},
        {"a cancel while others remain", [&] { call.RemoveYuDingCan(kR1, kBooked); }, kBooked, "预定", ""},
        {"a cancel of one gone", [&] { call.RemoveYuDingCan(kR1, kBooked); }, kBooked, "预定", "该预定已不存在，未能取消。"},
        {"the cancel of its last but one", [&] { call.RemoveYuDingCan(kR2, kBooked); }, kBooked, "预定", ""},
        {"the cancel of its last", [&] {
             // The id is given by the database, so it is looked up by number, and only when the
             // step runs, since YD-S3 does not exist while the table is being built.
             const int last = scalar("SELECT YuDingID FROM yuding WHERE YuDingNumber = 'YD-S3'").toInt();
             call.RemoveYuDingCan(last, kBooked);
         }, kBooked, "待租", ""},
        {"a candidate stored", [&] {
             // A candidate names a model, not a vehicle. kCarFree is reserved here because of
             // YD-S1 and no other row.
             call.HYAddYuDing("HXYD-S", "Sedan", kLi, "2098-09-01 09:00:00", "2098-09-02 09:00:00", "候选", "", "张三",
                              "城东店", "否", "");
         }, kCarFree, "预定", ""},
        {"a reservation turned into a rental", [&] {
             // With YD-S1 gone the vehicle is free again, so the candidate just stored does not
             // hold it. No hire write follows in this step.
             call.RemoveYuDing(scalar("SELECT YuDingID FROM yuding WHERE YuDingNumber = 'YD-S1'").toInt());
         }, kCarFree, "待租", ""},
        {"the rented one back while reserved", [&] { call.HireCompleteVe(kCarRented, 12500, "城东店"); }, kCarRented,
         "预定", ""},
        {"another rented one back", [&] { call.HireCompleteVe(kVanRented, 100, "城西店"); }, kVanRented, "待租", ""},
    };
    for (const Step& s : steps) {
        // This line runs the step. Steps without a refusal expect an empty description, and Qt
        // treats a null and an empty QString as equal.
        EXPECT_EQ(errorOf(s.write).description(), QString::fromUtf8(s.refusal)) << s.what;
        EXPECT_EQ(vehicleStatus(s.vehicle), QString::fromUtf8(s.status)) << s.what;
    }
    EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("VehicleItemID = ?"), {kBooked}), 0);
}

// The conversion of a reservation into a rental: the reservation goes and the hire write
// takes the vehicle, in one unit; a failing hire write leaves both as they were.
TEST_F(Reservations, AReservationBecomesARentalInTheHireWritesUnit) {
    ZarvDBCall call;
    // Removes the reservation and writes the hire inside one transaction. On a database error it
    // rolls back and throws again, so the caller still sees the refusal.
    const auto convert = [&](const QString& pact) {
        call.BeginTrans();
        try {
            call.RemoveYuDing(kR1);
            call.HireAddNoDriver(kWang, kBooked, kR1On, kR1Off, QVariant(), QVariant(), 0, 0, QString(), 3000, QString(),
                                 pact, QStringLiteral("1-7日租"), 600, QStringLiteral("张三"), QStringLiteral("城东店"), 600,
                                 QVariant(), QVariant());
            call.CommitTrans();
        } catch (const db::DbError&) {
            call.RollbackTrans();
            throw;
        }
    };
    // The pact number already belongs to an open contract, so the hire write fails after the
    // reservation has been removed. Only the rollback can bring the reservation and the vehicle's
    // status back, which the next two checks confirm.
    EXPECT_EQ(errorOf([&] { convert(kPactOpenEast); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("YuDingID = ?"), {kR1}), 1);
    EXPECT_EQ(vehicleStatus(kBooked), QStringLiteral("预定"));
    // Called without errorOf: any refusal here fails the test. It also shows that the failed
    // attempt left nothing in the way of a second one.
    convert(QStringLiteral("HT20980501090000C0801"));
    EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("YuDingID = ?"), {kR1}), 0);
    EXPECT_EQ(vehicleStatus(kBooked), QStringLiteral("租出"));
    // The reservation can be converted only once, as a second removal finds no row and says so.
    EXPECT_EQ(errorOf([&] { call.RemoveYuDing(kR1); }).description(), QStringLiteral("该预定已不存在，未能取消。"));
}

TEST_F(Reservations, AMissingCustomerOrVehicleIsRefusedAndNothingIsStored) {
    ZarvDBCall call;
    // Everything but the two ids is valid and the span is free, so each call below has exactly one
    // thing wrong.
    const auto add = [&](int vehicle, int customer) {
        return errorOf([&] {
                   call.AddYuDing("YD-MISS", vehicle, customer, "2098-09-01 09:00:00", "2098-09-02 09:00:00", "确认", "",
                                  "张三", "城东店", "城东店", "", "城东店");
               })
            .description();
    };
    EXPECT_EQ(add(kCarFree, 49999), QStringLiteral("所选客户不存在，预定未保存。"));
    EXPECT_EQ(add(79999, kWang), QStringLiteral("所选车辆不存在，预定未保存。"));
    // A refused booking must not have marked the vehicle as reserved on its way.
    EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("待租"));
    EXPECT_EQ(count(QStringLiteral("yuding")), 2);
}

}  // namespace
}  // namespace zarv::test

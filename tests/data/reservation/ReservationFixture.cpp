/*
 * Adds reservations, waiting requests, employees and filled-in columns to the rows of the rental
 * fixture, so that reservation tests start from known data. SetUp runs the base setup first, then
 * updates its rows, inserts the new ones and finally moves the key counters past the IDs it used.
 * After that, book stores further reservations through ZarvDBCall, and bookingRefusal runs the
 * same call to get the text of its refusal. reservedRental builds a contract that fits the first
 * reservation, and filled names the properties of a record that hold text.
 */
#include "tests/data/reservation/ReservationFixture.h"

#include "deploy/schema/Schema.h"
#include "platform/db/Dialect.h"

namespace zarv::test {

// The year lies far ahead, so the reservations stay in the future whenever the tests run. Both are
// for the same vehicle, with a free gap from 2098-05-03 18:00 to 2098-05-10 09:00 between them.
// kDueBack comes before both.
const QString ReservationFixture::kR1On = QStringLiteral("2098-05-01 09:00:00");
const QString ReservationFixture::kR1Off = QStringLiteral("2098-05-03 18:00:00");
const QString ReservationFixture::kR2On = QStringLiteral("2098-05-10 09:00:00");
const QString ReservationFixture::kR2Off = QStringLiteral("2098-05-12 18:00:00");
const QString ReservationFixture::kDueBack = QStringLiteral("2098-04-20 10:00:00");

void ReservationFixture::SetUp() {
    HireFixture::SetUp();
    // A fatal failure or a skip inside the base SetUp only returns from that function, so it has
    // to be asked for here. Otherwise the statements below would run on a database that may not be
    // ready.
    if (HasFatalFailure() || IsSkipped()) return;

    exec(QStringLiteral("UPDATE hire SET DateOffYuJu = ? WHERE HireID = ?"), {kDueBack, kOpenEast});
    exec(QStringLiteral("UPDATE hire SET EmployeeName1 = '张三' WHERE HireID = ?"), {kOpenNoFee});
    exec(QStringLiteral("UPDATE hirefee SET DriverFee = 50, PrePay = 900, XHireFee = 100, FHireFee = 20 WHERE HireID = ?"),
         {kOpenEast});
    exec(QStringLiteral("UPDATE vehicleitem SET BS = 12000 WHERE VehicleItemID = ?"), {kCarRented});
    // Every column of the vehicle row filled, for the lists that read it whole.
    exec(QStringLiteral("UPDATE vehicleitem SET NSSJ = '2024-03-01', BS = 15000, XBYS = 20000, Image1 = 'a1.jpg', "
                        "Image2 = 'a2.jpg', Image3 = 'a3.jpg', Image4 = 'a4.jpg', Image5 = 'a5.jpg', Image6 = 'a6.jpg', "
                        "YGF = '2024-06-01', YSZSJ = '2024-07-01', EJWH = '2024-08-01', ZWS = 5 WHERE VehicleItemID = ?"),
         {kCarFree});
    exec(QStringLiteral("UPDATE customer SET RShop = '城东店' WHERE CustomerID = ?"), {kWang});
    exec(QStringLiteral("UPDATE customer SET RShop = '城西店' WHERE CustomerID = ?"), {kZhao});

    insert(QStringLiteral("Employee"),
           {{"EmployeeID", kDriver}, {"EmployeeName", "李四"}, {"EType", "司机车管员"}, {"Posi", "城西店"}});
    insert(QStringLiteral("Employee"), {{"EmployeeID", kClerk}, {"EmployeeName", "张三"}, {"EType", "职员"}});
    // A clerk who shares the driver's name does not count as the driver.
    insert(QStringLiteral("Employee"), {{"EmployeeID", kDriver - 1}, {"EmployeeName", "李四"}, {"EType", "职员"}});

    // The vehicle goes in before the two reservations that refer to it by kBooked, and it already
    // has the status 预定 that they call for.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kBooked}, {"VehicleID", kSedan}, {"SerialNumber", "京A70009"}, {"Color", "银"},
            {"Status", "预定"}, {"RShopName", "城东店"}, {"TY", 0}, {"DatePurchased", "2023-05-01"}});
    // The blanks around the remark 接机 are part of the data; trimming them here would change what
    // the tests read back. This reservation is without a driver, the next one with one.
    insert(QStringLiteral("yuding"),
           {{"YuDingID", kR1}, {"YuDingNumber", "YD2024312C0801"}, {"VehicleItemID", kBooked}, {"CustomerID", kWang},
            {"DateOn", kR1On}, {"DateOff", kR1Off}, {"Status", "确认"}, {"Descr", " 接机 "}, {"EmployeeName", "张三"},
            {"Position1", "城东店"}, {"Position2", "城东店"}, {"Driver", "否"}, {"PCDD", "机场"}});
    insert(QStringLiteral("yuding"),
           {{"YuDingID", kR2}, {"YuDingNumber", "YD2024315C0802"}, {"VehicleItemID", kBooked}, {"CustomerID", kZhao},
            {"DateOn", kR2On}, {"DateOff", kR2Off}, {"Status", "确认"}, {"Descr", "商务"}, {"EmployeeName", "王二"},
            {"Position1", "城东店"}, {"Position2", "城西店"}, {"Driver", "是"}, {"PCDD", "城西店"}});

    // A waiting request names a model, here Coupe, and no single vehicle. Its columns differ from
    // those of yuding: Descri, Employee and RShop.
    insert(QStringLiteral("hxyd"),
           {{"hxydID", kCandidate}, {"YuDingNumber", "HXYD2024320C0801"}, {"VehicleName", "Coupe"},
            {"CustomerID", kWang}, {"DateOn", "2098-06-01 10:00:00"}, {"DateOff", "2098-06-03 10:00:00"},
            {"Status", "候选"}, {"Descri", "要红色"}, {"Employee", "张三"}, {"RShop", "城东店"}, {"Driver", "否"},
            {"DFSJ", "2098-06-02 10:00:00"}});
    // The row itself carries 城东店, as the first one does; the west shop comes in only through its
    // customer kZhao, whose RShop was set above. It starts on 2098-05-20, before the request
    // inserted ahead of it.
    insert(QStringLiteral("hxyd"),
           {{"hxydID", kCandidateWest}, {"YuDingNumber", "HXYD2024321C0802"}, {"VehicleName", "Van"},
            {"CustomerID", kZhao}, {"DateOn", "2098-05-20 08:00:00"}, {"DateOff", "2098-05-21 08:00:00"},
            {"Status", "候选"}, {"Descri", "搬家"}, {"Employee", "王二"}, {"RShop", "城东店"}, {"Driver", "是"},
            {"DFSJ", "2098-05-21 08:00:00"}});

    auto c = raw();
    // The rows above were inserted with IDs of their own, which need not move a database's key
    // counter. Without this step a later insert that lets the database choose the ID could meet
    // one already used. The key is taken to be the first column the schema lists for the table.
    for (const char* table : {"yuding", "hxyd", "Employee"}) {
        const QString key = deploy::Schema::instance().table(QLatin1String(table))->columns.front().name;
        db::Dialect::of(*c).numberAfterHighest(*c, QLatin1String(table), key);
    }
}

void ReservationFixture::book(int vehicle, const QVariant& on, const QVariant& off, const QString& number) const {
    // Each booking runs on an object of its own, for the customer kLi. A refusal leaves this
    // method as an error, so a test that expects one should go through bookingRefusal.
    ZarvDBCall call;
    call.AddYuDing(number, vehicle, kLi, on, off, QStringLiteral("确认"), QString(), QStringLiteral("张三"),
                   QStringLiteral("城东店"), QStringLiteral("城东店"), QString(), QStringLiteral("城东店"));
}

QString ReservationFixture::bookingRefusal(int vehicle, const QVariant& on, const QVariant& off,
                                           const QString& number) const {
    // The booking is really attempted, so if it is not refused the reservation stays in the
    // database for the rest of the test.
    return errorOf([&] { book(vehicle, on, off, number); }).description();
}

RentalContract ReservationFixture::reservedRental(const char* paid, const char* password, const QString& pact) {
    RentalContract c;
    c.customerId = kWang;
    c.customerNumber = QStringLiteral("C0801");
    c.customerName = QStringLiteral("王五");
    c.vehicleItemId = kBooked;
    c.plate = QStringLiteral("京A70009");
    c.pactId = pact;
    c.handler = QStringLiteral("张三");
    // The start at 09:30 lies half an hour after the first reservation begins, and the planned
    // return falls on that reservation's last day.
    c.start = QDateTime(QDate(2098, 5, 1), QTime(9, 30));
    c.plannedReturn = QDateTime(QDate(2098, 5, 3), QTime(0, 0));
    c.tier = QStringLiteral("1-7日租");
    c.dispatchPlace = QStringLiteral("城东店");
    c.dailyRent = money("150");
    // The amounts have to agree with each other: 2 days at 150 make the rent of 300, and the
    // deposit of 100 comes on top. Change them together.
    c.days = money("2");
    c.rent = money("300");
    c.deposit = money("100");
    c.paidNow = money(paid);
    // A null password means that the customer does not pay from the account. An empty one still
    // does, so the two must not be mixed up.
    c.fromAccount = password != nullptr;
    if (password) c.password = QString::fromLatin1(password);
    return c;
}

QStringList filled(const Record& r) {
    QStringList out;
    // The names come in the order of the record class, not sorted. A number 0 gives the text "0"
    // and so counts as filled; only empty text is left out.
    for (int i = 0; i < r.propertyCount(); ++i)
        if (!r.text(i).isEmpty()) out << QString::fromLatin1(r.recordClass().props[i].name);
    return out;
}

}  // namespace zarv::test

/*
 * Writes demo contracts shop by shop around a given day, so that open, overdue and settled ones
 * can be seen at once. loadContractDemo picks the vehicles and the customer, inserts or moves the
 * two open contracts itself, then hands the shop's first vehicle to settleDemoContract, which
 * writes a past contract and closes it through settleContract. The steps find each other's rows by
 * contract number, so a hire row has to exist before its fee, inquiry or settlement. The vehicles'
 * Status links the steps too: a contract written here sets it to 租出, and the settlement puts back
 * what it found.
 */
#include "deploy/demo/ContractDemo.h"

#include <QDateTime>
#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/reservation/Settlement.h"
#include "deploy/demo/DemoParts.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Decimal.h"

namespace zarv::deploy {

namespace {

// Filled by position from the SELECT in loadContractDemo, so the members must keep the order of
// its columns. The values stay as the column gave them and go through amountOf before any
// arithmetic.
struct Car {
    QVariant id, odometer, rent, deposit, plate, limit, perKm, perHour;
};

struct Customer {
    QVariant id;
    QString number, name, type;
};

// The first row's first value of a statement.
QVariant firstValue(db::Connection& c, const QString& sql, const QVariantList& values) {
    // Without a row the result is an invalid QVariant, which toInt() turns into 0.
    QSqlQuery q = db::runStatement(c, sql, values);
    return q.next() ? q.value(0) : QVariant();
}

// The car rented out to the customer from `on` for three days, as a rental stores it, and
// back two hours late, 20 km beyond the three days' allowance, with the highway and fuel
// on top: settled through the return's own unit, priced by the return's rules (the rent of
// the days used, the overtime, the distance by the customer's type), with the violation
// deposit and the points rate the return window takes. The vehicle keeps the state it has
// now (it went out again since, or stands as it stood).
void settleDemoContract(ZarvDBCall& call, const Car& car, const Customer& who, const QString& shop,
                        const QDateTime& on, const QString& pawn) {
    db::Connection& c = *call.connection();
    constexpr int kDays = 3, kBeyond = 20;
    // A rental that starts at 09:10:02 is due three days later at 09:10:02 and comes back at
    // 11:10:02.
    const QDateTime planned = on.addDays(kDays);
    const QDateTime off = planned.addSecs(2 * 3600);
    // Number built from the start time and the customer's number. The statements below find the
    // contract by it, so no other contract may carry the same one.
    const QString pact = documentNumber(QStringLiteral("HT"), on, who.number);
    const Decimal daily = amountOf(car.rent), deposit = amountOf(car.deposit), limit = amountOf(car.limit);
    const Decimal rent = daily * Decimal::fromInt(kDays);
    const Decimal odometer = amountOf(car.odometer);
    // The start reading is counted back from the present odometer, so the finished rental ends
    // exactly where the vehicle stands now. With a limit of 300 a day this is 300 * 3 + 20 = 920
    // km, and an odometer of 12000 gives a start of 11080.
    const Decimal driven = limit * Decimal::fromInt(kDays) + Decimal::fromInt(kBeyond);
    db::runStatement(c,
                     QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, DateOn1, "
                                    "CGLS, CYL, HireModal, HireModal1, EmployeeName1, PCDD, RZJ, ZCTS, Pawn) VALUES (?, ?, "
                                    "?, ?, ?, ?, ?, '40', '1-7日租', '自驾', '张明', ?, ?, ?, ?)"),
                     {who.id, car.id, pact, momentText(on), momentText(planned), momentText(on),
                      (odometer - driven).toString(), shop, daily.toString(), kDays, pawn});
    // HireID is not among the values inserted above, so the fee row fetches it through the
    // contract number. yj takes deposit and rent together: 3000 and 3 * 180 make 3540, the same
    // sum that the settlement counts as the advance below.
    db::runStatement(c,
                     QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee, yj) SELECT HireID, ?, ?, ? FROM hire "
                                    "WHERE PactID = ?"),
                     {deposit.toString(), rent.toString(), (deposit + rent).toString(), pact});

    ContractSettlement s;
    s.hireId = firstValue(c, QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {pact}).toInt();
    s.vehicleItemId = car.id.toInt();
    s.customerId = who.id.toInt();
    s.pactId = pact;
    s.customerNumber = who.number;
    s.customerName = who.name;
    s.plate = car.plate.toString();
    s.actualEnd = off;
    s.startKm = odometer - driven;
    s.returnKm = odometer;
    s.startFuel = QStringLiteral("40");
    s.returnFuel = QStringLiteral("32");
    const int hours = hourBoundaries(planned, off);
    s.outHours = hours;
    s.shop = shop;
    s.clerk = QStringLiteral("张明");
    s.remark = QStringLiteral("已结清");
    SettlementFees& f = s.fees;
    f.rent = incurredRent(daily, on, off, planned).value_or(Decimal());
    f.overtime = amountOf(car.perHour) * Decimal::fromInt(hours);
    // Without a result from returnDistance, outKm and overKm keep the values they start with.
    if (const std::optional<DistanceBeyond> k = returnDistance(driven, limit, on, off, who.type, amountOf(car.perKm))) {
        s.outKm = k->km.normalized().toString();
        f.overKm = k->fee;
    }
    f.tolls = Decimal::fromInt(35);
    f.fuel = Decimal(4550, 2);
    s.advance = deposit + rent;
    // If the table has several rows the last one wins; if it has none, the member keeps its
    // initial value. The points rate below is read the same way.
    for (const YJ& r : call.ShowYJ()) s.violationDeposit = amountOf(r.text(QStringLiteral("YJ")));
    for (const JFZHL& r : call.ShowJFZHL()) s.pointsRate = amountOf(r.text(QStringLiteral("JFZHL")));
    s.depositFrom = momentText(on);
    s.depositTo = momentText(planned);
    // Whatever is still owed is paid on the spot; the balance is negated so that the payment is a
    // positive amount.
    if (s.owes()) s.paidNow = -s.balance();
    // The return takes a vehicle on hire back.
    const QVariant status =
        firstValue(c, QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {car.id});
    // The state has been read just before this overwrites it. It is read from the table rather
    // than carried in Car because the same vehicle may have gone out for one of the open contracts
    // a moment ago, and 租出 is then the state to put back.
    db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET Status = '租出' WHERE VehicleItemID = ?"), {car.id});
    // A refusal comes back as a result, not as an exception. Throwing here skips the restoring
    // update below and the commit in loadContractDemo, so neither a half-settled contract nor the
    // changed state is kept.
    if (const SettleOutcome out = settleContract(call, s, SettleKind::Return, off); !out.stored())
        throw db::DbError(db::errc::ProcedureRefused, out.message);
    db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET Status = ? WHERE VehicleItemID = ?"), {status, car.id});
}

}  // namespace

void loadContractDemo(ZarvDBCall& call, const QDate& today) {
    db::Connection& c = *call.connection();
    // The statements hold Chinese text in plain literals, hence the conversion from UTF-8.
    const auto run = [&c](const char* sql, const QVariantList& values) {
        return db::runStatement(c, QString::fromUtf8(sql), values);
    };
    // The condition is pasted into the SQL text and only the shop is bound, so pass nothing but
    // fixed fragments as `where`. The order by VehicleItemID decides which vehicle is the shop's
    // first.
    const auto cars = [&c](const QString& where, const QString& shop) {
        QVector<Car> out;
        for (QSqlQuery q = db::runStatement(c,
                                            QStringLiteral("SELECT vi.VehicleItemID, vi.BS, v.DailyHireCharge, v.Deposit, vi.SerialNumber, "
                                                           "v.\"limit\", v.UnitPaiy, v.HourPaiy "
                                                           "FROM vehicleitem vi JOIN vehicle v ON v.VehicleID = vi.VehicleID "
                                                           "WHERE vi.RShopName = ? %1 ORDER BY vi.VehicleItemID")
                                                .arg(where),
                                            {shop});
             q.next();)
            out.push_back({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6), q.value(7)});
        return out;
    };
    QVector<Customer> customers;
    for (QSqlQuery q = run("SELECT CustomerID, CustomerNumber, CustomerName, CType FROM customer WHERE CustomerNumber "
                           "IN ('10001', '10002', '10003') ORDER BY CustomerNumber",
                           {});
         q.next();)
        customers.push_back({q.value(0), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    // Without customers there is nobody to rent to, and n % customers.size() below would divide by
    // zero.
    if (customers.isEmpty()) return;
    db::Unit unit(c);
    const char* const shops[] = {"东城店", "西城店", "南城店", "总部"};
    // Counts only shops that have vehicles. It picks the customer in turn and shifts the start
    // minute, the day of the settled contract and the pawn numbers; with three customers the
    // fourth shop gets the first one again, at minute 13 instead of 10.
    int n = 0;
    for (const char* name : shops) {
        const QString shop = QString::fromUtf8(name);
        const QVector<Car> all = cars(QString(), shop);
        if (all.isEmpty()) continue;
        QVector<Car> free = cars(QStringLiteral("AND vi.Status = '待租' AND vi.TY = 0"), shop);
        // Read before this shop's new contracts are inserted, so one written for the first kind
        // cannot be picked up and moved for the second.
        QVector<QVariant> open;  // contracts of the rental demo, used where no vehicle is free
        for (QSqlQuery q = run("SELECT h.HireID FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                               "WHERE h.Status IS NULL AND vi.RShopName = ? ORDER BY h.HireID",
                               {shop});
             q.next();)
            open.push_back(q.value(0));
        const Customer& who = customers[n % customers.size()];
        const struct {
            int startDay;  // days from today
            int days;
        } kinds[] = {{-3, 3}, {-6, 4}};  // due back today, overdue since two days
        QString overdue;
        for (int k = 0; k < 2; ++k) {
            // The second is 0 or 1 here and 2 for the settled contract, and the minute differs by
            // shop, so no two start times in this run are alike and the numbers made from them
            // have distinct input.
            const QDateTime on(today.addDays(kinds[k].startDay), QTime(9, 10 + n, k));
            const QDateTime back = on.addDays(kinds[k].days);
            if (free.isEmpty()) {
                // Neither a free vehicle nor an open contract is left, so the second kind would
                // find nothing either.
                if (open.isEmpty()) break;
                const QVariant id = open.takeFirst();
                // Only the dates and the day count move. The contract keeps its number, which is
                // why the overdue one has to be read back below.
                run("UPDATE hire SET DateOn = ?, DateOn1 = ?, DateOffYuJu = ?, ZCTS = ? WHERE HireID = ?",
                    {momentText(on), momentText(on), momentText(back), kinds[k].days, id});
                if (k == 1) {
                    QSqlQuery q = run("SELECT PactID FROM hire WHERE HireID = ?", {id});
                    if (q.next()) overdue = q.value(0).toString();
                }
                continue;
            }
            // Taken out of the list, so the second kind gets another vehicle.
            const Car car = free.takeFirst();
            const QString pact = documentNumber(QStringLiteral("HT"), on, who.number);
            // Rent for the agreed days: at 180 a day, 540 for the three-day contract and 720 for
            // the four-day one.
            const Decimal rent = amountOf(car.rent) * Decimal::fromInt(kinds[k].days);
            run("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, DateOn1, CGLS, CYL, "
                "HireModal, HireModal1, EmployeeName1, PCDD, RZJ, ZCTS, Pawn) VALUES (?, ?, ?, ?, ?, ?, ?, '40', "
                "'1-7日租', '自驾', '张明', ?, ?, ?, ?)",
                {who.id, car.id, pact, momentText(on), momentText(back), momentText(on),
                 amountOf(car.odometer).toString(), shop, amountOf(car.rent).toString(), kinds[k].days, QStringLiteral("S-%1").arg(101 + 3 * n + k)});
            run("INSERT INTO hirefee (HireID, Deposit, HireFee, yj) SELECT HireID, ?, ?, ? FROM hire WHERE PactID = ?",
                {amountOf(car.deposit).toString(), rent.toString(), (amountOf(car.deposit) + rent).toString(), pact});
            run("UPDATE vehicleitem SET Status = '租出' WHERE VehicleItemID = ?", {car.id});
            if (k == 1) overdue = pact;
        }
        // The overdue contract was asked about yesterday.
        if (!overdue.isEmpty())
            run("INSERT INTO ask (PactID, CustomerID, VehicleItemID, AskModal, Reson, Descri, EmployeeName, HappenDate) "
                "SELECT PactID, CustomerID, VehicleItemID, '电话询问', '客户出差未归', '答应两日内还车', '张明', ? FROM hire "
                "WHERE PactID = ?",
                {momentText(QDateTime(today.addDays(-1), QTime(10, 30))), overdue});

        // A settled contract of three weeks ago on the shop's first vehicle.
        settleDemoContract(call, all.first(), who, shop, QDateTime(today.addDays(-20 - n), QTime(9, 10 + n, 2)),
                           QStringLiteral("S-%1").arg(103 + 3 * n));
        ++n;
    }
    unit.commit();
}

}  // namespace zarv::deploy

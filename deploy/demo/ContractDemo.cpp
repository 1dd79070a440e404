#include "deploy/demo/ContractDemo.h"

#include <QDateTime>
#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "platform/db/Command.h"
#include "data/reservation/Settlement.h"
#include "deploy/demo/DemoParts.h"
#include "platform/db/Decimal.h"

namespace zarv::deploy {

namespace {

struct Car {
    QVariant id, odometer, rent, deposit, plate, limit, perKm;
};

struct Customer {
    QVariant id;
    QString number;
};

}  // namespace

void loadContractDemo(ZarvDBCall& call, const QDate& today) {
    db::Connection& c = *call.connection();
    const auto run = [&c](const char* sql, const QVariantList& values) {
        return db::runStatement(c, QString::fromUtf8(sql), values);
    };
    const auto cars = [&c](const QString& where, const QString& shop) {
        QVector<Car> out;
        for (QSqlQuery q = db::runStatement(c,
                                            QStringLiteral("SELECT vi.VehicleItemID, vi.BS, v.DailyHireCharge, v.Deposit, vi.SerialNumber, "
                                                           "v.\"limit\", v.UnitPaiy "
                                                           "FROM vehicleitem vi JOIN vehicle v ON v.VehicleID = vi.VehicleID "
                                                           "WHERE vi.RShopName = ? %1 ORDER BY vi.VehicleItemID")
                                                .arg(where),
                                            {shop});
             q.next();)
            out.push_back({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)});
        return out;
    };
    QVector<Customer> customers;
    for (QSqlQuery q = run("SELECT CustomerID, CustomerNumber FROM customer WHERE CustomerNumber IN ('10001', '10002', "
                           "'10003') ORDER BY CustomerNumber",
                           {});
         q.next();)
        customers.push_back({q.value(0), q.value(1).toString()});
    if (customers.isEmpty()) return;
    db::Unit unit(c);
    const char* const shops[] = {"东城店", "西城店", "南城店", "总部"};
    int n = 0;
    for (const char* name : shops) {
        const QString shop = QString::fromUtf8(name);
        const QVector<Car> all = cars(QString(), shop);
        if (all.isEmpty()) continue;
        QVector<Car> free = cars(QStringLiteral("AND vi.Status = '待租' AND vi.TY = 0"), shop);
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
            const QDateTime on(today.addDays(kinds[k].startDay), QTime(9, 10 + n, k));
            const QDateTime back = on.addDays(kinds[k].days);
            if (free.isEmpty()) {
                if (open.isEmpty()) break;
                const QVariant id = open.takeFirst();
                run("UPDATE hire SET DateOn = ?, DateOn1 = ?, DateOffYuJu = ?, ZCTS = ? WHERE HireID = ?",
                    {momentText(on), momentText(on), momentText(back), kinds[k].days, id});
                if (k == 1) {
                    QSqlQuery q = run("SELECT PactID FROM hire WHERE HireID = ?", {id});
                    if (q.next()) overdue = q.value(0).toString();
                }
                continue;
            }
            const Car car = free.takeFirst();
            const QString pact = documentNumber(QStringLiteral("HT"), on, who.number);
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

        // A settled contract of three weeks ago, back two hours late and 20 km beyond the
        // three days' allowance, with the highway and fuel on top; its fees (every one the
        // settlement sheet lists), advance, refund and arrears and its two ledger rows as the
        // return stores them (no violation deposit held).
        const Car& car = all.first();
        const QDateTime on(today.addDays(-20 - n), QTime(9, 10 + n, 2));
        const QDateTime off = on.addDays(3).addSecs(2 * 3600);
        const QString pact = documentNumber(QStringLiteral("HT"), on, who.number);
        SettlementFees fees;
        fees.rent = amountOf(car.rent) * Decimal::fromInt(3);
        fees.overtime = Decimal::fromInt(60);
        fees.tolls = Decimal::fromInt(35);
        fees.fuel = Decimal(4550, 2);
        constexpr int kBeyond = 20;
        fees.overKm = amountOf(car.perKm) * Decimal::fromInt(kBeyond);
        const Decimal& rent = fees.rent;
        ContractSettlement settled;
        settled.fees = fees;
        settled.advance = amountOf(car.deposit) + rent;
        const Decimal odometer = amountOf(car.odometer);
        const Decimal driven = amountOf(car.limit) * Decimal::fromInt(3) + Decimal::fromInt(kBeyond);
        run("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, DateOn1, DateOff, DateOffYuJu1, "
            "CGLS, CYL, FGLS, FYL, OutD, OutT, OutOil, HireModal, HireModal1, EmployeeName1, EmployeeName2, PCDD, RZJ, "
            "ZCTS, Pawn, Status, Descriptio) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '40', ?, 32, ?, 2, -8, '1-7日租', '自驾', "
            "'张明', '张明', ?, ?, 3, ?, '完成', '已结清')",
            {who.id, car.id, pact, momentText(on), momentText(on.addDays(3)), momentText(on),
             momentText(off), momentText(off), (odometer - driven).toString(), odometer.toString(), kBeyond, shop,
             amountOf(car.rent).toString(),
             QStringLiteral("S-%1").arg(103 + 3 * n)});
        // A refund is stored as what goes back, an amount owed as what was paid on it.
        const Decimal patch = settled.owes() ? settled.paidNow : settled.balance();
        run("INSERT INTO hirefee (HireID, Deposit, HireFee, yj, TFee, DFee, DriverFee, OilFee, CheSunFee, OtherFee, SCF, "
            "JYF, TSF, ZJF, BZF1, BZF2, SumFee, PrePay, PatchPay, Arrearage) SELECT HireID, ?, ?, ?, ?, ?, 0, ?, ?, 0, 0, 0, "
            "0, 0, 0, 0, ?, ?, ?, ? FROM hire WHERE PactID = ?",
            {amountOf(car.deposit).toString(), rent.toString(), settled.advance.toString(), fees.overtime.toString(),
             fees.overKm.toString(), fees.fuel.toString(), fees.tolls.toString(), fees.total().toString(),
             settled.advance.toString(), patch.toString(), settled.arrears().toString(), pact});
        call.AddYZHSZJ(car.plate.toString(), momentText(off), fees.earning().toString(), pact);
        call.AddYZHSQT1(car.plate.toString(), momentText(off), fees.other().toString(), pact);
        ++n;
    }
    unit.commit();
}

}  // namespace zarv::deploy

#include "deploy/demo/ContractDemo.h"

#include <QDateTime>
#include <QSqlQuery>

#include "data/frame/DocumentNumber.h"
#include "platform/db/Command.h"

namespace zarv::deploy {

namespace {

const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");

struct Car {
    QVariant id, odometer, rent, deposit;
};

struct Customer {
    QVariant id;
    QString number;
};

}  // namespace

void loadContractDemo(db::Connection& c, const QDate& today) {
    const auto run = [&c](const char* sql, const QVariantList& values) {
        return db::runStatement(c, QString::fromUtf8(sql), values);
    };
    QVector<Customer> customers;
    for (QSqlQuery q = run("SELECT CustomerID, CustomerNumber FROM customer WHERE CustomerNumber IN ('C0001', 'C0002', "
                           "'C0003') ORDER BY CustomerNumber",
                           {});
         q.next();)
        customers.push_back({q.value(0), q.value(1).toString()});
    if (customers.isEmpty()) return;
    db::Unit unit(c);
    const char* const shops[] = {"东城店", "西城店", "南城店", "总部"};
    int n = 0;
    for (const char* shop : shops) {
        QVector<Car> cars;
        for (QSqlQuery q = run("SELECT vi.VehicleItemID, vi.BS, v.DailyHireCharge, v.Deposit FROM vehicleitem vi "
                               "JOIN vehicle v ON v.VehicleID = vi.VehicleID WHERE vi.Status = '待租' AND vi.TY = 0 "
                               "AND vi.RShopName = ? ORDER BY vi.VehicleItemID",
                               {QString::fromUtf8(shop)});
             q.next() && cars.size() < 3;)
            cars.push_back({q.value(0), q.value(1), q.value(2), q.value(3)});
        if (cars.size() < 3) continue;
        const struct {
            int startDay;  // days from today
            int days;
            bool settled;
        } kinds[] = {{-3, 3, false}, {-6, 4, false}, {-20 - n, 3, true}};
        for (int k = 0; k < 3; ++k) {
            const Customer& who = customers[n % customers.size()];
            const Car& car = cars[k];
            const QDateTime on(today.addDays(kinds[k].startDay), QTime(9, 10 + n, k));
            const QDateTime back = on.addDays(kinds[k].days);
            const QString pact = documentNumber(QStringLiteral("HT"), on, who.number);
            const int days = kinds[k].days;
            const int rent = car.rent.toInt() * days;
            const int odometer = car.odometer.toInt();
            run("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, DateOn1, CGLS, CYL, "
                "HireModal, HireModal1, EmployeeName1, PCDD, RZJ, ZCTS, Pawn) VALUES (?, ?, ?, ?, ?, ?, ?, '40', "
                "'1-7日租', '自驾', '张明', ?, ?, ?, ?)",
                {who.id, car.id, pact, on.toString(kStamp), back.toString(kStamp), on.toString(kStamp),
                 QString::number(odometer), QString::fromUtf8(shop), car.rent, days,
                 QStringLiteral("S-%1").arg(101 + 3 * n + k)});
            if (!kinds[k].settled) {
                run("INSERT INTO hirefee (HireID, Deposit, HireFee, yj) SELECT HireID, ?, ?, ? FROM hire WHERE PactID = ?",
                    {car.deposit, rent, car.deposit.toInt() + rent, pact});
                run("UPDATE vehicleitem SET Status = '租出' WHERE VehicleItemID = ?", {car.id});
                continue;
            }
            // Back a little late, with the highway, fuel, overtime and delivery on top.
            const QDateTime off = back.addSecs(2 * 3600);
            run("UPDATE hire SET Status = '完成', DateOff = ?, DateOffYuJu1 = ?, FGLS = ?, FYL = 32, "
                "EmployeeName2 = '张明', Descriptio = '已结清' WHERE PactID = ?",
                {off.toString(kStamp), off.toString(kStamp), odometer + 640, pact});
            run("INSERT INTO hirefee (HireID, Deposit, HireFee, yj, TFee, DFee, OilFee, CheSunFee, OtherFee, SCF, SumFee) "
                "SELECT HireID, ?, ?, ?, 60, 0, 45.5, 35, 0, 30, ? FROM hire WHERE PactID = ?",
                {car.deposit, rent, car.deposit.toInt() + rent, QStringLiteral("%1.50").arg(rent + 60 + 45 + 35 + 30),
                 pact});
        }
        // The overdue contract was asked about yesterday.
        const Customer& who = customers[n % customers.size()];
        run("INSERT INTO ask (PactID, CustomerID, VehicleItemID, AskModal, Reson, Descri, EmployeeName, HappenDate) "
            "SELECT PactID, CustomerID, VehicleItemID, '电话询问', '客户出差未归', '答应两日内还车', '张明', ? FROM hire "
            "WHERE VehicleItemID = ? AND CustomerID = ? AND Status IS NULL",
            {QDateTime(today.addDays(-1), QTime(10, 30)).toString(kStamp), cars[1].id, who.id});
        ++n;
    }
    unit.commit();
}

}  // namespace zarv::deploy

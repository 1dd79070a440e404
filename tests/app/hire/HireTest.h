#pragma once
// The renting windows over a real database: a make with a model priced in
// code, vehicles in two shops, customers with member accounts, a suspended and
// a blacklisted one, and a clerk of a shop logged in.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/common/PageList.h"
#include "app/hire/Rental.h"
#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {

class HireTest : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        sedan = model(QStringLiteral("Alpha"), QStringLiteral("Sedan"));
        exec(QStringLiteral("UPDATE vehicle SET DailyHireCharge = 125, DailyHireChargeW = 100, MonthHireCharge = 3000, "
                            "MonthHireCharge3 = 80, MonthHireCharge6 = 300, MonthHireCharge12 = 8000, Deposit = 1000 "
                            "WHERE VehicleID = ?"),
             {sedan});
        east = vehicle(QStringLiteral("京A10001"), sedan, QStringLiteral("东城店"));
        west = vehicle(QStringLiteral("京A10002"), sedan, QStringLiteral("西城店"));
        exec(QStringLiteral("UPDATE vehicleitem SET BS = 8800 WHERE VehicleItemID = ?"), {east});
        wang = customer(QStringLiteral("1001"), QStringLiteral("王五"), QStringLiteral("使用"), QStringLiteral("0.5"));
        li = customer(QStringLiteral("1002"), QStringLiteral("李四"), QStringLiteral("暂停"), QStringLiteral("1"));
        zhao = customer(QStringLiteral("1003"), QStringLiteral("赵六"), QStringLiteral("使用"), QStringLiteral("1"));
        exec(QStringLiteral("INSERT INTO hmd (CustomerNumber, Reason, DateOn) VALUES ('1003', '逃费', '2024-01-01 00:00:00')"));
    }

    int customer(const QString& number, const QString& name, const QString& status, const QString& discount) {
        exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, Status, Discount, DJZK, Phone, RShop, "
                            "Account) VALUES (?, ?, ?, ?, 1, '010-9', '东城店', 500)"),
             {number, name, status, discount});
        exec(QStringLiteral("INSERT INTO jf (CustomerNumber, ZHYE, JF) VALUES (?, 500, 0)"), {number});
        return scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = ?"), {number}).toInt();
    }

    app::hire::RentalContext rentalOf(int customerId, int vehicleId) const {
        return {customerId, QString(), vehicleId};
    }

    // What a click in the middle of the list's empty area shows.
    QStringList clickOnEmpty(app::PageList* list, Qt::MouseButton button = Qt::LeftButton) {
        script->shown.clear();
        QTest::mouseClick(list->viewport(), button, {}, QPoint(20, list->viewport()->height() / 2));
        return shown();
    }

    int sedan = 0, east = 0, west = 0, wang = 0, li = 0, zhao = 0;
};

}  // namespace zarv::test

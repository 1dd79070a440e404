/*
 * Adds shops and clerks on top of the renting fixture and gives tests short readers for the lists
 * and tables a reservation touches. A test calls openPage first, which leaves `main` on the
 * reservation page, and then drives the windows. Results are compared as text, taken either from
 * the page's lists or from a single SQL value, so a check can tell what a window shows from what
 * was stored.
 */
#pragma once
// The reservation windows over the renting fixture: the two shops with their
// addresses, a clerk of each, and the page lists and vehicle hold to read.
#include <QDateEdit>
#include <QLineEdit>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/reservation/ReservationKit.h"
#include "app/reservation/frmOrdCarPr.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {

class ReservationTest : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        // A fatal failure or skip in the base SetUp returns only from that function, so without
        // this line the inserts would run on a half-built fixture.
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("INSERT INTO RShop (RShopName, Address) VALUES ('东城店', '东城路1号')"));
        exec(QStringLiteral("INSERT INTO RShop (RShopName, Address) VALUES ('西城店', '西城路2号')"));
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('张三', '东城店')"));
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('钱七', '西城店')"));
    }

    void openPage(const QString& shop) {
        open(shop);
        main->OpenPage(QStringLiteral("预定车辆信息"));
    }
    // Joins one column in row order, so expected text depends on the sorting; a list without rows
    // gives an empty string.
    QString column(const char* list, int col = 0) const {
        const app::RecordTableModel* m = main->list(QLatin1String(list))->records();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, col);
        return out.join(u',');
    }
    QString reservations() const { return column("lstYuDing"); }
    QString candidates() const { return column("lstHX"); }
    static QString plates(app::PageList* list) {
        QStringList out;
        for (int r = 0; r < list->records()->rowCount(); ++r) out << list->records()->text(r, 1);
        return out.join(u',');
    }
    // The east vehicle's id is a member and cannot be a default argument, so 0 stands for it.
    QString hold(int vehicle = 0) const {
        return scalar(QStringLiteral("SELECT COALESCE(Status1, '') FROM vehicleitem WHERE VehicleItemID = ?"),
                      {vehicle ? vehicle : east})
            .toString();
    }
    QString vehicleStatus(int vehicle) const {
        return scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {vehicle}).toString();
    }
    // The table name is pasted in because a placeholder binds only values.
    int rows(const char* table) const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
    // The qualified call matters: a bare momentText would find this member and recurse.
    static QString momentText(const QDateTime& t) { return zarv::momentText(t); }
    // Pickup `pickupDays` from today, return `returnAfter` days later, at hour and minute.
    static void setTimes(app::frmOrdCarPr& c, int pickupDays, int returnAfter, const char* hour, const char* minute) {
        // The return counts from the pickup, not from today: 3 and 4 give today + 3 and today + 7,
        // and a returnAfter of -1 puts the return a day before the pickup.
        const QDate on = QDate::currentDate().addDays(pickupDays);
        c.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(on);
        c.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(on.addDays(returnAfter));
        c.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromLatin1(hour));
        c.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QString::fromLatin1(minute));
    }
};

}  // namespace zarv::test

#pragma once
// The return and swap windows over a real database: the renting fixture with
// the model's penalties priced, an open self-drive contract of each shop (the
// east one 王五's, paid 300 in advance, out at 8800 km with 40 of fuel, due
// back at 10:50, agreed at 100 a day), a free vehicle of the east shop for a
// swap and a violation deposit of 50.
#include <QLineEdit>
#include <QPushButton>

#include "app/returns/FeeTab.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {

class ReturnTest : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("UPDATE vehicle SET HourPaiy = 20, \"limit\" = 300, UnitPaiy = 2, HourPaiyD = 30, "
                            "UnitPaiyD = 3 WHERE VehicleID = ?"),
             {sedan});
        exec(QStringLiteral("UPDATE customer SET CType = '临时' WHERE CustomerID = ?"), {wang});
        exec(QStringLiteral("UPDATE yj SET yj = 50"));
        spare = vehicle(QStringLiteral("京A10003"), sedan, QStringLiteral("东城店"));
        contract(kEast, wang, east, "8800", "40", "300");
        contract(kWest, zhao, west, "5000", "", "0");
    }

    void contract(const QString& pact, int customer, int vehicleId, const char* km, const char* fuel, const char* advance) {
        exec(QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, Pawn, DateOn, DateOffYuJu, CGLS, CYL, "
                            "HireModal, HireModal1, PCDD, EmployeeName1, RZJ, ZCTS) VALUES (?, ?, ?, 'S-1', "
                            "'2024-05-01 09:00:00', '2024-05-01 10:50:00', ?, ?, '1-7日租', '自驾', '东城店', '张三', 100, 1)"),
             {customer, vehicleId, pact, QString::fromLatin1(km), QString::fromLatin1(fuel)});
        exec(QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee, yj) SELECT HireID, 0, 100, ? FROM hire "
                            "WHERE PactID = ?"),
             {QString::fromLatin1(advance), pact});
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '租出' WHERE VehicleItemID = ?"), {vehicleId});
    }

    QString vehicleStatus(int id) const {
        return scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {id}).toString();
    }
    // The contract, its vehicle and its deposit rows, as "open/租出/0" while nothing of a settlement is stored.
    QString contractState(const QString& pact, int vehicleId) const {
        return scalar(QStringLiteral("SELECT COALESCE(Status, 'open') FROM hire WHERE PactID = ?"), {pact}).toString() +
               u'/' + vehicleStatus(vehicleId) + u'/' +
               scalar(QStringLiteral("SELECT COUNT(*) FROM dzyj WHERE HTBH = ?"), {pact}).toString();
    }
    // A submit of kEast's settlement that stops at `message` (the question answered yes) and stores nothing.
    template <class W>
    void submitStops(W& w, const char* submitButton, const QString& message) {
        script->shown.clear();
        script->buttons = {ui::Yes};
        w.submit();
        EXPECT_EQ(shown(), QStringList{message});
        EXPECT_TRUE(w.template findChild<QPushButton*>(QString::fromLatin1(submitButton))->isEnabled());
        EXPECT_EQ(contractState(kEast, east), QStringLiteral("open/租出/0"));
    }
    static QString boxText(const app::returns::FeeTab* fees, const char* name) { return fees->box(name)->text(); }

    const QString kEast = QStringLiteral("HT20240501090000");
    const QString kWest = QStringLiteral("HT20240501093000");
    int spare = 0;
};

}  // namespace zarv::test

// A day at the head office's desk over the demo data, driven through the
// windows: a rental, a late and an on-time return, a swap, a repair completed,
// a refuelling, an other fee booked, the vehicle's plate changed, the fee
// changed and deleted. After each step the income, expense, operating and
// yearly figures of that vehicle and day move by exactly the amounts worked out
// by hand from the contract terms and the amounts typed, and the ledger holds
// the rows of the step's document.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include "app/analysis/YearlyWindow.h"
#include "app/common/NullableDate.h"
#include "app/fees/OtherFees.h"
#include "app/fleet/frmVeUpdate.h"
#include "app/hire/frmCuNumberInput.h"
#include "app/hire/frmOrdCar.h"
#include "app/hire/frmOrdDetail.h"
#include "app/main/frmMain.h"
#include "app/refuel/RefuelPage.h"
#include "app/repair/RepairWindows.h"
#include "app/returns/ContractEntry.h"
#include "app/returns/FeeTab.h"
#include "app/returns/frmHC.h"
#include "app/returns/frmHCJS.h"
#include "app/returns/frmOrderEnd.h"
#include "platform/db/Moment.h"
#include "tests/app/fees/DemoRoad.h"

namespace zarv::test {
namespace {

Decimal yuan(const char* text) { return money(QString::fromLatin1(text)); }

// What the windows show of one plate on one day (the yearly list: of its year).
struct Figures {
    Decimal income, repair, fuel, other;                   // frmBuPo, frmBuOu
    Decimal anIncome, anRepair, anFuel, anOther, profit;   // frmBuAn
    Decimal yearRepair, yearFees, yearRent, yearOther;     // the yearly profit list
};

// How a step moves them: the rent side, the expenses, the other side of a settlement.
struct Move {
    Decimal income, repair, fuel, other, otherIncome;
};

class DayRoad : public DemoRoad {
protected:
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        m = mainFor(rightsText(), QStringLiteral("总部"));
        ASSERT_NE(m, nullptr);
    }

    Figures figures(const QString& plate) {
        Figures f;
        f.income = income(day, plate).first;
        f.repair = expenses(day, plate, QStringLiteral("维修费用")).first;
        f.fuel = expenses(day, plate, QStringLiteral("加油费用")).first;
        f.other = expenses(day, plate).first;
        app::frmBuAn an(app::WindowContext{});
        an.calculate({false, plate, {db::Scope::Between, QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 0))}});
        f.anIncome = money(an.figureText("Label1"));
        f.anRepair = money(an.figureText("Label6"));
        f.anFuel = money(an.figureText("Label8"));
        f.anOther = money(an.figureText("Label12"));
        f.profit = money(an.figureText("Label18"));
        app::YearlyWindow year(app::kYearlyProfit, m->context());
        for (int r = 0; r < year.list()->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* item = year.list()->topLevelItem(r);
            if (item->text(1) != plate) continue;
            f.yearRepair = money(item->text(7));
            f.yearFees = money(item->text(8));
            f.yearRent = money(item->text(11));
            f.yearOther = money(item->text(12));
        }
        return f;
    }

    // Every window moved by the step: the operating profit by the rent less the
    // expenses, the yearly fees column by fuel and other fees together.
    static void expectMoved(const Figures& a, const Figures& b, const Move& s) {
        EXPECT_EQ(b.income, a.income + s.income);
        EXPECT_EQ(b.repair, a.repair + s.repair);
        EXPECT_EQ(b.fuel, a.fuel + s.fuel);
        EXPECT_EQ(b.other, a.other + s.other);
        EXPECT_EQ(b.anIncome, a.anIncome + s.income);
        EXPECT_EQ(b.anRepair, a.anRepair + s.repair);
        EXPECT_EQ(b.anFuel, a.anFuel + s.fuel);
        EXPECT_EQ(b.anOther, a.anOther + s.other);
        EXPECT_EQ(b.profit, a.profit + s.income - s.repair - s.fuel - s.other);
        EXPECT_EQ(b.yearRepair, a.yearRepair + s.repair);
        EXPECT_EQ(b.yearFees, a.yearFees + s.fuel + s.other);
        EXPECT_EQ(b.yearRent, a.yearRent + s.income);
        EXPECT_EQ(b.yearOther, a.yearOther + s.otherIncome);
    }

    QString text(const char* sql, const QVariantList& values = {}) const {
        return scalar(QString::fromUtf8(sql), values).toString().trimmed();
    }
    Decimal amount(const char* sql, const QVariantList& values = {}) const { return money(text(sql, values)); }
    // The ledger rows of a document: "column amount" for each non-zero side, in order of the columns.
    QStringList ledger(const QString& bh) const {
        QStringList out;
        for (const char* column : {"zj", "qt", "fee", "feefix", "bxf"}) {
            const QString sum = text(qPrintable(QStringLiteral("SELECT SUM(%1) FROM yzhs WHERE BH = ?")
                                                    .arg(QString::fromLatin1(column))),
                                     {bh});
            if (!sum.isEmpty() && !money(sum).isZero())
                out << QString::fromLatin1(column) + u' ' + money(sum).toFixed(2);
        }
        return out;
    }
    QStringList ledgerPlates(const QString& bh) const {
        QStringList out;
        out << text("SELECT MIN(SerialNumber) FROM yzhs WHERE BH = ?", {bh})
            << text("SELECT MAX(SerialNumber) FROM yzhs WHERE BH = ?", {bh});
        return out;
    }
    // The open contract of the shop whose planned return lies in [from, to).
    QString openContract(const QString& shop, const QDateTime& from, const QDateTime& to) const {
        return text("SELECT MIN(h.PactID) FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                    "WHERE h.Status IS NULL AND vi.RShopName = ? AND h.DateOffYuJu >= ? AND h.DateOffYuJu < ?",
                    {shop, momentText(from), momentText(to)});
    }
    QString plateOf(const QString& pact) const {
        return text("SELECT vi.SerialNumber FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                    "WHERE h.PactID = ?",
                    {pact});
    }
    // A reading `km` past the departure's.
    static QString past(const QString& out, int km) { return (money(out) + Decimal::fromInt(km)).toString(); }
    QString moment(int hour, int minute) const { return momentText(QDateTime(day, QTime(hour, minute))); }

    // A return through the settlement window: end, distance driven, fuel owed typed by the clerk.
    void settleReturn(const QString& pact, const QString& end, int driven, const char* fuelOwed,
                      const std::function<void(app::returns::frmOrderEnd&)>& check) {
        app::returns::frmOrderEnd w(app::WindowContext{}, pact);
        w.box("Text12")->setText(end);
        w.box("Text1")->setText(past(w.box("Text2")->text(), driven));
        w.box("Text5")->setText(w.box("Text3")->text());
        ASSERT_TRUE(w.calculate()) << qPrintable(shown().join(u'|'));
        w.fees()->box("Text22")->setText(QString::fromLatin1(fuelOwed));
        check(w);
        script->buttons = {ui::Yes};
        w.submit();
        ASSERT_EQ(text("SELECT Status FROM hire WHERE PactID = ?", {pact}), QStringLiteral("完成"))
            << qPrintable(shown().join(u'|'));
    }

    const QDate day = QDate::currentDate();
    app::frmMain* m = nullptr;
};

TEST_F(DayRoad, EachStepMovesTheStatisticsAndTheLedgerByItsHandWorkedAmounts) {
    const QDateTime midnight(day, QTime(0, 0));
    // The demo's head-office contracts: one overdue since two days, one due back today.
    const QString late = openContract(QStringLiteral("总部"), midnight.addDays(-2), midnight.addDays(-1));
    const QString onTime = openContract(QStringLiteral("总部"), midnight, midnight.addDays(1));
    const QString swapped = openContract(QStringLiteral("西城店"), midnight, midnight.addDays(1));
    ASSERT_FALSE(late.isEmpty());
    ASSERT_FALSE(onTime.isEmpty());
    ASSERT_FALSE(swapped.isEmpty());

    // 1. A rental of a free head-office vehicle to customer 10001: no money moves yet.
    const QString rentedPlate = text("SELECT MIN(SerialNumber) FROM vehicleitem WHERE RShopName = '总部' AND Status = "
                                     "'待租' AND TY = 0");
    ASSERT_FALSE(rentedPlate.isEmpty());
    {
        SCOPED_TRACE("rental");
        const Figures before = figures(rentedPlate);
        app::hire::frmCuNumberInput entry(app::WindowContext{});
        entry.show();
        entry.number()->setText(QStringLiteral("10001"));
        bool committed = false;
        onModal<app::hire::frmOrdCar>([&](app::hire::frmOrdCar* choice) {
            app::PageList* list = choice->list();
            for (int r = 0; r < list->records()->rowCount(); ++r)
                if (list->records()->text(r, 1) == rentedPlate) list->selectRow(r);
            onModal<app::hire::frmOrdDetail>([&](app::hire::frmOrdDetail* contract) {
                // Out at 09:00 for the days the window offers.
                contract->findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(9);
                contract->findChild<QComboBox*>(QStringLiteral("Combo4"))->setCurrentIndex(0);
                contract->calculate();
                // The boxes after the fee computation: amounts with two places, the paid the rent and deposit.
                const auto boxText = [&](const char* name) {
                    return contract->findChild<QLineEdit*>(QLatin1String(name))->text();
                };
                static const QRegularExpression twoPlaces(QStringLiteral("^\\d+\\.\\d\\d$"));
                for (const char* name : {"Text8", "Text10", "Text9", "Text2"})
                    EXPECT_TRUE(twoPlaces.match(boxText(name)).hasMatch()) << name << " " << qPrintable(boxText(name));
                EXPECT_EQ(money(boxText("Text9")), money(boxText("Text8")) + money(boxText("Text10")));
                EXPECT_GT(money(boxText("Text8")), Decimal());
                script->buttons = {ui::Yes};
                contract->commit();
                committed = !contract->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled();
            });
            choice->confirm();
        });
        entry.ok();
        ASSERT_TRUE(committed) << qPrintable(shown().join(u'|'));
        const QString pact = text("SELECT MAX(h.PactID) FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = "
                                  "h.VehicleItemID WHERE vi.SerialNumber = ? AND h.Status IS NULL",
                                  {rentedPlate});
        ASSERT_FALSE(pact.isEmpty()) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(text("SELECT Status FROM vehicleitem WHERE SerialNumber = ?", {rentedPlate}), QStringLiteral("租出"));
        EXPECT_EQ(ledger(pact), QStringList{});
        expectMoved(before, figures(rentedPlate), {});
    }

    // 2. The late return, back today 06:29. Rented 4 days from day-6 09:13 at 320 a day
    //    (due day-2 09:13); the hours from 09:00 of day-2 to 06:00 today are overtime at 30:
    //    4 x 320 = 1280 rent, 45 x 30 = 1350 overtime, 1280 + 1350 = 2630 on the rent side,
    //    45.50 of fuel owed on the other side: 2630 + 45.50 = 2675.50 in all.
    const QString latePlate = plateOf(late);
    {
        SCOPED_TRACE("late return");
        const Figures before = figures(latePlate);
        ASSERT_NO_FATAL_FAILURE(settleReturn(late, moment(6, 29), 500, "45.50", [&](app::returns::frmOrderEnd& w) {
            EXPECT_EQ(w.box("Text14")->text(), QStringLiteral("45"));
            EXPECT_EQ(w.fees()->box("Text64")->text(), QStringLiteral("1280.00"));
            EXPECT_EQ(w.fees()->box("Text15")->text(), QStringLiteral("1350.00"));
            EXPECT_EQ(w.fees()->box("Text23")->text(), QStringLiteral("2675.50"));
            // Paid ahead: the deposit 6000 and the 4 days' rent 1280, 7280; 500 held for violations:
            // 7280 - 2675.50 - 500 = 4104.50 back.
            EXPECT_EQ(w.fees()->box("Text29")->text(), QStringLiteral("7280.00"));
            EXPECT_EQ(w.fees()->box("Text34")->text(), QStringLiteral("500.00"));
            EXPECT_EQ(w.fees()->box("Text30")->text(), QStringLiteral("4104.50"));
        }));
        EXPECT_EQ(ledger(late), (QStringList{QStringLiteral("zj 2630.00"), QStringLiteral("qt 45.50")}));
        EXPECT_EQ(ledgerRows(late), 2);
        expectMoved(before, figures(latePlate), {yuan("2630"), {}, {}, {}, yuan("45.50")});
    }

    // 3. The on-time return, back today 09:00 before the planned 09:13: 3 days from day-3 at
    //    320, no hour past the plan: 3 x 320 = 960; nothing on the other side. Paid ahead 6000
    //    and 960, 6960: 6960 - 960 - 500 = 5500 back.
    const QString onTimePlate = plateOf(onTime);
    {
        SCOPED_TRACE("on-time return");
        const Figures before = figures(onTimePlate);
        ASSERT_NO_FATAL_FAILURE(settleReturn(onTime, moment(9, 0), 240, "0", [&](app::returns::frmOrderEnd& w) {
            EXPECT_EQ(w.box("Text14")->text(), QStringLiteral("0"));
            EXPECT_EQ(w.fees()->box("Text64")->text(), QStringLiteral("960.00"));
            EXPECT_EQ(w.fees()->box("Text15")->text(), QStringLiteral("0.00"));
            EXPECT_EQ(w.fees()->box("Text23")->text(), QStringLiteral("960.00"));
            EXPECT_EQ(w.fees()->box("Text30")->text(), QStringLiteral("5500.00"));
        }));
        EXPECT_EQ(ledger(onTime), QStringList{QStringLiteral("zj 960.00")});
        EXPECT_EQ(ledgerRows(onTime), 2);  // the other side's row holds 0
        expectMoved(before, figures(onTimePlate), {yuan("960")});
    }

    // 4. A swap of the west shop's contract due back today, settled at 08:00: 3 days used
    //    from day-3 at 280, none past the plan: 3 x 280 = 840 on the old vehicle's rent side.
    const QString swappedPlate = plateOf(swapped);
    {
        SCOPED_TRACE("swap");
        const Figures before = figures(swappedPlate);
        app::returns::frmHCInput entry{app::WindowContext{}};
        entry.number()->setText(swapped);
        app::returns::SwapCustomer customer;
        onModal<app::returns::frmHC>([&](app::returns::frmHC* w) { customer = w->customer(); });
        entry.ok();
        ASSERT_EQ(customer.pactId, swapped);
        app::returns::frmHCJS w(app::WindowContext{}, customer);
        w.box("Text12")->setText(moment(8, 0));
        w.box("Text1")->setText(past(w.box("Text2")->text(), 150));
        w.box("Text5")->setText(w.box("Text3")->text());
        ASSERT_TRUE(w.calculate());
        EXPECT_EQ(w.fees()->box("Text64")->text(), QStringLiteral("840.00"));
        EXPECT_EQ(w.fees()->box("Text15")->text(), QStringLiteral("0.00"));
        EXPECT_EQ(w.fees()->box("Text18")->text(), QStringLiteral("0.00"));
        script->buttons = {ui::Yes};
        w.submit();
        ASSERT_EQ(text("SELECT Status FROM hire WHERE PactID = ?", {swapped}), QStringLiteral("完成"))
            << qPrintable(shown().join(u'|'));
        EXPECT_EQ(ledger(swapped), QStringList{QStringLiteral("zj 840.00")});
        EXPECT_EQ(ledgerRows(swapped), 2);
        EXPECT_EQ(ledgerPlates(swapped), (QStringList{swappedPlate, swappedPlate}));
        expectMoved(before, figures(swappedPlate), {yuan("840")});
    }

    // 5. A repair of the head office completed today 10:00 at 352.50.
    const QString repairedPlate =
        text("SELECT MIN(vi.SerialNumber) FROM vehicleitem vi JOIN fix f ON f.VehicleItemID = vi.VehicleItemID WHERE "
             "vi.Status = '修理' AND f.DateOff IS NULL AND vi.RShopName = '总部'");
    ASSERT_FALSE(repairedPlate.isEmpty());
    {
        SCOPED_TRACE("repair");
        const Figures before = figures(repairedPlate);
        const QString bh = text("SELECT MIN(f.BH) FROM fix f JOIN vehicleitem vi ON vi.VehicleItemID = f.VehicleItemID "
                                "WHERE vi.SerialNumber = ? AND f.DateOff IS NULL",
                                {repairedPlate});
        m->OpenPage(QStringLiteral("维修记录"));
        app::frmFixComplete d(m->context(QStringLiteral("lstFixHis")));
        auto* vehicles = d.findChild<app::PageList*>(QStringLiteral("lstVe"));
        for (int r = 0; r < vehicles->records()->rowCount(); ++r)
            if (vehicles->records()->text(r, 2) == repairedPlate) vehicles->selectRow(r);
        d.vehiclePicked();
        auto* repairs = d.findChild<app::PageList*>(QStringLiteral("lstReHis"));
        for (int r = 0; r < repairs->records()->rowCount(); ++r)
            if (repairs->records()->text(r, 8) == bh) repairs->selectRow(r);
        d.setText("Text1", moment(10, 0));
        d.setText("Text2", QStringLiteral("352.50"));
        script->buttons = {ui::Yes};
        d.save();
        ASSERT_EQ(d.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(ledger(bh), QStringList{QStringLiteral("feefix 352.50")});
        EXPECT_EQ(ledgerRows(bh), 1);
        expectMoved(before, figures(repairedPlate), {{}, yuan("352.50")});
    }

    // 6. The late-returned vehicle refuelled today: 12.5 l at 6.80, 12.5 x 6.80 = 85.00.
    {
        SCOPED_TRACE("refuelling");
        const Figures before = figures(latePlate);
        m->OpenPage(app::kRefuelPage);
        app::frmOilAdd d(m->context(QStringLiteral("lstAddOil")));
        auto* vehicles = d.findChild<app::PageList*>(QStringLiteral("lstVe"));
        for (int r = 0; r < vehicles->records()->rowCount(); ++r)
            if (vehicles->records()->text(r, 2) == latePlate) vehicles->selectRow(r);
        d.choose();
        d.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("12.5"));
        d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("6.80"));
        d.date("DTPicker1")->setValue(day);
        script->buttons = {ui::Yes};
        d.save();
        ASSERT_EQ(d.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(ledger(d.number()), QStringList{QStringLiteral("fee 85.00")});
        EXPECT_EQ(ledgerRows(d.number()), 1);
        expectMoved(before, figures(latePlate), {{}, {}, yuan("85")});
    }

    // 7. 9.00 of parking booked today on the same vehicle.
    QString bh;
    {
        SCOPED_TRACE("other fee");
        const Figures before = figures(latePlate);
        bh = bookFee(m, latePlate, day, QStringLiteral("9"));
        ASSERT_FALSE(bh.isEmpty());
        EXPECT_EQ(ledger(bh), QStringList{QStringLiteral("fee 9.00")});
        EXPECT_EQ(ledgerRows(bh), 1);
        expectMoved(before, figures(latePlate), {{}, {}, {}, yuan("9")});
    }

    // 8. The vehicle's plate changed: every figure of the day and the year goes with it,
    //    the old plate keeps none.
    const QString newPlate = latePlate + QStringLiteral("X");
    {
        SCOPED_TRACE("plate change");
        const Figures before = figures(latePlate);
        m->OpenPage(QStringLiteral("车辆信息"));
        app::PageList* list = m->list(QStringLiteral("lstVe"));
        for (int r = 0; r < list->records()->rowCount(); ++r)
            if (list->records()->text(r, 2) == latePlate) list->selectRow(r);
        app::frmVeUpdate d(m->context(QStringLiteral("lstVe")));
        ASSERT_EQ(d.plate(), latePlate);
        d.findChild<QLineEdit*>(QStringLiteral("txtNumber"))->setText(newPlate);
        script->buttons = {ui::Yes};
        d.save();
        ASSERT_EQ(d.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
        expectMoved(before, figures(newPlate), {});
        expectMoved({}, figures(latePlate), {});
        for (const QString& doc : {late, bh}) EXPECT_EQ(ledgerPlates(doc), (QStringList{newPlate, newPlate}));
    }

    // 9. The fee changed to 66.60: 66.60 - 9.00 = 57.60 more.
    m->OpenPage(app::kOtherFeePage);
    auto* page = m->findChild<app::PageList*>(QStringLiteral("lstOtherFee"));
    const auto selectFee = [&] {
        for (int r = 0; r < page->records()->rowCount(); ++r)
            if (page->records()->text(r, 0) == bh) page->selectRow(r);
    };
    {
        SCOPED_TRACE("fee changed");
        const Figures before = figures(newPlate);
        selectFee();
        app::frmOtherFeeModify change(m->context(QStringLiteral("lstOtherFee")));
        change.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("66.60"));
        script->buttons = {ui::Yes};
        change.save();
        ASSERT_EQ(change.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(ledger(bh), QStringList{QStringLiteral("fee 66.60")});
        EXPECT_EQ(ledgerRows(bh), 1);
        EXPECT_EQ(ledgerPlates(bh), (QStringList{newPlate, newPlate}));
        expectMoved(before, figures(newPlate), {{}, {}, {}, yuan("57.60")});
    }

    // 10. The fee deleted, asked twice: 66.60 less, its ledger row gone.
    {
        SCOPED_TRACE("fee deleted");
        const Figures before = figures(newPlate);
        selectFee();
        script->buttons = {ui::Yes, ui::Yes};
        m->pageToolbarClicked(QStringLiteral("Toolbar17"), 5);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM otherfee WHERE BH = ?"), {bh}).toInt(), 0);
        EXPECT_EQ(ledgerRows(bh), 0);
        expectMoved(before, figures(newPlate), {{}, {}, {}, yuan("-66.60")});
    }
}

}  // namespace
}  // namespace zarv::test

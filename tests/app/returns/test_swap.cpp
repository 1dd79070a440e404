// A vehicle swap: the settlement prices the days actually used at the
// contract's agreed daily rent, its submit settles the running contract and only then lets
// the clerk choose the new vehicle, which must stand in the user's shop; the
// new contract is stored through the renting-out commit and prints.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/common/PageList.h"
#include "app/hire/frmOrdCar.h"
#include "app/hire/DriverArea.h"
#include "app/main/frmMain.h"
#include "app/reports/Reports.h"
#include "app/returns/Settle.h"
#include "app/returns/frmHCJS.h"
#include "app/returns/frmXC.h"
#include "app/returns/frmXCDet.h"
#include "platform/db/Decimal.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/app/returns/ReturnTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::returns::frmHCJS;
using app::returns::frmXC;
using app::returns::frmXCDet;

// Drives the exchange of a hired vehicle through its windows, then reads the database back to see
// what was stored. The full path runs from the settlement window, which prices the used days and
// closes the old contract, to the vehicle choice and on to the new contract, whose commit adds a
// hire row and marks the vehicle as let. The two later windows open modally from inside a call on
// the window before, so their handlers must be registered ahead of that call. Swap builds the
// settlement for kEast, while SwapContract opens 东城店 up front and concentrates on the new contract
// over spare. The tests share the script object, which holds the messages shown and the prepared
// button answers.
class Swap : public ReturnTest {
protected:
    // Builds the window on an empty context for the running contract kEast. A shop must have been
    // opened first, as the tests do with open() or SwapContract does in its SetUp.
    std::unique_ptr<frmHCJS> settlement() {
        const app::returns::SwapCustomer c{kEast, QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("Sedan"),
                                           QStringLiteral("1001"), QStringLiteral("王五")};
        return std::make_unique<frmHCJS>(app::WindowContext{}, c);
    }
    // The name must belong to a label that exists in the window, because the result of findChild
    // is dereferenced unchecked.
    static QString label(const QWidget& w, const char* name) {
        return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Compares column 1 with the whole plate and returns the first matching row, or -1 when the
    // plate is not listed. One test relies on the -1 to show that a vehicle is not offered.
    static int rowOf(app::PageList* list, const QString& plate) {
        for (int r = 0; r < list->records()->rowCount(); ++r)
            if (list->records()->text(r, 1) == plate) return r;
        return -1;
    }
};

// One settlement case: the first three fields are put into the window, the last two are what it
// must show after calculating.
struct Tier {
    const char* mode;      // "自驾" or "代驾"
    const char* contract;  // the tier the contract was made with
    const char* back;      // out 2024-05-01 09:00
    // The tier expected in Label97, which may differ from the contract's own: a contract made as
    // 1-7日租 and returned after 29 days shows 8-29日租.
    const char* tier;
    // The expected rent in whole units, brought to two decimals before the comparison, so "2900"
    // is matched as "2900.00".
    const char* rent;
};

// Days run from 2024-05-01 09:00, so a return on 05-30 at 09:00 makes 29 days and 2900, and one on
// 06-05 makes 35 days and 3500. The pair of 代驾 cases on 05-30 and 05-31 straddles the limit at
// which 日租 becomes 月租, 29 against 30 days.
TEST_F(Swap, TheSettlementShowsTheTierOfTheDaysUsedAndPricesThemAtTheAgreedRate) {
    open(QStringLiteral("东城店"));
    // Agreed at 100 a day; the model's tariff, every price of it 430, does not count.
    const Tier cases[] = {
        {"自驾", "1-7日租", "2024-05-01 15:00:00", "1-7日租", "100"},  // the day of the start counts one
        {"自驾", "1-7日租", "2024-05-02 09:00:00", "1-7日租", "100"},
        {"自驾", "1-7日租", "2024-05-30 09:00:00", "8-29日租", "2900"},
        {"自驾", "1-7日租", "2024-06-05 09:00:00", "月租", "3500"},
        {"代驾", "日租", "2024-05-30 09:00:00", "日租", "2900"},
        {"代驾", "日租", "2024-05-31 09:00:00", "月租", "3000"},
        {"代驾", "半日租", "2024-05-01 13:00:00", "半日租", "100"},
    };
    for (const Tier& c : cases) {
        // Names the failing case by mode and return time, since the assertions below are the same
        // lines for each case.
        SCOPED_TRACE(std::string(c.mode) + c.back);
        auto w = settlement();
        // Mode and tier are overwritten in the window alone and the stored contract stays as it
        // is, so one contract serves the whole table.
        w->findChild<QLabel*>(QStringLiteral("Label67"))->setText(QString::fromUtf8(c.mode));
        w->box("Text13")->setText(QString::fromUtf8(c.contract));
        // The tariff boxes get a price far from the agreed one, so using them by mistake would
        // show: a single day would come to 430 instead of 100.
        for (const char* rate : {"Text54", "Text53", "Text55", "Text58", "Text59", "Text60"})
            w->box(rate)->setText(QStringLiteral("430"));
        w->box("Text12")->setText(QString::fromLatin1(c.back));
        w->box("Text1")->setText(QStringLiteral("9000"));
        w->box("Text5")->setText(QStringLiteral("30"));
        w->calculate();
        EXPECT_EQ(label(*w, "Label97"), QString::fromUtf8(c.tier));
        EXPECT_EQ(boxText(w->fees(), "Text64"), Decimal::parse(QString::fromLatin1(c.rent))->toFixed(2));
    }
}

TEST_F(Swap, AnEndBeforeTheStartIsRefused) {
    open(QStringLiteral("东城店"));
    auto w = settlement();
    w->box("Text12")->setText(QStringLiteral("2024-04-30 09:00:00"));
    w->box("Text1")->setText(QStringLiteral("9000"));
    w->box("Text5")->setText(QStringLiteral("30"));
    // The rent is kept for comparison because the window already holds a value on opening. A
    // refused calculation has to leave that value alone, not clear it.
    const QString rent = boxText(w->fees(), "Text64");  // as it stood at the time of opening
    // Messages from opening the window are dropped, so the comparison below sees just those of
    // calculate().
    script->shown.clear();
    w->calculate();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("时间错误")});
    EXPECT_EQ(boxText(w->fees(), "Text64"), rent);

    // Changed to before the start after a computation, the submit refuses it and stores nothing.
    w->box("Text12")->setText(QStringLiteral("2024-05-02 09:00:00"));
    // A valid computation has to come first: this part shows that submit checks the period itself
    // and does not lean on the earlier success.
    ASSERT_TRUE(w->calculate());
    w->box("Text12")->setText(QStringLiteral("2024-04-30 09:00:00"));
    submitStops(*w, "Command1", QStringLiteral("时间错误"));
}

// Moving the end from 05-02 to 05-03 after computing makes the shown 100.00 stale. The first
// submit recomputes to 2 days and 200.00 and stops with a message, so the clerk sees the new
// amount; a second submit is needed to store it.
TEST_F(Swap, AChangeSinceTheComputationIsComputedAnewBeforeAnythingIsStored) {
    open(QStringLiteral("东城店"));
    auto w = settlement();
    w->box("Text12")->setText(QStringLiteral("2024-05-02 09:00:00"));  // a day at the agreed 100
    w->box("Text1")->setText(QStringLiteral("9000"));
    w->box("Text5")->setText(QStringLiteral("30"));
    ASSERT_TRUE(w->calculate());
    EXPECT_EQ(boxText(w->fees(), "Text64"), QStringLiteral("100.00"));
    w->box("Text12")->setText(QStringLiteral("2024-05-03 09:00:00"));  // a day more
    submitStops(*w, "Command1", app::returns::kRecomputed);
    EXPECT_EQ(label(*w, "Label102"), QStringLiteral("2"));
    EXPECT_EQ(boxText(w->fees(), "Text64"), QStringLiteral("200.00"));

    // The confirmation is answered only for this second submit.
    script->buttons = {ui::Yes};
    w->submit();
    // The disabled button is the sign that the submit went through; on failure the messages shown
    // are printed, which tell where it stopped.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled()) << qPrintable(shown().join(u'|'));
    // The fee row carries no contract number in this query, so it is reached through the hire row
    // by HireID. Going through Decimal compares the amount as a number, whatever type the database
    // returns.
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT f.HireFee FROM hirefee f JOIN hire h ON h.HireID = "
                                                         "f.HireID WHERE h.PactID = ?"),
                                          {kEast}))
                  ->toString(),
              QStringLiteral("200"));
}

TEST_F(Swap, ASettledSwapTakesAVehicleOfTheShopAndStoresTheNewContract) {
    open(QStringLiteral("东城店"));
    // A free vehicle of the same model in another shop. It differs from the spare in its shop, so
    // its absence from the list below comes from the shop filter, and its status must still be 待租
    // at the end.
    const int westFree = vehicle(QStringLiteral("京A10004"), sedan, QStringLiteral("西城店"));
    auto w = settlement();
    QPushButton* choose = w->findChild<QPushButton*>(QStringLiteral("Command3"));
    EXPECT_FALSE(choose->isEnabled());  // nothing chosen before the running contract is settled
    w->box("Text12")->setText(QStringLiteral("2024-05-01 10:00:00"));
    w->box("Text1")->setText(QStringLiteral("9000"));
    w->box("Text5")->setText(QStringLiteral("30"));
    // The rent is typed in without a call to calculate(), and the balance caption follows the
    // typed amount: 400 - 300 + 50 = 150.
    w->fees()->box("Text64")->setText(QStringLiteral("400"));  // 300 paid ahead, 50 held: 150 owed
    ASSERT_EQ(w->fees()->balanceCaption()->text(), QStringLiteral("补交金额(元)"));
    // Paying 100 of the 150 owed leaves 50. The queries below look for both parts, 100 as money
    // received in skjl and 50 as the remaining debt in fktx.
    w->fees()->box("Text30")->setText(QStringLiteral("100"));
    script->buttons = {ui::Yes};
    w->submit();
    // A fatal check, since the rest of the test needs the settled state that unlocks the choice of
    // a vehicle.
    ASSERT_TRUE(choose->isEnabled()) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM hire WHERE PactID = ?"), {kEast}).toString(), QStringLiteral("完成"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sk FROM skjl WHERE BH = ?"), {kEast}).toDouble(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT YK FROM fktx WHERE HTBH = ? AND YK > 0"), {kEast}).toDouble(), 50);

    // Both strings are filled inside the modal handlers and checked after chooseVehicle() has
    // returned.
    QString refused;
    QString stored;
    // Registered before chooseVehicle(), because the choice window opens and closes within that
    // call and this handler acts as the clerk in between.
    onModal<frmXC>([&](frmXC* choice) {
        app::PageList* list = choice->list();
        EXPECT_EQ(rowOf(list, QStringLiteral("京A10004")), -1);  // the west shop's is not offered
        // The spare taken to the west shop since the list was filled is refused.
        list->selectRow(rowOf(list, QStringLiteral("京A10003")));
        // The shop is changed in the database behind the filled list, so the row is still there to
        // select. The click therefore has to check the vehicle's present shop and not trust the
        // list.
        exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '西城店' WHERE VehicleItemID = ?"), {spare});
        script->shown.clear();
        choice->clicked();
        refused = shown().join(u'|');
        // Put back so that the second click on the same row is accepted.
        exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '东城店' WHERE VehicleItemID = ?"), {spare});
        // Registered before the click that opens the contract window, as with the outer handler.
        onModal<frmXCDet>([&](frmXCDet* contract) {
            contract->returnDay()->setDate(QDate::currentDate().addDays(3));
            contract->box("Text2")->setText(QStringLiteral("5000"));
            contract->box("Text3")->setText(QStringLiteral("35"));
            // 3 x 125 = 375, and half of that is 187.5, shown as 188.00. With the deposit of 1000
            // the total is 1188.00.
            contract->calculate();  // 3 days at 125, half price; the model's deposit 1000
            EXPECT_EQ(contract->box("Text8")->text(), QStringLiteral("188.00"));
            EXPECT_EQ(contract->box("Text9")->text(), QStringLiteral("1188.00"));
            script->buttons = {ui::Yes};
            contract->commit();
            // The number of the new contract is read after the commit; the queries and the
            // printout below find the contract by it.
            stored = contract->box("Text5")->text();
            EXPECT_FALSE(contract->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled())
                << qPrintable(shown().join(u'|'));
        });
        choice->clicked();
    });
    w->chooseVehicle();
    EXPECT_EQ(refused, QStringLiteral("所选车辆不在当前店面，请先执行调配流程或者另选其它车辆。"));
    // Fatal, because an empty string means that no contract number came out of the handlers and
    // the queries below would have nothing to look for.
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID FROM hire WHERE PactID = ?"), {stored}).toInt(), spare);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CYL || '/' || HireModal FROM hire WHERE PactID = ?"), {stored}).toString(),
              QStringLiteral("35/1-7日租"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZCTS FROM hire WHERE PactID = ?"), {stored}).toDouble(), 3);
    EXPECT_EQ(vehicleStatus(spare), QStringLiteral("租出"));
    EXPECT_EQ(vehicleStatus(westFree), QStringLiteral("待租"));

    // The new contract prints with its own days.
    const report::Design* d = reports::library().design(QStringLiteral("drpHT"));
    report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, d->environment);
    env.run(d->command, {stored});
    const QByteArray pdf = report::renderPdf(*d, env.rows(d->command), QDateTime::currentDateTime());
    // Released only after the rows have been rendered into the PDF.
    report::DataEnvironment::release(reports::kEnv1);
    keepPagePng(pdf, QStringLiteral("swap-drpHT"));
    EXPECT_TRUE(squeezed(pdfPages(pdf).join(QString())).contains(QStringLiteral("京A10003")));
}

// The vehicle choices of a swap and of renting out offer the free vehicles of the
// desk's shop only, head office's those at 总部: when they open, by make and by model.
TEST_F(Swap, TheVehicleChoicesOfferTheFreeVehiclesOfTheDesksShopOnly) {
    vehicle(QStringLiteral("京A10004"), sedan, QStringLiteral("西城店"));
    vehicle(QStringLiteral("京A10005"), sedan, QStringLiteral("总部"));
    vehicle(QStringLiteral("京A10006"), sedan, QStringLiteral("总部"));
    vehicle(QStringLiteral("京A10007"), sedan, QStringLiteral("总部"), QStringLiteral("维修"));
    vehicle(QStringLiteral("京A10008"), model(QStringLiteral("Beta"), QStringLiteral("Coupe")), QStringLiteral("总部"));
    // Sorted, so the comparison is about which vehicles are offered and not about their order.
    const auto platesOf = [](app::PageList* list) {
        QStringList out;
        for (int r = 0; r < list->records()->rowCount(); ++r) out << list->cell(r, "SerialNumber");
        out.sort();
        return out.join(u',');
    };
    const struct {
        const char* shop;
        const char* all;      // when the window opens
        const char* ofModel;  // Alpha / Sedan, by make and by model
    } cases[] = {
        {"东城店", "京A10003", "京A10003"},  // 京A10001 is out on kEast
        {"总部", "京A10005,京A10006,京A10008", "京A10005,京A10006"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shop);
        open(QString::fromUtf8(c.shop));
        // Both windows are built anew for each shop, after open() has set the desk, since the list
        // under test is the one filled on opening.
        frmXC swap(main->context(), wang);
        EXPECT_EQ(platesOf(swap.list()), QString::fromUtf8(c.all)) << "swap";
        swap.makes()->setEditText(QStringLiteral("Alpha"));
        // Called directly after setting the text, to run the step that follows a clerk's choice of
        // make.
        swap.makeChosen();
        EXPECT_EQ(platesOf(swap.list()), QString::fromUtf8(c.ofModel)) << "swap by make";
        swap.models()->setCurrentIndex(swap.models()->findText(QStringLiteral("Sedan")));
        swap.modelChosen();
        EXPECT_EQ(platesOf(swap.list()), QString::fromUtf8(c.ofModel)) << "swap by model";

        // The renting-out window is held to the same expected plates as the swap window, so the
        // two choices cannot drift apart unnoticed.
        app::hire::frmOrdCar rental(main->context(), rentalOf(wang, 0));
        EXPECT_EQ(platesOf(rental.list()), QString::fromUtf8(c.all)) << "renting out";
        rental.showByMake(QStringLiteral("Alpha"));
        EXPECT_EQ(platesOf(rental.list()), QString::fromUtf8(c.ofModel)) << "renting out by make";
        rental.showByModel(QStringLiteral("Sedan"));
        EXPECT_EQ(platesOf(rental.list()), QString::fromUtf8(c.ofModel)) << "renting out by model";
    }
}

// The new contract of a swap alone, over the user's shop's free vehicle.
class SwapContract : public Swap {
protected:
    void SetUp() override {
        Swap::SetUp();
        // A fatal failure or a skip in the base SetUp merely returns from that function, so it is
        // checked here before a shop is opened on a half-built fixture.
        if (HasFatalFailure() || IsSkipped()) return;
        open(QStringLiteral("东城店"));
    }
    // The columns are spliced into the SQL text and must be a literal expression from the test;
    // the vehicle is bound as a parameter. It is meant for when spare has a single contract, which
    // contracts() establishes first.
    QString stored(const char* columns) const {
        return scalar(QStringLiteral("SELECT %1 FROM hire WHERE VehicleItemID = ?").arg(QLatin1String(columns)), {spare})
            .toString();
    }
    int contracts() const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM hire WHERE VehicleItemID = ?"), {spare}).toInt();
    }
};

// The return 4 days ahead at 300 a day gives 1200.00. The commit is tried twice, first without a
// driver and then with one, and the count of hire rows going from 0 to 1 shows that the refusal
// stored nothing.
TEST_F(SwapContract, ItCarriesTheModeAndPlannedReturnOfTheOldContractAndTakesADriver) {
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, EType, Sex) VALUES ('司机甲', '司机车管员', '男')"));
    const int driver = scalar(QStringLiteral("SELECT EmployeeID FROM Employee WHERE EmployeeName = '司机甲'")).toInt();
    const QDate back = QDate::currentDate().addDays(4);
    frmXCDet w(main->context(), wang, spare, {HireMode::WithDriver, QDateTime(back, QTime(10, 50))});
    w.show();
    w.box("Text2")->setText(QStringLiteral("5000"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("计费终止时间"));
    EXPECT_TRUE(w.withDriver()->isChecked());
    EXPECT_TRUE(w.driverArea()->isVisibleTo(&w));
    EXPECT_EQ(w.returnDay()->date(), back);
    EXPECT_EQ(label(w, "Label9"), QStringLiteral("4"));
    EXPECT_EQ(label(w, "Label12"), QStringLiteral("日租"));
    w.calculate();
    EXPECT_EQ(w.box("Text8")->text(), QStringLiteral("1200.00"));  // 300 a day with driver, factor 1

    // Without a driver nothing is stored.
    script->shown.clear();
    w.commit();
    EXPECT_EQ(shown().last(), QStringLiteral("司机不能为空"));
    EXPECT_EQ(contracts(), 0);

    // The driver is set by id on the area and refresh() is called before the second commit; the
    // hire row then holds the driver's name.
    w.driverArea()->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    w.driverArea()->setDriverId(driver);
    w.driverArea()->refresh();
    w.commit();
    ASSERT_EQ(contracts(), 1) << qPrintable(shown().join(u'|'));
    // The expected time of day is cut from Text13 behind the 11 characters of the date and its
    // blank, so the test fixes the date but takes the time from the window.
    EXPECT_EQ(stored("Driver || '/' || HireModal1 || '/' || HireModal || '/' || DateOffYuJu"),
              QStringLiteral("司机甲/代驾/日租/%1 %2")
                  .arg(back.toString(Qt::ISODate), w.box("Text13")->text().mid(11)));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT RZJ FROM hire WHERE VehicleItemID = ?"), {spare}))
                  ->toString(),
              QStringLiteral("300"));
}

TEST_F(SwapContract, TheSettlementHandsTheOldModeAndReturnToTheNewContract) {
    const QDate back = QDate::currentDate().addDays(5);
    // The old contract is changed before the settlement window is built, so that it meets a
    // contract with a driver and a return 5 days ahead.
    exec(QStringLiteral("UPDATE hire SET HireModal1 = '代驾', HireModal = '日租', DateOffYuJu = ? WHERE PactID = ?"),
         {QVariant(back.toString(Qt::ISODate) + QStringLiteral(" 10:50:00")), QVariant(kEast)});
    auto w = settlement();
    QString opened;
    onModal<frmXC>([&](frmXC* choice) {
        choice->list()->selectRow(rowOf(choice->list(), QStringLiteral("京A10003")));
        // This handler just notes the mode and date the contract window opened with, and commits
        // nothing.
        onModal<frmXCDet>([&](frmXCDet* contract) {
            opened = (contract->withDriver()->isChecked() ? QStringLiteral("代驾 ") : QStringLiteral("自驾 ")) +
                     contract->returnDay()->date().toString(Qt::ISODate);
        });
        choice->clicked();
    });
    // Called directly without settling first, as this test concerns what is handed over and not
    // the order of the steps.
    w->chooseVehicle();
    EXPECT_EQ(opened, QStringLiteral("代驾 ") + back.toString(Qt::ISODate));
}

TEST_F(SwapContract, ASameDaySwapCountsOneDayAndAnEndBeforeTheStartIsRefused) {
    const struct {
        int back;          // the planned return, days from today
        const char* days;  // shown
        const char* rent;  // 王五 at half price, 125 a day
        // The message expected when the period is refused; null marks the case that must be
        // stored.
        const char* refused;
    } cases[] = {{0, "1", "62", nullptr}, {-1, "-1", "0.00", "时间错误"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        // Removes the contract of an earlier round and frees the vehicle again, so contracts()
        // counts this round alone.
        exec(QStringLiteral("DELETE FROM hire WHERE VehicleItemID = ?"), {spare});
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {spare});
        frmXCDet w(main->context(), wang, spare);
        w.box("Text2")->setText(QStringLiteral("5000"));
        w.returnDay()->setDate(QDate::currentDate().addDays(c.back));
        EXPECT_EQ(label(w, "Label9"), QString::fromLatin1(c.days));
        script->shown.clear();
        w.calculate();
        EXPECT_EQ(w.box("Text8")->text(), Decimal::parse(QString::fromLatin1(c.rent))->toFixed(2));
        w.commit();
        if (c.refused) {
            // Three messages in order: calculate() refuses the period, commit() asks for
            // confirmation, and then commit() refuses it as well.
            EXPECT_EQ(shown(), QStringList({QString::fromUtf8(c.refused), QStringLiteral("您是否确定要提交该项记录"),
                                            QString::fromUtf8(c.refused)}));
            EXPECT_EQ(contracts(), 0);
            continue;
        }
        ASSERT_EQ(contracts(), 1) << qPrintable(shown().join(u'|'));
        // The stored number of days is the counted 1, not the 0 days between the dates.
        EXPECT_EQ(scalar(QStringLiteral("SELECT ZCTS FROM hire WHERE VehicleItemID = ?"), {spare}).toDouble(), 1);
        EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT RZJ FROM hire WHERE VehicleItemID = ?"), {spare}))
                      ->toString(),
                  QStringLiteral("62"));
    }
}

}  // namespace
}  // namespace zarv::test

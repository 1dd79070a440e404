// A clerk's road over the demo data: a settled demo contract's rent income in
// the income statistics, an other fee booked, changed and deleted on the same
// vehicle and day, with its ledger row and the expense statistics following
// each step, and the operating analysis. The figures expected are worked out from the contract's daily
// rent and the amounts typed, not read from the statistics.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

#include "app/analysis/OperatingWindow.h"
#include "app/analysis/StatisticsWindows.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fees/OtherFees.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

using app::stats::StatisticsWindow;

// An amount as the list or the column shows it; a text that is no amount fails the test.
Decimal money(const QString& text) {
    const std::optional<Decimal> d = Decimal::parse(text);
    if (!d) ADD_FAILURE() << "not an amount: " << qPrintable(text);
    return d.value_or(Decimal());
}

class DemoRoad : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        QProcess demo;
        demo.start(QStringLiteral(ZARV_ZARVDB), {QStringLiteral("demo")});
        ASSERT_TRUE(demo.waitForFinished(120000));
        ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
    }

    // The window's scope set to the one day, both ends at midnight (the "to" day counts whole).
    static void oneDay(StatisticsWindow& w, const QDate& day) {
        auto* check = w.findChild<QCheckBox*>(QStringLiteral("Check1"));
        if (!check->isChecked()) check->click();
        w.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        w.findChild<QDateTimeEdit*>(QStringLiteral("DTPicker1"))->setDateTime(QDateTime(day, QTime(0, 0)));
        w.findChild<QDateTimeEdit*>(QStringLiteral("DTPicker2"))->setDateTime(QDateTime(day, QTime(0, 0)));
        w.applyScope();
    }
    static void choose(StatisticsWindow& w, const QString& text) {
        auto* combo = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
        const int d = combo->findText(text);
        ASSERT_GE(d, 0) << qPrintable(text);
        combo->setCurrentIndex(d);
        Q_EMIT combo->activated(d);
    }
    // The total and count the chosen dimension's list gives the plate; 0 and 0 without a row.
    static std::pair<Decimal, int> row(StatisticsWindow& w, const QString& plate) {
        const int d = w.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentIndex();
        const app::RecordTableModel& m = *w.list(d)->records();
        for (int i = 0; i < m.rowCount(); ++i)
            if (m.text(i, 0) == plate) return {money(m.text(i, 1)), m.text(i, 2).toInt()};
        return {Decimal(), 0};
    }
    std::pair<Decimal, int> expenses(const QDate& day, const QString& plate) {
        app::frmBuOu w(app::WindowContext{});
        oneDay(w, day);
        choose(w, QStringLiteral("其它费用"));
        return row(w, plate);
    }
    Decimal ledgerFee(const QString& bh) const {
        return money(scalar(QStringLiteral("SELECT fee FROM yzhs WHERE BH = ?"), {bh}).toString());
    }
    // The operating analysis of the plate over the day: its other fees and its profit.
    std::pair<Decimal, Decimal> analysis(const QDate& day, const QString& plate) {
        app::frmBuAn w(app::WindowContext{});
        w.calculate({false, plate, {db::Scope::Between, QDateTime(day, QTime(0, 0)),
                     QDateTime(day, QTime(0, 0))}});
        return {money(w.figureText("Label12")), money(w.figureText("Label18"))};
    }
    int ledgerRows(const QString& bh) const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = ?"), {bh}).toInt();
    }
};

TEST_F(DemoRoad, RentIncomeAndAnOtherFeeBookedChangedAndDeletedReachTheStatistics) {
    // The first settled demo contract: its plate, daily rent and settlement day.
    const QString plate = scalar(QStringLiteral("SELECT vi.SerialNumber FROM hire h JOIN vehicleitem vi ON "
                                                "vi.VehicleItemID = h.VehicleItemID WHERE h.Status = '完成' "
                                                "ORDER BY h.HireID"))
                              .toString();
    ASSERT_FALSE(plate.isEmpty());
    const Decimal dailyRent = money(scalar(QStringLiteral("SELECT h.RZJ FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = "
                                                "h.VehicleItemID WHERE h.Status = '完成' AND vi.SerialNumber = ?"),
                                 {plate})
                                        .toString());
    const QDate day = QDate::fromString(scalar(QStringLiteral("SELECT h.DateOff FROM hire h JOIN vehicleitem vi ON "
                                                              "vi.VehicleItemID = h.VehicleItemID WHERE h.Status = "
                                                              "'完成' AND vi.SerialNumber = ?"),
                                               {plate})
                                            .toString()
                                            .left(10),
                                        Qt::ISODate);
    ASSERT_GT(dailyRent, Decimal());
    ASSERT_TRUE(day.isValid());
    ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = "
                                    "h.VehicleItemID WHERE h.Status = '完成' AND vi.SerialNumber = ?"),
                     {plate})
                  .toInt(),
              1);

    // Rent income: three days at the daily rent, 60 overtime and 30 delivery; the fuel owed
    // (45.50) and the tolls (35) are no rent.
    {
        app::frmBuPo income(app::WindowContext{});
        oneDay(income, day);
        choose(income, income.def().dimensions.front().text);
        const auto [total, count] = row(income, plate);
        EXPECT_EQ(total, dailyRent + dailyRent + dailyRent + money(QStringLiteral("60")) + money(QStringLiteral("30")));
        EXPECT_EQ(count, 1);
        app::frmBuAn an(app::WindowContext{});
        an.calculate({false, plate, {db::Scope::Between, QDateTime(day, QTime(0, 0)),
                      QDateTime(day, QTime(0, 0))}});
        EXPECT_EQ(money(an.figureText("Label1")), total);
    }

    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->OpenPage(app::kOtherFeePage);
    const auto before = expenses(day, plate);
    const auto analysedBefore = analysis(day, plate);

    // Booked: 123.45 of parking on the plate, on the settlement day.
    app::frmOtherFeeAdd add(m->context(QStringLiteral("lstOtherFee")));
    auto* vehicles = add.findChild<app::PageList*>(QStringLiteral("lstVe"));
    ASSERT_NE(vehicles, nullptr);
    for (int r = 0; r < vehicles->records()->rowCount(); ++r)
        if (vehicles->records()->text(r, 2) == plate) {
            vehicles->selectRow(r);
            Q_EMIT vehicles->clicked(vehicles->currentIndex());
        }
    add.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("停车费"));
    add.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("123.45"));
    add.date("DTPicker1")->setValue(day);
    script->buttons = {ui::Yes};
    add.save();
    ASSERT_EQ(add.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
    const QString bh = add.number();
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {bh}).toString(), plate);
    EXPECT_EQ(ledgerFee(bh), money(QStringLiteral("123.45")));
    auto after = expenses(day, plate);
    EXPECT_EQ(after.first, before.first + money(QStringLiteral("123.45")));
    EXPECT_EQ(after.second, before.second + 1);
    // The operating analysis: 123.45 more of other fees, 123.45 less profit.
    const auto analysed = analysis(day, plate);
    EXPECT_EQ(analysed.first, analysedBefore.first + money(QStringLiteral("123.45")));
    EXPECT_EQ(analysed.second + money(QStringLiteral("123.45")), analysedBefore.second);

    // Changed to 200 on the same vehicle and day: the ledger row and the figure follow.
    const int id = scalar(QStringLiteral("SELECT OtherFeeID FROM otherfee WHERE BH = ?"), {bh}).toInt();
    m->OpenPage(app::kOtherFeePage);
    auto* page = m->findChild<app::PageList*>(QStringLiteral("lstOtherFee"));
    for (int r = 0; r < page->records()->rowCount(); ++r)
        if (page->records()->text(r, 0) == bh) page->selectRow(r);
    {
        app::frmOtherFeeModify change(m->context(QStringLiteral("lstOtherFee")));
        change.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("200"));
        script->buttons = {ui::Yes};
        change.save();
        ASSERT_EQ(change.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
    }
    EXPECT_EQ(money(scalar(QStringLiteral("SELECT Fee FROM otherfee WHERE OtherFeeID = ?"), {id}).toString()),
              money(QStringLiteral("200")));
    EXPECT_EQ(ledgerRows(bh), 1);
    EXPECT_EQ(ledgerFee(bh), money(QStringLiteral("200")));
    after = expenses(day, plate);
    EXPECT_EQ(after.first, before.first + money(QStringLiteral("200")));

    // Deleted, asked twice: the fee, its ledger row and the figure are back where they were.
    for (int r = 0; r < page->records()->rowCount(); ++r)
        if (page->records()->text(r, 0) == bh) page->selectRow(r);
    script->buttons = {ui::Yes, ui::Yes};
    m->pageToolbarClicked(QStringLiteral("Toolbar17"), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM otherfee WHERE BH = ?"), {bh}).toInt(), 0);
    EXPECT_EQ(ledgerRows(bh), 0);
    after = expenses(day, plate);
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace zarv::test

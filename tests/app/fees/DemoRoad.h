#pragma once
// The demo data loaded by `zarvdb demo` into a fresh database, with what a
// clerk reads of one plate and one day in the statistics windows: the income
// and expense lists (frmBuPo, frmBuOu), the operating analysis (frmBuAn).
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "app/analysis/OperatingWindow.h"
#include "app/analysis/StatisticsWindows.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fees/OtherFees.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"
#include "tests/app/main/AppTest.h"

namespace zarv {
// Amounts in failure messages as their text.
inline void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString().toStdString(); }
}  // namespace zarv

namespace zarv::test {

// An amount as a list or a column shows it; a text that is no amount fails the test.
inline Decimal money(const QString& text) {
    const std::optional<Decimal> d = Decimal::parse(text);
    if (!d) ADD_FAILURE() << "not an amount: " << qPrintable(text);
    return d.value_or(Decimal());
}

class DemoRoad : public AppTest {
protected:
    using StatisticsWindow = app::stats::StatisticsWindow;

    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        loadDemoWith(ZARV_ZARVDB);
        if (HasFatalFailure()) return;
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
    // The plate's rent income of the day (its vehicle list).
    static std::pair<Decimal, int> income(const QDate& day, const QString& plate) {
        app::frmBuPo w(app::WindowContext{});
        oneDay(w, day);
        choose(w, w.def().dimensions.front().text);
        return row(w, plate);
    }
    // The plate's expenses of the day of one kind ("其它费用", "加油费用", "维修费用").
    static std::pair<Decimal, int> expenses(const QDate& day, const QString& plate,
                                            const QString& kind = QStringLiteral("其它费用")) {
        app::frmBuOu w(app::WindowContext{});
        oneDay(w, day);
        choose(w, kind);
        return row(w, plate);
    }
    // The operating analysis of the plate over the day: its other fees and its profit.
    static std::pair<Decimal, Decimal> analysis(const QDate& day, const QString& plate) {
        app::frmBuAn w(app::WindowContext{});
        w.calculate({false, plate, {db::Scope::Between, QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 0))}});
        return {money(w.figureText("Label12")), money(w.figureText("Label18"))};
    }
    Decimal ledgerFee(const QString& bh) const {
        return money(scalar(QStringLiteral("SELECT fee FROM yzhs WHERE BH = ?"), {bh}).toString());
    }
    // An other fee booked through its window over the other-fee page of `m`; its number, "" when refused.
    QString bookFee(app::frmMain* m, const QString& plate, const QDate& day, const QString& amount) {
        m->OpenPage(app::kOtherFeePage);
        app::frmOtherFeeAdd add(m->context(QStringLiteral("lstOtherFee")));
        auto* vehicles = add.findChild<app::PageList*>(QStringLiteral("lstVe"));
        for (int r = 0; r < vehicles->records()->rowCount(); ++r)
            if (vehicles->records()->text(r, 2) == plate) {
                vehicles->selectRow(r);
                Q_EMIT vehicles->clicked(vehicles->currentIndex());
            }
        add.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("停车费"));
        add.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(amount);
        add.date("DTPicker1")->setValue(day);
        script->buttons = {ui::Yes};
        add.save();
        if (add.result() == QDialog::Accepted) return add.number();
        ADD_FAILURE() << qPrintable(shown().join(u'|'));
        return QString();
    }
    int ledgerRows(const QString& bh) const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = ?"), {bh}).toInt();
    }
};

}  // namespace zarv::test

/*
 * Builds the controls of a count-back date choice and turns the chosen option into a date scope.
 * The option ids 0, 1 and 2 given to the button group are the ones the enabling code tests, so the
 * two must stay in step. Reading takes the pickers' values directly, or passes a count through the
 * start date calculation, which hands back either a day or a message to show. The controls belong
 * to the parent widget, and this object only keeps pointers to them.
 */
#include "app/common/CountBack.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>

#include "app/common/Form.h"
#include "data/frame/DateText.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Far enough for any count a person types; beyond it the date leaves the calendar.
constexpr double kLongestCount = 3650000;

QLineEdit* countBox(const char* text, const char* name, int length, QWidget* parent) {
    QLineEdit* box = named<QLineEdit>(QString::fromLatin1(text), name, parent);
    if (length > 0) box->setMaxLength(length);
    box->setAlignment(Qt::AlignRight);
    // As wide as its figures, and no wider.
    fitBox(box, length > 0 ? length + 1 : 4);
    // Maximum equal to minimum fixes the width, so a layout cannot stretch the box.
    box->setMaximumWidth(box->minimumWidth());
    return box;
}

}  // namespace

StartDate startDate(const QDate& today, const QString& count, CountUnit unit) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = count.trimmed();
    if (!number.match(t).hasMatch()) return {QDate(), QStringLiteral("类型错误")};
    // Halves round away from zero: "1.5" counts as 2 and "-1.5" as -2.
    const double n = std::round(t.toDouble());
    const QString outside = QStringLiteral("日期超出范围");
    // Must come before the cast to int below, which is undefined for a double that int cannot
    // hold.
    if (std::fabs(n) > kLongestCount) return {QDate(), outside};
    // The sign turns round: "3" moves three back, and "-2" gives a day two units after today.
    const int back = -static_cast<int>(n);
    // Three months before 31 May 2024 is 29 February 2024, as addMonths falls back to the month's
    // last day.
    const QDate day = unit == CountUnit::Months ? today.addMonths(back) : today.addDays(back);
    if (!day.isValid() || day.year() < 1 || day.year() > 9999) return {QDate(), outside};
    return {day, QString()};
}

CountBackScope::CountBackScope(QWidget* parent, const Names& names, const Options& options)
    : QObject(parent), pickers_(options.pickers) {
    months_ = named<QRadioButton>(QStringLiteral("前"), names.months, parent);
    days_ = named<QRadioButton>(QStringLiteral("前"), names.days, parent);
    between_ = named<QRadioButton>(QStringLiteral("介于"), names.between, parent);
    group_ = new QButtonGroup(this);
    group_->addButton(months_, 0);
    group_->addButton(days_, 1);
    group_->addButton(between_, 2);
    monthsBox_ = countBox("1", names.monthsBox, options.monthsLength, parent);
    daysBox_ = countBox("3", names.daysBox, options.daysLength, parent);
    monthsUnit_ = named<QLabel>(QStringLiteral("个月"), names.monthsUnit, parent);
    daysUnit_ = named<QLabel>(QStringLiteral("天"), names.daysUnit, parent);
    if (pickers_ == Pickers::Days) {
        first_ = datePicker(QString::fromLatin1(names.first), parent);
        second_ = datePicker(QString::fromLatin1(names.second), parent);
    } else {
        // The clock is read once, so the two pickers open exactly one day apart.
        const QDateTime now = QDateTime::currentDateTime();
        first_ = named<QDateTimeEdit>(now.addDays(-1), names.first, parent);
        second_ = named<QDateTimeEdit>(now, names.second, parent);
        for (QDateTimeEdit* p : {first_, second_}) {
            p->setDisplayFormat(options.momentFormat.isEmpty() ? momentFormat() : options.momentFormat);
            p->setCalendarPopup(true);
        }
    }
    // Everything is disabled first and the unit captions then get their own setting; in the other
    // order this call would overwrite it.
    enableAll(false);
    monthsUnit_->setEnabled(options.unitsEnabled);
    daysUnit_->setEnabled(options.unitsEnabled);
    // Checked before the signal is connected, so an option chosen at opening does not enable its
    // box.
    if (options.monthsChosen) months_->setChecked(true);
    // The group keeps one option chosen: clicking the chosen one again leaves it so.
    if (options.choiceEnables)
        connect(group_, &QButtonGroup::idToggled, this, [this](int option, bool checked) {
            // A change of choice signals twice, once for the option switched off and once for the
            // one switched on; only the second counts.
            if (checked) enableFor(option);
        });
}

void CountBackScope::place(QGridLayout* grid, int row, int column) const {
    // The options, boxes and units keep their own widths at the left of their cells.
    const auto left = [grid](QWidget* w, int r, int c) { grid->addWidget(w, r, c, Qt::AlignLeft); };
    left(months_, row, column);
    left(monthsBox_, row, column + 1);
    left(monthsUnit_, row, column + 2);
    left(between_, row, column + 3);
    grid->addWidget(first_, row, column + 4);
    left(days_, row + 1, column);
    left(daysBox_, row + 1, column + 1);
    left(daysUnit_, row + 1, column + 2);
    grid->addWidget(second_, row + 1, column + 4);
    grid->setColumnStretch(column + 4, 1);  // the room to spare goes to the pickers
}

void CountBackScope::enableFor(int option) {
    monthsBox_->setEnabled(option == 0);
    daysBox_->setEnabled(option == 1);
    first_->setEnabled(option == 2);
    second_->setEnabled(option == 2);
}

void CountBackScope::enableOptions(bool on, bool monthsBox) {
    for (QRadioButton* o : {months_, days_, between_}) o->setEnabled(on);
    // Without the flag the months box keeps its state; the days box and the pickers are not
    // touched in either case.
    if (monthsBox) monthsBox_->setEnabled(on);
}

void CountBackScope::enableAll(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{months_, days_, between_, monthsBox_, daysBox_, monthsUnit_,
                                                      daysUnit_, first_, second_})
        w->setEnabled(on);
}

bool CountBackScope::chosen() const { return group_->checkedId() >= 0; }

// An empty result means either no option or a refused count that has already been reported;
// chosen() tells the two apart.
std::optional<db::DateScope> CountBackScope::read(QWidget* over) const {
    const bool days = pickers_ == Pickers::Days;
    if (between_->isChecked())
        return days ? db::DateScope{db::Scope::Between, first_->date(), second_->date()}
                    : db::DateScope{db::Scope::Between, first_->dateTime(), second_->dateTime()};
    QLineEdit* box = months_->isChecked() ? monthsBox_ : days_->isChecked() ? daysBox_ : nullptr;
    if (!box) return std::nullopt;
    const StartDate start =
        startDate(QDate::currentDate(), box->text(), box == monthsBox_ ? CountUnit::Months : CountUnit::Days);
    if (!start.refusal.isEmpty()) {
        ui::info(over, start.refusal);
        box->setFocus();
        return std::nullopt;
    }
    // The value's type follows the pickers: a plain date for whole days, otherwise that day at
    // 00:00.
    return db::DateScope{db::Scope::After, days ? QVariant(start.day) : QVariant(QDateTime(start.day, QTime(0, 0)))};
}

}  // namespace zarv::app

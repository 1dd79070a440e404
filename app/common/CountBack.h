#pragma once
// The count-back date scope: "前" N "个月", "前" N "天" or "介于" two pickers,
// one group of three options under the window's own control names. A count
// is a plain decimal number with an optional sign; a fraction rounds to the
// nearest whole count, one that is no number is refused with "类型错误" and
// one whose start date leaves the calendar with "日期超出范围". The start
// date is today less N calendar months (a day the month lacks becomes its
// last) or N days. Which controls a choice enables is the window's: the kit
// gives the switches, the window wires its own boxes to them.
#include <QDate>
#include <QObject>
#include <QString>
#include <optional>

#include "platform/db/Scope.h"

class QButtonGroup;
class QDateTimeEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace zarv::app {

enum class CountUnit { Months, Days };

// The start date N months or N days before `today`, or the refusal of the count.
struct StartDate {
    QDate day;
    QString refusal;  // "" when the day is good
};
StartDate startDate(const QDate& today, const QString& count, CountUnit unit);

class CountBackScope : public QObject {
    Q_OBJECT
public:
    // The window's names of the options, the count boxes, their unit captions and the pickers.
    struct Names {
        const char* months;
        const char* monthsBox;
        const char* monthsUnit;
        const char* days;
        const char* daysBox;
        const char* daysUnit;
        const char* between;
        const char* first;
        const char* second;
    };
    enum class Pickers {
        Moments,  // date and time, at the moment less one day and the moment; a start date at midnight
        Days,     // whole days, both at today; a start date as a day
    };
    struct Options {
        Pickers pickers = Pickers::Moments;
        QString momentFormat = {};  // the moment pickers' display; empty: the stored moment's
        bool monthsChosen = false;  // "前 N 个月" chosen at opening; otherwise no option
        bool choiceEnables = true;  // a choice enables its box or pickers and disables the other two's
        bool unitsEnabled = false;  // the unit captions as they open
        int monthsLength = 0;       // the boxes' limits; 0: none
        int daysLength = 0;
    };

    // The controls, made in `parent` with the options, boxes and pickers disabled.
    CountBackScope(QWidget* parent, const Names& names, const Options& options);

    // Two rows from (row, column): 前 N 个月 介于 first, then 前 N 天 and second under first.
    void place(QGridLayout* grid, int row, int column = 0) const;

    // The three options; with `monthsBox`, the months box beside them.
    void enableOptions(bool on, bool monthsBox = false);
    // Every control of the scope, the unit captions too.
    void enableAll(bool on);

    bool chosen() const;
    // The scope chosen: After with its start date, Between with the pickers'
    // values; none when no option is chosen, or when its count is refused
    // (said over `over`, the focus on its box).
    std::optional<db::DateScope> read(QWidget* over) const;

    QRadioButton* months() const { return months_; }
    QRadioButton* days() const { return days_; }
    QRadioButton* between() const { return between_; }
    QLineEdit* monthsBox() const { return monthsBox_; }
    QLineEdit* daysBox() const { return daysBox_; }
    QDateTimeEdit* first() const { return first_; }
    QDateTimeEdit* second() const { return second_; }
    QButtonGroup* group() const { return group_; }

private:
    void enableFor(int option);

    Pickers pickers_;
    QRadioButton* months_;
    QRadioButton* days_;
    QRadioButton* between_;
    QButtonGroup* group_;
    QLineEdit* monthsBox_;
    QLineEdit* daysBox_;
    QLabel* monthsUnit_;
    QLabel* daysUnit_;
    QDateTimeEdit* first_;
    QDateTimeEdit* second_;
};

}  // namespace zarv::app

// The count-back date scope: the start date of a count, the one choice its
// group keeps, and what each choice reads as under either kind of picker.
#include <QButtonGroup>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/common/CountBack.h"
#include "platform/ui/Ui.h"

namespace zarv::test {
namespace {

using app::CountBackScope;
using app::CountUnit;

// A good count gives a day and an empty refusal, a bad one a null day and the message to show.
// Today is passed in, so month ends and leap years can be tested on any date.
TEST(CountBackStartDate, MovesBackByCalendarMonthsOrDaysAndRefusesWhatIsNoCount) {
    // Months keep the day of the month where it exists and fall back to the last one otherwise: 31
    // March less one month is 29 February in 2024 and 28 in 2023. Fractions are rounded, so 1.6
    // counts as 2. A negative count moves forward: -99999 months is some 8333 years ahead, past
    // the last year allowed.
    const struct {
        QDate today;
        const char* count;
        CountUnit unit;
        QDate day;
        const char* refusal;
    } cases[] = {
        {QDate(2024, 3, 31), "1", CountUnit::Months, QDate(2024, 2, 29), ""},  // the month's last day
        {QDate(2023, 3, 31), "1", CountUnit::Months, QDate(2023, 2, 28), ""},
        {QDate(2024, 2, 29), "12", CountUnit::Months, QDate(2023, 2, 28), ""},
        {QDate(2024, 5, 10), "3", CountUnit::Days, QDate(2024, 5, 7), ""},
        {QDate(2024, 5, 10), "0", CountUnit::Days, QDate(2024, 5, 10), ""},
        {QDate(2024, 5, 10), "-2", CountUnit::Days, QDate(2024, 5, 12), ""},  // after today
        {QDate(2024, 5, 10), " 2 ", CountUnit::Months, QDate(2024, 3, 10), ""},
        {QDate(2024, 5, 10), "1.6", CountUnit::Months, QDate(2024, 3, 10), ""},  // the nearest whole count
        {QDate(2024, 5, 10), "", CountUnit::Days, QDate(), "类型错误"},
        {QDate(2024, 5, 10), "abc", CountUnit::Months, QDate(), "类型错误"},
        {QDate(2024, 5, 10), "1e3", CountUnit::Days, QDate(), "类型错误"},
        {QDate(2024, 5, 10), "99999999", CountUnit::Days, QDate(), "日期超出范围"},
        {QDate(2024, 5, 10), "-99999", CountUnit::Months, QDate(), "日期超出范围"},  // past year 9999
    };
    for (const auto& c : cases) {
        const app::StartDate s = app::startDate(c.today, QString::fromUtf8(c.count), c.unit);
        EXPECT_EQ(s.day, c.day) << c.count;
        EXPECT_EQ(s.refusal, QString::fromUtf8(c.refusal)) << c.count;
    }
}

// The scope gives its widgets these names, and the tests find them by the same ones. Text1 and
// Label2 belong to the months, Text2 and Label3 to the days, and the two pickers to the span
// between two dates.
const CountBackScope::Names kNames{.months = "Option1", .monthsBox = "Text1", .monthsUnit = "Label2",
                                   .days = "Option3", .daysBox = "Text2", .daysUnit = "Label3",
                                   .between = "Option2", .first = "DTPicker1", .second = "DTPicker2"};

// Finds a child by name and class; a base class will do, so QDateTimeEdit also finds a QDateEdit
// and QWidget finds any widget. A missing child is reported by its name with EXPECT, because
// ASSERT cannot be used in a function that returns a value.
template <class W>
W* at(QWidget& w, const char* name) {
    W* c = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Inside a frame that holds two options of its own, as a window's frames do.
struct Window {
    // The two outer options share the dialog as parent and so exclude each other. `outer` is
    // checked last, after the scope is in place, so a scope that shared their exclusion would lose
    // its own choice here.
    explicit Window(CountBackScope::Options options) {
        auto* grid = new QGridLayout(&w);
        grid->addWidget(new QRadioButton(QStringLiteral("全部"), &w), 0, 0);
        outer = new QRadioButton(QStringLiteral("期限"), &w);
        grid->addWidget(outer, 0, 1);
        scope = new CountBackScope(&w, kNames, options);
        scope->place(grid, 1);
        outer->setChecked(true);
    }
    QDialog w;
    QRadioButton* outer;
    CountBackScope* scope;
};

TEST(CountBackScope, KeepsItsChoiceWhenTheChosenOptionIsClickedAgain) {
    Window k({.monthsChosen = true});
    k.w.show();
    // The scope starts disabled, and a disabled button ignores mouse clicks.
    k.scope->enableAll(true);
    // A choice in the scope leaves the frame's other option chosen, and the other way round.
    QTest::mouseClick(at<QRadioButton>(k.w, "Option3"), Qt::LeftButton);
    EXPECT_TRUE(k.outer->isChecked());
    QTest::mouseClick(k.outer, Qt::LeftButton);
    EXPECT_TRUE(k.outer->isChecked());
    EXPECT_TRUE(at<QRadioButton>(k.w, "Option3")->isChecked());
    // Clicking the checked option again must not clear it, or the scope would be left with no
    // choice.
    for (int twice = 0; twice < 2; ++twice) {
        QTest::mouseClick(at<QRadioButton>(k.w, "Option3"), Qt::LeftButton);
        EXPECT_TRUE(at<QRadioButton>(k.w, "Option3")->isChecked());
        EXPECT_FALSE(at<QRadioButton>(k.w, "Option1")->isChecked());
    }
    ASSERT_TRUE(k.scope->read(&k.w));
    // Text2 starts with 3, so the scope begins three days ago; the default pickers give it as a
    // moment, at midnight.
    EXPECT_EQ(k.scope->read(&k.w)->first, QVariant(QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0))));
}

// With Moments the values are date-times, with Days plain dates. Nothing is enabled in this test:
// options and boxes can be set from code while disabled, and read() takes them all the same.
TEST(CountBackScope, ReadsEachChoiceAsItsScopeUnderEitherPickers) {
    const QDate today = QDate::currentDate();
    for (const auto pickers : {CountBackScope::Pickers::Moments, CountBackScope::Pickers::Days}) {
        const bool days = pickers == CountBackScope::Pickers::Days;
        SCOPED_TRACE(days ? "days" : "moments");
        Window k({.pickers = pickers});
        EXPECT_FALSE(k.scope->chosen());
        EXPECT_FALSE(k.scope->read(&k.w));  // nothing chosen: no scope, quietly
        EXPECT_EQ(at<QLineEdit>(k.w, "Text1")->text(), QStringLiteral("1"));
        EXPECT_EQ(at<QLineEdit>(k.w, "Text2")->text(), QStringLiteral("3"));
        EXPECT_EQ(at<QLabel>(k.w, "Label2")->text(), QStringLiteral("个月"));
        EXPECT_EQ(at<QLabel>(k.w, "Label3")->text(), QStringLiteral("天"));
        // QDateEdit derives from QDateTimeEdit, so only this search tells the two kinds apart; the
        // lookups below work for both.
        EXPECT_EQ(k.w.findChild<QDateEdit*>(QStringLiteral("DTPicker1")) != nullptr, days);
        auto* first = at<QDateTimeEdit>(k.w, "DTPicker1");
        auto* second = at<QDateTimeEdit>(k.w, "DTPicker2");
        // The start as either kind must hand it over: the date itself, or that date at midnight.
        const auto start = [&](const QDate& d) { return days ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0))); };

        at<QRadioButton>(k.w, "Option1")->setChecked(true);
        // Rounds down to 2 months, where 1.6 would round up to 2.
        at<QLineEdit>(k.w, "Text1")->setText(QStringLiteral("2.4"));
        std::optional<db::DateScope> s = k.scope->read(&k.w);
        ASSERT_TRUE(s);
        // A count has a start but no end, so it carries a single value.
        EXPECT_EQ(s->scope, db::Scope::After);
        EXPECT_EQ(s->values(), QVariantList{start(today.addMonths(-2))});

        at<QRadioButton>(k.w, "Option3")->setChecked(true);
        s = k.scope->read(&k.w);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->values(), QVariantList{start(today.addDays(-3))});

        at<QRadioButton>(k.w, "Option2")->setChecked(true);
        // The first date is later than the second on purpose. Under Days the times 8:30 and 18:00
        // drop out and only the dates are handed over.
        first->setDateTime(QDateTime(QDate(2024, 5, 9), QTime(8, 30)));
        second->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(18, 0)));  // as picked, not swapped
        s = k.scope->read(&k.w);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->scope, db::Scope::Between);
        if (days)
            EXPECT_EQ(s->values(), (QVariantList{QDate(2024, 5, 9), QDate(2024, 5, 1)}));
        else
            EXPECT_EQ(s->values(), (QVariantList{first->dateTime(), second->dateTime()}));
    }
}

TEST(CountBackScope, ARefusedCountIsSaidWithTheFocusOnItsBox) {
    // Records the messages and answers them, so no box waits for a click.
    ui::ScriptScope script;
    Window k({.monthsChosen = true});
    k.w.show();
    k.w.activateWindow();
    // A widget only has the focus while its window is active, so the focus check below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&k.w));
    // A disabled box cannot take the focus.
    k.scope->enableAll(true);
    // An empty text and a letter are no number; 9999999 months is a number but leads out of the
    // calendar, which has a message of its own.
    for (const char* count : {"", "x", "9999999"}) {
        SCOPED_TRACE(count);
        script->shown.clear();
        at<QLineEdit>(k.w, "Text1")->setText(QString::fromLatin1(count));
        EXPECT_FALSE(k.scope->read(&k.w));
        EXPECT_EQ(script->messageTexts(),
                  QStringList{QString::fromUtf8(*count == '9' ? "日期超出范围" : "类型错误")});
        EXPECT_TRUE(at<QLineEdit>(k.w, "Text1")->hasFocus());
    }
}

// With choiceEnables the enabled box or pickers follow the chosen option; without it they stay as
// enableOptions left them, whatever is chosen later.
TEST(CountBackScope, AChoiceEnablesItsBoxOrPickersWhereTheWindowSaysSo) {
    const char* const names[] = {"Text1", "Text2", "DTPicker1", "DTPicker2"};
    for (const bool enables : {true, false}) {
        Window k({.monthsChosen = true, .choiceEnables = enables});
        // The states in the order of `names`: months box, days box, first picker, second picker.
        const auto enabled = [&] {
            std::vector<bool> out;
            for (const char* n : names) out.push_back(at<QWidget>(k.w, n)->isEnabled());
            return out;
        };
        // The months are already chosen, yet everything stays disabled until the window enables
        // it.
        EXPECT_EQ(enabled(), (std::vector<bool>{0, 0, 0, 0}));
        EXPECT_FALSE(at<QWidget>(k.w, "Option1")->isEnabled());
        k.scope->enableOptions(true, true);
        // Enabling the options opens only the box of the current choice, the months, in both
        // modes.
        EXPECT_EQ(enabled(), (std::vector<bool>{1, 0, 0, 0}));
        at<QRadioButton>(k.w, "Option2")->setChecked(true);
        EXPECT_EQ(enabled(), (enables ? std::vector<bool>{0, 0, 1, 1} : std::vector<bool>{1, 0, 0, 0}));
        at<QRadioButton>(k.w, "Option3")->setChecked(true);
        EXPECT_EQ(enabled(), (enables ? std::vector<bool>{0, 1, 0, 0} : std::vector<bool>{1, 0, 0, 0}));
        k.scope->enableAll(false);
        // The unit's label goes grey together with its box.
        EXPECT_FALSE(at<QWidget>(k.w, "Label2")->isEnabled());
    }
}

}  // namespace
}  // namespace zarv::test

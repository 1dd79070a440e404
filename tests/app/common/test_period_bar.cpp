// The period bar: its controls under the window's own names in either
// arrangement, the days at today, and the days handed on only while ticked.
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>

#include "app/common/PeriodBar.h"

namespace zarv::test {
namespace {

using app::PeriodBar;

TEST(PeriodBar, GivesTheDaysOnlyWhileTickedUnderTheWindowsNames) {
    for (const PeriodBar::Arrangement arrangement : {PeriodBar::OneRow, PeriodBar::TickAbove}) {
        QDialog w;
        auto* bar = new PeriodBar(&w, {"Check3", "DTPicker5", "DTPicker6"}, arrangement);
        auto* tick = w.findChild<QCheckBox*>(QStringLiteral("Check3"));
        auto* from = w.findChild<QDateEdit*>(QStringLiteral("DTPicker5"));
        auto* to = w.findChild<QDateEdit*>(QStringLiteral("DTPicker6"));
        ASSERT_TRUE(tick && from && to) << arrangement;
        EXPECT_EQ(tick->text(), QStringLiteral("发生时间"));
        EXPECT_FALSE(tick->isChecked());
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblDTPicker5"))->text(), QStringLiteral("起"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblDTPicker6"))->text(), QStringLiteral("至"));
        EXPECT_EQ(bar->fromDay(), QDate::currentDate());
        EXPECT_EQ(bar->toDay(), QDate::currentDate());

        from->setDate(QDate(2024, 5, 3));
        to->setDate(QDate(2024, 5, 31));
        EXPECT_FALSE(bar->ticked());
        EXPECT_TRUE(bar->from().isNull());
        EXPECT_TRUE(bar->to().isNull());
        EXPECT_EQ(bar->from().toString(), QString());  // a search that takes text gets none
        EXPECT_EQ(bar->fromDay(), QDate(2024, 5, 3));  // the days stay readable apart from the tick

        tick->setChecked(true);
        EXPECT_EQ(bar->from(), QVariant(QDate(2024, 5, 3)));
        EXPECT_EQ(bar->to(), QVariant(QDate(2024, 5, 31)));
        EXPECT_EQ(bar->to().toString(), QStringLiteral("2024-05-31"));
    }
}

}  // namespace
}  // namespace zarv::test

// The other-fee print: each criterion opens its report with the values
// chosen, rendered to PDF and read back; the refused criteria; and one fee
// printed from its view.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/common/PageList.h"
#include "app/fees/OtherFeePrint.h"
#include "app/fees/OtherFees.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/fees/FeeTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Prints other fees through the print window and the fee view, then reads the resulting PDF back
// as text. SetUp stores three fees at different ages and on different vehicles, then puts a
// preview handler in place that notes the design's name in designs and keeps the rendered PDF. A
// test sets the criteria, calls print(), checks designs and then takes the text with printed().
// The handler captures the fixture, so TearDown has to put the earlier one back before the fixture
// goes.
class FeePrints : public FeeTest {
protected:
    void SetUp() override {
        FeeTest::SetUp();
        const QDate today = QDate::currentDate();
        const auto day = [&](QDate d) { return d.toString(Qt::ISODate); };
        // The ages set the scope cases apart: two days, twenty days and three months back. The
        // amounts differ too, so a total tells which fees were counted.
        fee(east1, QStringLiteral("QTF1"), QStringLiteral("停车费"), day(today.addDays(-2)), QStringLiteral("20.1"));
        fee(west, QStringLiteral("QTF2"), QStringLiteral("洗车费"), day(today.addDays(-20)), QStringLiteral("35.5"),
            QStringLiteral("张三"));
        fee(east2, QStringLiteral("QTF3"), QStringLiteral("过路费"), day(today.addMonths(-3)), QStringLiteral("12.25"));
        // Takes the place of the preview: the request is rendered at once, and no window waits for
        // the clerk.
        before = report::setPreviewHandler([this](report::PreviewRequest& r) {
            designs << r.design.name;
            pdf = report::renderPdf(r.design, r.data);
        });
        open(QStringLiteral("东城店"));
    }
    void TearDown() override {
        report::setPreviewHandler(before);
        FeeTest::TearDown();
    }
    // Empties pdf once it is read, so a later case cannot pass on the report of the case before.
    // With no pages it returns an empty string, which fails the checks on the title.
    QString printed() {
        const QStringList pages = pdfPages(pdf);
        pdf.clear();
        return pages.isEmpty() ? QString() : squeezed(pages.join(QString()));
    }
    template <class W>
    static W* child(QWidget& w, const char* name) {
        return w.findChild<W*>(QString::fromLatin1(name));
    }

    report::PreviewHandler before;
    QByteArray pdf;
    // Gathers names in the order the reports open. Comparing it with a one-element list also
    // proves that a single report opened.
    QStringList designs;
};

TEST_F(FeePrints, EachCriterionPrintsItsReportWithTheValuesChosen) {
    app::frmOtherFeePrint d(main);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("打印"));
    EXPECT_TRUE(child<QRadioButton>(d, "Option4")->isChecked());
    // Every plate of the fleet, whatever the user's shop; the scopes wait for 时间.
    EXPECT_EQ(child<QComboBox>(d, "Combo1")->count(), 3);
    EXPECT_FALSE(child<QLineEdit>(d, "Text1")->isEnabled());
    // Totals follow from the three fees: all of them give 20.1 + 35.5 + 12.25 = 67.85, and the
    // Option1 scope gives 20.1 + 35.5 = 55.6. Option1 is expected to reach the fee of twenty days
    // ago but not the one of three months ago, Option3 only the one of two days ago.
    const struct {
        const char* option;
        const char* combo;  // the value typed
        const char* value;
        const char* scope;  // under 时间
        const char* design;
        std::vector<const char*> shown, notShown;
        const char* total;
    } cases[] = {
        {"Option8", nullptr, nullptr, nullptr, "drpOtherFeeAll", {"京A10001", "京B20001", "京A10002"}, {}, "67.85"},
        {"Option4", "Combo1", "京A10001", nullptr, "drpOtherFeeBySN", {"停车费"}, {"洗车费", "过路费"}, "20.1"},
        {"Option5", "Combo2", "洗车费", nullptr, "drpOtherFeeByName", {"京B20001"}, {"京A10001"}, "35.5"},
        {"Option6", "Combo3", "张三", nullptr, "drpOtherFeeByEm", {"洗车费"}, {"停车费"}, "35.5"},
        {"Option7", nullptr, nullptr, "Option1", "drpOtherFeeByDateM", {"停车费", "洗车费"}, {"过路费"}, "55.6"},
        {"Option7", nullptr, nullptr, "Option3", "drpOtherFeeByDateM", {"停车费"}, {"洗车费"}, "20.1"},
        {"Option7", nullptr, nullptr, "Option2", "drpOtherFeeByDateIn", {"过路费"}, {"停车费"}, "12.25"},
    };
    const QDate today = QDate::currentDate();
    // The range from four to two months back encloses only the fee of three months ago. It is set
    // once here and matters first in the last case, under Option2.
    child<QDateEdit>(d, "DTPicker1")->setDate(today.addMonths(-4));
    child<QDateEdit>(d, "DTPicker2")->setDate(today.addMonths(-2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        // The criterion is clicked before its scope, since click() does nothing on a disabled
        // button and the scopes wait for Option7.
        child<QRadioButton>(d, c.option)->click();
        if (c.combo) child<QComboBox>(d, c.combo)->setEditText(QString::fromUtf8(c.value));
        if (c.scope) child<QRadioButton>(d, c.scope)->click();
        designs.clear();
        ASSERT_TRUE(d.print()) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(designs, QStringList{QString::fromUtf8(c.design)});
        const QString t = printed();
        EXPECT_TRUE(t.startsWith(QStringLiteral("其它费用表"))) << qPrintable(t);
        for (const char* s : c.shown) EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
        for (const char* s : c.notShown) EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
        // The amount is looked for together with its caption, because 20.1 alone would also match
        // the fee's own row.
        EXPECT_TRUE(t.contains(QStringLiteral("金额总计(元):") + QString::fromUtf8(c.total))) << qPrintable(t);
    }
}

TEST_F(FeePrints, AnEmptyValueOrCountIsRefusedWithItsFocus) {
    app::frmOtherFeePrint d(main);
    d.show();
    d.activateWindow();
    // A widget has the focus only in the active window, so the focus checks below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const struct {
        const char* option;
        const char* scope;
        const char* clear;
        const char* message;
        const char* focus;
    } cases[] = {
        {"Option4", nullptr, "Combo1", "车牌号不能为空", "Combo1"},
        {"Option5", nullptr, "Combo2", "费用名不能为空", "Combo2"},
        {"Option6", nullptr, "Combo3", "经办人不能为空", "Combo3"},
        {"Option7", "Option1", "Text1", "类型错误", "Text1"},
        {"Option7", "Option3", "Text2", "类型错误", "Text2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        child<QRadioButton>(d, c.option)->click();
        if (c.scope) child<QRadioButton>(d, c.scope)->click();
        // The name in clear belongs to either a combo box or a line edit. The lookup for the other
        // type gives null, so just one of these two lines acts: a combo is emptied, a count gets a
        // letter.
        if (auto* cb = child<QComboBox>(d, c.clear)) cb->setEditText(QString());
        if (auto* t = child<QLineEdit>(d, c.clear)) t->setText(QStringLiteral("a"));
        script->shown.clear();
        designs.clear();
        EXPECT_FALSE(d.print());
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(designs.isEmpty());
        QWidget* focus = d.findChild<QWidget*>(QString::fromLatin1(c.focus));
        // The focus may sit on the field itself or on a widget inside it; both count.
        EXPECT_TRUE(focus->hasFocus() || focus->isAncestorOf(QApplication::focusWidget()));
    }
}

// The count rule of every count-back scope: a fraction rounds to the nearest whole count.
TEST_F(FeePrints, AFractionalCountRoundsToTheNearestWholeCount) {
    app::frmOtherFeePrint d(main);
    child<QRadioButton>(d, "Option7")->click();
    EXPECT_TRUE(child<QLineEdit>(d, "Text2")->isEnabled());
    child<QRadioButton>(d, "Option3")->click();
    // 2.6 has to become 3 and be accepted without a message, while the fee of twenty days ago
    // stays outside the scope.
    child<QLineEdit>(d, "Text2")->setText(QStringLiteral("2.6"));  // three days: the fee of two days ago
    ASSERT_TRUE(d.print()) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(designs, QStringList{QStringLiteral("drpOtherFeeByDateM")});
    const QString t = printed();
    EXPECT_TRUE(t.contains(QStringLiteral("停车费"))) << qPrintable(t);
    EXPECT_FALSE(t.contains(QStringLiteral("洗车费"))) << qPrintable(t);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(FeePrints, AFeePrintsFromItsView) {
    main->OpenPage(app::kOtherFeePage);
    // The view takes its fee from the row selected on the page, so the selection has to come
    // before the context is made.
    selectRow("lstOtherFee", QStringLiteral("QTF3"));
    app::frmOtherFeeShow view(main->context(QStringLiteral("lstOtherFee")));
    ASSERT_TRUE(view.print());
    EXPECT_EQ(designs, QStringList{QStringLiteral("drpOtherFeeByID")});
    const QString t = printed();
    EXPECT_TRUE(t.startsWith(QStringLiteral("其它费用表")));
    EXPECT_TRUE(t.contains(QStringLiteral("京A10002")));
    EXPECT_TRUE(t.contains(QStringLiteral("12.25")));
}

}  // namespace
}  // namespace zarv::test

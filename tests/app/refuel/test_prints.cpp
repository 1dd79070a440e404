// The seven refuelling and parts prints, each from its window, rendered to
// PDF and read back: titles, values whole, footer counts and exact sums.
#include <QComboBox>
#include <QRadioButton>

#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/frmMain.h"
#include "app/refuel/DealerPage.h"
#include "app/refuel/PartsUse.h"
#include "app/refuel/RefuelPage.h"
#include "app/refuel/StockPage.h"
#include "app/reports/Reports.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/refuel/RefuelTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Prints real records through the windows' own print paths and checks the text of the resulting
// PDF. SetUp stores one refuelling, one dealer and two issued stock items, then installs a preview
// handler that renders each request into pdf. A test opens a window on a stored record, prints,
// and reads the text back through printed(), which also empties pdf for the next print. TearDown
// puts the earlier handler back.
class Prints : public RefuelTest {
protected:
    void SetUp() override {
        RefuelTest::SetUp();
        fuel = refuelling(east1, QStringLiteral("JY20240501093000"), QStringLiteral("2024-05-01"), "70.25");
        const int d = dealer(QStringLiteral("华南汽车零部件有限公司"));
        dealerId = d;
        const int type = partType(QStringLiteral("发动机"));
        const int filter = part(type, QStringLiteral("机油滤清器"));
        itemA = item(filter, QStringLiteral("RK20240510001"));
        itemB = item(filter, QStringLiteral("RK20240510002"));
        // Only the second item is repriced. The first keeps the 120.5 that item() gave it, so both
        // issues together come to 120.5 + 99.75 = 220.25.
        exec(QStringLiteral("UPDATE fittingsitem SET Price = 99.75 WHERE FittingsItemID = ?"), {itemB});
        // The two items go to different vehicles, so the plate on a page tells which issue was
        // printed.
        for (const auto& [it, car] : {std::pair{itemA, east1}, std::pair{itemB, west}})
            exec(QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, EmployeeName, PutDate, Descr) "
                                "VALUES (?, ?, '李四', '2024-06-02', '换新')"),
                 {it, car});
        useA = scalar(QStringLiteral("SELECT MIN(FittingsUseID) FROM fittingsuse")).toInt();
        // The handler captures this and writes to a member, so it must not outlive the fixture.
        // The previous handler is kept for TearDown.
        before =
            report::setPreviewHandler([this](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
        open(QStringLiteral("总部"));
    }
    void TearDown() override {
        report::setPreviewHandler(before);
        RefuelTest::TearDown();
    }
    // The printed text without blanks, after checking it is one page.
    QString printed() {
        // A wrong page count is only recorded, not fatal, because the function returns a value.
        // The isEmpty() test below therefore has to guard pages[0].
        const QStringList pages = pdfPages(pdf);
        EXPECT_EQ(pages.size(), 1);
        // Without this, a later print that rendered nothing would pass on the text of the one
        // before.
        pdf.clear();
        return pages.isEmpty() ? QString() : squeezed(pages[0]);
    }
    // Opens the page and selects its first row before taking the context, so the window built from
    // it has a record to work on.
    app::WindowContext selectedIn(const QString& page, const char* list) {
        main->OpenPage(page);
        main->list(QString::fromLatin1(list))->selectRow(0);
        return main->context(QString::fromLatin1(list));
    }

    report::PreviewHandler before;
    QByteArray pdf;
    int fuel = 0, dealerId = 0, itemA = 0, itemB = 0, useA = 0;
};

TEST_F(Prints, ARefuellingPrintsFromTheEntryAndFromItsView) {
    app::frmOilAdd entry(main->context());
    entry.findChild<app::PageList*>(QStringLiteral("lstVe"))->selectRow(0);
    // The vehicle is selected before its history is shown, and a history row before
    // historyClicked(), so that print() has one refuelling to work on.
    entry.showHistory();
    entry.findChild<app::PageList*>(QStringLiteral("lstAddOilHis"))->selectRow(0);
    entry.historyClicked();
    ASSERT_TRUE(entry.print());
    QString t = printed();
    EXPECT_TRUE(t.startsWith(QStringLiteral("车辆加油表")));
    EXPECT_TRUE(t.contains(QStringLiteral("京A10001")));
    EXPECT_TRUE(t.contains(QStringLiteral("70.25")));

    app::frmAddOilHisOpen view(selectedIn(app::kRefuelPage, "lstAddOil"));
    ASSERT_TRUE(view.print());
    t = printed();
    EXPECT_TRUE(t.startsWith(QStringLiteral("车辆加油表")));
    EXPECT_TRUE(t.contains(QStringLiteral("记录数:1")));
    EXPECT_TRUE(t.contains(QStringLiteral("费用总计(元):70.25")));
    // After both prints, no data environment may be left under this name.
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
}

TEST_F(Prints, ADealerAndAStockItemPrintFromTheirViews) {
    app::frmDealerShow dealerView(selectedIn(QStringLiteral("零部件销售商信息"), "lstDealer"));
    ASSERT_TRUE(dealerView.print());
    QString t = printed();
    EXPECT_TRUE(t.startsWith(QStringLiteral("零部件商表")));
    // Blanks are squeezed out, so caption and value form one string. Finding them joined shows
    // that the value stands right after its caption.
    EXPECT_TRUE(t.contains(QStringLiteral("名称华南汽车零部件有限公司")));
    EXPECT_TRUE(t.contains(QStringLiteral("第1/1页")));

    app::frmFitShow itemView(selectedIn(QStringLiteral("部件库存信息"), "lstFitInStore"));
    ASSERT_TRUE(itemView.print());
    t = printed();
    EXPECT_TRUE(t.startsWith(QStringLiteral("零部件库存表")));
    EXPECT_TRUE(t.contains(QStringLiteral("入库编号RK20240510001")));
    EXPECT_TRUE(t.contains(QStringLiteral("120.5")));
    EXPECT_TRUE(t.contains(QStringLiteral("打印时间")));
}

TEST_F(Prints, IssuesPrintByItemByRecordAndAll) {
    app::frmFitUse issue(main->context());
    auto* type = issue.findChild<QComboBox*>(QStringLiteral("Combo1"));
    type->setCurrentIndex(0);
    // Setting the index is followed by an explicit call of the handler, first for the type and
    // then for the name, before an item is chosen.
    issue.typePicked();
    issue.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(0);
    issue.namePicked();
    // Row 1 is the second item, so the page must show RK20240510002 and 京B20001, not the first
    // item's issue.
    issue.item()->list()->selectRow(1);
    issue.item()->pick();
    ASSERT_TRUE(issue.print());
    QString t = printed();
    EXPECT_TRUE(t.startsWith(QStringLiteral("零部件领用表")));
    EXPECT_TRUE(t.contains(QStringLiteral("零部件编号RK20240510002")));
    EXPECT_TRUE(t.contains(QStringLiteral("京B20001")));

    app::frmFitUseShow use(selectedIn(QStringLiteral("零部件领用记录"), "lstFitUseHis"));
    ASSERT_TRUE(use.print());
    t = printed();
    EXPECT_TRUE(t.contains(QStringLiteral("零部件编号RK20240510001")));
    EXPECT_TRUE(t.contains(QStringLiteral("价格(元)120.5")));

    app::frmFitUseSerach all(main->context(QStringLiteral("lstFitUseHis")));
    all.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    // search() prints by itself, with no print() call. Option1 takes in both issues, hence two
    // records and 220.25.
    all.search();
    t = printed();
    EXPECT_TRUE(t.startsWith(QStringLiteral("零部件领用表")));
    EXPECT_TRUE(t.contains(QStringLiteral("记录总数:2")));
    EXPECT_TRUE(t.contains(QStringLiteral("总金额(元):220.25")));
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv2));
}

}  // namespace
}  // namespace zarv::test

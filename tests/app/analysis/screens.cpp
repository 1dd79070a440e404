// Pictures over the demo data: the rental-income and expense windows, one per
// dimension with its list and chart, and the first page of the income window's
// plate print; the operating analysis with its chart, a yearly window and a
// vehicle's statement: analysis_screens DIR (under Xvfb or offscreen).
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/analysis/OperatingWindow.h"
#include "app/analysis/StatisticsWindows.h"
#include "app/analysis/YearlyWindow.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

class AnalysisScreens : public AppTest {
protected:
    // Every dimension chosen in turn and pictured as <window>-<list>.png; each must list rows.
    static void takeDimensions(app::stats::StatisticsWindow& w) {
        w.resize(960, 700);
        w.show();
        const auto& dims = w.def().dimensions;
        for (int d = 0; d < int(dims.size()); ++d) {
            w.bar()->combo()->setCurrentIndex(d);
            Q_EMIT w.bar()->combo()->activated(d);
            EXPECT_EQ(w.shown(), d) << qPrintable(dims[d].text);
            EXPECT_GT(w.list(d)->records()->rowCount(), 0) << qPrintable(dims[d].text);
            savePicture(&w, QStringLiteral("%1-%2.png").arg(w.objectName(), dims[d].list).toLatin1().constData());
        }
    }
};

TEST_F(AnalysisScreens, Statistics) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);

    app::frmBuPo income(m->context());
    takeDimensions(income);
    app::frmBuOu expenses(m->context());
    takeDimensions(expenses);

    // The plate print over all dates, its first page as a picture.
    QByteArray pdf;
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    income.bar()->combo()->setCurrentIndex(0);
    Q_EMIT income.bar()->combo()->activated(0);
    EXPECT_TRUE(income.print(0));
    report::setPreviewHandler(before);
    ASSERT_FALSE(pdf.isEmpty());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("print.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), file.fileName(),
                                         QDir(outDir).filePath(QStringLiteral("frmBuPo-drpSN"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    EXPECT_TRUE(script->shown.isEmpty()) << qPrintable(shown().join(u'\n'));
}

TEST_F(AnalysisScreens, OperatingAnalysisAndYearly) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    {
        app::frmBuAn w(m->context());
        w.resize(1100, 760);
        w.show();
        savePicture(&w, "operating_analysis.png");
    }
    app::YearlyWindow yearly(app::kYearlyProfit, m->context());
    yearly.resize(1280, 640);
    yearly.show();
    savePicture(&yearly, "yearly_profit.png");
    yearly.list()->setCurrentItem(yearly.list()->topLevelItem(0));
    if (const std::optional<app::analysis::DetailInput> in = yearly.detailOfSelected()) {
        app::VehicleDetail d(m->context(), app::analysis::DetailKind::Profit, *in);
        d.show();
        savePicture(&d, "vehicle_profit.png");
    }
}

}  // namespace zarv::test

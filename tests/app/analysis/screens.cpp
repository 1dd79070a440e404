// Pictures of the operating analysis with its chart, a yearly window and a
// vehicle's statement over the demo data: analysis_screens DIR (under Xvfb).
#include <QTreeWidget>

#include "app/analysis/OperatingWindow.h"
#include "app/analysis/YearlyWindow.h"
#include "app/main/frmMain.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

class AnalysisScreens : public AppTest {};

TEST_F(AnalysisScreens, Take) {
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

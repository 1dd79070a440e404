// Pictures of the refuelling page, the refuelling entry, the parts catalogue
// with a type's parts and a part's stock, the issue window and the stock
// page, over a small store built in code: refuel_screens DIR (under Xvfb).
#include <QApplication>
#include <QComboBox>
#include <QDir>

#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/frmMain.h"
#include "app/refuel/PartsCatalogue.h"
#include "app/refuel/PartsUse.h"
#include "app/refuel/RefuelPage.h"
#include "tests/app/main/ScreensMain.h"
#include "tests/app/refuel/RefuelTest.h"

namespace zarv::test {

// Reuses the data helpers of RefuelTest; the one test takes the pictures in a single run, so the
// order of its steps is also the order of the files.
class RefuelScreens : public RefuelTest {};

TEST_F(RefuelScreens, Take) {
    const int cars[] = {east1, east2, west};
    // i % 3 spreads the nine refuellings evenly over the three vehicles. The first is dated
    // 2024-05-01 with a total of 210, the last 2024-05-09 with 210 + 8 * 7 = 266.
    for (int i = 0; i < 9; ++i)
        refuelling(cars[i % 3], QStringLiteral("JY202405%1093000").arg(i + 1, 2, 10, QChar(u'0')),
                   QStringLiteral("2024-05-%1 09:30:00").arg(i + 1, 2, 10, QChar(u'0')), QString::number(210 + i * 7));
    dealer(QStringLiteral("华南汽车配件"));
    dealer(QStringLiteral("北方汽配城"), QStringLiteral("01067650002"));
    const int engine = partType(QStringLiteral("发动机"));
    partType(QStringLiteral("制动"));
    const int filter = part(engine, QStringLiteral("机油滤清器"), QStringLiteral("W712"));
    part(engine, QStringLiteral("火花塞"), QStringLiteral("BKR6E"));
    // Four pieces, RK1001 to RK1004, dated 10 to 13 May, with the two dealers taking turns.
    for (int i = 0; i < 4; ++i)
        item(filter, QStringLiteral("RK%1").arg(1001 + i), QStringLiteral("2024-05-%1").arg(10 + i),
             i % 2 ? QStringLiteral("北方汽配城") : QStringLiteral("华南汽车配件"));

    // Opened after the rows are in, so that the pages show them.
    open(QStringLiteral("总部"));
    main->resize(1280, 800);
    // The qualified call runs Qt's own show() and passes by one that frmMain may declare.
    main->QMainWindow::show();
    main->OpenPage(app::kRefuelPage);
    savePicture(main, "refuel_page.png");
    main->OpenPage(QStringLiteral("部件库存信息"));
    savePicture(main, "stock_page.png");
    {
        app::frmOilAdd w(main->context(QStringLiteral("lstAddOil")));
        w.resize(1100, 600);
        w.show();
        savePicture(&w, "refuel_entry.png");
    }
    {
        app::frmFitAdd w(main->context());
        w.resize(900, 700);
        w.show();
        auto* types = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
        types->setCurrentIndex(types->findText(QStringLiteral("发动机")));
        // Setting the index from code does not emit activated, so the handler is called by hand;
        // it fills the part list used next.
        w.typePicked();
        w.findChild<app::PageList*>(QStringLiteral("lstFit"))->selectRow(0);
        w.partClicked();
        savePicture(&w, "parts_catalogue.png");
    }
    {
        app::frmFitUse w(main->context());
        w.resize(1200, 700);
        w.show();
        auto* types = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
        types->setCurrentIndex(types->findText(QStringLiteral("发动机")));
        w.typePicked();
        w.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(0);
        // The type must come first because it fills the name list from which entry 0 is taken
        // here.
        w.namePicked();
        savePicture(&w, "parts_issue.png");
    }
}

}  // namespace zarv::test

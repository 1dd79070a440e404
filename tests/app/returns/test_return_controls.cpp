// The controls of the return and swap windows: the entries' number boxes by
// their given names, a click on the swap's empty vehicle choice, and the
// return settlement's captions shown whole at its opening size.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/returns/ContractEntry.h"
#include "app/returns/frmOrderEnd.h"
#include "app/returns/frmXC.h"
#include "tests/app/returns/ReturnTest.h"

namespace zarv::test {
namespace {

// Checks widgets of the entry, vehicle choice and settlement windows without settling anything.
// Every test opens the program as the 东城店 shop first and builds its windows directly on top of the
// fixture's contracts.
class ReturnControls : public ReturnTest {};

TEST_F(ReturnControls, TheEntriesNumberBoxesCarryTheirGivenNames) {
    open(QStringLiteral("东城店"));
    app::returns::frmCuNumberInputHuan returnEntry{app::WindowContext{}};
    app::returns::frmHCInput swapEntry{app::WindowContext{}};
    const struct {
        app::returns::ContractEntry* entry;
        const char* box;
    } cases[] = {{&returnEntry, "Text1(0)"}, {&swapEntry, "Text1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(c.entry->number()->objectName(), QString::fromLatin1(c.box));
        // number() could return the right box while a second one carries the same name, so the
        // count must be exactly one.
        EXPECT_EQ(c.entry->findChildren<QLineEdit*>(QString::fromLatin1(c.box)).size(), 1);
    }
}

TEST_F(ReturnControls, AClickOnTheSwapsEmptyVehicleChoiceSaysThereIsNone) {
    open(QStringLiteral("东城店"));
    // Without a WHERE this also takes the fixture's spare car, otherwise free; it runs before the
    // window is built, so the list has nothing to offer.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '租出'"));
    app::returns::frmXC choice(main->context(), wang);
    choice.show();
    ASSERT_EQ(choice.list()->records()->rowCount(), 0);
    EXPECT_EQ(clickOnEmpty(choice.list()), QStringList{QStringLiteral("没有符合要求的车辆")});
}

TEST_F(ReturnControls, TheSettlementShowsEveryCaptionWholeAtItsOpeningSize) {
    open(QStringLiteral("东城店"));
    app::returns::frmOrderEnd w(main->context(), kEast);
    w.show();
    QTabWidget* tabs = w.tabs();
    for (int t = 0; t < tabs->count(); ++t) {
        // Labels on a page that is not current are not visible and would be skipped below, so each
        // tab is brought to the front and laid out before measuring.
        tabs->setCurrentIndex(t);
        QApplication::processEvents();
        SCOPED_TRACE(tabs->tabText(t).toStdString());
        for (QLabel* l : tabs->widget(t)->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            // The width is compared with the text on one line: a caption needing 84 pixels fails
            // in a label of 80.
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace zarv::test

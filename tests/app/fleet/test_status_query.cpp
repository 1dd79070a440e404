// The vehicle query narrowing the page as typed, and the status board with
// its detail windows and the rent command that hands over its own vehicle.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/common/PageList.h"
#include "app/common/RentEntry.h"
#include "app/fleet/StatusBoard.h"
#include "app/fleet/frmSerachCar.h"
#include "app/main/frmMain.h"
#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {
namespace {

// Checks the vehicle query, the status board and the detail windows against five vehicles: two
// awaiting hire, one rented out, one reserved and one being moved between shops. Three belong to
// 东城店 and two to 西城店, and the expected lists and counts follow from that, so a vehicle added to
// SetUp changes them. A query test opens the main window for a shop, then a page, and builds the
// dialog on that page's context, which the dialog narrows. The board is built on the bare context
// and counts vehicles of both shops.
class Fleet : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        const int m = model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
        const int t = model(QStringLiteral("丰田"), QStringLiteral("凯美瑞"));
        free1 = vehicle(QStringLiteral("京A10086"), m, QStringLiteral("东城店"));
        vehicle(QStringLiteral("京B20086"), t, QStringLiteral("西城店"));
        out = vehicle(QStringLiteral("京C30001"), m, QStringLiteral("东城店"), QStringLiteral("租出"));
        const int held = vehicle(QStringLiteral("京D40001"), t, QStringLiteral("西城店"), QStringLiteral("预定"));
        vehicle(QStringLiteral("京E50001"), t, QStringLiteral("东城店"), QStringLiteral("调配中"));
        exec(QStringLiteral("INSERT INTO customer (CustomerName) VALUES ('李四')"));
        // MAX(CustomerID) is 李四, inserted just before. The reservation belongs to 京D40001, the
        // plate that the reservations window is asked for later.
        exec(QStringLiteral(
                 "INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, Status) VALUES ('YD001', ?, ?, '预定')"),
             {held, scalar(QStringLiteral("SELECT MAX(CustomerID) FROM customer"))});
    }
    // IDs of 京A10086, awaiting hire, and 京C30001, rented out.
    int free1 = 0, out = 0;
};

TEST_F(Fleet, QueryNarrowsThePageAsTypedWithinTheUsersShop) {
    struct Case {
        const char* shop;
        const char* box;
        const char* typed;
        const char* plates;
    };
    // Shop, box, typed text and plates wanted. 0086 fits 京A10086 and 京B20086, but 京B20086 is at
    // 西城店, so a 东城店 user finds only the first. 凯 finds the three vehicles of model 凯美瑞.
    const Case cases[] = {
        {"总部", "Combo4", "0086", "京A10086,京B20086"},
        {"东城店", "Combo4", "0086", "京A10086"},
        {"总部", "Combo3", "调配", "京E50001"},
        {"总部", "Combo1", "凯", "京B20086,京D40001,京E50001"},
        {"总部", "Combo4", "%", "京A10086,京B20086,京C30001,京D40001,京E50001"},  // a wildcard
        {"总部", "Combo4", "\\", ""},                                            // a plain character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + c.typed);
        // The main window is opened afresh for each case, as the shop it is opened for decides
        // which vehicles can be found.
        open(QString::fromUtf8(c.shop));
        main->OpenPage(QStringLiteral("车辆信息"));
        app::frmSerachCar d(main->context(QStringLiteral("lstVe")));
        QLineEdit* box = d.findChild<QComboBox*>(QString::fromLatin1(c.box))->lineEdit();
        box->setText(QString::fromUtf8(c.typed));
        // setText does not emit textEdited, which Qt keeps for a user's typing, so the signal is
        // sent by hand.
        Q_EMIT box->textEdited(box->text());
        EXPECT_EQ(plates(), QString::fromUtf8(c.plates));
        // Emptying the box searches without the condition.
        box->clear();
        Q_EMIT box->textEdited(QString());
        // Plates are joined by commas, so commas plus one gives the count: all five for 总部, three
        // for 东城店. The std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(plates().count(u',') + 1, c.shop == std::string("总部") ? 5 : 3);
    }
}

TEST_F(Fleet, QueryModelListAndAPickWaitsForOk) {
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("待租车辆信息"));
    app::frmSerachCar d(main->context(QStringLiteral("lstVe")));
    QComboBox* status = d.findChild<QComboBox*>(QStringLiteral("Combo3"));
    // One entry for each of the two models, though five vehicles share them.
    EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Combo1"))->count(), 2);
    // A pick from the list, unlike typed text, leaves the page as it is until Command1 is clicked.
    status->setCurrentIndex(status->findText(QStringLiteral("租出")));
    EXPECT_EQ(plates(), QStringLiteral("京A10086,京B20086"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(plates(), QStringLiteral("京C30001"));
    // The query replaces the rows but not the page's title, even when the status asked for is
    // another one.
    EXPECT_EQ(static_cast<QGroupBox*>(main->frame(QStringLiteral("fraVehicle")))->title(), QStringLiteral("待租车辆"));
}

TEST_F(Fleet, BoardShowsEveryShopsVehiclesWithCounts) {
    open(QStringLiteral("西城店"));
    app::frmVeStatus board(main->context());
    // Awaiting hire, rented out, reserved: 2, 1 and 1. The vehicle being moved is in none of the
    // three, and the user's shop, 西城店, does not limit the counts.
    EXPECT_EQ(board.count(0), QStringLiteral("总数：2"));
    EXPECT_EQ(board.count(1), QStringLiteral("总数：1"));
    EXPECT_EQ(board.count(2), QStringLiteral("总数：1"));
    // The first list puts the status after the plate; the second shows the plate alone.
    EXPECT_EQ(board.list(0)->item(0)->text(), QStringLiteral("京A10086   待租"));
    EXPECT_EQ(board.list(1)->item(0)->text(), QStringLiteral("京C30001"));
    EXPECT_FALSE(board.list(0)->item(0)->icon().isNull());
    // No vehicle is selected in the list, so a message comes up in place of a detail window.
    board.open(1);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("内容为空")});
}

// Small car icons with the plate beside them, and a double-click that finds
// no vehicle selected says so.
TEST_F(Fleet, BoardListsSmallIconsAndADoubleClickOnNothingSaysSo) {
    open(QStringLiteral("总部"));
    app::frmVeStatus board(main->context());
    // Shown so that the item positions and the viewport size used below come from a real layout.
    board.show();
    for (int n = 0; n < 3; ++n) {
        QListWidget* l = board.list(n);
        EXPECT_EQ(l->viewMode(), QListView::ListMode) << n;
        EXPECT_EQ(l->iconSize(), QSize(16, 16)) << n;
        EXPECT_EQ(l->flow(), QListView::LeftToRight) << n;
        ASSERT_GT(l->count(), 0) << n;
        EXPECT_FALSE(l->item(0)->icon().isNull()) << n;
    }
    QListWidget* free = board.list(0);
    const QRect first = free->visualItemRect(free->item(0));
    EXPECT_GT(first.width(), first.height());  // the plate beside the icon, not under it
    script->shown.clear();
    // Two pixels inside the bottom right corner, away from the items at the start of the list, so
    // the double-click meets no vehicle.
    QTest::mouseDClick(free->viewport(), Qt::LeftButton, {}, QPoint(free->viewport()->width() - 2,
                                                                     free->viewport()->height() - 2));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("内容为空")});
}

TEST_F(Fleet, DetailsShowTheVehicleAndRentHandsItOver) {
    int rented = -1;
    // Records the ID handed over in place of opening a rent window. The earlier handler is kept
    // and put back at the end, because this one refers to a local variable.
    const app::RentHandler before = app::setRentHandler([&](QWidget*, int id) { rented = id; });
    open(QStringLiteral("总部"));
    {
        app::VehicleDetails d("frmVeS", free1, main->context());
        EXPECT_EQ(d.field(QStringLiteral("SerialNumber")), QStringLiteral("京A10086"));
        EXPECT_EQ(d.field(QStringLiteral("VehicleName")), QStringLiteral("帕萨特"));
        EXPECT_EQ(d.field(QStringLiteral("Deposit")).toDouble(), 3000.0);
        // The main window has not shown the awaiting-hire page: no rent.
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("Command7"))->isHidden());
    }
    // The awaiting-hire page is opened and then left for another one: the rent button depends on
    // that page having been shown, not on its being in front.
    main->OpenPage(QStringLiteral("待租车辆信息"));
    main->OpenPage(QStringLiteral("加油记录"));
    main->list(QStringLiteral("lstVe"))->selectRow(1);  // another vehicle selected there
    app::VehicleDetails d("frmVeS1", out, main->context());
    QPushButton* rent = d.findChild<QPushButton*>(QStringLiteral("Command7"));
    // isHidden and not isVisible, because the window itself is never shown and its children would
    // all count as not visible.
    EXPECT_FALSE(rent->isHidden());
    QTest::mouseClick(rent, Qt::LeftButton);
    // The ID is that of the detail window's own vehicle, not of the row selected in lstVe.
    EXPECT_EQ(rented, out);
    // Without the renting windows: said so.
    app::setRentHandler({});
    // With an empty handler the command has to end in a message and not in a call to nothing.
    d.rent();
    EXPECT_EQ(shown().last(), QStringLiteral("“租车”窗口暂不可用。"));
    app::setRentHandler(before);
}

TEST_F(Fleet, ReservationsOfThePlate) {
    open(QStringLiteral("总部"));
    app::frmVeS2 w(QStringLiteral("京D40001"));
    const app::RecordTableModel* m = w.reservations()->records();
    // An ASSERT, so that the cells below are not read from a row that does not exist.
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->text(0, 0), QStringLiteral("YD001"));
    EXPECT_EQ(m->text(0, 1), QStringLiteral("李四"));
    EXPECT_EQ(m->columnCount(), 11);
}

}  // namespace
}  // namespace zarv::test

// The hire history of a plate (its whole "至" day, its exact total, the shop
// rule), the vehicle view with its photos, and the vehicle sheet it prints.
#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/customers/SettledOrders.h"
#include "app/fleet/frmVeSerachByID.h"
#include "app/fleet/frmVeUpdate.h"
#include "app/main/frmMain.h"
#include "app/reports/Reports.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/fleet/FleetTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Three settled contracts (完成) add up to 100.10 + 200.20 + 0.05 = 300.35. HT-4 is still out (在租),
// and its 999 would show at once in a total that wrongly took it in.
class History : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        const int m = model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
        car = vehicle(QStringLiteral("京A00001"), m, QStringLiteral("东城店"));
        exec(QStringLiteral("INSERT INTO customer (CustomerName) VALUES ('王五')"));
        contract("HT-1", "2025-03-01 09:00:00", "完成", "100.10");
        contract("HT-2", "2025-03-10 18:30:00", "完成", "200.20");
        contract("HT-3", "2025-03-11 08:00:00", "完成", "0.05");
        contract("HT-4", "2025-03-05 08:00:00", "在租", "999");
    }
    // Ties the contract to the newest customer and the fee to the newest contract, so the two
    // inserts must stay together in this order. The sum is passed as text and never goes through a
    // floating-point value here.
    void contract(const char* pact, const char* on, const char* status, const char* sum) {
        exec(QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, DateOn, Status, PactID) VALUES "
                            "((SELECT MAX(CustomerID) FROM customer), ?, ?, ?, ?)"),
             {car, QString::fromUtf8(on), QString::fromUtf8(status), QString::fromUtf8(pact)});
        exec(QStringLiteral("INSERT INTO hirefee (HireID, SumFee) VALUES ((SELECT MAX(HireID) FROM hire), ?)"),
             {QString::fromUtf8(sum)});
    }
    int car = 0;
};

TEST_F(History, SettledContractsOfThePlateWithTheirExactTotal) {
    struct Case {
        const char* shop;
        const char* count;
        const char* total;
    };
    // 总部 and the vehicle's own shop see all of it; another shop sees nothing, and its total then
    // reads 0, without decimal places.
    const Case cases[] = {{"总部", "3", "300.35"}, {"东城店", "3", "300.35"}, {"西城店", "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        open(QString::fromUtf8(c.shop));
        // The plate comes from a function, not a fixed text, so the window can ask for it again at
        // each listing.
        app::SettledOrders w(app::kVehicleOrders, {}, [] { return QStringLiteral("京A00001"); });
        EXPECT_EQ(w.count(), QString::fromUtf8(c.count));
        EXPECT_EQ(w.total(), QString::fromUtf8(c.total));
    }
}

TEST_F(History, TheToDayCountsInWhole) {
    open(QStringLiteral("总部"));
    app::SettledOrders w(app::kVehicleOrders, {}, [] { return QStringLiteral("京A00001"); });
    w.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2025, 3, 2));
    // HT-2 began at 18:30 on this last day. A range ending at midnight as the day starts would
    // lose it, while HT-1 lies before the range and HT-3 on the morning after.
    w.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2025, 3, 10));
    w.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    EXPECT_EQ(w.count(), QStringLiteral("3"));  // ticking alone does not search
    w.ShowCusOrdHisWN();
    EXPECT_EQ(w.count(), QStringLiteral("1"));
    EXPECT_EQ(w.list()->records()->text(0, 0), QStringLiteral("HT-2"));
    EXPECT_EQ(w.total(), QStringLiteral("200.20"));
    w.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
    w.ShowCusOrdHisWN();
    EXPECT_EQ(w.count(), QStringLiteral("3"));
    // Another plate: nothing.
    app::SettledOrders other(app::kVehicleOrders, {}, [] { return QStringLiteral("京A0000"); });
    // 京A0000 is the beginning of 京A00001, so the empty result shows that the plate is matched
    // whole and not by its start.
    EXPECT_EQ(other.count(), QStringLiteral("0"));
}

// The vehicle window opens it over the plate its box holds at each listing, saved or not.
TEST_F(History, TheVehicleWindowListsThePlateAsTyped) {
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("车辆信息"));
    main->list(QStringLiteral("lstVe"))->selectRow(0);
    app::frmVeUpdate vehicle(main->context(QStringLiteral("lstVe")));
    // The vehicle window must outlive the history window, which goes on reading the plate from its
    // box.
    const std::unique_ptr<QDialog> opened = windowOpenedBy(QStringLiteral("frmVeZCJL"), [&] { vehicle.showHistory(); });
    auto* history = dynamic_cast<app::SettledOrders*>(opened.get());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->windowTitle(), QStringLiteral("租车交流"));
    EXPECT_EQ(history->count() + u'|' + history->total(), QStringLiteral("3|300.35"));
    // The typed plate is not saved; listing again must still use it, and it matches no contract.
    vehicle.setText("txtNumber", QStringLiteral("京A0000"));
    history->ShowCusOrdHisWN();
    EXPECT_EQ(history->count() + u'|' + history->total(), QStringLiteral("0|0"));
}

// Has a vehicle with a real picture in Image1, an empty Image2 and an Image4 path to a file that
// was never made, so each outcome of showing a photo can be tried.
class View : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        const int m = model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
        car = vehicle(QStringLiteral("京A00001"), m, QStringLiteral("东城店"));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        picture = dir.filePath(QStringLiteral("front.png"));
        // The picture goes into the fixture's temporary directory, which lasts as long as the
        // test.
        img.save(picture);
        exec(QStringLiteral("UPDATE vehicleitem SET Image1 = ?, Image2 = '', Image4 = ? WHERE VehicleItemID = ?"),
             {picture, dir.filePath(QStringLiteral("gone.jpg")), car});
        open(QStringLiteral("总部"));
        main->OpenPage(QStringLiteral("车辆信息"));
        main->list(QStringLiteral("lstVe"))->selectRow(0);
    }
    // Puts back the handler that was there before. The one the print test installs refers to that
    // test's local variable and must not be called after it ends.
    void TearDown() override {
        report::setPreviewHandler(previous);
        FleetTest::TearDown();
    }
    QTemporaryDir dir;
    QString picture;
    int car = 0;
    report::PreviewHandler previous;
};

TEST_F(View, ShowsTheVehicleAndItsPhotos) {
    app::frmVeSerachByID v(main->context(QStringLiteral("lstVe")));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("查看"));
    EXPECT_EQ(v.field(QStringLiteral("SerialNumber")), QStringLiteral("京A00001"));
    EXPECT_EQ(v.field(QStringLiteral("DailyHireCharge")).toDouble(), 200.0);
    // Photos count from 0 and the columns from 1, so index 0 is Image1 and index 3 is Image4.
    EXPECT_EQ(v.photoPath(0), picture);

    app::frmVePicShow good(0, v.photoPath(0));
    EXPECT_TRUE(good.hasPicture());
    app::frmVePicShow empty(1, v.photoPath(1));
    EXPECT_FALSE(empty.hasPicture());
    // A photo that was never set is no error: the window stays empty without a message. Only a
    // path whose file is missing brings one, below.
    EXPECT_TRUE(shown().isEmpty());
    app::frmVePicShow gone(3, v.photoPath(3));
    EXPECT_FALSE(gone.hasPicture());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("文件已经被移动或删除")});
    EXPECT_EQ(script->shown[0].icon, ui::Icon::None);
    EXPECT_EQ(gone.objectName(), QStringLiteral("frmVePicShow3"));
}

TEST_F(View, PrintsTheVehicleSheetOfTheVehicleShown) {
    QByteArray pdf;
    // Takes the place of the preview window: the request is rendered to PDF in memory, so print()
    // runs through without anyone at the screen.
    previous = report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    app::frmVeSerachByID v(main->context(QStringLiteral("lstVe")));
    ASSERT_TRUE(v.print());
    ASSERT_FALSE(pdf.isEmpty());
    keepPagePng(pdf, QStringLiteral("fleet_vehicle_sheet"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The texts are compared in squeezed form, so that label and value can be matched as one run,
    // such as 车牌号京A00001.
    EXPECT_TRUE(squeezed(pages[0]).startsWith(QStringLiteral("车辆信息表")));
    EXPECT_TRUE(squeezed(pages[0]).contains(QStringLiteral("车牌号京A00001")));
    EXPECT_TRUE(squeezed(pages[0]).contains(QStringLiteral("车辆名称帕萨特")));
    // The data environment made for the report must be gone once print() has returned.
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
}

}  // namespace
}  // namespace zarv::test

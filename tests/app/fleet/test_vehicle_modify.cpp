// The modify dialog: the stored values it shows, its three checks, the save of
// what it changes (model, status and photos 5 and 6 untouched) and the refill.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fleet/frmVeUpdate.h"
#include "app/main/frmMain.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {
namespace {

using app::frmVeUpdate;

QLineEdit* lineEdit(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* comboBox(QWidget* w, const char* name) { return w->findChild<QComboBox*>(QString::fromLatin1(name)); }

class ModifyDialog : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        shop(QStringLiteral("东城店"));
        shop(QStringLiteral("西城店"));
        seller(QStringLiteral("华北汽贸"));
        const int m = model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
        first = vehicle(QStringLiteral("京A00001"), m, QStringLiteral("东城店"));
        vehicle(QStringLiteral("京A00002"), m, QStringLiteral("西城店"));
        exec(QStringLiteral("UPDATE vehicleitem SET CarSaleName = '华北汽贸', YSZ = '2024-04-01', NSSJ = NULL, "
                            "GZS = 500.25, DKQS = 6 WHERE VehicleItemID = ?"),
             {first});
    }
    // Opens the vehicle page and selects the row of the plate.
    void select(const QString& plate) {
        main->OpenPage(QStringLiteral("车辆信息"));
        app::PageList* list = main->list(QStringLiteral("lstVe"));
        for (int r = 0; r < list->records()->rowCount(); ++r)
            if (list->records()->text(r, 2) == plate) list->selectRow(r);
    }
    QString stored(const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM vehicleitem WHERE VehicleItemID = ?")
                          .arg(QString::fromLatin1(column)),
                      {first})
            .toString();
    }
    int first = 0;
};

TEST_F(ModifyDialog, ShowsTheStoredValues) {
    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("修改"));
    EXPECT_TRUE(comboBox(&d, "Combo1")->currentText().isEmpty());
    EXPECT_EQ(comboBox(&d, "Combo2")->currentText(), QStringLiteral("帕萨特"));
    EXPECT_EQ(d.plate(), QStringLiteral("京A00001"));
    EXPECT_EQ(comboBox(&d, "Combo4")->currentText(), QStringLiteral("华北汽贸"));
    EXPECT_EQ(comboBox(&d, "Combo3")->currentText(), QStringLiteral("白"));
    EXPECT_EQ(comboBox(&d, "Combo8")->currentText(), QStringLiteral("东城店"));
    EXPECT_EQ(lineEdit(&d, "Text5")->text(), QStringLiteral("备注"));
    EXPECT_EQ(lineEdit(&d, "txtCharge")->text().toDouble(), 98000.5);
    EXPECT_EQ(lineEdit(&d, "Text21")->text(), QStringLiteral("6"));
    EXPECT_EQ(d.findChild<app::NullableDate*>(QStringLiteral("DTPicker1"))->text(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(d.findChild<app::NullableDate*>(QStringLiteral("DTPicker2"))->text(), QStringLiteral("2024-04-01"));
    // An empty stored date stays empty.
    EXPECT_TRUE(d.findChild<app::NullableDate*>(QStringLiteral("DTPicker6"))->isNull());
    EXPECT_NE(d.findChild<QPushButton*>(QStringLiteral("Command1")), nullptr);
}

// With the view right alone the vehicle opens to be seen, its history too,
// and nothing in it can be changed.
TEST_F(ModifyDialog, WithoutTheModifyRightTheVehicleIsShownOnly) {
    {
    open(QStringLiteral("总部"), {80});
    select(QStringLiteral("京A00001"));
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    EXPECT_FALSE(d.mayChange());
    EXPECT_EQ(d.plate(), QStringLiteral("京A00001"));
    EXPECT_TRUE(lineEdit(&d, "txtNumber")->isReadOnly());
    EXPECT_FALSE(comboBox(&d, "Combo8")->isEnabled());
    EXPECT_TRUE(d.findChild<app::NullableDate*>(QStringLiteral("DTPicker2"))->isReadOnly());
    for (const char* change : {"Command1", "Command3"})
        EXPECT_FALSE(d.findChild<QPushButton*>(QString::fromLatin1(change))->isEnabled()) << change;
    EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("Command9"))->isEnabled());  // the hire history
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    }  // the window goes before the main window it stands over

    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    frmVeUpdate full(main->context(QStringLiteral("lstVe")));
    EXPECT_TRUE(full.mayChange());
    EXPECT_FALSE(lineEdit(&full, "txtNumber")->isReadOnly());
    EXPECT_TRUE(full.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
}

TEST_F(ModifyDialog, ChecksInOrder) {
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"txtNumber", "", "车牌号不能为空"},
        {"txtCharge", "", "数据格式不正确"},
        {"txtCharge", "9x", "数据格式不正确"},
    };
    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        script->shown.clear();
        frmVeUpdate d(main->context(QStringLiteral("lstVe")));
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        lineEdit(&d, c.field)->setText(QString::fromUtf8(c.value));
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(lineEdit(&d, c.field)->hasFocus());
    }
    EXPECT_EQ(stored("SerialNumber"), QStringLiteral("京A00001"));
}

TEST_F(ModifyDialog, SaveStoresTheChangesAndKeepsModelStatusAndPhotos) {
    open(QStringLiteral("东城店"));
    select(QStringLiteral("京A00001"));
    const QString model = stored("VehicleID");
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    lineEdit(&d, "Text5")->clear();
    lineEdit(&d, "Text3")->clear();  // no check on the engine number here
    lineEdit(&d, "txtNumber")->setText(QStringLiteral("京A99999"));
    script->buttons = {ui::Yes};
    d.save();
    ASSERT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项记录")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(stored("SerialNumber"), QStringLiteral("京A99999"));
    EXPECT_TRUE(stored("Descri").isEmpty());
    EXPECT_TRUE(stored("MoID").isEmpty());
    EXPECT_EQ(stored("VehicleID"), model);
    EXPECT_EQ(stored("Status"), QStringLiteral("待租"));
    EXPECT_EQ(stored("Image1"), QStringLiteral("/p/front.jpg"));
    EXPECT_EQ(stored("Image4"), QStringLiteral("/p/rear.jpg"));
    EXPECT_EQ(stored("Image5"), QStringLiteral("/p/under.jpg"));
    EXPECT_EQ(stored("YSZ").left(10), QStringLiteral("2024-04-01"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE VehicleItemID = ? AND GZS = 500.25"), {first})
            .toInt(),
        1);
    // The user of 东城店 sees that shop's vehicles awaiting hire only.
    EXPECT_EQ(plates(), QStringLiteral("京A99999"));
}

// Every box the clerk can type into in the vehicle's modify is stored by its save.
TEST_F(ModifyDialog, EveryBoxIsStored) {
    exec(QStringLiteral("UPDATE vehicleitem SET Color = '白', Descri = '无', "
                        "EmployeeName = '张三' WHERE VehicleItemID = ?"),
         {first});
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("车辆信息"));
    expectEveryBoxStored(script,
                         {.what = "vehicle",
                          .open = [&] { return std::unique_ptr<QDialog>(new frmVeUpdate(recordContext(first, main))); },
                          .ok = "Command1", .feeds = {"Combo6"}});
}

TEST_F(ModifyDialog, NoStoresNothing) {
    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    d.show();
    lineEdit(&d, "txtNumber")->setText(QStringLiteral("京A99999"));
    script->buttons = {ui::No};
    d.save();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(stored("SerialNumber"), QStringLiteral("京A00001"));
}

// Another desk stores the vehicle while the window is open: a return's odometer
// and shop stay when the clerk changes another field, and a field both changed
// is refused by name, stores nothing and shows the vehicle as it stands.
TEST_F(ModifyDialog, SaveKeepsWhatAnotherDeskStoredMeanwhile) {
    exec(QStringLiteral("UPDATE vehicleitem SET BS = '10000', RShopName = '总部' WHERE VehicleItemID = ?"), {first});
    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    {
        frmVeUpdate d(main->context(QStringLiteral("lstVe")));
        ASSERT_EQ(lineEdit(&d, "Text17")->text(), QStringLiteral("10000"));
        // The other desk's return: 300 km later, at 西城店.
        exec(QStringLiteral("UPDATE vehicleitem SET BS = '10300', RShopName = '西城店' WHERE VehicleItemID = ?"),
             {first});
        comboBox(&d, "Combo3")->setEditText(QStringLiteral("红"));
        script->buttons = {ui::Yes};
        d.save();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stored("BS").toDouble(), 10300);
    EXPECT_EQ(stored("RShopName"), QStringLiteral("西城店"));
    EXPECT_EQ(stored("Color"), QStringLiteral("红"));

    script->shown.clear();
    select(QStringLiteral("京A00001"));
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    d.show();
    exec(QStringLiteral("UPDATE vehicleitem SET BS = '10650' WHERE VehicleItemID = ?"), {first});
    lineEdit(&d, "Text17")->setText(QStringLiteral("10400"));
    lineEdit(&d, "Text5")->setText(QStringLiteral("换了轮胎"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要修改该项记录"),
                                    QStringLiteral("“表公里数”已被其他用户改为“10650”，未保存。"
                                                   "窗口已重新读出该记录，请核对后再修改。")}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(stored("BS").toDouble(), 10650);
    EXPECT_EQ(stored("Descri"), QStringLiteral("备注"));
    // The window shows what stands; saved again, the clerk's new change goes.
    EXPECT_EQ(lineEdit(&d, "Text17")->text(), QStringLiteral("10650"));
    EXPECT_EQ(lineEdit(&d, "Text5")->text(), QStringLiteral("备注"));
    lineEdit(&d, "Text5")->setText(QStringLiteral("换了轮胎"));
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(stored("BS").toDouble(), 10650);
    EXPECT_EQ(stored("Descri"), QStringLiteral("换了轮胎"));
}

// A field the clerk left goes back as stored, byte for byte: the spare parts
// keep the blanks they were written with, though the box shows none.
TEST_F(ModifyDialog, AFieldLeftGoesBackAsStored) {
    exec(QStringLiteral("UPDATE vehicleitem SET BeiJian = '  备胎  千斤顶' WHERE VehicleItemID = ?"), {first});
    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    EXPECT_EQ(lineEdit(&d, "Text16")->text(), QStringLiteral("备胎  千斤顶"));
    comboBox(&d, "Combo3")->setEditText(QStringLiteral("红"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(stored("BeiJian"), QStringLiteral("  备胎  千斤顶"));
    EXPECT_EQ(stored("Color"), QStringLiteral("红"));
}

// A borrowed vehicle comes without a purchase price: its window shows 0.00 and saves.
TEST_F(ModifyDialog, AVehicleWithoutAPurchasePriceSaves) {
    exec(QStringLiteral("UPDATE vehicleitem SET PurchasePrice = NULL WHERE VehicleItemID = ?"), {first});
    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    EXPECT_EQ(lineEdit(&d, "txtCharge")->text(), QStringLiteral("0.00"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项记录")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// A vehicle deleted while the window is open is refused, not written again.
TEST_F(ModifyDialog, SaveOfAVehicleThatIsGoneIsRefused) {
    open(QStringLiteral("总部"));
    select(QStringLiteral("京A00001"));
    frmVeUpdate d(main->context(QStringLiteral("lstVe")));
    d.show();
    exec(QStringLiteral("DELETE FROM vehicleitem WHERE VehicleItemID = ?"), {first});
    comboBox(&d, "Combo3")->setEditText(QStringLiteral("红"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown().last(), QStringLiteral("该车辆已不存在，未能修改。"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE VehicleItemID = ?"), {first}).toInt(), 0);
}

}  // namespace
}  // namespace zarv::test

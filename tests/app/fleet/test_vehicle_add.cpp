// The add dialog: its defaults, the make and model cascade, the checks of a
// save in their order, the numeric boxes, the save and the page it refills.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/fleet/DlgModifyVehicleItem.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {
namespace {

using app::DlgModifyVehicleItem;

// Drives the add dialog as a clerk would and judges it by the messages it shows, the focus it
// sets, the rows it stores and the page it refills. The fixture seeds shops, a seller and models;
// a test then opens a main window for a shop, builds the dialog from that window's list context,
// fills it through widgets found by name and saves. The script shared by the tests hands out the
// queued button and file answers and records the messages shown, so it is cleared before a step
// whose messages are counted. The main window must be opened before the dialog that takes its
// context.
template <class W = QWidget>
W* child(QWidget* w, const char* name) {
    // The lookup needs both the name and the widget type to match. The expectation only records a
    // failure and lets the test go on, so the name is added to the report to tell which widget was
    // not found.
    W* c = w->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
QLineEdit* edit(QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
QComboBox* combo(QWidget* w, const char* name) { return child<QComboBox>(w, name); }

// Selects by index, as a click in the list would, so the combo announces the change and the
// cascade from make to model runs. The text must match an entry exactly. A failed assertion leaves
// only this helper, not the calling test.
void pick(QComboBox* c, const QString& text) {
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
}

class AddDialog : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        shop(QStringLiteral("东城店"));
        shop(QStringLiteral("西城店"));
        seller(QStringLiteral("华北汽贸"));
        // 红旗 gets one model and 大众 two, so the number of entries in the model combo tells which
        // make it was filled for. The two IDs kept here let a test tell the models apart in the
        // stored row.
        redModel = model(QStringLiteral("红旗"), QStringLiteral("H9"));
        sameName = model(QStringLiteral("大众"), QStringLiteral("H5"));
        model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
    }

    // A dialog whose every check passes: make 大众, model H5.
    void fillValid(DlgModifyVehicleItem& d) {
        // The make goes before the model, because picking another make refills the model combo and
        // empties its choice. The source and shop combos are left alone: their defaults already
        // pass the checks.
        pick(combo(&d, "Combo1"), QStringLiteral("大众"));
        pick(combo(&d, "Combo2"), QStringLiteral("H5"));
        combo(&d, "Combo4")->setEditText(QStringLiteral("华北汽贸"));
        edit(&d, "txtNumber")->setText(QStringLiteral("京A12345"));
        edit(&d, "Text3")->setText(QStringLiteral("ENG-1"));
        edit(&d, "Text4")->setText(QStringLiteral("VIN-1"));
        edit(&d, "txtCharge")->setText(QStringLiteral("123456.78"));
        combo(&d, "Combo3")->setEditText(QStringLiteral("白"));
    }

    // A widget reports focus only while its window is the active one, so tests that look at focus
    // must wait here first.
    void show(QWidget& d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }

    // Counts all vehicles, so a test that seeds none expects 0 after a refused save.
    int count() { return scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem")).toInt(); }

    int redModel = 0, sameName = 0;
};

TEST_F(AddDialog, OpensWithItsDefaults) {
    open(QStringLiteral("东城店"));
    DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("新增"));
    for (const char* date : {"DTPicker1", "DTPicker2", "DTPicker3", "DTPicker4", "DTPicker5", "DTPicker6"})
        EXPECT_EQ(child<app::NullableDate>(&d, date)->text(), QDate::currentDate().toString(Qt::ISODate)) << date;
    EXPECT_EQ(combo(&d, "Combo7")->currentText(), QStringLiteral("新车"));
    EXPECT_EQ(combo(&d, "Combo8")->currentText(), QStringLiteral("东城店"));
    EXPECT_EQ(edit(&d, "Text24")->text(), QStringLiteral("5"));
    for (const char* zero : {"txtCharge", "Text6", "Text8", "Text9", "Text15", "Text22"})
        EXPECT_EQ(edit(&d, zero)->text(), QStringLiteral("0.00")) << zero;
    for (const char* one : {"Text21", "Text17", "Text18"}) EXPECT_EQ(edit(&d, one)->text(), QStringLiteral("1")) << one;
    // These start with no choice even where entries are waiting, so the clerk has to choose and a
    // save cannot take the first entry by accident.
    for (const char* none : {"Combo1", "Combo2", "Combo4", "Combo5"})
        EXPECT_TRUE(combo(&d, none)->currentText().isEmpty()) << none;
    // Three models were seeded under two makes, so 大众 must be listed once and not once for each of
    // its models.
    EXPECT_EQ(combo(&d, "Combo1")->count(), 2);
    EXPECT_EQ(combo(&d, "Combo4")->count(), 1);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(d.photoPath(i).isEmpty());
    EXPECT_TRUE(child<QPushButton>(&d, "Command2")->isVisibleTo(&d) || !d.isVisible());
}

TEST_F(AddDialog, ModelKeepsTheIdOfItsOwnMakeAndAnotherMakeEmptiesIt) {
    open(QStringLiteral("东城店"));
    DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
    pick(combo(&d, "Combo1"), QStringLiteral("红旗"));
    EXPECT_EQ(combo(&d, "Combo2")->count(), 1);
    pick(combo(&d, "Combo2"), QStringLiteral("H9"));
    EXPECT_EQ(d.modelId(), QString::number(redModel));
    // Changing the make must drop H9 and its ID together; an ID left behind would store the
    // vehicle under a model of the former make.
    pick(combo(&d, "Combo1"), QStringLiteral("大众"));
    EXPECT_EQ(combo(&d, "Combo2")->count(), 2);
    EXPECT_TRUE(combo(&d, "Combo2")->currentText().isEmpty());
    EXPECT_TRUE(d.modelId().isEmpty());

    fillValid(d);
    // Everything else is valid at this point, so the message can come only from the missing model,
    // though the make is still chosen.
    combo(&d, "Combo2")->setCurrentIndex(-1);
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("车辆类型不能为空")});

    // The vehicle is stored under the model of the make picked.
    script->shown.clear();
    script->buttons = {ui::Yes};
    pick(combo(&d, "Combo2"), QStringLiteral("H5"));
    d.save();
    // The form shows only the name H5, while the row holds the model's ID, so the ID is what
    // proves the right model was stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleID FROM vehicleitem WHERE SerialNumber = '京A12345'")).toInt(),
              sameName);
}

// Each case starts from a valid form, spoils it and saves. Exactly one message, the focus in the
// named field and a dialog still open show that the save stopped at that check.
TEST_F(AddDialog, ChecksRunInOrderAndFocusTheField) {
    struct Case {
        const char* field;
        // Runs after the form is filled, so what it breaks is the only thing wrong.
        std::function<void(DlgModifyVehicleItem&)> spoil;
        const char* message;
    };
    // Returns a function that keeps the field's name and clears the field later, once the case's
    // own dialog exists.
    const auto clearEdit = [](const char* name) {
        return [name](DlgModifyVehicleItem& d) { edit(&d, name)->clear(); };
    };
    const auto setEdit = [](const char* name, const char* text) {
        return [name, text](DlgModifyVehicleItem& d) { edit(&d, name)->setText(QString::fromUtf8(text)); };
    };
    const auto clearCombo = [](const char* name) {
        return [name](DlgModifyVehicleItem& d) {
            QComboBox* c = combo(&d, name);
            // An editable combo is emptied through its text. One that is not editable shows the
            // entry of its index, so only index -1 leaves it blank.
            if (c->isEditable())
                c->setEditText(QString());
            else
                c->setCurrentIndex(-1);
        };
    };
    // Several fields share the message 数据格式不正确, so the field name is needed to tell which check
    // spoke. An empty price has a message of its own, while an empty Text17 counts as a wrong
    // format, and so does "1,5" with its comma.
    const Case cases[] = {
        {"Combo1", clearCombo("Combo1"), "车辆厂牌不能为空"},
        {"Combo2", clearCombo("Combo2"), "车辆类型不能为空"},
        {"Combo4", clearCombo("Combo4"), "车辆销售商不能为空"},
        {"Combo7", clearCombo("Combo7"), "车辆来源不能为空"},
        {"Combo8", clearCombo("Combo8"), "所属分部不能为空"},
        {"txtNumber", clearEdit("txtNumber"), "车牌号不能为空"},
        {"Text3", clearEdit("Text3"), "发动机号不能为空"},
        {"Text4", clearEdit("Text4"), "车身号不能为空"},
        {"txtCharge", clearEdit("txtCharge"), "购买价格不能为空"},
        {"txtCharge", setEdit("txtCharge", "12a"), "数据格式不正确"},
        {"Combo3", clearCombo("Combo3"), "车身颜色不能为空"},
        {"Text17", clearEdit("Text17"), "数据格式不正确"},
        {"Text18", setEdit("Text18", "1,5"), "数据格式不正确"},
        // Two faults: the earlier check speaks.
        {"txtNumber",
         [](DlgModifyVehicleItem& d) {
             // The plate and the colour are both missing here, yet a single message is expected:
             // the save ends at the first failed check instead of collecting them.
             edit(&d, "txtNumber")->clear();
             combo(&d, "Combo3")->setEditText(QString());
         },
         "车牌号不能为空"},
    };
    open(QStringLiteral("东城店"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        script->shown.clear();
        DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
        show(d);
        fillValid(d);
        // Text5 is the field of none of the cases, so focus found later in the case's field was
        // put there by the save.
        edit(&d, "Text5")->setFocus();
        c.spoil(d);
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        // Stops the test before the first message is read from a list that may be empty.
        ASSERT_FALSE(script->shown.isEmpty());
        EXPECT_EQ(script->shown[0].title, QStringLiteral("提示"));
        EXPECT_EQ(script->shown[0].icon, ui::Icon::Information);
        EXPECT_TRUE(child<QWidget>(&d, c.field)->hasFocus()) << c.field;
        EXPECT_TRUE(d.isVisible());
    }
    EXPECT_EQ(count(), 0);
}

TEST_F(AddDialog, BlanksCountAsContent) {
    open(QStringLiteral("东城店"));
    DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
    fillValid(d);
    // Three blanks are not an empty plate: the save gets past the checks as far as its question,
    // and the answer No ends it there.
    edit(&d, "txtNumber")->setText(QStringLiteral("   "));
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
}

TEST_F(AddDialog, FeeBoxesCheckThemselvesWhileTyped) {
    open(QStringLiteral("东城店"));
    DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
    show(d);
    for (const char* name : {"Text6", "Text8", "Text9", "Text15", "Text21", "Text22"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = edit(&d, name);
        // Focus starts elsewhere, so finding it in the box afterwards shows that the check itself
        // moved it. That needs the dialog shown and active.
        edit(&d, "txtNumber")->setFocus();
        script->shown.clear();
        // The boxes hold 0.00 or 1 at the start, so clearing is a real change of text and sets off
        // the check.
        box->clear();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("数据格式不正确")});
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(box->text().isEmpty());
        script->shown.clear();
        // The check runs at each key, so the steps "1", "12", "12." and "12.5" must all pass. A
        // check that refused "12." would make decimals impossible to type.
        QTest::keyClicks(box, QStringLiteral("12.5"));
        EXPECT_TRUE(shown().isEmpty());
        QTest::keyClicks(box, QStringLiteral("x"));
        EXPECT_EQ(shown(), QStringList{QStringLiteral("数据格式不正确")});
        EXPECT_EQ(box->text(), QStringLiteral("12.5x"));
    }
    // The other boxes do not check while typed.
    script->shown.clear();
    // The save refuses both of these values, but only when it runs; typing them shows nothing.
    edit(&d, "txtCharge")->setText(QStringLiteral("abc"));
    edit(&d, "Text17")->clear();
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(AddDialog, AddPartAppendsTwoSpacesAndThePart) {
    open(QStringLiteral("东城店"));
    DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
    pick(combo(&d, "Combo6"), QStringLiteral("备胎"));
    // The first part is added through the button and the second by a direct call, and both append
    // in the same way. The two spaces stand before each part, the first included.
    QTest::mouseClick(child<QPushButton>(&d, "Command3"), Qt::LeftButton);
    EXPECT_EQ(edit(&d, "Text16")->text(), QStringLiteral("  备胎"));
    pick(combo(&d, "Combo6"), QStringLiteral("千斤顶"));
    d.addPart();
    EXPECT_EQ(edit(&d, "Text16")->text(), QStringLiteral("  备胎  千斤顶"));
}

TEST_F(AddDialog, SaveStoresEveryFieldAndRefillsThePageByShop) {
    struct Case {
        const char* shop;
        const char* page;
        const char* plates;
    };
    // The page's own set by the shop rule: every vehicle, or those awaiting hire.
    const Case cases[] = {{"总部", "车辆信息", "京B00001,京C00002,京D00003,京A12345"},
                          {"东城店", "车辆信息", "京B00001,京D00003,京A12345"},
                          {"总部", "待租车辆信息", "京B00001,京C00002,京A12345"},
                          {"东城店", "待租车辆信息", "京B00001,京A12345"}};
    // For 东城店 on the awaiting-hire page, 京C00002 drops out by its shop and 京D00003 by its status
    // 在租, which leaves 京B00001 and the new 京A12345. The new plate comes last in each list, so the
    // order is not that of the plates.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + c.page);
        // The round before stored 京A12345, and a plate already taken is refused, so each round
        // starts with an empty table.
        exec(QStringLiteral("DELETE FROM vehicleitem"));
        vehicle(QStringLiteral("京B00001"), redModel, QStringLiteral("东城店"));
        vehicle(QStringLiteral("京C00002"), redModel, QStringLiteral("西城店"));
        vehicle(QStringLiteral("京D00003"), redModel, QStringLiteral("东城店"), QStringLiteral("在租"));
        open(QString::fromUtf8(c.shop));
        main->OpenPage(QString::fromUtf8(c.page));
        DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
        fillValid(d);
        // Set by hand because two of the cases are opened for 总部, while the new vehicle must
        // belong to 东城店 in all of them.
        combo(&d, "Combo8")->setEditText(QStringLiteral("东城店"));
        edit(&d, "Text6")->setText(QStringLiteral("8000.10"));
        edit(&d, "Text21")->setText(QStringLiteral("12"));
        edit(&d, "Text5")->setText(QStringLiteral("新到"));
        child<app::NullableDate>(&d, "DTPicker6")->setValue(QDate(2025, 7, 1));
        // The answers are used up in order: front.jpg for the first choice, an empty path as the
        // cancelled second one, and inside.jpg for the Command8 click, which is stored as Image6.
        script->files = {QStringLiteral("/photos/front.jpg"), QString(), QStringLiteral("/photos/inside.jpg")};
        d.choosePhoto(0);
        d.choosePhoto(0);  // cancelled: the path stays
        QTest::mouseClick(child<QPushButton>(&d, "Command8"), Qt::LeftButton);
        script->shown.clear();
        script->buttons = {ui::Yes};
        d.save();
        ASSERT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
        EXPECT_EQ(script->shown[0].icon, ui::Icon::Critical);
        // With No as the default, pressing Enter by habit does not add the vehicle.
        EXPECT_EQ(script->shown[0].defaultButton, ui::No);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(plates(), QString::fromUtf8(c.plates));
        // A column name cannot be bound as a query parameter, so it is put into the text; the
        // names are literals of this test.
        const auto stored = [&](const char* column) {
            return scalar(QStringLiteral("SELECT %1 FROM vehicleitem WHERE SerialNumber = '京A12345'")
                              .arg(QString::fromLatin1(column)))
                .toString();
        };
        EXPECT_EQ(stored("Status"), QStringLiteral("待租"));
        EXPECT_EQ(stored("CarSaleName"), QStringLiteral("华北汽贸"));
        EXPECT_EQ(stored("RShopName"), QStringLiteral("东城店"));
        // Only the ten characters of the date are compared, so a time part after them does not
        // matter.
        EXPECT_EQ(stored("NSSJ").left(10), QStringLiteral("2025-07-01"));
        EXPECT_EQ(stored("DatePurchased").left(10), QDate::currentDate().toString(Qt::ISODate));
        EXPECT_EQ(stored("Image1"), QStringLiteral("/photos/front.jpg"));
        EXPECT_EQ(stored("Image6"), QStringLiteral("/photos/inside.jpg"));
        EXPECT_TRUE(stored("Image2").isEmpty());
        EXPECT_EQ(stored("Descri"), QStringLiteral("新到"));
        EXPECT_EQ(stored("DKQS").toInt(), 12);
        EXPECT_EQ(stored("VehicleID").toInt(), sameName);
        // Both amounts are compared inside the query. A price one cent off, such as 123456.77,
        // would bring the count to 0.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE SerialNumber = '京A12345' AND "
                                        "PurchasePrice = 123456.78 AND GZS = 8000.10"))
                      .toInt(),
                  1);
    }
}

TEST_F(AddDialog, NoToTheQuestionOrNoConnectionStoresNothingAndKeepsTheDialog) {
    open(QStringLiteral("东城店"));
    DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
    d.show();
    fillValid(d);
    script->buttons = {ui::No};
    d.save();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(edit(&d, "txtNumber")->text(), QStringLiteral("京A12345"));

    script->shown.clear();
    script->buttons = {ui::Yes};
    // The connection is broken only now, because opening the page and building the dialog need the
    // database.
    breakConnection();
    d.save();
    // The question comes first and is answered Yes, so the failure is the last message.
    EXPECT_EQ(shown().last(), QStringLiteral("数据库连接不成功，记录未保存。"));
    EXPECT_TRUE(d.isVisible());
    // The button must be usable again, so that the clerk can retry with the entries still in
    // place.
    EXPECT_TRUE(child<QPushButton>(&d, "cmdOK")->isEnabled());
    EXPECT_EQ(count(), 0);
}

TEST_F(AddDialog, RefusedSaveIsShownAsItsMessageAndTheDialogStays) {
    // This is the plate that fillValid enters, so the checks of the form pass and the refusal
    // comes after the question.
    vehicle(QStringLiteral("京A12345"), redModel, QStringLiteral("东城店"));
    open(QStringLiteral("东城店"));
    DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
    d.show();
    fillValid(d);
    script->buttons = {ui::Yes};
    d.save();
    ASSERT_EQ(shown().size(), 2);
    // A plate taken is a refusal of the system's rules: its message alone.
    EXPECT_FALSE(shown()[1].startsWith(QStringLiteral("错误代号： "))) << shown()[1].toStdString();
    EXPECT_TRUE(shown()[1].contains(QStringLiteral("京A12345"))) << shown()[1].toStdString();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(count(), 1);
}

TEST_F(AddDialog, SettingsNeedTheMakesRight) {
    int opened = 0;
    // The counter stands in for the real settings window. The former opener is kept because the
    // registration outlasts this test, while the function refers to its local counter.
    const app::WindowOpener before = app::setWindowOpener(QStringLiteral("frmVeTypeMo"), [&](const app::WindowContext&) { ++opened; });
    {
        // Each half has its own block, so its dialog is gone before the next main window is
        // opened.
        open(QStringLiteral("东城店"), {58});
        DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
        d.openSettings();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
        EXPECT_EQ(opened, 0);
    }
    {
        open(QStringLiteral("东城店"));
        DlgModifyVehicleItem d(main->context(QStringLiteral("lstVe")));
        pick(combo(&d, "Combo1"), QStringLiteral("大众"));
        pick(combo(&d, "Combo2"), QStringLiteral("H5"));
        // A make added meanwhile is offered; the choice stays.
        exec(QStringLiteral("INSERT INTO vehicletype (VehicleTypeName) VALUES ('丰田')"));
        // The make 丰田 was inserted after the dialog was built, so only a refill after the settings
        // can offer it. The refill must then put back the make and the model, or the clerk's
        // choice would be lost.
        QTest::mouseClick(child<QPushButton>(&d, "Command9"), Qt::LeftButton);
        EXPECT_EQ(opened, 1);
        EXPECT_GE(combo(&d, "Combo1")->findText(QStringLiteral("丰田")), 0);
        EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("大众"));
        EXPECT_EQ(d.modelId(), QString::number(sameName));
    }
    app::setWindowOpener(QStringLiteral("frmVeTypeMo"), before);
}

}  // namespace
}  // namespace zarv::test

// The record windows: the load keeps the stored rate, the save by the modify
// right, the refill, the document pictures and the hire history.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/customers/CompanyWindows.h"
#include "app/customers/SettledOrders.h"
#include "app/customers/frmCuDepOpen.h"
#include "app/customers/frmCustomerPic.h"
#include "app/main/Pages.h"
#include "app/main/frmMain.h"
#include "tests/app/customers/CustomerTest.h"

namespace zarv::test {
namespace {

using app::customers::frmCuDepOpen;
using app::customers::frmCusEnpShow;
using app::customers::frmCustomerPic;
using app::customers::Kind;

// Every test here writes its rows first, then opens a window on the returned id and compares the
// boxes with what was stored. Messages are collected by shown(), and the script supplies the
// answers and file choices the windows ask for.
class RecordWindowTest : public CustomerTest {
protected:
    // The rate 0.85 differs on purpose from the 0.9 that the type 金卡会员 presets at registration, so
    // a load that ran the preset would show up. The shop is 西城店, which keeps this customer off the
    // list of a 东城店 user.
    int gold() {
        return addCustomer(QStringLiteral("个人"), QStringLiteral("P0100"), QStringLiteral("金卡客户"),
                           QStringLiteral("西城店"),
                           {{"CType", "金卡会员"}, {"Discount", "0.85"}, {"Status", "使用"}, {"DPhone", "13800000000"},
                            {"ShenHe", "原审核"}, {"Age", "1980-02-03"}, {"PostIDJ", "110"}, {"LJGLS", "120"}});
    }
};

TEST_F(RecordWindowTest, LoadShowsTheStoredRateAndTheTypeChangesIt) {
    mainFor(rightsText(), QStringLiteral("东城店"));
    frmCuDepOpen w(recordContext(gold()));
    EXPECT_EQ(w.field("Text10")->text(), QStringLiteral("P0100"));
    // The box is only disabled for the user; setText from code still reaches it, which the history
    // test below relies on.
    EXPECT_FALSE(w.field("Text10")->isEnabled());
    EXPECT_EQ(w.field("Text11")->text(), QStringLiteral("0.85"));
    EXPECT_EQ(w.box("Combo3")->currentText(), QStringLiteral("原审核"));  // the record's own reviewer
    EXPECT_EQ(w.box("Combo8")->currentText(), QStringLiteral("西城店"));
    EXPECT_EQ(w.date("DTPicker1")->value(), QDate(1980, 2, 3));
    // gold() gives no value for this date, so the picker has to stay null and not fall back to
    // today.
    EXPECT_TRUE(w.date("DTPicker2")->isNull());
    EXPECT_EQ(w.field("Text8")->text(), QStringLiteral("110"));
    // Only a change of the type after the load runs the preset: the loaded 0.85 is replaced by
    // 0.98.
    w.box("Combo1")->setEditText(QStringLiteral("普卡会员"));
    EXPECT_EQ(w.field("Text11")->text(), QStringLiteral("0.98"));
}

TEST_F(RecordWindowTest, SaveNeedsTheModifyRight) {
    const int id = gold();
    // rightsText({27}) leaves the modify right out, rightsText() carries it. The user is set up
    // before the window is built, as the window takes its state from his rights.
    mainFor(rightsText({27}), QStringLiteral("总部"));
    frmCuDepOpen w(recordContext(id));
    // A read-only line edit still accepts setText, so the new name gets as far as save(). This
    // tests the check inside save() and not just the locked boxes.
    w.field("Text1")->setText(QStringLiteral("改名"));
    w.save();
    // The refusal is the only message: the right is tested before the question whether to change
    // the record.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("CustomerName")).toString(), QStringLiteral("金卡客户"));
}

// With the view right alone both record windows open to be seen, printed and
// their pictures looked at; nothing in them can be changed.
TEST_F(RecordWindowTest, WithoutTheModifyRightTheRecordIsShownOnly) {
    const int person = gold();
    const int company = addCustomer(QStringLiteral("企业"), QStringLiteral("E0100"), QStringLiteral("公司"),
                                    QStringLiteral("东城店"));
    // Nothing is saved in either round, so both can open the same two records.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "with the right" : "without");
        mainFor(right ? rightsText() : rightsText({27}), QStringLiteral("总部"));
        frmCuDepOpen dep(recordContext(person));
        frmCusEnpShow enp(recordContext(company));
        EXPECT_EQ(dep.mayChange(), right);
        EXPECT_EQ(enp.mayChange(), right);
        EXPECT_EQ(dep.field("Text1")->text(), QStringLiteral("金卡客户"));
        EXPECT_EQ(dep.field("Text1")->isReadOnly(), !right);
        EXPECT_EQ(enp.field("Text1")->isReadOnly(), !right);
        EXPECT_EQ(dep.box("Combo1")->isEnabled(), right);
        EXPECT_EQ(dep.date("DTPicker1")->isReadOnly(), !right);
        // The first button of each list is the one that confirms a change; those after it only
        // show or print. The loop below depends on that order.
        const std::pair<QDialog*, std::vector<const char*>> windows[] = {
            {&dep, {"Command8", "Command1", "Command2", "Command3"}},  // 确定, 打印, 租车记录, a picture
            {&enp, {"Command3", "Command1", "Command7"}},              // 确定, 打印, a picture
        };
        // Without the right, index 0 must be disabled and the others enabled, so Command8 is off
        // while Command1 stays on. With the right every listed button is enabled.
        for (const auto& [w, buttons] : windows)
            for (size_t i = 0; i < buttons.size(); ++i)
                EXPECT_EQ(w->findChild<QPushButton*>(QString::fromLatin1(buttons[i]))->isEnabled(), i > 0 || right)
                    << w->objectName().toStdString() << " " << buttons[i];
    }
}

// A picture window opened to view keeps its picture at a double-click.
TEST_F(RecordWindowTest, APictureShownOnlyIsNotReplaced) {
    const int id = gold();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    // A real, readable picture is used, so that a refusal cannot be put down to a bad file.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    // The final false opens the window for viewing only; the storing test below leaves the
    // argument out and can choose a picture. Slot 0 is checked through the column hkb, slot 1
    // there through sfz.
    frmCustomerPic w(nullptr, Kind::Individual, 0, id, false);
    w.show();
    // With a file waiting, a double-click that did open the choice would store it and fail both
    // checks below.
    script->files = {png};
    QTest::mouseDClick(w.image(), Qt::LeftButton);
    EXPECT_FALSE(w.hasPicture());
    EXPECT_TRUE(column(QStringLiteral("P0100"), QStringLiteral("hkb")).isNull());
}

// The balance of an individual customer is changed by payments: the record
// window shows it only, and a save leaves it as stored.
TEST_F(RecordWindowTest, TheBalanceIsShownOnly) {
    const int id = gold();
    // gold() sets no balance, so it is written directly before the window loads the record.
    exec(QStringLiteral("UPDATE customer SET Account = 120.5 WHERE CustomerID = ?"), {id});
    mainFor(rightsText(), QStringLiteral("总部"));
    frmCuDepOpen w(recordContext(id));
    EXPECT_TRUE(w.field("Text12")->isReadOnly());
    // The name box is the counterpart: it can be edited by this user, so the locked balance does
    // not come from a missing right.
    EXPECT_FALSE(w.field("Text1")->isReadOnly());
    // Compared as a number, so the way the box formats the amount does not matter.
    EXPECT_EQ(w.field("Text12")->text().toDouble(), 120.5);
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("Account")).toDouble(), 120.5);
}

TEST_F(RecordWindowTest, SaveStoresTheChangeAndRefillsTheUsersShop) {
    addDemoCustomers();
    const int id = gold();
    // The user belongs to 东城店 while the record belongs to 西城店; the row count at the end needs this
    // difference.
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    // The page is open before the save, so there is a list to refill.
    m->OpenPage(QStringLiteral("个人客户"));
    // Passing the main window into the context links the record window to the page that is
    // refilled after the save.
    frmCuDepOpen w(recordContext(id, m));
    w.show();
    w.field("Text1")->setText(QStringLiteral("改名"));
    w.field("Text17")->setText(QStringLiteral("999"));  // kilometres are not stored
    // The first save is answered with No: the window must stay open and the stored name must stay
    // the old one.
    script->buttons = {ui::No};
    w.save();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("CustomerName")).toString(), QStringLiteral("金卡客户"));
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("CustomerName")).toString(), QStringLiteral("改名"));
    // The type was not touched, so the customer's own 0.85 survives the save.
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("Discount")).toDouble(), 0.85);
    // Still the 120 from gold(), although 999 was typed into the box.
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("LJGLS")).toDouble(), 120.0);
    EXPECT_EQ(m->list(QStringLiteral("lstDep"))->records()->rowCount(), 2);  // 东城店's, not the 西城店 customer
}

// A page whose filler fails after the save: the error is shown once and the
// window stays open; the change is stored all the same.
TEST_F(RecordWindowTest, ARefillThatFailsIsShownOnceAndTheWindowStaysOpen) {
    const int id = gold();
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    // Opened with the normal filler still in place; after the swap below, opening the page would
    // itself run the failing one.
    m->OpenPage(QStringLiteral("个人客户"));
    // setPageFiller returns the filler it replaces. It is kept because the registration is not
    // tied to this test and has to be put back.
    const app::Filler before = app::setPageFiller(QStringLiteral("个人客户"), [](const app::FillContext&) {
        throw std::runtime_error("list gone");
    });
    frmCuDepOpen w(recordContext(id, m));
    w.show();
    w.field("Text1")->setText(QStringLiteral("改名"));
    script->buttons = {ui::Yes};
    // The filler's exception has to be handled inside save(). EXPECT_NO_THROW also catches one
    // that escapes, so the line restoring the filler is reached either way.
    EXPECT_NO_THROW(w.save());
    app::setPageFiller(QStringLiteral("个人客户"), before);
    // First the question, then one error text that ends in the exception's what().
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要修改该项记录"), QStringLiteral("错误类型： list gone")}));
    EXPECT_TRUE(w.isVisible());
    // Not accepted although the name is stored: the refill comes after the store, and its failure
    // does not undo the change.
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("CustomerName")).toString(), QStringLiteral("改名"));
}

TEST_F(RecordWindowTest, CompanyRecordChecksTheWithDriverRateFirstAndAcceptsAnEmptyBalance) {
    const int id = addCustomer(QStringLiteral("企业"), QStringLiteral("E0100"), QStringLiteral("公司"),
                               QStringLiteral("东城店"),
                               {{"CType", "临时"}, {"Status", "使用"}, {"DPhone", "136"}, {"Contract", "甲"},
                                {"Discount", "0.9"}, {"DJZK", "0.8"}, {"ShenHe", "审"}});
    // An individual holds the number that the company tries to take further down.
    addCustomer(QStringLiteral("个人"), QStringLiteral("P0200"), QStringLiteral("别人"), QStringLiteral("东城店"));
    mainFor(rightsText(), QStringLiteral("总部"));
    frmCusEnpShow w(recordContext(id));
    EXPECT_EQ(w.field("Text14")->text(), QStringLiteral("0.8"));
    // Both rates are wrong at once: 2 is above the limit of 1 and -1 is below 0. Only the message
    // for -1 may appear, which shows that Text14 is checked before Text30.
    w.field("Text30")->setText(QStringLiteral("2"));
    w.field("Text14")->setText(QStringLiteral("-1"));
    w.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("折扣率不能小于0")});
    // 1 and 0 are the limits themselves and are allowed, so the save now gets past the rates and
    // the emptied balance to the number test.
    w.field("Text30")->setText(QStringLiteral("1"));
    w.field("Text14")->setText(QStringLiteral("0"));
    w.field("Text15")->clear();
    // Numbers are unique across both kinds: P0200 belongs to an individual and is still refused
    // for a company.
    w.field("Text13")->setText(QStringLiteral("P0200"));
    // Messages add up over the saves; clearing them lets the next comparison see those of one save
    // alone.
    script->shown.clear();
    w.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("编号重复")});
    // Letters are accepted in a number here, while registration insists on digits.
    w.field("Text13")->setText(QStringLiteral("E0101"));
    script->shown.clear();
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    // Looked up by the new number, so this also reads the row as renumbered by the save.
    EXPECT_EQ(column(QStringLiteral("E0101"), QStringLiteral("DJZK")).toDouble(), 0.0);
}

TEST_F(RecordWindowTest, APictureIsStoredAndShownAgainForThatCustomerOnly) {
    const int id = gold();
    const int other = addCustomer(QStringLiteral("企业"), QStringLiteral("E0300"), QStringLiteral("公司"),
                                  QStringLiteral("东城店"));
    mainFor(rightsText(), QStringLiteral("总部"));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    // An existing file that holds no picture: the choice succeeds and the reading as an image must
    // fail.
    const QString text = dir.filePath(QStringLiteral("note.txt"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    // Closed before the window uses it, so that the text has been written out to disk.
    f.close();

    {
        // This window is closed at the end of the block; the later windows then have to get the
        // picture from the database.
        frmCustomerPic w(nullptr, Kind::Individual, 1, id);
        EXPECT_FALSE(w.hasPicture());
        script->files = {QString()};  // cancelled
        w.choose();
        script->files = {text};  // no picture: nothing stored
        w.choose();
        EXPECT_FALSE(w.hasPicture());
        EXPECT_TRUE(column(QStringLiteral("P0100"), QStringLiteral("sfz")).isNull());
        script->files = {png};
        w.choose();
        EXPECT_TRUE(w.hasPicture());
    }
    QFile stored(png);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // Compared byte for byte: the file is stored as it is and not encoded again.
    EXPECT_EQ(column(QStringLiteral("P0100"), QStringLiteral("sfz")).toByteArray(), stored.readAll());
    EXPECT_TRUE(frmCustomerPic(nullptr, Kind::Individual, 1, id).hasPicture());
    // The same customer's slot 0 and the other customer's slot 1 stay empty, so the store hit one
    // column of one row.
    EXPECT_FALSE(frmCustomerPic(nullptr, Kind::Individual, 0, id).hasPicture());
    EXPECT_FALSE(frmCustomerPic(nullptr, Kind::Company, 1, other).hasPicture());
    // Neither the cancelled choice nor the text file raised a message.
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(RecordWindowTest, HireHistoryOfACustomerWithoutContractsIsEmpty) {
    mainFor(rightsText(), QStringLiteral("总部"));
    // The callback supplies the customer number. The window lists on construction, so its count
    // and total can be read without calling ShowCusOrdHisWN().
    app::SettledOrders w(app::kCustomerOrders, app::WindowContext{}, [] { return QStringLiteral("P0100"); });
    EXPECT_EQ(w.list()->records()->rowCount(), 0);
    EXPECT_EQ(w.count(), QStringLiteral("0"));
    EXPECT_EQ(w.total(), QStringLiteral("0"));
    EXPECT_TRUE(shown().isEmpty());
}


TEST_F(RecordWindowTest, HireHistoryListsSettledContractsOfTheCustomerWithAnExactTotal) {
    const int id = gold();
    const int other = addCustomer(QStringLiteral("个人"), QStringLiteral("P0101"), QStringLiteral("别人"),
                                  QStringLiteral("东城店"));
    exec(QStringLiteral("INSERT INTO vehicle (VehicleID, VehicleName) VALUES (1, '帕萨特')"));
    // One car in each shop. The customer belongs to 西城店, yet a 东城店 user sees HT1, so the history
    // is limited by the shop of the car and not by that of the customer.
    exec(QStringLiteral("INSERT INTO vehicleitem (VehicleItemID, VehicleID, SerialNumber, RShopName) VALUES "
                        "(1, 1, '京A1', '东城店'), (2, 1, '京A2', '西城店')"));
    // The status is a QVariant so that an open contract can be stored with a null one.
    struct Hire {
        int hire, customer, vehicle;
        const char* pact;
        const char* dateOn;
        QVariant status;
        const char* sum;
    } hires[] = {
        {1, id, 1, "HT1", "2026-01-05 10:00:00", QStringLiteral("完成"), "100.10"},
        {2, id, 2, "HT2", "2026-02-10 15:00:00", QStringLiteral("完成"), "0.20"},
        {3, id, 1, "HT3", "2026-02-11 09:00:00", QVariant(), "50"},  // still open
        {4, other, 1, "HT4", "2026-01-06 09:00:00", QStringLiteral("完成"), "70"},
    };
    for (const Hire& h : hires) {
        exec(QStringLiteral("INSERT INTO hire (HireID, CustomerID, VehicleItemID, PactID, DateOn, Status) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {h.hire, h.customer, h.vehicle, QString::fromLatin1(h.pact), QString::fromLatin1(h.dateOn), h.status});
        // The fee is bound as text, so 100.10 and 0.20 do not pass through a double on their way
        // to the database.
        exec(QStringLiteral("INSERT INTO hirefee (HireID, SumFee) VALUES (?, ?)"), {h.hire, QString::fromLatin1(h.sum)});
    }
    // 总部 takes in both settled contracts of P0100: 100.10 + 0.20 = 100.3. 东城店 keeps HT1 alone,
    // 100.1. The range keeps HT2 alone, which began at 15:00 on its last day.
    struct Case {
        const char* shop;
        bool range;
        const char* count;
        const char* total;
    } cases[] = {
        {"总部", false, "2", "100.3"},
        {"东城店", false, "1", "100.1"},
        {"总部", true, "1", "0.2"},  // to 2026-02-10 takes in the whole day
    };
    for (const Case& c : cases) {
        // The history window gets an empty context, so the shop that limits it comes from the user
        // set up here.
        mainFor(rightsText(), QString::fromUtf8(c.shop));
        app::SettledOrders w(app::kCustomerOrders, app::WindowContext{}, [] { return QStringLiteral("P0100"); });
        if (c.range) {
            w.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
            w.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2026, 2, 1));
            w.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2026, 2, 10));
            // The box and the dates are read at this listing; the other cases use the one made on
            // construction.
            w.ShowCusOrdHisWN();
        }
        EXPECT_EQ(w.count(), QString::fromLatin1(c.count)) << c.shop << c.range;
        EXPECT_EQ(w.total(), QString::fromLatin1(c.total)) << c.shop << c.range;
    }

    // Opened from the record window: the number its box shows at each listing.
    mainFor(rightsText(), QStringLiteral("总部"));
    frmCuDepOpen record(recordContext(id));
    // The window is caught and handed over instead of being run. It is declared after the record,
    // its parent, and so is destroyed first, which takes it off the parent's children before the
    // record goes.
    const std::unique_ptr<QDialog> opened = windowOpenedBy(QStringLiteral("frmCuDZCJL"), [&] { record.showHistory(); });
    auto* history = dynamic_cast<app::SettledOrders*>(opened.get());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->windowTitle(), QStringLiteral("租车记录"));
    EXPECT_EQ(history->parentWidget(), &record);
    EXPECT_EQ(history->count() + u'|' + history->total(), QStringLiteral("2|100.3"));
    // The open history asks for the number again at each listing: for P0101 it finds HT4 alone,
    // with 70.
    record.setText("Text10", QStringLiteral("P0101"));
    history->ShowCusOrdHisWN();
    EXPECT_EQ(history->count() + u'|' + history->total(), QStringLiteral("1|70"));
}

}  // namespace
}  // namespace zarv::test

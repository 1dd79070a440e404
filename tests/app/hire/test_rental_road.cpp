// The road of a rental: the customer number and its finder, the vehicle
// choice with its own-shop rule, the contract window over them; a stored
// contract closes the vehicle choice and its vehicle is on hire.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/common/PageList.h"
#include "app/hire/frmCuNumberInput.h"
#include "app/hire/frmOrdCar.h"
#include "app/hire/frmOrdDetail.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {
namespace {

using app::hire::frmCuNumberInput;
using app::hire::frmOrdCar;

// Walks from the customer number dialog to the vehicle choice and on to the contract window, with
// each later window driven from a handler registered before the step that opens it. The number
// dialog keeps hold of the vehicle choice, and vehicleChoice() tells how a road ended: null when
// the number was refused or the contract stored, the same window when the vehicle was refused. The
// tests change rows in the database to set up shops and customers, in one case while the choice is
// already open.
class RentalRoad : public HireTest {
protected:
    std::unique_ptr<frmCuNumberInput> numberDialog() {
        auto d = std::make_unique<frmCuNumberInput>(app::WindowContext{});
        d->show();
        return d;
    }
    // The plate stands in column 1 of the list; -1 means that it is not listed.
    static int rowOf(app::PageList* list, const QString& plate) {
        for (int r = 0; r < list->records()->rowCount(); ++r)
            if (list->records()->text(r, 1) == plate) return r;
        return -1;
    }
};

struct NumberCase {
    const char* typed;
    // True where the text itself is no valid number and the focus returns to the field; false
    // where the text passes and the lookup finds nobody.
    bool focusMoves;
};

TEST_F(RentalRoad, AnEmptyLetteredOrUnknownNumberIsRefused) {
    open(QStringLiteral("东城店"));
    // A customer number is digits, as registration takes it; blanks around it are allowed and
    // looked up with it.
    const NumberCase cases[] = {{"", true},     {"abc", true},    {"1e3", true},     {"-5", true},
                                {"10.5", true}, {"9999", false},  {" 1001", false}};
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.typed);
        auto d = numberDialog();
        d->number()->setText(QString::fromLatin1(c.typed));
        // Moves the focus away from the number field first, otherwise its return could not be told
        // from never having left.
        d->findChild<QPushButton*>(QStringLiteral("Command2"))->setFocus();
        script->shown.clear();
        d->ok();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("未知的客户编号，请确认该用户已注册")});
        EXPECT_EQ(d->focusWidget() == d->number(), c.focusMoves);
        EXPECT_EQ(d->vehicleChoice(), nullptr);
    }
}

TEST_F(RentalRoad, TheFinderListsCustomersInUseOfTheShopAndHandsBackThePick) {
    open(QStringLiteral("东城店"));
    // This customer is in use like the listed ones, so the shop alone can keep the row out of the
    // finder.
    exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, Status, RShop) VALUES ('2001', '钱七', '使用', "
                        "'西城店')"));
    auto d = numberDialog();
    // The finder is given the dialog's own number field, and pick() writes the chosen customer's
    // number straight into it.
    app::hire::frmCuCZ finder(app::WindowContext{}, d->number());
    app::PageList* list = finder.list();
    ASSERT_EQ(list->records()->rowCount(), 2);  // 王五, 赵六: 李四 is suspended, 钱七 of another shop
    // Typing narrows the list at once, which makes row 0 the customer wanted.
    finder.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("赵"));
    ASSERT_EQ(list->records()->rowCount(), 1);
    list->selectRow(0);
    finder.pick();
    EXPECT_EQ(d->number()->text(), QStringLiteral("1003"));
}

TEST_F(RentalRoad, AVehicleOfAnotherShopIsRefusedAndTheChoiceStaysAsLeft) {
    open(QStringLiteral("总部"));
    // Gives head office a vehicle of its own, so that the choice has one row to offer.
    exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '总部' WHERE VehicleItemID = ?"), {west});
    auto d = numberDialog();
    d->number()->setText(QStringLiteral("1001"));
    frmOrdCar* choice = nullptr;
    onModal<frmOrdCar>([&](frmOrdCar* w) {
        // Kept beyond the handler to show afterwards that the dialog still holds this very window.
        choice = w;
        EXPECT_EQ(choice->list()->records()->rowCount(), 1);  // head office's own only
        choice->list()->selectRow(rowOf(choice->list(), QStringLiteral("京A10002")));
        // Taken to another shop since the list was filled.
        exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '西城店' WHERE VehicleItemID = ?"), {west});
        choice->confirm();
    });
    d->ok();
    EXPECT_EQ(shown().last(), QStringLiteral("所选车辆不在当前店面，请先执行调配流程或者另选其它车辆。"));
    // Fatal on purpose: the lines below use the pointer, which is good only while the refused
    // choice is still there.
    ASSERT_EQ(d->vehicleChoice(), choice);
    EXPECT_EQ(choice->list()->selectedCell("SerialNumber"), QStringLiteral("京A10002"));

    // An empty choice says so.
    choice->list()->records()->clear();
    // Removes the refusal from before, so the message about the empty list must be the only one.
    script->shown.clear();
    choice->confirm();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("没有符合要求的车辆")});
}

TEST_F(RentalRoad, ANumberAVehicleOfTheShopAndACommitPutTheVehicleOnHire) {
    open(QStringLiteral("东城店"));
    auto d = numberDialog();
    d->number()->setText(QStringLiteral("1001"));
    // The checks inside the handler count for nothing if it never runs, so the opening is recorded
    // and tested on its own.
    bool detailOpened = false;
    onModal<frmOrdCar>([&](frmOrdCar* choice) {
        ASSERT_EQ(choice->list()->records()->rowCount(), 1);  // the shop's own
        choice->list()->selectRow(0);
        onModal<app::hire::frmOrdDetail>([&](app::hire::frmOrdDetail* contract) {
            detailOpened = true;
            contract->findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(9);
            contract->findChild<QComboBox*>(QStringLiteral("Combo4"))->setCurrentIndex(0);
            contract->calculate();
            contract->commit();
            EXPECT_FALSE(contract->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        });
        choice->confirm();
    });
    d->ok();
    EXPECT_TRUE(detailOpened);
    EXPECT_EQ(d->vehicleChoice(), nullptr);  // gone after the commit
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {east}).toString(),
              QStringLiteral("租出"));
    // Tying the row to vehicle and customer shows that both choices made on the way reached the
    // contract.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire WHERE VehicleItemID = ? AND CustomerID = ?"), {east, wang})
                  .toInt(),
              1);
}

}  // namespace
}  // namespace zarv::test

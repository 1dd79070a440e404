// The controls of the renting windows: the given names of captions, labels
// and the inquiry list's pop-up; the clerk boxes that pick from the employees
// and start at the logged-in user; a click on an empty vehicle choice; the
// start's hour and minute lists that drop down a bounded number of rows; the
// driver picker's buttons; and a customer stored without a rate, who pays the
// full price.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/common/PageList.h"
#include "app/hire/DriverArea.h"
#include "app/hire/frmCuInputIn.h"
#include "app/hire/frmOnHireSerachYQ.h"
#include "app/hire/frmOrdCar.h"
#include "app/hire/frmOrdDetail.h"
#include "app/main/frmMain.h"
#include "app/reservation/frmYDToOK1.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {
namespace {

using app::hire::frmOrdDetail;

// Holds what the tests share: a login at 东城店, one employee besides the logged-in user, and short
// ways to build a contract window and reach its controls by object name.
class ContractControls : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so without this
        // check the insert and the login would run on a half-built fixture.
        if (HasFatalFailure() || IsSkipped()) return;
        // The insert comes before the login, so windows opened later find two names to choose from
        // and a clerk box starting at the user is a real choice.
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('张三', '东城店')"));
        open(QStringLiteral("东城店"));
    }
    // Returns the window already shown and owned by the caller; it goes away with the pointer at
    // the end of the test or of the loop pass.
    std::unique_ptr<frmOrdDetail> contract(int customer) {
        auto w = std::make_unique<frmOrdDetail>(main->context(), rentalOf(customer, east));
        w->show();
        return w;
    }
    template <class T>
    static T* child(QWidget* w, const char* name) {
        // The search covers all descendants, and the result is null both when the name is missing
        // and when the control has another type.
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    static QStringList items(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
};

TEST_F(ContractControls, CaptionsLabelsAndThePopUpCarryTheirGivenNames) {
    struct Case {
        const char* window;
        const char* name;
        // Besides marking the menu row, the null decides which half of the loop below runs.
        const char* text;  // the caption; nullptr: a pop-up menu
    };
    const Case cases[] = {
        {"frmOrdDetail", "Label54", "1-7天"},          {"frmOrdDetail", "Label55", "(元/日)"},
        {"frmOrdDetail", "Label56", "8-29天"},         {"frmOrdDetail", "Label57", "(元/日)"},
        {"frmOrdDetail", "Label52", "30天以上（月租）"}, {"frmOrdDetail", "Label59", "(元/月)"},
        {"frmOrdDetail", "Label51", "超时罚金(小时/元)"}, {"frmOrdDetail", "Label50", "超距罚金(公里/元)"},
        {"frmOrdDetail", "Label44", "半日租"},         {"frmOrdDetail", "Label45", "(元/半日)"},
        {"frmOrdDetail", "Label46", "日租"},           {"frmOrdDetail", "Label47", "(元/日)"},
        {"frmOrdDetail", "Label48", "月租"},           {"frmOrdDetail", "Label49", "(元/月)"},
        {"frmOrdDetail", "Label26", "超时罚金(小时/元)"}, {"frmOrdDetail", "Label27", "超距罚金(公里/元)"},
        {"frmOrdDetailIn", "Label16", "押金(元)"},     {"frmOrdDetailIn", "Label13", "1000"},
        {"frmOnHireSerachYQ", "RightClickAsk", nullptr},
    };
    // The three windows are built once for the whole table and not shown: names, captions and menu
    // actions can be read from a hidden window.
    frmOrdDetail detail(main->context(), rentalOf(wang, east));
    app::hire::frmOrdDetailIn fromView(main->context(), rentalOf(wang, east));
    app::hire::frmOnHireSerachYQ inquiry(main->context());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.name);
        // The last branch takes every other window name, so a row for a fourth window needs its
        // own branch here or it would be looked up in the inquiry.
        QWidget* w = qstrcmp(c.window, "frmOrdDetail") == 0     ? static_cast<QWidget*>(&detail)
                     : qstrcmp(c.window, "frmOrdDetailIn") == 0 ? static_cast<QWidget*>(&fromView)
                                                                : &inquiry;
        // Searching for all widgets of the name, not the first, makes a name used twice in one
        // window fail as well as a missing one. QWidget is the common base that lets one search
        // serve both labels and the menu.
        const auto found = w->findChildren<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_EQ(found.size(), 1);
        if (c.text) {
            auto* l = qobject_cast<QLabel*>(found[0]);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text(), QString::fromUtf8(c.text));
            continue;
        }
        auto* menu = qobject_cast<QMenu*>(found[0]);
        ASSERT_NE(menu, nullptr);
        // Asserted rather than expected, because the two lines below index the first action.
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->objectName(), QStringLiteral("mnuDeleteAsk"));
        EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("删除"));
    }
}

TEST_F(ContractControls, ClerkBoxesPickFromTheEmployeesAndStartAtTheUser) {
    const struct {
        const char* window;
        // A factory instead of a finished window, so each one is built when its turn comes and
        // destroyed before the next. Ownership passes to a QWidget pointer, whose virtual
        // destructor deletes the real window.
        std::function<std::unique_ptr<QWidget>()> make;
    } cases[] = {
        {"frmOrdDetail", [&] { return std::unique_ptr<QWidget>(contract(wang).release()); }},
        {"frmYDToOK1", [&] { return std::unique_ptr<QWidget>(std::make_unique<app::frmYDToOK1>(main->context())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QWidget> w = c.make();
        auto* clerk = child<QComboBox>(w.get(), "Combo2");
        ASSERT_NE(clerk, nullptr);
        // A box that cannot be edited keeps the clerk to names in the list.
        EXPECT_FALSE(clerk->isEditable());
        EXPECT_EQ(clerk->currentText(), QStringLiteral("员工u1"));
        EXPECT_TRUE(items(clerk).contains(QStringLiteral("张三")));
        EXPECT_TRUE(items(clerk).contains(QStringLiteral("员工u1")));
    }
}

TEST_F(ContractControls, AClickOnAnEmptyVehicleChoiceSaysThereIsNone) {
    // With every vehicle marked as rented out, none is left to offer; the row count is asserted
    // before the clicks, since a click on a row would test something else.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '租出'"));
    app::hire::frmOrdCar choice(main->context(), rentalOf(wang, 0));
    choice.show();
    ASSERT_EQ(choice.list()->records()->rowCount(), 0);
    EXPECT_EQ(clickOnEmpty(choice.list()), QStringList{QStringLiteral("没有符合要求的车辆")});
    EXPECT_EQ(clickOnEmpty(choice.list(), Qt::RightButton), QStringList{});  // the right button shows nothing
}

TEST_F(ContractControls, TheStartsHourAndMinuteListsDropDownABoundedNumberOfRows) {
    auto w = contract(wang);
    for (const char* name : {"Combo3", "Combo4"}) {
        SCOPED_TRACE(name);
        auto* list = child<QComboBox>(w.get(), name);
        // The rows are measured while the list is open, because the view gets its real height and
        // scroll range when it is laid out for showing.
        list->showPopup();
        QAbstractItemView* rows = list->view();
        ASSERT_TRUE(rows->isVisible());
        // sizeHintForRow gives -1 for an empty list, so the assertion below also protects the
        // division.
        const int rowHeight = rows->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        // Whole-number division counts full rows: with rows of 20 pixels, a view 250 high gives 12
        // and passes, one 260 high gives 13 and fails.
        EXPECT_LE(rows->viewport()->height() / rowHeight, 12);
        // A scroll range above zero shows that entries are left over, so the limit really cuts the
        // list and is not met by a short one.
        EXPECT_GT(rows->verticalScrollBar()->maximum(), 0);
        list->hidePopup();
    }
}

TEST_F(ContractControls, TheDriverPickerTakesTheChoiceByItsButtonsOrPutsTheOldOneBack) {
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, EType, Sex) VALUES ('司机甲', '司机车管员', '男')"));
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, EType, Sex) VALUES ('司机乙', '司机车管员', '女')"));
    const struct {
        const char* how;
        // The action that ends the picker; the three differ in what stays in the driver area and
        // in the dialog's result.
        std::function<void(app::hire::frmDriverSerach&)> close;
        const char* driver;
        int result;
    } cases[] = {
        {"确定", [](auto& p) { QTest::mouseClick(child<QPushButton>(&p, "Command1"), Qt::LeftButton); }, "司机乙",
         QDialog::Accepted},
        {"取消", [](auto& p) { QTest::mouseClick(child<QPushButton>(&p, "Command2"), Qt::LeftButton); }, "司机甲",
         QDialog::Rejected},
        {"double-click",
         [](auto& p) {
             auto* list = child<app::PageList>(&p, "lstEmployee");
             // Item views take mouse events on their viewport, and visualRect is in viewport
             // coordinates, so the centre of the second row can be used as it is.
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
         },
         "司机乙", QDialog::Accepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto w = contract(wang);
        // The with-driver mode is chosen first, then the area's own check box, before a picker is
        // opened on that area.
        child<QRadioButton>(w.get(), "Option4")->setChecked(true);
        app::hire::DriverArea* area = w->driverArea();
        area->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        {
            // The inner block destroys this picker before the second one opens. Its reject()
            // leaves the choice standing, so a Rejected result alone does not say which driver
            // remains.
            app::hire::frmDriverSerach first(w.get(), area);  // 司机甲 picked and kept by closing the window
            first.findChild<app::PageList*>(QStringLiteral("lstEmployee"))->selectRow(0);
            first.choose();
            first.reject();
        }
        ASSERT_EQ(area->driverName(), QStringLiteral("司机甲"));
        app::hire::frmDriverSerach picker(w.get(), area);
        picker.show();
        ASSERT_NE(child<QPushButton>(&picker, "Command1"), nullptr);
        ASSERT_NE(child<QPushButton>(&picker, "Command2"), nullptr);
        EXPECT_EQ(child<QPushButton>(&picker, "Command1")->text(), QStringLiteral("确定"));
        EXPECT_EQ(child<QPushButton>(&picker, "Command2")->text(), QStringLiteral("取消"));
        auto* list = picker.findChild<app::PageList*>(QStringLiteral("lstEmployee"));
        // The second driver is chosen before the window is closed, so 取消 has a change to undo: the
        // area must end at the first driver again, while the other two ways end at the second.
        list->selectRow(1);
        picker.choose();
        c.close(picker);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(picker.result(), c.result);
        EXPECT_EQ(area->driverName(), QString::fromUtf8(c.driver));
    }
}

TEST_F(ContractControls, ACustomerStoredWithoutARatePaysTheFullPrice) {
    // Both discount columns are emptied, so neither mode finds a rate to apply.
    exec(QStringLiteral("UPDATE customer SET Discount = NULL, DJZK = NULL WHERE CustomerID = ?"), {wang});
    const struct {
        const char* mode;
        bool withDriver;
        const char* rent;
    } cases[] = {{"self-drive", false, "125.00"}, {"with driver", true, "300.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto w = contract(wang);
        child<QRadioButton>(w.get(), c.withDriver ? "Option4" : "Option3")->setChecked(true);
        // Cleared after the mode is set, so the check below sees the messages of the click on
        // Command5 and none from building the window.
        script->shown.clear();
        QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{});
        // A missing rate must count as no reduction; taken as a factor of zero it would leave 0.00
        // instead of 125.00 or 300.00.
        EXPECT_EQ(w->text("Text8"), QString::fromLatin1(c.rent));
    }
}

}  // namespace
}  // namespace zarv::test

// The rental contract window: its opening state, the tariff it applies, the
// amounts that follow each other, the checks of "确定" in their order with
// message and focus, and the commit that stores the contract once.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/hire/DriverArea.h"
#include "app/hire/frmOrdDetail.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {
namespace {

using app::hire::frmOrdDetail;

// Fixture for the rental window on the vehicle east, opened for the shop 东城店. Tests find the
// controls by object name, set them as a clerk would, and read back boxes, messages and stored
// rows.
class ContractWindow : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        // A failed or skipped base SetUp does not stop this function by itself, and open() would
        // then run without its data.
        if (HasFatalFailure() || IsSkipped()) return;
        open(QStringLiteral("东城店"));
    }
    // Every call builds a fresh window for the given customer. It is shown because the tests click
    // its buttons and ask where its focus is.
    std::unique_ptr<frmOrdDetail> window(int customerId) {
        auto w = std::make_unique<frmOrdDetail>(app::WindowContext{}, rentalOf(customerId, east));
        w->show();
        return w;
    }
    // Gives nullptr when no line edit has the name; text() uses that to tell a box from a label.
    static QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Reads a line edit or, failing that, a label. The name must belong to one of the two.
    static QString text(QWidget* w, const char* name) {
        if (auto* b = box(w, name)) return b->text();
        return w->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    template <class T>
    static T* child(QWidget* w, const char* name) {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    // Start hour and minute picked, days set by the end date.
    static void period(QWidget* w, int days) {
        // The lists hold 24 hours and 60 minutes, so an index equals its value: 10 and 30 make a
        // start at 10:30.
        child<QComboBox>(w, "Combo3")->setCurrentIndex(10);
        child<QComboBox>(w, "Combo4")->setCurrentIndex(30);
        child<QDateEdit>(w, "DTPicker1")->setDate(QDate::currentDate().addDays(days));
    }
    // Counts all contracts, so the tests depend on the table being empty when they start.
    int contracts() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(); }
};

TEST_F(ContractWindow, OpensOnOneSelfDriveDayWithTheCustomerVehicleAndRates) {
    auto w = window(wang);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("租车细节"));
    EXPECT_EQ(text(w.get(), "Label9"), QStringLiteral("1"));
    EXPECT_EQ(text(w.get(), "Label12"), QStringLiteral("1-7日租"));
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option3")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w.get(), "Check3")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option2")->isChecked());
    // The amounts stay at zero until the fee calculation runs or the clerk types them.
    for (const char* amount : {"Text8", "Text10", "Text9", "Text1"}) EXPECT_EQ(text(w.get(), amount), QStringLiteral("0.00"));
    // With nothing owed there is no next payment date.
    EXPECT_TRUE(child<app::NullableDate>(w.get(), "DTPicker5")->isNull());
    EXPECT_EQ(text(w.get(), "Text23"), QStringLiteral("125.00"));
    EXPECT_EQ(text(w.get(), "Text7"), QStringLiteral("东城店"));
    EXPECT_EQ(child<QComboBox>(w.get(), "Combo2")->currentText(), QStringLiteral("员工u1"));
    // period() relies on these counts, since it picks hour and minute by index.
    EXPECT_EQ(child<QComboBox>(w.get(), "Combo3")->count(), 24);
    EXPECT_EQ(child<QComboBox>(w.get(), "Combo4")->count(), 60);
    // The number: "HT", two digits each of the date and time, the stored customer number.
    EXPECT_TRUE(text(w.get(), "Text5").startsWith(QStringLiteral("HT") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    EXPECT_TRUE(text(w.get(), "Text5").endsWith(QStringLiteral("1001")));
    // "HT", eight digits of date and six of time, then "1001": 20 characters.
    EXPECT_EQ(text(w.get(), "Text5").size(), 2 + 14 + 4);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label42")), nullptr);  // the stored password stays away
}

TEST_F(ContractWindow, TheFeeCalculationPricesByTheTierAndTheAmountsFollow) {
    auto w = window(wang);  // self-drive factor 0.5
    QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
    EXPECT_EQ(text(w.get(), "Text8"), QStringLiteral("62.00"));  // 125 x 0.5 = 62.5, to the even 62
    EXPECT_EQ(text(w.get(), "Text10"), QStringLiteral("1000.00"));
    // The amount paid is preset to the full sum, 62 + 1000 = 1062, which is why nothing is owed in
    // the next line.
    EXPECT_EQ(text(w.get(), "Text9"), QStringLiteral("1062.00"));
    EXPECT_EQ(text(w.get(), "Text1"), QStringLiteral("0.00"));
    EXPECT_TRUE(child<app::NullableDate>(w.get(), "DTPicker5")->isNull());

    // A part payment leaves an amount owed and offers the next payment date.
    box(w.get(), "Text9")->setText(QStringLiteral("1000"));
    // Owed is the sum less the payment: 1062 - 1000 = 62. It follows the typed text at once,
    // without a new calculation.
    EXPECT_EQ(text(w.get(), "Text1"), QStringLiteral("62.00"));
    // The date offered is 30 days from today.
    EXPECT_EQ(child<app::NullableDate>(w.get(), "DTPicker5")->value(), QDate::currentDate().addDays(30));
    EXPECT_TRUE(child<app::NullableDate>(w.get(), "DTPicker5")->isEnabled());

    // Eight days: the second tier, at its own rate.
    child<QDateEdit>(w.get(), "DTPicker1")->setDate(QDate::currentDate().addDays(8));
    // Eight is the first day count past the 1-7 tier; the label changes with the date, before the
    // fee is calculated again.
    EXPECT_EQ(text(w.get(), "Label12"), QStringLiteral("8-29日租"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
    // 400 over eight days is 50 a day, less than the 62.5 a day of the first tier.
    EXPECT_EQ(text(w.get(), "Text8"), QStringLiteral("400.00"));

    // With driver and half a day: one half-day charge whatever the days.
    child<QRadioButton>(w.get(), "Option4")->setChecked(true);
    // Asks for visibility relative to the window, so the answer does not depend on the state of
    // the window itself.
    EXPECT_TRUE(w->driverArea()->isVisibleTo(w.get()));
    child<QCheckBox>(w.get(), "Check3")->setChecked(true);
    // The end date is still eight days off, yet the half-day choice decides the tier.
    EXPECT_EQ(text(w.get(), "Label12"), QStringLiteral("半日租"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
    EXPECT_EQ(text(w.get(), "Text8"), QStringLiteral("80.00"));

    // An end before the start is refused.
    child<QDateEdit>(w.get(), "DTPicker1")->setDate(QDate::currentDate().addDays(-1));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
    // Only the last message counts here, so earlier ones need not be cleared.
    EXPECT_EQ(shown().last(), QStringLiteral("时间错误"));
}

// setText is enough to trigger the check, so it runs on every change and not only when the box is
// left. Letters and an empty box both restore the former value, each with its own message.
TEST_F(ContractWindow, TypedTextThatIsNoNumberIsPutBack) {
    auto w = window(wang);
    box(w.get(), "Text3")->setText(QStringLiteral("abc"));
    EXPECT_EQ(shown().last(), QStringLiteral("类型错误,请输入数字"));
    EXPECT_EQ(text(w.get(), "Text3"), QStringLiteral("1"));
    box(w.get(), "Text9")->setText(QString());
    EXPECT_EQ(shown().last(), QStringLiteral("类型错误"));
    EXPECT_EQ(text(w.get(), "Text9"), QStringLiteral("0.00"));
}

// One way to spoil a window that is otherwise ready to be confirmed, with the refusal it must
// cause.
struct CheckCase {
    const char* name;
    // Applied after the period is set and the fee calculated, so that it is the last change before
    // the confirmation.
    std::function<void(QWidget*)> change;
    const char* message;
    const char* focus;  // nullptr: the focus stays
};

TEST_F(ContractWindow, ConfirmChecksInOrderWithMessageAndFocus) {
    // Signals are blocked for the daily rent and the days because clearing these boxes would
    // otherwise set off their own handling before the confirmation sees them empty. For two days
    // the sum is 125 + 1000 = 1125, so a payment of 5000 is too high and -1 too low.
    const CheckCase cases[] = {
        {"daily rent empty", [](QWidget* w) { box(w, "Text2")->blockSignals(true), box(w, "Text2")->clear(); },
         "日租金不能为空", "Text2"},
        {"days empty", [](QWidget* w) { box(w, "Text3")->blockSignals(true), box(w, "Text3")->clear(); },
         "租车天数不能为空", "Text3"},
        {"number empty", [](QWidget* w) { box(w, "Text5")->clear(); }, "合同编号不能为空", "Text5"},
        {"handler empty", [](QWidget* w) { child<QComboBox>(w, "Combo2")->setCurrentIndex(-1); }, "经办人不能为空",
         "Combo2"},
        {"no start minute", [](QWidget* w) { child<QComboBox>(w, "Combo4")->setCurrentIndex(-1); }, "租车时间不能为空",
         nullptr},
        {"no driver", [](QWidget* w) { child<QRadioButton>(w, "Option4")->setChecked(true); }, "司机不能为空", "Check1"},
        {"paid above the total", [](QWidget* w) { box(w, "Text9")->setText(QStringLiteral("5000")); },
         "本次交款不能为负数，也不能大于租金与押金之和。", "Text9"},
        {"paid negative", [](QWidget* w) { box(w, "Text9")->setText(QStringLiteral("-1")); },
         "本次交款不能为负数，也不能大于租金与押金之和。", "Text9"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = window(wang);
        // Sets the start hour and minute, without which a case could be refused for the missing
        // time instead of its own fault.
        period(w.get(), 2);
        QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
        c.change(w.get());
        // Drops messages caused by the change itself, so the count below covers the confirmation
        // alone.
        script->shown.clear();
        QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
        // The question comes first and the checks run after it is answered, so each refusal makes
        // exactly two messages.
        ASSERT_EQ(shown().size(), 2);
        EXPECT_EQ(shown().first(), QStringLiteral("您是否确定要提交该项记录"));
        EXPECT_EQ(shown().last(), QString::fromUtf8(c.message));
        if (c.focus) {
            QWidget* target = w->findChild<QWidget*>(QString::fromLatin1(c.focus));
            // Accepts the named control or a direct child of it. The window's own focusWidget()
            // also answers while the window is not active, so no wait is needed.
            EXPECT_TRUE(w->focusWidget() == target || w->focusWidget()->parentWidget() == target);
        } else {
            EXPECT_EQ(w->focusWidget(), child<QPushButton>(w.get(), "Command1"));  // where the click left it
        }
        // After a refusal the clerk must be able to correct the entry and confirm again.
        EXPECT_TRUE(child<QPushButton>(w.get(), "Command1")->isEnabled());
    }
    EXPECT_EQ(contracts(), 0);
}

TEST_F(ContractWindow, ACashCommitStoresTheContractOnceAndTakesTheVehicle) {
    auto w = window(wang);
    period(w.get(), 3);
    box(w.get(), "Text2")->setText(QStringLiteral("62.5"));
    box(w.get(), "Text3")->setText(QStringLiteral("3"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    // Disabling the button after a success keeps a second click from storing the contract again.
    EXPECT_FALSE(child<QPushButton>(w.get(), "Command1")->isEnabled());
    EXPECT_EQ(contracts(), 1);
    // The commit also changes the vehicle, so a test that rents it twice has to reset this status.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {east}).toString(),
              QStringLiteral("租出"));
    // The number in the box is the key under which the rows below are stored.
    const QString pact = text(w.get(), "Text5");
    // Joined into one value because scalar() reads a single one. The contract refers to the
    // customer by the internal id, while the receipt below carries the customer number 1001.
    EXPECT_EQ(scalar(QStringLiteral("SELECT HireModal || '/' || CGLS || '/' || CustomerID FROM hire WHERE PactID = ?"),
                     {pact})
                  .toString(),
              QStringLiteral("1-7日租/8800/%1").arg(wang));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM skjl WHERE BH = ? AND SKFS = '现金方式' AND CusBH = '1001'"),
                     {pact})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fktx WHERE HTBH = ?"), {pact}).toInt(), 1);
}

TEST_F(ContractWindow, DaysAndDailyRentFollowThePricingUntilTheClerkTypesThem) {
    // The planned return is the picked end day at the start's time of day, 10:30 as set by
    // period().
    const QString back = QDate::currentDate().addDays(3).toString(Qt::ISODate) + QStringLiteral(" 10:30:00");
    // Joins planned return, days, daily rent and rent of a contract into one text, so that one
    // comparison covers all four.
    const auto stored = [this](const QString& pact) {
        QStringList out;
        for (const char* c : {"h.DateOffYuJu", "h.ZCTS", "h.RZJ", "f.HireFee"}) {
            // A column name cannot be bound as a parameter, so it goes into the text from the
            // fixed list above; the contract number is bound.
            const QVariant v = scalar(QStringLiteral("SELECT %1 FROM hire h JOIN hirefee f ON f.HireID = h.HireID WHERE "
                                                     "h.PactID = ?")
                                          .arg(QLatin1String(c)),
                                      {pact});
            // Amounts pass through Decimal to be written the same way however the database returns
            // them.
            out << (qstrcmp(c, "h.DateOffYuJu") == 0 ? v.toString() : Decimal::fromVariant(v).value_or(Decimal()).toString());
        }
        return out.join(u'|');
    };
    // Priced: three days at 125, half price; the daily rent is the rent over the days.
    auto w = window(wang);
    period(w.get(), 3);
    QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
    EXPECT_EQ(text(w.get(), "Text3"), QStringLiteral("3"));
    // 125 x 0.5 x 3 = 187.5, rounded to the even 188; 188 / 3 gives 62.67.
    EXPECT_EQ(text(w.get(), "Text2"), QStringLiteral("62.67"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    // The rent is stored as 188 and not worked out again from the rounded daily rent, which would
    // give 188.01.
    EXPECT_EQ(stored(text(w.get(), "Text5")), back + QStringLiteral("|3|62.67|188"));

    // A daily rent the clerk types makes the rent and is stored as typed.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {east});
    // The first commit left the vehicle at 租出, so its status is set back above before it is rented
    // again.
    auto typed = window(wang);
    // The number is built from the time to the second, so two windows opened close together could
    // get the same one; the suffix keeps them apart.
    box(typed.get(), "Text5")->setText(text(w.get(), "Text5") + QStringLiteral("-2"));
    period(typed.get(), 3);
    QTest::mouseClick(child<QPushButton>(typed.get(), "Command5"), Qt::LeftButton);
    QLineEdit* daily = box(typed.get(), "Text2");
    // Selected first, so the keys replace the calculated rent instead of adding to it. Key presses
    // also emit textEdited, which setText does not.
    daily->selectAll();
    QTest::keyClicks(daily, QStringLiteral("60"));
    QTest::keyClick(daily, Qt::Key_Return);
    // Now the rent follows the daily rent: 60 x 3 = 180.
    EXPECT_EQ(text(typed.get(), "Text8"), QStringLiteral("180.00"));
    child<QDateEdit>(typed.get(), "DTPicker1")->setDate(QDate::currentDate().addDays(3));  // a recount keeps it
    EXPECT_EQ(text(typed.get(), "Text2"), QStringLiteral("60"));
    QTest::mouseClick(child<QPushButton>(typed.get(), "Command1"), Qt::LeftButton);
    // The typed 60 is stored as it stands, with the rent made from it.
    EXPECT_EQ(stored(text(typed.get(), "Text5")), back + QStringLiteral("|3|60|180"));
}

TEST_F(ContractWindow, AnAccountPaymentWithAWrongPasswordStoresNothing) {
    // Gives the customer's account a known password before the window opens, so that a wrong and a
    // right entry can be told apart.
    ZarvDBCall().ModifyMM(QStringLiteral("1001"), QStringLiteral("864200"));
    auto w = window(wang);
    period(w.get(), 1);
    box(w.get(), "Text8")->setText(QStringLiteral("100"));
    // Switches from cash, the choice at opening, to payment from the account, which is what asks
    // for the password.
    child<QRadioButton>(w.get(), "Option1")->setChecked(true);
    box(w.get(), "Text36")->setText(QStringLiteral("111111"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(shown().last(), QStringLiteral("输入的密码错误,请重新输入。"));
    // The focus goes to the password box, ready for another try.
    EXPECT_EQ(w->focusWidget(), box(w.get(), "Text36"));
    EXPECT_EQ(contracts(), 0);
    box(w.get(), "Text36")->setText(QStringLiteral("864200"));
    // The same window accepts the right password, so the refusal left its other entries intact.
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(contracts(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = '1001'")).toDouble(), 400);
}

TEST_F(ContractWindow, SuspendedAndBlacklistedCustomersCannotRent) {
    // Both customers must get the same refusal.
    for (int id : {li, zhao}) {
        auto w = window(id);
        period(w.get(), 1);
        script->shown.clear();
        QTest::mouseClick(child<QPushButton>(w.get(), "Command5"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
        // Calculation and confirmation each refuse once. The question that normally precedes a
        // commit is absent, so this check comes before it.
        EXPECT_EQ(shown(), QStringList({QStringLiteral("该用户的服务已被停止，暂时无法租车。"),
                                        QStringLiteral("该用户的服务已被停止，暂时无法租车。")}));
        EXPECT_EQ(script->shown.last().icon, ui::Icon::None);
        // The refused calculation leaves the rent untouched.
        EXPECT_EQ(text(w.get(), "Text8"), QStringLiteral("0.00"));
    }
    EXPECT_EQ(contracts(), 0);
}

TEST_F(ContractWindow, TheDriverPickerHandsItsChoiceToTheOpener) {
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, EType, Sex) VALUES ('司机甲', '司机车管员', '男')"));
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, EType, Sex) VALUES ('司机乙', '司机车管员', '女')"));
    auto w = window(wang);
    child<QRadioButton>(w.get(), "Option4")->setChecked(true);
    app::hire::DriverArea* area = w->driverArea();
    // Ticking the box enables the button for the driver search, checked in the next line.
    area->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    EXPECT_TRUE(area->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
    // The picker writes its choice into the area, which must outlive it. Both have the window as
    // an ancestor, and since the picker is declared after the window it is destroyed first and the
    // window does not delete it again.
    app::hire::frmDriverSerach picker(w.get(), area);
    auto* list = picker.findChild<app::PageList*>(QStringLiteral("lstEmployee"));
    // Only the two drivers added above are listed, although 员工u1 is an employee too.
    ASSERT_EQ(list->records()->rowCount(), 2);
    list->selectRow(0);
    picker.choose();
    list->selectRow(1);
    // A second choice replaces the first, and closing the picker with reject() does not take it
    // back.
    picker.choose();
    picker.reject();
    EXPECT_EQ(area->driverName(), QStringLiteral("司机乙"));

    period(w.get(), 1);
    // Confirmed without a fee calculation, so the contract is accepted with the amounts as they
    // opened.
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    // With a driver the stored tier is 日租, where self-drive for the same day gives 1-7日租. The
    // query has no condition and relies on this being the only contract.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Driver || '/' || HireModal FROM hire")).toString(), QStringLiteral("司机乙/日租"));
}

}  // namespace
}  // namespace zarv::test

// Renting out from a vehicle view: the customer number, the form for the
// vehicle the view handed over, priced by the tariff's tiers (a month costs the
// monthly rent once), its checks in order with message and focus, and "确定"
// storing the contract with the departure readings through the renting-out
// commit. The right to rent is checked where the command runs.
#include <QDateTimeEdit>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/PageList.h"
#include "app/common/RentEntry.h"
#include "app/hire/frmCuInputIn.h"
#include "app/main/frmMain.h"
#include "data/hire/ShopRule.h"
#include "platform/db/Decimal.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {
namespace {

using app::hire::frmCuInputIn;
using app::hire::frmOrdDetailIn;

// Drives the rental form for a vehicle that is already chosen, both directly and through the
// customer number dialog in front of it. Most tests build the form for a customer and the vehicle
// east, move the return time, calculate and commit, in that order, because the price follows from
// the days and the commit takes what the form then holds. Results are read from the form's fields,
// from the messages collected in script->shown and from the database. Since those messages pile
// up, a test clears them just before the step whose messages it compares as a whole.
class RentFromView : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        open(QStringLiteral("东城店"));
    }
    // Hands the caller a new, visible form that it owns, so a test can open several in turn
    // without values carried over from the one before.
    std::unique_ptr<frmOrdDetailIn> form(int customer) {
        auto w = std::make_unique<frmOrdDetailIn>(main->context(), rentalOf(customer, east));
        w->show();
        return w;
    }
    // Looks the field up by its object name; an unknown name gives null, which the callers use
    // without a check.
    static QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static QString label(QWidget* w, const char* name) { return w->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    static void days(frmOrdDetailIn* w, int n) {
        // Counts from the start the form itself shows, so n days are exactly n whatever the time
        // of the run.
        const QDateTime start = QDateTime::fromString(box(w, "Text1")->text(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        w->returnTime()->setDateTime(start.addDays(n));
    }
    static void calculate(frmOrdDetailIn* w) { w->calculate(); }
    int contracts() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(); }
};

TEST_F(RentFromView, TheNumberDialogFindsTheCustomerAndOpensTheFormForTheViewsVehicle) {
    frmCuInputIn d(main->context(), east);
    d.number()->setText(QStringLiteral("9999"));
    d.ok();
    EXPECT_EQ(shown(), QStringList{"未知的客户编号，请确认该用户已注册"});
    QString seen;
    onModal<frmOrdDetailIn>([&](frmOrdDetailIn* w) {
        // Four values are joined into one string while the form is open. If the form never opens,
        // seen stays empty and the comparison below fails.
        seen = box(w, "Text2")->text() + u'|' + box(w, "Text7")->text() + u'|' + label(w, "Label26") + u'|' +
               w->findChild<app::PageList*>(QStringLiteral("LstHire"))->records()->text(0, 1);
    });
    d.number()->setText(QStringLiteral("1001"));
    d.ok();
    // The odometer offered is the vehicle's; the clerk starts at the user.
    EXPECT_EQ(seen, QStringLiteral("8800|东城店|员工u1|京A10001"));
}

// A view shows other shops' vehicles too: one standing elsewhere is refused before the form
// opens, at a shop and at head office alike.
TEST_F(RentFromView, AVehicleOfAnotherShopIsRefusedBeforeTheFormOpens) {
    // The third case matters as much as the first: head office gets no exemption for a vehicle
    // standing at a shop.
    const struct {
        const char* desk;
        int vehicle;
        bool opens;
    } cases[] = {{"东城店", west, false}, {"东城店", east, true}, {"总部", east, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.desk) + (c.vehicle == east ? " east" : " west"));
        open(QString::fromUtf8(c.desk));
        frmCuInputIn d(main->context(), c.vehicle);
        d.number()->setText(QStringLiteral("1001"));
        bool opened = false;
        // The handler is registered just for the case that opens the form; for the other two the
        // refusal shows in the one message compared below.
        if (c.opens) onModal<frmOrdDetailIn>([&](frmOrdDetailIn*) { opened = true; });
        script->shown.clear();
        d.ok();
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(shown(), c.opens ? QStringList{} : QStringList{kOtherShopText});
    }
    EXPECT_EQ(contracts(), 0);
}

TEST_F(RentFromView, TheTiersPriceTheRentAndAMonthCostsTheMonthlyRentOnce) {
    struct Case {
        int days;
        const char* tier;
        const char* rent;  // wang rents at half price
    };
    // Two exact halves pin the rounding: 62.5 would become 63 if halves went up, and 187.5 would
    // become 187 if they were cut off. Eight days cost 8 x 50, while 30 days cost 1500 in total
    // and not per day.
    const Case cases[] = {{1, "1-7日租", "62.00"},      // 62.5 to the even 62
                          {3, "1-7日租", "188.00"},     // 187.5 to the even 188
                          {8, "8-29日租", "400.00"},
                          {30, "月租", "1500.00"}};
    for (const Case& c : cases) {
        auto w = form(wang);
        days(w.get(), c.days);
        // Days and tier are read before calculate(), so they must already follow from the change
        // of the return time; the rent is read after it.
        EXPECT_EQ(label(w.get(), "Label9"), QString::number(c.days));
        EXPECT_EQ(label(w.get(), "Label12"), QString::fromUtf8(c.tier)) << c.days;
        calculate(w.get());
        EXPECT_EQ(box(w.get(), "Text8")->text(), QString::fromLatin1(c.rent)) << c.days;
        EXPECT_EQ(box(w.get(), "Text10")->text(), QStringLiteral("1000.00"));
    }
    auto w = form(wang);
    // Setting the text is enough to raise the message and put the field back to 0.00; neither
    // calculate() nor commit() is called.
    box(w.get(), "Text10")->setText(QStringLiteral("abc"));
    EXPECT_EQ(shown().last(), QStringLiteral("类型错误"));
    EXPECT_EQ(box(w.get(), "Text10")->text(), QStringLiteral("0.00"));
}

TEST_F(RentFromView, ConfirmChecksInOrderWithMessageAndFocus) {
    struct Case {
        const char* what;
        std::function<void(frmOrdDetailIn*)> change;
        const char* message;
        const char* focus;
    };
    // Each entry spoils a form that is otherwise ready to store, so the message and the focus can
    // be put down to that one change.
    const Case cases[] = {
        {"no odometer", [](frmOrdDetailIn* w) { box(w, "Text2")->clear(); }, "出车公里数不能为空", "Text2"},
        {"odometer no number", [](frmOrdDetailIn* w) { box(w, "Text2")->setText(QStringLiteral("八千")); }, "类型错误",
         "Text2"},
        {"fuel no number", [](frmOrdDetailIn* w) { box(w, "Text3")->setText(QStringLiteral("满")); }, "类型错误", "Text3"},
        {"no number", [](frmOrdDetailIn* w) { box(w, "Text5")->clear(); }, "合同编号不能为空", "Text5"},
        {"no clerk", [](frmOrdDetailIn* w) { w->findChild<QLabel*>(QStringLiteral("Label26"))->clear(); },
         "经办人不能为空", "lstEmployee"},
        {"a total below 1",
         [](frmOrdDetailIn* w) {
             // 0.5 and 0.49 make 0.99, just under the limit of 1, although neither amount is zero.
             box(w, "Text8")->setText(QStringLiteral("0.5"));
             box(w, "Text10")->setText(QStringLiteral("0.49"));
         },
         "费用不能为空", "Command5"},
    };
    for (const Case& c : cases) {
        auto w = form(wang);
        days(w.get(), 3);
        // Has to come before the change, so that the form is priced and the calculation cannot
        // overwrite the spoiled value.
        calculate(w.get());
        c.change(w.get());
        // Drops whatever opening, calculating or the change itself has raised, leaving the
        // messages of commit() alone.
        script->shown.clear();
        w->commit();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        // Asks the form for its own focus child, which works even when the window is not the
        // active one. A missing clerk leads to the list to pick from, not to the label that was
        // empty.
        EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>(QString::fromLatin1(c.focus))) << c.what;
        // A refused contract must leave the button usable, so the clerk can correct the field and
        // confirm again.
        EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled()) << c.what;
    }
    // Suspended and blacklisted customers are refused before anything else.
    for (int customer : {li, zhao}) {
        // These forms are left without days or a price, and still the customer's message is the
        // single one, which shows that this check comes first.
        auto w = form(customer);
        script->shown.clear();
        w->commit();
        EXPECT_EQ(shown(), QStringList{"该用户的服务已被停止，暂时无法租车。"});
    }
    EXPECT_EQ(contracts(), 0);
}

TEST_F(RentFromView, ConfirmStoresTheContractWithTheDepartureReadings) {
    auto w = form(wang);
    days(w.get(), 3);
    calculate(w.get());
    // The rent of 188.00 for three days plus the 1000.00 in Text10.
    EXPECT_EQ(box(w.get(), "Text9")->text(), QStringLiteral("1188.00"));
    // Differs from the 8800 the form offers, so the stored reading proves that the typed value is
    // taken.
    box(w.get(), "Text2")->setText(QStringLiteral("8810"));
    box(w.get(), "Text3")->setText(QStringLiteral("40"));
    box(w.get(), "Text11")->setText(QStringLiteral("机场"));
    w->commit();
    ASSERT_EQ(contracts(), 1);
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    // The number the form proposed is the key for the queries below and is used again for the
    // duplicate.
    const QString pact = box(w.get(), "Text5")->text();
    EXPECT_TRUE(pact.startsWith(QStringLiteral("HT") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    EXPECT_TRUE(pact.endsWith(QStringLiteral("1001")));
    // Joining with || gives NULL as soon as one part is NULL, so a single column left unset fails
    // the whole comparison.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CGLS || '/' || CYL || '/' || HireModal || '/' || PCDD || '/' || CustomerID || "
                                    "'/' || VehicleItemID FROM hire WHERE PactID = ?"),
                     {pact})
                  .toString(),
              QStringLiteral("8810/40/1-7日租/机场/%1/%2").arg(wang).arg(east));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT ZCTS FROM hire WHERE PactID = ?"), {pact}))->toString(),
              QStringLiteral("3"));
    // The daily rent comes from the rounded total: 188 / 3 = 62.67, not the 62.5 that the tier
    // gives before rounding.
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT RZJ FROM hire WHERE PactID = ?"), {pact}))->toString(),
              QStringLiteral("62.67"));
    // The payment is booked as one row over the full 1188, rent and Text10 together.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM skjl WHERE BH = ? AND SKFS = '现金方式' AND sk = 1188"), {pact})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fktx WHERE HTBH = ?"), {pact}).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {east}).toString(),
              QStringLiteral("租出"));
    // The same number again is refused.
    auto again = form(wang);
    // Replaces the new form's own number with the stored one; the rest is filled in properly, so
    // the duplicate is what stops the commit.
    box(again.get(), "Text5")->setText(pact);
    days(again.get(), 3);
    calculate(again.get());
    script->shown.clear();
    again->commit();
    EXPECT_EQ(shown(), QStringList{"合同编号重复"});
    EXPECT_EQ(contracts(), 1);
}

TEST_F(RentFromView, AStoredRentalTakesTheVehicleOffTheMainWindowsVehiclesAwaitingHire) {
    // Serves as a plain call on the first road and as the modal handler on the second, so both
    // store the contract by the same steps.
    const auto rent = [this](frmOrdDetailIn* w) {
        days(w, 3);
        calculate(w);
        w->commit();
    };
    const struct {
        const char* road;
        std::function<void()> run;
    } roads[] = {
        {"the form over the main window",
         [&] {
             auto w = form(wang);
             rent(w.get());
         }},
        {"a vehicle view's 租车",
         [&] {
             // Handlers are nested in the order the windows open: the one for the form is
             // registered inside the dialog's handler, before ok() opens the form.
             onModal<frmCuInputIn>([&](frmCuInputIn* d) {
                 d->number()->setText(QStringLiteral("1001"));
                 onModal<frmOrdDetailIn>(rent);
                 d->ok();
             });
             app::rentVehicle(main, east);
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        // The roads share one database, so contracts and payments of the first are removed;
        // otherwise the count of 1 below could not hold for the second.
        for (const char* table : {"hire", "hirefee", "skjl", "fktx"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {east});
        // Opened after the status is reset and not opened again after the rental, so the plate can
        // vanish from the list only if storing the contract refreshes it.
        main->OpenPage(QStringLiteral("待租车辆信息"));
        ASSERT_TRUE(plates().contains(QStringLiteral("京A10001")));
        r.run();
        ASSERT_EQ(contracts(), 1) << qPrintable(shown().join(u'|'));
        EXPECT_FALSE(plates().contains(QStringLiteral("京A10001"))) << qPrintable(plates());
    }
}

TEST_F(RentFromView, RentingFromAViewNeedsTheRight) {
    open(QStringLiteral("东城店"), {47});
    script->shown.clear();
    // No handler for the number dialog is registered; the refusal must come from this call, before
    // a dialog is needed.
    app::rentVehicle(main, east);
    EXPECT_EQ(shown(), QStringList{"权限限制"});
}

}  // namespace
}  // namespace zarv::test

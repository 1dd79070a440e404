// The windows of one contract from the contract pages: the open contract's
// view (read-only, its print, the return by name), the corrections of open and
// settled contracts with their checks in order (field, value, message, focus),
// the write of what was typed and the page refilled by the shop rule, and the
// rights on every way in.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/hire/ContractWindows.h"
#include "data/ZarvDBCall.h"
#include "data/hire/Extension.h"
#include "app/reports/Reports.h"
#include "platform/db/Decimal.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/hire/ContractPagesTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::hire::frmHireHisModify;
using app::hire::frmOnHireModify;
using app::hire::frmOnHireShow;

// Adds to the contract pages the steps these tests repeat: find a contract's id, open its page
// with its row selected, reach an input box by name, and read one stored value back. The tests
// compare what a window shows with what the tables hold before and after a save.
class ContractCorrections : public ContractPages {
protected:
    void TearDown() override {
        // The data environment is reached by name through static calls and so outlives a single
        // test; it is released while the base fixture is still up.
        report::DataEnvironment::release(reports::kEnv2);
        ContractPages::TearDown();
    }
    int idOf(const char* pact) const {
        // A result that is no number becomes 0, so a mistyped contract number shows up as updates
        // that change nothing.
        return scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {QString::fromLatin1(pact)}).toInt();
    }
    // The page shown and the row of the contract selected, as the toolbar finds them.
    app::WindowContext onPage(const char* page, const char* list, const char* pact) {
        // The order matters: the page is opened, then the row selected, and the context is taken
        // last so that it reflects that selection. A contract missing from the page selects
        // nothing, so the login must be at a shop whose page lists it.
        main->OpenPage(QString::fromUtf8(page));
        app::PageList* l = main->list(QString::fromLatin1(list));
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 0) == QString::fromLatin1(pact)) l->selectRow(r);
        return main->context(QString::fromLatin1(list));
    }
    // Gives null when the window has no input box of that name.
    static QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // The statement takes one placeholder, the contract number. Parts joined with || turn NULL as
    // a whole when one of them is NULL, and the result then reads as an empty string.
    QString row(const char* sql, const char* pact) const {
        return scalar(QString::fromUtf8(sql), {QString::fromLatin1(pact)}).toString();
    }
};

TEST_F(ContractCorrections, TheViewShowsTheContractReadOnlyAndPrintsIt) {
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("在租合同信息"));
    app::PageList* list = main->list(QStringLiteral("lstOnHire"));
    list->selectRow(0);
    QStringList seen;
    bool readOnly = true;
    // The handler is set up before the double click, because the window is modal and is looked at
    // while that call is still running. The results go into locals and are compared after it has
    // closed.
    onModal<frmOnHireShow>([&](frmOnHireShow* w) {
        for (const char* name : {"Text1", "Text2", "Text6", "Text7", "Text11", "Text15", "Text9", "Text10", "Text14"})
            seen << box(w, name)->text();
        // A box that can be typed into is allowed if it is hidden. isVisibleTo(w) asks whether the
        // box would show whenever the window does, so the answer does not hang on the window's own
        // state.
        for (QLineEdit* b : w->findChildren<QLineEdit*>()) readOnly = readOnly && (b->isReadOnly() || !b->isVisibleTo(w));
        EXPECT_FALSE(box(w, "Text14")->isVisibleTo(w));
    });
    main->listDoubleClicked(list);
    // The values stand in the order of the names above; the last, empty one belongs to Text14,
    // which the window keeps hidden.
    EXPECT_EQ(seen, (QStringList{"HT20240501090500", "王五", "2024-05-01 09:05:00", "2024-05-04 09:05:00", "100", "3",
                                 "S-1", "1000.00", ""}));
    EXPECT_TRUE(readOnly);

    // The on-hire sheet of the contract shown.
    const report::Design* d = reports::library().design(QStringLiteral("drpOnHireByPactID"));
    ASSERT_NE(d, nullptr);
    report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, d->environment);
    // The command is run with the contract number as its parameter first; the renderer then takes
    // the rows that this run left under the same command.
    env.run(d->command, {QStringLiteral("HT20240501090500")});
    const QByteArray pdf = report::renderPdf(*d, env.rows(d->command), QDateTime::currentDateTime());
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The comparison is made on text without gaps, which is why date and time stand joined in the
    // expected row.
    const QString drawn = squeezed(pdfDrawnText(pdf));
    EXPECT_TRUE(drawn.contains(QStringLiteral("在租车辆表")));
    // One row under the captions: number, customer, plate, start, planned return, deposit, rent.
    EXPECT_TRUE(drawn.contains(QStringLiteral("HT20240501090500王五京A100012024-05-0109:05:002024-05-0409:05:001000")))
        << qPrintable(drawn);
    // The sheet covers the one contract asked for: the record count ends in 1, and the number of
    // the other open contract appears nowhere.
    EXPECT_TRUE(squeezed(lineWith(pages[0], QStringLiteral("记录总数"))).endsWith(QStringLiteral("1")));
    EXPECT_FALSE(drawn.contains(QStringLiteral("HT20240502100000")));
}

TEST_F(ContractCorrections, TheViewsReturnOpensTheReturnDialogEmptyAndNeedsTheRight) {
    open(QStringLiteral("总部"));
    // A start value that no call would leave behind: the return dialog is expected to get an empty
    // key, so an empty string here could not tell a call from none.
    QString handedKey = QStringLiteral("none");
    const app::WindowOpener before = app::setWindowOpener(QStringLiteral("frmCuNumberInputHuan"),
                                                          [&](const app::WindowContext& c) { handedKey = c.key; });
    {
        // The block ends this window before the next login.
        frmOnHireShow w(onPage("在租合同信息", "lstOnHire", "HT20240501090500"));
        EXPECT_EQ(box(&w, "Text1")->text(), QStringLiteral("HT20240501090500"));
        w.giveBack();
        // The contract number shown in the view is not handed on; the return dialog starts with no
        // key.
        EXPECT_EQ(handedKey, QString());
    }

    // The list in the second argument names the rights withheld from the user, here number 45.
    open(QStringLiteral("总部"), {45});
    handedKey = QStringLiteral("none");
    {
        frmOnHireShow without(onPage("在租合同信息", "lstOnHire", "HT20240501090500"));
        script->shown.clear();
        without.giveBack();
    }
    // The opener was not reached, so the right is tested before the dialog is opened and not
    // inside it.
    EXPECT_EQ(handedKey, QStringLiteral("none"));
    EXPECT_EQ(shown(), QStringList{"权限限制"});
    app::setWindowOpener(QStringLiteral("frmCuNumberInputHuan"), before);
}

// One wrong entry: the box, the text put into it, and the message expected. A null message marks a
// value that must be accepted.
struct CorrectionCheck {
    const char* box;
    const char* value;
    const char* message;
};

TEST_F(ContractCorrections, TheOpenCorrectionChecksInOrderWithMessageAndFocus) {
    open(QStringLiteral("总部"));
    // Each box is tried empty where that is refused, then with text of the wrong kind. 2024-13-01
    // has the shape of a date but no such month; 1e and - are beginnings of numbers that must not
    // pass as numbers.
    const CorrectionCheck cases[] = {{"Text6", "", "租车时间不能为空"},   {"Text6", "五月", "类型错误"},
                               {"Text7", "", "还车时间不能为空"},   {"Text7", "2024-13-01", "类型错误"},
                               {"Text8", "", "租车模式不能为空"},   {"Text10", "", "押金不能为空"},
                               {"Text10", "一千", "类型错误"},      {"Text11", "", "日租金不能为空"},
                               {"Text11", "1e", "类型错误"},        {"Text13", "", "已交金额不能为空"},
                               {"Text13", "x", "类型错误"},         {"Text15", "", "租金不能为空"},
                               {"Text15", "-", "类型错误"},         {"Text14", "", "租车天数不能为空"},
                               {"Text14", "三", "类型错误"}};
    for (const CorrectionCheck& c : cases) {
        // A fresh window for each case, so the wrong value of the previous case cannot be the one
        // reported.
        frmOnHireModify w(onPage("在租合同信息", "lstOnHire", "HT20240501090500"));
        w.show();
        // Filled in before the value of the case: an empty Text13 would be reported ahead of
        // Text15 and Text14, and the cases that test Text13 itself overwrite this 300 on the next
        // line.
        box(&w, "Text13")->setText(QStringLiteral("300"));  // no amount paid stored
        box(&w, c.box)->setText(QString::fromUtf8(c.value));
        script->shown.clear();
        w.save();
        // Exactly one message is expected, so checking stops at the first wrong box, and the focus
        // goes to that box.
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.box << " " << c.value;
        EXPECT_EQ(w.focusWidget(), box(&w, c.box)) << c.box << " " << c.value;
    }
    // After the fifteen refused saves the start, the return place and the daily rent are still the
    // stored ones.
    EXPECT_EQ(row("SELECT DateOn || '/' || PCDD FROM hire WHERE PactID = ?", "HT20240501090500"),
              QStringLiteral("2024-05-01 09:05:00/东城店"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT RZJ FROM hire WHERE PactID = 'HT20240501090500'")))
                  ->toString(),
              QStringLiteral("100"));
}

TEST_F(ContractCorrections, TheOpenCorrectionStoresTheRentAndDaysAgreedAndRefillsByTheShopRule) {
    open(QStringLiteral("西城店"));
    frmOnHireModify w(onPage("在租合同信息", "lstOnHire", "HT20240502100000"));
    // With no agreed rent in RZJ yet, the box shows the 120 found in CGLS.
    EXPECT_EQ(box(&w, "Text11")->text() + u'/' + box(&w, "Text14")->text(), QStringLiteral("120/2"));  // the old form
    EXPECT_FALSE(box(&w, "Text1")->isEnabled());
    box(&w, "Text11")->setText(QStringLiteral("12.50"));
    box(&w, "Text14")->setText(QStringLiteral("4"));
    box(&w, "Text13")->setText(QStringLiteral("50"));
    box(&w, "Text15")->setText(QStringLiteral("50"));
    box(&w, "Text12")->setText(QStringLiteral("机场店"));
    // The scripted answers stand in for the clerk at the confirmation: the first save is declined,
    // the second accepted, with the same typed values in the window.
    script->buttons = {ui::No};
    w.save();
    // One string proves two things: the CASE gives the place only while RZJ is still NULL, and the
    // place must still be 东城店, not the typed 机场店.
    EXPECT_EQ(row("SELECT CASE WHEN RZJ IS NULL THEN PCDD ELSE 'changed' END FROM hire WHERE PactID = ?",
                  "HT20240502100000"),
              QStringLiteral("东城店"));
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The agreed columns change; the column the old form kept them in stays.
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT RZJ FROM hire WHERE PactID = 'HT20240502100000'")))
                  ->toString(),
              QStringLiteral("12.5"));
    // CGLS keeps its 120 although the rent typed was 12.50, and the place is now the typed one.
    EXPECT_EQ(row("SELECT CGLS || '/' || PCDD FROM hire WHERE PactID = ?", "HT20240502100000"),
              QStringLiteral("120/机场店"));
    // Moving the return place to 机场店 does not take the contract off the page of 西城店, so the refill
    // does not select by that place.
    EXPECT_EQ(column(0), QStringLiteral("HT20240502100000"));  // still the shop's own contracts
    // The list shows the rent with two decimals, where the stored number compares as 12.5.
    EXPECT_EQ(column(8) + u'/' + column(9), QStringLiteral("12.50/4"));
}

// The correction opened on a contract (2 May 10:00 to 4 May 10:00, 2 days, rent 240, paid 240);
// another desk extends it to 6 May with 360. Saved with the remarks changed: back on 6 May 10:00,
// 4 days, rent 600, paid 600, the new remarks. Opened again, extended to 8 May with 360 more
// (6 days, 960) and saved with the days changed: refused by name, nothing stored, and the window
// shows the contract as it stands.
TEST_F(ContractCorrections, TheOpenCorrectionKeepsAnExtensionStoredWhileItWasOpen) {
    const char* pact = "HT20240502100000";
    const int id = idOf(pact);
    // Known values for each column the extension or the window touches, so every later figure can
    // be worked out from here.
    exec(QStringLiteral("UPDATE hire SET DateOn = '2024-05-02 10:00:00', DateOffYuJu = '2024-05-04 10:00:00', ZCTS = 2, "
                        "RZJ = 120, Descriptio = '原备注' WHERE HireID = ?"),
         {id});
    exec(QStringLiteral("UPDATE hirefee SET HireFee = 240, yj = 240 WHERE HireID = ?"), {id});
    // Plays the other desk by calling the data layer directly, past the open window. Both calls
    // pass 240 as paid so far, yet the second takes the stored sums from 600 to 960, so the 360 is
    // added to what the row holds and not to the figure passed in.
    const auto extendBy360 = [&](int untilDay) {
        RentalExtension e;
        e.pactId = QString::fromLatin1(pact);
        e.hireId = id;
        e.start = QDateTime(QDate(2024, 5, 2), QTime(10, 0));
        // The end is a date without a time; the stored return takes 10:00 from the start, as the
        // expected terms show.
        e.until = QDate(2024, 5, untilDay);
        e.extraRent = Decimal::fromInt(360);
        e.paidSoFar = Decimal::fromInt(240);
        e.handler = QStringLiteral("张三");
        ZarvDBCall call;
        // The moment of the extension is passed in, 3 May 09:00, inside the rental, so the test
        // does not depend on today's date.
        extendRental(call, e, QDateTime(QDate(2024, 5, 3), QTime(9, 0)));
    };
    // Joins return time to the minute, days, rent, paid and remarks into one string, so a single
    // comparison shows a change in any of the five.
    const auto terms = [&]() -> QString {
        return row("SELECT DateOffYuJu FROM hire WHERE PactID = ?", pact).left(16) + u'/' +
               Decimal::fromVariant(scalar(QStringLiteral("SELECT ZCTS FROM hire WHERE HireID = ?"), {id}))->toString() +
               u'/' +
               Decimal::fromVariant(scalar(QStringLiteral("SELECT HireFee FROM hirefee WHERE HireID = ?"), {id}))
                   ->toString() +
               u'/' + Decimal::fromVariant(scalar(QStringLiteral("SELECT yj FROM hirefee WHERE HireID = ?"), {id}))->toString() +
               u'/' + row("SELECT Descriptio FROM hire WHERE PactID = ?", pact).trimmed();
    };
    open(QStringLiteral("总部"));
    {
        frmOnHireModify w(onPage("在租合同信息", "lstOnHire", pact));
        // Makes sure the window has read the two days before the other desk writes; a window
        // opened after the extension would have nothing outdated to save.
        ASSERT_EQ(box(&w, "Text14")->text(), QStringLiteral("2"));
        extendBy360(6);
        ASSERT_EQ(terms(), QStringLiteral("2024-05-06 10:00/4/600/600/原备注"));
        // The remarks are the one box changed. A save that wrote every box back would return the
        // contract to 2 days, 240 and 240; the expected terms keep 4, 600 and 600.
        box(&w, "Text23")->setText(QStringLiteral("客户要求开发票"));
        script->buttons = {ui::Yes};
        w.save();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(terms(), QStringLiteral("2024-05-06 10:00/4/600/600/客户要求开发票"));
    }
    script->shown.clear();
    // This window reads 4 days and 600, so the next extension makes it outdated in its turn.
    frmOnHireModify w(onPage("在租合同信息", "lstOnHire", pact));
    w.show();
    extendBy360(8);  // two days more: 6 days, 960
    // Three different values meet: 4 as loaded, 6 as stored by now, 5 as typed. That is a
    // conflict, unlike a box the clerk left alone.
    box(&w, "Text14")->setText(QStringLiteral("5"));
    box(&w, "Text23")->setText(QStringLiteral("再改"));
    script->buttons = {ui::Yes};
    w.save();
    // The message names the box by its caption and gives the stored 6, not the typed 5. Taking the
    // last message leaves aside whatever was shown before it.
    EXPECT_EQ(shown().last(), QStringLiteral("“租车天数”已被其他用户改为“6”，未保存。窗口已重新读出该记录，请核对后再修改。"));
    EXPECT_TRUE(w.isVisible());
    // The remarks had no conflict of their own and still are not stored: one refused box holds
    // back the whole save.
    EXPECT_EQ(terms(), QStringLiteral("2024-05-08 10:00/6/960/960/客户要求开发票"));
    // The window has been read again, so the typed 5 and the typed remarks are gone and the clerk
    // goes on from the stored values.
    EXPECT_EQ(box(&w, "Text14")->text(), QStringLiteral("6"));
    EXPECT_EQ(box(&w, "Text15")->text(), QStringLiteral("960.00"));
    EXPECT_EQ(box(&w, "Text23")->text(), QStringLiteral("客户要求开发票"));
}

TEST_F(ContractCorrections, TheSettledCorrectionChecksInOrderAndTestsTheFeesAsTyped) {
    open(QStringLiteral("总部"));
    exec(QStringLiteral("UPDATE hire SET DateOff = '2024-05-04 10:00:00', FGLS = '9100', FYL = '30' "
                        "WHERE PactID = 'HT20240401080000'"));
    // The fees get plain numbers, so that the box spoiled by a case is the one the save stops at.
    exec(QStringLiteral("UPDATE hirefee SET SumFee = 1180, DriverFee = 0, TFee = 0, DFee = 0, OilFee = 0, CheSunFee = 0 "
                        "WHERE HireID = ?"),
         {idOf("HT20240401080000")});
    // In this window the days are in Text13, whereas the open correction has the amount paid there
    // and the days in Text14. Text45 with 1 is the accepted value; an empty Text48 counts as text
    // of the wrong type, not as a missing entry.
    const CorrectionCheck cases[] = {{"Text6", "", "租车时间不能为空"},   {"Text7", "x", "类型错误"},
                               {"Text10", "", "押金不能为空"},      {"Text11", "", "日租金不能为空"},
                               {"Text11", "a", "类型错误"},         {"Text13", "", "租车天数不能为空"},
                               {"Text15", "", "租金不能为空"},      {"Text16", "", "类型错误"},
                               {"Text20", "快", "类型错误"},        {"Text45", "1", nullptr},
                               {"Text48", "", "类型错误"}};
    for (const CorrectionCheck& c : cases) {
        frmHireHisModify w(onPage("结算合同信息", "lstCusOrdHis", "HT20240401080000"));
        w.show();
        script->shown.clear();
        box(&w, c.box)->setText(QString::fromUtf8(c.value));
        if (!c.message) {
            EXPECT_EQ(shown(), QStringList()) << c.box;  // a number typed passes at once
            continue;
        }
        // These boxes are tested while being typed into, not just at the save. Among the cases
        // that reach this line the flag is true for Text48 alone, since Text45 has already left
        // the loop.
        const bool atOnce = QStringList{"Text22", "Text41", "Text44", "Text45", "Text46", "Text47", "Text48"}.contains(
            QString::fromLatin1(c.box));
        // Cleared a second time, because setting the text may already have brought up a message;
        // the count below must cover the save alone.
        script->shown.clear();
        w.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.box << " " << c.value;
        EXPECT_EQ(w.focusWidget(), box(&w, c.box)) << c.box;
        if (atOnce) {
            EXPECT_EQ(box(&w, c.box)->text(), QString::fromUtf8(c.value));  // the text stays as typed
        }
    }
    // Typing into the total says it at once.
    frmHireHisModify w(onPage("结算合同信息", "lstCusOrdHis", "HT20240401080000"));
    w.show();
    script->shown.clear();
    // No save is called here: the message has to come from the change of the text itself.
    box(&w, "Text22")->setText(QStringLiteral("12a"));
    EXPECT_EQ(shown(), QStringList{"类型错误"});
}

TEST_F(ContractCorrections, TheSettledCorrectionStoresWhatIsTypedWithThePlaceAndTheReadingsAsLoaded) {
    // The readings 9100 and 30 are put in so the test can see after the save whether they were
    // kept or overwritten.
    exec(QStringLiteral("UPDATE hire SET DateOff = '2024-05-04 10:00:00', FGLS = '9100', FYL = '30' "
                        "WHERE PactID = 'HT20240401080000'"));
    exec(QStringLiteral("UPDATE hirefee SET SumFee = 1180, DriverFee = 0, TFee = 0, DFee = 0, OilFee = 0, CheSunFee = 0 "
                        "WHERE HireID = ?"),
         {idOf("HT20240401080000")});
    open(QStringLiteral("西城店"));
    frmHireHisModify w(onPage("结算合同信息", "lstCusOrdHis", "HT20240401080000"));
    EXPECT_EQ(box(&w, "Text11")->text() + u'/' + box(&w, "Text13")->text(), QStringLiteral("90/2"));
    EXPECT_EQ(box(&w, "Text45")->text(), QStringLiteral("0.00"));  // never stored
    // Text12, the place box of the open correction, is hidden here; the place is typed into Text24
    // instead.
    EXPECT_FALSE(box(&w, "Text12")->isVisibleTo(&w));
    // The rent goes to 200.00 while the total stays at its stored 1180; both are compared after
    // the save.
    box(&w, "Text15")->setText(QStringLiteral("200.00"));  // the total is not recomputed
    box(&w, "Text13")->setText(QStringLiteral("3"));
    box(&w, "Text24")->setText(QStringLiteral("机场店"));
    box(&w, "Text44")->setText(QStringLiteral("15"));
    box(&w, "Text49")->setText(QStringLiteral("洗车"));
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const int id = idOf("HT20240401080000");
    // The place has changed, and CGLS still holds its 5000, so the typed daily rent and days did
    // not spill into it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT h.PCDD || '/' || h.CGLS FROM hire h WHERE h.HireID = ?"), {id}).toString(),
              QStringLiteral("机场店/5000"));
    // The hidden return readings go back as they were loaded.
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT FGLS FROM hire WHERE HireID = ?"), {id}))->toString() +
                  u'/' + Decimal::fromVariant(scalar(QStringLiteral("SELECT FYL FROM hire WHERE HireID = ?"), {id}))->toString(),
              QStringLiteral("9100/30"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT ZCTS FROM hire WHERE HireID = ?"), {id}))->toString(),
              QStringLiteral("3"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT HireFee FROM hirefee WHERE HireID = ?"), {id}))->toString(),
              QStringLiteral("200"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT SumFee FROM hirefee WHERE HireID = ?"), {id}))->toString(),
              QStringLiteral("1180"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT BZF1 FROM hirefee WHERE HireID = ?"), {id}))->toString(),
              QStringLiteral("15"));
    // Refilled by the shop rule: the west's settled contracts only.
    EXPECT_EQ(column(0, "lstCusOrdHis"), QStringLiteral("HT20240401080000"));
    EXPECT_EQ(column(11, "lstCusOrdHis"), QStringLiteral("3"));
}

// Another desk corrects the settled contract while the window is open: its overtime fee (80)
// and a rescue fee never stored before (50) stay when the clerk changes the remarks, and the
// overtime changed here too is refused by name with nothing stored.
TEST_F(ContractCorrections, TheSettledCorrectionKeepsAnotherDesksCorrection) {
    const int id = idOf("HT20240401080000");
    exec(QStringLiteral("UPDATE hire SET DateOff = '2024-05-04 10:00:00', Descriptio = '原备注' WHERE HireID = ?"), {id});
    // JYF starts as NULL, which the window shows as 0.00. The box therefore differs from the
    // stored value from the start, without the clerk having touched it.
    exec(QStringLiteral("UPDATE hirefee SET SumFee = 1180, DriverFee = 0, TFee = 0, DFee = 0, OilFee = 0, CheSunFee = 0, "
                        "JYF = NULL WHERE HireID = ?"),
         {id});
    // The column name is put into the statement as text, because a bound parameter can stand for a
    // value but not for a column. Callers pass fixed names.
    const auto fee = [&](const char* column) {
        return Decimal::fromVariant(
                   scalar(QStringLiteral("SELECT %1 FROM hirefee WHERE HireID = ?").arg(QLatin1String(column)), {id}))
            ->toString();
    };
    open(QStringLiteral("总部"));
    {
        frmHireHisModify w(onPage("结算合同信息", "lstCusOrdHis", "HT20240401080000"));
        ASSERT_EQ(box(&w, "Text45")->text(), QStringLiteral("0.00"));
        // Written after the window has loaded, so its boxes still hold 0.00 for both fees when the
        // save comes.
        exec(QStringLiteral("UPDATE hirefee SET TFee = 80, JYF = 50 WHERE HireID = ?"), {id});
        box(&w, "Text23")->setText(QStringLiteral("已开发票"));
        script->buttons = {ui::Yes};
        w.save();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // Saving all boxes as loaded would have turned 80 and 50 back into zeros; the save must leave
    // out what the clerk did not change.
    EXPECT_EQ(fee("TFee") + u'/' + fee("JYF"), QStringLiteral("80/50"));
    EXPECT_EQ(row("SELECT Descriptio FROM hire WHERE PactID = ?", "HT20240401080000").trimmed(), QStringLiteral("已开发票"));

    script->shown.clear();
    frmHireHisModify w(onPage("结算合同信息", "lstCusOrdHis", "HT20240401080000"));
    w.show();
    // The window has loaded 80; the other desk makes it 120, and the clerk then types 100, so
    // neither side's value matches the loaded one.
    exec(QStringLiteral("UPDATE hirefee SET TFee = 120 WHERE HireID = ?"), {id});
    box(&w, "Text17")->setText(QStringLiteral("100"));
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(shown().last(),
              QStringLiteral("“超时费用(元)”已被其他用户改为“120.00”，未保存。窗口已重新读出该记录，请核对后再修改。"));
    EXPECT_TRUE(w.isVisible());
    // The other desk's 120 stands, and the box has been refilled with it in place of the typed
    // 100.
    EXPECT_EQ(fee("TFee"), QStringLiteral("120"));
    EXPECT_EQ(box(&w, "Text17")->text(), QStringLiteral("120.00"));
}

// Every box the clerk can type into in the corrections of an open and of a settled contract is
// stored by their save.
TEST_F(ContractCorrections, EveryBoxOfTheCorrectionsIsStored) {
    exec(QStringLiteral("UPDATE hire SET DateOff = '2024-05-04 10:00:00', FGLS = '9100', FYL = '30' "
                        "WHERE PactID = 'HT20240401080000'"));
    // Each fee of the settled contract gets a number, so the window starts from known values and
    // no box depends on how a NULL is shown.
    exec(QStringLiteral("UPDATE hirefee SET DriverFee = 0, TFee = 0, DFee = 0, OilFee = 0, CheSunFee = 0, XHireFee = 0, "
                        "FHireFee = 0, OtherFee = 0, SCF = 0, JYF = 0, TSF = 0, ZJF = 0, BZF1 = 0, BZF2 = 0, SumFee = 1180 "
                        "WHERE HireID = ?"),
         {idOf("HT20240401080000")});
    // The open correction refuses an empty amount paid and an empty rent, so both are given before
    // its save is tried.
    exec(QStringLiteral("UPDATE hirefee SET yj = 500, HireFee = 360 WHERE HireID = ?"), {idOf("HT20240502100000")});
    open(QStringLiteral("总部"));
    // Each entry carries a label, a way to build the window, and the name of its button, which
    // differs: Command1 for the open contract, Command2 for the settled one. Every build opens the
    // page and selects the contract again, so a new window shows what is stored at that time.
    const SavedWindow windows[] = {
        {"open contract",
         [&] {
             return std::unique_ptr<QDialog>(new frmOnHireModify(onPage("在租合同信息", "lstOnHire", "HT20240502100000")));
         },
         "Command1"},
        {"settled contract",
         [&] {
             return std::unique_ptr<QDialog>(
                 new frmHireHisModify(onPage("结算合同信息", "lstCusOrdHis", "HT20240401080000")));
         },
         "Command2"},
    };
    for (const SavedWindow& k : windows) expectEveryBoxStored(script, k);
}

TEST_F(ContractCorrections, EachCorrectionNeedsItsRightFromTheToolbar) {
    struct Case {
        // The number of the one right withheld at the login: 33 for the open contract, 37 for the
        // settled one.
        int missing;
        const char* page;
        const char* toolbar;
        const char* list;
        const char* pact;
    };
    const Case cases[] = {{33, "在租合同信息", "Toolbar11", "lstOnHire", "HT20240501090500"},
                          {37, "结算合同信息", "Toolbar10", "lstCusOrdHis", "HT20240401080000"}};
    for (const Case& c : cases) {
        open(QStringLiteral("总部"), {c.missing});
        // The contract is selected first, so the refusal cannot come from an empty selection.
        onPage(c.page, c.list, c.pact);
        script->shown.clear();
        // Both toolbars are given the same button number, 3; the page's toolbar name decides which
        // correction is asked for.
        main->pageToolbarClicked(QString::fromLatin1(c.toolbar), 3);
        EXPECT_EQ(shown(), QStringList{"权限限制"}) << c.toolbar;
        // Besides the message, no dialog may be left open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace zarv::test

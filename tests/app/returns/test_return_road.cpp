// The first step of a return and of a swap: the finder shows first and lists
// the open contracts the user may settle, narrowing as the user types; the
// entry accepts only such a contract and opens the next window over itself.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/returns/ContractEntry.h"
#include "app/returns/frmHC.h"
#include "app/returns/frmOrderEnd.h"
#include "tests/app/returns/ReturnTest.h"

namespace zarv::test {
namespace {

using app::returns::ContractFinder;
using app::returns::frmCuNumberInputHuan;
using app::returns::frmHCInput;

// Follows a contract number from the finder through the entry to the settlement or swap window.
// The finder writes its pick into the entry's number box, and ok() checks that number before
// opening the next window. Modal windows hold up the code that opens them, so tests register an
// onModal handler first and act inside it. The shop given to open() decides which contracts are
// listed and accepted.
class ReturnRoad : public ReturnTest {
protected:
    // Column 0 holds the contract number; rows keep their order, so comparisons with the result
    // check the sorting too.
    static QStringList pacts(app::PageList* list) {
        QStringList out;
        for (int r = 0; r < list->records()->rowCount(); ++r) out << list->records()->text(r, 0);
        return out;
    }
};

TEST_F(ReturnRoad, TheFinderShowsFirstAndHandsBackThePick) {
    open(QStringLiteral("东城店"));
    frmCuNumberInputHuan entry{app::WindowContext{}};
    QStringList listed;
    // Registered before show(), since the finder comes up by itself once events run; the wait
    // below keeps them running until the handler has filled `listed`.
    onModal<ContractFinder>([&](ContractFinder* finder) {
        EXPECT_EQ(finder->objectName(), QStringLiteral("frmHCCZ"));
        listed = pacts(finder->list());
        finder->list()->selectRow(0);
        finder->pick();
    });
    entry.show();
    QTRY_VERIFY(!listed.isEmpty());
    EXPECT_EQ(listed, QStringList{kEast});  // the west shop's contract is not the east clerk's
    EXPECT_EQ(entry.number()->text(), kEast);
}

struct Search {
    const char* number;
    const char* name;
    const char* plate;
    QStringList expected;
};

TEST_F(ReturnRoad, HeadOfficeFindsEveryShopsContractsNarrowedByWhatIsTyped) {
    open(QStringLiteral("总部"));
    QLineEdit target;
    ContractFinder finder(app::WindowContext{}, &target, "frmRHCC1");
    // One finder serves all cases, and each case sets all three boxes, so no text is left from the
    // case before. "100" with 王 finds 王五, number 1001, while "1003" with 王 finds nobody; a typed %
    // lists both contracts, as empty boxes do.
    const Search cases[] = {{"", "", "", {kEast, kWest}},
                            {"", "", "A10002", {kWest}},
                            {"100", "王", "", {kEast}},
                            {"1003", "王", "", {}},
                            {"%", "", "", {kEast, kWest}}};
    for (const Search& c : cases) {
        SCOPED_TRACE(std::string(c.number) + c.name + c.plate);
        finder.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromLatin1(c.number));
        finder.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QString::fromUtf8(c.name));
        finder.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QString::fromLatin1(c.plate));
        EXPECT_EQ(pacts(finder.list()), c.expected);
    }
    // Nothing chosen, nothing handed back.
    finder.pick();
    EXPECT_TRUE(target.text().isEmpty());
}

struct Entry {
    const char* shop;
    const char* typed;  // "E" the east contract, "W" the west one
    bool opens;
};

TEST_F(ReturnRoad, TheEntryOpensTheSettlementOnlyForAContractTheUserMaySettle) {
    // This contract has the east contract's customer and vehicle but is already settled, so an
    // east clerk must be refused.
    exec(QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, Status) VALUES (?, ?, 'HT-DONE', '完成')"),
         {wang, east});
    const Entry cases[] = {{"东城店", "E", true},       {"东城店", "W", false}, {"东城店", "", false},
                           {"东城店", "HT-DONE", false}, {"总部", "W", true},    {"总部", "HT-NONE", false}};
    for (const Entry& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + c.typed);
        open(QString::fromUtf8(c.shop));
        frmCuNumberInputHuan entry{app::WindowContext{}};
        const QString typed = QString::fromLatin1(c.typed);
        entry.number()->setText(typed == QStringLiteral("E") ? kEast : typed == QStringLiteral("W") ? kWest : typed);
        bool opened = false;
        // No handler is set for a refused number; there the message checked below shows that the
        // entry stopped.
        if (c.opens)
            onModal<app::returns::frmOrderEnd>([&](app::returns::frmOrderEnd*) { opened = true; });
        // Messages of the previous case would otherwise count in the check for this one.
        script->shown.clear();
        entry.ok();
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(shown().contains(QStringLiteral("未知的合同编号")), !c.opens);
    }
}

TEST_F(ReturnRoad, TheSwapEntryOpensTheRunningRentalWithItsCustomerAndVehicle) {
    open(QStringLiteral("东城店"));
    frmHCInput entry{app::WindowContext{}};
    entry.number()->setText(kEast);
    app::returns::SwapCustomer seen;
    int rows = 0;
    // The values are copied out while the window is open and checked after ok() returns. The two
    // rows expected are one customer and one vehicle.
    onModal<app::returns::frmHC>([&](app::returns::frmHC* w) {
        seen = w->customer();
        rows = w->customers()->records()->rowCount() + w->vehicles()->records()->rowCount();
    });
    entry.ok();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(seen.number, QStringLiteral("1001"));
    EXPECT_EQ(seen.name, QStringLiteral("王五"));
    EXPECT_EQ(seen.discount, QStringLiteral("0.5"));
    EXPECT_EQ(seen.model, QStringLiteral("Sedan"));
}

TEST_F(ReturnRoad, TheMainWindowOpensTheEntriesAndAReturnLeavesTheOnHireList) {
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("在租合同信息"));
    ASSERT_EQ(main->list(QStringLiteral("lstOnHire"))->records()->rowCount(), 1);
    // Each entry shows its finder first, over itself.
    QStringList opened;
    // The finder's parent is the entry that opened it, which is how the handler learns which entry
    // the toolbar button brought up.
    onModal<ContractFinder>([&](ContractFinder* f) {
        auto* entry = qobject_cast<QDialog*>(f->parentWidget());
        opened << entry->objectName();
        f->reject();
        // The entry is closed from the event loop, after the finder's handler has returned; with
        // the entry as context, the call is dropped if the entry is gone by then.
        QTimer::singleShot(0, entry, [entry] { entry->reject(); });
    });
    main->toolbarClicked(5);
    // Set after the first toolbar call has returned, so this handler meets the finder of the
    // second entry, the return's.
    onModal<ContractFinder>([&](ContractFinder* f) {
        auto* entry = qobject_cast<frmCuNumberInputHuan*>(f->parentWidget());
        opened << entry->objectName();
        entry->number()->setText(kEast);
        f->reject();
        // Must be registered before the timer below calls ok(), which opens the settlement. The
        // readings are acceptable for this contract: 8900 is 100 km above the 8800 out, and the
        // fuel equals the 40 out.
        onModal<app::returns::frmOrderEnd>([this](app::returns::frmOrderEnd* w) {
            w->box("Text1")->setText(QStringLiteral("8900"));
            w->box("Text5")->setText(QStringLiteral("40"));
            script->buttons = {ui::Yes};
            w->submit();
        });
        QTimer::singleShot(0, entry, [entry] {
            entry->ok();
            entry->reject();
        });
    });
    main->toolbarClicked(4);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("frmHCInput"), QStringLiteral("frmCuNumberInputHuan")}));
    // The page was opened once, before the return, so the list has to drop the settled contract
    // without being opened again.
    EXPECT_EQ(main->list(QStringLiteral("lstOnHire"))->records()->rowCount(), 0);
}

TEST_F(ReturnRoad, WithoutTheReturnRightTheEntryChecksNothing) {
    // The codes in the second argument are the rights withheld from the user. The contract is one
    // an east clerk could settle, so the refusal comes from the right alone.
    open(QStringLiteral("东城店"), {45});
    frmCuNumberInputHuan entry{app::WindowContext{}};
    entry.number()->setText(kEast);
    entry.ok();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

}  // namespace
}  // namespace zarv::test

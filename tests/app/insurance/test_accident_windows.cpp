// The accident page and windows: the totals following every change in exact
// decimals, the entry's checks and its accident with the ledger row as one
// unit (a refused ledger row leaves neither; no insurer is stored empty, never
// "Null"), the change windows recomputing the loaded totals and keeping the
// insurer, the vehicle and the person not chosen again, the branch user's
// pickers and lists, the delete asked twice, the export, the queries and the
// views with their prints.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/insurance/AccidentWindows.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"
#include "tests/app/insurance/InsuranceAppTest.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::AccidentForm;

// A test writes its rows with accident() before page() opens the main window, so the lists load
// them. Windows are then created from a context, a save's question is answered by what
// script->buttons holds, and shown() gives the messages since script->shown was last cleared.
class AccidentWindows : public InsuranceAppTest {
protected:
    // An accident past the windows, with its ledger row; its ID.
    int accident(bool customer, int vehicleId, const char* plate, const char* person, const char* bh,
                 const char* day, const char* insurer = "平安保险") {
        // The stored totals VLossMoney and ZF are 999, far from their parts (100 + 50 + 25 = 175
        // and 30 + 20 = 50), so a window that shows or keeps 999 has not summed again. QXF is NULL
        // to cover a fee that was never entered. The person goes to one of two columns by
        // customer; the other stays unset.
        exec(QStringLiteral("INSERT INTO accident (VehicleItemID, %1, HappenDate, VLossLevel, SafetyName, DSZFY, "
                            "PLossMoney, QTFY, VLossMoney, PFJE, Damage, CE, CCF, TCF, QXF, BTF, SYF, QTF, ZF, BH, Site) "
                            "VALUES (?, ?, ?, '前灯', ?, 100, 50, 25, 999, 200, 200, 0, 30, 20, NULL, 0, 0, 0, 999, ?, "
                            "'东四路口')")
                 .arg(customer ? QStringLiteral("CustomerName") : QStringLiteral("EmployeeName")),
             {vehicleId, QString::fromUtf8(person), QString::fromUtf8(day), QString::fromUtf8(insurer),
              QString::fromUtf8(bh)});
        // feefix starts at 1, a value no test expects after a save, so a later 75 or 35 can only
        // have been written by the window.
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES (?, ?, 1, ?)"),
             {QString::fromUtf8(plate), QString::fromUtf8(day), QString::fromUtf8(bh)});
        // Looked up by BH, so a number must not be in the table twice; a test that reuses one
        // deletes the earlier row first.
        return scalar(QStringLiteral("SELECT AccidentID FROM accident WHERE BH = ?"), {QString::fromUtf8(bh)}).toInt();
    }
    // missing lists the rights the user lacks. The context is taken as the list stands now; a test
    // that changes a selected record picks its row first and then asks main for a new context.
    app::WindowContext page(const QString& shop, const char* list, std::initializer_list<int> missing = {}) {
        open(shop, missing);
        main->OpenPage(QStringLiteral("事故救援记录"));
        return main->context(QLatin1String(list));
    }
    static const char* listOf(bool customer) { return customer ? "lstAccC" : "lstAccE"; }
    // The cast is unchecked, so name must be a window derived from AccidentForm: here the entry
    // and change windows, not the queries or views. Ownership passes from the QDialog pointer to
    // the returned one.
    static std::unique_ptr<AccidentForm> form(const char* name, const app::WindowContext& c) {
        std::unique_ptr<QDialog> w = app::createWindow(QLatin1String(name), c);
        return std::unique_ptr<AccidentForm>(static_cast<AccidentForm*>(w.release()));
    }
    static QString totals(const AccidentForm& f) {
        return f.text("Text5") + u'|' + f.text("Text15") + u'|' + f.text("Text22");
    }
    QString count(const char* table) const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toString();
    }
};

// Works through one open window, so each case starts from the boxes the earlier ones left. The
// costs are Text2 + Text7 + Text12, the difference is Text13 less the costs, and the rescue total
// here is Text16 + Text17: 100 + 50 + 25 = 175, then 200 - 175 = 25.
TEST_F(AccidentWindows, TotalsFollowEveryChangeExactly) {
    const app::WindowContext c = page(QStringLiteral("总部"), "lstAccE");
    std::unique_ptr<AccidentForm> f = form("frmAccidentEAdd", c);
    EXPECT_EQ(totals(*f), QStringLiteral("0.00|0.00|0.00"));
    // 费用总额 | 结算差额 | 总金额 after each change.
    const struct {
        const char* box;
        const char* value;
        const char* totals;
        bool refused;
    } cases[] = {
        {"Text2", "100", "100.00|-100.00|0.00", false},  {"Text7", "50", "150.00|-150.00|0.00", false},
        {"Text12", "25", "175.00|-175.00|0.00", false},  {"Text13", "200", "175.00|25.00|0.00", false},
        {"Text16", "0.1", "175.00|25.00|0.10", false}, {"Text17", "0.2", "175.00|25.00|0.30", false},
        {"Text16", "30", "175.00|25.00|30.20", false}, {"Text17", "20", "175.00|25.00|50.00", false},
        {"Text12", "2a", "150.00|50.00|50.00", true},    {"Text12", "", "150.00|50.00|50.00", true},
        {"Text12", "25", "175.00|25.00|50.00", false},
    };
    // Typing 30 over 0.1 in Text16 gives 30.20, so the old value leaves the sum. A refused 2a
    // counts as 0: the costs fall from 175 to 150 and the difference rises to 200 - 150 = 50. An
    // empty box is refused the same way. The last case restores 25, which the saved amounts below
    // rely on.
    for (const auto& k : cases) {
        script->shown.clear();
        f->setText(k.box, QString::fromUtf8(k.value));
        EXPECT_EQ(totals(*f), QString::fromUtf8(k.totals)) << k.box << " " << k.value;
        EXPECT_EQ(shown(), k.refused ? QStringList{QStringLiteral("类型错误")} : QStringList()) << k.value;
        if (k.refused) { EXPECT_EQ(f->text(k.box), QStringLiteral("0")); }
    }
    ASSERT_TRUE(pick(f->vehicle(), QStringLiteral("京A00002")));
    ASSERT_TRUE(pick(f->person(), QStringLiteral("李四")));
    script->buttons = {ui::Yes};
    f->save();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    // The ledger row: the rescue total less the difference, 50 - 25.
    EXPECT_EQ(amount(QStringLiteral("SELECT feefix FROM yzhs WHERE BH = ?"), {f->number()}), QStringLiteral("25"));
    EXPECT_EQ(amount(QStringLiteral("SELECT VLossMoney FROM accident WHERE BH = ?"), {f->number()}),
              QStringLiteral("175"));
}

TEST_F(AccidentWindows, EntryChecksThePicksAndStoresTheAccidentWithItsLedgerRow) {
    for (const bool customer : {false, true}) {
        const app::WindowContext c = page(QStringLiteral("东城店"), listOf(customer));
        std::unique_ptr<AccidentForm> f = form(customer ? "frmAccidentCAdd" : "frmAccidentEAdd", c);
        // The own shop's vehicles, the own shop's employees, every customer.
        EXPECT_EQ(column(f.get(), "lstVe", 2), QStringLiteral("京A00001,京A00003"));
        if (customer)
            EXPECT_EQ(column(f.get(), "lstCus", 0), QStringLiteral("王五,赵六"));
        else
            EXPECT_FALSE(column(f.get(), "lstEmployee", 0).contains(QStringLiteral("李四")));
        // The steps build on each other in one window: with nothing picked the save names the
        // vehicle, and with a vehicle picked it gets as far as the person. A refused save must
        // leave the earlier pick in place.
        const struct {
            std::function<void()> step;
            const char* message;
        } checks[] = {
            {[] {}, "车辆不能为空"},
            {[&] { ASSERT_TRUE(pick(f->vehicle(), QStringLiteral("京A00003"))); }, "责任人不能为空"},
        };
        for (const auto& k : checks) {
            k.step();
            script->shown.clear();
            f->save();
            // Exactly one message: the save stops at the first missing pick and asks no question.
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(k.message)}) << customer;
        }
        const QString person = customer ? QStringLiteral("赵六") : QStringLiteral("张三");
        ASSERT_TRUE(pick(f->person(), person));
        f->setText("DTPicker1", QStringLiteral("2024-07-08"));
        f->setText("Text2", QStringLiteral("100"));
        f->setText("Text13", QStringLiteral("300"));
        // No leaves the table empty and the window usable: the same form, with its picks and
        // amounts, is saved by the Yes below.
        script->buttons = {ui::No};
        f->save();
        EXPECT_EQ(count("accident"), QStringLiteral("0"));
        script->buttons = {ui::Yes};
        f->save();
        ASSERT_EQ(f->result(), QDialog::Accepted);
        const QString bh = f->number();
        EXPECT_TRUE(bh.startsWith(customer ? QStringLiteral("SGC") : QStringLiteral("SGE"))) << qPrintable(bh);
        // COALESCE keeps one NULL from turning the whole joined string into NULL, and lets an
        // insurer stored as NULL or as an empty text pass while the word Null fails. SUBSTR cuts a
        // time of day off the date. With no insurer picked the expected text has two bars side by
        // side.
        EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID || '|' || COALESCE(%1, '') || '|' || "
                                        "COALESCE(SafetyName, '') || '|' || SUBSTR(HappenDate, 1, 10) FROM "
                                        "accident WHERE BH = ?")
                             .arg(customer ? QStringLiteral("CustomerName") : QStringLiteral("EmployeeName")),
                         {bh})
                      .toString(),
                  QStringLiteral("%1|%2||2024-07-08").arg(rented).arg(person));
        // The ledger names the vehicle by its plate where the accident holds its ID, so the save
        // has to carry over the plate of the picked row.
        EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber || '|' || SUBSTR(Dateon, 1, 10) FROM yzhs WHERE BH = ?"),
                         {bh})
                      .toString(),
                  QStringLiteral("京A00003|2024-07-08"));
        // No rescue fees and 300 paid against 100: the accident brings in 200.
        EXPECT_EQ(amount(QStringLiteral("SELECT feefix FROM yzhs WHERE BH = ?"), {bh}), QStringLiteral("-200"));
        EXPECT_EQ(column(main, listOf(customer), 0), bh);
        // The next pass counts 0 accidents after its No, so this pass must leave none behind.
        exec(QStringLiteral("DELETE FROM yzhs"));
        exec(QStringLiteral("DELETE FROM accident"));
    }
}

TEST_F(AccidentWindows, ARefusedLedgerRowLeavesNoAccidentAndKeepsTheWindow) {
    const app::WindowContext c = page(QStringLiteral("总部"), "lstAccC");
    // From here only the ledger write fails. The accident insert by itself would still succeed, so
    // the count of 0 below needs the failure to undo or forestall it.
    refuseWrites(QStringLiteral("yzhs"));
    std::unique_ptr<AccidentForm> f = form("frmAccidentCAdd", c);
    ASSERT_TRUE(pick(f->vehicle(), QStringLiteral("京A00001")));
    ASSERT_TRUE(pick(f->person(), QStringLiteral("王五")));
    f->setText("Text8", QStringLiteral("西单"));
    script->buttons = {ui::Yes};
    script->shown.clear();
    f->save();
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(shown().size(), 2);  // the question, then the refusal
    EXPECT_EQ(count("accident"), QStringLiteral("0"));
    EXPECT_EQ(f->text("Text8"), QStringLiteral("西单"));
}

// A change whose ledger row is refused leaves the accident as it was.
TEST_F(AccidentWindows, ARefusedLedgerChangeLeavesTheAccidentAsItWas) {
    const int id = accident(false, east, "京A00001", "张三", "SGE20240503100000", "2024-05-03");
    page(QStringLiteral("总部"), "lstAccE");
    // After accident(), which inserts into yzhs itself and would be refused.
    refuseWrites(QStringLiteral("yzhs"));
    main->list(QStringLiteral("lstAccE"))->selectRow(0);
    std::unique_ptr<AccidentForm> f = form("frmAccidentEModify", main->context(QStringLiteral("lstAccE")));
    f->setText("Text8", QStringLiteral("改后地点"));
    script->buttons = {ui::Yes};
    f->save();
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Site FROM accident WHERE AccidentID = ?"), {id}).toString(),
              QStringLiteral("东四路口"));
    EXPECT_EQ(f->text("Text8"), QStringLiteral("改后地点"));
}

// The menu, the page toolbars and the double-clicks open their windows; the
// accident menu needs the right to add.
TEST_F(AccidentWindows, MenuToolbarsAndDoubleClicksOpenTheirWindows) {
    accident(false, east, "京A00001", "张三", "SGE20240503100000", "2024-05-03");
    accident(true, east, "京A00001", "王五", "SGC20240504100000", "2024-05-04");
    QStringList opened;
    // Holds the openers that were in place. They are registered by name outside the fixture, so
    // they have to be put back at the end; otherwise later tests would reach lambdas that refer to
    // a list that no longer exists.
    std::vector<std::pair<QString, app::WindowOpener>> before;
    for (const char* w : {"frmBuySafety", "frmAccidentEAdd", "frmAccidentCAdd", "frmAccidentESerach",
                          "frmAccidentCSerach", "frmAccidentEModify", "frmAccidentCModify"}) {
        const QString name = QString::fromLatin1(w);
        // Records instead of opening: the window's name followed by the context's key, which is
        // the letter e and the AccidentID for a record to change and adds nothing for the entry
        // and query windows.
        before.emplace_back(name, app::setWindowOpener(name, [&opened, name](const app::WindowContext& c) {
                                opened << name + c.key;
                            }));
    }
    page(QStringLiteral("东城店"), "lstAccE");
    // The menu comes first, then both toolbars, then the rows. What opened is compared in order,
    // so moving a step means moving its entry in the expected list.
    for (const char* command : {"mnuYW(9)", "mnuAE", "mnuAC"}) main->command(QLatin1String(command))->trigger();
    for (const char* toolbar : {"Toolbar18", "Toolbar19"}) {
        main->pageToolbarClicked(QLatin1String(toolbar), 1);
        main->pageToolbarClicked(QLatin1String(toolbar), 2);
    }
    main->list(QStringLiteral("lstAccE"))->selectRow(0);
    main->pageToolbarClicked(QStringLiteral("Toolbar18"), 3);
    main->list(QStringLiteral("lstAccC"))->selectRow(0);
    main->listDoubleClicked(main->list(QStringLiteral("lstAccC")));
    const QString e = QStringLiteral("e%1").arg(scalar(QStringLiteral("SELECT AccidentID FROM accident WHERE BH = "
                                                                       "'SGE20240503100000'")).toInt());
    const QString c = QStringLiteral("e%1").arg(scalar(QStringLiteral("SELECT AccidentID FROM accident WHERE BH = "
                                                                       "'SGC20240504100000'")).toInt());
    EXPECT_EQ(opened, (QStringList{"frmBuySafety", "frmAccidentEAdd", "frmAccidentCAdd", "frmAccidentEAdd",
                                   "frmAccidentESerach", "frmAccidentCAdd", "frmAccidentCSerach",
                                   "frmAccidentEModify" + e, "frmAccidentCModify" + c}));
    open(QStringLiteral("东城店"), {108});
    EXPECT_FALSE(main->command(QStringLiteral("mnuYW(10)"))->isEnabled());  // 违章事故 with 职员 and 客户
    for (const auto& [name, opener] : before) app::setWindowOpener(name, opener);
}

// Each pass saves the same accident twice: first with only the date and a fee changed, then with a
// vehicle and a person picked. The first save shows that lists with no pick leave the stored
// vehicle and person alone, the second that a pick replaces them.
TEST_F(AccidentWindows, ChangeRecomputesTheLoadedTotalsAndKeepsWhatWasNotChosenAgain) {
    for (const bool customer : {false, true}) {
        const char* person = customer ? "王五" : "张三";
        const int id = accident(customer, east, "京A00001", person, customer ? "SGC20240503100000" : "SGE20240503100000",
                                "2024-05-03");
        const app::WindowContext c = page(QStringLiteral("东城店"), listOf(customer));
        main->list(QLatin1String(listOf(customer)))->selectRow(0);
        script->shown.clear();
        std::unique_ptr<AccidentForm> f = form(customer ? "frmAccidentCModify" : "frmAccidentEModify",
                                               main->context(QLatin1String(listOf(customer))));
        // The stored totals (999) give way to the sums of their parts; an empty fee shows 0, silently.
        EXPECT_EQ(totals(*f), QStringLiteral("175.00|25.00|50.00"));
        EXPECT_EQ(f->text("Text18"), QStringLiteral("0.00"));
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(f->text("Combo1"), QStringLiteral("平安保险"));
        // Refilling must neither drop the loaded insurer nor append the names a second time: the
        // count stays at the two of the fixture.
        f->refreshInsurers();  // what entering the box does
        EXPECT_EQ(f->text("Combo1"), QStringLiteral("平安保险"));
        EXPECT_EQ(f->box("Combo1")->count(), 2);
        // A branch user picks among the own shop's vehicles in both change windows.
        EXPECT_EQ(column(f.get(), "lstVe", 2), QStringLiteral("京A00001,京A00003"));
        f->setText("DTPicker1", QStringLiteral("2024-05-09"));
        f->setText("Text7", QStringLiteral("100"));  // 225 in costs against 200 paid
        script->buttons = {ui::Yes};
        f->save();
        ASSERT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID || '|' || %1 || '|' || SafetyName || '|' || "
                                        "SUBSTR(HappenDate, 1, 10) FROM accident WHERE AccidentID = ?")
                             .arg(customer ? QStringLiteral("CustomerName") : QStringLiteral("EmployeeName")),
                         {id})
                      .toString(),
                  QStringLiteral("%1|%2|平安保险|2024-05-09").arg(east).arg(QString::fromUtf8(person)));
        EXPECT_EQ(amount(QStringLiteral("SELECT VLossMoney FROM accident WHERE AccidentID = ?"), {id}),
                  QStringLiteral("225"));
        // Stored as 999 before, so the save writes the recomputed sum even though no rescue fee
        // was touched.
        EXPECT_EQ(amount(QStringLiteral("SELECT ZF FROM accident WHERE AccidentID = ?"), {id}), QStringLiteral("50"));
        // 50 in rescue fees less a difference of -25.
        EXPECT_EQ(amount(QStringLiteral("SELECT feefix FROM yzhs")), QStringLiteral("75"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber || '|' || SUBSTR(Dateon, 1, 10) FROM yzhs")).toString(),
                  QStringLiteral("京A00001|2024-05-09"));

        // A new vehicle and person chosen: the ledger row goes to the new plate.
        main->list(QLatin1String(listOf(customer)))->selectRow(0);
        std::unique_ptr<AccidentForm> again = form(customer ? "frmAccidentCModify" : "frmAccidentEModify",
                                                   main->context(QLatin1String(listOf(customer))));
        ASSERT_TRUE(pick(again->vehicle(), QStringLiteral("京A00003")));
        ASSERT_TRUE(pick(again->person(), customer ? QStringLiteral("赵六") : QStringLiteral("张三")));
        script->buttons = {ui::Yes};
        again->save();
        ASSERT_EQ(again->result(), QDialog::Accepted);
        EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID FROM accident WHERE AccidentID = ?"), {id}).toInt(),
                  rented);
        EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs")).toString(), QStringLiteral("京A00003"));
        // The ledger queries above carry no condition and need this accident's row to be the only
        // one, so the table is emptied before the next pass.
        exec(QStringLiteral("DELETE FROM yzhs"));
        exec(QStringLiteral("DELETE FROM accident"));
    }
}

// Every box the clerk can type into in the two accident changes is stored by their save.
TEST_F(AccidentWindows, EveryBoxOfTheChangesIsStored) {
    for (const bool customer : {false, true}) {
        const int id = accident(customer, east, customer ? "京A00091" : "京A00001", customer ? "王五" : "张三",
                                customer ? "SGC20240503100000" : "SGE20240503100000", "2024-05-03");
        page(QStringLiteral("东城店"), listOf(customer));
        const char* name = customer ? "frmAccidentCModify" : "frmAccidentEModify";
        expectEveryBoxStored(script, {name,
                                      [&] {
                                          // Builds a new window at each call; the context comes
                                          // from the accident's ID, so no list row has to be
                                          // selected. release() hands the AccidentForm over as the
                                          // QDialog the helper takes.
                                          return std::unique_ptr<QDialog>(
                                              form(name, recordContext(id, main)).release());
                                      },
                                      "Command1"});
    }
}

// Another desk stores the accident while a change window is open (costs 100 + 50 + 25 = 175 against
// 200 paid, rescue fees 50, the on-site fee never stored). A plate change of its vehicle (the
// statements the vehicle edit runs) and another desk's on-site fee of 10 stay when the clerk
// changes the place: the row on the new plate, 60 - 25 = 35. Another desk's medical fee of 125
// stays when the clerk changes the remarks, the totals following it (costs 250, row 60 + 50 =
// 110); a fee both changed is refused by name, nothing stored; an accident deleted is refused.
TEST_F(AccidentWindows, ChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    for (const bool customer : {false, true}) {
        SCOPED_TRACE(customer ? "customer" : "employee");
        // Each pass renames the same vehicle, and the rename outlives the pass: 京A00001 becomes
        // 京A00091 for the employee, then 京A00091 becomes 京A00092 for the customer. The customer's
        // accident must therefore start with the plate the first pass left.
        const QString was = customer ? QStringLiteral("京A00091") : QStringLiteral("京A00001");
        const QString renamed = customer ? QStringLiteral("京A00092") : QStringLiteral("京A00091");
        const int id = accident(customer, east, customer ? "京A00091" : "京A00001", customer ? "王五" : "张三",
                                customer ? "SGC20240503100000" : "SGE20240503100000", "2024-05-03");
        page(QStringLiteral("东城店"), listOf(customer));
        const auto window = [&] {
            return std::unique_ptr<QDialog>(
                form(customer ? "frmAccidentCModify" : "frmAccidentEModify", recordContext(id, main)).release());
        };
        // The ledger row is found by its old plate, so it has to match what accident() wrote. The
        // accident itself holds the vehicle's ID and needs no new plate. A save that wrote the
        // plate its window had loaded would bring the old one back into the ledger.
        const auto plateChange =
            deskRuns({{"UPDATE vehicleitem SET SerialNumber = ? WHERE VehicleItemID = ?", {renamed, east}},
                      {"UPDATE yzhs SET SerialNumber = ? WHERE SerialNumber = ?", {renamed, was}},
                      {"UPDATE accident SET QXF = 10 WHERE AccidentID = ?", {id}}});
        // Writes the fee alone and leaves VLossMoney and the ledger as they were, so a total that
        // follows the fee was recomputed by the clerk's save.
        const char* medical = "UPDATE accident SET PLossMoney = ? WHERE AccidentID = ?";
        // The columns stand in the order of the expected lists: place, remarks, medical fee,
        // costs, plate, ledger amount. The casts give whole numbers, so both engines return the
        // amounts in the same form.
        const QString row = QStringLiteral(
            "SELECT a.Site, a.Descri, CAST(a.PLossMoney AS INTEGER), CAST(a.VLossMoney AS INTEGER), y.SerialNumber, "
            "CAST(y.feefix AS INTEGER) FROM accident a JOIN yzhs y ON y.BH = a.BH WHERE a.AccidentID = ?");
        // The cases share one accident and must keep their order: the place typed in the first is
        // expected again in the next two. In the third the other desk's 150 stays, yet the costs
        // remain 250 and not 100 + 150 + 25 = 275, since its statement writes the fee alone and
        // the refused save stores no new total. The deletion comes last because it leaves no
        // accident to change.
        const StaleSave cases[] = {
            {.what = "the place changed over a plate change and another desk's on-site fee", .open = window,
             .ok = "Command1", .other = plateChange, .field = "Text8", .typed = QStringLiteral("西四路口"),
             .check = row, .checkValues = {id}, .expected = {"西四路口", "", "50", "175", renamed, "35"}},
            {.what = "the remarks changed over another desk's medical fee", .open = window, .ok = "Command1",
             .other = deskRuns({{medical, {125, id}}}), .field = "Text14", .typed = QStringLiteral("已结案"),
             .check = row, .checkValues = {id}, .expected = {"西四路口", "已结案", "125", "250", renamed, "110"}},
            {.what = "the medical fee changed by both", .open = window, .ok = "Command1",
             .other = deskRuns({{medical, {150, id}}}), .field = "Text7", .typed = QStringLiteral("80"), .check = row,
             .checkValues = {id}, .expected = {"西四路口", "已结案", "150", "250", renamed, "110"},
             .refusal = staleRefusal("医疗费用(元)", "150.00"), .shows = QStringLiteral("150.00")},
            {.what = "the accident deleted", .open = window, .ok = "Command1",
             .other = deskRuns({{"DELETE FROM accident WHERE AccidentID = ?", {id}}}), .field = "Text8",
             .typed = QStringLiteral("别处"),
             .check = QStringLiteral("SELECT COUNT(*) FROM accident WHERE AccidentID = ?"),
             .checkValues = {id}, .expected = {"0"}, .refusal = QStringLiteral("该事故记录已不存在，未能修改。")},
        };
        for (const StaleSave& c : cases) expectStaleSave(*script, c);
        // The last case already deleted the accident; its ledger row is still there, as that
        // statement did not touch yzhs.
        exec(QStringLiteral("DELETE FROM yzhs"));
    }
}

TEST_F(AccidentWindows, ChangeWithoutTheRightOpensReadOnly) {
    accident(false, east, "京A00001", "张三", "SGE20240503100000", "2024-05-03");
    page(QStringLiteral("总部"), "lstAccE", {105});
    main->list(QStringLiteral("lstAccE"))->selectRow(0);
    std::unique_ptr<AccidentForm> f = form("frmAccidentEModify", main->context(QStringLiteral("lstAccE")));
    EXPECT_FALSE(f->mayChange());
    EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    script->shown.clear();
    // Called past the disabled button: save() has to check the right itself and stop at that
    // message, before any question.
    f->save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

TEST_F(AccidentWindows, PageListsByShopDeletesWithTheLedgerRowsAndExports) {
    accident(false, east, "京A00001", "张三", "SGE20240503100000", "2024-05-03");
    accident(false, west, "京A00002", "李四", "SGE20240601100000", "2024-06-01");
    accident(true, east, "京A00001", "王五", "SGC20240504100000", "2024-05-04");
    // A fourth ledger row, not written by accident(); it must survive the deletion below.
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES ('京A00001', '2024-05-01', 80, '')"));
    page(QStringLiteral("总部"), "lstAccE");
    EXPECT_EQ(column(main, "lstAccE", 0), QStringLiteral("SGE20240503100000,SGE20240601100000"));
    EXPECT_EQ(column(main, "lstAccC", 2), QStringLiteral("王五"));

    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("acc.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar18"), 4);
    const QHash<QString, QString> cells = readSheet(dir.filePath(QStringLiteral("acc.xlsx")));
    const QStringList headers = {"编号",     "车牌号",   "责任人",       "发生日期",       "车损(违章)情况",
                                 "费用总额(元)", "人员状况", "医疗费用(元)", "第三者费用(元)", "其他费用(元)",
                                 "事故地点", "事故原因", "交警意见",     "法院意见",       "投保公司",
                                 "赔付金额(元)", "差额(元)", "备注"};
    // The sheet is compared with the list's own model, row 2 of the sheet with row 0 of the list,
    // so a column moved in one without the other fails.
    const app::RecordTableModel& rows = *main->list(QStringLiteral("lstAccE"))->records();
    for (int i = 0; i < headers.size(); ++i) {
        const QString col(QChar(u'A' + i));
        EXPECT_EQ(cells.value(col + u'1'), headers[i]);
        // An amount the list shows with two places goes as its number.
        if (rows.columns()[i].amount)
            EXPECT_EQ(Decimal::parse(cells.value(col + u'2')), Decimal::parse(rows.text(0, i))) << qPrintable(col);
        else
            EXPECT_EQ(cells.value(col + u'2'), rows.text(0, i)) << qPrintable(col);
    }
    EXPECT_EQ(cells.value("K2"), QStringLiteral("东四路口"));
    // The header and the two employee accidents fill rows 1 to 3.
    EXPECT_FALSE(cells.contains("A4"));

    page(QStringLiteral("东城店"), "lstAccE");
    EXPECT_EQ(column(main, "lstAccE", 0), QStringLiteral("SGE20240503100000"));
    // Ordered so that only the last case deletes: No to the first question ends it after one, Yes
    // then No after two, both with 3 accidents left, and Yes twice takes the count to 2. The count
    // covers both kinds and both shops, unlike the lists.
    const struct {
        std::deque<int> answers;
        int questions;
        const char* accidents;
    } cases[] = {{{ui::No}, 1, "3"}, {{ui::Yes, ui::No}, 2, "3"}, {{ui::Yes, ui::Yes}, 2, "2"}};
    for (const auto& k : cases) {
        main->list(QStringLiteral("lstAccE"))->selectRow(0);
        script->shown.clear();
        script->buttons = k.answers;
        main->pageToolbarClicked(QStringLiteral("Toolbar18"), 5);
        EXPECT_EQ(shown().size(), k.questions);
        EXPECT_EQ(count("accident"), QString::fromUtf8(k.accidents));
    }
    EXPECT_EQ(column(main, "lstAccE", 0), QString());  // refilled with the east shop's only
    EXPECT_EQ(column(main, "lstAccC", 0), QStringLiteral("SGC20240504100000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'SGE20240503100000'")).toInt(), 0);
    // Three rows from accident() and one more made 4; only the deleted accident's row is gone.
    EXPECT_EQ(count("yzhs"), QStringLiteral("3"));
    // 修改 and 删除 without a selected row do nothing.
    main->list(QStringLiteral("lstAccC"))->selectRow(-1);
    script->shown.clear();
    main->pageToolbarClicked(QStringLiteral("Toolbar19"), 3);
    main->pageToolbarClicked(QStringLiteral("Toolbar19"), 5);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(AccidentWindows, QueriesNarrowTheListsAsTypedWithinTheShop) {
    accident(false, east, "京A00001", "张三", "SGE20240503100000", "2024-05-03");
    accident(false, west, "京A00002", "李四", "SGE20240601100000", "2024-06-01", "人保财险");
    accident(true, east, "京A00001", "王五", "SGC20240504100000", "2024-05-04");
    accident(true, west, "京A00002", "赵六", "SGC20240602100000", "2024-06-02", "人保财险");
    const app::WindowContext c = page(QStringLiteral("总部"), "lstAccE");
    {
        // In its own block, so that this query is gone before page() is called again below.
        app::frmAccidentESerach d(c);
        // Typing narrows the list at once, with no call of search(), and part of the name is
        // enough.
        d.field("Text1")->setText(QStringLiteral("李"));
        EXPECT_EQ(column(main, "lstAccE", 0), QStringLiteral("SGE20240601100000"));
        d.field("Text1")->clear();
        d.field("Text3")->setText(QStringLiteral("京A"));
        EXPECT_EQ(column(main, "lstAccE", 0), QStringLiteral("SGE20240503100000,SGE20240601100000"));
        // Unlike the typed fields above, the insurer is followed by search() before the list is
        // read. 平安 is part of 平安保险 and not of 人保财险.
        d.setText("Combo1", QStringLiteral("平安"));
        d.search();
        EXPECT_EQ(column(main, "lstAccE", 0), QStringLiteral("SGE20240503100000"));
        // Has to be emptied first: the accident of 1 June is insured with 人保财险 and would not pass
        // 平安.
        d.setText("Combo1", QString());
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        // Start and end on the same day still find that day's accident, so both limits are
        // inclusive.
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2024, 6, 1));
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2024, 6, 1));
        d.search();
        EXPECT_EQ(column(main, "lstAccE", 0), QStringLiteral("SGE20240601100000"));
    }
    // This west is the user's context and hides the vehicle ID of the same name used above.
    const app::WindowContext west = page(QStringLiteral("西城店"), "lstAccC");
    app::frmAccidentCSerach d(west);
    // 京A fits the plates of both customer accidents; the shop still holds the east one back.
    d.field("Text3")->setText(QStringLiteral("京A"));
    EXPECT_EQ(column(main, "lstAccC", 0), QStringLiteral("SGC20240602100000"));
    EXPECT_EQ(column(main, "lstAccC", 2), QStringLiteral("赵六"));
    d.field("Text1")->setText(QStringLiteral("王"));
    EXPECT_EQ(column(main, "lstAccC", 0), QString());
}

TEST_F(AccidentWindows, ViewsShowTheAccidentAndPrintItUnderItsPlate) {
    for (const bool customer : {false, true}) {
        // Both passes use one BH and accident() finds its row by it, so the earlier accident goes
        // first.
        exec(QStringLiteral("DELETE FROM accident"));
        accident(customer, west, "京A00002", customer ? "赵六" : "李四", "SG20240601100000", "2024-06-01");
        page(QStringLiteral("总部"), listOf(customer));
        main->list(QLatin1String(listOf(customer)))->selectRow(0);
        std::unique_ptr<QDialog> w = app::createWindow(customer ? QStringLiteral("frmAccidentCOpen")
                                                                : QStringLiteral("frmAccidentEOpen"),
                                                       main->context(QLatin1String(listOf(customer))));
        auto* view = static_cast<app::RecordView*>(w.get());
        EXPECT_EQ(view->text("Text1"), QStringLiteral("京A00002"));
        EXPECT_EQ(view->text("Text2"), customer ? QStringLiteral("赵六") : QStringLiteral("李四"));
        EXPECT_EQ(view->text("Text9"), QStringLiteral("东四路口"));
        view->setText("Text9", QStringLiteral("改过"));  // prints what is stored
        // printed() catches the report instead of showing it. The page text is compared with
        // labels and values run together, as in 地点东四路口, so the expected strings have no blanks.
        const QString page = squeezed(pdfPages(printed([&] { return view->print(); })).join(QString()));
        EXPECT_TRUE(page.startsWith(QStringLiteral("事故违章表"))) << qPrintable(page);
        for (const QString& s : QStringList{QStringLiteral("车牌号:京A00002"),
                                 QStringLiteral("责任人") + (customer ? QStringLiteral("赵六") : QStringLiteral("李四")),
                                 QStringLiteral("投保公司平安保险"), QStringLiteral("地点东四路口"),
                                 QStringLiteral("车损(违章)情况前灯")})
            EXPECT_TRUE(page.contains(s)) << qPrintable(s);
        // Text9 was changed in the window but not saved, so its new text on the page would mean
        // the print took the boxes.
        EXPECT_FALSE(page.contains(QStringLiteral("改过")));
    }
}

}  // namespace
}  // namespace zarv::test

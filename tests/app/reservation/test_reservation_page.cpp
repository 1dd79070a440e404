// The reservation page: both lists by the shop rule, the six buttons of each
// toolbar, the cancels with their question and the exports read back.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/reports/Reports.h"
#include "app/reservation/frmYuDingShow.h"
#include "data/ZarvDBCall.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/hire/HireTest.h"
#include "tests/app/main/SheetCells.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Every test starts with two reservations and two candidates, one of each per shop, so the shop
// rule shows at once in both lists. The helpers read what the lists display and not the tables,
// which is how a test can tell a refilled list from an old one. Windows that buttons open are
// replaced by recorders that note the row key they were given.
class ReservationPage : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ZarvDBCall call;
        // Stored before the earlier reservation, so the expected order of 1 July before 5 July
        // cannot come from the order of inserting.
        call.AddYuDing(QStringLiteral("YD20980705"), west, li, QStringLiteral("2098-07-05 09:00:00"),
                       QStringLiteral("2098-07-06 09:00:00"), QStringLiteral("预定"), QString(), QStringLiteral("钱七"),
                       QStringLiteral("西城店"), QStringLiteral("西城店"), QString(), QStringLiteral("机场"));
        // Has its remarks, driver and place all filled, so that the full row can be compared
        // column by column.
        call.AddYuDing(QStringLiteral("YD20980701"), east, wang, QStringLiteral("2098-07-01 09:00:00"),
                       QStringLiteral("2098-07-03 09:00:00"), QStringLiteral("预定"), QStringLiteral("要儿童座椅"),
                       QStringLiteral("张三"), QStringLiteral("东城店"), QStringLiteral("东城店"), QStringLiteral("要"),
                       QStringLiteral("北京站"));
        call.HYAddYuDing(QStringLiteral("HXYD20980801"), QStringLiteral("Sedan"), wang,
                         QStringLiteral("2098-08-01 09:00:00"), QStringLiteral("2098-08-02 09:00:00"),
                         QStringLiteral("候选"), QStringLiteral("急"), QStringLiteral("张三"), QStringLiteral("东城店"),
                         QString(), QStringLiteral("2098-07-30 09:00:00"));
        // Stored without an answer time, which the list has to show as a blank.
        call.HYAddYuDing(QStringLiteral("HXYD20980802"), QStringLiteral("Wagon"), li,
                         QStringLiteral("2098-08-02 09:00:00"), QStringLiteral("2098-08-03 09:00:00"),
                         QStringLiteral("候选"), QString(), QStringLiteral("钱七"), QStringLiteral("西城店"), QString(),
                         QString());
    }
    // The openers are registered outside the fixture and capture it, so they are taken away before
    // it is gone. The base TearDown follows afterwards.
    void TearDown() override {
        for (const QString& name : opened_.keys()) app::setWindowOpener(name, nullptr);
        HireTest::TearDown();
    }
    QString reservations(int col = 0) const { return column("lstYuDing", col); }
    QString candidates(int col = 0) const { return column("lstHX", col); }
    // Takes the text from the list's own model, so rows deleted from the table remain in the
    // result until the page refills the list.
    QString column(const char* list, int col) const {
        const app::RecordTableModel* m = main->list(QLatin1String(list))->records();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, col);
        return out.join(u',');
    }
    // The numbers in missing are the rights withheld from the user. An empty list withholds none.
    void openPage(const QString& shop, std::initializer_list<int> missing = {}) {
        open(shop, missing);
        main->OpenPage(QStringLiteral("预定车辆信息"));
    }
    // Stands in for a window: records the key of the row it was opened for.
    void watch(const QString& name) {
        // The dash means not opened. A window opened without a row records an empty key, so the
        // two can be told apart.
        opened_.insert(name, QStringLiteral("-"));
        app::setWindowOpener(name, [this, name](const app::WindowContext& c) { opened_[name] = c.key; });
    }
    void click(const char* toolbar, int button) { main->pageToolbarClicked(QLatin1String(toolbar), button); }
    QString vehicleStatus(int vehicle) const {
        return scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {vehicle}).toString();
    }

    // Maps a window's name to the key it was last opened with. Its keys also tell TearDown which
    // openers to remove.
    QHash<QString, QString> opened_;
};

TEST_F(ReservationPage, HeadOfficeSeesEveryShopsListsAShopItsOwn) {
    openPage(QStringLiteral("总部"));
    EXPECT_EQ(reservations(), QStringLiteral("YD20980701,YD20980705"));
    EXPECT_EQ(candidates(), QStringLiteral("HXYD20980801,HXYD20980802"));
    // In the order of the list's columns. The shop appears twice because the current place and the
    // pickup place are separate columns, while 北京站 is the place the vehicle is sent to.
    const QStringList row = {"YD20980701", "王五", "Sedan", "京A10001", "2098-07-01 09:00:00", "2098-07-03 09:00:00",
                             "北京站", "东城店", "东城店", "要", "预定", "张三", "要儿童座椅"};
    for (int i = 0; i < row.size(); ++i)
        EXPECT_EQ(main->list(QStringLiteral("lstYuDing"))->records()->text(0, i), row[i]) << i;
    // The blank in ninth place is the driver, which this candidate was stored without.
    const QStringList candidate = {"HXYD20980801", "王五",   "Sedan", "2098-08-01 09:00:00", "2098-08-02 09:00:00",
                                   "东城店",       "2098-07-30 09:00:00", "候选", "", "张三", "急"};
    for (int i = 0; i < candidate.size(); ++i)
        EXPECT_EQ(main->list(QStringLiteral("lstHX"))->records()->text(0, i), candidate[i]) << i;
    EXPECT_EQ(main->list(QStringLiteral("lstHX"))->records()->text(1, 6), QString());  // no answer time

    openPage(QStringLiteral("西城店"));
    EXPECT_EQ(reservations(), QStringLiteral("YD20980705"));
    EXPECT_EQ(candidates(), QStringLiteral("HXYD20980802"));
    // The other node opens the same page, then the customer-number entry.
    watch(QStringLiteral("frmCuNumberInputPr"));
    main->OpenPage(QStringLiteral("预订管理"));
    EXPECT_EQ(reservations(), QStringLiteral("YD20980705"));
    // An empty key and not the dash: the window was opened, but for no particular row.
    EXPECT_EQ(opened_.value(QStringLiteral("frmCuNumberInputPr")), QString());
}

TEST_F(ReservationPage, ButtonsOpenTheirWindowsForTheSelectedRowOnly) {
    const char* names[] = {"frmCuNumberInputPr", "frmYuDSe", "frmYuDingModify", "frmYDToOK1",
                           "frmYuHXDSe",         "frmYDHWMo", "frmYDHWZ"};
    for (const char* n : names) watch(QLatin1String(n));
    openPage(QStringLiteral("总部"));
    // needsRow marks the buttons that must do nothing, and say nothing, while no row is selected.
    // Adding and searching work without one. Buttons 4 and 6 export and cancel, and have tests of
    // their own.
    const struct {
        const char* toolbar;
        int button;
        const char* window;
        bool needsRow;
    } cases[] = {{"Toolbar12", 2, "frmYuDSe", false},        {"Toolbar12", 3, "frmYuDingModify", true},
                 {"Toolbar12", 5, "frmYDToOK1", true},      {"Toolbar26", 2, "frmYuHXDSe", false},
                 {"Toolbar26", 3, "frmYDHWMo", true},       {"Toolbar26", 5, "frmYDHWZ", true},
                 {"Toolbar12", 1, "frmCuNumberInputPr", false}, {"Toolbar26", 1, "frmCuNumberInputPr", false}};
    for (const auto& c : cases) {
        const QString window = QLatin1String(c.window);
        // Toolbar12 serves the reservations and Toolbar26 the candidates. The name is wrapped in a
        // QByteArray because comparing two char pointers would compare addresses and not text.
        const char* list = QByteArray(c.toolbar) == "Toolbar12" ? "lstYuDing" : "lstHX";
        main->OpenPage(QStringLiteral("预定车辆信息"));  // no row selected
        // Put back for each case because two of them share frmCuNumberInputPr. A key left from the
        // first would hide that the second opened nothing.
        opened_[window] = QStringLiteral("-");
        script->shown.clear();
        click(c.toolbar, c.button);
        // Both sides are booleans: the dash must still be there exactly when the button needs a
        // row.
        EXPECT_EQ(opened_.value(window) == QStringLiteral("-"), c.needsRow) << c.window;
        EXPECT_TRUE(shown().isEmpty()) << c.window;
        if (!c.needsRow) continue;
        // The second row is chosen, so a button that always took the first one would be noticed.
        main->list(QLatin1String(list))->selectRow(1);
        click(c.toolbar, c.button);
        EXPECT_EQ(opened_.value(window), main->list(QLatin1String(list))->selectedKey()) << c.window;
    }
    // 新增 is gated by the right to reserve, as the main toolbar's 预定.
    openPage(QStringLiteral("总部"), {44});
    opened_[QStringLiteral("frmCuNumberInputPr")] = QStringLiteral("-");
    script->shown.clear();
    click("Toolbar12", 1);
    // The refusal has to come instead of the window, so the message and the untouched dash are
    // both checked.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_EQ(opened_.value(QStringLiteral("frmCuNumberInputPr")), QStringLiteral("-"));
}

TEST_F(ReservationPage, CancelAsksOnceThenFreesTheVehicleAndRefillsByTheShopRule) {
    openPage(QStringLiteral("东城店"));
    ASSERT_EQ(reservations(), QStringLiteral("YD20980701"));
    ASSERT_EQ(vehicleStatus(east), QStringLiteral("预定"));
    click("Toolbar12", 6);  // nothing selected
    EXPECT_TRUE(shown().isEmpty());
    // No is answered first because it must leave the reservation in place for the Yes that
    // follows. The vehicle's status goes along: still reserved after No, free to rent after Yes.
    const struct {
        int answer;
        const char* left;
        const char* status;
    } cases[] = {{ui::No, "YD20980701", "预定"}, {ui::Yes, "", "待租"}};
    for (const auto& c : cases) {
        main->list(QStringLiteral("lstYuDing"))->selectRow(0);
        script->shown.clear();
        script->buttons = {c.answer};
        click("Toolbar12", 6);
        // Compares the whole list of messages, so a second question or an extra notice would fail
        // as well.
        EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要删除该项记录")});
        EXPECT_EQ(reservations(), QLatin1String(c.left));
        EXPECT_EQ(vehicleStatus(east), QString::fromUtf8(c.status));
    }
    // The page shows one shop, so the other shop's reservation is looked for in the table itself.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding")).toInt(), 1);  // the west shop's stays
    EXPECT_EQ(vehicleStatus(west), QStringLiteral("预定"));

    // One cancelled at another desk meanwhile: said, nothing asked, the list as it was.
    openPage(QStringLiteral("总部"));
    main->list(QStringLiteral("lstYuDing"))->selectRow(0);
    // Deleted behind the page's back, with the row still selected in the list. The click has to
    // look in the database before asking, since the list alone would still offer the row.
    exec(QStringLiteral("DELETE FROM yuding"));
    script->shown.clear();
    click("Toolbar12", 6);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("该预定已不存在，未能取消。")});
    EXPECT_EQ(reservations(), QStringLiteral("YD20980705"));

    // A candidate: the same question, then removed.
    main->list(QStringLiteral("lstHX"))->selectRow(1);
    script->shown.clear();
    script->buttons = {ui::Yes};
    click("Toolbar26", 6);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要删除该项记录")});
    EXPECT_EQ(candidates(), QStringLiteral("HXYD20980801"));
    // Gone meanwhile: the refusal is shown and the list stays.
    main->list(QStringLiteral("lstHX"))->selectRow(0);
    exec(QStringLiteral("DELETE FROM hxyd"));
    script->shown.clear();
    script->buttons = {ui::Yes};
    click("Toolbar26", 6);
    // Looks for the refusal among all messages, because with Yes on hand the question may be shown
    // before it.
    EXPECT_TRUE(shown().join(u' ').contains(QStringLiteral("该候选预定已不存在。")));
    EXPECT_EQ(candidates(), QStringLiteral("HXYD20980801"));
}

TEST_F(ReservationPage, ExportsWriteBothListsUnderTheirHeaders) {
    // The directory and the exported files in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    openPage(QStringLiteral("总部"));
    // The sheet has one column more than the list, a running number in front. So row, the count of
    // list columns to compare, is one less than the headers: 13 against 14 and 11 against 12.
    const struct {
        const char* toolbar;
        const char* file;
        QStringList headers;
        int row;
        const char* list;
    } cases[] = {
        {"Toolbar12",
         "yd.xlsx",
         {"编号", "预定编号", "客户名称", "车辆型号", "车牌号", "取车时间", "还车时间", "派车地点", "当前位置", "取车位置",
          "司机", "状态", "经办人", "备注"},
         13,
         "lstYuDing"},
        {"Toolbar26",
         "hx.xlsx",
         {"编号", "候选预定编号", "客户名称", "车辆型号", "取车时间", "还车时间", "预定分部", "答复时间", "状态", "司机",
          "经办人", "备注"},
         11,
         "lstHX"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.file));
        // Supplies the path that the export's file question is answered with.
        script->files = {path};
        click(c.toolbar, 4);
        const QHash<QString, QString> cells = readSheet(path);
        // The column letter is counted up from A, so the fourteenth header, i = 13, is read from
        // N1. This holds up to Z, and neither sheet comes near it.
        for (int i = 0; i < c.headers.size(); ++i)
            EXPECT_EQ(cells.value(QString(QChar(u'A' + i)) + u'1'), c.headers[i]) << c.file << i;
        // The cell after the last header must be missing, O1 for the reservations and M1 for the
        // candidates, so an extra column would be noticed.
        EXPECT_FALSE(cells.contains(QString(QChar(u'A' + int(c.headers.size()))) + u'1')) << c.file;
        // Row 1 holds the headers, so the second record stands in row 3 and carries the number 2.
        EXPECT_EQ(cells.value("A3"), QStringLiteral("2"));
        const app::RecordTableModel* m = main->list(QLatin1String(c.list))->records();
        // List column 0 lands in B because A is taken by the running number. Sheet row 3 is list
        // row 1 for the same reason as above.
        for (int i = 0; i < c.row; ++i)
            EXPECT_EQ(cells.value(QString(QChar(u'B' + i)) + u'3'), m->text(1, i)) << c.file << i;
        // Two records end at row 3, so anything in row 4 would be a surplus line.
        EXPECT_FALSE(cells.contains("A4"));
    }
}

// The double-click opens the view; what is typed there changes neither the print nor the row.
TEST_F(ReservationPage, ViewShowsTheReservationAndPrintsTheStoredOne) {
    openPage(QStringLiteral("总部"));
    app::PageList* list = main->list(QStringLiteral("lstYuDing"));
    list->selectRow(0);
    QString opened;
    // Set up before the double-click that opens the view. The text is copied out while the view
    // exists and compared afterwards.
    onModal<app::frmYuDingShow>([&](app::frmYuDingShow* w) { opened = w->text("Text1"); });
    main->listDoubleClicked(list);
    EXPECT_EQ(opened, QStringLiteral("YD20980701"));

    // A second view is built directly on the selected row, so the test can type into it and press
    // its button without a modal loop.
    app::frmYuDingShow d(main->context(QStringLiteral("lstYuDing")));
    const struct {
        const char* box;
        const char* value;
    } fields[] = {{"Text1", "YD20980701"}, {"Text2", "王五"},   {"Text6", "京A10001"},
                  {"Text3", "2098-07-01 09:00:00"}, {"Text7", "2098-07-03 09:00:00"}, {"Text4", "东城店"},
                  {"Text8", "东城店"},     {"Text5", "张三"},   {"Text9", "要"},
                  {"Text11", "北京站"},    {"Text10", "要儿童座椅"}};
    for (const auto& f : fields) EXPECT_EQ(d.text(f.box), QString::fromUtf8(f.value)) << f.box;
    // Typed over the customer's name and never saved. The print has to go back to the stored row,
    // so this text must not turn up on the page.
    d.setText("Text2", QStringLiteral("改过的名字"));

    QByteArray pdf;
    // Catches the report as PDF bytes instead of showing it. The handler refers to the local pdf,
    // so the previous one is restored right after the click.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    report::setPreviewHandler(before);
    const QStringList pages = pdfPages(pdf);
    // pages[0] is read next, so a missing page has to end the test here.
    ASSERT_EQ(pages.size(), 1);
    const QString page = squeezed(pages[0]);
    EXPECT_TRUE(page.startsWith(QStringLiteral("车辆预定表"))) << qPrintable(page);
    for (const char* part : {"预定编号YD20980701", "客户名称王五", "车牌号京A10001", "取车位置东城店", "司机要",
                             "备注要儿童座椅"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(page.contains(QStringLiteral("改过的名字")));
    // The data environment used for the print must not outlive it.
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv3));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding")).toInt(), 2);

    // Gone meanwhile: the view opens empty.
    exec(QStringLiteral("DELETE FROM yuding"));
    // The list was not refilled, so its selected row still gives the context the key of a deleted
    // reservation. The view finds no such row and leaves its boxes blank.
    app::frmYuDingShow gone(main->context(QStringLiteral("lstYuDing")));
    EXPECT_EQ(gone.text("Text1"), QString());
}

}  // namespace
}  // namespace zarv::test

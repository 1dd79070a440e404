// The rescue road: the contract number checked, the finder, the acceptance
// filled from the contract, its checks in order, the question, the stored call
// on the page (a branch user's page by the own shop); the change, the search as
// typed, the delete asked twice and the export read back.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <tuple>

#include "app/common/PageList.h"
#include "app/desk/ComplaintWindows.h"
#include "app/desk/RescueWindows.h"
#include "app/main/frmMain.h"
#include "tests/app/desk/DeskAppTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

// Takes rescue calls from the contract number to the stored row and back out through change,
// search, delete and export. Rows are either put into jy directly by addCall or entered through
// the windows, and the results are read from the page list, from the database or from an exported
// sheet. Windows that open modally are handled by a function given to whenShown beforehand, and
// questions are answered from the queue in script->buttons. A branch user's page shows the calls
// of the own shop only, so the shop given to open() decides which rows a test can expect.
class Rescue : public DeskAppTest {
protected:
    // Bypasses the windows and their checks. Every call belongs to contract kPact and has the same
    // telephone, vehicle and content, so rows differ only in customer, time and shop.
    void addCall(const QString& customer, const QString& at, const QString& shop) {
        exec(QStringLiteral("INSERT INTO jy (Customer, Phone, HireID, VehicleName, SerialNumber, JYNR, CLJG, Employee, "
                            "SLSJ, Descri, address, Rshop) VALUES (?, '1380', ?, '帕萨特', '京A00003', '爆胎', '', "
                            "'员工甲', ?, '', '机场路', ?)"),
             {customer, kPact, at, shop});
    }
    // Column 1 of the open page's list, joined by commas in list order.
    QString customers() const { return column(main, "lstJY", 1); }
    // The acceptance the entry opens for the number, run over `check`.
    void accept(const QString& number, const std::function<void(app::frmJYSL&)>& check) {
        app::frmJYInput input(main->context(QStringLiteral("lstJY")));
        type(&input, "Text1", number);
        bool opened = false;
        whenShown([&](QDialog& d) {
            opened = true;
            check(dynamic_cast<app::frmJYSL&>(d));
        });
        input.confirm();
        EXPECT_TRUE(opened);
    }
};

TEST_F(Rescue, AnUnknownNumberOpensNothingAndTheFinderHandsANumberBack) {
    open(QStringLiteral("总部"));
    app::frmJYInput input(main->context(QStringLiteral("lstJY")));
    bool opened = false;
    // Set before the loop, although only find() should open a window, so that a window opened by a
    // wrong number would be noticed there.
    whenShown([&](QDialog& d) {
        opened = true;
        auto& finder = dynamic_cast<app::frmJYCZ&>(d);
        EXPECT_EQ(column(&finder, "lstCU", 0), kPact);  // every open contract at opening
        type(&finder, "Text3", QStringLiteral("京B"));
        EXPECT_EQ(column(&finder, "lstCU", 0), QString());
        finder.choose();  // no row: nothing
        EXPECT_NE(finder.result(), QDialog::Accepted);
        // The plate filter has just emptied the list, so it is taken away before the search by
        // customer.
        type(&finder, "Text3", QString());
        type(&finder, "Text2", QStringLiteral("王"));
        finder.lstCU->selectRow(0);
        finder.choose();
    });
    // An empty number is treated like one that does not exist: same message, no window.
    for (const char* typed : {"", "HT1999"}) {
        type(&input, "Text1", QString::fromUtf8(typed));
        script->shown.clear();
        input.confirm();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("未知的合同编号")}) << typed;
        EXPECT_FALSE(opened);
    }
    input.find();
    EXPECT_TRUE(opened);
    // The accepted finder writes the number of the chosen row into the entry's box.
    EXPECT_EQ(textOf(&input, "Text1"), kPact);
}

TEST_F(Rescue, TheAcceptanceChecksInOrderAsksAndStores) {
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("救援管理"));
    // A call of another shop, stored after the page was opened. It is the 1 in the row counts
    // below, and it must still be missing when the page is refilled at the end.
    addCall(QStringLiteral("他店客户"), QStringLiteral("2024-05-01 08:00:00"), QStringLiteral("西城店"));
    accept(kPact, [&](app::frmJYSL& d) {
        EXPECT_EQ(textOf(&d, "Text2"), QStringLiteral("王五"));
        EXPECT_EQ(textOf(&d, "Text3"), QStringLiteral("13800000001"));
        EXPECT_EQ(textOf(&d, "Text4"), QStringLiteral("帕萨特"));
        EXPECT_EQ(textOf(&d, "Text5"), QStringLiteral("京A00003"));
        // The customer comes from the contract and cannot be edited in the acceptance.
        EXPECT_FALSE(d.field("Text2")->isEnabled());
        // A branch user's own shop, unchangeable, with its manager and telephone; the clerk the user.
        EXPECT_EQ(textOf(&d, "Combo2"), QStringLiteral("东城店"));
        EXPECT_FALSE(d.box("Combo2")->isEnabled());
        EXPECT_EQ(textOf(&d, "Text11"), QStringLiteral("东店长"));
        EXPECT_EQ(textOf(&d, "Text12"), QStringLiteral("020-1111"));
        EXPECT_TRUE(textOf(&d, "Combo1").startsWith(QStringLiteral("员工")));
        const struct {
            const char* box;
            const char* value;
            const char* message;
        } cases[] = {{"Text3", "", "联系电话不能为空"},
                     {"Text6", "", "救援内容不能为空"},
                     {"Text8", "2024-13-01 10:00", "类型错误"},
                     {"Text8", "", "类型错误"}};
        // Every round first restores good values and then spoils one box, so exactly one message
        // can be due. Month 13 and an empty time give the same message.
        for (const auto& c : cases) {
            type(&d, "Text3", QStringLiteral("13800000001"));
            type(&d, "Text6", QStringLiteral("爆胎"));
            type(&d, "Text8", QStringLiteral("2024-05-03 10:00:00"));
            type(&d, c.box, QString::fromUtf8(c.value));
            script->shown.clear();
            d.save();
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.box << c.value;
            // Still only the call of the other shop: a refused save stores nothing.
            EXPECT_EQ(rows(QStringLiteral("jy")), 1);
        }
        // The last round spoiled only the time, so the telephone and content are still good. The
        // loose form 2024/5/3 10:00 is accepted and stored as 2024-05-03 10:00:00.
        type(&d, "Text8", QStringLiteral("2024/5/3 10:00"));
        type(&d, "Text10", QStringLiteral("机场高速"));
        // No to the question stores nothing and leaves the boxes as typed, so the same window can
        // be saved again with Yes.
        script->buttons = {ui::No};
        d.save();
        EXPECT_EQ(rows(QStringLiteral("jy")), 1);
        EXPECT_EQ(textOf(&d, "Text10"), QStringLiteral("机场高速"));
        script->buttons = {ui::Yes};
        d.save();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    // One string compares three columns at once. In SQL a NULL in any of them would make the whole
    // result NULL and fail the test.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SLSJ || '|' || Rshop || '|' || address FROM jy WHERE Customer = ?"),
                     {QStringLiteral("王五")})
                  .toString(),
              QStringLiteral("2024-05-03 10:00:00|东城店|机场高速"));
    // The page refilled by the own shop: the other shop's call stays out.
    EXPECT_EQ(customers(), QStringLiteral("王五"));
}

TEST_F(Rescue, HeadOfficePicksAShopAndSeesItsManager) {
    open(QStringLiteral("总部"));
    accept(kPact, [&](app::frmJYSL& d) {
        EXPECT_TRUE(d.box("Combo2")->isEnabled());
        // Head office has no shop of its own, so none is chosen in advance. Manager and telephone
        // follow once a shop is picked.
        EXPECT_EQ(textOf(&d, "Combo2"), QString());
        type(&d, "Combo2", QStringLiteral("西城店"));
        EXPECT_EQ(textOf(&d, "Text11"), QStringLiteral("西店长"));
        EXPECT_EQ(textOf(&d, "Text12"), QStringLiteral("020-2222"));
        type(&d, "Text6", QStringLiteral("没油"));
        // Taking the shop away again after the content is filled leaves the shop as the thing the
        // save complains about.
        type(&d, "Combo2", QString());
        script->shown.clear();
        d.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("所属网点不能为空")});
    });
}

TEST_F(Rescue, TheChangeStoresWhatItMayAndKeepsTheRest) {
    // Stored before the main window opens its page, so the row is there to be selected.
    addCall(QStringLiteral("王五"), QStringLiteral("2024-05-03 09:00:00"), QStringLiteral("东城店"));
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("救援管理"));
    main->list(QStringLiteral("lstJY"))->selectRow(0);
    app::frmJYUpdate change(main->context(QStringLiteral("lstJY")));
    EXPECT_TRUE(change.mayChange());
    EXPECT_EQ(textOf(&change, "Text6"), QStringLiteral("爆胎"));
    EXPECT_EQ(textOf(&change, "Combo2"), QStringLiteral("东城店"));
    EXPECT_EQ(textOf(&change, "Text11"), QStringLiteral("东店长"));
    // The telephone can be read but not changed, and the stored row below still has 1380.
    EXPECT_TRUE(change.field("Text3")->isReadOnly());
    const struct {
        const char* box;
        const char* value;
        const char* message;
    } cases[] = {{"Text6", "", "救援内容不能为空"}, {"Text8", "明天", "类型错误"}, {"Combo1", "", "经办人不能为空"}};
    // As in the acceptance, good values go in first and one is spoiled. The clerk is chosen from a
    // list, so it is emptied with index -1, which means no selection in a QComboBox.
    for (const auto& c : cases) {
        type(&change, "Text6", QStringLiteral("拖车"));
        type(&change, "Text8", QStringLiteral("2024-05-03 11:00"));
        change.box("Combo1")->setCurrentIndex(0);
        if (QString::fromUtf8(c.box) == u"Combo1")
            change.box("Combo1")->setCurrentIndex(-1);
        else
            type(&change, c.box, QString::fromUtf8(c.value));
        script->shown.clear();
        change.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.box;
    }
    // The last round left no clerk selected, so one is chosen again. The content is still 拖车 from
    // that round.
    change.box("Combo1")->setCurrentIndex(0);
    type(&change, "Text8", QStringLiteral("2024-05-03 11:00"));
    type(&change, "Combo2", QStringLiteral("西城店"));
    script->buttons = {ui::Yes};
    change.save();
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT JYNR || '|' || SLSJ || '|' || Rshop || '|' || Phone FROM jy")).toString(),
              QStringLiteral("拖车|2024-05-03 11:00:00|西城店|1380"));
    // The page shows the new content without being opened again, so saving also refills the list.
    EXPECT_EQ(column(main, "lstJY", 6), QStringLiteral("拖车"));
}

// The captions of a window's grid row by row, left to right.
QStringList captionsInOrder(const QWidget& w) {
    // A window without a grid gives an empty list, which then fails the comparison with the
    // captions.
    const auto* grid = w.findChild<QGridLayout*>();
    if (!grid) return {};
    std::vector<std::tuple<int, int, QString>> at;
    for (int i = 0; i < grid->count(); ++i)
        if (auto* l = qobject_cast<QLabel*>(grid->itemAt(i)->widget())) {
            int row, col, rows, cols;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            at.emplace_back(row, col, l->text());
        }
    // The grid hands out its items in the order they were added. Tuples compare by row first and
    // then by column, which gives the reading order on the screen.
    std::sort(at.begin(), at.end());
    QStringList out;
    for (const auto& [row, col, text] : at) out << text;
    return out;
}

// The rescue and complaint windows lay their boxes out top to bottom in the
// order of their tables; the complaint's content is the one of several lines.
TEST_F(Rescue, TheRecordWindowsStandInTheOrderOfTheirBoxes) {
    addCall(QStringLiteral("王五"), QStringLiteral("2024-05-03 09:00:00"), QStringLiteral("东城店"));
    exec(QStringLiteral("INSERT INTO ts (Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri) "
                        "VALUES ('王五', '中山路1号', '1380', '车辆不洁', '', '东城店', '2024-05-03 10:00:00', '', '')"));
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("救援管理"));
    main->list(QStringLiteral("lstJY"))->selectRow(0);
    main->OpenPage(QStringLiteral("投诉管理"));
    main->list(QStringLiteral("lstTS"))->selectRow(0);
    // Both contexts are taken after both rows are selected and are kept by value, because the
    // windows are built from them later, one per case.
    const app::WindowContext rescue = main->context(QStringLiteral("lstJY"));
    const app::WindowContext complaint = main->context(QStringLiteral("lstTS"));
    // The complaint's entry and change windows share one layout, so they share one list of
    // captions. The window that only shows a complaint has its own.
    const QStringList complaintChange = {"客户名称", "地址",     "联系电话", "投诉内容", "处理结果",
                                         "所属网点", "受理时间", "客户意见", "备注"};
    const struct {
        // A function instead of a window, so that each window is built when its turn comes and is
        // destroyed before the next one.
        std::function<std::unique_ptr<app::FormDialog>()> open;
        QStringList captions;
    } cases[] = {
        {[&] { return std::make_unique<app::frmJYUpdate>(rescue); },
         {"合同编号", "客户名称", "联系电话", "车辆名称", "车牌号", "救援地点", "所属网点", "电话", "店长", "救援内容",
          "处理结果", "经办人", "受理时间", "备注"}},
        {[&] { return std::make_unique<app::frmJYShow>(rescue); },
         {"合同编号", "客户名称", "联系电话", "车辆名称", "车牌号", "救援内容", "处理结果", "经办人", "受理时间",
          "备注"}},
        {[&] { return std::make_unique<app::frmTSSL>(complaint, kCustomerNumber); }, complaintChange},
        {[&] { return std::make_unique<app::frmTSUpdate>(complaint); }, complaintChange},
        {[&] { return std::make_unique<app::frmTSShow>(complaint); },
         {"客户名称", "联系电话", "地址", "投诉内容", "处理结果", "客户意见", "经办人", "受理时间", "备注"}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<app::FormDialog> w = c.open();
        // Puts the window's name into every failure message of the round.
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(captionsInOrder(*w), c.captions);
        const bool complaintWindow = w->objectName().startsWith(u"frmTS");
        // A box of several lines for the complaint, one line for the rest.
        for (const char* name : {"Text3", "Text6", "Text9"})
            EXPECT_EQ(w->lines(name) != nullptr, complaintWindow && qstrcmp(name, "Text3") == 0) << name;
    }
}

TEST_F(Rescue, TheSearchNarrowsAsTypedOverEveryShop) {
    // The apostrophe would end a string in SQL, so this name shows that typed text reaches the
    // search as data. The search for o' in lower case has to find it as well.
    addCall(QStringLiteral("O'Brien"), QStringLiteral("2024-05-03 10:00:00"), QStringLiteral("西城店"));
    // Midnight at the start of 4 May is the first moment outside a search for 3 May. The search by
    // date below must leave it out while keeping 10:00 on the 3rd.
    addCall(QStringLiteral("王五"), QStringLiteral("2024-05-04 00:00:00"), QStringLiteral("东城店"));
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("救援管理"));
    // Before any search the page holds only the calls of the user's own shop.
    EXPECT_EQ(customers(), QStringLiteral("王五"));
    app::frmJYSe search(main->context(QStringLiteral("lstJY")));
    type(&search, "Text1", QStringLiteral("o'"));
    EXPECT_EQ(customers(), QStringLiteral("O'Brien"));  // another shop's call
    type(&search, "Text1", QString());
    // An empty box matches every call, and the page does not fall back to the own shop.
    EXPECT_EQ(customers(), QStringLiteral("O'Brien,王五"));
    search.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    // Both ends are the same day, so the range has to cover that whole day and not just its first
    // moment.
    for (const char* picker : {"DTPicker1", "DTPicker2"})
        search.findChild<QDateEdit*>(QLatin1String(picker))->setDate(QDate(2024, 5, 3));
    EXPECT_EQ(customers(), QStringLiteral("O'Brien,王五"));  // ticking alone searches nothing
    search.search();
    EXPECT_EQ(customers(), QStringLiteral("O'Brien"));  // the 10:00 call of the day
}

TEST_F(Rescue, DeleteAsksTwiceAndTheExportReadsBack) {
    addCall(QStringLiteral("甲"), QStringLiteral("2024-05-03 10:00:00"), QStringLiteral("东城店"));
    addCall(QStringLiteral("乙"), QStringLiteral("2024-05-03 11:00:00"), QStringLiteral("东城店"));
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("救援管理"));
    const struct {
        // The answers are used up in order. A No to the first question ends it there, so one
        // answer is enough for that case, and only two times Yes removes the row.
        std::deque<int> answers;
        const char* left;
    } cases[] = {{{ui::No}, "甲,乙"}, {{ui::Yes, ui::No}, "甲,乙"}, {{ui::Yes, ui::Yes}, "甲"}};
    for (const auto& c : cases) {
        // Row 1 is 乙. It is selected again in every round, so that no round relies on what the one
        // before left selected.
        main->list(QStringLiteral("lstJY"))->selectRow(1);
        script->buttons = c.answers;
        // Index 5 of this toolbar deletes, index 4 exports.
        main->pageToolbarClicked(QStringLiteral("Toolbar22"), 5);
        EXPECT_EQ(customers(), QString::fromUtf8(c.left));
    }
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("jy.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar22"), 4);
    const QHash<QString, QString> cells = readSheet(dir.filePath(QStringLiteral("jy.xlsx")));
    const QStringList headers = {"编号",   "合同编号", "客户名称", "联系电话", "车辆名称", "车牌号",
                                 "救援地点", "救援内容", "处理结果", "经办人",   "受理时间", "备注"};
    // Column letters are counted up from A, so the twelve headers stand in A1 to L1.
    for (int i = 0; i < headers.size(); ++i) EXPECT_EQ(cells.value(QString(QChar(u'A' + i)) + u'1'), headers[i]);
    EXPECT_EQ(cells.value("B2"), kPact);
    EXPECT_EQ(cells.value("C2"), QStringLiteral("甲"));
    EXPECT_EQ(cells.value("K2"), QStringLiteral("2024-05-03 10:00:00"));
    // One call is left after the deletes, so the sheet ends at row 2.
    EXPECT_FALSE(cells.contains("A3"));
}

}  // namespace
}  // namespace zarv::test

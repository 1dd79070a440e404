// The complaint road: the customer number checked, the finder over every shop's
// customers, the acceptance with the customer's data and the shop by the
// session, its checks, the stored complaint on the page; the change, the search
// and the change dialogs of all three pages without the right to change.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/desk/ComplaintWindows.h"
#include "app/desk/Consultations.h"
#include "app/main/frmMain.h"
#include "tests/app/common/LinesTyping.h"
#include "tests/app/desk/DeskAppTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

// Drives the complaint windows and compares the result with the table ts and the list lstTS. The
// windows are built on the page's context, so the row selected in the list decides which record a
// change or view loads. Questions are answered through script->buttons and files named through
// script->files, both filled before the step that asks; shown() gives the messages, and
// script->shown is cleared first where the exact list counts. A modal dialog is worked by a
// callback handed to whenShown before the call that opens it.
class Complaints : public DeskAppTest {
protected:
    // The two rows a test adds differ in customer and shop alone, the shop going into Employee.
    // Both are bound as parameters, so a name such as O'Brien needs no escaping here.
    void addComplaint(const QString& customer, const QString& shop) {
        exec(QStringLiteral("INSERT INTO ts (Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri) "
                            "VALUES (?, '中山路1号', '1380', '车辆不洁', '', ?, '2024-05-03 10:00:00', '', '')"),
             {customer, shop});
    }
    // Reads the first column of the page's list, joined by commas in row order. It shows what the
    // page displays and not what the table holds, which is how a narrowing search becomes visible.
    QString customers() const { return column(main, "lstTS", 0); }
};

TEST_F(Complaints, TheAcceptanceTakesAKnownCustomerAndStoresTheComplaint) {
    // Opened as head office, where the shop box starts empty and has to be chosen; a branch user
    // gets the own shop filled in.
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("投诉管理"));
    app::frmTSInput input(main->context(QStringLiteral("lstTS")));
    // Messages left from opening the page would spoil the comparison below, which expects the
    // refusal and nothing else.
    script->shown.clear();
    type(&input, "Text1", QStringLiteral("KH9999"));
    input.confirm();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("未知的客户编号，请确认该用户已注册")});
    // The finder lists customers by a part of the mobile number.
    whenShown([&](QDialog& d) {
        // The cast to a reference throws if another dialog turns up, so a wrong window fails the
        // test at once.
        auto& finder = dynamic_cast<app::frmTSCZ&>(d);
        type(&finder, "Text3", QStringLiteral("1234"));
        EXPECT_EQ(column(&finder, "lstCU", 0), kCustomerNumber);
        finder.lstCU->selectRow(0);
        finder.choose();
    });
    // The finder runs inside this call, and the callback picks its first row. The number it hands
    // back replaces the refused KH9999 in Text1, so the next confirm goes through.
    input.find();
    EXPECT_EQ(textOf(&input, "Text1"), kCustomerNumber);
    // confirm() opens the acceptance for the number found. Name and address arrive from the
    // customer's data, without being typed.
    whenShown([&](QDialog& d) {
        auto& sl = dynamic_cast<app::frmTSSL&>(d);
        EXPECT_EQ(textOf(&sl, "Text1"), QStringLiteral("王五"));
        EXPECT_EQ(textOf(&sl, "Text6"), QStringLiteral("中山路1号"));
        EXPECT_EQ(textOf(&sl, "Combo1"), QString());  // head office picks a shop
        const struct {
            const char* box;
            const char* value;
            const char* message;
        } cases[] = {{"Text3", "", "投诉内容不能为空"}, {"Combo1", "", "所属网点不能为空"}, {"Text8", "abc", "类型错误"}};
        // Each turn first restores three good values and then spoils one box, so the single
        // message can come from that box alone. In the second case the text is 服务差 and the date
        // 2024-05-03, but the shop is empty, which gives 所属网点不能为空.
        for (const auto& c : cases) {
            type(&sl, "Text3", QStringLiteral("服务差"));
            type(&sl, "Combo1", QStringLiteral("西城店"));
            type(&sl, "Text8", QStringLiteral("2024-05-03"));
            type(&sl, c.box, QString::fromUtf8(c.value));
            script->shown.clear();
            sl.save();
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.box;
        }
        // The last case left abc in Text8. The text and the shop are still good from that turn, so
        // the date is the one value to put back.
        type(&sl, "Text8", QStringLiteral("2024-05-03"));
        script->buttons = {ui::Yes};
        sl.save();
        EXPECT_EQ(sl.result(), QDialog::Accepted);
    });
    input.confirm();
    EXPECT_EQ(customers(), QStringLiteral("王五"));
    // A date typed without a time is stored as midnight: 2024-05-03 becomes 2024-05-03 00:00:00.
    // The chosen shop lands in Employee.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Employee || '|' || SLSJ || '|' || address FROM ts")).toString(),
              QStringLiteral("西城店|2024-05-03 00:00:00|中山路1号"));
}

TEST_F(Complaints, ABranchUsersComplaintBelongsToTheOwnShop) {
    open(QStringLiteral("东城店"));
    // The acceptance is built directly with a known number, passing over the input window that
    // checks it.
    app::frmTSSL sl(main->context(QStringLiteral("lstTS")), kCustomerNumber);
    EXPECT_EQ(textOf(&sl, "Combo1"), QStringLiteral("东城店"));
    // The shop is fixed for a branch user: the box shows it but cannot be changed.
    EXPECT_FALSE(sl.box("Combo1")->isEnabled());
}

TEST_F(Complaints, TheChangeKeepsTheCustomerAndTheSearchNarrowsAsTyped) {
    addComplaint(QStringLiteral("王五"), QStringLiteral("东城店"));
    addComplaint(QStringLiteral("O'Brien"), QStringLiteral("西城店"));
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("投诉管理"));
    EXPECT_EQ(customers(), QStringLiteral("王五,O'Brien"));  // every shop's complaints
    {
        // The block ends the search window before the change begins. Its last search matches both
        // complaints, so row 0 is 王五 again when it is selected below.
        app::frmTSSe search(main->context(QStringLiteral("lstTS")));
        // A lone quote is both a real search text and a character that would end an SQL string. It
        // must match O'Brien and leave 王五 out.
        type(&search, "Text1", QStringLiteral("'"));
        EXPECT_EQ(customers(), QStringLiteral("O'Brien"));
        // Emptying the box drops its condition. The text searched next is the same in both rows,
        // so both come back.
        type(&search, "Text1", QString());
        type(&search, "Text3", QStringLiteral("不洁"));
        EXPECT_EQ(customers(), QStringLiteral("王五,O'Brien"));
    }
    main->list(QStringLiteral("lstTS"))->selectRow(0);
    app::frmTSUpdate change(main->context(QStringLiteral("lstTS")));
    EXPECT_EQ(textOf(&change, "Text3"), QStringLiteral("车辆不洁"));
    // The customer cannot be edited in a change, and the stored row below still names 王五.
    EXPECT_FALSE(change.field("Text1")->isEnabled());
    type(&change, "Text3", QStringLiteral("已清洗"));
    type(&change, "Text5", QStringLiteral("满意"));
    script->buttons = {ui::Yes};
    change.save();
    EXPECT_EQ(change.result(), QDialog::Accepted);
    // The row is looked up by its shop, which differs between the two complaints, so this also
    // proves that the selected record was the one changed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Customer || '|' || TSNR || '|' || KHYJ FROM ts WHERE Employee = ?"),
                     {QStringLiteral("东城店")})
                  .toString(),
              QStringLiteral("王五|已清洗|满意"));
}

// The complaint is a box of several lines with a scroll bar in the acceptance,
// the change and the view: loaded whole, typed with a line break up to 100
// characters and stored so; the view only shows it.
TEST_F(Complaints, TheComplaintTakesSeveralLinesUpToItsLimit) {
    const QString stored = QStringLiteral("车辆不洁\n座椅有污渍");
    exec(QStringLiteral("INSERT INTO ts (Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri) "
                        "VALUES ('王五', '中山路1号', '1380', ?, '', '东城店', '2024-05-03 10:00:00', '', '')"),
         {stored});
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("投诉管理"));
    // The selection comes before the context is taken, since the change and the view load the
    // stored text of this row.
    main->list(QStringLiteral("lstTS"))->selectRow(0);
    const app::WindowContext c = main->context(QStringLiteral("lstTS"));
    app::frmTSSL acceptance(c, kCustomerNumber);
    app::frmTSUpdate change(c);
    app::frmTSShow view(c);
    // The acceptance starts empty although a row is selected, because it begins a new complaint;
    // the other two load both stored lines. The view alone is read-only.
    const struct {
        app::FormDialog* window;
        QString loaded;
        bool readOnly;
    } cases[] = {{&acceptance, QString(), false}, {&change, stored, false}, {&view, stored, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.window->objectName().toStdString());
        QPlainTextEdit* box = k.window->lines("Text3");
        // Stops here if the window has no such box, as the checks below use the pointer.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->toPlainText(), k.loaded);
        EXPECT_EQ(box->isReadOnly(), k.readOnly);
    }
    change.show();
    const QString typed = typePastLimit(change, "Text3", 100);
    script->buttons = {ui::Yes};
    change.save();
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TSNR FROM ts")).toString(), typed);
}

// The page's export: the export's own headers over the rows the list shows, also after a
// search replaced them, numbered from 1.
TEST_F(Complaints, TheExportHoldsTheRowsTheListShows) {
    addComplaint(QStringLiteral("王五"), QStringLiteral("东城店"));
    addComplaint(QStringLiteral("O'Brien"), QStringLiteral("西城店"));
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("投诉管理"));
    QTemporaryDir dir;
    // The export takes its target from this list, so the path must be there before the toolbar
    // button is clicked.
    script->files = {dir.filePath(QStringLiteral("ts.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar23"), 4);
    QHash<QString, QString> cells = readSheet(dir.filePath(QStringLiteral("ts.xlsx")));
    const QStringList headers = {"编号",     "客户名称", "地址",     "联系电话", "投诉内容",
                                 "处理结果", "所属网点", "受理时间", "客户意见", "备注"};
    // The cell name is built from the index, so header 0 is looked for in A1 and header 9 in J1.
    // This works for up to 26 columns.
    for (int i = 0; i < headers.size(); ++i) EXPECT_EQ(cells.value(QString(QChar(u'A' + i)) + u'1'), headers[i]);
    const char* const first[][2] = {{"A2", "1"},        {"B2", "王五"},    {"C2", "中山路1号"},
                                    {"D2", "1380"},     {"E2", "车辆不洁"}, {"G2", "东城店"},
                                    {"H2", "2024-05-03 10:00:00"}, {"A3", "2"}, {"B3", "O'Brien"}};
    for (const auto& c : first) EXPECT_EQ(cells.value(QLatin1String(c[0])), QString::fromUtf8(c[1])) << c[0];
    // Two complaints fill rows 2 and 3, so a value in A4 would mean a row too many.
    EXPECT_FALSE(cells.contains("A4"));
    app::frmTSSe search(main->context(QStringLiteral("lstTS")));
    type(&search, "Text1", QStringLiteral("'"));
    script->files = {dir.filePath(QStringLiteral("found.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar23"), 4);
    cells = readSheet(dir.filePath(QStringLiteral("found.xlsx")));
    // The numbering follows the rows shown: O'Brien was number 2 in the first export and is number
    // 1 here.
    EXPECT_EQ(cells.value("A2"), QStringLiteral("1"));
    EXPECT_EQ(cells.value("B2"), QStringLiteral("O'Brien"));
    EXPECT_EQ(cells.value("G2"), QStringLiteral("西城店"));
    EXPECT_FALSE(cells.contains("A3"));
}

// Without the page's right to change, each change dialog opens to read only and its save
// says "权限限制".
TEST_F(Complaints, EachChangeDialogOpensReadOnlyWithoutItsRight) {
    addComplaint(QStringLiteral("王五"), QStringLiteral("东城店"));
    exec(QStringLiteral("INSERT INTO jy (Customer, HireID, JYNR, Employee, SLSJ, Rshop) VALUES "
                        "('王五', ?, '爆胎', '员工甲', '2024-05-03 10:00:00', '总部')"),
         {kPact});
    exec(QStringLiteral("INSERT INTO zx (lx, mc, dateon) VALUES ('车辆咨询', '车型咨询', '2024-05-03 10:00:00')"));
    // Each case names the right the user goes without, the page and list that lead to the window,
    // and the window's save button.
    const struct {
        int right;
        const char* page;
        const char* list;
        const char* window;
        const char* save;
    } cases[] = {{127, "救援管理", "lstJY", "frmJYUpdate", "Command2"},
                 {132, "投诉管理", "lstTS", "frmTSUpdate", "Command2"},
                 {117, "咨询管理", "lstZX", "frmZX", "Command1"}};
    for (const auto& c : cases) {
        // The rights belong to the opened session, so the program is opened anew for each case.
        open(QStringLiteral("总部"), {c.right});
        main->OpenPage(QString::fromUtf8(c.page));
        main->list(QLatin1String(c.list))->selectRow(0);
        // The window comes back as a plain QDialog made from its name. One of the three casts
        // below matches it, and that branch calls its save.
        std::unique_ptr<QDialog> w = app::createWindow(QLatin1String(c.window), main->context(QLatin1String(c.list)));
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_FALSE(w->findChild<QPushButton*>(QLatin1String(c.save))->isEnabled()) << c.window;
        script->shown.clear();
        // save() is called directly because a disabled button cannot be clicked. It shows that the
        // method refuses on its own as well.
        if (auto* jy = dynamic_cast<app::frmJYUpdate*>(w.get())) jy->save();
        if (auto* ts = dynamic_cast<app::frmTSUpdate*>(w.get())) ts->save();
        if (auto* zx = dynamic_cast<app::frmZX*>(w.get())) zx->save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")}) << c.window;
    }
    // The refusal must also leave the record alone; the rescue text is checked as it was inserted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT JYNR FROM jy")).toString(), QStringLiteral("爆胎"));
}

}  // namespace
}  // namespace zarv::test

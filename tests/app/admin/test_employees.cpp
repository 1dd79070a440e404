// The employees page and its dialogs: the fill, the checks of add and modify
// in their order, the two argument orders stored, the read-only modify, the
// search per keystroke, the delete asked twice, the export and the print.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/admin/EmployeePage.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/admin/AdminTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Object name of the employees page's list; main->list, context and the base fixture's column and
// select all look the list up by it.
const char* kList = "lstEmployee";

class Employees : public AdminTest {
protected:
    // The shops and employees are stored before the page opens, so its first fill already holds
    // them. A test that opens the main window again must open the page again too.
    void SetUp() override {
        AdminTest::SetUp();
        shop(QStringLiteral("总部"));
        shop(QStringLiteral("东城店"));
        // Only this id is kept: tests that change or delete a stored employee address 张三 by
        // EmployeeID and use 李四 as the row that must stay as it was.
        zhang = employee(QStringLiteral("张三"), QStringLiteral("东城店"), QStringLiteral("司机车管员"),
                         QStringLiteral("13900001111"));
        employee(QStringLiteral("李四"), QStringLiteral("总部"), QStringLiteral("店长"), QStringLiteral("13800002222"));
        open();
        main->OpenPage(QStringLiteral("职员信息"));
    }
    app::WindowContext context() { return main->context(QString::fromLatin1(kList)); }
    // Selects the row of that name.
    void pick(const QString& name) {
        // Column 0 holds the name. The loop does not stop at a match, and a name that is not
        // listed leaves the selection as it was, so callers use names that occur once.
        app::PageList* l = main->list(QString::fromLatin1(kList));
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 0) == name) l->selectRow(r);
    }
    // Fills every field of an add or modify dialog with a good value.
    static void fillGood(app::FormDialog& d) {
        // The X closing Text2 is deliberate: digits followed by one X pass the identity check,
        // while the add test expects 1101X9 and a lone X to be refused.
        const std::pair<const char*, const char*> values[] = {
            {"Text1", "王五"},     {"Text2", "11010119900101123X"}, {"Text3", "D123"},  {"Text4", "长安街1号"},
            {"Text5", "01066668888"}, {"Text7", "100000"},            {"Text9", "13700003333"}, {"Text8", "新人"},
            {"Combo1", "女"},      {"Combo2", "本科"},             {"Combo3", "业务接待"}, {"Combo4", "东城店"},
        };
        for (const auto& [name, value] : values) d.setText(name, QString::fromUtf8(value));
    }
    int zhang = 0;
};

TEST_F(Employees, PageListsEveryEmployeeWithTheirColumns) {
    EXPECT_EQ(column(kList), QStringLiteral("张三,李四,员工u1"));
    EXPECT_EQ(column(kList, 2), QStringLiteral("东城店,总部,总部"));
    // The cells are joined by commas, so the trailing comma is the empty phone of the third row,
    // 员工u1.
    EXPECT_EQ(column(kList, 9), QStringLiteral("13900001111,13800002222,"));
}

TEST_F(Employees, AddChecksInOrderThenStoresAndRefills) {
    // Each row names a field, the bad value put into it and the message expected; fillGood makes
    // the other fields valid, so only that one can be at fault.
    expectChecks([&] { return std::make_unique<app::frmEmployeeAdd>(context()); }, fillGood,
                 {
                     {"Text1", "", "职员姓名不能为空"},      {"Text2", "", "职员身份证不能为空"},
                     {"Text2", "1101X9", "职员身份证应为数字"}, {"Text2", "X", "职员身份证应为数字"},
                     {"Text4", "", "职员住址不能为空"},      {"Text5", "", "职员电话不能为空"},
                     {"Text5", "010-6666", "电话应为数字"},   {"Text5", "010 6666", "电话应为数字"},
                     {"Combo1", "", "职员性别不能为空"},     {"Combo2", "", "职员学历不能为空"},
                     {"DTPicker1", "", "职员聘用时间不能为空"}, {"Combo3", "", "职员岗位不能为空"},
                     {"Combo4", "", "位置不能为空"},
                 });
    // The add offers only the listed shops; an empty 邮编 passes the add.
    app::frmEmployeeAdd d(context());
    EXPECT_FALSE(d.box("Combo4")->isEditable());
    EXPECT_EQ(d.box("Combo4")->count(), 2);
    EXPECT_EQ(d.date("DTPicker1")->text(), QDate::currentDate().toString(Qt::ISODate));
    fillGood(d);
    d.setText("Text7", QString());
    script->shown.clear();
    // The first save is answered No: the count stays at the three employees already there, and the
    // dialog keeps what was typed so that the second save can use it.
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Employee")).toInt(), 3);
    EXPECT_EQ(d.text("Text2"), QStringLiteral("11010119900101123X"));
    script->buttons = {ui::Yes};
    d.save();
    // shown was cleared before the first save, so the list holds one question per save. Its exact
    // match also proves that the empty Text7 raised no message.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要添加该项记录"), QStringLiteral("您是否确定要添加该项记录")}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The page was not reopened, so the new row comes from the refill after the save. The first
    // three employees have no License, which gives three empty cells before the new number.
    EXPECT_EQ(column(kList, 3), QStringLiteral(",,,11010119900101123X"));
    const QStringList row =
        rowOf(QStringLiteral("SELECT License, Card, Age, Sex, Posi, EType, PyTime, NSSJ, DPhone, Status FROM Employee "
                             "WHERE License = '11010119900101123X'"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Age is empty because it takes Text7, cleared above. Both dates are today and Status is 在岗
    // although fillGood sets none of them.
    EXPECT_EQ(row, (QStringList{"11010119900101123X", "D123", "", "女", "东城店", "业务接待", today, today,
                                 "13700003333", "在岗"}));
}

TEST_F(Employees, ModifyLoadsChecksAndStoresAgeBeforeSex) {
    // Gives 张三 values that pass the modify's checks, so that each case below fails on its own
    // field alone. NSSJ is left empty to show how a missing date loads.
    exec(QStringLiteral("UPDATE Employee SET License = '1', Address = 'a', Phone = '1', Age = '100000', "
                        "Degreen = '大专', PyTime = '2020-01-02', NSSJ = '', Status = '休息' WHERE EmployeeID = ?"),
         {zhang});
    // SetUp opened the page before this UPDATE, so it is opened again before the row is picked.
    main->OpenPage(QStringLiteral("职员信息"));
    pick(QStringLiteral("张三"));
    app::frmEmployeeModify d(context());
    EXPECT_TRUE(d.mayChange());
    EXPECT_EQ(d.text("Text1"), QStringLiteral("张三"));
    EXPECT_EQ(d.text("Combo5"), QStringLiteral("休息"));
    EXPECT_EQ(d.text("DTPicker1"), QStringLiteral("2020-01-02"));
    EXPECT_EQ(d.text("DTPicker2"), QString());  // an empty date stays empty
    EXPECT_TRUE(d.box("Combo4")->isEditable());

    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    // Unlike the add, the modify insists on Text7. Its empty message speaks of 年龄 and its format
    // message of 邮编, though both concern the same box.
    const Case cases[] = {
        {"Text7", "", "职员年龄不能为空"}, {"Text7", "1000-0", "邮编应为数字"}, {"Combo5", "", "状态不能为空"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        script->shown.clear();
        // The good value is put back after each case; otherwise the next case, and the real save
        // below, would stop at this field. A single message also means the confirming question was
        // never reached.
        const QString before = d.text(c.field);
        d.setText(c.field, QString::fromUtf8(c.value));
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        d.setText(c.field, before);
    }
    script->shown.clear();
    d.setText("Combo4", QStringLiteral("新开店"));  // typed, not among the shops
    d.setText("Text7", QStringLiteral("200000"));
    // Age and Sex change in the same save, so swapped arguments would show in the row read back:
    // Age must be 200000 and Sex 女.
    d.setText("Combo1", QStringLiteral("女"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项记录")});
    EXPECT_EQ(rowOf(QStringLiteral("SELECT Age, Sex, Posi, Status, PyTime FROM Employee WHERE EmployeeID = ?"), {zhang}),
              (QStringList{"200000", "女", "新开店", "休息", "2020-01-02"}));
    EXPECT_EQ(column(kList, 2), QStringLiteral("新开店,总部,总部"));
}

TEST_F(Employees, ModifyWithoutItsRightShowsTheEmployeeOnly) {
    // Opens the main window again with 7 as the only entry in the list, which leaves the dialog
    // without the right that mayChange tests.
    open(QStringLiteral("总部"), {7});
    main->OpenPage(QStringLiteral("职员信息"));
    pick(QStringLiteral("张三"));
    app::frmEmployeeModify d(context());
    EXPECT_FALSE(d.mayChange());
    EXPECT_EQ(d.text("Text1"), QStringLiteral("张三"));
    EXPECT_TRUE(d.field("Text1")->isReadOnly());
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    // Called directly because the button is disabled: save must refuse by itself. Nothing cleared
    // shown before, so the dialog also opened without a message.
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

// Another desk stores the employee while 修改 is open: the driver window's status stays when the
// clerk changes the phone; a status both changed is refused by name; an employee deleted is refused.
TEST_F(Employees, ModifyKeepsWhatAnotherDeskStoredMeanwhile) {
    exec(QStringLiteral("UPDATE Employee SET License = '110101199001011234', Address = '东路1号', "
                        "Phone = '01011112222', Age = '100000', Degreen = '大专' WHERE EmployeeID = ?"),
         {zhang});
    // The window is opened by employee id rather than from a picked row, so each case gets a fresh
    // dialog on the same record.
    const auto window = [&] {
        return std::unique_ptr<QDialog>(new app::frmEmployeeModify(recordContext(zhang, main)));
    };
    const char* status = "UPDATE Employee SET Status = ? WHERE EmployeeID = ?";
    const QString row = QStringLiteral("SELECT Status, Phone FROM Employee WHERE EmployeeID = ?");
    // The cases share one row and depend on their order. The first stores phone 01099990000, which
    // the second expects to find unchanged beside 休息 after its refusal; the delete comes last
    // because it removes the row. A case without a refusal is one whose save goes through.
    const StaleSave cases[] = {
        {.what = "the phone changed over the driver window's status", .open = window, .ok = "Command1",
         .other = deskRuns({{status, {"出车", zhang}}}), .field = "Text5", .typed = QStringLiteral("01099990000"),
         .check = row, .checkValues = {zhang}, .expected = {"出车", "01099990000"}},
        {.what = "the status changed by both", .open = window, .ok = "Command1",
         .other = deskRuns({{status, {"休息", zhang}}}), .field = "Combo5", .typed = QStringLiteral("待命"),
         .check = row, .checkValues = {zhang}, .expected = {"休息", "01099990000"},
         .refusal = staleRefusal("状态", "休息"), .shows = QStringLiteral("休息")},
        {.what = "the employee deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM Employee WHERE EmployeeID = ?", {zhang}}}), .field = "Text5",
         .typed = QStringLiteral("0"), .check = QStringLiteral("SELECT COUNT(*) FROM Employee WHERE EmployeeID = ?"),
         .checkValues = {zhang}, .expected = {"0"}, .refusal = QStringLiteral("该职员已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

// Every box the clerk can type into in the employee's modify is stored by its save.
TEST_F(Employees, EveryBoxOfTheModifyIsStored) {
    // The required fields are filled first so that the modify's checks let the saves through.
    exec(QStringLiteral("UPDATE Employee SET License = '110101199001011234', Address = '东路1号', "
                        "Phone = '01011112222', Age = '100000', Degreen = '大专', Sex = '男', Card = 'D1', "
                        "Descri = '老员工' WHERE EmployeeID = ?"),
         {zhang});
    expectEveryBoxStored(
        script,
        {"employee", [&] { return std::unique_ptr<QDialog>(new app::frmEmployeeModify(recordContext(zhang, main))); },
         "Command1"});
}

TEST_F(Employees, SearchNarrowsThePageAsTyped) {
    app::frmEmployeeSe d(context());
    // Setting the text is enough to narrow the page; no button is pressed and the dialog is never
    // shown.
    d.field("Text1")->setText(QStringLiteral("张"));
    EXPECT_EQ(column(kList), QStringLiteral("张三"));
    d.field("Text1")->clear();
    EXPECT_EQ(column(kList), QStringLiteral("张三,李四,员工u1"));
    QTest::keyClicks(d.field("Text2"), QStringLiteral("138"));
    EXPECT_EQ(column(kList), QStringLiteral("李四"));
    // The percent sign keeps the two rows that have a phone and drops 员工u1, whose phone is empty.
    d.field("Text2")->setText(QStringLiteral("%"));
    EXPECT_EQ(column(kList), QStringLiteral("张三,李四"));
    // No phone contains a quote, so the list is expected to be empty.
    d.field("Text2")->setText(QStringLiteral("'"));
    EXPECT_EQ(column(kList), QString());
}

TEST_F(Employees, DeleteAsksTwiceAndRefillsTheWholePage) {
    // The dialog is a temporary that is gone after this statement, but its filter stays on the
    // page. That leaves 张三 as the only row, which is why row 0 is selected next.
    app::frmEmployeeSe(context()).field("Text1")->setText(QStringLiteral("张"));
    select(kList, 0);
    // The answers are used in order: Yes to the first question, No to the second. Nothing is
    // deleted, yet the filtered page comes back with all three rows.
    script->buttons = {ui::Yes, ui::No};
    main->pageToolbarClicked(QStringLiteral("Toolbar3"), 5);
    EXPECT_EQ(column(kList), QStringLiteral("张三,李四,员工u1"));
    EXPECT_EQ(shown().size(), 2);
    pick(QStringLiteral("张三"));
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar3"), 5);
    EXPECT_EQ(column(kList), QStringLiteral("李四,员工u1"));
    // Without a current row nothing is asked.
    script->shown.clear();
    // In Qt, clearing the selection leaves the current index in place, so both are reset to have
    // no current row.
    main->list(QString::fromLatin1(kList))->clearSelection();
    main->list(QString::fromLatin1(kList))->setCurrentIndex(QModelIndex());
    main->pageToolbarClicked(QStringLiteral("Toolbar3"), 5);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Employees, DeleteWithoutADatabaseSaysSoAndKeepsTheRow) {
    pick(QStringLiteral("张三"));
    // The connection is broken only after the page is filled and the row picked, so there is still
    // a row to delete.
    breakConnection();
    script->shown.clear();
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar3"), 5);
    // The two confirming questions come before this message, so only the last entry is compared.
    EXPECT_EQ(shown().last(), QStringLiteral("数据库连接不成功，记录未保存。"));
    EXPECT_EQ(column(kList), QStringLiteral("张三,李四,员工u1"));
}

TEST_F(Employees, ExportWritesTheListUnderItsHeaders) {
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("staff.xlsx"))};
    const QString path = app::exportEmployees(*main);
    ASSERT_EQ(path, dir.filePath(QStringLiteral("staff.xlsx")));
    // An xlsx file is a zip archive. unzip -p writes the matching parts to standard output, so the
    // test needs that program on the machine.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), path, QStringLiteral("xl/*.xml"), QStringLiteral("xl/worksheets/*.xml")});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
    for (const char* text : {"编号", "身份证", "驾驶证", "年审时间", "聘用时间", "备注", "张三", "13900001111"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    script->files = {};
    EXPECT_TRUE(app::exportEmployees(*main).isEmpty());  // cancelled
}

TEST_F(Employees, ViewPrintsTheStoredEmployee) {
    exec(QStringLiteral("UPDATE Employee SET License = '110101', Degreen = '本科' WHERE EmployeeID = ?"), {zhang});
    QByteArray pdf;
    // The handler takes the place of the preview and renders the request to PDF bytes. It captures
    // the local pdf by reference, so the former handler must be back before the test ends.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    pick(QStringLiteral("张三"));
    app::frmEmployeeShow d(context());
    // The License was updated after the page was filled and the page was not reopened, so the
    // dialog must show the stored value rather than the older list row.
    EXPECT_EQ(d.text("Text2"), QStringLiteral("110101"));
    d.setText("Text1", QStringLiteral("改过"));  // typed, never printed
    EXPECT_TRUE(d.print());
    // Restored before the ASSERT below, which would leave the test early on failure and skip the
    // restoring.
    report::setPreviewHandler(before);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = squeezed(pages[0]);
    EXPECT_TRUE(page.startsWith(QStringLiteral("员工表"))) << page.toStdString();
    // Label and value stand side by side in the squeezed text, so this checks that the name is
    // printed next to its own label.
    EXPECT_TRUE(page.contains(QStringLiteral("员工姓名张三")));
    EXPECT_TRUE(page.contains(QStringLiteral("身份证号110101")));
    EXPECT_FALSE(page.contains(QStringLiteral("改过")));
}

}  // namespace
}  // namespace zarv::test

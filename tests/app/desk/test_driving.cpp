// Accompanied driving: a booking whose number another desk took gets a fresh
// one and keeps what was typed; the dispatch takes an empty advance as "0";
// the settlement is disabled before a dispatch and works out its total; the
// sheets print the stored order.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/desk/DeskWindows.h"
#include "app/desk/Driving.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/desk/DeskAppTest.h"
#include "tests/app/main/SheetCells.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Takes orders for accompanied driving through booking, dispatch and settlement, starting from the
// menu of the list window, and checks the table pj, the printed sheet and the export. The order
// number links the steps: it is read from the booking and then used to find the list row and the
// stored record. Each menu action opens a modal dialog, so its callback is set with whenShown
// before the action is triggered. A dispatch must come before the settlement can store anything.
class Driving : public DeskAppTest {
protected:
    void SetUp() override {
        DeskAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType) VALUES ('陈刚', '东城店', "
                            "'在岗', '驾驶员')"));
        open(QStringLiteral("总部"));
    }
    // Finds the action by its object name among the children of rc; the name must exist there, as
    // the result is used unchecked.
    void trigger(app::frmXSPJ& w, const char* action) { w.rc->findChild<QAction*>(QLatin1String(action))->trigger(); }
    // Order numbers contain no comma, so splitting this text gives a number's position, which is
    // also its row in the list.
    QString numbers(app::frmXSPJ& w) const { return column(&w, "lstPJ", 0); }
};

TEST_F(Driving, BookDispatchAndSettleOneOrder) {
    app::frmXSPJ list(main->context(QString()));
    // Lives outside the callback because the booking sets it twice, first to the number offered
    // and then to the fresh one, and the later steps search by it.
    QString number;
    whenShown([&](QDialog& d) {
        auto& book = dynamic_cast<app::frmXSYY&>(d);
        number = textOf(&book, "Text1");
        EXPECT_TRUE(number.startsWith(QStringLiteral("YY")));
        // The prefix YY and 14 further characters make 16, as in YY20240503090000.
        EXPECT_EQ(number.size(), 16);
        // Another desk stores an order under the same number first.
        exec(QStringLiteral("INSERT INTO pj (YWBH, CName, YYSJ) VALUES (?, '他人', '2024-05-04 09:00:00')"), {number});
        type(&book, "Text2", QStringLiteral("孙八"));
        type(&book, "Text3", QStringLiteral("1370"));
        // 25 in Text5 is refused with a type error, and 9 passes later while the other boxes stay
        // as typed.
        type(&book, "Text5", QStringLiteral("25"));
        type(&book, "Text4", QStringLiteral("30"));
        script->shown.clear();
        book.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
        type(&book, "Text5", QStringLiteral("9"));
        script->shown.clear();
        book.save();
        EXPECT_EQ(shown().size(), 1);  // the number was taken: said so, a fresh one offered
        EXPECT_NE(book.result(), QDialog::Accepted);
        EXPECT_NE(textOf(&book, "Text1"), number);
        EXPECT_EQ(textOf(&book, "Text2"), QStringLiteral("孙八"));
        // The first number now belongs to 他人, so the fresh one is read before the second save
        // stores the order under it.
        number = textOf(&book, "Text1");
        book.save();
        EXPECT_EQ(book.result(), QDialog::Accepted);
    });
    trigger(list, "mnuYY");
    // One row is the other desk's, the other is this booking.
    EXPECT_EQ(rows(QStringLiteral("pj")), 2);
    EXPECT_TRUE(numbers(list).contains(number));
    // The list also holds the other desk's order, so the row is found by number and not assumed.
    const int row = numbers(list).split(u',').indexOf(number);
    // Before a dispatch the settlement stores nothing.
    list.lstPJ->selectRow(row);
    whenShown([&](QDialog& d) {
        auto& js = dynamic_cast<app::frmXSJS&>(d);
        EXPECT_FALSE(js.mayStore());
        EXPECT_FALSE(js.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    });
    trigger(list, "mnuJS");
    // The settlement stored nothing, so the position found above still holds.
    list.lstPJ->selectRow(row);
    whenShown([&](QDialog& d) {
        auto& ok = dynamic_cast<app::frmXSOK&>(d);
        EXPECT_EQ(textOf(&ok, "Text2"), QStringLiteral("孙八"));
        // The plate box opens with 闵 already in it. The full plate typed next must replace this
        // and not follow it, as the stored 京A00001 confirms.
        EXPECT_EQ(textOf(&ok, "Text6"), QStringLiteral("闵"));
        type(&ok, "Text6", QStringLiteral("京A00001"));
        type(&ok, "Text7", QStringLiteral("60"));
        type(&ok, "Combo1", QStringLiteral("陈刚"));
        ok.save();  // the advance left empty
        EXPECT_EQ(textOf(&ok, "Text4"), QStringLiteral("0"));
        EXPECT_FALSE(ok.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    });
    trigger(list, "mnuPC");
    // The position is worked out again because the dispatch has changed the order since.
    list.lstPJ->selectRow(numbers(list).split(u',').indexOf(number));
    whenShown([&](QDialog& d) {
        auto& js = dynamic_cast<app::frmXSJS&>(d);
        EXPECT_TRUE(js.mayStore());
        type(&js, "Text10", QStringLiteral("2"));
        type(&js, "Text14", QStringLiteral("120"));
        type(&js, "Text11", QStringLiteral("30.5"));
        // The total follows the typing, before any save: 120 + 30.5 gives 150.50, and the 2 in
        // Text10 is not part of the sum.
        EXPECT_EQ(textOf(&js, "Text12"), QStringLiteral("150.50"));
        js.save();
        EXPECT_FALSE(js.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    });
    trigger(list, "mnuJS");
    EXPECT_EQ(scalar(QStringLiteral("SELECT SN || '|' || Employee FROM pj WHERE YWBH = ?"), {number}).toString(),
              QStringLiteral("京A00001|陈刚"));
    // 150.5 has an exact binary form, so comparing the doubles directly is reliable.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SumFee FROM pj WHERE YWBH = ?"), {number}).toDouble(), 150.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT YSJE FROM pj WHERE YWBH = ?"), {number}).toDouble(), 0.0);
    // The order that took the first number must not receive this settlement.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT SumFee FROM pj WHERE CName = '他人'")).isNull());

    // The dispatch sheet shows the stored order.
    QByteArray pdf;
    // Renders the sheet into pdf instead of opening a preview. The handler holds a reference to
    // this local variable, so the earlier handler has to be put back before the test ends.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    list.lstPJ->selectRow(numbers(list).split(u',').indexOf(number));
    whenShown([&](QDialog& d) { EXPECT_TRUE(dynamic_cast<app::frmXSOK&>(d).print()); });
    trigger(list, "mnuPC");
    report::setPreviewHandler(before);
    // The sheet's text is compared after squeezed(), with each label expected directly in front of
    // its value, as in 客户姓名孙八.
    const QString page = squeezed(pdfPages(pdf).join(QString()));
    EXPECT_TRUE(page.startsWith(QStringLiteral("陪练派车单"))) << qPrintable(page);
    for (const QString& shown : QStringList{QStringLiteral("派车单") + number, QStringLiteral("客户姓名孙八"),
                                 QStringLiteral("车牌号京A00001"), QStringLiteral("陪练员陈刚")})
        EXPECT_TRUE(page.contains(shown)) << qPrintable(shown);
}

// The export: every column of the list under the export's own headers ("预收金额" for the
// list's "预收金额(元)"), one row per order in the list's order.
TEST_F(Driving, TheExportHoldsEveryColumnOfTheList) {
    exec(QStringLiteral("INSERT INTO pj (YWBH, CName, Phone, YYSJ, YSJE, SN, PCSJ, SLSJ, JSCF, qyf, SumFee, XLZJ, Descri, "
                        "Employee, jg) VALUES ('YY20240503090000', '孙八', '1370', '2024-05-04 09:00:00', 100, '京A00001', "
                        "'2024-05-04 09:05:00', 2, 120, 30.5, 150.5, '倒车入库', '午后', '陈刚', 60)"));
    // This order has neither dispatch nor settlement, so the export also meets a row with empty
    // amounts.
    exec(QStringLiteral("INSERT INTO pj (YWBH, CName, Phone, YYSJ) VALUES ('YY20240503100000', '周九', '1371', "
                        "'2024-05-05 10:00:00')"));
    app::frmXSPJ list(main->context(QString()));
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("pj.xlsx"))};
    trigger(list, "mnuEx");
    const QHash<QString, QString> cells = readSheet(dir.filePath(QStringLiteral("pj.xlsx")));
    const QStringList headers = {"编号",     "业务编号", "客户姓名", "电话",          "预约时间",    "预收金额",      "车牌号",
                                 "派车时间", "实练时间", "结算车费(元)", "汽油费(元)", "收费总计(元)", "训练总结", "备注"};
    for (int i = 0; i < headers.size(); ++i) EXPECT_EQ(cells.value(QString(QChar(u'A' + i)) + u'1'), headers[i]);
    // Fourteen headers run from A1 to N1, so O1 must be missing; the stored driver and jg have no
    // column here.
    EXPECT_FALSE(cells.contains("O1"));
    const char* const rows[][2] = {{"A2", "1"},          {"B2", "YY20240503090000"}, {"C2", "孙八"},
                                   {"D2", "1370"},       {"E2", "2024-05-04 09:00:00"}, {"F2", "100"},
                                   {"G2", "京A00001"},   {"H2", "2024-05-04 09:05:00"}, {"I2", "2"},
                                   {"J2", "120"},        {"K2", "30.5"},             {"L2", "150.5"},
                                   {"M2", "倒车入库"},   {"N2", "午后"},             {"A3", "2"},
                                   {"B3", "YY20240503100000"}, {"C3", "周九"}};
    for (const auto& r : rows) EXPECT_EQ(cells.value(QLatin1String(r[0])), QString::fromUtf8(r[1])) << r[0];
    // The two orders fill rows 2 and 3, and nothing such as a total follows them.
    EXPECT_FALSE(cells.contains("A4"));
    // The amounts as money; the practice hours stay a plain number.
    expectMoney(dir.filePath(QStringLiteral("pj.xlsx")), {"F2", "J2", "K2", "L2"}, "frmXSPJ");
}

}  // namespace
}  // namespace zarv::test

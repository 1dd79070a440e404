// Used cars: "面议" for an offer without a price, the photo kept through a
// change and shown again, the delete asked, the export headers and the print.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/desk/UsedCars.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/desk/DeskAppTest.h"
#include "tests/app/main/SheetCells.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

class UsedCars : public DeskAppTest {
protected:
    // The action is looked up by object name below rc and fired as a menu click would; the name
    // must exist there, since the found pointer is used unchecked.
    void trigger(app::frmSCar& w, const char* action) { w.rc->findChild<QAction*>(QLatin1String(action))->trigger(); }
};

// One car passes through add, change, export and delete in a single run, each step working on the
// row the step before left in scar.
TEST_F(UsedCars, AnOfferWithoutAPriceAsksAndKeepsItsPhoto) {
    open(QStringLiteral("总部"));
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("car.png"));
    // A real image file, because the picture window has to load it later; dir lives to the end of
    // the test, so the stored path stays valid.
    QImage(4, 4, QImage::Format_RGB32).save(photo);
    app::frmSCar list(main->context(QString()));
    // Handlers are registered before the action that opens their window; the reference cast throws
    // if another dialog turns up.
    whenShown([&](QDialog& d) {
        auto& add = dynamic_cast<app::frmSCarAdd&>(d);
        const char* const values[][2] = {{"Text1", "陈东"},  {"Text8", "桑塔纳"},   {"Text9", "京D1"},
                                         {"Text14", "2016-05-20"}, {"Text10", "FD16"}, {"Text12", "CS16"},
                                         {"Text11", "黑"}};
        for (const auto& v : values) type(&add, v[0], QString::fromUtf8(v[1]));
        // Not a date, so this save is refused with one message and the same window serves for the
        // second try.
        type(&add, "Text14", QStringLiteral("去年"));
        script->shown.clear();
        add.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
        EXPECT_EQ(textOf(&add, "Text2"), QStringLiteral("面议"));  // kept though a later check failed
        type(&add, "Text14", QStringLiteral("2016-05-20"));
        script->files = {photo};
        add.choosePhoto();
        add.save();
        EXPECT_EQ(add.result(), QDialog::Accepted);
    });
    trigger(list, "mnuAdd");
    EXPECT_EQ(column(&list, "lstSCar", 9), QStringLiteral("面议"));
    list.lstSCar->selectRow(0);
    whenShown([&](QDialog& d) {
        auto& show = dynamic_cast<app::frmSCarShow&>(d);
        EXPECT_EQ(show.photo(), photo);
        // Typed but not saved until after the print, so the page tells the stored offer from the
        // box: it must still read 面议, not 35000.
        type(&show, "Text2", QStringLiteral("35000"));
        whenShown([&](QDialog& p) { EXPECT_TRUE(dynamic_cast<app::frmSCarPic&>(p).shows()); });
        show.showPhoto();
        QByteArray pdf;
        // The lambda writes to the local pdf by reference, so the previous handler is put back
        // before pdf goes out of scope.
        const report::PreviewHandler before =
            report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
        EXPECT_TRUE(show.print());
        report::setPreviewHandler(before);
        const QString page = squeezed(pdfPages(pdf).join(QString()));
        EXPECT_TRUE(page.startsWith(QStringLiteral("旧车信息表"))) << qPrintable(page);
        EXPECT_TRUE(page.contains(QStringLiteral("售价(元)面议")));  // the stored offer
        show.save();
        EXPECT_EQ(show.result(), QDialog::Accepted);
    });
    trigger(list, "mnuMo");
    // Price and photo are read as one text, "35000|" and the path: the change replaced the price
    // and kept the photo, which was not chosen again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SJ || '|' || Image1 FROM scar")).toString(), QStringLiteral("35000|") + photo);
    QTemporaryDir out;
    script->files = {out.filePath(QStringLiteral("car.xlsx"))};
    trigger(list, "mnuEx");
    // Row 1 holds the headings and row 2 the only car, hence K2 for its changed price.
    const QHash<QString, QString> cells = readSheet(out.filePath(QStringLiteral("car.xlsx")));
    EXPECT_EQ(cells.value("B1"), QStringLiteral("姓名"));
    EXPECT_EQ(cells.value("C1"), QStringLiteral("地址"));
    EXPECT_EQ(cells.value("K2"), QStringLiteral("35000"));
    list.lstSCar->selectRow(0);
    script->buttons = {ui::Yes};
    trigger(list, "mnuDel");
    EXPECT_EQ(rows(QStringLiteral("scar")), 0);
}

}  // namespace
}  // namespace zarv::test

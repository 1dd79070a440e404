// Job seekers with a car: the list window and its menu, the add checks, the
// photo chosen, stored and shown again (a file that is no picture refused, a
// file gone said so), the delete asked, the export read back, and each command
// without its right.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/desk/DeskWindows.h"
#include "app/desk/JobSeekers.h"
#include "app/main/frmMain.h"
#include "tests/app/desk/DeskAppTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

// Follows a job seeker's record from the list window through add, change, photo, delete and
// export. The menu actions are triggered by name, and the windows they open are handled by
// functions given to whenShown before the trigger. File choices and answers come from
// script->files and script->buttons. A record can be put into dc directly or entered through the
// add window, and the outcome is read from the list, the table or the exported sheet. The last
// test opens the main window again and again, each time with one right withheld.
class Seekers : public DeskAppTest {
protected:
    // Gives every box an acceptable value. The check loop calls it before spoiling one box, so
    // only that box can cause a message.
    void fill(QWidget* d) {
        const char* const values[][2] = {{"Text1", "郑强"},   {"Text2", "1985-06-12"}, {"Combo1", "男"},
                                         {"Text3", "12"},     {"Text4", "110101"},      {"Text5", "J1101"},
                                         {"Text8", "捷达"},   {"Text9", "京B12345"},    {"Text14", "2019-04-01"},
                                         {"Text10", "FD1904"}, {"Text12", "CS1904"},    {"Text11", "白"}};
        for (const auto& v : values) type(d, v[0], QString::fromUtf8(v[1]));
    }
    QString names(app::frmDCQZ& w) const { return column(&w, "lstDC", 0); }
    // Triggers the action inside the menu without popping the menu up. A window the action opens
    // runs before trigger() returns, so its handler must already be set.
    void trigger(app::frmDCQZ& w, const char* action) {
        w.rc->findChild<QAction*>(QLatin1String(action))->trigger();
    }
};

TEST_F(Seekers, TheAddChecksInOrderAndThePhotoComesBack) {
    open(QStringLiteral("总部"));
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("捷达.png"));
    // A real picture, small but readable, because the photo is loaded again later on.
    QImage(8, 6, QImage::Format_RGB32).save(photo);
    // The name ends like a picture but the content is plain text, so the refusal has to come from
    // reading the file and not from its name.
    const QString notPicture = dir.filePath(QStringLiteral("note.jpg"));
    {
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    app::frmDCQZ list(main->context(QString()));
    EXPECT_EQ(names(list), QString());
    whenShown([&](QDialog& d) {
        auto& add = dynamic_cast<app::frmDCQZAdd&>(d);
        const struct {
            const char* box;
            const char* value;
            const char* message;
        } cases[] = {{"Text1", "", "姓名不能为空"},      {"Text2", "", "年龄不能为空"},
                     {"Text3", "", "驾龄不能为空"},      {"Text5", "", "驾驶证不能为空"},
                     {"Text14", "", "购买时间不能为空"}, {"Text14", "去年", "类型错误"},
                     {"Text11", "", "颜色不能为空"}};
        for (const auto& c : cases) {
            fill(&add);
            type(&add, c.box, QString::fromUtf8(c.value));
            script->shown.clear();
            add.save();
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.box;
        }
        // The last round left the colour empty, so all boxes are filled again before the save that
        // must succeed.
        fill(&add);
        script->files = {photo};
        add.choosePhoto();
        script->files = {notPicture};
        script->shown.clear();
        add.choosePhoto();
        EXPECT_EQ(shown().size(), 1);  // refused, the first photo kept
        // No further file is scripted for this third choice.
        add.choosePhoto();            // cancelled: kept too
        EXPECT_EQ(add.photo(), photo);
        add.save();
        EXPECT_EQ(add.result(), QDialog::Accepted);
    });
    trigger(list, "mnuAdd");
    EXPECT_EQ(names(list), QStringLiteral("郑强"));
    list.lstDC->selectRow(0);
    whenShown([&](QDialog& d) {
        auto& show = dynamic_cast<app::frmDCQZShow&>(d);
        EXPECT_EQ(show.photo(), photo);
        EXPECT_EQ(textOf(&show, "Text2"), QStringLiteral("1985-06-12"));
        type(&show, "Text11", QStringLiteral("黑"));
        // Set from inside the outer handler, since the picture window opens on top of the one
        // being handled. It must come before showPhoto().
        whenShown([&](QDialog& p) { EXPECT_TRUE(dynamic_cast<app::frmDCPic&>(p).shows()); });
        show.showPhoto();
        show.save();
        EXPECT_EQ(show.result(), QDialog::Accepted);
    });
    trigger(list, "mnuMo");
    // The table holds the path of the photo and not the picture itself. Changing the colour must
    // leave that path as it was, and removing the file must leave the record without a picture to
    // show.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Color || '|' || Image1 FROM dc")).toString(), QStringLiteral("黑|") + photo);
    // The file gone: said so, no picture.
    QFile::remove(photo);
    script->shown.clear();
    app::frmDCPic gone(&list, photo);
    EXPECT_FALSE(gone.shows());
    EXPECT_EQ(shown().size(), 1);
}

TEST_F(Seekers, DeleteAsksAndTheExportReadsBack) {
    exec(QStringLiteral("INSERT INTO dc (CName, Age, Sex, Phone, VN, SN, GMSJ) VALUES ('郑强', '1985-06-12', '男', '135', "
                        "'捷达', '京B1', '2019-04-01')"));
    open(QStringLiteral("东城店"));
    app::frmDCQZ list(main->context(QString()));
    script->shown.clear();
    // Nothing is selected yet, so the delete reports empty content and asks no question.
    trigger(list, "mnuDele");
    EXPECT_EQ(shown(), QStringList{QStringLiteral("内容为空")});
    list.lstDC->selectRow(0);
    script->buttons = {ui::No};
    trigger(list, "mnuDele");
    EXPECT_EQ(names(list), QStringLiteral("郑强"));
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("dc.xlsx"))};
    trigger(list, "mnuEx");
    const QHash<QString, QString> cells = readSheet(dir.filePath(QStringLiteral("dc.xlsx")));
    // The sheet has a column before the name, so the name, column 0 of the list, stands in B.
    // Headers and values are checked at a few places across the width, up to M, the thirteenth
    // column.
    EXPECT_EQ(cells.value("C1"), QStringLiteral("年龄"));
    EXPECT_EQ(cells.value("I1"), QStringLiteral("地址"));
    EXPECT_EQ(cells.value("B2"), QStringLiteral("郑强"));
    EXPECT_EQ(cells.value("M2"), QStringLiteral("2019-04-01"));
    // Selected again after the export, so the delete does not depend on the selection having
    // lasted.
    list.lstDC->selectRow(0);
    script->buttons = {ui::Yes};
    trigger(list, "mnuDele");
    EXPECT_EQ(names(list), QString());
}

// Each command without its right says "权限限制" and does nothing.
TEST_F(Seekers, EachCommandNeedsItsRight) {
    exec(QStringLiteral("INSERT INTO dc (CName, GMSJ) VALUES ('郑强', '2019-04-01')"));
    const struct {
        // The right that is withheld when the main window is opened. All others stay, so the
        // refusal can only come from this one.
        int right;
        const char* action;  // nullptr: opening the list
    } cases[] = {{118, nullptr}, {114, "mnuAdd"}, {116, "mnuEx"}, {115, "mnuDele"}};
    for (const auto& c : cases) {
        open(QStringLiteral("总部"), {c.right});
        bool shownOnce = false;
        // Notes any window that opens, because a refused command must show its message and nothing
        // else.
        whenShown([&](QDialog&) { shownOnce = true; });
        script->shown.clear();
        if (!c.action) {
            app::frmDCQZ list(main->context(QString()));
            // Without the right to the list, exec() returns at once as rejected and the window
            // does not appear.
            EXPECT_EQ(list.exec(), QDialog::Rejected);
        } else {
            app::frmDCQZ list(main->context(QString()));
            list.lstDC->selectRow(0);
            trigger(list, c.action);
            // The record is still listed, which matters most for the refused delete.
            EXPECT_EQ(names(list), QStringLiteral("郑强")) << c.action;
        }
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")}) << c.right;
        EXPECT_FALSE(shownOnce) << c.right;
    }
    // Without the right to change, the change opens to read only.
    open(QStringLiteral("总部"), {117});
    app::frmDCQZ list(main->context(QString()));
    list.lstDC->selectRow(0);
    whenShown([&](QDialog& d) {
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        script->shown.clear();
        // Called directly, past the disabled button, to show that save() checks the right itself.
        dynamic_cast<app::frmDCQZShow&>(d).save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    });
    trigger(list, "mnuMo");
}

}  // namespace
}  // namespace zarv::test

// Pictures of the rescue page and the rescue acceptance over the demo data,
// and of the ID and phone lookups filled from the lookup files the set-up
// made: desk_screens DIR (under Xvfb).
#include <QApplication>
#include <QFile>

#include "app/common/PageList.h"
#include "app/desk/Lookups.h"
#include "app/desk/RescueWindows.h"
#include "app/main/frmMain.h"
#include "platform/lookupdb/LookupDb.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

class DeskScreens : public AppTest {};

TEST_F(DeskScreens, Take) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->resize(1280, 800);
    m->QMainWindow::show();
    m->OpenPage(QStringLiteral("救援管理"));
    EXPECT_GT(m->list(QStringLiteral("lstJY"))->records()->rowCount(), 0);
    m->list(QStringLiteral("lstJY"))->selectRow(0);
    savePicture(m, "rescue_page.png");

    const QString pact = scalar(QStringLiteral("SELECT HireID FROM jy ORDER BY JYID")).toString();
    app::frmJYSL acceptance(m->context(QStringLiteral("lstJY")), pact);
    acceptance.show();
    savePicture(&acceptance, "rescue_acceptance.png");

    for (const QString& file : {lookupdb::areaFile(), lookupdb::phoneFile()})
        ASSERT_TRUE(QFile::exists(file)) << "no " << file.toStdString() << ": scripts/setup.sh makes it";
    app::frmSZF id(m->context());
    id.setText("txtId", QStringLiteral("11010119900307803X"));
    id.trans();
    id.show();
    QApplication::processEvents();
    EXPECT_EQ(shown(), QStringList());
    savePicture(&id, "id_lookup.png");

    app::frmCX phone(m->context());
    phone.setText("Text1", QStringLiteral("1380013"));
    phone.query();
    phone.show();
    QApplication::processEvents();
    EXPECT_EQ(shown(), QStringList());
    savePicture(&phone, "phone_lookup.png");
}

}  // namespace zarv::test

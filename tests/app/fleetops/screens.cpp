// Pictures of the violations page over the demo data, and of the violation
// entry, the transfer dialog and a reminder list over rows built in code:
// fleetops_screens DIR (under Xvfb).
#include <QApplication>
#include <QComboBox>
#include <QDir>

#include "app/common/PageList.h"
#include "app/fleetops/Reminders.h"
#include "app/fleetops/Transfers.h"
#include "app/fleetops/ViolationPage.h"
#include "app/main/frmMain.h"
#include "tests/app/fleetops/FleetOpsTest.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

// Builds windows at a fixed size or their own, shows them and saves each as a PNG; the pictures
// are for looking at and are not compared with anything. The two fixtures differ in their data:
// one loads the demo database, the other starts from the two seeded vehicles and adds its own rows
// before opening the main window.
class FleetOpsScreens : public FleetOpsTest {};
class FleetOpsDemoScreens : public AppTest {};

TEST_F(FleetOpsDemoScreens, ViolationsPage) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->resize(1280, 800);
    // The qualified name calls the base class's show(), even if frmMain declares one of its own.
    m->QMainWindow::show();
    m->OpenPage(app::kViolationPage);
    savePicture(m, "violations_page.png");
}

TEST_F(FleetOpsScreens, Take) {
    const QString places[] = {QStringLiteral("深南大道与华强路口"), QStringLiteral("滨海大道"), QStringLiteral("北环立交")};
    const QString causes[] = {QStringLiteral("闯红灯"), QStringLiteral("超速 20%"), QStringLiteral("违章停车")};
    // Varies the rows by index. For i = 3 the plate is the western one, the date 2024-05-04, the
    // fine 250 with 60 collected, so the ledger holds 190, and the person is 李四.
    for (int i = 0; i < 8; ++i)
        violation(QStringLiteral("WZ202405%1093000").arg(i + 1, 2, 10, QChar(u'0')), i % 2 ? kWestPlate : kEastPlate,
                  QStringLiteral("2024-05-%1").arg(i + 1, 2, 10, QChar(u'0')), QString::number(100 + i * 50),
                  QString::number(i * 20), i % 3 ? QStringLiteral("张三") : QStringLiteral("李四"));
    // violation() writes the same place and cause for each row, so they are spread over three
    // pairs here. The number is built with the same pattern as above; the two must stay alike or
    // the update finds no row.
    for (int i = 0; i < 8; ++i)
        exec(QStringLiteral("UPDATE wz SET DD = ?, YY = ?, CLDD = '交警支队', CLFF = '罚款' WHERE bh = ?"),
             {places[i % 3], causes[i % 3], QStringLiteral("WZ202405%1093000").arg(i + 1, 2, 10, QChar(u'0'))});
    // Counted from today, so the review date is ten days ahead whenever the pictures are taken.
    const QString soon = QDate::currentDate().addDays(10).toString(Qt::ISODate);
    // There is no WHERE: both seeded vehicles get the date.
    exec(QStringLiteral("UPDATE vehicleitem SET NSSJ = ?, EmployeeName = '王五', Descri = '年审' "), {soon});
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, EType, Sex, Age, License, Card, Phone) VALUES "
                        "('赵司机', '司机车管员', '男', '35', '440301198901011234', 'D440301', '13800000001')"));

    open(QStringLiteral("总部"));
    main->resize(1280, 800);
    main->QMainWindow::show();
    {
        // The block destroys this window before the next one is built, as do the blocks below.
        app::frmWZAdd w(main->context(QStringLiteral("lstWZ")));
        w.show();
        savePicture(&w, "violation_entry.png");
    }
    {
        app::frmMove w(main->context());
        w.resize(1100, 720);
        w.show();
        savePicture(&w, "transfer_dialog.png");
    }
    {
        // The result of the lookup is dereferenced at once, so the reminder must be registered
        // under this name.
        app::ReminderList w(main->context(), *app::findReminder(QStringLiteral("frmTiS")));
        w.show();
        savePicture(&w, "reminder_licence_review.png");
    }
}

}  // namespace zarv::test

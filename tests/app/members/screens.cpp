// Pictures of the top-up, a payment on a reminder, the blacklist page and the
// points list over demo rows: member_screens DIR (under Xvfb or offscreen).
#include <QApplication>
#include <QComboBox>
#include <QDir>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/members/Points.h"
#include "app/members/RecordLists.h"
#include "app/members/Settlements.h"
#include "app/members/TopUp.h"
#include "tests/app/main/ScreensMain.h"
#include "tests/app/members/MemberTest.h"

namespace zarv::test {

class MemberScreens : public MemberTest {
protected:
    // Shows the window before taking its picture, as the windows passed in have not been shown
    // yet.
    static void keep(QWidget& w, const char* name) {
        w.show();
        savePicture(&w, name);
    }
};

// Stores all demo rows first, so the windows opened afterwards have them to display.
TEST_F(MemberScreens, Take) {
    addMember(QStringLiteral("C0001"), QStringLiteral("王建国"), QStringLiteral("1500.00"));
    addMember(QStringLiteral("C0002"), QStringLiteral("李晓梅"), QStringLiteral("300.00"));
    addMember(QStringLiteral("C0003"), QStringLiteral("赵子龙"), QStringLiteral("0.00"));
    const int reminder = addReminder(QStringLiteral("HT20260501090000C0002"), QStringLiteral("C0002"), QStringLiteral("1200.00"));
    addEntry(QStringLiteral("C0003"), QStringLiteral("拖欠租金"), QStringLiteral("2026-05-01"));
    addEntry(QStringLiteral("C0001"), QStringLiteral("损坏车辆"), QStringLiteral("2026-04-12"));
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);

    app::members::frmCZ topUp(m->context());
    // The boxes are filled but no button is pressed, so the member's stored balance stays at
    // 1500.00 for the later pictures.
    topUp.setText("Text1", QStringLiteral("C0001"));
    topUp.setText("Text6", QStringLiteral("500"));
    topUp.setText("Combo5", QStringLiteral("张明"));
    keep(topUp, "top_up.png");

    std::unique_ptr<QDialog> list = app::createWindow(QStringLiteral("frmTiS11"), m->context());
    // The cast is unchecked: frmTiS11 must be registered as a RecordList. The pointer is valid
    // only while list lives.
    auto* reminders = static_cast<app::members::RecordList*>(list.get());
    keep(*reminders, "payment_reminders.png");
    // The payment window gets the list's own context, with the key replaced by the ID of the
    // reminder to be paid.
    app::WindowContext c = reminders->context();
    c.key = app::toKey(reminder);
    app::members::frmTiS11Show pay(c);
    pay.setText("Text8", QStringLiteral("800"));
    keep(pay, "reminder_payment.png");

    m->resize(1280, 800);
    // The qualified call runs the show() inherited from Qt, bypassing any that frmMain declares
    // itself.
    m->QMainWindow::show();
    m->OpenPage(QStringLiteral("黑名单信息"));
    // Lets pending layout and paint events run, so that the picture shows the opened page.
    QApplication::processEvents();
    m->grab().save(QDir(outDir).filePath(QStringLiteral("blacklist_page.png")));

    app::members::frmJFGL points(m->context());
    points.resize(1000, 360);
    keep(points, "points.png");
}

}  // namespace zarv::test

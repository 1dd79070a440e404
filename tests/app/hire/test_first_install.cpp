// A first install as the README gives it: the demo data with its users and the
// first administrator made by zarvdb. The administrator opens the rights editor
// and backup; the demo manager rents a demo customer a free demo car.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "app/common/PageList.h"
#include "app/hire/frmCuNumberInput.h"
#include "app/hire/frmOrdCar.h"
#include "app/hire/frmOrdDetail.h"
#include "app/main/frmMain.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

// Has the external zarvdb program fill the test database, first with the demo data and then with
// an administrator, so that the logins below run against what that program wrote. The passwords
// handed to it through its environment are the ones the tests then log in with. One test triggers
// commands of the main window and waits for their windows. The other drives a chain of modal
// windows, where the handler for a window has to be registered before the call that opens it, and
// then reads the outcome from the database.
class FirstInstall : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure or skip in the base only leaves the base's SetUp, so without this check
        // zarvdb would still be run.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_EQ(zarvdb({QStringLiteral("demo")}), 0);
        ASSERT_EQ(zarvdb({QStringLiteral("admin"), QStringLiteral("admin")}), 0);
    }

    // zarvdb over the test database, with the passwords the README sets.
    int zarvdb(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZARV_ADMIN_PASSWORD"), QStringLiteral("Adm-1"));
        env.insert(QStringLiteral("ZARV_DEMO_PASSWORD"), QStringLiteral("demo-pw"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZARV_ZARVDB), args);
        // Closes the child's standard input, so a prompt would read end of file instead of holding
        // the test until the timeout.
        p.closeWriteChannel();
        // A program that cannot be started ends up here as well as one still running after 120
        // seconds; -1 then fails the caller's comparison with 0.
        if (!p.waitForFinished(120000)) return -1;
        if (p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
        return p.exitCode();
    }
};

TEST_F(FirstInstall, TheAdministratorOpensTheRightsEditorAndBackup) {
    app::frmMain* m = logIn(QStringLiteral("admin"), QStringLiteral("Adm-1"));
    ASSERT_NE(m, nullptr) << shown().join(u'|').toStdString();
    for (const auto& [command, window] : {std::pair{"mnuSyst(2)", "frmPower1"}, std::pair{"mnuSyst(3)", "frmBackup"}}) {
        SCOPED_TRACE(command);
        QAction* a = m->command(QString::fromLatin1(command));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_NE(windowOpenedBy(QString::fromLatin1(window), [a] { a->trigger(); }), nullptr);
    }
}

TEST_F(FirstInstall, TheDemoManagerRentsADemoCustomerAFreeCar) {
    app::frmMain* m = logIn(QStringLiteral("manager"), QStringLiteral("demo-pw"));
    ASSERT_NE(m, nullptr) << shown().join(u'|').toStdString();
    EXPECT_FALSE(m->command(QStringLiteral("mnuSyst(2)"))->isEnabled());  // no administrator
    EXPECT_TRUE(m->command(QStringLiteral("Toolbar1.Buttons(2)"))->isEnabled());
    // The rental is judged by the difference, so the test does not depend on how many contracts
    // the demo data brings.
    const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt();

    app::hire::frmCuNumberInput d(m->context());
    d.show();
    d.number()->setText(QStringLiteral("10001"));
    QString plate;
    bool committed = false;
    onModal<app::hire::frmOrdCar>([&](app::hire::frmOrdCar* choice) {
        // A car of the head office, the manager's own shop.
        const auto* rows = choice->list()->records();
        int own = -1;
        // The outer loop ends once a row has matched, so the first matching row is taken whichever
        // column holds the shop.
        for (int r = 0; r < rows->rowCount() && own < 0; ++r)
            for (int col = 0; col < rows->columnCount(); ++col)
                if (rows->text(r, col) == QStringLiteral("总部")) own = r;
        // A failure here leaves just this handler: confirm() is not reached, committed stays false
        // and the check after ok() fails too.
        ASSERT_GE(own, 0);
        choice->list()->selectRow(own);
        plate = rows->text(own, 1);
        onModal<app::hire::frmOrdDetail>([&](app::hire::frmOrdDetail* contract) {
            contract->findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(8);  // 09
            contract->findChild<QComboBox*>(QStringLiteral("Combo4"))->setCurrentIndex(0);
            contract->calculate();
            contract->commit();
            // The button goes disabled once the contract is stored; the state is copied out while
            // the contract window is at hand.
            committed = !contract->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled();
        });
        choice->confirm();
    });
    d.ok();
    EXPECT_TRUE(committed) << shown().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(), before + 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT vi.Status FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                                    "JOIN customer c ON c.CustomerID = h.CustomerID WHERE c.CustomerNumber = '10001' "
                                    "AND vi.SerialNumber = ?"),
                     {plate})
                  .toString(),
              QStringLiteral("租出"));
}

}  // namespace
}  // namespace zarv::test

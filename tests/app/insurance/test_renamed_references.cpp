// A record that names an insurer, an employee or a repair shop, saved in its
// change window after that one was renamed in its own window: left as loaded,
// the accident keeps the insurer's and the employee's IDs it holds (and the
// name it holds), the policy and the repair the names; another one picked, or
// the renamed one by its new name, the accident takes the ID of the name.
#include <QPushButton>

#include "app/insurance/AccidentWindows.h"
#include "app/main/frmMain.h"
#include "app/main/Windows.h"
#include "tests/app/insurance/InsuranceAppTest.h"
#include "tests/app/main/StaleSaves.h"

namespace zarv::test {
namespace {

// Each case stores a record by SQL, renames what it names through that one's own window, saves the
// record in its change window and compares the stored row. The IDs read in SetUp() tie these steps
// together: a rename changes the name under an ID, so reset() and the expected rows go by ID.
class RenamedReferences : public InsuranceAppTest {
protected:
    void SetUp() override {
        InsuranceAppTest::SetUp();
        // A fatal failure or a skip in the base SetUp() only returns from that function, so it has
        // to be asked for here before the queries below run.
        if (HasFatalFailure() || IsSkipped()) return;
        // Looked up by name while no case has renamed anything yet; after a rename the same query
        // would no longer find the row.
        pingAn = idOf("SELECT SafetyID FROM safety WHERE SafetyName = '平安保险'");
        renBao = idOf("SELECT SafetyID FROM safety WHERE SafetyName = '人保财险'");
        // Everything the employee window asks for.
        exec(QStringLiteral("UPDATE Employee SET License = '110101199001011234', Address = '东路1号', "
                            "Phone = '01011112222', Age = '100000', Sex = '男', Degreen = '大专', EType = '业务接待', "
                            "Status = '在岗' WHERE EmployeeName = '张三'"));
        // A second employee, posted to the shop passed to open() below, for the case that picks
        // someone other than 张三.
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('孙七', '东城店')"));
        zhang = idOf("SELECT EmployeeID FROM Employee WHERE EmployeeName = '张三'");
        sun = idOf("SELECT EmployeeID FROM Employee WHERE EmployeeName = '孙七'");
        open(QStringLiteral("东城店"));
    }
    // toInt() turns a null or non-numeric result into 0 and reports nothing itself. The SQL holds
    // Chinese names, hence fromUtf8.
    int idOf(const char* sql) const { return scalar(QString::fromUtf8(sql)).toInt(); }

    // The record's own window, its name typed anew and saved.
    void renamed(const char* window, int id, const char* to) {
        // Serves the insurer, employee and shop windows alike, because the name is in Text1 and
        // Command1 saves in all three. A failed assertion leaves only this helper, not the test
        // that called it.
        std::unique_ptr<QDialog> w = app::createWindow(QLatin1String(window), recordContext(id, main));
        ASSERT_TRUE(w);
        typeInto(w.get(), "Text1", QString::fromUtf8(to));
        saved(w.get(), "Command1");
    }
    // The old messages are dropped first, so a failure prints just what this save showed. A
    // dialog's result is Rejected until it is accepted, so a save that is refused and leaves the
    // window open fails here too.
    void saved(QDialog* w, const char* ok) {
        script->shown.clear();
        script->buttons = {ui::Yes};
        w->findChild<QPushButton*>(QLatin1String(ok))->click();
        EXPECT_EQ(w->result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }

    // An accident of 张三 (or of the customer 王五) insured with 平安保险, the two IDs stored.
    int accident(bool customer) {
        // Only the name column is spliced in through %1; the values are bound. For the customer,
        // EmployeeID is bound as a null QVariant, which the customer query later reads as 'none'.
        exec(QStringLiteral("INSERT INTO accident (VehicleItemID, %1, SafetyName, SafetyID, EmployeeID, HappenDate, "
                            "PLossMoney, PFJE, BH) VALUES (?, ?, '平安保险', ?, ?, '2024-05-03', 50, 0, 'SG1')")
                 .arg(customer ? QStringLiteral("CustomerName") : QStringLiteral("EmployeeName")),
             {east, customer ? QStringLiteral("王五") : QStringLiteral("张三"), pingAn,
              customer ? QVariant() : QVariant(zhang)});
        // BH finds the new row again, and is unique only because reset() empties the table before
        // each case.
        return idOf("SELECT AccidentID FROM accident WHERE BH = 'SG1'");
    }
    int policy() {
        exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                            "EmployeeName, Price, BaoDanID, BH) VALUES (?, '平安保险', '交强险', '2024-05-03', "
                            "'2025-05-02', '张三', 950, 'PA-7', 'BX1')"),
             {east});
        return idOf("SELECT BuySafetyID FROM BuySafety WHERE BH = 'BX1'");
    }
    // addRepair() is given no employee, so the name is written into the row afterwards. The fee of
    // 300 comes back in the expected row.
    int repair() {
        const int id = addRepair(east, QStringLiteral("WX1"), QStringLiteral("2024-05-03 09:00:00"),
                                 QStringLiteral("2024-05-04 10:00:00"), QStringLiteral("300"));
        exec(QStringLiteral("UPDATE fix SET EmployeeName = '张三' WHERE FixID = ?"), {id});
        return id;
    }
    // The names as the fixture gave them, and no record naming them.
    void reset() {
        // A table name cannot be bound to a ?, so it is put into the text.
        for (const char* t : {"accident", "BuySafety", "fix", "yzhs"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        exec(QStringLiteral("UPDATE safety SET SafetyName = '平安保险' WHERE SafetyID = ?"), {pingAn});
        exec(QStringLiteral("UPDATE Employee SET EmployeeName = '张三' WHERE EmployeeID = ?"), {zhang});
        exec(QStringLiteral("UPDATE repairshop SET RepairShopName = '东风汽修厂' WHERE RepairShopID = ?"), {shopFull});
    }

    int pingAn = 0, renBao = 0, zhang = 0, sun = 0;
};

// The cast is unchecked, so it may only be given the frmAccidentEModify and frmAccidentCModify
// windows. The policy and repair cases have no change step and never get here.
app::AccidentForm* accidentForm(QDialog* w) { return static_cast<app::AccidentForm*>(w); }

TEST_F(RenamedReferences, AChangeLeftAsLoadedKeepsTheIdsAndAPickTakesTheNewOne) {
    // The columns must stand in the order of the expected lists. The cast to INTEGER makes the
    // amount read "50" however the database keeps its decimals.
    const QString accidentE = QStringLiteral(
        "SELECT EmployeeName, EmployeeID, SafetyName, SafetyID, CAST(PLossMoney AS INTEGER) FROM accident "
        "WHERE AccidentID = ?");
    const QString accidentC = QStringLiteral(
        "SELECT CustomerName, COALESCE(CAST(EmployeeID AS TEXT), 'none'), SafetyName, SafetyID FROM accident "
        "WHERE AccidentID = ?");
    // Rows are compared as text, so the expected IDs are turned into strings too.
    const QString n = QString::number(zhang), s = QString::number(sun), p = QString::number(pingAn),
                  r = QString::number(renBao);
    const auto insurer = [&] { renamed("frmSafetyModify", pingAn, "平安财险"); };
    const auto employee = [&] { renamed("frmEmployeeModify", zhang, "张三丰"); };
    const auto both = [&] {
        insurer();
        employee();
    };
    // The returned function runs long after this call has ended, so it holds the name pointer by
    // copy; the pointer stays good because literals are passed.
    const auto insurerTyped = [](const char* name) {
        return [name](QDialog* w) { accidentForm(w)->setText("Combo1", QString::fromUtf8(name)); };
    };
    // A name missing from the list fails the assertion, which ends only this step; the save after
    // it still runs.
    const auto personPicked = [](const char* name) {
        return [name](QDialog* w) { ASSERT_TRUE(pick(accidentForm(w)->person(), QString::fromUtf8(name))); };
    };
    struct Case {
        const char* what;
        std::function<int()> record;
        std::function<void()> rename;
        const char* window;
        const char* ok;
        std::function<void(QDialog*)> change;  // none: saved as loaded
        QString check;
        QStringList expected;
    };
    // Traced for "both renamed, an amount changed": the row starts as 张三, n, 平安保险, p, 50; the
    // renames make these 张三丰 and 平安财险 in their own tables; Text7 becomes 80; the row must then
    // differ in the amount alone. Picking 张三丰 instead changes the stored name but not n, since it
    // is the same employee.
    const Case cases[] = {
        {"employee accident, its insurer renamed", [&] { return accident(false); }, insurer, "frmAccidentEModify",
         "Command1", nullptr, accidentE, {"张三", n, "平安保险", p, "50"}},
        {"employee accident, its employee renamed", [&] { return accident(false); }, employee, "frmAccidentEModify",
         "Command1", nullptr, accidentE, {"张三", n, "平安保险", p, "50"}},
        {"employee accident, both renamed, an amount changed", [&] { return accident(false); }, both,
         "frmAccidentEModify", "Command1", [](QDialog* w) { accidentForm(w)->setText("Text7", QStringLiteral("80")); },
         accidentE, {"张三", n, "平安保险", p, "80"}},
        {"customer accident, its insurer renamed", [&] { return accident(true); }, insurer, "frmAccidentCModify",
         "Command1", nullptr, accidentC, {"王五", "none", "平安保险", p}},
        {"employee accident, another insurer typed", [&] { return accident(false); }, both, "frmAccidentEModify",
         "Command1", insurerTyped("人保财险"), accidentE, {"张三", n, "人保财险", r, "50"}},
        {"employee accident, the insurer by its new name", [&] { return accident(false); }, both,
         "frmAccidentEModify", "Command1", insurerTyped("平安财险"), accidentE, {"张三", n, "平安财险", p, "50"}},
        {"employee accident, another employee picked", [&] { return accident(false); }, both, "frmAccidentEModify",
         "Command1", personPicked("孙七"), accidentE, {"孙七", s, "平安保险", p, "50"}},
        {"employee accident, the employee by the new name", [&] { return accident(false); }, both,
         "frmAccidentEModify", "Command1", personPicked("张三丰"), accidentE, {"张三丰", n, "平安保险", p, "50"}},
        {"customer accident, another insurer typed", [&] { return accident(true); }, insurer, "frmAccidentCModify",
         "Command1", insurerTyped("人保财险"), accidentC, {"王五", "none", "人保财险", r}},
        // The policy and the repair hold names only: they stay as the record had them.
        {"policy, its insurer and employee renamed", [&] { return policy(); }, both, "frmBuySafetyModify",
         "Command3", nullptr,
         QStringLiteral("SELECT SafetyName, EmployeeName, BaoDanID FROM BuySafety WHERE BuySafetyID = ?"),
         {"平安保险", "张三", "PA-7"}},
        {"repair, its shop and employee renamed", [&] { return repair(); },
         [&] {
             // frmModifyRepair is opened with a shop's ID and changes the shop's name; the repair
             // record itself is opened in frmVehicleFixModify.
             renamed("frmModifyRepair", shopFull, "东风汽修总厂");
             employee();
         },
         "frmVehicleFixModify", "Command6", nullptr,
         QStringLiteral("SELECT RepairShopName, EmployeeName, CAST(FeeFix AS INTEGER) FROM fix WHERE FixID = ?"),
         {"东风汽修厂", "张三", "300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves its record and its renamed rows behind, so names and tables are
        // put back before the next record is made.
        reset();
        const int id = c.record();
        c.rename();
        // Created only after the rename, so the window loads a record whose stored name its
        // insurer, employee or shop no longer bears.
        std::unique_ptr<QDialog> w = app::createWindow(QLatin1String(c.window), recordContext(id, main));
        ASSERT_TRUE(w);
        if (c.change) c.change(w.get());
        saved(w.get(), c.ok);
        // Read back from the database, not from the window's boxes.
        EXPECT_EQ(storedRow(c.check, {id}), c.expected);
    }
}

}  // namespace
}  // namespace zarv::test

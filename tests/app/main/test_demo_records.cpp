// Every kind of record `zarvdb demo` stores, opened in its record window and saved
// unchanged: no check refuses a demo value, the window closes as saved, and the
// database holds what it held (the record, its ledger rows and everything else).
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/desk/Driving.h"
#include "app/desk/JobSeekers.h"
#include "app/desk/UsedCars.h"
#include "app/fleet/MakesModels.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

// A record window over demo records: the records it opens on (their IDs; one row of 0 for a
// window of a one-row setting), its save button and how it is built on a record.
struct DemoWindow {
    const char* what;
    // Run once in SetUp; the first column of each row is read as an int ID. SELECT 0 thus yields
    // one round with ID 0.
    const char* ids;
    const char* ok;
    // The ID comes as an argument of its own beside the context; of the rows below, model prices
    // alone uses it, as its window is built from ID and name.
    std::function<std::unique_ptr<QDialog>(const app::WindowContext&, int id)> open;
    bool staysOpen = false;  // stays open after a save (a setting's window, the settlement)
};

// The lambda keeps the pointer, not the text, so name must live as long as the table does; the
// string literals passed below do.
std::function<std::unique_ptr<QDialog>(const app::WindowContext&, int)> named(const char* name) {
    return [name](const app::WindowContext& c, int) { return app::createWindow(QString::fromLatin1(name), c); };
}

// Some rows split a table by a condition: an accident with CustomerName NULL or empty goes to
// frmAccidentEModify, one with a name to frmAccidentCModify. SetUp runs the ID queries in this
// order, and the test pairs records with these rows by index.
const DemoWindow kWindows[] = {
    {"vehicle", "SELECT VehicleItemID FROM vehicleitem", "Command1", named("frmVeUpdate")},
    {"model prices", "SELECT VehicleID FROM vehicle", "Command1",
     [](const app::WindowContext& c, int id) -> std::unique_ptr<QDialog> {
         // This window takes the model's name too, so it is read by the ID first; with no matching
         // row it stays empty.
         QString name;
         for (QSqlQuery q = db::runStatement(*db::Connection::open(ConnectionSettings::fromStored().options),
                                             QStringLiteral("SELECT VehicleName FROM vehicle WHERE VehicleID = ?"), {id});
              q.next();)
             name = q.value(0).toString();
         return std::make_unique<app::frmUpdateVehicle>(id, name, c.parent);
     }},
    {"seller", "SELECT CarSaleID FROM carsale", "Command1", named("frmCarSaleModify")},
    {"loan", "SELECT JDID FROM jd", "Command2", named("frmJDUpdate")},
    {"violation", "SELECT WZID FROM wz", "Command1", named("frmWZMo")},
    {"e-police deposit", "SELECT 0", "Command1", named("frmYJ")},
    {"driver status", "SELECT EmployeeID FROM Employee WHERE EType = '司机车管员'", "Command1",
     named("frmDriverStatusModify")},
    {"employee", "SELECT EmployeeID FROM Employee", "Command1", named("frmEmployeeModify")},
    {"shop", "SELECT RShopID FROM RShop", "Command1", named("frmRShopModify")},
    {"shop coefficient", "SELECT RShopID FROM RShop", "Command1", named("frmWDWH")},
    {"tax rate", "SELECT 0", "Command1", named("frmSL"), true},
    {"driver fee", "SELECT 0", "Command1", named("frmDriverFee")},
    {"points rate", "SELECT 0", "Command1", named("frmJFZHL"), true},
    {"repair shop", "SELECT RepairShopID FROM repairshop", "Command1", named("frmModifyRepair")},
    {"repair", "SELECT FixID FROM fix", "Command6", named("frmVehicleFixModify")},
    {"insurer", "SELECT SafetyID FROM safety", "Command1", named("frmSafetyModify")},
    {"policy", "SELECT BuySafetyID FROM BuySafety", "Command3", named("frmBuySafetyModify")},
    {"accident of an employee", "SELECT AccidentID FROM accident WHERE CustomerName IS NULL OR CustomerName = ''",
     "Command1", named("frmAccidentEModify")},
    {"accident of a customer", "SELECT AccidentID FROM accident WHERE CustomerName <> ''", "Command1",
     named("frmAccidentCModify")},
    {"individual customer", "SELECT CustomerID FROM customer WHERE MyType = '个人'", "Command8", named("frmCuDepOpen")},
    {"company customer", "SELECT CustomerID FROM customer WHERE MyType = '企业'", "Command3", named("frmCusEnpShow")},
    {"member account", "SELECT CustomerID FROM customer", "Command1", named("frmJFMo")},
    {"arrears", "SELECT CustomerID FROM customer", "Command1", named("frmQFUpdate")},
    {"blacklist entry", "SELECT HMDID FROM hmd WHERE DateOff IS NULL", "Command2", named("frmHMDUpdate")},
    {"bad record", "SELECT HMDID FROM hmd WHERE DateOff IS NOT NULL", "Command2", named("frmBLUpdate")},
    {"settled contract", "SELECT HireID FROM hire WHERE Status = '完成'", "Command2", named("frmHireHisModify")},
    {"open contract", "SELECT HireID FROM hire WHERE Status IS NULL", "Command1", named("frmOnHireModify")},
    {"reservation", "SELECT YuDingID FROM yuding", "Command1", named("frmYuDingModify")},
    {"candidate reservation", "SELECT HXYDID FROM hxyd", "Command1", named("frmYDHWMo")},
    {"complaint", "SELECT TSID FROM ts", "Command2", named("frmTSUpdate")},
    {"consultation", "SELECT zxid FROM zx", "Command1", named("frmZX")},
    {"rescue", "SELECT JYID FROM jy", "Command2", named("frmJYUpdate")},
    {"job seeker", "SELECT DCID FROM dc", "Command1",
     [](const app::WindowContext& c, int) { return std::make_unique<app::frmDCQZShow>(c, nullptr); }},
    {"used car", "SELECT SCarID FROM scar", "Command1",
     [](const app::WindowContext& c, int) { return std::make_unique<app::frmSCarShow>(c, nullptr); }},
    {"accompanied driving settled", "SELECT PJID FROM pj WHERE SumFee IS NOT NULL", "Command1",
     [](const app::WindowContext& c, int) { return std::make_unique<app::frmXSJS>(c, nullptr); }, true},
    {"management fee", "SELECT GLFYID FROM glfy", "Command1", named("frmGLFShow")},
    {"other fee", "SELECT OtherFeeID FROM otherfee", "Command6", named("frmOtherFeeModify")},
    {"parts dealer", "SELECT DealerID FROM dealer", "Command1", named("frmDealerModify")},
    {"part", "SELECT FittingsID FROM fittings", "Command1", named("frmFittingsUpdate")},
    {"stock item", "SELECT FittingsItemID FROM fittingsitem", "Command1", named("frmFitModify")},
    {"part issue", "SELECT FittingsUseID FROM fittingsuse", "Command5", named("frmFitUseModify")},
    {"refuelling", "SELECT AddOilID FROM AddOil", "Command2", named("frmAddOilHisModify")},
};

// A table's columns and its rows by their first column (the key).
struct Table {
    QStringList columns;
    QMap<QString, QStringList> rows;
};

// SetUp loads the demo and notes its IDs, contents() takes the snapshots that changes() compares,
// and the test's windows share the one main window made here.
class DemoRecords : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it has
        // to be asked about here before the database is used.
        if (HasFatalFailure() || IsSkipped()) return;
        loadDemoWith(ZARV_ZARVDB);
        if (HasFatalFailure()) return;
        for (const DemoWindow& k : kWindows) records.push_back(ids(k.ids));  // the demo's, before the test's login
        main = mainFor(rightsText(), QStringLiteral("总部"));
        ASSERT_NE(main, nullptr);
    }
    // Every row of every table by its first column (its key), each value as text.
    QMap<QString, Table> contents() const {
        QMap<QString, Table> out;
        auto c = raw();
        for (const deploy::TableDef& t : deploy::Schema::instance().tables()) {
            Table& table = out[t.name];
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT * FROM %1").arg(t.name), {});
            for (int i = 0; i < q.record().count(); ++i) table.columns << q.record().fieldName(i);
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << u'“' + q.value(i).toString() + u'”';  // no value and an empty text alike
                // The key carries the quotes too. Where the first column repeats, a plus is added
                // until the key is free: three rows of 5 become “5”, “5”+ and “5”++. Without it a
                // later row would replace the earlier one in the map, and changes to that one
                // would go unseen.
                QString key = row.value(0);
                while (table.rows.contains(key)) key += u'+';
                table.rows.insert(key, row);
            }
        }
        return out;
    }
    std::vector<int> ids(const char* sql) const {
        std::vector<int> out;
        auto c = raw();
        for (QSqlQuery q = db::runStatement(*c, QString::fromUtf8(sql), {}); q.next();) out.push_back(q.value(0).toInt());
        return out;
    }
    app::frmMain* main = nullptr;
    std::vector<std::vector<int>> records;  // per window of kWindows, the IDs of its demo records
};

// What changed between the two, per table and row: the columns and their values before and after.
QString changes(const QMap<QString, Table>& before, const QMap<QString, Table>& after) {
    // Stays empty when nothing differs, which the test relies on.
    QString out;
    for (auto t = before.cbegin(); t != before.cend(); ++t) {
        // A table lacking in after would give an empty Table here and have its rows listed as
        // gone; contents() fills both sides from the same schema list.
        const Table& now = after.value(t.key());
        for (auto r = t->rows.cbegin(); r != t->rows.cend(); ++r) {
            if (!now.rows.contains(r.key())) {
                out += QStringLiteral("\n  %1 %2 gone").arg(t.key(), r.key());
                continue;
            }
            const QStringList& n = now.rows[r.key()];
            for (int i = 0; i < r->size(); ++i)
                if (r->at(i) != n.value(i))
                    out += QStringLiteral("\n  %1 %2 %3: %4 -> %5").arg(t.key(), r.key(), t->columns.value(i), r->at(i), n.value(i));
        }
        // The loop above walks the old rows alone; this one finds new ones, such as a ledger row a
        // save wrote a second time. A row deleted and stored again under a new key shows as one
        // gone and one added.
        for (auto r = now.rows.cbegin(); r != now.rows.cend(); ++r)
            if (!t->rows.contains(r.key())) out += QStringLiteral("\n  %1 %2 added").arg(t.key(), r.key());
    }
    return out;
}

const QString kAsked = QStringLiteral("您是否");

TEST_F(DemoRecords, EveryDemoRecordSavesUnchangedInItsWindow) {
    for (size_t n = 0; n < std::size(kWindows); ++n) {
        const DemoWindow& k = kWindows[n];
        SCOPED_TRACE(k.what);
        EXPECT_FALSE(records[n].empty()) << "the demo has no " << k.what;
        // One snapshot covers the records of a kind, so a change is reported for the kind and not
        // for one ID. Taking it anew for the next kind keeps an earlier kind's changes out of
        // later reports.
        const QMap<QString, Table> before = contents();
        for (const int id : records[n]) {
            SCOPED_TRACE(id);
            std::unique_ptr<QDialog> w = k.open(recordContext(id, main), id);
            ASSERT_NE(w, nullptr);
            w->show();
            // Cleared after show(), so a message from opening the window is not counted against
            // the save.
            script->shown.clear();
            // Assigned anew for each record, so answers left over from the last one do not pile
            // up; up to three questions find a Yes ready.
            script->buttons = {ui::Yes, ui::Yes, ui::Yes};
            auto* ok = w->findChild<QPushButton*>(QLatin1String(k.ok));
            ASSERT_NE(ok, nullptr) << k.ok;
            // click() on a disabled button does nothing, so this tells a locked button apart from
            // a refused save.
            EXPECT_TRUE(ok->isEnabled());
            ok->click();
            // Saved: closed as accepted, or (a window that stays open) asked its questions and said nothing more.
            const QStringList told = shown();
            // True for an empty list as well: a window that says nothing passes.
            const bool asked = std::all_of(told.cbegin(), told.cend(), [](const QString& t) { return t.startsWith(kAsked); });
            // A window that stays open is judged by its messages and by still being visible; for
            // the others the result alone counts, and the texts serve the failure message.
            const bool saved = k.staysOpen ? w->isVisible() && asked : w->result() == QDialog::Accepted;
            if (!saved) ADD_FAILURE() << k.what << " " << id << " not saved: " << qPrintable(told.join(u'|'));
        }
        // Taken after the last record of the kind was saved. A value 5 turned into 6 reads as
        // table, key, column, “5” -> “6”; a NULL turned into an empty text does not show, since
        // both were stored as “”.
        const QString changed = changes(before, contents());
        if (!changed.isEmpty()) ADD_FAILURE() << k.what << " changed:" << qPrintable(changed);
    }
}

}  // namespace
}  // namespace zarv::test

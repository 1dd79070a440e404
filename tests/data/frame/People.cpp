/*
 * Sets up the table t_people, its stored procedures and the data-access methods that the frame's
 * tests call. The schema and the procedures are registered under the name test_people, and each
 * PeopleCall method then describes its command once and hands it to run for reading or execute for
 * writing. The readers fill CustomerOrder records through a map from property to column. Several
 * methods are meant to fail, in pairs that differ in whether the failure is reported.
 */
#include "tests/data/frame/People.h"

#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"

namespace zarv::deploy {
ZARV_SCHEMA(test_people) {
    using namespace col;
    schema.addTable({QStringLiteral("t_people"),
                     {id("id"), text("name", 30), text("note", 50), money("amount"), date("born"), blob("pic")}});
}
}  // namespace zarv::deploy

namespace zarv::db {
ZARV_PROCEDURES(test_people) {
    // The trailing blank matters, as WHERE or ORDER BY is joined straight on. The column pic is
    // not selected.
    const QString select = QStringLiteral("SELECT id, name, note, amount, born FROM t_people ");
    catalog.add({QStringLiteral("test_PeopleByName"), {QStringLiteral("Name")},
                 {{select + QStringLiteral("WHERE name = :Name ORDER BY id")}}});
    catalog.add({QStringLiteral("test_PeopleAll"), {}, {{select + QStringLiteral("ORDER BY id")}}});
    catalog.add({QStringLiteral("test_PeopleAdd"), {QStringLiteral("Name"), QStringLiteral("Note"), QStringLiteral("Amount")},
                 {{QStringLiteral("INSERT INTO t_people (name, note, amount) VALUES (:Name, :Note, :Amount)")}}});
    catalog.add({QStringLiteral("test_PeopleAddWithId"), {QStringLiteral("Id"), QStringLiteral("Name")},
                 {{QStringLiteral("INSERT INTO t_people (id, name) VALUES (:Id, :Name)")}}});
    // The insert comes first and the check after it: one row of the name gives no group, so the
    // check passes; a second makes COUNT(*) 2, a row comes back and the procedure is refused with
    // the message. The test expects the insert to be undone with it.
    catalog.add({QStringLiteral("test_PeopleAddOnce"), {QStringLiteral("Name")},
                 {{QStringLiteral("INSERT INTO t_people (name, note) VALUES (:Name, 'first')")},
                  {QStringLiteral("SELECT 1 FROM t_people WHERE name = :Name AND note = 'first' GROUP BY name HAVING COUNT(*) > 1"),
                   {}, Check::ReturnsNoRow, QStringLiteral("此人已登记")}}});
}
}  // namespace zarv::db

namespace zarv::test {

namespace {
// Each pair is a record property, then the column it is filled from.
const char* const kCols = "ID=id, CustomerName=name, Descriptio=note, HireFee=amount, DateOn=born";
}

Collection<CustomerOrder> PeopleCall::byName(const QVariant& name) {
    // The definition is built on the first call and shared by all PeopleCall objects, so it must
    // not depend on the arguments; these go to run with each call.
    static const Query<CustomerOrder> q{proc("test_PeopleByName", {{"@Name", adWChar, 30}}), kCols};
    return run(q, {name});
}

Collection<CustomerOrder> PeopleCall::all() {
    static const Query<CustomerOrder> q{proc("test_PeopleAll"), kCols};
    return run(q);
}

Collection<CustomerOrder> PeopleCall::byNote(const QVariant& note) {
    // A plain statement marks its parameter by position with ?, where the procedures use names.
    static const Query<CustomerOrder> q{
        statement("SELECT id, name, note, amount, born FROM t_people WHERE note = ? ORDER BY id", {{"@Note", adVarWChar, 50}}),
        kCols};
    return run(q, {note});
}

Collection<CustomerOrder> PeopleCall::allStrict() {
    static const Query<CustomerOrder> q{proc("test_PeopleAll", {}, StrictColumns), kCols};
    return run(q);
}

Collection<CustomerOrder> PeopleCall::withMissingColumn() {
    // The unknown column stands between two good ones, so the test can see that the property after
    // it is still filled.
    static const Query<CustomerOrder> q{proc("test_PeopleAll"), "ID=id, Color=colour_that_is_not_there, CustomerName=name"};
    return run(q);
}

Collection<CustomerOrder> PeopleCall::brokenSilent() {
    static const Query<CustomerOrder> q{proc("test_NoSuchProcedure", {}, SilentSetup), kCols};
    return run(q);
}

// The third row fails in the database (a number out of range), after two were sent.
Collection<CustomerOrder> PeopleCall::failingAtThirdRow(bool silent) {
    // Integer division makes id / 3 zero for ids 1 and 2, and abs(0) >= 0 lets them pass. For id 3
    // it is 1, the sum is -9223372036854775808, and its abs does not fit in 64 bits. The ids must
    // therefore run from 1.
    static const char* const sql =
        "SELECT id, name, note, amount, born FROM t_people WHERE abs((id / 3) * -9223372036854775807 - (id / 3)) >= 0";
    static const Query<CustomerOrder> loud{statement(sql), kCols}, quiet{statement(sql, {}, SilentSetup), kCols};
    return run(silent ? quiet : loud);
}

Collection<CustomerOrder> PeopleCall::broken() {
    static const Query<CustomerOrder> q{proc("test_NoSuchProcedure"), kCols};
    return run(q);
}

void PeopleCall::add(const QVariant& name, const QVariant& note, const QVariant& amount) {
    static const MethodDef w = proc("test_PeopleAdd", {{"@Name", adWChar, 30}, {"@Note", adWChar, 50}, {"@Amount", adCurrency, 10}});
    execute(w, {name, note, amount});
}

void PeopleCall::addWithId(const QVariant& id, const QVariant& name) {
    static const MethodDef w = proc("test_PeopleAddWithId", {{"@Id", adInteger, 4}, {"@Name", adWChar, 30}});
    execute(w, {id, name});
}

void PeopleCall::addRefusingDuplicates(const QVariant& name) {
    static const MethodDef w = proc("test_PeopleAddOnce", {{"@Name", adWChar, 30}});
    execute(w, {name});
}

void PeopleCall::addSilently(const QVariant& name) {
    // The same procedure as addRefusingDuplicates, but with SilentWrite a refusal does not reach
    // the caller.
    static const MethodDef w = proc("test_PeopleAddOnce", {{"@Name", adWChar, 30}}, SilentWrite);
    execute(w, {name});
}

}  // namespace zarv::test

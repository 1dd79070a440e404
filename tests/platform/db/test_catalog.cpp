// The procedure catalog: named placeholders, running procedures by position,
// their guards and units, and the connections they run on.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QThread>
#include <memory>
#include <optional>

#include "platform/db/Catalog.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/RowSet.h"
#include "tests/support/DbTest.h"

// Readable failures for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// GoogleTest finds a PrintTo by argument-dependent lookup. These stand in the global namespace,
// where Qt declares its string types, because inside the anonymous namespace the lookup from
// GoogleTest's own code would miss them.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace db = zarv::db;
using db::Check;
using db::ParamType;

namespace {

const QString kNotForRent = QStringLiteral("车辆不在待租状态，不能出租。");
const QString kNoSuchCar = QStringLiteral("没有这辆车。");
const QString kPlateTaken = QStringLiteral("车牌已登记。");
// Starts at -1, which no transaction depth can equal, so a body that did not run cannot pass the
// first depth check by chance.
int listedAtDepth = -1;  // where test_cars_listed last ran

}  // namespace

namespace {

// Builds one step of a declared procedure. The SQL is decoded as UTF-8 because the statements
// carry Chinese status values. The message matters only together with a check: it becomes the
// error's description when the check refuses the call.
db::Step step(const char* sql, Check check = Check::None, const QString& message = {}) {
    return db::Step{QString::fromUtf8(sql), QString(), check, message};
}

}  // namespace

// An entry gives a name, the parameter names in the order callers pass them, and then either a
// list of steps or a C++ body. The order of the parameter names is part of the contract, since
// arguments are matched by position.
ZARV_PROCEDURES(test_db_catalog) {
    // The placeholders :plate and :STATUS differ in case from the declared Plate and Status, so
    // this insert works only while names are matched without regard to case.
    catalog.add({QStringLiteral("test_car_add"),
                 {QStringLiteral("Id"), QStringLiteral("Plate"), QStringLiteral("Status")},
                 {step("INSERT INTO t_cars (id, plate, status) VALUES (:Id, :plate, :STATUS)")},
                 {}});
    // The log row comes first, so a refused rental shows whether it was undone.
    catalog.add(
        {QStringLiteral("test_car_rent"),
         {QStringLiteral("Plate"), QStringLiteral("Who")},
         {step("INSERT INTO t_car_log (plate, who) VALUES (:Plate, :Who)"),
          step("UPDATE t_cars SET status='租出' WHERE plate=:Plate AND status='待租'", Check::AffectsRows, kNotForRent),
          step("SELECT plate, status FROM t_cars WHERE plate=:Plate")},
         {}});
    // The SELECT serves only as a guard. Without it an unknown plate would make the UPDATE change
    // no row and the call would still count as done.
    catalog.add({QStringLiteral("test_car_repair"),
                 {QStringLiteral("Plate")},
                 {step("SELECT id FROM t_cars WHERE plate=:Plate", Check::ReturnsRow, kNoSuchCar),
                  step("UPDATE t_cars SET status='维修' WHERE plate=:Plate")},
                 {}});
    // The plate column has no unique constraint, so this guard alone refuses a second car with the
    // same plate; the primary key catches only a repeated id.
    catalog.add({QStringLiteral("test_car_register"),
                 {QStringLiteral("Id"), QStringLiteral("Plate")},
                 {step("SELECT id FROM t_cars WHERE plate=:Plate", Check::ReturnsNoRow, kPlateTaken),
                  step("INSERT INTO t_cars (id, plate, status) VALUES (:Id, :Plate, '待租')")},
                 {}});
    catalog.add({QStringLiteral("test_cars_by_status"),
                 {QStringLiteral("Status")},
                 {step("SELECT id, plate FROM t_cars WHERE status=:Status ORDER BY id")},
                 {}});
    // A C++ body that keeps a query of its own while a later statement fails.
    catalog.add({QStringLiteral("test_car_copy"),
                 {QStringLiteral("Id"), QStringLiteral("Plate")},
                 {},
                 [](db::ProcedureCall& call) -> std::unique_ptr<db::RowSet> {
                     // The result is not read. The variable has to stay alive across the next
                     // statement: when that INSERT fails on a taken id, the query is destroyed
                     // while the exception unwinds, at a moment when the broken transaction cannot
                     // free it on the server.
                     QSqlQuery found = call.exec(QStringLiteral("SELECT status FROM t_cars WHERE plate=:Plate"));
                     call.exec(QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (:Id, :Plate, '待租')"));
                     return nullptr;
                 }});
    // A C++ body: writes a log row, then refuses when the car is not there.
    catalog.add({QStringLiteral("test_car_retire"),
                 {QStringLiteral("Plate")},
                 {},
                 [](db::ProcedureCall& call) -> std::unique_ptr<db::RowSet> {
                     // WHO is not a declared parameter: the body adds it to the call's arguments,
                     // and the INSERT below picks it up as :who, again without regard to case.
                     call.setArg(QStringLiteral("WHO"), QStringLiteral("system"));
                     call.exec(QStringLiteral("INSERT INTO t_car_log (plate, who) VALUES (:Plate, :who)"));
                     // execCount gives the number of rows changed, and 0 means the plate is
                     // unknown. The refusal leaves the body by an exception, so the SELECT below
                     // is not reached and the log row just written is undone with the unit.
                     if (call.execCount(QStringLiteral("UPDATE t_cars SET status='报废' WHERE plate=:Plate")) == 0)
                         call.refuse(kNoSuchCar);
                     // The value for :s is handed over for this one query and does not come from
                     // the caller's arguments. After the first car is retired the single row holds
                     // retired = 1.
                     return call.rows(QStringLiteral("SELECT COUNT(*) AS retired FROM t_cars WHERE status=:s"),
                                      {{QStringLiteral("s"), QStringLiteral("报废")}});
                 }});
    // A C++ body that reads the first car of a status and lets its query go
    // half-way; refuses when there is none.
    catalog.add({QStringLiteral("test_car_first"),
                 {QStringLiteral("Status")},
                 {},
                 [](db::ProcedureCall& call) -> std::unique_ptr<db::RowSet> {
                     // The order matters here: the plate is copied out while the query still
                     // stands on its row, then the query is released, and only then may the body
                     // refuse. Refusing earlier would throw past the release and leave the query
                     // to its destructor.
                     QSqlQuery q = call.exec(QStringLiteral("SELECT plate FROM t_cars WHERE status=:Status ORDER BY id"));
                     const QString plate = q.next() ? q.value(0).toString() : QString();
                     call.release(std::move(q));
                     // An empty text stands for "no row", so a car whose plate is empty would be
                     // refused in the same way.
                     if (plate.isEmpty()) call.refuse(kNoSuchCar);
                     // One column and one row, held in memory, so the result no longer depends on
                     // the query that was let go above.
                     return std::make_unique<db::MemoryRowSet>(QStringList{QStringLiteral("plate")},
                                                               QVector<QVector<QVariant>>{{plate}});
                 }});
    // A C++ body that only reads: refuses an empty status, else lists the cars of
    // the status; it notes the transaction depth it ran at.
    catalog.add({.name = QStringLiteral("test_cars_listed"),
                 .params = {QStringLiteral("Status")},
                 .body = [](db::ProcedureCall& call) -> std::unique_ptr<db::RowSet> {
                     // Noted before the guard, so a refused call records its depth too. As the
                     // procedure is marked bodyOnlyReads, the depth is the caller's own: 0 outside
                     // a unit, 1 inside one.
                     listedAtDepth = call.connection().depth();
                     if (call.arg(QStringLiteral("Status")).toString().isEmpty()) call.refuse(kNoSuchCar);
                     return call.rows(QStringLiteral("SELECT id, plate FROM t_cars WHERE status=:Status ORDER BY id"));
                 },
                 .bodyOnlyReads = true});
}

namespace {

// ---------------------------------------------------------------- translateNamed

struct NamedCase {
    const char* input;
    // The expected SQL has one ? for each placeholder, and the names follow in the same order with
    // repeats kept. "a=:v WHERE b=:v OR c=:w" gives three ? and the names v, v, w, so the value of
    // v is bound twice.
    const char* sql;
    QStringList names;
};

// Without this GoogleTest would print the raw bytes of the struct for a failing case; with it the
// report shows the SQL that was translated.
void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.input; }

class TranslateNamed : public ::testing::TestWithParam<NamedCase> {};

TEST_P(TranslateNamed, ReplacesOnlyRealPlaceholders) {
    const NamedCase& c = GetParam();
    const db::NamedSql out = db::translateNamed(QString::fromUtf8(c.input));
    EXPECT_EQ(out.sql, QString::fromUtf8(c.sql));
    EXPECT_EQ(out.names, c.names);
}

// A colon is left alone inside single or double quotes, in both kinds of comment and in a :: cast.
// A doubled quote does not end a literal, a line comment ends at its newline, and an unclosed
// block comment runs to the end of the text. A name may hold Chinese letters but may not start
// with a digit, so :1 stays as it is, as does a colon followed by a space.
INSTANTIATE_TEST_SUITE_P(
    Table, TranslateNamed,
    ::testing::Values(
        NamedCase{"SELECT 1", "SELECT 1", {}},
        NamedCase{"SELECT * FROM t WHERE a=:A AND b = :b_2", "SELECT * FROM t WHERE a=? AND b = ?", {"A", "b_2"}},
        NamedCase{"UPDATE t SET a=:v WHERE b=:v OR c=:w", "UPDATE t SET a=? WHERE b=? OR c=?", {"v", "v", "w"}},
        NamedCase{"SELECT ':x', :y", "SELECT ':x', ?", {"y"}},
        NamedCase{"SELECT 'it''s :x', :y", "SELECT 'it''s :x', ?", {"y"}},
        NamedCase{"SELECT '10:30' WHERE t=:t", "SELECT '10:30' WHERE t=?", {"t"}},
        NamedCase{"SELECT \"odd:name\" FROM t WHERE a=:a", "SELECT \"odd:name\" FROM t WHERE a=?", {"a"}},
        NamedCase{"SELECT a::text, :b", "SELECT a::text, ?", {"b"}},
        NamedCase{"SELECT :a::integer", "SELECT ?::integer", {"a"}},
        NamedCase{"SELECT 1 -- :x\nWHERE a=:a", "SELECT 1 -- :x\nWHERE a=?", {"a"}},
        NamedCase{"SELECT /* :x */ :a", "SELECT /* :x */ ?", {"a"}},
        NamedCase{"SELECT :a /* :x", "SELECT ? /* :x", {"a"}},
        NamedCase{"SELECT '-- :x' || :a", "SELECT '-- :x' || ?", {"a"}},
        NamedCase{"SELECT 1 WHERE a=:车牌", "SELECT 1 WHERE a=?", {"车牌"}},
        NamedCase{"SELECT :1, a: b", "SELECT :1, a: b", {}}));

// ---------------------------------------------------------------- running procedures

class CatalogTest : public zarv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        auto c = raw();
        // The tables may be left from an earlier test, so they are created only if missing and
        // then emptied. The id is the primary key, which the tests use to make an INSERT fail; the
        // plate may repeat as far as the table is concerned.
        c->execDirect(
            QStringLiteral("CREATE TABLE IF NOT EXISTS t_cars (id INTEGER PRIMARY KEY, plate TEXT, status TEXT)"));
        c->execDirect(QStringLiteral("CREATE TABLE IF NOT EXISTS t_car_log (plate TEXT, who TEXT)"));
        c->execDirect(QStringLiteral("DELETE FROM t_cars"));
        c->execDirect(QStringLiteral("DELETE FROM t_car_log"));
    }

    // Inserts directly, past the guards of the procedures, so a test can set up whatever state it
    // needs.
    void addCar(int id, const QString& plate, const QString& status) const {
        exec(QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"), {id, plate, status});
    }
    QString statusOf(const QString& plate) const {
        return scalar(QStringLiteral("SELECT status FROM t_cars WHERE plate = ?"), {plate}).toString();
    }
    int count(const QString& sql, const QVariantList& values = {}) const { return scalar(sql, values).toInt(); }

public:
    // Runs a procedure as callers do: a command of the stored-procedure kind,
    // its arguments (ints as Integer, the rest as text) appended in order under
    // names of their own, which the procedure ignores.
    static std::unique_ptr<db::RowSet> call(db::Connection& c, const QString& name, const QVariantList& args) {
        // Public and static because the failing-unit cases further down call it from plain
        // functions that have no fixture object.
        db::Command cmd(c, db::CommandKind::StoredProcedure, name);
        // Only a value held as a C++ int goes as Integer; a number of another type would go as
        // text. The names @arg0, @arg1 and so on match no declared parameter, which shows that
        // position alone decides.
        for (int i = 0; i < args.size(); ++i)
            cmd.append(QStringLiteral("@arg%1").arg(i),
                       args[i].metaType().id() == QMetaType::Int ? ParamType::Integer : ParamType::VarWChar, 20,
                       args[i]);
        return cmd.execute();
    }

protected:
    std::unique_ptr<db::RowSet> call(const QString& name, const QVariantList& args) const {
        // The connection is held only for this call. The rows are therefore drained into memory
        // before it goes, and the caller gets a copy that can be read at leisure. Tests that need
        // live rows use the overload that takes a connection.
        auto c = raw();
        auto rows = call(*c, name, args);
        return db::MemoryRowSet::drain(*rows);
    }

    // The error a call throws; number 0 when it does not throw.
    db::DbError failureOf(db::Connection& c, const QString& name, const QVariantList& args) const {
        // Only DbError is turned into a return value; an exception of another type goes on and
        // fails the test. The rows of a call that succeeds are dropped at once, so this also
        // serves to run a procedure just for its effect.
        try {
            call(c, name, args);
        } catch (const db::DbError& e) {
            return e;
        }
        return db::DbError(0, {});
    }
    db::DbError failureOf(const QString& name, const QVariantList& args) const {
        // Takes a connection just for this call, so the procedure does not run inside a unit the
        // test may have open elsewhere.
        auto c = raw();
        return failureOf(*c, name, args);
    }
};

TEST_F(CatalogTest, RunsByPositionUnderDeclaredNamesWithoutCase) {
    // The third argument lands in the status column only because Status is declared third: the
    // values reach the body as Id = 1, Plate and Status by position.
    call(QStringLiteral("test_car_add"), {1, QStringLiteral("京A00001"), QStringLiteral("待租")});
    call(QStringLiteral("TEST_Car_Add"), {2, QStringLiteral("京A00002"), QStringLiteral("维修")});
    EXPECT_EQ(statusOf(QStringLiteral("京A00001")), QStringLiteral("待租"));
    EXPECT_EQ(statusOf(QStringLiteral("京A00002")), QStringLiteral("维修"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT id FROM t_cars WHERE plate = ?"), {QStringLiteral("京A00002")}).toInt(), 2);
}

TEST_F(CatalogTest, RefusesUnknownNamesAndWrongArgumentCounts) {
    struct Case {
        const char* name;
        QVariantList args;
        int error;
    };
    // The counts tried are too few, too many and none at all, next to a name that is not in the
    // catalog.
    const Case cases[] = {
        {"test_no_such_procedure", {}, db::errc::UnknownProcedure},
        {"test_car_add", {1, QStringLiteral("京A00001")}, db::errc::WrongArgumentCount},
        {"test_car_add",
         {1, QStringLiteral("京A00001"), QStringLiteral("待租"), QStringLiteral("x")},
         db::errc::WrongArgumentCount},
        {"test_car_repair", {}, db::errc::WrongArgumentCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument count is traced as well, because test_car_add appears twice and its name
        // alone would not tell which case failed.
        SCOPED_TRACE(c.args.size());
        const db::DbError e = failureOf(QString::fromUtf8(c.name), c.args);
        EXPECT_EQ(e.number(), c.error) << e.what();
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.name), Qt::CaseInsensitive)) << e.what();
    }
    // The calls with a wrong count must be turned down before a step runs; a row here would mean
    // that one of them had reached its INSERT.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_cars")), 0);
}

TEST_F(CatalogTest, GuardRefusesSecondRentalAndUndoesItsEarlierSteps) {
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("待租"));

    auto rows = call(QStringLiteral("test_car_rent"), {QStringLiteral("京A00001"), QStringLiteral("first")});
    ASSERT_FALSE(rows->eof());  // the last SELECT's rows
    // The column is asked for as PLATE although the SELECT spells it in small letters: column
    // names are matched without regard to case too.
    EXPECT_EQ(rows->value(QStringLiteral("PLATE")).toString(), QStringLiteral("京A00001"));
    EXPECT_EQ(rows->value(QStringLiteral("status")).toString(), QStringLiteral("租出"));
    rows->moveNext();
    EXPECT_TRUE(rows->eof());

    // The car is now rented, so the second call writes its log row first and then finds no row
    // with status 待租 to change. The guard sees 0 affected rows and refuses, and the log row must
    // go with it.
    const db::DbError e =
        failureOf(QStringLiteral("test_car_rent"), {QStringLiteral("京A00001"), QStringLiteral("second")});
    EXPECT_EQ(e.number(), db::errc::ProcedureRefused);
    EXPECT_EQ(e.description(), kNotForRent);

    EXPECT_EQ(statusOf(QStringLiteral("京A00001")), QStringLiteral("租出"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_car_log WHERE who = 'first'")), 1);
    // The proof of the undo: the row for "second" was inserted before the refusal, and only a
    // rollback of the whole procedure can have removed it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_car_log WHERE who = 'second'")), 0);
}

const QString kCar = QStringLiteral("京A00001");      // in the table, for rent
const QString kNewCar = QStringLiteral("京A00002");   // not in the table
const QString kNoCar = QStringLiteral("京B99999");    // not in the table

struct GuardCase {
    const char* label;
    const char* procedure;
    QVariantList args;
    QString refusal;  // empty: the procedure goes through
    QString plate;    // a car to look at afterwards
    // The expected status of that car. For a refused call it shows that the known car was left as
    // it was; for a registration it shows that the new car was really inserted.
    const char* statusAfter;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.label; }

class GuardedProcedure : public CatalogTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardedProcedure, GoesThroughOrRefusesWithItsMessage) {
    const GuardCase& c = GetParam();
    addCar(1, kCar, QStringLiteral("待租"));
    // The same call serves both outcomes: number 0 stands for a procedure that went through, and
    // any other number is the error it threw.
    const db::DbError e = failureOf(QString::fromUtf8(c.procedure), c.args);
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(e.number(), 0) << e.what();
    } else {
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << e.what();
        EXPECT_EQ(e.description(), c.refusal);
    }
    EXPECT_EQ(statusOf(c.plate), QString::fromUtf8(c.statusAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GuardedProcedure,
    ::testing::Values(
        GuardCase{"row required and found", "test_car_repair", {kCar}, {}, kCar, "维修"},
        GuardCase{"row required, none", "test_car_repair", {kNoCar}, kNoSuchCar, kCar, "待租"},
        GuardCase{"no row required and none", "test_car_register", {2, kNewCar}, {}, kNewCar, "待租"},
        GuardCase{"no row required, one found", "test_car_register", {2, kCar}, kPlateTaken, kCar, "待租"},
        GuardCase{"rows changed", "test_car_rent", {kCar, QStringLiteral("x")}, {}, kCar, "租出"},
        GuardCase{"no row changed", "test_car_rent", {kNoCar, QStringLiteral("x")}, kNotForRent, kCar, "待租"}));

TEST_F(CatalogTest, ReadingProcedureReturnsItsRowsInOrder) {
    // Added in the order 3, 1, 2, so the expected order of the plates can only come from the ORDER
    // BY and not from the order of insertion.
    addCar(3, QStringLiteral("京A00003"), QStringLiteral("待租"));
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("待租"));
    addCar(2, QStringLiteral("京A00002"), QStringLiteral("维修"));
    auto c = raw();
    auto rows = call(*c, QStringLiteral("test_cars_by_status"), {QStringLiteral("待租")});
    QStringList plates;
    for (; !rows->eof(); rows->moveNext()) plates << rows->value(QStringLiteral("plate")).toString();
    EXPECT_EQ(plates, (QStringList{QStringLiteral("京A00001"), QStringLiteral("京A00003")}));
}

// The pattern of a list walked while each row is changed, on one connection.
TEST_F(CatalogTest, ReadingProcedureRowsSurviveWritesOnTheSameConnection) {
    for (int i = 1; i <= 5; ++i) addCar(i, QStringLiteral("京A0000%1").arg(i), QStringLiteral("待租"));
    auto c = raw();
    auto rows = call(*c, QStringLiteral("test_cars_by_status"), {QStringLiteral("待租")});
    int seen = 0;
    for (; !rows->eof(); rows->moveNext()) {
        ++seen;
        // This takes the current car out of the very status being listed. If the open rows
        // followed the table, or were cut off by the second statement, the walk would end before
        // the fifth car.
        db::runStatement(*c, QStringLiteral("UPDATE t_cars SET status = '维修' WHERE id = ?"),
                         {rows->value(QStringLiteral("id"))});
    }
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_cars WHERE status = '维修'")), 5);
}

TEST_F(CatalogTest, BodyProcedureRunsAsOneUnit) {
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("待租"));

    auto rows = call(QStringLiteral("test_car_retire"), {QStringLiteral("京A00001")});
    ASSERT_FALSE(rows->eof());
    EXPECT_EQ(rows->value(QStringLiteral("retired")).toInt(), 1);
    EXPECT_EQ(statusOf(QStringLiteral("京A00001")), QStringLiteral("报废"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_car_log WHERE who = 'system'")), 1);

    // The log row is written, the UPDATE then changes nothing and the body refuses. The log count
    // must stay at 1, the row of the first call.
    const db::DbError e = failureOf(QStringLiteral("test_car_retire"), {QStringLiteral("京B99999")});
    EXPECT_EQ(e.number(), db::errc::ProcedureRefused);
    EXPECT_EQ(e.description(), kNoSuchCar);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_car_log")), 1);  // its log row is gone
}

// Inside a unit or not, a reading body runs where it is called and its rows
// survive writes on the connection, as a reading procedure's do.
TEST_F(CatalogTest, ReadingBodyRunsWithoutAUnitOfItsOwn) {
    for (int i = 1; i <= 3; ++i) addCar(i, QStringLiteral("京A0000%1").arg(i), QStringLiteral("待租"));
    auto c = raw();
    // The first turn runs outside a unit, the second inside one, and the expected depth is simply
    // the loop value.
    for (const int outer : {0, 1}) {
        SCOPED_TRACE(outer);
        // An optional lets the unit exist in one turn only and live until the end of that turn. It
        // is declared before the rows, so the rows are let go before the unit ends.
        std::optional<db::Unit> unit;
        if (outer) unit.emplace(*c);
        auto rows = call(*c, QStringLiteral("test_cars_listed"), {QStringLiteral("待租")});
        EXPECT_EQ(listedAtDepth, outer);
        QStringList plates;
        for (; !rows->eof(); rows->moveNext()) {
            plates << rows->value(QStringLiteral("plate")).toString();
            // Writes the status the row already has. It is a real write on the connection, yet the
            // second turn finds the same three cars.
            db::runStatement(*c, QStringLiteral("UPDATE t_cars SET status = '待租' WHERE id = ?"),
                             {rows->value(QStringLiteral("id"))});
        }
        EXPECT_EQ(plates, (QStringList{QStringLiteral("京A00001"), QStringLiteral("京A00002"), QStringLiteral("京A00003")}));
        EXPECT_EQ(c->depth(), outer);
    }
    // A null text counts as an empty status, so the body refuses. The depth must still be 0
    // afterwards, as no unit was opened for the call.
    const db::DbError e = failureOf(*c, QStringLiteral("test_cars_listed"), {QString()});
    EXPECT_EQ(e.number(), db::errc::ProcedureRefused);
    EXPECT_EQ(e.description(), kNoSuchCar);
    EXPECT_EQ(c->depth(), 0);
}

// ---------------------------------------------------------------- procedures inside an outer unit

TEST_F(CatalogTest, FailedProcedureInsideOuterUnitRollsBackOnlyToItsSavepoint) {
    // In repair and not for rent, so the rental below is refused after its log row has been
    // written.
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("维修"));
    auto c = raw();
    c->begin();
    db::runStatement(*c, QStringLiteral("INSERT INTO t_car_log (plate, who) VALUES (?, ?)"),
                     {QStringLiteral("京A00001"), QStringLiteral("outer")});
    const db::DbError e =
        failureOf(*c, QStringLiteral("test_car_rent"), {QStringLiteral("京A00001"), QStringLiteral("inner")});
    EXPECT_EQ(e.number(), db::errc::ProcedureRefused);
    // The procedure's own level has been undone and closed while the outer unit is still open. A
    // rollback of the whole transaction would give 0 here and lose the "outer" row.
    EXPECT_EQ(c->depth(), 1);
    // The outer unit goes on and keeps its own write.
    call(*c, QStringLiteral("test_car_repair"), {QStringLiteral("京A00001")});
    c->commit();
    EXPECT_EQ(c->depth(), 0);

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_car_log WHERE who = 'outer'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_car_log WHERE who = 'inner'")), 0);
}

TEST_F(CatalogTest, OuterRollbackUndoesProcedureThatWentThrough) {
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("待租"));
    auto c = raw();
    c->begin();
    call(*c, QStringLiteral("test_car_rent"), {QStringLiteral("京A00001"), QStringLiteral("inner")});
    call(*c, QStringLiteral("test_car_add"), {2, QStringLiteral("京A00002"), QStringLiteral("待租")});
    // The commits of the two procedures were only provisional inside the outer unit. This takes
    // back the rental, its log row and the second car, which leaves one car for rent and an empty
    // log.
    c->rollback();
    EXPECT_EQ(c->depth(), 0);

    EXPECT_EQ(statusOf(QStringLiteral("京A00001")), QStringLiteral("待租"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_cars")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_car_log")), 0);
}

// ---------------------------------------------------------------- pooled connections

TEST_F(CatalogTest, TwoOpenConnectionsAreSeparateSessions) {
    auto a = raw();
    auto b = raw();
    // Both connections are held at once, so the pool must give out two different ones; with the
    // same name the isolation checked below would mean nothing.
    EXPECT_NE(a->database().connectionName(), b->database().connectionName());

    a->begin();
    db::runStatement(*a, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"),
                     {1, QStringLiteral("京A00001"), QStringLiteral("待租")});
    QSqlQuery q = db::runStatement(*b, QStringLiteral("SELECT COUNT(*) FROM t_cars"), {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);  // not yet committed by the other
    // Lets go of the finished read before the other side commits: on a file database an open read
    // can hold a lock that blocks another connection's commit.
    q = QSqlQuery();
    a->commit();
    q = db::runStatement(*b, QStringLiteral("SELECT COUNT(*) FROM t_cars"), {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

struct ReleaseCase {
    const char* label;
    // Leaves one or more units open on purpose of the test; the connection then goes back to the
    // pool without a commit or a rollback.
    void (*open)(db::Connection&);
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.label; }

class ReleasedConnection : public CatalogTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleasedConnection, ComesBackFromThePoolWithoutTheTransaction) {
    QString name;
    {
        auto c = raw();
        // The name identifies the pooled connection, so the test can tell later that it was given
        // the same one and not a new one, on which the checks would prove nothing.
        name = c->database().connectionName();
        GetParam().open(*c);
        db::runStatement(*c, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"),
                         {1, QStringLiteral("京A00001"), QStringLiteral("待租")});
    }
    auto again = raw();
    ASSERT_EQ(again->database().connectionName(), name) << "the pool did not hand the connection back";
    EXPECT_EQ(again->depth(), 0);
    {
        // The inner scope ends this query before the next unit begins on the same connection.
        QSqlQuery q = db::runStatement(*again, QStringLiteral("SELECT COUNT(*) FROM t_cars"), {});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
    // A unit of its own begins and commits as on a fresh connection.
    again->begin();
    db::runStatement(*again, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"),
                     {2, QStringLiteral("京A00002"), QStringLiteral("待租")});
    again->commit();
    // Given back before the counting, which runs apart from this unit. If the abandoned
    // transaction were still open underneath, the commit above could have carried car 1 along and
    // the count would be 2.
    again.reset();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_cars")), 1);
    EXPECT_EQ(statusOf(QStringLiteral("京A00002")), QStringLiteral("待租"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReleasedConnection,
    ::testing::Values(
        ReleaseCase{"begun unit", [](db::Connection& c) { c.begin(); }},
        ReleaseCase{"nested units", [](db::Connection& c) { c.begin(); c.begin(); }}));

// ---------------------------------------------------------------- failed units on the server

// The prepared statements the connection's server session holds.
int preparedStatements(db::Connection& c) {
    QSqlQuery q = c.newQuery();  // run directly: prepares nothing of its own
    // -1 marks a count that could not be read and differs from a true 0; the caller that takes the
    // baseline asserts that it is not negative.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")) || !q.next()) return -1;
    return q.value(0).toInt();
}

// Id 1 is taken by the car each user of this adds first, so the INSERT breaks the primary key. The
// plate is a different one, which leaves the id as the only cause.
QVariantList duplicateCar() { return {1, QStringLiteral("京A00009"), QStringLiteral("待租")}; }

struct FailingUnit {
    const char* label;
    void (*run)(db::Connection&);  // throws DbError, leaves no unit open
};

void PrintTo(const FailingUnit& u, std::ostream* os) { *os << u.label; }

void insertDuplicate(db::Connection& c) {
    db::runStatement(c, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"), duplicateCar());
}

class FailedUnit : public CatalogTest, public ::testing::WithParamInterface<FailingUnit> {};

// A statement that fails inside a unit leaves the transaction unable to free
// statements until it is rolled back; a desk that runs for days must not
// gather them on its pooled session.
TEST_P(FailedUnit, LeavesNoPreparedStatementOnTheSession) {
    if (!isPostgres()) GTEST_SKIP() << "only the server keeps prepared statements per session";
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("待租"));
    auto c = raw();
    // A baseline is needed because a pooled session may already hold statements kept from earlier
    // use. The test asks that the number does not grow, not that it is zero.
    const int before = preparedStatements(*c);
    ASSERT_GE(before, 0);
    // A hundred rounds make even one forgotten statement per failure plain: the count would end
    // 100 above the baseline. The depth is asserted inside the loop, since a unit left open would
    // spoil the rounds after it.
    for (int i = 0; i < 100; ++i) {
        EXPECT_THROW(GetParam().run(*c), db::DbError);
        ASSERT_EQ(c->depth(), 0);
    }
    EXPECT_EQ(preparedStatements(*c), before);
    // The session still works, and a unit on it commits.
    c->begin();
    db::runStatement(*c, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"),
                     {2, QStringLiteral("京A00002"), QStringLiteral("待租")});
    c->commit();
    // Car 1 from the start and car 2 from the last unit; the failed rounds have added nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_cars")), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedUnit,
    ::testing::Values(
        FailingUnit{"procedure step", [](db::Connection& c) { CatalogTest::call(c, QStringLiteral("test_car_add"), duplicateCar()); }},
        FailingUnit{"statement in a begun unit",
                    [](db::Connection& c) {
                        // The exception leaves the scope before a commit, and the unit's
                        // destructor rolls the transaction back.
                        db::Unit unit(c);
                        insertDuplicate(c);
                    }},
        FailingUnit{"procedure inside a begun unit",
                    [](db::Connection& c) {
                        // The procedure fails one level down, so its savepoint is rolled back
                        // first and the outer unit after it, as the same exception passes through
                        // both.
                        db::Unit unit(c);
                        CatalogTest::call(c, QStringLiteral("test_car_add"), duplicateCar());
                    }},
        FailingUnit{"statement in a nested unit, then the outer unit",
                    [](db::Connection& c) {
                        db::Unit outer(c);
                        try {
                            // The inner unit is destroyed before the catch block is entered, so
                            // its savepoint is already rolled back there. PostgreSQL refuses
                            // further statements in a failed transaction until that is done, and
                            // so the INSERT after the catch can fail on the key and not on the
                            // state of the transaction.
                            db::Unit inner(c);
                            insertDuplicate(c);
                        } catch (const db::DbError&) {
                        }
                        insertDuplicate(c);  // the outer unit goes on after the inner one rolled back
                    }}));

TEST_F(CatalogTest, SessionThatMayHoldAFailedUnitsStatementsIsNotPooled) {
    if (!isPostgres()) GTEST_SKIP() << "only the server keeps prepared statements per session";
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("待租"));
    QString name;
    {
        auto c = raw();
        name = c->database().connectionName();
        // The body's own query is let go while the failed unit cannot free it.
        EXPECT_THROW(call(*c, QStringLiteral("test_car_copy"), {1, QStringLiteral("京A00001")}), db::DbError);
    }
    auto again = raw();
    // The session was given up, not reused: the next connection has another name, Qt no longer
    // knows the old one, and the new session starts with no prepared statements.
    EXPECT_NE(again->database().connectionName(), name);
    EXPECT_FALSE(QSqlDatabase::contains(name));
    EXPECT_EQ(preparedStatements(*again), 0);
    {
        // A failed unit that left nothing behind keeps its session in the pool.
        EXPECT_THROW(call(*again, QStringLiteral("test_car_add"), duplicateCar()), db::DbError);
        name = again->database().connectionName();
        // Returns the connection so that the next raw() can show whether the pool kept it. Here
        // the same name is expected, because the failed procedure had no query of its own left
        // over.
        again.reset();
    }
    EXPECT_EQ(raw()->database().connectionName(), name);
}

// ---------------------------------------------------------------- a read run again

// The plates a text command reads, walked to the end or for the first `upTo` rows.
QStringList platesOf(db::Connection& c, const QString& status, int upTo = -1) {
    db::Command cmd(c, db::CommandKind::Text, QStringLiteral("SELECT plate FROM t_cars WHERE status = ? ORDER BY id"));
    cmd.append(QStringLiteral("@status"), ParamType::VarWChar, 20, status);
    // AtOnce fits here because no other statement runs on the connection while these rows are
    // walked. The test below uses Kept for its outer read, which has other reads running between
    // its rows.
    auto rows = cmd.execute(db::Reading::AtOnce);
    QStringList plates;
    // With upTo at -1 the size never matches and the walk goes to the end. With 1 it stops after
    // the first plate, and the rows are let go with others still unread.
    for (; !rows->eof() && plates.size() != upTo; rows->moveNext()) plates << rows->value(0).toString();
    return plates;
}

// A read whose rows were let go runs again, on the same connection, with the
// values of its next use and from its first row, also while an earlier use
// of the same text is still being read.
TEST_F(CatalogTest, ReadRunAgainTakesTheValuesOfItsNextUse) {
    addCar(1, QStringLiteral("京A00001"), QStringLiteral("待租"));
    addCar(2, QStringLiteral("京A00002"), QStringLiteral("维修"));
    addCar(3, QStringLiteral("京A00003"), QStringLiteral("待租"));
    auto c = raw();
    const QStringList free{QStringLiteral("京A00001"), QStringLiteral("京A00003")};
    EXPECT_EQ(platesOf(*c, QStringLiteral("待租")), free);
    EXPECT_EQ(platesOf(*c, QStringLiteral("维修")), QStringList{QStringLiteral("京A00002")});
    // Stops after one of two rows. The next read has the same text and the same value and must
    // begin at the first car again, not carry on at the second.
    EXPECT_EQ(platesOf(*c, QStringLiteral("待租"), 1), QStringList{QStringLiteral("京A00001")});
    EXPECT_EQ(platesOf(*c, QStringLiteral("待租")), free);
    EXPECT_TRUE(platesOf(*c, QStringLiteral("租出")).isEmpty());

    db::Command outer(*c, db::CommandKind::Text, QStringLiteral("SELECT plate FROM t_cars WHERE status = ? ORDER BY id"));
    outer.append(QStringLiteral("@status"), ParamType::VarWChar, 20, QStringLiteral("待租"));
    // The inner reads use the same SQL text with another value while this one is still open, so
    // they must not take over its statement: the walk has to yield both cars for rent.
    auto rows = outer.execute(db::Reading::Kept);
    QStringList walked;
    for (; !rows->eof(); rows->moveNext()) {
        walked << rows->value(0).toString();
        EXPECT_EQ(platesOf(*c, QStringLiteral("维修")), QStringList{QStringLiteral("京A00002")});
    }
    EXPECT_EQ(walked, free);
    // The rows go first and the connection after them, so nothing is still reading when it returns
    // to the pool.
    rows.reset();
    c.reset();
    auto again = raw();  // the pooled connection, with what it kept
    EXPECT_EQ(platesOf(*again, QStringLiteral("维修")), QStringList{QStringLiteral("京A00002")});
}

// A read let go half-way holds nothing of the table: the same connection
// changes and drops it, and a read of the changed table sees its new column.
TEST_F(CatalogTest, ReadLetGoHalfWayHoldsNothingOfItsTable) {
    auto c = raw();
    // SetUp does not know this table, so one left over from a broken run is removed here first.
    c->execDirect(QStringLiteral("DROP TABLE IF EXISTS t_kept"));
    c->execDirect(QStringLiteral("CREATE TABLE t_kept (id INTEGER PRIMARY KEY, plate TEXT)"));
    for (int i = 1; i <= 3; ++i)
        db::runStatement(*c, QStringLiteral("INSERT INTO t_kept (id, plate) VALUES (?, ?)"), {i, QStringLiteral("京B0000%1").arg(i)});
    // Looks at the column names only and drops the rows with three matching cars unread, which is
    // the half-way state the test is about. SELECT * makes the columns follow the table as it
    // stands.
    const auto firstRow = [&] {
        db::Command cmd(*c, db::CommandKind::Text, QStringLiteral("SELECT * FROM t_kept WHERE id >= ? ORDER BY id"));
        cmd.append(QStringLiteral("@id"), ParamType::Integer, 4, 1);
        auto rows = cmd.execute(db::Reading::AtOnce);
        QStringList columns;
        for (int i = 0; i < rows->columnCount(); ++i) columns << rows->columnName(i).toLower();
        return columns;
    };
    EXPECT_EQ(firstRow(), (QStringList{QStringLiteral("id"), QStringLiteral("plate")}));
    c->execDirect(QStringLiteral("ALTER TABLE t_kept ADD COLUMN colour TEXT"));
    // PostgreSQL refuses to run a prepared statement again when its result columns have changed,
    // so a statement kept from the first read cannot simply be reused. The caller must see the new
    // column and no error.
    EXPECT_EQ(firstRow(), (QStringList{QStringLiteral("id"), QStringLiteral("plate"), QStringLiteral("colour")}));
    EXPECT_NO_THROW(c->execDirect(QStringLiteral("DROP TABLE t_kept")));
    // The same text as before, now without its table: it must fail like a new statement and not
    // answer from something kept.
    db::Command gone(*c, db::CommandKind::Text, QStringLiteral("SELECT * FROM t_kept WHERE id >= ? ORDER BY id"));
    gone.append(QStringLiteral("@id"), ParamType::Integer, 4, 1);
    EXPECT_THROW(gone.execute(db::Reading::AtOnce), db::DbError);
}

// A statement a procedure let go half-way runs again on the same connection
// from its first row with the values of its next use: after a refusal, after
// the rows changed and after its table gained a column.
TEST_F(CatalogTest, StatementLetGoByAProcedureRunsAgainWithItsNextValues) {
    // Id 1 is left free, so that a car added later can come first in the order.
    addCar(2, QStringLiteral("京A00002"), QStringLiteral("待租"));
    addCar(3, QStringLiteral("京A00003"), QStringLiteral("待租"));
    addCar(4, QStringLiteral("京A00004"), QStringLiteral("维修"));
    auto c = raw();
    const auto first = [&](const QString& status) {
        // The pointer that call returns lives until the end of this full expression, long enough
        // for drain to copy the rows.
        auto rows = db::MemoryRowSet::drain(*call(*c, QStringLiteral("test_car_first"), {status}));
        return rows->value(0).toString();
    };
    EXPECT_EQ(first(QStringLiteral("待租")), QStringLiteral("京A00002"));
    EXPECT_EQ(first(QStringLiteral("维修")), QStringLiteral("京A00004"));
    EXPECT_EQ(failureOf(*c, QStringLiteral("test_car_first"), {QStringLiteral("租出")}).description(), kNoSuchCar);
    // The statement has been used for other values and for a refused call since it last stood on
    // this row. The answer must be the first car again, not 京A00003, where a half-read statement
    // would go on.
    EXPECT_EQ(first(QStringLiteral("待租")), QStringLiteral("京A00002"));
    db::runStatement(*c, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (1, '京A00001', '待租')"), {});
    // The new car has id 1 and sorts before the others, so an answer of 京A00002 would mean that
    // old rows were served.
    EXPECT_EQ(first(QStringLiteral("待租")), QStringLiteral("京A00001"));
    c->execDirect(QStringLiteral("ALTER TABLE t_cars ADD COLUMN colour TEXT"));
    EXPECT_EQ(first(QStringLiteral("维修")), QStringLiteral("京A00004"));
    // The table outlives the test and SetUp only empties it, so the extra column is taken off
    // again here.
    c->execDirect(QStringLiteral("ALTER TABLE t_cars DROP COLUMN colour"));
}

// ---------------------------------------------------------------- a lost pooled session

struct FirstStatement {
    const char* label;
    void (*run)(db::Connection&);
};

void PrintTo(const FirstStatement& s, std::ostream* os) { *os << s.label; }

class LostSession : public CatalogTest, public ::testing::WithParamInterface<FirstStatement> {};

// A connection given back a moment ago is handed out without a check; when
// the server ended its session meanwhile, its first statement opens it again.
TEST_P(LostSession, IsOpenedAgainAtItsFirstStatement) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded file has no session to lose";
    // Read on the connection itself, not on a new one.
    auto valueOn = [](db::Connection& c, const char* sql) {
        QSqlQuery q = db::runStatement(c, QString::fromLatin1(sql), {});
        // No row gives a null QVariant, which reads as 0 for a process id; the ASSERT_GT below
        // rejects that before it is used to end a session.
        return q.next() ? q.value(0) : QVariant();
    };
    auto pidOf = [&](db::Connection& c) { return valueOn(c, "SELECT pg_backend_pid()").toInt(); };
    // The session as the library sets it up: no plan compiled, however costly.
    auto jitOf = [&](db::Connection& c) { return valueOn(c, "SELECT current_setting('jit')").toString(); };
    // Taken first and held throughout, so it is surely another session than the one to be ended,
    // and it can watch the server while the other connection lies in the pool.
    auto other = raw();
    QString name;
    int pid = 0;
    {
        auto c = raw();
        name = c->database().connectionName();
        pid = pidOf(*c);
        EXPECT_EQ(jitOf(*c), QStringLiteral("off"));
    }
    ASSERT_GT(pid, 0);
    db::runStatement(*other, QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    // The server ends a session some time after it is told to, so this polls until the process is
    // no longer listed, at most 100 times with 20 ms between, about two seconds in all.
    for (int i = 0; i < 100; ++i) {
        QSqlQuery q = db::runStatement(*other, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid});
        if (q.next() && q.value(0).toInt() == 0) break;
        QThread::msleep(20);
    }

    auto c = raw();
    ASSERT_EQ(c->database().connectionName(), name) << "the pool did not hand the connection back";
    // The first statement since the session ended. Nothing may run on the connection before it, or
    // that would do the reopening in its place.
    GetParam().run(*c);
    // A different server process proves a new session behind the same connection name. The jit
    // setting is checked as well, because a bare reconnect would fall back to the server's
    // default.
    EXPECT_NE(pidOf(*c), pid);
    EXPECT_EQ(jitOf(*c), QStringLiteral("off")) << "the session was opened again without the library's settings";
    // Exactly one car: the INSERT was neither lost with the old session nor run twice by the
    // reopening.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t_cars")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LostSession,
    ::testing::Values(
        FirstStatement{"statement",
                       [](db::Connection& c) {
                           db::runStatement(c, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"),
                                            {1, QStringLiteral("京A00001"), QStringLiteral("待租")});
                       }},
        FirstStatement{"unit", [](db::Connection& c) {
                           // Here the begin meets the dead session first, so the connection has to
                           // be opened again before the transaction starts; the INSERT and the
                           // commit then run on the new session.
                           c.begin();
                           db::runStatement(c, QStringLiteral("INSERT INTO t_cars (id, plate, status) VALUES (?, ?, ?)"),
                                            {1, QStringLiteral("京A00001"), QStringLiteral("待租")});
                           c.commit();
                       }}));

}  // namespace

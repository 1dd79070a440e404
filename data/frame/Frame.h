#pragma once
// The data-access object: one connection from creation to release, free SQL
// through ExecuteSql and SqlResultRs, transactions on its connection, and the
// frame every data-access method runs in (guard, command, parameters, rows
// into records).
#include <QVariantList>
#include <memory>

#include "data/ZarvExport.h"
#include "data/connection/ConnectDB.h"
#include "data/frame/Method.h"
#include "data/records/Record.h"
#include "platform/db/Recordset.h"

namespace zarv {

namespace db {
class Catalog;
}

// While one lives, the records this thread reads keep the outer blanks of
// their stored texts: a save that writes back a field its clerk left writes it
// byte for byte as stored.
class ZARVDLL_EXPORT BlanksKept {
public:
    BlanksKept();
    ~BlanksKept();
    BlanksKept(const BlanksKept&) = delete;
    BlanksKept& operator=(const BlanksKept&) = delete;
    static bool on();

private:
    bool before_;
};

class ZARVDLL_EXPORT Frame {
public:
    // Connects; a failure shows the connection's message and then
    // "数据库连接不成功", and leaves the object unconnected for its whole life.
    Frame();
    virtual ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // Whether this object's connection opened. A window never reports a save
    // on an unconnected object as done.
    bool DBConnected() const { return connected_; }

    // Free SQL: opens SqlResultRs on the statement, its "?" filled in order by
    // the values. A failure leaves SqlResultRs closed and throws its db::DbError
    // (the clear message of its class); on an unconnected object, which said so
    // when it was made, SqlResultRs stays closed without a word.
    void ExecuteSql(const QString& SqlStr, const QVariantList& values = {});
    db::Recordset& SqlResultRs() { return rs_; }

    // Several writes as one unit. A procedure run inside joins it; a failure
    // rolls back to where the unit began. Throws on an unconnected object.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // The object's connection (nullptr when not connected).
    db::Connection* connection() const { return connect_.DBConnect(); }

protected:
    // A frame on another database: the settings it connects with and the
    // catalog its procedures come from.
    Frame(SettingsReader read, const db::Catalog* catalog);

    template <class R>
    Collection<R> run(const Query<R>& q, const QVariantList& args = {}) const {
        return run(q.columns, q.method, args);
    }
    template <class R>
    Collection<R> run(const Columns<R>& columns, const ConditionSearch& search) const {
        return run(columns, search.method(), search.values());
    }
    template <class R>
    Collection<R> run(const Columns<R>& columns, const MethodDef& m, const QVariantList& args) const {
        Collection<R> out;
        const bool read =
            readRows(R::meta(), m, columns.bindings(), args, [&out](const db::RowSet& rows, const RowPlan& plan) {
                R r;
                fillRecord(r, rows, plan);
                out.add(std::move(r));
            });
        return read ? out : Collection<R>();
    }
    // A write: runs the command once, asking for no rows.
    void execute(const MethodDef& m, const QVariantList& args = {}) const;

    // Which column of a query's rows fills which property, in the order they
    // are filled: worked out once per query, then used for every row.
    struct RowPlan {
        struct Fill {
            int column;    // position in the rows; -1 when the rows lack it
            int property;
            const ColumnBinding* binding;
        };
        std::vector<Fill> fills;
        bool strict = false;
        // One row's texts before they are stored, one per fill and kept from
        // row to row (a number's digits go into the room of the last ones),
        // and those the row gives.
        mutable std::vector<QString> texts;
        mutable std::vector<Record::TextAt> given;
    };
    using RowSink = std::function<void(const db::RowSet&, const RowPlan&)>;
    // Runs the command and hands each row to the sink. False when a method
    // whose set-up is silent failed: what it read does not count.
    bool readRows(const RecordClass& cls, const MethodDef& m, const std::vector<ColumnBinding>& cols,
                  const QVariantList& args, const RowSink& sink) const;
    static void fillRecord(Record& r, const db::RowSet& rows, const RowPlan& plan);

private:
    static RowPlan rowPlan(const db::RowSet& rows, const std::vector<ColumnBinding>& cols, bool strict);
    std::unique_ptr<db::Command> command(const MethodDef& m, const QVariantList& args) const;

    ConnectDB connect_;
    const db::Catalog* catalog_ = nullptr;  // nullptr: the main database's
    bool connected_ = false;
    db::Recordset rs_;
};

}  // namespace zarv

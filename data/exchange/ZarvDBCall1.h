#pragma once
// ZarvDBCall1: data access to the vehicle exchange database, which rental
// companies share to offer each other vehicles and to send each other
// requests for them. One object is one exchange connection, from creation to
// release; it shares nothing with ZarvDBCall. The program creates none.
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

#include "data/ZarvExport.h"
#include "data/exchange/ConnectDB1.h"
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"
#include "platform/db/Recordset.h"

namespace zarv {

class ZARVDLL_EXPORT ZarvDBCall1 {
public:
    // Connects; a failure shows the connection's message and then
    // "数据库连接不成功", and leaves the object unconnected for its whole life.
    ZarvDBCall1();
    ~ZarvDBCall1();
    ZarvDBCall1(const ZarvDBCall1&) = delete;
    ZarvDBCall1& operator=(const ZarvDBCall1&) = delete;

    bool DBConnected() const { return connected_; }

    // Free SQL on the exchange connection, for callers whose job is running a
    // statement: its "?" are filled in order by the values, which is where any
    // value from outside goes. Never reports: after a failure SqlResultRs stays closed.
    void ExecuteSql(const QString& SqlStr, const QVariantList& values = {});
    db::Recordset& SqlResultRs() { return rs_; }

    db::Connection* connection() const { return connect_.DBConnect(); }

#define ZARV_METHODS_DECLARE
#include "data/exchange/Exchange.def"

    // For the generated definitions: a query with parameters runs its
    // procedure twice and reads the second run; a write runs it once.
    template <class R>
    std::optional<Collection<R>> run(const Query<R>& q, const QVariantList& args) const {
        if (!connected_) return std::nullopt;
        Collection<R> out;
        readRows(q.method, q.columns.bindings(), args, [&out](const db::RowSet& rows, const std::vector<int>& at,
                                                             const std::vector<ColumnBinding>& cols) {
            R r;
            fill(r, rows, at, cols);
            out.add(std::move(r));
        });
        return out;
    }
    void execute(const MethodDef& m, const QVariantList& args) const;

private:
    using RowSink =
        std::function<void(const db::RowSet&, const std::vector<int>&, const std::vector<ColumnBinding>&)>;
    std::unique_ptr<db::RowSet> call(const MethodDef& m, const QVariantList& args) const;
    void readRows(const MethodDef& m, const std::vector<ColumnBinding>& cols, const QVariantList& args,
                  const RowSink& sink) const;
    static void fill(Record& r, const db::RowSet& rows, const std::vector<int>& at,
                     const std::vector<ColumnBinding>& cols);

    ConnectDB1 connect_;
    bool connected_ = false;
    db::Recordset rs_;
};

// The exchange methods as a table, for checks over all of them.
struct ExchangeMethod {
    const char* name;
    MethodKind kind;
    const MethodDef* def;
    const RecordClass* record;  // a query's record class
    const char* columns;        // a query's columns
    std::function<void(ZarvDBCall1&, const QVariantList&)> invoke;
};
ZARVDLL_EXPORT std::vector<ExchangeMethod>& exchangeMethods();
ZARVDLL_EXPORT const ExchangeMethod* findExchangeMethod(const QString& name);

}  // namespace zarv

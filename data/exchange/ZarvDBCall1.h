#pragma once
// ZarvDBCall1: data access to the vehicle exchange database, which rental
// companies share to offer each other vehicles and to send each other
// requests for them. One object is one exchange connection, from creation to
// release; it shares nothing with ZarvDBCall but the frame it runs in, over the
// exchange settings and the exchange's own procedures. The program creates none.
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

#include "data/ZarvExport.h"
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT ZarvDBCall1 : private Frame {
public:
    // Connects; a failure shows the connection's message and then
    // "数据库连接不成功", and leaves the object unconnected for its whole life.
    ZarvDBCall1();

    using Frame::DBConnected;
    // Free SQL on the exchange connection, for callers whose job is running a
    // statement: its "?" are filled in order by the values, which is where any
    // value from outside goes. Never reports: after a failure SqlResultRs stays closed.
    using Frame::ExecuteSql;
    using Frame::SqlResultRs;

#define ZARV_METHODS_DECLARE
#include "data/exchange/Exchange.def"

private:
    // For the generated definitions: a query runs its procedure once and
    // returns no collection while the object is not connected; a write
    // (Frame::execute) runs its procedure once.
    template <class R>
    std::optional<Collection<R>> query(const Query<R>& q, const QVariantList& args) const {
        if (!DBConnected()) return std::nullopt;
        return run(q, args);
    }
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

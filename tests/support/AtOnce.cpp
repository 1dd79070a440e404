#include "tests/support/AtOnce.h"

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {

void runAtOnce(const db::ConnectionOptions& options, std::vector<Desk>& desks) {
    atOnce(int(desks.size()), [&](int i, const std::function<void()>& go) {
        Desk& d = desks[std::size_t(i)];
        try {
            auto connection = db::Connection::open(options);
            db::Command cmd(*connection, db::CommandKind::StoredProcedure, d.procedure);
            for (int v = 0; v < d.values.size(); ++v)
                cmd.append(QStringLiteral("@p%1").arg(v), db::ParamType::VarWChar, 0, d.values[v]);
            go();
            cmd.executeNoRecords();
            d.stored = true;
        } catch (const db::DbError& e) {
            d.refusal = e.description();
        }
    });
}

std::vector<DeskOutcome> desksAtOnce(int desks, const std::function<DeskOutcome(int, ZarvDBCall&)>& write) {
    std::vector<DeskOutcome> out(static_cast<size_t>(desks));
    atOnce(desks, [&](int i, const std::function<void()>& go) {
        ZarvDBCall call;
        go();
        try {
            out[size_t(i)] = write(i, call);
        } catch (const db::DbError& e) {
            out[size_t(i)].told = e.description();
        }
    });
    return out;
}

}  // namespace zarv::test

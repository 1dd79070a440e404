#include "tests/support/AtOnce.h"

#include <latch>
#include <thread>

#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv::test {

void runAtOnce(const db::ConnectionOptions& options, std::vector<Desk>& desks) {
    std::latch ready(std::ptrdiff_t(desks.size()));
    std::vector<std::thread> threads;
    for (Desk& d : desks) {
        threads.emplace_back([&d, &ready, &options] {
            bool waited = false;
            try {
                auto connection = db::Connection::open(options);
                db::Command cmd(*connection, db::CommandKind::StoredProcedure, d.procedure);
                for (int i = 0; i < d.values.size(); ++i)
                    cmd.append(QStringLiteral("@p%1").arg(i), db::ParamType::VarWChar, 0, d.values[i]);
                ready.arrive_and_wait();
                waited = true;
                cmd.executeNoRecords();
                d.stored = true;
            } catch (const db::DbError& e) {
                d.refusal = e.description();
                if (!waited) ready.count_down();  // the others are not kept waiting
            }
        });
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace zarv::test

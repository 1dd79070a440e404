/*
 * Runs database work in several threads so that tests can provoke lock conflicts. Two functions
 * release all desks together through atOnce(); whileHeld() instead lets one desk run into locks
 * another already holds. Each desk has its own connection or data-access object and its own result
 * slot, and a DbError becomes text in that slot, since an exception leaving a thread would end the
 * program.
 */
#include "tests/support/AtOnce.h"

#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <thread>

#include "data/ZarvDBCall.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {

void runAtOnce(const db::ConnectionOptions& options, std::vector<Desk>& desks) {
    atOnce(int(desks.size()), [&](int i, const std::function<void()>& go) {
        Desk& d = desks[std::size_t(i)];
        try {
            // Opened before go(), so the time to connect doesn't spread the desks apart. If it
            // throws, go() is never called and atOnce() counts the desk as arrived.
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
    // Sized in advance: each thread writes only its own element, so no lock is needed.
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

namespace {

// Returns once a session of the test database waits for a lock, or the desk ended, or after
// ten seconds. The embedded engine shows no waiting: a moment is given instead.
void untilWaiting(const db::ConnectionOptions& options, const std::atomic<bool>& ended) {
    using namespace std::chrono_literals;
    if (options.engine != db::Engine::Postgres) {
        std::this_thread::sleep_for(300ms);
        return;
    }
    auto c = db::Connection::open(options);
    // 200 rounds of 50 ms make up the ten seconds.
    for (int i = 0; i < 200 && !ended; ++i) {
        QSqlQuery q = db::runStatement(*c,
                                       QStringLiteral("SELECT COUNT(*) FROM pg_locks l JOIN pg_stat_activity a "
                                                      "ON a.pid = l.pid WHERE NOT l.granted AND a.datname = current_database()"),
                                       {});
        if (q.next() && q.value(0).toInt() > 0) return;
        std::this_thread::sleep_for(50ms);
    }
}

}  // namespace

DeskOutcome whileHeld(const db::ConnectionOptions& options, ZarvDBCall& holder,
                      const std::function<void(ZarvDBCall&)>& meanwhile,
                      const std::function<DeskOutcome(ZarvDBCall&)>& unit) {
    // Written by the desk's thread and read only after join(), so it needs no lock.
    DeskOutcome out;
    std::atomic<bool> ended{false};
    std::thread desk([&] {
        ZarvDBCall call;
        try {
            out = unit(call);
        } catch (const db::DbError& e) {
            out.told = e.description();
        }
        ended = true;
    });
    try {
        untilWaiting(options, ended);
        meanwhile(holder);
        holder.CommitTrans();
    } catch (...) {
        // The rollback must come before the join: the desk may be waiting for the holder's locks
        // and would never end. An error from the rollback is dropped so that the first one reaches
        // the caller.
        try {
            holder.RollbackTrans();
        } catch (...) {
        }
        desk.join();
        throw;
    }
    desk.join();
    return out;
}

}  // namespace zarv::test

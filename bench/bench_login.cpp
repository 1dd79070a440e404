// The login check: an unknown user name against a known one with a wrong
// password. Both spend one hash check, so the ratio stays near 1 and timing
// tells no user names.
#include <QSqlQuery>

#include "bench/BenchSupport.h"
#include "data/users/PasswordHash.h"
#include "data/users/mPower.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"

namespace {

void fillUsers(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::runStatement(c, QStringLiteral("INSERT INTO Employee (EmployeeName, UserN, Password, Powers) VALUES (?, ?, ?, ?)"),
                           {QStringLiteral("张三"), QStringLiteral("zhang"), zarv::hashPassword(QStringLiteral("secret 1")),
                            QStringLiteral(",1,")});
}

void tryLogin(benchmark::State& state, const QString& user) {
    void (*noWait)(int) = [](int) {};
    // Both names count their wrong tries alike; their delays are not measured.
    const zarv::mPower::Wait before = zarv::mPower::setWait(noWait);
    zarv::mPower power;
    for (auto _ : state) benchmark::DoNotOptimize(power.TestPwd(user, QStringLiteral("wrong")));
    zarv::mPower::setWait(before);
}

void BM_LoginUnknownUser(benchmark::State& state) { tryLogin(state, QStringLiteral("nobody")); }
void BM_LoginWrongPassword(benchmark::State& state) { tryLogin(state, QStringLiteral("zhang")); }

BENCHMARK(BM_LoginUnknownUser)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoginWrongPassword)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    zarv::bench::Program program;
    program.name = QStringLiteral("login");
    program.fill = fillUsers;
    program.ratios = {{"unknown user / wrong password", "SQLite", "BM_LoginUnknownUser", "BM_LoginWrongPassword"}};
    return zarv::bench::run(argc, argv, program);
}

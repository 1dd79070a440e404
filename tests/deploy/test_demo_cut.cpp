// `zarvdb demo` cut off while it loads: the tool killed (both engines) or its server
// gone (PostgreSQL) at moments spread over the load. Afterwards the database holds
// nothing of the demo, or the demo whole; the next `zarvdb demo` then stores every
// row an uninterrupted demo stores and its closing line counts the vehicles stored.
#include <QElapsedTimer>
#include <functional>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <gtest/gtest.h>

#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using deploy::Schema;

class DemoCut : public DbTest {
protected:
    // Every table's rows as text, sorted: the whole database, for one without the demo.
    QMap<QString, QStringList> contents() const {
        QMap<QString, QStringList> out;
        auto c = raw();
        for (const deploy::TableDef& t : Schema::instance().tables()) {
            QStringList rows;
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT * FROM %1").arg(t.name), {});
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
                rows << row.join(u'|');
            }
            rows.sort();
            out.insert(t.name, rows);
        }
        return out;
    }
    // The rows of every table.
    QMap<QString, int> counts() const {
        QMap<QString, int> out;
        for (const deploy::TableDef& t : Schema::instance().tables())
            out.insert(t.name, scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.name)).toInt());
        return out;
    }
    // Back to the fresh database the test began on.
    void fresh() const {
        db::Connection::closeIdle();
        Schema::instance().reset(*raw());
        db::Connection::closeIdle();
    }

    // A connection to the server's own database, outside the test's.
    std::unique_ptr<db::Connection> server() const {
        db::ConnectionOptions o = options;
        o.database = QStringLiteral("postgres");
        return db::Connection::open(o);
    }
    // Whether a session on the test's database has written in its open transaction.
    bool writing(db::Connection& admin) const {
        QSqlQuery q = db::runStatement(admin,
                                       QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ? AND "
                                                      "backend_xid IS NOT NULL"),
                                       {options.database});
        return q.next() && q.value(0).toInt() > 0;
    }

    // `zarvdb demo` started; returns once its load has begun: on the server once its
    // transaction has written, on a file once the process runs.
    void start(QProcess& p, QElapsedTimer& since) {
        db::Connection::closeIdle();  // none of the test's sessions stays on the database
        p.start(QStringLiteral(ZARVDB_PATH), {QStringLiteral("demo")});
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForStarted(30000));
        if (isPostgres()) {
            auto admin = server();
            QElapsedTimer waited;
            waited.start();
            while (!writing(*admin) && p.state() == QProcess::Running && waited.elapsed() < 60000) QThread::usleep(500);
        }
        since.start();
    }
    static QString finish(QProcess& p) {
        EXPECT_TRUE(p.waitForFinished(120000));
        return QString::fromUtf8(p.readAllStandardError());
    }
    // An uninterrupted demo: what it says, the vehicles its closing line counts (-1: none).
    struct Whole {
        int code = -1;
        QString said;
        int vehicles = -1;
    };
    Whole demo() {
        QProcess p;
        QElapsedTimer since;
        start(p, since);
        const QString said = finish(p);
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("：(\\d+) 辆车。")).match(said);
        return {p.exitCode(), said, m.hasMatch() ? m.captured(1).toInt() : -1};
    }

    // The tables whose rows are not those of the whole demo, each with its rows and the demo's.
    std::string apartFrom(const QMap<QString, int>& whole) const {
        const QMap<QString, int> now = counts();
        QStringList apart;
        for (auto it = whole.cbegin(); it != whole.cend(); ++it)
            if (now.value(it.key()) != it.value())
                apart << QStringLiteral("%1 %2/%3").arg(it.key()).arg(now.value(it.key())).arg(it.value());
        return apart.join(QStringLiteral(", ")).toStdString();
    }

    // After a cut: nothing of the demo, or the demo whole; then the next demo leaves it whole.
    void expectNothingOrWhole(const QMap<QString, QStringList>& empty, const QMap<QString, int>& whole, bool& cut) {
        cut = contents() == empty;
        if (!cut) {
            EXPECT_EQ(apartFrom(whole), "") << "neither nothing of the demo nor the whole demo";
        }
        const Whole next = demo();
        EXPECT_EQ(next.code, 0) << qPrintable(next.said);
        if (cut) {
            EXPECT_EQ(next.vehicles, whole.value(QStringLiteral("vehicleitem"))) << qPrintable(next.said);
        } else {
            EXPECT_TRUE(next.said.contains(QStringLiteral("已有车辆，未载入演示数据。"))) << qPrintable(next.said);
        }
        EXPECT_EQ(apartFrom(whole), "");
    }

    // An uninterrupted demo on the fresh database (`first`, its rows `whole`), then at each
    // moment (a share of that demo's load) a demo cut off by `cutOff`, and what it left checked.
    // How many of the cuts fell inside the load (left nothing).
    int cutsAt(std::initializer_list<double> moments, const std::function<void(QProcess&)>& cutOff) {
        const QMap<QString, QStringList> empty = contents();
        QElapsedTimer took;
        took.start();
        first = demo();
        const qint64 load = took.elapsed();
        whole = counts();
        int cuts = 0;
        for (const double at : moments) {
            SCOPED_TRACE(at);
            fresh();
            QProcess p;
            QElapsedTimer since;
            start(p, since);
            while (since.elapsed() < qint64(at * double(load)) && p.state() == QProcess::Running) QThread::usleep(200);
            cutOff(p);
            bool cut = false;
            expectNothingOrWhole(empty, whole, cut);
            cuts += cut;
        }
        return cuts;
    }
    Whole first;
    QMap<QString, int> whole;
};

TEST_F(DemoCut, KilledAnywhereLeavesNothingAndTheNextDemoLoadsItWhole) {
    const int cuts = cutsAt({0.05, 0.2, 0.35, 0.5, 0.65, 0.8}, [](QProcess& p) {
        p.kill();
        p.waitForFinished(30000);
    });
    EXPECT_GE(cuts, 3);  // most of the moments fell inside the load
    ASSERT_EQ(first.code, 0) << qPrintable(first.said);
    EXPECT_EQ(first.vehicles, whole.value(QStringLiteral("vehicleitem"))) << qPrintable(first.said);
    EXPECT_EQ(first.vehicles, 37);
    // A demo over the whole demo loads nothing.
    const Whole again = demo();
    EXPECT_EQ(again.code, 0);
    EXPECT_TRUE(again.said.contains(QStringLiteral("已有车辆，未载入演示数据。"))) << qPrintable(again.said);
    EXPECT_EQ(apartFrom(whole), "");
}

TEST_F(DemoCut, AServerGoneAnywhereLeavesNothingAndTheNextDemoLoadsItWhole) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded file has no server to lose";
    const int cuts = cutsAt({0.0, 0.3, 0.6}, [this](QProcess& p) {
        // The server stops taking the database's sessions and ends those it has.
        auto admin = server();
        const auto allow = [&](bool on) {
            admin->execDirect(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                                  .arg(options.database, on ? QStringLiteral("true") : QStringLiteral("false")));
        };
        allow(false);
        db::runStatement(*admin, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ?"),
                         {options.database});
        const QString said = finish(p);
        allow(true);
        if (p.exitCode() != 0) {
            EXPECT_EQ(p.exitCode(), 1);
            EXPECT_TRUE(said.contains(QStringLiteral("与数据库的连接已中断，未保存。"))) << qPrintable(said);
        }
    });
    EXPECT_GE(cuts, 2);
    EXPECT_EQ(first.code, 0) << qPrintable(first.said);
}

// Two demos started together load one demo: the second waits for the first (on a file it
// may be told the database is busy) and then finds its vehicles.
TEST_F(DemoCut, TwoDemosStartedTogetherLoadOneDemo) {
    const Whole alone = demo();
    ASSERT_EQ(alone.code, 0) << qPrintable(alone.said);
    whole = counts();
    fresh();
    QProcess one, two;
    for (QProcess* p : {&one, &two}) p->start(QStringLiteral(ZARVDB_PATH), {QStringLiteral("demo")});
    int loaded = 0;
    for (QProcess* p : {&one, &two}) {
        const QString said = finish(*p);
        if (said.contains(QStringLiteral("演示数据已载入"))) {
            ++loaded;
            EXPECT_EQ(p->exitCode(), 0);
        } else if (p->exitCode() == 0) {
            EXPECT_TRUE(said.contains(QStringLiteral("已有车辆，未载入演示数据。"))) << qPrintable(said);
        } else {
            EXPECT_FALSE(isPostgres()) << qPrintable(said);
        }
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(apartFrom(whole), "");
}

}  // namespace
}  // namespace zarv::test

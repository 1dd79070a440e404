// Backing up, changing, restoring and reading the data back; the progress
// events; the name rule; a failed backup that keeps the old file; damaged and
// foreign files refused with the database left as it was; a kill during a
// backup or a restore, and what it leaves in the temp folder; a sealed file
// the server's tools fail on, not called damaged; create and
// delete; a restore into a database that is not there, the rights a restore
// needs, and the documented set-up's pg_hba.conf lines.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <thread>

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/dbadmin/DbAdmin.h"
#include "tests/platform/dbadmin/SystemSchema.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using dbadmin::Event;
using dbadmin::NameCheck;

class DbAdminTest : public DbTest {
protected:
    dbadmin::Server server() const { return serverFor(options); }
    // The test database's name on its server.
    QString database() const {
        return isPostgres() ? options.database : QFileInfo(options.database).completeBaseName();
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    int shops() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM RShop")).toInt(); }
    // The engine's own check of the live database (the server keeps its own whole).
    bool liveIsSound() const {
        return isPostgres() || scalar(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
    }
    int version() const { return scalar(QStringLiteral("SELECT version FROM zarv_schema")).toInt(); }
    // Shops enough for a file of some hundred pages.
    void addShops(int n) const {
        exec(QStringLiteral("INSERT INTO RShop (RShopName) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                            "n WHERE i < ?) SELECT '分店' || (i + 100000) || '号甲乙丙丁戊己庚辛壬癸子丑寅卯' FROM n"),
             {n});
    }
    // A database of other statements on the same server, backed up into `path` and dropped.
    void backupOfOther(dbadmin::Admin& admin, const QStringList& statements, const QString& path) const {
        const QString name = QStringLiteral("zarv_other_%1").arg(QCoreApplication::applicationPid());
        admin.create(name);
        {
            std::unique_ptr<db::Connection> c = admin.open(name);
            for (const QString& sql : statements) c->execDirect(sql);
        }
        admin.backup(name, path, {});
        admin.drop(name);
    }
    // A copy of a file with some of its bytes changed.
    QString damaged(const QString& from, const char* to, const std::function<void(QByteArray&)>& change) const {
        QFile in(from);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        change(bytes);
        QFile out(file(to));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }
    static QByteArray noise(qsizetype n) {
        QByteArray b(n, '\0');
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(b.data()), n / 4);
        return b;
    }
    // A name of this program's own on a server shared by several programs.
    static QString scratch() { return QStringLiteral("zarv_scratch_%1").arg(QCoreApplication::applicationPid()); }

    QTemporaryDir dir;
    const dbadmin::SystemSchema schema = systemSchema();
    std::vector<dbadmin::Progress> events;
    dbadmin::ProgressHandler record = [this](const dbadmin::Progress& p) { events.push_back(p); };
};

TEST_F(DbAdminTest, BackupChangeRestoreBringsTheDataBack) {
    exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES ('西城店'), ('东城店')"));
    const int before = shops();
    auto admin = dbadmin::connect(server());
    const QString path = file("zarv.bak");
    admin->backup(database(), path, record);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".part")));
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back().event, Event::Complete);
    EXPECT_EQ(events[events.size() - 2].event, Event::PercentComplete);
    EXPECT_EQ(events[events.size() - 2].percent, 100);
    for (size_t i = 1; i + 1 < events.size(); ++i) EXPECT_GE(events[i].percent, events[i - 1].percent);
    EXPECT_TRUE(admin->isBackup(path, schema)) << admin->refusal(path, schema).toStdString();

    exec(QStringLiteral("DELETE FROM RShop WHERE RShopName = '东城店'"));
    exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES ('新店'), ('又一店')"));
    ASSERT_EQ(shops(), before + 1);
    events.clear();
    admin->restore(database(), path, schema, record);
    EXPECT_EQ(shops(), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RShop WHERE RShopName = '东城店'")).toInt(), 1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().event, Event::Complete);
}

TEST_F(DbAdminTest, NamesFollowTheIdentifierRule) {
    const struct {
        QString name;
        NameCheck check;
    } cases[] = {
        {QString(), NameCheck::Silent},
        {QStringLiteral("2024"), NameCheck::Silent},
        {QStringLiteral("1.5"), NameCheck::Silent},
        {QStringLiteral("Zarv"), NameCheck::Good},
        {QStringLiteral("_shop_2"), NameCheck::Good},
        {QString(63, QLatin1Char('a')), NameCheck::Good},
        {QString(64, QLatin1Char('a')), NameCheck::Refused},
        {QStringLiteral("1abc"), NameCheck::Refused},
        {QStringLiteral("a-b"), NameCheck::Refused},
        {QStringLiteral("a b"), NameCheck::Refused},
        {QStringLiteral("x\";DROP DATABASE y;--"), NameCheck::Refused},
        {QStringLiteral("../zarv"), NameCheck::Refused},
        {QStringLiteral("数据库"), NameCheck::Refused},
    };
    for (const auto& c : cases) EXPECT_EQ(dbadmin::checkName(c.name), c.check) << c.name.toStdString();
    auto admin = dbadmin::connect(server());
    EXPECT_THROW(admin->create(QStringLiteral("a\"b")), db::DbError);
    EXPECT_THROW(admin->backup(QStringLiteral("../zarv"), file("x.bak"), record), db::DbError);
}

TEST_F(DbAdminTest, FailedBackupKeepsTheOldFile) {
    const QString path = file("keep.bak");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old backup");
    }
    auto admin = dbadmin::connect(server());
    EXPECT_THROW(admin->backup(QStringLiteral("zarv_no_such_database"), path, record), db::DbError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old backup"));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".part")));
    // A good backup replaces it.
    admin->backup(database(), path, record);
    EXPECT_TRUE(admin->isBackup(path, schema));
}

TEST_F(DbAdminTest, ForeignFileIsRefusedAndTheDatabaseStays) {
    exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES ('西城店')"));
    const int before = shops();
    const QString text = file("notes.bak");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3 but not really");
    }
    auto admin = dbadmin::connect(server());
    EXPECT_FALSE(admin->isBackup(text, schema));
    EXPECT_FALSE(admin->isBackup(file("absent.bak"), schema));
    try {
        admin->restore(database(), text, schema, record);
        ADD_FAILURE() << "restored a foreign file";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("不是本系统数据库的备份"))) << e.what();
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shops(), before);
}

TEST_F(DbAdminTest, DamagedAndForeignBackupsAreRefusedAndTheDatabaseStays) {
    addShops(3000);
    const int full = shops();
    auto admin = dbadmin::connect(server());
    const QString good = file("good.bak");
    admin->backup(database(), good, {});
    const int known = version();
    exec(QStringLiteral("UPDATE zarv_schema SET version = ?"), {known + 1});
    const QString newer = file("newer.bak");
    admin->backup(database(), newer, {});
    exec(QStringLiteral("UPDATE zarv_schema SET version = ?"), {known});
    const QString markerOnly = file("marker.bak");
    backupOfOther(*admin,
                  {QStringLiteral("CREATE TABLE zarv_schema (version INTEGER NOT NULL)"),
                   QStringLiteral("INSERT INTO zarv_schema (version) VALUES (1)")},
                  markerOnly);
    // Another program's database that carries a marker of its own.
    const QString other = file("other.bak");
    backupOfOther(*admin,
                  {QStringLiteral("CREATE TABLE zarv_schema (version INTEGER NOT NULL)"),
                   QStringLiteral("INSERT INTO zarv_schema (version) VALUES (99)"),
                   QStringLiteral("CREATE TABLE notes (line TEXT)"), QStringLiteral("INSERT INTO notes VALUES ('x')")},
                  other);

    const struct {
        QString path;
        QString says;
    } cases[] = {
        {damaged(good, "appended.bak", [](QByteArray& b) { b += noise(64 * 1024); }), QStringLiteral("已损坏")},
        {damaged(good, "middle.bak",
                 [](QByteArray& b) {
                     const qsizetype n = std::min<qsizetype>(64 * 1024, b.size() / 4);
                     b.replace(b.size() / 2 - n / 2, n, noise(n));
                 }),
         QStringLiteral("已损坏")},
        {damaged(good, "truncated.bak", [](QByteArray& b) { b.truncate(b.size() / 2); }), QStringLiteral("已损坏")},
        {markerOnly, QStringLiteral("缺少表")},
        {other, QStringLiteral("比本程序新")},
        {newer, QStringLiteral("比本程序新")},
    };

    // The live database differs from every file.
    exec(QStringLiteral("DELETE FROM RShop WHERE RShopName LIKE '分店1000%'"));
    const int before = shops();
    for (const auto& c : cases) {
        SCOPED_TRACE(QFileInfo(c.path).fileName().toStdString());
        const QString why = admin->refusal(c.path, schema);
        EXPECT_TRUE(why.contains(c.says) && why.contains(c.path)) << why.toStdString();
        try {
            admin->restore(database(), c.path, schema, record);
            ADD_FAILURE() << "restored";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.description(), why);
        }
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(shops(), before);
        EXPECT_EQ(version(), known);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer")).toInt(), 0);
        EXPECT_TRUE(liveIsSound());
    }
    // A file read as a backup is only read: nothing of the engine's is left beside it.
    for (const char* beside : {"-wal", "-shm", "-journal"}) {
        EXPECT_FALSE(QFileInfo::exists(cases[0].path + QLatin1String(beside))) << beside;
    }

    // The sound one is taken.
    EXPECT_EQ(admin->refusal(good, schema), QString());
    admin->restore(database(), good, schema, record);
    EXPECT_EQ(shops(), full);
}

// The seal a server backup ends with: a mark, the archive's length, its SHA-256.
QByteArray sealOf(const QByteArray& archive) {
    QByteArray length(8, '\0');
    for (int i = 0; i < 8; ++i) length[7 - i] = char((archive.size() >> (8 * i)) & 0xff);
    return QByteArrayLiteral("ZARVSUM1") + length + QCryptographicHash::hash(archive, QCryptographicHash::Sha256);
}

// A file whose seal holds is as its backup wrote it: when the server's tools
// cannot read it (a newer pg_dump's header) or restore it, that is said, and
// the file is not called damaged.
TEST_F(DbAdminTest, ASealedFileTheToolsCannotRestoreIsNotCalledDamaged) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine's files carry no seal";
    addShops(3000);
    auto admin = dbadmin::connect(server());
    const QString good = file("good.bak");
    admin->backup(database(), good, {});
    const auto resealed = [&](const char* to, const std::function<void(QByteArray&)>& change) {
        return damaged(good, to, [&](QByteArray& b) {
            b.chop(48);
            change(b);
            b += sealOf(b);
        });
    };
    const struct {
        QString path;
        QString says;
    } cases[] = {
        {resealed("newer.bak", [](QByteArray& b) { b[5] = char(9); }), QStringLiteral("读不出它的内容清单")},
        // The last bytes are table data, past the contents list.
        {resealed("data.bak", [](QByteArray& b) { b.replace(b.size() - 4096, 4096, noise(4096)); }),
         QStringLiteral("检查还原时失败")},
    };
    exec(QStringLiteral("DELETE FROM RShop WHERE RShopName LIKE '分店1000%'"));
    const int before = shops();
    for (const auto& c : cases) {
        SCOPED_TRACE(QFileInfo(c.path).fileName().toStdString());
        try {
            admin->refusal(c.path, schema);
            ADD_FAILURE() << "taken";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("备份文件“%1”的校验值相符，但").arg(c.path)) &&
                        e.description().contains(c.says))
                << e.what();
            EXPECT_FALSE(e.description().contains(QStringLiteral("已损坏"))) << e.what();
        }
        EXPECT_THROW(admin->restore(database(), c.path, schema, record), db::DbError);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(shops(), before);
    }
}

// Runs the child's backup or restore and kills it once it has said `percent`
// (or as it ends); whether it had finished.
bool killedAt(const QStringList& args, const dbadmin::Server& s, int percent, const QString& tmp) {
    int said = -1;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);  // where a killed restore leaves its private copy
    env.insert(QStringLiteral("ZARV_CHILD_USER"), s.user);
    env.insert(QStringLiteral("ZARV_CHILD_PASSWORD"), s.password);
    env.insert(QStringLiteral("ZARV_CHILD_DATABASE"), s.database);
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(ZARV_DBADMIN_CHILD), args);
    EXPECT_TRUE(child.waitForStarted());
    bool done = false;
    while (!done && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line != QLatin1String("done")) said = line.toInt();
            done = done || line == QLatin1String("done") || line.toInt() >= percent;
        }
    }
    child.kill();
    child.waitForFinished();
    // It got under way: no failure before its first step.
    EXPECT_GE(said, 0) << child.readAllStandardError().toStdString();
    return child.exitStatus() == QProcess::NormalExit;
}

TEST_F(DbAdminTest, AKillDuringARestoreLeavesTheOldOrTheWholeNewDatabase) {
    addShops(2000);
    const int whole = shops();
    auto admin = dbadmin::connect(server());
    const QString path = file("whole.bak");
    admin->backup(database(), path, {});
    const dbadmin::Server s = server();
    for (int percent : {1, 30, 70}) {
        SCOPED_TRACE(percent);
        exec(QStringLiteral("DELETE FROM RShop WHERE RShopName LIKE '分店1010%'"));
        const int old = shops();
        ASSERT_LT(old, whole);
        killedAt({QStringLiteral("restore"), s.name, s.folder, database(), path}, s, percent, dir.path());
        db::Connection::closeIdle();
        const int now = shops();
        EXPECT_TRUE(now == old || now == whole) << now;
        EXPECT_EQ(version(), schema.version);
        EXPECT_TRUE(liveIsSound());
    }
}

// The pid of a process that has ended.
qint64 endedPid() {
    QProcess sh;
    sh.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    EXPECT_TRUE(sh.waitForFinished());
    return sh.readAllStandardOutput().trimmed().toLongLong();
}

QStringList restoreCopies(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("zarv-restore-*")}, QDir::Files | QDir::Hidden);
}

void leaveCopy(const QString& folder, qint64 pid) {
    QFile f(QDir(folder).filePath(QStringLiteral("zarv-restore-%1-aB3xYz").arg(pid)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("SQLite format 3");
}

// A restore killed at its work leaves its copy and its list named for its process; the program's
// next start removes them, and so does the next restore, while a copy of a restore still running stays.
TEST_F(DbAdminTest, ACopyLeftByAKilledRestoreIsRemovedAtTheNextStartOrRestore) {
    addShops(2000);
    auto admin = dbadmin::connect(server());
    const QString path = file("whole.bak");
    admin->backup(database(), path, {});
    const dbadmin::Server s = server();
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    const bool finished = killedAt({QStringLiteral("restore"), s.name, s.folder, database(), path}, s, 1, tmp);
    db::Connection::closeIdle();
    // Killed in its final restore: its copy, and on a server its list of items, named alike; nothing else.
    const int killedLeft = finished ? 0 : isPostgres() ? 2 : 1;
    EXPECT_EQ(restoreCopies(tmp).size(), killedLeft) << qPrintable(restoreCopies(tmp).join(u' '));
    EXPECT_EQ(QDir(tmp).entryList(QDir::Files | QDir::Hidden), restoreCopies(tmp));
    leaveCopy(tmp, endedPid());
    leaveCopy(tmp, QCoreApplication::applicationPid());  // a restore of a program still running
    const QString running = QStringLiteral("zarv-restore-%1-aB3xYz").arg(QCoreApplication::applicationPid());
    // Copies named as earlier versions named them: one of two days ago, one of now.
    for (const char* name : {"zarv-restore-Qx81Ab", "zarv-restore-Zz00Yy"}) {
        QFile f(QDir(tmp).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (name[13] == 'Q') f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    }

    EXPECT_EQ(dbadmin::removeLeftRestoreCopies(tmp), 2 + killedLeft);
    EXPECT_EQ(restoreCopies(tmp), (QStringList{running, QStringLiteral("zarv-restore-Zz00Yy")}));
    QFile::remove(QDir(tmp).filePath(QStringLiteral("zarv-restore-Zz00Yy")));

    // A restore does it too before it copies, and leaves no copy of its own.
    leaveCopy(tmp, endedPid());
    {
        struct TempFolder {
            const QByteArray was = qgetenv("TMPDIR");
            explicit TempFolder(const QString& to) { qputenv("TMPDIR", to.toLocal8Bit()); }
            ~TempFolder() { was.isEmpty() ? void(qunsetenv("TMPDIR")) : void(qputenv("TMPDIR", was)); }
        } in(tmp);
        ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(tmp).canonicalPath());
        admin->restore(database(), path, schema, {});
    }
    EXPECT_EQ(QDir(tmp).entryList(QDir::Files | QDir::Hidden), QStringList{running});
}

TEST_F(DbAdminTest, AKillDuringABackupLeavesTheOldFileOrTheWholeNewOne) {
    addShops(2000);
    auto admin = dbadmin::connect(server());
    const QString path = file("kept.bak");
    admin->backup(database(), path, {});
    exec(QStringLiteral("DELETE FROM RShop WHERE RShopName LIKE '分店1010%'"));
    const dbadmin::Server s = server();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    const bool finished = killedAt({QStringLiteral("backup"), s.name, s.folder, database(), path}, s, 1, dir.path());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    if (finished) {
        EXPECT_EQ(admin->refusal(path, schema), QString());
    } else {
        EXPECT_EQ(after.readAll(), old);
    }
}

TEST_F(DbAdminTest, CreateListAndDelete) {
    auto admin = dbadmin::connect(server());
    const QString name = scratch();
    const auto listed = [&] {
        for (const dbadmin::DatabaseInfo& d : admin->databases())
            if (d.name == name) return true;
        return false;
    };
    EXPECT_FALSE(listed());
    admin->create(name);
    EXPECT_TRUE(listed());
    EXPECT_THROW(admin->create(name), db::DbError);
    for (const dbadmin::DatabaseInfo& d : admin->databases()) {
        if (d.name == name) {
            EXPECT_FALSE(d.location.isEmpty());
        }
    }
    if (isPostgres()) {
        // A session still on it: refused in plain words, and the database stays.
        std::unique_ptr<db::Connection> held = admin->open(name);
        try {
            admin->drop(name);
            ADD_FAILURE() << "deleted a database in use";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.description(),
                      QStringLiteral("数据库“%1”正在使用中（1 个连接），不能删除。请先关闭连接它的程序。").arg(name));
        }
        EXPECT_TRUE(listed());
    }
    admin->drop(name);
    EXPECT_FALSE(listed());
    try {
        admin->drop(name);
        ADD_FAILURE() << "deleted a database that is not there";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("数据库“%1”不存在。").arg(name));
    }
}

// A restore into a name that is not there makes the database and fills it; one
// that fails (a foreign file) makes nothing.
TEST_F(DbAdminTest, RestoreIntoAMissingDatabaseCreatesIt) {
    exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES ('西城店'), ('东城店')"));
    const int before = shops();
    auto admin = dbadmin::connect(server());
    const QString path = file("zarv.bak");
    admin->backup(database(), path, {});
    const QString foreign = file("notes.bak");
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no backup");
    }
    const QString name = scratch();
    ASSERT_FALSE(admin->restoreTarget(name).exists);
    EXPECT_EQ(admin->restoreTarget(name).refusal, QString());
    EXPECT_TRUE(admin->restoreTarget(database()).exists);

    EXPECT_THROW(admin->restore(name, foreign, schema, record), db::DbError);
    EXPECT_FALSE(admin->restoreTarget(name).exists);
    EXPECT_EQ(admin->open(name), nullptr);

    admin->restore(name, path, schema, record);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().event, Event::Complete);
    {
        std::unique_ptr<db::Connection> c = admin->open(name);
        ASSERT_NE(c, nullptr);
        QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT COUNT(*) FROM RShop"), {});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), before);
    }
    db::Connection::closeIdle();
    admin->drop(name);
}

// A login that owns its database but may not create one: a restore is refused
// before any work, naming the right it needs, into its own database as into a
// name that is not there; creating is refused, and deleting or backing up what
// it does not own.
TEST_F(DbAdminTest, ALoginWithoutCreatedbIsRefusedBeforeAnyWork) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded files have no logins";
    const QString plainUser = qEnvironmentVariable("ZARV_TEST_PG_PLAIN_USER");
    if (plainUser.isEmpty()) GTEST_SKIP() << "no login without CREATEDB in ZARV_TEST_PG_PLAIN_*";
    auto admin = dbadmin::connect(server());
    const QString path = file("zarv.bak");
    admin->backup(database(), path, {});
    // Its own database, made by the test role, which is a member of it.
    const QString own = scratch();
    {
        db::ConnectionOptions o = options;
        o.database = QStringLiteral("postgres");
        db::Connection::open(o)->execDirect(QStringLiteral("CREATE DATABASE \"%1\" OWNER \"%2\"").arg(own, plainUser));
    }
    dbadmin::Server s = server();
    s.user = plainUser;
    s.password = qEnvironmentVariable("ZARV_TEST_PG_PLAIN_PASSWORD");
    auto plain = dbadmin::connect(s);
    {
        std::unique_ptr<db::Connection> c = plain->open(own);
        ASSERT_NE(c, nullptr);
        c->execDirect(QStringLiteral("CREATE TABLE kept (n INTEGER)"));
        c->execDirect(QStringLiteral("INSERT INTO kept VALUES (7)"));
    }
    const QString missing = own + QStringLiteral("_new");
    const struct {
        QString target;
        bool exists;
        QString says;
    } cases[] = {
        {own, true, QStringLiteral("登录“%1”没有建立数据库的权限（CREATEDB），未还原").arg(plainUser)},
        {missing, false, QStringLiteral("数据库“%1”不存在，登录“%2”没有建立数据库的权限（CREATEDB），未还原。")
                             .arg(missing, plainUser)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.target.toStdString());
        const dbadmin::RestoreTarget t = plain->restoreTarget(k.target);
        EXPECT_EQ(t.exists, k.exists);
        EXPECT_TRUE(t.refusal.startsWith(k.says)) << t.refusal.toStdString();
        events.clear();
        try {
            plain->restore(k.target, path, schema, record);
            ADD_FAILURE() << "restored without CREATEDB";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.description(), t.refusal);
        }
        EXPECT_TRUE(events.empty());
    }
    // The check alone says the same, never the server's English.
    try {
        plain->refusal(path, schema);
        ADD_FAILURE() << "checked without CREATEDB";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("CREATEDB"))) << e.what();
    }
    {
        std::unique_ptr<db::Connection> c = plain->open(own);
        QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT n FROM kept"), {});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 7);
    }
    EXPECT_EQ(plain->open(missing), nullptr);

    try {
        plain->create(missing);
        ADD_FAILURE() << "created without CREATEDB";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("登录“%1”没有建立数据库的权限（CREATEDB），数据库“%2”未建立。").arg(plainUser, missing));
    }
    try {
        plain->drop(database());
        ADD_FAILURE() << "deleted a database it does not own";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("登录“%1”不是数据库“%2”的所有者，不能删除它。").arg(plainUser, database()));
    }
    // A backup needs to read every table: the owner's own database backs up, another's
    // is refused before the dump starts.
    plain->backup(own, file("own.bak"), {});
    EXPECT_TRUE(QFileInfo::exists(file("own.bak")));
    try {
        plain->backup(database(), file("other.bak"), {});
        ADD_FAILURE() << "backed up tables it may not read";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.description().startsWith(
            QStringLiteral("登录“%1”不能读取数据库“%2”的表 ").arg(plainUser, database())))
            << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(file("other.bak")));
    // A login that may create databases restores only into one it owns.
    EXPECT_EQ(admin->restoreTarget(QStringLiteral("postgres")).refusal,
              QStringLiteral("登录“%1”不是数据库“postgres”的所有者，不能还原它，未还原。").arg(options.user));
    // A login with the owner's rights and CREATEDB restores it, and what it makes
    // belongs to the owner: the owning login reads it afterwards.
    const int before = shops();
    admin->restore(own, path, schema, {});
    {
        std::unique_ptr<db::Connection> c = plain->open(own);
        QSqlQuery q = db::runStatement(
            *c, QStringLiteral("SELECT tableowner, (SELECT COUNT(*) FROM RShop) FROM pg_tables WHERE tablename = 'rshop'"), {});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), plainUser);
        EXPECT_EQ(q.value(1).toInt(), before);
    }
    plain->drop(own);  // its owner may delete it
}

// A check killed during its scratch restore leaves its scratch database: the next
// check drops it, and the scratch databases of earlier versions (named for their
// process) that nobody holds, while one held stays until it is let go; a check
// waits for another that holds its scratch database; no list shows them.
TEST_F(DbAdminTest, ScratchDatabaseLeftByAKilledCheckIsDroppedAndNeverListed) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine checks a copy of the file";
    auto admin = dbadmin::connect(server());
    const QString path = file("sound.bak");
    admin->backup(database(), path, {});
    const QString ours = dbadmin::checkDatabaseFor(database());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString earlier = QString::fromLatin1(dbadmin::kScratchPrefix) + pid + QStringLiteral("_1000001");
    const QString held = QString::fromLatin1(dbadmin::kScratchPrefix) + pid + QStringLiteral("_1000002");
    const QString heldElsewhere = QString::fromLatin1(dbadmin::kScratchPrefix) + pid + QStringLiteral("_1000003");
    const QString elsewhere = QStringLiteral("zarv_elsewhere_") + pid;
    for (const QString& n : {ours, earlier, held, heldElsewhere, elsewhere}) admin->create(n);
    // Another session holds one of the earlier version's, in the database the checks lock in,
    // and a third holds another from a session in another database (a check of another company's).
    std::unique_ptr<db::Connection> other = db::Connection::open(options);
    db::runStatement(*other, QStringLiteral("SELECT pg_advisory_lock(?, hashtext(?))"), {dbadmin::kScratchLock, held});
    db::ConnectionOptions there = options;
    there.database = elsewhere;
    std::unique_ptr<db::Connection> third = db::Connection::open(there);
    db::runStatement(*third, QStringLiteral("SELECT pg_advisory_lock(?, hashtext(?))"),
                     {dbadmin::kScratchLock, heldElsewhere});

    const auto exists = [&](const QString& n) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {n}).toInt() == 1;
    };
    for (const dbadmin::DatabaseInfo& d : admin->databases())
        EXPECT_FALSE(d.name.startsWith(QString::fromLatin1(dbadmin::kScratchPrefix))) << d.name.toStdString();
    ASSERT_TRUE(exists(ours));

    EXPECT_EQ(admin->refusal(path, schema), QString());
    EXPECT_FALSE(exists(ours));  // the left one and its own, both gone
    EXPECT_FALSE(exists(earlier));
    EXPECT_TRUE(exists(held));
    EXPECT_TRUE(exists(heldElsewhere));
    db::runStatement(*other, QStringLiteral("SELECT pg_advisory_unlock(?, hashtext(?))"), {dbadmin::kScratchLock, held});
    third.reset();
    // Unheld now, the scratch ones are anybody's leftovers: another check on the server may drop them first.
    for (const QString& n : {held, heldElsewhere, elsewhere}) {
        try {
            admin->drop(n);
        } catch (const db::DbError&) {
            EXPECT_FALSE(exists(n)) << n.toStdString();
        }
    }

    // A check that holds the scratch database makes the next one wait for it.
    std::atomic<bool> taken = false, released = false;
    std::thread running([&] {
        std::unique_ptr<db::Connection> c = db::Connection::open(options);
        db::runStatement(*c, QStringLiteral("SELECT pg_advisory_lock(?, hashtext(?))"), {dbadmin::kScratchLock, ours});
        taken = true;
        QThread::msleep(500);
        released = true;
        db::runStatement(*c, QStringLiteral("SELECT pg_advisory_unlock(?, hashtext(?))"), {dbadmin::kScratchLock, ours});
    });
    while (!taken) QThread::msleep(10);
    EXPECT_EQ(admin->refusal(path, schema), QString());
    EXPECT_TRUE(released);
    running.join();
    EXPECT_FALSE(exists(held));  // nobody holds it now
}

// The set-up of the administration guide: pg_hba.conf lines that name their
// databases and none for postgres. The site's login, with lines for its own
// database, the check database and one new name, runs every action of the
// window; what a line is missing for is refused up front with the line, and
// the desk's login, whose one line is for its own database, is told the check
// database's line: never a sound file called damaged.
TEST_F(DbAdminTest, TheDocumentedSetUpRunsEveryActionOrNamesTheLineItLacks) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded files have no logins";
    const std::optional<dbadmin::Server> site = documentedLogin(options, "SITE");
    const std::optional<dbadmin::Server> desk = documentedLogin(options, "DESK");
    if (!site || !desk) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "no documented set-up in ZARV_TEST_PG_SITE_*";
        GTEST_SKIP() << "no documented set-up in ZARV_TEST_PG_SITE_* (a server started by an older pg-test.sh)";
    }
    exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES ('西城店'), ('东城店')"));
    const int there = shops();
    const QString path = file("zarv.bak");
    dbadmin::connect(server())->backup(database(), path, {});

    // postgres has no line: without the deployment's database the window is refused.
    dbadmin::Server nowhere = *site;
    nowhere.database.clear();
    try {
        dbadmin::connect(nowhere);
        ADD_FAILURE() << "connected to postgres";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::errc::NoServerLine) << e.what();
        EXPECT_TRUE(e.description().contains(QStringLiteral("“postgres”"))) << e.what();
    }

    auto admin = dbadmin::connect(*site);
    const QString own = site->database;
    const QString fresh = own + QStringLiteral("_new");
    const QString unlisted = own + QStringLiteral("_other");
    if (admin->restoreTarget(fresh).exists) admin->drop(fresh);  // left by a run cut short
    const auto listed = [&](const QString& n) {
        for (const dbadmin::DatabaseInfo& d : admin->databases())
            if (d.name == n) return true;
        return false;
    };
    const auto shopsIn = [&](const QString& n) {
        std::unique_ptr<db::Connection> c = admin->open(n);
        if (!c) return -1;
        QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT COUNT(*) FROM RShop"), {});
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_TRUE(listed(own));

    // Restore over its own database, back it up, restore that into a new name.
    EXPECT_EQ(admin->restoreTarget(own).refusal, QString());
    admin->restore(own, path, schema, record);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().event, Event::Complete);
    EXPECT_EQ(shopsIn(own), there);
    const QString again = file("site.bak");
    admin->backup(own, again, {});
    EXPECT_EQ(admin->refusal(again, schema), QString());
    admin->restore(fresh, again, schema, {});
    EXPECT_TRUE(listed(fresh));
    EXPECT_EQ(shopsIn(fresh), there);
    db::Connection::closeIdle();
    admin->drop(fresh);
    EXPECT_FALSE(listed(fresh));
    admin->create(fresh);
    EXPECT_TRUE(listed(fresh));
    admin->drop(fresh);
    EXPECT_FALSE(listed(fresh));

    // A new name without a line: refused before anything is made.
    const dbadmin::RestoreTarget t = admin->restoreTarget(unlisted);
    EXPECT_FALSE(t.exists);
    EXPECT_TRUE(t.refusal.contains(QStringLiteral("还原要连接数据库“%1”，未还原。").arg(unlisted))) << t.refusal.toStdString();
    EXPECT_TRUE(t.refusal.endsWith(documentedLine(unlisted, site->user))) << t.refusal.toStdString();
    EXPECT_THROW(admin->restore(unlisted, path, schema, {}), db::DbError);
    EXPECT_FALSE(admin->restoreTarget(unlisted).exists);
    // The database it works in is deleted from another one, which it may not enter.
    try {
        admin->drop(own);
        ADD_FAILURE() << "deleted the database it is connected to";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.description().endsWith(documentedLine(QStringLiteral("postgres"), site->user))) << e.what();
    }
    EXPECT_TRUE(listed(own));

    // The desk's login: the check database's line, before any work and from the check alone.
    auto deskAdmin = dbadmin::connect(*desk);
    const QString check = dbadmin::checkDatabaseFor(desk->database);
    const QString refusal = deskAdmin->restoreTarget(desk->database).refusal;
    EXPECT_TRUE(refusal.contains(QStringLiteral("还原前要在临时数据库“%1”中检查备份文件，未还原。").arg(check)))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith(documentedLine(check, desk->user))) << refusal.toStdString();
    events.clear();
    try {
        deskAdmin->restore(desk->database, path, schema, record);
        ADD_FAILURE() << "restored without a line for the check database";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), refusal);
    }
    EXPECT_TRUE(events.empty());
    try {
        deskAdmin->refusal(path, schema);
        ADD_FAILURE() << "checked without a line for the check database";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.description().contains(QStringLiteral("已损坏"))) << e.what();
        EXPECT_EQ(e.description(), refusal);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {check}).toInt(), 0);
    // It backs up its own database as it is.
    deskAdmin->backup(desk->database, file("desk.bak"), {});
    EXPECT_TRUE(QFileInfo::exists(file("desk.bak")));
}

TEST_F(DbAdminTest, EmbeddedDefaultFolderIsBackupInTheDataFolder) {
    const QString folder = dbadmin::defaultBackupFolder();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).fileName(), QStringLiteral("backup"));
}

}  // namespace
}  // namespace zarv::test

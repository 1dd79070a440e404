// Backing up, changing, restoring and reading the data back; the progress
// events; the name rule; a failed backup that keeps the old file; a foreign
// file refused with the database left as it was; create and delete.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/DbError.h"
#include "platform/dbadmin/DbAdmin.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using dbadmin::Event;
using dbadmin::NameCheck;

class DbAdminTest : public DbTest {
protected:
    dbadmin::Server server() const {
        dbadmin::Server s;
        if (isPostgres()) {
            s.name = QStringLiteral("%1:%2").arg(options.host).arg(options.port);
            s.osLogin = false;
            s.user = options.user;
            s.password = options.password;
        } else {
            s.folder = QFileInfo(options.database).absolutePath();
        }
        return s;
    }
    // The test database's name on its server.
    QString database() const {
        return isPostgres() ? options.database : QFileInfo(options.database).completeBaseName();
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    int shops() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM RShop")).toInt(); }
    // A name of this program's own on a server shared by several programs.
    static QString scratch() { return QStringLiteral("zarv_scratch_%1").arg(QCoreApplication::applicationPid()); }

    QTemporaryDir dir;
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
    EXPECT_TRUE(admin->isBackup(path));

    exec(QStringLiteral("DELETE FROM RShop WHERE RShopName = '东城店'"));
    exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES ('新店'), ('又一店')"));
    ASSERT_EQ(shops(), before + 1);
    events.clear();
    admin->restore(database(), path, record);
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
    EXPECT_TRUE(admin->isBackup(path));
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
    EXPECT_FALSE(admin->isBackup(text));
    EXPECT_FALSE(admin->isBackup(file("absent.bak")));
    try {
        admin->restore(database(), text, record);
        ADD_FAILURE() << "restored a foreign file";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("不是本系统数据库的备份"))) << e.what();
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shops(), before);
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
    admin->drop(name);
    EXPECT_FALSE(listed());
    EXPECT_THROW(admin->drop(name), db::DbError);
}

TEST_F(DbAdminTest, EmbeddedDefaultFolderIsBackupInTheDataFolder) {
    const QString folder = dbadmin::defaultBackupFolder();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).fileName(), QStringLiteral("backup"));
}

}  // namespace
}  // namespace zarv::test

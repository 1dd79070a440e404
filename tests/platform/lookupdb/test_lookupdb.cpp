// The lookup files read: phone blocks by a typed prefix taken literally, area
// codes from the shipped file and then from the user's own, an area added and
// found at once while the shipped file stays as it was, and a missing,
// damaged or unwritable file reported with its name.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "deploy/lookup/LookupSources.h"
#include "platform/db/DbError.h"
#include "platform/lookupdb/LookupDb.h"
#include "tests/support/DbTest.h"

namespace zarv::lookupdb {
namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LookupDb : public test::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        qputenv("ZARV_LOOKUP_DIR", shipped_.path().toUtf8());
        const QHash<int, QString> regions = {{1300000, QStringLiteral("山东省济南市")},
                                             {1300001, QStringLiteral("江苏省常州市")},
                                             {1380013, QStringLiteral("北京市")},
                                             {1391234, QStringLiteral("广东省广州市")}};
        deploy::writePhoneBlocks(phoneFile(), [&](int b) { return regions.value(b); }, 1300000, 1399999);
        deploy::writeAreas(areaFile(), {{QStringLiteral("110101"), QStringLiteral("北京市东城区")},
                                        {QStringLiteral("440106"), QStringLiteral("广东省广州市天河区")}});
    }
    void TearDown() override { qunsetenv("ZARV_LOOKUP_DIR"); }
    static QString blocks(const QString& typed) {
        QStringList out;
        for (const PhoneBlock& b : phoneBlocks(typed)) out << b.block + u'=' + b.region;
        return out.join(u',');
    }
    QTemporaryDir shipped_;
};

TEST_F(LookupDb, APhonePrefixIsMatchedAsTyped) {
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {
        {"", "1300000=山东省济南市,1300001=江苏省常州市,1380013=北京市,1391234=广东省广州市"},
        {"130", "1300000=山东省济南市,1300001=江苏省常州市"},
        {"13800138000", "1380013=北京市"},  // the first seven digits
        {"1380014", ""},
        {"1990000", ""},
        {"%", ""},
        {"13_", ""},
        {"13%", ""},
        {"a", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(blocks(QString::fromUtf8(c.typed)), QString::fromUtf8(c.found)) << c.typed;
}

TEST_F(LookupDb, AnAddedAreaIsFoundAtOnceAndTheShippedFileStaysAsItWas) {
    const QByteArray before = bytesOf(areaFile());
    EXPECT_EQ(areaOf(QStringLiteral("110101")), QStringLiteral("北京市东城区"));
    EXPECT_EQ(areaOf(QStringLiteral("370102")), std::nullopt);
    EXPECT_FALSE(QFile::exists(addedAreaFile()));  // a lookup makes no file
    addArea(QStringLiteral("370102"), QStringLiteral("山东省济南市历下区"));
    EXPECT_EQ(areaOf(QStringLiteral("370102")), QStringLiteral("山东省济南市历下区"));
    addArea(QStringLiteral("110229"), QStringLiteral("北京市延庆县"));
    EXPECT_EQ(areaOf(QStringLiteral("110229")), QStringLiteral("北京市延庆县"));
    EXPECT_EQ(areaOf(QStringLiteral("370102")), QStringLiteral("山东省济南市历下区"));
    EXPECT_EQ(bytesOf(areaFile()), before);
    EXPECT_TRUE(addedAreaFile().startsWith(QDir(dir_.path()).absolutePath())) << addedAreaFile().toStdString();
    // The shipped file's area comes first.
    addArea(QStringLiteral("110101"), QStringLiteral("东城"));
    EXPECT_EQ(areaOf(QStringLiteral("110101")), QStringLiteral("北京市东城区"));
}

// What the user reads names the file.
void expectFileError(const std::function<void()>& run, const QString& file) {
    try {
        run();
        ADD_FAILURE() << "no error for " << file.toStdString();
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(file))) << e.description().toStdString();
    }
}

TEST_F(LookupDb, AMissingOrDamagedFileIsAnErrorThatNamesIt) {
    QFile::remove(phoneFile());
    expectFileError([] { phoneBlocks(QStringLiteral("138")); }, phoneFile());
    EXPECT_FALSE(QFile::exists(phoneFile()));  // not made by the lookup
    {
        QFile f(phoneFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    expectFileError([] { phoneBlocks(QStringLiteral("138")); }, phoneFile());
    // A file of another layout.
    QFile::remove(areaFile());
    deploy::writePhoneBlocks(areaFile(), [](int) { return QStringLiteral("北京市"); }, 1380000, 1380001);
    expectFileError([] { areaOf(QStringLiteral("110101")); }, areaFile());
}

TEST_F(LookupDb, AnAreaThatCannotBeWrittenIsAnErrorAndTheFileStaysAsItWas) {
    // The user's file damaged: the write refused, its bytes as they were.
    {
        QFile f(addedAreaFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QByteArray damaged = bytesOf(addedAreaFile());
    expectFileError([] { addArea(QStringLiteral("370102"), QStringLiteral("历下区")); }, addedAreaFile());
    EXPECT_EQ(bytesOf(addedAreaFile()), damaged);
    // No file can be made where a folder stands.
    QFile::remove(addedAreaFile());
    ASSERT_TRUE(QDir().mkpath(addedAreaFile()));
    expectFileError([] { addArea(QStringLiteral("370102"), QStringLiteral("历下区")); }, addedAreaFile());
}

}  // namespace
}  // namespace zarv::lookupdb

// The makers of the lookup files: the division tables turned into one area
// per code with the names above it, tables not of their form refused, the
// mobile blocks that have a region, a failed write that keeps the file there
// was; and the files the set-up made, counted against their sources.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include <phonenumbers/geocoding/phonenumber_offline_geocoder.h>
#include <phonenumbers/phonenumber.pb.h>

#include "deploy/lookup/LookupSources.h"
#include "platform/lookupdb/LookupDb.h"
#include "tests/support/DbTest.h"

namespace zarv::deploy {
namespace {

// ASSERT_TRUE returns from this helper alone: a file that cannot be opened is recorded as a fatal
// failure, but the calling test goes on. The text is flushed when f goes out of scope, so it can
// be read once the call returns.
void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

// Keeps the order of the rows, so one string comparison checks the codes, the names and the
// sorting together.
QString areaText(const QVector<AreaRow>& rows) {
    QStringList out;
    for (const AreaRow& r : rows) out << r.code + u'=' + r.text;
    return out.join(u',');
}

// Collects the first column and skips the header line. Cutting at the first comma is enough
// because the code stands unquoted before the name. The suffix pads a short code to six digits: 11
// with "0000" becomes 110000.
QSet<QString> firstFields(const QString& file, const QString& suffix) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QSet<QString> out;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (int i = 1; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty()) out.insert(QString::fromUtf8(lines[i].split(',').first()) + suffix);
    return out;
}

// Gives -1 when the file does not open or the query fails, a value no real count can equal. The
// table name is joined into the text because SQL cannot bind an identifier.
int rowsOf(const QString& file, const char* table) {
    int n = -1;
    {
        // The inner block destroys the query and the handle before removeDatabase, which Qt wants
        // called only when nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(file);
        // Without this option SQLite would create a missing file as an empty database instead of
        // failing to open it.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromUtf8(table)) && q.next()) n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return n;
}

class LookupFiles : public test::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        tables_ = dir_.filePath(QStringLiteral("tables"));
        QDir().mkpath(tables_);
        // The table starts with a byte order mark, which the reader has to pass over. The literal
        // is split after it because the c of "code" would otherwise be read as a further hex digit
        // of the escape.
        write(QDir(tables_).filePath("provinces.csv"), "\xEF\xBB\xBF" "code,name\n11,\"北京市\"\n44,\"广东省\"\n50,\"重庆市\"\n");
        // The names of 1101 and 5002 say only what kind of division they are, and the expected
        // texts leave them out. City 4419 shares its padded code, 441900, with a row of the areas
        // table.
        write(QDir(tables_).filePath("cities.csv"),
              "code,name,provinceCode\n1101,\"市辖区\",11\n4401,\"广州市\",44\n4419,\"东莞市\",44\n5002,\"县\",50\n");
        // These lines end in CR LF, unlike the other two tables, so both line endings are read.
        write(QDir(tables_).filePath("areas.csv"),
              "code,name,cityCode,provinceCode\r\n110101,\"东城区\",1101,11\r\n440106,\"天河区\",4401,44\r\n"
              "441900,\"东莞市\",4419,44\r\n500229,\"城口县\",5002,50\r\n");
    }
    QString tables_;
};

TEST_F(LookupFiles, TheDivisionTablesGiveOneAreaPerCodeWithTheNamesAboveIt) {
    const QVector<AreaRow> rows = readDivisions(tables_);
    // Three provinces, four cities and four areas give ten rows, not eleven: 441900 comes from a
    // city and from an area but appears once, with 东莞市 written once. 440106 joins all three
    // levels, while 110100 is 北京市 alone.
    EXPECT_EQ(areaText(rows),
              QStringLiteral("110000=北京市,110100=北京市,110101=北京市东城区,440000=广东省,440100=广东省广州市,"
                             "440106=广东省广州市天河区,441900=广东省东莞市,500000=重庆市,500200=重庆市,500229=重庆市城口县"));
    const QString file = dir_.filePath(QStringLiteral("share/id-areas.db"));
    EXPECT_EQ(writeAreas(file, rows), rows.size());
    EXPECT_EQ(rowsOf(file, "sfz"), rows.size());
    // The finished file carries no write permission for anyone, and the temporary name beside it
    // is gone.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
    // The lookup finds its directory through this variable. It belongs to the whole process, so it
    // is unset again before another test can see it.
    qputenv("ZARV_LOOKUP_DIR", QFileInfo(file).absolutePath().toUtf8());
    EXPECT_EQ(lookupdb::areaOf(QStringLiteral("440106")), QStringLiteral("广东省广州市天河区"));
    qunsetenv("ZARV_LOOKUP_DIR");
}

TEST_F(LookupFiles, ADivisionTableNotOfItsFormIsRefused) {
    // Each case spoils one table and leaves the other two good, so the exception can only come
    // from the table named.
    const struct {
        const char* file;
        const char* text;  // nullptr: the file removed
    } cases[] = {
        {"areas.csv", nullptr},
        {"cities.csv", "1101,\"市辖区\",11\n"},                          // no header
        {"cities.csv", "code,name,provinceCode\n1101,\"市辖区\",12\n"},   // a province not in the tables
        {"areas.csv", "code,name,cityCode,provinceCode\n11010,\"东城区\",1101,11\n"},  // five digits
        {"areas.csv", "code,name,cityCode,provinceCode\n110101,\"\",1101,11\n"},       // no name
        {"provinces.csv", "code,name\n11,\"北京市\",x\n"},                // a field too many
    };
    for (const auto& c : cases) {
        // Writes all three tables anew, because the case before has overwritten or removed one of
        // them.
        SetUp();
        const QString path = QDir(tables_).filePath(QLatin1String(c.file));
        if (c.text)
            write(path, c.text);
        else
            QFile::remove(path);
        EXPECT_THROW(readDivisions(tables_), std::runtime_error) << c.file << (c.text ? c.text : " missing");
    }
}

TEST_F(LookupFiles, AFailedWriteKeepsTheFileThatWasThere) {
    const QString file = dir_.filePath(QStringLiteral("id-areas.db"));
    writeAreas(file, {{QStringLiteral("110101"), QStringLiteral("北京市东城区")}});
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral(".part")));  // no new file can be made beside it
    EXPECT_THROW(writeAreas(file, readDivisions(tables_)), std::runtime_error);
    // The refused write would have brought ten rows; a count of one shows that the earlier file is
    // still in place.
    EXPECT_EQ(rowsOf(file, "sfz"), 1);
}

TEST_F(LookupFiles, TheMobileBlocksAreThoseWithARegion) {
    const QString file = dir_.filePath(QStringLiteral("mobile-blocks.db"));
    // The range includes both ends. 1380000 is divisible by 3, so of its ten blocks those ending
    // in 0, 3, 6 and 9 get a region and the other six are left out.
    EXPECT_EQ(writePhoneBlocks(
                  file, [](int b) { return b % 3 ? QString() : QStringLiteral("地区%1").arg(b); }, 1380000, 1380009),
              4);
    qputenv("ZARV_LOOKUP_DIR", dir_.path().toUtf8());
    QStringList found;
    for (const lookupdb::PhoneBlock& b : lookupdb::phoneBlocks(QStringLiteral("138"))) found << b.block + u'=' + b.region;
    qunsetenv("ZARV_LOOKUP_DIR");
    EXPECT_EQ(found.join(u','), QStringLiteral("1380000=地区1380000,1380003=地区1380003,1380006=地区1380006,1380009=地区1380009"));

    // The geocoder: mobile blocks have a region in Chinese; Beijing's fixed lines (010) and a
    // block of no mobile range none.
    const BlockRegion region = geocoderRegions();
    int described = 0;
    for (int b = 1380000; b < 1380100; ++b) {
        const QString r = region(b);
        if (r.isEmpty()) continue;
        ++described;
        // The bare country name is what the geocoder says when it knows no region, so it must have
        // been turned into an empty string.
        EXPECT_NE(r, QStringLiteral("中国")) << b;
        // 0x4E00 is where the CJK Unified Ideographs begin. Empty strings were skipped above, as
        // front() needs a character.
        EXPECT_GE(r.front().unicode(), 0x4E00) << b;  // in Chinese
    }
    EXPECT_GT(described, 90);
    EXPECT_EQ(region(1000000), QString());
    EXPECT_EQ(region(1100000), QString());
}

// The set-up's files (scripts/setup.sh makes them); skipped when it has not run, unless
// ZARV_LOOKUP_REQUIRED says it must have.
TEST_F(LookupFiles, TheSetUpsFilesHoldEveryRowOfTheirSources) {
    const QString built = QStringLiteral(ZARV_LOOKUP_BUILT), sources = QStringLiteral(ZARV_LOOKUP_SOURCES);
    const QString phone = QDir(built).filePath(lookupdb::kPhoneFileName), areas = QDir(built).filePath(lookupdb::kAreaFileName);
    if (!QFile::exists(phone) || !QFile::exists(areas)) {
        // With the variable set, missing files fail the test and end it here; otherwise the next
        // line skips it.
        if (!qEnvironmentVariableIsEmpty("ZARV_LOOKUP_REQUIRED")) FAIL() << "the set-up made no lookup files in " << built.toStdString();
        GTEST_SKIP() << "no lookup files in " << built.toStdString() << ": scripts/setup.sh makes them";
    }
    for (const QString& f : {phone, areas})
        EXPECT_EQ(QFileInfo(f).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0) << f.toStdString();

    // Every code of the three tables once.
    const QSet<QString> codes = firstFields(QDir(sources).filePath("provinces.csv"), QStringLiteral("0000")) +
                                firstFields(QDir(sources).filePath("cities.csv"), QStringLiteral("00")) +
                                firstFields(QDir(sources).filePath("areas.csv"), QString());
    EXPECT_GT(codes.size(), 3000);
    EXPECT_EQ(rowsOf(areas, "sfz"), codes.size());

    // Every block the geocoder describes as a valid number of a region.
    using namespace i18n::phonenumbers;
    const PhoneNumberOfflineGeocoder geocoder;
    const icu::Locale chinese("zh", "CN");
    int blocks = 0;
    for (int b = kFirstBlock; b <= kLastBlock; ++b) {
        PhoneNumber n;
        n.set_country_code(86);
        // Takes the first number of each block: 1380000 becomes 13800000000. That exceeds 32 bits,
        // hence the cast before multiplying.
        n.set_national_number(static_cast<uint64_t>(b) * 10000);
        // "CN" is the region of the reader. For a number of the same country the geocoder then
        // describes the place within it rather than the country.
        const std::string d = geocoder.GetDescriptionForNumber(n, chinese, "CN");
        if (!d.empty() && d != "中国") ++blocks;
    }
    // The lower bound keeps the comparison below from passing with both sides nearly empty.
    EXPECT_GT(blocks, 300000);
    EXPECT_EQ(rowsOf(phone, "手机归属地"), blocks);
}

}  // namespace
}  // namespace zarv::deploy

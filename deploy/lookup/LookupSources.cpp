/*
 * Builds two SQLite lookup files, one from mobile number blocks to regions and one from area codes
 * to place names. Both makers hand writeFile a callback that feeds it key and value pairs, while
 * writeFile owns the connection, the transaction, the row count and the final swap. The phone rows
 * come from asking a BlockRegion about one block after another, the area rows from three CSV
 * tables that readDivisions joins in memory.
 */
#include "deploy/lookup/LookupSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <stdexcept>

#include <phonenumbers/geocoding/phonenumber_offline_geocoder.h>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/lookupdb/LookupDb.h"

namespace zarv::deploy {

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberOfflineGeocoder;
using i18n::phonenumbers::PhoneNumberUtil;

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// Writes `path` anew through a file beside it: the table, then the rows that
// `fill` inserts, all in one transaction; read-only once complete.
int writeFile(const QString& path, const QString& table, const QString& insert,
              const std::function<void(const std::function<void(const QString&, const QString&)>&)>& fill) {
    const QString part = path + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A part file left by an interrupted run could already hold the table, and CREATE TABLE would
    // fail on it.
    QFile::remove(part);
    const QString name = QStringLiteral("zarv-lookup-writer");
    int rows = 0;
    try {
        // db and q live inside the try block so that they are destroyed before removeDatabase on
        // either path; Qt wants no user of a connection left when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(part);
        const auto check = [&](bool ok, const QSqlError& e) {
            if (!ok) fail(QStringLiteral("%1: %2").arg(part, e.text()));
        };
        check(db.open(), db.lastError());
        QSqlQuery q(db);
        check(q.exec(QStringLiteral("CREATE TABLE ") + table), q.lastError());
        // One transaction spares SQLite a commit for each row, which matters with up to a million
        // phone blocks.
        check(db.transaction(), db.lastError());
        check(q.prepare(insert), q.lastError());
        fill([&](const QString& key, const QString& value) {
            q.addBindValue(key);
            q.addBindValue(value);
            check(q.exec(), q.lastError());
            ++rows;
        });
        check(db.commit(), db.lastError());
    } catch (...) {
        QSqlDatabase::removeDatabase(name);
        QFile::remove(part);
        throw;
    }
    QSqlDatabase::removeDatabase(name);
    QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // QFile::rename refuses to overwrite, so the old target has to go first.
    QFile::remove(path);
    if (!QFile::rename(part, path)) fail(QStringLiteral("%1 cannot take the place of %2").arg(part, path));
    return rows;
}

// The fields of one line of a division table: plain or in double quotes.
QStringList fields(const QString& line) {
    QStringList out;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the second is skipped: 1,"a ""b"",
            // c",2 gives three fields, the middle one being a "b", c with its comma kept.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            out << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it. Even an empty line yields one field, so readTable can
    // read row[0] before it checks the width.
    out << field;
    return out;
}

// The rows of a division table: its code of `digits` digits and the fields after it.
QVector<QStringList> readTable(const QString& folder, const char* file, int digits, int width) {
    QFile f(QDir(folder).filePath(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("%1: %2").arg(f.fileName(), f.errorString()));
    QString text = QString::fromUtf8(f.readAll());
    // trimmed() does not count the byte order mark as white space, so the header test would fail
    // with it in place.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    if (lines.isEmpty() || !lines.takeFirst().trimmed().startsWith(QStringLiteral("code,name")))
        fail(QStringLiteral("%1: no header \"code,name\"").arg(f.fileName()));
    QVector<QStringList> rows;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty()) continue;
        QStringList row = fields(line);
        bool digitsOnly = row[0].size() == digits;
        for (const QChar c : row[0]) digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
        // The width is tested before row[1] is read. The message adds 2 because lines[0] is the
        // second line of the file, after the header; blank lines are counted too.
        if (row.size() != width || !digitsOnly || row[1].trimmed().isEmpty())
            fail(QStringLiteral("%1, line %2: not a row of %3 fields with a code of %4 digits")
                     .arg(f.fileName())
                     .arg(n + 2)
                     .arg(width)
                     .arg(digits));
        rows.push_back(row);
    }
    return rows;
}

// A city that stands only for its province's districts or counties.
bool placeholder(const QString& city) {
    return city == QStringLiteral("市辖区") || city == QStringLiteral("县") || city.endsWith(QStringLiteral("直辖县级行政区划"));
}

}  // namespace

BlockRegion geocoderRegions() {
    struct Geocoder {
        PhoneNumberOfflineGeocoder geocoder;
        icu::Locale chinese{"zh", "CN"};
        std::string country;  // what the geocoder says of a block it has no region for
    };
    // Shared, because a std::function can be copied: the copies then use the same geocoder, which
    // lives as long as the last of them.
    auto g = std::make_shared<Geocoder>();
    icu::UnicodeString country;
    icu::Locale("", "CN").getDisplayCountry(g->chinese, country);
    country.toUTF8String(g->country);
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    return [g, util](int block) -> QString {
        PhoneNumber number;
        number.set_country_code(86);
        // Block 1380013 becomes 13800130000, the first number of the block, which stands for all
        // of it. The cast comes first because the product would overflow a 32-bit int.
        number.set_national_number(static_cast<uint64_t>(block) * 10000);
        const PhoneNumberUtil::PhoneNumberType type = util->GetNumberType(number);
        // GetNumberType gives UNKNOWN for an invalid number, so this test also ensures the
        // validity that GetDescriptionForValidNumber takes for granted.
        if (type != PhoneNumberUtil::MOBILE && type != PhoneNumberUtil::FIXED_LINE_OR_MOBILE) return QString();
        const std::string region = g->geocoder.GetDescriptionForValidNumber(number, g->chinese, "CN");
        return region == g->country ? QString() : QString::fromStdString(region);
    };
}

int writePhoneBlocks(const QString& path, const BlockRegion& region, int first, int last) {
    return writeFile(path, lookupdb::kPhoneTable, QStringLiteral("INSERT INTO 手机归属地 (号段, 归属地) VALUES (?, ?)"),
                     [&](const auto& insert) {
                         for (int block = first; block <= last; ++block)
                             if (const QString r = region(block); !r.isEmpty()) insert(QString::number(block), r);
                     });
}

QVector<AreaRow> readDivisions(const QString& folder) {
    // The tables are read from the top down, as each level looks up the names above it. Province
    // 11 北京市, city 1101 市辖区 and area 110101 东城区 give 110000 北京市, 110100 北京市 and 110101 北京市东城区.
    QMap<QString, QString> provinces, cities, out;
    for (const QStringList& p : readTable(folder, "provinces.csv", 2, 2)) {
        provinces.insert(p[0], p[1].trimmed());
        out.insert(p[0] + QStringLiteral("0000"), p[1].trimmed());
    }
    const auto above = [&](const QMap<QString, QString>& in, const QString& code, const char* what) {
        const auto it = in.constFind(code);
        if (it == in.cend()) fail(QStringLiteral("%1 %2 is not in the tables").arg(QLatin1String(what), code));
        return *it;
    };
    for (const QStringList& c : readTable(folder, "cities.csv", 4, 3)) {
        const QString city = c[1].trimmed();
        // Kept as written, even when it is a placeholder, since the counties test the name again.
        cities.insert(c[0], city);
        out.insert(c[0] + QStringLiteral("00"), above(provinces, c[2], "province") + (placeholder(city) ? QString() : city));
    }
    for (const QStringList& a : readTable(folder, "areas.csv", 6, 4)) {
        const QString city = above(cities, a[2], "city"), county = a[1].trimmed();
        // QMap::insert replaces the value of an equal key, which lets a county take over a city's
        // row.
        out.insert(a[0], above(provinces, a[3], "province") + (placeholder(city) ? QString() : city) +
                             (county == city ? QString() : county));
    }
    QVector<AreaRow> rows;
    // QMap iterates by ascending key, and with six digits in each key that is also numeric order.
    for (auto it = out.cbegin(); it != out.cend(); ++it) rows.push_back({it.key(), it.value()});
    return rows;
}

int writeAreas(const QString& path, const QVector<AreaRow>& rows) {
    return writeFile(path, lookupdb::kAreaTable, QStringLiteral("INSERT INTO sfz (BM, DZ) VALUES (?, ?)"),
                     [&](const auto& insert) {
                         for (const AreaRow& r : rows) insert(r.code, r.text);
                     });
}

}  // namespace zarv::deploy

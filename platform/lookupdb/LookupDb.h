#pragma once
// The local lookup files of the service desk's phone and ID lookups, SQLite
// files without a password:
//   mobile-blocks.db  table 手机归属地 (号段: the first seven digits of a mobile
//                     number; 归属地: the region the block belongs to)
//   id-areas.db       table sfz (BM: the six-character area code an ID number
//                     begins with; DZ: the area's province, city and county)
// Both ship read-only in <program folder>/../share/zarv/lookup (the folder
// that ZARV_LOOKUP_DIR names instead, when set) and are opened read-only for
// each lookup. Areas that staff add go to id-areas-added.db in the user's data
// folder, which the area lookup reads after the shipped file.
//
// A file that is missing, damaged or not of this layout raises a db::DbError
// with a text that names the file.
#include <QString>
#include <QVector>
#include <optional>

namespace zarv::lookupdb {

inline const QString kPhoneFileName = QStringLiteral("mobile-blocks.db");
inline const QString kAreaFileName = QStringLiteral("id-areas.db");
inline const QString kAddedAreaFileName = QStringLiteral("id-areas-added.db");

// The tables of the two files, as "CREATE TABLE " takes them, for the tools
// that make the files.
inline const QString kPhoneTable = QStringLiteral("手机归属地 (号段 TEXT PRIMARY KEY, 归属地 TEXT NOT NULL)");
inline const QString kAreaTable = QStringLiteral("sfz (BM TEXT PRIMARY KEY, DZ TEXT NOT NULL)");
// The blocks beginning with a prefix (?1 the prefix, ?2 its upper bound:
// upperBound()), in block order.
inline const QString kPhoneQuery =
    QStringLiteral("SELECT 号段, 归属地 FROM 手机归属地 WHERE 号段 >= ? AND 号段 < ? ORDER BY 号段");
// The first text above every text that begins with `prefix`.
QString upperBound(const QString& prefix);

// The folder of the shipped files.
QString shippedFolder();
QString phoneFile();
QString areaFile();
// In the user's data folder.
QString addedAreaFile();

struct PhoneBlock {
    QString block;
    QString region;
};

// The blocks that begin with the first seven characters of `typed` (all of
// them when shorter), matched as typed: no character is a wildcard.
QVector<PhoneBlock> phoneBlocks(const QString& typed);

// The text of an area code: the shipped file's, else one that staff added;
// none when neither has it.
std::optional<QString> areaOf(const QString& code);

// Records an area in the user's file, making the file when it is not there.
// Throws when it cannot be written; the file is then as it was.
void addArea(const QString& code, const QString& text);

}  // namespace zarv::lookupdb

#pragma once
// The makers of the lookup files (platform/lookupdb/LookupDb.h): each writes a
// new file beside the target, makes it read-only and puts it in the target's
// place, so a failure leaves the file that was there.
#include <QString>
#include <QVector>
#include <functional>

namespace zarv::deploy {

// The region of a seven-digit mobile block, "" when it has none.
using BlockRegion = std::function<QString(int block)>;

// The offline geocoder of libphonenumber, in Chinese for China: the region of
// a block whose numbers are mobile numbers, "" for any other block and for
// one the geocoder knows only the country of.
BlockRegion geocoderRegions();

inline constexpr int kFirstBlock = 1000000;
inline constexpr int kLastBlock = 1999999;

// The mobile-block file of the blocks first to last that have a region; the
// number of rows written.
int writePhoneBlocks(const QString& path, const BlockRegion& region, int first = kFirstBlock, int last = kLastBlock);

struct AreaRow {
    QString code;  // six digits
    QString text;  // province, city and county
};

// The area rows of the division tables in `folder` (provinces.csv, cities.csv
// and areas.csv: code, name and the codes above): a province as its code and
// "0000", a city as its code and "00", a county as its code, each with the
// names above it; a city named only as its province's district ("市辖区") or
// counties adds no name, and a county of its city's name no second one. A
// county replaces a city of the same code. Ordered by code. Throws
// std::runtime_error for a table missing or not of this form.
QVector<AreaRow> readDivisions(const QString& folder);

// The ID-area file of these rows; the number written.
int writeAreas(const QString& path, const QVector<AreaRow>& rows);

}  // namespace zarv::deploy

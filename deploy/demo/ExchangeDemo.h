#pragma once
// A small vehicle exchange, for a try by hand (`zarvdb exchange demo`) and for
// the tests: two companies, 华东 with the shops 东一店 and 东二店 and 华南 with
// 南一店; two offered vehicles (one out, one with no return time); three
// requests between the shops, one without a plate and one with blanks around
// its texts.
#include <QString>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv::deploy {

struct ExchangeDemo {
    static constexpr int kEastToSouth = 90001, kSouthToEast = 90002, kEast2ToSouth = 90003;
    static constexpr int kFree = 91001, kOut = 91002;
    static inline const QString kEastCo = QStringLiteral("华东");
    static inline const QString kSouthCo = QStringLiteral("华南");
    static inline const QString kEast1 = QStringLiteral("东一店");
    static inline const QString kEast2 = QStringLiteral("东二店");
    static inline const QString kSouth = QStringLiteral("南一店");

    // Writes the rows in one unit, the values as given (blanks stay); new
    // requests and vehicles are numbered after these.
    ZARVDLL_EXPORT static void load(db::Connection& c);
};

}  // namespace zarv::deploy

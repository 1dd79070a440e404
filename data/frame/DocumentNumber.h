#pragma once
// Document and contract numbers, made here and nowhere else.
#include <QDateTime>
#include <QString>
#include <utility>

#include "data/ZarvExport.h"

namespace zarv {

// The prefix, then year, month, day, hour, minute (and second) with two digits
// each, then the suffix. Two moments never give the same number.
ZARVDLL_EXPORT QString documentNumber(const QString& prefix, const QDateTime& at,
                                      const QString& suffix = QString(), bool withSeconds = true);

// The numbers one window offers, with seconds: a number refused as taken is
// not offered again, the next is at least a second after the one before.
class ZARVDLL_EXPORT NumberSource {
public:
    explicit NumberSource(QString prefix) : prefix_(std::move(prefix)) {}
    QString next() { return next(QDateTime::currentDateTime()); }
    // The same with the moment given.
    QString next(const QDateTime& now);

private:
    QString prefix_;
    QDateTime last_;
};

}  // namespace zarv

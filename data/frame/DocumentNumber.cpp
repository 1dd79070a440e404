/*
 * Builds a number from a prefix, a moment and a suffix, and keeps one source's successive moments
 * apart.
 */
#include "data/frame/DocumentNumber.h"

namespace zarv {

QString documentNumber(const QString& prefix, const QDateTime& at, const QString& suffix, bool withSeconds) {
    return prefix + at.toString(withSeconds ? QStringLiteral("yyyyMMddHHmmss") : QStringLiteral("yyyyMMddHHmm")) + suffix;
}

QString NumberSource::next(const QDateTime& now) {
    QDateTime at = now;
    // Compared in whole seconds: 10:00:05.900 after 10:00:05.100 becomes 10:00:06.100.
    if (last_.isValid() && at.toSecsSinceEpoch() <= last_.toSecsSinceEpoch()) at = last_.addSecs(1);
    last_ = at;
    return documentNumber(prefix_, at);
}

}  // namespace zarv

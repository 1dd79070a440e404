#include "data/frame/DocumentNumber.h"

namespace zarv {

QString documentNumber(const QString& prefix, const QDateTime& at, const QString& suffix, bool withSeconds) {
    return prefix + at.toString(withSeconds ? QStringLiteral("yyyyMMddHHmmss") : QStringLiteral("yyyyMMddHHmm")) + suffix;
}

}  // namespace zarv

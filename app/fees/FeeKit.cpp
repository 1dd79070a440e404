/*
 * Judges a typed fee; normalizing drops trailing zeros first, so 1.500 counts one place and 1.505
 * three.
 */
#include "app/fees/FeeKit.h"

#include "app/common/Checks.h"

namespace zarv::app {

QString amountFault(const QString& text, const QString& notMoney) {
    const std::optional<Decimal> a = typedAmount(text);
    if (!a || a->normalized().scale() > 2) return notMoney;
    if (*a <= Decimal()) return QStringLiteral("金额必须大于0");
    return QString();
}

}  // namespace zarv::app

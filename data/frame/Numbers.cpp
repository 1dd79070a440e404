#include "data/frame/Numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "data/frame/Blank.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

constexpr std::int64_t kWholeLimit = 10'000'000'000;  // the first whole number no column keeps

[[noreturn]] void refuseNumber(const QString& message) { throw db::DbError(db::errc::ProcedureRefused, message); }

// Digits a decimal cannot hold are a number all the same, only too large.
bool looksNumeric(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    return form.match(text.trimmed()).hasMatch();
}

QString bound(int places) {
    return QStringLiteral("9999999999") + (places > 0 ? u'.' + QString(places, u'9') : QString());
}

// A double beyond what the columns keep, which as a decimal would not even fit its
// 64 bits (1e300 would come out as 0).
bool hugeDouble(const QVariant& v) {
    const int type = v.metaType().id();
    return (type == QMetaType::Double || type == QMetaType::Float) && std::isfinite(v.toDouble()) &&
           std::fabs(v.toDouble()) >= double(kWholeLimit);
}

// The value as it was given, not rounded: a number within the columns' range.
Decimal readExact(const QVariant& value, const QString& caption, int places, Sign sign) {
    const QString given = value.toString().trimmed();
    const QString range = QStringLiteral("%1超出允许的范围（-%2 至 %2）：“%3”。").arg(caption, bound(places), given);
    if (hugeDouble(value)) refuseNumber(range);
    const std::optional<Decimal> d = Decimal::fromVariant(value);
    if (!d && !looksNumeric(given)) refuseNumber(QStringLiteral("%1必须是数字：“%2”。").arg(caption, given));
    if (!d || *d >= Decimal::fromInt(kWholeLimit) || *d <= Decimal::fromInt(-kWholeLimit)) refuseNumber(range);
    if (sign == Sign::NotNegative && d->isNegative())
        refuseNumber(QStringLiteral("%1不能为负数：“%2”。").arg(caption, given));
    return d->normalized();
}

}  // namespace

std::optional<Decimal> readNumber(const QVariant& value, const QString& caption, int places, Sign sign) {
    if (isBlank(value)) return std::nullopt;
    const Decimal d = readExact(value, caption, places, sign);
    // More places than the column keeps would be rounded away without a word.
    if (d.scale() > places)
        refuseNumber(QStringLiteral("%1最多只能有 %2 位小数：“%3”。").arg(caption).arg(places).arg(value.toString().trimmed()));
    return d;
}

QVariant storedNumber(const QVariant& value, const QString& caption, int places, Sign sign) {
    const std::optional<Decimal> d = readNumber(value, caption, places, sign);
    return d ? QVariant::fromValue(*d) : QVariant();
}

std::optional<int> readInteger(const QVariant& value, const QString& caption, Sign sign) {
    if (isBlank(value)) return std::nullopt;
    const Decimal d = readExact(value, caption, 0, sign);
    const QString given = value.toString().trimmed();
    if (d.scale() > 0) refuseNumber(QStringLiteral("%1必须是整数：“%2”。").arg(caption, given));
    const std::int64_t whole = d.units();
    if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min())
        refuseNumber(QStringLiteral("%1超出允许的范围（-2147483648 至 2147483647）：“%2”。").arg(caption, given));
    return int(whole);
}

int wholeArgument(const QVariant& value, const QString& caption, int low, int high) {
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        throw db::DbError(db::errc::TypeMismatch, QStringLiteral("%1必须是 %2 至 %3 之间的整数：“%4”。")
                                                      .arg(caption)
                                                      .arg(low)
                                                      .arg(high)
                                                      .arg(value.toString().trimmed()));
    return n;
}

}  // namespace zarv

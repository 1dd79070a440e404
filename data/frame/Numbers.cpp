#include "data/frame/Numbers.h"

#include <QRegularExpression>
#include <limits>

#include "platform/db/DbError.h"

namespace zarv {

namespace {

constexpr std::int64_t kWholeLimit = 10'000'000'000;  // the first whole number no column keeps

[[noreturn]] void refuse(const QString& message) { throw db::DbError(db::errc::ProcedureRefused, message); }

bool isBlank(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// Digits a decimal cannot hold are a number all the same, only too large.
bool looksNumeric(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    return form.match(text.trimmed()).hasMatch();
}

QString bound(int places) {
    return QStringLiteral("9999999999") + (places > 0 ? u'.' + QString(places, u'9') : QString());
}

}  // namespace

std::optional<Decimal> readNumber(const QVariant& value, const QString& caption, int places, Sign sign) {
    if (isBlank(value)) return std::nullopt;
    const QString given = value.toString().trimmed();
    const std::optional<Decimal> d = Decimal::fromVariant(value);
    if (!d && !looksNumeric(given)) refuse(QStringLiteral("%1必须是数字：“%2”。").arg(caption, given));
    const QString range = QStringLiteral("%1超出允许的范围（-%2 至 %2）：“%3”。").arg(caption, bound(places), given);
    if (!d) refuse(range);
    const Decimal r = d->rounded(places);
    if (r >= Decimal::fromInt(kWholeLimit) || r <= Decimal::fromInt(-kWholeLimit)) refuse(range);
    if (sign == Sign::NotNegative && r.isNegative())
        refuse(QStringLiteral("%1不能为负数：“%2”。").arg(caption, given));
    return r;
}

QVariant storedNumber(const QVariant& value, const QString& caption, int places, Sign sign) {
    const std::optional<Decimal> d = readNumber(value, caption, places, sign);
    return d ? QVariant::fromValue(*d) : QVariant();
}

std::optional<int> readInteger(const QVariant& value, const QString& caption, Sign sign) {
    const std::optional<Decimal> d = readNumber(value, caption, 4, sign);
    if (!d) return std::nullopt;
    const QString given = value.toString().trimmed();
    if (d->rounded(0) != *d) refuse(QStringLiteral("%1必须是整数：“%2”。").arg(caption, given));
    const std::int64_t whole = d->rounded(0).units();
    if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min())
        refuse(QStringLiteral("%1超出允许的范围（-2147483648 至 2147483647）：“%2”。").arg(caption, given));
    return int(whole);
}

}  // namespace zarv

#include "platform/db/Decimal.h"

#include <QDate>
#include <cmath>
#include <iterator>
#include <limits>

namespace zarv {

namespace {
// QVariant::toString() and toDouble() of a decimal give its value.
const bool kConvertersRegistered = [] {
    QMetaType::registerConverter<Decimal, QString>([](const Decimal& d) { return d.toString(); });
    QMetaType::registerConverter<Decimal, double>([](const Decimal& d) { return d.toDouble(); });
    return true;
}();
}  // namespace

namespace {
constexpr std::int64_t kPow10[] = {1LL,          10LL,          100LL,          1000LL,
                                   10000LL,      100000LL,      1000000LL,      10000000LL,
                                   100000000LL,  1000000000LL,  10000000000LL,  100000000000LL,
                                   1000000000000LL, 10000000000000LL, 100000000000000LL,
                                   1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
                                   1000000000000000000LL};

bool mulOverflows(std::int64_t a, std::int64_t b, std::int64_t* out) {
    return __builtin_mul_overflow(a, b, out);
}
}  // namespace

bool Decimal::rescale(std::int64_t units, int from, int to, std::int64_t* out) {
    if (to >= from) return !mulOverflows(units, kPow10[to - from], out);
    const std::int64_t div = kPow10[from - to];
    std::int64_t q = units / div, r = units % div;
    if (r != 0 && std::llabs(r) * 2 >= div) q += units < 0 ? -1 : 1;
    *out = q;
    return true;
}

std::optional<Decimal> Decimal::parse(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    int i = 0;
    bool negative = false;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    std::int64_t units = 0;
    int scale = 0, digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        ++digits;
        if (point) {
            if (scale == kMaxScale) continue;  // digits past the last kept place are dropped
            ++scale;
        }
        if (mulOverflows(units, 10, &units) || __builtin_add_overflow(units, c.unicode() - u'0', &units))
            return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return Decimal(negative ? -units : units, scale).normalized();
}

Decimal Decimal::fromDouble(double d, int significantDigits) {
    if (!std::isfinite(d)) return Decimal();
    // Most stored amounts have few places: when m / 10^s (s places, at most
    // the significant digits) gives back this very double, the digits below
    // are what binary storage added, and m / 10^s is what it was typed as.
    const double magnitude = std::fabs(d);
    if (magnitude < 1e12) {
        int whole = 0;
        while (whole < 12 && magnitude >= double(kPow10[whole])) ++whole;
        for (int s = 0; s <= kMaxScale && whole + s <= significantDigits; ++s) {
            const double scaled = std::nearbyint(d * double(kPow10[s]));
            if (double(scaled) / double(kPow10[s]) == d) return Decimal(std::int64_t(scaled), s).normalized();
        }
    }
    QString text = QString::number(d, 'g', significantDigits);
    // Exponent form: at 1e15 and above no fraction digit is significant (and
    // kMaxScale zeros would overflow the mantissa); below 1e-4 keep kMaxScale.
    if (text.contains(u'e')) text = QString::number(d, 'f', std::fabs(d) >= 1 ? 0 : kMaxScale);
    return parse(text).value_or(Decimal());
}

std::optional<Decimal> Decimal::fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            return Decimal(v.toLongLong(), 0);
        case QMetaType::Double:
        case QMetaType::Float: {
            // NaN and the infinities are no amount; a single holds about seven digits.
            const double d = v.toDouble();
            if (!std::isfinite(d)) return std::nullopt;
            return v.metaType().id() == QMetaType::Float ? fromDouble(d, 7) : fromDouble(d);
        }
        default:
            return parse(v.toString());
    }
}

QString Decimal::toString() const {
    const Decimal n = normalized();
    return n.toFixed(n.scale_);
}

QString Decimal::toFixed(int places) const {
    const Decimal r = rounded(places);
    std::int64_t v = 0;
    rescale(r.units_, r.scale_, places, &v);
    const bool neg = v < 0;
    quint64 a = neg ? quint64(-(v + 1)) + 1 : quint64(v);
    // Written from the last digit backwards, with at least one digit before the point.
    char16_t buffer[64];
    char16_t* const end = buffer + std::size(buffer);
    char16_t* p = end;
    int count = 0;
    do {
        *--p = char16_t(u'0' + a % 10);
        a /= 10;
        if (++count == places) *--p = u'.';
    } while (a != 0 || count <= places);
    if (neg) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}

double Decimal::toDouble() const {
    // Both operands exact as doubles: the quotient is rounded once, as reading the text would be.
    constexpr std::int64_t kExactInDouble = std::int64_t(1) << 53;
    if (units_ > -kExactInDouble && units_ < kExactInDouble) return double(units_) / double(kPow10[scale_]);
    return toString().toDouble();
}

Decimal Decimal::rounded(int places) const {
    if (places >= scale_) return *this;
    std::int64_t out = 0;
    rescale(units_, scale_, places, &out);
    return Decimal(out, places);
}

Decimal Decimal::normalized() const {
    std::int64_t u = units_;
    int s = scale_;
    while (s > 0 && u % 10 == 0) {
        u /= 10;
        --s;
    }
    return Decimal(u, s);
}

Decimal Decimal::operator+(const Decimal& o) const {
    const int s = std::max(scale_, o.scale_);
    std::int64_t a = 0, b = 0, r = 0;
    rescale(units_, scale_, s, &a);
    rescale(o.units_, o.scale_, s, &b);
    __builtin_add_overflow(a, b, &r);
    return Decimal(r, s);
}

Decimal Decimal::operator-(const Decimal& o) const { return *this + (-o); }

Decimal Decimal::operator*(const Decimal& o) const {
    std::int64_t r = 0;
    int s = scale_ + o.scale_;
    Decimal a = normalized(), b = o.normalized();
    s = a.scale_ + b.scale_;
    if (!mulOverflows(a.units_, b.units_, &r) && s <= kMaxScale) return Decimal(r, s).normalized();
    // The exact product, rounded half away from zero to the largest scale (at
    // most kMaxScale) at which it fits.
    const __int128 p = static_cast<__int128>(a.units_) * b.units_;
    for (int t = std::min(s, kMaxScale); t >= 0; --t) {
        __int128 div = 1;
        for (int k = t; k < s; ++k) div *= 10;
        __int128 q = p / div;
        const __int128 rem = p % div;
        if (rem != 0 && (rem < 0 ? -rem : rem) * 2 >= div) q += p < 0 ? -1 : 1;
        if (q >= std::numeric_limits<std::int64_t>::min() && q <= std::numeric_limits<std::int64_t>::max())
            return Decimal(static_cast<std::int64_t>(q), t).normalized();
    }
    // Beyond 64 bits even as a whole number: fall back through long double.
    const long double v = static_cast<long double>(a.units_) * b.units_ / std::pow(10.0L, s);
    return Decimal(static_cast<std::int64_t>(std::llround(v)), 0);
}

std::optional<Decimal> Decimal::divided(const Decimal& divisor, int places, Rounding rounding) const {
    if (divisor.units_ == 0 || places < 0 || places > kMaxScale) return std::nullopt;
    // units / 10^scale  /  (d / 10^ds)  =  units * 10^(ds + places - scale) / d, in units of 10^-places.
    __int128 num = units_;
    __int128 den = divisor.units_;
    int shift = divisor.scale_ + places - scale_;
    for (; shift > 0; --shift) num *= 10;
    for (; shift < 0; ++shift) den *= 10;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    const __int128 rem = num % den;
    if (rem != 0) {
        const __int128 twice = 2 * (rem < 0 ? -rem : rem);
        const bool up = twice > den ||
                        (twice == den && (rounding == Rounding::HalfAwayFromZero || q % 2 != 0));
        if (up) q += num < 0 ? -1 : 1;
    }
    if (q < std::numeric_limits<std::int64_t>::min() || q > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return Decimal(static_cast<std::int64_t>(q), places);
}

int Decimal::compare(const Decimal& o) const {
    const int s = std::max(scale_, o.scale_);
    std::int64_t a = 0, b = 0;
    const bool okA = rescale(units_, scale_, s, &a), okB = rescale(o.units_, o.scale_, s, &b);
    if (!okA || !okB) {
        const long double x = toDouble(), y = o.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace zarv

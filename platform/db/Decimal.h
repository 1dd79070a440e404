#pragma once
// Exact decimal numbers for money, rates and discounts: a 64-bit mantissa and a
// decimal scale. Amounts never pass through binary floating point on their way.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace zarv {

// How a result with more places than it keeps is rounded.
enum class Rounding {
    HalfAwayFromZero,  // 0.125 -> 0.13, -0.125 -> -0.13
    HalfEven,          // 0.125 -> 0.12, 0.135 -> 0.14: an exact half to the even neighbour
};

class Decimal {
public:
    static constexpr int kMaxScale = 9;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {}
    static Decimal fromInt(std::int64_t v) { return Decimal(v, 0); }

    // "12.50", "-3", ".5", "1e3" is refused; blanks around are allowed.
    static std::optional<Decimal> parse(const QString& text);
    // A double is taken at 15 significant digits, as it was typed.
    static Decimal fromDouble(double d, int significantDigits = 15);
    // The significant digits of a stored binary amount: every amount and rate
    // column fits in them, and they hide what binary arithmetic on the stored
    // values adds (10.0 - 9.99 reads 0.01, not 0.00999999999999979).
    static constexpr int kStoredDigits = 12;
    // Text, numbers and decimals; an empty or invalid variant, NaN and the
    // infinities give nullopt.
    static std::optional<Decimal> fromVariant(const QVariant& v);

    std::int64_t units() const { return units_; }
    int scale() const { return scale_; }

    // Plain decimal text without trailing fraction zeros: "12.5", "3", "-0.25".
    QString toString() const;
    // Fixed number of places, rounded half away from zero: toFixed(2) -> "12.50".
    QString toFixed(int places) const;
    double toDouble() const;

    Decimal rounded(int places) const;  // half away from zero
    Decimal normalized() const;          // trailing fraction zeros dropped

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;  // exact while it fits, then rounded to kMaxScale
    // The quotient to `places` places (0 to kMaxScale), rounded as named;
    // nullopt for a zero divisor or a quotient beyond 64 bits.
    std::optional<Decimal> divided(const Decimal& divisor, int places, Rounding rounding) const;
    Decimal operator-() const { return Decimal(-units_, scale_); }
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    int compare(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return compare(o) == 0; }
    bool operator!=(const Decimal& o) const { return compare(o) != 0; }
    bool operator<(const Decimal& o) const { return compare(o) < 0; }
    bool operator<=(const Decimal& o) const { return compare(o) <= 0; }
    bool operator>(const Decimal& o) const { return compare(o) > 0; }
    bool operator>=(const Decimal& o) const { return compare(o) >= 0; }
    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

private:
    static bool rescale(std::int64_t units, int from, int to, std::int64_t* out);
    std::int64_t units_ = 0;
    int scale_ = 0;
};

}  // namespace zarv

Q_DECLARE_METATYPE(zarv::Decimal)

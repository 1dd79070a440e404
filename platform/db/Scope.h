#pragma once
// The date scope of a search, a procedure and a print: no date, after a day
// ("D"), before a day ("X"), from a first day through a second ("In"); and one
// whole day, which a few finders take alone. The scope's suffix names a
// family's member: FixHisByEmployeeD, FixHisBySNIn, ...
#include <QVariant>
#include <QVariantList>

namespace zarv::db {

enum class Scope { All, After, Before, Between, Day };

// The four scopes a search or a print offers, in their order.
inline constexpr Scope kDateScopes[] = {Scope::All, Scope::After, Scope::Before, Scope::Between};

// "", "D", "X" or "In"; a day has no suffix of its own.
constexpr const char* scopeSuffix(Scope s) {
    switch (s) {
        case Scope::After:
            return "D";
        case Scope::Before:
            return "X";
        case Scope::Between:
            return "In";
        case Scope::All:
        case Scope::Day:
            break;
    }
    return "";
}

// How many dates the scope takes: none, one or two.
constexpr int scopeDates(Scope s) { return s == Scope::All ? 0 : s == Scope::Between ? 2 : 1; }

// A scope with the dates it takes: a day or a moment each, as the window read them.
struct DateScope {
    Scope scope = Scope::All;
    QVariant first;   // the one date; Between: the first
    QVariant second;  // Between: the second

    // The dates in the order the commands take them: none, one or two.
    QVariantList values() const {
        const int n = scopeDates(scope);
        return n == 0 ? QVariantList{} : n == 1 ? QVariantList{first} : QVariantList{first, second};
    }
};

}  // namespace zarv::db

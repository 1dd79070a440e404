/*
 * Turns the lines of Rights.def into the tables the program asks about rights: tabs and groups for
 * the rights editor, commands by right, and rights by command. The same list is included several
 * times with a different macro each time, so codes, groups and commands stay in step. Each table
 * is built at its first use and then kept, so the references handed out stay valid.
 */
#include "app/main/Rights.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace zarv::app {

namespace {

// Every code from 0 to kRightCount - 1 is declared exactly once.
constexpr std::array<int, kRightCount> kCodes = {
#define ZARV_RIGHT(code, name, group, caption, ...) code,
#include "app/main/Rights.def"
};
// Runs at compile time. With kRightCount entries, a code declared twice means another is missing,
// so once this holds the tables below can be indexed by code without a range check.
constexpr bool eachCodeOnce() {
    for (int n = 0; n < kRightCount; ++n)
        if (std::count(kCodes.begin(), kCodes.end(), n) != 1) return false;
    return true;
}
static_assert(eachCodeOnce(), "Rights.def must declare each code from 0 up exactly once");

enum class Group {
#define ZARV_RIGHT_GROUP(group, tab, caption) group,
#include "app/main/Rights.def"
};

struct RightDef {
    int code;
    Group group;
    const char* caption;
    std::vector<const char*> commands;
};

const std::vector<RightDef>& rights() {
    static const std::vector<RightDef> t = {
#define ZARV_RIGHT(code, name, group, caption, ...) {code, Group::group, caption, {__VA_ARGS__}},
#include "app/main/Rights.def"
    };
    return t;
}

// Each right's commands by its code.
const std::vector<QStringList>& commandTable() {
    static const std::vector<QStringList> t = [] {
        std::vector<QStringList> out(kRightCount);
        for (const RightDef& r : rights())
            for (const char* c : r.commands) out[r.code] << QString::fromLatin1(c);
        return out;
    }();
    return t;
}

}  // namespace

const std::vector<const char*>& rightTabs() {
    static const std::vector<const char*> t = {
#define ZARV_RIGHT_TAB(caption) caption,
#include "app/main/Rights.def"
    };
    return t;
}

const std::vector<RightGroup>& rightGroups() {
    static const std::vector<RightGroup> t = [] {
        std::vector<RightGroup> out = {
#define ZARV_RIGHT_GROUP(group, tab, caption) {tab, caption, {}},
#include "app/main/Rights.def"
        };
        // The enum Group and this vector come from the same lines in the same order, so the enum's
        // value is the group's index.
        for (const RightDef& r : rights()) out[static_cast<int>(r.group)].rights.push_back({r.code, r.caption});
        return out;
    }();
    return t;
}

QStringList commandsOfRight(int right) {
    return right >= 0 && right < kRightCount ? commandTable()[right] : QStringList();
}

QStringList boundCommands() {
    QStringList out;
    for (const QStringList& commands : commandTable())
        for (const QString& c : commands)
            if (!out.contains(c)) out << c;
    return out;
}

std::vector<Right> rightsOfCommand(const QString& command) {
    static const QHash<QString, std::vector<Right>> byCommand = [] {
        QHash<QString, std::vector<Right>> out;
        // Walking the codes upwards is what leaves each command's rights ascending.
        for (int n = 0; n < kRightCount; ++n)
            for (const QString& c : commandTable()[n]) out[c].push_back(static_cast<Right>(n));
        return out;
    }();
    return byCommand.value(command);
}

}  // namespace zarv::app

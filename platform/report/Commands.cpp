/*
 * Turns short declarations into command definitions and files them in a catalog. The declaration
 * functions share one parser for the parameter text; the catalog stores each definition in a list
 * and its position under a caseless key. Bad parameter text and repeated names throw while the
 * commands are being declared, before one of them runs.
 */
#include "platform/report/Commands.h"

#include <stdexcept>

namespace zarv::report {

namespace {

// Both parts are lowered, so "Sales" and "Daily" give "sales.daily".
QString key(const QString& environment, const QString& name) {
    return environment.toLower() + u'.' + name.toLower();
}

}  // namespace

// Blank text gives no parameters. An empty item, as after a trailing comma, has one word and
// throws.
std::vector<CommandParam> parseParams(const char* text) {
    std::vector<CommandParam> out;
    const QString all = QString::fromUtf8(text).trimmed();
    if (all.isEmpty()) return out;
    for (const QString& item : all.split(u',')) {
        const QStringList w = item.simplified().split(u' ');
        CommandParam p;
        bool ok = w.size() >= 2;
        if (ok) {
            p.name = w[0];
            const QString type = w[1].toLower();
            if (type == QLatin1String("text") && w.size() == 3) {
                p.kind = ParamKind::Text;
                // toInt clears ok on a non-number; zero and negative sizes are refused too.
                p.size = w[2].toInt(&ok);
                ok = ok && p.size > 0;
            } else if (w.size() == 2 && type == QLatin1String("date")) {
                p.kind = ParamKind::Date;
            } else if (w.size() == 2 && type == QLatin1String("integer")) {
                p.kind = ParamKind::Integer;
            } else if (w.size() == 2 && type == QLatin1String("decimal")) {
                p.kind = ParamKind::Decimal;
            } else {
                ok = false;
            }
        }
        if (!ok) throw std::invalid_argument("bad command parameter: " + item.toStdString());
        out.push_back(p);
    }
    return out;
}

CommandDef procedure(const QString& environment, const char* name, const char* proc, const char* params) {
    CommandDef c;
    c.environment = environment;
    c.name = QString::fromUtf8(name);
    c.source = QString::fromUtf8(proc);
    c.params = parseParams(params);
    return c;
}

CommandDef grouping(const QString& environment, const char* name, const char* proc, const char* groupField,
                    const char* params) {
    CommandDef c = procedure(environment, name, proc, params);
    c.groupField = QString::fromUtf8(groupField);
    return c;
}

// The SQL travels through the procedure name's argument, since both end up in source.
CommandDef statement(const QString& environment, const char* name, const char* sql, const char* params) {
    CommandDef c = procedure(environment, name, sql, params);
    c.kind = CommandKind::Statement;
    return c;
}

void CommandCatalog::add(CommandDef c) {
    const QString k = key(c.environment, c.name);
    // Checked before anything is stored, so a refused duplicate leaves the catalog unchanged.
    if (index_.contains(k)) throw std::invalid_argument("command declared twice: " + k.toStdString());
    index_.insert(k, int(commands_.size()));
    commands_.push_back(std::move(c));
}

// The pointer leads into the vector: a later add may move the elements and invalidate it.
const CommandDef* CommandCatalog::find(const QString& environment, const QString& name) const {
    const auto it = index_.constFind(key(environment, name));
    return it == index_.constEnd() ? nullptr : &commands_[*it];
}

}  // namespace zarv::report

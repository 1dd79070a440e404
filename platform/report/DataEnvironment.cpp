/*
 * Keeps one live environment per name, runs its commands against the main or the exchange database
 * and holds the rows they return. A run looks the command up in the catalog, checks the number of
 * values, opens the connection if needed, executes and stores the rows under the lower-case
 * command name. Connections and rows live as long as the instance, so references obtained from it
 * end with its release.
 */
#include "platform/report/DataEnvironment.h"

#include <map>

#include "platform/db/Catalog.h"
#include "platform/db/Command.h"
#include "platform/report/ReportError.h"

namespace zarv::report {

namespace {

constexpr int kConnectTimeoutSeconds = 15;

std::map<QString, std::unique_ptr<DataEnvironment>>& instances() {
    static std::map<QString, std::unique_ptr<DataEnvironment>> m;
    return m;
}

QString keyOf(const QString& name) { return name.toLower(); }

// Text leaves the switch and shares the final return, VarChar, with any value outside the
// enumeration.
db::ParamType typeOf(ParamKind k) {
    switch (k) {
        case ParamKind::Date:
            return db::ParamType::Date;
        case ParamKind::Integer:
            return db::ParamType::Integer;
        case ParamKind::Decimal:
            return db::ParamType::Currency;
        case ParamKind::Text:
            break;
    }
    return db::ParamType::VarChar;
}

}  // namespace

// The catalog counts only at creation: a later access under the same name returns the existing
// instance, still bound to its first catalog. That catalog is held by reference and must outlive
// the instance.
DataEnvironment& DataEnvironment::access(const CommandCatalog& catalog, const QString& name) {
    auto& m = instances();
    auto it = m.find(keyOf(name));
    if (it == m.end())
        it = m.emplace(keyOf(name), std::unique_ptr<DataEnvironment>(new DataEnvironment(catalog, name))).first;
    return *it->second;
}

void DataEnvironment::release(const QString& name) { instances().erase(keyOf(name)); }

bool DataEnvironment::exists(const QString& name) { return instances().count(keyOf(name)) > 0; }

// The databases' options are read here, once per instance: a print after a
// change of the connection settings connects with the new ones.
DataEnvironment::DataEnvironment(const CommandCatalog& catalog, QString name)
    : catalog_(catalog), name_(std::move(name)) {
    // A database without an options function stays empty here and is reported when a command first
    // needs it, so an environment can exist without one.
    const auto read = [](const Database& d) -> std::optional<db::ConnectionOptions> {
        if (!d.options) return std::nullopt;
        db::ConnectionOptions o = d.options();
        o.connectTimeoutSeconds = kConnectTimeoutSeconds;
        return o;
    };
    main_ = read(catalog_.databases.main);
    exchange_ = read(catalog_.databases.exchange);
}

DataEnvironment::~DataEnvironment() = default;

// Opens each of the two connections at first use and reuses it for later commands.
db::Connection& DataEnvironment::connection(bool exchange) {
    std::unique_ptr<db::Connection>& c = exchange ? exchangeConnection_ : mainConnection_;
    const std::optional<db::ConnectionOptions>& options = exchange ? exchange_ : main_;
    if (!options)
        throw ReportError(errc::NoDatabase, QStringLiteral("数据环境 %1 没有可连接的数据库。").arg(name_));
    if (!c) c = db::Connection::open(*options);
    return *c;
}

void DataEnvironment::run(const QString& command, const QVariantList& values) {
    const CommandDef* def = catalog_.find(name_, command);
    if (!def)
        throw ReportError(errc::UnknownCommand, QStringLiteral("数据环境 %1 中没有命令 %2。").arg(name_, command));
    if (values.size() != int(def->params.size()))
        throw ReportError(db::errc::WrongArgumentCount, QStringLiteral("命令 %1 需要 %2 个参数，收到 %3 个。")
                                                            .arg(def->name)
                                                            .arg(def->params.size())
                                                            .arg(values.size()));
    // Old rows go before connecting and executing, which can fail. An unknown command or a wrong
    // number of values has already thrown above and leaves them in place.
    rows_.remove(command.toLower());
    db::Connection& c = connection(def->exchange);
    const Database& database = def->exchange ? catalog_.databases.exchange : catalog_.databases.main;
    db::Command cmd(c, def->kind == CommandKind::Procedure ? db::CommandKind::StoredProcedure : db::CommandKind::Text,
                    def->source, &db::Catalog::named(database.catalog));
    for (size_t i = 0; i < def->params.size(); ++i) {
        const CommandParam& p = def->params[i];
        // A parameter "Day" is passed as "@Day" to a procedure and as "Day" to a statement.
        const QString pname = def->kind == CommandKind::Procedure ? u'@' + p.name : p.name;
        cmd.append(pname, typeOf(p.kind), p.size, values[int(i)]);
    }
    // Counted before execution, so a command that fails while executing counts as well.
    ++runs_;
    std::unique_ptr<db::RowSet> rs = cmd.execute();
    Rows rows = Rows::read(*rs);
    rows_.insert(command.toLower(), def->grouped() ? grouped(def->name, std::move(rows), def->groupField)
                                                   : flat(def->name, std::move(rows)));
}

bool DataEnvironment::hasRun(const QString& command) const { return rows_.contains(command.toLower()); }

// The reference points into the hash; a later run can invalidate it. A command with parameters
// must have been run first, since the empty list fails the count check.
const ReportData& DataEnvironment::rows(const QString& command) {
    if (!hasRun(command)) run(command, {});
    return *rows_.constFind(command.toLower());
}

}  // namespace zarv::report

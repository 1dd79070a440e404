#pragma once
// The named commands of the report data environments: each calls a procedure
// of the catalog (or runs a fixed statement) with typed input parameters in a
// fixed order; a grouped command gathers its rows by one field.
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/Connection.h"

namespace zarv::report {

enum class ParamKind {
    Text,     // text of at most `size` characters
    Date,     // date and time
    Integer,  // 32 bits
    Decimal,  // exact, four places
};

struct CommandParam {
    QString name;
    ParamKind kind = ParamKind::Text;
    int size = 0;
};

enum class CommandKind { Procedure, Statement };

struct CommandDef {
    QString environment;
    QString name;
    CommandKind kind = CommandKind::Procedure;
    QString source;      // the procedure's name, or the statement with "?" placeholders
    QString groupField;  // a grouped command: the field its rows are gathered by
    std::vector<CommandParam> params;
    bool exchange = false;  // runs on the vehicle-exchange database

    bool grouped() const { return !groupField.isEmpty(); }
};

// Parameters written as "Name text 20, Day date, ID integer, Amount decimal".
// Throws std::invalid_argument on anything else.
std::vector<CommandParam> parseParams(const char* text);

// Declarations, one line per command.
CommandDef procedure(const QString& environment, const char* name, const char* proc, const char* params = "");
CommandDef grouping(const QString& environment, const char* name, const char* proc, const char* groupField,
                    const char* params = "");
CommandDef statement(const QString& environment, const char* name, const char* sql, const char* params);

// A database the commands run on: where it is, read each time an environment
// is created, and the named procedure catalog of its procedures (empty: the
// main database's).
struct Database {
    std::function<db::ConnectionOptions()> options;
    QString catalog;
};

struct Databases {
    Database main;
    Database exchange;  // the vehicle-exchange database
};

class CommandCatalog {
public:
    // Given from above: the program binds its own connection settings.
    Databases databases;

    void add(CommandDef c);
    // Environment and command names compare without case.
    const CommandDef* find(const QString& environment, const QString& name) const;
    const std::vector<CommandDef>& all() const { return commands_; }

private:
    std::vector<CommandDef> commands_;
    QHash<QString, int> index_;
};

}  // namespace zarv::report

#pragma once
// A report data environment: its commands over the database layer, one
// process-wide instance per name. An instance asks for the options of the
// databases its commands are bound to when it is created, and keeps the rows
// of each command it ran until it is released; the next access creates it
// afresh.
#include <QHash>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/report/Commands.h"
#include "platform/report/ReportData.h"

namespace zarv::report {

class DataEnvironment {
public:
    // The instance of the environment, created at its first access.
    static DataEnvironment& access(const CommandCatalog& catalog, const QString& name);
    // Drops the instance with its rows and connections; nothing when absent.
    static void release(const QString& name);
    static bool exists(const QString& name);

    ~DataEnvironment();
    const QString& name() const { return name_; }

    // Runs the command with one value per parameter, in their order; its rows
    // stay with the instance (a second run replaces them). Throws ReportError
    // or db::DbError; the rows of a failed run are not kept.
    void run(const QString& command, const QVariantList& values);
    bool hasRun(const QString& command) const;
    // The rows of the command, running it without values when it has not run.
    const ReportData& rows(const QString& command);

    // How many commands this instance has run against the database.
    int runs() const { return runs_; }

private:
    DataEnvironment(const CommandCatalog& catalog, QString name);
    db::Connection& connection(bool exchange);

    const CommandCatalog& catalog_;
    QString name_;
    std::optional<db::ConnectionOptions> main_;
    std::optional<db::ConnectionOptions> exchange_;
    std::unique_ptr<db::Connection> mainConnection_;
    std::unique_ptr<db::Connection> exchangeConnection_;
    QHash<QString, ReportData> rows_;  // by command name in lower case
    int runs_ = 0;
};

// Releases the environment when it goes out of scope: every print path ends so.
class EnvironmentRelease {
public:
    explicit EnvironmentRelease(QString name) : name_(std::move(name)) {}
    ~EnvironmentRelease() { DataEnvironment::release(name_); }
    EnvironmentRelease(const EnvironmentRelease&) = delete;
    EnvironmentRelease& operator=(const EnvironmentRelease&) = delete;

private:
    QString name_;
};

}  // namespace zarv::report

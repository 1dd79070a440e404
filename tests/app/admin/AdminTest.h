#pragma once
// Administration windows over a real database: shops and employees built in
// code, a logged-in user with every right but the missing ones.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/common/Form.h"
#include "tests/app/main/AppTest.h"

namespace zarv::app {
class BackupWindow;
}

namespace zarv::test {

// The backup window over the test database. On SQLite the database moves into
// the data folder, where the window finds the embedded files, and the settings
// follow it; the database's name as the window lists it.
QString databaseForBackup(db::ConnectionOptions& options);
// Names the server and the login the test engine needs, then connects.
void connectBackup(app::BackupWindow& w, const db::ConnectionOptions& options);
// Picks the database in the window's choice.
void pickDatabase(app::BackupWindow& w, const QString& name);

// One check of a save: the field, the value that fails it, the message.
struct CheckCase {
    const char* field;
    const char* value;
    const char* message;
};

class AdminTest : public AppTest {
protected:
    // For each case a dialog fresh from `open`, filled by `fill`, the field
    // set to the case's value and 确定 pressed: the one message, the focus on
    // the field.
    void expectChecks(const std::function<std::unique_ptr<app::FormDialog>()>& open,
                      const std::function<void(app::FormDialog&)>& fill, const std::vector<CheckCase>& cases);
    // A shop; its ID.
    int shop(const QString& name, const QString& number = QString(), const QString& phone = QString());
    // An employee of a shop in a post; its ID.
    int employee(const QString& name, const QString& shop, const QString& post = QStringLiteral("业务接待"),
                 const QString& mobile = QString());
    app::frmMain* open(const QString& shop = QStringLiteral("总部"), std::initializer_list<int> missing = {});
    // Column `column` of every row of the main window's list, joined by ",".
    QString column(const char* list, int column = 0) const;
    void select(const char* list, int row);
    // The first row of a statement, each value as text (NULL as "").
    QStringList rowOf(const QString& sql, const QVariantList& values = {}) const;

    app::frmMain* main = nullptr;
};

}  // namespace zarv::test

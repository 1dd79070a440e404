#pragma once
// The database a data-access test runs on: a fresh SQLite file per test, or,
// when ZARV_TEST_ENGINE=postgres, a database of its own on the test server
// (ZARV_TEST_PG_*), made once per test program and emptied before each test.
// The user's connection settings point at it, so data-access objects connect
// as they do in the program; the library's messages are recorded.
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/db/Connection.h"

namespace zarv::test {

db::Engine testEngine();

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Engine engine() const { return testEngine(); }
    bool isPostgres() const { return engine() == db::Engine::Postgres; }
    // A connection of the layer to the test database, past the frame.
    std::unique_ptr<db::Connection> raw() const;
    // Runs statements directly (fixture rows).
    void exec(const QString& sql, const QVariantList& values = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;
    // Points the settings at a server or file that is not there.
    void breakConnection();
    // Points the vehicle exchange's settings at the test database too.
    void pointExchangeHere() const;

    QStringList messages;  // what the library showed, in order
    db::ConnectionOptions options;

private:
    QTemporaryDir dir_;
};

// Loads the demo data into the test's database with the zarvdb tool at `zarvdb`
// (`zarvdb demo`, as the set-up runs it); a failure fails the test.
void loadDemoWith(const char* zarvdb);

// Only the settings folders, for tests without a database.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    QTemporaryDir dir_;
};

}  // namespace zarv::test

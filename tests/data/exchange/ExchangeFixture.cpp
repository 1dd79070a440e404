/*
 * Prepares the demo exchange for each test by pointing the exchange settings at the test database
 * and loading the demo rows, and can later send those settings to a missing database.
 */
#include "tests/data/exchange/ExchangeFixture.h"

#include "platform/settings/Settings.h"

namespace zarv::test {

namespace {
void saveExchange(const char* key, const QString& value) {
    settings::saveSetting(settings::kApp1, settings::kSection, QLatin1String(key), value);
}
}  // namespace

void ExchangeFixture::SetUp() {
    DataFixture::SetUp();
    // A fatal failure or skip in the base only returns from it, so it is checked here.
    if (HasFatalFailure() || IsSkipped()) return;
    pointExchangeHere();
    load(*raw());
}

void ExchangeFixture::breakExchange() {
    saveExchange("DB_Nam", isPostgres() ? QStringLiteral("zarv_no_such_exchange")
                                        : options.database + QStringLiteral(".absent/none.db"));
}

}  // namespace zarv::test

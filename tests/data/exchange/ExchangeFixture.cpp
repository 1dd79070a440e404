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
    if (HasFatalFailure() || IsSkipped()) return;
    if (isPostgres()) {
        saveExchange("DB_Address", options.host);
        saveExchange("DB_Port", QString::number(options.port));
        saveExchange("DB_Uid", options.user);
        saveExchange("DB_Pwd", options.password);
    } else {
        saveExchange("DB_Address", QString());
    }
    saveExchange("DB_Nam", options.database);

    load(*raw());
}

void ExchangeFixture::breakExchange() {
    saveExchange("DB_Nam", isPostgres() ? QStringLiteral("zarv_no_such_exchange")
                                        : options.database + QStringLiteral(".absent/none.db"));
}

}  // namespace zarv::test

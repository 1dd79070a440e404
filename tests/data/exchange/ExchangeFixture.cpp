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

    insert(QStringLiteral("DCCompany"), {{"CompanyName", "华东"}});
    insert(QStringLiteral("DCCompany"), {{"CompanyName", "华南"}});
    insert(QStringLiteral("DCShop"), {{"RShopName", kEast1}, {"CompanyName", "华东"},
                                      {"Address", "东路1号"}, {"Phone", " 020111 "}, {"Email", "e1@ex.cn"}});
    insert(QStringLiteral("DCShop"), {{"RShopName", kEast2}, {"CompanyName", "华东"},
                                      {"Phone", "020222"}});
    insert(QStringLiteral("DCShop"), {{"RShopName", kSouth}, {"CompanyName", "华南"},
                                      {"Phone", "020333"}, {"Email", "s@ex.cn"}});
    // Blanks around the texts, no remark.
    insert(QStringLiteral("DCSQ"),
           {{"DCSQID", kEastToSouth}, {"CP", "大众"}, {"XH", " 桑塔纳 "}, {"SN", "粤A00001"}, {"Color", "白"},
            {"FCF", kEast1}, {"JSF", kSouth}, {"SQSJ", "2024-05-01 09:00:00"}, {"YCSJ", "2024-05-03"},
            {"YCTS", "3"}, {"QTYQ", "  带 儿童座椅 "}, {"Status", "请求"}});
    // No plate; late on the second.
    insert(QStringLiteral("DCSQ"),
           {{"DCSQID", kSouthToEast}, {"CP", "丰田"}, {"XH", "卡罗拉"}, {"Color", "黑"}, {"FCF", kSouth},
            {"JSF", kEast1}, {"SQSJ", "2024-05-02 23:59:59"}, {"YCSJ", "2024-05-04"}, {"YCTS", "1"},
            {"QTYQ", "无"}, {"Status", "接受"}, {"Descri", "急"}});
    insert(QStringLiteral("DCSQ"),
           {{"DCSQID", kEast2ToSouth}, {"CP", "大众"}, {"XH", "捷达"}, {"SN", "粤A00003"}, {"Color", "白"},
            {"FCF", kEast2}, {"JSF", kSouth}, {"SQSJ", "2024-05-03 08:00:00"}, {"YCSJ", "2024-05-05"},
            {"YCTS", "2"}, {"QTYQ", "无"}, {"Status", "拒绝"}, {"Descri", "无车"}});
    insert(QStringLiteral("DCVehicle"), {{"DCVehicleID", kFree}, {"CP", "大众"}, {"XH", "桑塔纳"}, {"SN", "粤B10001"},
                                         {"Color", "白"}, {"Status", "待租"}, {"RShop", kEast1}});
    insert(QStringLiteral("DCVehicle"), {{"DCVehicleID", kOut}, {"CP", "丰田"}, {"XH", "卡罗拉"}, {"SN", "粤B10002"},
                                         {"Color", "黑"}, {"Status", "租出"}, {"RShop", kSouth},
                                         {"DateOff", "2024-05-10 10:00:00"}});
}

void ExchangeFixture::breakExchange() {
    saveExchange("DB_Nam", isPostgres() ? QStringLiteral("zarv_no_such_exchange")
                                        : options.database + QStringLiteral(".absent/none.db"));
}

}  // namespace zarv::test

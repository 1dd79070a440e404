// Staff and user accounts, shops, the driver fee and the tax rate.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(users) {
    using namespace col;
    // Column widths are those of the widest parameter that writes them.
    schema.addTable({QStringLiteral("Employee"),
                     {id("EmployeeID"),
                      text("EmployeeName", 30),
                      text("Sex", 50),
                      text("Age", 30),      // asked for as the post code
                      text("Card", 30),     // driving-licence number
                      text("License", 50),  // ID-card number
                      text("Address", 50),
                      text("Phone", 30),
                      text("DPhone", 30),
                      text("PyTime", 50),
                      text("Degreen", 50),
                      text("Descri", 100),
                      text("Posi", 30),
                      text("Status", 10),
                      text("EType", 100),
                      text("PMiaoShu", 200),
                      text("NSSJ", 30),
                      text("Logo", 100),
                      text("Password", 255),  // wide enough for the hashed form
                      withDefault(text("UserN", 25), "''"),  // empty for employees without a login
                      withDefault(text("Powers", 1000), "''")},
                     {// A user name belongs to one account; employees without a login share the empty name.
                      {QStringLiteral("ux_employee_usern"), {QStringLiteral("UserN")}, true, QStringLiteral("UserN <> ''")}}});

    // Wrong passwords in a row per user name, shared by every desk (mPower::TestPwd):
    // HeldUntil is the end of the last wrong try's delay, to the millisecond.
    schema.addTable({.name = QStringLiteral("LoginThrottle"),
                     .columns = {notNull(text("UserN", 25)), notNull(withDefault(integer("Failures"), "0")),
                                 text("HeldUntil", 23)},
                     .indexes = {{.name = QStringLiteral("ux_loginthrottle_usern"),
                                  .columns = {QStringLiteral("UserN")},
                                  .unique = true,
                                  .since = 6}},
                     .since = 6});

    schema.addTable({QStringLiteral("RShop"),
                     {id("RShopID"),
                      text("RShopName", 30),
                      text("Address", 50),
                      text("Phone", 15),
                      text("Email", 20),
                      text("Contract", 20),
                      text("Descri", 100),
                      text("BH", 100),
                      text("PostID", 100),
                      withDefault(number("xs"), "1")},
                     {// A shop's name names one shop.
                      {.name = QStringLiteral("ux_rshop_name"),
                       .columns = {QStringLiteral("RShopName")},
                       .unique = true,
                       .since = 3,
                       .duplicates = QStringLiteral("以下网点名称被多个网点同时使用，请先在网点维护中改名，再升级数据库：")}}});
    schema.addSeed({1, QStringLiteral("RShop"), {QStringLiteral("INSERT INTO RShop (RShopName, xs) VALUES ('总部', 1)")}});

    schema.addTable({QStringLiteral("DriverFee"), {id("FeiYongID"), money("DriverFee")}});
    schema.addSeed({1, QStringLiteral("DriverFee"), {QStringLiteral("INSERT INTO DriverFee (DriverFee) VALUES (0)")}});

    schema.addTable({QStringLiteral("sl"), {number("sl")}});
    schema.addSeed({1, QStringLiteral("sl"), {QStringLiteral("INSERT INTO sl (sl) VALUES (0)")}});
}

}  // namespace zarv::deploy

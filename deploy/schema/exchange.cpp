// The vehicle exchange: the companies on it, their shops, the people they
// register, the vehicles they offer and the requests their shops send each
// other. Parties are named by shop name, unique on the exchange.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

// Runs at load time through the macro and adds five tables to the shared Schema, which later makes
// the SQL for each engine from them. They join at version 3 and get no seed rows here. TableDef
// has no place for foreign keys, so rows refer to a company or shop by its name as text, and code
// that renames or deletes one must carry the change to the other tables itself.
ZARV_SCHEMA(exchange) {
    using namespace col;
    // Both engines let a unique index hold many NULLs, so the name is also notNull; without it,
    // several nameless companies could be stored.
    schema.addTable({.name = QStringLiteral("DCCompany"),
                     .columns = {id("DCCompanyID"), notNull(text("CompanyName", 50))},
                     .indexes = {{.name = QStringLiteral("ux_dccompany_name"),
                                  .columns = {QStringLiteral("CompanyName")},
                                  .unique = true,
                                  .since = 3}},
                     .since = 3});
    // The unique key is the shop name alone, not company and name: if one company has a shop
    // "Central", a second company cannot add another "Central".
    schema.addTable({.name = QStringLiteral("DCShop"),
                     .columns = {id("DCShopID"), notNull(text("RShopName", 30)), notNull(text("CompanyName", 50)),
                                 text("Address", 50), text("Phone", 15), text("Email", 20), text("Contract", 20),
                                 text("Descri", 100), text("BH", 100), text("PostID", 100)},
                     .indexes = {{.name = QStringLiteral("ux_dcshop_name"),
                                  .columns = {QStringLiteral("RShopName")},
                                  .unique = true,
                                  .since = 3}},
                     .since = 3});
    // No unique index here, so one company may hold the same name twice. ZhuCeTime is a datetime
    // but GuoQiTime is plain text, so the column type sets no date form for it.
    schema.addTable({.name = QStringLiteral("DCEmployee"),
                     .columns = {id("DCEmployeeID"), notNull(text("CompanyName", 50)), text("EmployeeName", 30),
                                 text("Phone", 30), datetime("ZhuCeTime"), text("Descri", 100), text("Posi", 30),
                                 text("GuoQiTime", 30)},
                     .since = 3});
    // The index is not unique, since one shop may have many rows.
    schema.addTable({.name = QStringLiteral("DCVehicle"),
                     .columns = {id("DCVehicleID"), text("CP", 25), text("XH", 25), text("SN", 20), text("Color", 20),
                                 text("Status", 50), text("RShop", 50), text("DateOff", 50)},
                     .indexes = {{.name = QStringLiteral("ix_dcvehicle_shop"), .columns = {QStringLiteral("RShop")}, .since = 3}},
                     .since = 3});
    // The vehicle is held as copied text, with the same widths as in DCVehicle, not by its key, so
    // a request keeps its wording when that row changes. Each index leads with one party and then
    // SQSJ, so one shop's requests on either side can be read in time order without a sort.
    schema.addTable({.name = QStringLiteral("DCSQ"),
                     .columns = {id("DCSQID"), text("CP", 25), text("XH", 25), text("SN", 20), text("Color", 20),
                                 text("FCF", 50), text("JSF", 50), datetime("SQSJ"), text("YCSJ", 50),
                                 text("YCTS", 50), text("QTYQ", 150), text("Status", 50), text("Descri", 150)},
                     .indexes = {{.name = QStringLiteral("ix_dcsq_fcf"),
                                  .columns = {QStringLiteral("FCF"), QStringLiteral("SQSJ")},
                                  .since = 3},
                                 {.name = QStringLiteral("ix_dcsq_jsf"),
                                  .columns = {QStringLiteral("JSF"), QStringLiteral("SQSJ")},
                                  .since = 3}},
                     .since = 3});
}

}  // namespace zarv::deploy

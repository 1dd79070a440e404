// The service desk and the side businesses: rescue calls, complaints,
// consultations, job seekers with a car, used cars for sale and
// accompanied-driving orders.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(desk) {
    using namespace col;
    // A rescue call against a contract (HireID holds its number), in a shop (Rshop).
    schema.addTable({.name = QStringLiteral("jy"),
                     .columns = {id("JYID"), text("Customer", 50), text("Phone", 50), text("HireID", 66),
                                 text("VehicleName", 50), text("SerialNumber", 50), text("JYNR", 100),
                                 text("CLJG", 100), text("Employee", 100), datetime("SLSJ"), text("Descri", 100),
                                 text("address", 100), text("Rshop", 30)},
                     .indexes = {{.name = QStringLiteral("ix_jy_rshop"), .columns = {QStringLiteral("Rshop")}, .since = 5},
                                 {.name = QStringLiteral("ix_jy_hireid"), .columns = {QStringLiteral("HireID")}, .since = 5}},
                     .since = 5});
    // A complaint; Employee holds the shop it belongs to.
    schema.addTable({.name = QStringLiteral("ts"),
                     .columns = {id("TSID"), text("Customer", 50), text("address", 50), text("Phone", 50),
                                 text("TSNR", 100), text("CLJG", 100), text("Employee", 100), datetime("SLSJ"),
                                 text("KHYJ", 50), text("Descri", 100)},
                     .since = 5});
    // A consultation: no column holds NULL.
    const auto blank = [](ColumnDef c) { return withDefault(notNull(std::move(c)), "''"); };
    schema.addTable({.name = QStringLiteral("zx"),
                     .columns = {id("zxid"), blank(text("lx", 120)), blank(text("mc", 120)), blank(datetime("dateon")),
                                 blank(text("zxr", 15)), blank(text("phone", 25)), blank(text("descri", 120))},
                     .indexes = {{.name = QStringLiteral("ix_zx_dateon"), .columns = {QStringLiteral("dateon")}, .since = 5}},
                     .since = 5});
    // A driver seeking work with a car of his own; Image1 is the path of the car's photo.
    schema.addTable({.name = QStringLiteral("dc"),
                     .columns = {id("DCID"), text("CName", 50), text("Age", 30), text("Sex", 30), text("JL", 30),
                                 text("XL", 30), text("SFZ", 100), text("JSZ", 30), text("Address", 50),
                                 text("Phone", 30), text("VN", 30), text("SN", 100), date("GMSJ"), text("FDJH", 30),
                                 text("CSH", 30), text("Color", 10), text("Descri", 100), text("Image1", 255)},
                     .since = 5});
    // A used car offered for sale; SJ is the asking price, or "面议".
    schema.addTable({.name = QStringLiteral("scar"),
                     .columns = {id("SCarID"), text("CName", 50), text("Address", 50), text("Phone", 30), text("VN", 30),
                                 text("SN", 100), date("GMSJ"), text("FDJH", 30), text("CSH", 30), text("Color", 10),
                                 text("SJ", 10), text("Descri", 100), text("Image1", 255)},
                     .since = 5});
    // An accompanied-driving order: booked under its number, dispatched, settled.
    schema.addTable({.name = QStringLiteral("pj"),
                     .columns = {id("PJID"), text("YWBH", 50), text("CName", 50), text("Phone", 30), datetime("YYSJ"),
                                 money("YSJE"), text("SN", 50), number("SLSJ"), money("JSCF"), money("qyf"),
                                 money("SumFee"), text("XLZJ", 100), text("Employee", 50), text("Descri", 100),
                                 datetime("PCSJ"), money("jg")},
                     .indexes = {{.name = QStringLiteral("ux_pj_ywbh"),
                                  .columns = {QStringLiteral("YWBH")},
                                  .unique = true,
                                  .since = 5}},
                     .since = 5});
}

}  // namespace zarv::deploy

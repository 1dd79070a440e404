// Refuelling and the spare-parts store: refuellings, dealers, part types and
// parts, stock items (one row per piece) and the issue of items to vehicles.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(refuel) {
    using namespace col;
    // One refuelling of one vehicle. The number is also the document number of its ledger row.
    // The station, fuel category and grade keys stay empty: those are typed as text.
    schema.addTable({.name = QStringLiteral("AddOil"),
                     .columns = {id("AddOilID"),
                                 integer("VehicleItemID"),
                                 datetime("DateOn"),
                                 text("OilTypeName", 25),
                                 text("OilName", 25),
                                 number("Price"),
                                 number("Quentity"),
                                 money("ZongE"),
                                 text("EmployeeName", 30),
                                 text("Descri", 100),
                                 number("BGLS"),
                                 text("BH", 100),
                                 integer("GasID"),
                                 integer("OilTypeID"),
                                 integer("OilID")},
                     .indexes = {{.name = QStringLiteral("ux_addoil_bh"),
                                  .columns = {QStringLiteral("BH")},
                                  .unique = true,
                                  .where = QStringLiteral("BH <> ''"),
                                  .since = 3},
                                 {.name = QStringLiteral("ix_addoil_vehicle"),
                                  .columns = {QStringLiteral("VehicleItemID")},
                                  .since = 3},
                                 {.name = QStringLiteral("ix_addoil_date"), .columns = {QStringLiteral("DateOn")}, .since = 3}},
                     .since = 3});

    schema.addTable({.name = QStringLiteral("dealer"),
                     .columns = {id("DealerID"), text("DealerName", 30), text("Address", 50), text("Phone", 15),
                                 text("Email", 30), text("Contract", 15), text("Descri", 100)},
                     .since = 3});

    // A type's name names one type: the catalogue finds a type by it.
    schema.addTable({.name = QStringLiteral("fittingstype"),
                     .columns = {id("FittingsTypeID"), text("FittingsTypeName", 30)},
                     .indexes = {{.name = QStringLiteral("ux_fittingstype_name"),
                                  .columns = {QStringLiteral("FittingsTypeName")},
                                  .unique = true,
                                  .since = 3}},
                     .since = 3});

    schema.addTable({.name = QStringLiteral("fittings"),
                     .columns = {id("FittingsID"), integer("FittingsTypeID"), text("FittingsName", 30),
                                 text("Standard", 30), text("FitVehicle", 30), text("Description", 100)},
                     .indexes = {{.name = QStringLiteral("ix_fittings_type"),
                                  .columns = {QStringLiteral("FittingsTypeID")},
                                  .since = 3},
                                 {.name = QStringLiteral("ix_fittings_name"),
                                  .columns = {QStringLiteral("FittingsName")},
                                  .since = 3}},
                     .since = 3});

    // One piece of a part in store; its dealer and employee by name, as the windows give them.
    schema.addTable({.name = QStringLiteral("fittingsitem"),
                     .columns = {id("FittingsItemID"), integer("FittingsID"), date("DatePurchased"),
                                 text("EmployeeName", 30), text("Status", 50), number("Price"),
                                 text("Description", 100), text("Tag", 30), text("DealerName", 30)},
                     .indexes = {{.name = QStringLiteral("ix_fittingsitem_part"),
                                  .columns = {QStringLiteral("FittingsID")},
                                  .since = 3},
                                 {.name = QStringLiteral("ix_fittingsitem_date"),
                                  .columns = {QStringLiteral("DatePurchased")},
                                  .since = 3}},
                     .since = 3});

    // The issue of one piece to a vehicle; a piece is issued at most once.
    schema.addTable({.name = QStringLiteral("fittingsuse"),
                     .columns = {id("FittingsUseID"), integer("FittingsItemID"), integer("VehicleItemID"),
                                 text("EmployeeName", 30), date("PutDate"), text("Descr", 100)},
                     .indexes = {{.name = QStringLiteral("ux_fittingsuse_item"),
                                  .columns = {QStringLiteral("FittingsItemID")},
                                  .unique = true,
                                  .since = 3},
                                 {.name = QStringLiteral("ix_fittingsuse_vehicle"),
                                  .columns = {QStringLiteral("VehicleItemID")},
                                  .since = 3}},
                     .since = 3});
}

}  // namespace zarv::deploy

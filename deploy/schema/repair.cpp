// Repairs: the outside repair shops, repair types and their items, and the
// repairs of the fleet's vehicles.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

// Registers the catalogue of repair shops, repair types and repair items, and the table of repairs
// that draws on it. A repair points to its vehicle by VehicleItemID but holds the shop, type and
// item as text, so renaming a catalogue entry here does not by itself change repairs already
// stored. The number BH is unique only where it is not empty: two repairs may both have '' or
// NULL, but a second 'A1' is refused. BH is 66 wide like the BH of the ledger table yzhs, so a
// number that fits one fits the other.
ZARV_SCHEMA(repair) {
    using namespace col;
    // A repair names its shop by name, so a name names one shop.
    schema.addTable({.name = QStringLiteral("repairshop"),
                     .columns = {id("RepairShopID"), text("RepairShopName", 30), text("Address", 50), text("Phone", 30),
                                 text("Email", 30), text("Contract", 30)},
                     .indexes = {{.name = QStringLiteral("ux_repairshop_name"),
                                  .columns = {QStringLiteral("RepairShopName")},
                                  .unique = true,
                                  .since = 4}},
                     .since = 4});
    // A repair keeps FixTypeName and not FixTypeID, so two types of the same name could not be
    // told apart in the repairs; the unique index rules that out. The name is 20 wide here and in
    // fix, and the two widths have to change together.
    schema.addTable({.name = QStringLiteral("fixtype"),
                     .columns = {id("FixTypeID"), text("FixTypeName", 20)},
                     .indexes = {{.name = QStringLiteral("ux_fixtype_name"),
                                  .columns = {QStringLiteral("FixTypeName")},
                                  .unique = true,
                                  .since = 4}},
                     .since = 4});
    // An item belongs to its type through FixTypeID, and the index on it is not unique because one
    // type has many items. Nothing here stops an item name from occurring twice, even within a
    // type. FixName is 30 wide here but 100 in fix, so a repair has room for more than one item's
    // name: three full names with two separators take 92 characters.
    schema.addTable({.name = QStringLiteral("fixname"),
                     .columns = {id("FixNameID"), integer("FixTypeID"), text("FixName", 30)},
                     .indexes = {{.name = QStringLiteral("ix_fixname_type"),
                                  .columns = {QStringLiteral("FixTypeID")},
                                  .since = 4}},
                     .since = 4});
    // One repair of one vehicle: open until it has its end (DateOff). Its number is also the
    // document number of the ledger row its completion adds.
    schema.addTable({.name = QStringLiteral("fix"),
                     .columns = {id("FixID"),
                                 integer("VehicleItemID"),
                                 text("RepairShopName", 30),
                                 text("EmployeeName", 30),
                                 text("FixTypeName", 20),
                                 text("FixName", 100),
                                 datetime("DateOn"),
                                 date("DateOffYJ"),
                                 money("FeeYuJi"),
                                 text("Descr", 100),
                                 text("BH", 66),
                                 datetime("DateOff"),
                                 money("FeeFix")},
                     .indexes = {{.name = QStringLiteral("ux_fix_bh"),
                                  .columns = {QStringLiteral("BH")},
                                  .unique = true,
                                  .where = QStringLiteral("BH <> ''"),
                                  .since = 4},
                                 {.name = QStringLiteral("ix_fix_vehicle"),
                                  .columns = {QStringLiteral("VehicleItemID")},
                                  .since = 4},
                                 {.name = QStringLiteral("ix_fix_dateoff"),
                                  .columns = {QStringLiteral("DateOff")},
                                  .since = 4}},
                     .since = 4});
}

}  // namespace zarv::deploy

// Other fees: a cost of a vehicle that is neither a repair, a refuelling, a
// policy, a part nor an accident. Its number (BH) keys its row in the
// per-vehicle ledger, so one number names one fee. The fee names offered for a
// new fee are a list of their own: a name joins it when a fee is stored under
// it, and leaves it only when taken off, whatever fees bear it.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(fees) {
    using namespace col;
    schema.addTable({.name = QStringLiteral("otherfee"),
                     .columns = {id("OtherFeeID"), integer("VehicleItemID"), text("EmployeeName", 30), date("DatePut"),
                                 text("OtherFeeName", 50), money("Fee"), text("Descr", 100), text("BH", 100)},
                     .indexes = {{.name = QStringLiteral("ux_otherfee_bh"),
                                  .columns = {QStringLiteral("BH")},
                                  .unique = true,
                                  .since = 8},
                                 {.name = QStringLiteral("ix_otherfee_vehicle_date"),
                                  .columns = {QStringLiteral("VehicleItemID"), QStringLiteral("DatePut")},
                                  .since = 8},
                                 {.name = QStringLiteral("ix_otherfee_date"),
                                  .columns = {QStringLiteral("DatePut")},
                                  .since = 8}},
                     .since = 8});
    schema.addTable({.name = QStringLiteral("otherfeename"),
                     .columns = {id("OtherFeeNameID"), notNull(text("OtherFeeName", 50))},
                     .indexes = {{.name = QStringLiteral("ux_otherfeename_name"),
                                  .columns = {QStringLiteral("OtherFeeName")},
                                  .unique = true,
                                  .since = 10}},
                     .since = 10});
    // The names of the fees stored before the list was kept.
    schema.addSeed({10, QStringLiteral("otherfeename"),
                    {QStringLiteral("INSERT INTO otherfeename (OtherFeeName) SELECT DISTINCT OtherFeeName FROM otherfee "
                                    "WHERE OtherFeeName IS NOT NULL AND OtherFeeName <> ''")}});
    // The yearly figures sum a period's ledger amounts per plate from an index alone, a range
    // of dates per plate. SQLite compares its plate column without Latin case itself;
    // PostgreSQL keys the plate as its case-folded text, compared byte by byte, and the dates
    // as ISO text orders them (as the statement compares both), and carries the plate itself
    // so that no table row is read.
    const QStringList amounts{QStringLiteral("feefix"), QStringLiteral("fee"), QStringLiteral("ZJ"),
                              QStringLiteral("bxf"), QStringLiteral("qt")};
    schema.addIndex(QStringLiteral("yzhs"), {.name = QStringLiteral("ix_yzhs_plate_date_amounts"),
                                             .columns = {QStringLiteral("SerialNumber"), QStringLiteral("Dateon")},
                                             .since = 11,
                                             .include = amounts,
                                             .engine = db::Engine::Sqlite});
    // Read by the yearly figures on PostgreSQL before they took the index below.
    schema.addIndex(QStringLiteral("yzhs"),
                    {.name = QStringLiteral("ix_yzhs_date_plate_amounts"), .since = 12, .dropped = 13});
    schema.addIndex(QStringLiteral("yzhs"),
                    {.name = QStringLiteral("ix_yzhs_folded_plate_date_amounts"),
                     .columns = {QStringLiteral("(lower(SerialNumber::text) COLLATE \"C\")"),
                                 QStringLiteral("Dateon COLLATE \"C\"")},
                     .since = 13,
                     .include = QStringList{QStringLiteral("SerialNumber")} + amounts,
                     .engine = db::Engine::Postgres});
}

}  // namespace zarv::deploy

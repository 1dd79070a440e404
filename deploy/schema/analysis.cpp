// The operating analysis: the report rows each print stores, and the indexes
// the income, expense and analysis sums read their documents by (a vehicle's
// documents of a period, the fleet's of a period).
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(analysis) {
    using namespace col;
    // One row per printed analysis, kept as its record. Desk is the token of the
    // program that stored it: a print shows the last row of its own desk.
    schema.addTable({.name = QStringLiteral("AnObject"),
                     .columns = {id("AnObjectID"), text("AnObject", 50), text("Start", 30), text("Endtime", 30),
                                 money("HireIn"), money("OilOut"), money("FixOut"), money("SaftOut"),
                                 money("OtherOut"), money("FitOut"), money("AccOut"), money("YingLi"),
                                 text("Desk", 40), datetime("StoredAt")},
                     .indexes = {{.name = QStringLiteral("ix_anobject_desk"),
                                  .columns = {QStringLiteral("Desk"), QStringLiteral("AnObjectID")},
                                  .since = 9}},
                     .since = 9});

    const auto index = [&schema](const char* table, const char* name, QStringList columns) {
        schema.addIndex(QString::fromLatin1(table),
                        {.name = QString::fromLatin1(name), .columns = std::move(columns), .since = 9});
    };
    index("hire", "ix_hire_vehicle_dateoff", {QStringLiteral("VehicleItemID"), QStringLiteral("DateOff")});
    index("fix", "ix_fix_vehicle_dateoff", {QStringLiteral("VehicleItemID"), QStringLiteral("DateOff")});
    index("AddOil", "ix_addoil_vehicle_dateon", {QStringLiteral("VehicleItemID"), QStringLiteral("DateOn")});
    index("BuySafety", "ix_buysafety_vehicle_dateon", {QStringLiteral("VehicleItemID"), QStringLiteral("DateOn")});
    index("BuySafety", "ix_buysafety_dateon", {QStringLiteral("DateOn")});
    index("fittingsuse", "ix_fittingsuse_vehicle_putdate", {QStringLiteral("VehicleItemID"), QStringLiteral("PutDate")});
    index("fittingsuse", "ix_fittingsuse_putdate", {QStringLiteral("PutDate")});
    index("accident", "ix_accident_vehicle_date", {QStringLiteral("VehicleItemID"), QStringLiteral("HappenDate")});
    index("wz", "ix_wz_sn_dateon", {QStringLiteral("SN"), QStringLiteral("DateOn")});
    index("wz", "ix_wz_dateon", {QStringLiteral("DateOn")});
    index("vehicleitem", "ix_vehicleitem_serialnumber", {QStringLiteral("SerialNumber")});
}

}  // namespace zarv::deploy

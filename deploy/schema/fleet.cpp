// Fleet operations: the per-vehicle ledger, the e-police deposit, traffic
// violations, plate notes, management fees, transfers and transfer requests,
// vehicle loans and the reservation holds.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(fleet) {
    using namespace col;
    // One row per cost or income document of a vehicle, with the amount in the column of its kind.
    schema.addTable({QStringLiteral("yzhs"),
                     {id("YZHSID"),
                      text("SerialNumber", 50),
                      datetime("Dateon"),
                      money("feefix"),
                      money("fee"),
                      money("bxf"),
                      money("ZJ"),
                      money("qt"),
                      text("BH", 66)},
                     {{QStringLiteral("ix_yzhs_bh"), {QStringLiteral("BH")}},
                      {QStringLiteral("ix_yzhs_plate_date"), {QStringLiteral("SerialNumber"), QStringLiteral("Dateon")}}}});

    // The deposit held back against camera-caught violations: one row.
    schema.addTable({QStringLiteral("yj"), {money("yj")}});
    schema.addSeed({1, QStringLiteral("yj"), {QStringLiteral("INSERT INTO yj (yj) VALUES (0)")}});

    schema.addTable({QStringLiteral("wz"),
                     {id("WZID"),
                      text("bh", 50),
                      text("SN", 50),
                      datetime("DateOn"),
                      text("DD", 150),
                      text("YY", 150),
                      text("CLDD", 120),
                      text("ZRR", 30),
                      money("WZJE"),
                      text("CLFF", 30),
                      money("SKJE"),
                      text("Descri", 100)},
                     {// A violation number names one violation (and its ledger row).
                      {QStringLiteral("ux_wz_bh"), {QStringLiteral("bh")}, true, QStringLiteral("bh <> ''")},
                      {QStringLiteral("ix_wz_sn"), {QStringLiteral("SN")}}}});

    schema.addTable({QStringLiteral("txsn"),
                     {id("TXSNID"), text("SN", 50), text("NR", 250), date("DateOn"), text("Employee", 50),
                      text("Descri", 100)}});

    schema.addTable({QStringLiteral("glfy"),
                     {id("GLFYID"), text("MC", 50), text("Rshop", 30), text("Employee", 30), date("DateOn"),
                      money("Price"), text("Descri", 100)},
                     {{QStringLiteral("ix_glfy_date"), {QStringLiteral("DateOn")}}}});

    // A transfer is open while DateOff is NULL. PriorStatus is the vehicle's status before it,
    // given back when the transfer ends; Result says how it ended ("完成" or "取消").
    schema.addTable({QStringLiteral("vehiclemove"),
                     {id("MoveID"),
                      integer("VehicleItemID"),
                      text("SerialNumber", 50),
                      text("PositionNow", 30),
                      text("PositionTo", 30),
                      datetime("DateOn"),
                      datetime("DateOffYJ"),
                      datetime("DateOff"),
                      text("Driver", 30),
                      text("EmployeeName", 30),
                      text("Descri", 210),  // the remarks at the start and those typed at completion
                      text("EmployeeID", 10),
                      text("PriorStatus", 30),
                      text("Result", 10)},
                     {{QStringLiteral("ix_vehiclemove_vehicle"), {QStringLiteral("VehicleItemID")}},
                      // One open transfer per vehicle.
                      {QStringLiteral("ux_vehiclemove_open"), {QStringLiteral("VehicleItemID")}, true,
                       QStringLiteral("DateOff IS NULL")}}});

    schema.addTable({QStringLiteral("askmove"),
                     {id("AskMoveID"), text("RShop1", 50), text("RShop2", 50), text("SerialNumber", 20),
                      datetime("QQSJ"), text("Status", 50), datetime("SLSJ"), text("Descri", 100)}});

    // A vehicle borrowed from another company; the model by its ID.
    schema.addTable({QStringLiteral("jd"),
                     {id("JDID"),
                      integer("VehicleID"),
                      text("JDName", 50),
                      text("address", 50),
                      text("Contract", 20),
                      text("Phone", 30),
                      text("MPhone", 30),
                      text("SerialNumber", 30),
                      datetime("Dateon"),
                      datetime("Dateoff"),
                      money("jdje"),
                      text("Color", 20),
                      text("MoID", 30),
                      text("BodyID", 30),
                      text("ysz", 50),
                      text("ylf", 50),
                      text("BXK", 30),
                      text("beijian", 100),
                      text("Descri", 100),
                      text("Employee", 30)}});

    // Who holds a vehicle while a reservation is being completed (the flag itself is vehicleitem.Status1).
    schema.addTable({QStringLiteral("vehiclehold"),
                     {text("SerialNumber", 50), text("UserN", 25), datetime("DateOn")},
                     {{QStringLiteral("ux_vehiclehold_plate"), {QStringLiteral("SerialNumber")}, true}}});
}

}  // namespace zarv::deploy

// Insurance: the insurers and kinds, the policies bought for the fleet's vehicles,
// and the accidents of both kinds.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(insurance) {
    using namespace col;
    schema.addTable({.name = QStringLiteral("safety"),
                     .columns = {id("SafetyID"), text("SafetyName", 30), text("Address", 50), text("PostID", 50),
                                 text("Phone", 50), text("Fax", 50), text("Email", 50), text("Contract", 30),
                                 text("Descri", 100)},
                     .since = 3});
    schema.addTable({.name = QStringLiteral("safetytype"),
                     .columns = {id("SafetyTypeID"), text("SafetyTypeName", 30)},
                     .since = 3});
    // One row per policy; BH also marks the policy's row in the per-vehicle ledger. The
    // insurance reminder reads a vehicle's policies by their end of cover.
    schema.addTable({QStringLiteral("BuySafety"),
                     {id("BuySafetyID"),
                      integer("VehicleItemID"),
                      text("SafetyName", 30),
                      text("SafetyTypeName", 30),
                      date("DateOn"),
                      date("DateOff"),
                      text("EmployeeName", 30),
                      money("Price"),
                      text("Description", 100),
                      text("BaoDanID", 30),
                      text("BH", 30)},
                     {{QStringLiteral("ix_buysafety_vehicle"), {QStringLiteral("VehicleItemID")}},
                      {QStringLiteral("ix_buysafety_dateoff"), {QStringLiteral("DateOff")}},
                      {.name = QStringLiteral("ix_buysafety_vehicle_dateoff"),
                       .columns = {QStringLiteral("VehicleItemID"), QStringLiteral("DateOff")},
                       .since = 3},
                      {.name = QStringLiteral("ux_buysafety_bh"),
                       .columns = {QStringLiteral("BH")},
                       .unique = true,
                       .since = 3,
                       .duplicates = QStringLiteral("以下保险记录编号被多个保单同时使用，请先修改这些保单的编号，再升级数据库：")}},
                     2});
    // One row per accident: an employee accident names the employee, a customer accident the
    // customer. The amounts are exact; VLossMoney, CE, ZF, VZong and Damage are what the writes
    // compute from the parts. BH also marks the accident's row in the per-vehicle ledger.
    schema.addTable({.name = QStringLiteral("accident"),
                     .columns = {id("AccidentID"),
                                 integer("VehicleItemID"),
                                 text("EmployeeName", 30),
                                 text("CustomerName", 50),
                                 integer("EmployeeID"),
                                 integer("SafetyID"),
                                 datetime("HappenDate"),
                                 text("VLossLevel", 50),
                                 text("PLossLevel", 50),
                                 money("VLossMoney"),
                                 money("PLossMoney"),
                                 text("Site", 50),
                                 text("Reason", 100),
                                 text("PoliceSlant", 50),
                                 text("CountSlant", 50),
                                 text("SafetyName", 30),
                                 money("Damage"),
                                 money("VZong"),
                                 text("Descri", 100),
                                 money("PFJE"),
                                 money("CE"),
                                 text("DSZQK", 100),
                                 money("DSZFY"),
                                 text("QTQK", 100),
                                 money("QTFY"),
                                 money("CCF"),
                                 money("TCF"),
                                 money("QXF"),
                                 money("BTF"),
                                 money("SYF"),
                                 money("QTF"),
                                 money("ZF"),
                                 text("BH", 100),
                                 text("status", 50)},
                     .indexes = {{QStringLiteral("ix_accident_vehicle"), {QStringLiteral("VehicleItemID")}},
                                 {QStringLiteral("ix_accident_date"), {QStringLiteral("HappenDate")}},
                                 {.name = QStringLiteral("ux_accident_bh"),
                                  .columns = {QStringLiteral("BH")},
                                  .unique = true}},
                     .since = 3});
}

}  // namespace zarv::deploy

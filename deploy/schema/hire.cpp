// Rental contracts and their fee rows.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(hire) {
    using namespace col;
    // A contract: open while Status is empty, settled at "完成". CGLS and CYL are the odometer
    // and the fuel at departure; RZJ and ZCTS the daily rent and the days the desk agreed.
    // PactID holds the whole contract number: "HT", fourteen digits of date and time and a
    // customer number of up to 50 characters.
    schema.addTable({QStringLiteral("hire"),
                     {id("HireID"),
                      integer("CustomerID"),
                      integer("VehicleItemID"),
                      text("PactID", 66),
                      text("Pawn", 50),
                      datetime("DateOn"),
                      datetime("DateOffYuJu"),
                      datetime("DateOn1"),
                      datetime("DateOffYuJu1"),
                      datetime("DateOff"),
                      text("CGLS", 50),
                      text("CYL", 50),
                      number("FGLS"),
                      number("FYL"),
                      text("Descriptio", 500),
                      text("HireModal", 20),
                      // "自驾" or "代驾", as the hire write that stored the contract.
                      text("HireModal1", 10),
                      text("Status", 10),
                      text("EmployeeName1", 30),
                      text("EmployeeName2", 30),
                      text("Driver", 30),
                      text("PCDD", 100),
                      number("OutD"),
                      number("OutT"),
                      number("OutOil"),
                      since(4, money("RZJ")),
                      since(4, number("ZCTS"))},
                     {// The contract number names one contract.
                      {QStringLiteral("ux_hire_pactid"), {QStringLiteral("PactID")}, true},
                      {QStringLiteral("ix_hire_vehicle"), {QStringLiteral("VehicleItemID")}},
                      {QStringLiteral("ix_hire_customer"), {QStringLiteral("CustomerID")}},
                      // The open contracts are few among many settled ones.
                      {QStringLiteral("ix_hire_open"), {QStringLiteral("HireID")}, false, QStringLiteral("Status IS NULL")},
                      {QStringLiteral("ix_hire_dateoff"), {QStringLiteral("DateOff")}},
                      {QStringLiteral("ix_hire_pcdd"), {QStringLiteral("PCDD")}}}});
    // The fees of one contract: what was paid ahead and what the settlement charged.
    schema.addTable({QStringLiteral("hirefee"),
                     {id("HireFeeID"),
                      integer("HireID"),
                      money("Deposit"),
                      money("HireFee"),
                      money("yj"),
                      money("XHireFee"),
                      money("FHireFee"),
                      money("TFee"),
                      money("DFee"),
                      money("DriverFee"),
                      money("OtherFee"),
                      money("CheSunFee"),
                      money("OilFee"),
                      money("SumFee"),
                      money("PrePay"),
                      money("SCF"),
                      money("JYF"),
                      money("TSF"),
                      money("ZJF"),
                      money("BZF1"),
                      money("BZF2"),
                      text("MS1", 100),
                      text("MS2", 100),
                      money("PatchPay"),
                      money("Arrearage")},
                     {// One fee row per contract.
                      {QStringLiteral("ux_hirefee_hire"), {QStringLiteral("HireID")}, true}}});
}

}  // namespace zarv::deploy

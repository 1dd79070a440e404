// Reservations of a vehicle for a customer.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(reservation) {
    using namespace col;
    // Position1 is where the vehicle stood when it was reserved; Position2 where the customer collects it.
    schema.addTable({QStringLiteral("yuding"),
                     {id("YuDingID"),
                      text("YuDingNumber", 50),
                      integer("VehicleItemID"),
                      integer("CustomerID"),
                      datetime("DateOn"),
                      datetime("DateOff"),
                      text("Status", 20),
                      text("Descr", 100),
                      text("EmployeeName", 30),
                      text("Position1", 50),
                      text("Position2", 50),
                      text("Driver", 20),
                      text("PCDD", 100)},
                     {{QStringLiteral("ix_yuding_vehicle"), {QStringLiteral("VehicleItemID")}}}});
}

}  // namespace zarv::deploy

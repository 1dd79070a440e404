#pragma once
// Vehicles, makes, models and their prices, sellers and manufacturers; the
// vehicle lists, pickers and lookups the windows fill; settled contracts and
// reservations found by vehicle.
//
// Vehicles in service and withdrawn vehicles: the fleet lists, status lists,
// pickers and pick lists show the vehicles in service; the withdrawn lists
// those withdrawn; the reads by ID, plate, model name and colour find both.
#include "data/frame/Conditions.h"
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT VehiclesAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/vehicles/Vehicles.def"
#define ZARV_METHODS_DECLARE
#include "data/vehicles/VehicleLists.def"

    // The statements of the condition searches (for the benchmarks).
    static BuiltSearch vehicleSearchStatement(const ConditionList& conditions);
    static BuiltSearch carSaleSearchStatement(const ConditionList& conditions);
    static BuiltSearch customerOrderHisStatement(const ConditionList& conditions);
};

}  // namespace zarv

// The repairs' report commands: one repair, the repair shops, and the family of
// the repair history by shop, employee, model, plate, repair type or the
// completion date alone, over the four scopes of the completion date.
#include "app/reports/Family.h"
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

Family repairHistory() {
    Family f{kEnv1};  // its designs are still to come
    f.dates("DateOff", "DateOff1", "DateOff2");
    f.criteria = {
        {"RepairShopName text 30", "repairshopname", "修理厂名",
         {{Scope::All, "FixHisByRepairShop_Grouping", "FixHisByRepairShop"},
          {Scope::After, "FixHisByRepairShopD_Grouping", "FixHisByRepairShopD"},
          {Scope::Before, "FixHisByRepairShopX_Grouping", "FixHisByRepairShopX"},
          {Scope::Between, "FixHisByRepairShopIn_Grouping", "FixHisByRepairShopIn"}}},
        {"EmployeeName text 30", "employeename", "经办人",
         {{Scope::All, "FixHisByEmployeeAll_Grouping", "FixHisByEmployee"},
          {Scope::After, "FixHisByEmployeeD_Grouping", "FixHisByEmployeeD"},
          {Scope::Before, "FixHisByEmployeeX_Grouping", "FixHisByEmployeeX"},
          {Scope::Between, "FixHisByEmployeeIn_Grouping", "FixHisByEmployeeIn"}}},
        {"VehicleName text 100", "vehiclename", "车辆名称",
         {{Scope::All, "FixHisByVehicleAll_Grouping", "FixHisByVeName"},
          {Scope::After, "FixHisByVehicleD_Grouping", "FixHisByVeNameD"},
          {Scope::Before, "FixHisByVehicleX_Grouping", "FixHisByVeNameX"},
          {Scope::Between, "FixHisByVehicleIn_Grouping", "FixHisByVeNameIn"}}},
        {"SerialNumber text 50", "SerialNumber", "车牌号",
         {{Scope::All, "FixHisBySNAll_Grouping", "FixHisBySN"},
          {Scope::After, "FixHisBySND_Grouping", "FixHisBySND"},
          {Scope::Before, "FixHisBySNX_Grouping", "FixHisBySNX"},
          {Scope::Between, "FixHisBySNIn_Grouping", "FixHisBySNIn"}}},
        {"fixtypename text 20", "fixtypename", "维修类别",
         {{Scope::All, "FixHisByFixNameAll_Grouping", "FixHisByFixType"},
          {Scope::After, "FixHisByFixNameD_Grouping", "FixHisByFixTypeD"},
          {Scope::Before, "FixHisByFixNameX_Grouping", "FixHisByFixTypeX"},
          {Scope::Between, "FixHisByFixNameIn_Grouping", "FixHisByFixTypeIn"}}},
        {"", "dateoff", "结束时间",
         {{Scope::All, "FixHisByDateAll_Grouping", "FixHis"},
          {Scope::After, "FixHisByDateD_Grouping", "FixHisByFixDateD"},
          {Scope::Before, "FixHisByDateX_Grouping", "FixHisByFixDateX"},
          {Scope::Between, "FixHisByDateIn_Grouping", "FixHisByDateIn"}}},
    };
    return f;
}

}  // namespace

ZARV_REPORTS(repair_commands) {
    using report::grouping;
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv1, "dbo_FixSerachByNumber", "FixSerachByID", "FixID text 10"));
    c.add(procedure(kEnv2, "RepairShopAll", "RepairShopSerach"));
    c.add(procedure(kEnv2, "RepairShopByID", "RepairShopSerach1", "RepairShopID integer"));
    c.add(grouping(kEnv1, "Command2_Grouping", "RepairShopSerach", "RepairShopName"));
    addFamily(library, repairHistory());
}

}  // namespace zarv::reports

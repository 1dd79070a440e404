#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {
constexpr const char* env1 = "DataEnvironment1";
constexpr const char* env2 = "DataEnvironment2";
constexpr const char* env3 = "DataEnvironment3";
}  // namespace

// The commands of the areas not built yet, each with its procedure (or
// statement), the group field of a grouped command and the parameters in call
// order. An area that lands takes its commands into its own folder.
ZARV_REPORTS(areas_to_come) {
    report::CommandCatalog& c = library.commands;
    using report::grouping;
    using report::procedure;
    using report::statement;

    // Contract and single-record prints
    c.add(procedure(env1, "dbo_HireCarDrp", "HireCarDrp", "PactID text 66"));
    c.add(procedure(env1, "dbo_HireCompleteDrp", "HireCompleteDrp", "pactid text 66"));
    c.add(procedure(env1, "dbo_FixSerachByNumber", "FixSerachByID", "FixID text 10"));
    c.add(procedure(env1, "dbo_BuySafeSerachByID", "BuySafeSerachByID", "buysafetyid integer"));

    // Full lists
    c.add(procedure(env1, "AccEByAll", "AccidentSerach"));
    c.add(procedure(env1, "AccCByAll", "AccidentCSerachByAll"));

    // Rental history
    c.add(grouping(env1, "Command4_Grouping", "CustomerOrderHisByVehicleNameDrp", "vehiclename"));
    c.add(grouping(env1, "Command5_Grouping", "CustomerOrderHisByVehicleNameDrp", "customername"));
    c.add(grouping(env1, "Command6_Grouping", "CustomerOrderHisByVehicleNameDrp", "SerialNumber"));
    c.add(grouping(env1, "Command7_Grouping", "CustomerOrderHisVehicleNameDrp", "vehiclename", "VehicleName text 20"));
    c.add(grouping(env1, "HireHisSN_Grouping", "CustomerOrderHisVehicleSerialNumberDrp", "SerialNumber", "SerialNumber text 10"));
    c.add(grouping(env1, "HireHisVe_Grouping", "HireHisPVEAll", "vehiclename", "vehiclename text 15"));
    c.add(procedure(env1, "HireHisPactIDAll", "CustomerOrderHisPactID"));
    c.add(procedure(env1, "HireHisPactIDD", "CustomerOrderHisByDateOffD", "DateOff date"));
    c.add(procedure(env1, "HireHisPactIDX", "CustomerOrderHisByDateOffX", "DateOff date"));
    c.add(procedure(env1, "HireHisPactIDIn", "CustomerOrderHisByDateOffIn", "Date1 date, Date2 date"));
    c.add(grouping(env1, "HireHisVeNameAllD_Grouping", "CustomerOrderHisByDateOffD", "vehiclename", "DateOff date"));
    c.add(grouping(env1, "HireHisVeNameAllX_Grouping", "CustomerOrderHisByDateOffX", "vehiclename", "DateOff date"));
    c.add(grouping(env1, "HireHisVeNameAllIn_Grouping", "CustomerOrderHisByDateOffIn", "vehiclename", "Date1 date, Date2 date"));
    c.add(grouping(env1, "HireHisVeNameD_Grouping", "CustomerOrderHisByVeNameDateOffD", "vehiclename", "DateOff date, Vehiclename text 20"));
    c.add(grouping(env1, "HireHisVeNameX_Grouping", "CustomerOrderHisByVeNameDateOffX", "vehiclename", "DateOff date, Vehiclename text 20"));
    c.add(grouping(env1, "HireHisVeNameIn_Grouping", "CustomerOrderHisByVeNameDateOffIn", "vehiclename", "VehicleName text 20, Date1 date, Date2 date"));
    c.add(grouping(env1, "HireHisCuNameAll_Grouping", "CustomerOrderHisCuNameAll", "customername", "CustomerNumber text 20"));
    c.add(grouping(env1, "HireHisCuNameD_Grouping", "CustomerOrderHisCuNameDateOffD", "customername", "CustomerNumber text 20, DateOff date"));
    c.add(grouping(env1, "HireHisCuNameX_Grouping", "CustomerOrderHisCuNameDateOffX", "customername", "CustomerNumber text 20, DateOff date"));
    c.add(grouping(env1, "HireHisCuNameIn_Grouping", "CustomerOrderHisCuNameDateOffIn", "customername", "customernumber text 20, Date1 date, Date2 date"));
    c.add(grouping(env1, "HireHisCuNumberAll_Grouping", "CustomerOrderHis", "customername"));
    c.add(grouping(env1, "HireHisByCuNameD_Grouping", "CustomerOrderHisByCuNumberDateOffD", "customername", "DateOff date"));
    c.add(grouping(env1, "HireHisByCuNameX_Grouping", "CustomerOrderHisByCuNumberDateOffX", "customername", "DateOff date"));
    c.add(grouping(env1, "HireHisByCuNameIn_Grouping", "CustomerOrderHisByCuNameDateOffIn", "customername", "Date1 date, Date2 date"));
    c.add(grouping(env1, "HireHisSNAll_Grouping", "CustomerOrderHis", "SerialNumber"));
    c.add(grouping(env1, "HireHisSND_Grouping", "CustomerOrderHisSNOffD", "SerialNumber", "DateOff date"));
    c.add(grouping(env1, "HireHisSNX_Grouping", "CustomerOrderHisSNOffX", "SerialNumber", "DateOff date"));
    c.add(grouping(env1, "HireHisSNIn_Grouping", "CustomerOrderHisSNOffIn", "SerialNumber", "Date1 date, Date2 date"));

    // Repair history
    c.add(grouping(env1, "Command2_Grouping", "RepairShopSerach", "RepairShopName"));
    c.add(grouping(env1, "FixHisByRepairShop_Grouping", "FixHisByRepairShop", "repairshopname", "RepairShopName text 20"));
    c.add(grouping(env1, "FixHisByRepairShopD_Grouping", "FixHisByRepairShopD", "repairshopname", "RepairShopName text 20, dateoff date"));
    c.add(grouping(env1, "FixHisByRepairShopX_Grouping", "FixHisByRepairShopX", "repairshopname", "RepairShopName text 20, dateoff date"));
    c.add(grouping(env1, "FixHisByRepairShopIn_Grouping", "FixHisByRepairShopIn", "repairshopname", "RepairShopName text 20, dateoff1 date, dateoff2 date"));
    c.add(grouping(env1, "FixHisByEmployeeAll_Grouping", "FixHisByEmployee", "employeename", "EmployeeName text 20"));
    c.add(grouping(env1, "FixHisByEmployeeD_Grouping", "FixHisByEmployeeD", "employeename", "EmployeeName text 20, DateOff date"));
    c.add(grouping(env1, "FixHisByEmployeeX_Grouping", "FixHisByEmployeeX", "employeename", "EmployeeName text 20, DateOff date"));
    c.add(grouping(env1, "FixHisByEmployeeIn_Grouping", "FixHisByEmployeeIn", "employeename", "EmployeeName text 20, DateOff1 date, DateOff2 date"));
    c.add(grouping(env1, "FixHisByVehicleAll_Grouping", "FixHisByVeName", "vehiclename", "VehicleName text 20"));
    c.add(grouping(env1, "FixHisByVehicleD_Grouping", "FixHisByVeNameD", "vehiclename", "vehiclename text 20, DateOff date"));
    c.add(grouping(env1, "FixHisByVehicleX_Grouping", "FixHisByVeNameX", "vehiclename", "vehiclename text 20, DateOff date"));
    c.add(grouping(env1, "FixHisByVehicleIn_Grouping", "FixHisByVeNameIn", "vehiclename", "vehiclename text 20, DateOff1 date, DateOff2 date"));
    c.add(grouping(env1, "FixHisBySNAll_Grouping", "FixHisBySN", "SerialNumber", "SerialNumber text 20"));
    c.add(grouping(env1, "FixHisBySND_Grouping", "FixHisBySND", "SerialNumber", "SerialNumber text 20, DateOff date"));
    c.add(grouping(env1, "FixHisBySNX_Grouping", "FixHisBySNX", "SerialNumber", "SerialNumber text 20, DateOff date"));
    c.add(grouping(env1, "FixHisBySNIn_Grouping", "FixHisBySNIn", "SerialNumber", "SerialNumber text 20, DateOff1 date, DateOff2 date"));
    c.add(grouping(env1, "FixHisByFixNameAll_Grouping", "FixHisByFixType", "fixtypename", "fixtypename text 20"));
    c.add(grouping(env1, "FixHisByFixNameD_Grouping", "FixHisByFixTypeD", "fixtypename", "fixtypename text 20, DateOff date"));
    c.add(grouping(env1, "FixHisByFixNameX_Grouping", "FixHisByFixTypeX", "fixtypename", "fixtypename text 20, DateOff date"));
    c.add(grouping(env1, "FixHisByFixNameIn_Grouping", "FixHisByFixTypeIn", "fixtypename", "fixtypename text 20, DateOff1 date, DateOff2 date"));
    c.add(grouping(env1, "FixHisByDateAll_Grouping", "FixHis", "dateoff"));
    c.add(grouping(env1, "FixHisByDateD_Grouping", "FixHisByFixDateD", "dateoff", "DateOff date"));
    c.add(grouping(env1, "FixHisByDateX_Grouping", "FixHisByFixDateX", "dateoff", "DateOff date"));
    c.add(grouping(env1, "FixHisByDateIn_Grouping", "FixHisByDateIn", "dateoff", "DateOff1 date, DateOff2 date"));

    // Refuelling
    c.add(grouping(env1, "AddOilByGasAll_Grouping", "AddOilSreachByGas", "gasname", "gasname text 15"));
    c.add(grouping(env1, "AddOilByGasD_Grouping", "AddOilSreachByGasD", "gasname", "gasname text 15, dateon date"));
    c.add(grouping(env1, "AddOilByGasX_Grouping", "AddOilSreachByGasX", "gasname", "gasname text 15, dateon date"));
    c.add(grouping(env1, "AddOilByGasIn_Grouping", "AddOilSreachByGasIn", "gasname", "gasname text 15, dateon1 date, dateon2 date"));
    c.add(grouping(env1, "AddOilBySNAll_Grouping", "AddOilSreachBySN", "SerialNumber", "SerialNumber text 15"));
    c.add(grouping(env1, "AddOilBySND_Grouping", "AddOilSreachBySND", "SerialNumber", "SerialNumber text 15, dateon date"));
    c.add(grouping(env1, "AddOilBySNX_Grouping", "AddOilSreachBySNX", "SerialNumber", "SerialNumber text 15, dateon date"));
    c.add(grouping(env1, "AddOilBySNIn_Grouping", "AddOilSreachBySNIn", "SerialNumber", "SerialNumber text 15, dateon1 date, dateon2 date"));
    c.add(grouping(env1, "AddOilByVeAll_Grouping", "AddOilSreachByVe", "vehiclename", "vehiclename text 15"));
    c.add(grouping(env1, "AddOilByVeD_Grouping", "AddOilSreachByVeD", "vehiclename", "vehiclename text 15, dateon date"));
    c.add(grouping(env1, "AddOilByVeX_Grouping", "AddOilSreachByVeX", "vehiclename", "vehiclename text 15, dateon date"));
    c.add(grouping(env1, "AddOilByVeIn_Grouping", "AddOilSreachByVeIn", "vehiclename", "vehiclename text 15, dateon1 date, dateon2 date"));
    c.add(grouping(env1, "AddOilByEmAll_Grouping", "AddOilSreachByEm", "employeename", "employeename text 15"));
    c.add(grouping(env1, "AddOilByEmD_Grouping", "AddOilSreachByEmD", "employeename", "employeename text 15, dateon date"));
    c.add(grouping(env1, "AddOilByEmX_Grouping", "AddOilSreachByEmX", "employeename", "employeename text 15, dateon date"));
    c.add(grouping(env1, "AddOilByEmIn_Grouping", "AddOilSreachByEmIn", "employeename", "employeename text 15, dateon1 date, dateon2 date"));
    c.add(grouping(env1, "AddOilAll_Grouping", "AddOilSreach", "dateon"));
    c.add(grouping(env1, "AddOilByDateD_Grouping", "AddOilSreachByDateD", "dateon", "DateOn date"));
    c.add(grouping(env1, "AddOilByDateX_Grouping", "AddOilSreachByDateX", "dateon", "DateOn date"));
    c.add(grouping(env1, "AddOilByDateIn_Grouping", "AddOilSreachByDateIn", "dateon", "DateOn1 date, DateOn2 date"));

    // Insurance policies
    c.add(grouping(env1, "BuySafetyByID_Grouping", "BuySafetyShowByID", "SerialNumber", "buysafetyid integer"));
    c.add(grouping(env1, "BuySafetyBySafetyName_Grouping", "BuySafetyShowBySafetyName", "safetyname", "safetyname text 15"));
    c.add(grouping(env1, "BuySafetyBySafetyType_Grouping", "BuySafetyShowBySafetyTypeName", "safetytypename", "safetytypename text 15"));
    c.add(grouping(env1, "BuySafetyByEm_Grouping", "BuySafetyShowByEm", "employeename", "employeename text 15"));
    c.add(grouping(env1, "BuySafetyBySN_Grouping", "BuySafetyShowBySerialNumber", "SerialNumber", "SerialNumber text 15"));
    c.add(grouping(env1, "BuySafetyByDateOut_Grouping", "BuySafetyShowByDate", "SerialNumber", "dateoff date"));
    c.add(grouping(env1, "BuySafetyByDateIn_Grouping", "BuySafetyShowByDateIn", "SerialNumber", "dateoff date"));
    c.add(grouping(env1, "BuySafetyAll_Grouping", "BuySafetyShow", "SerialNumber"));

    // Accidents
    c.add(grouping(env1, "AccEByID_Grouping", "AccidentSerachByID", "SerialNumber", "accidentid integer"));
    c.add(grouping(env1, "AccEBySN_Grouping", "AccidentSerachBySN", "SerialNumber", "SerialNumber text 15"));
    c.add(grouping(env1, "AccEByEm_Grouping", "AccidentSerachByEm", "employeename", "employeename text 10"));
    c.add(grouping(env1, "AccEBySafety_Grouping", "AccidentSerachBySafety", "safetyname", "safetyname text 10"));
    c.add(grouping(env1, "AccCByID_Grouping", "AccidentSerachCByID", "SerialNumber", "accidentid integer"));
    c.add(grouping(env1, "AccCBySN_Grouping", "AccidentCSerachBySN", "SerialNumber", "SerialNumber text 15"));
    c.add(grouping(env1, "AccCByCu_Grouping", "AccidentSerachByCu", "customername", "customername text 50"));
    c.add(grouping(env1, "AccCBySafety_Grouping", "AccidentCSerachBySafety", "safetyname", "safetyname text 10"));

    // Spare parts in store
    c.add(grouping(env1, "FittingsItemByType_Grouping", "FittingsInStoreSerachByType", "fittingstypename", "fittingstypename text 15"));
    c.add(grouping(env1, "FittingsItemByName_Grouping", "FittingsInStoreSerachByName", "fittingsname", "fittingsname text 15"));
    c.add(grouping(env1, "FittingsItemByDealer_Grouping", "FittingsInStoreSerachByDealerName", "dealername", "dealername text 15"));
    c.add(grouping(env1, "FittingsItemByEmployee_Grouping", "FittingsInStoreSerachByEmployeeName", "employeename", "employeename text 15"));
    c.add(grouping(env1, "FittingsItemAll_Grouping", "FittingsInStoreSerach", "fittingsname"));
    c.add(grouping(env1, "FittingsItemByDate_Grouping", "FittingsInStoreSerachByDate", "fittingsname", "DatePurchased date"));
    c.add(grouping(env1, "FittingsItemByDateD_Grouping", "FittingsInStoreSerachByDateD", "fittingsname", "DatePurchased date"));
    c.add(grouping(env1, "FittingsItemByDateX_Grouping", "FittingsInStoreSerachByDateX", "fittingsname", "DatePurchased date"));
    c.add(grouping(env1, "FittingsItemByDateIn_Grouping", "FittingsInStoreSerachByDateIn", "fittingsname", "DatePurchased1 date, DatePurchased2 date"));

    // Master data
    c.add(procedure(env2, "RepairShopAll", "RepairShopSerach"));
    c.add(procedure(env2, "RepairShopByID", "RepairShopSerach1", "RepairShopID integer"));
    c.add(procedure(env2, "EmployeeAll", "EmployeeSerach"));
    c.add(procedure(env2, "EmployeeByID", "EmployeeSerach1", "EmployeeID integer"));
    c.add(procedure(env2, "SafetyAll", "SafetySerach"));
    c.add(procedure(env2, "SafetyByID", "SafetySerach1", "SafetyID integer"));
    c.add(procedure(env2, "DealerAll", "DealerSerach"));

    // Vehicles on hire
    c.add(procedure(env2, "OnHireByAll", "OnHireSerach"));
    c.add(procedure(env2, "OnHireByPactID", "OnHireSerachByPactID", "PactID text 66"));
    c.add(procedure(env2, "OnHireByVN", "OnHireSerachByVN", "vehiclename text 20"));
    c.add(grouping(env2, "OnHireByCN_Grouping", "OnHireSerachByCN", "vehiclename", "CustomerNumber text 20"));
    c.add(procedure(env2, "OnHireBySN", "OnHireSerachBySN", "SerialNumber text 20"));
    c.add(procedure(env2, "OnHireByDateOut", "OnHireSerachByDateOut", "dateoffyuju date"));
    c.add(procedure(env2, "OnHireByDate", "OnHireSerachByDate", "yy integer, mm integer, dd integer"));
    c.add(procedure(env2, "EndHireByPactID", "EndHireByID", "pactid text 66"));

    // Spare-parts use
    c.add(grouping(env2, "FitUseByType_Grouping", "FittingsUseSerachByType", "fittingstypename", "fittingstypename text 15"));
    c.add(grouping(env2, "FitUseByName_Grouping", "FittingsUseSerachByName", "fittingsname", "fittingsname text 15"));
    c.add(grouping(env2, "FitUseBySN_Grouping", "FittingsUseSerachBySN", "SerialNumber", "SerialNumber text 15"));
    c.add(grouping(env2, "FitUseByEm_Grouping", "FittingsUseSerachByEm", "employeename", "employeename text 15"));

    // Rental history by plate
    c.add(grouping(env2, "HireHisPSNAll_Grouping", "HireHisPSNAll", "SerialNumber", "SerialNumber text 15"));
    c.add(grouping(env2, "HireHisPSND_Grouping", "CustomerOrderHisPSNOffD", "SerialNumber", "DateOff date, SerialNumber text 15"));
    c.add(grouping(env2, "HireHisPSNX_Grouping", "CustomerOrderHisPSNOffX", "SerialNumber", "DateOff date, SerialNumber text 15"));
    c.add(grouping(env2, "HireHisPSNIn_Grouping", "CustomerOrderHisPSNOffIn", "SerialNumber", "Date1 date, Date2 date, SerialNumber text 15"));

    // Rental income statistics
    c.add(procedure(env3, "InComeBySN", "InComeBySN"));
    c.add(procedure(env3, "InComeBySNM", "InComeBySNM", "DateM date"));
    c.add(procedure(env3, "InComeBySNIn", "InComeBySNIn", "Date1 date, Date2 date"));
    c.add(procedure(env3, "InComeByVN", "InComeByVN"));
    c.add(procedure(env3, "InComeByVNM", "InComeByVNM", "DateOff date"));
    c.add(procedure(env3, "InComeByVNIn", "InComeByVNIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(env3, "InComeByCu", "InComeByCu"));
    c.add(procedure(env3, "InComeByCuM", "InComeByCuM", "DateOff date"));
    c.add(procedure(env3, "InComeByCuIn", "InComeByCuIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(env3, "InComeByCuType", "InComeByCuType"));
    c.add(procedure(env3, "InComeByCuTypeM", "InComeByCuTypeM", "DateOff date"));
    c.add(procedure(env3, "InComeByCuTypeIn", "InComeByCuTypeIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(env3, "InComeByHireModal", "InComeByHireModal"));
    c.add(procedure(env3, "InComeByHireModalM", "InComeByHireModalM", "DateOff date"));
    c.add(procedure(env3, "InComeByHireModalIn", "InComeByHireModalIn", "DateOff1 date, DateOff2 date"));

    // Expense statistics
    c.add(procedure(env3, "OutComeByFix", "OutComeFixBySN"));
    c.add(procedure(env3, "OutComeByFixB", "OutComeFixBySNB", "DateOff date"));
    c.add(procedure(env3, "OutComeByFixIn", "OutComeFixBySNIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(env3, "OutComeByAddOil", "OutComeAddOilBySN"));
    c.add(procedure(env3, "OutComeByAddOilB", "OutComeAddOilBySNB", "dateon date"));
    c.add(procedure(env3, "OutComeByAddOilIn", "OutComeAddOilBySNIn", "dateon1 date, dateon2 date"));
    c.add(procedure(env3, "OutComeByFit", "OutComeFittingBySN"));
    c.add(procedure(env3, "OutComeByFitB", "OutComeFittingBySNB", "DatePurchased date"));
    c.add(procedure(env3, "OutComeByFitIn", "OutComeFittingBySNIn", "DatePurchased1 date, DatePurchased2 date"));
    c.add(procedure(env3, "OutComeBySafe", "OutComeSafetyBySN"));
    c.add(procedure(env3, "OutComeBySafeB", "OutComeSafetyBySNB", "DateOn date"));
    c.add(procedure(env3, "OutComeBySafeIn", "OutComeSafetyBySNIn", "DateOn1 date, DateOn2 date"));
    c.add(procedure(env3, "OutComeByOther", "OutComeOtherFeeBySN"));
    c.add(procedure(env3, "OutComeByOtherB", "OutComeOtherFeeBySNB", "dateput date"));
    c.add(procedure(env3, "OutComeByOtherIn", "OutComeOtherFeeBySNIn", "dateput1 date, dateput2 date"));
    c.add(procedure(env3, "OutComeByAcc", "OutComeAccidentBySN"));
    c.add(procedure(env3, "OutComeByAccB", "OutComeAccidentBySNB", "HappenDate date"));
    c.add(procedure(env3, "OutComeByAccIn", "OutComeAccidentBySNIn", "HappenDate1 date, HappenDate2 date"));

    // Other fees
    c.add(procedure(env3, "OtherFeeAll", "OtherFeeSerach"));
    c.add(procedure(env3, "OtherFeeByID", "OtherFeeSerachByID", "otherfeeid integer"));
    c.add(procedure(env3, "OtherFeeByName", "OtherFeeSerachByName", "otherfeename text 15"));
    c.add(procedure(env3, "OtherFeeBySN", "OtherFeeSerachBySN", "SerialNumber text 15"));
    c.add(procedure(env3, "OtherFeeByEm", "OtherFeeSerachByEm", "employeename text 15"));
    c.add(procedure(env3, "OtherFeeByDateM", "OtherFeeSerachByDateM", "dateput date"));
    c.add(procedure(env3, "OtherFeeByDateIn", "OtherFeeSerachByDateIn", "dateput1 date, dateput2 date"));

    // Single records and lists
    c.add(procedure(env3, "HireCarRe", "HireCarDrp", "PactID text 66"));
    c.add(procedure(env3, "RShopAll", "RShopSerach"));
    c.add(procedure(env3, "RShopByID", "RShopSerachByID", "RShopID integer"));
    c.add(procedure(env3, "YuDingAll", "YuDingSerach"));
    c.add(procedure(env3, "YuDingByID", "YuDingSerachByID", "yudingid integer"));
    c.add(procedure(env3, "YuDingByNumber", "YuDingSerachByNumber", "yudingnumber text 66"));
    c.add(procedure(env3, "MoveAll", "VehicleMoveSerach"));
    c.add(procedure(env3, "MoveByID", "VehicleMoveSerachByID", "moveid integer"));
    c.add(procedure(env3, "AskByPactID", "AskSearchByPactID", "PactID text 66"));
    c.add(procedure(env3, "ShowAnDrp", "AnDrpShow"));
    c.add(procedure(env3, "JDByID", "JDSearchByID", "jdid integer"));
    c.add(procedure(env3, "JYByHireID", "JiuYuanSearchByHireID", "HireID text 30"));
    c.add(procedure(env3, "TSByID", "TSSearchByID", "tsid integer"));
    c.add(procedure(env3, "QFAll", "CustomerByAccount"));
    c.add(procedure(env3, "HMDAll", "HMDSearch"));
    c.add(procedure(env3, "DCQZByID", "DCSearchbyID", "DCID integer"));
    c.add(procedure(env3, "SCarByID", "SCarSearchByID", "scarid integer"));
    c.add(procedure(env3, "PCD", "PJSearchByYW", "ywbh text 20"));
    {
        // On the vehicle-exchange database.
        report::CommandDef d = procedure(env3, "DiaoChe", "DCSQSerachByFCFID", "DCSQID text 50");
        d.exchange = true;
        c.add(std::move(d));
    }
}

}  // namespace zarv::reports

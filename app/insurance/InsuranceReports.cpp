// The insurance's report commands: one policy, one accident of each kind, the
// insurers, and the families of the policies and of the accidents of
// employees and of customers.
#include "app/reports/Family.h"
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

// The policies by insurer, employee, insurance type, plate, in force or
// expired today, or all; grouped by plate unless by another criterion.
Family policies() {
    const std::vector<ArgDef> today = {{ArgKind::Today}};
    Family f{kEnv1};  // its designs are still to come
    f.criteria = {
        {"safetyname text 30", "safetyname", "保险公司名称",
         {{Scope::All, "BuySafetyBySafetyName_Grouping", "BuySafetyShowBySafetyName"}}},
        {"employeename text 30", "employeename", "经办人", {{Scope::All, "BuySafetyByEm_Grouping", "BuySafetyShowByEm"}}},
        {"safetytypename text 30", "safetytypename", "保险名称",
         {{Scope::All, "BuySafetyBySafetyType_Grouping", "BuySafetyShowBySafetyTypeName"}}},
        {"SerialNumber text 50", "SerialNumber", "车牌号",
         {{Scope::All, "BuySafetyBySN_Grouping", "BuySafetyShowBySerialNumber"}}},
        {"", "SerialNumber", "车牌号",
         {{Scope::All, "BuySafetyByDateIn_Grouping", "BuySafetyShowByDateIn", "", "DateOn date", "", today}}},
        {"", "SerialNumber", "车牌号",
         {{Scope::All, "BuySafetyByDateOut_Grouping", "BuySafetyShowByDate", "", "DateOn date", "", today}}},
        {"", "SerialNumber", "车牌号", {{Scope::All, "BuySafetyAll_Grouping", "BuySafetyShow"}}},
    };
    return f;
}

// The accidents of employees and of customers by plate, the one responsible,
// insurer, or all.
Family employeeAccidents() {
    Family f{kEnv1};  // its designs are still to come
    f.criteria = {
        {"SerialNumber text 50", "SerialNumber", "车牌号", {{Scope::All, "AccEBySN_Grouping", "AccidentSerachBySN"}}},
        {"employeename text 30", "employeename", "责任人", {{Scope::All, "AccEByEm_Grouping", "AccidentSerachByEm"}}},
        {"safetyname text 30", "safetyname", "投保公司",
         {{Scope::All, "AccEBySafety_Grouping", "AccidentSerachBySafety"}}},
        {"", "", "", {{Scope::All, "AccEByAll", "AccidentSerach"}}},
    };
    return f;
}

Family customerAccidents() {
    Family f{kEnv1};  // its designs are still to come
    f.criteria = {
        {"SerialNumber text 50", "SerialNumber", "车牌号", {{Scope::All, "AccCBySN_Grouping", "AccidentCSerachBySN"}}},
        {"customername text 50", "customername", "责任人", {{Scope::All, "AccCByCu_Grouping", "AccidentSerachByCu"}}},
        {"safetyname text 30", "safetyname", "投保公司",
         {{Scope::All, "AccCBySafety_Grouping", "AccidentCSerachBySafety"}}},
        {"", "", "", {{Scope::All, "AccCByAll", "AccidentCSerachByAll"}}},
    };
    return f;
}

}  // namespace

ZARV_REPORTS(insurance) {
    using report::grouping;
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv1, "dbo_BuySafeSerachByID", "BuySafeSerachByID", "buysafetyid integer"));
    c.add(grouping(kEnv1, "BuySafetyByID_Grouping", "BuySafetyShowByID", "SerialNumber", "buysafetyid integer"));
    c.add(grouping(kEnv1, "AccEByID_Grouping", "AccidentSerachByID", "SerialNumber", "accidentid integer"));
    c.add(grouping(kEnv1, "AccCByID_Grouping", "AccidentSerachCByID", "SerialNumber", "accidentid integer"));
    c.add(procedure(kEnv2, "SafetyAll", "SafetySerach"));
    c.add(procedure(kEnv2, "SafetyByID", "SafetySerach1", "SafetyID integer"));
    addFamily(library, policies());
    addFamily(library, employeeAccidents());
    addFamily(library, customerAccidents());
}

}  // namespace zarv::reports

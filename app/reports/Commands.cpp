#include "app/reports/Reports.h"

namespace zarv::reports {

// The commands of the areas not built yet (the statistics, the operating
// analysis, the other fees), each with its procedure and its parameters in
// call order; an area that lands takes its commands into its own folder. And
// the request print of the vehicle exchange, which has no area of the program.
ZARV_REPORTS(areas_to_come) {
    report::CommandCatalog& c = library.commands;
    using report::procedure;

    // Rental income statistics
    c.add(procedure(kEnv3, "InComeBySN", "InComeBySN"));
    c.add(procedure(kEnv3, "InComeBySNM", "InComeBySNM", "DateM date"));
    c.add(procedure(kEnv3, "InComeBySNIn", "InComeBySNIn", "Date1 date, Date2 date"));
    c.add(procedure(kEnv3, "InComeByVN", "InComeByVN"));
    c.add(procedure(kEnv3, "InComeByVNM", "InComeByVNM", "DateOff date"));
    c.add(procedure(kEnv3, "InComeByVNIn", "InComeByVNIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(kEnv3, "InComeByCu", "InComeByCu"));
    c.add(procedure(kEnv3, "InComeByCuM", "InComeByCuM", "DateOff date"));
    c.add(procedure(kEnv3, "InComeByCuIn", "InComeByCuIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(kEnv3, "InComeByCuType", "InComeByCuType"));
    c.add(procedure(kEnv3, "InComeByCuTypeM", "InComeByCuTypeM", "DateOff date"));
    c.add(procedure(kEnv3, "InComeByCuTypeIn", "InComeByCuTypeIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(kEnv3, "InComeByHireModal", "InComeByHireModal"));
    c.add(procedure(kEnv3, "InComeByHireModalM", "InComeByHireModalM", "DateOff date"));
    c.add(procedure(kEnv3, "InComeByHireModalIn", "InComeByHireModalIn", "DateOff1 date, DateOff2 date"));

    // Expense statistics
    c.add(procedure(kEnv3, "OutComeByFix", "OutComeFixBySN"));
    c.add(procedure(kEnv3, "OutComeByFixB", "OutComeFixBySNB", "DateOff date"));
    c.add(procedure(kEnv3, "OutComeByFixIn", "OutComeFixBySNIn", "DateOff1 date, DateOff2 date"));
    c.add(procedure(kEnv3, "OutComeByAddOil", "OutComeAddOilBySN"));
    c.add(procedure(kEnv3, "OutComeByAddOilB", "OutComeAddOilBySNB", "dateon date"));
    c.add(procedure(kEnv3, "OutComeByAddOilIn", "OutComeAddOilBySNIn", "dateon1 date, dateon2 date"));
    c.add(procedure(kEnv3, "OutComeByFit", "OutComeFittingBySN"));
    c.add(procedure(kEnv3, "OutComeByFitB", "OutComeFittingBySNB", "DatePurchased date"));
    c.add(procedure(kEnv3, "OutComeByFitIn", "OutComeFittingBySNIn", "DatePurchased1 date, DatePurchased2 date"));
    c.add(procedure(kEnv3, "OutComeBySafe", "OutComeSafetyBySN"));
    c.add(procedure(kEnv3, "OutComeBySafeB", "OutComeSafetyBySNB", "DateOn date"));
    c.add(procedure(kEnv3, "OutComeBySafeIn", "OutComeSafetyBySNIn", "DateOn1 date, DateOn2 date"));
    c.add(procedure(kEnv3, "OutComeByOther", "OutComeOtherFeeBySN"));
    c.add(procedure(kEnv3, "OutComeByOtherB", "OutComeOtherFeeBySNB", "dateput date"));
    c.add(procedure(kEnv3, "OutComeByOtherIn", "OutComeOtherFeeBySNIn", "dateput1 date, dateput2 date"));
    c.add(procedure(kEnv3, "OutComeByAcc", "OutComeAccidentBySN"));
    c.add(procedure(kEnv3, "OutComeByAccB", "OutComeAccidentBySNB", "HappenDate date"));
    c.add(procedure(kEnv3, "OutComeByAccIn", "OutComeAccidentBySNIn", "HappenDate1 date, HappenDate2 date"));

    // Other fees
    c.add(procedure(kEnv3, "OtherFeeAll", "OtherFeeSerach"));
    c.add(procedure(kEnv3, "OtherFeeByID", "OtherFeeSerachByID", "otherfeeid integer"));
    c.add(procedure(kEnv3, "OtherFeeByName", "OtherFeeSerachByName", "otherfeename text 50"));
    c.add(procedure(kEnv3, "OtherFeeBySN", "OtherFeeSerachBySN", "SerialNumber text 50"));
    c.add(procedure(kEnv3, "OtherFeeByEm", "OtherFeeSerachByEm", "employeename text 30"));
    c.add(procedure(kEnv3, "OtherFeeByDateM", "OtherFeeSerachByDateM", "dateput date"));
    c.add(procedure(kEnv3, "OtherFeeByDateIn", "OtherFeeSerachByDateIn", "dateput1 date, dateput2 date"));

    {
        // On the vehicle-exchange database.
        report::CommandDef d = procedure(kEnv3, "DiaoChe", "DCSQSerachByFCFID", "DCSQID text 50");
        d.exchange = true;
        c.add(std::move(d));
    }
}

}  // namespace zarv::reports

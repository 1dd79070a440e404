/*
 * Defines the printed reports of the other fees: a family of filtered tables that share one
 * layout, and a sheet for a single fee. Registering the family adds the tables to the report
 * library; the sheet's command and design are added separately.
 */
#include "app/fees/FeeReports.h"

#include "app/reports/Reports.h"

namespace zarv::reports {

using report::Align;

const Family& otherFees() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const Family f = [] {
        Family f{kEnv3,
                 QStringLiteral("其它费用表"),
                 {column("车牌号", "SerialNumber"), column("费用名称", "otherfeename"), column("产生时间", "dateput"),
                  column("金额(元)", "fee", Align::Right), column("经办人", "employeename"),
                  column("备注", "descr", Align::Left, 2000)},
                 {report::count("otherfeeid", "记录数:"), report::sum("fee", "金额总计(元):")}};
        f.dates("dateput", "dateput1", "dateput2");
        // Text parameters as wide as the columns they are matched against.
        f.criteria = {
            {.members = {{Scope::All, "OtherFeeAll", "OtherFeeSerach", "drpOtherFeeAll"}}},
            {.value = "SerialNumber text 50",
             .members = {{Scope::All, "OtherFeeBySN", "OtherFeeSerachBySN", "drpOtherFeeBySN"}}},
            {.value = "otherfeename text 50",
             .members = {{Scope::All, "OtherFeeByName", "OtherFeeSerachByName", "drpOtherFeeByName"}}},
            {.value = "employeename text 30",
             .members = {{Scope::All, "OtherFeeByEm", "OtherFeeSerachByEm", "drpOtherFeeByEm"}}},
            {.members = {{Scope::After, "OtherFeeByDateM", "OtherFeeSerachByDateM", "drpOtherFeeByDateM"},
                         {Scope::Between, "OtherFeeByDateIn", "OtherFeeSerachByDateIn", "drpOtherFeeByDateIn"}}},
        };
        return f;
    }();
    return f;
}

ZARV_REPORTS(fees) {
    addFamily(library, otherFees());
    // The single fee is no member of the family, so its command is added by hand. The design below
    // finds it by the name "OtherFeeByID"; the two must match.
    library.commands.add(report::procedure(kEnv3, "OtherFeeByID", "OtherFeeSerachByID", "otherfeeid integer"));
    report::RecordDef one = recordDesign(
        "drpOtherFeeByID", "其它费用表", kEnv3, "OtherFeeByID",
        {field("车牌号", "SerialNumber"), field("费用名称", "otherfeename"), field("产生时间", "dateput"),
         field("金额(元)", "fee"), field("经办人", "employeename"), field("备注", "descr")});
    one.pageNumbers = true;
    library.addDesign(report::buildRecord(one));
}

}  // namespace zarv::reports

// The insurers' list of the report menu.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(insurer_list) {
    using report::Align;
    // The rows come from the SafetyAll command, which is registered without a parameter, so
    // nothing chosen by the user narrows the list. The closing line counts SafetyID. The post code
    // has no column here.
    library.addDesign(flatList("drpSafetyAll", "保险公司表", kEnv2, "SafetyAll",
                               {column("公司名称", "SafetyName", Align::Left, 1800),
                                column("地址", "Address", Align::Left, 2000), column("电话", "Phone", Align::Left, 1300),
                                column("传真", "Fax", Align::Left, 1300), column("电子邮件", "Email", Align::Left, 1500),
                                column("联系人", "Contract"), column("备注", "Descri")},
                               {report::count("SafetyID", "保险公司总数:")}));
}

}  // namespace zarv::reports

// The repair shops' list of the report menu.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(repair_shops) {
    using report::Align;
    // The rows come from the command RepairShopAll, registered with the repair commands; the
    // closing line counts them by name. Contract is the field shown as the contact person, so keep
    // its spelling.
    library.addDesign(flatList("drpRepairShopSerach", "维修厂表", kEnv2, "RepairShopAll",
                               {column("维修厂名", "RepairShopName", Align::Left, 2000),
                                column("地址", "Address", Align::Left, 2600), column("电话", "Phone", Align::Left, 1500),
                                column("电子邮件", "Email", Align::Left, 1800), column("联系人", "Contract")},
                               {report::count("RepairShopName", "维修部总数:")}));
}

}  // namespace zarv::reports

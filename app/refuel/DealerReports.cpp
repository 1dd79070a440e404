// The parts dealers' list of the report menu.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(dealer_list) {
    using report::Align;
    // Five columns set an alignment and a width; 联系人 gives neither and takes the defaults of
    // column(). The single total counts DealerID under its own caption, below the listed dealers'
    // rows.
    library.addDesign(flatList("drpDealerAll", "零部件商表", kEnv2, "DealerAll",
                               {column("名称", "DealerName", Align::Left, 1800),
                                column("地址", "Address", Align::Left, 2200), column("电话", "Phone", Align::Left, 1400),
                                column("电子邮件", "Email", Align::Left, 1600), column("联系人", "Contract"),
                                column("备注", "Descri", Align::Left, 1500)},
                               {report::count("DealerID", "零部件商表总数:")}));
}

}  // namespace zarv::reports

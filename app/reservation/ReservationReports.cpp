// The reservations' report commands: every reservation (all shops' or one's),
// and one by its ID or its number; the list of the report menu.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(reservation_commands) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv3, "YuDingAll", "YuDingSerach"));
    c.add(procedure(kEnv3, "YuDingByID", "YuDingSerachByID", "yudingid integer"));
    c.add(procedure(kEnv3, "YuDingByNumber", "YuDingSerachByNumber", "yudingnumber text 66"));
    // The reservations whose vehicle is now at the shop.
    c.add(procedure(kEnv3, "YuDingAllR", "YuDingSerachR", "R text 100"));
    using report::Align;
    library.addDesign(flatList("drpYuDingByAll", "车辆预定表", kEnv3, "YuDingAll",
                               {column("预定编号", "yudingnumber", Align::Left, 3200),
                                column("客户名称", "customername", Align::Left, 1500),
                                column("车牌号", "SerialNumber", Align::Left, 1400), column("取车时间", "dateon", Align::Left, 2600),
                                column("还车时间", "dateoff", Align::Left, 2600),
                                column("当前位置", "rshopname", Align::Left, 1200),
                                column("取车位置", "position2", Align::Left, 1200)},
                               {report::count("yudingid", "记录总数:")}));
}

}  // namespace zarv::reports

// The fleet operations' report commands: the transfers with their list, one
// transfer, one loan.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(fleetops_commands) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv3, "MoveAll", "VehicleMoveSerach"));
    c.add(procedure(kEnv3, "MoveByID", "VehicleMoveSerachByID", "moveid integer"));
    c.add(procedure(kEnv3, "JDByID", "JDSearchByID", "jdid integer"));
    using report::Align;
    report::ListDef moves = listDesign("drpMoveAll", "调配车辆", kEnv3, "MoveAll");
    moves.title = QStringLiteral("车辆调配表");
    moves.columns = {column("车牌号", "SerialNumber"), column("当前位置", "positionnow"),
                     column("调配至", "positionto"), column("开始时间", "dateon", Align::Left, 1500),
                     column("预计结束时间", "dateoffyj", Align::Left, 1500),
                     column("结束时间", "dateoff", Align::Left, 1500), column("经办人", "employeename"),
                     column("司机", "driver")};
    moves.totals = {report::count("moveid", "记录总数:")};
    moves.width = 10900;  // three dates and times whole on their line
    library.addDesign(fittedList(moves));
}

}  // namespace zarv::reports

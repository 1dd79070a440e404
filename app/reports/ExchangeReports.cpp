// The request print of the vehicle exchange, which has no area of the
// program: one request by its ID, on the exchange database.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(exchange) {
    report::CommandDef d = report::procedure(kEnv3, "DiaoChe", "DCSQSerachByFCFID", "DCSQID text 50");
    d.exchange = true;
    library.commands.add(std::move(d));
    report::RecordDef r = recordDesign(
        "drpDCSQ", "打印", kEnv3, "DiaoChe",
        {field("发出方", "FCF"), field("接受方", "JSF"), field("车辆厂牌", "CP"), field("车辆型号", "XH"),
         field("车牌号", "SN"), field("颜色", "Color"), field("申请时间", "SQSJ"), field("状态", "Status"),
         field("用车时间", "YCSJ"), field("用车天数", "YCTS"), field("具体要求", "QTYQ"), field("备注", "Descri")});
    r.title = QStringLiteral("调车申请表");
    library.addDesign(report::buildRecord(r));
}

}  // namespace zarv::reports

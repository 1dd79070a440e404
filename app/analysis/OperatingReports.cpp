// The printed operating analysis: the command that reads the stored rows and
// the design drpan over it.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(operating_analysis) {
    library.commands.add(report::procedure(kEnv3, "ShowAnDrp", "AnDrpShow"));
    report::RecordDef an = recordDesign(
        "drpan", "经营统计", kEnv3, "ShowAnDrp",
        {field("统计对象", "AnObject"), field("起始时间", "Start"), field("终止时间", "Endtime"),
         field("租赁收入(元)", "HireIn"), field("加油支出(元)", "OilOut"), field("维修支出(元)", "FixOut"),
         field("保险支出(元)", "SaftOut"), field("其他支出(元)", "OtherOut"), field("零部支出(元)", "FitOut"),
         field("违章支出(元)", "AccOut"), field("毛利润(元)", "YingLi")});
    an.title = QStringLiteral("经营统计表");
    an.pageNumbers = true;
    library.addDesign(report::buildRecord(an));
}

}  // namespace zarv::reports

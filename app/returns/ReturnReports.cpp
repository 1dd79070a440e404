// The settlement sheet of a returned or swapped contract, over its command.
#include "app/reports/Reports.h"

namespace zarv::app::returns {

namespace {

using reports::field;

constexpr const char* kBalance = "退款金额";

// The contract above, its fees and balance below in the report footer, which
// goes on to a further page when both do not fit on one. The rent and the two
// excess amounts print the fees charged (hirefee, dfee, tfee), and the deposit
// held back against violations stands beside the advance and the refund.
report::Design settlementSheet() {
    report::RecordDef r = reports::recordDesign(
        "drpHireComplete", "收车结算表", reports::kEnv1, "dbo_HireCompleteDrp",
        {field("合同编号", "pactid"), field("车辆名称", "vehiclename"), field("车牌号", "SerialNumber"),
         field("客户名称", "customername"), field("出车日期", "dateon"), field("还车日期", "dateoffyuju"),
         field("实际时间", "dateoff"), field("租赁模式", "hiremodal"), field("出车天数", "zcts"),
         field("押金(元)", "deposit"), field("颜色", "color"), field("日距离限制", "limit"), field("手写合同号", "pawn"),
         field("还车位置", "rshopname"), field("租车经办人", "employeename1"), field("还车经办人", "employeename2")});
    r.title = QStringLiteral("收车结算表");
    r.perRow = 2;
    report::Design d = report::buildRecord(r);

    report::RecordDef f = r;
    f.fields = {field("车辆租金", "hirefee"), field("超距金额", "dfee"), field("超时金额", "tfee"),
                field("高速", "chesunfee"), field("燃油费用", "oilfee"), field("高速", "otherfee"),
                field("事故救援费", "jyf"), field("停驶损失费", "tsf"), field("加速折旧费", "zjf"),
                field("费用总计", "sumfee"), field("预交金额", "yj"), field("违章押金(元)", "wzyj"),
                field("累计公里", "ljgls"), field("欠费金额", "Arrearage"), field(kBalance, "patchpay"),
                field("备注", "descriptio")};
    const report::Section fees = report::buildRecord(f).section(report::SectionKind::Detail);
    report::Section& footer = d.section(report::SectionKind::ReportFooter);
    for (report::Control& c : footer.controls) c.top += fees.height;
    for (report::Control c : fees.controls) {
        c.name = QStringLiteral("Fee") + c.name;
        if (c.field == QLatin1String("wzyj")) c.places = 2;  // money, though no table keeps it under this name
        // The balance is captioned by its sign: money paid now or money handed back.
        if (c.kind == report::ControlKind::Label && c.text == QString::fromUtf8(kBalance)) {
            c.kind = report::ControlKind::TextBox;
            c.field = QStringLiteral("patchcaption");
            c.rowset = report::childRowset(d.command);
            c.text.clear();
        }
        footer.controls.push_back(c);
    }
    footer.height += fees.height;
    return d;
}

}  // namespace

ZARV_REPORTS(returns) {
    library.commands.add(report::procedure(reports::kEnv1, "dbo_HireCompleteDrp", "HireCompleteDrp", "pactid text 100"));
    library.addDesign(settlementSheet());
}

}  // namespace zarv::app::returns

// The prints of the membership windows: a payment receipt, a deposit refund,
// a blacklist entry, a bad record and a customer in arrears; and the lists of
// the blacklist and of the customers in arrears.
#include "app/reports/Reports.h"

namespace zarv::reports {

// Registers the commands first and then the designs that use them. The two are tied by name only:
// a design's fourth text must equal a command's name, and each field or column names a column of
// that command's result, so a rename on one side has to be made on the other.
ZARV_REPORTS(members) {
    using report::procedure;
    using report::statement;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv3, "HMDAll", "HMDSearch"));
    // The declared parameter is filled by the caller of the print; HMDEntry::print() passes the
    // entry's ID for it.
    c.add(procedure(kEnv3, "HMDByID", "HMDSearchByID", "HMDID integer"));
    c.add(procedure(kEnv3, "BLByID", "BLSearchbyid", "HMDID integer"));
    c.add(procedure(kEnv3, "QFAll", "CustomerByAccount"));
    c.add(procedure(kEnv3, "QFByID", "CustomerByAccountbyid", "CustomerID integer"));
    // The one payment row a receipt is for, and the one deposit a refund form is for.
    c.add(statement(kEnv3, "SKD", "select * from fktx where FKTXID = ?", "FKTXID integer"));
    // The question mark takes the single declared parameter, so the form prints the deposit with
    // that ID.
    c.add(statement(kEnv3, "TK", "select * from dzyj where DZYJID = ?", "DZYJID integer"));

    using report::Align;
    // A list design prints one line for each row of its command and needs no parameter, unlike the
    // single record designs further down.
    library.addDesign(flatList("drpHMDAll", "黑名单", kEnv3, "HMDAll",
                               {column("客户名称", "customername", Align::Left, 2500),
                                column("联系电话", "Phone", Align::Left, 2000), column("生效时间", "dateon", Align::Left, 2500),
                                column("审核人", "shenhe")}));
    library.addDesign(flatList("drpQFAll", "欠费单", kEnv3, "QFAll",
                               {column("客户编号", "CustomerNumber"), column("客户名称", "CustomerName", Align::Left, 1500),
                                column("电话", "Phone", Align::Left, 1300), column("客户类型", "CType"),
                                column("状态", "Status"), column("账户金额", "Account", Align::Right),
                                column("备注", "Descriptio", Align::Left, 1500)}));
    library.addDesign(report::buildRecord(recordDesign(
        "drpFK", "收款单", kEnv3, "SKD",
        {field("合同编号", "HTBH"), field("本次付款", "JK"), field("未付金额", "YK"), field("付款时间", "DateOn"),
         field("付款方式", "FKFS"), field("客户编号", "BH"), field("客户名称", "MC"), field("电话", "Phone"),
         field("车牌号", "SN")})));
    // Kept in a variable because its title is set separately: the design is named 退违章押金 but prints
    // under 退违章押金表.
    report::RecordDef refund = recordDesign(
        "drpTK", "退违章押金", kEnv3, "TK",
        {field("合同编号", "HTBH"), field("车牌号", "SN"), field("客户编号", "BH"), field("客户名称", "MC"),
         field("租车时间", "DateOn"), field("还车时间", "DateOff"), field("押金", "YJ"), field("退款金额", "TK"),
         field("退款时间", "TKSJ"), field("违章情况", "WZ")});
    refund.title = QStringLiteral("退违章押金表");
    library.addDesign(report::buildRecord(refund));
    // Each with its page numbers.
    const auto numbered = [&library](report::RecordDef r) {
        // The definition is taken by value, so the flag is set on the lambda's own copy before the
        // design is built from it.
        r.pageNumbers = true;
        library.addDesign(report::buildRecord(r));
    };
    // ShenHe and DateOn are captioned 经办人 and 受理时间 on this print, while the entry window calls the
    // same columns 审核人 and 生效时间.
    numbered(recordDesign(
        "drpHMDByID", "黑名单", kEnv3, "HMDByID",
        {field("地址", "Address"), field("客户名称", "CustomerName"), field("联系电话", "Phone"), field("原因", "Reason"),
         field("处理结果", "CLJG"), field("经办人", "ShenHe"), field("受理时间", "DateOn"), field("备注", "Descri")}));
    numbered(recordDesign(
        "drpBLByID", "不良记录表", kEnv3, "BLByID",
        {field("客户名称", "CustomerName"), field("地址", "Address"), field("联系电话", "Phone"), field("原因", "Reason"),
         field("处理结果", "CLJG"), field("审核人", "ShenHe"), field("生效时间", "DateOn"), field("备注", "Descri"),
         field("审核人", "Employee"), field("解除时间", "DateOff")}));
    // Prints one customer through the command that takes a CustomerID; drpQFAll above lists the
    // customers in arrears from its own command, without a parameter.
    numbered(recordDesign(
        "drpQFByID", "欠费单", kEnv3, "QFByID",
        {field("客户编号", "CustomerNumber"), field("客户名称", "CustomerName"), field("地址", "Address"),
         field("电话", "Phone"), field("备注", "Descriptio"), field("客户类型", "CType"), field("状态", "Status"),
         field("审核人", "ShenHe"), field("账户金额(元)", "Account")}));
}

}  // namespace zarv::reports

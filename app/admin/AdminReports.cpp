// The employees' and shops' report commands, their lists of the report menu,
// and the record designs the employee and shop view dialogs print.
#include "app/reports/Reports.h"

namespace zarv::reports {

// Adds the commands that fetch the rows and the designs that print them. A design finds its
// command by environment and name, so "EmployeeAll" under kEnv2 must read the same in the command
// and in the design; renaming one means renaming both.
ZARV_REPORTS(admin) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv2, "EmployeeAll", "EmployeeSerach"));
    // The ByID commands declare an integer parameter, which picks the one record that a record
    // design prints.
    c.add(procedure(kEnv2, "EmployeeByID", "EmployeeSerach1", "EmployeeID integer"));
    c.add(procedure(kEnv3, "RShopAll", "RShopSerach"));
    c.add(procedure(kEnv3, "RShopByID", "RShopSerachByID", "RShopID integer"));
    library.addDesign(report::buildRecord(recordDesign(
        "drpEmployeeByID", "员工表", kEnv2, "EmployeeByID",
        {field("员工姓名", "EmployeeName"), field("性别", "Sex"), field("年龄", "Age"), field("身份证号", "License"),
         field("驾驶执照号", "Card"), field("地址", "Address"), field("电话", "Phone"), field("聘用时间", "PyTime"),
         field("学历", "Degreen"), field("备注", "Descri")})));
    using report::Align;
    // The ID and licence numbers at their full size: the page's whole width.
    report::ListDef employees = listDesign("drpEmployeeAll", "员工表", kEnv2, "EmployeeAll");
    // The column widths add up to the list's width set below: 1100 + 600 + 600 + 2400 + 2400 +
    // 1200 + 1900 + 700 = 10900. Widening one column means narrowing another or raising the width
    // with it.
    employees.columns = {column("员工姓名", "EmployeeName", Align::Left, 1100), column("性别", "Sex", Align::Left, 600),
                         column("年龄", "Age", Align::Left, 600), column("身份证号", "License", Align::Left, 2400),
                         column("驾驶执照号", "Card", Align::Left, 2400), column("聘用时间", "PyTime", Align::Left, 1200),
                         column("电话", "Phone", Align::Left, 1900), column("学历", "Degreen", Align::Left, 700)};
    // Counts by the key, which is not itself a printed column.
    employees.totals = {report::count("EmployeeID", "员工总数:")};
    employees.width = 10900;
    library.addDesign(fittedList(employees));
    library.addDesign(flatList("drpRShopAll", "服务网络", kEnv3, "RShopAll",
                               {column("名称", "RShopName", Align::Left, 1500), column("地址", "Address", Align::Left, 2200),
                                column("电话", "Phone", Align::Left, 1300), column("邮件", "Email", Align::Left, 1500),
                                column("负责人", "Contract"), column("备注", "Descri", Align::Left, 1500)},
                               {report::count("RShopID", "记录总数：")}, "服务网络表"));
    // Kept in a variable, unlike the employee's record, because the title and the page numbers
    // have to be set before buildRecord turns it into a design.
    report::RecordDef shop = recordDesign("drpRShopByID", "服务网络", kEnv3, "RShopByID",
                                          {field("名称", "RShopName"), field("地址", "Address"), field("电话", "Phone"),
                                           field("邮件", "Email"), field("负责人", "Contract"), field("备注", "Descri")});
    shop.title = QStringLiteral("服务网络表");
    shop.pageNumbers = true;
    library.addDesign(report::buildRecord(shop));
}

}  // namespace zarv::reports

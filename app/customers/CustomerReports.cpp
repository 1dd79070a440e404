// The customers' report commands and designs: the lists of the report menu
// and the record sheets the customer windows print.
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;

// A customer list: its columns over the count of its customers.
void customerList(report::Library& lib, const char* name, const char* caption, const char* command,
                  std::vector<report::Column> columns) {
    // The design refers to its command by name only, so the string has to match one added to the
    // catalog in ZARV_REPORTS below.
    report::ListDef s = listDesign(name, caption, kEnv1, command);
    s.columns = std::move(columns);
    // The total counts customers through the CustomerName column, so a list passed in here needs
    // that column.
    s.totals = {count("CustomerName", "客户总数:")};
    lib.addDesign(reports::fittedList(s));
}

void lists(report::Library& lib) {
    // The list of individuals ends with the remarks, which the company columns below leave out.
    // Name, telephone and remarks are given widths of their own; the other columns take the
    // default of column().
    customerList(lib, "drpCuPerSrerach", "个人客户信息表", "CuPerAll",
                 {column("客户编号", "CustomerNumber"), column("客户名称", "CustomerName", Align::Left, 1500),
                  column("电话", "Phone", Align::Left, 1300), column("客户类型", "CType"), column("状态", "Status"),
                  column("账户金额", "Account", Align::Right), column("折扣率", "discount", Align::Right),
                  column("备注", "Descriptio", Align::Left, 1200)});
    // One set of columns serves two designs that differ in name, caption and command. customerList
    // takes its columns by value and moves from that copy, so this vector is still whole for the
    // second call.
    const std::vector<report::Column> company = {
        column("客户编号", "CustomerNumber"), column("客户名称", "CustomerName", Align::Left, 1500),
        column("联系人", "Contract"), column("电话", "Phone", Align::Left, 1300), column("客户类型", "CType"),
        column("状态", "Status"), column("账户金额", "Account", Align::Right), column("折扣率", "discount", Align::Right)};
    customerList(lib, "drpCuDepSrerach", "单位客户信息表", "CusDepAll", company);
    // Despite its name, the whole list of enterprise customers.
    customerList(lib, "drpCuEnpByID", "企业客户信息表", "CusEnpAll", company);
}

// A customer's record sheet: its own fields, then the days, figures and
// guarantor every customer has.
void customerRecord(report::Library& lib, const char* name, const char* caption, const char* command,
                    std::vector<report::Field> fields) {
    // The shared fields are appended after the sheet's own, so they close each of the three sheets
    // in this same order. The loop variable is a copy because the elements of an initializer list
    // are const and could not be moved from. A field added here appears on all three sheets, and
    // their three commands then have to deliver its column.
    for (report::Field f : {field("生日", "BDate"), field("结婚纪念日", "MDate"), field("累计公里数", "LJGLS"),
                            field("积分总额", "JF"), field("担保人名", "DBRName"), field("身份证号", "DBRSFZ"),
                            field("手机", "DBRMP"), field("住宅电话", "DBRPhone"), field("备注", "Descriptio")})
        fields.push_back(std::move(f));
    lib.addDesign(report::buildRecord(recordDesign(name, caption, kEnv1, command, std::move(fields))));
}

void records(report::Library& lib) {
    // On this sheet Phone is printed as the mobile and DPhone as the home telephone, the same
    // pairing as in DlgModifyCustomer. The two sheets below print DPhone as the mobile and Phone
    // as the telephone, so fields can't be copied between the sheets by caption alone.
    customerRecord(lib, "drpCusPerByID", "个人客户信息表", "CusPerByID",
                   {field("客户编号", "CustomerNumber"), field("客户名称", "CustomerName"), field("地址", "Address"),
                    field("手机", "Phone"), field("住宅电话", "DPhone"), field("年龄", "Age"), field("性别", "Sex"),
                    field("身份证号", "Card"), field("驾驶证号", "Licence"), field("电子邮件", "Email"),
                    field("邮编", "PostID"), field("审核人", "ShenHe"), field("账户金额(元)", "Account"),
                    field("客户类型", "CType"), field("状态", "Status"), field("折扣", "discount")});
    // The ID-card number comes from PostIDJ here, the property under which IndividualForm keeps
    // it, while the sheet above takes it from Card.
    customerRecord(lib, "drpCusDepByID", "客户信息表", "CusDepByID",
                   {field("客户编号", "CustomerNumber"), field("客户名称", "CustomerName"), field("地址", "Address"),
                    field("手机", "DPhone"), field("邮编", "PostID"), field("身份证号", "PostIDJ"), field("电话", "Phone"),
                    field("折扣", "discount"), field("联系人", "Contract"), field("客户类型", "CType"),
                    field("状态", "Status"), field("审核人", "ShenHe"), field("账户金额(元)", "Account"),
                    field("年龄", "Age"), field("性别", "Sex")});
    // A company's mobile and landline each under its own caption, as its window shows them.
    customerRecord(lib, "drpCuEnpSrerach", "企业客户信息表", "CusEnpByID",
                   {field("客户编号", "CustomerNumber"), field("客户名称", "CustomerName"), field("地址", "Address"),
                    field("手机", "DPhone"), field("邮编", "PostID"), field("负责人", "Delegate"), field("电话", "Phone"),
                    field("折扣", "discount"), field("联系人", "Contract"), field("机构代码", "Charter"),
                    field("开户银行", "MyBank"), field("银行账号", "BankNumber"), field("客户类型", "CType"),
                    field("状态", "Status"), field("审核人", "ShenHe"), field("账户金额(元)", "Account"),
                    field("年龄", "Age"), field("性别", "Sex")});
}

}  // namespace

ZARV_REPORTS(customers) {
    using report::procedure;
    // Each entry ties a command name used by the designs to a stored procedure and its parameter.
    // Renaming a command means changing it here and in the design that names it.
    report::CommandCatalog& c = library.commands;
    // This command takes the customer's ID as an integer; the two record commands after it declare
    // CustomerID as text of up to 50 characters, so the callers have to pass different kinds of
    // value.
    c.add(procedure(kEnv1, "CusPerByID", "CustomerSerachByID", "CustomerID integer"));
    c.add(procedure(kEnv1, "CusDepByID", "CustomerSerachDep1", "CustomerID text 50"));
    c.add(procedure(kEnv1, "CusEnpByID", "CustomerSerachEnp1", "CustomerID text 50"));
    // The three whole-list commands take no parameter; their counterparts for one shop, whose
    // names end in R, take the shop as text.
    c.add(procedure(kEnv1, "CuPerAll", "CustomerSerach"));
    c.add(procedure(kEnv1, "CusDepAll", "CustomerSerachDep"));
    c.add(procedure(kEnv1, "CusEnpAll", "CustomerSerachEnp"));
    // The lists of one shop's customers, as its pages show them outside head office.
    c.add(procedure(kEnv1, "CuPerAllR", "CustomerSerachDepRshop", "Rshop text 100"));
    c.add(procedure(kEnv1, "CusDepAllR", "CustomerSerachDepRshop", "Rshop text 100"));
    c.add(procedure(kEnv1, "CusEnpAllR", "CustomerSerachEnprshop", "Rshop text 100"));

    lists(library);
    records(library);
}

}  // namespace zarv::reports

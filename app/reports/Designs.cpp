// The designs the vehicle, seller and customer windows print, each declared by
// what differs; the builders lay them out by the common convention.
#include "app/reports/Reports.h"
#include "platform/report/Builders.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;
using report::sum;

// The captions are Chinese literals, so the bytes must be UTF-8 for this conversion to give the
// right text.
QString u(const char* s) { return QString::fromUtf8(s); }

// weight is the last parameter, so a column that needs one must also spell out its alignment, even
// when that is the default left.
report::Column col(const char* caption, const char* field, Align align = Align::Left, int weight = 0) {
    return {u(caption), u(field), align, weight};
}

report::Field fld(const char* caption, const char* field) { return {u(caption), u(field)}; }

// Fills only what every list has. Columns, grouping and totals stay empty until the caller sets
// them, which must happen before buildList.
report::ListDef list(const char* name, const char* caption, const QString& env, const char* command) {
    report::ListDef s;
    s.name = u(name);
    s.caption = u(caption);
    s.environment = env;
    s.command = u(command);
    return s;
}

report::RecordDef record(const char* name, const char* caption, const QString& env, const char* command,
                          std::vector<report::Field> fields) {
    report::RecordDef s;
    s.name = u(name);
    s.caption = u(caption);
    s.environment = env;
    s.command = u(command);
    // fields was passed by value and is not used again here, so it is moved instead of copied.
    s.fields = std::move(fields);
    return s;
}

// The fleet, grouped by name, colour, status or shop; one family layout.
void vehicleLists(report::Library& lib) {
    // One set of columns serves all five designs; each definition gets its own copy in the loop,
    // so a change here shows in every vehicle list.
    const std::vector<report::Column> columns = {
        col("车牌号", "SerialNumber"), col("颜色", "color", Align::Left, 1000), col("购买时间", "datepurchased"),
        col("发动机号", "moid", Align::Left, 2000), col("车身号", "bodyid", Align::Left, 2000),
        col("购买价格(元)", "PurchasePrice", Align::Right)};
    // The command chooses the rows and groupField splits them, and the two need not match:
    // drpVehicleSerachByST groups by vehiclename, just as drpVehicleSerachAll and
    // drpVehicleSerachByName do.
    const struct {
        const char* name;
        const char* command;
        const char* groupField;
        const char* groupCaption;
        bool groupTotals;
    } family[] = {
        {"drpVehicleSerachAll", "VehicleAll_Grouping", "vehiclename", "车辆名称", true},
        {"drpVehicleSerachByName", "VehicleByName_Grouping", "vehiclename", "车辆名称", false},
        {"drpVehicleSerachByColor", "VehicleByColor_Grouping", "color", "颜色", false},
        {"drpVehicleSerachByST", "VehicleByST_Grouping", "vehiclename", "车辆名称", false},
        {"drpVehicleSerachByRShop", "VehicleByRShop_Grouping", "rshopname", "车辆位置", false},
    };
    // For example, the third row gives drpVehicleSerachByColor, which runs
    // VehicleByColor_Grouping, groups by color under the caption 颜色, has no totals per group and
    // ends with the two overall totals.
    for (const auto& f : family) {
        report::ListDef s = list(f.name, "车辆信息表", kEnv1, f.command);
        s.columns = columns;
        s.groupField = u(f.groupField);
        s.groupCaption = u(f.groupCaption);
        // Only drpVehicleSerachAll sets this flag; the others keep an empty groupTotals.
        if (f.groupTotals) s.groupTotals = {count("vehicleitemid", "车辆数"), sum("PurchasePrice", "价值")};
        // The count runs over vehicleitemid, which no column shows, so the command's result has to
        // carry it besides the printed fields.
        s.totals = {count("vehicleitemid", "车辆总数："), sum("PurchasePrice", "总价值(元)：")};
        lib.addDesign(report::buildList(s));
    }
}

// The seller and customer lists of the report menu.
void customerLists(report::Library& lib) {
    {
        report::ListDef s = list("drpCarSaleAll", "汽车销售商表", kEnv1, "CarSaleAll");
        s.columns = {col("销售商名", "CarSaleName", Align::Left, 1800), col("地址", "Address", Align::Left, 1800),
                     col("邮编", "PostID"), col("电话", "Phone", Align::Left, 1200), col("传真", "Fax", Align::Left, 1200),
                     col("电子邮件", "Email", Align::Left, 1400), col("联系人", "Contract"), col("备注", "Descri")};
        // As with the vehicles, the counted field CarSaleID is not among the columns but has to be
        // in the result.
        s.totals = {count("CarSaleID", "记录总数:")};
        lib.addDesign(report::buildList(s));
    }
    {
        report::ListDef s = list("drpCuPerSrerach", "个人客户信息表", kEnv1, "CuPerAll");
        // Individual customers have their own columns: they lack the contact person of the company
        // lists below and add a remark.
        s.columns = {col("客户编号", "CustomerNumber"), col("客户名称", "CustomerName", Align::Left, 1500),
                     col("电话", "Phone", Align::Left, 1300), col("客户类型", "CType"), col("状态", "Status"),
                     col("账户金额", "Account", Align::Right), col("折扣率", "discount", Align::Right),
                     col("备注", "Descriptio", Align::Left, 1200)};
        s.totals = {count("CustomerName", "客户总数:")};
        lib.addDesign(report::buildList(s));
    }
    // Shared by the two company lists below, which differ only in name, caption and command.
    const std::vector<report::Column> company = {
        col("客户编号", "CustomerNumber"), col("客户名称", "CustomerName", Align::Left, 1500),
        col("联系人", "Contract"), col("电话", "Phone", Align::Left, 1300), col("客户类型", "CType"),
        col("状态", "Status"), col("账户金额", "Account", Align::Right), col("折扣率", "discount", Align::Right)};
    {
        report::ListDef s = list("drpCuDepSrerach", "单位客户信息表", kEnv1, "CusDepAll");
        s.columns = company;
        s.totals = {count("CustomerName", "客户总数:")};
        lib.addDesign(report::buildList(s));
    }
    {
        // Despite its name, the whole list of enterprise customers.
        report::ListDef s = list("drpCuEnpByID", "企业客户信息表", kEnv1, "CusEnpAll");
        s.columns = company;
        s.totals = {count("CustomerName", "客户总数:")};
        lib.addDesign(report::buildList(s));
    }
}

// One vehicle, seller or customer, printed from its window.
void records(report::Library& lib) {
    // The captions, not the field names, tell what is printed: bxk appears as 营运证号 and ylf as 保单号.
    // A field must therefore be matched to its caption here and not guessed from its name.
    lib.addDesign(report::buildRecord(record(
        "drpVehicleSerachByID", "车辆信息表", kEnv1, "VehicleByID",
        {fld("车辆名称", "vehiclename"), fld("车牌号", "SerialNumber"), fld("颜色", "color"),
         fld("经销商", "carsalename"), fld("购买时间", "datepurchased"), fld("发动机号", "moid"),
         fld("车身号", "bodyid"), fld("押金(元)", "deposit"), fld("日限制公里数", "limit"),
         fld("超距金额(元)", "unitpaiy"), fld("超时金额(元)", "hourpaiy"), fld("日租金(元)", "dailyhirecharge"),
         fld("年审时间", "nssj"), fld("营运证号", "bxk"), fld("保单号", "ylf"), fld("缴养路费日", "ysz"),
         fld("保养公里数", "xbys"), fld("表公里数", "bs"), fld("备件", "beijian"), fld("备注", "descri")})));
    // Not the same sheet as the one by ID: this one adds the weekly and monthly rent and leaves
    // out the fields from nssj to beijian. A new vehicle field may have to go into both.
    lib.addDesign(report::buildRecord(record(
        "drpVehicleSerachBySN", "车辆信息表", kEnv1, "VehicleBySN",
        {fld("车辆名称", "vehiclename"), fld("车牌号", "SerialNumber"), fld("颜色", "color"),
         fld("经销商", "carsalename"), fld("购买时间", "datepurchased"), fld("发动机号", "moid"),
         fld("车身号", "bodyid"), fld("押金(元)", "deposit"), fld("日限制公里数", "limit"),
         fld("超距金额(元)", "unitpaiy"), fld("超时金额(元)", "hourpaiy"), fld("日租金(元)", "dailyhirecharge"),
         fld("周租金(元)", "weekhirecharge"), fld("月租金(元)", "monthhirecharge"), fld("备注", "descri")})));
    lib.addDesign(report::buildRecord(record(
        "drpCarSaleByID", "汽车销售商表", kEnv1, "CarSaleByID",
        {fld("销售商名", "CarSaleName"), fld("地址", "Address"), fld("邮编", "PostID"), fld("电话", "Phone"),
         fld("传真", "Fax"), fld("电子邮件", "Email"), fld("联系人", "Contract"), fld("备注", "Descri")})));
    // The captions 身份证号, 手机 and 住宅电话 occur twice, first for the customer and then, from the DBR
    // fields, for the guarantor. Only their place after 担保人名 tells the second set apart, so these
    // fields must stay together in this order.
    lib.addDesign(report::buildRecord(record(
        "drpCusPerByID", "个人客户信息表", kEnv1, "CusPerByID",
        {fld("客户编号", "CustomerNumber"), fld("客户名称", "CustomerName"), fld("地址", "Address"),
         fld("手机", "Phone"), fld("住宅电话", "DPhone"), fld("年龄", "Age"), fld("性别", "Sex"),
         fld("身份证号", "Card"), fld("驾驶证号", "Licence"), fld("电子邮件", "Email"), fld("邮编", "PostID"),
         fld("审核人", "ShenHe"), fld("账户金额(元)", "Account"), fld("客户类型", "CType"), fld("状态", "Status"),
         fld("折扣", "discount"), fld("生日", "BDate"), fld("结婚纪念日", "MDate"), fld("累计公里数", "LJGLS"),
         fld("积分总额", "JF"), fld("担保人名", "DBRName"), fld("身份证号", "DBRSFZ"), fld("手机", "DBRMP"),
         fld("住宅电话", "DBRPhone"), fld("备注", "Descriptio")})));
    // The same caption reads another field than in the individual's record: 手机 comes from DPhone
    // here and from Phone there, while Phone is printed as 电话. Copying lines between the customer
    // records would mix up the numbers.
    lib.addDesign(report::buildRecord(record(
        "drpCusDepByID", "客户信息表", kEnv1, "CusDepByID",
        {fld("客户编号", "CustomerNumber"), fld("客户名称", "CustomerName"), fld("地址", "Address"),
         fld("手机", "DPhone"), fld("邮编", "PostID"), fld("身份证号", "PostIDJ"), fld("电话", "Phone"),
         fld("折扣", "discount"), fld("联系人", "Contract"), fld("客户类型", "CType"), fld("状态", "Status"),
         fld("审核人", "ShenHe"), fld("账户金额(元)", "Account"), fld("年龄", "Age"), fld("性别", "Sex"),
         fld("生日", "BDate"), fld("结婚纪念日", "MDate"), fld("累计公里数", "LJGLS"), fld("积分总额", "JF"),
         fld("担保人名", "DBRName"), fld("身份证号", "DBRSFZ"), fld("手机", "DBRMP"), fld("住宅电话", "DBRPhone"),
         fld("备注", "Descriptio")})));
    // The counterpart of drpCuEnpByID, with the names the other way round: this design prints one
    // customer through CusEnpByID, and that one prints the whole list. Here 电话 is read from the
    // field Fax.
    lib.addDesign(report::buildRecord(record(
        "drpCuEnpSrerach", "企业客户信息表", kEnv1, "CusEnpByID",
        {fld("客户编号", "CustomerNumber"), fld("客户名称", "CustomerName"), fld("地址", "Address"),
         fld("手机", "Phone"), fld("邮编", "PostID"), fld("负责人", "Delegate"), fld("电话", "Fax"),
         fld("折扣", "discount"), fld("联系人", "Contract"), fld("机构代码", "Charter"), fld("开户银行", "MyBank"),
         fld("银行账号", "BankNumber"), fld("客户类型", "CType"), fld("状态", "Status"), fld("审核人", "ShenHe"),
         fld("账户金额(元)", "Account"), fld("年龄", "Age"), fld("性别", "Sex"), fld("生日", "BDate"),
         fld("结婚纪念日", "MDate"), fld("累计公里数", "LJGLS"), fld("积分总额", "JF"), fld("担保人名", "DBRName"),
         fld("身份证号", "DBRSFZ"), fld("手机", "DBRMP"), fld("住宅电话", "DBRPhone"), fld("备注", "Descriptio")})));
}

}  // namespace

// The one function here that other files can call. The three parts share nothing but lib and none
// reads what another added; together they add 15 designs, each under a name of its own, which a
// new design must keep to.
void addDesigns(report::Library& lib) {
    vehicleLists(lib);
    customerLists(lib);
    records(lib);
}

}  // namespace zarv::reports

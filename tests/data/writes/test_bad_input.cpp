// Bad input against every landed write, on both engines: an amount that is no
// number, out of range (a double of 1e300 too), NaN, negative where it cannot
// be, 0 where it is a payment, or with more places than its column keeps; an
// odometer reading that is no number or negative; a date that is
// none or an end before its start; an empty, duplicate or unknown key; text no
// column keeps. Each is refused with its clear message and nothing is stored,
// and the write with good values goes through. (Deletions by a number alone
// refuse nothing and are left out.)
#include <cmath>
#include <limits>

#include "tests/data/writes/WritesFixture.h"

namespace zarv::test {
namespace {

// One refused variant of a write. Its changes are laid over the good arguments of the write, so
// all other values stay as they are in the call that goes through, and the refusal is tied to the
// changed ones.
struct Bad {
    // Usually holds a single key, but a rule that compares two parameters may need both.
    // HireAddNoDriver sets DateOn1 to 10:00 and DateOffYuJu1 to 09:00 on the same day, because
    // kHire names neither of them.
    Args changes;
    // Compared with the whole error description, punctuation included. The echoed value has to be
    // written as the refusal prints it: for ZHYE the text "0.00" comes back as 0, while "0.005"
    // comes back as typed.
    QString message;
};

// One row of the table that drives the test. The refused variants run first and the good call
// last, so base must be valid against the rows SetUp inserts, and it must change something stored,
// since a good call that leaves the snapshot equal counts as a failure.
struct Write {
    // Used both to look up the method in the method table and as the name of the generated test.
    const char* method;
    Args base;  // values with which the write goes through
    // The variants of one write share one seeded database. Their order does not matter as long as
    // each refusal leaves the data as it was.
    std::vector<Bad> bad;
    // A write that goes through only with this one in the same unit, with these values.
    const char* pairedWith = nullptr;
    // Read only when pairedWith is set. The two argument sets must agree with each other: ZHJS
    // takes 100 as ZHYE and ZHJS1 takes 100 as Account, both for customer C0801 and both with jf
    // 0.
    Args pairedBase = {};
};

// Reaches the write as a double, whereas notNumber with "NaN" sends text. The table needs both, as
// they are different inputs to the same rule, and the refusal prints the double as nan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Fills %1 in the messages about money out of range. The upper bound is 9999999999.99, so the
// 10000000000 given to ModifyDriverFee is only 0.01 beyond it.
const QString kMoneyRange = QStringLiteral("（-9999999999.99 至 9999999999.99）");

// The size is the longest text the parameter accepts, not the length of the text sent. Entries
// send one character more: 31 characters of EmployeeName against a limit of 30, or 51 of
// CarSaleName against 50.
QString tooLong(const char* param, int size) {
    return QStringLiteral("参数 %1 的内容超过 %2 个字符。").arg(QLatin1String(param)).arg(size);
}
// Expects the message for text with a character that cannot be stored. The position counts from 1,
// so 李, NUL, 四 gives 2. Lone surrogates and Unicode noncharacters are expected to give this same
// message, and U+10FFFF after 京A is reported at 3, where its surrogate pair begins.
QString nul(const char* param, int at) {
    return QStringLiteral("参数 %1 的内容含有不能保存的字符（第 %2 个字符）。").arg(QLatin1String(param)).arg(at);
}
// Builds the variant and its message from one value, so the two cannot drift apart. The value is
// sent as text and echoed exactly as written, so "-0.1" must come back as "-0.1". Entries that
// need a negative number instead of text, such as Deposit with -100, are written out in the table.
Bad negative(const char* param, const char* caption, const char* value = "-1") {
    // The parameter name is plain ASCII and can be read as Latin-1, but the caption is Chinese and
    // has to be decoded as UTF-8, or the expected message would be garbled.
    return {{{QLatin1String(param), QLatin1String(value)}},
            QStringLiteral("%1不能为负数：“%2”。").arg(QString::fromUtf8(caption), QLatin1String(value))};
}
// Besides plain words, this is used for text that a general number parser may accept: "NaN",
// "Infinity" and "1e3" are all expected to be refused as not being numbers. It builds only the
// message that starts with a caption; the one that starts with 参数 and the parameter name is
// spelled out where it is expected.
Bad notNumber(const char* param, const char* caption, const char* value = "abc") {
    return {{{QLatin1String(param), QLatin1String(value)}},
            QStringLiteral("%1必须是数字：“%2”。").arg(QString::fromUtf8(caption), QLatin1String(value))};
}

// Ids are written as numbers because the fixture's constants are protected members and cannot be
// reached from here: 40100 is kWang and 70001 is kFree. If those constants change, the numbers
// here and in the table must change with them. The vehicle has to be one that is free and the
// PactID one that no seeded contract has, or the good call would be refused too. HireAddDriver
// reuses the set with a driver added.
const Args kHire{{"CustomerID", 40100},
                 {"VehicleItemID", 70001},
                 {"DateOn", "2024-05-03 09:30:00"},
                 {"DateOffYuJu", "2024-05-06 09:30:00"},
                 {"Deposit", 3000},
                 {"PactID", "HT-NEW"},
                 {"HireFee", "600"},
                 {"yj", "600"},
                 {"HireModal", "1-7日租"},
                 {"PCDD", "城东店"}};
// C0900 differs from the three seeded customer numbers, so the good call does not run into the
// duplicate check that the C0801 variants are meant to trigger.
const Args kCustomer{{"CustomerName", "赵六"}, {"MyType", "个人"}, {"CustomerNumber", "C0900"}, {"Account", 100},
                     {"Dis", "0.9"}};
// 50001 is kSedan, and no seeded vehicle has the plate 京A70009. PurchasePrice is a number while
// zws and dkqs are text, so the base covers both ways of passing an amount.
const Args kVehicle{{"VehicleID", "50001"}, {"Number", "京A70009"}, {"PurchasePrice", 100000}, {"zws", "5"},
                    {"dkqs", "12"}, {"rshopname", "城东店"}};
// Shared by the five ledger additions, each of which adds its own amount with with(). D-2 keeps
// them clear of the seeded row D-1, which is there for the duplicate check of AddYZHSWX.
const Args kLedger{{"SerialNumber", "京A70001"}, {"Dateon", "2024-05-03"}, {"BH", "D-2"}};

// Two styles of message appear in the table. Some name the parameter, as in 参数 @Account, and
// report a value that does not fit the parameter's type; others use a caption, as in 账户金额, and
// report a rule of the write. Which one is expected depends on the parameter as well as the value:
// 1e300 is out of range for @Account, out of range by caption for the yj of AddDZYJ, and not a
// number for the sk of AddSKJL. A new entry has to state the style its write really gives.
const std::vector<Write>& writes() {
    // Many variants depend on seeded rows. Names and numbers are expected to match without regard
    // to case or trailing spaces, so "EAST" collides with the shop East and "c0801 " with customer
    // C0801. A payment of 600 fails against the balance of 500, and vehicle 70003 cannot be hired
    // or withdrawn because its status is 租出. Other variants sit just past a limit: 2024-02-30 is
    // no calendar day, "100.005" has three decimals where two are kept, and 3000000000 is above
    // 2147483647. Changing a row in SetUp can therefore break entries here that do not mention it.
    static const std::vector<Write> all{
        // --- Staff, shops, fees and rates
        {"AddEmployee",
         {{"EmployeeName", "李四"}, {"Posi", "城东店"}},
         {{{{"EmployeeName", ""}}, QStringLiteral("职员姓名不能为空。")},
          {{{"EmployeeName", "   "}}, QStringLiteral("职员姓名不能为空。")},
          {{{"EmployeeName", QString(QStringLiteral("李") + QChar(0) + QStringLiteral("四"))}}, nul("@EmployeeName", 2)},
          {{{"EmployeeName", QString(31, u'李')}}, tooLong("@EmployeeName", 30)}}},
        {"ModifyEmployee",
         {{"EmployeeID", "60001"}, {"EmployeeName", "张三丰"}},
         {{{{"EmployeeName", ""}}, QStringLiteral("职员姓名不能为空。")},
          {{{"EmployeeID", "abc"}}, QStringLiteral("参数 @EmployeeID 的值“abc”类型不符。")}}},
        {"ModifyDriverFee",
         {{"DriverFee", "50"}},
         {negative("DriverFee", "司机费用", "-50"), notNumber("DriverFee", "司机费用"),
          notNumber("DriverFee", "司机费用", "NaN"),
          {{{"DriverFee", ""}}, QStringLiteral("司机费用不能为空。")},
          {{{"DriverFee", "10000000000"}}, QStringLiteral("司机费用超出允许的范围%1：“10000000000”。").arg(kMoneyRange)}}},
        {"AddRShop",
         {{"RShopName", "城西店"}},
         {{{{"RShopName", ""}}, QStringLiteral("网点名称不能为空。")},
          {{{"RShopName", "城东店"}}, QStringLiteral("网点“城东店”已存在。")},
          {{{"RShopName", "城东店  "}}, QStringLiteral("网点“城东店”已存在。")},
          {{{"RShopName", "EAST"}}, QStringLiteral("网点“EAST”已存在。")}}},
        {"ModifyRShop",
         {{"RShopID", "41001"}, {"RShopName", "城东新店"}},
         {{{{"RShopName", ""}}, QStringLiteral("网点名称不能为空。")},
          {{{"RShopName", "east"}}, QStringLiteral("网点“east”已存在。")},
          {{{"RShopName", "总部"}}, QStringLiteral("网点“总部”已存在。")}}},
        {"ModifyRShopXS",
         {{"RShopID", "41001"}, {"XS", "1.25"}},
         {negative("XS", "价格系数", "-2"), notNumber("XS", "价格系数"),
          {{{"XS", ""}}, QStringLiteral("价格系数不能为空。")}}},
        {"ModifySL", {{"sl", "0.13"}}, {negative("sl", "税率"), notNumber("sl", "税率")}},

        // --- Customers
        {"AddCustomers",
         kCustomer,
         {{{{"Account", -500}}, QStringLiteral("账户金额不能为负数：“-500”。")},
          {{{"Account", "abc"}}, QStringLiteral("参数 @Account 的值“abc”不是数字。")},
          {{{"Account", "10000000000"}}, QStringLiteral("参数 @Account 的值“10000000000”超出允许的范围。")},
          {{{"Account", kNaN}}, QStringLiteral("参数 @Account 的值“nan”不是数字。")},
          {{{"Account", std::numeric_limits<double>::infinity()}}, QStringLiteral("参数 @Account 的值“inf”不是数字。")},
          {{{"Account", 1e300}}, QStringLiteral("参数 @Account 的值“1e+300”超出允许的范围。")},
          {{{"Account", "100.005"}}, QStringLiteral("账户金额最多只能有 2 位小数：“100.005”。")},
          negative("Dis", "折扣率"), notNumber("Dis", "折扣率"), negative("ljgls", "累计公里数", "-5"),
          negative("jf", "积分"),
          {{{"CustomerNumber", ""}}, QStringLiteral("客户编号不能为空")},
          {{{"CustomerNumber", "C0801"}}, QStringLiteral("编号重复")},
          {{{"CustomerNumber", "c0801 "}}, QStringLiteral("编号重复")},
          {{{"MDate", "2024-02-30"}}, QStringLiteral("“结婚纪念日”不是有效的日期（年-月-日）。")}}},
        {"AddCustomersDep",
         {{"CustomerName", "孙八"}, {"MyType", "个人"}, {"CustomerNumber", "C0901"}, {"Account", 0}},
         {{{{"Account", -500}}, QStringLiteral("账户金额不能为负数：“-500”。")}, negative("Discount", "折扣率")}},
        {"AddCustomersEnp",
         {{"CustomerName", "某公司"}, {"MyType", "企业"}, {"CustomerNumber", "C0902"}},
         {negative("DJZK", "代驾折扣率"), negative("Discount", "折扣率")}},
        {"ModifyCustomer",
         {{"CustomerID", "40101"}, {"CustomerName", "钱七"}, {"CustomerNumber", "C0802"}, {"MyType", "个人"}},
         {negative("Dis", "折扣率"), {{{"CustomerNumber", "C0801"}}, QStringLiteral("编号重复")}}},
        {"ModifyCustomerDep",
         {{"CustomerID", "40101"}, {"CustomerNumber", "C0802"}, {"CustomerName", "钱七七"}},
         {negative("Dis", "折扣率"), {{{"CustomerNumber", "C0801"}}, QStringLiteral("编号重复")}}},
        {"ModifyCustomerEnp", {{"CustomerID", "40101"}, {"CustomerNumber", "C0802"}}, {negative("djzk", "代驾折扣率")}},

        // --- Contracts
        {"HireAddNoDriver",
         kHire,
         {{{{"Deposit", -100}}, QStringLiteral("押金不能为负数：“-100”。")},
          negative("HireFee", "租金总计", "-600"), negative("yj", "本次交款", "-5"), notNumber("HireFee", "租金总计"),
          notNumber("HireFee", "租金总计", "NaN"), notNumber("HireFee", "租金总计", "Infinity"),
          notNumber("HireFee", "租金总计", "1e3"),
          {{{"yj", "12345678901234567.89"}},
           QStringLiteral("本次交款超出允许的范围%1：“12345678901234567.89”。").arg(kMoneyRange)},
          {{{"Deposit", "12345678901234567.89"}},
           QStringLiteral("参数 @Deposit 的值“12345678901234567.89”超出允许的范围。")},
          {{{"Deposit", kNaN}}, QStringLiteral("参数 @Deposit 的值“nan”不是数字。")},
          {{{"Deposit", -1e300}}, QStringLiteral("参数 @Deposit 的值“-1e+300”超出允许的范围。")},
          {{{"yj", "0.005"}}, QStringLiteral("本次交款最多只能有 2 位小数：“0.005”。")},
          {{{"ZCTS", "2.125"}}, QStringLiteral("租车天数最多只能有 2 位小数：“2.125”。")},
          notNumber("CGLS", "出车公里数"), negative("CGLS", "出车公里数", "-5"),
          {{{"DateOffYuJu", "2024-05-03 09:00:00"}}, QStringLiteral("计费终止时间不能早于计费起始时间，合同未保存。")},
          {{{"DateOn1", "2024-05-03 10:00"}, {"DateOffYuJu1", "2024-05-03 09:00"}},
           QStringLiteral("实际还车时间不能早于实际发车时间，合同未保存。")},
          {{{"DateOn", "2024-02-30"}}, QStringLiteral("计费起始时间不是有效的时间：“2024-02-30”。")},
          {{{"PactID", ""}}, QStringLiteral("合同编号不能为空，合同未保存。")},
          {{{"PactID", "HT-OPEN"}}, QStringLiteral("合同编号“HT-OPEN”已被另一份合同使用（合同编号重复），合同未保存。")},
          {{{"VehicleItemID", 70003}},
           QStringLiteral("车辆“京A70003”当前状态为“租出”，已不能出租，合同未保存。请另选车辆。")},
          {{{"Descriptio", QString(QStringLiteral("备") + QChar(0))}}, nul("@Descriptio", 2)}}},
        {"HireAddDriver",
         with(kHire, {{"Driver", "张三"}}),
         {negative("Deposit", "押金", "-100"),
          {{{"DateOffYuJu", "2024-05-02"}}, QStringLiteral("计费终止时间不能早于计费起始时间，合同未保存。")},
          // Year 0001 for 2001 starts no contract two thousand years long.
          {{{"DateOn", "0001-05-03 09:30:00"}}, QStringLiteral("计费起始时间不是有效的时间：“0001-05-03 09:30:00”。")}}},
        {"ModifyHire",
         {{"PactID", "HT-OPEN"}, {"HireID", 80001}, {"DateOffYuJu", "2024-05-08 09:30:00"}, {"XHireFee", "200"},
          {"yj", "800"}},
         {negative("XHireFee", "续交租金", "-100"), negative("yj", "已交金额", "-5"),
          {{{"DateOffYuJu", "2024-05-01"}}, QStringLiteral("续租后的还车时间不能早于计费起始时间。")}}},
        {"ModifyHireHis",
         {{"HireID", "80002"}, {"DateOn", "2024-04-01 09:00:00"}, {"DateOff", "2024-04-03 09:00:00"},
          {"Deposit", "3000"}, {"HireFee", "450"}, {"SumFee", "450"}},
         {negative("DriverFee", "司机费用", "-50"), negative("TFee", "超时费用"), notNumber("FGLS", "回车公里数"),
          negative("FGLS", "回车公里数"),
          {{{"DateOff", "2024-03-31"}}, QStringLiteral("计费终止时间不能早于计费起始时间。")}}},
        {"ModifyOnHireHis",
         {{"HireID", "80001"}, {"DateOn", "2024-05-03 09:30:00"}, {"DateOffYuJu", "2024-05-06 09:30:00"},
          {"yj", "600"}, {"Deposit", "3000"}, {"HireFee", "600"}},
         {negative("Deposit", "押金", "-100"), negative("yj", "已交金额", "-5"),
          {{{"DateOffYuJu", "2024-05-02"}}, QStringLiteral("计费终止时间不能早于计费起始时间。")},
          {{{"DateOn", "0001-05-03 09:30:00"}}, QStringLiteral("计费起始时间不是有效的时间：“0001-05-03 09:30:00”。")}}},
        {"AskAdd",
         {{"PactID", "HT-OPEN"}, {"CustomerID", 40100}, {"VehicleItemID", 70003}, {"HappenDate", "2024-05-07 10:00"}},
         {{{{"HappenDate", "明天"}}, QStringLiteral("询问时间不是有效的时间：“明天”。")},
          {{{"PactID", ""}}, QStringLiteral("合同编号不能为空，询问未保存。")}}},

        // --- Money taken on a contract
        {"ZHJS",
         {{"CustomerNumber", "C0801"}, {"ZHYE", 100}, {"jf", 0}},
         {{{{"ZHYE", -10}}, QStringLiteral("付款金额不能为负数：“-10”。")},
          {{{"ZHYE", "abc"}}, QStringLiteral("参数 @ZHYE 的值“abc”不是数字。")},
          {{{"ZHYE", 600}}, QStringLiteral("会员帐户余额不足（余额 500.00 元，需付 600.00 元），未能付款。")},
          {{{"ZHYE", "0.00"}}, QStringLiteral("付款金额必须大于 0：0。")},
          {{{"ZHYE", "0.005"}}, QStringLiteral("付款金额最多只能有 2 位小数：“0.005”。")},
          {{{"jf", -1}}, QStringLiteral("积分不能为负数：“-1”。")}},
         "ZHJS1",
         {{"CustomerNumber", "C0801"}, {"Account", 100}, {"jf", 0}}},
        {"ZHJS1",
         {{"CustomerNumber", "C0801"}, {"Account", 100}, {"jf", 0}},
         {{{{"Account", -10}}, QStringLiteral("付款金额不能为负数：“-10”。")},
          {{{"Account", 0}}, QStringLiteral("付款金额必须大于 0：0。")}},
         "ZHJS",
         {{"CustomerNumber", "C0801"}, {"ZHYE", 100}, {"jf", 0}}},
        {"ModifyFKTX1",
         {{"HireFeeID", "1"}, {"yj", 100}},
         {{{{"yj", "0.00"}}, QStringLiteral("付款金额必须大于 0：0。")}, negative("yj", "付款金额", "-5")}},
        {"AddSKJL",
         {{"Employee", "张三"}, {"DateOn", "2024-05-03 09:30:00"}, {"sk", "100"}, {"zl", "0"}, {"CusBH", "C0801"},
          {"BH", "HT-OPEN"}},
         {negative("sk", "收款金额", "-100"), notNumber("zl", "找零金额"),
          {{{"sk", 1e300}}, QStringLiteral("收款金额必须是数字：“1e+300”。")},
          {{{"sk", "0.005"}}, QStringLiteral("收款金额最多只能有 2 位小数：“0.005”。")},
          {{{"sk", "99999999999"}}, QStringLiteral("收款金额超出允许的范围%1：“99999999999”。").arg(kMoneyRange)},
          {{{"DateOn", "下午"}}, QStringLiteral("收款时间不是有效的日期：“下午”。")}}},
        {"AddFKTX",
         {{"htbh", "HT-OPEN"}, {"jk", "600"}, {"yk", "100"}, {"dateon", "2024-05-03"}},
         {negative("yk", "欠款金额"), negative("jk", "缴款金额", "-5"),
          {{{"jk", "abc"}}, QStringLiteral("参数 @jk 的值“abc”不是数字。")}}},
        {"AddDZYJ",
         {{"HTBH", "HT-DONE"}, {"BH", "C0801"}, {"DateOn", "2024-04-01 09:00:00"}, {"DateOff", "2024-04-03"},
          {"MC", "王五"}, {"yj", 500}, {"sn", "京A70002"}},
         {{{{"yj", -1}}, QStringLiteral("违章押金不能为负数：“-1”。")},
          {{{"yj", 1e300}}, QStringLiteral("违章押金超出允许的范围%1：“1e+300”。").arg(kMoneyRange)},
          {{{"DateOff", "2024-03-31"}}, QStringLiteral("还车时间不能早于租车时间。")}}},

        // --- Fleet operations
        {"ModifyHireFee",
         {{"VehicleID", 50001}, {"DailyHireCharge", "250"}},
         {negative("DailyHireCharge", "日租金"), notNumber("Limit", "日限制公里数"), notNumber("Deposit", "押金", "1e3"),
          {{{"DailyHireChargeW", -1}}, QStringLiteral("8至29天日租金不能为负数：“-1”。")}}},
        {"AddYZHSWX",
         with(kLedger, {{"feefix", "100"}}),
         {notNumber("feefix", "维修费用"), {{{"BH", ""}}, QStringLiteral("单据编号不能为空。")},
          {{{"Dateon", "x"}}, QStringLiteral("日期不是有效的时间：“x”。")},
          {{{"BH", "D-1"}}, QStringLiteral("单据“D-1”的台账记录已存在。")}}},
        {"AddYZHSQT", with(kLedger, {{"fee", "100"}}), {negative("fee", "车辆费用", "-5")}},
        {"AddYZHSBX", with(kLedger, {{"bxf", "100"}}), {negative("bxf", "保险费", "-5")}},
        {"AddYZHSZJ", with(kLedger, {{"zj", "100"}}), {negative("zj", "租金收入", "-5")}},
        {"AddYZHSQT1", with(kLedger, {{"qt", "100"}}), {negative("qt", "其他收入", "-5")}},
        {"ModifyYZHSWX",
         {{"SerialNumber", "京A70001"}, {"Dateon", "2024-05-04"}, {"feefix", "20"}, {"BH", "D-1"}},
         {notNumber("feefix", "维修费用")}},
        {"ModifyYJ",
         {{"yj", "500"}},
         {negative("yj", "电子警察押金"), {{{"yj", ""}}, QStringLiteral("电子警察押金不能为空。")}}},
        {"VehicleMove",
         {{"VehicleItemID", 70001}, {"PositionNow", "城东店"}, {"PositionTo", "East"}, {"DateOn", "2024-05-03 09:00"},
          {"DateOffYJ", "2024-05-04 09:00"}, {"EmployeeName", "张三"}},
         {{{{"DateOffYJ", "2024-05-02"}}, QStringLiteral("预计结束时间不能早于开始时间。")}}},
        {"VehicleMoveComplete",
         {{"MoveID", 46001}, {"VehicleItemID", 70005}, {"PositionTo", "East"}, {"DateOff", "2024-05-03 09:00"},
          {"RShop", "East"}},
         {{{{"DateOff", "2024-05-01"}}, QStringLiteral("结束时间不能早于开始时间。")},
          {{{"DateOff", "2024-05-32"}}, QStringLiteral("结束时间不是有效的时间：“2024-05-32”。")},
          {{{"RShop", "城东店"}}, QStringLiteral("该调配由“East”处理，其他店面不能操作。")}}},
        {"VehicleMoveCancel",
         {{"MoveID", 46001}, {"VehicleItemID", 70005}, {"PositionNow", "城东店"}, {"RShop", "总部"}},
         {{{{"RShop", "城东店"}}, QStringLiteral("该调配由“East”处理，其他店面不能操作。")},
          {{{"PositionNow", "East"}}, QStringLiteral("当前位置与该调配记录不符（应为“城东店”）。")}}},
        {"AddAskMove",
         {{"RShop1", "城东店"}, {"RShop2", "East"}, {"QQSJ", "2024-05-03 09:00"}, {"SerialNumber", "京A70001"}},
         {{{{"QQSJ", "2024-13-01"}}, QStringLiteral("请求时间不是有效的时间：“2024-13-01”。")}}},
        {"AddJD",
         {{"VehicleID", "50001"}, {"SerialNumber", "京B2"}, {"Dateon", "2024-05-01"}, {"Dateoff", "2024-05-31"},
          {"jdje", "1000"}},
         {negative("jdje", "借调金额"), {{{"Dateoff", "2024-04-30"}}, QStringLiteral("归还时间不能早于借用时间。")}}},
        {"UpdateJD",
         {{"JDID", "43001"}, {"SerialNumber", "京B1"}, {"Dateon", "2024-05-01"}, {"Dateoff", "2024-05-31"},
          {"jdje", "100"}},
         {negative("jdje", "借调金额")}},
        {"AddWZ",
         {{"BH", "WZ-2"}, {"SN", "京A70001"}, {"DateOn", "2024-05-03 10:00"}, {"WZJE", "200"}, {"SKJE", "0"}},
         {negative("WZJE", "违章金额"), notNumber("SKJE", "收款金额"),
          {{{"BH", "WZ-1"}}, QStringLiteral("违章编号“WZ-1”已存在。")}}},
        {"UpWZ",
         {{"wzid", "42001"}, {"SN", "京A70001"}, {"DateOn", "2024-05-03 10:00"}, {"WZJE", "300"}},
         {negative("WZJE", "违章金额")}},
        {"TYAdd",
         {{"SerialNumber", "京A70002"}, {"TYSJ", "2024-05-03"}},
         {{{{"TYSJ", "abc"}}, QStringLiteral("退营时间不是有效的日期：“abc”。")},
          {{{"SerialNumber", "京A70003"}}, QStringLiteral("该车辆当前状态为“租出”，不能退营。")}}},
        {"AddTXSN",
         {{"sn", "京A70001"}, {"nr", "年检"}, {"DateOn", "2024-06-01"}, {"Employee", "张三"}},
         {{{{"DateOn", "abc"}}, QStringLiteral("参数 @DateOn 的值“abc”不是有效的日期。")}}},

        // --- The vehicle store
        {"AddVehicleItem",
         kVehicle,
         {{{{"PurchasePrice", -1}}, QStringLiteral("购买价格不能为负数：“-1”。")},
          {{{"zws", "2.5"}}, QStringLiteral("座位数必须是整数：“2.5”。")},
          negative("zws", "座位数", "-5"), negative("dkje", "贷款金额"), negative("llv", "利率", "-0.1"),
          notNumber("BS", "表公里数"), negative("XBYS", "二级保养公里数"),
          {{{"bjf", "150.255"}}, QStringLiteral("备件费最多只能有 2 位小数：“150.255”。")},
          {{{"dkqs", "3000000000"}}, QStringLiteral("贷款期数超出允许的范围（-2147483648 至 2147483647）：“3000000000”。")},
          {{{"Number", "京A70001"}}, QStringLiteral("车牌号“京A70001”已被另一辆在营车辆使用。")},
          {{{"DatePurchased", "2024-02-30"}}, QStringLiteral("入户日期不是有效的日期：“2024-02-30”。")}}},
        {"ModifyVehicleItem",
         {{"VehicleItemID", "70002"}, {"Number", "京A70002"}},
         {negative("PurchasePrice", "购买价格"), negative("gzs", "车辆购置税"),
          {{{"Number", "京A70001"}}, QStringLiteral("车牌号“京A70001”已被另一辆在营车辆使用。")},
          // Noncharacters, which one engine keeps in some columns as U+FFFD: refused as a NUL is.
          {{{"Number", QString(QStringLiteral("京A7") + QChar(0xFFFE))}}, nul("@Number", 4)},
          {{{"Number", QString(QStringLiteral("京A7") + QChar(0xFFFF))}}, nul("@Number", 4)},
          {{{"Number", QString(QChar(0xFDD0) + QStringLiteral("京A7"))}}, nul("@Number", 1)},
          {{{"Number", QString(QStringLiteral("京") + QChar(0xFDEF))}}, nul("@Number", 2)},
          {{{"Number", QString::fromUcs4(U"京A\U0010FFFF")}}, nul("@Number", 3)}}},
        {"VehicleTypeAdd",
         {{"VehicleTypeName", "Gamma"}},
         {{{{"VehicleTypeName", ""}}, QStringLiteral("车辆厂牌名称不能为空。")},
          {{{"VehicleTypeName", "alpha"}}, QStringLiteral("车辆厂牌“alpha”已存在。")}}},
        {"ModifyVehicleType",
         {{"VehicleTypeID", "40002"}, {"VehicleTypeName", "Beta2"}},
         {{{{"VehicleTypeName", "Alpha"}}, QStringLiteral("车辆厂牌“Alpha”已存在。")}}},
        {"AddVehicle",
         {{"VehicleTypeID", 40002}, {"VehicleName", "Wagon"}},
         {{{{"VehicleName", ""}}, QStringLiteral("车辆名称不能为空。")},
          {{{"VehicleName", "sedan"}}, QStringLiteral("车辆型号“sedan”已存在（车辆厂牌“Alpha”），型号名称不能重复。")}}},
        {"AddJDVehicleItem",
         {{"VehicleID", "50001"}, {"Number", "京B9"}, {"RShopName", "城东店"}},
         {{{{"Number", "京A70001"}}, QStringLiteral("车牌号“京A70001”已被另一辆在营车辆使用。")},
          {{{"RShopName", ""}}, QStringLiteral("借调车辆的所属店面不能为空。")}}},
        {"ModifyVehicle",
         {{"VehicleName", "Sedan"}, {"DailyHireCharge", "260"}},
         {negative("DailyHireCharge", "日租金"), negative("Deposit", "押金", "-100")}},
        {"AddCarSale",
         {{"CarSaleName", "车行"}},
         {{{{"CarSaleName", QString(QStringLiteral("车") + QChar(0xD800))}}, nul("@CarSaleName", 2)}}},
        {"ModifyCarSale",
         {{"CarSaleID", 44001}, {"CarSaleName", "新车行"}},
         {{{{"CarSaleID", 44999}}, QStringLiteral("该销售商已不存在，未能修改。")},
          {{{"CarSaleName", QString(51, u'车')}}, tooLong("@CarSaleName", 50)}}},
        {"AddManu",
         {{"ManufacturerName", "厂家"}},
         {{{{"ManufacturerName", QString(QStringLiteral("厂") + QChar(0))}}, nul("@ManufacturerName", 2)}}},

        // --- Deletions and changes by key
        {"RemoveCustomer",
         {{"CustomerID", "40101"}},
         {{{{"CustomerID", "abc"}}, QStringLiteral("参数 @CustomerID 的值“abc”类型不符。")},
          {{{"CustomerID", "40100"}}, QStringLiteral("该客户有租车记录，不能删除。")}}},
        {"DeleteRShop", {{"RShopID", 41002}}, {{{{"RShopID", 1}}, QStringLiteral("总部不能删除。")}}},
        {"ModifyDriverStatus",
         {{"EmployeeID", "60001"}, {"Status", "休息"}},
         {{{{"EmployeeID", "60999"}}, QStringLiteral("该员工已不存在，未能修改状态。")}}},
        {"DeleteVehicleItem",
         {{"VehicleItemID", "70001"}},
         {{{{"VehicleItemID", "70003"}}, QStringLiteral("该车辆已有租车合同，不能删除。")}}},
        {"DeleteVehicleType",
         {{"VehicleTypeID", "40002"}},
         {{{{"VehicleTypeID", "40001"}}, QStringLiteral("该车辆厂牌下还有车辆型号，不能删除。")}}},
        {"RemoveVehicle",
         {{"VehicleName", "Coupe"}, {"VehicleTypeID", 40001}},
         {{{{"VehicleName", "Sedan"}}, QStringLiteral("该类型车包含具体车辆，无法删除")}}},
        {"DeleteHireHis",
         {{"HireID", 80002}},
         {{{{"HireID", 80001}}, QStringLiteral("该合同尚未结算，车辆仍在租，不能删除。")}}},
        {"AddAskSL",
         {{"AskMoveID", "45001"}, {"SLSJ", "2024-05-04 10:00"}, {"Status", "接受"}, {"RShop", "East"}},
         {{{{"SLSJ", "x"}}, QStringLiteral("受理时间不是有效的时间：“x”。")},
          {{{"Status", "好"}}, QStringLiteral("受理结果只能是“接受”或“拒绝”。")},
          {{{"AskMoveID", "abc"}}, QStringLiteral("请求编号无效：“abc”。")}}},
        {"AddAskDele", {{"AskMoveID", "45001"}}, {{{{"AskMoveID", "abc"}}, QStringLiteral("请求编号无效：“abc”。")}}},
        {"DeleteJD", {{"JDID", "43001"}}, {{{{"JDID", "abc"}}, QStringLiteral("借调编号无效：“abc”。")}}},
        {"ModifyVehicleItemTY",
         {{"VehicleItemID", "70004"}, {"tysj", "2024-02-01"}},
         {{{{"tysj", "abc"}}, QStringLiteral("退营时间不是有效的日期：“abc”。")},
          {{{"VehicleItemID", "70001"}}, QStringLiteral("该车辆不是退营车辆，未能修改。")}}},
        {"ModifyVehicleItemTYQX",
         {{"VehicleItemID", "70004"}},
         {{{{"VehicleItemID", "abc"}}, QStringLiteral("参数 @VehicleItemID 的值“abc”类型不符。")}}},
        {"ModifyVeStatus",
         {{"SerialNumber", "京A70001"}, {"UserN", "张三"}},
         {{{{"UserN", ""}}, QStringLiteral("未指明操作员，不能保留车辆。")}}},
        {"ModifyFKTXQL",
         {{"FKTXID", "HT-OPEN"}},
         {{{{"FKTXID", QString(QStringLiteral("HT") + QChar(0))}}, nul("@FKTXID", 3)}}},
        {"AddJFNumber",
         {{"CustomerNumber", "C0803"}},
         {{{{"CustomerNumber", QString(51, u'C')}}, tooLong("@CustomerNumber", 50)}}},
    };
    // The vector is a function-local static, built on the first call, so the returned reference
    // stays valid after the function ends.
    return all;
}

// Joins the seeded fixture with a Write as parameter. SetUp runs once for each Write and not for
// each Bad, which is why the test itself has to check the database after each refusal.
class BadInput : public WritesFixture, public ::testing::WithParamInterface<Write> {};

// Tries all refusals first and the good call last, because the good call changes the data that the
// refusals are compared with. The good call also guards the refusals: if base itself were invalid,
// a variant could be refused for a reason that has nothing to do with its change.
TEST_P(BadInput, IsRefusedWithItsMessageAndNothingIsStored) {
    const Write& w = GetParam();
    // Taken once and used for all variants. If one of them does store something, the variants
    // after it will usually report a change too, so the first failure is the one to look at.
    const QStringList before = snapshot();
    // One call object serves the refusals and the good write, so the last step also shows that a
    // refused write leaves the object usable.
    ZarvDBCall call;
    for (const Bad& b : w.bad) {
        // Names the method and the changed keys in each failure text, since one test covers many
        // variants. The values are not shown, so variants that change the same key are told apart
        // by their messages.
        const QString what = QStringLiteral("%1 with %2").arg(QLatin1String(w.method), b.changes.keys().join(u','));
        const db::DbError e = refusal(call, w.method, w.base, b.changes);
        // The checks use EXPECT and not ASSERT, so a failing variant does not keep the remaining
        // ones from running.
        EXPECT_NE(e.number(), 0) << qPrintable(what) << ": stored";
        // Converted to std::string so that GoogleTest prints readable text when the messages
        // differ.
        EXPECT_EQ(e.description().toStdString(), b.message.toStdString()) << qPrintable(what);
        // Comparing inside EXPECT_TRUE keeps the two listings of the whole database out of the
        // failure output.
        EXPECT_TRUE(snapshot() == before) << qPrintable(what) << ": the database changed";
    }
    // With good values the write goes through and changes the database.
    db::DbError good = w.pairedWith ? db::DbError(0, QString()) : refusal(call, w.method, w.base);
    // For a paired write the good call above was not made, and good holds number 0 as a
    // placeholder. Here both writes run in one transaction, as neither is meant to go through
    // alone.
    if (w.pairedWith) {
        call.BeginTrans();
        good = refusal(call, w.method, w.base);
        // Runs only if the first write succeeded, so good keeps the first error and a later
        // success cannot hide it.
        if (good.number() == 0) good = refusal(call, w.pairedWith, w.pairedBase);
        // The commit is wrapped as well, so an error raised only at that point ends up in good. On
        // an earlier error the transaction is rolled back, so it is not left open when the
        // snapshot below is read.
        if (good.number() == 0)
            good = errorOf([&] { call.CommitTrans(); });
        else
            call.RollbackTrans();
    }
    EXPECT_EQ(good.number(), 0) << w.method << ": " << qPrintable(good.description());
    // Catches a write that reports success without storing anything. The good values must
    // therefore differ from the seeded ones: ModifyVehicle sets DailyHireCharge to 260 where Sedan
    // has 200. An addition may repeat a name, as AddCarSale does with 车行, because an extra row
    // changes the snapshot too.
    EXPECT_FALSE(snapshot() == before) << w.method << ": the good write stored nothing";
}

// Makes one test for each table entry, named after its method. GoogleTest requires these names to
// be unique and made of letters, digits and underscores, so a method can have only one entry, and
// further bad values for it belong in that entry's list.
INSTANTIATE_TEST_SUITE_P(EveryWrite, BadInput, ::testing::ValuesIn(writes()),
                         [](const ::testing::TestParamInfo<Write>& i) { return std::string(i.param.method); });

}  // namespace
}  // namespace zarv::test

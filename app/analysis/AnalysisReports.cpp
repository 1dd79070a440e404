// The statistics prints: rental income by plate, model, customer, customer
// type and rental mode, and the expenses per plate of six kinds, each a family
// of three commands and designs (all dates, from one date, between two dates)
// over the procedure that sums its figures.
#include "app/reports/Family.h"
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::sum;

// What one date scope needs: the command that opens the print, the procedure behind it and the
// design it is laid out with. In the income families command and procedure have the same name; in
// the expense families they differ.
struct Scoped {
    const char* command;
    const char* procedure;
    const char* design;
};

// A flat family of one key, its total and its count; the printed title where it is not the caption.
Family statistics(const char* caption, const char* title, std::vector<report::Column> columns,
                  std::vector<report::Total> totals, const std::array<Scoped, 3>& members) {
    // Columns and totals belong to the family, so its three prints share them and differ only in
    // scope, command, procedure and design.
    Family f{kEnv3, QString::fromUtf8(caption), std::move(columns), std::move(totals)};
    Criterion c;
    // Members are matched to scopes by position, so each caller lists all dates first, then from
    // one date, then between two. For the plate income family, members[1] is InComeBySNM and
    // becomes the Scope::After print.
    const Scope scopes[] = {Scope::All, Scope::After, Scope::Between};
    for (int i = 0; i < 3; ++i)
        c.members.push_back({.scope = scopes[i],
                             .command = QString::fromUtf8(members[i].command),
                             .procedure = QString::fromUtf8(members[i].procedure),
                             .design = QString::fromUtf8(members[i].design),
                             .title = QString::fromUtf8(title)});
    // All three members sit in one criterion, the key the family is grouped by; the scope alone
    // tells them apart.
    f.criteria = {c};
    return f;
}

// An amount of money: right-aligned, two places.
report::Column amount(const char* caption, const char* field) {
    // Begins as the same right-aligned column that tally() returns; the two places are what set
    // money apart from a count.
    report::Column c = column(caption, field, Align::Right);
    c.places = 2;
    c.longest = QStringLiteral("1234567.89");
    return c;
}

// A number of records: right-aligned, a whole number as it stands.
report::Column tally(const char* caption, const char* field) { return column(caption, field, Align::Right); }

}  // namespace

// Five income families, one for each grouping key. The second argument of a column is the field it
// reads, and sum() names the same field, so renaming one means renaming both. This family alone of
// the five sets its own date names with dates(). The names cannot be built from a stem: its last
// design is drpSNIN, while the next family's is drpVNIn.
ZARV_REPORTS(income_statistics) {
    addFamily(library, statistics("租赁收入统计", "车辆租赁统计表",
                                  {column("车牌号", "车牌号"), amount("租赁金额(元)", "租金总额"),
                                   tally("租赁记录数:", "租赁记录数")},
                                  {sum("租赁记录数", "租赁记录总数:"), report::money(sum("租金总额", "租金总额(元):"))},
                                  {{{"InComeBySN", "InComeBySN", "drpSN"},
                                    {"InComeBySNM", "InComeBySNM", "drpSNM"},
                                    {"InComeBySNIn", "InComeBySNIn", "drpSNIN"}}})
                           .dates("DateM", "Date1", "Date2"));
    // Grouped by 车辆名称 instead of the plate. It shares caption and printed title with the plate
    // family, so the commands are what distinguish the two. The endings run none, M, In for the
    // three scopes.
    addFamily(library, statistics("租赁收入统计", "车辆租赁统计表",
                                  {column("车辆名称", "车辆名称"), amount("租金总额(元)", "租金总额"),
                                   tally("租赁记录数", "租赁记录数")},
                                  {sum("租赁记录数", "租赁记录总数:"), report::money(sum("租金总额", "租金总额(元):"))},
                                  {{{"InComeByVN", "InComeByVN", "drpVN"},
                                    {"InComeByVNM", "InComeByVNM", "drpVNM"},
                                    {"InComeByVNIn", "InComeByVNIn", "drpVNIn"}}}));
    // From here on the caption is already the wording of the printed title, so the title argument
    // is empty.
    addFamily(library, statistics("车辆租赁统计表", "",
                                  {column("客户名称", "客户名称"), amount("租金总额(元)", "租金总额"),
                                   tally("租赁记录数:", "租赁记录数")},
                                  {sum("租赁记录数", "租赁记录总数："), report::money(sum("租金总额", "租金总额(元)："))},
                                  {{{"InComeByCu", "InComeByCu", "drpCu"},
                                    {"InComeByCuM", "InComeByCuM", "drpCuM"},
                                    {"InComeByCuIn", "InComeByCuIn", "drpCuIn"}}}));
    // Groups by 客户类别, the customer's type. The commands extend the customer family's stem,
    // InComeByCu, with Type, so a search for that stem finds both families.
    addFamily(library, statistics("车辆租赁统计表", "",
                                  {column("客户类别", "客户类别"), amount("租金总额(元)", "租金总额"),
                                   tally("租赁记录数", "租赁记录数")},
                                  {sum("租赁记录数", "租赁记录总数："), report::money(sum("租金总额", "租金总额(元)："))},
                                  {{{"InComeByCuType", "InComeByCuType", "drpCuType"},
                                    {"InComeByCuTypeM", "InComeByCuTypeM", "drpCuTypeM"},
                                    {"InComeByCuTypeIn", "InComeByCuTypeIn", "drpCuTypeIn"}}}));
    // The designs shorten HireModal to HM, so drpHMM is the HM design for the After scope: the
    // second M is the scope ending.
    addFamily(library, statistics("车辆租赁统计表", "",
                                  {column("租车模式", "租车模式"), amount("租金总额(元)", "租金总额"),
                                   tally("租赁记录数", "租赁记录数")},
                                  {sum("租赁记录数", "租赁记录总数:"), report::money(sum("租金总额", "租金总额(元):"))},
                                  {{{"InComeByHireModal", "InComeByHireModal", "drpHM"},
                                    {"InComeByHireModalM", "InComeByHireModalM", "drpHMM"},
                                    {"InComeByHireModalIn", "InComeByHireModalIn", "drpHMIn"}}}));
}

// Six expense families, all grouped by plate. Here the command and its procedure are worded
// differently: OutComeByFix runs OutComeFixBySN. The From-one-date ending is B, where the income
// families use M. Repairs are the only one of the six without a dates() call.
ZARV_REPORTS(expense_statistics) {
    addFamily(library, statistics("维修支出统计表", "",
                                  {column("车牌号", "车牌号"), amount("维修总额(元)", "维修总额"),
                                   tally("维修记录数", "维修记录数")},
                                  {sum("维修记录数", "记录总数："), report::money(sum("维修总额", "金额总计(元)："))},
                                  {{{"OutComeByFix", "OutComeFixBySN", "drpOutFix"},
                                    {"OutComeByFixB", "OutComeFixBySNB", "drpOutFixB"},
                                    {"OutComeByFixIn", "OutComeFixBySNIn", "drpOutFixIn"}}}));
    // The date names are one stem, bare and then with 1 and 2: dateon, dateon1, dateon2. The other
    // expense families that call dates() follow the same pattern with their own stem.
    addFamily(library, statistics("加油支出统计表", "",
                                  {column("车牌号", "车牌号"), amount("油费总额(元)", "油费总额"),
                                   tally("加油记录数", "加油记录数")},
                                  {sum("加油记录数", "加油记录总数："), report::money(sum("油费总额", "金额总计(元)："))},
                                  {{{"OutComeByAddOil", "OutComeAddOilBySN", "drpOutAddOil"},
                                    {"OutComeByAddOilB", "OutComeAddOilBySNB", "drpOutAddOilB"},
                                    {"OutComeByAddOilIn", "OutComeAddOilBySNIn", "drpOutAddOilIn"}}})
                           .dates("dateon", "dateon1", "dateon2"));
    // Parts issued to vehicles. OutComeByFit is one letter away from the repair command
    // OutComeByFix, and drpOutFit from drpOutFix, so check which family is meant before editing
    // either.
    addFamily(library, statistics("零部件领用统计表", "",
                                  {column("车牌号", "车牌号"), amount("费用总额(元)", "费用总额"),
                                   tally("费用记录数", "费用记录数")},
                                  {sum("费用记录数", "领用记录总数:"), report::money(sum("费用总额", "金额总计(元):"))},
                                  {{{"OutComeByFit", "OutComeFittingBySN", "drpOutFit"},
                                    {"OutComeByFitB", "OutComeFittingBySNB", "drpOutFitB"},
                                    {"OutComeByFitIn", "OutComeFittingBySNIn", "drpOutFitIn"}}})
                           .dates("DatePurchased", "DatePurchased1", "DatePurchased2"));
    // Three spellings meet here: Safe in the command and design, Safety in the procedure. DateOn
    // differs from the fuel family's dateon only in its capitals.
    addFamily(library, statistics("保险统计表", "",
                                  {column("车牌号", "车牌号"), amount("保费总额(元)", "保费总额"),
                                   tally("保险记录数", "保险记录数")},
                                  {sum("保险记录数", "保险记录总数："), report::money(sum("保费总额", "金额总计(元)："))},
                                  {{{"OutComeBySafe", "OutComeSafetyBySN", "drpOutSafe"},
                                    {"OutComeBySafeB", "OutComeSafetyBySNB", "drpOutSafeB"},
                                    {"OutComeBySafeIn", "OutComeSafetyBySNIn", "drpOutSafeIn"}}})
                           .dates("DateOn", "DateOn1", "DateOn2"));
    // Other fees, parts and accidents read the same three fields, 车牌号, 费用总额 and 费用记录数. A procedure
    // placed in the wrong one of these families would therefore still fill every column, with
    // another expense's figures.
    addFamily(library, statistics("其它费用统计表", "",
                                  {column("车牌号", "车牌号"), amount("费用总额(元)", "费用总额"),
                                   tally("费用记录数", "费用记录数")},
                                  {sum("费用记录数", "记录总数："), report::money(sum("费用总额", "金额总计(元)："))},
                                  {{{"OutComeByOther", "OutComeOtherFeeBySN", "drpOutOther"},
                                    {"OutComeByOtherB", "OutComeOtherFeeBySNB", "drpOutOtherB"},
                                    {"OutComeByOtherIn", "OutComeOtherFeeBySNIn", "drpOutOtherIn"}}})
                           .dates("dateput", "dateput1", "dateput2"));
    // Accidents and traffic violations are summed together in one family, dated by HappenDate.
    addFamily(library, statistics("事故违章统计表", "",
                                  {column("车牌号", "车牌号"), amount("费用总额(元)", "费用总额"),
                                   tally("费用记录数", "费用记录数")},
                                  {sum("费用记录数", "记录总数:"), report::money(sum("费用总额", "金额总计(元):"))},
                                  {{{"OutComeByAcc", "OutComeAccidentBySN", "drpOutAcc"},
                                    {"OutComeByAccB", "OutComeAccidentBySNB", "drpOutAccB"},
                                    {"OutComeByAccIn", "OutComeAccidentBySNIn", "drpOutAccIn"}}})
                           .dates("HappenDate", "HappenDate1", "HappenDate2"));
}

}  // namespace zarv::reports

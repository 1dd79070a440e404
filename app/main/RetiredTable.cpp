/*
 * Supplies the data that the dispatcher and the export run from: a table of commands looked up by
 * list name and case number, and a table of exports looked up by list name. A command row carries
 * its selection rule, its right and its kind, and the kind decides how the target text is read: as
 * a window, report, page, filler, delete or toolbar button. Targets are plain text resolved when
 * the row runs, so the compiler does not catch a misspelt one. Both tables are built on first use
 * and stay constant after that.
 */
#include "app/main/RetiredCommands.h"

namespace zarv::app::retired {

namespace {

// A message in the check column does more than supply words: any text there makes a selected row a
// condition, even where the row flag is false. ListView1 case 5 has this text and false, so any
// selected row will do for the report; case 4 has it with true, so the selected row's key must
// also carry an ID other than 0. With nullptr and true, the ID is still needed but the refusal is
// silent.
constexpr const char* kEmpty = "内容为空";
// Works just as kEmpty does and differs in wording alone. The customer delete says this one on
// lstDep and kEmpty on lstEnp, while both rows ask for the same selection, the same button number
// and the same refill. Changing one text for the other therefore alters what the user reads and
// not what the command needs.
constexpr const char* kNone = "无信息记录";
// A null gate and an empty one are not the same. Null makes RunRetired ask for the view right of
// the list, as when lstDep case 1 opens a record; "" asks for no right at all, as with the
// password change, case 6 of the main window. Both are valid values of the same type, so a mix-up
// compiles and quietly changes who may run the row. The name also keeps this null apart from the
// nullptr of the check column, which means silence.
constexpr const char* kView = nullptr;  // the page's view right

using K = Kind;

}  // namespace

// How a row plays out, with lstDep case 3: without a selected record the user reads 无信息记录 and,
// because the last flag is true, the page is refilled. With one, the gate "5" asks for the right
// to button 5 of the list's toolbar. Then the hire guard runs: if it returns an ID, the user is
// told so and the page 个人客户 is refilled; if it returns nothing, the page's own delete button is
// run.
const std::vector<Command>& commandTable() {
    // Case numbers are fixed names, not positions: lstMove has 6, 7 and 9 but no 5 or 8, so a row
    // added or removed must not renumber the others. Fields are filled in order, which is why the
    // Ask rows write out false for refillAfterCheck to reach the prompt. A Live row names its
    // button twice, once as the target to run and once as the gate, and the two must agree, or the
    // right asked for would belong to another button. Delete targets must be names that
    // removeRecord knows.
    static const std::vector<Command> t = {
        // The main window's own.
        {"", 1, K::Window, "frmCusDepAdd", nullptr, false, "Toolbar20.Buttons(1)"},
        {"", 2, K::Window, "frmCusEnpAdd", nullptr, false, "Toolbar21.Buttons(1)"},
        {"", 3, K::Window, "frmOilAdd", nullptr, false, "Toolbar14.Buttons(1)"},
        {"", 4, K::Window, "frmBackup", nullptr, false, "mnuSyst(3)"},
        {"", 5, K::Window, "frmPower", nullptr, false, "mnuSyst(2)"},
        {"", 6, K::Window, "frmPasswordChange", nullptr, false, ""},
        {"", 7, K::Window, "frmJYInput", nullptr, false, "Toolbar22.Buttons(1)"},

        // Customers of every kind (the rights of the individual customers' toolbar).
        {"ListView1", 1, K::AddCustomer, "DlgModifyCustomer", nullptr, false, "1"},
        {"ListView1", 2, K::Window, "frmCuPerOpen", kNone, true, "2"},
        {"ListView1", 3, K::ModifyCustomer, "DlgModifyCustomer", kEmpty, true, "3"},
        {"ListView1", 4, K::CustomerDelete, "ShowCustomer", kEmpty, true, "5"},
        {"ListView1", 5, K::Report, "drpCuPerSrerach", kEmpty, false, "4"},
        {"ListView1", 6, K::Window, "frmCuPerSerach", kEmpty, false, "2"},
        {"ListView1", 7, K::Refill, "ShowCustomer", nullptr, false, "2"},
        {"ListView1", 8, K::TwoEntries, "", nullptr, false, ""},
        {"ListView1", 9, K::Export, "", nullptr, false, "4"},

        {"lstDep", 1, K::Window, "frmCuDepOpen", kEmpty, true, kView},
        {"lstDep", 2, K::Window, "frmCuDepOpen", kEmpty, true, "3"},
        {"lstDep", 3, K::CustomerDelete, "个人客户", kNone, true, "5", true},
        {"lstDep", 4, K::Report, "drpCuDepSrerach", kEmpty, false, "4"},
        {"lstDep", 5, K::Window, "frmCuDepSerach", kEmpty, false, "2"},
        {"lstDep", 6, K::Refill, "个人客户", nullptr, false, kView},
        {"lstDep", 7, K::Export, "", nullptr, false, "4"},

        {"lstEnp", 1, K::Window, "frmCusEnpShow", kEmpty, true, kView},
        {"lstEnp", 2, K::Window, "frmCusEnpShow", kEmpty, true, "3"},
        {"lstEnp", 3, K::CustomerDelete, "集体客户", kEmpty, true, "5", true},
        {"lstEnp", 4, K::Report, "drpCuEnpByID", kEmpty, false, "4"},
        {"lstEnp", 5, K::Window, "frmCuEnpSerach", kEmpty, false, "2"},
        {"lstEnp", 6, K::Refill, "集体客户", nullptr, false, kView},
        {"lstEnp", 7, K::Export, "", nullptr, false, "4"},

        // Refuelling (its add is the main window's 3).
        {"lstAddOil", 1, K::Window, "frmAddOilHisOpen", kNone, true, kView},
        {"lstAddOil", 2, K::Window, "frmAddOilHisModify", kNone, true, "3"},
        {"lstAddOil", 3, K::Live, "5", kNone, true, "5", true},
        {"lstAddOil", 4, K::Window, "frmAddOilPrint", kNone, false, "4"},
        {"lstAddOil", 5, K::Window, "frmAddOilSerach", kNone, false, "2"},
        {"lstAddOil", 6, K::Refresh, "加油记录", nullptr, false, kView},
        {"lstAddOil", 7, K::Export, "", nullptr, false, "4"},

        // Open and settled contracts.
        {"lstOnHire", 1, K::Window, "frmOnHireSerachYQ", kNone, true, kView},
        {"lstOnHire", 2, K::Window, "frmOnHireModify", kEmpty, true, "3"},
        {"lstOnHire", 3, K::OnHirePrint, "frmOnHirePrint", nullptr, false, "4"},
        {"lstOnHire", 4, K::OnHireSearch, "frmOnHireSerach", kEmpty, false, "2"},
        {"lstOnHire", 5, K::Window, "frmOnHireShow", kEmpty, true, kView},
        {"lstOnHire", 6, K::Export, "", nullptr, false, "4"},

        {"lstCusOrdHis", 1, K::Live, "5", kEmpty, true, "5"},
        {"lstCusOrdHis", 2, K::Window, "frmHireHisModify", kEmpty, true, "3"},
        {"lstCusOrdHis", 3, K::Window, "frmHireHisModify", kEmpty, true, "3"},
        {"lstCusOrdHis", 4, K::Window, "frmHireHisPrint", kEmpty, false, "4"},
        {"lstCusOrdHis", 5, K::Window, "frmHireHisSerach", kEmpty, false, "2"},
        {"lstCusOrdHis", 6, K::Export, "", nullptr, false, "4"},

        // Vehicles.
        {"lstVe", 1, K::Window, "DlgModifyVehicleItem", nullptr, false, "1"},
        {"lstVe", 2, K::Live, "5", kEmpty, true, "5", true},
        {"lstVe", 3, K::Window, "frmVeUpdate", nullptr, true, "3"},
        {"lstVe", 4, K::Window, "frmVehicleItemPrint", kEmpty, false, "4"},
        {"lstVe", 5, K::Refill, "车辆信息", nullptr, false, kView},
        {"lstVe", 6, K::Window, "frmSerachCar", kEmpty, false, "2"},
        {"lstVe", 7, K::Window, "frmVeSerachByID", kEmpty, true, kView},
        // Renting out starts where the main toolbar's 租车 starts: the customer first.
        {"lstVe", 8, K::Window, "frmCuNumberInput", nullptr, false, "Toolbar1.Buttons(2)"},
        {"lstVe", 9, K::Export, "", nullptr, false, "4"},

        // Transfers and loans.
        {"lstMove", 1, K::Ask, "MoveShowBySN", nullptr, false, "2", false, "请输入车牌号：|输入"},
        {"lstMove", 2, K::Window, "frmMoveVSerach", nullptr, true, kView},
        {"lstMove", 3, K::Export, "", nullptr, false, "4"},
        {"lstMove", 4, K::Report, "drpMoveAll", nullptr, false, "4"},
        {"lstMove", 6, K::Window, "frmMoveComplete", nullptr, true, "5"},
        {"lstMove", 7, K::Window, "frmMoveCancel", nullptr, true, "6"},
        {"lstMove", 9, K::Live, "7", nullptr, true, "7"},

        {"lstJD", 1, K::Window, "frmJDShow", nullptr, true, kView},
        {"lstJD", 2, K::Window, "frmJDUpdate", nullptr, true, kView},
        {"lstJD", 3, K::Export, "", nullptr, false, kView},
        {"lstJD", 5, K::Delete, "DeleteJD", nullptr, true, kView},

        // Repairs and repair shops.
        {"lstFixHis", 1, K::Window, "frmVehicleFix", nullptr, false, "1"},
        {"lstFixHis", 2, K::Window, "frmFixComplete", nullptr, false, "1"},
        {"lstFixHis", 3, K::Window, "frmVehicleFixModify", nullptr, true, "3"},
        {"lstFixHis", 4, K::Window, "frmFixHisShow", nullptr, true, kView},
        {"lstFixHis", 5, K::Window, "frmFixHisPrint", nullptr, false, "4"},
        {"lstFixHis", 6, K::Window, "frmFixHisSerach", nullptr, false, "2"},
        {"lstFixHis", 7, K::Live, "5", nullptr, true, "5"},
        {"lstFixHis", 8, K::Refresh, "维修记录", nullptr, false, kView},
        {"lstFixHis", 9, K::Export, "", nullptr, false, "4"},

        {"lstRepair", 1, K::Window, "frmRepairShow", kEmpty, true, kView},
        {"lstRepair", 2, K::Window, "frmAddRepair", nullptr, false, "1"},
        {"lstRepair", 3, K::Window, "frmModifyRepair", kEmpty, true, "3"},
        {"lstRepair", 4, K::Export, "", nullptr, false, "4"},
        {"lstRepair", 5, K::Report, "drpRepairShopSerach", kEmpty, false, "4"},
        {"lstRepair", 6, K::Refill, "汽修厂信息", nullptr, false, kView},
        {"lstRepair", 8, K::Live, "5", kEmpty, true, "5", true},
        // The two simple commands beside the group.
        {"lstRepair", 11, K::Ask, "ShowRepairName", nullptr, false, "2", false, "请输入修理厂名称:|提示"},
        {"lstRepair", 12, K::Report, "drpRepairShopSerach", nullptr, false, "4"},

        // Parts: dealers, parts issued, stock.
        {"lstDealer", 1, K::Window, "frmDealerShow", kEmpty, true, kView},
        {"lstDealer", 2, K::Window, "frmDealerAdd", nullptr, false, "1"},
        {"lstDealer", 3, K::Window, "frmDealerModify", kEmpty, true, "3"},
        {"lstDealer", 4, K::Export, "", nullptr, false, "4"},
        {"lstDealer", 5, K::Report, "drpDealerAll", kEmpty, false, "4"},
        {"lstDealer", 6, K::Refill, "零部件销售商信息", nullptr, false, kView},
        {"lstDealer", 8, K::Live, "5", kNone, true, "5", true},

        {"lstFitUseHis", 1, K::Window, "frmFitUse", nullptr, false, "2"},
        {"lstFitUseHis", 2, K::Window, "frmFitUseModify", nullptr, true, "2"},
        {"lstFitUseHis", 3, K::Window, "frmFitUseShow", nullptr, true, kView},
        {"lstFitUseHis", 4, K::Window, "frmFitUsePrint", nullptr, false, kView},
        {"lstFitUseHis", 5, K::Window, "frmFitUseSerach", nullptr, false, "1"},
        {"lstFitUseHis", 6, K::Delete, "DeleteFitUse", nullptr, true, "2"},
        {"lstFitUseHis", 7, K::Refill, "零部件领用记录", nullptr, false, kView},
        {"lstFitUseHis", 8, K::Export, "", nullptr, false, kView},

        {"lstFitInStore", 1, K::Window, "frmFitAdd", nullptr, false, "2"},
        {"lstFitInStore", 2, K::Window, "frmFitModify", kEmpty, true, "2"},
        {"lstFitInStore", 3, K::Window, "frmFitShow", kEmpty, true, kView},
        {"lstFitInStore", 4, K::Window, "frmFittimgItemPrint", kEmpty, false, kView},
        {"lstFitInStore", 5, K::Window, "frmFittimgItemSerach", kEmpty, false, "1"},
        {"lstFitInStore", 6, K::Delete, "RemoveFittingItem", kEmpty, true, "2", true},
        {"lstFitInStore", 7, K::Refill, "部件库存信息", nullptr, false, kView},
        {"lstFitInStore", 8, K::Export, "", nullptr, false, kView},

        // Insurers, policies, accidents.
        {"lstSafetyHis", 1, K::Window, "frmBuySafety", nullptr, false, "1"},
        {"lstSafetyHis", 2, K::Window, "frmBuySafetyHisSerach", nullptr, false, "2"},
        {"lstSafetyHis", 3, K::Window, "frmBuySafetyModify", nullptr, true, "3"},
        {"lstSafetyHis", 4, K::Window, "frmBuySafetyHisOpen", nullptr, true, kView},
        {"lstSafetyHis", 5, K::Window, "frmBuySafetyPrint", nullptr, false, "4"},
        {"lstSafetyHis", 6, K::Live, "5", nullptr, true, "5"},
        {"lstSafetyHis", 7, K::Refill, "保险记录", nullptr, false, kView},
        {"lstSafetyHis", 8, K::Export, "", nullptr, false, "4"},

        {"lstSafety", 1, K::Window, "frmSafetyAdd", nullptr, false, "1"},
        {"lstSafety", 2, K::Window, "frmSafetyModify", kEmpty, true, "3"},
        {"lstSafety", 3, K::Window, "frmSafetyShow", kEmpty, true, kView},
        {"lstSafety", 4, K::Report, "drpSafetyAll", kEmpty, false, "4"},
        {"lstSafety", 5, K::Live, "5", kEmpty, true, "5", true},
        {"lstSafety", 6, K::Refill, "保险公司信息", nullptr, false, kView},
        {"lstSafety", 7, K::Export, "", nullptr, false, "4"},

        {"lstAccC", 1, K::Window, "frmAccidentCAdd", nullptr, false, "1"},
        {"lstAccC", 2, K::Window, "frmAccidentCSerach", nullptr, false, "2"},
        {"lstAccC", 3, K::Window, "frmAccidentCModify", nullptr, true, "3"},
        {"lstAccC", 4, K::Window, "frmAccidentCOpen", nullptr, true, kView},
        {"lstAccC", 5, K::Window, "frmAccidentCPrint", nullptr, false, "4"},
        {"lstAccC", 6, K::Live, "5", nullptr, true, "5"},
        {"lstAccC", 7, K::Refill, "事故救援记录", nullptr, false, kView},
        {"lstAccC", 8, K::Export, "", nullptr, false, "4"},

        {"lstAccE", 1, K::Window, "frmAccidentEAdd", nullptr, false, "1"},
        {"lstAccE", 2, K::Window, "frmAccidentESerach", nullptr, false, "2"},
        {"lstAccE", 3, K::Window, "frmAccidentEModify", nullptr, true, "3"},
        {"lstAccE", 4, K::Window, "frmAccidentEOpen", nullptr, true, kView},
        {"lstAccE", 5, K::Window, "frmAccidentEPrint", nullptr, false, "4"},
        {"lstAccE", 6, K::Live, "5", nullptr, true, "5"},
        {"lstAccE", 7, K::Refill, "事故救援记录", nullptr, false, kView},
        {"lstAccE", 8, K::Export, "", nullptr, false, "4"},

        // Risk control (bad records under the blacklist's rights).
        {"lstBL", 1, K::Window, "frmBLShow", nullptr, true, "Toolbar24.Buttons(2)"},
        {"lstBL", 2, K::Window, "frmBLUpdate", nullptr, true, "Toolbar24.Buttons(3)"},
        {"lstBL", 3, K::Export, "", nullptr, false, "Toolbar24.Buttons(4)"},
        {"lstBL", 5, K::Delete, "DeleteBL", nullptr, true, "Toolbar24.Buttons(3)"},

        {"lstHMD", 1, K::Window, "frmHMDShow", nullptr, true, kView},
        {"lstHMD", 2, K::Window, "frmHMDUpdate", nullptr, true, "3"},
        {"lstHMD", 3, K::Export, "", nullptr, false, "4"},
        {"lstHMD", 4, K::Report, "drpHMDAll", nullptr, false, "4"},
        {"lstHMD", 6, K::Window, "frmHMDCancel", nullptr, true, "5"},

        {"lstQF", 1, K::Window, "frmQFShow", nullptr, true, kView},
        {"lstQF", 2, K::Window, "frmQFUpdate", nullptr, true, "3"},
        {"lstQF", 3, K::Export, "", nullptr, false, "4"},
        {"lstQF", 4, K::Report, "drpQFAll", nullptr, false, "4"},

        // Reservations.
        {"lstYuDing", 1, K::Ask, "YuDingShowByNumber", nullptr, false, "Toolbar12.Buttons(2)", false, "请输入预定编号:|查询"},
        {"lstYuDing", 2, K::Window, "frmYuDingShow", nullptr, true, kView},
        {"lstYuDing", 3, K::Window, "frmYuDingModify", nullptr, true, "3"},
        {"lstYuDing", 4, K::Export, "", nullptr, false, "4"},
        {"lstYuDing", 5, K::Report, "drpYuDingByAll", nullptr, false, "4"},
        {"lstYuDing", 8, K::Live, "6", nullptr, true, "6"},

        // Administration.
        {"lstEmployee", 1, K::Window, "frmEmployeeShow", kEmpty, true, kView},
        {"lstEmployee", 2, K::Window, "frmEmployeeAdd", nullptr, false, "1"},
        {"lstEmployee", 3, K::Window, "frmEmployeeModify", kEmpty, true, "3"},
        {"lstEmployee", 4, K::Export, "", nullptr, false, "4"},
        {"lstEmployee", 5, K::Report, "drpEmployeeAll", kEmpty, false, "4"},
        {"lstEmployee", 6, K::Refill, "职员信息", nullptr, false, kView},
        {"lstEmployee", 8, K::Live, "5", kEmpty, true, "5", true},

        {"lstRShop", 1, K::Window, "frmRShopShow", kEmpty, true, kView},
        {"lstRShop", 2, K::Window, "frmRShopAdd", nullptr, false, "1"},
        {"lstRShop", 3, K::Window, "frmRShopModify", kEmpty, true, "3"},
        {"lstRShop", 4, K::Export, "", nullptr, false, "4"},
        {"lstRShop", 5, K::Report, "drpRShopAll", kEmpty, false, "4"},
        {"lstRShop", 6, K::Refill, "服务网络", nullptr, false, kView},
        {"lstRShop", 8, K::Live, "5", kEmpty, true, "5", true},

        // Other fees.
        {"lstOtherFee", 1, K::Window, "frmOtherFeeSerach", nullptr, false, "2"},
        {"lstOtherFee", 2, K::Window, "frmOtherFeeShow", nullptr, true, kView},
        {"lstOtherFee", 3, K::Window, "frmOtherFeeModify", nullptr, true, "3"},
        {"lstOtherFee", 4, K::Export, "", nullptr, false, "4"},
        {"lstOtherFee", 5, K::Window, "frmOtherFeePrint", nullptr, false, "4"},
        {"lstOtherFee", 6, K::Refill, "其它费用记录", nullptr, false, kView},
        {"lstOtherFee", 8, K::Live, "5", nullptr, true, "5"},
        // The simple search beside the group, and the two empty procedures.
        {"lstOtherFee", 11, K::Window, "frmOtherFeeSerach", nullptr, false, "2"},
        {"lstOtherFee", 12, K::Nothing, "", nullptr, false, ""},
        {"lstOtherFee", 13, K::Nothing, "", nullptr, false, ""},

        // Vehicle sellers: modify 2, add 3, refresh 4, export 5, print 6.
        {"lstCarSale", 1, K::Window, "frmCarSaleShow", kNone, true, kView},
        {"lstCarSale", 2, K::Window, "frmCarSaleModify", kNone, true, "3"},
        {"lstCarSale", 3, K::Window, "frmCarSaleAdd", nullptr, false, "1"},
        {"lstCarSale", 4, K::Refill, "汽车销售商信息", nullptr, false, kView},
        {"lstCarSale", 5, K::Export, "", nullptr, false, "4"},
        {"lstCarSale", 6, K::Report, "drpCarSaleAll", kNone, false, "4"},
        {"lstCarSale", 8, K::Live, "5", kNone, true, "5", true},

        // Rescues.
        {"lstJY", 1, K::Window, "frmJYShow", nullptr, true, kView},
        {"lstJY", 2, K::Window, "frmJYUpdate", nullptr, true, "3"},
        {"lstJY", 3, K::Export, "", nullptr, false, "4"},
        {"lstJY", 5, K::Live, "5", nullptr, true, "5"},
    };
    // The vector is static and constant, so its rows do not move, and the pointers findCommand
    // hands out stay valid until the program ends. The rows own nothing: their texts are literals
    // with the same long life.
    return t;
}

// Returns a pointer into the table, or null when the pair has no row, so the result has to be
// tested before use. The caller does not own it. The list name must match exactly, upper and lower
// case included, and an empty name finds the main window's own rows, whose list is "".
const Command* findCommand(const QString& list, int index) {
    // A plain walk in table order, with the cheap number compared before the text. The first match
    // wins, so a second row with the same list and case would be dead data. For lstRepair, case 8
    // gives the Live row for button 5, while case 7 matches the name but no number and runs
    // through to the end.
    for (const Command& c : commandTable())
        if (c.index == index && list == QLatin1String(c.list)) return &c;
    // Null differs from a row of kind Nothing. For null, RunRetired returns at once; lstOtherFee
    // cases 12 and 13 are found, go through the selection and right checks, which ask nothing of
    // them, and then do nothing. The user sees no difference, but the second way records that the
    // case exists.
    return nullptr;
}

// Each list's own headers over its columns; a total sums the column named.
const std::vector<ExportMember>& exportTable() {
    // A list with an Export row in the command table needs a row here too, otherwise its export
    // ends without a file or a message. The third text must equal the list's header to the letter,
    // unit included: lstVe sums "购买价格" while lstFitInStore sums "价格(元)", and a text that matches
    // no header loses the total without an error. Rows that leave out the last field stay silent
    // on cancel; lstVe, lstFitInStore and lstQF set it. lstAccC and lstAccE propose the same file
    // name.
    static const std::vector<ExportMember> t = {
        {"lstAddOil", "车辆加油表", "总金额(元)", "金额总计(元)"},
        {"lstDep", "单位客户表", "账户金额(元)", "金额总计(元)"},
        {"lstEnp", "集体客户表", "账户金额(元)", "金额总计(元)"},
        {"ListView1", "个人客户表", "账户金额(元)", "金额总计(元)"},
        {"lstOnHire", "在租车辆表", "租金(元)", "租金总额(元)"},
        {"lstCusOrdHis", "车辆租赁记录表", "费用总计(元)", "总金额(元)"},
        {"lstVe", "车辆表", "购买价格", "金额总计(元)", OnCancel::Untitled},
        {"lstMove", "车辆调配表", nullptr, nullptr},
        {"lstJD", "借调车辆表", nullptr, nullptr},
        {"lstFixHis", "车辆维修表", "费用总计", "金额总计(元)"},
        {"lstRepair", "修理厂表", nullptr, nullptr},
        {"lstDealer", "零部件商表", nullptr, nullptr},
        {"lstFitUseHis", "零部件领用表", nullptr, nullptr},
        {"lstFitInStore", "零部件库存表", "价格(元)", "总金额(元)", OnCancel::Untitled},
        {"lstSafety", "保险公司表", nullptr, nullptr},
        {"lstSafetyHis", "车辆保险表", "金额(元)", "金额总计(元)"},
        {"lstAccC", "事故违章表", nullptr, nullptr},
        {"lstAccE", "事故违章表", nullptr, nullptr},
        {"lstBL", "不良记录表", nullptr, nullptr},
        {"lstHMD", "黑名单", nullptr, nullptr},
        {"lstQF", "客户欠费表", "欠费金额(元)", "总金额(元)", OnCancel::Titled},
        {"lstYuDing", "车辆预定表", nullptr, nullptr},
        {"lstEmployee", "职员表", nullptr, nullptr},
        {"lstRShop", "服务网络表", nullptr, nullptr},
        {"lstOtherFee", "其他费用表", "金额(元)", "总金额(元)"},
        {"lstCarSale", "汽车销售商表", nullptr, nullptr},
        {"lstJY", "救援信息表", nullptr, nullptr},
    };
    // exportList walks these rows in order and returns after the first one that matches, so one
    // row per list is the rule and a second for the same list would not be reached. Order between
    // different lists has no effect.
    return t;
}

}  // namespace zarv::app::retired

/*
 * Keeps what the business areas register at load time (lists, fillers, toolbar handlers, older
 * commands) in one PageRegistry, beside fixed tables of frames, pages, icons and tree nodes. The
 * two halves meet through names: a page name from pageTable is the key of its filler, and a list
 * or toolbar name from frameTable is the key of its declaration or handler. Registering a name
 * twice throws. Looking up an unknown one gives nullptr or an empty function, except in listDef,
 * which throws. Registrations have to come before the lookups that rely on them.
 */
#include "app/main/Pages.h"

#include <stdexcept>

#include "app/main/PageHost.h"

namespace zarv::app {

// A filler may name just the lists the host has: host.list answers an unknown name with nullptr,
// and the reference returned here needs a real list.
PageList& FillContext::list(const char* name) const { return *host.list(QString::fromLatin1(name)); }

// The registry is a local static, so the first call builds it. ZARV_PAGES blocks run while the
// statics of their source files are set up, in an order the language leaves open between files;
// with a namespace-level object, a block could reach a registry that is not built yet.
PageRegistry& PageRegistry::instance() {
    static PageRegistry r;
    return r;
}

// Page names are Chinese literals in UTF-8, so the key is made with fromUtf8. The fromLatin1 that
// serves for the ASCII toolbar and list names would turn each byte into a character of its own,
// and lookups by page name would miss.
void PageRegistry::filler(const char* page, Filler fill) {
    const QString name = QString::fromUtf8(page);
    // QHash::insert replaces the value of a key it already holds, so without this test a second
    // area would silently take the page from the first. Thrown from a ZARV_PAGES block, the
    // exception leaves a static initializer and ends in std::terminate.
    if (fillers_.contains(name)) throw std::logic_error(std::string("page filled twice: ") + page);
    fillers_.insert(name, std::move(fill));
}

// The name is the one frameTable gives, such as Toolbar6, and it has to match exactly. One handler
// serves the whole toolbar and tells its buttons apart by the number it is passed.
void PageRegistry::toolbar(const char* toolbar, ToolbarHandler onClick) {
    const QString name = QString::fromLatin1(toolbar);
    if (toolbars_.contains(name)) throw std::logic_error(std::string("toolbar handled twice: ") + toolbar);
    toolbars_.insert(name, std::move(onClick));
}

// Stores the declaration, then indexes it by name. The two members must change together: lists_
// owns the ListDef, while listsByName_ just points into it.
void PageRegistry::list(ListDef def) {
    const QString name = QString::fromLatin1(def.name);
    // Tested before the push_back, so a refused declaration leaves no stray entry in lists_ that
    // the index does not know.
    if (listsByName_.contains(name)) throw std::logic_error(std::string("list declared twice: ") + def.name);
    lists_.push_back(std::move(def));
    // The address is that of the stored element, not of the parameter, which ends with this call.
    // A deque keeps references to its elements valid when it grows at the end; a vector could move
    // them and leave the pointers in the index dangling.
    listsByName_.insert(name, &lists_.back());
}

// An older command is identified by list and index together: index 3 may stand once under lstVe
// and once under lstTS, while a second 3 under lstVe throws. Rows ahead of the repeated one are
// already in older_ by then.
void PageRegistry::older(std::vector<older::Command> rows) {
    for (older::Command& row : rows) {
        // The scan covers the rows of earlier calls and those of this batch appended so far, so a
        // repeat inside one batch is found too. List names are compared as text, since equal
        // literals from different source files may have different addresses.
        for (const older::Command& c : older_)
            if (c.index == row.index && !qstrcmp(c.list, row.list))
                throw std::logic_error(std::string("older command given twice: ") + row.list + ' ' +
                                       std::to_string(row.index));
        // Appended after the scan has ended, because growing the vector would invalidate the
        // iterators the inner loop runs on.
        older_.push_back(std::move(row));
    }
}

// These names form a key space of their own: an older filler does not clash with a page's filler
// of the same name, which lives in fillers_.
void PageRegistry::olderFiller(const char* name, older::OlderFiller fill) {
    const QString n = QString::fromLatin1(name);
    if (olderFillers_.contains(n)) throw std::logic_error(std::string("older filler given twice: ") + name);
    olderFillers_.insert(n, std::move(fill));
}

// QHash::value gives a default-made value for a missing key, which for a pointer is nullptr. A
// pointer found stays good as long as the registry lives, as no method takes a list out again.
const ListDef* PageRegistry::findList(const QString& name) const { return listsByName_.value(name); }

// The app:: is needed: inside the member, the bare name would find the member itself, which takes
// no argument and hides the namespace function.
QVector<ListColumn> ListDef::listColumns() const { return app::listColumns(columns); }

// Qualified for the same reason as listColumns. fillList hands the result to setRecords with the
// key property beside it, as that property need not be one of the columns.
QStringList ListDef::properties() const { return app::properties(columns); }

// Unlike filler, this may overwrite an entry. Passing the returned function back in a second call
// restores the earlier state, also for a page that had none: the returned filler is then empty,
// and the second call removes the entry.
Filler PageRegistry::setFiller(const QString& page, Filler fill) {
    // Copied out first, since the change below drops the old function from the hash.
    Filler before = fillers_.value(page);
    // An empty function is not stored here: the entry would make filledPages name the page and a
    // later filler call for it throw.
    if (fill)
        fillers_.insert(page, std::move(fill));
    else
        fillers_.remove(page);
    return before;
}

// A row is name, caption, shape and parts; a part is toolbar, kind and list. A Full frame has one
// part, a Split frame two and the Customers frame three. The names are keys elsewhere, so renaming
// a frame or list means changing pageTable too, and renaming a list or toolbar means changing the
// area's registration.
const std::vector<FrameDef>& frameTable() {
    using K = ToolbarKind;
    // Built on the first call and kept until the program ends, so callers may hold pointers and
    // references into it. The same goes for the other static tables below.
    static const std::vector<FrameDef> t = {
        {"Frame1", "汽修厂信息", Shape::Full, {{"Toolbar5", K::Page, "lstRepair"}}},
        {"Frame2", "职员信息", Shape::Full, {{"Toolbar3", K::Page, "lstEmployee"}}},
        {"Frame3", "供应商信息", Shape::Full, {{"Toolbar8", K::Page, "lstDealer"}}},
        {"Frame5", "救援信息", Shape::Full, {{"Toolbar22", K::Page, "lstJY"}}},
        {"Frame6", "保险公司信息", Shape::Full, {{"Toolbar7", K::Page, "lstSafety"}}},
        {"Frame9", "事故救援记录", Shape::Split, {{"Toolbar18", K::Page, "lstAccE"}, {"Toolbar19", K::Page, "lstAccC"}}},
        {"Frame10", "结算合同信息", Shape::Full, {{"Toolbar10", K::Page, "lstCusOrdHis"}}},
        {"Frame11", "在租车辆", Shape::Full, {{"Toolbar11", K::Page, "lstOnHire"}}},
        {"Frame12", "车辆维修记录", Shape::Full, {{"Toolbar15", K::Page, "lstFixHis"}}},
        {"Frame13", "加油记录", Shape::Full, {{"Toolbar14", K::Page, "lstAddOil"}}},
        {"Frame14", "保险信息", Shape::Full, {{"Toolbar16", K::Page, "lstSafetyHis"}}},
        {"Frame15", "其它费用", Shape::Full, {{"Toolbar17", K::Page, "lstOtherFee"}}},
        {"Frame16", "服务网络信息", Shape::Full, {{"Toolbar4", K::Page, "lstRShop"}}},
        {"Frame17", "预定车辆信息", Shape::Split,
         {{"Toolbar12", K::Reservation, "lstYuDing"}, {"Toolbar26", K::Reservation, "lstHX"}}},
        {"Frame19", "投诉信息", Shape::Full, {{"Toolbar23", K::Page, "lstTS"}}},
        {"Frame21", "黑名单信息", Shape::Full, {{"Toolbar24", K::Page, "lstHMD"}}},
        {"Frame24", "租金支付记录", Shape::Full, {{"Toolbar27", K::Page, "lstZF"}}},
        {"Frame25", "管理费用", Shape::Full, {{"Toolbar28", K::Page, "lstGLF"}}},
        {"Frame26", "交通违章记录", Shape::Full, {{"Toolbar29", K::Page, "lstWZ"}}},
        {"Frame27", "咨询信息", Shape::Full, {{"Toolbar30", K::Page, "lstZX"}}},
        {"fraVehicle", "车辆信息", Shape::Full, {{"Toolbar9", K::Page, "lstVe"}}},
        {"fraCarSale", "汽车销售商", Shape::Full, {{"Toolbar6", K::Page, "lstCarSale"}}},
        {"Frame8", "部件库存信息", Shape::Full, {{"Toolbar31", K::Query, "lstFitInStore"}}},
        {"Frame7", "零部件领用记录", Shape::Full, {{"Toolbar32", K::Query, "lstFitUseHis"}}},
        {"Frame23", "退营车辆信息", Shape::Full, {{"Toolbar2", K::Page, "lstTY"}}},
        {"fraCustomer", "客户信息", Shape::Customers,
         {{"Toolbar20", K::Page, "lstDep"},
          {"Toolbar21", K::Page, "lstEnp"},
          {nullptr, K::Page, "ListView1"}}},
        {"Frame20", "欠费信息", Shape::Full, {{"Toolbar25", K::Page, "lstQF"}}},
        {"Frame22", "不良记录信息", Shape::Full, {{nullptr, K::Page, "lstBL"}}},
        {"fraMove", "车辆调配记录", Shape::Full, {{"Toolbar13", K::Transfer, "lstMove"}}},
        {"fraJD", "借调车辆信息", Shape::Full, {{nullptr, K::Page, "lstJD"}}},
    };
    return t;
}

// Ties a page name to its frame, the lists of that frame it shows and the commands that gate it.
// Pages may share a frame: 在租合同信息, 到期合同信息 and 逾期合同信息 all show lstOnHire in Frame11, so the caption
// and the filler are what tells them apart. Where gates has two entries, as for 事故救援记录, both
// commands must be enabled. A row's frame must stand in frameTable, with the row's lists among its
// parts.
const std::vector<PageDef>& pageTable() {
    // Each page's queries, by the names their area gives them: head office / other shops.
    static const std::vector<PageDef> t = {
        // RShopShow
        {.name = "服务网络", .gates = {"Toolbar4.Buttons(2)"}, .frame = "Frame16", .lists = {"lstRShop"},
         .status = "服务网络信息"},
        // EmployeeSerach
        {.name = "职员信息", .gates = {"Toolbar3.Buttons(2)"}, .frame = "Frame2", .lists = {"lstEmployee"},
         .status = "职员信息"},
        // ShowRepair
        {.name = "汽修厂信息", .gates = {"Toolbar5.Buttons(2)"}, .frame = "Frame1", .lists = {"lstRepair"},
         .status = "汽修厂信息"},
        // CarSaleShow
        {.name = "汽车销售商信息", .gates = {"Toolbar6.Buttons(2)"}, .frame = "fraCarSale", .lists = {"lstCarSale"},
         .status = "汽车销售商信息"},
        // SafetyShow
        {.name = "保险公司信息", .gates = {"Toolbar7.Buttons(2)"}, .frame = "Frame6", .lists = {"lstSafety"},
         .status = "保险公司信息"},
        // DealerShow
        {.name = "零部件销售商信息", .gates = {"Toolbar8.Buttons(2)"}, .frame = "Frame3", .lists = {"lstDealer"},
         .status = "供应商信息"},
        // FittingInStore, for every user
        {.name = "部件库存信息", .frame = "Frame8", .lists = {"lstFitInStore"}, .status = "部件库存信息"},
        // GLFShow / GLFShowWN
        {.name = "管理费信息", .gates = {"Toolbar28.Buttons(2)"}, .frame = "Frame25", .lists = {"lstGLF"},
         .status = "管理费信息"},
        {.name = "基本资料", .status = "基本资料", .dialog = "frmJBZL", .gated = false},
        // ShowCustomerDep / ShowCustomerDepR
        {.name = "个人客户", .gates = {"Toolbar20.Buttons(2)"}, .frame = "fraCustomer", .lists = {"lstDep"},
         .status = "个人客户信息"},
        // ShowCustomerEnp / ShowCustomerEnpR
        {.name = "集体客户", .gates = {"Toolbar21.Buttons(2)"}, .frame = "fraCustomer", .lists = {"lstEnp"},
         .status = "集体客户"},
        // ShowVehicleByDZYD / ShowVehicleByDZYDR
        {.name = "待租车辆信息", .gates = {"Toolbar9.Buttons(2)"}, .frame = "fraVehicle", .caption = "待租车辆",
         .lists = {"lstVe"}, .status = "待租车辆信息"},
        // ShowCusOrdHis / ShowCusOrdHisR
        {.name = "结算合同信息", .gates = {"Toolbar10.Buttons(2)"}, .frame = "Frame10", .lists = {"lstCusOrdHis"},
         .status = "结算合同信息"},
        // ShowOnHire / ShowOnHireR
        {.name = "在租合同信息", .gates = {"Toolbar11.Buttons(2)"}, .frame = "Frame11", .caption = "在租合同信息",
         .lists = {"lstOnHire"}, .status = "在租合同信息"},
        // YuDingShow, HXYuDingShow / YuDingShowR, HXYuDingShowR
        {.name = "预定车辆信息", .gates = {"Toolbar26.Buttons(2)"}, .frame = "Frame17", .lists = {"lstYuDing", "lstHX"},
         .status = "预定车辆信息"},
        // ShowOnHireOrdByDate / ShowOnHireOrdByDateR, with today's year, month and day
        {.name = "到期合同信息", .gates = {"Toolbar11.Buttons(2)"}, .frame = "Frame11", .caption = "到期合同信息",
         .lists = {"lstOnHire"}, .status = "到期合同信息"},
        // ShowOnHireOrdByDateOut / ShowOnHireOrdByDateOutR, with today's date
        {.name = "逾期合同信息", .gates = {"Toolbar11.Buttons(2)"}, .frame = "Frame11", .caption = "逾期合同信息",
         .lists = {"lstOnHire"}, .status = "逾期合同信息"},
        // ShowZFHis / ShowZFHisR
        {.name = "租金费用支付信息", .gates = {"Toolbar27.Buttons(2)"}, .frame = "Frame24", .lists = {"lstZF"},
         .status = "租金费用支付信息"},
        // ShowVehicle / ShowVehicleR
        {.name = "车辆信息", .gates = {"Toolbar9.Buttons(2)"}, .frame = "fraVehicle", .caption = "车辆信息",
         .lists = {"lstVe"}, .status = "车辆信息"},
        // ShowAddOilHis / ShowAddOilHisR
        {.name = "加油记录", .gates = {"Toolbar14.Buttons(2)"}, .frame = "Frame13", .lists = {"lstAddOil"},
         .status = "加油信息"},
        // SafetyFittingUse, for every user
        {.name = "零部件领用记录", .frame = "Frame7", .lists = {"lstFitUseHis"}, .status = "零部件领用记录"},
        // ShowFixHis / ShowFixHisR
        {.name = "维修记录", .gates = {"Toolbar15.Buttons(2)"}, .frame = "Frame12", .lists = {"lstFixHis"},
         .status = "车辆维修信息"},
        // BuySafetyShow / BuySafetyShowR
        {.name = "保险记录", .gates = {"Toolbar16.Buttons(2)"}, .frame = "Frame14", .lists = {"lstSafetyHis"},
         .status = "保险信息"},
        // OtherFeeShow / OtherFeeShowWN
        {.name = "其它费用记录", .gates = {"Toolbar17.Buttons(2)"}, .frame = "Frame15", .lists = {"lstOtherFee"},
         .status = "其它费用记录"},
        // AccidentC, then AccidentE / AccidentCR, then AccidentER
        {.name = "事故救援记录", .gates = {"Toolbar18.Buttons(2)", "Toolbar19.Buttons(2)"}, .frame = "Frame9",
         .lists = {"lstAccE", "lstAccC"}, .status = "事故信息"},
        // ShowVehicleTY / ShowVehicleTYR; gated by button 1 (新增), as its page is
        {.name = "退营车辆信息", .gates = {"Toolbar2.Buttons(1)"}, .frame = "Frame23", .lists = {"lstTY"},
         .status = "退营车辆信息"},
        // WZShow
        {.name = "交通违章记录", .gates = {"Toolbar29.Buttons(2)"}, .frame = "Frame26", .lists = {"lstWZ"},
         .status = "交通违章记录"},
        // MoveShow, for every user
        {.name = "车辆调配记录", .gates = {"Toolbar13.Buttons(2)"}, .frame = "fraMove", .lists = {"lstMove"},
         .status = "车辆调配记录"},
        // ShowJD, under the right that adds a loan
        {.name = "借调车辆信息", .gates = {"mnuYW(16)"}, .frame = "fraJD", .lists = {"lstJD"}, .status = "借调车辆信息"},
        // ShowZX
        {.name = "咨询管理", .gates = {"Toolbar30.Buttons(2)"}, .frame = "Frame27", .lists = {"lstZX"}, .status = "咨询管理"},
        // as 预定车辆信息, then the customer-number dialog
        {.name = "预订管理", .gates = {"Toolbar12.Buttons(2)"}, .frame = "Frame17", .lists = {"lstYuDing", "lstHX"},
         .status = "预订管理", .dialog = "frmCuNumberInputPr"},
        // JiuYuanShow / JiuYuanShowR
        {.name = "救援管理", .gates = {"Toolbar22.Buttons(2)"}, .frame = "Frame5", .lists = {"lstJY"}, .status = "救援管理信息"},
        // TSShow
        {.name = "投诉管理", .gates = {"Toolbar23.Buttons(2)"}, .frame = "Frame19", .lists = {"lstTS"}, .status = "投诉管理信息"},
        // AccountCustomer
        {.name = "客户欠费信息", .gates = {"Toolbar25.Buttons(2)"}, .frame = "Frame20", .lists = {"lstQF"},
         .status = "客户欠费信息"},
        // BLShow; no navigation shows it
        {.name = "不良记录信息", .frame = "Frame22", .lists = {"lstBL"}, .status = "不良记录信息"},
        // HMDShow; gated by its own 查询 button like every other page
        {.name = "黑名单信息", .gates = {"Toolbar24.Buttons(2)"}, .frame = "Frame21", .lists = {"lstHMD"},
         .status = "黑名单信息"},
    };
    return t;
}

// An icon sets either group or page, not both. The page is a name from pageTable and may differ
// from the caption: myOil reads 加油信息 but opens 加油记录, and myGR reads 个人客户信息 but opens 个人客户. A
// caption can thus be reworded freely, while page and group must match their tables to the letter.
const std::vector<IconDef>& iconTable() {
    // Not every page has an icon: 基本资料 and 借调车辆信息 appear in the tree alone.
    static const std::vector<IconDef> t = {
        {.key = "myJC", .caption = "基础信息", .icon = "folder", .hint = "基础信息", .group = "基础信息"},
        {.key = "myKHGL", .caption = "客户管理", .icon = "user-info", .group = "客户管理"},
        {.key = "myYWXX", .caption = "业务信息", .icon = "emblem-documents", .group = "业务信息"},
        {.key = "myCLGL", .caption = "车辆管理", .icon = "applications-utilities", .group = "车辆管理"},
        {.key = "myKHFW", .caption = "客户服务", .icon = "help-browser", .group = "客户服务"},
        {.key = "myFXKZ", .caption = "风险控制", .icon = "security-low", .group = "风险控制"},

        {.key = "myRshop", .caption = "服务网络", .icon = "preferences-system-network", .hint = "服务网络信息", .page = "服务网络"},
        {.key = "myEm", .caption = "职员信息", .icon = "system-users", .hint = "职员信息", .page = "职员信息"},
        {.key = "myRe", .caption = "汽修厂信息", .icon = "preferences-system", .hint = "汽修厂信息", .page = "汽修厂信息"},
        {.key = "myCarSale", .caption = "汽车销售商信息", .icon = "emblem-package", .hint = "汽车销售商信息", .page = "汽车销售商信息"},
        {.key = "myBXGS", .caption = "保险公司信息", .icon = "security-high", .hint = "保险公司信息", .page = "保险公司信息"},
        {.key = "myPr", .caption = "零部件销售商信息", .icon = "emblem-system", .hint = "供应商信息", .page = "零部件销售商信息"},
        {.key = "myFitStore", .caption = "部件库存信息", .icon = "emblem-downloads", .hint = "部件库存信息", .page = "部件库存信息"},
        {.key = "myBJKC", .caption = "管理费信息", .icon = "accessories-calculator", .hint = "管理费信息", .page = "管理费信息"},

        {.key = "myGR", .caption = "个人客户信息", .icon = "user-available", .page = "个人客户"},
        {.key = "myJT", .caption = "集体客户信息", .icon = "system-users", .page = "集体客户"},

        {.key = "myDZ", .caption = "待租车辆信息", .icon = "emblem-default", .hint = "待租车辆信息", .page = "待租车辆信息"},
        {.key = "myHire", .caption = "结算合同信息", .icon = "document-save", .hint = "车辆租赁信息", .page = "结算合同信息"},
        {.key = "myHc", .caption = "在租合同信息", .icon = "document-open", .hint = "在租合同信息", .page = "在租合同信息"},
        {.key = "myPrHc", .caption = "预定车辆信息", .icon = "appointment-new", .hint = "预定车辆信息", .page = "预定车辆信息"},
        {.key = "myDQ", .caption = "到期合同信息", .icon = "appointment-soon", .hint = "到期合同信息", .page = "到期合同信息"},
        {.key = "myYQ", .caption = "逾期合同信息", .icon = "task-past-due", .hint = "逾期合同信息", .page = "逾期合同信息"},
        {.key = "myZF", .caption = "租金支付记录", .icon = "mail-send-receive", .page = "租金费用支付信息"},

        {.key = "myVe", .caption = "车辆信息", .icon = "emblem-favorite", .hint = "车辆信息", .page = "车辆信息"},
        {.key = "myOil", .caption = "加油信息", .icon = "battery-full-charging", .hint = "加油信息", .page = "加油记录"},
        {.key = "myFitUse", .caption = "零部件领用记录", .icon = "emblem-shared", .hint = "零部件领用记录", .page = "零部件领用记录"},
        {.key = "myRed", .caption = "车辆维修信息", .icon = "preferences-system", .hint = "车辆维修信息", .page = "维修记录"},
        {.key = "myIn", .caption = "保险信息", .icon = "security-medium", .hint = "保险信息", .page = "保险记录"},
        {.key = "myTe", .caption = "其他费用信息", .icon = "accessories-calculator", .hint = "其他费用信息", .page = "其它费用记录"},
        {.key = "myAcc", .caption = "违章事故信息", .icon = "dialog-warning", .hint = "事故信息", .page = "事故救援记录"},
        {.key = "myHandFit", .caption = "交通违章记录", .icon = "emblem-important", .hint = "交通违章记录", .page = "交通违章记录"},
        {.key = "myTY", .caption = "退营车辆信息", .icon = "process-stop", .hint = "退营车辆信息", .page = "退营车辆信息"},
        {.key = "myDP", .caption = "车辆调配记录", .icon = "go-jump", .hint = "车辆调配记录", .page = "车辆调配记录"},

        {.key = "myZX", .caption = "咨询管理", .icon = "help-faq", .page = "咨询管理"},
        {.key = "myYD", .caption = "预订管理", .icon = "appointment-new", .page = "预订管理"},
        {.key = "myJiuYuan", .caption = "救援管理", .icon = "emblem-urgent", .page = "救援管理"},
        {.key = "myTouSu", .caption = "投诉管理", .icon = "mail-mark-important", .page = "投诉管理"},

        {.key = "myQF", .caption = "客户欠费信息", .icon = "dialog-error", .page = "客户欠费信息"},
        {.key = "myHMD", .caption = "黑名单管理", .icon = "changes-prevent", .page = "黑名单信息"},
    };
    return t;
}

// A row is caption, hidesViews and the keys of its icons, in order. Each key must stand in
// iconTable, and one key may serve several groups: myYQ is listed under both 业务信息 and 风险控制 but
// declared once. The captions are what the group icons name in their group field, so the two must
// stay equal.
const std::vector<IconGroup>& iconGroups() {
    static const std::vector<IconGroup> t = {
        {"", false, {"myJC", "myKHGL", "myYWXX", "myCLGL", "myKHFW", "myFXKZ"}},
        {"基础信息", false, {"myRshop", "myEm", "myRe", "myCarSale", "myBXGS", "myPr", "myFitStore", "myBJKC"}},
        {"客户管理", true, {"myGR", "myJT"}},
        {"业务信息", true, {"myDZ", "myHire", "myHc", "myPrHc", "myDQ", "myYQ", "myZF"}},
        {"车辆管理", false, {"myVe", "myOil", "myFitUse", "myRed", "myIn", "myTe", "myAcc", "myHandFit", "myTY", "myDP"}},
        {"客户服务", false, {"myZX", "myYD", "myJiuYuan", "myTouSu"}},
        {"风险控制", false, {"myYQ", "myQF", "myHMD"}},
    };
    return t;
}

// Children name their parent by key, not by caption. Each parent stands above its children, so one
// pass from top to bottom can build the tree; a new node has to keep to that. A node without a key
// cannot have children. Leaf captions are page names from pageTable, which is why 逾期合同信息 can stand
// under both dBu and dVeFX and mean the same page.
const std::vector<TreeNodeDef>& treeTable() {
    // The first row leaves out .parent, which makes it nullptr and the node the root.
    static const std::vector<TreeNodeDef> t = {
        {.key = "Zarv", .caption = "Zarv", .icon = "computer"},
        {.parent = "Zarv", .key = "dFound", .caption = "基础信息", .icon = "folder"},
        {.parent = "dFound", .key = "dRSop", .caption = "服务网络", .icon = "preferences-system-network"},
        {.parent = "dFound", .key = "dEm", .caption = "职员信息", .icon = "system-users"},
        {.parent = "dFound", .key = "dRe", .caption = "汽修厂信息", .icon = "preferences-system"},
        {.parent = "dFound", .key = "dCarSale", .caption = "汽车销售商信息", .icon = "emblem-package"},
        {.parent = "dFound", .key = "dInsure", .caption = "保险公司信息", .icon = "security-high"},
        {.parent = "dFound", .key = "dDea", .caption = "零部件销售商信息", .icon = "emblem-system"},
        {.parent = "dFound", .key = "dFitStore", .caption = "部件库存信息", .icon = "emblem-downloads"},
        {.parent = "dFound", .key = "dGLF", .caption = "管理费信息", .icon = "accessories-calculator"},
        {.parent = "dFound", .key = "dJB", .caption = "基本资料", .icon = "document-properties"},
        {.parent = "Zarv", .key = "dKFMan", .caption = "客户管理", .icon = "user-info"},
        {.parent = "dKFMan", .key = "dCus", .caption = "客户信息", .icon = "user-info"},
        {.parent = "dCus", .caption = "个人客户", .icon = "user-available"},
        {.parent = "dCus", .caption = "集体客户", .icon = "system-users"},
        {.parent = "Zarv", .key = "dBu", .caption = "业务信息", .icon = "emblem-documents"},
        {.parent = "dBu", .key = "dDZ", .caption = "待租车辆信息", .icon = "emblem-default"},
        {.parent = "dBu", .key = "dHire", .caption = "结算合同信息", .icon = "document-save"},
        {.parent = "dBu", .key = "dHc", .caption = "在租合同信息", .icon = "document-open"},
        {.parent = "dBu", .key = "dPrHc", .caption = "预定车辆信息", .icon = "appointment-new"},
        {.parent = "dBu", .key = "dDQ", .caption = "到期合同信息", .icon = "appointment-soon"},
        {.parent = "dBu", .key = "dYQ", .caption = "逾期合同信息", .icon = "task-past-due"},
        {.parent = "dBu", .key = "dZF", .caption = "租金费用支付信息", .icon = "mail-send-receive"},
        {.parent = "Zarv", .key = "dVeMan", .caption = "车辆管理", .icon = "applications-utilities"},
        {.parent = "dVeMan", .key = "dVe", .caption = "车辆信息", .icon = "emblem-favorite"},
        {.parent = "dVeMan", .caption = "加油记录", .icon = "battery-full-charging"},
        {.parent = "dVeMan", .caption = "零部件领用记录", .icon = "emblem-shared"},
        {.parent = "dVeMan", .caption = "维修记录", .icon = "preferences-system"},
        {.parent = "dVeMan", .caption = "保险记录", .icon = "security-medium"},
        {.parent = "dVeMan", .caption = "其它费用记录", .icon = "accessories-calculator"},
        {.parent = "dVeMan", .caption = "事故救援记录", .icon = "dialog-warning"},
        {.parent = "dVeMan", .caption = "交通违章记录", .icon = "emblem-important"},
        {.parent = "dVeMan", .caption = "退营车辆信息", .icon = "process-stop"},
        {.parent = "dVeMan", .caption = "车辆调配记录", .icon = "go-jump"},
        {.parent = "dVeMan", .caption = "借调车辆信息", .icon = "emblem-shared"},
        {.parent = "Zarv", .key = "dKHFW", .caption = "客户服务", .icon = "help-browser"},
        {.parent = "dKHFW", .caption = "咨询管理", .icon = "help-faq"},
        {.parent = "dKHFW", .caption = "预订管理", .icon = "appointment-new"},
        {.parent = "dKHFW", .caption = "救援管理", .icon = "emblem-urgent"},
        {.parent = "dKHFW", .caption = "投诉管理", .icon = "mail-mark-important"},
        {.parent = "Zarv", .key = "dVeFX", .caption = "风险控制", .icon = "security-low"},
        {.parent = "dVeFX", .caption = "逾期合同信息", .icon = "task-past-due"},
        {.parent = "dVeFX", .caption = "客户欠费信息", .icon = "dialog-error"},
        {.parent = "dVeFX", .caption = "黑名单信息", .icon = "changes-prevent"},
    };
    return t;
}

// Not fixed like the tables above: it holds what has been registered so far, in the order of
// registration. Between source files that order is left open by the language, so nothing should
// depend on which area's lists come first.
const std::deque<ListDef>& listTable() { return PageRegistry::instance().lists(); }

const ListDef* findList(const QString& name) { return PageRegistry::instance().findList(name); }

// Meant for names that must have been declared, as in fillList, which looks its list up by
// objectName. A caller that can do without the list uses findList and tests for nullptr.
const ListDef& listDef(const QString& name) {
    const ListDef* def = findList(name);
    if (!def) throw std::logic_error("no list declared as " + name.toStdString());
    return *def;
}

// The name goes in with the same conversion that made the registry's key, and fillList later needs
// the list's objectName to equal that key. With a null parent, the caller has to see to the
// deletion.
PageList* makeList(const ListDef& def, QWidget* parent) {
    return new PageList(QString::fromLatin1(def.name), def.columns, def.sorts, parent);
}

// Takes the page name, not the status text or an icon's caption: 加油记录 finds its row, while 加油信息,
// the status of that same page, gives nullptr. The pointer goes into the static table and stays
// valid.
const PageDef* findPage(const QString& name) {
    for (const PageDef& p : pageTable())
        if (name == QString::fromUtf8(p.name)) return &p;
    return nullptr;
}

// Keys are ASCII and compared whole and by case, so myRe does not find myRed. As with findPage, an
// unknown key gives nullptr.
const IconDef* findIcon(const QString& key) {
    for (const IconDef& i : iconTable())
        if (key == QLatin1String(i.key)) return &i;
    return nullptr;
}

// Serves the group field of an icon, which holds a group's caption. The start group cannot be
// reached this way; it is the first entry of iconGroups.
const IconGroup* findIconGroup(const QString& caption) {
    // The test of the first character skips the start group, whose caption is empty. Without it,
    // an empty or null QString would compare equal to that caption and return the start group
    // instead of nullptr.
    for (const IconGroup& g : iconGroups())
        if (*g.caption && caption == QString::fromUtf8(g.caption)) return &g;
    return nullptr;
}

// Returns a copy, so a filler already fetched stays callable after setPageFiller has replaced it.
// Test it before the call: calling an empty std::function throws std::bad_function_call.
Filler pageFiller(const QString& page) { return PageRegistry::instance().fillerOf(page); }

// A copy as well, and empty for a toolbar without a registered handler, so it needs the same test
// before it is called.
ToolbarHandler toolbarHandler(const QString& toolbar) { return PageRegistry::instance().toolbarOf(toolbar); }

// To swap a filler for a while, keep the result and pass it back afterwards. The change is made in
// the one shared registry, so later pageFiller calls anywhere see it until then.
Filler setPageFiller(const QString& page, Filler fill) { return PageRegistry::instance().setFiller(page, std::move(fill)); }

}  // namespace zarv::app

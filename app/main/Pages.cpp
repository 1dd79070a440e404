#include "app/main/Pages.h"

#include <stdexcept>

#include "app/main/PageHost.h"

namespace zarv::app {

PageList& FillContext::list(const char* name) const { return *host.list(QString::fromLatin1(name)); }

PageRegistry& PageRegistry::instance() {
    static PageRegistry r;
    return r;
}

void PageRegistry::filler(const char* page, Filler fill) {
    const QString name = QString::fromUtf8(page);
    if (fillers_.contains(name)) throw std::logic_error(std::string("page filled twice: ") + page);
    fillers_.insert(name, std::move(fill));
}

void PageRegistry::toolbar(const char* toolbar, ToolbarHandler onClick) {
    const QString name = QString::fromLatin1(toolbar);
    if (toolbars_.contains(name)) throw std::logic_error(std::string("toolbar handled twice: ") + toolbar);
    toolbars_.insert(name, std::move(onClick));
}

void PageRegistry::list(ListDef def) {
    const QString name = QString::fromLatin1(def.name);
    if (listsByName_.contains(name)) throw std::logic_error(std::string("list declared twice: ") + def.name);
    lists_.push_back(std::move(def));
    listsByName_.insert(name, &lists_.back());
}

void PageRegistry::older(std::vector<older::Command> rows) {
    for (older::Command& row : rows) {
        for (const older::Command& c : older_)
            if (c.index == row.index && !qstrcmp(c.list, row.list))
                throw std::logic_error(std::string("older command given twice: ") + row.list + ' ' +
                                       std::to_string(row.index));
        older_.push_back(std::move(row));
    }
}

void PageRegistry::olderFiller(const char* name, older::OlderFiller fill) {
    const QString n = QString::fromLatin1(name);
    if (olderFillers_.contains(n)) throw std::logic_error(std::string("older filler given twice: ") + name);
    olderFillers_.insert(n, std::move(fill));
}

const ListDef* PageRegistry::findList(const QString& name) const { return listsByName_.value(name); }

QVector<ListColumn> ListDef::listColumns() const {
    QVector<ListColumn> out;
    for (const ColumnDef& c : columns) {
        const QString h = QString::fromUtf8(c.header);
        const bool right = h.startsWith(u'>');
        out.append({right ? h.mid(1) : h, right, c.cell == Cell::Amount});
    }
    return out;
}

QStringList ListDef::properties() const {
    QStringList out;
    for (const ColumnDef& c : columns) out << QString::fromLatin1(c.property);
    return out;
}

Filler PageRegistry::setFiller(const QString& page, Filler fill) {
    Filler before = fillers_.value(page);
    if (fill)
        fillers_.insert(page, std::move(fill));
    else
        fillers_.remove(page);
    return before;
}

const std::vector<FrameDef>& frameTable() {
    using K = ToolbarKind;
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

const std::vector<PageDef>& pageTable() {
    // Each page's queries, by the names their area gives them: head office / other shops.
    static const std::vector<PageDef> t = {
        // RShopShow
        {"服务网络", {"Toolbar4.Buttons(2)"}, "Frame16", nullptr, {"lstRShop"}, "服务网络信息", nullptr},
        // EmployeeSerach
        {"职员信息", {"Toolbar3.Buttons(2)"}, "Frame2", nullptr, {"lstEmployee"}, "职员信息", nullptr},
        // ShowRepair
        {"汽修厂信息", {"Toolbar5.Buttons(2)"}, "Frame1", nullptr, {"lstRepair"}, "汽修厂信息", nullptr},
        // CarSaleShow
        {"汽车销售商信息", {"Toolbar6.Buttons(2)"}, "fraCarSale", nullptr, {"lstCarSale"}, "汽车销售商信息", nullptr},
        // SafetyShow
        {"保险公司信息", {"Toolbar7.Buttons(2)"}, "Frame6", nullptr, {"lstSafety"}, "保险公司信息", nullptr},
        // DealerShow
        {"零部件销售商信息", {"Toolbar8.Buttons(2)"}, "Frame3", nullptr, {"lstDealer"}, "供应商信息", nullptr},
        // FittingInStore, for every user
        {"部件库存信息", {}, "Frame8", nullptr, {"lstFitInStore"}, "部件库存信息", nullptr},
        // GLFShow / GLFShowWN
        {"管理费信息", {"Toolbar28.Buttons(2)"}, "Frame25", nullptr, {"lstGLF"}, "管理费信息", nullptr},
        {"基本资料", {}, nullptr, nullptr, {}, "基本资料", "frmJBZL", false},
        // ShowCustomerDep / ShowCustomerDepR
        {"个人客户", {"Toolbar20.Buttons(2)"}, "fraCustomer", nullptr, {"lstDep"}, "个人客户信息", nullptr},
        // ShowCustomerEnp / ShowCustomerEnpR
        {"集体客户", {"Toolbar21.Buttons(2)"}, "fraCustomer", nullptr, {"lstEnp"}, "集体客户", nullptr},
        // ShowVehicleByDZYD / ShowVehicleByDZYDR
        {"待租车辆信息", {"Toolbar9.Buttons(2)"}, "fraVehicle", "待租车辆", {"lstVe"}, "待租车辆信息", nullptr},
        // ShowCusOrdHis / ShowCusOrdHisR
        {"结算合同信息", {"Toolbar10.Buttons(2)"}, "Frame10", nullptr, {"lstCusOrdHis"}, "结算合同信息", nullptr},
        // ShowOnHire / ShowOnHireR
        {"在租合同信息", {"Toolbar11.Buttons(2)"}, "Frame11", "在租合同信息", {"lstOnHire"}, "在租合同信息", nullptr},
        // YuDingShow, HXYuDingShow / YuDingShowR, HXYuDingShowR
        {"预定车辆信息", {"Toolbar26.Buttons(2)"}, "Frame17", nullptr, {"lstYuDing", "lstHX"}, "预定车辆信息", nullptr},
        // ShowOnHireOrdByDate / ShowOnHireOrdByDateR, with today's year, month and day
        {"到期合同信息", {"Toolbar11.Buttons(2)"}, "Frame11", "到期合同信息", {"lstOnHire"}, "到期合同信息", nullptr},
        // ShowOnHireOrdByDateOut / ShowOnHireOrdByDateOutR, with today's date
        {"逾期合同信息", {"Toolbar11.Buttons(2)"}, "Frame11", "逾期合同信息", {"lstOnHire"}, "逾期合同信息", nullptr},
        // ShowZFHis / ShowZFHisR
        {"租金费用支付信息", {"Toolbar27.Buttons(2)"}, "Frame24", nullptr, {"lstZF"}, "租金费用支付信息", nullptr},
        // ShowVehicle / ShowVehicleR
        {"车辆信息", {"Toolbar9.Buttons(2)"}, "fraVehicle", "车辆信息", {"lstVe"}, "车辆信息", nullptr},
        // ShowAddOilHis / ShowAddOilHisR
        {"加油记录", {"Toolbar14.Buttons(2)"}, "Frame13", nullptr, {"lstAddOil"}, "加油信息", nullptr},
        // SafetyFittingUse, for every user
        {"零部件领用记录", {}, "Frame7", nullptr, {"lstFitUseHis"}, "零部件领用记录", nullptr},
        // ShowFixHis / ShowFixHisR
        {"维修记录", {"Toolbar15.Buttons(2)"}, "Frame12", nullptr, {"lstFixHis"}, "车辆维修信息", nullptr},
        // BuySafetyShow / BuySafetyShowR
        {"保险记录", {"Toolbar16.Buttons(2)"}, "Frame14", nullptr, {"lstSafetyHis"}, "保险信息", nullptr},
        // OtherFeeShow / OtherFeeShowWN
        {"其它费用记录", {"Toolbar17.Buttons(2)"}, "Frame15", nullptr, {"lstOtherFee"}, "其它费用记录", nullptr},
        // AccidentC, then AccidentE / AccidentCR, then AccidentER
        {"事故救援记录", {"Toolbar18.Buttons(2)", "Toolbar19.Buttons(2)"}, "Frame9", nullptr, {"lstAccE", "lstAccC"},
         "事故信息", nullptr},
        // ShowVehicleTY / ShowVehicleTYR; gated by button 1 (新增), as its page is
        {"退营车辆信息", {"Toolbar2.Buttons(1)"}, "Frame23", nullptr, {"lstTY"}, "退营车辆信息", nullptr},
        // WZShow
        {"交通违章记录", {"Toolbar29.Buttons(2)"}, "Frame26", nullptr, {"lstWZ"}, "交通违章记录", nullptr},
        // MoveShow, for every user
        {"车辆调配记录", {"Toolbar13.Buttons(2)"}, "fraMove", nullptr, {"lstMove"}, "车辆调配记录", nullptr},
        // ShowJD, under the right that adds a loan
        {"借调车辆信息", {"mnuYW(16)"}, "fraJD", nullptr, {"lstJD"}, "借调车辆信息", nullptr},
        // ShowZX
        {"咨询管理", {"Toolbar30.Buttons(2)"}, "Frame27", nullptr, {"lstZX"}, "咨询管理", nullptr},
        // as 预定车辆信息, then the customer-number dialog
        {"预订管理", {"Toolbar12.Buttons(2)"}, "Frame17", nullptr, {"lstYuDing", "lstHX"}, "预订管理",
         "frmCuNumberInputPr"},
        // JiuYuanShow / JiuYuanShowR
        {"救援管理", {"Toolbar22.Buttons(2)"}, "Frame5", nullptr, {"lstJY"}, "救援管理信息", nullptr},
        // TSShow
        {"投诉管理", {"Toolbar23.Buttons(2)"}, "Frame19", nullptr, {"lstTS"}, "投诉管理信息", nullptr},
        // AccountCustomer
        {"客户欠费信息", {"Toolbar25.Buttons(2)"}, "Frame20", nullptr, {"lstQF"}, "客户欠费信息", nullptr},
        // BLShow; no navigation shows it
        {"不良记录信息", {}, "Frame22", nullptr, {"lstBL"}, "不良记录信息", nullptr},
        // HMDShow; gated by its own 查询 button like every other page
        {"黑名单信息", {"Toolbar24.Buttons(2)"}, "Frame21", nullptr, {"lstHMD"}, "黑名单信息", nullptr},
    };
    return t;
}

const std::vector<IconDef>& iconTable() {
    static const std::vector<IconDef> t = {
        {"myJC", "基础信息", "folder", "基础信息", "基础信息", nullptr},
        {"myKHGL", "客户管理", "user-info", nullptr, "客户管理", nullptr},
        {"myYWXX", "业务信息", "emblem-documents", nullptr, "业务信息", nullptr},
        {"myCLGL", "车辆管理", "applications-utilities", nullptr, "车辆管理", nullptr},
        {"myKHFW", "客户服务", "help-browser", nullptr, "客户服务", nullptr},
        {"myFXKZ", "风险控制", "security-low", nullptr, "风险控制", nullptr},

        {"myRshop", "服务网络", "preferences-system-network", "服务网络信息", nullptr, "服务网络"},
        {"myEm", "职员信息", "system-users", "职员信息", nullptr, "职员信息"},
        {"myRe", "汽修厂信息", "preferences-system", "汽修厂信息", nullptr, "汽修厂信息"},
        {"myCarSale", "汽车销售商信息", "emblem-package", "汽车销售商信息", nullptr, "汽车销售商信息"},
        {"myBXGS", "保险公司信息", "security-high", "保险公司信息", nullptr, "保险公司信息"},
        {"myPr", "零部件销售商信息", "emblem-system", "供应商信息", nullptr, "零部件销售商信息"},
        {"myFitStore", "部件库存信息", "emblem-downloads", "部件库存信息", nullptr, "部件库存信息"},
        {"myBJKC", "管理费信息", "accessories-calculator", "管理费信息", nullptr, "管理费信息"},

        {"myGR", "个人客户信息", "user-available", nullptr, nullptr, "个人客户"},
        {"myJT", "集体客户信息", "system-users", nullptr, nullptr, "集体客户"},

        {"myDZ", "待租车辆信息", "emblem-default", "待租车辆信息", nullptr, "待租车辆信息"},
        {"myHire", "结算合同信息", "document-save", "车辆租赁信息", nullptr, "结算合同信息"},
        {"myHc", "在租合同信息", "document-open", "在租合同信息", nullptr, "在租合同信息"},
        {"myPrHc", "预定车辆信息", "appointment-new", "预定车辆信息", nullptr, "预定车辆信息"},
        {"myDQ", "到期合同信息", "appointment-soon", "到期合同信息", nullptr, "到期合同信息"},
        {"myYQ", "逾期合同信息", "task-past-due", "逾期合同信息", nullptr, "逾期合同信息"},
        {"myZF", "租金支付记录", "mail-send-receive", nullptr, nullptr, "租金费用支付信息"},

        {"myVe", "车辆信息", "emblem-favorite", "车辆信息", nullptr, "车辆信息"},
        {"myOil", "加油信息", "battery-full-charging", "加油信息", nullptr, "加油记录"},
        {"myFitUse", "零部件领用记录", "emblem-shared", "零部件领用记录", nullptr, "零部件领用记录"},
        {"myRed", "车辆维修信息", "preferences-system", "车辆维修信息", nullptr, "维修记录"},
        {"myIn", "保险信息", "security-medium", "保险信息", nullptr, "保险记录"},
        {"myTe", "其他费用信息", "accessories-calculator", "其他费用信息", nullptr, "其它费用记录"},
        {"myAcc", "违章事故信息", "dialog-warning", "事故信息", nullptr, "事故救援记录"},
        {"myHandFit", "交通违章记录", "emblem-important", "交通违章记录", nullptr, "交通违章记录"},
        {"myTY", "退营车辆信息", "process-stop", "退营车辆信息", nullptr, "退营车辆信息"},
        {"myDP", "车辆调配记录", "go-jump", "车辆调配记录", nullptr, "车辆调配记录"},

        {"myZX", "咨询管理", "help-faq", nullptr, nullptr, "咨询管理"},
        {"myYD", "预订管理", "appointment-new", nullptr, nullptr, "预订管理"},
        {"myJiuYuan", "救援管理", "emblem-urgent", nullptr, nullptr, "救援管理"},
        {"myTouSu", "投诉管理", "mail-mark-important", nullptr, nullptr, "投诉管理"},

        {"myQF", "客户欠费信息", "dialog-error", nullptr, nullptr, "客户欠费信息"},
        {"myHMD", "黑名单管理", "changes-prevent", nullptr, nullptr, "黑名单信息"},
    };
    return t;
}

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

const std::vector<TreeNodeDef>& treeTable() {
    static const std::vector<TreeNodeDef> t = {
        {nullptr, "Zarv", "Zarv", "computer"},
        {"Zarv", "dFound", "基础信息", "folder"},
        {"dFound", "dRSop", "服务网络", "preferences-system-network"},
        {"dFound", "dEm", "职员信息", "system-users"},
        {"dFound", "dRe", "汽修厂信息", "preferences-system"},
        {"dFound", "dCarSale", "汽车销售商信息", "emblem-package"},
        {"dFound", "dInsure", "保险公司信息", "security-high"},
        {"dFound", "dDea", "零部件销售商信息", "emblem-system"},
        {"dFound", "dFitStore", "部件库存信息", "emblem-downloads"},
        {"dFound", "dGLF", "管理费信息", "accessories-calculator"},
        {"dFound", "dJB", "基本资料", "document-properties"},
        {"Zarv", "dKFMan", "客户管理", "user-info"},
        {"dKFMan", "dCus", "客户信息", "user-info"},
        {"dCus", nullptr, "个人客户", "user-available"},
        {"dCus", nullptr, "集体客户", "system-users"},
        {"Zarv", "dBu", "业务信息", "emblem-documents"},
        {"dBu", "dDZ", "待租车辆信息", "emblem-default"},
        {"dBu", "dHire", "结算合同信息", "document-save"},
        {"dBu", "dHc", "在租合同信息", "document-open"},
        {"dBu", "dPrHc", "预定车辆信息", "appointment-new"},
        {"dBu", "dDQ", "到期合同信息", "appointment-soon"},
        {"dBu", "dYQ", "逾期合同信息", "task-past-due"},
        {"dBu", "dZF", "租金费用支付信息", "mail-send-receive"},
        {"Zarv", "dVeMan", "车辆管理", "applications-utilities"},
        {"dVeMan", "dVe", "车辆信息", "emblem-favorite"},
        {"dVeMan", nullptr, "加油记录", "battery-full-charging"},
        {"dVeMan", nullptr, "零部件领用记录", "emblem-shared"},
        {"dVeMan", nullptr, "维修记录", "preferences-system"},
        {"dVeMan", nullptr, "保险记录", "security-medium"},
        {"dVeMan", nullptr, "其它费用记录", "accessories-calculator"},
        {"dVeMan", nullptr, "事故救援记录", "dialog-warning"},
        {"dVeMan", nullptr, "交通违章记录", "emblem-important"},
        {"dVeMan", nullptr, "退营车辆信息", "process-stop"},
        {"dVeMan", nullptr, "车辆调配记录", "go-jump"},
        {"dVeMan", nullptr, "借调车辆信息", "emblem-shared"},
        {"Zarv", "dKHFW", "客户服务", "help-browser"},
        {"dKHFW", nullptr, "咨询管理", "help-faq"},
        {"dKHFW", nullptr, "预订管理", "appointment-new"},
        {"dKHFW", nullptr, "救援管理", "emblem-urgent"},
        {"dKHFW", nullptr, "投诉管理", "mail-mark-important"},
        {"Zarv", "dVeFX", "风险控制", "security-low"},
        {"dVeFX", nullptr, "逾期合同信息", "task-past-due"},
        {"dVeFX", nullptr, "客户欠费信息", "dialog-error"},
        {"dVeFX", nullptr, "黑名单信息", "changes-prevent"},
    };
    return t;
}

const std::deque<ListDef>& listTable() { return PageRegistry::instance().lists(); }

const ListDef* findList(const QString& name) { return PageRegistry::instance().findList(name); }

const ListDef& listDef(const QString& name) {
    const ListDef* def = findList(name);
    if (!def) throw std::logic_error("no list declared as " + name.toStdString());
    return *def;
}

PageList* makeList(const ListDef& def, QWidget* parent) {
    return new PageList(QString::fromLatin1(def.name), def.listColumns(), def.sorts, parent);
}

const PageDef* findPage(const QString& name) {
    for (const PageDef& p : pageTable())
        if (name == QString::fromUtf8(p.name)) return &p;
    return nullptr;
}

const IconDef* findIcon(const QString& key) {
    for (const IconDef& i : iconTable())
        if (key == QLatin1String(i.key)) return &i;
    return nullptr;
}

const IconGroup* findIconGroup(const QString& caption) {
    for (const IconGroup& g : iconGroups())
        if (*g.caption && caption == QString::fromUtf8(g.caption)) return &g;
    return nullptr;
}

Filler pageFiller(const QString& page) { return PageRegistry::instance().fillerOf(page); }

ToolbarHandler toolbarHandler(const QString& toolbar) { return PageRegistry::instance().toolbarOf(toolbar); }

Filler setPageFiller(const QString& page, Filler fill) { return PageRegistry::instance().setFiller(page, std::move(fill)); }

}  // namespace zarv::app

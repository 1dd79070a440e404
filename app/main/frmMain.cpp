/*
 * Builds the main window and routes what the user does in it. Menus and toolbars are made from
 * tables, and their actions are registered under command names; the tree and the icon list lead to
 * pages, whose frames lie over one another in one grid. OpenPage() checks a page's gates, lays out
 * its frame, clears its lists and runs its filler, while windows open by name through
 * showWindow(). Rights act through the actions: the constructor disables the commands of missing
 * rights once everything is built, and later checks here ask whether an action is enabled.
 */
#include "app/main/frmMain.h"

#include <QCloseEvent>
#include <algorithm>
#include <iterator>
#include <span>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Icons.h"
#include "app/common/PageList.h"
#include "app/main/Home.h"
#include "app/main/Main.h"
#include "app/main/Pages.h"
#include "app/main/Rights.h"
#include "app/main/Session.h"
#include "app/main/Windows.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

frmMain* g_main = nullptr;

const QString kRefused = QStringLiteral("权限限制");
// Where tree nodes and icons keep their table key, apart from the caption shown; selectIcon() and
// the icon clicks find their entry by it.
constexpr int kKeyRole = Qt::UserRole + 1;

// The main toolbar's buttons the window itself names, counted from 1.
enum MainButtonNo { kReserveButton = 1, kHireButton = 2, kReturnButton = 4, kHomeButton = 16 };

// The main toolbar: caption, picture, the menu item whose Enabled state a
// click must find (nullptr: none) and the window it opens.
struct MainButton {
    // Becomes part of the command name, so 3 gives "Toolbar1.Buttons(3)". The separator takes
    // number 12 like a button, which is why 租赁收入 is 13.
    int index;
    const char* caption;
    const char* icon;
    // Must name a command that buildMenus() registers: toolbarClicked() uses the action it finds
    // without testing it for null.
    const char* gate;
    const char* window;
};
const MainButton kMainButtons[] = {
    {kReserveButton, "预定", "appointment-new", "mnuYW(1)", "frmCuNumberInputPr"},
    {kHireButton, "租车", "go-next", "mnuYW(2)", "frmCuNumberInput"},
    {3, "续租", "view-refresh", "mnuYW(3)", "frmReHireDialog"},
    {kReturnButton, "还车", "go-previous", "mnuYW(4)", "frmCuNumberInputHuan"},
    {5, "换车", "object-flip-horizontal", "mnuYW(5)", "frmHCInput"},
    {6, "加油", "battery-full-charging", "mnuYW(6)", "frmOilAdd"},
    {7, "维修", "preferences-system", "mnuYW(7)", "frmVehicleFix"},
    {8, "维修结束", "emblem-default", "mnuYW(8)", "frmFixComplete"},
    {9, "其他费用", "accessories-calculator", "mnuYW(13)", "frmOtherFeeAdd"},
    {10, "单车毛利", "view-sort-descending", "mnuYW(14)", "frmDCML"},
    {11, "单车效益", "trophy-gold", nullptr, "frmDCXY"},  // its own right alone governs it
    {12, nullptr, nullptr, nullptr, nullptr},             // separator
    {13, "租赁收入", "go-up", "mnuAnYunYing(1)", "frmBuPo"},
    {14, "运营支出", "go-down", "mnuAnYunYing(2)", "frmBuOu"},
    {15, "收益状况", "view-sort-ascending", "mnuAnYunYing(3)", "frmBuAn"},
    {kHomeButton, "主界面", "go-home", nullptr, nullptr},
};

// The business menu, its items "mnuYW(n)" counted from 1: caption ("-" a
// separator), shown, window, and whether it is the submenu of the accident
// records.
struct MenuItem {
    const char* caption;
    bool visible;
    const char* window;
    bool accidentMenu = false;
};
// The place in this table makes the command name, and separators and hidden entries count too:
// 加入黑名单 is "mnuYW(21)" because the four hidden entries before it take 17 to 20. Adding or removing
// an entry in the middle renames those after it, and rights and gates that use the old names would
// then mean other items.
const MenuItem kBusinessMenu[] = {
    {"预定", true, "frmCuNumberInputPr"},
    {"租车", true, "frmCuNumberInput"},
    {"续租", true, "frmReHire"},  // the finder, then the extension
    {"还车", true, "frmCuNumberInputHuan"},
    {"-", true, nullptr},
    {"加油", true, "frmOilAdd"},
    {"维修车辆", true, "frmVehicleFix"},
    {"维修结束", true, "frmFixComplete"},
    {"保险", true, "frmBuySafety"},
    {.caption = "违章事故", .visible = true, .window = nullptr, .accidentMenu = true},
    {"其他费用", true, "frmOtherFeeAdd"},
    {"-", true, nullptr},
    {"零部件入库", true, "frmFitAdd"},
    {"零部件领用", true, "frmFitUse"},
    {"-", true, nullptr},
    {"车辆借调", true, "frmJD"},
    {"-", false, nullptr},
    {"救援受理", false, nullptr},
    {"投诉受理", false, nullptr},
    {"-", false, nullptr},
    {"加入黑名单", true, "frmHMDInput"},
    {"-", true, nullptr},
    {"发送调配请求", true, "frmAskMove"},
    {"查看调配请求", true, "frmAskMoveShow"},
    {"-", true, nullptr},
    {"积分管理", true, "frmJFGL"},
    {"付款记录", true, "frmTiS12"},
    {"退电子警察押金", true, "frmTYJ"},
    {"退电子警察押金记录", true, "frmTYJJL"},
    {"账户冲值", true, "frmCZ"},
    {"冲值记录", true, "frmCZJL"},
    {"收款记录", true, "frmZFJL"},  // the receipts window's own caption, apart from the reminders' payments
    {"手机号码查询", true, "frmCX"},
    {"身份证查询", true, "frmSZF"},
};
constexpr int kBusinessItems = int(std::size(kBusinessMenu));

// The other menus' items: name, caption, shown, window (nullptr: its area
// names it when it brings it).
struct NamedItem {
    const char* name;
    const char* caption;
    bool visible;
    const char* window;
};

// A button's place in its array, counted from 1, is the number its command name and click handler
// receive, so the order matters: 删除 is button 5 here and button 7 in kTransferButtons.
const char* const kPageButtons[] = {"新增", "查询", "修改", "导出", "删除"};
const char* const kQueryButtons[] = {"查询", "修改"};
const char* const kReservationButtons[] = {"新增", "查询", "修改", "导出", "生效", "取消"};
const char* const kTransferButtons[] = {"新增", "查询", "修改", "导出", "生效", "取消", "删除"};
const char* const kButtonIcons[] = {"document-new", "edit-find", "document-properties", "document-save-as",
                                    "edit-delete"};

// Picks the icon by caption, since one caption can have different numbers on different toolbars.
// 生效 and 取消 aren't among kPageButtons and are tested first; 导出 is found at index 3 and gives
// "document-save-as". A caption found nowhere gets the icon of 新增.
const char* buttonIcon(const char* caption) {
    const QString c = u8(caption);
    if (c == QStringLiteral("生效")) return "emblem-default";
    if (c == QStringLiteral("取消")) return "process-stop";
    static_assert(std::size(kPageButtons) == std::size(kButtonIcons));
    for (size_t i = 0; i < std::size(kPageButtons); ++i)
        if (c == u8(kPageButtons[i])) return kButtonIcons[i];
    return "document-new";
}

}  // namespace

frmMain* frmMain::instance() { return g_main; }

// The steps depend on one another: buildArea() takes pictures from the toolbar's actions and
// creates home_, and the panels must exist before tick() writes to them. g_main is set first, so
// instance() already answers while the rest is built.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    g_main = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("汽车租赁管理系统"));
    setWindowIcon(programIcon());

    buildMenus();
    buildToolbar();
    buildArea();
    home_->startUp();
    buildTree();
    // Shown maximized; restored, the window keeps most of the screen.
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // Four fifths of the screen, at least 1024 by 720, but never more than the screen itself. An
    // area of 1920 by 1080 gives 1536 by 864; one of 1024 by 768 gives 1024 by 720.
    resize(std::min(screenArea.width(), std::max(1024, screenArea.width() * 4 / 5)),
           std::min(screenArea.height(), std::max(720, screenArea.height() * 4 / 5)));

    // The status bar: date, time, the current view, the operator, the shop.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < kPanels; ++i) {
        const bool view = i + 1 == kViewPanel;  // the widest
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("Panels(%1)").arg(i + 1));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[i]->setMinimumWidth(view ? 200 : 120);
        statusBar()->addPermanentWidget(panels_[i], view ? 2 : 1);
    }
    tick();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmMain::tick);
    clock->start(1000);

    // Load: the home view, the tree with 租金费用支付信息 in sight, the start
    // icon group, the session panels; the rights last, before anything can be used.
    frames_.value(QStringLiteral("fraCustomer"))->hide();
    LstView();
    ShowHomePage();
    // The key selects the table entry and its caption the tree item. Only the ancestors are
    // expanded, which brings the item into sight without opening the item itself.
    for (const TreeNodeDef& n : treeTable())
        if (n.key && QLatin1String(n.key) == QLatin1String("dZF"))
            if (QTreeWidgetItem* item = node(u8(n.caption)))
                for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    showIconGroup(iconGroups().front());
    // layoutPage() shows it again when a page that lists it is opened.
    lists_.value(QStringLiteral("lstVe"))->hide();
    const Session& s = Session::current();
    setPanelText(kUserPanel, QStringLiteral("操作者") + QStringLiteral(":") + s.userName());
    setPanelText(kShopPanel, QStringLiteral("所属分部") + QStringLiteral(":  ") + s.shop());
    applyRights([](int right) { return Session::current().holds(right); });
}

frmMain::~frmMain() {
    if (g_main == this) g_main = nullptr;
}

// Makes an action a command: the name becomes its object name and its key in commands_, and rights
// and gates ask for it by that name. A name must therefore stand for one action only. The action
// is handed back so that calls can be nested; without a window, none is recorded for the name.
QAction* frmMain::addCommand(QAction* action, const QString& name, const char* window) {
    action->setObjectName(name);
    commands_.insert(name, action);
    if (window) windows_.insert(name, QString::fromLatin1(window));
    return action;
}

// Helpers do the repeated work. menu() makes a top menu that is no command, item() an entry that
// opens its window by name, and sub() a submenu whose own action is a command, so that disabling
// it shuts the whole submenu.
void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    const auto menu = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(u8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // A hidden item is in no menu: it cannot be chosen but keeps its enabled state
    // (a hidden QAction would report itself disabled).
    const auto place = [this](QMenu* m, QAction* a, bool visible) {
        if (visible) m->addAction(a);
        return a;
    };
    // The main window owns the action, not the menu, so an entry that is placed nowhere still
    // exists as a command. The slot keeps copies of window name and caption because the locals are
    // gone when it runs.
    const auto item = [&](QMenu* m, const QString& name, const char* caption, bool visible, const char* window) {
        QAction* a = addCommand(place(m, new QAction(u8(caption), this), visible), name, window);
        const QString w = window ? QString::fromLatin1(window) : QString();
        const QString c = u8(caption);
        connect(a, &QAction::triggered, this, [this, w, c] { showWindow(context(), w, c); });
        return a;
    };

    QMenu* bus = menu("mnuBus", "业务功能(&B)");
    for (int i = 1; i <= kBusinessItems; ++i) {
        const MenuItem& mi = kBusinessMenu[i - 1];
        const QString name = QStringLiteral("mnuYW(%1)").arg(i);
        QAction* a = nullptr;
        if (mi.accidentMenu) {
            QMenu* sub = bus->addMenu(u8(mi.caption));
            sub->setObjectName(name);
            a = addCommand(sub->menuAction(), name);
            item(sub, QStringLiteral("mnuAE"), "职员", true, "frmAccidentEAdd");
            item(sub, QStringLiteral("mnuAC"), "客户", true, "frmAccidentCAdd");
        } else {
            a = addCommand(place(bus, new QAction(u8(mi.caption), this), mi.visible), name, mi.window);
            if (QLatin1String(mi.caption) == QLatin1String("-")) {
                // A separator with text is drawn as a titled section: it carries none.
                a->setText(QString());
                a->setSeparator(true);
            }
            else
                connect(a, &QAction::triggered, this, [this, i] { menuClicked(i); });
        }
    }

    QMenu* control = menu("mnuControl", "业务设置(&C)");
    QMenu* ve = control->addMenu(QStringLiteral("车辆"));
    ve->setObjectName(QStringLiteral("mnuConVe"));
    item(ve, QStringLiteral("mnuConVeMo"), "车辆类型维护", true, "frmVeTypeMo");
    item(ve, QStringLiteral("mnuConVeFee"), "车辆租赁费用", false, "frmVeFeeC");
    item(ve, QStringLiteral("mnuMove"), "调配", true, "frmMove");
    QMenu* em = control->addMenu(QStringLiteral("员工"));
    em->setObjectName(QStringLiteral("mnuConEm"));
    item(em, QStringLiteral("mnuConEmStatus"), "员工状态", true, "frmDriverStatus");
    item(em, QStringLiteral("mnuConDriverFee"), "司机费用", true, "frmDriverFee");
    item(control, QStringLiteral("mnuWDXS"), "网点价格系数维护", true, "frmWD");
    item(control, QStringLiteral("mnuYJ"), "电子警察押金", true, "frmYJ");
    item(control, QStringLiteral("JFZHL"), "积分转换率", true, "frmJFZHL");
    item(control, QStringLiteral("SL"), "税率", true, "frmSL");

    const NamedItem reminders[] = {
        {"mnuTiS(1)", "审行驶证车辆提示", true, "frmTiS"},  {"mnuTiS(2)", "二级保养车辆提示", true, "frmTiS1"},
        {"mnuTiS(3)", "养路费缴纳提示", false, "frmTiS4"},  {"mnuTiS(4)", "驾驶证年审提示", true, "frmTiS6"},
        {"mnuTiS(5)", "保险过期提示", true, "frmTiS5"},     {"mnuTiS(6)", "运管费缴纳提示", true, "frmTiS7"},
        {"mnuTiS(7)", "客户提示", true, "frmTiS3"},         {"mnuTiS(8)", "道路运输证提示", true, "frmTiS8"},
        {"mnuTiS(9)", "二级维护提示", true, "frmTiS9"},     {"mnuTiS(10)", "违章信息提示", false, "frmTiS10"},
        {"mnuTiS(11)", "按车牌号提醒", true, "frmTXbySN"},  {"mnuTiS(12)", "付款提醒", true, "frmTiS11"},
    };
    QMenu* tis = menu("mnuXTTS", "系统提示(&T)");
    for (const NamedItem& n : reminders) item(tis, QString::fromLatin1(n.name), n.caption, n.visible, n.window);

    const NamedItem analysis[] = {
        {"mnuAnYunYing(1)", "租车收入", true, "frmBuPo"},
        {"mnuAnYunYing(2)", "经营开支", true, "frmBuOu"},
        {"mnuAnYunYing(3)", "收益状况", true, "frmBuAn"},
        {"mnuAnYunYing(4)", "车辆状态", true, "frmVeStatus"},
    };
    QMenu* an = menu("mnuAn", "运营分析(&A)");
    for (const NamedItem& n : analysis) item(an, QString::fromLatin1(n.name), n.caption, n.visible, n.window);

    QMenu* sys = menu("mnuSys", "系统管理(&S)");
    item(sys, QStringLiteral("mnuSyst(1)"), "修改用户口令", true, "frmPasswordChange");
    item(sys, QStringLiteral("mnuSyst(2)"), "权限设置", true, "frmPower1");
    item(sys, QStringLiteral("mnuSyst(3)"), "数据库备份与还原", true, "frmBackup");

    QMenu* fj = menu("mnuFJ", "附加功能(&E)");
    item(fj, QStringLiteral("mnuFuJ(1)"), "带车求职", true, "frmDCQZ");
    item(fj, QStringLiteral("mnuFuJ(2)"), "新手陪驾", true, "frmXSPJ");
    item(fj, QStringLiteral("mnuFuJ(3)"), "旧车信息", true, "frmSCar");
    // The reports: each item opens its print dialog, or its list at once, by name.
    QMenu* re = menu("mnuRe", "报表功能(&R)");
    const auto sub = [&](QMenu* m, const char* name, const char* caption) {
        QMenu* s = m->addMenu(u8(caption));
        s->setObjectName(QString::fromLatin1(name));
        addCommand(s->menuAction(), QString::fromLatin1(name));
        return s;
    };
    const auto items = [&](QMenu* m, std::initializer_list<NamedItem> list) {
        for (const NamedItem& n : list) item(m, QString::fromLatin1(n.name), n.caption, n.visible, n.window);
    };
    QMenu* basic = sub(re, "mnuReport(1)", "基础信息");
    items(sub(basic, "mnuReportF(1)", "客户信息"), {{"mnuReportC(1)", "个人客户", true, "drpCuPerSrerach"},
                                                {"mnuReportC(2)", "单位客户", true, "drpCuDepSrerach"},
                                                {"mnuReportC(3)", "企业客户", true, "drpCuEnpByID"}});
    items(basic, {{"mnuReportF(2)", "车辆信息", true, "frmVehicleItemPrint"},
                  {"mnuReportF(3)", "服务网络", true, "drpRShopAll"},
                  {"mnuReportF(4)", "职员信息", true, "drpEmployeeAll"},
                  {"mnuReportF(5)", "维修厂信息", true, "drpRepairShopSerach"},
                  {"mnuReportF(6)", "汽车销售商信息", true, "drpCarSaleAll"},
                  {"mnuReportF(7)", "保险公司信息", true, "drpSafetyAll"},
                  {"mnuReportF(8)", "零部件商信息", true, "drpDealerAll"},
                  {"mnuReportF(9)", "零部件库存信息", true, "frmFittimgItemPrint"}});
    items(sub(re, "mnuReport(2)", "业务信息"), {{"mnuReportB(1)", "车辆租赁记录", true, "frmHireHisPrint"},
                                             {"mnuReportB(2)", "在租车辆信息", true, "frmOnHirePrint"},
                                             {"mnuReportB(3)", "预定车辆信息", true, "drpYuDingByAll"}});
    QMenu* fleet = sub(re, "mnuReport(3)", "车辆管理");
    items(fleet, {{"mnuReportM(1)", "加油记录", true, "frmAddOilPrint"},
                  {"mnuReportM(2)", "维修记录", true, "frmFixHisPrint"},
                  {"mnuReportM(3)", "保险记录", true, "frmBuySafetyPrint"},
                  {"mnuReportM(4)", "其它费用记录", true, "frmOtherFeePrint"}});
    // The fleet entries come in three parts because the order of the calls is the order in the
    // menu: the submenu "mnuReportM(5)" has to fall between entries 4 and 6.
    items(sub(fleet, "mnuReportM(5)", "事故救援记录"), {{"mnuReportA(1)", "用户", true, "frmAccidentCPrint"},
                                                   {"mnuReportA(2)", "职员", true, "frmAccidentEPrint"}});
    items(fleet, {{"mnuReportM(6)", "零部件领用记录", true, "frmFitUsePrint"}});

    QMenu* help = menu("mnuHelp", "帮助(&H)");
    item(help, QStringLiteral("mnuAbout"), "关于", true, "frmAbout");
}

void frmMain::buildToolbar() {
    QToolBar* tb = addToolBar(QStringLiteral("Toolbar1"));
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setMovable(false);
    tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tb->setIconSize(QSize(32, 32));
    toolbars_.insert(QStringLiteral("Toolbar1"), tb);
    for (const MainButton& b : kMainButtons) {
        const QString name = QStringLiteral("Toolbar1.Buttons(%1)").arg(b.index);
        QAction* a = b.caption ? tb->addAction(themeIcon(b.icon, QStyle::SP_FileIcon), u8(b.caption)) : tb->addSeparator();
        addCommand(a, name, b.window);
        const int index = b.index;
        if (b.caption) connect(a, &QAction::triggered, this, [this, index] { toolbarClicked(index); });
    }
}

// The kind picks the captions, and a button's number follows from them: button 2 is 查询 on a Page
// toolbar but 修改 on a Query toolbar. A click only passes the toolbar's name and the number to
// pageToolbarClicked(). The toolbar is also entered in toolbars_ by name, so that LstView() and
// layoutPage() can hide or show it.
QToolBar* frmMain::buildPageToolbar(const char* name, ToolbarKind kind, QWidget* parent) {
    auto* tb = new QToolBar(parent);
    tb->setObjectName(QString::fromLatin1(name));
    tb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tb->setIconSize(QSize(16, 16));
    toolbars_.insert(tb->objectName(), tb);
    std::span<const char* const> captions = kPageButtons;
    switch (kind) {
        case ToolbarKind::Page:
            break;
        case ToolbarKind::Reservation:
            captions = kReservationButtons;
            break;
        case ToolbarKind::Transfer:
            captions = kTransferButtons;
            break;
        case ToolbarKind::Query:
            captions = kQueryButtons;
            break;
    }
    for (int i = 1; i <= int(captions.size()); ++i) {
        QAction* a = tb->addAction(themeIcon(buttonIcon(captions[i - 1])), u8(captions[i - 1]));
        addCommand(a, QStringLiteral("%1.Buttons(%2)").arg(tb->objectName()).arg(i));
        const QString toolbarName = tb->objectName();
        connect(a, &QAction::triggered, this, [this, toolbarName, i] { pageToolbarClicked(toolbarName, i); });
    }
    return tb;
}

QGroupBox* frmMain::buildFrame(const FrameDef& def) {
    auto* f = new QGroupBox(u8(def.caption), area_);
    f->setObjectName(QString::fromLatin1(def.name));
    // The frames lie over one another, so each must paint its own background or the one beneath
    // would show through.
    f->setAutoFillBackground(true);
    frames_.insert(f->objectName(), f);
    auto* v = new QVBoxLayout(f);
    for (const FramePart& part : def.parts) {
        if (part.toolbar) v->addWidget(buildPageToolbar(part.toolbar, part.kind, f));
        PageList* list = makeList(listDef(QString::fromLatin1(part.list)), f);
        lists_.insert(list->objectName(), list);
        v->addWidget(list, 1);
        connect(list, &PageList::listDoubleClicked, this, [this, list] { listDoubleClicked(list); });
    }
    return f;
}

// Puts the tree at the left with a fixed width and the views at the right in a grid of one row:
// the icon list and the table's frames span both columns, while the two home frames take one
// column each. What is seen is therefore decided by hiding and raising, not by the layout.
void frmMain::buildArea() {
    auto* central = new QWidget(this);
    auto* h = new QHBoxLayout(central);
    h->setContentsMargins(4, 4, 4, 4);

    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tree_ = new QTreeWidget(tabs_);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tabs_->addTab(tree_, QStringLiteral("管理结构树"));
    tabs_->setFixedWidth(220);
    h->addWidget(tabs_);

    area_ = new QWidget(central);
    grid_ = new QGridLayout(area_);
    grid_->setContentsMargins(0, 0, 0, 0);
    h->addWidget(area_, 1);

    // The home view: its two frames side by side; the dashboard fills them.
    auto* f31 = new QFrame(area_);
    f31->setObjectName(QStringLiteral("Frame31"));
    f31->setFrameStyle(QFrame::StyledPanel);
    f31->setAutoFillBackground(true);
    auto* f35 = new QGroupBox(QStringLiteral("收款记录"), area_);
    f35->setObjectName(QStringLiteral("Frame35"));
    f35->setAutoFillBackground(true);
    home1_ = f31;
    home2_ = f35;
    frames_.insert(QStringLiteral("Frame31"), f31);
    frames_.insert(QStringLiteral("Frame35"), f35);
    grid_->addWidget(f31, 0, 0);
    grid_->addWidget(f35, 0, 1);
    grid_->setColumnStretch(0, 3);
    grid_->setColumnStretch(1, 2);
    // The vehicle lists carry the pictures of "预定", "还车" and "租车".
    const auto picture = [this](int button) { return command(QStringLiteral("Toolbar1.Buttons(%1)").arg(button))->icon(); };
    // The order is 预定, 还车, 租车, so buttons 1, 4 and 2 rather than the toolbar's order. The actions
    // are used without a null test, so buildToolbar() must have run.
    home_ = new Home(f31, f35, {picture(kReserveButton), picture(kReturnButton), picture(kHireButton)}, this);

    icons_ = new QListWidget(area_);
    icons_->setObjectName(QStringLiteral("lstIcon"));
    icons_->setViewMode(QListView::IconMode);
    icons_->setIconSize(QSize(32, 32));
    icons_->setGridSize(QSize(120, 80));
    icons_->setResizeMode(QListView::Adjust);
    icons_->setMovement(QListView::Static);
    icons_->setWordWrap(true);
    grid_->addWidget(icons_, 0, 0, 1, 2);
    connect(icons_, &QListWidget::itemClicked, this, [this] { iconClicked(); });
    connect(icons_, &QListWidget::itemDoubleClicked, this, [this] { iconDoubleClicked(); });

    for (const FrameDef& def : frameTable()) grid_->addWidget(buildFrame(def), 0, 0, 1, 2);

    // 共享车辆信息: a frame no navigation shows, with its idle timer.
    auto* f28 = new QGroupBox(QStringLiteral("共享车辆信息"), area_);
    f28->setObjectName(QStringLiteral("Frame28"));
    (new QVBoxLayout(f28))->addWidget(button(QStringLiteral("确定"), "Command1", f28));
    auto* timer = new QTimer(f28);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(60000);
    timer->start();
    frames_.insert(QStringLiteral("Frame28"), f28);
    grid_->addWidget(f28, 0, 0, 1, 2);

    setCentralWidget(central);
}

void frmMain::buildTree() {
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const TreeNodeDef& n : treeTable()) {
        // A parent must stand before its children in the table: a key not yet seen gives a null
        // parent, and the item would hang in no tree.
        QTreeWidgetItem* item = n.parent ? new QTreeWidgetItem(byKey.value(QString::fromLatin1(n.parent)))
                                         : new QTreeWidgetItem(tree_);
        item->setText(0, u8(n.caption));
        item->setIcon(0, themeIcon(n.icon, n.key ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        if (n.key) {
            item->setData(0, kKeyRole, QString::fromLatin1(n.key));
            byKey.insert(QString::fromLatin1(n.key), item);
        }
    }
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { nodeClicked(item); });
}

QString frmMain::frameTitle(const QString& name) const {
    const auto* f = qobject_cast<const QGroupBox*>(frames_.value(name));
    return f ? f->title() : QString();
}

const Session& frmMain::session() const { return Session::current(); }

// Runs the page's filler again and nothing more: no gates, no layout, no clearing of the lists. An
// exception from the filler goes on to the caller; an unknown page name is ignored.
void frmMain::refill(const QString& name) {
    if (const PageDef* page = findPage(name)) fill(*page);
}

// A page without a filler is left as it is. Shop, head office and date are read anew for each
// fill, so a window left open past midnight fills with the new day.
void frmMain::fill(const PageDef& page) {
    const Filler f = pageFiller(u8(page.name));
    if (!f) return;
    const Session& s = session();
    f(FillContext{*this, s.isHeadOffice(), s.shop(), QDate::currentDate()});
}

// Should a caption repeat in the tree, occurrence says which match is meant, counting from 1. Zero
// or a number beyond the matches gives nullptr: with two matches, 3 finds nothing.
QTreeWidgetItem* frmMain::node(const QString& caption, int occurrence) const {
    const QList<QTreeWidgetItem*> found = tree_->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return occurrence >= 1 && occurrence <= found.size() ? found[occurrence - 1] : nullptr;
}

void frmMain::tick() {
    // One reading serves both panels, so date and time agree even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    setPanelText(kDatePanel, now.toString(QStringLiteral("yyyy-MM-dd")));
    setPanelText(kTimePanel, now.toString(QStringLiteral("HH:mm:ss")));
}

// Panels count from 1, so panel 1 is panels_[0]; a number outside 1 to kPanels reads as empty
// text, and setPanelText() ignores it.
QString frmMain::panelText(int panel) const {
    return panel >= 1 && panel <= kPanels ? panels_[panel - 1]->text() : QString();
}

void frmMain::setPanelText(int panel, const QString& text) {
    if (panel >= 1 && panel <= kPanels) panels_[panel - 1]->setText(text);
}

void frmMain::show(QWidget* view) {
    view->show();
    view->raise();  // the views share one place: the one shown last is in front
}

// Clears the place the views share. The two home frames are in frames_ and disappear with the
// rest. The customers frame is spared, so callers that need it gone hide it themselves; the icon
// list isn't in frames_ and stays as it is too.
void frmMain::LstView() {
    for (auto it = frames_.cbegin(); it != frames_.cend(); ++it)
        if (it.key() != QLatin1String("fraCustomer")) it.value()->hide();
    toolbars_.value(QStringLiteral("Toolbar20"))->hide();
    toolbars_.value(QStringLiteral("Toolbar21"))->hide();
}

// Shows the left home frame only; resizeEvent() adds the right one. ShowHomeView() shows both at
// once.
void frmMain::ShowHomePage() {
    frames_.value(QStringLiteral("fraCustomer"))->hide();
    show(home1_);
}

void frmMain::ShowHomeView() {
    LstView();
    frames_.value(QStringLiteral("fraCustomer"))->hide();
    show(home1_);
    show(home2_);
    home_->homeAgain();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // isVisibleTo() asks whether the frame would be seen once the window is shown, so this works
    // for a window not on screen yet. When another view has hidden the left home frame, the right
    // one isn't brought back either.
    if (home1_->isVisibleTo(this)) show(home2_);
}

// Replaces the icons with those of the group; hidesViews decides whether the other views are
// hidden first. clear() deletes the old items, so a pointer to one must not be used afterwards.
// Each key of a group must be in the icon table, because the entry found is used without a null
// test.
void frmMain::showIconGroup(const IconGroup& group) {
    if (group.hidesViews) LstView();
    icons_->clear();
    for (const char* key : group.icons) {
        const IconDef* def = findIcon(QString::fromLatin1(key));
        auto* item = new QListWidgetItem(themeIcon(def->icon, def->group ? QStyle::SP_DirIcon : QStyle::SP_FileIcon),
                                         u8(def->caption), icons_);
        item->setData(kKeyRole, QString::fromLatin1(def->key));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

// Looks only among the icons now shown; when the key isn't there the selection stays as it was.
// Selecting this way is no click, so the status bar keeps its text.
bool frmMain::selectIcon(const QString& key) {
    for (int i = 0; i < icons_->count(); ++i)
        if (icons_->item(i)->data(kKeyRole).toString() == key) {
            icons_->setCurrentRow(i);
            return true;
        }
    return false;
}

// The caption alone decides, tried in this order: home, page, icon group. A caption that names
// both a page and a group opens the page, and one that names none of them does nothing.
void frmMain::nodeClicked(QTreeWidgetItem* item) {
    if (!item) return;
    const QString caption = item->text(0);
    if (caption == QLatin1String("Zarv")) {
        ShowHomeView();
    } else if (findPage(caption)) {
        OpenPage(caption);
    } else if (const IconGroup* group = findIconGroup(caption)) {
        LstView();
        frames_.value(QStringLiteral("fraCustomer"))->hide();
        show(icons_);
        showIconGroup(*group);
        setPanelText(kViewPanel, caption);
    }
}

void frmMain::iconClicked() {
    QListWidgetItem* item = icons_->currentItem();
    if (!item) return;
    const IconDef* def = findIcon(item->data(kKeyRole).toString());
    if (def && def->hint) setPanelText(kViewPanel, u8(def->hint));
}

void frmMain::iconDoubleClicked() {
    QListWidgetItem* item = icons_->currentItem();
    if (!item) return;
    const IconDef* def = findIcon(item->data(kKeyRole).toString());
    if (!def) return;
    // A group wins over a page when an entry has both. Once showIconGroup() has run, item is
    // deleted, so only def is used after it.
    if (def->group) {
        if (const IconGroup* group = findIconGroup(u8(def->group))) {
            showIconGroup(*group);
            setPanelText(kViewPanel, u8(def->group));
        }
    } else if (def->page) {
        OpenPage(u8(def->page));
    }
}

// The gates a record opened from this list must pass. If the current page doesn't show the list,
// the first page in table order that does decides; a list on no page yields no gates, and open()
// takes that as passed.
std::vector<const char*> frmMain::viewGates(const QString& list) const {
    const auto shows = [&list](const PageDef& p) {
        return std::any_of(p.lists.begin(), p.lists.end(), [&](const char* l) { return list == QLatin1String(l); });
    };
    // The page shown first, for a list that several pages share.
    if (const PageDef* current = findPage(currentPage_); current && shows(*current)) return current->gates;
    for (const PageDef& p : pageTable())
        if (shows(p)) return p.gates;
    return {};
}

// Each gate must be a known command that is still enabled: an unknown name counts as closed, while
// an empty list of gates is open. Rights come in only through the actions that DisablePower()
// switched off.
bool frmMain::open(const std::vector<const char*>& gates) const {
    for (const char* g : gates) {
        QAction* a = command(QString::fromLatin1(g));
        if (!a || !a->isEnabled()) return false;
    }
    return true;
}

// Brings the page's frame to the front with the lists the page uses. page.frame must name an entry
// of frameTable() whose box is in frames_, since def and f are used without a null test.
void frmMain::layoutPage(const PageDef& page) {
    QWidget* customers = frames_.value(QStringLiteral("fraCustomer"));
    QGroupBox* f = qobject_cast<QGroupBox*>(frames_.value(QString::fromLatin1(page.frame)));
    const FrameDef* def = nullptr;
    for (const FrameDef& d : frameTable())
        if (QLatin1String(d.name) == QLatin1String(page.frame)) def = &d;
    // LstView() leaves the customers frame standing, so a page in another frame has to hide it
    // here.
    if (f != customers) customers->hide();
    for (const FramePart& part : def->parts) {
        const bool shown = std::find_if(page.lists.begin(), page.lists.end(), [&](const char* l) {
                               return QLatin1String(l) == QLatin1String(part.list);
                           }) != page.lists.end();
        // The customers frame shows the page's own list and toolbar only.
        if (def->shape == Shape::Customers) {
            lists_.value(QString::fromLatin1(part.list))->setVisible(shown);
            if (part.toolbar) toolbars_.value(QString::fromLatin1(part.toolbar))->setVisible(shown);
        } else if (shown) {
            // Other frames are only added to: a list that an earlier page showed isn't hidden
            // here.
            lists_.value(QString::fromLatin1(part.list))->show();
        }
    }
    show(f);
    if (page.caption) f->setTitle(u8(page.caption));
}

// The gates are tested before anything changes, so a refused page leaves the view as it was.
// currentPage_ is set before the frame is filled, so from then on viewGates() judges double-clicks
// by this page, even when the filler fails. A page may have a frame, a dialog or both.
void frmMain::OpenPage(const QString& name) {
    const PageDef* page = findPage(name);
    if (!page) return;
    if (page->gated && !open(page->gates)) {
        ui::info(this, kRefused);
        return;
    }
    LstView();
    if (page->gated) icons_->hide();
    currentPage_ = name;
    if (page->frame) {
        layoutPage(*page);
        try {
            // Emptied first, so rows of an earlier page can't stand under this one when the filler
            // fails or there is none.
            for (const char* l : page->lists) lists_.value(QString::fromLatin1(l))->records()->clear();
            fill(*page);
        } catch (const std::exception& e) {
            // The page stays shown as laid out, and the status bar names it.
            setPanelText(kViewPanel, u8(page->status));
            reportError(this, e);
            return;
        }
    }
    if (page->dialog) showWindow(context(), QString::fromLatin1(page->dialog), name);
    setPanelText(kViewPanel, u8(page->status));
}

void frmMain::toolbarClicked(int button) {
    for (const MainButton& b : kMainButtons) {
        if (b.index != button || !b.caption) continue;
        if (button == kHomeButton) {
            ShowHomeView();
            return;
        }
        // The toolbar button may be enabled while the menu item it is tied to is not; the menu
        // item's state decides, and the user is told.
        if (b.gate && !command(QString::fromLatin1(b.gate))->isEnabled()) {
            ui::info(this, kRefused);
            return;
        }
        showWindow(context(), QString::fromLatin1(b.window), u8(b.caption));
        return;
    }
}

void frmMain::menuClicked(int item) {
    if (item < 1 || item > kBusinessItems) return;
    const MenuItem& mi = kBusinessMenu[item - 1];
    if (!mi.window) return;  // separators, the submenu, items without a command
    showWindow(context(), QString::fromLatin1(mi.window), u8(mi.caption));
}

void frmMain::listDoubleClicked(PageList* list) {
    const ListDef* def = findList(list->objectName());
    if (!def || !def->window) return;
    // A missing selection is dealt with before the rights are looked at, and it is reported only
    // for lists that have a text for it.
    if (list->selectedRow() < 0) {
        if (def->empty) ui::info(this, u8(def->empty));
        return;
    }
    // Opening a record needs the view right of its page, checked here as at
    // the page's opening; the window itself lets only a user with the right
    // to change the record change it.
    if (!open(viewGates(list->objectName()))) {
        ui::info(this, kRefused);
        return;
    }
    showWindow(context(list->objectName()), QString::fromLatin1(def->window));
}

// A handler found for the toolbar takes its clicks, whichever button it is. Without one,
// showWindow() gets an empty window name, finds no opener for it and reports the button's caption
// as not available.
void frmMain::pageToolbarClicked(const QString& toolbarName, int button) {
    if (const ToolbarHandler onClick = toolbarHandler(toolbarName)) {
        onClick(*this, button);
        return;
    }
    QAction* a = command(QStringLiteral("%1.Buttons(%2)").arg(toolbarName).arg(button));
    showWindow(this, QString(), a ? a->text() : QString());
}

// Works in one direction: commands are only ever disabled here, so calling it again with more
// rights gives nothing back. It reaches just the actions registered so far, so menus and toolbars
// must be complete.
void frmMain::applyRights(const std::function<bool(int)>& holds) {
    for (int n = 0; n < kRightCount; ++n)
        if (!holds(n)) DisablePower(n);
}

void frmMain::DisablePower(int right) {
    for (const QString& name : commandsOfRight(right))
        if (QAction* a = command(name)) a->setEnabled(false);
}

void frmMain::closeEvent(QCloseEvent* event) {
    const int answer = ui::service().message(this, QStringLiteral("提示"), QStringLiteral("您是否确定要退出系统吗？"),
                                             ui::Yes | ui::No, ui::Icon::Critical, ui::No);
    // Any answer but Yes keeps the window open and the program running.
    if (answer != ui::Yes) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

}  // namespace zarv::app

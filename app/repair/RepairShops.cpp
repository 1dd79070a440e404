#include "app/repair/RepairShops.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstRepair");
const QString kPage = QStringLiteral("汽修厂信息");
const QStringList kColumns = {"RepairshopName", "Address", "Phone", "Email", "Contract"};

void showRepair(PageList& list) {
    ZarvDBCall call;
    list.records()->setRecords(call.ShowRepairShop(), kColumns);
}

}  // namespace

void fillRepairShops(const FillContext& c) { showRepair(c.list("lstRepair")); }

void repairShopToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstRepair", "frmAddRepair", "frmRepairSe", "frmModifyRepair", exportRepairShops,
                                  deleteRepairShop};
    pageButtonClicked(host, page, button);
}

void deleteRepairShop(PageHost& host) {
    deleteSelected(host, kList, kPage, [](ZarvDBCall& call, int id) { call.RemoveRepairShop(id); });
}

QString exportRepairShops(PageHost& host) {
    static const std::vector<ExportColumn> map = {{"名称", 0}, {"地址", 1}, {"电话", 2}, {"邮件", 3}, {"联系人", 4}};
    return exportPage(host.hostWidget(), *host.list(kList)->records(), QStringLiteral("维修厂表"), map);
}

ZARV_PAGES(repairShops) {
    pages.filler("汽修厂信息", fillRepairShops);
    pages.toolbar("Toolbar5", repairShopToolbarClicked);
}

// --- The dialogs -----------------------------------------------------------

RepairShopForm::RepairShopForm(const char* name, const QString& title, bool change, const WindowContext& context)
    : RecordForm(name, title, context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const Field shopName{"名称", "Text1", Field::Text, "RepairshopName", 30};
    const Field address{"地址", "Text2", Field::Text, "Address", 50};
    const Field phone{"电话", "Text3", Field::Text, "Phone", 15};
    const Field contact{"联系人", "Text5", Field::Text, "Contract", 15};
    if (change)
        FormGrid(form_, grid, 2).addAll({shopName.spanning(2), address.spanning(2), phone,
                                         {"邮件", "Text4", Field::Text, "Email", 20}, contact});
    else
        FormGrid(form_, grid, 2).addAll({shopName.spanning(2), address.spanning(2), phone, contact,
                                         Field{"电子邮箱", "Text4", Field::Text, "Email", 30}.spanning(2)});
    top->addLayout(grid);
    Command1 = okCancel(this, top, "Command1", "Command2");
}

void RepairShopForm::loadSelected() {
    try {
        ZarvDBCall call;
        for (const RepairShop& s : call.ShowRepairShopID(context_.id())) form_.load(s);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool RepairShopForm::passShopChecks() {
    return form_.passes({
        {"Text1", rule::empty, QStringLiteral("修理厂名称不能为空")},
        {"Text2", rule::empty, QStringLiteral("修理厂地址不能为空")},
        {"Text3", rule::empty, QStringLiteral("修理厂电话不能为空")},
        {"Text3", rule::notNumber, QStringLiteral("电话应为数字")},
        {"Text5", rule::empty, QStringLiteral("联系人不能为空")},
    });
}

frmAddRepair::frmAddRepair(const WindowContext& context)
    : RepairShopForm("frmAddRepair", QStringLiteral("添加"), false, context) {
    connect(Command1, &QPushButton::clicked, this, &frmAddRepair::save);
}

void frmAddRepair::save() {
    if (!passShopChecks()) return;
    store(QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        form_.write(call, &ZarvDBCall::RepairAdd, "Text1", "Text2", "Text3", "Text4", "Text5");
    });
}

frmModifyRepair::frmModifyRepair(const WindowContext& context)
    : RepairShopForm("frmModifyRepair", QStringLiteral("修改"), true, context),
      mayChange_(context.session.holds(Right::RepairShopModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmModifyRepair::save);
    loadSelected();
    if (!mayChange_) viewOnly({Command1});
}

void frmModifyRepair::save() {
    if (!context_.allows(Right::RepairShopModify, this) || !passShopChecks()) return;
    const int id = context_.id();
    store(QStringLiteral("您是否确定要修改该项记录"), [this, id](ZarvDBCall& call) {
        form_.write(call, &ZarvDBCall::ModifyRepairShop, id, "Text1", "Text2", "Text3", "Text4", "Text5");
    });
}

frmRepairShow::frmRepairShow(const WindowContext& context)
    : RepairShopForm("frmRepairShow", QStringLiteral("察看"), true, context) {
    Command1->setText(QStringLiteral("打印"));
    connect(Command1, &QPushButton::clicked, this, &frmRepairShow::print);
    loadSelected();
    form_.setReadOnly();
}

bool frmRepairShow::print() {
    return reports::printRecord(this, QStringLiteral("drpRepairShopByID"), {context_.id()});
}

frmRepairSe::frmRepairSe(const WindowContext& context)
    : PageSearch("frmRepairSe", {{"汽修厂名称", "Text1"}, {"电话号码", "Text2"}}, context) {}

void frmRepairSe::search() {
    fill(kList, kColumns,
         [this](ZarvDBCall& call) { return call.RepairShopSerachByWN(text("Text1"), text("Text2")); });
}

ZARV_WINDOWS(repairShops) {
    windows.add<frmAddRepair>("frmAddRepair");
    windows.add<frmModifyRepair>("frmModifyRepair");
    windows.add<frmRepairSe>("frmRepairSe");
    windows.add<frmRepairShow>("frmRepairShow");
}

}  // namespace zarv::app

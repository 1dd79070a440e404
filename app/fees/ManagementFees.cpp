/*
 * Shows the management fees of a shop and lets a clerk add, change, delete, export and search
 * them. The page and the search window fill the same list through fillFees, which takes every fee
 * only when no shop, first day or name is given. One form class serves both the add and the
 * change: its constructor fills the boxes, and save checks the right, then the boxes, then asks,
 * writes and refills the page. A change is merged with the fee as stored at that moment, while an
 * add writes the boxes as they stand.
 */
#include "app/fees/ManagementFees.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/common/Pickers.h"
#include "app/fees/FeeKit.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// Export, delete and search find the list by this name, so it must equal the name given to
// pages.list.
const QString kList = QStringLiteral("lstGLF");
const QStringList kFeeNames = {"人员工资福利", "房租水电费", "通信费", "广告促销费", "折旧摊销", "其它"};

// The fees of the shop, the days and the name given; every fee when none is.
void fillFees(PageList& list, const QString& shop, const QVariant& from = {}, const QVariant& to = {},
              const QString& name = {}) {
    ZarvDBCall call;
    const bool all = shop.isEmpty() && from.isNull() && name.isEmpty();
    fillList(list, all ? call.ShowGLF() : call.ShowGLFWN(shop, from, to, name));
}

}  // namespace

// --- The page --------------------------------------------------------------------------

void fillManagementFees(const FillContext& c) { fillFees(c.list("lstGLF"), c.headOffice ? QString() : c.shop); }

QString exportManagementFees(PageHost& host) { return exportPage(host, kList); }

void deleteManagementFee(PageHost& host) {
    deleteSelected(host, kList, QStringLiteral("管理费信息"),
                   [](ZarvDBCall& call, int id) { call.DeleteGLF(QString::number(id)); });
}

void managementFeeToolbarClicked(PageHost& host, int button) {
    // Built once, at the first click, and shared by the later ones; the window names must be those
    // registered under ZARV_WINDOWS.
    static const PageButtons page{.list = "lstGLF", .add = "frmGLFAdd", .search = "frmGLFSe",
                                  .modify = "frmGLFShow",
                                  .exportList = exportManagementFees, .remove = deleteManagementFee};
    pageButtonClicked(host, page, button);
}

ZARV_PAGES(management_fees) {
    pages.list({.name = "lstGLF",
                .columns = {col("费用名称", "MC").exportAs("管理费名称"), {"发生时间", "DateOn"},
                             col(">总金额(元)", "Price").amount(), {"经办人", "Employee"}, {"所属分部", "RShop"},
                             {"备注", "Descri"}},
                .sorts = false, .exportFile = "管理费信息表"});
    // The form's save refills by kManagementFeePage, which holds this same text; change one and
    // the other must follow.
    pages.filler("管理费信息", fillManagementFees);
    pages.toolbar("Toolbar28", managementFeeToolbarClicked);
}

// --- 新增 and 修改 ----------------------------------------------------------------------

ManagementFeeForm::ManagementFeeForm(const char* name, const WindowContext& context, bool changing)
    : FormDialog(context.parent, name, changing ? QStringLiteral("修改") : QStringLiteral("新增")),
      context_(context),
      changing_(changing) {
    const Session& s = context_.session;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Field shop{"所属分部", "Combo2", Field::Editable, "RShop", 30};
    if (!s.isHeadOffice()) shop = shop.disabled();
    FormGrid g(form_, grid, 2);
    g.add(Field{"费用名称", "Combo1", Field::Editable, "MC", 50, kFeeNames.first(), kFeeNames});
    g.nextRow();
    g.addAll({{"发生时间", "DTPicker1", Field::Date, "DateOn"},
              shop,
              {"经办人", "Combo3", Field::PickOnly, "Employee", 30},
              Field{"金额", "Text1", Field::Number, "Price", 100, QStringLiteral("0")},
              Field{"备注", "Text8", Field::Text, "Descri", 100}.spanning(2)});
    top->addLayout(grid);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    connect(Command1, &QPushButton::clicked, this, &ManagementFeeForm::save);

    try {
        // The items go in before the fee is loaded or the user's name is set, since a Qt box that
        // cannot be edited takes only a text among its items.
        ZarvDBCall call;
        // The clerk picks from the employees (the shop's outside head office).
        form_.setItems("Combo3", namesOf(s.isHeadOffice() ? call.ShowEmployee()
                                                          : call.ShowEmployeeByWN(QString(), QString(), s.shop()),
                                         "EmployeeName"));
        if (s.isHeadOffice()) form_.setItems("Combo2", namesOf(call.RShopSearch(), "RShopName"));
        if (changing_) {
            for (const GLFY& f : call.ShowGLFByID(QString::number(context_.id()))) form_.load(f);
        } else {
            // Without an employee for the user name the clerk stays empty, and save refuses until
            // one is picked.
            for (const Employee& e : call.ShowEmployeeByUN(s.userName()))
                setText("Combo3", e.getEmployeeName().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Comes after the load so that it wins: outside head office the user's shop replaces the
    // loaded one. At head office a change keeps the stored shop, and an add starts at the user's.
    if (!changing_ || !s.isHeadOffice()) setText("Combo2", s.shop());
    (changing_ ? static_cast<QWidget*>(field("Text1")) : box("Combo3"))->setFocus();
    if (changing_) {
        // Without the right the window still opens to look at the fee; save asks for the right
        // again by itself.
        mayChange_ = s.holds(Right::ManagementFeeModify);
        if (!mayChange_) viewOnly({Command1});
    }
}

void ManagementFeeForm::save() {
    if (!context_.allows(changing_ ? Right::ManagementFeeModify : Right::ManagementFeeAdd, this)) return;
    const QString fault = amountFault(text("Text1"), QStringLiteral("类型错误"));
    if (!form_.passes({
            {"Combo1", rule::empty, QStringLiteral("费用名称不能为空")},
            {"Combo2", rule::empty, QStringLiteral("所属分部不能为空")},
            {"Combo3", rule::empty, QStringLiteral("经办人不能为空")},
            {"Text1", [&fault](const QString&) { return !fault.isEmpty(); }, fault},
        }))
        return;
    const QVariant day = form_.value("DTPicker1");
    // The dereference rests on the checks above: a text with an amount fault has already returned.
    const QVariant price = QVariant::fromValue(*typedAmount(text("Text1")));
    const QString question =
        changing_ ? QStringLiteral("您是否确定要修改该项记录") : QStringLiteral("您是否确定要添加该项记录");
    const int id = context_.id();
    // A change goes over the fee as stored now: another desk's change stays unless the clerk changed it too.
    const auto stored = [id](ZarvDBCall& call) {
        // Finds the row by table, key column and ID and reads it anew; the message is for a fee
        // deleted since the window opened.
        return storedAgain(call, {{"glfy", "GLFYID", id}},
                           [id](ZarvDBCall& c) { return c.ShowGLFByID(QString::number(id)); },
                           QStringLiteral("该管理费记录已不存在，未能修改。"));
    };
    if (!confirmedWrite(this, question, [&](ZarvDBCall& call) {
            if (changing_)
                form_.writeFreshWith(
                    call, stored,
                    [&] {
                        // written gives the merged value, not the box. Say 100 was loaded, another
                        // desk stored 120 and this clerk changed only the note: 120 and the new
                        // note go out. The amount can thus be one that the check above did not
                        // see, so an unreadable text falls back to a default Decimal.
                        call.ModifyGLF(QString::number(id), form_.written("Combo1"), form_.written("Combo2"),
                                       form_.written("Combo3"), form_.writtenValue("DTPicker1"), form_.written("Text8"),
                                       QVariant::fromValue(typedAmount(form_.written("Text1")).value_or(Decimal())));
                    },
                    "Combo1", "Combo2", "Combo3", "DTPicker1", "Text8", "Text1");
            else
                form_.write(call, &ZarvDBCall::AddGLF, "Combo1", "Combo2", "Combo3", day, "Text8", price);
        }))
        return;
    context_.refill(this, kManagementFeePage);
    accept();
}

frmGLFAdd::frmGLFAdd(const WindowContext& context) : ManagementFeeForm("frmGLFAdd", context, false) {}

frmGLFShow::frmGLFShow(const WindowContext& context) : ManagementFeeForm("frmGLFShow", context, true) {}

// --- 查询 ----------------------------------------------------------------------------

frmGLFSe::frmGLFSe(const WindowContext& context)
    : FormDialog(context.parent, "frmGLFSe", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // No record field is named, as nothing is loaded here. The box starts at the first fee name,
    // so a search goes by that name until it is changed or cleared.
    form_.rows(fields, {{"费用名称", "Combo1", Field::Editable, nullptr, 50, kFeeNames.first(), kFeeNames}});
    top->addLayout(fields);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"}, PeriodBar::TickAbove);
    top->addWidget(period_);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    connect(Command1, &QPushButton::clicked, this, &frmGLFSe::search);
}

void frmGLFSe::search() {
    PageList* list = context_.hostList(kList);
    if (!list) return;
    const Session& s = context_.session;
    try {
        fillFees(*list, s.isHeadOffice() ? QString() : s.shop(), period_->from(), period_->to(), text("Combo1"));
    } catch (const std::exception& e) {
        // After a failure the rows of the last fill would pass for the answer to this search.
        list->records()->clear();
        reportError(this, e);
    }
}

ZARV_WINDOWS(management_fees) {
    windows.add<frmGLFAdd>("frmGLFAdd");
    windows.add<frmGLFShow>("frmGLFShow");
    windows.add<frmGLFSe>("frmGLFSe");
}

}  // namespace zarv::app

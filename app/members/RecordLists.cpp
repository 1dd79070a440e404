/*
 * Runs four list windows and their query windows from one static table, whose entries carry the
 * columns, the export name, the window behind the double-click and the three database reads. A
 * list window loads every row as it opens, and each later load goes through the same fill step.
 * The query window holds no rows itself: it calls back into the list window it was opened over. A
 * double-click hands the selected key on to the payment or refund window named in the entry. The
 * registration at the end creates a pair of windows for each entry.
 */
#include "app/members/RecordLists.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/members/MemberKit.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::members {

namespace {

// Shared by the open and the refunded deposits, so a change here alters both lists and both
// exports. The refund column carries the total; the deposit column is an amount without one.
const std::vector<ColumnDef> kDeposits = {
    {"合同编号", "HTBH"}, {"客户编号", "BH"},    {"客户名称", "MC"},     {"车牌号", "SN"},
    col(">押金金额", "YJ").amount(),  {"租车时间", "DateOn"}, {"还车时间", "DateOff"}, {"违章情况", "WZ"},
    col(">退款金额", "TK").amount().total(), {"退款时间", "TKSJ"}, {"备注", "Descri"}};

// Built on the first call and kept until the program ends. Windows, registered factories and
// findRecordList hold references or pointers to the entries, so the vector must not be changed or
// rebuilt after that.
const std::vector<RecordListDef>& table() {
    static const std::vector<RecordListDef> t = {
        {.name = "frmTiS11",
         .caption = "付款提醒",
         .query = "frmTiS11Se",
         .columns = {{"客户编号", "BH"}, {"客户名称", "MC"}, col("联系电话", "Phone").exportAs("电话"),
                     {"车牌号", "SN"}, {"合同编号", "HTBH"}, col(">未付金额", "YK").amount().total(), {"付款时间", "DateOn"},
                     {"付款方式", "FKFS"}, {"备注", "Descri"}},
         .exportName = "付款信息表",
         .opens = "frmTiS11Show",
         .all = [](ZarvDBCall& c) { return rowsOf(c.ShowFKTX1()); },
         .byCustomer = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowFKTXByCBH1(n)); },
         .byContract = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowFKTXByHBH1(n)); }},
        {.name = "frmTiS12",
         .caption = "付款记录",
         .query = "frmTiS12Se",
         .columns = {{"合同编号", "HTBH"}, {"客户编号", "BH"}, {"客户名称", "MC"}, col(">付款金额", "JK").amount().total(),
                     {"付款时间", "DateOn"}, {"付款方式", "FKFS"}},
         .exportName = "付款记录信息表",
         .opens = nullptr,
         .all = [](ZarvDBCall& c) { return rowsOf(c.ShowFKJL()); },
         .byCustomer = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowFKJLByCBH(n)); },
         .byContract = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowFKJLByTBH(n)); }},
        {.name = "frmTYJ",
         .caption = "退押金",
         .query = "frmTYJSe",
         .columns = kDeposits,
         .exportName = "付款信息表",
         .opens = "frmTYJShow",
         .all = [](ZarvDBCall& c) { return rowsOf(c.ShowDTK()); },
         .byCustomer = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowDTKByCBH(n)); },
         .byContract = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowDTKByHBH(n)); }},
        {.name = "frmTYJJL",
         .caption = "退押金记录",
         .query = "frmTYJSeJL",
         .columns = kDeposits,
         .exportName = "付款信息表",
         .opens = nullptr,
         .all = [](ZarvDBCall& c) { return rowsOf(c.ShowDTK1()); },
         .byCustomer = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowDTKByCBH1(n)); },
         .byContract = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowDTKByHBH1(n)); }},
    };
    return t;
}

}  // namespace

// Either name of a pair finds the same entry: "frmTYJJL" and "frmTYJSeJL" both give the refunded
// deposits. An unknown name gives nullptr.
const RecordListDef* findRecordList(const QString& name) {
    for (const RecordListDef& d : table())
        if (QLatin1String(d.name) == name || QLatin1String(d.query) == name) return &d;
    return nullptr;
}

// Keeps def by reference, so the entry has to outlive the window; the static table sees to that.
// The first load comes last because it needs list_ in place.
RecordList::RecordList(const WindowContext& context, const RecordListDef& def)
    : QDialog(context.parent), context_(context), def_(def) {
    setObjectName(QString::fromLatin1(def.name));
    setWindowTitle(QString::fromUtf8(def.caption));
    resize(900, 460);
    auto* top = new QVBoxLayout(this);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar13"));
    QAction* query = toolbar_->addAction(QStringLiteral("查询"));
    QAction* exporting = toolbar_->addAction(QStringLiteral("导出"));
    // Nothing here deletes a reminder, a payment or a deposit.
    QAction* remove = toolbar_->addAction(QStringLiteral("删除"));
    remove->setEnabled(false);
    // Actions count from 0 but the object names from 1, so the query action becomes
    // "Toolbar13.Buttons(1)". The loop relies on the three actions having been added above in this
    // order.
    for (int i = 0; i < 3; ++i) toolbar_->actions()[i]->setObjectName(QStringLiteral("Toolbar13.Buttons(%1)").arg(i + 1));
    top->addWidget(toolbar_);
    list_ = new PageList(QStringLiteral("lstEnp"), def.columns, true, this);
    top->addWidget(list_, 1);
    connect(query, &QAction::triggered, this, &RecordList::query);
    connect(exporting, &QAction::triggered, this, [this] { exportRows(); });
    connect(list_, &PageList::listDoubleClicked, this, &RecordList::open);
    ShowCustomerWH();
}

// The old rows go before the query runs, so a failed read leaves an empty list beside the error
// and never rows of an earlier search. The connection lives for this one load, and the error stops
// here instead of reaching the caller.
void RecordList::fill(const std::function<std::vector<Record>(ZarvDBCall&)>& rows) {
    list_->records()->clear();
    try {
        ZarvDBCall call;
        list_->fillRows(rows(call));
        list_->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void RecordList::ShowCustomerWH() { fill(def_.all); }
void RecordList::ByC(const QString& number) {
    fill([this, number](ZarvDBCall& c) { return def_.byCustomer(c, number); });
}
void RecordList::ByH(const QString& number) {
    fill([this, number](ZarvDBCall& c) { return def_.byContract(c, number); });
}

// Passes context() and not context_, since the query window finds the list to fill by casting its
// parent to RecordList.
void RecordList::query() { showWindow(context(), QString::fromLatin1(def_.query), QStringLiteral("查询")); }

QString RecordList::exportRows() {
    return exportList(this, *list_->records(), QString::fromUtf8(def_.exportName), def_.columns);
}

// A list without a follow-up window returns before the selection is looked at, so a double-click
// there shows no message. Otherwise the copy of the context gets this list's name and selected
// key, from which the opened window takes its record id.
void RecordList::open() {
    if (!def_.opens) return;
    if (list_->selectedRow() < 0) {
        ui::info(this, QStringLiteral("内容为空"));
        return;
    }
    WindowContext c = context();
    c.list = list_->objectName();
    c.key = list_->selectedKey();
    showWindow(c, QString::fromLatin1(def_.opens));
}

// --- Query window ------------------------------------------------------------------------------------

RecordListQuery::RecordListQuery(QWidget* parent, const RecordListDef& def, RecordList* owner)
    : QDialog(parent), owner_(owner) {
    setObjectName(QString::fromLatin1(def.query));
    setWindowTitle(QStringLiteral("查询"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The object names set here are what check() and field() search for, so renaming a control
    // means changing run() too.
    const auto row = [&](int at, const char* check, const QString& caption, const char* box) {
        auto* c = new QCheckBox;
        c->setObjectName(QString::fromLatin1(check));
        auto* label = new QLabel(caption);
        QLineEdit* e = makeControl<QLineEdit>({"", box});
        label->setBuddy(e);
        grid->addWidget(c, at, 0);
        grid->addWidget(label, at, 1);
        grid->addWidget(e, at, 2);
    };
    // The numbers cross over: Check2 belongs to Text1 (customer) and Check1 to Text2 (contract).
    row(0, "Check2", QStringLiteral("客户编号"), "Text1");
    row(1, "Check1", QStringLiteral("合同编号"), "Text2");
    // The controls were made without a parent; joining the grid to the window's layout makes them
    // its children, which findChild in check() and field() depends on.
    top->addLayout(grid);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &RecordListQuery::run);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QCheckBox* RecordListQuery::check(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }
QLineEdit* RecordListQuery::field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

// The dialog is not closed after a search, so another one can follow. The number is passed on as
// typed, without trimming.
void RecordListQuery::run() {
    const bool customer = check("Check2")->isChecked(), contract = check("Check1")->isChecked();
    if (!owner_ || (customer && contract)) return;
    if (customer)
        owner_->ByC(field("Text1")->text());
    else if (contract)
        owner_->ByH(field("Text2")->text());
    else
        owner_->ShowCustomerWH();
}

// The factories capture d by reference, which holds because it refers to an entry of the static
// table and not to a copy local to the loop.
ZARV_WINDOWS(member_record_lists) {
    for (const RecordListDef& d : table()) {
        windows.add(QString::fromLatin1(d.name),
                    [&d](const WindowContext& c) { return std::make_unique<RecordList>(c, d); });
        // Opened over its list window, which it fills.
        windows.add(QString::fromLatin1(d.query), [&d](const WindowContext& c) {
            return std::make_unique<RecordListQuery>(c.parent, d, qobject_cast<RecordList*>(c.parent));
        });
    }
}

}  // namespace zarv::app::members

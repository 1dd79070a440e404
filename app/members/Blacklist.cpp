/*
 * Fills the blacklist page and runs the windows that add, change, lift, view and query its
 * entries. A toolbar button or menu item opens a window through showWindow, and the selected row's
 * key travels in the WindowContext to HMDEntry, one class whose Mode decides its fields, its
 * checks and the write it makes. Adding takes a longer path: the customer number window first
 * proves the number is registered, then opens the entry window over itself. The page's list is
 * shared state, since the query window writes its results straight into it and a successful save
 * refills it.
 */
#include "app/members/Blacklist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/members/MemberKit.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::members {

namespace {

// Must stay equal to the name the page's filler is registered under at the end of the file:
// HMDEntry::save() compares it with the context's page to decide whether to refill.
const QString kPage = QStringLiteral("黑名单信息");
// Both callers empty the list before running their query, so when the query throws this is never
// reached and the page stays empty instead of showing old rows.
void showEntries(PageList* list, const Collection<HMD>& rows) {
    fillList(*list, rows);
    list->fitColumns();
}

// ISO form (yyyy-MM-dd), the same form isoDate() writes, used as the starting text of the date
// boxes.
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

}  // namespace

// Loads the whole blacklist, dropping whatever narrowing frmHMDSe left in the list. Nothing is
// caught here, so a database error goes on to the caller; the query window reports its own.
void HMDShow(PageHost& host) {
    PageList* list = host.list(QStringLiteral("lstHMD"));
    list->records()->clear();
    ZarvDBCall call;
    showEntries(list, call.HMDSearch());
}

QString exportBlacklist(PageHost& host) { return exportPage(host, QStringLiteral("lstHMD")); }

// Buttons are numbered from 1 in toolbar order, and the menu gates in the page registration use
// the same numbers, so a renumbering has to be made in both places.
void blacklistToolbar(PageHost& host, int button) {
    if (button < 1 || button > 5) return;
    const WindowContext c = host.context(QStringLiteral("lstHMD"));
    const bool selected = !c.key.isEmpty();
    // Changing (3) and lifting (5) work on an existing entry and need its key. Without a selection
    // the click is ignored silently, before any right is asked for.
    if ((button == 3 || button == 5) && !selected) return;
    if (!buttonAllowed(host, QStringLiteral("lstHMD"), button)) return;
    switch (button) {
        case 1:
            // Adding starts with the customer number; the entry window itself opens from
            // frmHMDInput::lookUp() once the number is known.
            showWindow(c, QStringLiteral("frmHMDInput"), QStringLiteral("新增"));
            break;
        case 2:
            showWindow(c, QStringLiteral("frmHMDSe"), QStringLiteral("查询"));
            break;
        case 3:
            showWindow(c, QStringLiteral("frmHMDUpdate"), QStringLiteral("修改"));
            break;
        case 4:
            exportBlacklist(host);
            break;
        case 5:
            showWindow(c, QStringLiteral("frmHMDCancel"), QStringLiteral("删除"));
            break;
    }
}

// --- Customer number and its finder -------------------------------------------------------------------

frmHMDInput::frmHMDInput(const WindowContext& context)
    : FormDialog(context.parent, "frmHMDInput", QStringLiteral("请输入")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    form_.line(line, {{"客户编号", "Text1", Field::Text, nullptr, 50}});
    top->addLayout(line);
    // Hidden holder of the customer ID found by lookUp(); customerId() reads it back, and an empty
    // text means that no customer has been found.
    id_ = new QLabel(this);
    id_->setObjectName(QStringLiteral("Label1"));
    id_->hide();
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* finder = button(QStringLiteral("查找"), "Command3");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, finder, cancel}));
    connect(ok, &QPushButton::clicked, this, &frmHMDInput::lookUp);
    connect(finder, &QPushButton::clicked, this, &frmHMDInput::find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmHMDInput::customerId() const { return id_->text(); }

// Turns the typed number into a customer ID and goes on to the entry window only when one is
// found. After an error or an unknown number the window stays open, so the clerk can correct the
// text or use the finder.
void frmHMDInput::lookUp() {
    // Cleared first, because the emptiness test below is what tells an unknown number; an ID left
    // from an earlier lookup would let a wrong number through.
    id_->clear();
    try {
        ZarvDBCall call;
        // With several matching customers the last one's ID stays in the label; with none the
        // label stays empty.
        for (const Customer& c : call.ShowCustomerIDByCuNumber(text("Text1"))) id_->setText(c.text(QStringLiteral("ID")));
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    if (id_->text().isEmpty()) {
        ui::info(this, QStringLiteral("未知的客户编号，请确认该用户已注册"));
        return;
    }
    // Opened over this window on purpose: the frmHMDAdd factory casts its parent to frmHMDInput
    // and reads the number from Text1.
    showWindow(context_.over(this), QStringLiteral("frmHMDAdd"), QStringLiteral("加入"));
}

// Runs modally, so the finder can live on the stack. When exec() returns, a picked number is
// already in this window's Text1, while a cancelled search has left it untouched.
void frmHMDInput::find() {
    frmHMDCZ finder(this, this);
    finder.exec();
}

frmHMDCZ::frmHMDCZ(QWidget* parent, FormDialog* target)
    : FormDialog(parent, "frmHMDCZ", QStringLiteral("查找")), target_(target) {
    resize(520, 400);
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QGroupBox(QStringLiteral("查找条件"));
    auto* cl = new QHBoxLayout(conditions);
    form_.line(cl, {{"客户编号", "Text1", Field::Text, nullptr, 50},
                    {"客户名称", "Text2", Field::Text, nullptr, 50},
                    {"手机号", "Text3", Field::Text, nullptr, 50}});
    top->addWidget(conditions);
    auto* results = new QGroupBox(QStringLiteral("查找结果"));
    auto* rl = new QVBoxLayout(results);
    list_ = new PageList(QStringLiteral("lstCU"),
                         {{"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"}, {"手机号", "Dphone"}}, false,
                         results);
    rl->addWidget(list_);
    top->addWidget(results, 1);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &frmHMDCZ::pick);
    connect(list_, &PageList::listDoubleClicked, this, &frmHMDCZ::pick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // There is no search button: each edit of a condition runs the query again, and the list stays
    // empty until the first edit.
    for (const char* f : {"Text1", "Text2", "Text3"})
        connect(field(f), &QLineEdit::textChanged, this, &frmHMDCZ::CUShowWN);
}

// All three texts go into every query, whichever box changed. The list is emptied first, so after
// a failed query it shows nothing rather than matches for earlier conditions.
void frmHMDCZ::CUShowWN() {
    list_->records()->clear();
    try {
        ZarvDBCall call;
        list_->fill(call.HTSearchByWN1(text("Text1"), text("Text2"), text("Text3")), QStringLiteral("CustomerNumber"));
        list_->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmHMDCZ::pick() {
    // With no row selected the window stays open, so pressing 确定 too early loses nothing.
    if (list_->selectedRow() < 0) return;
    // The target may be null, as when the window is opened over something other than frmHMDInput;
    // the pick then only closes the window.
    if (target_) target_->setText("Text1", list_->selectedCell("CustomerNumber"));
    accept();
}

// --- One entry ----------------------------------------------------------------------------------------

HMDEntry::HMDEntry(const WindowContext& context, Mode mode, const QString& number)
    : FormDialog(context.parent), context_(context), mode_(mode), number_(number) {
    using F = Field;
    // Both tables are indexed by Mode and follow the enum's order (Add, Update, Cancel, Show), so
    // Cancel, value 2, gives frmHMDCancel and 解除. A new or moved mode needs the same change in
    // both.
    static const char* const names[] = {"frmHMDAdd", "frmHMDUpdate", "frmHMDCancel", "frmHMDShow"};
    static const char* const captions[] = {"加入", "修改", "解除", "查看"};
    setObjectName(QString::fromLatin1(names[mode]));
    setWindowTitle(QString::fromUtf8(captions[mode]));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid g(form_, grid, 2);
    if (mode == Cancel) {
        // Shown: the lifting writes its date and reviewer alone.
        g.add(F{"客户名称", "Text1", F::Text, "CustomerName"}.readOnly());
        // Placed by hand in row 0 from column 2 over two columns, beside the name; nextRow() then
        // starts the date and reviewer on a row of their own. The label is filled once the entry
        // has been read.
        auto* numberLabel = new QLabel(this);
        numberLabel->setObjectName(QStringLiteral("Label2"));
        grid->addWidget(numberLabel, 0, 2, 1, 2);
        g.nextRow();
        // These two name no record column because they belong to the lifting, not to the stored
        // entry: the date starts as today instead of the entry's own 生效时间.
        g.addAll({{"生效时间", "Text8", F::Text, nullptr, 30, today()}, {"审核人", "Combo1", F::Editable, nullptr, 30}});
    } else if (mode == Show) {
        g.addAll({{"客户名称", "Text1", F::Text, "CustomerName"},
                  {"联系电话", "Text2", F::Text, "Phone"},
                  F{"地址", "Text6", F::Text, "Address"}.spanning(2),
                  {"原因", "Text3", F::Text, "Reason"},
                  {"处理结果", "Text4", F::Text, "CLJG"},
                  {"审核人", "Text5", F::Text, "ShenHe"},
                  {"生效时间", "Text8", F::Text, "DateOn"},
                  F{"备注", "Text9", F::Text, "Descri"}.spanning(2)});
    } else {
        // The customer's name, phone and address are the customer record's: shown, never written here.
        g.addAll({F{"客户名称", "Text1", F::Text, "CustomerName"}.readOnly(),
                  F{"联系电话", "Text2", F::Text, "Phone"}.readOnly(),
                  F{"地址", "Text6", F::Text, "Address"}.spanning(2).readOnly(),
                  {"原因", "Text3", F::Text, "Reason", 100},
                  {"处理结果", "Text4", F::Text, "CLJG", 100},
                  {"生效时间", "Text8", F::Text, "DateOn", 30, today()},
                  {"审核人", "Combo1", F::Editable, "ShenHe", 30},
                  F{"备注", "Text9", F::Text, "Descri", 100}.spanning(2)});
    }
    top->addLayout(grid);
    // The view has no 确定, so ok_ stays null and okButton() returns null in this mode. Command2 is
    // the print button here but the save button in the other modes.
    if (mode == Show) {
        QPushButton* printing = button(QStringLiteral("打印"), "Command2");
        QPushButton* cancel = button(QStringLiteral("取消"), "Command1");
        top->addLayout(buttonRow({printing, cancel}));
        connect(printing, &QPushButton::clicked, this, &HMDEntry::print);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    } else {
        ok_ = button(QStringLiteral("确定"), "Command2");
        QPushButton* cancel = button(QStringLiteral("取消"), "Command1");
        top->addLayout(buttonRow({ok_, cancel}));
        connect(ok_, &QPushButton::clicked, this, &HMDEntry::save);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // Runs before the entry is loaded, so the stored reviewer is put into a box that already
        // has its list, and a name no longer among the employees can still be shown.
        fillEmployees(box("Combo1"));
    }
    try {
        ZarvDBCall call;
        // A new entry has no stored row yet, so name, address and phone come from the customer
        // record. An unknown number leaves the three boxes empty.
        if (mode == Add) {
            for (const Customer& c : call.ShowCustomersByNumber(number_)) {
                setText("Text1", c.text(QStringLiteral("CustomerName")));
                setText("Text6", c.text(QStringLiteral("Address")));
                setText("Text2", c.text(QStringLiteral("Phone")));
            }
        } else if (context.id() > 0) {
            // The number comes from the entry itself, not from the caller; lifting later passes it
            // to CancelHMD together with the entry's ID. A context without a positive ID skips the
            // read and leaves the form as built.
            for (const HMD& h : call.HMDSearchByID(context.id())) {
                form_.load(h);
                number_ = h.text(QStringLiteral("CustomerNumber"));
            }
            // Label2 exists in the lifting window alone, so in the other modes findChild() returns
            // null and nothing is set.
            if (QLabel* l = findChild<QLabel*>(QStringLiteral("Label2"))) l->setText(number_);
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Without the right to change an entry it is shown only.
    if (mode == Update && !context.session.holds(Right::BlacklistModify)) viewOnly({ok_});
    if (mode == Show) form_.setReadOnly();
}

namespace {

// The blacklist entry as stored now, its row taken.
auto entryNow(int id) {
    // The id is captured by value because the returned reader runs later, inside the save, when
    // entryNow()'s own parameter is gone.
    return [id](ZarvDBCall& call) {
        return storedAgain(call, {{"hmd", "HMDID", id}}, [id](ZarvDBCall& c) { return c.HMDSearchByID(id); },
                           QStringLiteral("该黑名单记录已不存在，未能修改。"));
    };
}

}  // namespace

// Goes through right, checks, confirmation and write in that order, and each step that fails
// returns with the window open and the typed text kept. Only a finished write refills the page and
// closes the window.
void HMDEntry::save() {
    // Each write asks for its own right, as the page's 新增, 修改 and 删除 (解除).
    static const Right rights[] = {Right::BlacklistAdd, Right::BlacklistModify, Right::BlacklistRelease};
    // The table holds three rights in Mode order, so mode_ must be Add, Update or Cancel; the view
    // does not connect this method.
    if (!context_.allows(rights[mode_], this)) return;
    const bool lifting = mode_ == Cancel;
    // The lifting form has no Text3, which is why its list of checks below leaves the reason out.
    const Check reason{"Text3", rule::empty, QStringLiteral("原因不能为空")};
    const Check when{"Text8", notDate, QStringLiteral("类型错误")};
    const Check reviewer{"Combo1", rule::empty, QStringLiteral("审核人不能为空")};
    // Adding checks the reviewer before the date, modifying the other way round.
    const std::vector<Check> checks = mode_ == Add ? std::vector<Check>{reason, reviewer, when}
                                      : lifting    ? std::vector<Check>{when, reviewer}
                                                   : std::vector<Check>{reason, when, reviewer};
    if (!form_.passes(checks)) return;
    static const char* const questions[] = {"您是否确定要添加该项记录", "您是否确定要修改该项记录",
                                            "您是否确定要解除该项记录"};
    if (!confirm(this, QString::fromUtf8(questions[mode_]))) return;
    // Taken after the checks: notDate refuses a text for which isoDate() gives nothing, so day is
    // never empty here. Adding and lifting use it, while modifying converts the merged date
    // itself.
    const QString day = isoDate(text("Text8"));
    // A false result means that nothing was stored; the window then stays open and the page is not
    // refilled.
    if (!storeWith(this, [&](ZarvDBCall& call) {
            const QVariant id = context_.id();
            if (mode_ == Add)
                form_.write(call, &ZarvDBCall::AddHMD, number_, "Text3", day, "Text4", "Combo1", "Text9");
            else if (mode_ == Update)
                // Over the entry as stored now: another desk's change stays unless the clerk changed it too.
                form_.writeFreshWith(
                    call, entryNow(context_.id()),
                    [&] {
                        // The values come from written(), not from the boxes, as they are the
                        // merged ones. If the clerk changed only the reason while another desk
                        // changed 处理结果, the new reason is stored along with the other desk's
                        // result. The date is converted here because the merged text may be the
                        // stored one.
                        call.UpdateHMD(id, form_.written("Text3"), isoDate(form_.written("Text8")),
                                       form_.written("Text4"), form_.written("Combo1"), form_.written("Text9"));
                    },
                    "Text3", "Text8", "Text4", "Combo1", "Text9");
            else
                form_.write(call, &ZarvDBCall::CancelHMD, id, number_, day, "Combo1");
        }))
        return;
    // The page refills only when the window was opened over it.
    if (context_.page == kPage) context_.refill(this);
    accept();
}

// The entry's ID is the report's single parameter, the HMDID that the HMDByID command declares.
void HMDEntry::print() { reports::printRecord(this, QStringLiteral("drpHMDByID"), {context_.id()}); }

// --- Query ------------------------------------------------------------------------------------------------

frmHMDSe::frmHMDSe(const WindowContext& context) : FormDialog(context.parent, "frmHMDSe", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QGroupBox(QStringLiteral("查询条件"));
    auto* grid = new QGridLayout(conditions);
    FormGrid(form_, grid, 2).addAll({{"客户编号", "Text1", Field::Text, nullptr, 50},
                                     {"客户名称", "Text2", Field::Text, nullptr, 50},
                                     {"电话号码", "Text3", Field::Text, nullptr, 50},
                                     {"原因", "Text4", Field::Text, nullptr, 100}});
    top->addWidget(conditions);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"});
    top->addWidget(period_);
    QPushButton* run = button(QStringLiteral("查询"), "Command5");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command6");
    top->addLayout(buttonRow({run, cancel}));
    connect(run, &QPushButton::clicked, this, &frmHMDSe::BLShowWN);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Typing narrows the page's list at once. The period bar is not connected here, so a new
    // period takes effect with the next 查询 click or text change.
    for (const char* f : {"Text1", "Text2", "Text3", "Text4"})
        connect(field(f), &QLineEdit::textChanged, this, &frmHMDSe::BLShowWN);
}

// Shows its matches in the list of the page behind this window, not in one of its own, so the
// narrowed list remains after the window closes until the page is filled again. Without a host
// list there is nowhere to show them and no query runs.
void frmHMDSe::BLShowWN() {
    PageList* list = context_.hostList(QStringLiteral("lstHMD"));
    if (!list) return;
    list->records()->clear();
    try {
        ZarvDBCall call;
        showEntries(list, call.BLSearchByWN(text("Text1"), text("Text2"), text("Text3"), text("Text4"), period_->from(),
                                            period_->to()));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_PAGES(blacklist) {
    using older::Gate;
    using older::Kind;
    // The list's double-click window is frmHMDUpdate. Phone and ShenHe carry one caption on screen
    // and another in the export: 电话 becomes 联系电话, and 经办人 becomes 审核人.
    pages.list({.name = "lstHMD",
                .columns = {{"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"}, {"地址", "Address"},
                             col("电话", "Phone").exportAs("联系电话"), {"原因", "Reason"}, {"处理结果", "CLJG"},
                             col("经办人", "ShenHe").exportAs("审核人"), {"生效时间", "DateOn"}, {"备注", "Descri"}},
                .sorts = false, .window = "frmHMDUpdate", .exportFile = "黑名单记录表"});
    // The gate numbers are the toolbar's button numbers: 3 for modifying, 4 for exporting, which
    // also covers the printed list, and 5 for lifting. Viewing has no gate. Items marked needsId
    // work on the selected entry.
    pages.older({
        {.list = "lstHMD", .index = 1, .kind = Kind::Window, .target = "frmHMDShow", .needsId = true},
        {.list = "lstHMD", .index = 2, .kind = Kind::Window, .target = "frmHMDUpdate", .needsId = true,
         .gate = Gate::onButton(3)},
        {.list = "lstHMD", .index = 3, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "黑名单"},
        {.list = "lstHMD", .index = 4, .kind = Kind::Report, .target = "drpHMDAll", .gate = Gate::onButton(4)},
        {.list = "lstHMD", .index = 6, .kind = Kind::Window, .target = "frmHMDCancel", .needsId = true,
         .gate = Gate::onButton(5)},
    });
    // The name here has to match kPage, or a save would no longer refill the page.
    pages.filler("黑名单信息", [](const FillContext& c) { HMDShow(c.host); });
    pages.toolbar("Toolbar24", blacklistToolbar);
}

ZARV_WINDOWS(blacklist) {
    windows.add<frmHMDInput>("frmHMDInput");
    windows.add<frmHMDSe>("frmHMDSe");
    // The cast gives null when the parent is not the customer number window; the finder accepts
    // that and its pick then writes nowhere.
    windows.add(QStringLiteral("frmHMDCZ"), [](const WindowContext& c) {
        return std::make_unique<frmHMDCZ>(c.parent, qobject_cast<frmHMDInput*>(c.parent));
    });
    // For the number in the customer-number window it opens over.
    windows.add(QStringLiteral("frmHMDAdd"), [](const WindowContext& c) {
        // Opened over another parent, the entry window gets an empty number and so has no customer
        // to look up by.
        auto* input = qobject_cast<frmHMDInput*>(c.parent);
        return std::make_unique<HMDEntry>(c, HMDEntry::Add, input ? input->text("Text1") : QString());
    });
    // The remaining modes pass no number: HMDEntry finds its entry by the context's ID and takes
    // the number from it.
    windows.add(QStringLiteral("frmHMDUpdate"), [](const WindowContext& c) { return std::make_unique<HMDEntry>(c, HMDEntry::Update); });
    windows.add(QStringLiteral("frmHMDCancel"), [](const WindowContext& c) { return std::make_unique<HMDEntry>(c, HMDEntry::Cancel); });
    windows.add(QStringLiteral("frmHMDShow"), [](const WindowContext& c) { return std::make_unique<HMDEntry>(c, HMDEntry::Show); });
}

}  // namespace zarv::app::members

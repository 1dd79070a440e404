/*
 * Builds the parts stock page: its list, menu commands and toolbar, and the windows for changing,
 * viewing and searching stock items. A plain fill loads the whole stock into the list, while the
 * search window puts the result of one query into that same list. The change window loads one item
 * by the id in its context, writes it back against a fresh read and then refills the store pages.
 * Pages, commands and windows find each other by string name, so a renamed list or window has to
 * be renamed at every use.
 */
#include "app/refuel/StockPage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/refuel/PartsCatalogue.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kStockList = QStringLiteral("lstFitInStore");
// Indexed by criterion minus one, in step with options_, the first four frames_ and the messages
// in search(). A new box has to take the same position in all of them.
const char* const kBoxes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};

}  // namespace

// Queries without any criterion, so a refill does not keep the subset a search has put in the
// list.
void fillStock(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstFitInStore"), call.ShowFittingInStore());
}

// Search opens whether or not a row is selected. The change window loads its item by id, so
// without a selected row button 2 does nothing.
void stockToolbarClicked(PageHost& host, int button) {
    if (button == 1) showWindow(host.context(kStockList), QStringLiteral("frmFittimgItemSerach"), QStringLiteral("查询"));
    if (button == 2 && host.list(kStockList)->selectedRow() >= 0)
        showWindow(host.context(kStockList), QStringLiteral("frmFitModify"), QStringLiteral("修改"));
}

ZARV_PAGES(stock) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    // The export command below names its summed column by the price caption, without the leading
    // ">", so both captions must change together.
    pages.list({.name = "lstFitInStore",
                .columns = {{"部件类别", "FittingsTypeName"}, {"部件名称", "FittingsName"}, {"购买日期", "DatePurchased"},
                             {"经销商", "DealerName"}, {"经办人", "EmployeeName"}, {"状态", "Status"},
                             col(">价格(元)", "Price").amount(), {"备注", "Description"}, {"入库编号", "Tag"}},
                .window = "frmFitShow", .empty = kEmptyList});
    // Adding and refilling carry no empty-list check, so an empty stock can still receive its
    // first item. The commands that act on a single item also ask for an id.
    pages.older({
        {.list = "lstFitInStore", .index = 1, .kind = Kind::Window, .target = "frmFitAdd", .gate = Gate::onButton(2)},
        {.list = "lstFitInStore", .index = 2, .kind = Kind::Window, .target = "frmFitModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(2)},
        {.list = "lstFitInStore", .index = 3, .kind = Kind::Window, .target = "frmFitShow", .check = kEmptyList,
         .needsId = true},
        {.list = "lstFitInStore", .index = 4, .kind = Kind::Window, .target = "frmFittimgItemPrint",
         .check = kEmptyList},
        {.list = "lstFitInStore", .index = 5, .kind = Kind::Window, .target = "frmFittimgItemSerach",
         .check = kEmptyList, .gate = Gate::onButton(1)},
        {.list = "lstFitInStore", .index = 6, .kind = Kind::Delete, .check = kEmptyList, .needsId = true,
         .gate = Gate::onButton(2), .refillAfterCheck = true, .run =
             [](PageHost& host, const older::Command&) {
                 deleteSelected(host, kStockList, QStringLiteral("部件库存信息"),
                                [](ZarvDBCall& call, int id) { call.RemoveFittingItem(QString::number(id)); });
             }},
        {.list = "lstFitInStore", .index = 7, .kind = Kind::Refill, .target = "部件库存信息"},
        {.list = "lstFitInStore", .index = 8, .kind = Kind::Export, .fileName = "零部件库存表",
         .sums = {{"价格(元)", "总金额(元)"}}, .onCancel = older::OnCancel::Untitled},
    });
    // The name is the key that the Refill command at index 7 gives as its target.
    pages.filler("部件库存信息", fillStock);
    pages.toolbar("Toolbar31", stockToolbarClicked);
}

// --- 修改 and 察看 ---------------------------------------------------------------------

frmFitModify::frmFitModify(const WindowContext& context)
    : FormDialog(context.parent, "frmFitModify", QStringLiteral("修改")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    // The box names are the keys that save() uses for its checks and for the write, so renaming a
    // box here means renaming it there.
    form_.rows(rows, {{"零部件编号", "Text4", Field::Text, "Tag", 30},
                      {"价格(元)", "Text1", Field::Number, "Price", 6},
                      {"状态选择", "Combo1", Field::PickOnly, "Status", 0, {}, kItemStatuses},
                      {"购买日期", "DTPicker1", Field::Date, "DatePurchased"},
                      {"备注", "Text2", Field::Lines, "Description", 100}});
    top->addLayout(rows);
    auto* stored = new QHBoxLayout;
    stored->addWidget(new QLabel(QStringLiteral("经办人"), this));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    stored->addWidget(Label3, 1);
    top->addLayout(stored);
    auto* Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    // Left without a choice, this picker means that the stored clerk stays; save() then falls back
    // on Label3.
    employee_ = employeePicker(this, top, "修改为", Label7, "查询", "Command3", QStringLiteral("请输入经办人姓名："));
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmFitModify::save);
    // The handler is registered ahead of the first load; set afterwards, it would leave Label3
    // blank on opening and save() would take an empty name for the stored clerk.
    try {
        // The clerk as stored comes with every load, a refused save's included.
        form_.onLoad([this](const Record& i) {
            Label3->setText(i.text(QStringLiteral("EmployeeName")));
            // A choice made before a reload is dropped, so the next save starts again from the
            // clerk just read.
            employee_->clear();
        });
        // If the id matches no item the loop body never runs, and the fields stay unloaded.
        for (const FittingsInStore& i : ZarvDBCall().ShowInStoreByFittingItemID(context_.id())) form_.load(i);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

QString frmFitModify::storedOperator() const { return Label3->text(); }

// Checks the entries, rereads the item, writes it, and closes the window only when the write
// succeeded.
void frmFitModify::save() {
    // A refusal ends the save before the database is touched. The date and the remark have no rule
    // here, so an empty remark is accepted.
    if (!form_.passes({{"Text4", rule::empty, QStringLiteral("入库编号不能为空")},
                       {"Text1", rule::empty, QStringLiteral("价格不能为空")},
                       {"Text1", rule::notNumber, QStringLiteral("价格应为数字")},
                       {"Combo1", rule::empty, QStringLiteral("状态不能为空")}}))
        return;
    // Over the item as stored now: an issue's status ("使用中", "可用") or another desk's
    // change stays unless the clerk changed that field too.
    const int id = context_.id();
    // The reread goes through the call object it is handed, the one that does the write, and
    // carries the message for an item deleted in the meantime.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"fittingsitem", "FittingsItemID", id}},
                           [id](ZarvDBCall& c) { return c.ShowInStoreByFittingItemID(id); },
                           QStringLiteral("该库存零部件已不存在，未能修改。"));
    };
    // Pairs the clerk as loaded with the clerk to store. With A loaded and nothing chosen both are
    // A, which counts as no change; choosing B gives A and B.
    const Form::Kept who{"EmployeeName", QStringLiteral("经办人"), Label3->text(),
                         employee_->chosen() ? employee_->text() : Label3->text()};
    if (!storeWith(this, [&](ZarvDBCall& call) {
            // The values run id, date, clerk, status, price, remark, stock number, which is not
            // the order of the rows on screen. Boxes are named by plain strings, so swapping two
            // would still compile.
            form_.writeFresh(call, stored, &ZarvDBCall::ModifyFittingsItem, QString::number(id),
                             Form::valueOf("DTPicker1"), who, "Combo1", "Text1", "Text2", "Text4");
        }))
        return;
    // Reached only after a successful store; a failed one returns above and leaves the window open
    // with its entries.
    refillStorePages(context_, this);
    accept();
}

// The constructor body is empty because RecordView gets everything as arguments: the rows binding
// boxes to record fields, the id, and the lambda that fetches the record for it.
frmFitShow::frmFitShow(const WindowContext& context)
    : RecordView(context, "frmFitShow",
                 {
                     Field{"入库编号", "Text1", Field::Text, "Tag"}.spanning(2),
                     {"部件类型", "Text2", Field::Text, "FittingsTypeName"},
                     {"部件名称", "Text3", Field::Text, "FittingsName"},
                     {"经销商", "Text4", Field::Text, "DealerName"},
                     {"入库时间", "Text5", Field::Text, "DatePurchased"},
                     {"状态", "Text6", Field::Text, "Status"},
                     {"经办人", "Text7", Field::Text, "EmployeeName"},
                     Field{"价格(元)", "Text8", Field::Number, "Price"}.spanning(2),
                     Field{"备注", "Text9", Field::Text, "Description"}.spanning(2),
                 },
                 "Command1", "Command2", QStringLiteral("drpFittingsItemByID"), context.id(),
                 [](ZarvDBCall& call, int id) { return call.ShowFittingInStoreByID(id); }) {}

// --- 查询 ---------------------------------------------------------------------------------

frmFittimgItemSerach::frmFittimgItemSerach(const WindowContext& context)
    : FormDialog(context.parent, "frmFittimgItemSerach", QStringLiteral("查询")), context_(context) {
    auto* top = new QHBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("查询条件"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* ol = new QVBoxLayout(Frame1);
    const char* captions[] = {"零部件类别", "零部件名称", "经销商", "经办人", "入库时间"};
    for (int i = 0; i < 5; ++i) {
        options_[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame1);
        options_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        ol->addWidget(options_[i]);
        // The lambda copies i because it runs long after the loop has ended. Criteria count from
        // 1, so the button at index 2 calls criterion(3).
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { criterion(i + 1); });
    }
    top->addWidget(Frame1);

    auto* right = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        frames_[i] = new QGroupBox(QStringLiteral("请选择"), this);
        // Frame1 already holds the criteria, so numbering starts at 2: index 0 is Frame2 with
        // Combo1, index 3 is Frame5 with Combo4.
        frames_[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 2));
        form_.rows(new QFormLayout(frames_[i]), {{captions[i], kBoxes[i], Field::Editable}});
        right->addWidget(frames_[i]);
    }
    frames_[4] = new QGroupBox(QStringLiteral("请选择"), this);
    frames_[4]->setObjectName(QStringLiteral("Frame6"));
    auto* dl = new QGridLayout(frames_[4]);
    const char* scopeCaptions[] = {"入库时间大于", "入库时间小于", "入库时间介于"};
    // Three scopes need four pickers, because the "between" scope takes a start and an end date.
    for (int i = 0; i < 4; ++i) pickers_[i] = datePicker(QStringLiteral("DTPicker%1").arg(i + 2), frames_[4]);
    for (int i = 0; i < 3; ++i) {
        // Qt makes radio buttons exclusive within one parent. With the date frame as parent,
        // choosing a scope leaves the criterion in Frame1 checked.
        scopes_[i] = new QRadioButton(QString::fromUtf8(scopeCaptions[i]), frames_[4]);
        scopes_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 7));
        dl->addWidget(scopes_[i], i, 0);
        dl->addWidget(pickers_[i], i, 1);
    }
    // The end date sits beside the start date in the row of the "between" scope.
    dl->addWidget(pickers_[3], 2, 2);
    scopes_[0]->setChecked(true);
    right->addWidget(frames_[4]);
    QPushButton* find = button(QStringLiteral("查询"), "Command1", this);
    find->setDefault(true);
    QPushButton* close = button(QStringLiteral("取消"), "Command2", this);
    right->addLayout(buttonRow({find, close}));
    top->addLayout(right, 1);
    connect(find, &QPushButton::clicked, this, &frmFittimgItemSerach::search);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    options_[0]->setChecked(true);
    // Called directly because setChecked does not emit clicked. It must come after all the frames
    // exist, since it shows one and hides the other four.
    criterion(1);
}

// Takes 1 to 5, as option - 1 indexes the arrays: 3 shows frames_[2] and refills Combo3. The names
// are read again at each call, so a reselected criterion offers current ones. The date criterion,
// 5, has no names to load.
void frmFittimgItemSerach::criterion(int option) {
    options_[option - 1]->setChecked(true);
    for (int i = 0; i < 5; ++i) frames_[i]->setVisible(i == option - 1);
    try {
        ZarvDBCall call;
        switch (option) {
            case 1:
                form_.setItems("Combo1", namesOf(call.ShowFitType(), "FittingsTypeName"));
                break;
            case 2:
                form_.setItems("Combo2", namesOf(call.ShowFittingsName(), "FittingsName"));
                break;
            case 3:
                form_.setItems("Combo3", namesOf(call.ShowDealer(), "DealerName"));
                break;
            case 4:
                form_.setItems("Combo4", employeeNames());
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Maps 7, 8 and 9, the numbers in the buttons' object names, to indexes 0, 1 and 2.
void frmFittimgItemSerach::scope(int option) { scopes_[option - 7]->setChecked(true); }

// Replaces the rows of the stock list with the result of one query. It does not close the window
// itself, so another search can follow.
void frmFittimgItemSerach::search() {
    PageList* list = context_.hostList(kStockList);
    if (!list) return;
    const char* const* boxes = kBoxes;
    const char* messages[] = {"请选择零部件类别", "请选择零部件名称", "请选择经销商名称", "请选择经办人"};
    // Counts from 0, unlike criterion(). The loop stops at 4 without testing the last button, so 4
    // stands for the date criterion.
    int option = 0;
    while (option < 4 && !options_[option]->isChecked()) ++option;
    if (option < 4) {
        const QString value = text(boxes[option]);
        // An empty box brings up its own message and leaves the list as it was.
        if (!form_.passes({{boxes[option], rule::empty, QString::fromUtf8(messages[option])}})) return;
        fillFrom(list, [&](ZarvDBCall& call) {
            // The lambda has no declared return type, so all four queries must return the same
            // type.
            switch (option) {
                case 0:
                    return call.ShowFittingInStoreByType(value);
                case 1:
                    return call.ShowFittingInStoreByName(value);
                case 2:
                    return call.ShowFittingInStoreByDealerName(value);
                default:
                    return call.ShowFittingInStoreByEmployeeName(value);
            }
        });
        return;
    }
    // Only the checked scope's pickers are read. The last return serves "between", as one scope is
    // checked from construction on and the group stays exclusive.
    fillFrom(list, [this](ZarvDBCall& call) {
        if (scopes_[0]->isChecked()) return call.ShowFittingInStoreByDateD(pickers_[0]->date());
        if (scopes_[1]->isChecked()) return call.ShowFittingInStoreByDateX(pickers_[1]->date());
        return call.ShowFittingInStoreByDateIn(pickers_[2]->date(), pickers_[3]->date());
    });
}

// These strings are what the command targets and showWindow calls above use to open the windows.
ZARV_WINDOWS(stock) {
    windows.add<frmFitModify>("frmFitModify");
    windows.add<frmFitShow>("frmFitShow");
    windows.add<frmFittimgItemSerach>("frmFittimgItemSerach");
}

}  // namespace zarv::app

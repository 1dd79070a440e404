/*
 * Lets the clerk walk from a part type to its parts and on to the stock items of one part, and
 * add, change or remove entries at each step. The catalogue window keeps the picked type and the
 * clicked part as ID strings, and hands one of them as the key to the window it opens. Those
 * windows read the key back through context_.id() and write with storeWith, staying open when it
 * returns false. Picking a type fills the parts list, clicking a part fills the stock list, and
 * both steps decide whether the stock-in button is enabled.
 */
#include "app/refuel/PartsCatalogue.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/PageHost.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The list's first row becomes its current one.
void selectFirst(PageList* list) {
    // An empty list has no row 0 to select and is left as it is.
    if (list->records()->rowCount() > 0) list->selectRow(0);
}

bool hasRows(const PageList* list) { return list->records()->rowCount() > 0; }

}  // namespace

// The parts-use page is tried only when the refill of the stock page returns true, so a failure on
// the first page ends the work there.
void refillStorePages(const WindowContext& c, QWidget* over) {
    if (c.refill(over, QStringLiteral("部件库存信息"))) c.refill(over, QStringLiteral("零部件领用记录"));
}

// --- 零部件入库 --------------------------------------------------------------------

frmFitAdd::frmFitAdd(const WindowContext& context)
    : FormDialog(context.parent, "frmFitAdd", QStringLiteral("零部件入库")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* choose = new QGroupBox(QStringLiteral("请选择"), this);
    auto* cv = new QVBoxLayout(choose);

    auto* types = new QGroupBox(QStringLiteral("零部件类型"), choose);
    auto* tl = new QHBoxLayout(types);
    form_.line(tl, {{"", "Combo1", Field::PickOnly}});
    QPushButton* addType = button(QStringLiteral("添加"), "Command1", types);
    QPushButton* removeType = button(QStringLiteral("删除"), "Command2", types);
    tl->addWidget(addType);
    tl->addWidget(removeType);
    cv->addWidget(types);

    auto* parts = new QGroupBox(QStringLiteral("零部件名称"), choose);
    auto* pl = new QVBoxLayout(parts);
    lstFit = pickList("lstFit",
                      {{"名称", "FittingsName"}, {"规格", "Standard"}, {"适用车型", "FitVehicle"}, {"备注", "Description"}},
                      parts);
    pl->addWidget(lstFit, 1);
    QPushButton* addPart = button(QStringLiteral("添加"), "Command3", parts);
    QPushButton* modifyPart = button(QStringLiteral("修改"), "Command4", parts);
    QPushButton* refresh = button(QStringLiteral("刷新"), "Command5", parts);
    QPushButton* removePart = button(QStringLiteral("删除"), "Command6", parts);
    pl->addLayout(buttonRow({addPart, modifyPart, refresh, removePart}));
    cv->addWidget(parts, 1);
    top->addWidget(choose, 1);

    auto* stock = new QGroupBox(QStringLiteral("零部件信息"), this);
    auto* sl = new QVBoxLayout(stock);
    lstFitInStore = pickList("lstFitInStore", kItemColumns, stock);
    sl->addWidget(lstFitInStore);
    top->addWidget(stock, 1);
    stockIn_ = button(QStringLiteral("添加"), "Command7", this);
    QPushButton* close = button(QStringLiteral("取消"), "Command8", this);
    top->addLayout(buttonRow({stockIn_, close}));

    // The combo box has no signal for gaining the focus, so the window watches its events and
    // eventFilter calls typeEntered.
    box("Combo1")->installEventFilter(this);
    // activated comes from a choice the user makes, not from setItems or setText in code, so
    // refilling the box in fillTypes does not start typePicked.
    connect(box("Combo1"), &QComboBox::activated, this, &frmFitAdd::typePicked);
    connect(addType, &QPushButton::clicked, this, &frmFitAdd::addType);
    connect(removeType, &QPushButton::clicked, this, &frmFitAdd::removeType);
    connect(addPart, &QPushButton::clicked, this, &frmFitAdd::addPart);
    connect(modifyPart, &QPushButton::clicked, this, &frmFitAdd::modifyPart);
    connect(refresh, &QPushButton::clicked, this, &frmFitAdd::refresh);
    connect(removePart, &QPushButton::clicked, this, &frmFitAdd::removePart);
    connect(lstFit, &QTreeView::clicked, this, &frmFitAdd::partClicked);
    connect(stockIn_, &QPushButton::clicked, this, &frmFitAdd::stockIn);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    fillTypes();
    // partId_ is still empty here, so the stock-in button starts disabled.
    updateStockIn();
}

bool frmFitAdd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box("Combo1") && event->type() == QEvent::FocusIn) typeEntered();
    // The event is passed on, not swallowed, so the box still takes the focus in the normal way.
    return FormDialog::eventFilter(watched, event);
}

void frmFitAdd::fillTypes() {
    try {
        QStringList names;
        for (const FittingsType& t : ZarvDBCall().ShowFitType()) names << t.getFittingsTypeName().toString();
        // Entering the box never takes away the type it shows.
        const QString shown = text("Combo1");
        // The shown text was read before the items change and is put back only if the database
        // still lists it. A type removed meanwhile is therefore not restored.
        form_.setItems("Combo1", names);
        if (!shown.isEmpty() && names.contains(shown)) setText("Combo1", shown);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Runs on each focus of the type box. It rereads the types, so types added or removed since show
// up, and forgets the clicked part, which disables stock-in until a part is clicked again. typeId_
// stays, so addPart still works on the type last picked.
void frmFitAdd::typeEntered() {
    fillTypes();
    partId_.clear();
    updateStockIn();
}

void frmFitAdd::typePicked() {
    const QString name = text("Combo1");
    // Cleared before the lookup so that an ID of an earlier type can't outlive a failed or empty
    // one. A failure returns before fillParts and leaves the parts list as it was; a name without
    // a match goes on and empties it.
    typeId_.clear();
    try {
        for (const FittingsType& t : ZarvDBCall().ShowFittingTypeID(name)) typeId_ = t.getID().toString();
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    fillParts();
}

// Shows the parts of typeId_, or none when no type is known. The first row is selected but partId_
// is not set here: that happens in partClicked, so stock-in and removal still wait for a click.
void frmFitAdd::fillParts() {
    if (typeId_.isEmpty()) {
        lstFit->records()->clear();
    } else {
        const int id = typeId_.toInt();
        fillFrom(lstFit, [id](ZarvDBCall& call) { return call.ShowFitByType(id); });
        selectFirst(lstFit);
    }
    updateStockIn();
}

void frmFitAdd::addType() {
    const QString name = askText(this, QStringLiteral("请输入部件类型名称："));
    if (name.isEmpty()) return;
    // The result is not needed: the new type appears in the box when it next gets the focus and
    // fillTypes runs.
    storeWith(this, [&](ZarvDBCall& call) { call.AddFitsType(name); });
}

void frmFitAdd::removeType() {
    if (text("Combo1").isEmpty()) {
        ui::info(this, QStringLiteral("内容不能为空"));
        return;
    }
    // A type whose parts are listed is refused. The rows already loaded by fillParts decide,
    // without another query.
    if (hasRows(lstFit)) {
        ui::info(this, QStringLiteral("零部件类型无法删除，有具体内容"));
        return;
    }
    // The removal gets both the name shown in the box and the ID found by typePicked.
    storeWith(this, [&](ZarvDBCall& call) { call.RemoveFitsType(text("Combo1"), typeId_.toInt()); });
}

// Opens a child window on one type or part. context_ is const, so the key is set on the copy
// returned by over(this), and the catalogue's own context keeps its key.
void frmFitAdd::open(const char* window, const QString& id) {
    WindowContext c = context_.over(this);
    c.key = toKey(id);
    showWindow(c, QString::fromLatin1(window));
}

void frmFitAdd::addPart() {
    // The new part is stored under this ID, so a type must have been picked first.
    if (typeId_.isEmpty()) {
        ui::info(this, QStringLiteral("部件类型不能为空"));
        return;
    }
    open("frmFittingsAdd", typeId_);
}

void frmFitAdd::modifyPart() {
    // Works on the selected row rather than partId_, so the row that fillParts selects can be
    // changed without a click.
    if (lstFit->selectedRow() >= 0) open("frmFittingsUpdate", fromKey(lstFit->selectedKey()));
}

void frmFitAdd::refresh() {
    // Goes through typePicked, so the type's ID is looked up again by the name in the box before
    // its parts are reread. Without a selected part nothing is reloaded.
    if (lstFit->selectedRow() >= 0) typePicked();
}

void frmFitAdd::removePart() {
    // Needs a clicked part: the row selected by fillParts does not count, because the stock list
    // belongs to the part last clicked.
    if (partId_.isEmpty()) {
        ui::info(this, QStringLiteral("零部件名称不能为空"));
        return;
    }
    // partClicked filled this list for the same part as partId_, so rows in it mean that pieces
    // are still in stock.
    if (hasRows(lstFitInStore)) {
        ui::info(this, QStringLiteral("零部件名称无法删除，还有库存"));
        return;
    }
    storeWith(this, [&](ZarvDBCall& call) { call.DeleteFittings(partId_.toInt()); });
}

void frmFitAdd::partClicked() {
    if (lstFit->selectedRow() < 0) return;
    // The key goes through an int and back, so partId_ holds decimal digits and is not empty from
    // here until the type box gets the focus.
    partId_ = QString::number(fromKey(lstFit->selectedKey()).toInt());
    const int id = partId_.toInt();
    fillFrom(lstFitInStore, [id](ZarvDBCall& call) { return call.ShowInStoreByFittingID(id); });
    selectFirst(lstFitInStore);
    // Comes after partId_ is set, as the button depends on it.
    updateStockIn();
}

void frmFitAdd::stockIn() {
    if (!partId_.isEmpty()) open("frmFitNew", partId_);
}

// Both conditions matter. With three parts listed but the type box just entered, partId_ is empty
// and the button is off; with a part clicked and then a type without parts loaded, the list is
// empty and it is off too.
void frmFitAdd::updateStockIn() { stockIn_->setEnabled(!partId_.isEmpty() && hasRows(lstFit)); }

// --- A part added or changed -----------------------------------------------------------

frmFittingsAdd::frmFittingsAdd(const WindowContext& context)
    : FormDialog(context.parent, "frmFittingsAdd", QStringLiteral("添加")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    form_.rows(rows, {{"零部件名称", "Text1", Field::Text, nullptr, 20},
                      {"规格", "Text2", Field::Text, nullptr, 15},
                      {"适用车辆", "Combo1", Field::PickOnly},
                      {"备注", "Text4", Field::Text, nullptr, 100}});
    top->addLayout(rows);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmFittingsAdd::save);
    // A failure to read the models is shown but does not stop the window: the vehicle can stay
    // empty, which save() accepts.
    try {
        form_.setItems("Combo1", modelNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmFittingsAdd::save() {
    if (!form_.passes({{"Text1", rule::empty, QStringLiteral("零部件名称不能为空")},
                       {"Text2", rule::empty, QStringLiteral("规格不能为空")}}))
        return;
    // No vehicle picked is stored as the text 通用, so the part's vehicle is not left blank.
    const QString fits = text("Combo1").isEmpty() ? QStringLiteral("通用") : text("Combo1");
    // When the store fails the window stays open with the clerk's entries still in it.
    if (!storeWith(this, [&](ZarvDBCall& call) {
            call.AddFittings(context_.id(), text("Text1"), text("Text2"), fits, text("Text4"));
        }))
        return;
    accept();
}

frmFittingsUpdate::frmFittingsUpdate(const WindowContext& context)
    : FormDialog(context.parent, "frmFittingsUpdate", QStringLiteral("修改")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    // Here the rows also name the fields of the stored part that load() puts into the boxes. The
    // add window passes nullptr there because it starts empty. The vehicle box is editable, so a
    // stored text that is no known model can still be shown and kept.
    form_.rows(rows, {{"零部件名称", "Text1", Field::Text, "FittingsName", 30},
                      {"规格", "Text2", Field::Text, "Standard", 20},
                      {"适用车辆", "Combo1", Field::Editable, "FitVehicle", 30},
                      {"备注", "Text4", Field::Text, "Description", 100}});
    top->addLayout(rows);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmFittingsUpdate::save);
    box("Combo1")->installEventFilter(this);
    try {
        // The key selects one part by its ID. If no row comes back the loop does nothing and the
        // boxes stay empty.
        for (const Fittings& f : ZarvDBCall().ShowFittingByID(context_.id())) form_.load(f);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool frmFittingsUpdate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box("Combo1") && event->type() == QEvent::FocusIn) vehicleEntered();
    return FormDialog::eventFilter(watched, event);
}

// Fills the vehicle box with the models when it first gets the focus, so opening the window needs
// just the part itself.
void frmFittingsUpdate::vehicleEntered() {
    if (modelsLoaded_) return;
    // The models to pick from; the stored value stays until one is picked or typed.
    const QString stored = text("Combo1");
    try {
        form_.setItems("Combo1", modelNames());
        // Set after the items are in, so a failed read is tried again at the next focus, while a
        // successful one is not repeated.
        modelsLoaded_ = true;
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Outside the try, so the stored text is put back after a failure as well as after new items.
    setText("Combo1", stored);
}

void frmFittingsUpdate::save() {
    // Over the part as stored now: another desk's change stays unless the clerk changed it too.
    const int id = context_.id();
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"fittings", "FittingsID", id}}, [id](ZarvDBCall& c) { return c.ShowFittingByID(id); },
                           QStringLiteral("该零部件已不存在，未能修改。"));
    };
    if (!storeWith(this, [&](ZarvDBCall& call) {
            // writeFresh gets the reader of the current part, the write to run and the boxes whose
            // texts belong to it, so the comparison and the write happen on the same call object.
            form_.writeFresh(call, stored, &ZarvDBCall::ModifyFittings, id, "Text1", "Text2", "Combo1", "Text4");
        }))
        return;
    accept();
}

// --- A stock-in ----------------------------------------------------------------------

frmFitNew::frmFitNew(const WindowContext& context)
    : FormDialog(context.parent, "frmFitNew", QStringLiteral("添加")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    form_.rows(rows, {{"入库编号", "Text3", Field::Text, nullptr, 30},
                      {"价格(元)", "Text1", Field::Number, nullptr, 6},
                      {"购买日期选择", "DTPicker1", Field::Date},
                      {"状态选择", "Combo1", Field::PickOnly, nullptr, 0, {}, kItemStatuses},
                      {"备注", "Text2", Field::Lines, nullptr, 100}});
    top->addLayout(rows);
    auto* Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    employee_ = employeePicker(this, top, "经办人", Label7, "查询", "Command3", QStringLiteral("请输入经办人姓名："));
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("经销商"), this));
    auto* Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    head->addWidget(Label9, 1);
    top->addLayout(head);
    PageList* dealers = pickList("lstDealer",
                                 {{"名称", "DealerName"},
                                  {"地址", "Address"},
                                  {"电话", "Phone"},
                                  {"邮件", "Email"},
                                  {"联系人", "Contract"}},
                                 this);
    top->addWidget(dealers, 1);
    fillFrom(dealers, [](ZarvDBCall& call) { return call.ShowDealer(); });
    // The choice ties the dealer list to Label9, which shows the DealerName picked. save() asks it
    // both whether a dealer was chosen and for the name.
    dealer_ = new Choice(dealers, "DealerName", Label9);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmFitNew::save);
}

void frmFitNew::save() {
    // The boxes are checked before the two lists, and || leaves the list checks out while a box
    // fails. The empty price is tested ahead of the number rule, so a blank price gets its own
    // message instead of the one about numbers.
    if (!form_.passes({{"Text3", rule::empty, QStringLiteral("入库编号不能为空")},
                       {"Text1", rule::empty, QStringLiteral("价格不能为空")},
                       {"Text1", rule::notNumber, QStringLiteral("价格应为数字")}}) ||
        !passChecks(this, {{employee_->list(), [this] { return !employee_->chosen(); }, QStringLiteral("请选择经办人")},
                           {dealer_->list(), [this] { return !dealer_->chosen(); }, QStringLiteral("请选择经销商")}}))
        return;
    if (!storeWith(this, [this](ZarvDBCall& call) {
            // The part goes in by its ID, the employee and the dealer by their names.
            call.FittingsItemAdd(context_.id(), form_.value("DTPicker1"), employee_->text(), text("Combo1"),
                                 text("Text1"), text("Text2"), text("Text3"), dealer_->text());
        }))
        return;
    // Reached only after the item is stored. A refill that fails does not undo the stock-in, and
    // the window closes all the same.
    refillStorePages(context_, this);
    accept();
}

// Registers the windows under the names showWindow is given. The last three must match the strings
// in addPart, modifyPart and stockIn, or those buttons would ask for a name not registered here.
ZARV_WINDOWS(catalogue) {
    windows.add<frmFitAdd>("frmFitAdd");
    windows.add<frmFittingsAdd>("frmFittingsAdd");
    windows.add<frmFittingsUpdate>("frmFittingsUpdate");
    windows.add<frmFitNew>("frmFitNew");
}

}  // namespace zarv::app

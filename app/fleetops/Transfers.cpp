/*
 * Runs transfers of vehicles between shops, from the entry of a new one to its completion,
 * cancellation, deletion and print. The page lists transfers in lstMove, and its toolbar works on
 * the selected row: it opens a dialog through the context for that list, or deletes the row
 * directly. The three follow-up dialogs share TransferDialog, which reads the transfer again by
 * its id and keeps the values their saves need. A transfer counts as open while its DateOff is
 * empty: completing and cancelling need it open, deleting needs it closed. Writes go through
 * ZarvDBCall after a right check and a question, and the page is refilled afterwards, except by
 * frmMove, which just closes.
 */
#include "app/fleetops/Transfers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/fleetops/Times.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstMove");
// Serves both as the toolbar case and as the button whose right deleteTransfer checks. The older
// menu entry with index 9 writes the same 7 out as a plain number, so the two have to change
// together.
constexpr int kDeleteTransferButton = 7;
// The employee pickers: the licence text under 身份证号 and the card under 驾照号, as the
// employee windows store them.
const std::vector<ColumnDef> kPickerColumns = {
    {"姓名", "EmployeeName"}, {"性别", "Sex"},     {"年龄", "Age"},   {"身份证号", "License"},
    {"驾照号", "Card"},       {"地址", "Address"}, {"电话", "Phone"}, {"聘用时间", "PyTime"},
};

// An hour or minute of whole digits within its range; -1 otherwise.
int timePart(const QString& text, int high) {
    // toInt fails on empty text and on text such as "7.5", which leaves ok false and gives -1.
    // With high 23, "07" gives 7 and "23" gives 23, while "24" gives -1.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= high ? n : -1;
}

}  // namespace

// --- The page ------------------------------------------------------------------

void fillTransfers(const FillContext& c) {
    // Nothing is caught here: a failed query throws through to whoever asked for the fill, which
    // is why deleteTransfer puts its refill in a try block.
    ZarvDBCall call;
    fillList(c.list("lstMove"), call.ShowMove());
}

// Serves toolbar button 2 and, registered as the older filler MoveShowBySN, the older menu entry
// that asks for a plate. The plate goes to the query as it was typed, and the result replaces the
// full list until the page is filled again.
void transfersOfPlate(PageHost& host, const QString& plate) {
    fillFrom(host.list(kList), [&plate](ZarvDBCall& call) { return call.ShowMoveBySN(plate); });
}

QString exportTransfers(PageHost& host) { return exportPage(host, kList); }

// Works on the selected row of lstMove. The order matters: selection and right come first, so that
// no question is put for a deletion that cannot happen, then the two questions, then the test for
// an open transfer, and the database last.
void deleteTransfer(PageHost& host) {
    PageList* list = host.list(kList);
    if (list->selectedRow() < 0 || !buttonAllowed(host, kList, kDeleteTransferButton)) return;
    QWidget* w = host.hostWidget();
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    // The second question appears only after a yes to the first, and a no to either ends the
    // deletion with nothing touched.
    if (!confirm(w, question) || !confirm(w, question)) return;
    // An empty DateOff marks a transfer still under way, and the user is pointed to cancelling it
    // instead. The value is read from the list's cell, so it is as fresh as the last fill, and the
    // DateOff column has to stay in the page's definition.
    if (list->selectedCell("DateOff").trimmed().isEmpty()) {
        ui::info(w, QStringLiteral("无法删除，操作未完成，您可以取消该调配操作。"));
        return;
    }
    // Without a connection the method ends here and leaves the list as it is. A deletion that
    // throws is reported and the code goes on to the refill, so the list then shows what the
    // database holds.
    try {
        ZarvDBCall call;
        if (!connectedForSave(w, call)) return;
        call.VehicleMoveDelete(fromKey(list->selectedKey()).toInt());
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    // A try block of its own keeps a failed refill apart from a failed deletion: each is reported
    // for itself.
    try {
        host.refill(kTransferPage);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

void transferToolbarClicked(PageHost& host, int button) {
    // Buttons 3, 5 and 6 open a dialog on the selected transfer and do nothing without one. Button
    // 7 needs a row too, but deleteTransfer tests that itself.
    const bool selected = host.list(kList)->selectedRow() >= 0;
    switch (button) {
        case 2:
            transfersOfPlate(host, askText(host.hostWidget(), QStringLiteral("请输入车牌号：")));
            break;
        case 3:
            if (selected) showWindow(host.context(kList), QStringLiteral("frmMoveVSerach"), QStringLiteral("查看"));
            break;
        case 4:
            exportTransfers(host);
            break;
        case 5:
            if (selected) showWindow(host.context(kList), QStringLiteral("frmMoveComplete"), QStringLiteral("调配完成"));
            break;
        case 6:
            if (selected) showWindow(host.context(kList), QStringLiteral("frmMoveCancel"), QStringLiteral("调配取消"));
            break;
        case kDeleteTransferButton:
            deleteTransfer(host);
            break;
        default:  // 新增 starts nothing here: transfers start from their menu entry
            break;
    }
}

ZARV_PAGES(transfers) {
    using older::Gate;
    using older::Kind;
    // The column keys are used beyond display: deleteTransfer reads the cell "DateOff" by its key.
    // The window named here is the same view dialog that toolbar button 3 opens.
    pages.list({.name = "lstMove",
                .columns = {{"车牌号", "SerialNumber"}, {"当前位置", "PositionNow"}, {"调配至", "PositionTo"},
                             {"开始时间", "DateOn"}, {"预计结束时间", "DateOffYJ"}, {"结束时间", "DateOff"}, {"司机", "Driver"},
                             {"经办人", "EmployeeName"}, {"备注", "Descri"}},
                .window = "frmMoveVSerach", .exportFile = "车辆调配表"});
    // The index of an entry and the button of its gate are separate numberings: index 6 is gated
    // by button 5 and index 7 by button 6. The report at index 4 has no button of its own and
    // shares the gate of the export, button 4.
    pages.older({
        {.list = "lstMove", .index = 1, .kind = Kind::Ask, .target = "MoveShowBySN", .gate = Gate::onButton(2),
         .prompt = "请输入车牌号：", .title = "输入"},
        {.list = "lstMove", .index = 2, .kind = Kind::Window, .target = "frmMoveVSerach", .needsId = true},
        {.list = "lstMove", .index = 3, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "车辆调配表"},
        {.list = "lstMove", .index = 4, .kind = Kind::Report, .target = "drpMoveAll", .gate = Gate::onButton(4)},
        {.list = "lstMove", .index = 6, .kind = Kind::Window, .target = "frmMoveComplete", .needsId = true,
         .gate = Gate::onButton(5)},
        {.list = "lstMove", .index = 7, .kind = Kind::Window, .target = "frmMoveCancel", .needsId = true,
         .gate = Gate::onButton(6)},
        {.list = "lstMove", .index = 9, .kind = Kind::Live, .button = 7, .needsId = true, .gate = Gate::onButton(7)},
    });
    // The name is the text of kTransferPage, under which deleteTransfer and the dialogs ask for a
    // refill. Changing one without the other would leave those refills asking for a name that has
    // no filler here.
    pages.filler("车辆调配记录", fillTransfers);
    pages.toolbar("Toolbar13", transferToolbarClicked);
    pages.olderFiller("MoveShowByID",
                      listFiller(kList, [](ZarvDBCall& call, const QString& id) { return call.ShowMoveByID(id); }));
    // The name has to equal the target of the Ask entry above, which is how the typed plate
    // reaches transfersOfPlate.
    pages.olderFiller("MoveShowBySN", transfersOfPlate);
}

// Over the command MoveByID of the third environment.
ZARV_REPORTS(transfers) {
    using namespace reports;
    // frmMoveVSerach::print asks for this design by the name drpMoveByID and hands it the
    // transfer's id as the one parameter.
    report::RecordDef move = recordDesign(
        "drpMoveByID", "移库车辆", kEnv3, "MoveByID",
        {field("车牌号", "SerialNumber"), field("当前位置", "PositionNow"), field("调配至", "PositionTo"),
         field("开始时间", "DateOn"), field("预计结束时间", "DateOffYJ"), field("结束时间", "DateOff"),
         field("司机", "Driver"), field("经办人", "EmployeeName"), field("备注", "Descri")});
    // The title has to be set before buildRecord, which makes the design from the record as it
    // stands at that moment.
    move.title = QStringLiteral("车辆调配表");
    library.addDesign(report::buildRecord(move));
}

// --- 调配: the start ----------------------------------------------------------------

frmMove::frmMove(const WindowContext& context)
    : FormDialog(context.parent, "frmMove", QStringLiteral("调配")), context_(context) {
    auto* top = new QGridLayout(this);

    auto* vehicle = new QGroupBox(this);
    auto* v = new QVBoxLayout(vehicle);
    auto* head = new QHBoxLayout;
    Label1 = pickedLabel("Label1", vehicle);
    Label11 = pickedLabel("Label11", vehicle);
    Combo1 = new QComboBox(vehicle);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    QPushButton* Command8 = button(QStringLiteral("选择"), "Command8", vehicle);
    head->addWidget(new QLabel(QStringLiteral("调配的车辆"), vehicle));
    head->addWidget(Label1, 1);
    head->addWidget(new QLabel(QStringLiteral("位置"), vehicle));
    head->addWidget(Label11, 1);
    head->addWidget(new QLabel(QStringLiteral("调配到"), vehicle));
    head->addWidget(Combo1, 1);
    head->addWidget(Command8);
    v->addLayout(head);
    lstVe = pickList("lstVe", kVehicleNameColumns, vehicle);
    v->addWidget(lstVe, 1);
    top->addWidget(vehicle, 0, 0, 1, 2);

    auto* time = new QGroupBox(QStringLiteral("时间"), this);
    time->setObjectName(QStringLiteral("Frame2"));
    auto* t = new QGridLayout(time);
    // No column is bound, since a new transfer has no record to load. The start is prefilled with
    // the present moment but stays open to editing, so save has to parse it again.
    form_.add({"开始时间", "Text1", Field::Text, nullptr, 30, now()}, time);
    t->addWidget(form_.label("Text1"), 0, 0);
    t->addWidget(form_.control("Text1"), 0, 1, 1, 4);
    DTPicker1 = datePicker(QStringLiteral("DTPicker1"), time);
    t->addWidget(new QLabel(QStringLiteral("预计结束时间"), time), 1, 0);
    t->addWidget(DTPicker1, 1, 1, 1, 4);
    // Hour and minute take at most two characters each. That still lets 24 or 60 through, so the
    // ranges are tested in save.
    form_.add({"", "Text2", Field::Number, nullptr, 2}, time);
    form_.add({"", "Text3", Field::Number, nullptr, 2}, time);
    t->addWidget(form_.control("Text2"), 2, 1);
    t->addWidget(new QLabel(QStringLiteral("时"), time), 2, 2);
    t->addWidget(form_.control("Text3"), 2, 3);
    t->addWidget(new QLabel(QStringLiteral("分"), time), 2, 4);
    top->addWidget(time, 1, 0);

    auto* remarks = new QFormLayout;
    form_.rows(remarks, {{"备注", "Text4", Field::Text, nullptr, 100}});
    top->addLayout(remarks, 2, 0);

    auto* people = new QGroupBox(this);
    auto* p = new QVBoxLayout(people);
    QLabel* Label12 = pickedLabel("Label12", people);
    QLabel* Label13 = pickedLabel("Label13", people);
    // Drivers first, searched by name among every employee; then the employee in charge.
    auto* dhead = new QHBoxLayout;
    dhead->addWidget(new QLabel(QStringLiteral("司机"), people));
    dhead->addWidget(Label12, 1);
    QPushButton* Command4 = button(QStringLiteral("选择"), "Command4", people);
    dhead->addWidget(Command4);
    p->addLayout(dhead);
    PageList* lstDriver = pickList("lstDriver", kPickerColumns, people);
    p->addWidget(lstDriver, 1);
    auto* ehead = new QHBoxLayout;
    ehead->addWidget(new QLabel(QStringLiteral("经办人"), people));
    ehead->addWidget(Label13, 1);
    QPushButton* Command5 = button(QStringLiteral("选择"), "Command5", people);
    ehead->addWidget(Command5);
    p->addLayout(ehead);
    PageList* lstEmployee = pickList("lstEmployee", kPickerColumns, people);
    p->addWidget(lstEmployee, 1);
    // The people box spans two rows to stand beside both the time box and the remarks.
    top->addWidget(people, 1, 1, 2, 1);

    auto* buttons = new QVBoxLayout;
    QPushButton* Command1 = okCancel(this, buttons, "Command1", "Command2");
    top->addLayout(buttons, 3, 0, 1, 2);
    // Each Choice ties a list to the label that shows the picked name. save asks these objects,
    // not the lists, who was chosen.
    driver_ = new Choice(lstDriver, "EmployeeName", Label12);
    employee_ = new Choice(lstEmployee, "EmployeeName", Label13);

    connect(Command1, &QPushButton::clicked, this, &frmMove::save);
    // clicked comes from the mouse: moving through the rows by keyboard does not pick a vehicle.
    connect(lstVe, &QTreeView::clicked, this, &frmMove::chooseVehicle);
    // A search refills the list only. The vehicle picked before stays in the labels, vehicleId_
    // and status_ until another row is clicked.
    connect(Command8, &QPushButton::clicked, this, [this] {
        const QString plate = askText(this, QStringLiteral("请输入车牌号："));
        fillFrom(lstVe, [&plate](ZarvDBCall& call) { return call.VehicleNameSearchByNumber(plate); });
    });
    connect(Command4, &QPushButton::clicked, this, [this, lstDriver] {
        const QString name = askText(this, QStringLiteral("请输入司机姓名："));
        fillFrom(lstDriver, [&name](ZarvDBCall& call) { return call.ShowEmployeeByName(name); });
    });
    connect(Command5, &QPushButton::clicked, this, [this, lstEmployee] {
        const QString name = askText(this, QStringLiteral("请输入经办人姓名："));
        fillFrom(lstEmployee, [&name](ZarvDBCall& call) { return call.ShowEmployeeByName(name); });
    });

    // The lists and the shop names are fetched separately, so a failure to read the shops is
    // reported and the vehicles are still asked for afterwards.
    fillFrom(lstEmployee, [](ZarvDBCall& call) { return call.ShowEmployee(); });
    fillFrom(lstDriver, [](ZarvDBCall& call) { return call.ShowDriver(); });
    try {
        Combo1->addItems(shopNames());
        // Adding items to an empty combo box selects the first one. Setting -1 leaves the text
        // empty, so that save can tell that no destination was picked instead of sending the
        // vehicle to the first shop.
        Combo1->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    fillFrom(lstVe, [](ZarvDBCall& call) { return call.VehicleSearch(); });
}

QString frmMove::plate() const { return Label1->text(); }
QString frmMove::shopNow() const { return Label11->text(); }

// Copies the clicked vehicle into the labels, vehicleId_ and status_, which are what save works
// from. The plate, id and shop are read afresh by the row's key, while the status comes from the
// row itself. A query that throws does so before the first assignment, so the earlier pick stays
// whole.
void frmMove::chooseVehicle() {
    const int row = lstVe->selectedRow();
    if (row < 0) return;
    try {
        ZarvDBCall call;
        for (const VehicleItem& item : call.ShowVeItem(fromKey(lstVe->selectedKey()))) {
            Label1->setText(item.getSerialNumber().toString());
            vehicleId_ = item.getID().toInt();
            Label11->setText(item.getRShopName().toString());
        }
        // The status the list showed when it was filled.
        status_ = lstVe->cell(row, "Status");
    } catch (const std::exception&) {
        // A click that finds nothing changes nothing.
    }
}

// Checks run from the right, through the vehicle and the required entries, to the times, and the
// first that fails shows its message, puts the focus on the control concerned and ends the save.
// The dialog closes only when the write was stored; otherwise it stays open with its entries.
void frmMove::save() {
    if (!context_.allows(Right::VehicleTransfer, this)) return;
    const auto refuse = [this](const QString& message, QWidget* focus) {
        ui::info(this, message);
        focus->setFocus();
    };
    // Before a vehicle is picked status_ is empty and passes these three tests, and the id of 0 is
    // then what refuses the save.
    if (status_ == QStringLiteral("调配中")) return refuse(QStringLiteral("车辆正在调配，操作无法进行"), lstVe);
    if (status_ == QStringLiteral("租出")) return refuse(QStringLiteral("车辆已租出，操作无法进行"), lstVe);
    if (status_ == QStringLiteral("修理")) return refuse(QStringLiteral("车辆正在修理，操作无法进行"), lstVe);
    if (vehicleId_ == 0) return refuse(QStringLiteral("请选择要调配的车辆"), lstVe);
    if (Combo1->currentText().isEmpty()) return refuse(QStringLiteral("请选择调配至"), Combo1);
    if (text("Text2").isEmpty()) return refuse(QStringLiteral("请填写预计结束时间"), field("Text2"));
    if (text("Text3").isEmpty()) return refuse(QStringLiteral("请填写预计结束时间"), field("Text3"));
    if (!employee_->chosen()) return refuse(QStringLiteral("请选择经办人"), employee_->list());
    if (!driver_->chosen()) return refuse(QStringLiteral("请选择司机"), driver_->list());
    // readTime takes a day with a time, or a day alone, which counts as the start of that day.
    const QDateTime start = readTime(text("Text1"));
    if (!start.isValid()) return refuse(QStringLiteral("类型错误"), field("Text1"));
    const int hour = timePart(text("Text2"), 23), minute = timePart(text("Text3"), 59);
    // The end has no seconds. With 7 and 05 entered it is 07:05:00 on the picked day, so a start
    // of 07:05:00 that day passes as equal, while 07:05:30 is refused as later than the end.
    const QDateTime end(DTPicker1->date(), QTime(hour, minute));
    // The tests for -1 come first, so an hour or minute out of range is refused whatever the
    // comparison of the two moments would give.
    if (hour < 0 || minute < 0 || end < start) return refuse(QStringLiteral("时间错误"), field("Text2"));
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要添加该项记录"), [&](ZarvDBCall& call) {
        call.VehicleMove(vehicleId_, shopNow(), Combo1->currentText(), momentText(start), momentText(end),
                         driver_->text(), employee_->text(), text("Text4"), driver_->id());
    });
    if (stored) accept();
}

// --- The follow-up dialogs ---------------------------------------------------------

TransferDialog::TransferDialog(const WindowContext& context, const char* name, const QString& caption)
    : FormDialog(context.parent, name, caption), context_(context) {}

// Fills the bound fields and keeps what the saves need beyond them. Should the query give several
// rows, the last one stands. On no row or on an error the members stay empty, and an empty
// dateOff_ reads as an open transfer.
bool TransferDialog::load() {
    bool found = false;
    try {
        ZarvDBCall call;
        for (const MoveVehicle& m : call.ShowMoveByID(QString::number(context_.id()))) {
            form_.load(m);
            vehicleId_ = m.getVehicleItemID();
            employeeId_ = m.getEmployeeID();
            dateOff_ = m.getDateOff().toString();
            positionNow_ = m.getPositionNow().toString();
            positionTo_ = m.getPositionTo().toString();
            found = true;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    return found;
}

frmMoveVSerach::frmMoveVSerach(const WindowContext& context)
    : TransferDialog(context, "frmMoveVSerach", QStringLiteral("查看")) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll({
        {"车牌号", "Text1", Field::Text, "SerialNumber"},
        {"当前位置", "Text2", Field::Text, "PositionNow"},
        {"调配至", "Text3", Field::Text, "PositionTo"},
        {"开始时间", "Text4", Field::Text, "DateOn"},
        {"预计结束时间", "Text5", Field::Text, "DateOffYJ"},
        {"结束时间", "Text6", Field::Text, "DateOff"},
        {"司机", "Text7", Field::Text, "Driver"},
        {"经办人", "Text8", Field::Text, "EmployeeName"},
        Field{"备注", "Text9", Field::Text, "Descri"}.spanning(2),
    });
    top->addLayout(grid);
    QPushButton* print = okCancel(this, top, "Command1", "Command2", QStringLiteral("打印"));
    connect(print, &QPushButton::clicked, this, &frmMoveVSerach::print);
    // Loading comes last because form_.load fills fields that have to exist already; the other two
    // dialogs keep the same order.
    load();
}

bool frmMoveVSerach::print() {
    return reports::printRecord(this, QStringLiteral("drpMoveByID"), {QString::number(context_.id())});
}

frmMoveComplete::frmMoveComplete(const WindowContext& context)
    : TransferDialog(context, "frmMoveComplete", QStringLiteral("调配完成")) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // The completion time is fixed when the dialog opens and cannot be edited: opened at 10:00 and
    // confirmed at 10:05, it stores 10:00. It and the remark have no column, so loading the
    // transfer leaves both alone.
    form_.rows(fields, {
                           Field{"车牌号", "Text1", Field::Text, "SerialNumber"}.readOnly(),
                           Field{"移库至", "Text2", Field::Text, "PositionTo"}.readOnly(),
                           Field{"完成时间", "Text3", Field::Text, nullptr, 30, now()}.readOnly(),
                           {"备注", "Text4", Field::Text, nullptr, 90},
                       });
    top->addLayout(fields);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    connect(Command1, &QPushButton::clicked, this, &frmMoveComplete::save);
    load();
}

void frmMoveComplete::save() {
    if (!context_.allows(Right::TransferComplete, this)) return;
    // dateOff_ is the value read when the dialog opened, so this test speaks of the transfer as it
    // was then.
    if (!dateOff_.trimmed().isEmpty()) {
        ui::info(this, QStringLiteral("调配操作已完成"));
        return;
    }
    // The session's shop acts: the shop the transfer goes to, or head office.
    if (!confirmedWrite(this, QStringLiteral("您是否确定要完成该项记录"), [this](ZarvDBCall& call) {
            // Text2 is the destination loaded from PositionTo. The employee is the one recorded on
            // the transfer, not the user of the session.
            call.VehicleMoveComplete(context_.id(), vehicleId_.toInt(), text("Text2"), text("Text3"), text("Text4"),
                                     employeeId_.toString(), context_.session.shop());
        }))
        return;
    context_.refill(this, kTransferPage);
    accept();
}

frmMoveCancel::frmMoveCancel(const WindowContext& context)
    : TransferDialog(context, "frmMoveCancel", QStringLiteral("调配取消")) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // Nothing stores a remark typed here: it is shown only.
    form_.rows(fields, {
                           Field{"车牌号", "Text1", Field::Text, "SerialNumber"}.readOnly(),
                           Field{"当前位置", "Text3", Field::Text, "PositionNow"}.readOnly(),
                           Field{"移库至", "Text2", Field::Text, "PositionTo"}.readOnly(),
                           Field{"备注", "Text4", Field::Text, "Descri", 90}.readOnly(),
                       });
    top->addLayout(fields);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    connect(Command1, &QPushButton::clicked, this, &frmMoveCancel::save);
    load();
}

void frmMoveCancel::save() {
    if (!context_.allows(Right::TransferCancel, this)) return;
    if (!dateOff_.trimmed().isEmpty()) {
        ui::info(this, QStringLiteral("移库操作已完成"));
        return;
    }
    if (!confirmedWrite(this, QStringLiteral("您是否确定要取消该项记录"), [this](ZarvDBCall& call) {
            // Cancelling passes positionNow_ where completing passes the destination, and it sends
            // neither a time nor a remark.
            call.VehicleMoveCancel(context_.id(), vehicleId_.toInt(), positionNow_, employeeId_.toString(),
                                   context_.session.shop());
        }))
        return;
    // Reached only after a stored write, so a refusal or a failure leaves both the dialog and the
    // page as they were.
    context_.refill(this, kTransferPage);
    accept();
}

// Toolbar, page definition and older menu entries open these windows by name, so a renamed window
// has to be renamed there too.
ZARV_WINDOWS(transfers) {
    windows.add<frmMove>("frmMove");
    windows.add<frmMoveVSerach>("frmMoveVSerach");
    windows.add<frmMoveComplete>("frmMoveComplete");
    windows.add<frmMoveCancel>("frmMoveCancel");
}

}  // namespace zarv::app

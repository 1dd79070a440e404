/*
 * Three dialogs over reservations: one changes a stored reservation, one changes a candidate, and
 * one turns a candidate into a reservation by picking a vehicle. Each loads its record by the
 * context's ID while it is constructed. The two save methods check the form, write after a
 * question, refill through the context and close. CandidateDialog gives the last two dialogs their
 * fields and save; in frmYDHWZ a click on a vehicle list leads either to book, which stores the
 * reservation and removes the candidate, or to giveUp, which only removes it.
 */
#include "app/reservation/ReservationEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/PageDialogs.h"
#include "app/reservation/ReservationKit.h"
#include "data/reservation/Widths.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kChangeQuestion = QStringLiteral("您是否确定要修改该项记录");

}  // namespace

// --- The change of a reservation --------------------------------------------------------------

frmYuDingModify::frmYuDingModify(const WindowContext& context)
    : FormDialog(context.parent, "frmYuDingModify", QStringLiteral("修改")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The control names given here are the ones save() passes to changeChecks and writeFresh, so a
    // control renamed here must be renamed there too.
    FormGrid(form_, grid, 2).addAll({
        Field{"预定编号", "Text1", Field::Text, "YuDingNumber", reservation::kNumber}.disabled().spanning(2),
        Field{"客户名称", "Text2", Field::Text, "CustomerName", 50}.disabled(),
        Field{"车牌号", "Text6", Field::Text, "SerialNumber", 15}.disabled(),
        {"取车时间", "Text3", Field::Text, "DateOn"},
        {"还车时间", "Text7", Field::Text, "DateOff"},
        Field{"当前位置", "Text4", Field::Text, "RShopName"}.disabled(),
        {"取车位置", "Combo3", Field::PickOnly, "Position2", 0, {}, shopNames()},
        {"经办人", "Combo1", Field::PickOnly, "EmployeeName", 0, {}, employeeNames()},
        {"司机", "Combo2", Field::Editable, "Driver", 0, {}, {QStringLiteral("否"), QStringLiteral("是")}},
        Field{"派车地点", "Text11", Field::Text, "PCDD", 100}.spanning(2),
        Field{"备注", "Text10", Field::Text, "Descr", 100}.spanning(2),
    });
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmYuDingModify::save);
    // A failed read is reported and the dialog still opens, with its fields not loaded.
    try {
        ZarvDBCall call;
        for (const YuDing& r : call.ShowYuDingByID(QString::number(context_.id()))) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmYuDingModify::save() {
    // The last place is for the reply time, which a reservation does not have;
    // CandidateDialog::save passes Text4 there.
    if (!form_.passes(changeChecks(form_, {"Text1", "Text3", "Text7", "Combo3", "Combo1", "Combo2", nullptr}))) return;
    const int id = context_.id();
    // Not called here but handed to writeFresh, so that the record is read again through the same
    // data-access object as the write. It carries the message for a reservation that has gone in
    // the meantime.
    const auto storedNow = [id](ZarvDBCall& call) {
        return storedAgain(call, vehicleFirst(call, "yuding", "YuDingID", id),
                           [id](ZarvDBCall& c) { return c.ShowYuDingByID(QString::number(id)); },
                           QStringLiteral("该预定已不存在，未能修改。"));
    };
    const bool stored = confirmedWrite(this, kChangeQuestion, [&](ZarvDBCall& call) {
        // The names follow the order of the arguments for ModifyYuDing, not that of the form:
        // Combo1, the handler, goes before Combo3, the pickup place. Swapping two would store one
        // field's text in the other.
        form_.writeFresh(call, storedNow, &ZarvDBCall::ModifyYuDing, id, "Text1", "Text3", "Text7", "Text10", "Combo1",
                         "Combo3", "Combo2", "Text11");
    });
    // When nothing was stored the dialog stays open with the user's input; the refill and the
    // closing follow only a stored change.
    if (!stored) return;
    context_.refill(this);
    accept();
}

// --- Candidates ---------------------------------------------------------------------------------

CandidateDialog::CandidateDialog(const WindowContext& context, const char* name, const QString& caption, bool editable)
    : FormDialog(context.parent, name, caption), context_(context) {
    // The number, customer and model are read-only in either case; this locks the other visible
    // fields when the dialog serves only to choose a vehicle.
    const auto edit = [editable](Field f) { return editable ? f : f.readOnly(); };
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll({
        Field{"预定编号", "Text1", Field::Text, "YuDingNumber"}.readOnly(),
        Field{"客户名称", "Text2", Field::Text, "CustomerName"}.readOnly(),
        Field{"车辆型号", "Text6", Field::Text, "VehicleName"}.readOnly(),
        Field{"状态", "Combo4", Field::Hidden, "Status"},
        edit({"取车时间", "Text3", Field::Text, "DateOn"}),
        edit({"还车时间", "Text7", Field::Text, "DateOff"}),
        edit({"取车位置", "Combo3", Field::PickOnly, "RShop", 0, {}, shopNames()}),
        edit({"经办人", "Combo1", Field::PickOnly, "Employee", 0, {}, employeeNames()}),
        edit({"司机", "Combo2", Field::Editable, "Driver", 0, {}, {QStringLiteral("否"), QStringLiteral("是")}}),
        edit({"答复时间", "Text4", Field::Text, "DFSJ"}),
        edit(Field{"备注", "Text10", Field::Text, "Descri", 100}.spanning(2)),
    });
    // Becomes the dialog's layout, which the derived constructors fetch through layout() to put
    // their lists and buttons below the grid.
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    try {
        ZarvDBCall call;
        for (const HXYD& r : call.ShowHXYuDingByID(context_.id())) {
            form_.load(r);
            // The customer's ID has no control in the form, so it is kept aside for book(), which
            // needs it for the new reservation.
            customerId_ = r.getCustomerID().toInt();
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void CandidateDialog::save() {
    if (!form_.passes(changeChecks(form_, {"Text1", "Text3", "Text7", "Combo3", "Combo1", "Combo2", "Text4"}))) return;
    const int id = context_.id();
    const auto storedNow = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"hxyd", "hxydID", id}}, [id](ZarvDBCall& c) { return c.ShowHXYuDingByID(id); },
                           QStringLiteral("该候选预定已不存在，未能修改。"));
    };
    const bool stored = confirmedWrite(this, kChangeQuestion, [&](ZarvDBCall& call) {
        // Two arguments more than for a reservation: Text6, the model, passed although the user
        // cannot edit it, and Text4, the reply time.
        form_.writeFresh(call, storedNow, &ZarvDBCall::ModifyHXYD, id, "Text1", "Text3", "Text7", "Text10", "Combo1",
                         "Combo3", "Combo2", "Text6", "Text4");
    });
    if (!stored) return;
    context_.refill(this);
    accept();
}

frmYDHWMo::frmYDHWMo(const WindowContext& context) : CandidateDialog(context, "frmYDHWMo", QStringLiteral("修改"), true) {
    QPushButton* ok = okCancel(this, qobject_cast<QVBoxLayout*>(layout()), "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &CandidateDialog::save);
}

// --- A candidate into a reservation ----------------------------------------------------------------

frmYDHWZ::frmYDHWZ(const WindowContext& context)
    : CandidateDialog(context, "frmYDHWZ", QStringLiteral("查询车辆"), false) {
    auto* top = qobject_cast<QVBoxLayout*>(layout());
    auto* tabs = new QTabWidget(this);
    free_ = pickList("LstHire", kFreeColumns, tabs);
    onHire_ = pickList("LstHire1", kOnHireColumns, tabs);
    tabs->addTab(free_, QStringLiteral("符合要求的待租车辆"));
    tabs->addTab(onHire_, QStringLiteral("符合要求的在租车辆"));
    top->addWidget(tabs, 1);
    auto* chosen = new QHBoxLayout;
    // Never shown: it carries the chosen vehicle's key as text from listClicked to book, while the
    // user sees the plate beside it.
    vehicle_ = new QLabel(this);
    vehicle_->setObjectName(QStringLiteral("Label3"));
    vehicle_->hide();
    plate_ = new QLabel(this);
    plate_->setObjectName(QStringLiteral("Label4"));
    chosen->addWidget(new QLabel(QStringLiteral("车牌号")));
    chosen->addWidget(plate_, 1);
    top->addLayout(chosen);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &CandidateDialog::save);

    // The base constructor has already loaded the candidate, so its fields can be read here.
    // Without a pickup time the search among vehicles on hire is skipped and that list is not
    // filled; the search among free vehicles needs only the pickup place and runs regardless.
    const QString on = text("Text3"), shop = text("Combo3");
    if (!on.isEmpty())
        fillFrom(onHire_, [&](ZarvDBCall& call) { return call.VehicleSearchByNGH(on); });
    fillFrom(free_, [&](ZarvDBCall& call) { return call.VehicleSearchYD(shop); });
    for (PageList* list : {free_, onHire_})
        connect(list, &QAbstractItemView::clicked, this, [this, list] { listClicked(list); });
}

void frmYDHWZ::listClicked(PageList* list) {
    // A click that leaves no row selected is taken to mean that no vehicle suits, and leads to the
    // question of dropping the candidate.
    if (list->selectedRow() < 0) {
        giveUp();
        return;
    }
    vehicle_->setText(fromKey(list->selectedKey()));
    plate_->setText(list->selectedCell("SerialNumber"));
    // After a refusal nothing is written and the plate stays on show; clicking another row
    // replaces it and asks again.
    if (app::confirm(this, QStringLiteral("有符合要求的车辆,是否确定要将该候选预定添加至正式预定？")))
        book(vehicle_->text().toInt());
}

// The reservation under the candidate's number and its removal, in one transaction: a
// refusal (an overlap, a return before the pickup) keeps the candidate as it was.
void frmYDHWZ::book(int vehicle) {
    // Only a return earlier than the pickup is refused: 08:00 against 09:00 on the same day stops
    // here, while two equal times go on to the database.
    if (readMoment(text("Text7")) < readMoment(text("Text3"))) {
        ui::info(this, QStringLiteral("时间错误"));
        return;
    }
    // No question is passed, since listClicked has just asked one; giveUp passes its own.
    storeThenRefill(this, context_, QString(), [&](ZarvDBCall& call) {
        db::Unit unit(*call.connection());
        const QString shop = text("Combo3");
        // The pickup place fills three of the arguments, and the status is fixed as 确认, not taken
        // from the candidate's hidden Combo4.
        call.AddYuDing(text("Text1"), vehicle, customerId_, text("Text3"), text("Text7"), QStringLiteral("确认"),
                       text("Text10"), text("Combo1"), shop, shop, text("Combo2"), shop);
        call.RemoveHXYuDingCan(context_.id());
        // Must stay the last step: an exception from either call above skips it, and then neither
        // the new reservation nor the removal is kept.
        unit.commit();
    });
}

// Makes a single call, so it opens no db::Unit as book() does.
void frmYDHWZ::giveUp() {
    storeThenRefill(this, context_, QStringLiteral("还是没有符合要求的车辆,是否确定要取消候选预定？"),
                    [this](ZarvDBCall& call) { call.RemoveHXYuDingCan(context_.id()); });
}

ZARV_WINDOWS(reservationEdits) {
    windows.add<frmYuDingModify>("frmYuDingModify");
    windows.add<frmYDHWMo>("frmYDHWMo");
    windows.add<frmYDHWZ>("frmYDHWZ");
}

}  // namespace zarv::app

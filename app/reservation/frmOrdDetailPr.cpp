/*
 * Books the vehicle picked in the vehicle choice. The constructor loads the customer, the vehicle
 * and its reservations, then asks the database for a hold on the plate and notes the outcome in
 * holding_. book() checks the entries, compares the span with the listed reservations and, once
 * confirmed, stores the reservation and gives up the hold together. Closing without booking goes
 * through done(), which gives up a hold that is still noted.
 */
#include "app/reservation/frmOrdDetailPr.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Form.h"
#include "app/common/Pickers.h"
#include "app/hire/Rental.h"
#include "app/reports/Reports.h"
#include "app/reservation/ReservationKit.h"
#include "app/reservation/frmOrdCarPr.h"
#include "data/reservation/Widths.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// overlapping() reads YuDingNumber, DateOn and DateOff from this list by these property names, so
// renaming one here affects the overlap test as well.
const std::vector<ColumnDef> kReservationColumns = {
    {"预定编号", "YuDingNumber"}, {"客户名称", "CustomerName"}, {"车牌号", "SerialNumber"}, {"取车时间", "DateOn"},
    {"还车时间", "DateOff"},      {"当前位置", "RShopName"},    {"取车位置", "Position2"},  {"司机", "Driver"},
    {"状态", "Status"},           {"经办人", "EmployeeName"},   {"备注", "Descr"},
};

const QString kTaken = QStringLiteral("对不起，该车在所选时间段已被预定。");

// No member points to these boxes. The object name is the only way back to them, through box(), so
// it has to match the name used in book() and print().
QLineEdit* textBox(const char* name, int maxLength, QWidget* parent) {
    auto* b = named<QLineEdit>(name, parent);
    b->setMaxLength(maxLength);
    return b;
}

}  // namespace

frmOrdDetailPr::frmOrdDetailPr(const WindowContext& context, const frmOrdCarPr& choice)
    : QDialog(context.parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      context_(context),
      choice_(choice) {
    setObjectName(QStringLiteral("frmOrdDetailPr"));
    setWindowTitle(QStringLiteral("预定细节"));
    resize(820, 640);
    auto* top = new QVBoxLayout(this);
    auto* customerFrame = new QGroupBox(QStringLiteral("客户信息"));
    customer_ = customerList(customerFrame);
    (new QVBoxLayout(customerFrame))->addWidget(customer_);
    top->addWidget(customerFrame);

    auto* vehicleFrame = new QGroupBox(QStringLiteral("车辆信息"));
    auto* v = new QVBoxLayout(vehicleFrame);
    vehicle_ = new PageList(QStringLiteral("LstHire"), kPricedColumns, true, vehicleFrame);
    vehicle_->setMaximumHeight(90);
    v->addWidget(vehicle_);
    v->addWidget(new QLabel(QStringLiteral("已预定记录")));
    reservations_ = pickList("lstYuDing", kReservationColumns, vehicleFrame);
    v->addWidget(reservations_);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("预定编号"), textBox("Text5", reservation::kNumber, vehicleFrame));
    boxes->addRow(QStringLiteral("派车地点"), textBox("Text11", 100, vehicleFrame));
    boxes->addRow(QStringLiteral("备注"), textBox("Text4", 100, vehicleFrame));
    v->addLayout(boxes);
    top->addWidget(vehicleFrame, 1);
    // Hidden store for the vehicle's current shop. It is filled from the vehicle's record,
    // required by book() and written with the reservation.
    auto* position = textBox("Text7", reservation::kShop, this);
    position->hide();
    position->setEnabled(false);

    auto* employeeFrame = new QGroupBox;
    auto* e = new QVBoxLayout(employeeFrame);
    employee_ = employeeChoice(employeeFrame, e, context_);
    top->addWidget(employeeFrame, 1);
    status_ = hiddenLabel("Label8", this);
    auto* flag = hiddenLabel("Label1", this);
    plate_ = hiddenLabel("Label2", this);
    ok_ = button(QStringLiteral("确定"), "Command1");
    ok_->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    QPushButton* printButton = button(QStringLiteral("打印"), "Command4");
    top->addLayout(buttonRow({ok_, cancel, printButton}));
    connect(ok_, &QPushButton::clicked, this, &frmOrdDetailPr::book);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(printButton, &QPushButton::clicked, this, &frmOrdDetailPr::print);

    // Load: customer, vehicle, number, the vehicle's reservations, dispatch place, hold.
    status_->setText(showCustomer(customer_, choice_.customer().id));
    // Besides supplying the list, the query copies the plate and the current shop into hidden
    // fields. If the vehicle is not found, both stay empty: no hold is tried below, and book()
    // refuses because of the empty position.
    fillFrom(vehicle_, [&](ZarvDBCall& call) {
        Collection<VehicleItem> found = call.ShowVeItemByID(QString::number(choice_.vehicleId()));
        for (const VehicleItem& r : found) {
            flag->setText(r.text(QStringLiteral("Status1")));
            plate_->setText(r.text(QStringLiteral("SerialNumber")));
            position->setText(r.text(QStringLiteral("RShopName")));
        }
        return found;
    });
    box("Text5")->setText(proposedNumber("YD", choice_.customer().number));
    // Looks up by the plate noted in the vehicle choice, while the hold below uses the plate just
    // loaded, which is why the vehicle has to be loaded before the hold is taken.
    fillFrom(reservations_, [&](ZarvDBCall& call) { return call.ShowYuDingBySN(choice_.plate()); });
    try {
        // The address lookup and the hold share one try block. If the lookup throws, the hold is
        // not attempted and holding_ stays false, so the test below disables "确定" for a vehicle
        // that has a plate.
        ZarvDBCall call;
        for (const RShop& s : call.RShopSearchByWN(choice_.shop(), QString(), QString()))
            box("Text11")->setText(s.text(QStringLiteral("Address")));
        // Taken only where nobody holds it, or a hold left standing too long.
        holding_ = !plate_->text().isEmpty() && call.ModifyVeStatus(plate_->text(), context_.session.userName());
    } catch (const std::exception& ex) {
        reportError(this, ex);
    }
    if (!holding_ && !plate_->text().isEmpty()) {
        ui::info(this, QStringLiteral("该车辆当前正在被其他客户预定，操作不能进行，请选择其它车辆。"));
        ok_->setEnabled(false);
    }
}

QLineEdit* frmOrdDetailPr::box(const char* name) const { return childBox(this, name); }

// Both spans include their ends, so touching counts as meeting. Against a reservation from 10 May
// 09:00 to 12 May 09:00, a start on 12 May 09:00 meets it through the second half of the test. A
// span from 8 to 9 May passes both halves, since the listed start lies after its end.
QString frmOrdDetailPr::overlapping() const {
    const QDateTime start = choice_.start(), end = choice_.end();
    // Covers the rows loaded when the window opened; a reservation stored elsewhere since then is
    // not among them.
    for (int r = 0; r < reservations_->records()->rowCount(); ++r) {
        const QDateTime on = readMoment(reservations_->cell(r, "DateOn"));
        const QDateTime off = readMoment(reservations_->cell(r, "DateOff"));
        if ((start <= on && on <= end) || (on <= start && start <= off)) return reservations_->cell(r, "YuDingNumber");
    }
    return {};
}

// The tests run from the customer's status through the entries to the overlap, so the question
// whether to store comes only when nothing known here speaks against it.
void frmOrdDetailPr::book() {
    if (status_->text().trimmed() == QStringLiteral("暂停")) {
        hire::serviceStopped(this);
        return;
    }
    QLineEdit* number = box("Text5");
    // A condition returning true is a failure. The last one lets an end equal to the start pass,
    // as happens when both days are the same.
    const bool passed = passChecks(
        this, {{number, [number] { return number->text().isEmpty(); }, QStringLiteral("预定编号不能为空")},
               {nullptr, [this] { return box("Text7")->text().isEmpty(); }, QStringLiteral("车辆当前位置不能为空")},
               {employee_->list(), [this] { return employee_->text().isEmpty(); }, QStringLiteral("经办人不能为空")},
               {nullptr, [number] { return !ZarvDBCall().HireIDSerachByPactID(number->text()).isEmpty(); },
                QStringLiteral("合同编号重复")},
               {nullptr, [this] { return choice_.end() < choice_.start(); }, QStringLiteral("时间错误")}});
    if (!passed) return;
    if (!overlapping().isEmpty()) {
        ui::service().message(this, QCoreApplication::applicationName(), kTaken, ui::Ok, ui::Icon::None);
        return;
    }
    // The pickup shop, as opposed to the current position in Text7: head office takes it from the
    // vehicle choice, a branch uses its own.
    const QString position2 = context_.session.isHeadOffice() ? choice_.shop() : context_.session.shop();
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要提交该项记录"), [&](ZarvDBCall& call) {
        // The hold goes with the stored reservation, or stays when the database refuses it.
        db::Unit unit(*call.connection());
        call.ModifyVeStatus0(plate_->text(), context_.session.userName());
        call.AddYuDing(number->text(), choice_.vehicleId(), choice_.customer().id, momentText(choice_.start()),
                       momentText(choice_.end()), QStringLiteral("确认"), box("Text4")->text(), employee_->text(),
                       box("Text7")->text(), position2, QString(), box("Text11")->text());
        // Reached only when both calls above returned without an exception, so the release and the
        // new reservation take effect together.
        unit.commit();
    });
    if (!stored) return;
    // Cleared before accept(), because accept() runs done() and so release(), which would
    // otherwise send the release a second time.
    holding_ = false;
    ok_->setEnabled(false);
    context_.refill(this);
    accept();
}

bool frmOrdDetailPr::print() {
    return reports::printRecord(this, QStringLiteral("drpYuDingByNumber"), {box("Text5")->text()});
}

// holding_ is cleared only after the call returned, so a failed release is reported and stays
// noted as held. The exception ends here, which lets done() go on closing the window.
void frmOrdDetailPr::release() {
    if (!holding_) return;
    try {
        ZarvDBCall call;
        call.ModifyVeStatus0(plate_->text(), context_.session.userName());
        holding_ = false;
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// QDialog leads accept(), reject() and the close box through here, so this one place covers the
// ways out. After a booking holding_ is already false and release() does nothing.
void frmOrdDetailPr::done(int r) {
    release();
    QDialog::done(r);
}

}  // namespace zarv::app

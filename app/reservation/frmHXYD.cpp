/*
 * Stores a reservation that names a model instead of a vehicle, with the status "候选". The
 * customer, model and span are read from the vehicle choice through choice_, while the number,
 * shop, remarks, driver wish, answer time and employee come from this dialog. save() tests the
 * customer's status, then the entries, then asks for confirmation and writes. Only a stored record
 * accepts the dialog, which is what the caller looks at.
 */
#include "app/reservation/frmHXYD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Lists.h"
#include "app/common/Pickers.h"
#include "app/hire/Rental.h"
#include "app/reports/Reports.h"
#include "app/reservation/ReservationKit.h"
#include "app/reservation/frmOrdCarPr.h"
#include "data/reservation/Widths.h"

namespace zarv::app {

// choice_ is a reference, so the vehicle choice has to outlive this dialog; offerCandidate()
// ensures that by running it modally from the choice itself.
frmHXYD::frmHXYD(const WindowContext& context, const frmOrdCarPr& choice)
    : QDialog(context.parent), context_(context), choice_(choice) {
    setObjectName(QStringLiteral("frmHXYD"));
    setWindowTitle(QStringLiteral("候选预定"));
    resize(760, 560);
    auto* top = new QVBoxLayout(this);
    auto* customerFrame = new QGroupBox(QStringLiteral("客户信息"));
    customer_ = customerList(customerFrame);
    (new QVBoxLayout(customerFrame))->addWidget(customer_);
    top->addWidget(customerFrame);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Label8"));
    status_->hide();

    auto* form = new QFormLayout;
    number_ = makeControl<QLineEdit>({"", "Text5", Field::Text, nullptr, reservation::kNumber}, this);
    shop_ = makeControl<QComboBox>({"", "Combo2", Field::PickOnly}, this);
    remarks_ = makeControl<QLineEdit>({"", "Text11", Field::Text, nullptr, 100}, this);
    hours_ = makeControl<QComboBox>({"", "Combo1", Field::Editable, nullptr, 0, QStringLiteral("24"), {"24", "48"}}, this);
    driver_ = new QCheckBox(QStringLiteral("代驾"), this);
    driver_->setObjectName(QStringLiteral("Check1"));
    form->addRow(QStringLiteral("候选预定编号"), number_);
    form->addRow(QStringLiteral("取车位置"), shop_);
    form->addRow(QStringLiteral("备注"), remarks_);
    auto* answer = new QHBoxLayout;
    answer->addWidget(hours_);
    answer->addWidget(new QLabel(QStringLiteral("小时内")));
    answer->addWidget(driver_);
    answer->addStretch();
    form->addRow(QStringLiteral("答复客户时间"), answer);
    top->addLayout(form);
    auto* employeeFrame = new QGroupBox;
    auto* e = new QVBoxLayout(employeeFrame);
    employee_ = employeeChoice(employeeFrame, e, context_);
    top->addWidget(employeeFrame, 1);
    ok_ = button(QStringLiteral("确定"), "Command1");
    ok_->setDefault(true);
    QPushButton* printButton = button(QStringLiteral("打印"), "Command4");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok_, printButton, cancel}));
    connect(ok_, &QPushButton::clicked, this, &frmHXYD::save);
    connect(printButton, &QPushButton::clicked, this, &frmHXYD::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // showCustomer() fills the list and also returns the status text; the hidden label keeps that
    // text until save() compares it with "暂停".
    status_->setText(showCustomer(customer_, choice_.customer().id));
    shop_->addItems(shopNames());
    shop_->setCurrentIndex(-1);
    number_->setText(proposedNumber("HXYD", choice_.customer().number));
    // Outside head office the shop is fixed to the session's own. A name absent from the list
    // gives index -1, and save() then refuses the empty shop.
    if (!context_.session.isHeadOffice()) {
        shop_->setCurrentIndex(shop_->findText(context_.session.shop()));
        shop_->setEnabled(false);
    }
}

QString frmHXYD::answerTime() const {
    // The box is editable, so the text can be something other than the two offers. With a pickup
    // on 1 May 10:00, "48" gives 2 days and 3 May 10:00, while "36" gives 0 days and an empty
    // string.
    const QString h = hours_->currentText();
    const int days = h == QLatin1String("24") ? 1 : h == QLatin1String("48") ? 2 : 0;
    return days ? momentText(choice_.start().addDays(days)) : QString();
}

void frmHXYD::save() {
    if (status_->text().trimmed() == QStringLiteral("暂停")) {
        hire::serviceStopped(this);
        return;
    }
    // Each condition returns true when the entry is wrong. The number is only proposed and can be
    // edited, so it is looked up again here; a lookup that returns anything marks a duplicate.
    const bool passed = passChecks(
        this, {{number_, [this] { return number_->text().isEmpty(); }, QStringLiteral("预定编号不能为空")},
               {shop_, [this] { return shop_->currentText().isEmpty(); }, QStringLiteral("取车位置不能为空")},
               {employee_->list(), [this] { return employee_->text().isEmpty(); }, QStringLiteral("经办人不能为空")},
               {nullptr, [this] { return !ZarvDBCall().HireIDSerachByPactID(number_->text()).isEmpty(); },
                QStringLiteral("合同编号重复")}});
    if (!passed) return;
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要提交该项记录"), [&](ZarvDBCall& call) {
        call.HYAddYuDing(number_->text(), choice_.model(), choice_.customer().id, momentText(choice_.start()),
                         momentText(choice_.end()), QStringLiteral("候选"), remarks_->text(), employee_->text(),
                         shop_->currentText(), driver_->isChecked() ? QStringLiteral("是") : QStringLiteral("否"),
                         answerTime());
    });
    // Without a stored record the dialog stays open with its entries, ready for another try.
    if (!stored) return;
    ok_->setEnabled(false);
    context_.refill(this);
    accept();
}

bool frmHXYD::print() { return reports::printRecord(this, QStringLiteral("drpYuDingByNumber"), {number_->text()}); }

}  // namespace zarv::app

/*
 * Shows the customer and the vehicle of a running contract and leads on to its swap settlement.
 * The constructor reads both by the contract number, fills the two lists and keeps in customer_
 * what the settlement needs later. submit() hands that record to frmHCJS, which takes a copy, and
 * waits for it to close. The reads of the constructor therefore come before a submit, and this
 * window does not repeat them.
 */
#include "app/returns/frmHC.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/returns/frmHCJS.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::returns {

frmHC::frmHC(const WindowContext& context, const QString& pactId) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmHC"));
    setWindowTitle(QStringLiteral("换车"));
    customer_.pactId = pactId;
    auto* top = new QVBoxLayout(this);
    auto* customerFrame = new QGroupBox(QStringLiteral("客户信息"));
    customers_ = new PageList(QStringLiteral("ListView1"),
                              {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"},
                               {"自驾折扣率", "Discount"}, {"代驾折扣率", "DJZK"}, {"备注", "Descriptio"}},
                              false);
    (new QVBoxLayout(customerFrame))->addWidget(customers_);
    auto* vehicleFrame = new QGroupBox(QStringLiteral("车辆信息"));
    vehicles_ = new PageList(QStringLiteral("LstHire"),
                             {{"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"}}, false);
    (new QVBoxLayout(vehicleFrame))->addWidget(vehicles_);
    top->addWidget(customerFrame);
    top->addWidget(vehicleFrame);
    submit_ = button(QStringLiteral("提交"), "Command3");
    QPushButton* leave = button(QStringLiteral("离开"), "Command4");
    top->addLayout(buttonRow({submit_, leave}));
    connect(submit_, &QPushButton::clicked, this, &frmHC::submit);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 320);

    try {
        ZarvDBCall call;
        const Collection<Customer> found = call.ShowCustomerByPactID(pactId);
        customers_->fill(found);
        // Each record overwrites the one before, so the last of several is the one kept.
        for (const Customer& c : found) {
            customer_.discount = c.text(QStringLiteral("Discount"));
            customer_.discountD = c.text(QStringLiteral("DJZK"));
            customer_.number = c.text(QStringLiteral("CustomerNumber"));
            customer_.name = c.text(QStringLiteral("CustomerName"));
        }
        const Collection<VehicleItem> vehicles = call.ShowVeItemByReHire(pactId);
        vehicles_->fill(vehicles);
        // The model is what the settlement later looks its tariff up by.
        for (const VehicleItem& v : vehicles) customer_.model = v.text(QStringLiteral("VehicleName"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmHC::submit() {
    {
        frmHCJS settlement(context_.over(this), customer_);
        settlement.exec();
    }
    // Reached whichever way the settlement was closed, as the result of exec() is not looked at.
    submit_->setEnabled(false);
}

}  // namespace zarv::app::returns

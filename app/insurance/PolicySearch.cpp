/*
 * Searches the policies by vehicle model, plate and period and shows the result in the policy
 * page's own list instead of a list in the dialog. Each change of the model or plate text runs
 * search(), which reads all the criteria afresh.
 */
#include "app/insurance/PolicySearch.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/insurance/SearchPeriod.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

frmBuySafetyHisSerach::frmBuySafetyHisSerach(const WindowContext& context)
    : FormDialog(context.parent, "frmBuySafetyHisSerach", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("查询条件"), this);
    form_.rows(new QFormLayout(box), {{"车辆型号", "Combo1", Field::Editable, nullptr, 30},
                                      {"车牌号", "Text3", Field::Text, nullptr, 50}});
    top->addWidget(box);
    period_ = searchPeriod(this, top, [this] { search(); });
    try {
        ZarvDBCall call;
        QStringList models;
        for (const Vehicle& v : call.ShowVehicleName1()) models << v.getVehicleName().toString();
        // The models are set before the signals are connected below, so filling the box doesn't
        // start a query.
        form_.setItems("Combo1", models);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Typing runs the query; the tick and the dates count from the next one.
    connect(this->box("Combo1"), &QComboBox::editTextChanged, this, &frmBuySafetyHisSerach::search);
    connect(field("Text3"), &QLineEdit::textChanged, this, &frmBuySafetyHisSerach::search);
}

void frmBuySafetyHisSerach::search() {
    PageList* list = context_.hostList(QStringLiteral("lstSafetyHis"));
    if (!list) return;
    // The fields stand in the order of the columns of lstSafetyHis; another order would put values
    // under the wrong captions.
    static const QStringList columns = {"BH",      "SafetyName", "VehicleName",  "SerialNumber", "SafetyTypeName",
                                        "DateOn",  "DateOff",    "Price",        "EmployeeName", "BaoDanID",
                                        "Description"};
    // Head office passes an empty shop, others their own, in line with what the page itself shows.
    const QString shop = context_.session.isHeadOffice() ? QString() : context_.session.shop();
    // Cleared before the query, so a failure leaves an empty list and not the rows of an earlier
    // search.
    list->records()->clear();
    try {
        ZarvDBCall call;
        list->records()->setRecords(call.ShowBuySafeSerachWN(period_->ticked(), period_->fromDay(),
                                                             period_->toDay(), text("Combo1"),
                                                             text("Text3"), shop),
                                    columns);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(policySearch) { windows.add<frmBuySafetyHisSerach>("frmBuySafetyHisSerach"); }

}  // namespace zarv::app

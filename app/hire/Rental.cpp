/*
 * Carries the checks, the customer lookup and the list building that the renting windows share.
 * The checks show their own message over the parent before they return, so a caller only has to go
 * on or stop. Their senses differ: true from stored and findCustomer means go on, true from
 * standsElsewhere and serviceRefused means stop. A database question that throws is reported and
 * comes back as the answer that means stop.
 */
#include "app/hire/Rental.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"
#include "data/hire/RentalCommit.h"
#include "data/hire/ShopRule.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

void serviceStopped(QWidget* parent) {
    ui::service().message(parent, QCoreApplication::applicationName(), kServiceStoppedText, ui::Ok, ui::Icon::None);
}

void fillFree(ZarvDBCall& call, PageList& list, const QString& shop) { list.fill(call.VehicleSearchByDZYDR(shop)); }

void fillFreeOfMake(ZarvDBCall& call, PageList& list, const QString& shop, const QString& make) {
    list.fill(call.VehicleSearchByTypeDZ1R(make, shop));
}

void fillFreeOfModel(ZarvDBCall& call, PageList& list, const QString& shop, const QString& model) {
    list.fill(call.HireVehicleSearch1R(model, shop));
}

bool standsElsewhere(QWidget* parent, int vehicleItemId, const QString& shop) {
    try {
        ZarvDBCall call;
        if (standsAtShop(call, vehicleItemId, shop)) return false;
        ui::info(parent, kOtherShopText);
    } catch (const std::exception& e) {
        reportError(parent, e);
    }
    return true;
}

bool stored(QWidget* parent, const RentalOutcome& out, QWidget* password) {
    if (out.stored()) return true;
    if (out.refusal == RentalRefusal::ServiceStopped) {
        serviceStopped(parent);
        return false;
    }
    ui::info(parent, out.message);
    // Only a wrong password moves the focus; password may be null, and then the message is all
    // that happens.
    if (out.refusal == RentalRefusal::WrongPassword && password) password->setFocus();
    return false;
}

bool serviceRefused(QWidget* parent, const QString& status, const QString& customerNumber) {
    try {
        ZarvDBCall call;
        if (mayRent(call, status, customerNumber)) return false;
    } catch (const std::exception& e) {
        reportError(parent, e);
        return true;
    }
    serviceStopped(parent);
    return true;
}

bool findCustomer(QWidget* parent, QLabel* id, const QString& number) {
    // Emptied before the query because the label doubles as the result tested below: an old ID
    // left here would make an unknown number look found.
    id->clear();
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerIDByCuNumber(number)) id->setText(c.text(QStringLiteral("ID")));
    } catch (const std::exception& e) {
        reportError(parent, e);
        return false;
    }
    if (!id->text().isEmpty()) return true;
    ui::info(parent, QStringLiteral("未知的客户编号，请确认该用户已注册"));
    return false;
}

namespace {

class EmptyClick : public QObject {
public:
    EmptyClick(PageList* list, std::function<void()> act) : QObject(list), list_(list), act_(std::move(act)) {}

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && !list_->indexAt(m->position().toPoint()).isValid() &&
            list_->selectedRow() < 0)
            act_();
        return false;
    }

private:
    PageList* list_;
    std::function<void()> act_;
};

}  // namespace

void onEmptyClick(PageList* list, std::function<void()> act) {
    // Mouse events of an item view arrive at its viewport, so the filter sits there, and their
    // positions are already in the coordinates indexAt expects. The list is the filter's parent
    // and deletes it.
    list->viewport()->installEventFilter(new EmptyClick(list, std::move(act)));
}

PageList* framedList(QBoxLayout* top, const QString& title, const char* frameName, const char* listName,
                     const std::vector<ColumnDef>& columns) {
    auto* frame = new QGroupBox(title);
    frame->setObjectName(QString::fromLatin1(frameName));
    auto* list = new PageList(QString::fromLatin1(listName), columns, false);
    list->setMaximumHeight(70);
    (new QVBoxLayout(frame))->addWidget(list);
    // The frame was made without a parent; top hands it to the widget that holds that layout, and
    // the list goes with it, so callers must not delete the returned pointer.
    top->addWidget(frame);
    return list;
}

}  // namespace zarv::app::hire

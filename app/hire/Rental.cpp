#include "app/hire/Rental.h"

#include <QCoreApplication>
#include <QWidget>

#include "data/hire/RentalCommit.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

void serviceStopped(QWidget* parent) {
    ui::service().message(parent, QCoreApplication::applicationName(), kServiceStoppedText, ui::Ok, ui::Icon::None);
}

bool stored(QWidget* parent, const RentalOutcome& out, QWidget* password) {
    if (out.stored()) return true;
    if (out.refusal == RentalRefusal::ServiceStopped) {
        serviceStopped(parent);
        return false;
    }
    ui::info(parent, out.message);
    if (out.refusal == RentalRefusal::WrongPassword) password->setFocus();
    return false;
}

}  // namespace zarv::app::hire

#include "app/hire/Rental.h"

#include <QCoreApplication>

#include "data/hire/RentalCommit.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

void serviceStopped(QWidget* parent) {
    ui::service().message(parent, QCoreApplication::applicationName(), kServiceStoppedText, ui::Ok, ui::Icon::None);
}

}  // namespace zarv::app::hire

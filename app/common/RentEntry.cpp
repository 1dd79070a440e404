/*
 * Holds a single rent handler for the whole program and passes requests on to it; while it is
 * empty, the user is told that 租车 is not available.
 */
#include "app/common/RentEntry.h"

#include <QString>

#include "app/common/Errors.h"

namespace zarv::app {

namespace {
// Built on first call, so a handler can be installed even during static initialisation elsewhere.
RentHandler& handler() {
    static RentHandler h;
    return h;
}
}  // namespace

void rentVehicle(QWidget* parent, int vehicleItemId) {
    if (handler())
        handler()(parent, vehicleItemId);
    else
        windowNotAvailable(parent, QStringLiteral("租车"));
}

RentHandler setRentHandler(RentHandler h) {
    RentHandler before = std::move(handler());
    handler() = std::move(h);
    return before;
}

}  // namespace zarv::app

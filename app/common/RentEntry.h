#pragma once
// The one way into renting out a vehicle from a window that shows it (the
// status board, the vehicle views): the vehicle is handed over explicitly.
// The renting windows install the handler; until then the command says the
// window is not available.
#include <functional>

class QWidget;

namespace zarv::app {

using RentHandler = std::function<void(QWidget* parent, int vehicleItemId)>;

void rentVehicle(QWidget* parent, int vehicleItemId);
// Installs the handler and returns the one before.
RentHandler setRentHandler(RentHandler handler);

}  // namespace zarv::app

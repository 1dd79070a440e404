#pragma once
// What the renting windows hand on to each other: the customer found by the
// number dialog (its record ID and stored number) and the vehicle chosen.
#include <QString>

class QWidget;

namespace zarv {
struct RentalOutcome;
}

namespace zarv::app::hire {

struct RentalContext {
    int customerId = 0;
    QString customerNumber;  // as typed; the contract window uses the stored one
    int vehicleItemId = 0;
};

// The suspended customer's refusal: an OK box with no icon and the program's title.
void serviceStopped(QWidget* parent);

// Whether the commit stored its contract; a refusal is shown (a wrong account
// password puts the focus on `password`).
bool stored(QWidget* parent, const RentalOutcome& out, QWidget* password);

}  // namespace zarv::app::hire

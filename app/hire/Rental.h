#pragma once
// What the renting windows hand on to each other: the customer found by the
// number dialog (its record ID and stored number) and the vehicle chosen.
#include <QString>
#include <functional>
#include <vector>

#include "app/common/Columns.h"

class QBoxLayout;
class QLabel;
class QWidget;

namespace zarv {
class ZarvDBCall;
struct RentalOutcome;
}

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

struct RentalContext {
    int customerId = 0;
    QString customerNumber;  // as typed; the contract window uses the stored one
    int vehicleItemId = 0;
};

// The suspended customer's refusal: an OK box with no icon and the program's title.
void serviceStopped(QWidget* parent);
// Whether the customer of that status and number may not rent: says so (or why it
// could not be asked) over `parent`.
bool serviceRefused(QWidget* parent, const QString& status, const QString& customerNumber);

// The customer of the number as typed: its ID into `id` (emptied first; the last of several
// wins). A number no customer has says "未知的客户编号，请确认该用户已注册"; false then, and
// when the lookup failed (reported).
bool findCustomer(QWidget* parent, QLabel* id, const QString& number);

// The customer or vehicle of a contract window: a list in its frame, a few rows high,
// added to `top`.
PageList* framedList(QBoxLayout* top, const QString& title, const char* frameName, const char* listName,
                     const std::vector<ColumnDef>& columns);

// The vehicles awaiting hire that a desk of `shop` may put on a new contract, as the
// shop rule has it (data/hire/ShopRule.h): those standing at that shop, at head office
// those at "总部". `list` gets all of them, or those of a make, or those of a model.
// The vehicle choices of renting out and of a swap offer these.
void fillFree(ZarvDBCall& call, PageList& list, const QString& shop);
void fillFreeOfMake(ZarvDBCall& call, PageList& list, const QString& shop, const QString& make);
void fillFreeOfModel(ZarvDBCall& call, PageList& list, const QString& shop, const QString& model);

// Whether the vehicle stands elsewhere than at `shop` as the database holds it now
// (standsAtShop): says so (or why it could not be asked) over `parent`.
bool standsElsewhere(QWidget* parent, int vehicleItemId, const QString& shop);

// Runs `act` on a click that lands on no row of the list while none is
// selected (an empty list); a click on a row is the list's own `clicked`.
void onEmptyClick(PageList* list, std::function<void()> act);

// Whether the commit stored its contract; a refusal is shown (a wrong account
// password puts the focus on `password`).
bool stored(QWidget* parent, const RentalOutcome& out, QWidget* password);

}  // namespace zarv::app::hire

#pragma once
// What the policy and accident windows pick from, within the user's shop
// outside head office: the vehicles, the employees (by Posi), and, shared by
// every shop, the insurers and the customers an accident names. Each fill runs
// on a data-access object of its own; a failure is shown and leaves the list.
#include <QDateTime>
#include <QString>
#include <utility>

#include "app/common/Pickers.h"
#include "app/main/Session.h"
#include "data/frame/Conditions.h"

class QLabel;

namespace zarv::app {

// Every vehicle (with its status) at head office, or the shop's; with a plate
// given, those whose plate `compare`s with it.
void fillShopVehicles(PageList* list, const QStringList& columns, const Session& session,
                      const QString* plate = nullptr, Compare compare = Compare::Contains);
// The employees whose name contains `name` (every one for ""), of the shop's
// Posi outside head office.
void fillShopEmployees(PageList* list, const Session& session, const QString& name = QString());
// Every insurer's name, in the order of the insurer list.
QStringList insurerNames();

// Document numbers of one window: a number refused as taken is not offered
// again, the next is at least a second on.
class NumberSource {
public:
    explicit NumberSource(QString prefix) : prefix_(std::move(prefix)) {}
    QString next();

private:
    QString prefix_;
    QDateTime last_;
};

}  // namespace zarv::app

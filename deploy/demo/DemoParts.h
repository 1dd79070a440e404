#pragma once
// The loaders that loadDemo runs in turn, each for one area of the program.
#include <QString>
#include <QVariant>

#include "platform/db/Decimal.h"

namespace zarv {
class ZarvDBCall;
namespace db {
class Connection;
}
}  // namespace zarv

namespace zarv::deploy {

struct DemoLoaded;

// An amount or a reading as its column gives it back (a number on SQLite, the text
// "200.00" on PostgreSQL), as a decimal: never through an integer or a double.
inline Decimal amountOf(const QVariant& v) { return Decimal::fromVariant(v).value_or(Decimal()); }

void loadStaffDemo(db::Connection& c, const QString& password);
void loadRentalDemo(db::Connection& c);
void loadExtensionDemo(db::Connection& c);
void loadReturnDemo(db::Connection& c);
void loadReservationDemo(db::Connection& c);
// Tells `loaded` the member whose account got a password of its own, and the password.
void loadMemberDemo(db::Connection& c, DemoLoaded& loaded);
void loadRefuelDemo(ZarvDBCall& call);
void loadRepairDemo(ZarvDBCall& call);
void loadInsuranceDemo(ZarvDBCall& call);
void loadFleetOpsDemo(ZarvDBCall& call);
void loadDeskDemo(db::Connection& c);

}  // namespace zarv::deploy

#pragma once
// The names the windows' lists offer, each in the order its call gives them:
// a call of its own for each list.
#include <QStringList>

namespace zarv::app {

QStringList employeeNames();  // every employee
QStringList sellerNames();    // the vehicle sellers
QStringList shopNames();      // the shops

}  // namespace zarv::app

#pragma once
// Contracts around a given day, for a try by hand (`zarvdb demo`) and the
// pictures: in every shop an open contract due back that day and an overdue
// one with an inquiry, each on a free vehicle of the shop that goes out for
// it (or, where none is free, an open contract of the rental demo moved to
// those days), and a settled contract stored by the return's own settlement
// (its fees, refund, ledger rows, violation deposit, points and kilometres).
// Customers are those of the rental demo (10001 to 10003).
#include <QDate>

#include "data/ZarvExport.h"

namespace zarv {
class ZarvDBCall;
}

namespace zarv::deploy {

// Writes the rows in one unit; a shop without vehicles is left out.
ZARVDLL_EXPORT void loadContractDemo(ZarvDBCall& call, const QDate& today);

}  // namespace zarv::deploy

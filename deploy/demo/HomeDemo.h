#pragma once
// What the home view needs beyond the other demo loaders, dated from the day it
// is loaded: inspections, second-level maintenance, policies (with their ledger
// rows) and driving-licence
// reviews falling due, plate notes, and receipts today, earlier this month,
// earlier this year and last year.
#include <QDate>

#include "data/ZarvExport.h"

namespace zarv {
class ZarvDBCall;
}

namespace zarv::deploy {

// Over the demo's vehicles and staff; nothing without vehicles.
ZARVDLL_EXPORT void loadHomeDemo(ZarvDBCall& call, const QDate& today);

}  // namespace zarv::deploy

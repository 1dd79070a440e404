#pragma once
// What the home view needs beyond the other demo loaders, dated from the day it
// is loaded: inspections, second-level maintenance, policies and driving-licence
// reviews falling due, plate notes, and receipts today, earlier this month,
// earlier this year and last year.
#include <QDate>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv::deploy {

// Over the demo's vehicles and staff; nothing without vehicles.
ZARVDLL_EXPORT void loadHomeDemo(db::Connection& c, const QDate& today);

}  // namespace zarv::deploy

#pragma once
// The other-fee reports: every fee, those of one plate, fee name or clerk, of
// a start day on and of two days, each a list with its count and exact sum;
// and one fee as a form.
#include "app/reports/Family.h"

namespace zarv::reports {

// The family's criteria, in this order.
enum OtherFeeCriterion { FeesAll, FeesByPlate, FeesByName, FeesByClerk, FeesByDate };

const Family& otherFees();

}  // namespace zarv::reports

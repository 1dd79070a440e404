#pragma once
// Cost and income analysis: rental income and operating expenses per key, the
// sums of the operating analysis and its stored report rows (Analysis.def);
// other fees, management fees and the per-vehicle yearly figures (Fees.def).
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT AnalysisAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/analysis/Analysis.def"
#define ZARV_METHODS_DECLARE
#include "data/analysis/Fees.def"
};

}  // namespace zarv

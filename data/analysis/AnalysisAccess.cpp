/*
 * Includes both method tables with ZARV_CLASS set, where the header includes them with
 * ZARV_METHODS_DECLARE.
 */
#include "data/analysis/AnalysisAccess.h"

namespace zarv {

#define ZARV_CLASS AnalysisAccess
#include "data/analysis/Analysis.def"
#define ZARV_CLASS AnalysisAccess
#include "data/analysis/Fees.def"

}  // namespace zarv

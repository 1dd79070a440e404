// The statements the income, expense and analysis-sum procedures run, for
// reading them beside the procedures.
#pragma once

#include <QString>

#include "data/ZarvExport.h"

namespace zarv::db {

// The one statement the procedure `procedure` runs (any case), with the period's
// bounds as :ScopeFrom (inclusive) and :ScopeTo (exclusive) and the plate as
// :OnePlate where it has them; empty for a procedure that is none of these.
ZARVDLL_EXPORT QString analysisStatement(const QString& procedure);

}  // namespace zarv::db

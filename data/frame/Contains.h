#pragma once
// Contains-searches, one rule for all of them: the typed text anywhere in the
// column, taken as typed. A "%" or "_" in it keeps its LIKE meaning (any run of
// characters, any one character); a backslash is a plain character on both
// engines, being the LIKE's escape character and doubled in the pattern. Latin
// case does not count, the text columns being of the dialect's case-blind type,
// and neither do blanks stored after a value or typed after the text (a text
// of blanks alone is searched as it stands).
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

// "<column> LIKE ? ESCAPE '\'", for containsPattern(typed) bound behind the "?".
ZARVDLL_EXPORT QString containsSql(const QString& column);
ZARVDLL_EXPORT QString containsPattern(const QString& typed);

// The same condition in a procedure's text, the pattern made there from its
// argument ":Name" (which, as every text argument, comes without trailing blanks).
ZARVDLL_EXPORT QString containsSql(const QString& column, const QString& argument);

}  // namespace zarv

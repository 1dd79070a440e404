#pragma once
#include <QString>
#include <QVariant>
#include <optional>

#include "data/ZarvExport.h"

namespace zarv {

// One column value as the text a record holds: numbers in plain decimal form,
// then the spaces at both ends removed (tabs and full-width blanks stay).
// NULL and values that have no text give nullopt: the property stays empty.
ZARVDLL_EXPORT std::optional<QString> TrimField(const QVariant& value);

}  // namespace zarv

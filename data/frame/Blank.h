#pragma once
// A value as callers hand it over counts as not given when it is none, NULL,
// or only blanks.
#include <QString>
#include <QVariant>

namespace zarv {

inline bool isBlank(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace zarv

#pragma once
// What the reads of a data test are compared by: one property of every
// record, and the properties a record holds a value in.
#include <QStringList>

#include "data/records/Records.h"

namespace zarv::test {

// One property of every record, as text, in order.
template <class R>
QStringList texts(const Collection<R>& c, const char* property) {
    QStringList out;
    for (const R& r : c) out << r.get(QLatin1String(property)).toString();
    return out;
}

// The names of the properties a record holds a value in, sorted.
QStringList filled(const Record& r);

}  // namespace zarv::test

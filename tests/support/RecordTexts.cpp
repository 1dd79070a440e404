/*
 * Collects the names of a record's non-empty properties, sorted so that a comparison doesn't
 * depend on the order the class declares them in.
 */
#include "tests/support/RecordTexts.h"

namespace zarv::test {

QStringList filled(const Record& r) {
    QStringList out;
    for (int i = 0; i < r.recordClass().count; ++i)
        if (!r.isEmpty(i)) out << QString::fromLatin1(r.recordClass().props[i].name);
    out.sort();
    return out;
}

}  // namespace zarv::test

#pragma once
// Tables of methods with the parameters their arguments go to, in order, and
// the check of each argument: a text one character over its parameter's size
// is refused naming that parameter, a text of its size is not; a number
// parameter refuses a text that is no number and takes one that is.
#include <QVariantList>
#include <functional>
#include <vector>

#include "data/ZarvDBCall.h"

namespace zarv::test {

enum ParamKind { Text, Integer, Number, Fixed };  // Fixed: not checked (a C++ int, or read before binding)

struct Param {
    const char* name;
    ParamKind kind;
    int size = 0;
};

struct MethodCase {
    const char* method;
    std::function<void(ZarvDBCall&, const QVariantList&)> call;
    std::vector<Param> params;
};

// Argument i as text.
inline QString s(const QVariantList& a, int i) { return a.at(i).toString(); }

// Checks every argument of every case. The other arguments of a call are
// empty texts, "1" for number parameters and `fixed` for Fixed ones.
void checkEachParameter(const std::vector<MethodCase>& cases, const QVariant& fixed);

}  // namespace zarv::test

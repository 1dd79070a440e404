/*
 * Passes a failed name lookup to the one installed handler; with none, a debug build ends in
 * qFatal and a release build simply returns.
 */
#include "app/common/UnknownName.h"

#include <QtGlobal>

namespace zarv::app {

namespace {

// Built on first call, so installing does not depend on static initialisation order.
UnknownNameHandler& unknownNameHandler() {
    static UnknownNameHandler h;
    return h;
}

}  // namespace

UnknownNameHandler setUnknownNameHandler(UnknownNameHandler h) {
    UnknownNameHandler before = std::move(unknownNameHandler());
    unknownNameHandler() = std::move(h);
    return before;
}

void unknownName(const QString& where, const QString& name) {
    if (const UnknownNameHandler& h = unknownNameHandler()) {
        h(where, name);
        return;
    }
#ifndef QT_NO_DEBUG
    qFatal("%s has no %s", qUtf8Printable(where), qUtf8Printable(name));
#endif
}

}  // namespace zarv::app

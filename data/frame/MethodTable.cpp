/*
 * Turns command specs into method definitions and keeps one shared list of named entries, filled
 * by registrars.
 */
#include "data/frame/MethodTable.h"

namespace zarv {

MethodDef tableMethod(const CommandSpec& c, std::initializer_list<Param> params) {
    MethodDef m{c.kind, c.text ? QString::fromUtf8(c.text) : QString(), {}, c.flags};
    for (const Param& p : params)
        if (p.name) m.params.push_back(p);
    return m;
}

// Built on first call, so registrars that run during static initialisation find it ready.
std::vector<MethodEntry>& methodRegistry() {
    static std::vector<MethodEntry> r;
    return r;
}

// The first entry of a name wins; a later registration may move the entries and invalidate the
// pointer.
const MethodEntry* findMethod(const QString& name) {
    for (const MethodEntry& e : methodRegistry())
        if (name == QLatin1String(e.name)) return &e;
    return nullptr;
}

MethodRegistrar::MethodRegistrar(MethodEntry e) { methodRegistry().push_back(std::move(e)); }

}  // namespace zarv

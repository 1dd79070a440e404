#pragma once
// A subsystem's methods against its table as a test writes it down: each
// method once, its command, and its parameters in order with type and size.
#include <QString>
#include <cstddef>

namespace zarv {
struct MethodEntry;
}

namespace zarv::test {

struct DeclaredMethod {
    const char* method;
    const char* command;  // the procedure, or "" for a statement the method builds
    const char* params;   // "@Name type size, ...": int, single, date, c, v, w, vw; "-" for none
};

// The parameters of a method's arguments in the form above.
QString describedParams(const MethodEntry& m);

// Every method the subsystem's class registers is one of the table, and each
// of the table runs its command with its parameters.
void expectDeclared(const char* subsystem, const DeclaredMethod* table, std::size_t count);
template <std::size_t N>
void expectDeclared(const char* subsystem, const DeclaredMethod (&table)[N]) {
    expectDeclared(subsystem, table, N);
}

}  // namespace zarv::test

/*
 * Turns the exchange method table into code. The two macros below expand each entry of
 * Exchange.def into a constant holding its command and parameters, a registrar that lists it in
 * exchangeMethods, and the ZarvDBCall1 method that runs it. The registrars fill the list while the
 * program's static objects are being set up, so it can be searched by name afterwards without any
 * object having been created.
 */
#include "data/exchange/ZarvDBCall1.h"

#include "data/exchange/ConnectDB1.h"
#include "platform/db/Catalog.h"

namespace zarv {

ZarvDBCall1::ZarvDBCall1() : Frame(&ConnectDB1::current, &db::exchangeCatalog()) {}

// --- The method table ------------------------------------------------------------------

std::vector<ExchangeMethod>& exchangeMethods() {
    // A local static is created on first use, so the list exists as soon as the first registrar
    // asks for it. A global vector would depend on the order in which source files are
    // initialised.
    static std::vector<ExchangeMethod> all;
    return all;
}

const ExchangeMethod* findExchangeMethod(const QString& name) {
    // Compares names without regard to case and returns the first match. The pointer goes into the
    // vector itself, so it holds only as long as no further entry is added.
    for (const ExchangeMethod& m : exchangeMethods())
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

namespace {

// Exists for its constructor's effect: defining a constant of this type adds one entry to the
// list.
struct Registrar {
    explicit Registrar(ExchangeMethod m) { exchangeMethods().push_back(std::move(m)); }
};

}  // namespace

// The constant comes before the registrar because the entry keeps a pointer to its method
// definition. The inner namespace is needed as well: inside the member function a plain Name would
// mean the member, while exchange::Name reaches the constant. The argument list is expanded three
// times, as parameters, declarations and values, which keeps their order the same.
#define ZARV_EXCHANGE_QUERY(Name, Record, Command, Columns, ...)                                              \
    namespace {                                                                                               \
    namespace exchange {                                                                                      \
    const Query<Record> Name{tableMethod(Command, {ZARV_LIST(ZARV_ARG_PARAM, __VA_ARGS__)}), Columns};        \
    }                                                                                                         \
    const Registrar Name##ExchangeEntry{ExchangeMethod{#Name, MethodKind::Query, &exchange::Name.method,      \
                                                       &Record::meta(), Columns,                              \
                                                       invokerOn<ZarvDBCall1>(&ZarvDBCall1::Name)}};          \
    }                                                                                                         \
    std::optional<Collection<Record>> ZarvDBCall1::Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__)) {              \
        return query(exchange::Name, {ZARV_LIST(ZARV_ARG_VALUE, __VA_ARGS__)});                               \
    }

// Differs from the query form in what it registers: a write has no record class and no columns, so
// both pointers are null. The result comes from writeResult after the command has been executed.
#define ZARV_EXCHANGE_WRITE(Name, Result, Command, ...)                                                       \
    namespace {                                                                                               \
    namespace exchange {                                                                                      \
    const MethodDef Name = tableMethod(Command, {ZARV_LIST(ZARV_ARG_PARAM, __VA_ARGS__)});                    \
    }                                                                                                         \
    const Registrar Name##ExchangeEntry{ExchangeMethod{#Name, MethodKind::Write, &exchange::Name, nullptr,    \
                                                       nullptr, invokerOn<ZarvDBCall1>(&ZarvDBCall1::Name)}}; \
    }                                                                                                         \
    Result ZarvDBCall1::Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__)) {                                         \
        execute(exchange::Name, {ZARV_LIST(ZARV_ARG_VALUE, __VA_ARGS__)});                                    \
        return writeResult<Result>();                                                                         \
    }

namespace {
// What every request search reads: the party at the other end, then the rest.
const char* const kReceived = "ID, FCF, CP, XH, SN, Color, SQSJ, YCSJ, YCTS, QTYQ, Descri, Status";
// Same as kReceived except for the second column, JSF in place of FCF.
const char* const kSent = "ID, JSF, CP, XH, SN, Color, SQSJ, YCSJ, YCTS, QTYQ, Descri, Status";
const char* const kVehicle = "ID, CP, XH, SN, Color, Status, RShop, DateOff";
}  // namespace

#define ZARV_EXCHANGE_DEFINE
#include "data/exchange/Exchange.def"
#undef ZARV_EXCHANGE_QUERY
#undef ZARV_EXCHANGE_WRITE

}  // namespace zarv

#pragma once
// Data-access methods declared as tables. Each subsystem lists its methods
// once, in a .def file of entries:
//
//   ZARV_QUERY(Name, Record, Command, "Columns", Args...)  Collection<Record> Name(Args)
//   ZARV_WRITE(Name, Result, Command, Args...)             Result Name(Args): runs the command once
//   ZARV_CODE(Name, Result, Command, Args...)              Result Name(Args): written by hand
//
//   Command: ZARV_PROC("Procedure"[, flags]), ZARV_SQL("statement"[, flags]) or ZARV_NONE
//   Arg:     (Type, name, "@Param", adType, size), or (Type, name) for an argument of a
//            ZARV_CODE method that is not bound to a parameter as it is, or
//            (Type, name, "@Param", adType, size, Derived) for one whose parameter the
//            method's code fills with a value it makes of the argument
//   Result:  void or QVariant (a write's QVariant is always empty)
//
// The subsystem's header includes the table inside its class to declare the
// methods, its source includes it to define them:
//
//   class UsersAccess : public virtual Frame {        // UsersAccess.cpp:
//   public:                                           //   #define ZARV_CLASS UsersAccess
//   #define ZARV_METHODS_DECLARE                      //   #include "data/users/Users.def"
//   #include "data/users/Users.def"
//   };
//
// A defined entry keeps its command in methods::Name (a Query<Record> or a
// MethodDef), which a ZARV_CODE method's own code runs, and registers itself:
// methodRegistry() lists every method of the library with its command,
// parameters and a way to call it with arguments given as values.
#include <QVariantList>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/frame/Frame.h"

namespace zarv {

// Numbers by value, everything else by const reference.
template <class T>
using In = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T, const T&>;

template <class T>
QVariant toArg(const T& v) {
    if constexpr (std::is_same_v<T, QVariant>)
        return v;
    else
        return QVariant::fromValue(v);
}

template <class T>
T fromArg(const QVariant& v) {
    if constexpr (std::is_same_v<T, QVariant>)
        return v;
    else if constexpr (std::is_same_v<T, QString>)
        return v.toString();
    else if constexpr (std::is_same_v<T, int>)
        return v.toInt();
    else
        return v.value<T>();
}

// What a command is, before its parameters are known.
struct CommandSpec {
    db::CommandKind kind;
    const char* text;  // nullptr: a method that runs no single command of its own
    unsigned flags;
};

inline CommandSpec procCommand(const char* name, unsigned flags = 0) {
    return {db::CommandKind::StoredProcedure, name, flags};
}
inline CommandSpec sqlCommand(const char* text, unsigned flags = 0) { return {db::CommandKind::Text, text, flags}; }
inline CommandSpec noCommand() { return {db::CommandKind::Text, nullptr, 0}; }

// A parameter of the table; one without a name takes no part in checks.
inline Param tableParam() { return Param{nullptr, adVarWChar, 0}; }
inline Param tableParam(const char* name, db::ParamType type, int size) { return Param{name, type, size}; }
enum DerivedTag { Derived };
inline Param tableParam(const char* name, db::ParamType type, int size, DerivedTag) {
    return Param{name, type, size, true};
}

// The command with the parameters its arguments go to, in order; arguments
// without a parameter are left out.
ZARVDLL_EXPORT MethodDef tableMethod(const CommandSpec& c, std::initializer_list<Param> params);

template <class R>
R writeResult() {
    if constexpr (!std::is_void_v<R>) return R();
}

enum class MethodKind { Query, Write, Code };

// How an argument can be given in a generic call.
enum class ArgKind {
    Value,   // QString or QVariant: any text
    Number,  // a C++ number: only numbers
    Other,   // a type of its own (condition lists): not given generically
};

using MethodInvoker = std::function<void(Frame&, const QVariantList&)>;

struct MethodEntry {
    const char* subsystem;  // the class that declares it
    const char* name;
    MethodKind kind;
    MethodDef def;               // its command; def.params the parameters in argument order
    std::vector<ArgKind> args;   // the C++ arguments
    std::vector<Param> argParams;  // the parameter of each argument (name nullptr: none)
    const RecordClass* record;   // a query's record class
    const char* columns;         // a query's columns
    MethodInvoker invoke;        // calls the method on an object of ZarvDBCall
};

template <class T>
constexpr ArgKind argKind() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, QString> || std::is_same_v<D, QVariant>)
        return ArgKind::Value;
    else if constexpr (std::is_arithmetic_v<D>)
        return ArgKind::Number;
    else
        return ArgKind::Other;
}

template <class C, class R, class... A>
std::vector<ArgKind> argKinds(R (C::*)(A...)) {
    return {argKind<A>()...};
}

// Calls a method of C on an Object that is one, its arguments given as values.
template <class Object, class C, class R, class... A>
std::function<void(Object&, const QVariantList&)> invokerOn(R (C::*f)(A...)) {
    return [f](Object& o, const QVariantList& a) {
        C& object = dynamic_cast<C&>(o);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (void)(object.*f)(fromArg<std::decay_t<A>>(a.value(int(I)))...);
        }(std::index_sequence_for<A...>{});
    };
}

template <class C, class R, class... A>
MethodInvoker invoker(R (C::*f)(A...)) {
    return invokerOn<Frame>(f);
}

ZARVDLL_EXPORT std::vector<MethodEntry>& methodRegistry();
ZARVDLL_EXPORT const MethodEntry* findMethod(const QString& name);

struct ZARVDLL_EXPORT MethodRegistrar {
    explicit MethodRegistrar(MethodEntry e);
};

}  // namespace zarv

// --- The expansion of the tables -----------------------------------------------------

#define ZARV_PROC(...) ::zarv::procCommand(__VA_ARGS__)
#define ZARV_SQL(...) ::zarv::sqlCommand(__VA_ARGS__)
#define ZARV_NONE ::zarv::noCommand()

// One macro over every argument, with or without commas between.
#define ZARV_PARENS ()
#define ZARV_EXPAND(...) ZARV_EXPAND3(ZARV_EXPAND3(ZARV_EXPAND3(ZARV_EXPAND3(__VA_ARGS__))))
#define ZARV_EXPAND3(...) ZARV_EXPAND2(ZARV_EXPAND2(ZARV_EXPAND2(ZARV_EXPAND2(__VA_ARGS__))))
#define ZARV_EXPAND2(...) ZARV_EXPAND1(ZARV_EXPAND1(ZARV_EXPAND1(ZARV_EXPAND1(__VA_ARGS__))))
#define ZARV_EXPAND1(...) __VA_ARGS__
#define ZARV_LIST(m, ...) __VA_OPT__(ZARV_EXPAND(ZARV_LIST_STEP(m, __VA_ARGS__)))
#define ZARV_LIST_STEP(m, a, ...) m a __VA_OPT__(, ZARV_LIST_AGAIN ZARV_PARENS(m, __VA_ARGS__))
#define ZARV_LIST_AGAIN() ZARV_LIST_STEP

#define ZARV_ARG_DECL(T, n, ...) ::zarv::In<T> n
#define ZARV_ARG_VALUE(T, n, ...) ::zarv::toArg(n)
#define ZARV_ARG_PARAM(T, n, ...) ::zarv::tableParam(__VA_ARGS__)

#define ZARV_STRINGIFY(x) ZARV_STRINGIFY_(x)
#define ZARV_STRINGIFY_(x) #x

#define ZARV_DECLARE_QUERY(Name, Record, Command, Columns, ...) \
    ::zarv::Collection<::zarv::Record> Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__));
#define ZARV_DECLARE_WRITE(Name, Result, Command, ...) Result Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__));

#define ZARV_REGISTER(Name, Kind, Def, Record, Columns, ...)                                                  \
    const ::zarv::MethodRegistrar Name##Registered{::zarv::MethodEntry{                                      \
        ZARV_STRINGIFY(ZARV_CLASS), #Name, ::zarv::MethodKind::Kind, Def, ::zarv::argKinds(&ZARV_CLASS::Name), \
        {ZARV_LIST(ZARV_ARG_PARAM, __VA_ARGS__)}, Record, Columns, ::zarv::invoker(&ZARV_CLASS::Name)}};

#define ZARV_DEFINE_QUERY(Name, Record, Command, Columns, ...)                                                   \
    namespace {                                                                                                  \
    namespace methods {                                                                                          \
    const ::zarv::Query<::zarv::Record> Name{                                                                    \
        ::zarv::tableMethod(Command, {ZARV_LIST(ZARV_ARG_PARAM, __VA_ARGS__)}), Columns};                        \
    }                                                                                                            \
    }                                                                                                            \
    ::zarv::Collection<::zarv::Record> ZARV_CLASS::Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__)) {                 \
        return run(methods::Name, {ZARV_LIST(ZARV_ARG_VALUE, __VA_ARGS__)});                                     \
    }                                                                                                            \
    namespace {                                                                                                  \
    ZARV_REGISTER(Name, Query, methods::Name.method, &::zarv::Record::meta(), Columns, __VA_ARGS__)              \
    }

#define ZARV_DEFINE_COMMAND(Name, Command, ...)                                                \
    namespace {                                                                                \
    namespace methods {                                                                        \
    const ::zarv::MethodDef Name = ::zarv::tableMethod(Command, {ZARV_LIST(ZARV_ARG_PARAM, __VA_ARGS__)}); \
    }                                                                                          \
    }

#define ZARV_DEFINE_WRITE(Name, Result, Command, ...)                                  \
    ZARV_DEFINE_COMMAND(Name, Command, __VA_ARGS__)                                    \
    Result ZARV_CLASS::Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__)) {                   \
        execute(methods::Name, {ZARV_LIST(ZARV_ARG_VALUE, __VA_ARGS__)});              \
        return ::zarv::writeResult<Result>();                                          \
    }                                                                                  \
    namespace {                                                                        \
    ZARV_REGISTER(Name, Write, methods::Name, nullptr, nullptr, __VA_ARGS__)           \
    }

// The method itself is written after the table's inclusion.
#define ZARV_DEFINE_CODE(Name, Result, Command, ...)                                   \
    ZARV_DEFINE_COMMAND(Name, Command, __VA_ARGS__)                                    \
    namespace {                                                                        \
    ZARV_REGISTER(Name, Code, methods::Name, nullptr, nullptr, __VA_ARGS__)            \
    }

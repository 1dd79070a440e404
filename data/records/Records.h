#pragma once
// The record classes, generated from records.def. For a property P:
//   getP()        read
//   letP(value)   assign a value
//   setP(ref)     assign an object reference (not on assign-and-read properties)
// and Class::P_P, the property's index, for the readers and the list views.
#include "data/records/Record.h"

namespace zarv {

// First pass: the property indexes of every class.
#define ZARV_RECORD_BEGIN(Class) struct Class##Properties { enum Property {
#define ZARV_PROP(Class, Prop, Column, Access) P_##Prop,
#define ZARV_RECORD_END(Class) PropertyCount }; };
#include "data/records/records.def"
#undef ZARV_RECORD_BEGIN
#undef ZARV_PROP
#undef ZARV_RECORD_END

// Second pass: the classes with their accessors.
#define ZARV_SETTER_LSG(Prop) \
    void set##Prop(const RecordRef& ref) { setRef(P_##Prop, ref); }
#define ZARV_SETTER_LG(Prop)
#define ZARV_RECORD_BEGIN(Class)                                    \
    class ZARVDLL_EXPORT Class : public Record, public Class##Properties { \
    public:                                                         \
        static const RecordClass& meta();                           \
        Class() : Record(meta()) {}
#define ZARV_PROP(Class, Prop, Column, Access)                      \
    QVariant get##Prop() const { return get(P_##Prop); }            \
    void let##Prop(const QVariant& v) { let(P_##Prop, v); }         \
    ZARV_SETTER_##Access(Prop)
#define ZARV_RECORD_END(Class) };
#include "data/records/records.def"
#undef ZARV_RECORD_BEGIN
#undef ZARV_PROP
#undef ZARV_RECORD_END
#undef ZARV_SETTER_LSG
#undef ZARV_SETTER_LG

// Every record class, for code that handles them all alike.
const RecordClass* const* allRecordClasses(int* count);

}  // namespace zarv

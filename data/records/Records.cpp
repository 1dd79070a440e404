#include "data/records/Records.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

#include "platform/db/Decimal.h"

namespace zarv {

int RecordClass::indexOf(const QString& property) const {
    for (int i = 0; i < count; ++i)
        if (property.compare(QLatin1String(props[i].name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const Record::Slot* Record::find(int index) const {
    auto it = std::lower_bound(slots_.cbegin(), slots_.cend(), index,
                               [](const Slot& s, int i) { return s.index < i; });
    return it != slots_.cend() && it->index == index ? &*it : nullptr;
}

QVariant Record::get(int index) const {
    const Slot* s = find(index);
    return s ? s->value : QVariant();
}

void Record::let(int index, const QVariant& value) { let(index, QVariant(value)); }

void Record::let(int index, QVariant&& value) {
    if (index < 0 || index >= cls_->count) return;
    // Readers fill properties in order: the new value most often goes last.
    if (value.isValid() && (slots_.isEmpty() || slots_.constLast().index < index)) {
        slots_.emplaceBack(index, std::move(value));
        return;
    }
    auto it = std::lower_bound(slots_.begin(), slots_.end(), index, [](const Slot& s, int i) { return s.index < i; });
    if (it != slots_.end() && it->index == index) {
        if (value.isValid())
            it->value = std::move(value);
        else
            slots_.erase(it);
    } else if (value.isValid()) {
        slots_.insert(it, Slot{index, std::move(value)});
    }
}

bool Record::setRef(int index, const RecordRef& ref) {
    if (index < 0 || index >= cls_->count || !cls_->props[index].referenceSetter) return false;
    let(index, QVariant::fromValue(ref));
    return true;
}

RecordRef Record::getRef(int index) const {
    const QVariant v = get(index);
    return v.metaType() == QMetaType::fromType<RecordRef>() ? v.value<RecordRef>() : RecordRef();
}

QString Record::text(int index) const {
    const QVariant v = get(index);
    if (!v.isValid() || v.isNull()) return QString();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    if (v.metaType() == QMetaType::fromType<RecordRef>()) return QString();
    return v.toString();
}

#define ZARV_RECORD_BEGIN(Class) \
    const RecordClass& Class::meta() { \
        static const PropertyInfo props[] = {
#define ZARV_PROP(Class, Prop, Column, Access) {#Prop, Column, ZARV_REF_##Access},
#define ZARV_REF_LSG true
#define ZARV_REF_LG false
#define ZARV_RECORD_END(Class) \
        }; \
        static const RecordClass cls{#Class, props, int(sizeof(props) / sizeof(props[0]))}; \
        return cls; \
    }
#include "data/records/records.def"
#undef ZARV_RECORD_BEGIN
#undef ZARV_PROP
#undef ZARV_RECORD_END

const RecordClass* const* allRecordClasses(int* count) {
#define ZARV_RECORD_BEGIN(Class) &Class::meta(),
#define ZARV_PROP(Class, Prop, Column, Access)
#define ZARV_RECORD_END(Class)
    static const RecordClass* const all[] = {
#include "data/records/records.def"
    };
#undef ZARV_RECORD_BEGIN
#undef ZARV_PROP
#undef ZARV_RECORD_END
    *count = int(sizeof(all) / sizeof(all[0]));
    return all;
}

}  // namespace zarv

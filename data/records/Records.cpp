#include "data/records/Records.h"

#include <QDate>
#include <QDateTime>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/records/StoredText.h"
#include "platform/db/Decimal.h"

namespace zarv {

int RecordClass::indexOf(const QString& property) const {
    for (int i = 0; i < count; ++i)
        if (property.compare(QLatin1String(props[i].name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

namespace {

// What a stored value is. Texts and the common numbers keep their bytes in
// the record's block, a text of Latin-1 letters alone (numbers, dates, codes)
// one byte a letter; anything rarer (references, dates, pictures, decimals, a
// typed NULL, a long text, values past the block's reach) is kept as the
// variant it came as.
enum Kind : quint8 { kText, kLatin1Text, kNullText, kInt, kLongLong, kDouble, kFalse, kTrue, kOther };

// Longer texts keep their own shared string, so a read does not copy them.
constexpr qsizetype kLongText = 4096;
// The bytes a block holds: what a two-byte offset reaches.
constexpr quint32 kBlockBytes = 0xFFFF;
// The properties a record stores: what twelve bits name.
constexpr int kProperties = 0xFFF;

// Four bytes a value: records are many and their values short.
struct Entry {
    quint16 property : 12;
    quint16 kind : 4;
    quint16 offset;  // of its bytes; they end where the next value's begin
};
static_assert(sizeof(Entry) == 4);

struct OtherValue {
    int property;
    QVariant value;
};

bool isLatin1(QStringView s) { return QtPrivate::isLatin1(s); }

// A value about to be stored: its kind and bytes, read from the value it came
// in (a text kept one byte a letter is narrowed as it is copied).
struct Packed {
    Kind kind = kOther;
    const void* data = nullptr;
    quint32 bytes = 0;
};

// A text that is not null.
Packed packText(const QString& s) {
    if (s.size() > kLongText) return {};
    if (isLatin1(s)) return {kLatin1Text, s.constData(), quint32(s.size())};
    return {kText, s.constData(), quint32(s.size() * sizeof(QChar))};
}

Packed pack(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.metaType().id()) {
        case QMetaType::QString: {
            const QString& s = *static_cast<const QString*>(v.constData());
            return s.isNull() ? Packed{kNullText} : packText(s);
        }
        case QMetaType::Int:
            return {kInt, v.constData(), sizeof(int)};
        case QMetaType::LongLong:
            return {kLongLong, v.constData(), sizeof(qlonglong)};
        case QMetaType::Double:
            return {kDouble, v.constData(), sizeof(double)};
        case QMetaType::Bool:
            return {*static_cast<const bool*>(v.constData()) ? kTrue : kFalse};
        default:
            return {};
    }
}

// Copies a value's bytes into the block, a Latin-1 text one byte a letter.
void store(char* at, const Packed& p) {
    if (p.kind != kLatin1Text) {
        std::memcpy(at, p.data, p.bytes);
        return;
    }
    const char16_t* from = static_cast<const char16_t*>(p.data);
    quint32 i = 0;
#if defined(__SSE2__)
    // Eight letters at a time: each is below 256, so packing keeps it whole.
    for (; i + 8 <= p.bytes; i += 8) {
        const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at + i), _mm_packus_epi16(letters, letters));
    }
#endif
    for (; i < p.bytes; ++i) at[i] = char(from[i]);
}

template <class T>
T load(const char* at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// The value as the windows show it.
QString textOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    if (v.metaType() == QMetaType::fromType<RecordRef>()) return QString();
    return v.toString();
}

}  // namespace

qsizetype storedTextBytes(QStringView text) {
    if (text.size() > kLongText) return 0;
    return isLatin1(text) ? text.size() : text.size() * qsizetype(sizeof(QChar));
}

// One allocation: this header, room for `entryRoom` entries in property
// order, then room for `room` bytes of their values.
struct Record::Values {
    std::atomic<int> ref;
    quint16 count;
    quint16 entryRoom;
    quint32 used;
    quint32 room;
    QList<OtherValue>* others;  // the values of kind kOther; nullptr while none

    Entry* entries() { return reinterpret_cast<Entry*>(this + 1); }
    const Entry* entries() const { return reinterpret_cast<const Entry*>(this + 1); }
    char* bytes() { return reinterpret_cast<char*>(entries() + entryRoom); }
    const char* bytes() const { return reinterpret_cast<const char*>(entries() + entryRoom); }
    quint32 begin(int pos) const { return pos < count ? entries()[pos].offset : used; }
    quint32 end(int pos) const { return begin(pos + 1); }
    bool shared() const { return ref.load(std::memory_order_acquire) != 1; }

    // Where the property's entry is or would go; readers fill in order, so
    // the last place is tried first.
    int position(int property) const {
        if (count == 0 || entries()[count - 1].property < property) return count;
        const Entry* e = std::lower_bound(entries(), entries() + count, property,
                                          [](const Entry& x, int p) { return x.property < p; });
        return int(e - entries());
    }
    bool holds(int pos, int property) const { return pos < count && entries()[pos].property == property; }

    static Values* make(int entryRoom, quint32 room) {
        void* raw = std::malloc(sizeof(Values) + size_t(entryRoom) * sizeof(Entry) + room);
        if (!raw) throw std::bad_alloc();
        Values* d = new (raw) Values;
        d->ref.store(1, std::memory_order_relaxed);
        d->count = 0;
        d->entryRoom = quint16(entryRoom);
        d->used = 0;
        d->room = room;
        d->others = nullptr;
        return d;
    }
    static void release(Values* d) {
        if (d && d->ref.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete d->others;
            std::free(d);
        }
    }
    // A block of its own with d's values (none when d is nullptr) and at least this much room.
    static Values* copy(const Values* d, int entryRoom, quint32 room) {
        if (!d) return make(entryRoom, room);
        Values* n = make(std::max(entryRoom, int(d->count)), std::max(room, d->used));
        n->count = d->count;
        n->used = d->used;
        std::memcpy(n->entries(), d->entries(), d->count * sizeof(Entry));
        std::memcpy(n->bytes(), d->bytes(), d->used);
        if (d->others) n->others = new QList<OtherValue>(*d->others);
        return n;
    }

    // Puts the value at pos (over the one there when `replace`), or takes the
    // value there away when p is nullptr. The block is unshared and has room.
    void splice(int pos, bool replace, int property, const Packed* p) {
        Entry* e = entries();
        const quint32 at = begin(pos);
        const quint32 oldBytes = replace ? end(pos) - at : 0;
        const quint32 newBytes = p ? p->bytes : 0;
        const quint32 tail = used - at - oldBytes;
        if (newBytes != oldBytes && tail) std::memmove(bytes() + at + newBytes, bytes() + at + oldBytes, tail);
        if (newBytes) store(bytes() + at, *p);
        const int next = pos + (replace ? 1 : 0);
        const int shift = (p ? 1 : 0) - (replace ? 1 : 0);
        if (shift && next < count) std::memmove(e + next + shift, e + next, (count - next) * sizeof(Entry));
        if (p) e[pos] = Entry{quint16(property), quint16(p->kind), quint16(at)};
        count = quint16(count + shift);
        for (int i = pos + (p ? 1 : 0); i < count; ++i) e[i].offset = quint16(e[i].offset - oldBytes + newBytes);
        used = used - oldBytes + newBytes;
    }

    const QVariant* other(int property) const {
        if (others)
            for (const OtherValue& o : *others)
                if (o.property == property) return &o.value;
        return nullptr;
    }
    void dropOther(int property) {
        if (!others) return;
        others->removeIf([property](const OtherValue& o) { return o.property == property; });
        if (others->isEmpty()) {
            delete others;
            others = nullptr;
        }
    }

    QString text(int pos) const {
        const char* at = bytes() + entries()[pos].offset;
        const quint32 n = end(pos) - entries()[pos].offset;
        if (entries()[pos].kind == kLatin1Text) return QString::fromLatin1(at, n);
        QString s(qsizetype(n / sizeof(QChar)), Qt::Uninitialized);
        std::memcpy(s.data(), at, n);  // the bytes need not be aligned
        return s;
    }
    QVariant value(int pos) const {
        const Entry& e = entries()[pos];
        const char* at = bytes() + e.offset;
        switch (e.kind) {
            case kText:
            case kLatin1Text:
                return text(pos);
            case kNullText:
                return QString();
            case kInt:
                return load<int>(at);
            case kLongLong:
                return load<qlonglong>(at);
            case kDouble:
                return load<double>(at);
            case kFalse:
                return false;
            case kTrue:
                return true;
            default: {
                const QVariant* v = other(e.property);
                return v ? *v : QVariant();
            }
        }
    }
};

Record::Record(const Record& other) noexcept : cls_(other.cls_), d_(other.d_) {
    if (d_) d_->ref.fetch_add(1, std::memory_order_relaxed);
}

Record& Record::operator=(const Record& other) noexcept {
    if (other.d_) other.d_->ref.fetch_add(1, std::memory_order_relaxed);
    Values::release(d_);
    cls_ = other.cls_;
    d_ = other.d_;
    return *this;
}

Record::~Record() { Values::release(d_); }

QVariant Record::get(int index) const {
    if (!d_) return QVariant();
    const int pos = d_->position(index);
    return d_->holds(pos, index) ? d_->value(pos) : QVariant();
}

bool Record::isEmpty(int index) const { return !d_ || !d_->holds(d_->position(index), index); }

void Record::textInto(int index, QString& out) const {
    const int pos = d_ ? d_->position(index) : 0;
    const int kind = d_ && d_->holds(pos, index) ? int(d_->entries()[pos].kind) : int(kOther);
    if (kind != kText && kind != kLatin1Text) {
        out = text(index);
        return;
    }
    const char* at = d_->bytes() + d_->entries()[pos].offset;
    const quint32 n = d_->end(pos) - d_->entries()[pos].offset;
    if (kind == kText) {
        out.resize(qsizetype(n / sizeof(QChar)));
        std::memcpy(out.data(), at, n);  // the bytes need not be aligned
        return;
    }
    out.resize(n);
    QChar* to = out.data();
    for (quint32 i = 0; i < n; ++i) to[i] = QLatin1Char(at[i]);
}

QString Record::text(int index) const {
    if (!d_) return QString();
    const int pos = d_->position(index);
    if (!d_->holds(pos, index)) return QString();
    switch (d_->entries()[pos].kind) {
        case kText:
        case kLatin1Text:
            return d_->text(pos);
        case kNullText:
            return QString();
        default:
            return textOf(d_->value(pos));
    }
}

void Record::reserve(int properties, qsizetype textBytes) {
    const int entryRoom = std::clamp(properties, 0, kProperties);
    const quint32 room = quint32(std::clamp<qsizetype>(textBytes, 0, kBlockBytes));
    if (d_ && !d_->shared()) {
        if (d_->entryRoom >= entryRoom && d_->room >= room) return;
        Values* n = Values::copy(d_, std::max(entryRoom, int(d_->entryRoom)), std::max(room, d_->room));
        Values::release(d_);
        d_ = n;
    } else if (entryRoom > 0 || room > 0 || d_) {
        Values* n = Values::copy(d_, entryRoom, room);
        Values::release(d_);
        d_ = n;
    }
}

void Record::let(int index, const QVariant& value) { let(index, QVariant(value)); }

void Record::let(int index, QVariant&& value) {
    if (!value.isValid()) {
        put(index, static_cast<Packed*>(nullptr), [] { return QVariant(); });
        return;
    }
    Packed p = pack(value);
    put(index, &p, [&value] { return std::move(value); });
}

void Record::letText(int index, QString&& text) {
    Packed p = text.isNull() ? Packed{kNullText} : packText(text);
    put(index, &p, [&text] { return QVariant(std::move(text)); });
}

void Record::letTexts(const TextAt* texts, int count) {
    // The usual row: an empty record, the properties ascending, every text
    // short and all of them within one block. Each is looked at once and
    // copied straight to its place.
    QVarLengthArray<Packed, 32> packed(count);
    bool straight = !d_ && count > 0 && count <= kProperties;
    quint32 bytes = 0;
    for (int i = 0; straight && i < count; ++i) {
        const int property = texts[i].property;
        const QString& text = *texts[i].text;
        packed[i] = text.isNull() ? Packed{kNullText} : packText(text);
        bytes += packed[i].bytes;
        straight = property >= 0 && property < cls_->count && property <= kProperties &&
                   (i == 0 || property > texts[i - 1].property) && packed[i].kind != kOther && bytes <= kBlockBytes;
    }
    if (!straight) {
        qsizetype room = 0;
        for (int i = 0; i < count; ++i) room += storedTextBytes(*texts[i].text);
        reserve(count, room);
        for (int i = 0; i < count; ++i) letText(texts[i].property, QString(*texts[i].text));
        return;
    }
    Values* d = Values::make(count, bytes);
    Entry* e = d->entries();
    quint32 at = 0;
    for (int i = 0; i < count; ++i) {
        e[i] = Entry{quint16(texts[i].property), quint16(packed[i].kind), quint16(at)};
        if (packed[i].bytes) store(d->bytes() + at, packed[i]);
        at += packed[i].bytes;
    }
    d->count = quint16(count);
    d->used = at;
    d_ = d;
}

// Stores the packed value at the property (or takes the value there away when
// `given` is nullptr); `keep` gives the variant to keep for a value of kind kOther.
template <class Packed, class Keep>
void Record::put(int index, Packed* given, Keep&& keep) {
    if (index < 0 || index >= cls_->count || index > kProperties) return;
    const int pos = d_ ? d_->position(index) : 0;
    const bool replace = d_ && d_->holds(pos, index);
    if (given && given->bytes &&
        (d_ ? d_->used : 0) - (replace ? d_->end(pos) - d_->begin(pos) : 0) + given->bytes > kBlockBytes)
        *given = Packed{};  // past the block's reach: kept as its variant
    if (!given && !replace) return;
    const bool wasOther = replace && d_->entries()[pos].kind == kOther;
    const int count = (d_ ? d_->count : 0) + (given ? 1 : 0) - (replace ? 1 : 0);
    if (count == 0) {
        Values::release(d_);
        d_ = nullptr;
        return;
    }
    const quint32 used = (d_ ? d_->used : 0) - (replace ? d_->end(pos) - d_->begin(pos) : 0) + (given ? given->bytes : 0);
    if (!d_ || d_->shared() || count > d_->entryRoom || used > d_->room) {
        int entryRoom = count;
        quint32 room = used;
        if (d_ && !d_->shared()) {  // a record filled by hand grows by half again
            entryRoom = std::min(std::max(count, d_->entryRoom + d_->entryRoom / 2), kProperties + 1);
            room = std::min(std::max(used, d_->room + d_->room / 2), kBlockBytes);
        }
        Values* n = Values::copy(d_, entryRoom, room);
        Values::release(d_);
        d_ = n;
    }
    d_->splice(pos, replace, index, given);
    if (wasOther) d_->dropOther(index);
    if (given && given->kind == kOther) {
        if (!d_->others) d_->others = new QList<OtherValue>;
        d_->others->append({index, keep()});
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
#undef ZARV_REF_LSG
#undef ZARV_REF_LG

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

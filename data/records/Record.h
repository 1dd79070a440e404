#pragma once
// The common form of the record classes: one value per property, empty until
// set, and a class description (names in order, default columns, accessors)
// that the readers and the list views use.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <utility>

#include "data/ZarvExport.h"

namespace zarv {

// What the reference accessor stores; it reads back as the same object.
using RecordRef = std::shared_ptr<void>;

struct PropertyInfo {
    const char* name;
    const char* column;    // the column a reader fills it from unless it names another
    bool referenceSetter;  // false for the properties with only assign and read
};

struct ZARVDLL_EXPORT RecordClass {
    const char* name;
    const PropertyInfo* props;
    int count;
    int indexOf(const QString& property) const;  // -1 when absent; without case
};

class ZARVDLL_EXPORT Record {
public:
    Record(const Record& other) noexcept;
    Record(Record&& other) noexcept : cls_(other.cls_), d_(other.d_) { other.d_ = nullptr; }
    Record& operator=(const Record& other) noexcept;
    Record& operator=(Record&& other) noexcept {
        std::swap(cls_, other.cls_);
        std::swap(d_, other.d_);
        return *this;
    }
    ~Record();

    const RecordClass& recordClass() const { return *cls_; }
    int propertyCount() const { return cls_->count; }

    QVariant get(int index) const;
    void let(int index, const QVariant& value);
    void let(int index, QVariant&& value);
    // The same for a text, without making a variant of it.
    void letText(int index, QString&& text);
    bool setRef(int index, const RecordRef& ref);  // false on a property without it
    RecordRef getRef(int index) const;
    QString text(int index) const;  // the value as the windows show it; "" when empty
    // The same text written into `out`, in the room it has: for a reader of
    // many records that keeps none of their texts.
    void textInto(int index, QString& out) const;
    bool isEmpty(int index) const;

    // Room for this many values, for a reader about to fill them; with the
    // bytes the texts among them take (storedTextBytes) the record takes no more.
    void reserve(int properties, qsizetype textBytes = 0);

    // A reader's row: each text at its property, stored as reserve and then
    // letText of each in turn store them. An empty record given its texts
    // in property order takes them in one pass.
    struct TextAt {
        int property;
        const QString* text;
    };
    void letTexts(const TextAt* texts, int count);

    QVariant get(const QString& property) const { return get(cls_->indexOf(property)); }
    void let(const QString& property, const QVariant& value) { let(cls_->indexOf(property), value); }
    QString text(const QString& property) const { return text(cls_->indexOf(property)); }

protected:
    explicit Record(const RecordClass& cls) : cls_(&cls) {}

private:
    // Only the properties that hold a value are stored, in property order,
    // packed into one block: a query fills a few of a class's many
    // properties, and a page may hold hundreds of thousands of records. The
    // block is implicitly shared: copies of a record are cheap.
    struct Values;
    template <class Packed, class Keep>
    void put(int index, Packed* given, Keep&& keep);

    const RecordClass* cls_;
    Values* d_ = nullptr;  // nullptr while no value is set
};

// A record of a class known only at run time (generic lists and tests).
class ZARVDLL_EXPORT AnyRecord : public Record {
public:
    explicit AnyRecord(const RecordClass& cls) : Record(cls) {}
};

// The ordered records one query returned; walked first to last, or by
// position counted from 1.
template <class R>
class Collection {
public:
    int count() const { return items_.size(); }
    bool isEmpty() const { return items_.isEmpty(); }
    const R& item(int position) const { return items_.at(position - 1); }
    void add(R record) { items_.append(std::move(record)); }
    void reserve(int n) { items_.reserve(n); }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }
    const R& last() const { return items_.last(); }
    const QList<R>& items() const { return items_; }

private:
    QList<R> items_;
};

}  // namespace zarv

Q_DECLARE_METATYPE(zarv::RecordRef)

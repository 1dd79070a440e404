#pragma once
// A record window's save over what other desks stored since the window loaded
// the record. The save reads the record again in its unit, after taking its row,
// and writes each field as the clerk left it: as stored now where the clerk did
// not change it, as typed where the clerk did. A field that both the clerk and
// another desk changed is refused, named with what it holds now; nothing is
// stored and the window shows the record as it stands.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "data/ZarvExport.h"
#include "data/frame/Frame.h"
#include "data/records/Record.h"
#include "platform/db/DbError.h"

namespace zarv {

class ZarvDBCall;

// One value of a loaded record, as the window handles it.
struct FieldEdit {
    QString property;  // the record property it shows
    QString caption;   // as the window labels it, for the refusal
    QString loaded;    // as the window showed it at the load
    QString typed;     // as it stands in the window now
    // How a stored text shows in the window (two places for an amount, the
    // day of a moment); as it is when empty.
    std::function<QString(const QString&)> shown = {};
};

// A field both changed: its caption, what it holds now and the record as stored.
class ZARVDLL_EXPORT StaleEdit : public db::DbError {
public:
    StaleEdit(const QString& caption, const QString& stored, const Record& record);
    const QString& caption() const noexcept { return caption_; }
    const QString& storedText() const noexcept { return stored_; }
    const Record& record() const noexcept { return *record_; }

private:
    QString caption_, stored_;
    std::shared_ptr<const Record> record_;
};

// The text to write for each edit, in their order; throws StaleEdit for the
// first field both changed (a change of both to the same text is none). A
// field the clerk left goes as stored: a text byte for byte (its outer blanks
// too, where the record was read with them kept), an amount or a date as the
// window shows the stored one. The comparisons take a stored text without its
// outer blanks, as a load shows it.
ZARVDLL_EXPORT QStringList freshTexts(const Record& stored, const std::vector<FieldEdit>& edits);

// The row another desk may store meanwhile: `key` equal to `id` in `table`;
// with no id, the one row of a setting (a rate, a deposit), `key` its column.
struct RowKey {
    const char* table;
    const char* key;
    QVariant id;
};

// A row that names a vehicle (a reservation, a policy): that vehicle's row first,
// as every unit that writes for a vehicle takes it, then the row; none when the
// row is gone.
ZARVDLL_EXPORT std::vector<RowKey> vehicleFirst(Frame& call, const char* table, const char* key, const QVariant& id);

// Takes each row in the order given (the lock order of the record's unit) and
// then reads the record with `read`, inside the caller's unit. A row or a
// record that is gone refuses the save with `gone`.
ZARVDLL_EXPORT void takeRows(Frame& call, const std::vector<RowKey>& rows, const QString& gone);
template <class Call, class Read>
auto storedAgain(Call& call, const std::vector<RowKey>& rows, Read read, const QString& gone) {
    takeRows(call, rows, gone);
    const BlanksKept keep;
    const auto found = read(call);
    if (found.isEmpty()) throw db::DbError(db::errc::RowNotFound, gone);
    return *found.begin();
}
// A setting of one row read again with `read`, its row taken; none stored
// reads as an empty record (the setting's write stores its row anew).
template <class Call, class Read>
auto storedSetting(Call& call, const char* table, const char* column, Read read) {
    takeRows(call, {{table, column, QVariant()}}, QString());
    const BlanksKept keep;
    const auto found = read(call);
    return found.isEmpty() ? std::decay_t<decltype(*found.begin())>() : *found.begin();
}

}  // namespace zarv

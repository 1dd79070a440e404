/*
 * Holds the one library of report commands and designs, and the paths that run and show them.
 * Registrations collect in a list at load time, and the first call of library() runs them all.
 * printRecord and showList turn a database error into a message and false, while showDesign and
 * previewRows let it pass to their caller. The remaining functions build design declarations and
 * size list columns, going from a field's name to a sample of its longest text.
 */
#include "app/reports/Reports.h"

#include "data/connection/ConnectDB.h"
#include "data/exchange/ConnectDB1.h"
#include "data/frame/DocumentNumber.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Ui.h"

namespace zarv::reports {

namespace {

// A static inside a function, not a global: registerReports is called while other source files
// initialise their own statics, in no fixed order, and this way the list exists at the first call.
std::vector<Registration>& registrations() {
    static std::vector<Registration> r;
    return r;
}

// Captions and titles are Chinese literals, which fromLatin1 would garble.
QString u(const char* s) { return QString::fromUtf8(s); }

// Money prints with two places: a field is money where every table that keeps
// a column of its name keeps an amount there (a fuel price per litre is a rate).
int moneyPlaces(const QString& field) {
    static const QHash<QString, bool> money = [] {
        QHash<QString, bool> out;
        for (const deploy::TableDef& t : deploy::Schema::instance().tables())
            for (const deploy::ColumnDef& c : t.columns) {
                const bool amount = c.type == deploy::ColumnType::Money;
                const QString key = c.name.toLower();
                // A name found in several tables stays money only while all of them agree: an
                // amount in one and a rate in another gives false, whichever comes first.
                const auto it = out.find(key);
                if (it == out.end())
                    out.insert(key, amount);
                else
                    *it = *it && amount;
            }
        return out;
    }();
    // A name that no table has is treated like a rate and gives -1.
    return money.value(field.toLower(), false) ? 2 : -1;
}

}  // namespace

// The result exists only to initialise the static flag in ZARV_REPORTS. A registration added after
// the first library() call is not run, because the library is built once.
bool registerReports(Registration r) {
    registrations().push_back(r);
    return true;
}

report::Databases databases() {
    return {{[] { return ConnectionSettings::fromStored().options; }, QString()},
            {[] { return ConnectDB1::settings().options; }, QLatin1String(db::kExchangeCatalog)}};
}

const report::Library& library() {
    static const report::Library lib = [] {
        report::Library l;
        l.commands.databases = databases();
        l.fieldPlaces = moneyPlaces;
        // A registration must work on the library it is given. Calling library() from inside one
        // would re-enter the initialisation of this static, which is undefined behaviour.
        for (Registration r : registrations()) r(l);
        return l;
    }();
    return lib;
}

const QString kNoRowsTitle = QStringLiteral("（没有符合条件的记录）");

void previewRows(const report::Design& d, const report::ReportData& data, QWidget* parent) {
    if (!data.rows.rows.isEmpty()) {
        report::preview(d, data, parent);
        return;
    }
    // The design belongs to the library and serves every later print, so the caption is changed on
    // a copy.
    report::Design titled = d;
    titled.caption += kNoRowsTitle;
    report::preview(titled, data, parent);
}

void showDesign(const report::Library& lib, const QString& name, QWidget* parent) {
    const report::Design* d = lib.design(name);
    if (!d) throw report::ReportError(report::errc::UnknownDesign, QStringLiteral("没有报表 %1。").arg(name));
    previewRows(*d, report::DataEnvironment::access(lib.commands, d->environment).rows(d->command), parent);
}

bool printRecord(QWidget* parent, const QString& design, const QVariantList& values, const report::Library& lib) {
    try {
        lib.print(design, values, parent);
        return true;
    } catch (const db::DbError& e) {
        ui::error(parent, report::errorText(e));
    }
    return false;
}

bool showList(QWidget* parent, const QString& design, const report::Library& lib) {
    const report::Design* d = lib.design(design);
    try {
        if (!d) throw report::ReportError(report::errc::UnknownDesign, QStringLiteral("没有报表 %1。").arg(design));
        // Because it lives inside the try block, the release comes before the handler opens its
        // message box.
        report::EnvironmentRelease release(d->environment);
        showDesign(lib, design, parent);
        return true;
    } catch (const db::DbError& e) {
        ui::error(parent, report::errorText(e));
    }
    return false;
}

// Lookup ignores case by lowering the field's name, so names added to the table must be written in
// lower case or they will not be found.
Key keyOf(const QString& field) {
    static const QHash<QString, Key> keys = [] {
        QHash<QString, Key> out;
        const auto add = [&out](Key k, std::initializer_list<const char*> fields) {
            for (const char* f : fields) out.insert(QString::fromUtf8(f), k);
        };
        add(Key::Contract, {"pactid", "htbh"});
        add(Key::Reservation, {"yudingnumber"});
        add(Key::Document, {"bh"});
        add(Key::Customer, {"customernumber"});
        add(Key::Plate, {"serialnumber", "sn", "车牌号"});
        add(Key::Identity, {"card", "licence", "license", "postidj", "dbrsfz", "sfz", "jsz"});
        add(Key::Phone, {"phone", "dphone", "phonej", "dbrmp", "dbrphone", "mobile", "tel", "fax"});
        return out;
    }();
    const QString f = field.toLower();
    // Tested before the table, so a name that merely contains the word is a phone too: "ShopPhone"
    // gives Key::Phone without being listed.
    if (f.contains(u"phone")) return Key::Phone;
    return keys.value(f, Key::None);
}

QString longestKey(Key key) {
    // Every digit of a moment at its widest.
    const QDateTime moment(QDate(2028, 12, 28), QTime(20, 28, 28));
    // Nine eights, used alone for a customer number and as a part of the contract and reservation
    // samples.
    const QString customer(kCustomerNumberLength, u'8');
    switch (key) {
        case Key::None:
            return QString();
        case Key::Contract:
            return documentNumber(QStringLiteral("HT"), moment, customer);
        case Key::Reservation:  // a swap's reservation has the longest prefix
            return documentNumber(QStringLiteral("HXYD"), moment, customer);
        case Key::Document:  // an accident's or a policy's
            return documentNumber(QStringLiteral("BXF"), moment);
        case Key::Customer:
            return customer;
        case Key::Plate:
            return QStringLiteral("京AD12345");
        case Key::Identity:
            return QStringLiteral("11010519881228882X");
        case Key::Phone:  // as long as the customer registration takes a mobile; a fax alike
            return QString(20, u'8');
    }
    return QString();
}

// The order of the tests decides. A key name comes first, so it is never sized as money or a date;
// then money, the two address names and the schema's types. An empty result means that no usual
// length is known.
QString usualLongest(const QString& field) {
    if (const Key k = keyOf(field); k != Key::None) return longestKey(k);
    const QString f = field.toLower();
    if (moneyPlaces(field) == 2) return QStringLiteral("1234567.89");
    // A party's street address, by which a reader tells the sellers, shops,
    // insurers, dealers and repair shops of a list apart; a postcode.
    if (f == u"address") return QStringLiteral("北京市朝阳区东三环北路28号");
    if (f == u"postid") return QStringLiteral("100010");
    bool date = false, time = false;
    for (const deploy::TableDef& t : deploy::Schema::instance().tables())
        for (const deploy::ColumnDef& c : t.columns)
            if (c.name.compare(field, Qt::CaseInsensitive) == 0) {
                // Types are gathered over all tables before choosing: a name kept as Date in one
                // table and DateTime in another gets the longer sample with the time.
                date = date || c.type == deploy::ColumnType::Date;
                time = time || c.type == deploy::ColumnType::DateTime;
            }
    // The three names listed get the date and time sample whatever type the schema gives them.
    if (time || f == u"dateon" || f == u"dateoff" || f == u"dateoffyuju") return QStringLiteral("2026-12-15 09:12:00");
    if (date) return QStringLiteral("2026-12-15");
    return QString();
}

report::Design fittedList(report::ListDef def) {
    // A sample the declaration sets itself is kept; only an empty one is filled in. The definition
    // was passed by value, so the caller's copy does not change.
    for (report::Column& c : def.columns)
        if (c.longest.isEmpty()) c.longest = usualLongest(c.field);
    return report::buildList(def);
}

report::Column column(const char* caption, const char* field, report::Align align, int weight) {
    return {u(caption), u(field), align, weight};
}

report::Field field(const char* caption, const char* field) { return {u(caption), u(field)}; }

report::ListDef listDesign(const char* name, const char* caption, const QString& env, const char* command) {
    report::ListDef s;
    s.name = u(name);
    s.caption = u(caption);
    s.environment = env;
    s.command = u(command);
    return s;
}

report::Design flatList(const char* name, const char* caption, const QString& env, const char* command,
                        std::vector<report::Column> columns, std::vector<report::Total> totals, const char* title) {
    report::ListDef s = listDesign(name, caption, env, command);
    s.columns = std::move(columns);
    s.totals = std::move(totals);
    // Without a title the field keeps the value ListDef gives it.
    if (title) s.title = u(title);
    return fittedList(s);
}

report::RecordDef recordDesign(const char* name, const char* caption, const QString& env, const char* command,
                               std::vector<report::Field> fields) {
    report::RecordDef s;
    s.name = u(name);
    s.caption = u(caption);
    s.environment = env;
    s.command = u(command);
    s.fields = std::move(fields);
    return s;
}

}  // namespace zarv::reports

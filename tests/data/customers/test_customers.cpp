/*
 * Checks the customer calls of ZarvDBCall on a live database: writes, readers and condition
 * searches. Two tables drive much of it: writeMethods() says which column, kind and size stand
 * behind each argument position, and readers() says which properties a read call fills. Fixture
 * rows go in by plain SQL and written rows are read back by plain SQL, so a write is not judged by
 * a reader that is itself under test. A customer and its row in jf belong together, and the write
 * tests watch both tables.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QScopeGuard>
#include <functional>
#include <set>

#include "data/ZarvDBCall.h"
#include "data/frame/TrimField.h"
#include "platform/db/Command.h"
#include "platform/db/Decimal.h"
#include "platform/db/RowSet.h"
#include "tests/support/DbTest.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zarv::test {
namespace {

using db::DbError;
using Row = QMap<QString, QString>;  // column in lower case -> stored value as text
// Keeps NULL apart from an empty text when rows are compared as text: a discount that was not
// given reads as this marker, an address given as "" reads as "".
const QString kNull = QStringLiteral("<NULL>");

// Decodes the literal as UTF-8, which the Chinese texts in this file need; Latin-1 would garble
// them.
QString q(const char* s) { return QString::fromUtf8(s); }

// ---------------------------------------------------------------------------
// Fixture rows

// Every column a customer row has, filled, for the readers' column tests.
struct FixtureCustomer {
    // Repeated outside the columns so that a test can find the row's ID with idOf().
    QString number;
    // A test may overwrite entries before the row is inserted. The reader tests later take their
    // expected values from this same map, so such changes must be made here and not in the
    // database.
    QVariantMap columns;  // column -> value as stored
};

// The text columns receive the number and their own name, for example "P001-Phone". A value that
// comes from the wrong column or from another customer's row is therefore recognisable at once.
FixtureCustomer fullCustomer(const QString& number, const QString& kind, const QString& shop) {
    FixtureCustomer c{number, {}};
    const char* const texts[] = {"CustomerName", "Address", "PostID", "Phone", "Fax", "Email", "Descriptio", "CType",
                                 "ShenHe", "Sex", "DBRName", "DBRSFZ", "DBRMP", "DBRPhone", "AddressJ",
                                 "PostIDJ", "PhoneJ", "DPhone", "Licence", "Card", "Image1", "Image2", "Image3",
                                 "Image4", "Delegate", "FZRLX", "MyBank", "BankNumber", "Charter", "Contract"};
    // The outer QString makes a plain string of the concatenation, whatever type the + operator
    // yields, before it is stored as a variant.
    for (const char* t : texts) c.columns[q(t)] = QString(number + u'-' + q(t));
    c.columns[q("CustomerNumber")] = number;
    c.columns[q("MyType")] = kind;
    c.columns[q("Status")] = q("使用");
    c.columns[q("RShop")] = shop;
    // These columns hold numbers, so the marker texts from above would not do. The values differ
    // from one another so that swapped columns show.
    c.columns[q("Discount")] = q("0.95");
    c.columns[q("DJZK")] = q("0.85");
    c.columns[q("Account")] = q("123.45");
    c.columns[q("LJGLS")] = q("1500.5");
    c.columns[q("JF")] = q("88");
    // Five different days keep swapped date columns visible. The reminder tests depend on month
    // and day: 2015-06-07 in MDate is what the reader table asks for with 2026-06-07, and 05-06
    // and 05-08 are asked for in the reminder test.
    c.columns[q("Age")] = q("1990-05-06");
    c.columns[q("MDate")] = q("2015-06-07");
    c.columns[q("BDate")] = q("1990-05-08");
    c.columns[q("LRSJ")] = q("2020-01-02");
    c.columns[q("RHSJ")] = q("2020-01-03");
    return c;
}

// Gives the tests direct access to the customer and jf tables beside the calls under test, so that
// a fixture can also hold states those calls refuse to create, such as an account without a
// customer.
class CustomersTest : public DbTest {
protected:
    // Names, marks and values are collected in one pass over the map, so the n-th question mark
    // belongs to the n-th column. Two entries A and B give "(A,B) VALUES (?,?)". Values are bound,
    // which lets names with apostrophes through; the column names go into the statement as they
    // are.
    void insert(const QVariantMap& columns) const {
        QStringList names, marks;
        QVariantList values;
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            names << it.key();
            marks << QStringLiteral("?");
            values << it.value();
        }
        exec(QStringLiteral("INSERT INTO customer (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')), values);
    }
    // toInt() gives 0 for a value that is no number, so a test checks for an ID above 0 before it
    // relies on one.
    int idOf(const QString& number) const {
        return scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = ?"), {number}).toInt();
    }
    // A table name cannot be a bound parameter, so it is put into the statement; pass literals of
    // this file.
    int count(const char* table) const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(q(table))).toInt();
    }
    // A stored row as text, the way the readers see values.
    Row rowOf(const char* table, const char* key, const QVariant& value) const {
        // Table and key column become part of the statement, the value is bound.
        auto c = raw();
        db::QueryRowSet rows(
            db::runStatement(*c, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(q(table), q(key)), {value}));
        Row out;
        // No such row gives an empty map. Tests use isEmpty() on it to show that an account or a
        // customer is gone, which differs from a row whose columns are NULL.
        if (rows.eof()) return out;
        // The names are lowered because the engines may report them in different case; look-ups in
        // a Row must use lower case too.
        for (int i = 0; i < rows.columnCount(); ++i)
            out[rows.columnName(i).toLower()] = TrimField(rows.value(i)).value_or(kNull);
        return out;
    }
    Row customerRow(int id) const { return rowOf("customer", "CustomerID", id); }
    // An account is found by the customer's number, not by its ID. A change of number therefore
    // has to move the account as well, or the customer loses it.
    Row accountRow(const QString& number) const { return rowOf("jf", "CustomerNumber", number); }
    // Writes the jf row alone and checks for no customer, which is how the tests create an account
    // that belongs to nobody.
    void openAccount(const QString& number, const QString& balance, const QString& points,
                     const QVariant& password = QVariant()) const {
        // Balance and points must be readable numbers, since the results of parse() are used
        // without a check. A password left out is bound as a null of type text, so the column
        // becomes NULL and not an empty password.
        exec(QStringLiteral("INSERT INTO jf (CustomerNumber, ZHYE, JF, MM) VALUES (?, ?, ?, ?)"),
             {number, QVariant::fromValue(*Decimal::parse(balance)), QVariant::fromValue(*Decimal::parse(points)),
              password.isValid() ? password : QVariant(QMetaType::fromType<QString>())});
    }
};

// ---------------------------------------------------------------------------
// Writes: every argument in its place, at its declared size

enum class ArgKind {
    Text,     // written as given
    Id,       // the customer's ID as text
    Money,    // the balance (currency)
    Rate,     // a number typed as text, kept as a number
    Count,    // kilometres or points typed as text
    Date,     // yyyy-MM-dd
    Ignored,  // received, never written by a change
};

// The place in the list is the place of the argument in the call. The size serves two tests: it
// sets the length of the generated text, and a size of 0 takes the argument out of the length
// test.
struct Arg {
    const char* column;
    ArgKind kind;
    int size;  // declared characters of a text parameter; 0 for currency and integer
};

using Invoke = std::function<void(ZarvDBCall&, const QVariantList&)>;

// args and invoke describe the same call and must agree in count and order, because invoke picks
// the values by position. A new parameter needs an entry in args and a shift of the later indexes
// in invoke.
struct WriteMethod {
    const char* name;
    // False means that the call changes a stored customer: the first argument is then its ID, and
    // the row has to exist beforehand.
    bool isAdd;
    std::vector<Arg> args;
    Invoke invoke;
};

// For parameters that take text. Where a lambda below passes a[i] without this helper, the value
// keeps its type, as the balance does with its Decimal.
QString s(const QVariantList& a, int i) { return a[i].toString(); }

// The calls resemble each other but differ in order and size, which is what this table pins down.
// Adding an individual takes PostIDJ before PhoneJ while changing one takes PhoneJ first, and
// CType may have 50 characters in the one and 10 in the other. The table is built on the first
// call and shared afterwards.
const std::vector<WriteMethod>& writeMethods() {
    using K = ArgKind;
    static const std::vector<WriteMethod> methods = {
        {"AddCustomersDep",
         true,
         {{"CustomerName", K::Text, 50}, {"Address", K::Text, 50},    {"PostID", K::Text, 50},
          {"Phone", K::Text, 30},        {"MyType", K::Text, 30},     {"Email", K::Text, 30},
          {"Fax", K::Text, 20},          {"Descriptio", K::Text, 100}, {"CustomerNumber", K::Text, 50},
          {"Discount", K::Rate, 50},     {"CType", K::Text, 50},      {"Status", K::Text, 50},
          {"ShenHe", K::Text, 50},       {"Account", K::Money, 0},    {"Sex", K::Text, 50},
          {"Age", K::Text, 50},          {"MDate", K::Date, 30},      {"DBRName", K::Text, 50},
          {"DBRSFZ", K::Text, 100},      {"DBRMP", K::Text, 30},      {"DBRPhone", K::Text, 30},
          {"AddressJ", K::Text, 100},    {"PostIDJ", K::Text, 100},   {"PhoneJ", K::Text, 100},
          {"DPhone", K::Text, 100},      {"LRSJ", K::Date, 100},      {"RHSJ", K::Date, 100},
          {"RShop", K::Text, 100}},
         [](ZarvDBCall& c, const QVariantList& a) {
             // 28 arguments. Account at index 13 and MDate at 16 go as variants, while the dates
             // LRSJ and RHSJ at 25 and 26 go as text.
             c.AddCustomersDep(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                               s(a, 9), s(a, 10), s(a, 11), s(a, 12), a[13], s(a, 14), s(a, 15), a[16], s(a, 17),
                               s(a, 18), s(a, 19), s(a, 20), s(a, 21), s(a, 22), s(a, 23), s(a, 24), s(a, 25),
                               s(a, 26), s(a, 27));
         }},
        {"ModifyCustomerDep",
         false,
         {{"CustomerID", K::Id, 0},      {"CustomerName", K::Text, 50}, {"Address", K::Text, 50},
          {"PostID", K::Text, 50},       {"Phone", K::Text, 30},        {"Email", K::Text, 30},
          {"Fax", K::Text, 30},          {"Descriptio", K::Text, 100},  {"CustomerNumber", K::Text, 50},
          {"Discount", K::Rate, 50},     {"CType", K::Text, 10},        {"Status", K::Text, 10},
          {"ShenHe", K::Text, 20},       {"Account", K::Ignored, 0},    {"Sex", K::Text, 50},
          {"Age", K::Text, 50},          {"MDate", K::Date, 30},        {"DBRName", K::Text, 50},
          {"DBRSFZ", K::Text, 100},      {"DBRMP", K::Text, 20},        {"DBRPhone", K::Text, 20},
          {"AddressJ", K::Text, 100},    {"PhoneJ", K::Text, 100},      {"PostIDJ", K::Text, 100},
          {"DPhone", K::Text, 100},      {"LRSJ", K::Date, 100},        {"RHSJ", K::Date, 100},
          {"RShop", K::Text, 100}},
         [](ZarvDBCall& c, const QVariantList& a) {
             // Also 28 arguments: the ID is added at the front and MyType is left out, so the
             // positions from Email (5) to AddressJ (21) equal those of the add. Indexes 22 and 23
             // are the swapped pair PhoneJ and PostIDJ.
             c.ModifyCustomerDep(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                                 s(a, 9), s(a, 10), s(a, 11), s(a, 12), a[13], s(a, 14), s(a, 15), a[16], s(a, 17),
                                 s(a, 18), s(a, 19), s(a, 20), s(a, 21), s(a, 22), s(a, 23), s(a, 24), s(a, 25),
                                 s(a, 26), s(a, 27));
         }},
        {"AddCustomersEnp",
         true,
         {{"CustomerName", K::Text, 50}, {"Delegate", K::Text, 50},    {"Address", K::Text, 50},
          {"PostID", K::Text, 50},       {"Phone", K::Text, 30},       {"MyType", K::Text, 30},
          {"Email", K::Text, 30},        {"PhoneJ", K::Text, 20},      {"MyBank", K::Text, 50},
          {"BankNumber", K::Text, 50},   {"Charter", K::Text, 20},     {"Contract", K::Text, 50},
          {"Descriptio", K::Text, 100},  {"CustomerNumber", K::Text, 50}, {"Discount", K::Rate, 50},
          {"CType", K::Text, 50},        {"Status", K::Text, 50},      {"ShenHe", K::Text, 50},
          {"Account", K::Money, 0},      {"LRSJ", K::Date, 30},        {"RHSJ", K::Date, 30},
          {"DBRName", K::Text, 50},      {"DBRSFZ", K::Text, 100},     {"DBRMP", K::Text, 20},
          {"DBRPhone", K::Text, 20},     {"Card", K::Text, 100},       {"FZRLX", K::Text, 100},
          {"DJZK", K::Rate, 100},        {"DPhone", K::Text, 100},     {"RShop", K::Text, 100}},
         [](ZarvDBCall& c, const QVariantList& a) {
             // 30 arguments. Here the balance and both dates, indexes 18 to 20, go as variants.
             c.AddCustomersEnp(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                               s(a, 9), s(a, 10), s(a, 11), s(a, 12), s(a, 13), s(a, 14), s(a, 15), s(a, 16),
                               s(a, 17), a[18], a[19], a[20], s(a, 21), s(a, 22), s(a, 23), s(a, 24), s(a, 25),
                               s(a, 26), s(a, 27), s(a, 28), s(a, 29));
         }},
        {"ModifyCustomerEnp",
         false,
         {{"CustomerID", K::Id, 0},      {"CustomerName", K::Text, 50}, {"Address", K::Text, 50},
          {"PostID", K::Text, 50},       {"Phone", K::Text, 30},        {"Email", K::Text, 30},
          {"PhoneJ", K::Text, 30},       {"Delegate", K::Text, 50},     {"MyBank", K::Text, 50},
          {"BankNumber", K::Text, 50},   {"Charter", K::Text, 50},      {"Contract", K::Text, 50},
          {"Descriptio", K::Text, 100},  {"CustomerNumber", K::Text, 50}, {"Discount", K::Rate, 50},
          {"CType", K::Text, 10},        {"Status", K::Text, 10},       {"ShenHe", K::Text, 20},
          {"Account", K::Ignored, 0},    {"LRSJ", K::Date, 30},         {"RHSJ", K::Date, 30},
          {"DBRName", K::Text, 50},      {"DBRSFZ", K::Text, 100},      {"DBRMP", K::Text, 20},
          {"DBRPhone", K::Text, 20},     {"Card", K::Text, 100},        {"FZRLX", K::Text, 100},
          {"DJZK", K::Rate, 100},        {"DPhone", K::Text, 100},      {"RShop", K::Text, 100}},
         [](ZarvDBCall& c, const QVariantList& a) {
             // The ID comes in and MyType drops out, and Delegate moves from index 1 to 7. From
             // MyBank at index 8 on, the order is that of the add.
             c.ModifyCustomerEnp(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                                 s(a, 9), s(a, 10), s(a, 11), s(a, 12), s(a, 13), s(a, 14), s(a, 15), s(a, 16),
                                 s(a, 17), a[18], a[19], a[20], s(a, 21), s(a, 22), s(a, 23), s(a, 24), s(a, 25),
                                 s(a, 26), s(a, 27), s(a, 28), s(a, 29));
         }},
        {"AddCustomers",
         true,
         {{"CustomerName", K::Text, 30}, {"Address", K::Text, 50},   {"Licence", K::Text, 50},
          {"Card", K::Text, 30},         {"Phone", K::Text, 30},     {"Email", K::Text, 30},
          {"Discount", K::Rate, 50},     {"Descriptio", K::Text, 100}, {"MyType", K::Text, 10},
          {"CustomerNumber", K::Text, 15}, {"CType", K::Text, 20},   {"Status", K::Text, 20},
          {"ShenHe", K::Text, 20},       {"Account", K::Money, 0},   {"Sex", K::Text, 50},
          {"Age", K::Text, 50},          {"DPhone", K::Text, 30},    {"MDate", K::Date, 30},
          {"BDate", K::Date, 30},        {"DBRName", K::Text, 50},   {"DBRSFZ", K::Text, 100},
          {"DBRMP", K::Text, 20},        {"DBRPhone", K::Text, 20},  {"Image1", K::Text, 100},
          {"Image2", K::Text, 100},      {"Image3", K::Text, 100},   {"Image4", K::Text, 100},
          {"LJGLS", K::Count, 100},      {"JF", K::Count, 100}},
         [](ZarvDBCall& c, const QVariantList& a) {
             // 29 arguments, with the balance at 13 and the dates MDate and BDate at 17 and 18 as
             // variants. This is the one add that takes kilometres and points, the last two.
             c.AddCustomers(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8), s(a, 9),
                            s(a, 10), s(a, 11), s(a, 12), a[13], s(a, 14), s(a, 15), s(a, 16), a[17], a[18], s(a, 19),
                            s(a, 20), s(a, 21), s(a, 22), s(a, 23), s(a, 24), s(a, 25), s(a, 26), s(a, 27), s(a, 28));
         }},
        {"ModifyCustomer",
         false,
         {{"CustomerID", K::Id, 0},      {"CustomerName", K::Text, 30}, {"Address", K::Text, 50},
          {"Licence", K::Text, 50},      {"Card", K::Text, 20},         {"Phone", K::Text, 30},
          {"Email", K::Text, 30},        {"Discount", K::Rate, 50},     {"Descriptio", K::Text, 100},
          {"MyType", K::Text, 10},       {"CustomerNumber", K::Text, 15}, {"CType", K::Text, 10},
          {"Status", K::Text, 15},       {"ShenHe", K::Text, 20},       {"Account", K::Ignored, 0},
          {"Sex", K::Text, 50},          {"Age", K::Text, 50},          {"DPhone", K::Text, 30},
          {"MDate", K::Date, 30},        {"BDate", K::Date, 30},        {"DBRName", K::Text, 50},
          {"DBRSFZ", K::Text, 100},      {"DBRMP", K::Text, 20},        {"DBRPhone", K::Text, 20},
          {"Image1", K::Text, 100},      {"Image2", K::Text, 100},      {"Image3", K::Text, 100},
          {"Image4", K::Text, 100},      {"LJGLS", K::Ignored, 100},    {"JF", K::Ignored, 100}},
         [](ZarvDBCall& c, const QVariantList& a) {
             // The ID in front shifts the arguments of the add by one, so the variants stand at
             // 14, 18 and 19. Kilometres and points are still received, and their length is still
             // checked, but they must not be written.
             c.ModifyCustomer(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                              s(a, 9), s(a, 10), s(a, 11), s(a, 12), s(a, 13), a[14], s(a, 15), s(a, 16), s(a, 17),
                              a[18], a[19], s(a, 20), s(a, 21), s(a, 22), s(a, 23), s(a, 24), s(a, 25), s(a, 26),
                              s(a, 27), s(a, 28), s(a, 29));
         }},
    };
    return methods;
}

// A value for argument k (from 1) that no other argument has: text as long as its
// parameter allows, counted in characters.
QVariant valueFor(const Arg& a, int k, int customerId) {
    // Values differ by position, so two swapped arguments cannot pass unnoticed.
    switch (a.kind) {
        case ArgKind::Text: {
            // For k = 3 and size 50 this is "k3" and 48 times the same Chinese character: 50
            // characters, but 146 bytes in UTF-8. A limit counted in bytes would refuse it.
            QString v = QStringLiteral("k%1").arg(k);
            while (v.size() < a.size) v += u'字';
            return v;
        }
        case ArgKind::Id:
            return QString::number(customerId);
        case ArgKind::Money:
            return QVariant::fromValue(Decimal(1000 + k, 2));
        case ArgKind::Rate:
            // Padded to two digits: argument 1 gives "0.01" and argument 10 gives "0.10". Without
            // the padding both would be 0.1 once stored as numbers.
            return QStringLiteral("0.%1").arg(k, 2, 10, QChar(u'0'));
        case ArgKind::Count:
            return QStringLiteral("%1.5").arg(k);
        case ArgKind::Date:
            // The position becomes the day of the month, so a date argument has to stand at
            // position 31 or earlier. The latest one now is at 27.
            return QStringLiteral("2021-03-%1").arg(k, 2, 10, QChar(u'0'));
        case ArgKind::Ignored:
            // Differs from what existingCustomer() stores (balance 50, points 5, kilometres 100),
            // so a change that did write it would be caught. The kind of value follows the
            // parameter: text where a size is declared, currency otherwise.
            return a.size ? QVariant(QStringLiteral("777")) : QVariant::fromValue(Decimal(99999, 2));
    }
    // Not reached while the switch covers every kind; it gives the function a result on all paths.
    return {};
}

// What the column holds after the value was written.
QString storedForm(const Arg& a, const QVariant& v) {
    // A number typed as text loses its form when it is stored: "0.10" is sent, and the column
    // reads as the parsed number does. Running the expected value through the same parse and
    // toString keeps the comparison exact. Dates and texts come back as they were sent.
    switch (a.kind) {
        case ArgKind::Money:
            return v.value<Decimal>().toString();
        case ArgKind::Rate:
        case ArgKind::Count:
            return Decimal::parse(v.toString())->toString();
        default:
            return v.toString();
    }
}

// Positions are counted from 1, as valueFor() expects. customerId matters to the calls that begin
// with an ID; an add ignores it.
QVariantList argumentsFor(const WriteMethod& m, int customerId) {
    QVariantList out;
    for (size_t i = 0; i < m.args.size(); ++i) out << valueFor(m.args[i], int(i) + 1, customerId);
    return out;
}

class WriteOrderTest : public CustomersTest {
protected:
    // A customer of every field, with a balance, points and kilometres and an open account.
    int existingCustomer(const QString& kind) {
        // The number is fixed and customer numbers are unique, so the rows must be deleted before
        // this is called again in the same test.
        FixtureCustomer c = fullCustomer(QStringLiteral("OLD1"), kind, QStringLiteral("东城店"));
        c.columns[q("Account")] = q("50");
        c.columns[q("JF")] = q("5");
        c.columns[q("LJGLS")] = q("100");
        insert(c.columns);
        // Opened with the same balance and points as the customer row, the state in which the two
        // tables normally stand.
        openAccount(QStringLiteral("OLD1"), QStringLiteral("50"), QStringLiteral("5"), QStringLiteral("$argon2id$stored"));
        return idOf(QStringLiteral("OLD1"));
    }
};

TEST_F(WriteOrderTest, EveryArgumentReachesItsOwnColumnAndNoOther) {
    for (const WriteMethod& m : writeMethods()) {
        SCOPED_TRACE(m.name);
        // The kind is read from the method's name, so a call for companies meets a company.
        const QString kind = QString::fromUtf8(QByteArray(m.name).contains("Enp") ? "企业" : "个人");
        const int existing = m.isAdd ? 0 : existingCustomer(kind);
        // Both rows are copied before the call. For a change they are the yardstick: what the call
        // does not write has to be the same afterwards.
        const Row before = m.isAdd ? Row() : customerRow(existing);
        const Row accountBefore = m.isAdd ? Row() : accountRow(QStringLiteral("OLD1"));
        const QVariantList args = argumentsFor(m, existing);
        QString number;
        // The generated number. In a change it differs from OLD1, so each change here also
        // renumbers the customer and has to carry the account along.
        for (size_t i = 0; i < m.args.size(); ++i)
            if (q(m.args[i].column) == QLatin1String("CustomerNumber")) number = args[int(i)].toString();

        {
            // The block ends the object before the rows are read back with plain SQL.
            ZarvDBCall call;
            ASSERT_NO_THROW(m.invoke(call, args));
        }
        // An added customer can be found just by its number; a changed one must still have its old
        // ID.
        const int id = m.isAdd ? idOf(number) : existing;
        ASSERT_GT(id, 0);
        const Row after = customerRow(id);

        // What the row must hold: the old row (a change) or an empty one (an add), with
        // each written argument in its own column.
        Row expected = before;
        if (m.isAdd) {
            // The column names are taken from the stored row itself. A column that no argument
            // supplies is thus expected to be NULL, even one added to the table later.
            for (auto it = after.begin(); it != after.end(); ++it) expected[it.key()] = kNull;
            expected[QStringLiteral("customerid")] = QString::number(id);
            // These three are numbers that start at 0 instead of NULL when the call does not
            // supply them. The loop below overwrites those it does supply.
            for (const char* zero : {"account", "ljgls", "jf"}) expected[q(zero)] = QStringLiteral("0");
        }
        for (size_t i = 0; i < m.args.size(); ++i) {
            const Arg& a = m.args[i];
            // An ignored argument leaves the old value expected: the call is sent another balance,
            // and the column must still read 50. The ID selects the row and is not written.
            if (a.kind == ArgKind::Ignored || a.kind == ArgKind::Id) continue;
            expected[q(a.column).toLower()] = storedForm(a, args[int(i)]);
        }
        // Goes through the whole row and not just the written columns, so an argument that landed
        // in a second column as well is found.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << "column " << it.key().toStdString();

        // The member account: opened with the new customer's balance, or kept as it was
        // and moved to the new number.
        const Row account = accountRow(number);
        ASSERT_FALSE(account.isEmpty());
        if (m.isAdd) {
            EXPECT_EQ(account.value(QStringLiteral("zhye")), after.value(QStringLiteral("account")));
            EXPECT_EQ(account.value(QStringLiteral("jf")), after.value(QStringLiteral("jf")));
            EXPECT_EQ(account.value(QStringLiteral("mm")), kNull);  // no password until one is set
        } else {
            // The account's own ID is among the values kept, which shows that the same row was
            // given the new number and not a new row opened with copied values.
            for (const char* kept : {"zhye", "jf", "mm", "id"})
                EXPECT_EQ(account.value(q(kept)), accountBefore.value(q(kept))) << kept;
            EXPECT_TRUE(accountRow(QStringLiteral("OLD1")).isEmpty());
        }
        // One account for one customer, after an add as well as after a change.
        EXPECT_EQ(count("jf"), count("customer"));
        // The next method starts from empty tables: it may insert OLD1 again, and its generated
        // numbers can repeat those of this one.
        exec(QStringLiteral("DELETE FROM jf"));
        exec(QStringLiteral("DELETE FROM customer"));
    }
}

TEST_F(WriteOrderTest, EveryTextParameterRefusesOneCharacterMoreThanDeclared) {
    for (const WriteMethod& m : writeMethods()) {
        SCOPED_TRACE(m.name);
        const int existing = m.isAdd ? 0 : existingCustomer(QStringLiteral("个人"));
        const Row before = m.isAdd ? Row() : customerRow(existing);
        for (size_t i = 0; i < m.args.size(); ++i) {
            const Arg& a = m.args[i];
            if (a.size == 0) continue;
            SCOPED_TRACE(a.column);
            // All other arguments are valid, so a refusal can come only from the one replaced in
            // the next line.
            QVariantList args = argumentsFor(m, existing);
            // A parameter of 50 gets 51 characters. They are digits, so a rate is not refused for
            // being no number; and for a date the length has to be checked before the form, or the
            // error would be a different one.
            args[int(i)] = QString(a.size + 1, QChar(u'1'));
            // A new object for each attempt, so that no attempt depends on the state an earlier
            // refusal left.
            ZarvDBCall call;
            try {
                m.invoke(call, args);
                ADD_FAILURE() << "accepted " << a.size + 1 << " characters";
            } catch (const DbError& e) {
                EXPECT_EQ(e.number(), db::errc::ValueTooLong);
            }
        }
        // None of the refused calls may leave a row: there are none after the adds and the one
        // existing customer after the changes.
        EXPECT_EQ(count("customer"), m.isAdd ? 0 : 1);
        if (!m.isAdd) {
            EXPECT_EQ(customerRow(existing), before);
        }
        exec(QStringLiteral("DELETE FROM jf"));
        exec(QStringLiteral("DELETE FROM customer"));
    }
}

TEST_F(WriteOrderTest, ValuesThatDoNotFitTheirTypeAreRefused) {
    const int existing = existingCustomer(QStringLiteral("个人"));
    const Row before = customerRow(existing);
    // Two kinds of refusal: the ID and the currency amount fail as TypeMismatch, while rates,
    // counts and dates that arrive as text are refused as ProcedureRefused. The dates cover a
    // wrong form, 2021/3/5, and a right form for a day that does not exist, 2021-02-30.
    struct Case {
        const char* method;
        const char* column;
        QVariant value;
        int error;
    } cases[] = {
        {"ModifyCustomerDep", "CustomerID", q("12a"), db::errc::TypeMismatch},
        {"AddCustomersDep", "Account", q("十元"), db::errc::TypeMismatch},
        {"AddCustomersEnp", "DJZK", q("八五折"), db::errc::ProcedureRefused},
        {"ModifyCustomerEnp", "Discount", q("0.9x"), db::errc::ProcedureRefused},
        {"AddCustomers", "LJGLS", q("many"), db::errc::ProcedureRefused},
        {"AddCustomersDep", "MDate", q("2021/3/5"), db::errc::ProcedureRefused},
        {"ModifyCustomer", "BDate", q("2021-02-30"), db::errc::ProcedureRefused},
        {"AddCustomersEnp", "CustomerNumber", q(""), db::errc::ProcedureRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.column);
        // Stays null when the name is not in writeMethods(), and the assertion after the loop then
        // reports the slip in the case.
        const WriteMethod* m = nullptr;
        for (const WriteMethod& w : writeMethods())
            if (qstrcmp(w.name, c.method) == 0) m = &w;
        ASSERT_TRUE(m);
        QVariantList args = argumentsFor(*m, existing);
        // A column name that matches nothing would leave the arguments valid, and the case would
        // fail as "accepted".
        for (size_t i = 0; i < m->args.size(); ++i)
            if (qstrcmp(m->args[i].column, c.column) == 0) args[int(i)] = c.value;
        ZarvDBCall call;
        try {
            m->invoke(call, args);
            ADD_FAILURE() << "accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), c.error) << e.description().toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
    EXPECT_EQ(count("customer"), 1);
    EXPECT_EQ(customerRow(existing), before);
}

// ---------------------------------------------------------------------------
// Writes: the unit of a customer and its member account

class CustomerWriteTest : public CustomersTest {
protected:
    // A plain individual add with the values that matter here.
    static void addIndividual(ZarvDBCall& call, const QString& number, const QVariant& account = q("0"),
                              const QString& name = q("张三")) {
        // Number, balance and name are the values a test can vary; the rest is fixed. The invalid
        // QVariant stands for no date, and the balance defaults to 0, so an add that wrongly
        // overwrote an account would show.
        call.AddCustomersDep(name, q(""), q(""), q(""), q("个人"), q(""), q(""), q(""), number, q("1"), q("临时"),
                             q("使用"), q("李经理"), account, q("男"), q(""), QVariant(), q(""), q(""), q(""), q(""),
                             q(""), q(""), q(""), q("13900001111"), q(""), q(""), q("东城店"));
    }
    static void addCompany(ZarvDBCall& call, const QString& number) {
        // The two dates are passed as QDate values and not as text, the other form these
        // parameters accept.
        call.AddCustomersEnp(q("甲公司"), q(""), q(""), q(""), q(""), q("企业"), q(""), q(""), q(""), q(""), q(""),
                             q("王联系"), q(""), number, q("0.9"), q("临时"), q("使用"), q("李经理"), q("0"),
                             QDate(2024, 1, 2), QDate(2024, 1, 3), q(""), q(""), q(""), q(""), q(""), q("法人代表"),
                             q("0.8"), q(""), q("东城店"));
    }
    static void addAllKinds(ZarvDBCall& call, const QString& number) {
        // The call that takes any kind, here used for an individual; its last two arguments,
        // kilometres and points, are left empty.
        call.AddCustomers(q("丙"), q(""), q(""), q(""), q(""), q(""), q("1"), q(""), q("个人"), number, q("临时"),
                          q("使用"), q("李经理"), q("0"), q(""), q(""), q(""), QVariant(), QVariant(), q(""), q(""), q(""),
                          q(""), q(""), q(""), q(""), q(""), q(""), q(""));
    }
    static void expectRefused(const std::function<void()>& f, const QString& message) {
        try {
            // Both the error number and the exact message count, since the message is what the
            // user reads. An exception of another type is not caught here and fails the test.
            f();
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), db::errc::ProcedureRefused);
            EXPECT_EQ(e.description(), message);
        }
    }
};

TEST_F(CustomerWriteTest, ATakenCustomerNumberIsRefusedByEveryAdd) {
    {
        // The balance of 20 marks this account. The attempts below bring 0, so a change to it
        // would be seen.
        ZarvDBCall call;
        addIndividual(call, q("C001"), q("20"));
    }
    // Wraps the three adds in one signature, so that each spelling of the number is tried with
    // each of them: nine refusals.
    const std::function<void(ZarvDBCall&, const QString&)> adds[] = {
        [](ZarvDBCall& c, const QString& n) { addIndividual(c, n); },
        [](ZarvDBCall& c, const QString& n) { addCompany(c, n); },
        [](ZarvDBCall& c, const QString& n) { addAllKinds(c, n); },
    };
    // The number compares as every lookup compares it: without Latin case or trailing blanks.
    for (const QString& taken : {q("C001"), q("c001"), q("C001   ")}) {
        for (const auto& add : adds) {
            ZarvDBCall call;
            expectRefused([&] { add(call, taken); }, q("编号重复"));
        }
    }
    EXPECT_EQ(count("customer"), 1);
    EXPECT_EQ(count("jf"), 1);
    EXPECT_EQ(accountRow(q("C001")).value(q("zhye")), q("20"));
    // The database itself holds numbers unique, whoever writes.
    EXPECT_THROW(insert({{q("CustomerNumber"), q("C001")}, {q("CustomerName"), q("x")}}), DbError);
}

TEST_F(CustomerWriteTest, AnAccountThatCannotBeOpenedLeavesNoCustomerBehind) {
    // An account left under the number from elsewhere: the new customer must not take it over.
    openAccount(q("C009"), q("300"), q("40"), q("$argon2id$someone"));
    const std::function<void(ZarvDBCall&)> adds[] = {
        [](ZarvDBCall& c) { addIndividual(c, q("C009")); },
        [](ZarvDBCall& c) { addCompany(c, q("C009")); },
        [](ZarvDBCall& c) { addAllKinds(c, q("C009")); },
    };
    // In each case the customer could be stored but its account could not. The add must then take
    // back the customer too, as the count below shows.
    for (const auto& add : adds) {
        ZarvDBCall call;
        expectRefused([&] { add(call); }, q("该客户编号已有会员账户，客户未添加。"));
    }
    EXPECT_EQ(count("customer"), 0);
    const Row account = accountRow(q("C009"));
    // The balance and password of the account found there are unchanged; none of the adds may hand
    // someone else's money to a new customer.
    EXPECT_EQ(account.value(q("zhye")), q("300"));
    EXPECT_EQ(account.value(q("mm")), q("$argon2id$someone"));

    // Inside a caller's unit the refusal takes back only the add.
    ZarvDBCall call;
    // C010 is added first and has to survive the refusal of C009 in the same unit. After the
    // commit there is one customer and there are two accounts: that of C010 and the one left from
    // the start.
    call.BeginTrans();
    addIndividual(call, q("C010"));
    EXPECT_THROW(addIndividual(call, q("C009")), DbError);
    call.CommitTrans();
    EXPECT_EQ(count("customer"), 1);
    EXPECT_EQ(count("jf"), 2);
}

TEST_F(CustomerWriteTest, AddJFNumberOpensOnlyAMissingAccountOfAStoredCustomer) {
    {
        ZarvDBCall call;
        addIndividual(call, q("C001"), q("15.5"));
        // What the registration windows call next: harmless, the account is open.
        EXPECT_TRUE(call.AddJFNumber(q("C001")).isNull());
        // Another letter case finds the same customer, whose account is already open.
        call.AddJFNumber(q("c001"));
        // No customer of that number: no account that a later customer would inherit.
        call.AddJFNumber(q("N404"));
        // An apostrophe and a percent sign in the number must be taken literally; no such customer
        // is stored yet.
        call.AddJFNumber(q("O'Neil 100%"));
    }
    // Four calls and still one account: two found it open, and two found no customer to open one
    // for.
    EXPECT_EQ(count("jf"), 1);
    EXPECT_EQ(accountRow(q("C001")).value(q("zhye")), q("15.5"));

    // A customer stored without its account (as older data has it) gets one with its
    // balance and points, and no password.
    insert({{q("CustomerNumber"), q("O'Neil 100%")}, {q("CustomerName"), q("老客户")}, {q("Account"), q("8")},
            {q("JF"), q("3")}});
    {
        ZarvDBCall call;
        call.AddJFNumber(q("O'Neil 100%"));
    }
    const Row account = accountRow(q("O'Neil 100%"));
    // The number is stored with its apostrophe and percent sign exactly as the customer has it.
    EXPECT_EQ(account.value(q("customernumber")), q("O'Neil 100%"));
    EXPECT_EQ(account.value(q("zhye")), q("8"));
    EXPECT_EQ(account.value(q("jf")), q("3"));
    EXPECT_EQ(account.value(q("mm")), kNull);
    EXPECT_EQ(count("jf"), 2);
}

TEST_F(CustomerWriteTest, EmptyTextsStayEmptyAndEmptyNumbersAndDatesStayUnset) {
    {
        ZarvDBCall call;
        // A mix of absent values: null texts for Delegate and DPhone, empty texts for Discount and
        // DJZK, invalid variants for the balance and LRSJ, and a real date, the leap day, for
        // RHSJ.
        call.AddCustomersEnp(q("乙公司"), QString(), q(""), q(""), q(""), q("企业"), q(""), q(""), q(""), q(""),
                             q(""), q(""), q(""), q("E100"), q(""), q(""), q(""), q(""), QVariant(), QVariant(),
                             QDate(2024, 2, 29), q(""), q(""), q(""), q(""), q(""), q(""), q(""), QString(), q(""));
    }
    const Row row = customerRow(idOf(q("E100")));
    EXPECT_EQ(row.value(q("delegate")), q(""));  // given as a null text
    EXPECT_EQ(row.value(q("dphone")), q(""));
    EXPECT_EQ(row.value(q("address")), q(""));
    // An empty text cannot be kept as a number, so the rates become NULL, whereas the text columns
    // above stay "".
    EXPECT_EQ(row.value(q("discount")), kNull);
    EXPECT_EQ(row.value(q("djzk")), kNull);
    EXPECT_EQ(row.value(q("lrsj")), kNull);
    EXPECT_EQ(row.value(q("rhsj")), q("2024-02-29"));  // a date value arrives as its ISO text
    // The balance is the exception among the numbers: not given, it is 0 and not NULL.
    EXPECT_EQ(row.value(q("account")), q("0"));
}

TEST_F(CustomerWriteTest, AChangeNeverTouchesBalancePointsOrKindAndRefusesWhatItCannotDo) {
    {
        // C002 is there to be in the way later, when the first customer tries to take its number.
        ZarvDBCall call;
        addIndividual(call, q("C001"));
        addIndividual(call, q("C002"));
    }
    // Money and points arrive meanwhile, as top-ups and settlements bring them.
    exec(q("UPDATE customer SET Account = 75.25, JF = 12, LJGLS = 300 WHERE CustomerNumber = 'C001'"));
    // Set in both tables alike, because the balance and points are held in the customer row and in
    // the account.
    exec(q("UPDATE jf SET ZHYE = 75.25, JF = 12, MM = '$argon2id$x' WHERE CustomerNumber = 'C001'"));
    const int id = idOf(q("C001"));
    {
        ZarvDBCall call;
        // The edit window still shows the balance it loaded: 0.
        call.ModifyCustomer(QString::number(id), q("张三丰"), q(""), q(""), q(""), q(""), q(""), q("1"), q(""),
                            q("企业"), q("C001"), q("临时"), q("使用"), q("李"), q("0"), q(""), q(""), q(""), QVariant(),
                            QVariant(), q(""), q(""), q(""), q(""), q(""), q(""), q(""), q(""), q("0"), q("0"));
    }
    // The call sent 0 for balance, kilometres and points. The stored 75.25, 300 and 12 have to
    // stay, or saving an edit window would undo a payment made in the meantime.
    Row row = customerRow(id);
    EXPECT_EQ(row.value(q("customername")), q("张三丰"));
    EXPECT_EQ(row.value(q("account")), q("75.25"));
    EXPECT_EQ(row.value(q("jf")), q("12"));
    EXPECT_EQ(row.value(q("ljgls")), q("300"));
    EXPECT_EQ(row.value(q("mytype")), q("企业"));  // the all-kinds change sends the kind
    Row account = accountRow(q("C001"));
    EXPECT_EQ(account.value(q("zhye")), q("75.25"));
    EXPECT_EQ(account.value(q("mm")), q("$argon2id$x"));

    // Varies the ID and the number alone, so each refusal below has one cause.
    const auto modify = [](int customerId, const QString& number) {
        ZarvDBCall call;
        call.ModifyCustomerDep(QString::number(customerId), q("张三"), q(""), q(""), q(""), q(""), q(""), q(""),
                               number, q("1"), q("临时"), q("使用"), q("李"), q("0"), q("男"), q(""), QVariant(),
                               q(""), q(""), q(""), q(""), q(""), q(""), q(""), q("139"), q(""), q(""), q("东城店"));
    };
    // Four refusals: a number of another customer, in other letter case; no number; an ID without
    // a row; and a number under which an account without a customer exists.
    expectRefused([&] { modify(id, q("c002")); }, q("编号重复"));
    expectRefused([&] { modify(id, q("")); }, q("客户编号不能为空"));
    expectRefused([&] { modify(999999, q("C777")); }, q("该客户已不存在，未能修改。"));
    openAccount(q("C888"), q("1"), q("0"));
    expectRefused([&] { modify(id, q("C888")); }, q("该客户编号已有会员账户，未能修改。"));
    // The refused changes left the old number in place, so the row can still be renumbered below.
    EXPECT_EQ(customerRow(id).value(q("customernumber")), q("C001"));

    // A new number takes the account along, balance and password with it.
    modify(id, q("C100"));
    row = customerRow(id);
    EXPECT_EQ(row.value(q("customernumber")), q("C100"));
    EXPECT_EQ(row.value(q("mytype")), q("企业"));  // the kind-specific change sends no kind
    EXPECT_TRUE(accountRow(q("C001")).isEmpty());
    account = accountRow(q("C100"));
    EXPECT_EQ(account.value(q("zhye")), q("75.25"));
    EXPECT_EQ(account.value(q("mm")), q("$argon2id$x"));
    // The accounts of C100 and C002 and the one opened by hand under C888; the move has created no
    // extra row.
    EXPECT_EQ(count("jf"), 3);
}

TEST_F(CustomerWriteTest, ADeleteTakesTheAccountAlongSoALaterCustomerStartsAfresh) {
    {
        ZarvDBCall call;
        addIndividual(call, q("C001"));
        addIndividual(call, q("C002"));
    }
    // Points and a password give the account something a successor could inherit. The balance
    // stays 0, because a customer with money cannot be deleted.
    exec(q("UPDATE jf SET JF = 40, MM = '$argon2id$old' WHERE CustomerNumber = 'C001'"));
    const int id = idOf(q("C001"));
    {
        ZarvDBCall call;
        // An empty list means that no hire refers to the customer, so the delete may go ahead.
        EXPECT_EQ(call.ShowCustomersCanBeDele(QString::number(id)).count(), 0);
        call.RemoveCustomer(QString::number(id));
        call.RemoveCustomer(q("999999"));  // already gone: nothing to refuse
    }
    EXPECT_EQ(count("customer"), 1);
    EXPECT_TRUE(accountRow(q("C001")).isEmpty());
    EXPECT_FALSE(accountRow(q("C002")).isEmpty());
    {
        ZarvDBCall call;
        // A company this time: the number is free again for any kind of customer.
        addCompany(call, q("C001"));
    }
    const Row account = accountRow(q("C001"));
    // A fresh account: neither the 40 points nor the old password has passed to the new holder of
    // the number.
    EXPECT_EQ(account.value(q("jf")), q("0"));
    EXPECT_EQ(account.value(q("mm")), kNull);
}

TEST_F(CustomerWriteTest, ACustomerWithContractsOrMoneyStays) {
    {
        ZarvDBCall call;
        addIndividual(call, q("C001"));
        addIndividual(call, q("C002"));
        addIndividual(call, q("C003"));
    }
    const int withHires = idOf(q("C001"));
    // A finished hire and one with an empty status both count against the delete. The third
    // belongs to an ID that no customer here has and must not appear in the list.
    exec(q("INSERT INTO hire (CustomerID, PactID, Status) VALUES (?, 'HT1', '完成')"), {withHires});
    exec(q("INSERT INTO hire (CustomerID, PactID, Status) VALUES (?, 'HT2', '')"), {withHires});
    exec(q("INSERT INTO hire (CustomerID, PactID, Status) VALUES (?, 'HT3', '')"), {idOf(q("C003")) + 100});
    // The balance is set in the account alone for C002 and in the customer row alone for C003.
    // Either is enough to refuse the delete, and so is a single cent.
    exec(q("UPDATE jf SET ZHYE = 0.01 WHERE CustomerNumber = 'C002'"));
    exec(q("UPDATE customer SET Account = 5 WHERE CustomerNumber = 'C003'"));

    ZarvDBCall call;
    const auto hires = call.ShowCustomersCanBeDele(QString::number(withHires));
    ASSERT_EQ(hires.count(), 2);
    // Collections count from 1. The hire stored first comes first, and of the two properties
    // looked at just its ID is filled.
    EXPECT_EQ(hires.item(1).text(HireAdd::P_ID), scalar(q("SELECT HireID FROM hire WHERE PactID = 'HT1'")).toString());
    EXPECT_TRUE(hires.item(1).isEmpty(HireAdd::P_CustomerID));
    expectRefused([&] { call.RemoveCustomer(QString::number(withHires)); }, q("该客户有租车记录，不能删除。"));
    expectRefused([&] { call.RemoveCustomer(QString::number(idOf(q("C002")))); }, q("该客户的账户还有余额，不能删除。"));
    expectRefused([&] { call.RemoveCustomer(QString::number(idOf(q("C003")))); }, q("该客户的账户还有余额，不能删除。"));
    // Each refused delete leaves both the customer and its account.
    EXPECT_EQ(count("customer"), 3);
    EXPECT_EQ(count("jf"), 3);
}

TEST_F(CustomerWriteTest, AnUnconnectedObjectWritesNothing) {
    breakConnection();
    ZarvDBCall call;
    ASSERT_FALSE(call.DBConnected());
    // Without a connection the writes return quietly instead of throwing, so the caller learns of
    // the failure from DBConnected() or from the messages.
    for (const WriteMethod& m : writeMethods()) EXPECT_NO_THROW(m.invoke(call, argumentsFor(m, 1))) << m.name;
    EXPECT_TRUE(call.AddJFNumber(q("C001")).isNull());
    EXPECT_NO_THROW(call.RemoveCustomer(q("1")));
    // Both texts come from creating the object; the eight calls since then have added none.
    EXPECT_EQ(messages.size(), 2);  // only those of the failed connection
    EXPECT_EQ(count("customer"), 0);
    EXPECT_EQ(count("jf"), 0);
}

// ---------------------------------------------------------------------------
// Readers: which properties each fills, from which column

struct Reader {
    // Not just a label: isIndividualReader() looks for "Enp" in it to decide which fixture
    // customer the reader is expected to find.
    const char* name;
    // Reads the records that hold the customer of the given number and ID.
    std::function<Collection<Customer>(ZarvDBCall&, const QString& number, int id, const QString& shop)> read;
    // Names as in Customer::meta(), separated by exactly one blank, because the list is split at
    // blanks. Where a literal continues on the next line, the blank before the break is needed.
    const char* properties;  // the properties filled; every other stays empty
    bool silent;             // a failing command gives an empty collection
};

// One entry per read call, with the arguments that make it find the fixture customer. The searches
// by name part use the number and "-CustomerName", which fits the texts of fullCustomer(), and the
// reminder is asked for the day of MDate.
const std::vector<Reader>& readers() {
    using C = ZarvDBCall;
    static const std::vector<Reader> list = {
        {"ShowCustomers", [](C& c, const QString&, int, const QString&) { return c.ShowCustomers(); },
         "ID CustomerName Address Licence Card Phone Discount Email Descriptio CustomerNumber CType Status ShenHe "
         "Account Sex Age Dphone MDate BDate DBRName DBRSFZ DBRMP DBRPhone Image1 Image2 Image3 Image4 LJGLS JF",
         false},
        {"ShowCustomerDepByID", [](C& c, const QString&, int id, const QString&) { return c.ShowCustomerDepByID(id); },
         "ID CustomerName Delegate Address PostID Contract Phone Fax Email CustomerNumber Descriptio Discount CType "
         "Status ShenHe Account Sex Age MDate BDate DBRName DBRSFZ DBRMP DBRPhone Image1 Image2 Image3 Image4 LJGLS "
         "JF AddressJ PostIDJ PhoneJ LRSJ RHSJ Dphone RShop",
         true},
        {"ShowCustomersDep", [](C& c, const QString&, int, const QString&) { return c.ShowCustomersDep(); },
         "ID CustomerName RShop Address PostID Phone Fax Email CustomerNumber Descriptio Discount CType Status "
         "ShenHe Account AddressJ PostIDJ PhoneJ LRSJ RHSJ Dphone",
         true},
        {"ShowCustomersDepRshop",
         [](C& c, const QString&, int, const QString& shop) { return c.ShowCustomersDepRshop(shop); },
         "ID CustomerName RShop Address PostID Phone Fax Email CustomerNumber Descriptio Discount CType Status "
         "ShenHe Account AddressJ PostIDJ PhoneJ LRSJ RHSJ Dphone",
         true},
        {"ShowCustomerEnpByID", [](C& c, const QString&, int id, const QString&) { return c.ShowCustomerEnpByID(id); },
         "ID CustomerName Delegate Address PostID Phone PhoneJ RShop Email MyBank BankNumber Charter Contract "
         "CustomerNumber Discount CType Status ShenHe Account Dphone Card MDate BDate DBRName DBRSFZ DBRMP DBRPhone "
         "Image1 Image2 Image3 Image4 LJGLS JF LRSJ RHSJ FZRLX DJZK Descriptio",
         false},
        {"ShowCustomersEnp", [](C& c, const QString&, int, const QString&) { return c.ShowCustomersEnp(); },
         "ID CustomerName Delegate Address PostID Phone Fax Contract RShop Email MyBank BankNumber Charter "
         "CustomerNumber Descriptio Discount CType Status ShenHe Account Dphone DJZK",
         true},
        {"ShowCustomersEnpRshop",
         [](C& c, const QString&, int, const QString& shop) { return c.ShowCustomersEnpRshop(shop); },
         "ID CustomerName Delegate Address PostID Phone Fax Contract RShop Email MyBank BankNumber Charter "
         "CustomerNumber Descriptio Discount CType Status ShenHe Account Dphone DJZK",
         true},
        {"ShowCustomersEnpWN",
         [](C& c, const QString& n, int, const QString& shop) { return c.ShowCustomersEnpWN(n, q(""), q(""), shop); },
         "ID CustomerName Delegate Address PostID Phone Fax Contract RShop Email MyBank BankNumber Charter "
         "CustomerNumber Descriptio Discount CType Status ShenHe Account Dphone DJZK",
         false},
        {"ShowCustomerIDByCuNumber",
         [](C& c, const QString& n, int, const QString&) { return c.ShowCustomerIDByCuNumber(n); },
         "ID CustomerName CType Phone", false},
        {"ShowCustomersByCuNumber",
         [](C& c, const QString& n, int, const QString&) { return c.ShowCustomersByCuNumber(n); },
         "ID CustomerName CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Email Licence "
         "Card Sex Age Dphone MDate BDate DBRName DBRSFZ DBRMP DBRPhone Image1 Image2 Image3 Image4 LJGLS JF",
         false},
        {"ShowCustomersByNumber", [](C& c, const QString& n, int, const QString&) { return c.ShowCustomersByNumber(n); },
         "ID CustomerName CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Email Licence "
         "Card Sex Age Dphone MDate BDate DBRName DBRSFZ DBRMP DBRPhone Image1 Image2 Image3 Image4 LJGLS JF",
         false},
        {"ShowCustomersDepByNumber",
         [](C& c, const QString& n, int, const QString&) { return c.ShowCustomersDepByNumber(n); },
         "ID CustomerName CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Delegate "
         "Contract Fax PostID",
         false},
        {"ShowCustomersEnpByNumber",
         [](C& c, const QString& n, int, const QString&) { return c.ShowCustomersEnpByNumber(n); },
         "ID CustomerName CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Email "
         "Delegate Contract Fax PostID MyBank BankNumber Charter",
         false},
        {"CustomerIDSerachByCustomerNumber",
         [](C& c, const QString& n, int, const QString&) { return c.CustomerIDSerachByCustomerNumber(n); }, "ID",
         false},
        {"ShowCustomersByKey",
         [](C& c, const QString& n, int, const QString&) { return c.ShowCustomersByKey(n + q("-CustomerName")); },
         "ID CustomerName CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Email Licence "
         "Card Sex Age Dphone MDate BDate DBRName DBRSFZ DBRMP DBRPhone Image1 Image2 Image3 Image4 LJGLS JF",
         false},
        {"ShowCustomersDepByKey",
         [](C& c, const QString& n, int, const QString&) { return c.ShowCustomersDepByKey(n + q("-CustomerName")); },
         "ID CustomerName CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Delegate "
         "Contract Fax PostID",
         false},
        {"ShowCustomersEnpByKey",
         [](C& c, const QString& n, int, const QString&) { return c.ShowCustomersEnpByKey(n + q("-CustomerName")); },
         "ID CustomerName CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Email "
         "Delegate Contract Fax PostID MyBank BankNumber Charter",
         false},
        {"ShowCustomerByID", [](C& c, const QString&, int id, const QString&) { return c.ShowCustomerByID(id); },
         "ID CustomerName MyType CType Phone Address Discount Descriptio CustomerNumber Status ShenHe Account Email Licence "
         "Card Sex Age Dphone MDate BDate DBRName DBRSFZ DBRMP DBRPhone Image1 Image2 Image3 Image4 LJGLS JF DJZK",
         true},
        {"ShowCustomersDepByWN",
         [](C& c, const QString& n, int, const QString& shop) { return c.ShowCustomersDepByWN(n, q(""), q(""), shop); },
         "ID CustomerName Address Delegate Contract Phone Discount CustomerNumber Fax PostID Descriptio CType Status "
         "ShenHe Account RShop Email Dphone LRSJ RHSJ",
         false},
        {"CUSearchByWN",
         [](C& c, const QString& n, int, const QString& shop) { return c.CUSearchByWN(n, q(""), q(""), shop); },
         "CustomerNumber CustomerName Dphone", false},
        {"HTSearchByWN1", [](C& c, const QString& n, int, const QString&) { return c.HTSearchByWN1(n, q(""), q("")); },
         "CustomerNumber CustomerName Dphone", false},
        {"ShowCustomerAll", [](C& c, const QString&, int, const QString&) { return c.ShowCustomerAll(); },
         "ID CustomerName", false},
        {"ShowCustomersByWH",
         [](C& c, const QString&, int, const QString&) { return c.ShowCustomersByWH(QDate(2026, 6, 7)); },
         "ID CustomerName Address Phone CustomerNumber Email CType Status Age MDate RHSJ", false},
    };
    return list;
}

// Readers that return both kinds, such as ShowCustomers, count as individual readers and are
// checked with the individual customer.
bool isIndividualReader(const char* name) {
    const QByteArray n(name);
    return !n.contains("Enp");
}

class ReaderTest : public CustomersTest {
protected:
    // The base has to be set up first, since the inserts need its database. The rows go in as
    // P001, E001, P002, E002, and the tests of the lists expect them in that order.
    void SetUp() override {
        CustomersTest::SetUp();
        individual = fullCustomer(q("P001"), q("个人"), q("东城店"));
        individual.columns[q("Address")] = q("  长安街 1 号  ");  // spaces around, one inside
        company = fullCustomer(q("E001"), q("企业"), q("东城店"));
        // The percent sign and the blank serve the name searches; the text still contains
        // "E001-CustomerName", by which the reader table looks for it.
        company.columns[q("CustomerName")] = q("E001-CustomerName 100%");
        insert(individual.columns);
        insert(company.columns);
        // The same kinds in another shop, one with a NULL column.
        FixtureCustomer other = fullCustomer(q("P002"), q("个人"), q("西城店"));
        // A null that still has the type text, so the column is bound as NULL and not as an empty
        // text.
        other.columns[q("Email")] = QVariant(QMetaType::fromType<QString>());
        insert(other.columns);
        insert(fullCustomer(q("E002"), q("企业"), q("西城店")).columns);
    }
    // The text each property of the fixture customer reads as.
    static QString expectedText(const FixtureCustomer& c, const QString& property, int id) {
        // The ID is assigned by the database and therefore passed in; it is not among the
        // fixture's columns.
        if (property == QLatin1String("ID")) return QString::number(id);
        // The property is spelled Dphone and the column DPhone. The map looks up keys by exact
        // case, so without this translation the expected text would be empty.
        const QVariant v = c.columns.value(property.compare(QLatin1String("Dphone")) == 0 ? q("DPhone") : property);
        return TrimField(v).value_or(QString());
    }
    // Kept as they were inserted, with the changes made in SetUp(), because expectedText() reads
    // from them.
    FixtureCustomer individual, company;
};

TEST_F(ReaderTest, EveryReaderFillsItsPropertiesFromTheirColumnsAndNoOthers) {
    for (const Reader& r : readers()) {
        SCOPED_TRACE(r.name);
        const FixtureCustomer& c = isIndividualReader(r.name) ? individual : company;
        const int id = idOf(c.number);
        ZarvDBCall call;
        const auto rows = r.read(call, c.number, id, q("东城店"));
        const QStringList filled = q(r.properties).split(u' ');
        // Find the fixture customer among the rows by what the reader gives.
        const Customer* found = nullptr;
        // Two of the searches return no ID, so their record is recognised by the customer's name
        // instead.
        const bool byId = filled.contains(q("ID"));
        for (const Customer& rec : rows)
            if (byId ? rec.text(Customer::P_ID) == QString::number(id)
                     : rec.text(Customer::P_CustomerName) == expectedText(c, q("CustomerName"), id))
                found = &rec;
        ASSERT_TRUE(found) << rows.count() << " rows, none of " << c.number.toStdString();
        // Goes through all properties of the class and not just the listed ones. A reader that
        // starts to fill one more fails here until the table names it.
        const RecordClass& cls = Customer::meta();
        for (int p = 0; p < cls.count; ++p) {
            const QString prop = QString::fromLatin1(cls.props[p].name);
            if (!filled.contains(prop)) {
                EXPECT_TRUE(found->isEmpty(p)) << prop.toStdString() << " = " << found->text(p).toStdString();
                continue;
            }
            EXPECT_EQ(found->text(p), expectedText(c, prop, id)) << prop.toStdString();
            // Numbers and dates are handed out as text as well; callers may rely on a QString in
            // each filled property.
            EXPECT_EQ(found->get(p).metaType().id(), QMetaType::QString) << prop.toStdString();
        }
    }
}

TEST_F(ReaderTest, ANullColumnLeavesOnlyItsPropertyEmpty) {
    ZarvDBCall call;
    const int id = idOf(q("P002"));
    // Four ways to reach the customer without an e-mail address: by ID, by shop, by number and by
    // a condition search whose other conditions are empty.
    const Collection<Customer> sets[] = {
        call.ShowCustomerDepByID(id), call.ShowCustomersDepRshop(q("西城店")), call.ShowCustomersByNumber(q("P002")),
        call.ShowCustomersDepByWN(q("P002"), q(""), q(""), q("")),
    };
    for (const auto& rows : sets) {
        ASSERT_EQ(rows.count(), 1);
        EXPECT_TRUE(rows.item(1).isEmpty(Customer::P_Email));
        // The properties around the NULL column are still filled, so a missing value does not end
        // the reading of the row.
        EXPECT_EQ(rows.item(1).text(Customer::P_CustomerNumber), q("P002"));
        EXPECT_EQ(rows.item(1).text(Customer::P_Account), q("123.45"));
    }
    // Outer spaces go, inner ones stay.
    EXPECT_EQ(call.ShowCustomerDepByID(idOf(q("P001"))).item(1).text(Customer::P_Address), q("长安街 1 号"));
}

TEST_F(ReaderTest, ListsKeepToTheirKindAndShopInEntryOrder) {
    // Turns a result into one text, so that its contents and its order are checked in a single
    // comparison.
    const auto numbers = [](const Collection<Customer>& rows) {
        QStringList out;
        for (const Customer& r : rows) out << r.text(Customer::P_CustomerNumber);
        return out.join(u',');
    };
    ZarvDBCall call;
    EXPECT_EQ(numbers(call.ShowCustomers()), q("P001,E001,P002,E002"));
    EXPECT_EQ(numbers(call.ShowCustomersDep()), q("P001,P002"));
    EXPECT_EQ(numbers(call.ShowCustomersDepRshop(q("西城店"))), q("P002"));
    // A shop without customers gives an empty list and no error.
    EXPECT_EQ(numbers(call.ShowCustomersDepRshop(q("总部"))), q(""));
    EXPECT_EQ(numbers(call.ShowCustomersEnp()), q("E001,E002"));
    EXPECT_EQ(numbers(call.ShowCustomersEnpRshop(q("东城店"))), q("E001"));
    // This reader fills no customer number, so the records are counted instead of listed.
    EXPECT_EQ(call.ShowCustomerAll().count(), 4);
    // One record by ID, of its own kind only.
    EXPECT_EQ(call.ShowCustomerDepByID(idOf(q("E001"))).count(), 0);
    EXPECT_EQ(call.ShowCustomerEnpByID(idOf(q("P001"))).count(), 0);
    // Unlike the two calls above, this one reads a customer of either kind.
    EXPECT_EQ(call.ShowCustomerByID(idOf(q("E001"))).count(), 1);
    EXPECT_EQ(call.ShowCustomerByID(999999).count(), 0);
    // The shop is a parameter of 35 characters; a longer one finds nothing and raises nothing.
    EXPECT_EQ(call.ShowCustomersEnpRshop(QString(36, QChar(u'店'))).count(), 0);
}

TEST_F(ReaderTest, LookupsMatchTheWholeNumberOrPartOfTheName) {
    // A number has to match as a whole: "P00" finds nothing. Letter case and trailing blanks do
    // not matter, but a leading blank does. A name matches on any part of it. In a name a percent
    // sign acts as a wildcard, so "%" alone finds P001 and P002 although neither name contains
    // one, while the text with apostrophes is compared as plain text and finds nothing.
    struct Case {
        const char* what;
        std::function<Collection<Customer>(ZarvDBCall&)> read;
        const char* names;  // customer numbers found, in order
    } cases[] = {
        {"number", [](ZarvDBCall& c) { return c.ShowCustomersByNumber(q("P001")); }, "P001"},
        {"number without case", [](ZarvDBCall& c) { return c.ShowCustomersByCuNumber(q("p001")); }, "P001"},
        {"number with trailing blanks", [](ZarvDBCall& c) { return c.ShowCustomersByNumber(q("P001  ")); }, "P001"},
        {"part of a number", [](ZarvDBCall& c) { return c.ShowCustomersByNumber(q("P00")); }, ""},
        {"number with a leading blank", [](ZarvDBCall& c) { return c.ShowCustomersByNumber(q(" P001")); }, ""},
        {"individual by a company's number", [](ZarvDBCall& c) { return c.ShowCustomersDepByNumber(q("E001")); }, ""},
        {"company by number", [](ZarvDBCall& c) { return c.ShowCustomersEnpByNumber(q("E002")); }, "E002"},
        {"name part", [](ZarvDBCall& c) { return c.ShowCustomersByKey(q("-customername")); }, "P001,E001,P002,E002"},
        {"name part of companies", [](ZarvDBCall& c) { return c.ShowCustomersEnpByKey(q("CustomerName")); }, "E001,E002"},
        {"name with a percent sign", [](ZarvDBCall& c) { return c.ShowCustomersByKey(q("e 100%")); }, "E001"},
        {"percent alone", [](ZarvDBCall& c) { return c.ShowCustomersDepByKey(q("%")); }, "P001,P002"},
        {"apostrophe", [](ZarvDBCall& c) { return c.ShowCustomersByKey(q("x' OR '1'='1")); }, ""},
    };
    for (const Case& c : cases) {
        ZarvDBCall call;
        QStringList found;
        for (const Customer& r : c.read(call)) found << r.text(Customer::P_CustomerNumber);
        EXPECT_EQ(found.join(u','), q(c.names)) << c.what;
    }
    ZarvDBCall call;
    // Number look-ups for a taken number ignore letter case too, in line with the adds that refuse
    // such a number.
    const auto taken = call.CustomerIDSerachByCustomerNumber(q("e002"));
    ASSERT_EQ(taken.count(), 1);
    EXPECT_EQ(taken.item(1).text(Customer::P_ID), QString::number(idOf(q("E002"))));
    EXPECT_EQ(call.CustomerIDSerachByCustomerNumber(q("E003")).count(), 0);
    // A number longer than its parameter is refused, not cut to one that exists.
    EXPECT_THROW(call.ShowCustomerIDByCuNumber(q("P001") + QString(47, QChar(u'0'))), DbError);
}

TEST_F(ReaderTest, TheReminderFindsBirthdaysAndAnniversariesOfTheDay) {
    // Age holds a text that is no date here, so the birthday of E002 can come from BDate alone,
    // and the NULL in MDate must not disturb the comparison.
    exec(q("UPDATE customer SET Age = '35', BDate = '1991-09-10', MDate = NULL WHERE CustomerNumber = 'E002'"));
    exec(q("UPDATE customer SET MDate = '2001-09-10' WHERE CustomerNumber = 'P002'"));
    // Shows the Age property beside the number, because the reminder fills it in a special way:
    // for E002, whose Age is "35", it carries the date from BDate.
    const auto numbers = [](const Collection<Customer>& rows) {
        QStringList out;
        for (const Customer& r : rows) out << r.text(Customer::P_CustomerNumber) + u'=' + r.text(Customer::P_Age);
        return out.join(u',');
    };
    ZarvDBCall call;
    // The year does not count: 2026-05-06 finds those whose Age is 1990-05-06. E002 is missing
    // since its Age was changed above.
    EXPECT_EQ(numbers(call.ShowCustomersByWH(QDate(2026, 5, 6))), q("P001=1990-05-06,E001=1990-05-06,P002=1990-05-06"));
    // P002 is found by MDate, 2001-09-10, and still shows its own Age; E002 is found by BDate.
    EXPECT_EQ(numbers(call.ShowCustomersByWH(QDate(2027, 9, 10))), q("P002=1990-05-06,E002=1991-09-10"));
    // The day may be given as text too. This one is met by BDate, 1990-05-08.
    EXPECT_EQ(numbers(call.ShowCustomersByWH(q("2026-05-08"))), q("P001=1990-05-06,E001=1990-05-06,P002=1990-05-06"));
    EXPECT_EQ(call.ShowCustomersByWH(QDate(2026, 5, 7)).count(), 0);
}

TEST_F(ReaderTest, FailingCommandsReachTheCallerUnlessTheReaderIsSilent) {
    // Without its table every command fails.
    raw()->execDirect(q("ALTER TABLE customer RENAME TO customer_away"));
    // Gives the table its name back when the test ends, even if an unexpected exception leaves the
    // loop; otherwise later work on this database would find no customers.
    const auto restore = qScopeGuard([this] { raw()->execDirect(q("ALTER TABLE customer_away RENAME TO customer")); });
    for (const Reader& r : readers()) {
        ZarvDBCall call;
        if (r.silent) {
            // A silent reader hides the failure completely: its caller cannot tell an error from a
            // list without customers.
            EXPECT_EQ(r.read(call, q("P001"), 1, q("东城店")).count(), 0) << r.name;
        } else {
            EXPECT_THROW(r.read(call, q("P001"), 1, q("东城店")), DbError) << r.name;
        }
    }
    // The readers throw or stay silent, but none of them shows a box of its own.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ReaderTest, AnUnconnectedObjectReadsNothing) {
    breakConnection();
    ZarvDBCall call;
    // Here the readers that would otherwise throw return an empty collection as well, since no
    // command is sent.
    for (const Reader& r : readers()) EXPECT_EQ(r.read(call, q("P001"), 1, q("东城店")).count(), 0) << r.name;
    EXPECT_EQ(call.ShowCustomersCanBeDele(q("1")).count(), 0);
    EXPECT_EQ(messages.size(), 2);
}

// ---------------------------------------------------------------------------
// Condition searches

class SearchTest : public CustomersTest {
protected:
    // The names carry the characters that mean something in a search: apostrophe, blank,
    // underscore, backslash and percent sign. One customer has no number, one has no mobile number
    // and two are not in use. The expected lists follow the order of these rows.
    void SetUp() override {
        CustomersTest::SetUp();
        const QVariant null(QMetaType::fromType<QString>());
        // Hides the Row of the namespace, which is a map of stored texts, within this function.
        struct Row {
            QVariant number, name, kind, shop, mobile, status;
        } rows[] = {
            {q("P001"), q("张三"), q("个人"), q("东城店"), q("13900001111"), q("使用")},
            {q("P002"), q("O'Brien 李"), q("个人"), q("西城店"), null, q("暂停")},
            {q("P003"), q("王_五\\"), q("个人"), q("东城店"), q("13800002222"), q("使用")},
            {null, q("无号客户"), q("个人"), q("东城店"), q("13500005555"), q("使用")},
            {q("E001"), q("100%汽车服务"), q("企业"), q("东城店"), q("13700003333"), q("使用")},
            {q("E002"), q("100 汽车"), q("企业"), q("西城店"), q("13600004444"), q("暂停")},
        };
        for (const Row& r : rows)
            insert({{q("CustomerNumber"), r.number}, {q("CustomerName"), r.name}, {q("MyType"), r.kind},
                    {q("RShop"), r.shop}, {q("DPhone"), r.mobile}, {q("Status"), r.status}});
    }
    // Joined with a character that occurs in none of the names, so the end of one name cannot be
    // mistaken for the start of the next.
    static QString names(const Collection<Customer>& rows) {
        QStringList out;
        for (const Customer& r : rows) out << r.text(Customer::P_CustomerName);
        return out.join(u'|');
    }
};

TEST_F(SearchTest, ConditionsCombineAndTypedPatternCharactersKeepTheirMeaning) {
    // The four searches behind the cases: individuals, companies, customers in use, and customers
    // with a number.
    enum Search { Dep, Enp, InUse, Numbered };
    // An empty condition filters nothing, so O'Brien without a mobile number is found until a
    // mobile number is asked for. Percent sign and underscore work as wildcards: "100%" also finds
    // "100 汽车", and "张_三" finds nothing because 张三 has no character in between. Apostrophe and
    // backslash stand for themselves.
    struct Case {
        Search search;
        const char *number, *name, *mobile, *shop;
        const char* found;
    } cases[] = {
        {Dep, "", "", "", "", "张三|O'Brien 李|王_五\\|无号客户"},
        {Dep, "", "", "", "东城店", "张三|王_五\\|无号客户"},
        {Dep, "", "", "", "总部", ""},
        {Dep, "p00", "", "", "", "张三|O'Brien 李|王_五\\"},
        {Dep, "", "'", "", "", "O'Brien 李"},
        {Dep, "", "o'b", "", "", "O'Brien 李"},
        {Dep, "", "%", "", "", "张三|O'Brien 李|王_五\\|无号客户"},
        {Dep, "", "王_", "", "", "王_五\\"},
        {Dep, "", "张_三", "", "", ""},
        {Dep, "", "_", "", "", "张三|O'Brien 李|王_五\\|无号客户"},
        {Dep, "", "\\", "", "", "王_五\\"},
        {Dep, "", " ", "", "", "O'Brien 李"},
        {Dep, "", "", "1", "", "张三|王_五\\|无号客户"},
        {Dep, "", "", "139", "东城店", "张三"},
        {Dep, "P", "三", "139", "东城店", "张三"},
        {Dep, "", "x' or '1'='1", "", "", ""},
        {Dep, "E00", "", "", "", ""},
        {Enp, "", "", "", "", "100%汽车服务|100 汽车"},
        {Enp, "", "100%", "", "", "100%汽车服务|100 汽车"},
        {Enp, "", "0%汽", "", "", "100%汽车服务|100 汽车"},
        {Enp, "", "%服务", "", "", "100%汽车服务"},
        {Enp, "", "", "", "西城店", "100 汽车"},
        {Enp, "P", "", "", "", ""},
        {InUse, "", "", "", "", "张三|王_五\\|无号客户|100%汽车服务"},
        {InUse, "", "", "", "东城店", "张三|王_五\\|无号客户|100%汽车服务"},
        {InUse, "e", "", "", "", "100%汽车服务"},
        {Numbered, "", "", "", "", "张三|O'Brien 李|王_五\\|100%汽车服务|100 汽车"},
        {Numbered, "", "100", "", "", "100%汽车服务|100 汽车"},
        {Numbered, "", "", "13", "", "张三|王_五\\|100%汽车服务|100 汽车"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("search ") + std::to_string(c.search) + " number '" + c.number + "' name '" + c.name +
                     "' mobile '" + c.mobile + "' shop '" + c.shop + "'");
        ZarvDBCall call;
        Collection<Customer> rows;
        // Encloses the whole switch, so that a search text that breaks the statement is reported
        // with the trace of its case and stops the test.
        ASSERT_NO_THROW({
            switch (c.search) {
                // The status plays no part here: O'Brien is suspended (暂停) and still listed.
                case Dep:
                    rows = call.ShowCustomersDepByWN(q(c.number), q(c.name), q(c.mobile), q(c.shop));
                    break;
                case Enp:
                    rows = call.ShowCustomersEnpWN(q(c.number), q(c.name), q(c.mobile), q(c.shop));
                    break;
                // Covers both kinds but just customers with the status 使用. One without a number is
                // listed as long as no number is asked for.
                case InUse:
                    rows = call.CUSearchByWN(q(c.number), q(c.name), q(c.mobile), q(c.shop));
                    break;
                // Takes no shop, so the cases leave it empty. The customer without a number is
                // left out even when no condition is given, while the status does not matter.
                case Numbered:
                    rows = call.HTSearchByWN1(q(c.number), q(c.name), q(c.mobile));
                    break;
            }
        });
        EXPECT_EQ(names(rows), q(c.found));
    }
    // The six rows are still there after all the searches, including those with quotes in the
    // typed text.
    EXPECT_EQ(count("customer"), 6);
}

}  // namespace
}  // namespace zarv::test

// Procedures of customers of both kinds and their member accounts.
#include <QDate>

#include "ProcedureValues.h"

namespace zarv::db {

namespace {

// Every column of a customer but the pictures.
const QString kCustomerColumns = QStringLiteral(
    "CustomerID, CustomerName, MyType, CustomerNumber, Address, PostID, Phone, Fax, Email, Descriptio, Discount, DJZK, "
    "CType, Status, ShenHe, Account, Sex, Age, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, AddressJ, PostIDJ, "
    "PhoneJ, DPhone, LRSJ, RHSJ, RShop, Licence, Card, Image1, Image2, Image3, Image4, LJGLS, JF, Delegate, FZRLX, "
    "MyBank, BankNumber, Charter, Contract");

// The kind is told by comparing the stored text. The three add procedures and CustomerUpDate store
// MyType as the caller sends it, so a row with another spelling shows up in neither the Dep nor
// the Enp lists, only in the ones without a kind. The condition has no placeholder, so it can be
// joined to others without adding a parameter to the procedure.
const QString kIndividual = QStringLiteral("MyType = '个人'");
const QString kCompany = QStringLiteral("MyType = '企业'");

// A member account opens with the balance and points of its customer, so the
// two copies agree from the start; an account already there is left alone.
const QString kOpenAccount = QStringLiteral(
    "INSERT INTO jf (CustomerNumber, ZHYE, JF) SELECT CustomerNumber, Account, JF FROM customer "
    "WHERE CustomerNumber = :CustomerNumber AND NOT EXISTS (SELECT 1 FROM jf WHERE jf.CustomerNumber = customer.CustomerNumber)");

// How a written value is kept in its column.
// Amounts, rates and counts are numbers the column keeps, none negative.
enum class ValueKind {
    Text,   // as given; an empty text stays empty
    Money,  // an amount; none given is 0
    Rate,   // a number typed as text; an empty text is none
    Count,  // a number typed as text; an empty text is 0
    Date,   // yyyy-MM-dd; an empty text is none
};

// One parameter of a write procedure and the column it fills. The two names may differ: {"Dis",
// "Discount"} becomes the column Discount with the placeholder :Dis. A parameter without a column
// stays in the parameter list, so callers can keep passing it, while the statement leaves it out.
// Both pointers are kept as they are and copied into the procedure bodies, so they must point to
// string literals.
struct Field {
    const char* param;   // as the callers name it, in their order
    const char* column;  // nullptr: received and not written
};

// Ties a column to the way its values are checked and stored. The caption is UTF-8 text, and the
// code that uses it decodes it as such before it goes into a message.
struct ColumnRule {
    const char* column;
    ValueKind kind;
    const char* caption;  // for the refusal of a value that does not fit
};

// Rules go by column and not by parameter, so Discount gets the same rate check whether a caller
// names it Dis or Discount. A column that is not listed is handled as text, as Age and the
// pictures are. A new column for a number or a date therefore needs a row here, or its value is
// bound as it was typed.
const ColumnRule kRules[] = {
    {"Account", ValueKind::Money, "账户金额"}, {"Discount", ValueKind::Rate, "折扣率"},
    {"DJZK", ValueKind::Rate, "代驾折扣率"},   {"LJGLS", ValueKind::Count, "累计公里数"},
    {"JF", ValueKind::Count, "积分"},          {"MDate", ValueKind::Date, "结婚纪念日"},
    {"BDate", ValueKind::Date, "生日"},        {"LRSJ", ValueKind::Date, "录入时间"},
    {"RHSJ", ValueKind::Date, "入会时间"},
};

// Walks the table and compares without regard to ASCII case. The pointer leads into the static
// table, so nobody frees it. A null result is an ordinary answer, which prepareValues takes to
// mean text.
const ColumnRule* ruleOf(const char* column) {
    for (const ColumnRule& r : kRules)
        if (qstricmp(r.column, column) == 0) return &r;
    return nullptr;
}

// Puts each argument into the form its column keeps, or refuses it.
void prepareValues(ProcedureCall& call, const std::vector<Field>& fields) {
    // Each argument is replaced in the call under its own parameter name, so the statements that
    // run later bind the converted value. The first value that does not fit ends the work, and
    // that happens before anything has been written, because both write bodies call this first.
    for (const Field& f : fields) {
        // A parameter that is received and not written keeps the form the caller gave it. Account
        // in the update procedures is such a case: its content is neither converted nor checked,
        // since no statement there uses it.
        if (!f.column) continue;
        // The rule is found by column, but the argument is read and written back by parameter
        // name. Mixing up the two would miss the value wherever they differ, as with Dis and
        // Discount.
        const ColumnRule* rule = ruleOf(f.column);
        const QString name = QString::fromLatin1(f.param);
        const QVariant value = call.arg(name);
        // This trimmed copy serves the date case. Text columns keep their surrounding blanks, and
        // numbers are read from the untouched value.
        const QString text = value.isNull() ? QString() : value.toString().trimmed();
        // Without a rule the kind is Text, so the cases below that use rule are reached only when
        // there is one.
        switch (rule ? rule->kind : ValueKind::Text) {
            case ValueKind::Text:
                // A QVariant may hold a null QString without being null itself, so both are asked.
                // Either would be bound as NULL; the empty literal is a real, empty text. This
                // also applies to Image1 to Image4, which have no rule of their own.
                if (value.isNull() || value.toString().isNull()) call.setArg(name, QStringLiteral(""));
                break;
            case ValueKind::Money:
            case ValueKind::Rate:
            case ValueKind::Count: {
                // An empty optional means that no value was given. Amounts are read with 2 as the
                // last argument, rates and counts with 4.
                const std::optional<Decimal> d =
                    readNumber(value, QString::fromUtf8(rule->caption), rule->kind == ValueKind::Money ? 2 : 4);
                // What a blank turns into depends on the kind: a blank Discount is stored as NULL,
                // meaning no rate was agreed, while a blank Account or JF becomes 0. The zero
                // matters later, because opening the member account copies Account and JF from the
                // customer row, and CustomerDelete compares the balance with 0.
                if (d)
                    call.setArg(name, QVariant::fromValue(*d));
                else
                    call.setArg(name, rule->kind == ValueKind::Rate ? QVariant() : QVariant::fromValue(Decimal()));
                break;
            }
            case ValueKind::Date: {
                // The text is already trimmed, so blanks alone count as no date too. The column
                // then holds NULL, and since substr of NULL is NULL, such a customer does not
                // match on that date in CustomerSerachByWH.
                if (text.isEmpty()) {
                    call.setArg(name, QVariant());
                    break;
                }
                // Both the form and the calendar are checked: 2023-02-29 has the right form, but
                // it is not a day of that year and comes out invalid.
                const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
                // The line after this one formats d without another test, so it counts on refuse()
                // not coming back.
                if (!d.isValid())
                    call.refuse(QStringLiteral("“%1”不是有效的日期（年-月-日）。").arg(QString::fromUtf8(rule->caption)));
                // Stored as ISO text with month and day at fixed places. The birthday lookup cuts
                // them out by position, 05-01 from 1990-05-01, so another way of writing the date
                // would break it.
                call.setArg(name, d.toString(Qt::ISODate));
                break;
            }
        }
    }
}

// A customer number that another customer has, also when that customer was stored a moment ago.
const QString kNumberTaken = QStringLiteral("编号重复");

// Called after prepareValues, when a missing number has already become an empty text. The number
// must be there because it is the only link between a customer and its row in jf.
void requireNumber(ProcedureCall& call) {
    requireText(call, "CustomerNumber", QStringLiteral("客户编号不能为空"));
}

// Keeps the order and spelling of the table and includes the parameters that have no column. The
// list must agree with what callers send, so reordering a field table changes the procedure's
// interface and not just its SQL.
QStringList paramNames(const std::vector<Field>& fields) {
    QStringList out;
    for (const Field& f : fields) out << QString::fromLatin1(f.param);
    return out;
}

// A new customer and its member account, one unit: a taken number is refused,
// and an account that cannot be opened takes the customer back with it.
Procedure customerAdd(const char* name, std::vector<Field> fields) {
    // The two lists grow together, so the nth placeholder belongs to the nth column. For {"Dis",
    // "Discount"} the first gets Discount and the second :Dis.
    QStringList columns, values;
    for (const Field& f : fields) {
        if (!f.column) continue;
        columns << QString::fromLatin1(f.column);
        values << u':' + QString::fromLatin1(f.param);
    }
    // Built once, when the procedure is registered, and reused by each call. Only names from the
    // field tables go into the text; the values arrive through placeholders. A column that a table
    // leaves out, such as JF in CustomerAddDep, gets the default of the database table.
    const QString insert = QStringLiteral("INSERT INTO customer (%1) VALUES (%2)")
                               .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    // The third member holds the plain statements that simpler procedures list. It stays empty
    // here because the whole work is done in the body.
    Procedure p{QString::fromLatin1(name), paramNames(fields), {}, {}};
    // The captures are copies, since the procedure is called long after this function and its
    // parameters are gone.
    p.body = [fields, insert](ProcedureCall& call) -> std::unique_ptr<RowSet> {
        // Converting comes first, so that the checks and the statements below see the same form of
        // each value.
        prepareValues(call, fields);
        requireNumber(call);
        // The question goes to customers of both kinds, so an individual and a company cannot
        // share a number. It catches the usual case; the write below carries the same message for
        // a number that was stored between this query and the insert.
        if (!call.rows(QStringLiteral("SELECT 1 FROM customer WHERE CustomerNumber = :CustomerNumber"))->eof())
            call.refuse(kNumberTaken);
        writeUnique(call, insert, kNumberTaken);
        // The customer row has just been written, so the statement can insert nothing only if jf
        // already has a row under this number. Going on would hand the new customer the balance
        // and points of that older account, hence the refusal even at this late step.
        if (call.execCount(kOpenAccount) < 1)
            call.refuse(QStringLiteral("该客户编号已有会员账户，客户未添加。"));
        return nullptr;
    };
    return p;
}

// A change of a customer. Balance, points and kilometres are not written here:
// only top-ups, payments and settlements change them. A new number takes the
// member account along.
Procedure customerUpdate(const char* name, std::vector<Field> fields) {
    QStringList sets;
    for (const Field& f : fields) {
        // CustomerID picks the row in the WHERE clause and is therefore kept out of the SET list.
        // The null test has to stand first, because the comparison reads the column name.
        if (!f.column || qstricmp(f.column, "CustomerID") == 0) continue;
        sets << QStringLiteral("%1 = :%2").arg(QString::fromLatin1(f.column), QString::fromLatin1(f.param));
    }
    // The condition names :CustomerID directly, and the body uses :CustomerNumber in the same way.
    // A field table passed to this function must contain parameters with exactly these two names.
    const QString update =
        QStringLiteral("UPDATE customer SET %1 WHERE CustomerID = :CustomerID").arg(sets.join(QStringLiteral(", ")));
    Procedure p{QString::fromLatin1(name), paramNames(fields), {}, {}};
    p.body = [fields, update](ProcedureCall& call) -> std::unique_ptr<RowSet> {
        prepareValues(call, fields);
        requireNumber(call);
        // Asked first, so that a customer deleted in the meantime gets a message of its own. An
        // UPDATE for a missing ID would simply change no row.
        if (call.rows(QStringLiteral("SELECT 1 FROM customer WHERE CustomerID = :CustomerID"))->eof())
            call.refuse(QStringLiteral("该客户已不存在，未能修改。"));
        // The customer itself is left out of the search, so saving without a change of number
        // passes. If customer 7 keeps number K1, its own row does not count; if customer 9 has K1,
        // customer 7 is refused it.
        const QString taken = QStringLiteral("SELECT 1 FROM customer WHERE CustomerNumber = :CustomerNumber "
                                             "AND CustomerID <> :CustomerID");
        if (!call.rows(taken)->eof()) call.refuse(kNumberTaken);
        // Looks for a member account under the wanted number that is not this customer's own. With
        // an unchanged number the inner query finds the customer and the account is passed over.
        // With a new number the customer row still holds the old one, so an account found there
        // belongs to somebody else or was left behind. That works only as long as the customer row
        // has not been updated.
        if (!call.rows(QStringLiteral("SELECT 1 FROM jf WHERE CustomerNumber = :CustomerNumber AND NOT EXISTS "
                                      "(SELECT 1 FROM customer WHERE CustomerID = :CustomerID "
                                      "AND customer.CustomerNumber = jf.CustomerNumber)"))->eof()) {
            // The account of a customer that another desk has just given the number.
            if (!call.rows(taken)->eof()) call.refuse(kNumberTaken);
            // Here the account stands under a number that no other customer holds. Moving this
            // customer's account onto it would leave two accounts for one number.
            call.refuse(QStringLiteral("该客户编号已有会员账户，未能修改。"));
        }
        // The account moves before the customer, because the subquery reads the old number from
        // the customer row. Going from K1 to K2, it finds K1 and the jf row becomes K2; after that
        // the customer row follows. In the opposite order the subquery would return K2 and the
        // account would stay behind under K1.
        writeUnique(call,
                    QStringLiteral("UPDATE jf SET CustomerNumber = :CustomerNumber WHERE CustomerNumber = "
                                   "(SELECT CustomerNumber FROM customer WHERE CustomerID = :CustomerID)"),
                    kNumberTaken);
        // The number can still collide at this point if another desk stores it after the checks,
        // so this write gives the same refusal as they do.
        writeUnique(call, update, kNumberTaken);
        return nullptr;
    };
    return p;
}

}  // namespace

// Fills the catalog with two sorts of entries: writes whose bodies come from customerAdd and
// customerUpdate, and entries that only list statements with their parameters. The names are what
// callers ask for, so their odd spellings have to stay as they are.
ZARV_PROCEDURES(customers) {
    // The condition goes into the SQL as it stands, so only fixed text from this function may be
    // passed; values belong in placeholders. The closing order makes these lists come out by ID.
    const auto select = [](const QString& where) {
        return QStringLiteral("SELECT %1 FROM customer WHERE %2 ORDER BY CustomerID").arg(kCustomerColumns, where);
    };
    // The cast lets a caller pass the ID as a number or as its text and still have it compared as
    // an integer.
    const QString byId = QStringLiteral("CustomerID = CAST(:CustomerID AS INTEGER)");
    const QString byNumber = QStringLiteral("CustomerNumber = :CustomerNumber");
    // A name matches anywhere in the name.
    const QString byName = containsSql(QStringLiteral("CustomerName"), QStringLiteral(":CustomerName"));
    // Joins without brackets. A condition that contains an OR of its own must bring brackets
    // along, or the kind would apply to just one side of it.
    const auto both = [](const QString& a, const QString& b) -> QString { return a + QStringLiteral(" AND ") + b; };

    // Writes. Each procedure takes its parameters in its callers' order.
    catalog.add(customerAdd("CustomerAddDep", {{"CustomerName", "CustomerName"}, {"Address", "Address"},
                                               {"PostID", "PostID"},             {"Phone", "Phone"},
                                               {"MyType", "MyType"},             {"Email", "Email"},
                                               {"Fax", "Fax"},                   {"Descriptio", "Descriptio"},
                                               {"CustomerNumber", "CustomerNumber"}, {"Discount", "Discount"},
                                               {"CType", "CType"},               {"Status", "Status"},
                                               {"ShenHe", "ShenHe"},             {"Account", "Account"},
                                               {"Sex", "Sex"},                   {"Age", "Age"},
                                               {"MDate", "MDate"},               {"DBRName", "DBRName"},
                                               {"DBRSFZ", "DBRSFZ"},             {"DBRMP", "DBRMP"},
                                               {"DBRPhone", "DBRPhone"},         {"AddressJ", "AddressJ"},
                                               {"PostIDJ", "PostIDJ"},           {"PhoneJ", "PhoneJ"},
                                               {"DPhone", "DPhone"},             {"LRSJ", "LRSJ"},
                                               {"RHSJ", "RHSJ"},                 {"Rshop", "RShop"}}));
    // MyType is not among the parameters, so this change cannot turn an individual into a company.
    // Account is accepted for the callers' sake and not written.
    catalog.add(customerUpdate("CustomerUpDateDep", {{"CustomerID", "CustomerID"}, {"CustomerName", "CustomerName"},
                                                     {"Address", "Address"},       {"PostID", "PostID"},
                                                     {"Phone", "Phone"},           {"Email", "Email"},
                                                     {"Fax", "Fax"},               {"Descriptio", "Descriptio"},
                                                     {"CustomerNumber", "CustomerNumber"}, {"Dis", "Discount"},
                                                     {"CType", "CType"},           {"Status", "Status"},
                                                     {"ShenHe", "ShenHe"},         {"Account", nullptr},
                                                     {"Sex", "Sex"},               {"Age", "Age"},
                                                     {"MDate", "MDate"},           {"DBRName", "DBRName"},
                                                     {"DBRSFZ", "DBRSFZ"},         {"DBRMP", "DBRMP"},
                                                     {"DBRPhone", "DBRPhone"},     {"AddressJ", "AddressJ"},
                                                     {"PhoneJ", "PhoneJ"},         {"PostIDJ", "PostIDJ"},
                                                     {"DPhone", "DPhone"},         {"LRSJ", "LRSJ"},
                                                     {"RHSJ", "RHSJ"},             {"Rshop", "RShop"}}));
    // Some parameters are in lower case, as their callers spell them, and the second name of each
    // pair gives the column. Neither JF nor LJGLS is taken, so the member account opens with the
    // points that the new customer row gets by default.
    catalog.add(customerAdd("CustomerAddEnp", {{"CustomerName", "CustomerName"}, {"Delegate", "Delegate"},
                                               {"Address", "Address"},           {"PostID", "PostID"},
                                               {"Phone", "Phone"},               {"MyType", "MyType"},
                                               {"Email", "Email"},               {"PhoneJ", "PhoneJ"},
                                               {"MyBank", "MyBank"},             {"BankNumber", "BankNumber"},
                                               {"Charter", "Charter"},           {"Contract", "Contract"},
                                               {"Descriptio", "Descriptio"},     {"CustomerNumber", "CustomerNumber"},
                                               {"Discount", "Discount"},         {"CType", "CType"},
                                               {"Status", "Status"},             {"ShenHe", "ShenHe"},
                                               {"Account", "Account"},           {"lrsj", "LRSJ"},
                                               {"rhsj", "RHSJ"},                 {"DBRName", "DBRName"},
                                               {"DBRSFZ", "DBRSFZ"},             {"DBRMP", "DBRMP"},
                                               {"DBRPhone", "DBRPhone"},         {"Card", "Card"},
                                               {"FZRLX", "FZRLX"},               {"DJZK", "DJZK"},
                                               {"DPhone", "DPhone"},             {"Rshop", "RShop"}}));
    // As with the individual's change, the kind stays as it was and Account is received only.
    catalog.add(customerUpdate("CustomerUpDateEnp", {{"CustomerID", "CustomerID"}, {"CustomerName", "CustomerName"},
                                                     {"Address", "Address"},       {"PostID", "PostID"},
                                                     {"Phone", "Phone"},           {"Email", "Email"},
                                                     {"phonej", "PhoneJ"},         {"Delegate", "Delegate"},
                                                     {"MyBank", "MyBank"},         {"BankNumber", "BankNumber"},
                                                     {"Charter", "Charter"},       {"Contract", "Contract"},
                                                     {"Descriptio", "Descriptio"}, {"CustomerNumber", "CustomerNumber"},
                                                     {"Discount", "Discount"},     {"CType", "CType"},
                                                     {"Status", "Status"},         {"ShenHe", "ShenHe"},
                                                     {"Account", nullptr},         {"lrsj", "LRSJ"},
                                                     {"rhsj", "RHSJ"},             {"DBRName", "DBRName"},
                                                     {"DBRSFZ", "DBRSFZ"},         {"DBRMP", "DBRMP"},
                                                     {"DBRPhone", "DBRPhone"},     {"card", "Card"},
                                                     {"fzrlx", "FZRLX"},           {"djzk", "DJZK"},
                                                     {"dphone", "DPhone"},         {"Rshop", "RShop"}}));
    // The one add procedure that takes the pictures, kilometres and points. A blank jf is turned
    // into 0 before the insert, and the same figure is then copied into the member account. It
    // takes no RShop, LRSJ or RHSJ, so these columns start with the table's defaults.
    catalog.add(customerAdd("CustomerAdd", {{"CustomerName", "CustomerName"}, {"Address", "Address"},
                                            {"Licence", "Licence"},           {"Card", "Card"},
                                            {"Phone", "Phone"},               {"Email", "Email"},
                                            {"Dis", "Discount"},              {"Descriptio", "Descriptio"},
                                            {"MyType", "MyType"},             {"CustomerNumber", "CustomerNumber"},
                                            {"CType", "CType"},               {"Status", "Status"},
                                            {"ShenHe", "ShenHe"},             {"Account", "Account"},
                                            {"Sex", "Sex"},                   {"Age", "Age"},
                                            {"DPhone", "DPhone"},             {"MDate", "MDate"},
                                            {"BDate", "BDate"},               {"DBRName", "DBRName"},
                                            {"DBRSFZ", "DBRSFZ"},             {"DBRMP", "DBRMP"},
                                            {"DBRPhone", "DBRPhone"},         {"Image1", "Image1"},
                                            {"Image2", "Image2"},             {"Image3", "Image3"},
                                            {"Image4", "Image4"},             {"ljgls", "LJGLS"},
                                            {"jf", "JF"}}));
    // The only change procedure that writes MyType and the pictures. A picture passed as null is
    // stored as an empty text, so a caller who wants to keep the pictures has to send them again.
    // Account, ljgls and jf are received and left alone.
    catalog.add(customerUpdate("CustomerUpDate", {{"CustomerID", "CustomerID"}, {"CustomerName", "CustomerName"},
                                                  {"Address", "Address"},       {"Licence", "Licence"},
                                                  {"Card", "Card"},             {"Phone", "Phone"},
                                                  {"Email", "Email"},           {"Dis", "Discount"},
                                                  {"Descriptio", "Descriptio"}, {"MyType", "MyType"},
                                                  {"CustomerNumber", "CustomerNumber"}, {"CType", "CType"},
                                                  {"Status", "Status"},         {"ShenHe", "ShenHe"},
                                                  {"Account", nullptr},         {"Sex", "Sex"},
                                                  {"Age", "Age"},               {"DPhone", "DPhone"},
                                                  {"MDate", "MDate"},           {"BDate", "BDate"},
                                                  {"DBRName", "DBRName"},       {"DBRSFZ", "DBRSFZ"},
                                                  {"DBRMP", "DBRMP"},           {"DBRPhone", "DBRPhone"},
                                                  {"Image1", "Image1"},         {"Image2", "Image2"},
                                                  {"Image3", "Image3"},         {"Image4", "Image4"},
                                                  {"ljgls", nullptr},           {"jf", nullptr}}));
    // A customer with contracts, open or settled, or with money in its account stays; its member
    // account goes with it, so a later customer of the same number starts afresh.
    catalog.add({QStringLiteral("CustomerDelete"), names({"CustomerID"}),
                 {{QStringLiteral("SELECT 1 FROM hire WHERE CustomerID = :CustomerID"), {}, Check::ReturnsNoRow,
                   QStringLiteral("该客户有租车记录，不能删除。")},
                  {QStringLiteral("SELECT 1 FROM customer c LEFT JOIN jf j ON j.CustomerNumber = c.CustomerNumber "
                                  "WHERE c.CustomerID = :CustomerID AND (c.Account <> 0 OR j.ZHYE <> 0)"),
                   {}, Check::ReturnsNoRow, QStringLiteral("该客户的账户还有余额，不能删除。")},
                  {QStringLiteral("DELETE FROM jf WHERE CustomerNumber IN "
                                  "(SELECT CustomerNumber FROM customer WHERE CustomerID = :CustomerID)")},
                  {QStringLiteral("DELETE FROM customer WHERE CustomerID = :CustomerID")}}});

    // Lists and lookups, in the order the customers were entered.
    catalog.add({QStringLiteral("CustomerSerach"), {}, {{select(QStringLiteral("1 = 1"))}}});
    // Brings just the ID and the name, which makes it much lighter than the full rows of
    // CustomerSerach.
    catalog.add({QStringLiteral("CustomerSerachAll"), {},
                 {{QStringLiteral("SELECT CustomerID, CustomerName FROM customer ORDER BY CustomerID")}}});
    catalog.add({QStringLiteral("CustomerSerachDep"), {}, {{select(kIndividual)}}});
    catalog.add({QStringLiteral("CustomerSerachDepRshop"), names({"Rshop"}), {{select(both(kIndividual, QStringLiteral("RShop = :Rshop")))}}});
    // The kind is part of the condition, so the ID of a company gives an empty result here, not an
    // error. CustomerSerachEnp1 does the same for an individual's ID, and CustomerByID finds both.
    catalog.add({QStringLiteral("CustomerSerachDep1"), names({"CustomerID"}), {{select(both(kIndividual, byId))}}});
    catalog.add({QStringLiteral("CustomerSerachEnp"), {}, {{select(kCompany)}}});
    catalog.add({QStringLiteral("CustomerSerachEnprshop"), names({"Rshop"}), {{select(both(kCompany, QStringLiteral("RShop = :Rshop")))}}});
    catalog.add({QStringLiteral("CustomerSerachEnp1"), names({"CustomerID"}), {{select(both(kCompany, byId))}}});
    catalog.add({QStringLiteral("CustomerByID"), names({"CustomerID"}), {{select(byId)}}});
    // The customer a printed customer sheet is of.
    catalog.add({QStringLiteral("CustomerSerachByID"), names({"CustomerID"}), {{select(byId)}}});

    // Numbers match whole; the Dep and Enp variants keep to their kind.
    catalog.add({QStringLiteral("CustomerIDByNumber"), names({"CustomerNumber"}), {{select(byNumber)}}});
    // Same query as CustomerIDByNumber and CustomerByNumber. Each name is an entry of its own, so
    // a change meant for all callers must go into byNumber and not into a single entry.
    catalog.add({QStringLiteral("CustomerGetByNumber"), names({"CustomerNumber"}), {{select(byNumber)}}});
    catalog.add({QStringLiteral("CustomerByNumber"), names({"CustomerNumber"}), {{select(byNumber)}}});
    catalog.add({QStringLiteral("CustomerGetByNumberDep"), names({"CustomerNumber"}), {{select(both(kIndividual, byNumber))}}});
    catalog.add({QStringLiteral("CustomerGetByNumberEnp"), names({"CustomerNumber"}), {{select(both(kCompany, byNumber))}}});
    catalog.add({QStringLiteral("CustomerIDSerachByCustomerNumber"), names({"CustomerNumber"}),
                 {{QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = :CustomerNumber")}}});
    // The parameter is called CustomerName but carries only a part of one, as byName searches
    // inside the name.
    catalog.add({QStringLiteral("CustomerGetByKey"), names({"CustomerName"}), {{select(byName)}}});
    catalog.add({QStringLiteral("CustomerGetByKeyDep"), names({"CustomerName"}), {{select(both(kIndividual, byName))}}});
    catalog.add({QStringLiteral("CustomerGetByKeyEnp"), names({"CustomerName"}), {{select(both(kCompany, byName))}}});

    // Every contract of the customer, open or settled, keeps it from being deleted.
    catalog.add({QStringLiteral("CanCusDele"), names({"CustomerID"}),
                 {{QStringLiteral("SELECT HireID FROM hire WHERE CustomerID = CAST(:CustomerID AS INTEGER) ORDER BY HireID")}}});

    // Due on the day: a birthday (the individual's date in Age, or BDate) or a wedding anniversary
    // on the month and day of the date given; Age shows the birthday.
    const QString monthDay = QStringLiteral("substr(:WHDate, 6, 5)");
    // An underscore in LIKE stands for exactly one character, so this tests the shape only:
    // 1990-05-01 passes, while an age such as 34 does not.
    const QString ageIsDate = QStringLiteral("Age LIKE '____-__-__'");
    // Positions in substr count from 1, so five characters from the sixth on turn 2024-05-01 into
    // 05-01 and the year drops out. A customer born on 1990-05-01 is therefore found for
    // 2024-05-01. For an Age of 34 the CASE shows BDate in the Age column instead.
    catalog.add({QStringLiteral("CustomerSerachByWH"), names({"WHDate"}),
                 {{QStringLiteral("SELECT CustomerID, CustomerName, Address, Phone, CustomerNumber, Email, CType, Status, "
                                  "CASE WHEN %2 THEN Age ELSE BDate END AS Age, MDate, RHSJ FROM customer "
                                  "WHERE (%2 AND substr(Age, 6, 5) = %1) OR substr(BDate, 6, 5) = %1 "
                                  "OR substr(MDate, 6, 5) = %1 ORDER BY CustomerID")
                       .arg(monthDay, ageIsDate)}}});
}

}  // namespace zarv::db

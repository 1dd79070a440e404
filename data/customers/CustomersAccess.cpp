/*
 * Holds the column lists for customer records and four searches whose SQL is put together at run
 * time. Each search starts a ConditionSearch from a select that already has a where clause, lets
 * addConditions append the number, name and mobile conditions, adds a shop condition if it takes a
 * shop, and closes with the sort before run copies the rows into Customer records. The order of
 * the calls is the order of the SQL text, so the order by has to be added last.
 */
#include "data/customers/CustomersAccess.h"

namespace zarv {

namespace {

// The columns each reader copies into its records.
const char* const kAllKinds =
    "ID, CustomerName, Address, Licence, Card, Phone, Discount, Email, Descriptio, CustomerNumber, CType, Status, "
    "ShenHe, Account, Sex, Age, Dphone, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, Image1, Image2, Image3, "
    "Image4, LJGLS, JF";
const char* const kIndividualOne =
    "ID, CustomerName, Delegate, Address, PostID, Contract, Phone, Fax, Email, CustomerNumber, Descriptio, Discount, "
    "CType, Status, ShenHe, Account, Sex, Age, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, Image1, Image2, "
    "Image3, Image4, LJGLS, JF, AddressJ, PostIDJ, PhoneJ, LRSJ, RHSJ, Dphone, RShop";
const char* const kIndividualList =
    "ID, CustomerName, RShop, Address, PostID, Phone, Fax, Email, CustomerNumber, Descriptio, Discount, CType, "
    "Status, ShenHe, Account, AddressJ, PostIDJ, PhoneJ, LRSJ, RHSJ, Dphone";
const char* const kCompanyOne =
    "ID, CustomerName, Delegate, Address, PostID, Phone, PhoneJ, RShop, Email, MyBank, BankNumber, Charter, "
    "Contract, CustomerNumber, Discount, CType, Status, ShenHe, Account, Dphone, Card, MDate, BDate, DBRName, "
    "DBRSFZ, DBRMP, DBRPhone, Image1, Image2, Image3, Image4, LJGLS, JF, LRSJ, RHSJ, FZRLX, DJZK, Descriptio";
// ShowCustomersEnpWN reads through this list, and its select names the same columns in the same
// order, with CustomerID where ID stands here. A column added to one has to be added to the other.
const char* const kCompanyList =
    "ID, CustomerName, Delegate, Address, PostID, Phone, Fax, Contract, RShop, Email, MyBank, BankNumber, Charter, "
    "CustomerNumber, Descriptio, Discount, CType, Status, ShenHe, Account, Dphone, DJZK";
const char* const kShort = "ID, CustomerName, CType, Phone";
// Of the lists here only this one names MyType, the column whose value separates companies (企业)
// from individuals (个人).
const char* const kById =
    "ID, CustomerName, MyType, CType, Phone, Address, Discount, Descriptio, CustomerNumber, Status, ShenHe, Account, "
    "Email, Licence, Card, Sex, Age, Dphone, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, Image1, Image2, Image3, "
    "Image4, LJGLS, JF, DJZK";
const char* const kIndividualFound =
    "ID, CustomerName, CType, Phone, Address, Discount, Descriptio, CustomerNumber, Status, ShenHe, Account, "
    "Delegate, Contract, Fax, PostID";
const char* const kCompanyFound =
    "ID, CustomerName, CType, Phone, Address, Discount, Descriptio, CustomerNumber, Status, ShenHe, Account, Email, "
    "Delegate, Contract, Fax, PostID, MyBank, BankNumber, Charter";
// An entry X=Y fills the record's X from the result column Y, here Dphone from DPhone. The two
// searches that use this list select just these three columns.
const char* const kPicked = "CustomerNumber, CustomerName, Dphone=DPhone";

// The conditions the search windows offer, in this order.
void addConditions(ConditionSearch& s, const QString& number, const QString& name, const QString& mobile) {
    // Each link of the chain passes the typed text, the column it is looked for in and the
    // parameter that carries it. The chain changes the caller's search in place, so the caller can
    // go on adding to it.
    s.whenContains(number, "CustomerNumber", {"@CustomerNumber", adVarWChar, 0})
        .whenContains(name, "CustomerName", {"@CustomerName", adVarWChar, 0})
        .whenContains(mobile, "DPhone", {"@DPhone", adVarWChar, 0});
}

}  // namespace

#define ZARV_CLASS CustomersAccess
#include "data/customers/Customers.def"

Collection<Customer> CustomersAccess::ShowCustomersEnpWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                                         const QString& sDphone, const QString& sRshop) {
    // Built once, on the first call, and reused afterwards; the ConditionSearch is made anew per
    // call because it takes that call's values.
    static const Columns<Customer> cols{kCompanyList};
    // The MyType test confines the search to companies and gives the later conditions a where
    // clause to extend.
    ConditionSearch s(
        "select CustomerID, CustomerName, Delegate, Address, PostID, Phone, Fax, Contract, RShop, Email, MyBank, "
        "BankNumber, Charter, CustomerNumber, Descriptio, Discount, CType, Status, ShenHe, Account, DPhone, DJZK "
        "from customer where MyType = '企业'");
    addConditions(s, sCustomerNumber, sCustomerName, sDphone);
    // The shop has to match exactly, unlike the three contains conditions. Its text can begin with
    // "and" only because the select already ends in a condition.
    s.whenGiven(sRshop, "and RShop = ?", {"@Rshop", adVarWChar, 0}).text("order by CustomerID");
    return run(cols, s);
}

Collection<Customer> CustomersAccess::ShowCustomersDepByWN(const QString& sCustomerNumber,
                                                           const QString& sCustomerName, const QString& sDphone,
                                                           const QString& sRshop) {
    static const Columns<Customer> cols{
        "ID, CustomerName, Address, Delegate, Contract, Phone, Discount, CustomerNumber, Fax, PostID, Descriptio, "
        "CType, Status, ShenHe, Account, RShop=RSHOP, Email, Dphone=DPhone, LRSJ, RHSJ"};
    // Follows ShowCustomersEnpWN but for individuals: it also reads LRSJ and RHSJ, and leaves out
    // the bank columns, Charter and DJZK.
    ConditionSearch s(
        "select CustomerID, CustomerName, Address, Delegate, Contract, Phone, Discount, CustomerNumber, Fax, PostID, "
        "Descriptio, CType, Status, ShenHe, Account, RShop, Email, DPhone, LRSJ, RHSJ from customer "
        "where MyType = '个人'");
    addConditions(s, sCustomerNumber, sCustomerName, sDphone);
    s.whenGiven(sRshop, "and RShop = ?", {"@Rshop", adVarWChar, 0}).text("order by CustomerID");
    return run(cols, s);
}

Collection<Customer> CustomersAccess::CUSearchByWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                                   const QString& sDphone, const QString& sRshop) {
    static const Columns<Customer> cols{kPicked};
    // Filters on Status and not on MyType, so both kinds of customer are found, provided their
    // status is 使用. The rows carry no ID; CustomerNumber identifies the one picked.
    ConditionSearch s("select CustomerNumber, CustomerName, DPhone from customer where Status = '使用'");
    addConditions(s, sCustomerNumber, sCustomerName, sDphone);
    s.whenGiven(sRshop, "and RShop = ?", {"@Rshop", adVarWChar, 0}).text("order by CustomerID");
    return run(cols, s);
}

Collection<Customer> CustomersAccess::HTSearchByWN1(const QString& sCustomerNumber, const QString& sCustomerName,
                                                    const QString& sDphone) {
    static const Columns<Customer> cols{kPicked};
    // Status is not tested, so customers that CUSearchByWN leaves out can appear here. The null
    // test drops customers without a number and also supplies the where clause. No shop is taken,
    // so the search spans all shops.
    ConditionSearch s("select CustomerNumber, CustomerName, DPhone from customer where CustomerNumber is not null");
    addConditions(s, sCustomerNumber, sCustomerName, sDphone);
    s.text("order by CustomerID");
    return run(cols, s);
}

}  // namespace zarv

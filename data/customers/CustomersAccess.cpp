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
const char* const kCompanyList =
    "ID, CustomerName, Delegate, Address, PostID, Phone, Fax, Contract, RShop, Email, MyBank, BankNumber, Charter, "
    "CustomerNumber, Descriptio, Discount, CType, Status, ShenHe, Account, Dphone, DJZK";
const char* const kShort = "ID, CustomerName, CType, Phone";
const char* const kById =
    "ID, CustomerName, CType, Phone, Address, Discount, Descriptio, CustomerNumber, Status, ShenHe, Account, Email, "
    "Licence, Card, Sex, Age, Dphone, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, Image1, Image2, Image3, "
    "Image4, LJGLS, JF, DJZK";
const char* const kIndividualFound =
    "ID, CustomerName, CType, Phone, Address, Discount, Descriptio, CustomerNumber, Status, ShenHe, Account, "
    "Delegate, Contract, Fax, PostID";
const char* const kCompanyFound =
    "ID, CustomerName, CType, Phone, Address, Discount, Descriptio, CustomerNumber, Status, ShenHe, Account, Email, "
    "Delegate, Contract, Fax, PostID, MyBank, BankNumber, Charter";
const char* const kPicked = "CustomerNumber, CustomerName, Dphone=DPhone";

// The conditions the search windows offer, in this order.
void addConditions(ConditionSearch& s, const QString& number, const QString& name, const QString& mobile) {
    s.whenContains(number, "CustomerNumber", {"@CustomerNumber", adVarWChar, 0})
        .whenContains(name, "CustomerName", {"@CustomerName", adVarWChar, 0})
        .whenContains(mobile, "DPhone", {"@DPhone", adVarWChar, 0});
}

}  // namespace

QVariant CustomersAccess::AddCustomersDep(
    const QString& sCustomerName, const QString& sAddress, const QString& sPostID, const QString& sPhone,
    const QString& sMyType, const QString& sEmail, const QString& sFax, const QString& sDescriptio,
    const QString& sCustomerNumber, const QString& sDiscount, const QString& sCType, const QString& sStatus,
    const QString& sshenhe, const QVariant& sAccount, const QString& sSex, const QString& sage, const QVariant& sMDate,
    const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP, const QString& sDBRPhone,
    const QString& sAddressJ, const QString& sPostIDJ, const QString& sPhoneJ, const QString& sDphone,
    const QString& sLRSJ, const QString& sRHSJ, const QString& sRshop) {
    static const MethodDef w = proc("CustomerAddDep", {{"@CustomerName", adWChar, 50},
                                                       {"@Address", adWChar, 50},
                                                       {"@PostID", adWChar, 50},
                                                       {"@Phone", adWChar, 30},
                                                       {"@MyType", adWChar, 30},
                                                       {"@Email", adWChar, 30},
                                                       {"@Fax", adWChar, 20},
                                                       {"@Descriptio", adWChar, 100},
                                                       {"@CustomerNumber", adWChar, 50},
                                                       {"@Discount", adWChar, 50},
                                                       {"@CType", adWChar, 50},
                                                       {"@Status", adWChar, 50},
                                                       {"@ShenHe", adWChar, 50},
                                                       {"@Account", adCurrency, 10},
                                                       {"@Sex", adWChar, 50},
                                                       {"@Age", adWChar, 50},
                                                       {"@MDate", adWChar, 30},
                                                       {"@DBRName", adWChar, 50},
                                                       {"@DBRSFZ", adWChar, 100},
                                                       {"@DBRMP", adWChar, 30},
                                                       {"@DBRPhone", adWChar, 30},
                                                       {"@AddressJ", adWChar, 100},
                                                       {"@PostIDJ", adWChar, 100},
                                                       {"@PhoneJ", adWChar, 100},
                                                       {"@DPhone", adWChar, 100},
                                                       {"@LRSJ", adWChar, 100},
                                                       {"@RHSJ", adWChar, 100},
                                                       {"@Rshop", adWChar, 100}});
    execute(w, {sCustomerName, sAddress, sPostID, sPhone, sMyType, sEmail, sFax, sDescriptio, sCustomerNumber,
                sDiscount, sCType, sStatus, sshenhe, sAccount, sSex, sage, sMDate, sDBRName, sDBRSFZ, sDBRMP,
                sDBRPhone, sAddressJ, sPostIDJ, sPhoneJ, sDphone, sLRSJ, sRHSJ, sRshop});
    return QVariant();
}

void CustomersAccess::ModifyCustomerDep(
    const QString& sCustomerID, const QString& sCustomerName, const QString& sAddress, const QString& sPostID,
    const QString& sPhone, const QString& sEmail, const QString& sFax, const QString& sDescriptio,
    const QString& sCustomerNumber, const QString& sDis, const QString& sCType, const QString& sStatus,
    const QString& sshenhe, const QVariant& sAccount, const QString& sSex, const QString& sage, const QVariant& sMDate,
    const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP, const QString& sDBRPhone,
    const QString& sAddressJ, const QString& sPhoneJ, const QString& sPostIDJ, const QString& sDphone,
    const QString& sLRSJ, const QString& sRHSJ, const QString& sRshop) {
    static const MethodDef w = proc("CustomerUpDateDep", {{"@CustomerID", adInteger, 0},
                                                          {"@CustomerName", adWChar, 50},
                                                          {"@Address", adWChar, 50},
                                                          {"@PostID", adWChar, 50},
                                                          {"@Phone", adWChar, 30},
                                                          {"@Email", adWChar, 30},
                                                          {"@Fax", adWChar, 30},
                                                          {"@Descriptio", adWChar, 100},
                                                          {"@CustomerNumber", adWChar, 50},
                                                          {"@Dis", adWChar, 50},
                                                          {"@CType", adWChar, 10},
                                                          {"@Status", adWChar, 10},
                                                          {"@ShenHe", adWChar, 20},
                                                          {"@Account", adCurrency, 20},
                                                          {"@Sex", adWChar, 50},
                                                          {"@Age", adWChar, 50},
                                                          {"@MDate", adWChar, 30},
                                                          {"@DBRName", adWChar, 50},
                                                          {"@DBRSFZ", adWChar, 100},
                                                          {"@DBRMP", adWChar, 20},
                                                          {"@DBRPhone", adWChar, 20},
                                                          {"@AddressJ", adWChar, 100},
                                                          {"@PhoneJ", adWChar, 100},
                                                          {"@PostIDJ", adWChar, 100},
                                                          {"@DPhone", adWChar, 100},
                                                          {"@LRSJ", adWChar, 100},
                                                          {"@RHSJ", adWChar, 100},
                                                          {"@Rshop", adWChar, 100}});
    execute(w, {sCustomerID, sCustomerName, sAddress, sPostID, sPhone, sEmail, sFax, sDescriptio, sCustomerNumber,
                sDis, sCType, sStatus, sshenhe, sAccount, sSex, sage, sMDate, sDBRName, sDBRSFZ, sDBRMP, sDBRPhone,
                sAddressJ, sPhoneJ, sPostIDJ, sDphone, sLRSJ, sRHSJ, sRshop});
}

QVariant CustomersAccess::AddCustomersEnp(
    const QString& sCustomerName, const QString& sDelegate, const QString& sAddress, const QString& sPostID,
    const QString& sPhone, const QString& sMyType, const QString& sEmail, const QString& sPhoneJ,
    const QString& sMyBank, const QString& sBankNumber, const QString& sCharter, const QString& sContract,
    const QString& sDescriptio, const QString& sCustomerNumber, const QString& sDiscount, const QString& sCType,
    const QString& sStatus, const QString& sshenhe, const QVariant& sAccount, const QVariant& sLRSJ,
    const QVariant& sRHSJ, const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP,
    const QString& sDBRPhone, const QString& sCard, const QString& sFZRLX, const QString& sDJZK,
    const QString& sDphone, const QString& sRshop) {
    static const MethodDef w = proc("CustomerAddEnp", {{"@CustomerName", adWChar, 50},
                                                       {"@Delegate", adWChar, 50},
                                                       {"@Address", adWChar, 50},
                                                       {"@PostID", adWChar, 50},
                                                       {"@Phone", adWChar, 30},
                                                       {"@MyType", adWChar, 30},
                                                       {"@Email", adWChar, 30},
                                                       {"@PhoneJ", adWChar, 20},
                                                       {"@MyBank", adWChar, 50},
                                                       {"@BankNumber", adWChar, 50},
                                                       {"@Charter", adWChar, 20},
                                                       {"@Contract", adWChar, 50},
                                                       {"@Descriptio", adWChar, 100},
                                                       {"@CustomerNumber", adWChar, 50},
                                                       {"@Discount", adWChar, 50},
                                                       {"@CType", adWChar, 50},
                                                       {"@Status", adWChar, 50},
                                                       {"@ShenHe", adWChar, 50},
                                                       {"@Account", adCurrency, 10},
                                                       {"@lrsj", adWChar, 30},
                                                       {"@rhsj", adWChar, 30},
                                                       {"@DBRName", adWChar, 50},
                                                       {"@DBRSFZ", adWChar, 100},
                                                       {"@DBRMP", adWChar, 20},
                                                       {"@DBRPhone", adWChar, 20},
                                                       {"@Card", adWChar, 100},
                                                       {"@FZRLX", adWChar, 100},
                                                       {"@DJZK", adWChar, 100},
                                                       {"@DPhone", adWChar, 100},
                                                       {"@Rshop", adWChar, 100}});
    execute(w, {sCustomerName, sDelegate, sAddress, sPostID, sPhone, sMyType, sEmail, sPhoneJ, sMyBank,
                sBankNumber, sCharter, sContract, sDescriptio, sCustomerNumber, sDiscount, sCType, sStatus, sshenhe,
                sAccount, sLRSJ, sRHSJ, sDBRName, sDBRSFZ, sDBRMP, sDBRPhone, sCard, sFZRLX, sDJZK, sDphone, sRshop});
    return QVariant();
}

void CustomersAccess::ModifyCustomerEnp(
    const QString& sCustomerID, const QString& sCustomerName, const QString& sAddress, const QString& sPostID,
    const QString& sPhone, const QString& sEmail, const QString& sPhoneJ, const QString& sDelegate,
    const QString& sMyBank, const QString& sBankNumber, const QString& sCharter, const QString& sContract,
    const QString& sDescriptio, const QString& sCustomerNumber, const QString& sDiscount, const QString& sCType,
    const QString& sStatus, const QString& sshenhe, const QVariant& sAccount, const QVariant& sLRSJ,
    const QVariant& sRHSJ, const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP,
    const QString& sDBRPhone, const QString& sCard, const QString& sFZRLX, const QString& sDJZK,
    const QString& sDphone, const QString& sRshop) {
    static const MethodDef w = proc("CustomerUpDateEnp", {{"@CustomerID", adInteger, 0},
                                                          {"@CustomerName", adWChar, 50},
                                                          {"@Address", adWChar, 50},
                                                          {"@PostID", adWChar, 50},
                                                          {"@Phone", adWChar, 30},
                                                          {"@Email", adWChar, 30},
                                                          {"@phonej", adWChar, 30},
                                                          {"@Delegate", adWChar, 50},
                                                          {"@MyBank", adWChar, 50},
                                                          {"@BankNumber", adWChar, 50},
                                                          {"@Charter", adWChar, 50},
                                                          {"@Contract", adWChar, 50},
                                                          {"@Descriptio", adWChar, 100},
                                                          {"@CustomerNumber", adWChar, 50},
                                                          {"@Discount", adWChar, 50},
                                                          {"@CType", adWChar, 10},
                                                          {"@Status", adWChar, 10},
                                                          {"@ShenHe", adWChar, 20},
                                                          {"@Account", adCurrency, 10},
                                                          {"@lrsj", adWChar, 30},
                                                          {"@rhsj", adWChar, 30},
                                                          {"@DBRName", adWChar, 50},
                                                          {"@DBRSFZ", adWChar, 100},
                                                          {"@DBRMP", adWChar, 20},
                                                          {"@DBRPhone", adWChar, 20},
                                                          {"@card", adWChar, 100},
                                                          {"@fzrlx", adWChar, 100},
                                                          {"@djzk", adWChar, 100},
                                                          {"@dphone", adWChar, 100},
                                                          {"@Rshop", adWChar, 100}});
    execute(w, {sCustomerID, sCustomerName, sAddress, sPostID, sPhone, sEmail, sPhoneJ, sDelegate, sMyBank,
                sBankNumber, sCharter, sContract, sDescriptio, sCustomerNumber, sDiscount, sCType, sStatus, sshenhe,
                sAccount, sLRSJ, sRHSJ, sDBRName, sDBRSFZ, sDBRMP, sDBRPhone, sCard, sFZRLX, sDJZK, sDphone, sRshop});
}

void CustomersAccess::RemoveCustomer(const QString& sCustomerID) {
    static const MethodDef w = proc("CustomerDelete", {{"@CustomerID", adInteger, 0}});
    execute(w, {sCustomerID});
}

QVariant CustomersAccess::AddCustomers(
    const QString& sCustomerName, const QString& sAddress, const QString& sLicence, const QString& sCard,
    const QString& sPhone, const QString& sEmail, const QString& sDis, const QString& sDescriptio,
    const QString& sMyType, const QString& sCustomerNumber, const QString& sCType, const QString& sStatus,
    const QString& sshenhe, const QVariant& sAccount, const QString& sSex, const QString& sage, const QString& sDphone,
    const QVariant& sMDate, const QVariant& sBDate, const QString& sDBRName, const QString& sDBRSFZ,
    const QString& sDBRMP, const QString& sDBRPhone, const QString& simage1, const QString& sImage2,
    const QString& sImage3, const QString& sImage4, const QString& sLJGLS, const QString& sJF) {
    static const MethodDef w = proc("CustomerAdd", {{"@CustomerName", adWChar, 30},
                                                    {"@Address", adWChar, 50},
                                                    {"@Licence", adWChar, 50},
                                                    {"@Card", adWChar, 30},
                                                    {"@Phone", adWChar, 30},
                                                    {"@Email", adWChar, 30},
                                                    {"@Dis", adWChar, 50},
                                                    {"@Descriptio", adWChar, 100},
                                                    {"@MyType", adWChar, 10},
                                                    {"@CustomerNumber", adWChar, 15},
                                                    {"@CType", adWChar, 20},
                                                    {"@Status", adWChar, 20},
                                                    {"@ShenHe", adWChar, 20},
                                                    {"@Account", adCurrency, 20},
                                                    {"@Sex", adWChar, 50},
                                                    {"@Age", adWChar, 50},
                                                    {"@DPhone", adWChar, 30},
                                                    {"@MDate", adWChar, 30},
                                                    {"@BDate", adWChar, 30},
                                                    {"@DBRName", adWChar, 50},
                                                    {"@DBRSFZ", adWChar, 100},
                                                    {"@DBRMP", adWChar, 20},
                                                    {"@DBRPhone", adWChar, 20},
                                                    {"@Image1", adWChar, 100},
                                                    {"@Image2", adWChar, 100},
                                                    {"@Image3", adWChar, 100},
                                                    {"@Image4", adWChar, 100},
                                                    {"@ljgls", adWChar, 100},
                                                    {"@jf", adWChar, 100}});
    execute(w, {sCustomerName, sAddress, sLicence, sCard, sPhone, sEmail, sDis, sDescriptio, sMyType,
                sCustomerNumber, sCType, sStatus, sshenhe, sAccount, sSex, sage, sDphone, sMDate, sBDate, sDBRName,
                sDBRSFZ, sDBRMP, sDBRPhone, simage1, sImage2, sImage3, sImage4, sLJGLS, sJF});
    return QVariant();
}

void CustomersAccess::ModifyCustomer(
    const QString& sCustomerID, const QString& sCustomerName, const QString& sAddress, const QString& sLicence,
    const QString& sCard, const QString& sPhone, const QString& sEmail, const QString& sDis,
    const QString& sDescriptio, const QString& sMyType, const QString& sCustomerNumber, const QString& sCType,
    const QString& sStatus, const QString& sshenhe, const QVariant& sAccount, const QString& sSex,
    const QString& sage, const QString& sDphone, const QVariant& sMDate, const QVariant& sBDate,
    const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP, const QString& sDBRPhone,
    const QString& simage1, const QString& sImage2, const QString& sImage3, const QString& sImage4,
    const QString& sLJGLS, const QString& sJF) {
    static const MethodDef w = proc("CustomerUpDate", {{"@CustomerID", adInteger, 0},
                                                       {"@CustomerName", adWChar, 30},
                                                       {"@Address", adWChar, 50},
                                                       {"@Licence", adWChar, 50},
                                                       {"@Card", adWChar, 20},
                                                       {"@Phone", adWChar, 30},
                                                       {"@Email", adWChar, 30},
                                                       {"@Dis", adWChar, 50},
                                                       {"@Descriptio", adWChar, 100},
                                                       {"@MyType", adWChar, 10},
                                                       {"@CustomerNumber", adWChar, 15},
                                                       {"@CType", adWChar, 10},
                                                       {"@Status", adWChar, 15},
                                                       {"@ShenHe", adWChar, 20},
                                                       {"@Account", adCurrency, 20},
                                                       {"@Sex", adWChar, 50},
                                                       {"@Age", adWChar, 50},
                                                       {"@DPhone", adWChar, 30},
                                                       {"@MDate", adWChar, 30},
                                                       {"@BDate", adWChar, 30},
                                                       {"@DBRName", adWChar, 50},
                                                       {"@DBRSFZ", adWChar, 100},
                                                       {"@DBRMP", adWChar, 20},
                                                       {"@DBRPhone", adWChar, 20},
                                                       {"@Image1", adWChar, 100},
                                                       {"@Image2", adWChar, 100},
                                                       {"@Image3", adWChar, 100},
                                                       {"@Image4", adWChar, 100},
                                                       {"@ljgls", adWChar, 100},
                                                       {"@jf", adWChar, 100}});
    execute(w, {sCustomerID, sCustomerName, sAddress, sLicence, sCard, sPhone, sEmail, sDis, sDescriptio, sMyType,
                sCustomerNumber, sCType, sStatus, sshenhe, sAccount, sSex, sage, sDphone, sMDate, sBDate, sDBRName,
                sDBRSFZ, sDBRMP, sDBRPhone, simage1, sImage2, sImage3, sImage4, sLJGLS, sJF});
}

Collection<Customer> CustomersAccess::ShowCustomers() {
    static const Query<Customer> q{proc("CustomerSerach"), kAllKinds};
    return run(q);
}

Collection<Customer> CustomersAccess::ShowCustomerDepByID(int sCustomerID) {
    static const Query<Customer> q{proc("CustomerSerachDep1", {{"@CustomerID", adChar, 15}}, SilentSetup),
                                   kIndividualOne};
    return run(q, {QString::number(sCustomerID)});
}

Collection<Customer> CustomersAccess::ShowCustomersDep() {
    static const Query<Customer> q{proc("CustomerSerachDep", {}, SilentSetup), kIndividualList};
    return run(q);
}

Collection<Customer> CustomersAccess::ShowCustomersDepRshop(const QString& sRshop) {
    static const Query<Customer> q{proc("CustomerSerachDepRshop", {{"@Rshop", adChar, 35}}, SilentSetup),
                                   kIndividualList};
    return run(q, {sRshop});
}

Collection<Customer> CustomersAccess::ShowCustomerEnpByID(int sCustomerID) {
    static const Query<Customer> q{proc("CustomerSerachEnp1", {{"@CustomerID", adChar, 15}}), kCompanyOne};
    return run(q, {QString::number(sCustomerID)});
}

Collection<Customer> CustomersAccess::ShowCustomersEnp() {
    static const Query<Customer> q{proc("CustomerSerachEnp", {}, SilentSetup), kCompanyList};
    return run(q);
}

Collection<Customer> CustomersAccess::ShowCustomersEnpRshop(const QString& sRshop) {
    static const Query<Customer> q{proc("CustomerSerachEnprshop", {{"@Rshop", adChar, 35}}, SilentSetup),
                                   kCompanyList};
    return run(q, {sRshop});
}

Collection<Customer> CustomersAccess::ShowCustomersEnpWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                                         const QString& sDphone, const QString& sRshop) {
    static const Columns<Customer> cols{kCompanyList};
    ConditionSearch s(
        "select CustomerID, CustomerName, Delegate, Address, PostID, Phone, Fax, Contract, RShop, Email, MyBank, "
        "BankNumber, Charter, CustomerNumber, Descriptio, Discount, CType, Status, ShenHe, Account, DPhone, DJZK "
        "from customer where MyType = '企业'");
    addConditions(s, sCustomerNumber, sCustomerName, sDphone);
    s.whenGiven(sRshop, "and RShop = ?", {"@Rshop", adVarWChar, 0}).text("order by CustomerID");
    return run(cols, s);
}

Collection<Customer> CustomersAccess::ShowCustomerIDByCuNumber(const QString& sCustomerNumber) {
    static const Query<Customer> q{proc("CustomerIDByNumber", {{"@CustomerNumber", adVarChar, 50}}), kShort};
    return run(q, {sCustomerNumber});
}

Collection<Customer> CustomersAccess::ShowCustomersByCuNumber(const QString& sCustomerNumber) {
    static const Query<Customer> q{proc("CustomerGetByNumber", {{"@CustomerNumber", adVarChar, 50}}), kAllKinds};
    return run(q, {sCustomerNumber});
}

Collection<Customer> CustomersAccess::ShowCustomersByNumber(const QString& sCustomerNumber) {
    static const Query<Customer> q{proc("CustomerByNumber", {{"@CustomerNumber", adVarChar, 50}}), kAllKinds};
    return run(q, {sCustomerNumber});
}

Collection<Customer> CustomersAccess::ShowCustomersDepByNumber(const QString& sCustomerNumber) {
    static const Query<Customer> q{proc("CustomerGetByNumberDep", {{"@CustomerNumber", adVarChar, 50}}),
                                   kIndividualFound};
    return run(q, {sCustomerNumber});
}

Collection<Customer> CustomersAccess::ShowCustomersEnpByNumber(const QString& sCustomerNumber) {
    static const Query<Customer> q{proc("CustomerGetByNumberEnp", {{"@CustomerNumber", adVarChar, 50}}),
                                   kCompanyFound};
    return run(q, {sCustomerNumber});
}

Collection<Customer> CustomersAccess::CustomerIDSerachByCustomerNumber(const QString& sCustomerNumber) {
    static const Query<Customer> q{
        proc("CustomerIDSerachByCustomerNumber", {{"@CustomerNumber", adWChar, 50}}), "ID"};
    return run(q, {sCustomerNumber});
}

Collection<Customer> CustomersAccess::ShowCustomersByKey(const QString& sCustomerName) {
    static const Query<Customer> q{proc("CustomerGetByKey", {{"@CustomerName", adVarChar, 50}}), kAllKinds};
    return run(q, {sCustomerName});
}

Collection<Customer> CustomersAccess::ShowCustomersDepByKey(const QString& sCustomerName) {
    static const Query<Customer> q{proc("CustomerGetByKeyDep", {{"@CustomerName", adVarChar, 50}}),
                                   kIndividualFound};
    return run(q, {sCustomerName});
}

Collection<Customer> CustomersAccess::ShowCustomersEnpByKey(const QString& sCustomerName) {
    static const Query<Customer> q{proc("CustomerGetByKeyEnp", {{"@CustomerName", adVarChar, 50}}), kCompanyFound};
    return run(q, {sCustomerName});
}

Collection<Customer> CustomersAccess::ShowCustomerByID(int sCustomerID) {
    static const Query<Customer> q{proc("CustomerByID", {{"@CustomerID", adChar, 15}}, SilentSetup), kById};
    return run(q, {QString::number(sCustomerID)});
}

Collection<Customer> CustomersAccess::ShowCustomersDepByWN(const QString& sCustomerNumber,
                                                           const QString& sCustomerName, const QString& sDphone,
                                                           const QString& sRshop) {
    static const Columns<Customer> cols{
        "ID, CustomerName, Address, Delegate, Contract, Phone, Discount, CustomerNumber, Fax, PostID, Descriptio, "
        "CType, Status, ShenHe, Account, RShop=RSHOP, Email, Dphone=DPhone, LRSJ, RHSJ"};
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
    ConditionSearch s("select CustomerNumber, CustomerName, DPhone from customer where Status = '使用'");
    addConditions(s, sCustomerNumber, sCustomerName, sDphone);
    s.whenGiven(sRshop, "and RShop = ?", {"@Rshop", adVarWChar, 0}).text("order by CustomerID");
    return run(cols, s);
}

Collection<Customer> CustomersAccess::HTSearchByWN1(const QString& sCustomerNumber, const QString& sCustomerName,
                                                    const QString& sDphone) {
    static const Columns<Customer> cols{kPicked};
    ConditionSearch s("select CustomerNumber, CustomerName, DPhone from customer where CustomerNumber is not null");
    addConditions(s, sCustomerNumber, sCustomerName, sDphone);
    s.text("order by CustomerID");
    return run(cols, s);
}

Collection<Customer> CustomersAccess::ShowCustomerAll() {
    static const Query<Customer> q{proc("CustomerSerachAll"), "ID, CustomerName"};
    return run(q);
}

Collection<Customer> CustomersAccess::ShowCustomersByWH(const QVariant& sWHDate) {
    static const Query<Customer> q{proc("CustomerSerachByWH", {{"@WHDate", adWChar, 30}}),
                                   "ID, CustomerName, Address, Phone, CustomerNumber, Email, CType, Status, Age, "
                                   "MDate, RHSJ"};
    return run(q, {sWHDate});
}

Collection<HireAdd> CustomersAccess::ShowCustomersCanBeDele(const QString& sCustomerID) {
    static const Query<HireAdd> q{proc("CanCusDele", {{"@CustomerID", adVarChar, 10}}), "ID=HireID"};
    return run(q, {sCustomerID});
}

QVariant CustomersAccess::AddJFNumber(const QString& sCustomerNumber) {
    // The account opens with the customer's balance and points; a number without a
    // customer, or with its account open already, adds nothing.
    static const MethodDef w = statement(
        "insert into jf (CustomerNumber, ZHYE, JF) select CustomerNumber, Account, JF from customer "
        "where CustomerNumber = ? and not exists (select 1 from jf where jf.CustomerNumber = customer.CustomerNumber)",
        {{"@CustomerNumber", adWChar, 50}});
    execute(w, {sCustomerNumber});
    return QVariant();
}

}  // namespace zarv

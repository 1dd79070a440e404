#pragma once
// Customers of both kinds: writes, lists, lookups, condition searches, the
// delete test and the member account.
#include "data/frame/Frame.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT CustomersAccess : public virtual Frame {
public:
    // Writes. An add opens the customer's member account in the same unit and
    // refuses a customer number already held; a change never writes the
    // balance, points or kilometres. The adds return an empty value.
    QVariant AddCustomersDep(const QString& sCustomerName, const QString& sAddress, const QString& sPostID,
                             const QString& sPhone, const QString& sMyType, const QString& sEmail, const QString& sFax,
                             const QString& sDescriptio, const QString& sCustomerNumber, const QString& sDiscount,
                             const QString& sCType, const QString& sStatus, const QString& sshenhe,
                             const QVariant& sAccount, const QString& sSex, const QString& sage, const QVariant& sMDate,
                             const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP,
                             const QString& sDBRPhone, const QString& sAddressJ, const QString& sPostIDJ,
                             const QString& sPhoneJ, const QString& sDphone, const QString& sLRSJ, const QString& sRHSJ,
                             const QString& sRshop);
    void ModifyCustomerDep(const QString& sCustomerID, const QString& sCustomerName, const QString& sAddress,
                           const QString& sPostID, const QString& sPhone, const QString& sEmail, const QString& sFax,
                           const QString& sDescriptio, const QString& sCustomerNumber, const QString& sDis,
                           const QString& sCType, const QString& sStatus, const QString& sshenhe,
                           const QVariant& sAccount, const QString& sSex, const QString& sage, const QVariant& sMDate,
                           const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP,
                           const QString& sDBRPhone, const QString& sAddressJ, const QString& sPhoneJ,
                           const QString& sPostIDJ, const QString& sDphone, const QString& sLRSJ, const QString& sRHSJ,
                           const QString& sRshop);
    QVariant AddCustomersEnp(const QString& sCustomerName, const QString& sDelegate, const QString& sAddress,
                             const QString& sPostID, const QString& sPhone, const QString& sMyType,
                             const QString& sEmail, const QString& sPhoneJ, const QString& sMyBank,
                             const QString& sBankNumber, const QString& sCharter, const QString& sContract,
                             const QString& sDescriptio, const QString& sCustomerNumber, const QString& sDiscount,
                             const QString& sCType, const QString& sStatus, const QString& sshenhe,
                             const QVariant& sAccount, const QVariant& sLRSJ, const QVariant& sRHSJ,
                             const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP,
                             const QString& sDBRPhone, const QString& sCard, const QString& sFZRLX,
                             const QString& sDJZK, const QString& sDphone, const QString& sRshop);
    void ModifyCustomerEnp(const QString& sCustomerID, const QString& sCustomerName, const QString& sAddress,
                           const QString& sPostID, const QString& sPhone, const QString& sEmail,
                           const QString& sPhoneJ, const QString& sDelegate, const QString& sMyBank,
                           const QString& sBankNumber, const QString& sCharter, const QString& sContract,
                           const QString& sDescriptio, const QString& sCustomerNumber, const QString& sDiscount,
                           const QString& sCType, const QString& sStatus, const QString& sshenhe,
                           const QVariant& sAccount, const QVariant& sLRSJ, const QVariant& sRHSJ,
                           const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP,
                           const QString& sDBRPhone, const QString& sCard, const QString& sFZRLX, const QString& sDJZK,
                           const QString& sDphone, const QString& sRshop);
    // Deletes the customer and its member account; refused while money is held.
    void RemoveCustomer(const QString& sCustomerID);
    QVariant AddCustomers(const QString& sCustomerName, const QString& sAddress, const QString& sLicence,
                          const QString& sCard, const QString& sPhone, const QString& sEmail, const QString& sDis,
                          const QString& sDescriptio, const QString& sMyType, const QString& sCustomerNumber,
                          const QString& sCType, const QString& sStatus, const QString& sshenhe,
                          const QVariant& sAccount, const QString& sSex, const QString& sage, const QString& sDphone,
                          const QVariant& sMDate, const QVariant& sBDate, const QString& sDBRName,
                          const QString& sDBRSFZ, const QString& sDBRMP, const QString& sDBRPhone,
                          const QString& simage1, const QString& sImage2, const QString& sImage3,
                          const QString& sImage4, const QString& sLJGLS, const QString& sJF);
    void ModifyCustomer(const QString& sCustomerID, const QString& sCustomerName, const QString& sAddress,
                        const QString& sLicence, const QString& sCard, const QString& sPhone, const QString& sEmail,
                        const QString& sDis, const QString& sDescriptio, const QString& sMyType,
                        const QString& sCustomerNumber, const QString& sCType, const QString& sStatus,
                        const QString& sshenhe, const QVariant& sAccount, const QString& sSex, const QString& sage,
                        const QString& sDphone, const QVariant& sMDate, const QVariant& sBDate,
                        const QString& sDBRName, const QString& sDBRSFZ, const QString& sDBRMP,
                        const QString& sDBRPhone, const QString& simage1, const QString& sImage2,
                        const QString& sImage3, const QString& sImage4, const QString& sLJGLS, const QString& sJF);

    // Lists of all customers, of individuals and of companies, all shops or one.
    Collection<Customer> ShowCustomers();
    Collection<Customer> ShowCustomerDepByID(int sCustomerID);
    Collection<Customer> ShowCustomersDep();
    Collection<Customer> ShowCustomersDepRshop(const QString& sRshop);
    Collection<Customer> ShowCustomerEnpByID(int sCustomerID);
    Collection<Customer> ShowCustomersEnp();
    Collection<Customer> ShowCustomersEnpRshop(const QString& sRshop);
    // Number, name and mobile contain the text given, the shop equals it; an
    // empty value sets no condition. Companies only.
    Collection<Customer> ShowCustomersEnpWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                            const QString& sDphone, const QString& sRshop);

    // Lookups by customer number (whole), by name (anywhere in it) and by ID.
    Collection<Customer> ShowCustomerIDByCuNumber(const QString& sCustomerNumber);
    Collection<Customer> ShowCustomersByCuNumber(const QString& sCustomerNumber);
    Collection<Customer> ShowCustomersByNumber(const QString& sCustomerNumber);
    Collection<Customer> ShowCustomersDepByNumber(const QString& sCustomerNumber);
    Collection<Customer> ShowCustomersEnpByNumber(const QString& sCustomerNumber);
    // One record with only the ID per customer holding the number: the number is taken.
    Collection<Customer> CustomerIDSerachByCustomerNumber(const QString& sCustomerNumber);
    Collection<Customer> ShowCustomersByKey(const QString& sCustomerName);
    Collection<Customer> ShowCustomersDepByKey(const QString& sCustomerName);
    Collection<Customer> ShowCustomersEnpByKey(const QString& sCustomerName);
    Collection<Customer> ShowCustomerByID(int sCustomerID);

    // Condition searches as ShowCustomersEnpWN: individuals; customers in use;
    // customers that have a number.
    Collection<Customer> ShowCustomersDepByWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                              const QString& sDphone, const QString& sRshop);
    Collection<Customer> CUSearchByWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                      const QString& sDphone, const QString& sRshop);
    Collection<Customer> HTSearchByWN1(const QString& sCustomerNumber, const QString& sCustomerName,
                                       const QString& sDphone);

    Collection<Customer> ShowCustomerAll();
    // The customers whose birthday or wedding anniversary falls on the day given.
    Collection<Customer> ShowCustomersByWH(const QVariant& sWHDate);
    // The hires that keep the customer from being deleted.
    Collection<HireAdd> ShowCustomersCanBeDele(const QString& sCustomerID);
    // Opens the member account of a stored customer; nothing when it is open already.
    QVariant AddJFNumber(const QString& sCustomerNumber);
};

}  // namespace zarv

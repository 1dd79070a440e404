#pragma once
// Users, employees, drivers, shops and the tax rate.
#include "data/frame/Frame.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT UsersAccess : public virtual Frame {
public:
    // The login's lookups of a user name: the user's shop and employee name.
    Collection<Employee> ShowWZByUN(const QString& sUserN);
    Collection<Employee> ShowEmployeeByUN(const QString& sUserN);

    // The stored password (in its stored form) and its change, always stored hashed.
    Collection<Password> ShowPassword(const QString& sUserN);
    void ModifyPassword(const QString& sUserN, const QVariant& sPassword);

    void ModifyEmployee(const QString& sEmployeeID, const QString& semployeename, const QString& sAddress,
                        const QString& sLicense, const QString& sCard, const QString& sPhone, const QString& sage,
                        const QString& sSex, const QString& sPyTime, const QString& sDegreen, const QString& sDescri,
                        const QString& sEType, const QString& sStatus, const QString& sPosi, const QString& sNSSJ,
                        const QString& sDphone);
    QVariant AddEmployee(const QString& semployeename, const QString& sAddress, const QString& sLicense,
                         const QString& sCard, const QString& sPhone, const QString& sSex, const QString& sage,
                         const QVariant& sPyTime, const QString& sDegreen, const QString& sDescri, const QString& sEType,
                         const QString& sPosi, const QString& sNSSJ, const QString& sDphone);
    void DeleteEmployee(int sEmployeeID);
    Collection<Employee> ShowEmployee();
    Collection<Employee> ShowEmployeeByName(const QString& semployeename);
    // Name and mobile number match anywhere, the shop exactly; an empty value sets no condition.
    Collection<Employee> ShowEmployeeByWN(const QString& semployeename, const QString& sDphone, const QString& sPosi);
    Collection<Employee> ShowEmployeeByID(int sEmployeeID);
    Collection<Employee> ShowEmByNS(const QVariant& sWHDate);

    void ModifyDriverStatus(const QString& sEmployeeID, const QString& sStatus);
    Collection<Employee> ShowDriver1();
    Collection<Employee> ShowDriver();
    Collection<Employee> ShowDriverByID(int sEmployeeID);
    void ModifyDriverFee(const QString& sDriverFee);
    Collection<DriverFee> ShowDriverFee();

    Collection<RShop> RShopSearch();
    Collection<RShop> RShopSearchByID(int sRShopID);
    // With a name: the shops of exactly that name; otherwise number and name match anywhere.
    Collection<RShop> RShopSearchByWN(const QString& sRshopName, const QString& sBHPart, const QString& sNamePart);
    void DeleteRShop(int sRShopID);
    void AddRShop(const QVariant& sRshopName, const QVariant& sAddress, const QVariant& sPhone, const QVariant& sEmail,
                  const QVariant& sContract, const QString& sDescri, const QString& sBH, const QString& sPostID);
    void ModifyRShop(const QString& sRShopID, const QVariant& sRshopName, const QVariant& sAddress, const QVariant& sPhone,
                     const QVariant& sEmail, const QVariant& sContract, const QString& sDescri, const QString& sBH,
                     const QString& sPostID);
    void ModifyRShopXS(const QString& sRShopID, const QString& sXS);
    Collection<SL> ShowSL();
    QVariant ModifySL(const QString& sSL);
};

}  // namespace zarv

/*
 * Changes passwords and the tax rate, and searches employees and shops by optional conditions. The
 * two searches build their SQL piece by piece in a ConditionSearch, keeping each typed value
 * beside its placeholder, and run it with a column list that pairs record fields with selected
 * columns. The two changes run prepared methods and do nothing without a connection.
 */
#include "data/users/UsersAccess.h"

#include "data/frame/Numbers.h"
#include "data/users/PasswordHash.h"

namespace zarv {

namespace {

// What the employee queries read; no query of employees copies the stored password.
const char* const kEmployeeAll =
    "ID=EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, Degreen, EType, Descri, Posi, "
    "Dphone=DPhone, Logo, PMiaoShu, NSSJ";
const char* const kShopAll = "ID=RShopID, RShopName, Address, Phone, Email, Contract, Descri, BH, PostID, XS=xs";

}  // namespace

// The .def file builds on ZARV_CLASS, so the define has to stand before the include.
#define ZARV_CLASS UsersAccess
#include "data/users/Users.def"

void UsersAccess::ModifyPassword(const QString& sUserN, const QVariant& sPassword) {
    if (!DBConnected()) return;
    // The hash is made before the statement runs: if hashPassword throws, the stored password
    // stays as it was.
    execute(methods::ModifyPassword, {sUserN, hashPassword(sPassword.toString())});
}

Collection<Employee> UsersAccess::ShowEmployeeByWN(const QString& semployeename, const QString& sDphone,
                                                   const QString& sPosi) {
    static const Columns<Employee> cols{kEmployeeAll};
    ConditionSearch s(
        "select EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, Degreen, EType, Descri, Posi, "
        "DPhone, Logo, PMiaoShu, NSSJ from Employee where EmployeeID > 0");
    // The fixed "EmployeeID > 0" gives every optional condition a WHERE to continue, which is why
    // the Posi text starts with "and".
    s.whenContains(semployeename, "EmployeeName", {"@EmployeeName", adVarWChar, 30})
        .whenContains(sDphone, "DPhone", {"@DPhone", adVarWChar, 30})
        .whenGiven(sPosi, "and Posi = ?", {"@Posi", adVarWChar, 30})
        .text("order by EmployeeID");
    return run(cols, s);
}

Collection<RShop> UsersAccess::RShopSearchByWN(const QString& sRshopName, const QString& sBHPart,
                                               const QString& sNamePart) {
    static const Columns<RShop> cols{kShopAll};
    ConditionSearch s("select RShopID, RShopName, Address, Phone, Email, Contract, Descri, BH, PostID, xs from rshop where");
    if (!sRshopName.isEmpty()) {
        // A full shop name decides alone: with sRshopName "A" and sBHPart "1" the condition is
        // just "RShopName = ?", and both parts are ignored.
        s.bind("RShopName = ?", {"@RShopName", adVarWChar, 30}, sRshopName);
    } else {
        s.text("RShopID > 0")
            .whenContains(sBHPart, "BH", {"@BH", adVarWChar, 100})
            .whenContains(sNamePart, "RShopName", {"@RShopName", adVarWChar, 30});
    }
    s.text("order by RShopID");
    return run(cols, s);
}

QVariant UsersAccess::ModifySL(const QString& sSL) {
    if (!DBConnected()) return QVariant();
    execute(methods::ModifySL, {storedNumber(sSL, QStringLiteral("税率"), 4)});
    // The result is an invalid QVariant here too, so it does not tell a change from a missing
    // connection.
    return QVariant();
}

}  // namespace zarv

#include "data/users/UsersAccess.h"

#include "data/users/PasswordHash.h"

namespace zarv {

namespace {

// What the employee queries read; no query of employees copies the stored password.
const char* const kEmployeeAll =
    "ID=EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, Degreen, EType, Descri, Posi, "
    "Dphone=DPhone, Logo, PMiaoShu, NSSJ";
const char* const kShopAll = "ID=RShopID, RShopName, Address, Phone, Email, Contract, Descri, BH, PostID, XS=xs";

}  // namespace

Collection<Employee> UsersAccess::ShowWZByUN(const QString& sUserN) {
    static const Query<Employee> q{
        statement("select Posi from Employee where UserN = ? and UserN <> ''", {{"@UserN", adVarChar, 25}}), "Posi"};
    return run(q, {sUserN});
}

Collection<Employee> UsersAccess::ShowEmployeeByUN(const QString& sUserN) {
    static const Query<Employee> q{
        statement("select EmployeeName from Employee where UserN = ? and UserN <> ''", {{"@UserN", adVarChar, 25}}),
        "EmployeeName"};
    return run(q, {sUserN});
}

Collection<Password> UsersAccess::ShowPassword(const QString& sUserN) {
    static const Query<Password> q{proc("PasswordSerach", {{"UserN", adChar, 20}}), "Password"};
    return run(q, {sUserN});
}

void UsersAccess::ModifyPassword(const QString& sUserN, const QVariant& sPassword) {
    static const MethodDef w = proc("PasswordUpdate", {{"UserN", adWChar, 20}, {"Password", adWChar, 255}});
    if (!DBConnected()) return;
    execute(w, {sUserN, hashPassword(sPassword.toString())});
}

void UsersAccess::ModifyEmployee(const QString& sEmployeeID, const QString& semployeename, const QString& sAddress,
                                 const QString& sLicense, const QString& sCard, const QString& sPhone,
                                 const QString& sage, const QString& sSex, const QString& sPyTime,
                                 const QString& sDegreen, const QString& sDescri, const QString& sEType,
                                 const QString& sStatus, const QString& sPosi, const QString& sNSSJ,
                                 const QString& sDphone) {
    static const MethodDef w = proc("EmployeeUpDate", {{"@EmployeeID", adInteger, 4},
                                                       {"@EmployeeName", adWChar, 30},
                                                       {"@Address", adWChar, 50},
                                                       {"@License", adWChar, 50},
                                                       {"@Card", adWChar, 30},
                                                       {"@Phone", adWChar, 30},
                                                       {"@Age", adWChar, 30},
                                                       {"@Sex", adWChar, 50},
                                                       {"@PyTime", adWChar, 50},
                                                       {"@Degreen", adWChar, 50},
                                                       {"@Descri", adWChar, 100},
                                                       {"@EType", adWChar, 100},
                                                       {"@Status", adWChar, 10},
                                                       {"@Posi", adWChar, 30},
                                                       {"@NSSJ", adWChar, 30},
                                                       {"@dphone", adWChar, 30}});
    execute(w, {sEmployeeID, semployeename, sAddress, sLicense, sCard, sPhone, sage, sSex, sPyTime, sDegreen, sDescri,
                sEType, sStatus, sPosi, sNSSJ, sDphone});
}

QVariant UsersAccess::AddEmployee(const QString& semployeename, const QString& sAddress, const QString& sLicense,
                                  const QString& sCard, const QString& sPhone, const QString& sSex, const QString& sage,
                                  const QVariant& sPyTime, const QString& sDegreen, const QString& sDescri,
                                  const QString& sEType, const QString& sPosi, const QString& sNSSJ,
                                  const QString& sDphone) {
    static const MethodDef w = proc("EmployeeAdd", {{"@EmployeeName", adWChar, 30},
                                                    {"@Address", adWChar, 50},
                                                    {"@License", adWChar, 50},
                                                    {"@Card", adWChar, 30},
                                                    {"@Phone", adWChar, 30},
                                                    {"@Sex", adWChar, 50},
                                                    {"@Age", adWChar, 30},
                                                    {"@PyTime", adWChar, 50},
                                                    {"@Degreen", adWChar, 10},
                                                    {"@Descri", adWChar, 100},
                                                    {"@EType", adWChar, 100},
                                                    {"@Posi", adWChar, 30},
                                                    {"@NSSJ", adWChar, 30},
                                                    {"@dphone", adWChar, 30}});
    execute(w, {semployeename, sAddress, sLicense, sCard, sPhone, sSex, sage, sPyTime, sDegreen, sDescri, sEType, sPosi,
                sNSSJ, sDphone});
    return QVariant();
}

void UsersAccess::DeleteEmployee(int sEmployeeID) {
    static const MethodDef w = proc("EmployeeDelete", {{"@EmployeeID", adInteger, 4}});
    execute(w, {sEmployeeID});
}

Collection<Employee> UsersAccess::ShowEmployee() {
    static const Query<Employee> q{proc("EmployeeSerach"), kEmployeeAll};
    return run(q);
}

Collection<Employee> UsersAccess::ShowEmployeeByName(const QString& semployeename) {
    static const Query<Employee> q{proc("EmployeeSerachByName", {{"@EmployeeName", adVarChar, 15}}),
                                   "ID=EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, NSSJ"};
    return run(q, {semployeename});
}

Collection<Employee> UsersAccess::ShowEmployeeByWN(const QString& semployeename, const QString& sDphone,
                                                   const QString& sPosi) {
    static const Columns<Employee> cols{kEmployeeAll};
    ConditionSearch s(
        "select EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, Degreen, EType, Descri, Posi, "
        "DPhone, Logo, PMiaoShu, NSSJ from Employee where EmployeeID > 0");
    s.whenContains(semployeename, "EmployeeName", {"@EmployeeName", adVarWChar, 30})
        .whenContains(sDphone, "DPhone", {"@DPhone", adVarWChar, 30})
        .whenGiven(sPosi, "and Posi = ?", {"@Posi", adVarWChar, 30})
        .text("order by EmployeeID");
    return run(cols, s);
}

Collection<Employee> UsersAccess::ShowEmployeeByID(int sEmployeeID) {
    static const Query<Employee> q{
        proc("EmployeeSerach1", {{"@EmployeeID", adChar, 15}}),
        "ID=EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, Degreen, EType, Descri, Status, Posi, "
        "NSSJ, Dphone=DPhone"};
    return run(q, {QString::number(sEmployeeID)});
}

Collection<Employee> UsersAccess::ShowEmByNS(const QVariant& sWHDate) {
    static const Query<Employee> q{proc("EmSerachByNS", {{"@WHDate", adWChar, 30}}),
                                   "ID=EmployeeID, EmployeeName, EType, Phone, Status, Posi, NSSJ, Card"};
    return run(q, {sWHDate});
}

void UsersAccess::ModifyDriverStatus(const QString& sEmployeeID, const QString& sStatus) {
    static const MethodDef w = proc("DriverStatusUpDate", {{"@EmployeeID", adInteger, 4}, {"@Status", adWChar, 10}});
    execute(w, {sEmployeeID, sStatus});
}

Collection<Employee> UsersAccess::ShowDriver1() {
    static const Query<Employee> q{proc("DriverSerach1"), "ID=EmployeeID, EmployeeName, Status"};
    return run(q);
}

Collection<Employee> UsersAccess::ShowDriver() {
    // One incomplete driver row leaves its field empty instead of breaking every driver picker.
    static const Query<Employee> q{proc("DriverSerach"),
                                   "ID=EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age"};
    return run(q);
}

Collection<Employee> UsersAccess::ShowDriverByID(int sEmployeeID) {
    static const Query<Employee> q{proc("DriverSerachByID", {{"@EmployeeID", adVarChar, 20}}), "EmployeeName, Status"};
    return run(q, {QString::number(sEmployeeID)});
}

void UsersAccess::ModifyDriverFee(const QString& sDriverFee) {
    static const MethodDef w = proc("DriverFeeUpdate", {{"@DriverFee", adWChar, 20}});
    execute(w, {sDriverFee});
}

Collection<DriverFee> UsersAccess::ShowDriverFee() {
    static const Query<DriverFee> q{proc("DriverFeeSerach"), "ID=FeiYongID, DriverFee"};
    return run(q);
}

Collection<RShop> UsersAccess::RShopSearch() {
    static const Query<RShop> q{proc("RShopSerach"), kShopAll};
    return run(q);
}

Collection<RShop> UsersAccess::RShopSearchByID(int sRShopID) {
    static const Query<RShop> q{proc("RShopSerachByID", {{"RShopID", adVarChar, 10}}), kShopAll};
    return run(q, {QString::number(sRShopID)});
}

Collection<RShop> UsersAccess::RShopSearchByWN(const QString& sRshopName, const QString& sBHPart,
                                               const QString& sNamePart) {
    static const Columns<RShop> cols{kShopAll};
    ConditionSearch s("select RShopID, RShopName, Address, Phone, Email, Contract, Descri, BH, PostID, xs from rshop where");
    if (!sRshopName.isEmpty()) {
        s.bind("RShopName = ?", {"@RShopName", adVarWChar, 30}, sRshopName);
    } else {
        s.text("RShopID > 0")
            .whenContains(sBHPart, "BH", {"@BH", adVarWChar, 100})
            .whenContains(sNamePart, "RShopName", {"@RShopName", adVarWChar, 30});
    }
    s.text("order by RShopID");
    return run(cols, s);
}

void UsersAccess::DeleteRShop(int sRShopID) {
    static const MethodDef w = proc("RShopDelete", {{"RShopID", adInteger, 4}});
    execute(w, {sRShopID});
}

void UsersAccess::AddRShop(const QVariant& sRshopName, const QVariant& sAddress, const QVariant& sPhone,
                           const QVariant& sEmail, const QVariant& sContract, const QString& sDescri, const QString& sBH,
                           const QString& sPostID) {
    static const MethodDef w = proc("RShopAdd", {{"RShopName", adWChar, 30},
                                                 {"Address", adWChar, 50},
                                                 {"Phone", adWChar, 15},
                                                 {"Email", adWChar, 20},
                                                 {"Contract", adWChar, 20},
                                                 {"Descri", adWChar, 100},
                                                 {"bh", adWChar, 100},
                                                 {"postid", adWChar, 100}});
    execute(w, {sRshopName, sAddress, sPhone, sEmail, sContract, sDescri, sBH, sPostID});
}

void UsersAccess::ModifyRShop(const QString& sRShopID, const QVariant& sRshopName, const QVariant& sAddress,
                              const QVariant& sPhone, const QVariant& sEmail, const QVariant& sContract,
                              const QString& sDescri, const QString& sBH, const QString& sPostID) {
    static const MethodDef w = proc("RShopUpdate", {{"RShopID", adInteger, 4},
                                                    {"RShopName", adWChar, 30},
                                                    {"Address", adWChar, 50},
                                                    {"Phone", adWChar, 15},
                                                    {"Email", adWChar, 20},
                                                    {"Contract", adWChar, 20},
                                                    {"Descri", adWChar, 100},
                                                    {"bh", adWChar, 100},
                                                    {"postID", adWChar, 100}});
    execute(w, {sRShopID, sRshopName, sAddress, sPhone, sEmail, sContract, sDescri, sBH, sPostID});
}

void UsersAccess::ModifyRShopXS(const QString& sRShopID, const QString& sXS) {
    static const MethodDef w = proc("RShopXSUpdate", {{"RShopID", adInteger, 4}, {"XS", adWChar, 30}});
    execute(w, {sRShopID, sXS});
}

Collection<SL> UsersAccess::ShowSL() {
    static const Query<SL> q{statement("select  sl  From sl "), "SL=sl"};
    return run(q);
}

QVariant UsersAccess::ModifySL(const QString& sSL) {
    static const MethodDef w = statement("update sl set sl = ?", {{"@sl", adWChar, 20}});
    execute(w, {sSL});
    return QVariant();
}

}  // namespace zarv

// The vehicle store, makes, models and their prices, sellers and manufacturers.
#include "data/vehicles/VehiclesAccess.h"

#include "platform/db/DbError.h"

namespace zarv {

QVariant VehiclesAccess::AddVehicleItem(
    const QString& sVehicleID, const QString& sNumber, const QString& sDatePurchased, const QVariant& sPurchasePrice,
    const QString& sCOLOR, const QString& sStatus, const QString& sMoID, const QString& sBodyID,
    const QString& sCarSaleName, const QString& sDescri, const QString& semployeename, const QString& sYSZ,
    const QString& sYLF, const QString& sBXK, const QString& sBeiJian, const QVariant& simage1, const QVariant& sImage2,
    const QVariant& sImage3, const QVariant& sImage4, const QVariant& sNSSJ, const QVariant& sBS, const QVariant& sXBYS,
    const QVariant& sImage5, const QVariant& sImage6, const QVariant& sYGF, const QString& sEJWH, const QString& sYSZSJ,
    const QString& sZWS, const QString& sRshopName, const QVariant& sGZS, const QVariant& sSPF, const QVariant& sBJF,
    const QVariant& sDKJE, const QVariant& sDKQS, const QVariant& sLLV) {
    static const MethodDef w = proc("VehicleItemAdd", {{"@VehicleID", adWChar, 30},
                                                       {"@Number", adWChar, 50},
                                                       {"@DatePurchased", adWChar, 50},
                                                       {"@PurchasePrice", adSingle, 20},
                                                       {"@Color", adWChar, 30},
                                                       {"@Status", adWChar, 30},
                                                       {"@MoID", adWChar, 30},
                                                       {"@BodyID", adWChar, 30},
                                                       {"@CarSaleName", adWChar, 20},
                                                       {"@Descri", adWChar, 100},
                                                       {"@EmployeeName", adWChar, 20},
                                                       {"@YSZ", adWChar, 30},
                                                       {"@YLF", adWChar, 30},
                                                       {"@BXK", adWChar, 30},
                                                       {"@BeiJian", adWChar, 100},
                                                       {"@Image1", adWChar, 100},
                                                       {"@Image2", adWChar, 100},
                                                       {"@Image3", adWChar, 100},
                                                       {"@Image4", adWChar, 100},
                                                       {"@NSSJ", adWChar, 30},
                                                       {"@BS", adWChar, 10},
                                                       {"@XBYS", adWChar, 100},
                                                       {"@Image5", adWChar, 100},
                                                       {"@Image6", adWChar, 100},
                                                       {"@YGF", adWChar, 30},
                                                       {"@EJWH", adWChar, 30},
                                                       {"@YSZSJ", adWChar, 30},
                                                       {"@zws", adWChar, 30},
                                                       {"@rshopname", adWChar, 30},
                                                       {"@gzs", adWChar, 30},
                                                       {"@spf", adWChar, 30},
                                                       {"@bjf", adWChar, 30},
                                                       {"@dkje", adWChar, 30},
                                                       {"@dkqs", adWChar, 30},
                                                       {"@llv", adWChar, 30}});
    execute(w, {sVehicleID, sNumber, sDatePurchased, sPurchasePrice, sCOLOR, sStatus, sMoID, sBodyID, sCarSaleName,
                sDescri, semployeename, sYSZ, sYLF, sBXK, sBeiJian, simage1, sImage2, sImage3, sImage4, sNSSJ, sBS, sXBYS,
                sImage5, sImage6, sYGF, sEJWH, sYSZSJ, sZWS, sRshopName, sGZS, sSPF, sBJF, sDKJE, sDKQS, sLLV});
    return {};
}

void VehiclesAccess::DeleteVehicleItem(const QString& sVehicleItemID) {
    static const MethodDef w = proc("VehicleItemDelete", {{"@VehicleItemID", adInteger, 0}});
    execute(w, {sVehicleItemID});
}

void VehiclesAccess::ModifyVehicleItem(
    const QString& sVehicleItemID, const QString& sNumber, const QString& sDatePurchased, const QString& sCOLOR,
    const QString& sPurchasePrice, const QString& sMoID, const QString& sBodyID, const QString& sDescri,
    const QString& semployeename, const QString& sYSZ, const QString& sYLF, const QString& sBXK, const QString& sBeiJian,
    const QVariant& simage1, const QVariant& sImage2, const QVariant& sImage3, const QVariant& sImage4,
    const QVariant& sNSSJ, const QVariant& sBS, const QVariant& sXBYS, const QVariant& sCarSaleName, const QVariant& sYGF,
    const QVariant& sYSZSJ, const QVariant& sEJWH, const QVariant& sZWS, const QString& sRshopName, const QVariant& sGZS,
    const QVariant& sSPF, const QVariant& sBJF, const QVariant& sDKJE, const QVariant& sDKQS, const QVariant& sLLV) {
    static const MethodDef w = proc("VehicleItemModify", {{"@VehicleItemID", adInteger, 0},
                                                          {"@Number", adWChar, 30},
                                                          {"@DatePurchased", adWChar, 50},
                                                          {"@Color", adWChar, 50},
                                                          {"@PurchasePrice", adWChar, 100},
                                                          {"@MoID", adWChar, 30},
                                                          {"@BodyID", adWChar, 50},
                                                          {"@Descri", adWChar, 100},
                                                          {"@EmployeeName", adWChar, 10},
                                                          {"@YSZ", adWChar, 30},
                                                          {"@YLF", adWChar, 30},
                                                          {"@BXK", adWChar, 30},
                                                          {"@BeiJian", adWChar, 100},
                                                          {"@Image1", adWChar, 100},
                                                          {"@Image2", adWChar, 100},
                                                          {"@Image3", adWChar, 100},
                                                          {"@Image4", adWChar, 100},
                                                          {"@NSSJ", adWChar, 30},
                                                          {"@BS", adWChar, 10},
                                                          {"@XBYS", adWChar, 100},
                                                          {"@CarSaleName", adWChar, 100},
                                                          {"@YGF", adWChar, 30},
                                                          {"@YSZSJ", adWChar, 30},
                                                          {"@EJWH", adWChar, 30},
                                                          {"@zws", adWChar, 30},
                                                          {"@rshopname", adWChar, 30},
                                                          {"@gzs", adWChar, 30},
                                                          {"@spf", adWChar, 30},
                                                          {"@bjf", adWChar, 30},
                                                          {"@dkje", adWChar, 30},
                                                          {"@dkqs", adWChar, 30},
                                                          {"@llv", adWChar, 30}});
    execute(w, {sVehicleItemID, sNumber, sDatePurchased, sCOLOR, sPurchasePrice, sMoID, sBodyID, sDescri, semployeename,
                sYSZ, sYLF, sBXK, sBeiJian, simage1, sImage2, sImage3, sImage4, sNSSJ, sBS, sXBYS, sCarSaleName, sYGF,
                sYSZSJ, sEJWH, sZWS, sRshopName, sGZS, sSPF, sBJF, sDKJE, sDKQS, sLLV});
}

// --- Makes and manufacturers ---------------------------------------------------

QVariant VehiclesAccess::AddManu(const QString& sManufacturerName, const QString& sPhone, const QString& sAddress,
                                 const QString& sEmail, const QString& sSale, const QString& sContact,
                                 const QString& sPhone1) {
    static const MethodDef w = proc("AddManu", {{"@ManufacturerName", adWChar, 50},
                                                {"@Phone", adWChar, 10},
                                                {"@Address", adWChar, 50},
                                                {"@Email", adWChar, 20},
                                                {"@Sale", adWChar, 50},
                                                {"@Contact", adWChar, 50},
                                                {"@Phone1", adWChar, 10}});
    execute(w, {sManufacturerName, sPhone, sAddress, sEmail, sSale, sContact, sPhone1});
    return {};
}

QVariant VehiclesAccess::VehicleTypeAdd(const QString& sVehicleTypeName) {
    static const MethodDef w = proc("VehicleTypeAdd", {{"@VehicleTypeName", adWChar, 50}});
    execute(w, {sVehicleTypeName});
    return {};
}

void VehiclesAccess::DeleteVehicleType(const QString& sVehicleTypeID) {
    static const MethodDef w = proc("VehicleTypeDelete", {{"@VehicleTypeID", adInteger, 0}});
    execute(w, {sVehicleTypeID});
}

Collection<VehicleType> VehiclesAccess::ShowVehicleType() {
    static const Query<VehicleType> q{proc("VehicleTypeSearch"), "ID=VehicleTypeID, VehicleTypeName"};
    return run(q);
}

void VehiclesAccess::ModifyVehicleType(const QString& sVehicleTypeID, const QString& sVehicleTypeName) {
    static const MethodDef w =
        proc("VehicleTypeModify", {{"@VehicleTypeID", adInteger, 0}, {"@VehicleTypeName", adWChar, 30}});
    execute(w, {sVehicleTypeID, sVehicleTypeName});
}

Collection<VehicleType> VehiclesAccess::ShowVeType() {
    static const Query<VehicleType> q{proc("VehicleTypeSerach"), "ID=VehicleTypeID, VehicleTypeName"};
    return run(q);
}

// --- Models of a make ----------------------------------------------------------

Collection<VehicleID> VehiclesAccess::ShowVeID(const QString& sVehicleTypeName) {
    static const Query<VehicleID> q{proc("VehicleIDSerach", {{"@VehicleTypeName", adWChar, 30}}),
                                    "ID=VehicleID, VehicleName"};
    return run(q, {sVehicleTypeName});
}

Collection<Manu> VehiclesAccess::ShowVehicleName27(const QString& sVehicleTypeName) {
    static const Query<Manu> q{proc("VehicleNameSerach27", {{"@VehicleTypeName", adWChar, 30}}), "VehicleName"};
    if (!DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，命令无法执行。"));
    return run(q, {sVehicleTypeName});
}

Collection<VehicleType> VehiclesAccess::ShowVehicleName(const QString& sVehicleTypeName) {
    static const Query<VehicleType> q{proc("VehicleNameSearch", {{"@VehicleTypeName", adChar, 15}}),
                                      "VehicleName, DailyHireCharge, WeekHireCharge, MonthHireCharge"};
    return run(q, {sVehicleTypeName});
}

Collection<VehicleType> VehiclesAccess::ShowVehicleNameList(const QString& sVehicleTypeName) {
    static const Query<VehicleType> q{proc("VehicleNameSearch", {{"@VehicleTypeName", adChar, 15}}), "VehicleName"};
    return run(q, {sVehicleTypeName});
}

// --- Models and their prices -------------------------------------------------------

QVariant VehiclesAccess::AddVehicle(int sVehicleTypeID, const QString& sVehicleName) {
    static const MethodDef w = proc("VehicleAdd", {{"@VehicleTypeID", adInteger, 10}, {"@VehicleName", adWChar, 30}});
    execute(w, {sVehicleTypeID, sVehicleName});
    return {};
}

void VehiclesAccess::ModifyVehicle(const QString& sVehicleName, const QString& sDailyHireCharge,
                                   const QString& sWeekHireCharge, const QString& sMonthHireCharge,
                                   const QString& sDeposit, const QString& sLimit, const QString& sUnitPaiy) {
    static const MethodDef w = proc("VehicleModify", {{"@VehicleName", adWChar, 30},
                                                      {"@DailyHireCharge", adWChar, 50},
                                                      {"@WeekHireCharge", adWChar, 50},
                                                      {"@MonthHireCharge", adWChar, 20},
                                                      {"@Deposit", adWChar, 30},
                                                      {"@Limit", adWChar, 30},
                                                      {"@UnitPaiy", adWChar, 50}});
    execute(w, {sVehicleName, sDailyHireCharge, sWeekHireCharge, sMonthHireCharge, sDeposit, sLimit, sUnitPaiy});
}

void VehiclesAccess::RemoveVehicle(const QString& sVehicleName, int sVehicleTypeID) {
    static const MethodDef w = proc("VehicleDelete", {{"@VehicleName", adWChar, 20}, {"@VehicleTypeID", adInteger, 4}});
    execute(w, {sVehicleName, sVehicleTypeID});
}

Collection<HireCharge> VehiclesAccess::GetFee(const QString& sVehicleName) {
    static const Query<HireCharge> q{proc("GetFee", {{"@VehicleName", adChar, 10}}),
                                     "DailyHireCharge, WeekHireCharge, MonthHireCharge"};
    return run(q, {sVehicleName});
}

Collection<Vehicle> VehiclesAccess::ShowVehicle(const QString& sVehicleTypeID) {
    static const Query<Vehicle> q{proc("VehicleSerach1", {{"@VehicleTypeID", adWChar, 30}}), "VehicleName"};
    return run(q, {sVehicleTypeID});
}

Collection<Vehicle> VehiclesAccess::ShowVehicle1(const QString& sVehicleName) {
    static const Query<Vehicle> q{
        proc("VehicleSerach2", {{"@VehicleName", adWChar, 30}}),
        "ID=VehicleID, VehicleName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy"};
    return run(q, {sVehicleName});
}

// --- Vehicle sellers -------------------------------------------------------------------

namespace {
const char* const kCarSaleAll = "ID=CarSaleID, CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri";
}

void VehiclesAccess::RemoveCarSale(int sCarSaleID) {
    static const MethodDef w = proc("CarSaleDelete", {{"@CarSaleID", adWChar, 20}});
    execute(w, {sCarSaleID});
}

QVariant VehiclesAccess::AddCarSale(const QString& sCarSaleName, const QString& sAddress, const QString& sPostID,
                                    const QString& sPhone, const QString& sFax, const QString& sEmail,
                                    const QString& sContract, const QString& sDescri) {
    static const MethodDef w = proc("CarSaleAdd", {{"@CarSaleName", adWChar, 50},
                                                   {"@Address", adWChar, 50},
                                                   {"@PostID", adWChar, 50},
                                                   {"@Phone", adWChar, 50},
                                                   {"@Fax", adWChar, 50},
                                                   {"@Email", adWChar, 20},
                                                   {"@Contract", adWChar, 30},
                                                   {"@Descri", adVarChar, 100}});
    execute(w, {sCarSaleName, sAddress, sPostID, sPhone, sFax, sEmail, sContract, sDescri});
    return {};
}

void VehiclesAccess::ModifyCarSale(int sCarSaleID, const QString& sCarSaleName, const QString& sAddress,
                                   const QString& sPostID, const QString& sPhone, const QString& sFax,
                                   const QString& sEmail, const QString& sContract, const QString& sDescri) {
    static const MethodDef w = proc("CarSaleUpdate", {{"@CarSaleID", adInteger, 0},
                                                      {"@CarSaleName", adWChar, 50},
                                                      {"@Address", adWChar, 50},
                                                      {"@PostID", adWChar, 30},
                                                      {"@Phone", adWChar, 30},
                                                      {"@Fax", adWChar, 30},
                                                      {"@Email", adWChar, 30},
                                                      {"@Contract", adWChar, 30},
                                                      {"@Descri", adWChar, 100}});
    execute(w, {sCarSaleID, sCarSaleName, sAddress, sPostID, sPhone, sFax, sEmail, sContract, sDescri});
}

Collection<CarSale> VehiclesAccess::ShowCarSale() {
    static const Query<CarSale> q{proc("CarSaleSerach"), kCarSaleAll};
    return run(q);
}

Collection<CarSale> VehiclesAccess::CarSaleSerach1(const QString& sCarSaleID) {
    static const Query<CarSale> q{proc("CarSaleSerach1", {{"@CarSaleID", adInteger, 4}}),
                                  "CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri"};
    return run(q, {sCarSaleID});
}

BuiltSearch VehiclesAccess::carSaleSearchStatement(const ConditionList& conditions) {
    static const SearchDef def{
        "SELECT CarSaleID, CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri FROM carsale "
        "WHERE CarSaleID > 0",
        {{"CarSaleName", "CarSaleName", {Compare::Contains}}, {"Phone", "Phone", {Compare::Contains}}},
        "ORDER BY CarSaleID"};
    return buildSearch(def, conditions);
}

Collection<CarSale> VehiclesAccess::CarSaleSerachWN(const ConditionList& conditions) {
    const BuiltSearch s = carSaleSearchStatement(conditions);
    return run(Query<CarSale>{s.method, kCarSaleAll}, s.values);
}

}  // namespace zarv

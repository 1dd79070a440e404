// The open contracts, the vehicles free for hire, the hire writes and a
// customer's contracts.
#include "data/hire/HireAccess.h"

#include "data/hire/Searches.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

// Contract numbers: "HT", fourteen digits of date and time, a customer number of up to 50.
constexpr int kPactID = 66;

// The on-hire lists and the finders by due date (with the dispatch place).
const char* const kOnHireList =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, Deposit, Descriptio, HireFee, "
    "HireModal, PactID, Pawn, PCDD, CYL";
// One open contract.
const char* const kOnHireOne =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, YJ, Deposit, Descriptio, HireFee, "
    "HireModal, PactID, Pawn, PCDD, CYL, DateOn1, DateOffYuJu1";
// The on-hire finders by customer, plate, model and contract number.
const char* const kOnHireFound =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, CYL, Deposit, Descriptio, HireFee, "
    "HireModal, PactID, Pawn";
// The first 24 settled-contract columns.
const char* const kContract24 =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, Deposit, Descriptio, "
    "DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, PactID, Pawn, SumFee, TFee";

const char* const kFreeByModel =
    "ID, VehicleName, SerialNumber, Status, DatePurchased, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, "
    "Limit, UnitPaiy, HourPaiy, RShopName, VehicleTypeName";
const char* const kFreeByModelWithColour =
    "ID, VehicleName, SerialNumber, Color, DatePurchased, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, "
    "Limit, UnitPaiy, HourPaiy, RShopName";
const char* const kFreeByMake =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian";

}  // namespace

// --- Open contracts ------------------------------------------------------------------

Collection<CustomerOrder> HireAccess::ShowOnHire() {
    static const Query<CustomerOrder> q{proc("OnHireSerach"), kOnHireList};
    return run(q);
}

Collection<CustomerOrder> HireAccess::ShowOnHireR(const QString& sR) {
    static const Query<CustomerOrder> q{proc("OnHireSerachR", {{"@R", adWChar, 30}}), kOnHireList};
    return run(q, {sR});
}

Collection<CustomerOrder> HireAccess::ShowOnHireByID(int sHireID) {
    static const Query<CustomerOrder> q{proc("OnHireSerachByID", {{"@HireID", adInteger, 4}}), kOnHireOne};
    return run(q, {sHireID});
}

Collection<CustomerOrder> HireAccess::ShowOnHireByWN(const QVariant& sDate1, const QVariant& sDate2,
                                                     const QString& sVehicleName, const QString& sPactID,
                                                     const QString& sCustomerNumber, const QString& sSerialNumber,
                                                     const QString& sCustomerName, const QString& sRshopName,
                                                     const QString& sSerialNumberExact) {
    static const Columns<CustomerOrder> cols{
        "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, Deposit, Descriptio, HireFee, "
        "HireModal, PactID, Pawn, PCDD, CYL, Dphone"};
    if (!DBConnected()) return {};
    // Open contracts with their vehicle, model, fee row and customer, in the order made.
    ConditionSearch s(
        "select h.HireID, c.CustomerName, v.VehicleName, vi.SerialNumber, vi.Color, h.CGLS, h.DateOn, h.DateOffYuJu, "
        "f.Deposit, h.Descriptio, f.HireFee, h.HireModal, h.PactID, h.Pawn, h.PCDD, h.CYL, c.DPhone as Dphone "
        "from hire h join vehicleitem vi on vi.VehicleItemID = h.VehicleItemID "
        "join vehicle v on v.VehicleID = vi.VehicleID join hirefee f on f.HireID = h.HireID "
        "join customer c on c.CustomerID = h.CustomerID where h.Status is null");
    hire::addPeriod(s, "h.DateOn", sDate1, sDate2);
    s.whenContains(sVehicleName, "v.VehicleName");
    s.whenContains(sPactID, "h.PactID");
    s.whenContains(sCustomerNumber, "c.CustomerNumber");
    s.whenContains(sSerialNumber, "vi.SerialNumber");
    s.whenContains(sCustomerName, "c.CustomerName");
    s.whenGiven(sRshopName, "and vi.RShopName = ?", {"@RShopName", adVarWChar, 0});
    s.whenGiven(sSerialNumberExact, "and vi.SerialNumber = ?", {"@SerialNumber", adVarWChar, 0});
    s.text("order by h.HireID");
    return run(cols, s);
}

Collection<CustomerOrder> HireAccess::ShowOnHireByDate(const QVariant& sY, const QVariant& sM, const QVariant& sD) {
    static const Query<CustomerOrder> q{
        proc("OnHireSerachByDate", {{"@yy", adWChar, 30}, {"@mm", adWChar, 30}, {"@dd", adWChar, 30}}), kOnHireList};
    return run(q, {sY, sM, sD});
}

Collection<CustomerOrder> HireAccess::ShowOnHireByDateR(const QVariant& sY, const QVariant& sM, const QVariant& sD,
                                                        const QVariant& sR) {
    static const Query<CustomerOrder> q{
        proc("OnHireSerachByDateR", {{"@yy", adWChar, 30}, {"@mm", adWChar, 30}, {"@dd", adWChar, 30}, {"@R", adWChar, 30}}),
        kOnHireList};
    return run(q, {sY, sM, sD, sR});
}

Collection<CustomerOrder> HireAccess::ShowOnHireByDateOut(const QVariant& sDateOffYuJu) {
    static const Query<CustomerOrder> q{proc("OnHireSerachByDateOut", {{"@DateOffYuJu", adWChar, 30}}), kOnHireList};
    return run(q, {sDateOffYuJu});
}

Collection<CustomerOrder> HireAccess::ShowOnHireByDateOutR(const QVariant& sDateOffYuJu, const QVariant& sR) {
    static const Query<CustomerOrder> q{
        proc("OnHireSerachByDateOutR", {{"@DateOffYuJu", adWChar, 30}, {"@R", adWChar, 30}}), kOnHireList};
    return run(q, {sDateOffYuJu, sR});
}

// The keys are as wide as the columns that hold them.
Collection<CustomerOrder> HireAccess::ShowOnHireByCN(const QString& sCustomerNumber) {
    static const Query<CustomerOrder> q{proc("OnHireSerachByCN", {{"@CustomerNumber", adWChar, 50}}), kOnHireFound};
    return run(q, {sCustomerNumber});
}

Collection<CustomerOrder> HireAccess::ShowOnHireBySN(const QString& sSerialNumber) {
    static const Query<CustomerOrder> q{proc("OnHireSerachBySN", {{"@SerialNumber", adWChar, 50}}), kOnHireFound};
    return run(q, {sSerialNumber});
}

Collection<CustomerOrder> HireAccess::ShowOnHireByVN(const QString& sVehicleName) {
    static const Query<CustomerOrder> q{proc("OnHireSerachByVN", {{"@VehicleName", adWChar, 30}}), kOnHireFound};
    return run(q, {sVehicleName});
}

Collection<CustomerOrder> HireAccess::ShowOnHireByPactID(const QString& sPactID) {
    static const Query<CustomerOrder> q{proc("OnHireSerachByPactID", {{"@PactID", adWChar, kPactID}}), kOnHireFound};
    return run(q, {sPactID});
}

// --- New contracts ------------------------------------------------------------------------

void HireAccess::HireAddNoDriver(int sCustomerID, int sVehicleItemID, const QVariant& sDateOn,
                                 const QVariant& sDateOffYuJu, const QVariant& sDateOn1, const QVariant& sDateOffYuJu1,
                                 const QVariant& sCGLS, const QVariant& sCYL, const QString& sDescriptio,
                                 const QVariant& sDeposit, const QString& sPawn, const QString& sPactID,
                                 const QString& sHireModal, const QVariant& sHireFee, const QVariant& sEmployeeName1,
                                 const QVariant& sPCDD, const QVariant& sYJ) {
    static const MethodDef w = proc("HireAddNoDriver", {{"@CustomerID", adWChar, 10},
                                                        {"@VehicleItemID", adWChar, 10},
                                                        {"@DateOn", adWChar, 20},
                                                        {"@DateOffYuJu", adWChar, 20},
                                                        {"@DateOn1", adWChar, 20},
                                                        {"@DateOffYuJu1", adWChar, 20},
                                                        {"@CGLS", adWChar, 10},
                                                        {"@CYL", adWChar, 10},
                                                        {"@Descriptio", adVarChar, 500},
                                                        {"@Deposit", adSingle, 10},
                                                        {"@Pawn", adWChar, 20},
                                                        {"@PactID", adWChar, kPactID},
                                                        {"@HireModal", adWChar, 10},
                                                        {"@HireFee", adWChar, 10},
                                                        {"@EmployeeName1", adWChar, 30},
                                                        {"@PCDD", adWChar, 100},
                                                        {"@yj", adWChar, 100}});
    execute(w, {sCustomerID, sVehicleItemID, sDateOn, sDateOffYuJu, sDateOn1, sDateOffYuJu1, sCGLS, sCYL, sDescriptio,
                sDeposit, sPawn, sPactID, sHireModal, sHireFee, sEmployeeName1, sPCDD, sYJ});
}

void HireAccess::HireAddDriver(int sCustomerID, int sVehicleItemID, const QVariant& sDateOn,
                               const QVariant& sDateOffYuJu, const QString& sEmployeeName1, const QVariant& sCGLS,
                               const QVariant& sCYL, const QString& sDescriptio, const QVariant& sDeposit,
                               const QString& sPawn, const QString& sPactID, const QString& sHireModal,
                               const QVariant& sHireFee, const QVariant& sPCDD, const QVariant& sDriver,
                               const QVariant& sYJ) {
    static const MethodDef w = proc("HireAddDriver", {{"@CustomerID", adWChar, 10},
                                                      {"@VehicleItemID", adWChar, 10},
                                                      {"@DateOn", adWChar, 20},
                                                      {"@DateOffYuJu", adWChar, 20},
                                                      {"@EmployeeName1", adWChar, 30},
                                                      {"@CGLS", adWChar, 10},
                                                      {"@CYL", adWChar, 10},
                                                      {"@Descriptio", adVarChar, 500},
                                                      {"@Deposit", adWChar, 10},
                                                      {"@Pawn", adWChar, 20},
                                                      {"@PactID", adWChar, kPactID},
                                                      {"@HireModal", adWChar, 10},
                                                      {"@HireFee", adWChar, 10},
                                                      {"@PCDD", adWChar, 100},
                                                      {"@Driver", adWChar, 30},
                                                      {"@yj", adWChar, 10}});
    execute(w, {sCustomerID, sVehicleItemID, sDateOn, sDateOffYuJu, sEmployeeName1, sCGLS, sCYL, sDescriptio, sDeposit,
                sPawn, sPactID, sHireModal, sHireFee, sPCDD, sDriver, sYJ});
}

Collection<VehicleItem> HireAccess::ShowVeItemByID(const QString& sVehicleItemID) {
    static const Query<VehicleItem> q{
        proc("HireVeSearchByID", {{"@VehicleItemID", adInteger, 4}}),
        "ID, SerialNumber, DatePurchased, Deposit, Color, VehicleName, DailyHireCharge, MonthHireCharge, WeekHireCharge, "
        "HourPaiy, Limit, UnitPaiy, RShopName, Status1, DailyHireChargeW=DailyHireChargew, MonthHireCharge3, "
        "MonthHireCharge6, MonthHireCharge12"};
    return run(q, {sVehicleItemID});
}

// A kind whose name is NULL reads as an empty name; the dialogs go on.
Collection<Pawn> HireAccess::ShowPawn() {
    static const Query<Pawn> q{proc("PawnSerach"), "ID, PawnName"};
    return run(q);
}

// --- Vehicles awaiting hire -------------------------------------------------------------------

Collection<zarv::HireVehicleSearch> HireAccess::HireVehicleSearch(const QString& sVehicleName) {
    static const Query<zarv::HireVehicleSearch> q{proc("HireVeSearch", {{"@VehicleName", adWChar, 30}}), kFreeByModel};
    return run(q, {sVehicleName});
}

Collection<zarv::HireVehicleSearch> HireAccess::HireVehicleSearch1(const QString& sVehicleName) {
    static const Query<zarv::HireVehicleSearch> q{proc("HireVeSearch1", {{"@VehicleName", adWChar, 30}}),
                                                  kFreeByModelWithColour};
    return run(q, {sVehicleName});
}

Collection<zarv::HireVehicleSearch> HireAccess::HireVehicleSearch1R(const QString& sVehicleName,
                                                                     const QString& sRshopName) {
    static const Query<zarv::HireVehicleSearch> q{
        proc("HireVeSearch1R", {{"@VehicleName", adWChar, 30}, {"@Rshopname", adWChar, 30}}), kFreeByModelWithColour};
    return run(q, {sVehicleName, sRshopName});
}

// A make's name may have up to 50 characters.
Collection<VehicleItem> HireAccess::VehicleSearchByTypeDZ(const QString& sVehicleTypeName) {
    static const Query<VehicleItem> q{proc("VehicleSerachByTypeDZ", {{"@vehicletypename", adChar, 50}}), kFreeByMake};
    return run(q, {sVehicleTypeName});
}

Collection<VehicleItem> HireAccess::VehicleSearchByTypeDZ1(const QString& sVehicleTypeName) {
    static const Query<VehicleItem> q{proc("VehicleSerachByTypeDZ1", {{"@vehicletypename", adChar, 50}}), kFreeByMake};
    return run(q, {sVehicleTypeName});
}

// --- A customer's contracts ----------------------------------------------------------------------

Collection<CustomerOrder> HireAccess::ZuLinZhong(const QString& sCustomerID) {
    static const Query<CustomerOrder> q{proc("ZuLinZhong", {{"@CustomerID", adInteger, 4}}),
                                        "CustomerName, VehicleName, SerialNumber, DateOn"};
    if (!DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，命令无法执行。"));
    return run(q, {sCustomerID});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrder(const QString& sCustomerID) {
    static const Query<CustomerOrder> q{proc("CustomerOrder", {{"@CustomerID", adInteger, 4}}), kContract24};
    return run(q, {sCustomerID});
}

}  // namespace zarv

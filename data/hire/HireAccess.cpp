// The open contracts, the vehicles free for hire, the hire writes and a
// customer's contracts.
#include "data/hire/HireAccess.h"

#include "data/hire/Searches.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

using hire::kPactID;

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

#define ZARV_CLASS HireAccess
#include "data/hire/Hire.def"

Collection<CustomerOrder> HireAccess::ShowOnHireByWN(const QVariant& sDate1, const QVariant& sDate2,
                                                     const QString& sVehicleName, const QString& sPactID,
                                                     const QString& sCustomerNumber, const QString& sSerialNumber,
                                                     const QString& sCustomerName, const QString& sRshopName,
                                                     const QString& sSerialNumberExact) {
    static const Columns<CustomerOrder> cols{
        "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, Deposit, Descriptio, HireFee, "
        "HireModal, PactID, Pawn, PCDD, CYL, Dphone"};
    if (!DBConnected()) return {};
    // Open contracts with their vehicle, model, fee row and customer, in the order made; the
    // daily rent and days agreed under CGLS and CYL (the columns themselves on older contracts).
    ConditionSearch s(
        "select h.HireID, c.CustomerName, v.VehicleName, vi.SerialNumber, vi.Color, "
        "COALESCE(CAST(trim_scale(h.RZJ) AS TEXT), h.CGLS) AS CGLS, h.DateOn, h.DateOffYuJu, f.Deposit, h.Descriptio, "
        "f.HireFee, h.HireModal, h.PactID, h.Pawn, h.PCDD, COALESCE(CAST(trim_scale(h.ZCTS) AS TEXT), h.CYL) AS CYL, "
        "c.DPhone as Dphone "
        "from hire h join vehicleitem vi on vi.VehicleItemID = h.VehicleItemID "
        "join vehicle v on v.VehicleID = vi.VehicleID join hirefee f on f.HireID = h.HireID "
        "join customer c on c.CustomerID = h.CustomerID where h.Status is null");
    hire::addContractConditions(s, sDate1, sDate2, sVehicleName, sPactID, sCustomerNumber, sSerialNumber,
                                sCustomerName, sRshopName);
    s.whenGiven(sSerialNumberExact, "and vi.SerialNumber = ?", {"@SerialNumber", adVarWChar, 0});
    s.text("order by h.HireID");
    return run(cols, s);
}

Collection<CustomerOrder> HireAccess::ZuLinZhong(const QString& sCustomerID) {
    static const Query<CustomerOrder> q{methods::ZuLinZhong, "CustomerName, VehicleName, SerialNumber, DateOn"};
    if (!DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，命令无法执行。"));
    return run(q, {sCustomerID});
}

}  // namespace zarv

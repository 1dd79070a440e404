// The settlement of a returned vehicle, the single-call returns and the hire views.
#include "data/reservation/ReservationAccess.h"
#include "data/reservation/Widths.h"

namespace zarv {

namespace {

using reservation::kNumber;
using reservation::kShop;

// A settlement reads these fields by name: the IDs and SerialNumber to check what the caller gave,
// DateOn and dateoffyuju for the span, and RZJ, or else HireFee, for the daily rent. A field
// dropped here would be lacking there.
const char* const kEndHire =
    "ID, DateOn, dateoffyuju, HireModal, PactID, HireFee, CGLS, CYL, Pawn, Descriptio, DriverFee, EmployeeID, "
    "VehicleItemID, Deposit, CustomerID, PrePay, HireModal1, EmployeeName, SerialNumber, RZJ, ZCTS";

const char* const kHireShort =
    "ID, CGLS, CustomerName, CYL, dateoffyuju, DateOn, Deposit, Descriptio, PactID, Pawn, SerialNumber, VehicleName";
const char* const kHireByEmployee =
    "ID, CGLS, CustomerName, CYL, dateoffyuju, DateOn, Deposit, Descriptio, PactID, Pawn, SerialNumber, VehicleName, "
    "EmployeeName";

const char* const kHireWithPrices =
    "ID, VehicleName, SerialNumber, Color, DailyHireCharge, MonthHireCharge, WeekHireCharge, HourPaiy, Limit, UnitPaiy, "
    "Deposit, CGLS, CYL, dateoffyuju, DateOn, Descriptio, PactID, Pawn, HireModal, VehicleItemID";
// The same fields as kHireWithPrices plus the employee's name and ID, so a change to one list
// usually concerns both.
const char* const kHireWithDriver =
    "ID, VehicleName, SerialNumber, Color, DailyHireCharge, MonthHireCharge, WeekHireCharge, HourPaiy, Limit, UnitPaiy, "
    "Deposit, CGLS, CYL, dateoffyuju, DateOn, Descriptio, PactID, Pawn, HireModal, VehicleItemID, EmployeeName, "
    "EmployeeID";

}  // namespace

// Adds the second table to the class that ReservationAccess.cpp also fills; a method entered in
// both tables would be declared twice.
#define ZARV_CLASS ReservationAccess
#include "data/reservation/Returns.def"

}  // namespace zarv

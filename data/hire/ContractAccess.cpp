// Settled contracts, a contract by its number, extensions, corrections and
// deletion, the overdue inquiries, the money taken on a contract and the
// rent-payment lists.
#include "data/frame/Numbers.h"
#include "data/hire/HireAccess.h"
#include "data/hire/Searches.h"

namespace zarv {

namespace {

using hire::kPactID;

// The 34 settled-contract columns.
const char* const kSettled =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, Deposit, Descriptio, "
    "DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, PactID, Pawn, SumFee, TFee, PCDD, SCF, JYF, TSF, "
    "ZJF, BZF1, BZF2, MS1, MS2, HireModal1";
// The first 24 of them.
const char* const kSettled24 =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, Deposit, Descriptio, "
    "DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, PactID, Pawn, SumFee, TFee";
// The first 24 with the dispatch place in place of the handwritten number.
const char* const kSettledByPlace =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, Deposit, Descriptio, "
    "DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, PactID, PCDD, SumFee, TFee";
// A rent payment.
const char* const kPayment =
    "ID, CustomerName, VehicleName, SerialNumber, CustomerNumber, XHireFee, CheSunFee, DateOn, DateOff, FHireFee, "
    "Deposit, Descriptio, DFee, DriverFee, HireFee, HireModal, OilFee, OtherFee, PactID, Pawn, SumFee, TFee, PCDD, SCF, "
    "JYF, TSF, ZJF, BZF1, BZF2, Status, MS2, HireModal1";
const char* const kInquiry =
    "ID, PactID, CustomerNumber, CustomerName, AskModal, Reson, EmployeeName, Descri, SerialNumber, HappenDate";

}  // namespace

// Included ahead of the bodies below, because AddSKJL, AddFKTX and AddDZYJ run the commands that
// it defines in methods::.
#define ZARV_CLASS HireAccess
#include "data/hire/Contracts.def"

Collection<zarv::HireOutAsk> HireAccess::HTSearchByWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                                      const QString& sSerialNumber, const QString& sRshopName) {
    // The names stand in the order of the statement's select list; a change to one needs the same
    // change in the other.
    static const Columns<zarv::HireOutAsk> cols{"PactID, CustomerName, SerialNumber"};
    // Open contracts with their customer and vehicle, in the order made.
    ConditionSearch s(
        "select h.PactID, c.CustomerName, vi.SerialNumber from hire h join customer c on c.CustomerID = h.CustomerID "
        "join vehicleitem vi on vi.VehicleItemID = h.VehicleItemID where h.Status is null");
    // The statement already ends in a where clause, so what is added here only narrows the open
    // contracts further.
    s.whenContains(sCustomerNumber, "c.CustomerNumber");
    s.whenContains(sCustomerName, "c.CustomerName");
    s.whenContains(sSerialNumber, "vi.SerialNumber");
    // The shop is compared as a whole with =, unlike the three filters above, and its value is
    // bound to the placeholder, not written into the statement.
    s.whenGiven(sRshopName, "and vi.RShopName = ?", {"@RShopName", adVarWChar, 0});
    // Has to be added last: a condition after the order by would make the statement invalid.
    s.text("order by h.HireID");
    return run(cols, s);
}

// Stores one receipt. Without a connection it returns with no error and nothing stored, so a
// caller that has to know checks the connection first, as extendRental does.
void HireAccess::AddSKJL(const QVariant& sEmployee, const QVariant& sDateOn, const QString& sSK, const QString& sZL,
                         const QString& sSKFS, const QString& sCusBH, const QString& sCusName, const QString& sBH,
                         const QString& sJLJF) {
    if (!DBConnected()) return;
    // The values go to the parameters by position, in the table's order. Both amounts are read
    // before the command runs, so a refused one stores nothing: "12.5" passes, "0.005" has too
    // many places, "-1" is negative, and a blank one is bound as NULL.
    execute(methods::AddSKJL, {sEmployee, hire::storedWhen(sDateOn, QStringLiteral("收款时间")),
                               storedNumber(sSK, QStringLiteral("收款金额"), 2),
                               storedNumber(sZL, QStringLiteral("找零金额"), 2), sSKFS, sCusBH, sCusName, sBH, sJLJF});
}

// Runs its command as a query and not through execute, because the command answers with a row that
// carries the ID. The arguments are handed over as given, so the amounts sJK and sYK do not pass
// through storedNumber here.
QVariant HireAccess::AddFKTX(const QString& sHTBH, const QString& sJK, const QString& sYK, const QString& sDateOn,
                             const QString& sDescri, const QString& sFKFS, const QString& sBH, const QString& sMC,
                             const QString& sPhone, const QString& sSN) {
    static const Columns<FKTX> cols{"ID"};
    const Collection<FKTX> added =
        run(cols, methods::AddFKTX, {sHTBH, sJK, sYK, sDateOn, sDescri, sFKFS, sBH, sMC, sPhone, sSN});
    // Items count from 1, so this is the first row. With no row the result is an empty QVariant,
    // which a caller can tell from an ID.
    return added.isEmpty() ? QVariant() : QVariant(added.item(1).text(QStringLiteral("ID")).toInt());
}

// Checks both times and the deposit before the command runs, so a refusal leaves nothing stored.
// The result is an empty QVariant both without a connection and after a successful write, so it
// tells the caller nothing about the outcome; refusals arrive as DbError.
QVariant HireAccess::AddDZYJ(const QString& sHTBH, const QString& sBH, const QString& sDateOn, const QString& sDateOff,
                             const QString& sMC, const QVariant& sYJ, const QVariant& sDescri, const QVariant& sSN) {
    if (!DBConnected()) return QVariant();
    // Converted first, since the comparison below needs both in the same text form. With
    // 2024-05-01 10:00:00 as the start, a return at 09:00:00 that day is refused and one at
    // 10:00:00 passes; when either time is null the comparison is skipped.
    const QVariant on = hire::storedWhen(sDateOn, QStringLiteral("租车时间"));
    const QVariant off = hire::storedWhen(sDateOff, QStringLiteral("还车时间"));
    // Both are stored as yyyy-MM-dd HH:mm:ss, which sorts as the time does.
    if (!on.isNull() && !off.isNull() && off.toString() < on.toString())
        throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("还车时间不能早于租车时间。"));
    // The deposit follows the same rule as the receipt amounts: up to two places, not negative,
    // NULL when blank.
    execute(methods::AddDZYJ,
            {sHTBH, sBH, on, off, sMC, storedNumber(sYJ, QStringLiteral("违章押金"), 2), sDescri, sSN});
    return QVariant();
}

// Gives an empty collection without a connection, which looks the same as a search that found
// nothing. The joins are inner ones, so a contract without a fee row does not appear.
Collection<CustomerOrder> HireAccess::ShowCustomerZFHisWN(const QVariant& sDate1, const QVariant& sDate2,
                                                          const QString& sVehicleName, const QString& sPactID,
                                                          const QString& sCustomerNumber,
                                                          const QString& sSerialNumber, const QString& sCustomerName,
                                                          const QString& sRshopName) {
    static const Columns<CustomerOrder> cols{kPayment};
    if (!DBConnected()) return {};
    // Contracts open and settled with their fee row, customer, vehicle and model, in the order made.
    ConditionSearch s(
        "select h.HireID, c.CustomerName, v.VehicleName, vi.SerialNumber, c.CustomerNumber, f.XHireFee, f.CheSunFee, "
        "h.DateOn, h.DateOff, f.FHireFee, f.Deposit, h.Descriptio, f.DFee, f.DriverFee, f.HireFee, h.HireModal, "
        "f.OilFee, f.OtherFee, h.PactID, h.Pawn, f.SumFee, f.TFee, h.PCDD, f.SCF, f.JYF, f.TSF, f.ZJF, f.BZF1, f.BZF2, "
        "h.Status, f.MS2 from hire h join hirefee f on f.HireID = h.HireID "
        "join customer c on c.CustomerID = h.CustomerID join vehicleitem vi on vi.VehicleItemID = h.VehicleItemID "
        "join vehicle v on v.VehicleID = vi.VehicleID where 1 = 1");
    // ShowOnHireByWN adds its conditions through the same function, and its statement uses the
    // same aliases h, f, c, vi and v; keep them alike in both. The "where 1 = 1" gives the
    // conditions a clause to extend, as this search has no fixed condition of its own.
    hire::addContractConditions(s, sDate1, sDate2, sVehicleName, sPactID, sCustomerNumber, sSerialNumber,
                                sCustomerName, sRshopName);
    s.text("order by h.HireID");
    return run(cols, s);
}

}  // namespace zarv

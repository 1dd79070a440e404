// Settled contracts, a contract by its number, extensions, corrections and
// deletion, the overdue inquiries, the money taken on a contract and the
// rent-payment lists.
#include "data/hire/HireAccess.h"
#include "data/hire/Searches.h"

namespace zarv {

namespace {

// Contract numbers: "HT", fourteen digits of date and time, a customer number of up to 50.
constexpr int kPactID = 66;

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

// --- Settled contracts ---------------------------------------------------------------------

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHis() {
    static const Query<CustomerOrder> q{proc("CustomerOrderHis"), kSettled};
    return run(q);
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisR(const QString& sRshopName) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisr", {{"@Rshopname", adChar, 940}}), kSettled};
    return run(q, {sRshopName});
}

// The keys are as wide as the columns that hold them.
Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByPactID(const QString& sPactID) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisByPactID", {{"@PactID", adWChar, kPactID}}), kSettled24};
    return run(q, {sPactID});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByVehicleName(const QString& sVehicleName) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisByVehicleName", {{"@VehicleName", adWChar, 30}}),
                                        kSettled24};
    return run(q, {sVehicleName});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByCuNumber(const QString& sCustomerNumber) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisByCuNumber", {{"@CustomerNumber", adWChar, 50}}),
                                        kSettled24};
    return run(q, {sCustomerNumber});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisBySerialNumber(const QString& sSerialNumber) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisBySerialNumber", {{"@SerialNumber", adVarChar, 50}}),
                                        kSettled24};
    return run(q, {sSerialNumber});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByDateInPCDD(const QVariant& sDate1, const QVariant& sDate2,
                                                                       const QVariant& sPCDD) {
    static const Query<CustomerOrder> q{
        proc("CustomerOrderHisByCuNumberDateOffInPCDD",
             {{"@Date1", adWChar, 20}, {"@Date2", adWChar, 20}, {"@pcdd", adWChar, 50}}),
        kSettledByPlace};
    return run(q, {sDate1, sDate2, sPCDD});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByDateIn(const QVariant& sDate1, const QVariant& sDate2) {
    static const Query<CustomerOrder> q{
        proc("CustomerOrderHisByDateOffIn", {{"@Date1", adWChar, 20}, {"@Date2", adWChar, 20}}), kSettledByPlace};
    return run(q, {sDate1, sDate2});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByPCDD(const QVariant& sPCDD) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisByPCDD", {{"@pcdd", adWChar, 50}}), kSettledByPlace};
    return run(q, {sPCDD});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByDateX(const QVariant& sDateOff) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisByDateOffX", {{"@DateOff", adWChar, 20}}), kSettled24};
    return run(q, {sDateOff});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByDateD(const QVariant& sDateOff) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisByDateOffD", {{"@DateOff", adWChar, 20}}), kSettled24};
    return run(q, {sDateOff});
}

Collection<CustomerOrder> HireAccess::ShowCustomerOrderHisByID(int sHireID) {
    static const Query<CustomerOrder> q{proc("CustomerOrderHisByID", {{"@HireID", adInteger, 4}}), kSettled};
    return run(q, {sHireID});
}

// --- A contract by its number ------------------------------------------------------------------

Collection<Customer> HireAccess::ShowCustomerByPactID(const QVariant& sPactID) {
    static const Query<Customer> q{
        proc("CustomerByReHire", {{"@PactID", adChar, kPactID}}),
        "DJZK, ID, CustomerName, Address, Phone, Discount, Descriptio, CType, CustomerNumber, Card, Account"};
    return run(q, {sPactID});
}

Collection<VehicleItem> HireAccess::ShowVeItemByReHire(const QString& sPactID) {
    static const Query<VehicleItem> q{
        proc("VeByReHire", {{"@PactID", adVarChar, kPactID}}),
        "ID, SerialNumber, DatePurchased, Deposit, Color, VehicleName, DailyHireCharge, MonthHireCharge, WeekHireCharge, "
        "HourPaiy, Limit, UnitPaiy, RShopName, Driver, EmployeeName1, DailyHireChargeW, MonthHireCharge3, "
        "MonthHireCharge6, MonthHireCharge12"};
    return run(q, {sPactID});
}

// An amount paid that was never stored reads as empty.
Collection<HuanCheJieSuan> HireAccess::ShowDateByReHire(const QString& sPactID) {
    static const Query<HuanCheJieSuan> q{proc("DateOnOffReHire", {{"@PactID", adVarChar, kPactID}}),
                                         "ID, DateOn, dateoffyuju, HireModal, PactID, YJ"};
    return run(q, {sPactID});
}

Collection<HireAdd> HireAccess::HireIDSerachByPactID(const QString& sPactID) {
    static const Query<HireAdd> q{proc("HireIDSerachByPactID", {{"@PactID", adWChar, kPactID}}), "ID=PactID"};
    return run(q, {sPactID});
}

void HireAccess::ModifyHire(const QString& sPactID, int sHireID, const QVariant& sDateOffYuJu,
                            const QVariant& sXHireFee, const QString& sYJ, const QString& sDescriptio) {
    static const MethodDef w = proc("DateUpdate", {{"@PactID", adChar, kPactID},
                                                   {"@HireID", adWChar, 30},
                                                   {"@DateOffYuJu", adWChar, 30},
                                                   {"@XHireFee", adWChar, 30},
                                                   {"@yj", adWChar, 30},
                                                   {"@Descriptio", adWChar, 100}});
    execute(w, {sPactID, sHireID, sDateOffYuJu, sXHireFee, sYJ, sDescriptio});
}

// --- Corrections and deletion --------------------------------------------------------------------

void HireAccess::ModifyHireHis(const QString& sHireID, const QVariant& sDateOn, const QVariant& sDateOff,
                               const QVariant& sCGLS, const QVariant& sFGLS, const QVariant& sCYL,
                               const QVariant& sFYL, const QVariant& sDeposit, const QVariant& sPawn,
                               const QString& sHireModal, const QVariant& sHireFee, const QVariant& sTFee,
                               const QVariant& sDFee, const QVariant& sDriverFee, const QVariant& sCheSunFee,
                               const QVariant& sOilFee, const QVariant& ssumfee, const QVariant& sDescriptio,
                               const QVariant& sSCF, const QVariant& sJYF, const QVariant& sTSF, const QVariant& sZJF,
                               const QVariant& sBZF1, const QVariant& sBZF2, const QVariant& sMS1,
                               const QVariant& sMS2) {
    static const MethodDef w = proc("HireUpdate", {{"@HireID", adInteger, 4},     {"@DateOn", adWChar, 30},
                                                   {"@DateOff", adWChar, 30},     {"@CGLS", adWChar, 50},
                                                   {"@FGLS", adWChar, 50},        {"@CYL", adWChar, 20},
                                                   {"@FYL", adWChar, 30},         {"@Deposit", adWChar, 30},
                                                   {"@Pawn", adWChar, 50},        {"@HireModal", adWChar, 10},
                                                   {"@HireFee", adWChar, 30},     {"@TFee", adWChar, 50},
                                                   {"@DFee", adWChar, 50},        {"@DriverFee", adWChar, 20},
                                                   {"@CheSunFee", adWChar, 30},   {"@OilFee", adWChar, 50},
                                                   {"@SumFee", adWChar, 100},     {"@Descriptio", adWChar, 100},
                                                   {"@SCF", adWChar, 100},        {"@JYF", adWChar, 100},
                                                   {"@TSF", adWChar, 100},        {"@ZJF", adWChar, 100},
                                                   {"@BZF1", adWChar, 100},       {"@BZF2", adWChar, 100},
                                                   {"@MS1", adWChar, 100},        {"@MS2", adWChar, 100}});
    execute(w, {sHireID, sDateOn, sDateOff, sCGLS, sFGLS, sCYL, sFYL, sDeposit, sPawn, sHireModal, sHireFee, sTFee,
                sDFee, sDriverFee, sCheSunFee, sOilFee, ssumfee, sDescriptio, sSCF, sJYF, sTSF, sZJF, sBZF1, sBZF2,
                sMS1, sMS2});
}

void HireAccess::ModifyOnHireHis(const QString& sHireID, const QVariant& sDateOn, const QVariant& sDateOffYuJu,
                                 const QVariant& sCGLS, const QVariant& sCYL, const QVariant& sYJ,
                                 const QVariant& sDeposit, const QVariant& sPawn, const QString& sHireModal,
                                 const QVariant& sHireFee, const QVariant& sDescriptio, const QVariant& sPCDD) {
    static const MethodDef w = proc("OnHireUpdate", {{"@HireID", adInteger, 4},
                                                     {"@DateOn", adWChar, 30},
                                                     {"@DateOffYuJu", adWChar, 30},
                                                     {"@CGLS", adWChar, 50},
                                                     {"@Cyl", adWChar, 50},
                                                     {"@yj", adWChar, 20},
                                                     {"@Deposit", adWChar, 30},
                                                     {"@Pawn", adWChar, 50},
                                                     {"@HireModal", adWChar, 20},
                                                     {"@HireFee", adWChar, 30},
                                                     {"@Descriptio", adWChar, 100},
                                                     {"@PCDD", adWChar, 100}});
    execute(w, {sHireID, sDateOn, sDateOffYuJu, sCGLS, sCYL, sYJ, sDeposit, sPawn, sHireModal, sHireFee, sDescriptio,
                sPCDD});
}

void HireAccess::DeleteHireHis(int sHireID) {
    static const MethodDef w = proc("HireDelete", {{"@HireID", adInteger, 4}});
    execute(w, {sHireID});
}

// --- Overdue inquiries and the open-contract finder ------------------------------------------------

Collection<zarv::HireOutAsk> HireAccess::HireOutAsk(const QString& sHireID) {
    static const Query<zarv::HireOutAsk> q{
        proc("OnHireSerachByDateOutAsk", {{"@HireID", adVarChar, 20}}),
        "PactID, CustomerNumber, CustomerName, Adderss=Address, Phone, Pawn, DateOn, dateoffyuju, SerialNumber, "
        "VehicleName, Discount, Descriptio, Color, CustomerID, VehicleItemID"};
    return run(q, {sHireID});
}

void HireAccess::AskAdd(const QString& sPactID, int sCustomerID, int sVehicleItemID, const QString& sAskModal,
                        const QString& sReson, const QString& sDescri, const QString& semployeename,
                        const QString& sHappenDate) {
    static const MethodDef w = proc("AskAdd", {{"@PactID", adWChar, kPactID},
                                               {"@CustomerID", adWChar, 20},
                                               {"@VehicleItemID", adWChar, 20},
                                               {"@AskModal", adWChar, 50},
                                               {"@Reson", adWChar, 100},
                                               {"@Descri", adWChar, 100},
                                               {"@EmployeeName", adWChar, 30},
                                               {"@HappenDate", adWChar, 30}});
    execute(w, {sPactID, sCustomerID, sVehicleItemID, sAskModal, sReson, sDescri, semployeename, sHappenDate});
}

Collection<zarv::HireOutAsk> HireAccess::AskSearch() {
    static const Query<zarv::HireOutAsk> q{proc("AskSearch"), kInquiry};
    return run(q);
}

Collection<zarv::HireOutAsk> HireAccess::AskSearchByPactID(const QString& sPactID) {
    static const Query<zarv::HireOutAsk> q{proc("AskSearchByPactID", {{"@PactID", adVarChar, kPactID}}), kInquiry};
    return run(q, {sPactID});
}

Collection<zarv::HireOutAsk> HireAccess::HTSearchByWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                                      const QString& sSerialNumber, const QString& sRshopName) {
    static const Columns<zarv::HireOutAsk> cols{"PactID, CustomerName, SerialNumber"};
    // Open contracts with their customer and vehicle, in the order made.
    ConditionSearch s(
        "select h.PactID, c.CustomerName, vi.SerialNumber from hire h join customer c on c.CustomerID = h.CustomerID "
        "join vehicleitem vi on vi.VehicleItemID = h.VehicleItemID where h.Status is null");
    s.whenContains(sCustomerNumber, "c.CustomerNumber");
    s.whenContains(sCustomerName, "c.CustomerName");
    s.whenContains(sSerialNumber, "vi.SerialNumber");
    s.whenGiven(sRshopName, "and vi.RShopName = ?", {"@RShopName", adVarWChar, 0});
    s.text("order by h.HireID");
    return run(cols, s);
}

// --- Money on a contract ----------------------------------------------------------------------------
// Values go whole; the columns refuse what does not fit.

Collection<JFXF> HireAccess::ShowCustomersZHByNumber(const QString& sCustomerNumber) {
    static const Query<JFXF> q{statement("select * from jf where CustomerNumber = ?", {{"@CustomerNumber", adVarChar, 0}}),
                               "ZHYE, MM, JF"};
    return run(q, {sCustomerNumber});
}

void HireAccess::ZHJS(const QString& sCustomerNumber, const QVariant& sZHYE, const QVariant& sJF) {
    static const MethodDef w =
        proc("ZHJS", {{"@CustomerNumber", adWChar, 0}, {"@ZHYE", adCurrency, 0}, {"@jf", adSingle, 0}});
    execute(w, {sCustomerNumber, sZHYE, sJF});
}

void HireAccess::ZHJS1(const QString& sCustomerNumber, const QVariant& sAccount, const QVariant& sJF) {
    static const MethodDef w =
        proc("ZHJS1", {{"@CustomerNumber", adWChar, 0}, {"@Account", adCurrency, 0}, {"@jf", adSingle, 0}});
    execute(w, {sCustomerNumber, sAccount, sJF});
}

void HireAccess::AddSKJL(const QVariant& sEmployee, const QVariant& sDateOn, const QString& sSK, const QString& sZL,
                         const QString& sSKFS, const QString& sCusBH, const QString& sCusName, const QString& sBH,
                         const QString& sJLJF) {
    static const MethodDef w = statement(
        "insert into skjl (Employee, DateOn, sk, zl, SKFS, CusBH, CusName, BH, JLJF) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {{"@Employee", adWChar, 0},
         {"@DateOn", adWChar, 0},
         {"@sk", adCurrency, 0},
         {"@zl", adCurrency, 0},
         {"@SKFS", adWChar, 0},
         {"@CusBH", adWChar, 0},
         {"@CusName", adWChar, 0},
         {"@BH", adWChar, 0},
         {"@JLJF", adWChar, 0}});
    if (!DBConnected()) return;
    execute(w, {sEmployee, hire::storedWhen(sDateOn, QStringLiteral("收款时间")), sSK, sZL, sSKFS, sCusBH, sCusName, sBH,
                sJLJF});
}

QVariant HireAccess::AddFKTX(const QString& sHTBH, const QString& sJK, const QString& sYK, const QString& sDateOn,
                             const QString& sDescri, const QString& sFKFS, const QString& sBH, const QString& sMC,
                             const QString& sPhone, const QString& sSN) {
    static const MethodDef w = proc("FKTXAdd", {{"@htbh", adWChar, kPactID},
                                                {"@jk", adSingle, 0},
                                                {"@yk", adSingle, 0},
                                                {"@dateon", adWChar, 50},
                                                {"@Descri", adVarChar, 200},
                                                {"@fkfs", adWChar, 50},
                                                {"@bh", adWChar, 50},
                                                {"@mc", adWChar, 50},
                                                {"@phone", adWChar, 50},
                                                {"@sn", adWChar, 50}});
    execute(w, {sHTBH, sJK, sYK, sDateOn, sDescri, sFKFS, sBH, sMC, sPhone, sSN});
    return QVariant();
}

void HireAccess::ModifyFKTXQL(const QString& sFKTXID) {
    // An empty number names no contract.
    static const MethodDef w =
        statement("update fktx set YK = 0 where HTBH = ? and HTBH <> ''", {{"@FKTXID", adWChar, 0}});
    execute(w, {sFKTXID});
}

QVariant HireAccess::AddDZYJ(const QString& sHTBH, const QString& sBH, const QString& sDateOn, const QString& sDateOff,
                             const QString& sMC, const QVariant& sYJ, const QVariant& sDescri, const QVariant& sSN) {
    static const MethodDef w = statement(
        "insert into dzyj (HTBH, BH, DateOn, DateOff, MC, yj, Descri, SN) values (?, ?, ?, ?, ?, ?, ?, ?)",
        {{"@HTBH", adWChar, 0},
         {"@BH", adWChar, 0},
         {"@DateOn", adWChar, 0},
         {"@DateOff", adWChar, 0},
         {"@MC", adWChar, 0},
         {"@yj", adCurrency, 0},
         {"@Descri", adWChar, 0},
         {"@sn", adWChar, 0}});
    if (!DBConnected()) return QVariant();
    execute(w, {sHTBH, sBH, hire::storedWhen(sDateOn, QStringLiteral("租车时间")),
                hire::storedWhen(sDateOff, QStringLiteral("还车时间")), sMC, sYJ, sDescri, sSN});
    return QVariant();
}

Collection<zarv::JFZHL> HireAccess::ShowJFZHL() {
    static const Query<zarv::JFZHL> q{statement("select JFZHL from JFZHL"), "JFZHL"};
    return run(q);
}

// --- Rent payments ----------------------------------------------------------------------------------

Collection<CustomerOrder> HireAccess::ShowCustomerZFHis() {
    static const Query<CustomerOrder> q{proc("CustomerZFHis"), kPayment};
    return run(q);
}

Collection<CustomerOrder> HireAccess::ShowCustomerZFHisR(const QString& sR) {
    static const Query<CustomerOrder> q{proc("CustomerZFHisR", {{"@R", adChar, 40}}), kPayment};
    return run(q, {sR});
}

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
    hire::addPeriod(s, "h.DateOn", sDate1, sDate2);
    s.whenContains(sVehicleName, "v.VehicleName");
    s.whenContains(sPactID, "h.PactID");
    s.whenContains(sCustomerNumber, "c.CustomerNumber");
    s.whenContains(sSerialNumber, "vi.SerialNumber");
    s.whenContains(sCustomerName, "c.CustomerName");
    s.whenGiven(sRshopName, "and vi.RShopName = ?", {"@RShopName", adVarWChar, 0});
    s.text("order by h.HireID");
    return run(cols, s);
}

}  // namespace zarv

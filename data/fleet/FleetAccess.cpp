#include "data/fleet/FleetAccess.h"

#include "data/frame/DateText.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

const char* const kVehicle25 =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian";
const char* const kVehicle35 =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, Image1, Image2, Image3, Image4, "
    "Image5, Image6, YGF";
const char* const kVehicle38 =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, Image1, Image2, Image3, Image4, "
    "Image5, Image6, YGF, YSZSJ, EJWH, ZWS";

const char* const kMove10 =
    "ID=MoveID, EmployeeName, SerialNumber, PositionNow, PositionTo, DateOn, DateOffYJ, DateOff, Driver, Descri";
const char* const kAsk = "ID=AskMoveID, RShop1, RShop2, SerialNumber, QQSJ, Status, SLSJ, Descri";
const char* const kLoan =
    "ID=JDID, VehicleTypeName, VehicleName, JDName, Address, Contract, Phone, MPhone, SerialNumber, Color, MoID, "
    "BodyID, YSZ, YLF, BXK, DateOn, DateOff, jdje, BeiJian, Employee, Descri";
const char* const kViolation = "ID=WZID, BH, CLDD, CLFF, DateOn, DD, Descri, SKJE, SN, WZJE, YY, ZRR";

[[noreturn]] void notADate(const char* param, const QString& value) {
    throw db::DbError(db::errc::TypeMismatch,
                      QStringLiteral("参数 %1 的值“%2”不是有效的日期。").arg(QLatin1String(param), value));
}

// A year or month given as text: a whole number in range.
int wholeNumber(const QVariant& v, const char* param, int low, int high) {
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        throw db::DbError(db::errc::TypeMismatch,
                          QStringLiteral("参数 %1 的值“%2”类型不符。").arg(QLatin1String(param), v.toString()));
    return n;
}

QString yearMonth(int year, int month) {
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

// The ledger statements of one kind: add and modify bind plate, date, amount and number.
std::vector<Param> ledgerParams(const char* amount) {
    return {{"@SerialNumber", adWChar, 20}, {"@Dateon", adWChar, 25}, {amount, adWChar, 30}, {"@BH", adWChar, 66}};
}

}  // namespace

// --- Vehicles awaiting hire ------------------------------------------------------

Collection<VehicleItem> FleetAccess::VehicleSearchByDZYD() {
    static const Query<VehicleItem> q{proc("VehicleItemSearchByDZYD"), kVehicle38};
    return run(q);
}

Collection<VehicleItem> FleetAccess::VehicleSearchByDZYDR(const QString& sRshopName) {
    static const Query<VehicleItem> q{proc("VehicleItemSearchByDZYDR", {{"@Rshopname", adChar, 30}}), kVehicle38};
    return run(q, {sRshopName});
}

Collection<VehicleItem> FleetAccess::VehicleSearchByTypeDZ1R(const QString& sVehicleTypeName, const QString& sRshopName) {
    // The make as wide as the makes are named.
    static const Query<VehicleItem> q{
        proc("VehicleSerachByTypeDZ1r", {{"@vehicletypename", adChar, 50}, {"@rshopname", adChar, 30}}), kVehicle25};
    return run(q, {sVehicleTypeName, sRshopName});
}

// --- Model prices ------------------------------------------------------------------

void FleetAccess::ModifyHireFee(int sVehicleID, const QString& sVehicleName, const QString& sDailyHireCharge,
                                const QString& sWeekHireCharge, const QString& sMonthHireCharge,
                                const QString& sDeposit, const QString& sLimit, const QString& sUnitPaiy,
                                const QString& sHourPaiy, const QString& sDescription,
                                const QVariant& sDailyHireChargeW, const QVariant& sMonthHireCharge3,
                                const QVariant& sMonthHireCharge6, const QVariant& sMonthHireCharge12,
                                const QString& sUnitPaiyD, const QString& sHourPaiyD) {
    static const MethodDef w = proc("HireFeeModify", {{"@VehicleID", adInteger, 0},
                                                      {"@VehicleName", adWChar, 30},
                                                      {"@DailyHireCharge", adWChar, 50},
                                                      {"@WeekHireCharge", adWChar, 50},
                                                      {"@MonthHireCharge", adWChar, 20},
                                                      {"@Deposit", adWChar, 30},
                                                      {"@Limit", adWChar, 30},
                                                      {"@UnitPaiy", adWChar, 50},
                                                      {"@HourPaiy", adWChar, 50},
                                                      {"@Description", adWChar, 100},
                                                      {"@DailyHireChargeW", adSingle, 50},
                                                      {"@MonthHireCharge3", adSingle, 20},
                                                      {"@MonthHireCharge6", adSingle, 20},
                                                      {"@MonthHireCharge12", adSingle, 20},
                                                      {"@UnitPaiyD", adWChar, 50},
                                                      {"@HourPaiyD", adWChar, 50}});
    execute(w, {sVehicleID, sVehicleName, sDailyHireCharge, sWeekHireCharge, sMonthHireCharge, sDeposit, sLimit,
                sUnitPaiy, sHourPaiy, sDescription, sDailyHireChargeW, sMonthHireCharge3, sMonthHireCharge6,
                sMonthHireCharge12, sUnitPaiyD, sHourPaiyD});
}

Collection<VehicleItem> FleetAccess::VehicleFeeSearch(const QString& sVehicleName) {
    static const Query<VehicleItem> q{
        proc("VehicleFeeSearch", {{"@VehicleName", adChar, 50}}),
        "ID=VehicleitemID, VehicleName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, "
        "HourPaiy, Description, VehicleID, DailyHireChargeW, MonthHireCharge12, MonthHireCharge6, MonthHireCharge3, "
        "UnitPaiyD, HourPaiyD"};
    return run(q, {sVehicleName});
}

Collection<VehicleType> FleetAccess::ShowVeTypeID(const QString& sVehicleTypeName) {
    static const Query<VehicleType> q{
        proc("VehicleTypeIDSerach", {{"@VehicleTypeName", adVarChar, 50}}, StrictColumns), "ID=VehicleTypeID, VehicleTypeName"};
    return run(q, {sVehicleTypeName});
}

// --- The per-vehicle ledger ------------------------------------------------------------

void FleetAccess::DeleteYZHS(const QString& sBH, const QString& sSerialNumber) {
    static const MethodDef w = proc("yzhsDelete", {{"@BH", adChar, 66}, {"@SerialNumber", adWChar, 20}});
    execute(w, {sBH, sSerialNumber});
}

#define ZARV_LEDGER_KIND(Kind, Amount, AmountParam)                                                                 \
    void FleetAccess::AddYZHS##Kind(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& Amount,  \
                                    const QString& sBH) {                                                           \
        static const MethodDef w = proc("yzhsAdd" #Kind, ledgerParams(AmountParam));                               \
        execute(w, {sSerialNumber, sDateOn, Amount, sBH});                                                          \
    }                                                                                                               \
    QVariant FleetAccess::ModifyYZHS##Kind(const QString& sSerialNumber, const QVariant& sDateOn,                   \
                                           const QVariant& Amount, const QString& sBH) {                            \
        static const MethodDef w = proc("yzhsModify" #Kind, ledgerParams(AmountParam));                            \
        execute(w, {sSerialNumber, sDateOn, Amount, sBH});                                                          \
        return QVariant();                                                                                          \
    }

ZARV_LEDGER_KIND(WX, sFeeFix, "@feefix")
ZARV_LEDGER_KIND(QT, sFee, "@fee")
ZARV_LEDGER_KIND(BX, sBXF, "@bxf")
ZARV_LEDGER_KIND(ZJ, sZJ, "@zj")
ZARV_LEDGER_KIND(QT1, sQT, "@qt")
#undef ZARV_LEDGER_KIND

// --- The e-police deposit ----------------------------------------------------------------

Collection<YJ> FleetAccess::ShowYJ() {
    static const Query<YJ> q{statement("select * from yj "), "YJ"};
    return run(q);
}

void FleetAccess::ModifyYJ(const QString& sYJ) {
    static const MethodDef w = proc("YJModify", {{"@yj", adWChar, 100}});
    execute(w, {sYJ});
}

// --- Reservation holds ----------------------------------------------------------------

bool FleetAccess::ModifyVeStatus(const QString& sSerialNumber, const QString& sUserN) {
    static const Query<VehicleItem> q{
        proc("VehicleHold", {{"@SerialNumber", adWChar, 30}, {"@UserN", adWChar, 25}}), "Status1"};
    const Collection<VehicleItem> r = run(q, {sSerialNumber, sUserN});
    return r.count() > 0 && r.item(1).getStatus1().toString() == QLatin1String("1");
}

bool FleetAccess::ModifyVeStatus0(const QString& sSerialNumber, const QString& sUserN) {
    static const Query<VehicleItem> q{
        proc("VehicleRelease", {{"@SerialNumber", adWChar, 30}, {"@UserN", adWChar, 25}}), "Status1"};
    const Collection<VehicleItem> r = run(q, {sSerialNumber, sUserN});
    return r.count() > 0 && r.item(1).getStatus1().toString() == QLatin1String("0");
}

// --- Management-fee totals: the months as "yyyy-MM" bounds of the fee dates -------------

Collection<GLFY> FleetAccess::ShowGLFZHS(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1) {
    static const Query<GLFY> q{
        statement("select sum(price) as price from glfy where substr(dateon, 1, 7) >= ? and substr(dateon, 1, 7) <= ?",
                  {{"@yue", adWChar, 30}, {"@yue1", adWChar, 30}}),
        "Price=price"};
    if (!DBConnected()) return {};
    const int year = wholeNumber(sNian, "@nian", 1, 9999);
    return run(q, {yearMonth(year, wholeNumber(sYue, "@yue", 0, 99)), yearMonth(year, wholeNumber(sYue1, "@yue1", 0, 99))});
}

Collection<GLFY> FleetAccess::ShowGLFZHSR(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1,
                                          const QVariant& sRshop) {
    static const Query<GLFY> q{
        statement("select sum(price) as price from glfy where substr(dateon, 1, 7) >= ? and substr(dateon, 1, 7) <= ? "
                  "and rshop = ?",
                  {{"@yue", adWChar, 30}, {"@yue1", adWChar, 30}, {"@rshop", adWChar, 30}}),
        "Price=price"};
    if (!DBConnected()) return {};
    const int year = wholeNumber(sNian, "@nian", 1, 9999);
    return run(q, {yearMonth(year, wholeNumber(sYue, "@yue", 0, 99)), yearMonth(year, wholeNumber(sYue1, "@yue1", 0, 99)),
                   sRshop});
}

// --- Due-date reminders ------------------------------------------------------------------

#define ZARV_REMINDER(Method, Proc, Due)                                                                        \
    Collection<VehicleItem> FleetAccess::Method(const QVariant& sYDSJ) {                                       \
        static const Query<VehicleItem> q{                                                                      \
            proc(Proc, {{"@YDSJ", adChar, 30}}),                                                                \
            "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Status, RShopName, " Due             \
            ", Descri, EmployeeName"};                                                                          \
        return run(q, {sYDSJ});                                                                                 \
    }

ZARV_REMINDER(VehicleSearchByNS, "VehicleSerachByNS", "NSSJ")
ZARV_REMINDER(VehicleSearchByYL, "VehicleSerachByYLF", "YSZ")
ZARV_REMINDER(VehicleSearchByYGF, "VehicleSerachByYG", "YGF")
ZARV_REMINDER(VehicleSearchByYSZ, "VehicleSerachByYSZSJ", "YSZSJ")
ZARV_REMINDER(VehicleSearchByEJWH, "VehicleSerachByEJWH", "EJWH=ejwh")
#undef ZARV_REMINDER

Collection<VehicleItem> FleetAccess::VehicleSearchByBX(const QVariant& sYDSJ) {
    static const Query<VehicleItem> q{
        proc("VehicleSerachByBX", {{"@YDSJ", adChar, 30}}),
        "buysafetyid=buysafetyID, VehicleTypeName, VehicleName, SerialNumber, Status, RShopName, DateOff, Descri, "
        "EmployeeName"};
    return run(q, {sYDSJ});
}

Collection<VehicleItem> FleetAccess::VehicleSearchByBY() {
    static const Query<VehicleItem> q{
        proc("VehicleSerachByBY"),
        "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Status, RShopName, BS, XBYS, Descri, EmployeeName"};
    return run(q);
}

// --- Transfers -----------------------------------------------------------------------------

void FleetAccess::VehicleMove(int sVehicleItemID, const QString& sPositionNow, const QString& sPositionTo,
                              const QVariant& sDateOn, const QVariant& sDateOffYJ, const QString& sDriver,
                              const QString& semployeename, const QString& sDescri, const QString& sEmployeeID) {
    static const MethodDef w = proc("VehicleItemMove", {{"@VehicleItemID", adWChar, 20},
                                                        {"@PositionNow", adWChar, 30},
                                                        {"@PositionTo", adWChar, 30},
                                                        {"@DateOn", adWChar, 30},
                                                        {"@DateOffYJ", adWChar, 30},
                                                        {"@Driver", adWChar, 30},
                                                        {"@EmployeeName", adWChar, 30},
                                                        {"@Descri", adWChar, 100},
                                                        {"@EmployeeID", adWChar, 10}});
    execute(w, {sVehicleItemID, sPositionNow, sPositionTo, sDateOn, sDateOffYJ, sDriver, semployeename, sDescri,
                sEmployeeID});
}

Collection<MoveVehicle> FleetAccess::ShowMove() {
    static const Query<MoveVehicle> q{proc("VehicleMoveSerach"), kMove10};
    return run(q);
}

Collection<MoveVehicle> FleetAccess::ShowMoveBySN(const QString& sSerialNumber) {
    static const Query<MoveVehicle> q{proc("VehicleMoveSerachBySN", {{"@SerialNumber", adVarChar, 20}}), kMove10};
    return run(q, {sSerialNumber});
}

Collection<MoveVehicle> FleetAccess::ShowMoveByID(const QString& sMoveID) {
    static const Query<MoveVehicle> q{
        proc("VehicleMoveSerachByID", {{"@MoveID", adVarChar, 20}}),
        "ID=MoveID, EmployeeName, SerialNumber, PositionNow, PositionTo, DateOn, DateOffYJ, DateOff, Driver, Descri, "
        "EmployeeID, VehicleItemID"};
    return run(q, {sMoveID});
}

void FleetAccess::VehicleMoveComplete(int sMoveID, int sVehicleItemID, const QString& sPositionTo,
                                      const QVariant& sDateOff, const QString& sDescri, const QString& sEmployeeID) {
    static const MethodDef w = proc("VehicleItemMoveComplete", {{"@MoveID", adWChar, 20},
                                                                {"@VehicleItemID", adWChar, 20},
                                                                {"@PositionTo", adWChar, 30},
                                                                {"@DateOff", adWChar, 30},
                                                                {"@Descri", adWChar, 100},
                                                                {"@EmployeeID", adWChar, 10}});
    execute(w, {sMoveID, sVehicleItemID, sPositionTo, sDateOff, sDescri, sEmployeeID});
}

void FleetAccess::VehicleMoveCancel(int sMoveID, int sVehicleItemID, const QString& sPositionNow,
                                    const QString& sEmployeeID) {
    static const MethodDef w = proc("VehicleItemMoveCancel", {{"@MoveID", adWChar, 20},
                                                              {"@VehicleItemID", adWChar, 20},
                                                              {"@PositionNow", adWChar, 30},
                                                              {"@EmployeeID", adWChar, 10}});
    execute(w, {sMoveID, sVehicleItemID, sPositionNow, sEmployeeID});
}

void FleetAccess::VehicleMoveDelete(int sMoveID) {
    static const MethodDef w = proc("VehicleItemMoveDelete", {{"@MoveID", adWChar, 20}});
    execute(w, {sMoveID});
}

// --- Transfer requests ----------------------------------------------------------------------

void FleetAccess::AddAskMove(const QString& sRShop1, const QString& sRShop2, const QVariant& sQQSJ,
                             const QString& sStatus, const QString& sDescri, const QString& sSerialNumber) {
    static const MethodDef w = proc("AskMoveAdd", {{"@RShop1", adWChar, 50},
                                                   {"@RShop2", adWChar, 50},
                                                   {"@QQSJ", adWChar, 50},
                                                   {"@Status", adWChar, 50},
                                                   {"@Descri", adVarChar, 100},
                                                   {"@SerialNumber", adVarChar, 20}});
    execute(w, {sRShop1, sRShop2, sQQSJ, sStatus, sDescri, sSerialNumber});
}

Collection<AskMove> FleetAccess::AskMoveShow() {
    static const Query<AskMove> q{proc("AskMoveSearch"), kAsk};
    return run(q);
}

Collection<AskMove> FleetAccess::AskMoveShowByID(int sAskMoveID) {
    static const Query<AskMove> q{proc("AskMoveSearchByID", {{"@AskMoveID", adInteger, 4}}), kAsk};
    return run(q, {sAskMoveID});
}

void FleetAccess::AddAskSL(const QVariant& sAskMoveID, const QVariant& sslsj, const QString& sStatus,
                           const QString& sDescri, const QString& sRShop) {
    static const MethodDef w = proc("AskMoveSL", {{"@AskMoveID", adWChar, 50},
                                                  {"@SLSJ", adWChar, 50},
                                                  {"@Status", adWChar, 50},
                                                  {"@Descri", adVarChar, 100},
                                                  {"@RShop", adWChar, 50}});
    execute(w, {sAskMoveID, sslsj, sStatus, sDescri, sRShop});
}

void FleetAccess::AddAskDele(const QVariant& sAskMoveID) {
    static const MethodDef w = proc("AskMoveDele", {{"@AskMoveID", adWChar, 50}});
    execute(w, {sAskMoveID});
}

// --- Vehicle loans ------------------------------------------------------------------------------

namespace {

std::vector<Param> loanParams(const char* first) {
    return {{first, adWChar, 30},      {"@BXK", adWChar, 30},     {"@JDName", adWChar, 50}, {"@address", adWChar, 50},
            {"@Contract", adWChar, 20}, {"@Phone", adWChar, 30},   {"@MPhone", adWChar, 30}, {"@SerialNumber", adWChar, 30},
            {"@Dateon", adWChar, 30},  {"@Dateoff", adWChar, 20}, {"@jdje", adWChar, 10},   {"@Color", adWChar, 20},
            {"@MoID", adWChar, 30},    {"@BodyID", adWChar, 30},  {"@ysz", adWChar, 50},    {"@ylf", adWChar, 50},
            {"@beijian", adWChar, 100}, {"@Descri", adWChar, 100}, {"@Employee", adWChar, 30}};
}

}  // namespace

void FleetAccess::AddJD(const QString& sVehicleID, const QVariant& sBXK, const QString& sJDName,
                        const QString& sAddress, const QVariant& sContract, const QString& sPhone,
                        const QString& sMPhone, const QString& sSerialNumber, const QVariant& sDateOn,
                        const QVariant& sDateOff, const QVariant& sjdje, const QString& sCOLOR, const QString& sMoID,
                        const QString& sBodyID, const QString& sYSZ, const QString& sYLF, const QString& sBeiJian,
                        const QString& sDescri, const QString& sEmployee) {
    static const MethodDef w = proc("JDAdd", loanParams("@VehicleID"));
    execute(w, {sVehicleID, sBXK, sJDName, sAddress, sContract, sPhone, sMPhone, sSerialNumber, sDateOn, sDateOff,
                sjdje, sCOLOR, sMoID, sBodyID, sYSZ, sYLF, sBeiJian, sDescri, sEmployee});
}

void FleetAccess::AddJDVehicleItem(const QString& sVehicleID, const QString& sNumber, const QString& sCOLOR,
                                   const QString& sStatus, const QString& sMoID, const QString& sBodyID,
                                   const QString& sDescri, const QString& semployeename, const QString& sYSZ,
                                   const QString& sYLF, const QString& sBXK, const QString& sBeiJian,
                                   const QString& sRShopName) {
    // The employee and the licence number as wide as the loan takes them.
    static const MethodDef w = proc("JDVehicleItemAdd", {{"@VehicleID", adWChar, 30},
                                                         {"@Number", adWChar, 50},
                                                         {"@Color", adWChar, 30},
                                                         {"@Status", adWChar, 30},
                                                         {"@MoID", adWChar, 30},
                                                         {"@BodyID", adWChar, 30},
                                                         {"@Descri", adWChar, 100},
                                                         {"@EmployeeName", adWChar, 30},
                                                         {"@YSZ", adWChar, 50},
                                                         {"@YLF", adWChar, 30},
                                                         {"@BXK", adWChar, 30},
                                                         {"@BeiJian", adWChar, 100},
                                                         {"@RShopName", adWChar, 30}});
    execute(w, {sVehicleID, sNumber, sCOLOR, sStatus, sMoID, sBodyID, sDescri, semployeename, sYSZ, sYLF, sBXK,
                sBeiJian, sRShopName});
}

Collection<JD> FleetAccess::JDSearch() {
    static const Query<JD> q{proc("JDSearch"), kLoan};
    return run(q);
}

Collection<JD> FleetAccess::JDSearchByID(int sJDID) {
    static const Query<JD> q{proc("JDSearchByID", {{"@jdid", adWChar, 20}}), kLoan};
    return run(q, {sJDID});
}

void FleetAccess::UpdateJD(const QString& sJDID, const QVariant& sBXK, const QString& sJDName,
                           const QString& sAddress, const QVariant& sContract, const QString& sPhone,
                           const QString& sMPhone, const QString& sSerialNumber, const QVariant& sDateOn,
                           const QVariant& sDateOff, const QVariant& sjdje, const QString& sCOLOR, const QString& sMoID,
                           const QString& sBodyID, const QString& sYSZ, const QString& sYLF, const QString& sBeiJian,
                           const QString& sDescri, const QString& sEmployee) {
    static const MethodDef w = proc("JDupdate", loanParams("@JDID"));
    execute(w, {sJDID, sBXK, sJDName, sAddress, sContract, sPhone, sMPhone, sSerialNumber, sDateOn, sDateOff, sjdje,
                sCOLOR, sMoID, sBodyID, sYSZ, sYLF, sBeiJian, sDescri, sEmployee});
}

void FleetAccess::DeleteJD(const QString& sJDID) {
    static const MethodDef w = proc("JDDelete", {{"@JDID", adWChar, 30}});
    execute(w, {sJDID});
}

// --- Traffic violations ----------------------------------------------------------------------

void FleetAccess::AddWZ(const QString& sBH, const QString& sSN, const QString& sDateOn, const QString& sDD,
                        const QString& sYY, const QString& sCLDD, const QString& sZRR, const QString& sWZJE,
                        const QString& sCLFF, const QString& sSKJE, const QString& sDescri) {
    static const MethodDef w = proc("wzAdd", {{"@BH", adWChar, 50},
                                              {"@SN", adWChar, 50},
                                              {"@DateOn", adWChar, 50},
                                              {"@DD", adWChar, 150},
                                              {"@YY", adWChar, 150},
                                              {"@CLDD", adWChar, 120},
                                              {"@ZRR", adWChar, 30},
                                              {"@WZJE", adWChar, 30},
                                              {"@CLFF", adWChar, 30},
                                              {"@SKJE", adWChar, 30},
                                              {"@Descri", adVarChar, 100}});
    execute(w, {sBH, sSN, sDateOn, sDD, sYY, sCLDD, sZRR, sWZJE, sCLFF, sSKJE, sDescri});
}

void FleetAccess::UpWZ(const QString& sWZID, const QString& sSN, const QString& sDateOn, const QString& sDD,
                       const QString& sYY, const QString& sCLDD, const QString& sZRR, const QString& sWZJE,
                       const QString& sCLFF, const QString& sSKJE, const QString& sDescri) {
    static const MethodDef w = proc("wzmo", {{"@wzid", adWChar, 50},
                                             {"@SN", adWChar, 50},
                                             {"@DateOn", adWChar, 50},
                                             {"@DD", adWChar, 150},
                                             {"@YY", adWChar, 150},
                                             {"@CLDD", adWChar, 120},
                                             {"@ZRR", adWChar, 30},
                                             {"@WZJE", adWChar, 30},
                                             {"@CLFF", adWChar, 30},
                                             {"@SKJE", adWChar, 30},
                                             {"@Descri", adWChar, 100}});
    execute(w, {sWZID, sSN, sDateOn, sDD, sYY, sCLDD, sZRR, sWZJE, sCLFF, sSKJE, sDescri});
}

Collection<WZ> FleetAccess::ShowWZ() {
    static const Query<WZ> q{proc("wzshow"), kViolation};
    return run(q);
}

Collection<WZ> FleetAccess::ShowWZID(const QString& sWZID) {
    static const Query<WZ> q{proc("wzshowbyid", {{"@WZID", adWChar, 30}}), kViolation};
    return run(q, {sWZID});
}

Collection<WZ> FleetAccess::ShowWZWN(const QString& sDateOn1, const QString& sDateOn2, const QString& sZRR,
                                     const QString& sSN, const QString& sRshopName) {
    static const Columns<WZ> cols{kViolation};
    if (!DBConnected()) return {};
    ConditionSearch s(
        "select w.WZID, w.bh, w.SN, w.DateOn, w.DD, w.YY, w.CLDD, w.ZRR, w.WZJE, w.CLFF, w.SKJE, w.Descri from wz w "
        "where exists (select 1 from vehicleitem vi where vi.SerialNumber = w.SN)");
    if (!sDateOn1.trimmed().isEmpty()) {
        const auto from = rangeStart(sDateOn1);
        if (!from) notADate("@DateOn1", sDateOn1);
        s.bind("and w.DateOn >= ?", {"@DateOn1", adWChar, 50}, *from);
    }
    if (!sDateOn2.trimmed().isEmpty()) {
        const auto to = rangeEnd(sDateOn2);
        if (!to) notADate("@DateOn2", sDateOn2);
        s.bind("and w.DateOn < ?", {"@DateOn2", adWChar, 50}, *to);
    }
    s.whenContains(sZRR, "w.ZRR", {"@ZRR", adWChar, 30})
        .whenContains(sSN, "w.SN", {"@SN", adWChar, 50})
        .whenGiven(sRshopName,
                   "and exists (select 1 from vehicleitem vs where vs.SerialNumber = w.SN and vs.RShopName = ?)",
                   {"@RshopName", adWChar, 50})
        .text("order by w.DateOn, w.WZID");
    return run(cols, s);
}

void FleetAccess::DeleteWZ(const QString& sWZID) {
    static const MethodDef w = statement("delete from wz where wzid = ?", {{"@wzid", adChar, 30}});
    execute(w, {sWZID});
}

// --- Withdrawal from service ------------------------------------------------------------------

QVariant FleetAccess::TYAdd(const QVariant& sSerialNumber, const QString& sTYSJ, const QVariant& semployeename,
                            const QString& sDescri) {
    static const MethodDef w = proc("VehicleItemTY", {{"@SerialNumber", adWChar, 30},
                                                      {"@TYSJ", adWChar, 10},
                                                      {"@employeename", adWChar, 30},
                                                      {"@Descri", adWChar, 100}});
    execute(w, {sSerialNumber, sTYSJ, semployeename, sDescri});
    return QVariant();
}

void FleetAccess::ModifyVehicleItemTY(const QString& sVehicleItemID, const QString& sTYSJ, const QString& sDescri,
                                      const QString& semployeename) {
    // The employee as wide as the withdrawal stores it.
    static const MethodDef w = proc("VehicleItemModifyTY", {{"@VehicleItemID", adInteger, 4},
                                                            {"@tysj", adWChar, 50},
                                                            {"@Descri", adWChar, 100},
                                                            {"@EmployeeName", adWChar, 30}});
    execute(w, {sVehicleItemID, sTYSJ, sDescri, semployeename});
}

void FleetAccess::ModifyVehicleItemTYQX(const QString& sVehicleItemID) {
    static const MethodDef w = proc("VehicleItemModifyQX", {{"@VehicleItemID", adInteger, 4}});
    execute(w, {sVehicleItemID});
}

// --- Plate notes ----------------------------------------------------------------------------------

void FleetAccess::AddTXSN(const QString& sSN, const QString& sNR, const QString& sDateOn, const QString& sEmployee,
                          const QVariant& sDescri) {
    static const MethodDef w = statement("insert into txsn (sn, nr, DateOn, Employee, Descri) values (?, ?, ?, ?, ?)",
                                         {{"@sn", adWChar, 50},
                                          {"@nr", adWChar, 250},
                                          {"@DateOn", adWChar, 30},
                                          {"@Employee", adWChar, 50},
                                          {"@Descri", adWChar, 100}});
    if (!DBConnected()) return;
    // The reminder date is kept as an ISO date, so that the list sorts by it.
    QVariant day;
    if (!sDateOn.trimmed().isEmpty()) {
        const auto d = readDateText(sDateOn);
        if (!d) notADate("@DateOn", sDateOn);
        day = d->isoDate();
    }
    execute(w, {sSN, sNR, day, sEmployee, sDescri});
}

Collection<TXSN> FleetAccess::ShowTXSN() {
    static const Query<TXSN> q{statement("select * from txsn order by dateon desc"), "ID=TXSNID, SN, NR, DateOn, Employee, Descri"};
    return run(q);
}

void FleetAccess::DeleteTXSN(int sTXSNID) {
    static const MethodDef w = statement("delete from txsn where TXSNID = ?", {{"@TXSNID", adInteger, 4}});
    execute(w, {sTXSNID});
}

// --- Pick lists -------------------------------------------------------------------------------------

Collection<Vehicle> FleetAccess::ShowVehicleName1() {
    static const Query<Vehicle> q{proc("VehicleNameSerach", {}, StrictColumns), "VehicleName"};
    return run(q);
}

Collection<VehicleItem> FleetAccess::ShowSerialNumber() {
    static const Query<VehicleItem> q{proc("SerialNumberSerach"), "SerialNumber"};
    return run(q);
}

// --- Vehicles of a shop, vehicle by plate -----------------------------------------------------------

Collection<VehicleItem> FleetAccess::VehicleNameSearchByRShopName(const QString& sRshopName) {
    // The shop as wide as shops are named.
    static const Query<VehicleItem> q{proc("VehicleItemSearchByRShop", {{"@RShopName", adChar, 30}}), kVehicle35};
    return run(q, {sRshopName});
}

Collection<VehicleItem> FleetAccess::ShowDZByCBH(const QString& sBH) {
    // The daily rent is the model's.
    static const Query<VehicleItem> q{
        statement("select v.DailyHireCharge, vi.DatePurchased, vi.Color from vehicleitem vi "
                  "left join vehicle v on v.VehicleID = vi.VehicleID where vi.SerialNumber = ?",
                  {{"@BH", adWChar, 30}}),
        "DailyHireCharge, DatePurchased, Color"};
    return run(q, {sBH});
}

}  // namespace zarv

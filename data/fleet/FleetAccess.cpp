/*
 * Holds the column lists for the fleet's records and the methods that need more than a table
 * entry: reservation holds, fee totals, the violation search and the writing of plate notes. They
 * turn the arguments into the form the database compares, months as padded text and dates through
 * the date helpers, and then run a table method or a statement built on the spot. A date that
 * cannot be read ends the call with an error from notADate before anything is run.
 */
#include "data/fleet/FleetAccess.h"

#include "data/frame/DateText.h"
#include "data/frame/Numbers.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

// The number in the name is the count of columns. The three vehicle lists grow from one another:
// kVehicle35 repeats these 25 and adds ten, among them six images, and kVehicle38 adds YSZSJ, EJWH
// and ZWS. A column changed here has to be changed in all three.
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

// Marked noreturn, so callers may use the optional right after the check without a return of their
// own. Both texts go into one arg call, which keeps a "%1" typed by the user from being taken for
// a placeholder.
[[noreturn]] void notADate(const char* param, const QString& value) {
    throw db::DbError(db::errc::TypeMismatch,
                      QStringLiteral("参数 %1 的值“%2”不是有效的日期。").arg(QLatin1String(param), value));
}

// The zero padding makes the order of the texts the order of the months: 2024 and 3 give
// "2024-03", which sorts before "2024-10", whereas "2024-3" would sort after it.
QString yearMonth(int year, int month) {
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

}  // namespace

#define ZARV_CLASS FleetAccess
#include "data/fleet/Fleet.def"

// --- Reservation holds ----------------------------------------------------------------

bool FleetAccess::ModifyVeStatus(const QString& sSerialNumber, const QString& sUserN) {
    // Runs the table's command as a query, because its answer comes back as a row with Status1.
    static const Query<VehicleItem> q{methods::ModifyVeStatus, "Status1"};
    const Collection<VehicleItem> r = run(q, {sSerialNumber, sUserN});
    // Items count from 1, and the count is tested first so that an empty result gives false. Only
    // the answer "1" counts as success.
    return r.count() > 0 && r.item(1).getStatus1().toString() == QLatin1String("1");
}

bool FleetAccess::ModifyVeStatus0(const QString& sSerialNumber, const QString& sUserN) {
    static const Query<VehicleItem> q{methods::ModifyVeStatus0, "Status1"};
    const Collection<VehicleItem> r = run(q, {sSerialNumber, sUserN});
    // The counterpart of ModifyVeStatus: here the answer "0" means success, so the two tests must
    // not be merged into one.
    return r.count() > 0 && r.item(1).getStatus1().toString() == QLatin1String("0");
}

// --- Management-fee totals: the months as "yyyy-MM" bounds of the fee dates -------------

Collection<GLFY> FleetAccess::ShowGLFZHS(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1) {
    static const Query<GLFY> q{methods::ShowGLFZHS, "Price=price"};
    if (!DBConnected()) return {};
    // The year is limited to what four digits hold, since yearMonth pads to that width and a
    // longer year would upset the text order.
    const int year = wholeArgument(sNian, QStringLiteral("年份"), 1, 9999);
    // Months outside 1 to 12 are accepted because they serve as text bounds only: 0 gives
    // "2024-00", before every month of the year, and 99 gives "2024-99", after December. From 0 to
    // 99 thus covers the whole year.
    return run(q, {yearMonth(year, wholeArgument(sYue, QStringLiteral("起始月份"), 0, 99)),
                   yearMonth(year, wholeArgument(sYue1, QStringLiteral("终止月份"), 0, 99))});
}

Collection<GLFY> FleetAccess::ShowGLFZHSR(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1,
                                          const QVariant& sRshop) {
    static const Query<GLFY> q{methods::ShowGLFZHSR, "Price=price"};
    if (!DBConnected()) return {};
    const int year = wholeArgument(sNian, QStringLiteral("年份"), 1, 9999);
    // Same bounds as in ShowGLFZHS, with the shop passed on unchanged as the third value.
    return run(q, {yearMonth(year, wholeArgument(sYue, QStringLiteral("起始月份"), 0, 99)),
                   yearMonth(year, wholeArgument(sYue1, QStringLiteral("终止月份"), 0, 99)), sRshop});
}

// --- Traffic violations ----------------------------------------------------------------------

Collection<WZ> FleetAccess::ShowWZWN(const QString& sDateOn1, const QString& sDateOn2, const QString& sZRR,
                                     const QString& sSN, const QString& sRshopName) {
    static const Columns<WZ> cols{kViolation};
    if (!DBConnected()) return {};
    // Keeps only violations whose plate belongs to a vehicle in the fleet. With exists, unlike a
    // join, a violation appears once even if several vehicle rows carry the plate.
    ConditionSearch s(
        "select w.WZID, w.bh, w.SN, w.DateOn, w.DD, w.YY, w.CLDD, w.ZRR, w.WZJE, w.CLFF, w.SKJE, w.Descri from wz w "
        "where exists (select 1 from vehicleitem vi where vi.SerialNumber = w.SN)");
    // A blank date adds no condition, so either end of the period may be left open.
    if (!sDateOn1.trimmed().isEmpty()) {
        const auto from = rangeStart(sDateOn1);
        if (!from) notADate("@DateOn1", sDateOn1);
        s.bind("and w.DateOn >= ?", {"@DateOn1", adWChar, 50}, *from);
    }
    if (!sDateOn2.trimmed().isEmpty()) {
        const auto to = rangeEnd(sDateOn2);
        if (!to) notADate("@DateOn2", sDateOn2);
        // The upper bound is exclusive while the lower one is inclusive, so rangeEnd has to supply
        // the first moment no longer wanted.
        s.bind("and w.DateOn < ?", {"@DateOn2", adWChar, 50}, *to);
    }
    // The shop is looked up through the vehicle, as the violation is tied to it only by the plate.
    // The sort falls back on WZID so that violations of the same date keep a fixed order.
    s.whenContains(sZRR, "w.ZRR", {"@ZRR", adWChar, 30})
        .whenContains(sSN, "w.SN", {"@SN", adWChar, 50})
        .whenGiven(sRshopName,
                   "and exists (select 1 from vehicleitem vs where vs.SerialNumber = w.SN and vs.RShopName = ?)",
                   {"@RshopName", adWChar, 50})
        .text("order by w.DateOn, w.WZID");
    return run(cols, s);
}

// --- Plate notes ----------------------------------------------------------------------------------

void FleetAccess::AddTXSN(const QString& sSN, const QString& sNR, const QString& sDateOn, const QString& sEmployee,
                          const QVariant& sDescri) {
    if (!DBConnected()) return;
    // The reminder date is kept as an ISO date, so that the list sorts by it.
    QVariant day;
    // With a blank date, day stays an empty QVariant and the note is written without a reminder
    // date.
    if (!sDateOn.trimmed().isEmpty()) {
        const auto d = readDateText(sDateOn);
        if (!d) notADate("@DateOn", sDateOn);
        day = d->isoDate();
    }
    execute(methods::AddTXSN, {sSN, sNR, day, sEmployee, sDescri});
}

}  // namespace zarv

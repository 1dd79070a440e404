// Procedures of reservations and returns: reservations, candidate
// reservations, the vehicles offered for a reservation, the open contract's
// figures at return, the settlement writes, the single-call returns and the
// hire views.
//
// A reservation's span and another's are closed: sharing one instant (touching
// ends) is an overlap. A reservation must start after the vehicle's open
// contract ends: its planned return, or now when that has passed. Every write
// that decides on a vehicle's reservations locks the vehicle's row first, so
// two desks deciding on one vehicle take turns. Lists come soonest first.
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include "ProcedureValues.h"

namespace zarv::db {

namespace {

// Status doubles as the settled mark: closeContract writes '完成' into it, so NULL means the
// contract is still open. The alias is part of the text, so a query that uses this must name the
// table "hire h".
const QString kOpenHire = QStringLiteral("h.Status IS NULL");

// A moment, stored as yyyy-MM-dd HH:mm:ss (a date alone at midnight); what is stored, "" for none.
QString asMoment(ProcedureCall& call, const char* param, const QString& caption, bool required) {
    // The parsed value that asWhen returns is dropped here. The argument is read back after the
    // call instead, so the caller compares the same text that the SQL later binds under this
    // parameter name.
    asWhen(call, param, caption, required, WhenForm::DateTime);
    return call.arg(QLatin1String(param)).toString();
}

// --- Reservations ----------------------------------------------------------------------

const QString kYuDingRow = QStringLiteral(
    "SELECT y.YuDingID, y.YuDingNumber, y.EmployeeName, y.DateOn, y.DateOff, y.Descr, y.Status, y.Driver, "
    "vi.RShopName, y.Position2, y.CustomerID, c.CustomerName, y.VehicleItemID, vi.SerialNumber, y.PCDD, v.VehicleName "
    "FROM yuding y LEFT JOIN vehicleitem vi ON vi.VehicleItemID = y.VehicleItemID "
    "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID LEFT JOIN customer c ON c.CustomerID = y.CustomerID");
// The ID breaks ties between reservations that start at the same moment, so the list keeps one
// order from call to call.
const QString kYuDingOrder = QStringLiteral(" ORDER BY y.DateOn, y.YuDingID");

// Both refusals in refuseOverlap use this text, so the desk reads the same message whether a
// reservation or an open contract is in the way.
const QString kTaken = QStringLiteral("对不起，该车在所选时间段已被预定。");

// The pick-up and return times, stored as ISO text; an end before the start is refused.
void spanOf(ProcedureCall& call) {
    // Both times are asked for as required, because refuseOverlap compares them as text and a
    // blank would sort before every real moment.
    const QString on = asMoment(call, "DateOn", QStringLiteral("取车时间"), true);
    const QString off = asMoment(call, "DateOff", QStringLiteral("还车时间"), true);
    // Comparing text gives the order in time because the form has a fixed width with the year
    // first: "2024-03-09 18:00:00" sorts before "2024-03-10 08:00:00". Equal times pass, so a span
    // may be a single instant.
    if (off < on) call.refuse(QStringLiteral("时间错误"));
}

// The value is bound as :Vehicle and not as :VehicleItemID because a change or a plain cancel has
// no such parameter; those take the vehicle from the stored reservation.
QVariantHash vehicleKey(const QVariant& id) { return {{QStringLiteral("Vehicle"), id}}; }

// Refuses a span that shares an instant with another reservation of the vehicle, or that
// does not start after the vehicle's open contract ends.
void refuseOverlap(ProcedureCall& call, const QVariant& vehicle, int own) {
    // These named values come on top of the call's own parameters: :DateOn and :DateOff in the
    // queries below are the call's, so spanOf must have brought them to the stored form first.
    QVariantHash key = vehicleKey(vehicle);
    key.insert(QStringLiteral("Own"), own);
    // Two closed spans meet when each starts no later than the other ends. With a stored
    // reservation from the 10th to the 12th, a new one from the 12th to the 14th is refused: 10 <=
    // 14 and 12 >= 12. Own leaves out the reservation being changed, which would otherwise clash
    // with itself; a new one passes 0.
    if (!firstRow(call,
                  QStringLiteral("SELECT 1 FROM yuding WHERE VehicleItemID = :Vehicle AND YuDingID <> :Own "
                                 "AND DateOn <= :DateOff AND DateOff >= :DateOn"),
                  key)
             .isEmpty())
        call.refuse(kTaken);
    // Starting now or earlier, any open contract is in the way; later, one planned to end then or after.
    const bool fromNow = call.arg(QStringLiteral("DateOn")).toString() <= now();
    // With a planned return on the 5th at 10:00, a later start on the 5th at 10:00 is refused and
    // one at 10:01 passes. A start that is not in the future ignores the planned return, because
    // the vehicle is still out whatever was planned. A contract without a planned return does not
    // stop a future start, since a comparison with NULL is not true.
    const QString contract = QStringLiteral("SELECT 1 FROM hire h WHERE h.VehicleItemID = :Vehicle AND ") + kOpenHire +
                             (fromNow ? QString() : QStringLiteral(" AND h.DateOffYuJu >= :DateOn"));
    // The open contract is looked up in hire itself and not by the vehicle's status, so the answer
    // does not depend on what the status column says.
    if (!firstRow(call, contract, key).isEmpty()) call.refuse(kTaken);
}

// Refuses a number that another row of the table carries.
void refuseTakenNumber(ProcedureCall& call, const QString& table, const QString& key, int own, const QString& what) {
    // Table and column names cannot be bound as values, so they are put into the text; the callers
    // pass fixed names for them. The number itself is bound. Leaving out Own lets a change keep
    // the number that the row already has.
    if (!firstRow(call, QStringLiteral("SELECT 1 FROM %1 WHERE YuDingNumber = :YuDingNumber AND %2 <> :Own").arg(table, key),
                  {{QStringLiteral("Own"), own}})
             .isEmpty())
        call.refuse(QStringLiteral("%1编号“%2”已被使用，请换一个编号。").arg(what, text(call, "YuDingNumber")));
}

// Runs a write that stores a number; another desk storing the same number a moment ago is
// refused as the check before it would have been.
void storeNumbered(ProcedureCall& call, const QString& sql, const QString& what) {
    // Holding the vehicle's row does not cover the number: two desks reserving different vehicles
    // hold different rows, and the candidate writes hold none. Both can pass refuseTakenNumber,
    // and then the database's duplicate error decides. The catch depends on the table having a
    // unique rule for the number.
    try {
        call.exec(sql);
    } catch (const DbError& e) {
        // Any duplicate error is reported as a taken YuDingNumber. If a table written through here
        // gets another unique column, a clash on that column would show this message too and needs
        // to be told apart.
        if (e.number() == errc::Duplicate)
            call.refuse(QStringLiteral("%1编号“%2”已被使用，请换一个编号。").arg(what, text(call, "YuDingNumber")));
        // Every other database error goes on unchanged, so that a lost connection or a broken
        // statement is not shown as a taken number.
        throw;
    }
}

// The input is checked first, before the vehicle's row is held, so a desk with a blank field does
// not make others wait. The checks that depend on the vehicle's state come after holdVehicle, and
// the two writes come last.
std::unique_ptr<RowSet> addReservation(ProcedureCall& call) {
    requireText(call, "YuDingNumber", QStringLiteral("预定编号不能为空，预定未保存。"));
    const int vehicle = asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
    spanOf(call);
    const QString action = QStringLiteral("预定未保存");
    // From here on another desk deciding on this vehicle waits, so the status read now and the
    // reservations looked up below still hold when the insert runs.
    const QSqlRecord v = holdVehicle(call, vehicle);
    if (v.isEmpty()) call.refuse(QStringLiteral("所选车辆不存在，%1。").arg(action));
    // The columns are taken by position: 0 is the plate, 1 the status, 2 the flag of a vehicle out
    // of use. A change to the order of holdVehicle's columns has to be followed here;
    // returnVehicle reads the same record by name.
    const QString plate = v.value(0).toString().trimmed();
    const QString status = v.value(1).toString().trimmed();
    // A NULL flag reads as 0, so such a vehicle counts as in use.
    if (v.value(2).toInt() != 0) call.refuse(QStringLiteral("车辆“%1”已停用，不能预定。").arg(plate));
    // Kept for the end of the function: only a vehicle that was "待租" changes its status when the
    // reservation is stored.
    const bool free = status == QStringLiteral("待租");
    // A vehicle on hire or already reserved can take a further reservation, as long as
    // refuseOverlap finds the span clear. Any other status stops the reservation and is named in
    // the message.
    if (!free && status != QStringLiteral("租出") && status != QStringLiteral("预定"))
        call.refuse(QStringLiteral("车辆“%1”当前状态为“%2”，不能预定。").arg(plate, status));
    // The lists join the customer with LEFT JOIN, so a reservation for a missing customer would
    // not fail there but show up without a name. It is stopped here instead.
    if (firstRow(call, QStringLiteral("SELECT 1 FROM customer WHERE CustomerID = :CustomerID")).isEmpty())
        call.refuse(QStringLiteral("所选客户不存在，%1。").arg(action));
    refuseTakenNumber(call, QStringLiteral("yuding"), QStringLiteral("YuDingID"), 0, QStringLiteral("预定"));
    // This must stay below holdVehicle. Run before it, two desks could each find the span clear
    // and then both insert overlapping reservations.
    refuseOverlap(call, vehicle, 0);
    storeNumbered(call,
                  QStringLiteral("INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, Status, "
                                 "Descr, EmployeeName, Position1, Position2, Driver, PCDD) VALUES (:YuDingNumber, "
                                 ":VehicleItemID, :CustomerID, :DateOn, :DateOff, :Status, :Descr, :EmployeeName, "
                                 ":Position1, :Position2, :Driver, :PCDD)"),
                  QStringLiteral("预定"));
    // A vehicle that is "租出" keeps that status, because it is still with a customer. Its
    // reservation takes effect on the status later, when returnVehicle asks freeStatus what the
    // vehicle becomes.
    if (free) call.exec(QStringLiteral("UPDATE vehicleitem SET Status = '预定' WHERE VehicleItemID = :VehicleItemID"));
    return nullptr;
}

// The order is forced by the lock: the vehicle is known only from the reservation, so the
// reservation is read, the vehicle held, and the reservation looked up again. Neither the vehicle
// nor its status is written by a change.
std::unique_ptr<RowSet> changeReservation(ProcedureCall& call) {
    const int own = asRecordId(call, "YuDingID", QStringLiteral("预定ID"));
    requireText(call, "YuDingNumber", QStringLiteral("预定编号不能为空，预定未修改。"));
    spanOf(call);
    // This first read is made without the lock and serves only to find which vehicle to hold; its
    // answer on whether the reservation exists may be out of date by the next step.
    const QSqlRecord r = firstRow(call, QStringLiteral("SELECT VehicleItemID FROM yuding WHERE YuDingID = :YuDingID"));
    const QString gone = QStringLiteral("该预定已不存在，未能修改。");
    if (r.isEmpty()) call.refuse(gone);
    // Only the lock is wanted, so the returned record is dropped. The vehicle's status and
    // out-of-use flag are not tested on a change.
    holdVehicle(call, r.value(0));
    // Cancelled or converted by a desk that held the vehicle first.
    refuseIfMissing(call, QStringLiteral("SELECT 1 FROM yuding WHERE YuDingID = :YuDingID"), gone);
    refuseTakenNumber(call, QStringLiteral("yuding"), QStringLiteral("YuDingID"), own, QStringLiteral("预定"));
    // The reservation's own ID is passed so that it can be moved within its old span: from the
    // 10th to the 12th, a move to the 11th to the 13th would otherwise be refused because of
    // itself.
    refuseOverlap(call, r.value(0), own);
    // A change can clash on the number just as an insert can, when another desk stores the new
    // number between the check and this write.
    storeNumbered(call,
                  QStringLiteral("UPDATE yuding SET YuDingNumber = :YuDingNumber, DateOn = :DateOn, DateOff = :DateOff, "
                                 "Descr = :Descr, EmployeeName = :EmployeeName, Position2 = :Position2, Driver = :Driver, "
                                 "PCDD = :PCDD WHERE YuDingID = :YuDingID"),
                  QStringLiteral("预定"));
    return nullptr;
}

// Removes the reservation; its "预定" vehicle is freed always (for the hire write that
// follows a conversion) or only when no other reservation of it remains.
std::unique_ptr<RowSet> removeReservation(ProcedureCall& call, bool givenVehicle) {
    // The first half finds the vehicle, checks it against the given one and holds it; the second
    // half deletes the reservation and then sets the status. The flag chooses both whether a
    // vehicle is expected from the caller and how the status is worked out.
    asRecordId(call, "YuDingID", QStringLiteral("预定ID"));
    const QSqlRecord r = firstRow(call, QStringLiteral("SELECT VehicleItemID FROM yuding WHERE YuDingID = :YuDingID"));
    const QString gone = QStringLiteral("该预定已不存在，未能取消。");
    if (r.isEmpty()) call.refuse(gone);
    const QVariant vehicle = r.value(0);
    // The && keeps the parameter from being read when the procedure has none: YuDingCancel
    // declares only YuDingID. A mismatch is refused before anything is held or deleted.
    if (givenVehicle && asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号")) != vehicle.toInt())
        call.refuse(QStringLiteral("所给的车辆不是该预定的车辆，预定未取消。"));
    // The vehicle is held before the reservation is touched, the same order as in the add and the
    // change. Two desks taking the rows in opposite orders could end up waiting for each other.
    holdVehicle(call, vehicle);
    // Cancelled or converted by a desk that held the vehicle first: nothing is freed for it.
    updateOrRefuse(call, QStringLiteral("DELETE FROM yuding WHERE YuDingID = :YuDingID"), gone);
    QVariantHash key = vehicleKey(vehicle);
    // This must come after the delete, or freeStatus would still count the reservation being
    // removed. For a vehicle with two reservations, cancelling one with the vehicle given leaves
    // it "预定", while the plain cancel sets "待租".
    key.insert(QStringLiteral("Free"), givenVehicle ? freeStatus(call, vehicle) : QStringLiteral("待租"));
    // The condition on the status protects a vehicle in any other state: one that is "租出" stays so
    // when a later reservation of it is cancelled.
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = :Free WHERE VehicleItemID = :Vehicle AND Status = '预定'"),
              key);
    return nullptr;
}

// --- Candidate reservations -------------------------------------------------------------

const QString kCandidateRow = QStringLiteral(
    "SELECT h.hxydID, h.YuDingNumber, h.Employee, h.DateOn, h.DateOff, h.Descri, h.Status, h.Driver, h.RShop, "
    "h.CustomerID, c.CustomerName, h.VehicleName, h.DFSJ FROM hxyd h LEFT JOIN customer c ON c.CustomerID = h.CustomerID");
// As with the reservations, the ID settles the order of candidates with the same start.
const QString kCandidateOrder = QStringLiteral(" ORDER BY h.DateOn, h.hxydID");

// The stored fields that the add and the change share.
void candidateFields(ProcedureCall& call, const QString& action) {
    // The caller's action ends the message, so the same check can say that the candidate was not
    // saved or was not changed.
    requireText(call, "YuDingNumber", QStringLiteral("候选预定编号不能为空，%1。").arg(action));
    // Only the order of the two times is checked. There is no overlap check, because a candidate
    // carries a vehicle name and no VehicleItemID, so there is no single vehicle whose
    // reservations could clash.
    spanOf(call);
    // The reply time is optional and is not compared with the span. The call is made so that a
    // given time is stored in the same text form as the other moments.
    asMoment(call, "dfsj", QStringLiteral("答复时间"), false);
}

// --- Vehicles offered for a reservation -----------------------------------------------------

const QString kOfferedVehicleRow = QStringLiteral(
    "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Color, "
    "vi.DatePurchased, vi.PurchasePrice, vi.Status, vi.RShopName, v.DailyHireCharge, v.WeekHireCharge, "
    "v.MonthHireCharge, v.Deposit, v.\"limit\", v.UnitPaiy, v.HourPaiy, vi.MoID, vi.BodyID, vi.CarSaleName, vi.Descri, "
    "vi.EmployeeName, vi.YSZ, vi.YLF, vi.BXK, vi.BeiJian, vi.NSSJ, vi.BS, vi.XBYS, vi.Image1, vi.Image2, vi.Image3, "
    "vi.Image4, vi.Image5, vi.Image6, vi.YGF, vi.YSZSJ, vi.EJWH, vi.ZWS FROM vehicleitem vi "
    "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID");

// A vehicle on hire, once, with the planned return of its open contract (the latest if it has two).
const QString kDueBackRow = QStringLiteral(
    "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Color, "
    "vi.DatePurchased, o.DateOffYuJu AS dateoffyuju, vi.RShopName FROM vehicleitem vi "
    "JOIN (SELECT h.VehicleItemID, MAX(h.DateOffYuJu) AS DateOffYuJu FROM hire h WHERE h.Status IS NULL "
    "GROUP BY h.VehicleItemID) o ON o.VehicleItemID = vi.VehicleItemID "
    "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID "
    "WHERE vi.Status = '租出' AND (o.DateOffYuJu IS NULL OR o.DateOffYuJu < :d1)");

// Back before d1: none when d1 is not after now, for a contract ends now at the earliest.
std::function<std::unique_ptr<RowSet>(ProcedureCall&)> dueBackBy(const char* conditions) {
    // The conditions are copied into a string that the returned function keeps, since it runs long
    // after this call has ended. They start with AND because kDueBackRow already ends inside its
    // WHERE clause.
    const QString more = QString::fromUtf8(conditions);
    return [more](ProcedureCall& call) -> std::unique_ptr<RowSet> {
        // d1 has to be brought to the stored form before it is used: both the test against now and
        // the SQL compare it as text.
        const QString d1 = asMoment(call, "d1", QStringLiteral("取车时间"), true);
        // Without this test a vehicle that is overdue would be offered for a start in the past,
        // since its planned return lies before d1 although it is still out.
        if (d1 <= now()) return nullptr;
        // The query takes returns strictly before d1, which agrees with refuseOverlap. For d1 on
        // the 5th at 10:00, a return planned for 09:59 is listed and one for 10:00 is not.
        // COALESCE turns a missing planned return into an empty text, which puts those vehicles
        // first.
        return call.rows(kDueBackRow + more + QStringLiteral(" ORDER BY COALESCE(o.DateOffYuJu, ''), vi.VehicleItemID"));
    };
}

// --- The open contract and its settlement ---------------------------------------------------

const QString kHireFrom = QStringLiteral(
    " FROM hire h LEFT JOIN hirefee f ON f.HireID = h.HireID LEFT JOIN customer c ON c.CustomerID = h.CustomerID "
    "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID");
// The contract's driver as an employee of the driver post.
const QString kDriverId = QStringLiteral(
    "(SELECT MIN(e.EmployeeID) FROM Employee e WHERE e.EmployeeName = h.Driver AND e.EType = '司机车管员')");

// The contract being settled: refused when it is gone or settled already. Its start.
std::optional<DateText> requireOpen(ProcedureCall& call) {
    // :HireID is taken from the call, so the caller checks it with asRecordId before coming here.
    const QSqlRecord r = firstRow(call, QStringLiteral("SELECT Status, DateOn FROM hire WHERE HireID = :HireID"));
    if (r.isEmpty()) call.refuse(QStringLiteral("该合同已不存在，未能结算。"));
    // The test is for NULL and not for '完成', so any value in Status counts as settled, in line
    // with kOpenHire.
    if (!r.value(0).isNull()) call.refuse(QStringLiteral("该合同已经结算，不能再次结算。"));
    // closeContract uses the start to check the order of the times; settleFees calls this function
    // only for its refusals and ignores the result.
    return readDateText(r.value(1));
}

// The closing data of the contract; it is settled from here on. An actual end
// before the start is refused.
void closeContract(ProcedureCall& call) {
    // All input is checked before the contract is read. The final update is the only write, and it
    // carries its own condition on Status because requireOpen reads the contract without claiming
    // it.
    asRecordId(call, "HireID", QStringLiteral("合同ID"));
    // The parsed end is kept here, unlike in asMoment, because requireInOrder compares it with the
    // parsed start and not with text.
    const std::optional<DateText> end =
        asWhen(call, "DateOff", QStringLiteral("实际结束时间"), true, WhenForm::DateTime);
    asNumber(call, "FGLS", QStringLiteral("回车公里数"), 4);
    asNumber(call, "FYL", QStringLiteral("回车油量"), 4);
    // Differences against the allowance, the planned return and the fuel at hand-over: either sign.
    asNumber(call, "OutD", QStringLiteral("超过公里数"), 4, false, Sign::Any);
    asNumber(call, "OutT", QStringLiteral("超过时间"), 4, false, Sign::Any);
    asNumber(call, "OutOil", QStringLiteral("油量差"), 4, false, Sign::Any);
    // requireOpen runs as an argument, so a contract that is gone or already settled gets its own
    // message before the times are compared.
    requireInOrder(call, requireOpen(call), end, QStringLiteral("时间错误"));
    // A second desk settling the same contract waits for the first, then finds it settled.
    updateOrRefuse(call,
                   QStringLiteral("UPDATE hire SET DateOff = :DateOff, FGLS = :FGLS, FYL = :FYL, Descriptio = :Descriptio, "
                                  "OutD = :OutD, OutT = :OutT, OutOil = :OutOil, EmployeeName2 = :EmployeeName2, "
                                  "Status = '完成' WHERE HireID = :HireID AND Status IS NULL"),
                   QStringLiteral("该合同已经结算，不能再次结算。"));
}

// One fee as settleFees handles it. The column name serves twice, as the column of hirefee and as
// the name of the procedure's parameter, so the two must be spelled alike. A null caption marks a
// text, which is stored without a money check.
struct SettledFee {
    const char* column;
    const char* caption;
    // Amounts are refused below zero unless an entry says otherwise, so a new fee gets the
    // stricter rule by default.
    Sign sign = Sign::NotNegative;
};
// To settle a further fee, add a constant here, put it in the list passed to settleFees and add
// its name to that procedure's parameters. Missing the last step leaves the update with a
// parameter that the call does not have.
const SettledFee kHireFee{"HireFee", "实际产生租金"}, kTFee{"TFee", "超时费用"}, kDFee{"DFee", "超公里费用"},
    kDriverFee{"DriverFee", "司机费用"}, kCheSunFee{"CheSunFee", "高速费用"}, kOtherFee{"OtherFee", "其他费用"},
    kOilFee{"OilFee", "欠油费用"}, kSumFee{"SumFee", "费用合计"}, kPrePay{"PrePay", "预交总金额"},
    kSCF{"SCF", "上门送车费用"}, kJYF{"JYF", "事故救援费"}, kTSF{"TSF", "停驶损失费"}, kZJF{"ZJF", "加速折旧费"},
    kBZF1{"BZF1", "备注费用1"}, kBZF2{"BZF2", "备注费用2"}, kPatchPay{"PatchPay", "退款金额", Sign::Any},
    kArrearage{"Arrearage", "欠费金额", Sign::Any};  // the two differences of a settlement: either sign
// With no caption, settleFees skips asMoney for these two but still puts them in the update.
const SettledFee kMS1{"MS1", nullptr}, kMS2{"MS2", nullptr};  // texts

// The settled fees of an open contract, in place of those its fee row holds (one is made if
// it has none).
void settleFees(ProcedureCall& call, std::initializer_list<SettledFee> fees) {
    // The function checks the amounts and builds the column list in one pass, then makes sure the
    // contract is open and has a fee row, and only then writes all the fees in a single update.
    asRecordId(call, "HireID", QStringLiteral("合同ID"));
    QStringList sets;
    for (const SettledFee& fee : fees) {
        // Amounts are passed as not required, so a fee left blank is accepted here and does not
        // stop the settlement.
        if (fee.caption) asMoney(call, fee.column, QString::fromUtf8(fee.caption), false, fee.sign);
        // Both markers are filled by the one argument: for HireFee this gives "HireFee =
        // :HireFee".
        sets << QStringLiteral("%1 = :%1").arg(QLatin1String(fee.column));
    }
    // Fees are refused for a settled contract, so a settlement writes its fees before
    // closeContract sets the status.
    requireOpen(call);
    // Without a fee row the update below would touch nothing and the fees would be lost with no
    // error, so an empty row is made first.
    if (firstRow(call, QStringLiteral("SELECT 1 FROM hirefee WHERE HireID = :HireID")).isEmpty())
        call.exec(QStringLiteral("INSERT INTO hirefee (HireID) VALUES (:HireID)"));
    // Only the listed columns change. HireCompleteHireFee, for one, does not list OtherFee, so a
    // value stored there stays as it was; the deposit is in none of the lists.
    call.exec(QStringLiteral("UPDATE hirefee SET %1 WHERE HireID = :HireID").arg(sets.join(QStringLiteral(", "))));
}

// A distance or a number of points to add: a number, not negative.
void addable(ProcedureCall& call, const char* param, const QString& caption) {
    // The number is required because a NULL added to a total gives NULL, which would wipe out the
    // sum stored so far.
    asNumber(call, param, caption, 4, true);
}

// The distance is added inside the update and not read first and written back, so two returns of
// one customer at the same time both count. COALESCE covers the first trip: NULL plus 120 gives
// 120.
void addDistance(ProcedureCall& call) {
    asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
    addable(call, "LJGLS", QStringLiteral("行驶公里数"));
    updateOrRefuse(call,
                   QStringLiteral("UPDATE customer SET LJGLS = COALESCE(LJGLS, 0) + :LJGLS WHERE CustomerID = :CustomerID"),
                   QStringLiteral("该合同的客户已不存在，未能记入行驶公里数。"));
}

// Points are kept in two places, the member account in jf and the customer's own row, and both get
// the same amount. The account comes first, in the order of rows that settleAtOnce keeps.
void addPoints(ProcedureCall& call) {
    asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
    addable(call, "JF", QStringLiteral("积分"));
    // The member account is keyed by the customer's number and not by the ID that the call
    // carries, so the number has to be looked up first.
    const QSqlRecord c = firstRow(call, QStringLiteral("SELECT CustomerNumber FROM customer WHERE CustomerID = :CustomerID"));
    if (c.isEmpty()) call.refuse(QStringLiteral("该合同的客户已不存在，未能记入积分。"));
    const QVariantHash number{{QStringLiteral("Number"), c.value(0).toString().trimmed()}};
    // The count of changed rows shows whether the account exists. With no account the call is
    // refused before the customer's row is raised, so the two totals do not drift apart.
    if (call.execCount(QStringLiteral("UPDATE jf SET JF = COALESCE(JF, 0) + :JF WHERE CustomerNumber = :Number"), number) < 1)
        call.refuse(QStringLiteral("客户“%1”没有会员帐户，未能记入积分。").arg(number.value(QStringLiteral("Number")).toString()));
    // No count is checked here, since the customer's row was found a few lines above.
    call.exec(QStringLiteral("UPDATE customer SET JF = COALESCE(JF, 0) + :JF WHERE CustomerID = :CustomerID"));
}

// The vehicle on hire comes back to a shop with a reading not below its odometer; it is
// "预定" while it has a reservation, else "待租".
void returnVehicle(ProcedureCall& call) {
    // The steps follow one another closely: the row is held, its state and odometer are compared
    // with the input, and one update then stores the reading, the shop and the new status
    // together.
    asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    // The reading is required here although closeContract lets it be blank: it is dereferenced
    // below and becomes the vehicle's new odometer value.
    const std::optional<Decimal> reading = asNumber(call, "FGLS", QStringLiteral("回车公里数"), 4, true);
    requireText(call, "RShopName", QStringLiteral("还车位置不能为空，未能还车。"));
    // Its row first, then its status and reservations: a reservation stored meanwhile is seen.
    const QSqlRecord v = holdVehicle(call, call.arg(QStringLiteral("VehicleItemID")));
    if (v.isEmpty()) call.refuse(QStringLiteral("该合同的车辆已不存在，未能还车。"));
    const QString plate = v.value(QStringLiteral("SerialNumber")).toString().trimmed();
    const QString status = v.value(QStringLiteral("Status")).toString().trimmed();
    // This also stops a second return of the same vehicle: after the first one its status is no
    // longer "租出".
    if (status != QStringLiteral("租出"))
        call.refuse(QStringLiteral("车辆“%1”当前状态为“%2”，不在租，未能还车。").arg(plate, status));
    // A vehicle with no odometer value stored gives an empty optional, and then any reading is
    // accepted.
    const std::optional<Decimal> odometer = Decimal::fromVariant(v.value(QStringLiteral("BS")));
    // An equal reading passes. With 12000.5 stored, 12000.5 is accepted and 12000.4 is refused.
    // The values are compared as decimals, so no binary rounding can turn an equal reading into a
    // smaller one.
    if (odometer && *reading < *odometer)
        call.refuse(QStringLiteral("回车公里数 %1 小于车辆“%2”的表公里数 %3，未能还车。")
                        .arg(reading->toString(), plate, odometer->toString()));
    // The shop changes together with the status. Lists that filter on the vehicle's shop, and a
    // shop's list of reservations, therefore show the vehicle at the place of return from now on.
    call.exec(QStringLiteral("UPDATE vehicleitem SET BS = :FGLS, RShopName = :RShopName, Status = :Free "
                             "WHERE VehicleItemID = :VehicleItemID"),
              {{QStringLiteral("Free"), freeStatus(call, call.arg(QStringLiteral("VehicleItemID")))}});
}

// A whole settlement in one unit, in the order the settlement window writes it.
std::unique_ptr<RowSet> settleAtOnce(ProcedureCall& call, std::initializer_list<SettledFee> fees, bool points) {
    // The rows in the order the settlement window takes them: the vehicle, the member account,
    // the customer, the fee row, the contract.
    asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    // returnVehicle holds the row again later, but by then the account and the customer have been
    // written. Holding it here puts the vehicle first, so that this call and the settlement window
    // do not wait for each other. A missing vehicle is not refused here; returnVehicle does that.
    holdVehicle(call, call.arg(QStringLiteral("VehicleItemID")));
    // The points come before the distance because addPoints takes the member account before the
    // customer's row, and addDistance writes that same customer's row.
    if (points) addPoints(call);
    addDistance(call);
    // FGLS serves two steps of the call: here it becomes the vehicle's odometer, and closeContract
    // stores it as the contract's closing reading.
    returnVehicle(call);
    // This has to run before closeContract: once the contract carries '完成', requireOpen refuses it
    // and the fees could not be written.
    settleFees(call, fees);
    closeContract(call);
    return nullptr;
}

// The short row of an open contract by customer or clerk.
const QString kHireShort = QStringLiteral(
    "SELECT h.HireID, h.CGLS, c.CustomerName, h.CYL, h.DateOffYuJu, h.DateOn, f.Deposit, h.Descriptio, h.PactID, "
    "h.Pawn, vi.SerialNumber, v.VehicleName, h.EmployeeName1 AS EmployeeName");
// An open contract with its vehicle's model prices.
const QString kHireWithPrices = QStringLiteral(
    "SELECT h.HireID, v.VehicleName, vi.SerialNumber, vi.Color, v.DailyHireCharge, v.MonthHireCharge, "
    "v.WeekHireCharge, v.HourPaiy, v.\"limit\", v.UnitPaiy, v.Deposit, h.CGLS, h.CYL, h.DateOffYuJu, h.DateOn, "
    "h.Descriptio, h.EmployeeName1 AS EmployeeName, h.PactID, h.Pawn, h.HireModal, %1 AS EmployeeID, h.VehicleItemID")
                                      .arg(kDriverId) +
                                  kHireFrom;

}  // namespace

// Entries come in two forms. A list that needs no check is given as plain SQL, with its parameters
// bound by name; a procedure that converts input, refuses or writes has a body. The names in the
// parameter list must match the markers in the SQL, including those in the shared functions above.
ZARV_PROCEDURES(reservation) {
    // --- Reservations ------------------------------------------------------------------------

    catalog.add({QStringLiteral("YuDingSerach"), {}, {{kYuDingRow + kYuDingOrder}}});
    // A shop's reservations are those whose vehicle is now at the shop.
    catalog.add({QStringLiteral("YuDingSerachR"), names({"R"}),
                 {{kYuDingRow + QStringLiteral(" WHERE vi.RShopName = :R") + kYuDingOrder}}});
    // The number is a text, so it is compared as sent, with no check by asRecordId as in the
    // lookup by ID.
    catalog.add({QStringLiteral("YuDingSerachByNumber"), names({"YuDingNumber"}),
                 {{kYuDingRow + QStringLiteral(" WHERE y.YuDingNumber = :YuDingNumber") + kYuDingOrder}}});
    catalog.add({.name = QStringLiteral("YuDingSerachByID"),
                 .params = names({"YuDingID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "YuDingID", QStringLiteral("预定ID"));
                     return call.rows(kYuDingRow + QStringLiteral(" WHERE y.YuDingID = :YuDingID"));
                 }});
    // Status, both positions, the driver and the remaining texts are stored as the caller sends
    // them; addReservation checks the number, the vehicle, the customer and the span.
    catalog.add({.name = QStringLiteral("YuDingAdd"),
                 .params = names({"YuDingNumber", "VehicleItemID", "CustomerID", "DateOn", "DateOff", "Status", "Descr",
                                  "EmployeeName", "Position1", "Position2", "Driver", "PCDD"}),
                 .body = addReservation});
    // Vehicle, customer and Status are not among the parameters, so giving a reservation another
    // vehicle takes a cancel and a new add.
    catalog.add({.name = QStringLiteral("YuDingUpdate"),
                 .params = names({"YuDingID", "YuDingNumber", "DateOn", "DateOff", "Descr", "EmployeeName", "Position2",
                                  "Driver", "PCDD"}),
                 .body = changeReservation});
    // Passing false frees a "预定" vehicle without looking at its other reservations, which is what
    // the hire write after a conversion expects.
    catalog.add({.name = QStringLiteral("YuDingCancel"),
                 .params = names({"YuDingID"}),
                 .body = [](ProcedureCall& call) { return removeReservation(call, false); }});
    // Passing true demands the reservation's own vehicle and keeps it "预定" while freeStatus still
    // finds another reservation.
    catalog.add({.name = QStringLiteral("YuDingCancel1"),
                 .params = names({"YuDingID", "VehicleItemID"}),
                 .body = [](ProcedureCall& call) { return removeReservation(call, true); }});

    // --- Candidate reservations ---------------------------------------------------------------

    catalog.add({QStringLiteral("HXYuDingSerach"), {}, {{kCandidateRow + kCandidateOrder}}});
    // The shop is the one stored with the candidate. YuDingSerachR has to go through the vehicle
    // for this, but a candidate has no vehicle yet.
    catalog.add({QStringLiteral("HXYuDingSerachR"), names({"R"}),
                 {{kCandidateRow + QStringLiteral(" WHERE h.RShop = :R") + kCandidateOrder}}});
    // The parameter is spelled HWYDID here and HXYDID in the change and the cancel; a caller has
    // to use the spelling of each.
    catalog.add({.name = QStringLiteral("HXYuDingSerachByID"),
                 .params = names({"HWYDID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "HWYDID", QStringLiteral("候选预定ID"));
                     return call.rows(kCandidateRow + QStringLiteral(" WHERE h.hxydID = :HWYDID"));
                 }});
    // No vehicle is held and no span compared, so several candidates may wait for the same vehicle
    // name and time. The number only has to be unique among candidates, as refuseTakenNumber looks
    // in one table.
    catalog.add({.name = QStringLiteral("HXYuDingAdd"),
                 .params = names({"YuDingNumber", "Vehiclename", "CustomerID", "DateOn", "DateOff", "Status", "Descri",
                                  "Employee", "rshop", "Driver", "dfsj"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
                     candidateFields(call, QStringLiteral("候选预定未保存"));
                     if (firstRow(call, QStringLiteral("SELECT 1 FROM customer WHERE CustomerID = :CustomerID")).isEmpty())
                         call.refuse(QStringLiteral("所选客户不存在，候选预定未保存。"));
                     refuseTakenNumber(call, QStringLiteral("hxyd"), QStringLiteral("hxydID"), 0, QStringLiteral("候选预定"));
                     storeNumbered(call,
                                   QStringLiteral("INSERT INTO hxyd (YuDingNumber, VehicleName, CustomerID, DateOn, DateOff, "
                                                  "Status, Descri, Employee, RShop, Driver, DFSJ) VALUES (:YuDingNumber, "
                                                  ":Vehiclename, :CustomerID, :DateOn, :DateOff, :Status, :Descri, "
                                                  ":Employee, :rshop, :Driver, :dfsj)"),
                                   QStringLiteral("候选预定"));
                     return nullptr;
                 }});
    // The vehicle name can be changed here, unlike a reservation's vehicle, but the customer
    // cannot. The name's parameter is spelled VehicleName, while the add takes Vehiclename.
    catalog.add({.name = QStringLiteral("HXYuDingUpdate"),
                 .params = names({"HXYDID", "YuDingNumber", "DateOn", "DateOff", "Descri", "Employee", "rshop", "Driver",
                                  "VehicleName", "dfsj"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const int own = asRecordId(call, "HXYDID", QStringLiteral("候选预定ID"));
                     candidateFields(call, QStringLiteral("候选预定未修改"));
                     // The existence check is needed because storeNumbered does not look at how
                     // many rows the update changed; without it, changing a removed candidate
                     // would seem to succeed.
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM hxyd WHERE hxydID = :HXYDID"),
                                     QStringLiteral("该候选预定已不存在，未能修改。"));
                     refuseTakenNumber(call, QStringLiteral("hxyd"), QStringLiteral("hxydID"), own, QStringLiteral("候选预定"));
                     storeNumbered(call,
                                   QStringLiteral("UPDATE hxyd SET YuDingNumber = :YuDingNumber, DateOn = :DateOn, "
                                                  "DateOff = :DateOff, Descri = :Descri, Employee = :Employee, RShop = :rshop, "
                                                  "Driver = :Driver, VehicleName = :VehicleName, DFSJ = :dfsj "
                                                  "WHERE hxydID = :HXYDID"),
                                   QStringLiteral("候选预定"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("HXYuDingCancel"),
                 .params = names({"HXYDID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "HXYDID", QStringLiteral("候选预定ID"));
                     // The delete itself shows whether the candidate was still there, so no read
                     // is needed before it. No vehicle's status depends on a candidate, so nothing
                     // else is updated.
                     updateOrRefuse(call, QStringLiteral("DELETE FROM hxyd WHERE hxydID = :HXYDID"),
                                    QStringLiteral("该候选预定已不存在。"));
                     return nullptr;
                 }});

    // --- Vehicles offered for a reservation ----------------------------------------------------

    catalog.add({QStringLiteral("VehicleSerachYD"), names({"RShop"}),
                 {{kOfferedVehicleRow + QStringLiteral(" WHERE vi.TY = 0 AND vi.Status IN ('待租', '预定') "
                                                "AND vi.RShopName = :RShop ORDER BY vi.VehicleItemID")}}});
    // The one-shop lists compare the vehicle's shop.
    catalog.add({.name = QStringLiteral("OnHireSerachNGH"), .params = names({"d1"}), .body = dueBackBy("")});
    // VehicleName is bound by the query from the call's own parameters; dueBackBy itself only
    // checks d1.
    catalog.add({.name = QStringLiteral("OnHireSerachNGHna"),
                 .params = names({"VehicleName", "d1"}),
                 .body = dueBackBy(" AND v.VehicleName = :VehicleName")});
    catalog.add({.name = QStringLiteral("OnHireSerachNGHnaR"),
                 .params = names({"VehicleName", "d1", "Rshopname"}),
                 .body = dueBackBy(" AND v.VehicleName = :VehicleName AND vi.RShopName = :Rshopname")});
    // The shop parameter is spelled rshopname here and Rshopname in the combined lists, and each
    // condition uses the spelling of its own parameter list.
    catalog.add({.name = QStringLiteral("OnHireSerachNGHr"),
                 .params = names({"d1", "rshopname"}),
                 .body = dueBackBy(" AND vi.RShopName = :rshopname")});
    // The type is matched through the model's type, so a vehicle whose model has no type is
    // missing from this list but present in the unfiltered one.
    catalog.add({.name = QStringLiteral("OnHireSerachNGHty"),
                 .params = names({"VehicleTypeName", "d1"}),
                 .body = dueBackBy(" AND t.VehicleTypeName = :VehicleTypeName")});
    catalog.add({.name = QStringLiteral("OnHireSerachNGHtyr"),
                 .params = names({"VehicleTypeName", "d1", "Rshopname"}),
                 .body = dueBackBy(" AND t.VehicleTypeName = :VehicleTypeName AND vi.RShopName = :Rshopname")});

    // --- The open contract at return ------------------------------------------------------------

    // With the daily rent and days it agreed (NULL on a contract stored before they were kept).
    catalog.add({QStringLiteral("EndHire"), names({"PactID"}),
                 {{QStringLiteral("SELECT h.HireID, h.DateOn, h.DateOffYuJu, h.HireModal, h.PactID, f.HireFee, h.CGLS, "
                                  "h.CYL, h.Pawn, h.Descriptio, f.DriverFee, %1 AS EmployeeID, h.VehicleItemID, f.Deposit, "
                                  "h.CustomerID, f.PrePay, h.HireModal1, h.EmployeeName1 AS EmployeeName, vi.SerialNumber, "
                                  "h.RZJ, h.ZCTS")
                           .arg(kDriverId) +
                   kHireFrom + QStringLiteral(" WHERE %1 AND h.PactID = :PactID").arg(kOpenHire)}}});

    // The settlement sheet of a contract, open or settled: its customer, vehicle, model, days and fees.
    catalog.add({QStringLiteral("HireCompleteDrp"), names({"pactid"}),
                 {{QStringLiteral(
                       "SELECT h.PactID AS pactid, c.CustomerName AS customername, v.VehicleName AS vehiclename, "
                       "vi.SerialNumber, vi.Color AS color, h.HireModal AS hiremodal, h.DateOn AS dateon, "
                       "h.DateOffYuJu AS dateoffyuju, h.DateOff AS dateoff, v.\"limit\" AS \"limit\", "
                       "v.UnitPaiy AS unitpaiy, v.HourPaiy AS hourpaiy, f.Deposit AS deposit, h.CYL AS cyl, "
                       "h.CGLS AS cgls, h.FGLS AS fgls, f.HireFee AS hirefee, f.TFee AS tfee, f.DFee AS dfee, "
                       "f.CheSunFee AS chesunfee, f.OilFee AS oilfee, f.OtherFee AS otherfee, f.SumFee AS sumfee, "
                       "f.JYF AS jyf, f.TSF AS tsf, f.ZJF AS zjf, h.ZCTS AS zcts, "
                       "f.PrePay AS yj, c.LJGLS AS ljgls, f.PatchPay AS patchpay, f.Arrearage AS \"Arrearage\", "
                       // The deposit held back against traffic violations, so that the sheet adds up.
                       "%1 AS wzyj, "
                       // Money taken now or handed back, by the balance the settlement stores:
                       // advance - total - deposit held.
                       "CASE WHEN COALESCE(f.SumFee, 0) + %1 > COALESCE(f.PrePay, 0) THEN '补交金额' "
                       "ELSE '退款金额' END AS patchcaption, "
                       "h.Pawn AS pawn, h.Descriptio AS descriptio, vi.RShopName AS rshopname, "
                       "h.EmployeeName1 AS employeename1, h.EmployeeName2 AS employeename2")
                       .arg(QStringLiteral("COALESCE((SELECT SUM(d.yj) FROM dzyj d WHERE d.HTBH = h.PactID), 0)")) +
                   kHireFrom + QStringLiteral(" WHERE h.PactID = :pactid")}}});

    // --- Settlement writes ---------------------------------------------------------------------

    catalog.add({.name = QStringLiteral("HireCompleteHire"),
                 .params = names({"HireID", "DateOff", "FGLS", "FYL", "Descriptio", "OutD", "OutT", "OutOil",
                                  "EmployeeName2"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // When the settlement is written in separate calls, this one has to follow
                     // HireCompleteHireFee, which refuses a contract that is already settled.
                     closeContract(call);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("HireCompleteHireFee"),
                 .params = names({"HireID", "HireFee", "TFee", "DFee", "DriverFee", "CheSunFee", "OilFee", "SumFee",
                                  "PrePay", "SCF", "JYF", "TSF", "ZJF", "BZF1", "BZF2", "MS1", "MS2", "PatchPay",
                                  "Arrearage"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The list has to agree with the parameters above. MS1 and MS2 are the texts
                     // among them.
                     settleFees(call, {kHireFee, kTFee, kDFee, kDriverFee, kCheSunFee, kOilFee, kSumFee, kPrePay, kSCF,
                                       kJYF, kTSF, kZJF, kBZF1, kBZF2, kMS1, kMS2, kPatchPay, kArrearage});
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("HireCompleteCu"),
                 .params = names({"CustomerID", "LJGLS"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     addDistance(call);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("HireCompleteCuJF"),
                 .params = names({"CustomerID", "JF"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     addPoints(call);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("HireCompleteVe"),
                 .params = names({"VehicleItemID", "FGLS", "RShopName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The return needs only the vehicle and not the contract, so it also works
                     // after HireCompleteHire has settled the contract.
                     returnVehicle(call);
                     return nullptr;
                 }});

    // --- Single-call returns ---------------------------------------------------------------------

    catalog.add({.name = QStringLiteral("HireCompleteNew"),
                 .params = names({"HireID", "VehicleItemID", "DateOff", "FGLS", "FYL", "Descriptio", "CustomerID",
                                  "HireFee", "TFee", "DFee", "DriverFee", "CheSunFee", "OtherFee", "OilFee", "SumFee",
                                  "RShopName", "OutD", "OutT", "OutOil", "EmployeeName2", "PrePay", "LJGLS", "JF", "SCF",
                                  "JYF", "TSF", "ZJF", "BZF1", "BZF2", "MS1", "MS2"}),
                 .body = [](ProcedureCall& call) {
                     // PatchPay and Arrearage are left out because this procedure has no such
                     // parameters; whatever the fee row holds for them stays.
                     return settleAtOnce(call,
                                         {kHireFee, kTFee, kDFee, kDriverFee, kCheSunFee, kOtherFee, kOilFee, kSumFee,
                                          kPrePay, kSCF, kJYF, kTSF, kZJF, kBZF1, kBZF2, kMS1, kMS2},
                                         true);
                 }});
    // Two procedures share this body and differ only in whether a driver is written. The flag is
    // fixed when the procedure is added and is copied into the inner function, which outlives this
    // one.
    const auto withAccount = [](bool withDriver) {
        return [withDriver](ProcedureCall& call) {
            asMoney(call, "Account", QStringLiteral("帐户金额"));
            auto done = settleAtOnce(call,
                                     {kHireFee, kTFee, kDFee, kDriverFee, kCheSunFee, kOtherFee, kOilFee, kSumFee,
                                      kPrePay, kPatchPay, kArrearage},
                                     true);
            // The driver is written after the settlement, by HireID alone, so the contract being
            // settled by now does not stop it. A blank leaves the stored driver as it was. The
            // flag is tested first because HireCompleteNoDriver has no Driver parameter.
            if (withDriver && !isBlank(call.arg(QStringLiteral("Driver"))))
                call.exec(QStringLiteral("UPDATE hire SET Driver = :Driver WHERE HireID = :HireID"));
            return done;
        };
    };
    catalog.add({.name = QStringLiteral("HireComplete"),
                 .params = names({"HireID", "VehicleItemID", "EmployeeName2", "DateOff", "FGLS", "FYL", "Descriptio",
                                  "CustomerID", "HireFee", "TFee", "DFee", "DriverFee", "CheSunFee", "OtherFee", "OilFee",
                                  "SumFee", "RShopName", "OutD", "OutT", "OutOil", "Driver", "PrePay", "PatchPay",
                                  "Arrearage", "Account", "LJGLS", "JF"}),
                 .body = withAccount(true)});
    catalog.add({.name = QStringLiteral("HireCompleteNoDriver"),
                 .params = names({"HireID", "VehicleItemID", "DateOff", "FGLS", "FYL", "Descriptio", "CustomerID",
                                  "HireFee", "TFee", "DFee", "DriverFee", "CheSunFee", "OtherFee", "OilFee", "SumFee",
                                  "RShopName", "OutD", "OutT", "OutOil", "EmployeeName2", "PrePay", "PatchPay",
                                  "Arrearage", "Account", "LJGLS", "JF"}),
                 .body = withAccount(false)});
    // This only adds a record to huanche; the contract, the vehicle and the customer are not
    // touched. Both dates are optional and their order is not checked. The parameter sFee goes
    // into the column Fee.
    catalog.add({.name = QStringLiteral("HuanChe"),
                 .params = names({"CustomerID", "SerialNumber", "Description", "Others", "DateOn", "sFee", "DateOff"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
                     asMoment(call, "DateOn", QStringLiteral("租车日期"), false);
                     asMoment(call, "DateOff", QStringLiteral("还车日期"), false);
                     asMoney(call, "sFee", QStringLiteral("费用"));
                     call.exec(QStringLiteral(
                         "INSERT INTO huanche (CustomerID, SerialNumber, Description, Others, DateOn, Fee, DateOff) "
                         "VALUES (:CustomerID, :SerialNumber, :Description, :Others, :DateOn, :sFee, :DateOff)"));
                     return nullptr;
                 }});

    // --- Open contracts by clerk, customer and hire ------------------------------------------------

    catalog.add({.name = QStringLiteral("HuanCheSerachByEmployeeID"),
                 .params = names({"CustomerName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The parameter is named CustomerName but carries an employee's ID, so it is
                     // checked as a record ID and compared with EmployeeID below.
                     asRecordId(call, "CustomerName", QStringLiteral("员工ID"));
                     // A contract stores the clerk's name and not the ID, so the name is looked up
                     // first. For an unknown ID the subquery gives NULL, and the list comes back
                     // empty.
                     return call.rows(kHireShort + kHireFrom +
                                      QStringLiteral(" WHERE %1 AND h.EmployeeName1 = (SELECT e.EmployeeName FROM "
                                                     "Employee e WHERE e.EmployeeID = :CustomerName) ORDER BY h.HireID")
                                          .arg(kOpenHire));
                 }});
    catalog.add({.name = QStringLiteral("HuanCheSerach"),
                 .params = names({"CustomerID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
                     // The arguments fill only the literal that arg is called on; the shared
                     // select and joins are put in front of it afterwards.
                     return call.rows(kHireShort + kHireFrom +
                                      QStringLiteral(" WHERE %1 AND h.CustomerID = :CustomerID ORDER BY h.HireID")
                                          .arg(kOpenHire));
                 }});
    // The hire mode is fixed text from the entries below and is set straight into the SQL. The key
    // is used both as a column of hire and as the parameter's name: HireID gives "h.HireID =
    // :HireID".
    const auto withPrices = [](const char* mode, const char* key) {
        return Step{kHireWithPrices + QStringLiteral(" WHERE %1 AND h.HireModal1 = '%2' AND h.%3 = :%3 ORDER BY h.HireID")
                                          .arg(kOpenHire, QString::fromUtf8(mode), QLatin1String(key))};
    };
    // The four lists are the pairs of two modes, "代驾" and "自驾", and two keys. A contract with any
    // other value in HireModal1 appears in none of them.
    catalog.add({QStringLiteral("HireCalVeSearchByID"), names({"CustomerID"}), {withPrices("代驾", "CustomerID")}});
    catalog.add({QStringLiteral("HireCalVeSearchByHireID"), names({"HireID"}), {withPrices("代驾", "HireID")}});
    catalog.add({QStringLiteral("HireCalVeSearchByHireIDNoDriver"), names({"HireID"}), {withPrices("自驾", "HireID")}});
    catalog.add({QStringLiteral("HireCalVeSearchByIDNoDriver"), names({"CustomerID"}), {withPrices("自驾", "CustomerID")}});
}

}  // namespace zarv::db

// Procedures of fleet operations: vehicles awaiting hire, model prices, the
// per-vehicle ledger, the e-police deposit, reservation holds, due-date
// reminders, transfers and transfer requests, loans, violations, withdrawal
// from service and the pick lists.
#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include "ProcedureValues.h"
#include "platform/settings/Settings.h"

namespace zarv::db {

namespace {

// Look-ahead of the due-date reminders: a date counts as due when it lies on or
// before the reference day plus these days (dates already past stay due).
// Annual review of the vehicle licence: due a month ahead.
constexpr int kVehicleReviewDays = 30;
// Road-maintenance fee: due two weeks ahead of its payment date.
constexpr int kRoadFeeDays = 14;
// Insurance policy: due a month before it expires.
constexpr int kInsuranceDays = 30;
// Transport-management fee: due two weeks ahead of its payment date.
constexpr int kTransportFeeDays = 14;
// Review of the road-transport permit: due a month ahead.
constexpr int kPermitReviewDays = 30;
// Second-level maintenance: due two weeks ahead.
constexpr int kMaintenanceDays = 14;
// Service by mileage: due when the odometer is this many km short of the next service, or past it.
constexpr int kServiceMarginKm = 500;

const QString kInTransfer = QStringLiteral("调配中");
const QString kHeadOfficeName = QStringLiteral("总部");

const QString kVehicleJoins = QStringLiteral(
    " FROM vehicleitem vi LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID "
    "LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID");
// A vehicle with its model's self-drive prices and its make.
const QString kPricedVehicleRow = QStringLiteral(
    "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Color, "
    "vi.DatePurchased, vi.PurchasePrice, vi.Status, vi.RShopName, v.DailyHireCharge, v.WeekHireCharge, "
    "v.MonthHireCharge, v.Deposit, v.\"limit\", v.UnitPaiy, v.HourPaiy, vi.MoID, vi.BodyID, vi.CarSaleName, vi.Descri, "
    "vi.EmployeeName, vi.YSZ, vi.YLF, vi.BXK, vi.BeiJian, vi.NSSJ, vi.BS, vi.XBYS, vi.Image1, vi.Image2, vi.Image3, "
    "vi.Image4, vi.Image5, vi.Image6, vi.YGF, vi.YSZSJ, vi.EJWH, vi.ZWS") + kVehicleJoins;

const QString kMoveRow = QStringLiteral(
    "SELECT MoveID, EmployeeName, SerialNumber, PositionNow, PositionTo, DateOn, DateOffYJ, DateOff, Driver, Descri, "
    "EmployeeID, VehicleItemID FROM vehiclemove");
const QString kAskRow =
    QStringLiteral("SELECT AskMoveID, RShop1, RShop2, SerialNumber, QQSJ, Status, SLSJ, Descri FROM askmove");
const QString kLoanRow = QStringLiteral(
    "SELECT j.JDID, t.VehicleTypeName, v.VehicleName, j.JDName, j.address, j.Contract, j.Phone, j.MPhone, "
    "j.SerialNumber, j.Color, j.MoID, j.BodyID, j.ysz, j.ylf, j.BXK, j.Dateon, j.Dateoff, j.jdje, j.beijian, "
    "j.Employee, j.Descri FROM jd j LEFT JOIN vehicle v ON v.VehicleID = j.VehicleID "
    "LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID");
const QString kViolationRow =
    QStringLiteral("SELECT WZID, bh, SN, DateOn, DD, YY, CLDD, ZRR, WZJE, CLFF, SKJE, Descri FROM wz");

// ---------------------------------------------------------------------------
// Helpers of the procedure bodies: each stores a value as its column keeps it
// or refuses the call with a message that names the field.

// Holds taken before this moment have lapsed: HoldMinutes of the settings (30 when unset or no
// whole number of minutes above 0).
QString staleHold() {
    bool ok = false;
    int minutes = settings::getSetting(settings::kApp, settings::kSection, QStringLiteral("HoldMinutes")).toInt(&ok);
    if (!ok || minutes <= 0) minutes = 30;
    return momentText(QDateTime::currentDateTime().addSecs(-60LL * minutes));
}

std::unique_ptr<RowSet> oneValue(const char* column, const QVariant& value) {
    return std::make_unique<MemoryRowSet>(QStringList{QString::fromLatin1(column)},
                                          QVector<QVector<QVariant>>{{value}});
}

// The rates of a model, as the refusals name them, with the places they keep.
struct Rate {
    const char* param;
    const char* caption;
    int places;
};
const Rate kModelRates[] = {
    {"DailyHireCharge", "日租金", 2},        {"WeekHireCharge", "周租金", 2},        {"MonthHireCharge", "月租金", 2},
    {"Deposit", "押金", 2},                  {"Limit", "日限制公里数", 4},           {"UnitPaiy", "超距罚金", 2},
    {"HourPaiy", "超时罚金", 2},             {"DailyHireChargeW", "8至29天日租金", 2}, {"MonthHireCharge3", "代驾半日租金", 2},
    {"MonthHireCharge6", "代驾日租金", 2},   {"MonthHireCharge12", "代驾月租金", 2}, {"UnitPaiyD", "代驾超距罚金", 2},
    {"HourPaiyD", "代驾超时罚金", 2},
};

// ---------------------------------------------------------------------------
// The ledger: one amount column per kind of document.

struct LedgerKind {
    const char* suffix;   // of the procedure names
    const char* column;   // the amount column
    const char* param;    // the amount parameter
    const char* caption;  // the amount, as the refusals name it
    Sign sign = Sign::NotNegative;
};

// An accident's row is its net cost, the rescue total less the settlement difference, which
// is below zero when the insurer pays more than the costs.
const LedgerKind kLedgerKinds[] = {
    {"WX", "feefix", "feefix", "维修费用", Sign::Any}, {"QT", "fee", "fee", "车辆费用"}, {"BX", "bxf", "bxf", "保险费"},
    {"ZJ", "ZJ", "zj", "租金收入"},                    {"QT1", "qt", "qt", "其他收入"},
};

void ledgerValues(ProcedureCall& call, const LedgerKind& k) {
    requireText(call, "SerialNumber", QStringLiteral("车牌号不能为空。"));
    asWhen(call, "Dateon", QStringLiteral("日期"), true);
    asMoney(call, k.param, QString::fromUtf8(k.caption), true, k.sign);
}

// ---------------------------------------------------------------------------
// Reminders: the vehicles in service whose due column lies on or before the
// reference day plus the look-ahead, soonest first.

std::unique_ptr<RowSet> dueBy(ProcedureCall& call, const QString& sql, int days) {
    const std::optional<DateText> ref = readDateText(call.arg(QStringLiteral("YDSJ")));
    if (!ref) call.refuse(QStringLiteral("提醒日期不是有效的日期：“%1”。").arg(call.arg(QStringLiteral("YDSJ")).toString()));
    return call.rows(sql, {{QStringLiteral("Until"), ref->date.addDays(days).toString(Qt::ISODate)}});
}

QString reminder(const char* dueColumns, const char* dueColumn) {
    return QStringLiteral(
               "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Status, "
               "vi.RShopName, %1, vi.Descri, vi.EmployeeName")
               .arg(QLatin1String(dueColumns)) +
           kVehicleJoins +
           QStringLiteral(" WHERE vi.TY = 0 AND vi.%1 IS NOT NULL AND vi.%1 <> '' AND vi.%1 <= :Until "
                          "ORDER BY vi.%1, vi.VehicleItemID")
               .arg(QLatin1String(dueColumn));
}

// ---------------------------------------------------------------------------
// Transfers

// The transfer with its vehicle, refused when it is gone or already finished; read once the
// vehicle's row is held, as the transfer's start holds it.
QSqlRecord openTransfer(ProcedureCall& call) {
    asRecordId(call, "MoveID", QStringLiteral("调配编号"));
    asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    holdVehicle(call, call.arg(QStringLiteral("VehicleItemID")));
    const QSqlRecord t = firstRow(
        call, QStringLiteral("SELECT VehicleItemID, PositionNow, PositionTo, DateOn, DateOff, PriorStatus FROM vehiclemove "
                             "WHERE MoveID = :MoveID"));
    if (t.isEmpty()) call.refuse(QStringLiteral("该调配记录已不存在。"));
    if (!isBlank(t.value(QStringLiteral("DateOff")))) call.refuse(QStringLiteral("调配操作已完成"));
    if (t.value(QStringLiteral("VehicleItemID")).toInt() != call.arg(QStringLiteral("VehicleItemID")).toInt())
        call.refuse(QStringLiteral("所选车辆与该调配记录不符。"));
    return t;
}

// Only the shop the transfer goes to (RShop), or head office, completes or cancels it.
void requireActingShop(const ProcedureCall& call, const QSqlRecord& t) {
    const QString to = t.value(QStringLiteral("PositionTo")).toString().trimmed();
    const QString acting = text(call, "RShop");
    if (acting != kHeadOfficeName && acting.compare(to, Qt::CaseInsensitive) != 0)
        call.refuse(QStringLiteral("该调配由“%1”处理，其他店面不能操作。").arg(to));
}

// The shop the caller names for `position` is the one the transfer names there.
void requireSameShop(const ProcedureCall& call, const QSqlRecord& t, const char* position, const QString& caption) {
    const QString stored = t.value(QLatin1String(position)).toString().trimmed();
    if (text(call, position).compare(stored, Qt::CaseInsensitive) != 0)
        call.refuse(QStringLiteral("%1与该调配记录不符（应为“%2”）。").arg(caption, stored));
}

// Ends the transfer and gives the vehicle back the status it had before it; one that was free
// ("待租" or "预定") is free again as its reservations stand now (one may have been cancelled
// meanwhile). The vehicle's row is held (openTransfer).
void endTransfer(ProcedureCall& call, const QSqlRecord& t, const QString& dateOff, const QString& result,
                 const QString& shopAfter) {
    QString prior = t.value(QStringLiteral("PriorStatus")).toString().trimmed();
    if (prior.isEmpty() || prior == kInTransfer || prior == QStringLiteral("待租") ||
        prior == QStringLiteral("预定"))
        prior = freeStatus(call, call.arg(QStringLiteral("VehicleItemID")));
    const QVariantHash extra{{QStringLiteral("DateOffNow"), dateOff},
                             {QStringLiteral("Result"), result},
                             {QStringLiteral("Prior"), prior},
                             {QStringLiteral("ShopAfter"), shopAfter},
                             {QStringLiteral("InTransfer"), kInTransfer}};
    if (call.execCount(QStringLiteral("UPDATE vehiclemove SET DateOff = :DateOffNow, Result = :Result "
                                      "WHERE MoveID = :MoveID AND DateOff IS NULL"),
                       extra) < 1)
        call.refuse(QStringLiteral("调配操作已完成"));
    call.exec(QStringLiteral("UPDATE vehicleitem SET RShopName = :ShopAfter WHERE VehicleItemID = :VehicleItemID"), extra);
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = :Prior WHERE VehicleItemID = :VehicleItemID "
                             "AND Status = :InTransfer"),
              extra);
}

// ---------------------------------------------------------------------------
// Loans

void loanValues(ProcedureCall& call) {
    requireText(call, "SerialNumber", QStringLiteral("车牌号不能为空。"));
    const auto on = asWhen(call, "Dateon", QStringLiteral("借用时间"), true);
    const auto off = asWhen(call, "Dateoff", QStringLiteral("归还时间"), true);
    requireInOrder(call, on, off, QStringLiteral("归还时间不能早于借用时间。"));
    asMoney(call, "jdje", QStringLiteral("借调金额"), true);
}

// ---------------------------------------------------------------------------
// Violations

// A violation is on a plate a vehicle has (one withdrawn too); that vehicle's row is taken, so a
// plate change waits for the violation and then moves its ledger row.
void violationValues(ProcedureCall& call) {
    requireText(call, "SN", QStringLiteral("车牌号不能为空。"));
    asWhen(call, "DateOn", QStringLiteral("违章时间"), true);
    asMoney(call, "WZJE", QStringLiteral("违章金额"));
    asMoney(call, "SKJE", QStringLiteral("收款金额"));
    if (call.execCount(QStringLiteral("UPDATE vehicleitem SET SerialNumber = SerialNumber WHERE SerialNumber = :SN")) < 1)
        call.refuse(QStringLiteral("没有车牌号为“%1”的车辆，违章未保存。").arg(text(call, "SN")));
}

}  // namespace

ZARV_PROCEDURES(fleet) {
    // --- Vehicles awaiting hire: free vehicles in service, in the order they were entered; a
    //     vehicle held by a reservation window is listed (the hold only turns away a second reservation).

    const QString awaiting = kPricedVehicleRow + QStringLiteral(" WHERE vi.TY = 0 AND vi.Status = '待租'");
    catalog.add({QStringLiteral("VehicleItemSearchByDZYD"), {},
                 {{awaiting + QStringLiteral(" ORDER BY vi.VehicleItemID")}}});
    catalog.add({QStringLiteral("VehicleItemSearchByDZYDR"), names({"Rshopname"}),
                 {{awaiting + QStringLiteral(" AND vi.RShopName = :Rshopname ORDER BY vi.VehicleItemID")}}});
    catalog.add({QStringLiteral("VehicleSerachByTypeDZ1r"), names({"vehicletypename", "rshopname"}),
                 {{awaiting + QStringLiteral(" AND t.VehicleTypeName = :vehicletypename AND vi.RShopName = :rshopname "
                                             "ORDER BY vi.VehicleItemID")}}});

    // --- Vehicles of a shop (in service), in the order they were entered; one vehicle by plate ---

    catalog.add({QStringLiteral("VehicleItemSearchByRShop"), names({"RShopName"}),
                 {{kPricedVehicleRow +
                   QStringLiteral(" WHERE vi.TY = 0 AND vi.RShopName = :RShopName ORDER BY vi.VehicleItemID")}}});

    // --- Model prices -------------------------------------------------------------------

    // One row per vehicle of the models of that name, withdrawn vehicles included.
    catalog.add({QStringLiteral("VehicleFeeSearch"), names({"VehicleName"}),
                 {{QStringLiteral("SELECT vi.VehicleItemID AS VehicleitemID, v.VehicleName, v.DailyHireCharge, "
                                  "v.WeekHireCharge, v.MonthHireCharge, v.Deposit, v.\"limit\", v.UnitPaiy, v.HourPaiy, "
                                  "v.Description, v.VehicleID, v.DailyHireChargeW, v.MonthHireCharge12, v.MonthHireCharge6, "
                                  "v.MonthHireCharge3, v.UnitPaiyD, v.HourPaiyD FROM vehicle v "
                                  "JOIN vehicleitem vi ON vi.VehicleID = v.VehicleID WHERE v.VehicleName = :VehicleName "
                                  "ORDER BY v.VehicleID, vi.VehicleItemID")}}});
    // The prices of the model with that ID; its name stays (renaming is the model editor's). Rates are
    // numbers, none negative; an empty rate stores none.
    catalog.add({.name = QStringLiteral("HireFeeModify"),
                 .params = names({"VehicleID", "VehicleName", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge",
                                  "Deposit", "Limit", "UnitPaiy", "HourPaiy", "Description", "DailyHireChargeW",
                                  "MonthHireCharge3", "MonthHireCharge6", "MonthHireCharge12", "UnitPaiyD", "HourPaiyD"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     for (const Rate& r : kModelRates) asNumber(call, r.param, QString::fromUtf8(r.caption), r.places);
                     if (call.execCount(QStringLiteral(
                             "UPDATE vehicle SET DailyHireCharge = :DailyHireCharge, WeekHireCharge = :WeekHireCharge, "
                             "MonthHireCharge = :MonthHireCharge, Deposit = :Deposit, \"limit\" = :Limit, "
                             "UnitPaiy = :UnitPaiy, HourPaiy = :HourPaiy, Description = :Description, "
                             "DailyHireChargeW = :DailyHireChargeW, MonthHireCharge3 = :MonthHireCharge3, "
                             "MonthHireCharge6 = :MonthHireCharge6, MonthHireCharge12 = :MonthHireCharge12, "
                             "UnitPaiyD = :UnitPaiyD, HourPaiyD = :HourPaiyD WHERE VehicleID = :VehicleID")) < 1)
                         call.refuse(QStringLiteral("该车辆型号已不存在，未能修改。"));
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("VehicleTypeIDSerach"), names({"VehicleTypeName"}),
                 {{QStringLiteral("SELECT VehicleTypeID, VehicleTypeName FROM vehicletype "
                                  "WHERE VehicleTypeName = :VehicleTypeName ORDER BY VehicleTypeID")}}});

    // --- The per-vehicle ledger ---------------------------------------------------------
    // A row is found by its document's number alone, never by the plate; an empty number finds nothing.

    for (const LedgerKind& k : kLedgerKinds) {
        const QString column = QString::fromLatin1(k.column);
        const QString amount = QString::fromLatin1(k.param);
        const QString ofKind = QStringLiteral(" WHERE BH = :BH AND %1 IS NOT NULL").arg(column);
        // A document has one row of its kind: a second add of the number, on any plate, is refused.
        catalog.add({.name = QStringLiteral("yzhsAdd") + QLatin1String(k.suffix),
                     .params = {QStringLiteral("SerialNumber"), QStringLiteral("Dateon"), amount, QStringLiteral("BH")},
                     .body = [k, column, amount, ofKind](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                         requireText(call, "BH", QStringLiteral("单据编号不能为空。"));
                         ledgerValues(call, k);
                         if (!firstRow(call, QStringLiteral("SELECT 1 FROM yzhs") + ofKind).isEmpty())
                             call.refuse(QStringLiteral("单据“%1”的台账记录已存在。").arg(text(call, "BH")));
                         call.exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, %1, BH) "
                                                  "VALUES (:SerialNumber, :Dateon, :%2, :BH)")
                                       .arg(column, amount));
                         return nullptr;
                     }});
        // Plate, date and amount follow the document. With several rows of the number and kind
        // (written before numbers were padded), nothing is guessed.
        catalog.add({.name = QStringLiteral("yzhsModify") + QLatin1String(k.suffix),
                     .params = {QStringLiteral("SerialNumber"), QStringLiteral("Dateon"), amount, QStringLiteral("BH")},
                     .body = [k, column, amount, ofKind](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                         if (isBlank(call.arg(QStringLiteral("BH")))) return nullptr;
                         ledgerValues(call, k);
                         QSqlQuery n = call.exec(QStringLiteral("SELECT COUNT(*) FROM yzhs") + ofKind);
                         if ((n.next() ? n.value(0).toInt() : 0) > 1)
                             call.refuse(QStringLiteral("编号“%1”有多条台账记录，无法确定要修改哪一条。").arg(text(call, "BH")));
                         call.exec(QStringLiteral("UPDATE yzhs SET SerialNumber = :SerialNumber, Dateon = :Dateon, %1 = :%2")
                                       .arg(column, amount) +
                                   ofKind);
                         return nullptr;
                     }});
    }
    // Every row of the number.
    catalog.add({.name = QStringLiteral("yzhsDelete"),
                 .params = names({"BH"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     if (isBlank(call.arg(QStringLiteral("BH")))) return nullptr;
                     call.exec(QStringLiteral("DELETE FROM yzhs WHERE BH = :BH"));
                     return nullptr;
                 }});

    // --- The e-police deposit: a number of yuan, not negative; an empty table gets its row ---

    catalog.add({.name = QStringLiteral("YJModify"),
                 .params = names({"yj"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asMoney(call, "yj", QStringLiteral("电子警察押金"), true);
                     if (call.execCount(QStringLiteral("UPDATE yj SET yj = :yj")) < 1)
                         call.exec(QStringLiteral("INSERT INTO yj (yj) VALUES (:yj)"));
                     return nullptr;
                 }});

    // --- Reservation holds: the flag is taken only where it is not set, and the holder is kept;
    //     both answer with the flag as it stands for the caller ("1": you hold it, "0": free). ---

    catalog.add({.name = QStringLiteral("VehicleHold"),
                 .params = names({"SerialNumber", "UserN"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "UserN", QStringLiteral("未指明操作员，不能保留车辆。"));
                     // A recorded hold older than the setting no longer blocks: this clerk takes it over.
                     const int taken = call.execCount(
                         QStringLiteral("UPDATE vehicleitem SET Status1 = '1' WHERE SerialNumber = :SerialNumber "
                                        "AND (Status1 IS NULL OR Status1 <> '1' OR EXISTS (SELECT 1 FROM vehiclehold "
                                        "WHERE SerialNumber = :SerialNumber AND DateOn < :Stale))"),
                         {{QStringLiteral("Stale"), staleHold()}});
                     if (taken > 0) {
                         call.exec(QStringLiteral("DELETE FROM vehiclehold WHERE SerialNumber = :SerialNumber"));
                         call.exec(QStringLiteral("INSERT INTO vehiclehold (SerialNumber, UserN, DateOn) "
                                                  "VALUES (:SerialNumber, :UserN, :Now)"),
                                   {{QStringLiteral("Now"), now()}});
                         return oneValue("Status1", QStringLiteral("1"));
                     }
                     // Already held: by this clerk it stays theirs, by anyone else it is refused.
                     const bool mine = !firstRow(call, QStringLiteral("SELECT 1 FROM vehiclehold WHERE SerialNumber = "
                                                                      ":SerialNumber AND UserN = :UserN"))
                                            .isEmpty();
                     return oneValue("Status1", mine ? QStringLiteral("1") : QStringLiteral("0"));
                 }});
    // Another clerk's hold stays; a hold nobody recorded is released by anyone.
    catalog.add({.name = QStringLiteral("VehicleRelease"),
                 .params = names({"SerialNumber", "UserN"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const QSqlRecord h =
                         firstRow(call, QStringLiteral("SELECT UserN FROM vehiclehold WHERE SerialNumber = :SerialNumber"));
                     if (!h.isEmpty() &&
                         h.value(0).toString().trimmed().compare(text(call, "UserN"), Qt::CaseInsensitive) != 0)
                         return oneValue("Status1", QStringLiteral("1"));
                     call.exec(QStringLiteral("UPDATE vehicleitem SET Status1 = '0' WHERE SerialNumber = :SerialNumber"));
                     call.exec(QStringLiteral("DELETE FROM vehiclehold WHERE SerialNumber = :SerialNumber"));
                     return oneValue("Status1", QStringLiteral("0"));
                 }});

    // --- Due-date reminders: vehicles in service, soonest due first ----------------------

    catalog.add({.name = QStringLiteral("VehicleSerachByNS"), .params = names({"YDSJ"}),
                 .body = [](ProcedureCall& call) { return dueBy(call, reminder("vi.NSSJ", "NSSJ"), kVehicleReviewDays); }});
    catalog.add({.name = QStringLiteral("VehicleSerachByYLF"), .params = names({"YDSJ"}),
                 .body = [](ProcedureCall& call) { return dueBy(call, reminder("vi.YSZ", "YSZ"), kRoadFeeDays); }});
    catalog.add({.name = QStringLiteral("VehicleSerachByYG"), .params = names({"YDSJ"}),
                 .body = [](ProcedureCall& call) { return dueBy(call, reminder("vi.YGF", "YGF"), kTransportFeeDays); }});
    catalog.add({.name = QStringLiteral("VehicleSerachByYSZSJ"), .params = names({"YDSJ"}),
                 .body = [](ProcedureCall& call) { return dueBy(call, reminder("vi.YSZSJ", "YSZSJ"), kPermitReviewDays); }});
    catalog.add({.name = QStringLiteral("VehicleSerachByEJWH"), .params = names({"YDSJ"}),
                 .body = [](ProcedureCall& call) {
                     return dueBy(call, reminder("vi.EJWH AS ejwh", "EJWH"), kMaintenanceDays);
                 }});
    // Each policy due, unless the vehicle already has a policy that runs past the look-ahead.
    catalog.add({.name = QStringLiteral("VehicleSerachByBX"), .params = names({"YDSJ"}),
                 .body = [](ProcedureCall& call) {
                     return dueBy(call,
                                  QStringLiteral("SELECT b.BuySafetyID AS buysafetyID, t.VehicleTypeName, v.VehicleName, "
                                                 "vi.SerialNumber, vi.Status, vi.RShopName, b.DateOff, vi.Descri, vi.EmployeeName "
                                                 "FROM BuySafety b JOIN vehicleitem vi ON vi.VehicleItemID = b.VehicleItemID "
                                                 "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID "
                                                 "LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID "
                                                 "WHERE vi.TY = 0 AND b.DateOff IS NOT NULL AND b.DateOff <> '' "
                                                 "AND b.DateOff <= :Until AND NOT EXISTS (SELECT 1 FROM BuySafety n "
                                                 "WHERE n.VehicleItemID = b.VehicleItemID AND n.DateOff > :Until) "
                                                 "ORDER BY b.DateOff, b.BuySafetyID"),
                                  kInsuranceDays);
                 }});
    // Nearest to (or furthest past) the next service first.
    catalog.add({QStringLiteral("VehicleSerachByBY"), {},
                 {{QStringLiteral("SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, "
                                  "vi.SerialNumber, vi.Status, vi.RShopName, vi.BS, vi.XBYS, vi.Descri, vi.EmployeeName") +
                   kVehicleJoins +
                   QStringLiteral(" WHERE vi.TY = 0 AND vi.BS IS NOT NULL AND vi.XBYS IS NOT NULL AND vi.BS >= vi.XBYS - %1 "
                                  "ORDER BY vi.XBYS - vi.BS, vi.VehicleItemID")
                       .arg(kServiceMarginKm)}}});

    // --- Transfers: listed in the order they were started ----------------------------------

    catalog.add({QStringLiteral("VehicleMoveSerach"), {}, {{kMoveRow + QStringLiteral(" ORDER BY MoveID")}}});
    catalog.add({QStringLiteral("VehicleMoveSerachBySN"), names({"SerialNumber"}),
                 {{kMoveRow + QStringLiteral(" WHERE SerialNumber = :SerialNumber ORDER BY MoveID")}}});
    catalog.add({QStringLiteral("VehicleMoveSerachByID"), names({"MoveID"}),
                 {{kMoveRow + QStringLiteral(" WHERE MoveID = CAST(:MoveID AS INTEGER)")}}});
    // A vehicle in service that is not rented, in repair or on its way already, from the shop where it
    // stands to another; it reads "调配中" until the transfer ends.
    catalog.add({.name = QStringLiteral("VehicleItemMove"),
                 .params = names({"VehicleItemID", "PositionNow", "PositionTo", "DateOn", "DateOffYJ", "Driver",
                                  "EmployeeName", "Descri", "EmployeeID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
                     requireText(call, "PositionTo", QStringLiteral("调配至不能为空。"));
                     requireText(call, "EmployeeName", QStringLiteral("经办人不能为空。"));
                     const auto on = asWhen(call, "DateOn", QStringLiteral("开始时间"), true);
                     const auto off = asWhen(call, "DateOffYJ", QStringLiteral("预计结束时间"), true);
                     requireInOrder(call, on, off, QStringLiteral("预计结束时间不能早于开始时间。"));
                     // The status it had is read with its row held: a reservation stored meanwhile is
                     // in it, and none comes in before this unit ends.
                     const QSqlRecord v = holdVehicle(call, call.arg(QStringLiteral("VehicleItemID")));
                     if (v.isEmpty()) call.refuse(QStringLiteral("所选车辆不存在。"));
                     if (v.value(QStringLiteral("TY")).toInt() != 0) call.refuse(QStringLiteral("该车辆已退营，不能调配。"));
                     const QString status = v.value(QStringLiteral("Status")).toString().trimmed();
                     const QString shop = v.value(QStringLiteral("RShopName")).toString().trimmed();
                     if (shop.compare(text(call, "PositionNow"), Qt::CaseInsensitive) != 0)
                         call.refuse(QStringLiteral("该车辆当前在“%1”，请重新选择车辆。").arg(shop));
                     if (shop.compare(text(call, "PositionTo"), Qt::CaseInsensitive) == 0)
                         call.refuse(QStringLiteral("调配至与当前位置相同。"));
                     if (status == kInTransfer || status == QStringLiteral("租出") || status == QStringLiteral("修理"))
                         call.refuse(QStringLiteral("该车辆当前状态为“%1”，不能调配。").arg(status));
                     const QVariantHash extra{{QStringLiteral("Serial"), v.value(QStringLiteral("SerialNumber"))},
                                              {QStringLiteral("Prior"), status},
                                              {QStringLiteral("InTransfer"), kInTransfer}};
                     call.exec(QStringLiteral("UPDATE vehicleitem SET Status = :InTransfer "
                                              "WHERE VehicleItemID = :VehicleItemID"),
                               extra);
                     call.exec(QStringLiteral("INSERT INTO vehiclemove (VehicleItemID, SerialNumber, PositionNow, PositionTo, "
                                              "DateOn, DateOffYJ, Driver, EmployeeName, Descri, EmployeeID, PriorStatus) "
                                              "VALUES (:VehicleItemID, :Serial, :PositionNow, :PositionTo, :DateOn, :DateOffYJ, "
                                              ":Driver, :EmployeeName, :Descri, :EmployeeID, :Prior)"),
                               extra);
                     return nullptr;
                 }});
    // The destination (or head office) completes an open transfer; the vehicle then stands there.
    // The remarks typed at completion are added to those of the start.
    catalog.add({.name = QStringLiteral("VehicleItemMoveComplete"),
                 .params = names({"MoveID", "VehicleItemID", "PositionTo", "DateOff", "Descri", "EmployeeID", "RShop"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const QSqlRecord t = openTransfer(call);
                     requireActingShop(call, t);
                     requireSameShop(call, t, "PositionTo", QStringLiteral("调配至"));
                     const auto off = asWhen(call, "DateOff", QStringLiteral("结束时间"), true);
                     const auto on = readDateText(t.value(QStringLiteral("DateOn")));
                     if (on && moment(*off) < moment(*on)) call.refuse(QStringLiteral("结束时间不能早于开始时间。"));
                     if (!isBlank(call.arg(QStringLiteral("Descri"))))
                         call.exec(QStringLiteral("UPDATE vehiclemove SET Descri = CASE WHEN Descri IS NULL OR Descri = '' "
                                                  "THEN :Descri ELSE Descri || '；' || :Descri END WHERE MoveID = :MoveID"));
                     endTransfer(call, t, call.arg(QStringLiteral("DateOff")).toString(), QStringLiteral("完成"),
                                 t.value(QStringLiteral("PositionTo")).toString());
                     return nullptr;
                 }});
    // The destination (or head office) cancels an open transfer; the vehicle stays at the shop it
    // was to leave, and the transfer ends now, so that it can be deleted.
    catalog.add({.name = QStringLiteral("VehicleItemMoveCancel"),
                 .params = names({"MoveID", "VehicleItemID", "PositionNow", "EmployeeID", "RShop"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const QSqlRecord t = openTransfer(call);
                     requireActingShop(call, t);
                     requireSameShop(call, t, "PositionNow", QStringLiteral("当前位置"));
                     endTransfer(call, t, now(), QStringLiteral("取消"), t.value(QStringLiteral("PositionNow")).toString());
                     return nullptr;
                 }});
    // An open transfer is cancelled, not deleted.
    catalog.add({.name = QStringLiteral("VehicleItemMoveDelete"),
                 .params = names({"MoveID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "MoveID", QStringLiteral("调配编号"));
                     if (!firstRow(call, QStringLiteral("SELECT 1 FROM vehiclemove WHERE MoveID = :MoveID AND DateOff IS NULL"))
                              .isEmpty())
                         call.refuse(QStringLiteral("无法删除，操作未完成，您可以取消该调配操作。"));
                     call.exec(QStringLiteral("DELETE FROM vehiclemove WHERE MoveID = :MoveID"));
                     return nullptr;
                 }});

    // --- Transfer requests: listed in the order they were filed ----------------------------

    catalog.add({.name = QStringLiteral("AskMoveAdd"),
                 .params = names({"RShop1", "RShop2", "QQSJ", "Status", "Descri", "SerialNumber"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "RShop1", QStringLiteral("申请方不能为空"));
                     requireText(call, "RShop2", QStringLiteral("接受方不能为空"));
                     requireText(call, "SerialNumber", QStringLiteral("车辆不能为空"));
                     if (text(call, "RShop1").compare(text(call, "RShop2"), Qt::CaseInsensitive) == 0)
                         call.refuse(QStringLiteral("申请方与接受方不能相同。"));
                     asWhen(call, "QQSJ", QStringLiteral("请求时间"), true);
                     call.exec(QStringLiteral("INSERT INTO askmove (RShop1, RShop2, QQSJ, Status, Descri, SerialNumber) "
                                              "VALUES (:RShop1, :RShop2, :QQSJ, :Status, :Descri, :SerialNumber)"));
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("AskMoveSearch"), {}, {{kAskRow + QStringLiteral(" ORDER BY AskMoveID")}}});
    catalog.add({QStringLiteral("AskMoveSearchByID"), names({"AskMoveID"}),
                 {{kAskRow + QStringLiteral(" WHERE AskMoveID = :AskMoveID")}}});
    // Only the shop asked answers, with "接受" or "拒绝"; a request can be answered again.
    catalog.add({.name = QStringLiteral("AskMoveSL"),
                 .params = names({"AskMoveID", "SLSJ", "Status", "Descri", "RShop"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "AskMoveID", QStringLiteral("请求编号"));
                     const QSqlRecord r = firstRow(call, QStringLiteral("SELECT RShop2 FROM askmove WHERE AskMoveID = :AskMoveID"));
                     if (r.isEmpty()) call.refuse(QStringLiteral("该调配请求已不存在。"));
                     const QString asked = r.value(0).toString().trimmed();
                     if (text(call, "RShop").compare(asked, Qt::CaseInsensitive) != 0)
                         call.refuse(QStringLiteral("该请求由“%1”受理，其他店面不能受理。").arg(asked));
                     const QString answer = text(call, "Status");
                     if (answer != QStringLiteral("接受") && answer != QStringLiteral("拒绝"))
                         call.refuse(QStringLiteral("受理结果只能是“接受”或“拒绝”。"));
                     asWhen(call, "SLSJ", QStringLiteral("受理时间"), true);
                     call.exec(QStringLiteral("UPDATE askmove SET SLSJ = :SLSJ, Status = :Status, Descri = :Descri "
                                              "WHERE AskMoveID = :AskMoveID"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("AskMoveDele"),
                 .params = names({"AskMoveID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "AskMoveID", QStringLiteral("请求编号"));
                     call.exec(QStringLiteral("DELETE FROM askmove WHERE AskMoveID = :AskMoveID"));
                     return nullptr;
                 }});

    // --- Vehicle loans: listed in the order they were recorded -----------------------------

    catalog.add({.name = QStringLiteral("JDAdd"),
                 .params = names({"VehicleID", "BXK", "JDName", "address", "Contract", "Phone", "MPhone", "SerialNumber",
                                  "Dateon", "Dateoff", "jdje", "Color", "MoID", "BodyID", "ysz", "ylf", "beijian", "Descri",
                                  "Employee"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "VehicleID", QStringLiteral("车辆类型不能为空。"));
                     asRecordId(call, "VehicleID", QStringLiteral("车辆型号编号"));
                     if (firstRow(call, QStringLiteral("SELECT 1 FROM vehicle WHERE VehicleID = :VehicleID")).isEmpty())
                         call.refuse(QStringLiteral("所选的车辆型号不存在。"));
                     loanValues(call);
                     call.exec(QStringLiteral(
                         "INSERT INTO jd (VehicleID, BXK, JDName, address, Contract, Phone, MPhone, SerialNumber, Dateon, "
                         "Dateoff, jdje, Color, MoID, BodyID, ysz, ylf, beijian, Descri, Employee) VALUES (:VehicleID, :BXK, "
                         ":JDName, :address, :Contract, :Phone, :MPhone, :SerialNumber, :Dateon, :Dateoff, :jdje, :Color, "
                         ":MoID, :BodyID, :ysz, :ylf, :beijian, :Descri, :Employee)"));
                     return nullptr;
                 }});
    // A loan keeps its model; a loan that is gone is refused.
    catalog.add({.name = QStringLiteral("JDupdate"),
                 .params = names({"JDID", "BXK", "JDName", "address", "Contract", "Phone", "MPhone", "SerialNumber",
                                  "Dateon", "Dateoff", "jdje", "Color", "MoID", "BodyID", "ysz", "ylf", "beijian", "Descri",
                                  "Employee"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "JDID", QStringLiteral("借调编号"));
                     loanValues(call);
                     if (call.execCount(QStringLiteral(
                             "UPDATE jd SET BXK = :BXK, JDName = :JDName, address = :address, Contract = :Contract, "
                             "Phone = :Phone, MPhone = :MPhone, SerialNumber = :SerialNumber, Dateon = :Dateon, "
                             "Dateoff = :Dateoff, jdje = :jdje, Color = :Color, MoID = :MoID, BodyID = :BodyID, ysz = :ysz, "
                             "ylf = :ylf, beijian = :beijian, Descri = :Descri, Employee = :Employee WHERE JDID = :JDID")) < 1)
                         call.refuse(QStringLiteral("该借调记录已不存在，未能修改。"));
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("JDSearch"), {}, {{kLoanRow + QStringLiteral(" ORDER BY j.JDID")}}});
    catalog.add({QStringLiteral("JDSearchByID"), names({"jdid"}),
                 {{kLoanRow + QStringLiteral(" WHERE j.JDID = CAST(:jdid AS INTEGER)")}}});
    catalog.add({.name = QStringLiteral("JDDelete"),
                 .params = names({"JDID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "JDID", QStringLiteral("借调编号"));
                     call.exec(QStringLiteral("DELETE FROM jd WHERE JDID = :JDID"));
                     return nullptr;
                 }});
    // The borrowed vehicle joins the fleet at the borrowing shop. The licence number it came with
    // (YSZ of the loan) is kept in XSZ: the vehicle's own YSZ is a date.
    catalog.add({.name = QStringLiteral("JDVehicleItemAdd"),
                 .params = names({"VehicleID", "Number", "Color", "Status", "MoID", "BodyID", "Descri", "EmployeeName",
                                  "YSZ", "YLF", "BXK", "BeiJian", "RShopName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "VehicleID", QStringLiteral("车辆类型不能为空。"));
                     asRecordId(call, "VehicleID", QStringLiteral("车辆型号编号"));
                     requireText(call, "Number", QStringLiteral("车牌号不能为空。"));
                     requireText(call, "RShopName", QStringLiteral("借调车辆的所属店面不能为空。"));
                     if (firstRow(call, QStringLiteral("SELECT 1 FROM vehicle WHERE VehicleID = :VehicleID")).isEmpty())
                         call.refuse(QStringLiteral("所选的车辆型号不存在。"));
                     const QString taken = QStringLiteral("车牌号“%1”已被另一辆在营车辆使用。").arg(text(call, "Number"));
                     if (!firstRow(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE SerialNumber = :Number AND TY = 0"))
                              .isEmpty())
                         call.refuse(taken);
                     writeUnique(call,
                                 QStringLiteral("INSERT INTO vehicleitem (VehicleID, SerialNumber, Color, Status, MoID, BodyID, "
                                                "Descri, EmployeeName, XSZ, YLF, BXK, BeiJian, RShopName, Status1, TY) VALUES "
                                                "(:VehicleID, :Number, :Color, :Status, :MoID, :BodyID, :Descri, :EmployeeName, "
                                                ":YSZ, :YLF, :BXK, :BeiJian, :RShopName, '0', 0)"),
                                 taken);
                     return nullptr;
                 }});

    // --- Traffic violations: listed in the order they were recorded ------------------------

    // A violation needs a number no other violation has.
    catalog.add({.name = QStringLiteral("wzAdd"),
                 .params = names({"BH", "SN", "DateOn", "DD", "YY", "CLDD", "ZRR", "WZJE", "CLFF", "SKJE", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "BH", QStringLiteral("违章编号不能为空。"));
                     violationValues(call);
                     const QString taken = QStringLiteral("违章编号“%1”已存在。").arg(text(call, "BH"));
                     if (!firstRow(call, QStringLiteral("SELECT 1 FROM wz WHERE bh = :BH")).isEmpty()) call.refuse(taken);
                     writeUnique(call,
                                 QStringLiteral("INSERT INTO wz (bh, SN, DateOn, DD, YY, CLDD, ZRR, WZJE, CLFF, SKJE, Descri) "
                                                "VALUES (:BH, :SN, :DateOn, :DD, :YY, :CLDD, :ZRR, :WZJE, :CLFF, :SKJE, :Descri)"),
                                 taken);
                     return nullptr;
                 }});
    // The number stays; a violation that is gone is refused.
    catalog.add({.name = QStringLiteral("wzmo"),
                 .params = names({"wzid", "SN", "DateOn", "DD", "YY", "CLDD", "ZRR", "WZJE", "CLFF", "SKJE", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "wzid", QStringLiteral("违章记录编号"));
                     violationValues(call);
                     if (call.execCount(QStringLiteral("UPDATE wz SET SN = :SN, DateOn = :DateOn, DD = :DD, YY = :YY, "
                                                       "CLDD = :CLDD, ZRR = :ZRR, WZJE = :WZJE, CLFF = :CLFF, SKJE = :SKJE, "
                                                       "Descri = :Descri WHERE WZID = :wzid")) < 1)
                         call.refuse(QStringLiteral("该违章记录已不存在，未能修改。"));
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("wzshow"), {}, {{kViolationRow + QStringLiteral(" ORDER BY WZID")}}});
    catalog.add({QStringLiteral("wzshowbyid"), names({"WZID"}),
                 {{kViolationRow + QStringLiteral(" WHERE WZID = CAST(:WZID AS INTEGER)")}}});

    // --- Withdrawal from service -----------------------------------------------------------

    // A free vehicle in service is withdrawn; its withdrawal date, employee and remarks are kept on it.
    catalog.add({.name = QStringLiteral("VehicleItemTY"),
                 .params = names({"SerialNumber", "TYSJ", "employeename", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "SerialNumber", QStringLiteral("退营车辆不能为空"));
                     asWhen(call, "TYSJ", QStringLiteral("退营时间"), true, WhenForm::Date);
                     const QSqlRecord v = firstRow(call, QStringLiteral("SELECT VehicleItemID FROM vehicleitem "
                                                                        "WHERE SerialNumber = :SerialNumber AND TY = 0"));
                     const QString gone = QStringLiteral("车牌号为“%1”的在营车辆不存在。").arg(text(call, "SerialNumber"));
                     if (v.isEmpty()) call.refuse(gone);
                     // Only while it is free, read with its row held: a desk renting or reserving it at
                     // the same moment keeps it in service.
                     const QSqlRecord held = holdVehicle(call, v.value(0));
                     if (held.isEmpty() || held.value(QStringLiteral("TY")).toInt() != 0 ||
                         held.value(QStringLiteral("SerialNumber")).toString().trimmed() != text(call, "SerialNumber"))
                         call.refuse(gone);
                     const QString status = held.value(QStringLiteral("Status")).toString().trimmed();
                     if (!status.isEmpty() && status != QStringLiteral("待租"))
                         call.refuse(QStringLiteral("该车辆当前状态为“%1”，不能退营。").arg(status));
                     call.exec(QStringLiteral("UPDATE vehicleitem SET TY = 1, TYSJ = :TYSJ, EmployeeName = :employeename, "
                                              "Descri = :Descri WHERE VehicleItemID = :VehicleItemID"),
                               {{QStringLiteral("VehicleItemID"), v.value(0)}});
                     return nullptr;
                 }});
    // Only a withdrawn vehicle's withdrawal is changed.
    catalog.add({.name = QStringLiteral("VehicleItemModifyTY"),
                 .params = names({"VehicleItemID", "tysj", "Descri", "EmployeeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asWhen(call, "tysj", QStringLiteral("退营时间"), true, WhenForm::Date);
                     if (call.execCount(QStringLiteral("UPDATE vehicleitem SET TYSJ = :tysj, Descri = :Descri, "
                                                       "EmployeeName = :EmployeeName WHERE VehicleItemID = :VehicleItemID "
                                                       "AND TY = 1")) < 1)
                         call.refuse(QStringLiteral("该车辆不是退营车辆，未能修改。"));
                     return nullptr;
                 }});
    // The vehicle returns to service unless its plate is now another vehicle's; the withdrawal date goes.
    catalog.add({.name = QStringLiteral("VehicleItemModifyQX"),
                 .params = names({"VehicleItemID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const QSqlRecord v = firstRow(call, QStringLiteral("SELECT SerialNumber FROM vehicleitem "
                                                                        "WHERE VehicleItemID = :VehicleItemID AND TY = 1"));
                     if (v.isEmpty()) return nullptr;
                     if (!firstRow(call,
                                   QStringLiteral("SELECT 1 FROM vehicleitem WHERE SerialNumber = :Plate AND TY = 0"),
                                   {{QStringLiteral("Plate"), v.value(0)}})
                              .isEmpty())
                         call.refuse(QStringLiteral("车牌号“%1”已被另一辆在营车辆使用，不能取消退营。").arg(v.value(0).toString()));
                     call.exec(QStringLiteral("UPDATE vehicleitem SET TY = 0, TYSJ = NULL WHERE VehicleItemID = :VehicleItemID"));
                     return nullptr;
                 }});

    // --- Pick lists: each model name and plate once, in text order, no empty entry ---------

    catalog.add({QStringLiteral("VehicleNameSerach"), {},
                 {{QStringLiteral("SELECT DISTINCT VehicleName FROM vehicle WHERE VehicleName IS NOT NULL "
                                  "AND VehicleName <> '' ORDER BY VehicleName")}}});
    catalog.add({QStringLiteral("SerialNumberSerach"), {},
                 {{QStringLiteral("SELECT DISTINCT SerialNumber FROM vehicleitem WHERE SerialNumber IS NOT NULL "
                                  "AND SerialNumber <> '' ORDER BY SerialNumber")}}});
}

}  // namespace zarv::db

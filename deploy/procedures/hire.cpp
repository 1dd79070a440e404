// Procedures of the rental contracts: the on-hire lists and finders, the
// vehicles free for hire, the hire writes, the settled-contract lists and
// finders, the lookups by contract number, corrections and deletion, the
// overdue inquiries, payment reminders, the member-account payments and the
// rent-payment lists.
//
// Lists come in the order the contracts (or vehicles) were entered unless a
// line says otherwise. Text keys (plate, model, customer number, contract
// number, shop) match the whole value; case and trailing blanks do not count.
#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Finders.h"
#include "ProcedureValues.h"
#include "platform/db/Dialect.h"

namespace zarv::db {

namespace {

// A contract with its fee row, customer, vehicle and model; one row per contract,
// also when one of them is missing.
const QString kFrom = QStringLiteral(
    " FROM hire h LEFT JOIN hirefee f ON f.HireID = h.HireID LEFT JOIN customer c ON c.CustomerID = h.CustomerID "
    "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID");
const QString kOpen = QStringLiteral("h.Status IS NULL");
const QString kSettled = QStringLiteral("h.Status = '完成'");

// The daily rent and days agreed, in the place of CGLS and CYL on the contract pages: RZJ
// and ZCTS, or CGLS and CYL themselves on a contract stored before those columns, which
// kept them there. The numbers read as the windows show them, without trailing zeros.
struct AgreedRent {
    QString sqlite;
    QString postgres;
};
const AgreedRent kRentShown{
    QStringLiteral("COALESCE(CAST(h.RZJ AS TEXT), h.CGLS) AS CGLS"),
    QStringLiteral("COALESCE(CAST(trim_scale(h.RZJ) AS TEXT), h.CGLS) AS CGLS")};
const AgreedRent kDaysShown{
    QStringLiteral("COALESCE(CAST(h.ZCTS AS TEXT), h.CYL) AS CYL"),
    QStringLiteral("COALESCE(CAST(trim_scale(h.ZCTS) AS TEXT), h.CYL) AS CYL")};

// An open contract as the on-hire lists, finders and views read it.
QString onHireRow(const QString& cgls, const QString& cyl) {
    return QStringLiteral("SELECT h.HireID, c.CustomerName, v.VehicleName, vi.SerialNumber, vi.Color, %1, h.DateOn, "
                          "h.DateOffYuJu, f.yj, f.Deposit, h.Descriptio, f.HireFee, h.HireModal, h.PactID, h.Pawn, "
                          "h.PCDD, %2, h.DateOn1, h.DateOffYuJu1, c.DPhone AS Dphone")
               .arg(cgls, cyl) +
           kFrom;
}
// Every reader of an open contract, with the rent and days agreed.
Step onHirePage(const QString& tail) {
    return {onHireRow(kRentShown.sqlite, kDaysShown.sqlite) + tail, onHireRow(kRentShown.postgres, kDaysShown.postgres) + tail};
}
// The same for a procedure body.
QString onHireFor(const ProcedureCall& call, const QString& tail) {
    const Step s = onHirePage(tail);
    return s.textFor(call.engine());
}

// The 34 columns of a settled contract.
QString settledColumns(const QString& cgls, const QString& cyl) {
    return QStringLiteral(
               "SELECT h.HireID, c.CustomerName, v.VehicleName, vi.SerialNumber, vi.Color, %1, f.CheSunFee, h.DateOn, "
               "h.DateOff, %2, f.Deposit, h.Descriptio, f.DFee, f.DriverFee, h.FGLS, h.FYL, f.HireFee, h.HireModal, "
               "f.OilFee, f.OtherFee, h.PactID, h.Pawn, f.SumFee, f.TFee, h.PCDD, f.SCF, f.JYF, f.TSF, f.ZJF, f.BZF1, "
               "f.BZF2, f.MS1, f.MS2, h.HireModal1")
        .arg(cgls, cyl);
}
const QString kSettledColumns = settledColumns(QStringLiteral("h.CGLS"), QStringLiteral("h.CYL"));
// Every reader of a settled contract, with the rent and days agreed.
Step settledPage(const QString& tail) {
    return {settledColumns(kRentShown.sqlite, kDaysShown.sqlite) + kFrom + tail,
            settledColumns(kRentShown.postgres, kDaysShown.postgres) + kFrom + tail};
}
QString settledFor(const ProcedureCall& call, const QString& tail) {
    const Step s = settledPage(tail);
    return s.textFor(call.engine());
}
// A print of the settled contracts: one whole value matched (none without a
// column) and one scope of the return date, the parameters in the call's
// order; in the order given.
void addSettledPrint(Catalog& catalog, const char* name, const QStringList& params, const char* column,
                     const char* value, Scope scope, const char* order) {
    QStringList dates = params;
    if (value) dates.removeAll(QLatin1String(value));
    const QString match = column ? QStringLiteral(" AND %1 = :%2").arg(QLatin1String(column), QLatin1String(value)) : QString();
    const QString sorted = QStringLiteral(" ORDER BY ") + QLatin1String(order);
    catalog.add({.name = QLatin1String(name),
                 .params = params,
                 .body = [match, sorted, dates, scope](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     QVariantHash values;
                     const QString when = scopeSql(call, scope, QStringLiteral("h.DateOff"), dates,
                                                   QStringLiteral("还车日期"), values);
                     return call.rows(settledFor(call, QStringLiteral(" WHERE ") + kSettled + match + when + sorted),
                                      values);
                 }});
}

// A rent payment: the settled columns with the customer number, the extension and
// instalment rent and the contract's status.
const QString kPaymentRow =
    kSettledColumns + QStringLiteral(", c.CustomerNumber, f.XHireFee, f.FHireFee, h.Status") + kFrom;

// Vehicles in service awaiting hire, with their model's prices and their make.
const QString kFreeVehicles = QStringLiteral(
    " FROM vehicleitem vi JOIN vehicle v ON v.VehicleID = vi.VehicleID "
    "LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID WHERE vi.TY = 0 AND vi.Status = '待租'");
const QString kFreeByModel =
    QStringLiteral("SELECT vi.VehicleItemID, v.VehicleName, vi.SerialNumber, vi.Status, vi.Color, vi.DatePurchased, "
                   "v.DailyHireCharge, v.WeekHireCharge, v.MonthHireCharge, v.Deposit, v.\"limit\", v.UnitPaiy, "
                   "v.HourPaiy, vi.RShopName, t.VehicleTypeName") +
    kFreeVehicles + QStringLiteral(" AND v.VehicleName = :VehicleName");
const QString kFreeByMake =
    QStringLiteral("SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, "
                   "vi.Color, vi.DatePurchased, vi.PurchasePrice, vi.Status, vi.RShopName, v.DailyHireCharge, "
                   "v.WeekHireCharge, v.MonthHireCharge, v.Deposit, v.\"limit\", v.UnitPaiy, v.HourPaiy, vi.MoID, "
                   "vi.BodyID, vi.CarSaleName, vi.Descri, vi.EmployeeName, vi.YSZ, vi.YLF, vi.BXK, vi.BeiJian") +
    kFreeVehicles + QStringLiteral(" AND t.VehicleTypeName = :vehicletypename ORDER BY vi.VehicleItemID");

const QString kInquiryRow = QStringLiteral(
    "SELECT a.AskID, a.PactID, c.CustomerNumber, c.CustomerName, a.AskModal, a.Reson, a.EmployeeName, a.Descri, "
    "vi.SerialNumber, a.HappenDate FROM ask a LEFT JOIN customer c ON c.CustomerID = a.CustomerID "
    "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = a.VehicleItemID");

const QString kSettledMark = QStringLiteral("完成");

// ---------------------------------------------------------------------------
// Helpers of the procedure bodies. Each stores a value as its column keeps it
// or refuses the call with a message that names the field.

// The calendar day given as year, month and day (numbers or their text).
QDate calendarDay(const ProcedureCall& call) {
    bool y = false, m = false, d = false;
    const QDate day(text(call, "yy").toInt(&y), text(call, "mm").toInt(&m), text(call, "dd").toInt(&d));
    if (!y || !m || !d || !day.isValid())
        call.refuse(QStringLiteral("到期日期不是有效的日期：%1年%2月%3日。").arg(text(call, "yy"), text(call, "mm"), text(call, "dd")));
    return day;
}

const QString kServiceStopped = QStringLiteral("该用户的服务已被停止，暂时无法租车。");

// A customer suspended ("暂停") or with a blacklist entry in force may not rent.
bool customerStopped(ProcedureCall& call, const QString& status, const QString& number) {
    if (status.trimmed() == QStringLiteral("暂停")) return true;
    return !firstRow(call, QStringLiteral("SELECT 1 FROM hmd WHERE CustomerNumber = :Number AND DateOn <= :Now AND "
                                          "(DateOff IS NULL OR DateOff > :Now)"),
                     {{QStringLiteral("Number"), number.trimmed()}, {QStringLiteral("Now"), now()}})
                .isEmpty();
}

const QString kPactTaken = QStringLiteral("合同编号“%1”已被另一份合同使用（合同编号重复），合同未保存。");

// The contract named by the HireID argument, with its status, number and plate; refuses
// one that is gone, and one that is not (or is) settled as `settled` asks.
QSqlRecord contractOf(ProcedureCall& call, bool settled, const QString& action) {
    const QSqlRecord r = firstRow(
        call, QStringLiteral("SELECT h.Status, h.PactID, vi.SerialNumber FROM hire h "
                             "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID WHERE h.HireID = :HireID"));
    if (r.isEmpty()) call.refuse(QStringLiteral("该合同已不存在，未能%1。").arg(action));
    const bool isSettled = r.value(0).toString().trimmed() == kSettledMark;
    if (settled && !isSettled) call.refuse(QStringLiteral("该合同尚未结算，车辆仍在租，不能%1。").arg(action));
    if (!settled && isSettled) call.refuse(QStringLiteral("该合同已经结算，不能%1。").arg(action));
    return r;
}

// The vehicle row of the contract named by the HireID argument, taken before anything of the
// contract is read, as a settlement takes it: one that went ahead is seen in what is read next.
void holdContractVehicle(ProcedureCall& call) {
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = Status WHERE VehicleItemID = "
                             "(SELECT VehicleItemID FROM hire WHERE HireID = :HireID)"));
}

// Sets the fee row's columns; a contract without a fee row gets one.
void writeFees(ProcedureCall& call, const QStringList& columns, const QStringList& params) {
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i) sets << columns[i] + QStringLiteral(" = :") + params[i];
    if (call.execCount(QStringLiteral("UPDATE hirefee SET %1 WHERE HireID = :HireID").arg(sets.join(QStringLiteral(", ")))) > 0)
        return;
    call.exec(QStringLiteral("INSERT INTO hirefee (HireID, %1) VALUES (:HireID, :%2)")
                  .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", :"))));
}

// ---------------------------------------------------------------------------
// The hire writes: the contract and its fee row are stored and the vehicle is
// taken ("租出") in one unit, the vehicle only while it is free. A vehicle that
// another desk has just rented, a contract number already used or a customer
// that is gone refuses the whole write.

std::unique_ptr<RowSet> storeHire(ProcedureCall& call, bool withDriver) {
    asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
    asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    const auto on = asWhen(call, "DateOn", QStringLiteral("计费起始时间"), true, WhenForm::DateTime);
    const auto off = asWhen(call, "DateOffYuJu", QStringLiteral("计费终止时间"), true, WhenForm::DateTime);
    requireInOrder(call, on, off, QStringLiteral("计费终止时间不能早于计费起始时间，合同未保存。"));
    if (!withDriver) {
        const auto out = asWhen(call, "DateOn1", QStringLiteral("实际发车时间"), false, WhenForm::DateTime);
        const auto back = asWhen(call, "DateOffYuJu1", QStringLiteral("实际还车时间"), false, WhenForm::DateTime);
        requireInOrder(call, out, back, QStringLiteral("实际还车时间不能早于实际发车时间，合同未保存。"));
    }
    asMoney(call, "Deposit", QStringLiteral("押金"));
    asMoney(call, "HireFee", QStringLiteral("租金总计"));
    asMoney(call, "yj", QStringLiteral("本次交款"));
    asMoney(call, "RZJ", QStringLiteral("日租金"));
    asNumber(call, "ZCTS", QStringLiteral("租车天数"), 2);
    // The reading at departure, kept as the text of its number.
    if (const auto km = readNumber(call.arg(QStringLiteral("CGLS")), QStringLiteral("出车公里数"), 4))
        call.setArg(QStringLiteral("CGLS"), km->toString());
    requireText(call, "PactID", QStringLiteral("合同编号不能为空，合同未保存。"));
    const QString pact = text(call, "PactID");

    const QSqlRecord customer =
        firstRow(call, QStringLiteral("SELECT Status, CustomerNumber FROM customer WHERE CustomerID = :CustomerID"));
    if (customer.isEmpty()) call.refuse(QStringLiteral("所选客户不存在，合同未保存。"));
    if (customerStopped(call, customer.value(0).toString(), customer.value(1).toString()))
        call.refuse(kServiceStopped);
    if (!firstRow(call, QStringLiteral("SELECT 1 FROM hire WHERE PactID = :PactID")).isEmpty())
        call.refuse(kPactTaken.arg(pact));

    // The vehicle's row held first: a second desk renting it, or reserving it, waits, and a desk
    // that went ahead is seen in the status read next.
    const QSqlRecord v = holdVehicle(call, call.arg(QStringLiteral("VehicleItemID")));
    if (v.isEmpty()) call.refuse(QStringLiteral("所选车辆不存在，合同未保存。"));
    const QString plate = v.value(QStringLiteral("SerialNumber")).toString().trimmed();
    if (v.value(QStringLiteral("TY")).toInt() != 0)
        call.refuse(QStringLiteral("车辆“%1”已停用，不能出租，合同未保存。").arg(plate));
    const QString status = v.value(QStringLiteral("Status")).toString().trimmed();
    if (status != QStringLiteral("待租"))
        call.refuse(QStringLiteral("车辆“%1”当前状态为“%2”，已不能出租，合同未保存。请另选车辆。").arg(plate, status));
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = '租出' WHERE VehicleItemID = :VehicleItemID"));

    // Another desk may have stored the same number a moment ago.
    writeUnique(call,
                withDriver
                    ? QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, Pawn, DateOn, DateOffYuJu, CGLS, "
                                     "CYL, Descriptio, HireModal, HireModal1, EmployeeName1, Driver, PCDD, RZJ, ZCTS) VALUES "
                                     "(:CustomerID, :VehicleItemID, :PactID, :Pawn, :DateOn, :DateOffYuJu, :CGLS, :CYL, "
                                     ":Descriptio, :HireModal, '代驾', :EmployeeName1, :Driver, :PCDD, :RZJ, :ZCTS)")
                    : QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, Pawn, DateOn, DateOffYuJu, "
                                     "DateOn1, DateOffYuJu1, CGLS, CYL, Descriptio, HireModal, HireModal1, EmployeeName1, "
                                     "PCDD, RZJ, ZCTS) VALUES (:CustomerID, :VehicleItemID, :PactID, :Pawn, :DateOn, "
                                     ":DateOffYuJu, :DateOn1, :DateOffYuJu1, :CGLS, :CYL, :Descriptio, :HireModal, "
                                     "'自驾', :EmployeeName1, :PCDD, :RZJ, :ZCTS)"),
                kPactTaken.arg(pact));
    call.exec(QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee, yj) "
                             "SELECT HireID, :Deposit, :HireFee, :yj FROM hire WHERE PactID = :PactID"));
    return nullptr;
}

// The amounts of a settled contract's correction, in parameter order, as the refusals name them.
struct Fee {
    const char* column;
    const char* caption;
};
const Fee kCorrectedFees[] = {{"Deposit", "押金"},       {"HireFee", "租金"},       {"TFee", "超时费用"},
                              {"DFee", "超距费用"},      {"DriverFee", "司机费用"}, {"CheSunFee", "高速费用"},
                              {"OilFee", "欠油费用"},    {"SumFee", "费用总计"},    {"SCF", "上门送车费"},
                              {"JYF", "事故救援费"},     {"TSF", "停驶损失费"},     {"ZJF", "加速折旧费"},
                              {"BZF1", "备注费用1"},     {"BZF2", "备注费用2"}};

// ---------------------------------------------------------------------------
// Member-account payments: the amount leaves the balance only where the
// balance covers it, computed in the statement so that two desks paying from
// one account at once both count.

// A payment from one copy of a member's balance; `side` +1 the account, -1 the customer row.
std::unique_ptr<RowSet> payFromAccount(ProcedureCall& call, const QString& table, const char* balance,
                                       const QString& what, int side) {
    const std::optional<Decimal> points = asNumber(call, "jf", QStringLiteral("积分"), 4);
    if (!points) call.setArg(QStringLiteral("jf"), QVariant::fromValue(Decimal()));
    // A payment takes money; one that only credits points may take none.
    const Decimal amount = points && !points->isZero() ? *asMoney(call, balance, QStringLiteral("付款金额"), true)
                                                       : asPayment(call, balance, QStringLiteral("付款金额"));
    const QString column = QLatin1String(balance);
    if (call.execCount(QStringLiteral("UPDATE %2 SET %1 = %1 - :%1, JF = JF + :jf "
                                      "WHERE CustomerNumber = :CustomerNumber AND %1 >= :%1")
                           .arg(column, table)) < 1) {
        // Read after the write, so that a desk that lost a race is told the balance the winner left.
        const QSqlRecord r =
            firstRow(call, QStringLiteral("SELECT %1 FROM %2 WHERE CustomerNumber = :CustomerNumber").arg(column, table));
        if (r.isEmpty())
            call.refuse(QStringLiteral("客户编号“%1”没有%2，未能付款。").arg(text(call, "CustomerNumber"), what));
        const std::optional<Decimal> held = Decimal::fromVariant(r.value(0));
        call.refuse(QStringLiteral("%1余额不足（余额 %2 元，需付 %3 元），未能付款。")
                        .arg(what, held ? held->toFixed(2) : QStringLiteral("0.00"), amount.toFixed(2)));
    }
    // The two copies of the balance move together or not at all: the other copy's payment of
    // the same amount belongs in the same unit, or the unit stores neither.
    if (amount > Decimal()) {
        const QString together = QStringLiteral("会员帐户与客户帐户须在同一事务中付同一金额，未能付款。");
        if (call.connection().depth() < 2) call.refuse(together);
        call.connection().countPaired(QStringLiteral("帐户付款|%1|%2|%3")
                                          .arg(text(call, "CustomerNumber").trimmed().toCaseFolded(), amount.toFixed(2),
                                               (points ? *points : Decimal()).toFixed(4)),
                                      side, together);
    }
    return nullptr;
}

}  // namespace

ZARV_PROCEDURES(hire) {
    // --- Open contracts ------------------------------------------------------

    catalog.add({QStringLiteral("OnHireSerach"), {}, {onHirePage(QStringLiteral(" WHERE %1 ORDER BY h.HireID").arg(kOpen))}});
    // A shop's contracts are those whose vehicle belongs to the shop.
    catalog.add({QStringLiteral("OnHireSerachR"), names({"R"}),
                 {onHirePage(QStringLiteral(" WHERE %1 AND vi.RShopName = :R ORDER BY h.HireID").arg(kOpen))}});
    catalog.add({QStringLiteral("OnHireSerachByID"), names({"HireID"}),
                 {onHirePage(QStringLiteral(" WHERE %1 AND h.HireID = :HireID").arg(kOpen))}});

    // Due back on a calendar day, and overdue at a date (due before that day, or before the
    // time given); soonest due first.
    const auto dueOn = [](const QString& shop) {
        return [shop](ProcedureCall& call) -> std::unique_ptr<RowSet> {
            const DateText day{calendarDay(call)};
            return call.rows(onHireFor(call, QStringLiteral(" WHERE %1 AND h.DateOffYuJu >= :DayStart AND "
                                                         "h.DateOffYuJu < :DayEnd%2 ORDER BY h.DateOffYuJu, h.HireID")
                                              .arg(kOpen, shop)),
                             {{QStringLiteral("DayStart"), rangeStart(day)}, {QStringLiteral("DayEnd"), rangeEnd(day)}});
        };
    };
    const auto overdueAt = [](const QString& shop) {
        return [shop](ProcedureCall& call) -> std::unique_ptr<RowSet> {
            const std::optional<DateText> at = readWhen(call, "DateOffYuJu", QStringLiteral("逾期日期"), true);
            return call.rows(onHireFor(call, QStringLiteral(" WHERE %1 AND h.DateOffYuJu < :Until%2 "
                                                         "ORDER BY h.DateOffYuJu, h.HireID")
                                              .arg(kOpen, shop)),
                             {{QStringLiteral("Until"), rangeStart(*at)}});
        };
    };
    const QString byShop = QStringLiteral(" AND vi.RShopName = :R");
    catalog.add({.name = QStringLiteral("OnHireSerachByDate"), .params = names({"yy", "mm", "dd"}), .body = dueOn({})});
    catalog.add({.name = QStringLiteral("OnHireSerachByDateR"), .params = names({"yy", "mm", "dd", "R"}),
                 .body = dueOn(byShop)});
    catalog.add({.name = QStringLiteral("OnHireSerachByDateOut"), .params = names({"DateOffYuJu"}), .body = overdueAt({})});
    catalog.add({.name = QStringLiteral("OnHireSerachByDateOutR"), .params = names({"DateOffYuJu", "R"}),
                 .body = overdueAt(byShop)});

    catalog.add({QStringLiteral("OnHireSerachByCN"), names({"CustomerNumber"}),
                 {onHirePage(QStringLiteral(" WHERE %1 AND c.CustomerNumber = :CustomerNumber ORDER BY h.HireID").arg(kOpen))}});
    catalog.add({QStringLiteral("OnHireSerachBySN"), names({"SerialNumber"}),
                 {onHirePage(QStringLiteral(" WHERE %1 AND vi.SerialNumber = :SerialNumber ORDER BY h.HireID").arg(kOpen))}});
    catalog.add({QStringLiteral("OnHireSerachByVN"), names({"VehicleName"}),
                 {onHirePage(QStringLiteral(" WHERE %1 AND v.VehicleName = :VehicleName ORDER BY h.HireID").arg(kOpen))}});
    catalog.add({QStringLiteral("OnHireSerachByPactID"), names({"PactID"}),
                 {onHirePage(QStringLiteral(" WHERE %1 AND h.PactID = :PactID").arg(kOpen))}});

    // A customer's vehicles on hire; and all of a customer's contracts, open and settled.
    catalog.add({QStringLiteral("ZuLinZhong"), names({"CustomerID"}),
                 {{QStringLiteral("SELECT c.CustomerName, v.VehicleName, vi.SerialNumber, h.DateOn") + kFrom +
                   QStringLiteral(" WHERE %1 AND h.CustomerID = :CustomerID ORDER BY h.HireID").arg(kOpen)}}});
    catalog.add({QStringLiteral("CustomerOrder"), names({"CustomerID"}),
                 {settledPage(QStringLiteral(" WHERE h.CustomerID = :CustomerID ORDER BY h.HireID"))}});

    // --- The vehicle of a new contract and the pledge kinds ---------------------

    // Any vehicle by its ID, withdrawn or not, with its model's prices.
    catalog.add({QStringLiteral("HireVeSearchByID"), names({"VehicleItemID"}),
                 {{QStringLiteral(
                     "SELECT vi.VehicleItemID, vi.SerialNumber, vi.DatePurchased, v.Deposit, vi.Color, v.VehicleName, "
                     "v.DailyHireCharge, v.MonthHireCharge, v.WeekHireCharge, v.HourPaiy, v.\"limit\", v.UnitPaiy, "
                     "vi.RShopName, vi.Status1, v.DailyHireChargeW AS DailyHireChargew, v.MonthHireCharge3, "
                     "v.MonthHireCharge6, v.MonthHireCharge12, vi.BS FROM vehicleitem vi "
                     "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID WHERE vi.VehicleItemID = :VehicleItemID")}}});
    catalog.add({QStringLiteral("PawnSerach"), {}, {{QStringLiteral("SELECT PawnID, PawnName FROM pawn ORDER BY PawnID")}}});

    // --- Vehicles awaiting hire: in service and free; one held by a reservation window is listed ---

    catalog.add({QStringLiteral("HireVeSearch"), names({"VehicleName"}),
                 {{kFreeByModel + QStringLiteral(" ORDER BY vi.VehicleItemID")}}});
    catalog.add({QStringLiteral("HireVeSearch1"), names({"VehicleName"}),
                 {{kFreeByModel + QStringLiteral(" ORDER BY vi.VehicleItemID")}}});
    catalog.add({QStringLiteral("HireVeSearch1R"), names({"VehicleName", "Rshopname"}),
                 {{kFreeByModel + QStringLiteral(" AND vi.RShopName = :Rshopname ORDER BY vi.VehicleItemID")}}});
    catalog.add({QStringLiteral("VehicleSerachByTypeDZ"), names({"vehicletypename"}), {{kFreeByMake}}});
    catalog.add({QStringLiteral("VehicleSerachByTypeDZ1"), names({"vehicletypename"}), {{kFreeByMake}}});

    // --- The contract print: one row per contract number, with its customer, vehicle and
    // model prices, the mode and driver, the days, the planned return as year, month and day and the
    // start hour.
    catalog.add({QStringLiteral("HireCarDrp"), names({"PactID"}),
                 {{QStringLiteral(
                     "SELECT h.PactID AS pactid, h.Pawn AS pawn, c.CustomerName AS customername, c.Address AS address, "
                     "c.Phone AS phone, c.DPhone AS dphone, c.Charter AS charter, c.Contract AS contract, c.Card AS card, "
                     "c.Fax AS fax, c.CType AS ctype, c.Discount AS discount, c.PostIDJ AS postidj, "
                     "c.DBRName AS dbrname, c.DBRSFZ AS dbrsfz, c.DBRPhone AS dbrphone, c.DBRMP AS dbrmp, "
                     "v.VehicleName AS vehiclename, vi.Color AS color, vi.SerialNumber, vi.MoID AS moid, "
                     "vi.BodyID AS bodyid, vi.RShopName AS rshopname, h.DateOn AS dateon, h.DateOffYuJu AS dateoffyuju, "
                     "h.CGLS AS cgls, h.CYL AS cyl, h.RZJ AS rzj, h.ZCTS AS zcts, v.DailyHireCharge AS dailyhirecharge, "
                     "v.WeekHireCharge AS weekhirecharge, v.MonthHireCharge AS monthhirecharge, "
                     "v.MonthHireCharge3 AS monthhirecharge3, v.MonthHireCharge6 AS monthhirecharge6, "
                     "v.MonthHireCharge12 AS monthhirecharge12, v.HourPaiy AS hourpaiy, v.\"limit\" AS \"limit\", "
                     "v.UnitPaiy AS unitpaiy, f.Deposit AS deposit, f.yj AS yj, f.HireFee AS hirefee, "
                     "h.HireModal AS hiremodal, h.HireModal1 AS hiremodal1, h.Driver AS driver, h.Descriptio AS descriptio, "
                     "CAST(substr(h.DateOffYuJu, 1, 4) AS INTEGER) AS nian, CAST(substr(h.DateOffYuJu, 6, 2) AS INTEGER) AS yue, "
                     "CAST(substr(h.DateOffYuJu, 9, 2) AS INTEGER) AS ri, CAST(substr(h.DateOn, 12, 2) AS INTEGER) AS shi") +
                   kFrom + QStringLiteral(" WHERE h.PactID = :PactID")}}});

    // --- The hire writes ------------------------------------------------------------

    catalog.add({.name = QStringLiteral("HireAddNoDriver"),
                 .params = names({"CustomerID", "VehicleItemID", "DateOn", "DateOffYuJu", "DateOn1", "DateOffYuJu1", "CGLS",
                                  "CYL", "Descriptio", "Deposit", "Pawn", "PactID", "HireModal", "HireFee",
                                  "EmployeeName1", "PCDD", "yj", "RZJ", "ZCTS"}),
                 .body = [](ProcedureCall& call) { return storeHire(call, false); }});
    catalog.add({.name = QStringLiteral("HireAddDriver"),
                 .params = names({"CustomerID", "VehicleItemID", "DateOn", "DateOffYuJu", "EmployeeName1", "CGLS", "CYL",
                                  "Descriptio", "Deposit", "Pawn", "PactID", "HireModal", "HireFee", "PCDD", "Driver",
                                  "yj", "RZJ", "ZCTS"}),
                 .body = [](ProcedureCall& call) { return storeHire(call, true); }});

    // --- Settled contracts ------------------------------------------------------------

    catalog.add({QStringLiteral("CustomerOrderHis"), {},
                 {settledPage(QStringLiteral(" WHERE %1 ORDER BY h.HireID").arg(kSettled))}});
    // A shop's contracts are those whose vehicle belongs to the shop.
    catalog.add({QStringLiteral("CustomerOrderHisr"), names({"Rshopname"}),
                 {settledPage(QStringLiteral(" WHERE %1 AND vi.RShopName = :Rshopname ORDER BY h.HireID").arg(kSettled))}});
    catalog.add({QStringLiteral("CustomerOrderHisByPactID"), names({"PactID"}),
                 {settledPage(QStringLiteral(" WHERE %1 AND h.PactID = :PactID").arg(kSettled))}});
    catalog.add({QStringLiteral("CustomerOrderHisByVehicleName"), names({"VehicleName"}),
                 {settledPage(QStringLiteral(" WHERE %1 AND v.VehicleName = :VehicleName ORDER BY h.HireID").arg(kSettled))}});
    catalog.add({QStringLiteral("CustomerOrderHisByCuNumber"), names({"CustomerNumber"}),
                 {settledPage(QStringLiteral(" WHERE %1 AND c.CustomerNumber = :CustomerNumber ORDER BY h.HireID").arg(kSettled))}});
    catalog.add({QStringLiteral("CustomerOrderHisBySerialNumber"), names({"SerialNumber"}),
                 {settledPage(QStringLiteral(" WHERE %1 AND vi.SerialNumber = :SerialNumber ORDER BY h.HireID").arg(kSettled))}});
    catalog.add({QStringLiteral("CustomerOrderHisByID"), names({"HireID"}),
                 {settledPage(QStringLiteral(" WHERE %1 AND h.HireID = :HireID").arg(kSettled))}});
    // A settled contract by its number as it prints: the readings at departure and return,
    // and the days agreed under 出车天数.
    {
        const auto printed = [](const QString& days) -> QString {
            return QStringLiteral("SELECT h.PactID, c.CustomerName, v.VehicleName, vi.SerialNumber, vi.Color, h.DateOn, "
                                  "h.DateOff, h.CGLS, h.FGLS, h.CYL, h.FYL, %1 AS Pawn, f.Deposit, f.HireFee, "
                                  "f.DriverFee, f.CheSunFee, f.TFee, f.DFee, f.OilFee, f.OtherFee, f.SumFee, "
                                  "h.Descriptio")
                       .arg(days) +
                   kFrom + QStringLiteral(" WHERE %1 AND h.PactID = :pactid ORDER BY h.HireID").arg(kSettled);
        };
        catalog.add({QStringLiteral("EndHireByID"), names({"pactid"}),
                     {{printed(QStringLiteral("COALESCE(CAST(h.ZCTS AS TEXT), h.Pawn)")),
                       printed(QStringLiteral("COALESCE(CAST(trim_scale(h.ZCTS) AS TEXT), h.Pawn)"))}}});
    }
    // The dispatch place names the shop exactly.
    catalog.add({QStringLiteral("CustomerOrderHisByPCDD"), names({"pcdd"}),
                 {settledPage(QStringLiteral(" WHERE %1 AND h.PCDD = :pcdd ORDER BY h.HireID").arg(kSettled))}});

    // By return time: a period takes in both whole end days; before a day leaves that day out,
    // after a day leaves it out too (a time of day given is taken as it is). Earliest first.
    const auto returnedIn = [](bool withShop) {
        return [withShop](ProcedureCall& call) -> std::unique_ptr<RowSet> {
            const std::optional<DateText> from = readWhen(call, "Date1", QStringLiteral("开始日期"), true);
            const std::optional<DateText> to = readWhen(call, "Date2", QStringLiteral("结束日期"), true);
            return call.rows(settledFor(call, QStringLiteral(" WHERE %1 AND h.DateOff >= :From AND h.DateOff < :Until%2 "
                                                          "ORDER BY h.DateOff, h.HireID")
                                               .arg(kSettled, withShop ? QStringLiteral(" AND h.PCDD = :pcdd") : QString())),
                             {{QStringLiteral("From"), rangeStart(*from)}, {QStringLiteral("Until"), rangeEnd(*to)}});
        };
    };
    catalog.add({.name = QStringLiteral("CustomerOrderHisByDateOffIn"), .params = names({"Date1", "Date2"}),
                 .body = returnedIn(false)});
    catalog.add({.name = QStringLiteral("CustomerOrderHisByCuNumberDateOffInPCDD"),
                 .params = names({"Date1", "Date2", "pcdd"}),
                 .body = returnedIn(true)});
    catalog.add({.name = QStringLiteral("CustomerOrderHisByDateOffX"),
                 .params = names({"DateOff"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const std::optional<DateText> at = readWhen(call, "DateOff", QStringLiteral("还车日期"), true);
                     return call.rows(settledFor(call, QStringLiteral(" WHERE %1 AND h.DateOff < :Until ORDER BY h.DateOff, h.HireID")
                                                        .arg(kSettled)),
                                      {{QStringLiteral("Until"), rangeStart(*at)}});
                 }});
    catalog.add({.name = QStringLiteral("CustomerOrderHisByDateOffD"),
                 .params = names({"DateOff"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const std::optional<DateText> at = readWhen(call, "DateOff", QStringLiteral("还车日期"), true);
                     return call.rows(settledFor(call, QStringLiteral(" WHERE %1 AND h.DateOff >= :From ORDER BY h.DateOff, h.HireID")
                                                        .arg(kSettled)),
                                      {{QStringLiteral("From"), rangeEnd(*at)}});
                 }});

    // --- The rental-history prints: all contracts, by model, by customer and by
    // plate, of all of them or one, over the four scopes of the return date;
    // each grouped print comes in the order of its groups.
    {
        const char* byTime = "h.DateOff, h.HireID";
        const char* byModel = "v.VehicleName, h.DateOff, h.HireID";
        const char* byCustomer = "c.CustomerName, h.DateOff, h.HireID";
        const char* byPlate = "vi.SerialNumber, h.DateOff, h.HireID";
        const char* model = "v.VehicleName";
        const char* customer = "c.CustomerNumber";
        const char* plate = "vi.SerialNumber";
        const struct {
            const char* name;
            std::vector<const char*> params;
            const char* column;
            const char* value;
            Scope scope;
            const char* order;
        } prints[] = {
            {"CustomerOrderHisPactID", {}, nullptr, nullptr, Scope::All, "h.PactID, h.HireID"},
            // One procedure grouped three ways: by model, customer or plate.
            {"CustomerOrderHisByVehicleNameDrp", {}, nullptr, nullptr, Scope::All, byModel},
            {"CustomerOrderHisVehicleNameDrp", {"VehicleName"}, model, "VehicleName", Scope::All, byTime},
            {"HireHisPVEAll", {"vehiclename"}, model, "vehiclename", Scope::All, byTime},
            {"CustomerOrderHisByVeNameDateOffD", {"DateOff", "Vehiclename"}, model, "Vehiclename", Scope::After, byTime},
            {"CustomerOrderHisByVeNameDateOffX", {"DateOff", "Vehiclename"}, model, "Vehiclename", Scope::Before, byTime},
            {"CustomerOrderHisByVeNameDateOffIn", {"VehicleName", "Date1", "Date2"}, model, "VehicleName", Scope::Between,
             byTime},
            {"CustomerOrderHisCuNameAll", {"CustomerNumber"}, customer, "CustomerNumber", Scope::All, byTime},
            {"CustomerOrderHisCuNameDateOffD", {"CustomerNumber", "DateOff"}, customer, "CustomerNumber", Scope::After,
             byTime},
            {"CustomerOrderHisCuNameDateOffX", {"CustomerNumber", "DateOff"}, customer, "CustomerNumber", Scope::Before,
             byTime},
            {"CustomerOrderHisCuNameDateOffIn", {"customernumber", "Date1", "Date2"}, customer, "customernumber",
             Scope::Between, byTime},
            {"CustomerOrderHisByCuNumberDateOffD", {"DateOff"}, nullptr, nullptr, Scope::After, byCustomer},
            {"CustomerOrderHisByCuNumberDateOffX", {"DateOff"}, nullptr, nullptr, Scope::Before, byCustomer},
            {"CustomerOrderHisByCuNameDateOffIn", {"Date1", "Date2"}, nullptr, nullptr, Scope::Between, byCustomer},
            {"CustomerOrderHisSNOffD", {"DateOff"}, nullptr, nullptr, Scope::After, byPlate},
            {"CustomerOrderHisSNOffX", {"DateOff"}, nullptr, nullptr, Scope::Before, byPlate},
            {"CustomerOrderHisSNOffIn", {"Date1", "Date2"}, nullptr, nullptr, Scope::Between, byPlate},
            {"CustomerOrderHisVehicleSerialNumberDrp", {"SerialNumber"}, plate, "SerialNumber", Scope::All, byTime},
            {"HireHisPSNAll", {"SerialNumber"}, plate, "SerialNumber", Scope::All, byTime},
            {"CustomerOrderHisPSNOffD", {"DateOff", "SerialNumber"}, plate, "SerialNumber", Scope::After, byTime},
            {"CustomerOrderHisPSNOffX", {"DateOff", "SerialNumber"}, plate, "SerialNumber", Scope::Before, byTime},
            {"CustomerOrderHisPSNOffIn", {"Date1", "Date2", "SerialNumber"}, plate, "SerialNumber", Scope::Between,
             byTime},
        };
        for (const auto& p : prints) {
            QStringList params;
            for (const char* n : p.params) params << QLatin1String(n);
            addSettledPrint(catalog, p.name, params, p.column, p.value, p.scope, p.order);
        }
    }

    // --- Rent payments: open and settled contracts alike ---------------------------

    catalog.add({QStringLiteral("CustomerZFHis"), {}, {{kPaymentRow + QStringLiteral(" ORDER BY h.HireID")}}});
    catalog.add({QStringLiteral("CustomerZFHisR"), names({"R"}),
                 {{kPaymentRow + QStringLiteral(" WHERE vi.RShopName = :R ORDER BY h.HireID")}}});

    // --- A contract by its number, open or settled -------------------------------------

    catalog.add({QStringLiteral("CustomerByReHire"), names({"PactID"}),
                 {{QStringLiteral("SELECT c.DJZK, c.CustomerID, c.CustomerName, c.Address, c.Phone, c.Discount, "
                                  "c.Descriptio, c.CType, c.CustomerNumber, c.Card, c.Account FROM hire h "
                                  "JOIN customer c ON c.CustomerID = h.CustomerID WHERE h.PactID = :PactID")}}});
    catalog.add({QStringLiteral("VeByReHire"), names({"PactID"}),
                 {{QStringLiteral(
                     "SELECT vi.VehicleItemID, vi.SerialNumber, vi.DatePurchased, v.Deposit, vi.Color, v.VehicleName, "
                     "v.DailyHireCharge, v.MonthHireCharge, v.WeekHireCharge, v.HourPaiy, v.\"limit\", v.UnitPaiy, "
                     "vi.RShopName, h.Driver, h.EmployeeName1, v.DailyHireChargeW, v.MonthHireCharge3, v.MonthHireCharge6, "
                     "v.MonthHireCharge12 FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                     "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID WHERE h.PactID = :PactID")}}});
    catalog.add({QStringLiteral("DateOnOffReHire"), names({"PactID"}),
                 {{QStringLiteral("SELECT h.HireID, h.DateOn, h.DateOffYuJu, h.HireModal, h.PactID, f.yj FROM hire h "
                                  "LEFT JOIN hirefee f ON f.HireID = h.HireID WHERE h.PactID = :PactID")}}});
    // Every contract holds its number, so a new contract's number is tested against all of them.
    catalog.add({QStringLiteral("HireIDSerachByPactID"), names({"PactID"}),
                 {{QStringLiteral("SELECT PactID FROM hire WHERE PactID = :PactID")}}});

    // An extension of an open contract: the new planned return and remarks; the extra rent is
    // added to that of earlier extensions, to the amount paid and to the rent total in the
    // statement itself, so that two desks extending one contract at once both count (the total
    // the window passes is not needed). The days agreed grow by the days the planned return
    // moves, counted from the one stored when the vehicle's row is held. A negative extra rent
    // is refused, and so is a return that reaches into a reservation of the vehicle.
    catalog.add({.name = QStringLiteral("DateUpdate"),
                 .params = names({"PactID", "HireID", "DateOffYuJu", "XHireFee", "yj", "Descriptio"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "HireID", QStringLiteral("合同ID"));
                     const auto until =
                         asWhen(call, "DateOffYuJu", QStringLiteral("续租后的还车时间"), true, WhenForm::DateTime);
                     asMoney(call, "XHireFee", QStringLiteral("续交租金"), true);
                     asMoney(call, "yj", QStringLiteral("已交金额"));
                     const QString gone = QStringLiteral("未找到合同编号为“%1”的合同，未能续租。").arg(text(call, "PactID"));
                     const QSqlRecord r = firstRow(
                         call, QStringLiteral("SELECT Status, DateOn, DateOffYuJu, VehicleItemID FROM hire "
                                              "WHERE PactID = :PactID AND HireID = :HireID"));
                     if (r.isEmpty()) call.refuse(gone);
                     const QString settled = QStringLiteral("该合同已经结算，不能续租。");
                     if (r.value(0).toString().trimmed() == kSettledMark) call.refuse(settled);
                     requireInOrder(call, readDateText(r.value(1)), until,
                                    QStringLiteral("续租后的还车时间不能早于计费起始时间。"));
                     // The vehicle's row is locked as a reservation of it locks it, so the two take turns.
                     const QVariantHash vehicle{{QStringLiteral("Vehicle"), r.value(3)},
                                                {QStringLiteral("Was"), r.value(2)}};
                     call.exec(QStringLiteral("UPDATE vehicleitem SET Status = Status WHERE VehicleItemID = :Vehicle"),
                               vehicle);
                     // A settlement takes the vehicle's row first too: one that went ahead has closed it
                     // (and a delete after it has removed it), and an extension that went ahead has moved
                     // the planned return.
                     const QSqlRecord held =
                         firstRow(call, QStringLiteral("SELECT Status, DateOffYuJu FROM hire WHERE HireID = :HireID"));
                     if (held.isEmpty()) call.refuse(gone);
                     if (held.value(0).toString().trimmed() == kSettledMark) call.refuse(settled);
                     const std::optional<DateText> was = readDateText(held.value(1));
                     const QVariantHash moved{{QStringLiteral("Days"), was ? int(was->date.daysTo(until->date)) : 0}};
                     if (!firstRow(call,
                                   QStringLiteral("SELECT 1 FROM yuding WHERE VehicleItemID = :Vehicle AND "
                                                  "DateOn <= :DateOffYuJu AND DateOff >= COALESCE(:Was, DateOff)"),
                                   vehicle)
                              .isEmpty())
                         call.refuse(QStringLiteral("该车在续租期内已被预定，不能续租到所选日期。"));
                     // Days agreed that were never stored stay so; remarks left empty keep the
                     // contract's (the window's box opens empty).
                     call.exec(QStringLiteral("UPDATE hire SET DateOffYuJu = :DateOffYuJu, Descriptio = CASE WHEN "
                                              "TRIM(COALESCE(:Descriptio, '')) = '' THEN Descriptio ELSE :Descriptio END, "
                                              "ZCTS = ZCTS + :Days WHERE HireID = :HireID"),
                               moved);
                     if (call.execCount(QStringLiteral("UPDATE hirefee SET XHireFee = COALESCE(XHireFee, 0) + :XHireFee, "
                                                       "yj = COALESCE(yj, 0) + :XHireFee, "
                                                       "HireFee = COALESCE(HireFee, 0) + :XHireFee WHERE HireID = :HireID")) < 1)
                         call.exec(QStringLiteral("INSERT INTO hirefee (HireID, XHireFee, yj, HireFee) "
                                                  "VALUES (:HireID, :XHireFee, :XHireFee, :XHireFee)"));
                     return nullptr;
                 }});

    // --- Corrections and deletion -----------------------------------------------------------

    // A settled contract's dates, daily rent and days agreed (CGLS and CYL as the windows name
    // them), return readings, amounts, remarks and dispatch place; its other fees stay.
    catalog.add({.name = QStringLiteral("HireUpdate"),
                 .params = names({"HireID", "DateOn", "DateOff", "CGLS", "FGLS", "CYL", "FYL", "Deposit", "Pawn",
                                  "HireModal", "HireFee", "TFee", "DFee", "DriverFee", "CheSunFee", "OilFee", "SumFee",
                                  "Descriptio", "SCF", "JYF", "TSF", "ZJF", "BZF1", "BZF2", "MS1", "MS2", "PCDD"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "HireID", QStringLiteral("合同ID"));
                     const auto on = asWhen(call, "DateOn", QStringLiteral("计费起始时间"), true, WhenForm::DateTime);
                     const auto off = asWhen(call, "DateOff", QStringLiteral("计费终止时间"), true, WhenForm::DateTime);
                     requireInOrder(call, on, off, QStringLiteral("计费终止时间不能早于计费起始时间。"));
                     asMoney(call, "CGLS", QStringLiteral("日租金"));
                     asNumber(call, "CYL", QStringLiteral("租车天数"), 2);
                     asNumber(call, "FGLS", QStringLiteral("回车公里数"), 4);
                     asNumber(call, "FYL", QStringLiteral("回车油量"), 4);
                     QStringList fees;
                     for (const Fee& fee : kCorrectedFees) {
                         asMoney(call, fee.column, QString::fromUtf8(fee.caption));
                         fees << QString::fromLatin1(fee.column);
                     }
                     // A delete that went ahead has removed the contract: no fee row is written for it.
                     holdContractVehicle(call);
                     contractOf(call, true, QStringLiteral("修改"));
                     call.exec(QStringLiteral(
                         "UPDATE hire SET DateOn = :DateOn, DateOff = :DateOff, RZJ = :CGLS, FGLS = :FGLS, ZCTS = :CYL, "
                         "FYL = :FYL, Pawn = :Pawn, HireModal = :HireModal, Descriptio = :Descriptio, PCDD = :PCDD "
                         "WHERE HireID = :HireID"));
                     writeFees(call, fees + QStringList{QStringLiteral("MS1"), QStringLiteral("MS2")},
                               fees + QStringList{QStringLiteral("MS1"), QStringLiteral("MS2")});
                     return nullptr;
                 }});
    // An open contract's dates, daily rent and days agreed (CGLS and Cyl as the windows name them),
    // amount paid, deposit, rent, remarks and dispatch place; the departure readings stay.
    catalog.add({.name = QStringLiteral("OnHireUpdate"),
                 .params = names({"HireID", "DateOn", "DateOffYuJu", "CGLS", "Cyl", "yj", "Deposit", "Pawn", "HireModal",
                                  "HireFee", "Descriptio", "PCDD"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "HireID", QStringLiteral("合同ID"));
                     const auto on = asWhen(call, "DateOn", QStringLiteral("计费起始时间"), true, WhenForm::DateTime);
                     const auto off =
                         asWhen(call, "DateOffYuJu", QStringLiteral("计费终止时间"), true, WhenForm::DateTime);
                     requireInOrder(call, on, off, QStringLiteral("计费终止时间不能早于计费起始时间。"));
                     asMoney(call, "CGLS", QStringLiteral("日租金"));
                     asNumber(call, "Cyl", QStringLiteral("租车天数"), 2);
                     asMoney(call, "yj", QStringLiteral("已交金额"));
                     asMoney(call, "Deposit", QStringLiteral("押金"));
                     asMoney(call, "HireFee", QStringLiteral("租金"));
                     // One settlement that went ahead is seen settled, one that comes after sees what this stored.
                     holdContractVehicle(call);
                     contractOf(call, false, QStringLiteral("修改"));
                     call.exec(QStringLiteral(
                         "UPDATE hire SET DateOn = :DateOn, DateOffYuJu = :DateOffYuJu, RZJ = :CGLS, ZCTS = :Cyl, "
                         "Pawn = :Pawn, HireModal = :HireModal, Descriptio = :Descriptio, PCDD = :PCDD WHERE HireID = :HireID"));
                     writeFees(call, {QStringLiteral("yj"), QStringLiteral("Deposit"), QStringLiteral("HireFee")},
                               {QStringLiteral("yj"), QStringLiteral("Deposit"), QStringLiteral("HireFee")});
                     return nullptr;
                 }});
    // Only a settled contract goes, with its fee row, receipts, reminders, held deposits,
    // inquiries and its ledger rows (every row of its number); an open one is refused,
    // so that no vehicle stays "租出" without a contract.
    catalog.add({.name = QStringLiteral("HireDelete"),
                 .params = names({"HireID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "HireID", QStringLiteral("合同ID"));
                     // In the lock order of the contract's money: a correction or an extension waiting for
                     // the vehicle finds the contract gone once this is stored.
                     holdContractVehicle(call);
                     const QSqlRecord r = contractOf(call, true, QStringLiteral("删除"));
                     const QString pact = r.value(1).toString().trimmed();
                     call.exec(QStringLiteral("DELETE FROM hirefee WHERE HireID = :HireID"));
                     if (!pact.isEmpty()) {
                         const QVariantHash number{{QStringLiteral("Pact"), pact}};
                         call.exec(QStringLiteral("DELETE FROM skjl WHERE BH = :Pact"), number);
                         call.exec(QStringLiteral("DELETE FROM fktx WHERE HTBH = :Pact"), number);
                         call.exec(QStringLiteral("DELETE FROM dzyj WHERE HTBH = :Pact"), number);
                         call.exec(QStringLiteral("DELETE FROM ask WHERE PactID = :Pact"), number);
                         call.exec(QStringLiteral("DELETE FROM yzhs WHERE BH = :Pact"), number);
                     }
                     call.exec(QStringLiteral("DELETE FROM hire WHERE HireID = :HireID"));
                     return nullptr;
                 }});

    // --- Inquiries about overdue contracts --------------------------------------------------

    // The open contract an inquiry is about, with its customer and vehicle.
    catalog.add({.name = QStringLiteral("OnHireSerachByDateOutAsk"),
                 .params = names({"HireID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "HireID", QStringLiteral("合同ID"));
                     return call.rows(QStringLiteral("SELECT h.PactID, c.CustomerNumber, c.CustomerName, c.Address, c.Phone, "
                                                     "h.Pawn, h.DateOn, h.DateOffYuJu, vi.SerialNumber, v.VehicleName, "
                                                     "c.Discount, h.Descriptio, vi.Color, h.CustomerID, h.VehicleItemID") +
                                      kFrom + QStringLiteral(" WHERE %1 AND h.HireID = :HireID").arg(kOpen));
                 }});
    catalog.add({.name = QStringLiteral("AskAdd"),
                 .params = names({"PactID", "CustomerID", "VehicleItemID", "AskModal", "Reson", "Descri", "EmployeeName",
                                  "HappenDate"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "PactID", QStringLiteral("合同编号不能为空，询问未保存。"));
                     asRecordId(call, "CustomerID", QStringLiteral("客户编号"));
                     asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
                     asWhen(call, "HappenDate", QStringLiteral("询问时间"), true, WhenForm::DateTime);
                     call.exec(QStringLiteral(
                         "INSERT INTO ask (PactID, CustomerID, VehicleItemID, AskModal, Reson, Descri, EmployeeName, "
                         "HappenDate) VALUES (:PactID, :CustomerID, :VehicleItemID, :AskModal, :Reson, :Descri, "
                         ":EmployeeName, :HappenDate)"));
                     return nullptr;
                 }});
    // Inquiries in the order they were made.
    catalog.add({QStringLiteral("AskSearch"), {}, {{kInquiryRow + QStringLiteral(" ORDER BY a.HappenDate, a.AskID")}}});
    catalog.add({QStringLiteral("AskSearchByPactID"), names({"PactID"}),
                 {{kInquiryRow + QStringLiteral(" WHERE a.PactID = :PactID ORDER BY a.HappenDate, a.AskID")}}});

    // --- Payment reminders and the member account -----------------------------------------------

    // A reminder opens with an empty status; its date is kept as a date and time, and the
    // moment it is written as the time its payment (jk) was taken. Returns the new reminder's
    // FKTXID.
    catalog.add({.name = QStringLiteral("FKTXAdd"),
                 .params = names({"htbh", "jk", "yk", "dateon", "Descri", "fkfs", "bh", "mc", "phone", "sn"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asMoney(call, "jk", QStringLiteral("缴款金额"));
                     asMoney(call, "yk", QStringLiteral("欠款金额"));
                     asWhen(call, "dateon", QStringLiteral("提醒日期"), false, WhenForm::DateTime);
                     const Dialect& dialect = Dialect::of(call.connection());
                     QSqlQuery q = call.exec(
                         dialect.insertReturningKey(
                             QStringLiteral("INSERT INTO fktx (HTBH, JK, YK, DateOn, Descri, FKFS, BH, MC, Phone, SN, FKSJ) "
                                            "VALUES (:htbh, :jk, :yk, :dateon, :Descri, :fkfs, :bh, :mc, :phone, :sn, :Paid)"),
                             QStringLiteral("FKTXID")),
                         {{QStringLiteral("Paid"), zarv::now()}});
                     return call.rows(QStringLiteral("SELECT FKTXID FROM fktx WHERE FKTXID = :NewID"),
                                      {{QStringLiteral("NewID"), dialect.insertedKey(q)}});
                 }});
    // A payment from the member account (jf) and its copy in the customer row: refused for an
    // account that is not there, for a balance that does not cover the amount, and unless
    // the other copy pays the same amount in the same unit.
    catalog.add({.name = QStringLiteral("ZHJS"),
                 .params = names({"CustomerNumber", "ZHYE", "jf"}),
                 .body = [](ProcedureCall& call) {
                     return payFromAccount(call, QStringLiteral("jf"), "ZHYE", QStringLiteral("会员帐户"), +1);
                 }});
    catalog.add({.name = QStringLiteral("ZHJS1"),
                 .params = names({"CustomerNumber", "Account", "jf"}),
                 .body = [](ProcedureCall& call) {
                     return payFromAccount(call, QStringLiteral("customer"), "Account", QStringLiteral("客户帐户"), -1);
                 }});
}

}  // namespace zarv::db

// Procedures of repairs: repair shops, repair types and items, sending a
// vehicle to repair and completing it, changing and deleting a repair, the
// repair history and its finders, the vehicles in repair.
//
// A vehicle is in repair ("修理") while it has an open repair, one without an
// end: sending takes a vehicle in service only while it is "待租"; completing,
// moving the repair to another vehicle or deleting it gives the vehicle back
// ("待租", or "预定" while it has a reservation). The vehicle's row is taken
// before the repair's. Finders match the whole value; their date scopes are
// those of Finders.h, on the end of the repair, so open repairs appear only
// without one.
// Lists come in entry order; a vehicle's shop is the one it stands in now.
#include <QSqlRecord>
#include <algorithm>

#include "Finders.h"

namespace zarv::db {

namespace {

// Stored text of vehicleitem.Status. takeVehicle writes it and freeVehicle compares with it, so a
// changed wording would leave vehicles already marked with the old one out of freeVehicle's reach.
const QString kInRepair = QStringLiteral("修理");
const QString kSendable = QStringLiteral("待租");

// Has no WHERE of its own, so each reader adds its own condition or order, beginning with a space.
const QString kShopRow =
    QStringLiteral("SELECT RepairShopID, RepairShopName, Address, Phone, Email, Contract FROM repairshop");

// Left joins keep a repair in the lists even when its vehicle or model row is gone; the name and
// plate then come back null, and a search by plate can't match it. It stands before kFixRow
// because that string is built from this one at start-up, in order of declaration.
const QString kFixFrom = QStringLiteral(
    " FROM fix f LEFT JOIN vehicleitem vi ON vi.VehicleItemID = f.VehicleItemID "
    "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID");
// Every column a repair list, a finder or the repair's own read takes.
const QString kFixRow = QStringLiteral(
    "SELECT f.FixID, v.VehicleName, vi.SerialNumber, f.RepairShopName AS RepairshopName, f.FixTypeName, f.FixName, "
    "f.DateOn, f.DateOff, f.FeeFix, f.EmployeeName, f.Descr, f.BH, f.DateOffYJ, f.FeeYuJi, f.VehicleItemID") + kFixFrom;

// Decides by open repairs, not by the Status column. EXISTS yields a vehicle once even if several
// open repairs name it, where a join would repeat it. The text ends inside a WHERE, so a further
// condition is appended with AND, as VehicleSerachInFixR does.
const QString kInFixRow = QStringLiteral(
    "SELECT vi.VehicleItemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Status FROM vehicleitem vi "
    "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID "
    "WHERE EXISTS (SELECT 1 FROM fix f WHERE f.VehicleItemID = vi.VehicleItemID AND f.DateOff IS NULL)");

// One message for a repair that was missing when read and for one that a later UPDATE or DELETE no
// longer finds.
const QString kFixGone = QStringLiteral("该维修记录已不存在。");

// --- Repair shops ---------------------------------------------------------------------

void shopValues(ProcedureCall& call) {
    // The name is the only shop value checked here; address, phone, email and contract go to the
    // table as the call brings them.
    requireText(call, "RepairShopName", QStringLiteral("维修厂名称不能为空。"));
}
// Built from the name in the call, and used both for the check before the write and for the write
// itself, so the user reads the same message whichever of them refuses.
QString shopTaken(const ProcedureCall& call) {
    return QStringLiteral("维修厂“%1”已存在。").arg(text(call, "RepairShopName"));
}

// --- Repairs ----------------------------------------------------------------------------

// Takes the vehicle into repair while it is in service and "待租"; refuses it otherwise,
// saying what it is. Its row is held before its status is read, so a second desk waits for the
// first and then reads what the first made of it.
void takeVehicle(ProcedureCall& call, const QString& param) {
    // param names the call's argument that carries the vehicle. The value is bound again as
    // TakeVehicle, so the UPDATE below doesn't depend on what the procedure calls its parameter.
    const QSqlRecord v = holdVehicle(call, call.arg(param));
    // An empty record means no such vehicle. Each check here relies on refuse ending the call: if
    // it returned, the UPDATE at the end would still run.
    if (v.isEmpty()) call.refuse(QStringLiteral("所选车辆不存在，维修记录未保存。"));
    // A null TY reads as 0 and so counts as in service.
    if (v.value(QStringLiteral("TY")).toInt() != 0) call.refuse(QStringLiteral("该车辆已退营，不能送修。"));
    // Trimmed, so that blanks around the stored status don't make a vehicle for hire look like
    // something else.
    const QString status = v.value(QStringLiteral("Status")).toString().trimmed();
    // Tested apart from the general case only for its clearer message. A vehicle standing at "预定",
    // for example, passes this line and is refused by the next, which quotes "预定" to the user.
    if (status == kInRepair) call.refuse(QStringLiteral("该车已在修理中"));
    if (status != kSendable) call.refuse(QStringLiteral("该车辆当前状态为“%1”，不能送修。").arg(status));
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = :InRepair WHERE VehicleItemID = :TakeVehicle"),
              {{QStringLiteral("TakeVehicle"), call.arg(param)}, {QStringLiteral("InRepair"), kInRepair}});
}

// Gives the vehicle back once no open repair names it: "预定" while it has a reservation, else
// "待租", decided with its row held.
void freeVehicle(ProcedureCall& call, const QVariant& vehicle) {
    // Callers must have completed, moved or deleted their repair before they call this. While it
    // is still open under this vehicle, the query below finds it and the vehicle stays in repair.
    const QSqlRecord v = holdVehicle(call, vehicle);
    // Leaves the vehicle alone in two cases: its status is not "修理", so there is nothing to give
    // back and another status must not be overwritten, or a different open repair still names it.
    // A vehicle that no longer exists gives an empty status and so ends here too.
    if (v.value(QStringLiteral("Status")).toString().trimmed() != kInRepair ||
        !firstRow(call, QStringLiteral("SELECT 1 FROM fix WHERE VehicleItemID = :FreeVehicle AND DateOff IS NULL"),
                  {{QStringLiteral("FreeVehicle"), vehicle}})
             .isEmpty())
        return;
    // freeStatus chooses between the two statuses at this moment, so a reservation made while the
    // vehicle was in repair counts.
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = :Free WHERE VehicleItemID = :FreeVehicle"),
              {{QStringLiteral("FreeVehicle"), vehicle}, {QStringLiteral("Free"), freeStatus(call, vehicle)}});
}

// Start and expected end: the end counts its whole day.
void repairTimes(ProcedureCall& call) {
    // Shared by FixAdd and FixUpDate, whose parameters must therefore be called DateOn and
    // DateOffYJ.
    const std::optional<DateText> start = asWhen(call, "DateOn", QStringLiteral("开始时间"), true, WhenForm::DateTime);
    const std::optional<DateText> end = asWhen(call, "DateOffYJ", QStringLiteral("预计结束时间"), false, WhenForm::Date);
    // Compares the start with midnight after the expected end. With an end of 10 May, a start on
    // 10 May at 18:00 passes, being before 11 May 00:00, while a start at 11 May 00:00 is refused.
    // Without an expected end there is nothing to compare.
    if (start && end && moment(*start) >= QDateTime(end->date.addDays(1), QTime(0, 0)))
        call.refuse(QStringLiteral("预计结束时间有误"));
}

// The stored repair's vehicle and end; refuses a repair that is gone.
QSqlRecord storedFix(ProcedureCall& call) {
    // Reads FixID from the call itself, so the procedure must have checked that argument first.
    // VehicleItemID has to stay the first column: callers take it by position, as value(0).
    const QSqlRecord r =
        firstRow(call, QStringLiteral("SELECT VehicleItemID, DateOff, DateOn FROM fix WHERE FixID = :FixID"));
    if (r.isEmpty()) call.refuse(kFixGone);
    return r;
}

// Answers for the moment the record was read. That is why the procedures that change a repair read
// it again once they hold the vehicle's row.
bool isOpen(const QSqlRecord& fix) { return isBlank(fix.value(QStringLiteral("DateOff"))); }

}  // namespace

// Entries with a body check their arguments or take several steps; the others are a single
// statement run with the named parameters. A body that only writes returns nullptr, one that reads
// returns its rows. Names passed to names(), the placeholders in the SQL and the keys given to the
// checks must agree.
ZARV_PROCEDURES(repair) {
    // --- Repair shops: a name names one shop ---
    catalog.add({.name = QStringLiteral("RepairShopAdd"),
                 .params = names({"RepairShopName", "Address", "Phone", "Email", "Contract"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     shopValues(call);
                     // Compares the whole name as the database compares text; the name was found
                     // not empty just before.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM repairshop WHERE RepairShopName = :RepairShopName"),
                                   shopTaken(call));
                     writeUnique(call,
                                 QStringLiteral("INSERT INTO repairshop (RepairShopName, Address, Phone, Email, Contract) "
                                                "VALUES (:RepairShopName, :Address, :Phone, :Email, :Contract)"),
                                 shopTaken(call));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("RepairShopModify"),
                 .params = names({"RepairShopID", "RepairShopName", "Address", "Phone", "Email", "Contract"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "RepairShopID", QStringLiteral("维修厂编号"));
                     shopValues(call);
                     // Leaves out the shop's own row, so shop 3 can change its phone and keep its
                     // name, while giving it the name of shop 5 is refused.
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM repairshop WHERE RepairShopName = :RepairShopName "
                                                  "AND RepairShopID <> :RepairShopID"),
                                   shopTaken(call));
                     // The result is a count of rows; less than one is taken to mean that no shop
                     // with this number was there to change. Repairs keep their own copy of the
                     // shop's name, so a new name doesn't reach repairs already stored.
                     if (writeUnique(call,
                                     QStringLiteral("UPDATE repairshop SET RepairShopName = :RepairShopName, "
                                                    "Address = :Address, Phone = :Phone, Email = :Email, "
                                                    "Contract = :Contract WHERE RepairShopID = :RepairShopID"),
                                     shopTaken(call)) < 1)
                         call.refuse(QStringLiteral("该维修厂已不存在。"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("RepairShopDelete"),
                 .params = names({"RepairShopID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "RepairShopID", QStringLiteral("维修厂编号"));
                     // No check for repairs that name the shop: fix holds the name as text, not
                     // the shop's number, so past repairs go on showing it.
                     updateOrRefuse(call, QStringLiteral("DELETE FROM repairshop WHERE RepairShopID = :RepairShopID"),
                                    QStringLiteral("该维修厂已不存在。"));
                     return nullptr;
                 }});
    // Two spellings of one procedure with the same statement. Callers go by the name, so neither
    // can be dropped without looking for its users.
    for (const char* name : {"RepairShopSearch", "RepairShopSerach"})
        catalog.add({QLatin1String(name), {}, {{kShopRow + QStringLiteral(" ORDER BY RepairShopID")}}});
    catalog.add({.name = QStringLiteral("RepairShopSerach1"),
                 .params = names({"RepairShopID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "RepairShopID", QStringLiteral("维修厂编号"));
                     return call.rows(kShopRow + QStringLiteral(" WHERE RepairShopID = :RepairShopID"));
                 }});
    catalog.add({QStringLiteral("RepairShopSearchByName"), names({"RepairShopName"}),
                 {{kShopRow + QStringLiteral(" WHERE RepairShopName = :RepairShopName ORDER BY RepairShopID")}}});

    // --- Repair types and items: a type's name is not empty and names one type ---
    catalog.add({.name = QStringLiteral("FixTypeAdd"),
                 .params = names({"FixTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "FixTypeName", QStringLiteral("维修类别名称不能为空。"));
                     // The message is built once, after the name is known to be filled in, and
                     // serves both the check and the insert.
                     const QString taken = QStringLiteral("维修类别“%1”已存在。").arg(text(call, "FixTypeName"));
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM fixtype WHERE FixTypeName = :FixTypeName"), taken);
                     writeUnique(call, QStringLiteral("INSERT INTO fixtype (FixTypeName) VALUES (:FixTypeName)"), taken);
                     return nullptr;
                 }});
    // The type and its items.
    catalog.add({.name = QStringLiteral("FixTypeDeleteByName"),
                 .params = names({"FixTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The items go first, because they are found through the type's row. Were the
                     // type deleted before them, the inner SELECT would come back empty and the
                     // items would remain under a type number that no longer exists.
                     call.exec(QStringLiteral("DELETE FROM fixname WHERE FixTypeID IN "
                                              "(SELECT FixTypeID FROM fixtype WHERE FixTypeName = :FixTypeName)"));
                     // An unknown name deletes no items above and is refused here.
                     updateOrRefuse(call, QStringLiteral("DELETE FROM fixtype WHERE FixTypeName = :FixTypeName"),
                                    QStringLiteral("维修类别“%1”已不存在。").arg(text(call, "FixTypeName")));
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("FixTypeSerach"), {},
                 {{QStringLiteral("SELECT FixTypeID, FixTypeName FROM fixtype ORDER BY FixTypeID")}}});
    catalog.add({.name = QStringLiteral("FixNameAdd"),
                 .params = names({"FixTypeID", "FixName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FixTypeID", QStringLiteral("维修类别编号"));
                     requireText(call, "FixName", QStringLiteral("维修内容不能为空。"));
                     // The type must exist, or the item would show up in no list by type. The
                     // item's name isn't compared with others, so this procedure itself doesn't
                     // stop the same text from being entered twice under one type.
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM fixtype WHERE FixTypeID = :FixTypeID"),
                                     QStringLiteral("所选维修类别不存在，维修内容未保存。"));
                     call.exec(QStringLiteral("INSERT INTO fixname (FixTypeID, FixName) VALUES (:FixTypeID, :FixName)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FixNameSerach"),
                 .params = names({"FixTypeID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FixTypeID", QStringLiteral("维修类别编号"));
                     return call.rows(QStringLiteral(
                         "SELECT FixNameID, FixName FROM fixname WHERE FixTypeID = :FixTypeID ORDER BY FixNameID"));
                 }});
    // Items of every type together, without telling which type each belongs to.
    catalog.add({QStringLiteral("ShowFixName"), {},
                 {{QStringLiteral("SELECT FixNameID, FixName FROM fixname ORDER BY FixNameID")}}});
    // The same list as FixNameSerach for callers that hold the type's name instead of its number;
    // an unknown name gives no rows.
    catalog.add({QStringLiteral("FixNameSerachByFT"), names({"FixTypeName"}),
                 {{QStringLiteral("SELECT n.FixNameID, n.FixName FROM fixname n JOIN fixtype t ON t.FixTypeID = n.FixTypeID "
                                  "WHERE t.FixTypeName = :FixTypeName ORDER BY n.FixNameID")}}});

    // --- Sending a vehicle to repair and completing it ---
    catalog.add({.name = QStringLiteral("FixAdd"),
                 .params = names({"RepairShopName", "VehicleItemID", "EmployeeName", "FixTypeName", "FixName", "DateOn",
                                  "DateOffYJ", "FeeYuJi", "Descr", "bh"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Arguments are checked before the vehicle is touched, so a faulty entry is
                     // refused without holding its row.
                     asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
                     requireText(call, "bh", QStringLiteral("维修编号不能为空，维修记录未保存。"));
                     requireText(call, "RepairShopName", QStringLiteral("维修厂不能为空，维修记录未保存。"));
                     repairTimes(call);
                     asMoney(call, "FeeYuJi", QStringLiteral("预计费用"), true);
                     const QString taken = QStringLiteral("维修编号“%1”已被使用，维修记录未保存。").arg(text(call, "bh"));
                     // Looks at all repairs, completed ones too, so a repair number is not free
                     // again once its repair has ended.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM fix WHERE BH = :bh"), taken);
                     // Comes before the INSERT, so that a vehicle which can't be sent leaves no
                     // repair behind and the vehicle's row is taken first.
                     takeVehicle(call, QStringLiteral("VehicleItemID"));
                     // DateOff is not among the columns: a new repair has no end given, which is
                     // what makes it open for the finders and for FixComplete.
                     writeUnique(call,
                                 QStringLiteral("INSERT INTO fix (VehicleItemID, RepairShopName, EmployeeName, FixTypeName, "
                                                "FixName, DateOn, DateOffYJ, FeeYuJi, Descr, BH) VALUES (:VehicleItemID, "
                                                ":RepairShopName, :EmployeeName, :FixTypeName, :FixName, :DateOn, "
                                                ":DateOffYJ, :FeeYuJi, :Descr, :bh)"),
                                 taken);
                     return nullptr;
                 }});
    // Only an open repair of that vehicle, once.
    catalog.add({.name = QStringLiteral("FixComplete"),
                 .params = names({"FixID", "VehicleItemID", "DateOff", "FeeFix", "Descr"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FixID", QStringLiteral("维修记录编号"));
                     const int vehicle = asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
                     const std::optional<DateText> end =
                         asWhen(call, "DateOff", QStringLiteral("结束时间"), true, WhenForm::DateTime);
                     asMoney(call, "FeeFix", QStringLiteral("修理费用"), true);
                     // Held by the number the caller sent, before the repair is read; whether the
                     // repair really belongs to that vehicle is settled two lines below.
                     holdVehicle(call, vehicle);
                     const QSqlRecord fix = storedFix(call);
                     // If repair 12 belongs to vehicle 7 and the call says 9, it stops here,
                     // before either row is written.
                     if (fix.value(0).toInt() != vehicle) call.refuse(QStringLiteral("所选车辆不在维修中"));
                     // The start comes from the stored repair, since this call doesn't bring one.
                     requireInOrder(call, readDateText(fix.value(QStringLiteral("DateOn"))), end,
                                    QStringLiteral("结束时间不能早于开始时间。"));
                     // The condition on DateOff lets only the first completion through. A second
                     // one matches no row, gets a count of 0 and is refused, so the first end and
                     // fee stay as they were. Descr is replaced, not added to.
                     if (call.execCount(QStringLiteral("UPDATE fix SET DateOff = :DateOff, FeeFix = :FeeFix, "
                                                       "Descr = :Descr WHERE FixID = :FixID AND DateOff IS NULL")) < 1)
                         call.refuse(QStringLiteral("该维修记录已完成，不能重复完成。"));
                     // After the UPDATE, because freeVehicle looks for open repairs and would
                     // otherwise still find this one.
                     freeVehicle(call, vehicle);
                     return nullptr;
                 }});
    // Open repairs only; FixSerachByNumberHis below takes the completed ones as well.
    catalog.add({QStringLiteral("FixSerachByNumber"), names({"SerialNumber"}),
                 {{kFixRow + QStringLiteral(" WHERE vi.SerialNumber = :SerialNumber AND f.DateOff IS NULL ORDER BY f.FixID")}}});
    catalog.add({QStringLiteral("FixSerachByNumberHis"), names({"SerialNumber"}),
                 {{kFixRow + QStringLiteral(" WHERE vi.SerialNumber = :SerialNumber ORDER BY f.FixID")}}});
    // Two names for one read, which gives at most the one repair with that number, open or
    // completed.
    for (const char* name : {"FixHisByID", "FixSerachByID"})
        catalog.add({.name = QLatin1String(name),
                     .params = names({"FixID"}),
                     .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                         asRecordId(call, "FixID", QStringLiteral("维修记录编号"));
                         return call.rows(kFixRow + QStringLiteral(" WHERE f.FixID = :FixID"));
                     }});

    // --- Changing and deleting a repair ---
    catalog.add({.name = QStringLiteral("FixUpDate"),
                 .params = names({"FixID", "VehicleItemID", "RepairShopName", "EmployeeName", "FixTypeName", "FixName",
                                  "DateOn", "DateOffYJ", "FeeFix", "Descr"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FixID", QStringLiteral("维修记录编号"));
                     const int vehicle = asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
                     requireText(call, "RepairShopName", QStringLiteral("维修厂不能为空，维修记录未修改。"));
                     repairTimes(call);
                     asMoney(call, "FeeFix", QStringLiteral("修理费用"));
                     // This first read only tells which vehicle's row to hold; whether the repair
                     // is open is judged from the second read.
                     const int before = storedFix(call).value(0).toInt();
                     // Both vehicles' rows, the lower first, before the repair is read again under them.
                     holdVehicle(call, std::min(before, vehicle));
                     // Ordering by number instead of by old and new keeps two moves from blocking
                     // each other: one from 9 to 4 and one from 4 to 9 both take 4 first, so the
                     // second waits instead of holding what the first needs. With the vehicle
                     // unchanged, both calls name the same row.
                     holdVehicle(call, std::max(before, vehicle));
                     const QSqlRecord fix = storedFix(call);
                     // An open repair takes its new vehicle under the same rules as FixAdd. With
                     // the vehicle unchanged this must be skipped, since that vehicle is itself
                     // "修理" and takeVehicle would refuse it.
                     if (before != vehicle && isOpen(fix)) takeVehicle(call, QStringLiteral("VehicleItemID"));
                     // A completed repair is only a record, so its new vehicle has to exist but
                     // may have any status, and that status isn't changed.
                     if (before != vehicle && !isOpen(fix))
                         refuseIfMissing(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE VehicleItemID = :VehicleItemID"),
                                         QStringLiteral("所选车辆不存在，维修记录未修改。"));
                     // Writes neither DateOff, BH nor FeeYuJi, so a change here can't complete or
                     // reopen a repair and leaves its number and expected fee alone.
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE fix SET VehicleItemID = :VehicleItemID, RepairShopName = "
                                                   ":RepairShopName, EmployeeName = :EmployeeName, FixTypeName = "
                                                   ":FixTypeName, FixName = :FixName, DateOn = :DateOn, DateOffYJ = "
                                                   ":DateOffYJ, FeeFix = :FeeFix, Descr = :Descr WHERE FixID = :FixID"),
                                    kFixGone);
                     // Runs once the repair names the new vehicle, so it no longer counts against
                     // the old one. Another open repair on the old vehicle still keeps that one in
                     // repair.
                     if (before != vehicle) freeVehicle(call, before);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FixDelete"),
                 .params = names({"FixID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FixID", QStringLiteral("维修记录编号"));
                     // The repair is read once to learn its vehicle and again after the hold, so
                     // that whether it is open is judged with that row held.
                     holdVehicle(call, storedFix(call).value(0));
                     const QSqlRecord fix = storedFix(call);
                     updateOrRefuse(call, QStringLiteral("DELETE FROM fix WHERE FixID = :FixID"), kFixGone);
                     // Uses the record read before the DELETE, as the row itself is gone by now.
                     // Deleting a completed repair doesn't touch the vehicle, which may since have
                     // been hired out or sent to repair again.
                     if (isOpen(fix)) freeVehicle(call, fix.value(0));
                     return nullptr;
                 }});

    // --- The repair history ---
    catalog.add({QStringLiteral("FixHis"), {}, {{kFixRow + QStringLiteral(" ORDER BY f.FixID")}}});
    // RShopName comes from the vehicle's row and is not the repair shop. When a vehicle moves to
    // another shop, its whole repair history moves to that shop's list.
    catalog.add({QStringLiteral("FixHisR"), names({"R"}),
                 {{kFixRow + QStringLiteral(" WHERE vi.RShopName = :R ORDER BY f.FixID")}}});
    catalog.add({QStringLiteral("VehicleSerachInFix"), {},
                 {{kInFixRow + QStringLiteral(" ORDER BY vi.VehicleItemID")}}});
    // The AND continues the WHERE that kInFixRow ends with.
    catalog.add({QStringLiteral("VehicleSerachInFixR"), names({"R"}),
                 {{kInFixRow + QStringLiteral(" AND vi.RShopName = :R ORDER BY vi.VehicleItemID")}}});

    // --- Finders by repair shop, employee, model, plate and repair type, and by date alone ---
    struct Key {
        // First part of the finder's name; scopeSuffix supplies the rest.
        const char* name;
        // Column to match, written with the aliases of kFixFrom, because it becomes part of a
        // query built on kFixRow.
        const char* column;
        const char* param;
    };
    // A new row here gives one more finder for each entry of kDateScopes.
    const Key keys[] = {{"FixHisByRepairShop", "f.RepairShopName", "RepairShopName"},
                        {"FixHisByEmployee", "f.EmployeeName", "EmployeeName"},
                        {"FixHisByVeName", "v.VehicleName", "VehicleName"},
                        {"FixHisBySN", "vi.SerialNumber", "SerialNumber"},
                        {"FixHisByFixType", "f.FixTypeName", "FixTypeName"}};
    for (const Key& k : keys)
        for (const Scope scope : kDateScopes) {
            // Kept in a named variable so that the pointer from constData stays valid throughout
            // the addFinder call.
            const QByteArray name = QByteArray(k.name) + scopeSuffix(scope);
            addFinder(catalog, {name.constData(), &kFixRow, k.column, k.param, false, scope, "f.DateOff", "DateOff",
                                "DateOff1", "DateOff2", "f.FixID"});
        }
    // Finders with no key: the null column and parameter leave the date as the only condition.
    // Their names don't follow the suffix scheme of the loop above, so each is paired with its
    // scope by hand.
    for (const auto& [name, scope] : {std::pair{"FixHisByFixDateD", Scope::After},
                                      std::pair{"FixHisByFixDateX", Scope::Before},
                                      std::pair{"FixHisByDateIn", Scope::Between}})
        addFinder(catalog, {name, &kFixRow, nullptr, nullptr, false, scope, "f.DateOff", "DateOff", "DateOff1",
                            "DateOff2", "f.FixID"});
}

}  // namespace zarv::db

// Procedures of refuelling and the spare-parts store: refuellings and their
// finders, part types and parts, dealers, stock items and their finders, and
// the issue of stock items to vehicles.
//
// Finders by one name or plate match the whole value. Date scopes: "D" after
// the given day, "X" before it, "In" from the first day to the second, both
// whole; a time of day given counts to its second. Lists come in entry order.
#include <QSqlQuery>
#include <QSqlRecord>

#include "Finders.h"

namespace zarv::db {

namespace {

// The two Status words the issue code works with. takeItem writes this one when an issue takes an
// item, and freeItem replaces it only where it still stands, so both must use the same text to the
// character.
const QString kInUse = QStringLiteral("使用中");
// Written by freeItem alone. A newly entered stock item gets whatever Status its caller passes,
// not this word.
const QString kUsable = QStringLiteral("可用");

// ---------------------------------------------------------------------------
// The rows the procedures return.

const QString kOilFrom = QStringLiteral(
    " FROM AddOil a LEFT JOIN vehicleitem vi ON vi.VehicleItemID = a.VehicleItemID "
    "LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID");
// The refuelling lists.
const QString kOilList = QStringLiteral(
    "SELECT a.AddOilID, v.VehicleName, vi.SerialNumber, a.BH, a.DateOn, a.Quentity, a.BGLS, a.Price, a.ZongE, "
    "a.OilTypeName, a.OilName, a.EmployeeName, a.Descri") + kOilFrom;
// One refuelling with the keys of what it names (the prints read its number too).
const QString kOilOne = QStringLiteral(
    "SELECT a.AddOilID, v.VehicleName, vi.SerialNumber, a.BH, a.BGLS, a.DateOn, a.Quentity, a.Price, a.ZongE, "
    "a.OilTypeName, a.OilName, a.EmployeeName, a.Descri, a.VehicleItemID, "
    "(SELECT MIN(e.EmployeeID) FROM Employee e WHERE e.EmployeeName = a.EmployeeName) AS EmployeeID, a.GasID, "
    "a.OilTypeID, a.OilID, vi.RShopName") + kOilFrom;
// The finders' rows, with the station (refuellings are stored without one).
const QString kOilFound = QStringLiteral(
    "SELECT a.AddOilID, v.VehicleName, vi.SerialNumber, CAST(NULL AS TEXT) AS GasName, a.DateOn, a.Quentity, a.Price, "
    "a.ZongE, a.OilTypeName, a.OilName, a.EmployeeName, a.Descri") + kOilFrom;

// Left joins keep a stock item in the lists even when its part or the part's type is not found;
// the names then come back NULL instead of the row disappearing. The type is reached through the
// part, since an item stores only FittingsID.
const QString kItemFrom = QStringLiteral(
    " FROM fittingsitem i LEFT JOIN fittings f ON f.FittingsID = i.FittingsID "
    "LEFT JOIN fittingstype t ON t.FittingsTypeID = f.FittingsTypeID");
// Ends before FROM on purpose: kItemOne adds one more column behind it, and kItemFrom has to
// follow the last column. The result columns keep the order written here.
const QString kItemColumns = QStringLiteral(
    "SELECT i.FittingsItemID, t.FittingsTypeName, f.FittingsName, i.DealerName, i.Price, i.Status, i.DatePurchased, "
    "i.EmployeeName, i.Description, i.Tag");
// Put together when the program loads. Constants at namespace level in one source file are set up
// from top to bottom, so the columns and the joins must stay defined above the strings built from
// them.
const QString kItemRow = kItemColumns + kItemFrom;
// The item row plus the key of its employee. The item keeps only the employee's name, so the key
// is looked up by that name: with two employees of one name, say IDs 4 and 9, MIN gives 4, and
// with none it gives NULL. MIN also keeps the subquery to a single value, which a column needs.
const QString kItemOne = kItemColumns +
                         QStringLiteral(", (SELECT MIN(e.EmployeeID) FROM Employee e WHERE e.EmployeeName = "
                                        "i.EmployeeName) AS EmployeeID") +
                         kItemFrom;

// An issue reaches its part and type through the stock item, and its vehicle's name through the
// vehicle item. These are left joins too, so an issue stays listed when something it names is not
// found.
const QString kUseFrom = QStringLiteral(
    " FROM fittingsuse u LEFT JOIN fittingsitem i ON i.FittingsItemID = u.FittingsItemID "
    "LEFT JOIN fittings f ON f.FittingsID = i.FittingsID "
    "LEFT JOIN fittingstype t ON t.FittingsTypeID = f.FittingsTypeID "
    "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = u.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID");
// Dealer, price and tag are read from the stock item and not stored with the issue, so a later
// change to the item's price shows in the issues already made. The two keys at the end let a
// caller go from a listed issue to its item and vehicle.
const QString kUseColumns = QStringLiteral(
    "SELECT u.FittingsUseID, t.FittingsTypeName, f.FittingsName, i.DealerName, vi.SerialNumber, u.PutDate, "
    "u.EmployeeName, u.Descr, i.Tag, v.VehicleName, i.Price AS price, u.FittingsItemID, u.VehicleItemID");
// Used by the issue lists and by the finders that can return several rows; kUseOne is for the one
// that opens a single issue.
const QString kUseRow = kUseColumns + kUseFrom;
// Adds the employee's key in the same way as kItemOne, but by the name on the issue, which may
// differ from the employee who entered the item into stock.
const QString kUseOne = kUseColumns +
                        QStringLiteral(", (SELECT MIN(e.EmployeeID) FROM Employee e WHERE e.EmployeeName = "
                                       "u.EmployeeName) AS EmployeeID") +
                        kUseFrom;

// ---------------------------------------------------------------------------
// Argument checks: each stores the value as its column keeps it or refuses the
// call naming the field.

// ---------------------------------------------------------------------------
// The issue of stock items: an item is issued while an issue names it, and at
// most one issue does (a unique index on the issue's item stands behind the guard).

QString takenMessage(int item) {
    // One text for both ways of losing an item: the guard in takeItem that changes no row, and the
    // duplicate caught in storeIssue. The clerk reads the same message whichever of them stops the
    // call.
    return QStringLiteral("该零部件（编号 %1）已被领用，不能重复领用。").arg(item);
}

// Marks the item "使用中" while no issue names it; refuses an unknown or issued item. The
// row lock of the update makes a second desk wait for the first one's issue.
void takeItem(ProcedureCall& call, const QString& param) {
    // Expects the argument to have passed asRecordId already, as both callers make sure of; toInt
    // gives 0 for a value that is not a number, which would then be looked up as item 0.
    const int item = call.arg(param).toInt();
    // The statements below use bind names of their own, so they do not depend on which of the
    // call's arguments holds the item.
    const QVariantHash at{{QStringLiteral("TakeItem"), item}, {QStringLiteral("InUse"), kInUse}};
    // Asked first so that the two refusals stay apart: once the item is known to exist, an update
    // that changes no row means that it is issued, not that its number is wrong.
    if (firstRow(call, QStringLiteral("SELECT 1 FROM fittingsitem WHERE FittingsItemID = :TakeItem"), at).isEmpty())
        call.refuse(QStringLiteral("零部件（编号 %1）不存在。").arg(item));
    // The condition looks for an issue row and not at Status, which clerks can edit. Item 12
    // reading "使用中" with no issue can be taken; item 12 reading "可用" with an issue cannot. Test
    // and mark are one statement, so nothing comes between them. Fewer than one changed row is the
    // refusal.
    if (call.execCount(QStringLiteral("UPDATE fittingsitem SET Status = :InUse WHERE FittingsItemID = :TakeItem "
                                      "AND NOT EXISTS (SELECT 1 FROM fittingsuse u WHERE u.FittingsItemID = :TakeItem)"),
                       at) < 1)
        call.refuse(takenMessage(item));
}

// An item given back: one that reads "使用中" is usable again.
void freeItem(ProcedureCall& call, const QVariant& item) {
    // The condition on Status leaves any other text a clerk has given the item in the meantime as
    // it is. Changing no row is therefore a normal outcome here, which is why this runs through
    // exec and not updateOrRefuse. Call it only once the issue no longer names the item.
    call.exec(QStringLiteral("UPDATE fittingsitem SET Status = :Usable WHERE FittingsItemID = :FreeItem "
                             "AND Status = :InUse"),
              {{QStringLiteral("FreeItem"), item}, {QStringLiteral("Usable"), kUsable}, {QStringLiteral("InUse"), kInUse}});
}

// Runs a write that stores an issue's item; a duplicate is the other desk's issue.
void storeIssue(ProcedureCall& call, const QString& sql, int item) {
    // The statement takes its values from the call's own arguments; item is passed only for the
    // message.
    try {
        // The last stop for two desks issuing one item: if both have passed the guard in takeItem,
        // the unique index lets one write through and the other ends in the handler below.
        call.exec(sql);
    } catch (const DbError& e) {
        // Every duplicate is reported as the item being taken, so use this function only for
        // statements where the issue's item is the value that can collide.
        if (e.number() == errc::Duplicate) call.refuse(takenMessage(item));
        // Any other database error goes on unchanged, so that it is not mistaken for an item
        // already issued.
        throw;
    }
}

// Refuses with the caller's own message, so that the clerk learns which record was not saved.
void requireVehicle(ProcedureCall& call, const char* param, const QString& message) {
    // Only the name of the argument is put into the SQL text: "VehicleItemID" becomes the
    // placeholder :VehicleItemID, and the value itself is still bound. Pass a parameter name fixed
    // in the code here, not something a user typed.
    if (firstRow(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE VehicleItemID = :%1").arg(QLatin1String(param)))
            .isEmpty())
        call.refuse(message);
}

// The checks shared by adding an issue and both ways of changing one. They write nothing to the
// tables, so each caller runs them before it marks or moves an item.
void issueValues(ProcedureCall& call) {
    // The ID is checked before the lookup on the next line binds it.
    asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    // The issue lists would still show an issue whose vehicle is unknown, only without plate and
    // model, so a wrong vehicle has to be stopped here.
    requireVehicle(call, "VehicleItemID", QStringLiteral("所选车辆不存在，领用记录未保存。"));
    // The date of issue may be left out, unlike the time of a refuelling, and is kept as a day
    // without a time.
    asWhen(call, "PutDate", QStringLiteral("领用日期"), false, WhenForm::Date);
}

// The item the issue names now; refuses an issue that is gone.
int issuedItem(ProcedureCall& call) {
    // Read from the table and not taken from the caller, whose window may have been opened before
    // another desk moved the issue to a different item.
    const QSqlRecord r =
        firstRow(call, QStringLiteral("SELECT FittingsItemID FROM fittingsuse WHERE FittingsUseID = :FittingsUseID"));
    // Callers can rely on the issue having been there once this returns; that is why the writes
    // that follow it use plain exec.
    if (r.isEmpty()) call.refuse(QStringLiteral("该领用记录已不存在。"));
    // The row has the one column asked for above, so index 0 is the item's ID.
    return r.value(0).toInt();
}

// Leaves FittingsItemID out on purpose. Changing the item also means marking the new one and
// freeing the old one, so that goes through takeItem, storeIssue and freeItem. Any procedure that
// runs this must declare all five names as parameters.
const QString kUpdateIssue = QStringLiteral(
    "UPDATE fittingsuse SET VehicleItemID = :VehicleItemID, EmployeeName = :EmployeeName, PutDate = :PutDate, "
    "Descr = :Descr WHERE FittingsUseID = :FittingsUseID");

// ---------------------------------------------------------------------------
// Refuellings

const QString kRefuelGone = QStringLiteral("该加油记录已不存在。");

// The name of the meter reading is passed in because the two procedures spell it differently:
// "BGLS" when a refuelling is added, "bgls" when it is changed. The name must match the
// placeholder in the caller's statement.
void refuelValues(ProcedureCall& call, const char* bgls) {
    // Unlike the date of issue of a part, this time is required and keeps its time of day, which
    // the date finders compare against.
    asWhen(call, "DateOn", QStringLiteral("加油时间"), true, WhenForm::DateTime);
    asNumber(call, "Quentity", QStringLiteral("加油量"), 4, true);
    asNumber(call, "Price", QStringLiteral("单价"), 4, true);
    // The total is checked as a number of its own and stored as the caller gives it; it is not
    // worked out from quantity and price. With 40 at 7.50 the caller passes 300 itself.
    asNumber(call, "ZongE", QStringLiteral("总金额"), 2, true);
    // The one optional value of the five: a refuelling can be stored without a meter reading.
    asNumber(call, bgls, QStringLiteral("表公里数"), 4, false);
}

}  // namespace

// Running this only fills the catalog; the bodies run later, once per call. A write returns
// nullptr and a read returns its rows. Strings declared inside this function are gone by then, so
// a body that needs one captures it by value, while the constants at namespace level can be used
// directly.
ZARV_PROCEDURES(refuel) {
    // --- Refuellings: the record and its number; the ledger row is the caller's, in the same unit ---

    catalog.add({.name = QStringLiteral("OilAdd"),
                 .params = names({"VehicleItemID", "DateOn", "OilTypeName", "OilName", "Price", "Quentity", "ZongE",
                                  "EmployeeName", "Descri", "BGLS", "bh"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // All checks come before the insert, so a call that is refused has added no
                     // refuelling. The ID is checked first because the vehicle lookup binds it.
                     asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
                     // The plate and model shown in the lists come only through this ID, as the
                     // refuelling itself stores neither.
                     requireVehicle(call, "VehicleItemID", QStringLiteral("所选车辆不存在，加油记录未保存。"));
                     refuelValues(call, "BGLS");
                     // Needed before the search for the number below: an empty one is to be
                     // refused as missing, not compared with the numbers in use.
                     requireText(call, "bh", QStringLiteral("加油编号不能为空，加油记录未保存。"));
                     // Built once because two places refuse with it, the search before the insert
                     // and the handler after it.
                     const QString taken =
                         QStringLiteral("加油编号“%1”已被使用，加油记录未保存。").arg(text(call, "bh"));
                     // Catches the usual case of a number used earlier. It cannot rule out that
                     // another desk stores the same number between this search and the insert; the
                     // handler below deals with that.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM AddOil WHERE BH = :bh"), taken);
                     try {
                         call.exec(QStringLiteral(
                             "INSERT INTO AddOil (VehicleItemID, DateOn, OilTypeName, OilName, Price, Quentity, ZongE, "
                             "EmployeeName, Descri, BGLS, BH) VALUES (:VehicleItemID, :DateOn, :OilTypeName, :OilName, "
                             ":Price, :Quentity, :ZongE, :EmployeeName, :Descri, :BGLS, :bh)"));
                     } catch (const DbError& e) {
                         // A duplicate here means that the number was stored after the search
                         // found it free, so the clerk gets the same message as if the search had
                         // found it.
                         if (e.number() == errc::Duplicate) call.refuse(taken);
                         // Other database errors must not be reported as a number in use, so they
                         // pass through unchanged.
                         throw;
                     }
                     return nullptr;
                 }});
    // Vehicle, oil type, employee and refuelling number are not among the parameters and keep the
    // values stored when the refuelling was added.
    catalog.add({.name = QStringLiteral("OilAddUpdate"),
                 .params = names({"AddOilID", "DateOn", "OilName", "Price", "Quentity", "ZongE", "Descri", "bgls"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "AddOilID", QStringLiteral("加油记录编号"));
                     refuelValues(call, "bgls");
                     // No lookup beforehand is needed: an ID that matches no row changes nothing,
                     // and that is what gets refused.
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE AddOil SET DateOn = :DateOn, OilName = :OilName, Price = :Price, "
                                                   "Quentity = :Quentity, ZongE = :ZongE, Descri = :Descri, BGLS = :bgls "
                                                   "WHERE AddOilID = :AddOilID"),
                                    kRefuelGone);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("OilAddDelete"),
                 .params = names({"AddOilID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "AddOilID", QStringLiteral("加油记录编号"));
                     // The helper serves deletes as well as updates, since it goes by the rows
                     // affected. If two desks delete the same refuelling, the second is told that
                     // it no longer exists.
                     updateOrRefuse(call, QStringLiteral("DELETE FROM AddOil WHERE AddOilID = :AddOilID"), kRefuelGone);
                     return nullptr;
                 }});
    // A vehicle without refuellings, or an ID that is not known, gives an empty list and not a
    // refusal. The order is that of entry, so a refuelling entered late stands at the end even if
    // its DateOn is earlier.
    catalog.add({.name = QStringLiteral("AddOilHis"),
                 .params = names({"VehicleItemID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(QStringLiteral("SELECT AddOilID, Quentity, Price, ZongE, DateOn, EmployeeName "
                                                     "FROM AddOil WHERE VehicleItemID = :VehicleItemID ORDER BY AddOilID"));
                 }});
    // The short form of an entry: a name, its parameters and a statement, for procedures that need
    // no check and no body.
    catalog.add({QStringLiteral("AddOilSreach"), {}, {{kOilList + QStringLiteral(" ORDER BY a.AddOilID")}}});
    // The refuellings of the vehicles whose shop is the one given.
    catalog.add({QStringLiteral("AddOilSreachR"), names({"R"}),
                 {{kOilList + QStringLiteral(" WHERE vi.RShopName = :R ORDER BY a.AddOilID")}}});
    // Two names for the same query, so whatever is changed in its columns changes for the window
    // and the print alike.
    for (const char* name : {"AddOilSreachByID", "AddOilPrint"})
        catalog.add({.name = QLatin1String(name),
                     .params = names({"AddOilID"}),
                     .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                         // Checked before the query, so a malformed ID is refused, while a
                         // well-formed one that matches nothing gives an empty result.
                         asRecordId(call, "AddOilID", QStringLiteral("加油记录编号"));
                         return call.rows(kOilOne + QStringLiteral(" WHERE a.AddOilID = :AddOilID"));
                     }});

    // --- Refuelling finders by plate, model, employee, date and station ---

    struct Key {
        // Goes between the common start of the name and the scope's suffix: "SN" with the scope
        // after a day gives "AddOilSreachBySND".
        const char* suffix;
        // The SQL expression compared with the argument; null means that the finder goes by date
        // alone.
        const char* column;
        // The call's parameter holding the value to look for; null together with column.
        const char* param;
    };
    // Each row is combined with the scopes in the loop below, so one more row here adds a whole
    // group of finders. The names built from it are what callers ask for, so changing a suffix
    // renames every procedure of that group.
    const Key oilKeys[] = {{"SN", "vi.SerialNumber", "SerialNumber"},
                           {"Ve", "v.VehicleName", "VehicleName"},
                           {"Em", "a.EmployeeName", "EmployeeName"},
                           {"Date", nullptr, nullptr},
                           // A refuelling keeps no station, so a station finds none.
                           {"Gas", "CAST(NULL AS TEXT)", "GasName"}};
    // Builds one finder for each pair of key and scope, all with the same columns and the same
    // order, so that one table in the caller can show the result of any of them.
    for (const Key& k : oilKeys)
        for (const Scope scope : kDateScopes) {
            // The key without a column combined with the scope without a date would have no
            // condition at all and would list every refuelling, which AddOilSreach already does.
            if (!k.column && scope == Scope::All) continue;
            // The joined name lives only for this pass of the loop, so whatever addFinder keeps of
            // it has to be a copy. kOilFound is different: it stays for the life of the program
            // and can be passed by address.
            const QByteArray name = QByteArray("AddOilSreachBy") + k.suffix + scopeSuffix(scope);
            // The values go by position: name, rows, key column and its parameter, whether the key
            // is a record ID, scope, date column, the parameter for a single day, the two for a
            // range, and the order. Swapping two of the same kind still compiles, so check the
            // order when editing.
            addFinder(catalog, {name.constData(), &kOilFound, k.column, k.param, false, scope, "a.DateOn",
                                "DateOn", "DateOn1", "DateOn2", "a.AddOilID"});
        }

    // --- Part types and parts ---

    catalog.add({.name = QStringLiteral("FittingsTypeAdd"),
                 .params = names({"FittingsTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Comes before the search for the name, so that a blank name gets its own
                     // message.
                     requireText(call, "FittingsTypeName", QStringLiteral("零部件类型名称不能为空。"));
                     const QString taken =
                         QStringLiteral("零部件类型“%1”已存在。").arg(text(call, "FittingsTypeName"));
                     // Works as for a refuelling's number: the search answers the usual case, and
                     // the handler around the insert answers the desk that was a moment too late.
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM fittingstype WHERE FittingsTypeName = :FittingsTypeName"),
                                   taken);
                     try {
                         call.exec(QStringLiteral("INSERT INTO fittingstype (FittingsTypeName) VALUES (:FittingsTypeName)"));
                     } catch (const DbError& e) {
                         // Same message as the search above, because for the clerk it is the same
                         // situation.
                         if (e.number() == errc::Duplicate) call.refuse(taken);
                         throw;
                     }
                     return nullptr;
                 }});
    // The type of that ID, only while it has no parts.
    catalog.add({.name = QStringLiteral("FittingsTypeDelete"),
                 .params = names({"FittingsTypeName", "FittingsTypeID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsTypeID", QStringLiteral("零部件类型编号"));
                     // The parts refer to their type by ID and take its name from it through a
                     // join. Removing a type still in use would leave its parts without a type
                     // name in the stock and issue lists.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM fittings WHERE FittingsTypeID = :FittingsTypeID"),
                                   QStringLiteral("零部件类型无法删除，有具体内容"));
                     // Reached only when no part names the type, so changing no row here means
                     // that the type itself is gone.
                     updateOrRefuse(call, QStringLiteral("DELETE FROM fittingstype WHERE FittingsTypeID = :FittingsTypeID"),
                                    QStringLiteral("该零部件类型已不存在。"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FittingsTypeSerach"),
                 .params = {},
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(QStringLiteral(
                         "SELECT FittingsTypeID, FittingsTypeName FROM fittingstype ORDER BY FittingsTypeID"));
                 }});
    catalog.add({.name = QStringLiteral("FittingsTypeIDSerach"),
                 .params = names({"FittingsTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Returns the ID for a type name the caller already has; the whole name must
                     // match, and a name not found gives an empty list.
                     return call.rows(QStringLiteral("SELECT FittingsTypeID, FittingsTypeName FROM fittingstype "
                                                     "WHERE FittingsTypeName = :FittingsTypeName ORDER BY FittingsTypeID"));
                 }});
    catalog.add({.name = QStringLiteral("FittingsAdd"),
                 .params = names({"FittingsTypeID", "FittingsName", "Standard", "FitVehicle", "Description"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsTypeID", QStringLiteral("零部件类型编号"));
                     requireText(call, "FittingsName", QStringLiteral("零部件名称不能为空"));
                     // Without this a part could be stored under a type that does not exist. It
                     // would be missing from FittingsSerachByName, which joins the type, and would
                     // appear without a type name in the stock lists.
                     refuseIfMissing(call,
                                     QStringLiteral("SELECT 1 FROM fittingstype WHERE FittingsTypeID = :FittingsTypeID"),
                                     QStringLiteral("所选零部件类型不存在，零部件未保存。"));
                     call.exec(QStringLiteral("INSERT INTO fittings (FittingsTypeID, FittingsName, Standard, FitVehicle, "
                                              "Description) VALUES (:FittingsTypeID, :FittingsName, :Standard, "
                                              ":FitVehicle, :Description)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FittingsUpdate"),
                 .params = names({"FittingsID", "FittingsName", "Standard", "FitVehicle", "Description"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsID", QStringLiteral("零部件编号"));
                     requireText(call, "FittingsName", QStringLiteral("零部件名称不能为空"));
                     // The type is not a parameter, so a part stays under the type it was added
                     // to. Since stock items and issues read the part's name through joins, a new
                     // name shows at once in their lists, for old entries too.
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE fittings SET FittingsName = :FittingsName, Standard = :Standard, "
                                                   "FitVehicle = :FitVehicle, Description = :Description "
                                                   "WHERE FittingsID = :FittingsID"),
                                    QStringLiteral("该零部件已不存在。"));
                     return nullptr;
                 }});
    // Only a part without stock items.
    catalog.add({.name = QStringLiteral("FittingsDelete"),
                 .params = names({"FittingsID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsID", QStringLiteral("零部件编号"));
                     // Deletions go from the bottom up: an issue before its stock item, the items
                     // before their part, the parts before their type. Each level refuses while
                     // the level below still has rows that name it.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM fittingsitem WHERE FittingsID = :FittingsID"),
                                   QStringLiteral("零部件名称无法删除，还有库存"));
                     updateOrRefuse(call, QStringLiteral("DELETE FROM fittings WHERE FittingsID = :FittingsID"),
                                    QStringLiteral("该零部件已不存在。"));
                     return nullptr;
                 }});
    // Shared by the two part searches below. Each body captures a copy, since this variable ends
    // with the registration while the bodies run later; a capture by reference would point to a
    // string that no longer exists.
    const QString partRow =
        QStringLiteral("SELECT FittingsID, FittingsName, Standard, FitVehicle, Description FROM fittings");
    catalog.add({.name = QStringLiteral("FittingsSerachByID"),
                 .params = names({"FittingsID"}),
                 .body = [partRow](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(partRow + QStringLiteral(" WHERE FittingsID = :FittingsID"));
                 }});
    catalog.add({.name = QStringLiteral("FittingsSerachByType"),
                 .params = names({"FittingsTypeID"}),
                 .body = [partRow](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(partRow + QStringLiteral(" WHERE FittingsTypeID = :FittingsTypeID ORDER BY FittingsID"));
                 }});
    catalog.add({.name = QStringLiteral("FittingsSerach"),
                 .params = {},
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(QStringLiteral("SELECT FittingsID, FittingsName FROM fittings ORDER BY FittingsID"));
                 }});
    catalog.add({.name = QStringLiteral("FittingsSerachByName"),
                 .params = names({"FittingsTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The inner join drops parts whose type is not found, which suits a search by
                     // type name, as such parts have no name to match.
                     return call.rows(QStringLiteral(
                         "SELECT f.FittingsID, f.FittingsName FROM fittings f JOIN fittingstype t ON t.FittingsTypeID = "
                         "f.FittingsTypeID WHERE t.FittingsTypeName = :FittingsTypeName ORDER BY f.FittingsID"));
                 }});

    // --- Dealers ---

    const QString dealerSet = QStringLiteral(
        "DealerName = :DealerName, Address = :Address, Phone = :Phone, Email = :Email, Contract = :Contract, "
        "Descri = :Descri");
    // Used for adding as it stands and for changing with DealerID in front. A new dealer field
    // must be added here, in the SET list above, in the insert and in the dealer row below.
    const QStringList dealerValues = names({"DealerName", "Address", "Phone", "Email", "Contract", "Descri"});
    catalog.add({.name = QStringLiteral("DearlerAdd"),
                 .params = dealerValues,
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "DealerName", QStringLiteral("经销商名称不能为空。"));
                     call.exec(QStringLiteral("INSERT INTO dealer (DealerName, Address, Phone, Email, Contract, Descri) "
                                              "VALUES (:DealerName, :Address, :Phone, :Email, :Contract, :Descri)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("DearlerUpdate"),
                 .params = QStringList{QStringLiteral("DealerID")} + dealerValues,
                 .body = [dealerSet](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "DealerID", QStringLiteral("经销商编号"));
                     requireText(call, "DealerName", QStringLiteral("经销商名称不能为空。"));
                     // Only %1 is replaced, by the list of assignments; the names with colons
                     // inside it stay placeholders and get the call's values when the statement
                     // runs.
                     updateOrRefuse(call, QStringLiteral("UPDATE dealer SET %1 WHERE DealerID = :DealerID").arg(dealerSet),
                                    QStringLiteral("该经销商已不存在。"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("DearlerDelete"),
                 .params = names({"DealerID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Stock items store the dealer's name as text and not the dealer's ID, so the
                     // items bought from this dealer keep showing the name after the dealer is
                     // gone. For the same reason, changing a dealer's name does not change the
                     // items already in stock.
                     updateOrRefuse(call, QStringLiteral("DELETE FROM dealer WHERE DealerID = :DealerID"),
                                    QStringLiteral("该经销商已不存在。"));
                     return nullptr;
                 }});
    // Captured by copy in both searches below, as partRow is.
    const QString dealerRow =
        QStringLiteral("SELECT DealerID, DealerName, Address, Phone, Email, Contract, Descri FROM dealer");
    catalog.add({.name = QStringLiteral("DealerSerach"),
                 .params = {},
                 .body = [dealerRow](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(dealerRow + QStringLiteral(" ORDER BY DealerID"));
                 }});
    catalog.add({.name = QStringLiteral("DearlerSerach1"),
                 .params = names({"DealerID"}),
                 .body = [dealerRow](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(dealerRow + QStringLiteral(" WHERE DealerID = :DealerID"));
                 }});

    // --- Stock items: one row per piece ---

    catalog.add({.name = QStringLiteral("FittingsItemAdd"),
                 .params = names({"FittingsID", "DatePurchased", "EmployeeName", "Status", "Price", "Description", "Tag",
                                  "DealerName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsID", QStringLiteral("零部件编号"));
                     // An item stored under an unknown part would be listed without part and type
                     // names, because the lists take both through the part.
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM fittings WHERE FittingsID = :FittingsID"),
                                     QStringLiteral("所选零部件不存在，入库未保存。"));
                     // Date of purchase and price may both be left out; an item without a date is
                     // then not found by the finders that go by date.
                     asWhen(call, "DatePurchased", QStringLiteral("购买日期"), false, WhenForm::Date);
                     asNumber(call, "Price", QStringLiteral("价格"), 4, false);
                     // Each call stores one piece, so a delivery of five pieces takes five calls.
                     // Status is stored as the caller gives it; nothing here sets it to "可用".
                     call.exec(QStringLiteral(
                         "INSERT INTO fittingsitem (FittingsID, DatePurchased, EmployeeName, Status, Price, Description, "
                         "Tag, DealerName) VALUES (:FittingsID, :DatePurchased, :EmployeeName, :Status, :Price, "
                         ":Description, :Tag, :DealerName)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FittingsItemUpdate"),
                 .params = names({"FittingsItemID", "DatePurchased", "EmployeeName", "Status", "Price", "Description",
                                  "Tag"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsItemID", QStringLiteral("零部件编号"));
                     asWhen(call, "DatePurchased", QStringLiteral("购买日期"), false, WhenForm::Date);
                     asNumber(call, "Price", QStringLiteral("价格"), 4, false);
                     // Part and dealer are not parameters and stay as they were entered. The
                     // Status written here does not decide whether the item can be issued, as
                     // takeItem looks for an issue row; but if it replaces "使用中" on an issued
                     // item, freeItem will leave the new text when the item is given back.
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE fittingsitem SET DatePurchased = :DatePurchased, EmployeeName = "
                                                   ":EmployeeName, Status = :Status, Price = :Price, Description = "
                                                   ":Description, Tag = :Tag WHERE FittingsItemID = :FittingsItemID"),
                                    QStringLiteral("该库存零部件已不存在。"));
                     return nullptr;
                 }});
    // Only an item that no issue names.
    catalog.add({.name = QStringLiteral("FittingsItemDelete"),
                 .params = names({"FittingsItemID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsItemID", QStringLiteral("零部件编号"));
                     // The issue lists read an item's part, dealer, price and tag through the
                     // item, so deleting one that is issued would empty those columns. It goes by
                     // the issue row and not by Status, as takeItem does.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM fittingsuse WHERE FittingsItemID = :FittingsItemID"),
                                   QStringLiteral("该零部件已被领用，不能删除。"));
                     updateOrRefuse(call, QStringLiteral("DELETE FROM fittingsitem WHERE FittingsItemID = :FittingsItemID"),
                                    QStringLiteral("该库存零部件已不存在。"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FittingsInStoreSerach"),
                 .params = {},
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Lists every stock item, the issued ones included; the Status column is what
                     // tells them apart.
                     return call.rows(kItemRow + QStringLiteral(" ORDER BY i.FittingsItemID"));
                 }});
    catalog.add({.name = QStringLiteral("InStoreSerachByFittingsID"),
                 .params = names({"FittingsID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(kItemRow + QStringLiteral(" WHERE i.FittingsID = :FittingsID ORDER BY i.FittingsItemID"));
                 }});
    catalog.add({.name = QStringLiteral("InStoreSerachByFittingsItemID"),
                 .params = names({"FittingsItemID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Uses the row with the employee's key, which the lists do not carry.
                     return call.rows(kItemOne + QStringLiteral(" WHERE i.FittingsItemID = :FittingsItemID"));
                 }});

    // --- Stock-item finders ---

    const Finder itemFinders[] = {
        {"FittingsInStoreSerachByDate", &kItemRow, nullptr, nullptr, false, Scope::Day, "i.DatePurchased",
         "DatePurchased", nullptr, nullptr, "i.FittingsItemID"},
        {"FittingsInStoreSerachByDateD", &kItemRow, nullptr, nullptr, false, Scope::After, "i.DatePurchased",
         "DatePurchased", nullptr, nullptr, "i.FittingsItemID"},
        {"FittingsInStoreSerachByDateX", &kItemRow, nullptr, nullptr, false, Scope::Before, "i.DatePurchased",
         "DatePurchased", nullptr, nullptr, "i.FittingsItemID"},
        {"FittingsInStoreSerachByDateIn", &kItemRow, nullptr, nullptr, false, Scope::Between, "i.DatePurchased",
         nullptr, "DatePurchased1", "DatePurchased2", "i.FittingsItemID"},
        {"FittingsInStoreSerachByName", &kItemRow, "f.FittingsName", "FittingsName", false, Scope::All, nullptr,
         nullptr, nullptr, nullptr, "i.FittingsItemID"},
        {"FittingsInStoreSerachByDealerName", &kItemRow, "i.DealerName", "DealerName", false, Scope::All, nullptr,
         nullptr, nullptr, nullptr, "i.FittingsItemID"},
        {"FittingsInStoreSerachByEmployeeName", &kItemRow, "i.EmployeeName", "EmployeeName", false, Scope::All,
         nullptr, nullptr, nullptr, nullptr, "i.FittingsItemID"},
        {"FittingsInStoreSerachByType", &kItemRow, "t.FittingsTypeName", "FittingsTypeName", false, Scope::All,
         nullptr, nullptr, nullptr, nullptr, "i.FittingsItemID"},
        {"FittingsInStoreSerachByID", &kItemRow, "i.FittingsItemID", "FittingsItemID", true, Scope::All, nullptr,
         nullptr, nullptr, nullptr, "i.FittingsItemID"},
    };
    // Each row of the table fills one of two groups of fields and leaves the other null: a date
    // column with its parameters, or a key column with its parameter. The range finder takes two
    // parameters, DatePurchased1 and DatePurchased2, where the other date finders take one. The
    // flag is true only for the finder by record ID.
    for (const Finder& f : itemFinders) addFinder(catalog, f);

    // --- Issues of stock items to vehicles ---

    catalog.add({.name = QStringLiteral("FittingsUseAdd"),
                 .params = names({"FittingsItemID", "VehicleItemID", "EmployeeName", "PutDate", "Descr"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Kept as a number because the refusal in storeIssue names the item.
                     const int item = asRecordId(call, "FittingsItemID", QStringLiteral("零部件编号"));
                     // Comes before takeItem, so that a wrong vehicle or date is refused before
                     // the item is marked.
                     issueValues(call);
                     // Marking comes before the insert, because its condition asks that no issue
                     // names the item; after the insert it would find the new issue itself and
                     // refuse. For two desks issuing item 12, the first marks it and stores its
                     // issue, and the second is refused either here or by the unique index in
                     // storeIssue.
                     takeItem(call, QStringLiteral("FittingsItemID"));
                     storeIssue(call,
                                QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, EmployeeName, "
                                               "PutDate, Descr) VALUES (:FittingsItemID, :VehicleItemID, :EmployeeName, "
                                               ":PutDate, :Descr)"),
                                item);
                     return nullptr;
                 }});
    // Moves the issue to the item FittingsItemID from FittingsItemID1, the one it names now.
    catalog.add({.name = QStringLiteral("FittingsUseUpdate"),
                 .params = names({"FittingsUseID", "FittingsItemID", "FittingsItemID1", "VehicleItemID", "EmployeeName",
                                  "PutDate", "Descr"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsUseID", QStringLiteral("领用记录编号"));
                     const int to = asRecordId(call, "FittingsItemID", QStringLiteral("零部件编号"));
                     // The item the caller's window showed for this issue. It is compared with the
                     // stored one below and is not trusted on its own.
                     const int from = asRecordId(call, "FittingsItemID1", QStringLiteral("原零部件编号"));
                     issueValues(call);
                     // Read after the other checks and just before the decision, so that the
                     // comparison uses what is stored now.
                     const int now = issuedItem(call);
                     // Refuses a window that is out of date. If it was opened while the issue
                     // named item 12 and another desk has since moved the issue to item 20, from
                     // is 12 and now is 20, and the message names 20. Going on would free item 12
                     // a second time and leave item 20 marked as in use.
                     if (now != from)
                         call.refuse(QStringLiteral("该领用记录的零部件已改为编号 %1，请重新打开后再修改。").arg(now));
                     // With the item unchanged this part has to be skipped: takeItem would find
                     // this very issue naming the item and refuse it as already taken.
                     if (to != from) {
                         // The new item is secured first. If it is taken or unknown, the call is
                         // refused before the issue is changed and before the old item is given
                         // back.
                         takeItem(call, QStringLiteral("FittingsItemID"));
                         storeIssue(call,
                                    QStringLiteral("UPDATE fittingsuse SET FittingsItemID = :FittingsItemID "
                                                   "WHERE FittingsUseID = :FittingsUseID"),
                                    to);
                         // Last of the three steps, once the issue names the new item; freed
                         // earlier, the old item would read "可用" while an issue still named it.
                         freeItem(call, from);
                     }
                     // Runs whether or not the item changed, and stores vehicle, employee, date
                     // and description. Plain exec is enough, since issuedItem has already refused
                     // an issue that is gone.
                     call.exec(kUpdateIssue);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FittingsUseUpdate1"),
                 .params = names({"FittingsUseID", "VehicleItemID", "EmployeeName", "PutDate", "Descr"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsUseID", QStringLiteral("领用记录编号"));
                     issueValues(call);
                     // Changes an issue without touching its item, so no Status is written.
                     // Nothing has looked the issue up beforehand in this procedure, so the write
                     // itself has to refuse a missing one.
                     updateOrRefuse(call, kUpdateIssue, QStringLiteral("该领用记录已不存在。"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("FittingsUseDelete"),
                 .params = names({"FittingsUseID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "FittingsUseID", QStringLiteral("领用记录编号"));
                     // Has to be read before the delete: the issue row is the only place that says
                     // which item is to be given back. It also refuses an issue that another desk
                     // has already deleted.
                     const int item = issuedItem(call);
                     call.exec(QStringLiteral("DELETE FROM fittingsuse WHERE FittingsUseID = :FittingsUseID"));
                     // After the delete no issue names the item, so the item can be marked usable
                     // and issued again.
                     freeItem(call, item);
                     return nullptr;
                 }});
    // Both names return the same rows; changing the query changes both.
    for (const char* name : {"FittingsUseSerach", "FittingsUseSerachDrp"})
        catalog.add({.name = QLatin1String(name),
                     .params = {},
                     .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                         return call.rows(kUseRow + QStringLiteral(" ORDER BY u.FittingsUseID"));
                     }});
    // The issue of one stock item, for its print.
    catalog.add({.name = QStringLiteral("FittingsUseSerachByIDDrp"),
                 .params = names({"fittingsitemid"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "fittingsitemid", QStringLiteral("零部件编号"));
                     // An item is named by at most one issue, so this gives one row, or none for
                     // an item that is not issued. No order is needed for that reason.
                     return call.rows(kUseRow + QStringLiteral(" WHERE u.FittingsItemID = :fittingsitemid"));
                 }});
    const Finder useFinders[] = {
        {"FittingsUseSerachBySN", &kUseRow, "vi.SerialNumber", "SerialNumber", false, Scope::All, nullptr, nullptr,
         nullptr, nullptr, "u.FittingsUseID"},
        {"FittingsUseSerachByName", &kUseRow, "f.FittingsName", "FittingsName", false, Scope::All, nullptr, nullptr,
         nullptr, nullptr, "u.FittingsUseID"},
        {"FittingsUseSerachByType", &kUseRow, "t.FittingsTypeName", "FittingsTypeName", false, Scope::All, nullptr,
         nullptr, nullptr, nullptr, "u.FittingsUseID"},
        {"FittingsUseSerachByEm", &kUseRow, "u.EmployeeName", "Employeename", false, Scope::All, nullptr, nullptr,
         nullptr, nullptr, "u.FittingsUseID"},
        {"FittingsUseSerachByID", &kUseOne, "u.FittingsUseID", "FittingsUseID", true, Scope::All, nullptr, nullptr,
         nullptr, nullptr, "u.FittingsUseID"},
    };
    // The finder by issue ID is the only one built on kUseOne, so it alone returns the employee's
    // key; the others return the same rows as the full list. The finder by employee declares its
    // parameter as "Employeename", spelled differently from the stock finder's "EmployeeName".
    for (const Finder& f : useFinders) addFinder(catalog, f);
}

}  // namespace zarv::db

// Procedures of the fleet: vehicles, makes, models and their prices, sellers,
// manufacturers, and the vehicle lists and pickers the windows fill.

#include "ProcedureValues.h"

namespace zarv::db {

namespace {

// The vehicle row: the vehicle with its model's prices and its make, as every
// vehicle list returns it. A vehicle whose model or make is gone still shows.
const QString kVehicleRow = QStringLiteral(
    "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Color, "
    "vi.DatePurchased, vi.PurchasePrice, vi.Status, vi.RShopName, v.DailyHireCharge, v.WeekHireCharge, "
    "v.MonthHireCharge, v.Deposit, v.\"limit\", v.UnitPaiy, v.HourPaiy, vi.MoID, vi.BodyID, vi.CarSaleName, vi.Descri, "
    "vi.EmployeeName, vi.YSZ, vi.YLF, vi.BXK, vi.BeiJian, vi.NSSJ, vi.BS, vi.XBYS, vi.Image1, vi.Image2, vi.Image3, "
    "vi.Image4, vi.Image5, vi.Image6, vi.YGF, vi.YSZSJ, vi.EJWH, vi.ZWS");
const QString kVehicleFrom = QStringLiteral(
    " FROM vehicleitem vi LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID "
    "LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID");
const QString kVehicleRowFrom = kVehicleRow + kVehicleFrom;
// The model and purchase columns that only the read of one vehicle adds.
const QString kVehicleMore = QStringLiteral(
    ", v.MonthHireCharge12, v.MonthHireCharge3, v.MonthHireCharge6, v.DailyHireChargeW, vi.GZS, vi.SPF, vi.BJF, "
    "vi.DKJE, vi.DKQS, vi.LLV, vi.XSZ");

const QString kInService = QStringLiteral("vi.TY = 0");
const QString kWithdrawn = QStringLiteral("vi.TY = 1");
const QString kForHire = QStringLiteral("'待租'");

// The columns of a model of a make, by the make's name.
const QString kModelsOfMake = QStringLiteral(
    " FROM vehicle v JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID "
    "WHERE t.VehicleTypeName = :VehicleTypeName ORDER BY v.VehicleID");

const QString kCarSaleRow =
    QStringLiteral("SELECT CarSaleID, CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri FROM carsale");

// ---------------------------------------------------------------------------
// Helpers of the procedure bodies. Each stores a value as its column keeps it
// or refuses the call with a message that names the field.

// The stored fields of a vehicle that both the add and the change carry.
void vehicleFields(ProcedureCall& call) {
    requireText(call, "Number", QStringLiteral("车牌号不能为空。"));
    asWhen(call, "DatePurchased", QStringLiteral("入户日期"), false, WhenForm::Date);
    asMoney(call, "PurchasePrice", QStringLiteral("购买价格"));
    asWhen(call, "YSZ", QStringLiteral("首次投保时间"), false, WhenForm::Date);
    asWhen(call, "NSSJ", QStringLiteral("审行驶证时间"), false, WhenForm::Date);
    asNumber(call, "BS", QStringLiteral("表公里数"), 4);
    asNumber(call, "XBYS", QStringLiteral("二级保养公里数"), 4);
    asWhen(call, "YGF", QStringLiteral("缴运管费时间"), false, WhenForm::Date);
    asWhen(call, "EJWH", QStringLiteral("二级维护时间"), false, WhenForm::Date);
    asWhen(call, "YSZSJ", QStringLiteral("审道路运输证时间"), false, WhenForm::Date);
    asInteger(call, "zws", QStringLiteral("座位数"));
    asMoney(call, "gzs", QStringLiteral("车辆购置税"));
    asMoney(call, "spf", QStringLiteral("上牌费"));
    asMoney(call, "bjf", QStringLiteral("备件费"));
    asMoney(call, "dkje", QStringLiteral("贷款金额"));
    asInteger(call, "dkqs", QStringLiteral("贷款期数"));
    asNumber(call, "llv", QStringLiteral("利率"), 4);
}

const QString kPlateTaken = QStringLiteral("车牌号“%1”已被另一辆在营车辆使用。");
const QString kMakeTaken = QStringLiteral("车辆厂牌“%1”已存在。");

// The prices of a model as ModifyVehicle sets them.
void modelPrices(ProcedureCall& call) {
    asMoney(call, "DailyHireCharge", QStringLiteral("日租金"));
    asMoney(call, "WeekHireCharge", QStringLiteral("周租金"));
    asMoney(call, "MonthHireCharge", QStringLiteral("月租金"));
    asMoney(call, "Deposit", QStringLiteral("押金"));
    asNumber(call, "Limit", QStringLiteral("日限制公里数"), 4);
    asMoney(call, "UnitPaiy", QStringLiteral("超出金额"));
}

// A vehicle's documents by their numbers: the ledger rows that are its own.
const QString kOwnDocuments = QStringLiteral(
    "BH IN (SELECT BH FROM otherfee WHERE VehicleItemID = :VehicleItemID) "
    "OR BH IN (SELECT BH FROM AddOil WHERE VehicleItemID = :VehicleItemID) "
    "OR BH IN (SELECT BH FROM fix WHERE VehicleItemID = :VehicleItemID) "
    "OR BH IN (SELECT BH FROM BuySafety WHERE VehicleItemID = :VehicleItemID) "
    "OR BH IN (SELECT BH FROM accident WHERE VehicleItemID = :VehicleItemID) "
    "OR BH IN (SELECT PactID FROM hire WHERE VehicleItemID = :VehicleItemID)");

// The violations of the old plate that are this vehicle's while another vehicle still carries
// that plate: those that no other carrier can have committed, every other one having left
// service before the violation's day.
const QString kOwnViolations = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM vehicleitem o WHERE o.SerialNumber = :Was AND o.VehicleItemID <> :VehicleItemID "
    "AND (o.TY = 0 OR o.TYSJ IS NULL OR o.TYSJ >= SUBSTR(wz.DateOn, 1, 10)))");

// A reminder or deposit row (fktx, dzyj: the table's name for %1) of a contract of this vehicle
// (%2 "=") or of another vehicle (%2 "<>").
const QString kContractRow = QStringLiteral(
    "EXISTS (SELECT 1 FROM hire h WHERE h.PactID = %1.HTBH AND h.VehicleItemID %2 :VehicleItemID)");

// After a plate change the vehicle's violations, ledger rows, reminders and deposits carry the
// new plate, so its yearly figures keep its history, a violation is changed under the plate the
// vehicle has, and a vehicle that takes the old plate later inherits none of it. While another
// vehicle (one withdrawn, say) still carries the old plate, only the rows of this vehicle's own
// documents and contracts move, and its own violations with their rows; otherwise every row of
// the old plate but the reminders and deposits of another vehicle's contracts. The violations go
// before the ledger rows, as a violation's change takes them, and the deposits and reminders
// last, as a settlement writes them.
void moveLedgerRows(ProcedureCall& call, const QString& was) {
    if (was.isEmpty()) return;
    const QVariantHash plates{{QStringLiteral("Was"), was}};
    if (!firstRow(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE SerialNumber = :Number AND SerialNumber = :Was "
                                       "AND VehicleItemID = :VehicleItemID"),
                  plates)
             .isEmpty())
        return;
    const bool shared = !firstRow(call,
                                  QStringLiteral("SELECT 1 FROM vehicleitem WHERE SerialNumber = :Was "
                                                 "AND VehicleItemID <> :VehicleItemID"),
                                  plates)
                             .isEmpty();
    call.exec(QStringLiteral("UPDATE wz SET SN = :Number WHERE SN = :Was") +
                  (shared ? QStringLiteral(" AND ") + kOwnViolations : QString()),
              plates);
    call.exec(QStringLiteral("UPDATE yzhs SET SerialNumber = :Number WHERE SerialNumber = :Was") +
                  (shared ? QStringLiteral(" AND (%1 OR BH IN (SELECT bh FROM wz WHERE SN = :Number))").arg(kOwnDocuments)
                          : QString()),
              plates);
    for (const char* name : {"dzyj", "fktx"}) {
        const QString table = QLatin1String(name);
        call.exec(QStringLiteral("UPDATE %1 SET SN = :Number WHERE SN = :Was AND ").arg(table) +
                      (shared ? kContractRow.arg(table, QStringLiteral("="))
                              : QStringLiteral("NOT ") + kContractRow.arg(table, QStringLiteral("<>"))),
                  plates);
    }
}

}  // namespace

ZARV_PROCEDURES(vehicles) {
    // --- The vehicle store -------------------------------------------------

    // A new vehicle needs a plate no vehicle in service has and a model that exists.
    catalog.add({.name = QStringLiteral("VehicleItemAdd"),
                 .params = names({"VehicleID", "Number", "DatePurchased", "PurchasePrice", "Color", "Status", "MoID",
                                  "BodyID", "CarSaleName", "Descri", "EmployeeName", "YSZ", "YLF", "BXK", "BeiJian",
                                  "Image1", "Image2", "Image3", "Image4", "NSSJ", "BS", "XBYS", "Image5", "Image6", "YGF",
                                  "EJWH", "YSZSJ", "zws", "rshopname", "gzs", "spf", "bjf", "dkje", "dkqs", "llv"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "VehicleID", QStringLiteral("车辆型号不能为空。"));
                     asInteger(call, "VehicleID", QStringLiteral("车辆型号编号"));
                     vehicleFields(call);
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM vehicle WHERE VehicleID = :VehicleID"),
                                     QStringLiteral("所选的车辆型号不存在。"));
                     const QString taken = kPlateTaken.arg(call.arg(QStringLiteral("Number")).toString());
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE SerialNumber = :Number AND TY = 0"),
                                   taken);
                     writeUnique(call, QStringLiteral(
                         "INSERT INTO vehicleitem (VehicleID, SerialNumber, DatePurchased, PurchasePrice, Color, Status, MoID, "
                         "BodyID, CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, Image1, Image2, Image3, Image4, "
                         "NSSJ, BS, XBYS, Image5, Image6, YGF, EJWH, YSZSJ, ZWS, RShopName, GZS, SPF, BJF, DKJE, DKQS, LLV, TY) "
                         "VALUES (:VehicleID, :Number, :DatePurchased, :PurchasePrice, :Color, :Status, :MoID, :BodyID, "
                         ":CarSaleName, :Descri, :EmployeeName, :YSZ, :YLF, :BXK, :BeiJian, :Image1, :Image2, :Image3, :Image4, "
                         ":NSSJ, :BS, :XBYS, :Image5, :Image6, :YGF, :EJWH, :YSZSJ, :zws, :rshopname, :gzs, :spf, :bjf, "
                         ":dkje, :dkqs, :llv, 0)"), taken);
                     return nullptr;
                 }});
    // The model, the status and the last two photos stay; a vehicle that is gone is refused.
    catalog.add({.name = QStringLiteral("VehicleItemModify"),
                 .params = names({"VehicleItemID", "Number", "DatePurchased", "Color", "PurchasePrice", "MoID", "BodyID",
                                  "Descri", "EmployeeName", "YSZ", "YLF", "BXK", "BeiJian", "Image1", "Image2", "Image3",
                                  "Image4", "NSSJ", "BS", "XBYS", "CarSaleName", "YGF", "YSZSJ", "EJWH", "zws", "rshopname",
                                  "gzs", "spf", "bjf", "dkje", "dkqs", "llv"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     vehicleFields(call);
                     // The row is taken first, so the plate read is the one the change replaces.
                     call.exec(QStringLiteral("UPDATE vehicleitem SET SerialNumber = SerialNumber "
                                              "WHERE VehicleItemID = :VehicleItemID"));
                     const QSqlRecord was = firstRow(
                         call, QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = :VehicleItemID"));
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM vehicleitem vi WHERE vi.SerialNumber = :Number AND vi.TY = 0 "
                                                  "AND vi.VehicleItemID <> :VehicleItemID "
                                                  "AND EXISTS (SELECT 1 FROM vehicleitem me WHERE me.VehicleItemID = "
                                                  ":VehicleItemID AND me.TY = 0)"),
                                   kPlateTaken.arg(call.arg(QStringLiteral("Number")).toString()));
                     if (writeUnique(
                         call,
                         QStringLiteral(
                             "UPDATE vehicleitem SET SerialNumber = :Number, DatePurchased = :DatePurchased, Color = :Color, "
                             "PurchasePrice = :PurchasePrice, MoID = :MoID, BodyID = :BodyID, Descri = :Descri, "
                             "EmployeeName = :EmployeeName, YSZ = :YSZ, YLF = :YLF, BXK = :BXK, BeiJian = :BeiJian, "
                             "Image1 = :Image1, Image2 = :Image2, Image3 = :Image3, Image4 = :Image4, NSSJ = :NSSJ, BS = :BS, "
                             "XBYS = :XBYS, CarSaleName = :CarSaleName, YGF = :YGF, YSZSJ = :YSZSJ, EJWH = :EJWH, ZWS = :zws, "
                             "RShopName = :rshopname, GZS = :gzs, SPF = :spf, BJF = :bjf, DKJE = :dkje, DKQS = :dkqs, "
                             "LLV = :llv WHERE VehicleItemID = :VehicleItemID"),
                         kPlateTaken.arg(call.arg(QStringLiteral("Number")).toString())) < 1)
                         call.refuse(QStringLiteral("该车辆已不存在，未能修改。"));
                     moveLedgerRows(call, was.value(0).toString().trimmed());
                     return nullptr;
                 }});
    // A vehicle that contracts or reservations name stays, so that their history keeps its vehicle.
    catalog.add({QStringLiteral("VehicleItemDelete"), names({"VehicleItemID"}),
                 {{QStringLiteral("SELECT 1 FROM hire WHERE VehicleItemID = :VehicleItemID"), {}, Check::ReturnsNoRow,
                   QStringLiteral("该车辆已有租车合同，不能删除。")},
                  {QStringLiteral("SELECT 1 FROM yuding WHERE VehicleItemID = :VehicleItemID"), {}, Check::ReturnsNoRow,
                   QStringLiteral("该车辆已有预定记录，不能删除。")},
                  {QStringLiteral("DELETE FROM vehicleitem WHERE VehicleItemID = :VehicleItemID")}}});

    // --- Fleet lists ---------------------------------------------------------

    // The vehicles in service of every shop, in the order they were entered.
    catalog.add({QStringLiteral("VehicleSerach"), {},
                 {{kVehicleRowFrom + QStringLiteral(" WHERE %1 ORDER BY vi.VehicleItemID").arg(kInService)}}});
    // The vehicles in service of one shop, in the order they were entered.
    catalog.add({QStringLiteral("VehicleSerachR"), names({"Rshopname"}),
                 {{kVehicleRowFrom +
                   QStringLiteral(" WHERE %1 AND vi.RShopName = :Rshopname ORDER BY vi.VehicleItemID").arg(kInService)}}});

    // --- Makes and manufacturers ------------------------------------------------

    // A make needs a name no other make has.
    catalog.add({.name = QStringLiteral("VehicleTypeAdd"),
                 .params = names({"VehicleTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "VehicleTypeName", QStringLiteral("车辆厂牌名称不能为空。"));
                     const QString taken = kMakeTaken.arg(call.arg(QStringLiteral("VehicleTypeName")).toString());
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM vehicletype WHERE VehicleTypeName = :VehicleTypeName"),
                                   taken);
                     writeUnique(call, QStringLiteral("INSERT INTO vehicletype (VehicleTypeName) VALUES (:VehicleTypeName)"),
                                 taken);
                     return nullptr;
                 }});
    // A make that still has models stays.
    catalog.add({QStringLiteral("VehicleTypeDelete"), names({"VehicleTypeID"}),
                 {{QStringLiteral("SELECT 1 FROM vehicle WHERE VehicleTypeID = :VehicleTypeID"), {}, Check::ReturnsNoRow,
                   QStringLiteral("该车辆厂牌下还有车辆型号，不能删除。")},
                  {QStringLiteral("DELETE FROM vehicletype WHERE VehicleTypeID = :VehicleTypeID")}}});
    // A renamed make keeps a name of its own; a make that is gone is refused.
    catalog.add({.name = QStringLiteral("VehicleTypeModify"),
                 .params = names({"VehicleTypeID", "VehicleTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "VehicleTypeName", QStringLiteral("车辆厂牌名称不能为空。"));
                     const QString taken = kMakeTaken.arg(call.arg(QStringLiteral("VehicleTypeName")).toString());
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM vehicletype WHERE VehicleTypeName = :VehicleTypeName "
                                                  "AND VehicleTypeID <> :VehicleTypeID"),
                                   taken);
                     if (writeUnique(call,
                                     QStringLiteral("UPDATE vehicletype SET VehicleTypeName = :VehicleTypeName "
                                                    "WHERE VehicleTypeID = :VehicleTypeID"),
                                     taken) < 1)
                         call.refuse(QStringLiteral("该车辆厂牌已不存在，未能修改。"));
                     return nullptr;
                 }});
    // Both make lists: every make, in the order they were entered.
    for (const char* name : {"VehicleTypeSearch", "VehicleTypeSerach"})
        catalog.add({QString::fromLatin1(name), {},
                     {{QStringLiteral("SELECT VehicleTypeID, VehicleTypeName FROM vehicletype ORDER BY VehicleTypeID")}}});
    catalog.add({QStringLiteral("AddManu"), names({"ManufacturerName", "Phone", "Address", "Email", "Sale", "Contact", "Phone1"}),
                 {{QStringLiteral("INSERT INTO manufacturer (ManufacturerName, Phone, Address, Email, Sale, Contact, Phone1) "
                                  "VALUES (:ManufacturerName, :Phone, :Address, :Email, :Sale, :Contact, :Phone1)")}}});

    // --- Models of a make: in the order they were entered ---------------------------

    catalog.add({QStringLiteral("VehicleIDSerach"), names({"VehicleTypeName"}),
                 {{QStringLiteral("SELECT v.VehicleID, v.VehicleName") + kModelsOfMake}}});
    catalog.add({QStringLiteral("VehicleNameSerach27"), names({"VehicleTypeName"}),
                 {{QStringLiteral("SELECT v.VehicleName") + kModelsOfMake}}});
    catalog.add({QStringLiteral("VehicleNameSearch"), names({"VehicleTypeName"}),
                 {{QStringLiteral("SELECT v.VehicleName, v.DailyHireCharge, v.WeekHireCharge, v.MonthHireCharge") +
                   kModelsOfMake}}});

    // --- Status lists: the vehicles in service of one status, in the order they were entered ---

    const QString byStatus = QStringLiteral(
        "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Color, "
        "vi.DatePurchased, vi.PurchasePrice, vi.MoID, vi.BodyID, vi.Status, vi.RShopName") +
        kVehicleFrom + QStringLiteral(" WHERE %1 AND vi.Status = :Status ORDER BY vi.VehicleItemID").arg(kInService);
    catalog.add({QStringLiteral("VehicleItemSearchByStatus"), names({"Status"}), {{byStatus}}});
    catalog.add({QStringLiteral("VehicleItemSearchByStatus1"), names({"Status"}), {{byStatus}}});

    // --- One vehicle, withdrawn or not ------------------------------------------

    catalog.add({QStringLiteral("VehicleSerachByID"), names({"VehicleItemID"}),
                 {{kVehicleRow + kVehicleMore + kVehicleFrom +
                   QStringLiteral(" WHERE vi.VehicleItemID = CAST(:VehicleItemID AS INTEGER)")}}});
    catalog.add({QStringLiteral("GetVeItem"), names({"VehicleItemID"}),
                 {{QStringLiteral("SELECT VehicleItemID, SerialNumber, DatePurchased, PurchasePrice, Color, Status, RShopName "
                                  "FROM vehicleitem WHERE VehicleItemID = :VehicleItemID")}}});

    // --- Models and their prices ----------------------------------------------------

    // A model needs a make that exists and a name that no model of any make has yet, since the
    // prices and vehicles of a model are found by its name alone; it starts without prices.
    catalog.add({.name = QStringLiteral("VehicleAdd"),
                 .params = names({"VehicleTypeID", "VehicleName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "VehicleName", QStringLiteral("车辆名称不能为空。"));
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM vehicletype WHERE VehicleTypeID = :VehicleTypeID"),
                                     QStringLiteral("所选的车辆厂牌不存在。"));
                     // The make that has the name, read again when another desk has just taken it.
                     const auto taken = [&call](const QSqlRecord& other) {
                         return QStringLiteral("车辆型号“%1”已存在（车辆厂牌“%2”），型号名称不能重复。")
                             .arg(call.arg(QStringLiteral("VehicleName")).toString(), other.value(0).toString().trimmed());
                     };
                     const QString holder = QStringLiteral(
                         "SELECT t.VehicleTypeName FROM vehicle v LEFT JOIN vehicletype t "
                         "ON t.VehicleTypeID = v.VehicleTypeID WHERE v.VehicleName = :VehicleName");
                     const QSqlRecord other = firstRow(call, holder);
                     if (!other.isEmpty()) call.refuse(taken(other));
                     writeUnique(call,
                                 QStringLiteral("INSERT INTO vehicle (VehicleTypeID, VehicleName) VALUES (:VehicleTypeID, "
                                                ":VehicleName)"),
                                 [&] { return taken(firstRow(call, holder)); });
                     return nullptr;
                 }});
    // The prices of the one model of that name; a model that is gone is refused.
    catalog.add({.name = QStringLiteral("VehicleModify"),
                 .params = names({"VehicleName", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge", "Deposit", "Limit",
                                  "UnitPaiy"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     modelPrices(call);
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE vehicle SET DailyHireCharge = :DailyHireCharge, WeekHireCharge = "
                                                   ":WeekHireCharge, MonthHireCharge = :MonthHireCharge, Deposit = :Deposit, "
                                                   "\"limit\" = :Limit, UnitPaiy = :UnitPaiy WHERE VehicleName = :VehicleName"),
                                    QStringLiteral("该车辆型号已不存在，未能修改。"));
                     return nullptr;
                 }});
    // Only the model of that name under the given make goes, and only while no vehicle is of it.
    catalog.add({QStringLiteral("VehicleDelete"), names({"VehicleName", "VehicleTypeID"}),
                 {{QStringLiteral("SELECT 1 FROM vehicle v JOIN vehicleitem vi ON vi.VehicleID = v.VehicleID "
                                  "WHERE v.VehicleName = :VehicleName AND v.VehicleTypeID = :VehicleTypeID"),
                   {}, Check::ReturnsNoRow, QStringLiteral("该类型车包含具体车辆，无法删除")},
                  {QStringLiteral("DELETE FROM vehicle WHERE VehicleName = :VehicleName AND VehicleTypeID = :VehicleTypeID")}}});
    // Models of a name, or of a make: in the order they were entered.
    catalog.add({QStringLiteral("GetFee"), names({"VehicleName"}),
                 {{QStringLiteral("SELECT DailyHireCharge, WeekHireCharge, MonthHireCharge FROM vehicle "
                                  "WHERE VehicleName = :VehicleName ORDER BY VehicleID")}}});
    catalog.add({QStringLiteral("VehicleSerach1"), names({"VehicleTypeID"}),
                 {{QStringLiteral("SELECT VehicleID, VehicleName FROM vehicle "
                                  "WHERE VehicleTypeID = CAST(:VehicleTypeID AS INTEGER) ORDER BY VehicleID")}}});
    catalog.add({QStringLiteral("VehicleSerach2"), names({"VehicleName"}),
                 {{QStringLiteral("SELECT VehicleID, VehicleName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, "
                                  "\"limit\", UnitPaiy FROM vehicle WHERE VehicleName = :VehicleName ORDER BY VehicleID")}}});

    // --- Sellers ----------------------------------------------------------------

    // A seller's vehicles keep the seller's name as it was.
    catalog.add({QStringLiteral("CarSaleDelete"), names({"CarSaleID"}),
                 {{QStringLiteral("DELETE FROM carsale WHERE CarSaleID = CAST(:CarSaleID AS INTEGER)")}}});
    catalog.add({QStringLiteral("CarSaleAdd"),
                 names({"CarSaleName", "Address", "PostID", "Phone", "Fax", "Email", "Contract", "Descri"}),
                 {{QStringLiteral("INSERT INTO carsale (CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri) "
                                  "VALUES (:CarSaleName, :Address, :PostID, :Phone, :Fax, :Email, :Contract, :Descri)")}}});
    // A seller that is gone is refused.
    catalog.add({QStringLiteral("CarSaleUpdate"),
                 names({"CarSaleID", "CarSaleName", "Address", "PostID", "Phone", "Fax", "Email", "Contract", "Descri"}),
                 {{QStringLiteral("UPDATE carsale SET CarSaleName = :CarSaleName, Address = :Address, PostID = :PostID, "
                                  "Phone = :Phone, Fax = :Fax, Email = :Email, Contract = :Contract, Descri = :Descri "
                                  "WHERE CarSaleID = :CarSaleID"),
                   {}, Check::AffectsRows, QStringLiteral("该销售商已不存在，未能修改。")}}});
    // Every seller, in the order they were entered.
    catalog.add({QStringLiteral("CarSaleSerach"), {},
                 {{kCarSaleRow + QStringLiteral(" WHERE CarSaleID > 0 ORDER BY CarSaleID")}}});
    catalog.add({QStringLiteral("CarSaleSerach1"), names({"CarSaleID"}),
                 {{kCarSaleRow + QStringLiteral(" WHERE CarSaleID = :CarSaleID")}}});

    // --- Lookups by model name, plate and colour: every vehicle, withdrawn or not;
    //     vehicles in service come last, so a window that keeps the last record keeps one of them.

    catalog.add({QStringLiteral("VehicleItemSearch"), names({"sVehicleName"}),
                 {{kVehicleRowFrom + QStringLiteral(" WHERE v.VehicleName = :sVehicleName ORDER BY vi.TY DESC, vi.VehicleItemID")}}});
    catalog.add({QStringLiteral("VehicleItemSearchByNumber"), names({"Number"}),
                 {{kVehicleRowFrom + QStringLiteral(" WHERE vi.SerialNumber = :Number ORDER BY vi.TY DESC, vi.VehicleItemID")}}});
    catalog.add({QStringLiteral("VehicleItemSearchByColor"), names({"Color"}),
                 {{kVehicleRowFrom + QStringLiteral(" WHERE vi.Color = :Color ORDER BY vi.TY DESC, vi.VehicleItemID")}}});

    // --- Pickers of repairs, fees and withdrawal: the free vehicles in service ------------

    catalog.add({QStringLiteral("VehicleSerachToFix"), {},
                 {{kVehicleRowFrom +
                   QStringLiteral(" WHERE %1 AND vi.Status = %2 ORDER BY vi.VehicleItemID")
                       .arg(kInService, kForHire)}}});
    // The plate typed matches anywhere in the plate.
    catalog.add({QStringLiteral("VehicleSerachToFixBySN"), names({"SerialNumber"}),
                 {{kVehicleRowFrom + QStringLiteral(" WHERE %1 AND vi.Status = %2 AND %3 ORDER BY vi.VehicleItemID")
                                         .arg(kInService, kForHire,
                                              containsSql(QStringLiteral("vi.SerialNumber"), QStringLiteral(":SerialNumber")))}}});

    // --- Withdrawn vehicles: the withdrawal date where the front photo stands, in the order entered ---

    const QString withdrawn = kVehicleRow + QStringLiteral(", vi.TYSJ") + kVehicleFrom;
    catalog.add({QStringLiteral("VehicleSerachty"), {},
                 {{withdrawn + QStringLiteral(" WHERE %1 ORDER BY vi.VehicleItemID").arg(kWithdrawn)}}});
    catalog.add({QStringLiteral("VehicleSerachtyr"), names({"R"}),
                 {{withdrawn + QStringLiteral(" WHERE %1 AND vi.RShopName = :R ORDER BY vi.VehicleItemID").arg(kWithdrawn)}}});
    catalog.add({QStringLiteral("VehicleSerachtybyid"), names({"VehicleItemID"}),
                 {{withdrawn + QStringLiteral(" WHERE %1 AND vi.VehicleItemID = CAST(:VehicleItemID AS INTEGER)").arg(kWithdrawn)}}});

    // --- Reservations of a plate, soonest pick-up first ---------------------------------

    catalog.add({QStringLiteral("ShowYuDingBySN"), names({"SerialNumber"}),
                 {{QStringLiteral("SELECT y.YuDingID, y.YuDingNumber, y.EmployeeName, y.DateOn, y.DateOff, y.Descr, y.Status, "
                                  "y.Driver, vi.RShopName, y.Position2, y.CustomerID, c.CustomerName, y.VehicleItemID, "
                                  "vi.SerialNumber FROM yuding y JOIN vehicleitem vi ON vi.VehicleItemID = y.VehicleItemID "
                                  "LEFT JOIN customer c ON c.CustomerID = y.CustomerID "
                                  "WHERE vi.SerialNumber = :SerialNumber ORDER BY y.DateOn, y.YuDingID")}}});

    // --- Pick lists of the vehicles in service: each name or colour once, in text order, no empty entry ---

    catalog.add({QStringLiteral("VehicleSerachDis"), {},
                 {{QStringLiteral("SELECT DISTINCT v.VehicleName FROM vehicleitem vi JOIN vehicle v ON v.VehicleID = vi.VehicleID "
                                  "WHERE %1 AND v.VehicleName <> '' ORDER BY v.VehicleName")
                       .arg(kInService)}}});
    catalog.add({QStringLiteral("VehicleColorSerachDis"), {},
                 {{QStringLiteral("SELECT DISTINCT vi.Color FROM vehicleitem vi WHERE %1 AND vi.Color <> '' ORDER BY vi.Color")
                       .arg(kInService)}}});
}

}  // namespace zarv::db

// Procedures of the vehicle exchange database, in a catalog of their own.
//
// Parties, plates, models, makes, colours and status match whole. The time
// searches take Y and D as the first and last day of the request time, both
// whole. Requests come newest first, offered vehicles in the order offered.
#include "deploy/procedures/ExchangeCatalog.h"

#include "ProcedureValues.h"

namespace zarv::db {

namespace {

const QString kRequestRow = QStringLiteral(
    "SELECT DCSQID, CP, XH, SN, Color, FCF, JSF, SQSJ, YCSJ, YCTS, QTYQ, Status, Descri FROM DCSQ");
const QString kRequestOrder = QStringLiteral(" ORDER BY SQSJ DESC, DCSQID DESC");
const QString kVehicleRow =
    QStringLiteral("SELECT DCVehicleID, CP, XH, SN, Color, Status, RShop, DateOff FROM DCVehicle");

// "JSF = :JSF AND SN = :SN" for the parameters named.
QString matchAll(const QStringList& params) {
    QStringList parts;
    for (const QString& p : params) parts << QStringLiteral("%1 = :%1").arg(p);
    return parts.join(QStringLiteral(" AND "));
}

void requestSearch(Catalog& catalog, const char* name, std::initializer_list<const char*> params) {
    const QStringList declared = names(params);
    catalog.add({QLatin1String(name), declared,
                 {{kRequestRow + QStringLiteral(" WHERE ") + matchAll(declared) + kRequestOrder}}});
}

// The requests of one party whose request time falls on the days from Y to D.
void timeSearch(Catalog& catalog, const char* name, const char* party) {
    catalog.add({.name = QLatin1String(name),
                 .params = names({party, "Y", "D"}),
                 .body = [party](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const std::optional<DateText> from = readWhen(call, "Y", QStringLiteral("起始日期"), true);
                     const std::optional<DateText> to = readWhen(call, "D", QStringLiteral("终止日期"), true);
                     const QVariantHash bounds{{QStringLiteral("FromDay"), rangeStart(DateText{from->date})},
                                               {QStringLiteral("AfterDay"), rangeEnd(DateText{to->date})}};
                     return call.rows(kRequestRow +
                                          QStringLiteral(" WHERE %1 = :%1 AND SQSJ >= :FromDay AND SQSJ < :AfterDay")
                                              .arg(QLatin1String(party)) +
                                          kRequestOrder,
                                      bounds);
                 }});
}

void vehicleSearch(Catalog& catalog, const char* name, const char* param, const char* column) {
    catalog.add({QLatin1String(name), names({param}),
                 {{kVehicleRow + QStringLiteral(" WHERE %1 = :%2 ORDER BY DCVehicleID").arg(QLatin1String(column),
                                                                                          QLatin1String(param))}}});
}

Catalog makeCatalog() {
    Catalog catalog;
    timeSearch(catalog, "DCSQSerachByJSFSJ", "JSF");
    timeSearch(catalog, "DCSQSerachByFCFSJ", "FCF");
    requestSearch(catalog, "DCSQSerachByJSFZT", {"JSF", "Status"});
    requestSearch(catalog, "DCSQSerachByFCFZT", {"FCF", "Status"});
    // An identity that is no number finds nothing.
    catalog.add({.name = QStringLiteral("DCSQSerachByFCFID"),
                 .params = names({"DCSQID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     bool ok = false;
                     const int id = text(call, "DCSQID").toInt(&ok);
                     return call.rows(kRequestRow + QStringLiteral(" WHERE DCSQID = :Id"),
                                      {{QStringLiteral("Id"), ok ? id : -1}});
                 }});
    requestSearch(catalog, "DCSQSerachByFCFWD", {"FCF", "JSF"});
    requestSearch(catalog, "DCSQSerachByFCFSN", {"FCF", "SN"});
    requestSearch(catalog, "DCSQSerachByFCFXH", {"FCF", "XH"});
    requestSearch(catalog, "DCSQSerachByFCFCP", {"FCF", "CP"});
    requestSearch(catalog, "DCSQSerachByJSFWD", {"JSF", "FCF"});
    requestSearch(catalog, "DCSQSerachByJSFSN", {"JSF", "SN"});
    requestSearch(catalog, "DCSQSerachByJSFXH", {"JSF", "XH"});
    requestSearch(catalog, "DCSQSerachByJSFCP", {"JSF", "CP"});
    requestSearch(catalog, "DCSQSerachByJSF", {"JSF"});
    requestSearch(catalog, "DCSQSerachByFCF", {"FCF"});

    catalog.add({QStringLiteral("RSHOPSerachByName"), names({"RshopName"}),
                 {{QStringLiteral("SELECT RShopName, Phone, Email FROM DCShop WHERE RShopName = :RshopName "
                                  "ORDER BY DCShopID")}}});
    vehicleSearch(catalog, "VehicleSerachByRSHOP", "RSHOP", "RShop");
    vehicleSearch(catalog, "VehicleSerachByCOLOR", "COLOR", "Color");
    vehicleSearch(catalog, "VehicleSerachByXH", "XH", "XH");
    vehicleSearch(catalog, "VehicleSerachByCP", "cp", "CP");
    catalog.add({QStringLiteral("VehicleSerach"), {}, {{kVehicleRow + QStringLiteral(" ORDER BY DCVehicleID")}}});
    return catalog;
}

}  // namespace

Catalog& exchangeCatalog() {
    static Catalog catalog = makeCatalog();
    return catalog;
}

}  // namespace zarv::db

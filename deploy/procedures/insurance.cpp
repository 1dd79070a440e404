// Procedures of insurance: the insurers, the insurance kinds and the policies
// bought for the fleet's vehicles with their lists and finders.
//
// Finders by one name or plate match the whole value; the insurer search by
// name matches anywhere. Lists come in entry order.
#include <QSqlRecord>

#include "ProcedureValues.h"

namespace zarv::db {

namespace {

const QString kSafetyRow =
    QStringLiteral("SELECT SafetyID, SafetyName, Address, PostID, Phone, Fax, Email, Contract, Descri FROM safety");

// Every policy column with its vehicle's plate and model; the methods read what they need.
const QString kPolicyRow = QStringLiteral(
    "SELECT b.BuySafetyID, b.SafetyName, b.SafetyTypeName, b.DateOn, b.DateOff, b.EmployeeName, b.Price, "
    "vi.SerialNumber, v.VehicleName, b.Description, b.BaoDanID, b.BH, b.VehicleItemID FROM BuySafety b "
    "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = b.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID");
const QString kByEntry = QStringLiteral(" ORDER BY b.BuySafetyID");

const QString kSafetyGone = QStringLiteral("该保险公司已不存在。");

// An amount that may not be negative.
void asAmount(ProcedureCall& call, const char* param, const QString& caption) {
    const std::optional<Decimal> d = asMoney(call, param, caption);
    if (d && d->isNegative()) call.refuse(QStringLiteral("%1不能为负数：“%2”。").arg(caption, d->toString()));
}

// The day a date finder compares with, as an ISO date.
void asDay(ProcedureCall& call, const char* param) {
    const DateText day = *readWhen(call, param, QStringLiteral("日期"), true);
    call.setArg(QLatin1String(param), day.isoDate());
}

std::unique_ptr<RowSet> policiesWhere(ProcedureCall& call, const QString& where) {
    return call.rows(kPolicyRow + QStringLiteral(" WHERE ") + where + kByEntry);
}

}  // namespace

ZARV_PROCEDURES(insurance) {
    // --- Insurers ---

    catalog.add({QStringLiteral("SafetySerach"), {}, {{kSafetyRow + QStringLiteral(" ORDER BY SafetyID")}}});
    catalog.add({.name = QStringLiteral("SafetySerachByName"),
                 .params = names({"SafetyName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(kSafetyRow + QStringLiteral(" WHERE ") +
                                      containsSql(QStringLiteral("SafetyName"), QStringLiteral(":SafetyName")) +
                                      QStringLiteral(" ORDER BY SafetyID"));
                 }});
    catalog.add({QStringLiteral("SafetySerach1"), names({"SafetyID"}),
                 {{kSafetyRow + QStringLiteral(" WHERE SafetyID = :SafetyID")}}});
    catalog.add({.name = QStringLiteral("SafetyAdd"),
                 .params = names({"SafetyName", "Address", "PostID", "Phone", "Email", "Fax", "Contract", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "SafetyName", QStringLiteral("保险公司名称不能为空。"));
                     call.exec(QStringLiteral(
                         "INSERT INTO safety (SafetyName, Address, PostID, Phone, Email, Fax, Contract, Descri) "
                         "VALUES (:SafetyName, :Address, :PostID, :Phone, :Email, :Fax, :Contract, :Descri)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("SafetyUpdate"),
                 .params = names({"SafetyID", "SafetyName", "Address", "PostID", "Phone", "Fax", "Email", "Contract",
                                  "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "SafetyID", QStringLiteral("保险公司编号"));
                     requireText(call, "SafetyName", QStringLiteral("保险公司名称不能为空。"));
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE safety SET SafetyName = :SafetyName, Address = :Address, "
                                                   "PostID = :PostID, Phone = :Phone, Fax = :Fax, Email = :Email, "
                                                   "Contract = :Contract, Descri = :Descri WHERE SafetyID = :SafetyID"),
                                    kSafetyGone);
                     return nullptr;
                 }});
    // Policies keep the insurer's name, so they stay as they are.
    catalog.add({.name = QStringLiteral("SafetyDelete"),
                 .params = names({"SafetyID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "SafetyID", QStringLiteral("保险公司编号"));
                     updateOrRefuse(call, QStringLiteral("DELETE FROM safety WHERE SafetyID = :SafetyID"), kSafetyGone);
                     return nullptr;
                 }});

    // --- Insurance kinds: a name names one kind ---

    catalog.add({QStringLiteral("SafetyTypeSerach"), {},
                 {{QStringLiteral("SELECT SafetyTypeID, SafetyTypeName FROM safetytype ORDER BY SafetyTypeID")}}});
    catalog.add({.name = QStringLiteral("SafetyTypeAdd"),
                 .params = names({"SafetyTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "SafetyTypeName", QStringLiteral("险种名称不能为空。"));
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM safetytype WHERE SafetyTypeName = :SafetyTypeName"),
                                   QStringLiteral("险种“%1”已存在。").arg(text(call, "SafetyTypeName")));
                     call.exec(QStringLiteral("INSERT INTO safetytype (SafetyTypeName) VALUES (:SafetyTypeName)"));
                     return nullptr;
                 }});

    // --- Policies ---

    catalog.add({.name = QStringLiteral("BuySafetyAdd"),
                 .params = names({"VehicleItemID", "SafetyName", "SafetyTypeName", "DateOn", "DateOff", "EmployeeName",
                                  "Price", "Description", "BaoDanID", "bh"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE VehicleItemID = :VehicleItemID"),
                                     QStringLiteral("所选车辆不存在，保险记录未保存。"));
                     const DateText on = *asWhen(call, "DateOn", QStringLiteral("投保日期"), true, WhenForm::Date);
                     const DateText off = *asWhen(call, "DateOff", QStringLiteral("终止日期"), true, WhenForm::Date);
                     if (off.date < on.date)
                         call.refuse(QStringLiteral("终止日期（%1）不能早于投保日期（%2），保险记录未保存。")
                                         .arg(off.isoDate(), on.isoDate()));
                     asAmount(call, "Price", QStringLiteral("金额"));
                     requireText(call, "bh", QStringLiteral("保险记录编号不能为空，保险记录未保存。"));
                     const QString taken =
                         QStringLiteral("保险记录编号“%1”已被使用，保险记录未保存。").arg(text(call, "bh"));
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM BuySafety WHERE BH = :bh"), taken);
                     try {
                         call.exec(QStringLiteral(
                             "INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                             "EmployeeName, Price, Description, BaoDanID, BH) VALUES (:VehicleItemID, :SafetyName, "
                             ":SafetyTypeName, :DateOn, :DateOff, :EmployeeName, :Price, :Description, :BaoDanID, :bh)"));
                     } catch (const DbError& e) {
                         if (e.number() == errc::Duplicate) call.refuse(taken);
                         throw;
                     }
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("BuySafetyShow"), {}, {{kPolicyRow + kByEntry}}});
    // The policies of the vehicles whose shop is the one given.
    catalog.add({QStringLiteral("BuySafetyShowR"), names({"R"}),
                 {{kPolicyRow + QStringLiteral(" WHERE vi.RShopName = :R") + kByEntry}}});
    for (const char* name : {"BuySafetyShowByID", "BuySafeSerachByID"})
        catalog.add({QLatin1String(name), names({"BuySafetyID"}),
                     {{kPolicyRow + QStringLiteral(" WHERE b.BuySafetyID = :BuySafetyID")}}});
    catalog.add({QStringLiteral("BuySafeSerachByVehicleItem"), names({"VehicleItemID"}),
                 {{kPolicyRow + QStringLiteral(" WHERE b.VehicleItemID = :VehicleItemID") + kByEntry}}});
    const struct {
        const char* name;
        const char* column;
        const char* param;
    } finders[] = {{"BuySafetyShowByEm", "b.EmployeeName", "EmployeeName"},
                   {"BuySafetyShowBySerialNumber", "vi.SerialNumber", "SerialNumber"},
                   {"BuySafetyShowBySafetyName", "b.SafetyName", "SafetyName"},
                   {"BuySafetyShowBySafetyTypeName", "b.SafetyTypeName", "SafetyTypeName"}};
    for (const auto& f : finders)
        catalog.add({QLatin1String(f.name), names({f.param}),
                     {{kPolicyRow + QStringLiteral(" WHERE %1 = :%2").arg(QLatin1String(f.column), QLatin1String(f.param)) +
                       kByEntry}}});
    // In force on the day: the end of cover is its last day covered.
    catalog.add({.name = QStringLiteral("BuySafetyShowByDateIn"),
                 .params = names({"DateOn"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asDay(call, "DateOn");
                     return policiesWhere(call, QStringLiteral("b.DateOn <= :DateOn AND b.DateOff >= :DateOn"));
                 }});
    catalog.add({.name = QStringLiteral("BuySafetyShowByDate"),
                 .params = names({"DateOn"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asDay(call, "DateOn");
                     return policiesWhere(call, QStringLiteral("b.DateOff < :DateOn"));
                 }});
}

}  // namespace zarv::db

// The vehicle store, makes, models and their prices, sellers and manufacturers.
#include "data/vehicles/VehiclesAccess.h"

#include "platform/db/DbError.h"

namespace zarv {

namespace {
const char* const kCarSaleAll = "ID=CarSaleID, CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri";
}

#define ZARV_CLASS VehiclesAccess
#include "data/vehicles/Vehicles.def"

// --- Models of a make ----------------------------------------------------------

Collection<Manu> VehiclesAccess::ShowVehicleName27(const QString& sVehicleTypeName) {
    static const Query<Manu> q{methods::ShowVehicleName27, "VehicleName"};
    // Checked before the query runs, so a lost connection reaches the caller as a NotConnected
    // error and not as a list of models.
    if (!DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，命令无法执行。"));
    return run(q, {sVehicleTypeName});
}

// --- Vehicle sellers -------------------------------------------------------------------

BuiltSearch VehiclesAccess::carSaleSearchStatement(const ConditionList& conditions) {
    // Built once and shared by all calls. "CarSaleID > 0" keeps the WHERE clause complete when no
    // condition is given; name and phone are the only searchable columns, both by part of the
    // text.
    static const SearchDef def{
        "SELECT CarSaleID, CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri FROM carsale "
        "WHERE CarSaleID > 0",
        {{"CarSaleName", "CarSaleName", {Compare::Contains}}, {"Phone", "Phone", {Compare::Contains}}},
        "ORDER BY CarSaleID"};
    return buildSearch(def, conditions);
}

Collection<CarSale> VehiclesAccess::CarSaleSerachWN(const ConditionList& conditions) {
    const BuiltSearch s = carSaleSearchStatement(conditions);
    // The nine names in kCarSaleAll follow the SELECT list of carSaleSearchStatement, so a column
    // added to one belongs in the other.
    return run(Query<CarSale>{s.method, kCarSaleAll}, s.values);
}

}  // namespace zarv

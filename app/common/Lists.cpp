/*
 * Each function makes a fresh call and copies one name column of its records, keeping order,
 * duplicates and blank names; no records give an empty list.
 */
#include "app/common/Lists.h"

#include "data/ZarvDBCall.h"

namespace zarv::app {

QStringList employeeNames() {
    QStringList out;
    for (const Employee& e : ZarvDBCall().ShowEmployee()) out << e.getEmployeeName().toString();
    return out;
}

QStringList sellerNames() {
    QStringList out;
    for (const CarSale& s : ZarvDBCall().ShowCarSale()) out << s.getCarSaleName().toString();
    return out;
}

QStringList shopNames() {
    QStringList out;
    for (const RShop& s : ZarvDBCall().RShopSearch()) out << s.getRShopName().toString();
    return out;
}

}  // namespace zarv::app

/*
 * Finds a contract's vehicle and fee row with one statement and returns their keys, vehicle first.
 */
#include "data/hire/ContractRows.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "platform/db/Command.h"

namespace zarv {

std::vector<RowKey> contractRows(ZarvDBCall& call, int hireId) {
    QSqlQuery q = db::runStatement(*call.connection(),
                                   QStringLiteral("SELECT h.VehicleItemID, f.HireID FROM hire h "
                                                  "LEFT JOIN hirefee f ON f.HireID = h.HireID WHERE h.HireID = ?"),
                                   {hireId});
    if (!q.next()) return {};
    std::vector<RowKey> rows{{"vehicleitem", "VehicleItemID", q.value(0)}};
    // The left join gives null here for a contract without a fee row; an inner join would make it
    // look like a missing contract.
    if (!q.value(1).isNull()) rows.push_back({"hirefee", "HireID", hireId});
    return rows;
}

}  // namespace zarv

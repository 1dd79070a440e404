#include "app/insurance/InsurancePickers.h"

#include <QLabel>

#include "data/frame/DocumentNumber.h"

namespace zarv::app {

void fillShopVehicles(PageList* list, const QStringList& columns, const Session& session, const QString* plate,
                      Compare compare) {
    const bool all = session.isHeadOffice();
    fillFrom(list, columns, [&](ZarvDBCall& call) {
        if (all && !plate) return call.VehicleSearch();
        ConditionList conditions;
        if (!all) conditions.append({QStringLiteral("RShopName"), Compare::Equals, session.shop()});
        if (plate) addWhenGiven(conditions, "SerialNumber", compare, *plate);
        return call.VehicleSearchWN(conditions);
    });
}

void fillShopEmployees(PageList* list, const Session& session, const QString& name) {
    const QString posi = session.isHeadOffice() ? QString() : session.shop();
    fillFrom(list, kEmployeeRow, [&](ZarvDBCall& call) { return call.ShowEmployeeByWN(name, QString(), posi); });
}

QStringList insurerNames() { return namesOf(ZarvDBCall().ShowSafety(), "SafetyName"); }

QString NumberSource::next() {
    QDateTime at = QDateTime::currentDateTime();
    if (last_.isValid() && at.toSecsSinceEpoch() <= last_.toSecsSinceEpoch()) at = last_.addSecs(1);
    last_ = at;
    return documentNumber(prefix_, at);
}

}  // namespace zarv::app

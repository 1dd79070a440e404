#pragma once
// Insurance and accidents: the insurers and insurance kinds, the policies
// bought for the fleet's vehicles with their lists and finders, and the
// accidents of both kinds with their writes, lookups, finders and reminder.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT InsuranceAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/insurance/Insurance.def"

private:
    // The condition lookup of either kind; nameParam names the person's parameter.
    Collection<Accident> accidentsWhere(const Columns<Accident>& cols, bool customer, bool byDate, const QVariant& from,
                                        const QVariant& to, const QString& safetyName, const char* nameParam,
                                        const QString& name, const QString& plate, const QString& shop);
};

}  // namespace zarv

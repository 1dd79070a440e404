#include "data/insurance/AccidentTotals.h"

namespace zarv {

AccidentTotals accidentTotals(const AccidentParts& p) {
    AccidentTotals t;
    t.costs = p.thirdParty + p.medical + p.other;
    t.balance = p.paid - t.costs;
    for (const Decimal& fee : p.rescueFees) t.rescue += fee;
    t.ledger = t.rescue - t.balance;
    t.vZong = t.costs;
    return t;
}

}  // namespace zarv

/*
 * Adds up an accident's amounts and reads them from a source by name. The name table fixes the
 * order in which accidentParts fills the structure that accidentTotals works on.
 */
#include "data/insurance/AccidentTotals.h"

namespace zarv {

// Costs of 100, 200 and 50 make 350; a payment of 300 gives a balance of -50; rescue fees of 80
// then give a ledger amount of 80 - (-50) = 130.
AccidentTotals accidentTotals(const AccidentParts& p) {
    AccidentTotals t;
    t.costs = p.thirdParty + p.medical + p.other;
    t.balance = p.paid - t.costs;
    for (const Decimal& fee : p.rescueFees) t.rescue += fee;
    t.ledger = t.rescue - t.balance;
    t.vZong = t.costs;
    return t;
}

// The order is binding, as accidentParts picks entries by index.
const std::array<AccidentPart, 10>& accidentPartNames() {
    static const std::array<AccidentPart, 10> parts{{{"DSZFY", "第三者费用"},
                                                     {"PLossMoney", "医疗费用"},
                                                     {"QTFY", "其他费用"},
                                                     {"PFJE", "赔付金额"},
                                                     {"CCF", "出车服务费"},
                                                     {"TCF", "拖车费"},
                                                     {"QXF", "现场抢修费"},
                                                     {"BTF", "备胎更换费"},
                                                     {"SYF", "送油费"},
                                                     {"QTF", "其它费用"}}};
    return parts;
}

// Indexes 0 to 3 are the costs and the payment, 4 to 9 the rescue fees.
AccidentParts accidentParts(const std::function<std::optional<Decimal>(const AccidentPart&)>& read) {
    const auto& names = accidentPartNames();
    const auto at = [&](size_t i) { return read(names[i]).value_or(Decimal()); };
    AccidentParts p{at(0), at(1), at(2), at(3), {}};
    for (size_t i = 0; i < 6; ++i) p.rescueFees[i] = at(4 + i);
    return p;
}

}  // namespace zarv

#pragma once
// The totals of an accident, in exact decimals, as the accident windows show
// them live and the accident writes store them:
//   费用总额 = 第三者费用 + 医疗费用 + 其他费用 (and VZong, which is the same);
//   结算差额 = 赔付金额 − 费用总额;
//   总金额   = the six rescue fees;
//   ledger amount = 总金额 − 结算差额.
// The difference and the ledger amount may be negative.
#include <array>
#include <functional>
#include <optional>

#include "data/ZarvExport.h"
#include "platform/db/Decimal.h"

namespace zarv {

struct AccidentParts {
    Decimal thirdParty;  // 第三者费用
    Decimal medical;     // 医疗费用
    Decimal other;       // 其他费用
    Decimal paid;        // 赔付金额
    std::array<Decimal, 6> rescueFees{};
};

struct AccidentTotals {
    Decimal costs;    // 费用总额
    Decimal balance;  // 结算差额
    Decimal rescue;   // 总金额
    Decimal ledger;   // the amount of the accident's ledger row
    Decimal vZong;    // VZong: the costs
};

ZARVDLL_EXPORT AccidentTotals accidentTotals(const AccidentParts& parts);

// The parts as an accident row and the accident writes name them, with their captions: the
// three costs, the payment, then the six rescue fees (CCF, TCF, QXF, BTF, SYF, QTF).
struct AccidentPart {
    const char* name;
    const char* caption;
};
ZARVDLL_EXPORT const std::array<AccidentPart, 10>& accidentPartNames();

// The parts, each read by `read` (none: a blank part, which counts as nothing).
ZARVDLL_EXPORT AccidentParts accidentParts(const std::function<std::optional<Decimal>(const AccidentPart&)>& read);

}  // namespace zarv

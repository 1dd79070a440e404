#pragma once
// What the two fee pages share: the amount check of a fee typed.
#include <QString>

namespace zarv::app {

// The failed check of a typed amount: "" for an amount above 0 with at most
// two places; `notMoney` for none (an empty text, letters, a third place);
// "金额必须大于0" for 0 or less.
QString amountFault(const QString& text, const QString& notMoney);

}  // namespace zarv::app

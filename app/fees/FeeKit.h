#pragma once
// What the two fee pages share: the amount check of a fee typed, and the
// export of a page list whose amounts go as numbers with their exact total.
#include <QString>
#include <vector>

#include "app/main/PageExport.h"

class QWidget;

namespace zarv::app {

class RecordTableModel;

// The failed check of a typed amount: "" for an amount above 0 with at most
// two places; `notMoney` for none (an empty text, letters, a third place);
// "金额必须大于0" for 0 or less.
QString amountFault(const QString& text, const QString& notMoney);

// The list in its order under the running number, the amount column as
// numbers and its exact sum in a row under them.
QString exportFees(QWidget* parent, const RecordTableModel& list, const QString& title,
                   std::vector<ExportColumn> columns, int amountColumn);

}  // namespace zarv::app

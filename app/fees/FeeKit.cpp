#include "app/fees/FeeKit.h"

#include "app/common/Checks.h"
#include "app/common/PageList.h"

namespace zarv::app {

QString amountFault(const QString& text, const QString& notMoney) {
    const std::optional<Decimal> a = typedAmount(text);
    if (!a || a->normalized().scale() > 2) return notMoney;
    if (*a <= Decimal()) return QStringLiteral("金额必须大于0");
    return QString();
}

QString exportFees(QWidget* parent, const RecordTableModel& list, const QString& title,
                   std::vector<ExportColumn> columns, int amountColumn) {
    for (ExportColumn& c : columns) c.amount = c.listColumn == amountColumn;
    return exportPage(parent, list, title, columns, -1, {amountColumn, QStringLiteral("金额总计(元)")});
}

}  // namespace zarv::app

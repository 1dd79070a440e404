#include "app/fees/FeeKit.h"

#include "app/common/Checks.h"
#include "app/main/PageList.h"
#include "platform/excel/Workbook.h"

namespace zarv::app {

QString amountFault(const QString& text, const QString& notMoney) {
    const std::optional<Decimal> a = typedAmount(text);
    if (!a || a->normalized().scale() > 2) return notMoney;
    if (*a <= Decimal()) return QStringLiteral("金额必须大于0");
    return QString();
}

QString exportFees(QWidget* parent, const RecordTableModel& list, const QString& title,
                   const std::vector<ExportColumn>& columns, int amountColumn) {
    excel::Sheet s = pageSheet(list, columns, -1, {amountColumn, QStringLiteral("金额总计(元)")});
    int sheetColumn = -1;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].listColumn == amountColumn) sheetColumn = int(i) + 1;
    const int rows = list.rowCount();
    s.cell = [cell = s.cell, sheetColumn, rows](int row, int column) -> QVariant {
        const QVariant v = cell(row, column);
        if (row < rows && column == sheetColumn)
            if (const std::optional<Decimal> a = typedAmount(v.toString())) return QVariant::fromValue(*a);
        return v;
    };
    return excel::exportSheet(parent, s, title);
}

}  // namespace zarv::app

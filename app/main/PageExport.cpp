#include "app/main/PageExport.h"

#include "app/common/Checks.h"
#include "app/main/PageList.h"

namespace zarv::app {

excel::Sheet pageSheet(const RecordTableModel& list, const std::vector<ExportColumn>& columns, int number,
                       const ExportTotal& total) {
    excel::Sheet s;
    s.headers << QStringLiteral("编号");
    int totalColumn = -1;  // the sheet column under which the total stands
    for (const ExportColumn& c : columns) {
        if (totalColumn < 0 && total.listColumn >= 0 && c.listColumn == total.listColumn) totalColumn = s.headers.size();
        s.headers << c.header;
    }
    const int rows = list.rowCount();
    s.rowCount = totalColumn < 0 ? rows : rows + 1;
    s.cell = [&list, columns, number, rows, totalColumn, label = total.label,
              sum = totalColumn < 0 ? Decimal() : list.sum(total.listColumn)](int row, int column) -> QVariant {
        if (row == rows) {
            if (column == totalColumn) return QVariant::fromValue(sum);
            if (column == totalColumn - 1) return label;
            return {};
        }
        if (column == 0) return number < 0 ? QVariant(row + 1) : QVariant(list.text(row, number));
        const ExportColumn& c = columns[column - 1];
        const QString text = list.text(row, c.listColumn);
        if (c.amount)
            if (const std::optional<Decimal> a = typedAmount(text)) return QVariant::fromValue(*a);
        return text;
    };
    return s;
}

QString exportPage(QWidget* parent, const RecordTableModel& list, const QString& title,
                   const std::vector<ExportColumn>& columns, int number, const ExportTotal& total, bool* cancelled) {
    return excel::exportSheet(parent, pageSheet(list, columns, number, total), title, cancelled);
}

}  // namespace zarv::app

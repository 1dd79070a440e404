#include "app/main/PageExport.h"

#include "app/main/PageList.h"

namespace zarv::app {

excel::Sheet pageSheet(const RecordTableModel& list, const std::vector<ExportColumn>& columns, int number) {
    excel::Sheet s;
    s.headers << QStringLiteral("编号");
    for (const ExportColumn& c : columns) s.headers << c.header;
    s.rowCount = list.rowCount();
    s.cell = [&list, columns, number](int row, int column) -> QVariant {
        if (column == 0) return number < 0 ? QVariant(row + 1) : QVariant(list.text(row, number));
        return list.text(row, columns[column - 1].listColumn);
    };
    return s;
}

QString exportPage(QWidget* parent, const RecordTableModel& list, const QString& title,
                   const std::vector<ExportColumn>& columns, int number) {
    return excel::exportSheet(parent, pageSheet(list, columns, number), title);
}

}  // namespace zarv::app

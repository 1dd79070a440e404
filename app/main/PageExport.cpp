#include "app/main/PageExport.h"

#include "app/main/PageList.h"

namespace zarv::app {

excel::Sheet pageSheet(const RecordTableModel& list, const std::vector<ExportColumn>& columns) {
    excel::Sheet s;
    s.headers << QStringLiteral("编号");
    for (const ExportColumn& c : columns) s.headers << c.header;
    s.rowCount = list.rowCount();
    s.cell = [&list, columns](int row, int column) -> QVariant {
        if (column == 0) return row + 1;
        return list.text(row, columns[column - 1].listColumn);
    };
    return s;
}

QString exportPage(QWidget* parent, const RecordTableModel& list, const QString& title,
                   const std::vector<ExportColumn>& columns) {
    return excel::exportSheet(parent, pageSheet(list, columns), title);
}

}  // namespace zarv::app

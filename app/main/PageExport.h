#pragma once
// The page export: a page list written into a workbook in the order the list
// shows it, the running number under "编号" first (or, given a list column
// as `number`, that column's text: a document number), then one column per
// mapped list column with its header; with a total, one row more under the
// rows. The columns the list shows as money, and their totals, go as money
// (excel::money: numbers showing two places).
#include <QString>
#include <vector>

#include "platform/excel/Workbook.h"

class QWidget;

namespace zarv::app {

class PageHost;
class RecordTableModel;
struct ListDef;

struct ExportColumn {
    QString header;
    int listColumn;       // counted from 0
    bool amount = false;  // a row's text that is an amount goes as money (excel::money)
};

// The totals row: the exact sum of a list column (RecordTableModel::sum)
// under the sheet column that shows it, `label` just left of it.
struct ExportTotal {
    int listColumn = -1;  // below 0: no totals row
    QString label;
};

// A totals row of several sums: label and value side by side from the first
// column on, each value the exact sum of its list columns.
struct ExportSumLine {
    QString label;
    std::vector<int> listColumns;
};

excel::Sheet pageSheet(const RecordTableModel& list, const std::vector<ExportColumn>& columns, int number = -1,
                       const ExportTotal& total = {});

// The same with the sums of `line` in the totals row.
excel::Sheet pageSheet(const RecordTableModel& list, const std::vector<ExportColumn>& columns,
                       const std::vector<ExportSumLine>& line);

// The sheet of a declared list: its columns under their export captions, the
// `Cell::Number` column under "编号", the summed column's total.
excel::Sheet pageSheet(const RecordTableModel& list, const ListDef& def);

// Asks for the file (the title is the name proposed) and writes it; "" when
// cancelled or failed, and `cancelled` (when given) says which.
QString exportPage(QWidget* parent, const RecordTableModel& list, const QString& title,
                   const std::vector<ExportColumn>& columns, int number = -1, const ExportTotal& total = {},
                   bool* cancelled = nullptr);
// The page export of the host's list as its declaration gives it (its file name the title).
QString exportPage(PageHost& host, const QString& list);

}  // namespace zarv::app

/*
 * Turns a list into a sheet whose cells are worked out on demand, and hands it to the workbook
 * writer. The basic pageSheet lays out the number column, the mapped columns and one optional
 * total; the other two build on it, one replacing the totals row, the other deriving columns and
 * total from a list's declaration. Sheet column 0 is the number, so sheet column n shows
 * `columns[n - 1]`.
 */
#include "app/main/PageExport.h"

#include <algorithm>
#include <stdexcept>

#include "app/common/Checks.h"
#include "app/common/PageList.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"

namespace zarv::app {

namespace {

// A column the list shows as money.
bool moneyShown(const RecordTableModel& list, int column) { return list.columns().value(column).amount; }

}  // namespace

excel::Sheet pageSheet(const RecordTableModel& list, const std::vector<ExportColumn>& columns, int number,
                       const ExportTotal& total) {
    excel::Sheet s;
    s.headers << QStringLiteral("编号");
    int totalColumn = -1;  // the sheet column under which the total stands
    for (const ExportColumn& c : columns) {
        // The header count before the append is the column's place in the sheet. If the summed
        // column is the third one mapped, "编号" and two headers stand already, so `totalColumn` is
        // 3 and its entry is `columns[2]`.
        if (totalColumn < 0 && total.listColumn >= 0 && c.listColumn == total.listColumn) totalColumn = s.headers.size();
        s.headers << c.header;
    }
    const int rows = list.rowCount();
    // A summed column that is not exported leaves `totalColumn` at -1, and the totals row falls
    // away.
    s.rowCount = totalColumn < 0 ? rows : rows + 1;
    const bool moneyTotal = totalColumn >= 0 && (columns[totalColumn - 1].amount || moneyShown(list, total.listColumn));
    // The list is held by reference and must outlive the sheet, while row count and sum are taken
    // now. Rows changed before the writing would no longer agree with them.
    s.cell = [&list, columns, number, rows, totalColumn, label = total.label, moneyTotal,
              sum = totalColumn < 0 ? Decimal() : list.sum(total.listColumn)](int row, int column) -> QVariant {
        if (row == rows) {
            if (column == totalColumn) return moneyTotal ? excel::money(sum) : QVariant::fromValue(sum);
            // The label takes the cell left of the sum; for the first mapped column that is the
            // number column.
            if (column == totalColumn - 1) return label;
            return {};
        }
        if (column == 0) return number < 0 ? QVariant(row + 1) : QVariant(list.text(row, number));
        const ExportColumn& c = columns[column - 1];
        // Text that does not read as an amount stays text even in a money column.
        const QString text = list.text(row, c.listColumn);
        // An amount goes as money: a column exported so, or one the list shows as money.
        if (c.amount || moneyShown(list, c.listColumn))
            if (const std::optional<Decimal> a = typedAmount(text)) return excel::money(*a);
        return text;
    };
    return s;
}

excel::Sheet pageSheet(const RecordTableModel& list, const std::vector<ExportColumn>& columns,
                       const std::vector<ExportSumLine>& line) {
    excel::Sheet s = pageSheet(list, columns);
    const int rows = list.rowCount();
    std::vector<QVariant> totals;
    for (const ExportSumLine& l : line) {
        Decimal sum;
        // A sum goes as money only when every column in it is shown as money; a line without
        // columns does not.
        bool money = !l.listColumns.empty();
        for (int c : l.listColumns) {
            sum += list.sum(c);
            money = money && moneyShown(list, c);
        }
        // Each line takes two cells, so the second line's label stands in column 2 and its value
        // in column 3, whatever headers are above them.
        totals.push_back(l.label);
        totals.push_back(money ? excel::money(sum) : QVariant::fromValue(sum));
    }
    s.rowCount = rows + 1;
    // The earlier cell function is copied into the new one before it is replaced, so ordinary rows
    // come out as before.
    s.cell = [rows, totals, rowCell = s.cell](int row, int column) -> QVariant {
        if (row < rows) return rowCell(row, column);
        return column < int(totals.size()) ? totals[column] : QVariant();
    };
    return s;
}

excel::Sheet pageSheet(const RecordTableModel& list, const ListDef& def) {
    std::vector<ExportColumn> columns;
    int number = -1;
    ExportTotal total;
    const QVector<ListColumn> shown = def.listColumns();
    for (int i = 0; i < int(def.columns.size()); ++i) {
        const ColumnDef& c = def.columns[i];
        // A sheet has one total, so the last column declared as summed gives it.
        if (c.summed) total = {i, QString::fromUtf8(def.totalLabel)};
        if (c.cell == Cell::Number) number = i;
        // The number column is skipped here because its text already fills sheet column 0.
        if (c.cell == Cell::Number || c.cell == Cell::LeftOut) continue;
        columns.push_back({c.caption ? QString::fromUtf8(c.caption) : shown[i].header, i, c.cell == Cell::Amount});
    }
    // Moving waits until all columns are gathered, since the one to go before may be declared
    // later. With A, B, C and C to go before A, the sheet shows C, A, B. Only an exported column
    // may carry `exportBefore`, as it is looked up among those gathered.
    for (int i = 0; i < int(def.columns.size()); ++i) {
        const char* before = def.columns[i].exportBefore;
        if (!before) continue;
        const auto at = std::find_if(columns.begin(), columns.end(), [i](const ExportColumn& c) { return c.listColumn == i; });
        const ExportColumn moved = *at;
        columns.erase(at);
        // The name is compared with the header the list shows, not with the export caption, which
        // may differ.
        const auto next = std::find_if(columns.begin(), columns.end(), [&](const ExportColumn& c) {
            return shown[c.listColumn].header == QString::fromUtf8(before);
        });
        if (next == columns.end())
            throw std::logic_error(std::string(def.name) + ": no exported column " + before + " to go before");
        columns.insert(next, moved);
    }
    return pageSheet(list, columns, number, total);
}

QString exportPage(PageHost& host, const QString& list) {
    const ListDef& def = listDef(list);
    return excel::exportSheet(host.hostWidget(), pageSheet(*host.list(list)->records(), def),
                              QString::fromUtf8(def.exportFile));
}

QString exportPage(QWidget* parent, const RecordTableModel& list, const QString& title,
                   const std::vector<ExportColumn>& columns, int number, const ExportTotal& total, bool* cancelled) {
    return excel::exportSheet(parent, pageSheet(list, columns, number, total), title, cancelled);
}

}  // namespace zarv::app

#pragma once
// What the membership windows share: rows of any record class for a page
// list, date texts read the one way, the amount box that puts back its text
// when it holds no number, the export with its total row and the employee
// list that keeps what was typed.
#include <QString>
#include <vector>

#include "app/common/Columns.h"
#include "data/records/Record.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace zarv {
class Frame;
}

namespace zarv::app {
class RecordTableModel;
}

namespace zarv::app::members {

template <class R>
std::vector<Record> rowsOf(const Collection<R>& records) {
    std::vector<Record> out;
    out.reserve(records.count());
    for (const R& r : records) out.push_back(r);
    return out;
}

// The ISO form of a typed date ("yyyy-MM-dd", with its time when one was
// typed); "" when the text reads as no date.
QString isoDate(const QString& typed);
inline bool notDate(const QString& typed) { return isoDate(typed).isEmpty(); }

// At every change a text that is no number says "类型错误" and the box takes
// `reset`; `changed` then runs with the box's text.
void amountBox(QLineEdit* box, const QString& reset, std::function<void()> changed = {});

// The employees' names in the list, each once; the text in the box stays.
void fillEmployees(QComboBox* box);

// The list as shown, under "编号" and `headers` (one for each list column in
// order); with `sumColumn` (a list column) a last row with "金额总计(元)"
// beside the exact sum of that column. Asks for the file; "" when cancelled
// or failed.
QString exportList(QWidget* parent, const RecordTableModel& list, const QString& fileName,
                   const QStringList& headers, int sumColumn = -1);
// The same under the columns the list declares: each under its export caption
// (or its header), the one marked total() summed.
QString exportList(QWidget* parent, const RecordTableModel& list, const QString& fileName,
                   const std::vector<ColumnDef>& columns);

// A unit of writes that failed part-way is rolled back as a whole.
void rollBack(Frame& call);

}  // namespace zarv::app::members

/*
 * Small helpers for the membership windows, covering typed dates and amounts, the employee box,
 * list exports and rollback. The two exportList forms are layered: the one taking column
 * definitions works out captions and sum column, then calls the other.
 */
#include "app/members/MemberKit.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/common/Checks.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/main/PageExport.h"
#include "data/frame/DateText.h"
#include "data/frame/Frame.h"
#include "platform/db/Decimal.h"
#include "platform/excel/Workbook.h"
#include "platform/ui/Ui.h"

namespace zarv::app::members {

// Surrounding blanks are ignored; an unreadable text gives "", which notDate() relies on.
QString isoDate(const QString& typed) {
    const std::optional<DateText> d = readDateText(typed.trimmed());
    return d ? d->iso() : QString();
}

// Give a numeric `reset`: the nested change runs `changed` once, and the early return keeps it
// from running twice.
void amountBox(QLineEdit* box, const QString& reset, std::function<void()> changed) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, reset, changed](const QString& text) {
        if (!isNumeric(text)) {
            ui::info(box->window(), QStringLiteral("类型错误"));
            box->setText(reset);  // itself a change, which runs `changed`
            return;
        }
        if (changed) changed();
    });
}

void fillEmployees(QComboBox* box) {
    const QString typed = box->currentText();
    box->clear();
    for (const QString& name : employeeNames())
        if (box->findText(name) < 0) box->addItem(name);
    // Filling an emptied box selects its first name, so the earlier text, even a blank one, is put
    // back last.
    box->setEditText(typed);
}

QString exportList(QWidget* parent, const RecordTableModel& list, const QString& fileName,
                   const QStringList& headers, int sumColumn) {
    std::vector<ExportColumn> columns;
    for (int i = 0; i < headers.size(); ++i) columns.push_back({headers[i], i});
    // The sum stands under its column, the caption just left of it.
    return exportPage(parent, list, fileName, columns, -1, {sumColumn, QStringLiteral("金额总计(元)")});
}

QString exportList(QWidget* parent, const RecordTableModel& list, const QString& fileName,
                   const std::vector<ColumnDef>& columns) {
    // -1 means no total row; if several columns are marked, the last one is summed.
    int sumColumn = -1;
    for (int i = 0; i < int(columns.size()); ++i)
        if (columns[i].summed) sumColumn = i;
    return exportList(parent, list, fileName, exportCaptions(columns), sumColumn);
}

// Swallows a failed rollback, so a caller handling an error keeps the original one.
void rollBack(Frame& call) {
    try {
        call.RollbackTrans();
    } catch (...) {
    }
}

}  // namespace zarv::app::members

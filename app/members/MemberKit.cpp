#include "app/members/MemberKit.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/common/Checks.h"
#include "app/common/Lists.h"
#include "app/main/PageExport.h"
#include "app/main/PageList.h"
#include "data/frame/DateText.h"
#include "data/frame/Frame.h"
#include "platform/db/Decimal.h"
#include "platform/excel/Workbook.h"
#include "platform/ui/Ui.h"

namespace zarv::app::members {

QString isoDate(const QString& typed) {
    const std::optional<DateText> d = readDateText(typed.trimmed());
    return d ? d->iso() : QString();
}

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
    box->setEditText(typed);
}

QString exportList(QWidget* parent, const RecordTableModel& list, const QString& fileName,
                   const QStringList& headers, int sumColumn) {
    std::vector<ExportColumn> columns;
    for (int i = 0; i < headers.size(); ++i) columns.push_back({headers[i], i});
    excel::Sheet sheet = pageSheet(list, columns);
    if (sumColumn >= 0) {
        Decimal total;
        for (int row = 0; row < list.rowCount(); ++row)
            if (const auto v = Decimal::parse(list.text(row, sumColumn).trimmed())) total += *v;
        const int rows = sheet.rowCount;
        // The sum stands under its column, the caption just left of it.
        auto cells = sheet.cell;
        sheet.rowCount = rows + 1;
        sheet.cell = [cells, rows, sumColumn, total](int row, int column) -> QVariant {
            if (row < rows) return cells(row, column);
            if (column == sumColumn) return QStringLiteral("金额总计(元)");
            if (column == sumColumn + 1) return QVariant::fromValue(total);
            return {};
        };
    }
    return excel::exportSheet(parent, sheet, fileName);
}

void rollBack(Frame& call) {
    try {
        call.RollbackTrans();
    } catch (...) {
    }
}

}  // namespace zarv::app::members

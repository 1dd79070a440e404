/*
 * Drives a print dialog through a table of rows and compares what each print would show. A capture
 * object takes the place of the preview, renders every request to PDF and keeps its text as
 * squeezed lines. The row check sets the dates once, then clicks, types and prints for each row on
 * the same dialog, so choices carry over from one row to the next unless a row replaces them.
 */
#include "tests/app/repair/PrintRows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {

namespace {

// A fixed print time keeps the rendered text the same on every run.
const QDateTime kPrinted(QDate(2024, 7, 1), QTime(9, 0, 0));

}  // namespace

PrintCapture::PrintCapture() {
    // The handler holds a pointer to this object, so it must be taken out before the object dies;
    // the destructor does so by restoring the former one.
    before_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
        designs << r.design.name;
        commands << r.design.command;
        rows << r.data.rows.rows.size();
        lastPdf = report::renderPdf(r.design, r.data, kPrinted);
        QStringList lines;
        for (const QString& page : pdfPages(lastPdf))
            for (const QString& line : page.split(u'\n')) lines << squeezed(line);
        pages << lines.join(u'\n');
    });
}

PrintCapture::~PrintCapture() { report::setPreviewHandler(before_); }

// Only the line is squeezed here; the page must come squeezed already, as the captured ones do.
bool hasLine(const QString& page, const QString& line) { return page.split(u'\n').contains(squeezed(line)); }

void checkRows(const reports::PrintDialogDef& def, const PrintDates& dates, const std::vector<PrintRow>& rows) {
    reports::PrintDialog dlg(def);
    dlg.show();
    const auto set = [&dlg](const QString& name, const QDate& d) {
        // A definition need not have all four pickers, so a name that is not found is passed over.
        if (auto* p = dlg.findChild<QDateEdit*>(name)) p->setDate(d);
    };
    set(def.afterDateName, dates.after);
    set(def.beforeDateName, dates.before);
    set(def.fromDateName, dates.from);
    set(def.toDateName, dates.to);
    for (const PrintRow& row : rows) {
        const QString at = QStringLiteral("%1 %2 %3").arg(QLatin1String(row.criterion),
                                                           QLatin1String(row.scope ? row.scope : ""),
                                                           QString::fromUtf8(row.text ? row.text : ""));
        SCOPED_TRACE(at.toStdString());
        auto* option = dlg.findChild<QRadioButton*>(QLatin1String(row.criterion));
        ASSERT_NE(option, nullptr);
        option->click();
        if (row.scope) {
            auto* scope = dlg.findChild<QRadioButton*>(QLatin1String(row.scope));
            ASSERT_NE(scope, nullptr);
            scope->click();
        }
        if (row.text) {
            // The picker belongs to the selected criterion, so this lookup must follow the click
            // on the option.
            auto* combo = qobject_cast<QComboBox*>(dlg.pickerWidget(def.criteria[dlg.selectedCriterion()].picker));
            ASSERT_NE(combo, nullptr);
            ASSERT_TRUE(combo->isVisible());
            combo->setEditText(QString::fromUtf8(row.text));
        }
        // A new capture for each row keeps index 0 the print of this row.
        PrintCapture shown;
        dlg.print();
        ASSERT_EQ(shown.designs, QStringList{QString::fromUtf8(row.design)});
        EXPECT_EQ(shown.commands.value(0), QString::fromUtf8(row.command));
        for (const char* line : row.lines)
            EXPECT_TRUE(hasLine(shown.pages.value(0), QString::fromUtf8(line)))
                << line << " not in:\n" << qPrintable(shown.pages.value(0));
        const QString env = reports::library().design(QString::fromUtf8(row.design))->environment;
        // The data environment that the design names must not outlive the print.
        EXPECT_FALSE(report::DataEnvironment::exists(env));
    }
}

}  // namespace zarv::test

#pragma once
// A print dialog's rows driven one by one through the dialog over the real
// catalog: each row's criterion, scope and picker text, the design it shows,
// the command that design prints, and lines its PDF shows (blanks squeezed
// out), the group footers and totals among them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/reports/PrintDialog.h"
#include "platform/report/Preview.h"

namespace zarv::test {

struct PrintRow {
    const char* criterion;  // the option's name
    const char* scope;      // the scope option's name; nullptr: none to choose
    const char* text;       // typed into the criterion's picker; nullptr: none
    const char* design;
    const char* command;
    std::vector<const char*> lines;
};

// The dates the scopes' pickers are set to before each row.
struct PrintDates {
    QDate after, before, from, to;
};

// Records what every print of the dialog shows: the design and its text.
class PrintCapture {
public:
    PrintCapture();
    ~PrintCapture();
    QStringList designs;
    QStringList commands;
    QVector<int> rows;     // how many rows each print had
    QStringList pages;     // each print's page text, lines kept, blanks within a line squeezed out
    QByteArray lastPdf;

private:
    report::PreviewHandler before_;
};

// Runs each row on one dialog built from the definition, and checks it.
void checkRows(const reports::PrintDialogDef& def, const PrintDates& dates, const std::vector<PrintRow>& rows);

// Whether the squeezed page holds the squeezed line as one of its lines.
bool hasLine(const QString& page, const QString& line);

}  // namespace zarv::test

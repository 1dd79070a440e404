#pragma once
// The top-up receipt: lines of text placed in millimetres from the top left
// of the printable area, drawn on the default printer without a dialog.
#include <QString>
#include <vector>

namespace zarv::app::members {

struct ReceiptLine {
    double left;  // mm
    double top;   // mm; below 0: 2 mm under the line before
    QString text;
    bool heading = false;  // the company name's larger font
};

// One print job; false when there is no printer or it fails.
bool printReceipt(const std::vector<ReceiptLine>& lines);

// Receipts go to PDF files "receipt-1.pdf", "receipt-2.pdf", ... in the folder
// instead of the printer ("": the printer again). Returns the folder before.
QString setReceiptFolder(const QString& folder);

}  // namespace zarv::app::members

/*
 * Lays out receipt lines on an 80 by 160 mm page and draws them as one job, into a PDF file when a
 * folder is set and on the default printer otherwise. The folder and the PDF counter are shared by
 * the whole process, and setting the folder restarts the numbering at 1.
 */
#include "app/members/Receipt.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace zarv::app::members {

namespace {

QString& folder() {
    static QString f;
    return f;
}

int& printed() {
    static int n = 0;
    return n;
}

}  // namespace

QString setReceiptFolder(const QString& f) {
    printed() = 0;
    return std::exchange(folder(), f);
}

bool printReceipt(const std::vector<ReceiptLine>& lines) {
    QPrinter printer(QPrinter::HighResolution);
    if (!folder().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder()).filePath(QStringLiteral("receipt-%1.pdf").arg(++printed())));
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return false;
        printer.setPrinterName(info.printerName());
    }
    // A narrow receipt roll.
    printer.setPageSize(QPageSize(QSizeF(80, 160), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&printer)) return false;
    // Device units per millimetre: at 600 dpi, 600 / 25.4 is about 23.6.
    const double mm = printer.resolution() / 25.4;
    QFont heading(QStringLiteral("Noto Sans CJK SC"), 12, QFont::Bold);
    QFont body(QStringLiteral("Noto Sans CJK SC"), 8);
    double bottom = 0;
    for (const ReceiptLine& l : lines) {
        const QFont& f = l.heading ? heading : body;
        p.setFont(f);
        const QFontMetricsF m(f, &printer);
        const double x = l.left * mm;
        // A first line with a negative top lands at 2 mm, as bottom starts at 0. The ascent is
        // added below because drawText places the baseline, not the top.
        const double y = l.top < 0 ? bottom + 2 * mm : l.top * mm;
        p.drawText(QPointF(x, y + m.ascent()), l.text);
        bottom = y + m.height();
    }
    return p.end();
}

}  // namespace zarv::app::members

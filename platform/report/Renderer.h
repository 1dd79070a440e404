#pragma once
// Lays a design's sections out on pages and paints them: on a printer, in a
// print preview or into a PDF file.
#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <vector>

#include "platform/report/Design.h"
#include "platform/report/ReportData.h"

class QPagedPaintDevice;
class QPainter;

namespace zarv::report {

// A label's text with "%p" (this page), "%P" (pages of the print), "%D" (date)
// and "%T" (time) filled in.
QString expandPlaceholders(const QString& text, int page, int pages, const QDateTime& printedAt);

// The font a control prints in: the design's family where it is installed,
// otherwise a near one, with the CJK font for Chinese text. Sizes are in
// twips, the unit the renderer paints in.
QFont reportFont(const Font& f);

// How a text prints in its box: in the control's font where it fits, else
// smaller (down to two thirds), else cut with a mark ("…"). A box taller
// than two lines of its font wraps its text; a box never grows.
struct Fitted {
    QFont font;
    QString text;
    bool lines = false;  // wrapped over the box's lines
    bool cut = false;
};
Fitted fitText(const Control& c, const QString& text, const QSizeF& box);

class Renderer {
public:
    // Checks that the rows hold every field the design reads and works out the
    // totals and the pages. Throws ReportError.
    Renderer(const Design& design, const ReportData& data);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Paints every page; the device is a printer or PDF writer set to the
    // whole paper (no margins of its own).
    // The texts painted are added to `drawn` when given.
    void paint(QPagedPaintDevice& device, const QDateTime& printedAt, QString* drawn = nullptr) const;

private:
    struct Placed {
        SectionKind kind;
        int y;
        int row = -1;    // the row a detail or the text boxes of the section read
        int group = -1;  // the group of a group section
    };
    struct Page {
        std::vector<Placed> items;
    };
    void check() const;
    void computeTotals();
    void layout();
    void paintSection(QPainter& p, const Placed& at, int page, const QDateTime& printedAt, QString* drawn) const;
    // The text a text box or function prints at a place.
    QString valueText(const Placed& at, int control) const;

    const Design& design_;
    const ReportData& data_;
    std::vector<Page> pages_;
    // The functions' texts by section, control and group (-1: all rows).
    QHash<QString, QString> totals_;
};

// The print as a PDF document. Throws ReportError.
QByteArray renderPdf(const Design& design, const ReportData& data,
                     const QDateTime& printedAt = QDateTime::currentDateTime());
// Writes it to a file; throws ReportError when the file cannot be written.
void writePdf(const Design& design, const ReportData& data, const QString& path,
              const QDateTime& printedAt = QDateTime::currentDateTime());

// A CJK font draws some characters with one glyph (车 and the radical ⻋, 户
// and 戶), and the PDF writer names such a glyph by its lowest code, so text
// copied from the PDF would read ⻋. The fixes name each shared glyph by the
// character that was drawn; a code that was itself drawn is left alone.
QHash<char16_t, char16_t> textMapFixes(const QString& drawn);
// Rewrites the four-digit codes of a PDF's text maps by the fixes, keeping
// every byte offset of the file.
void mendTextMaps(QByteArray& pdf, const QHash<char16_t, char16_t>& fixes);
// The same for a PDF file a printer wrote.
void mendPdfFile(const QString& path, const QString& drawn);

}  // namespace zarv::report

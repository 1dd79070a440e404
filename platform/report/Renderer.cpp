/*
 * Lays a design out over its rows and paints the pages on a printer or into a PDF. Construction
 * checks the fields, computes the totals and places the sections on pages, all in twips; painting
 * scales those pages to the device and can be repeated. Each text is fitted to its box just before
 * it is drawn, and the fitted text can be collected on the way. That collected text then serves to
 * correct the PDF's text maps, where a CJK glyph shared by several codes may be named by one that
 * was not drawn.
 */
#include "platform/report/Renderer.h"

#include <QBuffer>
#include <QMap>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "platform/db/Decimal.h"
#include "platform/report/ReportError.h"

namespace zarv::report {

namespace {

bool isSerif(const QString& family) {
    static const QStringList serif = {QStringLiteral("宋体"), QStringLiteral("新宋体"), QStringLiteral("SimSun"),
                                      QStringLiteral("NSimSun"), QStringLiteral("仿宋"), QStringLiteral("楷体"),
                                      QStringLiteral("Times New Roman")};
    for (const QString& s : serif)
        if (family.compare(s, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The CJK fonts the setup installs, in the order tried.
const QStringList& cjkSans() {
    static const QStringList f = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK"),
                                  QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
    return f;
}

int sectionIndex(SectionKind k) { return static_cast<int>(k); }

// Names one total by section, control and group: the third control of the group footer in the
// first group is "4/2/0". Group -1 stands for a total over all rows. computeTotals and valueText
// must build the same key.
QString totalKey(SectionKind k, int control, int group) {
    return QStringLiteral("%1/%2/%3").arg(sectionIndex(k)).arg(control).arg(group);
}

Qt::Alignment alignment(Align a) {
    switch (a) {
        case Align::Right:
            return Qt::AlignRight;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

bool readsRows(const Control& c) { return c.kind == ControlKind::TextBox || c.kind == ControlKind::Function; }

// A section that prints nothing (no control) takes no room on a page of its own.
bool printsNothing(const Section& s) { return s.controls.empty(); }

bool isGroupSection(SectionKind k) { return k == SectionKind::GroupHeader || k == SectionKind::GroupFooter; }

// Controls closer than this count as standing on one line.
constexpr int kEdge = 12;

// Used both for measuring and for drawing, so that a text breaks into the same lines in both.
constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

// A text that does not fit its box prints smaller, down to kSmallestFit of its
// size, and is then cut with a mark; it never takes room from what stands below.
const QString kCutMark = QStringLiteral("…");

// Whether a box holds more than one line of its font.
bool multiLine(const Control& c, const QFont& font) { return c.height >= 2 * font.pixelSize(); }

// For a single line the width alone decides. For several lines the text is wrapped at the box's
// width in a practically endless height, and the height it takes is compared with the box.
bool fitsBox(const QFont& font, const QString& text, const QSizeF& box, bool lines) {
    const QFontMetricsF fm(font);
    if (!lines) return fm.horizontalAdvance(text) <= box.width();
    return fm.boundingRect(QRectF(QPointF(0, 0), QSizeF(box.width(), 1e7)), kWrapFlags, text).height() <= box.height();
}

}  // namespace

// With page 2 of 5, "%p/%P" becomes "2/5". A percent sign before another character, or at the very
// end, is kept as it stands.
QString expandPlaceholders(const QString& text, int page, int pages, const QDateTime& printedAt) {
    if (!text.contains(u'%')) return text;
    QString out;
    out.reserve(text.size() + 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size()) {
            switch (text[i + 1].unicode()) {
                case 'p':
                    out += QString::number(page);
                    // Steps over the letter; the loop itself steps over the percent sign.
                    ++i;
                    continue;
                case 'P':
                    out += QString::number(pages);
                    ++i;
                    continue;
                case 'D':
                    out += printedAt.date().toString(QStringLiteral("yyyy年M月d日"));
                    ++i;
                    continue;
                case 'T':
                    out += printedAt.time().toString(QStringLiteral("H:mm:ss"));
                    ++i;
                    continue;
                default:
                    break;
            }
        }
        out += c;
    }
    return out;
}

QFont reportFont(const Font& f) {
    QStringList families{f.family};
    if (isSerif(f.family))
        families << QStringLiteral("DejaVu Serif") << QStringLiteral("Noto Serif CJK SC");
    else
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    // Latin faces first: the CJK fonts' own digits lose their text in a PDF.
    families << cjkSans();
    QFont q;
    q.setFamilies(families);
    // The painter is scaled so that one unit is one twip, hence the size in twips: 8.25 points
    // give 165. Qt needs a pixel size above zero.
    q.setPixelSize(qMax(1, qRound(f.points * 20)));  // 20 twips to the point
    q.setBold(f.bold);
    // One font pixel is a twip here, not a dot of the device, so fitting glyphs to the pixel grid
    // would only distort the widths.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

// Tries the full size first, then smaller sizes, and cuts the text last. Whether the box takes
// several lines is decided once, from the full size: at 165 a box needs a height of 330. An empty
// text or a box without width comes back unchanged.
Fitted fitText(const Control& c, const QString& text, const QSizeF& box) {
    Fitted out{reportFont(c.font), text, multiLine(c, reportFont(c.font))};
    if (text.isEmpty() || box.width() <= 0 || fitsBox(out.font, text, box, out.lines)) return out;
    // A text at a smaller size takes no more room, so the largest size that fits
    // is found by halving the sizes left: each size tried loads a font of its own.
    const int full = out.font.pixelSize();
    // Rounded up so that the size does not drop below the permitted share: 165 gives 110.
    const int smallest = int(std::ceil(full * kSmallestFit));
    // At full sizes 1 and 2 the rounding leaves no smaller size to try, and the text goes straight
    // to the cut.
    if (smallest <= full - 1) {
        // For 165 the search runs between 109 and 165 and tries 137 first. 109 is below the limit
        // and is not tried; if fits still holds it at the end, no permitted size was small enough.
        int fits = smallest - 1, fails = full;  // fails: a size too large; fits: one that fits, or none yet
        while (fails - fits > 1) {
            const int size = (fits + fails) / 2;
            out.font.setPixelSize(size);
            (fitsBox(out.font, text, box, out.lines) ? fits : fails) = size;
        }
        if (fits >= smallest) {
            // The font still has the size tried last, which may be one that failed.
            out.font.setPixelSize(fits);
            return out;
        }
        out.font.setPixelSize(smallest);
    }
    out.cut = true;
    const QFontMetricsF fm(out.font);
    if (!out.lines) {
        // The text is measured at the smallest permitted size, the one it will be drawn in.
        out.text = fm.elidedText(text, Qt::ElideRight, box.width());
        // Ensures that a shortened text shows the mark even if elidedText returned something that
        // does not end with it.
        if (!out.text.endsWith(kCutMark)) out.text = text.left(qMax(0, out.text.size() - 1)) + kCutMark;
        return out;
    }
    // Several lines: as much as the box holds, the mark at its end.
    // A shorter start takes no more lines: the longest that fits, by halving.
    int keep = 0, fails = text.size() + 1;
    while (fails - keep > 1) {
        const int n = (keep + fails) / 2;
        (fitsBox(out.font, text.left(n) + kCutMark, box, true) ? keep : fails) = n;
    }
    out.text = text.left(keep) + kCutMark;
    return out;
}

// The check runs first, so a missing field is reported before any sum is attempted. Both kinds of
// error surface here, before a device is opened for painting.
Renderer::Renderer(const Design& design, const ReportData& data) : design_(design), data_(data) {
    check();
    computeTotals();
    layout();
}

// A count needs an existing field too, although its result does not depend on the field's values.
void Renderer::check() const {
    if (data_.rows.columns.isEmpty()) return;  // no rowset: nothing to read
    for (const Section& s : design_.sections)
        for (const Control& c : s.controls)
            if (readsRows(c) && data_.rows.column(c.field) < 0)
                throw ReportError(errc::MissingField, QStringLiteral("报表 %1 的字段 %2 不在命令 %3 的结果中。")
                                                          .arg(design_.name, c.field, data_.command));
}

// Totals are computed once and stored as finished text. In a group section of grouped data a
// function covers that group's rows; in any other section, page header and footer included, it
// covers all rows of the report and not those of the page.
void Renderer::computeTotals() {
    const int all = data_.rows.rows.size();
    QVector<int> everyRow(all);
    for (int i = 0; i < all; ++i) everyRow[i] = i;

    auto total = [this](const Control& c, const QVector<int>& rows) -> QString {
        // Counts rows, not values: for 5, blank and 7 the count is 3 while the sum is 12.
        if (c.function == Aggregate::Count) return QString::number(rows.size());
        const auto written = [&c](const Decimal& d) { return c.places >= 0 ? d.toFixed(c.places) : d.normalized().toString(); };
        const int at = data_.rows.column(c.field);
        if (at < 0) return QString();
        Decimal sum;
        bool any = false;
        for (int r : rows) {
            const QVariant v = data_.rows.rows[r].value(at);
            // Nulls and blank texts are passed over; another value that is no number stops the
            // report with an error.
            if (!v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().trimmed().isEmpty()))
                continue;
            const auto d = Decimal::fromVariant(v);
            if (!d)
                throw ReportError(errc::NotANumber, QStringLiteral("报表 %1 的字段 %2 的值“%3”不是数字，无法求和。")
                                                        .arg(design_.name, c.field, displayText(v)));
            sum += *d;
            any = true;
        }
        // No rows: a money total reads 0.00, not a blank.
        if (!any) return c.places >= 0 ? written(Decimal()) : QString();
        return written(sum);
    };

    for (int k = 0; k < kSectionCount; ++k) {
        const auto kind = static_cast<SectionKind>(k);
        const Section& s = design_.sections[k];
        for (int i = 0; i < int(s.controls.size()); ++i) {
            const Control& c = s.controls[i];
            if (c.kind != ControlKind::Function) continue;
            // Group sections over ungrouped rows fall through to one total for all rows. valueText
            // repeats this condition to find the key, so the two must change together.
            if (isGroupSection(kind) && data_.grouped()) {
                for (int g = 0; g < data_.groups.size(); ++g) totals_.insert(totalKey(kind, i, g), total(c, data_.groups[g].rows));
            } else {
                totals_.insert(totalKey(kind, i, -1), total(c, everyRow));
            }
        }
    }
}

// Walks the rows in order and gives each section a page and a top edge. Page footers are not
// placed here: their room is set aside, and paint adds them to each page.
void Renderer::layout() {
    // A section without controls counts as height 0 and is not placed, whatever height it
    // declares.
    auto height = [this](SectionKind k) {
        const Section& s = design_.section(k);
        return printsNothing(s) ? 0 : qMax(0, s.height);
    };
    const int top = design_.marginTop;
    // The footer's declared height is reserved even if it has no controls. On upright A4 with a
    // bottom margin of 500 and a footer of 600, the body ends at 16838 - 500 - 600 = 15738.
    const int bodyBottom = paperHeight(design_) - design_.marginBottom - qMax(0, design_.section(SectionKind::PageFooter).height);
    const int rowCount = data_.rows.rows.size();
    int y = top;
    bool bodyEmpty = true;

    auto startPage = [&](bool first) {
        pages_.emplace_back();
        y = top;
        // The report header stands above the page header, on the first page only. It reads the
        // first row; -1 makes its text boxes blank when there are no rows.
        if (first && height(SectionKind::ReportHeader) > 0) {
            pages_.back().items.push_back({SectionKind::ReportHeader, y, rowCount > 0 ? 0 : -1});
            y += height(SectionKind::ReportHeader);
        }
        if (height(SectionKind::PageHeader) > 0) {
            pages_.back().items.push_back({SectionKind::PageHeader, y});
            y += height(SectionKind::PageHeader);
        }
        // Headers do not count as body. Otherwise a section taller than the page would start
        // another page although this one has no body yet.
        bodyEmpty = true;
    };
    // A section that does not fit starts a new page, unless the page holds
    // nothing yet (a section taller than a page prints as far as it goes).
    // `keepWith` is the room of what must follow it on the same page.
    const int room = bodyBottom - top - height(SectionKind::PageHeader);
    auto place = [&](SectionKind k, int row, int group, int keepWith = 0) {
        const int h = height(k);
        if (h == 0) return;
        if (h + keepWith > room) keepWith = 0;  // more than a page: kept apart
        // With the body ending at 15738, a section of 400 at 15000 would fit alone, but if 500
        // must follow it the sum is 15900 and both move to a new page.
        if (!bodyEmpty && y + h + keepWith > bodyBottom) startPage(false);
        pages_.back().items.push_back({k, y, row, group});
        y += h;
        bodyEmpty = false;
    };

    // Done before any row is placed, so a report without rows still has one page.
    startPage(true);
    const int footer = height(SectionKind::ReportFooter);
    if (data_.grouped()) {
        for (int g = 0; g < data_.groups.size(); ++g) {
            const QVector<int>& rows = data_.groups[g].rows;
            const bool last = g + 1 == data_.groups.size();
            // The group's footer (and after the last group the report's) stays with the group's last line.
            const int after = height(SectionKind::GroupFooter) + (last ? footer : 0);
            // A group heading stays with the group's first line.
            place(SectionKind::GroupHeader, rows.value(0, -1), g,
                  rows.isEmpty() ? after : height(SectionKind::Detail) + (rows.size() == 1 ? after : 0));
            // Only the group's last line carries the room of the footers; the lines before it may
            // end a page on their own.
            for (int i = 0; i < rows.size(); ++i) place(SectionKind::Detail, rows[i], g, i + 1 == rows.size() ? after : 0);
            // Text boxes in the group footer read the group's last row.
            place(SectionKind::GroupFooter, rows.isEmpty() ? -1 : rows.last(), g, last ? footer : 0);
        }
    } else {
        for (int r = 0; r < rowCount; ++r) place(SectionKind::Detail, r, -1, r + 1 == rowCount ? footer : 0);
    }
    // Likewise the report footer reads the last row of all.
    place(SectionKind::ReportFooter, rowCount > 0 ? rowCount - 1 : -1, -1);
}

// Draws one placed section in twips, relying on the scale that paint has set. Controls are drawn
// in their stored order, so a later one covers an earlier one where they overlap.
void Renderer::paintSection(QPainter& p, const Placed& at, int page, const QDateTime& printedAt,
                            QString* drawn) const {
    const Section& s = design_.section(at.kind);
    p.save();
    // Confines the controls to the section's own band, so one placed too low does not run into the
    // next section. The restore at the end lifts the clip again.
    p.setClipRect(QRectF(0, at.y, paperWidth(design_), s.height));
    for (int i = 0; i < int(s.controls.size()); ++i) {
        const Control& c = s.controls[i];
        const QRectF rect(design_.marginLeft + c.left, at.y + c.top, c.width, c.height);
        switch (c.kind) {
            case ControlKind::Line: {
                QPen pen(Qt::black);
                pen.setWidthF(12);
                // 12 twips make a rule of 0.6 point.
                p.setPen(pen);
                p.drawLine(rect.topLeft(), rect.bottomRight());
                break;
            }
            case ControlKind::Image: {
                QImage img;
                // Bytes that Qt cannot decode as a picture leave the place blank.
                if (img.loadFromData(c.image)) p.drawImage(rect, img);
                break;
            }
            case ControlKind::Label:
            case ControlKind::TextBox:
            case ControlKind::Function: {
                const QString text = c.kind == ControlKind::Label ? expandPlaceholders(c.text, page, pageCount(), printedAt)
                                                                  : valueText(at, i);
                if (text.isEmpty()) break;
                // Fitted to its box: smaller or cut, never spilling over what stands below.
                const Fitted fit = fitText(c, text, rect.size());
                // Collects the text as drawn, after any cut, because the PDF's text maps are
                // corrected from the characters that really reached the page.
                if (drawn) *drawn += fit.text;
                p.setPen(Qt::black);
                p.setFont(fit.font);
                p.drawText(rect, int(alignment(c.align) | Qt::AlignVCenter | (fit.lines ? kWrapFlags : Qt::TextSingleLine)),
                           fit.text);
                break;
            }
        }
    }
    p.restore();
}

// Text boxes are read from the row the section was placed with; functions take the text prepared
// by computeTotals.
QString Renderer::valueText(const Placed& at, int control) const {
    const Control& c = design_.section(at.kind).controls[control];
    if (c.kind == ControlKind::TextBox) {
        const int col = data_.rows.column(c.field);
        // A section placed without a row, such as a report header over no rows, shows blank
        // fields.
        if (at.row < 0 || col < 0) return QString();
        const QVariant& v = data_.rows.rows[at.row].value(col);
        if (c.places >= 0) {
            // A number of a money field with its two places; a text that is none as it stands.
            const bool blank = v.metaType().id() == QMetaType::QString && v.toString().trimmed().isEmpty();
            if (const auto d = blank ? std::nullopt : Decimal::fromVariant(v)) return d->toFixed(c.places);
        }
        return displayText(v);
    }
    // Chooses the group exactly as computeTotals did; with another key the lookup would give an
    // empty text.
    const int g = isGroupSection(at.kind) && data_.grouped() ? at.group : -1;
    return totals_.value(totalKey(at.kind, control, g));
}

// Leaves the layout untouched, so the preview can call it again for each repaint. The page count
// is known from the layout, which lets "%P" be filled in on the first page.
void Renderer::paint(QPagedPaintDevice& device, const QDateTime& printedAt, QString* drawn) const {
    QPainter p;
    if (!p.begin(&device)) throw ReportError(errc::OutputFailed, QStringLiteral("无法开始打印报表 %1。").arg(design_.name));
    // A twip is 1/1440 inch: at 1200 dots per inch one twip becomes about 0.83 device units.
    const double sx = device.logicalDpiX() / 1440.0;
    const double sy = device.logicalDpiY() / 1440.0;
    // Must agree with the body's end in layout, or the footer would overlap the body or leave a
    // gap.
    const int footerTop = paperHeight(design_) - design_.marginBottom - qMax(0, design_.section(SectionKind::PageFooter).height);
    for (int i = 0; i < pageCount(); ++i) {
        // Beginning the painter has already opened the first page.
        if (i > 0) device.newPage();
        // Saved and restored per page, so that the scale is not multiplied from one page to the
        // next.
        p.save();
        p.scale(sx, sy);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Placed& at : pages_[i].items) paintSection(p, at, i + 1, printedAt, drawn);
        if (design_.section(SectionKind::PageFooter).height > 0)
            paintSection(p, Placed{SectionKind::PageFooter, footerTop}, i + 1, printedAt, drawn);
        p.restore();
    }
    p.end();
}

namespace {

// A CJK font's code table: which glyph each code draws, and the lowest code
// that draws each glyph (the code a PDF writer names a shared glyph by).
struct GlyphTable {
    QRawFont raw;
    QHash<quint32, char16_t> lowest;
};

// Built at the first call and kept for the rest of the process, because it looks up tens of
// thousands of codes per font.
const std::vector<GlyphTable>& cjkTables() {
    static const std::vector<GlyphTable> tables = [] {
        std::vector<GlyphTable> out;
        // Fonts need a GUI application. One must exist before the first call, since an empty list
        // is kept as well.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return out;
        QString all;
        // Covers the codes from U+2E80 to U+FFFF, leaving out the surrogates, which are no
        // characters alone. The counter is wider than 16 bits so that it can pass 0xFFFF and end
        // the loop.
        for (char32_t c = 0x2E80; c <= 0xFFFF; ++c)
            if (c < 0xD800 || c > 0xDFFF) all += QChar(char16_t(c));
        for (const QString& family : {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")}) {
            QFont f(family);
            f.setPixelSize(20);
            GlyphTable t{QRawFont::fromFont(f), {}};
            // Qt substitutes another font when the family is not installed; the name of the font
            // actually loaded shows that.
            if (!t.raw.isValid() || !t.raw.familyName().contains(QLatin1String("CJK"))) continue;
            const QList<quint32> glyphs = t.raw.glyphIndexesForString(all);
            // Glyphs and codes are paired by position below, which needs exactly one glyph per
            // code.
            if (glyphs.size() != all.size()) continue;
            // Codes come in ascending order, so the first one seen for a glyph is its lowest.
            // Glyph 0 means the font lacks the character.
            for (int i = 0; i < glyphs.size(); ++i)
                if (glyphs[i] && !t.lowest.contains(glyphs[i])) t.lowest.insert(glyphs[i], all[i].unicode());
            out.push_back(std::move(t));
        }
        return out;
    }();
    return tables;
}

}  // namespace

// Maps the code a PDF may name a glyph by to the code that was drawn. If U+2F08 and U+4EBA share a
// glyph and only U+4EBA was drawn, the result holds U+2F08 to U+4EBA.
QHash<char16_t, char16_t> textMapFixes(const QString& drawn) {
    QSet<char16_t> chars;
    // Keeps only characters the tables cover, each once.
    for (const QChar c : drawn)
        if (c.unicode() >= 0x2E80 && !c.isSurrogate()) chars.insert(c.unicode());
    QHash<char16_t, char16_t> fixes;
    for (const GlyphTable& t : cjkTables()) {
        for (const char16_t c : chars) {
            const QList<quint32> g = t.raw.glyphIndexesForString(QString(QChar(c)));
            if (g.isEmpty() || !g[0]) continue;
            // A glyph missing from the table falls back to the character itself, which makes no
            // fix.
            const char16_t named = t.lowest.value(g[0], c);
            // A code that was itself drawn keeps its name.
            if (named != c && !chars.contains(named) && !fixes.contains(named)) fixes.insert(named, c);
        }
    }
    return fixes;
}

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Rewrites the four-digit destination codes of one map line in place.
void mendLine(char* line, int length, bool range, const QHash<char16_t, char16_t>& map) {
    // The digits between one pair of angle brackets, as offset and length within the line.
    struct Token {
        int at;
        int len;
    };
    QVarLengthArray<Token, 64> tokens;
    bool array = false;
    for (int i = 0; i < length; ++i) {
        if (line[i] == '[') array = true;
        if (line[i] != '<') continue;
        const int start = i + 1;
        int j = start;
        while (j < length && line[j] != '>') ++j;
        // Without a closing bracket the token runs to the end of the line.
        tokens.append({start, j - start});
        i = j;
    }
    // bfchar: <src> <dst>; bfrange: <lo> <hi> <dst> (a run) or <lo> <hi> [<dst> ...].
    const int first = range ? 2 : 1;
    // Lines without a destination code, such as the rest of the opening line, end here.
    if (tokens.size() <= first) return;
    // A destination that starts a longer run also sets the codes after it, so changing it would
    // shift them all.
    if (range && !array) {
        // A run maps consecutive codes; only a run of one can be rewritten.
        if (QByteArray(line + tokens[0].at, tokens[0].len) != QByteArray(line + tokens[1].at, tokens[1].len)) return;
    }
    for (int t = first; t < tokens.size(); ++t) {
        // Destinations of another length, such as a surrogate pair or several characters, are left
        // as they are.
        if (tokens[t].len != 4) continue;
        char* h = line + tokens[t].at;
        int v = 0;
        bool ok = true;
        for (int k = 0; k < 4; ++k) {
            const int d = hexValue(h[k]);
            if (d < 0) ok = false;
            v = v * 16 + d;
        }
        // With a digit that is not hexadecimal, v is meaningless and must not be looked up.
        if (!ok) continue;
        const auto it = map.constFind(char16_t(v));
        if (it == map.constEnd()) continue;
        // Padded to four digits, so the copy fills exactly the place of the old code and the line
        // keeps its length.
        const QByteArray repl = QByteArray::number(int(*it), 16).toUpper().rightJustified(4, '0');
        memcpy(h, repl.constData(), 4);
    }
}

// Goes through each block between the two markers line by line. The markers are sought as plain
// bytes, so a map inside a compressed stream is not found and stays as it is. An opening marker
// without its end stops the search.
void mendBlocks(QByteArray& pdf, const QByteArray& begin, const QByteArray& end, bool range,
                const QHash<char16_t, char16_t>& map) {
    qsizetype from = 0;
    while ((from = pdf.indexOf(begin, from)) >= 0) {
        const qsizetype stop = pdf.indexOf(end, from);
        if (stop < 0) return;
        qsizetype pos = from + begin.size();
        while (pos < stop) {
            qsizetype eol = pdf.indexOf('\n', pos);
            // The last line of a block may end at the closing marker instead of a line break.
            if (eol < 0 || eol > stop) eol = stop;
            mendLine(pdf.data() + pos, int(eol - pos), range, map);
            pos = eol + 1;
        }
        from = stop + end.size();
    }
}

}  // namespace

// Changes the bytes in place. The replacement codes were all drawn and the replaced ones were not,
// so no result is itself a key and a second pass changes nothing.
void mendTextMaps(QByteArray& pdf, const QHash<char16_t, char16_t>& fixes) {
    if (fixes.isEmpty()) return;
    mendBlocks(pdf, QByteArrayLiteral("beginbfrange"), QByteArrayLiteral("endbfrange"), true, fixes);
    mendBlocks(pdf, QByteArrayLiteral("beginbfchar"), QByteArrayLiteral("endbfchar"), false, fixes);
}

// Corrects a finished file on disk, as after printing to PDF from the preview. A file that cannot
// be opened is left as it is, without an error.
void mendPdfFile(const QString& path, const QString& drawn) {
    const QHash<char16_t, char16_t> fixes = textMapFixes(drawn);
    if (fixes.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return;
    QByteArray pdf = f.readAll();
    mendTextMaps(pdf, fixes);
    // Reading has moved the position to the end; without this the bytes would be appended.
    f.seek(0);
    f.write(pdf);  // the same length: every offset stays
}

// Renders in memory, which lets the text maps be corrected before the bytes are handed on.
QByteArray renderPdf(const Design& design, const ReportData& data, const QDateTime& printedAt) {
    Renderer renderer(design, data);
    QString drawn;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in an inner block, so it is finished with the buffer before the bytes
        // are taken.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(design.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The design's margins are already part of each position; page margins here would shift
        // the content a second time.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        writer.setTitle(design.caption);
        writer.setCreator(QStringLiteral("Zarv"));
        renderer.paint(writer, printedAt, &drawn);
    }
    QByteArray pdf = buffer.data();
    mendTextMaps(pdf, textMapFixes(drawn));
    return pdf;
}

// Rendering comes first, so an error in the design or the data leaves the target file untouched.
// QSaveFile replaces an existing file only on commit, so a failed write keeps the old one.
void writePdf(const Design& design, const ReportData& data, const QString& path, const QDateTime& printedAt) {
    const QByteArray pdf = renderPdf(design, data, printedAt);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        throw ReportError(errc::OutputFailed, QStringLiteral("无法写入文件 %1：%2").arg(path, file.errorString()));
}

}  // namespace zarv::report

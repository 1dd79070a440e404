/*
 * Turns a short declaration of a list or a record into a full Design of sections and positioned
 * controls. Both builders start from base(), which sets the names, the width and the title, then
 * fill the detail section and end with the report footer and the optional page numbers. A list
 * first settles its page width and column edges, and its caption row and grid both use those
 * edges, so the rules line up. A record divides each line into equal cells of caption and value.
 * Positions are twips within a section, which is why each section's height is computed along with
 * its controls.
 */
#include "platform/report/Builders.h"

#include <algorithm>
#include <numeric>

namespace zarv::report {

namespace {

// Sizes in twips.
constexpr int kTitleHeight = 900;
// 380 twips are 19 points, room for one line of the 12-point caption and value fonts.
constexpr int kRowHeight = 380;
constexpr int kFooterRow = 400;
constexpr int kPad = 60;   // text inside a framed cell
constexpr int kRule = 6;   // half a rule: keeps it inside its section
// A floor for the weight of a column that sets none, not for its printed width; columnEdges()
// works from leastWidths() for that.
constexpr int kMinColumn = 1500;

const Font kTitleFont{QStringLiteral("宋体"), 21.75, true};
const Font kCaptionFont{QStringLiteral("宋体"), 12, true};
const Font kValueFont{QStringLiteral("宋体"), 12, false};
const Font kSmallFont{QStringLiteral("宋体"), 9, false};

// About how wide a text prints: ideographs are square, Latin letters narrower.
int textWidth(const QString& text, double points) {
    // A point is 20 twips. Two ideographs at 12 points take 2 * 12 * 20 = 480, and the padding on
    // both sides makes 600.
    double w = 0;
    for (const QChar c : text) w += c.unicode() < 0x2E80 ? 0.55 : 1.0;
    return int(w * points * 20) + 2 * kPad;
}

// The room a value takes at the smallest size it is fitted to, with some to spare.
int valueWidth(const QString& text) {
    // Finer classes than in textWidth(), because a value decides the column's least width: 18
    // digits count 11.52 squares here, against 9.9 there.
    double w = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80)
            w += 1.0;  // an ideograph is square
        else if (c.isDigit())
            w += 0.64;
        else if (c.isUpper())
            w += 0.8;
        else if (c.isLetter())
            w += 0.6;
        else
            w += 0.34;  // punctuation and blanks
    }
    // Measured at the reduced size, so a column of just this width holds the value only when the
    // text is shrunk to fit.
    return int(w * kValueFont.points * kSmallestFit * 20) + 2 * kPad + 40;
}

// The least width of each column: its caption and its longest usual value.
std::vector<int> leastWidths(const std::vector<Column>& columns) {
    std::vector<int> least;
    for (const Column& c : columns)
        least.push_back(std::max(textWidth(c.caption, kCaptionFont.points), c.longest.isEmpty() ? 0 : valueWidth(c.longest)));
    return least;
}

// Column boundaries: each column at least as wide as its caption and its
// longest usual value; the rest of the width shared by weight.
std::vector<int> columnEdges(const std::vector<Column>& columns, int width) {
    const size_t n = columns.size();
    std::vector<double> weight(n), share(n, 0);
    const std::vector<int> least = leastWidths(columns);
    std::vector<bool> fixed(n, false);
    for (size_t i = 0; i < n; ++i) {
        const Column& c = columns[i];
        // A weight left at 0 becomes a number of twips, at least 1500. Set beside columns weighted
        // 1 or 2 it would take nearly all the width, so weight all columns of a list or none.
        weight[i] = c.weight > 0 ? c.weight : std::max(textWidth(c.caption, kCaptionFont.points), kMinColumn);
    }
    // Columns that their share would make too narrow take their least; the others share what is left.
    for (bool again = true; again;) {
        // With width 10000, weights 1 and 3 and least widths 3000 and 1000, the first pass gives
        // 2500 and 7500. The first column is too narrow and is fixed at 3000; the second pass
        // gives the other the remaining 7000. Every repeat fixes at least one more column, so the
        // loop ends.
        again = false;
        double left = width, sum = 0;
        for (size_t i = 0; i < n; ++i)
            if (fixed[i]) left -= least[i];
            else sum += weight[i];
        for (size_t i = 0; i < n; ++i) {
            if (fixed[i]) continue;
            // When the fixed columns have used up the width, left is zero or negative; the share
            // then falls below the least width and the column is fixed as well.
            share[i] = sum > 0 ? left * weight[i] / sum : 0;
            if (share[i] < least[i]) fixed[i] = again = true;
        }
    }
    // Where even the least widths exceed the width, all of them give way alike.
    double total = 0;
    for (size_t i = 0; i < n; ++i) total += fixed[i] ? least[i] : share[i];
    // Three columns that need 4000 each in a width of 10000 are scaled by 0.833 and end at 3333,
    // 6667 and 10000.
    const double scale = total > width ? width / total : 1.0;
    std::vector<int> x{0};
    double acc = 0;
    // The running sum stays unrounded and only the edges are rounded, so errors do not add up
    // across columns. The result has one more entry than there are columns: column i lies between
    // x[i] and x[i + 1].
    for (size_t i = 0; i < n; ++i) {
        acc += (fixed[i] ? least[i] : share[i]) * scale;
        x.push_back(int(acc + 0.5));
    }
    return x;
}

Control function(const QString& name, const Total& t, const QString& rowset, int left, int top, int width, int height,
                 const Font& font, Align align = Align::Left) {
    // Starts as a text box for the place and the field, then becomes an aggregate. The rowset must
    // be the one holding the rows to be totalled, not the grouping one.
    Control c = textBox(name, t.field, rowset, left, top, width, height, font, align);
    c.kind = ControlKind::Function;
    c.function = t.function;
    c.places = t.places;
    return c;
}


Design base(const QString& name, const QString& caption, const QString& title, const QString& environment,
            const QString& command, int width) {
    Design d;
    d.name = name;
    d.caption = caption;
    d.environment = environment;
    d.command = command;
    d.width = width;
    Section& header = d.section(SectionKind::ReportHeader);
    // The title label starts at 120 and is 240 lower than the section, which leaves equal room
    // above and below it.
    header.height = kTitleHeight;
    header.controls.push_back(label(QStringLiteral("lblTitle"), title.isEmpty() ? caption : title, 0, 120, width,
                                    kTitleHeight - 240, kTitleFont, Align::Center));
    return d;
}

void addPageNumbers(Design& d) {
    Section& s = d.section(SectionKind::PageFooter);
    s.height = kFooterRow;
    const struct {
        const char* name;
        const char* text;
        int width;
    } parts[] = {{"lblPage1", "第", 260}, {"lblPage2", "%p", 420}, {"lblPage3", "/", 180}, {"lblPage4", "%P", 420},
                 {"lblPage5", "页", 260}};
    // The five parts are 1540 wide together, so in a design 10000 wide they start at 8460 and end
    // flush with the right edge.
    int total = 0;
    for (const auto& p : parts) total += p.width;
    int x = d.width - total;
    for (const auto& p : parts) {
        s.controls.push_back(label(QString::fromUtf8(p.name), QString::fromUtf8(p.text), x, 60, p.width, 300, kSmallFont,
                                   Align::Center));
        x += p.width;
    }
}

// Totals one per line, each caption to the left of its value, then the print time.
void addReportFooter(Design& d, const std::vector<Total>& totals, bool printTime, const QString& rowset) {
    Section& s = d.section(SectionKind::ReportFooter);
    int y = 120;
    int captionWidth = 0;
    // One caption width for all totals: right-aligned captions and their values then meet at the
    // same line down the footer.
    for (const Total& t : totals) captionWidth = std::max(captionWidth, textWidth(t.caption, kCaptionFont.points));
    for (size_t i = 0; i < totals.size(); ++i) {
        const Total& t = totals[i];
        const QString n = QString::number(i + 1);
        s.controls.push_back(label(QStringLiteral("lblTotal") + n, t.caption, 0, y, captionWidth, kFooterRow - 40,
                                   kCaptionFont, Align::Right));
        s.controls.push_back(function(QStringLiteral("fnTotal") + n, t, rowset, captionWidth, y, 2400,
                                      kFooterRow - 40, kValueFont));
        y += kFooterRow;
    }
    if (printTime) {
        const QString caption = QStringLiteral("打印时间:");
        const int w = textWidth(caption, kSmallFont.points);
        s.controls.push_back(label(QStringLiteral("lblPrinted"), caption, 0, y, w, 300, kSmallFont));
        s.controls.push_back(label(QStringLiteral("lblPrintDate"), QStringLiteral("%D"), w, y, 1800, 300, kSmallFont));
        s.controls.push_back(label(QStringLiteral("lblPrintTime"), QStringLiteral("%T"), w + 1800, y, 1200, 300, kSmallFont));
        y += 300;
    }
    // y still at 120 means nothing was placed, and the footer takes no room. Two totals and the
    // print time end at 120 + 800 + 300 = 1220, giving a height of 1280.
    s.height = y > 120 ? y + 60 : 0;
}

// A caption row over the grid: rules above and below, one between columns.
void addCaptionRow(Section& s, const std::vector<Column>& cols, const std::vector<int>& x, int width) {
    // The height comes to 392, with the rules at 6 and 386. It is set before the controls because
    // the bottom and upright rules are placed by it.
    s.height = kRowHeight + 2 * kRule;
    s.controls.push_back(line(QStringLiteral("linCaptionTop"), 0, kRule, width, 0));
    s.controls.push_back(line(QStringLiteral("linCaptionBottom"), 0, s.height - kRule, width, 0));
    for (size_t i = 0; i < cols.size(); ++i)
        s.controls.push_back(label(QStringLiteral("lblCol%1").arg(i + 1), cols[i].caption, x[i] + kPad, kRule,
                                   x[i + 1] - x[i] - 2 * kPad, kRowHeight, kCaptionFont, cols[i].align));
    // Runs over the edges, not the columns, so the grid is closed on the right as well.
    for (size_t i = 0; i < x.size(); ++i)
        s.controls.push_back(line(QStringLiteral("linCaption%1").arg(i), x[i], 0, 0, s.height));
}

}  // namespace

// Fills the fields that labels and text boxes have in common; textBox() builds on it, so a change
// here reaches the functions in the footers too.
Control label(const QString& name, const QString& text, int left, int top, int width, int height, const Font& font,
              Align align) {
    Control c;
    c.kind = ControlKind::Label;
    c.name = name;
    c.text = text;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.font = font;
    c.align = align;
    return c;
}

Control textBox(const QString& name, const QString& field, const QString& rowset, int left, int top, int width,
                int height, const Font& font, Align align) {
    Control c = label(name, QString(), left, top, width, height, font, align);
    c.kind = ControlKind::TextBox;
    c.field = field;
    c.rowset = rowset;
    return c;
}

// A height of 0 draws a level rule and a width of 0 an upright one; the callers here use no
// slanted lines.
Control line(const QString& name, int left, int top, int width, int height) {
    Control c;
    c.kind = ControlKind::Line;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

// "Orders_Grouping" gives "Orders", whatever the case of the suffix. A command without the suffix
// is its own rowset, so ungrouped designs can call this as well.
QString childRowset(const QString& command) {
    static const QString suffix = QStringLiteral("_Grouping");
    return command.endsWith(suffix, Qt::CaseInsensitive) ? command.left(command.size() - suffix.size()) : command;
}

Design buildList(const ListDef& given) {
    // Columns that do not fit side by side take the page's whole width, and
    // where the upright page is too narrow still, the page turned.
    ListDef def = given;
    // The same least widths that columnEdges() uses, so the page is chosen by the need that the
    // layout then works with.
    const std::vector<int> least = leastWidths(def.columns);
    const int needed = std::accumulate(least.begin(), least.end(), 0);
    // A default Design, built only to read the margins that base() will also start with.
    const Design page;
    const int margins = page.marginLeft + page.marginRight;
    // Turned only when the columns fit neither the declared width nor the upright page. If they
    // exceed the declared width but fit upright, the next line just widens the list to the upright
    // page's printable width.
    const bool landscape = needed > std::max(def.width, kPaperWidth - margins);
    if (needed > def.width) def.width = (landscape ? kPaperHeight : kPaperWidth) - margins;
    Design d = base(def.name, def.caption, def.title, def.environment, def.command, def.width);
    d.landscape = landscape;
    // The detail cells and all totals read the child rows; only the group field's own text box
    // reads the command's rowset.
    const QString rows = childRowset(def.command);
    const QString groups = def.command;

    const std::vector<int> x = columnEdges(def.columns, def.width);

    const bool grouped = !def.groupField.isEmpty();
    // captionsPerGroup has no effect without a group field: the captions then go to the page
    // header.
    addCaptionRow(d.section(def.captionsPerGroup && grouped ? SectionKind::GroupHeader : SectionKind::PageHeader),
                  def.columns, x, def.width);

    Section& detail = d.section(SectionKind::Detail);
    // A row brings only its bottom rule, at 380 of 386. Its top is closed by the row or the
    // caption row before it.
    detail.height = kRowHeight + kRule;
    for (size_t i = 0; i < def.columns.size(); ++i) {
        const Column& c = def.columns[i];
        detail.controls.push_back(textBox(QStringLiteral("txtCol%1").arg(i + 1), c.field, rows, x[i] + kPad, 0,
                                          x[i + 1] - x[i] - 2 * kPad, kRowHeight, kValueFont, c.align));
        detail.controls.back().places = c.places;
    }
    // These use the same edges as the caption row and the section's full height, so the upright
    // rules run on from row to row without gaps.
    for (size_t i = 0; i < x.size(); ++i)
        detail.controls.push_back(line(QStringLiteral("linRow%1").arg(i), x[i], 0, 0, detail.height));
    detail.controls.push_back(line(QStringLiteral("linRowBottom"), 0, detail.height - kRule, def.width, 0));

    if (grouped) {
        // The group field's caption and value in a framed cell, then its functions.
        Section& foot = d.section(SectionKind::GroupFooter);
        foot.height = kFooterRow + kRule;
        // left moves along as controls are placed. With a group caption of two ideographs, 600
        // wide, the group value starts at 660 and the first total's caption at 660 + 3000 + 60 =
        // 3720.
        int left = kPad;
        const int cw = textWidth(def.groupCaption, kCaptionFont.points);
        foot.controls.push_back(label(QStringLiteral("lblGroup"), def.groupCaption, left, 0, cw, kFooterRow,
                                      kCaptionFont));
        left += cw;
        foot.controls.push_back(textBox(QStringLiteral("txtGroup"), def.groupField, groups, left, 0, 3000, kFooterRow,
                                        kValueFont));
        left += 3000 + kPad;
        for (size_t i = 0; i < def.groupTotals.size(); ++i) {
            const Total& t = def.groupTotals[i];
            const int w = textWidth(t.caption, kCaptionFont.points);
            foot.controls.push_back(label(QStringLiteral("lblGroupTotal%1").arg(i + 1), t.caption, left, 0, w,
                                          kFooterRow, kCaptionFont));
            left += w;
            foot.controls.push_back(function(QStringLiteral("fnGroupTotal%1").arg(i + 1), t, rows, left, 0, 1500,
                                             kFooterRow, kValueFont));
            left += 1500 + kPad;
        }
        // The frame has sides and a bottom but no top rule, as the rule under the group's last row
        // serves for it.
        foot.controls.push_back(line(QStringLiteral("linGroupLeft"), 0, 0, 0, foot.height));
        foot.controls.push_back(line(QStringLiteral("linGroupRight"), def.width, 0, 0, foot.height));
        foot.controls.push_back(line(QStringLiteral("linGroupBottom"), 0, foot.height - kRule, def.width, 0));
    }

    // Runs for grouped lists too, so a list can print group totals and overall totals from the
    // same rows.
    addReportFooter(d, def.totals, def.printTime, rows);
    if (def.pageNumbers) addPageNumbers(d);
    return d;
}

Design buildRecord(const RecordDef& def) {
    Design d = base(def.name, def.caption, def.title, def.environment, def.command, def.width);
    const QString rows = childRowset(def.command);
    if (def.printTimeInHeader) {
        Section& header = d.section(SectionKind::ReportHeader);
        const QString caption = QStringLiteral("打印时间:");
        const int w = textWidth(caption, kSmallFont.points);
        // Takes the height base() gave the header as the top of the new line, and only then lets
        // the header grow by 360. Growing it first would push the line out of the section.
        const int y = header.height;
        // 3000 is the width of the date and time labels together, 1800 + 1200, so the time ends at
        // the right edge.
        const int x = def.width - w - 3000;
        header.controls.push_back(label(QStringLiteral("lblPrinted"), caption, x, y, w, 300, kSmallFont));
        header.controls.push_back(label(QStringLiteral("lblPrintDate"), QStringLiteral("%D"), x + w, y, 1800, 300, kSmallFont));
        header.controls.push_back(label(QStringLiteral("lblPrintTime"), QStringLiteral("%T"), x + w + 1800, y, 1200, 300, kSmallFont));
        header.height += 360;
    }

    // Caption and value side by side, perRow pairs to a line (or as the lines
    // say), a rule under each line.
    const int perRow = std::max(1, def.perRow);
    // The given lines come first and perRow fills up the rest. Seven fields with lines {1, 3} and
    // perRow 2 give {1, 3, 2, 2}; the last line holds one field, still in a cell of half the
    // width.
    std::vector<int> counts = def.lines;
    for (size_t placed = std::accumulate(counts.begin(), counts.end(), size_t(0)); placed < def.fields.size();
         placed += perRow)
        counts.push_back(perRow);
    int captionWidth = 0;
    for (const Field& f : def.fields) captionWidth = std::max(captionWidth, textWidth(f.caption, kCaptionFont.points));
    Section& detail = d.section(SectionKind::Detail);
    const int lines = int(counts.size());
    // The last rule lies at 6 + lines * 380; the extra 240 keeps one record's block apart from the
    // next.
    detail.height = lines * kRowHeight + 2 * kRule + 240;
    detail.controls.push_back(line(QStringLiteral("linTop"), 0, kRule, def.width, 0));
    // Counts fields across all lines, so the reading order is that of def.fields and the numbers
    // in the control names run on.
    size_t i = 0;
    for (int l = 0; l < lines && i < def.fields.size(); ++l) {
        const int cell = def.width / std::max(1, counts[l]);
        // One caption width for every line keeps the values aligned, but it stops at half the
        // cell. Captions of four ideographs need 1080 + 60 = 1140: a cell of 5000 grants that, a
        // cell of 2000 only 1000.
        const int cw = std::min(captionWidth + kPad, cell / 2);
        for (int k = 0; k < counts[l] && i < def.fields.size(); ++k, ++i) {
            const Field& f = def.fields[i];
            const int x = k * cell;
            const int y = kRule + l * kRowHeight;
            const QString n = QString::number(i + 1);
            detail.controls.push_back(label(QStringLiteral("lblField") + n, f.caption, x + kPad, y, cw - kPad,
                                            kRowHeight, kCaptionFont));
            detail.controls.push_back(textBox(QStringLiteral("txtField") + n, f.field, rows, x + cw, y,
                                              cell - cw - kPad, kRowHeight, kValueFont));
        }
    }
    // Draws a rule for every counted line, even where the fields ran out before the last one, so
    // the block keeps the declared number of lines.
    for (int l = 1; l <= lines; ++l)
        detail.controls.push_back(line(QStringLiteral("linLine%1").arg(l), 0, kRule + l * kRowHeight, def.width, 0));

    // The header setting wins, so the print time never appears twice. It also works alone:
    // printTimeInHeader prints the time even when printTime is false.
    addReportFooter(d, def.totals, def.printTime && !def.printTimeInHeader, rows);
    if (def.pageNumbers) addPageNumbers(d);
    return d;
}

}  // namespace zarv::report

#pragma once
// A report design as data: the command whose rows it prints, the page, and
// seven sections of controls placed in twips (1/1440 inch).
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace zarv::report {

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
inline constexpr int kSectionCount = 7;

enum class ControlKind {
    Label,     // fixed text; %p, %P, %D and %T are filled in when printing
    TextBox,   // a field of the current row
    Function,  // a sum or a count over the rows in scope
    Line,      // a rule from (left, top) to (left + width, top + height)
    Image,     // an embedded picture
};

enum class Align { Left, Right, Center };
enum class Aggregate { Sum, Count };

struct Font {
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;
};

struct Control {
    ControlKind kind = ControlKind::Label;
    QString name;
    int left = 0, top = 0, width = 0, height = 0;
    Align align = Align::Left;
    Font font;
    QString text;     // label
    QString field;    // text box, function
    QString rowset;   // the rowset the field is read from
    Aggregate function = Aggregate::Sum;
    int places = -1;   // text box or sum: a number printed to this many places (money: 2); -1 as it stands
    QByteArray image;  // image: the picture's bytes
};

struct Section {
    int height = 0;  // a section of height 0 prints nothing
    std::vector<Control> controls;
};

struct Design {
    QString name;
    QString caption;      // the preview window's title
    QString environment;  // the data environment and command whose rows it prints
    QString command;
    int width = 10000;    // report width
    int marginLeft = 500, marginTop = 500, marginRight = 500, marginBottom = 500;
    bool landscape = false;  // the A4 page turned: a list too wide for it upright
    Font font;            // the default font of the controls
    std::array<Section, kSectionCount> sections;

    Section& section(SectionKind k) { return sections[static_cast<int>(k)]; }
    const Section& section(SectionKind k) const { return sections[static_cast<int>(k)]; }
};

// A text that does not fit its box prints smaller, down to this share of its size.
inline constexpr double kSmallestFit = 2.0 / 3;

// Paper: A4 portrait, in twips.
inline constexpr int kPaperWidth = 11906;
inline constexpr int kPaperHeight = 16838;

// The design's page, upright or turned.
inline int paperWidth(const Design& d) { return d.landscape ? kPaperHeight : kPaperWidth; }
inline int paperHeight(const Design& d) { return d.landscape ? kPaperWidth : kPaperHeight; }

}  // namespace zarv::report

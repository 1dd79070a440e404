#pragma once
// The list and record designs declared by what differs between them; the
// builders lay out sections and controls by one convention:
//  - list: title; caption row over a grid of rules; one framed line per row;
//    group footer with the group field and its functions; report footer with
//    the totals and the print time; "第 %p / %P 页" at the foot of each page;
//  - record: title; per row of the command a block of captioned values in
//    reading order; report footer with the totals and the print time.
#include <QString>
#include <vector>

#include "platform/report/Design.h"

namespace zarv::report {

struct Column {
    QString caption;
    QString field;
    Align align = Align::Left;
    int weight = 0;  // share of the width; 0: by the caption's length
    QString longest;  // the longest value it usually prints: the column is never narrower
    int places = -1;  // a number to this many places (money: 2); -1 as it stands or as the library says
};

struct Total {
    Aggregate function;
    QString field;
    QString caption;
    int places = -1;
};

inline Total sum(const char* field, const char* caption) {
    return {Aggregate::Sum, QString::fromUtf8(field), QString::fromUtf8(caption)};
}
inline Total count(const char* field, const char* caption) {
    return {Aggregate::Count, QString::fromUtf8(field), QString::fromUtf8(caption)};
}
// A sum of money: two places.
inline Total money(Total t) {
    t.places = 2;
    return t;
}

struct ListDef {
    QString name;
    QString caption;  // the preview's title
    QString title;    // the printed title; the caption when empty
    QString environment;
    QString command;
    std::vector<Column> columns;
    QString groupField;  // grouped designs
    QString groupCaption;
    std::vector<Total> groupTotals;
    std::vector<Total> totals;  // report footer
    bool captionsPerGroup = false;  // the caption row repeats over every group
    bool pageNumbers = true;
    bool printTime = true;
    int width = 10000;
};

struct Field {
    QString caption;
    QString field;
};

struct RecordDef {
    QString name;
    QString caption;
    QString title;
    QString environment;
    QString command;
    std::vector<Field> fields;  // reading order: row by row, left to right
    int perRow = 2;
    std::vector<int> lines;  // the fields on each line where not perRow to each
    std::vector<Total> totals;
    bool pageNumbers = false;
    bool printTime = true;
    bool printTimeInHeader = false;  // under the title instead of in the report footer
    int width = 10000;
};

// Single controls, for a design that places some of its own (a form on printed paper, a ruled table).
Control label(const QString& name, const QString& text, int left, int top, int width, int height, const Font& font,
              Align align = Align::Left);
Control textBox(const QString& name, const QString& field, const QString& rowset, int left, int top, int width,
                int height, const Font& font, Align align = Align::Left);
Control line(const QString& name, int left, int top, int width, int height);

Design buildList(const ListDef& def);
Design buildRecord(const RecordDef& def);

// The rowset a grouped command's controls read: the child's name for the rows,
// the command's own for the group field.
QString childRowset(const QString& command);

}  // namespace zarv::report

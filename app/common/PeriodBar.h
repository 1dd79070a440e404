#pragma once
// The period of a search: a check box ("发生时间") and the pickers of the
// first day (起) and the last day (至), both at today when the window opens
// and the box not ticked. Only a ticked box gives a period; ticking or
// picking a day runs nothing by itself.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QDateEdit;

namespace zarv::app {

class PeriodBar : public QWidget {
    Q_OBJECT
public:
    // The window's own names of the check box and the two pickers.
    struct Names {
        const char* check;
        const char* from;
        const char* to;
        // The captions' own names where the window gives them; otherwise
        // "lbl" and the picker's name.
        const char* fromLabel = nullptr;
        const char* toLabel = nullptr;
        // A caption label of its own beside a box without text, where the window has one.
        const char* captionLabel = nullptr;
        const char* toText = "至";  // the last day's caption
    };
    enum Arrangement {
        OneRow,     // the box, then 起 and its picker, 至 and its picker
        TickAbove,  // the box on a row of its own over the two pickers
        Stacked,    // the box, then each caption and its picker on a row of its own, indented
    };

    PeriodBar(QWidget* parent, const Names& names, Arrangement arrangement = OneRow,
              const QString& caption = QStringLiteral("发生时间"));

    QCheckBox* check() const { return check_; }
    QDateEdit* fromPicker() const { return from_; }
    QDateEdit* toPicker() const { return to_; }

    bool ticked() const;
    // The days picked, ticked or not.
    QDate fromDay() const;
    QDate toDay() const;
    // What a search hands on: the days while the box is ticked, otherwise
    // null values (which read as the empty text).
    QVariant from() const;
    QVariant to() const;

private:
    QCheckBox* check_;
    QDateEdit* from_;
    QDateEdit* to_;
};

}  // namespace zarv::app

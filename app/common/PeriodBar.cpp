/*
 * Builds a check box and two date pickers, arranges them in one of three ways and reads them back
 * when asked. The widgets hold the only state: from() and to() look at the box at each call, so a
 * change of tick or day counts at once.
 */
#include "app/common/PeriodBar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>

#include <vector>

#include "app/common/Form.h"

namespace zarv::app {

PeriodBar::PeriodBar(QWidget* parent, const Names& names, Arrangement arrangement, const QString& caption)
    : QWidget(parent) {
    // A caption label takes the text away from the box, but only Stacked creates that label; with
    // another arrangement the caption would show nowhere.
    check_ = new QCheckBox(names.captionLabel ? QString() : caption, this);
    check_->setObjectName(QString::fromLatin1(names.check));
    from_ = datePicker(QString::fromLatin1(names.from), this);
    to_ = datePicker(QString::fromLatin1(names.to), this);

    struct Day {
        const char* text;
        QDateEdit* picker;
        const char* label;
    };
    std::vector<std::pair<QLabel*, QDateEdit*>> days;
    // The first day must stay ahead of the last, since the layouts below place the pair by
    // position.
    for (const Day& day : {Day{"起", from_, names.fromLabel}, Day{names.toText, to_, names.toLabel}}) {
        auto* label = new QLabel(QString::fromUtf8(day.text), this);
        // Without a given name, a picker called "dtFrom" gets the label "lbldtFrom".
        label->setObjectName(day.label ? QString::fromLatin1(day.label)
                                       : QStringLiteral("lbl") + day.picker->objectName());
        label->setBuddy(day.picker);
        days.emplace_back(label, day.picker);
    }
    if (arrangement == Stacked) {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(check_, 0, 0);
        if (names.captionLabel) {
            auto* label = new QLabel(caption, this);
            label->setObjectName(QString::fromLatin1(names.captionLabel));
            grid->addWidget(label, 0, 1, 1, 2);
        }
        for (int i = 0; i < 2; ++i) {
            grid->addWidget(days[i].first, i + 1, 1);
            grid->addWidget(days[i].second, i + 1, 2);
        }
        grid->setColumnStretch(2, 1);
        return;
    }
    // Made without a parent, because it becomes either the widget's own layout or a part of rows;
    // a widget takes only one top layout.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [label, picker] : days) {
        row->addWidget(label);
        row->addWidget(picker, 1);
    }
    if (arrangement == OneRow) {
        row->insertWidget(0, check_);
        setLayout(row);
    } else {
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(check_);
        rows->addLayout(row);
    }
}

bool PeriodBar::ticked() const { return check_->isChecked(); }
QDate PeriodBar::fromDay() const { return from_->date(); }
QDate PeriodBar::toDay() const { return to_->date(); }
QVariant PeriodBar::from() const { return ticked() ? QVariant(fromDay()) : QVariant(); }
QVariant PeriodBar::to() const { return ticked() ? QVariant(toDay()) : QVariant(); }

}  // namespace zarv::app

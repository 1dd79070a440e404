#include "app/common/PeriodBar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>

#include "app/common/Form.h"

namespace zarv::app {

PeriodBar::PeriodBar(QWidget* parent, const Names& names, Arrangement arrangement, const QString& caption)
    : QWidget(parent) {
    check_ = new QCheckBox(caption, this);
    check_->setObjectName(QString::fromLatin1(names.check));
    from_ = datePicker(QString::fromLatin1(names.from), this);
    to_ = datePicker(QString::fromLatin1(names.to), this);

    auto* days = new QHBoxLayout;
    days->setContentsMargins(0, 0, 0, 0);
    struct Day {
        const char* text;
        QDateEdit* picker;
        const char* label;
    };
    for (const Day& day : {Day{"起", from_, names.fromLabel}, Day{"至", to_, names.toLabel}}) {
        auto* label = new QLabel(QString::fromUtf8(day.text), this);
        label->setObjectName(day.label ? QString::fromLatin1(day.label)
                                       : QStringLiteral("lbl") + day.picker->objectName());
        label->setBuddy(day.picker);
        days->addWidget(label);
        days->addWidget(day.picker, 1);
    }
    if (arrangement == OneRow) {
        days->insertWidget(0, check_);
        setLayout(days);
    } else {
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(check_);
        rows->addLayout(days);
    }
}

bool PeriodBar::ticked() const { return check_->isChecked(); }
QDate PeriodBar::fromDay() const { return from_->date(); }
QDate PeriodBar::toDay() const { return to_->date(); }
QVariant PeriodBar::from() const { return ticked() ? QVariant(fromDay()) : QVariant(); }
QVariant PeriodBar::to() const { return ticked() ? QVariant(toDay()) : QVariant(); }

}  // namespace zarv::app

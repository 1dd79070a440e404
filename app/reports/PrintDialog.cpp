#include "app/reports/PrintDialog.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Ui.h"

namespace zarv::reports {

PrintDialog::PrintDialog(PrintDialogDef def, const report::Library& lib, QWidget* parent)
    : QDialog(parent), def_(std::move(def)), lib_(lib) {
    setObjectName(def_.className);
    setWindowTitle(def_.caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (def_.toolWindow) flags |= Qt::Tool;
    setWindowFlags(flags);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Criteria: one option each, exactly one selected.
    auto* group = new QGroupBox(def_.criteriaTitle, this);
    auto* grid = new QGridLayout(group);
    for (size_t i = 0; i < def_.criteria.size(); ++i) {
        auto* option = new QRadioButton(def_.criteria[i].caption, group);
        option->setObjectName(def_.criteria[i].name);
        grid->addWidget(option, int(i / 2), int(i % 2));
        connect(option, &QAbstractButton::clicked, this, [this, i] { criterionClicked(int(i)); });
        criteria_.push_back(option);
    }
    layout->addWidget(group);

    // Pickers share one place; only the selected criterion's shows.
    auto* pickerRow = new QGridLayout;
    for (size_t i = 0; i < def_.pickers.size(); ++i) {
        const PickerDef& p = def_.pickers[i];
        auto* label = new QLabel(p.label, this);
        label->setObjectName(p.labelName);
        QWidget* input = nullptr;
        if (p.combo) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            input = combo;
        } else {
            input = new QLineEdit(this);
        }
        input->setObjectName(p.name);
        input->setMinimumWidth(220);
        pickerRow->addWidget(label, 0, 0);
        pickerRow->addWidget(input, 0, 1);
        label->hide();
        input->hide();
        labels_.push_back(label);
        pickers_.push_back(input);
    }
    layout->addLayout(pickerRow);

    // Date scopes, each with its date pickers on its row.
    if (!def_.scopes.empty()) {
        auto* box = new QGroupBox(def_.scopesTitle, this);
        auto* sg = new QGridLayout(box);
        for (size_t i = 0; i < def_.scopes.size(); ++i) {
            const ScopeDef& s = def_.scopes[i];
            auto* option = new QRadioButton(s.caption, box);
            option->setObjectName(s.name);
            sg->addWidget(option, int(i), 0);
            scopes_.push_back(option);
            switch (s.scope) {
                case Scope::After:
                    after_ = app::datePicker(def_.afterDateName, box);
                    sg->addWidget(after_, int(i), 1);
                    break;
                case Scope::Before:
                    before_ = app::datePicker(def_.beforeDateName, box);
                    sg->addWidget(before_, int(i), 1);
                    break;
                case Scope::Between:
                    from_ = app::datePicker(def_.fromDateName, box);
                    to_ = app::datePicker(def_.toDateName, box);
                    sg->addWidget(from_, int(i), 1);
                    sg->addWidget(to_, int(i), 2);
                    break;
                case Scope::All:
                case Scope::Day:
                    break;
            }
        }
        if (def_.preselectedScope >= 0 && def_.preselectedScope < int(scopes_.size()))
            scopes_[def_.preselectedScope]->setChecked(true);
        layout->addWidget(box);
        scopeBox_ = box;
    }

    QPushButton* printButton = app::okCancel(this, layout, def_.printName.toLatin1().constData(),
                                             def_.cancelName.toLatin1().constData(), def_.printCaption);
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });

    // Load: the first criterion selected, its picker shown, the named lists filled.
    if (!criteria_.empty()) {
        criteria_[0]->setChecked(true);
        showPickerOf(0);
    }
    for (int p : def_.fillAtLoad) fillPicker(p);
}

int PrintDialog::selectedCriterion() const {
    for (size_t i = 0; i < criteria_.size(); ++i)
        if (criteria_[i]->isChecked()) return int(i);
    return -1;
}

std::optional<Scope> PrintDialog::selectedScope() const {
    if (scopes_.empty()) return Scope::All;
    for (size_t i = 0; i < scopes_.size(); ++i)
        if (scopes_[i]->isChecked()) return def_.scopes[i].scope;
    return std::nullopt;
}

const Criterion* PrintDialog::familyCriterion(int criterion) const {
    const CriterionDef& chosen = def_.criteria[criterion];
    int f = chosen.family < 0 ? criterion : chosen.family;
    if (!chosen.byText.empty()) {
        f = -1;
        for (const auto& [text, member] : chosen.byText)
            if (pickerText(chosen.picker) == text) f = member;
        if (f < 0) return nullptr;
    }
    return &def_.family.criteria.at(f);
}

QWidget* PrintDialog::pickerWidget(int picker) const {
    return picker >= 0 && picker < int(pickers_.size()) ? pickers_[picker] : nullptr;
}

QString PrintDialog::pickerText(int picker) const {
    QWidget* w = pickerWidget(picker);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return QString();
}

void PrintDialog::fillPicker(int picker) {
    auto* combo = qobject_cast<QComboBox*>(pickerWidget(picker));
    if (!combo) return;
    combo->clear();
    combo->clearEditText();
    const PickerDef& p = def_.pickers[picker];
    if (!p.fill) return;
    QStringList entries;
    try {
        entries = p.fill();  // in the order the records come
    } catch (const std::exception& e) {
        app::reportError(this, e);
    }
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

void PrintDialog::showPickerOf(int criterion) {
    const int shown = def_.criteria[criterion].picker;
    for (int i = 0; i < int(pickers_.size()); ++i) {
        pickers_[i]->setVisible(i == shown);
        labels_[i]->setVisible(i == shown);
    }
    if (scopeBox_ && def_.scopesShownBy >= 0) scopeBox_->setVisible(criterion == def_.scopesShownBy);
}

void PrintDialog::criterionClicked(int criterion) {
    if (criterion < 0 || criterion >= int(criteria_.size()) || !criteria_[criterion]->isChecked()) return;
    showPickerOf(criterion);
    const CriterionDef& c = def_.criteria[criterion];
    if (c.picker >= 0 && c.refillOnClick) fillPicker(c.picker);
}

QVariant PrintDialog::argValue(const ArgDef& a, int criterion) const {
    const QDate today = QDate::currentDate();
    switch (a.kind) {
        case ArgKind::PickerText:
            return pickerText(def_.criteria[criterion].picker);
        case ArgKind::AfterDate:
            return after_ ? QVariant(after_->date()) : QVariant();
        case ArgKind::BeforeDate:
            return before_ ? QVariant(before_->date()) : QVariant();
        case ArgKind::FromDate:
            return from_ ? QVariant(from_->date()) : QVariant();
        case ArgKind::ToDate:
            return to_ ? QVariant(to_->date()) : QVariant();
        case ArgKind::Today:
            return today;
        case ArgKind::TodayYear:
            return today.year();
        case ArgKind::TodayMonth:
            return today.month();
        case ArgKind::TodayDay:
            return today.day();
        case ArgKind::Fixed:
            return a.value;
    }
    return QVariant();
}

void PrintDialog::print() {
    const int criterion = selectedCriterion();
    if (criterion < 0) return;
    const CriterionDef& chosen = def_.criteria[criterion];
    // An empty picker says the row's message and puts the focus on it.
    const auto given = [this, &chosen] {
        if (chosen.picker < 0 || !pickerText(chosen.picker).isEmpty()) return true;
        ui::info(this, chosen.emptyMessage);
        pickerWidget(chosen.picker)->setFocus();
        return false;
    };
    if (!chosen.byText.empty() && !given()) return;
    const Criterion* picked = familyCriterion(criterion);
    if (!picked) return;  // a text that names no row
    const Criterion& c = *picked;
    const std::optional<Scope> scope = selectedScope();
    const Member* member = nullptr;
    for (const Member& m : c.members)
        if (!m.design.isEmpty() && (!c.dated() || (scope && m.scope == *scope))) {
            member = &m;
            break;
        }
    if (!member) return;  // no scope selected: nothing to print

    if (!given()) return;

    QVariantList values;
    for (const ArgDef& a : def_.family.args(c, *member)) values << argValue(a, criterion);
    const QString environment = def_.family.environmentOf(c);
    try {
        report::EnvironmentRelease release(environment);
        report::DataEnvironment::access(lib_.commands, environment).run(member->command, values);
        lib_.show(member->design, this);
    } catch (const db::DbError& e) {
        ui::error(this, report::errorText(e));
    }
}

}  // namespace zarv::reports

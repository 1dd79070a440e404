/*
 * Builds a modal print dialog from its definition and prints the report the user selects. The
 * constructor creates the criteria, pickers, scopes and buttons, keeping per-criterion vectors
 * that share the criterion's index and hold null where a criterion lacks the control. Clicking a
 * criterion swaps the visible controls and may refill its list. On print, the criterion, its
 * choices, text or check box select a row of the family, the scope selects a member of that row,
 * and the member's arguments are read from the controls before its command runs and its design is
 * shown.
 */
#include "app/reports/PrintDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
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

// Overwrites the scopes and the four date picker names of the definition, so a dialog that wants
// other values sets them after this call.
void completionScopes(PrintDialogDef& d) {
    d.scopes = {{.name = QStringLiteral("Option9"), .caption = QStringLiteral("无时间限制"), .scope = Scope::All},
                {.name = QStringLiteral("Option6"), .caption = QStringLiteral("完成时间大于"), .scope = Scope::After},
                {.name = QStringLiteral("Option7"), .caption = QStringLiteral("完成时间小于"), .scope = Scope::Before},
                {.name = QStringLiteral("Option8"), .caption = QStringLiteral("完成时间介于"), .scope = Scope::Between}};
    d.afterDateName = QStringLiteral("DTPicker1");
    d.beforeDateName = QStringLiteral("DTPicker2");
    d.fromDateName = QStringLiteral("DTPicker3");
    d.toDateName = QStringLiteral("DTPicker4");
}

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
    // Keeps the dialog at its layout's size hint, so it grows and shrinks as showPickerOf shows
    // and hides controls.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The order counts: addPickers needs the grid made here, and showPickerOf below indexes
    // vectors that addPickers and addButtons fill.
    QGridLayout* criteria = addCriteria(layout);
    addPickers(layout, criteria);
    addScopes(layout);
    addButtons(layout);

    // Load: the first criterion selected, its picker shown, the named lists filled.
    if (!criteria_.empty()) {
        criteria_[0]->setChecked(true);
        // setChecked emits no clicked signal, so criterionClicked does not run here. The picker is
        // shown directly, and a list needed at opening has to be in fillAtLoad, since
        // refillOnClick acts on clicks.
        showPickerOf(0);
    }
    for (int p : def_.fillAtLoad) fillPicker(p);
}

QGridLayout* PrintDialog::addCriteria(QVBoxLayout* layout) {
    // One option each, exactly one selected. With the pickers beside them,
    // each criterion takes two columns.
    auto* group = new QGroupBox(def_.criteriaTitle, this);
    auto* grid = new QGridLayout(group);
    auto* exclusive = new QButtonGroup(this);
    const int span = criterionSpan();
    for (size_t i = 0; i < def_.criteria.size(); ++i) {
        auto* option = new QRadioButton(def_.criteria[i].caption, group);
        option->setObjectName(def_.criteria[i].name);
        // Two criteria to a row: with a span of 2, criterion 3 lands in row 1, column 2, which
        // leaves column 3 for its picker.
        grid->addWidget(option, int(i / 2), int(i % 2) * span);
        exclusive->addButton(option);
        connect(option, &QAbstractButton::clicked, this, [this, i] { criterionClicked(int(i)); });
        criteria_.push_back(option);
    }
    if (def_.countBack) {
        const CountBackDef& n = *def_.countBack;
        auto* inner = new QGroupBox(group);
        auto* counted = new QGridLayout(inner);
        countBack_ = new app::CountBackScope(inner, n.names,
                                             {.pickers = app::CountBackScope::Pickers::Days, .choiceEnables = false,
                                              .monthsLength = n.monthsLength, .daysLength = n.daysLength});
        countBack_->place(counted, 0);
        // The row count is rounded up so the box falls below the last criterion: five criteria
        // fill rows 0 to 2, and the box goes in row 3.
        grid->addWidget(inner, int(def_.criteria.size() + 1) / 2, 0, 1, 2 * span);
    }
    layout->addWidget(group);
    return grid;
}

QWidget* PrintDialog::makePicker(const PickerDef& p) {
    QWidget* input = nullptr;
    if (p.combo) {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(p.items);
        // Adding items to an empty combo box selects the first one. The selection is dropped
        // before the initial text is set, because changing the index would overwrite that text.
        combo->setCurrentIndex(-1);
        combo->setEditText(p.initialText);
        input = combo;
    } else {
        auto* edit = new QLineEdit(this);
        if (p.maxLength > 0) edit->setMaxLength(p.maxLength);
        input = edit;
    }
    input->setObjectName(p.name);
    input->setMinimumWidth(220);
    return input;
}

void PrintDialog::addPickers(QVBoxLayout* layout, QGridLayout* criteria) {
    // The pickers share one place; only the selected criterion's shows, with
    // its check box or its choices.
    auto* row = new QGridLayout;
    for (const PickerDef& p : def_.pickers) {
        auto* label = new QLabel(p.label, this);
        label->setObjectName(p.labelName);
        QWidget* input = makePicker(p);
        // Stacked pickers all go in the same cell, with column 0 left for a check box. Pickers
        // beside their criteria are placed further down instead.
        if (!def_.pickersBeside) {
            row->addWidget(label, 0, 1);
            row->addWidget(input, 0, 2);
            input->hide();
        }
        label->hide();
        labels_.push_back(label);
        pickers_.push_back(input);
    }
    for (size_t i = 0; i < def_.criteria.size(); ++i) {
        // Runs after the pickers exist, since addCheck may disable one. Both calls add an entry
        // for each criterion, null or empty where it has no such control, so the index stays the
        // criterion's.
        checks_.push_back(addCheck(row, int(i)));
        addChoices(row, def_.criteria[i]);
    }
    layout->addLayout(row);
    if (def_.pickersBeside)
        for (size_t i = 0; i < def_.criteria.size(); ++i)
            if (QWidget* picker = pickerWidget(def_.criteria[i].picker))
                criteria->addWidget(picker, int(i / 2), int(i % 2) * criterionSpan() + 1);
}

QCheckBox* PrintDialog::addCheck(QGridLayout* row, int criterion) {
    const CriterionDef& c = def_.criteria[criterion];
    if (c.checkName.isEmpty()) return nullptr;
    auto* check = new QCheckBox(c.checkCaption, this);
    check->setObjectName(c.checkName);
    check->hide();
    row->addWidget(check, 0, 0);
    connect(check, &QAbstractButton::clicked, this, [this, criterion] { checkClicked(criterion); });
    // The check box starts unticked, so its picker starts disabled; checkClicked enables it with
    // the tick.
    if (c.checkEnablesPicker && pickerWidget(c.picker)) pickerWidget(c.picker)->setEnabled(false);
    return check;
}

void PrintDialog::addChoices(QGridLayout* row, const CriterionDef& c) {
    QWidget* box = nullptr;
    std::vector<QRadioButton*> options;
    if (!c.choices.empty()) {
        box = new QWidget(this);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        for (const ChoiceDef& ch : c.choices) {
            auto* o = new QRadioButton(ch.caption, box);
            o->setObjectName(ch.name);
            h->addWidget(o);
            options.push_back(o);
        }
        // One choice is selected from the start, so familyIndex finds a checked option for a
        // criterion that has choices.
        options.front()->setChecked(true);
        box->hide();
        // Spans the three columns that the check box, label and picker otherwise use.
        row->addWidget(box, 0, 0, 1, 3);
    }
    choiceBoxes_.push_back(box);
    choices_.push_back(std::move(options));
}

void PrintDialog::addScopes(QVBoxLayout* layout) {
    // Each scope with its date pickers on its row.
    if (def_.scopes.empty()) return;
    auto* box = new QGroupBox(def_.scopesTitle, this);
    auto* grid = new QGridLayout(box);
    for (size_t i = 0; i < def_.scopes.size(); ++i) {
        const ScopeDef& s = def_.scopes[i];
        auto* option = new QRadioButton(s.caption, box);
        option->setObjectName(s.name);
        grid->addWidget(option, int(i), 0);
        scopes_.push_back(option);
        // There is one pointer for each kind of date, so a scope kind should appear once in the
        // definition. Pointers of scopes that are not offered are left unset by this switch, and
        // argValue tests them before use.
        switch (s.scope) {
            case Scope::After:
                after_ = app::datePicker(def_.afterDateName, box);
                grid->addWidget(after_, int(i), 1);
                break;
            case Scope::Before:
                before_ = app::datePicker(def_.beforeDateName, box);
                grid->addWidget(before_, int(i), 1);
                break;
            case Scope::Between:
                from_ = app::datePicker(def_.fromDateName, box);
                to_ = app::datePicker(def_.toDateName, box);
                grid->addWidget(from_, int(i), 1);
                grid->addWidget(to_, int(i), 2);
                break;
            case Scope::All:
            case Scope::Day:
                break;
        }
    }
    // An index out of range, such as -1, leaves no scope selected; print then does nothing for a
    // dated criterion until the user picks one.
    if (def_.preselectedScope >= 0 && def_.preselectedScope < int(scopes_.size()))
        scopes_[def_.preselectedScope]->setChecked(true);
    layout->addWidget(box);
    scopeBox_ = box;
}

void PrintDialog::addButtons(QVBoxLayout* layout) {
    // The dialog's print and cancel buttons, and the criteria's own at their place.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Print buttons ignore the result of print() and leave the dialog open, so another report can
    // follow; cancel buttons reject it.
    const auto addButton = [this, buttons](const QString& caption, const QString& name, bool isPrint) {
        QPushButton* b = app::button(caption, name.toLatin1().constData(), this);
        buttons->addWidget(b);
        if (isPrint)
            connect(b, &QPushButton::clicked, this, [this] { print(); });
        else
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
        return b;
    };
    // Null marks a criterion that uses the shared button. The criteria's own print buttons come
    // before the shared one, and the cancel buttons follow in the same way, so whichever is
    // visible keeps the print, cancel order.
    for (const CriterionDef& c : def_.criteria)
        prints_.push_back(c.printName.isEmpty() ? nullptr : addButton(def_.printCaption, c.printName, true));
    print_ = addButton(def_.printCaption, def_.printName, true);
    print_->setDefault(true);
    for (const CriterionDef& c : def_.criteria)
        cancels_.push_back(c.cancelName.isEmpty() ? nullptr : addButton(QStringLiteral("取消"), c.cancelName, false));
    cancel_ = addButton(QStringLiteral("取消"), def_.cancelName, false);
    layout->addLayout(buttons);
}

// Returns -1 when no criterion is selected, which print() takes as nothing to do.
int PrintDialog::selectedCriterion() const {
    for (size_t i = 0; i < criteria_.size(); ++i)
        if (criteria_[i]->isChecked()) return int(i);
    return -1;
}

// The count-back box, where there is one, decides alone: its between option gives Between, and any
// other choice gives After. Without it, a dialog that offers no scopes counts as All, while one
// whose scopes are all unselected gives nullopt.
std::optional<Scope> PrintDialog::selectedScope() const {
    if (countBack_) {
        if (!countBack_->chosen()) return std::nullopt;
        return countBack_->between()->isChecked() ? Scope::Between : Scope::After;
    }
    if (scopes_.empty()) return Scope::All;
    for (size_t i = 0; i < scopes_.size(); ++i)
        if (scopes_[i]->isChecked()) return def_.scopes[i].scope;
    return std::nullopt;
}

QWidget* PrintDialog::pickerWidget(int picker) const {
    return picker >= 0 && picker < int(pickers_.size()) ? pickers_[picker] : nullptr;
}

// Gives an empty string when the criterion has no picker, so callers need not test for one.
QString PrintDialog::pickerText(int picker) const {
    QWidget* w = pickerWidget(picker);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return QString();
}

// Acts on combo boxes alone; a line edit or an index without a picker is left as it is. What the
// user typed is cleared even where the picker has no fill function.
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
        // After a failed read the error is reported and the list stays empty, but the dialog
        // remains usable and text can still be typed.
        app::reportError(this, e);
    }
    combo->addItems(entries);
    // Undoes the selection of the first entry that addItems makes, so no value is taken that the
    // user did not pick.
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

void PrintDialog::showPickerOf(int criterion) {
    const CriterionDef& chosen = def_.criteria[criterion];
    // Choices stand in for the picker: a criterion that has them shows no picker from the shared
    // place.
    const int shown = chosen.choices.empty() ? chosen.picker : -1;
    for (int i = 0; i < int(pickers_.size()); ++i) {
        // Pickers beside their criteria stay visible whichever criterion is selected; their labels
        // still follow the selection.
        pickers_[i]->setVisible(def_.pickersBeside || i == shown);
        labels_[i]->setVisible(i == shown && !def_.pickers[i].label.isEmpty());
    }
    for (int i = 0; i < int(def_.criteria.size()); ++i) {
        if (checks_[i]) checks_[i]->setVisible(i == criterion);
        if (choiceBoxes_[i]) choiceBoxes_[i]->setVisible(i == criterion);
        if (prints_[i]) prints_[i]->setVisible(i == criterion);
        if (cancels_[i]) cancels_[i]->setVisible(i == criterion);
    }
    // A negative scopesShownBy leaves the scopes visible for all criteria.
    if (scopeBox_ && def_.scopesShownBy >= 0) scopeBox_->setVisible(criterion == def_.scopesShownBy);
    // The shared buttons give way to the criterion's own, so one print and one cancel button are
    // offered at a time. The null tests matter because a criterion may have neither.
    if (print_) print_->setVisible(!prints_[criterion]);
    if (cancel_) cancel_->setVisible(!cancels_[criterion]);
}

bool PrintDialog::ticked(int criterion) const { return checks_[criterion] && checks_[criterion]->isChecked(); }

void PrintDialog::checkClicked(int criterion) {
    const CriterionDef& c = def_.criteria[criterion];
    QWidget* picker = pickerWidget(c.picker);
    if (!picker) return;
    // The check box does one of two things: it switches the picker on and off, or it merely moves
    // the focus there, on unticking as well.
    if (c.checkEnablesPicker)
        picker->setEnabled(ticked(criterion));
    else
        picker->setFocus();
}

// Finds the family row by precedence: the checked choice, then the picker's text, then the tick,
// then the criterion's own row. A negative family means the same index, so criterion 2 with family
// -1 prints row 2.
int PrintDialog::familyIndex(int criterion) const {
    const CriterionDef& c = def_.criteria[criterion];
    for (size_t i = 0; i < choices_[criterion].size(); ++i)
        if (choices_[criterion][i]->isChecked()) return c.choices[i].family;
    if (!c.byText.empty()) {
        for (const auto& [text, family] : c.byText)
            if (pickerText(c.picker) == text) return family;
        // A text that matches no entry gives -1 rather than falling back to the criterion's row.
        return -1;
    }
    if (ticked(criterion)) return c.checkedFamily;
    return c.family < 0 ? criterion : c.family;
}

void PrintDialog::criterionClicked(int criterion) {
    if (criterion < 0 || criterion >= int(criteria_.size()) || !criteria_[criterion]->isChecked()) return;
    showPickerOf(criterion);
    const CriterionDef& c = def_.criteria[criterion];
    // The count-back controls are enabled for the one criterion named by enabledBy and disabled
    // for the others, except those with leavesScope, which keep the current state.
    if (countBack_ && !c.leavesScope) countBack_->enableAll(criterion == def_.countBack->enabledBy);
    // Refilling also clears the picker, so a value chosen earlier is lost when its criterion is
    // clicked again.
    if (c.picker >= 0 && c.refillOnClick) fillPicker(c.picker);
    // A text box takes the typing at once.
    if (auto* edit = qobject_cast<QLineEdit*>(pickerWidget(c.picker)); edit && c.choices.empty()) edit->setFocus();
}

// Reads one argument at the moment of printing. With a count-back box, the after, from and to
// dates come from the counted range instead of the date pickers. A date whose picker was never
// created gives an invalid QVariant.
QVariant PrintDialog::argValue(const ArgDef& a, int criterion, const db::DateScope& counted) const {
    const QDate today = QDate::currentDate();
    switch (a.kind) {
        case ArgKind::PickerText:
            return pickerText(def_.criteria[criterion].picker);
        case ArgKind::AfterDate:
            if (countBack_) return counted.first;
            return after_ ? QVariant(after_->date()) : QVariant();
        case ArgKind::BeforeDate:
            return before_ ? QVariant(before_->date()) : QVariant();
        case ArgKind::FromDate:
            if (countBack_) return counted.first;
            return from_ ? QVariant(from_->date()) : QVariant();
        case ArgKind::ToDate:
            if (countBack_) return counted.second;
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

// Returns true once the design has been shown, and false when something is not selected, a
// required text is empty, the count-back gives no range, or the database reports an error.
bool PrintDialog::print() {
    const int criterion = selectedCriterion();
    if (criterion < 0) return false;
    const CriterionDef& chosen = def_.criteria[criterion];
    // The picker is tested where its criterion narrows by it.
    const auto given = [&] {
        // A criterion without a check box always narrows by its picker; one with a check box does
        // so when ticked. An unticked one may therefore print with an empty picker.
        const bool narrows = !checks_[criterion] || ticked(criterion);
        if (chosen.picker < 0 || !narrows || chosen.emptyMessage.isEmpty() || !pickerText(chosen.picker).isEmpty())
            return true;
        ui::info(this, chosen.emptyMessage);
        pickerWidget(chosen.picker)->setFocus();
        return false;
    };
    const int family = familyIndex(criterion);
    if (family < 0) {  // a text that picks no row
        // Called for its message alone: an empty picker brings up the criterion's prompt, while a
        // text that matches nothing ends the print silently.
        given();
        return false;
    }
    const Criterion& c = def_.family.criteria.at(family);
    const std::optional<Scope> scope = selectedScope();
    const Member* member = nullptr;
    // Takes the first member that has a design and fits the scope. A criterion with a single
    // member ignores the scope, so it prints even when none is selected.
    for (const Member& m : c.members)
        if (!m.design.isEmpty() && (!c.dated() || (scope && m.scope == *scope))) {
            member = &m;
            break;
        }
    if (!member) return false;  // no scope selected: nothing to print

    // Comes after the member is found, so the user is not asked for a text while no scope is
    // selected.
    if (!given()) return false;
    // The count-back's days, its count checked.
    db::DateScope counted;
    // Read just for dated criteria, so a bad count cannot stop a report that ignores the scope. An
    // empty result ends the print; otherwise the range feeds argValue.
    if (countBack_ && c.dated()) {
        const std::optional<db::DateScope> read = countBack_->read(this);
        if (!read) return false;
        counted = *read;
    }

    QVariantList values;
    // Values are passed by position, so their order must be that of the command's parameters,
    // which Family::args follows.
    for (const ArgDef& a : def_.family.args(c, *member)) values << argValue(a, criterion, counted);
    const QString environment = def_.family.environmentOf(c);
    try {
        // Declared before the run so that it lasts until showDesign has returned, and is destroyed
        // on an exception as well.
        report::EnvironmentRelease release(environment);
        report::DataEnvironment::access(lib_.commands, environment).run(member->command, values);
        showDesign(lib_, member->design, this);
        return true;
    } catch (const db::DbError& e) {
        // Database errors alone are shown here and leave the dialog open; other exceptions pass to
        // the caller.
        ui::error(this, report::errorText(e));
    }
    return false;
}

}  // namespace zarv::reports

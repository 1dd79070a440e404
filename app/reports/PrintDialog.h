#pragma once
// The print dialog frame: a window captioned "打印" with a group of criteria,
// one picker per criterion that needs a value, optional date scopes (options
// with their pickers, or the count-back scope), a print button and "取消". A dialog is its pickers, criteria and scopes over one
// report family (Family.h), whose members are its rows: the frame finds the
// member of the selected criterion and scope, checks the picker, runs the
// member's command with the user's values, shows its design and releases the
// data environment.
#include <QDialog>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/common/CountBack.h"
#include "app/reports/Family.h"
#include "app/reports/Reports.h"
#include "platform/report/Library.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zarv::reports {

// A picker's entries: one property of each record, in the records' order.
//   fill = [] { return entries(ZarvDBCall().ShowVehicleName1(), &Vehicle::getVehicleName); };
template <class Records, class Get>
QStringList entries(const Records& records, Get get) {
    QStringList out;
    for (const auto& r : records) out << (r.*get)().toString();
    return out;
}

struct PickerDef {
    QString name;       // the input control's object name
    QString labelName;  // its label's object name
    QString label;      // the label's caption
    bool combo = true;  // an editable drop-down; otherwise a text box
    // The entries, read afresh at each fill (one data-access object per call).
    std::function<QStringList()> fill;
    int maxLength = 0;      // a text box's limit; 0: none
    QStringList items;      // a fixed list, in its order (no fill)
    QString initialText;    // the combo's text when the dialog opens
};

// An option of a criterion's own, shown in the pickers' place (a choice
// within the criterion); the selected one tells the family's criterion.
struct ChoiceDef {
    QString name;
    QString caption;
    int family = -1;
};

struct CriterionDef {
    QString name;     // the option's object name
    QString caption;
    int picker = -1;  // index into the pickers; -1 for a criterion without a value
    QString emptyMessage;       // shown when the picker's text is empty; empty: the text is not tested
    bool refillOnClick = true;  // a click refills the picker's list
    int family = -1;            // the family's criterion it prints; -1: the one at its own place
    // Buttons of its own, at the place the print buttons share; only the
    // selected criterion's show, and the dialog's own where it has none.
    QString printName;
    QString cancelName;
    // A check box before the picker: ticked, the criterion prints
    // `checkedFamily` with the picker's text (and tests it); unticked,
    // `family` without it.
    QString checkName;
    QString checkCaption;
    int checkedFamily = -1;
    bool checkEnablesPicker = false;  // the picker takes input only while ticked; otherwise a click focuses it
    std::vector<ChoiceDef> choices;   // the first one selected at load
    // Where the picker's text, exactly, picks the family's criterion: any
    // other text prints nothing and says nothing.
    std::vector<std::pair<QString, int>> byText;
    bool leavesScope = false;  // a click leaves the count-back scope's controls as they are
};

struct ScopeDef {
    QString name;  // the option's object name
    QString caption;
    Scope scope = Scope::All;
};

// The count-back scope ("前" N "个月", "前" N "天", "介于") in place of the
// scope options: the months and the days print the family's After member
// from the start day, "介于" its Between member from the two days.
struct CountBackDef {
    app::CountBackScope::Names names;
    int monthsLength = 0;  // the count boxes' limits
    int daysLength = 0;
    int enabledBy = -1;  // the criterion whose choice enables its controls; the others' disable them
};

struct PrintDialogDef {
    QString className;  // the window's object name
    QString caption = QStringLiteral("打印");
    bool toolWindow = false;
    QString printCaption = QStringLiteral("打印");
    QString printName = QStringLiteral("cmdPrint");
    QString cancelName = QStringLiteral("cmdCancel");
    QString criteriaTitle;  // the criterion group's caption
    QString scopesTitle;
    std::vector<PickerDef> pickers;
    std::vector<CriterionDef> criteria;  // the first one is preselected
    std::vector<ScopeDef> scopes;
    int preselectedScope = 0;            // -1: no scope selected at load
    int scopesShownBy = -1;              // the criterion that shows the scopes; -1: always shown
    std::vector<int> fillAtLoad;         // pickers whose lists load fills
    bool pickersBeside = false;          // each picker beside its criterion, all shown; otherwise one place
    std::optional<CountBackDef> countBack;  // under the criteria, in their frame
    // Date pickers' object names: after, before, from, to.
    QString afterDateName = QStringLiteral("dtpAfter");
    QString beforeDateName = QStringLiteral("dtpBefore");
    QString fromDateName = QStringLiteral("dtpFrom");
    QString toDateName = QStringLiteral("dtpTo");
    Family family;  // its rows
};

// The four scopes of a completion date, "无时间限制" first and chosen, with
// their date pickers DTPicker1 to DTPicker4 (the repair and refuelling prints).
void completionScopes(PrintDialogDef& d);

class PrintDialog : public QDialog {
public:
    explicit PrintDialog(PrintDialogDef def, const report::Library& lib = library(), QWidget* parent = nullptr);

    // The print button: finds the family's member of the selected criterion
    // and scope, checks the criterion's picker, runs the member's command,
    // shows its design and releases the environment. A failure is shown with
    // its number and text and ends the print; the dialog stays open as it was.
    // Whether the design was shown.
    bool print();
    // What a click on a criterion's option does.
    void criterionClicked(int criterion);

    int selectedCriterion() const;
    // The selected scope: All in a dialog without scopes; none when it has
    // scopes and none is selected (the count-back's months and days are After).
    std::optional<Scope> selectedScope() const;
    // The text of a picker (combo or text box).
    QString pickerText(int picker) const;
    QWidget* pickerWidget(int picker) const;
    // The family's criterion the selected criterion prints now (its check box,
    // its choice, its text); -1 for a text that picks none.
    int familyIndex(int criterion) const;

private:
    // The builders of the window, in their order: the criteria's frame (with
    // the count-back scope), the pickers with each criterion's check box and
    // choices, the date scopes, the buttons.
    QGridLayout* addCriteria(QVBoxLayout* layout);
    void addPickers(QVBoxLayout* layout, QGridLayout* criteria);
    QWidget* makePicker(const PickerDef& p);
    QCheckBox* addCheck(QGridLayout* row, int criterion);
    void addChoices(QGridLayout* row, const CriterionDef& c);
    void addScopes(QVBoxLayout* layout);
    void addButtons(QVBoxLayout* layout);
    // The columns of the criteria's grid a criterion takes: two with its picker beside it.
    int criterionSpan() const { return def_.pickersBeside ? 2 : 1; }

    void fillPicker(int picker);
    void showPickerOf(int criterion);
    void checkClicked(int criterion);
    bool ticked(int criterion) const;
    QVariant argValue(const ArgDef& a, int criterion, const db::DateScope& counted) const;

    PrintDialogDef def_;
    const report::Library& lib_;
    std::vector<QRadioButton*> criteria_;
    std::vector<QRadioButton*> scopes_;
    std::vector<QWidget*> pickers_;
    std::vector<QLabel*> labels_;
    std::vector<QCheckBox*> checks_;             // per criterion; nullptr without one
    std::vector<QWidget*> choiceBoxes_;          // per criterion; nullptr without choices
    std::vector<std::vector<QRadioButton*>> choices_;
    std::vector<QPushButton*> prints_;           // per criterion; nullptr: the dialog's own
    std::vector<QPushButton*> cancels_;
    QPushButton* print_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* scopeBox_ = nullptr;
    QDateEdit* after_ = nullptr;
    QDateEdit* before_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    app::CountBackScope* countBack_ = nullptr;
};

}  // namespace zarv::reports


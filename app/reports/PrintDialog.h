#pragma once
// The print dialog frame: a window captioned "打印" with a group of criteria,
// one picker per criterion that needs a value, optional date scopes, a print
// button and "取消". A dialog is declared by its criteria table; the frame
// checks the picker, runs the row's command with the user's values, shows the
// row's report and releases the data environment.
#include <QDialog>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "app/reports/Reports.h"
#include "platform/report/Library.h"

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zarv::reports {

struct PickerDef {
    QString name;       // the input control's object name
    QString labelName;  // its label's object name
    QString label;      // the label's caption
    bool combo = true;  // an editable drop-down; otherwise a text box
    // The entries, read afresh at each fill (one data-access object per call).
    std::function<QStringList()> fill;
};

struct CriterionDef {
    QString name;     // the option's object name
    QString caption;
    int picker = -1;  // index into the pickers; -1 for a criterion without a value
    bool refillOnClick = true;  // a click refills the picker's list
};

enum class ScopeKind { All, After, Before, Between };

struct ScopeDef {
    QString name;  // the option's object name
    QString caption;
    ScopeKind kind = ScopeKind::All;
};

// Where a command's value comes from.
enum class ArgKind {
    PickerText,  // the text of the criterion's picker, unchanged
    AfterDate,   // the date picker of the after scope
    BeforeDate,  // the date picker of the before scope
    FromDate,    // the from and to pickers of the between scope
    ToDate,
    Today,
    TodayYear,
    TodayMonth,
    TodayDay,
    Fixed,
};

struct ArgDef {
    ArgKind kind;
    QVariant value;  // Fixed
};

struct RowDef {
    int criterion;   // index into the criteria
    int scope = -1;  // index into the scopes; -1: the row does not depend on a scope
    QString emptyMessage;
    QString environment;
    QString command;
    std::vector<ArgDef> args;
    QString report;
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
    std::vector<int> fillAtLoad;         // pickers whose lists load fills
    // Date pickers' object names: after, before, from, to.
    QString afterDateName = QStringLiteral("dtpAfter");
    QString beforeDateName = QStringLiteral("dtpBefore");
    QString fromDateName = QStringLiteral("dtpFrom");
    QString toDateName = QStringLiteral("dtpTo");
    std::vector<RowDef> rows;
};

class PrintDialog : public QDialog {
public:
    explicit PrintDialog(PrintDialogDef def, const report::Library& lib = library(), QWidget* parent = nullptr);

    // The print button: finds the row of the selected criterion and scope,
    // checks its picker, runs its command, shows its report and releases the
    // environment. A failure is shown with its number and text and ends the
    // print; the dialog stays open as it was.
    void print();
    // What a click on a criterion's option does.
    void criterionClicked(int criterion);

    int selectedCriterion() const;
    int selectedScope() const;
    // The text of a picker (combo or text box).
    QString pickerText(int picker) const;
    QWidget* pickerWidget(int picker) const;

private:
    void fillPicker(int picker);
    void showPickerOf(int criterion);
    QVariant argValue(const ArgDef& a, const RowDef& row) const;

    PrintDialogDef def_;
    const report::Library& lib_;
    std::vector<QRadioButton*> criteria_;
    std::vector<QRadioButton*> scopes_;
    std::vector<QWidget*> pickers_;
    std::vector<QLabel*> labels_;
    QDateEdit* after_ = nullptr;
    QDateEdit* before_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
};

}  // namespace zarv::reports


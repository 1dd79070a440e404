#include "app/fees/OtherFeePrint.h"

#include <QButtonGroup>
#include <QComboBox>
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
#include "app/common/Pickers.h"
#include "app/fees/FeeReports.h"
#include "app/main/Windows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

QRadioButton* option(const char* name, const char* caption, QWidget* parent) {
    auto* o = new QRadioButton(QString::fromUtf8(caption), parent);
    o->setObjectName(QLatin1String(name));
    return o;
}

QComboBox* picker(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    fitList(c, 12);
    return c;
}

QLineEdit* count(const char* name, const char* text, int maxLength, QWidget* parent) {
    auto* t = new QLineEdit(QString::fromUtf8(text), parent);
    t->setObjectName(QLatin1String(name));
    t->setMaxLength(maxLength);
    t->setAlignment(Qt::AlignRight);
    fitBox(t, maxLength + 1);
    return t;
}

QLabel* unit(const char* name, const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

}  // namespace

frmOtherFeePrint::frmOtherFeePrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOtherFeePrint"));
    setWindowTitle(QStringLiteral("打印"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);

    auto* outer = new QGroupBox(this);
    auto* grid = new QGridLayout(outer);
    Option4 = option("Option4", "车牌号", outer);
    Option5 = option("Option5", "费用名称", outer);
    Option6 = option("Option6", "经办人", outer);
    Option8 = option("Option8", "打印全部", outer);
    Option7 = option("Option7", "时间", outer);
    Combo1 = picker("Combo1", outer);
    Combo2 = picker("Combo2", outer);
    Combo3 = picker("Combo3", outer);
    grid->addWidget(Option4, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Option5, 0, 2);
    grid->addWidget(Combo2, 0, 3);
    grid->addWidget(Option6, 1, 0);
    grid->addWidget(Combo3, 1, 1);
    grid->addWidget(Option8, 1, 2);
    grid->addWidget(Option7, 2, 0);
    auto* reports = new QButtonGroup(this);
    for (QRadioButton* o : {Option4, Option5, Option6, Option8, Option7}) reports->addButton(o);
    connect(reports, &QButtonGroup::buttonClicked, this, &frmOtherFeePrint::chosen);

    auto* inner = new QGroupBox(outer);
    auto* scopes = new QGridLayout(inner);
    Option1 = option("Option1", "前", inner);
    Option3 = option("Option3", "前", inner);
    Option2 = option("Option2", "介于", inner);
    Text1 = count("Text1", "1", 2, inner);
    Text2 = count("Text2", "3", 3, inner);
    Label2 = unit("Label2", "个月", inner);
    Label3 = unit("Label3", "天", inner);
    DTPicker1 = datePicker(QStringLiteral("DTPicker1"), inner);
    DTPicker2 = datePicker(QStringLiteral("DTPicker2"), inner);
    const auto row = [&](int r, QRadioButton* o, QLineEdit* n, QLabel* u) {
        scopes->addWidget(o, r, 0);
        scopes->addWidget(n, r, 1);
        scopes->addWidget(u, r, 2);
    };
    row(0, Option1, Text1, Label2);
    row(1, Option3, Text2, Label3);
    scopes->addWidget(Option2, 0, 3);
    scopes->addWidget(DTPicker1, 0, 4);
    scopes->addWidget(DTPicker2, 1, 4);
    auto* scopeGroup = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option3, Option2}) scopeGroup->addButton(o);
    grid->addWidget(inner, 3, 0, 1, 4);
    top->addWidget(outer);

    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2", QStringLiteral("打印"));
    connect(Command1, &QPushButton::clicked, this, &frmOtherFeePrint::print);

    Option4->setChecked(true);
    enableScopes();
    try {
        fill(Combo1, namesOf(ZarvDBCall().VehicleSearch(), "SerialNumber"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOtherFeePrint::fill(QComboBox* box, const QStringList& entries) {
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->clearEditText();
}

void frmOtherFeePrint::enableScopes() {
    const bool on = Option7->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Option3, Text1, Text2, Label2, Label3,
                                                      DTPicker1, DTPicker2})
        w->setEnabled(on);
}

void frmOtherFeePrint::chosen(QAbstractButton* o) {
    if (o == Option8) return;  // the scopes stay as they are
    enableScopes();
    try {
        if (o == Option5) fill(Combo2, namesOf(ZarvDBCall().OtherFeeNameSearch(), "OtherFeeName"));
        if (o == Option6) fill(Combo3, namesOf(ZarvDBCall().ShowEmployee(), "EmployeeName"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

std::optional<QDate> frmOtherFeePrint::startDay(QLineEdit* n, bool months) const {
    bool whole = false;
    const int back = n->text().trimmed().toInt(&whole);
    if (!whole) return std::nullopt;
    const QDate today = QDate::currentDate();
    return months ? today.addMonths(-back) : today.addDays(-back);
}

bool frmOtherFeePrint::print() {
    using namespace reports;
    const Family& f = otherFees();
    // The criterion, its scope's member and where its values come from.
    int criterion = -1;
    QComboBox* text = nullptr;
    QString empty;
    Scope scope = Scope::All;
    QDate after;
    if (Option8->isChecked()) {
        criterion = FeesAll;
    } else if (Option4->isChecked()) {
        criterion = FeesByPlate;
        text = Combo1;
        empty = QStringLiteral("车牌号不能为空");
    } else if (Option5->isChecked()) {
        criterion = FeesByName;
        text = Combo2;
        empty = QStringLiteral("费用名不能为空");
    } else if (Option6->isChecked()) {
        criterion = FeesByClerk;
        text = Combo3;
        empty = QStringLiteral("经办人不能为空");
    } else if (Option7->isChecked()) {
        criterion = FeesByDate;
        QLineEdit* n = Option1->isChecked() ? Text1 : Option3->isChecked() ? Text2 : nullptr;
        if (n) {
            const std::optional<QDate> start = startDay(n, n == Text1);
            if (!start) {
                ui::info(this, QStringLiteral("类型错误"));
                n->setFocus();
                return false;
            }
            scope = Scope::After;
            after = *start;
        } else if (Option2->isChecked()) {
            scope = Scope::Between;
        } else {
            return false;  // no scope chosen: nothing, without a word
        }
    }
    if (criterion < 0) return false;
    if (text && text->currentText().isEmpty()) {
        ui::info(this, empty);
        text->setFocus();
        return false;
    }
    const Criterion& c = f.criteria[criterion];
    const Member* m = nullptr;
    for (const Member& each : c.members)
        if (each.scope == scope) m = &each;
    if (!m) return false;
    QVariantList values;
    for (const reports::ArgDef& a : f.args(c, *m)) {
        switch (a.kind) {
            case reports::ArgKind::PickerText:
                values << text->currentText();
                break;
            case reports::ArgKind::AfterDate:
                values << after;
                break;
            case reports::ArgKind::FromDate:
                values << DTPicker1->date();
                break;
            case reports::ArgKind::ToDate:
                values << DTPicker2->date();
                break;
            default:
                values << QVariant();
                break;
        }
    }
    return printRecord(this, m->design, values);
}

// Opened from the report menu and the page's toolbar: it shows the records of
// the other-fee page, so it asks for that page's view right.
ZARV_WINDOWS(fee_print) {
    windows.add(QStringLiteral("frmOtherFeePrint"), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        if (!c.allows(Right::OtherFeeView, c.parent)) return nullptr;
        return std::make_unique<frmOtherFeePrint>(c.parent);
    });
}

}  // namespace zarv::app

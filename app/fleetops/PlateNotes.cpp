/*
 * Manages reminder notes kept by plate number and, separately, a single deposit amount. The list
 * window takes its columns, its records' properties and its export file name from kNotes, and
 * sends toolbar clicks through toolbarClicked by button number. Adding a note opens the entry
 * window over the list; after storing, the entry finds the list through its context's parent and
 * has it read again. The deposit window loads the current amount and writes it back against a
 * fresh reading.
 */
#include "app/fleetops/PlateNotes.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/main/PageExport.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The window's own list, exported under its headers.
const ListDef kNotes = {.name = "lstCGNR",
                        .columns = {{"车牌号", "SN"}, {"提醒内容", "NR"}, {"提醒时间", "DateOn"}, {"经办人", "Employee"},
                                    {"备注", "Descri"}},
                        .exportFile = "按车牌号提醒表"};

}  // namespace

// --- The plate notes ------------------------------------------------------------

frmTXbySN::frmTXbySN(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmTXbySN"));
    setWindowTitle(QStringLiteral("按车牌号提醒"));
    resize(760, 420);
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("提醒内容信息"), this);
    group->setObjectName(QStringLiteral("Frame1"));
    auto* inside = new QVBoxLayout(group);
    Toolbar13 = new QToolBar(group);
    Toolbar13->setObjectName(QStringLiteral("Toolbar13"));
    // Numbers start at 1 and follow the order of the captions, so 导出 is 4 and 删除 is 5.
    // toolbarClicked switches on these numbers, so a caption inserted in the middle would shift
    // the ones after it. Each lambda copies its own number.
    int index = 0;
    for (const char* caption : {"新增", "查看", "修改", "导出", "删除"}) {
        const int button = ++index;
        QAction* a = Toolbar13->addAction(QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("Toolbar13.Buttons(%1)").arg(button));
        connect(a, &QAction::triggered, this, [this, button] { toolbarClicked(button); });
    }
    inside->addWidget(Toolbar13);
    lstCGNR = makeList(kNotes, group);
    inside->addWidget(lstCGNR, 1);
    top->addWidget(group, 1);
    QPushButton* Command2 = button(QStringLiteral("离开"), "Command2", this);
    top->addLayout(buttonRow({Command2}));
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because TXSNShow writes into lstCGNR, which must exist by then.
    TXSNShow();
}

void frmTXbySN::TXSNShow() {
    try {
        ZarvDBCall call;
        // The query finishes before setRecords is entered, so a query that throws leaves the rows
        // already shown in place.
        lstCGNR->records()->setRecords(call.ShowTXSN(), kNotes.properties());
        lstCGNR->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmTXbySN::toolbarClicked(int button) {
    switch (button) {
        case 1:
            // over(this) puts this window behind the entry as its parent, which frmTXSNAdd::save
            // needs in order to refill the list.
            showWindow(context_.over(this), QStringLiteral("frmTXSNAdd"), QStringLiteral("新增"));
            break;
        case 4:
            exportNotes();
            break;
        case 5:
            deleteNote();
            break;
        default:
            break;
    }
}

QString frmTXbySN::exportNotes() {
    return excel::exportSheet(this, pageSheet(*lstCGNR->records(), kNotes), QString::fromUtf8(kNotes.exportFile));
}

void frmTXbySN::deleteNote() {
    // Without a selected row the command only reads the list again and asks nothing.
    if (lstCGNR->selectedRow() < 0) {
        TXSNShow();
        return;
    }
    // The id is fixed before the question is put, so the deletion concerns the row that was
    // selected at the click.
    const int id = fromKey(lstCGNR->selectedKey()).toInt();
    // A false result covers a refused question as well as a failed write; the list is then left as
    // it is.
    if (!confirmedWrite(this, QStringLiteral("您是否确定要删除该项记录"), [id](ZarvDBCall& call) { call.DeleteTXSN(id); }))
        return;
    TXSNShow();
}

frmTXSNAdd::frmTXSNAdd(const WindowContext& context)
    : FormDialog(context.parent, "frmTXSNAdd", QStringLiteral("新增")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    form_.rows(fields, {
                           {"车牌号", "Text2", Field::Text, nullptr, 30, QStringLiteral("粤")},
                           {"提醒内容", "Text3", Field::Text, nullptr, 30},
                           {"提醒时间", "DTPicker1", Field::Date},
                           {"经办人", "Combo1", Field::Editable},
                           {"备注", "Text8", Field::Text, nullptr, 100},
                       });
    top->addLayout(fields);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    // okCancel returns only the confirming button, so the other is looked up by object name. That
    // name must match the last argument given to okCancel above.
    findChild<QPushButton*>(QStringLiteral("Command2"))->setText(QStringLiteral("离开"));
    connect(Command1, &QPushButton::clicked, this, &frmTXSNAdd::save);
    try {
        form_.setItems("Combo1", employeeNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmTXSNAdd::save() {
    if (!storeWith(this, [this](ZarvDBCall& call) {
            // The field names are listed in the order AddTXSN takes its values.
            form_.write(call, &ZarvDBCall::AddTXSN, "Text2", "Text3", "DTPicker1", "Combo1", "Text8");
        }))
        return;
    // The cast gives null when the parent is some other window, and the refill is then skipped. A
    // failed store has already returned, keeping the dialog open with what was typed.
    if (auto* notes = qobject_cast<frmTXbySN*>(context_.parent)) notes->TXSNShow();
    accept();
}

// --- The e-police deposit -----------------------------------------------------------

frmYJ::frmYJ(const WindowContext& context)
    : FormDialog(context.parent, "frmYJ", QStringLiteral("电子警察押金")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // The "0" stays in the field when ShowYJ returns no record.
    form_.rows(fields, {{"电子警察押金", "Text1", Field::Money, "YJ", 14, QStringLiteral("0")}});
    top->addLayout(fields);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    connect(Command1, &QPushButton::clicked, this, &frmYJ::save);
    try {
        ZarvDBCall call;
        for (const YJ& r : call.ShowYJ()) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmYJ::save() {
    // The deposit is a charge of every settlement: the right to adjust vehicle charges.
    if (!context_.allows(Right::VehicleFees, this)) return;
    // The amount goes on exactly as typed: a number of yuan, not below zero.
    const auto refused = [](const QString& t) { return rule::notNumber(t.trimmed()) || rule::belowZero(t.trimmed()); };
    if (!form_.passes({{"Text1", refused, QStringLiteral("类型错误")}})) return;
    // Another desk's deposit stored since the window opened stays unless the clerk changed it too.
    const auto stored = [](ZarvDBCall& call) {
        return storedSetting(call, "yj", "yj", [](ZarvDBCall& c) { return c.ShowYJ(); });
    };
    if (!storeWith(this, [&](ZarvDBCall& call) {
            // The amount is asked from written inside the callback, after the fresh reading has
            // been weighed against the form, and is trimmed just as refused trimmed it for the
            // check.
            form_.writeFreshWith(call, stored, [&] { call.ModifyYJ(form_.written("Text1").trimmed()); }, "Text1");
        }))
        return;
    accept();
}

// toolbarClicked opens the note entry by this name, so the two strings must agree.
ZARV_WINDOWS(platenotes) {
    windows.add<frmTXbySN>("frmTXbySN");
    windows.add<frmTXSNAdd>("frmTXSNAdd");
    windows.add<frmYJ>("frmYJ");
}

}  // namespace zarv::app

/*
 * Keeps a contract window's optional driver as an ID in a hidden label and shows the matching name
 * beside it. The picker holds a pointer to the area that opened it and writes the ID straight into
 * it while still open. Accepting and rejecting both pass through done(), where refresh() turns the
 * ID into a name. The ID text is therefore the one thing the two classes share, and it has to be
 * final before done() runs.
 */
#include "app/hire/DriverArea.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::hire {

const std::vector<ColumnDef>& employeeColumns() {
    static const std::vector<ColumnDef> c = {{"姓名", "EmployeeName"}, {"性别", "Sex"},     {"年龄", "Age"},
                                             {"身份证号", "Card"},    {"驾照号", "License"}, {"地址", "Address"},
                                             {"电话", "Phone"},       {"聘用时间", "PyTime"}};
    return c;
}

namespace {


}  // namespace

DriverArea::DriverArea(QWidget* parent) : QGroupBox(QStringLiteral("是否配司机"), parent) {
    setObjectName(QStringLiteral("Frame3"));
    auto* row = new QHBoxLayout(this);
    want_ = new QCheckBox(QStringLiteral("是"), this);
    want_->setObjectName(QStringLiteral("Check1"));
    choose_ = button(QStringLiteral("选择司机"), "Command3", this);
    choose_->setEnabled(false);
    id_ = named<QLabel>(QString(), "Label4", this);
    id_->hide();
    caption_ = named<QLabel>(QStringLiteral("您选择的司机是"), "Label8", this);
    caption_->hide();
    name_ = pickedLabel("Label5", this);
    row->addWidget(want_);
    row->addWidget(choose_);
    row->addWidget(caption_);
    row->addWidget(name_, 1);
    // Unticking clears the name but leaves the ID, so ticking again looks the same driver up and
    // shows the name once more. A caller must therefore ask wanted() before it uses driverId().
    connect(want_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) name_->clear();
        refresh();
    });
    connect(choose_, &QPushButton::clicked, this, &DriverArea::pick);
}

bool DriverArea::wanted() const { return want_->isChecked(); }
QString DriverArea::driverId() const { return id_->text(); }
QString DriverArea::driverName() const { return name_->text(); }
void DriverArea::setDriverId(int id) { setDriverId(QString::number(id)); }
void DriverArea::setDriverId(const QString& id) { id_->setText(id); }

void DriverArea::refresh() {
    choose_->setEnabled(wanted());
    caption_->setVisible(wanted());
    if (!wanted()) return;
    bool ok = false;
    // An empty ID does not convert, so the name is left alone without a database call.
    const int id = id_->text().toInt(&ok);
    if (!ok) return;
    try {
        ZarvDBCall call;
        for (const Employee& e : call.ShowDriverByID(id)) name_->setText(e.text(QStringLiteral("EmployeeName")));
    } catch (const std::exception&) {
        // The name stays as it was.
    }
}

void DriverArea::pick() {
    frmDriverSerach picker(window(), this);
    picker.exec();
}

frmDriverSerach::frmDriverSerach(QWidget* parent, DriverArea* opener)
    : QDialog(parent), opener_(opener), before_(opener->driverId()) {
    setObjectName(opener->pickerName());
    setWindowTitle(QStringLiteral("选择司机"));
    resize(640, 320);
    auto* top = new QVBoxLayout(this);
    list_ = new PageList(QStringLiteral("lstEmployee"), employeeColumns(), true, this);
    top->addWidget(list_);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1", this);
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    top->addLayout(buttonRow({ok, cancel}));
    // A click reports the driver at once, before the dialog is confirmed, which is why before_ is
    // taken in the constructor.
    connect(list_, &QAbstractItemView::clicked, this, &frmDriverSerach::choose);
    connect(list_, &PageList::listDoubleClicked, this, &frmDriverSerach::ok);
    connect(ok, &QPushButton::clicked, this, &frmDriverSerach::ok);
    connect(cancel, &QPushButton::clicked, this, &frmDriverSerach::cancel);
    Driver();
}

void frmDriverSerach::Driver() {
    list_->records()->clear();
    try {
        ZarvDBCall call;
        list_->fill(call.ShowDriver());
        list_->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmDriverSerach::choose() {
    bool ok = false;
    const int id = fromKey(list_->selectedKey()).toInt(&ok);
    if (ok) opener_->setDriverId(id);
}

void frmDriverSerach::ok() {
    // The selection can also move by keyboard, which emits no click, so the row is read again
    // here.
    choose();
    accept();
}

void frmDriverSerach::cancel() {
    // The old ID goes back first because reject() leads to done(), which refreshes the name from
    // it.
    opener_->setDriverId(before_);
    reject();
}

void frmDriverSerach::done(int r) {
    opener_->refresh();
    QDialog::done(r);
}

}  // namespace zarv::app::hire

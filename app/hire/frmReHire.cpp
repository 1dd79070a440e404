/*
 * Extends an open rental, from finding the contract to storing the new return day and the extra
 * rent. The number dialog resolves a typed or found number and opens the extension window, which
 * loads customer, vehicle and contract into read-only boxes and hidden labels. commit() reads its
 * values back from those controls, so they act as the window's state between loading and storing.
 * After a successful store the contract is read again to show its new figures. The registrations
 * at the end define the two ways in, both behind the same right.
 */
#include "app/hire/frmReHire.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/hire/Rental.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/hire/Extension.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

namespace {


// Text that cannot be read as a date becomes an invalid QDateTime. commit() relies on this to
// recognise a window in which no contract was loaded.
QDateTime stored(const QString& text) {
    const std::optional<DateText> d = readDateText(text);
    return d ? QDateTime(d->date, d->time) : QDateTime();
}

// The finder's pick in a box of its own, "" when it was cancelled.
QString pickedContract(const WindowContext& c) {
    // This box is never shown; it only gives the finder somewhere to write. It is declared before
    // the finder, so it outlives it.
    QLineEdit picked;
    frmRHCZ finder(c, &picked);
    return finder.exec() == QDialog::Accepted ? picked.text() : QString();
}

}  // namespace

// The query takes its arguments by position, so c[0], c[1] and c[2] follow the order of the three
// captions: customer number, customer name, plate. Reordering the captions means reordering the
// arguments too. Each search opens its own ZarvDBCall.
frmRHCZ::frmRHCZ(const WindowContext& context, QLineEdit* target)
    : Finder(context, target, "frmRHCZ", {QStringLiteral("客户编号"), QStringLiteral("客户名称"), QStringLiteral("车牌号")},
             {{"合同编号", "PactID"}, {"客户名称", "CustomerName"}, {"车牌号", "SerialNumber"}}, "PactID",
             [](PageList& list, const QStringList& c, const QString& shop) {
                 ZarvDBCall call;
                 list.fill(call.HTSearchByWN(c[0], c[1], c[2], shop), QStringLiteral("PactID"));
             }) {}

frmReHireDialog::frmReHireDialog(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmReHireDialog"));
    setWindowTitle(QStringLiteral("续租"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    number_ = makeControl<QLineEdit>({"", "Text1", Field::Text, nullptr, 66}, this);
    form->addRow(QStringLiteral("请输入合同编号"), number_);
    top->addLayout(form);
    // Never shown: it holds the ID that the last lookup in ok() found.
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("Label2"));
    found_->hide();
    QPushButton* okButton = button(QStringLiteral("确定"), "Command1");
    okButton->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    QPushButton* findButton = button(QStringLiteral("查找"), "Command3");
    top->addLayout(buttonRow({okButton, cancel, findButton}));
    connect(okButton, &QPushButton::clicked, this, &frmReHireDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(findButton, &QPushButton::clicked, this, &frmReHireDialog::find);
}

void frmReHireDialog::ok() {
    // An empty label after the lookup is what marks a number as unknown. Without this clearing,
    // the ID of an earlier lookup would remain and an unknown number would open that contract. If
    // several records come back, the last one counts.
    found_->clear();
    try {
        ZarvDBCall call;
        for (const HireAdd& h : call.HireIDSerachByPactID(number_->text())) found_->setText(h.text(QStringLiteral("ID")));
    } catch (const std::exception& e) {
        reportError(this, e);
        // Leaving here keeps a failed query from also being announced as an unknown contract
        // number.
        return;
    }
    if (found_->text().isEmpty()) {
        ui::info(this, QStringLiteral("未知的合同编号"));
        return;
    }
    frmReHire extension(context_.over(this), found_->text());
    extension.exec();
}

void frmReHireDialog::find() {
    // The finder gets the number box as its target, so there is no result to carry over
    // afterwards.
    frmRHCZ finder(context_.over(this), number_);
    finder.exec();
}

frmReHire::frmReHire(const WindowContext& context, const QString& pactId)
    : FormDialog(context.parent, "frmReHire", QStringLiteral("续租")), context_(context) {
    auto* top = new QVBoxLayout(this);
    customer_ = framedList(top, QStringLiteral("客户信息"), "Frame1", "ListView1",
                           {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"},
                            {"自驾折扣率", "Discount"}, {"备注", "Descriptio"}});
    vehicle_ = framedList(top, QStringLiteral("车辆信息"), "Frame2", "LstHire",
                          {{"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"}});

    auto* grid = new QGridLayout;
    FormGrid g(form_, grid, 2);
    // The read-only fields name a record column, and form_.load() fills them from it. The fields
    // the clerk fills have none, so the reload after a commit leaves the typed rent, clerk and
    // remarks as they are.
    g.addAll({Field{"合同编号", "Text6", Field::Text, "PactID"}.readOnly(),
              Field{"租车模式", "Text13", Field::Text, "HireModal"}.readOnly(),
              Field{"租车时间", "Text7", Field::Text, "DateOn"}.readOnly(),
              Field{"还车时间", "Text8", Field::Text, "dateoffyuju"}.readOnly(),
              Field{"已交租金(元)", "Text10", Field::Money, "YJ"}.readOnly(),
              {"续交租金(元)", "Text3", Field::Money, nullptr, 12, QStringLiteral("0.00")},
              {"经办人", "Combo1", Field::PickOnly, nullptr, 0, {}, employeeNames()},
              Field{"备注", "Text4", Field::Text, nullptr, 100}.spanning(2)});
    until_ = datePicker(QStringLiteral("DTPicker1"), this);
    g.add(new QLabel(QStringLiteral("续租至")), until_);
    // Hidden storage for values that commit() needs but the clerk does not see: Label10 holds the
    // hire ID, Label14 the customer's number and Label15 the customer's name. They must exist
    // before load() runs.
    for (const char* name : {"Label10", "Label14", "Label15"}) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
    }
    top->addLayout(grid);
    // A typed amount shows with its two places once the clerk leaves the box.
    connect(field("Text3"), &QLineEdit::editingFinished, this, [this] { setText("Text3", text("Text3")); });
    commit_ = button(QStringLiteral("提交"), "Command3");
    commit_->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command4");
    QPushButton* printButton = button(QStringLiteral("打印"), "Command5");
    top->addLayout(buttonRow({commit_, cancel, printButton}));
    connect(commit_, &QPushButton::clicked, this, &frmReHire::commit);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(printButton, &QPushButton::clicked, this, &frmReHire::print);
    load(pactId);
}

// Used for the first display and again after a commit. When the query returns nothing, the boxes
// and the hire ID keep what they held.
void frmReHire::showHire(ZarvDBCall& call, const QString& pactId) {
    for (const HuanCheJieSuan& h : call.ShowDateByReHire(pactId)) {
        form_.load(h);
        setHiddenText("Label10", h.text(QStringLiteral("ID")));
    }
}

// The name must be one of the labels made in the constructor: findChild() returns null for any
// other, and the result is used without a test.
QString frmReHire::hidden(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name))->text(); }
void frmReHire::setHiddenText(const char* name, const QString& text) {
    findChild<QLabel*>(QString::fromLatin1(name))->setText(text);
}

// One try covers all the queries, so a failure skips the remaining ones and leaves filled what was
// already loaded.
void frmReHire::load(const QString& pactId) {
    try {
        ZarvDBCall call;
        const Collection<Customer> customers = call.ShowCustomerByPactID(pactId);
        customer_->fill(customers);
        for (const Customer& c : customers) {
            setHiddenText("Label14", c.text(QStringLiteral("CustomerNumber")));
            setHiddenText("Label15", c.text(QStringLiteral("CustomerName")));
        }
        vehicle_->fill(call.ShowVeItemByReHire(pactId));
        showHire(call, pactId);
        // The signed-in user's employee name is only a preselection; the clerk box stays open to
        // another choice.
        for (const Employee& e : call.ShowEmployeeByUN(context_.session.userName()))
            setText("Combo1", e.text(QStringLiteral("EmployeeName")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The steps run from cheap to costly: loaded dates, typed amount, a query whether the contract is
// still open, the user's confirmation, the new day, and only then the store. Every refusal returns
// with the commit button still enabled.
void frmReHire::commit() {
    const QDateTime start = stored(text("Text7"));
    const QDateTime planned = stored(text("Text8"));
    if (!start.isValid() || !planned.isValid()) {
        ui::info(this, QStringLiteral("没有可续租的合同。"));
        return;
    }
    // The extra rent as typed: none, letters or a negative amount are refused, never taken as 0.
    const std::optional<Decimal> typed = form_.amount("Text3");
    // The order matters: the last test dereferences typed, so the one before it must already have
    // refused a missing amount. Zero passes, which allows an extension without extra rent.
    if (!form_.passes({{"Text3", rule::empty, QStringLiteral("续交租金不能为空")},
                       {"Text3", [&](const QString&) { return !typed; }, QStringLiteral("类型错误")},
                       {"Text3", [&](const QString&) { return typed->isNegative(); },
                        QStringLiteral("续交租金不能为负数。")}}))
        return;
    const Decimal extra = *typed;
    setText("Text3", moneyText(extra));
    try {
        ZarvDBCall call;
        // A contract settled since the window opened is not extended.
        if (call.EndHire(text("Text6")).isEmpty()) {
            ui::info(this, QStringLiteral("该合同已经结算，不能续租。"));
            return;
        }
    } catch (const std::exception& e) {
        // If the query fails, it is unknown whether the contract is still open, so the extension
        // stops here as well.
        reportError(this, e);
        return;
    }
    if (!confirm(this, QStringLiteral("您是否确定要提交该项记录"))) return;
    // The picked day counts from midnight, while the planned return carries its time of day. With
    // a planned return on the 10th at 14:00, picking the 10th is refused because 00:00 is earlier,
    // and the 11th is the first day accepted.
    if (QDateTime(until_->date(), QTime(0, 0)) < planned) {
        ui::info(this, QStringLiteral("时间错误:续租至的时间不能小于原来还车时间！"));
        until_->setDate(QDate::currentDate());
        return;
    }
    RentalExtension e;
    e.pactId = text("Text6");
    // toInt() gives 0 when the hidden label is empty.
    e.hireId = hidden("Label10").toInt();
    e.start = start;
    e.until = until_->date();
    e.extraRent = extra;
    // A paid-rent box that holds no amount counts as zero.
    e.paidSoFar = form_.amount("Text10").value_or(Decimal());
    e.remarks = text("Text4");
    e.handler = text("Combo1");
    e.customerNumber = hidden("Label14");
    e.customerName = hidden("Label15");
    // If storing fails, the method ends with the typed values and the button unchanged, so the
    // clerk can try again.
    if (!storeWith(this, [&e](ZarvDBCall& call) { extendRental(call, e, QDateTime::currentDateTime()); })) return;
    // Disabled as soon as the extension is stored, since another click would charge the extra rent
    // a second time.
    commit_->setEnabled(false);
    // The paid rent and the planned return as the extension stored them.
    try {
        ZarvDBCall call;
        // This has its own try because the extension is already stored: a failed reload is
        // reported, yet the success message still follows.
        showHire(call, e.pactId);
    } catch (const std::exception& failure) {
        reportError(this, failure);
    }
    ui::info(this, QStringLiteral("续租成功。"));
}

void frmReHire::print() { reports::printRecord(this, QStringLiteral("drpHireCarRe"), {text("Text6")}); }

ZARV_WINDOWS(extension) {
    windows.add<frmReHireDialog>("frmReHireDialog");
    // Registered through a factory because the constructor also takes a contract, which is left
    // empty here. The opener below supplies a real one.
    windows.add(QStringLiteral("frmReHire"), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<frmReHire>(c, QString());
    });
    // The toolbar's dialog shows the finder first; the pick stands in its number box.
    windows.setOpener(QStringLiteral("frmReHireDialog"), [](const WindowContext& c) {
        // The right is checked before any window appears, in both openers.
        if (!c.allows(Right::Extend, c.parent)) return;
        frmReHireDialog dialog(c);
        // find() returns once the finder is closed, and only then is the dialog shown. It appears
        // even after a cancelled finder, so that a number can still be typed by hand.
        dialog.find();
        dialog.exec();
    });
    // The business menu goes from the finder straight to the extension; a cancelled finder opens nothing.
    windows.setOpener(QStringLiteral("frmReHire"), [](const WindowContext& c) {
        if (!c.allows(Right::Extend, c.parent)) return;
        const QString pact = pickedContract(c);
        if (pact.isEmpty()) return;
        frmReHire extension(c, pact);
        extension.exec();
    });
}

}  // namespace zarv::app::hire

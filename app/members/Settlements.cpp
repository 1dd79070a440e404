/*
 * Holds the two windows that settle a row of the record lists: paying on a payment reminder and
 * refunding a deposit. Each takes its id from the context the list passes on, loads that record,
 * checks the amount typed, stores the result and has the list behind it reload. After a successful
 * save the window stays open with its save button disabled, so a slip can be printed but the same
 * row is not settled twice from it. Both also work without a list behind them, in which case the
 * reload is skipped.
 */
#include "app/members/Settlements.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/members/MemberKit.h"
#include "app/members/RecordLists.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/members/ReminderPayment.h"
#include "platform/ui/Ui.h"

namespace zarv::app::members {

// --- Paying on a reminder ---------------------------------------------------------------------------

frmTiS11Show::frmTiS11Show(const WindowContext& context)
    : FormDialog(context.parent, "frmTiS11Show", QStringLiteral("付款")),
      context_(context),
      owner_(qobject_cast<RecordList*>(context.parent)),
      id_(context.id()) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid g(form_, grid, 2);
    g.addAll({{"客户编号", "Text1", F::Text, "BH"}, {"客户名称", "Text2", F::Text, "MC"}, {"电话", "Text3", F::Text, "Phone"}});
    g.nextRow();
    g.addAll({{"合同编号", "Text4", F::Text, "HTBH"},
              {"车牌号", "Text5", F::Text, "SN"},
              // The amount owed as the reminder holds it.
              F{"未付金额", "Text6", F::Money, "YK"}.readOnly(),
              {"付款时间", "DTPicker1", F::Date},
              {"本次付款金额", "Text8", F::Money, nullptr, 0, QStringLiteral("0.00")},
              {"付款方式", "Combo10", F::Editable, nullptr, 50, QStringLiteral("现金"),
               {QStringLiteral("现金"), QStringLiteral("银行划帐")}},
              F{"欠费金额(元)", "Text9", F::Money}.disabled(),
              {"下次缴款时间", "DTPicker5", F::Date}});
    top->addLayout(grid);
    ok_ = button(QStringLiteral("确定"), "Command3");
    QPushButton* printing = button(QStringLiteral("打印"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok_, printing, cancel}));
    connect(ok_, &QPushButton::clicked, this, &frmTiS11Show::pay);
    connect(printing, &QPushButton::clicked, this, &frmTiS11Show::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Proposes the next payment 30 days from today: opened on 1 March, it shows 31 March. The
    // clerk can change it.
    date("DTPicker5")->setValue(QDate::currentDate().addDays(30));
    // Passing owedAfter as the callback keeps Text9 in step with the amount typed.
    amountBox(field("Text8"), QStringLiteral("0.00"), [this] { owedAfter(); });
    if (id_ > 0) {
        try {
            ZarvDBCall call;
            // The reminder has to be loaded first, because the fee lookup on the next line reads
            // the contract number from Text4, which this load fills. Should several fee rows come
            // back, the last one's ID is kept.
            for (const FKTX& r : call.ShowFKTXByID(id_)) form_.load(r);
            for (const HireComplete& f : call.ShowHireFeeYJ(text("Text4"))) feeRow_ = f.text(QStringLiteral("ID"));
        } catch (const std::exception& e) {
            reportError(this, e);
        }
    }
    // Runs once more with the record in place, so with 500 owed and 0.00 entered the window opens
    // showing 500 still owed.
    owedAfter();
}

// An empty or unreadable amount counts as 0: 500 owed and 200 paid leave 300. The result can go
// below 0 while typing; pay() refuses such an amount.
void frmTiS11Show::owedAfter() {
    setText("Text9", (form_.amount("Text6").value_or(Decimal()) - form_.amount("Text8").value_or(Decimal())).toString());
}

void frmTiS11Show::pay() {
    // An empty box becomes 0 and fails the first check. Paying exactly what is owed passes: 500 on
    // 500 leaves 0.
    const Decimal paid = form_.amount("Text8").value_or(Decimal());
    // The rest owed may not turn negative: what is owed is the reminder's.
    if (!passChecks(this, {{field("Text8"), [&] { return paid <= Decimal(); }, QStringLiteral("本次付款金额必须大于0")},
                           {field("Text8"), [&] { return paid > form_.amount("Text6").value_or(Decimal()); },
                            QStringLiteral("本次付款金额不能大于未付金额")}}))
        return;
    ZarvDBCall call;
    if (!connectedForSave(this, call)) return;
    ReminderPayment p;
    p.reminderId = id_;
    p.pactId = text("Text4");
    p.amount = paid;
    // Taken from Text9 and not worked out again, so owedAfter() must have run since the last
    // change to Text8.
    p.owedAfter = form_.amount("Text9").value_or(Decimal());
    p.nextDue = date("DTPicker5")->text();
    p.paidOn = date("DTPicker1")->text();
    p.way = text("Combo10");
    p.customerNumber = text("Text1");
    p.customerName = text("Text2");
    p.phone = text("Text3");
    p.plate = text("Text5");
    p.clerk = context_.session.userName();
    try {
        // The new reminder for what is still owed, the paid one closed, the receipt and the
        // contract's total paid in advance: all or nothing, in the settlement's order.
        paidRow_ = payReminder(call, p, zarv::now()).toInt();
    } catch (const std::exception& e) {
        reportError(this, e);
        if (owner_) owner_->ShowCustomerWH();
        return;
    }
    // The full list comes back here, even if the clerk had narrowed it by customer or contract.
    if (owner_) owner_->ShowCustomerWH();
    ok_->setEnabled(false);
}

// After a payment this prints the row payReminder returned, before one the reminder the window was
// opened on. A returned value that is no number becomes 0 and also falls back to the reminder.
void frmTiS11Show::print() { reports::printRecord(this, QStringLiteral("drpFK"), {paidRow_ ? paidRow_ : id_}); }

// --- Refunding a deposit ------------------------------------------------------------------------------

frmTYJShow::frmTYJShow(const WindowContext& context)
    : FormDialog(context.parent, "frmTYJShow", QStringLiteral("退押金")),
      context_(context),
      owner_(qobject_cast<RecordList*>(context.parent)),
      id_(context.id()) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid g(form_, grid, 2);
    g.addAll({{"客户编号", "Text1", F::Text, "BH"},
              {"客户名称", "Text2", F::Text, "MC"},
              {"合同编号", "Text4", F::Text, "HTBH"},
              {"车牌号", "Text5", F::Text, "SN"},
              F{"押金金额", "Text3", F::Money, "YJ"}.readOnly()});
    g.nextRow();
    g.addAll({{"租车时间", "DTPicker1", F::NullableDate, "DateOn"},
              {"还车时间", "DTPicker5", F::NullableDate, "DateOff"},
              F{"违章情况", "Text6", F::Text, "WZ", 250}.spanning(2),
              {"退款金额", "Text8", F::Money, nullptr, 0, QStringLiteral("0.00")}});
    // Starts at the moment the window opens, not the moment of the refund. It is placed in the
    // grid but is not a field of form_, so refund() reads it from when_ directly.
    when_ = new QDateTimeEdit(QDateTime::currentDateTime());
    when_->setObjectName(QStringLiteral("DTPicker2"));
    when_->setDisplayFormat(momentFormat());
    auto* whenCaption = new QLabel(QStringLiteral("退款时间"));
    whenCaption->setBuddy(when_);
    g.add(whenCaption, when_);
    // The remarks and their own save stay hidden; nothing shows them.
    form_.add({"", "Text9", F::Hidden, "Descri"});
    top->addLayout(grid);
    refund_ = button(QStringLiteral("退款"), "Command4");
    QPushButton* printing = button(QStringLiteral("打印"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({refund_, printing, cancel}));
    connect(refund_, &QPushButton::clicked, this, &frmTYJShow::refund);
    connect(printing, &QPushButton::clicked, this, &frmTYJShow::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    amountBox(field("Text8"), QStringLiteral("0.00"));
    if (id_ > 0) {
        try {
            ZarvDBCall call;
            // Any text in TK marks the deposit as refunded, a refund of 0 included; just an empty
            // value leaves the button enabled.
            for (const DZYJ& r : call.ShowDTKByID(QString::number(id_))) {
                form_.load(r);
                // A refunded deposit is not refunded again.
                if (!r.text(QStringLiteral("TK")).isEmpty()) refund_->setEnabled(false);
            }
        } catch (const std::exception& e) {
            reportError(this, e);
        }
    }
}

// ShowCustomerWH reads every row again, so a search active in the list is dropped.
void frmTYJShow::refillOwner() {
    if (owner_) owner_->ShowCustomerWH();
}

void frmTYJShow::refund() {
    // An empty refund counts as 0, but a missing deposit stays empty: read as 0, it would make
    // every refund above 0 look too large. With a deposit of 1000, a refund of 1000 passes,
    // 1000.01 is refused, and 0 needs the violation text filled in.
    const Decimal amount = form_.amount("Text8").value_or(Decimal());
    const std::optional<Decimal> deposit = form_.amount("Text3");
    if (!passChecks(this, {{field("Text8"), [&] { return amount.isNegative(); }, QStringLiteral("退款金额不能小于0")},
                           {field("Text8"), [&] { return deposit && amount > *deposit; },
                            QStringLiteral("退款金额不能大于押金金额")},
                           {field("Text6"), [&] { return amount.isZero() && text("Text6").trimmed().isEmpty(); },
                            QStringLiteral("退款金额为0时请填写违章情况")}}))
        return;
    // The connection is opened inside the try, so a failure there is reported as well. After an
    // error the button stays enabled and the refund can be tried again.
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.DZYJJS(QString::number(id_), amount.toString(),
                    momentText(when_->dateTime()), text("Text6"));
    } catch (const std::exception& e) {
        reportError(this, e);
        refillOwner();
        return;
    }
    refund_->setEnabled(false);
    refillOwner();
}

// Prints by record id, so before the refund is stored the amount typed is not passed on. The list
// is reloaded afterwards.
void frmTYJShow::print() {
    reports::printRecord(this, QStringLiteral("drpTK"), {id_});
    refillOwner();
}

// These names are the ones the record list table gives in opens, which is how a double-click there
// reaches these windows.
ZARV_WINDOWS(member_settlements) {
    windows.add<frmTiS11Show>("frmTiS11Show");
    windows.add<frmTYJShow>("frmTYJShow");
}

}  // namespace zarv::app::members

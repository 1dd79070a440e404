/*
 * Takes a top-up onto a member card and changes that card's account password. The card number
 * typed in Text1 drives the top-up window: each change of it reads the customer and the balance
 * again, and an empty customer name afterwards marks an unknown card. topUp checks the boxes,
 * stores the record and the balance changes in one transaction, reads the balance back and prints
 * from the boxes, so these steps must keep their order. The password window opens over the top-up
 * window, takes the number from it and has it read the balance again after a change.
 */
#include "app/members/TopUp.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/members/MemberKit.h"
#include "app/members/Receipt.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/Unit.h"
#include "platform/db/Decimal.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"

namespace zarv::app::members {

namespace {

QString setting(const char* key) {
    return settings::getSetting(settings::kApp, settings::kSection, QString::fromLatin1(key));
}

}  // namespace

// --- Top-up ---------------------------------------------------------------------------------------------

frmCZ::frmCZ(const WindowContext& context) : FormDialog(context.parent, "frmCZ", QStringLiteral("会员充值")), context_(context) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    // The receipt number is made when the window opens, not when the payment is stored. topUp
    // writes it with the record and ReceiptPrint prints it from the same disabled box, so paper
    // and record carry the same number.
    form_.rows(rows, {F{"收款单编号", "Text10", F::Text, nullptr, 0, receiptNumber(QDateTime::currentDateTime())}.disabled(),
                      {"客户卡号", "Text1", F::Text, nullptr, 50},
                      {"客户类型", "Text2"},
                      F{"客户名称", "Text5"}.disabled(),
                      {"联系电话", "Text14"},
                      F{"帐户金额", "Text7", F::Money, nullptr, 0, QStringLiteral("0.00")}.disabled(),
                      {"充值金额", "Text6", F::Money, nullptr, 0, QStringLiteral("0.00")},
                      {"充值时间", "Text3", F::Text, nullptr, 50, now()},
                      {"经办人", "Combo5", F::PickOnly, nullptr, 0, {}, employeeNames()},
                      {"备注", "Text16", F::Text, nullptr, 100}});
    top->addLayout(rows);
    ok_ = button(QStringLiteral("确定"), "Command1");
    QPushButton* password = button(QStringLiteral("修改密码"), "Command3");
    QPushButton* leave = button(QStringLiteral("离开"), "Command2");
    top->addLayout(buttonRow({ok_, password, leave}));
    connect(ok_, &QPushButton::clicked, this, &frmCZ::topUp);
    connect(password, &QPushButton::clicked, this, &frmCZ::changePassword);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged comes at each key and also when code sets the text, so the name and balance
    // shown belong to the number now in the box.
    connect(field("Text1"), &QLineEdit::textChanged, this, [this](const QString& number) {
        Cus(number);
        JF(number);
    });
    amountBox(field("Text6"), QStringLiteral("0"));
    // A time that reads as none takes the current one again when the box is left.
    QLineEdit* when = field("Text3");
    // editingFinished comes on Enter and on loss of focus, not at each key, so a half-typed time
    // is not replaced while the clerk is still typing.
    connect(when, &QLineEdit::editingFinished, this, [this, when] {
        if (!notDate(when->text())) return;
        ui::info(this, QStringLiteral("类型错误"));
        when->setText(now());
    });
    // The clerk is the logged-in user's employee.
    try {
        // A failed lookup is reported and the window still opens; the clerk then picks the
        // employee by hand, since topUp refuses an empty Combo5.
        ZarvDBCall call;
        for (const Employee& e : call.ShowEmployeeByUN(context_.session.userName()))
            setText("Combo5", e.text(QStringLiteral("EmployeeName")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    field("Text1")->setFocus();
}

// The boxes are emptied before the lookup, so a number without a customer, or a failed read, can't
// leave the previous customer's name standing. topUp and changePassword rely on this: they take an
// empty Text5 as a card that does not exist.
void frmCZ::Cus(const QString& number) {
    for (const char* f : {"Text2", "Text5", "Text14"}) setText(f, QString());
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerIDByCuNumber(number)) {
            setText("Text2", c.text(QStringLiteral("CType")));
            setText("Text5", c.text(QStringLiteral("CustomerName")));
            setText("Text14", c.text(QStringLiteral("Phone")));
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Emptied first for the same reason as in Cus. Besides the number box, topUp calls this after
// storing, and the password window does through its callback.
void frmCZ::JF(const QString& number) {
    setText("Text7", QString());
    try {
        ZarvDBCall call;
        for (const JFXF& a : call.ShowCustomersZHByNumber(number)) setText("Text7", a.text(QStringLiteral("ZHYE")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCZ::topUp() {
    // An amount that can't be read counts as zero. The check below refuses zero as well as
    // negative amounts, so the box's initial 0.00 does not pass and 0.01 does.
    const Decimal amount = form_.amount("Text6").value_or(Decimal());
    if (!passChecks(this, {{field("Text1"), [this] { return text("Text1").isEmpty(); }, QStringLiteral("会员卡号不能为空")},
                           {nullptr, [this] { return text("Text5").isEmpty(); }, QStringLiteral("会员卡号错误")},
                           {field("Text6"), [&] { return amount <= Decimal(); }, QStringLiteral("冲值金额不能小于0")},
                           {box("Combo5"), [this] { return text("Combo5").isEmpty(); }, QStringLiteral("经办人不能为空")}}))
        return;
    // The time box takes free text, so it is converted again here whatever the box's own check
    // did; an empty result stops the top-up before a connection is made.
    const QString when = isoDate(text("Text3"));
    if (when.isEmpty()) {
        ui::info(this, QStringLiteral("类型错误"));
        field("Text3")->setFocus();
        return;
    }
    const QString number = text("Text1");
    {
        // The block ends this call object before the success message, the new balance read and the
        // printing, none of which belong to the transaction.
        ZarvDBCall call;
        // Tested before BeginTrans, so this return leaves no transaction to roll back.
        if (!connectedForSave(this, call)) return;
        try {
            // The top-up and both copies of the balance, or nothing.
            call.BeginTrans();
            call.AddCZJL(QVariant::fromValue(amount), when, text("Combo5"), number, text("Text5"), text("Text16"),
                         text("Text10"));
            // Both calls get the amount of this top-up, not a balance worked out from Text7, which
            // was read when the number was typed and may be out of date.
            call.ChZ(number, QVariant::fromValue(amount));
            call.ChZ1(number, QVariant::fromValue(amount));
            call.CommitTrans();
        } catch (const std::exception& e) {
            // Rolled back before the error is shown, so the transaction does not stay open while
            // the clerk reads it. The button stays enabled for another try.
            rollBack(call);
            reportError(this, e);
            return;
        }
    }
    ui::info(this, QStringLiteral("冲值成功"));
    // Must run before ReceiptPrint, which prints Text7 as the balance after the top-up.
    JF(number);
    // Keeps a second click from storing the same top-up again; nothing in this class enables the
    // button afterwards.
    ok_->setEnabled(false);
    // The earlier balance is worked back from the one just read: 150.00 now, less a top-up of
    // 50.00, prints 100.00 as the amount before.
    ReceiptPrint((form_.amount("Text7").value_or(Decimal()) - amount).toString());
}

// Takes its text from the boxes as they stand, except the earlier balance, which no box holds any
// more and which the caller passes in.
void frmCZ::ReceiptPrint(const QString& before) {
    const QString line = QStringLiteral("-");
    const std::vector<ReceiptLine> lines = {
        {5, 3, setting("DB_MC"), true},
        {2, 7, line.repeated(48)},
        {5, 10, QStringLiteral("单号:") + text("Text10")},
        {5, 16, QStringLiteral("会员卡号:") + text("Text1")},
        {35, 16, text("Text2")},
        {5, 21, QStringLiteral("会员姓名:") + text("Text5")},
        {5, 26, QStringLiteral("联系电话:") + text("Text14")},
        {1, 37, line.repeated(49)},
        {1, -1, QStringLiteral("  成功充值 ") + text("Text6")},
        {1, -1, line.repeated(50)},
        {1, -1, QStringLiteral("原卡中金额： ") + before},
        {1, -1, QStringLiteral("充值后卡中余额  ") + text("Text7")},
        {1, -1, QStringLiteral("收银:") + context_.session.userName() + QStringLiteral("   ") + now()},
        {1, -1, QStringLiteral("联系电话: ") + setting("DB_Phone")},
        {1, -1, QStringLiteral("此票为消费开票凭证请保留好小票！")},
        {1, -1, setting("DB_WHY")},
    };
    // Two receipts, each a job of its own; the top-up is stored whatever the printer does.
    bool ok = printReceipt(lines);
    // printReceipt stands left of && so that the second copy is tried even when the first failed;
    // the other way round a failure would skip it.
    ok = printReceipt(lines) && ok;
    if (!ok) ui::info(this, QStringLiteral("小票打印失败，充值已保存。"));
}

// Both refusals put the focus on Text1, since the name box that the second one tests is disabled.
// Passing this window as the parent is what lets the password window find its card number.
void frmCZ::changePassword() {
    if (!passChecks(this, {{field("Text1"), [this] { return text("Text1").isEmpty(); }, QStringLiteral("客户卡号不能为空")},
                           {field("Text1"), [this] { return text("Text5").isEmpty(); }, QStringLiteral("客户卡号不存在")}}))
        return;
    showWindow(context_.over(this), QStringLiteral("frmCZGM"), QStringLiteral("修改密码"));
}

// --- Account password ------------------------------------------------------------------------------

frmCZGM::frmCZGM(QWidget* parent, const QString& number, std::function<void()> reread)
    : FormDialog(parent, "frmCZGM", QStringLiteral("修改密码")), number_(number), reread_(std::move(reread)) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    form_.rows(rows, {F{"请输入原密码", "Text1", F::Text, nullptr, 20}.password(),
                      F{"请输入新密码", "Text4", F::Text, nullptr, 20}.password(),
                      F{"请再次输入新密码", "Text13", F::Text, nullptr, 20}.password()});
    top->addLayout(rows);
    ok_ = button(QStringLiteral("确定"), "Command1");
    QPushButton* leave = button(QStringLiteral("离开"), "Command2");
    top->addLayout(buttonRow({ok_, leave}));
    connect(ok_, &QPushButton::clicked, this, &frmCZGM::change);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    field("Text1")->setFocus();
}

PasswordRefusal changeAccountPassword(ZarvDBCall& call, const QString& number, const QString& old, const QString& typed,
                                      const QString& again, const QString& defaultPassword) {
    // A refusal is recorded rather than thrown, so the unit ends without a write and the caller
    // learns which box to go to. The tests run in order and the first that fails wins: with a
    // wrong old password and two differing new ones, the clerk is told about the old one.
    PasswordRefusal refusal;
    inOneUnit(call, [&] {
        takeRows(call, {{"jf", "CustomerNumber", number}},
                 QStringLiteral("客户编号“%1”没有会员帐户，密码修改未能成功。").arg(number));
        // An initial account sets its first password without the old one.
        if (!call.IsInitialMM(number) && !call.VerifyMM(number, old))
            refusal = {QStringLiteral("原密码输入不正确."), "Text1"};
        else if (typed != again)
            refusal = {QStringLiteral("两次输入的密码不一致,密码修改未能成功."), "Text13"};
        else if (typed == defaultPassword)
            refusal = {QStringLiteral("新密码不能为缺省密码,密码修改未能成功."), "Text4"};
        else
            call.ModifyMM(number, typed);
    });
    return refusal;
}

void frmCZGM::change() {
    const QString typed = text("Text4");
    const auto say = [this](const QString& message, const char* focus) {
        ui::info(this, message);
        field(focus)->setFocus();
    };
    // changeAccountPassword has no test for an empty new password, so it is refused here, before
    // connecting.
    if (typed.isEmpty()) return say(QStringLiteral("输入的密码不能为空,密码修改未能成功."), "Text4");
    PasswordRefusal refusal;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        refusal = changeAccountPassword(call, number_, text("Text1"), typed, text("Text13"), setting("DB_CSMM").trimmed());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    // After a refusal the button stays enabled and the window open, so the clerk can correct the
    // named box and try again.
    if (refusal.box) return say(refusal.message, refusal.box);
    ui::info(this, QStringLiteral("密码修改成功."));
    // The callback may be empty, and calling an empty std::function throws.
    if (reread_) reread_();
    ok_->setEnabled(false);
}

ZARV_WINDOWS(member_top_up) {
    windows.add<frmCZ>("frmCZ");
    // Over the top-up window, for the card number it shows.
    windows.add(QStringLiteral("frmCZGM"), [](const WindowContext& c) {
        // With a parent other than frmCZ the cast gives null; the number is then empty and the
        // callback does nothing.
        auto* owner = qobject_cast<frmCZ*>(c.parent);
        const QString number = owner ? owner->text("Text1") : QString();
        return std::make_unique<frmCZGM>(c.parent, number, [owner, number] {
            if (owner) owner->JF(number);
        });
    });
}

}  // namespace zarv::app::members

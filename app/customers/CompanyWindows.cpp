/*
 * Builds one form for company customers and puts it to two uses: entering a new customer, and
 * showing or changing a stored one. The constructor's record flag picks the date kind, the buttons
 * and whether the balance can be edited, and checked() takes the same flag for its order of
 * checks. Registration writes through registerCustomer, which runs the transaction, while the
 * record window loads by ID and writes through writeFresh against the stored row. After a write,
 * both refill through the context before they accept.
 */
#include "app/customers/CompanyWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "app/customers/frmCustomerPic.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/customers/CustomerRows.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

CompanyForm::CompanyForm(const WindowContext& context, const char* name, const QString& caption, bool record)
    : FormDialog(context.parent, name, caption), context_(context) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const F account{"账户金额(元)", "Text15", F::Money, "Account", 9, "0.00"};
    // A stored customer may lack a date, so the record window takes the nullable kind and
    // registration the plain one.
    const F::Kind day = record ? F::NullableDate : F::Date;
    // A row gives caption, widget name, kind, record property, length limit (0 for none), starting
    // text and choices. The widget names are also the keys that checked() and both save() methods
    // use, so a renamed field must be renamed there too.
    FormGrid(form_, grid, 2).addAll({
        {"客户编号", "Text13", F::Text, "CustomerNumber", 9},
        {"客户名称", "Text1", F::Text, "CustomerName", 50},
        {"地址", "Text3", F::Text, "Address", 50},
        {"邮编", "Text4", F::Text, "PostID", 10},
        {"电话", "Text6", F::Text, "Phone", 15},
        {"电子邮件", "Text7", F::Text, "Email", 30},
        {"机构代码", "Text10", F::Text, "Charter", 15},
        {"开户银行", "Text11", F::Text, "MyBank", 50},
        {"帐号", "Text12", F::Text, "BankNumber", 50},
        {"负责人姓名", "Text2", F::Text, "Delegate", 15},
        {"负责人类型", "Combo5", F::Editable, "FZRLX", 0, kDelegateKinds.first(), kDelegateKinds},
        {"负责人身份证", "Text29", F::Text, "Card", 15},
        {"自驾折扣率", "Text30", F::Text, "Discount", 0, "1"},
        {"代驾折扣率", "Text14", F::Text, "DJZK", 0, "1"},
        {"联系人", "Text8", F::Text, "Contract", 15},
        {"所属网点", "Combo8", F::Editable, "RShop"},
        {"手机", "Text5", F::Text, "Dphone", 15},
        {"电话", "Text22", F::Text, "PhoneJ", 15},
        {"客户类型", "Combo1", F::PickOnly, "CType", 0, {}, kCustomerTypes},
        {"状态", "Combo2", F::PickOnly, "Status", 0, {}, kStatuses},
        {"审核人", "Combo3", F::Editable, "ShenHe"},
        record ? account.readOnly() : account,
        // The returns count the kilometres and the points; no save here writes them.
        F{"累计公里数", "Text20", F::Text, "LJGLS", 0, "0"}.readOnly(),
        F{"积分总数", "Text21", F::Text, "JF", 0, "0"}.readOnly(),
        {"录入时间", "DTPicker4", day, "LRSJ"},
        {"入会时间", "DTPicker3", day, "RHSJ"},
    });
    top->addLayout(grid);
    top->addWidget(guarantorGroup(form_, {"Text19", "Text18", "Text16", "Text17"}));
    // Pictures are opened by customer ID, which a new customer does not have yet, so only the
    // record window gets these buttons. They report 0 to 3 to pictureClicked.
    if (record)
        top->addLayout(pictureButtons(this, {"Command7", "Command4", "Command5", "Command6"},
                                      {QStringLiteral("证件1"), QStringLiteral("证件2"), QStringLiteral("证件3"),
                                       QStringLiteral("证件4")},
                                      [this](int i) { pictureClicked(i); }));
    auto* remarks = new QGridLayout;
    FormGrid(form_, remarks, 1).add({"备注", "Text9", F::Text, "Descriptio", 100});
    top->addLayout(remarks);

    // Command1 names the confirm button in registration but the print button in the record window,
    // where Command3 confirms.
    ok_ = button(QStringLiteral("确定"), record ? "Command3" : "Command1");
    if (record) print_ = button(QStringLiteral("打印"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(record ? buttonRow({ok_, print_, cancel}) : buttonRow({ok_, cancel}));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // These presets serve registration. The record window calls load() after this constructor, so
    // the stored reviewer and shop replace them; the order must stay that way.
    box("Combo3")->setEditText(reviewerOf(context_.session.userName()));
    box("Combo8")->setEditText(context_.session.shop());
}

// Builds the list in the order in which the clerk should meet the messages, then hands it to the
// form. With four checks for each of the two rates, registration ends up with 20 checks and the
// record window with 19, as it has no digits check on the number.
bool CompanyForm::checked(bool record) {
    // The record window checks the with-driver rate first, the registration the self-drive rate.
    const char* first = record ? "Text14" : "Text30";
    const char* second = record ? "Text30" : "Text14";
    std::vector<Check> checks = {
        {"Text13", rule::empty, QStringLiteral("客户编号不能为空")},
        {"Text1", rule::empty, QStringLiteral("客户名称不能为空")},
        {"Text5", rule::empty, QStringLiteral("电话不能为空")},
        {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
        {"Text6", rule::filledNotNumber, QStringLiteral("传真应为数字")},
        {"Text8", rule::empty, QStringLiteral("联系人不能为空")},
    };
    // A new customer's number is digits, as the renting dialogs look it up.
    if (!record) checks.insert(checks.begin() + 1, {"Text13", rule::notCustomerNumber, QStringLiteral("客户编号应为数字")});
    // Appended at this point so that the rates come after the contact fields and before the three
    // combo boxes.
    for (const char* rate : {first, second})
        for (Check& c : rateChecks(rate, QStringLiteral("折扣率不能大于1"))) checks.push_back(std::move(c));
    checks.insert(checks.end(), {
        {"Combo1", rule::empty, QStringLiteral("客户类型不能为空")},
        {"Combo2", rule::empty, QStringLiteral("状态不能为空")},
        {"Combo3", rule::empty, QStringLiteral("审核人不能为空")},
    });
    // The registration sets a balance that is no number to 0 for the next try
    // and leaves the focus; the record window's read-only balance may be empty.
    if (record)
        checks.push_back({"Text15", [](const QString& t) { return !t.isEmpty() && rule::notAmount(t); },
                          QStringLiteral("类型错误")});
    else
        checks.push_back({"Text15",
                          [this](const QString& t) {
                              // A rule returns true for a text it refuses. Resetting the field is
                              // a side effect of this one, which must still return true afterwards
                              // or the message would not appear.
                              if (!rule::notAmount(t)) return false;
                              field("Text15")->setText(QStringLiteral("0"));
                              return true;
                          },
                          QStringLiteral("类型错误"), Focus::Stay});
    checks.push_back({"Combo8", rule::empty, QStringLiteral("所属分部不能为空")});
    return form_.passes(checks);
}

// --- Registration ------------------------------------------------------------------------------------

frmCusEnpAdd::frmCusEnpAdd(const WindowContext& context)
    : CompanyForm(context, "frmCusEnpAdd", QStringLiteral("添加"), false) {
    connect(ok_, &QPushButton::clicked, this, &frmCusEnpAdd::save);
}

void frmCusEnpAdd::save() {
    if (!checked(false)) return;
    // The duplicate check, the confirmation and the transaction all happen inside
    // registerCustomer; the lambda only supplies the customer write, on the connection it is
    // given.
    const bool stored = registerCustomer(this, text("Text13"), [this](ZarvDBCall& call) {
        // The arguments follow the parameter order of AddCustomersEnp, not the layout. 企业 is a
        // fixed value with no field on the form.
        form_.write(call, &ZarvDBCall::AddCustomersEnp, "Text1", "Text2", "Text3", "Text4", "Text6",
                    QStringLiteral("企业"), "Text7", "Text22", "Text11", "Text12", "Text10", "Text8", "Text9", "Text13",
                    "Text30", "Combo1", "Combo2", "Combo3", form_.value("Text15"), form_.value("DTPicker4"),
                    form_.value("DTPicker3"), "Text19", "Text18", "Text16", "Text17", "Text29", "Combo5", "Text14",
                    "Text5", "Combo8");
    });
    // False covers a taken number, a declined confirmation and a failed write alike. The dialog
    // stays open with the entries intact, so the clerk can correct them and try again.
    if (!stored) return;
    // The customer is already committed here; a refill that returns false keeps the window open
    // but undoes nothing.
    if (!context_.refill(this)) return;
    accept();
}

// --- Record window -----------------------------------------------------------------------------------

frmCusEnpShow::frmCusEnpShow(const WindowContext& context)
    : CompanyForm(context, "frmCusEnpShow", QStringLiteral("查看"), true),
      id_(context.id()),
      mayChange_(context.session.holds(Right::CustomerModify)) {
    connect(ok_, &QPushButton::clicked, this, &frmCusEnpShow::save);
    connect(print_, &QPushButton::clicked, this, &frmCusEnpShow::print);
    load();
    // The right is read once at opening, for the look of this window and for the picture window.
    // save() asks for it again, so a write does not rest on this flag.
    if (!mayChange_) viewOnly({ok_});
}

// Finding no row leaves the form at its starting values. A failure is reported and the window
// still opens, because the exception does not leave the constructor.
void frmCusEnpShow::load() {
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerEnpByID(id_)) form_.load(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCusEnpShow::save() {
    // The right is asked first; without it no field check runs.
    if (!context_.allows(Right::CustomerModify, this) || !checked(true)) return;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        // Passing id_ leaves this customer out of the comparison, so saving with an unchanged
        // number is not taken for a duplicate.
        if (numberTaken(call, text("Text13"), id_)) {
            ui::info(this, QStringLiteral("编号重复"));
            return;
        }
        if (!confirm(this, QStringLiteral("您是否确定要修改该项记录"))) return;
        // The balance is never written by a change; an empty one goes as 0. What
        // another desk stored since the window opened stays unless the clerk
        // changed that field too.
        const int id = id_;
        // Rereads the customer over the connection it is handed, giving writeFresh the row as it
        // stands now rather than as load() saw it. The ID is captured by value, so the callback
        // does not depend on this window.
        const auto stored = [id](ZarvDBCall& c) {
            return storedCustomer(c, id, [id](ZarvDBCall& r) { return r.ShowCustomerEnpByID(id); });
        };
        // The order differs from AddCustomersEnp: Text2 follows Text22 here but Text1 there, and
        // there is no 企业 argument. Copying one list over the other would put values into the wrong
        // columns. The dates are named through Form::valueOf, while the balance is handed over as
        // a value already taken from the form.
        form_.writeFresh(call, stored, &ZarvDBCall::ModifyCustomerEnp, QString::number(id), "Text1", "Text3", "Text4",
                         "Text6", "Text7", "Text22", "Text2", "Text11", "Text12", "Text10", "Text8", "Text9", "Text13",
                         "Text30", "Combo1", "Combo2", "Combo3", form_.value("Text15"), Form::valueOf("DTPicker4"),
                         Form::valueOf("DTPicker3"), "Text19", "Text18", "Text16", "Text17", "Text29", "Combo5",
                         "Text14", "Text5", "Combo8");
    } catch (const std::exception& e) {
        // Returning here skips refill and accept, so the clerk's changes stay on screen after a
        // failure.
        reportError(this, e);
        return;
    }
    if (!context_.refill(this)) return;
    accept();
}

// The report receives only the ID, so it does not get edits that have not been saved.
void frmCusEnpShow::print() { reports::printRecord(this, QStringLiteral("drpCuEnpSrerach"), {QString::number(id_)}); }

// Modal: the call returns once the picture window is closed. It receives mayChange_, so viewing
// and changing follow the same right as the record.
void frmCusEnpShow::showPicture(int which) {
    frmCustomerPic w(this, Kind::Company, which, id_, mayChange_);
    w.exec();
}

// The strings are the names windows are opened by; the lstEnp commands use frmCusEnpShow as their
// target, so the two must match.
ZARV_WINDOWS(company_windows) {
    windows.add<frmCusEnpAdd>("frmCusEnpAdd");
    windows.add<frmCusEnpShow>("frmCusEnpShow");
}

}  // namespace zarv::app::customers

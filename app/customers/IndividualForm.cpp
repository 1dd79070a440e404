/*
 * Lays out the fields shared by the registration and the record window of an individual customer,
 * and checks them before a save. The flag `record` chooses between the two: it decides which boxes
 * are locked, which buttons appear, some object names and the order of the checks. Derived windows
 * supply the reaction to the picture buttons and work with ok_, second_, history_ and grid_, which
 * the constructor sets. A change of type fills in the preset rate unless loading_ is set.
 */
#include "app/customers/IndividualForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/customers/CustomerForms.h"

namespace zarv::app::customers {

IndividualForm::IndividualForm(const WindowContext& context, const char* name, const QString& caption,
                               bool record)
    : FormDialog(context.parent, name, caption), context_(context) {
    using F = Field;
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    // The number identifies a customer already stored, so the record window disables its box; the
    // registration leaves it open for typing.
    const F number{"客户编号", "Text10", F::Text, "CustomerNumber", 9};
    FormGrid(form_, head, 2).addAll({record ? number.disabled() : number,
                                     {"客户名称", "Text1", F::Text, "CustomerName", 50}});
    top->addLayout(head);

    // Work and home contact: two groups without captions.
    auto* groups = new QHBoxLayout;
    auto* work = new QGroupBox;
    work->setObjectName(QStringLiteral("Frame2"));
    FormGrid(form_, new QGridLayout(work), 1).addAll({
        {"单位地址", "Text3", F::Text, "Address", 50},
        {"邮编", "Text4", F::Text, "PostID", 10},
        {"电话", "Text6", F::Text, "Phone", 15},
        {"传真", "Text26", F::Text, "Fax", 15},
    });
    auto* home = new QGroupBox;
    home->setObjectName(QStringLiteral("Frame3"));
    std::vector<Field> homeFields = {
        {"家庭地址", "Text27", F::Text, "AddressJ", 50},
        {"电话", "Text28", F::Text, "PhoneJ", 15},
        {"手机", "Text5", F::Text, "Dphone", 20},
        {"电子邮件", "Text7", F::Text, "Email", 30},
    };
    // This box takes the name Text2, which the registration uses for the ID card. That is why the
    // ID card is called Text8 in the record window: boxes are looked up by name, so a name may
    // occur once in a window.
    if (record) homeFields.push_back(F{"邮编", "Text2", F::Text, nullptr, 10}.readOnly());  // neither filled nor stored
    FormGrid(form_, new QGridLayout(home), 1).addAll(homeFields);
    groups->addWidget(work);
    groups->addWidget(home);
    top->addLayout(groups);

    // The registration starts entry and joining today; birthday and anniversary start empty.
    const F::Kind day = record ? F::NullableDate : F::Date;
    const F account{"账户金额(元)", "Text12", F::Money, "Account", 9, "0.00"};
    grid_ = new QGridLayout;
    FormGrid(form_, grid_, 2).addAll({
        {"性别", "Combo4", F::Editable, "Sex", 0, {}, kSexes},
        {"状态", "Combo2", F::PickOnly, "Status", 0, {}, kStatuses},
        {"客户类型", "Combo1", F::Editable, "CType", 0, {}, kCustomerTypes},
        {"折扣率", "Text11", F::Text, "Discount"},
        {"审核人", "Combo3", F::Editable, "ShenHe"},
        record ? account.readOnly() : account,
        // The returns count the kilometres and the points; no save here writes them.
        F{"累计公里数", "Text17", F::Text, "LJGLS", 0, "0"}.readOnly(),
        F{"积分总数", "Text18", F::Text, "JF", 0, "0"}.readOnly(),
        {"结婚纪念日", "DTPicker2", F::NullableDate, "MDate"},
        {"生日", "DTPicker1", F::NullableDate, "Age"},
        {"录入时间", "DTPicker4", day, "LRSJ"},
        {"入会时间", "DTPicker3", day, "RHSJ"},
        {"所属网点", "Combo8", F::Editable, "RShop"},
        {"身份证", record ? "Text8" : "Text2", F::Text, "PostIDJ", 30},
    });
    top->addLayout(grid_);
    if (record) {
        // history_ stays null in the registration, so code shared by both windows must test it
        // before use.
        history_ = button(QStringLiteral("查看租车记录"), "Command2", this);
        top->addWidget(history_, 0, Qt::AlignRight);
    }

    top->addWidget(guarantorGroup(form_, {"Text16", "Text15", "Text13", "Text14"}));
    // pictureClicked is pure virtual here. The lambda calls it on a click, after the derived
    // window has been constructed, and not from within this constructor.
    top->addLayout(pictureButtons(this, {"Command3", "Command4", "Command5", "Command6"}, kPictureCaptions,
                                  [this](int i) { pictureClicked(i); }));
    auto* remarks = new QGridLayout;
    FormGrid(form_, remarks, 1).add({"备注", "Text9", F::Text, "Descriptio", 100});
    top->addLayout(remarks);

    // The same object names mean different buttons: Command1 confirms in the registration but
    // prints in the record window, and Command7 reads a card in one and cancels the other. Use ok_
    // and second_ rather than the names.
    ok_ = button(QStringLiteral("确定"), record ? "Command8" : "Command1");
    second_ = record ? button(QStringLiteral("打印"), "Command1") : button(QStringLiteral("读卡"), "Command7");
    QPushButton* cancel = button(QStringLiteral("取消"), record ? "Command7" : "Command2");
    top->addLayout(record ? buttonRow({ok_, second_, cancel}) : buttonRow({second_, ok_, cancel}));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QComboBox* type = box("Combo1");
    // editTextChanged covers typing and texts set by code. textActivated also fires when the user
    // picks the type already shown, which brings the preset back: a rate changed by hand from 0.95
    // to 0.93 returns to 0.95 when "银卡会员" is picked again.
    connect(type, &QComboBox::editTextChanged, this, &IndividualForm::applyType);
    connect(type, &QComboBox::textActivated, this, &IndividualForm::applyType);

    // Reviewer and shop are preset from the session once their boxes exist. Both boxes are
    // editable, so these are proposals, and loading a record can replace them.
    ShowTJY(context_.session.userName());
    box("Combo8")->setEditText(context_.session.shop());
}

void IndividualForm::ShowTJY(const QString& userName) { box("Combo3")->setEditText(reviewerOf(userName)); }

void IndividualForm::applyType() {
    // Setting the type from a record also raises editTextChanged; without this test the preset
    // would overwrite the customer's own stored rate.
    if (loading_) return;
    const QString rate = presetRate(text("Combo1"));
    // A type without a preset, such as one half typed, leaves the rate as it is.
    if (!rate.isEmpty()) field("Text11")->setText(rate);
}

bool IndividualForm::checked(bool record) const {
    std::vector<Check> checks = {
        {"Text10", rule::empty, QStringLiteral("客户编号不能为空")},
        {"Text1", rule::empty, QStringLiteral("客户名称不能为空")},
        {"Text6", rule::filledNotNumber, QStringLiteral("电话应为数字")},
        {"Text5", rule::empty, record ? QStringLiteral("客户电话不能为空") : QStringLiteral("客户手机不能为空")},
        {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
        {"Combo1", rule::empty, QStringLiteral("客户类型不能为空")},
        {"Combo2", rule::empty, QStringLiteral("状态不能为空")},
        {"Combo3", rule::empty, QStringLiteral("审核人不能为空")},
    };
    // The record window's balance is shown only and may be empty; payments change it.
    // A new customer's number is digits, as the renting dialogs look it up.
    if (!record) checks.insert(checks.begin() + 1, {"Text10", rule::notCustomerNumber, QStringLiteral("客户编号应为数字")});
    if (record)
        checks.push_back({"Text12", [](const QString& t) { return !t.isEmpty() && rule::notAmount(t); },
                          QStringLiteral("类型错误")});
    else
        checks.push_back({"Text12", rule::notAmount, QStringLiteral("类型错误")});
    // The registration asks for the shop before the reviewer, the record window last.
    const Check shop{"Combo8", rule::empty, QStringLiteral("所属分部不能为空")};
    if (record)
        checks.push_back(shop);
    else
        checks.insert(checks.begin() + 7, shop);
    return form_.passes(checks);
}

}  // namespace zarv::app::customers

#include "app/customers/frmCuDepOpen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "app/customers/Form.h"
#include "app/customers/frmCuDZCJL.h"
#include "app/customers/frmCustomerPic.h"
#include "app/main/Session.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

// Control and the property it shows, in the order the load sets them.
struct Binding {
    const char* control;
    const char* property;
};
const Binding kTexts[] = {
    {"Text10", "CustomerNumber"}, {"Text1", "CustomerName"}, {"Text3", "Address"},  {"Text4", "PostID"},
    {"Text6", "Phone"},           {"Text26", "Fax"},         {"Text11", "Discount"}, {"Text9", "Descriptio"},
    {"Text7", "Email"},           {"Text17", "LJGLS"},       {"Text18", "JF"},      {"Text16", "DBRName"},
    {"Text15", "DBRSFZ"},         {"Text13", "DBRMP"},       {"Text14", "DBRPhone"}, {"Text27", "AddressJ"},
    {"Text8", "PostIDJ"},         {"Text28", "PhoneJ"},      {"Text5", "Dphone"},   {"Text12", "Account"},
};
const Binding kBoxes[] = {
    {"Combo1", "CType"}, {"Combo2", "Status"}, {"Combo3", "ShenHe"}, {"Combo4", "Sex"}, {"Combo8", "RShop"},
};
const Binding kDates[] = {
    {"DTPicker1", "Age"}, {"DTPicker2", "MDate"}, {"DTPicker4", "LRSJ"}, {"DTPicker3", "RHSJ"},
};

void setBox(QComboBox* c, const QString& text) {
    if (c->isEditable()) {
        c->setEditText(text);
        return;
    }
    // A pick-only box shows a stored value outside its items as it is.
    if (!text.isEmpty() && c->findText(text) < 0) c->addItem(text);
    c->setCurrentIndex(text.isEmpty() ? -1 : c->findText(text));
}

}  // namespace

frmCuDepOpen::frmCuDepOpen(const WindowContext& context)
    : QDialog(context.parent), context_(context), id_(context.id()) {
    setObjectName(QStringLiteral("frmCuDepOpen"));
    setWindowTitle(QStringLiteral("查看"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    FormGrid h(head, 2);
    h.text(QStringLiteral("客户编号"), "Text10", 9)->setEnabled(false);
    h.text(QStringLiteral("客户名称"), "Text1", 50);
    top->addLayout(head);

    auto* groups = new QHBoxLayout;
    auto* work = new QGroupBox;
    work->setObjectName(QStringLiteral("Frame2"));
    FormGrid w(new QGridLayout(work), 1);
    w.text(QStringLiteral("单位地址"), "Text3", 50);
    w.text(QStringLiteral("邮编"), "Text4", 10);
    w.text(QStringLiteral("电话"), "Text6", 15);
    w.text(QStringLiteral("传真"), "Text26", 15);
    auto* home = new QGroupBox;
    home->setObjectName(QStringLiteral("Frame3"));
    FormGrid j(new QGridLayout(home), 1);
    j.text(QStringLiteral("家庭地址"), "Text27", 50);
    j.text(QStringLiteral("电话"), "Text28", 15);
    j.text(QStringLiteral("手机"), "Text5", 20);
    j.text(QStringLiteral("电子邮件"), "Text7", 30);
    j.text(QStringLiteral("邮编"), "Text2", 10);
    groups->addWidget(work);
    groups->addWidget(home);
    top->addLayout(groups);

    auto* grid = new QGridLayout;
    FormGrid g(grid, 2);
    g.combo(QStringLiteral("性别"), "Combo4", kSexes, true);
    g.combo(QStringLiteral("状态"), "Combo2", kStatuses, false);
    g.combo(QStringLiteral("客户类型"), "Combo1", kCustomerTypes, true);
    g.text(QStringLiteral("折扣率"), "Text11");
    g.combo(QStringLiteral("审核人"), "Combo3", {}, true);
    g.text(QStringLiteral("账户金额(元)"), "Text12", 9, QStringLiteral("0.00"))->setAlignment(Qt::AlignRight);
    g.text(QStringLiteral("累计公里数"), "Text17", 0, QStringLiteral("0"));
    g.text(QStringLiteral("积分总数"), "Text18", 0, QStringLiteral("0"));
    g.add(QStringLiteral("结婚纪念日"), "DTPicker2", new NullableDate);
    g.add(QStringLiteral("生日"), "DTPicker1", new NullableDate);
    g.add(QStringLiteral("录入时间"), "DTPicker4", new NullableDate);
    g.add(QStringLiteral("入会时间"), "DTPicker3", new NullableDate);
    g.combo(QStringLiteral("所属网点"), "Combo8", {}, true);
    g.text(QStringLiteral("身份证"), "Text8", 30);
    top->addLayout(grid);
    QPushButton* history = button(QStringLiteral("查看租车记录"), "Command2");
    top->addWidget(history, 0, Qt::AlignRight);
    connect(history, &QPushButton::clicked, this, &frmCuDepOpen::showHistory);

    auto* guarantor = new QGroupBox(QStringLiteral("担保人信息"));
    FormGrid d(new QGridLayout(guarantor), 2);
    d.text(QStringLiteral("姓名"), "Text16", 10);
    d.text(QStringLiteral("身份证号"), "Text15", 25);
    d.text(QStringLiteral("手机"), "Text13", 15);
    d.text(QStringLiteral("住宅电话"), "Text14", 15);
    top->addWidget(guarantor);

    auto* pictures = new QHBoxLayout;
    const char* names[4] = {"Command3", "Command4", "Command5", "Command6"};
    const char* captions[4] = {"户口本图片", "身份证图片", "驾驶证图片", "客户照片"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(QString::fromUtf8(captions[i]), names[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { showPicture(i); });
        pictures->addWidget(b);
    }
    top->addLayout(pictures);

    auto* remarks = new QGridLayout;
    FormGrid r(remarks, 1);
    r.text(QStringLiteral("备注"), "Text9", 100);
    top->addLayout(remarks);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = button(QStringLiteral("确定"), "Command8");
    QPushButton* printButton = button(QStringLiteral("打印"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command7");
    buttons->addWidget(ok);
    buttons->addWidget(printButton);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmCuDepOpen::save);
    connect(printButton, &QPushButton::clicked, this, &frmCuDepOpen::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The type presets the rate only when the user changes it; a loaded
    // customer keeps the stored rate.
    auto applyType = [this] {
        if (loading_) return;
        const QString rate = presetRate(box("Combo1")->currentText());
        if (!rate.isEmpty()) field("Text11")->setText(rate);
    };
    connect(box("Combo1"), &QComboBox::editTextChanged, this, applyType);
    connect(box("Combo1"), &QComboBox::textActivated, this, applyType);

    load();
}

QLineEdit* frmCuDepOpen::field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* frmCuDepOpen::box(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
NullableDate* frmCuDepOpen::date(const char* name) const {
    return findChild<NullableDate*>(QString::fromLatin1(name));
}

void frmCuDepOpen::load() {
    loading_ = true;
    box("Combo3")->setEditText(reviewerOf(Session::current().userName()));
    box("Combo8")->setEditText(Session::current().shop());
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerDepByID(id_)) {
            for (const Binding& b : kTexts) field(b.control)->setText(c.text(QString::fromLatin1(b.property)));
            for (const Binding& b : kBoxes) setBox(box(b.control), c.text(QString::fromLatin1(b.property)));
            for (const Binding& b : kDates) date(b.control)->setText(c.text(QString::fromLatin1(b.property)));
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    loading_ = false;
}

bool frmCuDepOpen::checked() {
    auto empty = [this](const char* n) { return [e = field(n)] { return e->text().isEmpty(); }; };
    auto emptyBox = [this](const char* n) { return [c = box(n)] { return c->currentText().isEmpty(); }; };
    QLineEdit* phone = field("Text6");
    QLineEdit* mobile = field("Text5");
    QLineEdit* account = field("Text12");
    return passChecks(this, {
        {field("Text10"), empty("Text10"), QStringLiteral("客户编号不能为空")},
        {field("Text1"), empty("Text1"), QStringLiteral("客户名称不能为空")},
        {phone, [phone] { return !phone->text().isEmpty() && !isNumeric(phone->text()); },
         QStringLiteral("电话应为数字")},
        {mobile, empty("Text5"), QStringLiteral("客户电话不能为空")},
        {mobile, [mobile] { return !isNumeric(mobile->text()); }, QStringLiteral("电话应为数字")},
        {box("Combo1"), emptyBox("Combo1"), QStringLiteral("客户类型不能为空")},
        {box("Combo2"), emptyBox("Combo2"), QStringLiteral("状态不能为空")},
        {box("Combo3"), emptyBox("Combo3"), QStringLiteral("审核人不能为空")},
        {account, [account] { return !Decimal::parse(account->text()); }, QStringLiteral("类型错误")},
        {box("Combo8"), emptyBox("Combo8"), QStringLiteral("所属分部不能为空")},
    });
}

void frmCuDepOpen::save() {
    if (!mayModify(this) || !checked()) return;
    if (!confirm(this, QStringLiteral("您是否确定要修改该项记录"))) return;
    auto t = [this](const char* n) { return field(n)->text(); };
    auto c = [this](const char* n) { return box(n)->currentText(); };
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.ModifyCustomerDep(QString::number(id_), t("Text1"), t("Text3"), t("Text4"), t("Text6"), t("Text7"),
                               t("Text26"), t("Text9"), t("Text10"), t("Text11"), c("Combo1"), c("Combo2"),
                               c("Combo3"), QVariant::fromValue(*Decimal::parse(t("Text12"))), c("Combo4"),
                               date("DTPicker1")->text(), date("DTPicker2")->variant(), t("Text16"), t("Text15"),
                               t("Text13"), t("Text14"), t("Text27"), t("Text28"), t("Text8"), t("Text5"),
                               date("DTPicker4")->text(), date("DTPicker3")->text(), c("Combo8"));
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    context_.refill();
    accept();
}

void frmCuDepOpen::print() { reports::printRecord(this, QStringLiteral("drpCusDepByID"), {QString::number(id_)}); }

void frmCuDepOpen::showPicture(int which) {
    frmCustomerPic w(this, Kind::Individual, which, id_);
    w.exec();
}

void frmCuDepOpen::showHistory() {
    frmCuDZCJL w(this, [this] { return field("Text10")->text(); });
    w.exec();
}

ZARV_WINDOWS(individual_record) { windows.add<frmCuDepOpen>("frmCuDepOpen"); }

}  // namespace zarv::app::customers

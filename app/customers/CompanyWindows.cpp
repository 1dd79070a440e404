#include "app/customers/CompanyWindows.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "app/customers/Form.h"
#include "app/customers/frmCustomerPic.h"
#include "app/main/Session.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

struct Binding {
    const char* control;
    const char* property;
};
const Binding kTexts[] = {
    {"Text13", "CustomerNumber"}, {"Text1", "CustomerName"}, {"Text3", "Address"},  {"Text4", "PostID"},
    {"Text6", "Phone"},           {"Text7", "Email"},        {"Text10", "Charter"}, {"Text11", "MyBank"},
    {"Text12", "BankNumber"},     {"Text2", "Delegate"},     {"Text29", "Card"},    {"Text30", "Discount"},
    {"Text14", "DJZK"},           {"Text8", "Contract"},     {"Text5", "Dphone"},   {"Text22", "PhoneJ"},
    {"Text15", "Account"},        {"Text20", "LJGLS"},       {"Text21", "JF"},      {"Text19", "DBRName"},
    {"Text18", "DBRSFZ"},         {"Text16", "DBRMP"},       {"Text17", "DBRPhone"}, {"Text9", "Descriptio"},
};
const Binding kBoxes[] = {
    {"Combo5", "FZRLX"}, {"Combo8", "RShop"}, {"Combo1", "CType"}, {"Combo2", "Status"}, {"Combo3", "ShenHe"},
};

void setBox(QComboBox* c, const QString& text) {
    if (c->isEditable()) {
        c->setEditText(text);
        return;
    }
    if (!text.isEmpty() && c->findText(text) < 0) c->addItem(text);
    c->setCurrentIndex(text.isEmpty() ? -1 : c->findText(text));
}

// A rate from 0 to 1, both ends included.
std::optional<double> rate(const QString& text) {
    if (!isNumeric(text)) return std::nullopt;
    return text.trimmed().toDouble();
}

}  // namespace

CompanyForm::CompanyForm(const WindowContext& context, const char* name, const QString& caption, bool record)
    : QDialog(context.parent), context_(context) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid g(grid, 2);
    g.text(QStringLiteral("客户编号"), "Text13", 9);
    g.text(QStringLiteral("客户名称"), "Text1", 50);
    g.text(QStringLiteral("地址"), "Text3", 50);
    g.text(QStringLiteral("邮编"), "Text4", 10);
    g.text(QStringLiteral("电话"), "Text6", 15);
    g.text(QStringLiteral("电子邮件"), "Text7", 30);
    g.text(QStringLiteral("机构代码"), "Text10", 15);
    g.text(QStringLiteral("开户银行"), "Text11", 50);
    g.text(QStringLiteral("帐号"), "Text12", 50);
    g.text(QStringLiteral("负责人姓名"), "Text2", 15);
    g.combo(QStringLiteral("负责人类型"), "Combo5", kDelegateKinds, true)->setEditText(kDelegateKinds.first());
    g.text(QStringLiteral("负责人身份证"), "Text29", 15);
    g.text(QStringLiteral("自驾折扣率"), "Text30", 0, QStringLiteral("1"));
    g.text(QStringLiteral("代驾折扣率"), "Text14", 0, QStringLiteral("1"));
    g.text(QStringLiteral("联系人"), "Text8", 15);
    g.combo(QStringLiteral("所属网点"), "Combo8", {}, true);
    g.text(QStringLiteral("手机"), "Text5", 15);
    g.text(QStringLiteral("电话"), "Text22", 15);
    g.combo(QStringLiteral("客户类型"), "Combo1", kCustomerTypes, false);
    g.combo(QStringLiteral("状态"), "Combo2", kStatuses, false);
    g.combo(QStringLiteral("审核人"), "Combo3", {}, true);
    QLineEdit* account = g.text(QStringLiteral("账户金额(元)"), "Text15", 9, QStringLiteral("0.00"));
    account->setReadOnly(record);
    g.text(QStringLiteral("累计公里数"), "Text20", 0, QStringLiteral("0"));
    g.text(QStringLiteral("积分总数"), "Text21", 0, QStringLiteral("0"));
    g.add(QStringLiteral("录入时间"), "DTPicker4", new NullableDate);
    g.add(QStringLiteral("入会时间"), "DTPicker3", new NullableDate);
    top->addLayout(grid);

    auto* guarantor = new QGroupBox(QStringLiteral("担保人信息"));
    FormGrid d(new QGridLayout(guarantor), 2);
    d.text(QStringLiteral("姓名"), "Text19", 10);
    d.text(QStringLiteral("身份证号"), "Text18", 25);
    d.text(QStringLiteral("手机"), "Text16", 15);
    d.text(QStringLiteral("住宅电话"), "Text17", 15);
    top->addWidget(guarantor);

    if (record) {
        auto* pictures = new QHBoxLayout;
        const char* names[4] = {"Command7", "Command4", "Command5", "Command6"};
        for (int i = 0; i < 4; ++i) {
            QPushButton* b = button(QStringLiteral("证件%1").arg(i + 1), names[i]);
            connect(b, &QPushButton::clicked, this, [this, i] { static_cast<frmCusEnpShow*>(this)->showPicture(i); });
            pictures->addWidget(b);
        }
        top->addLayout(pictures);
    }

    auto* remarks = new QGridLayout;
    FormGrid r(remarks, 1);
    r.text(QStringLiteral("备注"), "Text9", 100);
    top->addLayout(remarks);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = button(QStringLiteral("确定"), record ? "Command3" : "Command1");
    buttons->addWidget(ok_);
    if (record) {
        print_ = button(QStringLiteral("打印"), "Command1");
        buttons->addWidget(print_);
    }
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    box("Combo3")->setEditText(reviewerOf(Session::current().userName()));
    box("Combo8")->setEditText(Session::current().shop());
}

QLineEdit* CompanyForm::field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* CompanyForm::box(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
NullableDate* CompanyForm::date(const char* name) const {
    return findChild<NullableDate*>(QString::fromLatin1(name));
}

bool CompanyForm::checked(bool record) {
    auto empty = [this](const char* n) { return [e = field(n)] { return e->text().isEmpty(); }; };
    auto emptyBox = [this](const char* n) { return [c = box(n)] { return c->currentText().isEmpty(); }; };
    auto notNumber = [this](const char* n) { return [e = field(n)] { return !isNumeric(e->text()); }; };
    auto above = [this](const char* n) { return [e = field(n)] { return *rate(e->text()) > 1; }; };
    auto below = [this](const char* n) { return [e = field(n)] { return *rate(e->text()) < 0; }; };
    QLineEdit* phone = field("Text6");
    QLineEdit* account = field("Text15");
    // The record window checks the with-driver rate first, the registration the self-drive rate.
    const char* first = record ? "Text14" : "Text30";
    const char* second = record ? "Text30" : "Text14";
    const bool ok = passChecks(this, {
        {field("Text13"), empty("Text13"), QStringLiteral("客户编号不能为空")},
        {field("Text1"), empty("Text1"), QStringLiteral("客户名称不能为空")},
        {field("Text5"), empty("Text5"), QStringLiteral("电话不能为空")},
        {field("Text5"), notNumber("Text5"), QStringLiteral("电话应为数字")},
        {phone, [phone] { return !phone->text().isEmpty() && !isNumeric(phone->text()); },
         QStringLiteral("传真应为数字")},
        {field("Text8"), empty("Text8"), QStringLiteral("联系人不能为空")},
        {field(first), empty(first), QStringLiteral("折扣率不能为空")},
        {field(first), notNumber(first), QStringLiteral("折扣率应为数字")},
        {field(first), above(first), QStringLiteral("折扣率不能大于1")},
        {field(first), below(first), QStringLiteral("折扣率不能小于0")},
        {field(second), empty(second), QStringLiteral("折扣率不能为空")},
        {field(second), notNumber(second), QStringLiteral("折扣率应为数字")},
        {field(second), above(second), QStringLiteral("折扣率不能大于1")},
        {field(second), below(second), QStringLiteral("折扣率不能小于0")},
        {box("Combo1"), emptyBox("Combo1"), QStringLiteral("客户类型不能为空")},
        {box("Combo2"), emptyBox("Combo2"), QStringLiteral("状态不能为空")},
        {box("Combo3"), emptyBox("Combo3"), QStringLiteral("审核人不能为空")},
        // The registration sets a balance that is no number to 0 for the next try;
        // the record window's read-only balance may be empty.
        {record ? account : nullptr,
         [account, record] {
             if (record) return !account->text().isEmpty() && !Decimal::parse(account->text());
             if (Decimal::parse(account->text())) return false;
             account->setText(QStringLiteral("0"));
             return true;
         },
         QStringLiteral("类型错误")},
        {box("Combo8"), emptyBox("Combo8"), QStringLiteral("所属分部不能为空")},
    });
    return ok;
}

// --- Registration ------------------------------------------------------------------------------------

frmCusEnpAdd::frmCusEnpAdd(const WindowContext& context)
    : CompanyForm(context, "frmCusEnpAdd", QStringLiteral("添加"), false) {
    date("DTPicker4")->setValue(QDate::currentDate());
    date("DTPicker3")->setValue(QDate::currentDate());
    connect(ok_, &QPushButton::clicked, this, &frmCusEnpAdd::save);
}

void frmCusEnpAdd::save() {
    if (!checked(false)) return;
    const QString number = field("Text13")->text();
    auto t = [this](const char* n) { return field(n)->text(); };
    auto c = [this](const char* n) { return box(n)->currentText(); };
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        if (numberTaken(call, number)) {
            ui::info(this, QStringLiteral("编号重复"));
            return;
        }
        if (!confirm(this, QStringLiteral("您是否确定要添加该项记录"))) return;
        call.BeginTrans();
        try {
            call.AddCustomersEnp(t("Text1"), t("Text2"), t("Text3"), t("Text4"), t("Text6"), QStringLiteral("企业"),
                                 t("Text7"), t("Text22"), t("Text11"), t("Text12"), t("Text10"), t("Text8"),
                                 t("Text9"), number, t("Text30"), c("Combo1"), c("Combo2"), c("Combo3"),
                                 QVariant::fromValue(*Decimal::parse(t("Text15"))), date("DTPicker4")->variant(),
                                 date("DTPicker3")->variant(), t("Text19"), t("Text18"), t("Text16"), t("Text17"),
                                 t("Text29"), c("Combo5"), t("Text14"), t("Text5"), c("Combo8"));
            call.AddJFNumber(number);
            call.CommitTrans();
        } catch (...) {
            call.RollbackTrans();
            throw;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    context_.refill();
    accept();
}

// --- Record window -----------------------------------------------------------------------------------

frmCusEnpShow::frmCusEnpShow(const WindowContext& context)
    : CompanyForm(context, "frmCusEnpShow", QStringLiteral("查看"), true), id_(context.id()) {
    connect(ok_, &QPushButton::clicked, this, &frmCusEnpShow::save);
    connect(print_, &QPushButton::clicked, this, &frmCusEnpShow::print);
    load();
}

void frmCusEnpShow::load() {
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerEnpByID(id_)) {
            for (const Binding& b : kTexts) field(b.control)->setText(c.text(QString::fromLatin1(b.property)));
            for (const Binding& b : kBoxes) setBox(box(b.control), c.text(QString::fromLatin1(b.property)));
            date("DTPicker4")->setText(c.text(QStringLiteral("LRSJ")));
            date("DTPicker3")->setText(c.text(QStringLiteral("RHSJ")));
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCusEnpShow::save() {
    if (!mayModify(this) || !checked(true)) return;
    const QString number = field("Text13")->text();
    auto t = [this](const char* n) { return field(n)->text(); };
    auto c = [this](const char* n) { return box(n)->currentText(); };
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        if (numberTaken(call, number, id_)) {
            ui::info(this, QStringLiteral("编号重复"));
            return;
        }
        if (!confirm(this, QStringLiteral("您是否确定要修改该项记录"))) return;
        // The balance is never written by a change; an empty one goes as 0.
        const auto account = Decimal::parse(t("Text15"));
        call.ModifyCustomerEnp(QString::number(id_), t("Text1"), t("Text3"), t("Text4"), t("Text6"), t("Text7"),
                               t("Text22"), t("Text2"), t("Text11"), t("Text12"), t("Text10"), t("Text8"), t("Text9"),
                               number, t("Text30"), c("Combo1"), c("Combo2"), c("Combo3"),
                               QVariant::fromValue(account ? *account : Decimal()), date("DTPicker4")->variant(),
                               date("DTPicker3")->variant(), t("Text19"), t("Text18"), t("Text16"), t("Text17"),
                               t("Text29"), c("Combo5"), t("Text14"), t("Text5"), c("Combo8"));
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    context_.refill();
    accept();
}

void frmCusEnpShow::print() { reports::printRecord(this, QStringLiteral("drpCuEnpSrerach"), {QString::number(id_)}); }

void frmCusEnpShow::showPicture(int which) {
    frmCustomerPic w(this, Kind::Company, which, id_);
    w.exec();
}

ZARV_WINDOWS(company_windows) {
    windows.add<frmCusEnpAdd>("frmCusEnpAdd");
    windows.add<frmCusEnpShow>("frmCusEnpShow");
}

}  // namespace zarv::app::customers

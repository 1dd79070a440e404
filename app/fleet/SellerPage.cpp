#include "app/fleet/SellerPage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstCarSale");
const QStringList kColumns = {"CarSaleName", "Address", "PostID", "Phone", "Fax", "Email", "Contract", "Descri"};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

void fillSellers(const FillContext& c) {
    ZarvDBCall call;
    c.list("lstCarSale").records()->setRecords(call.ShowCarSale(), kColumns);
}

void CarSaleShow(PageHost& host) {
    ZarvDBCall call;
    host.list(kList)->records()->setRecords(call.ShowCarSale(), kColumns);
}

void sellerToolbarClicked(PageHost& host, int button) {
    switch (button) {
        case 1:
            showWindow(host.context(kList), QStringLiteral("frmCarSaleAdd"), QStringLiteral("新增"));
            break;
        case 2:
            showWindow(host.context(kList), QStringLiteral("frmCarSaleSe"), QStringLiteral("查询"));
            break;
        case 3:
            if (host.list(kList)->selectedRow() >= 0)
                showWindow(host.context(kList), QStringLiteral("frmCarSaleModify"), QStringLiteral("修改"));
            break;
        case 4:
            exportSellers(host);
            break;
        case 5:
            deleteSeller(host);
            break;
        default:
            break;
    }
}

void deleteSeller(PageHost& host) {
    PageList* list = host.list(kList);
    if (list->selectedRow() < 0) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    try {
        if (confirm(w, question) && confirm(w, question)) {
            ZarvDBCall call;
            call.RemoveCarSale(fromKey(list->selectedKey()).toInt());
        }
        CarSaleShow(host);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

QString exportSellers(PageHost& host) {
    static const std::vector<ExportColumn> map = {{"名称", 0}, {"地址", 1}, {"邮编", 2},   {"电话", 3},
                                                  {"传真", 4}, {"邮件", 5}, {"联系人", 6}, {"备注", 7}};
    return exportPage(host.hostWidget(), *host.list(kList)->records(), QStringLiteral("汽车销售商信息表"), map);
}

ZARV_PAGES(sellers) {
    pages.filler("汽车销售商信息", fillSellers);
    pages.toolbar("Toolbar6", sellerToolbarClicked);
}

// --- The dialogs -----------------------------------------------------------

SellerForm::SellerForm(const QString& title, const QString& okCaption, bool viewCaptions,
                       const WindowContext& context)
    : QDialog(context.parent), context_(context) {
    setWindowTitle(title);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    static const char* const names[9] = {"", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
    for (int i = 1; i <= 8; ++i) Text[i] = edit(this, names[i]);
    const QString mail = viewCaptions ? QStringLiteral("邮件") : QStringLiteral("电子邮箱");
    const std::pair<QString, int> rows[] = {{QStringLiteral("销售商名称"), 1}, {QStringLiteral("地址"), 2},
                                            {QStringLiteral("邮编"), 3},       {QStringLiteral("电话"), 5},
                                            {QStringLiteral("传真"), 7},       {mail, 4},
                                            {QStringLiteral("联系人"), 6},     {QStringLiteral("备注"), 8}};
    int r = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(new QLabel(caption), r, 0);
        grid->addWidget(Text[field], r, 1);
        ++r;
    }
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Command1 = button(this, "Command1", okCaption);
    Command1->setDefault(true);
    Command2 = button(this, "Command2", QStringLiteral("取消"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    top->addLayout(buttons);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void SellerForm::loadSelected() {
    try {
        ZarvDBCall call;
        for (const CarSale& s : call.CarSaleSerach1(QString::number(context_.id()))) {
            Text[1]->setText(s.getCarSaleName().toString());
            Text[2]->setText(s.getAddress().toString());
            Text[3]->setText(s.getPostID().toString());
            Text[4]->setText(s.getEmail().toString());
            Text[5]->setText(s.getPhone().toString());
            Text[6]->setText(s.getContract().toString());
            Text[7]->setText(s.getFax().toString());
            Text[8]->setText(s.getDescri().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool SellerForm::passSellerChecks(bool fax) {
    if (!passChecks(this, {
                              {Text[1], isEmpty(Text[1]), QStringLiteral("销售商不能为空")},
                              {Text[2], isEmpty(Text[2]), QStringLiteral("地址不能为空")},
                              {Text[3], isEmpty(Text[3]), QStringLiteral("邮编不能为空")},
                              {Text[3], notNumber(Text[3]), QStringLiteral("邮编应为数字")},
                              {Text[5], isEmpty(Text[5]), QStringLiteral("电话不能为空")},
                              {Text[5], notNumber(Text[5]), QStringLiteral("电话应为数字")},
                              {Text[6], isEmpty(Text[6]), QStringLiteral("联系人不能为空")},
                          }))
        return false;
    return !fax || passChecks(this, {{Text[7], notNumber(Text[7]), QStringLiteral("传真应为数字")}});
}

void SellerForm::refill() {
    try {
        context_.refill();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

frmCarSaleAdd::frmCarSaleAdd(const WindowContext& context)
    : SellerForm(QStringLiteral("添加"), QStringLiteral("确定"), false, context) {
    setObjectName(QStringLiteral("frmCarSaleAdd"));
    connect(Command1, &QPushButton::clicked, this, &frmCarSaleAdd::save);
}

void frmCarSaleAdd::save() {
    if (!passSellerChecks(false) || !confirm(this, QStringLiteral("您是否确定要添加该项记录"))) return;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.AddCarSale(Text[1]->text(), Text[2]->text(), Text[3]->text(), Text[5]->text(), Text[7]->text(),
                        Text[4]->text(), Text[6]->text(), Text[8]->text());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    refill();
    accept();
}

frmCarSaleModify::frmCarSaleModify(const WindowContext& context)
    : SellerForm(QStringLiteral("修改"), QStringLiteral("确定"), false, context) {
    setObjectName(QStringLiteral("frmCarSaleModify"));
    connect(Command1, &QPushButton::clicked, this, &frmCarSaleModify::save);
    loadSelected();
}

void frmCarSaleModify::save() {
    if (!passSellerChecks(true)) return;
    const int id = context_.id();
    if (!confirm(this, QStringLiteral("您是否确定要修改该项记录"))) return;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.ModifyCarSale(id, Text[1]->text(), Text[2]->text(), Text[3]->text(), Text[5]->text(), Text[7]->text(),
                           Text[4]->text(), Text[6]->text(), Text[8]->text());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    refill();
    accept();
}

frmCarSaleShow::frmCarSaleShow(const WindowContext& context)
    : SellerForm(QStringLiteral("察看"), QStringLiteral("打印"), true, context) {
    setObjectName(QStringLiteral("frmCarSaleShow"));
    connect(Command1, &QPushButton::clicked, this, &frmCarSaleShow::print);
    loadSelected();
}

bool frmCarSaleShow::print() {
    return reports::printRecord(this, QStringLiteral("drpCarSaleByID"), {context_.id()});
}

frmCarSaleSe::frmCarSaleSe(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmCarSaleSe"));
    setWindowTitle(QStringLiteral("查询"));
    auto* top = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("查找条件"), this);
    auto* form = new QFormLayout(box);
    Text1 = edit(box, "Text1");
    Text2 = edit(box, "Text2");
    form->addRow(QStringLiteral("经销商名称"), Text1);
    form->addRow(QStringLiteral("电话号码"), Text2);
    top->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = button(this, "Command1", QStringLiteral("确定"));
    ok->setDefault(true);
    QPushButton* cancel = button(this, "Command2", QStringLiteral("取消"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmCarSaleSe::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Text1, &QLineEdit::textChanged, this, &frmCarSaleSe::search);
    connect(Text2, &QLineEdit::textChanged, this, &frmCarSaleSe::search);
}

void frmCarSaleSe::search() {
    PageList* list = context_.hostList(kList);
    if (!list) return;
    ConditionList conditions;
    if (!Text1->text().isEmpty()) conditions.append({QStringLiteral("CarSaleName"), Compare::Contains, Text1->text()});
    if (!Text2->text().isEmpty()) conditions.append({QStringLiteral("Phone"), Compare::Contains, Text2->text()});
    try {
        ZarvDBCall call;
        list->records()->setRecords(call.CarSaleSerachWN(conditions), kColumns);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(sellers) {
    windows.add<frmCarSaleAdd>("frmCarSaleAdd");
    windows.add<frmCarSaleModify>("frmCarSaleModify");
    windows.add<frmCarSaleSe>("frmCarSaleSe");
    windows.add<frmCarSaleShow>("frmCarSaleShow");
}

}  // namespace zarv::app

#include "app/fleet/VehicleForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, int maxLength, bool right = false) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) e->setMaxLength(maxLength);
    if (right) e->setAlignment(Qt::AlignRight);
    return e;
}

QComboBox* combo(QWidget* parent, const char* name, bool editable, const QStringList& items = {}) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    c->addItems(items);
    c->setCurrentIndex(-1);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

NullableDate* date(QWidget* parent, const char* name) {
    auto* d = new NullableDate(parent);
    d->setObjectName(QString::fromLatin1(name));
    return d;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A caption and its field in a grid: two pairs a row.
void pair(QGridLayout* g, int row, int col, const QString& caption, QWidget* field, int span = 1) {
    g->addWidget(new QLabel(caption), row, col * 2);
    g->addWidget(field, row, col * 2 + 1, 1, span);
}

template <class R, class F>
void fillNames(QComboBox* box, const Collection<R>& records, F name) {
    box->clear();
    for (const R& r : records) box->addItem(name(r));
    box->setCurrentIndex(-1);
    if (box->isEditable()) box->setEditText(QString());
}

}  // namespace

VehicleForm::VehicleForm(Mode mode, const WindowContext& context) : QDialog(context.parent), context_(context) {
    const bool add = mode == Mode::Add;
    setWindowTitle(add ? QStringLiteral("新增") : QStringLiteral("修改"));
    auto* top = new QVBoxLayout(this);

    // 请选择
    auto* choose = new QGroupBox(QStringLiteral("请选择"), this);
    auto* cg = new QHBoxLayout(choose);
    Combo1 = combo(choose, "Combo1", !add);
    Combo2 = combo(choose, "Combo2", !add);
    cg->addWidget(new QLabel(QStringLiteral("车辆厂牌")));
    cg->addWidget(Combo1, 1);
    cg->addWidget(new QLabel(QStringLiteral("车辆型号")));
    cg->addWidget(Combo2, 1);
    Command9 = button(this, "Command9", add ? QStringLiteral("设置") : QStringLiteral("查看租车记录"));
    if (add) cg->addWidget(Command9);
    top->addWidget(choose);

    // 车辆细节 and 费用信息
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* details = new QWidget;
    auto* dg = new QGridLayout(details);
    Combo4 = combo(details, "Combo4", true);
    Combo7 =
        combo(details, "Combo7", true,
              {QStringLiteral("新车"), QStringLiteral("二手车"), QStringLiteral("试乘试驾车"), QStringLiteral("其他")});
    Combo7->setEditText(QStringLiteral("新车"));
    Combo8 = combo(details, "Combo8", add);
    txtNumber = edit(details, "txtNumber", QString(), 20);
    DTPicker1 = date(details, "DTPicker1");
    Text3 = edit(details, "Text3", QString(), 20);
    Text4 = edit(details, "Text4", QString(), 20);
    Text24 = edit(details, "Text24", QStringLiteral("5"), 20);
    Combo3 = combo(details, "Combo3", true,
                   {QStringLiteral("黑"), QStringLiteral("白"), QStringLiteral("兰"), QStringLiteral("红"),
                    QStringLiteral("银"), QStringLiteral("绿")});
    txtCharge = edit(details, "txtCharge", QStringLiteral("0.00"), 12, true);
    Combo5 = combo(details, "Combo5", true);
    Text16 = edit(details, "Text16", QString(), 0);
    Combo6 = combo(details, "Combo6", true,
                   {QStringLiteral("备胎"), QStringLiteral("灭火器"), QStringLiteral("千斤顶"),
                    QStringLiteral("轮胎套"), QStringLiteral("座套"), QStringLiteral("肢垫")});
    auto* addPartButton = button(details, "Command3", QStringLiteral("增加"));
    Text5 = edit(details, "Text5", QString(), 100);
    pair(dg, 0, 0, QStringLiteral("经销商"), Combo4, 3);
    pair(dg, 1, 0, QStringLiteral("车辆来源"), Combo7);
    pair(dg, 1, 1, QStringLiteral("所属分部"), Combo8);
    pair(dg, 2, 0, QStringLiteral("车牌号"), txtNumber);
    pair(dg, 2, 1, QStringLiteral("入户日期"), DTPicker1);
    pair(dg, 3, 0, QStringLiteral("发动机号"), Text3);
    pair(dg, 3, 1, QStringLiteral("车架号"), Text4);
    pair(dg, 4, 0, QStringLiteral("座位数"), Text24);
    pair(dg, 4, 1, QStringLiteral("颜色"), Combo3);
    pair(dg, 5, 0, QStringLiteral("购买价格(元)"), txtCharge);
    pair(dg, 5, 1, QStringLiteral("经办人"), Combo5);
    auto* parts = new QHBoxLayout;
    parts->addWidget(Text16, 1);
    parts->addWidget(Combo6);
    parts->addWidget(addPartButton);
    dg->addWidget(new QLabel(QStringLiteral("随车备件")), 6, 0);
    dg->addLayout(parts, 6, 1, 1, 3);
    pair(dg, 7, 0, QStringLiteral("备注"), Text5, 3);
    // The six photo buttons, two rows of three.
    static const char* const photoNames[6] = {"Command2", "Command4", "Command5", "Command6", "Command7", "Command8"};
    static const char* const photoCaptions[6] = {"前面照片", "左侧照片", "右侧照片",
                                                 "后面照片", "底盘照片", "内室照片"};
    auto* photos = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        photoButtons[i] = button(details, photoNames[i], QString::fromUtf8(photoCaptions[i]));
        photos->addWidget(photoButtons[i], i / 3, i % 3);
    }
    dg->addLayout(photos, 8, 0, 1, 4);
    tabs->addTab(details, QStringLiteral("车辆细节"));

    auto* fees = new QWidget;
    auto* fg = new QGridLayout(fees);
    Text6 = edit(fees, "Text6", QStringLiteral("0.00"), 12, true);
    Text8 = edit(fees, "Text8", QStringLiteral("0.00"), 12, true);
    Text9 = edit(fees, "Text9", QStringLiteral("0.00"), 12, true);
    Text15 = edit(fees, "Text15", QStringLiteral("0.00"), 12, true);
    Text21 = edit(fees, "Text21", QStringLiteral("1"), 12, true);
    Text22 = edit(fees, "Text22", QStringLiteral("0.00"), 12, true);
    pair(fg, 0, 0, QStringLiteral("车辆购置税(元)"), Text6);
    pair(fg, 1, 0, QStringLiteral("上牌费(元)"), Text8);
    pair(fg, 2, 0, QStringLiteral("备件费(元)"), Text9);
    pair(fg, 3, 0, QStringLiteral("贷款金额(元)"), Text15);
    pair(fg, 4, 0, QStringLiteral("贷款期数"), Text21);
    pair(fg, 5, 0, QStringLiteral("利率(%)"), Text22);
    fg->setRowStretch(6, 1);
    tabs->addTab(fees, QStringLiteral("费用信息"));
    top->addWidget(tabs);

    // 提醒信息
    auto* remind = new QGroupBox(QStringLiteral("提醒信息"), this);
    auto* rg = new QGridLayout(remind);
    Text10 = edit(remind, "Text10", QString(), 20);
    DTPicker3 = date(remind, "DTPicker3");
    DTPicker4 = date(remind, "DTPicker4");
    DTPicker2 = date(remind, "DTPicker2");
    Text17 = edit(remind, "Text17", QStringLiteral("1"), 0);
    Text18 = edit(remind, "Text18", QStringLiteral("1"), 0);
    DTPicker5 = date(remind, "DTPicker5");
    DTPicker6 = date(remind, "DTPicker6");
    pair(rg, 0, 0, QStringLiteral("道路运输证号"), Text10);
    pair(rg, 0, 1, QStringLiteral("审道路运输证时间"), DTPicker3);
    pair(rg, 1, 0, QStringLiteral("二级维护时间"), DTPicker4);
    pair(rg, 1, 1, QStringLiteral("首次投保时间"), DTPicker2);
    pair(rg, 2, 0, QStringLiteral("表公里数"), Text17);
    pair(rg, 2, 1, QStringLiteral("二级保养公里数"), Text18);
    pair(rg, 3, 0, QStringLiteral("缴运管费时间"), DTPicker5);
    pair(rg, 3, 1, QStringLiteral("审行驶证时间"), DTPicker6);
    top->addWidget(remind);

    auto* buttons = new QHBoxLayout;
    if (!add) buttons->addWidget(Command9);
    buttons->addStretch(1);
    okButton = button(this, add ? "cmdOK" : "Command1", QStringLiteral("确定"));
    okButton->setDefault(true);
    cmdCancle = button(this, "cmdCancle", QStringLiteral("取消"));
    buttons->addWidget(okButton);
    buttons->addWidget(cmdCancle);
    top->addLayout(buttons);

    connect(addPartButton, &QPushButton::clicked, this, &VehicleForm::addPart);
    connect(cmdCancle, &QPushButton::clicked, this, &QDialog::reject);
}

QString VehicleForm::fieldText(QComboBox* box) const { return box->currentText(); }

void VehicleForm::addPart() { Text16->setText(Text16->text() + QStringLiteral("  ") + Combo6->currentText()); }

void VehicleForm::fillLists() {
    try {
        {
            ZarvDBCall call;
            fillNames(Combo4, call.ShowCarSale(), [](const CarSale& r) { return r.getCarSaleName().toString(); });
        }
        {
            ZarvDBCall call;
            fillNames(Combo5, call.ShowEmployee(), [](const Employee& r) { return r.getEmployeeName().toString(); });
        }
        {
            ZarvDBCall call;
            fillNames(Combo8, call.RShopSearch(), [](const RShop& r) { return r.getRShopName().toString(); });
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool VehicleForm::refillPage() {
    try {
        context_.refill();
        return true;
    } catch (const std::exception& e) {
        reportError(this, e);
        return false;
    }
}

}  // namespace zarv::app

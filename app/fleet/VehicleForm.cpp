/*
 * Builds the controls shared by the add and the modify dialog and ties most of them to a property
 * of the vehicle record. The mode decides the kinds of some fields, the place of Command9 and the
 * object name of the OK button. Only 增加 and 取消 are connected here; the derived dialogs have to
 * connect the OK button, Command9 and the photo buttons. They also call fillLists() themselves, as
 * the constructor leaves the seller, employee and shop lists unfilled.
 */
#include "app/fleet/VehicleForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Lists.h"

namespace zarv::app {

namespace {

// These three lists are fixed choices for editable boxes, so a user may also type a value that is
// not among them.
const QStringList kSources = {QStringLiteral("新车"), QStringLiteral("二手车"), QStringLiteral("试乘试驾车"),
                              QStringLiteral("其他")};
const QStringList kColours = {QStringLiteral("黑"), QStringLiteral("白"), QStringLiteral("兰"),
                              QStringLiteral("红"), QStringLiteral("银"), QStringLiteral("绿")};
const QStringList kParts = {QStringLiteral("备胎"),   QStringLiteral("灭火器"), QStringLiteral("千斤顶"),
                            QStringLiteral("轮胎套"), QStringLiteral("座套"),   QStringLiteral("肢垫")};

}  // namespace

// Each field goes in with its control name and, where it has one, its record property. The control
// name is how field(), text() and setItems() reach it later, so renaming a control means changing
// those calls too.
VehicleForm::VehicleForm(Mode mode, const WindowContext& context)
    : FormDialog(context.parent), context_(context) {
    using F = Field;
    const bool add = mode == Mode::Add;
    // The add dialog picks make and model from their lists and starts its dates today.
    const F::Kind chosen = add ? F::PickOnly : F::Editable;
    // A stored vehicle may lack some of these dates, so the modify dialog uses the kind that can
    // stay empty.
    const F::Kind day = add ? F::Date : F::NullableDate;
    setWindowTitle(add ? QStringLiteral("新增") : QStringLiteral("修改"));
    auto* top = new QVBoxLayout(this);

    // 请选择
    auto* choose = new QGroupBox(QStringLiteral("请选择"), this);
    auto* cg = new QHBoxLayout(choose);
    // The modify shows the model and writes none: there the two lists take no change.
    const F make{"车辆厂牌", "Combo1", chosen};
    const F model{"车辆型号", "Combo2", chosen, "VehicleName"};
    // The make has no record property, while the model is tied to VehicleName.
    form_.line(cg, {add ? make : make.disabled(), add ? model : model.disabled()});
    // The boxes are looked up by name, so this has to come after form_.line() has created them.
    Combo1 = box("Combo1");
    Combo2 = box("Combo2");
    // Created in both modes but placed in only one spot: beside the model when adding, at the
    // front of the bottom row when modifying.
    Command9 = button(add ? QStringLiteral("设置") : QStringLiteral("查看租车记录"), "Command9", this);
    if (add) cg->addWidget(Command9);
    top->addWidget(choose);

    // 车辆细节 and 费用信息
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* details = new QWidget;
    auto* dg = new QGridLayout(details);
    FormGrid g(form_, dg, 2);
    g.addAll({
        F{"经销商", "Combo4", F::Editable, "CarSaleName"}.spanning(2),
        {"车辆来源", "Combo7", F::Editable, "BXK", 0, "新车", kSources},
        {"所属分部", "Combo8", add ? F::Editable : F::PickOnly, "RShopName"},
        {"车牌号", "txtNumber", F::Text, "SerialNumber", 20},
        {"入户日期", "DTPicker1", day, "DatePurchased"},
        {"发动机号", "Text3", F::Text, "MoID", 20},
        {"车架号", "Text4", F::Text, "BodyID", 20},
        {"座位数", "Text24", F::Text, "ZWS", 20, "5"},
        {"颜色", "Combo3", F::Editable, "Color", 0, {}, kColours},
        {"购买价格(元)", "txtCharge", F::Money, "PurchasePrice", 12, "0.00"},
        {"经办人", "Combo5", F::Editable, "EmployeeName"},
    });
    // addCell() hands back the cell's layout, so the part picker and its button can sit beside the
    // text. Combo6 has no property: a picked part reaches the record only once addPart() has put
    // it into Text16, which is tied to BeiJian.
    QHBoxLayout* parts = g.addCell(F{"随车备件", "Text16", F::Text, "BeiJian"}.spanning(2));
    parts->addWidget(form_.add({"", "Combo6", F::Editable, nullptr, 0, {}, kParts}, details));
    Command3 = button(QStringLiteral("增加"), "Command3", details);
    parts->addWidget(Command3);
    g.add(F{"备注", "Text5", F::Text, "Descri", 100}.spanning(2));
    // The six photo buttons, two rows of three.
    static const char* const photoNames[6] = {"Command2", "Command4", "Command5", "Command6", "Command7", "Command8"};
    static const char* const photoCaptions[6] = {"前面照片", "左侧照片", "右侧照片",
                                                 "后面照片", "底盘照片", "内室照片"};
    auto* photos = new QGridLayout;
    // i / 3 gives the row and i % 3 the column: 底盘照片 is number 4, so it lands in row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        photoButtons[i] = button(QString::fromUtf8(photoCaptions[i]), photoNames[i], details);
        photos->addWidget(photoButtons[i], i / 3, i % 3);
    }
    // Each of the two fields across takes a caption and a control, hence the span of four columns.
    // g.row() places the photos below the last field.
    dg->addLayout(photos, g.row(), 0, 1, 4);
    tabs->addTab(details, QStringLiteral("车辆细节"));

    auto* fees = new QWidget;
    auto* fg = new QGridLayout(fees);
    FormGrid(form_, fg, 1).addAll({
        {"车辆购置税(元)", "Text6", F::Money, "GZS", 12, "0.00"},
        {"上牌费(元)", "Text8", F::Money, "SPF", 12, "0.00"},
        {"备件费(元)", "Text9", F::Money, "BJF", 12, "0.00"},
        {"贷款金额(元)", "Text15", F::Money, "DKJE", 12, "0.00"},
        {"贷款期数", "Text21", F::Number, "DKQS", 12, "1"},
        {"利率(%)", "Text22", F::Number, "LLV", 12, "0.00"},
    });
    // The six fees fill rows 0 to 5; the empty row 6 takes the spare height and keeps them
    // together at the top.
    fg->setRowStretch(6, 1);
    tabs->addTab(fees, QStringLiteral("费用信息"));
    top->addWidget(tabs);

    // 提醒信息
    auto* remind = new QGroupBox(QStringLiteral("提醒信息"), this);
    // The FormGrid is a temporary that lives for this statement only; the layout belongs to the
    // group box and stays.
    FormGrid(form_, new QGridLayout(remind), 2).addAll({
        {"道路运输证号", "Text10", F::Text, "YLF", 20},
        {"审道路运输证时间", "DTPicker3", day, "YSZSJ"},
        {"二级维护时间", "DTPicker4", day, "EJWH"},
        {"首次投保时间", "DTPicker2", day, "YSZ"},
        {"表公里数", "Text17", F::Text, "BS", 0, "1"},
        {"二级保养公里数", "Text18", F::Text, "XBYS", 0, "1"},
        {"缴运管费时间", "DTPicker5", day, "YGF"},
        {"审行驶证时间", "DTPicker6", day, "NSSJ"},
    });
    top->addWidget(remind);

    // One member serves both modes, but the object name differs, so a lookup by name must know the
    // mode.
    okButton = button(QStringLiteral("确定"), add ? "cmdOK" : "Command1", this);
    okButton->setDefault(true);
    cmdCancle = button(QStringLiteral("取消"), "cmdCancle", this);
    QHBoxLayout* buttons = buttonRow({okButton, cmdCancle});
    if (!add) buttons->insertWidget(0, Command9);
    top->addLayout(buttons);

    connect(Command3, &QPushButton::clicked, this, &VehicleForm::addPart);
    connect(cmdCancle, &QPushButton::clicked, this, &QDialog::reject);
}

// With "备胎" in the text and 灭火器 picked, the result is "备胎  灭火器". An empty text gets the two spaces
// in front as well, and picking a part twice lists it twice.
void VehicleForm::addPart() { field("Text16")->setText(text("Text16") + QStringLiteral("  ") + text("Combo6")); }

// One try covers all three calls: the first failure is reported once, and the lists after it stay
// as they were.
void VehicleForm::fillLists() {
    try {
        form_.setItems("Combo4", sellerNames());
        form_.setItems("Combo5", employeeNames());
        form_.setItems("Combo8", shopNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

}  // namespace zarv::app

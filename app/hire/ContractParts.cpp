/*
 * Builds the blocks that the contract and swap windows have in common, as free functions that make
 * widgets, give them their object names and add them to the caller's layout or hand them back as a
 * tab or frame. Amounts and rates go through the window's Form, so its loads and checks reach them
 * by box name. Radio buttons, tick boxes, remarks and push buttons are plain widgets that the
 * caller holds or finds by object name. Nothing is connected here: wiring the returned buttons is
 * left to the window.
 */
#include "app/hire/ContractParts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/Form.h"
#include "app/hire/ContractForm.h"
#include "app/hire/Rental.h"

namespace zarv::app::hire {

namespace {

// A rate box with its caption and the unit after it.
struct RateBox {
    const char* caption;
    const char* captionName;
    const char* box;
    const char* property;
    const char* unit;
    const char* unitName;
    Field field() const {
        // A rate is for reading: its box is disabled, starts at 0.00 and takes its value from the
        // named property when the form loads a record.
        return Field{caption, box, Field::Money, property, 0, QStringLiteral("0.00")}.disabled().labelled(captionName);
    }
};
const RateBox kSelfDriveRates[] = {{"1-7天", "Label54", "Text23", "DailyHireCharge", "(元/日)", "Label55"},
                                   {"8-29天", "Label56", "Text24", "DailyHireChargeW", "(元/日)", "Label57"},
                                   {"30天以上（月租）", "Label52", "Text22", "MonthHireCharge", "(元/月)", "Label59"},
                                   {"超时罚金(小时/元)", "Label51", "Text21", "HourPaiy", "", nullptr},
                                   {"超距罚金(公里/元)", "Label50", "Text20", "UnitPaiy", "", nullptr}};
// Go by the captions, not by the digits in the property names: the half-day rate loads
// MonthHireCharge3, the day rate MonthHireCharge6 and the monthly rate MonthHireCharge12.
const RateBox kDriverRates[] = {{"半日租", "Label44", "Text19", "MonthHireCharge3", "(元/半日)", "Label45"},
                                {"日租", "Label46", "Text18", "MonthHireCharge6", "(元/日)", "Label47"},
                                {"月租", "Label48", "Text17", "MonthHireCharge12", "(元/月)", "Label49"},
                                {"超时罚金(小时/元)", "Label26", "Text15", "HourPaiyD", "", nullptr},
                                {"超距罚金(公里/元)", "Label27", "Text14", "UnitPaiyD", "", nullptr}};

// The array reference fixes the size at five, so a table given a sixth rate no longer compiles
// until this parameter changes too.
QGroupBox* rateFrame(Form& form, const QString& title, const char* name, const RateBox (&boxes)[5]) {
    auto* frame = new QGroupBox(title);
    frame->setObjectName(QString::fromLatin1(name));
    FormGrid grid(form, new QGridLayout(frame), 1);
    for (const RateBox& b : boxes) {
        QHBoxLayout* cell = grid.addCell(b.field());
        // The penalty rows get this label as well, with an empty text, because their unit already
        // stands in the caption.
        cell->addWidget(named<QLabel>(QString::fromUtf8(b.unit), b.unitName));
    }
    return frame;
}

}  // namespace

QGridLayout* gridIn(QBoxLayout* layout) {
    auto* g = new QGridLayout;
    layout->addLayout(g);
    return g;
}

void boundedPopup(QComboBox* list, int rows) {
    list->setMaxVisibleItems(rows);
    // Styles that drop the list down as a menu of every item would pass the screen's height.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

PartyLists rentalLists(QBoxLayout* top) {
    // Braced initialisers are evaluated left to right, so the customer list is added to `top`
    // before the vehicle list; ordinary function arguments would not promise that order.
    return {framedList(top, QStringLiteral("客户信息"), "Frame4", "ListView1",
                       {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"},
                        {"自驾折扣率", "Discount"}, {"代驾折扣率", "DJZK"}, {"账户金额(元)", "Account"},
                        {"客户类型", "CType"}, {"状态", "Status"}, {"备注", "Descriptio"}}),
            framedList(top, QStringLiteral("车辆信息"), "Frame1(1)", "LstHire",
                       {{"车辆型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"},
                        {"位置", "RShopName"}, {"购买时间", "DatePurchased"}})};
}

DriveChoice driveChoice(QGridLayout* grid, int row) {
    DriveChoice d{new QRadioButton(QStringLiteral("自驾")), new QRadioButton(QStringLiteral("代驾")),
                  new QCheckBox(QStringLiteral("半日租"))};
    d.selfDrive->setObjectName(QStringLiteral("Option3"));
    // Radio buttons exclude each other among the children of one parent. 帐户付款 and 现金方式 stand
    // inside Frame2, apart from these two, so choosing a drive mode does not undo the way of
    // paying.
    d.selfDrive->setChecked(true);
    d.withDriver->setObjectName(QStringLiteral("Option4"));
    d.halfDay->setObjectName(QStringLiteral("Check3"));
    grid->addWidget(d.selfDrive, row, 0);
    grid->addWidget(d.withDriver, row, 1);
    grid->addWidget(d.halfDay, row, 2);
    return d;
}

QWidget* rateTab(Form& form) {
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    row->addWidget(rateFrame(form, QStringLiteral("自驾"), "Frame1(2)", kSelfDriveRates));
    row->addWidget(rateFrame(form, QStringLiteral("代驾"), "Frame5", kDriverRates));
    auto* model = new QVBoxLayout;
    for (const Field& f : {Field{"押金(元)", "Text26", Field::Money, "Deposit", 0, QStringLiteral("0.00")}.labelled("Label60"),
                           Field{"日限制公里数", "Text25", Field::Number, "Limit", 0, QStringLiteral("0")}.labelled("Label62")}) {
        // The field is added first, because the label fetched by the field's name on the next line
        // belongs to it.
        QWidget* box = form.add(f, tab);
        model->addWidget(form.label(f.name));
        model->addWidget(box);
    }
    model->addStretch();
    row->addLayout(model);
    return tab;
}

QWidget* remarksTab() {
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    row->addWidget(named<QLabel>(QStringLiteral("备注"), "Label7"), 0, Qt::AlignTop);
    // The remarks box joins no form here; a window has to read and fill it through its object
    // name.
    auto* remarks = new QPlainTextEdit;
    remarks->setObjectName(QStringLiteral("Text4"));
    row->addWidget(remarks);
    return tab;
}

PaymentFrame paymentFrame(Form& form, int amountLength) {
    using namespace contract;
    PaymentFrame p{};
    p.frame = new QGroupBox(QStringLiteral("缴纳金额"));
    p.frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QGridLayout(p.frame);
    FormGrid grid(form, layout, 3);
    // The length limit applies to these four amounts; the next payment day is added without one.
    for (const Field& f : {kRent, kDeposit, kPaid, kOwed}) grid.add(limited(f, amountLength));
    grid.add(kNextPayment);
    // Closes the row in which the last field stands, so that the widgets placed by hand from
    // column 0 do not land on top of it.
    grid.nextRow();
    const int row = grid.row();
    layout->addWidget(named<QLabel>(QStringLiteral("付款方式"), "Label36"), row, 0);
    p.account = new QRadioButton(QStringLiteral("帐户付款"));
    p.account->setObjectName(QStringLiteral("Option1"));
    p.cash = new QRadioButton(QStringLiteral("现金方式"));
    p.cash->setObjectName(QStringLiteral("Option2"));
    p.cash->setChecked(true);
    layout->addWidget(p.account, row, 1);
    layout->addWidget(p.cash, row, 2);
    // The password is a field of the form like the amounts, but it is laid out by hand since it
    // shares its row with the radio buttons and 费用计算.
    QWidget* password = form.add(kPassword, p.frame);
    layout->addWidget(form.label(kPassword.name), row, 3);
    layout->addWidget(password, row, 4);
    p.calculate = button(QStringLiteral("费用计算"), "Command5", p.frame);
    layout->addWidget(p.calculate, row, 5);
    return p;
}

CommitButtons commitButtons(QBoxLayout* layout) {
    CommitButtons b{button(QStringLiteral("确定"), "Command1"), button(QStringLiteral("取消"), "Command2"),
                    button(QStringLiteral("打印"), "Command4")};
    layout->addLayout(buttonRow({b.ok, b.cancel, b.print}));
    return b;
}

}  // namespace zarv::app::hire

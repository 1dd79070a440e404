#include "app/hire/ContractParts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/Form.h"
#include "app/common/NullableDate.h"

namespace zarv::app::hire {

namespace {

QLabel* caption(const char* text, const char* name) {
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

DriveChoice driveChoice(QGridLayout* grid, int row) {
    DriveChoice d{new QRadioButton(QStringLiteral("自驾")), new QRadioButton(QStringLiteral("代驾")),
                  new QCheckBox(QStringLiteral("半日租"))};
    d.selfDrive->setObjectName(QStringLiteral("Option3"));
    d.selfDrive->setChecked(true);
    d.withDriver->setObjectName(QStringLiteral("Option4"));
    d.halfDay->setObjectName(QStringLiteral("Check3"));
    grid->addWidget(d.selfDrive, row, 0);
    grid->addWidget(d.withDriver, row, 1);
    grid->addWidget(d.halfDay, row, 2);
    return d;
}

PaymentFrame paymentFrame(int amountLength) {
    PaymentFrame p{};
    p.frame = new QGroupBox(QStringLiteral("缴纳金额"));
    p.frame->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(p.frame);
    const auto amount = [&](const char* text, const char* labelName, const char* name, int row, int col) {
        grid->addWidget(caption(text, labelName), row, col);
        auto* b = new QLineEdit(QStringLiteral("0.00"), p.frame);
        b->setObjectName(QString::fromLatin1(name));
        if (amountLength) b->setMaxLength(amountLength);
        b->setAlignment(Qt::AlignRight);
        grid->addWidget(b, row, col + 1);
        return b;
    };
    p.rent = amount("租金总计(元)", "Label17", "Text8", 0, 0);
    p.deposit = amount("实交押金(元)", "Label18", "Text10", 0, 2);
    p.paid = amount("本次交款(元)", "Label19", "Text9", 0, 4);
    amount("欠费金额(元)", "Label37", "Text1", 1, 0)->setEnabled(false);
    grid->addWidget(caption("下次缴款时间", "Label38"), 1, 2);
    p.nextPayment = makeControl<NullableDate>({"", "DTPicker5", Field::NullableDate}, p.frame);
    p.nextPayment->setEnabled(false);
    grid->addWidget(p.nextPayment, 1, 3);
    grid->addWidget(caption("付款方式", "Label36"), 2, 0);
    p.account = new QRadioButton(QStringLiteral("帐户付款"));
    p.account->setObjectName(QStringLiteral("Option1"));
    p.cash = new QRadioButton(QStringLiteral("现金方式"));
    p.cash->setObjectName(QStringLiteral("Option2"));
    p.cash->setChecked(true);
    grid->addWidget(p.account, 2, 1);
    grid->addWidget(p.cash, 2, 2);
    grid->addWidget(caption("账户密码", "Label61"), 2, 3);
    auto* password = new QLineEdit(p.frame);
    password->setObjectName(QStringLiteral("Text36"));
    password->setMaxLength(100);
    password->setEchoMode(QLineEdit::Password);
    grid->addWidget(password, 2, 4);
    p.calculate = button(QStringLiteral("费用计算"), "Command5", p.frame);
    grid->addWidget(p.calculate, 2, 5);
    return p;
}

CommitButtons commitButtons(QBoxLayout* layout) {
    CommitButtons b{button(QStringLiteral("确定"), "Command1"), button(QStringLiteral("取消"), "Command2"),
                    button(QStringLiteral("打印"), "Command4")};
    layout->addLayout(buttonRow({b.ok, b.cancel, b.print}));
    return b;
}

}  // namespace zarv::app::hire

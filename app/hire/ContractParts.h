#pragma once
// What the contract and swap windows are built of alike: the drive mode, the
// 缴纳金额 frame (Frame2) and the row of 确定, 取消 and 打印.
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zarv::app {
class NullableDate;
}

namespace zarv::app::hire {

// 自驾 (Option3, checked), 代驾 (Option4) and 半日租 (Check3) in the first
// three columns of the grid's row.
struct DriveChoice {
    QRadioButton* selfDrive;
    QRadioButton* withDriver;
    QCheckBox* halfDay;
};
DriveChoice driveChoice(QGridLayout* grid, int row);

// Rent (Text8), deposit (Text10), paid (Text9) and owed (Text1, disabled),
// each at "0.00"; the next payment day (DTPicker5, empty and disabled); 帐户付款
// (Option1) or 现金方式 (Option2, checked); the account password (Text36) and
// 费用计算 (Command5). The amounts take `amountLength` characters, 0 for any.
struct PaymentFrame {
    QGroupBox* frame;
    QLineEdit* rent;
    QLineEdit* deposit;
    QLineEdit* paid;
    NullableDate* nextPayment;
    QRadioButton* account;
    QRadioButton* cash;
    QPushButton* calculate;
};
PaymentFrame paymentFrame(int amountLength);

// 确定 (Command1), 取消 (Command2) and 打印 (Command4) at the right end of a
// row added to `layout`.
struct CommitButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* print;
};
CommitButtons commitButtons(QBoxLayout* layout);

}  // namespace zarv::app::hire

#pragma once
// What the contract and swap windows are built of alike: the drive mode, the
// rate tab "车辆费用列表", the remarks tab, the 缴纳金额 frame (Frame2) and the
// row of 确定, 取消 and 打印. The boxes are fields of the window's form.
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zarv::app {
class Form;
}

namespace zarv::app::hire {

struct PartyLists;

// A grid added to `layout`, for a FormGrid.
QGridLayout* gridIn(QBoxLayout* layout);
// A long pick list (the start's hours and minutes) whose popup shows `rows`
// items at a time with a scroll bar, in every style.
void boundedPopup(QComboBox* list, int rows);

// The customer (Frame4 "客户信息", ListView1) and the vehicle (Frame1(1)
// "车辆信息", LstHire) of renting out and of a swap, added to `top`.
PartyLists rentalLists(QBoxLayout* top);

// 自驾 (Option3, checked), 代驾 (Option4) and 半日租 (Check3) in the first
// three columns of the grid's row.
struct DriveChoice {
    QRadioButton* selfDrive;
    QRadioButton* withDriver;
    QCheckBox* halfDay;
};
DriveChoice driveChoice(QGridLayout* grid, int row);

// The model's rates, shown only: the frames 自驾 (Frame1(2)) and 代驾 (Frame5),
// then the model's deposit (Text26) and daily distance (Text25); each box at
// "0" with the price property a load of the rates puts in.
QWidget* rateTab(Form& form);

// 备注 (Label7) beside the remarks Text4, several lines.
QWidget* remarksTab();

// Rent (Text8), deposit (Text10), paid (Text9) and owed (Text1, disabled),
// each at "0.00"; the next payment day (DTPicker5, empty and disabled); 帐户付款
// (Option1) or 现金方式 (Option2, checked); the account password (Text36) and
// 费用计算 (Command5). The amounts take `amountLength` characters, 0 for any.
struct PaymentFrame {
    QGroupBox* frame;
    QRadioButton* account;
    QRadioButton* cash;
    QPushButton* calculate;
};
PaymentFrame paymentFrame(Form& form, int amountLength);

// 确定 (Command1), 取消 (Command2) and 打印 (Command4) at the right end of a
// row added to `layout`.
struct CommitButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* print;
};
CommitButtons commitButtons(QBoxLayout* layout);

}  // namespace zarv::app::hire

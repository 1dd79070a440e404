#pragma once
// The fleet vehicle's fields, laid out once: the add dialog and the modify
// dialog are this form with their own lists, checks and save.
#include <QDialog>

#include "app/main/Windows.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zarv::app {

class NullableDate;

class VehicleForm : public QDialog {
    Q_OBJECT
public:
    // "增加": the spare-parts text, two spaces and the part picked.
    void addPart();

protected:
    enum class Mode { Add, Modify };
    VehicleForm(Mode mode, const WindowContext& context);

    // Sellers, employees and shops, each in the order the call gives them.
    void fillLists();
    // The refill of the page that opened the form, after a write; false when
    // it failed (shown).
    bool refillPage();
    QString fieldText(QComboBox* box) const;

    QComboBox* Combo1;  // make
    QComboBox* Combo2;  // model
    QComboBox* Combo3;  // colour
    QComboBox* Combo4;  // seller
    QComboBox* Combo5;  // operator
    QComboBox* Combo6;  // spare parts to add
    QComboBox* Combo7;  // source
    QComboBox* Combo8;  // shop
    QLineEdit* txtNumber;
    QLineEdit* Text3;   // engine number
    QLineEdit* Text4;   // frame number
    QLineEdit* Text24;  // seats
    QLineEdit* txtCharge;
    QLineEdit* Text16;        // spare parts
    QLineEdit* Text5;         // remark
    QLineEdit* Text6;         // purchase tax
    QLineEdit* Text8;         // plate fee
    QLineEdit* Text9;         // spare-parts cost
    QLineEdit* Text15;        // loan amount
    QLineEdit* Text21;        // loan terms
    QLineEdit* Text22;        // interest rate
    QLineEdit* Text10;        // road-transport permit number
    QLineEdit* Text17;        // odometer
    QLineEdit* Text18;        // second-level service kilometres
    NullableDate* DTPicker1;  // registration
    NullableDate* DTPicker2;  // first insurance
    NullableDate* DTPicker3;  // permit review
    NullableDate* DTPicker4;  // second-level maintenance
    NullableDate* DTPicker5;  // transport-management fee
    NullableDate* DTPicker6;  // driving-licence review
    QPushButton* photoButtons[6];
    QPushButton* okButton;
    QPushButton* cmdCancle;
    QPushButton* Command9;  // 设置 (add) or 查看租车记录 (modify)
    QTabWidget* tabs;
    const WindowContext context_;
};

}  // namespace zarv::app

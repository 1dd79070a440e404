#pragma once
// The other-fee print (frmOtherFeePrint): every fee, or those of one plate,
// fee name or clerk, or of a date scope (the last N months, the last N days,
// between two days), each printed by its member of the other-fee family.
#include <QDate>
#include <QDialog>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zarv::app {

struct WindowContext;

class frmOtherFeePrint : public QDialog {
    Q_OBJECT
public:
    explicit frmOtherFeePrint(QWidget* parent = nullptr);

    // 打印: checks the chosen criterion, prints its report; false when
    // refused, when nothing is chosen or when the print failed.
    bool print();
    // A click on 车牌号, 费用名称, 经办人 or 时间.
    void chosen(QAbstractButton* option);

private:
    void fill(QComboBox* box, const QStringList& entries);
    void enableScopes();
    // The start day of the months or days scope; none when its count is no whole number.
    std::optional<QDate> startDay(QLineEdit* count, bool months) const;

    QRadioButton *Option4, *Option5, *Option6, *Option7, *Option8;
    QRadioButton *Option1, *Option2, *Option3;
    QComboBox *Combo1, *Combo2, *Combo3;
    QLineEdit *Text1, *Text2;
    QLabel *Label2, *Label3;
    QDateEdit *DTPicker1, *DTPicker2;
};

}  // namespace zarv::app

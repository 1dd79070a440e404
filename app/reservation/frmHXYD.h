#pragma once
// The candidate reservation "候选预定": a customer's wish for a model on the
// days of the vehicle choice when no vehicle was chosen, with the pickup
// shop, a driver wish and the hours within which the customer gets an answer.
// A stored candidate closes the vehicle choice too (the dialog accepts).
#include <QDialog>

#include "app/main/Windows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zarv::app {

class Choice;
class PageList;
class frmOrdCarPr;

class frmHXYD : public QDialog {
    Q_OBJECT
public:
    frmHXYD(const WindowContext& context, const frmOrdCarPr& choice);

    void save();   // Command1 "确定"
    bool print();  // Command4 "打印"
    QString answerTime() const;  // DFSJ: the pickup moved on by 24 or 48 hours, "" otherwise
    Choice* employee() const { return employee_; }

private:
    const WindowContext context_;
    const frmOrdCarPr& choice_;
    PageList* customer_;
    QLabel* status_;
    QLineEdit* number_;
    QComboBox* shop_;
    QLineEdit* remarks_;
    QComboBox* hours_;
    QCheckBox* driver_;
    Choice* employee_;
    QPushButton* ok_;
};

}  // namespace zarv::app

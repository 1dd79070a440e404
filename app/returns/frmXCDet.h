#pragma once
// The new contract of a swap "换车细节": the same customer, the chosen
// vehicle, billing from now to the planned return day, self-drive or with
// driver, the rent by the shared tariff, the deposit and the payment (cash
// or the member account). "确定" stores it through the renting-out commit,
// in one unit; "打印" prints the stored contract.
#include <QDialog>

#include "app/main/Windows.h"
#include "data/fleet/Tariff.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zarv::app {
class NullableDate;
class PageList;
}  // namespace zarv::app

namespace zarv::app::returns {

class frmXCDet : public QDialog {
    Q_OBJECT
public:
    frmXCDet(const WindowContext& context, int customerId, int vehicleItemId);

    void recomputePeriod();  // day count, tier, planned return
    void calculate();        // Command5 "费用计算"
    void commit();           // Command1 "确定"
    void print();            // Command4 "打印"

    QLineEdit* box(const char* name) const;
    QString text(const char* name) const;
    QDateEdit* returnDay() const { return end_; }
    QRadioButton* withDriver() const { return withDriver_; }
    QCheckBox* halfDay() const { return halfDay_; }
    QRadioButton* fromAccount() const { return account_; }
    QComboBox* clerk() const { return clerk_; }

private:
    void build();
    void load();
    HireMode mode() const;
    void amountChanged(QLineEdit* b);

    const WindowContext context_;
    const int customerId_;
    const int vehicleItemId_;
    QString number_;
    PageList* customers_ = nullptr;
    PageList* vehicles_ = nullptr;
    QDateEdit* end_ = nullptr;
    QRadioButton* selfDrive_ = nullptr;
    QRadioButton* withDriver_ = nullptr;
    QCheckBox* halfDay_ = nullptr;
    QRadioButton* account_ = nullptr;
    QComboBox* clerk_ = nullptr;
    QPlainTextEdit* remarks_ = nullptr;
    NullableDate* nextPayment_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace zarv::app::returns

#pragma once
// The new contract of a swap "换车细节": the same customer, the chosen
// vehicle, billing from now to the planned return day, self-drive or with a
// driver (picked in the driver area), both carried over from the contract it
// replaces, the rent by the shared tariff, the deposit and the payment (cash
// or the member account). "确定" stores it through the renting-out commit,
// in one unit; "打印" prints the stored contract.
#include "app/common/Form.h"
#include "app/hire/ContractForm.h"
#include "app/main/Windows.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zarv::app {
class PageList;
}  // namespace zarv::app

namespace zarv::app::hire {
class DriverArea;
}

namespace zarv::app::returns {

// What the new contract of a swap carries over from the one it replaces.
struct SwapTerms {
    HireMode mode = HireMode::SelfDrive;
    QDateTime plannedReturn;  // invalid, or before today: tomorrow
};

class frmXCDet : public FormDialog {
    Q_OBJECT
public:
    frmXCDet(const WindowContext& context, int customerId, int vehicleItemId, const SwapTerms& terms = {});

    void recomputePeriod();  // day count, tier, planned return
    void calculate();        // Command5 "费用计算"
    void commit();           // Command1 "确定"
    void print();            // Command4 "打印"

    QLineEdit* box(const char* name) const { return field(name); }
    QDateEdit* returnDay() const;
    QRadioButton* withDriver() const { return withDriver_; }
    QCheckBox* halfDay() const { return halfDay_; }
    QRadioButton* fromAccount() const { return account_; }
    QComboBox* clerk() const;
    hire::DriverArea* driverArea() const { return driver_; }

private:
    void build();
    void load(const SwapTerms& terms);

    const WindowContext context_;
    hire::ContractForm contract_;
    hire::PartyLists lists_{};
    QRadioButton* withDriver_ = nullptr;
    QCheckBox* halfDay_ = nullptr;
    QRadioButton* account_ = nullptr;
    hire::DriverArea* driver_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace zarv::app::returns

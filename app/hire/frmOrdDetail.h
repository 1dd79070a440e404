#pragma once
// The rental contract window "租车细节": the customer and vehicle chosen, the
// period, mode and tier, the rates of the model, the amounts and the payment.
// "费用计算" prices the rental by the tariff, every change of the period, the
// mode or an amount recomputes what depends on it, and "确定" stores the
// contract in one unit (a refusal or failure stores nothing and leaves it
// enabled). "打印" prints the contract the database holds under the number.
#include <functional>

#include "app/common/Form.h"
#include "app/hire/ContractForm.h"
#include "app/hire/Rental.h"
#include "app/main/Windows.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace zarv::app {
class PageList;
}  // namespace zarv::app

namespace zarv::app::hire {

class DriverArea;

class frmOrdDetail : public FormDialog {
    Q_OBJECT
public:
    // `committed` runs once the contract is stored.
    frmOrdDetail(const WindowContext& context, const RentalContext& rental, std::function<void()> committed = {});

    void recomputePeriod();  // day count, tier, planned end
    void calculate();        // Command5 "费用计算"
    void commit();           // Command1 "确定"
    virtual void print();    // Command4 "打印"

    // The customer's stored number (contract, account, receipt, reminder).
    const QString& customerNumber() const { return contract_.parties().customerNumber; }
    DriverArea* driverArea() const { return driver_; }

protected:
    // Another window over the same contract: its name and caption, with the
    // departure readings in place of the typed daily rent and days.
    frmOrdDetail(const WindowContext& context, const RentalContext& rental, const char* name, const QString& caption,
                 std::function<void()> committed, bool departure);
    // Whether the user may store it, said when not.
    virtual bool mayCommit() { return true; }
    // Stores the contract; a window that stores more with it in the same unit overrides.
    virtual RentalOutcome store(ZarvDBCall& call, const RentalContract& c, const QDateTime& now);
    const WindowContext& context() const { return context_; }

private:
    void build(bool departure);
    void load();
    std::vector<FieldCheck> checks() const;

    const WindowContext context_;
    const RentalContext rental_;
    std::function<void()> committed_;
    ContractForm contract_;
    PartyLists lists_{};
    QRadioButton* withDriver_ = nullptr;
    QCheckBox* halfDay_ = nullptr;
    DriverArea* driver_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace zarv::app::hire

#pragma once
// The confirmation form of a reservation, "预定生效": the reservation's
// customer and vehicle, a contract number, the day count and its tier of six
// (a day rate up to a twelve-month rate), the payment in cash or from the
// member account. "确定" needs the right to convert reservations and stores
// the contract through the conversion of frmYDToOK1, with this form's tier,
// rent and driver. Nothing opens it.
#include <optional>

#include "app/common/Form.h"
#include "app/hire/ContractForm.h"
#include "app/hire/Rental.h"
#include "app/main/Windows.h"
#include "platform/db/Decimal.h"

class QLineEdit;
class QPushButton;

namespace zarv::app {

class Choice;
class PageList;
namespace hire {
class DriverArea;
}

// The six tiers by the day count: "日租" up to 29 days, then "月租", "二月租",
// "三月租", "半年租" and from 365 "年租"; "" below one day.
QString confirmationTier(int days);
// The rates of the six tiers, in their order.
struct ConfirmationRates {
    Decimal rate[6];
};
// A day tier: discount × rate × days; a month tier of k months from s days:
// discount × (p × (days − s)) + discount × k × rate, p the rate over 30 to a
// whole yuan (an exact half to the even neighbour). Exact; none for no tier.
std::optional<Decimal> confirmationRent(const ConfirmationRates& r, const QString& tier, int days,
                                        const Decimal& discount);

class frmYDToOK : public FormDialog {
    Q_OBJECT
public:
    explicit frmYDToOK(const WindowContext& context);

    void recount();    // day count and tier
    void calculate();  // Command5 "费用计算"
    void commit();     // Command1 "确定"
    bool print();      // Command4 "打印"
    QLineEdit* box(const char* name) const { return field(name); }
    QString labelText(const char* name) const;
    Choice* employee() const { return employee_; }
    hire::DriverArea* driverArea() const { return driver_; }

private:
    frmYDToOK(const WindowContext& context, const hire::RentalContext& reservation);

    const WindowContext context_;
    const int yuDingId_;
    hire::ContractForm contract_;
    hire::DriverArea* driver_;
    Choice* employee_;
    QPushButton* ok_;
};

}  // namespace zarv::app

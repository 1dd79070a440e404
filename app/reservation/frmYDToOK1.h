#pragma once
// A reservation into a rental, "预订生效": the contract window over the
// reservation's customer and vehicle, billed from today, with the departure
// readings typed. "确定" needs the right to convert reservations; it closes the
// reservation and stores the contract, its payment, receipt and reminder in
// one transaction; a reservation converted or cancelled meanwhile is refused.
// Its driver picker is frmDriverSerachPr.
#include "app/hire/frmOrdDetail.h"

namespace zarv::app {

class frmYDToOK1 : public hire::frmOrdDetail {
    Q_OBJECT
public:
    explicit frmYDToOK1(const WindowContext& context);
    // The contract, the handover sheet, the full contract and the inspection sheet, one after another.
    void print() override;

protected:
    bool mayCommit() override;
    RentalOutcome store(ZarvDBCall& call, const RentalContract& c, const QDateTime& now) override;

private:
    const int yuDingId_;
};

// The customer and vehicle of a reservation (none when it is gone).
hire::RentalContext reservationRental(int yuDingId);

}  // namespace zarv::app

#pragma once
// Reservations and candidate reservations, the vehicles offered for a
// reservation, the figures and writes of a settlement at return, the
// single-call returns and the hire views by customer, hire and employee.
//
// A reservation holds one vehicle for a span of time that shares no instant
// with another reservation of the vehicle and starts after the vehicle's open
// contract ends (its planned return, or now when that has passed). Open
// contracts have an empty status, settled ones "完成". Reservation, candidate
// and contract numbers are passed whole, up to 66 characters; dates as date
// values or text ("2024-05-03 9:30:00" and the like), stored as ISO text.
#include "data/frame/Conditions.h"
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT ReservationAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/reservation/Reservation.def"
#define ZARV_METHODS_DECLARE
#include "data/reservation/Returns.def"
};

}  // namespace zarv

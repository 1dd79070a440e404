#pragma once
// A reservation becoming a rental: the reservation closed, its "预定" vehicle
// freed for the guarded hire write, and the contract stored by the renting-out
// commit, all in one transaction that takes the vehicle's row before it reads
// the reservation. A reservation converted or cancelled meanwhile (also while
// this waited for the vehicle) is refused, so two desks converting one reservation store one
// contract; a contract span that meets another reservation of the vehicle is
// refused; any refusal or failure leaves account, reservation and vehicle as
// they were. The vehicle must stand at the converting desk's shop, as for
// renting it out.
#include <QDateTime>

#include "data/hire/RentalCommit.h"

namespace zarv {

inline const QString kReservationGoneText = QStringLiteral("该预定已生效或已取消，不能再次生效。");
inline const QString kReservationTakenText = QStringLiteral("对不起，该车在所选时间段已被预定。");

// Commits the contract for the reservation `yuDingId` at the desk of `shop`; an
// engine error (the reservation gone, its vehicle at another shop, another
// desk's contract) is thrown after the rollback.
ZARVDLL_EXPORT RentalOutcome convertReservation(ZarvDBCall& call, int yuDingId, const RentalContract& c,
                                                const QString& shop, const QDateTime& now,
                                                const RentalStepHook& hook = {});

}  // namespace zarv

#pragma once
// ZarvDBCall: the data-access class the program uses. One object is one
// database connection, from creation to release. Its methods are declared by
// subsystem, each a class over the frame in its own folder under data/, all
// joined here.
//
// A method is a short declaration run by the frame (data/frame/Method.h):
//
//   Collection<Employee> UsersAccess::ShowWZByUN(const QString& sUserN) {
//       static const Query<Employee> q{statement("select Posi from Employee where UserN = ?",
//                                                {{"@UserN", adVarWChar, 25}}), "Posi"};
//       return run(q, {sUserN});
//   }
#include "data/customers/CustomersAccess.h"
#include "data/fleet/FleetAccess.h"
#include "data/hire/HireAccess.h"
#include "data/reservation/ReservationAccess.h"
#include "data/refuel/RefuelAccess.h"
#include "data/users/UsersAccess.h"
#include "data/vehicles/VehiclesAccess.h"
// Membership and accounts.
#include "data/members/MembersAccess.h"
// Insurance and accidents.
#include "data/insurance/InsuranceAccess.h"
// Repairs.
#include "data/repair/RepairAccess.h"
// The service desk and the side businesses.
#include "data/desk/DeskAccess.h"
// Cost and income analysis, other fees and management fees.
#include "data/analysis/AnalysisAccess.h"

namespace zarv {

class ZARVDLL_EXPORT ZarvDBCall : public UsersAccess,
                                  public VehiclesAccess,
                                  public FleetAccess,
                                  public CustomersAccess,
                                  public HireAccess,
                                  public ReservationAccess,
                                  public MembersAccess,
                                  public RefuelAccess,
                                  public InsuranceAccess,
                                  public RepairAccess,
                                  public DeskAccess,
                                  public AnalysisAccess {
public:
    ZarvDBCall() = default;
};

}  // namespace zarv

// The vehicle exchange: ZarvDBCall1, a data-access class of its own.
#include "data/exchange/ZarvDBCall1.h"

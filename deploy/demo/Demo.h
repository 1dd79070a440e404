#pragma once
// The demo data of `zarvdb demo`, for a look at the program: shops, sellers,
// makes, models with prices and vehicles, customers with open, extended,
// overdue and settled contracts, reservations, members with their accounts,
// reminders, deposits and blacklist entries, drivers, the tax rate and driver
// fee, the demo users manager and clerk, refuellings, parts dealers, parts,
// stock and issues, repair shops and repairs, insurers, policies and
// accidents, violations, plate notes, the e-police deposit, transfers, a
// transfer request and a loan, service-desk and side-business records, other
// fees and management fees over two years. Every amount is read back from
// its column as a decimal, so both engines hold the same figures.
#include <QDate>
#include <QString>
#include <optional>

#include "data/ZarvExport.h"

namespace zarv {
class ZarvDBCall;
}

namespace zarv::deploy {

// The rights of the program, numbered from 0.
constexpr int kRightCount = 148;

struct DemoLoaded {
    int vehicles = 0;        // the vehicles stored, the borrowed one among them
    bool logins = false;     // the demo users manager and clerk can log in
    QString member;          // the member whose account got a password of its own
    QString memberPassword;  // that password, to be told once
};

// Loads the demo into a database without vehicles, dated from `today`; the demo
// users log in with `userPassword` (empty: they get no login). nullopt, with
// nothing loaded, when the database holds vehicles already. All in one unit: a
// failure (a lost connection, a refusal) throws and leaves nothing of the demo.
ZARVDLL_EXPORT std::optional<DemoLoaded> loadDemo(ZarvDBCall& call, const QDate& today, const QString& userPassword);

}  // namespace zarv::deploy

#pragma once
// A payment taken on an open payment reminder, as one unit: the contract's
// vehicle row first (as a settlement, an extension and a correction take it),
// then the contract's total paid in advance (hirefee), then the reminders and
// the receipt. A settlement that went ahead has closed the reminder, and the
// payment is refused; one that comes after finds the payment in what was paid.
#include <QString>
#include <QVariant>

#include "data/ZarvExport.h"
#include "platform/db/Decimal.h"

namespace zarv {

class ZarvDBCall;

struct ReminderPayment {
    int reminderId = 0;
    QString pactId;      // the reminder's contract number
    Decimal amount;      // paid now
    Decimal owedAfter;   // what the new reminder holds as still owed
    QString nextDue;     // the new reminder's date
    QString paidOn;      // the payment's date as the window shows it
    QString way;         // 付款方式
    QString customerNumber, customerName, phone;
    QString plate;       // the reminder's plate; the vehicle's own when the contract names one
    QString clerk;       // the logged-in user's name
};

// Stores the payment; `now` dates the receipt. Gives the new reminder's ID. A
// refusal (the reminder paid or closed meanwhile) or an engine error is thrown
// after the unit was rolled back, so nothing of it is stored.
ZARVDLL_EXPORT QVariant payReminder(ZarvDBCall& call, const ReminderPayment& p, const QString& now);

}  // namespace zarv

#pragma once
// Membership and accounts: payment reminders (fktx) and the payments recorded
// on them, the contract's total paid in advance, deposits held against traffic
// violations (dzyj), the blacklist and bad records (hmd), member points,
// customers in arrears, the member lists, stored-value top-ups (czjl) and
// receipts (skjl), the member account's password and the points rate.
//
// The member account keeps its balance twice, in jf.ZHYE and customer.Account;
// every write here changes both or neither. Its password is stored as an
// Argon2id hash and never leaves the library: the account rule (IsInitialMM,
// VerifyMM, CheckMMPay) reads it from the database at the call.
//
// Customer numbers are passed whole, up to 50 characters, contract numbers up
// to 66. Lists cover every shop.
#include <QDateTime>

#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

// What the account rule refuses a payment from a member account for, in the
// order it checks; None lets the payment go on.
enum class AccountRefusal {
    None,
    InitialPassword,  // the account still has its initial password
    BalanceShort,     // the amount is more than the balance
    WrongPassword,    // the typed password is not the account's
};

// The message a window shows for a refusal ("" for None).
ZARVDLL_EXPORT QString accountRefusalText(AccountRefusal r);

// The receipt number of a top-up made at `at`.
ZARVDLL_EXPORT QString receiptNumber(const QDateTime& at);

class ZARVDLL_EXPORT MembersAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/members/Members.def"

private:
    // The member account of a number, read by `read`; a number without one fails.
    JFXF memberAccount(const MethodDef& read, const QString& number) const;
    // Whether the typed password is the stored one's; an old form that matches is
    // replaced by its hash.
    bool matches(const QString& number, const QString& stored, const QString& typed) const;
};

}  // namespace zarv

/*
 * Runs the member queries that need more than their table definition, and applies the password
 * rule of the member account. The searches check or convert their input first, then run a fixed
 * method or a ConditionSearch built here. For passwords, memberAccount reads the balance and the
 * stored text, isInitial sorts out accounts still on their opening password, and matches compares
 * the typed one with a hash or with the older form. An old form that matches is replaced by a hash
 * on the spot, so a mere verification can write to the database.
 */
#include "data/members/MembersAccess.h"

#include "data/frame/Blank.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/hire/Searches.h"
#include "data/users/PasswordHash.h"
#include "platform/db/Decimal.h"
#include "platform/settings/Settings.h"

namespace zarv {

namespace {

using hire::kPactID;

// The columns of each list in the order of the record's properties, which a record
// stores in that order.
const char* const kReminder = "SN, Phone, MC, BH, FKFS, Descri, DateOn, YK, JK, HTBH, ID";
const char* const kDeposit = "TKSJ, WZ, SN, TK, Descri, DateOff, DateOn, YJ, MC, BH, HTBH, ID";
// A blacklist entry; a bad record also has the lifting.
const char* const kEntry = "Descri, ShenHe, DateOn, CLJG, Reason, Phone, Address, CustomerNumber, CustomerName, ID";
const char* const kBadRecord =
    "Descri, Employee, ShenHe, DateOff, DateOn, CLJG, Reason, Phone, Address, CustomerNumber, CustomerName, ID";
const char* const kPoints = "ID, CustomerName, Address, Phone, CustomerNumber, Email, CType, Status, LJGLS, JF, Account, Discount";
const char* const kArrears = "ID, CustomerNumber, CustomerName, Address, Phone, CType, Status, ShenHe, Account, Descriptio";
// The twelve columns the three member lists start with. The lists are joined to it as adjacent
// string literals, so each continuation must begin with a comma.
#define ZARV_MEMBER_COLUMNS \
    "ID, CustomerName, CustomerNumber, Address, Phone, Email, Discount, CType, Status, ShenHe, Account, Descriptio"
const char* const kMembers = ZARV_MEMBER_COLUMNS
    ", Licence, Card, Sex, Age, Dphone, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, Image1, Image2, Image3, "
    "Image4, LJGLS, JF";
const char* const kIndividualMembers = ZARV_MEMBER_COLUMNS ", Delegate, PostID, Contract, Fax";
const char* const kCompanyMembers = ZARV_MEMBER_COLUMNS ", Delegate, PostID, Contract, Fax, MyBank, BankNumber, Charter";
#undef ZARV_MEMBER_COLUMNS
const char* const kTopUp = "CusName, CusBH, Descri, Employee, DateOn, JE, ID";
const char* const kReceipt = "BH, CusName, CusBH, SK, DateOn, Employee, ID";

}  // namespace

// Expands the method list for this class; the header includes the same list with
// ZARV_METHODS_DECLARE to declare the methods.
#define ZARV_CLASS MembersAccess
#include "data/members/Members.def"

namespace {

const Columns<FKTX> reminderColumns{kReminder};

// The day a due date falls on, as its ISO date; none for an empty value, which matches no row.
QVariant dueDay(const QVariant& value) {
    if (isBlank(value)) return QVariant();
    // A text that is no date is refused with a message, whereas a blank one quietly finds nothing.
    const std::optional<DateText> d = readDateText(value);
    if (!d)
        throw db::DbError(db::errc::TypeMismatch,
                          QStringLiteral("付款时间不是有效的日期：“%1”。").arg(value.toString()));
    return d->isoDate();
}

// A bound of a period that must be given.
QVariant requiredWhen(const QVariant& value, const QString& caption) {
    // Unlike dueDay, a blank is an error here, and the caption tells the user which bound is
    // missing.
    if (isBlank(value)) throw db::DbError(db::errc::TypeMismatch, QStringLiteral("%1不能为空。").arg(caption));
    return hire::storedWhen(value, caption);
}

// "<head> where CusBH contains the text order by <key>": an empty text takes every row
// whose number holds a value.
ConditionSearch numberContains(const char* head, const QString& typed, const char* order) {
    // Called only for its refusal; the result is dropped. The limit of 50 applies to the text as
    // typed, while the pattern bound below may be longer and therefore has no size of its own.
    db::convertParameter(QStringLiteral("@CusBH"), adWChar, 50, typed);  // refuses a text over the size
    ConditionSearch s(head);
    s.bind(qPrintable(QStringLiteral("where ") + containsSql(QStringLiteral("CusBH"))), {"@CusBH", adVarWChar, 0},
           containsPattern(typed));
    s.text(order);
    return s;
}

// The initial password of new accounts, a setting without a default.
QString initialPassword() {
    return settings::getSetting(settings::kApp, settings::kSection, QStringLiteral("DB_CSMM")).trimmed();
}

// Empty (as this system opens an account) or the initial password in clear.
bool isInitial(const QString& stored) {
    // An empty stored password counts as initial, so such an account can neither verify nor pay
    // until a password is set.
    if (stored.isEmpty()) return true;
    // A hash cannot be compared with the setting as text. It is taken as the member's own
    // password, which holds because ModifyMM refuses the initial one before hashing.
    if (isHashedPassword(stored)) return false;
    const QString initial = initialPassword();
    return !initial.isEmpty() && stored == initial;
}

// One digit pass of the old form: the text reversed, each character's position
// added to its code, the digits read back two at a time as the codes, less one,
// of the result.
QString digitPass(const QString& x) {
    QString digits;
    const qsizetype n = x.size();
    // For "12" the sums are 50+1 and 49+2, giving the digits "5151"; read back as 51 and 51, plus
    // one, they make "44". A sum may have three digits: "z" gives 123, which is split into 12 and
    // 3, so the result can be longer than the input.
    for (qsizetype i = 1; i <= n; ++i) digits += QString::number(i + x[n - i].unicode());
    QString out;
    for (qsizetype at = 0; at < digits.size(); at += 2) out += QChar(char16_t(digits.mid(at, 2).toInt() + 1));
    return out;
}

// The form older accounts kept a password in ("1" gives "51"); ASCII passwords only.
QString oldForm(const QString& typed) {
    // The null text returned here cannot match, because matches has already turned away accounts
    // with an empty stored password.
    for (QChar c : typed)
        if (c.unicode() > 127) return QString();
    // For "1" the first pass gives "3" (50, then 51) and the second "5" (52, then 53). The loop
    // below takes twice the position from the code, 53 - 2, which yields "51".
    const QString twice = digitPass(digitPass(typed));
    QString out;
    for (qsizetype k = 1; k <= twice.size(); ++k) out += QString::number(int(twice[k - 1].unicode()) - 2 * int(k));
    return out;
}

// The old value in the condition keeps a password changed since the read from being overwritten.
// The markers are filled by position: new hash, customer number, old text.
const MethodDef kRehash = statement("update jf set MM = ? where CustomerNumber = ? and MM = ?",
                                    {{"@mm", adWChar, 100}, {"@CustomerNumber", adWChar, 50}, {"@old", adWChar, 0}});

}  // namespace

QString accountRefusalText(AccountRefusal r) {
    switch (r) {
        case AccountRefusal::None:
            break;
        case AccountRefusal::InitialPassword:
            return QStringLiteral("该会员还未修改缺省密码,操作无法进行,请先修改密码。");
        case AccountRefusal::BalanceShort:
            return QStringLiteral("帐户余额小于本次应收款金额。");
        case AccountRefusal::WrongPassword:
            return QStringLiteral("输入的密码错误,请重新输入。");
    }
    // Reached for None, and also for a value added to the enum without a case of its own.
    return QString();
}

QString receiptNumber(const QDateTime& at) { return documentNumber(QStringLiteral("SKD"), at); }

Collection<FKTX> MembersAccess::ShowFKTX(const QVariant& sWHDate) {
    return run(reminderColumns, methods::ShowFKTX, {dueDay(sWHDate)});
}

Collection<FKTX> MembersAccess::ShowFKTXByCBH(const QVariant& sWHDate, const QVariant& sBH) {
    return run(reminderColumns, methods::ShowFKTXByCBH, {dueDay(sWHDate), sBH});
}

Collection<FKTX> MembersAccess::ShowFKTXByHBH(const QVariant& sWHDate, const QVariant& sHTBH) {
    return run(reminderColumns, methods::ShowFKTXByHBH, {dueDay(sWHDate), sHTBH});
}

Collection<HMD> MembersAccess::BLSearchByWN(const QString& sNumberLike, const QString& sNameLike,
                                            const QString& sPhoneLike, const QString& sReasonLike,
                                            const QVariant& sDateFrom, const QVariant& sDateTo) {
    static const Columns<HMD> cols{kBadRecord};
    // Without a connection the search gives an empty list, so a caller cannot tell this from no
    // matches; memberAccount throws instead.
    if (!DBConnected()) return {};
    // The inner join leaves out entries whose number has no customer. The condition that is always
    // true lets the optional ones be added in any combination, even none.
    ConditionSearch s(
        "select h.HMDID, h.CustomerNumber, c.CustomerName, c.Address, c.Phone, h.Reason, h.CLJG, h.ShenHe, h.DateOn, "
        "h.Descri, h.DateOff, h.Employee from hmd h join customer c on c.CustomerNumber = h.CustomerNumber where 1 = 1");
    s.whenContains(sNumberLike, "h.CustomerNumber", {"@CustomerNumber", adVarWChar, 50})
        .whenContains(sNameLike, "c.CustomerName", {"@CustomerName", adVarWChar, 50})
        .whenContains(sPhoneLike, "c.DPhone", {"@DPhone", adVarWChar, 100})
        .whenContains(sReasonLike, "h.Reason", {"@Reason", adVarWChar, 100});
    hire::addPeriod(s, "h.DateOn", sDateFrom, sDateTo);
    // The order clause must be added last, after every condition and the period.
    s.text("order by h.HMDID");
    return run(cols, s);
}

Collection<HYCZ> MembersAccess::ShowCZJLBH(const QString& sCusBH) {
    static const Columns<HYCZ> cols{kTopUp};
    return run(cols, numberContains("select * from czjl", sCusBH, "order by czjlID"));
}

Collection<SKJL> MembersAccess::ShowZFJLBH(const QString& sCusBH) {
    static const Columns<SKJL> cols{kReceipt};
    return run(cols, numberContains("select * from skjl", sCusBH, "order by skjlID"));
}

Collection<SKJL> MembersAccess::ShowZFJLDT(const QVariant& sD, const QVariant& sD1) {
    static const Columns<SKJL> cols{kReceipt};
    return run(cols, methods::ShowZFJLDT,
               {requiredWhen(sD, QStringLiteral("起始时间")), requiredWhen(sD1, QStringLiteral("截止时间"))});
}

void MembersAccess::ModifyMM(const QString& sCustomerNumber, const QString& sMM) {
    if (!DBConnected()) return;
    // Trailing blanks are dropped here and in matches alike; if only one did so, a password typed
    // with a blank at the end would not verify later.
    const QString typed = withoutTrailingBlanks(sMM);
    // Tested after the blanks are dropped, so a password of blanks alone is refused too.
    if (typed.isEmpty())
        throw db::DbError(db::errc::TypeMismatch, QStringLiteral("输入的密码不能为空,密码修改未能成功."));
    // Once hashed, the initial password could no longer be recognised by isInitial, so it has to
    // be stopped here.
    if (typed == initialPassword())
        throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("新密码不能是初始密码,密码修改未能成功."));
    execute(methods::ModifyMM, {sCustomerNumber, hashPassword(typed)});
}

JFXF MembersAccess::memberAccount(const MethodDef& read, const QString& number) const {
    static const Columns<JFXF> cols{"ZHYE, MM"};
    // Throws rather than giving an empty record, whose missing password would be read as the
    // initial one.
    if (!DBConnected()) throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功"));
    const Collection<JFXF> found = run(cols, read, {number});
    if (found.isEmpty())
        throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("客户编号“%1”没有会员帐户。").arg(number));
    return found.item(1);
}

bool MembersAccess::matches(const QString& number, const QString& stored, const QString& typed) const {
    const QString password = withoutTrailingBlanks(typed);
    // Comes first so that the initial password never verifies, even when typed correctly.
    if (isInitial(stored)) return false;
    // A hashed account is decided here alone; the old form is tried only on texts that are not
    // hashes.
    if (isHashedPassword(stored)) return passwordMatches(stored, password);
    if (oldForm(password) != stored) return false;
    // The old form verified once: from now on the account holds its hash.
    execute(kRehash, {hashPassword(password), number, stored});
    return true;
}

bool MembersAccess::IsInitialMM(const QString& sCustomerNumber) {
    return isInitial(memberAccount(methods::IsInitialMM, sCustomerNumber).text(QStringLiteral("MM")));
}

bool MembersAccess::VerifyMM(const QString& sCustomerNumber, const QString& sTyped) {
    // The stored text is handed on with the number, because matches needs both to replace an old
    // form.
    const JFXF account = memberAccount(methods::VerifyMM, sCustomerNumber);
    return matches(sCustomerNumber, account.text(QStringLiteral("MM")), sTyped);
}

AccountRefusal MembersAccess::CheckMMPay(const QString& sCustomerNumber, const QVariant& sAmount,
                                         const QString& sTyped) {
    // The amount is checked before the account is read, so a bad amount is reported whatever state
    // the account is in.
    const std::optional<Decimal> amount = Decimal::fromVariant(sAmount);
    if (!amount)
        throw db::DbError(db::errc::TypeMismatch, QStringLiteral("付款金额必须是数字：“%1”。").arg(sAmount.toString()));
    // Balance and password come from this one read. Nothing is debited or held here: None only
    // says the payment may go on.
    const JFXF account = memberAccount(methods::CheckMMPay, sCustomerNumber);
    const QString stored = account.text(QStringLiteral("MM"));
    if (isInitial(stored)) return AccountRefusal::InitialPassword;
    // A missing or unreadable balance counts as zero, so any amount above zero is then refused as
    // short.
    const Decimal balance = Decimal::parse(account.text(QStringLiteral("ZHYE"))).value_or(Decimal());
    // An amount equal to the balance passes: with 100.00 in the account, 100.00 goes on and 100.01
    // is refused.
    if (*amount > balance) return AccountRefusal::BalanceShort;
    // Left to the end because a match may store a new hash; a payment refused for the other
    // reasons leaves the account untouched.
    if (!matches(sCustomerNumber, stored, sTyped)) return AccountRefusal::WrongPassword;
    return AccountRefusal::None;
}

}  // namespace zarv

/*
 * Fills the test database with member data on top of what the hire fixture has already put there,
 * and gives the tests short ways to read it back. SetUp runs the base first, because the new rows
 * refer to its contracts and customers. It then adds reminders, deposits, blacklist entries,
 * members, top-ups and receipts under fixed IDs, and last moves the numbering of those tables past
 * them. The readers and the password setting are for use in the tests after that.
 */
#include "tests/data/members/MembersFixture.h"

#include <QDateTime>

#include "deploy/schema/Schema.h"
#include "platform/db/Dialect.h"
#include "platform/settings/Settings.h"

namespace zarv::test {

void MembersFixture::SetUp() {
    HireFixture::SetUp();
    // A fatal failure or a skip in the base only ends the base's own SetUp, and control still
    // comes back here. Without this check the inserts would run against a database that may not be
    // ready.
    if (HasFatalFailure() || IsSkipped()) return;

    // A null status is stored as NULL, not as an empty text. The remark has a blank on either
    // side, so a reader that trims it can be told from one that does not.
    const auto reminder = [this](int id, const QString& pact, const char* yk, const char* dateOn, const char* status) {
        insert(QStringLiteral("fktx"),
               {{"FKTXID", id}, {"HTBH", pact}, {"JK", "100"}, {"YK", yk}, {"DateOn", dateOn}, {"Descri", " 备注 "},
                {"FKFS", "现金"}, {"BH", "C0801"}, {"MC", "王五"}, {"Phone", "010-1"}, {"SN", "京A70003"},
                {"status", status ? QVariant(QString::fromUtf8(status)) : QVariant()}});
    };
    // Paid and cleared differ in how they are marked: the paid reminder has a status and still
    // shows 200 in YK, while the cleared one has no status and 0 in YK. A test for open reminders
    // has to look at both columns.
    reminder(kOpen, kPactOpenEast, "300", "2024-05-03 09:30:00", nullptr);
    reminder(kPaid, kPactOpenEast, "200", "2024-05-03 09:30:00", "本期已付");
    reminder(kCleared, kPactOpenEast, "0", "2024-05-03 10:00:00", nullptr);
    reminder(kOpenOther, kPactOpenNoFee, "50.5", "2024-06-01 09:00:00", nullptr);

    // The insert leaves tk, tksj, wz and status out. Deposits awaiting refund stay that way, and
    // the refunded and settled ones get theirs from the UPDATE that follows.
    const auto deposit = [this](int id, const QString& pact, const char* number, const char* name, const char* held,
                                const char* off) {
        insert(QStringLiteral("dzyj"), {{"DZYJID", id}, {"HTBH", pact}, {"BH", number}, {"MC", name}, {"SN", "京A70001"},
                                        {"yj", held}, {"DateOn", "2024-03-01 10:00:00"}, {"DateOff", off}});
    };
    deposit(kHeld, kPactSettledEast, "C0801", "王五", "500", "2024-03-05 23:30:00");
    deposit(kRefunded, kPactSettledEast, "C0801", "王五", "200", "2024-03-02 08:00:00");
    // The refund is 0 but has a time, so a refund of nothing can be told from a deposit that still
    // waits for one.
    exec(QStringLiteral("UPDATE dzyj SET tk = 0, tksj = '2024-04-01 00:00:00', wz = '超速一次' WHERE DZYJID = ?"),
         {kRefunded});
    // The name contains an apostrophe, so a statement that pasted it in as text instead of binding
    // it would break. This contract also holds kHeldWest, which puts a settled and a waiting
    // deposit side by side.
    deposit(kSettled, kPactSettledWest, "C0802", "赵'六", "300", "2024-03-10 08:00:00");
    exec(QStringLiteral("UPDATE dzyj SET tk = 300, tksj = '2024-04-02 00:00:00', status = '已结清' WHERE DZYJID = ?"),
         {kSettled});
    deposit(kHeldWest, kPactSettledWest, "C0802", "赵'六", "200", "2024-02-20 08:00:00");

    // DateOff and Employee are filled together or are both NULL: an entry without an end date has
    // nobody who lifted it.
    const auto entry = [this](int id, const char* number, const QString& on, const char* off, const char* reason) {
        insert(QStringLiteral("hmd"), {{"HMDID", id}, {"CustomerNumber", number}, {"Reason", reason}, {"CLJG", "已处理"},
                                       {"ShenHe", "张三"}, {"DateOn", on}, {"DateOff", off ? QVariant(off) : QVariant()},
                                       {"Employee", off ? QVariant(QStringLiteral("李四")) : QVariant()}});
    };
    entry(kInForce, "C0801", QStringLiteral("2024-01-10 08:00:00"), nullptr, "逾期不还");
    entry(kLifted, "C0802", QStringLiteral("2023-06-01 00:00:00"), "2023-12-01 09:00:00", "损坏车辆");
    // The start is reckoned from the current time because a fixed date would be reached one day,
    // and the entry would then be in force.
    entry(kComing, "C0803",
          QDateTime::currentDateTime().addDays(10).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), nullptr, "欠费");
    entry(kOrphan, "X9999", QStringLiteral("2024-02-01 12:00:00"), nullptr, "冒用证件");

    // The type is a QVariant so that kUntyped can have NULL in CType, which is different from an
    // empty text.
    const auto member = [this](int id, const char* number, const char* kind, const QVariant& type) {
        insert(QStringLiteral("customer"),
               {{"CustomerID", id}, {"CustomerNumber", number}, {"CustomerName", QStringLiteral("会员%1").arg(id)},
                {"MyType", kind}, {"CType", type}, {"Status", "使用"}, {"Address", "南路2号"}, {"Phone", "020-2"},
                {"Email", "m@example.cn"}, {"Discount", "0.8"}, {"ShenHe", "张三"}, {"Account", "10"},
                {"Descriptio", "会员备注"}, {"Sex", "女"}, {"Age", "1990-02-03"}, {"Card", "110102"}, {"Licence", "L-1"},
                {"DPhone", "13800000009"}, {"Delegate", "钱八"}, {"PostID", "100000"}, {"Contract", "孙九"},
                {"Fax", "020-3"}, {"MyBank", "工行"}, {"BankNumber", "6222"}, {"Charter", "ORG-1"},
                {"LJGLS", "1200"}, {"JF", "30"}});
    };
    member(kPerson, "M0001", "个人", QStringLiteral("会员"));
    member(kCompany, "M0002", "企业", QStringLiteral("金卡会员"));
    member(kCasual, "M0003", "个人", QStringLiteral("临时"));
    member(kUntyped, "M0004", "企业", QVariant());

    // The number may be NULL, as for kTopUpNoNumber. The remark has an apostrophe for the same
    // reason as the name above.
    const auto topUp = [this](int id, const QVariant& number, const char* receipt) {
        insert(QStringLiteral("czjl"), {{"czjlID", id}, {"JE", "100"}, {"DateOn", "2024-05-01 10:00:00"},
                                        {"Employee", "张三"}, {"CusBH", number}, {"CusName", "王五"},
                                        {"Descri", "O'Brien"}, {"bh", receipt}});
    };
    topUp(kTopUp, QStringLiteral("C0801"), "SKD20240501100000");
    topUp(kTopUpNoNumber, QVariant(), "SKD20240501100001");
    topUp(kTopUpWest, QStringLiteral("C0802"), "SKD20240501100002");

    const auto receipt = [this](int id, const char* at, const QVariant& sk) {
        insert(QStringLiteral("skjl"), {{"skjlID", id}, {"Employee", "张三"}, {"DateOn", at}, {"sk", sk}, {"zl", "0"},
                                        {"SKFS", "现金"}, {"CusBH", "C0801"}, {"CusName", "王五"}, {"BH", kPactOpenEast},
                                        {"JLJF", "5"}});
    };
    // The times sit on the edges of 2024-05-03: the first and last second of that day belong to
    // it, the next midnight does not. A total for that day is 100 + 200.5 = 300.5.
    receipt(kMidnight, "2024-05-03 00:00:00", QStringLiteral("100"));
    receipt(kLate, "2024-05-03 23:59:59", QStringLiteral("200.5"));
    receipt(kNextMidnight, "2024-05-04 00:00:00", QStringLiteral("300"));
    // This receipt has NULL in sk, so a sum has to cope with a missing amount. The UPDATE then
    // moves it to C0802, because the lambda writes C0801 into each row.
    receipt(kDayBefore, "2024-05-02 12:00:00", QVariant());
    exec(QStringLiteral("UPDATE skjl SET CusBH = 'C0802' WHERE skjlID = ?"), {kDayBefore});

    // New rows are numbered after the fixture's.
    auto c = raw();
    for (const char* table : {"fktx", "dzyj", "hmd", "czjl", "skjl", "customer"}) {
        // The key is taken to be the first column of the table in the schema, so a table added to
        // this list must have its key there. This step has to follow the inserts, since it looks
        // for the highest ID present.
        const QString key = deploy::Schema::instance().table(QLatin1String(table))->columns.front().name;
        db::Dialect::of(*c).numberAfterHighest(*c, QLatin1String(table), key);
    }
}

// A column name cannot be bound as a parameter, so it is put into the statement as text; pass
// literals only. The customer number is bound. NULL comes back as an empty string.
QString MembersFixture::jf(const char* column, const QString& number) const {
    return scalar(QStringLiteral("SELECT %1 FROM jf WHERE CustomerNumber = ?").arg(QLatin1String(column)), {number})
        .toString();
}

QString MembersFixture::customer(const char* column, const QString& number) const {
    return scalar(QStringLiteral("SELECT %1 FROM customer WHERE CustomerNumber = ?").arg(QLatin1String(column)), {number})
        .toString();
}

// The value goes into the settings and not into a table, so a test can change it between cases
// without touching the accounts.
void MembersFixture::setInitialPassword(const QString& text) const {
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_CSMM"), text);
}

}  // namespace zarv::test

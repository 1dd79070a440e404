// The blacklist: entries in force, lifted and not yet in force across the
// readers, the search on conditions, and the writes that keep entries.
#include <QDate>
#include <functional>

#include "tests/data/members/MembersFixture.h"

namespace zarv::test {
namespace {

// The tests that write check the result in table hmd itself through column(), so a wrong write is
// not hidden by a reader that would be wrong in the same way.
class Blacklist : public MembersFixture {
protected:
    // The column name is put into the SQL text because a placeholder cannot stand for a column;
    // the ID is bound. Pass literal column names here. Dates come back as text such as 2024-05-03
    // 09:00:00, and the tests compare them in that form.
    QString column(const char* name, int id) const {
        return scalar(QStringLiteral("SELECT %1 FROM hmd WHERE HMDID = ?").arg(QLatin1String(name)), {id}).toString();
    }
};

// ids is the expected result in order: two QStringLists are equal only when the same IDs stand in
// the same places, so a reader that changes its sorting fails as well.
struct EntryReader {
    const char* what;
    std::function<Collection<HMD>(ZarvDBCall&)> read;
    QStringList ids;
};

// HMDSearch and HMDInForce answer different questions. 92003 is on the blacklist because it is not
// lifted, yet HMDInForce does not return it for C0803 because its time has not come. Lifting 92002
// takes it out of both and puts it into BLSearch.
TEST_F(Blacklist, EntriesAreInForceFromTheirTimeUntilLifted) {
    const std::vector<EntryReader> cases{
        {"the blacklist: not lifted, one from a later time and one without a customer too",
         [](ZarvDBCall& c) { return c.HMDSearch(); }, {"92001", "92003", "92004"}},
        {"the bad records: lifted", [](ZarvDBCall& c) { return c.BLSearch(); }, {"92002"}},
        {"in force for the number", [](ZarvDBCall& c) { return c.HMDInForce(QStringLiteral("C0801")); }, {"92001"}},
        {"letters in other case", [](ZarvDBCall& c) { return c.HMDInForce(QStringLiteral("c0801")); }, {"92001"}},
        {"only the whole number", [](ZarvDBCall& c) { return c.HMDInForce(QStringLiteral("C080")); }, {}},
        {"a lifted entry is not in force", [](ZarvDBCall& c) { return c.HMDInForce(QStringLiteral("C0802")); }, {}},
        {"an entry from a later time is not yet", [](ZarvDBCall& c) { return c.HMDInForce(QStringLiteral("C0803")); }, {}},
        {"an entry by its ID, whatever its state", [](ZarvDBCall& c) { return c.HMDSearchByID(kLifted); }, {"92002"}},
        {"a bad record by its ID", [](ZarvDBCall& c) { return c.BLSearchByID(QString::number(kLifted)); }, {"92002"}},
        {"an ID without an entry", [](ZarvDBCall& c) { return c.BLSearchByID(99999); }, {}},
    };
    ZarvDBCall call;
    for (const EntryReader& c : cases) EXPECT_EQ(ids(c.read(call)), c.ids) << c.what;

    // One expected record serves both readers. The property list passed to differences() tells
    // them apart: HMDSearchByID is checked with the ten names, BLSearchByID with DateOff and
    // Employee besides. item() counts from 1.
    const Expected lifted{{"ID", "92002"},          {"CustomerNumber", "C0802"},       {"CustomerName", "赵'六"},
                          {"Reason", "损坏车辆"},   {"CLJG", "已处理"},               {"ShenHe", "张三"},
                          {"DateOn", "2023-06-01 00:00:00"}, {"DateOff", "2023-12-01 09:00:00"}, {"Employee", "李四"}};
    const QString ten = QStringLiteral("ID, CustomerNumber, CustomerName, Address, Phone, Reason, CLJG, ShenHe, DateOn, Descri");
    EXPECT_EQ(differences(call.HMDSearchByID(kLifted).item(1), lifted, split(qPrintable(ten))), QString());
    EXPECT_EQ(differences(call.BLSearchByID(kLifted).item(1), lifted, split(qPrintable(ten + QStringLiteral(", DateOff, Employee")))),
              QString());
}

// The fields stand in the order of the arguments of BLSearchByWN. An empty one means that the
// condition is not given. The bounds are QVariant so that a row can pass a QDate, a day as text or
// a time as text.
struct Search {
    const char* what;
    QString number, name, phone, reason;
    QVariant from, to;
    QStringList ids;
};

TEST_F(Blacklist, TheSearchTakesEveryConditionGiven) {
    // 92004 is in no row although HMDSearch returns it, since the search wants the entry's
    // customer; lifted 92002 is found like the others. The date rows place 92001 on 10 January
    // 2024 at 08:00 or later: a bare day as the end takes in that whole day, while an end of
    // 07:59:59 leaves the entry out.
    const std::vector<Search> cases{
        {"no condition: every entry with its customer", {}, {}, {}, {}, {}, {}, {"92001", "92002", "92003"}},
        {"a number anywhere", "0801", {}, {}, {}, {}, {}, {"92001"}},
        {"an underscore for any one character", "C08_2", {}, {}, {}, {}, {}, {"92002"}},
        {"a percent sign for any run", "C%3", {}, {}, {}, {}, {}, {"92003"}},
        {"a quote in a name", {}, "赵'", {}, {}, {}, {}, {"92002"}},
        {"the mobile phone", {}, {}, "0000001", {}, {}, {}, {"92001"}},
        {"not the telephone", {}, {}, "010-1", {}, {}, {}, {}},
        {"the reason", {}, {}, {}, "逾期", {}, {}, {"92001"}},
        {"the whole \"to\" day", {}, {}, {}, {}, QDate(2024, 1, 10), QStringLiteral("2024-01-10"), {"92001"}},
        {"to a time of day", {}, {}, {}, {}, QDate(2024, 1, 1), QStringLiteral("2024-01-10 07:59:59"), {}},
        {"from a day on", {}, {}, {}, {}, QStringLiteral("2024-01-10 08:00:00"), {}, {"92001", "92003"}},
        {"every condition at once", "C08", {}, {}, "逾期", QDate(2024, 1, 1), QDate(2024, 1, 31), {"92001"}},
    };
    ZarvDBCall call;
    for (const Search& c : cases)
        EXPECT_EQ(ids(call.BLSearchByWN(c.number, c.name, c.phone, c.reason, c.from, c.to)), c.ids) << c.what;
    // A bound that cannot be read as a date raises an error. Dropping it like an empty bound would
    // quietly widen the search to every date.
    EXPECT_EQ(errorOf([&] { call.BLSearchByWN({}, {}, {}, {}, QStringLiteral("元旦"), {}); }).number(),
              db::errc::TypeMismatch);
}

TEST_F(Blacklist, AnEntryNeedsACustomerAndALiftingHappensOnce) {
    ZarvDBCall call;
    EXPECT_EQ(errorOf([&] {
                  call.AddHMD(QStringLiteral("X0000"), QStringLiteral("原因"), QStringLiteral("2024-05-03"), {}, {}, {});
              }).description(),
              QStringLiteral("客户编号“X0000”不存在，未能加入黑名单。"));
    // C0803 is an existing customer, so the empty start time is the one thing left to refuse.
    EXPECT_EQ(errorOf([&] { call.AddHMD(QStringLiteral("C0803"), QStringLiteral("原因"), QString(), {}, {}, {}); })
                  .description(),
              QStringLiteral("生效时间不能为空。"));
    // The fixture starts with four entries, so four here means that neither refused call left a
    // row behind.
    EXPECT_EQ(count(QStringLiteral("hmd")), 4);

    // Lifting an entry must leave the customer's own status as it was, so the value is taken
    // before the call and compared afterwards.
    const QString statusBefore = customer("Status", QStringLiteral("C0801"));
    call.CancelHMD(kInForce, QStringLiteral("C0801"), QDateTime(QDate(2024, 5, 3), QTime(9, 0)), QStringLiteral("李四"));
    EXPECT_EQ(column("DateOff", kInForce), QStringLiteral("2024-05-03 09:00:00"));
    EXPECT_EQ(column("Employee", kInForce), QStringLiteral("李四"));
    EXPECT_EQ(column("Reason", kInForce), QStringLiteral("逾期不还"));
    EXPECT_EQ(customer("Status", QStringLiteral("C0801")), statusBefore);
    // Once DateOff is written, the entry leaves the in-force answer and joins the bad records,
    // with no second call to move it.
    EXPECT_TRUE(call.HMDInForce(QStringLiteral("C0801")).isEmpty());
    EXPECT_EQ(ids(call.BLSearch()), (QStringList{"92001", "92002"}));

    // The second lifting brings a later date. Reading DateOff again shows that the refusal came
    // before any write and that the first lifting time stands.
    const db::DbError again = errorOf([&] { call.CancelHMD(kInForce, QString(), QStringLiteral("2024-05-04"), {}); });
    EXPECT_EQ(again.description(), QStringLiteral("该黑名单记录已经解除，不能再次解除。"));
    EXPECT_EQ(column("DateOff", kInForce), QStringLiteral("2024-05-03 09:00:00"));
    EXPECT_EQ(errorOf([&] { call.CancelHMD(99999, {}, QStringLiteral("2024-05-04"), {}); }).description(),
              QStringLiteral("该黑名单记录已不存在，未能解除。"));
}

TEST_F(Blacklist, ChangesAndDeletionKeepToTheirEntry) {
    ZarvDBCall call;
    // This entry's number X9999 belongs to no customer. AddHMD would refuse such a number, but
    // UpdateHMD takes no number, so the entry can still be changed and keeps the one it has. A
    // QDate is stored as midnight of that day.
    call.UpdateHMD(QString::number(kOrphan), QStringLiteral("伪造证件"), QDate(2024, 2, 2), QStringLiteral("报警"),
                   QStringLiteral("王二"), QStringLiteral("备注"));
    EXPECT_EQ(column("Reason", kOrphan), QStringLiteral("伪造证件"));
    EXPECT_EQ(column("DateOn", kOrphan), QStringLiteral("2024-02-02 00:00:00"));
    EXPECT_EQ(column("CustomerNumber", kOrphan), QStringLiteral("X9999"));
    // An update that matches no row is reported, not passed over. Both commands get proper dates
    // here, so that the missing ID is what they refuse.
    EXPECT_EQ(errorOf([&] { call.UpdateHMD(99999, {}, QStringLiteral("2024-05-03"), {}, {}, {}); }).description(),
              QStringLiteral("该黑名单记录已不存在，未能修改。"));
    EXPECT_EQ(errorOf([&] {
                  call.UpdateBL(99999, {}, QStringLiteral("2024-05-03"), QStringLiteral("2024-05-04"), {}, {}, {}, {});
              }).description(),
              QStringLiteral("该不良记录已不存在，未能修改。"));

    // The bad-record command never removes an entry in force.
    EXPECT_EQ(errorOf([&] { call.DeleteBL(kInForce); }).description(),
              QStringLiteral("该记录仍在黑名单中，不能作为不良记录删除。"));
    call.DeleteBL(kLifted);
    // Four entries less the lifted one make three. The next check makes sure that the refused
    // deletion left the entry it named.
    EXPECT_EQ(count(QStringLiteral("hmd")), 3);
    EXPECT_EQ(count(QStringLiteral("hmd"), QStringLiteral("HMDID = ?"), {kInForce}), 1);
}

}  // namespace
}  // namespace zarv::test

// Policies: the add stores ISO dates and an exact amount and refuses what it
// cannot keep, leaving the table as it was; the condition query and the date
// finders select by their rules; the insurer and kind writes.
#include "tests/data/insurance/InsuranceFixture.h"

namespace zarv::test {
namespace {

// Each test starts from the fixture's three policies: kPolicyEast, kPolicyWest and kPolicyNoModel.
// A count of 3 at the end of a test therefore means that nothing was added or lost.
class Policies : public InsuranceFixture {};

TEST_F(Policies, ANewPolicyIsListedWithItsNumberAndIsoDates) {
    ZarvDBCall call;
    // The two dates go in as different types, a QDate and a text with slashes. Both must read back
    // as yyyy-MM-dd, whatever form the caller used.
    call.BuySafety(kCarEast, "平安保险", "商业险", QDate(2025, 1, 1), "2025/12/31", "张三", "1200.46", "", "PA-9",
                   "BXF2025111");
    // The fixture's IDs are above those the database gives, so look the new one up.
    const Collection<BuySafety> mine = call.ShowBuySafeSerachByVehicleItem(QString::number(kCarEast));
    // One of the two is the policy just added; the other belongs to the fixture.
    ASSERT_EQ(mine.count(), 2);
    // indexOf counts from 0 and item() from 1, hence the + 1. A number that is not found gives -1
    // + 1 = 0, and the assertion below stops the test before item(0) is asked for.
    const int at = texts(mine, "BaoDanID").indexOf(QStringLiteral("PA-9")) + 1;
    ASSERT_GT(at, 0);
    EXPECT_EQ(mine.item(at).getDateOn().toString(), QStringLiteral("2025-01-01"));
    EXPECT_EQ(mine.item(at).getDateOff().toString(), QStringLiteral("2025-12-31"));
    EXPECT_EQ(mine.item(at).getPrice().toString(), QStringLiteral("1200.46"));
    QStringList numbers = texts(call.ShowBuySafeSerachR(kEast), "BH");
    // The finder's order is not under test here, so the numbers are sorted before they are
    // compared with a fixed list.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"BXF2024111", "BXF2024113", "BXF2025111"}));
}

TEST_F(Policies, AnAddThatCannotBeKeptIsRefusedAndStoresNothing) {
    // A row spoils one input and keeps the others valid, so the refusal can be put down to that
    // input. The field says is a piece of the message that must appear, which shows that the
    // intended check refused and not another one.
    struct Case {
        const char* what;
        int vehicle;
        QVariant on, off, price;
        const char* bh;
        const char* says;
    };
    // The first row ends cover one day before it starts. The amount 1200.456 is refused rather
    // than rounded, while the first test stores 1200.46 unchanged. The repeated number must be
    // named in the message, so that row looks for the number itself.
    const Case cases[] = {
        {"end before start", kCarEast, "2025-02-01", "2025-01-31", "10", "BXF1", "终止日期"},
        {"no end", kCarEast, "2025-02-01", "", "10", "BXF1", "终止日期"},
        {"no date", kCarEast, "下周", "2025-12-31", "10", "BXF1", "投保日期"},
        {"negative amount", kCarEast, "2025-01-01", "2025-12-31", "-1", "BXF1", "金额"},
        {"amount no number", kCarEast, "2025-01-01", "2025-12-31", "十元", "BXF1", "金额"},
        {"amount of three places", kCarEast, "2025-01-01", "2025-12-31", "1200.456", "BXF1", "最多只能有 2 位小数"},
        {"number used", kCarEast, "2025-01-01", "2025-12-31", "10", "BXF2024111", "BXF2024111"},
        {"no number", kCarEast, "2025-01-01", "2025-12-31", "10", "", "编号"},
        {"vehicle gone", 79999, "2025-01-01", "2025-12-31", "10", "BXF1", "车辆"},
    };
    ZarvDBCall call;
    for (const Case& c : cases) {
        const db::DbError e = errorOf(
            [&] { call.BuySafety(c.vehicle, "平安保险", "交强险", c.on, c.off, "张三", c.price, "", "PA-9", c.bh); });
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << c.what;
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says))) << c.what << ": " << qPrintable(e.description());
    }
    // Counted once after the whole loop: a single row stored by any of the refused adds would make
    // this 4.
    EXPECT_EQ(count("BuySafety"), 3);
}

// The database itself refuses a second policy with a number already used.
TEST_F(Policies, TheDatabaseRefusesADuplicateNumber) {
    // This insert goes straight to the table and not through BuySafety, so the refusal has to come
    // from the table's own rule. The test asks only for some error, not for a particular number.
    const db::DbError e = errorOf([&] {
        insert(QStringLiteral("BuySafety"), {{"VehicleItemID", kCarEast}, {"DateOff", "2025-01-01"}, {"BH", "BXF2024111"}});
    });
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(count("BuySafety"), 3);
}

// The ID lists are compared in order, so a change in the query's sorting fails these rows as
// surely as a wrong selection does.
TEST_F(Policies, TheConditionQuerySelectsByEveryConditionGiven) {
    struct Case {
        const char* what;
        // With byDate false the two dates are ignored: the second row passes a day in 2030 and
        // still gets both policies.
        bool byDate;
        QVariant from, to;
        const char* model;
        const char* plate;
        QString shop;
        QStringList ids;
    };
    const QString east = QString::number(kPolicyEast), west = QString::number(kPolicyWest);
    // Both ends of the range count, since from and to on 2024-03-15 find the west policy. A
    // reversed range finds nothing and raises no error. Model and plate match a part of the text,
    // and a lone quote is searched for as a character instead of breaking the statement.
    const Case cases[] = {
        {"nothing: the policy without a model is left out", false, {}, {}, "", "", {}, {east, west}},
        {"range not ticked", false, "2030-01-01", "2030-01-01", "", "", {}, {east, west}},
        {"one day", true, "2024-03-15", "2024-03-15", "", "", {}, {west}},
        {"first after last", true, "2024-03-16", "2024-03-15", "", "", {}, {}},
        {"model inside", true, "2024-01-01", "2024-12-31", "eda", "", {}, {east, west}},
        {"plate in the middle", false, {}, {}, "", "B7", {}, {west}},
        {"plate at its end", false, {}, {}, "", "0001", {}, {east}},
        {"a quote is a character", false, {}, {}, "", "'", {}, {}},
        {"shop", false, {}, {}, "", "", kEast, {east}},
    };
    ZarvDBCall call;
    for (const Case& c : cases)
        EXPECT_EQ(texts(call.ShowBuySafeSerachWN(c.byDate, c.from, c.to, c.model, c.plate, c.shop), "ID"), c.ids)
            << c.what;
}

// In force: from the start to the end of cover, both days included; run out: ended before the day.
TEST_F(Policies, TheDateFindersTakeTheEndOfCoverAsItsLastDay) {
    const QString east = QString::number(kPolicyEast), west = QString::number(kPolicyWest),
                  bare = QString::number(kPolicyNoModel);
    ZarvDBCall call;
    // East and bare are in force on 2024-12-31 and run out on 2025-01-01, as the checks below
    // show, so 2024-12-31 is their last day of cover. West runs on past it.
    EXPECT_EQ(texts(call.ShowBuySafeSerachByDateIn("2024-12-31"), "ID"), (QStringList{east, west, bare}));
    // The day may also come as a date with a time; 09:00 on 1 January still leaves only the west
    // policy in force.
    EXPECT_EQ(texts(call.ShowBuySafeSerachByDateIn(QDateTime(QDate(2025, 1, 1), QTime(9, 0))), "ID"),
              QStringList{west});
    // West is missing here because its cover has not begun yet; it has not run out, as it is still
    // in force on 2025-01-01.
    EXPECT_EQ(texts(call.ShowBuySafeSerachByDateIn("2024-03-14"), "ID"), (QStringList{east, bare}));
    EXPECT_EQ(texts(call.ShowBuySafeSerachByDateOut("2024-12-31"), "ID"), QStringList());
    EXPECT_EQ(texts(call.ShowBuySafeSerachByDateOut("2025-01-01"), "ID"), (QStringList{east, bare}));
    // A text that is no date is an error, not an empty result that could be read as "no policy has
    // run out".
    EXPECT_EQ(errorOf([&] { call.ShowBuySafeSerachByDateOut("明天"); }).number(), db::errc::ProcedureRefused);
}

TEST_F(Policies, FindersMatchTheWholeValueAndTheNameSearchAnywhere) {
    ZarvDBCall call;
    // Part of a plate or of an insurer's name finds no policy in these two finders; the full name
    // on the line after them finds two.
    EXPECT_EQ(call.ShowBuySafeSerachBySN(QStringLiteral("粤A7")).count(), 0);
    EXPECT_EQ(call.ShowBuySafeSerachBySafetyName(QStringLiteral("平安")).count(), 0);
    EXPECT_EQ(call.ShowBuySafeSerachBySafetyName(QStringLiteral("平安保险")).count(), 2);
    // ShowSafetyByName does search inside the name: the typed text is the middle of the one it
    // finds.
    EXPECT_EQ(texts(call.ShowSafetyByName(QStringLiteral("安保")), "SafetyName"), QStringList{QStringLiteral("平安保险")});
    // Both conditions must hold. The first text occurs in the names of both insurers, so the
    // second one decides.
    EXPECT_EQ(texts(call.ShowSafetyByWN(QStringLiteral("保"), QStringLiteral("18")), "SafetyName"),
              QStringList{QStringLiteral("人保财险")});
    // A value that matches nothing gives an empty collection, not an error.
    EXPECT_EQ(call.SafetySerach1(QStringLiteral("79999")).count(), 0);
}

TEST_F(Policies, InsurersAndKindsAreAddedChangedAndRemoved) {
    ZarvDBCall call;
    call.AddSafetyType(QStringLiteral("车损险"));
    QStringList kinds = texts(call.ShowSafetyType(), "SafetyTypeName");
    kinds.sort();
    EXPECT_EQ(kinds, (QStringList{"交强险", "车损险"}));
    // A kind that exists already is refused, and so is an insurer with every field empty.
    EXPECT_EQ(errorOf([&] { call.AddSafetyType(QStringLiteral("交强险")); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { call.AddSafety("", "", "", "", "", "", "", ""); }).number(), db::errc::ProcedureRefused);
    call.RemoveSafety(kInsurerBare);
    // The removal takes only the insurer asked for; the other one stays listed.
    EXPECT_EQ(texts(call.ShowSafety(), "ID"), QStringList{QString::number(kInsurerFull)});
    // A change or delete of an insurer that is gone is refused.
    EXPECT_EQ(errorOf([&] { call.RemoveSafety(kInsurerBare); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] {
                  call.ModifySafety(QString::number(kInsurerBare), "人保", "", "", "", "", "", "", "");
              }).number(),
              db::errc::ProcedureRefused);
    // Neither the removal nor the refused calls may touch the policies themselves.
    EXPECT_EQ(count("BuySafety"), 3);
}

}  // namespace
}  // namespace zarv::test

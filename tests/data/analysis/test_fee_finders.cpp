// The other-fee searches: each finder as a table of cases over fees dated
// around the end of May (the date picked at 23:59 and at 00:00), the condition
// search, what each search fills, and a fee whose vehicle is gone.
#include <functional>

#include "data/analysis/FeeLedger.h"
#include "tests/data/analysis/FeeFixture.h"

namespace zarv::test {
namespace {

// Each test here sees four fees: the May and June ones of the base fixture and the two that SetUp
// adds. They sit on four neighbouring days, 30 May to 2 June, so a range that is off by one day at
// either end returns a different set.
class FeeFinders : public FeeFixture {
protected:
    // The base SetUp has to come first, because the vehicles and plates used below are taken from
    // what it prepares.
    void SetUp() override {
        FeeFixture::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function. Without
        // this check the adds below would still run against a database that was not prepared.
        if (HasFatalFailure() || IsSkipped()) return;
        ZarvDBCall call;
        // Picked late on 30 May and at midnight on 1 June: stored as those days.
        addOtherFee(call, kVanEast, QStringLiteral("张三"), QDateTime(QDate(2024, 5, 30), QTime(23, 59)),
                    QStringLiteral("年检代办费"), QStringLiteral("200"), QStringLiteral("代办"), kLate);
        // Midnight belongs to the day it opens, so this fee counts as 2 June and a range ending on
        // 1 June must leave it out.
        addOtherFee(call, kCarWest, QStringLiteral("李四"), QDateTime(QDate(2024, 6, 2), QTime(0, 0)),
                    QStringLiteral("过路费"), QStringLiteral("8.8"), QString(), kMidnight);
    }
    // The fee numbers are spelled out from the picked moments, so 30 May 23:59:00 gives
    // 20240530235900. Tests use them to look up the IDs, which the database hands out.
    static inline const QString kLate = QStringLiteral("QTF20240530235900");
    static inline const QString kMidnight = QStringLiteral("QTF20240602000000");
};

// Exact finders take whole values: a piece of a plate or a name finds nothing, and no error is
// raised. Date finders include their first and last day. A start of 30 May 23:59 leaves out the
// late fee, since it is stored as the day alone and that day's midnight lies before 23:59.
TEST_F(FeeFinders, EachFinderFindsItsCriterionWithBothBoundaryDays) {
    using Read = std::function<Collection<OtherFee>(ZarvDBCall&)>;
    const QString may = QString::number(kFeeMay), june = QString::number(kFeeJune);
    const struct {
        const char* what;
        // One function type lets the table hold calls with different arguments, including the
        // overloads taking a QDate and those taking text.
        Read read;
        // The order counts, because the lists are compared element by element.
        QStringList ids;  // by their numbers below
    } cases[] = {
        {"all", [](ZarvDBCall& c) { return c.OtherFeeSearch(); }, {"may", "june", "late", "midnight"}},
        {"by ID", [&](ZarvDBCall& c) { return c.OtherFeeSearchByID(kFeeJune); }, {"june"}},
        {"by an ID no fee has", [](ZarvDBCall& c) { return c.OtherFeeSearchByID(99999); }, {}},
        {"by plate", [](ZarvDBCall& c) { return c.OtherFeeSearchBySN(kPlateWest); }, {"june", "midnight"}},
        {"by a piece of a plate", [](ZarvDBCall& c) { return c.OtherFeeSearchBySN(QStringLiteral("A7000")); }, {}},
        {"by employee", [](ZarvDBCall& c) { return c.OtherFeeSearchByEm(QStringLiteral("张三")); }, {"may", "late"}},
        {"by fee name",
         [](ZarvDBCall& c) { return c.OtherFeeSearchByName(QStringLiteral("过路费")); },
         {"may", "midnight"}},
        {"by a piece of a name", [](ZarvDBCall& c) { return c.OtherFeeSearchByName(QStringLiteral("过路")); }, {}},
        {"from 31 May",
         [](ZarvDBCall& c) { return c.OtherFeeSearchByDateM(QDate(2024, 5, 31)); },
         {"may", "june", "midnight"}},
        {"from 31 May at 00:00",
         [](ZarvDBCall& c) { return c.OtherFeeSearchByDateM(QStringLiteral("2024-05-31 00:00")); },
         {"may", "june", "midnight"}},
        {"from 30 May at 23:59: a day's fee counts at its midnight",
         [](ZarvDBCall& c) { return c.OtherFeeSearchByDateM(QStringLiteral("2024-05-30 23:59")); },
         {"may", "june", "midnight"}},
        {"from 2 June",
         [](ZarvDBCall& c) { return c.OtherFeeSearchByDateM(QStringLiteral("2024-06-02")); },
         {"midnight"}},
        {"30 to 31 May",
         [](ZarvDBCall& c) { return c.OtherFeeSearchByDateIn(QDate(2024, 5, 30), QDate(2024, 5, 31)); },
         {"may", "late"}},
        {"30 May to 1 June at 23:59",
         [](ZarvDBCall& c) {
             // The last day is given with a time, and the fee of 1 June is still inside while the
             // one of 2 June at 00:00 is not.
             return c.OtherFeeSearchByDateIn(QStringLiteral("2024-05-30"), QStringLiteral("2024-06-01 23:59"));
         },
         {"may", "june", "late"}},
        {"the one day of 2 June at 00:00",
         [](ZarvDBCall& c) {
             // Both ends are the same moment. As both are included, the fee of that day is found
             // and the range is not empty.
             return c.OtherFeeSearchByDateIn(QStringLiteral("2024-06-02 00:00"), QStringLiteral("2024-06-02 00:00"));
         },
         {"midnight"}},
        {"a first day after the last",
         [](ZarvDBCall& c) { return c.OtherFeeSearchByDateIn(QDate(2024, 6, 2), QDate(2024, 5, 30)); },
         {}},
    };
    // The IDs of the two added fees are known only after SetUp, so they are looked up by number
    // here. A key missing from this table would give an empty text and fail the comparison.
    const QHash<QString, QString> id{{"may", may},
                                     {"june", june},
                                     {"late", QString::number(feeId(kLate))},
                                     {"midnight", QString::number(feeId(kMidnight))}};
    ZarvDBCall call;
    for (const auto& c : cases) {
        QStringList want;
        for (const QString& k : c.ids) want << id.value(k);
        // Declared outside the lambda so that it outlives the call. If the read throws, it stays
        // empty and the case is reported by name while the remaining cases still run.
        Collection<OtherFee> got;
        const db::DbError e = errorOf([&] { got = c.read(call); });
        EXPECT_EQ(e.number(), 0) << c.what << ": " << qPrintable(e.description());
        EXPECT_EQ(texts(got, "ID"), want) << c.what;
    }
    // Text that is no date is refused with an error, so a mistyped date cannot pass for a search
    // without results.
    EXPECT_EQ(errorOf([&] { call.OtherFeeSearchByDateM(QStringLiteral("五月")); }).number(),
              db::errc::ProcedureRefused);
}

// An empty text or an invalid QVariant means the condition is not given, and the given ones must
// all hold. In "all together" the shop alone already drops the May and the late fee, which belong
// to the other shop.
TEST_F(FeeFinders, TheConditionSearchAppliesEveryConditionGiven) {
    const struct {
        const char* what;
        QString shop;
        // QVariant lets a case pass a QDate, a text or nothing for either end.
        QVariant from, to;
        // These three match anywhere in the text, unlike the exact finders: "检代" is found inside
        // "年检代办费".
        QString model, name, plate;
        QStringList bh;
    } cases[] = {
        {"no condition", {}, {}, {}, {}, {}, {}, {kMayBH, kJuneBH, kLate, kMidnight}},
        {"shop", kEast, {}, {}, {}, {}, {}, {kMayBH, kLate}},
        {"31 May to 1 June", {}, QDate(2024, 5, 31), QDate(2024, 6, 1), {}, {}, {}, {kMayBH, kJuneBH}},
        {"1 June to 2 June at 00:00",
         {},
         QStringLiteral("2024-06-01"),
         QStringLiteral("2024-06-02 00:00"),
         {},
         {},
         {},
         {kJuneBH, kMidnight}},
        {"a first day after the last", {}, QDate(2024, 6, 2), QDate(2024, 5, 30), {}, {}, {}, {}},
        {"model contains", {}, {}, {}, QStringLiteral("eda"), {}, {}, {kMayBH, kJuneBH, kMidnight}},
        {"fee name contains a middle piece", {}, {}, {}, {}, QStringLiteral("检代"), {}, {kLate}},
        {"plate contains", {}, {}, {}, {}, {}, QStringLiteral("B700"), {kLate}},
        {"all together",
         kWest,
         QDate(2024, 6, 1),
         QDate(2024, 6, 30),
         QStringLiteral("Sed"),
         QStringLiteral("费"),
         QStringLiteral("A7"),
         {kJuneBH, kMidnight}},
        {"a wildcard keeps its meaning", {}, {}, {}, {}, QStringLiteral("过_费"), {}, {kMayBH, kMidnight}},
    };
    ZarvDBCall call;
    // In the wildcard case the underscore stands for one character, so "过_费" finds both fees named
    // "过路费".
    for (const auto& c : cases)
        EXPECT_EQ(numbers(call.OtherFeeSearchWN(c.shop, c.from, c.to, c.model, c.name, c.plate)), c.bh) << c.what;
}

TEST_F(FeeFinders, EachSearchFillsItsOwnProperties) {
    // The two lists differ only in BH. The searches for lists fill the fee number, the one by
    // plate does not, and the one by ID fills VehicleItemID in its place.
    const QStringList list{"BH", "DatePut", "Descr", "EmployeeName", "Fee", "ID", "OtherFeeName", "SerialNumber"};
    const QStringList found{"DatePut", "Descr", "EmployeeName", "Fee", "ID", "OtherFeeName", "SerialNumber"};
    const auto all = [](const Collection<OtherFee>& c) { return records(c); };
    expectFilled({
        {"OtherFeeSearch", [&](ZarvDBCall& c) { return all(c.OtherFeeSearch()); }, 1, list},
        {"OtherFeeSearchWN", [&](ZarvDBCall& c) { return all(c.OtherFeeSearchWN(kWest, {}, {}, {}, {}, {})); }, list},
        {"OtherFeeSearchByID",
         [&](ZarvDBCall& c) { return all(c.OtherFeeSearchByID(kFeeJune)); },
         {"DatePut", "Descr", "EmployeeName", "Fee", "ID", "OtherFeeName", "SerialNumber", "VehicleItemID"}},
        {"OtherFeeSearchBySN", [&](ZarvDBCall& c) { return all(c.OtherFeeSearchBySN(kPlateWest)); }, 0, found},
        {"OtherFeeNameSearch", [&](ZarvDBCall& c) { return all(c.OtherFeeNameSearch()); }, {"OtherFeeName"}},
    });
    ZarvDBCall call;
    const Collection<OtherFee> one = call.OtherFeeSearchByID(kFeeJune);
    // ASSERT ends the test here when the count is wrong, so item(1), the first item, is read only
    // if it exists.
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.item(1).getVehicleItemID().toString(), QString::number(kCarWest));
    EXPECT_EQ(one.item(1).getSerialNumber().toString(), kPlateWest);
    EXPECT_EQ(amount(one.item(1).getFee()), QStringLiteral("30"));
    EXPECT_EQ(one.item(1).getDatePut().toString(), QStringLiteral("2024-06-01"));
}

TEST_F(FeeFinders, AFeeWhoseVehicleIsGoneIsFoundByNoSearch) {
    // Written straight into the table, because addOtherFee refuses a vehicle that does not exist.
    insert(QStringLiteral("otherfee"), {{"OtherFeeID", 84099},
                                        {"VehicleItemID", 79999},
                                        {"EmployeeName", "张三"},
                                        {"DatePut", "2024-05-31"},
                                        {"OtherFeeName", "过路费"},
                                        {"Fee", "1"},
                                        {"BH", "QTF20240531000099"}});
    ZarvDBCall call;
    EXPECT_FALSE(numbers(call.OtherFeeSearch()).contains(QStringLiteral("QTF20240531000099")));
    // With no condition given, nothing but the absent vehicle can keep the fee out.
    EXPECT_FALSE(numbers(call.OtherFeeSearchWN({}, {}, {}, {}, {}, {})).contains(QStringLiteral("QTF20240531000099")));
    EXPECT_EQ(call.OtherFeeSearchByID(84099).count(), 0);
    // Three stored fees now bear this name; the two counted are the May and the midnight fee.
    EXPECT_EQ(call.OtherFeeSearchByName(QStringLiteral("过路费")).count(), 2);
}

}  // namespace
}  // namespace zarv::test

// Refuellings: the exact total, the record and its ledger row as one unit, the
// refuelling number, the condition search and the finders' date scopes.
#include "data/frame/DocumentNumber.h"
#include "data/refuel/RefuelLedger.h"
#include "platform/db/Decimal.h"
#include "tests/data/refuel/RefuelFixture.h"

namespace zarv::test {
namespace {

class Refuelling : public RefuelFixture {
protected:
    // Gives an empty text both when no ledger row has the number and when its fee is NULL. Going
    // through Decimal yields one way of writing an amount, so the tests can compare with "70" or
    // "240.5".
    QString ledgerFee(const QString& bh) const {
        const QVariant v = scalar(QStringLiteral("SELECT fee FROM yzhs WHERE BH = ?"), {bh});
        return v.isNull() ? QString() : Decimal::fromVariant(v)->toString();
    }
    // A value that reads as a number is returned in Decimal's form and anything else, such as
    // DateOn, as its own text. The column name is pasted into the statement because a name cannot
    // be bound as a parameter, so pass only literal column names; the number itself is bound.
    QString refuelValue(const char* column, const QString& bh) const {
        const QVariant v = scalar(QStringLiteral("SELECT %1 FROM AddOil WHERE BH = ?").arg(QLatin1String(column)), {bh});
        const std::optional<Decimal> d = Decimal::fromVariant(v);
        return d ? d->toString() : v.toString();
    }
};

TEST(RefuelTotal, IsTheExactProductRoundedOnceToTheFen) {
    const struct {
        const char *quantity, *price, *total;
    } cases[] = {
        {"30", "7.3722", "221.17"},   // 221.166
        {"3", "73.055", "219.17"},    // an exact half goes away from zero, not to a binary neighbour
        {"0.5", "0.01", "0.01"},
        {"45.678", "7.89", "360.40"},  // 360.39942
        {"40", "0", "0.00"},
        {" 10 ", "7.5", "75.00"},
        {"-1", "7", "none"},
        {"10", "七", "none"},
        {"", "7", "none"},
    };
    for (const auto& c : cases) {
        // A quantity or price that is negative, empty or not a number gives no total at all, shown
        // as "none", whereas a price of 0 is valid and gives 0.00. The product is rounded once:
        // 0.5 x 0.01 is 0.005 and becomes 0.01.
        const std::optional<Decimal> t = refuelTotal(QString::fromUtf8(c.quantity), QString::fromUtf8(c.price));
        EXPECT_EQ(t ? t->toFixed(2) : QStringLiteral("none"), QLatin1String(c.total)) << c.quantity << " x " << c.price;
    }
}

TEST_F(Refuelling, ARefuellingAndItsLedgerRowAreStoredChangedAndDeletedTogether) {
    ZarvDBCall call;
    const QString bh = documentNumber(QStringLiteral("JY"), QDateTime(QDate(2024, 6, 2), QTime(8, 5, 9)));
    // No total is passed in: 30 x 7.3722 = 221.166 is worked out inside and rounded to 221.17. The
    // returned value, the record and the ledger fee must all carry that amount.
    const Decimal stored = addRefuelling(call, kCarEast, kPlateEast, QDateTime(QDate(2024, 6, 2), QTime(8, 5, 9)),
                                         "汽油", "93#", "7.3722", "30", "张三", "", "12500", bh);
    EXPECT_EQ(stored.toFixed(2), QStringLiteral("221.17"));
    EXPECT_EQ(refuelValue("ZongE", bh), QStringLiteral("221.17"));
    // Only the total is rounded; the unit price keeps its four decimals.
    EXPECT_EQ(refuelValue("Price", bh), QStringLiteral("7.3722"));
    EXPECT_EQ(refuelValue("DateOn", bh), QStringLiteral("2024-06-02 08:05:09"));
    EXPECT_EQ(ledgerFee(bh), QStringLiteral("221.17"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {bh}).toString(), kPlateEast);

    const QString id = scalar(QStringLiteral("SELECT AddOilID FROM AddOil WHERE BH = ?"), {bh}).toString();
    // The total is taken as given: 8 x 30 would be 240, but 240.5 must be stored in both tables.
    // The time comes without seconds and is stored with ":00".
    modifyRefuelling(call, id, QStringLiteral("2024-06-03 19:30"), "97#", "8", "30", "240.5", "改", "12600");
    EXPECT_EQ(refuelValue("ZongE", bh), QStringLiteral("240.5"));
    EXPECT_EQ(refuelValue("DateOn", bh), QStringLiteral("2024-06-03 19:30:00"));
    EXPECT_EQ(ledgerFee(bh), QStringLiteral("240.5"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = ?"), {bh}).toString(),
              QStringLiteral("2024-06-03 19:30:00"));

    // Only the ID is handed over, yet the ledger row with the same number has to go too.
    deleteRefuelling(call, id.toInt());
    EXPECT_EQ(count("AddOil", "BH = ?", {bh}), 0);
    EXPECT_EQ(count("yzhs", "BH = ?", {bh}), 0);
}

// The ledger refuses: a row of the number already there, two rows of the number to change.
TEST_F(Refuelling, ARefusedLedgerWriteLeavesNoRefuellingChangeBehind) {
    ZarvDBCall call;
    const QString bh = QStringLiteral("JY20240602080509");
    // Occupies the number in the ledger beforehand, with a fee of 1 that tells this row from the
    // 70 the refuelling would write.
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES (?, '2024-06-02 08:05:09', 1, ?)"),
         {kPlateEast, bh});
    EXPECT_EQ(errorOf([&] {
                  addRefuelling(call, kCarEast, kPlateEast, "2024-06-02 08:05:09", "汽油", "93#", "7", "10", "张三", "",
                                "", bh);
              }).number(),
              db::errc::ProcedureRefused);
    // The refuelling must be gone although only its ledger row was refused, and the row planted
    // above must keep its fee.
    EXPECT_EQ(count("AddOil", "BH = ?", {bh}), 0);
    EXPECT_EQ(ledgerFee(bh), QStringLiteral("1"));

    const QString plainBh = QStringLiteral("JY20240501093000");
    // The ledger table itself accepts two rows of one number; it is the change that must be
    // refused, as it could not tell which row to update.
    for (int i = 0; i < 2; ++i)
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES (?, '2024-05-01 09:30:00', 1, ?)"),
             {kPlateEast, plainBh});
    EXPECT_EQ(errorOf([&] {
                  modifyRefuelling(call, QString::number(kRefuelPlain), "2024-07-01 10:00", "97#", "9", "1", "9", "改",
                                   "1");
              }).number(),
              db::errc::ProcedureRefused);
    // The refused change asked for a total of 9 and a date in July, so the old values show that
    // the record was rolled back with the ledger.
    EXPECT_EQ(refuelValue("ZongE", plainBh), QStringLiteral("294"));
    EXPECT_EQ(refuelValue("DateOn", plainBh), QStringLiteral("2024-05-01 09:30:00"));
    EXPECT_EQ(count("AddOil", "AddOilID = ?", {kRefuelPlain}), 1);
    // The object goes on working after the rollbacks.
    EXPECT_EQ(call.ShowAddOil().count(), 2);
}

TEST_F(Refuelling, NumbersThatOnlyZeroPaddingTellsApartAreTwoRefuellingsAndANumberIsUsedOnce) {
    ZarvDBCall call;
    // Without zero padding, 1 November and 11 January 2008 would both be written 2008111, and the
    // same time of day would make the numbers equal. Padded, the dates read 20081101 and 20080111.
    const QDateTime november(QDate(2008, 11, 1), QTime(9, 3, 7)), january(QDate(2008, 1, 11), QTime(9, 3, 7));
    const QString n1 = documentNumber(QStringLiteral("JY"), november), n2 = documentNumber(QStringLiteral("JY"), january);
    ASSERT_NE(n1, n2);
    addRefuelling(call, kCarEast, kPlateEast, november, "汽油", "93#", "7", "10", "张三", "", "", n1);
    addRefuelling(call, kCarEast, kPlateEast, january, "汽油", "93#", "8", "10", "张三", "", "", n2);
    EXPECT_EQ(ledgerFee(n1), QStringLiteral("70"));
    EXPECT_EQ(ledgerFee(n2), QStringLiteral("80"));
    // Vehicle, plate, price and employee all differ from the earlier refuelling, so the number
    // alone causes the refusal.
    const db::DbError again = errorOf([&] {
        addRefuelling(call, kCarWest, kPlateWest, january, "汽油", "93#", "9", "10", "李四", "", "", n2);
    });
    EXPECT_EQ(again.description(), QStringLiteral("加油编号“%1”已被使用，加油记录未保存。").arg(n2));
    EXPECT_EQ(count("AddOil", "BH = ?", {n2}), 1);
    EXPECT_EQ(count("yzhs", "BH = ?", {n2}), 1);
}

TEST_F(Refuelling, ValuesThatAreNoNumberNoDateOrNegativeAreRefusedNamingTheField) {
    ZarvDBCall call;
    // Each case spoils one field and keeps the others valid, so the message must name that field
    // and quote the text as entered.
    const struct {
        const char *date, *price, *quantity, *total, *message;
    } cases[] = {
        {"2024-06-01 08:00", "-7", "10", "70", "单价不能为负数：“-7”。"},
        {"2024-06-01 08:00", "7", "十", "70", "加油量必须是数字：“十”。"},
        {"2024-06-01 08:00", "7", "10", "-70", "总金额不能为负数：“-70”。"},
        {"六月一日", "7", "10", "70", "加油时间不是有效的时间：“六月一日”。"},
    };
    for (const auto& c : cases) {
        const db::DbError e = errorOf([&] {
            call.AddOil(kCarEast, QString::fromUtf8(c.date), "汽油", "93#", QString::fromUtf8(c.price),
                        QString::fromUtf8(c.quantity), QString::fromUtf8(c.total), "张三", "", "", "JYBAD");
        });
        EXPECT_EQ(e.description(), QString::fromUtf8(c.message)) << c.message;
    }
    EXPECT_EQ(count("AddOil"), 2);
    // A well-formed ID without a record and an ID that is no number are different errors: the
    // first says the record no longer exists, the second is a type mismatch.
    EXPECT_EQ(errorOf([&] { call.ModifyAddOil("99999", "2024-06-01", "93#", "7", "1", "7", "", ""); }).description(),
              QStringLiteral("该加油记录已不存在。"));
    EXPECT_EQ(errorOf([&] { call.ModifyAddOil("九", "2024-06-01", "93#", "7", "1", "7", "", ""); }).number(),
              db::errc::TypeMismatch);
    EXPECT_EQ(errorOf([&] { call.DeleteAddOil(99999); }).description(), QStringLiteral("该加油记录已不存在。"));
}

TEST_F(Refuelling, TheSearchTakesTheWholeLastDayAndMatchesTextsAsData) {
    ZarvDBCall call;
    const QStringList both = {QString::number(kRefuelPlain), QString::number(kRefuelEvening)};
    const QStringList evening = {QString::number(kRefuelEvening)};
    EXPECT_EQ(texts(call.ShowAddOilWN({}, {}, {}, {}, {}), "ID"), both);
    // The second refuelling was at 18:00 on 31 May, so it is found only if the last day counts to
    // its end. The next line expects the same when that day is written with midnight as its time.
    EXPECT_EQ(texts(call.ShowAddOilWN(QDate(2024, 5, 1), QDate(2024, 5, 31), {}, {}, {}), "ID"), both);
    EXPECT_EQ(texts(call.ShowAddOilWN("2024-05-01", "2024-05-31 00:00:00", {}, {}, {}), "ID"), both);
    // Model and plate match on a part, whatever the case: "EDA" lies in Sedan and "A7000" in both
    // plates. The start date and the shop are what leave out the first refuelling.
    EXPECT_EQ(texts(call.ShowAddOilWN("2024-05-02", {}, "EDA", "A7000", kWest), "ID"), evening);
    // The quote must be compared as an ordinary character: no match and no SQL error.
    EXPECT_EQ(call.ShowAddOilWN({}, {}, "Sedan'", {}, {}).count(), 0);
    EXPECT_EQ(call.ShowAddOilWN({}, {}, {}, {}, QStringLiteral("城南店")).count(), 0);
    EXPECT_EQ(errorOf([&] { call.ShowAddOilWN("五月", {}, {}, {}, {}); }).number(), db::errc::TypeMismatch);
    // The shop's list counts the vehicles of the shop, as the search does.
    EXPECT_EQ(texts(call.ShowAddOilR(kWest), "ID"), evening);
}

TEST_F(Refuelling, FindersMatchTheWholeValueWithinTheirDateScope) {
    ZarvDBCall call;
    const QString plain = QString::number(kRefuelPlain), evening = QString::number(kRefuelEvening);
    // The finders run while this table is being built, so an exception from one ends the test
    // before any comparison.
    const struct {
        const char* what;
        Collection<OilAdd> found;
        QStringList ids;
    } cases[] = {
        {"by plate", call.ShowAddOilBySN(kPlateWest), {evening}},
        {"by part of a plate", call.ShowAddOilBySN(QStringLiteral("粤A7000")), {}},
        {"after the first", call.ShowAddOilByDateD("2024-05-01"), {evening}},
        {"before the last", call.ShowAddOilByDateX("2024-05-31"), {plain}},
        {"both days whole", call.ShowAddOilByDateIn("2024-05-01", "2024-05-31"), {plain, evening}},
        {"to a time of day", call.ShowAddOilByDateIn("2024-05-01", "2024-05-31 17:59:59"), {plain}},
        {"model, last day", call.ShowAddOilByVeIn("sedan", "2024-05-31", "2024-05-31"), {evening}},
        {"employee after", call.ShowAddOilByEmD("李四", QDate(2024, 5, 30)), {evening}},
        {"employee before", call.ShowAddOilByEmX("李四", QDate(2024, 5, 31)), {}},
        {"plate before", call.ShowAddOilBySNX(kPlateEast, "2024-05-02"), {plain}},
        {"model", call.ShowAddOilByVe("Sedan"), {plain, evening}},
    };
    // "After" and "before" leave out the named day entirely: 09:30 on 1 May is not after
    // 2024-05-01. An end with a time of day is kept to the second, so 17:59:59 excludes 18:00.
    for (const auto& c : cases) EXPECT_EQ(texts(c.found, "ID"), c.ids) << c.what;
    // A finder given an unreadable date fails as ProcedureRefused, where the search above reports
    // TypeMismatch; callers that tell errors apart by number must expect both.
    EXPECT_EQ(errorOf([&] { call.ShowAddOilByDateD("昨天"); }).number(), db::errc::ProcedureRefused);
}

}  // namespace
}  // namespace zarv::test

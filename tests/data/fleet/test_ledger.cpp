// The per-vehicle ledger, the e-police deposit and the management-fee totals.
#include "data/frame/DocumentNumber.h"
#include "platform/db/Decimal.h"
#include "tests/data/fleet/FleetFixture.h"

namespace zarv::test {
namespace {

// Ledger rows do not need a vehicle row: only one of the Ledger tests adds the fleet.
const QString kPlateA = QStringLiteral("粤A70001");
const QString kPlateB = QStringLiteral("粤A70002");

// The tests write through ZarvDBCall and read yzhs directly, so a result does not depend on the
// program's own searches.
class Ledger : public FleetFixture {
protected:
    // The column name is put into the text because SQL cannot bind a name; the values are bound.
    // Going through Decimal drops trailing zeros, so 200.50 reads 200.5. A NULL gives an empty
    // string.
    QString amount(const char* column, const QString& bh, const QString& plate) const {
        const QVariant v = scalar(QStringLiteral("SELECT %1 FROM yzhs WHERE BH = ? AND SerialNumber = ?").arg(QLatin1String(column)),
                                  {bh, plate});
        return v.isNull() ? QString() : zarv::Decimal::fromVariant(v)->toString();
    }
    // Compares the first seven characters of Dateon as text, which matches calendar order only
    // while dates are stored as yyyy-MM. Both end months are included. With no row, or only NULL
    // amounts, SUM is NULL and the result is empty.
    QString sum(const char* column, const QString& plate, const QString& fromMonth, const QString& toMonth) const {
        const QVariant v = scalar(QStringLiteral("SELECT SUM(%1) FROM yzhs WHERE SerialNumber = ? AND "
                                                 "substr(Dateon, 1, 7) >= ? AND substr(Dateon, 1, 7) <= ?")
                                      .arg(QLatin1String(column)),
                                  {plate, fromMonth, toMonth});
        return v.isNull() ? QString() : zarv::Decimal::fromVariant(v)->toString();
    }
};

TEST_F(Ledger, DocumentsWhoseNumbersOnlyZeroPaddingTellsApartKeepTheirOwnRows) {
    // 1 November and 11 January at 9:03:07 print alike without the padding.
    const QDateTime november(QDate(2008, 11, 1), QTime(9, 3, 7)), january(QDate(2008, 1, 11), QTime(9, 3, 7));
    // Unpadded, both times would read 2008111937; padded, they are 20081101090307 and
    // 20080111090307.
    const QString n1 = documentNumber(QStringLiteral("WZ"), november), n2 = documentNumber(QStringLiteral("WZ"), january);
    ASSERT_NE(n1, n2);
    ZarvDBCall call;
    call.AddYZHSWX(kPlateA, november, 100, n1);
    call.AddYZHSWX(kPlateA, january, QStringLiteral("200.50"), n2);

    // Only the November row may change, although both rows are on the same plate and of the same
    // kind.
    call.ModifyYZHSWX(kPlateA, november, QStringLiteral("150"), n1);
    EXPECT_EQ(amount("feefix", n1, kPlateA), QStringLiteral("150"));
    EXPECT_EQ(amount("feefix", n2, kPlateA), QStringLiteral("200.5"));

    call.DeleteYZHS(n2);
    EXPECT_EQ(count("yzhs"), 1);
    EXPECT_EQ(amount("feefix", n1, kPlateA), QStringLiteral("150"));
}

TEST_F(Ledger, SumsOverAMonthRangeTakeWholeMonthsExactly) {
    ZarvDBCall call;
    struct Row {
        QVariant date;
        const char* amount;
        const char* bh;
    };
    // The second date has an unpadded month. It must be stored as 2024-03, because 2024-3- would
    // sort after 2024-03 and fall out of the range.
    const Row rows[] = {
        {QDate(2024, 1, 1), "0.1", "QTF1"},                                  // first day of the range
        {QStringLiteral("2024-3-31 23:59:59"), "0.2", "QTF2"},               // last moment of the range
        {QDateTime(QDate(2024, 2, 10), QTime(8, 0)), "1000.05", "QTF3"},
        {QStringLiteral("2024-04-01"), "7", "QTF4"},                         // the month after
        {QStringLiteral("2023-02-10"), "9", "QTF5"},                         // the same month a year before
    };
    for (const Row& r : rows) call.AddYZHSQT(kPlateA, r.date, QString::fromLatin1(r.amount), QString::fromLatin1(r.bh));
    // 0.1 + 0.2 + 1000.05 = 1000.35, with April and the previous year left out.
    EXPECT_EQ(sum("fee", kPlateA, "2024-01", "2024-03"), QStringLiteral("1000.35"));
    EXPECT_EQ(sum("fee", kPlateA, "2024-04", "2024-12"), QStringLiteral("7"));
    // A range that runs backwards matches no row, which gives an empty result and not 0.
    EXPECT_EQ(sum("fee", kPlateA, "2024-03", "2024-01"), QString());
    // The other amount columns add nothing for these rows.
    EXPECT_EQ(sum("feefix", kPlateA, "2023-01", "2024-12"), QString());
}

// The windows pass amounts as text, doubles, single-precision sums and decimals.
TEST_F(Ledger, AnAmountInAnyFormTheWindowsPassIsStoredToTheFen) {
    ZarvDBCall call;
    // 123.45 as a single is about 123.449997, so the amount has to be rounded to two places when
    // it is stored. Decimal(12345, 2) is 12345 with two decimal places.
    const struct {
        const char* what;
        QVariant amount;
    } forms[] = {
        {"text", QStringLiteral("123.45")},
        {"double", 123.45},
        {"single", QVariant::fromValue(123.45f)},
        {"decimal", QVariant::fromValue(Decimal(12345, 2))},
        {"text with blanks", QStringLiteral(" 123.45 ")},
    };
    int n = 0;
    for (const auto& f : forms) {
        // Each form gets its own number, HT1 to HT5, because a second row of one number and kind
        // is refused.
        const QString bh = QStringLiteral("HT%1").arg(++n);
        const db::DbError e = errorOf([&] { call.AddYZHSZJ(kPlateA, QDate(2024, 6, 1), f.amount, bh); });
        EXPECT_EQ(e.number(), 0) << f.what << ": " << qPrintable(e.description());
        EXPECT_EQ(amount("ZJ", bh, kPlateA), QStringLiteral("123.45")) << f.what;
    }
}

TEST_F(Ledger, AModifiedDocumentMovesItsRowToItsNewDateAndAmount) {
    ZarvDBCall call;
    call.AddYZHSBX(kPlateA, QDate(2024, 5, 20), 3000, QStringLiteral("BXF20240520101010"));
    // The modify rewrites the date along with the amount, so the row leaves the May total and
    // appears in June's.
    call.ModifyYZHSBX(kPlateA, QDate(2024, 6, 2), QStringLiteral("3200.4"), QStringLiteral("BXF20240520101010"));
    EXPECT_EQ(sum("bxf", kPlateA, "2024-05", "2024-05"), QString());
    EXPECT_EQ(sum("bxf", kPlateA, "2024-06", "2024-06"), QStringLiteral("3200.4"));
}

TEST_F(Ledger, EachKindWritesItsOwnColumnAndAContractsTwoRowsChangeApart) {
    ZarvDBCall call;
    // A contract writes two rows under one number, the ZJ amount and the qt amount, told apart
    // only by which column is filled.
    const QString contract = QStringLiteral("HT20240601093000C0001");
    call.AddYZHSZJ(kPlateA, QDate(2024, 6, 1), 1200, contract);
    call.AddYZHSQT1(kPlateA, QDate(2024, 6, 1), 80, contract);
    call.AddYZHSWX(kPlateA, QDate(2024, 6, 1), 10, QStringLiteral("WX1"));
    call.AddYZHSQT(kPlateA, QDate(2024, 6, 1), 20, QStringLiteral("JY1"));
    call.AddYZHSBX(kPlateA, QDate(2024, 6, 1), 30, QStringLiteral("BXF1"));
    // Turns each amount column into 0 or 1, and the five are added up per row. The contract's ZJ
    // row gives 0 + 0 + 0 + 1 + 0 = 1. A write that put 0 instead of NULL into the other columns
    // would give 5 and fail the check.
    const QString written = QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END");
    QStringList columns;
    for (const char* c : {"feefix", "fee", "bxf", "ZJ", "qt"}) columns << written.arg(QLatin1String(c));
    EXPECT_EQ(count("yzhs", columns.join(QStringLiteral(" + ")) + QStringLiteral(" = 1")), 5);

    // Must reach only the row whose ZJ is filled: 1200 becomes 1300 while the 80 in the other row
    // of the same number stays.
    call.ModifyYZHSZJ(kPlateA, QDate(2024, 6, 1), 1300, contract);
    EXPECT_EQ(scalar("SELECT ZJ FROM yzhs WHERE BH = ? AND ZJ IS NOT NULL", {contract}).toString().toDouble(), 1300.0);
    EXPECT_EQ(scalar("SELECT qt FROM yzhs WHERE BH = ? AND qt IS NOT NULL", {contract}).toString().toDouble(), 80.0);
    EXPECT_EQ(count("yzhs", "BH = ?", {contract}), 2);
}

TEST_F(Ledger, AnEmptyNumberNeverMatches) {
    // The row really has an empty BH, so a lookup that compared the empty number as it stands
    // would find it.
    insert(QStringLiteral("yzhs"), {{"SerialNumber", kPlateA}, {"Dateon", "2024-06-01"}, {"feefix", 5}, {"BH", ""}});
    ZarvDBCall call;
    call.ModifyYZHSWX(kPlateA, QDate(2024, 6, 1), 99, QString());
    call.DeleteYZHS(QString());
    // A number made only of blanks counts as empty too.
    call.DeleteYZHS(QStringLiteral("   "));
    EXPECT_EQ(count("yzhs", "feefix = 5"), 1);
    // With an empty number a modify or delete quietly does nothing, but an add raises an error,
    // since its row could not be found again by number.
    EXPECT_EQ(errorOf([&] { call.AddYZHSWX(kPlateA, QDate(2024, 6, 1), 1, QString()); }).number(), db::errc::ProcedureRefused);
}

TEST_F(Ledger, ARowIsFoundByItsNumberAloneAndSeveralRowsOfANumberAreNeverGuessedAt) {
    ZarvDBCall call;
    call.AddYZHSWX(kPlateA, QDate(2024, 6, 1), 10, QStringLiteral("WX20240601"));
    // The number finds the row although the plate differs, and the row takes over the new plate
    // along with the amount of 12.
    call.ModifyYZHSWX(kPlateB, QDate(2024, 6, 1), 12, QStringLiteral("WX20240601"));
    EXPECT_EQ(amount("feefix", QStringLiteral("WX20240601"), kPlateB), QStringLiteral("12"));
    // Still one row, so the modify moved it and did not add another for the second plate.
    EXPECT_EQ(count("yzhs"), 1);
    // A second row of the number and kind is refused on any plate.
    EXPECT_EQ(errorOf([&] { call.AddYZHSWX(kPlateA, QDate(2024, 6, 1), 20, QStringLiteral("WX20240601")); }).number(),
              db::errc::ProcedureRefused);

    // Two documents of one number (written before numbers were padded), on two plates: a change
    // is refused whichever plate it names.
    insert(QStringLiteral("yzhs"),
           {{"SerialNumber", kPlateA}, {"Dateon", "2024-06-01"}, {"feefix", 20}, {"BH", "WX20240601"}});
    // The third plate belongs to neither row. Naming the plate of one of them must not be taken as
    // a choice between the two.
    for (const QString& plate : {kPlateA, kPlateB, QStringLiteral("粤C00001")})
        EXPECT_EQ(errorOf([&] { call.ModifyYZHSWX(plate, QDate(2024, 6, 1), 30, QStringLiteral("WX20240601")); }).number(),
                  db::errc::ProcedureRefused)
            << qPrintable(plate);
    // After the three refusals both rows keep their own amounts, 20 and 12.
    EXPECT_EQ(amount("feefix", QStringLiteral("WX20240601"), kPlateA), QStringLiteral("20"));
    EXPECT_EQ(amount("feefix", QStringLiteral("WX20240601"), kPlateB), QStringLiteral("12"));
    // A modify of a document that has no row (a repair not yet completed) adds nothing.
    call.ModifyYZHSWX(kPlateA, QDate(2024, 6, 1), 25, QStringLiteral("WX-none"));
    EXPECT_EQ(count("yzhs"), 2);
    // The delete takes every row of the number.
    call.DeleteYZHS(QStringLiteral("WX20240601"));
    // Unlike a modify, a delete does not need the number to be unique: both rows go, on both
    // plates.
    EXPECT_EQ(count("yzhs"), 0);
}

TEST_F(Ledger, ARowIsRefusedWhenItsValuesAreNotARowOfItsDocument) {
    ZarvDBCall call;
    struct Bad {
        const char* what;
        QString plate;
        QVariant date;
        QVariant amount;
    };
    // Each case spoils one value and keeps the others valid, so the refusal can come only from
    // that value. 明天 and 十元 are words that do not parse as a date or an amount.
    const Bad cases[] = {
        {"no plate", QString(), QDate(2024, 6, 1), 1},
        {"no date", kPlateA, QVariant(), 1},
        {"no date either", kPlateA, QStringLiteral("明天"), 1},
        {"no amount", kPlateA, QDate(2024, 6, 1), QString()},
        {"amount that is no number", kPlateA, QDate(2024, 6, 1), QStringLiteral("十元")},
    };
    for (const Bad& b : cases)
        EXPECT_EQ(errorOf([&] { call.AddYZHSQT(b.plate, b.date, b.amount, QStringLiteral("QTF9")); }).number(),
                  db::errc::ProcedureRefused)
            << b.what;
    // Uses the number of the refused calls. It could not be added if one of them had left a row
    // behind.
    call.AddYZHSQT(kPlateA, QDate(2024, 6, 1), 1, QStringLiteral("QTF9"));
    // Even an identical repeat is refused, so a document entered twice is not counted twice.
    EXPECT_EQ(errorOf([&] { call.AddYZHSQT(kPlateA, QDate(2024, 6, 1), 1, QStringLiteral("QTF9")); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(count("yzhs"), 1);
}

TEST_F(Ledger, ADocumentAndItsRowAreStoredTogetherOrNotAtAll) {
    addFleet();
    ZarvDBCall call;
    // The transaction is opened by the caller, so the document and its ledger row succeed or fail
    // as one.
    call.BeginTrans();
    call.AddWZ("WZ20240601090000", kPlateA, "2024-06-01 09:00:00", "", "", "", "王五", "200", "", "50", "");
    // The amount is not a number, so this fails after AddWZ has already gone through within the
    // transaction.
    EXPECT_NE(errorOf([&] { call.AddYZHSWX(kPlateA, QDate(2024, 6, 1), QStringLiteral("一百五"), "WZ20240601090000"); })
                  .number(),
              0);
    // Takes back the document as well. The same number can then be used again below.
    call.RollbackTrans();
    EXPECT_EQ(count("wz") + count("yzhs"), 0);

    call.BeginTrans();
    call.AddWZ("WZ20240601090000", kPlateA, "2024-06-01 09:00:00", "", "", "", "王五", "200", "", "50", "");
    call.AddYZHSWX(kPlateA, QDate(2024, 6, 1), 150, "WZ20240601090000");
    call.CommitTrans();
    EXPECT_EQ(count("wz"), 1);
    EXPECT_EQ(amount("feefix", "WZ20240601090000", kPlateA), QStringLiteral("150"));
}

// --- The e-police deposit ---------------------------------------------------------

class Deposit : public FleetFixture {};

TEST_F(Deposit, TheSettingIsReadAndStoredAsAnAmount) {
    ZarvDBCall call;
    // A fresh test database already holds one row with the amount 0.
    ASSERT_EQ(texts(call.ShowYJ(), "YJ"), QStringList{QStringLiteral("0")});
    call.ModifyYJ(QStringLiteral("200.5"));
    EXPECT_EQ(texts(call.ShowYJ(), "YJ"), QStringList{QStringLiteral("200.5")});
    // Text that is no number and a negative amount are both refused, and the 200.5 stored before
    // them stays.
    EXPECT_EQ(errorOf([&] { call.ModifyYJ(QStringLiteral("两百")); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { call.ModifyYJ(QStringLiteral("-1")); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(texts(call.ShowYJ(), "YJ"), QStringList{QStringLiteral("200.5")});
}

TEST_F(Deposit, AMissingRowIsStoredAndSeveralRowsAllTakeTheAmount) {
    exec(QStringLiteral("DELETE FROM yj"));
    ZarvDBCall call;
    EXPECT_EQ(call.ShowYJ().count(), 0);
    // With no row to update, ModifyYJ adds one.
    call.ModifyYJ(QStringLiteral("300"));
    EXPECT_EQ(texts(call.ShowYJ(), "YJ"), QStringList{QStringLiteral("300")});
    // A second row with no amount, which ShowYJ lists as an empty text beside the 300.
    insert(QStringLiteral("yj"), {{"yj", QVariant()}});
    EXPECT_EQ(texts(call.ShowYJ(), "YJ"), (QStringList{QStringLiteral("300"), QString()}));
    // Every row takes the new amount, so it does not matter which one is read afterwards.
    call.ModifyYJ(QStringLiteral("400"));
    EXPECT_EQ(texts(call.ShowYJ(), "YJ"), (QStringList{QStringLiteral("400"), QStringLiteral("400")}));
}

// --- Management-fee totals --------------------------------------------------------

class FeeTotals : public FleetFixture {};

TEST_F(FeeTotals, TheTotalOfAYearAndMonthRangeForAllShopsOrOne) {
    struct Fee {
        const char* shop;
        const char* date;
        const char* price;
    };
    // The dates include the first and last day of 2024, a shop outside the two fleet shops, and a
    // fee from 2023 that no 2024 total may include.
    for (const Fee& f : {Fee{"城东店", "2024-01-01", "0.1"}, Fee{"城东店", "2024-12-31", "0.2"},
                         Fee{"城西店", "2024-06-15", "1000"}, Fee{"总部", "2024-03-01", "5"},
                         Fee{"城东店", "2023-06-01", "7"}})
        insert(QStringLiteral("glfy"), {{"Rshop", QString::fromUtf8(f.shop)}, {"DateOn", f.date}, {"Price", f.price},
                                        {"MC", "房租水电费"}});
    ZarvDBCall call;
    struct Case {
        QVariant nian, yue, yue1, shop;
        QString total;
    };
    // All shops in 2024 give 0.1 + 0.2 + 1000 + 5 = 1005.3, and 城东店 alone gives 0.3. February to
    // November drops the fees of 1 January and 31 December and leaves 1005. Year and months may be
    // numbers or text.
    const Case cases[] = {
        {2024, 1, 12, {}, QStringLiteral("1005.3")},
        {QStringLiteral("2024"), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("城东店"), QStringLiteral("0.3")},
        {2024, 2, 11, {}, QStringLiteral("1005")},
        {2024, 12, 12, QStringLiteral("城东店"), QStringLiteral("0.2")},
        {2024, 12, 1, {}, QString()},  // the first month after the last
        {2022, 1, 12, {}, QString()},
        {2024, 1, 12, QStringLiteral("城南店"), QString()},
    };
    for (const Case& c : cases) {
        // A case without a shop goes to the method for all shops, the others to the one that takes
        // a shop.
        const Collection<GLFY> r = c.shop.isValid() ? call.ShowGLFZHSR(c.nian, c.yue, c.yue1, c.shop)
                                                    : call.ShowGLFZHS(c.nian, c.yue, c.yue1);
        // A total over no fees still comes back as one row, with an empty price and not 0.
        EXPECT_EQ(texts(r, "Price"), QStringList{c.total})
            << qPrintable(c.nian.toString()) << " " << qPrintable(c.yue.toString()) << "-" << qPrintable(c.yue1.toString());
        // The row is a sum over many fees, so it carries no description of a single one.
        EXPECT_TRUE(r.count() == 1 && !r.item(1).getDescri().isValid());
    }
}

}  // namespace
}  // namespace zarv::test

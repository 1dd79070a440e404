// Other fees written with their ledger rows as one unit: the number, the row
// that follows the fee, a refused ledger write that leaves no fee behind, the
// amounts and values refused, a number stored once however many desks add it,
// and the list of fee names.
#include "data/analysis/FeeLedger.h"
#include "tests/data/analysis/FeeFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

// Adds nothing to the fixture and gives these tests their own suite name. Each test starts from
// the fixture's two fees, May and June, with one ledger row each.
class OtherFees : public FeeFixture {};

// Needs no database, hence TEST without a fixture. Without padding, 1 November and 11 January 2024
// would both begin with 2024111; padded they read 20241101 and 20240111.
TEST(OtherFeeNumber, IsZeroPaddedSoThatNoTwoMomentsShareANumber) {
    const struct {
        QDateTime at;
        const char* number;
    } cases[] = {
        {QDateTime(QDate(2008, 3, 9), QTime(8, 5, 7)), "QTF20080309080507"},
        {QDateTime(QDate(2024, 11, 1), QTime(1, 2, 3)), "QTF20241101010203"},
        {QDateTime(QDate(2024, 1, 11), QTime(1, 2, 3)), "QTF20240111010203"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), "QTF20241231235959"},
    };
    // The second is the finest unit in the number, so fees made within one second get the same
    // number, and addOtherFee then refuses the later one.
    for (const auto& c : cases) EXPECT_EQ(otherFeeNumber(c.at), QLatin1String(c.number));
}

// The fee and its ledger row are tied by the fee number BH, not by the ID. The test follows one
// new fee through its whole life and checks after each write that the rows of other numbers stay
// put.
TEST_F(OtherFees, AnAddAChangeAndADeleteEachLeaveExactlyTheFeesLedgerRow) {
    ZarvDBCall call;
    // The number is made from 09:00 while the fee is dated 23:59 below: the number is passed in
    // separately and is not derived from the fee's date.
    const QString bh = otherFeeNumber(QDateTime(QDate(2024, 7, 1), QTime(9, 0, 0)));
    addOtherFee(call, kCarEast, QStringLiteral("张三"), QDateTime(QDate(2024, 7, 1), QTime(23, 59)),
                QStringLiteral("停车费"), QStringLiteral("15.50"), QString(), bh);
    // ledger gives one text per row, made of plate, day and amount. Comparing with a list of one
    // entry therefore checks the content and also that there is no second row.
    EXPECT_EQ(ledger(bh), QStringList{kPlateEast + QStringLiteral(" 2024-07-01 15.5")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT DatePut FROM otherfee WHERE BH = ?"), {bh}).toString(),
              QStringLiteral("2024-07-01"));

    // Another vehicle, another day and amount: the row moves with the fee.
    modifyOtherFee(call, feeId(bh), kCarWest, QStringLiteral("李四"), QDate(2024, 7, 3), QStringLiteral("停车费"),
                   QStringLiteral("20"), QStringLiteral("改"));
    // The row under the old plate must be gone too, or the list would have two entries.
    EXPECT_EQ(ledger(bh), QStringList{kPlateWest + QStringLiteral(" 2024-07-03 20")});

    // The fixture fee whose number differs only in its padding keeps its own row throughout.
    modifyOtherFee(call, kFeeMay, kCarEast, QStringLiteral("张三"), QStringLiteral("2024-05-30"),
                   QStringLiteral("过路费"), QStringLiteral("13"), QString());
    EXPECT_EQ(ledger(kMayBH), QStringList{kPlateEast + QStringLiteral(" 2024-05-30 13")});
    // The June fee was not touched, so its row must be exactly as the fixture left it.
    EXPECT_EQ(ledger(kJuneBH), QStringList{kPlateWest + QStringLiteral(" 2024-06-01 30")});

    // The ID is looked up through the number, which works only while the fee still exists.
    deleteOtherFee(call, feeId(bh));
    EXPECT_EQ(count("otherfee", "BH = ?", {bh}), 0);
    EXPECT_TRUE(ledger(bh).isEmpty());
    deleteOtherFee(call, kFeeMay);
    EXPECT_TRUE(ledger(kMayBH).isEmpty());
    EXPECT_EQ(ledger(kJuneBH), QStringList{kPlateWest + QStringLiteral(" 2024-06-01 30")});
    // Two fixture fees and one added make three; two were deleted, which leaves the June fee.
    EXPECT_EQ(count("otherfee"), 1);
}

// Fee, fee name and ledger row are written together or not at all. The test makes the ledger step
// fail, once for an add and once for a change, and then looks for traces of the other steps.
TEST_F(OtherFees, ARefusedLedgerWriteLeavesNoFeeAndNoChange) {
    ZarvDBCall call;
    // A ledger row of the new number is already there.
    const QString bh = QStringLiteral("QTF20240702090000");
    // Inserted directly, so the number is taken in the ledger but not among the fees. That way the
    // refusal comes from the ledger row and not from a fee with the same number.
    insert(QStringLiteral("yzhs"), {{"SerialNumber", kPlateEast}, {"Dateon", "2024-07-02"}, {"fee", "1"}, {"BH", bh}});
    EXPECT_EQ(errorOf([&] {
                  addOtherFee(call, kCarEast, QStringLiteral("张三"), QDate(2024, 7, 2), QStringLiteral("停车费"),
                              QStringLiteral("15"), QString(), bh);
              }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(count("otherfee", "BH = ?", {bh}), 0);
    // Adding a fee also puts its name on the name list, so that entry has to be undone with the
    // fee.
    EXPECT_EQ(count("otherfeename", "OtherFeeName = ?", {QStringLiteral("停车费")}), 0);

    // Two rows of the fee's number and none of its new plate: the ledger cannot tell which to move.
    insert(QStringLiteral("yzhs"),
           {{"SerialNumber", kPlateVan}, {"Dateon", "2024-05-31"}, {"fee", "2"}, {"BH", kMayBH}});
    EXPECT_EQ(errorOf([&] {
                  modifyOtherFee(call, kFeeMay, kCarWest, QStringLiteral("李四"), QDate(2024, 5, 1),
                                 QStringLiteral("过路费"), QStringLiteral("99"), QString());
              }).number(),
              db::errc::ProcedureRefused);
    // Vehicle and amount are both read back, because a change undone only in part would leave a
    // fee that disagrees with its ledger row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID FROM otherfee WHERE OtherFeeID = ?"), {kFeeMay}).toInt(),
              kCarEast);
    EXPECT_EQ(amount(scalar(QStringLiteral("SELECT Fee FROM otherfee WHERE OtherFeeID = ?"), {kFeeMay})),
              QStringLiteral("12.5"));
}

// Each case spoils one value and keeps the others valid, so the message can be traced to a single
// rule. The amount 0.005 is above zero and still refused.
TEST_F(OtherFees, AmountsThatAreNoMoneyAboveZeroAndMissingValuesAreRefusedAndStoreNothing) {
    const struct {
        int vehicle;
        const char *employee, *name, *fee;
        QVariant date;
        // All cases share one error number, so only this text shows that the intended rule did the
        // refusing.
        const char* told;  // a piece of the message
    } cases[] = {
        {kCarEast, "张三", "停车费", "0", "2024-07-01", "金额必须大于 0"},
        {kCarEast, "张三", "停车费", "-5", "2024-07-01", "金额"},
        {kCarEast, "张三", "停车费", "abc", "2024-07-01", "金额"},
        {kCarEast, "张三", "停车费", "NaN", "2024-07-01", "金额"},
        {kCarEast, "张三", "停车费", "0.005", "2024-07-01", "金额"},
        {kCarEast, "张三", "停车费", "", "2024-07-01", "金额不能为空"},
        {kCarEast, "张三", "   ", "15", "2024-07-01", "费用名称不能为空"},
        {kCarEast, "", "停车费", "15", "2024-07-01", "经办人不能为空"},
        {kCarEast, "张三", "停车费", "15", "七月一日", "产生时间"},
        {99999, "张三", "停车费", "15", "2024-07-01", "所选车辆不存在"},
    };
    ZarvDBCall call;
    int n = 0;
    for (const auto& c : cases) {
        // Every case gets its own number: the first is QTF20240701090001, the second ends in 0002.
        // With a shared number, a fee stored by mistake would make later cases fail for the wrong
        // reason.
        const QString bh = QStringLiteral("QTF2024070109%1").arg(++n, 4, 10, QLatin1Char('0'));
        const db::DbError e = errorOf([&] {
            addOtherFee(call, c.vehicle, QString::fromUtf8(c.employee), c.date, QString::fromUtf8(c.name),
                        QString::fromUtf8(c.fee), QString(), bh);
        });
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << c.fee << " " << c.name;
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.told))) << qPrintable(e.description());
        EXPECT_EQ(count("otherfee", "BH = ?", {bh}), 0);
        // Checked apart from the fee, since a ledger row without its fee would go unnoticed by the
        // count above.
        EXPECT_TRUE(ledger(bh).isEmpty());
    }
    // A change is held to the same rules and leaves the fee as it was.
    for (const char* fee : {"0", "-5", "abc", "NaN"}) {
        // Vehicle, employee, date and name are all acceptable here, so the amount alone causes the
        // refusal.
        EXPECT_EQ(errorOf([&] {
                      modifyOtherFee(call, kFeeJune, kCarWest, QStringLiteral("李四"), QDate(2024, 6, 1),
                                     QStringLiteral("洗车费"), QString::fromLatin1(fee), QString());
                  }).number(),
                  db::errc::ProcedureRefused)
            << fee;
    }
    EXPECT_EQ(ledger(kJuneBH), QStringList{kPlateWest + QStringLiteral(" 2024-06-01 30")});
    EXPECT_EQ(amount(scalar(QStringLiteral("SELECT Fee FROM otherfee WHERE OtherFeeID = ?"), {kFeeJune})),
              QStringLiteral("30"));
}

TEST_F(OtherFees, ANumberAlreadyUsedIsRefusedAndAFeeGoneCannotBeChangedOrDeleted) {
    ZarvDBCall call;
    const db::DbError e = errorOf([&] {
        addOtherFee(call, kCarWest, QStringLiteral("李四"), QDate(2024, 7, 1), QStringLiteral("停车费"),
                    QStringLiteral("5"), QString(), kMayBH);
    });
    // The whole message is compared, including the number, since this is the text that tells the
    // user which number is taken.
    EXPECT_EQ(e.description(), QStringLiteral("费用编号“%1”已被使用，费用未保存。").arg(kMayBH));
    EXPECT_EQ(count("otherfee", "BH = ?", {kMayBH}), 1);
    EXPECT_EQ(ledger(kMayBH).size(), 1);

    // Changing or deleting an ID that no fee has is an error with one common message, whichever
    // call is used, and does not pass as a write that touched nothing.
    for (const auto& write : std::initializer_list<std::function<void()>>{
             [&] { deleteOtherFee(call, 99999); },
             [&] {
                 modifyOtherFee(call, 99999, kCarWest, QStringLiteral("李四"), QDate(2024, 7, 1),
                                QStringLiteral("停车费"), QStringLiteral("5"), QString());
             },
             [&] { call.DeleteOtherFee(99999); }}) {
        EXPECT_EQ(errorOf(write).description(), QStringLiteral("该其它费用记录已不存在。"));
    }
    // The member alone leaves the ledger row (the older commands delete that way).
    call.DeleteOtherFee(kFeeJune);
    // The June fee is gone but its row remains. deleteOtherFee is the call that removes both.
    EXPECT_EQ(ledger(kJuneBH).size(), 1);
}

TEST_F(OtherFees, DesksAddingTheSameNumberAtOnceStoreOneFeeWithOneRow) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    const QString bh = QStringLiteral("QTF20240801120000");
    // Eight desks compete for one number. A refused add throws, so the return is reached only by a
    // desk whose fee was stored.
    const std::vector<DeskOutcome> told = desksAtOnce(8, [&](int desk, ZarvDBCall& call) {
        // Vehicles alternate, and the remainder by three gives the names 新费用0 to 新费用2. Several
        // desks thus also add the same new name at once, yet the refusal must still speak of the
        // number.
        addOtherFee(call, desk % 2 ? kCarEast : kCarWest, QStringLiteral("张三"), QDate(2024, 8, 1),
                    QStringLiteral("新费用%1").arg(desk % 3), QStringLiteral("10"), QString(), bh);
        return DeskOutcome{true, QString()};
    });
    int stored = 0;
    for (const DeskOutcome& d : told) {
        if (d.stored)
            ++stored;
        else
            EXPECT_EQ(d.told, QStringLiteral("费用编号“%1”已被使用，费用未保存。").arg(bh));
    }
    // Exactly one: zero would mean the desks blocked each other out, two that the number was
    // stored twice.
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(count("otherfee", "BH = ?", {bh}), 1);
    EXPECT_EQ(ledger(bh).size(), 1);
}

TEST_F(OtherFees, TheNameListGainsStoredNamesAndLosesOnlyANameTakenOff) {
    ZarvDBCall call;
    // The list comes in the order the names were entered, which the later comparisons rely on.
    EXPECT_EQ(texts(call.OtherFeeNameSearch(), "OtherFeeName"), (QStringList{"过路费", "洗车费"}));
    addOtherFee(call, kCarEast, QStringLiteral("张三"), QDate(2024, 7, 1), QStringLiteral("停车费"),
                QStringLiteral("5"), QString(), QStringLiteral("QTF20240701000001"));
    // The same name a second time must not appear twice in the list.
    addOtherFee(call, kCarEast, QStringLiteral("张三"), QDate(2024, 7, 2), QStringLiteral("停车费"),
                QStringLiteral("6"), QString(), QStringLiteral("QTF20240702000001"));
    EXPECT_EQ(texts(call.OtherFeeNameSearch(), "OtherFeeName"), (QStringList{"过路费", "洗车费", "停车费"}));

    call.DeleteOtherFeeByName(QStringLiteral("过路费"));
    // A name that is not on the list, or a null one, changes nothing and raises no error, unlike
    // deleting a fee by an unknown ID.
    call.DeleteOtherFeeByName(QStringLiteral("无此费用"));
    call.DeleteOtherFeeByName(QString());
    EXPECT_EQ(texts(call.OtherFeeNameSearch(), "OtherFeeName"), (QStringList{"洗车费", "停车费"}));
    // Taking a name off the list leaves the fees that bear it in place.
    EXPECT_EQ(texts(call.OtherFeeSearchByName(QStringLiteral("过路费")), "ID"), QStringList{QString::number(kFeeMay)});

    // A change under a new name puts it on the list again.
    modifyOtherFee(call, kFeeMay, kCarEast, QStringLiteral("张三"), QDate(2024, 5, 31), QStringLiteral("过路费"),
                   QStringLiteral("12.5"), QString());
    // The name comes back at the end of the list and not in its old first place, because it is
    // entered anew.
    EXPECT_EQ(texts(call.OtherFeeNameSearch(), "OtherFeeName"), (QStringList{"洗车费", "停车费", "过路费"}));
}

}  // namespace
}  // namespace zarv::test

// The parts store: the issue of stock items (one issue per item), the part
// catalogue and its guards, dealers, stock-in and the stock finders.
#include <functional>

#include "platform/db/Decimal.h"
#include "tests/data/refuel/RefuelFixture.h"

namespace zarv::test {
namespace {

// Each test acts through its own ZarvDBCall, and this helper gives the tests a ready-made issue to
// start from.
class Stock : public RefuelFixture {
protected:
    // Issues the item with a fixed vehicle, employee and date, then looks up the use ID by item.
    // The lookup takes a single value, so it relies on an item having no more than one use row.
    int issue(ZarvDBCall& call, int item) const {
        call.AddFitUse(QString::number(item), QString::number(kCarEast), QStringLiteral("张三"),
                       QStringLiteral("2024-05-12"), QStringLiteral("领用"));
        return scalar(QStringLiteral("SELECT FittingsUseID FROM fittingsuse WHERE FittingsItemID = ?"), {item}).toInt();
    }
};

const QString kInUse = QStringLiteral("使用中");
const QString kUsable = QStringLiteral("可用");

// The two items of a round and the IDs of their issues. A use ID stays 0 when the case does not
// issue that item beforehand.
struct Items {
    int a, b, useA, useB;
};

// Runs every case on two fresh items: the flags set the starting state, act makes the one call
// under test, and then the refusal text and both statuses are compared. A refused call must leave
// the statuses as they were.
TEST_F(Stock, EachStockCaseLeavesTheItemsInTheirStatus) {
    const struct {
        const char* what;
        // Which of the two items are issued before act runs.
        bool issueA, issueB;
        std::function<void(ZarvDBCall&, const Items&)> act;
        // May hold %1 for the ID of item a and %2 for that of item b, since the IDs are not known
        // until the round creates the items.
        QString refusal;  // empty: stored
        QString statusA, statusB;
    } cases[] = {
        {"issue", false, false,
         [](ZarvDBCall& c, const Items& i) { c.AddFitUse(QString::number(i.a), QString::number(kCarWest), "李四", "2024-6-1", ""); },
         {}, kInUse, kUsable},
        {"second issue", true, false,
         [](ZarvDBCall& c, const Items& i) { c.AddFitUse(QString::number(i.a), QString::number(kCarWest), "李四", "2024-6-1", ""); },
         QStringLiteral("该零部件（编号 %1）已被领用，不能重复领用。"), kInUse, kUsable},
        {"move", true, false,
         [](ZarvDBCall& c, const Items& i) {
             // The second argument is the item the issue moves to, the third the one it leaves.
             // Item a must become usable again as b goes into use, so both statuses change in one
             // call.
             c.ModifyFitUse(QString::number(i.useA), QString::number(i.b), QString::number(i.a), QString::number(kCarWest),
                            "李四", QDate(2024, 6, 2), "换件");
         },
         {}, kUsable, kInUse},
        {"move to an issued item", true, true,
         [](ZarvDBCall& c, const Items& i) {
             // Item b already has an issue of its own, so the refusal names b and not a, and the
             // issue of a stays where it was.
             c.ModifyFitUse(QString::number(i.useA), QString::number(i.b), QString::number(i.a), QString::number(kCarWest),
                            "李四", QDate(2024, 6, 2), "换件");
         },
         QStringLiteral("该零部件（编号 %2）已被领用，不能重复领用。"), kInUse, kInUse},
        {"move to the same item", true, false,
         [](ZarvDBCall& c, const Items& i) {
             // Old and new item are equal here. The item's own issue must not count as a second
             // one, and the item must not end up freed.
             c.ModifyFitUse(QString::number(i.useA), QString::number(i.a), QString::number(i.a), QString::number(kCarWest),
                            "李四", QDate(2024, 6, 2), "改");
         },
         {}, kInUse, kUsable},
        {"delete", true, false, [](ZarvDBCall& c, const Items& i) { c.DeleteFitUse(i.useA); }, {}, kUsable, kUsable},
        {"delete of an issued item", true, false,
         [](ZarvDBCall& c, const Items& i) { c.RemoveFittingItem(QString::number(i.a)); },
         QStringLiteral("该零部件已被领用，不能删除。"), kInUse, kUsable},
        {"delete of a part with items", false, false,
         [](ZarvDBCall& c, const Items&) { c.DeleteFittings(kFilterEngine); },
         QStringLiteral("零部件名称无法删除，还有库存"), kUsable, kUsable},
        {"delete of a type with parts", false, false,
         [](ZarvDBCall& c, const Items&) { c.RemoveFitsType(QStringLiteral("发动机"), kTypeEngine); },
         QStringLiteral("零部件类型无法删除，有具体内容"), kUsable, kUsable},
    };
    int round = 0;
    // The rounds share one database, so rows of earlier cases remain. New items with tags such as
    // A1 and B1, then A2 and B2, keep one case from starting in the state another left.
    for (const auto& c : cases) {
        ZarvDBCall call;
        ++round;
        Items i{addItem(kFilterEngine, QStringLiteral("A%1").arg(round)), addItem(kFilterEngine, QStringLiteral("B%1").arg(round)),
                0, 0};
        // The issues come after both items exist and before act, because act reads the use IDs out
        // of the struct.
        if (c.issueA) i.useA = issue(call, i.a);
        if (c.issueB) i.useB = issue(call, i.b);
        // For a call that goes through, the description must be empty, which is what an empty
        // refusal in the table compares equal to.
        const db::DbError e = errorOf([&] { c.act(call, i); });
        // The text is copied because replace() works in place and the table is const. Chained
        // arg() would not do: it fills the lowest marker first, so a text holding only %2 would
        // receive the ID of a.
        EXPECT_EQ(e.description(), QString(c.refusal)
                                       .replace(QStringLiteral("%1"), QString::number(i.a))
                                       .replace(QStringLiteral("%2"), QString::number(i.b)))
            << c.what;
        EXPECT_EQ(itemStatus(i.a), c.statusA) << c.what;
        EXPECT_EQ(itemStatus(i.b), c.statusB) << c.what;
        // At most one, not exactly one: after a move or a delete, item a has no use row left.
        EXPECT_LE(count("fittingsuse", "FittingsItemID = ?", {i.a}), 1) << c.what;
    }
    // The refused deletes of the part and of its type must have left both rows in place.
    EXPECT_EQ(count("fittings", "FittingsID = ?", {kFilterEngine}), 1);
    EXPECT_EQ(count("fittingstype", "FittingsTypeID = ?", {kTypeEngine}), 1);
}

// Follows one issue through the finders, then changes it and tries the refusals for unknown and
// malformed IDs.
TEST_F(Stock, AnIssueReadsBackWithItsItemVehicleAndEmployee) {
    ZarvDBCall call;
    const int item = addItem(kFilterBody, QStringLiteral("T-9"));
    const int use = issue(call, item);
    const Collection<FittingsUseSerach> one = call.ShowFittingUseByID(use);
    ASSERT_EQ(one.count(), 1);
    // Collections count from 1, so item(1) is the first record.
    const FittingsUseSerach& u = one.item(1);
    EXPECT_EQ(u.getFittingsTypeName().toString(), QStringLiteral("车身"));
    EXPECT_EQ(u.getSerialNumber().toString(), kPlateEast);
    EXPECT_EQ(u.getPutDate().toString(), QStringLiteral("2024-05-12"));
    EXPECT_EQ(u.getTag().toString(), QStringLiteral("T-9"));
    EXPECT_EQ(u.getFittingsItemID().toString(), QString::number(item));
    // The issue was made with the employee's name; the record holds the ID belonging to that name.
    EXPECT_EQ(u.getEmployeeID().toString(), QStringLiteral("60001"));
    EXPECT_EQ(texts(call.ShowFittingUseBySN(kPlateEast), "ID"), QStringList{QString::number(use)});
    EXPECT_EQ(call.ShowFittingUseBySN(kPlateWest).count(), 0);
    EXPECT_EQ(texts(call.ShowFittingUseByType(QStringLiteral("车身")), "ID"), QStringList{QString::number(use)});
    EXPECT_EQ(texts(call.ShowFittingUseByName(QStringLiteral("滤清器")), "ID"), QStringList{QString::number(use)});
    // This variant takes no item, so it changes vehicle, employee, date and note while the issue
    // stays on its item.
    call.ModifyFitUse1(QString::number(use), QString::number(kCarWest), QStringLiteral("李四"), QDate(2024, 6, 3), "改");
    // Finding the west plate under the new employee proves that both changes were stored.
    EXPECT_EQ(texts(call.ShowFittingUseByEm(QStringLiteral("李四")), "SerialNumber"), QStringList{kPlateWest});
    EXPECT_EQ(errorOf([&] { call.ModifyFitUse1("99999", QString::number(kCarWest), "李四", "2024-06-03", ""); }).description(),
              QStringLiteral("该领用记录已不存在。"));
    // An ID that is not a number fails as a type mismatch, before any question of whether the
    // record exists.
    EXPECT_EQ(errorOf([&] { call.ModifyFitUse("十二", "1", "1", "1", "", "", ""); }).number(), db::errc::TypeMismatch);
    EXPECT_EQ(errorOf([&] { call.AddFitUse("99999", QString::number(kCarEast), "张三", "2024-06-03", ""); }).description(),
              QStringLiteral("零部件（编号 99999）不存在。"));
}

TEST_F(Stock, TheCatalogueKeepsOneTypePerNameAndFindsPartsOfOneNameUnderBothTypes) {
    ZarvDBCall call;
    // The trailing blank does not make a new name, and the message quotes the name without it.
    EXPECT_EQ(errorOf([&] { call.AddFitsType(QStringLiteral("发动机 ")); }).description(),
              QStringLiteral("零部件类型“发动机”已存在。"));
    call.AddFitsType(QStringLiteral("Tyres"));
    // Names differing only in case count as the same type, and the lookup by lower-case name below
    // follows the same rule.
    EXPECT_EQ(errorOf([&] { call.AddFitsType(QStringLiteral("TYRES")); }).number(), db::errc::ProcedureRefused);
    const Collection<FittingsType> tyres = call.ShowFittingTypeID(QStringLiteral("tyres"));
    ASSERT_EQ(tyres.count(), 1);
    const int tyreType = tyres.item(1).getID().toInt();
    call.AddFittings(tyreType, QStringLiteral("轮胎"), QStringLiteral("205/55"), QStringLiteral("通用"), QString());
    EXPECT_EQ(texts(call.ShowFittingsNameByTypeName(QStringLiteral("发动机")), "FittingsName"), QStringList{"滤清器"});
    // Two filters and the tyre: the filters share a name but belong to different types, so they
    // are not folded into one entry.
    EXPECT_EQ(call.ShowFittingsName().count(), 3);

    // Items of both parts named alike.
    addItem(kFilterEngine, QStringLiteral("E-1"));
    addItem(kFilterBody, QStringLiteral("B-1"));
    EXPECT_EQ(texts(call.ShowFittingInStoreByName(QStringLiteral("滤清器")), "FittingsTypeName"),
              (QStringList{"发动机", "车身"}));
    EXPECT_EQ(texts(call.ShowFittingInStoreByType(QStringLiteral("车身")), "Tag"), QStringList{"B-1"});
    // The finder compares the whole name; the first two characters of it find nothing.
    EXPECT_EQ(call.ShowFittingInStoreByName(QStringLiteral("滤清")).count(), 0);

    const Collection<Fittings> parts = call.ShowFitByType(tyreType);
    ASSERT_EQ(parts.count(), 1);
    const int tyre = parts.item(1).getID().toInt();
    call.ModifyFittings(tyre, QStringLiteral("轮胎"), QStringLiteral("205/55 R16 91V 加强型"), QStringLiteral("Sedan"), "");
    // The longer text must come back uncut.
    EXPECT_EQ(call.ShowFittingByID(tyre).item(1).getStandard().toString(), QStringLiteral("205/55 R16 91V 加强型"));
    // The part has to go first, because a type that still has parts cannot be removed.
    call.DeleteFittings(tyre);
    call.RemoveFitsType(QStringLiteral("Tyres"), tyreType);
    EXPECT_EQ(call.ShowFitType().count(), 2);
    EXPECT_EQ(errorOf([&] { call.RemoveFitsType(QStringLiteral("Tyres"), tyreType); }).description(),
              QStringLiteral("该零部件类型已不存在。"));
    EXPECT_EQ(errorOf([&] { call.AddFittings(99999, "无类", "X", "通用", ""); }).description(),
              QStringLiteral("所选零部件类型不存在，零部件未保存。"));
}

// Covers refused and accepted stock-in, then changes and removes the first stored item.
TEST_F(Stock, StockInRefusesAnUnknownPartAndKeepsPricesExactly) {
    ZarvDBCall call;
    EXPECT_EQ(errorOf([&] { call.FittingsItemAdd(99999, QDate(2024, 6, 1), "张三", "可用", "10", "", "T", "东方配件"); })
                  .description(),
              QStringLiteral("所选零部件不存在，入库未保存。"));
    call.FittingsItemAdd(kFilterEngine, QDate(2024, 6, 1), "张三", "可用", "0.1", "", "P-1", "东方配件");
    // A date given as text with slashes and no leading zeros is stored as the same day, and reads
    // back below as 2024-06-02.
    call.FittingsItemAdd(kFilterEngine, "2024/6/2", "张三", "可用", "0.2", "", "P-2", "东方配件");
    EXPECT_EQ(errorOf([&] { call.FittingsItemAdd(kFilterEngine, "2024-06-03", "张三", "可用", "-5", "", "P-3", ""); })
                  .description(),
              QStringLiteral("价格不能为负数：“-5”。"));
    // In binary floating point 0.1 + 0.2 gives 0.30000000000000004, so an exact 0.3 shows decimal
    // arithmetic. It also shows that neither refused call, with prices 10 and -5, left a row.
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT SUM(Price) FROM fittingsitem")))->toString(),
              QStringLiteral("0.3"));
    const Collection<FittingsInStore> items = call.ShowInStoreByFittingID(kFilterEngine);
    EXPECT_EQ(texts(items, "DatePurchased"), (QStringList{"2024-06-01", "2024-06-02"}));
    const int first = items.item(1).getID().toInt();
    call.ModifyFittingsItem(QString::number(first), QDate(2024, 6, 5), "李四", "不可用", "12.5", "坏", "P-1");
    const Collection<FittingsInStore> one = call.ShowInStoreByFittingItemID(first);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.item(1).getStatus().toString(), QStringLiteral("不可用"));
    EXPECT_EQ(one.item(1).getEmployeeID().toString(), QStringLiteral("60002"));
    // The changed price reads back as 12.5, without padding zeros.
    EXPECT_EQ(texts(call.ShowFittingInStoreByID(first), "Price"), QStringList{"12.5"});
    call.RemoveFittingItem(QString::number(first));
    EXPECT_EQ(errorOf([&] { call.RemoveFittingItem(QString::number(first)); }).description(),
              QStringLiteral("该库存零部件已不存在。"));
}

TEST_F(Stock, StockFindersTakeTheirDayScopes) {
    ZarvDBCall call;
    // One item at the first day of the month, one in the middle and one on the last day. Naming
    // the type of the first pair settles the element type for the other two.
    for (const auto& [tag, day] : {std::pair{"D1", "2024-05-01"}, {"D2", "2024-05-15"}, {"D3", "2024-05-31"}})
        call.FittingsItemAdd(kFilterEngine, QString::fromLatin1(day), "张三", "可用", "1", "", QString::fromLatin1(tag),
                             "东方配件");
    // The finders run while this table is being built, so the three items must be stored before
    // it. The time 10:00 given for the 15th is ignored, "after" and "before" leave out the 15th
    // itself, and "between" includes both end days.
    const struct {
        const char* what;
        Collection<FittingsInStore> found;
        QStringList tags;
    } cases[] = {
        {"that day", call.ShowFittingInStoreByDate(QDateTime(QDate(2024, 5, 15), QTime(10, 0))), {"D2"}},
        {"after", call.ShowFittingInStoreByDateD(QDate(2024, 5, 15)), {"D3"}},
        {"before", call.ShowFittingInStoreByDateX("2024-05-15"), {"D1"}},
        {"between, both whole", call.ShowFittingInStoreByDateIn("2024-05-01", "2024-05-31"), {"D1", "D2", "D3"}},
        {"dealer", call.ShowFittingInStoreByDealerName("东方配件"), {"D1", "D2", "D3"}},
        {"employee", call.ShowFittingInStoreByEmployeeName("李四"), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(c.found, "Tag"), c.tags) << c.what;
}

TEST_F(Stock, DealersAreKeptAndFoundByNameAndTelephone) {
    ZarvDBCall call;
    call.AddDealer(QStringLiteral("O'Brien Parts"), "北路3号", "0755888", "ob@parts.example", "钱七", "");
    // The apostrophe must be treated as plain text in storing and in searching, and case is
    // ignored.
    EXPECT_EQ(texts(call.DealerSerachWN(QStringLiteral("o'b"), QString()), "DealerName"), QStringList{"O'Brien Parts"});
    EXPECT_EQ(texts(call.DealerSerachWN(QString(), QStringLiteral("020")), "ID"),
              (QStringList{QString::number(kDealerFull), QString::number(kDealerNoMail)}));
    // Name and telephone must both match: with 654 the search finds one dealer, with 123 none.
    EXPECT_EQ(texts(call.DealerSerachWN(QStringLiteral("城"), QStringLiteral("654")), "ID"),
              QStringList{QString::number(kDealerNoMail)});
    EXPECT_EQ(call.DealerSerachWN(QStringLiteral("城"), QStringLiteral("123")).count(), 0);
    // A blank after the text does not count; blanks alone still search, for names holding them.
    EXPECT_EQ(texts(call.DealerSerachWN(QStringLiteral("o'b "), QString()), "DealerName"), QStringList{"O'Brien Parts"});
    EXPECT_EQ(texts(call.DealerSerachWN(QStringLiteral(" "), QString()), "DealerName"), QStringList{"O'Brien Parts"});
    call.ModifyDealer(QString::number(kDealerNoMail), "西城汽配", "西街2号", "020654321", "west@parts.example", "赵六", "");
    EXPECT_EQ(call.DealerSerach1(QString::number(kDealerNoMail)).item(1).getEmail().toString(),
              QStringLiteral("west@parts.example"));
    call.RemoveDealer(QString::number(kDealerFull));
    // The dealer just added and the one without mail remain.
    EXPECT_EQ(call.ShowDealer().count(), 2);
    EXPECT_EQ(errorOf([&] { call.RemoveDealer(QString::number(kDealerFull)); }).description(),
              QStringLiteral("该经销商已不存在。"));
    EXPECT_EQ(errorOf([&] { call.RemoveDealer(QStringLiteral("一")); }).number(), db::errc::TypeMismatch);
}

}  // namespace
}  // namespace zarv::test

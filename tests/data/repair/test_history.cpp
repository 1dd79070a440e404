// The repair history: the finders' date scopes on the end of a repair (D after
// the day, X before it, In both days whole) at the edges of a day, open repairs
// only without a scope, whole-value criteria; the page lists by shop; the
// search by conditions with its whole "to" day and its optional shop.
#include "tests/data/repair/RepairFixture.h"

namespace zarv::test {
namespace {

// Three repairs placed around one midnight, so that a scope off by a minute or a day picks the
// wrong ones.
class RepairHistory : public RepairFixture {
protected:
    void SetUp() override {
        RepairFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Ends in the last minute of 10 May: still inside that day, though later than its
        // midnight.
        lastMinute = addFix(kCarEast, QStringLiteral("WX-LAST"), QStringLiteral("2024-05-10 08:00:00"),
                            QStringLiteral("2024-05-10 23:59:00"));
        // Ends at the very start of 11 May, one minute after the repair above. It also differs in
        // vehicle, repair shop, repair type and employee, so each criterion can tell the two
        // apart.
        midnight = addFix(kCarWest, QStringLiteral("WX-MID"), QStringLiteral("2024-05-11 00:00:00"),
                          QStringLiteral("2024-05-11 00:00:00"), QStringLiteral("西城汽修"), QStringLiteral("钣金"),
                          QStringLiteral("李四"));
        // No end is passed, so this repair stays open.
        open = addFix(kCarEast2, QStringLiteral("WX-OPEN"), QStringLiteral("2024-05-12 09:00:00"));
    }
    int lastMinute = 0, midnight = 0, open = 0;
};

QStringList ids(const Collection<FixHis>& c) { return texts(c, "ID"); }

// Runs each finder with its own arguments and compares the IDs found. The lists are compared in
// order, and the wanted IDs stand in the order the repairs were added.
TEST_F(RepairHistory, FindersScopeTheEndOfARepairByWholeDays) {
    const QString last = QString::number(lastMinute), mid = QString::number(midnight), op = QString::number(open);
    // For these days the edges work out as follows: after the 10th leaves out the end at 23:59 and
    // takes the one at 00:00 on the 11th; before the 11th does the opposite. A span given late to
    // early finds nothing, as the days are not swapped.
    const QVariant may10 = QStringLiteral("2024-05-10"), may11 = QStringLiteral("2024-05-11");
    const struct {
        const char* what;
        // Wrapped in a function because the finders take different numbers of arguments; the call
        // is made later, inside the loop.
        std::function<Collection<FixHis>(ZarvDBCall&)> find;
        QStringList want;
    } cases[] = {
        {"D after the 10th", [&](ZarvDBCall& c) { return c.ShowFixHisByDateD(may10); }, {mid}},
        {"D after the 9th", [&](ZarvDBCall& c) { return c.ShowFixHisByDateD("2024-05-09"); }, {last, mid}},
        {"X before the 11th", [&](ZarvDBCall& c) { return c.ShowFixHisByDateX(may11); }, {last}},
        {"X before the 10th", [&](ZarvDBCall& c) { return c.ShowFixHisByDateX(may10); }, {}},
        {"In the 10th alone", [&](ZarvDBCall& c) { return c.ShowFixHisByDateIn(may10, may10); }, {last}},
        {"In the 11th alone", [&](ZarvDBCall& c) { return c.ShowFixHisByDateIn(may11, may11); }, {mid}},
        {"In the 10th to the 11th", [&](ZarvDBCall& c) { return c.ShowFixHisByDateIn(may10, may11); }, {last, mid}},
        {"In given late to early", [&](ZarvDBCall& c) { return c.ShowFixHisByDateIn(may11, may10); }, {}},
        {"employee, no scope, open too", [&](ZarvDBCall& c) { return c.ShowFixHisByEmployee("张三"); }, {last, op}},
        {"employee D", [&](ZarvDBCall& c) { return c.ShowFixHisByEmD("张三", "2024-05-09"); }, {last}},
        {"employee with a blank inside", [&](ZarvDBCall& c) { return c.ShowFixHisByEmployee("李 四"); }, {}},
        {"model, whole name, any case", [&](ZarvDBCall& c) { return c.ShowFixHisByVe("sedan"); }, {last, mid}},
        {"model, part of the name", [&](ZarvDBCall& c) { return c.ShowFixHisByVe("Sed"); }, {}},
        {"model In", [&](ZarvDBCall& c) { return c.ShowFixHisByVeIn("Van", may10, may11); }, {}},
        {"plate X", [&](ZarvDBCall& c) { return c.ShowFixHisBySNX(kPlateWest, "2024-05-12"); }, {mid}},
        {"plate, part of it", [&](ZarvDBCall& c) { return c.ShowFixHisBySN("粤B"); }, {}},
        {"repair type", [&](ZarvDBCall& c) { return c.ShowFixHisByFixType("机修"); }, {last, op}},
        {"repair type X", [&](ZarvDBCall& c) { return c.ShowFixHisByFixTypeX("钣金", may11); }, {}},
        {"repair shop", [&](ZarvDBCall& c) { return c.ShowFixHisByRS("东风修理厂"); }, {last, op}},
        {"repair shop D", [&](ZarvDBCall& c) { return c.ShowFixHisByRSD("西城汽修", may10); }, {mid}},
        {"repair shop X", [&](ZarvDBCall& c) { return c.ShowFixHisByRSX("东风修理厂", may11); }, {last}},
        {"repair shop In", [&](ZarvDBCall& c) { return c.ShowFixHisByRSIn("西城汽修", may10, may10); }, {}},
    };
    ZarvDBCall call;
    for (const auto& c : cases) {
        Collection<FixHis> got;
        const db::DbError e = errorOf([&] { got = c.find(call); });
        // Checked before the result, since a finder that failed would leave got empty and pass in
        // the cases that want nothing.
        ASSERT_EQ(e.number(), 0) << c.what << ": " << qPrintable(e.description());
        EXPECT_EQ(ids(got), c.want) << c.what;
    }
}

TEST_F(RepairHistory, ThePageListsEveryRepairOrThoseOfTheVehiclesOfOneShop) {
    ZarvDBCall call;
    const QString last = QString::number(lastMinute), mid = QString::number(midnight), op = QString::number(open);
    EXPECT_EQ(ids(call.ShowFixHis()), (QStringList{last, mid, op}));
    EXPECT_EQ(texts(call.ShowFixHis(), "BH"), (QStringList{"WX-LAST", "WX-MID", "WX-OPEN"}));
    // The shop is that of the vehicle, not the repair shop: both east cars are listed, the
    // finished repair as well as the open one.
    EXPECT_EQ(ids(call.ShowFixHisR(kEast)), (QStringList{last, op}));
    // A repair follows its vehicle to the shop it stands in now.
    insert(QStringLiteral("RShop"), {{"RShopName", "城北店"}, {"xs", 1}});
    // Moves the car of the finished repair to a third shop; the repair row itself is not touched.
    exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ? WHERE VehicleItemID = ?"), {"城北店", kCarEast});
    EXPECT_EQ(ids(call.ShowFixHisR(kEast)), QStringList{op});
    EXPECT_EQ(ids(call.ShowFixHisR(QStringLiteral("城北店"))), QStringList{last});
    // The moved car is gone from the list, and the rented-out car, which also belongs to the east
    // shop, is absent because it has no repair.
    EXPECT_EQ(texts(call.VehicleSearchInFixR(kEast), "SerialNumber"), QStringList{kPlateEast2});
}

// Unlike the finders above, this search also returns the open repair, so its span cannot rest on
// the end. The starts fit every case: 10 May 08:00, 11 May 00:00 and 12 May 09:00.
TEST_F(RepairHistory, TheSearchByConditionsTakesTheWholeToDayAndAnOptionalShop) {
    ZarvDBCall call;
    const QString last = QString::number(lastMinute), mid = QString::number(midnight), op = QString::number(open);
    const QVariant may10 = QStringLiteral("2024-05-10"), may11 = QStringLiteral("2024-05-11");
    const struct {
        const char* what;
        QVariant from, to;
        const char *model, *plate;
        // An invalid variant means no shop condition. An empty string counts as a given shop, and
        // since no vehicle stands in a shop of that name, it finds nothing.
        QVariant shop;
        QStringList want;
    } cases[] = {
        {"one day, whole", may10, may10, "", "", {}, {last}},
        {"to the 11th", may10, may11, "", "", {}, {last, mid}},
        {"late to early", may11, may10, "", "", {}, {}},
        {"model whole", may10, "2024-05-31", "Sedan", "", {}, {last, mid}},
        {"model part", may10, "2024-05-31", "Sed", "", {}, {}},
        {"plate part", may10, "2024-05-31", "", "A7000", {}, {last, op}},
        {"shop given", may10, "2024-05-31", "", "", QStringLiteral("城西店"), {mid}},
        {"shop given empty", may10, "2024-05-31", "", "", QString(""), {}},
        {"from a time of day, to a midnight", QStringLiteral("2024-05-10 08:00:00"), QStringLiteral("2024-05-11 00:00:00"), "",
         "", {}, {last, mid}},
    };
    // With both days set to 10 May, the start at 08:00 is found although it lies after that day's
    // midnight. The model must match as a whole, so Sed finds nothing, while A7000 is enough to
    // find both east plates.
    for (const auto& c : cases) {
        const Collection<FixHis> got = call.ShowFixHisByWN(c.from, c.to, QString::fromUtf8(c.model),
                                                           QString::fromUtf8(c.plate), c.shop);
        EXPECT_EQ(ids(got), c.want) << c.what;
    }
    EXPECT_EQ(call.ShowFixHisByWN(may10, may10, "", "", {}).item(1).getBH().toString(), QStringLiteral("WX-LAST"));
}

}  // namespace
}  // namespace zarv::test

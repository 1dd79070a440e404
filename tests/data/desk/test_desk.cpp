// Rescue calls, complaints and consultations: what the writes store and refuse,
// and what the searches find.
#include "tests/data/desk/DeskFixture.h"

namespace zarv::test {
namespace {

// Gives the tests their suite name and, by inheritance, the protected add helpers. GoogleTest
// builds a new object of it for each test.
class Desk : public DeskFixture {};

// A date without a time: as the from and to of a search it has to cover the day from 00:00:00 to
// 23:59:59.
const QString kDay = QStringLiteral("2024-05-03");

// The three searches on the same rows: the days whole, contains with quotes,
// wildcards and Latin case, every condition joined.
TEST_F(Desk, SearchesTakeWholeDaysAndContainedTexts) {
    // The three times sit around the edges of 3 May: one inside, one on the first instant of the
    // next day, one a second before the day begins. A bound that is off at either end lets a wrong
    // row in. The last row added is also the earliest, so the expected lists, which compare order
    // too, would fail if results came back by time.
    addRescue(QStringLiteral("O'Brien"), QStringLiteral("2024-05-03 10:00:00"), kEast, QStringLiteral("粤A10001"));
    addRescue(QStringLiteral("王五"), QStringLiteral("2024-05-04 00:00:00"), kWest, QStringLiteral("粤B20002"));
    addRescue(QStringLiteral("50%折扣客户"), QStringLiteral("2024-05-02 23:59:59"), kEast, QStringLiteral("粤A30003"));
    // The same three names and times as the rescue calls, so one table of cases can serve all the
    // searches. Only the second complaint has its own text, which the search for 车况 below relies
    // on.
    addComplaint(QStringLiteral("O'Brien"), QStringLiteral("2024-05-03 10:00:00"));
    addComplaint(QStringLiteral("王五"), QStringLiteral("2024-05-04 00:00:00"), QStringLiteral("车况差"));
    addComplaint(QStringLiteral("50%折扣客户"), QStringLiteral("2024-05-02 23:59:59"));
    // Here the names go in as the enquirer. The three categories all end in 咨询, while only one
    // content contains 车型.
    addConsultation(QStringLiteral("车辆咨询"), QStringLiteral("车型咨询"), QStringLiteral("2024-05-03 10:00:00"),
                    QStringLiteral("O'Brien"));
    addConsultation(QStringLiteral("价格咨询"), QStringLiteral("车况咨询"), QStringLiteral("2024-05-04 00:00:00"),
                    QStringLiteral("王五"));
    addConsultation(QStringLiteral("其他咨询"), QStringLiteral("其他"), QStringLiteral("2024-05-02 23:59:59"),
                    QStringLiteral("50%折扣客户"));
    // One search and the names it must find, in row order. An empty from or to is a null QVariant,
    // and an empty name sets no condition.
    struct Case {
        const char* what;
        bool byDate;
        QVariant from, to;
        QString name;  // customer or enquirer
        QStringList want;
    };
    const QStringList all = {"O'Brien", "王五", "50%折扣客户"};
    // Some rows tell close behaviours apart. With dates ticked, 3 to 4 May takes the midnight row
    // of the 4th but not 23:59:59 on the 2nd. A reversed range finds nothing and is not swapped. A
    // lone % finds all three names; taken literally it would find only 50%折扣客户. Blanks after o'b
    // are dropped, yet a single blank is not reduced to an empty condition, which would return
    // every row: it finds none, as no name holds a blank.
    const Case cases[] = {
        {"no condition", false, {}, {}, "", all},
        {"dates unticked count nothing", false, kDay, kDay, "", all},
        {"one day takes 10:00 in", true, kDay, kDay, "", {"O'Brien"}},
        {"two days whole", true, kDay, QStringLiteral("2024-05-04"), "", {"O'Brien", "王五"}},
        {"from after to", true, QStringLiteral("2024-05-04"), kDay, "", {}},
        {"a quote as typed", false, {}, {}, "o'b", {"O'Brien"}},
        {"Latin case does not count", false, {}, {}, "BRIEN", {"O'Brien"}},
        {"a percent sign keeps its wildcard meaning", false, {}, {}, "%", all},
        {"a character in the middle", false, {}, {}, "折", {"50%折扣客户"}},
        {"date and name joined", true, kDay, QStringLiteral("2024-05-04"), "王", {"王五"}},
        {"a blank typed after the text does not count", false, {}, {}, "o'b  ", {"O'Brien"}},
        {"blanks alone search for blanks", false, {}, {}, " ", {}},
    };
    ZarvDBCall call;
    // EXPECT lets the loop go on after a mismatch, and the streamed text names the search and the
    // case that failed.
    for (const Case& c : cases) {
        EXPECT_EQ(texts(call.ShowJiuYuanByWN(c.byDate, c.from, c.to, c.name, "", ""), "Customer"), c.want)
            << "rescue: " << c.what;
        EXPECT_EQ(texts(call.TSSearchByWN(c.byDate, c.from, c.to, c.name, "", ""), "Customer"), c.want)
            << "complaint: " << c.what;
        // The name is the sixth argument here, after category and content, and not the fourth as
        // in the other two searches.
        EXPECT_EQ(texts(call.ShowZXWN(c.byDate, c.from, c.to, "", "", c.name, ""), "ZXR"), c.want)
            << "consultation: " << c.what;
    }
    // The other fields of each search.
    EXPECT_EQ(texts(call.ShowJiuYuanByWN(false, {}, {}, "", "", "粤B"), "Customer"), QStringList{"王五"});
    // The fixture gives every rescue call the same phone and hire number, and both contain 0000,
    // so all three rows match. None of the plates contains it.
    EXPECT_EQ(texts(call.ShowJiuYuanByWN(false, {}, {}, "", "0000", ""), "Customer"), all);
    EXPECT_EQ(texts(call.TSSearchByWN(false, {}, {}, "", "", "车况"), "Customer"), QStringList{"王五"});
    EXPECT_EQ(texts(call.ShowZXWN(false, {}, {}, "", "车型", "", ""), "MC"), QStringList{"车型咨询"});
    // Only the number of hits is compared: 车辆咨询, 价格咨询 and 其他咨询 each contain the text.
    EXPECT_EQ(texts(call.ShowZXWN(false, {}, {}, "咨询", "", "", ""), "LX").size(), 3);
}

// The shop's own rescue calls and complaints.
TEST_F(Desk, AShopsListHoldsOnlyItsOwnRecords) {
    addRescue(QStringLiteral("甲"), QStringLiteral("2024-05-03 10:00:00"), kEast);
    addRescue(QStringLiteral("乙"), QStringLiteral("2024-05-03 11:00:00"), kWest);
    // A null QVariant stores NULL as the shop. NULL equals no shop name, so this call is missing
    // from a shop's list but must still appear in the full one.
    addRescue(QStringLiteral("丙"), QStringLiteral("2024-05-03 12:00:00"), QVariant());
    ZarvDBCall call;
    EXPECT_EQ(texts(call.ShowJiuYuanR(kEast), "Customer"), QStringList{"甲"});
    EXPECT_EQ(texts(call.ShowJiuYuan(), "Customer"), (QStringList{"甲", "乙", "丙"}));
    addComplaint(QStringLiteral("丁"), QStringLiteral("2024-05-03 10:00:00"));
    // The fixture files the complaint under kEast, so the other shop's list has to be empty.
    EXPECT_EQ(texts(call.TSSearchR(kWest), "Customer"), QStringList{});
    EXPECT_EQ(texts(call.TSSearchR(kEast), "Customer"), QStringList{"丁"});
}

// A rescue call stored and changed: the time as ISO text, the acceptance's own values kept.
TEST_F(Desk, ARescueChangeKeepsWhatTheAcceptanceStored) {
    ZarvDBCall call;
    // The time has slashes, single digits and no seconds; the stored text must be padded and
    // completed, 2024/5/3 9:05 becoming 2024-05-03 09:05:00.
    call.AddJiuYuan("O'Brien", "13800000001", "HT20240503090000", "捷达", "粤A10001", "爆胎", "", "张三",
                    "2024/5/3 9:05", "", "机场路", kEast);
    // Records count from 1, and the row just added is the only one in the table.
    const JiuYuan stored = call.ShowJiuYuan().item(1);
    EXPECT_EQ(stored.getSLSJ().toString(), QStringLiteral("2024-05-03 09:05:00"));
    // The call has no argument for customer, hire number or plate, so those columns must come
    // through untouched while the shop moves from kEast to kWest.
    call.UpdateJY(stored.getID().toString(), "拖车", "已拖回", "2024-05-03 11:00", "李四", "改", "高速口", kWest);
    // Read again by ID, since stored still holds the values from before the change.
    const JiuYuan changed = call.ShowJiuYuanByID(stored.getID()).item(1);
    EXPECT_EQ(changed.getCustomer().toString(), QStringLiteral("O'Brien"));
    EXPECT_EQ(changed.getHireID().toString(), QStringLiteral("HT20240503090000"));
    EXPECT_EQ(changed.getSerialNumber().toString(), QStringLiteral("粤A10001"));
    EXPECT_EQ(changed.getJYNR().toString(), QStringLiteral("拖车"));
    EXPECT_EQ(changed.getEmployee().toString(), QStringLiteral("李四"));
    EXPECT_EQ(changed.getRShop().toString(), QStringLiteral("城西店"));
    EXPECT_EQ(changed.getSLSJ().toString(), QStringLiteral("2024-05-03 11:00:00"));
}

// UpdateTS takes neither customer nor address, so both must survive, while the shop in Employee
// and the opinion are replaced.
TEST_F(Desk, AComplaintChangeKeepsTheCustomer) {
    ZarvDBCall call;
    call.AddTS("王五", "中山路1号", "020-1234567", "车辆不洁", "", kEast, "2024-05-03 10:00", "", "");
    const QString id = call.TSSearch().item(1).getID().toString();
    call.UpdateTS(id, "车辆不洁", "已清洗", kWest, "2024-05-03 12:00", "满意", "回访");
    const TS changed = call.TSSearchByID(id.toInt()).item(1);  // the print passes a number
    EXPECT_EQ(changed.getCustomer().toString(), QStringLiteral("王五"));
    EXPECT_EQ(changed.getAddress().toString(), QStringLiteral("中山路1号"));
    EXPECT_EQ(changed.getEmployee().toString(), kWest);
    EXPECT_EQ(changed.getKHYJ().toString(), QStringLiteral("满意"));
}

// Consultations keep no NULL: a value not given is stored empty and read as such.
TEST_F(Desk, AConsultationStoresItsTimeAsIsoAndNothingAsEmpty) {
    ZarvDBCall call;
    // The enquirer is passed as a null QVariant, which is the value the count below looks for. The
    // apostrophe in the note would end an SQL literal early if it were pasted in as it is.
    call.AddZX("车辆咨询", "车型咨询", "2024-5-3 10:00", QVariant(), "", "O'Brien's note");
    const ZX stored = call.ShowZX().item(1);
    EXPECT_EQ(stored.getDateOn().toString(), QStringLiteral("2024-05-03 10:00:00"));
    // NULL = '' is not true in SQL, so a count of 1 shows that an empty text was stored and not
    // NULL.
    EXPECT_EQ(count("zx", QStringLiteral("zxr = ''")), 1);
    call.ModifyZX(stored.getID().toString(), "价格咨询", "日租价格", "2024-05-04 08:30", "李四", "1390", "");
    const ZX changed = call.ShowZXID(stored.getID().toString()).item(1);
    EXPECT_EQ(changed.getLX().toString(), QStringLiteral("价格咨询"));
    EXPECT_EQ(changed.getDateOn().toString(), QStringLiteral("2024-05-04 08:30:00"));
    EXPECT_EQ(changed.getZXR().toString(), QStringLiteral("李四"));
    // Looking up an unknown ID gives an empty result, unlike a change or delete of one, which is
    // an error.
    EXPECT_EQ(call.ShowZXID("99999").count(), 0);
}

// Bad input is refused and leaves the table as it was; a change or delete of a record that
// is gone is refused, not reported as done.
TEST_F(Desk, BadValuesAndRecordsThatAreGoneAreRefused) {
    // One row per table is the baseline: the bad-time changes aim at these IDs, and the counts at
    // the end expect exactly these rows.
    const int jy = addRescue(QStringLiteral("甲"), QStringLiteral("2024-05-03 10:00:00"), kEast);
    const int ts = addComplaint(QStringLiteral("乙"), QStringLiteral("2024-05-03 10:00:00"));
    const int zx = addConsultation(QStringLiteral("车辆咨询"), QStringLiteral("车型咨询"), QStringLiteral("2024-05-03 10:00:00"));
    // Far above the keys of the few rows here, so no record has it.
    const QString gone = QStringLiteral("99999");
    // The write is kept as a function so that it runs later, inside errorOf, where its error can
    // be caught.
    struct Case {
        const char* what;
        std::function<void(ZarvDBCall&)> write;
    };
    // Each entry is meant to have one thing wrong. Bad-time changes use an ID that exists, and
    // changes of a missing ID carry a real date. The times fail in different ways: month 13, 30
    // February (2024 has 29 days in it), 25:00 with no date, plain letters, and nothing at all.
    // The last entry repeats one character 16 times to overrun the name column.
    const Case cases[] = {
        {"rescue at month 13",
         [](ZarvDBCall& c) { c.AddJiuYuan("甲", "1", "HT1", "捷达", "粤A1", "爆胎", "", "张三", "2024-13-01", "", "", ""); }},
        {"rescue without a time",
         [](ZarvDBCall& c) { c.AddJiuYuan("甲", "1", "HT1", "捷达", "粤A1", "爆胎", "", "张三", "", "", "", ""); }},
        {"rescue change at a bad time",
         [jy](ZarvDBCall& c) { c.UpdateJY(QString::number(jy), "x", "", "abc", "张三", "", "", ""); }},
        {"rescue change of one gone",
         [gone](ZarvDBCall& c) { c.UpdateJY(gone, "x", "", "2024-05-03", "张三", "", "", ""); }},
        {"rescue delete of one gone", [gone](ZarvDBCall& c) { c.DeleteJY(gone); }},
        {"rescue delete of no number", [](ZarvDBCall& c) { c.DeleteJY("e1"); }},
        {"complaint at a bad time",
         [](ZarvDBCall& c) { c.AddTS("乙", "", "", "x", "", "城东店", "2024-02-30 10:00", "", ""); }},
        {"complaint change of one gone",
         [gone](ZarvDBCall& c) { c.UpdateTS(gone, "x", "", "城东店", "2024-05-03", "", ""); }},
        {"complaint delete of one gone", [gone](ZarvDBCall& c) { c.DeleteTS(gone); }},
        {"consultation at a bad time", [](ZarvDBCall& c) { c.AddZX("车辆咨询", "车型咨询", "25:00", "", "", ""); }},
        {"consultation change at a bad time",
         [zx](ZarvDBCall& c) { c.ModifyZX(QString::number(zx), "车辆咨询", "车型咨询", "x", "", "", ""); }},
        {"consultation delete of one gone", [gone](ZarvDBCall& c) { c.DeleteZX(gone); }},
        {"consultation change of one gone",
         [gone](ZarvDBCall& c) { c.ModifyZX(gone, "车辆咨询", "车型咨询", "2024-05-03", "", "", ""); }},
        {"consultation change of no number",
         [](ZarvDBCall& c) { c.ModifyZX("e1", "车辆咨询", "车型咨询", "2024-05-03", "", "", ""); }},
        {"a name longer than its column",
         [](ZarvDBCall& c) { c.AddZX("车辆咨询", "车型咨询", "2024-05-03", QString(16, u'名'), "", ""); }},
    };
    // One object serves all the cases, so a refused write must leave it fit for the next.
    ZarvDBCall call;
    for (const Case& c : cases) {
        const db::DbError e = errorOf([&] { c.write(call); });
        // Number 0 stands for no error, so a write that went through fails the test here.
        EXPECT_NE(e.number(), 0) << c.what;
        EXPECT_FALSE(e.description().isEmpty()) << c.what;
    }
    // Still one row each: the refused adds left nothing behind and the refused deletes removed
    // nothing.
    EXPECT_EQ(count("jy"), 1);
    EXPECT_EQ(count("ts"), 1);
    EXPECT_EQ(count("zx"), 1);
    // The time is the one from the fixture, so the change with abc did not alter it.
    EXPECT_EQ(call.ShowJiuYuanByID(jy).item(1).getSLSJ().toString(), QStringLiteral("2024-05-03 10:00:00"));
    EXPECT_EQ(call.TSSearchByID(ts).count(), 1);
    EXPECT_EQ(call.ShowZXID(QString::number(zx)).item(1).getMC().toString(), QStringLiteral("车型咨询"));
}

// A delete takes exactly the record of its ID.
TEST_F(Desk, ADeleteTakesItsOwnRecord) {
    // The older of two rows is deleted in each table, so a delete that took the newest row, or all
    // of them, would show.
    const int a = addRescue(QStringLiteral("甲"), QStringLiteral("2024-05-03 10:00:00"), kEast);
    addRescue(QStringLiteral("乙"), QStringLiteral("2024-05-03 11:00:00"), kEast);
    const int t = addComplaint(QStringLiteral("丙"), QStringLiteral("2024-05-03 10:00:00"));
    addComplaint(QStringLiteral("丁"), QStringLiteral("2024-05-03 10:00:00"));
    // These two consultations differ only in the enquirer, so nothing but the ID and that name
    // separates them.
    const int z = addConsultation(QStringLiteral("车辆咨询"), QStringLiteral("车型咨询"), QStringLiteral("2024-05-03 10:00:00"),
                                  QStringLiteral("戊"));
    addConsultation(QStringLiteral("车辆咨询"), QStringLiteral("车型咨询"), QStringLiteral("2024-05-03 10:00:00"),
                    QStringLiteral("己"));
    ZarvDBCall call;
    call.DeleteJY(QString::number(a));
    call.DeleteTS(QString::number(t));
    call.DeleteZX(z);  // the page passes a number
    // The survivor is checked by name, as a count of one would not tell which row was taken.
    EXPECT_EQ(texts(call.ShowJiuYuan(), "Customer"), QStringList{"乙"});
    EXPECT_EQ(texts(call.TSSearch(), "Customer"), QStringList{"丁"});
    EXPECT_EQ(texts(call.ShowZX(), "ZXR"), QStringList{"己"});
}

}  // namespace
}  // namespace zarv::test

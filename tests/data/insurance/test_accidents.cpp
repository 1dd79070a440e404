// Accidents of both kinds: the lists, lookups, finders and the reminder read
// the rows of their kind; the writes store each argument in its own column,
// compute the totals from their parts and refuse what they cannot keep,
// leaving the tables as they were; an accident or a policy and its ledger row
// are stored together or not at all, also when two desks change one at once.
#include <atomic>
#include <functional>

#include "data/insurance/AccidentTotals.h"
#include "data/insurance/InsuranceLedger.h"
#include "tests/data/insurance/InsuranceFixture.h"

namespace zarv::test {
namespace {

// Adds accidents of both kinds to the insurance rows, along with helpers that build a valid
// accident and read single columns back. The number BH is the key throughout: it finds the
// accident and also its row in yzhs.
class Accidents : public InsuranceFixture {
protected:
    // The IDs starting with 750 are employee accidents and those starting with 751 customer
    // accidents. Many tests compare whole lists, so another row here changes what they expect.
    void SetUp() override {
        InsuranceFixture::SetUp();
        // The base may have failed or skipped. Returning here keeps the inserts below from running
        // in that case.
        if (HasFatalFailure() || IsSkipped()) return;
        // 张三 is the one employee with a row. 李四 appears in accidents by name alone, so his name
        // leads to no ID until a test adds him.
        insert(QStringLiteral("Employee"), {{"EmployeeID", kClerk}, {"EmployeeName", "张三"}});
        // Two employee accidents not dealt with (one without remarks), one dealt with; a customer
        // accident with its remarks stored blank-padded and one of a vehicle whose row is gone.
        accident({{"AccidentID", kEast1},
                  {"VehicleItemID", kCarEast},
                  {"EmployeeName", "张三"},
                  {"EmployeeID", kClerk},
                  {"SafetyID", kInsurerFull},
                  {"HappenDate", "2024-05-01"},
                  {"SafetyName", "平安保险"},
                  {"VLossMoney", "175"},
                  {"PFJE", "200"},
                  {"Damage", "200"},
                  {"CE", "25"},
                  {"ZF", "50"},
                  {"BH", "SGE202451"}});
        // The status 已处理 keeps this one out of the reminder. Its time of 09:30 matters as well: a
        // search up to 2024-06-10 must still find it.
        accident({{"AccidentID", kWestDone},
                  {"VehicleItemID", kCarWest},
                  {"EmployeeName", "李四"},
                  {"HappenDate", "2024-06-10 09:30:00"},
                  {"SafetyName", "人保财险"},
                  {"Descri", "已结"},
                  {"status", "已处理"},
                  {"BH", "SGE2024610"}});
        accident({{"AccidentID", kWestOpen},
                  {"VehicleItemID", kCarWest},
                  {"EmployeeName", "李四"},
                  {"HappenDate", "2024-06-12"},
                  {"SafetyName", "人保财险"},
                  {"Descri", "待办"},
                  {"BH", "SGE2024612"}});
        // No status is given, as with the open employee accidents, yet the reminder must not list
        // it, since it belongs to the other kind.
        accident({{"AccidentID", kCustEast},
                  {"VehicleItemID", kCarEast},
                  {"CustomerName", "王五"},
                  {"HappenDate", "2024-05-20"},
                  {"SafetyName", "平安保险"},
                  {"Descri", " 刮擦 "},
                  {"BH", "SGC2024520"}});
        // No vehicle has the ID 79999. The plain list still shows this accident, with an empty
        // plate, while the searches by shop or by conditions leave it out.
        accident({{"AccidentID", kCustGone},
                  {"VehicleItemID", 79999},
                  {"CustomerName", "赵六"},
                  {"HappenDate", "2024-05-21"},
                  {"BH", "SGC2024521"}});
    }
    // Stores an accident with 有 in eight descriptive columns, so that a read which fails to fill
    // one of them can be noticed. The row is taken by value, which lets the loop add to it. A
    // value the caller gave for one of the eight would be replaced.
    void accident(QVariantHash row) {
        for (const char* c :
             {"PLossLevel", "VLossLevel", "Site", "Reason", "PoliceSlant", "CountSlant", "DSZQK", "QTQK"})
            row.insert(QLatin1String(c), QStringLiteral("有"));
        insert(QStringLiteral("accident"), row);
    }

    // An accident as a window hands it over: 100/50/25 in costs, 200 paid, fees 30 and 20.
    Accident entered(AccidentKind kind, const QString& bh) const {
        // The totals are left unset, so the write has to work them out: costs 100 + 50 + 25 = 175,
        // difference 200 - 175 = 25 and fees 30 + 20 = 50. Tests change one property of this
        // accident and leave the rest valid.
        Accident a;
        a.letVehicleItemID(QString::number(kCarEast));
        a.letSerialNumber(kPlateEast);
        // Just the name that belongs to the kind is set; the other stays empty.
        if (kind == AccidentKind::Employee)
            a.letEmployeeName(QStringLiteral("张三"));
        else
            a.letCustomerName(QStringLiteral("王五"));
        a.letHappenDate(QDate(2025, 3, 1));
        a.letSafetyName(QStringLiteral("平安保险"));
        a.letDSZFY(QStringLiteral("100"));
        a.letPLossMoney(QStringLiteral("50"));
        a.letQTFY(QStringLiteral("25"));
        a.letPFJE(QStringLiteral("200"));
        a.letCCF(QStringLiteral("30"));
        a.letTCF(QStringLiteral("20"));
        a.letBH(bh);
        return a;
    }
    // A column of the accident of the number; amounts as the reads give them, on both engines.
    QString column(const char* name, const QString& bh) const {
        // The column name is put into the statement, as a name cannot be bound, while the number
        // is bound as a value.
        return amount(QStringLiteral("SELECT %1 FROM accident WHERE BH = ?").arg(QLatin1String(name)), bh);
    }
    // Gives one value as text. NULL becomes an empty text, a number is written in its plain form,
    // so that 175.00 and 175 compare equal, and anything that is no number comes back unchanged.
    QString amount(const QString& sql, const QString& bh) const {
        const QVariant held = scalar(sql, {bh});
        const QString v = held.isNull() ? QString() : held.toString();
        const std::optional<Decimal> d = Decimal::parse(v);
        return d ? d->toString() : v;
    }
    // The amount in the accident's ledger row is the fees less the difference: for the accident of
    // entered() it is 50 - 25 = 25.
    QString ledger(const QString& bh) const {
        return amount(QStringLiteral("SELECT feefix FROM yzhs WHERE BH = ?"), bh);
    }
    // The writes return no ID here, so tests that go on to change or remove an accident look it up
    // by its number.
    QString idOf(const QString& bh) const { return column("AccidentID", bh); }

    static constexpr int kClerk = 74001;
    static constexpr int kEast1 = 75001, kWestDone = 75002, kWestOpen = 75003, kCustEast = 75101, kCustGone = 75102;
};

// Turns ID constants into the texts that the reads give, in the order listed, so a comparison
// checks the order as well.
QStringList ids(std::initializer_list<int> list) {
    QStringList out;
    for (int i : list) out << QString::number(i);
    return out;
}

// What each read fills from the first employee accident (no remarks, medical costs or fees)
// and the customer accident (no amounts): NULL columns read as empty properties.
TEST_F(Accidents, ReadsFillTheirColumns) {
    // The name lists build on each other: detail is common to both kinds, and each kind adds its
    // person and its own columns. A read is then described by the groups it fills.
    const QStringList detail = {"ID",         "SerialNumber", "HappenDate", "PLossLevel",  "VLossLevel",
                                "SafetyName", "Site",         "Reason",     "PoliceSlant", "CountSlant"};
    const QStringList employee = detail + QStringList{"EmployeeName", "VLossMoney", "Damage"};
    const QStringList claim = {"CE", "DSZQK", "PFJE", "QTQK", "ZF", "BH"};
    // Inside this test the name hides the function ids above.
    const QStringList ids = {"VehicleItemID", "EmployeeID", "SafetyID"};
    const QStringList customer = detail + QStringList{"CustomerName", "Descri"};
    const QString east = kPlateEast;
    // Each case holds the read, the position of the record to look at and the properties expected
    // in it. For the employee reads that is the first accident, the one with amounts, which comes
    // first in their lists.
    const std::vector<FilledCase> cases = {
        {"ShowAccidentE", [](ZarvDBCall& c) { return records(c.ShowAccidentE()); }, 0, employee + claim},
        {"ShowAccidentER", [this](ZarvDBCall& c) { return records(c.ShowAccidentER(kEast)); }, 0, employee + claim},
        {"ShowAccidentEByID", [](ZarvDBCall& c) { return records(c.ShowAccidentEByID(kEast1)); }, 0,
         employee + claim + ids},
        {"ShowAccidentEByWN",
         [](ZarvDBCall& c) { return records(c.ShowAccidentEByWN(false, false, {}, {}, "", "张三", "", {})); }, 0,
         employee + claim + ids},
        {"ShowAccidentEBySafety", [](ZarvDBCall& c) { return records(c.ShowAccidentEBySafety("平安保险")); }, 0,
         employee + ids},
        {"ShowAccidentEByEm", [](ZarvDBCall& c) { return records(c.ShowAccidentEByEm("张三")); }, 0, employee + ids},
        {"ShowAccidentEBySN", [east](ZarvDBCall& c) { return records(c.ShowAccidentEBySN(east)); }, 0, employee + ids},
        {"ShowAccidentByTS",
         [](ZarvDBCall& c) {
             // The reminder runs from the newest to the oldest, so the accident of 2024-06-12
             // stands before the one of 2024-05-01. Dropping the first record puts the accident
             // with amounts at position 0, as in the other cases.
             std::vector<Record> r = records(c.ShowAccidentByTS());
             return std::vector<Record>(r.begin() + 1, r.end());
         },
         0,
         [&] {
             // The reminder does not fill CountSlant, although the row holds a value there.
             QStringList reminder = employee + ids;
             reminder.removeAll(QStringLiteral("CountSlant"));
             return reminder;
         }()},
        {"ShowAccidentC", [](ZarvDBCall& c) { return records(c.ShowAccidentC()); }, 0,
         customer + QStringList{"DSZQK", "QTQK", "BH"}},
        {"ShowAccidentCR", [this](ZarvDBCall& c) { return records(c.ShowAccidentCR(kEast)); }, 0,
         customer + QStringList{"DSZQK", "QTQK", "BH"}},
        {"ShowAccidentCWN", [](ZarvDBCall& c) { return records(c.ShowAccidentCWN(false, {}, {}, "", "", "", {})); }, 0,
         customer + QStringList{"DSZQK", "QTQK", "BH"}},
        {"ShowAccidentCByID", [](ZarvDBCall& c) { return records(c.ShowAccidentCByID(kCustEast)); }, 0,
         customer + QStringList{"DSZQK", "QTQK", "BH", "VehicleItemID"}},
        {"ShowAccidentCBySafety", [](ZarvDBCall& c) { return records(c.ShowAccidentCBySafety("平安保险")); }, 0,
         customer + QStringList{"VehicleItemID"}},
        {"ShowAccidentCByCu", [](ZarvDBCall& c) { return records(c.ShowAccidentCByCu("王五")); }, 0,
         customer + QStringList{"VehicleItemID"}},
        {"ShowAccidentCBySN", [east](ZarvDBCall& c) { return records(c.ShowAccidentCBySN(east)); }, 0,
         customer + QStringList{"VehicleItemID"}},
    };
    expectFilled(cases);
}

// Employee and customer accidents share one table. Each list must show its own kind, with the name
// in the property of that kind and the other name property empty.
TEST_F(Accidents, ListsReadTheirKindAndCarryThePersonInItsOwnProperty) {
    ZarvDBCall call;
    EXPECT_EQ(texts(call.ShowAccidentE(), "ID"), ids({kEast1, kWestDone, kWestOpen}));
    EXPECT_EQ(texts(call.ShowAccidentER(kWest), "ID"), ids({kWestDone, kWestOpen}));
    const Collection<Accident> customers = call.ShowAccidentC();
    EXPECT_EQ(texts(customers, "ID"), ids({kCustEast, kCustGone}));
    EXPECT_EQ(texts(customers, "CustomerName"), (QStringList{"王五", "赵六"}));
    EXPECT_EQ(texts(customers, "EmployeeName"), (QStringList{"", ""}));
    // The accident of the missing vehicle stays in the list and merely has no plate.
    EXPECT_EQ(texts(customers, "SerialNumber"), (QStringList{kPlateEast, ""}));
    // Stored as " 刮擦 " with blanks, read without them; the NULL remarks of the other accident read
    // as empty.
    EXPECT_EQ(texts(customers, "Descri"), (QStringList{"刮擦", ""}));
    // An accident gets its shop through its vehicle, so the one without a vehicle row is in
    // neither shop's list.
    EXPECT_EQ(texts(call.ShowAccidentCR(kEast), "ID"), ids({kCustEast}));
    EXPECT_EQ(call.ShowAccidentCR(kWest).count(), 0);
    EXPECT_EQ(texts(call.ShowAccidentE(), "CustomerName"), (QStringList{"", "", ""}));
}

// An ID alone is not enough: asked for the other kind, a lookup gives an empty collection and no
// error, the same as for an ID that does not exist.
TEST_F(Accidents, LookupsByIdReadOnlyTheirKind) {
    ZarvDBCall call;
    const Collection<Accident> one = call.ShowAccidentEByID(kEast1);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.item(1).getEmployeeID().toString(), QString::number(kClerk));
    EXPECT_EQ(one.item(1).getCE().toString(), QStringLiteral("25"));
    EXPECT_EQ(call.ShowAccidentEByID(kCustEast).count(), 0);
    EXPECT_EQ(call.ShowAccidentCByID(kEast1).count(), 0);
    EXPECT_EQ(texts(call.ShowAccidentCByID(kCustEast), "VehicleItemID"), QStringList{QString::number(kCarEast)});
    EXPECT_EQ(call.ShowAccidentCByID(79998).count(), 0);
}

// An empty text or value means that the condition is not set; the conditions that are set must all
// hold. Names, insurers and plates match on a part of the value.
TEST_F(Accidents, TheConditionLookupsSelectByEveryConditionGiven) {
    // The fields stand in the order of the arguments of ShowAccidentEByWN, followed by the IDs
    // expected.
    struct Case {
        const char* what;
        bool customer, byDate;
        QVariant from, to;
        const char *insurer, *name, *plate;
        QString shop;
        QStringList ids;
    };
    // Examples of what decides a case: 保财 lies inside 人保财险 and finds both accidents of the west
    // vehicle, 三 finds 张三, and A7 fits 粤A70001 but not 粤B71002. The range from 2024-06-10 to
    // 2024-06-10 includes 09:30 on that day. Without the tick the dates are ignored, even a range
    // in 2030 that holds nothing.
    const Case cases[] = {
        {"the kind alone: the accident of a vehicle gone is left out",
         true,
         false,
         {},
         {},
         "",
         "",
         "",
         {},
         ids({kCustEast})},
        {"employees", false, false, {}, {}, "", "", "", {}, ids({kEast1, kWestDone, kWestOpen})},
        {"range not ticked",
         false,
         false,
         "2030-01-01",
         "2030-01-01",
         "",
         "",
         "",
         {},
         ids({kEast1, kWestDone, kWestOpen})},
        {"the to-day counts whole", false, true, "2024-06-10", "2024-06-10", "", "", "", {}, ids({kWestDone})},
        {"first after last", false, true, "2024-06-11", "2024-06-10", "", "", "", {}, {}},
        {"insurer inside", false, false, {}, {}, "保财", "", "", {}, ids({kWestDone, kWestOpen})},
        {"person of the kind", false, false, {}, {}, "", "三", "", {}, ids({kEast1})},
        {"a customer's name is no employee's", false, false, {}, {}, "", "王五", "", {}, {}},
        {"plate", true, false, {}, {}, "", "", "A7", {}, ids({kCustEast})},
        {"a quote is a character", false, false, {}, {}, "'", "", "", {}, {}},
        {"shop", false, false, {}, {}, "", "", "", kEast, ids({kEast1})},
    };
    ZarvDBCall call;
    // ShowAccidentEByWN serves both kinds, chosen by its first argument, so customer cases run
    // through it too.
    for (const Case& c : cases)
        EXPECT_EQ(
            texts(call.ShowAccidentEByWN(c.customer, c.byDate, c.from, c.to, c.insurer, c.name, c.plate, c.shop), "ID"),
            c.ids)
            << c.what;
    // The customer query is the same statement.
    EXPECT_EQ(texts(call.ShowAccidentCWN(true, "2024-05-20", QDate(2024, 5, 20), "粤A", "王", "平安", kEast), "ID"),
              ids({kCustEast}));
    // ShowAccidentCWN has no argument for the kind and takes plate, name and insurer, the reverse
    // of the order above. 王五 has an accident, but with 平安保险, so asking for 人保 as well must find
    // nothing.
    EXPECT_EQ(call.ShowAccidentCWN(false, {}, {}, "", "王五", "人保", {}).count(), 0);
}

// The finders compare the whole name or plate, unlike the condition searches: 人保 and 粤A find
// nothing here although both are the beginning of stored values.
TEST_F(Accidents, FindersMatchTheWholeValueAndTheReminderListsWhatIsOpenNewestFirst) {
    ZarvDBCall call;
    EXPECT_EQ(texts(call.ShowAccidentEBySafety("人保财险"), "ID"), ids({kWestDone, kWestOpen}));
    EXPECT_EQ(call.ShowAccidentEBySafety("人保").count(), 0);
    EXPECT_EQ(texts(call.ShowAccidentCBySafety("平安保险"), "ID"), ids({kCustEast}));
    EXPECT_EQ(texts(call.ShowAccidentCByCu("王五"), "ID"), ids({kCustEast}));
    EXPECT_EQ(texts(call.ShowAccidentEByEm("张三"), "ID"), ids({kEast1}));
    EXPECT_EQ(texts(call.ShowAccidentEBySN(kPlateWest), "ID"), ids({kWestDone, kWestOpen}));
    EXPECT_EQ(texts(call.ShowAccidentCBySN(kPlateEast), "ID"), ids({kCustEast}));
    EXPECT_EQ(call.ShowAccidentCBySN(QStringLiteral("粤A")).count(), 0);
    // Lists the employee accidents without the status 已处理, by day and newest first: 2024-06-12,
    // then 2024-05-01. The customer accidents have no status either and are still left out.
    const Collection<Accident> due = call.ShowAccidentByTS();
    EXPECT_EQ(texts(due, "ID"), ids({kWestOpen, kEast1}));
    EXPECT_EQ(texts(due, "Descri"), (QStringList{"待办", ""}));
}

// The fixture brings no customers of its own that would show here, so the three rows added are the
// whole list.
TEST_F(Accidents, TheCustomerPickerListsEveryCustomerOrThoseWhoseNameContainsTheText) {
    insert(QStringLiteral("customer"), {{"CustomerID", 76001}, {"CustomerName", "王五"}, {"Phone", "138"}});
    insert(QStringLiteral("customer"), {{"CustomerID", 76002}, {"CustomerName", "王小五"}, {"Email", "w@x.cn"}});
    insert(QStringLiteral("customer"), {{"CustomerID", 76003}, {"CustomerName", "李四"}});
    ZarvDBCall call;
    EXPECT_EQ(texts(call.ShowACustomer(), "ID"), (QStringList{"76001", "76002", "76003"}));
    // 五 ends one name and stands after 小 in the other: any place in the name counts. The customer
    // without an e-mail reads as an empty text.
    const Collection<Customer> found = call.ShowACustomerByName(QStringLiteral("五"));
    EXPECT_EQ(texts(found, "CustomerName"), (QStringList{"王五", "王小五"}));
    EXPECT_EQ(texts(found, "Email"), (QStringList{"", "w@x.cn"}));
}

// Each argument of the four writes lands in its own column; the update keeps the number.
TEST_F(Accidents, EachArgumentOfTheWritesLandsInItsOwnColumn) {
    // The texts, then the amounts: costs 1 + 2 + 3, paid 10, fees 0.1 to 0.6.
    const char* const texts[] = {"VLossLevel", "PLossLevel", "Site",   "Reason", "PoliceSlant",
                                 "CountSlant", "SafetyName", "Descri", "DSZQK",  "QTQK"};
    // The texts all differ and stand in the order of the column names above, so two arguments
    // swapped on their way to the table show up as a wrong value.
    const QStringList t = {"车损", "轻伤", "中山路", "追尾", "全责", "无", "人保财险", "备注", "第三者", "其他"};
    ZarvDBCall call;
    // The totals passed have to agree with their parts, or the write is refused: costs 1 + 2 + 3 =
    // 6, difference 10 - 6 = 4, fees 0.1 + 0.2 + 0.3 + 0.4 + 0.5 + 0.6 = 2.1.
    call.AddAccidentE(QString::number(kCarWest), "张三", "2025-03-01", t[0], t[1], "6", "2", t[2], t[3], t[4], t[5],
                      t[6], "10", "6", t[7], "10", "4", t[8], "1", t[9], "3", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                      "2.1", "SGE202531");
    const QString bh = QStringLiteral("SGE202531");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(column(texts[i], bh), t[i]) << "add, " << texts[i];
    const struct {
        const char* column;
        const char* value;
    } amounts[] = {{"DSZFY", "1"}, {"PLossMoney", "2"}, {"QTFY", "3"},  {"PFJE", "10"}, {"Damage", "10"},
                   {"CCF", "0.1"}, {"TCF", "0.2"},      {"QXF", "0.3"}, {"BTF", "0.4"}, {"SYF", "0.5"},
                   {"QTF", "0.6"}, {"VLossMoney", "6"}, {"VZong", "6"}, {"CE", "4"},    {"ZF", "2.1"}};
    // The payment of 10 is expected in both PFJE and Damage, and the cost total of 6 in both
    // VLossMoney and VZong.
    for (const auto& a : amounts) EXPECT_EQ(column(a.column, bh), QLatin1String(a.value)) << "add, " << a.column;
    EXPECT_EQ(column("EmployeeName", bh), QStringLiteral("张三"));
    // Neither ID is an argument. The write finds both by name: 张三 leads to the clerk's row and
    // 人保财险 to the second insurer.
    EXPECT_EQ(column("EmployeeID", bh), QString::number(kClerk));
    EXPECT_EQ(column("SafetyID", bh), QString::number(kInsurerBare));
    EXPECT_EQ(column("HappenDate", bh), QStringLiteral("2025-03-01"));
    EXPECT_EQ(column("VehicleItemID", bh), QString::number(kCarWest));
    EXPECT_TRUE(column("CustomerName", bh).isEmpty());

    // A customer accident changed: every value moves, the number stays.
    call.AddAccidentC(QString::number(kCarEast), "王五", "2025-03-02", "", "", "", "", "", "", "", "", QVariant(), "",
                      "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "SGC202532");
    // The accident was added with blank texts and amounts, so whatever is found in its columns
    // after the change came from the change.
    const QString c = QStringLiteral("SGC202532");
    // An insurer that is no longer listed has no ID.
    const QStringList u = {"车损2", "重伤", "北路", "超速", "次责", "判决", "太平保险", "改", "三方", "另"};
    // Takes the ID as its first argument and has none for the number, which is why the row can
    // still be found under c below.
    call.ModifyAccidentC(idOf(c), QString::number(kCarWest), "王小五", "2025-03-03 10:00", u[0], u[1], "0", "0", u[2],
                         u[3], u[4], u[5], u[6], "", u[7], "", "", u[8], "", u[9], "", "", "", "", "", "", "", "");
    // Compares the same ten columns as after the add, now with the second set of texts.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(column(texts[i], c), u[i]) << "change, " << texts[i];
    EXPECT_EQ(column("CustomerName", c), QStringLiteral("王小五"));
    EXPECT_EQ(column("VehicleItemID", c), QString::number(kCarWest));
    // The time was given as 10:00 and is stored with its seconds.
    EXPECT_EQ(column("HappenDate", c), QStringLiteral("2025-03-03 10:00:00"));
    EXPECT_TRUE(column("SafetyID", c).isEmpty());
    EXPECT_EQ(column("BH", c), c);
}

// The accident is handed over without totals. The write fills them in, and the ledger amount
// follows from them both at the add and at the change.
TEST_F(Accidents, TheWritesComputeTheTotalsAndAChangeMovesVZong) {
    ZarvDBCall call;
    // Costs are 100 + 50 + 25 = 175 and the payment is 200, which gives the difference of 25. With
    // fees of 50 the ledger gets 50 - 25 = 25.
    addAccident(call, AccidentKind::Employee, entered(AccidentKind::Employee, "SGE1"));
    EXPECT_EQ(column("VLossMoney", "SGE1"), QStringLiteral("175"));
    EXPECT_EQ(column("VZong", "SGE1"), QStringLiteral("175"));
    EXPECT_EQ(column("CE", "SGE1"), QStringLiteral("25"));
    EXPECT_EQ(column("ZF", "SGE1"), QStringLiteral("50"));
    EXPECT_EQ(column("Damage", "SGE1"), QStringLiteral("200"));
    EXPECT_EQ(ledger("SGE1"), QStringLiteral("25"));

    // The insurer pays 300 and the medical costs rise by 30: VZong 205, difference 95, ledger -45.
    Accident changed = entered(AccidentKind::Employee, "SGE1");
    // A change finds the accident by this ID, so it must be set before modifyAccident is called.
    changed.letID(idOf("SGE1"));
    changed.letPLossMoney(QStringLiteral("80"));
    changed.letPFJE(QStringLiteral("300"));
    // Works the totals out again: 100 + 80 + 25 = 205, 300 - 205 = 95, and for the ledger 50 - 95
    // = -45. A ledger amount may be negative, unlike the fees and payments entered.
    modifyAccident(call, AccidentKind::Employee, changed);
    EXPECT_EQ(column("VZong", "SGE1"), QStringLiteral("205"));
    EXPECT_EQ(column("CE", "SGE1"), QStringLiteral("95"));
    EXPECT_EQ(ledger("SGE1"), QStringLiteral("-45"));
    // Still one row: the change updates the ledger row of the add instead of writing a second one.
    EXPECT_EQ(count("yzhs"), 1);
}

// A change keeps the employee's and the insurer's IDs while it gives the names the accident holds
// (the insurer's own name is " 平安保险 ", so the name alone would find none), blanks around
// them aside; an ID missing, or another name, is the ID the name stands for, or none.
TEST_F(Accidents, AChangeKeepsTheIdsOfTheNamesTheAccidentHolds) {
    // Gives the name 李四 a row, so the case with other names has an employee to switch to.
    insert(QStringLiteral("Employee"), {{"EmployeeID", kClerk + 1}, {"EmployeeName", "李四"}});
    struct Case {
        const char* what;
        const char* before;  // run on the accident first
        const char* employee;
        const char* insurer;
        QStringList ids;  // EmployeeID, SafetyID
    };
    // The case without stored IDs shows the difference between keeping and looking up: 张三 is found
    // again by name, but the insurer is stored with blanks around its name, so 平安保险 finds none and
    // its ID stays empty. The names of nobody must clear the IDs and not keep the old ones.
    const Case cases[] = {
        {"the names it holds", "", "张三", "平安保险", ids({kClerk, kInsurerFull})},
        {"the names with blanks around", "", " 张三", "平安保险 ", ids({kClerk, kInsurerFull})},
        {"no IDs stored", "UPDATE accident SET EmployeeID = NULL, SafetyID = NULL", "张三", "平安保险",
         {QString::number(kClerk), QString()}},
        {"other names", "", "李四", "人保财险", ids({kClerk + 1, kInsurerBare})},
        {"names of nobody", "", "王二", "太平保险", {QString(), QString()}},
    };
    ZarvDBCall call;
    const QString bh = QStringLiteral("SGE202451");
    for (const Case& c : cases) {
        // Puts names and IDs back before each case, since the case before has changed the same
        // accident.
        exec(QStringLiteral("UPDATE accident SET EmployeeName = '张三', EmployeeID = ?, SafetyName = '平安保险', "
                            "SafetyID = ? WHERE AccidentID = ?"),
             {kClerk, kInsurerFull, kEast1});
        // The statement of a case has no WHERE clause. It is added here so that just this accident
        // is touched, and a case with an empty statement runs none.
        if (*c.before) exec(QString::fromUtf8(c.before) + QStringLiteral(" WHERE AccidentID = ?"), {kEast1});
        Accident a = entered(AccidentKind::Employee, bh);
        a.letID(QString::number(kEast1));
        a.letEmployeeName(QString::fromUtf8(c.employee));
        a.letSafetyName(QString::fromUtf8(c.insurer));
        // The IDs are not set on the accident handed over, so the write has to decide between the
        // stored ID and a lookup by name.
        modifyAccident(call, AccidentKind::Employee, a);
        EXPECT_EQ((QStringList{column("EmployeeID", bh), column("SafetyID", bh)}), c.ids) << c.what;
    }
}

// Each case spoils one property of a valid accident. The refusal must carry a word that tells the
// user which entry is meant, and it must leave both tables alone.
TEST_F(Accidents, AWriteThatCannotBeKeptIsRefusedNamingWhatAndStoresNothing) {
    struct Case {
        const char* what;
        const char* property;
        QVariant value;
        const char* says;
    };
    // The totals are measured against those of entered(): 150 against 175, -25 against 25, 49.99
    // against 50 and a damage of 199 against a payment of 200. Even a cent is refused, not
    // corrected. SGE202451 is already the number of the first employee accident.
    const Case cases[] = {
        {"a negative fee", "TCF", "-1", "拖车费"},
        {"a fee that is no number", "CCF", "三十", "出车服务费"},
        {"a negative payment", "PFJE", "-200", "赔付金额"},
        {"a cost total that disagrees", "VLossMoney", "150", "费用总额"},
        {"a difference that disagrees", "CE", "-25", "结算差额"},
        {"a rescue total that disagrees", "ZF", "49.99", "总金额"},
        {"a damage that is not the payment", "Damage", "199", "Damage"},
        {"no person", "EmployeeName", "", "责任职员"},
        {"no day", "HappenDate", "", "发生时间"},
        {"a vehicle gone", "VehicleItemID", "79999", "车辆"},
        {"a number used", "BH", "SGE202451", "SGE202451"},
        {"no number", "BH", "", "编号"},
        {"a plate that is not the vehicle's", "SerialNumber", "粤Z00000", "车牌号"},
    };
    ZarvDBCall call;
    for (const Case& c : cases) {
        // Built anew for each case, so the fault of one does not carry over into the next.
        Accident a = entered(AccidentKind::Employee, QStringLiteral("SGE9"));
        // Sets the property by its name, which lets one table cover properties with different
        // setters.
        a.let(QLatin1String(c.property), c.value);
        const db::DbError e = errorOf([&] { addAccident(call, AccidentKind::Employee, a); });
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << c.what;
        // Looks for the word within the message and does not compare the whole text, so the
        // wording around it may change.
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says)))
            << c.what << ": " << qPrintable(e.description());
    }
    // The fixture has five accidents and no ledger rows, so neither half of a refused write has
    // stayed behind.
    EXPECT_EQ(count("accident"), 5);
    EXPECT_EQ(count("yzhs"), 0);
}

// A change or delete must find a row with both the ID and the kind. An ID of the other kind is
// treated like one that is gone, so that a customer window cannot alter an employee accident.
TEST_F(Accidents, AChangeOrDeleteOfAnAccidentGoneOrOfTheOtherKindIsRefused) {
    ZarvDBCall call;
    Accident a = entered(AccidentKind::Customer, QStringLiteral("SGC202451"));
    // The row exists, which leaves the kind as the reason for the refusal.
    a.letID(QString::number(kEast1));  // an employee accident
    EXPECT_EQ(errorOf([&] { modifyAccident(call, AccidentKind::Customer, a); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { call.RemoveAccidentC(QString::number(kEast1)); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { call.RemoveAccidentE(QStringLiteral("79998")); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(count("accident"), 5);
    // The cause takes 100 characters in a change, as in an add.
    a.letID(QString::number(kCustEast));
    a.letReason(QString(100, u'因'));
    modifyAccident(call, AccidentKind::Customer, a);
    // Read under the number the fixture stored. The change was handed SGC202451, and the accident
    // still kept its own SGC2024520.
    EXPECT_EQ(column("Reason", "SGC2024520"), QString(100, u'因'));
}

// Covers both ways an accident and its ledger row could drift apart: a change that fails partway
// and a removal.
TEST_F(Accidents, AnAccidentAndItsLedgerRowAreRemovedTogether) {
    ZarvDBCall call;
    addAccident(call, AccidentKind::Customer, entered(AccidentKind::Customer, "SGC1"));
    // Makes sure there is a ledger row at all; without one the count of zero at the end would
    // prove nothing.
    ASSERT_EQ(ledger("SGC1"), QStringLiteral("25"));
    // A plate that is not the vehicle's is refused: the accident stays as it was.
    Accident changed = entered(AccidentKind::Customer, "SGC1");
    changed.letID(idOf("SGC1"));
    changed.letPFJE(QStringLiteral("300"));
    changed.letSerialNumber(QStringLiteral("粤Z00000"));
    // Any error will do here. What matters is the stored payment, checked next.
    EXPECT_NE(errorOf([&] { modifyAccident(call, AccidentKind::Customer, changed); }).number(), 0);
    // The payment of 300 came with the refused plate, so the old 200 must still stand.
    EXPECT_EQ(column("PFJE", "SGC1"), QStringLiteral("200"));
    removeAccident(call, AccidentKind::Customer, idOf("SGC1"));
    // Counts are not negative, so a sum of 0 means that both the accident and the ledger row are
    // gone.
    EXPECT_EQ(count("accident", QStringLiteral("BH = 'SGC1'")) + count("yzhs"), 0);
}

// --- Policies: change and delete, with their ledger row ---------------------------------

TEST_F(Accidents, APolicyAndItsLedgerRowAreStoredChangedAndDeletedTogether) {
    // The policies of the fixture have no ledger rows. Every row counted in yzhs in this test
    // therefore belongs to the policy added here.
    ZarvDBCall call;
    BuySafety p;
    p.letVehicleItemID(QString::number(kCarEast));
    p.letSerialNumber(kPlateEast);
    p.letSafetyName(QStringLiteral("平安保险"));
    p.letSafetyTypeName(QStringLiteral("交强险"));
    p.letDateOn(QStringLiteral("2025-01-01"));
    p.letDateOff(QStringLiteral("2025-12-31"));
    p.letEmployeeName(QStringLiteral("张三"));
    p.letPrice(QStringLiteral("950"));
    p.letBaoDanID(QStringLiteral("PA-9"));
    // The number ties the policy to its ledger row, so both are looked up by it below.
    p.letBH(QStringLiteral("BXF2025111"));
    // A plate that is not the vehicle's: neither is stored.
    BuySafety noPlate = p;
    noPlate.letSerialNumber(QStringLiteral("粤Z00000"));
    // The plate is checked against the vehicle's, and a mismatch must leave the three policies of
    // the fixture as the only ones.
    EXPECT_NE(errorOf([&] { addPolicy(call, noPlate); }).number(), 0);
    EXPECT_EQ(count("BuySafety"), 3);
    addPolicy(call, p);
    // Taken from the table by the number, as the changes and the delete below need the ID.
    const QString id = scalar(QStringLiteral("SELECT BuySafetyID FROM BuySafety WHERE BH = 'BXF2025111'")).toString();
    ASSERT_FALSE(id.isEmpty());
    // A policy's price goes to the column bxf, not to feefix, which holds the amount of an
    // accident.
    EXPECT_EQ(amount(QStringLiteral("SELECT bxf FROM yzhs WHERE BH = ?"), QStringLiteral("BXF2025111")),
              QStringLiteral("950"));

    p.letID(id);
    // One date is given as a text with slashes and without leading zeros, the other as a QDate.
    // Both must read back in the form 2025-02-01.
    p.letDateOn(QStringLiteral("2025/2/1"));
    p.letDateOff(QDate(2026, 1, 31));
    p.letPrice(QStringLiteral("1000.5"));
    // Has to carry the new price into the ledger row as well, which is why 1000.5 is expected in
    // both places.
    modifyPolicy(call, p);
    const Collection<BuySafety> now = call.ShowBuySafeSerachByID(id);
    ASSERT_EQ(now.count(), 1);
    EXPECT_EQ(now.item(1).getDateOn().toString(), QStringLiteral("2025-02-01"));
    EXPECT_EQ(now.item(1).getDateOff().toString(), QStringLiteral("2026-01-31"));
    EXPECT_EQ(amount(QStringLiteral("SELECT bxf FROM yzhs WHERE BH = ?"), QStringLiteral("BXF2025111")),
              QStringLiteral("1000.5"));

    struct Bad {
        const char* what;
        QVariant on, off, price;
    };
    // The first case ends one day before it starts, the second has no end and the third has a
    // price below zero.
    for (const Bad& b :
         {Bad{"end before start", "2025-02-01", "2025-01-31", "10"}, Bad{"no end", "2025-02-01", "", "10"},
          Bad{"negative amount", "2025-02-01", "2025-12-31", "-1"}}) {
        // A copy of the valid policy, so that nothing but the dates or price of the case can cause
        // the refusal.
        BuySafety bad = p;
        bad.letDateOn(b.on);
        bad.letDateOff(b.off);
        bad.letPrice(b.price);
        EXPECT_EQ(errorOf([&] { modifyPolicy(call, bad); }).number(), db::errc::ProcedureRefused) << b.what;
    }
    // The price of the last good change is still there, so none of the three refused changes was
    // stored.
    EXPECT_EQ(call.ShowBuySafeSerachByID(id).item(1).getPrice().toString(), QStringLiteral("1000.5"));

    deletePolicy(call, id.toInt());
    // Three policies of the fixture and no ledger row make 3.
    EXPECT_EQ(count("BuySafety") + count("yzhs"), 3);
    // Deleting a policy a second time is refused and not passed over in silence; the same holds
    // for changing it once it is gone.
    EXPECT_EQ(errorOf([&] { call.DeleteBuySafety(id.toInt()); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] {
                  call.ModifyBuySafety(id, QString::number(kCarEast), "平安保险", "交强险", "2025-01-01", "2025-12-31",
                                       "张三", "1", "", "PA-9");
              }).number(),
              db::errc::ProcedureRefused);
}

// Two desks change one accident and its ledger row at once, each in one unit: the row
// afterwards holds the amount of the accident as stored.
TEST_F(Accidents, TwoDesksChangingOneAccidentLeaveItsLedgerRowInStep) {
    // Two writers at once need an engine that serves more than one connection, so the test is
    // skipped elsewhere.
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    {
        // The block ends this object before the two desks start, so it takes no part in their
        // race.
        ZarvDBCall call;
        addAccident(call, AccidentKind::Employee, entered(AccidentKind::Employee, "SGE2"));
    }
    const QString id = idOf("SGE2");
    // Which desk comes first is left to chance, so the race is run several times.
    for (int round = 0; round < 5; ++round) {
        // Atomic because both desks may add to it at the same moment.
        std::atomic<int> failed{0};
        atOnce(2, [&](int desk, const std::function<void()>& go) {
            Accident a = entered(AccidentKind::Employee, "SGE2");
            a.letID(id);
            // Each desk and round pays another amount, 100 and 200 in round 0, 101 and 201 in
            // round 1. QXF is 0 for one desk and 7 for the other, so both the difference and the
            // fees depend on who wrote last.
            a.letPFJE(QString::number(100 * (desk + 1) + round));
            a.letQXF(QString::number(7 * desk));
            // Each desk has its own object, made before go(), so that the time it takes to set up
            // does not pull the two writes apart.
            ZarvDBCall call;
            go();
            if (errorOf([&] { modifyAccident(call, AccidentKind::Employee, a); }).number() != 0) ++failed;
        });
        // Neither desk may be refused: the later one has to wait and then write, not give up.
        EXPECT_EQ(failed.load(), 0) << "round " << round;
        const Decimal zf = *Decimal::parse(column("ZF", "SGE2")), ce = *Decimal::parse(column("CE", "SGE2"));
        // Either desk may win, so the ledger is compared with the accident as stored. In round 0
        // the first desk gives ZF 50 and CE 100 - 175 = -75, ledger 125; the second gives 57 and
        // 25, ledger 32. An accident of one desk with the ledger row of the other would fail here.
        EXPECT_EQ(*Decimal::parse(ledger("SGE2")), zf - ce) << "round " << round;
    }
}

}  // namespace
}  // namespace zarv::test

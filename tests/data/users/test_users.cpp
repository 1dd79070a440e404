// Employees, drivers, shops and the tax rate.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <set>

#include "data/ZarvDBCall.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using db::DbError;

// Extends DbTest with an insert that goes straight to the table, past ZarvDBCall, and two helpers
// that turn filled properties and literal names into sets. Comparing sets catches a property too
// many as well as one too few.
class UsersTest : public DbTest {
protected:
    // One employee row with a distinct value in every column.
    int addFull(const QString& name, const QString& etype = QStringLiteral("店长"), const QVariant& address = QStringLiteral("住址1")) {
        // The four bound values go, in order, to EmployeeName, Address, EType and UserN. UserN is
        // "u_" plus the name, so the employee "keep" gets "u_keep", which the test without a
        // connection relies on.
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, Degreen, "
                            "EType, Descri, Status, Posi, DPhone, Logo, PMiaoShu, NSSJ, Password, UserN, Powers) VALUES "
                            "(?, ?, 'lic', 'card', 'tel', '男', '2020-01-02', '100000', '本科', ?, 'desc', '休息', '东城店', "
                            "'139', 'logo', 'pm', '2027-01-05', 'secret', ?, ',1,')"),
             {name, address, etype, QString(QStringLiteral("u_") + name)});
        // The new id is looked up by name, so a test must not add two employees of the same name
        // and trust this id.
        return scalar(QStringLiteral("SELECT EmployeeID FROM Employee WHERE EmployeeName = ?"), {name}).toInt();
    }
    // Which properties a record has filled, by name.
    static std::set<QString> filled(const Record& r) {
        std::set<QString> out;
        // Properties are indexed from 0, whereas the collections in these tests are read with
        // item(1) as the first row.
        for (int i = 0; i < r.propertyCount(); ++i)
            if (!r.isEmpty(i)) out.insert(QString::fromLatin1(r.recordClass().props[i].name));
        return out;
    }
    // As a set, the result does not depend on the order in which a test lists the names.
    static std::set<QString> names(std::initializer_list<const char*> list) {
        std::set<QString> out;
        for (const char* n : list) out.insert(QString::fromLatin1(n));
        return out;
    }
};

// The inserted row has Password 'secret', so a query that put it into a property of the record
// would fill a name outside the expected set and fail the comparison.
TEST_F(UsersTest, EmployeeQueriesFillTheirColumnsAndNeverThePassword) {
    // This EType makes the employee a driver; with another one the three driver queries below
    // would find no row.
    const int id = addFull(QStringLiteral("张三"), QStringLiteral("司机车管员"));
    ZarvDBCall call;
    // Status is left out on purpose: the row holds 休息 there, yet ShowEmployee and ShowEmployeeByWN
    // are expected to leave that property empty.
    const auto all = names({"ID", "EmployeeName", "Address", "License", "Card", "Phone", "Sex", "PyTime", "Age", "Degreen",
                            "EType", "Descri", "Posi", "Dphone", "Logo", "PMiaoShu", "NSSJ"});
    // The queries run while this table is being built, before the first check, so all of them see
    // the same single row.
    struct Case {
        const char* method;
        Collection<Employee> rows;
        std::set<QString> props;
    } cases[] = {
        {"ShowEmployee", call.ShowEmployee(), all},
        {"ShowEmployeeByWN", call.ShowEmployeeByWN({}, {}, {}), all},
        {"ShowEmployeeByName", call.ShowEmployeeByName(QStringLiteral("张")),
         names({"ID", "EmployeeName", "Address", "License", "Card", "Phone", "Sex", "PyTime", "Age", "NSSJ"})},
        {"ShowEmployeeByID", call.ShowEmployeeByID(id),
         names({"ID", "EmployeeName", "Address", "License", "Card", "Phone", "Sex", "PyTime", "Age", "Degreen", "EType",
                "Descri", "Status", "Posi", "NSSJ", "Dphone"})},
        {"ShowEmByNS", call.ShowEmByNS(QDate(2027, 1, 1)),
         names({"ID", "EmployeeName", "EType", "Phone", "Status", "Posi", "NSSJ", "Card"})},
        {"ShowDriver", call.ShowDriver(),
         names({"ID", "EmployeeName", "Address", "License", "Card", "Phone", "Sex", "PyTime", "Age"})},
        {"ShowDriver1", call.ShowDriver1(), names({"ID", "EmployeeName", "Status"})},
        {"ShowDriverByID", call.ShowDriverByID(id), names({"EmployeeName", "Status"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // A fatal check, because item(1) below needs a row. On failure it ends the whole test, not
        // just this turn of the loop.
        ASSERT_EQ(c.rows.count(), 1);
        const Employee& e = c.rows.item(1);
        // Equality of the two sets fails both for a missing column and for an extra one.
        EXPECT_EQ(filled(e), c.props);
        // Each property holds its own column.
        const std::pair<int, const char*> values[] = {
            {Employee::P_EmployeeName, "张三"}, {Employee::P_Address, "住址1"}, {Employee::P_License, "lic"},
            {Employee::P_Card, "card"},         {Employee::P_Phone, "tel"},     {Employee::P_Sex, "男"},
            {Employee::P_PyTime, "2020-01-02"}, {Employee::P_Age, "100000"},    {Employee::P_Degreen, "本科"},
            {Employee::P_EType, "司机车管员"},  {Employee::P_Descri, "desc"},   {Employee::P_Status, "休息"},
            {Employee::P_Posi, "东城店"},       {Employee::P_Dphone, "139"},    {Employee::P_Logo, "logo"},
            {Employee::P_PMiaoShu, "pm"},       {Employee::P_NSSJ, "2027-01-05"}};
        // Empty properties are skipped here because the set comparison has already judged them.
        // The values all differ, so swapped columns show up: Card filled from Phone would read
        // "tel" instead of "card".
        for (const auto& [prop, value] : values)
            if (!e.isEmpty(prop)) { EXPECT_EQ(e.text(prop), QString::fromUtf8(value)) << Employee::meta().props[prop].name; }
        // The id is known only at run time, so it stands outside the table of values.
        // ShowDriverByID does not fill it, hence the condition.
        if (!e.isEmpty(Employee::P_ID)) { EXPECT_EQ(e.text(Employee::P_ID), QString::number(id)); }
    }
}

TEST_F(UsersTest, AddAndModifySendEveryFieldToItsColumn) {
    ZarvDBCall call;
    // The add takes no Status, yet the table below expects 在岗 in that column. The hiring date goes
    // in as a QDate and must come out as the text 2021-03-04. On success the returned value is
    // invalid.
    EXPECT_FALSE(call.AddEmployee(QStringLiteral("n1"), QStringLiteral("a1"), QStringLiteral("l1"), QStringLiteral("c1"),
                                  QStringLiteral("p1"), QStringLiteral("女"), QStringLiteral("ag1"), QDate(2021, 3, 4),
                                  QStringLiteral("大专"), QStringLiteral("d1"), QStringLiteral("店长"), QStringLiteral("西城店"),
                                  QStringLiteral("2027-02-03"), QStringLiteral("m1"))
                     .isValid());
    // The add does not hand back the id, so it is read from the table; without a row the
    // conversion gives 0 and the next check stops the test.
    const int id = scalar(QStringLiteral("SELECT EmployeeID FROM Employee WHERE EmployeeName = 'n1'")).toInt();
    ASSERT_GT(id, 0);
    // The added and modified values differ in each column, so a column that the change skips keeps
    // its old value and is reported by name.
    struct Column {
        const char* name;
        const char* added;
        const char* modified;
    } columns[] = {
        {"EmployeeName", "n1", "n2"}, {"Address", "a1", "a2"},         {"License", "l1", "l2"},
        {"Card", "c1", "c2"},         {"Phone", "p1", "p2"},           {"Sex", "女", "男"},
        {"Age", "ag1", "ag2"},        {"PyTime", "2021-03-04", "2022-05-06"}, {"Degreen", "大专", "硕士"},
        {"Descri", "d1", "d2"},       {"EType", "店长", "业务接待"},  {"Status", "在岗", "休息"},
        {"Posi", "西城店", "总部"},   {"NSSJ", "2027-02-03", "2028-01-01"}, {"DPhone", "m1", "m2"},
    };
    // The columns are read with plain SQL, which keeps a mistake in the Show queries from hiding
    // one in the add. The column name is put into the text with arg because a placeholder can bind
    // a value but not a name.
    for (const Column& c : columns)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM Employee WHERE EmployeeID = ?").arg(QString::fromLatin1(c.name)), {id})
                      .toString(),
                  QString::fromUtf8(c.added))
            << c.name;

    // The change sends the post code before the sex; the add sent it after.
    call.ModifyEmployee(QString::number(id), QStringLiteral("n2"), QStringLiteral("a2"), QStringLiteral("l2"),
                        QStringLiteral("c2"), QStringLiteral("p2"), QStringLiteral("ag2"), QStringLiteral("男"),
                        QStringLiteral("2022-05-06"), QStringLiteral("硕士"), QStringLiteral("d2"), QStringLiteral("业务接待"),
                        QStringLiteral("休息"), QStringLiteral("总部"), QStringLiteral("2028-01-01"), QStringLiteral("m2"));
    // The same columns again, now against the third value of each entry.
    for (const Column& c : columns)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM Employee WHERE EmployeeID = ?").arg(QString::fromLatin1(c.name)), {id})
                      .toString(),
                  QString::fromUtf8(c.modified))
            << c.name;
    // Neither call is given a UserN. The comparison accepts NULL and empty text alike, since
    // QString treats a null and an empty string as equal.
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserN FROM Employee WHERE EmployeeID = ?"), {id}).toString(), QString());

    EXPECT_THROW(call.ModifyEmployee(QStringLiteral("999999"), QStringLiteral("x"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                     {}, {}, {}, {}),
                 DbError);  // a change of a row that is gone is not passed as done
    // Deleting by id must make the lookup by that id come back empty rather than throw.
    call.DeleteEmployee(id);
    EXPECT_EQ(call.ShowEmployeeByID(id).count(), 0);
}

// The review reminder compares the dates as ISO text, so they are stored that way whatever the form typed.
TEST_F(UsersTest, EmployeeDatesAreStoredAsIsoDatesAndNonDatesRefused) {
    ZarvDBCall call;
    // Sends the name, the sex and the two dates and leaves the rest empty. The hiring date is a
    // QVariant because the add accepts a QDate as well as typed text.
    const auto add = [&](const QVariant& hired, const QString& review) {
        call.AddEmployee(QStringLiteral("n1"), {}, {}, {}, {}, QStringLiteral("男"), {}, hired, {}, {}, {}, {}, review, {});
    };
    // Reads the stored text itself, so the checks see what was written and not what a query made
    // of it.
    const auto column = [&](const char* name, int id) {
        return scalar(QStringLiteral("SELECT %1 FROM Employee WHERE EmployeeID = ?").arg(QLatin1String(name)), {id}).toString();
    };
    // Both dates lack leading zeros and the second uses slashes. Left as typed, 2027/2/3 would
    // sort after every text that starts with "2027-", because "/" comes after "-", and the
    // reminder would miss it.
    add(QStringLiteral("2021-3-4"), QStringLiteral("2027/2/3"));
    const int id = scalar(QStringLiteral("SELECT EmployeeID FROM Employee WHERE EmployeeName = 'n1'")).toInt();
    EXPECT_EQ(column("PyTime", id), QStringLiteral("2021-03-04"));
    EXPECT_EQ(column("NSSJ", id), QStringLiteral("2027-02-03"));
    // Thirty days after 5 January is 4 February, so the review on 3 February is just inside the
    // range.
    EXPECT_EQ(call.ShowEmByNS(QDate(2027, 1, 5)).count(), 1);

    // The sex comes after the age here, unlike in the add, and a Status has to be passed as well.
    const auto modify = [&](const QString& hired, const QString& review) {
        call.ModifyEmployee(QString::number(id), QStringLiteral("n1"), {}, {}, {}, {}, {}, QStringLiteral("男"), hired, {}, {},
                            {}, QStringLiteral("在岗"), {}, review, {});
    };
    // The time of day is cut off the hiring date, and 2027-1-9 gets its zeros.
    modify(QStringLiteral("2021-03-04 08:30"), QStringLiteral("2027-1-9"));
    EXPECT_EQ(column("PyTime", id), QStringLiteral("2021-03-04"));
    EXPECT_EQ(column("NSSJ", id), QStringLiteral("2027-01-09"));
    // The range ends on 2027-01-19. As text, 2027-1-9 would come after that day and be missed,
    // while 2027-01-09 comes before it.
    EXPECT_EQ(call.ShowEmByNS(QDate(2026, 12, 20)).count(), 1);
    // A null string and one of blanks both clear the column instead of being refused as bad dates.
    modify(QString(), QStringLiteral("  "));  // no dates
    EXPECT_EQ(column("PyTime", id), QString());
    EXPECT_EQ(column("NSSJ", id), QString());

    // The calls are wrapped in functions so that they run inside the try block below and not while
    // the table is built. 2027-02-30 has the form of a date but names a day that does not exist.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* refusal;
    } cases[] = {
        {"add: a hiring date that is no date", [&] { add(QStringLiteral("明年"), QString()); }, "聘用时间不是有效的日期：“明年”。"},
        {"add: a review date that is no date", [&] { add(QString(), QStringLiteral("2027-02-30")); },
         "年审时间不是有效的日期：“2027-02-30”。"},
        {"modify: a review date that is no date", [&] { modify(QStringLiteral("2021-03-04"), QStringLiteral("下个月")); },
         "年审时间不是有效的日期：“下个月”。"},
    };
    // The message is compared in full, so it must name the right field and quote the value as it
    // was typed. An exception of another type leaves the loop and fails the test.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const DbError& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.refusal)) << c.what;
        }
    }
    // Both refused adds used the name n1 too, so a row written before the refusal would raise this
    // count above 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE EmployeeName = 'n1'")).toInt(), 1);
    // The refused change carried a valid hiring date, 2021-03-04. Finding the column still empty
    // shows that the good half of the change was not written either.
    EXPECT_EQ(column("PyTime", id), QString());  // the refused change left the row as it was
}

TEST_F(UsersTest, EmployeeIdsAboveSixteenBits) {
    // 40000 lies above 32767, the highest signed 16-bit number. Cut to that width it would become
    // -25536, and the lookup and the delete would miss the row.
    exec(QStringLiteral("INSERT INTO Employee (EmployeeID, EmployeeName) VALUES (40000, 'big')"));
    ZarvDBCall call;
    ASSERT_EQ(call.ShowEmployeeByID(40000).count(), 1);
    EXPECT_EQ(call.ShowEmployeeByID(40000).item(1).text(Employee::P_ID), QStringLiteral("40000"));
    call.DeleteEmployee(40000);
    EXPECT_EQ(call.ShowEmployeeByID(40000).count(), 0);
}

TEST_F(UsersTest, ConditionSearchOfEmployees) {
    addFull(QStringLiteral("王小明"));
    addFull(QStringLiteral("O'Neil"));
    addFull(QStringLiteral("50%折"));
    // addFull gives all three employees the same shop and DPhone, so one is changed to make the
    // shop and phone conditions select something.
    exec(QStringLiteral("UPDATE Employee SET Posi = '西城店', DPhone = '13800' WHERE EmployeeName = '王小明'"));
    ZarvDBCall call;
    // An empty condition does not restrict the search, so three empty ones find all 3 rows. The
    // phone is searched within DPhone: 380 is part of 13800, while Phone is "tel" in all rows. In
    // the last case 王小明 fits the name but not 139, which gives 0 and shows that the conditions are
    // joined by AND.
    struct Case {
        QString name, phone, shop;
        int count;
    } cases[] = {
        {{}, {}, {}, 3},
        {QStringLiteral("小"), {}, {}, 1},
        {QStringLiteral("'N"), {}, {}, 1},           // a quote is an ordinary character
        {QStringLiteral("%"), {}, {}, 3},            // the wildcard keeps its meaning
        {{}, QStringLiteral("380"), {}, 1},
        {{}, {}, QStringLiteral("西城店"), 1},
        {{}, {}, QStringLiteral("西城"), 0},         // the shop is matched exactly
        {QStringLiteral("王"), QStringLiteral("139"), {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(call.ShowEmployeeByWN(c.name, c.phone, c.shop).count(), c.count)
            << c.name.toStdString() << "|" << c.phone.toStdString() << "|" << c.shop.toStdString();
}

TEST_F(UsersTest, LicenceReviewIsDueWithinThirtyDays) {
    // Counted from 1 January 2027, the thirtieth day is 31 January, so "edge" is due and "later"
    // is one day too late. There is no lower limit, which keeps "past" in the list. The empty date
    // of "none" sorts before any real date as text and must still be left out.
    for (const auto& [name, date] : {std::pair{"past", "2026-11-30"}, std::pair{"soon", "2027-01-15"},
                                     std::pair{"edge", "2027-01-31"}, std::pair{"later", "2027-02-01"},
                                     std::pair{"none", ""}})
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, NSSJ) VALUES (?, ?)"), {QString::fromLatin1(name), QString::fromLatin1(date)});
    ZarvDBCall call;
    QStringList due;
    for (const Employee& e : call.ShowEmByNS(QDate(2027, 1, 1))) due << e.text(Employee::P_EmployeeName);
    // The comparison includes the order, which here is that of the dates and of the inserts alike.
    EXPECT_EQ(due, (QStringList{QStringLiteral("past"), QStringLiteral("soon"), QStringLiteral("edge")}));
}

TEST_F(UsersTest, DriversAndTheirState) {
    const int driver = addFull(QStringLiteral("司机甲"), QStringLiteral("司机车管员"), QVariant());  // no address
    const int clerk = addFull(QStringLiteral("接待乙"), QStringLiteral("业务接待"));
    // addFull always writes 休息, so the missing state has to be made afterwards.
    exec(QStringLiteral("UPDATE Employee SET Status = NULL WHERE EmployeeID = ?"), {driver});
    ZarvDBCall call;
    const auto drivers = call.ShowDriver();
    ASSERT_EQ(drivers.count(), 1);  // an incomplete row still lists, with its field empty
    EXPECT_TRUE(drivers.item(1).isEmpty(Employee::P_Address));
    ASSERT_EQ(call.ShowDriver1().count(), 1);
    EXPECT_TRUE(call.ShowDriver1().item(1).isEmpty(Employee::P_Status));
    // The clerk's id exists, but the lookup also asks for the driver's EType, so it finds nothing.
    EXPECT_EQ(call.ShowDriverByID(clerk).count(), 0);

    call.ModifyDriverStatus(QString::number(driver), QStringLiteral("出车"));
    EXPECT_EQ(call.ShowDriverByID(driver).item(1).text(Employee::P_Status), QStringLiteral("出车"));
    // An id that is not a number is refused with an error instead of changing no row in silence.
    EXPECT_THROW(call.ModifyDriverStatus(QStringLiteral("abc"), QStringLiteral("出车")), DbError);
    // A state of eleven characters is refused, while the two characters of 出车 above pass.
    EXPECT_THROW(call.ModifyDriverStatus(QString::number(driver), QString(11, u'x')), DbError);
}

TEST_F(UsersTest, OneDriverFee) {
    ZarvDBCall call;
    ASSERT_EQ(call.ShowDriverFee().count(), 1);  // the row a new database starts with
    call.ModifyDriverFee(QStringLiteral("80"));
    EXPECT_EQ(call.ShowDriverFee().last().text(DriverFee::P_DriverFee), QStringLiteral("80"));
    // A second row shows whether a change reaches the whole table: both rows must read 120.5
    // afterwards, not just the first or the last.
    exec(QStringLiteral("INSERT INTO DriverFee (DriverFee) VALUES (5)"));
    call.ModifyDriverFee(QStringLiteral("120.5"));
    const auto fees = call.ShowDriverFee();
    ASSERT_EQ(fees.count(), 2);
    EXPECT_EQ(fees.item(1).text(DriverFee::P_DriverFee), QStringLiteral("120.5"));
    EXPECT_EQ(fees.item(2).text(DriverFee::P_DriverFee), QStringLiteral("120.5"));
    exec(QStringLiteral("DELETE FROM DriverFee"));
    call.ModifyDriverFee(QStringLiteral("60"));  // an emptied table gets its row back
    // Exactly one row: the change inserts when there is nothing to update, and does not do so
    // beside existing rows.
    ASSERT_EQ(call.ShowDriverFee().count(), 1);
    EXPECT_EQ(call.ShowDriverFee().item(1).text(DriverFee::P_DriverFee), QStringLiteral("60"));
}

TEST_F(UsersTest, ShopsAreAddedChangedAndFound) {
    ZarvDBCall call;
    // A new database already holds one shop, the head office 总部 with an XS of 1, and the counts
    // below include it.
    ASSERT_EQ(call.RShopSearch().count(), 1);
    EXPECT_EQ(call.RShopSearch().item(1).text(RShop::P_RShopName), QStringLiteral("总部"));
    EXPECT_EQ(call.RShopSearch().item(1).text(RShop::P_XS), QStringLiteral("1"));

    // The fourth argument is the e-mail, passed as NULL. No XS is given, yet the new shop is
    // expected to have 1.
    call.AddRShop(QStringLiteral("东城店"), QStringLiteral("东路1号"), QStringLiteral("010-1"), QVariant(),
                  QStringLiteral("李店长"), QStringLiteral("备注"), QStringLiteral("BH-01"), QStringLiteral("100001"));
    const auto shops = call.RShopSearch();
    ASSERT_EQ(shops.count(), 2);
    const RShop& east = shops.item(2);
    const std::pair<int, const char*> expected[] = {
        {RShop::P_RShopName, "东城店"}, {RShop::P_Address, "东路1号"}, {RShop::P_Phone, "010-1"},
        {RShop::P_Contract, "李店长"},  {RShop::P_Descri, "备注"},     {RShop::P_BH, "BH-01"},
        {RShop::P_PostID, "100001"},    {RShop::P_XS, "1"}};
    for (const auto& [prop, value] : expected) EXPECT_EQ(east.text(prop), QString::fromUtf8(value)) << prop;
    EXPECT_TRUE(east.isEmpty(RShop::P_Email));  // NULL stays empty, the rest is filled
    const int id = east.text(RShop::P_ID).toInt();

    call.ModifyRShop(QString::number(id), QStringLiteral("东城新店"), QStringLiteral("a"), QStringLiteral("p"),
                     QStringLiteral("e@x"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("BH-02"),
                     QStringLiteral("200002"));
    // XS has its own call because ModifyRShop takes no value for it.
    call.ModifyRShopXS(QString::number(id), QStringLiteral("1.25"));
    const auto changed = call.RShopSearchByID(id);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.item(1).text(RShop::P_RShopName), QStringLiteral("东城新店"));
    EXPECT_EQ(changed.item(1).text(RShop::P_Email), QStringLiteral("e@x"));
    EXPECT_EQ(changed.item(1).text(RShop::P_PostID), QStringLiteral("200002"));
    EXPECT_EQ(changed.item(1).text(RShop::P_XS), QStringLiteral("1.25"));
    EXPECT_THROW(call.ModifyRShopXS(QStringLiteral("x1"), QStringLiteral("1")), DbError);
    // An unknown id gives an empty collection, whereas an id that is not a number throws in the
    // line above.
    EXPECT_EQ(call.RShopSearchByID(31999).count(), 0);

    // The table now holds 总部 and 东城新店 with the number BH-02. The number and the part of the name
    // match anywhere in their text and are joined by AND: 02 fits one shop and 总 the other, so
    // together they find 0. The lone quote must find nothing without breaking the statement.
    struct Case {
        QString name, bh, part;
        int count;
    } cases[] = {
        {{}, {}, {}, 2},
        {QStringLiteral("东城新店"), {}, {}, 1},
        {QStringLiteral("东城"), {}, {}, 0},       // the name is matched exactly
        {QStringLiteral("总部"), QStringLiteral("zz"), {}, 1},  // a name sets the only condition
        {{}, QStringLiteral("02"), {}, 1},
        {{}, {}, QStringLiteral("新"), 1},
        {{}, QStringLiteral("02"), QStringLiteral("总"), 0},
        {{}, {}, QStringLiteral("'"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(call.RShopSearchByWN(c.name, c.bh, c.part).count(), c.count)
            << c.name.toStdString() << "|" << c.bh.toStdString() << "|" << c.part.toStdString();
}

TEST_F(UsersTest, HeadOfficeAndShopsWithStaffStay) {
    ZarvDBCall call;
    // The head office is the first shop in the list, as the shop test above checks.
    const int head = call.RShopSearch().item(1).text(RShop::P_ID).toInt();
    EXPECT_THROW(call.DeleteRShop(head), DbError);
    // Renaming the head office is refused, but the next call passes the same name with a new
    // address and goes through, so the other fields stay open to change.
    EXPECT_THROW(call.ModifyRShop(QString::number(head), QStringLiteral("别名"), {}, {}, {}, {}, {}, {}, {}), DbError);
    call.ModifyRShop(QString::number(head), QStringLiteral("总部"), QStringLiteral("new address"), {}, {}, {}, {}, {}, {});
    EXPECT_EQ(call.RShopSearchByID(head).item(1).text(RShop::P_Address), QStringLiteral("new address"));

    call.AddRShop(QStringLiteral("南店"), {}, {}, {}, {}, {}, {}, {});
    const int south = call.RShopSearchByWN(QStringLiteral("南店"), {}, {}).item(1).text(RShop::P_ID).toInt();
    // An employee is tied to a shop by its name in Posi, not by an id, so this text must match the
    // shop's name exactly to block the delete.
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('x', '南店')"));
    EXPECT_THROW(call.DeleteRShop(south), DbError);
    exec(QStringLiteral("DELETE FROM Employee"));
    // With no employee left at the shop, the same delete that threw above now succeeds.
    call.DeleteRShop(south);
    EXPECT_EQ(call.RShopSearch().count(), 1);
}

TEST_F(UsersTest, TaxRateIsOneValueSetInEveryRow) {
    ZarvDBCall call;
    ASSERT_EQ(call.ShowSL().count(), 1);
    // The second row starts with another value, so a change that touched a single row would leave
    // the 3 standing.
    exec(QStringLiteral("INSERT INTO sl (sl) VALUES (3)"));
    EXPECT_FALSE(call.ModifySL(QStringLiteral("6.5")).isValid());
    const auto rates = call.ShowSL();
    ASSERT_EQ(rates.count(), 2);
    EXPECT_EQ(rates.item(1).text(SL::P_SL), QStringLiteral("6.5"));
    EXPECT_EQ(rates.item(2).text(SL::P_SL), QStringLiteral("6.5"));
}

TEST_F(UsersTest, UnconnectedObjectReadsNothingAndWritesNothing) {
    // The row must be written before the connection is broken, and the call object made after it,
    // so that the object starts out unconnected.
    addFull(QStringLiteral("keep"));
    breakConnection();
    ZarvDBCall call;
    EXPECT_FALSE(call.DBConnected());
    EXPECT_EQ(call.ShowEmployee().count(), 0);
    EXPECT_EQ(call.ShowDriverFee().count(), 0);
    EXPECT_EQ(call.RShopSearch().count(), 0);
    EXPECT_EQ(call.ShowSL().count(), 0);
    EXPECT_EQ(call.ShowWZByUN(QStringLiteral("u_keep")).count(), 0);
    call.DeleteEmployee(1);
    call.ModifySL(QStringLiteral("9"));
    call.ModifyPassword(QStringLiteral("u_keep"), QStringLiteral("x"));
    call.AddRShop(QStringLiteral("x"), {}, {}, {}, {}, {}, {}, {});
    // Two messages in all for the object, its five reads and its four writes: the calls do not
    // each report the missing connection.
    EXPECT_EQ(messages.size(), 2);
    // The direct helpers still reach the database, so these checks see the real tables: one
    // employee, the one shop a new database has, and the password that addFull wrote.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Employee")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RShop")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Password FROM Employee")).toString(), QStringLiteral("secret"));
}

}  // namespace
}  // namespace zarv::test

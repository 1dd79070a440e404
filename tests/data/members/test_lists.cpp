// The lists of customers (points, members of each kind), top-ups and receipts.
#include <QDate>
#include <functional>

#include "tests/data/members/MembersFixture.h"

namespace zarv::test {
namespace {

// The tests in this group only read, so they can run in any order on the fixture's rows.
class Lists : public MembersFixture {};

// Customers of every type are in this list, members or not, which makes it longer than the lists
// of members below.
TEST_F(Lists, ThePointsListHoldsEveryCustomerInEntryOrder) {
    ZarvDBCall call;
    EXPECT_EQ(ids(call.ShowCustomersByJF()),
              (QStringList{"40100", "40101", "40102", "40110", "40111", "40112", "40113"}));
}

TEST_F(Lists, MembersAreCustomersOfAMemberType) {
    // The expected values of customer 40110 for all the readers together. No reader fills them
    // all, so each case names the properties it is to be compared on.
    const Expected person{{"ID", "40110"},        {"CustomerName", "会员40110"}, {"CustomerNumber", "M0001"},
                          {"Address", "南路2号"},  {"Phone", "020-2"},         {"Email", "m@example.cn"},
                          {"Discount", "0.8"},     {"CType", "会员"},          {"Status", "使用"},
                          {"ShenHe", "张三"},      {"Account", "10"},          {"Descriptio", "会员备注"},
                          {"Licence", "L-1"},      {"Card", "110102"},         {"Sex", "女"},
                          {"Age", "1990-02-03"},   {"Dphone", "13800000009"},  {"LJGLS", "1200"},
                          {"JF", "30"},            {"Delegate", "钱八"},       {"PostID", "100000"},
                          {"Contract", "孙九"},    {"Fax", "020-3"},           {"MyBank", "工行"},
                          {"BankNumber", "6222"},  {"Charter", "ORG-1"}};
    // These twelve properties are expected of all three readers; each case adds its own to them.
    const QString common =
        QStringLiteral("ID, CustomerName, CustomerNumber, Address, Phone, Email, Discount, CType, Status, ShenHe, "
                       "Account, Descriptio");
    // 40100 is in the list of every kind but in neither of the other two, so those two together do
    // not make up the whole. The trailing underscore keeps read_ apart from the member read.
    const struct {
        const char* what;
        std::function<Collection<Customer>(ZarvDBCall&)> read;
        QStringList ids;
        QString read_;  // the properties filled
    } cases[] = {
        {"of every kind", [](ZarvDBCall& c) { return c.ShowHY(); }, {"40100", "40110", "40111"},
         common + QStringLiteral(", Licence, Card, Sex, Age, Dphone, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, "
                                 "Image1, Image2, Image3, Image4, LJGLS, JF")},
        {"individuals", [](ZarvDBCall& c) { return c.ShowHYDep(); }, {"40110"},
         common + QStringLiteral(", Delegate, PostID, Contract, Fax")},
        {"companies", [](ZarvDBCall& c) { return c.ShowHYEnp(); }, {"40111"},
         common + QStringLiteral(", Delegate, PostID, Contract, Fax, MyBank, BankNumber, Charter")},
    };
    ZarvDBCall call;
    for (const auto& c : cases) {
        const auto members = c.read(call);
        EXPECT_EQ(ids(members), c.ids) << c.what;
        for (const Customer& m : members) {
            // The customer is looked up by ID because its place depends on the reader: second in
            // ShowHY, first in ShowHYDep.
            if (m.text(QStringLiteral("ID")) == QLatin1String("40110")) {
                EXPECT_EQ(differences(m, person, split(qPrintable(c.read_))), QString()) << c.what;
            }
        }
    }
}

TEST_F(Lists, TopUpsOfANumberAreThoseWhoseNumberContainsIt) {
    // The typed text may stand anywhere in the number, letter case does not count, and _ and %
    // work as wildcards: C0_02 finds C0802. A lone quote finds nothing and raises no error. 93002
    // is in the full list but is found by no text, not even an empty one, so an empty search is
    // not the same as ShowCZJL.
    const struct {
        QString typed;
        QStringList ids;
    } cases[] = {
        {"", {"93001", "93003"}},
        {"0801", {"93001"}},
        {"C0_02", {"93003"}},
        {"%", {"93001", "93003"}},
        {"c08", {"93001", "93003"}},
        {"'", {}},
    };
    ZarvDBCall call;
    EXPECT_EQ(ids(call.ShowCZJL()), (QStringList{"93001", "93002", "93003"}));
    for (const auto& c : cases) EXPECT_EQ(ids(call.ShowCZJLBH(c.typed)), c.ids) << qPrintable(c.typed);
    EXPECT_EQ(differences(call.ShowCZJLBH(QStringLiteral("0801")).item(1),
                          {{"ID", "93001"}, {"DateOn", "2024-05-01 10:00:00"}, {"CusBH", "C0801"}, {"CusName", "王五"},
                           {"JE", "100"}, {"Employee", "张三"}, {"Descri", "O'Brien"}},
                          split("ID, DateOn, CusBH, CusName, JE, Employee, Descri")),
              QString());
}

TEST_F(Lists, ReceiptsRunNewestFirstAndByPeriodUpToItsEnd) {
    // Newest first goes by date, not by ID: 94004 has the highest ID but dates from 2 May and
    // comes last. The end of a period is the start of the day given, unlike the end day of the
    // blacklist search, so 3 May is asked for with 4 May as the end. Text without leading zeros,
    // such as 2024-5-3, is taken too.
    const struct {
        const char* what;
        std::function<Collection<SKJL>(ZarvDBCall&)> read;
        QStringList ids;
    } cases[] = {
        {"every receipt", [](ZarvDBCall& c) { return c.ShowZFJL(); }, {"94003", "94002", "94001", "94004"}},
        {"of a number, in entry order", [](ZarvDBCall& c) { return c.ShowZFJLBH(QStringLiteral("0801")); },
         {"94001", "94002", "94003"}},
        {"a day, from its start to the next day's",
         [](ZarvDBCall& c) { return c.ShowZFJLDT(QStringLiteral("2024-5-3"), QStringLiteral("2024-05-04")); },
         {"94002", "94001"}},
        {"the same, as dates", [](ZarvDBCall& c) { return c.ShowZFJLDT(QDate(2024, 5, 3), QDate(2024, 5, 4)); },
         {"94002", "94001"}},
        {"a month", [](ZarvDBCall& c) { return c.ShowZFJLDT(QDate(2024, 5, 1), QDate(2024, 6, 1)); },
         {"94003", "94002", "94001", "94004"}},
        {"an end before the start", [](ZarvDBCall& c) { return c.ShowZFJLDT(QDate(2024, 5, 4), QDate(2024, 5, 3)); }, {}},
    };
    ZarvDBCall call;
    for (const auto& c : cases) EXPECT_EQ(ids(c.read(call)), c.ids) << c.what;
    // The period covers 2 May alone. Receipts of 3 May are newer and would come first, so finding
    // 94004 at item 1 also shows that they are left out.
    EXPECT_EQ(differences(call.ShowZFJLDT(QDate(2024, 5, 2), QDate(2024, 5, 3)).item(1),
                          {{"ID", "94004"}, {"DateOn", "2024-05-02 12:00:00"}, {"CusBH", "C0802"}, {"CusName", "王五"},
                           {"Employee", "张三"}, {"BH", kPactOpenEast}},
                          split("ID, DateOn, CusBH, CusName, SK, Employee, BH")),
              QString());
    // A period needs both bounds. An empty one is refused just like a text that is no date,
    // whereas the blacklist search takes an empty bound as no condition.
    for (const QVariant& bound : {QVariant(), QVariant(QStringLiteral("五月"))})
        EXPECT_EQ(errorOf([&] { call.ShowZFJLDT(bound, QDate(2024, 5, 4)); }).number(), db::errc::TypeMismatch);
}

}  // namespace
}  // namespace zarv::test

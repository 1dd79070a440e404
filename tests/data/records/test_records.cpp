#include <gtest/gtest.h>

#include <set>

#include "data/records/Records.h"

namespace zarv {
namespace {

TEST(Records, EveryClassIsDeclaredOnceWithDistinctProperties) {
    int count = 0;
    const RecordClass* const* all = allRecordClasses(&count);
    std::set<QString> classNames;
    for (int i = 0; i < count; ++i) {
        const RecordClass& c = *all[i];
        EXPECT_TRUE(classNames.insert(QString::fromLatin1(c.name)).second) << c.name;
        std::set<QString> props;
        for (int p = 0; p < c.count; ++p) {
            EXPECT_TRUE(props.insert(QString::fromLatin1(c.props[p].name).toLower()).second)
                << c.name << "." << c.props[p].name;
            EXPECT_EQ(c.indexOf(QString::fromLatin1(c.props[p].name)), p);
        }
    }
}

TEST(Records, FreshRecordIsEmptyInEveryProperty) {
    int count = 0;
    const RecordClass* const* all = allRecordClasses(&count);
    for (int i = 0; i < count; ++i) {
        AnyRecord r(*all[i]);
        for (int p = 0; p < r.propertyCount(); ++p) {
            EXPECT_TRUE(r.isEmpty(p)) << all[i]->name << "." << all[i]->props[p].name;
            EXPECT_EQ(r.text(p), QString());
        }
    }
}

TEST(Records, PropertiesKeepInterfaceOrderAndDefaultColumns) {
    // The first and last properties of a few classes and the columns readers fill them from.
    struct Case {
        const RecordClass& cls;
        const char* first;
        const char* last;
        const char* idColumn;
    } cases[] = {
        {Employee::meta(), "Dphone", "ID", "EmployeeID"},
        {CustomerOrder::meta(), "CustomerNumber", "Dphone", "HireID"},
        {InComeByCu::meta(), "SumFee", "CustomerName", nullptr},
        {Password::meta(), "Password", "UserN", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.cls.props[0].name, c.first) << c.cls.name;
        EXPECT_STREQ(c.cls.props[c.cls.count - 1].name, c.last) << c.cls.name;
        if (c.idColumn) EXPECT_STREQ(c.cls.props[c.cls.indexOf(QStringLiteral("ID"))].column, c.idColumn);
    }
    EXPECT_STREQ(InComeByCu::meta().props[InComeByCu::P_Number].column, "租赁记录数");
}

TEST(Records, AssignedValuesReadBackAsGiven) {
    Employee e;
    e.letEmployeeName(QStringLiteral("  张三"));  // trimming is the readers' job, not the record's
    EXPECT_EQ(e.getEmployeeName().toString(), QStringLiteral("  张三"));
    e.letEmployeeName(QStringLiteral("李四"));
    EXPECT_EQ(e.text(Employee::P_EmployeeName), QStringLiteral("李四"));
    e.letAge(42);  // a number stays a number
    EXPECT_EQ(e.getAge().metaType().id(), QMetaType::Int);
    EXPECT_EQ(e.text(QStringLiteral("age")), QStringLiteral("42"));  // by name, without case
}

TEST(Records, ReferenceAccessorKeepsTheSameObject) {
    auto obj = std::make_shared<int>(7);
    VehicleItem v;
    v.setLLV(obj);
    EXPECT_EQ(v.getRef(VehicleItem::P_LLV).get(), obj.get());

    // Properties with only assign and read take no reference.
    CustomerOrder o;
    EXPECT_FALSE(o.setRef(CustomerOrder::P_DateOff, obj));
    EXPECT_TRUE(o.isEmpty(CustomerOrder::P_DateOff));
    EXPECT_TRUE(o.setRef(CustomerOrder::P_Dphone, obj));
}

TEST(Records, CopiesAndRecordsOfOneClassAreIndependent) {
    SL a, b;
    a.letSL(QStringLiteral("17"));
    EXPECT_TRUE(b.isEmpty(SL::P_SL));
    SL c = a;
    c.letSL(QStringLiteral("6"));
    EXPECT_EQ(a.text(SL::P_SL), QStringLiteral("17"));
    EXPECT_EQ(c.text(SL::P_SL), QStringLiteral("6"));
}

TEST(Records, CollectionKeepsOrderAndCountsFromOne) {
    Collection<RShop> empty;
    int walked = 0;
    for ([[maybe_unused]] const RShop& r : empty) ++walked;
    EXPECT_EQ(walked, 0);
    EXPECT_EQ(empty.count(), 0);

    Collection<RShop> shops;
    for (const char* name : {"总部", "东城店", "西城店"}) {
        RShop r;
        r.letRShopName(QString::fromUtf8(name));
        shops.add(r);
    }
    ASSERT_EQ(shops.count(), 3);
    EXPECT_EQ(shops.item(1).text(RShop::P_RShopName), QStringLiteral("总部"));
    EXPECT_EQ(shops.item(3).text(RShop::P_RShopName), QStringLiteral("西城店"));
}

}  // namespace
}  // namespace zarv

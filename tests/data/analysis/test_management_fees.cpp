// Management fees: add, change and delete, the condition search against the
// plain readers, the values refused, trailing blanks of the fixed-width texts,
// and the year totals agreeing with the fees stored.
#include "platform/db/Decimal.h"
#include "tests/data/analysis/FeeFixture.h"

namespace zarv::test {
namespace {

// The glfy table starts empty, so tests can count all its rows. AddGLF does not hand back the new
// key, which is why the helper reads it from the table.
class ManagementFees : public FeeFixture {
protected:
    // Stores the fee through the member; returns its ID.
    QString add(const char* name, const QString& shop, const char* date, const char* price,
                const QString& descri = QString()) {
        ZarvDBCall call;
        // The parsed price is dereferenced without a check, so callers must pass a text that is a
        // valid number. A Decimal keeps amounts such as 0.1 exact, which a double would not.
        call.AddGLF(QString::fromUtf8(name), shop, QStringLiteral("张三"), QString::fromLatin1(date), descri,
                    QVariant::fromValue(*Decimal::parse(QString::fromLatin1(price))));
        // The highest key is the new fee's only because keys rise and nothing else inserts between
        // the two statements.
        return scalar(QStringLiteral("SELECT MAX(GLFYID) FROM glfy")).toString();
    }
};

TEST_F(ManagementFees, AreAddedChangedAndDeletedByTheirKey) {
    ZarvDBCall call;
    // A successful add returns an invalid QVariant: there is no result to read, and failures
    // arrive as errors instead.
    EXPECT_FALSE(call.AddGLF(QStringLiteral("人员工资福利"), kEast, QStringLiteral("张三"),
                             QStringLiteral("2024-03-15"), QString(),
                             QVariant::fromValue(*Decimal::parse(QStringLiteral("8000.50"))))
                     .isValid());
    const QString id = scalar(QStringLiteral("SELECT MAX(GLFYID) FROM glfy")).toString();
    Collection<GLFY> r = call.ShowGLFByID(id);
    ASSERT_EQ(r.count(), 1);
    EXPECT_EQ(r.item(1).getMC().toString(), QStringLiteral("人员工资福利"));
    EXPECT_EQ(r.item(1).getRShop().toString(), kEast);
    EXPECT_EQ(r.item(1).getDateOn().toString(), QStringLiteral("2024-03-15"));
    EXPECT_EQ(amount(r.item(1).getPrice()), QStringLiteral("8000.5"));
    // Qt treats a null and an empty QString as equal, so this accepts either for a description
    // that was not given.
    EXPECT_EQ(r.item(1).getDescri().toString(), QString());

    // All six values change, so a field left out of the update would show below. The price goes in
    // as a plain integer this time, where the add used a Decimal.
    call.ModifyGLF(id, QStringLiteral("房租水电费"), kWest, QStringLiteral("李四"), QDate(2024, 4, 1),
                   QStringLiteral("四月"), 1200);
    r = call.ShowGLFByID(id);
    ASSERT_EQ(r.count(), 1);
    EXPECT_EQ(
        QStringList({r.item(1).getMC().toString(), r.item(1).getRShop().toString(), r.item(1).getEmployee().toString(),
                     r.item(1).getDateOn().toString(), r.item(1).getDescri().toString(), amount(r.item(1).getPrice())}),
        (QStringList{"房租水电费", kWest, "李四", "2024-04-01", "四月", "1200"}));

    EXPECT_FALSE(call.DeleteGLF(id).isValid());
    EXPECT_EQ(call.ShowGLFByID(id).count(), 0);
    // Deleting the same key again is an error, so a user learns that the record was already gone.
    EXPECT_EQ(errorOf([&] { call.DeleteGLF(id); }).description(), QStringLiteral("该管理费记录已不存在。"));
    EXPECT_EQ(errorOf([&] {
                  call.ModifyGLF(id, QStringLiteral("通信费"), kWest, QStringLiteral("李四"), QDate(2024, 4, 1),
                                 QString(), 1);
              }).description(),
              QStringLiteral("该管理费记录已不存在。"));
}

TEST_F(ManagementFees, AmountsAndValuesThatAreNotAFeeAreRefusedAndStoreNothing) {
    const struct {
        const char *name, *shop, *employee, *date;
        // QVariant, because the cases pass integers, text, NaN and no value at all.
        QVariant price;
        // Two stages can refuse. "abc" and NaN cannot become a number and fail as a type mismatch
        // that names the parameter @price; 0, -5 and 0.005 are numbers, pass that stage and are
        // refused as amounts.
        int number;
        const char* told;
    } cases[] = {
        {"通信费", "城东店", "张三", "2024-03-01", 0, db::errc::ProcedureRefused, "金额必须大于 0"},
        {"通信费", "城东店", "张三", "2024-03-01", -5, db::errc::ProcedureRefused, "金额"},
        {"通信费", "城东店", "张三", "2024-03-01", QStringLiteral("abc"), db::errc::TypeMismatch, "@price"},
        {"通信费", "城东店", "张三", "2024-03-01", std::nan(""), db::errc::TypeMismatch, "@price"},
        {"通信费", "城东店", "张三", "2024-03-01", QStringLiteral("0.005"), db::errc::ProcedureRefused, "金额"},
        {"通信费", "城东店", "张三", "2024-03-01", QVariant(), db::errc::ProcedureRefused, "金额不能为空"},
        {"  ", "城东店", "张三", "2024-03-01", 10, db::errc::ProcedureRefused, "费用名称不能为空"},
        {"通信费", "", "张三", "2024-03-01", 10, db::errc::ProcedureRefused, "所属分部不能为空"},
        {"通信费", "城东店", "", "2024-03-01", 10, db::errc::ProcedureRefused, "经办人不能为空"},
        {"通信费", "城东店", "张三", "三月", 10, db::errc::ProcedureRefused, "发生时间"},
    };
    ZarvDBCall call;
    for (const auto& c : cases) {
        const db::DbError e = errorOf([&] {
            call.AddGLF(QString::fromUtf8(c.name), QString::fromUtf8(c.shop), QString::fromUtf8(c.employee),
                        QString::fromUtf8(c.date), QString(), c.price);
        });
        EXPECT_EQ(e.number(), c.number) << c.told;
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.told))) << qPrintable(e.description());
    }
    // One count at the end covers all cases, as the table was empty before them.
    EXPECT_EQ(count("glfy"), 0);
}

// The three fees lie on 1 March, 31 March and 1 April, so each edge of a month has a fee right on
// it.
TEST_F(ManagementFees, TheConditionSearchMeetsTheReadersAndEveryConditionGiven) {
    const QString rent = add("房租水电费", kEast, "2024-03-01", "3000");
    const QString pay = add("人员工资福利", kEast, "2024-03-31", "8000");
    const QString west = add("人员工资福利", kWest, "2024-04-01", "7000", QStringLiteral("四月"));
    ZarvDBCall call;
    EXPECT_EQ(texts(call.ShowGLF(), "ID"), (QStringList{rent, pay, west}));
    // Without conditions the search must give the same fees in the same order as the plain reader,
    // and the next line asks the same for a shop alone.
    EXPECT_EQ(texts(call.ShowGLFWN({}, {}, {}, {}), "ID"), texts(call.ShowGLF(), "ID"));
    EXPECT_EQ(texts(call.ShowGLFWN(kEast, {}, {}, {}), "ID"), texts(call.ShowGLFR(kEast), "ID"));
    const struct {
        const char* what;
        QString shop;
        QVariant from, to;
        QString name;
        QStringList ids;
    } cases[] = {
        {"shop", kWest, {}, {}, {}, {west}},
        {"one day", {}, QDate(2024, 3, 31), QDate(2024, 3, 31), {}, {pay}},
        {"March whole", {}, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), {}, {rent, pay}},
        {"a first day after the last", {}, QDate(2024, 4, 1), QDate(2024, 3, 1), {}, {}},
        {"a piece from the middle of the name", {}, {}, {}, QStringLiteral("工资"), {pay, west}},
        {"all together", kEast, QDate(2024, 3, 2), QDate(2024, 4, 30), QStringLiteral("福利"), {pay}},
    };
    // In "all together" the rent fee of 1 March falls before the first day, the April one belongs
    // to the other shop, and only the pay of 31 March meets everything.
    for (const auto& c : cases) EXPECT_EQ(texts(call.ShowGLFWN(c.shop, c.from, c.to, c.name), "ID"), c.ids) << c.what;
    // Reading an unknown key gives an empty collection, while changing or deleting one raises an
    // error.
    EXPECT_EQ(call.ShowGLFByID(QStringLiteral("99999")).count(), 0);
}

TEST_F(ManagementFees, FixedWidthTextsLoseTheirTrailingBlanks) {
    ZarvDBCall call;
    call.AddGLF(QStringLiteral("通信费   "), kEast + QStringLiteral("    "), QStringLiteral("张三  "),
                QStringLiteral("2024-05-01"), QStringLiteral("话费  "), 99);
    // The bars make leftover blanks visible: an untrimmed name would read "通信费   |" in the joined
    // text.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT MC || '|' || Rshop || '|' || Employee || '|' || Descri FROM glfy")).toString(),
        QStringLiteral("通信费|城东店|张三|话费"));
    // Blanks are dropped from the search value as well, so a padded shop name still finds the
    // trimmed one in the table.
    EXPECT_EQ(call.ShowGLFR(kEast + QStringLiteral("  ")).count(), 1);
    EXPECT_EQ(call.ShowGLFWN(kEast + QStringLiteral(" "), {}, {}, {}).count(), 1);
}

TEST_F(ManagementFees, TheYearTotalsAreTheSumsOfTheFeesStored) {
    // In binary floating point 0.1 + 0.2 is 0.30000000000000004, so these amounts reveal a total
    // not summed in decimals.
    add("人员工资福利", kEast, "2024-01-01", "0.1");
    add("房租水电费", kEast, "2024-06-30", "0.2");
    add("通信费", kWest, "2024-07-01", "1000.05");
    // This fee and the next lie one day outside 2024 on either side and must not enter any total.
    add("其它", kEast, "2023-12-31", "7");
    add("其它", kWest, "2025-01-01", "9");
    ZarvDBCall call;
    // A total comes as a single record. Any other count gives "?", which matches no expected value
    // and avoids reading an item that is not there.
    const auto total = [](const Collection<GLFY>& r) {
        return r.count() == 1 ? amount(r.item(1).getPrice()) : QStringLiteral("?");
    };
    // 0.1 + 0.2 + 1000.05 = 1000.35, with both shops counted.
    EXPECT_EQ(total(call.ShowGLFZHS(2024, 1, 12)), QStringLiteral("1000.35"));
    // The last month is included whole: the fee of 30 June counts and that of 1 July does not,
    // which leaves 0.1 + 0.2.
    EXPECT_EQ(total(call.ShowGLFZHS(2024, 1, 6)), QStringLiteral("0.3"));
    EXPECT_EQ(total(call.ShowGLFZHSR(2024, 1, 12, kEast)), QStringLiteral("0.3"));
    // The same month at both ends covers that one month.
    EXPECT_EQ(total(call.ShowGLFZHSR(2024, 7, 7, kWest)), QStringLiteral("1000.05"));
    // A year without fees still yields one record, but its amount is empty and not zero.
    EXPECT_EQ(total(call.ShowGLFZHS(2022, 1, 12)), QString());
}

}  // namespace
}  // namespace zarv::test

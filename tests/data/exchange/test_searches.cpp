// The exchange searches through the library: each against its procedure, the
// rows it finds in order, the party it is keyed on left Empty; the columns of
// one request and one vehicle; a not-connected object.
#include <gtest/gtest.h>

#include "platform/db/Catalog.h"
#include "tests/data/exchange/ExchangeFixture.h"

namespace zarv::test {
namespace {

class ExchangeSearches : public ExchangeFixture {};

// An exchange procedure replaced for one test, put back at its end.
struct ReplacedProcedure {
    // Copies the procedure before the test changes it. The name must be in the catalog, since the
    // result of find is dereferenced unchecked.
    explicit ReplacedProcedure(const QString& name) : kept(*db::exchangeCatalog().find(name)) {}
    // Runs also when a failed ASSERT leaves the test early. Adding under a name already there
    // replaces the entry, so the tests that follow find the original again.
    ~ReplacedProcedure() { db::exchangeCatalog().add(kept); }
    const db::Procedure kept;
};

QString id(int n) { return QString::number(n); }

TEST_F(ExchangeSearches, RequestSearchesFindTheirRowsAndFillOnlyTheOtherParty) {
    using Search = std::function<std::optional<Collection<DCSQ>>(ZarvDBCall1&)>;
    struct Case {
        const char* what;
        Search search;
        // Compared with their order, so a search that finds the right rows in the wrong order
        // fails.
        QStringList ids;     // newest request first
        const char* other;   // the party filled
        const char* keyed;   // the party left Empty
    };
    const QString s = kSouth, e1 = kEast1, e2 = kEast2;
    // The bounds are whole days: a search from 05-02 to 05-02 still finds the request made in the
    // last second of that day. 桑塔 finds nothing although kEastToSouth is for a 桑塔纳, because the
    // type must match whole. An ID that is no number gives an empty collection and no error.
    const Case cases[] = {
        {"JSFSJ both days whole", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFSJ(s, "2024-05-01", "2024-05-03"); },
         {id(kEast2ToSouth), id(kEastToSouth)}, "FCF", "JSF"},
        {"JSFSJ one day", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFSJ(s, "2024-05-02", "2024-05-02"); }, {}, "FCF", "JSF"},
        {"FCFY last second of the day", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFY(s, "2024-05-02", "2024-05-02"); },
         {id(kSouthToEast)}, "JSF", "FCF"},
        {"JSFZT", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFZT(s, "拒绝"); }, {id(kEast2ToSouth)}, "FCF", "JSF"},
        {"FCFZT", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFZT(e1, "请求"); }, {id(kEastToSouth)}, "JSF", "FCF"},
        {"JSFID", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFID(id(kSouthToEast)); }, {id(kSouthToEast)}, "FCF", "JSF"},
        {"FCFID", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFID(kSouthToEast); }, {id(kSouthToEast)}, "JSF", "FCF"},
        {"FCFID no number", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFID("九"); }, {}, "JSF", "FCF"},
        {"FCFWD", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFWD(e2, s); }, {id(kEast2ToSouth)}, "JSF", "FCF"},
        {"FCFWD other party", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFWD(e2, e1); }, {}, "JSF", "FCF"},
        {"FCFSN", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFSN(e1, "粤A00001"); }, {id(kEastToSouth)}, "JSF", "FCF"},
        {"FCFXH matches whole", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFXH(e1, "桑塔"); }, {}, "JSF", "FCF"},
        {"FCFCP", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCFCP(s, "丰田"); }, {id(kSouthToEast)}, "JSF", "FCF"},
        {"JSFWD", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFWD(s, e1); }, {id(kEastToSouth)}, "FCF", "JSF"},
        {"JSFSN", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFSN(s, "粤A00003"); }, {id(kEast2ToSouth)}, "FCF", "JSF"},
        {"JSFXH", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFXH(e1, "卡罗拉"); }, {id(kSouthToEast)}, "FCF", "JSF"},
        {"JSFCP", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSFCP(s, "大众"); },
         {id(kEast2ToSouth), id(kEastToSouth)}, "FCF", "JSF"},
        {"JSF", [&](ZarvDBCall1& c) { return c.DCSQSearchByJSF(s); }, {id(kEast2ToSouth), id(kEastToSouth)}, "FCF", "JSF"},
        {"FCF", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCF(e1); }, {id(kEastToSouth)}, "JSF", "FCF"},
        {"FCF none", [&](ZarvDBCall1& c) { return c.DCSQSearchByFCF("无此店"); }, {}, "JSF", "FCF"},
    };
    ZarvDBCall1 call;
    // The messages collected so far go into the failure text, as they tell why the connection
    // failed.
    ASSERT_TRUE(call.DBConnected()) << messages.join(u'\n').toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Collection<DCSQ>> found = c.search(call);
        // Finding nothing is an empty collection; no value at all is kept for an object without a
        // connection. The cases that expect no rows must therefore pass here too.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(texts(found, "ID"), c.ids);
        for (const DCSQ& r : *found) {
            EXPECT_FALSE(r.get(QLatin1String(c.other)).toString().isEmpty());
            // isValid tells an Empty property from an empty text: the party searched for must not
            // be filled at all, not even with "".
            EXPECT_FALSE(r.get(QLatin1String(c.keyed)).isValid());
        }
    }
}

TEST_F(ExchangeSearches, ARequestComesTrimmedWithANullColumnEmpty) {
    ZarvDBCall1 call;
    const auto sent = call.DCSQSearchByFCFID(id(kEastToSouth));
    ASSERT_TRUE(sent && sent->count() == 1);
    const DCSQ& r = sent->item(1);
    EXPECT_EQ(r.get("XH").toString(), "桑塔纳");
    // Trimming touches the ends only; the blank inside the text stays.
    EXPECT_EQ(r.get("QTYQ").toString(), "带 儿童座椅");
    EXPECT_EQ(r.get("JSF").toString(), kSouth);
    EXPECT_EQ(r.get("SQSJ").toString(), "2024-05-01 09:00:00");
    EXPECT_EQ(r.get("YCTS").toString(), "3");
    // A NULL column leaves the property without a value, which differs from an empty text.
    EXPECT_FALSE(r.get("Descri").isValid());
    EXPECT_FALSE(r.get("FCF").isValid());
    const auto noPlate = call.DCSQSearchByJSF(kEast1);
    ASSERT_TRUE(noPlate && noPlate->count() == 1);
    EXPECT_FALSE(noPlate->item(1).get("SN").isValid());
    EXPECT_EQ(noPlate->item(1).get("Descri").toString(), "急");
}

TEST_F(ExchangeSearches, TimeSearchesRefuseATextThatIsNoDate) {
    ZarvDBCall1 call;
    // Only the first of the two dates is bad, and the message has to name that one, 起始日期, so that
    // the user knows which to correct.
    const db::DbError e = errorOf([&] { call.DCSQSearchByJSFSJ(kSouth, "五月", "2024-05-03"); });
    EXPECT_NE(e.number(), 0);
    EXPECT_TRUE(e.description().contains("起始日期")) << e.description().toStdString();
}

TEST_F(ExchangeSearches, VehicleAndShopSearches) {
    ZarvDBCall1 call;
    EXPECT_EQ(texts(call.VehicleSearch(), "ID"), QStringList({id(kFree), id(kOut)}));
    EXPECT_EQ(texts(call.VehicleSearchByRSHOP(kSouth), "ID"), QStringList({id(kOut)}));
    EXPECT_EQ(texts(call.VehicleSearchByCOLOR("白"), "ID"), QStringList({id(kFree)}));
    EXPECT_EQ(texts(call.VehicleSearchByXH("卡罗拉"), "ID"), QStringList({id(kOut)}));
    EXPECT_EQ(texts(call.VehicleSearchByCP("大众"), "ID"), QStringList({id(kFree)}));
    EXPECT_EQ(texts(call.VehicleSearchByCP("奔驰"), "ID"), QStringList());

    // Held in a variable because v is a reference used over several statements; the collection
    // must live as long as v does.
    const auto out = call.VehicleSearchByRSHOP(kSouth);
    const DCVehicle& v = out->item(1);
    EXPECT_EQ(v.get("CP").toString(), "丰田");
    EXPECT_EQ(v.get("SN").toString(), "粤B10002");
    EXPECT_EQ(v.get("Status").toString(), "租出");
    EXPECT_EQ(v.get("RShop").toString(), kSouth);
    EXPECT_EQ(v.get("DateOff").toString(), "2024-05-10 10:00:00");
    // The vehicle of this shop is not rented out, so its return time is NULL and stays Empty.
    EXPECT_FALSE(call.VehicleSearchByRSHOP(kEast1)->item(1).get("DateOff").isValid());

    const auto shops = call.RshopSearchByRSHOP(kEast1);
    ASSERT_TRUE(shops && shops->count() == 1);
    const RShop& shop = shops->item(1);
    EXPECT_EQ(shop.get("Phone").toString(), "020111");
    EXPECT_EQ(shop.get("Email").toString(), "e1@ex.cn");
    // The search by shop leaves these properties unset, so a caller cannot rely on them.
    for (const char* empty : {"RShopName", "Address", "ID", "XS"}) EXPECT_FALSE(shop.get(empty).isValid()) << empty;
}

// The exchange's catalog is made once: a new data-access object, made on any
// thread, does not write its procedures again.
TEST_F(ExchangeSearches, NewObjectsLeaveTheCatalogAsItIs) {
    const ReplacedProcedure replaced(QStringLiteral("DCSQAdd"));
    db::Procedure plain = replaced.kept;
    // The missing body is the mark: making the catalog again would put DCSQAdd back with its body,
    // and the check after the new object would see it.
    plain.body = nullptr;
    plain.steps = {{QStringLiteral("SELECT 1")}};
    db::exchangeCatalog().add(plain);
    { ZarvDBCall1 call; }
    EXPECT_FALSE(db::exchangeCatalog().find(QStringLiteral("DCSQAdd"))->body);
}

// A search with parameters runs its procedure once (a write, too).
TEST_F(ExchangeSearches, ASearchRunsItsProcedureOnce) {
    // The catalog's own spelling of the procedure, which differs from the method DCSQSearchByJSF;
    // find needs it exactly like this.
    const ReplacedProcedure replaced(QStringLiteral("DCSQSerachByJSF"));
    int runs = 0;
    db::Procedure counted = replaced.kept;
    // With the steps gone, only the body below can answer, so every run passes the counter.
    counted.steps.clear();
    // The statement is copied into the body and still returns the real rows, so the single run is
    // counted on a search that also gives the right answer. The body refers to runs, so it may be
    // called only while this test lasts.
    counted.body = [&runs, sql = replaced.kept.steps.at(0).sql](db::ProcedureCall& call) {
        ++runs;
        return call.rows(sql);
    };
    db::exchangeCatalog().add(counted);
    ZarvDBCall1 call;
    EXPECT_EQ(texts(call.DCSQSearchByJSF(kSouth), "ID"), QStringList({id(kEast2ToSouth), id(kEastToSouth)}));
    EXPECT_EQ(runs, 1);
}

// A write too; opening the object leaves the catalog as it was made (desks on
// other threads read it meanwhile), so the procedure put in stays.
TEST_F(ExchangeSearches, AWriteRunsItsProcedureOnce) {
    const ReplacedProcedure replaced(QStringLiteral("DCSQDelete"));
    int runs = 0;
    db::Procedure counted = replaced.kept;
    // Counts and gives no row set, so nothing is deleted. The method must accept a write that
    // returns no rows as a success.
    counted.body = [&runs](db::ProcedureCall&) {
        ++runs;
        return std::unique_ptr<db::RowSet>();
    };
    db::exchangeCatalog().add(counted);
    ZarvDBCall1 call;
    EXPECT_EQ(errorOf([&] { call.DeleteDCSQ(kEastToSouth, kEastCo, kEast1); }).number(), 0);
    EXPECT_EQ(runs, 1);
}

// A read that fails on its second row: on either engine the failure reaches
// the caller as an error, and no part of the rows counts as the answer.
TEST_F(ExchangeSearches, ARecordsetThatFailsWhileReadIsAnError) {
    const ReplacedProcedure replaced(QStringLiteral("VehicleSerach"));
    db::Procedure failing = replaced.kept;
    failing.body = nullptr;
    // The failing expression stands in a CASE that picks only the vehicle kOut. In the order of
    // the IDs that is the second row, after kFree, so the read starts well and breaks midway.
    const QString bad = QStringLiteral(", CASE WHEN DCVehicleID = %1 THEN %2 END AS Bad FROM DCVehicle ORDER BY DCVehicleID");
    const QString row = QStringLiteral("SELECT DCVehicleID, CP, XH, SN, Color, Status, RShop, DateOff");
    // Each engine needs its own failure. SQLite answers 1 / 0 with NULL, so there abs() of the
    // smallest 64-bit integer overflows; PostgreSQL reports the division by zero.
    failing.steps = {{row + bad.arg(kOut).arg(QStringLiteral("abs(-9223372036854775808)")),
                      row + bad.arg(kOut).arg(QStringLiteral("1 / 0"))}};
    db::exchangeCatalog().add(failing);

    ZarvDBCall1 call;
    // Declared outside the lambda to show what the caller is left with: the error comes before the
    // assignment, so not even the good first row arrives.
    std::optional<Collection<DCVehicle>> found;
    EXPECT_NE(errorOf([&] { found = call.VehicleSearch(); }).number(), 0);
    EXPECT_FALSE(found.has_value());
}

// Every exchange method runs a procedure of the exchange catalog with the same
// parameters, in order; a search's are text of 50, refused one over.
TEST_F(ExchangeSearches, MethodsMatchTheExchangeCatalog) {
    // Without this, an empty list of methods would pass the loop below unchecked.
    ASSERT_FALSE(exchangeMethods().empty());
    ZarvDBCall1 call;
    for (const ExchangeMethod& m : exchangeMethods()) {
        SCOPED_TRACE(m.name);
        // For these methods the definition's text is the name of the procedure, the key to the
        // catalog.
        const db::Procedure* p = db::exchangeCatalog().find(m.def->text);
        ASSERT_NE(p, nullptr) << qPrintable(m.def->text);
        QStringList mine;
        for (const Param& q : m.def->params) mine << QString::fromLatin1(q.name);
        EXPECT_EQ(mine, p->params);
        // The names are compared for every method; the type and the width of 50 hold for searches
        // only.
        if (m.kind != MethodKind::Query) continue;
        for (size_t i = 0; i < m.def->params.size(); ++i) {
            EXPECT_EQ(m.def->params[i].type, adVarChar);
            EXPECT_EQ(m.def->params[i].size, 50);
            QVariantList args;
            // Only parameter i is too long, 51 characters against 50; the others get a date, which
            // the time searches accept as well. With three parameters and i = 1 that is a date, 51
            // ones and a date.
            for (size_t j = 0; j < m.def->params.size(); ++j) args << (i == j ? QString(51, u'1') : QStringLiteral("2024-05-01"));
            const db::DbError e = errorOf([&] { m.invoke(call, args); });
            // The exact number matters: 51 ones are no date either, so a time search must check
            // the length before it reads the date.
            EXPECT_EQ(e.number(), db::errc::ValueTooLong);
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("参数 %1 ").arg(QLatin1String(m.def->params[i].name))))
                << e.description().toStdString();
        }
    }
}

TEST_F(ExchangeSearches, FreeSqlBindsItsValues) {
    ZarvDBCall1 call;
    call.ExecuteSql(QStringLiteral("SELECT DCSQID FROM DCSQ WHERE FCF = ? ORDER BY DCSQID"), {kEast1});
    ASSERT_TRUE(call.SqlResultRs().isOpen());
    // The failed statement must also close the result of the one before, or a caller could go on
    // reading old rows as the new answer.
    EXPECT_THROW(call.ExecuteSql(QStringLiteral("SELECT nothing FROM nowhere")), db::DbError);
    EXPECT_FALSE(call.SqlResultRs().isOpen());
}

TEST_F(ExchangeSearches, ANotConnectedObjectShowsTwoMessagesAndReturnsNoCollection) {
    breakExchange();
    // Drops what was collected so far, so that the count below covers only the opening of the
    // object.
    messages.clear();
    ZarvDBCall1 call;
    EXPECT_FALSE(call.DBConnected());
    // The details of the error come first, then the plain notice that there is no connection.
    ASSERT_EQ(messages.size(), 2) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("连接远程数据库出错    错误代号： "))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("    错误类型： ")));
    EXPECT_EQ(messages[1], QStringLiteral("数据库连接不成功"));
    EXPECT_FALSE(call.DCSQSearchByFCFID(id(kEastToSouth)).has_value());
    EXPECT_FALSE(call.VehicleSearch().has_value());
    EXPECT_FALSE(call.RshopSearchByRSHOP(kEast1).has_value());
    call.ExecuteSql(QStringLiteral("SELECT 1"));
    EXPECT_FALSE(call.SqlResultRs().isOpen());
    // Still the two from the opening: the searches and the free statement do nothing without a
    // connection and show no further message.
    EXPECT_EQ(messages.size(), 2);
}

}  // namespace
}  // namespace zarv::test

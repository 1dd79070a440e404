// The exchange writes: each from the right company and shop and refused from
// another company or a shop of another company, the database left as it was;
// the party rules of requests and offered vehicles; a not-connected object;
// the races of a request and of a shop name (PostgreSQL).
#include <gtest/gtest.h>

#include <QDateTime>
#include <atomic>

#include "platform/db/Dialect.h"
#include "tests/data/exchange/ExchangeFixture.h"

namespace zarv::test {
namespace {

// The first three tests take state() before a call and compare it afterwards, so a refused write
// shows up as any difference in the counts or columns read there. Rows are seeded directly through
// insert, while the writes under test go through ZarvDBCall1.
class ExchangeWrites : public ExchangeFixture {
protected:
    static constexpr int kOpen = 90004;  // 东一店 to 南一店, unanswered
    void SetUp() override {
        ExchangeFixture::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that function, so
        // without this check the insert below would still run.
        if (HasFatalFailure() || IsSkipped()) return;
        insert(QStringLiteral("DCSQ"), {{"DCSQID", kOpen}, {"CP", "本田"}, {"FCF", kEast1}, {"JSF", kSouth},
                                        {"SQSJ", "2024-05-04 10:00:00"}, {"Status", "请求"}});
        // The request above was stored with an explicit DCSQID. The numbering is moved past the
        // highest ID so that the number drawn for AddDCSQ's new row cannot collide with 90004.
        auto c = raw();
        db::Dialect::of(*c).numberAfterHighest(*c, QStringLiteral("DCSQ"), QStringLiteral("DCSQID"));
    }
    // What the writes can change, as one text.
    QString state() const {
        // The accepted call of each WriteCase must also make this text differ, so a new case has
        // to change one of these row counts or one of the columns selected below.
        QStringList s;
        for (const char* t : {"DCSQ", "DCVehicle", "DCShop", "DCEmployee"}) s << QString::number(count(QLatin1String(t)));
        // COALESCE is needed because one NULL turns a whole || chain NULL and would hide the row's
        // other values. The open request has no YCSJ and reads 90004:请求: here. ORDER BY keeps the
        // text the same when the rows are the same.
        for (const char* sql :
             {"SELECT CAST(DCSQID AS TEXT) || ':' || COALESCE(Status, '') || ':' || COALESCE(YCSJ, '') FROM DCSQ "
              "ORDER BY DCSQID",
              "SELECT CAST(DCVehicleID AS TEXT) || ':' || COALESCE(Status, '') || ':' || COALESCE(DateOff, '') "
              "FROM DCVehicle ORDER BY DCVehicleID"})
            for (const QVariant& v : column(QLatin1String(sql))) s << v.toString();
        return s.join(u'|');
    }
    // Returns the first column of each row, in the order of the query.
    QVariantList column(const QString& sql) const {
        auto c = raw();
        QSqlQuery q = c->newQuery();
        q.exec(sql);
        QVariantList out;
        while (q.next()) out << q.value(0);
        return out;
    }
};

using Write = std::function<void(ZarvDBCall1&, const QString& company, const QString& shop)>;
// The company and shop are parameters of write rather than fixed inside it, so that the same call
// can be repeated with a wrong pair and then with the right one.
struct WriteCase {
    const char* what;
    Write write;
    QString company, shop;  // the right ones
};

TEST_F(ExchangeWrites, EachWriteActsOnlyForItsCompanyAndShop) {
    // The cases share one database and run in this order. DeleteVehicle at the end removes the car
    // that AddVehicle stored, and VeMo1 follows VeMo on the same plate.
    const WriteCase cases[] = {
        {"AddDCSQ",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) {
             c.AddDCSQ("大众", "桑塔纳", "粤A1", "白", kEast1, kSouth, "2024-06-01 10:00", "2024-06-02", "2", "无", "请求",
                       "", co, sh);
         },
         kEastCo, kEast1},
        {"DCSQMo",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) {
             c.DCSQMo(kEastToSouth, "2024-05-06", "4", "可以", "接受", "已备车", co, sh);
         },
         kSouthCo, kSouth},
        {"DeleteDCSQ", [&](ZarvDBCall1& c, const QString& co, const QString& sh) { c.DeleteDCSQ(kOpen, co, sh); },
         kEastCo, kEast1},
        {"AddEmployee",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) {
             c.AddEmployee("王五", "139000", QDateTime(QDate(2024, 6, 1), QTime(9, 0)), "", "联络员", "2025-06-01", co, sh);
         },
         kEastCo, kEast1},
        {"AddRShop",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) {
             c.AddRShop("东三店", "东路3号", "020444", "e3@ex.cn", "赵六", "", "3", "510000", co, sh);
         },
         kEastCo, kEast1},
        {"AddVehicle",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) {
             c.AddVehicle("本田", "雅阁", "粤B10003", kEast1, "银", co, sh);
         },
         kEastCo, kEast1},
        {"VeMo",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) {
             // Takes the vehicle out; VeMo1 in the next case brings it back, which is why the last
             // checks find it 待租 with the DateOff that VeMo1 passed.
             c.VeMo("粤B10001", kEast1, "2024-06-05 10:00", co, sh);
         },
         kEastCo, kEast1},
        {"VeMo1",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) {
             c.VeMo1("粤B10001", kEast1, "2024-06-04 18:00", co, sh);
         },
         kEastCo, kEast1},
        {"DeleteVehicle",
         [&](ZarvDBCall1& c, const QString& co, const QString& sh) { c.DeleteVehicle("粤B10003", kEast1, co, sh); },
         kEastCo, kEast1},
    };
    // One object serves all the cases, so a refused write must leave it fit for the next one.
    ZarvDBCall1 call;
    ASSERT_TRUE(call.DBConnected());
    for (const WriteCase& w : cases) {
        SCOPED_TRACE(w.what);
        const QString before = state();
        const QString otherCompany = w.company == kEastCo ? kSouthCo : kEastCo;
        const QString otherShop = w.shop == kSouth ? kEast1 : kSouth;
        // Each pair has one wrong half. For DCSQMo, whose right pair is kSouthCo and kSouth, the
        // loop tries kEastCo with kSouth and then kSouthCo with kEast1.
        for (const auto& [co, sh] : {std::pair{otherCompany, w.shop}, std::pair{w.company, otherShop}}) {
            const db::DbError e = errorOf([&] { w.write(call, co, sh); });
            EXPECT_NE(e.number(), 0) << qPrintable(co) << "/" << qPrintable(sh);
            // The wording is checked because a nonzero number alone could come from another rule,
            // such as the shop not being the sender of the request.
            EXPECT_TRUE(e.description().contains(QStringLiteral("不属于公司"))) << e.description().toStdString();
            EXPECT_EQ(state(), before);
        }
        // The same arguments with the right pair must pass, which shows that the refusals above
        // came from the pair and not from the other values.
        const db::DbError good = errorOf([&] { w.write(call, w.company, w.shop); });
        EXPECT_EQ(good.number(), 0) << good.description().toStdString();
        EXPECT_NE(state(), before);
    }
    // What they did, read back through the searches.
    const auto sent = call.DCSQSearchByFCFSN(kEast1, "粤A1");
    // Exactly one row means that the two refused attempts stored nothing. This is an ASSERT
    // because item(1) is read next.
    ASSERT_TRUE(sent && sent->count() == 1);
    EXPECT_EQ(sent->item(1).get("Status").toString(), "请求");
    // The time was passed without seconds and is stored with them.
    EXPECT_EQ(sent->item(1).get("SQSJ").toString(), "2024-06-01 10:00:00");
    const auto answered = call.DCSQSearchByJSFID(kEastToSouth);
    EXPECT_EQ(answered->item(1).get("Status").toString(), "接受");
    EXPECT_EQ(answered->item(1).get("YCTS").toString(), "4");
    EXPECT_EQ(texts(call.DCSQSearchByFCFID(kOpen), "ID"), QStringList());
    EXPECT_EQ(texts(call.RshopSearchByRSHOP("东三店"), "Phone"), QStringList({"020444"}));
    // AddRShop gets no separate owner argument: the new shop belongs to the company that made the
    // call.
    EXPECT_EQ(scalar("SELECT CompanyName FROM DCShop WHERE RShopName = '东三店'").toString(), kEastCo);
    EXPECT_EQ(scalar("SELECT ZhuCeTime FROM DCEmployee WHERE EmployeeName = '王五'").toString(), "2024-06-01 09:00:00");
    const auto back = call.VehicleSearchByRSHOP(kEast1);
    EXPECT_EQ(texts(back, "Status"), QStringList({"待租"}));
    EXPECT_EQ(texts(back, "DateOff"), QStringList({"2024-06-04 18:00:00"}));
}

// These calls aim past the company check, at the rules on who may act on which request, vehicle or
// shop name.
TEST_F(ExchangeWrites, RequestAndVehicleRulesRefuseTheWrongParty) {
    struct Case {
        const char* what;
        std::function<void(ZarvDBCall1&)> write;
    };
    // No case may change anything, so their order is free and kOpen serves several of them.
    // Passing 请求 as the answer is refused because that is the status of an unanswered request.
    const Case cases[] = {
        {"filed in another shop's name",
         [&](ZarvDBCall1& c) { c.AddDCSQ("大众", "", "", "", kEast1, kSouth, "", "", "", "", "", "", kEastCo, kEast2); }},
        {"filed to a shop not on the exchange",
         [&](ZarvDBCall1& c) { c.AddDCSQ("大众", "", "", "", kEast1, "无此店", "", "", "", "", "", "", kEastCo, kEast1); }},
        {"answered by its sender", [&](ZarvDBCall1& c) { c.DCSQMo(kOpen, "", "", "", "接受", "", kEastCo, kEast1); }},
        {"answered twice", [&](ZarvDBCall1& c) { c.DCSQMo(kEast2ToSouth, "", "", "", "接受", "", kSouthCo, kSouth); }},
        {"answered with no answer", [&](ZarvDBCall1& c) { c.DCSQMo(kOpen, "", "", "", "请求", "", kSouthCo, kSouth); }},
        {"deleted by its addressee", [&](ZarvDBCall1& c) { c.DeleteDCSQ(kOpen, kSouthCo, kSouth); }},
        {"deleted once answered", [&](ZarvDBCall1& c) { c.DeleteDCSQ(kEast2ToSouth, kEastCo, kEast2); }},
        {"another company's vehicle out", [&](ZarvDBCall1& c) { c.VeMo("粤B10002", kSouth, "2024-06-05", kEastCo, kEast1); }},
        {"a vehicle out twice", [&](ZarvDBCall1& c) { c.VeMo("粤B10002", kSouth, "2024-06-05", kSouthCo, kSouth); }},
        {"a shop name taken", [&](ZarvDBCall1& c) { c.AddRShop(kSouth, "", "", "", "", "", "", "", kEastCo, kEast1); }},
    };
    ZarvDBCall1 call;
    const QString before = state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const db::DbError e = errorOf([&] { c.write(call); });
        EXPECT_NE(e.number(), 0);
        // Only the presence of a message is required here, since each rule words its own refusal.
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_EQ(state(), before);
    }
}

TEST_F(ExchangeWrites, ANotConnectedObjectSendsNothing) {
    // The exchange is broken before the object is constructed, so the object starts out not
    // connected.
    breakExchange();
    ZarvDBCall1 call;
    const QString before = state();
    // An invalid result, not a raised error, reports that nothing was sent; a throw here would
    // fail the test.
    EXPECT_FALSE(call.AddDCSQ("大众", "", "", "", kEast1, kSouth, "", "", "", "", "", "", kEastCo, kEast1).isValid());
    EXPECT_FALSE(call.DeleteDCSQ(kOpen, kEastCo, kEast1).isValid());
    call.AddRShop("东九店", "", "", "", "", "", "", "", kEastCo, kEast1);
    EXPECT_EQ(state(), before);
}

// Either order is legal. If the delete wins, the answer finds no request; if the answer wins, the
// delete is refused because the request is answered. One desk must fail in both.
TEST_F(ExchangeWrites, TheSenderDeletesWhileTheAddresseeAnswers) {
    if (!isPostgres()) GTEST_SKIP() << "a race needs the server";
    for (int round = 0; round < 5; ++round) {
        // Each round gets its own request, 95000 to 95004, because a request answered in one round
        // stays in the table.
        const int id = 95000 + round;
        insert(QStringLiteral("DCSQ"), {{"DCSQID", id}, {"FCF", kEast1}, {"JSF", kSouth},
                                        {"SQSJ", "2024-05-04 10:00:00"}, {"Status", "请求"}});
        std::atomic<int> failed{0};
        atOnce(2, [&](int desk, const std::function<void()>& go) {
            // Each desk has its own object, made before go(), so that connecting is not part of
            // the race.
            ZarvDBCall1 call;
            go();
            const db::DbError e = errorOf([&] {
                if (desk == 0)
                    call.DeleteDCSQ(id, kEastCo, kEast1);
                else
                    call.DCSQMo(id, "", "", "", "接受", "", kSouthCo, kSouth);
            });
            if (e.number() != 0) ++failed;
        });
        // 0 would mean that an answer and a delete of the same request both reported success; 2
        // would mean that neither desk got through.
        EXPECT_EQ(failed.load(), 1) << "round " << round;
    }
}

TEST_F(ExchangeWrites, TwoCompaniesRegisterOneShopNameAtOnce) {
    if (!isPostgres()) GTEST_SKIP() << "a race needs the server";
    for (int round = 0; round < 5; ++round) {
        // A fresh name for each round, since a name stored in an earlier round would be refused to
        // both desks.
        const QString name = QStringLiteral("新店%1").arg(round);
        std::atomic<int> failed{0};
        atOnce(2, [&](int desk, const std::function<void()>& go) {
            ZarvDBCall1 call;
            go();
            const db::DbError e = errorOf([&] {
                // Both desks pass a company with its own shop, so the name is the only ground for
                // a refusal.
                call.AddRShop(name, "", "", "", "", "", "", "", desk ? kSouthCo : kEastCo, desk ? kSouth : kEast1);
            });
            if (e.number() != 0) ++failed;
        });
        EXPECT_EQ(failed.load(), 1);
        // Checks the table as well as the errors: the desk that was not refused really stored its
        // shop, and only once.
        EXPECT_EQ(count(QStringLiteral("DCShop"), QStringLiteral("RShopName = ?"), {name}), 1);
    }
}

}  // namespace
}  // namespace zarv::test

// The demo data on each engine: every contract's rent, deposit, advance, fees,
// readings and settlement, the per-vehicle ledger rows and violation deposits
// of the settled ones and the customers' points and kilometres, read back as
// figures; the same on PostgreSQL as on a SQLite file, and equal to the
// figures worked out by hand from the demo's price list.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "data/ZarvDBCall.h"
#include "deploy/demo/Demo.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "platform/db/Decimal.h"
#include "platform/db/Moment.h"
#include "platform/settings/Settings.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

// An amount or a count as a figure with two places; "-" for NULL.
QString figure(const QVariant& v) {
    const std::optional<Decimal> d = Decimal::fromVariant(v);
    return d ? d->toFixed(2) : QStringLiteral("-");
}

// A stored moment as its text, whichever type the engine gives it back as.
QString moment(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime ? momentText(v.toDateTime()) : v.toString();
}

// Per contract number: the plate, the state, and its figures in the order of kFigures.
const char* const kFigures[] = {"h.RZJ",    "h.ZCTS",  "h.CGLS",   "h.FGLS",     "h.OutD",      "h.OutT",
                                "h.OutOil", "f.Deposit", "f.HireFee", "f.XHireFee", "f.TFee",      "f.DFee",
                                "f.yj",     "f.SumFee",  "f.PrePay",  "f.PatchPay", "f.Arrearage"};
struct Figures {
    QMap<QString, QStringList> contracts;
    QMap<QString, QStringList> ledger;     // per contract number: plate, rent side, other side
    QMap<QString, QStringList> deposits;   // per contract number: customer, plate, from, to, amount held
    QMap<QString, QStringList> customers;  // per number: kilometres, points, the member account's points
    QStringList onHireApart;               // vehicles "租出" without an open contract, or the reverse
};

Figures read(db::Connection& c) {
    Figures out;
    QString columns;
    for (const char* f : kFigures) columns += QStringLiteral(", ") + QString::fromLatin1(f);
    QSqlQuery q = db::runStatement(c,
                                   QStringLiteral("SELECT h.PactID, vi.SerialNumber, COALESCE(h.Status, '')%1 FROM hire h "
                                                  "JOIN hirefee f ON f.HireID = h.HireID JOIN vehicleitem vi ON "
                                                  "vi.VehicleItemID = h.VehicleItemID")
                                       .arg(columns),
                                   {});
    while (q.next()) {
        QStringList row{q.value(1).toString(), q.value(2).toString()};
        for (int i = 0; i < int(std::size(kFigures)); ++i) row << figure(q.value(3 + i));
        out.contracts.insert(q.value(0).toString(), row);
    }
    QSqlQuery l = db::runStatement(
        c, QStringLiteral("SELECT y.BH, y.SerialNumber, SUM(y.ZJ), SUM(y.qt) FROM yzhs y JOIN hire h ON h.PactID = y.BH "
                          "GROUP BY y.BH, y.SerialNumber"),
        {});
    while (l.next()) out.ledger.insert(l.value(0).toString(), {l.value(1).toString(), figure(l.value(2)), figure(l.value(3))});
    QSqlQuery d = db::runStatement(
        c, QStringLiteral("SELECT d.HTBH, d.BH, d.SN, d.DateOn, d.DateOff, d.yj FROM dzyj d JOIN hire h ON h.PactID = d.HTBH"),
        {});
    while (d.next())
        out.deposits.insert(d.value(0).toString(), {d.value(1).toString(), d.value(2).toString(), moment(d.value(3)),
                                                    moment(d.value(4)), figure(d.value(5))});
    QSqlQuery k = db::runStatement(c,
                                   QStringLiteral("SELECT c.CustomerNumber, c.LJGLS, c.JF, j.JF FROM customer c LEFT JOIN jf j "
                                                  "ON j.CustomerNumber = c.CustomerNumber"),
                                   {});
    while (k.next())
        out.customers.insert(k.value(0).toString(), {figure(k.value(1)), figure(k.value(2)), figure(k.value(3))});
    QSqlQuery v = db::runStatement(c,
                                   QStringLiteral("SELECT vi.SerialNumber FROM vehicleitem vi WHERE (vi.Status = '租出') <> "
                                                  "EXISTS (SELECT 1 FROM hire h WHERE h.VehicleItemID = vi.VehicleItemID AND "
                                                  "h.Status IS NULL)"),
                                   {});
    while (v.next()) out.onHireApart << v.value(0).toString();
    return out;
}

Figures loadAndRead() {
    ZarvDBCall call;
    EXPECT_TRUE(call.DBConnected());
    EXPECT_TRUE(deploy::loadDemo(call, QDate::currentDate(), QString()).has_value());
    return read(*call.connection());
}

// A contract's figures by name.
struct Row {
    const QStringList& r;
    QString at(const char* name) const {
        for (int i = 0; i < int(std::size(kFigures)); ++i)
            if (qstrcmp(kFigures[i] + 2, name) == 0) return r[2 + i];
        return QString();
    }
    Decimal amount(const char* name) const { return Decimal::parse(at(name)).value_or(Decimal()); }
};

class Demo : public DbTest {};

// The demo's price list: per model the daily rent and the deposit; the vehicles
// (plates 京A10001 upwards by 37) take the six models in turn.
struct Model {
    int daily, deposit;
};
const Model kModels[] = {{180, 3000}, {280, 5000}, {200, 3000}, {320, 6000}, {300, 5000}, {450, 8000}};
Model modelOf(const QString& plate) { return kModels[((plate.mid(2).toInt() - 10001) / 37) % 6]; }

TEST_F(Demo, ContractsCarryTheFiguresOfThePriceListAndSettlementsAddUp) {
    const Figures f = loadAndRead();
    // 8 open on the rented vehicles, and in each of the four shops one due back today, one
    // overdue (on a free vehicle, or an open one moved) and one settled.
    int open = 0, settled = 0;
    for (auto it = f.contracts.cbegin(); it != f.contracts.cend(); ++it) {
        const Row c{it.value()};
        const QString& plate = it.value()[0];
        const Model m = modelOf(plate);
        SCOPED_TRACE(qPrintable(it.key() + u' ' + plate));
        EXPECT_EQ(c.at("RZJ"), QStringLiteral("%1.00").arg(m.daily));
        EXPECT_EQ(c.at("Deposit"), QStringLiteral("%1.00").arg(m.deposit));
        // The advance: the deposit, the rent and any extension, every one paid in.
        EXPECT_EQ(c.amount("yj"), c.amount("Deposit") + c.amount("HireFee") + c.amount("XHireFee"));
        EXPECT_NE(c.at("CGLS"), QStringLiteral("-"));
        EXPECT_FALSE(c.at("CGLS").startsWith(u'-'));
        if (it.value()[1].isEmpty()) {
            ++open;
            EXPECT_EQ(c.at("PrePay"), QStringLiteral("-"));
            continue;
        }
        ++settled;
        // The settled contract of each shop's first vehicle, worked out by hand: three days at
        // the daily rent; 2 hours beyond the planned return at 30; 920 km driven against 300 a
        // day for three days, 20 beyond, which a member grade (普卡会员) is not charged; 35
        // highway and 45.50 fuel. Paid in advance the deposit and the rent; 500 held back
        // against violations; the refund is the rest. One point a yuan of rent, overtime and
        // distance; the other side of the ledger is highway and fuel.
        const struct Settled {
            const char *rent, *sumFee, *prePay, *refund, *startKm, *backKm, *points;
        } hand[] = {
            {"540.00", "680.50", "3540.00", "2359.50", "11080.00", "12000.00", "600.00"},    // 京A10001, 东城店
            {"840.00", "980.50", "5840.00", "4359.50", "12451.00", "13371.00", "900.00"},    // 京A10038, 西城店
            {"600.00", "740.50", "3600.00", "2359.50", "13822.00", "14742.00", "660.00"},    // 京A10075, 南城店
            {"960.00", "1100.50", "6960.00", "5359.50", "15193.00", "16113.00", "1020.00"},  // 京A10112, 总部
        };
        const int first = (plate.mid(2).toInt() - 10001) / 37;
        ASSERT_LT(first, 4);
        const Settled& h = hand[first];
        EXPECT_EQ(c.at("HireFee"), QLatin1String(h.rent));
        EXPECT_EQ(c.at("TFee"), QStringLiteral("60.00"));
        EXPECT_EQ(c.at("DFee"), QStringLiteral("0.00"));
        EXPECT_EQ(c.at("SumFee"), QLatin1String(h.sumFee));
        EXPECT_EQ(c.at("PrePay"), QLatin1String(h.prePay));
        EXPECT_EQ(c.at("PrePay"), c.at("yj"));
        EXPECT_EQ(c.at("PatchPay"), QLatin1String(h.refund));
        EXPECT_EQ(c.at("Arrearage"), QStringLiteral("0.00"));
        // The readings: out and back, the hours beyond the planned return, the fuel 8 short; the
        // kilometres beyond are not counted for the customer's type.
        EXPECT_EQ(c.at("CGLS"), QLatin1String(h.startKm));
        EXPECT_EQ(c.at("FGLS"), QLatin1String(h.backKm));
        EXPECT_EQ(c.at("OutT"), QStringLiteral("2.00"));
        EXPECT_EQ(c.at("OutD"), QStringLiteral("0.00"));
        EXPECT_EQ(c.at("OutOil"), QStringLiteral("-8.00"));
        // Its two ledger rows and the violation deposit held over the contract's days.
        const QStringList ledger = f.ledger.value(it.key());
        ASSERT_EQ(ledger.size(), 3);
        EXPECT_EQ(ledger[0], plate);
        EXPECT_EQ(ledger[1], QLatin1String(h.points));
        EXPECT_EQ(ledger[2], QStringLiteral("80.50"));
        const QStringList held = f.deposits.value(it.key());
        ASSERT_EQ(held.size(), 5);
        EXPECT_EQ(held[1], plate);
        EXPECT_EQ(held[4], QStringLiteral("500.00"));
        const QDateTime from = QDateTime::fromString(held[2], momentFormat());
        ASSERT_TRUE(from.isValid()) << qPrintable(held[2]);
        EXPECT_EQ(held[3], momentText(from.addDays(3)));
    }
    EXPECT_EQ(settled, 4);
    EXPECT_EQ(f.ledger.size(), 4);
    EXPECT_EQ(f.deposits.size(), 4);
    EXPECT_GE(open, 8);
    // The settlements took no vehicle off hire: every vehicle "租出" has its open contract.
    EXPECT_EQ(f.onHireApart, QStringList());
}

// What the settlements add to their customers, by hand: 920 km each and a point a yuan of
// rent, overtime and distance, over the membership demo's 360, 240 and 120 points. 10001
// settled in 东城店 (600) and at head office (1020), 10002 in 西城店 (900), 10003 in 南城店
// (660); the member account and the customer hold the same points.
TEST_F(Demo, SettlementsAddTheirKilometresAndPointsToTheCustomers) {
    const Figures f = loadAndRead();
    const QMap<QString, QStringList> hand{
        {QStringLiteral("10001"), {QStringLiteral("1840.00"), QStringLiteral("1980.00"), QStringLiteral("1980.00")}},
        {QStringLiteral("10002"), {QStringLiteral("920.00"), QStringLiteral("1140.00"), QStringLiteral("1140.00")}},
        {QStringLiteral("10003"), {QStringLiteral("920.00"), QStringLiteral("780.00"), QStringLiteral("780.00")}},
    };
    for (auto it = hand.cbegin(); it != hand.cend(); ++it) EXPECT_EQ(f.customers.value(it.key()), it.value()) << qPrintable(it.key());
}

// The open contracts of the rented vehicles, worked out by hand: days 3 to 6 in turn at the
// model's daily rent; the first is extended by two days, paid in.
TEST_F(Demo, RentedVehiclesHoldTheRentTheirDaysCost) {
    const Figures f = loadAndRead();
    const struct {
        const char* plate;
        const char *rent, *extension, *advance;
    } hand[] = {
        {"京A10075", "600.00", "400.00", "4000.00"}, {"京A10260", "1120.00", "-", "6120.00"},
        {"京A10408", "2250.00", "-", "10250.00"},   {"京A10593", "1800.00", "-", "6800.00"},
        {"京A10741", "600.00", "-", "3600.00"},     {"京A10926", "1120.00", "-", "6120.00"},
        {"京A11074", "2250.00", "-", "10250.00"},   {"京A11259", "1800.00", "-", "6800.00"},
    };
    for (const auto& h : hand) {
        SCOPED_TRACE(h.plate);
        // The rental demo's contract of the plate: the open one stored first (the contract demo
        // moves some to other days, which keeps their figures).
        QStringList found;
        for (auto it = f.contracts.cbegin(); it != f.contracts.cend() && found.isEmpty(); ++it)
            if (it.value()[0] == QString::fromUtf8(h.plate) && it.value()[1].isEmpty()) found = it.value();
        ASSERT_FALSE(found.isEmpty());
        const Row c{found};
        EXPECT_EQ(c.at("HireFee"), QLatin1String(h.rent));
        EXPECT_EQ(c.at("XHireFee"), QLatin1String(h.extension));
        EXPECT_EQ(c.at("yj"), QLatin1String(h.advance));
    }
}

// Every plate the demo's deposits, reminders and plate notes carry is one of its vehicles'.
TEST_F(Demo, DepositsRemindersAndNotesAreOnTheDemosOwnPlates) {
    loadAndRead();
    const auto c = raw();
    for (const char* sql : {"SELECT SN FROM dzyj", "SELECT SN FROM fktx", "SELECT SN FROM txsn"}) {
        SCOPED_TRACE(sql);
        QStringList strange;
        for (QSqlQuery q = db::runStatement(*c,
                                            QStringLiteral("%1 WHERE SN NOT IN (SELECT SerialNumber FROM vehicleitem)")
                                                .arg(QLatin1String(sql)),
                                            {});
             q.next();)
            strange << q.value(0).toString();
        EXPECT_TRUE(strange.isEmpty()) << qPrintable(strange.join(u' '));
        EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) x").arg(QLatin1String(sql))).toInt(), 0);
    }
}

// The same demo on PostgreSQL and on a SQLite file: every figure alike.
TEST_F(Demo, BothEnginesHoldTheSameFigures) {
    if (!isPostgres()) GTEST_SKIP() << "compares the PostgreSQL demo with a SQLite one";
    const Figures server = loadAndRead();
    const QString file = QDir::temp().filePath(QStringLiteral("zarv-demo-%1.db").arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    {
        db::ConnectionOptions o;
        o.engine = db::Engine::Sqlite;
        o.database = file;
        o.createIfMissing = true;
        auto c = db::Connection::open(o);
        deploy::Schema::instance().init(*c);
    }
    using namespace settings;
    saveSetting(kApp, kSection, QStringLiteral("DB_lx"), QStringLiteral("FILE"));
    saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), file);
    const Figures embedded = loadAndRead();
    db::Connection::closeIdle();
    QFile::remove(file);
    EXPECT_EQ(server.contracts.keys(), embedded.contracts.keys());
    for (auto it = server.contracts.cbegin(); it != server.contracts.cend(); ++it)
        EXPECT_EQ(it.value(), embedded.contracts.value(it.key())) << qPrintable(it.key());
    EXPECT_EQ(server.ledger, embedded.ledger);
    EXPECT_EQ(server.deposits, embedded.deposits);
    EXPECT_EQ(server.customers, embedded.customers);
}

}  // namespace
}  // namespace zarv::test

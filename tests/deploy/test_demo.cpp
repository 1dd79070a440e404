// The demo data on each engine: every contract's rent, deposit, advance, fees
// and settlement, and the per-vehicle ledger rows of the settled ones, read
// back as figures; the same on PostgreSQL as on a SQLite file, and equal to
// the figures worked out by hand from the demo's price list.
#include <QCoreApplication>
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
#include "platform/settings/Settings.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

// An amount or a count as a figure with two places; "-" for NULL.
QString figure(const QVariant& v) {
    const std::optional<Decimal> d = Decimal::fromVariant(v);
    return d ? d->toFixed(2) : QStringLiteral("-");
}

// Per contract number: the plate, the state, and its figures in the order of kFigures.
const char* const kFigures[] = {"h.RZJ",     "h.ZCTS", "h.CGLS",   "f.Deposit", "f.HireFee",  "f.XHireFee",
                                "f.yj",      "f.SumFee", "f.PrePay", "f.PatchPay", "f.Arrearage"};
struct Figures {
    QMap<QString, QStringList> contracts;
    QMap<QString, QStringList> ledger;  // per contract number: plate, rent side, other side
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
        // Three days at the daily rent, 2 hours' overtime at 30, 20 km beyond at 1.50, 35 highway
        // and 45.50 fuel: rent + 60 + 30 + 35 + 45.50.
        const Decimal rent = Decimal::fromInt(3 * m.daily);
        EXPECT_EQ(c.amount("HireFee"), rent);
        EXPECT_EQ(c.amount("SumFee"), rent + Decimal(17050, 2));
        // The settlement as the return stores it: the advance, the refund of what is over the
        // fees (no violation deposit held), nothing owed.
        EXPECT_EQ(c.amount("PrePay"), c.amount("yj"));
        EXPECT_EQ(c.amount("PatchPay"), c.amount("PrePay") - c.amount("SumFee"));
        EXPECT_EQ(c.at("Arrearage"), QStringLiteral("0.00"));
        // Its two ledger rows: rent, overtime and distance on the rent side; highway and fuel on the other.
        const QStringList ledger = f.ledger.value(it.key());
        ASSERT_EQ(ledger.size(), 3);
        EXPECT_EQ(ledger[0], plate);
        EXPECT_EQ(ledger[1], (rent + Decimal::fromInt(90)).toFixed(2));
        EXPECT_EQ(ledger[2], QStringLiteral("80.50"));
    }
    EXPECT_EQ(settled, 4);
    EXPECT_EQ(f.ledger.size(), 4);
    EXPECT_GE(open, 8);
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
}

}  // namespace
}  // namespace zarv::test

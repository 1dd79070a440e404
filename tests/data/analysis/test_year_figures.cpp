// The per-vehicle yearly figures: ledger rows of one vehicle before, inside
// and after the months asked for, of a vehicle of another shop and of a
// vehicle with rows only outside them; the five sums exact and equal to the
// rows inside, the vehicle's own purchase and loan figures, the shop's vehicles.
#include <QSqlQuery>

#include "data/analysis/YearFigures.h"
#include "platform/db/Connection.h"
#include "tests/data/analysis/FeeFixture.h"

namespace zarv::test {
namespace {

class YearFigures : public FeeFixture {
protected:
    void SetUp() override {
        FeeFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("DELETE FROM yzhs"));
        exec(QStringLiteral("UPDATE vehicleitem SET PurchasePrice = 150000, GZS = 12820.51, SPF = 500, BJF = 80.5, "
                            "DKJE = 100000, DKQS = 36, LLV = 0.0045 WHERE VehicleItemID = ?"),
             {kCarEast});
        exec(QStringLiteral("UPDATE vehicleitem SET PurchasePrice = 98000 WHERE VehicleItemID = ?"), {kCarWest});
        const struct {
            QString plate;
            const char *date, *column, *amount;
        } rows[] = {
            // The east car: before March, inside March to May, after May, another year.
            {kPlateEast, "2024-02-29 23:59:59", "feefix", "1000"},
            {kPlateEast, "2024-03-01 00:00:00", "feefix", "0.1"},
            {kPlateEast, "2024-03-15", "feefix", "0.2"},
            {kPlateEast, "2024-04-10 12:00:00", "fee", "33.33"},
            {kPlateEast, "2024-04-11", "fee", "0.01"},
            {kPlateEast, "2024-05-01 08:00:00", "bxf", "3200"},
            {kPlateEast, "2024-05-20 10:00:00", "ZJ", "1999.99"},
            {kPlateEast, "2024-05-31 23:59:59", "ZJ", "0.01"},
            {kPlateEast, "2024-05-31 23:59:59", "qt", "15"},
            {kPlateEast, "2024-06-01 00:00:00", "qt", "500"},
            {kPlateEast, "2023-04-01 00:00:00", "ZJ", "777"},
            // A row without an amount adds nothing.
            {kPlateEast, "2024-04-01 00:00:00", nullptr, nullptr},
            // The west car: repairs only.
            {kPlateWest, "2024-03-31 23:59:59", "feefix", "450.5"},
            {kPlateWest, "2024-04-01 00:00:00", "feefix", "49.5"},
            // The east van: only outside the months.
            {kPlateVan, "2024-01-31 23:59:59", "fee", "10"},
            {kPlateVan, "2024-06-01 00:00:00", "fee", "10"},
            // A plate no vehicle has.
            {QStringLiteral("粤Z99999"), "2024-04-01", "fee", "5"},
        };
        for (const auto& r : rows) {
            if (!r.column) {
                insert(QStringLiteral("yzhs"), {{"SerialNumber", r.plate}, {"Dateon", r.date}, {"BH", "X"}});
                continue;
            }
            insert(QStringLiteral("yzhs"), {{"SerialNumber", r.plate},
                                            {"Dateon", QString::fromLatin1(r.date)},
                                            {QString::fromLatin1(r.column), QString::fromLatin1(r.amount)},
                                            {"BH", "X"}});
        }
    }

    // "plate: FeeFix Fee BXF ZJ QT | PurchasePrice GZS SPF BJF DKJE DKQS LLV", empty sums as "-".
    static QStringList figures(const Collection<YZHS>& c) {
        QStringList out;
        for (const YZHS& y : c) {
            QStringList sums, own;
            for (const char* p : {"FeeFix", "Fee", "BXF", "ZJ", "QT"}) {
                const QString a = amount(y.get(QLatin1String(p)));
                sums << (a.isEmpty() ? QStringLiteral("-") : a);
            }
            for (const char* p : {"PurchasePrice", "GZS", "SPF", "BJF", "DKJE", "DKQS", "LLV"}) {
                const QString a = amount(y.get(QLatin1String(p)));
                own << (a.isEmpty() ? QStringLiteral("-") : a);
            }
            out << y.getSerialNumber().toString() + QStringLiteral(": ") + sums.join(u' ') + QStringLiteral(" | ") +
                       own.join(u' ');
        }
        return out;
    }

    const QString east =
        kPlateEast + QStringLiteral(": 0.3 33.34 3200 2000 15 | 150000 12820.51 500 80.5 100000 36 0.0045");
    const QString west = kPlateWest + QStringLiteral(": 500 - - - - | 98000 - - - - - -");
};

TEST_F(YearFigures, SumTheRowsOfTheMonthsPerVehicleExactly) {
    ZarvDBCall call;
    const struct {
        const char* what;
        QVariant nian, yue, yue1, shop;
        QStringList want;
    } cases[] = {
        {"March to May", 2024, 3, 5, {}, {east, west}},
        {"as text", QStringLiteral("2024"), QStringLiteral("3"), QStringLiteral("5"), {}, {east, west}},
        {"the east shop", 2024, 3, 5, kEast, {east}},
        {"the west shop", 2024, 3, 5, kWest, {west}},
        {"a shop without vehicles", 2024, 3, 5, QStringLiteral("城南店"), {}},
        {"April alone",
         2024,
         4,
         4,
         {},
         {kPlateEast + QStringLiteral(": - 33.34 - - - | 150000 12820.51 500 80.5 100000 36 0.0045"),
          kPlateWest + QStringLiteral(": 49.5 - - - - | 98000 - - - - - -")}},
        {"a first month after the last", 2024, 5, 3, {}, {}},
        {"a year without rows", 2022, 1, 12, {}, {}},
    };
    for (const auto& c : cases) {
        const Collection<YZHS> r =
            c.shop.isValid() ? call.ShowDCXYNR(c.nian, c.yue, c.yue1, c.shop) : call.ShowDCXYN(c.nian, c.yue, c.yue1);
        EXPECT_EQ(figures(r), c.want) << c.what;
    }
    // The whole year takes in the rows before and after the months too, never another year's.
    const QStringList year = figures(call.ShowDCXYNR(2024, 1, 12, kEast));
    EXPECT_EQ(year,
              (QStringList{kPlateEast + QStringLiteral(
                                            ": 1000.3 33.34 3200 2000 515 | 150000 12820.51 500 80.5 100000 36 0.0045"),
                           kPlateVan + QStringLiteral(": - 20 - - - | - - - - - - -")}));
}

TEST_F(YearFigures, AVehicleCountsWithTheShopItBelongsToNow) {
    exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ? WHERE VehicleItemID = ?"), {kWest, kCarEast});
    ZarvDBCall call;
    EXPECT_TRUE(call.ShowDCXYNR(2024, 3, 5, kEast).count() == 0);
    EXPECT_EQ(figures(call.ShowDCXYNR(2024, 3, 5, kWest)), (QStringList{east, west}));
}

TEST_F(YearFigures, RowsUnderAnotherCaseOfThePlateSumIntoItsVehicle) {
    const struct {
        QString plate;
        const char *date, *column, *amount;
    } rows[] = {
        {kPlateEast.toLower(), "2024-03-10 09:00:00", "feefix", "0.05"},
        {kPlateEast.toLower(), "2024-04-02 09:00:00", "fee", "1"},
        {kPlateWest.toLower(), "2024-05-02 09:00:00", "ZJ", "7"},
        {kPlateWest.toLower(), "2024-07-02 09:00:00", "ZJ", "100"},  // after May
    };
    for (const auto& r : rows)
        insert(QStringLiteral("yzhs"), {{"SerialNumber", r.plate},
                                        {"Dateon", QString::fromLatin1(r.date)},
                                        {QString::fromLatin1(r.column), QString::fromLatin1(r.amount)},
                                        {"BH", "X"}});
    const QString eastMore =
        kPlateEast + QStringLiteral(": 0.35 34.34 3200 2000 15 | 150000 12820.51 500 80.5 100000 36 0.0045");
    const QString westMore = kPlateWest + QStringLiteral(": 500 - - 7 - | 98000 - - - - - -");
    ZarvDBCall call;
    EXPECT_EQ(figures(call.ShowDCXYN(2024, 3, 5)), (QStringList{eastMore, westMore}));
    EXPECT_EQ(figures(call.ShowDCXYNR(2024, 3, 5, kWest)), (QStringList{westMore}));
    // Moved to the west shop, the east car takes every spelling of its plate along.
    exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ? WHERE VehicleItemID = ?"), {kWest, kCarEast});
    EXPECT_EQ(call.ShowDCXYNR(2024, 3, 5, kEast).count(), 0);
    EXPECT_EQ(figures(call.ShowDCXYNR(2024, 3, 5, kWest)), (QStringList{eastMore, westMore}));
}

// The statement and the engine's index must stay in step: an edit of either that the other
// does not follow leaves the ledger read row by row from the table.
TEST_F(YearFigures, TheLedgerIsReadFromTheEnginesIndexForIt) {
    const bool pg = isPostgres();
    const QString wanted = pg ? QStringLiteral("Index Only Scan using ix_yzhs_folded_plate_date_amounts on yzhs")
                              : QStringLiteral("USING COVERING INDEX ix_yzhs_plate_date_amounts");
    auto c = raw();
    db::Unit unit(*c);
    if (pg) {  // as a ledger of many rows would be read
        c->execDirect(QStringLiteral("SET LOCAL enable_seqscan = off"));
        c->execDirect(QStringLiteral("SET LOCAL enable_bitmapscan = off"));
    }
    QString plan;
    for (const bool oneShop : {false, true}) {
        // The values written in: the PostgreSQL driver cannot prepare an EXPLAIN.
        QString sql = yearFiguresSql(engine(), oneShop);
        for (const QString& v : {QStringLiteral("2024-03-01"), QStringLiteral("2024-06-01"), kEast})
            if (sql.contains(u'?')) sql.replace(sql.indexOf(u'?'), 1, u'\'' + v + u'\'');
        QSqlQuery q = c->newQuery();
        ASSERT_TRUE(q.exec((pg ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + sql));
        while (q.next()) plan += q.value(pg ? 0 : 3).toString() + u'\n';
    }
    EXPECT_EQ(plan.count(wanted), 2) << plan.toStdString();
}

TEST_F(YearFigures, AYearOrMonthThatIsNoMonthFailsTheCall) {
    ZarvDBCall call;
    const struct {
        QVariant nian, yue, yue1;
        const char* message;  // names the field, not the parameter
    } cases[] = {{QStringLiteral("二〇二四"), 1, 12, "年份必须是 1 至 9998 之间的整数：“二〇二四”。"},
                 {2024, 0, 12, "起始月份必须是 1 至 12 之间的整数：“0”。"},
                 {2024, 1, 13, "终止月份必须是 1 至 12 之间的整数：“13”。"},
                 {2024, QStringLiteral("abc"), 12, "起始月份必须是 1 至 12 之间的整数：“abc”。"},
                 {QString(), 1, 12, "年份必须是 1 至 9998 之间的整数：“”。"},
                 {2024, 1.5, 12, "起始月份必须是 1 至 12 之间的整数：“1.5”。"}};
    for (const auto& c : cases) {
        const db::DbError e = errorOf([&] { call.ShowDCXYN(c.nian, c.yue, c.yue1); });
        EXPECT_EQ(e.number(), db::errc::TypeMismatch) << qPrintable(c.nian.toString()) << " " << qPrintable(c.yue.toString());
        EXPECT_EQ(e.description(), QString::fromUtf8(c.message));
        EXPECT_EQ(errorOf([&] { call.ShowDCXYNR(c.nian, c.yue, c.yue1, kEast); }).description(), QString::fromUtf8(c.message));
    }
}

}  // namespace
}  // namespace zarv::test

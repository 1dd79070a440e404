/*
 * Spreads two years of costs over the vehicles and shops already stored, ending with the current
 * month. Other fees go through addOtherFee, while management fees are inserted directly. Amounts
 * are computed as whole fen and become text with two decimals only when stored. The loader opens
 * no unit, so the caller's has to hold the rows together.
 */
#include "deploy/demo/FeeDemo.h"

#include <QSqlQuery>
#include <QStringList>
#include <vector>

#include "data/ZarvDBCall.h"
#include "data/analysis/FeeLedger.h"
#include "platform/db/Command.h"

namespace zarv::deploy {

namespace {

// Amounts in fen as the columns keep them.
QString yuan(int fen) { return QStringLiteral("%1.%2").arg(fen / 100).arg(fen % 100, 2, 10, QChar(u'0')); }

}  // namespace

void loadFeeDemo(ZarvDBCall& call, const QDate& today) {
    db::Connection& c = *call.connection();
    const auto run = [&](const QString& sql, const QVariantList& values) { db::runStatement(c, sql, values); };
    const char* const staff[] = {"张明", "刘芳", "陈刚"};
    // Starts from the first of a month so that adding months never meets a missing day. For a day
    // in June 2026 this is 1 July 2024.
    const QDate firstMonth = QDate(today.year(), today.month(), 1).addMonths(-23);

    // Other fees: two a month over the last two years, on vehicles of every shop in turn.
    std::vector<int> cars;
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT VehicleItemID FROM vehicleitem ORDER BY VehicleItemID"), {});
    while (q.next()) cars.push_back(q.value(0).toInt());
    const char* const names[] = {"过路费", "停车费", "洗车费", "年检代办费", "车辆美容费"};
    const int fees[] = {4500, 1500, 3000, 20000, 38000};
    // Adds a name only if it is not there yet, hence bound twice.
    for (const char* name : names)
        run(QStringLiteral("INSERT INTO otherfeename (OtherFeeName) SELECT ? WHERE NOT EXISTS "
                           "(SELECT 1 FROM otherfeename WHERE OtherFeeName = ?)"),
            {QString::fromUtf8(name), QString::fromUtf8(name)});
    // 48 is two fees for each of 24 months. The check for an empty list prevents a remainder by
    // zero below.
    for (int i = 0; !cars.empty() && i < 48; ++i) {
        const int car = cars[size_t(i * 7) % cars.size()];
        // Falls on the 4th to 8th for even i and the 18th to 22nd for odd i, so the days only rise
        // and the break below loses nothing.
        const QDate day = firstMonth.addMonths(i / 2).addDays(3 + (i % 2) * 14 + i % 5);
        if (day > today) break;
        const QString bh = otherFeeNumber(QDateTime(day, QTime(9 + i % 8, (i * 13) % 60, i % 60)));
        // For i = 1 this is 1500 + 250 = 1750 fen, stored as 17.50.
        const QString fee = yuan(fees[i % 5] + (i % 4) * 250);
        addOtherFee(call, car, QString::fromUtf8(staff[i % 3]), day, QString::fromUtf8(names[i % 5]), fee,
                    i % 3 == 0 ? QStringLiteral("已报销") : QString(), bh);
    }

    // Management fees of every shop: pay and rent every month, communication every quarter,
    // advertising twice a year.
    QStringList shops;
    QSqlQuery s = db::runStatement(c, QStringLiteral("SELECT RShopName FROM RShop ORDER BY RShopID"), {});
    while (s.next()) shops << s.value(0).toString();
    const struct {
        const char* name;
        int every;   // months
        int fen;     // the head office's amount; a branch pays less
    } kinds[] = {{"人员工资福利", 1, 4200000}, {"房租水电费", 1, 1250000}, {"通信费", 3, 180000}, {"广告促销费", 6, 600000}};
    for (int shop = 0; shop < shops.size(); ++shop)
        for (int m = 0; m < 24; ++m) {
            // The 25th of each month; the current month is left out until that day is reached.
            const QDate day = firstMonth.addMonths(m).addDays(24);
            if (day > today) break;
            for (const auto& k : kinds) {
                if (m % k.every != 0) continue;
                // The shop with the lowest RShopID pays the full amount, the others 60 percent.
                // The second shop's 房租水电费 for m = 1 is 750000 + 5000 + 1000 = 756000 fen, or
                // 7560.00.
                const int fen = (shop == 0 ? k.fen : k.fen * 6 / 10) + (m % 3) * 5000 + shop * 1000;
                run(QStringLiteral("INSERT INTO glfy (MC, Rshop, Employee, DateOn, Descri, Price) VALUES (?, ?, ?, ?, ?, ?)"),
                    {QString::fromUtf8(k.name), shops[shop], QString::fromUtf8(staff[(shop + m) % 3]),
                     day.toString(Qt::ISODate), QStringLiteral(""), yuan(fen)});
            }
        }
}

}  // namespace zarv::deploy

/*
 * Stores a small fixed exchange between two companies from a table of rows held in memory. load
 * lists the rows, write turns each into an INSERT, and one unit covers them all together with the
 * renumbering at the end. Rows refer to each other by the names and ids in ExchangeDemo, so
 * callers can look them up by the same constants.
 */
#include "deploy/demo/ExchangeDemo.h"

#include <QStringList>

#include "platform/db/Command.h"
#include "platform/db/Dialect.h"

namespace zarv::deploy {

namespace {

// `values` must match `columns` in number and order; nothing here checks it.
struct Row {
    const char* table;
    QStringList columns;
    QVariantList values;
};

// Table and column names go into the SQL text, so they must be fixed words from this code; the
// values are bound, one mark per column.
void write(db::Connection& c, const Row& r) {
    QStringList marks;
    for (qsizetype i = 0; i < r.columns.size(); ++i) marks << QStringLiteral("?");
    db::runStatement(c,
                     QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(QLatin1String(r.table), r.columns.join(u", "), marks.join(u", ")),
                     r.values);
}

}  // namespace

void ExchangeDemo::load(db::Connection& c) {
    using D = ExchangeDemo;
    const QStringList request = {"DCSQID", "CP", "XH", "SN", "Color", "FCF", "JSF", "SQSJ",
                                 "YCSJ", "YCTS", "QTYQ", "Status", "Descri"};
    const QStringList vehicle = {"DCVehicleID", "CP", "XH", "SN", "Color", "Status", "RShop", "DateOff"};
    const QStringList shop = {"RShopName", "CompanyName", "Address", "Phone", "Email"};
    // An invalid QVariant stands for NULL in the rows below.
    const QVariant none;
    // Companies come before their shops, and shops before the requests and vehicles that name
    // them.
    const Row rows[] = {
        {"DCCompany", {"CompanyName"}, {D::kEastCo}},
        {"DCCompany", {"CompanyName"}, {D::kSouthCo}},
        {"DCShop", shop, {D::kEast1, D::kEastCo, "东路1号", " 020111 ", "e1@ex.cn"}},
        {"DCShop", shop, {D::kEast2, D::kEastCo, none, "020222", none}},
        {"DCShop", shop, {D::kSouth, D::kSouthCo, none, "020333", "s@ex.cn"}},
        // Blanks around the texts, no remark.
        {"DCSQ", request, {D::kEastToSouth, "大众", " 桑塔纳 ", "粤A00001", "白", D::kEast1, D::kSouth,
                           "2024-05-01 09:00:00", "2024-05-03", "3", "  带 儿童座椅 ", "请求", none}},
        // No plate; late on the second.
        {"DCSQ", request, {D::kSouthToEast, "丰田", "卡罗拉", none, "黑", D::kSouth, D::kEast1,
                           "2024-05-02 23:59:59", "2024-05-04", "1", "无", "接受", "急"}},
        {"DCSQ", request, {D::kEast2ToSouth, "大众", "捷达", "粤A00003", "白", D::kEast2, D::kSouth,
                           "2024-05-03 08:00:00", "2024-05-05", "2", "无", "拒绝", "无车"}},
        {"DCVehicle", vehicle, {D::kFree, "大众", "桑塔纳", "粤B10001", "白", "待租", D::kEast1, none}},
        {"DCVehicle", vehicle, {D::kOut, "丰田", "卡罗拉", "粤B10002", "黑", "租出", D::kSouth, "2024-05-10 10:00:00"}},
    };
    db::Unit unit(c);
    for (const Row& r : rows) write(c, r);
    const db::Dialect& dialect = db::Dialect::of(c);
    // The ids above were given explicitly, which does not by itself move a database's own counter,
    // such as a PostgreSQL sequence. Without this step new rows could get numbers far below 90001.
    dialect.numberAfterHighest(c, QStringLiteral("DCSQ"), QStringLiteral("DCSQID"));
    dialect.numberAfterHighest(c, QStringLiteral("DCVehicle"), QStringLiteral("DCVehicleID"));
    unit.commit();
}

}  // namespace zarv::deploy

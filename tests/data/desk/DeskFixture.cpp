/*
 * Puts single rows into the jy, ts and zx tables and hands back the key each one got, so a test
 * can go on to change, delete or look up that row. An add helper takes the columns a test varies,
 * fills the others with fixed texts, inserts, and then asks lastId for the highest key. That
 * answer is the new row's only while keys grow with each insert and no other write comes in
 * between.
 */
#include "tests/data/desk/DeskFixture.h"

namespace zarv::test {

namespace {
// Table and key names cannot be bound as parameters, so they go into the statement text. MAX gives
// one row even for an empty table, with NULL in n.
int lastId(const QString& table, const QString& key) {
    ZarvDBCall call;
    call.ExecuteSql(QStringLiteral("SELECT MAX(%1) AS n FROM %2").arg(key, table));
    return call.SqlResultRs().value(QStringLiteral("n")).toInt();
}
}  // namespace

int DeskFixture::addRescue(const QString& customer, const QString& at, const QVariant& shop,
                           const QString& plate) const {
    insert(QStringLiteral("jy"), {{"Customer", customer},
                                  {"Phone", "13800000001"},
                                  {"HireID", "HT20240503090000"},
                                  {"VehicleName", "捷达"},
                                  {"SerialNumber", plate},
                                  {"JYNR", "爆胎"},
                                  {"CLJG", "已换胎"},
                                  {"Employee", "张三"},
                                  {"SLSJ", at},
                                  {"Descri", "  夜间  "},
                                  {"address", "机场路"},
                                  {"Rshop", shop}});
    return lastId(QStringLiteral("jy"), QStringLiteral("JYID"));
}

int DeskFixture::addComplaint(const QString& customer, const QString& at, const QString& complaint,
                              const QVariant& opinion) const {
    // The shop name goes into Employee, which is why a complaint added here turns up in the list
    // of kEast.
    insert(QStringLiteral("ts"), {{"Customer", customer},
                                  {"address", "中山路1号"},
                                  {"Phone", "020-1234567"},
                                  {"TSNR", complaint},
                                  {"CLJG", "已道歉"},
                                  {"Employee", kEast},
                                  {"SLSJ", at},
                                  {"KHYJ", opinion},
                                  {"Descri", "无"}});
    return lastId(QStringLiteral("ts"), QStringLiteral("TSID"));
}

int DeskFixture::addConsultation(const QString& category, const QString& content, const QString& at,
                                 const QString& who) const {
    insert(QStringLiteral("zx"), {{"lx", category},
                                  {"mc", content},
                                  {"dateon", at},
                                  {"zxr", who},
                                  {"phone", "13900000002"},
                                  {"descri", ""}});
    return lastId(QStringLiteral("zx"), QStringLiteral("zxid"));
}

int DeskFixture::idOf(const QString& table, const QString& key, const QString& where, const QVariantList& values) const {
    ZarvDBCall call;
    // The three texts are replaced in one pass, so a % inside where is not taken for a place
    // marker.
    call.ExecuteSql(QStringLiteral("SELECT %1 AS n FROM %2 WHERE %3").arg(key, table, where), values);
    return call.SqlResultRs().value(QStringLiteral("n")).toInt();
}

}  // namespace zarv::test

/*
 * Writes customers straight into the database with SQL and reads single values back, so a test can
 * set up a known state without going through the program's windows. One routine builds an INSERT
 * from fixed and extra columns, and the demo set is five calls of it. Reading back goes by
 * customer number, as does the lookup of a new row's ID, so a test should use each number once.
 */
#include "tests/app/customers/CustomerTest.h"

namespace zarv::test {

// Returns the CustomerID of the new row. The keys of `more` must be real column names other than
// the four fixed ones, since an INSERT may not name a column twice.
int CustomerTest::addCustomer(const QString& kind, const QString& number, const QString& name, const QString& shop,
                              const QVariantMap& more) {
    QStringList columns{QStringLiteral("MyType"), QStringLiteral("CustomerNumber"), QStringLiteral("CustomerName"),
                        QStringLiteral("RShop")};
    QVariantList values{kind, number, name, shop};
    // Name and value are appended together, so the n-th value belongs to the n-th column.
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        columns << it.key();
        values << it.value();
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    // Only names go in as text, the values are bound. Without `more` this gives four columns and
    // (?,?,?,?).
    exec(QStringLiteral("INSERT INTO customer (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')), values);
    exec(QStringLiteral("INSERT INTO jf (CustomerNumber) VALUES (?)"), {number});
    return scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = ?"), {number}).toInt();
}

void CustomerTest::addDemoCustomers() {
    const QString dep = QStringLiteral("个人"), enp = QStringLiteral("企业");
    addCustomer(dep, QStringLiteral("P0001"), QStringLiteral("王小明"), QStringLiteral("东城店"),
                {{"DPhone", "13800000001"}, {"Email", "wxm@example.cn"}, {"CType", "金卡会员"}, {"Discount", "0.9"},
                 {"Status", "使用"}, {"Account", "1200.50"}, {"LRSJ", "2026-03-01"}, {"RHSJ", "2026-03-02"},
                 {"ShenHe", "李审核"}, {"Address", "东城区东四大街1号"}});
    addCustomer(dep, QStringLiteral("P0002"), QStringLiteral("赵丽"), QStringLiteral("西城店"),
                {{"DPhone", "13900000002"}, {"CType", "普卡会员"}, {"Discount", "0.98"}, {"Status", "使用"},
                 {"LRSJ", "2026-05-10"}, {"ShenHe", "周审核"}});
    addCustomer(dep, QStringLiteral("P0003"), QStringLiteral("孙强"), QStringLiteral("东城店"),
                {{"DPhone", "13700000003"}, {"CType", "临时"}, {"Discount", "1"}, {"Status", "暂停"}});
    addCustomer(enp, QStringLiteral("E0001"), QStringLiteral("华北物流有限公司"), QStringLiteral("东城店"),
                {{"DPhone", "13600000004"}, {"Delegate", "陈总"}, {"DJZK", "0.85"}, {"Discount", "0.9"},
                 {"CType", "银卡会员"}, {"Status", "使用"}, {"MyBank", "工商银行"}, {"BankNumber", "6222001"}});
    addCustomer(enp, QStringLiteral("E0002"), QStringLiteral("西山建设集团"), QStringLiteral("西城店"),
                {{"DPhone", "13500000005"}, {"Delegate", "刘总"}, {"DJZK", "0.95"}, {"Discount", "1"},
                 {"CType", "临时"}, {"Status", "使用"}});
}

// A placeholder cannot stand for a column name, so `column` is put into the text and only the
// number is bound.
QVariant CustomerTest::column(const QString& number, const QString& column) const {
    return scalar(QStringLiteral("SELECT %1 FROM customer WHERE CustomerNumber = ?").arg(column), {number});
}

}  // namespace zarv::test

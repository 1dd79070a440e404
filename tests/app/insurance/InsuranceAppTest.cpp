/*
 * Prepares a real database for the insurance tests by adding rows on top of what the repair
 * fixture sets up, and on PostgreSQL removes what a test put into the schema. refuseWrites
 * installs triggers that make the engine itself fail a write, so a test sees how a save behaves
 * when one of its statements is refused; refused_ remembers those tables for TearDown. The
 * remaining helpers drive a window's list by its text, read an amount back in one spelling and
 * catch a print as PDF bytes.
 */
#include "tests/app/insurance/InsuranceAppTest.h"

#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "platform/db/Decimal.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"

namespace zarv::test {

void InsuranceAppTest::SetUp() {
    RepairAppTest::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that call, so it is asked for
    // here before the inserts run.
    if (HasFatalFailure() || IsSkipped()) return;
    exec(QStringLiteral("INSERT INTO safety (SafetyName, Address, PostID, Phone, Contract) "
                        "VALUES ('平安保险', '深圳福田路1号', '518000', '95511', '刘经理')"));
    exec(QStringLiteral("INSERT INTO safety (SafetyName, Address, PostID, Phone, Contract) "
                        "VALUES ('人保财险', '北京西城路2号', '100032', '95518', '赵经理')"));
    exec(QStringLiteral("INSERT INTO safetytype (SafetyTypeName) VALUES ('交强险')"));
    exec(QStringLiteral("INSERT INTO safetytype (SafetyTypeName) VALUES ('商业险')"));
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('张三', '东城店')"));
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('李四', '西城店')"));
    exec(QStringLiteral("INSERT INTO customer (CustomerName, Address, Phone, Email) "
                        "VALUES ('王五', '东路1号', '13900000001', 'w5@mail.cn')"));
    exec(QStringLiteral("INSERT INTO customer (CustomerName, Address, Phone, Email) "
                        "VALUES ('赵六', '西路2号', '13900000002', 'z6@mail.cn')"));
}

void InsuranceAppTest::TearDown() {
    if (isPostgres()) {
        for (const QString& t : refused_)
            raw()->execDirect(QStringLiteral("DROP TRIGGER IF EXISTS refused_%1 ON %1").arg(t));
        // Last, since the triggers depend on the function and PostgreSQL refuses to drop it while
        // one is left.
        if (!refused_.isEmpty()) raw()->execDirect(QStringLiteral("DROP FUNCTION IF EXISTS refuse_write()"));
    }
    RepairAppTest::TearDown();
}

void InsuranceAppTest::refuseWrites(const QString& table) {
    if (isPostgres()) {
        // One function serves every table; refused_ is still empty only at the first call.
        if (refused_.isEmpty())
            raw()->execDirect(QStringLiteral("CREATE FUNCTION refuse_write() RETURNS trigger AS "
                                             "'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE plpgsql"));
        raw()->execDirect(QStringLiteral("CREATE TRIGGER refused_%1 BEFORE INSERT OR UPDATE ON %1 FOR EACH ROW "
                                         "EXECUTE FUNCTION refuse_write()")
                              .arg(table));
    } else {
        // A SQLite trigger takes a single event, hence one per operation.
        for (const char* op : {"INSERT", "UPDATE"})
            exec(QStringLiteral("CREATE TRIGGER refused_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(table, QLatin1String(op)));
    }
    refused_ << table;
}

bool InsuranceAppTest::pick(app::Choice* choice, const QString& text) {
    app::PageList* list = choice->list();
    for (int r = 0; r < list->records()->rowCount(); ++r)
        if (list->cell(r, choice->property()) == text) {
            list->selectRow(r);
            choice->pick();
            return true;
        }
    return false;
}

QString InsuranceAppTest::amount(const QString& sql, const QVariantList& values) const {
    const std::optional<Decimal> d = Decimal::fromVariant(scalar(sql, values));
    return d ? d->normalized().toString() : QStringLiteral("(none)");
}

QByteArray InsuranceAppTest::printed(const std::function<bool()>& print) {
    QByteArray pdf;
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    EXPECT_TRUE(print());
    // The handler holds pdf by reference, so it must be replaced before this function returns.
    report::setPreviewHandler(before);
    return pdf;
}

}  // namespace zarv::test

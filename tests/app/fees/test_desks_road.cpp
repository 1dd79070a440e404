// Two desks on one open contract of the demo data, driven through the windows:
// the head office opens the contract's correction; another desk extends the
// contract by two days with two days' rent; the first desk changes only the
// remarks and saves. The contract then stands as the hand works it out from
// the demo's terms: back two days later at the same hour, two days more
// agreed, the rent and the amount paid each two daily rents higher, the new
// remarks, and no row in the vehicle's ledger before its return.
#include <QDateEdit>
#include <QLineEdit>

#include "app/hire/ContractWindows.h"
#include "app/hire/frmReHire.h"
#include "data/frame/DateText.h"
#include "tests/app/fees/DemoRoad.h"

namespace zarv::test {
namespace {

class DesksRoad : public DemoRoad {};

TEST_F(DesksRoad, ACorrectionSavedAfterAnExtensionKeepsTheExtension) {
    // The demo's first rental: 南城店's first vehicle (京A10075, 200 a day, 3,000 deposit) to
    // customer 10001 from yesterday 09:00, which names the contract; the demo's extension then
    // took 2 × 200 = 400 in cash, and the south shop's contracts moved it to three days from
    // three days ago at 09:12 (its third shop: 09:10 + 2 minutes), back today at 09:12.
    const QDate today = QDate::currentDate();
    const QString pact =
        QStringLiteral("HT") + today.addDays(-1).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("09000010001");
    const Decimal rate = Decimal::fromInt(200);
    const Decimal deposit = Decimal::fromInt(3000);
    const Decimal rent = Decimal::fromInt(600);               // 3 days × 200
    const Decimal paid = Decimal::fromInt(4000);              // 3,000 deposit + 600 rent + 400 extension
    const Decimal extended = Decimal::fromInt(400);           // the demo's extension: 2 × 200
    const QString back = today.toString(Qt::ISODate) + QStringLiteral(" 09:12:00");
    // This desk's extension: two days more at 200 = 400, paid with its own receipt.
    const Decimal twoDays = Decimal::fromInt(400);
    const QString later = today.addDays(2).toString(Qt::ISODate) + QStringLiteral(" 09:12:00");

    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->OpenPage(QStringLiteral("在租合同信息"));
    app::PageList* list = m->list(QStringLiteral("lstOnHire"));
    int row = -1;
    for (int r = 0; r < list->records()->rowCount(); ++r)
        if (list->cell(r, "PactID") == pact) row = r;
    ASSERT_GE(row, 0) << qPrintable(pact);
    list->selectRow(row);
    const int id = scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {pact}).toInt();
    const auto receipts = [&] {
        return money(scalar(QStringLiteral("SELECT COALESCE(SUM(sk), 0) FROM skjl WHERE BH = ?"), {pact}).toString());
    };
    const auto count = [&](const char* sql) { return scalar(QString::fromUtf8(sql), {pact}).toInt(); };
    ASSERT_EQ(receipts(), extended);

    app::hire::frmOnHireModify first(m->context(QStringLiteral("lstOnHire")));
    const auto box = [](QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    EXPECT_EQ(money(box(&first, "Text11")->text()), rate);
    EXPECT_EQ(money(box(&first, "Text14")->text()), Decimal::fromInt(3));
    EXPECT_EQ(money(box(&first, "Text15")->text()), rent);
    EXPECT_EQ(money(box(&first, "Text13")->text()), paid);
    EXPECT_EQ(box(&first, "Text7")->text(), back);

    {
        app::hire::frmReHire other(m->context(), pact);
        other.until()->setDate(today.addDays(2));
        box(&other, "Text3")->setText(twoDays.toString());
        script->buttons = {ui::Yes};
        other.commit();
        ASSERT_EQ(shown().last(), QStringLiteral("续租成功。"));
    }

    box(&first, "Text23")->setText(QStringLiteral("客户要求开具发票"));
    script->buttons = {ui::Yes};
    first.save();
    ASSERT_EQ(first.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));

    const auto stored = [&](const char* sql) { return scalar(QString::fromUtf8(sql), {id}); };
    EXPECT_EQ(readDateText(stored("SELECT DateOffYuJu FROM hire WHERE HireID = ?"))->isoDateTime(), later);
    EXPECT_EQ(money(stored("SELECT ZCTS FROM hire WHERE HireID = ?").toString()), Decimal::fromInt(5));  // 3 + 2 days
    EXPECT_EQ(money(stored("SELECT HireFee FROM hirefee WHERE HireID = ?").toString()),
              Decimal::fromInt(1000));  // 600 + 400
    EXPECT_EQ(money(stored("SELECT yj FROM hirefee WHERE HireID = ?").toString()),
              Decimal::fromInt(4400));  // 4,000 + 400
    EXPECT_EQ(money(stored("SELECT XHireFee FROM hirefee WHERE HireID = ?").toString()),
              Decimal::fromInt(800));  // the demo's 400 + this desk's 400
    EXPECT_EQ(money(stored("SELECT Deposit FROM hirefee WHERE HireID = ?").toString()), deposit);
    EXPECT_EQ(stored("SELECT Descriptio FROM hire WHERE HireID = ?").toString().trimmed(), QStringLiteral("客户要求开具发票"));
    // The extension's receipt is the one money the two desks took: 400 + 400 in two receipts.
    EXPECT_EQ(receipts(), Decimal::fromInt(800));
    EXPECT_EQ(count("SELECT COUNT(*) FROM skjl WHERE BH = ?"), 2);
    // The vehicle's ledger takes the contract's rows at its return, none before.
    EXPECT_EQ(count("SELECT COUNT(*) FROM yzhs WHERE BH = ?"), 0);
}

}  // namespace
}  // namespace zarv::test

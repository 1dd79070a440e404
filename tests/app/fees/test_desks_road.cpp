// Two desks on one open contract of the demo data, driven through the windows:
// the head office opens the contract's correction; another desk extends the
// contract by two days with two days' rent; the first desk changes only the
// remarks and saves. The contract then stands as the hand works it out from its
// terms: back two days later at the same hour, two days more agreed, the rent
// and the amount paid each two daily rents higher, the new remarks.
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
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->OpenPage(QStringLiteral("在租合同信息"));
    app::PageList* list = m->list(QStringLiteral("lstOnHire"));
    ASSERT_GT(list->records()->rowCount(), 0);
    list->selectRow(0);
    const QString pact = list->cell(0, "PactID");
    const int id = scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {pact}).toInt();

    app::hire::frmOnHireModify first(m->context(QStringLiteral("lstOnHire")));
    const auto box = [](QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    const Decimal rate = money(box(&first, "Text11")->text());
    const Decimal days = money(box(&first, "Text14")->text());
    const Decimal rent = money(box(&first, "Text15")->text());
    const Decimal paid = money(box(&first, "Text13")->text());
    const std::optional<DateText> back = readDateText(box(&first, "Text7")->text());
    ASSERT_TRUE(back.has_value());
    const Decimal twoDays = rate + rate;
    const auto receipts = [&] {
        return money(scalar(QStringLiteral("SELECT COALESCE(SUM(sk), 0) FROM skjl WHERE BH = ?"), {pact}).toString());
    };
    const Decimal receivedBefore = receipts();

    {
        app::hire::frmReHire other(m->context(), pact);
        other.until()->setDate(back->date.addDays(2));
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
    const DateText later{back->date.addDays(2), back->time, true};
    EXPECT_EQ(readDateText(stored("SELECT DateOffYuJu FROM hire WHERE HireID = ?"))->isoDateTime(), later.isoDateTime());
    EXPECT_EQ(money(stored("SELECT ZCTS FROM hire WHERE HireID = ?").toString()), days + Decimal::fromInt(2));
    EXPECT_EQ(money(stored("SELECT HireFee FROM hirefee WHERE HireID = ?").toString()), rent + twoDays);
    EXPECT_EQ(money(stored("SELECT yj FROM hirefee WHERE HireID = ?").toString()), paid + twoDays);
    EXPECT_EQ(stored("SELECT Descriptio FROM hire WHERE HireID = ?").toString().trimmed(), QStringLiteral("客户要求开具发票"));
    // The extension's receipt is the one money the two desks took.
    EXPECT_EQ(receipts(), receivedBefore + twoDays);
}

}  // namespace
}  // namespace zarv::test

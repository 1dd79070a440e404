// A vehicle swap: the settlement re-prices the days actually used by the
// shared tariff, its submit settles the running contract and only then lets
// the clerk choose the new vehicle, which must stand in the user's shop; the
// new contract is stored through the renting-out commit and prints.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/main/PageList.h"
#include "app/reports/Reports.h"
#include "app/returns/Settle.h"
#include "app/returns/frmHCJS.h"
#include "app/returns/frmXC.h"
#include "app/returns/frmXCDet.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/app/returns/ReturnTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::returns::frmHCJS;
using app::returns::frmXC;
using app::returns::frmXCDet;

class Swap : public ReturnTest {
protected:
    std::unique_ptr<frmHCJS> settlement() {
        const app::returns::SwapCustomer c{kEast, QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("Sedan"),
                                           QStringLiteral("1001"), QStringLiteral("王五")};
        return std::make_unique<frmHCJS>(app::WindowContext{}, c);
    }
    static QString label(const QWidget& w, const char* name) {
        return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    static int rowOf(app::PageList* list, const QString& plate) {
        for (int r = 0; r < list->records()->rowCount(); ++r)
            if (list->records()->text(r, 1) == plate) return r;
        return -1;
    }
};

struct Tier {
    const char* mode;      // "自驾" or "代驾"
    const char* contract;  // the tier the contract was made with
    const char* discount;
    const char* rateBox;
    const char* rate;
    const char* back;  // out 2024-05-01 09:00
    const char* tier;
    const char* rent;
};

TEST_F(Swap, TheSettlementPricesTheDaysUsedByTheTariff) {
    open(QStringLiteral("东城店"));
    const Tier cases[] = {
        {"自驾", "1-7日租", "0.5", "Text54", "105", "2024-05-01 15:00:00", "1-7日租", "52"},
        {"自驾", "1-7日租", "0.5", "Text54", "107", "2024-05-02 09:00:00", "1-7日租", "54"},
        {"自驾", "1-7日租", "1", "Text55", "2000", "2024-06-05 09:00:00", "月租", "2333.33"},
        {"自驾", "1-7日租", "1", "Text53", "1200", "2024-05-30 09:00:00", "8-29日租", "34800"},
        {"代驾", "日租", "1", "Text59", "300", "2024-05-30 09:00:00", "日租", "8700"},
        {"代驾", "日租", "1", "Text60", "8000", "2024-05-31 09:00:00", "月租", "8000"},
        {"代驾", "半日租", "1", "Text58", "80", "2024-05-01 13:00:00", "半日租", "80"},
    };
    for (const Tier& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.rate + c.back);
        auto w = settlement();
        w->findChild<QLabel*>(QStringLiteral("Label67"))->setText(QString::fromUtf8(c.mode));
        w->box("Text13")->setText(QString::fromUtf8(c.contract));
        w->box(QString::fromUtf8(c.mode) == QStringLiteral("自驾") ? "Text11" : "Text65")->setText(QString::fromLatin1(c.discount));
        w->box(c.rateBox)->setText(QString::fromLatin1(c.rate));
        w->box("Text12")->setText(QString::fromLatin1(c.back));
        w->box("Text1")->setText(QStringLiteral("9000"));
        w->box("Text5")->setText(QStringLiteral("30"));
        w->calculate();
        EXPECT_EQ(label(*w, "Label97"), QString::fromUtf8(c.tier));
        EXPECT_EQ(boxText(w->fees(), "Text64"), QString::fromLatin1(c.rent));
    }
}

TEST_F(Swap, AnEndBeforeTheStartIsRefused) {
    open(QStringLiteral("东城店"));
    auto w = settlement();
    w->box("Text12")->setText(QStringLiteral("2024-04-30 09:00:00"));
    w->box("Text1")->setText(QStringLiteral("9000"));
    w->box("Text5")->setText(QStringLiteral("30"));
    script->shown.clear();
    w->calculate();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("时间错误")});
    EXPECT_EQ(boxText(w->fees(), "Text64"), QStringLiteral("0.00"));

    // Changed to before the start after a computation, the submit refuses it and stores nothing.
    w->box("Text12")->setText(QStringLiteral("2024-05-02 09:00:00"));
    ASSERT_TRUE(w->calculate());
    w->box("Text12")->setText(QStringLiteral("2024-04-30 09:00:00"));
    submitStops(*w, "Command1", QStringLiteral("时间错误"));
}

TEST_F(Swap, AChangeSinceTheComputationIsComputedAnewBeforeAnythingIsStored) {
    open(QStringLiteral("东城店"));
    auto w = settlement();
    w->box("Text54")->setText(QStringLiteral("100"));  // 1-7 days at 100, discount 0.5
    w->box("Text12")->setText(QStringLiteral("2024-05-02 09:00:00"));
    w->box("Text1")->setText(QStringLiteral("9000"));
    w->box("Text5")->setText(QStringLiteral("30"));
    ASSERT_TRUE(w->calculate());
    EXPECT_EQ(boxText(w->fees(), "Text64"), QStringLiteral("50"));
    w->box("Text12")->setText(QStringLiteral("2024-05-03 09:00:00"));  // a day more
    submitStops(*w, "Command1", app::returns::kRecomputed);
    EXPECT_EQ(label(*w, "Label102"), QStringLiteral("2"));
    EXPECT_EQ(boxText(w->fees(), "Text64"), QStringLiteral("100"));

    script->buttons = {ui::Yes};
    w->submit();
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled()) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT f.HireFee FROM hirefee f JOIN hire h ON h.HireID = "
                                                         "f.HireID WHERE h.PactID = ?"),
                                          {kEast}))
                  ->toString(),
              QStringLiteral("100"));
}

TEST_F(Swap, ASettledSwapTakesAVehicleOfTheShopAndStoresTheNewContract) {
    open(QStringLiteral("东城店"));
    const int westFree = vehicle(QStringLiteral("京A10004"), sedan, QStringLiteral("西城店"));
    auto w = settlement();
    QPushButton* choose = w->findChild<QPushButton*>(QStringLiteral("Command3"));
    EXPECT_FALSE(choose->isEnabled());  // nothing chosen before the running contract is settled
    w->box("Text12")->setText(QStringLiteral("2024-05-01 10:00:00"));
    w->box("Text1")->setText(QStringLiteral("9000"));
    w->box("Text5")->setText(QStringLiteral("30"));
    w->fees()->box("Text64")->setText(QStringLiteral("400"));  // 300 paid ahead, 50 held: 150 owed
    ASSERT_EQ(w->fees()->balanceCaption()->text(), QStringLiteral("补交金额(元)"));
    w->fees()->box("Text30")->setText(QStringLiteral("100"));
    script->buttons = {ui::Yes};
    w->submit();
    ASSERT_TRUE(choose->isEnabled()) << qPrintable(shown().join(u'|'));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM hire WHERE PactID = ?"), {kEast}).toString(), QStringLiteral("完成"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sk FROM skjl WHERE BH = ?"), {kEast}).toDouble(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT YK FROM fktx WHERE HTBH = ? AND YK > 0"), {kEast}).toDouble(), 50);

    QString refused;
    QString stored;
    onModal<frmXC>([&](frmXC* choice) {
        app::PageList* list = choice->list();
        list->selectRow(rowOf(list, QStringLiteral("京A10004")));
        script->shown.clear();
        choice->clicked();
        refused = shown().join(u'|');
        list->selectRow(rowOf(list, QStringLiteral("京A10003")));
        onModal<frmXCDet>([&](frmXCDet* contract) {
            contract->returnDay()->setDate(QDate::currentDate().addDays(3));
            contract->box("Text2")->setText(QStringLiteral("5000"));
            contract->box("Text3")->setText(QStringLiteral("35"));
            contract->calculate();  // 3 days at 125, half price; the model's deposit 1000
            EXPECT_EQ(contract->box("Text8")->text(), QStringLiteral("188"));
            EXPECT_EQ(contract->box("Text9")->text(), QStringLiteral("1188"));
            script->buttons = {ui::Yes};
            contract->commit();
            stored = contract->box("Text5")->text();
            EXPECT_FALSE(contract->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled())
                << qPrintable(shown().join(u'|'));
        });
        choice->clicked();
    });
    w->chooseVehicle();
    EXPECT_EQ(refused, QStringLiteral("所选车辆不在当前店面，请先执行调配流程或者另选其它车辆。"));
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID FROM hire WHERE PactID = ?"), {stored}).toInt(), spare);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CYL || '/' || HireModal FROM hire WHERE PactID = ?"), {stored}).toString(),
              QStringLiteral("35/1-7日租"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZCTS FROM hire WHERE PactID = ?"), {stored}).toDouble(), 3);
    EXPECT_EQ(vehicleStatus(spare), QStringLiteral("租出"));
    EXPECT_EQ(vehicleStatus(westFree), QStringLiteral("待租"));

    // The new contract prints with its own days.
    const report::Design* d = reports::library().design(QStringLiteral("drpHT"));
    report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, d->environment);
    env.run(d->command, {stored});
    const QByteArray pdf = report::renderPdf(*d, env.rows(d->command), QDateTime::currentDateTime());
    report::DataEnvironment::release(reports::kEnv1);
    keepPagePng(pdf, QStringLiteral("swap-drpHT"));
    EXPECT_TRUE(squeezed(pdfPages(pdf).join(QString())).contains(QStringLiteral("京A10003")));
}

}  // namespace
}  // namespace zarv::test

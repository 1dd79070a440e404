// The extension of an open contract: the finder by the shop rule, the number
// dialog, the extension to the picked day at the start's time of day with its
// cash receipt and its confirmation, the refusals (settled, before the planned
// return, an extra rent empty, of letters or negative, a reservation in the
// way) that store nothing, the extended days and rent on the contract pages,
// the extension sheet of the extended contract, and the right on both ways in.
#include <QDateEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/PageList.h"
#include "app/hire/frmReHire.h"
#include "app/reports/Reports.h"
#include "platform/db/Decimal.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/app/hire/ContractPagesTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::hire::frmReHire;
using app::hire::frmReHireDialog;
using app::hire::frmRHCZ;

const QString kOpen = QStringLiteral("HT20240501090500");  // east, from 2024-05-01 09:05 to 05-04 09:05
const QString kOldForm = QStringLiteral("HT20240502100000");  // west
const QString kSettled = QStringLiteral("HT20240401080000");

class Extension : public ContractPages {
protected:
    void SetUp() override {
        ContractPages::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        open(QStringLiteral("总部"));
    }
    void TearDown() override {
        report::DataEnvironment::release(reports::kEnv3);
        ContractPages::TearDown();
    }
    std::unique_ptr<frmReHire> window(const QString& pact) {
        return std::make_unique<frmReHire>(main->context(), pact);
    }
    static QString text(QWidget* w, const char* name) {
        return w->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    static void type(QWidget* w, const char* name, const QString& t) {
        w->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(t);
    }
    QString stored(const QString& pact) const {
        return scalar(QStringLiteral("SELECT h.DateOffYuJu FROM hire h WHERE h.PactID = ?"), {pact}).toString() + u'|' +
               Decimal::fromVariant(scalar(QStringLiteral("SELECT f.XHireFee FROM hirefee f JOIN hire h ON h.HireID = "
                                                          "f.HireID WHERE h.PactID = ?"),
                                           {pact}))
                   .value_or(Decimal())
                   .toString() +
               u'|' +
               Decimal::fromVariant(scalar(
                   QStringLiteral("SELECT f.yj FROM hirefee f JOIN hire h ON h.HireID = f.HireID WHERE h.PactID = ?"), {pact}))
                   .value_or(Decimal())
                   .toString() +
               u'|' + scalar(QStringLiteral("SELECT COUNT(*) FROM skjl WHERE BH = ?"), {pact}).toString();
    }
};

TEST_F(Extension, TheFinderListsOpenContractsByTheShopRuleAndHandsThePickBack) {
    QLineEdit target;
    {
        frmRHCZ finder(main->context(), &target);
        EXPECT_EQ(finder.list()->records()->rowCount(), 2);
        type(&finder, "Text2", QStringLiteral("王"));
        ASSERT_EQ(finder.list()->records()->rowCount(), 1);
        EXPECT_EQ(finder.list()->records()->text(0, 2), QStringLiteral("京A10001"));
        finder.pick();  // nothing selected: nothing handed back
        EXPECT_EQ(target.text(), QString());
        finder.list()->selectRow(0);
        finder.pick();
        EXPECT_EQ(target.text(), kOpen);
    }
    open(QStringLiteral("西城店"));
    frmRHCZ west(main->context(), &target);
    ASSERT_EQ(west.list()->records()->rowCount(), 1);
    EXPECT_EQ(west.list()->records()->text(0, 0), kOldForm);
}

TEST_F(Extension, TheDialogOpensTheExtensionOfAKnownNumberOnly) {
    frmReHireDialog d(main->context());
    d.ok();
    EXPECT_EQ(shown(), QStringList{"未知的合同编号"});
    d.number()->setText(kOpen);
    QString loaded;
    onModal<frmReHire>([&](frmReHire* w) { loaded = text(w, "Text6") + u'|' + text(w, "Text7"); });
    d.ok();
    EXPECT_EQ(loaded, kOpen + QStringLiteral("|2024-05-01 09:05:00"));
}

TEST_F(Extension, ExtendsToThePickedDayAtTheStartsTimeWithACashReceipt) {
    auto w = window(kOpen);
    EXPECT_EQ(text(w.get(), "Text8"), QStringLiteral("2024-05-04 09:05:00"));
    EXPECT_EQ(text(w.get(), "Text13"), QStringLiteral("日租"));
    EXPECT_EQ(text(w.get(), "Text3"), QStringLiteral("0.00"));
    EXPECT_EQ(w->customer()->records()->text(0, 0), QStringLiteral("王五"));
    EXPECT_EQ(w->vehicle()->records()->text(0, 1), QStringLiteral("京A10001"));
    EXPECT_EQ(w->until()->date(), QDate::currentDate());
    EXPECT_EQ(w->box("Combo1")->currentText(), QStringLiteral("员工u1"));

    type(w.get(), "Text3", QStringLiteral("abc"));  // letters stay as typed until the commit refuses them
    EXPECT_EQ(text(w.get(), "Text3"), QStringLiteral("abc"));

    // No at the question writes nothing.
    w->until()->setDate(QDate(2024, 5, 20));
    type(w.get(), "Text3", QStringLiteral("150"));
    script->buttons = {ui::No};
    w->commit();
    EXPECT_EQ(stored(kOpen), QStringLiteral("2024-05-04 09:05:00|0|0|0"));

    script->buttons = {ui::Yes};
    script->shown.clear();
    w->commit();
    EXPECT_EQ(stored(kOpen), QStringLiteral("2024-05-20 09:05:00|150|150|1"));
    EXPECT_EQ(shown(), (QStringList{"您是否确定要提交该项记录", "续租成功。"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Employee || '/' || SKFS || '/' || CusBH || '/' || CusName "
                                    "FROM skjl WHERE BH = ?"),
                     {kOpen})
                  .toString(),
              QStringLiteral("员工u1/现金方式/1001/王五"));
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT sk FROM skjl WHERE BH = ?"), {kOpen}))->toString(),
              QStringLiteral("150"));
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());

    // The extension sheet of the contract as the database now holds it.
    const report::Design* d = reports::library().design(QStringLiteral("drpHireCarRe"));
    report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, d->environment);
    env.run(d->command, {kOpen});
    const QByteArray pdf = report::renderPdf(*d, env.rows(d->command), QDateTime::currentDateTime());
    ASSERT_EQ(pdfPages(pdf).size(), 1);
    const QString drawn = squeezed(pdfDrawnText(pdf));
    EXPECT_TRUE(drawn.contains(QStringLiteral("车辆续租细节表"))) << qPrintable(drawn);
    // The new planned return under "续租至", the readings under theirs, the days agreed (3 and
    // the 16 of the extension) under "出车天数" and the rent total with the extra rent.
    for (const char* pair : {"续租至2024-05-2009:05:00", "出车公里数8800", "出车油量40", "出车天数19", "租金(元)450"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(pair))) << pair << " in " << qPrintable(drawn);
}

// The extra rent shows its two places once typed, and after "续租成功" the window shows
// the paid rent and the planned return as stored: 300 paid, 150.5 more, 450.50.
TEST_F(Extension, TheTypedRentShowsItsPlacesAndTheStoredExtensionIsShown) {
    exec(QStringLiteral("UPDATE hirefee SET yj = 300 WHERE HireID = (SELECT HireID FROM hire WHERE PactID = ?)"), {kOpen});
    auto w = window(kOpen);
    EXPECT_EQ(text(w.get(), "Text10"), QStringLiteral("300.00"));
    QLineEdit* extra = w->findChild<QLineEdit*>(QStringLiteral("Text3"));
    const struct {
        const char* typed;
        const char* shown;  // once the clerk leaves the box
    } cases[] = {{"150.5", "150.50"}, {"80", "80.00"}, {" 7.8", "7.80"}, {"abc", "abc"}};
    for (const auto& c : cases) {
        extra->setText(QString::fromLatin1(c.typed));
        Q_EMIT extra->editingFinished();
        EXPECT_EQ(extra->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    w->until()->setDate(QDate(2024, 5, 20));
    extra->setText(QStringLiteral("150.5"));
    script->buttons = {ui::Yes};
    w->commit();
    EXPECT_EQ(stored(kOpen), QStringLiteral("2024-05-20 09:05:00|150.5|450.5|1"));
    EXPECT_EQ(text(w.get(), "Text3"), QStringLiteral("150.50"));
    EXPECT_EQ(text(w.get(), "Text10"), QStringLiteral("450.50"));
    EXPECT_EQ(text(w.get(), "Text8"), QStringLiteral("2024-05-20 09:05:00"));
}

TEST_F(Extension, RefusalsStoreNothing) {
    // A reservation of the east vehicle from the 10th.
    exec(QStringLiteral("INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, Status) "
                        "VALUES ('YD1', ?, ?, '2024-05-10 09:00:00', '2024-05-12 09:00:00', '确认')"),
         {east, zhao});
    struct Case {
        const char* what;
        QString pact;
        QDate until;
        const char* extra;
        QString message;
        int answers;  // questions answered Yes
    };
    const Case cases[] = {
        {"a settled contract", kSettled, QDate(2024, 5, 20), "10", QStringLiteral("该合同已经结算，不能续租。"), 0},
        {"before the planned return", kOpen, QDate(2024, 5, 3), "10",
         QStringLiteral("时间错误:续租至的时间不能小于原来还车时间！"), 1},
        {"a negative extra rent", kOpen, QDate(2024, 5, 8), "-5", QStringLiteral("续交租金不能为负数。"), 0},
        {"letters for the extra rent", kOpen, QDate(2024, 5, 8), "abc", QStringLiteral("类型错误"), 0},
        {"no extra rent", kOpen, QDate(2024, 5, 8), "", QStringLiteral("续交租金不能为空"), 0},
        {"into a reservation", kOpen, QDate(2024, 5, 10), "10",
         QStringLiteral("该车在续租期内已被预定，不能续租到所选日期。"), 1},
    };
    for (const Case& c : cases) {
        const QString before = stored(c.pact);
        auto w = window(c.pact);
        w->until()->setDate(c.until);
        type(w.get(), "Text3", QString::fromLatin1(c.extra));
        script->shown.clear();
        script->buttons = std::deque<int>(c.answers, ui::Yes);
        w->commit();
        EXPECT_EQ(shown().value(c.answers), c.message) << c.what;
        EXPECT_EQ(stored(c.pact), before) << c.what;
        EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled()) << c.what;
    }
    // The picker went back to today after the date refusal; up to the day before the reservation passes.
    auto w = window(kOpen);
    w->until()->setDate(QDate(2024, 5, 9));
    script->buttons = {ui::Yes};
    w->commit();
    EXPECT_EQ(stored(kOpen), QStringLiteral("2024-05-09 09:05:00|0|0|1"));
}

TEST_F(Extension, TheContractPagesShowTheExtendedDaysAndRent) {
    // 3 days at 280 (rent 840), two days more for 560.
    exec(QStringLiteral("UPDATE hire SET RZJ = 280 WHERE PactID = ?"), {kOpen});
    exec(QStringLiteral("UPDATE hirefee SET HireFee = 840 WHERE HireID = (SELECT HireID FROM hire WHERE PactID = ?)"),
         {kOpen});
    auto w = window(kOpen);
    w->until()->setDate(QDate(2024, 5, 6));
    type(w.get(), "Text3", QStringLiteral("560"));
    script->buttons = {ui::Yes};
    w->commit();
    main->OpenPage(QStringLiteral("在租合同信息"));
    EXPECT_EQ(column(0), kOpen + QStringLiteral(",") + kOldForm);
    EXPECT_EQ(column(9), QStringLiteral("5,2"));    // "租车天数"
    EXPECT_EQ(column(12), QStringLiteral("1400.00,"));  // "租金(元)"

    exec(QStringLiteral("UPDATE hire SET Status = '完成', DateOff = '2024-05-06 09:05:00' WHERE PactID = ?"), {kOpen});
    main->OpenPage(QStringLiteral("结算合同信息"));
    const QStringList pacts = column(0, "lstCusOrdHis").split(u',');
    const int row = pacts.indexOf(kOpen);
    ASSERT_GE(row, 0) << qPrintable(pacts.join(u','));
    EXPECT_EQ(column(11, "lstCusOrdHis").split(u',').value(row), QStringLiteral("5"));
    EXPECT_EQ(column(14, "lstCusOrdHis").split(u',').value(row), QStringLiteral("1400.00"));
}

TEST_F(Extension, TheMenuGoesFromTheFinderToTheExtensionAndNeedsTheRight) {
    // A cancelled finder opens nothing.
    bool opened = false;
    onModal<frmRHCZ>([](frmRHCZ*) {});
    main->menuClicked(3);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    onModal<frmRHCZ>([](frmRHCZ* f) {
        f->list()->selectRow(0);
        f->pick();
    });
    onModal<frmReHire>([&](frmReHire* w) { opened = text(w, "Text6") == kOpen; });
    main->menuClicked(3);
    EXPECT_TRUE(opened);

    open(QStringLiteral("东城店"), {46});
    script->shown.clear();
    app::showWindow(main->context(), QStringLiteral("frmReHire"));
    app::showWindow(main->context(), QStringLiteral("frmReHireDialog"));
    EXPECT_EQ(shown(), (QStringList{"权限限制", "权限限制"}));
}

}  // namespace
}  // namespace zarv::test

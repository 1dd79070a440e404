// The rental-history, on-hire and vehicle print dialogs as the report menu
// opens them, over a small fleet with settled and open contracts and the
// deployment's own procedures: each row of a dialog's table is a case of
// criterion values -> design, environment and the contracts or plates the
// printed pages show.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "app/customers/CompanyWindows.h"
#include "app/customers/frmCusDepAdd.h"
#include "app/main/frmMain.h"
#include "app/reports/PrintDialog.h"
#include "app/reports/Reports.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/hire/HireTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// A fixed print time for every rendering, so that a page showing when it was printed does not
// change from run to run.
const QDateTime kPrinted(QDate(2024, 5, 1), QTime(14, 30, 0));

// Open contracts are dated relative to today, because being due or overdue depends on the day of
// the run. On 2024-05-01, day(-1) gives 2024-04-30.
QString day(int offset) { return QDate::currentDate().addDays(offset).toString(QStringLiteral("yyyy-MM-dd")); }

// Four settled contracts of two customers on three vehicles of two models, and
// three open ones: due today, overdue since yesterday, due in five days.
class PrintWindows : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp returns only from that function, so it has
        // to be looked for here before any row is inserted.
        if (HasFatalFailure() || IsSkipped()) return;
        // The only vehicle with status 租出, at the same shop as the first one. The vehicle cases
        // rely on this: 租出 finds this plate alone, and 西城店 finds only 京A10002.
        wagon = vehicle(QStringLiteral("京B30001"), model(QStringLiteral("Beta"), QStringLiteral("Wagon")),
                        QStringLiteral("东城店"), QStringLiteral("租出"));
        // Repainting 京A10002 leaves 京A10001 and 京B30001 as the white ones, which is what the
        // colour case expects to print.
        exec(QStringLiteral("UPDATE vehicleitem SET Color = '黑' WHERE VehicleItemID = ?"), {west});
        // The sums are chosen so that each total identifies its contracts: the two on this vehicle
        // give 300 + 150 = 450, and all four settled ones give 750. Changing a date or a sum here
        // changes the expected rows of several tests.
        contract("HT-S1", wang, east, "2024-03-01 09:00:00", "2024-03-10 12:00:00", "完成", "300");
        contract("HT-S2", wang, west, "2024-03-12 09:00:00", "2024-03-20 18:00:00", "完成", "200");
        contract("HT-S3", li, east, "2024-04-01 09:00:00", "2024-04-05 10:00:00", "完成", "150");
        contract("HT-S4", li, wagon, "2024-04-10 09:00:00", "2024-04-15 10:00:00", "完成", "100");
        // The empty strings leave the return time, status and sum null, which is how an open
        // contract is stored here; only the due time is given.
        contract("HT-O1", wang, east, day(-2) + QStringLiteral(" 09:00:00"), QString(), QString(), QString(),
                 day(0) + QStringLiteral(" 18:00:00"));
        contract("HT-O2", li, west, day(-5) + QStringLiteral(" 09:00:00"), QString(), QString(), QString(),
                 day(-1) + QStringLiteral(" 09:00:00"));
        contract("HT-O3", zhao, wagon, day(-1) + QStringLiteral(" 09:00:00"), QString(), QString(), QString(),
                 day(5) + QStringLiteral(" 09:00:00"));
        main = mainFor(rightsText());
        ASSERT_NE(main, nullptr);
        // The handler takes the place of the preview window, so a click on a print button returns
        // without anyone closing a dialog. It captures this fixture and so must be removed before
        // the fixture goes.
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            Shown s;
            s.design = r.design.name;
            s.title = r.dialog.windowTitle();
            // The environment can only be seen while the preview is being handled; the tests check
            // that it no longer exists once the click has returned. If several existed, the last
            // in this list would be recorded.
            for (const QString& env : {reports::kEnv1, reports::kEnv2, reports::kEnv3})
                if (report::DataEnvironment::exists(env)) s.environment = env;
            // The design is rendered to a PDF and its text read back, so the tests compare what
            // the pages really print and not the rows handed to the report.
            s.pages = pdfPages(report::renderPdf(r.design, r.data, kPrinted));
            if (keep) keepPagePng(report::renderPdf(r.design, r.data, kPrinted), r.design.name);
            shown << s;
        });
    }
    void TearDown() override {
        // Puts back the handler that SetUp replaced, before the base class takes down what the
        // dialogs ran on.
        report::setPreviewHandler(previous_);
        HireTest::TearDown();
    }

    // Inserts a contract and its fee row. An empty off, status or sum is stored as null, and an
    // empty due falls back to off, so a settled contract counts as due when it came back.
    void contract(const char* pact, int customer, int vehicleId, const QString& on, const QString& off,
                  const QString& status, const QString& sum, const QString& due = QString()) {
        exec(QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOff, DateOffYuJu, Status, "
                            "Descriptio) VALUES (?, ?, ?, ?, ?, ?, ?, '')"),
             {customer, vehicleId, QString::fromLatin1(pact), on, off.isEmpty() ? QVariant() : QVariant(off),
              due.isEmpty() ? QVariant(off) : QVariant(due), status.isEmpty() ? QVariant() : QVariant(status)});
        // The fee row finds its contract by number instead of by a returned key, so each number
        // may be used once only: a repeated one would give the earlier contract a second fee row.
        exec(QStringLiteral("INSERT INTO hirefee (HireID, SumFee, Deposit, HireFee) SELECT HireID, ?, 1000, 180 FROM hire "
                             "WHERE PactID = ?"),
             {sum.isEmpty() ? QVariant() : QVariant(sum), QString::fromLatin1(pact)});
    }

    // Opens a dialog by its window name, as the menu would, and shows it, since the visibility
    // checks are meaningless on a hidden window. It returns null after a recorded failure because
    // ASSERT cannot be used in a function that returns a value; callers assert on the result.
    std::unique_ptr<reports::PrintDialog> dialog(const char* name) {
        std::unique_ptr<QDialog> w = app::createWindow(QString::fromLatin1(name), main->context());
        auto* d = dynamic_cast<reports::PrintDialog*>(w.get());
        EXPECT_NE(d, nullptr) << name;
        if (!d) return nullptr;
        // Ownership is given up only after the cast has succeeded; on the early return above, w
        // still owns the window and deletes it.
        w.release();
        d->show();
        return std::unique_ptr<reports::PrintDialog>(d);
    }
    template <class W>
    W* child(QWidget& w, const char* name) {
        // Searches nested children too. The name must belong to a widget of type W, because
        // callers use the result without testing it.
        W* c = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Looks the control up as a plain widget and then picks the call by its real type, so a table
    // row can name a combo box or a line edit alike. A widget of another type is left unchanged.
    void setText(QWidget& d, const char* name, const char* text) {
        QWidget* w = child<QWidget>(d, name);
        if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(QString::fromUtf8(text));
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(QString::fromUtf8(text));
    }
    void setDate(QWidget& d, const char* name, const char* date) {
        child<QDateEdit>(d, name)->setDate(QDate::fromString(QString::fromLatin1(date), Qt::ISODate));
    }
    // The contract numbers, or else the plates, the pages show, in print order.
    QStringList printed(const QRegularExpression& what) const {
        QStringList out;
        if (shown.isEmpty()) return out;
        // Reads only the latest preview. Joining the pages with a line break keeps the end of one
        // from running into the start of the next, and repeated numbers are kept, so a contract
        // printed twice shows up as a difference.
        auto it = what.globalMatch(shown.last().pages.join(u'\n'));
        while (it.hasNext()) out << it.next().captured(0);
        return out;
    }
    QString pageText() const { return shown.isEmpty() ? QString() : shown.last().pages.join(u'\n'); }

    // What one preview showed, held as values so that it can be examined after the request and its
    // dialog are gone.
    struct Shown {
        QString design, title, environment;
        QStringList pages;
    };
    // One entry for each preview. Tests that click repeatedly clear it before each click, so a
    // size of 1 proves that this click opened exactly one preview.
    QVector<Shown> shown;
    // Set by a test that also wants its page saved as an image; the other tests skip the second
    // rendering.
    bool keep = false;
    int wagon = 0;

private:
    report::PreviewHandler previous_;
};

// The line of the page that holds the text, both without white space.
QString line(const QString& page, const char* text) {
    // Only the page's line is squeezed, so the text must be passed without spaces. The first match
    // wins: 京A10001 alone would find a contract's row, while 车牌号京A10001 finds the summary of its
    // group.
    for (const QString& l : page.split(u'\n'))
        if (squeezed(l).contains(QString::fromUtf8(text))) return squeezed(l);
    return {};
}

// Matches settled and open contracts alike, so an open one that slipped into the rental history
// would appear in the compared list.
const QRegularExpression kPact(QStringLiteral("HT-[SO]\\d"));
const QRegularExpression kPlate(QStringLiteral("京[AB]\\d{5}"));

// The contract and reservation numbers the lists make room for end in a
// customer number as long as registration takes one.
TEST_F(PrintWindows, ListsMakeRoomForTheCustomerNumberRegistrationTakes) {
    app::customers::frmCusDepAdd person(main->context());
    app::customers::frmCusEnpAdd company(main->context());
    // The same number is typed into differently named boxes in the two registration windows, and
    // both must agree with the length the reports use.
    const std::pair<QWidget*, const char*> boxes[] = {{&person, "Text10"}, {&company, "Text13"}};
    for (const auto& [window, name] : boxes) {
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->maxLength(), reports::kCustomerNumberLength) << name;
    }
    // QString(n, u'8') is n copies of the digit, so the longest contract number must end in a
    // customer number of full length.
    EXPECT_TRUE(reports::longestKey(reports::Key::Contract).endsWith(QString(reports::kCustomerNumberLength, u'8')));
}

TEST_F(PrintWindows, RentalHistoryRowsPrintTheirContracts) {
    // A null pointer skips its step. The dates are compared with the return time, not the start:
    // HT-S2 ran from 12 to 20 March, so "before 2024-03-20" leaves it out, while "2024-03-20 to
    // 2024-04-05" takes it although it came back at 18:00.
    const struct {
        const char* criterion;
        const char* check;  // ticked, with the value typed
        const char* control;
        const char* value;
        const char* scope;
        const char* from;  // the scope's date, or its from and to
        const char* to;
        const char* print;
        const char* design;
        const char* environment;
        const char* pacts;
    } cases[] = {
        {"Option1", nullptr, nullptr, nullptr, "Option8", nullptr, nullptr, "Command6", "drpHireHisPactID",
         "DataEnvironment1", "HT-S1 HT-S2 HT-S3 HT-S4"},
        // After a day and before it leave the day out; between takes both whole days.
        {"Option1", nullptr, nullptr, nullptr, "Option5", "2024-03-20", nullptr, "Command6", "drpHireHisPactIDD",
         "DataEnvironment1", "HT-S3 HT-S4"},
        {"Option1", nullptr, nullptr, nullptr, "Option6", "2024-03-20", nullptr, "Command6", "drpHireHisPactIDX",
         "DataEnvironment1", "HT-S1"},
        {"Option1", nullptr, nullptr, nullptr, "Option7", "2024-03-20", "2024-04-05", "Command6", "drpHireHisPactIDIn",
         "DataEnvironment1", "HT-S2 HT-S3"},
        // A value in the box counts only while its box is ticked.
        {"Option2", nullptr, "Combo1", "Wagon", "Option8", nullptr, nullptr, "Command4", "drpHireHisByVeName",
         "DataEnvironment1", "HT-S1 HT-S2 HT-S3 HT-S4"},
        {"Option2", nullptr, nullptr, nullptr, "Option6", "2024-04-01", nullptr, "Command4", "drpHireHisVeNameAllX",
         "DataEnvironment1", "HT-S1 HT-S2"},
        {"Option2", "Check1", "Combo1", "Wagon", "Option8", nullptr, nullptr, "Command4", "drpHireHisVeName",
         "DataEnvironment1", "HT-S4"},
        {"Option2", "Check1", "Combo1", "Sedan", "Option5", "2024-03-10", nullptr, "Command4", "drpHisHisVeNameD",
         "DataEnvironment1", "HT-S2 HT-S3"},
        {"Option2", "Check1", "Combo1", "Sedan", "Option7", "2024-03-01", "2024-03-31", "Command4", "drpHireHisVeNameIn",
         "DataEnvironment1", "HT-S1 HT-S2"},
        {"Option3", nullptr, nullptr, nullptr, "Option6", "2024-04-01", nullptr, "Command2", "drpHireHisByCuNameOffX",
         "DataEnvironment1", "HT-S1 HT-S2"},
        {"Option3", "Check2", "Text1", "1002", "Option8", nullptr, nullptr, "Command2", "drpHireHisCuNameAll",
         "DataEnvironment1", "HT-S3 HT-S4"},
        {"Option3", "Check2", "Text1", "1001", "Option7", "2024-03-15", "2024-04-30", "Command2",
         "drpHireHisCuNameOffIn", "DataEnvironment1", "HT-S2"},
        {"Option4", nullptr, nullptr, nullptr, "Option5", "2024-03-10", nullptr, "Command5", "drpHireHisSND",
         "DataEnvironment1", "HT-S3 HT-S2 HT-S4"},
        // One plate runs on the second environment, its dates before the plate.
        {"Option4", "Check3", "Combo2", "京A10001", "Option8", nullptr, nullptr, "Command5", "drpHireHisSNAll1",
         "DataEnvironment2", "HT-S1 HT-S3"},
        {"Option4", "Check3", "Combo2", "京A10001", "Option5", "2024-03-10", nullptr, "Command5", "drpHireHisSND1",
         "DataEnvironment2", "HT-S3"},
        {"Option4", "Check3", "Combo2", "京A10001", "Option7", "2024-03-01", "2024-04-30", "Command5",
         "drpHireHisSNIn1", "DataEnvironment2", "HT-S1 HT-S3"},
    };
    // Each row gets a new dialog, so no tick, text or date of an earlier row can narrow the next
    // one.
    for (const auto& c : cases) {
        const QString at = QString::fromLatin1(c.design);
        std::unique_ptr<reports::PrintDialog> d = dialog("frmHireHisPrint");
        ASSERT_NE(d, nullptr);
        child<QRadioButton>(*d, c.criterion)->click();
        // A click toggles the box, so this ticks it only because a newly opened dialog has it
        // clear.
        if (c.check) child<QCheckBox>(*d, c.check)->click();
        // Runs even when the row ticks no box, which is how the unticked Wagon row shows that text
        // in the control alone does not narrow the list.
        if (c.control) setText(*d, c.control, c.value);
        child<QRadioButton>(*d, c.scope)->click();
        const QString scope = QString::fromLatin1(c.scope);
        // Each scope has a date box of its own, and the last name is the start of the range.
        // Option8 also ends up there, but its rows carry no date, so nothing is set.
        const char* first = scope == QStringLiteral("Option5") ? "DTPicker1"
                            : scope == QStringLiteral("Option6") ? "DTPicker2"
                                                                  : "DTPicker3";
        if (c.from) setDate(*d, first, c.from);
        if (c.to) setDate(*d, "DTPicker4", c.to);
        shown.clear();
        child<QPushButton>(*d, c.print)->click();
        // If no preview came up, the messages shown instead are printed, as they usually tell why.
        ASSERT_EQ(shown.size(), 1) << qPrintable(at) << " " << qPrintable(script->messageTexts().join(u'|'));
        EXPECT_EQ(shown[0].design, at);
        EXPECT_EQ(shown[0].environment, QString::fromLatin1(c.environment)) << qPrintable(at);
        // Order counts as well as content. The report by plate expects HT-S3 before HT-S2 because
        // 京A10001 sorts before 京A10002.
        EXPECT_EQ(printed(kPact).join(u' '), QString::fromLatin1(c.pacts)) << qPrintable(at);
        EXPECT_FALSE(report::DataEnvironment::exists(QString::fromLatin1(c.environment))) << qPrintable(at);
    }
    EXPECT_TRUE(script->messageTexts().isEmpty()) << qPrintable(script->messageTexts().join(u'|'));
}

// All plates over all time: a group per plate with its count and rent, the report's totals.
TEST_F(PrintWindows, RentalHistoryByPlateCountsEachGroupAndTheWhole) {
    std::unique_ptr<reports::PrintDialog> d = dialog("frmHireHisPrint");
    ASSERT_NE(d, nullptr);
    // Check3 stays clear and the scope stays as the dialog opens it, which gives every plate over
    // all time.
    child<QRadioButton>(*d, "Option4")->click();
    keep = true;
    child<QPushButton>(*d, "Command5")->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].design, QStringLiteral("drpHireHisSNAll"));
    EXPECT_EQ(shown[0].title, QStringLiteral("租车记录报表"));
    // value(0) gives an empty string when there are no pages, so the checks below fail with a
    // message instead of reading past the end.
    const QString page = shown[0].pages.value(0);
    EXPECT_TRUE(squeezed(page).startsWith(QStringLiteral("租车记录报表")));
    EXPECT_EQ(line(page, "合同编号"), QStringLiteral("合同编号车牌号租车时间还车时间费用总计备注"));
    // The row ends at the sum because the fixture stores an empty remark.
    EXPECT_EQ(line(page, "HT-S3"), QStringLiteral("HT-S3京A100012024-04-0109:00:002024-04-0510:00:00150.00"));
    // HT-S1 and HT-S3 make up this group: two records, 300 + 150 = 450.
    EXPECT_EQ(line(page, "车牌号京A10001"), QStringLiteral("车牌号京A10001租车记录数2租金(元)450.00"));
    EXPECT_EQ(line(page, "车牌号京B30001"), QStringLiteral("车牌号京B30001租车记录数1租金(元)100.00"));
    EXPECT_EQ(line(page, "租车记录总数"), QStringLiteral("租车记录总数:4"));
    // 300 + 200 + 150 + 100 = 750; the three open contracts add nothing to the count or the sum.
    EXPECT_EQ(line(page, "租金总计"), QStringLiteral("租金总计(元):750.00"));
}

TEST_F(PrintWindows, RentalHistoryTestsOnlyTheCustomerNumberAndSaysWhenNothingMatches) {
    std::unique_ptr<reports::PrintDialog> d = dialog("frmHireHisPrint");
    ASSERT_NE(d, nullptr);
    // Opened: all contracts over all time, the narrowing boxes disabled until ticked.
    EXPECT_TRUE(child<QRadioButton>(*d, "Option1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*d, "Option8")->isChecked());
    // Each criterion has its own print button, and only that of the chosen criterion is visible.
    EXPECT_TRUE(child<QPushButton>(*d, "Command6")->isVisible());
    EXPECT_FALSE(child<QPushButton>(*d, "Command4")->isVisible());
    EXPECT_FALSE(child<QComboBox>(*d, "Combo1")->isEnabled());
    EXPECT_EQ(child<QComboBox>(*d, "Combo2")->count(), 3);
    EXPECT_EQ(child<QDateEdit>(*d, "DTPicker4")->date(), QDate::currentDate());
    d->grab().save(artefactPath(QStringLiteral("frmHireHisPrint.png")));

    child<QRadioButton>(*d, "Option3")->click();
    child<QCheckBox>(*d, "Check2")->click();
    EXPECT_TRUE(child<QPushButton>(*d, "Command2")->isVisible());
    EXPECT_FALSE(child<QPushButton>(*d, "Command6")->isVisible());
    child<QPushButton>(*d, "Command2")->click();
    EXPECT_EQ(script->messageTexts(), QStringList{QStringLiteral("请输入客户编号")});
    EXPECT_TRUE(shown.isEmpty());
    // focusWidget() gives the dialog's own focus child even when its window is not the active one,
    // so this holds on a desktop that never activates it.
    EXPECT_EQ(d->focusWidget(), child<QLineEdit>(*d, "Text1"));

    // A model left empty with its box ticked is passed as it is: no contract has it.
    child<QRadioButton>(*d, "Option2")->click();
    child<QCheckBox>(*d, "Check1")->click();
    EXPECT_TRUE(child<QComboBox>(*d, "Combo1")->isEnabled());
    child<QPushButton>(*d, "Command4")->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, QStringLiteral("车辆租车记录报表") + reports::kNoRowsTitle);
    EXPECT_TRUE(printed(kPact).isEmpty());
    // The totals are printed even when there are no rows, so an empty report still has its closing
    // lines.
    EXPECT_EQ(line(pageText(), "租车记录总数"), QStringLiteral("租车记录总数:0"));
    // The one message is still that of the missing customer number; the empty model added none.
    EXPECT_EQ(script->messageTexts().size(), 1);
}

TEST_F(PrintWindows, OnHireRowsPrintTheirContracts) {
    // A control without a value is a radio button to click; with a value it is a box to fill. The
    // window title and the printed heading are separate columns because they differ for overdue
    // vehicles: 超期车辆表 on the window, 逾期车辆表 on the page.
    const struct {
        const char* criterion;
        const char* control;  // the value, or the choice of 时间
        const char* value;
        const char* print;
        const char* design;
        const char* title;
        const char* printedTitle;
        const char* pacts;
    } cases[] = {
        {"Option1", "Text1", "HT-O2", "Command1", "drpOnHireByPactID", "在租车辆表", "在租车辆表", "HT-O2"},
        {"Option2", "Text2", "1001", "Command2", "drpOnHireByCN", "在租车辆表", "在租车辆表", "HT-O1"},
        {"Option3", "Combo1", "Wagon", "Command3", "drpOnHireByVN", "在租车辆表", "在租车辆表", "HT-O3"},
        {"Option4", "Combo2", "京A10002", "Command4", "drpOnHireBySN", "在租车辆表", "在租车辆表", "HT-O2"},
        {"Option5", "Option7", nullptr, "Command5", "drpOnHireByDate", "到期车辆表", "到期车辆表", "HT-O1"},
        {"Option5", "Option8", nullptr, "Command5", "drpOnHireByDateOut", "超期车辆表", "逾期车辆表", "HT-O2"},
        {"Option6", nullptr, nullptr, "Command11", "drpOnHireByAll", "在租车辆表", "在租车辆表", "HT-O1 HT-O2 HT-O3"},
    };
    // One dialog serves all the rows here, so the values left from earlier criteria stay in their
    // boxes and must not affect the later ones.
    std::unique_ptr<reports::PrintDialog> d = dialog("frmOnHirePrint");
    ASSERT_NE(d, nullptr);
    for (const auto& c : cases) {
        const QString at = QString::fromLatin1(c.design);
        child<QRadioButton>(*d, c.criterion)->click();
        if (c.control && !c.value) child<QRadioButton>(*d, c.control)->click();
        if (c.value) setText(*d, c.control, c.value);
        EXPECT_TRUE(child<QPushButton>(*d, c.print)->isVisible()) << qPrintable(at);
        shown.clear();
        child<QPushButton>(*d, c.print)->click();
        ASSERT_EQ(shown.size(), 1) << qPrintable(at) << " " << qPrintable(script->messageTexts().join(u'|'));
        EXPECT_EQ(shown[0].design, at);
        EXPECT_EQ(shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(shown[0].environment, reports::kEnv2);
        EXPECT_TRUE(squeezed(pageText()).startsWith(QString::fromUtf8(c.printedTitle))) << qPrintable(at);
        // HT-O1 is due today and HT-O2 was due yesterday, so each appears in just one of the two
        // date lists; HT-O3, due in five days, appears in neither.
        EXPECT_EQ(printed(kPact).join(u' '), QString::fromLatin1(c.pacts)) << qPrintable(at);
    }
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv2));
    EXPECT_TRUE(script->messageTexts().isEmpty()) << qPrintable(script->messageTexts().join(u'|'));
}

TEST_F(PrintWindows, OnHireOpensOnTheContractNumberAndTestsEachValue) {
    std::unique_ptr<reports::PrintDialog> d = dialog("frmOnHirePrint");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(child<QLineEdit>(*d, "Text1")->isVisible());
    EXPECT_FALSE(child<QPushButton>(*d, "Command11")->isVisible());
    EXPECT_EQ(child<QComboBox>(*d, "Combo1")->count(), 0);  // read when its criterion is chosen
    d->grab().save(artefactPath(QStringLiteral("frmOnHirePrint.png")));
    const struct {
        const char* criterion;
        const char* print;
        const char* message;
    } cases[] = {{"Option1", "Command1", "请输入合同编号"},
                 {"Option2", "Command2", "请输入客户编号"},
                 {"Option3", "Command3", "请输入车辆名称"},
                 {"Option4", "Command4", "请输入车牌号"}};
    for (const auto& c : cases) {
        child<QRadioButton>(*d, c.criterion)->click();
        // This clears the recorded messages; the previews are in the fixture's own shown, which
        // must stay empty through the whole loop.
        script->shown.clear();
        child<QPushButton>(*d, c.print)->click();
        EXPECT_EQ(script->messageTexts(), QStringList{QString::fromUtf8(c.message)});
    }
    // The plates are there by now because the loop has chosen Option4, which fills this box.
    EXPECT_EQ(child<QComboBox>(*d, "Combo2")->count(), 3);
    EXPECT_TRUE(shown.isEmpty());
    // A contract number that names none prints the empty list, titled so.
    child<QRadioButton>(*d, "Option1")->click();
    setText(*d, "Text1", "HT-NONE");
    child<QPushButton>(*d, "Command1")->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, QStringLiteral("在租车辆表") + reports::kNoRowsTitle);
    EXPECT_EQ(line(pageText(), "记录总数"), QStringLiteral("记录总数:0"));
}

TEST_F(PrintWindows, VehicleRowsPrintTheirVehicles) {
    const struct {
        const char* criterion;
        const char* control;
        const char* value;  // nullptr: as the dialog leaves it
        const char* design;
        const char* plates;
    } cases[] = {
        {"Option1", "Combo1", "Sedan", "drpVehicleSerachByName", "京A10001 京A10002"},
        {"Option2", "Combo4", "京B30001", "drpVehicleSerachBySN", "京B30001"},
        {"Option3", "Combo2", "白", "drpVehicleSerachByColor", "京A10001 京B30001"},
        {"Option4", "Combo3", "租出", "drpVehicleSerachByST", "京B30001"},
        // The status box opens with the text "状态", which no vehicle has.
        {"Option4", "Combo3", nullptr, "drpVehicleSerachByST", ""},
        {"Option6", "Combo5", "西城店", "drpVehicleSerachByRShop", "京A10002"},
        {"Option5", nullptr, nullptr, "drpVehicleSerachAll", "京A10001 京A10002 京B30001"},
    };
    // A new dialog for each row matters most to the row without a value, which relies on the
    // status box still holding its opening text.
    for (const auto& c : cases) {
        const QString at = QString::fromLatin1(c.design);
        std::unique_ptr<reports::PrintDialog> d = dialog("frmVehicleItemPrint");
        ASSERT_NE(d, nullptr);
        child<QRadioButton>(*d, c.criterion)->click();
        if (c.value) setText(*d, c.control, c.value);
        shown.clear();
        // Unlike the other two dialogs, this one prints every criterion with the same button.
        child<QPushButton>(*d, "Command1")->click();
        ASSERT_EQ(shown.size(), 1) << qPrintable(at) << " " << qPrintable(script->messageTexts().join(u'|'));
        EXPECT_EQ(shown[0].design, at);
        // An empty list of plates starts with the terminating zero, so the test on its first
        // character adds the no-rows suffix to just that case.
        EXPECT_EQ(shown[0].title, QStringLiteral("车辆信息表") + (*c.plates ? QString() : reports::kNoRowsTitle));
        QStringList plates = printed(kPlate);
        // A plate may appear more than once on the pages; dropping the repeats keeps the first of
        // each and so the print order.
        plates.removeDuplicates();
        EXPECT_EQ(plates.join(u' '), QString::fromUtf8(c.plates)) << qPrintable(at);
        EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
    }
    EXPECT_TRUE(script->messageTexts().isEmpty()) << qPrintable(script->messageTexts().join(u'|'));
}

TEST_F(PrintWindows, VehicleDialogFillsItsListsAndTestsTheChosenOne) {
    std::unique_ptr<reports::PrintDialog> d = dialog("frmVehicleItemPrint");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(child<QComboBox>(*d, "Combo1")->count(), 2);  // the models of the fleet
    EXPECT_EQ(child<QComboBox>(*d, "Combo3")->currentText(), QStringLiteral("状态"));
    EXPECT_EQ(child<QComboBox>(*d, "Combo3")->count(), 4);
    d->grab().save(artefactPath(QStringLiteral("frmVehicleItemPrint.png")));
    // Nothing has been chosen yet, so the criterion the dialog opens with asks for a model.
    child<QPushButton>(*d, "Command1")->click();
    EXPECT_EQ(script->messageTexts(), QStringList{QStringLiteral("请选择车名")});
    child<QRadioButton>(*d, "Option6")->click();
    // Without this the first message would still be in the list and the comparison with a single
    // text would fail.
    script->shown.clear();
    child<QPushButton>(*d, "Command1")->click();
    EXPECT_EQ(script->messageTexts(), QStringList{QStringLiteral("请选择位置")});
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
}  // namespace zarv::test

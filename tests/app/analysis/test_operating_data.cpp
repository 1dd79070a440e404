// The operating analysis over the database: two vehicles with a year of
// contracts and costs of every kind, the fleet and each vehicle over each
// scope against sums worked out by hand; the print read back from its PDF,
// its own row while another desk prints; the chart against the labels.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <thread>

#include "app/analysis/OperatingWindow.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/analysis/AnalysisTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::frmBuAn;

// Runs the operating analysis against real rows and compares its eight figures with sums worked
// out by hand. The set-up writes contracts and costs at fixed distances in days from today, then
// opens the main window; the tests set the window's controls, compute, and read the labels and the
// chart. The distances decide which scope takes in which row, so moving one changes several
// expected figures. The print test replaces the preview handler to catch the PDF in memory and
// puts the old one back.
class OperatingData : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Contracts settled: east 200 and 10 days ago, west 40 days ago.
        settled(east, "HT1", 200, "1000", "50", QVariant());
        // A part of the fee left NULL adds nothing to the income: HT2 counts as 300.30, and HT3 as
        // 2000 + 100 = 2100.
        settled(east, "HT2", 10, "300.30", QVariant(), QVariant());
        settled(west, "HT3", 40, "2000", QVariant(), "100");
        cost("INSERT INTO fix (VehicleItemID, DateOn, DateOff, FeeFix, BH) VALUES (?, ?, ?, ?, ?)", east, 5, "120.50", true);
        cost("INSERT INTO fix (VehicleItemID, DateOn, DateOff, FeeFix, BH) VALUES (?, ?, ?, ?, ?)", west, 100, "80", true);
        cost("INSERT INTO AddOil (VehicleItemID, DateOn, ZongE, BH) VALUES (?, ?, ?, ?)", east, 2, "300.25");
        cost("INSERT INTO AddOil (VehicleItemID, DateOn, ZongE, BH) VALUES (?, ?, ?, ?)", west, 300, "99");
        cost("INSERT INTO otherfee (VehicleItemID, DatePut, Fee, BH) VALUES (?, ?, ?, ?)", east, 20, "66.60", false, true);
        cost("INSERT INTO BuySafety (VehicleItemID, DateOn, Price, BH) VALUES (?, ?, ?, ?)", west, 50, "1500", false, true);
        exec(QStringLiteral("INSERT INTO fittingsitem (FittingsItemID, Price) VALUES (1, 45.5)"));
        exec(QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, PutDate) VALUES (1, ?, ?)"),
             {east, day(3).left(10)});
        // An accident costs ZF less CE, here 500 - 100 = 400. The wz row below adds WZJE less
        // SKJE, 200 - 50 = 150, which makes the fleet's 550.00. That row names its vehicle by
        // plate, the others by id.
        exec(QStringLiteral("INSERT INTO accident (VehicleItemID, HappenDate, ZF, CE, BH) VALUES (?, ?, 500, 100, 'SG1')"),
             {east, day(60)});
        exec(QStringLiteral("INSERT INTO wz (bh, SN, DateOn, WZJE, SKJE) VALUES ('WZ1', ?, ?, 200, 50)"),
             {kWestPlate, day(1)});
        open(QStringLiteral("西城店"));
    }

    static QString day(int back) {
        return QDateTime(QDate::currentDate().addDays(-back), QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    void settled(int vehicle, const char* pact, int back, const char* rent, const QVariant& overtime,
                 const QVariant& driver) {
        // The contract is made without a fee, and its parts are then written to hirefee, found
        // again by the contract number. That number must therefore be unique among the contracts.
        contract(wang, vehicle, QString::fromLatin1(pact), QStringLiteral("东城店"),
                 QDateTime(QDate::currentDate().addDays(-back), QTime(10, 0)), QVariant());
        exec(QStringLiteral("UPDATE hirefee SET HireFee = ?, TFee = ?, DriverFee = ? WHERE HireID = "
                            "(SELECT HireID FROM hire WHERE PactID = ?)"),
             {QString::fromLatin1(rent), overtime, driver, QString::fromLatin1(pact)});
    }
    // A document of the vehicle `back` days ago (a repair sent a day before), dated with
    // its time or by its day alone.
    void cost(const char* sql, int vehicle, int back, const char* amount, bool repair = false, bool dayOnly = false) {
        // Counting up before use gives each document a number of its own, D1, D2 and so on. The
        // repair flag has to agree with the SQL: it binds five values, with two dates, where the
        // other statements have four placeholders.
        const QString bh = QStringLiteral("D%1").arg(++documents);
        const QString when = dayOnly ? day(back).left(10) : day(back);
        if (repair)
            exec(QString::fromUtf8(sql), {vehicle, day(back + 1), when, QString::fromLatin1(amount), bh});
        else
            exec(QString::fromUtf8(sql), {vehicle, when, QString::fromLatin1(amount), bh});
    }
    template <class W>
    static W* at(frmBuAn& w, const char* name) {
        return w.findChild<W*>(QString::fromLatin1(name));
    }
    static QStringList labels(const frmBuAn& w) {
        QStringList out;
        for (const char* l : {"Label1", "Label6", "Label8", "Label10", "Label12", "Label14", "Label16", "Label18"})
            out << w.figureText(l);
        return out;
    }
    // The pickers of a range get midnight while the timed rows lie at 10:00, so a row dated on the
    // last day itself would fall outside the range.
    static QDateTime midnight(int back) { return QDateTime(QDate::currentDate().addDays(-back), QTime(0, 0)); }

    int documents = 0;
};

// For the fleet over all dates the costs are 200.50 + 399.25 + 1500.00 + 66.60 + 45.50 + 550.00 =
// 2761.85, and 3450.30 less that leaves 688.45. Over 60 days the accident of exactly 60 days ago
// still counts, though HT1, the west repair and the west fuel drop out, and the profit turns to
// -182.55.
TEST_F(OperatingData, TheFleetAndEachVehicleOverEachScope) {
    struct Case {
        const char* what;
        const QString* plate;  // nullptr: the fleet
        const char* scope;     // "all", "month", "days" (Text "60"), "between"
        int fromBack, toBack;  // the pickers of "between"
        QStringList figures;   // income, repair, fuel, insurance, other, parts, accidents, profit
    } cases[] = {
        {"fleet, all dates", nullptr, "all", 0, 0,
         {"3450.30", "200.50", "399.25", "1500.00", "66.60", "45.50", "550.00", "688.45"}},
        {"fleet, the last month", nullptr, "month", 0, 0,
         {"300.30", "120.50", "300.25", "0.00", "66.60", "45.50", "150.00", "-382.55"}},
        {"fleet, 60 days", nullptr, "days", 0, 0,
         {"2400.30", "120.50", "300.25", "1500.00", "66.60", "45.50", "550.00", "-182.55"}},
        {"fleet, between", nullptr, "between", 45, 15,
         {"2100.00", "0.00", "0.00", "0.00", "66.60", "0.00", "0.00", "2033.40"}},
        {"east, all dates", &kEastPlate, "all", 0, 0,
         {"1350.30", "120.50", "300.25", "0.00", "66.60", "45.50", "400.00", "417.45"}},
        {"west, 60 days", &kWestPlate, "days", 0, 0,
         {"2100.00", "0.00", "0.00", "1500.00", "0.00", "0.00", "150.00", "450.00"}},
        {"east, between", &kEastPlate, "between", 15, 1,
         {"300.30", "120.50", "300.25", "0.00", "0.00", "45.50", "0.00", "-165.95"}},
        {"west, the last month", &kWestPlate, "month", 0, 0,
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "150.00", "-150.00"}},
    };
    // One window goes through all the cases and its controls keep their state, so each case sets
    // the choices its own scope depends on.
    frmBuAn w(main->context());
    const QString scope(QStringLiteral("all"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fleet = !c.plate;
        const QString s = QString::fromLatin1(c.scope);
        const char* months = fleet ? "Option6" : "Option1";
        const char* days = fleet ? "Option5" : "Option3";
        const char* between = fleet ? "Option4" : "Option2";
        if (fleet)
            at<QRadioButton>(w, s == scope ? "Option7" : "Option8")->setChecked(true);
        else
            at<QCheckBox>(w, "Check1")->setChecked(s != scope);
        // The months box is left at the one month it opens with. The rows lie at most 20 or at
        // least 40 days back, so the result is the same for a short and a long month.
        if (s == QLatin1String("month")) at<QRadioButton>(w, months)->setChecked(true);
        if (s == QLatin1String("days")) {
            at<QRadioButton>(w, days)->setChecked(true);
            at<QLineEdit>(w, fleet ? "Text3" : "Text2")->setText(QStringLiteral("60"));
        }
        if (s == QLatin1String("between")) {
            at<QRadioButton>(w, between)->setChecked(true);
            // The numbering of the pickers differs between the frames: the fleet's range starts in
            // DTPicker4 and ends in DTPicker3, a vehicle's starts in DTPicker1 and ends in
            // DTPicker2.
            at<QDateTimeEdit>(w, fleet ? "DTPicker4" : "DTPicker1")->setDateTime(midnight(c.fromBack));
            at<QDateTimeEdit>(w, fleet ? "DTPicker3" : "DTPicker2")->setDateTime(midnight(c.toBack));
        }
        if (fleet) {
            w.computeAll();
        } else {
            auto* list = at<app::PageList>(w, "lstVe");
            for (int r = 0; r < list->records()->rowCount(); ++r)
                if (list->records()->text(r, 2) == *c.plate) list->selectRow(r);
            w.computeOne();
        }
        EXPECT_EQ(labels(w), c.figures);
        QVector<double> chart;
        for (const QString& f : c.figures) chart << f.toDouble();
        // The comparison is exact, so the chart has to hold the very values that the labels'
        // two-place texts give when read as numbers.
        EXPECT_EQ(w.chartValues(), chart);
    }
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
}

TEST_F(OperatingData, APrintShowsTheRowItStoredWhileAnotherDeskPrints) {
    frmBuAn w(main->context());
    // Another desk stores its row between this one's opening and its print.
    std::thread other([] {
        ZarvDBCall call;
        const QVariant n = QVariant::fromValue(Decimal::fromInt(9));
        call.AddAndrp(QStringLiteral("别的桌面"), QStringLiteral("最初时间"), QStringLiteral("2024-01-01"), n, n, n, n, n,
                      n, n, n);
    });
    // Waiting for the thread here fixes the order: the other desk's row is in the table before
    // this window prints. A print that took just any row could then show the wrong one.
    other.join();
    QByteArray pdf;
    // The handler writes to a local variable by reference, so the previous one must be back in
    // place before this test returns.
    const report::PreviewHandler before =
        report::setPreviewHandler([&pdf](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    w.print();
    report::setPreviewHandler(before);
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
    const QString text = squeezed(pdfPages(pdf).join(QString()));
    EXPECT_TRUE(text.contains(QStringLiteral("经营统计表")));
    EXPECT_TRUE(text.contains(QStringLiteral("所有车辆")));
    EXPECT_TRUE(text.contains(QStringLiteral("最初时间")));
    // Either way of writing the amount is accepted, with or without the closing zero.
    EXPECT_TRUE(text.contains(QStringLiteral("3450.30")) || text.contains(QStringLiteral("3450.3"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("688.45"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("别的桌面")));
    // One row from the other desk and one from this print: printing adds its row and leaves the
    // other's in place.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AnObject")).toInt(), 2);
}

}  // namespace
}  // namespace zarv::test

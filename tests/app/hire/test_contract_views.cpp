// The windows on one contract: a settled row opens its correction with the
// right to change settled contracts and the read-only view without it, also
// by double-click; the view prints the contract it shows; the overdue inquiry
// records one inquiry per opening and prints them all. Prints are read back
// from their PDFs.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/hire/frmHireHisOpen.h"
#include "app/hire/frmOnHireSerachYQ.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/hire/ContractPagesTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// PactID of the settled contract that SetUp stores. The tests find its HireID through it and
// expect the same number in the view and on the print.
const QString kSettledEast = QStringLiteral("HT20240301080000");

// Fixture for the windows opened from a contract row. It adds one settled contract to the
// inherited data and catches prints as PDF bytes, so a test calls print() on a window and then
// printed() to read the page.
class ContractViews : public ContractPages {
protected:
    void SetUp() override {
        // Runs first because the contract stored below refers to the customer and vehicle ids,
        // zhao and east, that are already set when it returns.
        ContractPages::SetUp();
        // A fatal failure or skip in the base SetUp only ends that function, so it has to be asked
        // for here before more rows are written.
        if (HasFatalFailure() || IsSkipped()) return;
        // A settled contract of the east stored before RZJ and ZCTS, with its readings and fees.
        contract(zhao, east, "HT20240301080000", QStringLiteral("完成"), "150", "4", QVariant(), QVariant(), 600);
        // The two readings and two fuel levels all differ (150 and 9100, 4 and 35), so a box bound
        // to the wrong column fails its check.
        exec(QStringLiteral("UPDATE hire SET DateOn = '2024-03-01 08:00:00', DateOff = '2024-03-05 10:00:00', "
                            "FGLS = 9100, FYL = 35, Descriptio = '按时归还' WHERE PactID = ?"),
             {kSettledEast});
        // The fees add up with the rent of 600: 600 + 20 + 15.5 + 7 + 30 = 672.5, the SumFee
        // stored here.
        exec(QStringLiteral("UPDATE hirefee SET CheSunFee = 20, OilFee = 15.5, OtherFee = 7, TFee = 30, SumFee = 672.5 "
                            "WHERE HireID = (SELECT HireID FROM hire WHERE PactID = ?)"),
             {kSettledEast});
        // Printing ends in this handler, which renders the request into pdf. The former handler is
        // kept for TearDown.
        before_ = report::setPreviewHandler(
            [this](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is.
        report::setPreviewHandler(before_);
        ContractPages::TearDown();
    }
    // The tests name contracts by PactID, while the windows are opened on the HireID.
    int hireId(const QString& pact) const {
        return scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {pact}).toInt();
    }
    // Selects the row of the contract in the list shown.
    void select(const char* list, const QString& pact) {
        app::PageList* l = main->list(QString::fromLatin1(list));
        // Column 0 holds the contract number. If no row matches, the selection stays as it was, so
        // a missing contract only shows in the checks that follow.
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 0) == pact) l->selectRow(r);
    }
    // Returns the text of the single page printed last, squeezed so that a label and its value
    // stand together, as in "合同编号HT20240301080000".
    QString printed() {
        const QStringList pages = pdfPages(pdf);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
        // the return below therefore handles an empty list itself.
        EXPECT_EQ(pages.size(), 1);
        // Emptied so that a later call cannot read this print again when nothing new was printed.
        pdf.clear();
        return pages.isEmpty() ? QString() : squeezed(pages[0]);
    }

    // The last print, filled by the preview handler and emptied by printed().
    QByteArray pdf;

private:
    report::PreviewHandler before_;
};

// Records which windows the settled page opens, and with which row.
struct Opened {
    // Replaces the opener of one window name for the lifetime of this object. The replacement only
    // notes the key, so no window appears.
    explicit Opened(const char* name) : name_(QString::fromLatin1(name)) {
        // The lambda holds the address of this object, which therefore has to stay in place until
        // the destructor puts the former opener back.
        before_ = app::setWindowOpener(name_, [this](const app::WindowContext& c) { keys << c.key; });
    }
    ~Opened() { app::setWindowOpener(name_, before_); }
    // One entry per opening, in order; a test may clear it between two steps.
    QStringList keys;

private:
    QString name_;
    app::WindowOpener before_;
};

TEST_F(ContractViews, ASettledRowOpensTheCorrectionWithItsRightAndTheViewWithout) {
    // The numbers in missing are the rights withheld from the user. Without 37 the double-click
    // must lead to the view instead of the correction.
    const struct {
        std::initializer_list<int> missing;
        bool correction;
    } cases[] = {{{}, true}, {{37}, false}};
    for (const auto& c : cases) {
        open(QStringLiteral("总部"), c.missing);
        main->OpenPage(QStringLiteral("结算合同信息"));
        select("lstCusOrdHis", kSettledEast);
        // Declared inside the loop, so each round ends with the former opener restored.
        Opened modify("frmHireHisModify");
        QStringList viewed;
        // Has to be registered before the double-click, because the view is modal and is read
        // while it is open. It is left out where no view is expected.
        if (!c.correction)
            onModal<app::hire::frmHireHisOpen>(
                [&viewed](app::hire::frmHireHisOpen* w) { viewed << w->text("Text1"); });
        main->listDoubleClicked(main->list(QStringLiteral("lstCusOrdHis")));
        // Together with the next check this proves that exactly one of the two windows opened, and
        // on the right contract.
        EXPECT_EQ(modify.keys, c.correction ? QStringList{app::toKey(hireId(kSettledEast))} : QStringList());
        EXPECT_EQ(viewed, c.correction ? QStringList() : QStringList{kSettledEast});

        // 修改 asks for the right again where it runs, past its disabled button.
        modify.keys.clear();
        script->shown.clear();
        // Calls the handler directly, so a disabled button cannot stop it and the check inside the
        // command has to refuse.
        main->pageToolbarClicked(QStringLiteral("Toolbar10"), 3);
        EXPECT_EQ(modify.keys.size(), c.correction ? 1 : 0);
        EXPECT_EQ(shown(), c.correction ? QStringList() : QStringList{QStringLiteral("权限限制")});
    }
}

TEST_F(ContractViews, OnHireCorrectionNeedsItsRightWhereTheCommandRuns) {
    for (const bool right : {true, false}) {
        // Both branches spell out the type because a bare braced list is not allowed in a
        // conditional expression.
        open(QStringLiteral("总部"), right ? std::initializer_list<int>{} : std::initializer_list<int>{33});
        main->OpenPage(QStringLiteral("在租合同信息"));
        main->list(QStringLiteral("lstOnHire"))->selectRow(0);
        Opened modify("frmOnHireModify");
        // With the right the correction opens once; without 33 the command opens nothing and shows
        // the refusal.
        main->pageToolbarClicked(QStringLiteral("Toolbar11"), 3);
        EXPECT_EQ(modify.keys.size(), right ? 1 : 0);
        EXPECT_EQ(shown(), right ? QStringList() : QStringList{QStringLiteral("权限限制")});
    }
}

TEST_F(ContractViews, TheViewShowsTheContractReadOnlyAndPrintsTheNumberItShows) {
    open(QStringLiteral("总部"));
    // Built directly on the HireID, without going through the list and its choice between view and
    // correction.
    app::hire::frmHireHisOpen w(recordContext(hireId(kSettledEast), main));
    const struct {
        const char* box;
        const char* value;
    } boxes[] = {{"Text1", "HT20240301080000"}, {"Text2", "赵六"},    {"Text4", "京A10001"},
                 {"Text6", "2024-03-01 08:00:00"}, {"Text7", "2024-03-05 10:00:00"}, {"Text11", "150"},
                 {"Text12", "9100"},             {"Text13", "4"},      {"Text14", "35"},
                 {"Text15", "600.00"},           {"Text19", "15.50"},  {"Text20", "20.00"},
                 {"Text21", "7.00"},             {"Text22", "672.50"}, {"Text23", "按时归还"}};
    // Amounts are shown with two places (600 as 600.00, 15.5 as 15.50), while readings and fuel
    // stay plain.
    for (const auto& b : boxes) {
        EXPECT_EQ(w.text(b.box), QString::fromUtf8(b.value)) << b.box;
        EXPECT_TRUE(w.field(b.box)->isReadOnly()) << b.box;
    }
    // "车损费用(元)" holds what the page shows under "高速(元)".
    main->OpenPage(QStringLiteral("结算合同信息"));
    select("lstCusOrdHis", kSettledEast);
    // Compares the cell with the box instead of a literal, so page and view must agree in value
    // and in format.
    EXPECT_EQ(main->list(QStringLiteral("lstCusOrdHis"))->selectedCell("CheSunFee"), w.text("Text20"));

    // Fatal on failure, since printed() would have no PDF to read.
    ASSERT_TRUE(w.print());
    const QString page = printed();
    EXPECT_TRUE(page.startsWith(QStringLiteral("车辆租赁记录"))) << qPrintable(page);
    // The print gives amounts without padding, 15.5 where the box shows 15.50. It also carries the
    // overtime fee of 30, which the boxes above do not cover.
    for (const char* expected : {"合同编号HT20240301080000", "客户名称赵六", "车牌号京A10001", "出车公里数150",
                                 "回车公里数9100", "出车油量4", "回车油量35", "租金(元)600", "超时费用(元)30",
                                 "车损费用(元)20", "燃料费用(元)15.5", "其他费用(元)7", "费用总计(元)672.5",
                                 "备注按时归还", "第1/1页"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(page);
    EXPECT_FALSE(page.contains(QStringLiteral("打印时间")));
    EXPECT_EQ(shown(), QStringList());
}

TEST_F(ContractViews, AnIdWithoutASettledContractOpensEmpty) {
    open(QStringLiteral("总部"));
    // The first id is a stored contract that is still open, the second belongs to no contract.
    // Both must give empty boxes without a message.
    for (const int id : {hireId(QStringLiteral("HT20240501090500")), 999999}) {
        app::hire::frmHireHisOpen w(recordContext(id, main));
        EXPECT_EQ(w.text("Text1") + w.text("Text2") + w.text("Text22"), QString()) << id;
    }
    EXPECT_EQ(shown(), QStringList());
}

// Adds what the inquiry window needs on top of the contracts: an address to show and an employee
// to choose as handler.
class OverdueInquiry : public ContractViews {
protected:
    void SetUp() override {
        ContractViews::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("UPDATE customer SET Address = '东城区1号' WHERE CustomerID = ?"), {wang});
        addUser(QStringLiteral("clerk"), QVariant(), rightsText());  // the employee 员工clerk
    }
    // Each call is a new opening of the window, which matters because one opening records one
    // inquiry.
    std::unique_ptr<app::hire::frmOnHireSerachYQ> inquiry(const QString& pact) {
        return std::make_unique<app::hire::frmOnHireSerachYQ>(recordContext(hireId(pact), main));
    }
};

TEST_F(OverdueInquiry, ShowsTheContractRefusesMissingFieldsAndRecordsOneInquiryPerOpening) {
    open(QStringLiteral("总部"));
    auto w = inquiry(QStringLiteral("HT20240501090500"));
    EXPECT_EQ(w->text("Text1") + "/" + w->text("Text2") + "/" + w->text("Text10") + "/" + w->text("Text11"),
              QStringLiteral("HT20240501090500/王五/1001/东城区1号"));
    // The planned return of this contract, three days after its start.
    EXPECT_EQ(w->text("Text7"), QStringLiteral("2024-05-04 09:05:00"));
    // The way is preset. The second inquiry below relies on this and never sets it.
    EXPECT_EQ(w->text("Combo1"), QStringLiteral("电话询问"));
    EXPECT_TRUE(w->box("Combo2")->findText(QStringLiteral("员工clerk")) >= 0);
    EXPECT_EQ(w->inquiries()->records()->rowCount(), 0);

    // Each row leaves one field empty and fills the other two, so the message and the focus can
    // only come from that field.
    const struct {
        const char* way;
        const char* reason;
        const char* clerk;
        const char* message;
        const char* focus;
    } refused[] = {{"", "堵车", "员工clerk", "询问方式不能为空", "Combo1"},
                   {"拜访", "", "员工clerk", "逾期原因不能为空", "Text12"},
                   {"拜访", "堵车", "", "经办人不能为空", "Combo2"}};
    w->show();
    // hasFocus() is true only in an active window, so the focus checks have to wait for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (const auto& r : refused) {
        w->box("Combo1")->setEditText(QString::fromUtf8(r.way));
        w->setText("Text12", QString::fromUtf8(r.reason));
        // findText returns -1 for a name it does not find, and index -1 leaves no entry chosen.
        w->box("Combo2")->setCurrentIndex(w->box("Combo2")->findText(QString::fromUtf8(r.clerk)));
        script->shown.clear();
        w->record();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(r.message)});
        QWidget* focus = w->findChild<QWidget*>(QString::fromLatin1(r.focus));
        // The focus may sit on a child of the named box, such as the editor inside a combo box.
        EXPECT_TRUE(focus->hasFocus() || focus->isAncestorOf(QApplication::focusWidget())) << r.focus;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ask")).toInt(), 0);

    // A way typed freely, remarks left empty.
    w->box("Combo1")->setEditText(QStringLiteral("短信"));
    w->setText("Text12", QStringLiteral("客户出差"));
    w->box("Combo2")->setCurrentIndex(w->box("Combo2")->findText(QStringLiteral("员工clerk")));
    // Seconds other than zero show that the time is kept to the second.
    w->when()->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(9, 30, 5)));
    script->shown.clear();
    w->record();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(w->inquiries()->records()->rowCount(), 1);
    EXPECT_EQ(w->inquiries()->records()->text(0, 4) + "/" + w->inquiries()->records()->text(0, 5),
              QStringLiteral("短信/2024-05-06 09:30:05"));
    // The button is disabled after a successful record, which limits an opening to one inquiry.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());

    // A second opening records a second inquiry; the list shows both, printed with their count.
    w = inquiry(QStringLiteral("HT20240501090500"));
    // The new opening already lists the first inquiry before anything is recorded in it.
    EXPECT_EQ(w->inquiries()->records()->rowCount(), 1);
    w->setText("Text12", QStringLiteral("再次联系"));
    w->setText("Text13", QStringLiteral("已承诺归还"));
    w->box("Combo2")->setCurrentIndex(w->box("Combo2")->findText(QStringLiteral("员工clerk")));
    w->when()->setDateTime(QDateTime(QDate(2024, 5, 7), QTime(10, 0)));
    w->record();
    EXPECT_EQ(w->inquiries()->records()->rowCount(), 2);
    ASSERT_TRUE(w->print());
    const QString page = printed();
    EXPECT_TRUE(page.startsWith(QStringLiteral("逾期询问表"))) << qPrintable(page);
    // The blank between date and time is squeezed out, hence "2024-05-0609:30:05".
    for (const char* expected : {"询问方式短信", "逾期原因客户出差", "询问时间2024-05-0609:30:05", "询问方式电话询问",
                                 "逾期原因再次联系", "备注已承诺归还", "经办人员工clerk", "记录数:2", "第1/1页"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(page);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ask WHERE PactID = 'HT20240501090500'")).toInt(), 2);
}

// The window opens empty for a settled contract, so recording fails on the missing contract number
// although reason and handler are filled.
TEST_F(OverdueInquiry, AContractThatIsNotOpenStoresNoInquiry) {
    open(QStringLiteral("总部"));
    auto w = inquiry(kSettledEast);
    EXPECT_EQ(w->text("Text1"), QString());
    w->setText("Text12", QStringLiteral("堵车"));
    w->box("Combo2")->setCurrentIndex(w->box("Combo2")->findText(QStringLiteral("员工clerk")));
    script->shown.clear();
    w->record();
    // Fatal, because first() in the next line needs a message to be there.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("合同编号不能为空"))) << qPrintable(shown().first());
    // Nothing was recorded, so the button stays usable, unlike after a success.
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ask")).toInt(), 0);
}

}  // namespace
}  // namespace zarv::test

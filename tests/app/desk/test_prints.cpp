// The desk's prints as PDF read back: a contract's rescue calls, a complaint
// and a job seeker, each showing the stored record.
#include "app/common/PageList.h"
#include "app/desk/ComplaintWindows.h"
#include "app/desk/JobSeekers.h"
#include "app/desk/RescueWindows.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/desk/DeskAppTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Prints three kinds of record and reads the words back from the PDF. SetUp replaces the preview
// handler with one that renders the request into pdf, so print() shows no preview and printed()
// can extract the text afterwards. Each print overwrites pdf, so printed() has to be called before
// the next one. TearDown puts the former handler back before the base class cleans up.
class Prints : public DeskAppTest {
protected:
    void SetUp() override {
        DeskAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The call hands back the handler it replaces, which is kept for TearDown. The lambda
        // holds a pointer to this fixture, so it must not stay installed beyond the test.
        before_ = report::setPreviewHandler(
            [this](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
        open(QStringLiteral("总部"));
    }
    void TearDown() override {
        report::setPreviewHandler(before_);
        DeskAppTest::TearDown();
    }
    // The pages are joined before squeezing, so it does not matter on which page a value lands.
    // Squeezing takes out the blanks, which is why a caption and its value are looked for as one
    // word and a date runs into its time, as in 2024-05-0310:00:00.
    QString printed() const {
        const QStringList pages = pdfPages(pdf);
        return squeezed(pages.join(QString()));
    }
    QByteArray pdf;

private:
    report::PreviewHandler before_;
};

TEST_F(Prints, EachPrintShowsTheStoredRecord) {
    // Two calls under the same contract. Only one row is selected below, yet both customers have
    // to appear in the print.
    for (const char* who : {"王五", "赵六"})
        exec(QStringLiteral("INSERT INTO jy (Customer, Phone, HireID, JYNR, Employee, SLSJ, Rshop) VALUES "
                            "(?, '1380', ?, '爆胎', '员工甲', '2024-05-03 10:00:00', '东城店')"),
             {QString::fromUtf8(who), kPact});
    exec(QStringLiteral("INSERT INTO ts (Customer, address, Phone, TSNR, Employee, SLSJ, KHYJ) VALUES "
                        "('钱七', '中山路1号', '1390', '车辆不洁', '西城店', '2024-05-03 10:00:00', '满意')"));
    exec(QStringLiteral("INSERT INTO dc (CName, Age, Sex, SFZ, VN, SN, GMSJ) VALUES ('郑强', '1985-06-12', '男', "
                        "'110101', '捷达', '京B12345', '2019-04-01')"));
    main->OpenPage(QStringLiteral("救援管理"));
    // The row is selected before the context is taken, because the window learns its record from
    // that context.
    main->list(QStringLiteral("lstJY"))->selectRow(0);
    {
        app::frmJYShow view(main->context(QStringLiteral("lstJY")));
        ASSERT_TRUE(view.print());
    }
    // Every call of the contract.
    QString page = printed();
    EXPECT_TRUE(page.startsWith(QStringLiteral("救援信息"))) << qPrintable(page);
    for (const char* shown : {"客户名称王五", "客户名称赵六", "救援内容爆胎", "受理时间2024-05-0310:00:00"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(shown))) << shown;

    main->OpenPage(QStringLiteral("投诉管理"));
    main->list(QStringLiteral("lstTS"))->selectRow(0);
    {
        app::frmTSShow view(main->context(QStringLiteral("lstTS")));
        // Cleared so that a failing print() reports only its own messages.
        script->shown.clear();
        ASSERT_TRUE(view.print()) << qPrintable(shown().join(u'|'));
    }
    page = printed();
    EXPECT_TRUE(page.startsWith(QStringLiteral("投诉信息"))) << qPrintable(page);
    for (const char* shown : {"客户名称钱七", "投诉内容车辆不洁", "经办人西城店", "客户意见满意"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(shown))) << shown;

    app::frmDCQZ list(main->context(QString()));
    list.lstDC->selectRow(0);
    // This list is a window and not a page of the main window, so the key of the selected row is
    // put into the context by hand.
    app::WindowContext c = main->context(QString());
    c.key = list.lstDC->selectedKey();
    {
        app::frmDCQZShow show(c, &list);
        ASSERT_TRUE(show.print());
    }
    page = printed();
    EXPECT_TRUE(page.startsWith(QStringLiteral("带车求职信息表"))) << qPrintable(page);
    // The age is printed as stored, and here that is a date of birth.
    for (const char* shown : {"姓名郑强", "年龄1985-06-12", "车牌号京B12345", "购买时间2019-04-01"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(shown))) << shown;
}

}  // namespace
}  // namespace zarv::test

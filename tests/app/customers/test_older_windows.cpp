// The older lookup, view and picture-file windows over ListView1.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/customers/OlderWindows.h"
#include "app/main/frmMain.h"
#include "tests/app/customers/CustomerTest.h"

namespace zarv::test {
namespace {

using app::customers::frmCuPerOpen;
using app::customers::frmCuPerSerach;

class OlderWindowTest : public CustomerTest {};

// Combo1 takes the number and Combo2 the name. The number is the option in force here, so a name
// alone is refused, and the same window then succeeds once a number is entered.
TEST_F(OlderWindowTest, LookupUsesOnlyTheBoxOfTheChosenOption) {
    addDemoCustomers();
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    frmCuPerSerach w(m->context());
    // One entry for each of the five demo customers, individuals and companies alike.
    EXPECT_EQ(w.box("Combo1")->count(), 5);
    w.box("Combo2")->setEditText(QStringLiteral("王小明"));
    w.search();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("客户编号不能为空")});
    w.box("Combo1")->setEditText(QStringLiteral("E0002"));
    w.search();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    app::PageList* list = m->list(QStringLiteral("ListView1"));
    ASSERT_EQ(list->records()->rowCount(), 1);
    EXPECT_EQ(list->records()->text(0, 0), QStringLiteral("西山建设集团"));
    EXPECT_EQ(list->records()->text(0, 7), QStringLiteral("13500000005"));  // 住宅电话 shows the mobile
    // The result is shown in ListView1, so the list of the individual customers' page stays out of
    // sight.
    EXPECT_FALSE(m->list(QStringLiteral("lstDep"))->isVisibleTo(m));
}

// Image1 names a picture that exists and Image2 a path that does not. The two reach the viewer
// through Text20 and Text21 of the view window, so the test also covers the loading of those
// boxes.
TEST_F(OlderWindowTest, ViewShowsTheRecordAndTheViewerReportsAMissingFile) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Without a real file on disk the check for a shown picture would prove nothing, so the test
    // stops here if it cannot be written.
    ASSERT_TRUE(image.save(png));
    const int id = addCustomer(QStringLiteral("个人"), QStringLiteral("P0500"), QStringLiteral("老客户"),
                               QStringLiteral("东城店"),
                               {{"Phone", "010"}, {"DPhone", "139"}, {"Image1", png}, {"Image2", "/gone/x.jpg"}});
    mainFor(rightsText(), QStringLiteral("总部"));
    frmCuPerOpen w(recordContext(id));
    EXPECT_EQ(w.field("Text1")->text(), QStringLiteral("P0500"));
    EXPECT_EQ(w.field("Text5")->text(), QStringLiteral("010"));
    EXPECT_EQ(w.field("Text17")->text(), QStringLiteral("139"));
    EXPECT_TRUE(app::customers::frmCuPic(nullptr, QStringLiteral("frmCuPic"), w.field("Text20")->text()).hasPicture());
    // An empty path means that there is no picture and is passed over without a message. The check
    // for silence has to stand before the missing file, which does give one.
    EXPECT_FALSE(app::customers::frmCuPic(nullptr, QStringLiteral("frmCuPic2"), QString()).hasPicture());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(app::customers::frmCuPic(nullptr, QStringLiteral("frmCuPic1"), w.field("Text21")->text()).hasPicture());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("文件已经被移动或删除")});
}

}  // namespace
}  // namespace zarv::test

#include "app/customers/OlderForms.h"

namespace zarv::test {
namespace {

using app::customers::DlgModifyCustomer;
using app::customers::frmCusDepMod;
using app::customers::frmCusEnpMod;

// The stored record is valid, so each case spoils a single box and must get exactly the message of
// that box. A save with all boxes in order is accepted, yet the row in the table keeps its old
// name.
TEST_F(OlderWindowTest, IndividualModifyFormChecksInOrderAndStoresNothing) {
    const int id = addCustomer(QStringLiteral("个人"), QStringLiteral("P0600"), QStringLiteral("旧名"),
                               QStringLiteral("东城店"),
                               {{"Delegate", "甲"}, {"Address", "地址"}, {"PostID", "100010"}, {"Phone", "139"},
                                {"Contract", "乙"}, {"Sex", "男"}, {"Discount", "1"}, {"CType", "临时"},
                                {"Status", "使用"}, {"ShenHe", "员工u1"}});
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"Text2", "", "负责人不能为空"},          {"Text4", "10a", "邮编应为数字"},
        {"Text6", "x", "传真应为数字"},           {"Text11", "1.5", "折扣率不能不能大于1"},
        {"Text11", "-1", "折扣率不能小于0"},      {"Text12", "", "类型错误"},
        {"Text19", "2026-13-01", "类型错误"},     {"Text20", "abc", "类型错误"},
    };
    // As the individual customers' page would open it, that page not filled yet.
    app::WindowContext context = recordContext(id, m);
    context.page = QStringLiteral("个人客户");
    // A new window for each case loads the record again, so a bad value from one case cannot set
    // off the message of the next.
    for (const auto& c : cases) {
        frmCusDepMod w(context);
        w.setText(c.field, QString::fromUtf8(c.value));
        script->shown.clear();
        w.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.field;
    }
    frmCusDepMod w(context);
    EXPECT_EQ(w.text("Combo3"), QStringLiteral("员工u1"));
    w.setText("Text1", QStringLiteral("新名"));
    // An empty Text19 is accepted, although the text 2026-13-01 was refused above because there is
    // no month 13.
    w.setText("Text19", QString());
    script->shown.clear();
    w.save();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The window closed as accepted with 新名 typed, but the table still has 旧名: this form does not
    // write the name.
    EXPECT_EQ(column(QStringLiteral("P0600"), QStringLiteral("CustomerName")).toString(), QStringLiteral("旧名"));
    // The page was never opened in this test, so the row got into the list by way of the save.
    EXPECT_EQ(m->list(QStringLiteral("lstDep"))->records()->rowCount(), 1);
}

// The older add (ListView1) stores an individual customer, with the balance
// typed, whether or not the pointer crossed the dialog.
TEST_F(OlderWindowTest, TheOlderAddStoresAnIndividualCustomer) {
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    // The handler is set before the command runs, because the modal dialog holds up RunOlder until
    // it is closed.
    onModal<DlgModifyCustomer>([](DlgModifyCustomer* d) {
        // The balance can be typed when a customer is added, while the modify command shows the
        // same box read-only.
        EXPECT_FALSE(d->field("Text4")->isReadOnly());
        // The first entry is spelled out as std::pair because bare braces give the compiler no
        // type to deduce for the list. The others then take that type.
        for (const auto& [name, text] : {std::pair{"Text3", "P0800"}, {"txtCustomerName", "新客"}, {"Combo4", "女"},
                                         {"txtAddress", "址"}, {"txtPhone", "139"}, {"txtCard", "110"},
                                         {"txtLicence", "L1"}, {"txtLoginName", "1"}, {"Combo1", "临时"},
                                         {"Combo2", "使用"}, {"Combo3", "审"}, {"Text4", "50"}})
            d->setText(name, QString::fromUtf8(text));
        d->confirmEntries();
    });
    m->RunOlder(QStringLiteral("ListView1"), 1);
    // The kind is not among the boxes filled above, so 个人 comes from the add command itself.
    EXPECT_EQ(column(QStringLiteral("P0800"), QStringLiteral("MyType")).toString(), QStringLiteral("个人"));
    EXPECT_DOUBLE_EQ(column(QStringLiteral("P0800"), QStringLiteral("Account")).toDouble(), 50);
}

// The record is stored without a Sex, and the form asks for one before it accepts a save. The
// second save goes through the same window, with only Combo4 filled in between.
TEST_F(OlderWindowTest, CompanyModifyFormNeedsASexWhichItNeverLoads) {
    const int id = addCustomer(QStringLiteral("企业"), QStringLiteral("E0600"), QStringLiteral("公司"),
                               QStringLiteral("东城店"),
                               {{"Delegate", "甲"}, {"Address", "地址"}, {"PostID", "100010"}, {"Phone", "139"},
                                {"Charter", "C1"}, {"MyBank", "银行"}, {"BankNumber", "6222"}, {"Contract", "乙"},
                                {"Discount", "0.9"}, {"CType", "会员"}, {"Status", "使用"}, {"ShenHe", "员工u1"}});
    mainFor(rightsText(), QStringLiteral("总部"));
    frmCusEnpMod w(recordContext(id));
    EXPECT_EQ(w.text("Text15"), QStringLiteral("0.00"));
    w.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("性别不能为空")});
    w.setText("Combo4", QStringLiteral("女"));
    // Removes the refusal of the first save, so the next check speaks for the second one alone.
    script->shown.clear();
    w.save();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// P0700 is already stored and the same fields are put into each dialog, so only the window title
// differs between the two rounds. Under 修改 the number is accepted, under 添加 it is refused as 编号重复.
TEST_F(OlderWindowTest, ModifyDialogTestsTheNumberOnlyWhenAdding) {
    addCustomer(QStringLiteral("个人"), QStringLiteral("P0700"), QStringLiteral("有人"), QStringLiteral("东城店"));
    mainFor(rightsText(), QStringLiteral("总部"));
    app::customers::CustomerFields f;
    f.CustomerNumber = QStringLiteral("P0700");
    f.CustomerName = QStringLiteral("名");
    f.Sex = QStringLiteral("男");
    f.Address = QStringLiteral("址");
    f.Phone = QStringLiteral("139");
    f.Card = QStringLiteral("110");
    f.Licence = QStringLiteral("L1");
    f.Discount = QStringLiteral("1");
    f.CType = QStringLiteral("临时");
    f.Status = QStringLiteral("使用");
    f.ShenHe = QStringLiteral("审");
    f.Account = QStringLiteral("0");
    for (const char* caption : {"修改", "添加"}) {
        DlgModifyCustomer d;
        // The title is more than a caption: the dialog goes by it to tell adding from modifying,
        // so it must be set before the entries are confirmed.
        d.setWindowTitle(QString::fromUtf8(caption));
        d.put(f);
        script->shown.clear();
        d.confirmEntries();
        const bool adding = QString::fromUtf8(caption) == QStringLiteral("添加");
        EXPECT_EQ(d.confirmed(), !adding) << caption;
        EXPECT_EQ(shown(), adding ? QStringList{QStringLiteral("编号重复")} : QStringList{}) << caption;
    }
    // A third dialog with no title set, for the limit of the rate. The value 1 passed under 修改
    // above, and 1.01 is just past it.
    DlgModifyCustomer d;
    d.put(f);
    d.setText("txtLoginName", QStringLiteral("1.01"));
    script->shown.clear();
    d.confirmEntries();
    EXPECT_FALSE(d.confirmed());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("折扣率不能不能大于1")});
    // A refused entry is not reset: the dialog still gives back what was typed, so the clerk can
    // correct it.
    EXPECT_EQ(d.entries().Discount, QStringLiteral("1.01"));
}

}  // namespace
}  // namespace zarv::test

// The customer windows saved while another desk stores the same customer: the
// other desk's value stays where the clerk left the field (a status set on the
// arrears page, a rate set in the points window, a top-up's balance and a
// return's points, which no change writes), a field both changed is refused by
// its caption, and a customer deleted meanwhile is refused. The older modify
// command keeps the kind and opens its dialog again on the customer as it stands.
#include <QLineEdit>
#include <tuple>
#include <QPushButton>

#include "app/common/PageList.h"
#include "app/customers/CompanyWindows.h"
#include "app/customers/OlderForms.h"
#include "app/customers/frmCuDepOpen.h"
#include "app/main/frmMain.h"
#include "data/ZarvDBCall.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/customers/CustomerTest.h"

namespace zarv::test {
namespace {

using app::customers::DlgModifyCustomer;
using app::customers::frmCuDepOpen;
using app::customers::frmCusEnpShow;

class CustomerFreshSaves : public FreshSaves<CustomerTest> {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        main = mainFor(rightsText(), QStringLiteral("总部"));
    }
    int person(const QString& number) {
        return addCustomer(QStringLiteral("个人"), number, QStringLiteral("金卡客户"), QStringLiteral("东城店"),
                           {{"CType", "金卡会员"}, {"Discount", "0.85"}, {"Status", "使用"}, {"DPhone", "13800000000"},
                            {"Phone", "13800000000"}, {"ShenHe", "原审核"}, {"Address", "原地址"},
                            {"Descriptio", "原备注"}, {"Account", "80"}, {"JF", "20"}, {"Sex", "男"}, {"Card", "110"},
                            {"Licence", "L1"}});
    }
    int company(const QString& number) {
        return addCustomer(QStringLiteral("企业"), number, QStringLiteral("公司"), QStringLiteral("东城店"),
                           {{"CType", "临时"}, {"Status", "使用"}, {"DPhone", "136"}, {"Contract", "甲"},
                            {"Discount", "0.9"}, {"DJZK", "0.8"}, {"ShenHe", "审"}, {"Address", "原地址"},
                            {"Descriptio", "原备注"}, {"Account", "80"}, {"JF", "20"}});
    }
    std::vector<FreshWindow> recordWindows();
    app::frmMain* main = nullptr;
};

struct RecordWindow {
    const char* what;
    const char* page;
    const char* ok;
    const char* address;  // the caption of the address box
    bool individual;
};
const RecordWindow kRecordWindows[] = {{"individual", "个人客户", "Command8", "单位地址", true},
                                       {"company", "集体客户", "Command3", "地址", false}};

std::unique_ptr<QDialog> recordWindow(const RecordWindow& k, const app::WindowContext& c) {
    if (k.individual) return std::make_unique<frmCuDepOpen>(c);
    return std::make_unique<frmCusEnpShow>(c);
}

std::vector<FreshWindow> CustomerFreshSaves::recordWindows() {
    std::vector<FreshWindow> windows;
    for (const RecordWindow& k : kRecordWindows)
        windows.push_back({{k.what, "customer", "CustomerID", {"Text3", "Address", k.address},
                            {"Text9", "Descriptio", "备注"}, k.ok, "该客户已不存在，未能修改。"},
                           k.page,
                           [this, &k] { return k.individual ? person(QStringLiteral("C1")) : company(QStringLiteral("C2")); },
                           [&k](const app::WindowContext& c) { return recordWindow(k, c); }});
    return windows;
}

TEST_F(CustomerFreshSaves, TheRecordWindowsKeepWhatAnotherDeskStoredWhileTheyWereOpen) {
    runWindows(main, recordWindows());
}

// Every box the clerk can type into in the customer windows is stored by their save.
TEST_F(CustomerFreshSaves, EveryBoxTheClerkCanTypeIntoIsStored) { sweepWindows(main, recordWindows()); }

// The units that write a customer meanwhile: the arrears page's status, the points
// window's rate, a top-up of 100 and a return's 50 points. The record window's
// change of the name leaves all of them; its balance and points are never written.
TEST_F(CustomerFreshSaves, StatusRateBalanceAndPointsOfOtherUnitsStay) {
    int n = 0;
    for (const RecordWindow& k : kRecordWindows) {
        SCOPED_TRACE(k.what);
        const QString number = QStringLiteral("D%1").arg(++n);
        const int id = k.individual ? person(number) : company(number);
        main->OpenPage(QString::fromUtf8(k.page));
        std::unique_ptr<QDialog> w = recordWindow(k, recordContext(id, main));
        {
            ZarvDBCall desk;
            desk.QFUpdate(QString::number(id), QStringLiteral("暂停"));
            desk.ModifyJF(QString::number(id), QStringLiteral("0.7"), QStringLiteral("临时"), QStringLiteral("暂停"),
                          80, QStringLiteral("20"), 80);
            desk.ChZ(number, 100);
            desk.ChZ1(number, 100);
        }
        exec(QStringLiteral("UPDATE customer SET JF = JF + 50 WHERE CustomerID = ?"), {id});
        w->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("改名"));
        press(*w, k.ok);
        EXPECT_EQ(w->result(), QDialog::Accepted) << shown().join(u'|').toStdString();
        EXPECT_EQ(column(number, QStringLiteral("CustomerName")).toString(), QStringLiteral("改名"));
        EXPECT_EQ(column(number, QStringLiteral("Status")).toString(), QStringLiteral("暂停"));
        EXPECT_EQ(column(number, QStringLiteral("CType")).toString(), QStringLiteral("临时"));
        EXPECT_DOUBLE_EQ(column(number, QStringLiteral("Discount")).toDouble(), 0.7);
        EXPECT_DOUBLE_EQ(column(number, QStringLiteral("Account")).toDouble(), 180);
        EXPECT_DOUBLE_EQ(column(number, QStringLiteral("JF")).toDouble(), 70);
    }
}

// The older modify command (ListView1) shows the selected customer as stored: a
// field another desk changed while the dialog was open stays where the clerk
// left it, and so do the kind (个人, 企业), which the dialog does not show, and the
// balance, kilometres and points; a field both changed is refused and the dialog
// opens again on the customer as stored, whose next 确定 stores the clerk's change.
TEST_F(CustomerFreshSaves, TheOlderModifyCommandKeepsWhatIsStored) {
    const int id = person(QStringLiteral("P0001"));
    const int firm = company(QStringLiteral("E0001"));
    exec(QStringLiteral("UPDATE customer SET LJGLS = 1500, MDate = '2020-05-01' WHERE CustomerID = ?"), {id});
    // What the dialog asks of every customer.
    exec(QStringLiteral("UPDATE customer SET Sex = '男', Phone = '13900000000', Card = '120', Licence = 'L2' "
                        "WHERE CustomerID = ?"),
         {firm});
    const auto modify = [&](int row, const std::function<void(DlgModifyCustomer*)>& clerk) {
        main->RunOlder(QStringLiteral("ListView1"), 7);
        main->list(QStringLiteral("ListView1"))->selectRow(row);
        onModal<DlgModifyCustomer>(clerk);
        script->shown.clear();
        main->RunOlder(QStringLiteral("ListView1"), 3);
    };
    const auto stored = [&](const QString& number, const char* c) {
        return column(number, QString::fromLatin1(c)).toString();
    };
    const auto otherDesk = [&](const char* sql, int customer) { exec(QString::fromUtf8(sql), {customer}); };
    // Nothing changed, on each kind: the kind, the balance and the date stay.
    for (const auto& [row, number, kind] : {std::tuple{0, QStringLiteral("P0001"), QStringLiteral("个人")},
                                            std::tuple{1, QStringLiteral("E0001"), QStringLiteral("企业")}}) {
        SCOPED_TRACE(number.toStdString());
        QString account;
        modify(row, [&](DlgModifyCustomer* d) {
            account = d->text("Text4");
            EXPECT_TRUE(d->field("Text4")->isReadOnly());
            d->confirmEntries();
        });
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        EXPECT_EQ(account, QStringLiteral("80.00"));
        EXPECT_EQ(stored(number, "MyType"), kind);
        EXPECT_DOUBLE_EQ(column(number, QStringLiteral("Account")).toDouble(), 80);
        EXPECT_DOUBLE_EQ(column(number, QStringLiteral("JF")).toDouble(), 20);
    }
    EXPECT_EQ(stored(QStringLiteral("P0001"), "MDate").left(10), QStringLiteral("2020-05-01"));
    EXPECT_DOUBLE_EQ(column(QStringLiteral("P0001"), QStringLiteral("LJGLS")).toDouble(), 1500);
    // Another desk's address and top-up while the clerk changes the remarks.
    modify(0, [&](DlgModifyCustomer* d) {
        otherDesk("UPDATE customer SET Address = '另一台改过', Account = Account + 100 WHERE CustomerID = ?", id);
        d->setText("Text1", QStringLiteral("本窗口改的"));
        d->confirmEntries();
    });
    EXPECT_EQ(stored(QStringLiteral("P0001"), "Address"), QStringLiteral("另一台改过"));
    EXPECT_EQ(stored(QStringLiteral("P0001"), "Descriptio"), QStringLiteral("本窗口改的"));
    EXPECT_EQ(stored(QStringLiteral("P0001"), "MyType"), QStringLiteral("个人"));
    EXPECT_DOUBLE_EQ(column(QStringLiteral("P0001"), QStringLiteral("Account")).toDouble(), 180);
    // Both change the address: refused by its caption, and the dialog again on what is stored.
    QStringList again;
    modify(0, [&](DlgModifyCustomer* d) {
        otherDesk("UPDATE customer SET Address = '另一台又改' WHERE CustomerID = ?", id);
        d->setText("txtAddress", QStringLiteral("本窗口也改"));
        d->setText("Text1", QStringLiteral("本窗口再改"));
        onModal<DlgModifyCustomer>([&](DlgModifyCustomer* d2) {
            again << d2->text("txtAddress") << d2->text("Text1");
            d2->setText("Text1", QStringLiteral("本窗口再改"));
            d2->confirmEntries();
        });
        d->confirmEntries();
    });
    EXPECT_EQ(shown(), QStringList{staleRefusal("住址", "另一台又改")});
    EXPECT_EQ(again, (QStringList{QStringLiteral("另一台又改"), QStringLiteral("本窗口改的")}));
    EXPECT_EQ(stored(QStringLiteral("P0001"), "Address"), QStringLiteral("另一台又改"));
    EXPECT_EQ(stored(QStringLiteral("P0001"), "Descriptio"), QStringLiteral("本窗口再改"));
    EXPECT_EQ(stored(QStringLiteral("P0001"), "MyType"), QStringLiteral("个人"));
    EXPECT_EQ(stored(QStringLiteral("E0001"), "MyType"), QStringLiteral("企业"));
}

}  // namespace
}  // namespace zarv::test

// The desk's change windows saved while another desk stores the same record: the
// other desk's value stays where the clerk left the field, a field both changed
// is refused by its caption, and a record deleted meanwhile is refused.
#include <QPushButton>

#include "app/desk/ComplaintWindows.h"
#include "app/desk/Consultations.h"
#include "app/desk/Driving.h"
#include "app/desk/JobSeekers.h"
#include "app/desk/RescueWindows.h"
#include "app/desk/UsedCars.h"
#include "app/main/frmMain.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/desk/DeskAppTest.h"

namespace zarv::test {
namespace {

// Checks that a save writes just what the clerk changed, by letting a second desk alter the same
// record while the window is open. recordWindows() opens the program and describes five windows,
// each with an insert that runs later; the shared helpers runWindows and sweepWindows take these
// descriptions. The driving settlement is not among them and is tested on an order of its own.
// There the window must be built before the other desk's update, or it would load the new values
// and nothing would be stale.
class DeskFreshSaves : public FreshSaves<DeskAppTest> {
protected:
    std::vector<FreshWindow> recordWindows();
    // The row `insert` adds to `table`: its `key`.
    std::function<int()> row(const char* insert, const char* table, const char* key) {
        // The returned function runs after row() has ended, so it copies the three pointers; they
        // point to string literals, which outlive it. The highest key is the new row as long as
        // keys grow and nothing else is inserted in between.
        return [=, this] {
            exec(QString::fromUtf8(insert));
            return scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(key), QLatin1String(table))).toInt();
        };
    }
};

// The complaint, consultation, rescue, job-seeker and used-car windows, each on a record of its own.
std::vector<FreshWindow> DeskFreshSaves::recordWindows() {
    // The rescue record below is stored under 员工甲, who is added before the program opens.
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType) VALUES ('员工甲', '东城店', '在岗', "
                        "'员工')"));
    open(QStringLiteral("总部"));
    // Each entry gives the table and key, two boxes with their column and caption, the save button
    // and the refusal for a deleted record, then the page, the insert and the window. For the
    // complaint, Text4 stands for CLJG under the caption 处理结果. The page is empty for the job
    // seeker and the used car, whose windows take a second argument instead.
    return {
        {{"complaint", "ts", "TSID", {"Text4", "CLJG", "处理结果"}, {"Text9", "Descri", "备注"}, "Command2",
          "该投诉记录已不存在，未能修改。"},
         "投诉管理",
         row("INSERT INTO ts (Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri) VALUES ('王五', "
             "'中山路1号', '1380', '车辆不洁', '待处理', '东城店', '2024-05-03 10:00:00', '', '无')",
             "ts", "TSID"),
         [](const app::WindowContext& c) { return std::make_unique<app::frmTSUpdate>(c); }},
        {{"consultation", "zx", "zxid", {"Text1", "zxr", "咨询人名称"}, {"Text3", "descri", "备注"}, "Command1",
          "该咨询记录已不存在，未能修改。"},
         "咨询管理",
         row("INSERT INTO zx (lx, mc, dateon, zxr, phone, descri) VALUES ('价格咨询', '各种预授权费用咨询', "
             "'2024-05-03 10:00:00', '王五', '1380', '无')",
             "zx", "zxid"),
         [](const app::WindowContext& c) { return std::make_unique<app::frmZX>(c); }},
        {{"rescue", "jy", "JYID", {"Text7", "CLJG", "处理结果"}, {"Text9", "Descri", "备注"}, "Command2",
          "该救援记录已不存在，未能修改。"},
         "救援管理",
         row("INSERT INTO jy (Customer, Phone, HireID, VehicleName, SerialNumber, JYNR, CLJG, Employee, SLSJ, Descri, "
             "address, Rshop) VALUES ('王五', '1380', 'HT20240503090000', '帕萨特', '京A00003', '爆胎', '待处理', '员工甲', "
             "'2024-05-03 10:00:00', '无', '机场路', '东城店')",
             "jy", "JYID"),
         [](const app::WindowContext& c) { return std::make_unique<app::frmJYUpdate>(c); }},
        {{"job seeker", "dc", "DCID", {"Text6", "Address", "地址"}, {"Text13", "Descri", "备注"}, "Command1",
          "该求职记录已不存在，未能修改。"},
         "",
         row("INSERT INTO dc (CName, Age, Sex, JL, XL, SFZ, JSZ, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, Descri) "
             "VALUES ('郑强', '1985-06-12', '男', '5', '大专', '1101', '2202', '东路', '135', '捷达', '京B1', "
             "'2019-04-01', 'F1', 'C1', '白', '无')",
             "dc", "DCID"),
         [](const app::WindowContext& c) { return std::make_unique<app::frmDCQZShow>(c, nullptr); }},
        {{"used car", "scar", "SCarID", {"Text6", "Address", "地址"}, {"Text13", "Descri", "备注"}, "Command1",
          "该旧车信息已不存在，未能修改。"},
         "",
         row("INSERT INTO scar (CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, Descri) VALUES ('钱七', '西路', "
             "'136', '桑塔纳', '京C1', '2018-03-01', 'F2', 'C2', '黑', '面议', '无')",
             "scar", "SCarID"),
         [](const app::WindowContext& c) { return std::make_unique<app::frmSCarShow>(c, nullptr); }},
    };
}

TEST_F(DeskFreshSaves, EachChangeKeepsWhatAnotherDeskStoredWhileItWasOpen) {
    // The list is made in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated; main could otherwise be read before open() has set it.
    const std::vector<FreshWindow> windows = recordWindows();  // opens the program first
    runWindows(main, windows);
}

// Every box the clerk can type into in these windows is stored by their save.
TEST_F(DeskFreshSaves, EveryBoxTheClerkCanTypeIntoIsStored) {
    const std::vector<FreshWindow> windows = recordWindows();  // opens the program first
    sweepWindows(main, windows);
    // The settlement needs a dispatched order, as its save button is disabled before that, so the
    // dispatch time PCSJ and the car are filled in.
    exec(QStringLiteral("INSERT INTO pj (YWBH, CName, Phone, YYSJ, YSJE, SN, PCSJ, SLSJ, JSCF, qyf, SumFee, XLZJ, Employee, "
                        "jg) VALUES ('YY20240503090000', '孙八', '1370', '2024-05-04 09:00:00', 100, '京A00001', "
                        "'2024-05-04 09:05:00', 2, 120, 30, 150, '倒车入库', '陈刚', 60)"));
    // The order just added is the single row in pj, so no condition is needed.
    const int id = scalar(QStringLiteral("SELECT PJID FROM pj")).toInt();
    expectEveryBoxStored(
        script, {"driving settlement",
                 [&] { return std::unique_ptr<QDialog>(new app::frmXSJS(recordContext(id, main), nullptr)); },
                 "Command1"});
}

// The settlement of an accompanied-driving order: a fee another desk stored stays
// where the clerk changed another, a summary both changed is refused.
TEST_F(DeskFreshSaves, TheDrivingSettlementKeepsAnotherDesksFigures) {
    open(QStringLiteral("总部"));
    exec(QStringLiteral("INSERT INTO pj (YWBH, CName, Phone, YYSJ, YSJE, SN, PCSJ, SLSJ, JSCF, qyf, SumFee, XLZJ, Employee, "
                        "jg) VALUES ('YY20240503090000', '孙八', '1370', '2024-05-04 09:00:00', 100, '京A00001', "
                        "'2024-05-04 09:05:00', 2, 120, 30, 150, '倒车入库', '陈刚', 60)"));
    const int id = scalar(QStringLiteral("SELECT PJID FROM pj")).toInt();
    const auto settle = [&](app::frmXSJS& w) { press(w, "Command1"); };
    // A column name cannot be bound as a parameter, so it is put into the statement's text; the
    // key is bound.
    const auto figure = [&](const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM pj WHERE PJID = ?").arg(QLatin1String(column)), {id}).toDouble();
    };
    {
        // The window loads 2 hours, 120 and a total of 150 here, and the update after it makes
        // these figures stale.
        app::frmXSJS w(recordContext(id, main), nullptr);
        // The other desk: a longer lesson, settled at 180 with the petrol, 210 in all.
        exec(QStringLiteral("UPDATE pj SET SLSJ = 3, JSCF = 180, SumFee = 210 WHERE PJID = ?"), {id});
        // The clerk touches nothing but the summary, so the fees in the window are old values and
        // not the clerk's changes.
        type(&w, "Text13", QStringLiteral("侧方停车"));
        settle(w);
        // A disabled button is the sign of a finished save. If it is still enabled, the messages
        // shown explain why.
        EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled()) << shown().join(u'|').toStdString();
    }
    // Writing the whole window back would return these to 2, 120 and 150. The other desk's 180 and
    // the petrol of 30 still add up to the stored 210.
    EXPECT_EQ(figure("SLSJ"), 3);
    EXPECT_EQ(figure("JSCF"), 180);
    EXPECT_EQ(figure("qyf"), 30);
    EXPECT_EQ(figure("SumFee"), 210);
    EXPECT_EQ(scalar(QStringLiteral("SELECT XLZJ FROM pj")).toString(), QStringLiteral("侧方停车"));

    // A new window loads 侧方停车. The other desk then stores 坡道起步 and the clerk types 直角转弯, so both
    // sides have moved away from the loaded value.
    app::frmXSJS w(recordContext(id, main), nullptr);
    exec(QStringLiteral("UPDATE pj SET XLZJ = '坡道起步' WHERE PJID = ?"), {id});
    type(&w, "Text13", QStringLiteral("直角转弯"));
    settle(w);
    // The refusal names the field by its caption and gives the value the other desk stored.
    EXPECT_EQ(shown().last(), staleRefusal("训练总结", "坡道起步"));
    // After the refusal the button stays usable and the box takes over the stored text, so the
    // clerk can decide again from the current value.
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(textOf(&w, "Text13"), QStringLiteral("坡道起步"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT XLZJ FROM pj")).toString(), QStringLiteral("坡道起步"));
    EXPECT_EQ(figure("JSCF"), 180);
}

}  // namespace
}  // namespace zarv::test

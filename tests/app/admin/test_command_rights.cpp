// Each command that changes data asks for its right where it runs, not only
// through its disabled menu or toolbar item: called directly for a user lacking
// the right it says "权限限制" and changes nothing; with the right it runs.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <functional>

#include "app/admin/BackupWindow.h"
#include "app/common/PageList.h"
#include "app/main/Rights.h"
#include "app/main/frmMain.h"
#include "app/members/Blacklist.h"
#include "app/members/Points.h"
#include "platform/dbadmin/DbAdmin.h"
#include "tests/app/admin/AdminTest.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {
namespace {

using app::Right;

// The test looks for this text among the messages the windows show, so it has to match the
// program's wording exactly. A changed wording would fail the first pass of each command.
const QString kRefused = QStringLiteral("权限限制");

// One row of the test's table. `make` runs once per command, and the ID it returns goes to both
// `run` and `state`, first for the user lacking the right and then for the one holding it.
struct Command {
    const char* name;
    Right right;
    // Where no record is involved the number has another use: the rate commands return the rate to
    // type, and the backup returns an unused 0.
    std::function<int()> make;         // the record the command works on; its ID
    std::function<void(int id)> run;   // the command, for the logged-in user
    // Read before and after each run and compared as a QVariant. `make` must therefore leave a
    // state that a successful run really alters, or the second pass fails.
    std::function<QVariant(int id)> state;  // what the command changes
};

// Holds the helpers the command lambdas call. They reach the main window through `main` at the
// moment they run, so putting another user's window there changes who carries out the command.
class CommandRights : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so it has to
        // be checked here before the members below are filled in.
        if (HasFatalFailure() || IsSkipped()) return;
        database = databaseForBackup(options);
        // Built from the database name, so it comes after the line above. The backup, its state
        // check and the restore all use this one path.
        backupFile = QDir(dbadmin::defaultBackupFolder()).filePath(database + QStringLiteral(".bak"));
    }

    // Inserts the row; the largest ID of its table afterwards.
    int row(const char* insert, const char* table, const char* idColumn, const QVariantList& values = {}) {
        // The values fill the `?` marks of the insert, in order.
        exec(QString::fromUtf8(insert), values);
        // Table and column names cannot be bound as parameters, so they are put into the text. The
        // largest ID is the new row's as long as IDs ascend and nothing else inserts in between.
        return scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(idColumn), QLatin1String(table))).toInt();
    }

    // The page filled, the record of `id` selected in its list, then the button of its toolbar.
    void click(const char* page, const char* list, const char* toolbar, int button, int id) {
        // The record was inserted straight into the database, so the list has to be read again
        // before it can contain it.
        main->refill(QString::fromUtf8(page));
        app::PageList* rows = main->list(QString::fromLatin1(list));
        for (int r = 0; r < rows->records()->rowCount(); ++r)
            if (rows->records()->key(r) == app::toKey(id)) rows->selectRow(r);
        // An ASSERT leaves only this helper, so the button is not pressed with a wrong or empty
        // selection. The test itself goes on to its own checks.
        ASSERT_EQ(rows->selectedKey(), app::toKey(id)) << "the page does not show the record";
        main->pageToolbarClicked(QString::fromLatin1(toolbar), button);
    }

    // A page's toolbar button on the record `make` gives; the rows of its table with that ID.
    Command onPage(const char* name, Right right, const char* page, const char* list, const char* toolbar, int button,
                   const char* table, const char* idColumn, std::function<int()> make) {
        // The lambdas outlive this call, so they copy the arguments instead of referring to them.
        // The copied `const char*` values are string literals, which stay valid for the whole
        // program.
        return {name, right, std::move(make), [=, this](int id) { click(page, list, toolbar, button, id); },
                [=, this](int id) {
                    // A deletion must go from 1 to 0 here: 1 before, still 1 after the refusal, 0
                    // after the permitted run. A command that merely marked the row would leave 1
                    // and fail.
                    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                      .arg(QLatin1String(table), QLatin1String(idColumn)),
                                  {id});
                }};
    }

    // The backup window connected, with the test database picked.
    void inBackupWindow(const std::function<void(app::frmBackup&)>& command) {
        // A new window for each call, destroyed on return, so nothing picked or typed in one pass
        // carries over to the next.
        app::frmBackup w;
        connectBackup(w, options);
        pickDatabase(w, database);
        command(w);
    }
    void backUp() {
        inBackupWindow([this](app::frmBackup& w) {
            // Replaces any file answers left from before, so the window's file choice gets this
            // path.
            script->files = {backupFile};
            w.backup();
        });
    }

    // A blacklist entry of wang's number added, or the entry of `id` lifted, by 员工甲.
    void blacklistEntry(app::members::HMDEntry::Mode mode, int id) {
        // A copy, so setting the key below does not alter the main window's own context. It is
        // taken at each call and so belongs to the user of the current pass.
        app::WindowContext c = main->context();
        // An ID of 0 gives an empty key, as used for adding. Lifting passes the HMDID of an
        // existing entry.
        c.key = id ? app::toKey(id) : QString();
        app::members::HMDEntry w(c, mode, QStringLiteral("1001"));
        w.setText("Text3", QStringLiteral("逃费"));
        w.box("Combo1")->setEditText(QStringLiteral("员工甲"));
        w.save();
    }

    // The rate window with the rate typed.
    void typeRate(int rate) {
        // Built from the current main window's context, so the same call is made for the user
        // without the right and then for the one with it.
        app::members::frmJFZHL w(main->context());
        w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::number(rate));
        w.save();
    }
    // The table is read without a condition, so the ID passed to the state function plays no part.
    QVariant rate() const { return scalar(QStringLiteral("SELECT JFZHL FROM JFZHL")); }

    // The returned lambdas capture `this` and must not be called after the fixture is gone.
    std::vector<Command> commands();

    QString database;
    QString backupFile;
};

std::vector<Command> CommandRights::commands() {
    // A vector built from a braced list copies its elements, so everything the lambdas capture
    // must be copyable.
    return {
        onPage("职员 删除", Right::EmployeeDelete, "职员信息", "lstEmployee", "Toolbar3", 5, "Employee", "EmployeeID",
               [this] {
                   return row("INSERT INTO Employee (EmployeeName, Posi, UserN, Powers) VALUES ('张三', '总部', '', '')",
                              "Employee", "EmployeeID");
               }),
        onPage("服务网络 删除", Right::ShopDelete, "服务网络", "lstRShop", "Toolbar4", 5, "RShop", "RShopID",
               [this] { return row("INSERT INTO RShop (RShopName, xs) VALUES ('南城店', 1)", "RShop", "RShopID"); }),
        onPage("汽修厂 删除", Right::RepairShopDelete, "汽修厂信息", "lstRepair", "Toolbar5", 5, "repairshop",
               "RepairShopID",
               [this] {
                   return row("INSERT INTO repairshop (RepairShopName) VALUES ('东风汽修厂')", "repairshop", "RepairShopID");
               }),
        onPage("保险公司 删除", Right::InsurerDelete, "保险公司信息", "lstSafety", "Toolbar7", 5, "safety", "SafetyID",
               [this] { return row("INSERT INTO safety (SafetyName) VALUES ('平安保险')", "safety", "SafetyID"); }),
        onPage("零部件商 删除", Right::DealerDelete, "零部件销售商信息", "lstDealer", "Toolbar8", 5, "dealer", "DealerID",
               [this] { return row("INSERT INTO dealer (DealerName) VALUES ('南路配件')", "dealer", "DealerID"); }),
        onPage("汽车销售商 删除", Right::SellerDelete, "汽车销售商信息", "lstCarSale", "Toolbar6", 5, "carsale",
               "CarSaleID",
               [this] { return row("INSERT INTO carsale (CarSaleName) VALUES ('北方车行')", "carsale", "CarSaleID"); }),
        onPage("个人客户 删除", Right::CustomerDelete, "个人客户", "lstDep", "Toolbar20", 5, "customer", "CustomerID",
               [this] {
                   return row("INSERT INTO customer (CustomerNumber, CustomerName, MyType) VALUES ('1009', '钱七', '个人')",
                              "customer", "CustomerID");
               }),
        onPage("车辆 删除", Right::VehicleDelete, "车辆信息", "lstVe", "Toolbar9", 5, "vehicleitem", "VehicleItemID",
               [this] { return vehicle(QStringLiteral("京C30001"), sedan, QStringLiteral("总部")); }),
        onPage("结算合同 删除", Right::SettledDelete, "结算合同信息", "lstCusOrdHis", "Toolbar10", 5, "hire", "HireID",
               [this] {
                   const int id = row("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, "
                                      "HireModal, PCDD, Status) VALUES (?, ?, 'HT20240401080000', '2024-04-01 08:00:00', "
                                      "'2024-04-03 08:00:00', '日租', '东城店', '完成')",
                                      "hire", "HireID", {wang, west});
                   // The fee row refers to the contract by its HireID, so the contract has to be
                   // inserted first and its ID kept.
                   exec(QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee) VALUES (?, 1000, 180)"), {id});
                   return id;
               }),
        onPage("加油 删除", Right::RefuelDelete, "加油记录", "lstAddOil", "Toolbar14", 5, "AddOil", "AddOilID",
               [this] {
                   return row("INSERT INTO AddOil (VehicleItemID, DateOn, OilTypeName, OilName, Quentity, Price, ZongE, "
                              "BH) VALUES (?, '2024-05-03', '汽油', '93#', '10', '7', '70', 'JY20240503100000')",
                              "AddOil", "AddOilID", {east});
               }),
        onPage("维修 删除", Right::RepairDelete, "维修记录", "lstFixHis", "Toolbar15", 5, "fix", "FixID",
               [this] {
                   return row("INSERT INTO fix (VehicleItemID, RepairShopName, FixTypeName, FixName, DateOn, BH, DateOff, "
                              "FeeFix) VALUES (?, '东风汽修厂', '机修', '换刹车片', '2024-05-03', 'WX20240503100000', "
                              "'2024-05-04', 300)",
                              "fix", "FixID", {east});
               }),
        onPage("保险记录 删除", Right::PolicyDelete, "保险记录", "lstSafetyHis", "Toolbar16", 5, "BuySafety",
               "BuySafetyID",
               [this] {
                   return row("INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, Price, "
                              "BH) VALUES (?, '平安保险', '交强险', '2024-05-03', '2025-05-02', 950, 'BXF20240503090000')",
                              "BuySafety", "BuySafetyID", {east});
               }),
        onPage("事故 删除", Right::AccidentDelete, "事故救援记录", "lstAccE", "Toolbar18", 5, "accident", "AccidentID",
               [this] {
                   return row("INSERT INTO accident (VehicleItemID, EmployeeName, HappenDate, ZF, BH) VALUES "
                              "(?, '员工甲', '2024-05-03', 100, 'SG20240503100000')",
                              "accident", "AccidentID", {east});
               }),
        onPage("违章 删除", Right::ViolationDelete, "交通违章记录", "lstWZ", "Toolbar29", 5, "wz", "WZID",
               [this] {
                   return row("INSERT INTO wz (bh, SN, DateOn, DD, YY, ZRR, WZJE, SKJE) VALUES "
                              "('WZ20240503100000', '京A10001', '2024-05-03', '路口', '闯红灯', '王五', 200, 0)",
                              "wz", "WZID");
               }),
        onPage("调配 删除", Right::TransferDelete, "车辆调配记录", "lstMove", "Toolbar13", 7, "vehiclemove", "MoveID",
               [this] {
                   return row("INSERT INTO vehiclemove (VehicleItemID, SerialNumber, PositionNow, PositionTo, DateOn, "
                              "DateOff) VALUES (?, '京A10001', '东城店', '西城店', '2024-05-01 08:00:00', "
                              "'2024-05-02 08:00:00')",
                              "vehiclemove", "MoveID", {east});
               }),
        onPage("咨询 删除", Right::ConsultationDelete, "咨询管理", "lstZX", "Toolbar30", 5, "zx", "zxid",
               [this] {
                   return row("INSERT INTO zx (lx, mc, dateon) VALUES ('车辆咨询', '车型咨询', '2024-05-03 10:00:00')",
                              "zx", "zxid");
               }),
        onPage("救援 删除", Right::RescueDelete, "救援管理", "lstJY", "Toolbar22", 5, "jy", "JYID",
               [this] {
                   return row("INSERT INTO jy (Customer, JYNR, SLSJ, Rshop) VALUES ('王五', '爆胎', '2024-05-03 10:00:00', "
                              "'总部')",
                              "jy", "JYID");
               }),
        onPage("投诉 删除", Right::ComplaintDelete, "投诉管理", "lstTS", "Toolbar23", 5, "ts", "TSID",
               [this] {
                   return row("INSERT INTO ts (Customer, TSNR, Employee, SLSJ) VALUES ('王五', '车辆不洁', '总部', "
                              "'2024-05-03 10:00:00')",
                              "ts", "TSID");
               }),
        onPage("预定 取消", Right::ReservationCancel, "预定车辆信息", "lstYuDing", "Toolbar12", 6, "yuding", "YuDingID",
               [this] {
                   // Cancelling is measured by the same row count as the deletions, so it must
                   // take the reservation out of `yuding`. A changed Status alone would still
                   // count 1.
                   return row("INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, Status) "
                              "VALUES ('YD1', ?, ?, '2024-05-10 09:00:00', '2024-05-12 09:00:00', '确认')",
                              "yuding", "YuDingID", {east, wang});
               }),
        onPage("候选预定 取消", Right::ReservationCancel, "预定车辆信息", "lstHX", "Toolbar26", 6, "hxyd", "hxydID",
               [this] {
                   // Shares its right and page with the command above but has its own list,
                   // toolbar and table, so each path is tried separately.
                   return row("INSERT INTO hxyd (YuDingNumber, CustomerID, VehicleName, DateOn, DateOff, RShop) VALUES "
                              "('HX1', ?, 'Sedan', '2024-05-10 09:00:00', '2024-05-12 09:00:00', '总部')",
                              "hxyd", "hxydID", {wang});
               }),
        // 删除 takes the vehicle back into service.
        {"退营车辆 删除", Right::WithdrawnDelete,
         [this] {
             const int id = vehicle(QStringLiteral("京C30002"), sedan, QStringLiteral("总部"));
             // The vehicle must be marked withdrawn to appear in this page's list. The command
             // keeps the row, so the state reads TY, which has to change from 1, instead of
             // counting rows.
             exec(QStringLiteral("UPDATE vehicleitem SET TY = 1, TYSJ = '2024-05-01' WHERE VehicleItemID = ?"), {id});
             return id;
         },
         [this](int id) { click("退营车辆信息", "lstTY", "Toolbar2", 5, id); },
         [this](int id) { return scalar(QStringLiteral("SELECT TY FROM vehicleitem WHERE VehicleItemID = ?"), {id}); }},
        {"积分 修改", Right::Points, [this] { return wang; },
         [this](int id) {
             app::WindowContext c = main->context();
             c.key = app::toKey(id);
             app::members::frmJFMo w(c);
             w.box("Combo1")->setEditText(QStringLiteral("会员"));
             // Has to differ from the points the customer already has, otherwise a successful save
             // would look like no change.
             w.setText("Text12", QStringLiteral("99"));
             w.save();
         },
         [this](int id) { return scalar(QStringLiteral("SELECT JF FROM customer WHERE CustomerID = ?"), {id}); }},
        {"黑名单 加入", Right::BlacklistAdd, [this] { return wang; },
         [this](int) { blacklistEntry(app::members::HMDEntry::Add, 0); },
         [this](int) { return scalar(QStringLiteral("SELECT COUNT(*) FROM hmd WHERE CustomerNumber = '1001'")); }},
        {"黑名单 解除", Right::BlacklistRelease,
         [this] { return scalar(QStringLiteral("SELECT HMDID FROM hmd WHERE CustomerNumber = '1003'")).toInt(); },
         [this](int id) { blacklistEntry(app::members::HMDEntry::Cancel, id); },
         [this](int id) { return scalar(QStringLiteral("SELECT DateOff FROM hmd WHERE HMDID = ?"), {id}); }},
        // The rate's menu item is governed by both points rights; the ID is the rate typed.
        {"积分转换率", Right::PointsRate, [] { return 7; }, [this](int typed) { typeRate(typed); },
         [this](int) { return rate(); }},
        {"积分转换率 (积分管理)", Right::Points, [] { return 8; }, [this](int typed) { typeRate(typed); },
         [this](int) { return rate(); }},
        {"备份", Right::Backup,
         [this] {
             // A file left from an earlier run would make the state true from the start, and the
             // permitted backup would then change nothing. With it removed the state goes false,
             // false, true.
             QFile::remove(backupFile);
             return 0;
         },
         [this](int) { backUp(); }, [this](int) { return QVariant(QFileInfo::exists(backupFile)); }},
        // The restore takes back the shop added after the backup.
        {"还原", Right::Backup,
         [this] {
             QFile::remove(backupFile);
             // Runs while the user with full rights is logged in, because the test sets that up
             // before calling `make`.
             backUp();
             // Must follow the backup, so that the file does not contain this shop. Its count is 1
             // until the restore brings it to 0.
             return row("INSERT INTO RShop (RShopName, xs) VALUES ('北城店', 1)", "RShop", "RShopID");
         },
         [this](int) {
             inBackupWindow([this](app::frmBackup& w) {
                 // The file answer has to be in place before `browse()` asks for it, and the file
                 // chosen before `restore()` uses it.
                 script->files = {backupFile};
                 w.browse();
                 w.restore();
             });
         },
         [this](int id) { return scalar(QStringLiteral("SELECT COUNT(*) FROM RShop WHERE RShopID = ?"), {id}); }},
    };
}

// Runs the whole table against one database, in order. The checks are EXPECTs, so one failing
// command does not keep the later ones from running.
TEST_F(CommandRights, EachCommandRefusesWithoutItsRightAndRunsWithIt) {
    for (const Command& c : commands()) {
        // Adds the command's name to a failure, since all commands share the same check lines.
        SCOPED_TRACE(c.name);
        const int code = rightCode(c.right);
        // `make` may itself need rights, as the restore's does for its backup, so the record is
        // prepared under a user who has them.
        main = mainFor(rightsText(), QStringLiteral("总部"));
        const int id = c.make();
        // Taken once and used for both comparisons: the refused run must leave this value, the
        // permitted run must move away from it.
        const QVariant before = c.state(id);

        // The user of this pass lacks just the right under test, so a refusal can be put down to
        // that right.
        main = mainFor(rightsText({code}), QStringLiteral("总部"));
        // Answers for any questions the command asks. If it went ahead in spite of the missing
        // right, Yes would let it finish and the state check below would show the change.
        script->buttons = {ui::Yes, ui::Yes, ui::Yes};
        c.run(id);
        EXPECT_TRUE(shown().contains(kRefused)) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(c.state(id), before);

        main = mainFor(rightsText(), QStringLiteral("总部"));
        // Set again because the first pass may have used up some of the answers.
        script->buttons = {ui::Yes, ui::Yes, ui::Yes};
        c.run(id);
        // Holds only if the first pass's refusal is no longer among the messages by now.
        EXPECT_FALSE(shown().contains(kRefused)) << qPrintable(shown().join(u'|'));
        // Catches a command that neither refuses nor works, for example one stopped by a check of
        // its input. The messages it showed are printed to tell why.
        EXPECT_NE(c.state(id), before) << qPrintable(shown().join(u'|'));
    }
}

}  // namespace
}  // namespace zarv::test

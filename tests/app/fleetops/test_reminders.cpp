// The reminder family: each window's caption, list, columns and query over
// rows due and not due, whatever the user's shop; the policy rows keyed by
// the policy; sorting by value; a second opening querying again.
#include <QDialog>

#include "app/common/PageList.h"
#include "app/fleetops/Reminders.h"
#include "app/main/frmMain.h"
#include "data/records/Records.h"
#include "tests/app/fleetops/FleetOpsTest.h"

namespace zarv::test {
namespace {

// Opens the reminder windows by name through app::createWindow, as dialogs whose PageList child is
// then read for headers, texts and keys. The fixture mixes rows that are due with rows that are
// not, and counts its dates from today, so the expected lists hold on whatever day the tests run.
// A window queries when it is built, so data must be in place before that; rows changed later show
// up in a new window and not in one already open. The last test feeds a reminder list its own
// query instead of the database.
class Reminders : public FleetOpsTest {
protected:
    void SetUp() override {
        FleetOpsTest::SetUp();
        third = vehicle(QStringLiteral("粤A30003"), sedan, QStringLiteral("西城店"));
        const QString soon = day(5), far = day(200);
        // East is due on every date, West on none; mileage: East and Third near their service.
        setDue(east, soon, QStringLiteral("95000"), QStringLiteral("95300"));
        setDue(west, far, QStringLiteral("1000"), QStringLiteral("10000"));
        setDue(third, far, QStringLiteral("120000"), QStringLiteral("120200"));
        // East gets two policies that both run out soon, in 3 and in 10 days; their IDs are kept
        // because the insurance list builds its keys from them.
        policyA = policy(east, day(3));
        policyB = policy(east, day(10));
        policy(west, far);
        // One licence date is 2 days ahead and the other 200, so the list of employees must hold
        // 赵司机 and leave out 钱司机.
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Card, NSSJ, Phone, EType) VALUES "
                            "('赵司机', '东城店', 'C-1', ?, '139', '司机'), ('钱司机', '西城店', 'C-2', ?, '138', '司机')"),
             {day(2), far});
        // Birthdays are compared without their year: 孙客户 was born in 1990 on today's month and day
        // and is listed, 周客户 has a birthday 40 days ahead and is not.
        const QString md = QDate::currentDate().toString(QStringLiteral("MM-dd"));
        const QString other = QDate::currentDate().addDays(40).toString(QStringLiteral("MM-dd"));
        exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, MyType, BDate) VALUES "
                            "('K001', '孙客户', '个人', ?), ('K002', '周客户', '个人', ?)"),
             {QVariant(QStringLiteral("1990-") + md), QVariant(QStringLiteral("1990-") + other)});
        // The accident without a status is the one to be listed; the one marked 已处理 must stay out.
        exec(QStringLiteral("INSERT INTO accident (VehicleItemID, EmployeeName, HappenDate, Descri, status) VALUES "
                            "(?, '王五', '2024-05-06', '追尾', NULL), (?, '王五', '2024-05-07', '刮擦', '已处理')"),
             {west, east});
    }
    // A negative count gives a past date, as used for a policy's start and for a date that is
    // overdue.
    static QString day(int ahead) { return QDate::currentDate().addDays(ahead).toString(Qt::ISODate); }
    // Writes the same date into five columns, so one call makes a vehicle due, or not due, in each
    // of the windows that read one of them. The two mileages are separate because that window does
    // not go by date.
    void setDue(int id, const QString& date, const QString& bs, const QString& xbys) {
        exec(QStringLiteral("UPDATE vehicleitem SET NSSJ = ?, YSZ = ?, YGF = ?, YSZSJ = ?, EJWH = ?, BS = ?, XBYS = ?, "
                            "EmployeeName = '经办甲' WHERE VehicleItemID = ?"),
             {date, date, date, date, date, bs, xbys, id});
    }
    int policy(int vehicleId, const QString& dateOff) {
        exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, DateOn, DateOff) VALUES (?, '平安', ?, ?)"),
             {vehicleId, day(-300), dateOff});
        // Read right after the insert, the highest ID is that of the new policy.
        return scalar(QStringLiteral("SELECT MAX(BuySafetyID) FROM BuySafety")).toInt();
    }
    // Joins the headers in column order, so one comparison catches a missing, renamed or moved
    // column.
    static QString headers(const app::PageList* l) {
        QStringList out;
        for (const app::ListColumn& c : l->records()->columns()) out << c.header;
        return out.join(u',');
    }
    // Reads the row keys, which the list does not show as text, in the order of the rows.
    static QString keys(const app::PageList* l) {
        QStringList out;
        for (int r = 0; r < l->records()->rowCount(); ++r) out << l->records()->key(r);
        return out.join(u',');
    }
    int third = 0, policyA = 0, policyB = 0;
};

TEST_F(Reminders, EachWindowListsWhatItsQueryReportsDueInItsColumnsForEveryShop) {
    // The session belongs to 西城店 while East stands in 东城店, so finding East's rows shows that the
    // lists are not narrowed to the user's shop.
    open(QStringLiteral("西城店"));
    // The vehicle windows that go by date differ in one header, which takes the place of %1.
    const QString vehicleHead = QStringLiteral("车辆类型,车辆名称,车牌号,状态,位置,经办人,%1,备注");
    const QString soon = day(5);
    // The column read is one that tells the rows apart or shows the due date. For mileage the
    // plates are expected with 粤A30003 first, the vehicle with 200 left, before East with 300.
    const struct Case {
        const char* window;
        const char* caption;
        const char* list;
        QString headers;
        int column;     // a column to read
        QString texts;  // its texts, in the query's order
    } cases[] = {
        {"frmTiS", "近期年审车辆", "lstVe", QStringLiteral("车辆厂牌,车辆型号,车牌号,状态,位置,经办人,年审时间,备注"), 6, soon},
        {"frmTiS1", "近期保养车辆", "lstVe",
         QStringLiteral("车辆厂牌,车辆型号,车牌号,状态,位置,经办人,表公里数,下次保养公里数,备注"), 2,
         QStringLiteral("粤A30003,粤A10001")},
        {"frmTiS4", "养路费缴纳提示", "lstVe", vehicleHead.arg(QStringLiteral("养路费缴纳时间")), 2, kEastPlate},
        {"frmTiS5", "保险到期提示", "lstVe", vehicleHead.arg(QStringLiteral("保险到期时间")), 6,
         day(3) + u',' + day(10)},
        {"frmTiS7", "运管费缴纳提示", "lstVe", vehicleHead.arg(QStringLiteral("运管费缴纳时间")), 6, soon},
        {"frmTiS8", "道路运输证提示", "lstVe", vehicleHead.arg(QStringLiteral("道路运输证时间")), 6, soon},
        {"frmTiS9", "二级维护提示", "lstVe", vehicleHead.arg(QStringLiteral("二级维护时间")), 6, soon},
        {"frmTiS6", "年审提示", "lstEmployee", QStringLiteral("姓名,位置,驾驶证号,年审时间,电话,岗位"), 0,
         QStringLiteral("赵司机")},
        {"frmTiS3", "客户提示", "lstEnp",
         QStringLiteral("客户编号,客户名称,生日,结婚纪念日,入会时间,地址,电话,邮件,客户类型,状态"), 1,
         QStringLiteral("孙客户")},
        {"frmTiS10", "违章信息", "lstVe", QStringLiteral("车牌号,状态,经办人,违章时间,备注"), 0, kWestPlate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QDialog> w = app::createWindow(QString::fromLatin1(c.window), main->context());
        // An ASSERT, since the lines below use the window and would crash on a name that
        // createWindow does not know.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        const auto* l = w->findChild<app::PageList*>(QString::fromLatin1(c.list));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(headers(l), c.headers);
        EXPECT_EQ(column(w.get(), c.list, c.column), c.texts);
        EXPECT_TRUE(shown().isEmpty());
    }
}

TEST_F(Reminders, InsuranceRowsAreKeyedByPolicySoAVehicleMayStandTwice) {
    open(QStringLiteral("东城店"));
    std::unique_ptr<QDialog> w = app::createWindow(QStringLiteral("frmTiS5"), main->context());
    const auto* l = w->findChild<app::PageList*>(QStringLiteral("lstVe"));
    // A key is the letter e followed by the policy's ID. Keyed by vehicle, East's two rows would
    // share one key and could not be told apart. The policy ending in 3 days comes before the one
    // ending in 10.
    EXPECT_EQ(keys(l), QStringLiteral("e%1,e%2").arg(policyA).arg(policyB));
    EXPECT_EQ(column(w.get(), "lstVe", 2), kEastPlate + u',' + kEastPlate);
}

TEST_F(Reminders, AHeaderClickSortsByValueAndASecondOpeningQueriesAgain) {
    open(QStringLiteral("总部"));
    std::unique_ptr<QDialog> w = app::createWindow(QStringLiteral("frmTiS1"), main->context());
    auto* l = w->findChild<app::PageList*>(QStringLiteral("lstVe"));
    // Compared as text, 120000 would come before 95000, because 1 sorts before 9; by value 95000
    // is first. The list opens the other way round, so the sort must change something.
    l->records()->sort(6, Qt::AscendingOrder);
    EXPECT_EQ(column(w.get(), "lstVe", 6), QStringLiteral("95000,120000"));

    std::unique_ptr<QDialog> first = app::createWindow(QStringLiteral("frmTiS"), main->context());
    EXPECT_EQ(column(first.get(), "lstVe", 2), kEastPlate);
    // West's date is moved to yesterday after the first window has loaded. An overdue date still
    // counts as due, and being the earliest it leads the new list.
    setDue(west, day(-1), QStringLiteral("1000"), QStringLiteral("10000"));
    std::unique_ptr<QDialog> again = app::createWindow(QStringLiteral("frmTiS"), main->context());
    EXPECT_EQ(column(again.get(), "lstVe", 2), kWestPlate + u',' + kEastPlate);
    EXPECT_EQ(column(first.get(), "lstVe", 2), kEastPlate);  // an open window is not refreshed
}

TEST_F(Reminders, EmptyAndRepeatedKeysStillGiveTheirRows) {
    open(QStringLiteral("总部"));
    // Takes a copy of the definition, so replacing its query below leaves the registered reminder
    // as it is for other windows.
    app::ReminderDef def = *app::findReminder(QStringLiteral("frmTiS10"));
    def.query = [](ZarvDBCall&, const QDate&) {
        // Three blank accidents without an ID; the middle one gets no plate either.
        std::vector<Record> rows(3, zarv::Accident());
        rows[0].let(QStringLiteral("SerialNumber"), QStringLiteral("粤A1"));
        rows[2].let(QStringLiteral("SerialNumber"), QStringLiteral("粤A2"));
        return rows;
    };
    app::ReminderList w(main->context(), def);
    EXPECT_EQ(column(&w, "lstVe", 0), QStringLiteral("粤A1,,粤A2"));
    // Without an ID the key is the bare letter e, the same for the three rows. The list keeps them
    // apart as rows and must not drop or merge them.
    EXPECT_EQ(keys(w.list()), QStringLiteral("e,e,e"));
    EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace zarv::test

// The home view: free, rented and reserved vehicles with their counts and
// details, the reminders, plate notes, receipts by period with their count and
// total, payment reminders and deposits, as a user of any shop sees them.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/main/Home.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"
#include "platform/db/Command.h"
#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {
namespace {

using app::Home;
using app::HomeList;
using app::VehicleList;

// The fixture's day: the reminders look ahead from it.
const QDate kToday(2030, 3, 10);

// Shared fixture for the home view tests. A test usually calls fleet() first and logIn() after it,
// because the lists are filled while the main window opens; rows inserted later show up when
// something refills a list. Some tests rely on exactly that to tell a refill from a mere redraw.
// Until logIn() has run, `home` is null and the lookup helpers below must not be used.
class HomeView : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        // The clock reads `today` at the moment it is called, so a test can move the day by
        // assigning to the member without installing a new clock. setClock hands back the previous
        // clock, which is kept for TearDown.
        before_ = Home::setClock([this] { return today; });
    }
    void TearDown() override {
        // The installed clock is static and captures this fixture, so it has to be replaced before
        // the fixture is destroyed; otherwise a later call would read a dangling pointer.
        Home::setClock(before_);
        FleetTest::TearDown();
    }

    // Two makes, vehicles in every state, reminders due and not, notes, payment
    // reminders, deposits and receipts.
    void fleet() {
        const int sedan = model(QStringLiteral("Alpha"), QStringLiteral("Sedan"));
        const int coupe = model(QStringLiteral("Alpha"), QStringLiteral("Coupe"));
        const int wagon = model(QStringLiteral("Beta"), QStringLiteral("Wagon"));
        a1 = vehicle(QStringLiteral("京A001"), sedan, QStringLiteral("东城店"));
        a2 = vehicle(QStringLiteral("京A002"), coupe, QStringLiteral("西城店"));
        b1 = vehicle(QStringLiteral("京B001"), wagon, QStringLiteral("南城店"));
        rented = vehicle(QStringLiteral("京A003"), sedan, QStringLiteral("西城店"), QStringLiteral("租出"));
        closed = vehicle(QStringLiteral("京B002"), wagon, QStringLiteral("东城店"), QStringLiteral("租出"));
        booked = vehicle(QStringLiteral("京A004"), sedan, QStringLiteral("东城店"), QStringLiteral("预定"));
        // This vehicle and the next one belong to no list. One is under repair; the other takes
        // the default status but is marked TY = 1 just below. They make the expected count of free
        // vehicles 3 rather than 4 or 5.
        vehicle(QStringLiteral("京A005"), sedan, QStringLiteral("东城店"), QStringLiteral("修理"));
        const int gone = vehicle(QStringLiteral("京A006"), sedan, QStringLiteral("东城店"));
        exec(QStringLiteral("UPDATE vehicleitem SET TY = 1 WHERE VehicleItemID = ?"), {gone});
        // The dates are set around 2030-03-10 so that the two reminders pick different vehicles.
        // Here the inspection of 2030-03-20 is ten days ahead and listed, while the maintenance of
        // 2030-04-30 is 51 days ahead and not listed.
        exec(QStringLiteral("UPDATE vehicleitem SET MoID = 'EN1', EmployeeName = '张明', NSSJ = '2030-03-20', "
                            "EJWH = '2030-04-30' WHERE VehicleItemID = ?"),
             {a1});
        // The reverse of the vehicle above: the inspection in May is too far off, but the
        // maintenance on 2030-03-15 is five days ahead and due.
        exec(QStringLiteral("UPDATE vehicleitem SET NSSJ = '2030-05-01', EJWH = '2030-03-15' WHERE VehicleItemID = ?"),
             {a2});
        // An inspection date already past still counts as due. Being the earliest, it must come
        // first in the inspection list, ahead of 2030-03-20.
        exec(QStringLiteral("UPDATE vehicleitem SET NSSJ = '2030-03-01', Descri = '已过期' WHERE VehicleItemID = ?"),
             {b1});
        // Two policies of one vehicle due, one of another vehicle later.
        const auto policy = [&](int v, const char* off) {
            exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, DateOn, DateOff) VALUES (?, '平安', "
                                "'2029-03-12', ?)"),
                 {v, QString::fromLatin1(off)});
            // The highest id is that of the row just inserted, since nothing else adds policies in
            // between. The insurance list is keyed by it.
            return scalar(QStringLiteral("SELECT MAX(BuySafetyID) FROM BuySafety")).toInt();
        };
        p1 = policy(a1, "2030-03-12");
        p2 = policy(a1, "2030-03-25");
        policy(b1, "2030-09-01");
        // One review falls 20 days ahead and is listed; the other, on 2030-06-01, is too far off
        // and must stay out.
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Card, NSSJ, Phone, EType) VALUES "
                            "('周师傅', '南城店', 'JZ01', '2030-03-30', '139', '司机'), "
                            "('吴师傅', '东城店', 'JZ02', '2030-06-01', '138', '司机')"));
        driver = scalar(QStringLiteral("SELECT EmployeeID FROM Employee WHERE EmployeeName = '周师傅'")).toInt();
        exec(QStringLiteral("INSERT INTO txsn (SN, NR, DateOn, Employee, Descri) VALUES "
                            "('京A001', '换轮胎', '2030-03-01', '张明', ''), ('京B001', '年检', '2030-03-09', '刘芳', '急')"));

        // The customers must exist before the hires and reservations below, which look up their
        // ids by customer number.
        exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, DPhone) VALUES "
                            "('K1', '王五', '13900000001'), ('K2', '李四', '13900000002'), ('K3', '赵六', '13900000003')"));
        const auto customer = [&](const char* number) {
            return scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = ?"),
                          {QString::fromLatin1(number)})
                .toInt();
        };
        // A null status means the hire is still open. The second hire is settled although its
        // vehicle keeps the rented status, so that vehicle stays in the rented list with no open
        // hire behind it.
        const auto hire = [&](int v, const char* pact, const QVariant& status) {
            exec(QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, Status) "
                                "VALUES (?, ?, ?, '2030-03-08 09:00:00', '2030-03-12 18:00:00', ?)"),
                 {customer("K1"), v, QString::fromLatin1(pact), status});
            // The fee row finds its hire through the contract number, so the numbers have to
            // differ between hires or one call would add fees to several of them.
            exec(QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee) SELECT HireID, 1000, 500 FROM hire "
                                "WHERE PactID = ?"),
                 {QString::fromLatin1(pact)});
        };
        hire(rented, "HT1", QVariant());
        hire(closed, "HT2", QStringLiteral("结算"));
        const auto reserve = [&](const char* number, const char* who, const char* on) {
            exec(QStringLiteral("INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, Status) "
                                "VALUES (?, ?, ?, ?, '2030-04-30 18:00:00', '预定')"),
                 {QString::fromLatin1(number), booked, customer(who), QString::fromLatin1(on)});
        };
        // The later reservation is inserted first on purpose. Taking the row inserted last would
        // give 李四, whereas the click test expects 赵六, so the two orders cannot be confused.
        reserve("YD2", "K3", "2030-04-02 09:00:00");
        reserve("YD1", "K2", "2030-03-20 09:00:00");

        // One row for each outcome: 1200 owed with no status is listed, 800 owed but marked as
        // paid is not, and a row with nothing owed is not. Only the first may appear among the
        // payment reminders.
        exec(QStringLiteral("INSERT INTO fktx (HTBH, JK, YK, DateOn, BH, MC, SN, FKFS, status) VALUES "
                            "('HT1', 500, 1200, '2030-03-20', 'K1', '王五', '京A003', '现金', NULL), "
                            "('HT1', 500, 800, '2030-02-20', 'K1', '王五', '京A003', '现金', '本期已付'), "
                            "('HT9', 900, 0, '2030-02-01', 'K2', '李四', '京B001', '转账', NULL)"));
        // A refund in tk takes HT6 out of the list. It stands between the two open deposits so
        // that leaving it out and ordering by contract number are both put to the test.
        exec(QStringLiteral("INSERT INTO dzyj (HTBH, BH, MC, SN, yj, DateOn, DateOff, tk) VALUES "
                            "('HT7', 'K2', '李四', '京B001', 2000, '2030-02-01 09:00:00', '2030-02-03 10:00:00', NULL), "
                            "('HT6', 'K1', '王五', '京A002', 2000, '2030-01-01 09:00:00', '2030-01-05 10:00:00', 2000), "
                            "('HT8', 'K3', '赵六', '京A001', 1500, '2030-02-10 09:00:00', '2030-02-12 10:00:00', NULL)"));
        receipts();
    }

    // Around the end of a month, of February in a leap year and of a year; one without an amount.
    void receipts() {
        // The pairs lie one second apart on either side of a boundary, so a period that includes
        // its end or misses its last second picks a wrong row. All seven amounts add up to
        // 123618.38, with R7 counted but adding nothing. The R number is stored as the customer
        // number, which is the list's first column.
        const char* const rows[][3] = {{"R1", "2024-01-31 23:59:59", "10.10"},  {"R2", "2024-02-01 00:00:00", "20.20"},
                                       {"R3", "2024-02-29 23:59:59", "30.30"},  {"R4", "2024-03-01 00:00:00", "40.40"},
                                       {"R5", "2024-12-31 23:59:59", "123456.78"}, {"R6", "2025-01-01 00:00:00", "60.60"},
                                       {"R7", "2024-02-15 12:00:00", nullptr}};
        // A null pointer in the third place becomes a null QVariant and so a NULL amount in the
        // database, not a zero or an empty text.
        for (const auto& r : rows)
            exec(QStringLiteral("INSERT INTO skjl (CusBH, CusName, DateOn, sk, Employee, BH) VALUES (?, '王五', ?, ?, "
                                "'张明', 'HT1')"),
                 {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]),
                  r[2] ? QVariant(QString::fromLatin1(r[2])) : QVariant()});
    }

    // Opens the main window as a user of the given shop and takes the home view from it. It may be
    // called again within a test, after which `home` points to the view of the newly opened
    // window.
    app::frmMain* logIn(const QString& shop = QStringLiteral("东城店")) {
        open(shop);
        home = main->home();
        return main;
    }

    // Column `col` of every row, joined by ",".
    static QString column(const HomeList* l, int col = 0) {
        QStringList out;
        for (int r = 0; r < l->model()->rowCount(); ++r) out << l->text(r, col);
        return out.join(u',');
    }
    // A vehicle list is read through its details view, which carries all columns whichever view is
    // being shown.
    static QString column(const VehicleList* l, int col = 0) { return column(l->detailsView(), col); }
    // Joined in row order like column(), so texts and keys can be compared position by position.
    static QString keys(const app::RecordTableModel* m) {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->key(r);
        return out.join(u',');
    }
    HomeList* list(const char* name) const { return home->list(QLatin1String(name)); }
    QString label(const char* name) const { return home->label(QLatin1String(name))->text(); }
    QString e(int id) const { return app::toKey(id); }
    // The list keys of the rows the statement returns, in its order.
    QString idsOf(const char* sql) const {
        // The ids go through the same toKey conversion as the expected keys elsewhere, so the
        // result can be compared directly with keys(). It suits rows whose ids fleet() does not
        // keep.
        QStringList out;
        auto c = raw();
        QSqlQuery q = db::runStatement(*c, QString::fromLatin1(sql), {});
        while (q.next()) out << app::toKey(q.value(0));
        return out.join(u',');
    }
    template <class W>
    W* control(const char* name) const {
        // The search is by type as well as by object name and returns null when either does not
        // match. Callers that use the result at once rely on the control being there.
        return main->findChild<W*>(QLatin1String(name));
    }
    void focus(QComboBox* box) {
        // The event is sent straight to the box and handled before sendEvent returns, so the
        // entries are ready on the next line and the window need not really have the keyboard
        // focus.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &in);
    }
    void pick(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // nothing picked.
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is emitted here.
        Q_EMIT box->activated(i);
    }
    void clickItem(VehicleList* l, int row) {
        // The row has to be current and selected before the signal goes out, because itemClicked
        // carries no row and the handler can only go by the list's selection.
        l->detailsView()->selectionModel()->setCurrentIndex(
            l->detailsView()->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Q_EMIT l->itemClicked();
    }

    // GoogleTest builds a new fixture for each test, so a day changed by one test does not carry
    // over to the next.
    QDate today = kToday;
    Home* home = nullptr;
    // Ids filled in by fleet() and 0 before it: vehicles first, then the two due policies of a1,
    // and last the employee whose licence review is due.
    int a1 = 0, a2 = 0, b1 = 0, rented = 0, closed = 0, booked = 0, p1 = 0, p2 = 0, driver = 0;

private:
    std::function<QDate()> before_;
};

TEST_F(HomeView, EveryListShowsItsRowsKeysAndTextsToAUserOfAnyShop) {
    fleet();
    // The vehicles stand in three different shops, and both users must see the same rows. A list
    // filtered by the user's shop would fail for one of them.
    for (const QString& shop : {QStringLiteral("东城店"), QStringLiteral("总部")}) {
        SCOPED_TRACE(shop.toStdString());
        logIn(shop);
        // The shown texts are read while the table is being built, so it has to come after logIn()
        // and be rebuilt for each shop.
        struct Case {
            const char* what;
            QString texts, keys;  // shown
            QString expectedTexts, expectedKeys;
        };
        // Keys are compared as well as texts because a right text may still sit on the wrong
        // record. The insurance rows, for example, are keyed by policy: vehicle a1 appears twice,
        // under p1 and p2. Where two columns are joined by a slash, the second shows that the
        // row's other values belong to it.
        const Case cases[] = {
            {"free: make, three blanks, model", column(home->freeList()), keys(home->freeList()->records()),
             QStringLiteral("Alpha   Sedan,Alpha   Coupe,Beta   Wagon"), e(a1) + u',' + e(a2) + u',' + e(b1)},
            {"rented: the plate", column(home->rentedList()), keys(home->rentedList()->records()),
             QStringLiteral("京A003,京B002"), e(rented) + u',' + e(closed)},
            {"reserved: the plate", column(home->reservedList()), keys(home->reservedList()->records()),
             QStringLiteral("京A004"), e(booked)},
            {"inspection due, soonest first", column(list("ListView6"), 2), keys(list("ListView6")->records()),
             QStringLiteral("京B001,京A001"), e(b1) + u',' + e(a1)},
            {"insurance, one row per policy", column(list("ListView8"), 6), keys(list("ListView8")->records()),
             QStringLiteral("2030-03-12,2030-03-25"), e(p1) + u',' + e(p2)},
            {"second-level maintenance", column(list("ListView9"), 2), keys(list("ListView9")->records()),
             QStringLiteral("京A002"), e(a2)},
            {"licence review", column(list("ListView7")), keys(list("ListView7")->records()), QStringLiteral("周师傅"),
             e(driver)},
            {"plate notes, newest first", column(list("lstCGNR")) + u'/' + column(list("lstCGNR"), 1),
             keys(list("lstCGNR")->records()), QStringLiteral("京B001,京A001/年检,换轮胎"),
             idsOf("SELECT TXSNID FROM txsn ORDER BY DateOn DESC")},
            {"open payment reminders", column(list("ListView5")) + u'/' + column(list("ListView5"), 4),
             keys(list("ListView5")->records()), QStringLiteral("K1/HT1"),
             idsOf("SELECT FKTXID FROM fktx WHERE YK = 1200")},
            {"deposits awaiting refund", column(list("ListView10")) + u'/' + column(list("ListView10"), 2),
             keys(list("ListView10")->records()), QStringLiteral("HT7,HT8/李四,赵六"),
             idsOf("SELECT DZYJID FROM dzyj WHERE tk IS NULL ORDER BY HTBH")},
            {"receipts, newest first", column(list("lstCK")), keys(list("lstCK")->records()),
             QStringLiteral("R6,R5,R4,R3,R7,R2,R1"), idsOf("SELECT skjlID FROM skjl ORDER BY DateOn DESC")},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(c.texts, c.expectedTexts) << c.what;
            EXPECT_EQ(c.keys, c.expectedKeys) << c.what;
        }
        EXPECT_EQ(label("Label5"), QStringLiteral("待租总数：3"));
        EXPECT_EQ(label("Label4"), QStringLiteral("租出总数：2"));
        EXPECT_EQ(label("Label3"), QStringLiteral("预订总数：1"));
    }
}

TEST_F(HomeView, RowsCarryTheirColumnsAndTheToolbarsPictures) {
    fleet();
    logIn();
    VehicleList* free = home->freeList();
    // The full row of a1, one entry for each of the 29 columns. Empty entries are checked too, so
    // a value that slips into a neighbouring column is noticed. The entry for column 5 is a
    // placeholder, since that column is compared as an amount.
    const QStringList first = {"Alpha   Sedan", "Sedan", "京A001", "白", "2024-03-05", "", "EN1", "", "", "", "", "",
                               "待租", "200", "", "", "3000", "", "", "", "", "东城店", "张明", "2030-03-20", "",
                               "", "", "", "2030-04-30"};
    // Amounts are compared by value, so 98000.5 and 98000.50 count as equal. A text that does not
    // parse is replaced by a default Decimal, which makes the comparison fail instead of
    // dereferencing an empty result.
    const QHash<int, QString> amounts = {{5, QStringLiteral("98000.5")}, {13, QStringLiteral("200")},
                                         {16, QStringLiteral("3000")}};
    for (int c = 0; c < first.size(); ++c) {
        if (amounts.contains(c))
            EXPECT_EQ(Decimal::parse(free->text(0, c)).value_or(Decimal()), *Decimal::parse(amounts[c])) << c;
        else
            EXPECT_EQ(free->text(0, c), first[c]) << c;
    }
    EXPECT_EQ(home->rentedList()->text(0, 1), QStringLiteral("Sedan"));
    EXPECT_EQ(home->rentedList()->text(0, 2), QStringLiteral("京A003"));
    EXPECT_EQ(home->rentedList()->text(0, 3), QString());
    const QStringList policy = {"Alpha", "Sedan", "京A001", "待租", "东城店", "张明", "2030-03-12", "备注"};
    for (int c = 0; c < policy.size(); ++c) EXPECT_EQ(list("ListView8")->text(0, c), policy[c]) << c;
    const QStringList employee = {"周师傅", "南城店", "JZ01", "2030-03-30", "139", "司机"};
    for (int c = 0; c < employee.size(); ++c) EXPECT_EQ(list("ListView7")->text(0, c), employee[c]) << c;
    const QStringList note = {"京B001", "年检", "2030-03-09", "刘芳", "急"};
    for (int c = 0; c < note.size(); ++c) EXPECT_EQ(list("lstCGNR")->text(0, c), note[c]) << c;
    EXPECT_EQ(list("ListView5")->text(0, 1), QStringLiteral("王五"));
    EXPECT_EQ(list("ListView5")->text(0, 3), QStringLiteral("京A003"));
    EXPECT_EQ(list("ListView5")->text(0, 7), QStringLiteral("现金"));
    EXPECT_EQ(list("ListView10")->text(0, 3), QStringLiteral("京B001"));
    EXPECT_EQ(list("ListView10")->text(0, 6), QStringLiteral("2030-02-03 10:00:00"));

    struct Picture {
        VehicleList* list;
        int button;  // of the main toolbar
    };
    for (const Picture& p : {Picture{free, 2}, Picture{home->rentedList(), 4}, Picture{home->reservedList(), 1}}) {
        // Copies of one QIcon share their cache key, so equal keys show that the rows use the
        // toolbar button's own icon and not merely a similar one.
        const qint64 key = main->command(QStringLiteral("Toolbar1.Buttons(%1)").arg(p.button))->icon().cacheKey();
        for (int r = 0; r < p.list->records()->rowCount(); ++r)
            EXPECT_EQ(p.list->picture(r).cacheKey(), key) << p.list->objectName().toStdString() << r;
    }
    EXPECT_TRUE(list("lstCK")->model()->index(0, 0).data(Qt::DecorationRole).isNull());
}

TEST_F(HomeView, ListsCarryTheirHeadersWidthsAndAlignment) {
    logIn();
    // Widths are given in twips, 1440 to the inch, and converted with the list's own resolution in
    // whole numbers: 1000 twips at 96 dpi give 96000 / 1440 = 66 pixels, the fraction being
    // dropped. A null `headers` stands for the headers of the vehicle lists.
    struct Case {
        const char* list;
        const char* headers;
        int column, twips;
    };
    const Case cases[] = {
        {"ListView4.details",
         "车辆类型,车辆名称,车牌号,颜色,购买日期,购买价格,发动机号,车身号,缴养路费日,保单号,营运证号,备件,状态,日租金(元),"
         "周租金(元),月租金(元),押金(元),日限制距离(公里),超出金额(元/公里),超时金额(元/小时),销售商,位置,经办人,年审时间,"
         "表公里数,下次保养公里数,缴运管费日,审道路运输证时间,二级维护时间",
         18, 1000},
        {"ListView2.details", nullptr, 5, 1240},
        {"ListView6", "车辆厂牌,车辆型号,车牌号,状态,位置,经办人,年审时间,备注", 3, 700},
        {"ListView8", "车辆类型,车辆名称,车牌号,状态,位置,经办人,保险到期时间,备注", 0, 950},
        {"ListView9", "车辆类型,车辆名称,车牌号,状态,位置,经办人,二级维护时间,备注", 1, 1001},
        {"ListView7", "姓名,位置,驾驶证号,年审时间,电话,岗位", 1, 701},
        {"lstCGNR", "车牌号,提醒内容,提醒时间,经办人,备注", 1, 3040},
        {"lstCK", "客户卡号,客户名称,金额,收款时间,经办人,合同编号", 0, 1140},
        {"ListView5", "客户编号,客户名称,未付金额,车牌号,合同编号,联系电话,付款时间,付款方式,备注", 1, 2440},
        {"ListView10", "合同编号,客户编号,客户名称,车牌号,押金金额,租车时间,还车时间,备注", 6, 1840},
    };
    // Taken from the first case, so the free list's details must stay at the head of the table.
    const QString vehicleHeaders = QString::fromUtf8(cases[0].headers);
    for (const Case& c : cases) {
        auto* l = control<HomeList>(c.list);
        ASSERT_NE(l, nullptr) << c.list;
        QStringList headers;
        for (int i = 0; i < l->model()->columnCount(); ++i) headers << l->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(headers.join(u','), c.headers ? QString::fromUtf8(c.headers) : vehicleHeaders) << c.list;
        EXPECT_EQ(l->columnWidth(c.column), c.twips * l->logicalDpiX() / 1440) << c.list;
    }
    // Right-aligned: the purchase price and the five rates; the receipts' amount is not.
    const auto* prices = control<HomeList>("ListView4.details");
    // The alignment is tested by its bit, as it may be combined with a vertical one. Column 17,
    // the daily distance limit, lies among the amounts but is not right-aligned, hence the gap
    // between 16 and 18.
    QList<int> right;
    for (int i = 0; i < 29; ++i)
        if (prices->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight)
            right << i;
    EXPECT_EQ(right, (QList<int>{5, 13, 14, 15, 16, 18, 19}));
    EXPECT_FALSE(list("lstCK")->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                 Qt::AlignRight);

    // Each page is the list itself, so joining caption and object name checks that a tab leads to
    // the right list as well as the order of the tabs.
    auto* tabs = control<QTabWidget>("SSTab1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i) + u'=' + tabs->widget(i)->objectName();
    EXPECT_EQ(captions.join(u','),
              QStringLiteral("审车提醒=ListView6,保险提醒=ListView8,二级维护=ListView9,驾驶证=ListView7,车牌提醒=lstCGNR"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(control<QGroupBox>("Frame34")->title(), QStringLiteral("待租车辆"));
    EXPECT_TRUE(main->frame(QStringLiteral("Frame35"))->isAncestorOf(control<QGroupBox>("Frame36")));
    EXPECT_EQ(control<QGroupBox>("Frame37")->title(), QStringLiteral("待退押金"));
}

TEST_F(HomeView, DateColumnsAreWideEnoughForTheirTexts) {
    fleet();
    logIn();
    const struct {
        const char* list;
        int column;
    } cases[] = {{"lstCK", 3}, {"ListView10", 5}, {"ListView10", 6}, {"ListView8", 6}, {"ListView4.details", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.column));
        auto* l = control<HomeList>(c.list);
        ASSERT_NE(l, nullptr);
        // Without rows `widest` would stay 0 and the width check would pass without having tested
        // anything.
        ASSERT_GT(l->model()->rowCount(), 0);
        int widest = 0;
        // The texts are measured in the list's own font, and the column must be strictly wider
        // than the longest, since the cell also needs some room around its text.
        for (int r = 0; r < l->model()->rowCount(); ++r)
            widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->text(r, c.column)));
        EXPECT_GT(l->columnWidth(c.column), widest);
    }
}

TEST_F(HomeView, ThePeriodButtonsListTheReceiptsOfTheirHalfOpenPeriod) {
    fleet();
    logIn();
    // Before any button: every receipt, newest first.
    EXPECT_EQ(column(list("lstCK")), QStringLiteral("R6,R5,R4,R3,R7,R2,R1"));
    // R7 has no amount but is still a receipt, so the count is 7 while the total is the sum of the
    // other six.
    EXPECT_EQ(label("Label28"), QStringLiteral("7"));
    EXPECT_EQ(label("Label27"), QStringLiteral("123618.38"));
    EXPECT_EQ(list("lstCK")->text(0, 3), QStringLiteral("2025-01-01 00:00:00"));

    struct Case {
        const char* button;
        QDate today;
        const char *receipts, *count, *total;
    };
    // Command5 shows the day, Command4 the month and Command6 the year of `today`. February 2024
    // holds R2, R3 and R7, which gives a count of 3 and a total of 20.20 + 30.30 = 50.50; R4, at
    // midnight on 1 March, already belongs to the next month. A day without receipts gives an
    // empty list, 0 and 0.00.
    const Case cases[] = {
        {"Command5", QDate(2024, 2, 29), "R3", "1", "30.30"},
        {"Command5", QDate(2024, 3, 1), "R4", "1", "40.40"},
        {"Command5", QDate(2024, 2, 28), "", "0", "0.00"},
        {"Command4", QDate(2024, 1, 10), "R1", "1", "10.10"},
        {"Command4", QDate(2024, 2, 15), "R3,R7,R2", "3", "50.50"},
        {"Command4", QDate(2024, 12, 31), "R5", "1", "123456.78"},
        {"Command6", QDate(2024, 6, 1), "R5,R4,R3,R7,R2,R1", "6", "123557.78"},
        {"Command6", QDate(2025, 1, 1), "R6", "1", "60.60"},
    };
    for (const Case& c : cases) {
        // Moving the day changes nothing by itself; the click reads the clock. The cases run in
        // one window, so they also show that a click replaces the earlier period rather than
        // narrowing it further.
        today = c.today;
        control<QPushButton>(c.button)->click();
        const std::string what = std::string(c.button) + " " + c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(column(list("lstCK")), QString::fromLatin1(c.receipts)) << what;
        EXPECT_EQ(label("Label28"), QString::fromLatin1(c.count)) << what;
        EXPECT_EQ(label("Label27"), QString::fromLatin1(c.total)) << what;
    }
    struct Bounds {
        Home::Period period;
        QDate today, first, after;
    };
    // The second bound is the first moment after the period, which is why December 2023 ends at
    // midnight on 1 January 2024 and a year or day ending on 31 December runs over into the next
    // year.
    for (const Bounds& b : {Bounds{Home::Period::Month, QDate(2024, 2, 15), QDate(2024, 2, 1), QDate(2024, 3, 1)},
                            Bounds{Home::Period::Month, QDate(2023, 12, 5), QDate(2023, 12, 1), QDate(2024, 1, 1)},
                            Bounds{Home::Period::Year, QDate(2024, 7, 7), QDate(2024, 1, 1), QDate(2025, 1, 1)},
                            Bounds{Home::Period::Day, QDate(2024, 12, 31), QDate(2024, 12, 31), QDate(2025, 1, 1)}}) {
        const auto [from, until] = Home::period(b.period, b.today);
        EXPECT_EQ(from, QDateTime(b.first, QTime(0, 0))) << b.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(until, QDateTime(b.after, QTime(0, 0))) << b.today.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(HomeView, MakeAndModelNarrowTheFreeListAndLeaveCountAndDetailsAlone) {
    fleet();
    logIn();
    VehicleList* free = home->freeList();
    // Row 1 is a2, the coupe. Its details are put in the labels first so that the end of the test
    // can show that narrowing the list left them alone.
    clickItem(free, 1);
    EXPECT_EQ(label("Label7") + u'|' + label("Label10") + u'|' + label("Label11"), QStringLiteral("京A002|2024-03-05|白"));

    auto* makes = control<QComboBox>("Combo3");
    auto* models = control<QComboBox>("Combo2");
    focus(makes);
    QStringList entries;
    for (int i = 0; i < makes->count(); ++i) entries << makes->itemText(i);
    EXPECT_EQ(entries.join(u','), QStringLiteral("Alpha,Beta"));
    pick(makes, QStringLiteral("Alpha"));
    EXPECT_EQ(column(free), QStringLiteral("Alpha   Sedan,Alpha   Coupe"));
    // Narrowing by make fills columns 0 to 5 and leaves the others empty. Row 0 is a1, which has
    // an engine number in column 6 and a status in column 12 in the full list, so the blanks come
    // from the narrower query and not from the data.
    for (int c = 0; c < 29; ++c) EXPECT_EQ(free->text(0, c).isEmpty(), c >= 6) << "make, column " << c;

    // The models are read on focus and depend on the make picked before: Wagon is missing because
    // it belongs to Beta.
    focus(models);
    entries.clear();
    for (int i = 0; i < models->count(); ++i) entries << models->itemText(i);
    EXPECT_EQ(entries.join(u','), QStringLiteral("Sedan,Coupe"));
    pick(models, QStringLiteral("Coupe"));
    EXPECT_EQ(column(free), QStringLiteral("Alpha   Coupe"));
    // The model's query has no colour either.
    for (int c = 0; c < 29; ++c) EXPECT_EQ(free->text(0, c).isEmpty(), c >= 5 || c == 3) << "model, column " << c;

    // A new focus rebuilds the list: the entry picked is gone.
    focus(makes);
    EXPECT_EQ(makes->currentIndex(), -1);
    EXPECT_EQ(makes->count(), 2);
    // The list now shows a single row, but the count still gives all free vehicles.
    EXPECT_EQ(label("Label5"), QStringLiteral("待租总数：3"));
    EXPECT_EQ(label("Label7") + u'|' + label("Label10") + u'|' + label("Label11"), QStringLiteral("京A002|2024-03-05|白"));
}

TEST_F(HomeView, TheViewButtonsSwitchViewsWithoutRefilling) {
    fleet();
    logIn();
    VehicleList* free = home->freeList();
    EXPECT_FALSE(free->details());
    EXPECT_EQ(free->listView()->flow(), QListView::TopToBottom);
    EXPECT_EQ(home->rentedList()->listView()->flow(), QListView::LeftToRight);
    // Added behind the window's back as a probe: if a view button reloaded the list, the row count
    // below would rise from 3 to 4.
    vehicle(QStringLiteral("京C001"), scalar(QStringLiteral("SELECT MIN(VehicleID) FROM vehicle")).toInt(),
            QStringLiteral("东城店"));
    clickItem(free, 2);
    // Command2 is pressed twice in a row to show that it selects the details view and does not
    // toggle it; Command3 goes back to the plain list. The selected row survives all the switches.
    for (const char* button : {"Command2", "Command2", "Command3", "Command2"}) {
        control<QPushButton>(button)->click();
        EXPECT_EQ(free->details(), QLatin1String(button) == QLatin1String("Command2")) << button;
        EXPECT_EQ(free->records()->rowCount(), 3) << button;
        EXPECT_EQ(free->selectedRow(), 2) << button;
    }
}

TEST_F(HomeView, ClicksOnRentedAndReservedVehiclesFillTheirLabels) {
    fleet();
    logIn();
    const auto rentedLabels = [this]() -> QString { return label("Label12") + u'|' + label("Label16") + u'|' + label("Label17"); };
    VehicleList* out = home->rentedList();
    clickItem(out, 0);  // an open hire
    EXPECT_EQ(rentedLabels(), QStringLiteral("王五|2030-03-12 18:00:00|13900000001"));
    // The labels must be emptied here. Left as they were, they would show the customer of the
    // vehicle clicked before.
    clickItem(out, 1);  // its hire has been closed: nothing is open
    EXPECT_EQ(rentedLabels(), QStringLiteral("||"));

    // Several reservations of one plate: the last row the query returns.
    clickItem(home->reservedList(), 0);
    EXPECT_EQ(label("Label18") + u'|' + label("Label22") + u'|' + label("Label23"),
              QStringLiteral("赵六|2030-04-02 09:00:00|13900000003"));
    // Refills keep the labels; a click with nothing selected changes nothing.
    clickItem(out, 0);
    main->toolbarClicked(16);
    EXPECT_EQ(label("Label18"), QStringLiteral("赵六"));
    EXPECT_EQ(rentedLabels(), QStringLiteral("王五|2030-03-12 18:00:00|13900000001"));
    // Clears the current row together with the selection, so the signal below arrives with no
    // vehicle to look up.
    out->detailsView()->selectionModel()->clear();
    Q_EMIT out->itemClicked();
    EXPECT_EQ(rentedLabels(), QStringLiteral("王五|2030-03-12 18:00:00|13900000001"));
}

TEST_F(HomeView, TheWayHomeRefillsOnlyTheVehicleLists) {
    fleet();
    logIn();
    const int sedan = scalar(QStringLiteral("SELECT MIN(VehicleID) FROM vehicle")).toInt();
    vehicle(QStringLiteral("京C001"), sedan, QStringLiteral("东城店"));
    vehicle(QStringLiteral("京C002"), sedan, QStringLiteral("东城店"), QStringLiteral("预定"));
    // With 京C001 added and this vehicle returned, the free count goes from 3 to 5 and the rented
    // count from 2 to 1, while 京C002 raises the reserved count to 2. The note, receipt and payment
    // reminder below are the counterpart: they must not appear on the way home.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {rented});
    exec(QStringLiteral("INSERT INTO txsn (SN, NR, DateOn) VALUES ('京C001', '新', '2030-03-10')"));
    exec(QStringLiteral("INSERT INTO skjl (CusBH, DateOn, sk) VALUES ('R8', '2030-03-10 10:00:00', 1)"));
    exec(QStringLiteral("INSERT INTO fktx (HTBH, YK, BH) VALUES ('HT5', 10, 'K5')"));
    // Leaves the free list narrowed to the single Beta vehicle, so going home has to lift the
    // narrowing as well as read the new rows.
    focus(control<QComboBox>("Combo3"));
    pick(control<QComboBox>("Combo3"), QStringLiteral("Beta"));
    ASSERT_EQ(home->freeList()->records()->rowCount(), 1);

    // There are two ways home, toolbar button 16 and the first node of the tree, and both must
    // have the same effect.
    for (const auto& goHome : {std::function<void()>([this] { main->toolbarClicked(16); }),
                               std::function<void()>([this] { main->nodeClicked(main->tree()->topLevelItem(0)); })}) {
        // Another page is opened first so that the home view really has to come back.
        // isVisibleTo(main) then holds even if the main window itself is not on the screen.
        main->OpenPage(QStringLiteral("车辆信息"));
        goHome();
        EXPECT_EQ(label("Label5"), QStringLiteral("待租总数：5"));
        EXPECT_EQ(label("Label4"), QStringLiteral("租出总数：1"));
        EXPECT_EQ(label("Label3"), QStringLiteral("预订总数：2"));
        EXPECT_EQ(column(home->freeList(), 2), QStringLiteral("京A001,京A002,京B001,京A003,京C001"));
        EXPECT_EQ(list("lstCGNR")->model()->rowCount(), 2);
        EXPECT_EQ(label("Label28"), QStringLiteral("7"));
        EXPECT_EQ(list("ListView5")->model()->rowCount(), 1);
        EXPECT_TRUE(main->frame(QStringLiteral("Frame35"))->isVisibleTo(main));
    }
}

TEST_F(HomeView, AnEmptyDatabaseShowsNoughts) {
    logIn();
    EXPECT_EQ(label("Label5"), QStringLiteral("待租总数：0"));
    EXPECT_EQ(label("Label4"), QStringLiteral("租出总数：0"));
    EXPECT_EQ(label("Label3"), QStringLiteral("预订总数：0"));
    EXPECT_EQ(label("Label28"), QStringLiteral("0"));
    EXPECT_EQ(label("Label27"), QStringLiteral("0.00"));
    for (const char* name : {"ListView6", "ListView8", "ListView9", "ListView7", "lstCGNR", "lstCK", "ListView5",
                             "ListView10"})
        EXPECT_EQ(list(name)->model()->rowCount(), 0) << name;
    // Clicks on empty lists change nothing.
    clickItem(home->freeList(), 0);
    clickItem(home->rentedList(), 0);
    EXPECT_EQ(label("Label7"), QString());
    EXPECT_EQ(label("Label12"), QString());
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(HomeView, AnUnreachableDatabaseEmptiesTheVehicleListsAndSaysSo) {
    fleet();
    logIn();
    // The connection is broken after the login, when the lists are already full. The zeros below
    // therefore show that a failed refill empties the vehicle lists instead of leaving old rows on
    // view.
    breakConnection();
    main->toolbarClicked(16);
    EXPECT_EQ(label("Label5"), QStringLiteral("待租总数：0"));
    EXPECT_EQ(label("Label4"), QStringLiteral("租出总数：0"));
    EXPECT_EQ(label("Label3"), QStringLiteral("预订总数：0"));
    EXPECT_EQ(home->freeList()->records()->rowCount(), 0);
    EXPECT_TRUE(shown().contains(QStringLiteral("数据库连接不成功"))) << shown().join(u'|').toStdString();
    // What the way home does not refill stays.
    EXPECT_EQ(list("lstCK")->model()->rowCount(), 7);
}

}  // namespace
}  // namespace zarv::test

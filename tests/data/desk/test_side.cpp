// The side businesses: job seekers and used cars keep their photo path through a
// change; accompanied-driving orders are booked under a number used once,
// dispatched by ID and settled by number.
#include "data/desk/OrderNumber.h"
#include "tests/data/desk/DeskFixture.h"

namespace zarv::test {
namespace {

// Adds two helpers with fixed values for an accompanied-driving order, so that a test names only
// what it is about. Both go through the methods under test and let their errors pass to the
// caller.
class SideBusiness : public DeskFixture {
protected:
    // A booked order; returns its ID.
    int book(ZarvDBCall& call, const QString& number, const QString& name = QStringLiteral("孙八")) const {
        // The ID is looked up by the number afterwards. A refused booking throws here, before the
        // lookup could return the order that already holds the number.
        call.AddPJ(number, name, "13700000003", "2024-05-04 09:00");
        return idOf(QStringLiteral("pj"), QStringLiteral("PJID"), QStringLiteral("YWBH = ?"), {number});
    }
    // Needs the ID of a booked order. The plate and the price of 60 are fixed, and the settlement
    // test expects them back; only the advance varies.
    static void dispatch(ZarvDBCall& call, int id, const QString& advance = QStringLiteral("100")) {
        call.AddPJPC(QString::number(id), "粤A50005", "2024-05-04 08:30", "60", "教练甲", advance, "新手");
    }
};

// The updates have no parameter for the photo, so the path can survive only if they leave its
// column alone. Both halves add a record with a path, change other values and read the path back.
TEST_F(SideBusiness, AChangeKeepsThePhotoPath) {
    ZarvDBCall call;
    call.AddDC("赵六", "1980-01-01", "男", "10", "高中", "440101198001010011", "J1", "天河", "1", "捷达", "粤A1",
               "2020-05-01", "F1", "C1", "白", "", "/home/u/照片/捷达.jpg");
    // The collections count from 1, and the record just added is the only one, so item(1) is it.
    const QString dc = call.ShowDC().item(1).getID().toString();
    // The list does not carry the path; the check after the change therefore has to use the read
    // by ID.
    EXPECT_TRUE(call.ShowDC().item(1).getImage1().toString().isEmpty());
    // The date is typed with slashes and single digits: 2020/5/2 must come back as 2020-05-02. The
    // schooling changes as well, which shows that the update took effect.
    call.UpdateDC(dc, "赵六", "1980-01-01", "男", "11", "大专", "440101198001010011", "J1", "天河", "1", "捷达",
                  "粤A1", "2020/5/2", "F1", "C1", "黑", "");
    const DC seeker = call.ShowDCByID(dc).item(1);
    EXPECT_EQ(seeker.getImage1().toString(), QStringLiteral("/home/u/照片/捷达.jpg"));
    EXPECT_EQ(seeker.getGMSJ().toString(), QStringLiteral("2020-05-02"));
    EXPECT_EQ(seeker.getXL().toString(), QStringLiteral("大专"));

    call.AddSCar("钱七", "越秀", "2", "桑塔纳", "粤A2", "2018-03-01", "F2", "C2", "银", "", "", "/tmp/桑塔纳.png");
    const QString car = call.ShowSCar().item(1).getID().toString();
    EXPECT_EQ(call.ShowSCar().item(1).getSJ().toString(), QStringLiteral("面议"));  // no price typed
    // A typed price replaces the 面议 that stood for the empty one.
    call.UpdateSCar(car, "钱七", "越秀", "2", "桑塔纳", "粤A2", "2018-03-01", "F2", "C2", "银", "35000", "降价");
    const SCar offer = call.ShowSCarByID(car).item(1);
    EXPECT_EQ(offer.getImage1().toString(), QStringLiteral("/tmp/桑塔纳.png"));
    EXPECT_EQ(offer.getSJ().toString(), QStringLiteral("35000"));
}

// Each case expects an error, and the checks after the loop show that none of the refused writes
// left anything behind.
TEST_F(SideBusiness, BadValuesAndRecordsThatAreGoneAreRefused) {
    ZarvDBCall call;
    // Only a name is given. The empty price is stored as 面议, the value the last check expects to
    // find untouched.
    call.AddSCar("钱七", "", "", "", "", "", "", "", "", "", "", "");
    const QString car = call.ShowSCar().item(1).getID().toString();
    // Booked but not dispatched: that is what makes the early settlement a refusal. The dispatches
    // tried before it must therefore fail without leaving a plate.
    const int order = book(call, QStringLiteral("YY20240503100000"));
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    // The lambdas capture by reference and run in the loop below, while call, car and order still
    // exist. A case spoils one thing only: the booking without a time has a free number, so
    // nothing but the missing time can refuse it. -5 is a number and 三万 is not, so the two prices
    // test different rules.
    const Case cases[] = {
        {"a purchase date that is none",
         [&] { call.AddDC("赵六", "", "", "", "", "", "", "", "", "", "", "2020-13-01", "", "", "", "", ""); }},
        {"a price that is no number",
         [&] { call.UpdateSCar(car, "钱七", "", "", "", "", "", "", "", "", "三万", ""); }},
        {"a negative price", [&] { call.UpdateSCar(car, "钱七", "", "", "", "", "", "", "", "", "-5", ""); }},
        {"a change of an offer gone", [&] { call.UpdateSCar("99999", "钱七", "", "", "", "", "", "", "", "", "", ""); }},
        {"a delete of a seeker gone", [&] { call.DeleteDC("99999"); }},
        {"a booking without a number", [&] { call.AddPJ("", "孙八", "", "2024-05-04 09:00"); }},
        {"a booking without a time", [&] { call.AddPJ("YY20240503100001", "孙八", "", ""); }},
        {"a booking under a number taken", [&] { call.AddPJ("YY20240503100000", "周九", "", "2024-05-04 09:00"); }},
        {"a dispatch of an order gone", [&] { dispatch(call, 99999); }},
        {"a dispatch without a plate",
         [&] { call.AddPJPC(QString::number(order), "", "2024-05-04 08:30", "60", "教练甲", "0", ""); }},
        {"a negative advance", [&] { dispatch(call, order, QStringLiteral("-1")); }},
        {"a settlement before the dispatch",
         [&] { call.AddPJJS("YY20240503100000", "2", "10", "120", "130", ""); }},
        {"a settlement of a number no order has", [&] { call.AddPJJS("YY19990101000000", "2", "10", "120", "130", ""); }},
        {"a delete of an order gone", [&] { call.PJDelete("99999"); }},
    };
    for (const Case& c : cases) {
        const db::DbError e = errorOf(c.write);
        // Not fatal, so one write wrongly accepted does not hide the remaining cases.
        EXPECT_NE(e.number(), 0) << c.what;
    }
    EXPECT_EQ(count("dc"), 0);
    // Still the one order: the three refused bookings added no row.
    EXPECT_EQ(count("pj"), 1);
    // The name is still 孙八 and not the 周九 of the booking under the taken number, and no plate came
    // from the refused dispatches.
    const PJ kept = call.ShowPJByID(order).item(1);
    EXPECT_EQ(kept.getCName().toString(), QStringLiteral("孙八"));
    EXPECT_TRUE(kept.getSN().toString().isEmpty());
    EXPECT_EQ(call.ShowSCarByID(car).item(1).getSJ().toString(), QStringLiteral("面议"));
}

// Booked, dispatched (an advance of 0 is an advance), settled by its number: only that order.
TEST_F(SideBusiness, ASettlementReachesTheOrderOfItsNumberOnly) {
    ZarvDBCall call;
    const int first = book(call, QStringLiteral("YY20240503100000"));
    const int second = book(call, QStringLiteral("YY20240503100001"), QStringLiteral("周九"));
    // An order cannot be settled before its dispatch, so this also shows that an advance of 0 is
    // not mistaken for a dispatch that never took place.
    dispatch(call, first, QStringLiteral("0"));
    dispatch(call, second);
    // The second order is dispatched too and could be settled just as well; only the number keeps
    // the settlement away from it.
    call.AddPJJS("YY20240503100000", "2.5", "20", "150", "170", "倒车入库");
    const PJ settled = call.ShowPJByID(first).item(1);
    EXPECT_EQ(settled.getSN().toString(), QStringLiteral("粤A50005"));
    // Typed as 08:30 without seconds, read back with :00.
    EXPECT_EQ(settled.getPCSJ().toString(), QStringLiteral("2024-05-04 08:30:00"));
    // The amounts are compared as numbers, so that 60 and 60.00 count as the same.
    EXPECT_EQ(settled.getYSJE().toString().toDouble(), 0.0);
    EXPECT_EQ(settled.getJG().toString().toDouble(), 60.0);
    EXPECT_EQ(settled.getSumFee().toString().toDouble(), 170.0);
    EXPECT_EQ(settled.getXLZJ().toString(), QStringLiteral("倒车入库"));
    const PJ other = call.ShowPJByID(second).item(1);
    EXPECT_TRUE(other.getSumFee().toString().isEmpty());
    EXPECT_TRUE(other.getXLZJ().toString().isEmpty());
    // The list leaves the price to the single read.
    EXPECT_TRUE(call.ShowPJ().item(1).getJG().toString().isEmpty());
    call.PJDelete(QString::number(second));
    EXPECT_EQ(texts(call.ShowPJ(), "YWBH"), QStringList{"YY20240503100000"});
}

TEST(OrderNumbers, AFreshNumberFollowsTheOneRefused) {
    const QDateTime at(QDate(2024, 5, 3), QTime(9, 7, 5));
    // YY, then date and time with every part padded: 09:07:05 gives 090705.
    EXPECT_EQ(orderNumber(at), QStringLiteral("YY20240503090705"));
    // The clock still shows the refused second, so the number moves one second past it, from
    // 090705 to 090706.
    EXPECT_EQ(freshOrderNumber(QStringLiteral("YY20240503090705"), at), QStringLiteral("YY20240503090706"));
    // Thirty seconds on, the clock gives 090735, which is already later than the refused number
    // and is taken as it is.
    EXPECT_EQ(freshOrderNumber(QStringLiteral("YY20240503090705"), at.addSecs(30)), QStringLiteral("YY20240503090735"));
    // A refused text that is no order number gives nothing to count on from; the clock alone
    // decides.
    EXPECT_EQ(freshOrderNumber(QStringLiteral("garbled"), at), QStringLiteral("YY20240503090705"));
}

// Two desks booking in the same second: one is refused its number, books again under a
// fresh one, and both orders are stored under two numbers.
TEST_F(SideBusiness, TwoDesksBookingInOneSecondStoreTwoOrders) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    // Both desks start from this one time and not from the clock, so they ask for the same number
    // on every run.
    const QDateTime second(QDate(2024, 5, 3), QTime(10, 0, 0));
    // One slot for each desk, written only by that desk, so the threads need no lock.
    QString refusals[2];
    atOnce(2, [&](int i, const std::function<void()>& go) {
        ZarvDBCall call;
        QString number = orderNumber(second);
        // Called once the object and the number are ready, so that the bookings themselves meet
        // and not the slower opening of the connections.
        go();
        // The desk refused YY20240503100000 goes on to YY20240503100001, which the other never
        // asks for, so the second attempt should succeed; the limit stops a desk that is refused
        // again and again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            try {
                call.AddPJ(number, QStringLiteral("客户%1").arg(i), "1", "2024-05-04 09:00");
                return;
            } catch (const db::DbError& e) {
                refusals[i] = e.description();
                // An error for another reason is not retried. The desk gives up and the count of
                // two orders below fails.
                if (!orderNumberTaken(call, number)) return;
                number = freshOrderNumber(number, second);
            }
        }
    });
    EXPECT_EQ(count("pj"), 2);
    ZarvDBCall call;
    const QStringList numbers = texts(call.ShowPJ(), "YWBH");
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_NE(numbers[0], numbers[1]);
    // Timing decides which desk loses, so the refusal may stand in either slot.
    EXPECT_TRUE(refusals[0].contains(QStringLiteral("已被使用")) || refusals[1].contains(QStringLiteral("已被使用")));
}

}  // namespace
}  // namespace zarv::test

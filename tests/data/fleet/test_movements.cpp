// Transfers between shops, transfer requests, vehicle loans and withdrawal from service.
#include <QMutex>
#include <atomic>

#include "tests/app/fleet/VehicleWindowEdits.h"
#include "tests/data/fleet/FleetFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

// Drives the database calls that move vehicles between shops, answer requests for them, record
// loans and take vehicles out of service, then reads the tables back to see what was stored. The
// tests start from the four vehicles that addFleet stores. A transfer lives in two places, its
// vehiclemove row and the vehicle's Status and RShopName, and the tests check that both change
// together. Its calls have an order: it is opened, then completed or cancelled, and deleted after
// that. Breaking a rule raises a DbError, which errorOf catches so that its number or text can be
// compared.
class Movements : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so without
        // this check addFleet would run on a database that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
    }
    QString vehicle(const char* column, int id) const {
        // A placeholder can bind a value but not a column name, so the column is put into the text
        // and has to be a fixed name from the test. NULL and empty text both come back equal to
        // QString().
        return scalar(QStringLiteral("SELECT %1 FROM vehicleitem WHERE VehicleItemID = ?").arg(QLatin1String(column)), {id})
            .toString();
    }
    // An open transfer of vehicle A to the west shop, with an ID past the 16-bit range.
    void openTransferAt40000() const {
        // The row is written directly because VehicleMove takes no ID. It names the east shop as
        // the start, so vehicle A has to stand there when this is called.
        insert(QStringLiteral("vehiclemove"),
               {{"MoveID", 40000}, {"VehicleItemID", kCarA}, {"SerialNumber", "粤A70001"}, {"PositionNow", kEast},
                {"PositionTo", kWest}, {"DateOn", "2024-06-01 09:00:00"}, {"DateOffYJ", "2024-06-01 12:00:00"},
                {"Driver", "赵司机"}, {"EmployeeName", "张三"}, {"Descri", "送修"}, {"EmployeeID", "7"},
                {"PriorStatus", "待租"}});
        // The direct insert skips what VehicleMove does to the vehicle, so its status is set by
        // hand. Both rows then look as they do after a real start: an open transfer, and a vehicle
        // marked 调配中 that still belongs to the shop it leaves.
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '调配中' WHERE VehicleItemID = ?"), {kCarA});
    }
};

// --- Transfers -------------------------------------------------------------------------

TEST_F(Movements, ATransferStartsAtTheVehiclesShopAndHoldsItInTransfer) {
    ZarvDBCall call;
    // The start goes in as a QDateTime and the expected end as text, and both read back in the
    // same form, with seconds. The quote in the remark checks that it is stored as a character and
    // does not end an SQL string.
    call.VehicleMove(kCarA, kEast, kWest, QDateTime(QDate(2024, 6, 1), QTime(9, 0)), QStringLiteral("2024-06-01 12:30:00"),
                     QStringLiteral("赵司机"), QStringLiteral("张三"), QStringLiteral("调车'急"), QStringLiteral("7"));
    const Collection<MoveVehicle> all = call.ShowMove();
    ASSERT_EQ(all.count(), 1);
    // Collections count from 1, so item(1) is the first row.
    const MoveVehicle& m = all.item(1);
    EXPECT_EQ(m.getSerialNumber().toString(), QStringLiteral("粤A70001"));
    EXPECT_EQ(m.getPositionNow().toString(), kEast);
    EXPECT_EQ(m.getPositionTo().toString(), kWest);
    EXPECT_EQ(m.getDateOn().toString(), QStringLiteral("2024-06-01 09:00:00"));
    EXPECT_EQ(m.getDateOffYJ().toString(), QStringLiteral("2024-06-01 12:30:00"));
    // An open transfer has no DateOff; completing or cancelling it fills the column.
    EXPECT_FALSE(m.getDateOff().isValid());
    EXPECT_EQ(m.getDescri().toString(), QStringLiteral("调车'急"));
    // The lists leave the driver's ID and the vehicle's out; the read by ID has them.
    EXPECT_FALSE(m.getEmployeeID().isValid());
    EXPECT_FALSE(m.getVehicleItemID().isValid());
    const Collection<MoveVehicle> one = call.ShowMoveByID(m.getID().toString());
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.item(1).getEmployeeID().toString(), QStringLiteral("7"));
    EXPECT_EQ(one.item(1).getVehicleItemID().toString(), QString::number(kCarA));
    // The vehicle is blocked by its status while RShopName still names the east shop. The shop
    // changes on completion, so a cancellation has nothing to move back.
    EXPECT_EQ(vehicle("Status", kCarA), QStringLiteral("调配中"));
    EXPECT_EQ(vehicle("RShopName", kCarA), kEast);
    EXPECT_EQ(texts(call.ShowMoveBySN(QStringLiteral("粤A70001")), "ID"), QStringList{m.getID().toString()});
    // A null plate finds nothing; it does not mean "no condition" and list the open transfer.
    EXPECT_EQ(call.ShowMoveBySN(QString()).count(), 0);
}

TEST_F(Movements, ATransferIsRefusedForAVehicleThatCannotLeave) {
    ZarvDBCall call;
    const QVariant on = QStringLiteral("2024-06-01 09:00"), off = QStringLiteral("2024-06-01 12:00");
    struct Case {
        const char* what;
        int vehicle;
        QString from, to;
        QVariant end;
    };
    // Each case departs in one point from the call further down that succeeds. For example,
    // vehicle B stands at the west shop, so it cannot leave from the east one, and an end at 08:00
    // lies before the start at 09:00.
    const Case cases[] = {
        {"rented", kCarRented, kEast, kWest, off},
        {"withdrawn", kCarWithdrawn, kEast, kWest, off},
        {"not at that shop", kCarB, kEast, kWest, off},
        {"to where it stands", kCarA, kEast, kEast, off},
        {"no destination", kCarA, kEast, QString(), off},
        {"end before start", kCarA, kEast, kWest, QStringLiteral("2024-06-01 08:00")},
        {"unknown vehicle", 99999, kEast, kWest, off},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] {
                      call.VehicleMove(c.vehicle, c.from, c.to, on, c.end, "赵司机", "张三", "", "7");
                  }).number(),
                  db::errc::ProcedureRefused)
            << c.what;
    // The same call with nothing wrong is accepted, which ties the refusals above to the point
    // each case changed.
    call.VehicleMove(kCarA, kEast, kWest, on, off, "赵司机", "张三", "", "7");
    // Vehicle A is now in transfer, so a second start is refused. The count of 1 also shows that
    // none of the refused calls left a row behind.
    EXPECT_EQ(errorOf([&] { call.VehicleMove(kCarA, kEast, kWest, on, off, "赵司机", "张三", "", "7"); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(count("vehiclemove"), 1);
}

// Four desks complete vehicle A's transfer to the west shop while four save the vehicle window
// opened on it before the start, each with another field changed, 20 rounds. By hand: one
// completion stores and the three after it are told it is done; the vehicle stands at 城西店,
// 待租 again, with each window's own change.
TEST_F(Movements, VehicleWindowsRacingATransfersCompletionKeepItsShop) {
    // Even desks (0, 2, 4, 6) complete the transfer and odd desks (1, 3, 5, 7) save a window.
    // Halving the desk number gives the index in the arrays below: desk 5 gives 2, which is
    // EmployeeName and its box Combo5. The two arrays therefore have to keep the same order.
    constexpr int kRounds = 20, kDesks = 8;
    // The columns the windows change and their boxes.
    const char* const changed[] = {"Color", "Descri", "EmployeeName", "BeiJian"};
    const char* const boxes[] = {"Combo3", "Text5", "Combo5", "Text16"};
    // The text carries the desk's number, so a change that was lost or overwritten shows whose it
    // was.
    const auto typed = [](int desk) { return QStringLiteral("第%1台").arg(desk); };
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // The row of the round before has to go first, since every round inserts its transfer
        // under the same ID, 40000.
        exec(QStringLiteral("DELETE FROM vehiclemove"));
        // The last round left the vehicle at the west shop with four changed fields. Status needs
        // no reset here because openTransferAt40000 sets it.
        exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ?, Color = '白', Descri = '', EmployeeName = '', "
                            "BeiJian = '' WHERE VehicleItemID = ?"),
             {kEast, kCarA});
        openTransferAt40000();
        // Each window opened before the start, on this thread, with its change typed.
        std::vector<std::vector<FieldEdit>> windows;
        // The edits are made while the vehicle is still at the east shop and in transfer. A save
        // that wrote back the window's old shop or status would undo a completion that came first,
        // and the checks at the end of the round would show it.
        for (int i = 1; i < kDesks; i += 2) windows.push_back(vehicleWindowEdits(kCarA, boxes[i / 2], typed(i)));
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2 == 0)
                call.VehicleMoveComplete(40000, kCarA, kWest, QStringLiteral("2024-06-01 11:00:00"), QStringLiteral("已到"),
                                         "7", kWest);
            else
                app::modifyVehicleFresh(call, kCarA, windows[size_t(i / 2)]);
            // A refusal leaves the function as an exception, so a desk that gets here has stored
            // its work.
            return DeskOutcome{true, {}};
        });
        int completed = 0;
        for (int i = 0; i < kDesks; ++i) {
            const DeskOutcome& d = desks[size_t(i)];
            if (i % 2) {
                // The window saves touch other fields than the transfer does, so none of them may
                // be refused, whichever side comes first.
                EXPECT_TRUE(d.stored) << qPrintable(d.told);
                EXPECT_EQ(vehicle(changed[i / 2], kCarA).trimmed(), typed(i)) << changed[i / 2];
            } else if (d.stored) {
                ++completed;
            } else {
                // A late completion must be told that the transfer is done, not fail with some
                // other error such as a deadlock.
                EXPECT_EQ(d.told, QStringLiteral("调配操作已完成")) << "desk " << i;
            }
        }
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(vehicle("RShopName", kCarA).trimmed(), kWest);
        EXPECT_EQ(vehicle("Status", kCarA).trimmed(), QStringLiteral("待租"));
    }
}

TEST_F(Movements, TheDestinationCompletesATransferWithAnIdPast32767) {
    openTransferAt40000();
    ZarvDBCall call;
    // The ID is passed as text here and as a number to the completion. It has to survive both
    // ways, as 40000 does not fit a signed 16-bit integer.
    ASSERT_EQ(texts(call.ShowMoveByID(QStringLiteral("40000")), "ID"), QStringList{QStringLiteral("40000")});
    struct Case {
        const char* what;
        int vehicle;
        QString to, acting;
    };
    // The acting shop must be the destination, and the vehicle and destination passed must match
    // the transfer's own. The first three cases break the former, the last two the latter.
    const Case refused[] = {
        {"by the shop it leaves", kCarA, kWest, kEast},
        {"by a third shop", kCarA, kWest, QStringLiteral("城南店")},
        {"by no shop", kCarA, kWest, QString()},
        {"for another vehicle", kCarB, kWest, kWest},
        {"to another destination", kCarA, kEast, kWest},
    };
    for (const Case& c : refused)
        EXPECT_EQ(errorOf([&] { call.VehicleMoveComplete(40000, c.vehicle, c.to, "2024-06-01 11:00:00", "", "7", c.acting); })
                      .number(),
                  db::errc::ProcedureRefused)
            << c.what;
    // The message names the shop that may act, which is the transfer's destination and not the
    // shop that tried.
    EXPECT_EQ(errorOf([&] { call.VehicleMoveComplete(40000, kCarA, kWest, "2024-06-01 11:00:00", "", "7", kEast); })
                  .description(),
              QStringLiteral("该调配由“城西店”处理，其他店面不能操作。"));
    // An open transfer is not deleted.
    EXPECT_EQ(errorOf([&] { call.VehicleMoveDelete(40000); }).number(), db::errc::ProcedureRefused);

    call.VehicleMoveComplete(40000, kCarA, kWest, QStringLiteral("2024-06-01 11:00:00"), QStringLiteral("已到"), "7", kWest);
    const Collection<MoveVehicle> done = call.ShowMoveByID(QStringLiteral("40000"));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.item(1).getDateOff().toString(), QStringLiteral("2024-06-01 11:00:00"));
    // The remark given on completion is added to the one from the start, joined by a full-width
    // semicolon: 送修 and 已到 give 送修；已到.
    EXPECT_EQ(done.item(1).getDescri().toString(), QStringLiteral("送修；已到"));
    // The vehicle changes shop at this step and is free for hire again, now at the destination.
    EXPECT_EQ(vehicle("RShopName", kCarA), kWest);
    EXPECT_EQ(vehicle("Status", kCarA), QStringLiteral("待租"));
    // Finished: neither completed nor cancelled again, and now it can be deleted.
    EXPECT_EQ(errorOf([&] { call.VehicleMoveComplete(40000, kCarA, kWest, "2024-06-02", "", "7", kWest); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { call.VehicleMoveCancel(40000, kCarA, kEast, "7", kWest); }).number(), db::errc::ProcedureRefused);
    call.VehicleMoveDelete(40000);
    EXPECT_EQ(count("vehiclemove"), 0);
    call.VehicleMoveDelete(40000);  // gone: nothing to do
}

// The cancellation passes the shop the vehicle leaves, as the transfer names it.
TEST_F(Movements, ACancelledTransferLeavesTheVehicleWhereItStarted) {
    openTransferAt40000();
    ZarvDBCall call;
    struct Case {
        const char* what;
        QString from, acting;
    };
    // The first and last cases pass the right origin with the wrong acting shop. The middle one
    // has the right acting shop, the destination, but names it as the origin too.
    const Case refused[] = {
        {"by the shop it leaves", kEast, kEast},
        {"from another shop", kWest, kWest},
        {"by no shop", kEast, QString()},
    };
    for (const Case& c : refused)
        EXPECT_EQ(errorOf([&] { call.VehicleMoveCancel(40000, kCarA, c.from, "7", c.acting); }).number(),
                  db::errc::ProcedureRefused)
            << c.what;
    // As with completion, it is the destination shop that cancels, although the vehicle stays with
    // the shop it was to leave.
    call.VehicleMoveCancel(40000, kCarA, kEast, "7", kWest);
    EXPECT_EQ(vehicle("RShopName", kCarA), kEast);
    EXPECT_EQ(vehicle("Status", kCarA), QStringLiteral("待租"));
    // No time is passed to the cancellation, yet DateOff is filled. The transfer then counts as
    // ended, and the delete below is accepted.
    EXPECT_FALSE(call.ShowMoveByID(QStringLiteral("40000")).item(1).getDateOff().toString().isEmpty());
    call.VehicleMoveDelete(40000);
    EXPECT_EQ(count("vehiclemove"), 0);
}

TEST_F(Movements, HeadOfficeCompletesAndCancelsTransfersOfAnyShop) {
    ZarvDBCall call;
    // The acting shop 总部 is neither end of the transfer and is still let through, unlike the third
    // shop in the completion test.
    const QString headOffice = QStringLiteral("总部");
    openTransferAt40000();
    call.VehicleMoveCancel(40000, kCarA, kEast, "7", headOffice);
    EXPECT_EQ(vehicle("RShopName", kCarA), kEast);
    EXPECT_EQ(vehicle("Status", kCarA), QStringLiteral("待租"));
    // The cancelled row is removed so that the helper can insert ID 40000 again. The cancellation
    // left vehicle A at the east shop, which is where the helper's row has it start.
    call.VehicleMoveDelete(40000);

    openTransferAt40000();
    call.VehicleMoveComplete(40000, kCarA, kWest, QStringLiteral("2024-06-01 11:00:00"), QString(), "7", headOffice);
    EXPECT_EQ(vehicle("RShopName", kCarA), kWest);
    EXPECT_EQ(vehicle("Status", kCarA), QStringLiteral("待租"));
}

// --- Transfer requests -------------------------------------------------------------------

TEST_F(Movements, ARequestIsAnsweredOnlyByTheShopAsked) {
    ZarvDBCall call;
    call.AddAskMove(kEast, kWest, QDateTime(QDate(2024, 6, 1), QTime(8, 30)), QStringLiteral("请求"), QStringLiteral("周末用"),
                    QStringLiteral("粤A70002"));
    const Collection<AskMove> all = call.AskMoveShow();
    ASSERT_EQ(all.count(), 1);
    const AskMove& r = all.item(1);
    EXPECT_EQ(r.getStatus().toString(), QStringLiteral("请求"));
    EXPECT_EQ(r.getQQSJ().toString(), QStringLiteral("2024-06-01 08:30:00"));
    // SLSJ stays empty until the request is answered, so it tells an open request from an answered
    // one.
    EXPECT_FALSE(r.getSLSJ().isValid());
    const QString id = r.getID().toString();

    // Three refusals: the shop that asked cannot answer itself, 也许 is not an accepted answer, and
    // there is no request 99999. The valid answer below still goes through, so none of these used
    // the request up.
    EXPECT_EQ(errorOf([&] { call.AddAskSL(id, "2024-06-01 10:00", "接受", "", kEast); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { call.AddAskSL(id, "2024-06-01 10:00", "也许", "", kWest); }).number(), db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { call.AddAskSL("99999", "2024-06-01 10:00", "接受", "", kWest); }).number(),
              db::errc::ProcedureRefused);
    call.AddAskSL(id, QStringLiteral("2024-06-01 10:00"), QStringLiteral("拒绝"), QStringLiteral("车已租出"), kWest);
    const Collection<AskMove> answered = call.AskMoveShowByID(id.toInt());
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered.item(1).getStatus().toString(), QStringLiteral("拒绝"));
    EXPECT_EQ(answered.item(1).getSLSJ().toString(), QStringLiteral("2024-06-01 10:00:00"));
    // After the answer Descri holds the answer's remark 车已租出, without the 周末用 that was given with
    // the request.
    EXPECT_EQ(answered.item(1).getDescri().toString(), QStringLiteral("车已租出"));

    call.AddAskDele(id);
    EXPECT_EQ(call.AskMoveShow().count(), 0);
    // Deleting a request that does not exist is no error; an exception here would fail the test.
    call.AddAskDele(QStringLiteral("99999"));
}

TEST_F(Movements, ARequestNeedsTwoShopsAPlateAndATime) {
    ZarvDBCall call;
    const QVariant at = QStringLiteral("2024-06-01 08:30");
    // A missing shop or plate has a message of its own, so the caller can tell the user which
    // field to fill in. The time that cannot be read is checked by its error number alone.
    EXPECT_EQ(errorOf([&] { call.AddAskMove("", kWest, at, "请求", "", "粤A1"); }).description(), QStringLiteral("申请方不能为空"));
    EXPECT_EQ(errorOf([&] { call.AddAskMove(kEast, "", at, "请求", "", "粤A1"); }).description(), QStringLiteral("接受方不能为空"));
    EXPECT_EQ(errorOf([&] { call.AddAskMove(kEast, kWest, at, "请求", "", ""); }).description(), QStringLiteral("车辆不能为空"));
    EXPECT_EQ(errorOf([&] { call.AddAskMove(kEast, kWest, "不是时间", "请求", "", "粤A1"); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(count("askmove"), 0);
}

// --- Loans ----------------------------------------------------------------------------------

TEST_F(Movements, ABorrowedVehicleIsRecordedAndJoinsTheFleetAtTheBorrowingShop) {
    ZarvDBCall call;
    // The loan and the fleet vehicle are two writes. In one transaction, a failure of the second
    // cannot leave a loan whose vehicle is not in the fleet.
    call.BeginTrans();
    call.AddJD(QString::number(kSedan), "营-1", "友邻租车", "北路1号", "钱经理", "020-1", "139", "粤Z80001",
               "2024-06-01 09:00:00", "2024-06-09 18:00:00", "1500", "白", "M-9", "B-9", "行-9", "保-9", "备胎", "借三天",
               "张三");
    call.AddJDVehicleItem(QString::number(kSedan), "粤Z80001", "白", "待租", "M-9", "B-9", "借三天", "张三", "行-9",
                          "保-9", "营-1", "备胎", kWest);
    call.CommitTrans();
    // The fleet vehicle keeps the licence number it came with; its YSZ, a date, stays empty.
    const QString borrowed = QStringLiteral("SELECT %1 FROM vehicleitem WHERE SerialNumber = '粤Z80001' AND TY = 0");
    EXPECT_EQ(scalar(borrowed.arg(QLatin1String("XSZ"))).toString(), QStringLiteral("行-9"));
    EXPECT_EQ(scalar(borrowed.arg(QLatin1String("YSZ"))).toString(), QString());

    const Collection<JD> loans = call.JDSearch();
    ASSERT_EQ(loans.count(), 1);
    const JD& j = loans.item(1);
    // AddJD was given the model's ID and no names, so the make and the model name are looked up
    // from it.
    EXPECT_EQ(j.getVehicleTypeName().toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(j.getVehicleName().toString(), QStringLiteral("Sedan"));
    // In a loan YSZ holds the licence number as text, while in vehicleitem the column of that name
    // is a date and the number goes to XSZ. Copying one YSZ to the other would put 行-9 where a
    // date belongs.
    EXPECT_EQ(j.getYSZ().toString(), QStringLiteral("行-9"));
    EXPECT_EQ(j.getDateOff().toString(), QStringLiteral("2024-06-09 18:00:00"));
    EXPECT_EQ(j.getjdje().toString(), QStringLiteral("1500"));
    EXPECT_FALSE(j.getVehicleID().isValid());

    // Awaiting hire at the borrowing shop, so that shop can rent it out.
    EXPECT_TRUE(texts(call.VehicleSearchByDZYDR(kWest), "SerialNumber").contains(QStringLiteral("粤Z80001")));
    EXPECT_FALSE(texts(call.VehicleSearchByDZYDR(kEast), "SerialNumber").contains(QStringLiteral("粤Z80001")));

    // The change keeps the model; a loan that is gone is refused.
    const int id = j.getID().toInt();
    // The first argument is the loan's ID, where AddJD takes the model's. The model is not among
    // the arguments, so the change cannot alter it.
    call.UpdateJD(QString::number(id), "营-1", "友邻租车", "南路2号", "钱经理", "020-1", "139", "粤Z80001",
                  "2024-06-01 09:00:00", "2024-06-10 18:00:00", "1800", "白", "M-9", "B-9", "行-9", "保-9", "备胎", "",
                  "张三");
    const Collection<JD> changed = call.JDSearchByID(id);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.item(1).getAddress().toString(), QStringLiteral("南路2号"));
    EXPECT_EQ(changed.item(1).getVehicleName().toString(), QStringLiteral("Sedan"));
    EXPECT_EQ(errorOf([&] {
                  call.UpdateJD("99999", "", "x", "", "", "", "", "粤Z1", "2024-06-01", "2024-06-02", "1", "", "", "", "",
                                "", "", "", "");
              }).number(),
              db::errc::ProcedureRefused);
    call.DeleteJD(QString::number(id));
    EXPECT_EQ(call.JDSearch().count(), 0);
}

TEST_F(Movements, ABorrowedVehicleNeedsAShopAndAPlateNoVehicleInServiceHas) {
    ZarvDBCall call;
    // The three refusals are an empty shop, the plate of vehicle A, which is in service, and a
    // loan that ends on 1 June after starting on 9 June.
    EXPECT_EQ(errorOf([&] {
                  call.AddJDVehicleItem(QString::number(kSedan), "粤Z1", "白", "待租", "", "", "", "张三", "", "", "", "", "");
              }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] {
                  call.AddJDVehicleItem(QString::number(kSedan), "粤A70001", "白", "待租", "", "", "", "张三", "", "", "",
                                        "", kWest);
              }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] {
                  call.AddJD(QString::number(kSedan), "", "友邻", "", "", "", "", "粤Z1", "2024-06-09", "2024-06-01", "1",
                             "", "", "", "", "", "", "", "张三");
              }).number(),
              db::errc::ProcedureRefused);
    // The fleet still has the four vehicles of addFleet, so the refused calls stored nothing.
    EXPECT_EQ(count("vehicleitem"), 4);
    EXPECT_EQ(count("jd"), 0);
}

// --- Withdrawal from service ----------------------------------------------------------------

TEST_F(Movements, AVehicleIsWithdrawnChangedAndReturnedToService) {
    ZarvDBCall call;
    // TYAdd gives back an invalid value on success, and also when the connection has failed, so
    // its result says nothing about the outcome. The columns read below do.
    EXPECT_FALSE(call.TYAdd(QStringLiteral("粤A70002"), QStringLiteral("2024-06-01"), QStringLiteral("张三"),
                            QStringLiteral("报废"))
                     .isValid());
    EXPECT_EQ(vehicle("TY", kCarB), QStringLiteral("1"));
    EXPECT_EQ(vehicle("TYSJ", kCarB), QStringLiteral("2024-06-01"));
    EXPECT_EQ(vehicle("Descri", kCarB), QStringLiteral("报废"));

    // The date is given without leading zeros and is stored as 2024-06-03. The long name has to
    // come back whole, not cut to a column's width.
    call.ModifyVehicleItemTY(QString::number(kCarB), QStringLiteral("2024-6-3"), QStringLiteral("转卖"),
                             QStringLiteral("李四四四四四四四四四四四"));
    EXPECT_EQ(vehicle("TYSJ", kCarB), QStringLiteral("2024-06-03"));
    EXPECT_EQ(vehicle("EmployeeName", kCarB), QStringLiteral("李四四四四四四四四四四四"));
    // Vehicle A is in service, so there is no withdrawal to change.
    EXPECT_EQ(errorOf([&] { call.ModifyVehicleItemTY(QString::number(kCarA), "2024-06-03", "", "李四"); }).number(),
              db::errc::ProcedureRefused);

    call.ModifyVehicleItemTYQX(QString::number(kCarB));
    EXPECT_EQ(vehicle("TY", kCarB), QStringLiteral("0"));
    // Returning to service clears the withdrawal date as well as the TY mark, so no old date is
    // left on a vehicle in use.
    EXPECT_EQ(vehicle("TYSJ", kCarB), QString());
}

TEST_F(Movements, OnlyAFreeVehicleInServiceIsWithdrawnAndAPlateInUseStaysWithdrawn) {
    ZarvDBCall call;
    EXPECT_EQ(errorOf([&] { call.TYAdd(QStringLiteral("粤B70003"), "2024-06-01", "张三", ""); }).number(),
              db::errc::ProcedureRefused);  // rented
    EXPECT_EQ(errorOf([&] { call.TYAdd(QStringLiteral("粤Q00000"), "2024-06-01", "张三", ""); }).number(),
              db::errc::ProcedureRefused);  // no such vehicle
    EXPECT_EQ(errorOf([&] { call.TYAdd(QStringLiteral("粤A70001"), "", "张三", ""); }).number(),
              db::errc::ProcedureRefused);  // no date
    // The withdrawn vehicle's plate now belongs to another vehicle in service.
    exec(QStringLiteral("UPDATE vehicleitem SET SerialNumber = '粤B70004' WHERE VehicleItemID = ?"), {kCarRented});
    // Returning this vehicle would put two vehicles with the plate 粤B70004 in service. It is
    // refused and stays withdrawn.
    EXPECT_EQ(errorOf([&] { call.ModifyVehicleItemTYQX(QString::number(kCarWithdrawn)); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(vehicle("TY", kCarWithdrawn), QStringLiteral("1"));
    // An ID no vehicle has is passed over without an error, unlike the plate clash above.
    call.ModifyVehicleItemTYQX(QStringLiteral("99999"));
}

// Two desks end one transfer at the same moment, one completing and one cancelling it: one
// of them ends it, the other is told it has ended, and the vehicle stands at one shop.
TEST_F(Movements, ACompletionAndACancellationAtOnceEndTheTransferOnce) {
    // Which desk wins is up to timing, so the checks accept either outcome and the race is run
    // three times.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        exec(QStringLiteral("DELETE FROM vehiclemove"));
        // If the completion won the last round, the vehicle stands at the west shop and has to be
        // put back before a new transfer starts from the east.
        exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ?, Status = '待租' WHERE VehicleItemID = ?"),
             {kEast, kCarA});
        openTransferAt40000();
        std::atomic<int> ended{0};
        QMutex m;
        QStringList told;
        atOnce(2, [&](int desk, const std::function<void()>& go) {
            ZarvDBCall call;
            // Each desk makes its ZarvDBCall before go(), so the time spent on connecting is not
            // part of the race.
            go();
            try {
                if (desk == 0)
                    call.VehicleMoveComplete(40000, kCarA, kWest, QStringLiteral("2024-06-01 11:00:00"), QString(),
                                             QStringLiteral("7"), kWest);
                else
                    call.VehicleMoveCancel(40000, kCarA, kEast, QStringLiteral("7"), kWest);
                ++ended;
            } catch (const db::DbError& e) {
                // Both desks may append to the same list from their own threads, and QStringList
                // does not guard against that. The counter needs no lock because it is atomic.
                QMutexLocker lock(&m);
                told << e.description();
            }
        });
        EXPECT_EQ(ended.load(), 1);
        EXPECT_EQ(told, QStringList{QStringLiteral("调配操作已完成")});
        // Result names the winner, and the vehicle's shop must agree with it: 完成 means west, 取消
        // means east. Any other pair would mean that both desks had changed the vehicle.
        const QString result =
            scalar(QStringLiteral("SELECT Result FROM vehiclemove WHERE MoveID = 40000")).toString().trimmed();
        ASSERT_TRUE(result == QStringLiteral("完成") || result == QStringLiteral("取消")) << result.toStdString();
        EXPECT_EQ(vehicle("RShopName", kCarA), result == QStringLiteral("完成") ? kWest : kEast);
        EXPECT_EQ(vehicle("Status", kCarA), QStringLiteral("待租"));
    }
}

}  // namespace
}  // namespace zarv::test

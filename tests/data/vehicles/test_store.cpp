// Adding, changing and deleting fleet vehicles.
#include <QDate>

#include "platform/db/DbError.h"
#include "tests/data/vehicles/VehicleFixture.h"

namespace zarv::test {
namespace {

// Each test writes through ZarvDBCall and then checks the result through the lists or by counting
// rows directly. The counts start from the five vehicles of addFleet(), the withdrawn one
// included.
class VehicleStore : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        // Returning from the base SetUp after a fatal failure or a skip does not end this
        // function, so the fleet must not be added in that case.
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
    }

    // An add in which every field has a value of its own; `change` adjusts it.
    struct NewVehicle {
        // The defaults form a valid vehicle, so a test can change one field and know what caused
        // the outcome. The purchase date is a leap day written without a leading zero and must
        // read back as 2024-02-29. The price has ten digits, more than a single-precision float
        // can keep.
        QString model = QString::number(kSedanBeta), plate = QStringLiteral("苏N12345"), purchased = QStringLiteral("2024-2-29");
        QVariant price = QStringLiteral("12345678.91");
        QString status = QStringLiteral("待租");
        // These are variants so that a case can pass another kind of value, such as words in place
        // of the date in `nssj`.
        QVariant bs = QStringLiteral("1500"), nssj = QDate(2025, 1, 31), dkje = QString();
    };
    // Because the filled fields differ from each other, two swapped arguments would show up when
    // the vehicle is read back. The dates come in several forms on purpose: a date with a time,
    // one with dashes and one with slashes. The last three arguments are the loan fields, left
    // empty.
    QVariant add(ZarvDBCall& call, const NewVehicle& v) {
        return call.AddVehicleItem(v.model, v.plate, v.purchased, v.price, QStringLiteral("红"), v.status,
                                   QStringLiteral("M-1"), QStringLiteral("B-1"), QStringLiteral("东方汽贸"),
                                   QStringLiteral("新到"), QStringLiteral("李四"), QStringLiteral("2024-03-01"),
                                   QStringLiteral("YLF-9"), QStringLiteral("二手车"), QStringLiteral("三角牌"),
                                   QStringLiteral("/i/1"), QStringLiteral("/i/2"), QStringLiteral("/i/3"),
                                   QStringLiteral("/i/4"), v.nssj, v.bs, QStringLiteral("30000"), QStringLiteral("/i/5"),
                                   QStringLiteral("/i/6"), QDateTime(QDate(2024, 4, 2), QTime(8, 0)),
                                   QStringLiteral("2024-06-30"), QStringLiteral("2024/7/1"), QStringLiteral("7"),
                                   QStringLiteral("城南店"), QStringLiteral("9000"), QStringLiteral("300"),
                                   QStringLiteral("150.26"), v.dkje, QString(), QString());
    }
};

TEST_F(VehicleStore, AddStoresEveryFieldWhereTheListsReadIt) {
    ZarvDBCall call;
    EXPECT_FALSE(add(call, {}).isValid());  // no new ID comes back
    // With no ID returned, the new vehicle is found by its shop, which no vehicle of the fleet
    // belongs to. Exactly one row must therefore come back.
    const auto found = records(call.VehicleSearchR(QStringLiteral("城南店")));
    ASSERT_EQ(found.size(), 1u);
    // Read again by ID because this list also fills the tier price, fee and loan properties that
    // VehicleSearchR is not expected to give.
    const auto byId = records(call.VehicleSearchByID(found[0].text(QStringLiteral("ID")).toInt()));
    ASSERT_EQ(byId.size(), 1u);
    // The hire prices, deposit and limits were not passed to the add. They come from the model,
    // and equal those of vehicle B, which has the same one. Dates appear in one form whatever was
    // passed: 2024/7/1 reads as 2024-07-01, and the date with 08:00 loses its time.
    const Expected want{
        {"ID", found[0].text(QStringLiteral("ID"))}, {"VehicleTypeName", "Beta"}, {"VehicleName", "Sedan GT"},
        {"SerialNumber", "苏N12345"}, {"Color", "红"}, {"DatePurchased", "2024-02-29"}, {"PurchasePrice", "12345678.91"},
        {"Status", "待租"}, {"RShopName", "城南店"}, {"DailyHireCharge", "260"}, {"WeekHireCharge", "240"},
        {"MonthHireCharge", "6000"}, {"Deposit", "5000"}, {"Limit", "250"}, {"UnitPaiy", "2.5"}, {"HourPaiy", "50"},
        {"MoID", "M-1"}, {"BodyID", "B-1"}, {"CarSaleName", "东方汽贸"}, {"Descri", "新到"}, {"EmployeeName", "李四"},
        {"YSZ", "2024-03-01"}, {"YLF", "YLF-9"}, {"BXK", "二手车"}, {"BeiJian", "三角牌"}, {"Image1", "/i/1"},
        {"Image2", "/i/2"}, {"Image3", "/i/3"}, {"Image4", "/i/4"}, {"NSSJ", "2025-01-31"}, {"BS", "1500"},
        {"XBYS", "30000"}, {"Image5", "/i/5"}, {"Image6", "/i/6"}, {"YGF", "2024-04-02"}, {"YSZSJ", "2024-07-01"},
        {"EJWH", "2024-06-30"}, {"ZWS", "7"}, {"GZS", "9000"}, {"SPF", "300"}, {"BJF", "150.26"}};
    // The loan fields were left empty: they read empty, as do the prices the model lacks.
    const QStringList read = vehicleRow() << QStringLiteral("MonthHireCharge12") << QStringLiteral("MonthHireCharge3")
                                          << QStringLiteral("MonthHireCharge6") << QStringLiteral("DailyHireChargeW")
                                          << QStringLiteral("GZS") << QStringLiteral("SPF") << QStringLiteral("BJF")
                                          << QStringLiteral("DKJE") << QStringLiteral("DKQS") << QStringLiteral("LLV");
    EXPECT_EQ(differences(byId[0], want, read), QString());
}

TEST_F(VehicleStore, APlateBelongsToOneVehicleInService) {
    ZarvDBCall call;
    // Blanks after a plate do not make it a different one, so "京A70001" followed by two blanks is
    // refused like the plate itself.
    struct Case {
        const char* plate;
        bool stored;
    } cases[] = {
        {"京A70001", false},  // vehicle A has it
        {"京a70001", false},  // letters compare without case
        {"京A70001  ", false},
        {"京B70002", false},  // rented out is still in service
        {"京A70009", true},
    };
    for (const Case& c : cases) {
        NewVehicle v;
        v.plate = QString::fromUtf8(c.plate);
        // errorOf() gives an error with number 0 when nothing was thrown, which is how a stored
        // vehicle is recognised below.
        const db::DbError e = errorOf([&] { add(call, v); });
        if (c.stored) {
            EXPECT_EQ(e.number(), 0) << c.plate << ": " << qPrintable(e.description());
        } else {
            EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << c.plate;
            EXPECT_TRUE(e.description().contains(QStringLiteral("已被另一辆在营车辆使用"))) << qPrintable(e.description());
        }
    }
    // Five vehicles from the fleet plus the single accepted plate, 京A70009. The four refused adds
    // left no row behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem")).toInt(), 6);

    // The plate of a withdrawn vehicle is free again once its vehicle in service gives it up.
    call.ModifyVehicleItem(QString::number(kCarA), QStringLiteral("京A80001"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                           {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("城东店"), {}, {}, {}, {},
                           {}, {});
    // Vehicle A now has 京A80001, so 京A70001 is left only on the withdrawn 70003, which does not
    // block it.
    NewVehicle again;
    again.plate = QStringLiteral("京A70001");
    EXPECT_NO_THROW(add(call, again));
}

TEST_F(VehicleStore, AddRefusesWhatTheFleetCannotHold) {
    ZarvDBCall call;
    struct Case {
        const char* what;
        NewVehicle v;
        // Two kinds of failure are told apart. A price that is no number is a type mismatch naming
        // the parameter, while a bad model, odometer reading or date is refused with a message of
        // its own.
        int error;
        const char* says;
    };
    // Starts from a valid vehicle and applies one change, so each case has a single fault and the
    // error can be traced to it.
    auto with = [](auto change) {
        NewVehicle v;
        change(v);
        return v;
    };
    // 2023 is not a leap year, so 2023-02-29 has the right form but is no real day. It must be
    // refused, not moved to March 1.
    const Case cases[] = {
        {"no plate", with([](NewVehicle& v) { v.plate.clear(); }), db::errc::ProcedureRefused, "车牌号不能为空"},
        {"unknown model", with([](NewVehicle& v) { v.model = QStringLiteral("99999"); }), db::errc::ProcedureRefused,
         "车辆型号不存在"},
        {"model no number", with([](NewVehicle& v) { v.model = QStringLiteral("Sedan"); }), db::errc::ProcedureRefused,
         "车辆型号编号必须是数字"},
        {"price no number", with([](NewVehicle& v) { v.price = QStringLiteral("十万"); }), db::errc::TypeMismatch,
         "@PurchasePrice"},
        {"odometer no number", with([](NewVehicle& v) { v.bs = QStringLiteral("1.5万"); }), db::errc::ProcedureRefused,
         "表公里数必须是数字"},
        {"no such day", with([](NewVehicle& v) { v.purchased = QStringLiteral("2023-02-29"); }),
         db::errc::ProcedureRefused, "入户日期不是有效的日期"},
        {"date as words", with([](NewVehicle& v) { v.nssj = QStringLiteral("明年"); }), db::errc::ProcedureRefused,
         "审行驶证时间不是有效的日期"},
    };
    for (const Case& c : cases) {
        const db::DbError e = errorOf([&] { add(call, c.v); });
        EXPECT_EQ(e.number(), c.error) << c.what;
        // Looks for a part of the message, so text around it may vary. `what` names the case
        // because several share the same error number.
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says))) << c.what << ": " << qPrintable(e.description());
    }
    // Still the five vehicles of the fleet: a refused add stores nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem")).toInt(), 5);
}

TEST_F(VehicleStore, ModifyChangesTheStoredFieldsAndKeepsModelStatusAndLastPhotos) {
    ZarvDBCall call;
    // The call has no argument for the model, the status or the fifth and sixth photos, so these
    // cannot change here. All other fields are passed, and one passed empty is emptied, not kept.
    // A caller must therefore hand over the current value of whatever should stay.
    call.ModifyVehicleItem(QString::number(kCarA), QStringLiteral("京A70001"), QStringLiteral("2023-3-16"),
                           QStringLiteral("银"), QStringLiteral("150000"), QStringLiteral("M-2"), QStringLiteral("B-2"),
                           QString(), QStringLiteral("王五"), QString(), QStringLiteral("YLF-2"), QStringLiteral("其他"),
                           QString(), QString(), QString(), QString(), QString(), QDate(2025, 3, 15), 13000,
                           QStringLiteral("21000"), QStringLiteral("西城车行"), QString(), QString(), QString(),
                           QStringLiteral("4"), QStringLiteral("城西店"), QString(), QString(), QString(), QString(),
                           QString(), QString());
    const auto r = records(call.VehicleSearchByID(kCarA));
    ASSERT_EQ(r.size(), 1u);
    // Cleared texts are expected as "", while cleared dates and numbers have no entry at all. The
    // status and the last two photos still have their old values, and the prices, from 200 a day
    // to the 9000 tier, come from the unchanged model.
    const Expected want{{"ID", "70001"}, {"VehicleTypeName", "Alpha"}, {"VehicleName", "Sedan"}, {"SerialNumber", "京A70001"},
                        {"Color", "银"}, {"DatePurchased", "2023-03-16"}, {"PurchasePrice", "150000"}, {"Status", "待租"},
                        {"RShopName", "城西店"}, {"DailyHireCharge", "200"}, {"WeekHireCharge", "180"},
                        {"MonthHireCharge", "4500"}, {"Deposit", "3000"}, {"Limit", "300"}, {"UnitPaiy", "1.5"},
                        {"HourPaiy", "30"}, {"MoID", "M-2"}, {"BodyID", "B-2"}, {"CarSaleName", "西城车行"},
                        {"Descri", ""}, {"EmployeeName", "王五"}, {"YLF", "YLF-2"}, {"BXK", "其他"}, {"BeiJian", ""},
                        {"Image1", ""}, {"Image2", ""}, {"Image3", ""}, {"Image4", ""}, {"NSSJ", "2025-03-15"},
                        {"BS", "13000"}, {"XBYS", "21000"}, {"Image5", "/p/under.jpg"}, {"Image6", "/p/inside.jpg"},
                        {"ZWS", "4"}, {"MonthHireCharge12", "9000"}, {"MonthHireCharge3", "120"},
                        {"MonthHireCharge6", "350"}, {"DailyHireChargeW", "170"}};
    const QStringList read = vehicleRow() << QStringLiteral("MonthHireCharge12") << QStringLiteral("MonthHireCharge3")
                                          << QStringLiteral("MonthHireCharge6") << QStringLiteral("DailyHireChargeW")
                                          << QStringLiteral("GZS") << QStringLiteral("SPF") << QStringLiteral("BJF")
                                          << QStringLiteral("DKJE") << QStringLiteral("DKQS") << QStringLiteral("LLV");
    // Empty texts clear the text fields; empty dates and numbers read empty.
    EXPECT_EQ(differences(r[0], want, read), QString());
}

TEST_F(VehicleStore, ModifyRefusesAVehicleThatIsGoneOrAPlateInUse) {
    ZarvDBCall call;
    // Passes only the ID and the plate. The other fields go in empty, so a call that succeeds also
    // clears them.
    auto modify = [&](const QString& id, const QString& plate) {
        call.ModifyVehicleItem(id, plate, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                               {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    };
    // An unknown ID must raise an error, because an update that matches no row would otherwise
    // look like success. 新A1 is a free plate, so only the ID can be the cause.
    EXPECT_EQ(errorOf([&] { modify(QStringLiteral("99999"), QStringLiteral("新A1")); }).description(),
              QStringLiteral("该车辆已不存在，未能修改。"));
    EXPECT_EQ(errorOf([&] { modify(QString::number(kCarB), QStringLiteral("京A70001")); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(errorOf([&] { modify(QStringLiteral("七万"), QStringLiteral("新A1")); }).number(), db::errc::TypeMismatch);
    // Its own plate, and a plate that only a withdrawn vehicle has, are fine.
    EXPECT_NO_THROW(modify(QString::number(kCarA), QStringLiteral("京A70001")));
    // Vehicle B still has its own plate after being refused that of vehicle A, so the failed
    // change wrote nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = ?"), {kCarB}).toString(),
              QStringLiteral("京B70002"));
}

TEST_F(VehicleStore, DeleteKeepsAVehicleThatContractsOrReservationsName) {
    addContracts();
    // Gives vehicle D a reservation, so that it is refused for this reason and not for a contract,
    // which has a message of its own.
    insert(QStringLiteral("yuding"), {{"YuDingID", 90009}, {"VehicleItemID", kCarD}, {"YuDingNumber", "YD1"}});
    ZarvDBCall call;
    struct Case {
        int vehicle;
        const char* refusal;  // empty: deleted
    } cases[] = {
        {kCarA, "该车辆已有租车合同，不能删除。"},
        {kCarD, "该车辆已有预定记录，不能删除。"},
        {kCarNoModel, ""},
        {99999, ""},  // nothing to delete is no error
    };
    for (const Case& c : cases) {
        const db::DbError e = errorOf([&] { call.DeleteVehicleItem(QString::number(c.vehicle)); });
        // The whole message is compared. A delete that raises no error yields an empty
        // description, which matches the empty refusal.
        EXPECT_EQ(e.description(), QString::fromUtf8(c.refusal)) << c.vehicle;
    }
    // Of the five vehicles only the one without a model is gone. Vehicles A and D were refused,
    // and 99999 matched no row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem")).toInt(), 4);
    EXPECT_EQ(errorOf([&] { call.DeleteVehicleItem(QStringLiteral("x1")); }).number(), db::errc::TypeMismatch);
}

TEST_F(VehicleStore, AnUnconnectedObjectWritesNothingAndReadsNothing) {
    // Has to come before the object is created, which then reports that it is not connected.
    breakConnection();
    ZarvDBCall call;
    // Stops the test if the object is connected after all, since the calls below would then really
    // change the data.
    ASSERT_FALSE(call.DBConnected());
    // A successful add returns an invalid value too, so this alone does not prove that nothing was
    // written. The row counts at the end do.
    EXPECT_FALSE(add(call, {}).isValid());
    // This vehicle has neither contract nor reservation and could be deleted over a working
    // connection, so the final count of five shows that the call did nothing.
    EXPECT_NO_THROW(call.DeleteVehicleItem(QString::number(kCarNoModel)));
    EXPECT_FALSE(call.VehicleTypeAdd(QStringLiteral("Delta")).isValid());
    EXPECT_FALSE(call.AddManu(QStringLiteral("厂"), {}, {}, {}, {}, {}, {}).isValid());
    EXPECT_NO_THROW(call.RemoveCarSale(kSellerEast));
    EXPECT_EQ(call.VehicleSearch().count(), 0);
    EXPECT_EQ(call.VehicleSearchWN({{QStringLiteral("Status"), Compare::Equals, QStringLiteral("待租")}}).count(), 0);
    EXPECT_EQ(call.ShowVeID(QStringLiteral("Alpha")).count(), 0);
    EXPECT_EQ(call.ShowCustomerOrderHisWN({}).count(), 0);
    // The one list that does not look at the connection fails instead.
    EXPECT_EQ(errorOf([&] { call.ShowVehicleName27(QStringLiteral("Alpha")); }).number(), db::errc::NotConnected);
    // These counts are read by the fixture and not through `call`, so they still work. Five
    // vehicles and three types mean that neither the adds nor the delete got through.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem")).toInt(), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicletype")).toInt(), 3);
}

}  // namespace
}  // namespace zarv::test

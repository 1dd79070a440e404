// Makes, models with their prices, manufacturers and vehicle sellers.
#include <functional>

#include "platform/db/DbError.h"
#include "tests/data/vehicles/VehicleFixture.h"

namespace zarv::test {
namespace {

// Runs the calls that list and change makes, models, prices, manufacturers and sellers on the test
// database and compares the outcome with known rows. SetUp loads the fleet and the sellers before
// each test, so the expected IDs and counts are those rows plus whatever the test itself has added
// or removed by then. Writes are checked by reading back through a list call or by counting rows
// in SQL, and refusals are caught by errorOf and compared by message or number. The steps inside a
// test build on one another, so moving one can change the counts and lists expected after it.
class VehicleCatalogue : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function and not this one.
        // Without this check the inserts below would still run on a fixture that was not set up.
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
        addSellers();
    }
    // The values are bound to the question marks of the statement in order; the default suits a
    // statement without any.
    int count(const char* sql, const QVariantList& values = {}) const {
        return scalar(QString::fromUtf8(sql), values).toInt();
    }
};

// Each list call is one row of a table, so a new list is covered by adding a row. The lambdas hide
// that the calls take different arguments: none, a make's name, a make's ID as text, or a model's
// name.
TEST_F(VehicleCatalogue, ListsOfMakesAndModelsReadTheirColumns) {
    using Call = std::function<std::vector<Record>(ZarvDBCall&)>;
    struct Case {
        const char* list;
        Call call;
        QStringList names;  // VehicleTypeName or VehicleName of each record, in order
        const char* nameProperty;
        Expected first;     // the first record
        // The properties the call fills. GetFee fills three prices and no name, which is why its
        // `names` entry is a single empty text and VehicleName is absent here.
        QStringList read;
    };
    // The make name is given once as "beta" to show that it is matched without regard to case.
    // ShowVehicle is the one call here that takes the make's ID instead of its name.
    const std::vector<Case> cases = {
        // The make without a name is listed with an empty name instead of failing the list.
        {"ShowVeType", [](ZarvDBCall& c) { return records(c.ShowVeType()); }, {"Alpha", "Beta", ""}, "VehicleTypeName",
         {{"ID", "40001"}, {"VehicleTypeName", "Alpha"}}, {"ID", "VehicleTypeName"}},
        {"ShowVehicleType", [](ZarvDBCall& c) { return records(c.ShowVehicleType()); }, {"Alpha", "Beta", ""},
         "VehicleTypeName", {{"ID", "40001"}, {"VehicleTypeName", "Alpha"}}, {"ID", "VehicleTypeName"}},
        {"ShowVeID", [](ZarvDBCall& c) { return records(c.ShowVeID(QStringLiteral("Alpha"))); }, {"Sedan", "Van"},
         "VehicleName", {{"ID", "50001"}, {"VehicleName", "Sedan"}}, {"ID", "VehicleName"}},
        {"ShowVeID of the other make", [](ZarvDBCall& c) { return records(c.ShowVeID(QStringLiteral("beta"))); },
         {"Sedan GT"}, "VehicleName", {{"ID", "50002"}, {"VehicleName", "Sedan GT"}}, {"ID", "VehicleName"}},
        {"ShowVehicleName27", [](ZarvDBCall& c) { return records(c.ShowVehicleName27(QStringLiteral("Alpha"))); },
         {"Sedan", "Van"}, "VehicleName", {{"VehicleName", "Sedan"}}, {"VehicleName"}},
        {"ShowVehicleName", [](ZarvDBCall& c) { return records(c.ShowVehicleName(QStringLiteral("Alpha"))); },
         {"Sedan", "Van"}, "VehicleName",
         {{"VehicleName", "Sedan"}, {"DailyHireCharge", "200"}, {"WeekHireCharge", "180"}, {"MonthHireCharge", "4500"}},
         {"VehicleName", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge"}},
        {"ShowVehicleNameList", [](ZarvDBCall& c) { return records(c.ShowVehicleNameList(QStringLiteral("Alpha"))); },
         {"Sedan", "Van"}, "VehicleName", {{"VehicleName", "Sedan"}}, {"VehicleName"}},
        {"ShowVehicle", [](ZarvDBCall& c) { return records(c.ShowVehicle(QString::number(kAlpha))); }, {"Sedan", "Van"},
         "VehicleName", {{"VehicleName", "Sedan"}}, {"VehicleName"}},
        // The whole name: the other make's "Sedan GT" stays out.
        {"ShowVehicle1", [](ZarvDBCall& c) { return records(c.ShowVehicle1(QStringLiteral("Sedan"))); },
         {"Sedan"}, "VehicleName", sedanAlpha(),
         {"ID", "VehicleName", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge", "Deposit", "Limit", "UnitPaiy"}},
        {"GetFee", [](ZarvDBCall& c) { return records(c.GetFee(QStringLiteral("Sedan"))); }, {""}, "VehicleName",
         {{"DailyHireCharge", "200"}, {"WeekHireCharge", "180"}, {"MonthHireCharge", "4500"}},
         {"DailyHireCharge", "WeekHireCharge", "MonthHireCharge"}},
    };
    ZarvDBCall call;
    for (const Case& c : cases) {
        const std::vector<Record> got = c.call(call);
        // Comparing the whole list checks the number of records and their order as well as the
        // names.
        EXPECT_EQ(texts(got, c.nameProperty), c.names) << c.list;
        // front() on an empty vector is undefined. Nothing is lost by the guard, because every
        // case expects at least one record and an empty result has already failed the line above.
        if (!got.empty()) { EXPECT_EQ(differences(got.front(), c.first, c.read), QString()) << c.list; }
    }
    // A model without prices is listed with them empty.
    const auto alpha = records(call.ShowVehicleName(QStringLiteral("Alpha")));
    // This has to stop the test, since the next line reads the second record.
    ASSERT_EQ(alpha.size(), 2u);
    // Only the name has an expected text. The three prices are in the read list without one, so
    // any value in them, even "0", is a difference.
    EXPECT_EQ(differences(alpha[1], {{"VehicleName", "Van"}}, {"VehicleName", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge"}),
              QString());
}

// A name or an ID that matches nothing is no error: each call still gives back an object, whose
// count is 0.
TEST_F(VehicleCatalogue, ModelListsOfAMakeWithoutModelsAreEmpty) {
    ZarvDBCall call;
    // The null name must find no models even though the fixture has a make without a name.
    for (const QString& make : {QStringLiteral("Gamma"), QString()}) {
        EXPECT_EQ(call.ShowVeID(make).count(), 0);
        EXPECT_EQ(call.ShowVehicleNameList(make).count(), 0);
        EXPECT_EQ(call.ShowVehicleName(make).count(), 0);
        EXPECT_EQ(call.ShowVehicleName27(make).count(), 0);
    }
    EXPECT_EQ(call.ShowVehicle1(QStringLiteral("Truck")).count(), 0);
    EXPECT_EQ(call.GetFee(QStringLiteral("Truck")).count(), 0);
    EXPECT_EQ(call.ShowVehicle(QStringLiteral("99999")).count(), 0);
}

// The refused calls run while "Delta" exists and before any rename, so "Alpha" and "Beta" still
// carry their fixture names when the messages are compared.
TEST_F(VehicleCatalogue, MakesKeepOneNameEachAndStayWhileTheyHaveModels) {
    ZarvDBCall call;
    // A successful add gives back no valid value, so the new row has to be looked up in SQL.
    EXPECT_FALSE(call.VehicleTypeAdd(QStringLiteral("Delta")).isValid());
    EXPECT_EQ(count("SELECT COUNT(*) FROM vehicletype WHERE VehicleTypeName = 'Delta'"), 1);
    struct Case {
        const char* what;
        std::function<void()> call;
        // The full message, in which the name stands as the caller wrote it: adding "ALPHA" is
        // refused with “ALPHA”, although the stored make is "Alpha". A name of blanks counts as
        // empty.
        const char* refusal;
    } cases[] = {
        {"same name again", [&] { call.VehicleTypeAdd(QStringLiteral("ALPHA")); }, "车辆厂牌“ALPHA”已存在。"},
        {"empty name", [&] { call.VehicleTypeAdd(QStringLiteral("  ")); }, "车辆厂牌名称不能为空。"},
        {"rename onto another", [&] { call.ModifyVehicleType(QString::number(kBeta), QStringLiteral("alpha")); },
         "车辆厂牌“alpha”已存在。"},
        {"rename a make that is gone", [&] { call.ModifyVehicleType(QStringLiteral("99999"), QStringLiteral("Omega")); },
         "该车辆厂牌已不存在，未能修改。"},
        {"delete a make with models", [&] { call.DeleteVehicleType(QString::number(kAlpha)); },
         "该车辆厂牌下还有车辆型号，不能删除。"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call).description(), QString::fromUtf8(c.refusal)) << c.what;

    call.ModifyVehicleType(QString::number(kBeta), QStringLiteral("Beta Motors"));
    // Finding "Sedan GT" under the new name shows that a rename keeps the models of the make.
    EXPECT_EQ(texts(records(call.ShowVeID(QStringLiteral("Beta Motors"))), "VehicleName"), QStringList{QStringLiteral("Sedan GT")});
    call.ModifyVehicleType(QString::number(kBeta), QStringLiteral("beta motors"));  // its own name, other case
    // An ID that is no number raises an error, whereas a numeric ID without a row is passed over
    // silently. Renaming such a make, in contrast, is refused above.
    EXPECT_EQ(errorOf([&] { call.DeleteVehicleType(QStringLiteral("四")); }).number(), db::errc::TypeMismatch);
    EXPECT_NO_THROW(call.DeleteVehicleType(QStringLiteral("99999")));
    // The database gave "Delta" its ID, so it must be read back before the make can be deleted.
    const int delta = scalar(QStringLiteral("SELECT VehicleTypeID FROM vehicletype WHERE VehicleTypeName = 'Delta'")).toInt();
    call.DeleteVehicleType(QString::number(delta));
    // The three makes of the fixture plus "Delta" less "Delta". The total also proves that the
    // refused adds stored nothing and that the refused delete left "Alpha" in place.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vehicletype"), 3);
}

// The prices and vehicles of a model are found by its name alone, so no two models share a name.
TEST_F(VehicleCatalogue, AModelNameBelongsToOneModelOfOneMake) {
    ZarvDBCall call;
    EXPECT_FALSE(call.AddVehicle(kAlpha, QStringLiteral("Coupe")).isValid());
    // "Coupe" is expected last although it would sort first by name, so the list follows the order
    // of adding and not the alphabet.
    EXPECT_EQ(texts(records(call.ShowVeID(QStringLiteral("Alpha"))), "VehicleName"),
              (QStringList{QStringLiteral("Sedan"), QStringLiteral("Van"), QStringLiteral("Coupe")}));

    struct Case {
        const char* what;
        std::function<void()> call;
        // The message names the make that already has the model, so an add under kBeta is answered
        // with “Alpha”.
        const char* refusal;
    } cases[] = {
        {"a name another make has", [&] { call.AddVehicle(kBeta, QStringLiteral("Coupe")); },
         "车辆型号“Coupe”已存在（车辆厂牌“Alpha”），型号名称不能重复。"},
        {"a name the same make has, in other case", [&] { call.AddVehicle(kAlpha, QStringLiteral("coupe")); },
         "车辆型号“coupe”已存在（车辆厂牌“Alpha”），型号名称不能重复。"},
        {"a name of the fixture", [&] { call.AddVehicle(kBeta, QStringLiteral("SEDAN")); },
         "车辆型号“SEDAN”已存在（车辆厂牌“Alpha”），型号名称不能重复。"},
        {"no such make", [&] { call.AddVehicle(99999, QStringLiteral("Truck")); }, "所选的车辆厂牌不存在。"},
        {"no name", [&] { call.AddVehicle(kAlpha, QString()); }, "车辆名称不能为空。"},
        {"remove a model with vehicles", [&] { call.RemoveVehicle(QStringLiteral("Sedan GT"), kBeta); },
         "该类型车包含具体车辆，无法删除"},
        {"prices of a model that is gone", [&] {
             // The model is looked for by name and not found, so the price given here is never
             // stored.
             call.ModifyVehicle(QStringLiteral("Truck"), QStringLiteral("1"), {}, {}, {}, {}, {});
         },
         "该车辆型号已不存在，未能修改。"},
        {"a price that is no number", [&] {
             // The number is written in words, which must be refused and not stored as 0 or as no
             // price.
             call.ModifyVehicle(QStringLiteral("Van"), QStringLiteral("二百"), {}, {}, {}, {}, {});
         },
         "日租金必须是数字：“二百”。"},
    };
    // The first two cases need the "Coupe" added above; without it their adds would succeed.
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call).description(), QString::fromUtf8(c.refusal)) << c.what;
    EXPECT_EQ(count("SELECT COUNT(*) FROM vehicle WHERE VehicleName = 'Coupe'"), 1);

    // The model goes only under its own make; then its name is free for another make.
    call.RemoveVehicle(QStringLiteral("Coupe"), kBeta);
    // A removal under the wrong make raises no error and removes nothing, so the row is still
    // there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vehicle WHERE VehicleName = 'Coupe'"), 1);
    call.RemoveVehicle(QStringLiteral("Coupe"), kAlpha);
    call.AddVehicle(kBeta, QStringLiteral("Coupe"));
    EXPECT_EQ(texts(records(call.ShowVeID(QStringLiteral("Beta"))), "VehicleName"),
              (QStringList{QStringLiteral("Sedan GT"), QStringLiteral("Coupe")}));
    EXPECT_NO_THROW(call.RemoveVehicle(QStringLiteral("Truck"), kAlpha));  // nothing to remove is no error
    // The three models of the fixture and the "Coupe" now under kBeta: one was added, removed and
    // added again, and the refused calls changed nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vehicle"), 4);
}

TEST_F(VehicleCatalogue, ModifyVehicleSetsTheSixPricesOfTheModel) {
    ZarvDBCall call;
    // The six values all differ, so two prices stored in each other's columns would show up. "Van"
    // starts without prices, so nothing read back can be left over from the fixture.
    call.ModifyVehicle(QStringLiteral("Van"), QStringLiteral("210"), QStringLiteral("190.5"), QStringLiteral("5000"),
                       QStringLiteral("3500"), QStringLiteral("280"), QStringLiteral("1.25"));
    const auto van = records(call.ShowVehicle1(QStringLiteral("Van")));
    ASSERT_EQ(van.size(), 1u);
    EXPECT_EQ(differences(van[0],
                          {{"ID", "50003"}, {"VehicleName", "Van"}, {"DailyHireCharge", "210"}, {"WeekHireCharge", "190.5"},
                           {"MonthHireCharge", "5000"}, {"Deposit", "3500"}, {"Limit", "280"}, {"UnitPaiy", "1.25"}},
                          {"ID", "VehicleName", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge", "Deposit", "Limit",
                           "UnitPaiy"}),
              QString());
    // An empty price is no price.
    call.ModifyVehicle(QStringLiteral("Van"), QString(), QStringLiteral("190.5"), QStringLiteral("5000"),
                       QStringLiteral("3500"), QStringLiteral("280"), QStringLiteral("1.25"));
    // The earlier 210 must be gone and no 0 put in its place, hence the test for an invalid value
    // and not for a text.
    EXPECT_FALSE(records(call.GetFee(QStringLiteral("Van")))[0].get(QStringLiteral("DailyHireCharge")).isValid());
}

TEST_F(VehicleCatalogue, AddManuStoresTheManufacturer) {
    ZarvDBCall call;
    EXPECT_FALSE(call.AddManu(QStringLiteral("一汽"), QStringLiteral("0431888"), QStringLiteral("长春"),
                              QStringLiteral("faw@ex.cn"), QStringLiteral("销售部"), QStringLiteral("刘"),
                              QStringLiteral("0431999"))
                     .isValid());
    // Each argument is matched against its own column. The seven values differ, so a swapped pair,
    // such as Phone and Phone1, would give a count of 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM manufacturer WHERE ManufacturerName = ? AND Phone = ? AND Address = ? AND "
                    "Email = ? AND Sale = ? AND Contact = ? AND Phone1 = ?",
                    {QStringLiteral("一汽"), QStringLiteral("0431888"), QStringLiteral("长春"), QStringLiteral("faw@ex.cn"),
                     QStringLiteral("销售部"), QStringLiteral("刘"), QStringLiteral("0431999")}),
              1);
}

// Split at single spaces into the property list, shared by both seller tests.
const char* const kSellerRead = "ID CarSaleName Address PostID Phone Fax Email Contract Descri";

TEST_F(VehicleCatalogue, SellerListsReadTheirColumns) {
    ZarvDBCall call;
    const QStringList all = QString::fromLatin1(kSellerRead).split(u' ');
    const Expected east{{"ID", "40010"},        {"CarSaleName", "东方汽贸"}, {"Address", "东街1号"},
                        {"PostID", "100001"},   {"Phone", "13912345678"}, {"Fax", "01055550001"},
                        {"Email", "east@example.cn"}, {"Contract", "李经理"}, {"Descri", "老客户"}};
    const auto list = records(call.ShowCarSale());
    // All sellers are expected in ascending order of ID, which the indexes 0 and 2 below rely on.
    EXPECT_EQ(ids(list), (QStringList{QStringLiteral("40010"), QStringLiteral("40011"), QStringLiteral("40012")}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(differences(list[0], east, all), QString());
    // This seller has just a name and a phone; its other columns must read as empty instead of
    // failing the list.
    EXPECT_EQ(differences(list[2], {{"ID", "40012"}, {"CarSaleName", "南站汽车"}, {"Phone", "020888"}}, all), QString());

    const auto one = records(call.CarSaleSerach1(QStringLiteral("40010")));
    ASSERT_EQ(one.size(), 1u);
    // Reading one seller does not fill its ID. Taking the ID out of the list makes differences()
    // expect it to be empty.
    EXPECT_EQ(differences(one[0], east, without(all, {"ID"})), QString());
    EXPECT_EQ(call.CarSaleSerach1(QStringLiteral("99999")).count(), 0);
    EXPECT_EQ(errorOf([&] { call.CarSaleSerach1(QStringLiteral("十二")); }).number(), db::errc::TypeMismatch);
}

// Follows one seller through add, change, read and removal, then removes a seller that a vehicle
// was bought from.
TEST_F(VehicleCatalogue, SellerWritesStoreAllEightFields) {
    ZarvDBCall call;
    EXPECT_FALSE(call.AddCarSale(QStringLiteral("北站车行"), QStringLiteral("北路2号"), QStringLiteral("100002"),
                                 QStringLiteral("13800000000"), QStringLiteral("01066660000"), QStringLiteral("n@ex.cn"),
                                 QStringLiteral("周"), QStringLiteral("新"))
                     .isValid());
    // The add gives back no ID, so the row is found by a name that no seller of the fixture has. A
    // failed lookup turns into 0, which the next line stops on.
    const int id = scalar(QStringLiteral("SELECT CarSaleID FROM carsale WHERE CarSaleName = ?"), {QStringLiteral("北站车行")}).toInt();
    ASSERT_GT(id, 0);
    // Every field gets a value other than the one it was added with, so a column left out of the
    // update would still show its old text.
    call.ModifyCarSale(id, QStringLiteral("北站汽车城"), QStringLiteral("北路3号"), QStringLiteral("100003"),
                       QStringLiteral("13800000001"), QStringLiteral("01066660001"), QStringLiteral("m@ex.cn"),
                       QStringLiteral("吴"), QStringLiteral("改"));
    const auto r = records(call.CarSaleSerach1(QString::number(id)));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(differences(r[0],
                          {{"CarSaleName", "北站汽车城"}, {"Address", "北路3号"}, {"PostID", "100003"},
                           {"Phone", "13800000001"}, {"Fax", "01066660001"}, {"Email", "m@ex.cn"}, {"Contract", "吴"},
                           {"Descri", "改"}},
                          without(QString::fromLatin1(kSellerRead).split(u' '), {"ID"})),
              QString());
    EXPECT_EQ(errorOf([&] { call.ModifyCarSale(99999, QStringLiteral("x"), {}, {}, {}, {}, {}, {}, {}); }).description(),
              QStringLiteral("该销售商已不存在，未能修改。"));
    call.RemoveCarSale(id);
    EXPECT_EQ(call.CarSaleSerach1(QString::number(id)).count(), 0);
    // The vehicles bought from a seller keep its name.
    call.RemoveCarSale(kSellerEast);
    // The seller's row is gone by now, so reading a vehicle must not depend on that row for the
    // name.
    EXPECT_EQ(records(call.VehicleSearchByID(kCarA))[0].text(QStringLiteral("CarSaleName")), QStringLiteral("东方汽贸"));
}

}  // namespace
}  // namespace zarv::test

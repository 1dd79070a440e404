// What each method sends and reads: its parameters (name, type, size, in
// order), the properties each reader fills from a row whose every column has
// a value, and an object whose connection failed runs nothing.
#include "tests/data/reservation/ReservationFixture.h"

namespace zarv::test {
namespace {

// Checks the data calls from two sides. The first test needs no database: it looks each method up
// in the registry and writes its parameters out as text, using the type names given here, to
// compare with a table. The other two run the calls on the fixture's rows, once with every column
// filled to see which properties each reader sets, and once with the connection broken to see that
// nothing is read, stored or reported. A method whose parameters or properties change needs its
// row in the matching table changed with it.
QString typeName(db::ParamType t) {
    switch (t) {
        case db::ParamType::Integer:
            return QStringLiteral("adInteger");
        case db::ParamType::Currency:
            return QStringLiteral("adCurrency");
        case db::ParamType::Date:
            return QStringLiteral("adDate");
        case db::ParamType::Char:
            return QStringLiteral("adChar");
        case db::ParamType::WChar:
            return QStringLiteral("adWChar");
        case db::ParamType::VarChar:
            return QStringLiteral("adVarChar");
        // No expected row uses this word as a type, so a parameter of a type not listed above
        // fails the comparison instead of passing unnoticed.
        default:
            return QStringLiteral("other");
    }
}

// "Name type size" per parameter, as each method appends them. Numbers, employees,
// drivers, shops and remarks are as wide as the columns they go to.
TEST(ReservationMethods, SendTheirParametersInOrderAtTheirColumnsWidths) {
    struct Case {
        const char* method;
        const char* params;
    };
    // Each row is the whole parameter list as one text, and an empty text stands for a method
    // without parameters. The same field can differ in type between methods, as CustomerID does
    // (adWChar 10 in HireCompleteNew, adVarChar 20 in HireComplete), so a row cannot be copied
    // from a similar method.
    const Case cases[] = {
        {"AddYuDing",
         "YuDingNumber adWChar 66, VehicleItemID adInteger 5, CustomerID adWChar 25, DateOn adWChar 30, "
         "DateOff adWChar 30, Status adWChar 20, Descr adWChar 100, EmployeeName adWChar 30, Position1 adWChar 50, "
         "Position2 adWChar 50, Driver adWChar 20, PCDD adWChar 100"},
        {"ShowYuDing", ""},
        {"ShowYuDingR", "R adWChar 30"},
        {"ShowYuDingByNumber", "YuDingNumber adWChar 66"},
        {"ShowYuDingByID", "YuDingID adWChar 30"},
        {"ModifyYuDing",
         "YuDingID adInteger 0, YuDingNumber adWChar 66, DateOn adWChar 30, DateOff adWChar 30, Descr adWChar 100, "
         "EmployeeName adWChar 30, Position2 adWChar 50, Driver adWChar 20, PCDD adWChar 100"},
        {"RemoveYuDing", "YuDingID adWChar 20"},
        {"RemoveYuDingCan", "YuDingID adWChar 20, VehicleItemID adWChar 20"},
        {"HYAddYuDing",
         "YuDingNumber adWChar 66, Vehiclename adWChar 50, CustomerID adWChar 25, DateOn adWChar 30, DateOff adWChar 30, "
         "Status adWChar 20, Descri adWChar 100, Employee adWChar 30, rshop adWChar 50, Driver adWChar 20, "
         "dfsj adWChar 100"},
        {"ShowHXYuDing", ""},
        {"ShowHXYuDingR", "R adWChar 30"},
        {"ShowHXYuDingByID", "HWYDID adWChar 30"},
        {"ModifyHXYD",
         "HXYDID adInteger 0, YuDingNumber adWChar 66, DateOn adWChar 30, DateOff adWChar 30, Descri adWChar 100, "
         "Employee adWChar 30, rshop adWChar 50, Driver adWChar 20, VehicleName adWChar 100, dfsj adWChar 100"},
        {"RemoveHXYuDingCan", "HXYDID adWChar 20"},
        {"VehicleSearchYD", "RShop adVarChar 50"},
        {"VehicleSearchByNGH", "d1 adChar 30"},
        {"VehicleSearchByNGHNa", "VehicleName adChar 30, d1 adChar 30"},
        {"VehicleSearchByNGHNaR", "VehicleName adChar 30, d1 adChar 30, Rshopname adChar 30"},
        {"VehicleSearchByNGHR", "d1 adChar 30, rshopname adChar 30"},
        {"VehicleSearchByNGHty", "VehicleTypeName adChar 50, d1 adChar 30"},
        {"VehicleSearchByNGHtyR", "VehicleTypeName adChar 50, d1 adChar 30, Rshopname adChar 30"},
        {"EndHire", "PactID adVarChar 66"},
        {"ShowHireFee", "PactID adVarChar 66"},
        {"HireCompleteHire",
         "HireID adWChar 10, DateOff adWChar 30, FGLS adWChar 10, FYL adWChar 10, Descriptio adWChar 500, "
         "OutD adWChar 10, OutT adWChar 10, OutOil adWChar 10, EmployeeName2 adWChar 30"},
        {"HireCompleteHireFee",
         "HireID adWChar 10, HireFee adWChar 10, TFee adWChar 10, DFee adWChar 10, DriverFee adWChar 10, "
         "CheSunFee adWChar 10, OilFee adWChar 10, SumFee adWChar 10, PrePay adWChar 10, SCF adWChar 10, JYF adWChar 10, "
         "TSF adWChar 10, ZJF adWChar 10, BZF1 adWChar 10, BZF2 adWChar 10, MS1 adWChar 100, MS2 adWChar 100, "
         "PatchPay adWChar 20, Arrearage adWChar 20"},
        {"HireCompleteCu", "CustomerID adWChar 10, LJGLS adWChar 100"},
        {"HireCompleteCuJF", "CustomerID adWChar 10, JF adWChar 10"},
        {"HireCompleteVe", "VehicleItemID adWChar 10, FGLS adWChar 10, RShopName adWChar 50"},
        {"HireCompleteNew",
         "HireID adWChar 10, VehicleItemID adWChar 10, DateOff adDate 30, FGLS adWChar 10, FYL adWChar 10, "
         "Descriptio adWChar 500, CustomerID adWChar 10, HireFee adWChar 10, TFee adWChar 10, DFee adWChar 10, "
         "DriverFee adWChar 10, CheSunFee adWChar 10, OtherFee adWChar 10, OilFee adWChar 10, SumFee adWChar 10, "
         "RShopName adWChar 50, OutD adWChar 10, OutT adWChar 10, OutOil adWChar 10, EmployeeName2 adWChar 30, "
         "PrePay adWChar 10, LJGLS adWChar 100, JF adWChar 100, SCF adWChar 10, JYF adWChar 10, TSF adWChar 10, "
         "ZJF adWChar 10, BZF1 adWChar 10, BZF2 adWChar 10, MS1 adWChar 100, MS2 adWChar 100"},
        {"HireComplete",
         "HireID adWChar 10, VehicleItemID adWChar 10, EmployeeName2 adWChar 30, DateOff adWChar 20, FGLS adWChar 10, "
         "FYL adWChar 10, Descriptio adVarChar 500, CustomerID adVarChar 20, HireFee adWChar 10, TFee adWChar 10, "
         "DFee adWChar 10, DriverFee adWChar 10, CheSunFee adWChar 10, OtherFee adWChar 10, OilFee adWChar 10, "
         "SumFee adWChar 10, RShopName adWChar 50, OutD adWChar 10, OutT adWChar 10, OutOil adWChar 10, "
         "Driver adWChar 30, PrePay adCurrency 10, PatchPay adCurrency 10, Arrearage adCurrency 10, "
         "Account adCurrency 10, LJGLS adWChar 10, JF adWChar 10"},
        {"HireCompleteNoDriver",
         "HireID adWChar 10, VehicleItemID adWChar 10, DateOff adWChar 20, FGLS adWChar 10, FYL adWChar 10, "
         "Descriptio adVarChar 500, CustomerID adVarChar 10, HireFee adWChar 10, TFee adWChar 10, DFee adWChar 10, "
         "DriverFee adWChar 10, CheSunFee adWChar 10, OtherFee adWChar 10, OilFee adWChar 10, SumFee adWChar 10, "
         "RShopName adWChar 50, OutD adWChar 10, OutT adWChar 10, OutOil adWChar 10, EmployeeName2 adWChar 30, "
         "PrePay adCurrency 10, PatchPay adCurrency 10, Arrearage adCurrency 10, Account adCurrency 10, "
         "LJGLS adWChar 100, JF adWChar 100"},
        {"HuanChe",
         "CustomerID adWChar 10, SerialNumber adWChar 50, Description adWChar 100, Others adWChar 100, "
         "DateOn adWChar 30, sFee adWChar 10, DateOff adWChar 30"},
        {"ShowHireByEmployeeID", "CustomerName adWChar 10"},
        {"ShowHire", "CustomerID adWChar 10"},
        {"ShowHireVeByID", "CustomerID adInteger 4"},
        {"ShowHireVeByHireID", "HireID adInteger 4"},
        {"ShowHireVeByHireIDNoDriver", "HireID adInteger 4"},
        {"ShowHireVeByIDNoDriver", "CustomerID adInteger 4"},
    };
    for (const Case& c : cases) {
        const MethodEntry* m = findMethod(QString::fromLatin1(c.method));
        // The entry is dereferenced next, so a missing method has to end the test here; the
        // methods after it in the table are then not checked.
        ASSERT_NE(m, nullptr) << c.method;
        QStringList got;
        // Registered names carry one leading character that the table leaves out, hence mid(1).
        // EndHire's single parameter comes out as "PactID adVarChar 66".
        for (const Param& p : m->def.params)
            got << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(p.name).mid(1), typeName(p.type)).arg(p.size);
        // Comparing the joined text checks number, order, names, types and sizes at once.
        EXPECT_EQ(got.join(QStringLiteral(", ")), QString::fromLatin1(c.params)) << c.method;
    }
    // The two condition searches build their statements from what they are given.
    for (const char* search : {"ShowYuDingByWN", "ShowHXYuDingByWN"}) EXPECT_NE(findMethod(QLatin1String(search)), nullptr);
    // Guards the table's completeness: each comparison adds 1 for a method registered under this
    // subsystem. The 38 rows and the two condition searches make 40, so a method added to the
    // subsystem without a row here fails the test.
    int mine = 0;
    for (const MethodEntry& m : methodRegistry()) mine += QLatin1String(m.subsystem) == QLatin1String("ReservationAccess");
    EXPECT_EQ(mine, int(std::size(cases)) + 2);
}

// Unlike the test above, these need the fixture's rows and its database.
class ReservationColumns : public ReservationFixture {};

// Rows whose every column has a value: each reader fills exactly its own properties.
TEST_F(ReservationColumns, EachReaderFillsItsOwnPropertiesAndNoOther) {
    // A property counts as filled only when it holds a value, so a NULL column would look the same
    // as one the reader never reads. These updates give values to the columns the readers below
    // are expected to return.
    exec(QStringLiteral("UPDATE hire SET CGLS = '100', CYL = '3', Descriptio = '远途' WHERE HireID = ?"), {kOpenWest});
    exec(QStringLiteral("UPDATE hire SET Pawn = 'SG-7' WHERE HireID = ?"), {kOpenEast});
    exec(QStringLiteral("UPDATE vehicleitem SET DatePurchased = '2022-06-01' WHERE VehicleItemID = ?"), {kVanRentedWest});
    // The zeros are deliberate: 0 is a value and NULL is not, and ShowHireFee is expected to
    // return both XHireFee and FHireFee.
    exec(QStringLiteral("UPDATE hirefee SET Deposit = 5000, DriverFee = 80, PrePay = 600, yj = 600, XHireFee = 0, "
                        "FHireFee = 0 WHERE HireID = ?"),
         {kOpenWest});
    // The column name limit is quoted because LIMIT is a keyword in SQL. The prices belong to the
    // model, so they are set on the vehicle row and not on a single vehicleitem.
    exec(QStringLiteral("UPDATE vehicle SET WeekHireCharge = 1900, MonthHireCharge = 7000, HourPaiy = 40, \"limit\" = 300, "
                        "UnitPaiy = 2 WHERE VehicleID = ?"),
         {kVan});
    // ShowHireByEmployeeID is asked for this employee below, ID 30002 + 1 = 30003, and has to
    // return the name as well.
    insert(QStringLiteral("Employee"), {{"EmployeeID", kClerk + 1}, {"EmployeeName", "王二"}, {"EType", "职员"}});

    ZarvDBCall call;
    // The properties all five reservation readers share. The rows below add what each reads beyond
    // them: nothing for the search by number, PCDD for the one by ID, PCDD and VehicleName for the
    // two lists, and Dphone on top of those for the condition search.
    const QString yuding =
        "ID, YuDingNumber, EmployeeName, DateOn, DateOff, Descr, Status, Driver, RShopName, Position2, CustomerID, "
        "CustomerName, VehicleItemID, SerialNumber";
    // Shared by the candidate readers. The condition search returns just these, while the others
    // add DFSJ.
    const QString candidate =
        "ID, YuDingNumber, Employee, DateOn, DateOff, Descri, Status, Driver, RShop, CustomerID, CustomerName, VehicleName";
    const QString vehicle =
        "ID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, RShopName, "
        "DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, CarSaleName, "
        "Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, Image1, Image2, Image3, Image4, Image5, Image6, "
        "YGF, YSZSJ, EJWH, ZWS";
    // Returned as it stands by the two NoDriver readers; their counterparts add the driver's
    // EmployeeName and EmployeeID.
    const QString prices =
        "ID, VehicleName, SerialNumber, Color, DailyHireCharge, MonthHireCharge, WeekHireCharge, HourPaiy, Limit, "
        "UnitPaiy, Deposit, CGLS, CYL, dateoffyuju, DateOn, Descriptio, PactID, Pawn, HireModal, VehicleItemID";
    const QString shortHire =
        "ID, CGLS, CustomerName, CYL, dateoffyuju, DateOn, Deposit, Descriptio, PactID, Pawn, SerialNumber, VehicleName";
    // Looks at the first row alone, which item() counts from 1. A reader that finds nothing yields
    // "(none)", so it fails with a readable word and item(1) is never asked of an empty
    // collection.
    const auto first = [](const auto& c) { return c.isEmpty() ? QStringList{"(none)"} : filled(c.item(1)); };
    const QVariant d1 = QStringLiteral("2098-04-21 09:00:00");
    struct Case {
        const char* method;
        QStringList got;
        QString expected;
    };
    // The readers run while this table is being built, so every update above has to come before
    // it.
    const Case cases[] = {
        {"ShowYuDing", first(call.ShowYuDing()), yuding + ", PCDD, VehicleName"},
        {"ShowYuDingR", first(call.ShowYuDingR(QStringLiteral("城东店"))), yuding + ", PCDD, VehicleName"},
        {"ShowYuDingByNumber", first(call.ShowYuDingByNumber(QStringLiteral("YD2024312C0801"))), yuding},
        {"ShowYuDingByID", first(call.ShowYuDingByID(QString::number(kR1))), yuding + ", PCDD"},
        {"ShowYuDingByWN", first(call.ShowYuDingByWN({})), yuding + ", PCDD, VehicleName, Dphone"},
        {"ShowHXYuDing", first(call.ShowHXYuDing()), candidate + ", DFSJ"},
        {"ShowHXYuDingR", first(call.ShowHXYuDingR(QStringLiteral("城东店"))), candidate + ", DFSJ"},
        {"ShowHXYuDingByID", first(call.ShowHXYuDingByID(kCandidate)), candidate + ", DFSJ"},
        {"ShowHXYuDingByWN", first(call.ShowHXYuDingByWN({})), candidate},
        {"VehicleSearchYD", first(call.VehicleSearchYD(QStringLiteral("城东店"))), vehicle},
        {"VehicleSearchByNGHR", first(call.VehicleSearchByNGHR(d1, QStringLiteral("城西店"))),
         "ID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, dateoffyuju, RShopName"},
        {"EndHire", first(call.EndHire(kPactOpenWest)),
         "ID, DateOn, dateoffyuju, HireModal, PactID, HireFee, CGLS, CYL, Pawn, Descriptio, DriverFee, EmployeeID, "
         "VehicleItemID, Deposit, CustomerID, PrePay, HireModal1, EmployeeName, SerialNumber"},
        {"ShowHireFee", first(call.ShowHireFee(kPactOpenWest)), "HireFee, YJ, XHireFee, FHireFee"},
        {"ShowHire", first(call.ShowHire(kZhao)), shortHire},
        {"ShowHireByEmployeeID", first(call.ShowHireByEmployeeID(kClerk + 1)), shortHire + ", EmployeeName"},
        {"ShowHireVeByID", first(call.ShowHireVeByID(kZhao)), prices + ", EmployeeName, EmployeeID"},
        {"ShowHireVeByHireID", first(call.ShowHireVeByHireID(kOpenWest)), prices + ", EmployeeName, EmployeeID"},
        {"ShowHireVeByIDNoDriver", first(call.ShowHireVeByIDNoDriver(kWang)), prices},
        {"ShowHireVeByHireIDNoDriver", first(call.ShowHireVeByHireIDNoDriver(kOpenEast)), prices},
    };
    for (const Case& c : cases) {
        // Both lists are sorted because the expected one is put together from a shared part and
        // additions, which need not follow the property order. Only the sorting ignores case: a
        // property spelled YJ does not match yj. A property too many fails just like one too few.
        QStringList got = c.got, expected = split(c.expected.toLatin1().constData());
        got.sort(Qt::CaseInsensitive);
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(got, expected) << c.method;
    }
}

// With the connection failed, readers give nothing and writers store nothing, without an error.
TEST_F(ReservationColumns, AnObjectWhoseConnectionFailedRunsNothing) {
    // Has to come before the object is made, since it is the object's own connection that must
    // fail.
    breakConnection();
    ZarvDBCall call;
    // Drops whatever making the object reported, so that the check further down sees only messages
    // from the calls.
    messages.clear();
    // Stops the test if the object did connect after all; the writers below would otherwise change
    // the fixture's rows.
    ASSERT_FALSE(call.DBConnected());
    // No count can be below zero, so a sum of 0 means that each reader came back empty. The
    // contract asked for is one the fixture holds.
    EXPECT_EQ(call.ShowYuDing().count() + call.ShowYuDingByWN({}).count() + call.ShowHXYuDingByWN({}).count() +
                  call.VehicleSearchByNGH(QStringLiteral("2098-01-01")).count() + call.EndHire(kPactOpenEast).count() +
                  call.ShowHireFee(kPactOpenEast).count() + call.ShowHireVeByHireID(kOpenEast).count(),
              0);
    // The vehicle, customer and dates are given in full, and the result is still an invalid
    // QVariant.
    EXPECT_FALSE(call.AddYuDing("YD-OFF", kCarFree, kWang, "2098-09-01", "2098-09-02", "确认", "", "", "", "", "", "")
                     .isValid());
    call.RemoveYuDingCan(kR1, kBooked);
    call.HireCompleteCu(kWang, 100);
    call.HireCompleteNoDriver(kOpenNoFee, kVanRented, "2024-04-04 12:00:00", 300, 1, "", "40100", 400, 0, 0, 0, 0, 0, 0,
                              400, "城东店", 0, 3, 0, "张三", 400, "0", "0", "0", 40, 4);
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));
    // The fixture's own queries still work here. The two rows are kR1 and kR2, but one stored and
    // one removed would come to 2 as well, so the vehicle's status is checked beside the count.
    EXPECT_EQ(count(QStringLiteral("yuding")), 2);
    EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("待租"));
    // HireCompleteCu was given 100 for this customer; the total still at 0 shows that it was not
    // added.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LJGLS FROM customer WHERE CustomerID = ?"), {kWang}).toDouble(), 0.0);
    // The three contracts the fixture leaves open. Had HireCompleteNoDriver closed kOpenNoFee, 2
    // would remain.
    EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("Status IS NULL")), 3);
}

}  // namespace
}  // namespace zarv::test

/*
 * Fills the test database with a small set of vehicles, customers and contracts before a test
 * runs, and supplies the helpers that judge what a test did to them. SetUp writes rows under fixed
 * IDs, so tests can name them by constant. The maps from openEast and settledEast repeat the texts
 * of those rows, so a value changed in SetUp has to be changed there too. A test reads a record
 * through a query and hands it to differences with such a map and the list of properties the query
 * fills; an empty answer means they agree.
 */
#include "tests/data/hire/HireFixture.h"

#include <QSqlQuery>

#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "platform/db/Dialect.h"

namespace zarv::test {

// The digits repeat the contract's DateOn and the tail is the customer's CustomerNumber:
// 2024-04-01 09:00:00 for C0801 gives HT20240401090000C0801, 21 characters. A row whose start or
// customer changes in SetUp needs its number changed with it.
const QString HireFixture::kPactOpenEast = QStringLiteral("HT20240401090000C0801");
const QString HireFixture::kPactOpenWest = QStringLiteral("HT20240403100000C0802");
const QString HireFixture::kPactOpenNoFee = QStringLiteral("HT20240402150000C0801");
const QString HireFixture::kPactSettledEast = QStringLiteral("HT20240301100000C0801");
const QString HireFixture::kPactSettledWest = QStringLiteral("HT20240308080000C0802");
const QString HireFixture::kPactSettledNoFee = QStringLiteral("HT20240305120000C0802");

// Rows go in from the general to the particular: types, vehicles, cars, customers, then contracts
// with their fees, so an ID is already stored when a later row refers to it.
void HireFixture::SetUp() {
    DbTest::SetUp();
    // A fatal failure or a skip in the base SetUp merely returns from that function, so without
    // this check the inserts would run on a database that was not set up.
    if (HasFatalFailure() || IsSkipped()) return;

    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kAlpha}, {"VehicleTypeName", "Alpha"}});
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kBeta}, {"VehicleTypeName", "Beta"}});
    // Sedan carries the full set of charges, which the tests read back through a contract. The
    // quotes belong to the column name, since LIMIT is a keyword in SQL.
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedan}, {"VehicleTypeID", kAlpha}, {"VehicleName", "Sedan"},
                                       {"DailyHireCharge", "200"}, {"WeekHireCharge", "180"}, {"MonthHireCharge", "4500"},
                                       {"Deposit", "3000"}, {"\"limit\"", "300"}, {"UnitPaiy", "1.5"}, {"HourPaiy", "30"},
                                       {"DailyHireChargeW", "170"}, {"MonthHireCharge3", "120"},
                                       {"MonthHireCharge6", "350"}, {"MonthHireCharge12", "9000"}});
    // Van, like Coupe below, gets a daily charge and a deposit and leaves the other charges unset.
    insert(QStringLiteral("vehicle"), {{"VehicleID", kVan}, {"VehicleTypeID", kAlpha}, {"VehicleName", "Van"},
                                       {"DailyHireCharge", "300"}, {"Deposit", "5000"}});
    insert(QStringLiteral("vehicle"), {{"VehicleID", kCoupe}, {"VehicleTypeID", kBeta}, {"VehicleName", "Coupe"},
                                       {"DailyHireCharge", "400"}, {"Deposit", "6000"}});

    // Plate, colour, status and shop come as UTF-8 literals and need fromUtf8 to keep the Chinese
    // text intact. TY is 0 unless the caller passes it.
    const auto car = [this](int id, int model, const char* plate, const char* colour, const char* status,
                            const char* shop, int ty = 0) {
        insert(QStringLiteral("vehicleitem"),
               {{"VehicleItemID", id}, {"VehicleID", model}, {"SerialNumber", QString::fromUtf8(plate)},
                {"Color", QString::fromUtf8(colour)}, {"Status", QString::fromUtf8(status)},
                {"RShopName", QString::fromUtf8(shop)}, {"TY", ty}});
    };
    car(kCarFree, kSedan, "京A70001", "白", "待租", "城东店");
    // This car alone gets the descriptive columns. The blanks around M-1 are deliberate data: a
    // query that trims gives back M-1, one that does not gives the blanks too.
    exec(QStringLiteral("UPDATE vehicleitem SET DatePurchased = '2023-03-15', PurchasePrice = 158000, MoID = ' M-1 ', "
                        "BodyID = 'B-1', CarSaleName = '东方汽贸', Descri = '车况好', EmployeeName = '张三', "
                        "YSZ = '2023-03-20', YLF = 'YLF-1', BXK = 'BXK-1', BeiJian = '千斤顶' WHERE VehicleItemID = ?"),
         {kCarFree});
    car(kCarFreeWest, kSedan, "京A70002", "黑", "待租", "城西店");
    car(kCarRented, kSedan, "京A70003", "黑", "租出", "城东店");
    exec(QStringLiteral("UPDATE vehicleitem SET DatePurchased = '2022-01-10' WHERE VehicleItemID = ?"), {kCarRented});
    car(kVanRentedWest, kVan, "京B70004", "白", "租出", "城西店");
    car(kCarRepair, kSedan, "京A70005", "白", "修理", "城东店");
    // Its status is 待租, just like a free car's; TY = 1 is what sets it apart, so a search for free
    // cars that looks at the status alone would find it.
    car(kCarWithdrawn, kSedan, "京A70006", "白", "待租", "城东店", 1);
    car(kCoupeFree, kCoupe, "京C70007", "红", "待租", "城西店");
    car(kVanRented, kVan, "京D70008", "红", "租出", "城东店");

    insert(QStringLiteral("customer"),
           {{"CustomerID", kWang}, {"CustomerName", "王五"}, {"CustomerNumber", "C0801"}, {"DPhone", "13900000001"},
            {"Address", "东路1号"}, {"Phone", "010-1"}, {"Discount", "0.9"}, {"DJZK", "0.95"}, {"CType", "普通"},
            {"Descriptio", "老客户"}, {"Account", "500"}, {"JF", "10"}});
    // The apostrophe in the name would end an SQL literal early if the name were pasted into a
    // statement instead of bound.
    insert(QStringLiteral("customer"), {{"CustomerID", kZhao}, {"CustomerName", "赵'六"}, {"CustomerNumber", "C0802"},
                                        {"DPhone", "13900000002"}, {"Card", "110101"}, {"Account", "0"}});
    insert(QStringLiteral("customer"),
           {{"CustomerID", kLi}, {"CustomerName", "李七"}, {"CustomerNumber", "C0803"}, {"Account", "50"}});
    // The balance and JF repeat the customer's row, 500 and 10. Li gets no row in this table,
    // although the customer row shows an Account of 50.
    insert(QStringLiteral("jf"), {{"CustomerNumber", "C0801"}, {"ZHYE", "500"}, {"JF", "10"}, {"MM", "$argon2id$hash"}});
    insert(QStringLiteral("jf"), {{"CustomerNumber", "C0802"}, {"ZHYE", "0"}, {"JF", "0"}});

    // On hire.
    insert(QStringLiteral("hire"),
           {{"HireID", kOpenEast}, {"CustomerID", kWang}, {"VehicleItemID", kCarRented}, {"PactID", kPactOpenEast},
            {"DateOn", "2024-04-01 09:00:00"}, {"DateOffYuJu", "2024-04-05 09:00:00"},
            {"DateOn1", "2024-04-01 09:10:00"}, {"DateOffYuJu1", "2024-04-05 09:00:00"}, {"CGLS", "200"}, {"CYL", "4"},
            {"Descriptio", "  备注  "}, {"HireModal", "1-7日租"}, {"HireModal1", "自驾"}, {"PCDD", "城东店"},
            {"EmployeeName1", "张三"}});
    insert(QStringLiteral("hirefee"), {{"HireID", kOpenEast}, {"Deposit", "3000"}, {"HireFee", "800"}, {"yj", "1000"}});
    // An open contract is stored without DateOff and Status; the settled ones below have both.
    insert(QStringLiteral("hire"),
           {{"HireID", kOpenWest}, {"CustomerID", kZhao}, {"VehicleItemID", kVanRentedWest}, {"PactID", kPactOpenWest},
            {"DateOn", "2024-04-03 10:00:00"}, {"DateOffYuJu", "2024-04-05 18:30:00"}, {"Pawn", "SG-9"},
            {"HireModal", "日租"}, {"HireModal1", "代驾"}, {"PCDD", "城西店"}, {"Driver", "李四"},
            {"EmployeeName1", "王二"}});
    // Without yj, this contract has a fee row but no amount paid, a different case from the
    // contract below that has no fee row.
    insert(QStringLiteral("hirefee"), {{"HireID", kOpenWest}, {"HireFee", "600"}});
    // On hire, its fee row never written.
    insert(QStringLiteral("hire"), {{"HireID", kOpenNoFee}, {"CustomerID", kWang}, {"VehicleItemID", kVanRented},
                                    {"PactID", kPactOpenNoFee}, {"DateOn", "2024-04-02 15:00:00"},
                                    {"DateOffYuJu", "2024-04-04 09:00:00"}, {"PCDD", "城东店"}});

    // Settled.
    insert(QStringLiteral("hire"),
           {{"HireID", kSettledEast}, {"CustomerID", kWang}, {"VehicleItemID", kCarFree}, {"PactID", kPactSettledEast},
            {"Pawn", "SG-1"}, {"DateOn", "2024-03-01 10:00:00"}, {"DateOff", "2024-03-05 23:30:00"}, {"CGLS", "200"},
            {"CYL", "4"}, {"FGLS", "12600"}, {"FYL", "30"}, {"Descriptio", "合同备注"}, {"HireModal", "1-7日租"},
            {"HireModal1", "自驾"}, {"Status", "完成"}, {"PCDD", "城东店"}});
    // The amounts in this row all differ, so a query that mixes up two columns gives a wrong text.
    // MS1 is left out while MS2 is set, so the two cannot be confused either.
    insert(QStringLiteral("hirefee"),
           {{"HireID", kSettledEast}, {"Deposit", "3000"}, {"HireFee", "800"}, {"TFee", "10"}, {"DFee", "20"},
            {"DriverFee", "0"}, {"OtherFee", "5"}, {"CheSunFee", "15"}, {"OilFee", "25"}, {"SumFee", "875.5"},
            {"SCF", "1"}, {"JYF", "2"}, {"TSF", "3"}, {"ZJF", "4"}, {"BZF1", "6"}, {"BZF2", "7"}, {"MS2", "停车"},
            {"yj", "1000"}, {"XHireFee", "100"}, {"FHireFee", "50"}});
    insert(QStringLiteral("hire"),
           {{"HireID", kSettledWest}, {"CustomerID", kZhao}, {"VehicleItemID", kCarFreeWest}, {"PactID", kPactSettledWest},
            {"Pawn", "SG-2"}, {"DateOn", "2024-03-08 08:00:00"}, {"DateOff", "2024-03-10 08:00:00"},
            {"HireModal", "日租"}, {"Status", "完成"}, {"PCDD", "城西店"}});
    // The total is the one amount stored here, so the other fees are missing although the row
    // exists.
    insert(QStringLiteral("hirefee"), {{"HireID", kSettledWest}, {"SumFee", "880"}});
    // Settled at midnight, its fee row never written.
    insert(QStringLiteral("hire"),
           {{"HireID", kSettledNoFee}, {"CustomerID", kZhao}, {"VehicleItemID", kCarFree}, {"PactID", kPactSettledNoFee},
            {"DateOn", "2024-03-05 12:00:00"}, {"DateOff", "2024-03-06 00:00:00"}, {"Status", "完成"}, {"PCDD", "城东店"}});

    // New contracts are numbered after the fixture's, as SQLite does by itself.
    auto c = raw();
    // In PostgreSQL a row inserted with its own ID does not advance the sequence behind the
    // column. Contracts here reach 80006, so the next one has to get a higher number than that.
    for (const char* table : {"hire", "hirefee"}) {
        // The first column of the table in the schema is taken as its key, so the key has to stay
        // declared first.
        const QString key = deploy::Schema::instance().table(QLatin1String(table))->columns.front().name;
        db::Dialect::of(*c).numberAfterHighest(*c, QLatin1String(table), key);
    }
}

// Reads the table directly instead of going through ZarvDBCall, so a test sees the stored status
// and not what a query makes of it.
QString HireFixture::vehicleStatus(int vehicleItemId) const {
    return scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {vehicleItemId}).toString();
}

// The arguments go by position, and those left blank are passed as empty. Date, colour and shop
// are the ones kCarRented is seeded with, so for that car, among the values given here, just the
// plate and the odometer can differ.
void HireFixture::vehicleEdited(ZarvDBCall& call, int vehicleItemId, const QString& plate, const char* odometer) {
    call.ModifyVehicleItem(QString::number(vehicleItemId), plate, QStringLiteral("2022-01-10"), QStringLiteral("黑"), {},
                           {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QString::fromLatin1(odometer), {}, {}, {},
                           {}, {}, {}, QStringLiteral("城东店"), {}, {}, {}, {}, {}, {});
}

// The map joins values from the contract, its fee row, the customer and the car. The remark is
// stored with blanks around it and expected without them. Tests that expect changes copy the map
// first, because the one object is shared by all callers.
const Expected& HireFixture::openEast() {
    static const Expected e{{"ID", "80001"},
                            {"CustomerName", "王五"},
                            {"VehicleName", "Sedan"},
                            {"SerialNumber", "京A70003"},
                            {"Color", "黑"},
                            {"CGLS", "200"},
                            {"DateOn", "2024-04-01 09:00:00"},
                            {"dateoffyuju", "2024-04-05 09:00:00"},
                            {"YJ", "1000"},
                            {"Deposit", "3000"},
                            {"Descriptio", "备注"},
                            {"HireFee", "800"},
                            {"HireModal", "1-7日租"},
                            {"PactID", kPactOpenEast},
                            {"PCDD", "城东店"},
                            {"CYL", "4"},
                            {"DateOn1", "2024-04-01 09:10:00"},
                            {"DateOffYuJu1", "2024-04-05 09:00:00"},
                            {"Dphone", "13900000001"}};
    return e;
}

// MS1 has no entry, so a query that reads it must give an empty text.
const Expected& HireFixture::settledEast() {
    static const Expected e{
        {"ID", "80004"},         {"CustomerName", "王五"},        {"VehicleName", "Sedan"},     {"SerialNumber", "京A70001"},
        {"Color", "白"},          {"CGLS", "200"},                {"CheSunFee", "15"},          {"DateOn", "2024-03-01 10:00:00"},
        {"DateOff", "2024-03-05 23:30:00"}, {"CYL", "4"},         {"Deposit", "3000"},          {"Descriptio", "合同备注"},
        {"DFee", "20"},          {"DriverFee", "0"},             {"FGLS", "12600"},            {"FYL", "30"},
        {"HireFee", "800"},      {"HireModal", "1-7日租"},        {"OilFee", "25"},             {"OtherFee", "5"},
        {"PactID", kPactSettledEast}, {"Pawn", "SG-1"},          {"SumFee", "875.5"},          {"TFee", "10"},
        {"PCDD", "城东店"},       {"SCF", "1"},                   {"JYF", "2"},                 {"TSF", "3"},
        {"ZJF", "4"},            {"BZF1", "6"},                  {"BZF2", "7"},                {"MS2", "停车"},
        {"HireModal1", "自驾"},   {"CustomerNumber", "C0801"},    {"XHireFee", "100"},          {"FHireFee", "50"},
        {"Status", "完成"}};
    return e;
}

// "ID, DateOn" gives ID and DateOn: the blank after the comma is trimmed off. Empty parts are
// dropped before trimming, so a trailing comma adds no name.
QStringList split(const char* properties) {
    QStringList out;
    for (const QString& p : QString::fromLatin1(properties).split(u',', Qt::SkipEmptyParts)) out << p.trimmed();
    return out;
}

// Goes through the properties the record has, by index from 0, and notes those whose text is not
// the wanted one. Names in the list or the map that the record does not have are not looked at.
QString differences(const Record& r, const Expected& values, const QStringList& read) {
    QStringList out;
    for (int i = 0; i < r.propertyCount(); ++i) {
        const QString name = QString::fromLatin1(r.recordClass().props[i].name);
        // The list is matched without regard to case, but the map is searched by exact spelling. A
        // key must therefore be written as the record spells it, such as dateoffyuju; otherwise
        // the wanted text is empty and a filled property is reported.
        const bool isRead = read.contains(name, Qt::CaseInsensitive);
        const auto it = values.find(name);
        // A value in the map counts when the property is also listed as read. This lets one map
        // serve several queries: a property a query does not fill is wanted empty even though the
        // map has a text for it.
        const QString want = isRead && it != values.end() ? it->second : QString();
        // One call with three arguments fills the places in a single pass, so a percent sign
        // followed by a digit inside a value is not taken for a place.
        if (r.text(i) != want) out << QStringLiteral("%1: “%2” instead of “%3”").arg(name, r.text(i), want);
    }
    return out.join(QStringLiteral("; "));
}

}  // namespace zarv::test

/*
 * Fills the vehicle, seller and contract tables with fixed rows and states what records read from
 * some of them should contain. SetUp prepares the customer table, and the add functions then
 * insert rows linked by constant ids; contracts point at vehicles from addFleet, so joins to them
 * need both. The expected maps repeat the inserted values by property name, so a changed row needs
 * the same change in its map. The function differences compares a record with such a map and with
 * the list of properties a query should read, which vehicleRow and without help to build.
 */
#include "tests/data/vehicles/VehicleFixture.h"

#include "deploy/schema/Schema.h"
#include "platform/db/Dialect.h"

namespace zarv::test {

void VehicleFixture::SetUp() {
    DbTest::SetUp();
    // A fatal failure or a skip in the base SetUp returns from that function alone, so without
    // this check the statements below would run on a database that may not be ready.
    if (HasFatalFailure() || IsSkipped()) return;
    // The contract search and the reservations join the customers; until their
    // table is declared the fixture makes the few columns it needs.
    if (!deploy::Schema::instance().table(QStringLiteral("customer"))) {
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS customer (CustomerID INTEGER PRIMARY KEY, CustomerName TEXT, "
                            "CustomerNumber TEXT)"));
        // The table may already exist with rows from an earlier test, and the fixed customer ids
        // would then collide with its primary key.
        exec(QStringLiteral("DELETE FROM customer"));
    }
}

// The fixture chooses its ids itself, so the numbering of each table is moved past the highest of
// them before a test adds rows of its own. The id column is taken to be the first one declared.
// Pass only tables that the schema declares, because the pointer from table() is followed
// directly.
void VehicleFixture::numberAfterFixture(const QStringList& tables) const {
    auto c = raw();
    for (const QString& t : tables)
        db::Dialect::of(*c).numberAfterHighest(*c, t, deploy::Schema::instance().table(t)->columns.front().name);
}

// Goes from types to models to vehicles, so that each row refers to one that is already there. The
// third type has a NULL name and no model belongs to it.
void VehicleFixture::addFleet() const {
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kAlpha}, {"VehicleTypeName", "Alpha"}});
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kBeta}, {"VehicleTypeName", "Beta"}});
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kNameless}, {"VehicleTypeName", QVariant()}});

    // The fully priced model, from which sedanAlpha() and the price part of carA() are taken. The
    // column name limit is quoted because LIMIT is a keyword in SQL.
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedanAlpha}, {"VehicleTypeID", kAlpha}, {"VehicleName", "Sedan"},
                                       {"DailyHireCharge", "200"}, {"WeekHireCharge", "180"}, {"MonthHireCharge", "4500"},
                                       {"Deposit", "3000"}, {"\"limit\"", "300"}, {"UnitPaiy", "1.5"}, {"HourPaiy", "30"},
                                       {"Description", "标准价"}, {"DailyHireChargeW", "170"}, {"MonthHireCharge3", "120"},
                                       {"MonthHireCharge6", "350"}, {"MonthHireCharge12", "9000"}, {"UnitPaiyD", "2"},
                                       {"HourPaiyD", "40"}});
    // The name contains that of the first model, so a search for part of a name can find both
    // while an exact search for Sedan finds one.
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedanBeta}, {"VehicleTypeID", kBeta}, {"VehicleName", "Sedan GT"},
                                       {"DailyHireCharge", "260"}, {"WeekHireCharge", "240"}, {"MonthHireCharge", "6000"},
                                       {"Deposit", "5000"}, {"\"limit\"", "250"}, {"UnitPaiy", "2.5"}, {"HourPaiy", "50"}});
    // A model whose prices were never set.
    insert(QStringLiteral("vehicle"), {{"VehicleID", kVanAlpha}, {"VehicleTypeID", kAlpha}, {"VehicleName", "Van"}});

    // Vehicle A has nearly all its columns filled and is the source of carA(). The blanks around
    // MoID are deliberate: the map expects M-70001 without them.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarA}, {"VehicleID", kSedanAlpha}, {"SerialNumber", "京A70001"},
            {"DatePurchased", "2023-03-15"}, {"PurchasePrice", "158000.5"}, {"Color", "白"}, {"Status", "待租"},
            {"MoID", "  M-70001  "}, {"BodyID", "B-70001"}, {"CarSaleName", "东方汽贸"}, {"Descri", "备注A"},
            {"EmployeeName", "张三"}, {"YSZ", "2023-03-20"}, {"YLF", "YLF-1"}, {"BXK", "新车"}, {"BeiJian", "千斤顶"},
            {"Image1", "/p/front.jpg"}, {"Image2", "/p/left.jpg"}, {"Image3", "/p/right.jpg"}, {"Image4", "/p/rear.jpg"},
            {"NSSJ", "2024-03-15"}, {"BS", "12000"}, {"XBYS", "20000"}, {"Image5", "/p/under.jpg"},
            {"Image6", "/p/inside.jpg"}, {"YGF", "2024-01-10"}, {"EJWH", "2024-06-01"}, {"YSZSJ", "2024-05-01"},
            {"ZWS", 5}, {"RShopName", "城东店"}, {"GZS", "13500"}, {"SPF", "500"}, {"BJF", "800"}, {"DKJE", "100000"},
            {"DKQS", 36}, {"LLV", "4.35"}, {"Status1", "0"}, {"TY", 0}});
    // NULL colour, seller, remarks and loan.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarB}, {"VehicleID", kSedanBeta}, {"SerialNumber", "京B70002"}, {"Status", "租出"},
            {"RShopName", "城西店"}, {"DatePurchased", "2022-07-01"}, {"TY", 0}});
    // Withdrawn; it keeps the plate that vehicle A now has.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarWithdrawn}, {"VehicleID", kVanAlpha}, {"SerialNumber", "京A70001"}, {"Color", "白"},
            {"Status", "待租"}, {"RShopName", "城东店"}, {"Image1", "/p/old-front.jpg"}, {"TYSJ", "2024-02-01"},
            {"TY", 1}});
    // The one vehicle in the state 调配中. Its model has no prices, so a join to the model leaves the
    // price fields empty.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarD}, {"VehicleID", kVanAlpha}, {"SerialNumber", "沪C70004"}, {"Color", "黑"},
            {"Status", "调配中"}, {"RShopName", "城东店"}, {"TY", 0}});
    // Its model is unknown.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarNoModel}, {"SerialNumber", "粤E70005"}, {"Color", "蓝"}, {"Status", "待租"},
            {"RShopName", "城西店"}, {"TY", 0}});
    numberAfterFixture({QStringLiteral("vehicletype"), QStringLiteral("vehicle"), QStringLiteral("vehicleitem")});
}

void VehicleFixture::addSellers() const {
    // A row with the id 0 whose name means "none".
    insert(QStringLiteral("carsale"), {{"CarSaleID", 0}, {"CarSaleName", "（无）"}});
    // The name is the same as the CarSaleName of vehicle A, which holds its seller as text and not
    // as an id.
    insert(QStringLiteral("carsale"), {{"CarSaleID", kSellerEast}, {"CarSaleName", "东方汽贸"}, {"Address", "东街1号"},
                                       {"PostID", "100001"}, {"Phone", "13912345678"}, {"Fax", "01055550001"},
                                       {"Email", "east@example.cn"}, {"Contract", "李经理"}, {"Descri", "老客户"}});
    // The phone number has 139 near its end, while that of the first seller starts with it, so a
    // search at the start can be told from one anywhere in the number.
    insert(QStringLiteral("carsale"), {{"CarSaleID", kSellerWest}, {"CarSaleName", "西城车行"}, {"Phone", "0105551390"}});
    // Fax is set to NULL explicitly here; the row above leaves the column out and gets its
    // default.
    insert(QStringLiteral("carsale"), {{"CarSaleID", kSellerNoFax}, {"CarSaleName", "南站汽车"}, {"Phone", "020888"},
                                       {"Fax", QVariant()}});
    numberAfterFixture({QStringLiteral("carsale")});
}

void VehicleFixture::addContracts() const {
    // Contract numbers end in the customer's number, so HT202435100C0801 belongs to C0801. The
    // C0899 further down fits neither of these two customers.
    insert(QStringLiteral("customer"), {{"CustomerID", kCustomerWang}, {"CustomerName", "王五"}, {"CustomerNumber", "C0801"}});
    insert(QStringLiteral("customer"), {{"CustomerID", kCustomerZhao}, {"CustomerName", "赵六"}, {"CustomerNumber", "C0802"}});

    // The complete contract, from which hireA() is taken together with its fee row below.
    insert(QStringLiteral("hire"),
           {{"HireID", kHireA}, {"CustomerID", kCustomerWang}, {"VehicleItemID", kCarA}, {"PactID", "HT202435100C0801"},
            {"Pawn", "SG-1"}, {"DateOn", "2024-03-05 10:00:00"}, {"DateOff", "2024-03-08 09:30:00"}, {"CGLS", "200"},
            {"CYL", "3"}, {"FGLS", "12600"}, {"FYL", "30"}, {"Descriptio", "合同备注"}, {"HireModal", "1-7日租"},
            {"HireModal1", "自驾"}, {"Status", "完成"}, {"PCDD", "城东店"}});
    // The amounts all differ, so swapped columns show up. SumFee is not the sum of the others:
    // without the deposit they add up to 698, not 700.5, so a total that was calculated instead of
    // read would be noticed.
    insert(QStringLiteral("hirefee"),
           {{"HireID", kHireA}, {"Deposit", "3000"}, {"HireFee", "600"}, {"TFee", "10"}, {"DFee", "20"},
            {"DriverFee", "0"}, {"OtherFee", "5"}, {"CheSunFee", "15"}, {"OilFee", "25"}, {"SumFee", "700.5"},
            {"SCF", "1"}, {"JYF", "2"}, {"TSF", "3"}, {"ZJF", "4"}, {"BZF1", "6"}, {"BZF2", "7"}, {"MS1", "洗车"},
            {"MS2", "停车"}});
    // Started late on the 10th: a range ending on the 10th takes it in.
    insert(QStringLiteral("hire"),
           {{"HireID", kHireB}, {"CustomerID", kCustomerZhao}, {"VehicleItemID", kCarB}, {"PactID", "HT2024310233000C0802"},
            {"DateOn", "2024-03-10 23:30:00"}, {"Status", "完成"}, {"PCDD", "城西店"}});
    insert(QStringLiteral("hirefee"), {{"HireID", kHireB}, {"SumFee", "880"}});
    // Still on hire.
    insert(QStringLiteral("hire"), {{"HireID", kHireOpen}, {"CustomerID", kCustomerWang}, {"VehicleItemID", kCarA},
                                    {"PactID", "HT202441900C0801"}, {"DateOn", "2024-04-01 09:00:00"}});
    // The open contract has a fee row but no SumFee, and its hire row has neither DateOff nor
    // Status.
    insert(QStringLiteral("hirefee"), {{"HireID", kHireOpen}, {"HireFee", "100"}});
    // Vehicle A has two reservations, and this one has the lower id but the later start. Sorted by
    // date they come as 90002, 90001, which an order by id would reverse.
    insert(QStringLiteral("yuding"), {{"YuDingID", 90001}, {"YuDingNumber", "YD2024421"}, {"VehicleItemID", kCarA},
                                      {"CustomerID", kCustomerWang}, {"EmployeeName", "张三"},
                                      {"DateOn", "2024-04-02 09:00:00"}, {"DateOff", "2024-04-05 09:00:00"},
                                      {"Descr", "机场取车"}, {"Status", "确认"}, {"Driver", "否"}, {"Position1", "城东店"},
                                      {"Position2", "机场店"}, {"PCDD", "机场"}});
    // An earlier one, whose customer is gone and whose driver and remarks were never given.
    insert(QStringLiteral("yuding"), {{"YuDingID", 90002}, {"YuDingNumber", "YD2024411"}, {"VehicleItemID", kCarA},
                                      {"CustomerID", 40199}, {"DateOn", "2024-04-01 09:00:00"},
                                      {"DateOff", "2024-04-01 18:00:00"}, {"Status", "确认"}});
    // Belongs to the other vehicle and starts on the same day as 90002, so a query for vehicle A
    // must leave it out. Its end and status are not given.
    insert(QStringLiteral("yuding"), {{"YuDingID", 90003}, {"YuDingNumber", "YD2024415"}, {"VehicleItemID", kCarB},
                                      {"CustomerID", kCustomerZhao}, {"DateOn", "2024-04-01 10:00:00"}});
    // Settled, without its fee row.
    insert(QStringLiteral("hire"), {{"HireID", kHireNoFee}, {"CustomerID", kCustomerWang}, {"VehicleItemID", kCarA},
                                    {"PactID", "HT202431200C0801"}, {"DateOn", "2024-03-07 09:00:00"}, {"Status", "完成"}});
    // Settled, with its fees, but its customer is gone.
    insert(QStringLiteral("hire"), {{"HireID", kHireNoCustomer}, {"CustomerID", 40199}, {"VehicleItemID", kCarB},
                                    {"PactID", "HT202431500C0899"}, {"DateOn", "2024-03-06 09:00:00"}, {"Status", "完成"}});
    // This contract has fees but no customer, and kHireNoFee has a customer but no fees, so an
    // inner join over both tables drops them. They start on 6 and 7 March, between the two
    // complete contracts, so a range of dates alone does not exclude them.
    insert(QStringLiteral("hirefee"), {{"HireID", kHireNoCustomer}, {"SumFee", "50"}});
    // The customer table is left out because the schema may not declare it, and the numbering
    // looks up each table there.
    numberAfterFixture({QStringLiteral("hire"), QStringLiteral("hirefee"), QStringLiteral("yuding")});
}

// What a full read of vehicle A should give, with type, model and vehicle rows joined. The keys
// are property names, so the column limit appears as Limit, and numbers are given as text, so the
// ZWS of 5 is "5". A property missing here, such as TYSJ, is expected to be empty. The map is
// built once and the reference stays valid.
const Expected& VehicleFixture::carA() {
    static const Expected e{
        {"ID", "70001"},          {"VehicleTypeName", "Alpha"},     {"VehicleName", "Sedan"},
        {"SerialNumber", "京A70001"}, {"Color", "白"},               {"DatePurchased", "2023-03-15"},
        {"PurchasePrice", "158000.5"}, {"Status", "待租"},            {"RShopName", "城东店"},
        {"DailyHireCharge", "200"}, {"WeekHireCharge", "180"},      {"MonthHireCharge", "4500"},
        {"Deposit", "3000"},      {"Limit", "300"},                 {"UnitPaiy", "1.5"},
        {"HourPaiy", "30"},       {"MoID", "M-70001"},              {"BodyID", "B-70001"},
        {"CarSaleName", "东方汽贸"}, {"Descri", "备注A"},              {"EmployeeName", "张三"},
        {"YSZ", "2023-03-20"},    {"YLF", "YLF-1"},                 {"BXK", "新车"},
        {"BeiJian", "千斤顶"},      {"NSSJ", "2024-03-15"},           {"BS", "12000"},
        {"XBYS", "20000"},        {"Image1", "/p/front.jpg"},       {"Image2", "/p/left.jpg"},
        {"Image3", "/p/right.jpg"}, {"Image4", "/p/rear.jpg"},      {"Image5", "/p/under.jpg"},
        {"Image6", "/p/inside.jpg"}, {"YGF", "2024-01-10"},         {"YSZSJ", "2024-05-01"},
        {"EJWH", "2024-06-01"},   {"ZWS", "5"},                     {"MonthHireCharge12", "9000"},
        {"MonthHireCharge3", "120"}, {"MonthHireCharge6", "350"},   {"DailyHireChargeW", "170"},
        {"GZS", "13500"},         {"SPF", "500"},                   {"BJF", "800"},
        {"DKJE", "100000"},       {"DKQS", "36"},                   {"LLV", "4.35"}};
    return e;
}

// Shares its plate with vehicle A, so the ID and the model tell the two apart. No prices are
// listed because the model Van has none, and differences then insists that they are empty.
const Expected& VehicleFixture::carWithdrawn() {
    static const Expected e{{"ID", "70003"},         {"VehicleTypeName", "Alpha"}, {"VehicleName", "Van"},
                            {"SerialNumber", "京A70001"}, {"Color", "白"},           {"Status", "待租"},
                            {"RShopName", "城东店"},    {"Image1", "/p/old-front.jpg"}, {"TYSJ", "2024-02-01"}};
    return e;
}

// HourPaiy is left out although the row holds 30, so naming it among the read properties would be
// reported as a difference.
const Expected& VehicleFixture::sedanAlpha() {
    static const Expected e{{"ID", "50001"},          {"VehicleName", "Sedan"},      {"DailyHireCharge", "200"},
                            {"WeekHireCharge", "180"}, {"MonthHireCharge", "4500"}, {"Deposit", "3000"},
                            {"Limit", "300"},          {"UnitPaiy", "1.5"}};
    return e;
}

// Combines five tables: the customer's name, the model's name, the plate and colour of the
// vehicle, the contract and its fees.
const Expected& VehicleFixture::hireA() {
    static const Expected e{
        {"ID", "80001"},           {"CustomerName", "王五"},     {"VehicleName", "Sedan"},  {"SerialNumber", "京A70001"},
        {"Color", "白"},            {"DateOn", "2024-03-05 10:00:00"}, {"DateOff", "2024-03-08 09:30:00"},
        {"CGLS", "200"},           {"CYL", "3"},                 {"FGLS", "12600"},        {"FYL", "30"},
        {"Descriptio", "合同备注"}, {"Pawn", "SG-1"},             {"PCDD", "城东店"},        {"PactID", "HT202435100C0801"},
        {"HireModal", "1-7日租"},   {"Deposit", "3000"},          {"HireFee", "600"},       {"TFee", "10"},
        {"DFee", "20"},            {"DriverFee", "0"},           {"OtherFee", "5"},        {"CheSunFee", "15"},
        {"OilFee", "25"},          {"SumFee", "700.5"},          {"SCF", "1"},             {"JYF", "2"},
        {"TSF", "3"},              {"ZJF", "4"},                 {"BZF1", "6"},            {"BZF2", "7"},
        {"MS1", "洗车"},            {"MS2", "停车"}};
    return e;
}

// Keeps the order of the records, so comparing the result with a list checks the sorting too.
QStringList ids(const std::vector<Record>& rs) { return texts(rs, "ID"); }

QStringList texts(const std::vector<Record>& rs, const char* property) {
    QStringList out;
    for (const Record& r : rs) out << r.text(QString::fromLatin1(property));
    return out;
}

// Returns an empty string when the record agrees. A property named in read must have its value
// from the map, or be empty if the map lacks it; one not named must be empty. With carA() and read
// holding ID and Color, a filled Status is reported as "should not be read".
QString differences(const Record& r, const Expected& values, const QStringList& read) {
    QStringList out;
    const RecordClass& cls = r.recordClass();
    // Walks all properties of the class and not just the expected ones, since otherwise a column
    // read by mistake would go unnoticed. A name in read that the class does not have is passed
    // over without a message.
    for (int i = 0; i < cls.count; ++i) {
        const QString name = QString::fromLatin1(cls.props[i].name);
        if (read.contains(name, Qt::CaseInsensitive)) {
            const auto it = values.find(name);
            const QString want = it == values.end() ? QString() : it->second;
            // The three values are filled in by one call, so a "%1" inside a stored text is not
            // taken for a placeholder.
            if (r.text(i) != want) out << QStringLiteral("%1 is “%2”, not “%3”").arg(name, r.text(i), want);
            // QString treats null and empty text as equal, so the comparison above cannot tell a
            // property set to empty text from an unset one; the record itself is asked.
            if (it == values.end() && !r.isEmpty(i)) out << QStringLiteral("%1 should be empty").arg(name);
        } else if (!r.isEmpty(i)) {
            out << QStringLiteral("%1 should not be read (“%2”)").arg(name, r.text(i));
        }
    }
    return out.join(QStringLiteral("; "));
}

// The properties of an ordinary vehicle row. Ten that carA() also lists, among them GZS, LLV and
// MonthHireCharge3, are not included, so a query that reads them needs them added to the list.
QStringList vehicleRow() {
    // The compiler joins the pieces into one text, so each but the last must end in a blank;
    // otherwise RShopName and DailyHireCharge would become a single name.
    return QString::fromLatin1(
               "ID VehicleTypeName VehicleName SerialNumber Color DatePurchased PurchasePrice Status RShopName "
               "DailyHireCharge WeekHireCharge MonthHireCharge Deposit Limit UnitPaiy HourPaiy MoID BodyID CarSaleName "
               "Descri EmployeeName YSZ YLF BXK BeiJian NSSJ BS XBYS Image1 Image2 Image3 Image4 Image5 Image6 YGF YSZSJ "
               "EJWH ZWS")
        .split(u' ');
}

// Works on its own copy, so the caller's list is unchanged. The names must match in case, unlike
// in differences, and one that is not in the list is ignored without notice.
QStringList without(QStringList list, const QStringList& gone) {
    for (const QString& g : gone) list.removeAll(g);
    return list;
}

}  // namespace zarv::test

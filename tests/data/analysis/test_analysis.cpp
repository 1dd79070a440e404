// The rental income, the expenses per plate and the operating-analysis sums
// over one small fleet: two models, three plates, three customers of two
// types, both rental modes; settled contracts and one document of each cost
// kind on both sides of a month's bounds (23:59 of its last day and 00:00 of
// the day after), documents with an empty amount or key. Each family is one
// table of cases, its rows read by the columns the registry gives the member;
// then the agreement of the three families with each other and with the
// per-vehicle ledger, and the report rows of two desks printing at once.
#include <gtest/gtest.h>

#include <functional>

#include "data/ZarvDBCall.h"
#include "data/insurance/AccidentTotals.h"
#include "data/fleet/ViolationLedger.h"
#include "data/reservation/Settlement.h"
#include "platform/db/Catalog.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {
namespace {

// Both are dates without a time. As the end of a period kTo covers the whole of 31 March, so a
// document of 23:59 that day still belongs to it.
const QString kFrom = QStringLiteral("2024-03-01"), kTo = QStringLiteral("2024-03-31");
const QString kA1 = QStringLiteral("京A001"), kA2 = QStringLiteral("京A002"), kB3 = QStringLiteral("京B003");

// The first day outside the period. Documents at its midnight must stay out of March, yet be
// counted by the members that take only a start, because that start is inclusive.
const QString kApril = QStringLiteral("2024-04-01");

// The ledger column a document's row goes to.
enum class Column { ZJ, WX, QT, BX };

// SetUp writes the same rows before each test. Documents go straight into their tables while their
// ledger rows go through ZarvDBCall, so the agreement test can hold sums over the documents
// against what the ledger's own write stored. The expected figures of the reports and sums are
// worked out from these rows, so changing one amount or date here moves several of them.
class Analysis : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // A fatal failure or skip in the base class does not stop this function by itself; the
        // inserts below need the setup to have completed.
        if (HasFatalFailure() || IsSkipped()) return;
        insert(QStringLiteral("vehicle"), {{"VehicleID", 1}, {"VehicleName", QStringLiteral("捷达")}});
        insert(QStringLiteral("vehicle"), {{"VehicleID", 2}, {"VehicleName", QStringLiteral("帕萨特")}});
        int id = 0;
        // The running number becomes the VehicleItemID, so the order of this list matters: the
        // contracts, the cost documents and plate() refer to the vehicles as 1, 2 and 3. The first
        // two plates share model 1, which makes the per-model totals differ from the per-plate
        // ones.
        for (const auto& [sn, model] : {std::pair{kA1, 1}, std::pair{kA2, 1}, std::pair{kB3, 2}})
            insert(QStringLiteral("vehicleitem"), {{"VehicleItemID", ++id}, {"VehicleID", model}, {"SerialNumber", sn},
                                                   {"TY", 0}, {"Status", QStringLiteral("待租")}});
        id = 0;
        // Here too the list order fixes the IDs the contracts use: 1 and 2 are private persons, 3
        // is the firm and the one customer of its type.
        for (const auto& [name, type] : {std::pair{"张三", "个人"}, std::pair{"李四", "个人"}, std::pair{"华信公司", "单位"}})
            insert(QStringLiteral("customer"),
                   {{"CustomerID", ++id}, {"CustomerName", QString::fromUtf8(name)}, {"MyType", QString::fromUtf8(type)}});

        // Contracts: vehicle, customer, mode, settled at, fees (rent, overtime, driver, fuel).
        struct Contract {
            int vehicle, customer;
            const char* mode;
            const char* settled;  // nullptr: still open
            const char *rent, *overtime, *driver, *fuel;
        };
        // The first four rows sit on the edges of March: one second before it, its first instant,
        // its last minute and the midnight after it. The fifth has an amount that is large and has
        // cents, so lost precision would show. The sixth is settled in March without an amount and
        // has to count as a contract worth 0.00; the seventh is still open, so its 700 must appear
        // in no total.
        const Contract contracts[] = {
            {1, 1, "自驾", "2024-02-29 23:59:59", "100", nullptr, nullptr, nullptr},
            {1, 1, "自驾", "2024-03-01 00:00:00", "200", "10", nullptr, "30"},
            {1, 3, "代驾", "2024-03-31 23:59:00", "300", nullptr, "50", nullptr},
            {2, 2, "自驾", "2024-04-01 00:00:00", "400", nullptr, nullptr, nullptr},
            {3, 3, "代驾", "2024-03-15 12:00:00", "250000.30", nullptr, nullptr, nullptr},
            {2, 2, nullptr, "2024-03-10 09:00:00", nullptr, nullptr, nullptr, nullptr},  // no mode, no amount
            {2, 1, "自驾", nullptr, "700", nullptr, nullptr, nullptr},
        };
        // An absent text becomes a null QVariant, which is bound as SQL NULL rather than as an
        // empty string.
        const auto value = [](const char* v) { return v ? QVariant(QString::fromUtf8(v)) : QVariant(); };
        id = 0;
        for (const Contract& c : contracts) {
            const QString pact = QStringLiteral("HT2024%1").arg(++id);
            // The start date is 1 January for all contracts, outside each period the tests ask
            // for, so a total that went by DateOn instead of DateOff would miss its expected
            // value.
            insert(QStringLiteral("hire"), {{"HireID", id}, {"CustomerID", c.customer}, {"VehicleItemID", c.vehicle},
                                            {"PactID", pact}, {"DateOn", QStringLiteral("2024-01-01 08:00:00")},
                                            {"DateOff", value(c.settled)}, {"HireModal1", value(c.mode)},
                                            {"Status", c.settled ? QVariant(QStringLiteral("完成")) : QVariant()}});
            insert(QStringLiteral("hirefee"), {{"HireID", id}, {"HireFee", value(c.rent)}, {"TFee", value(c.overtime)},
                                               {"DriverFee", value(c.driver)}, {"OilFee", value(c.fuel)}});
            // An open contract or one without rent gets no ledger row. The check also has to come
            // before the rent is parsed, because the result is dereferenced unchecked.
            if (!c.settled || !c.rent) continue;
            SettlementFees f;
            f.rent = *Decimal::parse(QString::fromUtf8(c.rent));
            // Overtime, driver and fuel may be absent; their text is then empty and the fee falls
            // back to zero.
            f.overtime = Decimal::parse(value(c.overtime).toString()).value_or(Decimal());
            f.driverFee = Decimal::parse(value(c.driver).toString()).value_or(Decimal());
            f.fuel = Decimal::parse(value(c.fuel).toString()).value_or(Decimal());
            // The income leaves the fuel fee out: the second contract has rent 200, overtime 10
            // and fuel 30 and counts as 210. The third gives 300 + 50 = 350, and the two together
            // make the 560 the tests expect for March.
            ledger(Column::ZJ, plate(c.vehicle), QString::fromUtf8(c.settled), f.earning(), pact);
        }

        // Repairs: one in, one after, one open, one without its fee.
        insertRepair(1, 1, "2024-03-31 23:59:00", "120.50");
        // Finished at the first instant of April: in the total over all time it adds to 120.50 and
        // gives 200.50, but the March total stays at 120.50.
        insertRepair(2, 1, "2024-04-01 00:00:00", "80");
        insertRepair(3, 1, nullptr, nullptr);
        // Finished but without a fee, so the repair report still lists its plate, with a count of
        // 1 and 0.00, while the ledger gets no row.
        insertRepair(4, 3, "2024-03-05 10:00:00", nullptr);
        // Refuellings and other fees: the ledger's fee column.
        insertCost("AddOil", "AddOilID", "DateOn", "ZongE", 1, 1, "2024-03-31 23:59:00", "300.25");
        insertCost("AddOil", "AddOilID", "DateOn", "ZongE", 2, 1, "2024-04-01 00:00:00", "99");
        // The one refuelling of the second plate; it makes the fleet's sum for March, 300.25 + 50
        // = 350.25, differ from that of the first plate.
        insertCost("AddOil", "AddOilID", "DateOn", "ZongE", 3, 2, "2024-03-02 08:00:00", "50");
        insertCost("otherfee", "OtherFeeID", "DatePut", "Fee", 1, 1, "2024-03-31", "66.60");
        insertCost("otherfee", "OtherFeeID", "DatePut", "Fee", 2, 1, "2024-04-01", "10");
        insertCost("BuySafety", "BuySafetyID", "DateOn", "Price", 1, 1, "2024-03-31", "1500");
        insertCost("BuySafety", "BuySafetyID", "DateOn", "Price", 2, 1, "2024-04-01", "1600");
        // Parts: the piece's price, four places.
        for (const auto& [piece, price, day] : {std::tuple{1, "45.5", "2024-03-31"}, std::tuple{2, "20.125", "2024-04-01"}}) {
            // The price belongs to the piece and the date and vehicle to its use, so a parts total
            // needs both rows. No ledger row is written for parts. The 20.125 is a tie at two
            // places: it must show as 20.13, and 45.5 + 20.125 = 65.625 as 65.63, which rounding
            // half to even would not give.
            insert(QStringLiteral("fittingsitem"), {{"FittingsItemID", piece}, {"Price", QString::fromUtf8(price)}});
            insert(QStringLiteral("fittingsuse"), {{"FittingsUseID", piece}, {"FittingsItemID", piece},
                                                   {"VehicleItemID", 1}, {"PutDate", QString::fromUtf8(day)}});
        }
        // Accidents (rescue fees less the settled difference) and violations (fine less collected).
        for (const auto& [no, at, rescue, balance] :
             {std::tuple{1, "2024-03-31 23:59:00", "500", "100"}, std::tuple{2, "2024-04-01 00:00:00", "50", "-10"}}) {
            const QString bh = QStringLiteral("SG%1").arg(no);
            insert(QStringLiteral("accident"), {{"AccidentID", no}, {"VehicleItemID", 1}, {"HappenDate", QString::fromUtf8(at)},
                                                {"ZF", QString::fromUtf8(rescue)}, {"CE", QString::fromUtf8(balance)},
                                                {"BH", bh}});
            // Only the first rescue fee and the paid amount are filled, matching the ZF and CE
            // stored above. The March accident comes to 500 - 100 = 400; in April the negative
            // difference adds, 50 - (-10) = 60.
            AccidentParts parts;
            parts.rescueFees[0] = *Decimal::parse(QString::fromUtf8(rescue));
            parts.paid = *Decimal::parse(QString::fromUtf8(balance));
            ledger(Column::WX, kA1, QString::fromUtf8(at), accidentTotals(parts).ledger, bh);
        }
        for (const auto& [no, sn, at, fine, collected] :
             {std::tuple{1, kA1, "2024-03-31 23:59:00", "200", "50"}, std::tuple{2, kA1, "2024-04-01 00:00:00", "100", "0"},
              std::tuple{3, kB3, "2024-03-20 10:00:00", "", ""}}) {
            const QString bh = QStringLiteral("WZ%1").arg(no);
            // An empty text stands for a missing amount and is stored as NULL, so the third
            // violation counts as a document but adds nothing.
            const auto money = [](const char* v) { return *v ? QVariant(QString::fromUtf8(v)) : QVariant(); };
            insert(QStringLiteral("wz"), {{"WZID", no}, {"bh", bh}, {"SN", sn}, {"DateOn", QString::fromUtf8(at)},
                                          {"WZJE", money(fine)}, {"SKJE", money(collected)}});
            // The net amount is optional; the ledger row is written only where there is one. The
            // first violation gives 200 - 50 = 150, which with the accident's 400 makes the 550
            // expected for March.
            if (const auto net = violationNet(QString::fromUtf8(fine), QString::fromUtf8(collected)))
                ledger(Column::WX, sn, QString::fromUtf8(at), *net, bh);
        }
    }

    // Must match the IDs SetUp hands out; a number other than 1 or 2 gives the third plate.
    static QString plate(int vehicle) { return vehicle == 1 ? kA1 : vehicle == 2 ? kA2 : kB3; }

    // The document's ledger row, through the ledger's own write.
    void ledger(Column column, const QString& sn, const QString& at, const Decimal& amount, const QString& bh) const {
        ZarvDBCall call;
        const QVariant value = QVariant::fromValue(amount);
        // The agreement test reads these back under the ledger's own column names: ZJ in ZJ, WX in
        // feefix, QT in fee and BX in bxf. Repairs, accidents and violations all go in as WX, and
        // refuellings and other fees both as QT, which is why that test adds kinds together.
        switch (column) {
            case Column::ZJ:
                return call.AddYZHSZJ(sn, at, value, bh);
            case Column::WX:
                return call.AddYZHSWX(sn, at, value, bh);
            case Column::QT:
                return call.AddYZHSQT(sn, at, value, bh);
            case Column::BX:
                return call.AddYZHSBX(sn, at, value, bh);
        }
    }

    // Stores a repair that began in January and, if it is finished and has a fee, its ledger row
    // under the same BH. Because the start lies outside the tested periods, only the finishing
    // date can place a repair in March or April. A null date means still open, a null fee not
    // entered.
    void insertRepair(int id, int vehicle, const char* done, const char* fee) const {
        const QString bh = QStringLiteral("WX%1").arg(id);
        insert(QStringLiteral("fix"), {{"FixID", id}, {"VehicleItemID", vehicle}, {"DateOn", QStringLiteral("2024-01-01 08:00:00")},
                                       {"DateOff", done ? QVariant(QString::fromUtf8(done)) : QVariant()},
                                       {"FeeFix", fee ? QVariant(QString::fromUtf8(fee)) : QVariant()}, {"BH", bh}});
        if (done && fee)
            ledger(Column::WX, plate(vehicle), QString::fromUtf8(done), *Decimal::parse(QString::fromUtf8(fee)), bh);
    }

    // A refuelling, other fee or policy, with its ledger row (fee, fee, bxf).
    void insertCost(const char* table, const char* key, const char* date, const char* amount, int id, int vehicle,
                    const char* at, const char* value) const {
        // The number is the table name and the ID, such as AddOil1, so documents of different
        // kinds with the same ID keep separate ledger numbers.
        const QString t = QString::fromLatin1(table), bh = t + QString::number(id);
        insert(t, {{QString::fromLatin1(key), id}, {"VehicleItemID", vehicle}, {QString::fromLatin1(date), QString::fromUtf8(at)},
                   {QString::fromLatin1(amount), QString::fromUtf8(value)}, {"BH", bh}});
        // Only BuySafety goes to the insurance column; each other table name lands in QT, so a new
        // kind of cost needs its own choice here. The value must be a readable decimal, since the
        // parse result is dereferenced without a check.
        ledger(t == QStringLiteral("BuySafety") ? Column::BX : Column::QT, plate(vehicle),
               QString::fromUtf8(at), *Decimal::parse(QString::fromUtf8(value)), bh);
    }
};

// A call of a member and the rows it gave, each as "value|value|..." of the columns the
// registry says the member reads, in that order.
using Call = std::function<std::vector<Record>(ZarvDBCall&)>;
// The member name selects the columns to read and labels a failure, so it has to be the same
// member that the call invokes. The expected rows are compared in order.
struct Case {
    const char* member;
    Call call;
    QStringList rows;
};

// Turns records into comparable text by way of the registry: it looks the member up, parses its
// column list and reads the bound properties in that order. A changed column list therefore
// changes the expected rows as well.
QStringList rowsOf(const char* member, const std::vector<Record>& records) {
    const MethodEntry* m = findMethod(QLatin1String(member));
    // A member that is not registered, or has no record type, yields a telling row instead of a
    // null dereference, and the comparison then fails with that text.
    if (!m || !m->record) return {QStringLiteral("no member %1").arg(QLatin1String(member))};
    QStringList out;
    for (const Record& r : records) {
        QStringList values;
        for (const ColumnBinding& b : parseColumns(*m->record, m->columns)) values << r.text(b.property);
        out << values.join(u'|');
    }
    return out;
}

// Runs each case on a ZarvDBCall of its own. The checks are EXPECT, so a failing case is reported
// by its member name and the rest still run.
void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        ZarvDBCall call;
        std::vector<Record> got;
        // If the call throws, got stays empty and the error is kept, so the next line can report
        // its description; number 0 stands for no error.
        const db::DbError e = errorOf([&] { got = c.call(call); });
        EXPECT_EQ(e.number(), 0) << c.member << ": " << qPrintable(e.description());
        // Joining the rows into one text makes their order part of the check and prints both sides
        // whole on a mismatch. An expected empty list matches a call that found nothing.
        EXPECT_EQ(rowsOf(c.member, got).join(u'\n').toStdString(), c.rows.join(u'\n').toStdString()) << c.member;
    }
}

// The lambda captures nothing, so the expression may use the constants at namespace scope but no
// local variable of a test.
#define ZARV_CALL(expr) [](ZarvDBCall& c) { return records(c.expr); }

// Number, key, total; keys in order, a NULL key empty, a NULL amount nothing.
TEST_F(Analysis, IncomeCountsTheRentOfSettledContractsByTheirSettlement) {
    // For the first plate all settled contracts give 100 + 210 + 350 = 660.00, and from 1 March on
    // 560.00. A start with a time includes its own instant. An end at midnight, whether a plain
    // date or a QDateTime, covers its whole day, but an end of 23:58 cuts off the contract of
    // 23:59 and leaves 210.00. A start after the end gives no rows. The contract without a mode
    // forms the row with the empty key, which sorts first.
    check({
        {"SNSearch", ZARV_CALL(SNSearch()), {"3|京A001|660.00", "2|京A002|400.00", "1|京B003|250000.30"}},
        {"SNMSearch", ZARV_CALL(SNMSearch(kFrom)), {"2|京A001|560.00", "2|京A002|400.00", "1|京B003|250000.30"}},
        {"SNMSearch", ZARV_CALL(SNMSearch(QStringLiteral("2024-03-31 23:59:00"))), {"1|京A001|350.00", "1|京A002|400.00"}},
        {"SNInSearch", ZARV_CALL(SNInSearch(kFrom, kTo)), {"2|京A001|560.00", "1|京A002|0.00", "1|京B003|250000.30"}},
        {"SNInSearch", ZARV_CALL(SNInSearch(QDate(2024, 3, 1), QDateTime(QDate(2024, 3, 31), QTime(0, 0)))),
         {"2|京A001|560.00", "1|京A002|0.00", "1|京B003|250000.30"}},
        {"SNInSearch", ZARV_CALL(SNInSearch(kFrom, QStringLiteral("2024-03-31 23:58:00"))),
         {"1|京A001|210.00", "1|京A002|0.00", "1|京B003|250000.30"}},
        {"SNInSearch", ZARV_CALL(SNInSearch(kTo, kFrom)), {}},
        {"VNSearch", ZARV_CALL(VNSearch()), {"1|帕萨特|250000.30", "5|捷达|1060.00"}},
        {"VNMSearch", ZARV_CALL(VNMSearch(kFrom)), {"1|帕萨特|250000.30", "4|捷达|960.00"}},
        {"VNInSearch", ZARV_CALL(VNInSearch(kFrom, kTo)), {"1|帕萨特|250000.30", "3|捷达|560.00"}},
        {"CuSearch", ZARV_CALL(CuSearch()), {"2|华信公司|250350.30", "2|张三|310.00", "2|李四|400.00"}},
        {"CuMSearch", ZARV_CALL(CuMSearch(kFrom)), {"2|华信公司|250350.30", "1|张三|210.00", "2|李四|400.00"}},
        {"CuInSearch", ZARV_CALL(CuInSearch(kFrom, kTo)), {"2|华信公司|250350.30", "1|张三|210.00", "1|李四|0.00"}},
        {"CuTypeSearch", ZARV_CALL(CuTypeSearch()), {"4|个人|710.00", "2|单位|250350.30"}},
        {"CuTypeMSearch", ZARV_CALL(CuTypeMSearch(kFrom)), {"3|个人|610.00", "2|单位|250350.30"}},
        {"CuTypeInSearch", ZARV_CALL(CuTypeInSearch(kFrom, kTo)), {"2|个人|210.00", "2|单位|250350.30"}},
        {"HireModalSearch", ZARV_CALL(HireModalSearch()), {"1||0.00", "2|代驾|250350.30", "3|自驾|710.00"}},
        {"HireModalMSearch", ZARV_CALL(HireModalMSearch(kFrom)), {"1||0.00", "2|代驾|250350.30", "2|自驾|610.00"}},
        {"HireModalInSearch", ZARV_CALL(HireModalInSearch(kFrom, kTo)), {"1||0.00", "2|代驾|250350.30", "1|自驾|210.00"}},
    });
}

// Number, plate, total of each kind per plate.
TEST_F(Analysis, ExpensesCountEachKindsDocumentsByTheirOwnDate) {
    // Accidents and violations share one report: for the first plate 400 + 60 + 150 + 100 = 710.00
    // from four documents. A document without an amount keeps its plate in the list, as the third
    // plate's repair and violation do with 1 and 0.00, while the open repair is not counted at
    // all. The oil start of 23:59:00 still includes the refuelling of that very minute, so both
    // amounts remain.
    check({
        {"SNFixSearch", ZARV_CALL(SNFixSearch()), {"2|京A001|200.50", "1|京B003|0.00"}},
        {"SNFixSearchB", ZARV_CALL(SNFixSearchB(kApril)), {"1|京A001|80.00"}},
        {"SNFixSearchIn", ZARV_CALL(SNFixSearchIn(kFrom, kTo)), {"1|京A001|120.50", "1|京B003|0.00"}},
        {"SNAddOilSearch", ZARV_CALL(SNAddOilSearch()), {"2|京A001|399.25", "1|京A002|50.00"}},
        {"SNAddOilSearchB", ZARV_CALL(SNAddOilSearchB(QStringLiteral("2024-03-31 23:59:00"))), {"2|京A001|399.25"}},
        {"SNAddOilSearchIn", ZARV_CALL(SNAddOilSearchIn(kFrom, kTo)), {"1|京A001|300.25", "1|京A002|50.00"}},
        {"SNSafetySearch", ZARV_CALL(SNSafetySearch()), {"2|京A001|3100.00"}},
        {"SNSafetySearchB", ZARV_CALL(SNSafetySearchB(QStringLiteral("2024-04-01"))), {"1|京A001|1600.00"}},
        {"SNSafetySearchIn", ZARV_CALL(SNSafetySearchIn(kFrom, kTo)), {"1|京A001|1500.00"}},
        {"SNOtherFeeSearch", ZARV_CALL(SNOtherFeeSearch()), {"2|京A001|76.60"}},
        {"SNOtherFeeSearchB", ZARV_CALL(SNOtherFeeSearchB(QStringLiteral("2024-04-01"))), {"1|京A001|10.00"}},
        {"SNOtherFeeSearchIn", ZARV_CALL(SNOtherFeeSearchIn(kFrom, kTo)), {"1|京A001|66.60"}},
        {"SNFitSearch", ZARV_CALL(SNFitSearch()), {"2|京A001|65.63"}},
        {"SNFitSearchB", ZARV_CALL(SNFitSearchB(QStringLiteral("2024-04-01"))), {"1|京A001|20.13"}},
        {"SNFitSearchIn", ZARV_CALL(SNFitSearchIn(kFrom, kTo)), {"1|京A001|45.50"}},
        {"SNAccSearch", ZARV_CALL(SNAccSearch()), {"4|京A001|710.00", "1|京B003|0.00"}},
        {"SNAccSearchB", ZARV_CALL(SNAccSearchB(QStringLiteral("2024-04-01"))), {"2|京A001|160.00"}},
        {"SNAccSearchIn", ZARV_CALL(SNAccSearchIn(kFrom, kTo)), {"2|京A001|550.00", "1|京B003|0.00"}},
    });
}

// Keys equal but for case or outer blanks give one row, in key order also where the
// engine hands them over in another; the text of that row's key is the engine's pick,
// so the rows are compared in capitals.
TEST_F(Analysis, KeysEqualButForCaseOrBlanksGiveOneRowInKeyOrder) {
    // Two variants join the third plate, whose own violation has no amount: 3 documents and 30 +
    // 40 = 70.00. The one with a leading blank joins the first plate, 710 + 1 = 711.00 from five.
    // The lower-case 京a009 has no other spelling and must sort between them.
    for (const auto& [no, sn, fine] : {std::tuple{10, " 京b003 ", "30"}, std::tuple{11, "京b003", "40"},
                                       std::tuple{12, "京a009", "5.5"}, std::tuple{13, " 京A001", "1"}})
        insert(QStringLiteral("wz"), {{"WZID", no}, {"bh", QStringLiteral("WZ%1").arg(no)}, {"SN", QString::fromUtf8(sn)},
                                      {"DateOn", QStringLiteral("2024-03-21 10:00:00")}, {"WZJE", QString::fromUtf8(fine)},
                                      {"SKJE", QStringLiteral("0")}});
    ZarvDBCall call;
    std::vector<Record> got;
    const db::DbError e = errorOf([&] { got = records(call.SNAccSearch()); });
    // Fatal on purpose: after a failed call there are no rows worth comparing.
    ASSERT_EQ(e.number(), 0) << qPrintable(e.description());
    EXPECT_EQ(rowsOf("SNAccSearch", got).join(u'\n').toUpper().toStdString(),
              QStringLiteral("5|京A001|711.00\n1|京A009|5.50\n3|京B003|70.00").toStdString());
}

// One plate (plate, sum) and the whole fleet (sum), one row each, also where nothing is found.
TEST_F(Analysis, SumsGiveOneRowForAPlateOrTheFleet) {
    // Unlike the reports per plate, a sum never comes back empty: an unknown plate returns as it
    // was asked for with 0.00, and a year without documents gives the fleet 0.00. The fleet's
    // income is 660 + 400 + 250000.30 = 251060.30, and for March 560 + 0 + 250000.30 = 250560.30.
    // Where a plate is given, it follows the dates.
    check({
        {"AnBySN", ZARV_CALL(AnBySN(kA1)), {"京A001|660.00"}},
        {"AnBySNB", ZARV_CALL(AnBySNB(kApril, kA1)), {"京A001|0.00"}},
        {"AnBySNIn", ZARV_CALL(AnBySNIn(kFrom, kTo, kA1)), {"京A001|560.00"}},
        {"AnFixBySNIn", ZARV_CALL(AnFixBySNIn(kFrom, kTo, kB3)), {"京B003|0.00"}},
        {"AnAddOilBySNB", ZARV_CALL(AnAddOilBySNB(kApril, kA1)), {"京A001|99.00"}},
        {"AnBuySafetyBySN", ZARV_CALL(AnBuySafetyBySN(kA1)), {"京A001|3100.00"}},
        {"AnOtherFeeBySNIn", ZARV_CALL(AnOtherFeeBySNIn(kFrom, kTo, kA1)), {"京A001|66.60"}},
        {"AnFittingsBySN", ZARV_CALL(AnFittingsBySN(kA1)), {"京A001|65.63"}},
        {"AnAccBySNIn", ZARV_CALL(AnAccBySNIn(kFrom, kTo, kA1)), {"京A001|550.00"}},
        {"AnAccBySN", ZARV_CALL(AnAccBySN(QStringLiteral("京X999"))), {"京X999|0.00"}},
        {"AnBySNA", ZARV_CALL(AnBySNA()), {"251060.30"}},
        {"AnBySNAIn", ZARV_CALL(AnBySNAIn(kFrom, kTo)), {"250560.30"}},
        {"AnFixBySNAB", ZARV_CALL(AnFixBySNAB(kApril)), {"80.00"}},
        {"AnAddOilBySNAIn", ZARV_CALL(AnAddOilBySNAIn(kFrom, kTo)), {"350.25"}},
        {"AnBuySafetyBySNA", ZARV_CALL(AnBuySafetyBySNA()), {"3100.00"}},
        {"AnOtherFeeBySNAB", ZARV_CALL(AnOtherFeeBySNAB(kApril)), {"10.00"}},
        {"AnFittingsBySNAIn", ZARV_CALL(AnFittingsBySNAIn(kFrom, kTo)), {"45.50"}},
        {"AnAccBySNAIn", ZARV_CALL(AnAccBySNAIn(kFrom, kTo)), {"550.00"}},
        {"AnAccBySNAIn", ZARV_CALL(AnAccBySNAIn(QStringLiteral("2025-01-01"), QStringLiteral("2025-12-31"))), {"0.00"}},
    });
}

TEST_F(Analysis, ADateThatIsNoDateIsRefusedByName) {
    ZarvDBCall call;
    // Only the start is unreadable; the end is a valid date, so the message has to name the start
    // date (起始日期) and not just report some bad date.
    const db::DbError e = errorOf([&] { call.AnFixBySNAIn(QStringLiteral("下月"), kTo); });
    EXPECT_NE(e.number(), 0);
    EXPECT_TRUE(e.description().contains(QStringLiteral("起始日期"))) << qPrintable(e.description());
}

// Unreadable text becomes a negative value instead of zero, so it cannot pass for an empty total.
Decimal decimalOf(const QString& text) { return Decimal::parse(text).value_or(Decimal(-1, 0)); }

// For one plate and one period: the income's and the expenses' row of the plate is the
// matching sum, and the kinds that share a ledger column add up to it.
TEST_F(Analysis, IncomeExpensesAndSumsAgreeWithTheLedger) {
    ZarvDBCall call;
    // Finds the plate's row by exact text. A plate without a row counts as zero, which agrees with
    // the sums, where nothing found is 0.00 too.
    const auto rowOf = [](const std::vector<Record>& rows, const char* prop, const QString& sn) {
        for (const Record& r : rows)
            if (r.text(QStringLiteral("SerialNumber")) == sn) return decimalOf(r.text(QLatin1String(prop)));
        return Decimal();
    };
    // Takes the first record unchecked; it relies on the sums giving one row even where nothing is
    // found.
    const auto sum = [](const auto& c, const char* prop) { return decimalOf(c.begin()->text(QLatin1String(prop))); };
    // Sums one ledger column for the first plate. The upper bound is the start of 1 April and is
    // excluded, so rows of 23:59 on 31 March are in and those of the following midnight are out.
    // The column name is put into the text because a placeholder can only stand for a value; SUM
    // over no rows is NULL and becomes zero.
    const auto ledger = [this](const char* column) {
        return Decimal::fromVariant(scalar(QStringLiteral("SELECT SUM(%1) FROM yzhs WHERE SerialNumber = ? AND "
                                                          "Dateon >= ? AND Dateon < ?")
                                               .arg(QLatin1String(column)),
                                           {kA1, kFrom, QStringLiteral("2024-04-01")}))
            .value_or(Decimal());
    };
    const Decimal rent = sum(call.AnBySNIn(kFrom, kTo, kA1), "SumFee");
    const Decimal fix = sum(call.AnFixBySNIn(kFrom, kTo, kA1), "FeeFix");
    const Decimal oil = sum(call.AnAddOilBySNIn(kFrom, kTo, kA1), "ZongE");
    const Decimal safety = sum(call.AnBuySafetyBySNIn(kFrom, kTo, kA1), "Price");
    const Decimal other = sum(call.AnOtherFeeBySNIn(kFrom, kTo, kA1), "Fee");
    const Decimal parts = sum(call.AnFittingsBySNIn(kFrom, kTo, kA1), "Price");
    const Decimal acc = sum(call.AnAccBySNIn(kFrom, kTo, kA1), "VZong");

    // First the report row against the single sum, kind by kind; parts are compared only here, as
    // they have no ledger row.
    EXPECT_EQ(rowOf(records(call.SNInSearch(kFrom, kTo)), "SumFee", kA1).toString(), rent.toString());
    EXPECT_EQ(rowOf(records(call.SNFixSearchIn(kFrom, kTo)), "FeeFix", kA1).toString(), fix.toString());
    EXPECT_EQ(rowOf(records(call.SNAddOilSearchIn(kFrom, kTo)), "ZongE", kA1).toString(), oil.toString());
    EXPECT_EQ(rowOf(records(call.SNSafetySearchIn(kFrom, kTo)), "Price", kA1).toString(), safety.toString());
    EXPECT_EQ(rowOf(records(call.SNOtherFeeSearchIn(kFrom, kTo)), "Fee", kA1).toString(), other.toString());
    EXPECT_EQ(rowOf(records(call.SNFitSearchIn(kFrom, kTo)), "Price", kA1).toString(), parts.toString());
    EXPECT_EQ(rowOf(records(call.SNAccSearchIn(kFrom, kTo)), "VZong", kA1).toString(), acc.toString());

    EXPECT_EQ(ledger("ZJ").toString(), rent.toString());
    // Worked through for March: feefix holds the repair's 120.50 and the 550 of accident and
    // violation, 670.50 together; fee holds 300.25 + 66.60 = 366.85; bxf holds the policy's 1500.
    EXPECT_EQ(ledger("feefix").toString(), (fix + acc).toString());
    EXPECT_EQ(ledger("fee").toString(), (oil + other).toString());
    EXPECT_EQ(ledger("bxf").toString(), safety.toString());
    EXPECT_EQ(rent.toString(), QStringLiteral("560"));  // not all zero
}

// Each desk's print shows the row it stored, also when both store before either prints;
// the rows stay until DeleteAnDrp, and amounts keep their exact value.
TEST_F(Analysis, TwoDesksPrintingAtOnceEachSeeTheirOwnRow) {
    // One slot per desk, and each run appends only to its own, so the two need no lock between
    // them.
    QStringList shown[2];
    atOnce(2, [&](int desk, const std::function<void()>& go) {
        go();
        ZarvDBCall call;
        const QString object = desk == 0 ? kA1 : QStringLiteral("所有车辆");
        // The last amount is the profit, and it is stored as handed in: 250000.3 less 1 to 6 would
        // be 249979.3, but the row must show the negative figure passed here.
        call.AddAndrp(object, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), QStringLiteral("250000.3"),
                      QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("-249979.3"));
        std::unique_ptr<db::Connection> c = raw();
        // Reads the print's rows through the catalog on a connection of its own, not through the
        // call object that stored them.
        std::unique_ptr<db::RowSet> rows = db::Catalog::instance().run(*c, QStringLiteral("AnDrpShow"), {});
        for (; !rows->eof(); rows->moveNext())
            shown[desk] << rows->value(QStringLiteral("AnObject")).toString() + u'|' +
                               Decimal::fromVariant(rows->value(QStringLiteral("HireIn")))->toFixed(2) + u'|' +
                               Decimal::fromVariant(rows->value(QStringLiteral("YingLi")))->toFixed(2);
    });
    // Each list must hold exactly one row, so a desk that also saw the other's row would fail
    // here.
    EXPECT_EQ(shown[0], QStringList{QStringLiteral("京A001|250000.30|-249979.30")});
    EXPECT_EQ(shown[1], QStringList{QStringLiteral("所有车辆|250000.30|-249979.30")});
    // Printing removes nothing: both rows are still there, and one DeleteAnDrp from a third call
    // object clears them both.
    EXPECT_EQ(count(QStringLiteral("AnObject")), 2);
    ZarvDBCall call;
    call.DeleteAnDrp();
    EXPECT_EQ(count(QStringLiteral("AnObject")), 0);
}

// A report row's amount the column cannot keep is refused naming the report's caption.
TEST_F(Analysis, AReportRowRefusesABadAmountByItsCaption) {
    // The cases take the first, the second and the last amount, so a caption shifted by one
    // position would show. Each value has three decimals and must be refused rather than rounded.
    const struct {
        int at;  // which of the eight amounts
        const char* value;
        const char* message;
    } cases[] = {
        {0, "0.005", "租赁收入最多只能有 2 位小数：“0.005”。"},
        {1, "1.001", "加油支出最多只能有 2 位小数：“1.001”。"},
        {7, "12.345", "毛利润最多只能有 2 位小数：“12.345”。"},
    };
    for (const auto& c : cases) {
        // The other seven amounts are valid, so the message can only come from the one replaced on
        // the next line.
        QVariantList amounts(8, QStringLiteral("1"));
        amounts[c.at] = QString::fromLatin1(c.value);
        ZarvDBCall call;
        const db::DbError e = errorOf([&] {
            call.AddAndrp(kA1, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), amounts[0], amounts[1],
                          amounts[2], amounts[3], amounts[4], amounts[5], amounts[6], amounts[7]);
        });
        EXPECT_EQ(e.description(), QString::fromUtf8(c.message));
        // A refused report leaves no row behind, which also keeps the table empty for the next
        // case.
        EXPECT_EQ(count(QStringLiteral("AnObject")), 0);
    }
}

}  // namespace
}  // namespace zarv::test

// Each method hands its arguments, in order, to parameters of the declared
// names, kinds and sizes: a text one character over a parameter's size is
// refused naming that parameter, a text of its size is not, and a text that is
// no number is refused by a number parameter. Contract numbers of 66
// characters fit every parameter that carries one.
#include "tests/data/hire/HireFixture.h"
#include "tests/support/ParameterCheck.h"

namespace zarv::test {
namespace {

int n(const QVariantList& a, int i) { return a.at(i).toInt(); }

std::vector<MethodCase> cases() {
    return {
        {"ShowOnHireR", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireR(s(a, 0)); }, {{"@R", Text, 30}}},
        {"ShowOnHireByDate", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireByDate(a[0], a[1], a[2]); },
         {{"@yy", Text, 30}, {"@mm", Text, 30}, {"@dd", Text, 30}}},
        {"ShowOnHireByDateR", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireByDateR(a[0], a[1], a[2], a[3]); },
         {{"@yy", Text, 30}, {"@mm", Text, 30}, {"@dd", Text, 30}, {"@R", Text, 30}}},
        {"ShowOnHireByDateOut", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireByDateOut(a[0]); },
         {{"@DateOffYuJu", Text, 30}}},
        {"ShowOnHireByDateOutR", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireByDateOutR(a[0], a[1]); },
         {{"@DateOffYuJu", Text, 30}, {"@R", Text, 30}}},
        {"ShowOnHireByCN", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireByCN(s(a, 0)); },
         {{"@CustomerNumber", Text, 50}}},
        {"ShowOnHireBySN", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireBySN(s(a, 0)); },
         {{"@SerialNumber", Text, 50}}},
        {"ShowOnHireByVN", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireByVN(s(a, 0)); },
         {{"@VehicleName", Text, 30}}},
        {"ShowOnHireByPactID", [](ZarvDBCall& c, const QVariantList& a) { c.ShowOnHireByPactID(s(a, 0)); },
         {{"@PactID", Text, 66}}},
        {"HireAddNoDriver",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.HireAddNoDriver(n(a, 0), n(a, 1), a[2], a[3], a[4], a[5], a[6], a[7], s(a, 8), a[9], s(a, 10), s(a, 11),
                               s(a, 12), a[13], a[14], a[15], a[16]);
         },
         {{"@CustomerID", Fixed},     {"@VehicleItemID", Fixed}, {"@DateOn", Text, 20},     {"@DateOffYuJu", Text, 20},
          {"@DateOn1", Text, 20},     {"@DateOffYuJu1", Text, 20}, {"@CGLS", Text, 10},     {"@CYL", Text, 10},
          {"@Descriptio", Text, 500}, {"@Deposit", Number},      {"@Pawn", Text, 20},       {"@PactID", Text, 66},
          {"@HireModal", Text, 10},   {"@HireFee", Text, 10},    {"@EmployeeName1", Text, 30}, {"@PCDD", Text, 100},
          {"@yj", Text, 100}}},
        {"HireAddDriver",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.HireAddDriver(n(a, 0), n(a, 1), a[2], a[3], s(a, 4), a[5], a[6], s(a, 7), a[8], s(a, 9), s(a, 10), s(a, 11),
                             a[12], a[13], a[14], a[15]);
         },
         {{"@CustomerID", Fixed},    {"@VehicleItemID", Fixed}, {"@DateOn", Text, 20},      {"@DateOffYuJu", Text, 20},
          {"@EmployeeName1", Text, 30}, {"@CGLS", Text, 10},    {"@CYL", Text, 10},         {"@Descriptio", Text, 500},
          {"@Deposit", Text, 10},    {"@Pawn", Text, 20},       {"@PactID", Text, 66},      {"@HireModal", Text, 10},
          {"@HireFee", Text, 10},    {"@PCDD", Text, 100},      {"@Driver", Text, 30},      {"@yj", Text, 10}}},
        {"ShowVeItemByID", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVeItemByID(s(a, 0)); },
         {{"@VehicleItemID", Integer}}},
        {"HireVehicleSearch", [](ZarvDBCall& c, const QVariantList& a) { c.HireVehicleSearch(s(a, 0)); },
         {{"@VehicleName", Text, 30}}},
        {"HireVehicleSearch1", [](ZarvDBCall& c, const QVariantList& a) { c.HireVehicleSearch1(s(a, 0)); },
         {{"@VehicleName", Text, 30}}},
        {"HireVehicleSearch1R", [](ZarvDBCall& c, const QVariantList& a) { c.HireVehicleSearch1R(s(a, 0), s(a, 1)); },
         {{"@VehicleName", Text, 30}, {"@Rshopname", Text, 30}}},
        {"VehicleSearchByTypeDZ", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleSearchByTypeDZ(s(a, 0)); },
         {{"@vehicletypename", Text, 50}}},
        {"VehicleSearchByTypeDZ1", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleSearchByTypeDZ1(s(a, 0)); },
         {{"@vehicletypename", Text, 50}}},
        {"ZuLinZhong", [](ZarvDBCall& c, const QVariantList& a) { c.ZuLinZhong(s(a, 0)); }, {{"@CustomerID", Integer}}},
        {"ShowCustomerOrder", [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrder(s(a, 0)); },
         {{"@CustomerID", Integer}}},
        {"ShowCustomerOrderHisR", [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisR(s(a, 0)); },
         {{"@Rshopname", Text, 940}}},
        {"ShowCustomerOrderHisByPactID",
         [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByPactID(s(a, 0)); }, {{"@PactID", Text, 66}}},
        {"ShowCustomerOrderHisByVehicleName",
         [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByVehicleName(s(a, 0)); },
         {{"@VehicleName", Text, 30}}},
        {"ShowCustomerOrderHisByCuNumber",
         [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByCuNumber(s(a, 0)); },
         {{"@CustomerNumber", Text, 50}}},
        {"ShowCustomerOrderHisBySerialNumber",
         [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisBySerialNumber(s(a, 0)); },
         {{"@SerialNumber", Text, 50}}},
        {"ShowCustomerOrderHisByDateInPCDD",
         [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByDateInPCDD(a[0], a[1], a[2]); },
         {{"@Date1", Text, 20}, {"@Date2", Text, 20}, {"@pcdd", Text, 50}}},
        {"ShowCustomerOrderHisByDateIn",
         [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByDateIn(a[0], a[1]); },
         {{"@Date1", Text, 20}, {"@Date2", Text, 20}}},
        {"ShowCustomerOrderHisByPCDD", [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByPCDD(a[0]); },
         {{"@pcdd", Text, 50}}},
        {"ShowCustomerOrderHisByDateX", [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByDateX(a[0]); },
         {{"@DateOff", Text, 20}}},
        {"ShowCustomerOrderHisByDateD", [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerOrderHisByDateD(a[0]); },
         {{"@DateOff", Text, 20}}},
        {"ShowCustomerByPactID", [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerByPactID(a[0]); },
         {{"@PactID", Text, 66}}},
        {"ShowVeItemByReHire", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVeItemByReHire(s(a, 0)); },
         {{"@PactID", Text, 66}}},
        {"ShowDateByReHire", [](ZarvDBCall& c, const QVariantList& a) { c.ShowDateByReHire(s(a, 0)); },
         {{"@PactID", Text, 66}}},
        {"HireIDSerachByPactID", [](ZarvDBCall& c, const QVariantList& a) { c.HireIDSerachByPactID(s(a, 0)); },
         {{"@PactID", Text, 66}}},
        {"ModifyHire",
         [](ZarvDBCall& c, const QVariantList& a) { c.ModifyHire(s(a, 0), n(a, 1), a[2], a[3], s(a, 4), s(a, 5)); },
         {{"@PactID", Text, 66}, {"@HireID", Fixed}, {"@DateOffYuJu", Text, 30}, {"@XHireFee", Text, 30},
          {"@yj", Text, 30}, {"@Descriptio", Text, 100}}},
        {"ModifyHireHis",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.ModifyHireHis(s(a, 0), a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], s(a, 9), a[10], a[11], a[12], a[13],
                             a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25]);
         },
         {{"@HireID", Integer},       {"@DateOn", Text, 30},     {"@DateOff", Text, 30},  {"@CGLS", Text, 50},
          {"@FGLS", Text, 50},        {"@CYL", Text, 20},        {"@FYL", Text, 30},      {"@Deposit", Text, 30},
          {"@Pawn", Text, 50},        {"@HireModal", Text, 10},  {"@HireFee", Text, 30},  {"@TFee", Text, 50},
          {"@DFee", Text, 50},        {"@DriverFee", Text, 20},  {"@CheSunFee", Text, 30}, {"@OilFee", Text, 50},
          {"@SumFee", Text, 100},     {"@Descriptio", Text, 100}, {"@SCF", Text, 100},    {"@JYF", Text, 100},
          {"@TSF", Text, 100},        {"@ZJF", Text, 100},       {"@BZF1", Text, 100},    {"@BZF2", Text, 100},
          {"@MS1", Text, 100},        {"@MS2", Text, 100}}},
        {"ModifyOnHireHis",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.ModifyOnHireHis(s(a, 0), a[1], a[2], a[3], a[4], a[5], a[6], a[7], s(a, 8), a[9], a[10], a[11]);
         },
         {{"@HireID", Integer}, {"@DateOn", Text, 30}, {"@DateOffYuJu", Text, 30}, {"@CGLS", Text, 50},
          {"@Cyl", Text, 50},   {"@yj", Text, 20},     {"@Deposit", Text, 30},     {"@Pawn", Text, 50},
          {"@HireModal", Text, 20}, {"@HireFee", Text, 30}, {"@Descriptio", Text, 100}, {"@PCDD", Text, 100}}},
        {"HireOutAsk", [](ZarvDBCall& c, const QVariantList& a) { c.HireOutAsk(s(a, 0)); }, {{"@HireID", Text, 20}}},
        {"AskAdd",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AskAdd(s(a, 0), n(a, 1), n(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7));
         },
         {{"@PactID", Text, 66}, {"@CustomerID", Fixed}, {"@VehicleItemID", Fixed}, {"@AskModal", Text, 50},
          {"@Reson", Text, 100}, {"@Descri", Text, 100}, {"@EmployeeName", Text, 30}, {"@HappenDate", Text, 30}}},
        {"AskSearchByPactID", [](ZarvDBCall& c, const QVariantList& a) { c.AskSearchByPactID(s(a, 0)); },
         {{"@PactID", Text, 66}}},
        {"ZHJS", [](ZarvDBCall& c, const QVariantList& a) { c.ZHJS(s(a, 0), a[1], a[2]); },
         {{"@CustomerNumber", Fixed}, {"@ZHYE", Number}, {"@jf", Number}}},
        {"ZHJS1", [](ZarvDBCall& c, const QVariantList& a) { c.ZHJS1(s(a, 0), a[1], a[2]); },
         {{"@CustomerNumber", Fixed}, {"@Account", Number}, {"@jf", Number}}},
        {"AddSKJL",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddSKJL(a[0], a[1], s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8));
         },
         {{"@Employee", Fixed}, {"@DateOn", Fixed}, {"@sk", Number}, {"@zl", Number}, {"@SKFS", Fixed},
          {"@CusBH", Fixed}, {"@CusName", Fixed}, {"@BH", Fixed}, {"@JLJF", Fixed}}},
        {"AddFKTX",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddFKTX(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8), s(a, 9));
         },
         {{"@htbh", Text, 66}, {"@jk", Number}, {"@yk", Number}, {"@dateon", Text, 50}, {"@Descri", Text, 200},
          {"@fkfs", Text, 50}, {"@bh", Text, 50}, {"@mc", Text, 50}, {"@phone", Text, 50}, {"@sn", Text, 50}}},
        {"AddDZYJ",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddDZYJ(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), a[5], a[6], a[7]);
         },
         {{"@HTBH", Fixed}, {"@BH", Fixed}, {"@DateOn", Fixed}, {"@DateOff", Fixed}, {"@MC", Fixed}, {"@yj", Number},
          {"@Descri", Fixed}, {"@sn", Fixed}}},
        {"ShowCustomerZFHisR", [](ZarvDBCall& c, const QVariantList& a) { c.ShowCustomerZFHisR(s(a, 0)); },
         {{"@R", Text, 40}}},
    };
}

class HireParameters : public HireFixture {};

TEST_F(HireParameters, EachArgumentGoesToItsParameterWithItsSizeAndKind) {
    checkEachParameter(cases(), QString());
}

TEST_F(HireParameters, TextValuesReachTheProcedureWithTheirLeadingBlanks) {
    ZarvDBCall call;
    EXPECT_EQ(ids(call.ShowOnHireR(QStringLiteral("城东店  "))), (QStringList{"80001", "80003"}));
    EXPECT_TRUE(call.ShowOnHireR(QStringLiteral("  城东店")).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisByPCDD(QStringLiteral(" 城西店")).isEmpty());
    EXPECT_EQ(ids(call.ShowCustomerOrderHisByPCDD(QStringLiteral("城西店 "))), QStringList{"80005"});
}

}  // namespace
}  // namespace zarv::test

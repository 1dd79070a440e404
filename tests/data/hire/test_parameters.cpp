// A text argument reaches its procedure as given, less its trailing blanks.
#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

class HireParameters : public HireFixture {};

TEST_F(HireParameters, TextValuesReachTheProcedureWithTheirLeadingBlanks) {
    ZarvDBCall call;
    EXPECT_EQ(ids(call.ShowOnHireR(QStringLiteral("城东店  "))), (QStringList{"80001", "80003"}));
    EXPECT_TRUE(call.ShowOnHireR(QStringLiteral("  城东店")).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisByPCDD(QStringLiteral(" 城西店")).isEmpty());
    EXPECT_EQ(ids(call.ShowCustomerOrderHisByPCDD(QStringLiteral("城西店 "))), QStringList{"80005"});
}

}  // namespace
}  // namespace zarv::test

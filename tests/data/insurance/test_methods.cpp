// The insurance methods as their table declares them: the command, the
// parameters in order with their types and sizes; what each read fills from the
// fixture's rows, a NULL column reading as an empty property; and where each
// argument of the insurer writes lands.
#include <functional>

#include "data/frame/MethodTable.h"
#include "platform/db/Catalog.h"
#include "tests/data/insurance/InsuranceFixture.h"
#include "tests/support/MethodTables.h"

namespace zarv::test {
namespace {

// Names at their columns' width: insurers, kinds and employees 30, customers and plates 50.
const DeclaredMethod kDeclared[] = {
    {"ShowSafetyByWN", "", "@SafetyName vw 30, @Phone vw 50"},
    {"ShowSafetyByName", "SafetySerachByName", "@SafetyName v 30"},
    {"ShowSafety", "SafetySerach", ""},
    {"RemoveSafety", "SafetyDelete", "@SafetyID w 20"},
    {"AddSafety", "",
     "@SafetyName w 30, @Address w 50, @PostID w 50, @Phone w 50, @Fax w 50, @Email w 50, @Contract w 30, "
     "@Descri v 100"},
    {"SafetySerach1", "SafetySerach1", "@SafetyID int 4"},
    {"ModifySafety", "SafetyUpdate",
     "@SafetyID w 20, @SafetyName w 30, @Address w 50, @PostID w 50, @Phone w 50, @Fax w 50, @Email w 50, "
     "@Contract w 30, @Descri w 100"},
    {"ShowSafetyType", "SafetyTypeSerach", ""},
    {"AddSafetyType", "SafetyTypeAdd", "@SafetyTypeName w 30"},
    {"BuySafety", "BuySafetyAdd",
     "@VehicleItemID w 10, @SafetyName w 30, @SafetyTypeName w 30, @DateOn w 10, @DateOff w 10, "
     "@EmployeeName w 30, @Price w 10, @Description w 100, @BaoDanID w 30, @bh w 30"},
    {"ShowBuySafeSerachByID", "BuySafetyShowByID", "@BuySafetyID int 10"},
    {"ShowBuySafeSerachByVehicleItem", "BuySafeSerachByVehicleItem", "@VehicleItemID int 10"},
    {"ShowBuySafeSerach", "BuySafetyShow", ""},
    {"ShowBuySafeSerachR", "BuySafetyShowR", "@R w 30"},
    {"ShowBuySafeSerachWN", "",
     "-, @DateOn1 date 0, @DateOn2 date 0, @VehicleName vw 30, @SerialNumber vw 50, @RshopName vw 50"},
    {"ShowBuySafeSerachByEm", "BuySafetyShowByEm", "@EmployeeName w 30"},
    {"ShowBuySafeSerachByDateIn", "BuySafetyShowByDateIn", "@DateOn w 25"},
    {"ShowBuySafeSerachByDateOut", "BuySafetyShowByDate", "@DateOn w 25"},
    {"ShowBuySafeSerachBySN", "BuySafetyShowBySerialNumber", "@SerialNumber w 50"},
    {"ShowBuySafeSerachBySafetyName", "BuySafetyShowBySafetyName", "@SafetyName w 30"},
    {"ShowBuySafeSerachBySafetyType", "BuySafetyShowBySafetyTypeName", "@SafetyTypeName w 30"},
    // Customer names 50; the cause 100 in the changes as in the adds.
    {"ModifyBuySafety", "BuySafetyUpdate",
     "@BuySafetyID int 0, @VehicleItemID int 4, @SafetyName w 30, @SafetyTypeName w 30, @DateOn w 50, "
     "@DateOff w 20, @EmployeeName w 30, @Price w 30, @Description w 100, @BaoDanID w 30"},
    {"DeleteBuySafety", "BuySafetyDelete",
     "@BuySafetyID int 0"},
    {"ShowAccidentC", "AccidentSerachC",
     ""},
    {"ShowAccidentCR", "AccidentSerachCR",
     "@R v 30"},
    {"ShowAccidentCWN", "",
"-, @HappenDate1 date 0, @HappenDate2 date 0, @SerialNumber vw 50, @CustomerName vw 50, "
     "@SafetyName vw 30, @RshopName vw 50"},
    {"ShowAccidentE", "AccidentSerach",
     ""},
    {"ShowAccidentER", "AccidentSerachR",
     "@R v 30"},
    {"ModifyAccidentC", "AccidentCUpdate",
     "@AccidentID w 10, @VehicleItemID w 10, @CustomerName w 50, @HappenDate w 50, @VLossLevel w 50, "
     "@PLossLevel w 50, @VLossMoney w 50, @PLossMoney w 50, @Site w 50, @Reason w 100, @PoliceSlant w 50, "
     "@CountSlant w 50, @SafetyName w 30, @Damage w 50, @Descri w 100, @PFJE w 100, @CE w 100, "
     "@DSZQK w 100, @DSZFY w 100, @QTQK w 100, @QTFY w 100, @CCF w 100, @TCF w 100, @QXF w 100, "
     "@BTF w 100, @SYF w 100, @QTF w 100, @ZF w 100"},
    {"ModifyAccidentE", "AccidentEUpdate",
     "@AccidentID w 10, @VehicleItemID w 10, @EmployeeName w 30, @HappenDate w 50, @VLossLevel w 50, "
     "@PLossLevel w 50, @VLossMoney w 50, @PLossMoney w 50, @Site w 50, @Reason w 100, @PoliceSlant w 50, "
     "@CountSlant w 50, @SafetyName w 30, @Damage w 50, @Descri w 100, @PFJE w 100, @CE w 100, "
     "@DSZQK w 100, @DSZFY w 100, @QTQK w 100, @QTFY w 100, @CCF w 100, @TCF w 100, @QXF w 100, "
     "@BTF w 100, @SYF w 100, @QTF w 100, @ZF w 100"},
    {"AddAccidentC", "AccidentCAdd",
     "@VehicleItemID w 10, @CustomerName w 50, @HappenDate w 50, @VLossLevel w 50, @PLossLevel w 50, "
     "@VLossMoney w 50, @PLossMoney w 50, @Site w 50, @Reason w 100, @PoliceSlant w 50, @CountSlant w 50, "
     "@SafetyName w 30, @Damage w 50, @VZong w 50, @Descri w 100, @PFJE w 100, @CE w 100, @DSZQK w 100, "
     "@DSZFY w 100, @QTQK w 100, @QTFY w 100, @CCF w 100, @TCF w 100, @QXF w 100, @BTF w 100, @SYF w 100, "
     "@QTF w 100, @ZF w 100, @bh w 100"},
    {"AddAccidentE", "AccidentEAdd",
     "@VehicleItemID w 10, @EmployeeName w 30, @HappenDate w 50, @VLossLevel w 50, @PLossLevel w 50, "
     "@VLossMoney w 50, @PLossMoney w 50, @Site w 50, @Reason w 100, @PoliceSlant w 50, @CountSlant w 50, "
     "@SafetyName w 30, @Damage w 50, @VZong w 50, @Descri w 100, @PFJE w 100, @CE w 100, @DSZQK w 100, "
     "@DSZFY w 100, @QTQK w 100, @QTFY w 100, @CCF w 100, @TCF w 100, @QXF w 100, @BTF w 100, @SYF w 100, "
     "@QTF w 100, @ZF w 100, @bh w 100"},
    {"RemoveAccidentC", "AccidentCDelete",
     "@AccidentID int 0"},
    {"RemoveAccidentE", "AccidentEDelete",
     "@AccidentID int 0"},
    {"ShowAccidentCByID", "AccidentSerachCByID",
     "@AccidentID int 10"},
    {"ShowAccidentEByID", "AccidentSerachByID",
     "@AccidentID int 10"},
    {"ShowAccidentEByWN", "",
"-, -, @HappenDate1 date 0, @HappenDate2 date 0, @SafetyName vw 30, @Name vw 50, "
     "@SerialNumber vw 50, @RshopName vw 50"},
    {"ShowAccidentEBySafety", "AccidentSerachBySafety",
     "@SafetyName c 30"},
    {"ShowAccidentCBySafety", "AccidentCSerachBySafety",
     "@SafetyName c 30"},
    {"ShowAccidentCByCu", "AccidentSerachByCu",
     "@CustomerName w 50"},
    {"ShowAccidentEByEm", "AccidentSerachByEm",
     "@EmployeeName c 30"},
    {"ShowAccidentEBySN", "AccidentSerachBySN",
     "@SerialNumber c 50"},
    {"ShowAccidentCBySN", "AccidentCSerachBySN",
     "@SerialNumber c 50"},
    {"ShowAccidentByTS", "AccidentTS",
     ""},
    {"ShowACustomer", "ACustomerSerach",
     ""},
    {"ShowACustomerByName", "ACustomerSerachByID",
     "@CustomerName v 50"},
};

// A row of the table holds the method's name, its command and its parameters as one text, so
// moving, renaming or resizing a parameter in the insurance table means changing the matching row
// here too. Order counts as much as names: AddSafety starts at @SafetyName, while ModifySafety has
// @SafetyID before it, which shifts each later argument by one place.
TEST(InsuranceMethods, EachRunsItsCommandWithItsParametersInOrder) {
    expectDeclared("InsuranceAccess", kDeclared);
}

// The insurer's add takes the fax before the e-mail, its procedure the e-mail first.
TEST(InsuranceMethods, TheInsurerAddProcedureTakesTheMailBeforeTheFax) {
    // AddSafety's row has @Fax fifth and @Email sixth; the procedure's list has Email fifth and
    // Fax sixth. Values handed over by position alone would swap the two, so this difference has
    // to be kept in mind when either list is edited.
    const db::Procedure* p = db::Catalog::instance().find(QStringLiteral("SafetyAdd"));
    // The assertion ends the test here when the catalog has no such procedure, so the next line
    // never reads through a null pointer.
    ASSERT_NE(p, nullptr);
    // Joining the names into one text checks number, spelling and order in one comparison: a
    // missing, extra or swapped parameter changes the text.
    EXPECT_EQ(p->params.join(u','), QStringLiteral("SafetyName,Address,PostID,Phone,Email,Fax,Contract,Descri"));
}

// It adds nothing to the fixture; it gives these tests a suite name of their own while they use
// the fixture's rows and helpers such as scalar, count and breakConnection.
class InsuranceReads : public InsuranceFixture {};

// The list leaves out Fax and Descri, although the insurer's add takes both. It serves all four
// insurer reads below, so a column added to one of them calls for a list of its own.
const QStringList kInsurerFilled = {"Address", "Contract", "Email", "ID", "Phone", "PostID", "SafetyName"};
// The west policy has no notes.
const QStringList kPolicyFound = {"BaoDanID",     "DateOff", "DateOn",         "EmployeeName", "ID",
                                  "Price",        "SafetyName", "SafetyTypeName", "SerialNumber", "VehicleName"};

// Policy reads differ in what they bring back, so their lists differ too. The full list and its
// two searches add BH, the read by ID adds VehicleItemID, and the read by vehicle item has neither
// SerialNumber nor VehicleName and so spells out its eight names. The remaining searches use the
// shared list as it stands.
TEST_F(InsuranceReads, ReadsFillTheirColumnsAndANullColumnReadsEmpty) {
    // The read by ID takes its key as text. The lambda below captures this string by value and so
    // keeps its own copy until the case is run.
    const QString west = QString::number(kPolicyWest);
    // A case pairs a method's name with a lambda that runs it on the call object it is given, then
    // the index of the record to look at, from 0, and the properties expected to be filled. The
    // combined search shows how arguments line up with the declared row: the leading false stands
    // at the dash, and "B7", in fifth place, goes to @SerialNumber.
    const std::vector<FilledCase> cases = {
        {"ShowSafety", [](ZarvDBCall& c) { return records(c.ShowSafety()); }, 1, kInsurerFilled},
        {"ShowSafetyByName", [](ZarvDBCall& c) { return records(c.ShowSafetyByName("人保")); }, 0, kInsurerFilled},
        {"ShowSafetyByWN", [](ZarvDBCall& c) { return records(c.ShowSafetyByWN("", "9551")); }, 1, kInsurerFilled},
        {"SafetySerach1", [](ZarvDBCall& c) { return records(c.SafetySerach1(QString::number(kInsurerBare))); }, 0,
         kInsurerFilled},
        {"ShowSafetyType", [](ZarvDBCall& c) { return records(c.ShowSafetyType()); }, 0, {"ID", "SafetyTypeName"}},
        {"ShowBuySafeSerach", [](ZarvDBCall& c) { return records(c.ShowBuySafeSerach()); }, 1,
         kPolicyFound + QStringList{"BH"}},
        {"ShowBuySafeSerachR", [this](ZarvDBCall& c) { return records(c.ShowBuySafeSerachR(kWest)); }, 0,
         kPolicyFound + QStringList{"BH"}},
        {"ShowBuySafeSerachWN", [](ZarvDBCall& c) { return records(c.ShowBuySafeSerachWN(false, {}, {}, {}, "B7", {})); },
         0, kPolicyFound + QStringList{"BH"}},
        {"ShowBuySafeSerachByID", [west](ZarvDBCall& c) { return records(c.ShowBuySafeSerachByID(west)); }, 0,
         kPolicyFound + QStringList{"VehicleItemID"}},
        {"ShowBuySafeSerachByVehicleItem",
         [](ZarvDBCall& c) { return records(c.ShowBuySafeSerachByVehicleItem(QString::number(kCarWest))); }, 0,
         {"BaoDanID", "DateOff", "DateOn", "EmployeeName", "ID", "Price", "SafetyName", "SafetyTypeName"}},
        {"ShowBuySafeSerachByEm", [](ZarvDBCall& c) { return records(c.ShowBuySafeSerachByEm("李四")); }, 0,
         kPolicyFound},
        {"ShowBuySafeSerachByDateIn",
         [](ZarvDBCall& c) { return records(c.ShowBuySafeSerachByDateIn(QStringLiteral("2025-03-14"))); }, 0,
         kPolicyFound},
        {"ShowBuySafeSerachByDateOut",
         [](ZarvDBCall& c) { return records(c.ShowBuySafeSerachByDateOut(QStringLiteral("2025-03-15"))); }, 1,
         kPolicyFound},
        {"ShowBuySafeSerachBySN", [this](ZarvDBCall& c) { return records(c.ShowBuySafeSerachBySN(kPlateWest)); }, 0,
         kPolicyFound},
        {"ShowBuySafeSerachBySafetyName",
         [](ZarvDBCall& c) { return records(c.ShowBuySafeSerachBySafetyName("人保财险")); }, 0, kPolicyFound},
        {"ShowBuySafeSerachBySafetyType",
         [](ZarvDBCall& c) { return records(c.ShowBuySafeSerachBySafetyType("商业险")); }, 0, kPolicyFound},
    };
    // The lambdas run only from here on. Those that capture this read the fixture's members at
    // that point, which works because the fixture lives until the test body has ended.
    expectFilled(cases);
}

// The expected texts are tied to the order in which the reads return the fixture's rows, so a
// changed sort order or a new row can break this test without any value being wrong.
TEST_F(InsuranceReads, ValuesComeBackTrimmedAndExact) {
    ZarvDBCall call;
    const Collection<Safety> insurers = call.ShowSafety();
    // The count is asserted before any item is taken, so a short result stops the test instead of
    // reading past its end.
    ASSERT_EQ(insurers.count(), 2);
    // The whole text is compared, so padding left at the end of a fixed-width column would make it
    // fail.
    EXPECT_EQ(insurers.item(1).getSafetyName().toString(), QStringLiteral("平安保险"));
    EXPECT_EQ(insurers.item(1).getID().toString(), QString::number(kInsurerFull));
    const Collection<BuySafety> policies = call.ShowBuySafeSerach();
    ASSERT_EQ(policies.count(), 3);
    // The price must come back without a filled-up decimal: "950.50" would not match.
    EXPECT_EQ(policies.item(1).getPrice().toString(), QStringLiteral("950.5"));
    // Only the ten characters of the date are accepted; a time of day after them would fail.
    EXPECT_EQ(policies.item(1).getDateOff().toString(), QStringLiteral("2024-12-31"));
    EXPECT_EQ(policies.item(1).getBH().toString(), QStringLiteral("BXF2024111"));
}

// Each argument of the insurer's add and change lands in its own column.
TEST_F(InsuranceReads, EachInsurerArgumentLandsInItsOwnColumn) {
    // The names stand in the order of AddSafety's arguments, fax before e-mail, so index i means
    // the same field here, in the values and in the call. Both loops below run to 8 and need all
    // three lists to keep that length.
    const char* const columns[] = {"SafetyName", "Address", "PostID", "Phone", "Fax", "Email", "Contract", "Descri"};
    const QStringList values = {"太平保险", "上海", "200000", "95589", "021-2", "tp@tp.cn", "钱七", "新签"};
    ZarvDBCall call;
    call.AddSafety(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]);
    // The new row is found by its name, so the name must not already be in the fixture's rows. An
    // empty ID means that no row carries the name, and the assertion then stops the test before
    // the columns are read.
    const QString id = scalar(QStringLiteral("SELECT SafetyID FROM safety WHERE SafetyName = ?"), {values[0]}).toString();
    ASSERT_FALSE(id.isEmpty());
    // A placeholder can stand for a value but not for a column name, so the name is put into the
    // statement's text and only the ID is bound.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM safety WHERE SafetyID = ?").arg(QLatin1String(columns[i])), {id})
                      .toString(),
                  values[i])
            << "add, " << columns[i];
    // Each value differs from the one added at the same index, so a column the change passed over
    // would still hold its old value and fail.
    const QStringList changed = {"太平财险", "杭州", "310000", "95590", "0571-3", "tpc@tp.cn", "孙八", "改签"};
    call.ModifySafety(id, changed[0], changed[1], changed[2], changed[3], changed[4], changed[5], changed[6],
                      changed[7]);
    // The rows are read by ID because the change has replaced the name that the first lookup used.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM safety WHERE SafetyID = ?").arg(QLatin1String(columns[i])), {id})
                      .toString(),
                  changed[i])
            << "change, " << columns[i];
}

// What the add takes, the change takes too: an insurer stored with values at the
// columns' full width can be changed to others as wide.
TEST_F(InsuranceReads, AnInsurerStoredAtFullWidthCanBeChanged) {
    // Fifty characters is the declared size of PostID, Phone, Fax and Email in both AddSafety and
    // ModifySafety, so the value fills the parameter exactly. If the size were lowered in one of
    // the two rows, the two methods would no longer accept the same data.
    const QString wide = QString(50, u'5');
    ZarvDBCall call;
    call.AddSafety(QStringLiteral("宽值保险"), QString(), wide, wide, wide, wide, QString(), QString());
    const QString id =
        scalar(QStringLiteral("SELECT SafetyID FROM safety WHERE SafetyName = ?"), {QStringLiteral("宽值保险")}).toString();
    ASSERT_FALSE(id.isEmpty());
    // The same length with another digit tells two failures apart from success: a value cut short
    // differs in length, and a change that did not run leaves the fives in place.
    const QString other = QString(50, u'6');
    call.ModifySafety(id, QStringLiteral("宽值保险"), QString(), other, other, other, other, QString(), QString());
    for (const char* column : {"PostID", "Phone", "Fax", "Email"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM safety WHERE SafetyID = ?").arg(QLatin1String(column)), {id})
                      .toString(),
                  other)
            << column;
}

// Nothing runs on an object whose connection failed; the readers give nothing.
TEST_F(InsuranceReads, AnObjectWhoseConnectionFailedRunsNothing) {
    // The connection is broken before the call object is built, so that this object is the one to
    // meet the failure. The assertion on DBConnected makes sure that the empty results below come
    // from that state.
    breakConnection();
    ZarvDBCall call;
    ASSERT_FALSE(call.DBConnected());
    // Four counts are added up, and as none can be negative, a sum of 0 means that each read came
    // back empty. With a working connection ShowSafety alone gives 2 and ShowBuySafeSerach 3.
    EXPECT_EQ(call.ShowSafety().count() + call.ShowSafetyByWN({}, {}).count() + call.ShowBuySafeSerach().count() +
                  call.ShowBuySafeSerachWN(false, {}, {}, {}, {}, {}).count(),
              0);
    // AddSafety hands back a value, and an invalid one is how the caller can tell that nothing was
    // run.
    EXPECT_FALSE(call.AddSafety("新公司", "", "", "", "", "", "", "").isValid());
    call.AddSafetyType("新险种");
    call.BuySafety(kCarEast, "平安保险", "交强险", "2025-01-01", "2025-12-31", "张三", "100", "", "PA-9", "BXF1");
    // The totals are those of the untouched fixture; a write that got through would make them 3, 2
    // and 4. They are read after the break, so count has to reach the database by a way that
    // breakConnection leaves working.
    EXPECT_EQ(count("safety"), 2);
    EXPECT_EQ(count("safetytype"), 1);
    EXPECT_EQ(count("BuySafety"), 3);
}

}  // namespace
}  // namespace zarv::test

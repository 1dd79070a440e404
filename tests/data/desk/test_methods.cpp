// The desk methods as their table declares them: the command, the parameters in
// order with their types and sizes; and what each read fills, a NULL column
// reading as an empty property.
#include <functional>

#include "data/frame/MethodTable.h"
#include "tests/data/desk/DeskFixture.h"
#include "tests/support/MethodTables.h"

namespace zarv::test {
namespace {

// The parameter runs shared by several rows are macros and not constants, so that the compiler can
// join them with the literals around them: the UpdateDC row is "@dcid w 50, ", this run, the
// vehicle run and a description in one string. A change here reaches both the add and the update
// row.
#define DC_PERSON \
    "@cname w 50, @age w 30, @Sex w 30, @jl w 30, @xl w 30, @sfz w 100, @jsz w 30, @address w 50, @phone w 30"
// Stands in four rows, the add and the update of both DC and SCar. The separating ", " belongs to
// the rows and not to the run, so a run must neither begin nor end with one.
#define CAR "@vn w 30, @sn w 100, @gmsj w 30, @fdjh w 30, @csh w 30, @color w 10"
#define OWNER "@cname w 50, @address w 50, @phone w 30"
// AddZX takes this run alone, ModifyZX puts its ID before it; the two therefore agree in order and
// widths.
#define ZX_VALUES "@lx w 120, @mc w 120, @Dateon w 25, @zxr w 15, @phone w 25, @descri w 120"
// Contract numbers at the width of the contracts (66), photo paths 255.
const DeclaredMethod kDeclared[] = {
    {"AddJiuYuan", "JiuYuanAdd",
     "@Customer w 50, @Phone w 50, @hireid w 66, @vehiclename w 50, @SerialNumber w 50, @jynr w 100, @cljg w 100, "
     "@employee v 100, @slsj w 30, @Descri v 100, @address v 100, @rshop v 30"},
    {"ShowJiuYuan", "JiuYuanSearch", ""},
    {"ShowJiuYuanByID", "JiuYuanSearchByID", "@JYID w 30"},
    {"ShowJiuYuanR", "JiuYuanSearchR", "@R w 30"},
    {"ShowJiuYuanByWN", "", "-, @DateFrom date 0, @DateTo date 0, @Customer vw 50, @Phone vw 50, @SerialNumber vw 50"},
    {"UpdateJY", "JYupdate",
     "@JYID w 30, @jynr w 100, @cljg w 100, @slsj w 50, @employee w 100, @Descri w 100, @address w 100, @rshop w 30"},
    {"DeleteJY", "JiuYuanDelete", "@JYID w 30"},
    {"AddTS", "TSAdd",
     "@Customer w 50, @address w 50, @Phone w 50, @tsnr w 100, @cljg w 100, @employee v 100, @slsj w 30, "
     "@khyj w 50, @Descri v 100"},
    {"UpdateTS", "TSUpdate",
     "@tsid w 50, @tsnr w 100, @cljg w 100, @employee v 100, @slsj w 30, @khyj w 50, @Descri v 100"},
    {"TSSearchByID", "TSSearchByID", "@TSID w 30"},
    {"TSSearchR", "TSSearchR", "@R w 30"},
    {"TSSearchByWN", "", "-, @DateFrom date 0, @DateTo date 0, @Customer vw 50, @Phone vw 50, @tsnr vw 100"},
    {"TSSearch", "TSSearch", ""},
    {"DeleteTS", "TSDelete", "@TSID w 30"},
    {"ModifyZX", "", "@zxid w 20, " ZX_VALUES},
    {"AddZX", "", ZX_VALUES},
    {"ShowZX", "ZXShow", ""},
    {"ShowZXID", "ZXShowbyid", "@zxID w 30"},
    {"ShowZXWN", "", "-, @DateFrom date 0, @DateTo date 0, @lx vw 120, @mc vw 120, @zxr vw 15, @phone vw 25"},
    {"DeleteZX", "zxDelete", "@zxID w 30"},
    {"AddDC", "DCAdd", DC_PERSON ", " CAR ", @descri w 100, @image1 w 255"},
    {"ShowDC", "DCSearch", ""},
    {"ShowDCByID", "DCSearchByID", "@DCID w 30"},
    {"UpdateDC", "DCUpdate", "@dcid w 50, " DC_PERSON ", " CAR ", @descri w 100"},
    {"DeleteDC", "DCDelete", "@dcid w 50"},
    {"AddSCar", "SCarAdd", OWNER ", " CAR ", @sj w 10, @descri w 100, @image1 w 255"},
    {"ShowSCar", "SCarSearch", ""},
    {"ShowSCarByID", "SCarSearchbyid", "@CarID w 30"},
    {"UpdateSCar", "SCarUpdate", "@scarid w 50, " OWNER ", " CAR ", @sj w 10, @descri w 100"},
    {"DeleteSCar", "scarDelete", "@scarid w 50"},
    {"AddPJ", "pjAdd", "@ywbh w 50, @cname w 50, @phone w 30, @yysj w 30"},
    {"ShowPJ", "pjSearch", ""},
    {"ShowPJByID", "pjSearchbyid", "@pjID w 30"},
    {"AddPJPC", "PJOK", "@pjid w 50, @sn w 50, @pcsj w 30, @jg w 30, @employee w 50, @ysje w 30, @descri w 100"},
    {"AddPJJS", "PJJS", "@ywbh w 50, @slsj w 30, @qyf w 50, @jscf w 30, @sumfee w 30, @xlzj w 100"},
    {"PJDelete", "PJDelete", "@pjid w 30"},
};
#undef DC_PERSON
#undef CAR
#undef OWNER
#undef ZX_VALUES

// Class, methods and commands are given as text, so the compiler does not notice a rename. The
// table has to be changed together with the methods it describes.
TEST(DeskMethods, EachRunsItsCommandWithItsParametersInOrder) { expectDeclared("DeskAccess", kDeclared); }

class DeskReads : public DeskFixture {};

using Read = std::function<std::vector<Record>(ZarvDBCall&)>;
// One read with what it is expected to fill. The reads return collections of different record
// types; each lambda turns its own into a vector of Record, so that one loop can check them all.
struct ReadCase {
    const char* what;
    Read read;
    // Property names in any order, since the loop sorts them: the single read of a seeker appends
    // Image1 after VN.
    QStringList filled;
};

// Shared by three rescue reads: the whole list, the one by ID and the one by customer must fill
// the same properties.
const QStringList kRescue = {"Address", "CLJG", "Customer", "Descri", "Employee", "HireID", "ID", "JYNR",
                             "Phone", "SLSJ", "SerialNumber", "VehicleName"};  // no shop: NULL
// Expected of all four complaint reads, whichever way they find the row.
const QStringList kComplaint = {"Address", "CLJG", "Customer", "Descri", "Employee", "ID", "Phone", "SLSJ", "TSNR"};
const QStringList kConsultation = {"DateOn", "Descri", "ID", "LX", "MC", "Phone", "ZXR"};
// The properties given in the insert below, plus the ID. Image1 is left out although the row has
// one, because the list read does not return it; the single read adds it to this list.
const QStringList kSeeker = {"CName", "ID", "Phone", "SN", "VN"};
const QStringList kUsedCar = {"CName", "ID", "Phone", "SJ", "SN", "VN"};
// The same for the list and the single read, because the order is only booked: plate, price and
// fees come with the dispatch and the settlement.
const QStringList kBooked = {"CName", "ID", "Phone", "YWBH", "YYSJ"};

// Each read on its last row: a rescue call without a shop, a complaint without an opinion,
// side-business rows with only a few values; the NULL properties empty, the others filled,
// the photo path only in the single reads.
TEST_F(DeskReads, ReadsFillTheirColumnsAndANullColumnReadsEmpty) {
    // The last argument, an invalid QVariant, is the shop left NULL, which is why kRescue names
    // none. The ID returned is what the single read below asks for.
    const int jy = addRescue(QStringLiteral("王五"), QStringLiteral("2024-05-03 10:00:00"), QVariant());
    // The content holds 服务, the part the TSSearchByWN case looks for; another text here would
    // leave that case without a row.
    const int ts = addComplaint(QStringLiteral("王五"), QStringLiteral("2024-05-03 10:00:00"), QStringLiteral("服务差"),
                                QVariant());
    const int zx = addConsultation(QStringLiteral("车型咨询"), QStringLiteral("轿车"), QStringLiteral("2024-05-03 10:00:00"));
    // Written straight into the tables and not through the Add methods, so that only the columns
    // named here get a value and the reads meet NULL in the others.
    insert(QStringLiteral("dc"), {{"CName", "赵六"}, {"Phone", "1"}, {"VN", "捷达"}, {"SN", "粤A1"}, {"Image1", "/tmp/a.jpg"}});
    insert(QStringLiteral("scar"), {{"CName", "钱七"}, {"Phone", "2"}, {"VN", "桑塔纳"}, {"SN", "粤A2"}, {"SJ", "面议"},
                                    {"Image1", "/tmp/b.jpg"}});
    insert(QStringLiteral("pj"), {{"YWBH", "YY20240503100000"}, {"CName", "孙八"}, {"Phone", "3"},
                                  {"YYSJ", "2024-05-04 09:00:00"}});
    // The condition is true for every row, so these three lookups rely on the row just inserted
    // being the only one in its table.
    const int dc = idOf(QStringLiteral("dc"), QStringLiteral("DCID"), QStringLiteral("1 = 1"), {});
    const int car = idOf(QStringLiteral("scar"), QStringLiteral("SCarID"), QStringLiteral("1 = 1"), {});
    const int pj = idOf(QStringLiteral("pj"), QStringLiteral("PJID"), QStringLiteral("1 = 1"), {});
    // The filtered reads pass false with empty dates and leave most filters blank, and must still
    // find the row: a blank filter does not narrow the search. The customer "王" has to find 王五, so
    // a part of the name is enough. The IDs are captured by value.
    const ReadCase cases[] = {
        {"ShowJiuYuan", [](ZarvDBCall& c) { return records(c.ShowJiuYuan()); }, kRescue},
        {"ShowJiuYuanByID", [jy](ZarvDBCall& c) { return records(c.ShowJiuYuanByID(jy)); }, kRescue},
        {"ShowJiuYuanByWN", [](ZarvDBCall& c) { return records(c.ShowJiuYuanByWN(false, {}, {}, "王", "", "")); },
         kRescue},
        {"TSSearch", [](ZarvDBCall& c) { return records(c.TSSearch()); }, kComplaint},
        {"TSSearchByID", [ts](ZarvDBCall& c) { return records(c.TSSearchByID(ts)); }, kComplaint},
        {"TSSearchR", [](ZarvDBCall& c) { return records(c.TSSearchR(QStringLiteral("城东店"))); }, kComplaint},
        {"TSSearchByWN", [](ZarvDBCall& c) { return records(c.TSSearchByWN(false, {}, {}, "", "", "服务")); },
         kComplaint},
        {"ShowZX", [](ZarvDBCall& c) { return records(c.ShowZX()); }, kConsultation},
        {"ShowZXID", [zx](ZarvDBCall& c) { return records(c.ShowZXID(QString::number(zx))); }, kConsultation},
        {"ShowZXWN", [](ZarvDBCall& c) { return records(c.ShowZXWN(false, {}, {}, "", "", "", "")); }, kConsultation},
        {"ShowDC", [](ZarvDBCall& c) { return records(c.ShowDC()); }, kSeeker},
        {"ShowDCByID", [dc](ZarvDBCall& c) { return records(c.ShowDCByID(dc)); }, kSeeker + QStringList{"Image1"}},
        {"ShowSCar", [](ZarvDBCall& c) { return records(c.ShowSCar()); }, kUsedCar},
        {"ShowSCarByID", [car](ZarvDBCall& c) { return records(c.ShowSCarByID(car)); }, kUsedCar + QStringList{"Image1"}},
        {"ShowPJ", [](ZarvDBCall& c) { return records(c.ShowPJ()); }, kBooked},
        {"ShowPJByID", [pj](ZarvDBCall& c) { return records(c.ShowPJByID(pj)); }, kBooked},
    };
    // One object serves all the cases in turn, so each read must also leave it fit for the next.
    ZarvDBCall call;
    for (const ReadCase& c : cases) {
        // Declared outside the lambda so that the rows are still there once errorOf has returned.
        std::vector<Record> got;
        const db::DbError e = errorOf([&] { got = c.read(call); });
        // An error ends the test here with its description, before the missing rows are reported
        // as a second, misleading failure.
        ASSERT_EQ(e.number(), 0) << c.what << ": " << qPrintable(e.description());
        // Needed before got.back(), which is undefined on an empty vector.
        ASSERT_FALSE(got.empty()) << c.what;
        // The case is const, so a copy is sorted. The sort is case-sensitive, capitals before
        // small letters: SLSJ comes before SerialNumber because L sorts before e.
        QStringList want = c.filled;
        want.sort();
        // QStringList compares by position, so filled() has to give its names in the same sorted
        // order. A missing property and a surplus one both fail, and a NULL column that reads as a
        // value shows up as a surplus name.
        EXPECT_EQ(filled(got.back()), want) << c.what;
    }
    // Blanks at both ends are trimmed.
    EXPECT_EQ(call.ShowJiuYuanByID(jy).item(1).getDescri().toString(), QStringLiteral("夜间"));
}

// Nothing runs on an object whose connection failed; the readers give nothing.
TEST_F(DeskReads, AnObjectWhoseConnectionFailedRunsNothing) {
    // Has to come before the object is made: DBConnected() is asked right after construction, with
    // no call in between that would connect.
    breakConnection();
    ZarvDBCall call;
    // Fatal, because on a working connection the two writes below would store rows.
    ASSERT_FALSE(call.DBConnected());
    // No count is negative, so a sum of 0 means that each of the five reads came back empty.
    EXPECT_EQ(call.ShowJiuYuan().count() + call.TSSearch().count() + call.ShowZX().count() +
                  call.ShowZXWN(false, {}, {}, {}, {}, {}, {}).count() + call.ShowPJ().count(),
              0);
    // Both writes carry complete values, number and time included, so it is the connection and not
    // a refused value that keeps the rows out. Neither may throw, as an exception would fail the
    // test.
    call.AddZX("车型咨询", "轿车", "2024-05-03 10:00", "李四", "1", "");
    call.AddPJ("YY1", "孙八", "3", "2024-05-04 09:00");
    // Counted by the fixture and not through the object under test, whose readers would give
    // nothing in either case.
    EXPECT_EQ(count("zx") + count("pj"), 0);
}

}  // namespace
}  // namespace zarv::test

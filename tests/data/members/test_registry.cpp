// The membership methods as the registry lists them: each runs its command
// with its parameters (name, type and the width of the column it feeds), and
// each reader fills every property it names from the column of that meaning.
// Writes put each argument into its own column.
#include <QSet>
#include <QSqlQuery>

#include "data/frame/MethodTable.h"
#include "platform/db/Catalog.h"
#include "platform/db/Command.h"
#include "tests/data/members/MembersFixture.h"

namespace zarv::test {
namespace {

// One expected row for RunTheirCommandsWithTheirParameters, which compares its three strings with
// the registry's entry of the same method. The comparison is exact in case, order and spacing, so
// the params text must be written just as described prints it. A change to a method's parameters
// needs the same change here.
struct Declared {
    const char* method;
    const char* command;  // a procedure's name; "" for a statement of the method's own
    const char* params;   // "name type size", comma-separated; text parameters as "name 50"
};

// The parameters of each method; text sizes are the widths of what they carry
// (customer numbers 50, contract numbers 66, employee names 30).
const Declared kDeclared[] = {
    {"ShowFKTX1", "", ""},
    {"ShowFKTX", "", "WHDate 30"},
    {"ShowFKTXByCBH", "", "WHDate 30, bh 50"},
    {"ShowFKTXByCBH1", "", "bh 50"},
    {"ShowFKTXByHBH", "", "WHDate 30, htbh 66"},
    {"ShowFKTXByHBH1", "", "htbh 66"},
    {"ShowFKTXByID", "", "fktxid integer"},
    {"ModifyFKTX", "ModifyFKTX", "FKTXID integer"},
    {"ShowFKJL", "", ""},
    {"ShowFKJLByTBH", "", "HTBH 66"},
    {"ShowFKJLByCBH", "", "BH 50"},
    {"ShowHireFeeYJ", "", "PactID 66"},
    {"ModifyFKTX1", "ModifyFKTX1", "HireFeeID 30, yj money"},
    {"ShowDTK", "DZYJSJ", ""},
    {"ShowDTKByCBH", "", "BH 50"},
    {"ShowDTKByHBH", "", "HTBH 66"},
    {"ShowDTKByID", "", "DZYJID integer"},
    {"ModifyDZYJ", "ModifyDZYJ", "DZYJID integer, tk money, tksj 30, wz 250, Descri 100"},
    {"DZYJJS", "DZYJJS", "DZYJID integer, tk money, tksj 30, wz 250"},
    {"ShowCustomerByAccount", "CustomerByAccount", ""},
    {"ShowCustomerByAccountByID", "CustomerByAccountbyid", "CustomerID integer"},
    {"QFUpdate", "QFUpdate", "CustomerID integer, Status 50"},
    {"AddHMD", "HMDAdd", "customernumber 50, reason 100, dateon 30, cljg 100, sshenhe 30, Descri 100"},
    {"HMDSearch", "HMDSearch", ""},
    {"HMDSearchByID", "HMDSearchByID", "HMDID integer"},
    {"UpdateHMD", "HMDUpdate", "hmdid integer, reason 100, dateon 30, cljg 100, shenhe 30, Descri 100"},
    {"CancelHMD", "HMDCancel", "hmdid integer, customernumber 50, dateoff 30, employee 30"},
    {"BLSearch", "BLSearch", ""},
    {"BLSearchByID", "BLSearchbyid", "HMDID integer"},
    {"BLSearchByWN", "", ""},
    {"UpdateBL", "BLUpdate",
     "hmdid integer, reason 100, dateon 30, dateoff 30, cljg 100, shenhe 30, employee 30, Descri 100"},
    {"DeleteBL", "BLDelete", "HMDID integer"},
    {"HMDInForce", "HMDInForce", "CustomerNumber 50"},
    {"ShowCustomersByJF", "CustomerSerachByJF", ""},
    {"ShowCustomersByJFID", "CustomerSerachByJFByID", "CustomerID integer"},
    {"ModifyJF", "JFUpDate", "CustomerID integer, Dis 50, CType 50, Status 50, Account money, JF 30, AccountRead money"},
    {"ModifyJFZHL", "ModifyJFZHL", "JFZHL 20"},
    {"ShowHY", "HYSerach", ""},
    {"ShowHYDep", "HYSerachDep", ""},
    {"ShowHYEnp", "HYSerachEnp", ""},
    {"AddCZJL", "AddCZJL", "JE money, DateOn 50, Employee 30, CusBH 50, CusName 100, Descri 100, bh 100"},
    {"ChZ", "ChZ", "CustomerNumber 50, ZHYE money"},
    {"ChZ1", "ChZ1", "CustomerNumber 50, Account money"},
    {"ShowCZJL", "", ""},
    {"ShowCZJLBH", "", "CusBH 50"},
    {"ModifyMM", "ModifyMM", "CustomerNumber 50, mm 100"},
    {"ModifyAcc", "ModifyAcc", "CustomerNumber 50, Account money"},
    {"IsInitialMM", "", "CustomerNumber 50"},
    {"VerifyMM", "", "CustomerNumber 50"},
    {"CheckMMPay", "", "CustomerNumber 50"},
    {"ShowZFJL", "", ""},
    {"ShowZFJLBH", "", "CusBH 50"},
    {"ShowZFJLDT", "", "d 30, d1 30"},
    {"ShowDTK1", "", ""},
    {"ShowDTKByCBH1", "", "BH 50"},
    {"ShowDTKByHBH1", "", "htBH 66"},
};

// Renders a parameter list in the notation of Declared::params, keeping the order of the vector. A
// parameter "@BH" of a text type with size 50 becomes "BH 50", and an integer "DZYJID" becomes
// "DZYJID integer". An entry whose name is null is left out instead of being printed as a blank.
QString described(const std::vector<Param>& params) {
    QStringList out;
    for (const Param& p : params) {
        if (!p.name) continue;
        QString name = QString::fromLatin1(p.name);
        // One leading @ is dropped, so the table can hold bare names whether or not the registry
        // writes the marker.
        if (name.startsWith(u'@')) name.remove(0, 1);
        // Integers and money show their kind in place of a size. Every other type falls through to
        // the last branch and shows name and size, without saying which type it is.
        if (p.type == db::ParamType::Integer)
            out << name + QStringLiteral(" integer");
        else if (p.type == db::ParamType::Currency)
            out << name + QStringLiteral(" money");
        else
            out << QStringLiteral("%1 %2").arg(name).arg(p.size);
    }
    // An empty list joins to an empty string, which equals the "" of the rows without parameters.
    return out.join(QStringLiteral(", "));
}

// Checks the table both ways. The loop asks that each declared method is registered with the
// command and parameters of its row, and the set comparison at the end asks that the subsystem
// registers no method the table lacks. A new membership method therefore needs a row in kDeclared
// before this test passes.
TEST(MembershipMethods, RunTheirCommandsWithTheirParameters) {
    QSet<QString> expected;
    for (const Declared& d : kDeclared) {
        // The name is collected before the lookup can end the test, and the set is compared with
        // the registered names after the loop.
        expected.insert(QLatin1String(d.method));
        const MethodEntry* m = findMethod(QLatin1String(d.method));
        // This has to be an assertion that stops the test, because the entry is dereferenced in
        // the following lines.
        ASSERT_NE(m, nullptr) << d.method;
        const bool procedure = m->def.kind == db::CommandKind::StoredProcedure;
        // For anything but a stored procedure the actual value is replaced by an empty string, so
        // the text of a statement is not compared. A "" in the table thus says that the method
        // runs no named procedure. If ModifyFKTX turned into a plain statement, the empty string
        // would no longer equal "ModifyFKTX" and the row would fail.
        EXPECT_EQ(procedure ? m->def.text : QString(), QLatin1String(d.command)) << d.method;
        EXPECT_EQ(described(m->argParams), QLatin1String(d.params)) << d.method;
    }
    QSet<QString> registered;
    // The registry also holds methods of other subsystems, so the entries are narrowed to this one
    // before the names are compared. As both sides are sets, the order of registration does not
    // matter.
    for (const MethodEntry& m : methodRegistry())
        if (qstrcmp(m.subsystem, "MembersAccess") == 0) registered.insert(QLatin1String(m.name));
    EXPECT_EQ(registered, expected);
}

// The paired names differ only in the case of "ByID". The table above uses the lower-case forms
// for two of its commands, and the catalog has to resolve both forms to an entry.
TEST(MembershipMethods, TheReportCommandsFindTheirProceduresUnderEitherSpelling) {
    for (const char* name : {"BLSearchByID", "BLSearchbyid", "CustomerByAccountByID", "CustomerByAccountbyid"})
        EXPECT_NE(db::Catalog::instance().find(QLatin1String(name)), nullptr) << name;
}

// Property -> column, as a reader binds them.
QStringList bindings(const MethodEntry& m) {
    // The caller must have checked that m.record is not null, since it is dereferenced here
    // without a test.
    QStringList out;
    // Each binding carries an index into the record's property list, which is turned back into the
    // property's name. The column is lowered, so the case used in the registry's column list has
    // no effect on the result, while the property keeps its own case.
    for (const ColumnBinding& b : parseColumns(*m.record, m.columns))
        out << QStringLiteral("%1=%2").arg(QLatin1String(m.record->props[b.property].name), b.column.toLower());
    // Sorting makes the result independent of the order in which the columns are listed. The order
    // is by character code, capitals before small letters, so "CLJG=cljg" and "CType=ctype" come
    // before "CustomerName=customername". The expected strings in kReads must follow the same
    // order.
    out.sort();
    return out;
}

// Methods that fill the same properties from the same columns share one row, so readers of one
// kind of record cannot drift apart without a failure.
struct Reads {
    std::vector<const char*> methods;
    const char* columns;  // "Property=column" of every property filled
};

// Compares the complete set of bindings of each listed reader. A property bound to another column
// fails, and so does one that is added or missing. ShowHireFeeYJ shows the narrow case, where the
// ID is the one property filled.
TEST(MembershipMethods, ReadersFillEachPropertyFromItsColumn) {
    const Reads kReads[] = {
        {{"ShowFKTX1", "ShowFKTXByCBH1", "ShowFKTXByHBH1", "ShowFKTXByID", "ShowFKJL", "ShowFKJLByTBH", "ShowFKJLByCBH"},
         "BH=bh, DateOn=dateon, Descri=descri, FKFS=fkfs, HTBH=htbh, ID=fktxid, JK=jk, MC=mc, Phone=phone, SN=sn, YK=yk"},
        {{"ShowDTK", "ShowDTKByCBH", "ShowDTKByHBH", "ShowDTKByID", "ShowDTK1", "ShowDTKByCBH1", "ShowDTKByHBH1"},
         "BH=bh, DateOff=dateoff, DateOn=dateon, Descri=descri, HTBH=htbh, ID=dzyjid, MC=mc, SN=sn, TK=tk, "
         "TKSJ=tksj, WZ=wz, YJ=yj"},
        {{"HMDSearch", "HMDSearchByID", "HMDInForce"},
         "Address=address, CLJG=cljg, CustomerName=customername, CustomerNumber=customernumber, DateOn=dateon, "
         "Descri=descri, ID=hmdid, Phone=phone, Reason=reason, ShenHe=shenhe"},
        {{"BLSearch", "BLSearchByID"},
         "Address=address, CLJG=cljg, CustomerName=customername, CustomerNumber=customernumber, DateOff=dateoff, "
         "DateOn=dateon, Descri=descri, Employee=employee, ID=hmdid, Phone=phone, Reason=reason, ShenHe=shenhe"},
        {{"ShowCustomersByJF", "ShowCustomersByJFID"},
         "Account=account, Address=address, CType=ctype, CustomerName=customername, CustomerNumber=customernumber, "
         "Discount=discount, Email=email, ID=customerid, JF=jf, LJGLS=ljgls, Phone=phone, Status=status"},
        {{"ShowCustomerByAccount", "ShowCustomerByAccountByID"},
         "Account=account, Address=address, CType=ctype, CustomerName=customername, CustomerNumber=customernumber, "
         "Descriptio=descriptio, ID=customerid, Phone=phone, ShenHe=shenhe, Status=status"},
        {{"ShowCZJL"}, "CusBH=cusbh, CusName=cusname, DateOn=dateon, Descri=descri, Employee=employee, ID=czjlid, JE=je"},
        {{"ShowZFJL"}, "BH=bh, CusBH=cusbh, CusName=cusname, DateOn=dateon, Employee=employee, ID=skjlid, SK=sk"},
        {{"ShowHireFeeYJ"}, "ID=hirefeeid"},
    };
    for (const Reads& r : kReads)
        for (const char* name : r.methods) {
            const MethodEntry* m = findMethod(QLatin1String(name));
            ASSERT_NE(m, nullptr) << name;
            // Both assertions must come before bindings, which follows the record pointer. A
            // failure here ends the whole test, so the methods after it in kReads are not looked
            // at in that run.
            ASSERT_NE(m->record, nullptr) << name;
            EXPECT_EQ(bindings(*m).join(QStringLiteral(", ")), QLatin1String(r.columns)) << name;
        }
}

// Walks the whole registry instead of the membership methods alone, so a reader of another
// subsystem that picks up the column fails as well.
TEST(MembershipMethods, NoReaderCarriesTheAccountPassword) {
    for (const MethodEntry& m : methodRegistry()) {
        // Entries without a record class or a column list have no bindings to parse.
        if (!m.record || !m.columns) continue;
        // compare returns 0 for equal names, so anything else passes. The whole name is compared
        // without regard to case: "mm" fails, while a longer name that merely contains these
        // letters does not.
        for (const ColumnBinding& b : parseColumns(*m.record, m.columns))
            EXPECT_NE(b.column.compare(QLatin1String("MM"), Qt::CaseInsensitive), 0) << m.name;
    }
}

// Each argument of a write in the column of its meaning, the values told apart.
class MembershipWrites : public MembersFixture {
protected:
    // Returns the first row of the query as trimmed texts. A NULL and an empty column both come
    // back as "". When no row matches, the list is empty and so differs from any expected list of
    // columns. The count given must equal the number of columns selected.
    QStringList row(const QString& sql, const QVariantList& values, int columns) const {
        // Declared ahead of the query, so it is destroyed after it and the query does not outlive
        // what it runs on.
        auto c = raw();
        QSqlQuery q = db::runStatement(*c, sql, values);
        QStringList out;
        if (q.next())
            for (int i = 0; i < columns; ++i) out << q.value(i).toString().trimmed();
        return out;
    }
};

// The values within a call differ from one another, so two arguments that change places show up as
// a wrong column. The rows are read back by plain SQL and not by the membership readers, which
// keeps a mistake in a reader from hiding one in a write.
TEST_F(MembershipWrites, PutEachArgumentInItsOwnColumn) {
    ZarvDBCall call;
    // The description holds a semicolon, a percent sign and a quote, characters with a meaning in
    // SQL, and has to come back unchanged.
    call.AddCZJL(QStringLiteral("12.5"), QStringLiteral("2024-05-03 09:05:07"), QStringLiteral("张三"),
                 QStringLiteral("C0801"), QStringLiteral("王五"), QStringLiteral("a;b%'"), QStringLiteral("SKD20240503090507"));
    // The amount is checked by the condition. If 12.5 had gone to another column, no row would be
    // found and the list would be empty.
    EXPECT_EQ(row(QStringLiteral("SELECT DateOn, Employee, CusBH, CusName, Descri, bh FROM czjl WHERE JE = 12.5"), {}, 6),
              (QStringList{"2024-05-03 09:05:07", "张三", "C0801", "王五", "a;b%'", "SKD20240503090507"}));

    call.AddHMD(QStringLiteral("C0803"), QStringLiteral("原因"), QStringLiteral("2024-05-03 09:30"), QStringLiteral("结果"),
                QStringLiteral("审核甲"), QStringLiteral("备注乙"));
    // The minute-only time "2024-05-03 09:30" is stored with seconds as "2024-05-03 09:30:00".
    // DateOff and Employee are not among the arguments and must stay empty. The reason in the
    // condition picks the row just added.
    EXPECT_EQ(row(QStringLiteral("SELECT Reason, DateOn, CLJG, ShenHe, Descri, DateOff, Employee FROM hmd "
                                 "WHERE CustomerNumber = 'C0803' AND Reason = '原因'"),
                  {}, 7),
              (QStringList{"原因", "2024-05-03 09:30:00", "结果", "审核甲", "备注乙", "", ""}));

    call.UpdateBL(kLifted, QStringLiteral("新原因"), QStringLiteral("2023-06-02"), QStringLiteral("2023-12-02 10:00"),
                  QStringLiteral("新结果"), QStringLiteral("审核丙"), QStringLiteral("解除丁"), QStringLiteral("新备注"));
    // CustomerNumber is read as well, because the update takes no such argument and has to leave
    // C0802 alone. The two dates differ, so an exchange of start and end would be seen, and the
    // bare date "2023-06-02" is stored as midnight.
    EXPECT_EQ(row(QStringLiteral("SELECT CustomerNumber, Reason, DateOn, DateOff, CLJG, ShenHe, Employee, Descri "
                                 "FROM hmd WHERE HMDID = ?"),
                  {kLifted}, 8),
              (QStringList{"C0802", "新原因", "2023-06-02 00:00:00", "2023-12-02 10:00:00", "新结果", "审核丙", "解除丁",
                           "新备注"}));

    call.ModifyDZYJ(QString::number(kHeld), QStringLiteral("450"), QStringLiteral("2024-05-03"), QStringLiteral("违章甲"),
                    QStringLiteral("备注丙"));
    // The status is read along with the written columns to show that this write leaves it empty.
    EXPECT_EQ(row(QStringLiteral("SELECT tksj, wz, Descri, status FROM dzyj WHERE DZYJID = ?"), {kHeld}, 4),
              (QStringList{"2024-05-03 00:00:00", "违章甲", "备注丙", ""}));
    // The sum is compared as a number, so the way the database prints money does not matter.
    // value(0) gives an empty text when the row is missing, where an index would go out of bounds.
    EXPECT_DOUBLE_EQ(amount(row(QStringLiteral("SELECT tk FROM dzyj WHERE DZYJID = ?"), {kHeld}, 1).value(0)), 450);
}

}  // namespace
}  // namespace zarv::test

// The page lists: their columns, the list-item key, sorting by a header click
// and what a double-click opens.
#include <QAction>
#include <QHash>
#include <array>
#include <memory>
#include <tuple>
#include <QHeaderView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "app/common/PageList.h"
#include "app/main/PageExport.h"
#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "data/frame/Method.h"
#include "data/records/Records.h"
#include "platform/excel/Workbook.h"
#include "tests/app/common/UnknownNames.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::frmMain;
using app::PageList;

// IDs count up from 1 in the order given, so the first row's key is "e1", the second's "e2", which
// the selection and double-click tests rely on. Only ID, EmployeeName and Phone are set; a test
// that needs a third property builds its records itself.
Collection<Employee> people(std::initializer_list<std::pair<const char*, const char*>> rows) {
    Collection<Employee> out;
    int id = 0;
    for (const auto& [name, phone] : rows) {
        Employee e;
        e.letID(QString::number(++id));
        e.letEmployeeName(QString::fromUtf8(name));
        e.letPhone(QString::fromUtf8(phone));
        out.add(e);
    }
    return out;
}

// Reads through the model's own row numbers, so the result is the order shown after any sort, not
// the order in which the records came in.
QStringList column(const PageList& l, int c) {
    QStringList out;
    for (int r = 0; r < l.records()->rowCount(); ++r) out << l.records()->text(r, c);
    return out;
}

// Sends a real mouse click rather than calling a sort method, so whether the header reacts at all
// is tested too. The list has to be resized and shown first, or the section has no usable
// position.
void clickHeader(PageList& l, int section) {
    QHeaderView* h = l.header();
    // The middle of the section is hit because a press near its edge is taken by QHeaderView as
    // the start of a column resize, not as a click.
    const int x = h->sectionViewportPosition(section) + h->sectionSize(section) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
}

TEST(ListKey, IsTheLetterEAndTheId) {
    EXPECT_EQ(app::toKey(17), QStringLiteral("e17"));
    EXPECT_EQ(app::toKey(0), QStringLiteral("e0"));
    EXPECT_EQ(app::toKey(QStringLiteral("70000")), QStringLiteral("e70000"));  // no 16-bit wrap
    // fromKey drops the first character whatever it is and does not check that digits follow: "x9"
    // gives "9" and "eab" gives "ab". A key of one character or none gives an empty id.
    const std::pair<const char*, const char*> back[] = {{"e17", "17"}, {"e", ""}, {"", ""}, {"x9", "9"}, {"eab", "ab"}};
    for (const auto& [key, id] : back) EXPECT_EQ(app::fromKey(QString::fromLatin1(key)), QString::fromLatin1(id)) << key;
}

TEST(PageListColumns, HeadersAndAlignmentFromTheTable) {
    const app::ListDef* def = app::findList(QStringLiteral("lstOtherFee"));
    ASSERT_NE(def, nullptr);
    const QVector<app::ListColumn> cols = def->listColumns();
    QStringList headers;
    // The alignment is folded into the header text as "(r)", so one comparison covers names, order
    // and alignment. Only the amount column carries it here.
    for (const app::ListColumn& c : cols) headers << c.header + (c.right ? QStringLiteral("(r)") : QString());
    EXPECT_EQ(headers, (QStringList{"编号", "车牌号", "费用名称", "产生时间", "金额(元)(r)", "经办人", "备注"}));
    // Just the number of columns is pinned for these wide lists; a column added to or dropped from
    // a declaration has to be followed here.
    const std::pair<const char*, int> counts[] = {{"lstVe", 28}, {"lstCusOrdHis", 28}, {"lstZF", 27}, {"lstAccE", 18},
                                                  {"lstEnp", 20}, {"lstDep", 16}, {"lstOnHire", 15}, {"lstEmployee", 14}};
    for (const auto& [name, n] : counts)
        EXPECT_EQ(app::findList(QString::fromLatin1(name))->listColumns().size(), n) << name;
}

// Builds records with IDs from 1, and the same remark in each. The amount is passed as text, so
// "10.5" reaches the model without going through a double.
Collection<OilAdd> refuellings(std::initializer_list<std::array<const char*, 3>> rows) {  // number, plate, amount
    Collection<OilAdd> out;
    int id = 0;
    for (const auto& [number, plate, amount] : rows) {
        OilAdd o;
        o.letID(QString::number(++id));
        o.letBH(QString::fromLatin1(number));
        o.letSerialNumber(QString::fromUtf8(plate));
        o.letZongE(QString::fromLatin1(amount));
        o.letDescri(QStringLiteral("备注"));
        out.add(o);
    }
    return out;
}

// A declared column whose property the records lack is a fault of the
// program, found at the first fill with the list's and the class's names,
// also when no row comes.
TEST(PageListDeclaration, AMisspeltPropertyFailsLoudly) {
    // The registry throws when a list name is declared twice, so the static makes the declaration
    // run once per process even if the test is repeated. The comma expression only turns the call
    // into a value the static can hold.
    static const bool declared = (app::PageRegistry::instance().list(
                                      {.name = "lstMisspelt", .columns = {{"车牌号", "SerialNumbr"}, {"备注", "Descri"}}}),
                                  true);
    ASSERT_TRUE(declared);
    std::unique_ptr<PageList> l(app::makeList(app::listDef(QStringLiteral("lstMisspelt"))));
    // One pass has a row and one has none; both must report the bad name, which shows that the
    // check depends on the declaration and not on reading a record.
    for (const Collection<OilAdd>& rows : {refuellings({{"N1", "京A1", "10"}}), Collection<OilAdd>()}) {
        // Made afresh in each pass, so a name seen with the filled list cannot satisfy the check
        // for the empty one.
        UnknownNames unknown;
        app::fillList(*l, rows);
        // The whole list is compared: the misspelt name comes exactly once, and the valid Descri
        // beside it is not reported.
        EXPECT_EQ(unknown.seen, QStringList{"lstMisspelt (OilAdd):SerialNumbr"}) << rows.count();
    }
    EXPECT_THROW(app::listDef(QStringLiteral("lstUndeclared")), std::logic_error);
}

// The page export as a declaration gives it: the number column under "编号",
// a column left out, another caption, an amount as money with its total,
// a column moved.
TEST(PageListDeclaration, TheExportFollowsTheColumnRows) {
    // This definition stays local and is never registered, so other tests do not see it. Five
    // columns are declared and four are exported: "单号" goes out as "编号", "备注" is dropped, "总金额" is
    // renamed, and "车牌", declared last, moves in front of "车牌号".
    const app::ListDef def{.name = "lstExported",
                           .columns = {app::col("单号", "BH").number(), {"车牌号", "SerialNumber"},
                                       app::col("备注", "Descri").leftOut(),
                                       app::col(">总金额", "ZongE").exportAs("金额(元)").amount().total(),
                                       app::col("车牌", "SerialNumber").exportedBefore("车牌号")},
                           .totalLabel = "合计"};
    app::RecordTableModel model(def.listColumns());
    // Properties are matched to columns by position, so both lists have to come from the same
    // definition.
    model.setRecords(refuellings({{"N1", "京A1", "10.5"}, {"N2", "京A2", "0.25"}}), def.properties());
    const excel::Sheet s = app::pageSheet(model, def);
    EXPECT_EQ(s.headers, (QStringList{"编号", "车牌", "车牌号", "金额(元)"}));
    // Two records and the totals row; the header row is not counted.
    ASSERT_EQ(s.rowCount, 3);
    // Rows count from 0 below the headers, so row 2 is the totals row. Its sum is 10.5 + 0.25 =
    // 10.75, with the label in the cell just left of it, and its number column stays empty.
    // Amounts are compared with excel::money values, so a plain number or text in their place
    // would not match.
    const struct {
        int row, column;
        QVariant value;
    } cells[] = {
        {0, 0, QStringLiteral("N1")},  {0, 1, QStringLiteral("京A1")},  {1, 2, QStringLiteral("京A2")},
        {0, 3, excel::money(Decimal::parse(QStringLiteral("10.5")).value())},
        {2, 2, QStringLiteral("合计")}, {2, 3, excel::money(Decimal::parse(QStringLiteral("10.75")).value())},
        {2, 0, QVariant()},
    };
    for (const auto& c : cells) EXPECT_EQ(s.cell(c.row, c.column), c.value) << c.row << ' ' << c.column;
}

// The page exports whose sheets name columns their own way, or leave some
// out: the file name proposed and the sheet's headers.
TEST(PageListDeclaration, PageExportsKeepTheirFileNamesAndHeaders) {
    // The headers are joined with ';' and compared exactly, blanks included: the "车牌号 " of lstZF
    // ends in a space that is part of the expected header.
    const struct {
        const char* list;
        const char* file;
        const char* headers;
    } cases[] = {
        {"lstDep", "个人客户信息表",
         "编号;客户名称;客户编号;所属网点;单位地址;邮编;电子邮件;手机;电话;客户类型;折扣率;账户金额(元);状态;录入时间;"
         "入会时间;审核人;备注"},
        {"lstEnp", "集体客户信息表",
         "编号;客户名称;客户编号;所属网点;负责人;地址;邮编;手机;电子邮件;电话;开户银行;账户;结构代码;联系人;客户类型;"
         "自驾折扣率;代驾折扣率;账户金额(元);状态;审核人;备注"},
        {"lstEmployee", "职员信息表", "编号;姓名;性别;位置;身份证;驾驶证;年审时间;地址;邮编;电话;手机;聘用时间;学历;岗位;备注"},
        {"lstRShop", "服务网络表", "编号;网络编号;名称;地址;邮编;电话;邮件;店长;备注"},
        {"lstHMD", "黑名单记录表", "编号;客户编号;客户名称;地址;联系电话;原因;处理结果;审核人;生效时间;备注"},
        {"lstTY", "退营车辆表",
         "编号;车辆厂牌;车辆型号;车牌号;状态;表公里数;颜色;购买日期;退营时间;价格;发动机号;车架号;备件;销售商;位置;经办人;"
         "座位数;备注"},
        {"lstVe", "车辆信息表",
         "编号;车辆厂牌;车辆型号;车牌号;状态;表公里数;颜色;购买日期;购买价格(元);发动机号;车身号;首次投保时间;车辆来源;备件;"
         "押金(元);日限制距离(公里);超距金额(元/公里);超时金额(元/小时);销售商;位置;经办人;年审时间;二级保养公里数;"
         "缴运管费日;审道路运输证时间;二级维护时间"},
        {"lstZF", "租金支付记录信息表",
         "编号;合同编号;客户编号;客户名称;车辆型号;车牌号 ;租车时间;还车时间;状态;所属分部;租车模式;押金(元);租金(元);"
         "续交租金(元);分期支付租金(元);司机费用(元);超时费用(元);超距费用(元);欠油费用(元);高速(元);上门送车费(元);"
         "事故救援费(元);停驶损失费(元);加速折旧费(元);备注费用1(元);备注费用2(元);费用总计(元);备注"},
        {"lstHX", "候选预定车辆表", "编号;候选预定编号;客户名称;车辆型号;取车时间;还车时间;预定分部;答复时间;状态;司机;经办人;备注"},
    };
    for (const auto& c : cases) {
        const app::ListDef* def = app::findList(QString::fromLatin1(c.list));
        ASSERT_NE(def, nullptr) << c.list;
        EXPECT_STREQ(def->exportFile, c.file) << c.list;
        // A model without records is enough, since the sheet's headers come from the columns and
        // the definition.
        const app::RecordTableModel empty(def->listColumns());
        EXPECT_EQ(app::pageSheet(empty, *def).headers.join(u';'), QString::fromUtf8(c.headers)) << c.list;
    }
}

// The data is chosen so that sorting as text would give another order: as text "100" comes before
// "20" and "3.5", and "2024-10-02" before "2024-9-30". An empty cell counts as lowest, so it is
// first ascending and last descending.
TEST(PageListSort, NumbersAndDatesByValueAndASecondClickReverses) {
    // The last argument switches sorting by header clicks on. A ">" before a caption right-aligns
    // that column and is not part of the caption.
    PageList l(QStringLiteral("t"), app::parseColumns("名称;>金额;日期"), true);
    l.resize(600, 300);
    l.show();
    Collection<Employee> rows;
    const char* data[][3] = {{"乙", "100", "2024-10-02"}, {"甲", "20", "2024-9-30 08:00:00"},
                             {"丙", "", "2024-09-30"},    {"丁", "3.5", ""}};
    int id = 0;
    for (const auto& d : data) {
        Employee e;
        // IDs follow the order of the data, so "乙" keeps ID 1 wherever a sort moves it; the key
        // check further down rests on this.
        e.letID(++id);
        e.letEmployeeName(QString::fromUtf8(d[0]));
        e.letPhone(QString::fromUtf8(d[1]));
        e.letNSSJ(QString::fromUtf8(d[2]));
        rows.add(e);
    }
    l.records()->setRecords(rows, {QStringLiteral("EmployeeName"), QStringLiteral("Phone"), QStringLiteral("NSSJ")});
    EXPECT_EQ(column(l, 0), (QStringList{"乙", "甲", "丙", "丁"}));  // unsorted until a header click

    clickHeader(l, 1);
    EXPECT_EQ(column(l, 1), (QStringList{"", "3.5", "20", "100"}));
    clickHeader(l, 1);
    EXPECT_EQ(column(l, 1), (QStringList{"100", "20", "3.5", ""}));
    // Clicking another column starts ascending again, although the last sort was descending. Both
    // spellings of 30 September are read as dates: the one without a time counts as midnight and
    // so comes before 08:00.
    clickHeader(l, 2);
    EXPECT_EQ(column(l, 2), (QStringList{"", "2024-09-30", "2024-9-30 08:00:00", "2024-10-02"}));

    // The order holds across a refill, and keys travel with their rows.
    l.selectRow(3);
    // Shown row 3 now holds the latest date, which belongs to "乙", the first record added. A key
    // taken from the row number would give "e4" instead of "e1".
    EXPECT_EQ(l.selectedKey(), QStringLiteral("e1"));
    EXPECT_EQ(l.records()->text(l.selectedRow(), 0), QStringLiteral("乙"));
    // Only two properties are given for three columns, so the date column, by which the list is
    // sorted at this point, has nothing to show. The refill must cope with that.
    l.records()->setRecords(people({{"戊", "1"}}), {QStringLiteral("EmployeeName"), QStringLiteral("Phone")});
    EXPECT_EQ(column(l, 0), QStringList{"戊"});
    EXPECT_EQ(l.records()->key(0), QStringLiteral("e1"));
    // The alignment value may also hold a vertical flag, so it is masked before the comparison.
    EXPECT_EQ(l.records()->data(l.records()->index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignRight,
              Qt::AlignRight);
}

// Columns take the width of their header or their widest text, whichever is
// more; a column the user resized keeps its width through a refill.
TEST(PageListColumns, SizedFromHeaderAndContentAndResizable) {
    PageList l(QStringLiteral("t"), app::parseColumns("审道路运输证时间;电话;备注"), true);
    l.resize(900, 200);
    l.show();
    const char* longName = "北京市朝阳区长城汽车租赁服务有限责任公司";
    // An empty property name leaves the first column without text, so its width can come from the
    // header alone.
    l.records()->setRecords(people({{"甲", "01085550001"}, {"乙", "2"}}), {"", "Phone", "EmployeeName"});
    const QFontMetrics fm(l.font());
    QHeaderView* h = l.header();
    EXPECT_GE(l.columnWidth(0), h->sectionSizeHint(0));  // a header wider than its texts
    // Strictly wider than the bare text, because a cell also needs its margins; an equal width
    // would cut the text off.
    EXPECT_GT(l.columnWidth(1), fm.horizontalAdvance(QStringLiteral("01085550001")));
    EXPECT_EQ(h->sectionResizeMode(1), QHeaderView::Interactive);

    l.records()->setRecords(people({{"丙", "1"}}), {"EmployeeName", "Phone", ""});
    // The same column had to hold eleven digits a moment ago. Being narrower than them now shows
    // that widths are worked out anew at a refill and not merely grown.
    EXPECT_LT(l.columnWidth(1), fm.horizontalAdvance(QStringLiteral("01085550001")));  // fits the new texts
    l.records()->setRecords(people({{longName, "1"}}), {"EmployeeName", "Phone", ""});
    EXPECT_GT(l.columnWidth(0), fm.horizontalAdvance(QString::fromUtf8(longName)));

    h->resizeSection(0, 60);  // as the user drags it
    l.records()->setRecords(people({{longName, "123456789012345"}}), {"EmployeeName", "Phone", ""});
    // The name still in this column needs far more than 60 pixels, so only the user's width can
    // explain the value. The next check shows that fixing one column leaves the others adjusting
    // themselves.
    EXPECT_EQ(l.columnWidth(0), 60);
    EXPECT_GT(l.columnWidth(1), fm.horizontalAdvance(QStringLiteral("123456789012345")));
}

// With sorting switched off the rows stay as they were filled. They are given as b, a, so that an
// ascending sort would be noticed.
TEST(PageListSort, ListsWithoutSortingIgnoreHeaderClicks) {
    PageList l(QStringLiteral("t"), app::parseColumns("名称;电话"), false);
    l.resize(400, 200);
    l.show();
    l.records()->setRecords(people({{"b", "2"}, {"a", "1"}}), {QStringLiteral("EmployeeName"), QStringLiteral("Phone")});
    clickHeader(l, 0);
    EXPECT_EQ(column(l, 0), (QStringList{"b", "a"}));
}

// Cells that a double sums wrongly (0.1 + 0.2), empty ones, text that is no
// number and values stored as numbers: the column's exact sum, and the
// export's totals row under that column.
TEST(PageListTotals, AColumnSumsExactlyAndTheExportWritesTheSumUnderIt) {
    app::RecordTableModel m(app::parseColumns("姓名;>金额;>押金"));
    Collection<Employee> rows;
    // The sum is 0.1 + 0.2 + 9999999999.90 - 0.05 + 0.1 = 10000000000.25. Empty, null and
    // non-numeric cells add nothing, blanks around a number are ignored, and text, Decimal and
    // double values may be mixed in one column.
    const std::pair<const char*, QVariant> data[] = {
        {"甲", QStringLiteral("0.1")},           {"乙", QStringLiteral("0.2")},
        {"丙", QString()},                       {"丁", QVariant()},
        {"戊", QStringLiteral("无")},            {"己", QStringLiteral(" 9999999999.90 ")},
        {"庚", QVariant::fromValue(Decimal(-5, 2))}, {"辛", 0.1},
    };
    for (const auto& [name, amount] : data) {
        Employee e;
        e.letEmployeeName(QString::fromUtf8(name));
        e.letPhone(amount);
        e.letNSSJ(QStringLiteral("1.005"));
        rows.add(e);
    }
    m.setRecords(rows, {QStringLiteral("EmployeeName"), QStringLiteral("Phone"), QStringLiteral("NSSJ")});
    EXPECT_EQ(m.sum(1).toString(), QStringLiteral("10000000000.25"));
    // Eight records of 1.005 each make 8.04; rounding each cell to two places before adding would
    // give another result.
    EXPECT_EQ(m.sum(2).toString(), QStringLiteral("8.04"));
    EXPECT_EQ(m.sum(0), Decimal());   // names are no numbers
    EXPECT_EQ(m.sum(3), Decimal());   // no such column
    EXPECT_EQ(m.sum(-1), Decimal());
    m.sort(1, Qt::DescendingOrder);   // the order shown does not count
    EXPECT_EQ(m.sum(1).toString(), QStringLiteral("10000000000.25"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xlsx"));
    // Each pair names a sheet column and the model column that feeds it. The row number takes
    // column A, so the name lands in B and the amount in C. The header is row 1, the eight records
    // are rows 2 to 9, and the total is row 10.
    excel::write(path, app::pageSheet(m, {{QStringLiteral("名称"), 0}, {QStringLiteral("金额"), 1}}, -1,
                                      {1, QStringLiteral("合计")}));
    QHash<QString, QString> c = readSheet(path);
    EXPECT_EQ(c.value("C1"), QStringLiteral("金额"));
    EXPECT_EQ(c.value("A9"), QStringLiteral("8"));
    EXPECT_EQ(c.value("B10") + u'=' + c.value("C10"), QStringLiteral("合计=10000000000.25"));
    // The totals row gets no running number, and nothing is written below it.
    EXPECT_FALSE(c.contains(QStringLiteral("A10")));
    EXPECT_FALSE(c.contains(QStringLiteral("A11")));
    // A total of a column the export leaves out has no row; nor has none.
    for (const app::ExportTotal& none : {app::ExportTotal{2, QStringLiteral("合计")}, app::ExportTotal{}}) {
        excel::write(path, app::pageSheet(m, {{QStringLiteral("名称"), 0}, {QStringLiteral("金额"), 1}}, -1, none));
        c = readSheet(path);
        // The last record's number is checked first, so the missing B10 cannot be explained by an
        // empty or unreadable sheet.
        EXPECT_TRUE(c.contains(QStringLiteral("A9")));
        EXPECT_FALSE(c.contains(QStringLiteral("B10")));
    }
}

// The money columns of a list go as numbers in the two-place format, and so
// does their total, in either totals row; other numbers and texts keep theirs.
TEST(PageListTotals, MoneyGoesAsANumberShowingTwoPlaces) {
    app::RecordTableModel m(app::parseColumns("姓名;>金额;>押金"));
    Collection<Employee> rows;
    for (const auto& [name, amount, held] : {std::tuple{"甲", "1250.5", "3"}, std::tuple{"乙", "3000", "4"},
                                             std::tuple{"丙", "无", "5"}}) {
        Employee e;
        e.letEmployeeName(QString::fromUtf8(name));
        e.letPhone(QString::fromUtf8(amount));
        e.letNSSJ(QString::fromUtf8(held));
        rows.add(e);
    }
    m.setRecords(rows, {QStringLiteral("EmployeeName"), QStringLiteral("Phone"), QStringLiteral("NSSJ")});
    // Only model column 1 is declared as money. "押金" is right-aligned and holds digits too, yet it
    // must stay as it is: neither alignment nor content makes a column money.
    m.showAmounts({1});
    const std::vector<app::ExportColumn> columns{{QStringLiteral("名称"), 0}, {QStringLiteral("金额"), 1},
                                                 {QStringLiteral("押金"), 2}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("money.xlsx"));
    const QString money = QString::fromUtf8(excel::kMoneyFormat);
    // The text flag expects a cell type in the sheet, and a number cell has none. "无" in the money
    // column stays text without the money format, the "3" of the column that is no money stays
    // text as well, and the row number is a number without a format.
    const struct {
        const char* ref;
        const char* value;
        bool text;
        bool money;
    } cells[] = {{"C2", "1250.5", false, true}, {"C3", "3000", false, true}, {"C4", "无", true, false},
                 {"D2", "3", true, false},      {"A2", "1", false, false},   {"B2", "甲", true, false}};
    // Reads the file anew at each call, so it has to follow the write it is meant to check. The
    // record cells must come out the same whichever kind of total is written; only the total's
    // place, value and format differ.
    const auto check = [&](const char* what, const char* totalRef, const char* totalValue, bool totalMoney) {
        QHash<QString, QString> types, formats;
        const QHash<QString, QString> c = readSheet(path, &types, &formats);
        for (const auto& e : cells) {
            const QString ref = QString::fromUtf8(e.ref);
            EXPECT_EQ(c.value(ref), QString::fromUtf8(e.value)) << what << " " << e.ref;
            EXPECT_EQ(!types.value(ref).isEmpty(), e.text) << what << " " << e.ref;
            EXPECT_EQ(formats.value(ref), e.money ? money : QString()) << what << " " << e.ref;
        }
        EXPECT_EQ(c.value(QString::fromUtf8(totalRef)), QString::fromUtf8(totalValue)) << what;
        EXPECT_EQ(formats.value(QString::fromUtf8(totalRef)), totalMoney ? money : QString()) << what;
    };
    // Three records fill rows 2 to 4, so the total is in row 5: 1250.5 + 3000 = 4250.5, with "无"
    // left out.
    excel::write(path, app::pageSheet(m, columns, -1, {1, QStringLiteral("合计")}));
    check("total under its column", "C5", "4250.5", true);
    // 3 + 4 + 5 = 12. The cells of this column are text in the sheet but are still summed, and the
    // total takes no money format because its column has none.
    excel::write(path, app::pageSheet(m, columns, -1, {2, QStringLiteral("合计")}));
    check("total of a column that is no money", "D5", "12", false);
    // This form of the totals row sets several sums next to each other instead of under their
    // columns: the first lands in B5, the second in D5. Each takes its format from the column it
    // sums, not from the one it stands under.
    excel::write(path, app::pageSheet(m, columns, std::vector<app::ExportSumLine>{{QStringLiteral("金额"), {1}},
                                                                                  {QStringLiteral("押金"), {2}}}));
    check("sums side by side", "B5", "4250.5", true);
    QHash<QString, QString> formats;
    EXPECT_EQ(readSheet(path, nullptr, &formats).value(QStringLiteral("D5")), QStringLiteral("12"));
    EXPECT_EQ(formats.value(QStringLiteral("D5")), QString());
}

class PageListTest : public AppTest {};

// Every page filled (with no rows, by a user at head office and one at a
// shop): each column of its lists shows a property that its record class
// has and that the filler's query fills (a column declared with its query's
// column list or its procedure's row left as they were would show empty),
// and no fill looked up a name its class lacks.
TEST_F(PageListTest, EveryPageColumnShowsAPropertyOfItsRecordClassThatItsQueryReads) {
    // The customer-number dialog that follows a page is not wanted here.
    const app::WindowOpener dialog =
        app::setWindowOpener(QStringLiteral("frmCuNumberInputPr"), [](const app::WindowContext&) {});
    // The properties the page's queries fill, by record class.
    QHash<QString, QSet<int>> read;
    // Puts the earlier watcher back when the test ends, also when an ASSERT returns early. The
    // callback holds a reference to the map above, so the map has to be declared first in order to
    // outlive it.
    struct Watching {
        ReadWatcher before;
        ~Watching() { watchReads(std::move(before)); }
    } watching{watchReads([&read](const RecordClass& cls, const std::vector<ColumnBinding>& filled) {
        QSet<int>& properties = read[QString::fromLatin1(cls.name)];
        for (const ColumnBinding& b : filled) properties.insert(b.property);
    })};
    QSet<QString> walked;
    for (const char* shop : {"总部", "东城店"}) {
        SCOPED_TRACE(shop);
        UnknownNames unknown;
        frmMain* m = mainFor(rightsText(), QString::fromUtf8(shop));
        ASSERT_NE(m, nullptr);
        for (const app::PageDef& p : app::pageTable()) {
            if (!app::pageFiller(QString::fromUtf8(p.name))) continue;  // a page not built yet
            // Starts empty for each page; otherwise a property filled by an earlier page's query
            // would hide a gap in this one's.
            read.clear();
            m->OpenPage(QString::fromUtf8(p.name));
            for (const char* name : p.lists) {
                const QString list = QString::fromLatin1(name);
                const app::RecordTableModel& model = *m->list(list)->records();
                // The class is known once a fill has handed records over, even when there were
                // none. A null here means that the page's filler never reached this list.
                const RecordClass* cls = model.recordClass();
                EXPECT_NE(cls, nullptr) << p.name << " " << name;
                if (!cls) continue;
                walked.insert(list);
                const QSet<int>& filled = read.value(QString::fromLatin1(cls->name));
                for (int c = 0; c < model.columnCount(); ++c) {
                    const QString property = model.columnProperty(c);
                    if (property.isEmpty()) continue;  // declared to show nothing
                    const int index = cls->indexOf(property);
                    EXPECT_GE(index, 0) << p.name << " " << name << " column " << c << " ("
                                        << qPrintable(model.columns()[c].header) << "): " << cls->name
                                        << " has no \"" << qPrintable(property) << "\"";
                    // A name the class lacks was already reported by the check above, so it passes
                    // here and is not reported twice.
                    EXPECT_TRUE(index < 0 || filled.contains(index))
                        << p.name << " " << name << " column " << c << " (" << qPrintable(model.columns()[c].header)
                        << "): the filler's query fills no \"" << qPrintable(property) << "\" of " << cls->name
                        << " (its column list or its procedure's row lacks it)";
                }
            }
        }
        EXPECT_TRUE(unknown.seen.isEmpty()) << qPrintable(unknown.seen.join(u' '));
    }
    app::setWindowOpener(QStringLiteral("frmCuNumberInputPr"), dialog);
    // Guards against a walk that proves nothing: each list of a page with a filler must really
    // have been examined, and not skipped for want of a record class.
    for (const app::PageDef& p : app::pageTable())
        if (app::pageFiller(QString::fromUtf8(p.name))) {
            for (const char* name : p.lists) EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name;
        }
}

// Goes through the main window as a user would, by tree node and mouse. Page filler and window
// opener are replaced, so the test needs no stored records and opens no real window.
TEST_F(PageListTest, DoubleClickOpensTheRowsWindowOrSaysWhyNot) {
    // The number passed is a right withheld, so this user may not change employees; the row's
    // window has to open all the same.
    frmMain* m = mainFor(rightsText({7}));  // 7: changing employees
    const app::Filler before = app::setPageFiller(QStringLiteral("汽修厂信息"), [](const app::FillContext& ctx) {
        // The middle column is given no property, so the second value goes to column 2.
        ctx.list("lstRepair").records()->setRecords(people({{"甲厂", "1"}, {"乙厂", "2"}}), {"EmployeeName", "", "Phone"});
    });
    QString seenKey;
    const app::WindowOpener opener = app::setWindowOpener(
        QStringLiteral("frmModifyRepair"), [&](const app::WindowContext& c) { seenKey = c.key; });

    m->nodeClicked(m->node(QStringLiteral("汽修厂信息")));
    PageList* l = m->list(QStringLiteral("lstRepair"));
    ASSERT_EQ(l->records()->rowCount(), 2);
    EXPECT_EQ(l->records()->text(1, 2), QStringLiteral("2"));
    m->listDoubleClicked(l);  // nothing selected
    EXPECT_EQ(shown(), QStringList{QStringLiteral("内容为空")});
    // Forgets the message of the click without a selection, so the check after the real
    // double-click sees only what that one caused.
    script->shown.clear();
    const QRect r = l->visualRect(l->records()->index(1, 0));
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(seenKey, QStringLiteral("e2"));
    EXPECT_TRUE(shown().isEmpty());
    app::setPageFiller(QStringLiteral("汽修厂信息"), before);
    app::setWindowOpener(QStringLiteral("frmModifyRepair"), opener);

    // What a list says without a selected row differs from list to list, and two of them say
    // nothing at all.
    struct Case {
        const char* list;
        QStringList said;
    } empties[] = {{"lstEmployee", {"内容为空"}}, {"lstAddOil", {"无信息记录"}}, {"lstJY", {}}, {"lstWZ", {}}};
    for (const Case& c : empties) {
        script->shown.clear();
        m->listDoubleClicked(m->list(QString::fromLatin1(c.list)));
        EXPECT_EQ(shown(), c.said) << c.list;
    }

}

// A record opens with its page's view right; the right to change it is the
// window's business (without it the window shows the record only).
TEST_F(PageListTest, DoubleClickNeedsThePagesViewRight) {
    const app::Filler before = app::setPageFiller(QStringLiteral("职员信息"), [](const app::FillContext& ctx) {
        ctx.list("lstEmployee").records()->setRecords(people({{"张三", "1"}}), {"EmployeeName"});
    });
    QStringList opened;
    const app::WindowOpener opener = app::setWindowOpener(
        QStringLiteral("frmEmployeeModify"), [&](const app::WindowContext& c) { opened << c.key; });
    // The second round withholds the right to change. Both rounds must pass the same key to the
    // opener, since only the page's view right decides whether the record opens.
    for (const bool mayChange : {true, false}) {
        frmMain* m = mainFor(mayChange ? rightsText() : rightsText({7}));  // 7: changing employees
        m->nodeClicked(m->node(QStringLiteral("职员信息")));
        m->list(QStringLiteral("lstEmployee"))->selectRow(0);
        m->listDoubleClicked(m->list(QStringLiteral("lstEmployee")));
    }
    EXPECT_EQ(opened, (QStringList{"e1", "e1"}));
    EXPECT_TRUE(shown().isEmpty());

    // The view right gone while the page shows: the record stays closed.
    frmMain* m = mainFor(rightsText());
    m->nodeClicked(m->node(QStringLiteral("职员信息")));
    m->list(QStringLiteral("lstEmployee"))->selectRow(0);
    // The page is already open and its row selected, so the refusal can only come from a check
    // made at the double-click itself.
    m->DisablePower(8);
    m->listDoubleClicked(m->list(QStringLiteral("lstEmployee")));
    app::setPageFiller(QStringLiteral("职员信息"), before);
    app::setWindowOpener(QStringLiteral("frmEmployeeModify"), opener);
    // Still the two openings from the loop; the refused click added none.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

TEST_F(PageListTest, SharedListKeepsItsSortAcrossPages) {
    frmMain* m = mainFor(rightsText());
    // Both pages show the same list widget and get the same rows, in an order that is neither
    // ascending nor descending, so an order lost on the page change would show.
    const auto fill = [](const app::FillContext& ctx) {
        ctx.list("lstOnHire").records()->setRecords(people({{"HT9", "9"}, {"HT10", "10"}, {"HT1", "1"}}),
                                                    {"EmployeeName", "Phone"});
    };
    const app::Filler a = app::setPageFiller(QStringLiteral("在租合同信息"), fill);
    const app::Filler b = app::setPageFiller(QStringLiteral("逾期合同信息"), fill);
    m->nodeClicked(m->node(QStringLiteral("在租合同信息")));
    PageList* l = m->list(QStringLiteral("lstOnHire"));
    l->sortByColumn(1, Qt::AscendingOrder);
    m->nodeClicked(m->node(QStringLiteral("逾期合同信息")));
    app::setPageFiller(QStringLiteral("在租合同信息"), a);
    app::setPageFiller(QStringLiteral("逾期合同信息"), b);
    // Sorted by value, 10 comes after 9; as text it would stand between 1 and 9.
    EXPECT_EQ(column(*l, 1), (QStringList{"1", "9", "10"}));
}

}  // namespace
}  // namespace zarv::test

// The rental contract prints, all over the contract row of HireCarDrp: the
// self-drive contract filled into the pre-printed form (drpHT), the hire form
// (drpHireCar), the handover sheet (drpHireCar1), the full contract
// (drpHireCar2), the inspection sheet (drpHireCarYCD) and the extension detail
// (drpHireCarRe). Captioned values come from the record builder; the ruled
// tables and the clauses are added below them as rows of text. The families of
// the open contracts and of the rental history, and the single-contract commands.
#include <QStringList>

#include "app/reports/Family.h"
#include "app/reports/PrintWindows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::hire {

namespace {

using report::Align;
using report::buildRecord;
using report::Control;
using report::ControlKind;
using report::count;
using report::Design;
using report::Font;
using report::label;
using report::line;
using report::RecordDef;
using report::Section;
using report::SectionKind;
using report::sum;
using report::textBox;
using report::Total;
using reports::field;
using reports::kEnv1;
using reports::kEnv2;
using reports::kEnv3;
using reports::Scope;

// kForm fills the pre-printed contract, kSmall sets table cells and clauses, and kHeading sets
// table headings and the paragraphs marked with #. addText reckons with 44 characters of kSmall to
// a line by default, so a larger size here needs a smaller charsPerLine there.
const Font kForm{QStringLiteral("宋体"), 12, false};
const Font kSmall{QStringLiteral("宋体"), 10.5, false};
const Font kHeading{QStringLiteral("宋体"), 12, true};
// The step from one table row to the next, and also the height of a table's heading. A cell's
// label is 40 lower than this, 290, which keeps its text clear of the rules above and below.
constexpr int kRow = 330;
constexpr int kTextLine = 320;  // a line of the small font with its leading

// A cell with no column to fill is left blank for the pen.
void blanksForThePen(Design& d) {
    // Works on the finished design, so it must run after buildRecord has turned the fields into
    // controls. A field declared with an empty column name arrives as a text box bound to nothing;
    // it becomes an empty label that keeps its place and size, so the caption beside it still has
    // room for handwriting. Text boxes with a column are not touched.
    for (Section& s : d.sections)
        for (Control& c : s.controls)
            if (c.kind == ControlKind::TextBox && c.field.isEmpty()) {
                c.kind = ControlKind::Label;
                c.text.clear();
            }
}

// A ruled table under what the section holds: a heading, then rows of cells
// (";" between the cells) over columns of the given widths.
void addTable(Design& d, SectionKind where, const QString& name, const QString& heading,
              const std::vector<int>& widths, const QStringList& rows) {
    // The section's height is taken as the bottom of what it already holds. The table starts 120
    // below it and the height is moved past the table at the end, so further calls on the same
    // section stack downwards in call order.
    Section& s = d.section(where);
    int y = s.height + 120;
    int n = 0;
    // Labels and rules draw their names from one counter: with the prefix lblCheck and a heading,
    // the heading is lblCheck1 and the first rule lblCheck2. The counter restarts with each call,
    // so two tables in one design need different prefixes to keep their control names apart.
    const auto id = [&name, &n] { return name + QString::number(++n); };
    if (!heading.isEmpty()) {
        s.controls.push_back(label(id(), heading, 0, y, d.width, kRow, kHeading));
        y += kRow;
    }
    // The table is as wide as its columns together, whatever the design's width is. For the check
    // list of the hire form that is 900 + 2200 + 3450 + 3450 = 10000, and the horizontal rules run
    // over exactly that length.
    int total = 0;
    for (int w : widths) total += w;
    const int top = y;
    for (const QString& row : rows) {
        s.controls.push_back(line(id(), 0, y, total, 0));
        // Splitting keeps empty parts, so a trailing semicolon stands for a blank last cell and a
        // leading one for a blank first cell. A row with too few cells leaves its remaining
        // columns blank, and cells beyond the widths are dropped. A semicolon can't be part of a
        // cell's text.
        const QStringList cells = row.split(u';');
        int x = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            // The text is inset by 60 at either side, so a column of 900 gives a label of 780 and
            // a width has to be well above 120. The row height is fixed: a text too long for its
            // column does not make the row grow, so widths must be chosen for the longest cell.
            if (int(i) < cells.size() && !cells[int(i)].isEmpty())
                s.controls.push_back(label(id(), cells[int(i)], x + 60, y + 20, widths[i] - 120, kRow - 40, kSmall));
            x += widths[i];
        }
        y += kRow;
    }
    // The bottom rule closes the last row. The upright rules come after the rows because their
    // length, y - top, is known only now: the handover sheet's 14 rows make them 14 * 330 = 4620
    // long. The loop draws the left edge of each column and the line after it the right edge of
    // the table.
    s.controls.push_back(line(id(), 0, y, total, 0));
    int x = 0;
    for (int w : widths) {
        s.controls.push_back(line(id(), x, top, 0, y - top));
        x += w;
    }
    s.controls.push_back(line(id(), total, top, 0, y - top));
    // Leaves 60 of space under the table and hands the new bottom on to the next call.
    s.height = y + 60;
}

// Paragraphs of the design's own wording, each on the lines it needs.
void addText(Design& d, SectionKind where, const QString& name, const QStringList& paragraphs, int charsPerLine = 44) {
    // Like addTable, this starts at the section's present height and moves it on, so the order of
    // the calls is the order on paper. The names are numbered from 1 in each call, hence a prefix
    // of its own for each block of one design.
    Section& s = d.section(where);
    int y = s.height + 60;
    int n = 0;
    for (const QString& p : paragraphs) {
        // A leading # marks a heading; it selects the bold font and is cut off before the text is
        // measured and printed. The check for an empty paragraph comes first because front() may
        // not be called on an empty string.
        const bool heading = !p.isEmpty() && p.front() == u'#';
        const QString t = heading ? p.mid(1) : p;
        // Rounds up to whole lines: 44 characters take (44 + 43) / 44 = 1 line and 45 take 88 / 44
        // = 2. An empty paragraph would give 0 and is raised to 1, so it leaves a blank line. The
        // count takes each character as equally wide, spaces and digits included, so it is an
        // estimate from the length and not a measurement of the text.
        const int lines = std::max<int>(1, int((t.size() + charsPerLine - 1) / charsPerLine));
        s.controls.push_back(
            label(name + QString::number(++n), t, 0, y, d.width, lines * kTextLine + 40, heading ? kHeading : kSmall));
        // A two-line paragraph has a label of 2 * 320 + 40 = 680 and moves y by 720, which leaves
        // 40 between it and the next one.
        y += lines * kTextLine + 80;
    }
    s.height = y;
}

// The self-drive contract: the values alone, at their places on the printed form.
Design contractForm() {
    // This design is put together control by control instead of through a RecordDef, since its
    // positions have to match paper that is already printed. No captions are added for the values;
    // moving a box here moves it off its blank on the form.
    Design d;
    d.name = QStringLiteral("drpHT");
    d.caption = QStringLiteral("自驾合同");
    d.environment = kEnv1;
    d.command = QStringLiteral("dbo_HireCarDrp");
    d.width = 9940;
    d.font = kForm;
    d.section(SectionKind::ReportFooter).height = 360;
    Section& s = d.section(SectionKind::Detail);
    // Must hold the lowest control: the extension clause starts at 13039 and is 680 high, so it
    // ends at 13719.
    s.height = 14925;
    // The days, the planned return and the start hour come from the contract printed; the
    // start's date and time take the room up to the next blank, on one line, and so do
    // the ID, phone and fax numbers and the address.
    const struct {
        const char* field;
        int left, top, width;
    } places[] = {
        {"customername", 2268, 1450, 1440}, {"address", 6333, 1450, 3600},   {"charter", 1568, 2000, 1440},
        {"contract", 4433, 2000, 1440},     {"card", 6333, 2000, 3000},      {"fax", 1234, 2500, 2600},
        {"dphone", 3968, 2500, 2500},       {"phone", 6586, 2500, 3000},     {"dbrname", 1284, 4500, 1440},
        {"dbrsfz", 6586, 4500, 3000},       {"dbrphone", 1284, 5002, 2500},  {"dbrmp", 6586, 5002, 3000},
        {"vehiclename", 533, 6503, 1440},   {"color", 2133, 6503, 900},      {"SerialNumber", 3535, 6503, 1440},
        {"moid", 5436, 6503, 1440},         {"bodyid", 7270, 6503, 1440},    {"dateon", 1134, 7070, 2760},
        {"cgls", 3968, 7070, 1440},         {"cyl", 6069, 7070, 1050},       {"zcts", 7937, 7070, 1134},
        {"dailyhirecharge", 1034, 7470, 1440}, {"monthhirecharge", 2802, 7470, 1440},
        {"monthhirecharge3", 4435, 7470, 1440}, {"monthhirecharge6", 6236, 7470, 1440},
        {"monthhirecharge12", 7933, 7470, 1440}, {"deposit", 6286, 8404, 1440}, {"hirefee", 2335, 8671, 1440},
        {"nian", 1134, 9338, 1140},         {"yue", 2268, 9338, 600},        {"ri", 3002, 9338, 600},
        {"shi", 3835, 9338, 600},
    };
    // The boxes are named by their place in the table, from txt1 for customername to txt32 for
    // shi, so inserting a row in the middle renames all the boxes after it. Each one reads its
    // column from d.command, which has to be set before this loop. The widths are bounded by the
    // neighbour on the same line: dateon starts at 1134 and is 2760 wide, ending at 3894, just
    // short of cgls at 3968.
    int n = 0;
    for (const auto& p : places)
        s.controls.push_back(textBox(QStringLiteral("txt") + QString::number(++n), QString::fromLatin1(p.field), d.command,
                                     p.left, p.top, p.width, 300, kForm));
    // These two clauses are printed as wording, unlike the values around them. This one starts at
    // 9733, below the date line, whose boxes end at 9338 + 300 = 9638.
    s.controls.push_back(label(QStringLiteral("lblClause4"),
                              QStringLiteral("四、承租方提前或延期还车的，按价目表及实际租用天数计收租金。"), 0, 9733,
                              8505, 600, kSmall));
    // Two lines of the small font are allowed for by hand here, with the same formula addText uses
    // for its labels.
    s.controls.push_back(label(QStringLiteral("lblExtension"),
                              QStringLiteral("租期届满仍需用车的，承租方应到出租方处续交租金；续租期间为本合同的一部分，"
                                             "担保人的担保责任继续有效。"),
                              0, 13039, 8505, 2 * kTextLine + 40, kSmall));
    return d;
}

Design hireForm() {
    // The order of the fields is the order on the sheet. Two columns are printed twice under
    // different captions: SerialNumber as the plate and as the rented car, postidj as the document
    // number and as the licence number. Four fields have no column (证件名称, 行驶证号, 综合服务 and 赠送里程);
    // they keep their captions and are left for handwriting.
    RecordDef r = reports::recordDesign(
        "drpHireCar", "车辆租赁细节表", kEnv1, "dbo_HireCarDrp",
        {field("车牌号", "SerialNumber"), field("合同编号", "pactid"), field("手写合同编号", "pawn"),
         field("客户名称", "customername"), field("联系电话", "dphone"), field("客户类型", "ctype"),
         field("折扣率", "discount"), field("证件名称", ""), field("证件号码", "postidj"),
         field("驾驶证号", "postidj"), field("住址", "address"), field("所属门店", "rshopname"),
         field("车型", "vehiclename"), field("出租车辆", "SerialNumber"), field("车辆颜色", "color"),
         field("行驶证号", ""), field("租车时间", "dateon"), field("租赁模式", "hiremodal"),
         field("驾驶方式", "hiremodal1"), field("司机", "driver"), field("预计租期(天)", "zcts"),
         field("日租金(元)", "rzj"), field("出车里程(千米)", "cgls"), field("出车油量(升)", "cyl"),
         field("超时费用(元/小时)", "hourpaiy"), field("里程限制(千米/天)", "limit"),
         field("超距费用(元/千米)", "unitpaiy"), field("预交款项(元)", "yj"), field("综合服务(元/天)", ""),
         field("赠送里程(千米/天)", ""), field("预交押金(元)", "deposit")});
    r.title = QStringLiteral("         租车单");
    // Two to a line: the longest caption and a date and time each print whole.
    r.perRow = 2;
    r.printTime = false;
    r.printTimeInHeader = true;
    Design d = buildRecord(r);
    // Needed here for the four fields without a column. It runs before the table is added, which
    // makes no difference to the table, as that consists of labels and lines.
    blanksForThePen(d);
    // The pair of tick boxes that the rows below take in through %1. QString::arg replaces all
    // occurrences of the marker, so one arg call fills both the hire and the return cell in rows
    // 03 to 06, while rows 07 to 10 have a fixed text for the hire and take the boxes for the
    // return alone.
    const QString boxes = QStringLiteral("□正常          □其他");
    // Twelve rows: the heading row, ten numbered items and the signatures. Items 01 and 02 end in
    // a semicolon, which leaves the return cell blank for the reading. The last row begins with
    // one, so its number cell is empty and the signatures stand under the three wider columns.
    addTable(d, SectionKind::Detail, QStringLiteral("lblCheck"), QStringLiteral("租车资料"), {900, 2200, 3450, 3450},
             {QStringLiteral("编号;项目;租车时确认;还车时确认"), QStringLiteral("01;里程确认;出车;"),
              QStringLiteral("02;油量确认;出车;"), QStringLiteral("03;仪表盘;%1;%1").arg(boxes),
              QStringLiteral("04;车灯;%1;%1").arg(boxes), QStringLiteral("05;雨刮;%1;%1").arg(boxes),
              QStringLiteral("06;外观;%1;%1").arg(boxes), QStringLiteral("07;轮胎（编号）;前左 前右 后左 后右 备胎;%1").arg(boxes),
              QStringLiteral("08;随车工具;千斤顶及工具一套;%1").arg(boxes), QStringLiteral("09;随车备件;故障警示牌;%1").arg(boxes),
              QStringLiteral("10;随车资料;随车手册;%1").arg(boxes),
              QStringLiteral(";请双方确认后签字;验车员：        客  户：;验车员：        客  户：")});
    return d;
}

Design handoverSheet() {
    // Both fields name a column, so this design needs no call of blanksForThePen.
    RecordDef r = reports::recordDesign("drpHireCar1", "车辆交接单", kEnv1, "dbo_HireCarDrp",
                                        {field("车牌号", "SerialNumber"), field("发车时实付金额", "yj")});
    r.title = QStringLiteral("车 辆 交 接 单");
    r.printTime = false;
    Design d = buildRecord(r);
    // Each item holds its name and the state expected at handover, and the appended semicolon adds
    // the blank cell for the state at return. The odometer already ends in a semicolon, so 里程表读数
    // becomes a name with two blank cells, one for each reading.
    QStringList rows{QStringLiteral("项目;交车前状态;还车后状态")};
    for (const char* item : {"里程表读数;", "行驶证;有", "随车手册;有", "车身漆面;完好", "底盘损伤;无", "备胎;有",
                             "轮胎扳手;有", "千斤顶;有", "警示牌;有", "水箱水;正常", "电瓶电量;正常", "机油;正常",
                             "燃油;满"})
        rows << QString::fromUtf8(item) + u';';
    addTable(d, SectionKind::Detail, QStringLiteral("lblItem"), QString(), {3300, 3300, 3400}, rows);
    // A table of its own, since the signatures need two halves of 5000 where the items have three
    // columns. It starts 180 below the last rule of the first table: 60 left by that call and 120
    // taken by this one.
    addTable(d, SectionKind::Detail, QStringLiteral("lblSign"), QString(), {5000, 5000},
             {QStringLiteral("出租方签字：;承租方签字："),
              QStringLiteral("交车时间：    年    月    日    时    分;还车时间：    年    月    日    时    分")});
    return d;
}

Design fullContract() {
    // The customer's name is printed both as 承租方 and as 姓名, and the column phone both as 手机 and as
    // 家庭电话. The six fields with an empty column name are written in by hand.
    RecordDef r = reports::recordDesign(
        "drpHireCar2", "汽车租赁合同", kEnv1, "dbo_HireCarDrp",
        {field("出租方", ""), field("承租方", "customername"), field("姓名", "customername"), field("手机", "phone"),
         field("身份证号", ""), field("驾驶证档案编号", ""), field("公司地址", ""), field("公司电话", ""),
         field("家庭住址", ""), field("家庭电话", "phone")});
    r.printTime = false;
    Design d = buildRecord(r);
    blanksForThePen(d);
    // The second paragraph is the heading of the first clause, whose content is the block of
    // leased values placed right below it. This call must therefore come before the block reads
    // the section's height.
    addText(d, SectionKind::Detail, QStringLiteral("lblTerms"),
            {QStringLiteral("双方经协商，就承租方自驾租用出租方车辆一事订立本合同，共同遵守。"),
             QStringLiteral("#一、租赁标的、租期及租金")});
    // The vehicle, the period and the rent of the contract printed.
    Section& s = d.section(SectionKind::Detail);
    // Caption and column pairs, laid out three to a line in this order: model, colour and plate on
    // the first line, then start, planned end and rent on the second.
    const struct {
        const char* caption;
        const char* field;
    } leased[] = {{"车型", "vehiclename"}, {"颜色", "color"},          {"车牌号", "SerialNumber"},
                  {"租期自", "dateon"},    {"至", "dateoffyuju"},      {"租金(元)", "hirefee"}};
    // Starts at the bottom left by the text above. One pair takes 900 for the caption and 2400 for
    // the value, 3300 in all, within a step of 3333.
    int x = 0, y = s.height, n = 0;
    for (const auto& l : leased) {
        // The number is raised here and used again for the text box in the next statement, so a
        // caption and its value share it, as lblLeased1 and txtLeased1 do.
        s.controls.push_back(label(QStringLiteral("lblLeased%1").arg(++n), QString::fromUtf8(l.caption), x, y, 900, kRow, kSmall));
        s.controls.push_back(textBox(QStringLiteral("txtLeased%1").arg(n), QString::fromLatin1(l.field), d.command, x + 900,
                                     y, 2400, kRow, kSmall));
        x += 3333;
        // After three pairs x is 3 * 3333 = 9999, which ends the line; the comma keeps both
        // assignments under the if. The sixth pair moves y below the second line as well, so the
        // block ends at 740 under its start. This relies on the number of pairs being a multiple
        // of three: with a seventh, y would still be at the top of the unfinished line when the
        // height is set.
        if (x >= 9999) x = 0, y += kRow + 40;
    }
    // Without this the following paragraphs would be laid over the leased values, because addText
    // starts from the height and not from the controls.
    s.height = y + 60;
    // Continues in the same section under the leased values. The underscores are part of the
    // wording: the odometer reading is written in on paper and is not taken from the contract row.
    addText(d, SectionKind::Detail, QStringLiteral("lblTermsA"),
            {QStringLiteral("交车时里程表读数：__________ 公里。"),
             QStringLiteral("#二、出租方权利和义务"),
             QStringLiteral("出租方交付技术状况良好、证照齐全的车辆；非承租方原因的保养与维修由出租方负担；协助承租方办理保险理赔；"
                            "租期内不出售该车。车辆使用中发生事故的责任由承租方承担；租金按月收取；还车后查实的交通违章罚款由承租方负担，"
                            "出租方自押金中留存一千元作为违章保证金，一个月后无违章记录的退还。"),
             QStringLiteral("#三、承租方权利和义务"),
             QStringLiteral("承租方随车携带证件，每日检查车况、轮胎、油料，自付燃油及通行费用，按时送检保养（新车首保）；遗失号牌的负担补办费用；"
                            "提供真实资料；按交接单所记状态还车；承担租期内的违章与车损；仅由约定的驾驶人驾驶，不酒后、不服药驾驶，不转租，"
                            "不改动里程表；发生事故及时报告；不涉水行驶；未经同意不自行修理，修理在出租方指定的修理厂进行。")});
    // From clause four on, the text goes into the report footer, which has its own height, so this
    // block starts at the footer's bottom and not below the clauses above. The deposit, the daily
    // limit and the charge per kilometre are blanks to write in. In the two signature lines the
    // spaces count as characters too; both stay under 44, so each keeps to one line.
    addText(d, SectionKind::ReportFooter, QStringLiteral("lblTermsB"),
            {QStringLiteral("#四、押金、租金及支付"),
             QStringLiteral("押金 ______ 元，还车结清后无息退还；租金预付，逾期每日按月租金的百分之三计收滞纳金；租金包含车辆使用费。"),
             QStringLiteral("#五、行驶里程限制"),
             QStringLiteral("每日限行 ______ 公里，超出部分每公里 ______ 元，还车时结清。"),
             QStringLiteral("#六、车辆保险"),
             QStringLiteral("车辆已投保相应险种；出险后按保险规定修理理赔，承租方负担折旧费及保费上浮部分，并在两个月内提交理赔单证；"
                            "小额损失可不经保险公司协商解决。"),
             QStringLiteral("#七、交通事故"),
             QStringLiteral("发生事故承租方应保护现场、及时报警并通知出租方，按责任承担损失及车辆折旧费。"),
             QStringLiteral("#八、车辆失窃"),
             QStringLiteral("车辆失窃的，承租方应立即报案并通知出租方，按保险赔付以外的损失予以赔偿。"),
             QStringLiteral("#九、合同终止与违约责任"),
             QStringLiteral("承租方提前解约的，支付剩余租金百分之三十的违约金，最少一千元；拖欠租金超过十日的，出租方可解除合同收回车辆；"
                            "逾期还车的，按双倍租金计收。"),
             QStringLiteral("#十、全部合同  十一、争议的解决  十二、合同生效"),
             QStringLiteral("车辆交接单为本合同附件；合同的变更须以书面形式；争议依法向人民法院起诉解决；本合同自双方签字之日起生效，"
                            "一式两份，双方各执一份。"),
             QStringLiteral("出租方（盖章）：                        承租方（签字）："),
             QStringLiteral("授权代表：                              日期：")});
    return d;
}

Design inspectionSheet() {
    // Four columns from the contract row and no blank field, so blanksForThePen is not called here
    // either.
    RecordDef r = reports::recordDesign("drpHireCarYCD", "验车单", kEnv1, "dbo_HireCarDrp",
                                        {field("车牌号码", "SerialNumber"), field("车辆品牌", "vehiclename"),
                                         field("客户手机", "phone"), field("车辆颜色", "color")});
    r.title = QStringLiteral("车辆检验单");
    r.printTime = false;
    Design d = buildRecord(r);
    // Three semicolons make a name and three empty cells, to be filled in at hire, at return and
    // as a remark.
    QStringList rows{QStringLiteral("项目;租车时;还车时;备注"), QStringLiteral("外观（车身图示）;;;"),
                     QStringLiteral("随车工具;;;"), QStringLiteral("随车备件;;;")};
    // Adds ten condition rows, each with the same prefix 车况： before the item.
    for (const char* item : {"车灯", "机油", "冷却液", "雨刮", "离合", "变速箱", "音响", "喇叭", "刹车", "电瓶"})
        rows << QStringLiteral("车况：") + QString::fromUtf8(item) + QStringLiteral(";;;");
    // The closing row uses the same four columns for signatures and dates, without regard to the
    // column headings. With it the table has 4 + 10 + 1 = 15 rows and is 15 * 330 = 4950 high.
    rows << QStringLiteral("客户签字：;日期：;验车员签字：;日期：");
    addTable(d, SectionKind::Detail, QStringLiteral("lblInspect"), QString(), {3000, 2300, 2300, 2400}, rows);
    return d;
}

Design extensionDetail() {
    // Reads the command HireCarRe, which is registered below over the same procedure as
    // dbo_HireCarDrp but on the third environment. The columns are thus those of the contract row,
    // with dateoffyuju printed as the date the hire is extended to.
    RecordDef r = reports::recordDesign(
        "drpHireCarRe", "续租赁细节表", kEnv3, "HireCarRe",
        {field("合同编号", "pactid"), field("客户名称", "customername"), field("模式", "hiremodal"),
         field("车辆名称", "vehiclename"), field("车牌号", "SerialNumber"), field("颜色", "color"),
         field("日租金(元)", "dailyhirecharge"), field("周租金(元)", "weekhirecharge"),
         field("月租金(元)", "monthhirecharge"), field("日距离限制", "limit"), field("折扣率", "discount"),
         field("租车日期", "dateon"), field("续租至", "dateoffyuju"), field("出车公里数", "cgls"),
         field("出车油量", "cyl"), field("押金(元)", "deposit"), field("出车天数", "zcts"), field("租金(元)", "hirefee"),
         field("备注", "descriptio"), field("经办人签章", ""), field("客户签章", "")});
    r.title = QStringLiteral("车辆续租细节表");
    // The contract number on a line of its own, the two dates two to a line.
    r.perRow = 3;
    // The number of fields on each line, in field order. The entries add up to the 21 fields
    // above: 1 for the contract number, 2 for customer and mode, 3 for the car, 3 for the rents,
    // and so on to the 2 signatures. A field added or removed above needs the matching entry
    // changed here, or the fields after it slide onto other lines.
    r.lines = {1, 2, 3, 3, 2, 2, 2, 2, 1, 1, 2};
    Design d = buildRecord(r);
    // Turns the two signature fields, which have no column, into blanks.
    blanksForThePen(d);
    return d;
}

// The inquiries of one contract, counted.
Design inquiries() {
    RecordDef r = reports::recordDesign(
        "drpAskByPactID", "逾期询问表", kEnv3, "AskByPactID",
        {field("合同编号", "PactID"), field("客户编号", "CustomerNumber"), field("客户名称", "CustomerName"),
         field("车牌号", "SerialNumber"), field("询问方式", "AskModal"), field("经办人", "EmployeeName"),
         field("询问时间", "HappenDate"), field("逾期原因", "Reson"), field("备注", "Descri")});
    // Counts over AskID, which is not among the printed fields, so the procedure has to return
    // that column as well.
    r.totals = {count("AskID", "记录数:")};
    r.pageNumbers = true;
    return buildRecord(r);
}

// A settled contract with its readings and fees; no print time.
Design settledContract() {
    // The days come from the column pawn here, while the hire form prints a column of that name as
    // the handwritten contract number. The two designs read different procedures, EndHireByID here
    // and HireCarDrp there, so a column name can't be carried over from one design to the other
    // without checking.
    RecordDef r = reports::recordDesign(
        "drpHirePrintByPactID", "车辆租赁记录", kEnv2, "EndHireByPactID",
        {field("合同编号", "pactid"), field("客户名称", "customername"), field("车辆名称", "vehiclename"),
         field("车牌号", "SerialNumber"), field("颜色", "color"), field("租车时间", "dateon"),
         field("还车时间", "dateoff"), field("出车公里数", "cgls"), field("回车公里数", "fgls"), field("出车油量", "cyl"),
         field("回车油量", "fyl"), field("出车天数", "pawn"), field("押金(元)", "deposit"), field("租金(元)", "hirefee"),
         field("司机费用(元)", "driverfee"), field("超时费用(元)", "tfee"), field("超距费用(元)", "dfee"),
         field("车损费用(元)", "chesunfee"), field("燃料费用(元)", "oilfee"), field("其他费用(元)", "otherfee"),
         field("费用总计(元)", "sumfee"), field("备注", "descriptio")});
    r.pageNumbers = true;
    r.printTime = false;
    return buildRecord(r);
}

// The family's criteria, in this order.
enum OnHireCriterion : int {
    // The values are positions in f.criteria of onHire(), counted from 0: OnHireByContract is 0
    // and OnHireAll is 6. onHireDialog() stores them as the family of its options, so a criterion
    // inserted or moved there has to be inserted or moved here too, or an option would print
    // another list.
    OnHireByContract, OnHireByCustomer, OnHireByModel, OnHireByPlate, OnHireDue, OnHireOverdue, OnHireAll
};

// The open contracts by number, customer, model, plate, due or overdue today, or all.
reports::Family onHire() {
    using reports::column;
    // The columns and the total given here are common to all criteria of the family. The total
    // counts hireid, which is not a printed column, so each procedure has to return it.
    reports::Family f{kEnv2, "在租车辆表",
                      {column("合同编号", "pactid", Align::Left, 3000), column("客户名称", "customername", Align::Left, 1500),
                       column("车牌号", "SerialNumber", Align::Left, 1400), column("租车时间", "dateon", Align::Left, 2600),
                       column("还车时间", "dateoffyuju", Align::Left, 2600), column("押金(元)", "deposit", Align::Right, 1100),
                       column("租金(元)", "hirefee", Align::Right, 1100)},
                      {count("hireid", "记录总数:")}};
    // The contract numbers and the dates whole on their line: wider than the upright page.
    f.width = 10900;
    // A member written without field names gives scope, command, procedure and design, in that
    // order. Each criterion has a single member for Scope::All, as this family has no date scopes.
    // The due list passes today as three integers, matched by position to yy, mm and dd; the
    // overdue list passes it as one date. Neither has a value for the user to enter. The procedure
    // names are used as spelled, OnHireSerach included, so correcting the spelling here alone
    // would break the calls.
    f.criteria = {
        {.value = "PactID text 100", .members = {{Scope::All, "OnHireByPactID", "OnHireSerachByPactID", "drpOnHireByPactID"}}},
        {.value = "CustomerNumber text 50",
         .groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "OnHireByCN_Grouping", "OnHireSerachByCN", "drpOnHireByCN"}}},
        {.value = "vehiclename text 100", .members = {{Scope::All, "OnHireByVN", "OnHireSerachByVN", "drpOnHireByVN"}}},
        {.value = "SerialNumber text 50", .members = {{Scope::All, "OnHireBySN", "OnHireSerachBySN", "drpOnHireBySN"}}},
        // Due back today, and overdue at today.
        {.members = {{.scope = Scope::All,
                      .command = "OnHireByDate",
                      .procedure = "OnHireSerachByDate",
                      .design = "drpOnHireByDate",
                      .params = "yy integer, mm integer, dd integer",
                      .args = {{reports::ArgKind::TodayYear}, {reports::ArgKind::TodayMonth}, {reports::ArgKind::TodayDay}}}},
         .caption = "到期车辆表"},
        {.members = {{.scope = Scope::All,
                      .command = "OnHireByDateOut",
                      .procedure = "OnHireSerachByDateOut",
                      .design = "drpOnHireByDateOut",
                      .params = "dateoffyuju date",
                      .args = {{reports::ArgKind::Today}}}},
         .caption = "超期车辆表",
         .title = "逾期车辆表"},
        {.members = {{Scope::All, "OnHireByAll", "OnHireSerach", "drpOnHireByAll"}}},
    };
    return f;
}

// The family's criteria that the dialog prints, in this order (the groupings no
// dialog offers come after them).
enum RentalHistoryCriterion : int {
    // Positions in f.criteria of rentalHistory(), from HistoryAll at 0 to HistoryOnePlate at 6.
    // The four groupings without a dialog option take 7 to 10 and have no name here; a new
    // criterion for the dialog has to go before them in both places.
    HistoryAll, HistoryModels, HistoryOneModel, HistoryCustomers, HistoryOneCustomer, HistoryPlates, HistoryOnePlate
};

// The settled contracts: all, by model, by customer and by plate, each of all of
// them or of one, over the four scopes of the return date; the one-plate rows on
// the second environment. The prints of all models, customers or plates count
// and sum each group.
reports::Family rentalHistory() {
    using reports::column;
    // The first environment holds for the whole family, except where a criterion sets its own, as
    // the one-plate criterion does. The two totals close the list as a whole; the totals of a
    // group are set separately through groupTotals.
    reports::Family f{kEnv1, "租车记录报表",
                      {column("合同编号", "pactid", Align::Left, 1450), column("车牌号", "SerialNumber", Align::Left, 1400),
                       column("租车时间", "dateon", Align::Left, 2900), column("还车时间", "dateoff", Align::Left, 2900),
                       column("费用总计", "sumfee", Align::Right, 1050), column("备注", "descriptio", Align::Left, 1200)},
                      {count("hireid", "租车记录总数:"), sum("sumfee", "租金总计(元):")}};
    // This is the sum of the six columns: 1450 + 1400 + 2900 + 2900 + 1050 + 1200 = 10900.
    // Widening a column means raising it too.
    f.width = 10900;  // the dates whole on their line
    // Names the date parameters: DateOff for the after and before scopes, Date1 and Date2 for the
    // range. The members that spell out their own params use the same names, so a change here has
    // to be made there as well.
    f.dates("DateOff", "Date1", "Date2");
    // The totals per group, shared by the criteria that list all models, all customers or all
    // plates, and by the last grouping.
    const std::vector<Total> each{count("hireid", "租车记录数"), sum("sumfee", "租金(元)")};
    const auto model = QStringLiteral("车辆租车记录报表");
    const auto customers = QStringLiteral("客户租车记录");
    // The criteria offered by the dialog have a member for each of the four scopes. Procedures are
    // shared between members: CustomerOrderHisByDateOffD serves both the plain list and the list
    // by model, and CustomerOrderHisByVehicleNameDrp serves groupings by model, customer and
    // plate. What tells such members apart is the command name and the group field, so a command
    // name must not be reused even where the procedure is the same.
    f.criteria = {
        {.members = {{.scope = Scope::All,
                      .command = "HireHisPactIDAll",
                      .procedure = "CustomerOrderHisPactID",
                      .design = "drpHireHisPactID",
                      .title = "全部租车记录报表"},
                     {Scope::After, "HireHisPactIDD", "CustomerOrderHisByDateOffD", "drpHireHisPactIDD"},
                     {Scope::Before, "HireHisPactIDX", "CustomerOrderHisByDateOffX", "drpHireHisPactIDX"},
                     {Scope::Between, "HireHisPactIDIn", "CustomerOrderHisByDateOffIn", "drpHireHisPactIDIn"}},
         .caption = "全部租车记录报表(合同编号)",
         .title = "租车记录报表"},
        {.groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{.scope = Scope::All,
                      .command = "Command4_Grouping",
                      .procedure = "CustomerOrderHisByVehicleNameDrp",
                      .design = "drpHireHisByVeName",
                      .adjust =
                          [](report::ListDef& l) {
                              // Replaces the totals for this one member, to print their captions
                              // with full-width colons. The assignment discards the family's list,
                              // so both totals are stated again; leaving one out would drop it
                              // from this print.
                              l.totals = {count("hireid", "租车记录总数："), sum("sumfee", "租金总计(元)：")};
                          }},
                     {Scope::After, "HireHisVeNameAllD_Grouping", "CustomerOrderHisByDateOffD", "drpHireHisVeNameAllD"},
                     {Scope::Before, "HireHisVeNameAllX_Grouping", "CustomerOrderHisByDateOffX", "drpHireHisVeNameAllX"},
                     {Scope::Between, "HireHisVeNameAllIn_Grouping", "CustomerOrderHisByDateOffIn", "drpHireHisVeNameAllIn"}},
         .groupTotals = each,
         .caption = model},
        // One model: the after and before calls take the date first.
        {.value = "VehicleName text 100",
         .groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "Command7_Grouping", "CustomerOrderHisVehicleNameDrp", "drpHireHisVeName"},
                     {.scope = Scope::After,
                      .command = "HireHisVeNameD_Grouping",
                      .procedure = "CustomerOrderHisByVeNameDateOffD",
                      .design = "drpHisHisVeNameD",
                      .params = "DateOff date, Vehiclename text 100"},
                     {.scope = Scope::Before,
                      .command = "HireHisVeNameX_Grouping",
                      .procedure = "CustomerOrderHisByVeNameDateOffX",
                      .design = "drpHireHisVeNameX",
                      .params = "DateOff date, Vehiclename text 100"},
                     {Scope::Between, "HireHisVeNameIn_Grouping", "CustomerOrderHisByVeNameDateOffIn", "drpHireHisVeNameIn"}},
         .caption = model},
        {.groupField = "customername",
         .groupCaption = "客户名称",
         .members = {{Scope::All, "Command5_Grouping", "CustomerOrderHisByVehicleNameDrp", "drpHireHisCuName"},
                     {Scope::After, "HireHisByCuNameD_Grouping", "CustomerOrderHisByCuNumberDateOffD", "drpHireHisByCuNameOffD"},
                     {Scope::Before, "HireHisByCuNameX_Grouping", "CustomerOrderHisByCuNumberDateOffX", "drpHireHisByCuNameOffX"},
                     {Scope::Between, "HireHisByCuNameIn_Grouping", "CustomerOrderHisByCuNameDateOffIn",
                      "drpHireHisByCuNameOffIn"}},
         .groupTotals = each,
         .caption = customers},
        {.value = "CustomerNumber text 50",
         .groupField = "customername",
         .groupCaption = "客户名称",
         .members = {{Scope::All, "HireHisCuNameAll_Grouping", "CustomerOrderHisCuNameAll", "drpHireHisCuNameAll"},
                     {Scope::After, "HireHisCuNameD_Grouping", "CustomerOrderHisCuNameDateOffD", "drpHireHisCuNameOffD"},
                     {Scope::Before, "HireHisCuNameX_Grouping", "CustomerOrderHisCuNameDateOffX", "drpHireHisCuNameOffX"},
                     {Scope::Between, "HireHisCuNameIn_Grouping", "CustomerOrderHisCuNameDateOffIn", "drpHireHisCuNameOffIn"}},
         .caption = "租车记录(客户名称)",
         .title = "租车记录报表"},
        {.groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "HireHisSNAll_Grouping", "CustomerOrderHis", "drpHireHisSNAll"},
                     {Scope::After, "HireHisSND_Grouping", "CustomerOrderHisSNOffD", "drpHireHisSND"},
                     {Scope::Before, "HireHisSNX_Grouping", "CustomerOrderHisSNOffX", "drpHireHisSNX"},
                     {Scope::Between, "HireHisSNIn_Grouping", "CustomerOrderHisSNOffIn", "drpHireHisSNIn"}},
         .groupTotals = each},
        // One plate: its dates come before it.
        {.value = "SerialNumber text 50",
         .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "HireHisPSNAll_Grouping", "HireHisPSNAll", "drpHireHisSNAll1"},
                     {.scope = Scope::After,
                      .command = "HireHisPSND_Grouping",
                      .procedure = "CustomerOrderHisPSNOffD",
                      .design = "drpHireHisSND1",
                      .params = "DateOff date, SerialNumber text 50"},
                     {.scope = Scope::Before,
                      .command = "HireHisPSNX_Grouping",
                      .procedure = "CustomerOrderHisPSNOffX",
                      .design = "drpHireHisSNX1",
                      .params = "DateOff date, SerialNumber text 50"},
                     {.scope = Scope::Between,
                      .command = "HireHisPSNIn_Grouping",
                      .procedure = "CustomerOrderHisPSNOffIn",
                      .design = "drpHireHisSNIn1",
                      .params = "Date1 date, Date2 date, SerialNumber text 50"}},
         .environment = kEnv2},
        // Groupings that no dialog offers; one of them has its design.
        {.groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "Command6_Grouping", "CustomerOrderHisByVehicleNameDrp"}}},
        {.value = "vehiclename text 100",
         .groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "HireHisVe_Grouping", "HireHisPVEAll"}}},
        {.groupField = "customername",
         .groupCaption = "客户名称",
         .members = {{Scope::All, "HireHisCuNumberAll_Grouping", "CustomerOrderHis"}}},
        {.value = "SerialNumber text 50",
         .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "HireHisSN_Grouping", "CustomerOrderHisVehicleSerialNumberDrp", "drpHireHisSN"}},
         .groupTotals = each},
    };
    return f;
}

// Passed to both dialogs as a function, so the query runs when a picker is filled and not when the
// dialog is described. The temporary ZarvDBCall lives until the end of the whole expression, long
// enough for entries() to build the list. An exception from the query is not caught here and goes
// on to whoever fills the picker.
QStringList modelEntries() { return reports::entries(ZarvDBCall().ShowVehicleName1(), &Vehicle::getVehicleName); }

// The rental history: a print button per criterion at one place; a check box
// narrows a criterion to the model, customer or plate its box holds.
reports::PrintDialogDef hireHistoryDialog() {
    reports::PrintDialogDef d;
    d.className = QStringLiteral("frmHireHisPrint");
    d.toolWindow = true;
    d.printCaption = QStringLiteral("确定");
    d.cancelName = QStringLiteral("Command1");
    // The pickers, in their order.
    enum Picker : int { kModelPicker, kCustomerPicker, kPlatePicker };
    // The position in this list is the picker's number in the enum above, and criteria and
    // fillAtLoad refer to it by that number. Reordering one without the other would attach an
    // option to the wrong box.
    d.pickers = {{.name = "Combo1", .labelName = "Label1", .fill = modelEntries},
                 // As long as a customer number can be.
                 {.name = "Text1", .labelName = "Label2", .combo = false, .maxLength = 50},
                 {.name = "Combo2", .labelName = "Label3", .fill = [] {
                      // Takes its plates from ShowSerialNumber, whereas the dialog of the open
                      // contracts takes them from VehicleSearch; the two lists are separate
                      // queries.
                      return reports::entries(ZarvDBCall().ShowSerialNumber(), &VehicleItem::getSerialNumber);
                  }}};
    // The lists read at load stay; the customer number is the only value tested.
    d.criteria = {
        {.name = "Option1", .caption = "打印全部报表", .refillOnClick = false, .family = HistoryAll, .printName = "Command6"},
        {.name = "Option2", .caption = "按车名分类打印", .picker = kModelPicker, .refillOnClick = false,
         .family = HistoryModels, .printName = "Command4", .checkName = "Check1", .checkCaption = "选择车辆名称",
         .checkedFamily = HistoryOneModel, .checkEnablesPicker = true},
        {.name = "Option3", .caption = "按客户分类打印", .picker = kCustomerPicker, .emptyMessage = "请输入客户编号",
         .refillOnClick = false, .family = HistoryCustomers, .printName = "Command2", .checkName = "Check2",
         .checkCaption = "请输入客户编号", .checkedFamily = HistoryOneCustomer},
        {.name = "Option4", .caption = "按车辆打印", .picker = kPlatePicker, .refillOnClick = false,
         .family = HistoryPlates, .printName = "Command5", .checkName = "Check3", .checkCaption = "请选择车牌号",
         .checkedFamily = HistoryOnePlate, .checkEnablesPicker = true}};
    // The scope is chosen apart from the criterion, so any pair of the two can be printed. That
    // works because each criterion named above, ticked or not, has a member for all four scopes in
    // rentalHistory().
    d.scopes = {{.name = "Option8", .caption = "全部时间", .scope = Scope::All},
                {.name = "Option5", .caption = "时间大于", .scope = Scope::After},
                {.name = "Option6", .caption = "时间小于", .scope = Scope::Before},
                {.name = "Option7", .caption = "时间介于", .scope = Scope::Between}};
    // The two pickers with a fill function. The customer number is typed in, so it has no list to
    // load.
    d.fillAtLoad = {kModelPicker, kPlatePicker};
    // Four date boxes for three dated scopes: one each for after and before, and a pair for the
    // range.
    d.afterDateName = QStringLiteral("DTPicker1");
    d.beforeDateName = QStringLiteral("DTPicker2");
    d.fromDateName = QStringLiteral("DTPicker3");
    d.toDateName = QStringLiteral("DTPicker4");
    // The same function also supplies the family that is registered below. Taking both from one
    // place keeps the commands and designs the dialog asks for equal to those in the library.
    d.family = rentalHistory();
    return d;
}

// The open contracts: each criterion's value group with its own 打印 and 取消;
// 时间 chooses due or overdue today.
reports::PrintDialogDef onHireDialog() {
    reports::PrintDialogDef d;
    d.className = QStringLiteral("frmOnHirePrint");
    d.toolWindow = true;
    d.criteriaTitle = QStringLiteral("查询条件");
    // The pickers, in their order.
    enum Picker : int { kContractPicker, kCustomerPicker, kModelPicker, kPlatePicker };
    // As long as a contract number and a customer number can be.
    d.pickers = {{.name = "Text1", .labelName = "Label1", .label = "合同编号", .combo = false, .maxLength = 66},
                 {.name = "Text2", .labelName = "Label2", .label = "客户编号", .combo = false, .maxLength = 50},
                 {.name = "Combo1", .labelName = "Label3", .label = "车辆名称", .fill = modelEntries},
                 {.name = "Combo2", .labelName = "Label4", .label = "车牌号", .fill = [] {
                      // Written as a lambda where the models use modelEntries, since this list is
                      // needed by one dialog alone.
                      return reports::entries(ZarvDBCall().VehicleSearch(), &VehicleItem::getSerialNumber);
                  }}};
    // Each option has its own print and cancel button, unlike the rental history with its single
    // cancel name. The first four test their picker and show emptyMessage when it is empty.
    // Option5 has no family of its own: its two choices carry OnHireDue and OnHireOverdue, and
    // today's date comes from the arguments of those members, so there is no picker. Option6
    // prints the whole list and needs no value either.
    d.criteria = {
        {.name = "Option1", .caption = "合同编号", .picker = kContractPicker, .emptyMessage = "请输入合同编号",
         .family = OnHireByContract, .printName = "Command1", .cancelName = "Command6"},
        {.name = "Option2", .caption = "客户编号", .picker = kCustomerPicker, .emptyMessage = "请输入客户编号",
         .family = OnHireByCustomer, .printName = "Command2", .cancelName = "Command7"},
        {.name = "Option3", .caption = "车辆名称", .picker = kModelPicker, .emptyMessage = "请输入车辆名称",
         .family = OnHireByModel, .printName = "Command3", .cancelName = "Command10"},
        {.name = "Option4", .caption = "车牌号", .picker = kPlatePicker, .emptyMessage = "请输入车牌号",
         .family = OnHireByPlate, .printName = "Command4", .cancelName = "Command9"},
        {.name = "Option5", .caption = "时间", .printName = "Command5", .cancelName = "Command8",
         .choices = {{.name = "Option7", .caption = "到期车辆", .family = OnHireDue},
                     {.name = "Option8", .caption = "超期车辆", .family = OnHireOverdue}}},
        {.name = "Option6", .caption = "全部报表", .family = OnHireAll, .printName = "Command11",
         .cancelName = "Command12"}};
    d.family = onHire();
    return d;
}

}  // namespace

ZARV_REPORTS(hire) {
    using report::procedure;
    // Registers by hand the commands of the single-contract designs; those of the two families are
    // passed along with the families. A design finds its command by environment and name, so both
    // have to agree with what the design function states.
    report::CommandCatalog& c = library.commands;
    // Five designs read this one command: drpHT, drpHireCar, drpHireCar1, drpHireCar2 and
    // drpHireCarYCD. A change to its procedure or its parameter therefore reaches all five prints.
    c.add(procedure(kEnv1, "dbo_HireCarDrp", "HireCarDrp", "PactID text 100"));
    // The same procedure again under a second name and on another environment, for the extension
    // detail alone.
    c.add(procedure(kEnv3, "HireCarRe", "HireCarDrp", "PactID text 100"));
    c.add(procedure(kEnv2, "EndHireByPactID", "EndHireByID", "pactid text 100"));
    c.add(procedure(kEnv3, "AskByPactID", "AskSearchByPactID", "PactID text 100"));
    // Each call builds the family anew; the dialogs hold copies of their own, made by the same
    // functions.
    reports::addFamily(library, onHire());
    reports::addFamily(library, rentalHistory());
    library.addDesign(contractForm());
    library.addDesign(hireForm());
    library.addDesign(handoverSheet());
    library.addDesign(fullContract());
    library.addDesign(inspectionSheet());
    library.addDesign(extensionDetail());
    library.addDesign(inquiries());
    library.addDesign(settledContract());
}

ZARV_WINDOWS(hire_prints) {
    // The builder functions are handed over, not their results, so registering a window does not
    // itself run a query. The names given here are the same as the className each builder sets,
    // and each window carries its own right: settled contracts for the history, open contracts for
    // the other.
    reports::addPrintDialog(windows, "frmHireHisPrint", hireHistoryDialog, Right::SettledView);
    reports::addPrintDialog(windows, "frmOnHirePrint", onHireDialog, Right::OnHireView);
}

}  // namespace zarv::app::hire

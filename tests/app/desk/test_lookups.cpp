// The phone and ID lookups over lookup files of their own: the blocks of what
// was typed, the ID number checked and read, an unknown area recorded once and
// found at once without the shipped file changing, and a missing file said.
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/desk/Lookups.h"
#include "deploy/lookup/LookupSources.h"
#include "platform/lookupdb/LookupDb.h"
#include "tests/app/desk/DeskAppTest.h"

namespace zarv::test {
namespace {

// Drives the phone and ID number windows over two small lookup files written for each test. SetUp
// points ZARV_LOOKUP_DIR at a temporary directory and only then asks for the file paths and writes
// the files, and TearDown takes the variable away again. The tests type into the windows and call
// their methods directly. What the windows say lands in script->shown, which is cleared before the
// step under test so that the messages compared belong to that step alone.
class Lookups : public DeskAppTest {
protected:
    void SetUp() override {
        DeskAppTest::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function, so it has to be
        // asked for here before anything is built on top of it.
        if (HasFatalFailure() || IsSkipped()) return;
        qputenv("ZARV_LOOKUP_DIR", shipped_.path().toUtf8());
        const QHash<int, QString> regions = {{1380013, QStringLiteral("北京市")},
                                             {1381234, QStringLiteral("广东省广州市")},
                                             {1390000, QStringLiteral("上海市")}};
        // QHash::value gives an empty string for a number that is not in the table, so just the
        // three blocks above carry a region. The query for 138 below accordingly lists two rows,
        // not the whole range.
        deploy::writePhoneBlocks(lookupdb::phoneFile(), [&](int b) { return regions.value(b); }, 1380000, 1399999);
        deploy::writeAreas(lookupdb::areaFile(), {{QStringLiteral("110101"), QStringLiteral("北京市东城区")},
                                                  {QStringLiteral("440106"), QStringLiteral("广东省广州市天河区")}});
    }
    void TearDown() override {
        qunsetenv("ZARV_LOOKUP_DIR");
        DeskAppTest::TearDown();
    }
    // Rows are joined in list order, so a comparison checks the order as well as the content. An
    // empty list gives an empty string.
    static QString rowsOf(const app::frmCX& w) {
        QStringList out;
        for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
            out << w.ListView1->topLevelItem(i)->text(0) + u' ' + w.ListView1->topLevelItem(i)->text(1);
        return out.join(u',');
    }
    // Five boxes make four separators, so "||||" means that every result box is empty.
    static QString results(app::frmSZF& w) {
        QStringList out;
        for (const char* box : {"txtYear", "txtMonth", "txtDay", "txtSex", "txtAddr"}) out << w.text(box);
        return out.join(u'|');
    }
    // The raw bytes are kept, so comparing two readings shows a change even where the parsed areas
    // would be the same.
    QByteArray shippedAreas() const {
        QFile f(lookupdb::areaFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // GoogleTest builds a new fixture for each test, so files removed or added by one test are not
    // seen by the next. The directory goes with the fixture, after TearDown.
    QTemporaryDir shipped_;
};

TEST_F(Lookups, ThePhoneLookupListsTheBlocksOfWhatWasTyped) {
    app::frmCX w(app::WindowContext{});
    const struct {
        const char* typed;
        const char* rows;
        const char* message;
        const char* title;
    } cases[] = {
        {"", "", "请输入手机号", "注意"},
        {"138", "1380013 北京市,1381234 广东省广州市", nullptr, nullptr},
        {"13800138000", "1380013 北京市", nullptr, nullptr},  // the block of the first seven digits
        {"1370000", "", "没有找到此号码", "提示"},
        {"%", "", "没有找到此号码", "提示"},  // typed characters are no wildcards
    };
    for (const auto& c : cases) {
        // This query leaves the row of 1390000 in the list. A case expecting no rows then shows
        // that the second query emptied the list, not that it was empty from the start.
        type(&w, "Text1", QStringLiteral("139"));
        w.query();
        // Drops what the preparing query may have said, so that only messages of the case itself
        // are compared.
        script->shown.clear();
        type(&w, "Text1", QString::fromUtf8(c.typed));
        w.query();
        EXPECT_EQ(rowsOf(w), QString::fromUtf8(c.rows)) << c.typed;
        EXPECT_EQ(shown(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.typed;
        // The EXPECT above does not stop the test, so front() is guarded against an empty list.
        if (c.title && !script->shown.isEmpty()) { EXPECT_EQ(script->shown.front().title, QString::fromUtf8(c.title)); }
    }
}

TEST_F(Lookups, ALookupWithoutItsFileSaysSoAndShowsNothing) {
    // Both files go before the windows are built, so neither window can have read them earlier.
    QFile::remove(lookupdb::phoneFile());
    QFile::remove(lookupdb::areaFile());
    app::frmCX phone(app::WindowContext{});
    type(&phone, "Text1", QStringLiteral("138"));
    phone.query();
    // ASSERT rather than EXPECT, because front() on the next line needs an entry.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().contains(lookupdb::kPhoneFileName)) << shown().front().toStdString();
    EXPECT_EQ(rowsOf(phone), QString());
    app::frmSZF id(app::WindowContext{});
    // A number that passes every check, so the missing file is the only thing left to complain
    // about. The year, month, day and sex could be read from the digits alone, yet they have to
    // stay empty too.
    type(&id, "txtId", QStringLiteral("11010119900307803X"));
    script->shown.clear();
    id.trans();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().contains(lookupdb::kAreaFileName)) << shown().front().toStdString();
    EXPECT_EQ(results(id), QStringLiteral("||||"));
}

TEST_F(Lookups, TheIdLookupChecksTheNumberAndReadsIt) {
    const QString wrongLength = QStringLiteral("您输入的身份证号码为 %1 位，请检查！");
    // The sex comes from the last digit of the serial part, odd for 男 and even for 女. In
    // 11010119900307803X that is the 3 before the X. In the 15 digits of 440106050101002 it is the
    // final 2, and 050101 reads as 1905-01-01. An X is accepted only at the end of 18 characters,
    // so 11010190030780X is refused although its length is right.
    const struct {
        const char* number;
        QString message;  // "" none
        const char* results;
    } cases[] = {
        {"11010119900307803X", "", "1990|03|07|男|北京市东城区"},
        {"11010119900307803x", "", "1990|03|07|男|北京市东城区"},  // a lower-case check character
        {"  440106198512310021 ", "", "1985|12|31|女|广东省广州市天河区"},
        {"110101199003078031", QStringLiteral("无效证件，请检查！"), "||||"},
        {"1101011990030780A1", QStringLiteral("身份证号码应由数字组成（18 位号码的末位可为 X），请检查！"), "||||"},
        {"11010190030780X", QStringLiteral("身份证号码应由数字组成（18 位号码的末位可为 X），请检查！"), "||||"},
        {"", wrongLength.arg(0), "||||"},
        {"11010119900307803", wrongLength.arg(17), "||||"},
        {"1101011990030780311", wrongLength.arg(19), "||||"},
        {"110101900307803", "", "1990|03|07|男|北京市东城区"},  // 15 digits: the year in the 1900s
        {"440106050101002", "", "1905|01|01|女|广东省广州市天河区"},
        {"110101901345803", "", "1990|13|45|男|北京市东城区"},  // copied, not checked as a date
    };
    app::frmSZF w(app::WindowContext{});
    for (const auto& c : cases) {
        // A good number first fills all five boxes, so "||||" afterwards proves that a refused
        // number clears the old results.
        type(&w, "txtId", QStringLiteral("11010119900307803X"));
        w.trans();  // results left from before
        script->shown.clear();
        type(&w, "txtId", QString::fromUtf8(c.number));
        w.trans();
        EXPECT_EQ(results(w), QString::fromUtf8(c.results)) << c.number;
        EXPECT_EQ(shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.number;
        if (!c.message.isEmpty() && !script->shown.isEmpty()) { EXPECT_EQ(script->shown.front().title, QStringLiteral("警告")); }
        // The box keeps exactly what was typed, blanks and lower case included. The case with
        // blanks holds 21 characters but is accepted as 18, so trimming happens on a copy.
        EXPECT_EQ(w.text("txtId"), QString::fromUtf8(c.number));
    }
    // Clearing empties the results but leaves the number, which here is still that of the last
    // case.
    w.clear();
    EXPECT_EQ(results(w), QStringLiteral("||||"));
    EXPECT_EQ(w.text("txtId"), QStringLiteral("110101901345803"));
}

// Each digit is multiplied by the weight of its place, and the sum modulo 11 picks the character.
// For 11010119900307803 the sum is 222, which leaves 2 and gives X. Seventeen zeros leave 0 and
// give 1.
TEST_F(Lookups, TheCheckCharacterFollowsTheWeightsOfTheStandard) {
    const struct {
        const char* first17;
        char check;
    } cases[] = {{"11010119900307803", 'X'}, {"44010619851231002", '1'}, {"11010119800101001", '0'},
                 {"44190019750615123", '0'}, {"12345619900101123", '3'}, {"00000000000000000", '1'},
                 {"37010219751120004", '1'}, {"44010619880520007", 'X'}};
    for (const auto& c : cases) EXPECT_EQ(app::yanZheng18(QString::fromLatin1(c.first17)), QLatin1Char(c.check)) << c.first17;
    // The two ends of the digit range: 0 counts as even, 9 as odd.
    EXPECT_EQ(app::chooseSex(u'0'), QStringLiteral("女"));
    EXPECT_EQ(app::chooseSex(u'9'), QStringLiteral("男"));
}

TEST_F(Lookups, AnUnknownAreaIsRecordedOnceAndFoundAtOnce) {
    // Taken before anything is recorded, to be compared at the end.
    const QByteArray shipped = shippedAreas();
    app::frmSZF w(app::WindowContext{});
    type(&w, "txtId", QStringLiteral("370102199001011231"));
    // Cancelled in the input box, answered with blanks, not confirmed: nothing recorded.
    for (const auto& [text, button] : {std::pair{std::optional<QString>(), 0},
                                       std::pair{std::optional<QString>(QStringLiteral("  ")), 0},
                                       std::pair{std::optional<QString>(QStringLiteral("历下区")), int(ui::Cancel)}}) {
        // An optional without a value plays a cancelled input box. Only the third pair gets as far
        // as the question, which it answers with Cancel.
        script->texts = {text};
        script->buttons = {button};
        w.trans();
        EXPECT_EQ(w.text("txtAddr"), app::kNoArea);
    }
    // The file for added areas does not come into being until an entry is confirmed.
    EXPECT_FALSE(QFile::exists(lookupdb::addedAreaFile()));
    script->shown.clear();
    // The blanks around the name must be gone from the question, the stored area and the result
    // box.
    script->texts = {QStringLiteral(" 山东省济南市历下区 ")};
    script->buttons = {ui::Ok};
    w.trans();
    // Input box, question and thanks, in that order. ASSERT, because the entries are read by index
    // below.
    ASSERT_EQ(script->shown.size(), 3);
    EXPECT_EQ(script->shown[0].title, QStringLiteral("省市县地址编码维护"));
    EXPECT_EQ(script->shown[0].text, QStringLiteral("请输入身份证号 370102199001011231 所在的省市县： "));
    EXPECT_EQ(script->shown[1].text,
              QStringLiteral("您确定身份证号　370102199001011231　所在的省市县为   山东省济南市历下区   吗？"));
    EXPECT_EQ(script->shown[1].buttons, ui::Ok | ui::Cancel);
    EXPECT_EQ(script->shown[2].title, QStringLiteral("恭 喜"));
    EXPECT_EQ(script->shown[2].text, QStringLiteral("数据添加成功，谢谢您的支持！"));
    EXPECT_EQ(results(w), QStringLiteral("1990|01|01|男|山东省济南市历下区"));
    // Another number of the area: found at once, nothing asked.
    app::frmSZF again(app::WindowContext{});
    script->shown.clear();
    type(&again, "txtId", QStringLiteral("370102197511200041"));
    again.trans();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(results(again), QStringLiteral("1975|11|20|女|山东省济南市历下区"));
    EXPECT_EQ(shippedAreas(), shipped);
}

}  // namespace
}  // namespace zarv::test

// The rights applied to the main window's commands.
#include <QAction>

#include "app/main/Rights.h"
#include "app/main/frmMain.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

using app::frmMain;

// Sorted, so that the result can be compared with a sorted expected list whatever order
// commandNames() uses. Each listed name is looked up and dereferenced directly, so commandNames()
// may only list names that command() can find.
QStringList disabled(const frmMain& m) {
    QStringList out;
    for (const QString& name : m.commandNames())
        if (!m.command(name)->isEnabled()) out << name;
    out.sort();
    return out;
}

class RightsTest : public AppTest {};

// Takes one right away at a time and grants all the others. The whole list of disabled commands is
// compared, so a command that wrongly stays enabled fails the case, and so does one that is
// disabled without belonging to the right.
TEST_F(RightsTest, EachRightDisablesTheCommandsOfItsAction) {
    // An empty list, as for 119 and 123, means that losing the right disables nothing here. A
    // command may stand under two rights: JFZHL is listed for 52 and for 68, so the loss of either
    // one alone must disable it.
    struct Case {
        int right;
        QStringList commands;
    } cases[] = {
        {0, {"Toolbar4.Buttons(1)"}},
        {1, {"Toolbar4.Buttons(2)"}},
        {5, {"Toolbar3.Buttons(5)"}},
        {28, {"Toolbar20.Buttons(2)", "Toolbar21.Buttons(2)"}},
        {40, {"Toolbar12.Buttons(5)", "Toolbar26.Buttons(5)"}},
        {43, {"Toolbar12.Buttons(6)", "Toolbar26.Buttons(6)"}},
        {42, {"Toolbar12.Buttons(3)", "Toolbar26.Buttons(3)"}},
        {78, {"Toolbar14.Buttons(1)", "mnuYW(6)", "Toolbar1.Buttons(6)"}},
        {93, {"Toolbar15.Buttons(1)", "mnuYW(7)", "mnuYW(8)", "Toolbar1.Buttons(7)", "Toolbar1.Buttons(8)"}},
        {103, {"Toolbar17.Buttons(1)", "mnuYW(11)", "Toolbar1.Buttons(9)"}},
        {108, {"Toolbar18.Buttons(1)", "Toolbar19.Buttons(1)", "mnuYW(10)"}},
        // the blacklist: 查看 its search, 添加 its add commands, 解除 its delete
        {134, {"Toolbar24.Buttons(2)"}},
        {142, {"Toolbar24.Buttons(1)", "mnuYW(21)"}},
        {137, {"Toolbar24.Buttons(5)"}},
        // transfers: 查看, 报表, 完成, 取消, 删除
        {51, {"Toolbar13.Buttons(2)"}},
        {50, {"Toolbar13.Buttons(4)"}},
        {49, {"Toolbar13.Buttons(5)"}},
        {48, {"Toolbar13.Buttons(6)"}},
        {30, {"Toolbar13.Buttons(7)"}},
        {44, {"Toolbar1.Buttons(1)", "mnuYW(1)"}},
        {61, {"Toolbar1.Buttons(5)"}},
        {55, {"Toolbar1.Buttons(13)", "Toolbar1.Buttons(14)", "Toolbar1.Buttons(15)", "mnuAnYunYing(1)",
              "mnuAnYunYing(2)", "mnuAnYunYing(3)"}},
        {52, {"mnuYW(26)", "JFZHL"}},
        {68, {"JFZHL"}},
        {66, {"Toolbar1.Buttons(11)"}},
        {67, {"Toolbar1.Buttons(10)"}},
        {53, {"mnuSyst(3)"}},
        {54, {"mnuSyst(2)"}},
        {56, {"mnuYW(16)", "mnuYW(23)", "mnuYW(24)", "mnuMove"}},
        {59, {"mnuConVeFee", "mnuYJ"}},
        {63, {"SL"}},
        {84, {"Toolbar2.Buttons(1)"}},
        {138, {"Toolbar25.Buttons(2)"}},
        {144, {"Toolbar6.Buttons(2)"}},
        {141, {"mnuTiS(1)", "mnuTiS(2)", "mnuTiS(3)", "mnuTiS(4)", "mnuTiS(5)", "mnuTiS(6)", "mnuTiS(7)", "mnuTiS(8)",
               "mnuTiS(9)", "mnuTiS(10)", "mnuTiS(11)", "mnuTiS(12)"}},
        {119, {}},
        {123, {}},
    };
    ASSERT_NE(mainFor(rightsText()), nullptr);
    for (const Case& c : cases) {
        // A new window for each case keeps the commands disabled for one right out of the next
        // case. The check before applyRights() shows that a window starts with everything enabled.
        frmMain m;
        EXPECT_TRUE(disabled(m).isEmpty());
        // The predicate says whether the user holds right n. With c.right at 40 it is false for 40
        // alone, and exactly Toolbar12.Buttons(5) and Toolbar26.Buttons(5) must go grey.
        m.applyRights([&](int n) { return n != c.right; });
        QStringList expected = c.commands;
        // The table is written in reading order. For right 78, sorting moves Toolbar1.Buttons(6)
        // to the front, before Toolbar14.Buttons(1) and mnuYW(6), which is the order disabled()
        // returns.
        expected.sort();
        EXPECT_EQ(disabled(m), expected) << "right " << c.right;
    }
    frmMain m;
    // Numbers that match no command, a negative one included, must be ignored and leave the window
    // as it was.
    m.DisablePower(148);
    m.DisablePower(-1);
    EXPECT_TRUE(disabled(m).isEmpty());
}

// Guards the names in the binding table: a misspelt one would make command() return null here.
TEST_F(RightsTest, EveryBoundCommandExists) {
    frmMain* m = mainFor(rightsText());
    for (const QString& name : app::boundCommands()) EXPECT_NE(m->command(name), nullptr) << name.toStdString();
}

TEST_F(RightsTest, UserWithoutRightsKeepsOnlyTheUnboundCommands) {
    frmMain* m = mainFor(QString());
    for (const QString& name : app::boundCommands())
        EXPECT_FALSE(m->command(name)->isEnabled()) << name.toStdString();
    const char* unbound[] = {"Toolbar1.Buttons(16)", "mnuSyst(1)", "mnuAnYunYing(4)", "mnuYW(28)",
                             "mnuYW(34)", "mnuYW(13)", "mnuYW(14)", "mnuAbout", "Toolbar10.Buttons(1)",
                             "Toolbar11.Buttons(1)", "Toolbar12.Buttons(1)", "Toolbar27.Buttons(3)",
                             "Toolbar13.Buttons(1)", "Toolbar13.Buttons(3)", "Toolbar25.Buttons(5)"};
    for (const char* name : unbound)
        EXPECT_TRUE(m->command(QString::fromLatin1(name))->isEnabled()) << name;
}

// The rights text is a list of numbers between commas, and a number must match as a whole. A plain
// search for "1" or "2" would also hit inside ",12," and wrongly enable Toolbar4.Buttons(2), the
// command of right 1 in the table above.
TEST_F(RightsTest, RightTwelveIsNeitherOneNorTwo) {
    frmMain* m = mainFor(QStringLiteral(",12,"));
    EXPECT_TRUE(m->command(QStringLiteral("Toolbar5.Buttons(3)"))->isEnabled());
    EXPECT_FALSE(m->command(QStringLiteral("Toolbar4.Buttons(2)"))->isEnabled());
    EXPECT_FALSE(m->command(QStringLiteral("Toolbar4.Buttons(3)"))->isEnabled());
}

}  // namespace
}  // namespace zarv::test

// The main window's ways into the analysis windows: toolbar buttons 10, 11
// and 15 and the analysis menu's item 3 open the window they name, built.
#include <QAction>
#include <QDialog>

#include "tests/app/analysis/AnalysisTest.h"

namespace zarv::test {
namespace {

class AnalysisCommands : public AnalysisTest {};

TEST_F(AnalysisCommands, EachOpensItsWindow) {
    open(QStringLiteral("总部"));
    const struct {
        const char* command;
        const char* window;
        const char* caption;
    } cases[] = {{"Toolbar1.Buttons(10)", "frmDCML", "单车毛利统计"},
                 {"Toolbar1.Buttons(11)", "frmDCXY", "单车效益统计"},
                 {"Toolbar1.Buttons(15)", "frmBuAn", "运营分析"},
                 {"mnuAnYunYing(3)", "frmBuAn", "运营分析"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::unique_ptr<QDialog> w = windowOpenedBy(QString::fromLatin1(c.window), [&] {
            main->command(QString::fromLatin1(c.command))->trigger();
        });
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
}

}  // namespace
}  // namespace zarv::test

#pragma once
// The numbered text boxes of a record dialog (Text1, Text2, ...) and the test
// of its checks in their order over them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "app/main/Windows.h"
#include "platform/ui/Ui.h"

namespace zarv::test {

inline QLineEdit* text(QWidget* d, int n) { return d->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }

// Text1 onwards set to the values in order.
inline void fill(QWidget* d, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) text(d, i + 1)->setText(values[i]);
}

// Box Text<box> set to `value` on a dialog filled validly; the save says `message`.
struct BoxCheck {
    int box;
    const char* value;
    const char* message;
};

// Each case on an active dialog of its own filled with `good`: the save shows
// the case's message alone and leaves the focus in the case's box.
template <class Dialog>
void expectBoxChecks(ui::Script& script, const app::WindowContext& context, const QStringList& good,
                     std::initializer_list<BoxCheck> cases) {
    for (const BoxCheck& c : cases) {
        SCOPED_TRACE(c.message);
        script.shown.clear();
        Dialog d(context);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        fill(&d, good);
        text(&d, c.box)->setText(QString::fromUtf8(c.value));
        d.save();
        EXPECT_EQ(script.messageTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(text(&d, c.box)->hasFocus());
    }
}

}  // namespace zarv::test

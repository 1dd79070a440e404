#pragma once
// Typing into a form's box of several lines, past its limit.
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/common/Form.h"

namespace zarv::test {

// Types "ok", a line break and `limit` letters after the text of the box
// `name`; expects the box's scroll bar and its text cut at `limit`, which it
// returns.
inline QString typePastLimit(app::FormDialog& w, const char* name, int limit) {
    QPlainTextEdit* box = w.lines(name);
    EXPECT_NE(box, nullptr) << name;
    if (!box) return {};
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << name;
    const QString expected = QString(box->toPlainText() + QStringLiteral("ok\n") + QString(limit, u'x')).left(limit);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("ok"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QString(limit, u'x'));
    EXPECT_EQ(box->toPlainText(), expected) << name;
    return expected;
}

}  // namespace zarv::test

#pragma once
// A record window saved after another desk stored its record while it was
// open (docs/rules.md): the other desk's values stay where the clerk left a
// field as loaded; a field both changed is refused by its caption, stores
// nothing and shows what stands; a record gone meanwhile is refused with the
// window's message. One table of cases per area, each run by expectStaleSave.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/common/NullableDate.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Command.h"
#include "platform/ui/Ui.h"

namespace zarv::test {

// A statement run on a connection of its own, as another desk runs it.
inline void otherDesk(const QString& sql, const QVariantList& values = {}) {
    ZarvDBCall call;
    ASSERT_NE(call.connection(), nullptr);
    db::runStatement(*call.connection(), sql, values);
}

// The statements (each with its values) another desk runs, in order: a case's `other`.
struct DeskStatement {
    const char* sql;
    QVariantList values = {};
};
inline std::function<void()> deskRuns(std::vector<DeskStatement> statements) {
    return [statements] {
        for (const DeskStatement& s : statements) otherDesk(QString::fromUtf8(s.sql), s.values);
    };
}

// The first row of a query, each value trimmed ("" for NULL; none: empty).
inline QStringList storedRow(const QString& sql, const QVariantList& values = {}) {
    ZarvDBCall call;
    if (!call.connection()) return {};
    QSqlQuery q = db::runStatement(*call.connection(), sql, values);
    QStringList out;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i) out << q.value(i).toString().trimmed();
    return out;
}

// The text of a window's field, whatever its control.
inline QString shownIn(QWidget* w, const char* name) {
    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* d = qobject_cast<app::NullableDate*>(c)) return d->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(c)) return p->toPlainText();
    if (auto* b = qobject_cast<QComboBox*>(c)) return b->currentText();
    ADD_FAILURE() << "no field " << name;
    return {};
}

// Types `text` into a window's field as the clerk would.
inline void typeInto(QWidget* w, const char* name, const QString& text) {
    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* d = qobject_cast<app::NullableDate*>(c))
        d->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(c))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(c))
        p->setPlainText(text);
    else if (auto* b = qobject_cast<QComboBox*>(c)) {
        const int at = b->findText(text);
        if (b->isEditable())
            b->setEditText(text);
        else
            b->setCurrentIndex(at);
    } else
        ADD_FAILURE() << "no field " << name;
}

struct StaleSave {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;  // the window on the record, loaded
    const char* ok;                                   // its save button
    std::function<void()> other;                      // another desk stores (or deletes) the record
    const char* field;                                // what the clerk changes
    QString typed;
    QString check;          // one row of what counts, after the save
    QVariantList checkValues;
    QStringList expected;
    QString refusal = {};   // none: stored; else the one message after the questions
    QString shows = {};     // refused: what `field` shows then (none: not looked at)
};

// Opens the window, lets the other desk store, types the change, answers every
// question yes and presses the save button.
inline void expectStaleSave(ui::Script& script, const StaleSave& c) {
    SCOPED_TRACE(c.what);
    script.shown.clear();
    script.buttons.clear();
    std::unique_ptr<QDialog> w = c.open();
    ASSERT_NE(w, nullptr);
    w->show();
    c.other();
    typeInto(w.get(), c.field, c.typed);
    auto* ok = w->findChild<QPushButton*>(QString::fromLatin1(c.ok));
    ASSERT_NE(ok, nullptr);
    ok->click();
    const QStringList told = script.messageTexts();
    if (c.refusal.isEmpty()) {
        for (const QString& t : told) EXPECT_FALSE(t.contains(QStringLiteral("已被其他用户改为"))) << t.toStdString();
    } else {
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.last(), c.refusal);
        EXPECT_TRUE(w->isVisible());
        if (!c.shows.isNull()) {
            EXPECT_EQ(shownIn(w.get(), c.field), c.shows);
        }
    }
    EXPECT_EQ(storedRow(c.check, c.checkValues), c.expected) << told.join(u'|').toStdString();
}

// The refusal of a field both changed, as the form kit words it.
inline QString staleRefusal(const char* caption, const char* now) {
    return QStringLiteral("“%1”已被其他用户改为“%2”，未保存。窗口已重新读出该记录，请核对后再修改。")
        .arg(QString::fromUtf8(caption), QString::fromUtf8(now));
}

}  // namespace zarv::test

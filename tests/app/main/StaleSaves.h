#pragma once
// A record window saved after another desk stored its record while it was
// open (docs/rules.md): the other desk's values stay where the clerk left a
// field as loaded; a field both changed is refused by its caption, stores
// nothing and shows what stands; a record gone meanwhile is refused with the
// window's message. Two ways to run it:
// - a table of StaleSave cases, each opened, stored over and saved once by
//   expectStaleSave (any fields, any statements of the other desk);
// - the three rounds of runFreshRounds over a window with two text fields
//   (one changed by the clerk alone, one by both; then the record deleted), for
//   a fixture that derives from FreshSaves<its AppTest> and lists its windows
//   as FreshWindow rows for runWindows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "app/common/NullableDate.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Command.h"
#include "platform/ui/Ui.h"
#include "tests/app/main/AppTest.h"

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
inline QString staleRefusal(const QString& caption, const QString& now) {
    return QStringLiteral("“%1”已被其他用户改为“%2”，未保存。窗口已重新读出该记录，请核对后再修改。").arg(caption, now);
}

// A text box of the window, the column it is stored in and its caption.
struct StoredBox {
    const char* box;
    const char* column;
    const char* caption;
};

struct FreshRound {
    const char* what;
    const char* table;
    const char* key;
    StoredBox theirs;  // another desk stores it meanwhile; the second time the clerk changes it too
    StoredBox mine;    // changed by the clerk alone
    const char* ok;    // the window's 确定
    const char* gone;  // the refusal of a record deleted meanwhile
};

// A window of a table of rounds: the record it opens on, made by `make`, over the
// page `page` ("" for none).
struct FreshWindow {
    FreshRound round;
    const char* page;
    std::function<int()> make;
    std::function<std::unique_ptr<QDialog>(const app::WindowContext&)> open;
};

// The test's side: the window opened on the record, statements on the test
// database and the script that answers and records the messages.
struct FreshDesk {
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<void(const QString&, const QVariantList&)> exec;
    std::function<QVariant(const QString&, const QVariantList&)> scalar;
    ui::Script* script;
};

// Presses the window's 确定 with Yes ready for its question, the messages cleared.
inline void pressOk(ui::Script* script, QWidget* w, const char* ok) {
    script->buttons = {ui::Yes};
    script->shown.clear();
    QPushButton* b = w->findChild<QPushButton*>(QLatin1String(ok));
    ASSERT_NE(b, nullptr) << ok;
    b->click();
}

// Runs the rounds over the record of `id`, whose two columns hold other texts than these.
inline void runFreshRounds(const FreshRound& r, const QVariant& id, const FreshDesk& d) {
    SCOPED_TRACE(r.what);
    const auto stored = [&](const char* column) {
        return d.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(QLatin1String(column), QLatin1String(r.table), QLatin1String(r.key)),
                        {id})
            .toString();
    };
    const auto storeTheirs = [&](const QString& text) {
        d.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                   .arg(QLatin1String(r.table), QLatin1String(r.theirs.column), QLatin1String(r.key)),
               {text, id});
    };
    const auto save = [&](QDialog* w) { pressOk(d.script, w, r.ok); };

    // The clerk changes one field; the other desk's value of another stays.
    {
        std::unique_ptr<QDialog> w = d.open();
        ASSERT_NE(w, nullptr);
        w->show();
        storeTheirs(QStringLiteral("另一台改过"));
        typeInto(w.get(), r.mine.box, QStringLiteral("本窗口改的"));
        save(w.get());
        EXPECT_EQ(w->result(), QDialog::Accepted) << d.script->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(stored(r.theirs.column), QStringLiteral("另一台改过"));
        EXPECT_EQ(stored(r.mine.column), QStringLiteral("本窗口改的"));
    }
    // Both change the same field: refused by its caption, nothing stored, the window
    // shows what stands, and the next save works on it.
    {
        std::unique_ptr<QDialog> w = d.open();
        ASSERT_NE(w, nullptr);
        w->show();
        storeTheirs(QStringLiteral("另一台又改"));
        typeInto(w.get(), r.theirs.box, QStringLiteral("本窗口也改"));
        typeInto(w.get(), r.mine.box, QStringLiteral("本窗口再改"));
        save(w.get());
        EXPECT_EQ(d.script->messageTexts().value(d.script->messageTexts().size() - 1),
                  staleRefusal(r.theirs.caption, "另一台又改"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(stored(r.theirs.column), QStringLiteral("另一台又改"));
        EXPECT_EQ(stored(r.mine.column), QStringLiteral("本窗口改的"));
        EXPECT_EQ(shownIn(w.get(), r.theirs.box), QStringLiteral("另一台又改"));
        EXPECT_EQ(shownIn(w.get(), r.mine.box), QStringLiteral("本窗口改的"));
        typeInto(w.get(), r.mine.box, QStringLiteral("本窗口再改"));
        save(w.get());
        EXPECT_EQ(w->result(), QDialog::Accepted) << d.script->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(stored(r.theirs.column), QStringLiteral("另一台又改"));
        EXPECT_EQ(stored(r.mine.column), QStringLiteral("本窗口再改"));
    }
    // Deleted meanwhile: refused with the window's message, nothing stored again.
    {
        std::unique_ptr<QDialog> w = d.open();
        ASSERT_NE(w, nullptr);
        w->show();
        d.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(r.table), QLatin1String(r.key)), {id});
        typeInto(w.get(), r.mine.box, QStringLiteral("删除后改的"));
        save(w.get());
        EXPECT_EQ(d.script->messageTexts().value(d.script->messageTexts().size() - 1), QString::fromUtf8(r.gone));
        EXPECT_NE(w->result(), QDialog::Accepted);
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                               .arg(QLatin1String(r.table), QLatin1String(r.key)),
                           {id})
                      .toInt(),
                  0);
    }
}

// A window test's fixture with the rounds' side of it: `Base` is an AppTest.
template <class Base>
class FreshSaves : public Base {
protected:
    FreshDesk desk(std::function<std::unique_ptr<QDialog>()> open) {
        return {std::move(open), [this](const QString& sql, const QVariantList& v) { this->exec(sql, v); },
                [this](const QString& sql, const QVariantList& v) { return this->scalar(sql, v); }, this->script};
    }
    void press(QWidget& w, const char* ok) { pressOk(this->script, &w, ok); }
    // The rounds of each window, opened over `main` on its record.
    void runWindows(app::frmMain* main, const std::vector<FreshWindow>& windows) {
        for (const FreshWindow& k : windows) {
            const int id = k.make();
            if (*k.page) main->OpenPage(QString::fromUtf8(k.page));
            runFreshRounds(k.round, id, desk([&] { return k.open(recordContext(id, main)); }));
        }
    }
};

}  // namespace zarv::test

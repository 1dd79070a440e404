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

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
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

// --- Every box stored ---------------------------------------------------------------------------------
// A record window whose boxes are each changed alone, saved and read back: a box
// the clerk can type into must change the stored record; one whose typing no
// save writes is read-only (or, a list, disabled).
struct SavedWindow {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;  // anew on the record, loaded
    const char* ok;                                   // its save
    // Texts to try first in a box (by name) whose own checks refuse the usual changes.
    std::vector<std::pair<const char*, QStringList>> values = {};
    // Lists that only narrow another list the save takes its value from: changed
    // alone, the save refuses with a message and stores nothing.
    std::vector<const char*> leads = {};
    // Lists that only feed another box through a button (a part added to the
    // parts box): not stored themselves, left out.
    std::vector<const char*> feeds = {};
    // The record as stored, where the window opened again does not show all the
    // save writes (an answer's result and time); none: the window's own boxes.
    std::function<QStringList()> stored = {};
};

// The boxes of a window in the order of its children: text boxes, boxes of
// lines, lists and date boxes (not a list's or a date box's own line).
inline std::vector<QWidget*> windowBoxes(QWidget* w) {
    std::vector<QWidget*> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(c)) {
            QWidget* p = c->parentWidget();
            if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) continue;
            out.push_back(c);
        } else if (qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<app::NullableDate*>(c))
            out.push_back(c);
    }
    return out;
}

inline QString boxText(QWidget* c) {
    if (auto* d = qobject_cast<app::NullableDate*>(c)) return d->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(c)) return p->toPlainText();
    if (auto* b = qobject_cast<QComboBox*>(c)) return b->currentText();
    return {};
}

// Whether the clerk can change the box: shown, enabled and not read-only.
inline bool typeable(QWidget* window, QWidget* c) {
    if (!c->isVisibleTo(window) || !c->isEnabled()) return false;
    if (auto* e = qobject_cast<QLineEdit*>(c)) return !e->isReadOnly();
    if (auto* p = qobject_cast<QPlainTextEdit*>(c)) return !p->isReadOnly();
    if (auto* d = qobject_cast<QAbstractSpinBox*>(c)) return !d->isReadOnly();
    return true;
}

// Other texts a box takes as the clerk would type them: its own texts first,
// then the next day of a date, the next figure of a number, a digit changed, a
// letter added or changed; a list's other items before any of them.
inline QStringList changedTexts(QWidget* c, const QStringList& own) {
    QStringList out = own;
    const QString t = boxText(c);
    if (auto* d = qobject_cast<app::NullableDate*>(c)) {
        const QDate day = d->isNull() ? QDate::currentDate() : d->value().addDays(1);
        out << day.toString(Qt::ISODate) << day.addDays(-2).toString(Qt::ISODate);
        return out;
    }
    if (auto* b = qobject_cast<QComboBox*>(c)) {
        for (int i = 0; i < b->count() && out.size() < own.size() + 2; ++i)
            if (b->itemText(i) != t && !b->itemText(i).isEmpty()) out << b->itemText(i);
        if (!b->isEditable()) return out;
    }
    const QString trimmed = t.trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime at = QDateTime::fromString(trimmed, QLatin1String(f));
        if (at.isValid()) out << at.addDays(1).toString(QLatin1String(f));
    }
    bool number = false;
    const double n = trimmed.toDouble(&number);
    if (number) {
        const int dot = trimmed.indexOf(u'.');
        out << QString::number(n + 1, 'f', dot < 0 ? 0 : int(trimmed.size() - dot - 1));
    }
    if (t.isEmpty()) out << QStringLiteral("1") << QStringLiteral("改") << QDate::currentDate().toString(Qt::ISODate);
    for (qsizetype i = t.size() - 1; i >= 0; --i)
        if (t[i].isDigit()) {
            QString s = t;
            s[i] = QChar(u'0' + (t[i].digitValue() + 1) % 10);
            out << s;
            break;
        }
    if (!t.isEmpty()) out << t + QStringLiteral("改") << t.left(t.size() - 1) + QStringLiteral("改");
    out.removeDuplicates();
    out.removeAll(t);
    return out;
}

inline void typeText(QWidget* c, const QString& text) {
    if (auto* d = qobject_cast<app::NullableDate*>(c)) return d->setText(text);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->setText(text);
    if (auto* p = qobject_cast<QPlainTextEdit*>(c)) return p->setPlainText(text);
    auto* b = qobject_cast<QComboBox*>(c);
    if (b->isEditable()) return b->setEditText(text);
    b->setCurrentIndex(b->findText(text));
}

// Each box the clerk can type into, changed alone to a text the save takes,
// saved and the window opened again: the record it shows must differ. A save
// that refuses the text (a check, a question answered) tries the next one; a
// box none of whose texts is taken is named.
inline void expectEveryBoxStored(ui::Script* script, const SavedWindow& k) {
    SCOPED_TRACE(k.what);
    const auto texts = [&k](QDialog* w) {
        QStringList out = k.stored ? k.stored() : QStringList();
        for (QWidget* c : windowBoxes(w)) out << c->objectName() + QStringLiteral("=") + boxText(c);
        return out;
    };
    std::unique_ptr<QDialog> first = k.open();
    ASSERT_NE(first, nullptr);
    first->show();
    const std::vector<QWidget*> boxes = windowBoxes(first.get());
    ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](QWidget* c) { return typeable(first.get(), c); }))
        << "no box to type into";
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!typeable(first.get(), boxes[i])) continue;
        const QString name = boxes[i]->objectName();
        const auto among = [&](const std::vector<const char*>& names) {
            return std::any_of(names.begin(), names.end(), [&](const char* l) { return name == QLatin1String(l); });
        };
        if (among(k.feeds)) continue;
        if (among(k.leads)) {
            std::unique_ptr<QDialog> w = k.open();
            w->show();
            const QStringList before = texts(w.get());
            const QStringList other = changedTexts(windowBoxes(w.get())[i], {});
            ASSERT_FALSE(other.isEmpty()) << name.toStdString();
            typeText(windowBoxes(w.get())[i], other.first());
            script->buttons.clear();
            script->shown.clear();
            auto* ok = w->findChild<QPushButton*>(QLatin1String(k.ok));
            ASSERT_NE(ok, nullptr) << k.ok;
            ok->click();
            EXPECT_TRUE(w->isVisible() && w->result() != QDialog::Accepted) << name.toStdString();
            EXPECT_FALSE(script->messageTexts().isEmpty()) << name.toStdString();
            std::unique_ptr<QDialog> again = k.open();
            again->show();
            EXPECT_EQ(texts(again.get()), before) << name.toStdString();
            continue;
        }
        QStringList own;
        for (const auto& [box, values] : k.values)
            if (name == QLatin1String(box)) own = values;
        bool taken = false;
        QStringList told;
        std::unique_ptr<QDialog> w = k.open();
        w->show();
        for (const QString& typed : changedTexts(windowBoxes(w.get())[i], own)) {
            const QStringList before = texts(w.get());
            QWidget* box = windowBoxes(w.get())[i];
            typeText(box, typed);
            if (texts(w.get()) == before) continue;  // the box would not take it
            script->buttons.clear();
            script->shown.clear();
            auto* ok = w->findChild<QPushButton*>(QLatin1String(k.ok));
            ASSERT_NE(ok, nullptr) << k.ok;
            ok->click();
            // Told it was saved: closed, or left open (a setting, a settlement) having asked questions only.
            const bool saved = w->result() == QDialog::Accepted || !w->isVisible() ||
                               std::all_of(script->shown.begin(), script->shown.end(),
                                           [](const ui::Shown& m) { return m.icon == ui::Icon::Question; });
            told << typed + QStringLiteral(": ") + script->messageTexts().join(u'|');
            std::unique_ptr<QDialog> again = k.open();
            ASSERT_NE(again, nullptr);
            again->show();
            const QStringList after = texts(again.get());
            if (after != before) {
                taken = true;
                break;
            }
            if (saved) {
                ADD_FAILURE() << "box " << name.toStdString() << " took \"" << typed.toStdString()
                              << "\", the save went through and the record is as before: it should be read-only";
                taken = true;
                break;
            }
            w = std::move(again);
        }
        if (!taken)
            ADD_FAILURE() << "box " << name.toStdString() << ": no changed text was taken ("
                          << told.join(QStringLiteral("; ")).toStdString() << ")";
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
    // Every box of each window stored (expectEveryBoxStored), on a record of its own.
    void sweepWindows(app::frmMain* main, const std::vector<FreshWindow>& windows) {
        for (const FreshWindow& k : windows) {
            const int id = k.make();
            if (*k.page) main->OpenPage(QString::fromUtf8(k.page));
            expectEveryBoxStored(this->script, {k.round.what, [&] { return k.open(recordContext(id, main)); }, k.round.ok});
        }
    }
};

}  // namespace zarv::test

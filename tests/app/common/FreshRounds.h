#pragma once
// A record window saved while another desk stores the same record (docs/rules.md):
// opened, the other desk storing, then saved twice. A field the clerk alone
// changed goes and the other desk's value stays; a field both changed is refused
// by its caption, nothing is stored and the window shows what stands; saved again,
// the clerk's next change goes. A record deleted meanwhile is refused with the
// window's own message.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "platform/ui/Ui.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {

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

inline void setStoredBox(QWidget* w, const char* name, const QString& text) {
    if (auto* e = w->findChild<QLineEdit*>(QLatin1String(name))) return e->setText(text);
    if (auto* p = w->findChild<QPlainTextEdit*>(QLatin1String(name))) return p->setPlainText(text);
    auto* c = w->findChild<QComboBox*>(QLatin1String(name));
    ASSERT_NE(c, nullptr) << name;
    ASSERT_TRUE(c->isEditable()) << name;
    c->setEditText(text);
}

inline QString storedBoxText(QWidget* w, const char* name) {
    if (auto* e = w->findChild<QLineEdit*>(QLatin1String(name))) return e->text();
    if (auto* p = w->findChild<QPlainTextEdit*>(QLatin1String(name))) return p->toPlainText();
    if (auto* c = w->findChild<QComboBox*>(QLatin1String(name))) return c->currentText();
    return QStringLiteral("(no box %1)").arg(QLatin1String(name));
}

// Presses the window's 确定 with Yes ready for its question, the messages cleared.
inline void pressOk(ui::Script* script, QWidget* w, const char* ok) {
    script->buttons = {ui::Yes};
    script->shown.clear();
    QPushButton* b = w->findChild<QPushButton*>(QLatin1String(ok));
    ASSERT_NE(b, nullptr) << ok;
    b->click();
}

inline QString staleText(const QString& caption, const QString& now) {
    return QStringLiteral("“%1”已被其他用户改为“%2”，未保存。窗口已重新读出该记录，请核对后再修改。").arg(caption, now);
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
    const auto otherDesk = [&](const QString& text) {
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
        otherDesk(QStringLiteral("另一台改过"));
        setStoredBox(w.get(), r.mine.box, QStringLiteral("本窗口改的"));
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
        otherDesk(QStringLiteral("另一台又改"));
        setStoredBox(w.get(), r.theirs.box, QStringLiteral("本窗口也改"));
        setStoredBox(w.get(), r.mine.box, QStringLiteral("本窗口再改"));
        save(w.get());
        EXPECT_EQ(d.script->messageTexts().value(d.script->messageTexts().size() - 1),
                  staleText(QString::fromUtf8(r.theirs.caption), QStringLiteral("另一台又改")));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(stored(r.theirs.column), QStringLiteral("另一台又改"));
        EXPECT_EQ(stored(r.mine.column), QStringLiteral("本窗口改的"));
        EXPECT_EQ(storedBoxText(w.get(), r.theirs.box), QStringLiteral("另一台又改"));
        EXPECT_EQ(storedBoxText(w.get(), r.mine.box), QStringLiteral("本窗口改的"));
        setStoredBox(w.get(), r.mine.box, QStringLiteral("本窗口再改"));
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
        setStoredBox(w.get(), r.mine.box, QStringLiteral("删除后改的"));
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

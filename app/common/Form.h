#pragma once
// The form kit: a window declares each of its fields once (caption, control
// name, kind, the record property it shows, limit, opening value, items), and
// the kit makes the control and its label, loads a record, hands the values
// to a write in the order the method takes them and runs the checks of a
// save. Buttons and lone controls come from here too.
#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "data/frame/FreshSave.h"
#include "data/frame/Unit.h"

class QBoxLayout;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zarv {
class Decimal;
}

namespace zarv::app {

class NullableDate;

// One field of a form. Tables give the first members in order; the rarer
// settings come from the modifiers.
struct Field {
    enum Kind {
        Text,          // a text box; hands on its text as typed
        Lines,         // a box of several lines with a vertical scroll bar; hands on its text
        Number,        // a text box for figures, right-aligned; hands on its text
        Money,         // an amount, right-aligned; its value() is a Decimal
        Date,          // a date box that starts at today
        NullableDate,  // a date box that starts empty
        Editable,      // a list that also takes typed text
        PickOnly,      // a list that takes only its items; starts with nothing picked
        Hidden,        // a text box never shown (picture paths, a reader's port)
    };
    enum Flag : unsigned { ReadOnlyFlag = 1, DisabledFlag = 2, PasswordFlag = 4 };

    const char* caption;  // "" for none
    const char* name;     // the control's objectName
    Kind kind = Text;
    const char* property = nullptr;  // the record property a load puts in; none: not loaded
    int maxLength = 0;               // 0: any length
    QString value = {};              // the text at opening (a list's edit text or pick)
    QStringList items = {};
    int span = 1;  // caption and control pairs of its grid row it takes
    unsigned flags = 0;
    const char* labelName = nullptr;  // a label's own given name; "lbl" and the control's name when none

    // A field whose control is named after the property it shows.
    static Field of(const char* caption, const char* property, Kind kind = Text) {
        return {caption, property, kind, property};
    }

    Field spanning(int pairs) const;
    Field readOnly() const;  // shown, not typed into (a list: disabled, as it has no read-only state)
    Field disabled() const;
    Field password() const;  // typed text shows as asterisks
    Field labelled(const char* labelName) const;
};

// What a failed check does with the focus.
enum class Focus { Field, Stay };

// One check of a save: `fails` is asked with the field's text (a list's
// current text, a date box's "yyyy-MM-dd" or ""); the first that fails shows
// `message` ("提示", information icon) and puts the focus on the field.
struct Check {
    const char* field;
    std::function<bool(const QString&)> fails;
    QString message;
    Focus focus = Focus::Field;
};

// The control of a field, named, with nothing placed or recorded: the one
// way to a lone box outside a form.
QWidget* makeWidget(const Field& f, QWidget* parent);
template <class W = QWidget>
W* makeControl(const Field& f, QWidget* parent = nullptr) {
    return qobject_cast<W*>(makeWidget(f, parent));
}

// A text box as wide as `figures` digits and at most as wide as the widest
// box; a box filled later widens to its text, up to the same bound.
void fitBox(QLineEdit* box, int figures);
void fitBoxToText(QLineEdit* box);
// A list as wide as its longest item, and as `letters` while it has none; it
// widens as items come.
void fitList(QComboBox* box, int letters);

// A date box that always holds a date, today at the start (the date scopes
// of the print dialogs); a form's date fields are NullableDate boxes.
QDateEdit* datePicker(const QString& name, QWidget* parent);

// A control named as the window names it (its objectName), what it starts
// with (a caption, a text, a moment) first where it takes one:
// named<QLabel>(QStringLiteral("车牌号"), "Label3", parent),
// named<QLineEdit>("Text1", parent).
template <class W>
W* named(const char* name, QWidget* parent = nullptr) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
template <class W, class First>
W* named(const First& first, const char* name, QWidget* parent = nullptr) {
    auto* w = new W(first, parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
// An object already made (a menu's action, a control built with other
// arguments), named: named(menu->addAction(text), "mnuAll").
template <class O>
O* named(O* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
// A label in blue, empty: what a picker picked, or a figure the window works
// out (a day count, a tier).
QLabel* pickedLabel(const char* name, QWidget* parent);
// A label the window keeps hidden (a value its code reads).
QLabel* hiddenLabel(const char* name, QWidget* parent);
// The window's text box of that name among all its children (nullptr for
// none): for a window that places its boxes itself.
QLineEdit* childBox(const QWidget* window, const char* name);

// A push button named as the window names it. Return presses only the
// window's default button, never the one that happens to have the focus.
QPushButton* button(const QString& caption, const char* name, QWidget* parent = nullptr);
// Buttons at the right end of a row.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);
// "确定" (or `okCaption`), the default button, and "取消" at the right end of
// a row added to `layout`; 取消 closes the dialog. Returns the first.
QPushButton* okCancel(QDialog* dialog, QBoxLayout* layout, const char* okName, const char* cancelName,
                      const QString& okCaption = QStringLiteral("确定"));

class Form {
public:
    explicit Form(QWidget* window);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Makes the field's control (a child of `parent`, the window when none)
    // and, for a caption, its label with the control as buddy; places nothing.
    QWidget* add(const Field& f, QWidget* parent = nullptr);
    // Fields in a form layout, one row each; in a row of a box layout,
    // caption and control by turns, the controls stretching.
    void rows(QFormLayout* layout, const std::vector<Field>& fields);
    void line(QBoxLayout* layout, const std::vector<Field>& fields);

    // A name no field has is a fault of the window (app/common/UnknownName.h);
    // the lookups then give nullptr, "" or a null value.
    QWidget* control(const char* name) const;  // nullptr for no field of that name
    QLabel* label(const char* name) const;
    QLineEdit* field(const char* name) const;
    QPlainTextEdit* lines(const char* name) const;
    QComboBox* box(const char* name) const;
    NullableDate* date(const char* name) const;

    // The text as it stands, whatever the kind.
    QString text(const char* name) const;
    // As a load puts it: a pick-only list shows a value outside its items as
    // it is; a date box takes a stored date text.
    void setText(const char* name, const QString& text);
    // The field as a value for a write that takes one: a Money field's amount
    // (0 when the text reads as none), a date box's date or a null value,
    // otherwise the text.
    QVariant value(const char* name) const;
    // The typed amount of a field; none for a text that is no number (an
    // empty one included), for a window that refuses it rather than take 0.
    std::optional<Decimal> amount(const char* name) const;
    // Whether a field has that name, asked without it being a fault.
    bool holds(const char* name) const;
    // A list's items anew, with nothing picked or typed.
    void setItems(const char* name, const QStringList& items);

    // Every field with a property gets that property of the record, in the
    // order of their declaration; each remembers what it showed then, and the
    // window's hook (onLoad) runs after.
    void load(const Record& r);
    void onLoad(std::function<void(const Record&)> hook) { onLoad_ = std::move(hook); }
    // A value never stored shows as `text` in that field (a fee that starts at
    // 0.00): at a load and when a save compares what is stored now.
    void showEmptyAs(const char* name, const QString& text);
    // Whether the field shows something else than the last load put in it.
    bool changed(const char* name) const;
    // Runs a save that reads the record again itself (freshTexts in a unit of
    // the data layer); a StaleEdit it throws loads the stored record first.
    // After a save that stored, what each field shows counts as loaded.
    void reloadingOnStale(const std::function<void()>& save);
    // The field as a save over the stored record takes it (freshTexts): its
    // property and caption, what the last load showed and what it shows now.
    FieldEdit edit(const char* name) const;
    // Every field with a property is emptied.
    void clear();
    // Every field shows its value and takes no change (a record opened to
    // view by a user without the right to change it).
    void setReadOnly();

    // The checks in their order; false at the first that fails.
    bool passes(const std::vector<Check>& checks) const;

    // Calls `method` on `object` with an argument for each of its
    // parameters: a C string names a field, whose text goes; anything else
    // (a constant, an ID, a field's value()) goes as it is.
    template <class Obj, class C, class R, class... P, class... A>
    R write(Obj& object, R (C::*method)(P...), const A&... args) const {
        static_assert(sizeof...(P) == sizeof...(A), "one argument for each parameter of the method");
        return (object.*method)(argument<std::decay_t<P>>(args)...);
    }

    // An argument of a write that takes a field's value() rather than its text.
    struct ValueOf {
        const char* name;
    };
    static ValueOf valueOf(const char* name) { return {name}; }
    // An argument the window keeps beside its fields (a picture's path): the
    // record property it was loaded from, as loaded and as it is now.
    struct Kept {
        const char* property;
        QString caption;
        QString loaded;
        QString now;
    };

    // The save of a loaded record (docs/rules.md): write() in one unit of
    // `object`, in which `stored(object)` first takes the record's rows and reads
    // it again (storedAgain). Each argument that names a field, a valueOf or a
    // Kept goes as typed where the clerk changed it and as stored now where the
    // clerk left it. A field that the clerk and another desk both changed is
    // refused (StaleEdit, nothing stored) and the form loads the record as stored.
    template <class Obj, class Read, class C, class R, class... P, class... A>
    R writeFresh(Obj& object, Read stored, R (C::*method)(P...), const A&... args) {
        static_assert(sizeof...(P) == sizeof...(A), "one argument for each parameter of the method");
        return writeFreshWith(
            object, stored, [&]() -> R { return (object.*method)(argument<std::decay_t<P>>(args)...); }, args...);
    }
    // The same save where the write is no one method (a record assembled from
    // the fields, a data-layer unit): `write()` runs in the unit after the
    // merge and takes each of `fields` (field names, valueOf, Kept) through
    // written() or writtenValue().
    template <class Obj, class Read, class Write, class... A>
    auto writeFreshWith(Obj& object, Read stored, Write write, const A&... fields) -> decltype(write()) {
        using R = decltype(write());
        std::vector<QString> keys;
        std::vector<FieldEdit> edits;
        (collect(fields, keys, edits), ...);
        const auto body = [&]() -> R {
            freshen(stored(object), keys, edits);
            return write();
        };
        try {
            if constexpr (std::is_void_v<R>) {
                inOneUnit(object, [&] { body(); });
                settle();
            } else {
                std::optional<R> r;
                inOneUnit(object, [&] { r.emplace(body()); });
                settle();
                return std::move(*r);
            }
        } catch (const StaleEdit& e) {
            fresh_.reset();
            load(e.record());
            throw;
        } catch (...) {
            fresh_.reset();
            throw;
        }
    }
    // A field's text or a kept value as the fresh write that runs goes on with
    // it: merged with what is stored; as typed outside one. Inside one, a
    // loaded field or a kept value left off the write's list is a fault of the
    // window (reported as an unknown name) and refuses the save: written as
    // typed, it would bring back what the window loaded over another desk's.
    QString written(const char* name) const { return writtenText(name); }
    QString written(const Kept& k) const { return keptText(k); }
    QVariant writtenValue(const char* name) const { return valueOfText(name, writtenText(name)); }

private:
    struct Entry {
        Field field;
        QWidget* control;
        QLabel* label;
        QString loaded = {};      // what the last load showed
        QString emptyShows = {};  // what a value never stored shows as
    };
    const Entry* find(const char* name) const;   // reports a name no field has
    const Entry* entry(const char* name) const;  // nullptr for it, silently

    // The edit of a field or a kept value among a fresh write's arguments.
    void collect(const char* name, std::vector<QString>& keys, std::vector<FieldEdit>& edits) const;
    void collect(const ValueOf& v, std::vector<QString>& keys, std::vector<FieldEdit>& edits) const {
        collect(v.name, keys, edits);
    }
    void collect(const Kept& k, std::vector<QString>& keys, std::vector<FieldEdit>& edits) const;
    template <class A>
    void collect(const A& a, std::vector<QString>& keys, std::vector<FieldEdit>& edits) const {
        if constexpr (std::is_convertible_v<const A&, const char*>) collect(static_cast<const char*>(a), keys, edits);
    }
    // The texts to write, from the record as stored now.
    void freshen(const Record& stored, const std::vector<QString>& keys, const std::vector<FieldEdit>& edits);
    // After a fresh write stored: each merged field shows what went (a field
    // the clerk left, what another desk stored), and that is its load now.
    void settle();
    // A field's text for a write: as freshened while a fresh write runs.
    QString writtenText(const char* name) const;
    QString keptText(const Kept& k) const;
    QVariant valueOfText(const char* name, const QString& text) const;

    template <class T, class A>
    T argument(const A& a) const {
        if constexpr (std::is_convertible_v<const A&, const char*>)
            return QVariant(writtenText(a)).template value<T>();
        else if constexpr (std::is_same_v<A, ValueOf>)
            return valueOfText(a.name, writtenText(a.name)).template value<T>();
        else if constexpr (std::is_same_v<A, Kept>)
            return QVariant(keptText(a)).template value<T>();
        else if constexpr (std::is_constructible_v<T, const A&>)
            return T(a);
        else
            return QVariant::fromValue(a).template value<T>();
    }

    QWidget* window_;
    std::vector<Entry> entries_;
    std::function<void(const Record&)> onLoad_;
    std::optional<QHash<QString, QString>> fresh_;  // by field name, or "@" and a kept property
    friend std::vector<Field> declaredFields(const QWidget* window);
};

// The fields the forms of a window and of the widgets inside it declared, in
// the order of their declaration: for checks over every window's fields.
std::vector<Field> declaredFields(const QWidget* window);

// Caption and control pairs placed left to right in a grid, `pairs` to a
// row: a field takes its span of pairs, and one that does not fit starts the
// next row. The label stands in the pair's first column, the control in the
// rest.
class FormGrid {
public:
    FormGrid(Form& form, QGridLayout* grid, int pairs);

    QWidget* add(const Field& f);
    void addAll(const std::vector<Field>& fields);
    // A field whose cell is a row: widgets added to it stand after the control.
    QHBoxLayout* addCell(const Field& f);
    // A pair of a caption widget of the window's own and a control.
    void add(QWidget* caption, QWidget* control, int span = 1);
    void nextRow();
    int row() const { return row_; }

private:
    void place(QWidget* caption, QWidget* cell, QLayout* cellLayout, int span);
    Form& form_;
    QGridLayout* grid_;
    int pairs_;
    int row_ = 0;
    int col_ = 0;
};

// A dialog built from a form, with the field lookups the windows and their
// tests use.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    // The window's given name and its caption.
    FormDialog(QWidget* parent, const char* name, const QString& caption);

    QLineEdit* field(const char* name) const { return form_.field(name); }
    QPlainTextEdit* lines(const char* name) const { return form_.lines(name); }
    QComboBox* box(const char* name) const { return form_.box(name); }
    NullableDate* date(const char* name) const { return form_.date(name); }
    QString text(const char* name) const { return form_.text(name); }
    void setText(const char* name, const QString& value) { form_.setText(name, value); }
    bool holds(const char* name) const { return form_.holds(name); }

protected:
    // A record opened to view: the fields take no change and the commands
    // that would change it stay disabled.
    void viewOnly(std::initializer_list<QWidget*> changes);

    Form form_{this};
};

}  // namespace zarv::app

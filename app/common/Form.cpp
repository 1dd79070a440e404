/*
 * Builds input controls from field declarations and carries their texts between a window and its
 * records. A form keeps one entry per field, with its control, its label and the text last loaded,
 * and lookups by name go through those entries. Loading fills the controls and notes what they
 * then show, which is what later tells an edited field from an untouched one. During a save the
 * fields are collected, checked against the stored record by freshen, read through the written
 * texts and finally settled back into the controls. The grid and dialog classes at the end only
 * arrange and lock what a form holds.
 */
#include "app/common/Form.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/common/Checks.h"
#include "app/common/NullableDate.h"
#include "app/common/UnknownName.h"
#include "data/frame/TrimField.h"
#include "data/records/Record.h"
#include "platform/db/Decimal.h"

namespace zarv::app {

// This and the modifiers below return a changed copy, so they can be chained on a declaration and
// leave the original as it was.
Field Field::spanning(int pairs) const {
    Field f = *this;
    f.span = pairs;
    return f;
}
Field Field::readOnly() const {
    Field f = *this;
    f.flags |= ReadOnlyFlag;
    return f;
}
Field Field::disabled() const {
    Field f = *this;
    f.flags |= DisabledFlag;
    return f;
}
Field Field::password() const {
    Field f = *this;
    f.flags |= PasswordFlag;
    return f;
}
Field Field::labelled(const char* given) const {
    Field f = *this;
    f.labelName = given;
    return f;
}

namespace {

// The widest a box grows for a long limit or a long text, in digits.
constexpr int kWidestBox = 40;
constexpr int kWidestText = 60;

// What a box needs beyond its text: frame, margins and the cursor.
int boxMargin(const QLineEdit* box) {
    // QLineEdit's size hint is the width of 17 "x" plus its frame and margins, so taking the 17
    // letters off leaves the rest.
    return box->sizeHint().width() - box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 17;
}

int digitsWidth(const QLineEdit* box, int figures) {
    return box->fontMetrics().horizontalAdvance(QString(figures, u'0'));
}

void pick(QComboBox* c, const QString& text) {
    if (c->isEditable()) {
        c->setEditText(text);
        return;
    }
    // A text the list lacks is added as an item, since a pick-only list cannot show it otherwise.
    // An empty text selects nothing.
    if (!text.isEmpty() && c->findText(text) < 0) c->addItem(text);
    c->setCurrentIndex(text.isEmpty() ? -1 : c->findText(text));
}

QWidget* lineEdit(const Field& f, QWidget* parent) {
    // An amount opens with two places as a load shows it.
    auto* e = new QLineEdit(f.kind == Field::Money ? amountShown(f.value) : f.value, parent);
    if (f.maxLength > 0) {
        e->setMaxLength(f.maxLength);
        fitBox(e, f.maxLength);
    }
    if (f.kind == Field::Number || f.kind == Field::Money) e->setAlignment(Qt::AlignRight);
    if (f.flags & Field::ReadOnlyFlag) e->setReadOnly(true);
    if (f.flags & Field::PasswordFlag) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
    if (f.kind == Field::Hidden) e->hide();
    return e;
}

// A box of several lines: Tab moves on, the scroll bar always stands, and a
// limit is for typing as a line's is: what goes beyond it is cut where it was
// typed or pasted.
class LinesBox : public QPlainTextEdit {
public:
    // The base class takes the opening text before the signal is connected, so cut() does not run
    // on it.
    LinesBox(const Field& f, QWidget* parent) : QPlainTextEdit(f.value, parent), limit_(f.maxLength) {
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(this, &QPlainTextEdit::textChanged, this, &LinesBox::cut);
    }
    // Raised, never lowered, for a stored text longer than the limit.
    void holdWhole(const QString& text) {
        // Has to run before the text is put in, or cut() would shorten it to the old limit.
        if (limit_ > 0 && text.size() > limit_) limit_ = text.size();
    }
    QSize sizeHint() const override {
        const int margins = 2 * (frameWidth() + int(document()->documentMargin()));
        return {fontMetrics().horizontalAdvance(QString(kWidthFigures, u'0')) + margins +
                    verticalScrollBar()->sizeHint().width(),
                fontMetrics().lineSpacing() * kLines + margins};
    }

private:
    static constexpr int kLines = 4;
    static constexpr int kWidthFigures = 30;
    // Removes the excess just before the cursor, where the new text ended. With a limit of 10,
    // pasting 3 characters at position 4 of a full box leaves the cursor at 7, and characters 4 to
    // 7 go again. The removal raises textChanged once more, and that call finds nothing over.
    void cut() {
        const int over = toPlainText().size() - limit_;
        if (limit_ <= 0 || over <= 0) return;
        QTextCursor c = textCursor();
        const int end = c.position();
        // Joins the cut to the edit that caused it, so one undo takes back both.
        c.joinPreviousEditBlock();
        c.setPosition(std::max(0, end - over));
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.endEditBlock();
    }
    int limit_;
};

QWidget* linesBox(const Field& f, QWidget* parent) {
    auto* e = new LinesBox(f, parent);
    if (f.flags & Field::ReadOnlyFlag) e->setReadOnly(true);
    return e;
}

QWidget* list(const Field& f, QWidget* parent) {
    auto* c = new QComboBox(parent);
    const bool editable = f.kind == Field::Editable;
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);  // a typed text is no item
    c->addItems(f.items);
    // Filling an empty list selects its first item; this undoes it, so only the field's own value
    // is picked.
    c->setCurrentIndex(-1);
    pick(c, f.value);
    if (f.flags & Field::ReadOnlyFlag) c->setEnabled(false);  // a list has no read-only state
    return c;
}

QWidget* dateBox(const Field& f, QWidget* parent) {
    auto* d = new NullableDate(parent);
    // Only a Date is set to today here. The declared value is not used for either date kind.
    if (f.kind == Field::Date) d->setValue(QDate::currentDate());
    if (f.flags & Field::ReadOnlyFlag) d->setReadOnly(true);
    return d;
}

}  // namespace

QWidget* makeWidget(const Field& f, QWidget* parent) {
    QWidget* w = nullptr;
    switch (f.kind) {
        case Field::Date:
        case Field::NullableDate:
            w = dateBox(f, parent);
            break;
        case Field::Editable:
        case Field::PickOnly:
            w = list(f, parent);
            break;
        case Field::Lines:
            w = linesBox(f, parent);
            break;
        default:
            w = lineEdit(f, parent);
            break;
    }
    // The field's name becomes the object name, which is how childBox finds a control.
    w->setObjectName(QString::fromLatin1(f.name));
    // Applied last, whatever the kind, in addition to the read-only state the makers above have
    // set.
    if (f.flags & Field::DisabledFlag) w->setEnabled(false);
    return w;
}

void fitBox(QLineEdit* box, int figures) {
    // The width is capped at 40 figures: a limit of 100 gets the same minimum as one of 40, and
    // the text scrolls inside the box.
    box->setMinimumWidth(boxMargin(box) + digitsWidth(box, std::min(figures, kWidestBox)));
}

void fitBoxToText(QLineEdit* box) {
    const int need = boxMargin(box) + std::min(box->fontMetrics().horizontalAdvance(box->text()),
                                               digitsWidth(box, kWidestText));
    // Only ever widens, so a short text after a long one does not make the box jump back.
    if (need > box->minimumWidth()) box->setMinimumWidth(need);
}

void fitList(QComboBox* box, int letters) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumContentsLength(letters);
    // The box's own minimum stays at its first items: it follows them here.
    const auto fit = [box] { box->setMinimumWidth(box->sizeHint().width()); };
    // The connections are to the model the list has now; a list given another model later needs
    // this call again.
    for (auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(box->model(), change, box, fit);
    QObject::connect(box->model(), &QAbstractItemModel::modelReset, box, fit);
    fit();
}

QDateEdit* datePicker(const QString& name, QWidget* parent) {
    auto* d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

QLabel* pickedLabel(const char* name, QWidget* parent) {
    auto* l = named<QLabel>(name, parent);
    l->setStyleSheet(QStringLiteral("color: blue"));
    return l;
}

QLabel* hiddenLabel(const char* name, QWidget* parent) {
    auto* l = named<QLabel>(name, parent);
    l->hide();
    return l;
}

// Null when the window has no line edit of that name.
QLineEdit* childBox(const QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = named<QPushButton>(caption, name, parent);
    // Buttons in a dialog are auto-default, so Enter could press whichever has the focus. With
    // this off, Enter goes to the one made the default.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    // The row has no parent yet; it belongs to the caller until it is added to another layout.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

// Cancel closes the dialog by itself. OK comes back unconnected, so the caller can run its checks
// before accepting.
QPushButton* okCancel(QDialog* dialog, QBoxLayout* layout, const char* okName, const char* cancelName,
                      const QString& okCaption) {
    QPushButton* ok = button(okCaption, okName, dialog);
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), cancelName, dialog);
    layout->addLayout(buttonRow({ok, cancel}));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}

// --- Form ----------------------------------------------------------------------------------------------

namespace {
// The forms alive, for declaredFields.
std::vector<const Form*>& liveForms() {
    static std::vector<const Form*> forms;
    return forms;
}
}  // namespace

Form::Form(QWidget* window) : window_(window) { liveForms().push_back(this); }

Form::~Form() { std::erase(liveForms(), this); }

std::vector<Field> declaredFields(const QWidget* window) {
    std::vector<Field> out;
    for (const Form* f : liveForms())
        if (f->window_ == window || window->isAncestorOf(f->window_))
            for (const Form::Entry& e : f->entries_) out.push_back(e.field);
    return out;
}

QWidget* Form::add(const Field& f, QWidget* parent) {
    // A layout not yet set on a widget has no parent widget, so callers may pass null and the
    // control goes to the form's window.
    if (!parent) parent = window_;
    QWidget* control = makeWidget(f, parent);
    QLabel* label = nullptr;
    // No label is made for an empty caption or a hidden field, so label() can give null for a
    // field that exists.
    if (*f.caption && f.kind != Field::Hidden) {
        label = new QLabel(QString::fromUtf8(f.caption), parent);
        label->setObjectName(f.labelName ? QString::fromLatin1(f.labelName)
                                         : QStringLiteral("lbl") + QString::fromLatin1(f.name));
        label->setBuddy(control);
        if (f.kind == Field::Lines) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    entries_.push_back({f, control, label});
    return control;
}

void Form::rows(QFormLayout* layout, const std::vector<Field>& fields) {
    for (const Field& f : fields) {
        QWidget* control = add(f, layout->parentWidget());
        // A hidden field takes no row, but it has its entry and is loaded, read and saved like the
        // others.
        if (f.kind == Field::Hidden) continue;
        if (QLabel* l = find(f.name)->label)
            layout->addRow(l, control);
        else
            layout->addRow(control);
    }
}

void Form::line(QBoxLayout* layout, const std::vector<Field>& fields) {
    for (const Field& f : fields) {
        QWidget* control = add(f, layout->parentWidget());
        if (f.kind == Field::Hidden) continue;
        if (QLabel* l = find(f.name)->label) layout->addWidget(l);
        layout->addWidget(control, 1);
    }
}

// The silent lookup, for holds(), where a missing name is an ordinary answer. The other lookups
// use find(), which reports it.
const Form::Entry* Form::entry(const char* name) const {
    for (const Entry& e : entries_)
        if (qstrcmp(e.field.name, name) == 0) return &e;
    return nullptr;
}

const Form::Entry* Form::find(const char* name) const {
    const Entry* e = entry(name);
    if (!e) {
        const QString window = window_->objectName();
        unknownName(window.isEmpty() ? QString::fromLatin1(window_->metaObject()->className()) : window,
                    QString::fromLatin1(name));
    }
    // Still null for an unknown name after the report, so callers have to test it.
    return e;
}

bool Form::holds(const char* name) const { return entry(name) != nullptr; }

QWidget* Form::control(const char* name) const {
    const Entry* e = find(name);
    return e ? e->control : nullptr;
}
QLabel* Form::label(const char* name) const {
    const Entry* e = find(name);
    return e ? e->label : nullptr;
}
// These four give null when the field exists but has another kind of control; only an unknown name
// is reported.
QLineEdit* Form::field(const char* name) const { return qobject_cast<QLineEdit*>(control(name)); }
QPlainTextEdit* Form::lines(const char* name) const { return qobject_cast<QPlainTextEdit*>(control(name)); }
QComboBox* Form::box(const char* name) const { return qobject_cast<QComboBox*>(control(name)); }
NullableDate* Form::date(const char* name) const { return qobject_cast<NullableDate*>(control(name)); }

QString Form::text(const char* name) const {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* d = qobject_cast<NullableDate*>(w)) return d->text();
    // Reached for an unknown name too, which therefore reads as empty.
    return QString();
}

void Form::setText(const char* name, const QString& given) {
    const Entry* entry = find(name);
    QWidget* w = entry ? entry->control : nullptr;
    // An amount shows with two places, whatever gave it.
    const QString text = entry && entry->field.kind == Field::Money ? amountShown(given) : given;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The limit is for typing: a stored value longer than it is shown whole, never cut.
        if (text.size() > e->maxLength()) e->setMaxLength(text.size());
        e->setText(text);
        fitBoxToText(e);
    } else if (auto* p = dynamic_cast<LinesBox*>(w)) {
        p->holdWhole(text);
        p->setPlainText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w))
        pick(c, text);
    else if (auto* d = qobject_cast<NullableDate*>(w))
        d->setText(text);
}

QVariant Form::value(const char* name) const {
    if (!find(name)) return QVariant();
    return valueOfText(name, text(name));
}

std::optional<Decimal> Form::amount(const char* name) const {
    return find(name) ? typedAmount(text(name)) : std::nullopt;
}

// The name must be that of a list field, as the pointer is used at once. The old choice is dropped
// along with the old items.
void Form::setItems(const char* name, const QStringList& items) {
    QComboBox* c = box(name);
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(QString());
}

void Form::load(const Record& r) {
    for (Entry& e : entries_)
        if (e.field.property) {
            // A record read again for a save keeps its outer blanks; a window shows none.
            const QString stored = TrimField(r.text(QString::fromLatin1(e.field.property))).value_or(QString());
            setText(e.field.name, stored.isEmpty() && !e.emptyShows.isEmpty() ? e.emptyShows : stored);
            // Read back from the control rather than taken from the record: a stored "66.6" shows
            // as "66.60", and comparing with the stored form would count an untouched field as
            // changed.
            e.loaded = text(e.field.name);
        }
    // Runs after every field is filled, so the handler can rely on the whole form.
    if (onLoad_) onLoad_(r);
}

void Form::showEmptyAs(const char* name, const QString& text) {
    for (Entry& e : entries_)
        if (qstrcmp(e.field.name, name) == 0) {
            // Only noted here; it shows from the next load on.
            e.emptyShows = text;
            return;
        }
    find(name);  // reports the name no field has
}

bool Form::changed(const char* name) const {
    const Entry* e = find(name);
    return e && text(name) != e->loaded;
}

namespace {

// How a stored text shows in a field of that kind, as setText puts it there.
std::function<QString(const QString&)> shownAs(Field::Kind kind) {
    // An empty function means the text shows as stored, so callers test it before calling.
    switch (kind) {
        case Field::Money:
            return [](const QString& t) { return amountShown(t); };
        case Field::Date:
        case Field::NullableDate:
            return [](const QString& t) {
                // Only the first ten characters count, so "2024-03-05 10:30:00" shows as
                // "2024-03-05". A text that gives no date shows as empty.
                const QDate d = QDate::fromString(t.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
                return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
            };
        default:
            return {};
    }
}

QString captionOf(const Field& f) {
    const QString c = QString::fromUtf8(f.caption);
    return c.isEmpty() ? QString::fromLatin1(f.property) : c;
}

}  // namespace

// Runs the save and keeps the loaded texts in line with its outcome. On a stale edit the window
// takes over the record the exception carries, and the exception goes on to the caller to be
// reported. Any other exception passes straight through, leaving the typed texts and the loaded
// ones as they were.
void Form::reloadingOnStale(const std::function<void()>& save) {
    try {
        save();
    } catch (const StaleEdit& e) {
        load(e.record());
        throw;
    }
    // A field the clerk left still counts as left (its stored text goes at the
    // next save); one the clerk changed is stored as it shows.
    for (Entry& e : entries_)
        if (e.field.property) e.loaded = text(e.field.name);
}

FieldEdit Form::edit(const char* name) const {
    const Entry* e = find(name);
    if (!e || !e->field.property) return {};
    std::function<QString(const QString&)> shown = shownAs(e->field.kind);
    if (!e->emptyShows.isEmpty())
        shown = [shown, empty = e->emptyShows](const QString& t) {
            return t.isEmpty() ? empty : shown ? shown(t) : t;
        };
    return {QString::fromLatin1(e->field.property), captionOf(e->field), e->loaded, text(name), std::move(shown)};
}

// Adds to both lists or to neither, because freshen() pairs them by position.
void Form::collect(const char* name, std::vector<QString>& keys, std::vector<FieldEdit>& edits) const {
    const Entry* e = find(name);
    if (!e || !e->field.property) return;
    keys.push_back(QString::fromLatin1(name));
    edits.push_back(edit(name));
}

void Form::collect(const Kept& k, std::vector<QString>& keys, std::vector<FieldEdit>& edits) const {
    // The "@" keeps a value held outside the controls apart from a field whose name equals its
    // property.
    keys.push_back(QLatin1Char('@') + QString::fromLatin1(k.property));
    edits.push_back({QString::fromLatin1(k.property), k.caption, k.loaded, k.now});
}

void Form::freshen(const Record& stored, const std::vector<QString>& keys, const std::vector<FieldEdit>& edits) {
    // If this throws, the texts of an earlier call stay in place, since the new map is only moved
    // in at the end.
    const QStringList texts = freshTexts(stored, edits);
    QHash<QString, QString> fresh;
    for (size_t i = 0; i < keys.size(); ++i) fresh.insert(keys[i], texts[static_cast<qsizetype>(i)]);
    fresh_ = std::move(fresh);
}

void Form::settle() {
    if (!fresh_) return;
    // Taken out and reset before any control changes, so the texts serve one save only and
    // writtenText() reads the controls again afterwards.
    const QHash<QString, QString> fresh = std::move(*fresh_);
    fresh_.reset();
    for (Entry& e : entries_) {
        const auto it = fresh.constFind(QString::fromLatin1(e.field.name));
        // A field that was not collected for this save keeps its text and its loaded state.
        if (it == fresh.cend()) continue;
        const QString went = TrimField(*it).value_or(QString());
        // Set only where it differs, so an unchanged control sends no change signal.
        if (text(e.field.name) != went) setText(e.field.name, went);
        e.loaded = text(e.field.name);
    }
}

namespace {

QString leftOffMessage(const QString& what) {
    return QStringLiteral("“%1”未能与已保存的记录核对，未保存。").arg(what);
}

}  // namespace

// Between freshen() and settle() this gives the text checked against the stored record, at other
// times what the control shows. A field with a property that was not collected stops the save with
// an exception, since writing its text unchecked could overwrite someone else's change.
QString Form::writtenText(const char* name) const {
    if (fresh_) {
        const auto it = fresh_->constFind(QString::fromLatin1(name));
        if (it != fresh_->cend()) return *it;
        if (const Entry* e = find(name); e && e->field.property) {
            unknownName(QStringLiteral("%1: written()").arg(window_->objectName()), QString::fromLatin1(name));
            // reportError() counts this number among the rule refusals, so the user sees the
            // message alone under the information icon.
            throw db::DbError(db::errc::ProcedureRefused, leftOffMessage(captionOf(e->field)));
        }
    }
    // Also used during a save for a field without a property, which has nothing in the record to
    // be checked against.
    return text(name);
}

// The counterpart for values held outside the controls. Each has a property, so during a save a
// missing key is refused without exception.
QString Form::keptText(const Kept& k) const {
    if (fresh_) {
        const auto it = fresh_->constFind(QLatin1Char('@') + QString::fromLatin1(k.property));
        if (it != fresh_->cend()) return *it;
        unknownName(QStringLiteral("%1: written()").arg(window_->objectName()), QString::fromLatin1(k.property));
        throw db::DbError(db::errc::ProcedureRefused, leftOffMessage(k.caption));
    }
    return k.now;
}

// Takes the text as an argument, so a text from writtenText() converts by the same rules as one
// read from the control.
QVariant Form::valueOfText(const char* name, const QString& t) const {
    const Entry* e = find(name);
    if (!e) return QVariant();
    switch (e->field.kind) {
        case Field::Money:
            // A text that is no amount becomes a default Decimal, not a null. Where that must not
            // be stored, a check has to refuse it first.
            return QVariant::fromValue(typedAmount(t).value_or(Decimal()));
        case Field::Date:
        case Field::NullableDate: {
            const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
            // An empty or unreadable date gives a null variant.
            return d.isValid() ? QVariant(d) : QVariant();
        }
        default:
            return t;
    }
}

void Form::clear() {
    for (const Entry& e : entries_)
        if (e.field.property) setText(e.field.name, QString());
}

void Form::setReadOnly() {
    for (const Entry& e : entries_) {
        if (auto* box = qobject_cast<QLineEdit*>(e.control))
            box->setReadOnly(true);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(e.control))
            p->setReadOnly(true);
        else if (auto* d = qobject_cast<NullableDate*>(e.control))
            d->setReadOnly(true);
        else
            e.control->setEnabled(false);  // a list has no read-only state
    }
}

bool Form::passes(const std::vector<Check>& checks) const {
    std::vector<FieldCheck> out;
    out.reserve(checks.size());
    for (const Check& c : checks) {
        const char* name = c.field;
        out.push_back({c.focus == Focus::Field ? control(name) : nullptr,
                       [this, name, fails = c.fails] { return fails(text(name)); }, c.message});
    }
    return passChecks(window_, out);
}

// --- FormGrid ------------------------------------------------------------------------------------------

FormGrid::FormGrid(Form& form, QGridLayout* grid, int pairs) : form_(form), grid_(grid), pairs_(pairs) {}

QWidget* FormGrid::add(const Field& f) {
    QWidget* control = form_.add(f, grid_->parentWidget());
    // A hidden field is created but takes no cell, so the next field moves up into its place.
    if (f.kind != Field::Hidden) place(form_.label(f.name), control, nullptr, f.span);
    return control;
}

// Returns the cell's layout so that the caller can put more beside the control, which takes the
// spare width.
QHBoxLayout* FormGrid::addCell(const Field& f) {
    auto* cell = new QHBoxLayout;
    cell->addWidget(form_.add(f, grid_->parentWidget()), 1);
    place(form_.label(f.name), nullptr, cell, f.span);
    return cell;
}

void FormGrid::addAll(const std::vector<Field>& fields) {
    for (const Field& f : fields) add(f);
}

void FormGrid::add(QWidget* caption, QWidget* control, int span) { place(caption, control, nullptr, span); }

// Each pair is two grid columns, caption then control. With three pairs and two already used, a
// span of 2 does not fit and starts a new row; its caption goes to column 0 and its control covers
// columns 1 to 3.
void FormGrid::place(QWidget* caption, QWidget* cell, QLayout* cellLayout, int span) {
    if (col_ > 0 && col_ + span > pairs_) nextRow();
    if (caption) grid_->addWidget(caption, row_, col_ * 2);
    if (cell) grid_->addWidget(cell, row_, col_ * 2 + 1, 1, span * 2 - 1);
    if (cellLayout) grid_->addLayout(cellLayout, row_, col_ * 2 + 1, 1, span * 2 - 1);
    col_ += span;
    if (col_ >= pairs_) nextRow();
}

void FormGrid::nextRow() {
    // Does nothing at the start of a row, so calling it after a row has just filled leaves no
    // blank one.
    if (col_ > 0) ++row_;
    col_ = 0;
}

// --- FormDialog ----------------------------------------------------------------------------------------

FormDialog::FormDialog(QWidget* parent, const char* name, const QString& caption) : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

void FormDialog::viewOnly(std::initializer_list<QWidget*> changes) {
    form_.setReadOnly();
    // For the buttons and other controls that are not fields of the form, which setReadOnly() does
    // not reach.
    for (QWidget* w : changes) w->setEnabled(false);
}

}  // namespace zarv::app

#include "app/common/NullableDate.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zarv::app {

namespace {
// The box's lowest date marks "no date"; it is never a real date here.
const QDate kEmpty(1752, 9, 14);
}  // namespace

NullableDate::NullableDate(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setMinimumDate(kEmpty);
    setSpecialValueText(QStringLiteral(" "));
    setNull();
}

bool NullableDate::isNull() const { return date() == kEmpty; }
void NullableDate::setNull() { setDate(kEmpty); }

void NullableDate::setValue(const QDate& d) {
    if (d.isValid() && d > kEmpty)
        setDate(d);
    else
        setNull();
}

void NullableDate::setText(const QString& stored) {
    const QString t = stored.trimmed().left(10);
    setValue(QDate::fromString(t, QStringLiteral("yyyy-MM-dd")));
}

QDate NullableDate::value() const { return isNull() ? QDate() : date(); }
QString NullableDate::text() const { return isNull() ? QString() : date().toString(QStringLiteral("yyyy-MM-dd")); }
QVariant NullableDate::variant() const { return isNull() ? QVariant() : QVariant(date()); }

void NullableDate::takeToday() {
    if (isNull()) setDate(QDate::currentDate());
}

// Starting to edit an empty box begins from today; Delete empties it again.
// A read-only box keeps what it shows.
void NullableDate::mousePressEvent(QMouseEvent* event) {
    if (!isReadOnly()) takeToday();
    QDateEdit::mousePressEvent(event);
}

void NullableDate::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) return QDateEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        if (lineEdit()->selectedText() == lineEdit()->text() || isNull()) {
            setNull();
            return;
        }
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) takeToday();
    QDateEdit::keyPressEvent(event);
}

}  // namespace zarv::app

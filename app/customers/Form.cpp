/*
 * Maps a customer type to its preset rate and builds the captioned boxes and buttons of a customer
 * window.
 */
#include "app/customers/Form.h"

namespace zarv::app::customers {

QString presetRate(const QString& type) {
    // The type must match exactly: "银卡会员" gives "0.95", while a blank behind it gives the empty
    // result.
    if (type == QStringLiteral("临时")) return QStringLiteral("1");
    if (type == QStringLiteral("普卡会员")) return QStringLiteral("0.98");
    if (type == QStringLiteral("银卡会员")) return QStringLiteral("0.95");
    if (type == QStringLiteral("金卡会员")) return QStringLiteral("0.9");
    return QString();
}

QLineEdit* FormGrid::text(const QString& caption, const char* name, int maxLength, const QString& value) {
    auto* e = new QLineEdit(value);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return add(caption, name, e);
}

QComboBox* FormGrid::combo(const QString& caption, const char* name, const QStringList& items, bool editable) {
    auto* c = new QComboBox;
    c->setEditable(editable);
    c->addItems(items);
    // Qt selects the first item added to an empty combo box, so the selection is taken back here.
    c->setCurrentIndex(-1);
    if (editable) c->setEditText(QString());
    return add(caption, name, c);
}

QPushButton* button(const QString& caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default, so Enter in a box could press one.
    b->setAutoDefault(false);
    return b;
}

}  // namespace zarv::app::customers

#include "app/returns/Settle.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "app/common/Checks.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::returns {

std::optional<QDateTime> readMoment(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

QString momentText(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

std::optional<Decimal> readAmount(const QString& text) {
    if (!isNumeric(text.trimmed())) return std::nullopt;
    return Decimal::parse(text.trimmed());
}

int hourBoundaries(const QDateTime& from, const QDateTime& to) {
    const auto hourOf = [](const QDateTime& t) { return QDateTime(t.date(), QTime(t.time().hour(), 0)); };
    return int(hourOf(from).secsTo(hourOf(to)) / 3600);
}

int dayBoundaries(const QDateTime& from, const QDateTime& to) { return int(from.date().daysTo(to.date())); }

void hiddenLabels(QWidget* window, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        auto* l = new QLabel(window);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
    }
}

QString childText(const QWidget* window, const char* name) {
    const QString n = QString::fromLatin1(name);
    if (auto* b = window->findChild<QLineEdit*>(n)) return b->text();
    if (auto* l = window->findChild<QLabel*>(n)) return l->text();
    return QString();
}

void setChildText(QWidget* window, const char* name, const QString& text) {
    const QString n = QString::fromLatin1(name);
    if (auto* b = window->findChild<QLineEdit*>(n))
        b->setText(text);
    else if (auto* l = window->findChild<QLabel*>(n))
        l->setText(text);
}

QString clerkName(const QString& login) {
    QString name;
    ZarvDBCall call;
    for (const Employee& e : call.ShowEmployeeByUN(login)) name = e.text(QStringLiteral("EmployeeName"));
    return name.isEmpty() ? login : name;
}

}  // namespace zarv::app::returns

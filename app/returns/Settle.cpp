#include "app/returns/Settle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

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

QLineEdit* textBox(QWidget* window, const char* name, const QString& value, bool enabled) {
    auto* b = new QLineEdit(window);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(value);
    b->setEnabled(enabled);
    return b;
}

void PairRows::add(const QString& caption, QWidget* control) {
    grid_->addWidget(new QLabel(caption), row_, col_);
    grid_->addWidget(control, row_, col_ + 1);
    col_ += 2;
    if (col_ >= perRow_ * 2) col_ = 0, ++row_;
}

QWidget* originalTab(QWidget* window, std::initializer_list<ContractBox> boxes, int perRow) {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    PairRows pairs(grid, perRow);
    for (const ContractBox& b : boxes)
        pairs.add(QString::fromUtf8(b.caption), textBox(window, b.name, QString(), false));
    auto* driveMode = new QLabel;
    driveMode->setObjectName(QStringLiteral("Label67"));
    grid->addWidget(driveMode, pairs.row(), pairs.col());
    grid->setRowStretch(pairs.row() + 1, 1);
    return tab;
}

std::optional<ContractSettlement> readSettlement(QWidget* w, const QString& computeFirst) {
    const std::optional<QDateTime> end = readMoment(childText(w, "Text12"));
    const std::optional<Decimal> back = readAmount(childText(w, "Text1"));
    const std::optional<Decimal> fuel = readAmount(childText(w, "Text5"));
    if (!end || !back || !fuel || fuel->isNegative()) {
        ui::info(w, computeFirst);
        return std::nullopt;
    }
    ContractSettlement s;
    s.hireId = childText(w, "Label29").toInt();
    s.vehicleItemId = childText(w, "Label32").toInt();
    s.pactId = childText(w, "Text6");
    s.plate = childText(w, "Label58");
    s.actualEnd = *end;
    s.startKm = readAmount(childText(w, "Text2")).value_or(Decimal());
    s.returnKm = *back;
    s.startFuel = childText(w, "Text3").trimmed();
    s.returnFuel = fuel->toString();
    s.outKm = childText(w, "Text17");
    s.outHours = childText(w, "Text14");
    s.remark = childText(w, "Text26");
    return s;
}

bool storeSettlement(QWidget* w, const ContractSettlement& s, SettleKind kind) {
    try {
        ZarvDBCall call;
        if (!connectedForSave(w, call)) return false;
        const SettleOutcome out = settleContract(call, s, kind, QDateTime::currentDateTime());
        if (out.stored()) return true;
        ui::info(w, out.message);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    return false;
}

void showOpenContract(QWidget* w, const Record& h) {
    const struct {
        const char* control;
        const char* property;
    } shown[] = {{"Text6", "PactID"},      {"Text7", "DateOn"},  {"Text8", "dateoffyuju"}, {"Text9", "Pawn"},
                 {"Text2", "CGLS"},        {"Text3", "CYL"},     {"Text13", "HireModal"},  {"Text4", "Descriptio"},
                 {"Label29", "ID"},        {"Label32", "VehicleItemID"}, {"Label49", "CustomerID"},
                 {"Label67", "HireModal1"}, {"Text16", "HireFee"}};
    for (const auto& s : shown) setChildText(w, s.control, h.text(QString::fromLatin1(s.property)));
}

QString clerkName(const QString& login) {
    QString name;
    ZarvDBCall call;
    for (const Employee& e : call.ShowEmployeeByUN(login)) name = e.text(QStringLiteral("EmployeeName"));
    return name.isEmpty() ? login : name;
}

}  // namespace zarv::app::returns

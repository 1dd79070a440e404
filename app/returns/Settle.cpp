/*
 * Carries a contract from the database into a settlement window and from there into storage. Data
 * lives in named child controls, hidden labels included, and is found by name, so renaming a
 * control breaks the link without a compile error. showOpenContract() fills the controls,
 * readyToStore() checks them against the last calculation, readSettlement() collects them and
 * storeSettlement() stores the result. If the store finds the contract changed, its callback can
 * read it again, for which recomputeFromStored() also lists the differences.
 */
#include "app/returns/Settle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/returns/FeeTab.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

// These labels only carry values for childText() and setChildText(), so they get no place in a
// layout. The window owns them.
void hiddenLabels(QWidget* window, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        auto* l = new QLabel(window);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
    }
}

QString childText(const QWidget* window, const char* name) {
    // A line edit wins over a label of the same name. A name that is neither gives an empty text,
    // so a misspelt one looks like missing data.
    const QString n = QString::fromLatin1(name);
    if (auto* b = window->findChild<QLineEdit*>(n)) return b->text();
    if (auto* l = window->findChild<QLabel*>(n)) return l->text();
    return QString();
}

// Does nothing for a name the window lacks, so the table in showOpenContract() may name controls
// that a window does not have.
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

QWidget* originalTab(Form& form, const std::vector<Field>& boxes, int perRow) {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    FormGrid pairs(form, grid, perRow);
    for (const Field& b : boxes) pairs.add(b.disabled());
    auto* driveMode = new QLabel;
    driveMode->setObjectName(QStringLiteral("Label67"));
    pairs.add(nullptr, driveMode);
    pairs.nextRow();
    grid->setRowStretch(pairs.row() + 1, 1);
    return tab;
}

QStringList ComputedInputs::current() const {
    QStringList texts;
    for (const char* name : names_) texts << childText(window_, name);
    return texts;
}

bool endInOrder(QWidget* w) {
    const std::optional<QDateTime> start = zarv::readMoment(childText(w, "Text7"));
    const std::optional<QDateTime> end = zarv::readMoment(childText(w, "Text12"));
    // Only a readable end before a readable start is stopped, such as 09:00 against 10:00 of the
    // same day; equal times pass. An unreadable time passes too, and readSettlement() refuses a
    // missing end later.
    if (!start || !end || *end >= *start) return true;
    ui::info(w, QStringLiteral("时间错误"));
    if (auto* b = w->findChild<QLineEdit*>(QStringLiteral("Text12"))) b->setFocus();
    return false;
}

bool readyToStore(QWidget* w, const ComputedInputs& computed, const std::function<bool()>& calculate, QTabWidget* tabs) {
    if (!endInOrder(w)) return false;
    // When inputs changed since the calculation, the fees are recalculated and the third tab is
    // shown, but the answer is false even if that succeeds: the clerk has to see the new figures
    // before confirming again.
    if (!computed.changed()) return true;
    if (calculate()) {
        tabs->setCurrentIndex(2);
        ui::info(w, kRecomputed);
    }
    return false;
}

std::optional<ContractSettlement> readSettlement(QWidget* w, const QString& computeFirst) {
    const std::optional<QDateTime> end = zarv::readMoment(childText(w, "Text12"));
    const std::optional<Decimal> back = typedAmount(childText(w, "Text1"));
    const std::optional<Decimal> fuel = typedAmount(childText(w, "Text5"));
    // The end, the return reading and a fuel level of at least 0 are required. Other values fall
    // back: a start reading or an ID that is no number becomes 0, and the start and planned end
    // may stay empty.
    if (!end || !back || !fuel || fuel->isNegative()) {
        ui::info(w, computeFirst);
        return std::nullopt;
    }
    // The fees, advance, deposit, daily rent and amount paid are not set here; FeeTab::fill()
    // supplies them.
    ContractSettlement s;
    s.hireId = childText(w, "Label29").toInt();
    s.vehicleItemId = childText(w, "Label32").toInt();
    s.pactId = childText(w, "Text6");
    s.plate = childText(w, "Label58");
    s.actualEnd = *end;
    s.startKm = typedAmount(childText(w, "Text2")).value_or(Decimal());
    s.returnKm = *back;
    s.startFuel = childText(w, "Text3").trimmed();
    s.returnFuel = fuel->toString();
    s.plannedEnd = zarv::readMoment(childText(w, "Text8"));
    s.start = zarv::readMoment(childText(w, "Text7"));
    s.outKm = childText(w, "Text17");
    s.outHours = childText(w, "Text14");
    s.remark = childText(w, "Text26");
    return s;
}

bool storeSettlement(QWidget* w, const ContractSettlement& s, SettleKind kind,
                     const std::function<QStringList()>& recompute) {
    try {
        ZarvDBCall call;
        if (!connectedForSave(w, call)) return false;
        const SettleOutcome out = settleContract(call, s, kind, QDateTime::currentDateTime());
        if (out.stored()) return true;
        // Only these two refusals lead to reading the contract again. Nothing is stored a second
        // time, since s was built from the old contents of the boxes: false goes back and the
        // clerk submits anew.
        const bool readAgain = out.refusal == SettleRefusal::Stale || out.refusal == SettleRefusal::Mismatch;
        const QStringList changed = readAgain && recompute ? recompute() : QStringList();
        ui::info(w, changed.isEmpty() ? out.message
                                      : out.message + QStringLiteral("\n已重新读取合同：%1。费用已按此重新计算，请核对后再提交。")
                                                          .arg(changed.join(QStringLiteral("；"))));
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    return false;
}

void showOpenContract(QWidget* w, const HuanCheJieSuan& h, FeeTab& fees) {
    const struct {
        const char* control;
        const char* property;
    } shown[] = {{"Text6", "PactID"},      {"Text7", "DateOn"},  {"Text8", "dateoffyuju"}, {"Text9", "Pawn"},
                 {"Text2", "CGLS"},        {"Text3", "CYL"},     {"Text13", "HireModal"},  {"Text4", "Descriptio"},
                 {"Label29", "ID"},        {"Label32", "VehicleItemID"}, {"Label49", "CustomerID"},
                 {"Label67", "HireModal1"}, {"Text16", "HireFee"}, {"Label58", "SerialNumber"}};
    for (const auto& s : shown) setChildText(w, s.control, h.text(QString::fromLatin1(s.property)));
    // From here on FeeTab::followRent() prices by the contract just shown.
    fees.setAgreedRent(agreedDailyRent(h));
}

namespace {

// What the settlement was computed from, as the window shows it, with the captions a change names.
QStringList shownTerms(const QWidget* w, const FeeTab& fees) {
    const std::optional<Decimal> daily = fees.agreedRent();
    return {childText(w, "Label58"), childText(w, "Text7"), childText(w, "Text8"), fees.box("Text29")->text(),
            daily ? daily->toFixed(2) : QString()};
}
// One caption for each entry of shownTerms(), in the same order. recomputeFromStored() uses one
// index for both, so a new term needs its caption here.
const char* const kTermCaptions[] = {"车牌号", "租车时间", "还车时间", "预交总金额", "日租金"};

}  // namespace

QStringList recomputeFromStored(QWidget* w, FeeTab& fees, const QString& pactId,
                                const std::function<bool()>& calculate, QTabWidget* tabs) {
    // Taken before the reload, because showOpenContract() and loadAdvance() overwrite these
    // values.
    const QStringList was = shownTerms(w, fees);
    try {
        ZarvDBCall call;
        for (const HuanCheJieSuan& h : call.EndHire(pactId)) showOpenContract(w, h, fees);
        fees.loadAdvance(call, pactId);
    } catch (const std::exception& e) {
        reportError(w, e);
        return {};
    }
    calculate();
    // Loading Text29 starts no recompute by itself; this call brings the balance and the arrears
    // in line with the new advance.
    fees.recompute();
    tabs->setCurrentIndex(2);
    const QStringList now = shownTerms(w, fees);
    QStringList changed;
    // A daily rent that went from 200.00 to 180.00 gives "日租金由“200.00”改为“180.00”". If the list
    // stays empty, storeSettlement() shows the refusal alone.
    for (qsizetype i = 0; i < now.size(); ++i)
        if (now[i] != was[i])
            changed << QStringLiteral("%1由“%2”改为“%3”").arg(QString::fromUtf8(kTermCaptions[i]), was[i], now[i]);
    return changed;
}

void followRent(QWidget* w, FeeTab& fees) {
    const std::optional<QDateTime> start = zarv::readMoment(childText(w, "Text7"));
    const std::optional<QDateTime> end = zarv::readMoment(childText(w, "Text12"));
    // The planned end may be missing, but without a readable start and end the rent stays as it
    // is.
    if (start && end) fees.followRent(*start, *end, zarv::readMoment(childText(w, "Text8")));
}

QString clerkName(const QString& login) {
    QString name;
    ZarvDBCall call;
    for (const Employee& e : call.ShowEmployeeByUN(login)) name = e.text(QStringLiteral("EmployeeName"));
    // A login without an employee row, or with an empty name there, stands for itself.
    return name.isEmpty() ? login : name;
}

}  // namespace zarv::app::returns

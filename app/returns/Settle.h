#pragma once
// What the return and the swap settlement share: reading the boxes as times
// and numbers, the hour and day counts of a contract, and the contract's
// customer, vehicle and figures put into a window's controls.
#include <QDateTime>
#include <QString>
#include <optional>

#include "data/reservation/Settlement.h"
#include "data/records/Record.h"
#include "platform/db/Decimal.h"

class QGridLayout;
class QLineEdit;
class QWidget;

namespace zarv::app::returns {

// A date and time as the windows write them ("yyyy-MM-dd HH:mm:ss"; without
// seconds or time of day too); nullopt for another text.
std::optional<QDateTime> readMoment(const QString& text);
QString momentText(const QDateTime& t);
// A typed number, blanks around it allowed.
std::optional<Decimal> readAmount(const QString& text);

// Clock-hour boundaries passed from `from` to `to` (negative when earlier).
int hourBoundaries(const QDateTime& from, const QDateTime& to);
// Midnights passed from `from` to `to`.
int dayBoundaries(const QDateTime& from, const QDateTime& to);

// A hidden label of the window, named.
void hiddenLabels(QWidget* window, std::initializer_list<const char*> names);
// The text of a child label or box of that name.
QString childText(const QWidget* window, const char* name);
void setChildText(QWidget* window, const char* name, const QString& text);

// A text box of the window, named, with its opening text.
QLineEdit* textBox(QWidget* window, const char* name, const QString& value = QString(), bool enabled = true);

// Caption and control pairs left to right in a grid, `perRow` pairs to a row.
class PairRows {
public:
    PairRows(QGridLayout* grid, int perRow) : grid_(grid), perRow_(perRow) {}
    void add(const QString& caption, QWidget* control);
    int row() const { return row_; }
    int col() const { return col_; }

private:
    QGridLayout* grid_;
    int perRow_;
    int row_ = 0;
    int col_ = 0;
};

// The 原始信息 tab of both settlements: the contract's boxes, read-only and
// empty, as caption and box pairs `perRow` to a row, then the label of the
// drive mode (Label67).
struct ContractBox {
    const char* caption;
    const char* name;
};
QWidget* originalTab(QWidget* window, std::initializer_list<ContractBox> boxes, int perRow);

// The contract, the return and its readings as a settlement window's boxes
// hold them (both settlements name them alike); nullopt, with `computeFirst`
// shown, while the time or a reading back does not read.
std::optional<ContractSettlement> readSettlement(QWidget* window, const QString& computeFirst);
// Stores the settlement on a data-access object of its own; false, with the
// refusal or the failure shown, when nothing was stored.
bool storeSettlement(QWidget* window, const ContractSettlement& s, SettleKind kind);

// The open contract's figures into the boxes both settlements name alike.
void showOpenContract(QWidget* window, const Record& contract);

// The employee name of the login, or the login itself when no employee has it.
QString clerkName(const QString& login);

}  // namespace zarv::app::returns

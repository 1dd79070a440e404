#pragma once
// The checks a window makes on what was typed: numbers read as the program
// reads them, a list of checks run in order at a save, and the boxes that
// test themselves at every change.
#include <QString>
#include <functional>
#include <optional>
#include <initializer_list>
#include <vector>

class QLineEdit;
class QWidget;

#include "platform/db/Decimal.h"

namespace zarv {
class Frame;
}

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

// A number as the database stores it: an optional sign, then digits with at
// most one decimal point (at least one digit); no blanks, no exponent. An
// empty text is no number.
bool isNumeric(const QString& text);

// The one reader of a typed amount, rate or count: blanks around it allowed,
// then a number as isNumeric takes it; nullopt for anything else (an empty
// text included). Whether none counts as 0 or is refused is the caller's rule.
std::optional<Decimal> typedAmount(const QString& text);

// An amount as every window box, list cell and total shows it: with two places ("486.00").
QString moneyText(const Decimal& amount);
// Whether a column of the schema holds money wherever a table has it (without case):
// a list column or box that shows it shows it with two places.
bool moneyColumn(const QString& column);
// The same for an amount as text (a box's, a column's): with two places ("66.60") when
// the text reads as a number, otherwise as it is.
QString amountShown(const QString& text);

// A customer number as registration takes it and the renting, reservation and
// swap dialogs look it up: digits only, at least one.
bool isCustomerNumber(const QString& text);

// One check of a save: when `fails` holds, `message` is shown ("提示",
// information icon) and the focus goes to `field`.
struct FieldCheck {
    QWidget* field;
    std::function<bool()> fails;
    QString message;
};

// Runs the checks in their order; false at the first that fails.
bool passChecks(QWidget* parent, std::initializer_list<FieldCheck> checks);
bool passChecks(QWidget* parent, const std::vector<FieldCheck>& checks);

// The usual tests of a typed text, each true when the check fails.
namespace rule {
bool empty(const QString& text);            // no characters at all: blanks count as content
bool notNumber(const QString& text);        // an empty text included
bool filledNotNumber(const QString& text);  // not empty and no number
bool notAmount(const QString& text);        // no amount of money, an empty text included
bool aboveOne(const QString& text);         // a number above 1
bool belowZero(const QString& text);        // a number below 0
bool notCustomerNumber(const QString& text);  // not digits alone
}  // namespace rule

// Tests the box after every change of its text: a text that is not a number
// shows `message` and puts the focus back on the box; the text stays as typed.
void checkNumberWhileTyping(QLineEdit* box, const QString& message);

// A save needs a connected data-access object; otherwise says so and the
// window keeps what was typed.
bool connectedForSave(QWidget* parent, const Frame& call);

// The Yes/No question before a write or a delete: stop icon, No preselected.
bool confirm(QWidget* parent, const QString& text);

// A window's store through a data-access object of its own: an unconnected
// object or a failing write is said over `parent` and gives false, the window
// keeping what was typed.
bool storeWith(QWidget* parent, const std::function<void(ZarvDBCall&)>& write);

// Asks `question`, then stores as storeWith does. True when it ran through.
bool confirmedWrite(QWidget* parent, const QString& question, const std::function<void(ZarvDBCall&)>& write);

}  // namespace zarv::app

/*
 * Decides what typed text counts as a number or an amount, and gates every write behind checks, a
 * connection and a question. The amount readers and the live box check share one number pattern,
 * so they cannot disagree about a text. A save first runs its list of checks, then goes through a
 * data-access object that lives only for that write, with failures shown to the user and turned
 * into false.
 */
#include "app/common/Checks.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

#include "app/common/Errors.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Frame.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

bool isNumeric(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    return number.match(text).hasMatch();
}

std::optional<Decimal> typedAmount(const QString& text) {
    const QString t = text.trimmed();
    // The pattern is tested before the parse, so the parser is given plain figures only: " 12.5 "
    // goes in as "12.5", while "1e3" stops here.
    if (!isNumeric(t)) return std::nullopt;
    return Decimal::parse(t);
}

QString moneyText(const Decimal& amount) { return amount.toFixed(2); }

bool moneyColumn(const QString& column) {
    static const QSet<QString> money = [] {
        QSet<QString> amounts, other;
        for (const deploy::TableDef& t : deploy::Schema::instance().tables())
            for (const deploy::ColumnDef& c : t.columns)
                (c.type == deploy::ColumnType::Money ? amounts : other).insert(c.name.toLower());
        // A name that is Money in one table and another type elsewhere is in both sets and drops
        // out. The result is built once, at the first call.
        return amounts - other;
    }();
    return money.contains(column.toLower());
}

QString amountShown(const QString& text) {
    const std::optional<Decimal> d = typedAmount(text);
    return d ? moneyText(*d) : text;
}

bool isCustomerNumber(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

namespace {

template <class Checks>
bool runChecks(QWidget* parent, const Checks& checks) {
    for (const FieldCheck& c : checks) {
        if (!c.fails()) continue;
        ui::info(parent, c.message);
        // The checks after a failing one are not run, and a null field leaves the focus where it
        // is.
        if (c.field) c.field->setFocus();
        return false;
    }
    return true;
}

}  // namespace

bool passChecks(QWidget* parent, std::initializer_list<FieldCheck> checks) { return runChecks(parent, checks); }
bool passChecks(QWidget* parent, const std::vector<FieldCheck>& checks) { return runChecks(parent, checks); }

namespace rule {
bool empty(const QString& text) { return text.isEmpty(); }
bool notNumber(const QString& text) { return !isNumeric(text); }
bool filledNotNumber(const QString& text) { return !text.isEmpty() && !isNumeric(text); }
bool notAmount(const QString& text) { return !typedAmount(text); }
// A text that does not convert reads as 0 and passes this rule and belowZero, so it needs a number
// rule beside it.
bool aboveOne(const QString& text) { return text.trimmed().toDouble() > 1; }
bool belowZero(const QString& text) { return text.trimmed().toDouble() < 0; }
bool notCustomerNumber(const QString& text) { return !isCustomerNumber(text); }
}  // namespace rule

void checkNumberWhileTyping(QLineEdit* box, const QString& message) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, message](const QString& text) {
        if (isNumeric(text)) return;
        ui::info(box->window(), message);
        box->setFocus();
    });
}

bool connectedForSave(QWidget* parent, const Frame& call) {
    if (call.DBConnected()) return true;
    ui::warn(parent, QStringLiteral("数据库连接不成功，记录未保存。"));
    return false;
}

bool confirm(QWidget* parent, const QString& text) {
    return ui::service().message(parent, QStringLiteral("提示"), text, ui::Yes | ui::No, ui::Icon::Critical, ui::No) ==
           ui::Yes;
}

bool storeWith(QWidget* parent, const std::function<void(ZarvDBCall&)>& write) {
    try {
        // Made inside the try, so that a failure while constructing it is reported like a failing
        // write.
        ZarvDBCall call;
        if (!connectedForSave(parent, call)) return false;
        write(call);
    } catch (const std::exception& e) {
        reportError(parent, e);
        return false;
    }
    return true;
}

bool confirmedWrite(QWidget* parent, const QString& question, const std::function<void(ZarvDBCall&)>& write) {
    return confirm(parent, question) && storeWith(parent, write);
}

}  // namespace zarv::app

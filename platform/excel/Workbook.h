#pragma once
// Spreadsheet export: one worksheet of an .xlsx workbook with a title row,
// headers over their own columns and the cells as typed values. Text stays
// text (a leading "=" is never a formula); numbers, dates and truth values
// are written as such, money as a number shown with two places. No cap on
// rows or columns beyond the format's own.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <stdexcept>

#include "platform/db/Decimal.h"

class QWidget;

namespace zarv::excel {

// An amount of money: a number cell in the money format, 1250.5 showing
// "1250.50" and 3000 "3000.00".
struct Money {
    Decimal amount;
    bool operator==(const Money& o) const { return amount == o.amount; }
};
inline QVariant money(const Decimal& amount) { return QVariant::fromValue(Money{amount}); }
inline constexpr const char* kMoneyFormat = "0.00";

struct Sheet {
    QString name;        // the worksheet's name; "Sheet1" when empty or not allowed
    QString title;       // first row, across the header columns; no title row when empty
    QStringList headers;  // the row over the cells
    int rowCount = 0;
    // The value of a cell; QString, numbers, zarv::Decimal, Money, QDate,
    // QDateTime, bool; null or empty gives an empty cell.
    std::function<QVariant(int row, int column)> cell;
};

// A sheet over rows held in memory.
Sheet sheetOf(const QString& title, const QStringList& headers, QVector<QVector<QVariant>> rows);

class WriteError : public std::runtime_error {
public:
    explicit WriteError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The format's limits.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxTextLength = 32767;

// Writes the workbook to the path, replacing the file. Throws WriteError with a
// message for the user when the file cannot be written or a value does not fit.
void write(const QString& path, const Sheet& sheet);

// Asks for the file (through the ui service; ".xlsx" is added when missing),
// writes it and reports a failure with ui::error. Returns the path written, or
// "" when cancelled or failed; `cancelled` (when given) says which.
QString exportSheet(QWidget* parent, const Sheet& sheet, const QString& suggestedName, bool* cancelled = nullptr);

}  // namespace zarv::excel

Q_DECLARE_METATYPE(zarv::excel::Money)

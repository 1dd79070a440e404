#pragma once
// What the reservation windows share: the proposed numbers, the customer and
// employee lists of the booking windows, the span of a booking, the checks of
// a changed reservation or candidate, and the refill of the page behind.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/common/Columns.h"
#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "data/frame/DateText.h"

class QBoxLayout;
class QLabel;

namespace zarv::app {

class Choice;
class PageList;

// "YD" or "HXYD", the moment to the second and the customer number, whole.
QString proposedNumber(const char* prefix, const QString& customerNumber);

// A vehicle with its rates, as the details and the confirmation list it (LstHire).
extern const std::vector<ColumnDef> kPricedColumns;
// The vehicles a booking may take: those free (LstHire) and those on hire
// with their return time (LstHire1).
extern const std::vector<ColumnDef> kFreeColumns;
extern const std::vector<ColumnDef> kOnHireColumns;

// The customer list of a booking window ("客户信息", ListView1), filled with
// the customer; returns the customer's status ("" when not found).
PageList* customerList(QWidget* parent);
QString showCustomer(PageList* list, int customerId);

// The employee choice of a booking window: "经办人选择" (Label27) with the
// chosen name (Label26), "选择" (Command6) asking for a name and lstEmployee,
// the employees of the user's shop outside head office.
Choice* employeeChoice(QWidget* parent, QBoxLayout* layout, const WindowContext& context);

// A pickup or return moment as the choice gives it: the day at the hour and minute.
QDateTime momentOf(const QDate& day, int hour, int minute);
// A stored or typed moment ("yyyy-MM-dd", with a time to the minute or second); invalid when none.
QDateTime readMoment(const QString& text);

// The checks of a stored reservation's or candidate's change: number, times,
// pickup place, employee, driver and (for a candidate) the answer time, then
// a return before the pickup ("时间错误").
struct EditFields {
    const char* number;
    const char* dateOn;
    const char* dateOff;
    const char* place;
    const char* employee;
    const char* driver;
    const char* answer;  // nullptr: none
};
std::vector<Check> changeChecks(const Form& form, const EditFields& f);

}  // namespace zarv::app

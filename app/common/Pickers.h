#pragma once
// What the windows pick from: lists declared by their column rows (those of
// vehicles, employees and stock items here), filled on a data-access object of
// their own (the vehicles and employees of one shop among them), the choice a
// click on a row makes, read by property, the names a list box offers and the
// input box that asks for one.
#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Conditions.h"

class QBoxLayout;
class QLabel;

namespace zarv::app {

// The columns the pick lists show: vehicles (make, model, plate, colour,
// bought, status, seller, note) under 厂牌/型号/车牌号 or 类型/车名/车号,
// employees with their age under 年龄 or, as the clerk lists have it, 邮编,
// and stock items.
extern const std::vector<ColumnDef> kVehicleColumns;
extern const std::vector<ColumnDef> kVehicleNameColumns;
extern const std::vector<ColumnDef> kEmployeeColumns;
extern const std::vector<ColumnDef> kClerkColumns;
extern const std::vector<ColumnDef> kItemColumns;
// The first n of the columns.
std::vector<ColumnDef> leading(const std::vector<ColumnDef>& columns, int n);
extern const QStringList kItemStatuses;  // what a stock item's status is picked from

// A list to pick from, sorted by a header click, declared by its column rows.
PageList* pickList(const char* name, const std::vector<ColumnDef>& columns, QWidget* parent);

// Fills the list under its declared columns from the query on a new
// data-access object; a failure is shown over the list's window and leaves
// the list as it was.
template <class Query>
void fillFrom(PageList* list, Query query) {
    try {
        ZarvDBCall call;
        list->fill(query(call));
    } catch (const std::exception& e) {
        reportError(list->window(), e);
    }
}

// Every vehicle (with its status) of every shop (head office) or of `shop`;
// with a plate given, those whose plate `compare`s with it.
void fillShopVehicles(PageList* list, bool everyShop, const QString& shop, const QString* plate = nullptr,
                      Compare compare = Compare::Contains);
// The employees whose name contains `name` (every one for ""), of every shop
// (head office) or of `shop` by their Posi.
void fillShopEmployees(PageList* list, bool everyShop, const QString& shop, const QString& name = QString());

// The row a click picked: its record ID and the text it shows of one
// property, shown in a label. A click on no row changes nothing; refilling the list
// keeps the choice.
class Choice : public QObject {
    Q_OBJECT
public:
    Choice(PageList* list, const char* property, QLabel* shown);
    PageList* list() const { return list_; }
    bool chosen() const { return !id_.isEmpty(); }
    const QString& id() const { return id_; }
    const QString& text() const { return text_; }
    const char* property() const { return property_; }
    void pick();  // the list's selected row
    void clear();

Q_SIGNALS:
    void picked();

private:
    PageList* list_;
    const char* property_;
    QLabel* shown_;
    QString id_, text_;
};

// The employee list under a row of its caption, the chosen name and a
// button (its caption and name) that asks for a name (`prompt`) and refills
// the list with the employees of that name. Filled with every employee.
Choice* employeePicker(QWidget* parent, QBoxLayout* layout, const char* caption, QLabel* shown,
                       const char* buttonCaption, const char* buttonName, const QString& prompt);

// One property of every record, in order: the names a list box offers.
template <class R>
QStringList namesOf(const Collection<R>& records, const char* property) {
    QStringList out;
    for (const R& r : records) out << r.text(QString::fromLatin1(property));
    return out;
}
// Every vehicle model's name (ShowVehicleName1).
QStringList modelNames();

// Asks for a text in the input box ("输入"); cancelling gives the empty text.
QString askText(QWidget* parent, const QString& prompt);

}  // namespace zarv::app

#pragma once
// What the windows pick from: lists of vehicles, employees, dealers and stock
// items, each with its columns, filled on a data-access object of their own
// (the vehicles and employees of one shop among them), the choice a click on a
// row makes, the names a list box offers and the input box that asks for one.
#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Conditions.h"

class QBoxLayout;
class QLabel;

namespace zarv::app {

// The properties each kind of row shows, in the order of its columns.
extern const QStringList kVehicleRow;   // make, model, plate, colour, bought, status, seller, note
extern const QStringList kEmployeeRow;  // name, sex, age, ID card, licence, address, phone, hired
extern const QStringList kDealerRow;    // name, address, phone, e-mail, contact, note
extern const QStringList kItemRow;      // type, part, bought, dealer, operator, status, price, note, tag
extern const QStringList kItemStatuses;  // what a stock item's status is picked from

inline const char* const kItemHeaders = "部件类别;部件名称;购买日期;经销商;经办人;状态;>价格;备注;标签";
inline const char* const kEmployeeHeaders = "姓名;性别;年龄;身份证号;驾照号;地址;电话;聘用时间";

PageList* pickList(const char* name, const char* headers, QWidget* parent);

// Fills the list from the query on a new data-access object; a failure is
// shown over the list's window and leaves the list as it was.
template <class Query>
void fillFrom(PageList* list, const QStringList& columns, Query query) {
    try {
        ZarvDBCall call;
        list->records()->setRecords(query(call), columns);
    } catch (const std::exception& e) {
        reportError(list->window(), e);
    }
}

// Every vehicle (with its status) of every shop (head office) or of `shop`;
// with a plate given, those whose plate `compare`s with it.
void fillShopVehicles(PageList* list, const QStringList& columns, bool everyShop, const QString& shop,
                      const QString* plate = nullptr, Compare compare = Compare::Contains);
// The employees whose name contains `name` (every one for ""), of every shop
// (head office) or of `shop` by their Posi.
void fillShopEmployees(PageList* list, bool everyShop, const QString& shop, const QString& name = QString());

// The row a click picked: its record ID and the text of one of its columns,
// shown in a label. A click on no row changes nothing; refilling the list
// keeps the choice.
class Choice : public QObject {
    Q_OBJECT
public:
    Choice(PageList* list, int textColumn, QLabel* shown);
    PageList* list() const { return list_; }
    bool chosen() const { return !id_.isEmpty(); }
    const QString& id() const { return id_; }
    const QString& text() const { return text_; }
    void pick();  // the list's selected row
    void clear();

Q_SIGNALS:
    void picked();

private:
    PageList* list_;
    int column_;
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

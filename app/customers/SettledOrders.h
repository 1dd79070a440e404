#pragma once
// The settled contracts of one customer ("租车记录", frmCuDZCJL) or of one
// vehicle ("租车交流", frmVeZCJL) with their count and the exact total of
// their fees; optionally those that began within a range of days, the "至"
// day taken in whole. Outside head office only the contracts whose vehicle
// is at the user's shop. Registered under both names, each reads its key from
// the box of the record window it is opened over.
#include <QDialog>
#include <functional>

#include "app/main/Windows.h"

class QCheckBox;
class QLabel;

namespace zarv::app {

class NullableDate;
class PageList;

// What the two windows differ in.
struct SettledOrdersOf {
    const char* window;     // the given name
    const char* caption;
    const char* condition;  // the condition the key is matched by
    const char* openerBox;  // the opener's field that holds the key
    const char* frame;      // the frame around the list (nullptr: none)
    int totalPlaces;        // the total to fixed places; below 0 plain ("100.3"); "0" for no contract
};
extern const SettledOrdersOf kCustomerOrders;  // by the customer number
extern const SettledOrdersOf kVehicleOrders;   // by the plate

class SettledOrders : public QDialog {
    Q_OBJECT
public:
    // `key` gives the customer number or plate at each listing.
    SettledOrders(const SettledOrdersOf& of, const WindowContext& context, std::function<QString()> key);

    void ShowCusOrdHisWN();  // "查询"
    PageList* list() const { return list_; }
    QString count() const;
    QString total() const;

private:
    const SettledOrdersOf& of_;
    const Session session_;
    std::function<QString()> key_;
    QCheckBox* range_;
    NullableDate* from_;
    NullableDate* to_;
    PageList* list_;
    QLabel* count_;
    QLabel* total_;
};

}  // namespace zarv::app

#pragma once
// The settled contracts of one customer, with their count and the total of
// their fees, optionally those that began within a range of dates.
#include <QDialog>
#include <functional>

#include "app/main/Windows.h"

class QCheckBox;
class QLabel;

namespace zarv::app {
class NullableDate;
class PageList;
}

namespace zarv::app::customers {

class frmCuDZCJL : public QDialog {
    Q_OBJECT
public:
    // `number` gives the customer number at each listing; the context's
    // session restricts the contracts to the user's shop outside head office.
    frmCuDZCJL(const WindowContext& context, std::function<QString()> number);

    void ShowCusOrdHisWN();  // "查询"
    PageList* list() const { return list_; }
    QString count() const;
    QString total() const;

private:
    const Session session_;
    std::function<QString()> number_;
    QCheckBox* range_;
    NullableDate* from_;
    NullableDate* to_;
    PageList* list_;
    QLabel* count_;
    QLabel* total_;
};

}  // namespace zarv::app::customers

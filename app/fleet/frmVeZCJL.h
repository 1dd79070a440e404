#pragma once
// "租车交流": the settled contracts of one vehicle (by its plate), their
// count and their exact fee total; optionally within a range of start days,
// the "至" day taken in whole.
#include <QDialog>

#include "app/main/Windows.h"

class QCheckBox;
class QLabel;

namespace zarv::app {

class NullableDate;
class PageList;

class frmVeZCJL : public QDialog {
    Q_OBJECT
public:
    // The context's session restricts the contracts to the user's shop
    // outside head office.
    explicit frmVeZCJL(const QString& plate, const WindowContext& context = {});
    void search();  // 查询
    PageList* contracts() const { return lstCusOrdHis; }
    QString count() const;
    QString total() const;

private:
    QString plate_;
    const Session session_;
    PageList* lstCusOrdHis;
    QCheckBox* Check1;
    NullableDate* DTPicker1;
    NullableDate* DTPicker2;
    QLabel* Label2;
    QLabel* Label4;
};

}  // namespace zarv::app

#pragma once
// The settled contracts by the shop that dispatched the vehicle ("出车店面统计",
// frmPCDD), opened from the operating analysis, and its query ("查询",
// frmPCDDSe), which narrows the list behind it to a shop, a range of return
// days or both. Every shop's contracts, whoever asks.
#include <QDialog>

#include "app/main/Windows.h"
#include "data/records/Records.h"

class QCheckBox;
class QComboBox;
class QToolBar;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

class PageList;
class PeriodBar;

class frmPCDD : public QDialog {
    Q_OBJECT
public:
    explicit frmPCDD(const WindowContext& context);

    void ShowCusOrdHis();  // every settled contract
    // Replaces the rows with what a query gives; a failure is reported and
    // leaves the list empty.
    void fill(const std::function<Collection<CustomerOrder>(ZarvDBCall&)>& query);
    // "导出": the list with the total of its fees; the path written, "" for none.
    QString exportList();
    PageList* list() const { return lstCusOrdHis; }

private:
    void toolbarClicked(int button);

    WindowContext context_;
    QToolBar* Toolbar13;
    PageList* lstCusOrdHis;
};

class frmPCDDSe : public QDialog {
    Q_OBJECT
public:
    frmPCDDSe(const WindowContext& context, frmPCDD* list);

    void ShowRShop();
    void ShowCusOrdHis1(const QString& shop);
    void ShowCusOrdHis2(const QDate& from, const QDate& to);
    void ShowCusOrdHis3(const QDate& from, const QDate& to, const QString& shop);
    void search();  // "确定"

private:
    frmPCDD* list_;
    QCheckBox* Check2;
    QComboBox* Combo1;
    PeriodBar* period_;  // 完成时间: Check1, DTPicker1 and DTPicker2
};

}  // namespace zarv::app

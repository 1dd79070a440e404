#pragma once
// The refuelling page (Frame13, lstAddOil, Toolbar14) and its windows: the
// entry (frmOilAdd), the search (frmAddOilSerach), the change
// (frmAddOilHisModify) and the view (frmAddOilHisOpen). A refuelling and its
// ledger row are written, changed and deleted together.
#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "app/reports/RecordView.h"
#include "data/frame/DocumentNumber.h"

class QLabel;
class QPushButton;

namespace zarv::app {

class PageHost;
class PeriodBar;
class PageList;
struct FillContext;

inline const QString kRefuelPage = QStringLiteral("加油记录");

// Every shop's refuellings at head office, the user's shop's elsewhere.
void fillRefuellings(const FillContext& c);
void refuelToolbarClicked(PageHost& host, int button);
// 删除: asked twice, the refuelling and its ledger rows, then the page refilled.
void deleteRefuelling(PageHost& host);
QString exportRefuellings(PageHost& host);

class frmOilAdd : public FormDialog {
    Q_OBJECT
public:
    explicit frmOilAdd(const WindowContext& context);
    void search();          // 查询: vehicles by plate, within the user's shop
    void choose();          // a click on lstVe
    void showHistory();     // 加油记录 of the selected vehicle
    void historyClicked();  // a click on lstAddOilHis
    bool print();           // 打印 the history row last clicked
    void save();            // 确定

    int vehicleId() const { return vehicleId_; }
    QString plate() const;
    // The refuelling number the last save tried ("" before any).
    const QString& number() const { return number_; }

private:
    void fillVehicles(const QString& plate);

    const WindowContext context_;
    PageList* lstVe;
    PageList* lstAddOilHis;
    QLabel* Label7;
    QPushButton* Command2;
    int vehicleId_ = 0;
    int historyId_ = 0;
    NumberSource numbers_{QStringLiteral("JY")};
    QString number_;
};

class frmAddOilSerach : public FormDialog {
    Q_OBJECT
public:
    explicit frmAddOilSerach(const WindowContext& context);
    void search();

private:
    const WindowContext context_;
    PeriodBar* period_;
};

class frmAddOilHisModify : public FormDialog {
    Q_OBJECT
public:
    explicit frmAddOilHisModify(const WindowContext& context);
    void save();
    bool mayChange() const { return mayChange_; }

private:
    const WindowContext context_;
    bool mayChange_;
    QPushButton* Command2;
};

class frmAddOilHisOpen : public RecordView {
    Q_OBJECT
public:
    explicit frmAddOilHisOpen(const WindowContext& context);
};

}  // namespace zarv::app

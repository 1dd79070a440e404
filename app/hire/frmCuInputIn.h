#pragma once
// Renting out the vehicle a vehicle view shows ("租车" of the views): the
// customer number frmCuInputIn "请输入", then the rental form frmOrdDetailIn
// "租车细节" for that customer and that vehicle. The form prices the period by
// the tariff's tiers, takes the departure readings, the pledge, the clerk and a
// driver, and "确定" stores the contract through the renting-out commit (cash,
// all paid now). "打印" prints the contract and the inspection sheet.
#include <QDialog>
#include <functional>

#include "app/common/Form.h"
#include "app/hire/ContractForm.h"
#include "app/hire/Rental.h"
#include "app/main/Windows.h"

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

class DriverArea;

class frmCuInputIn : public QDialog {
    Q_OBJECT
public:
    frmCuInputIn(const WindowContext& context, int vehicleItemId);
    void ok();  // Command1 "确定"
    QLineEdit* number() const { return number_; }

private:
    const WindowContext context_;
    const int vehicle_;
    QLineEdit* number_;
    QLabel* id_;
};

class frmOrdDetailIn : public FormDialog {
    Q_OBJECT
public:
    // `cancelled` runs when "取消" closes the form (and its dialog with it).
    frmOrdDetailIn(const WindowContext& context, const RentalContext& rental, std::function<void()> cancelled = {});

    void recompute();  // days and tier
    void calculate();  // Command5 "费用计算"
    void commit();     // Command1 "确定"
    void print();      // Command4 "打印"
    void findEmployees();  // Command6 "选择"

    QDateTimeEdit* returnTime() const { return end_; }
    PageList* employees() const { return employees_; }
    DriverArea* driverArea() const { return driver_; }

private:
    void build();
    void load();

    const WindowContext context_;
    std::function<void()> cancelled_;
    ContractForm contract_;
    PageList* customers_ = nullptr;
    PageList* vehicles_ = nullptr;
    PageList* employees_ = nullptr;
    QLabel* clerk_ = nullptr;
    QLabel* deposit_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QDateTimeEdit* end_ = nullptr;
    DriverArea* driver_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* calc_ = nullptr;
};

}  // namespace zarv::app::hire

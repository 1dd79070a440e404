#pragma once
// The repair windows: sending a vehicle to repair (frmVehicleFix), changing a
// repair (frmVehicleFixModify), both over the same pickers of vehicle, repair
// shop, employee and repair type; completing a repair (frmFixComplete).
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace zarv::app {

class PageList;

// The pickers of a repair: the vehicles offered (free vehicles of the user's
// shop outside head office), the repair shops, the employee in charge (picked
// from the employees) and the repair type (refreshed whenever it gets the
// focus, keeping what it shows).
class RepairEditor : public FormDialog {
    Q_OBJECT
public:
    void searchVehicle();  // 查询 of the vehicles: by plate
    void searchShop();     // 查询 of the repair shops: by name
    void vehiclePicked();  // a row of lstVe
    void shopPicked();     // a row of lstRepair
    void refreshTypes();   // the repair types anew
    void addType();        // 添加 of the repair types

    // The picked vehicle's ID ("" none), plate and status as read at the pick.
    QString vehicleId() const { return vehicleId_; }
    QString shopName() const { return shopName_; }

protected:
    RepairEditor(const char* name, const QString& title, const WindowContext& context);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The vehicle part: its caption and the label of the picked plate.
    QLayout* vehiclePart(const QString& caption, QLabel* plate);
    // The tab control with the repair shops and the employee in charge.
    QTabWidget* pickerTabs(const char* shopLabel, const char* employeeTab);
    // The type box with 添加 (and, given, 删除) in a row.
    QLayout* typeRow(const char* addName, const char* deleteName);
    void fillVehicles(const QString* plate);
    void fillShops(const QString* name);

    const WindowContext context_;
    PageList* lstVe;
    PageList* lstRepair;
    QLabel* pickedPlate_ = nullptr;
    QLabel* pickedShop_ = nullptr;
    QString vehicleId_, vehicleStatus_, shopName_;
};

class frmVehicleFix : public RepairEditor {
    Q_OBJECT
public:
    explicit frmVehicleFix(const WindowContext& context);
    void save();          // 确定
    void showHistory();   // 维修纪录
    void historyPicked();  // a row of lstReHis
    bool print();         // 打印: the repair picked in the history
    void deleteType();    // 删除 of the repair types

private:
    PageList* lstReHis;
    QLabel* Label7;
    QString printId_;
};

class frmVehicleFixModify : public RepairEditor {
    Q_OBJECT
public:
    explicit frmVehicleFixModify(const WindowContext& context);
    void save();
    bool mayChange() const { return mayChange_; }

private:
    int id_;
    bool mayChange_;
    QString storedVehicle_, storedPlate_, storedShop_, storedEmployee_;
    QPushButton* Command6;
};

class frmFixComplete : public FormDialog {
    Q_OBJECT
public:
    explicit frmFixComplete(const WindowContext& context);
    void vehiclePicked();  // a row of lstVe
    void save();           // 确定: the repair selected in lstReHis
    bool print();          // 打印: the sheet of the repair selected

private:
    const WindowContext context_;
    PageList* lstVe;
    PageList* lstReHis;
    QLabel* Label7;
    QString vehicleId_;
    QPushButton* Command3;
};

}  // namespace zarv::app

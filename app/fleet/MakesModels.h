#pragma once
// Makes and models (车辆类型维护), the new-model dialog (添加车型), the
// rent-price editor of a model (修改车辆租金) and the price viewer (费用调整).
// Every make and model ID comes with the list entry picked, so a refilled
// list never leaves an ID of an earlier choice behind.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QComboBox;

namespace zarv::app {

class frmVeTypeMo : public FormDialog {
    Q_OBJECT
public:
    explicit frmVeTypeMo(const WindowContext& context = {});

    void makeChosen();
    void addMake();      // Command1
    void renameMake();   // Command2
    void deleteMake();   // Command5
    void addModel();     // Command3
    void editPrices();   // Command4
    void deleteModel();  // Command6

    QString makeId() const;   // "" when none is chosen
    QString modelId() const;  // "" when none is chosen

private:
    void fillMakes();
    void fillModels();
    bool modelHasVehicles();
    const WindowContext context_;
    QComboBox* Combo1;
    QComboBox* Combo2;
};

class frmAddVehicle : public FormDialog {
    Q_OBJECT
public:
    frmAddVehicle(int makeId, QWidget* parent = nullptr);
    void save();

private:
    int makeId_;
};

class frmUpdateVehicle : public FormDialog {
    Q_OBJECT
public:
    frmUpdateVehicle(int modelId, const QString& modelName, QWidget* parent = nullptr);
    void save();

private:
    int modelId_;
};

class frmVeFeeC : public FormDialog {
    Q_OBJECT
public:
    explicit frmVeFeeC(QWidget* parent = nullptr);
    void makeChosen();
    void modelChosen();
    void ok();

private:
    QComboBox* Combo1;
    QComboBox* Combo2;
};

}  // namespace zarv::app

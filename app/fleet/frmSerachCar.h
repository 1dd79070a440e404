#pragma once
// "车辆查询": narrows the vehicle page by model, plate and status, searched
// again at every edit of a condition and on 确定; outside head office only
// the user's shop.
#include "app/common/Form.h"

#include "app/main/Windows.h"

class QComboBox;

namespace zarv::app {

class frmSerachCar : public QDialog {
    Q_OBJECT
public:
    explicit frmSerachCar(const WindowContext& context);
    void search();

private:
    const WindowContext context_;
    QComboBox* Combo1;
    QComboBox* Combo4;
    QComboBox* Combo3;
    Form form_{this};
};

}  // namespace zarv::app

#pragma once
// "新增": adds one vehicle to the fleet with the status "待租".
#include "app/fleet/VehicleForm.h"

namespace zarv::app {

class DlgModifyVehicleItem : public VehicleForm {
    Q_OBJECT
public:
    explicit DlgModifyVehicleItem(const WindowContext& context);

    void save();                 // 确定
    void makeChosen();           // fills the model list of the make picked
    void choosePhoto(int slot);  // 0 to 5: front, left, right, rear, underside, interior
    void openSettings();         // 设置

    // The ID of the model picked, as the model list gave it ("" for none).
    QString modelId() const;
    QString photoPath(int slot) const { return photos_[slot]; }

private:
    void fillMakes();
    QString photos_[6];
};

}  // namespace zarv::app

#pragma once
// "修改": the vehicle selected in the vehicle list, its stored values and the
// user's changes. The model, the status and photos 5 and 6 stay as stored.
#include "app/fleet/VehicleForm.h"

namespace zarv::app {

class frmVeUpdate : public VehicleForm {
    Q_OBJECT
public:
    explicit frmVeUpdate(const WindowContext& context);

    void save();         // 确定
    void showHistory();  // 查看租车记录

    // The plate in the plate field, as typed (the hire history reads it).
    QString plate() const;
    // Whether the user may change the vehicle; without the right the window
    // shows it only.
    bool mayChange() const { return mayChange_; }

private:
    void load(int id);
    Form::Kept photo(int i) const;  // photo i's path for a save
    QString photos_[4];
    QString photosLoaded_[4];
    bool mayChange_;
};

}  // namespace zarv::app

#pragma once
// "修改": the vehicle selected in the vehicle list, its stored values and the
// user's changes. The model, the status and photos 5 and 6 stay as stored.
#include <vector>

#include "app/fleet/VehicleForm.h"
#include "data/frame/FreshSave.h"

namespace zarv::app {

// 确定's write of vehicle `id`, in one unit of `call`: the vehicle's row taken,
// the vehicle read again with the window's query, each of `edits` (the
// window's edits()) merged with what is stored now and written. A field both
// changed throws StaleEdit; a vehicle gone is refused.
void modifyVehicleFresh(ZarvDBCall& call, int id, const std::vector<FieldEdit>& edits);

class frmVeUpdate : public VehicleForm {
    Q_OBJECT
public:
    explicit frmVeUpdate(const WindowContext& context);

    void save();         // 确定
    void showHistory();  // 查看租车记录
    // What 确定 writes: each field's edit, the photos' too, in the write's order.
    std::vector<FieldEdit> edits() const;

    // The plate in the plate field, as typed (the hire history reads it).
    QString plate() const;
    // Whether the user may change the vehicle; without the right the window
    // shows it only.
    bool mayChange() const { return mayChange_; }

private:
    void load(int id);
    FieldEdit photo(int i) const;  // photo i's path for a save
    QString photos_[4];
    QString photosLoaded_[4];
    bool mayChange_;
};

}  // namespace zarv::app

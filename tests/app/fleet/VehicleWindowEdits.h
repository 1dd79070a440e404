#pragma once
// The vehicle window (修改 on the vehicle page) for desks racing on threads: the
// window opens and is typed into on the test's thread, where widgets live, and
// a desk's thread runs its 确定's write (modifyVehicleFresh) with its edits.
#include <vector>

#include "app/common/PageList.h"
#include "app/fleet/frmVeUpdate.h"
#include "tests/app/main/StaleSaves.h"

namespace zarv::test {

// The window opened on vehicle `id` as it stands now, `text` typed into its box
// `box`: what its 确定 writes.
inline std::vector<FieldEdit> vehicleWindowEdits(int id, const char* box, const QString& text) {
    app::WindowContext context;
    context.key = app::toKey(id);
    app::frmVeUpdate window(context);
    typeInto(&window, box, text);
    return window.edits();
}

}  // namespace zarv::test

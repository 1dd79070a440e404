#pragma once
// The vehicle page (fraVehicle, lstVe, Toolbar9): its fillers, the toolbar's
// commands, the delete and the export, all registered from here.
#include <QString>

namespace zarv::app {

class PageHost;
struct FillContext;

// The page's fillers: every vehicle, or those awaiting hire, by the shop rule.
void fillVehicles(const FillContext& c);
void fillVehiclesAwaiting(const FillContext& c);
// Make, model and plate of the vehicles of one status.
void ShowVehicleNameByStatus(PageHost& host, const QString& status);

// Toolbar9: 新增, 查询, 修改, 导出, 删除. A delete refills the page shown
// with its own filler, by the shop rule; the caption stays.
void vehicleToolbarClicked(PageHost& host, int button);
void deleteVehicle(PageHost& host);
QString exportVehicles(PageHost& host);

// Whether the host's vehicle page shows the vehicles awaiting hire (a vehicle
// window then offers 租车); false without a host.
bool awaitingHireShown(const PageHost* host);

}  // namespace zarv::app

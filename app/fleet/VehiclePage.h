#pragma once
// The vehicle page (fraVehicle, lstVe, Toolbar9): its fillers, the toolbar's
// commands, the delete and the export.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/common/PageExport.h"

namespace zarv::app {

class frmMain;
class PageList;
struct FillContext;

// The properties behind the list's 28 columns.
const QStringList& vehicleColumns();
// The export map behind "编号": columns b to z.
const std::vector<ExportColumn>& vehicleExportColumns();

// The page's fillers: every vehicle, or those awaiting hire, by the shop rule.
void fillVehicles(const FillContext& c);
void fillVehiclesAwaiting(const FillContext& c);
// The refill after a write or a delete: the page's own set (by the frame's
// caption: "待租车辆" the vehicles awaiting hire, otherwise every vehicle), by
// the shop rule of the session; the caption stays.
void refillVehiclePage(frmMain& main);
// Make, model and plate of the vehicles of one status.
void ShowVehicleNameByStatus(frmMain& main, const QString& status);

// Toolbar9: 新增, 查询, 修改, 导出, 删除.
void vehicleToolbarClicked(frmMain& main, int button);
void deleteVehicle(frmMain& main);
QString exportVehicles(frmMain& main);

// The selected vehicle's ID (0 when none is selected).
int selectedVehicleId(const PageList& list);

}  // namespace zarv::app

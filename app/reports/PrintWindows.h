#pragma once
// The print dialogs and the lists of the report menu as windows of the window
// registry (app/main/Windows.h), each by its name, with the right that lets
// the user see the same records, asked where it opens:
//   ZARV_WINDOWS(hire_prints) {
//       reports::addPrintDialog(windows, "frmHireHisPrint", hireHistoryDialog, app::Right::SettledView);
//       reports::addListWindow(windows, {"drpYuDingByAll", app::Right::ReservationView, ...});
//   }
#include <QString>
#include <functional>

#include "app/main/Windows.h"
#include "app/reports/PrintDialog.h"

namespace zarv::reports {

// A dialog built afresh from its table at each opening.
void addPrintDialog(app::WindowRegistry& windows, const char* name, std::function<PrintDialogDef()> def,
                    app::Right right);

// A list shown at once over its parameterless command, by the design's name.
// Outside head office, a list whose page shows one shop's records prints
// those of the user's shop: the shop command, run with the shop, gives the
// design its rows.
struct ListWindow {
    const char* design;
    app::Right right;
    const char* shopCommand = nullptr;  // in the design's environment; nullptr: every shop for every user
};
void addListWindow(app::WindowRegistry& windows, const ListWindow& list);

// The list's print: its right, then its rows as above; returns whether it was shown.
bool showListWindow(const app::WindowContext& c, const ListWindow& list, const report::Library& lib = library());

}  // namespace zarv::reports

#include "app/reports/Reports.h"

namespace zarv::reports {

// The commands of the areas not built yet (the operating analysis), each with its procedure and its parameters in
// call order; an area that lands takes its commands into its own folder.
ZARV_REPORTS(areas_to_come) {
    report::CommandCatalog& c = library.commands;
    using report::procedure;

    c.add(procedure(kEnv3, "ShowAnDrp", "AnDrpShow"));
}

}  // namespace zarv::reports

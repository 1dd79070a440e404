/*
 * Sorts failures by dynamic type: an AnalysisError shows its own QString message, anything else
 * goes to reportError().
 */
#include "app/analysis/AnalysisError.h"

#include "app/common/Errors.h"
#include "platform/ui/Ui.h"

namespace zarv::app::analysis {

void reportFailure(QWidget* parent, const std::exception& e) {
    if (const auto* a = dynamic_cast<const AnalysisError*>(&e))
        ui::error(parent, a->message());
    else
        reportError(parent, e);
}

}  // namespace zarv::app::analysis

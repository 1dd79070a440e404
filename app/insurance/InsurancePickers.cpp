/*
 * Gives the insurer pickers their names, taken from ShowSafety's SafetyName field.
 */
#include "app/insurance/InsurancePickers.h"

namespace zarv::app {

QStringList insurerNames() { return namesOf(ZarvDBCall().ShowSafety(), "SafetyName"); }

}  // namespace zarv::app

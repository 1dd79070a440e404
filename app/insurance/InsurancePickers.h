#pragma once
// What the policy and accident windows pick from beside the shop pickers of
// app/common/Pickers.h: the insurers, shared by every shop.
#include <QStringList>

#include "app/common/Pickers.h"

namespace zarv::app {

// Every insurer's name, in the order of the insurer list.
QStringList insurerNames();

}  // namespace zarv::app

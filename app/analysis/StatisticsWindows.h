#pragma once
// The rental-income window frmBuPo ("租车收入": rent per plate, model,
// customer, customer type or rental mode) and the expense window frmBuOu
// ("经营开支": six kinds of cost per plate), both tables of the statistics kit.
#include "app/analysis/Statistics.h"

namespace zarv::app {

class frmBuPo : public stats::StatisticsWindow {
    Q_OBJECT
public:
    explicit frmBuPo(const WindowContext& context);
    static const stats::WindowDef& table();
};

class frmBuOu : public stats::StatisticsWindow {
    Q_OBJECT
public:
    explicit frmBuOu(const WindowContext& context);
    static const stats::WindowDef& table();
};

}  // namespace zarv::app

#pragma once
// "车辆出租纪录": one settled contract, read at opening from the ID of its
// list row, shown in boxes that take no typing; "打印" prints the contract
// whose number the window shows.
#include "app/common/Form.h"
#include "app/main/Windows.h"

namespace zarv::app::hire {

class frmHireHisOpen : public FormDialog {
    Q_OBJECT
public:
    explicit frmHireHisOpen(const WindowContext& context);
    bool print();  // Command2 "打印"
};

// What a settled row's double-click opens: the correction with the right to
// change settled contracts, the view without it.
void openSettled(const WindowContext& context);

}  // namespace zarv::app::hire

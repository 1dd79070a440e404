#pragma once
// The view of a reservation (a double-click on lstYuDing): its eleven fields,
// the print "车辆预定表" and 取消. Nothing typed into the boxes is kept.
#include "app/common/Form.h"
#include "app/main/Windows.h"

namespace zarv::app {

class frmYuDingShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmYuDingShow(const WindowContext& context);
    // The stored reservation, whatever the boxes hold; whether it was shown.
    bool print();

private:
    const WindowContext context_;
};

}  // namespace zarv::app

#pragma once
// Registration of a new individual customer, with the ID-card read.
#include "app/customers/IndividualForm.h"

class QLabel;

namespace zarv::app::customers {

class frmCusDepAdd : public IndividualForm {
    Q_OBJECT
public:
    explicit frmCusDepAdd(const WindowContext& context);

    void save();      // "确定"
    void readCard();  // "读卡"
    void choosePicture(int which);  // 0 to 3: 户口本, 身份证, 驾驶证, 照片

private:
    void pictureClicked(int which) override { choosePicture(which); }

    QLabel* photo_ = nullptr;
};

}  // namespace zarv::app::customers

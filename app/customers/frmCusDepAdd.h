#pragma once
// Registration of a new individual customer, with the ID-card read.
#include <QDialog>

#include "app/main/Windows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zarv::app {
class NullableDate;
}

namespace zarv::app::customers {

class frmCusDepAdd : public QDialog {
    Q_OBJECT
public:
    explicit frmCusDepAdd(const WindowContext& context);

    void ShowTJY(const QString& userName);
    void save();      // "确定"
    void readCard();  // "读卡"
    void choosePicture(int which);  // 0 to 3: 户口本, 身份证, 驾驶证, 照片

    QLineEdit* field(const char* name) const;
    QComboBox* box(const char* name) const;
    NullableDate* date(const char* name) const;

private:
    bool checked();
    void applyType();

    const WindowContext context_;
    QLineEdit* paths_[4] = {};
    QLabel* photo_ = nullptr;
};

}  // namespace zarv::app::customers

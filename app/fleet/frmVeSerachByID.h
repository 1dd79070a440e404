#pragma once
// "查看": every field of the vehicle selected in the vehicle list, its six
// photos, the vehicle sheet print and 租车 for that vehicle; and the photo
// viewer ("照片") of one stored picture path.
#include "app/common/Form.h"

#include "app/main/Windows.h"

class QLabel;

namespace zarv::app {

class frmVeSerachByID : public QDialog {
    Q_OBJECT
public:
    explicit frmVeSerachByID(const WindowContext& context);
    bool print();              // 打印
    void rent();               // 租车
    void showPhoto(int slot);  // 0 to 5
    QString field(const QString& property) const;
    QString photoPath(int slot) const { return photos_[slot]; }
    int vehicleId() const { return id_; }

private:
    int id_ = 0;
    QString photos_[6];
    Form form_{this};
};

class frmVePicShow : public QDialog {
    Q_OBJECT
public:
    // The viewer of one slot: frmVePicShow, frmVePicShow1 ... frmVePicShow5.
    frmVePicShow(int slot, const QString& path, QWidget* parent = nullptr);
    bool hasPicture() const;

private:
    QLabel* Picture1;
};

}  // namespace zarv::app

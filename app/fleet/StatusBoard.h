#pragma once
// "车辆状态": the fleet of all shops at a glance — awaiting hire, rented out,
// reserved — each vehicle a car icon with its plate; a double-click opens
// the vehicle (frmVeS, frmVeS1) or its reservations (frmVeS2).
#include "app/common/Form.h"

#include "app/main/Windows.h"

class QLabel;
class QListWidget;

namespace zarv::app {

class PageList;

// The two car pictures: 0 for the vehicles out or reserved, 1 for those free.
QIcon carIcon(int picture);

class frmVeStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmVeStatus(const WindowContext& context);
    // A double-click on a list (0 awaiting hire, 1 rented out, 2 reserved).
    void open(int list);
    QListWidget* list(int n) const { return lists_[n]; }
    QString count(int n) const;

private:
    const WindowContext context_;
    QListWidget* lists_[3];
    QLabel* labels_[3];
};

// A vehicle's details (frmVeS awaiting hire, frmVeS1 rented out): the fields
// of one vehicle, read only, and 租车 for that very vehicle while the host's
// vehicle page shows the vehicles awaiting hire.
class VehicleDetails : public QDialog {
    Q_OBJECT
public:
    VehicleDetails(const char* name, int vehicleItemId, const WindowContext& context);
    void rent();  // 租车
    QString field(const QString& property) const;

private:
    int id_;
    Form form_{this};
};

// The reservations of one plate.
class frmVeS2 : public QDialog {
    Q_OBJECT
public:
    frmVeS2(const QString& plate, QWidget* parent = nullptr);
    PageList* reservations() const { return lstYuDing; }

private:
    PageList* lstYuDing;
};

}  // namespace zarv::app

#pragma once
// The driver area of the contract windows ("是否配司机") and the driver picker
// frmDriverSerach "选择司机" that writes into it. The picker lists the drivers;
// a click puts the driver's ID into the area, closing it shows the driver's
// name there while a driver is wanted. "确定" (or a double-click) takes the
// selected driver and closes; "取消" puts back the driver held at opening.
#include <QDialog>
#include <QGroupBox>
#include <vector>

#include "app/common/Columns.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

// The columns of the employee lists the contract windows pick a driver or a clerk from.
const std::vector<ColumnDef>& employeeColumns();

class DriverArea : public QGroupBox {
    Q_OBJECT
public:
    explicit DriverArea(QWidget* parent = nullptr);

    bool wanted() const;           // Check1 "是"
    QString driverId() const;      // Label4: the chosen driver's ID, "" for none
    QString driverName() const;    // Label5
    void setDriverId(int id);
    void setDriverId(const QString& id);  // as Label4 held it, "" for none
    // Command3 and Label8 follow Check1; with a driver wanted, Label5 shows the
    // name of the driver of Label4 (kept when there is none or the lookup fails).
    void refresh();
    // Opens the picker over the window of the area, named as its window names it.
    void pick();
    void setPickerName(const QString& name) { pickerName_ = name; }
    const QString& pickerName() const { return pickerName_; }

private:
    QCheckBox* want_;
    QPushButton* choose_;
    QLabel* id_;
    QLabel* caption_;
    QLabel* name_;
    QString pickerName_ = QStringLiteral("frmDriverSerach");
};

class frmDriverSerach : public QDialog {
    Q_OBJECT
public:
    frmDriverSerach(QWidget* parent, DriverArea* opener);
    void Driver();  // fills the list anew
    void choose();  // the selected row's driver into the opener
    void ok();      // Command1 "确定": the selected row's driver, then closed
    void cancel();  // Command2 "取消": the opener's driver as it was, then closed

protected:
    void done(int r) override;

private:
    DriverArea* opener_;
    const QString before_;  // the opener's driver ID at opening
    PageList* list_;
};

}  // namespace zarv::app::hire

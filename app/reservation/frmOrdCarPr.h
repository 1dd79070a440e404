#pragma once
// The vehicle choice of a reservation, "预定": pickup shop, pickup day and
// time, return day; the vehicles awaiting hire and those on hire that are
// due back before the pickup, narrowed by make or model. A chosen vehicle
// goes on to the details frmOrdDetailPr; no vehicle offers a candidate
// reservation frmHXYD. The later windows read this one's fields.
#include <QDateTime>
#include <QDialog>

#include "app/main/Windows.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace zarv::app {

class PageList;

// The customer of the reservation under way.
struct ReservationCustomer {
    int id = 0;
    QString number;  // as typed
};

class frmOrdCarPr : public QDialog {
    Q_OBJECT
public:
    frmOrdCarPr(const WindowContext& context, const ReservationCustomer& customer);

    // The free list by shop, type or model; the on-hire list by start, type or model.
    void ShowVehicleNameByStatus();
    void typeChosen();
    void modelChosen();
    void startChanged();
    void listClicked(PageList* list);
    void listDoubleClicked(PageList* list);
    void confirm();  // Command1 "确定"
    void choose(PageList* list);  // Label7 and Label8 from the list's selected row

    const ReservationCustomer& customer() const { return customer_; }
    QString shop() const;
    QString model() const;
    QDateTime start() const;
    QDateTime end() const;
    int vehicleId() const;  // Label7, 0 for none
    QString plate() const;  // Label8
    PageList* freeList() const { return free_; }
    PageList* onHireList() const { return onHire_; }

private:
    void offerCandidate();
    void openDetails();
    bool timeAccepted(QLineEdit* box, int bound);
    QString ownShop() const;  // "" at head office

    const WindowContext context_;
    const ReservationCustomer customer_;
    QDateEdit* pickup_;
    QDateEdit* return_;
    QLineEdit* hour_;
    QLineEdit* minute_;
    QComboBox* shop_;
    QComboBox* types_;
    QComboBox* models_;
    QTabWidget* tabs_;
    PageList* free_;
    PageList* onHire_;
    QLabel* vehicle_;
    QLabel* plate_;
};

}  // namespace zarv::app

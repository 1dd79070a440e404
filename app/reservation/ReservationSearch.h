#pragma once
// The searches of the reservation page, both "查询": frmYuDSe over the
// reservations (by the vehicle's model, plate and present shop) and
// frmYuHXDSe over the candidates (by the wished model and the customer's
// shop). Every edit of a box and "查询" rewrite the page's list behind;
// the date range "发生时间" takes in the whole of its last day.
#include <QDialog>

#include "app/main/Windows.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace zarv::app {

class PeriodBar;

class ReservationSearch : public QDialog {
    Q_OBJECT
public:
    enum Kind { Reservations, Candidates };
    ReservationSearch(const WindowContext& context, Kind kind);
    void search();  // Command5 "查询"

private:
    QLineEdit* box(const char* caption, const char* name);

    const WindowContext context_;
    const Kind kind_;
    QLineEdit* number_;
    QLineEdit* customerNumber_;
    QLineEdit* customerName_;
    QComboBox* model_;
    QLineEdit* plate_ = nullptr;
    PeriodBar* period_;
    QFormLayout* form_;
};

}  // namespace zarv::app

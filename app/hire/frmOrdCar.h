#pragma once
// The vehicle choice "租车": the vehicles awaiting hire that stand at the user's
// shop (head office's at "总部"), narrowed by make and by model. Only a vehicle
// standing there as the database holds it goes on to the contract window.
#include <QDialog>
#include <functional>

#include "app/hire/Rental.h"
#include "app/main/Windows.h"

class QComboBox;

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

class frmOrdCar : public QDialog {
    Q_OBJECT
public:
    // `committed` runs when the contract window has stored its contract.
    frmOrdCar(const WindowContext& context, const RentalContext& rental, std::function<void()> committed = {});

    void ShowVeType();
    void ShowVehicleList(const QString& make);
    void showAwaiting();                   // all of them, by the shop rule
    void showByMake(const QString& make);
    void showByModel(const QString& model);
    void confirm();  // 确定, double-click, 租车 of the context menu

    PageList* list() const { return list_; }

private:
    const WindowContext context_;
    RentalContext rental_;
    std::function<void()> committed_;
    QComboBox* makes_;
    QComboBox* models_;
    PageList* list_;
};

}  // namespace zarv::app::hire

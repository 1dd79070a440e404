#pragma once
// The new vehicle of a swap "选车": the vehicles awaiting hire that stand at the
// user's shop (head office's at "总部"), as renting out offers them, narrowed by
// make or model; a click on a vehicle still there as the database holds it opens
// the new contract, one moved away meanwhile is refused.
#include <QDialog>

#include "app/main/Windows.h"
#include "app/returns/frmXCDet.h"

class QComboBox;
class QLabel;

namespace zarv::app {
class PageList;
}

namespace zarv::app::returns {

class frmXC : public QDialog {
    Q_OBJECT
public:
    frmXC(const WindowContext& context, int customerId, const SwapTerms& terms = {});

    void makeChosen();   // a make picked from "车辆厂牌"
    void modelChosen();  // a model picked from "车辆型号"
    void clicked();      // a click on the list
    PageList* list() const { return list_; }
    QComboBox* makes() const { return makes_; }
    QComboBox* models() const { return models_; }

private:
    const WindowContext context_;
    const int customerId_;
    const SwapTerms terms_;
    QComboBox* makes_;
    QComboBox* models_;
    PageList* list_;
    QLabel* plate_;
    QLabel* id_;
};

}  // namespace zarv::app::returns

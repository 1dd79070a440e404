#pragma once
// Transfers between shops: the start (frmMove), the transfers page (fraMove,
// lstMove, Toolbar13) with its view and print (frmMoveVSerach), completion
// (frmMoveComplete) and cancellation (frmMoveCancel).
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QComboBox;
class QDateEdit;
class QLabel;

namespace zarv::app {

class Choice;
class PageHost;
class PageList;
struct FillContext;

inline const QString kTransferPage = QStringLiteral("车辆调配记录");

void fillTransfers(const FillContext& c);  // MoveShow: every transfer
void transfersOfPlate(PageHost& host, const QString& plate);  // MoveShowBySN
void transferToolbarClicked(PageHost& host, int button);
QString exportTransfers(PageHost& host);
// 删除: asked twice; an open transfer is kept and said so.
void deleteTransfer(PageHost& host);

class frmMove : public FormDialog {
    Q_OBJECT
public:
    explicit frmMove(const WindowContext& context);
    void chooseVehicle();  // a click on lstVe
    void save();           // 确定

    QString plate() const;
    QString shopNow() const;
    int vehicleId() const { return vehicleId_; }

private:
    const WindowContext context_;
    PageList* lstVe;
    QLabel* Label1;
    QLabel* Label11;
    QComboBox* Combo1;
    QDateEdit* DTPicker1;
    Choice* driver_;
    Choice* employee_;
    int vehicleId_ = 0;
    QString status_;
};

// What the follow-up dialogs read of the transfer selected on the page.
class TransferDialog : public FormDialog {
    Q_OBJECT
protected:
    TransferDialog(const WindowContext& context, const char* name, const QString& caption);
    // Loads the transfer; false when there is none.
    bool load();
    const WindowContext context_;
    QVariant vehicleId_, employeeId_;
    QString dateOff_, positionNow_, positionTo_;
};

class frmMoveVSerach : public TransferDialog {
    Q_OBJECT
public:
    explicit frmMoveVSerach(const WindowContext& context);
    bool print();
};

class frmMoveComplete : public TransferDialog {
    Q_OBJECT
public:
    explicit frmMoveComplete(const WindowContext& context);
    void save();
};

class frmMoveCancel : public TransferDialog {
    Q_OBJECT
public:
    explicit frmMoveCancel(const WindowContext& context);
    void save();
};

}  // namespace zarv::app

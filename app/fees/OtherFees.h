#pragma once
// The other-fee page (Frame15, lstOtherFee, Toolbar17) and its windows: the
// entry (frmOtherFeeAdd), the change (frmOtherFeeModify), the search
// (frmOtherFeeSerach) and the view (frmOtherFeeShow). A fee and its ledger
// row are written, changed and deleted together.
#include <QString>

#include "app/common/Form.h"
#include "app/common/Pickers.h"
#include "app/main/Windows.h"
#include "app/reports/RecordView.h"
#include "data/frame/DocumentNumber.h"

class QLabel;
class QPushButton;

namespace zarv::app {

class PageHost;
class PeriodBar;
struct FillContext;

inline const QString kOtherFeePage = QStringLiteral("其它费用记录");

// Every shop's fees at head office, those of the user's shop's vehicles elsewhere.
void fillOtherFees(const FillContext& c);
void otherFeeToolbarClicked(PageHost& host, int button);
// 删除: asked twice, the fee with its ledger row, then the page refilled.
void deleteOtherFee(PageHost& host);
QString exportOtherFees(PageHost& host);

// The entry and the change: fee name, date, amount, vehicle, clerk, notes.
class OtherFeeForm : public FormDialog {
    Q_OBJECT
public:
    void searchVehicles();  // 查询 of the vehicles: by plate, within the user's shop
    void searchClerks();    // 查询 of the clerks: by name, within the user's shop
    void save();            // 确定
    bool mayChange() const { return mayChange_; }
    Choice* vehicle() const { return vehicle_; }
    Choice* clerk() const { return clerk_; }
    // The fee's number: the one the last entry tried, or the changed fee's.
    const QString& number() const { return number_; }
    QString clerkName() const;
    QString plate() const;

protected:
    OtherFeeForm(const char* name, const WindowContext& context, bool changing);
    void removeName();  // 删除 of the entry: the name off the list of fee names

private:
    void fillNames();
    void load();
    void modifyStored(ZarvDBCall& call);

    const WindowContext context_;
    const bool changing_;
    bool mayChange_ = true;
    Choice* vehicle_;
    Choice* clerk_;
    QLabel* Label7;   // the chosen vehicle's plate; in a change the stored one
    QLabel* Label13;  // the clerk; in a change the stored one
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* Command6;
    int storedVehicle_ = 0;
    QString number_;
    NumberSource numbers_{QStringLiteral("QTF")};
};

class frmOtherFeeAdd : public OtherFeeForm {
    Q_OBJECT
public:
    explicit frmOtherFeeAdd(const WindowContext& context);
};

class frmOtherFeeModify : public OtherFeeForm {
    Q_OBJECT
public:
    explicit frmOtherFeeModify(const WindowContext& context);
};

// 查询: narrows the page's list by model, fee name, plate and date as typed,
// within the user's shop.
class frmOtherFeeSerach : public FormDialog {
    Q_OBJECT
public:
    explicit frmOtherFeeSerach(const WindowContext& context);
    void search();

private:
    const WindowContext context_;
    PeriodBar* period_;
};

class frmOtherFeeShow : public RecordView {
    Q_OBJECT
public:
    explicit frmOtherFeeShow(const WindowContext& context);
};

}  // namespace zarv::app

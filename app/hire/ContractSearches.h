#pragma once
// The contract queries "查询": parts of the contract number, customer number,
// customer name, model and plate, and with "发生时间" a period of pick-up days
// (the "至" day whole), by the user's shop outside head office. Every typed
// change runs the query again into the page's list; ticking, a date or a
// model picked from the list count from the next run.
//   frmOnHireSerach   open contracts into lstOnHire, with the fillers of the
//                     pages of contracts due back today and overdue
//   frmHireHisSerach  settled contracts into lstCusOrdHis
//   frmZFSe           rent payments (open and settled) into lstZF
#include <QDate>

#include "app/common/Form.h"
#include "app/common/PeriodBar.h"
#include "app/main/Windows.h"
#include "data/records/Records.h"

class QCheckBox;
class QDateEdit;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

// What one run asks for; an empty text or date asks nothing.
struct ContractConditions {
    QVariant from, to;  // pick-up days
    QString model, pact, customerNumber, plate, customerName;
    QString shop;  // the vehicle's shop; empty at head office
};

class ContractSearch : public FormDialog {
    Q_OBJECT
public:
    // Gathers the conditions and fills the page's list with what they find.
    void search();
    ContractConditions conditions() const;
    QCheckBox* dated() const { return period_->check(); }
    QDateEdit* fromDay() const { return period_->fromPicker(); }
    QDateEdit* toDay() const { return period_->toPicker(); }

protected:
    ContractSearch(const WindowContext& context, const char* name, const char* list);
    virtual Collection<CustomerOrder> find(ZarvDBCall& call, const ContractConditions& c) const = 0;
    virtual void showFound(PageList& list, const Collection<CustomerOrder>& found) const = 0;

    const WindowContext context_;

private:
    QString list_;
    PeriodBar* period_;
};

class frmOnHireSerach : public ContractSearch {
    Q_OBJECT
public:
    explicit frmOnHireSerach(const WindowContext& context);

    // The open contracts due back on a day, and overdue at a date, into lstOnHire.
    static void ShowOnHireOrdByDate(PageList& list, int year, int month, int day);
    static void ShowOnHireOrdByDateR(PageList& list, int year, int month, int day, const QString& shop);
    static void ShowOnHireOrdByDateOut(PageList& list, const QDate& date);
    static void ShowOnHireOrdByDateOutR(PageList& list, const QDate& date, const QString& shop);

protected:
    Collection<CustomerOrder> find(ZarvDBCall& call, const ContractConditions& c) const override;
    void showFound(PageList& list, const Collection<CustomerOrder>& found) const override;
};

class frmHireHisSerach : public ContractSearch {
    Q_OBJECT
public:
    explicit frmHireHisSerach(const WindowContext& context);

protected:
    Collection<CustomerOrder> find(ZarvDBCall& call, const ContractConditions& c) const override;
    void showFound(PageList& list, const Collection<CustomerOrder>& found) const override;
};

class frmZFSe : public ContractSearch {
    Q_OBJECT
public:
    explicit frmZFSe(const WindowContext& context);

protected:
    Collection<CustomerOrder> find(ZarvDBCall& call, const ContractConditions& c) const override;
    void showFound(PageList& list, const Collection<CustomerOrder>& found) const override;
};

}  // namespace zarv::app::hire

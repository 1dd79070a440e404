#pragma once
// Taking a payment on an open reminder (frmTiS11Show) and refunding a deposit
// held against violations (frmTYJShow), each opened from its list window on
// the selected row.
#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "platform/db/Decimal.h"

class QDateTimeEdit;
class QPushButton;

namespace zarv::app::members {

class RecordList;

class frmTiS11Show : public FormDialog {
    Q_OBJECT
public:
    explicit frmTiS11Show(const WindowContext& context);
    void pay();    // "确定"
    void print();  // "打印": the row this payment wrote, before it the reminder's own
    QString feeRow() const { return feeRow_; }
    int paidRow() const { return paidRow_; }

private:
    void owedAfter();
    const WindowContext context_;
    RecordList* owner_;
    const int id_;
    QString feeRow_;  // the contract's fee row
    int paidRow_ = 0;
    QPushButton* ok_;
};

class frmTYJShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmTYJShow(const WindowContext& context);
    void refund();  // "退款"
    void print();   // "打印"
    QPushButton* refundButton() const { return refund_; }
    QDateTimeEdit* refundTime() const { return when_; }

private:
    void refillOwner();
    const WindowContext context_;
    RecordList* owner_;
    const int id_;
    QPushButton* refund_;
    QDateTimeEdit* when_;
};

}  // namespace zarv::app::members

#pragma once
// The changes of a stored reservation (frmYuDingModify, "修改") and of a
// candidate reservation (frmYDHWMo, "修改"), and the candidate's road into a
// reservation (frmYDHWZ, "查询车辆"): the candidate with the vehicles free in
// its shop and those due back before its pickup; a click books one, a click
// on no vehicle offers to give the candidate up. Every change is refused as
// the database refuses a booking: an overlap or a return before the pickup.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QLabel;

namespace zarv::app {

class PageList;

class frmYuDingModify : public FormDialog {
    Q_OBJECT
public:
    explicit frmYuDingModify(const WindowContext& context);
    void save();  // Command1 "确定"

private:
    const WindowContext context_;
};

// The candidate's fields, loaded from the candidate of the selected row.
class CandidateDialog : public FormDialog {
    Q_OBJECT
public:
    void save();  // Command1 "确定": the checks, the question, the change stored

protected:
    CandidateDialog(const WindowContext& context, const char* name, const QString& caption, bool editable);
    const WindowContext context_;
    int customerId_ = 0;
};

class frmYDHWMo : public CandidateDialog {
    Q_OBJECT
public:
    explicit frmYDHWMo(const WindowContext& context);
};

class frmYDHWZ : public CandidateDialog {
    Q_OBJECT
public:
    explicit frmYDHWZ(const WindowContext& context);
    void listClicked(PageList* list);
    PageList* freeList() const { return free_; }
    PageList* onHireList() const { return onHire_; }

private:
    void book(int vehicle);
    void giveUp();
    PageList* free_;
    PageList* onHire_;
    QLabel* vehicle_;  // Label3
    QLabel* plate_;    // Label4
};

}  // namespace zarv::app

#pragma once
// Vehicles borrowed from other companies: the loan list (lstJD, filled by
// ShowJD), the entry that also adds the vehicle to the fleet (frmJD), the
// view with its print (frmJDShow) and the change (frmJDUpdate).
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QComboBox;
class QDateEdit;

namespace zarv::app {

struct FillContext;

inline const QString kLoanPage = QStringLiteral("借调车辆信息");

void fillLoans(const FillContext& c);  // every loan

class frmJD : public FormDialog {
    Q_OBJECT
public:
    explicit frmJD(const WindowContext& context);
    void chooseType();   // the models of the type; the model chosen before is forgotten
    void addSpare();     // 增加
    void save();         // 确定
    QString modelId() const;

private:
    const WindowContext context_;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
};

class frmJDShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmJDShow(const WindowContext& context);
    bool print();

private:
    const WindowContext context_;
};

class frmJDUpdate : public FormDialog {
    Q_OBJECT
public:
    explicit frmJDUpdate(const WindowContext& context);
    void save();

private:
    const WindowContext context_;
};

}  // namespace zarv::app

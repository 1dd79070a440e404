#pragma once
// Complaints: the customer-number entry (frmTSInput) with its customer finder
// (frmTSCZ), the acceptance (frmTSSL), the change (frmTSUpdate), the view with
// its print (frmTSShow) and the search over the page (frmTSSe).
#include "app/desk/RescueWindows.h"

namespace zarv::app {

class frmTSInput : public FormDialog {
    Q_OBJECT
public:
    explicit frmTSInput(const WindowContext& context);
    // 确定: the acceptance for a known customer, else says the number is unknown.
    void confirm();
    void find();

private:
    const WindowContext context_;
    QLabel* Label2;
};

class frmTSCZ : public NumberFinder {
    Q_OBJECT
public:
    frmTSCZ(QWidget* parent, QLineEdit* target);
    void search() override;
};

// The complaint boxes the acceptance, the change and the view share, in the
// change's order or the view's.
class ComplaintForm : public FormDialog {
    Q_OBJECT
protected:
    ComplaintForm(const char* name, const QString& title, const WindowContext& context, bool view);
    void loadSelected();
    const WindowContext context_;
};

class frmTSSL : public ComplaintForm {
    Q_OBJECT
public:
    frmTSSL(const WindowContext& context, const QString& customerNumber);
    void save();
};

class frmTSUpdate : public ComplaintForm {
    Q_OBJECT
public:
    explicit frmTSUpdate(const WindowContext& context);
    void save();
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
    QPushButton* Command2;
};

class frmTSShow : public ComplaintForm {
    Q_OBJECT
public:
    explicit frmTSShow(const WindowContext& context);
    bool print();
};

class frmTSSe : public DeskSearch {
    Q_OBJECT
public:
    explicit frmTSSe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app

#pragma once
// The company customer's registration (frmCusEnpAdd) and record window
// (frmCusEnpShow): one layout, their own load and save.
#include "app/common/Form.h"
#include "app/main/Windows.h"

namespace zarv::app::customers {

class CompanyForm : public FormDialog {
    Q_OBJECT
protected:
    CompanyForm(const WindowContext& context, const char* name, const QString& caption, bool record);
    // The checks of a save, in their order: the record window's own order of
    // the two rates, and its read-only balance may be empty.
    bool checked(bool record);
    // The record window's four document buttons.
    virtual void pictureClicked(int which) {}
    const WindowContext context_;
    QPushButton* ok_ = nullptr;
    QPushButton* print_ = nullptr;
};

class frmCusEnpAdd : public CompanyForm {
    Q_OBJECT
public:
    explicit frmCusEnpAdd(const WindowContext& context);
    void save();
};

class frmCusEnpShow : public CompanyForm {
    Q_OBJECT
public:
    // The customer of the context's row.
    explicit frmCusEnpShow(const WindowContext& context);
    int customerId() const { return id_; }
    // Whether the user may change the customer; without the right the
    // window shows the record only.
    bool mayChange() const { return mayChange_; }
    void save();
    void print();
    void showPicture(int which);

private:
    void pictureClicked(int which) override { showPicture(which); }
    void load();
    int id_;
    bool mayChange_;
};

}  // namespace zarv::app::customers

#pragma once
// The company data of receipts (基本资料), the about box and the change of
// the logged-in user's own password.
#include "app/common/Form.h"
#include "app/main/Windows.h"

namespace zarv::app {

class frmJBZL : public FormDialog {
    Q_OBJECT
public:
    explicit frmJBZL(const WindowContext& context);
    // Writes the five settings as they stand; the window stays open.
    void save();
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    // The product's title and the build's version.
    static QString aboutText();
};

class frmPasswordChange : public FormDialog {
    Q_OBJECT
public:
    explicit frmPasswordChange(const WindowContext& context);
    // The old password checked as the login checks it, the new one twice,
    // then stored hashed; "密码修改成功" only after the store.
    void save();

private:
    const WindowContext context_;
};

}  // namespace zarv::app

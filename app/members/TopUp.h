#pragma once
// The member top-up (frmCZ) with its receipt, and the account password
// (frmCZGM) of the card number it shows.
#include <functional>

#include "app/common/Form.h"
#include "app/main/Windows.h"

class QPushButton;

namespace zarv::app::members {

class frmCZ : public FormDialog {
    Q_OBJECT
public:
    explicit frmCZ(const WindowContext& context);
    void Cus(const QString& number);  // the customer of the card number
    void JF(const QString& number);   // the member account's balance
    void topUp();                     // "确定"
    void changePassword();            // "修改密码"
    QPushButton* okButton() const { return ok_; }

private:
    void ReceiptPrint(const QString& before);
    const WindowContext context_;
    QPushButton* ok_;
};

// A refused password change: its message and the box it concerns.
struct PasswordRefusal {
    QString message;
    const char* box = nullptr;
};

// The account password of `number` changed on `call`: the old password checked
// and the new one stored in one unit with the account's row taken, so that a
// change another desk stored meanwhile is what the old one is checked against,
// never undone. `defaultPassword` may not be the new one. No box when stored.
PasswordRefusal changeAccountPassword(ZarvDBCall& call, const QString& number, const QString& old, const QString& typed,
                                      const QString& again, const QString& defaultPassword);

class frmCZGM : public FormDialog {
    Q_OBJECT
public:
    // `reread` reads the account again after a change.
    frmCZGM(QWidget* parent, const QString& number, std::function<void()> reread);
    void change();  // "确定"
    QPushButton* okButton() const { return ok_; }

private:
    const QString number_;
    std::function<void()> reread_;
    QPushButton* ok_;
};

}  // namespace zarv::app::members

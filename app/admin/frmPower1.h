#pragma once
// 权限设置: makes an employee a user of the system, with a login name, a
// password and the rights, one box per right code in the groups of the rights
// table. Employees are picked and stored by their ID, so two of one name stay
// apart; a stored password is never shown, only a placeholder for it.
#include <QDialog>
#include <memory>

#include "app/main/Windows.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

class frmPower1 : public QDialog {
    Q_OBJECT
public:
    explicit frmPower1(const WindowContext& context);
    ~frmPower1() override;

    QCheckBox* Check1(int code) const;
    QComboBox* Combo1() const { return combo1_; }  // the login name
    QComboBox* Combo2() const { return combo2_; }  // the employee
    QLineEdit* Text1() const { return text1_; }    // the password
    // ",n," for each ticked box, ascending.
    QString rightsText() const;

    // Loads the employee of that entry of the employee list.
    void pickEmployee(int index);
    // 修改: stores login name, password and rights of the picked employee.
    void save();

    // What the password box holds for a stored password.
    static const QString& placeholder();

private:
    void fill();
    ZarvDBCall& call();

    const WindowContext context_;
    std::unique_ptr<ZarvDBCall> call_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    QLineEdit* text1_;
    QCheckBox* checks_[148] = {};
};

}  // namespace zarv::app

#pragma once
// The login window. After a good login it hides and stays for the whole run,
// holding the session: the user name in Combo1 as typed and the user's shop in
// Label5, which is never shown.
#include <QWidget>
#include <memory>

#include "app/common/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zarv {
class mPower;
}

namespace zarv::app {

class frmMain;

class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;

    QComboBox* Combo1() const { return combo1_; }
    QLineEdit* Text2() const { return text2_; }
    QLabel* Label5() const { return label5_; }
    frmMain* mainWindow() const { return main_; }

    // Sets Label5 to the shop of the user name: the last row's, "" for none.
    // False when its object could not connect (and said why).
    bool ShowWZ(const QString& UserN);
    // 登录, 离开, 设置.
    void login();
    void leave();
    void setup();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* combo1_;
    QLineEdit* text2_;
    QLabel* label5_;
    std::shared_ptr<mPower> power_;  // created at the first attempt, kept for the run
    frmMain* main_ = nullptr;
    Form form_{this};
};

}  // namespace zarv::app

#pragma once
// 系统参数设置: where the main database and the vehicle-exchange database are.
// Nothing here connects: the next data-access object reads what was stored.
#include "app/common/Form.h"

class QLineEdit;
class QRadioButton;
class QLabel;
class QTabWidget;

namespace zarv::app {

class frmSysSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmSysSetup(QWidget* parent = nullptr);

    QLineEdit* Text1(int index) const { return text_[index]; }

    // 确 定 on each tab, 数据库初始化.
    void storeMain();
    void storeExchange();
    void openInitialisation();

private:
    void load();
    QString embeddedFile() const;

    QLineEdit* text_[11] = {};
    QRadioButton* option1_ = nullptr;  // IP: by address
    QRadioButton* option2_ = nullptr;  // ER: by second-level domain
    QRadioButton* option3_ = nullptr;  // FILE: the embedded database
    QLabel* file_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QString keptName_;  // DB_Nam has no field of its own: written back as read
    Form form_{this};
};

}  // namespace zarv::app

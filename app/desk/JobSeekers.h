#pragma once
// Job seekers with a car of their own (附加功能 带车求职): the list window
// (frmDCQZ) with its pop-up menu, the add dialog (frmDCQZAdd), the change
// dialog with its print (frmDCQZShow) and the car photo (frmDCPic). They take
// the rights of the customer-service tab: the list 118, 添加 114, 修改 117,
// 导出 and 打印 116, 删除 115.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QLabel;
class QMenu;
class QPushButton;

namespace zarv::app {

class PageList;

namespace side {
constexpr int kOpen = 118, kAdd = 114, kModify = 117, kReport = 116, kDelete = 115;
// A photo file chosen for a record: "" when cancelled; a file that is no readable picture is
// refused with a message and gives "" too.
QString choosePhoto(QWidget* parent);
}  // namespace side

class frmDCQZ : public FormDialog {
    Q_OBJECT
public:
    explicit frmDCQZ(const WindowContext& context);
    // Without the right to open the list, says so and opens nothing.
    int exec() override;
    void DCShow();
    void add();
    void modify();
    QString exportList();
    void remove();
    PageList* lstDC;
    QMenu* rc;

private:
    const WindowContext context_;
};

// The two tabs of a job seeker and the hidden photo path.
class SeekerForm : public FormDialog {
    Q_OBJECT
public:
    // The path of the photo, "" none.
    QString photo() const;

protected:
    SeekerForm(const char* name, const QString& title, const WindowContext& context, frmDCQZ* list, int ageLimit);
    bool passSeekerChecks();
    const WindowContext context_;
    frmDCQZ* list_;
    QPushButton* Command1;
    QPushButton* Command4;
};

class frmDCQZAdd : public SeekerForm {
    Q_OBJECT
public:
    frmDCQZAdd(const WindowContext& context, frmDCQZ* list);
    void choosePhoto();
    void save();
};

class frmDCQZShow : public SeekerForm {
    Q_OBJECT
public:
    frmDCQZShow(const WindowContext& context, frmDCQZ* list);
    void save();
    bool print();
    void showPhoto();
};

// The photo of a record, loaded from its file into memory.
class frmDCPic : public QDialog {
    Q_OBJECT
public:
    frmDCPic(QWidget* parent, const QString& path);
    // Whether a picture is shown.
    bool shows() const;

private:
    QLabel* Picture1;
};

}  // namespace zarv::app

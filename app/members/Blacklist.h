#pragma once
// The blacklist page (lstHMD, Toolbar24) and its windows: the customer number
// (frmHMDInput) with its finder (frmHMDCZ), adding (frmHMDAdd), modifying
// (frmHMDUpdate), lifting (frmHMDCancel), viewing (frmHMDShow) and the query
// (frmHMDSe) that narrows the page's list.
#include <QDialog>

#include "app/common/Form.h"
#include "app/common/PeriodBar.h"
#include "app/main/Windows.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zarv::app {
class PageHost;
class PageList;
struct FillContext;
}

namespace zarv::app::members {

void HMDShow(PageHost& host);
// Toolbar24: 新增, 查询, 修改, 导出, 删除 (lifts the entry).
void blacklistToolbar(PageHost& host, int button);
QString exportBlacklist(PageHost& host);

class frmHMDInput : public FormDialog {
    Q_OBJECT
public:
    explicit frmHMDInput(const WindowContext& context);
    void lookUp();  // "确定"
    void find();    // "查找"
    QString customerId() const;

private:
    const WindowContext context_;
    QLabel* id_;
};

class frmHMDCZ : public FormDialog {
    Q_OBJECT
public:
    // Writes the number picked into `target`'s Text1 (nullptr: nowhere).
    frmHMDCZ(QWidget* parent, FormDialog* target);
    void CUShowWN();
    void pick();  // "确定" and the double-click
    PageList* list() const { return list_; }

private:
    FormDialog* target_;
    PageList* list_;
};

// One blacklist entry, as each of its windows works on it.
class HMDEntry : public FormDialog {
    Q_OBJECT
public:
    enum Mode { Add, Update, Cancel, Show };
    // Add: the customer number; the others: the entry of the context's key.
    HMDEntry(const WindowContext& context, Mode mode, const QString& number = QString());
    void save();   // "确定"
    void print();  // "打印" of the view
    QPushButton* okButton() const { return ok_; }
    QString customerNumber() const { return number_; }

private:
    const WindowContext context_;
    const Mode mode_;
    QString number_;
    QPushButton* ok_ = nullptr;
};

class frmHMDSe : public FormDialog {
    Q_OBJECT
public:
    explicit frmHMDSe(const WindowContext& context);
    void BLShowWN();  // "查询", and every change of a text box
    QCheckBox* range() const { return period_->check(); }

private:
    const WindowContext context_;
    PeriodBar* period_;
};

}  // namespace zarv::app::members

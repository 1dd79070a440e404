#pragma once
// The plate notes (frmTXbySN, its list lstCGNR and toolbar Toolbar13), the
// note entry (frmTXSNAdd) and the e-police deposit setting (frmYJ).
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QToolBar;

namespace zarv::app {

class PageList;

class frmTXbySN : public QDialog {
    Q_OBJECT
public:
    explicit frmTXbySN(const WindowContext& context);
    void TXSNShow();
    // 新增, 查看, 修改, 导出, 删除 (counted from 1); 查看 and 修改 do nothing.
    void toolbarClicked(int button);
    QString exportNotes();  // the file written ("" when cancelled or failed)
    void deleteNote();
    PageList* list() const { return lstCGNR; }

private:
    const WindowContext context_;
    PageList* lstCGNR;
    QToolBar* Toolbar13;
};

class frmTXSNAdd : public FormDialog {
    Q_OBJECT
public:
    explicit frmTXSNAdd(const WindowContext& context);
    void save();  // 确定: stored as typed, the list behind refilled

private:
    const WindowContext context_;
};

class frmYJ : public FormDialog {
    Q_OBJECT
public:
    explicit frmYJ(const WindowContext& context);
    void save();  // 确定

private:
    const WindowContext context_;
};

}  // namespace zarv::app

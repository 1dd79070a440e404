#pragma once
// Transfer requests between shops: filing one (frmAskMove), the list of
// every request (frmAskMoveShow) and the answer (frmAskMoveSL).
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QMenu;

namespace zarv::app {

class PageList;

class frmAskMove : public FormDialog {
    Q_OBJECT
public:
    explicit frmAskMove(const WindowContext& context);
    void save();  // 确定

private:
    const WindowContext context_;
};

class frmAskMoveShow : public QDialog {
    Q_OBJECT
public:
    explicit frmAskMoveShow(const WindowContext& context);
    void AskShow();
    void open();    // 察看 and the double-click
    void remove();  // 删除, asked first
    PageList* list() const { return lstAskMove; }

private:
    const WindowContext context_;
    PageList* lstAskMove;
    QMenu* ck;
};

class frmAskMoveSL : public FormDialog {
    Q_OBJECT
public:
    explicit frmAskMoveSL(const WindowContext& context);
    void save();  // 确定

private:
    const WindowContext context_;
};

}  // namespace zarv::app

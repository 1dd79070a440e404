#pragma once
// The management-fee page (Frame25, lstGLF, Toolbar28) and its windows: the
// entry (frmGLFAdd), the change (frmGLFShow) and the search (frmGLFSe). A
// management fee is a shop's cost; it has no ledger row.
#include <QString>

#include "app/common/Form.h"
#include "app/main/Windows.h"

class QPushButton;

namespace zarv::app {

class PageHost;
class PeriodBar;
struct FillContext;

inline const QString kManagementFeePage = QStringLiteral("管理费信息");

// Every shop's management fees at head office, the user's shop's elsewhere.
void fillManagementFees(const FillContext& c);
void managementFeeToolbarClicked(PageHost& host, int button);
void deleteManagementFee(PageHost& host);
QString exportManagementFees(PageHost& host);

// The six fields of a management fee and 确定, 取消. Outside head office the
// shop is the user's own and stays so.
class ManagementFeeForm : public FormDialog {
    Q_OBJECT
public:
    void save();  // 确定
    bool mayChange() const { return mayChange_; }

protected:
    ManagementFeeForm(const char* name, const WindowContext& context, bool changing);

private:
    const WindowContext context_;
    const bool changing_;
    bool mayChange_ = true;
};

class frmGLFAdd : public ManagementFeeForm {
    Q_OBJECT
public:
    explicit frmGLFAdd(const WindowContext& context);
};

class frmGLFShow : public ManagementFeeForm {
    Q_OBJECT
public:
    explicit frmGLFShow(const WindowContext& context);
};

// 查询: the fees whose name holds the text, optionally within two days, of the
// user's shop outside head office; the window stays open.
class frmGLFSe : public FormDialog {
    Q_OBJECT
public:
    explicit frmGLFSe(const WindowContext& context);
    void search();

private:
    const WindowContext context_;
    PeriodBar* period_;
};

}  // namespace zarv::app

#pragma once
// Job seekers with a car of their own (附加功能 带车求职): the list window
// (frmDCQZ) with its pop-up menu, the add dialog (frmDCQZAdd), the change
// dialog with its print (frmDCQZShow) and the car photo (frmDCPic). They take
// the rights of the consultations: the list 查看, 添加, 修改, 导出 and 打印 报表,
// 删除.
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/desk/DeskWindows.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"

#include <QTreeView>
#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;

namespace zarv::app {

class PageList;

class SideList;

namespace side {
// A dialog's write on a connected object; the list refilled. False after a refusal, which
// is shown, the dialog keeping what was typed.
bool write(QWidget* dialog, SideList* list, const std::function<void(ZarvDBCall&)>& write);
// A photo file chosen for a record: "" when cancelled; a file that is no readable picture is
// refused with a message and gives "" too.
QString choosePhoto(QWidget* parent);
}  // namespace side

// A side-business list window: its list, the pop-up menu over it, the export and the
// delete asked once.
class SideList : public FormDialog {
    Q_OBJECT
public:
    // Without the right to open the list, says so and opens nothing.
    int exec() override;
    virtual void fill() = 0;
    // 导出: the list in a workbook.
    virtual QString exportList() = 0;
    // 删除: "内容为空" without a row; asked, then the record gone and the list refilled.
    void remove();
    QMenu* rc;

protected:
    SideList(const WindowContext& context, const char* name, const QString& caption, const char* list,
             std::vector<ColumnDef> columns);
    void addAction(const char* name, const char* caption, const std::function<void()>& run);
    // 添加 (mnuAdd) and 修改 (mnuMo, and the double-click on the list) over the add and
    // change dialogs of `owner`, this list.
    template <class Add, class Change, class Owner>
    void addRecordItems(Owner* owner) {
        addAction("mnuAdd", "添加", [this, owner] {
            if (context_.allows(Right::ConsultationAdd, this)) openDialog<Add>(owner, false);
        });
        const auto change = [this, owner] { openDialog<Change>(owner, true); };
        addAction("mnuMo", "修改", change);
        connect(list_, &QTreeView::doubleClicked, this, change);
    }
    // 导出 (mnuEx), the separator mnuS and 删除 under its given name.
    void addExportAndDelete(const char* deleteName);
    // The list in a workbook, each column under its export caption (or its header).
    QString exportRows(const QString& title);
    // The context of a dialog over the selected row.
    WindowContext selected() const;
    // The list filled from the query.
    template <class Query>
    void showRows(Query query) {
        try {
            ZarvDBCall call;
            list_->fill((call.*query)());
        } catch (const std::exception& e) {
            list_->records()->clear();
            reportError(this, e);
        }
    }
    // A dialog over the window (onRow: over the selected row, nothing without one).
    template <class Dialog, class Owner>
    void openDialog(Owner* owner, bool onRow) {
        if (onRow && list_->selectedRow() < 0) return;
        Dialog d(onRow ? selected() : context_.over(this), owner);
        runModal(d);
    }
    virtual void deleteRecord(ZarvDBCall& call, const QString& id) = 0;
    const WindowContext context_;
    const std::vector<ColumnDef> columns_;
    PageList* list_;
};

class frmDCQZ : public SideList {
    Q_OBJECT
public:
    explicit frmDCQZ(const WindowContext& context);
    void DCShow();
    void fill() override { DCShow(); }
    QString exportList() override;
    PageList* lstDC;

protected:
    void deleteRecord(ZarvDBCall& call, const QString& id) override;
};

// The dialog of a side-business record with a car: the tabs 车主信息 and 车辆信息 with
// their fields, 车辆照片 (Command4) on the car tab, the hidden photo path, 确定 (Command1)
// and 取消.
class SideForm : public FormDialog {
    Q_OBJECT
public:
    // The path of the photo, "" none.
    QString photo() const;
    // 确定.
    virtual void save() = 0;
    // The change dialog's 打印 and 车辆照片.
    virtual bool print() { return false; }
    virtual void showPhoto() {}

protected:
    SideForm(const char* name, const QString& title, const WindowContext& context, SideList* list,
             const std::vector<Field>& owner, const std::vector<Field>& car, const char* photoField);
    // The add dialog's 车辆照片: a photo chosen, a cancel keeping the one chosen before.
    void choosePhoto();
    // As the change dialog: 打印 (Command3) beside the buttons, 车辆照片 showing the photo, the
    // record of the selected row loaded by `byId`, and only shown without the right to change.
    template <class Query>
    void showsRecord(Query byId) {
        addPrintAndPhoto();
        try {
            ZarvDBCall call;
            for (const auto& r : (call.*byId)(context_.id())) form_.load(r);
        } catch (const std::exception& e) {
            reportError(this, e);
        }
        shownOnlyWithoutRight();
    }
    // The record of the change as stored now, for its save (Form::writeFresh): its row in
    // `table` by `key` taken, then read again by `byId`; one gone meanwhile refuses with `gone`.
    template <class Query>
    auto storedNow(const char* table, const char* key, Query byId, const QString& gone) const {
        const int id = context_.id();
        return [=](ZarvDBCall& call) {
            return storedAgain(call, {{table, key, id}}, [=](ZarvDBCall& c) { return (c.*byId)(id); }, gone);
        };
    }
    // 确定: with the right and the checks passed, the write on a connected object, the list
    // refilled and the dialog closed.
    void store(Right right, const std::function<bool()>& checks, const std::function<void(ZarvDBCall&)>& write);
    // The record's sheet of that design.
    bool printRecord(const char* design);
    // The checks of the car tab, in their order.
    static std::vector<Check> carChecks();
    const WindowContext context_;
    SideList* list_;
    QPushButton* Command1;
    QPushButton* Command4;

private:
    void addPrintAndPhoto();
    void shownOnlyWithoutRight();
    const char* photoField_;
};

// The two tabs of a job seeker and the hidden photo path.
class SeekerForm : public SideForm {
    Q_OBJECT
protected:
    SeekerForm(const char* name, const QString& title, const WindowContext& context, frmDCQZ* list);
    bool passSeekerChecks();
};

class frmDCQZAdd : public SeekerForm {
    Q_OBJECT
public:
    frmDCQZAdd(const WindowContext& context, frmDCQZ* list);
    using SideForm::choosePhoto;
    void save() override;
};

class frmDCQZShow : public SeekerForm {
    Q_OBJECT
public:
    frmDCQZShow(const WindowContext& context, frmDCQZ* list);
    void save() override;
    bool print() override;
    void showPhoto() override;
};

// The photo of a record, loaded from its file into memory.
class frmDCPic : public QDialog {
    Q_OBJECT
public:
    frmDCPic(QWidget* parent, const QString& path, const char* name = "frmDCPic");
    // Whether a picture is shown.
    bool shows() const;

private:
    QLabel* Picture1;
};

}  // namespace zarv::app

#pragma once
// The parts catalogue and stock-in (frmFitAdd, "零部件入库"): part types, the
// parts of a type and the stock items of a part; the part add and change
// (frmFittingsAdd, frmFittingsUpdate) and the stock-in of one piece
// (frmFitNew). The catalogue opens them with the type or part they work on
// as their key.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QLabel;
class QPushButton;

namespace zarv::app {

class Choice;
class PageList;

class frmFitAdd : public FormDialog {
    Q_OBJECT
public:
    explicit frmFitAdd(const WindowContext& context);
    void typeEntered();  // the type box gets the focus
    void typePicked();   // a type picked in the type box
    void addType();      // 添加 of the types
    void removeType();   // 删除 of the types
    void addPart();      // 添加 of the parts
    void modifyPart();   // 修改
    void refresh();      // 刷新
    void removePart();   // 删除 of the parts
    void partClicked();  // a click in the parts list
    void stockIn();      // 添加 of the stock

    const QString& typeId() const { return typeId_; }
    const QString& partId() const { return partId_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTypes();
    void fillParts();
    void updateStockIn();
    void open(const char* window, const QString& id);

    const WindowContext context_;
    PageList* lstFit;
    PageList* lstFitInStore;
    QPushButton* stockIn_;
    QString typeId_;  // the type last picked
    QString partId_;  // the part last clicked; cleared when the type box gets the focus
};

class frmFittingsAdd : public FormDialog {
    Q_OBJECT
public:
    // The context's key is the part type's.
    explicit frmFittingsAdd(const WindowContext& context);
    void save();

private:
    const WindowContext context_;
};

class frmFittingsUpdate : public FormDialog {
    Q_OBJECT
public:
    // The context's key is the part's.
    explicit frmFittingsUpdate(const WindowContext& context);
    void vehicleEntered();  // the fitting-vehicle box gets the focus
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const WindowContext context_;
    bool modelsLoaded_ = false;
};

class frmFitNew : public FormDialog {
    Q_OBJECT
public:
    // The context's key is the part's.
    explicit frmFitNew(const WindowContext& context);
    void save();
    Choice* employee() const { return employee_; }
    Choice* dealer() const { return dealer_; }

private:
    const WindowContext context_;
    Choice* employee_;
    Choice* dealer_;
};

// The stock and parts-use pages refilled after the store changed; a failure
// is shown over `over`.
void refillStorePages(const WindowContext& c, QWidget* over);

}  // namespace zarv::app

#pragma once
// The repair searches that fill the repairs page's list: by start days, model,
// plate and shop (frmFixHisSerach1), and by one criterion with a condition on
// the completion date (frmFixHisSerach); and the view of one repair
// (frmFixHisShow).
#include <QVector>

#include "app/common/Form.h"
#include "app/main/Windows.h"

class QGroupBox;
class QRadioButton;

namespace zarv::app {

class frmFixHisSerach1 : public FormDialog {
    Q_OBJECT
public:
    explicit frmFixHisSerach1(const WindowContext& context);
    void search();

private:
    const WindowContext context_;
};

class frmFixHisSerach : public FormDialog {
    Q_OBJECT
public:
    explicit frmFixHisSerach(const WindowContext& context);
    // The criterion (0 repair shop, 1 employee, 2 model, 3 plate, 4 repair type, 5 the
    // date alone) and the date condition, the scope of db::kDateScopes at that place.
    void choose(int criterion);
    void setCondition(int condition);
    void search();

private:
    const WindowContext context_;
    QVector<QRadioButton*> criteria_, conditions_;
    QVector<QGroupBox*> pickers_;
};

class frmFixHisShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmFixHisShow(const WindowContext& context);
    bool print();

private:
    const WindowContext context_;
};

}  // namespace zarv::app

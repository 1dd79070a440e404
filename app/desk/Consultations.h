#pragma once
// Consultations: the entry (frmZY), the change (frmZX) and the search over the
// page (frmZXSe), all with the two-level consultation type: a category and a
// content whose list follows the category.
#include <QStringList>
#include <vector>

#include "app/desk/RescueWindows.h"

namespace zarv::app {

struct ConsultationCategory {
    const char* category;
    QStringList contents;
};
// The six categories with their contents, in the order the boxes offer them.
const std::vector<ConsultationCategory>& consultationCategories();

class frmZY : public FormDialog {
    Q_OBJECT
public:
    explicit frmZY(const WindowContext& context);
    // 添加: asked, stored, the page refilled; the window stays for the next one.
    void add();

private:
    const WindowContext context_;
};

class frmZX : public FormDialog {
    Q_OBJECT
public:
    explicit frmZX(const WindowContext& context);
    void save();
    bool mayChange() const { return mayChange_; }

private:
    const WindowContext context_;
    bool mayChange_;
    QPushButton* Command1;
};

class frmZXSe : public FormDialog {
    Q_OBJECT
public:
    explicit frmZXSe(const WindowContext& context);
    void search();

private:
    const WindowContext context_;
    PeriodBar* period_;
};

}  // namespace zarv::app

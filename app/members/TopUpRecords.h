#pragma once
// The top-up records (frmCZJL) and the receipt records (frmZFJL): one window
// over a table of what differs, narrowed at every change of the number box,
// with the count and the exact total of what it lists.
#include <QDialog>

#include "app/main/Windows.h"

class QLabel;
class QLineEdit;

namespace zarv::app {
class PageList;
}

namespace zarv::app::members {

struct PaidListDef;

class frmCZJL : public QDialog {
    Q_OBJECT
public:
    frmCZJL(const WindowContext& context, const PaidListDef& def);
    void CKDShow();
    void CKDShowBH(const QString& number);
    QString exportRows();  // "导出"
    PageList* list() const { return list_; }
    QLineEdit* filter() const { return filter_; }
    QString count() const;
    QString total() const;

private:
    template <class Rows>
    void fill(Rows rows);
    const PaidListDef& def_;
    QLineEdit* filter_;
    PageList* list_;
    QLabel* count_;
    QLabel* total_;
};

}  // namespace zarv::app::members

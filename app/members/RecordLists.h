#pragma once
// The list windows of payment reminders (frmTiS11), payment records
// (frmTiS12), deposits awaiting refund (frmTYJ) and refunded deposits
// (frmTYJJL): one window over a table of what differs, with its query window
// (by customer number or by contract number), its export and its
// double-click.
#include <QDialog>
#include <functional>
#include <vector>

#include "app/common/Columns.h"
#include "app/main/Windows.h"
#include "data/records/Record.h"

class QCheckBox;
class QLineEdit;
class QToolBar;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {
class PageList;
}

namespace zarv::app::members {

struct RecordListDef {
    const char* name;
    const char* caption;
    const char* query;  // its query window
    // The list's columns; the export writes them after "编号", under their
    // export captions, the one marked total() summed under it.
    std::vector<ColumnDef> columns;
    const char* exportName;
    const char* opens;  // the double-click's window (nullptr: none)
    std::function<std::vector<Record>(ZarvDBCall&)> all;
    std::function<std::vector<Record>(ZarvDBCall&, const QString&)> byCustomer;
    std::function<std::vector<Record>(ZarvDBCall&, const QString&)> byContract;
};

const RecordListDef* findRecordList(const QString& name);

class RecordList : public QDialog {
    Q_OBJECT
public:
    RecordList(const WindowContext& context, const RecordListDef& def);

    // Every row of the list's kind again.
    void ShowCustomerWH();
    void ByC(const QString& number);
    void ByH(const QString& number);
    void query();  // "查询"
    QString exportRows();  // "导出": the path written, "" when none
    void open();   // the double-click

    PageList* list() const { return list_; }
    QToolBar* toolbar() const { return toolbar_; }
    const RecordListDef& def() const { return def_; }
    WindowContext context() const { return context_.over(const_cast<RecordList*>(this)); }

private:
    void fill(const std::function<std::vector<Record>(ZarvDBCall&)>& rows);
    const WindowContext context_;
    const RecordListDef& def_;
    PageList* list_;
    QToolBar* toolbar_;
};

// The query window of a list window: the one criterion ticked runs; none
// ticked brings back every row; both ticked do nothing.
class RecordListQuery : public QDialog {
    Q_OBJECT
public:
    // `owner` nullptr: a query window over no list, which does nothing.
    RecordListQuery(QWidget* parent, const RecordListDef& def, RecordList* owner);
    void run();  // "确定"
    QCheckBox* check(const char* name) const;
    QLineEdit* field(const char* name) const;

private:
    RecordList* owner_;
};

}  // namespace zarv::app::members

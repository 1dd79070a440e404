#pragma once
// The due-date reminder lists (frmTiS, frmTiS1, frmTiS3 to frmTiS10): one
// family declared by a table of its members, each a read-only list of what
// its query reports as due on the day the window opens, for every shop.
#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/common/Columns.h"
#include "app/main/Windows.h"
#include "data/records/Record.h"

#include <QDialog>

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

class PageList;

struct ReminderDef {
    const char* window;
    const char* caption;
    const char* list;
    std::vector<ColumnDef> columns;
    const char* key;  // the property the row key is made of
    bool dated;              // the query takes the day
    std::function<std::vector<Record>(ZarvDBCall&, const QDate& day)> query;
};

const std::vector<ReminderDef>& reminderTable();
const ReminderDef* findReminder(const QString& window);

class ReminderList : public QDialog {
    Q_OBJECT
public:
    // Filled as of `day` (today when none is given).
    ReminderList(const WindowContext& context, const ReminderDef& def, const QDate& day = QDate::currentDate());
    void fill();
    PageList* list() const { return list_; }

private:
    const ReminderDef& def_;
    const QDate day_;
    PageList* list_;
};

}  // namespace zarv::app

#pragma once
// The main window's older list commands: one table of rows (list, case,
// selection message, what the row runs, the right it needs) and one
// dispatcher. No menu, toolbar or list event reaches them; frmMain::RunRetired
// runs a row by its list and case. A row runs the live action of its page
// where there is one, so it needs the right the page's toolbar needs, asks
// the delete's questions and refills by the user's shop.
#include <QString>
#include <functional>
#include <vector>

namespace zarv::app {

class PageHost;

namespace retired {

enum class Kind {
    Window,          // opens `target` over the list
    Report,          // shows the design `target` over its own command
    Live,            // runs button `target` of the list's page toolbar
    Delete,          // asked twice, the data-access delete `target`, the page refilled
    CustomerDelete,  // the hire guard, then the customer delete
    Refill,          // the page `target` (or the older filler of that name) fills the list
    Refresh,         // opens the page `target`: the list filled, the status text set
    Ask,             // asks `prompt`, then the older filler `target` with the answer
    Export,          // the list into a workbook (the member of its list)
    AddCustomer,     // DlgModifyCustomer, the customer and its member account
    ModifyCustomer,  // DlgModifyCustomer over the selected row
    TwoEntries,      // ListView1 with its two entries
    OnHirePrint,     // by the on-hire page's caption
    OnHireSearch,
    Nothing,
};

struct Command {
    const char* list;    // "" for the main window's own
    int index;           // the case within its list
    Kind kind;
    const char* target;
    const char* check;   // said without a selected record (nullptr: silent)
    bool row;            // needs a selected record whose key carries an ID
    const char* gate;    // the right: nullptr the page's view, "" none, "n" button n of
                         // the list's toolbar, else a main-window command
    bool refillAfterCheck = false;  // the list refilled after the message
    const char* prompt = nullptr;   // Ask: the question and its title ("prompt|title")
};

const std::vector<Command>& commandTable();
const Command* findCommand(const QString& list, int index);

// What an export says when the file choice is cancelled: nothing, the message
// without a title of its own, or with the program's title.
enum class OnCancel { Silent, Untitled, Titled };
inline const QString kExportCancelled = QStringLiteral("已取消保存文件，未导出。");

// The export of a list: its default file name and the list column summed
// (by header) with the label left of it; no header, no totals row.
struct ExportMember {
    const char* list;
    const char* fileName;
    const char* sumHeader;
    const char* label;
    OnCancel onCancel = OnCancel::Silent;
};
const std::vector<ExportMember>& exportTable();

// The older fillers, by name, with their one text argument ("" for none).
using RetiredFiller = std::function<void(PageHost& host, const QString& argument)>;
RetiredFiller fillerOf(const QString& name);
QStringList fillerNames();

// The hire guard of the customer deletes: "" when the customer has no hire
// record, else the ID of the last one. Throws when the check fails.
QString CanCusDeleShow(int customerId);

}  // namespace retired
}  // namespace zarv::app

#pragma once
// The main window's older list commands: rows (list, case, selection message,
// what the row runs, the right it needs) that the area owning the list
// registers in its ZARV_PAGES block, and one dispatcher. No menu, toolbar or
// list event reaches them; frmMain::RunOlder runs a row by its list and
// case. A row runs the live action of its page where there is one, so it
// needs the right the page's toolbar needs, asks the delete's questions and
// refills by the user's shop.
//   pages.older({{.list = "lstDep", .index = 3, .kind = Kind::CustomerDelete, .target = "个人客户",
//                 .check = kNoRecord, .needsId = true, .gate = Gate::onButton(5), .refillAfterCheck = true,
//                 .run = deleteCustomer}});
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace zarv::app {

class PageHost;

namespace older {

enum class Kind {
    Window,          // opens `target` over the list
    Report,          // shows the design `target` over its own command
    Live,            // runs `button` of the list's page toolbar
    Delete,          // the area's `run`: asked twice, the delete, the page refilled
    CustomerDelete,  // the area's `run`: the hire guard, then the customer delete
    Refill,          // the page `target` (or the older filler of that name) fills the list
    Refresh,         // opens the page `target`: the list filled, the status text set
    Ask,             // asks `prompt`, then the older filler `target` with the answer
    Export,          // the list into a workbook under its own headers
    AddCustomer,     // the area's `run`: a customer and its member account
    ModifyCustomer,  // the area's `run` over the selected row
    TwoEntries,      // the area's `run`: ListView1 with its two entries
    OnHirePrint,     // the area's `run`, by the on-hire page's caption
    OnHireSearch,    // the area's `run`, by the on-hire page's caption
    Nothing,
};

// The selection messages of the rows.
inline constexpr const char* kEmptyList = "内容为空";
inline constexpr const char* kNoRecord = "无信息记录";

// The right a row needs.
struct Gate {
    enum class Of { PageView, None, Button, Command };
    Of by = Of::PageView;
    int button = 0;                 // Button: counted from 1 on the list's page toolbar
    const char* command = nullptr;  // Command: a main-window command
    static constexpr Gate pageView() { return {}; }
    static constexpr Gate none() { return {Of::None}; }
    static constexpr Gate onButton(int n) { return {Of::Button, n}; }
    static constexpr Gate of(const char* mainCommand) { return {Of::Command, 0, mainCommand}; }
};

// What an export says when the file choice is cancelled: nothing, the message
// without a title of its own, or with the program's title.
enum class OnCancel { Silent, Untitled, Titled };
inline const QString kExportCancelled = QStringLiteral("已取消保存文件，未导出。");

// A sum of the export's totals row: the list column with that header, the label beside it.
struct ExportSum {
    const char* header;
    const char* label;
};

struct Command;
// What an area runs for a row; the selection and the right are checked before.
using Action = std::function<void(PageHost& host, const Command& row)>;

struct Command {
    const char* list;            // "" for the main window's own
    int index;                   // the case within its list
    Kind kind;
    const char* target = "";     // the window, design, page or filler the kind names
    int button = 0;              // Live: the page toolbar's button it runs
    const char* check = nullptr;  // said without a selected record (nullptr: silent)
    bool needsId = false;        // needs a selected record whose key carries an ID
    Gate gate;                   // the page's view right unless given
    bool refillAfterCheck = false;  // the list refilled after the message
    const char* prompt = nullptr;   // Ask: the question ...
    const char* title = nullptr;    // ... and the input box's title (nullptr: none of its own)
    // Export: the default file name; one sum stands under its column with its
    // label left of it, several stand label and value from the first column
    // on, then `grandTotal` with their sum.
    const char* fileName = nullptr;
    std::vector<ExportSum> sums = {};
    const char* grandTotal = nullptr;
    Action run = {};             // the area's own steps (Delete and the kinds that say so)
    OnCancel onCancel = OnCancel::Silent;  // Export: what a cancelled file choice says
};

// Every row the areas registered, and one by list and case (nullptr: none).
const std::vector<Command>& commandTable();
const Command* findCommand(const QString& list, int index);

// The older fillers, by name, with their one text argument ("" for none).
using OlderFiller = std::function<void(PageHost& host, const QString& argument)>;
OlderFiller fillerOf(const QString& name);
QStringList fillerNames();

// Where a list design is shown directly (the report layer gives it).
using ListPrinter = std::function<void(QWidget* parent, const QString& design)>;
void setListPrinter(ListPrinter print);

// The ID the selected row of the list carries; 0 when none is selected or the
// key carries no ID.
int selectedId(const PageHost& host, const QString& list);

}  // namespace older
}  // namespace zarv::app

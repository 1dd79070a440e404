/*
 * Runs the older commands of the main window from a table of rows that the areas register.
 * RunOlder looks a row up by list and index, then tests the selection, then the right, and last
 * switches on the row's kind to open a window, refill a page, export the list or call the area's
 * own step. The table and the fillers live in PageRegistry, while the list printer is one shared
 * function that starts out empty. Failures thrown by a step end in RunOlder as a message. The
 * block at the end registers the rows that belong to no list.
 */
#include "app/main/OlderCommands.h"

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageExport.h"
#include "app/main/Pages.h"
#include "app/main/frmMain.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

using older::Command;
using older::Kind;

namespace {

// The toolbar over the list; the customer list of every kind and the bad
// records go by the rights of the individual customers' and the blacklist's.
QString toolbarOf(const QString& list) {
    // These two lists are settled before the frame table is read, so their toolbar holds whatever
    // a frame says of them.
    if (list == QLatin1String("ListView1")) return QStringLiteral("Toolbar20");
    if (list == QLatin1String("lstBL")) return QStringLiteral("Toolbar24");
    for (const FrameDef& f : frameTable())
        for (const FramePart& p : f.parts)
            if (p.toolbar && list == QLatin1String(p.list)) return QString::fromLatin1(p.toolbar);
    return QString();
}

// The first page that shows the list ("" for none).
QString pageOf(const QString& list) {
    // A list shown on several pages gives the first in table order, and that page is the one
    // refilled after a selection message.
    for (const PageDef& p : pageTable())
        for (const char* l : p.lists)
            if (list == QLatin1String(l)) return u8(p.name);
    return QString();
}

// The export under the list's own headers, with the row's sums.
QString exportOwnColumns(PageHost& host, const Command& c) {
    // Columns go out in list order, so a column's index serves both as its place in the list and
    // as its `listColumn`. The running number is prepended by pageSheet.
    PageList* l = host.list(u8(c.list));
    if (!l) return QString();
    const QVector<ListColumn> headers = l->records()->columns();
    std::vector<ExportColumn> columns;
    for (int i = 0; i < headers.size(); ++i) columns.push_back({headers[i].header, i});
    // The first of equal headers wins; -1 means that no column has the header. A lone sum that
    // gets -1 is written without a totals row.
    const auto columnOf = [&headers](const char* header) {
        for (int i = 0; i < headers.size(); ++i)
            if (headers[i].header == u8(header)) return i;
        return -1;
    };
    QWidget* w = host.hostWidget();
    const QString file = u8(c.fileName);
    bool cancelled = false;
    // The lambda lets three ways of exporting end in one path, with `cancelled` set by whichever
    // ran.
    const QString path = [&] {
        // A lone sum stands under its own column, which only the ExportTotal form of pageSheet can
        // do.
        if (c.sums.size() == 1 && !c.grandTotal)
            return exportPage(w, *l->records(), file, columns, -1, {columnOf(c.sums[0].header), u8(c.sums[0].label)},
                              &cancelled);
        std::vector<ExportSumLine> line;
        std::vector<int> all;
        for (const older::ExportSum& sum : c.sums) {
            line.push_back({u8(sum.label), {columnOf(sum.header)}});
            all.push_back(columnOf(sum.header));
        }
        // The grand total adds the same columns again rather than the finished sums. With sums
        // over columns 3 and 5, `all` is {3, 5} and the totals row has six cells: two labels with
        // values, then the grand label with its value.
        if (c.grandTotal) line.push_back({u8(c.grandTotal), all});
        if (line.empty()) return exportPage(w, *l->records(), file, columns, -1, {}, &cancelled);
        return excel::exportSheet(w, pageSheet(*l->records(), columns, line), file, &cancelled);
    }();
    // An empty path alone cannot tell a cancelled choice from a failed export, hence the flag;
    // only the cancelled choice is spoken of here.
    if (cancelled && c.onCancel != older::OnCancel::Silent)
        ui::service().message(w, c.onCancel == older::OnCancel::Titled ? QStringLiteral("汽车租赁管理系统") : QString(),
                              older::kExportCancelled, ui::Ok, ui::Icon::None);
    return path;
}

// A local static is built at the first call, so the printer can be set at any point of start-up.
// Until then it is empty and tests as false.
older::ListPrinter& listPrinter() {
    static older::ListPrinter p;
    return p;
}

}  // namespace

namespace older {

const std::vector<Command>& commandTable() { return PageRegistry::instance().olderCommands(); }

// The first row registered for a list and index wins. The pointer goes into the table itself, so
// it holds only as long as the table is not changed.
const Command* findCommand(const QString& list, int index) {
    for (const Command& c : commandTable())
        if (c.index == index && list == QLatin1String(c.list)) return &c;
    return nullptr;
}

// A name without a filler gives an empty function, which the Refill case tests for before it
// calls.
OlderFiller fillerOf(const QString& name) { return PageRegistry::instance().olderFillerOf(name); }

QStringList fillerNames() { return PageRegistry::instance().olderFillerNames(); }

void setListPrinter(ListPrinter print) { listPrinter() = std::move(print); }

// 0 stands for no list, no selection and a key that is not a whole number alike, so a record whose
// ID is 0 counts as not selected.
int selectedId(const PageHost& host, const QString& listName) {
    const PageList* list = listName.isEmpty() ? nullptr : host.list(listName);
    if (!list || list->selectedRow() < 0) return 0;
    bool ok = false;
    const int id = fromKey(list->selectedKey()).toInt(&ok);
    return ok ? id : 0;
}

}  // namespace older

// The order matters to the user: without a selection the row's message comes first, and the right
// is not asked for at all.
void frmMain::RunOlder(const QString& listName, int index) {
    const Command* c = older::findCommand(listName, index);
    if (!c) return;  // a case the list does not have does nothing
    PageList* list = listName.isEmpty() ? nullptr : lists_.value(listName);
    const QString toolbar = toolbarOf(listName);
    const QString target = u8(c->target);

    // The selection, then the right, as the page's own toolbar has them.
    const bool selected = list && list->selectedRow() >= 0;
    // `check` asks for any selected row, `needsId` for one whose key is a number other than 0. A
    // row with `needsId` but no `check` ends here without a word.
    if ((c->check && !selected) || (c->needsId && older::selectedId(*this, listName) == 0)) {
        if (c->check) ui::info(this, u8(c->check));
        if (c->refillAfterCheck) {
            // The refill has its own try because this branch returns before the one around the
            // switch.
            try {
                refill(pageOf(listName));
            } catch (const std::exception& e) {
                reportError(this, e);
            }
        }
        return;
    }
    using Of = older::Gate::Of;
    if (c->gate.by == Of::PageView) {
        if (!open(viewGates(listName))) {
            ui::info(this, QStringLiteral("权限限制"));
            return;
        }
    } else if (c->gate.by != Of::None) {
        // A button gate becomes a command name from the list's toolbar: button 5 over lstBL gives
        // "Toolbar24.Buttons(5)". A list without a toolbar gives an empty name, and then no right
        // is asked for.
        const QString command = c->gate.by == Of::Command ? QString::fromLatin1(c->gate.command)
                                : toolbar.isEmpty()       ? QString()
                                                          : QStringLiteral("%1.Buttons(%2)").arg(toolbar).arg(c->gate.button);
        if (!command.isEmpty() && !context(listName).allowsCommand(command, this)) return;
    }

    try {
        switch (c->kind) {
            case Kind::Window:
                showWindow(context(listName), target);
                break;
            // A design with no window of its own goes to the printer given to setListPrinter; with
            // none set, nothing is shown.
            case Kind::Report:
                // The report menu's list where there is one: its right, the user's shop.
                if (hasWindow(target))
                    showWindow(context(listName), target);
                else if (listPrinter())
                    listPrinter()(this, target);
                break;
            case Kind::Live:
                pageToolbarClicked(toolbar, c->button);
                break;
            case Kind::Refill:
                // A page goes before an older filler of the same name. The filler gets an empty
                // argument, and a target that is neither does nothing.
                if (findPage(target))
                    refill(target);
                else if (const older::OlderFiller f = older::fillerOf(target))
                    f(*this, QString());
                break;
            case Kind::Refresh:
                OpenPage(target);
                break;
            case Kind::Ask: {
                // An input box that gives no value counts as an empty answer, so the filler runs
                // all the same.
                const QString answer = ui::input(this, u8(c->prompt), u8(c->title)).value_or(QString());
                older::fillerOf(target)(*this, answer);
                break;
            }
            case Kind::Export:
                exportOwnColumns(*this, *c);
                break;
            // These kinds differ only in the area's function; the dispatcher has already settled
            // selection and right for them. A row without one does nothing.
            case Kind::Delete:
            case Kind::CustomerDelete:
            case Kind::AddCustomer:
            case Kind::ModifyCustomer:
            case Kind::TwoEntries:
            case Kind::OnHirePrint:
            case Kind::OnHireSearch:
                if (c->run) c->run(*this, *c);
                break;
            case Kind::Nothing:
                break;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The main window's own.
ZARV_PAGES(main_window_older) {
    using older::Gate;
    const struct {
        int index;
        const char* window;
        Gate gate;
    } own[] = {
        {1, "frmCusDepAdd", Gate::of("Toolbar20.Buttons(1)")},
        {2, "frmCusEnpAdd", Gate::of("Toolbar21.Buttons(1)")},
        {3, "frmOilAdd", Gate::of("Toolbar14.Buttons(1)")},
        {4, "frmBackup", Gate::of("mnuSyst(3)")},
        {5, "frmPower", Gate::of("mnuSyst(2)")},
        {6, "frmPasswordChange", Gate::none()},
        {7, "frmJYInput", Gate::of("Toolbar22.Buttons(1)")},
    };
    // Rows without a list pass the selection test, as they set neither `check` nor `needsId`.
    // Command keeps the bare pointer to the window's name, which outlives `own` because it points
    // to a string literal.
    for (const auto& o : own)
        pages.older({{.list = "", .index = o.index, .kind = Kind::Window, .target = o.window, .gate = o.gate}});
}

}  // namespace zarv::app

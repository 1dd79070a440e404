#pragma once
// The main window's pages, declared once: the frames that hold the lists,
// the pages that the tree and the icon list open (right gate, lists, status
// text), the icon groups and the navigation tree. A business area brings its
// lists (a row per column, app/common/Columns.h: header, property, export
// caption and kind), a page's filler, its toolbar's handler, the older
// commands and fillers of its lists and the windows its lists open,
// registered from the area's folder:
//   ZARV_PAGES(sellers) {
//       pages.list({.name = "lstCarSale",
//                   .columns = {{"名称", "CarSaleName"}, {"地址", "Address"}, ...},
//                   .window = "frmCarSaleModify", .empty = "无信息记录", .exportFile = "汽车销售商信息表"});
//       pages.filler("汽车销售商信息", fillSellers);
//       pages.toolbar("Toolbar6", sellerToolbarClicked);
//   }
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "app/common/Columns.h"
#include "app/common/PageList.h"
#include "app/main/OlderCommands.h"
#include "app/main/PageHost.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

// A text of the shell's tables (pages, home blocks, older commands), which hold UTF-8 literals.
inline QString u8(const char* s) { return QString::fromUtf8(s); }

// A list: its columns, in order, and what it does.
struct ListDef {
    const char* name;
    std::vector<ColumnDef> columns;
    bool sorts = true;                 // a header click sorts
    const char* window = nullptr;      // opened by a double-click on a row, with the view right
                                       // of the row's page (nullptr: nothing)
    const char* empty = nullptr;       // said when nothing is selected (nullptr: silent)
    const char* exportFile = nullptr;  // the page export's default file name
    const char* totalLabel = nullptr;  // the export's totals row: the label left of the sum
    const char* key = "ID";            // the property the row's key carries

    QVector<ListColumn> listColumns() const;
    QStringList properties() const;
};

// What a filler gets: the main window's lists, the user's shop and the day.
struct FillContext {
    PageHost& host;
    bool headOffice;  // the user's shop is exactly "总部"
    QString shop;     // the user's shop, for the shop-restricted query
    QDate today;
    PageList& list(const char* name) const;
};
// Fills the page's lists: the all-shops query at head office, the query
// restricted to `shop` elsewhere (the same query where a page has no such
// variant). Lists are filled in the order the page names them.
using Filler = std::function<void(const FillContext&)>;

// A click on a page toolbar's button (counted from 1).
using ToolbarHandler = std::function<void(PageHost& host, int button)>;

class PageRegistry {
public:
    static PageRegistry& instance();
    // Each page and toolbar is given once; twice is a fault of the program
    // and ends it at start-up.
    void filler(const char* page, Filler fill);
    void toolbar(const char* toolbar, ToolbarHandler onClick);
    // A list, an older command of a list and an older filler, each given once.
    void list(ListDef def);
    void older(std::vector<older::Command> rows);
    void olderFiller(const char* name, older::OlderFiller fill);

    const std::deque<ListDef>& lists() const { return lists_; }
    const ListDef* findList(const QString& name) const;
    const std::vector<older::Command>& olderCommands() const { return older_; }
    older::OlderFiller olderFillerOf(const QString& name) const { return olderFillers_.value(name); }
    QStringList olderFillerNames() const { return olderFillers_.keys(); }

    Filler fillerOf(const QString& page) const { return fillers_.value(page); }
    ToolbarHandler toolbarOf(const QString& toolbar) const { return toolbars_.value(toolbar); }
    QStringList filledPages() const { return fillers_.keys(); }
    QStringList handledToolbars() const { return toolbars_.keys(); }
    // Replaces a page's filler; returns the one before (tests).
    Filler setFiller(const QString& page, Filler fill);

private:
    QHash<QString, Filler> fillers_;
    QHash<QString, ToolbarHandler> toolbars_;
    std::deque<ListDef> lists_;  // stays where it is as more come
    QHash<QString, const ListDef*> listsByName_;
    std::vector<older::Command> older_;
    QHash<QString, older::OlderFiller> olderFillers_;
};

enum class ToolbarKind { Page, Reservation, Transfer, Query };  // 5, 6, 7 buttons, or 查询 and 修改

struct FramePart {
    const char* toolbar;  // nullptr: a list without a toolbar
    ToolbarKind kind;
    const char* list;
};

enum class Shape { Full, Split, Customers, Hidden };

struct FrameDef {
    const char* name;
    const char* caption;
    Shape shape;
    std::vector<FramePart> parts;
};

struct PageDef {
    const char* name;                     // the tree node's caption
    std::vector<const char*> gates = {};  // commands that must be enabled (the page's 查看 right)
    const char* frame = nullptr;          // nullptr: a dialog page without a frame
    const char* caption = nullptr;        // frame caption set on opening (nullptr: the frame's own)
    std::vector<const char*> lists = {};  // shown, in fill order
    const char* status = nullptr;         // the status-bar text
    const char* dialog = nullptr;    // modal window shown after the page (nullptr: none)
    bool gated = true;               // 基本资料 opens for everybody
};

struct IconDef {
    const char* key;
    const char* caption;
    const char* icon;              // theme icon name
    const char* hint = nullptr;    // status text of a single click (nullptr: none)
    const char* group = nullptr;   // a group icon opens this group ...
    const char* page = nullptr;    // ... a page icon this page
};

struct IconGroup {
    const char* caption;  // "" for the start group
    bool hidesViews;      // the group's fill also hides the pages and the home view
    std::vector<const char*> icons;
};

struct TreeNodeDef {
    const char* parent;         // nullptr: the root
    const char* key = nullptr;  // nullptr: no key
    const char* caption;
    const char* icon;
};

const std::deque<ListDef>& listTable();  // every list the areas declared
const std::vector<FrameDef>& frameTable();
const std::vector<PageDef>& pageTable();
const std::vector<IconDef>& iconTable();
const std::vector<IconGroup>& iconGroups();  // the start group first
const std::vector<TreeNodeDef>& treeTable();

const ListDef* findList(const QString& name);
// The declared list, whose absence is a fault of the program (it throws).
const ListDef& listDef(const QString& name);
// A page list built from its declaration; `cell` and `selectedCell` read its
// rows by the properties its columns show.
PageList* makeList(const ListDef& def, QWidget* parent = nullptr);
// Fills the list with the records under its declared columns and key.
template <class R>
void fillList(PageList& list, const Collection<R>& records) {
    const ListDef& def = listDef(list.objectName());
    list.records()->setRecords(records, def.properties(), QString::fromLatin1(def.key));
}
const PageDef* findPage(const QString& name);
const IconDef* findIcon(const QString& key);
const IconGroup* findIconGroup(const QString& caption);

// The page's filler (empty: the page shows its empty list) and the toolbar's
// handler (empty: its buttons say their window is not there yet).
Filler pageFiller(const QString& page);
ToolbarHandler toolbarHandler(const QString& toolbar);
// An older filler that empties the list, then fills it from `query` (with the
// data-access object and the filler's text argument).
template <class Query>
older::OlderFiller listFiller(const QString& list, Query query) {
    return [list, query](PageHost& host, const QString& argument) {
        PageList& l = *host.list(list);
        l.records()->clear();
        ZarvDBCall call;
        fillList(l, query(call, argument));
    };
}

// Replaces a page's filler; returns the one before (tests).
Filler setPageFiller(const QString& page, Filler fill);

}  // namespace zarv::app

// Registers page fillers and toolbar handlers at load time.
#define ZARV_PAGES(tag)                                                                        \
    static void zarvRegisterPages_##tag(::zarv::app::PageRegistry& pages);                     \
    [[maybe_unused]] static const bool zarvPagesRegistered_##tag =                             \
        (zarvRegisterPages_##tag(::zarv::app::PageRegistry::instance()), true);                \
    static void zarvRegisterPages_##tag(::zarv::app::PageRegistry& pages)

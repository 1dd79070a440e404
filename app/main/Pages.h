#pragma once
// The main window's pages, declared once: the lists with their columns and
// double-click windows, the frames that hold them, the pages that the tree and
// the icon list open (right gate, lists, filler, status text), the icon
// groups and the navigation tree. A business area brings its page by filling
// in the page's filler and its list's window (Windows.cpp) — nothing else.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace zarv::app {

class frmMain;
class PageList;

// What a filler gets: the main window's lists, the user's shop and the day.
struct FillContext {
    frmMain& main;
    bool headOffice;  // the user's shop is exactly "总部"
    QString shop;     // the user's shop, for the shop-restricted query
    QDate today;
    PageList& list(const char* name) const;
};
// Fills the page's lists: the all-shops query at head office, the query
// restricted to `shop` elsewhere (the same query where a page has no such
// variant). Lists are filled in the order the page names them.
using Filler = std::function<void(const FillContext&)>;

struct ListDef {
    const char* name;
    const char* headers;    // "A;B;>C": ">" aligns right
    bool sorts;             // a header click sorts
    const char* window;     // opened by a double-click on a row (nullptr: nothing)
    const char* empty;      // said when nothing is selected (nullptr: silent)
    const char* editGuard;  // the command whose right the window needs (nullptr: the page's own)
};

enum class ToolbarKind { Page, Reservation, Transfer };  // 5, 6 or 7 buttons

// A click on a page toolbar's button (counted from 1); the area brings it.
using ToolbarHandler = std::function<void(frmMain& main, int button)>;

struct FramePart {
    const char* toolbar;  // nullptr: a list without a toolbar
    ToolbarKind kind;
    const char* list;
    ToolbarHandler onClick = nullptr;
};

enum class Shape { Full, Split, Customers, Hidden };

struct FrameDef {
    const char* name;
    const char* caption;
    Shape shape;
    std::vector<FramePart> parts;
};

struct PageDef {
    const char* name;                // the tree node's caption
    std::vector<const char*> gates;  // commands that must be enabled (the page's 查看 right)
    const char* frame;               // nullptr: a dialog page without a frame
    const char* caption;             // frame caption set on opening (nullptr: the frame's own)
    std::vector<const char*> lists;  // shown, in fill order
    const char* status;              // the status-bar text
    const char* dialog = nullptr;    // modal window shown after the page (nullptr: none)
    bool gated = true;               // 基本资料 opens for everybody
    Filler fill = nullptr;           // nullptr: the page shows its empty list
};

struct IconDef {
    const char* key;
    const char* caption;
    const char* icon;   // theme icon name
    const char* hint;   // status text of a single click (nullptr: none)
    const char* group;  // a group icon opens this group ...
    const char* page;   // ... a page icon this page
};

struct IconGroup {
    const char* caption;  // "" for the start group
    bool hidesViews;      // the group's fill also hides the pages and the home view
    std::vector<const char*> icons;
};

struct TreeNodeDef {
    const char* parent;  // nullptr: the root
    const char* key;     // nullptr: no key
    const char* caption;
    const char* icon;
};

const std::vector<ListDef>& listTable();
const std::vector<FrameDef>& frameTable();
const std::vector<PageDef>& pageTable();
const std::vector<IconDef>& iconTable();
const std::vector<IconGroup>& iconGroups();  // the start group first
const std::vector<TreeNodeDef>& treeTable();

const ListDef* findList(const QString& name);
const PageDef* findPage(const QString& name);
const IconDef* findIcon(const QString& key);
const IconGroup* findIconGroup(const QString& caption);

// Replaces a page's filler; returns the one before (tests).
Filler setPageFiller(const QString& page, Filler fill);

}  // namespace zarv::app

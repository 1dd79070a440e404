#pragma once
// The main window: the navigation tree and the icon list on the left, one view
// at a time on the right (the home view, the icon list or a page), the main
// toolbar, the menus and the status bar. Built once after the good login and
// kept until the program ends.
#include <QHash>
#include <QMainWindow>
#include <functional>

#include "app/main/PageHost.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QGridLayout;

namespace zarv::app {

class Home;
class PageList;
struct IconGroup;
struct PageDef;
enum class ToolbarKind;

class frmMain : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The one main window of the run (nullptr before the login).
    static frmMain* instance();

    // The pages as the areas see them.
    QWidget* hostWidget() override { return this; }
    PageList* list(const QString& name) const override { return lists_.value(name); }
    QString frameTitle(const QString& frame) const override;
    QString currentPage() const override { return currentPage_; }
    void refill(const QString& page) override;
    const Session& session() const override;

    QWidget* frame(const QString& name) const { return frames_.value(name); }
    QToolBar* toolbar(const QString& name) const { return toolbars_.value(name); }
    // A toolbar button ("Toolbar4.Buttons(2)") or menu item ("mnuYW(6)", "JFZHL").
    QAction* command(const QString& name) const { return commands_.value(name); }
    QStringList commandNames() const { return commands_.keys(); }
    // The window a command opens ("" for none).
    QString windowOf(const QString& command) const { return windows_.value(command); }
    QTreeWidget* tree() const { return tree_; }
    Home* home() const { return home_; }  // the home view's dashboard
    QListWidget* icons() const { return icons_; }
    // The status bar's panels, counted from 1.
    enum Panel { kDatePanel = 1, kTimePanel, kViewPanel, kUserPanel, kShopPanel };
    static constexpr int kPanels = kShopPanel;
    QString panelText(int panel) const;

    // Navigation.
    void nodeClicked(QTreeWidgetItem* node);
    QTreeWidgetItem* node(const QString& caption, int occurrence = 1) const;
    void OpenPage(const QString& name);
    void ShowHomeView();
    void LstView();
    void iconClicked();
    void iconDoubleClicked();
    bool selectIcon(const QString& key);

    // Commands.
    void toolbarClicked(int button);  // the main toolbar, by its buttons' numbers from 1
    void menuClicked(int item);       // the business menu, by its items' numbers from 1
    void listDoubleClicked(PageList* list);
    void pageToolbarClicked(const QString& toolbar, int button);
    // The older list commands, by list and case ("" for the window's own);
    // nothing reaches them but this (app/main/OlderCommands.h).
    void RunOlder(const QString& list, int index);

    // Rights: disables every command of each right the user lacks.
    void applyRights(const std::function<bool(int)>& holds);
    void DisablePower(int right);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildTree();
    void buildArea();
    QGroupBox* buildFrame(const struct FrameDef& def);
    QToolBar* buildPageToolbar(const char* name, ToolbarKind kind, QWidget* parent);
    QAction* addCommand(QAction* action, const QString& name, const char* window = nullptr);
    void ShowHomePage();
    void show(QWidget* view);
    void showIconGroup(const IconGroup& group);
    void layoutPage(const PageDef& page);
    void fill(const PageDef& page);
    bool open(const std::vector<const char*>& gates) const;
    // The view right's gates of the page that shows the list.
    std::vector<const char*> viewGates(const QString& list) const;
    void setPanelText(int panel, const QString& text);
    void tick();

    QTabWidget* tabs_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QListWidget* icons_ = nullptr;
    QWidget* area_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QWidget* home1_ = nullptr;  // Frame31
    QWidget* home2_ = nullptr;  // Frame35
    Home* home_ = nullptr;
    QLabel* panels_[kPanels] = {};
    QHash<QString, PageList*> lists_;
    QHash<QString, QWidget*> frames_;
    QHash<QString, QToolBar*> toolbars_;
    QHash<QString, QAction*> commands_;
    QHash<QString, QString> windows_;  // command -> the window it opens
    QString currentPage_;
};

}  // namespace zarv::app

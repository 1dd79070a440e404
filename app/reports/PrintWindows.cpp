/*
 * Registers print dialogs and directly shown lists with the window registry, each under its name,
 * and asks the user's right at the moment of opening, before a query runs. A list either goes
 * through showList over the design's own command, or runs its shop command here and previews those
 * rows in the same design. Loading the program also hands showList to the older list commands.
 */
#include "app/reports/PrintWindows.h"

#include "app/main/OlderCommands.h"

#include "platform/report/DataEnvironment.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Ui.h"

namespace zarv::reports {

void addPrintDialog(app::WindowRegistry& windows, const char* name, std::function<PrintDialogDef()> def,
                    app::Right right) {
    windows.add(QString::fromLatin1(name), [def = std::move(def), right](const app::WindowContext& c)
                                               -> std::unique_ptr<QDialog> {
        if (!c.allows(right, c.parent)) return nullptr;
        return std::make_unique<PrintDialog>(def(), library(), c.parent);
    });
}

bool showListWindow(const app::WindowContext& c, const ListWindow& list, const report::Library& lib) {
    if (!c.allows(list.right, c.parent)) return false;
    const QString name = QString::fromLatin1(list.design);
    if (!list.shopCommand || c.session.isHeadOffice()) return showList(c.parent, name, lib);
    const report::Design* d = lib.design(name);
    try {
        if (!d) throw report::ReportError(report::errc::UnknownDesign, QStringLiteral("没有报表 %1。").arg(name));
        // Made before the command runs, so the environment is released whether the block ends by
        // return or by exception.
        report::EnvironmentRelease release(d->environment);
        const QString command = QString::fromLatin1(list.shopCommand);
        report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, d->environment);
        env.run(command, {c.session.shop()});
        // These rows replace those of d->command, so the shop command must return the fields the
        // design prints.
        previewRows(*d, env.rows(command), c.parent);
        return true;
    } catch (const db::DbError& e) {
        ui::error(c.parent, report::errorText(e));
    }
    return false;
}

void addListWindow(app::WindowRegistry& windows, const ListWindow& list) {
    // The lambda copies the struct but not the texts its pointers lead to; they must live as long
    // as the registry.
    windows.setOpener(QString::fromLatin1(list.design), [list](const app::WindowContext& c) { showListWindow(c, list); });
}

namespace {

// The older list commands show a design that has no window of its own here.
[[maybe_unused]] const bool kListPrinterGiven =
    (app::older::setListPrinter([](QWidget* parent, const QString& design) { showList(parent, design); }), true);

}  // namespace

}  // namespace zarv::reports

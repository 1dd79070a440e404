/*
 * Runs one row of the older list commands for a list name and a case number. RunRetired finds the
 * row, checks the selection, then the right, and only then switches on the row's kind; a refusal
 * at any of these steps ends the run before anything is opened or changed. Where a page has a live
 * action, the row is passed on to it, and the small helpers turn a list name into the toolbar,
 * page or selected ID that this needs. Exceptions from the action itself end in one report to the
 * user.
 */
#include "app/main/RetiredCommands.h"

#include <QDate>
#include <QListWidget>

#include "app/common/Errors.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageList.h"
#include "app/main/Pages.h"
#include "app/main/frmMain.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

using retired::Command;
using retired::Kind;

namespace {

// The table's texts are UTF-8 literals, many of them Chinese, so reading them as Latin-1 would
// garble them. Plain Latin-1 comparison is kept for the ASCII names.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The toolbar over the list; the customer list of every kind and the bad
// records go by the rights of the individual customers' and the blacklist's.
QString toolbarOf(const QString& list) {
    if (list == QLatin1String("ListView1")) return QStringLiteral("Toolbar20");
    if (list == QLatin1String("lstBL")) return QStringLiteral("Toolbar24");
    // Parts without a toolbar are passed over, so a list that stands in several frames gets the
    // first toolbar found in table order.
    for (const FrameDef& f : frameTable())
        for (const FramePart& p : f.parts)
            if (p.toolbar && list == QLatin1String(p.list)) return QString::fromLatin1(p.toolbar);
    return QString();
}

// The first page that shows the list ("" for none).
QString pageOf(const QString& list) {
    // Table order decides when several pages show one list; the refill after a refused selection
    // goes to that first page.
    for (const PageDef& p : pageTable())
        for (const char* l : p.lists)
            if (list == QLatin1String(l)) return u8(p.name);
    return QString();
}

// The ID the selected row's key carries; 0 when none is selected or the key
// carries no ID.
int selectedId(const PageList* list) {
    // A null list is allowed because the main window's own rows have none; they come out as 0, the
    // same as no selection.
    if (!list || list->selectedRow() < 0) return 0;
    bool ok = false;
    const int id = fromKey(list->selectedKey()).toInt(&ok);
    return ok ? id : 0;
}

// Pairs each header with its position in the list, so the export's columns, and the total looked
// up by header, point at the right list column.
std::vector<ExportColumn> ownColumns(const QString& list) {
    std::vector<ExportColumn> out;
    const ListDef* def = findList(list);
    const QVector<ListColumn> columns = parseColumns(def ? def->headers : "");
    for (int i = 0; i < columns.size(); ++i) out.push_back({columns[i].header, i});
    return out;
}

// Whether the on-hire frame's caption is the `kind` one ("在租", "到期", "逾期"):
// the older "…车辆" or the page's "…合同信息".
bool onHireCaption(const QString& caption, const char* kind) {
    // The whole caption must match: for "在租" that is "在租车辆" or "在租合同信息", and a caption that merely
    // contains the word does not count.
    const QString k = u8(kind);
    return caption == k + QStringLiteral("车辆") || caption == k + QStringLiteral("合同信息");
}

// The deletes of lists whose page has no delete of its own.
void removeRecord(const QString& name, ZarvDBCall& call, int id) {
    // The names are the targets of the table's Delete rows, plus RemoveCustomer, which the
    // customer delete passes in itself. A name without a branch here deletes nothing and raises no
    // error, so a new Delete target needs its own branch.
    if (name == QLatin1String("DeleteJD"))
        call.DeleteJD(QString::number(id));
    else if (name == QLatin1String("DeleteBL"))
        call.DeleteBL(id);
    else if (name == QLatin1String("DeleteFitUse"))
        call.DeleteFitUse(id);
    else if (name == QLatin1String("RemoveFittingItem"))
        call.RemoveFittingItem(QString::number(id));
    else if (name == QLatin1String("RemoveCustomer"))
        call.RemoveCustomer(QString::number(id));
}

}  // namespace

namespace retired {

// Returns what exportPage gives as the path, or an empty string when the host lacks the list or
// the export table has no row for it.
QString exportList(PageHost& host, const QString& list) {
    PageList* l = host.list(list);
    for (const ExportMember& m : exportTable()) {
        if (list != QLatin1String(m.list) || !l) continue;
        const std::vector<ExportColumn> columns = ownColumns(list);
        ExportTotal total;
        // The total is found by exact header text. If no column carries that header, total keeps
        // its default and the export goes on.
        if (m.sumHeader)
            for (const ExportColumn& c : columns)
                if (c.header == u8(m.sumHeader)) total = {c.listColumn, u8(m.label)};
        bool cancelled = false;
        const QString path = exportPage(host.hostWidget(), *l->records(), u8(m.fileName), columns, -1, total, &cancelled);
        if (cancelled && m.onCancel != OnCancel::Silent)
            ui::service().message(host.hostWidget(),
                                  m.onCancel == OnCancel::Titled ? QStringLiteral("汽车租赁管理系统") : QString(),
                                  kExportCancelled, ui::Ok, ui::Icon::None);
        return path;
    }
    return QString();
}

// Defined with the older fillers.
void addCustomer(frmMain& main);
void modifyCustomer(frmMain& main, int id);

}  // namespace retired

// The selection is tested before the right, so a user without the right still hears about a
// missing selection first.
void frmMain::RunRetired(const QString& listName, int index) {
    const Command* c = retired::findCommand(listName, index);
    if (!c) return;  // a case the list does not have does nothing
    PageList* list = listName.isEmpty() ? nullptr : lists_.value(listName);
    const QString toolbar = toolbarOf(listName);
    const QString target = u8(c->target);

    // The selection, then the right, as the page's own toolbar has them.
    const bool selected = list && list->selectedRow() >= 0;
    // A check text asks for a selected row, while the row flag also asks for a usable ID in its
    // key. lstAddOil case 4 has a check but no flag, so a selection is enough; lstVe case 3 has
    // the flag but no check, so it stops without a word.
    if ((c->check && !selected) || (c->row && selectedId(list) == 0)) {
        if (c->check) ui::info(this, u8(c->check));
        // This refill happens before the main try block, so it needs its own catch.
        if (c->refillAfterCheck) {
            try {
                refill(pageOf(listName));
            } catch (const std::exception& e) {
                reportError(this, e);
            }
        }
        return;
    }
    if (!c->gate) {
        if (!open(viewGates(listName))) {
            ui::info(this, QStringLiteral("权限限制"));
            return;
        }
    } else if (*c->gate) {
        // A number is a button of the list's toolbar: "5" on ListView1 becomes
        // "Toolbar20.Buttons(5)". Text such as "Toolbar1.Buttons(2)" is no number and goes to the
        // rights check as written.
        QString command = QString::fromLatin1(c->gate);
        bool isButton = false;
        const int button = command.toInt(&isButton);
        if (isButton) command = toolbar.isEmpty() ? QString() : QStringLiteral("%1.Buttons(%2)").arg(toolbar).arg(button);
        if (!command.isEmpty() && !context(listName).allowsCommand(command, this)) return;
    }

    try {
        switch (c->kind) {
            case Kind::Window:
                showWindow(context(listName), target);
                break;
            case Kind::Report:
                // The report menu's list where there is one: its right, the user's shop.
                if (hasWindow(target))
                    showWindow(context(listName), target);
                else
                    reports::showList(this, target);
                break;
            case Kind::Live:
                // The target is the button's number as text, so "5" acts as a click on button 5
                // and the page's own handler does the work.
                pageToolbarClicked(toolbar, target.toInt());
                break;
            case Kind::Delete:
                deleteSelected(*this, listName, pageOf(listName), [target](ZarvDBCall& call, int id) {
                    removeRecord(target, call, id);
                });
                break;
            case Kind::CustomerDelete: {
                // A customer with contracts stays; the procedure refuses it too.
                if (!retired::CanCusDeleShow(selectedId(list)).isEmpty()) {
                    ui::info(this, QStringLiteral("该用户还有租车记录"));
                    // Here target must be a page name, as it is for lstDep and lstEnp. The
                    // ListView1 row's target is a filler name, but that row leaves the flag off.
                    if (c->refillAfterCheck) refill(target);
                    break;
                }
                // The individual and company lists use their page's own delete button. ListView1
                // deletes here with an empty page name and is then refilled by its filler, whether
                // or not a record was removed.
                if (listName != QLatin1String("ListView1")) {
                    pageToolbarClicked(toolbar, kDeleteButton);
                    break;
                }
                deleteSelected(*this, listName, QString(), [](ZarvDBCall& call, int id) {
                    removeRecord(QStringLiteral("RemoveCustomer"), call, id);
                });
                retired::fillerOf(target)(*this, QString());
                break;
            }
            case Kind::Refill:
                // A page name wins over a filler name. "ShowCustomer" is meant for the filler, and
                // a name known to neither does nothing.
                if (findPage(target))
                    refill(target);
                else if (const retired::RetiredFiller f = retired::fillerOf(target))
                    f(*this, QString());
                break;
            case Kind::Refresh:
                OpenPage(target);
                break;
            case Kind::Ask: {
                // "请输入车牌号：|输入" splits into the question and the title. Without an answer the
                // filler still runs, with an empty argument.
                const QStringList prompt = u8(c->prompt).split(u'|');
                const QString answer = ui::input(this, prompt.value(0), prompt.value(1)).value_or(QString());
                retired::fillerOf(target)(*this, answer);
                break;
            }
            case Kind::Export:
                retired::exportList(*this, listName);
                break;
            case Kind::AddCustomer:
                retired::addCustomer(*this);
                break;
            case Kind::ModifyCustomer:
                retired::modifyCustomer(*this, selectedId(list));
                break;
            case Kind::TwoEntries:
                retired::fillerOf(QStringLiteral("TwoEntries"))(*this, QString());
                break;
            case Kind::OnHirePrint: {
                // By the caption the page shows now, also the one navigation sets.
                const QString caption = frameTitle(QStringLiteral("Frame11"));
                const QDate today = QDate::currentDate();
                if (onHireCaption(caption, "逾期"))
                    reports::printRecord(this, QStringLiteral("drpOnHireByDateOut"), {today});
                else if (onHireCaption(caption, "到期"))
                    reports::printRecord(this, QStringLiteral("drpOnHireByDate"), {today.year(), today.month(), today.day()});
                else if (onHireCaption(caption, "在租")) {
                    // Tested here and not by the row, since the two date reports above take no
                    // selected contract.
                    if (!selected)
                        ui::info(this, QStringLiteral("内容为空"));
                    else
                        showWindow(context(listName), target);
                }
                break;
            }
            case Kind::OnHireSearch:
                if (onHireCaption(frameTitle(QStringLiteral("Frame11")), "在租")) showWindow(context(listName), target);
                break;
            case Kind::Nothing:
                break;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

}  // namespace zarv::app

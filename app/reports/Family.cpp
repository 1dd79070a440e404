/*
 * Turns a declared family into report commands and designs, and works out which dialog value each
 * command parameter takes. addFamily walks the criteria and their members, adding a command for
 * each and a design where one is named. The definition and the dialog's arguments both start from
 * paramsOf, which keeps the values in the order the command declares its parameters.
 */
#include "app/reports/Family.h"

#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

// The parameters of a member: its own list, or the criterion's value and then the scope's dates.
std::vector<report::CommandParam> paramsOf(const Family& f, const Criterion& c, const Member& m) {
    // A member's own list replaces the derived one whole, so it has to name the value and the
    // dates itself where the command takes them.
    if (!m.params.isEmpty()) return report::parseParams(m.params.toUtf8().constData());
    std::vector<report::CommandParam> out = report::parseParams(c.value.toUtf8().constData());
    const auto date = [&out](const QString& name) { out.push_back({name, report::ParamKind::Date, 0}); };
    if (db::scopeDates(m.scope) == 1) date(f.date);
    // With the value "RepairShopName text 30" and the default date names, two dates give
    // RepairShopName, DateOff1, DateOff2, in that order.
    if (db::scopeDates(m.scope) == 2) {
        date(f.from);
        date(f.to);
    }
    return out;
}

}  // namespace

Family& Family::dates(const char* one, const char* first, const char* second) {
    date = QString::fromUtf8(one);
    from = QString::fromUtf8(first);
    to = QString::fromUtf8(second);
    return *this;
}

report::CommandDef Family::command(const Criterion& c, const Member& m) const {
    report::CommandDef d;
    d.environment = environmentOf(c);
    d.name = m.command;
    d.source = m.procedure;
    d.groupField = c.groupField;
    d.params = paramsOf(*this, c, m);
    return d;
}

std::optional<report::Design> Family::design(const Criterion& c, const Member& m) const {
    if (m.design.isEmpty()) return std::nullopt;
    const QString shownCaption = c.caption.isEmpty() ? caption : c.caption;
    const QString title = m.title.isEmpty() ? c.title : m.title;
    // Fields on the criterion choose a record design; columns, grouping, totals, width and adjust
    // then play no part.
    if (!c.fields.empty()) {
        report::RecordDef r;
        r.name = m.design;
        r.caption = shownCaption;
        r.title = title;
        r.environment = environmentOf(c);
        r.command = m.command;
        r.fields = c.fields;
        return report::buildRecord(r);
    }
    report::ListDef l;
    l.name = m.design;
    l.caption = shownCaption;
    l.title = title;
    l.environment = environmentOf(c);
    l.command = m.command;
    l.columns = c.columns.empty() ? columns : c.columns;
    l.groupField = c.groupField;
    l.groupCaption = c.groupCaption;
    l.groupTotals = c.groupTotals;
    l.totals = totals;
    l.width = width;
    // Runs after the shared settings are filled in, so it can override them, and before
    // fittedList, so the fitting sees its changes.
    if (m.adjust) m.adjust(l);
    return reports::fittedList(l);
}

std::vector<ArgDef> Family::args(const Criterion& c, const Member& m) const {
    // An explicit list is returned as it stands, so it must match the command's parameters in
    // number and order.
    if (!m.args.empty()) return m.args;
    const std::vector<report::CommandParam> value = report::parseParams(c.value.toUtf8().constData());
    std::vector<ArgDef> out;
    int dates = 0;
    for (const report::CommandParam& p : paramsOf(*this, c, m)) {
        // The value is recognised by name, not by position: "DateOff date, VehicleName text 30"
        // with the value VehicleName in the After scope gives AfterDate, then PickerText.
        if (!value.empty() && p.name.compare(value[0].name, Qt::CaseInsensitive) == 0) {
            out.push_back({ArgKind::PickerText});
            continue;
        }
        // The scope's dates in their order.
        switch (m.scope) {
            case Scope::After:
                out.push_back({ArgKind::AfterDate});
                break;
            case Scope::Before:
                out.push_back({ArgKind::BeforeDate});
                break;
            case Scope::Between:
                // The first date of a between scope is the start; a later one is the end.
                out.push_back({dates++ == 0 ? ArgKind::FromDate : ArgKind::ToDate});
                break;
            case Scope::Day:
            case Scope::All:
                out.push_back({ArgKind::Today});
                break;
        }
    }
    return out;
}

void addFamily(report::Library& library, const Family& f) {
    for (const Criterion& c : f.criteria)
        for (const Member& m : c.members) {
            library.commands.add(f.command(c, m));
            if (std::optional<report::Design> d = f.design(c, m)) library.addDesign(std::move(*d));
        }
}

}  // namespace zarv::reports

#include "app/reports/Reports.h"

#include "platform/report/DataEnvironment.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Ui.h"

namespace zarv::reports {

const report::Library& library() {
    static const report::Library lib = [] {
        report::Library l;
        addCommands(l.commands);
        addDesigns(l);
        return l;
    }();
    return lib;
}

bool printRecord(QWidget* parent, const QString& design, const QVariantList& values, const report::Library& lib) {
    try {
        lib.print(design, values, parent);
        return true;
    } catch (const db::DbError& e) {
        ui::error(parent, report::errorText(e));
    }
    return false;
}

bool showList(QWidget* parent, const QString& design, const report::Library& lib) {
    const report::Design* d = lib.design(design);
    try {
        if (!d) throw report::ReportError(report::errc::UnknownDesign, QStringLiteral("没有报表 %1。").arg(design));
        report::EnvironmentRelease release(d->environment);
        lib.show(design, parent);
        return true;
    } catch (const db::DbError& e) {
        ui::error(parent, report::errorText(e));
    }
    return false;
}

}  // namespace zarv::reports

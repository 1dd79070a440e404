/*
 * Stores report designs under caseless names and joins them to the data environments for printing.
 * Showing takes the rows held by the design's environment and hands them to the preview; printing
 * first runs the command, then shows, under a guard that releases the environment afterwards.
 */
#include "platform/report/Library.h"

#include <stdexcept>

#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/ReportError.h"

namespace zarv::report {

void Library::addDesign(Design d) {
    const QString key = d.name.toLower();
    if (designs_.contains(key)) throw std::invalid_argument("design declared twice: " + d.name.toStdString());
    // Places are settled before the design is stored, so fieldPlaces must be set before designs
    // are added.
    if (fieldPlaces)
        for (Section& s : d.sections)
            for (Control& c : s.controls) {
                // Counts are left out: they are written as whole numbers.
                const bool number = c.kind == ControlKind::TextBox ||
                                    (c.kind == ControlKind::Function && c.function == Aggregate::Sum);
                if (number && c.places < 0 && !c.field.isEmpty()) c.places = fieldPlaces(c.field);
            }
    designs_.insert(key, std::move(d));
}

const Design* Library::design(const QString& name) const {
    const auto it = designs_.constFind(name.toLower());
    return it == designs_.constEnd() ? nullptr : &*it;
}

QStringList Library::designNames() const {
    QStringList out;
    for (const Design& d : designs_) out << d.name;
    // The hash has no order of its own.
    out.sort();
    return out;
}

const Design& Library::designOrThrow(const QString& name) const {
    const Design* d = design(name);
    if (!d) throw ReportError(errc::UnknownDesign, QStringLiteral("没有报表 %1。").arg(name));
    return *d;
}

void Library::show(const QString& name, QWidget* parent) const {
    const Design& d = designOrThrow(name);
    DataEnvironment& env = DataEnvironment::access(commands, d.environment);
    preview(d, env.rows(d.command), parent);
}

void Library::print(const QString& name, const QVariantList& values, QWidget* parent) const {
    const Design& d = designOrThrow(name);
    // Declared before the access so that it outlives the modal preview, which reads the
    // environment's rows by reference.
    EnvironmentRelease release(d.environment);
    DataEnvironment::access(commands, d.environment).run(d.command, values);
    // Finds the instance that has just run and shows its rows without a second query.
    show(name, parent);
}

}  // namespace zarv::report

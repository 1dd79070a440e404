#pragma once
// A set of commands and the designs bound to them, and the two ways a print
// goes: show a design over rows already fetched (or over its parameterless
// command), or run its command with the user's values first.
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/report/Commands.h"
#include "platform/report/Design.h"

class QWidget;

namespace zarv::report {

class Library {
public:
    CommandCatalog commands;
    // The places a field's numbers print to (money: 2), or -1; applied to the
    // text boxes and sums of each design added that set none themselves.
    std::function<int(const QString& field)> fieldPlaces;

    void addDesign(Design d);
    const Design* design(const QString& name) const;  // names compare without case
    QStringList designNames() const;

    // Shows the design modally over its command's rows in its environment:
    // the rows of a run made before, or of a run without values. Does not
    // release the environment (several designs may print the same rows).
    // Throws ReportError or db::DbError.
    void show(const QString& design, QWidget* parent) const;

    // Accesses the design's environment, runs its command with the values,
    // shows the design and releases the environment, also when a step fails
    // (the error then reaches the caller).
    void print(const QString& design, const QVariantList& values, QWidget* parent) const;

private:
    const Design& designOrThrow(const QString& name) const;
    QHash<QString, Design> designs_;
};

}  // namespace zarv::report

#pragma once
// The program's reports: the commands of the three data environments, the
// designs bound to them, and the print paths the windows take.
#include <QString>
#include <QVariantList>

#include "platform/report/Library.h"

class QWidget;

namespace zarv::reports {

// The three data environments.
inline const QString kEnv1 = QStringLiteral("DataEnvironment1");
inline const QString kEnv2 = QStringLiteral("DataEnvironment2");
inline const QString kEnv3 = QStringLiteral("DataEnvironment3");

void addCommands(report::CommandCatalog& catalog);
void addDesigns(report::Library& library);

// Every command and design of the program, declared once.
const report::Library& library();

// The "打印" button of a record window: runs the design's command with the
// record's key, shows the design and releases the environment. A failure is
// shown with its number and text; returns whether the report was shown.
bool printRecord(QWidget* parent, const QString& design, const QVariantList& values,
                 const report::Library& lib = library());

// A list printed directly (the report menu): shows the design over its
// parameterless command and releases the environment; failures as above.
bool showList(QWidget* parent, const QString& design, const report::Library& lib = library());

}  // namespace zarv::reports

#pragma once
// The modal print preview a report is shown in; the user prints from it.
#include <functional>

#include "platform/report/Design.h"
#include "platform/report/ReportData.h"

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace zarv::report {

struct PreviewRequest {
    QPrintPreviewDialog& dialog;  // titled with the design's caption, its pages ready to paint
    QPrinter& printer;
    const Design& design;
    const ReportData& data;
};

// How a preview is shown: the dialog's exec() unless replaced (tests, which
// must not block). Returns the handler it replaces; an empty one restores exec().
using PreviewHandler = std::function<void(PreviewRequest&)>;
PreviewHandler setPreviewHandler(PreviewHandler handler);

// Checks the design against the rows (ReportError when a field is missing),
// then shows the preview and returns when the user closes it.
void preview(const Design& design, const ReportData& data, QWidget* parent);

}  // namespace zarv::report

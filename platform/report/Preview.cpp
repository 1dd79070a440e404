#include "platform/report/Preview.h"

#include <QDateTime>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "platform/report/Renderer.h"

namespace zarv::report {

namespace {

PreviewHandler& handler() {
    static PreviewHandler h;
    return h;
}

}  // namespace

PreviewHandler setPreviewHandler(PreviewHandler h) {
    PreviewHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

void preview(const Design& design, const ReportData& data, QWidget* parent) {
    const Renderer renderer(design, data);  // a missing field fails before anything shows

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(design.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);  // the design keeps its own margins
    printer.setDocName(design.caption);

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(design.caption);
    // A page as wide as the window: readable without zooming first.
    dialog.resize(1000, 800);
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->fitToWidth();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&renderer](QPrinter* p) {
        // The print time is the time the pages are painted.
        try {
            QString drawn;
            renderer.paint(*p, QDateTime::currentDateTime(), &drawn);
            if (p->outputFormat() == QPrinter::PdfFormat && !p->outputFileName().isEmpty())
                mendPdfFile(p->outputFileName(), drawn);
        } catch (...) {
            // The printer could not be started; the preview stays empty.
        }
    });

    PreviewRequest request{dialog, printer, design, data};
    if (handler())
        handler()(request);
    else
        dialog.exec();
}

}  // namespace zarv::report

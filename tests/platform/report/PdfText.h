#pragma once
// Reading a rendered report back: the text of each page (pdftotext) and a
// picture of a page kept under the build folder for a look at the layout.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zarv::test {

// The text of every page, laid out as printed.
QStringList pdfPages(const QByteArray& pdf);
// The text of every page in the order it was drawn: the lines of one wrapped
// box follow one another.
QString pdfDrawnText(const QByteArray& pdf);
// The same text page by page: one read of the PDF for its text and its pages.
QStringList pdfDrawnPages(const QByteArray& pdf);
// A text without any white space, so that boxes printed side by side compare
// as one text: "第 1 / 3 页" and "第1/3页" alike.
QString squeezed(const QString& text);
// The line of a page that holds the text, or "" when none does.
QString lineWith(const QString& page, const QString& text);
// Where a test keeps a file for a look after the run: <build>/artefacts/<name>.
QString artefactPath(const QString& name);
// Writes page `page` as <artefacts>/<name>.png and returns the path; with
// ZARV_PAGE_PICTURES=0 (CI, where nobody looks) it writes nothing.
QString keepPagePng(const QByteArray& pdf, const QString& name, int page = 1);

}  // namespace zarv::test

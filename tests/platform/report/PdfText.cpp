/*
 * Turns PDF bytes into text or a picture by handing a temporary copy to pdftotext or pdftoppm. The
 * page functions all go through pdfToText, which takes the reading mode, and splitPages, which
 * cuts the result at form feeds. Failures of the tools are reported as gtest expectations, so the
 * functions must be called from within a running test.
 */
#include "tests/platform/report/PdfText.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarv::test {

namespace {

// The file is closed and flushed when f goes out of scope, before the caller starts a tool on the
// returned path. The caller's dir owns the copy and must outlive that tool.
QString writeTemp(const QTemporaryDir& dir, const QByteArray& pdf) {
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    return path;
}

QString pdfToText(const QByteArray& pdf, const QString& mode) {
    QTemporaryDir dir;
    const QString path = writeTemp(dir, pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext did not finish";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext ends every page with a form feed.
QStringList splitPages(const QString& text) {
    QStringList pages = text.split(u'\f');
    // The closing form feed leaves an empty piece at the end: "a\fb\f" splits into "a", "b" and
    // "". Only that one goes, so a blank page before it still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace

QStringList pdfPages(const QByteArray& pdf) { return splitPages(pdfToText(pdf, QStringLiteral("-layout"))); }

QString pdfDrawnText(const QByteArray& pdf) { return pdfToText(pdf, QStringLiteral("-raw")); }

QStringList pdfDrawnPages(const QByteArray& pdf) { return splitPages(pdfDrawnText(pdf)); }

QString squeezed(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

QString lineWith(const QString& page, const QString& text) {
    for (const QString& line : page.split(u'\n'))
        if (line.contains(text)) return line;
    return QString();
}

QString artefactPath(const QString& name) {
    const QString out = QStringLiteral(ZARV_ARTEFACT_DIR);
    QDir().mkpath(out);
    return QDir(out).filePath(name);
}

QString keepPagePng(const QByteArray& pdf, const QString& name, int page) {
    const QString base = artefactPath(name);
    // The path comes back even though no file is written, so callers must not count on finding
    // one.
    if (qEnvironmentVariable("ZARV_PAGE_PICTURES") == u"0") return base + QStringLiteral(".png");
    QTemporaryDir dir;
    const QString path = writeTemp(dir, pdf);
    QProcess p;
    // pdftoppm appends ".png" to base itself, and -singlefile keeps it from adding a page number,
    // so the file matches the returned path.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), path, base});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return base + QStringLiteral(".png");
}

}  // namespace zarv::test

/*
 * Writes a table of QVariant cells to an .xlsx file through libxlsxwriter, either straight to a
 * path or after asking the user for one. A sheet supplies its cells through a callback, so the
 * rows need not exist as a table; an in-memory table is wrapped into such a callback. Limits are
 * checked first, widths are judged from a sample, then title, headers and data go out from top to
 * bottom, and closing the workbook produces the file. Failures travel as WriteError, which the
 * interactive export turns into a message box and an empty path.
 */
#include "platform/excel/Workbook.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>
#include <xlsxwriter.h>

#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::excel {

namespace {

// Widths are judged from the headers and the first rows.
constexpr int kWidthSampleRows = 200;
constexpr double kMaxWidth = 60;

// The text a cell shows, as its column's width is judged.
QString shownText(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>().amount.toFixed(2);
    // The cell shows the number format set in run(), not Qt's own text for the value, so the
    // pattern itself stands in for its 19 characters.
    if (v.metaType().id() == QMetaType::QDateTime) return QStringLiteral("yyyy-mm-dd hh:mm:ss");
    return v.toString();
}

// Estimates width in Excel column units: characters from U+2E80 up, where the CJK blocks lie,
// count about double. "ID" gives 2.2 and "日期" gives 4.2.
double widthOf(const QString& text) {
    double w = 0;
    for (const QChar c : text) w += c.unicode() < 0x2E80 ? 1.1 : 2.1;
    return w;
}

QString lxwText(lxw_error e) { return QString::fromUtf8(lxw_strerror(e)); }

// A workbook given up on is freed without writing its file.
struct WorkbookFree {
    void operator()(lxw_workbook* wb) const { lxw_workbook_free(wb); }
};

// Holds references to the path and sheet, so both must outlive run().
class Writer {
public:
    Writer(const QString& path, const Sheet& sheet) : path_(path), sheet_(sheet) {}

    void run() {
        const int columns = int(sheet_.headers.size());
        const int headerRow = sheet_.title.isEmpty() ? 0 : 1;
        if (columns > kMaxColumns)
            throw WriteError(QStringLiteral("共 %1 列，超过 Excel 文件的 %2 列上限，无法导出。").arg(columns).arg(kMaxColumns));
        // Title and header rows count towards the limit: a titled sheet may hold kMaxRows - 2 data
        // rows. The sum is made in 64 bits so that a huge rowCount cannot overflow past the check.
        if (qint64(headerRow) + 1 + sheet_.rowCount > kMaxRows)
            throw WriteError(QStringLiteral("共 %1 行，超过 Excel 文件的 %2 行上限，无法导出。").arg(sheet_.rowCount).arg(kMaxRows));

        // Noted before any writing, since a failed close may remove the file only if this export
        // created it.
        const bool existed = QFile::exists(path_);
        const QByteArray file = QFile::encodeName(path_);
        const QByteArray tmp = QFile::encodeName(QDir::tempPath());
        lxw_workbook_options options{};
        // In this mode the library keeps just the current row in memory, so cells must be written
        // in ascending row order.
        options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
        options.tmpdir = const_cast<char*>(tmp.constData());
        options.use_zip64 = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(file.constData(), &options);
        if (!wb) throw WriteError(QStringLiteral("无法创建文件 %1。").arg(path_));
        std::unique_ptr<lxw_workbook, WorkbookFree> guard(wb);

        QByteArray name = sheet_.name.toUtf8();
        // Excel forbids some characters in sheet names and limits their length; such a name falls
        // back to "Sheet1" instead of failing the export.
        if (name.isEmpty() || workbook_validate_sheet_name(wb, name.constData()) != LXW_NO_ERROR) name = "Sheet1";
        ws_ = workbook_add_worksheet(wb, name.constData());
        if (!ws_) throw WriteError(QStringLiteral("无法在文件 %1 中建立工作表。").arg(path_));

        bold_ = workbook_add_format(wb);
        format_set_bold(bold_);
        lxw_format* title = workbook_add_format(wb);
        format_set_bold(title);
        format_set_font_size(title, 14);
        date_ = workbook_add_format(wb);
        format_set_num_format(date_, "yyyy-mm-dd");
        dateTime_ = workbook_add_format(wb);
        format_set_num_format(dateTime_, "yyyy-mm-dd hh:mm:ss");
        money_ = workbook_add_format(wb);
        format_set_num_format(money_, kMoneyFormat);

        // The title is left out of the widths, so a long one does not stretch the first column.
        setWidths(columns);
        if (headerRow == 1) put(0, 0, sheet_.title, title);
        for (int c = 0; c < columns; ++c) put(headerRow, c, sheet_.headers[c], bold_);
        // The null format lets put() choose one by the value's type. The sampled rows were already
        // asked for by setWidths(), so the callback must be able to answer twice for the same
        // cell.
        for (int r = 0; r < sheet_.rowCount; ++r)
            for (int c = 0; c < columns; ++c) put(headerRow + 1 + r, c, sheet_.cell ? sheet_.cell(r, c) : QVariant(), nullptr);

        // workbook_close() frees the workbook even when it fails, so the guard must let go first
        // or it would be freed twice.
        const lxw_error closed = workbook_close(guard.release());
        if (closed != LXW_NO_ERROR) {
            if (!existed) QFile::remove(path_);  // no half-written workbook is left behind
            throw WriteError(QStringLiteral("无法写入文件 %1：%2").arg(path_, lxwText(closed)));
        }
    }

private:
    void setWidths(int columns) {
        for (int c = 0; c < columns; ++c) {
            double w = widthOf(sheet_.headers[c]);
            for (int r = 0; r < std::min(sheet_.rowCount, kWidthSampleRows) && sheet_.cell; ++r) {
                w = std::max(w, widthOf(shownText(sheet_.cell(r, c))));
            }
            // One unit of padding, then the bounds: a header "ID" over short values gives 3.2 and
            // becomes 8, while 100 Latin letters give 111 and become 60.
            worksheet_set_column(ws_, lxw_col_t(c), lxw_col_t(c), std::clamp(w + 1, 8.0, kMaxWidth), nullptr);
        }
    }

    // Positions in the messages are the sheet's own, counted from 1: under a title, the first data
    // row is reported as row 3.
    void check(lxw_error e, int row, int column) const {
        if (e == LXW_NO_ERROR) return;
        if (e == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
            throw WriteError(QStringLiteral("第 %1 行第 %2 列的文字超过 %3 个字符，无法导出。").arg(row + 1).arg(column + 1).arg(kMaxTextLength));
        throw WriteError(QStringLiteral("第 %1 行第 %2 列无法写入：%3").arg(row + 1).arg(column + 1).arg(lxwText(e)));
    }

    void put(int row, int column, const QVariant& v, lxw_format* format) {
        const auto r = lxw_row_t(row);
        const auto c = lxw_col_t(column);
        if (!v.isValid() || v.isNull()) return;
        // Money and Decimal are tested ahead of the switch because their type ids are assigned at
        // run time and cannot be case labels.
        if (v.metaType() == QMetaType::fromType<Money>()) {
            check(worksheet_write_number(ws_, r, c, v.value<Money>().amount.toDouble(), format ? format : money_), row,
                  column);
            return;
        }
        if (v.metaType() == QMetaType::fromType<Decimal>()) {
            check(worksheet_write_number(ws_, r, c, v.value<Decimal>().toDouble(), format), row, column);
            return;
        }
        switch (v.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Double:
            case QMetaType::Float:
                check(worksheet_write_number(ws_, r, c, v.toDouble(), format), row, column);
                return;
            case QMetaType::Bool:
                check(worksheet_write_boolean(ws_, r, c, v.toBool() ? 1 : 0, format), row, column);
                return;
            case QMetaType::QDate: {
                const QDate d = v.toDate();
                // In Qt 6 a QVariant holding an invalid date is not itself null, so it gets past
                // the check at the top and is left blank here.
                if (!d.isValid()) return;
                lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                check(worksheet_write_datetime(ws_, r, c, &dt, format ? format : date_), row, column);
                return;
            }
            case QMetaType::QDateTime: {
                const QDateTime t = v.toDateTime();
                if (!t.isValid()) return;
                lxw_datetime dt{t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                                double(t.time().second())};
                check(worksheet_write_datetime(ws_, r, c, &dt, format ? format : dateTime_), row, column);
                return;
            }
            default:
                break;
        }
        // Everything else is text, written as text: it is never read as a formula.
        const QString text = v.toString();
        if (text.isEmpty()) return;
        // check() throws for this code, so an overlong text never reaches the write below.
        if (text.size() > kMaxTextLength) check(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED, row, column);
        const QByteArray utf8 = text.toUtf8();
        check(worksheet_write_string(ws_, r, c, utf8.constData(), format), row, column);
    }

    const QString& path_;
    const Sheet& sheet_;
    lxw_worksheet* ws_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* dateTime_ = nullptr;
    lxw_format* money_ = nullptr;
};

}  // namespace

// The row count is read before the rows are moved away. Copies of the callback share one table,
// and a row shorter than the headers yields invalid values, which put() leaves blank.
Sheet sheetOf(const QString& title, const QStringList& headers, QVector<QVector<QVariant>> rows) {
    Sheet s;
    s.title = title;
    s.headers = headers;
    s.rowCount = int(rows.size());
    auto held = std::make_shared<QVector<QVector<QVariant>>>(std::move(rows));
    s.cell = [held](int r, int c) { return held->at(r).value(c); };
    return s;
}

void write(const QString& path, const Sheet& sheet) { Writer(path, sheet).run(); }

// Returns the path written, or an empty string both when the user cancels and when writing fails;
// `cancelled`, if given, tells the two apart.
QString exportSheet(QWidget* parent, const Sheet& sheet, const QString& suggestedName, bool* cancelled) {
    QString suggested = suggestedName;
    // An old-style name such as "report.xls" is proposed as "report.xlsx".
    if (suggested.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) suggested += u'x';
    QString path = ui::saveFile(parent, QStringLiteral("文件保存为:"),
                                QStringLiteral("Excel 文件 (*.xlsx);;所有文件 (*)"), suggested);
    if (cancelled) *cancelled = path.isEmpty();
    if (path.isEmpty()) return QString();
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");
    try {
        write(path, sheet);
    } catch (const WriteError& e) {
        ui::error(parent, e.message());
        return QString();
    }
    return path;
}

}  // namespace zarv::excel

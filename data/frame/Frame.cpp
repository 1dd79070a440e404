#include "data/frame/Frame.h"

#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <iterator>
#include <mutex>

#include "data/connection/Messages.h"
#include "data/frame/TrimField.h"

namespace zarv {

std::vector<ColumnBinding> parseColumns(const RecordClass& cls, const char* list) {
    std::vector<ColumnBinding> out;
    for (const QString& raw : QString::fromUtf8(list).split(u',', Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed();
        const int eq = item.indexOf(u'=');
        const QString prop = (eq < 0 ? item : item.left(eq)).trimmed();
        const int index = cls.indexOf(prop);
        if (index < 0) qFatal("record class %s has no property %s", cls.name, qPrintable(prop));
        const QString column = eq < 0 ? QString::fromUtf8(cls.props[index].column) : item.mid(eq + 1).trimmed();
        out.push_back({index, column, foldedHash(column)});
    }
    return out;
}

namespace {

std::mutex g_watcherMutex;
std::atomic<bool> g_watching{false};
ReadWatcher g_watcher;

}  // namespace

ReadWatcher watchReads(ReadWatcher watcher) {
    const std::lock_guard<std::mutex> lock(g_watcherMutex);
    std::swap(g_watcher, watcher);
    g_watching = bool(g_watcher);
    return watcher;
}

Frame::Frame() : Frame(&ConnectionSettings::current, nullptr) {}

Frame::Frame(SettingsReader read, const db::Catalog* catalog) : connect_(read), catalog_(catalog) {
    try {
        connect_.Connect();
        if (!connect_.ErrConnect())
            connected_ = true;
        else
            libraryMessage(QStringLiteral("数据库连接不成功"));
    } catch (const std::exception& e) {
        connected_ = false;
        libraryMessage(QStringLiteral("对象初始化出错，    错误类型： %1").arg(QString::fromUtf8(e.what())));
    }
}

Frame::~Frame() {
    rs_.close();
    connect_.DBConnClose();
}

void Frame::ExecuteSql(const QString& SqlStr, const QVariantList& values) {
    rs_.close();
    db::Connection* c = connect_.DBConnect();
    if (!c) return;
    try {
        rs_.open(*c, SqlStr, values);
    } catch (...) {
        rs_.close();
        throw;
    }
}

void Frame::BeginTrans() {
    if (!connection()) throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功"));
    connection()->begin();
}

void Frame::CommitTrans() {
    if (!connection()) throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功"));
    connection()->commit();
}

void Frame::RollbackTrans() {
    if (!connection()) throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功"));
    connection()->rollback();
}

std::unique_ptr<db::Command> Frame::command(const MethodDef& m, const QVariantList& args) const {
    auto cmd = std::make_unique<db::Command>(*connect_.DBConnect(), m.kind, m.text, catalog_);
    if (args.size() != int(m.params.size()))
        throw db::DbError(db::errc::WrongArgumentCount,
                          QStringLiteral("%1：参数个数不符。").arg(m.text.left(60)));
    for (size_t i = 0; i < m.params.size(); ++i)
        cmd->append(QString::fromUtf8(m.params[i].name), m.params[i].type, m.params[i].size, args[int(i)]);
    return cmd;
}

void Frame::execute(const MethodDef& m, const QVariantList& args) const {
    if (!connected_) return;
    if (m.flags & SilentWrite) {
        try {
            command(m, args)->executeNoRecords();
        } catch (const std::exception&) {
        }
        return;
    }
    command(m, args)->executeNoRecords();
}

namespace {

// Where each name of the rows is, found without case as the database finds
// it; the first of a name counts. Made once per query without copying names.
class ColumnPositions {
public:
    explicit ColumnPositions(const db::RowSet& rows) : rows_(rows), slots_(slotCount(rows.columnCount()), -1) {
        for (int i = 0; i < rows.columnCount(); ++i) {
            const QString name = rows.columnName(i);
            size_t at = foldedHash(name) & (slots_.size() - 1);
            bool known = false;
            for (; slots_[at] >= 0; at = (at + 1) & (slots_.size() - 1))
                if ((known = rows.columnName(slots_[at]).compare(name, Qt::CaseInsensitive) == 0)) break;
            if (!known) slots_[at] = i;
        }
    }
    int of(const ColumnBinding& b) const {
        for (size_t at = b.hash & (slots_.size() - 1); slots_[at] >= 0; at = (at + 1) & (slots_.size() - 1))
            if (rows_.columnName(slots_[at]).compare(b.column, Qt::CaseInsensitive) == 0) return slots_[at];
        return -1;
    }

private:
    static size_t slotCount(int names) {
        size_t n = 8;
        while (n < size_t(names) * 2) n *= 2;
        return n;
    }
    const db::RowSet& rows_;
    std::vector<int> slots_;  // column positions, -1 where free
};

}  // namespace

size_t foldedHash(QStringView name) {
    size_t h = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
        } else if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::toCaseFolded(QChar::surrogateToUcs4(name[i], name[i + 1]));
            ++i;
        } else {
            c = QChar::toCaseFolded(c);
        }
        h = h * 131 + c;
    }
    return h;
}

Frame::RowPlan Frame::rowPlan(const db::RowSet& rows, const std::vector<ColumnBinding>& cols, bool strict) {
    const ColumnPositions positions(rows);
    Frame::RowPlan plan;
    plan.strict = strict;
    plan.fills.reserve(cols.size());
    for (const ColumnBinding& b : cols) plan.fills.push_back({positions.of(b), b.property, &b});
    plan.texts.resize(plan.fills.size());
    plan.given.reserve(plan.fills.size());
    // Properties in their order, so each record's values are appended in place;
    // a property filled twice keeps its order, so the later column still wins.
    // A strict reading keeps the columns' order: the first missing one is named.
    if (!strict)
        std::stable_sort(plan.fills.begin(), plan.fills.end(),
                         [](const Frame::RowPlan::Fill& a, const Frame::RowPlan::Fill& b) { return a.property < b.property; });
    return plan;
}

bool Frame::readRows(const RecordClass& cls, const MethodDef& m, const std::vector<ColumnBinding>& cols,
                     const QVariantList& args, const RowSink& sink) const {
    if (!connected_) return true;
    const bool silent = m.flags & SilentSetup;
    std::unique_ptr<db::RowSet> rows;
    try {
        // Every row is read here before anything else runs: they may come one at a time.
        rows = command(m, args)->execute(db::Reading::AtOnce);
    } catch (const std::exception&) {
        if (silent) return false;
        throw;
    }
    const RowPlan plan = rowPlan(*rows, cols, m.flags & StrictColumns);
    if (g_watching.load(std::memory_order_relaxed)) {  // the usual case: one load a query
        std::vector<ColumnBinding> filled;
        for (const RowPlan::Fill& f : plan.fills)
            if (f.column >= 0) filled.push_back(*f.binding);
        const std::lock_guard<std::mutex> lock(g_watcherMutex);
        if (g_watcher) g_watcher(cls, filled);
    }
    for (; !rows->eof(); rows->moveNext()) sink(*rows, plan);
    // A row that could not be fetched is a failure of running the command.
    if (const std::optional<db::DbError> e = rows->readError()) {
        if (silent) return false;
        throw *e;
    }
    return true;
}

namespace {

// The text TrimField makes of a value, into `text`; false (and `text` left
// alone) where it gives none. Text without outer blanks, most values, is
// taken over as it is; a whole number's digits are written into the room
// `text` has.
thread_local bool blanksKept = false;

bool trimmedText(QVariant&& v, QString& text, bool keepBlanks) {
    const int type = v.metaType().id();
    if (type == QMetaType::QString && !v.isNull()) {
        QString& s = *static_cast<QString*>(v.data());
        // Read through a const view: the driver's rows still share the text,
        // and a non-const front() would copy it.
        const QString& c = s;
        if (keepBlanks || c.isEmpty() || (c.front() != u' ' && c.back() != u' ')) {
            text = std::move(s);
            return true;
        }
    } else if ((type == QMetaType::LongLong || type == QMetaType::Int) && !v.isNull()) {
        char digits[24];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), v.toLongLong()).ptr;
        text.resize(end - digits);
        QChar* out = text.data();
        for (const char* c = digits; c != end; ++c) *out++ = QLatin1Char(*c);
        return true;
    }
    std::optional<QString> t = TrimField(v);
    if (!t) return false;
    text = std::move(*t);
    return true;
}

}  // namespace

BlanksKept::BlanksKept() : before_(blanksKept) { blanksKept = true; }
BlanksKept::~BlanksKept() { blanksKept = before_; }
bool BlanksKept::on() { return blanksKept; }

void Frame::fillRecord(Record& r, const db::RowSet& rows, const RowPlan& plan) {
    std::vector<Record::TextAt>& given = plan.given;
    given.clear();
    const bool keepBlanks = blanksKept;
    for (size_t i = 0; i < plan.fills.size(); ++i) {
        const RowPlan::Fill& f = plan.fills[i];
        QString& text = plan.texts[i];
        if (f.column >= 0 && trimmedText(rows.value(f.column), text, keepBlanks))
            given.push_back({f.property, &text});
        else if (plan.strict)
            throw db::DbError(94, QStringLiteral("无效使用 Null：列 %1").arg(f.binding->column));
    }
    // A record holds no more room than its values.
    r.letTexts(given.data(), int(given.size()));
}

}  // namespace zarv

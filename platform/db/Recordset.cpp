/*
 * Loads a statement's whole result into rows_ and keeps edits there until update() sends them as
 * one INSERT or UPDATE. open() settles whether rows can be written back: it needs a recognised
 * single table with a one-column primary key, fetched under a hidden name when the select list
 * lacks it. Edits go to the row at pos_, tracked by dirty_, original_ and adding_. The moves and
 * addNew() run cancelUpdate(), so edits not yet sent are dropped on leaving the row.
 */
#include "platform/db/Recordset.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/db/Command.h"
#include "platform/db/Dialect.h"
#include "platform/db/RowSet.h"

namespace zarv::db {

namespace {

[[noreturn]] void stateError(const QString& text) { throw DbError(errc::RecordsetState, text); }

QString closedText() { return QStringLiteral("对象关闭时，不允许操作。"); }

// "select <list> from <table> [where ...]": the one table a row goes back to.
bool parseSingleTable(const QString& sql, QString* list, QString* table) {
    // After the table name only the end, WHERE or ORDER may follow. `select a, b from t where a >
    // ?` gives list `a, b` and table `t`; `select a from t join u on t.id = u.id` does not match,
    // which leaves its rows readable but not updatable.
    static const QRegularExpression re(
        QStringLiteral("^\\s*select\\s+(?!distinct\\b)(?!top\\b)(.+?)\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(?:$|where\\b|order\\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(sql);
    if (!m.hasMatch()) return false;
    if (m.captured(1).contains(u'(')) return false;  // computed columns
    *list = m.captured(1).trimmed();
    *table = m.captured(2);
    return true;
}

}  // namespace

void Recordset::requireOpen() const {
    if (!open_) stateError(closedText());
}

// A row being added counts as current. Outside the rows this throws, so code after it may index
// rows_[pos_].
void Recordset::requireRow() const {
    requireOpen();
    if (!adding_ && (pos_ < 0 || pos_ >= rows_.size()))
        stateError(QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除，所需的操作要求一个当前的记录。"));
}

void Recordset::open(Connection& c, const QString& sql, const QVariantList& values) {
    // Closing first and setting open_ last leaves the recordset closed, without its former rows,
    // when the statement throws.
    close();
    QString list, table, sqlToRun = sql;
    QString key;
    if (parseSingleTable(sql, &list, &table)) {
        // The server keeps unquoted names in lower case.
        const QSqlIndex pk = c.database().primaryIndex(Dialect::of(c).catalogName(table));
        // A composite key, or none, leaves key and so table_ empty: updatable() is then false,
        // while reading still works.
        if (pk.count() == 1) {
            key = pk.fieldName(0);
            const bool star = list == QLatin1String("*");
            bool listed = star;
            if (!star)
                for (const QString& part : list.split(u',')) listed |= part.trimmed().compare(key, Qt::CaseInsensitive) == 0;
            if (!listed) {
                static const QRegularExpression head(QStringLiteral("^\\s*select\\s+"),
                                                     QRegularExpression::CaseInsensitiveOption);
                // An aliased key does not count as listed: with key `id`, `select id as no from t`
                // runs as `SELECT id AS zarv_row_key, id as no from t`.
                sqlToRun.replace(head, QStringLiteral("SELECT %1 AS zarv_row_key, ").arg(key));
            }
        }
    }
    QVariantList texts;
    for (const QVariant& v : values) texts << convertParameter(QStringLiteral("?"), ParamType::VarWChar, 0, v);
    QSqlQuery q = runStatement(c, sqlToRun, texts, true);
    QueryRowSet rows(std::move(q));
    names_.clear();
    hidden_.clear();
    for (int i = 0; i < rows.columnCount(); ++i) {
        names_ << rows.columnName(i);
        hidden_ << (rows.columnName(i).compare(QLatin1String("zarv_row_key"), Qt::CaseInsensitive) == 0);
    }
    for (; !rows.eof(); rows.moveNext()) {
        QVector<QVariant> row(names_.size());
        for (int i = 0; i < names_.size(); ++i) row[i] = rows.value(i);
        rows_.append(std::move(row));
    }
    conn_ = &c;
    table_ = key.isEmpty() ? QString() : table;
    key_ = key;
    keyCol_ = -1;
    for (int i = 0; i < names_.size() && !key_.isEmpty(); ++i)
        if (hidden_[i] || names_[i].compare(key_, Qt::CaseInsensitive) == 0) keyCol_ = i;
    pos_ = rows_.isEmpty() ? 0 : 0;
    open_ = true;
}

void Recordset::close() {
    open_ = false;
    conn_ = nullptr;
    names_.clear();
    hidden_.clear();
    rows_.clear();
    table_.clear();
    key_.clear();
    keyCol_ = -1;
    pos_ = 0;
    adding_ = false;
    dirty_.clear();
    original_.clear();
    chunkPos_.clear();
}

int Recordset::recordCount() const {
    requireOpen();
    return rows_.size();
}

// In an empty set pos_ is 0, equal to the row count, so eof() and bof() are both true; a row being
// added makes both false.
bool Recordset::eof() const {
    requireOpen();
    return !adding_ && pos_ >= rows_.size();
}

bool Recordset::bof() const {
    requireOpen();
    return !adding_ && (pos_ < 0 || rows_.isEmpty());
}

void Recordset::moveFirst() {
    requireOpen();
    cancelUpdate();
    pos_ = 0;
}

void Recordset::moveLast() {
    requireOpen();
    cancelUpdate();
    pos_ = rows_.isEmpty() ? 0 : rows_.size() - 1;
}

void Recordset::moveNext() {
    requireOpen();
    if (pos_ >= rows_.size()) stateError(QStringLiteral("已到记录集末尾。"));
    cancelUpdate();
    ++pos_;
}

void Recordset::movePrevious() {
    requireOpen();
    if (pos_ < 0) stateError(QStringLiteral("已到记录集开头。"));
    cancelUpdate();
    --pos_;
}

int Recordset::absolutePosition() const {
    requireOpen();
    return pos_ >= 0 && pos_ < rows_.size() ? pos_ + 1 : 0;
}

int Recordset::fieldCount() const {
    requireOpen();
    return names_.size() - int(hidden_.count(true));
}

// Counts visible columns only: with zarv_row_key, name and qty held, fieldName(1) is qty. An index
// out of range gives an empty string.
QString Recordset::fieldName(int i) const {
    requireOpen();
    int seen = -1;
    for (int c = 0; c < names_.size(); ++c)
        if (!hidden_[c] && ++seen == i) return names_[c];
    return {};
}

bool Recordset::hasField(const QString& name) const {
    requireOpen();
    for (int c = 0; c < names_.size(); ++c)
        if (!hidden_[c] && names_[c].compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The hidden key is reported as absent, so callers can neither read nor overwrite it by name.
int Recordset::column(const QString& name) const {
    requireOpen();
    for (int c = 0; c < names_.size(); ++c)
        if (!hidden_[c] && names_[c].compare(name, Qt::CaseInsensitive) == 0) return c;
    stateError(QStringLiteral("在对应所需名称或序数的集合中，未找到项目“%1”。").arg(name));
}

QVariant Recordset::value(const QString& name) const {
    const int c = column(name);
    requireRow();
    return rows_[pos_][c];
}

// Bytes and whole numbers keep their type, null becomes an invalid QVariant, and the rest takes
// the same text conversion as the parameters of open().
QVariant Recordset::storedValue(int, const QVariant& v) const {
    if (v.metaType().id() == QMetaType::QByteArray) return v;
    if (!v.isValid() || v.isNull()) return QVariant();
    if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong) return v;
    return convertParameter(QStringLiteral("?"), ParamType::VarWChar, 0, v);
}

void Recordset::setValue(const QString& name, const QVariant& v) {
    const int c = column(name);
    requireRow();
    // Only the first change copies the row; a later copy would hold edited values, and
    // cancelUpdate() could not restore the stored ones.
    if (!dirty_.contains(c) && !adding_ && original_.isEmpty()) original_ = rows_[pos_];
    rows_[pos_][c] = storedValue(c, v);
    dirty_.insert(c);
}

qint64 Recordset::actualSize(const QString& name) const {
    const QVariant v = value(name);
    if (v.isNull()) return 0;
    return v.metaType().id() == QMetaType::QByteArray ? v.toByteArray().size() : v.toString().size();
}

QByteArray Recordset::getChunk(const QString& name, qint64 length) {
    const int c = column(name);
    requireRow();
    const QByteArray all = rows_[pos_][c].toByteArray();
    // Starts at 0 and advances by what was read: 10 bytes in chunks of 4 come as 4, 4, 2, then
    // empty.
    qint64& at = chunkPos_[c];
    const QByteArray part = all.mid(at, length);
    at += part.size();
    return part;
}

void Recordset::appendChunk(const QString& name, const QByteArray& bytes) {
    const int c = column(name);
    requireRow();
    // The first chunk replaces the stored content and later ones extend it. After setValue() on
    // the same field the column is already dirty, so chunks extend that value.
    if (!dirty_.contains(c)) {
        if (!adding_ && original_.isEmpty()) original_ = rows_[pos_];
        rows_[pos_][c] = QByteArray();
        dirty_.insert(c);
    }
    rows_[pos_][c] = QVariant(rows_[pos_][c].toByteArray() + bytes);
}

void Recordset::addNew() {
    requireOpen();
    if (!updatable()) stateError(QStringLiteral("当前记录集不支持更新。"));
    cancelUpdate();
    // The new row must stay last, since cancelUpdate() takes it away with removeLast().
    // recordCount() includes it before anything is stored.
    rows_.append(QVector<QVariant>(names_.size()));
    pos_ = rows_.size() - 1;
    adding_ = true;
}

// Dropping an added row leaves pos_ past the last row, so a move is needed before fields can be
// read again.
void Recordset::cancelUpdate() {
    if (adding_) {
        rows_.removeLast();
        pos_ = rows_.size();
        adding_ = false;
    } else if (!original_.isEmpty() && pos_ >= 0 && pos_ < rows_.size()) {
        rows_[pos_] = original_;
    }
    original_.clear();
    dirty_.clear();
    chunkPos_.clear();
}

// The edit state is cleared only after the statement has succeeded: a refused one keeps the edits,
// to be corrected and sent again or dropped with cancelUpdate().
void Recordset::update() {
    requireRow();
    if (dirty_.isEmpty() && !adding_) return;
    if (!updatable()) stateError(QStringLiteral("当前记录集不支持更新。"));
    QStringList cols;
    QVariantList values;
    // dirty_ has no fixed order, so names and values are gathered in one pass to keep each
    // placeholder with its column.
    for (int c : dirty_) {
        if (hidden_[c]) continue;
        cols << names_[c];
        values << bindValue(conn_->engine(), rows_[pos_][c]);
    }
    const Engine engine = conn_->engine();
    if (adding_) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
        const QString insert =
            cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
                           : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, cols.join(u','), marks.join(u','));
        const Dialect& dialect = Dialect::of(engine);
        QSqlQuery q = runStatement(*conn_, dialect.insertReturningKey(insert, key_), values);
        const QVariant newKey = dialect.insertedKey(q);
        // The key the database assigned goes into the row so that a later update() can find it; a
        // key the caller set stays.
        if (keyCol_ >= 0 && !dirty_.contains(keyCol_) && newKey.isValid()) rows_[pos_][keyCol_] = newKey;
        adding_ = false;
    } else {
        if (keyCol_ < 0) stateError(QStringLiteral("当前记录集不支持更新。"));
        QStringList sets;
        for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
        // The key from before the edit finds the row: changing id from 5 to 7 binds 7 in SET and 5
        // in WHERE.
        const QVariant keyValue = original_.isEmpty() ? rows_[pos_][keyCol_] : original_[keyCol_];
        values << bindValue(engine, keyValue);
        QSqlQuery q = runStatement(*conn_, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table_, sets.join(u','), key_), values);
        if (q.numRowsAffected() < 1)
            throw DbError(errc::RowNotFound, QStringLiteral("找不到要更新的行，它可能已被删除。"));
    }
    original_.clear();
    dirty_.clear();
    chunkPos_.clear();
}

}  // namespace zarv::db

#pragma once
// The scrollable, updatable recordset of free SQL: all rows of a statement in
// memory, moved through in both directions, with fields read and set by name,
// binary fields read and written in chunks, the current row written back and
// new rows added. Only a statement on one table can be written back.
#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/db/Connection.h"

namespace zarv::db {

class Recordset {
public:
    Recordset() = default;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Opens on a statement whose "?" placeholders the values fill, in order, as
    // text. Throws DbError; the recordset stays closed then.
    void open(Connection& c, const QString& sql, const QVariantList& values);
    void close();
    bool isOpen() const { return open_; }

    int recordCount() const;
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    int absolutePosition() const;  // 1-based; 0 outside the rows

    int fieldCount() const;
    QString fieldName(int i) const;
    bool hasField(const QString& name) const;
    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);
    // Binary fields: the size in bytes, the next chunk read from where the last
    // stopped, and a chunk appended to what the field is given.
    qint64 actualSize(const QString& name) const;
    QByteArray getChunk(const QString& name, qint64 length);
    void appendChunk(const QString& name, const QByteArray& bytes);

    void addNew();        // a new, empty current row, stored by update()
    void update();        // writes the changed fields of the current row
    void cancelUpdate();  // forgets the changes of the current row
    bool updatable() const { return !table_.isEmpty() && !key_.isEmpty(); }
    QString table() const { return table_; }

private:
    void requireOpen() const;
    void requireRow() const;
    int column(const QString& name) const;  // throws when absent
    QVariant storedValue(int col, const QVariant& v) const;

    Connection* conn_ = nullptr;
    bool open_ = false;
    QString table_, key_;
    int keyCol_ = -1;
    QStringList names_;
    QVector<bool> hidden_;               // the key, fetched only to write rows back
    QVector<QVector<QVariant>> rows_;
    int pos_ = 0;                        // -1 before the first row, rows_.size() past the last
    bool adding_ = false;
    QSet<int> dirty_;
    QVector<QVariant> original_;         // the current row before its changes
    QHash<int, qint64> chunkPos_;
};

}  // namespace zarv::db

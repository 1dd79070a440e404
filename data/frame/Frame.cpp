#include "data/frame/Frame.h"

#include <QRegularExpression>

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
        out.push_back({index, column});
    }
    return out;
}

Frame::Frame() : Frame(&ConnectionSettings::fromStored, nullptr) {}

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
    } catch (const std::exception&) {
        rs_.close();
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

void Frame::readRows(const MethodDef& m, const std::vector<ColumnBinding>& cols, const QVariantList& args,
                     const RowSink& sink) const {
    if (!connected_) return;
    std::unique_ptr<db::RowSet> rows;
    if (m.flags & SilentSetup) {
        try {
            rows = command(m, args)->execute();
        } catch (const std::exception&) {
            return;
        }
    } else {
        rows = command(m, args)->execute();
    }
    std::vector<int> at;
    at.reserve(cols.size());
    for (const ColumnBinding& b : cols) at.push_back(rows->columnIndex(b.column));
    const bool strict = m.flags & StrictColumns;
    try {
        for (; !rows->eof(); rows->moveNext()) sink(*rows, at, cols, strict);
    } catch (const db::DbError&) {
        if (strict) throw;
        // A row set that cannot be read further ends the reading; what was read stays.
    }
}

void Frame::fillRecord(Record& r, const db::RowSet& rows, const std::vector<int>& at,
                       const std::vector<ColumnBinding>& cols, bool strict) {
    for (size_t i = 0; i < cols.size(); ++i) {
        const std::optional<QString> text = at[i] < 0 ? std::nullopt : TrimField(rows.value(at[i]));
        if (text)
            r.let(cols[i].property, *text);
        else if (strict)
            throw db::DbError(94, QStringLiteral("无效使用 Null：列 %1").arg(cols[i].column));
    }
}

}  // namespace zarv

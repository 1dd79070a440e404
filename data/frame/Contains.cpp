#include "data/frame/Contains.h"

namespace zarv {

QString containsSql(const QString& column) { return column + QStringLiteral(" LIKE ? ESCAPE '\\'"); }

QString containsPattern(const QString& typed) {
    QString escaped = typed;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    return u'%' + escaped + u'%';
}

QString containsSql(const QString& column, const QString& argument) {
    return QStringLiteral("%1 LIKE '%' || replace(%2, '\\', '\\\\') || '%' ESCAPE '\\'").arg(column, argument);
}

}  // namespace zarv

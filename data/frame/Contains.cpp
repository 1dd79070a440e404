#include "data/frame/Contains.h"

namespace zarv {

QString containsSql(const QString& column) { return column + QStringLiteral(" LIKE ? ESCAPE '\\'"); }

QString containsPattern(const QString& typed) {
    // Blanks after the text do not count, as they do not in the stored values; a text of
    // blanks alone is searched as typed.
    qsizetype end = typed.size();
    while (end > 0 && typed.at(end - 1) == u' ') --end;
    QString escaped = end > 0 ? typed.left(end) : typed;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    return u'%' + escaped + u'%';
}

QString containsSql(const QString& column, const QString& argument) {
    return QStringLiteral("%1 LIKE '%' || replace(%2, '\\', '\\\\') || '%' ESCAPE '\\'").arg(column, argument);
}

}  // namespace zarv

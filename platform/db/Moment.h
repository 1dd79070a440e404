#pragma once
// A stored moment is ISO text to the second; every layer writes and reads it
// with this one format.
#include <QDateTime>
#include <QString>

namespace zarv {

// How a stored moment is written, to the second; also for the boxes that
// show one and the readers that take one back as it was written.
inline QString momentFormat() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }
// A stored moment as text.
inline QString momentText(const QDateTime& t) { return t.toString(momentFormat()); }

}  // namespace zarv

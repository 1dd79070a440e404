#pragma once
// Errors of a print carry a number and a text, like the database layer's, so a
// caller reports both in one way.
#include "platform/db/DbError.h"

namespace zarv::report {

namespace errc {
inline constexpr int UnknownDesign = 50101;
inline constexpr int UnknownCommand = 50102;
inline constexpr int MissingField = 50103;   // a field the design names and the rowset lacks
inline constexpr int NotANumber = 50104;     // a sum over a value that is no number
inline constexpr int OutputFailed = 50105;   // the PDF file could not be written
inline constexpr int NoDatabase = 50106;     // no database bound to the commands
}  // namespace errc

using ReportError = db::DbError;

// How a failed print is reported: the error's number and text.
inline QString errorText(const db::DbError& e) {
    return QStringLiteral("错误代号： %1    错误类型： %2").arg(e.number()).arg(e.description());
}

}  // namespace zarv::report

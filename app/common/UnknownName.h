#pragma once
// A name looked up that nothing holds (a form's field, a list column's record
// property) is a fault of the program, not of the user: a debug build stops
// at it, a release build goes on with the empty value. A test installs a
// handler that records them instead.
#include <QString>
#include <functional>

namespace zarv::app {

// `where`: what was asked (the window or the record class); `name`: the name.
using UnknownNameHandler = std::function<void(const QString& where, const QString& name)>;

// Installs a handler (an empty one: back to stopping in a debug build) and
// returns the one before.
UnknownNameHandler setUnknownNameHandler(UnknownNameHandler handler);

void unknownName(const QString& where, const QString& name);

}  // namespace zarv::app

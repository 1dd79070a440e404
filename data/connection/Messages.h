#pragma once
// The library's own messages (it shows some while a data-access object
// connects). The program installs a sink that shows them in message boxes;
// tests install one that records them; without a sink they go to stderr.
#include <QString>
#include <functional>

#include "data/ZarvExport.h"

namespace zarv {

using MessageSink = std::function<void(const QString& text)>;

// Installs the sink and returns the one it replaces.
ZARVDLL_EXPORT MessageSink setMessageSink(MessageSink sink);
ZARVDLL_EXPORT void libraryMessage(const QString& text);

}  // namespace zarv

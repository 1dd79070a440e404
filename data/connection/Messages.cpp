#include "data/connection/Messages.h"

#include <cstdio>
#include <mutex>

namespace zarv {

namespace {
MessageSink& sink() {
    static MessageSink s;
    return s;
}
// Objects on several threads may report at once: one message at a time, and
// the sink is not replaced while it shows one. Recursive for a sink whose
// message box runs code that reports again.
std::recursive_mutex& sinkLock() {
    static std::recursive_mutex m;
    return m;
}
}  // namespace

MessageSink setMessageSink(MessageSink s) {
    const std::lock_guard lock(sinkLock());
    MessageSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void libraryMessage(const QString& text) {
    const std::lock_guard lock(sinkLock());
    if (sink()) {
        sink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace zarv

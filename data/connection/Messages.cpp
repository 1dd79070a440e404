#include "data/connection/Messages.h"

#include <cstdio>

namespace zarv {

namespace {
MessageSink& sink() {
    static MessageSink s;
    return s;
}
}  // namespace

MessageSink setMessageSink(MessageSink s) {
    MessageSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void libraryMessage(const QString& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace zarv

#pragma once
// Desks that run a procedure at the same moment, each on a connection of its
// own, released together: what the networked engine's locks must sort out.
#include <QString>
#include <QVariantList>
#include <vector>

#include "platform/db/Connection.h"

namespace zarv::test {

struct Desk {
    QString procedure;
    QVariantList values;  // one per parameter, in order
    bool stored = false;
    QString refusal;  // the error's text when it failed
};

// Runs every desk's procedure at once, each in its own thread, and waits for all.
void runAtOnce(const db::ConnectionOptions& options, std::vector<Desk>& desks);

}  // namespace zarv::test

#pragma once
// Desks that run a procedure at the same moment, each on a connection of its
// own, released together: what the networked engine's locks must sort out.
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "platform/db/Connection.h"

namespace zarv {
class ZarvDBCall;
}

namespace zarv::test {

struct Desk {
    QString procedure;
    QVariantList values;  // one per parameter, in order
    bool stored = false;
    QString refusal;  // the error's text when it failed
};

// Runs every desk's procedure at once, each in its own thread, and waits for all.
void runAtOnce(const db::ConnectionOptions& options, std::vector<Desk>& desks);

// What one of several desks writing at once was told: whether it stored, and
// the refusal's text.
struct DeskOutcome {
    bool stored = false;
    QString told;
};
// Desks writing at the same moment, each on a data-access object of its own
// made before the start; a DbError the write throws counts as told.
std::vector<DeskOutcome> desksAtOnce(int desks, const std::function<DeskOutcome(int desk, ZarvDBCall& call)>& write);

// A desk whose unit waits for rows another desk holds: `holder` has begun a unit
// (BeginTrans) and taken them; `unit` runs on a data-access object of its own in
// a thread, and once it waits (for a row on the networked engine; the embedded
// one makes it wait for the whole database) `meanwhile` runs on the holder,
// whose unit then commits. What the waiting desk was told.
DeskOutcome whileHeld(const db::ConnectionOptions& options, ZarvDBCall& holder,
                      const std::function<void(ZarvDBCall& holder)>& meanwhile,
                      const std::function<DeskOutcome(ZarvDBCall& call)>& unit);

}  // namespace zarv::test

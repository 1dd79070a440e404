/*
 * Runs the writes between BeginTrans and CommitTrans; anything they throw is rethrown after
 * RollbackTrans.
 */
#include "data/frame/Unit.h"

namespace zarv {

void inOneUnit(Frame& call, const std::function<void()>& writes) {
    call.BeginTrans();
    try {
        writes();
    } catch (...) {
        call.RollbackTrans();
        throw;
    }
    call.CommitTrans();
}

}  // namespace zarv

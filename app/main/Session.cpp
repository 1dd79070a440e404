/*
 * Keeps the run's one session in a function-local static, which begin() overwrites in place.
 */
#include "app/main/Session.h"

namespace zarv::app {

namespace {
Session& held() {
    static Session s;
    return s;
}
}  // namespace

const Session& Session::current() { return held(); }
void Session::begin(Session s) { held() = std::move(s); }

}  // namespace zarv::app

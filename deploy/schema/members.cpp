// Membership: stored-value top-ups and the blacklist.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(members) {
    using namespace col;
    // One row per top-up of a member account; bh is its receipt number, given once.
    schema.addTable({QStringLiteral("czjl"),
                     {id("czjlID"),
                      notNull(money("JE")),
                      datetime("DateOn"),
                      text("Employee", 30),
                      text("CusBH", 50),
                      text("CusName", 100),
                      text("Descri", 100),
                      notNull(text("bh", 100))},
                     {{QStringLiteral("ux_czjl_bh"), {QStringLiteral("bh")}, true, {}, 3}},
                     3});

    // A customer barred from renting: in force from DateOn until lifted (DateOff).
    schema.addTable({QStringLiteral("hmd"),
                     {id("HMDID"),
                      notNull(text("CustomerNumber", 50)),
                      text("Reason", 100),
                      text("CLJG", 100),
                      text("ShenHe", 30),
                      notNull(datetime("DateOn")),
                      datetime("DateOff"),
                      text("Employee", 30),
                      text("Descri", 100)},
                     {{QStringLiteral("ix_hmd_number"), {QStringLiteral("CustomerNumber")}, false, {}, 3}},
                     3});
}

}  // namespace zarv::deploy

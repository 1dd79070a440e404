#pragma once
// The repair windows over a real database: two models, three vehicles (free in
// the east and the west shop, one rented out in the east), two repair shops
// (one without an e-mail), two repair types; an open repair can be added.
#include <QString>

#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {

class RepairAppTest : public FleetTest {
protected:
    void SetUp() override;
    // A repair written past the windows; an empty end leaves it open and marks the vehicle "修理".
    int addRepair(int vehicle, const QString& bh, const QString& dateOn, const QString& dateOff = QString(),
                  const QString& fee = QString());
    QString status(int vehicle) const;
    // The column of each row of a list of the main window or of a window, joined by ",".
    static QString column(const class QObject* owner, const char* list, int col);

    int east = 0, west = 0, rented = 0;
    int shopFull = 0, shopNoMail = 0;
};

}  // namespace zarv::test

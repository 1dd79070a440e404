#pragma once
// Vehicle windows over a real database: makes, models, sellers, shops and
// vehicles built in code, a logged-in user of a given shop.
#include <QString>

#include "tests/app/main/AppTest.h"

namespace zarv::test {

class FleetTest : public AppTest {
protected:
    // A model under a make (the make made when missing); the model's ID.
    int model(const QString& make, const QString& name);
    // A vehicle in service; its ID.
    int vehicle(const QString& plate, int modelId, const QString& shop, const QString& status = QStringLiteral("待租"));
    void seller(const QString& name);
    void shop(const QString& name);
    QString plates(const char* list = "lstVe") const;  // the plates the list shows, in order
    // Logs in a user of the shop with every right but the missing ones.
    app::frmMain* open(const QString& shop, std::initializer_list<int> missing = {});

    app::frmMain* main = nullptr;
};

}  // namespace zarv::test

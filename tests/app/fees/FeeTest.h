#pragma once
// The fee windows over the refuelling fixture's vehicles (two of 东城店, one
// of 西城店): other fees with their ledger rows and management fees built in
// code.
#include <QString>
#include <QStringList>

#include "tests/app/refuel/RefuelTest.h"

namespace zarv::test {

class FeeTest : public RefuelTest {
protected:
    // An other fee with its ledger row; its ID.
    int fee(int vehicle, const QString& bh, const QString& name, const QString& day, const QString& amount,
            const QString& clerk = QStringLiteral("李四"));
    int managementFee(const QString& name, const QString& shop, const QString& day, const QString& amount);
    // Selects the page row whose first column reads `text`.
    void selectRow(const char* list, const QString& text);
    // The cells of the first worksheet that hold numbers, by reference.
    static QStringList numberCells(const QString& xlsx);
};

}  // namespace zarv::test

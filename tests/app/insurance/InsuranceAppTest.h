#pragma once
// The policy and accident windows over a real database: the repair fixture's
// vehicles (two in the east shop, one in the west), two insurers, two kinds,
// an employee and a customer for each shop; a refusal of every write to a
// table on purpose; picking a row of a window's list by its text.
#include <QString>
#include <functional>

#include "tests/app/repair/RepairAppTest.h"

namespace zarv::app {
class Choice;
}

namespace zarv::test {

class InsuranceAppTest : public RepairAppTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Every insert and update of the table is refused until the test ends.
    void refuseWrites(const QString& table);
    // Selects the row that shows the text under the choice's property and picks it; false when none does.
    static bool pick(app::Choice* choice, const QString& text);
    // The amount as the engines give it back, without trailing zeros.
    QString amount(const QString& sql, const QVariantList& values = {}) const;
    // The PDF of the report a print shows.
    static QByteArray printed(const std::function<bool()>& print);

private:
    QStringList refused_;
};

}  // namespace zarv::test

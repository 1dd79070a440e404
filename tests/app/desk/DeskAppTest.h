#pragma once
// The desk windows over a real database: two shops with their managers, an open
// contract of a customer in the east shop, and modal windows caught instead of
// shown.
#include <QDialog>
#include <functional>

#include "tests/app/repair/RepairAppTest.h"

namespace zarv::test {

class DeskAppTest : public RepairAppTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The modal window a command opens next: run over `onShown` instead of shown.
    void whenShown(std::function<void(QDialog&)> onShown);
    static void type(QWidget* w, const char* box, const QString& text);
    static QString textOf(QWidget* w, const char* box);
    int rows(const QString& table) const;

    static inline const QString kPact = QStringLiteral("HT20240503090000");
    static inline const QString kCustomerNumber = QStringLiteral("KH0001");
};

}  // namespace zarv::test

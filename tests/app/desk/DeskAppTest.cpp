/*
 * Builds the data the desk tests start from and gives them helpers to drive a window by control
 * name. On top of the repair fixture it adds two shops, then a customer, then a contract joining
 * that customer to the rented car, in that order because the contract needs the customer's id.
 * Modal windows go to a callback that is set per test and dropped at the end.
 */
#include "tests/app/desk/DeskAppTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/desk/DeskWindows.h"

namespace zarv::test {

void DeskAppTest::SetUp() {
    RepairAppTest::SetUp();
    // A fatal failure or a skip in the base only leaves the base's own SetUp, so it has to be
    // tested here before the database is used.
    if (HasFatalFailure() || IsSkipped()) return;
    exec(QStringLiteral("INSERT INTO RShop (RShopName, Contract, Phone) VALUES (?, ?, ?)"),
         {QStringLiteral("东城店"), QStringLiteral("东店长"), QStringLiteral("020-1111")});
    exec(QStringLiteral("INSERT INTO RShop (RShopName, Contract, Phone) VALUES (?, ?, ?)"),
         {QStringLiteral("西城店"), QStringLiteral("西店长"), QStringLiteral("020-2222")});
    exec(QStringLiteral("INSERT INTO customer (CustomerName, Address, Phone, DPhone, CustomerNumber) VALUES "
                        "(?, ?, ?, ?, ?)"),
         {QStringLiteral("王五"), QStringLiteral("中山路1号"), QStringLiteral("13800000001"), QStringLiteral("13912345678"),
          kCustomerNumber});
    // The id is read back by the customer number, as the insert does not name one.
    const QVariant customer = scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = ?"),
                                     {kCustomerNumber});
    exec(QStringLiteral("INSERT INTO hire (PactID, CustomerID, VehicleItemID) VALUES (?, ?, ?)"),
         {kPact, customer, rented});
}

void DeskAppTest::TearDown() {
    // The callback may refer to locals of the finished test, so it is dropped first.
    app::setModalRunner({});
    RepairAppTest::TearDown();
}

void DeskAppTest::whenShown(std::function<void(QDialog&)> onShown) { app::setModalRunner(std::move(onShown)); }

void DeskAppTest::type(QWidget* w, const char* box, const QString& text) {
    if (auto* e = w->findChild<QLineEdit*>(QLatin1String(box))) {
        e->setText(text);
        return;
    }
    if (auto* p = w->findChild<QPlainTextEdit*>(QLatin1String(box))) {
        p->setPlainText(text);
        return;
    }
    auto* c = w->findChild<QComboBox*>(QLatin1String(box));
    ASSERT_NE(c, nullptr) << box;
    if (c->isEditable())
        c->setEditText(text);
    else
        c->setCurrentIndex(c->findText(text));
}

int DeskAppTest::rows(const QString& table) const {
    // Appended to the text because SQL cannot bind a table name as a parameter.
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

QString DeskAppTest::textOf(QWidget* w, const char* box) {
    if (auto* e = w->findChild<QLineEdit*>(QLatin1String(box))) return e->text();
    if (auto* p = w->findChild<QPlainTextEdit*>(QLatin1String(box))) return p->toPlainText();
    if (auto* c = w->findChild<QComboBox*>(QLatin1String(box))) return c->currentText();
    // A readable marker makes the caller's comparison fail with a clue instead of crashing on
    // null.
    return QStringLiteral("(no box)");
}

}  // namespace zarv::test

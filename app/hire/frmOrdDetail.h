#pragma once
// The rental contract window "租车细节": the customer and vehicle chosen, the
// period, mode and tier, the rates of the model, the amounts and the payment.
// "费用计算" prices the rental by the tariff, every change of the period, the
// mode or an amount recomputes what depends on it, and "确定" stores the
// contract in one unit (a refusal or failure stores nothing and leaves it
// enabled). "打印" prints the contract the database holds under the number.
#include <QDialog>
#include <functional>

#include "app/hire/Rental.h"
#include "app/main/Windows.h"
#include "data/fleet/Tariff.h"
#include "data/hire/RentalCommit.h"
#include "platform/db/Decimal.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zarv::app {
class NullableDate;
class PageList;
}  // namespace zarv::app

namespace zarv::app::hire {

class DriverArea;

class frmOrdDetail : public QDialog {
    Q_OBJECT
public:
    // `committed` runs once the contract is stored.
    frmOrdDetail(const WindowContext& context, const RentalContext& rental, std::function<void()> committed = {});

    void recomputePeriod();  // day count, tier, planned end
    void calculate();        // Command5 "费用计算"
    void commit();           // Command1 "确定"
    virtual void print();    // Command4 "打印"

    // The customer's stored number (contract, account, receipt, reminder).
    const QString& customerNumber() const { return number_; }
    DriverArea* driverArea() const { return driver_; }

protected:
    // Another window over the same contract: its name and caption.
    frmOrdDetail(const WindowContext& context, const RentalContext& rental, const char* name, const QString& caption,
                 std::function<void()> committed);
    // Stores the contract; a window that stores more with it in the same unit overrides.
    virtual RentalOutcome store(ZarvDBCall& call, const RentalContract& c, const QDateTime& now);

private:
    void build();
    void load();
    void fillCustomer();
    void fillVehicle();
    void loadRates();
    void manualRent();
    void rentChanged();
    void depositChanged();
    void paidChanged();
    void offerNextPayment();
    bool checkEntries();
    HireMode mode() const;
    bool stopped();

    QLineEdit* box(const char* name) const;
    QLabel* label(const char* name) const;
    QString labelText(const char* name) const;

    const WindowContext context_;
    const RentalContext rental_;
    std::function<void()> committed_;
    QString number_;
    QString vehicleOdometer_;
    bool cascading_ = false;

    PageList* customers_ = nullptr;
    PageList* vehicles_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QDateEdit* start_ = nullptr;
    QDateEdit* end_ = nullptr;
    QComboBox* hour_ = nullptr;
    QComboBox* minute_ = nullptr;
    QComboBox* handler_ = nullptr;
    QRadioButton* selfDrive_ = nullptr;
    QRadioButton* withDriver_ = nullptr;
    QCheckBox* halfDay_ = nullptr;
    QRadioButton* account_ = nullptr;
    QRadioButton* cash_ = nullptr;
    NullableDate* nextPayment_ = nullptr;
    QPlainTextEdit* remarks_ = nullptr;
    DriverArea* driver_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace zarv::app::hire

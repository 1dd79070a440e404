#pragma once
// The contract part of the windows that make a rental contract (renting out,
// renting from a vehicle view, a reservation into a rental, a swap's new
// contract): the fields of a contract declared once, the customer and vehicle
// it is made for, the period with its days and tier, the fee calculation, the
// amounts that follow each other, and the one assembly of the RentalContract
// that every such window stores. Which controls a window has and which rules
// it follows is the ContractSetup it hands over.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/common/Checks.h"
#include "app/common/Form.h"
#include "data/fleet/Tariff.h"
#include "data/hire/RentalCommit.h"
#include "data/records/Records.h"
#include "platform/db/Decimal.h"

class QLabel;

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

class DriverArea;

// The fields of a rental contract, each declared once; a window places those it shows.
namespace contract {
extern const Field kNumber;       // 合同编号 Text5
extern const Field kHandwritten;  // 手写合同编号 Text13
extern const Field kPledge;       // 抵押证件 Combo1, the pledge kinds
extern const Field kStartDay;     // 计费起始时间 DTPicker2, with
extern const Field kStartHour;    // Combo3, 0 to 23
extern const Field kStartMinute;  // Combo4, 0 to 59
extern const Field kStart;        // 计费起始时间 Text13: the start as a moment typed
extern const Field kStartIn;      // 租车时间 Text1: the same in the form of a vehicle view
extern const Field kEnd;          // 计费终止时间 DTPicker1, the planned return day
extern const Field kDailyRent;    // 日租金 Text2, typed over the computation
extern const Field kDays;         // 租车天数 Text3, typed over the computation
extern const Field kOdometer;     // 出车公里 Text2
extern const Field kFuel;         // 出车油量 Text3
extern const Field kFuelLitres;   // 出车油量(升) Text3
extern const Field kShop;         // 租车位置 Text7: the vehicle's shop, shown only
extern const Field kDispatch;     // 派车地点 Text11
extern const Field kClerk;        // 经办人 Combo2, one of the employees
extern const Field kRemarksLine;  // 备注 Text4 in one line
extern const Field kRent;         // 租金总计(元) Text8
extern const Field kAdvance;      // 预交租金(元) Text8
extern const Field kDeposit;      // 实交押金(元) Text10
extern const Field kPaid;         // 本次交款(元) Text9
extern const Field kTotal;        // 交款总额(元) Text9, rent and deposit, shown only
extern const Field kOwed;         // 欠费金额(元) Text1, shown only
extern const Field kPassword;     // 账户密码 Text36
extern const Field kNextPayment;  // 下次缴款时间 DTPicker5, offered while something is owed
}  // namespace contract

// A field with another typing limit.
Field limited(const Field& f, int maxLength);

// The tests of a typed figure, true when the check fails: no number (blanks
// around one allowed), and something typed that is no number.
bool noNumber(const QString& text);
bool filledNoNumber(const QString& text);

// How a window prices its period: the tier of its days and the rent of a tier
// at the rates of a price record.
struct Tariff {
    QString (*tier)(HireMode mode, int days, bool halfDay, const QString& previous);
    std::optional<Decimal> (*rent)(const VehicleItem& rates, HireMode mode, const QString& tier, int days,
                                   const Decimal& factor);
    bool modelRates;      // the model's price table (VehicleFeeSearch); else the vehicle's own record
    bool driverDiscount;  // with a driver the customer's with-driver factor applies
};
// The tiers of renting out (rentalTier, tierRent) at the model's rates.
extern const Tariff kTierTariff;

// What one window has of a contract: its controls by name (nullptr: none)
// and the rules in which it differs.
struct ContractSetup {
    const char* pawn = nullptr;         // the handwritten number or the pledge
    const char* start = nullptr;        // the start typed as a moment; nullptr: the start day, hour and minute
    bool resetBadStart = true;          // a start typed that reads as no moment becomes now at once
    const char* end = "DTPicker1";      // a day, or a day and time as it is
    const char* withDriver = nullptr;   // 代驾; nullptr: the driver area's 是
    const char* halfDay = nullptr;      // 半日租
    const char* dailyRent = nullptr;    // daily rent and days typed over the computation; nullptr: the computation's
    const char* days = nullptr;
    const char* odometer = nullptr;     // the departure readings; nullptr: the vehicle's odometer, fuel not known
    const char* fuel = nullptr;
    const char* dispatch = "Text7";     // the dispatch place
    const char* handler = "Combo2";     // a list or the label of the chosen clerk
    const char* remarks = "Text4";
    const char* owed = "Text1";         // nullptr: everything is paid now
    const char* account = "Option1";    // 帐户付款; nullptr: cash only
    const char* password = "Text36";
    const char* nextPayment = "DTPicker5";
    const Tariff* tariff = &kTierTariff;
    bool rentSetsPaid = true;     // a change of the rent makes rent and deposit the amount paid now
    bool depositSetsPaid = true;  // likewise a change of the deposit
    bool confirmFirst = true;     // "确定" asks before it checks
};

// The customer and the vehicle a contract is made for, as loaded.
struct ContractParties {
    int customerId = 0;
    QString customerNumber;  // the stored number
    QString customerName, phone, status;
    QString discount, driverDiscount;  // the rate factors as stored
    int vehicleItemId = 0;
    QString plate, model, shop;
    Decimal deposit;   // the vehicle's
    QString odometer;  // the vehicle's reading (BS)
};

// The customer and vehicle lists of a contract window, declared with their columns.
struct PartyLists {
    PageList* customers;
    PageList* vehicles;
};

// Stores an assembled contract on a connected data-access object.
using ContractStore = std::function<RentalOutcome(ZarvDBCall&, const RentalContract&, const QDateTime& now)>;

class ContractForm {
public:
    ContractForm(QWidget* window, Form& form, const ContractSetup& setup, int customerId, int vehicleItemId);

    // The labels of the day count (Label9) and the tier (Label12), blue.
    QLabel* daysLabel(QWidget* parent);
    QLabel* tierLabel(QWidget* parent);

    // The opening: the customer and the vehicle into their lists with the
    // properties of their columns (a failure is shown), the vehicle's shop
    // into Text7, the proposed contract number, the rates of the tariff, then
    // every signal of the period and the amounts connected and the first count.
    void open(const PartyLists& lists);
    // The clerk at the user's employee name among the employees.
    void loadHandler(const QString& userName);
    // The vehicle's odometer reading into the departure box, for the clerk to confirm.
    void offerOdometer();

    const ContractSetup& setup() const { return setup_; }
    const ContractParties& parties() const { return parties_; }
    const VehicleItem& rates() const { return rates_; }
    HireMode mode() const;
    QDateTime start() const;          // invalid when the start does not read
    QDateTime plannedReturn() const;  // the end day at the start's time of day, or the end as set
    int days() const { return days_; }
    const QString& tier() const { return tier_; }

    void recount();    // days and tier
    void calculate();  // "费用计算"
    // True when the customer may not rent (suspended or on the blacklist), said over the window.
    bool refused() const;

    // A check of a control of the window: `fails` asked with its text, the focus on it.
    FieldCheck check(const char* name, std::function<bool(const QString&)> fails, const char* message) const;
    // A hire with driver names its driver ("司机不能为空", the focus on the driver area's 是).
    FieldCheck driverCheck() const;
    // The departure readings: an odometer reading that is a number, a fuel given as a number.
    std::vector<FieldCheck> departureChecks() const;

    // The contract as the window holds it.
    RentalContract contract() const;
    // "确定": the refusal of a customer who may not rent, the question, the
    // window's checks in order, then `store` on a connected data-access
    // object; true when the contract was stored (a refusal or failure is shown).
    bool commit(const std::vector<FieldCheck>& checks, const ContractStore& store) const;

    QString text(const char* name) const;
    void setText(const char* name, const QString& text);
    Decimal amount(const char* name) const;  // a typed amount, 0 for none

private:
    void loadCustomer(PageList* list);
    void loadVehicle(PageList* list);
    void loadRates();
    void connectAll();
    QWidget* control(const char* name) const;
    bool checked(const char* name) const;
    DriverArea* driverArea() const;
    void amountChanged(const char* name);
    void updateOwed();
    void follow();  // the typed daily rent and days follow the computation
    void manualRent();

    QWidget* window_;
    Form& form_;
    const ContractSetup setup_;
    ContractParties parties_;
    VehicleItem rates_;
    int days_ = 0;
    QString tier_;
    QLabel* daysLabel_ = nullptr;
    QLabel* tierLabel_ = nullptr;
    bool typed_ = false;  // the clerk typed the daily rent or the days since the last calculation
};

}  // namespace zarv::app::hire

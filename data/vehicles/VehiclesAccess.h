#pragma once
// Vehicles, makes, models and their prices, sellers and manufacturers; the
// vehicle lists, pickers and lookups the windows fill; settled contracts and
// reservations found by vehicle.
//
// Vehicles in service and withdrawn vehicles: the fleet lists, status lists,
// pickers and pick lists show the vehicles in service; the withdrawn lists
// those withdrawn; the reads by ID, plate, model name and colour find both.
#include "data/frame/Frame.h"
#include "data/records/Records.h"
#include "data/frame/Conditions.h"

namespace zarv {

class ZARVDLL_EXPORT VehiclesAccess : public virtual Frame {
public:
    // The vehicle store. The add returns an empty value (no new ID); a plate that
    // another vehicle in service has is refused, and so is a change of a vehicle
    // that is gone and the delete of a vehicle that contracts or reservations name.
    QVariant AddVehicleItem(const QString& sVehicleID, const QString& sNumber, const QString& sDatePurchased,
                            const QVariant& sPurchasePrice, const QString& sCOLOR, const QString& sStatus,
                            const QString& sMoID, const QString& sBodyID, const QString& sCarSaleName,
                            const QString& sDescri, const QString& semployeename, const QString& sYSZ,
                            const QString& sYLF, const QString& sBXK, const QString& sBeiJian, const QVariant& simage1,
                            const QVariant& sImage2, const QVariant& sImage3, const QVariant& sImage4,
                            const QVariant& sNSSJ, const QVariant& sBS, const QVariant& sXBYS, const QVariant& sImage5,
                            const QVariant& sImage6, const QVariant& sYGF, const QString& sEJWH, const QString& sYSZSJ,
                            const QString& sZWS, const QString& sRshopName, const QVariant& sGZS, const QVariant& sSPF,
                            const QVariant& sBJF, const QVariant& sDKJE, const QVariant& sDKQS, const QVariant& sLLV);
    void DeleteVehicleItem(const QString& sVehicleItemID);
    void ModifyVehicleItem(const QString& sVehicleItemID, const QString& sNumber, const QString& sDatePurchased,
                           const QString& sCOLOR, const QString& sPurchasePrice, const QString& sMoID,
                           const QString& sBodyID, const QString& sDescri, const QString& semployeename,
                           const QString& sYSZ, const QString& sYLF, const QString& sBXK, const QString& sBeiJian,
                           const QVariant& simage1, const QVariant& sImage2, const QVariant& sImage3,
                           const QVariant& sImage4, const QVariant& sNSSJ, const QVariant& sBS, const QVariant& sXBYS,
                           const QVariant& sCarSaleName, const QVariant& sYGF, const QVariant& sYSZSJ,
                           const QVariant& sEJWH, const QVariant& sZWS, const QString& sRshopName, const QVariant& sGZS,
                           const QVariant& sSPF, const QVariant& sBJF, const QVariant& sDKJE, const QVariant& sDKQS,
                           const QVariant& sLLV);

    // Fleet lists: the vehicle row of every vehicle in service, of those that meet
    // the conditions (VehicleName contains; SerialNumber and Status contains or
    // equals; RShopName equals; pictures not read), or of one shop.
    Collection<VehicleItem> VehicleSearch();
    Collection<VehicleItem> VehicleSearchWN(const ConditionList& conditions);
    Collection<VehicleItem> VehicleSearchR(const QString& sRshopName);

    // Makes and manufacturers. A make name belongs to one make; a make with models
    // is not deleted. The IDs are decimal text.
    QVariant AddManu(const QString& sManufacturerName, const QString& sPhone, const QString& sAddress,
                     const QString& sEmail, const QString& sSale, const QString& sContact, const QString& sPhone1);
    QVariant VehicleTypeAdd(const QString& sVehicleTypeName);
    void DeleteVehicleType(const QString& sVehicleTypeID);
    Collection<VehicleType> ShowVehicleType();
    void ModifyVehicleType(const QString& sVehicleTypeID, const QString& sVehicleTypeName);
    Collection<VehicleType> ShowVeType();

    // The models of a make, by the make's name.
    Collection<VehicleID> ShowVeID(const QString& sVehicleTypeName);
    // Does not test the connection: on an unconnected object it fails.
    Collection<Manu> ShowVehicleName27(const QString& sVehicleTypeName);
    Collection<VehicleType> ShowVehicleName(const QString& sVehicleTypeName);
    Collection<VehicleType> ShowVehicleNameList(const QString& sVehicleTypeName);

    // The vehicles in service of one status: ID, make, model and plate.
    Collection<VehicleItem> VehicleNameSearchByStatus(const QString& sStatus);
    Collection<VehicleItem> VehicleNameSearchByStatus1(const QString& sStatus);

    // One vehicle: every field, or seven basic ones.
    Collection<VehicleItem> VehicleSearchByID(int sVehicleItemID);
    Collection<VehicleItem> ShowVeItem(const QString& sVehicleItemID);

    // Models and their rent prices. A model name may stand under two makes: the
    // remove takes the make, and a price change by a name two makes share is refused.
    QVariant AddVehicle(int sVehicleTypeID, const QString& sVehicleName);
    void ModifyVehicle(const QString& sVehicleName, const QString& sDailyHireCharge, const QString& sWeekHireCharge,
                       const QString& sMonthHireCharge, const QString& sDeposit, const QString& sLimit,
                       const QString& sUnitPaiy);
    void RemoveVehicle(const QString& sVehicleName, int sVehicleTypeID);
    Collection<HireCharge> GetFee(const QString& sVehicleName);
    Collection<Vehicle> ShowVehicle(const QString& sVehicleTypeID);
    Collection<Vehicle> ShowVehicle1(const QString& sVehicleName);

    // Vehicle sellers; the condition search takes CarSaleName and Phone, both contains.
    void RemoveCarSale(int sCarSaleID);
    QVariant AddCarSale(const QString& sCarSaleName, const QString& sAddress, const QString& sPostID,
                        const QString& sPhone, const QString& sFax, const QString& sEmail, const QString& sContract,
                        const QString& sDescri);
    void ModifyCarSale(int sCarSaleID, const QString& sCarSaleName, const QString& sAddress, const QString& sPostID,
                       const QString& sPhone, const QString& sFax, const QString& sEmail, const QString& sContract,
                       const QString& sDescri);
    Collection<CarSale> ShowCarSale();
    Collection<CarSale> CarSaleSerach1(const QString& sCarSaleID);
    Collection<CarSale> CarSaleSerachWN(const ConditionList& conditions);

    // Vehicles of one model name, plate or colour (whole values).
    Collection<VehicleItem> VehicleNameSearch(const QString& sVehicleName);
    Collection<VehicleItem> VehicleNameSearchByNumber(const QString& sNumber);
    Collection<VehicleItem> VehicleNameSearchByColor(const QString& sCOLOR);

    // The free vehicles in service that may go to repair, be charged or be
    // withdrawn; by plate, the plate typed anywhere in it.
    Collection<VehicleItem> VehicleSearchToFix();
    Collection<VehicleItem> VehicleSerachToFixBySN(const QString& sSerialNumber);

    // Withdrawn vehicles, with the withdrawal date in TYSJ.
    Collection<VehicleItem> VehicleSearchTY();
    Collection<VehicleItem> VehicleSearchTYR(const QString& sR);
    Collection<VehicleItem> VehicleSearchTYByID(int sVehicleItemID);

    // Settled contracts meeting the conditions: dateon not before / not after;
    // vehiclename, pactid, customername contains; customerNumber and SerialNumber
    // contains or equals; rshopname equals.
    Collection<CustomerOrder> ShowCustomerOrderHisWN(const ConditionList& conditions);

    // The reservations of a plate.
    Collection<YuDing> ShowYuDingBySN(const QString& sSerialNumber);

    // Each model name and each colour of the vehicles in service once.
    Collection<VehicleItem> VehicleSearchDis();
    Collection<VehicleItem> VehicleColorSearchDis();

    // The statements of the condition searches (for the benchmarks).
    static BuiltSearch vehicleSearchStatement(const ConditionList& conditions);
    static BuiltSearch carSaleSearchStatement(const ConditionList& conditions);
    static BuiltSearch customerOrderHisStatement(const ConditionList& conditions);
};

}  // namespace zarv

#pragma once
// Fleet operations: vehicles awaiting hire, model prices, the per-vehicle
// ledger, the e-police deposit, reservation holds, management-fee totals,
// due-date reminders, transfers and transfer requests, loans, violations,
// withdrawal from service, plate notes and the pick lists.
#include "data/frame/Frame.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT FleetAccess : public virtual Frame {
public:
    // Vehicles awaiting hire: all shops, one shop, one make in one shop.
    Collection<VehicleItem> VehicleSearchByDZYD();
    Collection<VehicleItem> VehicleSearchByDZYDR(const QString& sRshopName);
    Collection<VehicleItem> VehicleSearchByTypeDZ1R(const QString& sVehicleTypeName, const QString& sRshopName);

    // The price table of a model, one record per vehicle of it; the rates for the tariff (Tariff.h).
    void ModifyHireFee(int sVehicleID, const QString& sVehicleName, const QString& sDailyHireCharge,
                       const QString& sWeekHireCharge, const QString& sMonthHireCharge, const QString& sDeposit,
                       const QString& sLimit, const QString& sUnitPaiy, const QString& sHourPaiy,
                       const QString& sDescription, const QVariant& sDailyHireChargeW, const QVariant& sMonthHireCharge3,
                       const QVariant& sMonthHireCharge6, const QVariant& sMonthHireCharge12, const QString& sUnitPaiyD,
                       const QString& sHourPaiyD);
    Collection<VehicleItem> VehicleFeeSearch(const QString& sVehicleName);
    Collection<VehicleType> ShowVeTypeID(const QString& sVehicleTypeName);

    // The per-vehicle ledger. A row is found by document number and plate; an empty number finds
    // nothing. A modify sets date and amount; when the document's plate changed, the one row of
    // the number follows it. A document and its row belong in one unit (BeginTrans/CommitTrans).
    void DeleteYZHS(const QString& sBH, const QString& sSerialNumber = QString());
    void AddYZHSWX(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sFeeFix, const QString& sBH);
    QVariant ModifyYZHSWX(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sFeeFix,
                          const QString& sBH);
    void AddYZHSQT(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sFee, const QString& sBH);
    QVariant ModifyYZHSQT(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sFee,
                          const QString& sBH);
    void AddYZHSBX(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sBXF, const QString& sBH);
    QVariant ModifyYZHSBX(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sBXF,
                          const QString& sBH);
    void AddYZHSZJ(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sZJ, const QString& sBH);
    QVariant ModifyYZHSZJ(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sZJ,
                          const QString& sBH);
    void AddYZHSQT1(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sQT, const QString& sBH);
    QVariant ModifyYZHSQT1(const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sQT,
                           const QString& sBH);

    // The e-police deposit; a change is stored even when the setting's row is missing.
    Collection<YJ> ShowYJ();
    void ModifyYJ(const QString& sYJ);

    // The reservation hold, taken only where nobody holds the vehicle. True when the clerk
    // (user name) holds it after the call; another clerk's hold is never released.
    bool ModifyVeStatus(const QString& sSerialNumber, const QString& sUserN);
    // True when the vehicle is free after the call.
    bool ModifyVeStatus0(const QString& sSerialNumber, const QString& sUserN);

    // Management fees of a year, months sYue to sYue1, all shops or one: one record, Price empty
    // when none. A year or month that is no whole number fails the call.
    Collection<GLFY> ShowGLFZHS(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1);
    Collection<GLFY> ShowGLFZHSR(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1,
                                 const QVariant& sRshop);

    // Due-date reminders as of a reference day.
    Collection<VehicleItem> VehicleSearchByNS(const QVariant& sYDSJ);
    Collection<VehicleItem> VehicleSearchByYL(const QVariant& sYDSJ);
    Collection<VehicleItem> VehicleSearchByBX(const QVariant& sYDSJ);
    Collection<VehicleItem> VehicleSearchByBY();
    Collection<VehicleItem> VehicleSearchByYGF(const QVariant& sYDSJ);
    Collection<VehicleItem> VehicleSearchByYSZ(const QVariant& sYDSJ);
    Collection<VehicleItem> VehicleSearchByEJWH(const QVariant& sYDSJ);

    // Transfers. Completing and cancelling name the shop that acts (sPositionTo, sPositionNow),
    // which must be the shop the transfer goes to.
    void VehicleMove(int sVehicleItemID, const QString& sPositionNow, const QString& sPositionTo,
                     const QVariant& sDateOn, const QVariant& sDateOffYJ, const QString& sDriver,
                     const QString& semployeename, const QString& sDescri, const QString& sEmployeeID);
    Collection<MoveVehicle> ShowMove();
    Collection<MoveVehicle> ShowMoveBySN(const QString& sSerialNumber);
    Collection<MoveVehicle> ShowMoveByID(const QString& sMoveID);
    void VehicleMoveComplete(int sMoveID, int sVehicleItemID, const QString& sPositionTo, const QVariant& sDateOff,
                             const QString& sDescri, const QString& sEmployeeID);
    void VehicleMoveCancel(int sMoveID, int sVehicleItemID, const QString& sPositionNow, const QString& sEmployeeID);
    void VehicleMoveDelete(int sMoveID);

    // Transfer requests. The answer names the shop that gives it (sRShop), which must be the shop asked.
    void AddAskMove(const QString& sRShop1, const QString& sRShop2, const QVariant& sQQSJ, const QString& sStatus,
                    const QString& sDescri, const QString& sSerialNumber);
    Collection<AskMove> AskMoveShow();
    Collection<AskMove> AskMoveShowByID(int sAskMoveID);
    void AddAskSL(const QVariant& sAskMoveID, const QVariant& sslsj, const QString& sStatus, const QString& sDescri,
                  const QString& sRShop);
    void AddAskDele(const QVariant& sAskMoveID);

    // Vehicle loans. The borrowed vehicle joins the fleet at the borrowing shop (sRShopName).
    void AddJD(const QString& sVehicleID, const QVariant& sBXK, const QString& sJDName, const QString& sAddress,
               const QVariant& sContract, const QString& sPhone, const QString& sMPhone, const QString& sSerialNumber,
               const QVariant& sDateOn, const QVariant& sDateOff, const QVariant& sjdje, const QString& sCOLOR,
               const QString& sMoID, const QString& sBodyID, const QString& sYSZ, const QString& sYLF,
               const QString& sBeiJian, const QString& sDescri, const QString& sEmployee);
    void AddJDVehicleItem(const QString& sVehicleID, const QString& sNumber, const QString& sCOLOR,
                          const QString& sStatus, const QString& sMoID, const QString& sBodyID, const QString& sDescri,
                          const QString& semployeename, const QString& sYSZ, const QString& sYLF, const QString& sBXK,
                          const QString& sBeiJian, const QString& sRShopName);
    Collection<JD> JDSearch();
    Collection<JD> JDSearchByID(int sJDID);
    void UpdateJD(const QString& sJDID, const QVariant& sBXK, const QString& sJDName, const QString& sAddress,
                  const QVariant& sContract, const QString& sPhone, const QString& sMPhone,
                  const QString& sSerialNumber, const QVariant& sDateOn, const QVariant& sDateOff,
                  const QVariant& sjdje, const QString& sCOLOR, const QString& sMoID, const QString& sBodyID,
                  const QString& sYSZ, const QString& sYLF, const QString& sBeiJian, const QString& sDescri,
                  const QString& sEmployee);
    void DeleteJD(const QString& sJDID);

    // Traffic violations. The search: a date range (both days whole, either end may be left
    // empty), person and plate matching anywhere, the vehicle's shop; an empty value sets no condition.
    void AddWZ(const QString& sBH, const QString& sSN, const QString& sDateOn, const QString& sDD, const QString& sYY,
               const QString& sCLDD, const QString& sZRR, const QString& sWZJE, const QString& sCLFF,
               const QString& sSKJE, const QString& sDescri);
    void UpWZ(const QString& sWZID, const QString& sSN, const QString& sDateOn, const QString& sDD, const QString& sYY,
              const QString& sCLDD, const QString& sZRR, const QString& sWZJE, const QString& sCLFF,
              const QString& sSKJE, const QString& sDescri);
    Collection<WZ> ShowWZ();
    Collection<WZ> ShowWZID(const QString& sWZID);
    Collection<WZ> ShowWZWN(const QString& sDateOn1, const QString& sDateOn2, const QString& sZRR, const QString& sSN,
                            const QString& sRshopName);
    void DeleteWZ(const QString& sWZID);

    // Withdrawal from service.
    QVariant TYAdd(const QVariant& sSerialNumber, const QString& sTYSJ, const QVariant& semployeename,
                   const QString& sDescri);
    void ModifyVehicleItemTY(const QString& sVehicleItemID, const QString& sTYSJ, const QString& sDescri,
                             const QString& semployeename);
    void ModifyVehicleItemTYQX(const QString& sVehicleItemID);

    // Plate notes, latest reminder date first.
    void AddTXSN(const QString& sSN, const QString& sNR, const QString& sDateOn, const QString& sEmployee,
                 const QVariant& sDescri);
    Collection<TXSN> ShowTXSN();
    void DeleteTXSN(int sTXSNID);

    // Pick lists: every model name and every plate, once each.
    Collection<Vehicle> ShowVehicleName1();
    Collection<VehicleItem> ShowSerialNumber();

    // The vehicles of a shop; the daily rent, purchase date and colour of the vehicle with a plate.
    Collection<VehicleItem> VehicleNameSearchByRShopName(const QString& sRshopName);
    Collection<VehicleItem> ShowDZByCBH(const QString& sBH);
};

}  // namespace zarv

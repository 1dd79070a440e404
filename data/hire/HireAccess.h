#pragma once
// Rental contracts: the on-hire lists and finders, the vehicles free for hire,
// the hire writes, the settled-contract lists and finders, the lookups by
// contract number, extensions, corrections and deletion, the overdue
// inquiries, the money taken on a contract and the rent-payment lists.
//
// Open contracts have an empty status, settled ones "完成". Text keys of the
// finders (plate, model, customer and contract number, shop) match the whole
// value; the condition searches match their texts anywhere, "%" and "_"
// typed in them acting as wildcards, and take in the whole of a "to" day.
// Contract numbers are passed whole, up to 66 characters (the prefix, the
// date and time and the customer number).
#include "data/frame/Frame.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT HireAccess : public virtual Frame {
public:
    // --- Open contracts ---------------------------------------------------------
    // Every shop's, or those whose vehicle belongs to one shop, in the order made.
    Collection<CustomerOrder> ShowOnHire();
    Collection<CustomerOrder> ShowOnHireR(const QString& sR);
    // One open contract, with the amount paid and the actual dispatch and return times.
    Collection<CustomerOrder> ShowOnHireByID(int sHireID);
    // The open contracts that have a fee row and meet every condition given: pick-up
    // time from sDate1 to sDate2; model, contract number, customer number, plate and
    // customer name contain the text; the vehicle's shop and the plate (exact) equal it.
    Collection<CustomerOrder> ShowOnHireByWN(const QVariant& sDate1, const QVariant& sDate2,
                                             const QString& sVehicleName, const QString& sPactID,
                                             const QString& sCustomerNumber, const QString& sSerialNumber,
                                             const QString& sCustomerName, const QString& sRshopName,
                                             const QString& sSerialNumberExact);
    // Due back on a calendar day; overdue at a date (due before that day). With the
    // dispatch place.
    Collection<CustomerOrder> ShowOnHireByDate(const QVariant& sY, const QVariant& sM, const QVariant& sD);
    Collection<CustomerOrder> ShowOnHireByDateR(const QVariant& sY, const QVariant& sM, const QVariant& sD,
                                                const QVariant& sR);
    Collection<CustomerOrder> ShowOnHireByDateOut(const QVariant& sDateOffYuJu);
    Collection<CustomerOrder> ShowOnHireByDateOutR(const QVariant& sDateOffYuJu, const QVariant& sR);
    Collection<CustomerOrder> ShowOnHireByCN(const QString& sCustomerNumber);
    Collection<CustomerOrder> ShowOnHireBySN(const QString& sSerialNumber);
    Collection<CustomerOrder> ShowOnHireByVN(const QString& sVehicleName);
    Collection<CustomerOrder> ShowOnHireByPactID(const QString& sPactID);

    // --- New contracts ----------------------------------------------------------------
    // Store the contract and its fee row and take the vehicle ("租出") as one unit; a
    // vehicle that is not free, a contract number already used or a customer that is
    // gone is refused and nothing is stored.
    void HireAddNoDriver(int sCustomerID, int sVehicleItemID, const QVariant& sDateOn, const QVariant& sDateOffYuJu,
                         const QVariant& sDateOn1, const QVariant& sDateOffYuJu1, const QVariant& sCGLS,
                         const QVariant& sCYL, const QString& sDescriptio, const QVariant& sDeposit,
                         const QString& sPawn, const QString& sPactID, const QString& sHireModal,
                         const QVariant& sHireFee, const QVariant& sEmployeeName1, const QVariant& sPCDD,
                         const QVariant& sYJ);
    void HireAddDriver(int sCustomerID, int sVehicleItemID, const QVariant& sDateOn, const QVariant& sDateOffYuJu,
                       const QString& sEmployeeName1, const QVariant& sCGLS, const QVariant& sCYL,
                       const QString& sDescriptio, const QVariant& sDeposit, const QString& sPawn,
                       const QString& sPactID, const QString& sHireModal, const QVariant& sHireFee,
                       const QVariant& sPCDD, const QVariant& sDriver, const QVariant& sYJ);
    // The vehicle of a new contract with its model's prices; the pledge kinds.
    Collection<VehicleItem> ShowVeItemByID(const QString& sVehicleItemID);
    Collection<Pawn> ShowPawn();

    // --- Vehicles awaiting hire, in service ---------------------------------------------
    Collection<zarv::HireVehicleSearch> HireVehicleSearch(const QString& sVehicleName);
    Collection<zarv::HireVehicleSearch> HireVehicleSearch1(const QString& sVehicleName);
    Collection<zarv::HireVehicleSearch> HireVehicleSearch1R(const QString& sVehicleName, const QString& sRshopName);
    Collection<VehicleItem> VehicleSearchByTypeDZ(const QString& sVehicleTypeName);
    Collection<VehicleItem> VehicleSearchByTypeDZ1(const QString& sVehicleTypeName);

    // --- A customer's contracts -------------------------------------------------------------
    // The vehicles the customer has on hire. Fails on an unconnected object.
    Collection<CustomerOrder> ZuLinZhong(const QString& sCustomerID);
    // All the customer's contracts, open and settled.
    Collection<CustomerOrder> ShowCustomerOrder(const QString& sCustomerID);

    // --- Settled contracts ------------------------------------------------------------------
    // Every shop's, or those whose vehicle belongs to one shop.
    Collection<CustomerOrder> ShowCustomerOrderHis();
    Collection<CustomerOrder> ShowCustomerOrderHisR(const QString& sRshopName);
    Collection<CustomerOrder> ShowCustomerOrderHisByPactID(const QString& sPactID);
    Collection<CustomerOrder> ShowCustomerOrderHisByVehicleName(const QString& sVehicleName);
    Collection<CustomerOrder> ShowCustomerOrderHisByCuNumber(const QString& sCustomerNumber);
    Collection<CustomerOrder> ShowCustomerOrderHisBySerialNumber(const QString& sSerialNumber);
    // By return time and dispatch place: a period takes in both whole end days; "before"
    // and "after" a day leave that day out.
    Collection<CustomerOrder> ShowCustomerOrderHisByDateInPCDD(const QVariant& sDate1, const QVariant& sDate2,
                                                               const QVariant& sPCDD);
    Collection<CustomerOrder> ShowCustomerOrderHisByDateIn(const QVariant& sDate1, const QVariant& sDate2);
    Collection<CustomerOrder> ShowCustomerOrderHisByPCDD(const QVariant& sPCDD);
    Collection<CustomerOrder> ShowCustomerOrderHisByDateX(const QVariant& sDateOff);
    Collection<CustomerOrder> ShowCustomerOrderHisByDateD(const QVariant& sDateOff);
    // One settled contract with all its dates, readings and fees.
    Collection<CustomerOrder> ShowCustomerOrderHisByID(int sHireID);

    // --- A contract by its number, open or settled ---------------------------------------------
    Collection<Customer> ShowCustomerByPactID(const QVariant& sPactID);
    Collection<VehicleItem> ShowVeItemByReHire(const QString& sPactID);
    Collection<HuanCheJieSuan> ShowDateByReHire(const QString& sPactID);
    // One record (ID holding the number) per contract with the number: the number is taken.
    Collection<HireAdd> HireIDSerachByPactID(const QString& sPactID);
    // An extension of an open contract: new planned return, extra rent (added to earlier
    // extensions'), new amount paid and remarks. A settled or unknown contract is refused.
    void ModifyHire(const QString& sPactID, int sHireID, const QVariant& sDateOffYuJu, const QVariant& sXHireFee,
                    const QString& sYJ, const QString& sDescriptio);

    // --- Corrections and deletion -----------------------------------------------------------------
    // A settled contract; its dispatch place and other fees stay.
    void ModifyHireHis(const QString& sHireID, const QVariant& sDateOn, const QVariant& sDateOff,
                       const QVariant& sCGLS, const QVariant& sFGLS, const QVariant& sCYL, const QVariant& sFYL,
                       const QVariant& sDeposit, const QVariant& sPawn, const QString& sHireModal,
                       const QVariant& sHireFee, const QVariant& sTFee, const QVariant& sDFee,
                       const QVariant& sDriverFee, const QVariant& sCheSunFee, const QVariant& sOilFee,
                       const QVariant& ssumfee, const QVariant& sDescriptio, const QVariant& sSCF,
                       const QVariant& sJYF, const QVariant& sTSF, const QVariant& sZJF, const QVariant& sBZF1,
                       const QVariant& sBZF2, const QVariant& sMS1, const QVariant& sMS2);
    // An open contract.
    void ModifyOnHireHis(const QString& sHireID, const QVariant& sDateOn, const QVariant& sDateOffYuJu,
                         const QVariant& sCGLS, const QVariant& sCYL, const QVariant& sYJ, const QVariant& sDeposit,
                         const QVariant& sPawn, const QString& sHireModal, const QVariant& sHireFee,
                         const QVariant& sDescriptio, const QVariant& sPCDD);
    // A settled contract with its fee row, receipts, reminders, held deposits, inquiries
    // and ledger rows; an open contract is refused.
    void DeleteHireHis(int sHireID);

    // --- Overdue inquiries and the open-contract finder ---------------------------------------------
    Collection<zarv::HireOutAsk> HireOutAsk(const QString& sHireID);
    void AskAdd(const QString& sPactID, int sCustomerID, int sVehicleItemID, const QString& sAskModal,
                const QString& sReson, const QString& sDescri, const QString& semployeename,
                const QString& sHappenDate);
    Collection<zarv::HireOutAsk> AskSearch();
    Collection<zarv::HireOutAsk> AskSearchByPactID(const QString& sPactID);
    // Open contracts whose customer number, customer name and plate contain the texts
    // and whose vehicle belongs to the shop; an empty text sets no condition.
    Collection<zarv::HireOutAsk> HTSearchByWN(const QString& sCustomerNumber, const QString& sCustomerName,
                                              const QString& sSerialNumber, const QString& sRshopName);

    // --- Money on a contract -------------------------------------------------------------------------
    Collection<JFXF> ShowCustomersZHByNumber(const QString& sCustomerNumber);
    // A payment from the member account (ZHJS) and from its copy in the customer row
    // (ZHJS1). Each refuses a missing account, a negative amount and a balance that does
    // not cover the amount; the window runs both in one transaction.
    void ZHJS(const QString& sCustomerNumber, const QVariant& sZHYE, const QVariant& sJF);
    void ZHJS1(const QString& sCustomerNumber, const QVariant& sAccount, const QVariant& sJF);
    void AddSKJL(const QVariant& sEmployee, const QVariant& sDateOn, const QString& sSK, const QString& sZL,
                 const QString& sSKFS, const QString& sCusBH, const QString& sCusName, const QString& sBH,
                 const QString& sJLJF);
    QVariant AddFKTX(const QString& sHTBH, const QString& sJK, const QString& sYK, const QString& sDateOn,
                     const QString& sDescri, const QString& sFKFS, const QString& sBH, const QString& sMC,
                     const QString& sPhone, const QString& sSN);
    // Nothing owed any more on every reminder of the contract number.
    void ModifyFKTXQL(const QString& sFKTXID);
    QVariant AddDZYJ(const QString& sHTBH, const QString& sBH, const QString& sDateOn, const QString& sDateOff,
                     const QString& sMC, const QVariant& sYJ, const QVariant& sDescri, const QVariant& sSN);
    Collection<zarv::JFZHL> ShowJFZHL();

    // --- Rent payments: open and settled contracts alike -------------------------------------------------
    Collection<CustomerOrder> ShowCustomerZFHis();
    Collection<CustomerOrder> ShowCustomerZFHisR(const QString& sR);
    // Contracts that have a fee row and meet every condition given, as ShowOnHireByWN.
    Collection<CustomerOrder> ShowCustomerZFHisWN(const QVariant& sDate1, const QVariant& sDate2,
                                                  const QString& sVehicleName, const QString& sPactID,
                                                  const QString& sCustomerNumber, const QString& sSerialNumber,
                                                  const QString& sCustomerName, const QString& sRshopName);
};

}  // namespace zarv

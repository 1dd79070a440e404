// Procedures of the service desk and the side businesses: rescue calls,
// complaints, consultations, job seekers with a car, used cars for sale and
// accompanied-driving orders.
//
// Times are stored as ISO text; a record written is looked up by its ID and a
// change or delete of one that is gone is refused. An accompanied-driving
// order is booked under a number used once, dispatched by its ID and settled
// by its number once it has a vehicle. Lists come in entry order.
#include "ProcedureValues.h"

namespace zarv::db {

namespace {

// The row constants end after the table name, so each procedure can add its own condition and
// order. The added text has to begin with a blank. A column added here reaches all reads of the
// table at once.
const QString kRescueRow = QStringLiteral(
    "SELECT JYID, Customer, Phone, VehicleName, SerialNumber, JYNR, CLJG, Employee, SLSJ, HireID, Descri, address, "
    "Rshop FROM jy");
const QString kComplaintRow =
    QStringLiteral("SELECT TSID, Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri FROM ts");
// The aliases fix the field names of the result, which differ in case from the columns: dateon is
// read back as DateOn, for example. Conditions and orders still use the column names.
const QString kConsultationRow = QStringLiteral(
    "SELECT zxid AS ZXID, lx, mc, dateon AS DateOn, phone AS Phone, zxr AS ZXR, descri AS Descri FROM zx");
// Image1 is part of the row, so the list brings the photo of each job seeker along and not just
// the lookup by ID.
const QString kSeekerRow = QStringLiteral(
    "SELECT DCID, CName, Age, Sex, Phone, SFZ, JL, JSZ, XL, VN, SN, Color, GMSJ, FDJH, CSH, Address, Descri, Image1 "
    "FROM dc");
const QString kUsedCarRow = QStringLiteral(
    "SELECT SCarID, CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, Descri, Image1 FROM scar");
// SLSJ means something else here than in jy and ts: PJJS stores the time practised in it as a
// number, not the moment a call was accepted. Booking fills only four of these columns; the others
// get their values from dispatch and settlement.
const QString kOrderRow = QStringLiteral(
    "SELECT PJID, YWBH, CName, Phone, YYSJ, YSJE, SN, SLSJ, JSCF, qyf, SumFee, XLZJ, Employee, Descri, PCSJ, jg "
    "FROM pj");

// These texts go to writeById, which hands them on as the refusal when the record is no longer
// there. One text serves both the change and the delete of a table.
const QString kRescueGone = QStringLiteral("该救援记录已不存在。");
const QString kComplaintGone = QStringLiteral("该投诉记录已不存在。");
const QString kConsultationGone = QStringLiteral("该咨询记录已不存在。");
const QString kSeekerGone = QStringLiteral("该求职记录已不存在。");
const QString kUsedCarGone = QStringLiteral("该旧车信息已不存在。");
const QString kOrderGone = QStringLiteral("该陪驾业务已不存在。");
// This text is itself stored in the price column, and askingPrice recognises it by comparison.
// With a new wording, rows that hold the old one would be read as amounts the next time they are
// saved.
const QString kAsked = QStringLiteral("面议");

// A record's reads, change and delete by its ID.
using Body = std::function<std::unique_ptr<RowSet>(ProcedureCall&)>;
// Builds a read of a single record. The ID argument is checked and converted first, because the
// query binds whatever the call then holds. If there is no such record, the caller gets a result
// without rows and no refusal from here. The parameter name is kept as a bare pointer, so it must
// be a literal, and it has to match the placeholder in the SQL.
Body byId(const char* param, const QString& caption, const QString& sql) {
    return [param, caption, sql](ProcedureCall& call) -> std::unique_ptr<RowSet> {
        asRecordId(call, param, caption);
        return call.rows(sql);
    };
}
// Builds a change or a delete in three steps: the ID, then the optional check of the other
// arguments, then the statement with its refusal for a missing record. The closure copies all it
// needs, as it outlives this call.
Body writeById(const char* param, const QString& caption, const QString& sql, const QString& gone,
               const std::function<void(ProcedureCall&)>& check = {}) {
    return [=](ProcedureCall& call) -> std::unique_ptr<RowSet> {
        asRecordId(call, param, caption);
        // Deletes pass no check, and calling an empty std::function would throw. The check also
        // rewrites arguments into their stored form, so it must run before the statement binds
        // them.
        if (check) check(call);
        updateOrRefuse(call, sql, gone);
        return nullptr;
    };
}
// The counterpart for new records. The check is not optional here and is called without a test, so
// each entry must supply one.
Body insert(const QString& sql, const std::function<void(ProcedureCall&)>& check) {
    return [=](ProcedureCall& call) -> std::unique_ptr<RowSet> {
        check(call);
        call.exec(sql);
        return nullptr;
    };
}

// Looks for a parameter named exactly slsj. The add and change procedures of rescue calls and
// complaints share it, so that both ways of writing a record store the time in one form.
void acceptedAt(ProcedureCall& call) { asWhen(call, "slsj", QStringLiteral("受理时间"), true, WhenForm::DateTime); }
// Takes a date without a time of day, and other than acceptedAt it passes false to asWhen. Job
// seekers and used cars share it through their gmsj parameter.
void boughtAt(ProcedureCall& call) { asWhen(call, "gmsj", QStringLiteral("购买时间"), false, WhenForm::Date); }

// The asking price: a sum in yuan, or "面议" when none is given.
void askingPrice(ProcedureCall& call) {
    // A blank price is replaced before the money check, so the column holds a readable entry even
    // when the seller named no sum.
    if (isBlank(call.arg(QStringLiteral("sj")))) {
        call.setArg(QStringLiteral("sj"), kAsked);
        return;
    }
    // A record that was stored without a sum comes back with this text when it is edited. It must
    // pass unchanged, since it could not be read as an amount.
    if (text(call, "sj") == kAsked) return;
    // Blank input has been dealt with above, which is why the result is used without a test. The
    // column holds either a sum or the fixed text, so the sum is written back as text as well.
    const std::optional<Decimal> price = asMoney(call, "sj", QStringLiteral("售价"));
    call.setArg(QStringLiteral("sj"), price->toString());
}

// Checks what PJOK writes. The plate number is required because settlement takes a filled SN as
// the sign that the order was dispatched; an order updated without one would stay closed to PJJS.
void dispatch(ProcedureCall& call) {
    requireText(call, "sn", QStringLiteral("车牌号不能为空。"));
    asWhen(call, "pcsj", QStringLiteral("派车时间"), true, WhenForm::DateTime);
    asMoney(call, "jg", QStringLiteral("价格"), true);
    asMoney(call, "ysje", QStringLiteral("预收金额"), true);
}

}  // namespace

// Registers the desk's procedures table by table. Entries whose arguments need converting carry a
// body made by byId, writeById or insert, or written in place; the others only list a statement.
// Parameter names must equal the placeholders in the SQL, which is why the same ID appears as DCID
// in one entry and dcid in another.
ZARV_PROCEDURES(desk) {
    // --- Rescue calls ---
    catalog.add({.name = QStringLiteral("JiuYuanAdd"),
                 .params = names({"Customer", "Phone", "hireid", "vehiclename", "SerialNumber", "jynr", "cljg",
                                  "employee", "slsj", "Descri", "address", "rshop"}),
                 .body = insert(QStringLiteral("INSERT INTO jy (Customer, Phone, HireID, VehicleName, SerialNumber, JYNR, "
                                               "CLJG, Employee, SLSJ, Descri, address, Rshop) VALUES (:Customer, :Phone, "
                                               ":hireid, :vehiclename, :SerialNumber, :jynr, :cljg, :employee, :slsj, "
                                               ":Descri, :address, :rshop)"),
                                acceptedAt)});
    catalog.add({QStringLiteral("JiuYuanSearch"), {}, {{kRescueRow + QStringLiteral(" ORDER BY JYID")}}});
    catalog.add({.name = QStringLiteral("JiuYuanSearchByID"),
                 .params = names({"JYID"}),
                 .body = byId("JYID", QStringLiteral("救援记录编号"), kRescueRow + QStringLiteral(" WHERE JYID = :JYID"))});
    // The parameter R is compared with the shop here, but with the employee in TSSearchR, so the
    // two are not interchangeable in spite of their names.
    catalog.add({QStringLiteral("JiuYuanSearchR"), names({"R"}),
                 {{kRescueRow + QStringLiteral(" WHERE Rshop = :R ORDER BY JYID")}}});
    // Several rescue calls may belong to one contract, so this can return more than one row.
    catalog.add({QStringLiteral("JiuYuanSearchByHireID"), names({"HireID"}),
                 {{kRescueRow + QStringLiteral(" WHERE HireID = :HireID ORDER BY JYID")}}});
    // Customer, phone, contract and vehicle stay as they were entered; a change covers only the
    // handling of the call and its place.
    catalog.add({.name = QStringLiteral("JYupdate"),
                 .params = names({"JYID", "jynr", "cljg", "slsj", "employee", "Descri", "address", "rshop"}),
                 .body = writeById("JYID", QStringLiteral("救援记录编号"),
                                   QStringLiteral("UPDATE jy SET JYNR = :jynr, CLJG = :cljg, SLSJ = :slsj, Employee = "
                                                  ":employee, Descri = :Descri, address = :address, Rshop = :rshop "
                                                  "WHERE JYID = :JYID"),
                                   kRescueGone, acceptedAt)});
    catalog.add({.name = QStringLiteral("JiuYuanDelete"),
                 .params = names({"JYID"}),
                 .body = writeById("JYID", QStringLiteral("救援记录编号"),
                                   QStringLiteral("DELETE FROM jy WHERE JYID = :JYID"), kRescueGone)});

    // --- Complaints ---
    catalog.add({.name = QStringLiteral("TSAdd"),
                 .params = names({"Customer", "address", "Phone", "tsnr", "cljg", "employee", "slsj", "khyj", "Descri"}),
                 .body = insert(QStringLiteral("INSERT INTO ts (Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, "
                                               "Descri) VALUES (:Customer, :address, :Phone, :tsnr, :cljg, :employee, "
                                               ":slsj, :khyj, :Descri)"),
                                acceptedAt)});
    // The complainant's name, address and phone are not among the parameters and keep their first
    // values.
    catalog.add({.name = QStringLiteral("TSUpdate"),
                 .params = names({"tsid", "tsnr", "cljg", "employee", "slsj", "khyj", "Descri"}),
                 .body = writeById("tsid", QStringLiteral("投诉记录编号"),
                                   QStringLiteral("UPDATE ts SET TSNR = :tsnr, CLJG = :cljg, Employee = :employee, SLSJ = "
                                                  ":slsj, KHYJ = :khyj, Descri = :Descri WHERE TSID = :tsid"),
                                   kComplaintGone, acceptedAt)});
    // Taken as a number or its text: the print passes a number.
    catalog.add({.name = QStringLiteral("TSSearchByID"),
                 .params = names({"TSID"}),
                 .body = byId("TSID", QStringLiteral("投诉记录编号"), kComplaintRow + QStringLiteral(" WHERE TSID = :TSID"))});
    // Selects by the employee on the record, compared as a whole and not by part of the name.
    catalog.add({QStringLiteral("TSSearchR"), names({"R"}),
                 {{kComplaintRow + QStringLiteral(" WHERE Employee = :R ORDER BY TSID")}}});
    catalog.add({QStringLiteral("TSSearch"), {}, {{kComplaintRow + QStringLiteral(" ORDER BY TSID")}}});
    catalog.add({.name = QStringLiteral("TSDelete"),
                 .params = names({"TSID"}),
                 .body = writeById("TSID", QStringLiteral("投诉记录编号"),
                                   QStringLiteral("DELETE FROM ts WHERE TSID = :TSID"), kComplaintGone)});

    // --- Consultations (added and changed by statement) ---
    catalog.add({QStringLiteral("ZXShow"), {}, {{kConsultationRow + QStringLiteral(" ORDER BY zxid")}}});
    catalog.add({.name = QStringLiteral("ZXShowbyid"),
                 .params = names({"zxID"}),
                 .body = byId("zxID", QStringLiteral("咨询记录编号"), kConsultationRow + QStringLiteral(" WHERE zxid = :zxID"))});
    // No check is passed, so only the ID is examined before the row goes.
    catalog.add({.name = QStringLiteral("zxDelete"),
                 .params = names({"zxID"}),
                 .body = writeById("zxID", QStringLiteral("咨询记录编号"),
                                   QStringLiteral("DELETE FROM zx WHERE zxid = :zxID"), kConsultationGone)});

    // --- Job seekers with a car: a change keeps the photo ---
    catalog.add({.name = QStringLiteral("DCAdd"),
                 .params = names({"cname", "age", "Sex", "jl", "xl", "sfz", "jsz", "address", "phone", "vn", "sn", "gmsj",
                                  "fdjh", "csh", "color", "descri", "image1"}),
                 .body = insert(QStringLiteral("INSERT INTO dc (CName, Age, Sex, JL, XL, SFZ, JSZ, Address, Phone, VN, SN, "
                                               "GMSJ, FDJH, CSH, Color, Descri, Image1) VALUES (:cname, :age, :Sex, :jl, "
                                               ":xl, :sfz, :jsz, :address, :phone, :vn, :sn, :gmsj, :fdjh, :csh, :color, "
                                               ":descri, :image1)"),
                                boughtAt)});
    catalog.add({QStringLiteral("DCSearch"), {}, {{kSeekerRow + QStringLiteral(" ORDER BY DCID")}}});
    catalog.add({.name = QStringLiteral("DCSearchByID"),
                 .params = names({"DCID"}),
                 .body = byId("DCID", QStringLiteral("求职记录编号"), kSeekerRow + QStringLiteral(" WHERE DCID = :DCID"))});
    // The parameters are those of DCAdd plus the ID and without image1. Since the statement does
    // not mention Image1, the stored photo is not touched.
    catalog.add({.name = QStringLiteral("DCUpdate"),
                 .params = names({"dcid", "cname", "age", "Sex", "jl", "xl", "sfz", "jsz", "address", "phone", "vn", "sn",
                                  "gmsj", "fdjh", "csh", "color", "descri"}),
                 .body = writeById("dcid", QStringLiteral("求职记录编号"),
                                   QStringLiteral("UPDATE dc SET CName = :cname, Age = :age, Sex = :Sex, JL = :jl, XL = :xl, "
                                                  "SFZ = :sfz, JSZ = :jsz, Address = :address, Phone = :phone, VN = :vn, "
                                                  "SN = :sn, GMSJ = :gmsj, FDJH = :fdjh, CSH = :csh, Color = :color, "
                                                  "Descri = :descri WHERE DCID = :dcid"),
                                   kSeekerGone, boughtAt)});
    catalog.add({.name = QStringLiteral("DCDelete"),
                 .params = names({"dcid"}),
                 .body = writeById("dcid", QStringLiteral("求职记录编号"),
                                   QStringLiteral("DELETE FROM dc WHERE DCID = :dcid"), kSeekerGone)});

    // --- Used cars for sale: a change keeps the photo ---
    catalog.add({.name = QStringLiteral("SCarAdd"),
                 .params = names({"cname", "address", "phone", "vn", "sn", "gmsj", "fdjh", "csh", "color", "sj", "descri",
                                  "image1"}),
                 .body = insert(QStringLiteral("INSERT INTO scar (CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, "
                                               "Descri, Image1) VALUES (:cname, :address, :phone, :vn, :sn, :gmsj, :fdjh, "
                                               ":csh, :color, :sj, :descri, :image1)"),
                                [](ProcedureCall& call) {
                                    // Each helper works on an argument of its own, gmsj and then
                                    // sj. If both are wrong, the purchase date is the one
                                    // reported.
                                    boughtAt(call);
                                    askingPrice(call);
                                })});
    catalog.add({QStringLiteral("SCarSearch"), {}, {{kUsedCarRow + QStringLiteral(" ORDER BY SCarID")}}});
    catalog.add({.name = QStringLiteral("SCarSearchbyid"),
                 .params = names({"CarID"}),
                 .body = byId("CarID", QStringLiteral("旧车信息编号"), kUsedCarRow + QStringLiteral(" WHERE SCarID = :CarID"))});
    catalog.add({.name = QStringLiteral("SCarUpdate"),
                 .params = names({"scarid", "cname", "address", "phone", "vn", "sn", "gmsj", "fdjh", "csh", "color", "sj",
                                  "descri"}),
                 .body = writeById("scarid", QStringLiteral("旧车信息编号"),
                                   QStringLiteral("UPDATE scar SET CName = :cname, Address = :address, Phone = :phone, "
                                                  "VN = :vn, SN = :sn, GMSJ = :gmsj, FDJH = :fdjh, CSH = :csh, Color = "
                                                  ":color, SJ = :sj, Descri = :descri WHERE SCarID = :scarid"),
                                   kUsedCarGone,
                                   [](ProcedureCall& call) {
                                       // The same pair as in SCarAdd, so a price that is cleared
                                       // during a change also ends up as the fixed text and not as
                                       // a blank.
                                       boughtAt(call);
                                       askingPrice(call);
                                   })});
    catalog.add({.name = QStringLiteral("scarDelete"),
                 .params = names({"scarid"}),
                 .body = writeById("scarid", QStringLiteral("旧车信息编号"),
                                   QStringLiteral("DELETE FROM scar WHERE SCarID = :scarid"), kUsedCarGone)});

    // --- Accompanied driving ---
    catalog.add({.name = QStringLiteral("pjAdd"),
                 .params = names({"ywbh", "cname", "phone", "yysj"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The number is required before anything else, because the message built
                     // below quotes it and settlement later finds the order by it.
                     requireText(call, "ywbh", QStringLiteral("预约编号不能为空。"));
                     asWhen(call, "yysj", QStringLiteral("预约时间"), true, WhenForm::DateTime);
                     // One message for two places: the search below, which catches a number
                     // already in use, and the insert, which catches one booked by another desk in
                     // between.
                     const QString taken = QStringLiteral("预约编号“%1”已被使用，业务未保存。").arg(text(call, "ywbh"));
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM pj WHERE YWBH = :ywbh"), taken);
                     // Writes only the booking itself. SN stays unset until PJOK fills it, and
                     // PJJS depends on that to tell a booked order from a dispatched one.
                     writeUnique(call,
                                 QStringLiteral("INSERT INTO pj (YWBH, CName, Phone, YYSJ) VALUES (:ywbh, :cname, "
                                                ":phone, :yysj)"),
                                 taken);
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("pjSearch"), {}, {{kOrderRow + QStringLiteral(" ORDER BY PJID")}}});
    catalog.add({.name = QStringLiteral("pjSearchbyid"),
                 .params = names({"pjID"}),
                 .body = byId("pjID", QStringLiteral("陪驾业务编号"), kOrderRow + QStringLiteral(" WHERE PJID = :pjID"))});
    // Searches by the booking number and not by the ID. As pjAdd refuses a number that is in use,
    // one order is the expected result.
    catalog.add({QStringLiteral("PJSearchByYW"), names({"YWBH"}), {{kOrderRow + QStringLiteral(" WHERE YWBH = :YWBH")}}});
    // The statement asks only for the ID and not for the state of the order, so a second dispatch
    // replaces the vehicle, time and price of the first.
    catalog.add({.name = QStringLiteral("PJOK"),
                 .params = names({"pjid", "sn", "pcsj", "jg", "employee", "ysje", "descri"}),
                 .body = writeById("pjid", QStringLiteral("陪驾业务编号"),
                                   QStringLiteral("UPDATE pj SET SN = :sn, PCSJ = :pcsj, jg = :jg, Employee = :employee, "
                                                  "YSJE = :ysje, Descri = :descri WHERE PJID = :pjid"),
                                   kOrderGone, dispatch)});
    // Only a dispatched order, found by its number.
    catalog.add({.name = QStringLiteral("PJJS"),
                 .params = names({"ywbh", "slsj", "qyf", "jscf", "sumfee", "xlzj"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // All figures are checked before the order is looked up, so a wrong amount is
                     // reported even when the number is unknown too.
                     requireText(call, "ywbh", QStringLiteral("预约编号不能为空。"));
                     // A length of time here, read as a number, although acceptedAt treats a
                     // parameter of the same name as a date and time.
                     asNumber(call, "slsj", QStringLiteral("实练时间"), 2, true);
                     asMoney(call, "qyf", QStringLiteral("汽油费"));
                     asMoney(call, "jscf", QStringLiteral("结算车费"), true);
                     // The total is stored as the caller sends it; it is not worked out from the
                     // fuel and driving charges.
                     asMoney(call, "sumfee", QStringLiteral("收费总计"), true);
                     // Only SN is fetched. A record without fields means that no order has this
                     // number, whereas an order that is not yet dispatched still gives a record
                     // with one blank field. The two refusals below rest on this difference.
                     const QSqlRecord order = firstRow(call, QStringLiteral("SELECT SN FROM pj WHERE YWBH = :ywbh"));
                     if (order.isEmpty())
                         call.refuse(QStringLiteral("预约编号“%1”没有对应的陪驾业务。").arg(text(call, "ywbh")));
                     // Field 0 is SN, the single column of the query. Another column put before it
                     // would make this test look at the wrong value.
                     if (isBlank(order.value(0))) call.refuse(QStringLiteral("该陪驾业务尚未派车，不能结算。"));
                     // Finds the row by number again, which is enough because the lookup above has
                     // just shown that it exists. The vehicle and the dispatch details are left as
                     // they are.
                     call.exec(QStringLiteral("UPDATE pj SET SLSJ = :slsj, qyf = :qyf, JSCF = :jscf, SumFee = :sumfee, "
                                              "XLZJ = :xlzj WHERE YWBH = :ywbh"));
                     return nullptr;
                 }});
    // Works by ID whatever stage the order has reached, so a settled order can be deleted just
    // like a booked one.
    catalog.add({.name = QStringLiteral("PJDelete"),
                 .params = names({"pjid"}),
                 .body = writeById("pjid", QStringLiteral("陪驾业务编号"),
                                   QStringLiteral("DELETE FROM pj WHERE PJID = :pjid"), kOrderGone)});
}

}  // namespace zarv::db

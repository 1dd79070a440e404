// Procedures of staff, drivers, shops and user passwords.
#include "ProcedureValues.h"

namespace zarv::db {

namespace {

const QString kEmployeeColumns = QStringLiteral(
    "EmployeeID, EmployeeName, Address, License, Card, Phone, Sex, PyTime, Age, Degreen, EType, Descri, Status, "
    "Posi, DPhone, Logo, PMiaoShu, NSSJ");
// Drivers are the employees in the driver post.
const QString kDriver = QStringLiteral("EType = '司机车管员'");
const QString kHeadOffice = QStringLiteral("'总部'");

// Days ahead of the review date within which an employee's licence review is due.
constexpr int kLicenceReviewDays = 30;

// The hiring and review dates are kept as yyyy-MM-dd, so that the review reminder compares them
// as dates; a text that is no date is refused.
void employeeDates(ProcedureCall& call) {
    asWhen(call, "PyTime", QStringLiteral("聘用时间"), false, WhenForm::Date);
    asWhen(call, "NSSJ", QStringLiteral("年审时间"), false, WhenForm::Date);
}

const QString kEmployeeUnnamed = QStringLiteral("职员姓名不能为空。");
const QString kShopUnnamed = QStringLiteral("网点名称不能为空。");
const QString kShopTaken = QStringLiteral("网点“%1”已存在。");

}  // namespace

ZARV_PROCEDURES(users) {

    // A new employee is on duty; no login, no rights.
    catalog.add({.name = QStringLiteral("EmployeeAdd"),
                 .params = names({"EmployeeName", "Address", "License", "Card", "Phone", "Sex", "Age", "PyTime", "Degreen",
                                  "Descri", "EType", "Posi", "NSSJ", "dphone"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "EmployeeName", kEmployeeUnnamed);
                     employeeDates(call);
                     call.exec(QStringLiteral(
                         "INSERT INTO Employee (EmployeeName, Address, License, Card, Phone, Sex, Age, PyTime, Degreen, "
                         "Descri, EType, Posi, NSSJ, DPhone, Status, UserN, Powers) VALUES (:EmployeeName, :Address, "
                         ":License, :Card, :Phone, :Sex, :Age, :PyTime, :Degreen, :Descri, :EType, :Posi, :NSSJ, :dphone, "
                         "'在岗', '', '')"));
                     return nullptr;
                 }});
    // Changing an employee that is gone is refused rather than passed as done.
    catalog.add({.name = QStringLiteral("EmployeeUpDate"),
                 .params = names({"EmployeeID", "EmployeeName", "Address", "License", "Card", "Phone", "Age", "Sex", "PyTime",
                                  "Degreen", "Descri", "EType", "Status", "Posi", "NSSJ", "dphone"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "EmployeeName", kEmployeeUnnamed);
                     employeeDates(call);
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE Employee SET EmployeeName = :EmployeeName, Address = :Address, "
                                                   "License = :License, Card = :Card, Phone = :Phone, Age = :Age, Sex = :Sex, "
                                                   "PyTime = :PyTime, Degreen = :Degreen, Descri = :Descri, EType = :EType, "
                                                   "Status = :Status, Posi = :Posi, NSSJ = :NSSJ, DPhone = :dphone "
                                                   "WHERE EmployeeID = :EmployeeID"),
                                    QStringLiteral("该职员已不存在，未能修改。"));
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("EmployeeDelete"), names({"EmployeeID"}),
                 {{QStringLiteral("DELETE FROM Employee WHERE EmployeeID = :EmployeeID")}}});
    // Lists of employees are in the order they were entered.
    catalog.add({QStringLiteral("EmployeeSerach"), {},
                 {{QStringLiteral("SELECT %1 FROM Employee WHERE EmployeeID > 0 ORDER BY EmployeeID").arg(kEmployeeColumns)}}});
    // The name typed matches anywhere in the name.
    catalog.add({QStringLiteral("EmployeeSerachByName"), names({"EmployeeName"}),
                 {{QStringLiteral("SELECT %1 FROM Employee WHERE %2 ORDER BY EmployeeID")
                       .arg(kEmployeeColumns, containsSql(QStringLiteral("EmployeeName"), QStringLiteral(":EmployeeName")))}}});
    catalog.add({QStringLiteral("EmployeeSerach1"), names({"EmployeeID"}),
                 {{QStringLiteral("SELECT %1 FROM Employee WHERE EmployeeID = CAST(:EmployeeID AS INTEGER)").arg(kEmployeeColumns)}}});
    // Due: a review date on or before the given day plus the look-ahead, soonest first.
    catalog.add({QStringLiteral("EmSerachByNS"), names({"WHDate"}),
                 {{QStringLiteral("SELECT %1 FROM Employee WHERE NSSJ IS NOT NULL AND NSSJ <> '' "
                                  "AND NSSJ <= date(:WHDate, '+%2 days') ORDER BY NSSJ, EmployeeID")
                       .arg(kEmployeeColumns)
                       .arg(kLicenceReviewDays),
                   QStringLiteral("SELECT %1 FROM Employee WHERE NSSJ IS NOT NULL AND NSSJ <> '' "
                                  "AND NSSJ <= to_char(CAST(:WHDate AS date) + %2, 'YYYY-MM-DD') ORDER BY NSSJ, EmployeeID")
                       .arg(kEmployeeColumns)
                       .arg(kLicenceReviewDays)}}});

    catalog.add({QStringLiteral("DriverStatusUpDate"), names({"EmployeeID", "Status"}),
                 {{QStringLiteral("UPDATE Employee SET Status = :Status WHERE EmployeeID = :EmployeeID"), {}, Check::AffectsRows,
                   QStringLiteral("该员工已不存在，未能修改状态。")}}});
    catalog.add({QStringLiteral("DriverSerach"), {},
                 {{QStringLiteral("SELECT %1 FROM Employee WHERE %2 ORDER BY EmployeeID").arg(kEmployeeColumns, kDriver)}}});
    catalog.add({QStringLiteral("DriverSerach1"), {},
                 {{QStringLiteral("SELECT %1 FROM Employee WHERE %2 ORDER BY EmployeeID").arg(kEmployeeColumns, kDriver)}}});
    catalog.add({QStringLiteral("DriverSerachByID"), names({"EmployeeID"}),
                 {{QStringLiteral("SELECT %1 FROM Employee WHERE %2 AND EmployeeID = CAST(:EmployeeID AS INTEGER)")
                       .arg(kEmployeeColumns, kDriver)}}});
    // One fee for the company, an amount: every row takes it, and an empty table gets its row.
    catalog.add({.name = QStringLiteral("DriverFeeUpdate"),
                 .params = names({"DriverFee"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asMoney(call, "DriverFee", QStringLiteral("司机费用"), true);
                     if (call.execCount(QStringLiteral("UPDATE DriverFee SET DriverFee = :DriverFee")) < 1)
                         call.exec(QStringLiteral("INSERT INTO DriverFee (DriverFee) VALUES (:DriverFee)"));
                     return nullptr;
                 }});
    catalog.add({QStringLiteral("DriverFeeSerach"), {},
                 {{QStringLiteral("SELECT FeiYongID, DriverFee FROM DriverFee ORDER BY FeiYongID")}}});

    const QString shopColumns =
        QStringLiteral("RShopID, RShopName, Address, Phone, Email, Contract, Descri, BH, PostID, xs");
    // Head office first, then the shops in the order they were opened.
    catalog.add({QStringLiteral("RShopSerach"), {},
                 {{QStringLiteral("SELECT %1 FROM RShop ORDER BY RShopID").arg(shopColumns)}}});
    catalog.add({QStringLiteral("RShopSerachByID"), names({"RShopID"}),
                 {{QStringLiteral("SELECT %1 FROM RShop WHERE RShopID = CAST(:RShopID AS INTEGER)").arg(shopColumns)}}});
    // Head office and a shop that still has staff stay.
    catalog.add({QStringLiteral("RShopDelete"), names({"RShopID"}),
                 {{QStringLiteral("SELECT 1 FROM RShop WHERE RShopID = :RShopID AND RShopName = %1").arg(kHeadOffice), {},
                   Check::ReturnsNoRow, QStringLiteral("总部不能删除。")},
                  {QStringLiteral("SELECT 1 FROM RShop s JOIN Employee e ON e.Posi = s.RShopName WHERE s.RShopID = :RShopID"), {},
                   Check::ReturnsNoRow, QStringLiteral("该网点还有职员，不能删除。")},
                  {QStringLiteral("DELETE FROM RShop WHERE RShopID = :RShopID")}}});
    // A new shop needs a name no other shop has; it starts at the price coefficient 1.
    catalog.add({.name = QStringLiteral("RShopAdd"),
                 .params = names({"RShopName", "Address", "Phone", "Email", "Contract", "Descri", "bh", "postid"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "RShopName", kShopUnnamed);
                     const QString taken = kShopTaken.arg(text(call, "RShopName"));
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM RShop WHERE RShopName = :RShopName"), taken);
                     writeUnique(call,
                                 QStringLiteral("INSERT INTO RShop (RShopName, Address, Phone, Email, Contract, Descri, BH, "
                                                "PostID, xs) VALUES (:RShopName, :Address, :Phone, :Email, :Contract, "
                                                ":Descri, :bh, :postid, 1)"),
                                 taken);
                     return nullptr;
                 }});
    // Head office keeps its name: it is what gives a user every shop. A shop keeps a name of its own.
    catalog.add({.name = QStringLiteral("RShopUpdate"),
                 .params = names({"RShopID", "RShopName", "Address", "Phone", "Email", "Contract", "Descri", "bh", "postID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "RShopName", kShopUnnamed);
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM RShop WHERE RShopID = :RShopID AND RShopName = %1 "
                                                  "AND :RShopName <> %1")
                                       .arg(kHeadOffice),
                                   QStringLiteral("总部的名称不能更改。"));
                     const QString taken = kShopTaken.arg(text(call, "RShopName"));
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM RShop WHERE RShopName = :RShopName AND RShopID <> :RShopID"),
                                   taken);
                     if (writeUnique(call,
                                     QStringLiteral("UPDATE RShop SET RShopName = :RShopName, Address = :Address, "
                                                    "Phone = :Phone, Email = :Email, Contract = :Contract, Descri = :Descri, "
                                                    "BH = :bh, PostID = :postID WHERE RShopID = :RShopID"),
                                     taken) < 1)
                         call.refuse(QStringLiteral("该网点已不存在，未能修改。"));
                     return nullptr;
                 }});
    // The price coefficient: a number, not negative.
    catalog.add({.name = QStringLiteral("RShopXSUpdate"),
                 .params = names({"RShopID", "XS"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asNumber(call, "XS", QStringLiteral("价格系数"), 4, true);
                     updateOrRefuse(call, QStringLiteral("UPDATE RShop SET xs = :XS WHERE RShopID = :RShopID"),
                                    QStringLiteral("该网点已不存在，未能修改。"));
                     return nullptr;
                 }});

    catalog.add({QStringLiteral("PasswordSerach"), names({"UserN"}),
                 {{QStringLiteral("SELECT Password FROM Employee WHERE UserN = :UserN AND UserN <> '' ORDER BY EmployeeID")}}});
    // A password change for a user that is not there fails instead of passing as done.
    catalog.add({QStringLiteral("PasswordUpdate"), names({"UserN", "Password"}),
                 {{QStringLiteral("UPDATE Employee SET Password = :Password WHERE UserN = :UserN AND UserN <> ''"), {},
                   Check::AffectsRows, QStringLiteral("用户不存在，口令未更改。")}}});
}

}  // namespace zarv::db

// Staff and user accounts.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(users) {
    using namespace col;
    schema.addTable({QStringLiteral("Employee"),
                     {id("EmployeeID"),
                      text("EmployeeName", 50),
                      text("Sex", 10),
                      integer("Age"),
                      text("Card", 30),
                      text("License", 30),
                      text("Address", 100),
                      text("Phone", 30),
                      text("DPhone", 30),
                      date("PyTime"),
                      text("Degreen", 20),
                      text("Descri", 200),
                      text("Posi", 50),
                      text("Status", 20),
                      text("EType", 30),
                      text("PMiaoShu", 200),
                      date("NSSJ"),
                      text("Logo", 100),
                      // Wide enough for the hashed form of a password.
                      text("Password", 255),
                      // Empty for employees without a login.
                      withDefault(text("UserN", 25), "''"),
                      text("Powers", 1000)},
                     {// A user name belongs to one account; employees without a login share the empty name.
                      {QStringLiteral("ux_employee_usern"), {QStringLiteral("UserN")}, true, QStringLiteral("UserN <> ''")}}});
}

}  // namespace zarv::deploy

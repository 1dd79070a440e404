// Customers of both kinds and their member accounts.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(customers) {
    using namespace col;
    schema.addTable({QStringLiteral("customer"),
                     {id("CustomerID"),
                      text("CustomerName", 50),
                      // "个人" or "企业".
                      text("MyType", 30),
                      // Key of the member account and of every lookup by number.
                      text("CustomerNumber", 50),
                      text("Address", 50),
                      text("PostID", 50),
                      text("Phone", 30),
                      text("Fax", 30),
                      text("Email", 30),
                      text("Descriptio", 100),
                      // Rate factors, 1 meaning no discount; empty when none is held.
                      number("Discount"),
                      number("DJZK"),
                      text("CType", 50),
                      text("Status", 50),
                      text("ShenHe", 50),
                      // Stored-value balance; changed by top-ups, payments and settlements only.
                      notNull(withDefault(money("Account"), "0")),
                      text("Sex", 50),
                      // Individuals keep the birthday here as a date text.
                      text("Age", 50),
                      date("MDate"),
                      date("BDate"),
                      text("DBRName", 50),
                      text("DBRSFZ", 100),
                      text("DBRMP", 30),
                      text("DBRPhone", 30),
                      text("AddressJ", 100),
                      text("PostIDJ", 100),
                      text("PhoneJ", 100),
                      text("DPhone", 100),
                      date("LRSJ"),
                      date("RHSJ"),
                      text("RShop", 100),
                      text("Licence", 50),
                      text("Card", 100),
                      text("Image1", 100),
                      text("Image2", 100),
                      text("Image3", 100),
                      text("Image4", 100),
                      // Kilometres and points, changed by settlements and points management.
                      notNull(withDefault(number("LJGLS"), "0")),
                      notNull(withDefault(number("JF"), "0")),
                      text("Delegate", 50),
                      text("FZRLX", 100),
                      text("MyBank", 50),
                      text("BankNumber", 50),
                      text("Charter", 50),
                      text("Contract", 50),
                      // Document pictures, the files' bytes.
                      blob("hkb"),
                      blob("sfz"),
                      blob("jsz"),
                      blob("zp")},
                     {{QStringLiteral("ux_customer_number"), {QStringLiteral("CustomerNumber")}, true},
                      {QStringLiteral("ix_customer_rshop"), {QStringLiteral("RShop")}}}});

    // One member account per customer number.
    schema.addTable({QStringLiteral("jf"),
                     {id("ID"),
                      notNull(text("CustomerNumber", 50)),
                      notNull(withDefault(money("ZHYE"), "0")),
                      notNull(withDefault(number("JF"), "0")),
                      // The account password's hashed form; NULL until one is set, and
                      // an account without one cannot pay.
                      text("MM", 255),
                      // Fields of a points spending; nothing writes them yet.
                      number("JF1"),
                      number("JF2"),
                      text("XFFS", 50),
                      money("Price"),
                      text("MC", 100),
                      text("BH", 50),
                      datetime("DateOn")},
                     {{QStringLiteral("ux_jf_number"), {QStringLiteral("CustomerNumber")}, true}}});
}

}  // namespace zarv::deploy

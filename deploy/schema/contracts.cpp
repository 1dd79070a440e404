// What belongs to a contract beside its hire and fee rows: the pledge kinds of
// the contract dialogs, receipts, payment reminders, deposits held against
// traffic violations, inquiries about overdue contracts, and the points rate.
// Contract numbers are kept whole (up to 66 characters) in every table.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(contracts) {
    using namespace col;
    // The kinds of document a customer may leave as security, in the order the dialogs list them.
    schema.addTable({QStringLiteral("pawn"), {id("PawnID"), text("PawnName", 50)}});
    schema.addSeed({1, QStringLiteral("pawn"),
                    {QStringLiteral("INSERT INTO pawn (PawnName) VALUES ('身份证')"),
                     QStringLiteral("INSERT INTO pawn (PawnName) VALUES ('驾驶证')"),
                     QStringLiteral("INSERT INTO pawn (PawnName) VALUES ('户口本')"),
                     QStringLiteral("INSERT INTO pawn (PawnName) VALUES ('护照')"),
                     QStringLiteral("INSERT INTO pawn (PawnName) VALUES ('营业执照')")}});

    // One receipt per payment taken; BH is the contract number, CusBH the customer number.
    schema.addTable({QStringLiteral("skjl"),
                     {id("skjlID"),
                      text("Employee", 30),
                      datetime("DateOn"),
                      money("sk"),
                      money("zl"),
                      text("SKFS", 100),
                      text("CusBH", 100),
                      text("CusName", 100),
                      text("BH", 100),
                      text("JLJF", 100)},
                     {{QStringLiteral("ix_skjl_bh"), {QStringLiteral("BH")}},
                      {QStringLiteral("ix_skjl_cusbh"), {QStringLiteral("CusBH")}},
                      // The receipt lists run newest first, and by period.
                      {QStringLiteral("ix_skjl_dateon"), {QStringLiteral("DateOn")}, false, {}, 3}}});

    // An amount still owed on a contract (HTBH); open while status is empty and YK above 0.
    // DateOn is when it falls due, FKSJ when the payment of the row (JK) was taken; rows
    // stored before FKSJ have none.
    schema.addTable({QStringLiteral("fktx"),
                     {id("FKTXID"),
                      text("HTBH", 100),
                      money("JK"),
                      money("YK"),
                      datetime("DateOn"),
                      text("Descri", 200),
                      text("FKFS", 50),
                      text("BH", 50),
                      text("MC", 50),
                      text("Phone", 50),
                      text("SN", 50),
                      text("status", 20),
                      since(7, datetime("FKSJ"))},
                     {{QStringLiteral("ix_fktx_htbh"), {QStringLiteral("HTBH")}},
                      {QStringLiteral("ix_fktx_bh"), {QStringLiteral("BH")}},
                      // The payment records run newest first.
                      {QStringLiteral("ix_fktx_dateon"), {QStringLiteral("DateOn")}, false, {}, 3}}});

    // The deposit held back at a settlement against traffic violations; held while tk is empty.
    schema.addTable({QStringLiteral("dzyj"),
                     {id("DZYJID"),
                      text("HTBH", 100),
                      text("BH", 250),
                      datetime("DateOn"),
                      datetime("DateOff"),
                      text("MC", 50),
                      money("yj"),
                      text("Descri", 100),
                      text("SN", 100),
                      money("tk"),
                      datetime("tksj"),
                      text("wz", 250),
                      text("status", 20)},
                     {{QStringLiteral("ix_dzyj_htbh"), {QStringLiteral("HTBH")}},
                      {QStringLiteral("ix_dzyj_bh"), {QStringLiteral("BH")}}}});

    // An inquiry made about an overdue contract.
    schema.addTable({QStringLiteral("ask"),
                     {id("AskID"),
                      text("PactID", 100),
                      integer("CustomerID"),
                      integer("VehicleItemID"),
                      text("AskModal", 50),
                      text("Reson", 100),
                      text("Descri", 100),
                      text("EmployeeName", 30),
                      datetime("HappenDate")},
                     {{QStringLiteral("ix_ask_pactid"), {QStringLiteral("PactID")}}}});

    // Points given per yuan: one row; no points until head office sets a rate.
    schema.addTable({QStringLiteral("JFZHL"), {number("JFZHL")}});
    schema.addSeed({1, QStringLiteral("JFZHL"), {QStringLiteral("INSERT INTO JFZHL (JFZHL) VALUES (0)")}});
}

}  // namespace zarv::deploy

#pragma once
// A report family: one table of criterion x scope -> command, design and
// print-dialog row. The designs of a family share one list layout (caption,
// title, columns, totals). A criterion narrows by one value or by none and
// groups its rows by one field, written once for its commands and its
// designs; each of its members is the command (and the design, where one is
// built) of one date scope. From the one declaration come the commands, the
// designs and the rows of the print dialog that takes the family
// (PrintDialog.h).
//
//   Family f{kEnv1, "车辆维修表", {column("车牌号", "SerialNumber"), ...}, {count("dateoff", "维修记录数：")}};
//   f.dates("DateOff", "DateOff1", "DateOff2");
//   f.criteria = {
//       {.value = "RepairShopName text 30", .groupField = "repairshopname", .groupCaption = "修理厂名",
//        .members = {{Scope::All, "FixHisByRepairShop_Grouping", "FixHisByRepairShop", "drpFixHisByRepairSop"},
//                    {Scope::After, "FixHisByRepairShopD_Grouping", "FixHisByRepairShopD", "drpFixHisByRepairSopD"},
//                    ...}},
//       ...};
//   addFamily(library, f);
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/Scope.h"
#include "platform/report/Builders.h"
#include "platform/report/Commands.h"
#include "platform/report/Library.h"

namespace zarv::reports {

using db::Scope;

// Where a print dialog takes a command's value from.
enum class ArgKind {
    PickerText,  // the text of the criterion's picker, unchanged
    AfterDate,   // the date picker of the after scope
    BeforeDate,  // the date picker of the before scope
    FromDate,    // the from and to pickers of the between scope
    ToDate,
    Today,
    TodayYear,
    TodayMonth,
    TodayDay,
    Fixed,
};

struct ArgDef {
    ArgKind kind;
    QVariant value;  // Fixed
};

// One criterion x scope: its command and the design that prints it.
struct Member {
    Scope scope = Scope::All;
    QString command;
    QString procedure;
    QString design;  // empty: a command that no design prints (yet)
    QString params;  // in call order ("DateOff date, VehicleName text 30") where not the value, then the dates
    QString title;   // the printed title, where not the family's
    std::vector<ArgDef> args;  // where a dialog passes other than the value and the scope's dates
    std::function<void(report::ListDef&)> adjust;  // what this design alone does otherwise
};

struct Criterion {
    QString value;       // the parameter of the value it narrows by, "RepairShopName text 30"; empty: none
    QString groupField;  // the field its commands group by and its designs' group footers print; empty: flat
    QString groupCaption;
    std::vector<Member> members;
    std::vector<report::Total> groupTotals;
    std::vector<report::Column> columns;  // empty: the family's
    QString environment;                  // empty: the family's
    QString caption;                      // its designs' preview title; empty: the family's
    QString title;                        // their printed title where not the caption
    std::vector<report::Field> fields;    // a record design's fields, in place of the columns

    // A criterion of one member prints it whatever scope is chosen.
    bool dated() const { return members.size() > 1; }
};

struct Family {
    QString environment;
    QString caption;  // every design's preview title, and its printed title
    std::vector<report::Column> columns;
    std::vector<report::Total> totals;
    std::vector<Criterion> criteria;
    QString date = QStringLiteral("DateOff");  // the date parameter of a scope of one date
    QString from = QStringLiteral("DateOff1");  // and of the between scope
    QString to = QStringLiteral("DateOff2");
    int width = 10000;  // of its list designs, in twips

    Family& dates(const char* one, const char* first, const char* second);

    report::CommandDef command(const Criterion& c, const Member& m) const;
    // The design of a member that has one.
    std::optional<report::Design> design(const Criterion& c, const Member& m) const;
    // What a print dialog passes, in the command's order.
    std::vector<ArgDef> args(const Criterion& c, const Member& m) const;
    QString environmentOf(const Criterion& c) const { return c.environment.isEmpty() ? environment : c.environment; }
};

// The family's commands and designs into the library.
void addFamily(report::Library& library, const Family& f);

}  // namespace zarv::reports

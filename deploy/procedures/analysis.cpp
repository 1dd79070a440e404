// Procedures of the cost and income analysis: rental income by key, the
// expenses of each cost kind per plate, the seven sums of the operating
// analysis, and the report rows each print stores.
//
// What is counted, once for every family (the ledger column a kind shares is
// in brackets):
//   rent       settled contracts ("完成") by their settlement (hire.DateOff); the rent
//              side of the fee row: rent, overtime, distance, driver, delivery and the
//              first further fee (ZJ)
//   repair     completed repairs by their completion, FeeFix (feefix)
//   fuel       refuellings by their time, ZongE (fee)
//   insurance  policies by their purchase (DateOn), Price (bxf)
//   other      other fees by their day, Fee (fee)
//   parts      parts issued to a vehicle by the day of issue, the piece's Price (no ledger column)
//   accidents  accidents by their time, ZF less CE, and violations by theirs, WZJE
//              less SKJE (feefix)
// A scope from a date counts from that moment on; between two dates from the
// first through the second, a day given alone or at midnight whole. A NULL
// amount adds nothing and a NULL key reads as empty; keys that the engine
// compares as equal, blanks around them aside, give one row, in key order.
// Counts come as whole numbers, totals as exact text with two places.
#include <QHash>
#include <QThreadStorage>
#include <QUuid>

#include <algorithm>

#include "Analysis.h"
#include "ProcedureValues.h"

namespace zarv::db {

namespace {

// Where the documents of a kind are: one statement part per table of documents.
struct Source {
    const char* from;     // FROM and joins, with the vehicle as vi where it has one
    const char* where;    // what every document of the kind meets
    const char* vehicle;  // its vehicle ID, nullptr when it names its plate itself
    const char* plate;    // the plate
    const char* date;
    const char* amount;
};

const Source kRent{"hire h LEFT JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                   "LEFT JOIN hirefee f ON f.HireID = h.HireID",
                   "h.Status = '完成'", "h.VehicleItemID", "vi.SerialNumber", "h.DateOff",
                   "COALESCE(f.HireFee, 0) + COALESCE(f.TFee, 0) + COALESCE(f.DFee, 0) + COALESCE(f.DriverFee, 0) + "
                   "COALESCE(f.SCF, 0) + COALESCE(f.BZF1, 0)"};
const Source kFix{"fix x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID", "x.DateOff IS NOT NULL",
                  "x.VehicleItemID", "vi.SerialNumber", "x.DateOff", "x.FeeFix"};
const Source kOil{"AddOil x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID", "1 = 1",
                  "x.VehicleItemID", "vi.SerialNumber", "x.DateOn", "x.ZongE"};
const Source kSafety{"BuySafety x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID", "1 = 1",
                     "x.VehicleItemID", "vi.SerialNumber", "x.DateOn", "x.Price"};
const Source kOther{"otherfee x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID", "1 = 1",
                    "x.VehicleItemID", "vi.SerialNumber", "x.DatePut", "x.Fee"};
const Source kParts{"fittingsuse x LEFT JOIN fittingsitem i ON i.FittingsItemID = x.FittingsItemID "
                    "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID",
                    "1 = 1", "x.VehicleItemID", "vi.SerialNumber", "x.PutDate", "i.Price"};
const Source kAccident{"accident x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID", "1 = 1",
                       "x.VehicleItemID", "vi.SerialNumber", "x.HappenDate",
                       "CASE WHEN x.ZF IS NULL AND x.CE IS NULL THEN NULL ELSE COALESCE(x.ZF, 0) - COALESCE(x.CE, 0) END"};
const Source kViolation{"wz x", "1 = 1", nullptr, "x.SN", "x.DateOn",
                        "CASE WHEN x.WZJE IS NULL AND x.SKJE IS NULL THEN NULL ELSE "
                        "COALESCE(x.WZJE, 0) - COALESCE(x.SKJE, 0) END"};

struct Kind {
    std::vector<const Source*> sources;
};
const Kind kRentKind{{&kRent}}, kFixKind{{&kFix}}, kOilKind{{&kOil}}, kSafetyKind{{&kSafety}},
    kOtherKind{{&kOther}}, kPartsKind{{&kParts}}, kAccKind{{&kAccident, &kViolation}};

enum class Dates { All, From, Between };

// The date parameters a scope declares: none, `<p>`, or `<p>1` and `<p>2`.
QStringList dateParams(Dates d, const char* p) {
    const QString name = QLatin1String(p);
    switch (d) {
        case Dates::All:
            return {};
        case Dates::From:
            return {name};
        case Dates::Between:
            return {name + u'1', name + u'2'};
    }
    return {};
}

// What the statement selects by: the key (nullptr: one sum of everything) and the joins it needs.
struct Key {
    const char* expr;
    const char* joins;
};

// The statement of a kind: one grouped part per source, their rows together. The
// period's bounds are :ScopeFrom and :ScopeTo, the plate :OnePlate.
QString statementText(const Kind& kind, const Key& key, Dates dates, bool onePlate) {
    QString scope;
    if (dates != Dates::All) scope = QStringLiteral(" AND %1 >= :ScopeFrom");
    if (dates == Dates::Between) scope += QStringLiteral(" AND %1 < :ScopeTo");
    QStringList parts;
    for (const Source* s : kind.sources) {
        const QString keyExpr = key.expr ? QString::fromUtf8(key.expr).replace(QStringLiteral("{plate}"),
                                                                               QLatin1String(s->plate))
                                         : QString();
        QString sql = QStringLiteral("SELECT %1COUNT(*) AS n, SUM(%2) AS t FROM %3%4 WHERE %5")
                          .arg(key.expr ? keyExpr + QStringLiteral(" AS k, ") : QString(), QLatin1String(s->amount),
                               QLatin1String(s->from), key.joins ? QLatin1String(key.joins) : QLatin1String(""),
                               QString::fromUtf8(s->where));
        if (onePlate)
            sql += s->vehicle ? QStringLiteral(" AND %1 IN (SELECT VehicleItemID FROM vehicleitem "
                                               "WHERE SerialNumber = :OnePlate)")
                                    .arg(QLatin1String(s->vehicle))
                              : QStringLiteral(" AND %1 = :OnePlate").arg(QLatin1String(s->plate));
        if (!scope.isEmpty()) sql += scope.arg(QLatin1String(s->date));
        if (key.expr) sql += QStringLiteral(" GROUP BY ") + keyExpr;
        parts << sql;
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

// The values of statementText's placeholders from the call's arguments.
QVariantHash statementValues(ProcedureCall& call, Dates dates, const QStringList& params, bool onePlate) {
    QVariantHash values;
    if (dates != Dates::All) {
        const DateText first = *readWhen(call, qPrintable(params[0]), QStringLiteral("起始日期"), true);
        values.insert(QStringLiteral("ScopeFrom"), rangeStart(first));
        if (dates == Dates::Between) {
            const DateText last = *readWhen(call, qPrintable(params[1]), QStringLiteral("终止日期"), true);
            values.insert(QStringLiteral("ScopeTo"), rangeEnd(last));
        }
    }
    if (onePlate) values.insert(QStringLiteral("OnePlate"), text(call, "SerialNumber"));
    return values;
}

// Each member procedure's statement, by its name in lower case.
QHash<QString, QString>& statements() {
    static QHash<QString, QString> byName;
    return byName;
}

// The statement of the procedure `name`, kept for analysisStatement().
QString keptStatement(const QString& name, const Kind& kind, const Key& key, Dates dates, bool onePlate) {
    const QString sql = statementText(kind, key, dates, onePlate);
    statements().insert(name.toLower(), sql);
    return sql;
}

struct Sum {
    QString key;
    qint64 count = 0;
    Decimal total;
};

// Orders two keys as a.compare(b, Qt::CaseInsensitive) does, Latin letters folded
// here and the rest of the work left to it only where they differ beyond Latin.
int compareKeys(const QString& a, const QString& b) {
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t p = x[i].unicode(), q = y[i].unicode();
        if (p == q) continue;
        if (p >= 0x80 || q >= 0x80) return a.compare(b, Qt::CaseInsensitive);
        if (p >= u'A' && p <= u'Z') p += u'a' - u'A';
        if (q >= u'A' && q <= u'Z') q += u'a' - u'A';
        if (p != q) return p < q ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Folds each key into the row before it where the two are equal but for case, for as
// long as the keys rise; false where one falls, with the rows before it folded and
// those from it on as read.
bool foldRising(std::vector<Sum>& rows) {
    if (rows.empty()) return true;
    auto last = rows.begin();
    for (auto s = last + 1; s != rows.end(); ++s) {
        const int order = compareKeys(last->key, s->key);
        if (order > 0) {
            rows.erase(last + 1, s);
            return false;
        }
        if (order == 0) {
            last->count += s->count;
            last->total += s->total;
        } else if (++last != s) {
            *last = std::move(*s);
        }
    }
    rows.erase(last + 1, rows.end());
    return true;
}

// The rows folded by key, blanks around it and Latin case aside, in key order.
std::vector<Sum> folded(RowSet& rows, bool keyed) {
    std::vector<Sum> read;
    const int k = rows.columnIndex(QStringLiteral("k")), n = rows.columnIndex(QStringLiteral("n")),
              t = rows.columnIndex(QStringLiteral("t"));
    for (; !rows.eof(); rows.moveNext()) {
        Sum s{keyed ? rows.value(k).toString().trimmed() : QString(), rows.value(n).toLongLong()};
        if (const std::optional<Decimal> d = Decimal::fromVariant(rows.value(t))) s.total = *d;
        read.push_back(std::move(s));
    }
    if (const std::optional<DbError> e = rows.readError()) throw *e;
    // The engine mostly hands its groups over in key order already. Otherwise sorted, keys
    // equal but for case side by side in the order read, each run one row under the key
    // read first (a run folded before the sort stays ahead of the rest of it).
    if (!foldRising(read)) {
        std::stable_sort(read.begin(), read.end(),
                         [](const Sum& a, const Sum& b) { return compareKeys(a.key, b.key) < 0; });
        foldRising(read);
    }
    return read;
}

QString money(const Decimal& d) { return d.toFixed(2); }

// The folded rows as the columns key, count and total, each value made as it is read.
class SumRows final : public RowSet {
public:
    SumRows(QStringList columns, std::vector<Sum> sums) : names_(std::move(columns)), sums_(std::move(sums)) {}
    bool eof() const override { return pos_ >= sums_.size(); }
    void moveNext() override { ++pos_; }
    int columnCount() const override { return int(names_.size()); }
    QString columnName(int column) const override { return names_.value(column); }
    QVariant value(int column) const override {
        if (eof()) return {};
        const Sum& s = sums_[pos_];
        switch (column) {
            case 0:
                return s.key;
            case 1:
                return QString::number(s.count);
            case 2:
                return money(s.total);
        }
        return {};
    }

private:
    QStringList names_;
    std::vector<Sum> sums_;
    size_t pos_ = 0;
};

// A family member's procedure: its name, its parameters, and the columns it answers with.
void addGrouped(Catalog& catalog, const QString& name, const Kind& kind, const Key& key, Dates dates,
                const char* dateParam, const char* keyColumn, const char* countColumn, const char* totalColumn) {
    const QStringList params = dateParams(dates, dateParam);
    catalog.add({.name = name,
                 .params = params,
                 .body = [sql = keptStatement(name, kind, key, dates, false), dates, params, keyColumn, countColumn,
                          totalColumn](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const QVariantHash values = statementValues(call, dates, params, false);
                     return std::make_unique<SumRows>(
                         QStringList{QString::fromUtf8(keyColumn), QString::fromUtf8(countColumn),
                                     QString::fromUtf8(totalColumn)},
                         folded(*call.rows(sql, values), true));
                 },
                 .bodyOnlyReads = true});
}

// A sum of the operating analysis: for one plate (the plate last among the
// parameters) or the whole fleet; always one row.
void addSum(Catalog& catalog, const QString& name, const Kind& kind, Dates dates, const char* dateParam,
            bool onePlate, const char* sumColumn) {
    QStringList params = dateParams(dates, dateParam);
    const QStringList dated = params;
    if (onePlate) params << QStringLiteral("SerialNumber");
    catalog.add({.name = name,
                 .params = params,
                 .body = [sql = keptStatement(name, kind, {nullptr, nullptr}, dates, onePlate), dates, dated, onePlate,
                          sumColumn](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const QVariantHash values = statementValues(call, dates, dated, onePlate);
                     Decimal total;
                     for (const Sum& s : folded(*call.rows(sql, values), false)) total += s.total;
                     const QString column = QString::fromUtf8(sumColumn);
                     if (!onePlate)
                         return std::make_unique<MemoryRowSet>(QStringList{column},
                                                               QVector<QVector<QVariant>>{{money(total)}});
                     const QString plate = text(call, "SerialNumber");
                     return std::make_unique<MemoryRowSet>(QStringList{QStringLiteral("车牌号"), column},
                                                           QVector<QVector<QVariant>>{{plate, money(total)}});
                 },
                 .bodyOnlyReads = true});
}

struct Scope3 {
    const char* suffix;
    Dates dates;
};

// The desk a report row belongs to: one program's user-interface thread.
QString deskToken() {
    static QThreadStorage<QString> token;
    if (!token.hasLocalData()) token.setLocalData(QUuid::createUuid().toString(QUuid::WithoutBraces));
    return token.localData();
}

// The amounts of a report row, with the captions of the report that shows them.
const struct {
    const char* param;
    const char* caption;
} kReportAmounts[] = {{"HireIn", "租赁收入"}, {"OilOut", "加油支出"},   {"FixOut", "维修支出"},
                      {"SaftOut", "保险支出"}, {"OtherOut", "其他支出"}, {"FitOut", "零部支出"},
                      {"AccOut", "违章支出"},  {"YingLi", "毛利润"}};

}  // namespace

ZARV_PROCEDURES(analysis) {
    // --- Rental income by key: the procedure's date parameters are those its reports name ---
    struct Income {
        const char* stem;
        Key key;
        const char* column;
        const char* dateOne;  // of the from-date procedure
        const char* dateTwo;  // of the two-date procedure, without its digit
    };
    static const Income incomes[] = {
        {"InComeByVN", {"v.VehicleName", " LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID"}, "车辆名称", "DateOff",
         "DateOff"},
        {"InComeBySN", {"vi.SerialNumber", nullptr}, "车牌号", "DateM", "Date"},
        {"InComeByCu", {"c.CustomerName", " LEFT JOIN customer c ON c.CustomerID = h.CustomerID"}, "客户名称",
         "DateOff", "DateOff"},
        {"InComeByCuType", {"c.MyType", " LEFT JOIN customer c ON c.CustomerID = h.CustomerID"}, "客户类别",
         "DateOff", "DateOff"},
        {"InComeByHireModal", {"h.HireModal1", nullptr}, "租车模式", "DateOff", "DateOff"},
    };
    for (const Income& i : incomes) {
        const QString stem = QLatin1String(i.stem);
        addGrouped(catalog, stem, kRentKind, i.key, Dates::All, nullptr, i.column, "租赁记录数", "租金总额");
        addGrouped(catalog, stem + u'M', kRentKind, i.key, Dates::From, i.dateOne, i.column, "租赁记录数", "租金总额");
        addGrouped(catalog, stem + QStringLiteral("In"), kRentKind, i.key, Dates::Between, i.dateTwo, i.column,
                   "租赁记录数", "租金总额");
    }

    // --- Expenses of each kind per plate ---
    struct Expense {
        const char* stem;  // OutCome<stem>BySN
        const Kind* kind;
        const char* date;
        const char* count;
        const char* total;
    };
    static const Expense expenses[] = {
        {"Fix", &kFixKind, "DateOff", "维修记录数", "维修总额"},
        {"AddOil", &kOilKind, "dateon", "加油记录数", "油费总额"},
        {"Safety", &kSafetyKind, "DateOn", "保险记录数", "保费总额"},
        {"OtherFee", &kOtherKind, "dateput", "费用记录数", "费用总额"},
        {"Fitting", &kPartsKind, "DatePurchased", "费用记录数", "费用总额"},
        {"Accident", &kAccKind, "HappenDate", "费用记录数", "费用总额"},
    };
    static const Scope3 expenseScopes[] = {{"", Dates::All}, {"B", Dates::From}, {"In", Dates::Between}};
    for (const Expense& e : expenses)
        for (const Scope3& s : expenseScopes)
            addGrouped(catalog, QStringLiteral("OutCome%1BySN%2").arg(QLatin1String(e.stem), QLatin1String(s.suffix)),
                       *e.kind, {"{plate}", nullptr}, s.dates, e.date, "车牌号", e.count, e.total);

    // --- The seven sums of the operating analysis, for one plate or the fleet ---
    struct Figure {
        const char* stem;  // An<stem>BySN...
        const Kind* kind;
        const char* datePlate;  // the date parameter for one plate
        const char* dateFleet;  // and for the fleet
        const char* column;
    };
    static const Figure figures[] = {
        {"", &kRentKind, "DateOff", "DateOff", "租金总额"},
        {"Fix", &kFixKind, "DateOff", "DateOff", "维修费用总额"},
        {"AddOil", &kOilKind, "DateOn", "DateOn", "加油费用总额"},
        {"Safety", &kSafetyKind, "DateOn", "DateOn", "保险费用总额"},
        {"Other", &kOtherKind, "Fee", "DatePut", "其他费用总额"},
        {"Fitting", &kPartsKind, "DatePurchased", "DatePurchased", "部件费用总额"},
        {"Accident", &kAccKind, "HappenDate", "HappenDate", "违章事故费用总额"},
    };
    for (const Figure& f : figures)
        for (const Scope3& s : expenseScopes) {
            const QString stem = QStringLiteral("An%1BySN").arg(QLatin1String(f.stem));
            addSum(catalog, stem + QLatin1String(s.suffix), *f.kind, s.dates, f.datePlate, true, f.column);
            addSum(catalog, stem + u'A' + QLatin1String(s.suffix), *f.kind, s.dates, f.dateFleet, false, f.column);
        }

    // --- The report rows: each print stores one, tagged with its desk, and shows that one ---
    catalog.add({.name = QStringLiteral("AnDrpAdd"),
                 .params = names({"AnObject", "Start", "Endtime", "HireIn", "OilOut", "FixOut", "SaftOut", "OtherOut",
                                  "FitOut", "AccOut", "YingLi"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     for (const auto& amount : kReportAmounts)
                         asMoney(call, amount.param, QString::fromUtf8(amount.caption), false, Sign::Any);
                     call.exec(QStringLiteral(
                                   "INSERT INTO AnObject (AnObject, Start, Endtime, HireIn, OilOut, FixOut, SaftOut, "
                                   "OtherOut, FitOut, AccOut, YingLi, Desk, StoredAt) VALUES (:AnObject, :Start, "
                                   ":Endtime, :HireIn, :OilOut, :FixOut, :SaftOut, :OtherOut, :FitOut, :AccOut, "
                                   ":YingLi, :Desk, :StoredAt)"),
                               {{QStringLiteral("Desk"), deskToken()}, {QStringLiteral("StoredAt"), zarv::now()}});
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("AnDrpShow"),
                 .params = {},
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(
                         QStringLiteral("SELECT AnObject, Start, Endtime, HireIn, OilOut, FixOut, SaftOut, OtherOut, "
                                        "FitOut, AccOut, YingLi FROM AnObject WHERE AnObjectID = (SELECT "
                                        "MAX(AnObjectID) FROM AnObject WHERE Desk = :Desk)"),
                         {{QStringLiteral("Desk"), deskToken()}});
                 },
                 .bodyOnlyReads = true});
    catalog.add({QStringLiteral("AnDrpDelete"), {}, {{QStringLiteral("DELETE FROM AnObject")}}});
}

QString analysisStatement(const QString& procedure) {
    return statements().value(procedure.toLower());
}

}  // namespace zarv::db

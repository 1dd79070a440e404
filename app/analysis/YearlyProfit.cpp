/*
 * Works out the yearly figures of vehicles and the statement of a single one, with no access to
 * windows or the database. Texts from the query become a YearlyRow through yearlyRow, and totalRow
 * adds the rows up. The detail window later passes a row's displayed texts back to detailOf, which
 * therefore starts from amounts already rounded to two places. Text that can't be read as a number
 * ends the calculation with an AnalysisError naming the field, except for the price in detailOf.
 */
#include "app/analysis/YearlyProfit.h"

namespace zarv::app::analysis {

namespace {

Decimal valueOf(const QString& text, const char* what) {
    const QString t = text.trimmed();
    // Tested before parsing, so that a missing value counts as 0 and isn't reported as an error.
    if (t.isEmpty()) return {};
    const std::optional<Decimal> d = Decimal::parse(t);
    if (!d) throw AnalysisError(QStringLiteral("%1“%2”不是数字。").arg(QString::fromUtf8(what), t));
    return *d;
}

// Dividing by 1 serves only to round: 0.125 gives 0.12 and 0.135 gives 0.14.
Decimal toFen(const Decimal& d) { return *d.divided(Decimal::fromInt(1), 2, Rounding::HalfEven); }

}  // namespace

QStringList YearlyRow::texts() const {
    QStringList out{plate};
    for (const Decimal& d : figures) out << d.toFixed(2);
    return out;
}

const QStringList& yearlyHeaders() {
    // One entry more than YearlyRow::texts gives, because of the row number in front. The rest
    // must keep the order of YearlyColumn.
    static const QStringList headers{
        QStringLiteral("序号"),     QStringLiteral("车牌号"),     QStringLiteral("车辆价格"),
        QStringLiteral("新车购置税"), QStringLiteral("车辆上牌费"), QStringLiteral("配件费用"),
        QStringLiteral("车辆保险费"), QStringLiteral("维修保养费"), QStringLiteral("其他车辆费用"),
        QStringLiteral("营业税及附加"), QStringLiteral("贷款利息"), QStringLiteral("租金收入"),
        QStringLiteral("其他费用收入"),
    };
    return headers;
}

std::optional<Decimal> taxRate(const QString& text) { return Decimal::parse(text.trimmed()); }

YearlyRow yearlyRow(const YearlyInput& in, const Decimal& rate) {
    YearlyRow r;
    r.plate = in.plate;
    // figures has no place for the plate, hence the c - 1; Plate itself must not be passed.
    const auto at = [&r](YearlyColumn c) -> Decimal& { return r.figures[c - 1]; };
    at(Price) = valueOf(in.price, "车辆价格");
    at(Gzs) = valueOf(in.gzs, "新车购置税");
    at(Spf) = valueOf(in.spf, "车辆上牌费");
    at(Bjf) = valueOf(in.bjf, "配件费用");
    at(Bxf) = valueOf(in.bxf, "车辆保险费");
    at(FeeFix) = valueOf(in.feeFix, "维修保养费");
    at(Fee) = valueOf(in.fee, "其他车辆费用");
    at(Rent) = valueOf(in.zj, "租金收入");
    at(OtherIncome) = valueOf(in.qt, "其他费用收入");
    // Needs Rent, so it comes after it. A rent of 1000 at a rate of 5.5 gives 55.00.
    at(Tax) = *(at(Rent) * rate).divided(Decimal::fromInt(100), 2, Rounding::HalfEven);
    // With 12 periods, an amount of 10000 and a rate of 0.005 the interest is 13 x 10000 x 0.005 /
    // 2 = 325.00. Without a loan the empty amount makes it 0.
    const Decimal periods = valueOf(in.dkqs, "贷款期数") + Decimal::fromInt(1);
    const Decimal loan = periods * valueOf(in.dkje, "贷款金额") * valueOf(in.llv, "贷款利率");
    at(Interest) = *loan.divided(Decimal::fromInt(2), 2, Rounding::HalfEven);
    return r;
}

YearlyRow totalRow(const std::vector<YearlyRow>& rows) {
    YearlyRow t;
    t.plate = QStringLiteral("合计");
    for (const YearlyRow& r : rows)
        for (int i = 0; i < kYearlyFigures; ++i) t.figures[i] += r.figures[i];
    return t;
}

Decimal residualValue(const Decimal& price, int age) {
    // For a price of 100000, age 1 gives 60000, age 4 gives 0, and age 5 would give -20000 and is
    // raised to 0.
    const Decimal r = toFen(price * Decimal(2, 1) * Decimal::fromInt(4 - age));
    return r.isNegative() ? Decimal() : r;
}

Detail detailOf(DetailKind kind, const DetailInput& in) {
    // These columns start with the plate, so YearlyColumn is the index as it stands, without the c
    // - 1 of figures.
    const auto col = [&in](YearlyColumn c, const char* what) { return valueOf(in.columns.value(c), what); };
    Detail d;
    d.price = Decimal::parse(in.columns.value(Price).trimmed()).value_or(Decimal());
    d.gzs = col(Gzs, "新车购置税");
    d.spf = col(Spf, "车辆上牌费");
    d.bjf = col(Bjf, "配件");
    d.bxf = col(Bxf, "车辆保险费用");
    d.feeFix = col(FeeFix, "维修保养费");
    d.fee = col(Fee, "其他车辆费用");
    d.finance = col(Tax, "营业税及附加") + col(Interest, "贷款利息");
    d.rent = col(Rent, "租金收入");
    d.otherIncome = col(OtherIncome, "其他费用收入");
    // Checked before the division below. A total of 1000 over 3 vehicles gives a share of 333.33.
    if (in.vehicles <= 0) throw AnalysisError(QStringLiteral("没有车辆可分摊管理费用。"));
    d.feeShare = *valueOf(in.feeTotal, "管理费总计").divided(Decimal::fromInt(in.vehicles), 2, Rounding::HalfEven);
    const Decimal running = d.bxf + d.feeFix + d.fee + d.finance + d.feeShare;
    d.purchaseTotal = d.price + d.gzs + d.spf + d.bjf;
    if (kind == DetailKind::Profit) {
        bool ok = false;
        const int year = in.year.trimmed().toInt(&ok);
        if (!ok) throw AnalysisError(QStringLiteral("统计年份“%1”不是数字。").arg(in.year.trimmed()));
        // The age is a difference of calendar years: bought at any time in 2022, a vehicle is 2 in
        // 2024 and keeps 0.4 of its price.
        d.residual = residualValue(d.price, year - in.purchased.year());
        d.expenses = d.purchaseTotal + running;
        d.income = d.rent + d.otherIncome + d.residual;
    } else {
        // Gross margin charges a fifth of the purchase total, where profit charges all of it and
        // counts the residual value as income.
        d.depreciation = toFen(d.purchaseTotal * Decimal(2, 1));
        d.expenses = d.depreciation + running;
        d.income = d.rent + d.otherIncome;
    }
    d.net = d.income - d.expenses;
    // A net of 500 over expenses of 2000 yields 25.00; with expenses of 0 yield stays empty.
    if (!d.expenses.isZero())
        d.yield = (d.net * Decimal::fromInt(100)).divided(d.expenses, 2, Rounding::HalfEven);
    return d;
}

}  // namespace zarv::app::analysis

// Every data-access method of the library, from the one registry its tables
// fill: a procedure's parameters are the catalog's, by name, count and order;
// a text argument takes its parameter's size and is refused one character
// over it, naming the parameter (a silent command's caller sees no refusal);
// a number parameter refuses a text that is no number.
#include <gtest/gtest.h>

#include <QSet>

#include "data/ZarvDBCall.h"
#include "platform/db/Catalog.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {
namespace {

QString bare(const char* name) {
    QString n = QString::fromLatin1(name);
    if (n.startsWith(u'@')) n.remove(0, 1);
    return n.toLower();
}

bool isNumberType(db::ParamType t) {
    return t == db::ParamType::Integer || t == db::ParamType::Single || t == db::ParamType::Currency;
}

// An argument the method's code reads itself: one without a parameter of its
// own, or one whose parameter the code fills with a value it makes of it.
bool readByTheCode(const MethodEntry& m, size_t i) {
    return m.args[i] == ArgKind::Value && (!m.argParams[i].name || m.argParams[i].derived);
}

// The arguments of a call in which only argument `at` is unusual: texts empty,
// numbers 1, dates a day, and those the code reads itself `own`.
QVariantList argsWith(const MethodEntry& m, size_t at, const QVariant& value, const QVariant& own = QString()) {
    QVariantList a;
    for (size_t i = 0; i < m.args.size(); ++i) {
        const Param& p = m.argParams[i];
        if (i == at)
            a << value;
        else if (m.args[i] == ArgKind::Number)
            a << 1;
        else if (p.name && isNumberType(p.type))
            a << QStringLiteral("1");
        else if (p.name && p.type == db::ParamType::Date)
            a << QStringLiteral("2024-01-01");
        else if (readByTheCode(m, i))
            a << own;
        else
            a << QString();
    }
    return a;
}

// What the arguments the code reads itself are given as: empty, or "1" where
// the code cannot read them empty (a year, a month).
QVariant ownArguments(const MethodEntry& m) {
    bool any = false;
    for (size_t i = 0; i < m.args.size(); ++i) any = any || readByTheCode(m, i);
    if (!any) return QString();
    ZarvDBCall call;
    const db::DbError e = errorOf([&] { m.invoke(call, argsWith(m, m.args.size(), {})); });
    return e.number() == db::errc::TypeMismatch ? QVariant(QStringLiteral("1")) : QVariant(QString());
}

bool callable(const MethodEntry& m) {
    for (ArgKind k : m.args)
        if (k == ArgKind::Other) return false;
    return true;
}

TEST(MethodRegistry, NamesEveryMethodOnceWithAParameterPerArgument) {
    QSet<QString> seen;
    ASSERT_FALSE(methodRegistry().empty());
    for (const MethodEntry& m : methodRegistry()) {
        EXPECT_FALSE(seen.contains(QLatin1String(m.name))) << m.name << " is registered twice";
        seen.insert(QLatin1String(m.name));
        EXPECT_EQ(m.args.size(), m.argParams.size()) << m.name << ": the table and the declaration differ";
        if (m.kind != MethodKind::Code) {
            EXPECT_EQ(m.def.params.size(), m.args.size()) << m.name << ": an argument without a parameter";
        }
    }
}

TEST(MethodRegistry, ProcedureParametersAreTheCatalogs) {
    for (const MethodEntry& m : methodRegistry()) {
        if (m.def.kind != db::CommandKind::StoredProcedure) continue;
        const db::Procedure* p = db::Catalog::instance().find(m.def.text);
        ASSERT_NE(p, nullptr) << m.name << ": no procedure " << qPrintable(m.def.text);
        QStringList mine;
        for (const Param& q : m.def.params) mine << bare(q.name);
        QStringList theirs;
        for (const QString& n : p->params) theirs << n.toLower();
        EXPECT_EQ(mine.join(u','), theirs.join(u',')) << m.name << " -> " << qPrintable(p->name);
    }
}

class MethodParameters : public DataFixture {};

TEST_F(MethodParameters, TextsFitTheirSizeAndNumbersMustBeNumbers) {
    for (const MethodEntry& m : methodRegistry()) {
        if (!callable(m)) continue;
        const QVariant own = ownArguments(m);
        for (size_t i = 0; i < m.args.size(); ++i) {
            const Param& p = m.argParams[i];
            if (!p.name || p.derived || m.args[i] != ArgKind::Value) continue;
            const QString where = QStringLiteral("%1, argument %2 (%3)")
                                      .arg(QLatin1String(m.name))
                                      .arg(i + 1)
                                      .arg(QLatin1String(p.name));
            const QString named = QStringLiteral("参数 %1 ").arg(QLatin1String(p.name));
            ZarvDBCall call;
            const auto run = [&](const QVariant& value) {
                return errorOf([&] { m.invoke(call, argsWith(m, i, value, own)); });
            };
            // A silent command keeps a refusal from its caller.
            const bool silent = m.def.flags & (SilentSetup | SilentWrite);
            const auto expectRefused = [&](const db::DbError& e, int code) {
                if (silent) {
                    EXPECT_EQ(e.number(), 0) << qPrintable(where) << ": " << qPrintable(e.description());
                    return;
                }
                EXPECT_EQ(e.number(), code) << qPrintable(where);
                EXPECT_TRUE(e.description().startsWith(named))
                    << qPrintable(where) << ": " << qPrintable(e.description());
            };
            if (db::isTextType(p.type) && p.size > 0) {
                // Digits, so that number and ID columns take the value that fits.
                expectRefused(run(QString(p.size + 1, u'1')), db::errc::ValueTooLong);
                const db::DbError fits = run(QString(p.size, u'1'));
                EXPECT_FALSE(fits.description().startsWith(named))
                    << qPrintable(where) << ": " << qPrintable(fits.description());
            } else if (isNumberType(p.type)) {
                expectRefused(run(QStringLiteral("十二")), db::errc::TypeMismatch);
                const db::DbError good = run(QStringLiteral("70001"));
                EXPECT_FALSE(good.description().startsWith(named))
                    << qPrintable(where) << ": " << qPrintable(good.description());
            }
        }
    }
}

}  // namespace
}  // namespace zarv::test

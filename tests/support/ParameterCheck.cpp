/*
 * Makes two calls for each checked argument, one with a value its parameter must refuse and one
 * with a value it must take, while the other arguments hold plain fillers. The outcome is read
 * from the error the call ends with. The accepted value may still lead to an error for some other
 * reason, so only the start of that message is tested.
 */
#include "tests/support/ParameterCheck.h"

#include <gtest/gtest.h>

#include "tests/support/DataFixture.h"

namespace zarv::test {
namespace {

// The arguments of a call in which only argument `at` is unusual.
QVariantList argsWith(const MethodCase& m, size_t at, const QVariant& value, const QVariant& fixed) {
    // For parameters of kinds Text, Integer and Fixed with at = 1, the list is an empty text,
    // value, fixed.
    QVariantList a;
    for (size_t i = 0; i < m.params.size(); ++i) {
        const ParamKind k = m.params[i].kind;
        a << (i == at           ? value
              : k == Text       ? QVariant(QString())
              : k == Fixed      ? fixed
                                : QVariant(QStringLiteral("1")));
    }
    return a;
}

}  // namespace

void checkEachParameter(const std::vector<MethodCase>& cases, const QVariant& fixed) {
    for (const MethodCase& m : cases) {
        for (size_t i = 0; i < m.params.size(); ++i) {
            const Param& p = m.params[i];
            const QString where =
                QStringLiteral("%1, argument %2 (%3)").arg(QLatin1String(m.method)).arg(i + 1).arg(QLatin1String(p.name));
            // The space at the end closes the name, so a message about a parameter AB isn't taken
            // for one about A.
            const QString named = QStringLiteral("参数 %1 ").arg(QLatin1String(p.name));
            ZarvDBCall call;
            const auto run = [&](const QVariant& value) {
                return errorOf([&] { m.call(call, argsWith(m, i, value, fixed)); });
            };
            if (p.kind == Text) {
                // Digits, so that number and ID fields take the value that fits.
                const db::DbError over = run(QString(p.size + 1, u'1'));
                EXPECT_EQ(over.number(), db::errc::ValueTooLong) << qPrintable(where);
                EXPECT_TRUE(over.description().startsWith(named)) << qPrintable(where) << ": " << qPrintable(over.description());
                // For a size of 10, the call before had eleven digits and this one has ten, the
                // longest text that fits.
                const db::DbError fits = run(QString(p.size, u'1'));
                EXPECT_FALSE(fits.description().startsWith(named)) << qPrintable(where) << ": " << qPrintable(fits.description());
            } else if (p.kind == Integer || p.kind == Number) {
                // Twelve in Chinese characters: a number to a reader, but not to a conversion that
                // expects digits.
                const db::DbError bad = run(QStringLiteral("十二"));
                EXPECT_EQ(bad.number(), db::errc::TypeMismatch) << qPrintable(where);
                EXPECT_TRUE(bad.description().startsWith(named)) << qPrintable(where) << ": " << qPrintable(bad.description());
                const db::DbError good = run(QStringLiteral("70001"));
                EXPECT_FALSE(good.description().startsWith(named)) << qPrintable(where) << ": " << qPrintable(good.description());
            }
        }
    }
}

}  // namespace zarv::test

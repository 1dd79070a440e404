/*
 * Compares a subsystem's entries in the method registry with a table written by hand. The entries
 * are counted first, then each row is looked up by name and its kind, command and parameters are
 * compared, the parameters as one line of text. The count catches a registered method that the
 * table lacks, the look-up a row that nothing registers.
 */
#include "tests/support/MethodTables.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "data/frame/MethodTable.h"

namespace zarv::test {

namespace {

QString typeName(db::ParamType t) {
    switch (t) {
        case db::ParamType::Integer:
            return QStringLiteral("int");
        case db::ParamType::Single:
            return QStringLiteral("single");
        case db::ParamType::Date:
            return QStringLiteral("date");
        case db::ParamType::Char:
            return QStringLiteral("c");
        case db::ParamType::VarChar:
            return QStringLiteral("v");
        case db::ParamType::WChar:
            return QStringLiteral("w");
        case db::ParamType::VarWChar:
            return QStringLiteral("vw");
        default:
            // A type without a short name shows as its number, which the failure message then
            // prints.
            return QString::number(int(t));
    }
}

}  // namespace

QString describedParams(const MethodEntry& m) {
    QStringList out;
    // A parameter @A of type VarWChar and size 20 gives "@A vw 20". One without a name leaves "-"
    // in its place, so the later ones keep their positions.
    for (const Param& p : m.argParams)
        out << (p.name ? QStringLiteral("%1 %2 %3").arg(QLatin1String(p.name), typeName(p.type)).arg(p.size)
                       : QStringLiteral("-"));
    return out.join(QStringLiteral(", "));
}

void expectDeclared(const char* subsystem, const DeclaredMethod* table, std::size_t count) {
    int mine = 0;
    for (const MethodEntry& m : methodRegistry())
        if (QLatin1String(m.subsystem) == QLatin1String(subsystem)) ++mine;
    EXPECT_EQ(mine, int(count));
    for (std::size_t i = 0; i < count; ++i) {
        const DeclaredMethod& d = table[i];
        const MethodEntry* m = findMethod(QLatin1String(d.method));
        // Ends the whole check, not just this row, because the lines below read through m.
        ASSERT_NE(m, nullptr) << d.method;
        EXPECT_STREQ(m->subsystem, subsystem) << d.method;
        if (*d.command) {
            EXPECT_EQ(m->def.kind, db::CommandKind::StoredProcedure) << d.method;
            EXPECT_EQ(m->def.text, QLatin1String(d.command)) << d.method;
        } else {
            EXPECT_EQ(m->kind, MethodKind::Code) << d.method;
        }
        EXPECT_EQ(describedParams(*m), QLatin1String(d.params)) << d.method;
    }
}

}  // namespace zarv::test

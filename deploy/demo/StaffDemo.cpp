#include <QSqlQuery>

#include "data/users/PasswordHash.h"
#include "deploy/demo/Demo.h"
#include "deploy/demo/DemoParts.h"
#include "platform/db/Command.h"

namespace zarv::deploy {

// Demo staff for the administration: shop numbers and price coefficients, the
// tax rate and the driver fee, drivers with their statuses, and two users to
// try the shop rule with, a head-office manager and a branch clerk. Their
// password is given; without one they get no login.
void loadStaffDemo(db::Connection& c, const QString& pwd) {
    const auto run = [&](const QString& sql, const QVariantList& values) { db::runStatement(c, sql, values); };
    const char* const shops[][3] = {{"总部", "S00", "1"}, {"东城店", "S01", "1"}, {"西城店", "S02", "0.95"}, {"南城店", "S03", "1.1"}};
    for (const auto& s : shops)
        run(QStringLiteral("UPDATE RShop SET BH = ?, xs = ? WHERE RShopName = ?"),
            {QString::fromUtf8(s[1]), QString::fromUtf8(s[2]), QString::fromUtf8(s[0])});
    run(QStringLiteral("DELETE FROM sl"), {});
    run(QStringLiteral("INSERT INTO sl (sl) VALUES (17)"), {});
    run(QStringLiteral("DELETE FROM DriverFee"), {});
    run(QStringLiteral("INSERT INTO DriverFee (DriverFee) VALUES (80)"), {});
    const char* const drivers[][3] = {{"孙强", "东城店", "待命"}, {"周伟", "西城店", "出车"}, {"吴磊", "南城店", "休息"}};
    for (const auto& d : drivers)
        run(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, Sex, DPhone) "
                           "VALUES (?, ?, ?, '司机车管员', '男', '13911110000')"),
            {QString::fromUtf8(d[0]), QString::fromUtf8(d[1]), QString::fromUtf8(d[2])});

    QString manager, clerk;
    for (int i = 0; i < kRightCount; ++i)
        if (i != 53 && i != 54) manager += QStringLiteral(",%1,").arg(i);
    for (int i : {1, 8, 27, 28, 29, 34, 38, 39, 42, 44, 45, 46, 47, 61, 77, 78, 79, 144})
        clerk += QStringLiteral(",%1,").arg(i);
    const bool login = !pwd.trimmed().isEmpty();
    const QVariant stored = login ? QVariant(hashPassword(pwd)) : QVariant();
    const struct {
        const char* name;
        const char* shop;
        const char* post;
        const char* user;
        const QString& powers;
    } users[] = {{"钱经理", "总部", "店长", "manager", manager}, {"郑晓", "东城店", "业务接待", "clerk", clerk}};
    for (const auto& u : users)
        run(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, UserN, Password, Powers) "
                           "VALUES (?, ?, '在岗', ?, ?, ?, ?)"),
            {QString::fromUtf8(u.name), QString::fromUtf8(u.shop), QString::fromUtf8(u.post),
             login ? QString::fromLatin1(u.user) : QString(), stored, u.powers});
}

}  // namespace zarv::deploy

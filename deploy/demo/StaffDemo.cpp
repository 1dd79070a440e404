/*
 * Fills an existing database with demo data by plain SQL, each statement going through one helper
 * on the caller's connection. Shop rows are only updated by name, so they have to be there
 * beforehand, whereas the two single-value tables are emptied and refilled. Employee rows are
 * inserted last, first the drivers and then the two users, whose right lists and password hash are
 * worked out just before.
 */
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
    run(QStringLiteral("UPDATE RShop SET Address = '北京市东城区长安街 1 号', Phone = '01066668888' WHERE RShopName = '总部'"),
        {});
    // Emptying the table first leaves exactly one rate row however often the load runs; the fee
    // below is handled the same way.
    run(QStringLiteral("DELETE FROM sl"), {});
    run(QStringLiteral("INSERT INTO sl (sl) VALUES (17)"), {});
    run(QStringLiteral("DELETE FROM DriverFee"), {});
    run(QStringLiteral("INSERT INTO DriverFee (DriverFee) VALUES (80)"), {});
    const char* const drivers[][5] = {{"孙强", "东城店", "待命", "110101198204041111", "44"},
                                      {"周伟", "西城店", "出车", "110102198605052222", "40"},
                                      {"吴磊", "南城店", "休息", "110103198906063333", "37"}};
    // The fourth entry is bound twice, for License and for Card, so five entries fill six
    // placeholders.
    for (const auto& d : drivers)
        run(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, Sex, DPhone, License, Card, Age, "
                           "Phone, Address, Degreen) VALUES (?, ?, ?, '司机车管员', '男', '13911110000', ?, ?, ?, "
                           "'01066660002', '北京市朝阳区望京 8 号', '高中')"),
            {QString::fromUtf8(d[0]), QString::fromUtf8(d[1]), QString::fromUtf8(d[2]), QString::fromUtf8(d[3]),
             QString::fromUtf8(d[3]), QString::fromUtf8(d[4])});

    QString manager, clerk;
    // Each right number has a comma on both sides, so a search for ",1," cannot hit ",10,"; this
    // list starts ",0,,1,,2,".
    for (int i = 0; i < kRightCount; ++i)
        if (i != 53 && i != 54) manager += QStringLiteral(",%1,").arg(i);
    for (int i : {1, 8, 27, 28, 29, 34, 38, 39, 42, 44, 45, 46, 47, 61, 77, 78, 79, 144})
        clerk += QStringLiteral(",%1,").arg(i);
    // Trimming serves only this test: a password of blanks counts as none, but a real one is
    // hashed with its outer spaces. Without one both users are still inserted, with a null UserN
    // and Password.
    const bool login = !pwd.trimmed().isEmpty();
    const QVariant stored = login ? QVariant(hashPassword(pwd)) : QVariant();
    const struct {
        const char* name;
        const char* shop;
        const char* post;
        const char* user;
        // A reference, so manager and clerk have to outlive the array.
        const QString& powers;
        const char *sex, *card, *age;
    } users[] = {{"钱经理", "总部", "店长", "manager", manager, "男", "110101197507074444", "51"},
                 {"郑晓", "东城店", "业务接待", "clerk", clerk, "女", "110105199508085555", "31"}};
    for (const auto& u : users)
        run(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, UserN, Password, Powers, Sex, License, "
                           "Age, Phone, Address, Degreen) VALUES (?, ?, '在岗', ?, ?, ?, ?, ?, ?, ?, '01066660003', "
                           "'北京市西城区复兴门 2 号', '本科')"),
            {QString::fromUtf8(u.name), QString::fromUtf8(u.shop), QString::fromUtf8(u.post),
             login ? QString::fromLatin1(u.user) : QString(), stored, u.powers, QString::fromUtf8(u.sex),
             QString::fromLatin1(u.card), QString::fromLatin1(u.age)});
}

}  // namespace zarv::deploy

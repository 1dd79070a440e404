#include "tests/app/admin/AdminTest.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "app/main/PageList.h"
#include "app/main/frmMain.h"
#include "platform/db/Command.h"

namespace zarv::test {

int AdminTest::shop(const QString& name, const QString& number, const QString& phone) {
    // Head office is there from the start.
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM RShop WHERE RShopName = ?"), {name}).toInt() == 0)
        exec(QStringLiteral("INSERT INTO RShop (RShopName, xs) VALUES (?, '1')"), {name});
    exec(QStringLiteral("UPDATE RShop SET BH = ?, Phone = ? WHERE RShopName = ?"), {number, phone, name});
    return scalar(QStringLiteral("SELECT RShopID FROM RShop WHERE RShopName = ?"), {name}).toInt();
}

int AdminTest::employee(const QString& name, const QString& shopName, const QString& post, const QString& mobile) {
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, EType, DPhone, Status, Sex, UserN, Powers) "
                        "VALUES (?, ?, ?, ?, '在岗', '男', '', '')"),
         {name, shopName, post, mobile});
    return scalar(QStringLiteral("SELECT MAX(EmployeeID) FROM Employee")).toInt();
}

app::frmMain* AdminTest::open(const QString& shopName, std::initializer_list<int> missing) {
    main = mainFor(rightsText(missing), shopName);
    return main;
}

QString AdminTest::column(const char* list, int c) const {
    const app::RecordTableModel* m = main->list(QString::fromLatin1(list))->records();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, c);
    return out.join(u',');
}

void AdminTest::select(const char* list, int row) { main->list(QString::fromLatin1(list))->selectRow(row); }

void AdminTest::expectChecks(const std::function<std::unique_ptr<app::FormDialog>()>& open,
                             const std::function<void(app::FormDialog&)>& fill, const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.message);
        script->shown.clear();
        std::unique_ptr<app::FormDialog> d = open();
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        fill(*d);
        d->setText(c.field, QString::fromUtf8(c.value));
        d->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        QWidget* field = d->findChild<QWidget*>(QString::fromLatin1(c.field));
        EXPECT_TRUE(field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()));
    }
}

QStringList AdminTest::rowOf(const QString& sql, const QVariantList& values) const {
    auto c = raw();
    QSqlQuery q = db::runStatement(*c, sql, values);
    QStringList out;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i) out << q.value(i).toString();
    return out;
}

}  // namespace zarv::test

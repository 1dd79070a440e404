/*
 * Stores the rows the membership tests start from and reads back what the windows export or print.
 * Members are made through the customer fixture and then given a balance and password in a second
 * table, while reminders, deposits and blacklist entries all go through one general insert that
 * returns the ID. The two readers turn a workbook into its raw XML and a record design into PDF
 * bytes, so tests can search the output.
 */
#include "tests/app/members/MemberTest.h"

#include <QProcess>

#include "app/members/Receipt.h"
#include "app/reports/Reports.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"

namespace zarv::test {

// Clears the receipt folder a test may have set, so that it does not carry over into the next
// test, before the base fixture is taken down.
void MemberTest::TearDown() {
    app::members::setReceiptFolder(QString());
    CustomerTest::TearDown();
}

// The balance goes into customer.Account and jf.ZHYE, which have to agree at the start. The UPDATE
// relies on a jf row for this number existing once addCustomer() returns; without one it would
// change nothing.
int MemberTest::addMember(const QString& number, const QString& name, const QString& balance, const QVariant& password) {
    const int id = addCustomer(QStringLiteral("个人"), number, name, QStringLiteral("东城店"),
                               {{"CType", "普卡会员"}, {"Phone", "010-6655"}, {"DPhone", QVariant(QStringLiteral("1390000") + number.right(4))},
                                {"Account", QVariant(balance)}, {"Status", "使用"}, {"Address", "东城区1号"}});
    exec(QStringLiteral("UPDATE jf SET ZHYE = ?, MM = ? WHERE CustomerNumber = ?"), {balance, password, number});
    return id;
}

// A QVariantMap iterates in key order and keys() returns the same order, so each value lines up
// with its column. Table and column names are put into the SQL as text, so pass only fixed names;
// the values are bound.
int MemberTest::insert(const QString& table, const QString& idColumn, const QVariantMap& values) {
    QStringList marks;
    QVariantList args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        marks << QStringLiteral("?");
        args << it.value();
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, values.keys().join(u','), marks.join(u',')), args);
    // This is the new row's ID as long as IDs grow and nobody else inserts in between.
    return scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, table)).toInt();
}

// The customer name is made from the number, 客户C0002 for C0002, and is not the name given to
// addMember().
int MemberTest::addReminder(const QString& contract, const QString& number, const QString& owed, const QString& due) {
    return insert(QStringLiteral("fktx"), QStringLiteral("FKTXID"),
                  {{"HTBH", QVariant(contract)}, {"BH", QVariant(number)}, {"MC", QVariant(QStringLiteral("客户") + number)}, {"Phone", "010-1"}, {"SN", "京A1234"},
                   {"YK", QVariant(owed)}, {"JK", "0"}, {"DateOn", QVariant(due)}, {"FKFS", "现金"}});
}

int MemberTest::addDeposit(const QString& contract, const QString& number, const QString& held) {
    return insert(QStringLiteral("dzyj"), QStringLiteral("DZYJID"),
                  {{"HTBH", QVariant(contract)}, {"BH", QVariant(number)}, {"MC", QVariant(QStringLiteral("客户") + number)}, {"SN", "京B5678"}, {"YJ", QVariant(held)},
                   {"DateOn", "2026-05-01 09:00:00"}, {"DateOff", "2026-05-05 18:00:00"}});
}

// A null lifted date leaves DateOff and Employee null, which is an entry in force. With a date
// both are filled, and the entry counts as lifted.
int MemberTest::addEntry(const QString& number, const QString& reason, const QString& from, const QVariant& lifted) {
    return insert(QStringLiteral("hmd"), QStringLiteral("HMDID"),
                  {{"CustomerNumber", QVariant(number)}, {"Reason", QVariant(reason)}, {"ShenHe", "李审核"}, {"DateOn", QVariant(from)},
                   {"DateOff", lifted}, {"Employee", lifted.isNull() ? QVariant() : QVariant(QStringLiteral("王解除"))}});
}

// Needs the unzip program on the path; if it cannot start, the result is an empty string.
QString MemberTest::workbookText(const QString& path) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml"),
                                          QStringLiteral("xl/worksheets/sheet1.xml")});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The command has to run before its rows are read, and the environment is released only after
// rendering has used them. The print time is fixed, so the output does not depend on the clock.
QByteArray MemberTest::renderRecord(const char* design, const char* command, int id) {
    report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, reports::kEnv3);
    env.run(QString::fromLatin1(command), {id});
    const QByteArray pdf = report::renderPdf(*reports::library().design(QString::fromLatin1(design)),
                                             env.rows(QString::fromLatin1(command)), QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    report::DataEnvironment::release(reports::kEnv3);
    return pdf;
}

}  // namespace zarv::test

#pragma once
// Members with balances and passwords, reminders, deposits and blacklist
// entries made in code, a main window logged in over them, and the readers
// of what the windows wrote (a workbook's cells, a PDF's text).
#include "tests/app/customers/CustomerTest.h"

namespace zarv::test {

class MemberTest : public CustomerTest {
protected:
    void TearDown() override;

    // A customer with its member account holding `balance` in both places.
    int addMember(const QString& number, const QString& name, const QString& balance = QStringLiteral("0"),
                  const QVariant& password = QVariant());
    // A row of the table; returns the ID column's largest value.
    int insert(const QString& table, const QString& idColumn, const QVariantMap& values);
    int addReminder(const QString& contract, const QString& number, const QString& owed,
                    const QString& due = QStringLiteral("2026-06-01"));
    int addDeposit(const QString& contract, const QString& number, const QString& held);
    int addEntry(const QString& number, const QString& reason, const QString& from, const QVariant& lifted = {});
    QVariant value(const QString& sql, const QVariantList& args = {}) const { return scalar(sql, args); }
    double money(const QString& sql, const QVariantList& args = {}) const { return scalar(sql, args).toDouble(); }

    // The texts of an .xlsx written by an export (shared strings and cells).
    static QString workbookText(const QString& path);
    // A record print of the membership windows run for `id` and rendered to PDF.
    static QByteArray renderRecord(const char* design, const char* command, int id);
};

}  // namespace zarv::test

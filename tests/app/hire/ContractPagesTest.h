#pragma once
// The contract pages over a real database: an open contract of today's form
// (the odometer and fuel in CGLS and CYL, the daily rent and days in RZJ and
// ZCTS) in the east, one stored before RZJ and ZCTS (rent and days in CGLS and
// CYL, no rent paid) in the west, and a settled one with fees in the west.
#include <QHash>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "tests/app/hire/HireTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {

class ContractPages : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        contract(wang, east, "HT20240501090500", QVariant(), "8800", "40", 100, 3, 300);
        contract(li, west, "HT20240502100000", QVariant(), "120", "2", QVariant(), QVariant(), QVariant());
        contract(wang, west, "HT20240401080000", QStringLiteral("完成"), "5000", "30", 90, 2, 180);
    }

    void contract(int customer, int vehicle, const char* pact, const QVariant& status, const char* cgls, const char* cyl,
                  const QVariant& rzj, const QVariant& zcts, const QVariant& rent) {
        const QString p = QString::fromLatin1(pact);
        exec(QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, Pawn, DateOn, DateOffYuJu, CGLS, CYL, "
                            "HireModal, PCDD, Descriptio, Status, RZJ, ZCTS) VALUES (?, ?, ?, 'S-1', '2024-05-01 09:05:00', "
                            "'2024-05-04 09:05:00', ?, ?, '日租', '东城店', '', ?, ?, ?)"),
             {customer, vehicle, p, QString::fromLatin1(cgls), QString::fromLatin1(cyl), status, rzj, zcts});
        exec(QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee) SELECT HireID, 1000, ? FROM hire WHERE PactID = ?"),
             {rent, p});
    }

    QString column(int col, const char* list = "lstOnHire") const {
        const app::RecordTableModel& rows = *main->list(QString::fromLatin1(list))->records();
        QStringList texts;
        for (int r = 0; r < rows.rowCount(); ++r) texts << rows.text(r, col);
        return texts.join(u',');
    }

    QHash<QString, QString> exported(const QTemporaryDir& dir, const char* toolbar = "Toolbar11") {
        const QString file = dir.filePath(QString::fromLatin1(toolbar) + QStringLiteral(".xlsx"));
        script->files = {file};
        main->pageToolbarClicked(QString::fromLatin1(toolbar), 4);
        return readSheet(file);
    }
};

}  // namespace zarv::test

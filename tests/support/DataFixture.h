#pragma once
// What the data-access fixtures share: rows written past the procedures, row
// counts, the error a call throws and records in their common form.
#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <vector>

#include "data/ZarvDBCall.h"
#include "platform/db/DbError.h"
#include "tests/support/DbTest.h"

namespace zarv::test {

class DataFixture : public DbTest {
protected:
    // A row written past the procedures, values bound as given (blanks stay).
    void insert(const QString& table, const QVariantHash& columns) const;
    int count(const QString& table, const QString& where = QString(), const QVariantList& values = {}) const;
};

// A copy of each record as its common form.
template <class R>
std::vector<Record> records(const Collection<R>& c) {
    return {c.begin(), c.end()};
}

// Desks working at the same moment: desk(i, go) runs for every i in a thread of its
// own; each prepares its work and calls go(), which waits until every desk has got
// there (or has given up), and then writes.
void atOnce(int desks, const std::function<void(int desk, const std::function<void()>& go)>& desk);

// The DbError a call throws, or number 0 when it throws none.
template <class F>
db::DbError errorOf(F&& f) {
    try {
        f();
    } catch (const db::DbError& e) {
        return e;
    }
    return db::DbError(0, QString());
}

// A read and the properties the record it looks at holds a value in: record `row`
// (from 0), or the last one.
struct FilledCase {
    FilledCase(const char* what, std::function<std::vector<Record>(ZarvDBCall&)> read, int row, QStringList filled)
        : what(what), read(std::move(read)), row(row), filled(std::move(filled)) {}
    FilledCase(const char* what, std::function<std::vector<Record>(ZarvDBCall&)> read, QStringList filled)
        : FilledCase(what, std::move(read), -1, std::move(filled)) {}
    const char* what;
    std::function<std::vector<Record>(ZarvDBCall&)> read;
    int row;
    QStringList filled;
};
// Runs every read on one object: none fails, and each record holds values in
// exactly its properties.
void expectFilled(const std::vector<FilledCase>& cases);

}  // namespace zarv::test

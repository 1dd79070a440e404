/*
 * Helpers for data-access tests: rows and counts through DbTest's raw SQL, a common start for
 * threads, and a check of which record properties are filled.
 */
#include "tests/support/DataFixture.h"

#include <latch>
#include <thread>

#include "tests/support/RecordTexts.h"

namespace zarv::test {

void DataFixture::insert(const QString& table, const QVariantHash& columns) const {
    QStringList names, marks;
    QVariantList values;
    // Names and values come from the same pass, so they match whatever order the hash yields.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')), values);
}

int DataFixture::count(const QString& table, const QString& where, const QVariantList& values) const {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(table, where.isEmpty() ? QString() : u" WHERE " + where),
                  values)
        .toInt();
}

void atOnce(int desks, const std::function<void(int, const std::function<void()>&)>& desk) {
    std::latch ready(desks);
    std::vector<std::thread> threads;
    for (int i = 0; i < desks; ++i)
        threads.emplace_back([&ready, &desk, i] {
            // Each desk must count down the latch exactly once. With three desks, if one fails
            // before go(), the count after its return releases the other two, which would
            // otherwise wait forever.
            bool arrived = false;
            desk(i, [&] {
                arrived = true;
                ready.arrive_and_wait();
            });
            if (!arrived) ready.count_down();
        });
    for (std::thread& t : threads) t.join();
}

void expectFilled(const std::vector<FilledCase>& cases) {
    ZarvDBCall call;
    for (const FilledCase& c : cases) {
        std::vector<Record> got;
        const db::DbError e = errorOf([&] { got = c.read(call); });
        ASSERT_EQ(e.number(), 0) << c.what << ": " << qPrintable(e.description());
        ASSERT_GT(int(got.size()), c.row) << c.what;
        // Needed for row -1, since a size of 0 passes the check above.
        ASSERT_FALSE(got.empty()) << c.what;
        QStringList want = c.filled;
        want.sort();
        EXPECT_EQ(filled(c.row < 0 ? got.back() : got[size_t(c.row)]), want) << c.what;
    }
}

}  // namespace zarv::test

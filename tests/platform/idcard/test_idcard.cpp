// The card reader over the simulated reader library: what a read gives, the
// failures by step, and where the photo goes.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/idcard/IdCardReader.h"

namespace zarv::idcard {
namespace {

// ZARV_SIM_READER must be a string literal holding the library's absolute path, since Reader is
// expected to refuse a bare file name.
const QString kSim = QStringLiteral(ZARV_SIM_READER);

TEST(IdCardReader, ReadsTheCardTextsAndThePhotoIntoMemory) {
    QTemporaryDir cwd;
    const QString before = QDir::currentPath();
    // The simulated library writes zp.bmp into the current folder, so the read runs in a temporary
    // one where a leftover photo can be detected.
    QDir::setCurrent(cwd.path());
    Reader r(kSim);
    ASSERT_TRUE(r.present()) << r.problem().toStdString();
    Card c;
    EXPECT_EQ(r.read(QStringLiteral("1001"), c), Status::Read);
    QDir::setCurrent(before);
    EXPECT_EQ(c.name, QStringLiteral("张三"));  // outer blanks dropped
    EXPECT_EQ(c.sex, QStringLiteral("男"));
    EXPECT_EQ(c.birthday, QStringLiteral("19850312"));
    EXPECT_EQ(c.address, QStringLiteral("北京市东城区东四大街1号"));
    EXPECT_EQ(c.idCode, QStringLiteral("110101198503120012"));
    EXPECT_TRUE(c.photo.startsWith("BM"));
    // Nothing of the card is left in the folder the program runs in.
    EXPECT_FALSE(QFileInfo::exists(cwd.filePath(QStringLiteral("zp.bmp"))));
    EXPECT_EQ(QDir::currentPath(), before);
}

// The steps run in order: port text, opening, reading. "abc" is no number and 70000 does not fit
// the library's short port, while 1002 fits but the simulator will not open it. One Reader serves
// all cases, so a failed read must not spoil a later one.
TEST(IdCardReader, FailsByStep) {
    struct Case {
        const char* port;
        bool card;
        Status status;
    } cases[] = {
        {"1001", true, Status::Read},          {"1000.6", true, Status::Read},  // rounds to 1001
        {"abc", true, Status::PortError},      {"", true, Status::PortError},
        {"70000", true, Status::PortError},    {"1002", true, Status::InitFailed},
        {"1001", false, Status::ReadFailed},
    };
    Reader r(kSim);
    for (const Case& c : cases) {
        // The simulator withholds the card just for "none"; an empty value lets the read succeed.
        qputenv("ZARV_SIM_CARD", c.card ? "" : "none");
        Card card;
        // The old name shows that a failed read clears the card and leaves no earlier person's
        // data in it.
        card.name = QStringLiteral("old");
        EXPECT_EQ(r.read(QString::fromLatin1(c.port), card), c.status) << c.port;
        if (c.status != Status::Read) {
            EXPECT_TRUE(card.name.isEmpty()) << c.port;
        }
    }
    // The environment is shared by the whole process, so later tests would otherwise inherit the
    // "none" setting.
    qunsetenv("ZARV_SIM_CARD");
}

TEST(IdCardReader, NoReaderWithoutAnAbsoluteLibraryPath) {
    // An empty path, a relative name and an absolute path with no library behind it.
    for (const QString& path : {QString(), QStringLiteral("sim_termb.so"), QStringLiteral("/nonexistent/termb.so")}) {
        Reader r(path);
        EXPECT_FALSE(r.present()) << path.toStdString();
        EXPECT_FALSE(r.problem().isEmpty());
        Card c;
        // Reading without a library must report a status, not call into it.
        EXPECT_EQ(r.read(QStringLiteral("1001"), c), Status::NoReader);
    }
}

}  // namespace
}  // namespace zarv::idcard

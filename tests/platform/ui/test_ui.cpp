// Qt's own texts in Chinese, and where file dialogs open.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/ui/Ui.h"

namespace {

TEST(Chinese, StandardButtonsSpeakChinese) {
    // Asserted first, because without the translations each text comparison below would fail for
    // the same reason.
    ASSERT_TRUE(zarv::ui::useChinese()) << "Qt's Chinese translations are not installed";
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } cases[] = {{QDialogButtonBox::Ok, "确定"}, {QDialogButtonBox::Cancel, "取消"}, {QDialogButtonBox::Yes, "是"},
                 {QDialogButtonBox::No, "否"}};
    for (const auto& c : cases) {
        QDialogButtonBox box(c.button);
        // Takes away the shortcut marks. The "&" must go first: "是(&Y)" becomes "是(Y)", which only
        // then matches the "(Y)" to remove.
        EXPECT_EQ(box.button(c.button)->text().remove(u'&').remove(QStringLiteral("(Y)")).remove(QStringLiteral("(N)")),
                  QString::fromUtf8(c.text));
    }
}

TEST(FileDialogs, OpenInTheDocumentsFolderNeverTheWorkingFolder) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", QDir(home.path()).filePath(QStringLiteral("文档")).toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    // Asked of Qt after the variables are set, so the expected folder is the one Qt itself
    // resolves for this environment.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(docs);
    EXPECT_EQ(zarv::ui::dialogStart(), docs);
    // A bare file name is placed in the documents folder, while the absolute path below comes back
    // unchanged.
    EXPECT_EQ(zarv::ui::dialogStart(QStringLiteral("车辆信息表.xlsx")), QDir(docs).filePath(QStringLiteral("车辆信息表.xlsx")));
    EXPECT_EQ(zarv::ui::dialogStart(QStringLiteral("/tmp/a.pdf")), QStringLiteral("/tmp/a.pdf"));
    EXPECT_NE(zarv::ui::dialogStart(), QDir::currentPath());
}

}  // namespace

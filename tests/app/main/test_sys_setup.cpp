// The connection settings window.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/admin/frmSysSetup.h"
#include "platform/settings/Settings.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

using app::frmSysSetup;
using settings::kApp;
using settings::kApp1;
using settings::kSection;

QString mainValue(const char* key) {
    return settings::getSetting(kApp, kSection, QString::fromLatin1(key), QStringLiteral("<none>"));
}
// Reads the same key names as mainValue() but under the other application name, so a test can tell
// which tab was written.
QString exchangeValue(const char* key) {
    return settings::getSetting(kApp1, kSection, QString::fromLatin1(key), QStringLiteral("<none>"));
}
// The button is found by its object name, which must exist in the window, since findChild() gives
// null for an unknown name.
void click(frmSysSetup& w, const char* button) {
    QTest::mouseClick(w.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}
bool checked(frmSysSetup& w, const char* option) {
    return w.findChild<QRadioButton*>(QString::fromLatin1(option))->isChecked();
}

// GoogleTest builds a new fixture for each test, so the script is in place before the test body
// opens a window and goes away after it.
class SysSetupTest : public SettingsTest {
protected:
    ui::ScriptScope script;
};

// Starts with nothing stored, so the boxes show the built-in defaults, and then saves the main tab
// alone to see which keys that writes.
TEST_F(SysSetupTest, DefaultsAreShownAndStoredWithTheEmbeddedFileChosen) {
    frmSysSetup w;
    w.show();
    // Pairs of box index and expected text. Boxes 0, 1, 3, 4 and 5 are on the main tab; 9, 8, 7, 6
    // and 10 are on the exchange tab.
    const std::pair<int, const char*> shown[] = {{0, "127.0.0.1"}, {1, "1433"}, {3, "sa"},      {4, ""},
                                                 {5, ""},          {9, "127.0.0.1"}, {8, "1433"}, {7, "sa"},
                                                 {6, ""},          {10, "DaraVuzODA"}};
    for (const auto& [i, text] : shown) EXPECT_EQ(w.Text1(i)->text(), QString::fromLatin1(text)) << i;
    EXPECT_TRUE(checked(w, "Option3"));
    EXPECT_EQ(w.Text1(4)->echoMode(), QLineEdit::Password);

    click(w, "Command1");
    // Comparing the whole list also proves that saving shows this one message and no other.
    EXPECT_EQ(script->messageTexts(), QStringList{QStringLiteral("数据设置完成！")});
    EXPECT_EQ(mainValue("DB_lx"), QStringLiteral("FILE"));
    // None of the boxes checked above shows this name, yet saving the main tab writes it.
    EXPECT_EQ(mainValue("DB_Nam"), QStringLiteral("Zarv"));
    EXPECT_EQ(mainValue("DB_Address"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(mainValue("DB_Port"), QStringLiteral("1433"));
    EXPECT_EQ(mainValue("DB_Uid"), QStringLiteral("sa"));
    EXPECT_EQ(mainValue("DB_Pwd"), QString());
    EXPECT_EQ(mainValue("DB_erji"), QString());
    EXPECT_EQ(exchangeValue("DB_Nam"), QStringLiteral("<none>"));  // the other tab is not stored
    EXPECT_TRUE(w.isVisible());
}

// The stored type is matched without regard to case or outer spaces: "ip " selects Option1 and is
// written back as "IP". An empty value falls back to Option3 and is written as "FILE". A database
// name already stored must survive the save instead of being replaced by the default.
TEST_F(SysSetupTest, StoredChoiceIsShownAndKept) {
    struct Case {
        const char* stored;
        const char* option;
        const char* written;
    } cases[] = {{"IP", "Option1", "IP"}, {"ER", "Option2", "ER"}, {"FILE", "Option3", "FILE"},
                 {"ip ", "Option1", "IP"}, {"", "Option3", "FILE"}};
    for (const Case& c : cases) {
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_lx"), QString::fromLatin1(c.stored));
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), QStringLiteral("Shop7"));
        frmSysSetup w;
        // The window has not been shown yet, so the option must already be set when the
        // constructor returns.
        EXPECT_TRUE(checked(w, c.option)) << c.stored;
        click(w, "Command1");
        EXPECT_EQ(mainValue("DB_lx"), QString::fromLatin1(c.written)) << c.stored;
        EXPECT_EQ(mainValue("DB_Nam"), QStringLiteral("Shop7"));
    }
    // The last case left "FILE" stored, so "ER" can only come from the option selected here.
    frmSysSetup w;
    w.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
    click(w, "Command1");
    EXPECT_EQ(mainValue("DB_lx"), QStringLiteral("ER"));
}

// Both tabs are edited before either is saved, so a button that also wrote the other tab's values
// would be noticed. The outer spaces and the port that is not a number must come back unchanged.
TEST_F(SysSetupTest, EachTabStoresOnlyItsOwnValuesAsTyped) {
    frmSysSetup w;
    w.Text1(0)->setText(QStringLiteral(" db.example "));
    w.Text1(1)->setText(QStringLiteral("x5432"));  // stored as typed
    w.Text1(4)->setText(QStringLiteral("geheim"));
    w.Text1(9)->setText(QStringLiteral("10.0.0.9"));
    w.Text1(6)->setText(QStringLiteral("anders"));
    click(w, "Command5");
    EXPECT_EQ(exchangeValue("DB_Address"), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(exchangeValue("DB_Nam"), QStringLiteral("DaraVuzODA"));
    EXPECT_EQ(exchangeValue("DB_Pwd"), QStringLiteral("anders"));
    // Has to be checked before Command1 is clicked, because that click stores the main tab.
    EXPECT_EQ(mainValue("DB_Address"), QStringLiteral("<none>"));
    click(w, "Command1");
    EXPECT_EQ(mainValue("DB_Address"), QStringLiteral(" db.example "));
    EXPECT_EQ(mainValue("DB_Port"), QStringLiteral("x5432"));
    EXPECT_EQ(mainValue("DB_Pwd"), QStringLiteral("geheim"));
    // the passwords are in the secret store, not in the settings file
    QFile ini(settings::configDir() + QStringLiteral("/") + kApp + QStringLiteral(".ini"));
    // Must stop the test on failure: a file that could not be opened would read as empty, and the
    // check for the password would then pass without proving anything.
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("geheim"));
}

TEST_F(SysSetupTest, LeavingStoresNothingAndInitialisationOpensItsWindow) {
    frmSysSetup w;
    w.show();
    w.Text1(0)->setText(QStringLiteral("elsewhere"));
    QWidget* over = nullptr;
    // The opener is replaced by one that only records the parent it is given, so the real window
    // does not open. The earlier opener has to be put back, because the lambda refers to a local
    // variable of this test.
    const app::WindowOpener before = app::setWindowOpener(
        QStringLiteral("frmBackRest"), [&](const app::WindowContext& c) { over = c.parent; });
    click(w, "Command3");
    app::setWindowOpener(QStringLiteral("frmBackRest"), before);
    // The settings window must pass itself as the parent of the window it opens.
    EXPECT_EQ(over, &w);
    EXPECT_TRUE(script->messageTexts().isEmpty());
    click(w, "Command2");
    EXPECT_FALSE(w.isVisible());
    // The address typed above was never saved, neither by opening the other window nor by leaving.
    EXPECT_EQ(mainValue("DB_Address"), QStringLiteral("<none>"));
}

}  // namespace
}  // namespace zarv::test

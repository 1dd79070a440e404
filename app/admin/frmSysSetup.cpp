/*
 * Edits the connection settings of two databases, one per tab, and stores each tab only through
 * its own button. Both sets use the same key names and differ in the application they are stored
 * under. The constructor creates the fields, looks them up by name into an array indexed by the
 * number in their name, and then load() fills them. The main tab also chooses between an address,
 * a domain name and a local file, and carries along a database name it does not show as a field.
 */
#include "app/admin/frmSysSetup.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/main/Windows.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

using settings::kApp;
using settings::kApp1;
using settings::kSection;

// Reads under kApp, while exchangeSetting reads under kApp1. Keys such as DB_Port exist in both,
// so using the wrong helper would silently show the other database's value.
QString mainSetting(const char* key, const QString& def) {
    return settings::getSetting(kApp, kSection, QString::fromLatin1(key), def);
}
QString exchangeSetting(const char* key, const QString& def) {
    return settings::getSetting(kApp1, kSection, QString::fromLatin1(key), def);
}

// A tab: its fields over its buttons.
void page(QWidget* tab, QGridLayout* fields, QHBoxLayout* buttons) {
    // Makes the layout the tab's own; the stretch between fields and buttons holds the buttons at
    // the bottom.
    auto* v = new QVBoxLayout(tab);
    v->addLayout(fields);
    v->addStretch();
    v->addLayout(buttons);
}

}  // namespace

frmSysSetup::frmSysSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSysSetup"));
    setWindowTitle(QStringLiteral("系统参数设置"));
    setModal(true);

    using F = Field;
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));

    auto* local = new QWidget(tabs_);
    auto* lg = new QGridLayout;
    FormGrid l(form_, lg, 1);
    // The three radio buttons need the same parent, the tab: Qt makes radio buttons exclusive
    // among siblings, so checking one clears the others.
    option1_ = new QRadioButton(QStringLiteral("数据库服务器地址"), local);
    option1_->setObjectName(QStringLiteral("Option1"));
    l.add(option1_, form_.add({"", "Text1(0)"}, local));
    option2_ = new QRadioButton(QStringLiteral("二级域名"), local);
    option2_->setObjectName(QStringLiteral("Option2"));
    l.add(option2_, form_.add({"", "Text1(5)"}, local));
    option3_ = new QRadioButton(QStringLiteral("本机数据库文件"), local);
    option3_->setObjectName(QStringLiteral("Option3"));
    file_ = new QLabel(local);
    file_->setObjectName(QStringLiteral("lblFile"));
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l.add(option3_, file_);
    l.addAll({{"服务器端口", "Text1(1)"},
              {"数据库登录账号", "Text1(3)"},
              F{"数据库登录密码", "Text1(4)"}.password()});
    QPushButton* ok1 = button(QStringLiteral("确 定"), "Command1", local);
    QPushButton* quit1 = button(QStringLiteral("退 出"), "Command2", local);
    QPushButton* init = button(QStringLiteral("数据库初始化"), "Command3", local);
    QHBoxLayout* lb = buttonRow({ok1, quit1});
    // Position 0 puts the initialisation button to the left of the two that buttonRow has placed.
    lb->insertWidget(0, init);
    page(local, lg, lb);
    tabs_->addTab(local, QStringLiteral("本地数据库"));

    auto* remote = new QWidget(tabs_);
    auto* rg = new QGridLayout;
    // The numbers run in another order than the rows: 9 is the address, 8 the port, 7 the account
    // and 6 the password. The field without a caption, 10, holds the database name; load() and
    // storeExchange() rely on this mapping.
    FormGrid(form_, rg, 1).addAll({{"数据库服务器地址", "Text1(9)"},
                                   {"", "Text1(10)"},
                                   {"服务器端口", "Text1(8)"},
                                   {"数据库登录账号", "Text1(7)"},
                                   F{"数据库登录密码", "Text1(6)"}.password()});
    QPushButton* ok2 = button(QStringLiteral("确 定"), "Command5", remote);
    QPushButton* quit2 = button(QStringLiteral("退 出"), "Command4", remote);
    page(remote, rg, buttonRow({ok2, quit2}));
    tabs_->addTab(remote, QStringLiteral("远程数据库"));
    // No field for index 2: the database name is kept, not shown.
    for (int i = 0; i < 11; ++i)
        if (i != 2) text_[i] = form_.field(QStringLiteral("Text1(%1)").arg(i).toLatin1().constData());

    auto* top = new QVBoxLayout(this);
    top->addWidget(tabs_);

    connect(ok1, &QPushButton::clicked, this, &frmSysSetup::storeMain);
    connect(ok2, &QPushButton::clicked, this, &frmSysSetup::storeExchange);
    connect(quit1, &QPushButton::clicked, this, &QDialog::reject);
    connect(quit2, &QPushButton::clicked, this, &QDialog::reject);
    connect(init, &QPushButton::clicked, this, &frmSysSetup::openInitialisation);

    // Must follow the lookup of the fields above, since load() writes through those pointers.
    load();
    resize(480, 320);
}

QString frmSysSetup::embeddedFile() const {
    // A blank name falls back to Zarv. The name Zarv gives Zarv.db in the data directory, while an
    // absolute path is used as it stands, with no extension added.
    const QString name = keptName_.trimmed().isEmpty() ? QStringLiteral("Zarv") : keptName_.trimmed();
    return QDir::isAbsolutePath(name) ? name : QDir(settings::dataDir()).filePath(name + QStringLiteral(".db"));
}

void frmSysSetup::load() {
    tabs_->setCurrentIndex(0);
    text_[0]->setText(mainSetting("DB_Address", QStringLiteral("127.0.0.1")));
    text_[1]->setText(mainSetting("DB_Port", QStringLiteral("1433")));
    // Kept in a member because it has no field, and read before embeddedFile() is called below,
    // which builds the path from it.
    keptName_ = mainSetting("DB_Nam", QStringLiteral("Zarv"));
    text_[3]->setText(mainSetting("DB_Uid", QStringLiteral("sa")));
    text_[4]->setText(mainSetting("DB_Pwd", QString()));
    text_[5]->setText(mainSetting("DB_erji", QString()));
    // The choice in use, read as the connection reads it: anything but IP or ER
    // is the embedded file.
    const QString lx = mainSetting("DB_lx", QString()).trimmed().toUpper();
    (lx == QLatin1String("IP") ? option1_ : lx == QLatin1String("ER") ? option2_ : option3_)->setChecked(true);
    // Shows the path whichever option is checked, so it can be seen before the local file is
    // chosen.
    file_->setText(embeddedFile());

    text_[9]->setText(exchangeSetting("DB_Address", QStringLiteral("127.0.0.1")));
    text_[8]->setText(exchangeSetting("DB_Port", QStringLiteral("1433")));
    text_[7]->setText(exchangeSetting("DB_Uid", QStringLiteral("sa")));
    text_[6]->setText(exchangeSetting("DB_Pwd", QString()));
    text_[10]->setText(exchangeSetting("DB_Nam", QStringLiteral("DaraVuzODA")));
}

void frmSysSetup::storeMain() {
    const auto save = [](const char* key, const QString& value) {
        settings::saveSetting(kApp, kSection, QString::fromLatin1(key), value);
    };
    // All values are stored whatever option is checked, so the address and the domain name both
    // survive a change of choice.
    save("DB_Address", text_[0]->text());
    save("DB_Port", text_[1]->text());
    // Written back as loaded, blanks included; if the key was never stored, this writes the
    // default that load() took.
    save("DB_Nam", keptName_);
    save("DB_Uid", text_[3]->text());
    save("DB_Pwd", text_[4]->text());
    save("DB_erji", text_[5]->text());
    // Stores the words load() compares with: IP and ER select the first two options, and FILE,
    // being neither, brings back the third.
    save("DB_lx", option1_->isChecked()   ? QStringLiteral("IP")
                  : option2_->isChecked() ? QStringLiteral("ER")
                                          : QStringLiteral("FILE"));
    ui::info(this, QStringLiteral("数据设置完成！"));
}

void frmSysSetup::storeExchange() {
    const auto save = [](const char* key, const QString& value) {
        settings::saveSetting(kApp1, kSection, QString::fromLatin1(key), value);
    };
    save("DB_Address", text_[9]->text());
    save("DB_Port", text_[8]->text());
    // Here the name comes from a visible field and can be edited, unlike the kept name of the main
    // database.
    save("DB_Nam", text_[10]->text());
    save("DB_Uid", text_[7]->text());
    save("DB_Pwd", text_[6]->text());
    ui::info(this, QStringLiteral("数据设置完成！"));
}

// The window is opened by its registered name, so this dialog needs no header of it; the two must
// agree on the string.
void frmSysSetup::openInitialisation() { showWindow(this, QStringLiteral("frmBackRest"), QStringLiteral("数据库初始化")); }

ZARV_WINDOWS(sys_setup) { windows.add<frmSysSetup>("frmSysSetup"); }

}  // namespace zarv::app

/*
 * Holds three small windows: the company data kept in the settings, the about box, and the change
 * of the user's own password. The company data window reads and writes through one table of
 * setting keys and fields, without the database. The password window takes the user from the
 * session, checks the old password, compares the two new ones and only then stores.
 */
#include "app/admin/SystemWindows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ZarvVersion.h"
#include "app/admin/AdminPage.h"
#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "data/ZarvDBCall.h"
#include "data/users/mPower.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The company data: setting key and field, in the order they are written.
const struct {
    // Loading and saving both walk this table, so a key is written from the field it was read
    // into. The pairs do not follow the field numbers: DB_Phone belongs to Text3 and DB_DZ to
    // Text2.
    const char* key;
    const char* field;
} kCompanyData[] = {{"DB_MC", "Text1"}, {"DB_Phone", "Text3"}, {"DB_DZ", "Text2"}, {"DB_WHY", "Text4"}, {"DB_WZ", "Text5"}};

}  // namespace

frmJBZL::frmJBZL(const WindowContext& context) : FormDialog(context.parent, "frmJBZL", QStringLiteral("基本资料")) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 1).addAll({{"公司名称", "Text1"},
                                     {"地址", "Text2"},
                                     {"电话", "Text3"},
                                     {"小票问候语", "Text4"},
                                     {"本台计算机位置", "Text5"}});
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    // The button exists only once okCancel has made it, so the new caption must come after that
    // call.
    findChild<QPushButton*>(QStringLiteral("Command2"))->setText(QStringLiteral("离开"));
    connect(ok, &QPushButton::clicked, this, &frmJBZL::save);
    // A key never stored yields the default, so its field starts empty.
    for (const auto& d : kCompanyData)
        setText(d.field, settings::getSetting(settings::kApp, settings::kSection, QString::fromLatin1(d.key), QString()));
}

void frmJBZL::save() {
    for (const auto& d : kCompanyData)
        settings::saveSetting(settings::kApp, settings::kSection, QString::fromLatin1(d.key), text(d.field));
    ui::info(this, QStringLiteral("数据设置完成！"));
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    auto* top = new QVBoxLayout(this);
    auto* text = new QLabel(aboutText(), this);
    text->setObjectName(QStringLiteral("lblTitle"));
    text->setAlignment(Qt::AlignCenter);
    top->addWidget(text);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1", this);
    top->addLayout(buttonRow({ok}));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmAbout::aboutText() {
    // The version macro must expand to a string literal, because QStringLiteral is built at
    // compile time.
    return QStringLiteral("汽车租赁管理系统 %1").arg(QStringLiteral(ZARV_VERSION_TEXT));
}

frmPasswordChange::frmPasswordChange(const WindowContext& context)
    : FormDialog(context.parent, "frmPasswordChange", QStringLiteral("更改口令")), context_(context) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The nullptr stands where other forms name a record column: these fields are bound to none,
    // and save() reads them by control name.
    FormGrid(form_, grid, 1).addAll({F{"登陆名称", "Text1"}.disabled(),
                                     F{"旧密码", "Text2", F::Text, nullptr, 10}.password(),
                                     F{"新密码", "Text3", F::Text, nullptr, 10}.password(),
                                     F{"确认新密码", "Text4", F::Text, nullptr, 10}.password()});
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmPasswordChange::save);
    setText("Text1", context_.session.userName());
}

void frmPasswordChange::save() {
    // Taken from the session and not from Text1, so the account changed is the one logged in,
    // whatever the field shows.
    const QString user = context_.session.userName();
    if (!mPower().TestPwd(user, text("Text2"))) {
        ui::info(this, QStringLiteral("密码错误"));
        field("Text2")->setFocus();
        return;
    }
    // The comparison is exact, case included. On a mismatch both new entries are cleared, but the
    // old password stays, so only the new one is typed again.
    if (text("Text3") != text("Text4")) {
        ui::info(this, QStringLiteral("两次输入的新密码不一致"));
        field("Text3")->clear();
        field("Text4")->clear();
        field("Text3")->setFocus();
        return;
    }
    // When the store fails the window stays open with its entries and the success message is
    // skipped.
    if (!storeWith(this, [&](ZarvDBCall& c) { c.ModifyPassword(user, text("Text3")); })) return;
    ui::info(this, QStringLiteral("密码修改成功"));
    accept();
}

ZARV_WINDOWS(system) {
    windows.add<frmJBZL>("frmJBZL");
    windows.add<frmAbout>("frmAbout");
    windows.add<frmPasswordChange>("frmPasswordChange");
}

}  // namespace zarv::app

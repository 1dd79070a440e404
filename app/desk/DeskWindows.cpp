#include "app/desk/DeskWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QDateTime>
#include <QDialog>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/main/Session.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"

namespace zarv::app {

namespace {
ModalRunner& runner() {
    static ModalRunner r;
    return r;
}
}  // namespace

QString nowText() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

bool notWhen(const QString& text) { return !readDateText(text); }

void fillShop(Form& form, const Session& session, const char* shop, QWidget* w) {
    try {
        if (session.isHeadOffice()) {
            form.setItems(shop, shopNames());
        } else {
            form.setText(shop, session.shop());
            form.box(shop)->setEnabled(false);
        }
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

void fillClerkAndShop(Form& form, const Session& session, const char* clerk, const char* shop, QWidget* w) {
    try {
        form.setItems(clerk, employeeNames());
        ZarvDBCall call;
        for (const Employee& e : call.ShowEmployeeByUN(session.userName()))
            form.setText(clerk, e.getEmployeeName().toString());
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    fillShop(form, session, shop, w);
}

QHBoxLayout* dayRange(QWidget* owner) {
    auto* days = new QHBoxLayout;
    auto* tick = new QCheckBox(QStringLiteral("发生时间"), owner);
    tick->setObjectName(QStringLiteral("Check1"));
    days->addWidget(tick);
    for (const auto& [caption, picker] : {std::pair{"起", "DTPicker1"}, std::pair{"至", "DTPicker2"}}) {
        days->addWidget(new QLabel(QString::fromUtf8(caption), owner));
        days->addWidget(datePicker(QLatin1String(picker), owner));
    }
    return days;
}

bool dayTicked(const QWidget* owner) { return owner->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked(); }

QVariant dayPicked(const QWidget* owner, int picker) {
    return owner->findChild<QDateEdit*>(QStringLiteral("DTPicker%1").arg(picker))->date();
}

void runModal(QDialog& window) {
    if (runner())
        runner()(window);
    else
        window.exec();
}

ModalRunner setModalRunner(ModalRunner r) { return std::exchange(runner(), std::move(r)); }

}  // namespace zarv::app

/*
 * Holds what the desk windows have in common: a check for typed times, clerk and shop boxes set
 * from the session, and one place through which modal windows are run. A window builds its boxes
 * first, has them filled here, and then loads a stored record over them.
 */
#include "app/desk/DeskWindows.h"

#include <QComboBox>
#include <QDialog>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/main/Session.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"

namespace zarv::app {

namespace {
// Created on first use, so it is ready whenever it is first asked for. An empty function means
// that runModal uses exec.
ModalRunner& runner() {
    static ModalRunner r;
    return r;
}
}  // namespace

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
        // When no employee belongs to the user name, the loop doesn't run and the clerk box gets
        // no name from here.
        for (const Employee& e : call.ShowEmployeeByUN(session.userName()))
            form.setText(clerk, e.getEmployeeName().toString());
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    // Outside the try, so a failed read of the employees still leaves the shop box filled.
    fillShop(form, session, shop, w);
}

void runModal(QDialog& window) {
    if (runner())
        runner()(window);
    else
        window.exec();
}

// Returns the runner that was in place, so a caller can put it back afterwards.
ModalRunner setModalRunner(ModalRunner r) { return std::exchange(runner(), std::move(r)); }

}  // namespace zarv::app

/*
 * Loads one individual customer by id into the shared form, then lets the buttons save, print, or
 * open pictures and rental history. The id taken from the context at construction drives loading,
 * saving, printing and the pictures. The modify right is read once for how the window looks and is
 * asked for again when saving.
 */
#include "app/customers/frmCuDepOpen.h"

#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "app/customers/frmCustomerPic.h"
#include "app/main/PageDialogs.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/customers/CustomerRows.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

frmCuDepOpen::frmCuDepOpen(const WindowContext& context)
    : IndividualForm(context, "frmCuDepOpen", QStringLiteral("查看"), true),
      id_(context.id()),
      mayChange_(context.session.holds(Right::CustomerModify)) {
    connect(ok_, &QPushButton::clicked, this, &frmCuDepOpen::save);
    connect(second_, &QPushButton::clicked, this, &frmCuDepOpen::print);
    connect(history_, &QPushButton::clicked, this, &frmCuDepOpen::showHistory);
    load();
    // Comes after load(), so the record is already in the fields when they are closed to editing.
    if (!mayChange_) viewOnly({ok_});
}

// The reviewer and the shop of the user stay only when no record comes; a
// loaded customer keeps the stored rate whatever its type.
void frmCuDepOpen::load() {
    // Marks that the fields are being filled by code. The catch lies between the two assignments,
    // so the flag drops again after a failed read too.
    loading_ = true;
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerDepByID(id_)) form_.load(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    loading_ = false;
}

void frmCuDepOpen::save() {
    if (!context_.allows(Right::CustomerModify, this) || !checked(true)) return;
    // What another desk stored since the window opened stays unless the clerk
    // changed that field too; the balance is not written by a change.
    const int id = id_;
    // Reads the row again through the same call that will write, giving writeFresh the present
    // values to compare with.
    const auto stored = [id](ZarvDBCall& call) {
        return storedCustomer(call, id, [id](ZarvDBCall& c) { return c.ShowCustomerDepByID(id); });
    };
    storeRefilled(this, context_, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        // The names are matched to the parameters of ModifyCustomerDep by position, not by number;
        // swapping two would store one field's text as another.
        form_.writeFresh(call, stored, &ZarvDBCall::ModifyCustomerDep, QString::number(id), "Text1", "Text3", "Text4",
                         "Text6", "Text7", "Text26", "Text9", "Text10", "Text11", "Combo1", "Combo2", "Combo3",
                         form_.value("Text12"), "Combo4", "DTPicker1", Form::valueOf("DTPicker2"), "Text16",
                         "Text15", "Text13", "Text14", "Text27", "Text28", "Text8", "Text5", "DTPicker4",
                         "DTPicker3", "Combo8");
    });
}

// Only the id is handed over, so edits not yet saved are not passed to the report.
void frmCuDepOpen::print() { reports::printRecord(this, QStringLiteral("drpCusDepByID"), {QString::number(id_)}); }

// The picture window gets the same right as this one, and exec() holds here until it is closed.
void frmCuDepOpen::showPicture(int which) {
    frmCustomerPic w(this, Kind::Individual, which, id_, mayChange_);
    w.exec();
}

// The window registered under this name reads the customer number from the opener's box "Text10"
// at each listing, so the number standing there is used, even when edited and unsaved.
void frmCuDepOpen::showHistory() {
    showWindow(context_.over(this), QStringLiteral("frmCuDZCJL"));
}

ZARV_WINDOWS(individual_record) { windows.add<frmCuDepOpen>("frmCuDepOpen"); }

}  // namespace zarv::app::customers

#include "app/fleet/frmVeUpdate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/PageDialogs.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

frmVeUpdate::frmVeUpdate(const WindowContext& context)
    : VehicleForm(Mode::Modify, context), mayChange_(context.session.holds(Right::VehicleModify)) {
    setObjectName(QStringLiteral("frmVeUpdate"));
    connect(okButton, &QPushButton::clicked, this, &frmVeUpdate::save);
    connect(Command9, &QPushButton::clicked, this, &frmVeUpdate::showHistory);
    fillLists();
    // A borrowed vehicle is stored without a purchase price: it shows, and saves, as 0.00.
    form_.showEmptyAs("txtCharge", QStringLiteral("0.00"));
    load(context_.id());
    if (!mayChange_) viewOnly({okButton, Command3});
}

void frmVeUpdate::load(int id) {
    // The photos' paths come with every load, a save's refusal included.
    form_.onLoad([this](const Record& v) {
        for (int i = 0; i < 4; ++i) photos_[i] = photosLoaded_[i] = v.text(QStringLiteral("Image%1").arg(i + 1));
    });
    try {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleSearchByID(id)) form_.load(v);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

Form::Kept frmVeUpdate::photo(int i) const {
    static const char* const properties[4] = {"Image1", "Image2", "Image3", "Image4"};
    return {properties[i], photoButtons[i]->text(), photosLoaded_[i], photos_[i]};
}

QString frmVeUpdate::plate() const { return text("txtNumber"); }

// The hire history of the plate as it stands in the plate field, saved or not.
void frmVeUpdate::showHistory() {
    showWindow(context_.over(this), QStringLiteral("frmVeZCJL"));
}

void frmVeUpdate::save() {
    if (!context_.allows(Right::VehicleModify, this)) return;
    const int id = context_.id();
    if (!form_.passes({
            {"txtNumber", rule::empty, QStringLiteral("车牌号不能为空")},
            {"Combo8", rule::empty, QStringLiteral("所属分部不能为空")},
            {"txtCharge", rule::notNumber, QStringLiteral("数据格式不正确")},
        }))
        return;
    // What another desk stored since the window opened (a return's odometer, a
    // transfer's shop) stays unless the clerk changed that field too.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"vehicleitem", "VehicleItemID", id}},
                           [id](ZarvDBCall& c) { return c.VehicleSearchByID(id); },
                           QStringLiteral("该车辆已不存在，未能修改。"));
    };
    storeThenRefill(this, context_, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        form_.writeFresh(call, stored, &ZarvDBCall::ModifyVehicleItem, QString::number(id), "txtNumber", "DTPicker1",
                         "Combo3", "txtCharge", "Text3", "Text4", "Text5", "Combo5", "DTPicker2", "Text10", "Combo7",
                         "Text16", photo(0), photo(1), photo(2), photo(3), "DTPicker6", "Text17", "Text18", "Combo4",
                         "DTPicker5", "DTPicker3", "DTPicker4", "Text24", "Combo8", "Text6", "Text8", "Text9",
                         "Text15", "Text21", "Text22");
    });
}

ZARV_WINDOWS(vehicle_modify) { windows.add<frmVeUpdate>("frmVeUpdate"); }

}  // namespace zarv::app

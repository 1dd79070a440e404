#include "app/fleet/frmVeUpdate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/PageDialogs.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Unit.h"

namespace zarv::app {

namespace {

// The fields ModifyVehicleItem takes after the vehicle's ID, in its order;
// nullptr stands for the next of the photos 1 to 4.
constexpr const char* kWritten[] = {
    "txtNumber", "DTPicker1", "Combo3", "txtCharge", "Text3",     "Text4",     "Text5",     "Combo5",
    "DTPicker2", "Text10",    "Combo7", "Text16",    nullptr,     nullptr,     nullptr,     nullptr,
    "DTPicker6", "Text17",    "Text18", "Combo4",    "DTPicker5", "DTPicker3", "DTPicker4", "Text24",
    "Combo8",    "Text6",     "Text8",  "Text9",     "Text15",    "Text21",    "Text22"};
constexpr size_t kWrittenCount = sizeof kWritten / sizeof *kWritten;

}  // namespace

void modifyVehicleFresh(ZarvDBCall& call, int id, const std::vector<FieldEdit>& edits) {
    if (edits.size() != kWrittenCount)
        throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("车辆修改的字段数不对，未能修改。"));
    inOneUnit(call, [&] {
        // What another desk stored since the window opened (a return's odometer, a
        // transfer's shop) stays unless the clerk changed that field too.
        const VehicleItem stored = storedAgain(call, {{"vehicleitem", "VehicleItemID", id}},
                                               [id](ZarvDBCall& c) { return c.VehicleSearchByID(id); },
                                               QStringLiteral("该车辆已不存在，未能修改。"));
        const QStringList t = freshTexts(stored, edits);
        call.ModifyVehicleItem(QString::number(id), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10],
                               t[11], t[12], t[13], t[14], t[15], t[16], t[17], t[18], t[19], t[20], t[21], t[22], t[23],
                               t[24], t[25], t[26], t[27], t[28], t[29], t[30]);
    });
}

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

FieldEdit frmVeUpdate::photo(int i) const {
    static const char* const properties[4] = {"Image1", "Image2", "Image3", "Image4"};
    return {properties[i], photoButtons[i]->text(), photosLoaded_[i], photos_[i]};
}

std::vector<FieldEdit> frmVeUpdate::edits() const {
    std::vector<FieldEdit> out;
    int photos = 0;
    for (const char* name : kWritten) out.push_back(name ? form_.edit(name) : photo(photos++));
    return out;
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
    const std::vector<FieldEdit> typed = edits();
    storeThenRefill(this, context_, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        form_.reloadingOnStale([&] { modifyVehicleFresh(call, id, typed); });
    });
}

ZARV_WINDOWS(vehicle_modify) { windows.add<frmVeUpdate>("frmVeUpdate"); }

}  // namespace zarv::app

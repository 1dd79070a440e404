/*
 * Replays the vehicle window's save in two forms, each inside one unit. The first pairs every
 * property's loaded text with its new one, reads the vehicle again and has freshTexts make the
 * texts to write from the stored record and these edits. The second writes the loaded and typed
 * texts as they are. Both take their order from the same property list.
 */
#include "tests/support/WindowSaves.h"

#include <QStringList>
#include <vector>

#include "data/frame/FreshSave.h"
#include "data/frame/Unit.h"

namespace zarv::test {

namespace {

// The properties in the order ModifyVehicleItem takes them, after the vehicle's ID.
const QStringList& vehicleWindowProperties() {
    // The 31 names stand for t[0] to t[30] in modifyVehicle. The texts are passed by position, so
    // two names swapped here would store each text in the other's field and still compile.
    static const QStringList properties = {
        QStringLiteral("SerialNumber"), QStringLiteral("DatePurchased"), QStringLiteral("Color"),
        QStringLiteral("PurchasePrice"), QStringLiteral("MoID"), QStringLiteral("BodyID"), QStringLiteral("Descri"),
        QStringLiteral("EmployeeName"), QStringLiteral("YSZ"), QStringLiteral("YLF"), QStringLiteral("BXK"),
        QStringLiteral("BeiJian"), QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3"),
        QStringLiteral("Image4"), QStringLiteral("NSSJ"), QStringLiteral("BS"), QStringLiteral("XBYS"),
        QStringLiteral("CarSaleName"), QStringLiteral("YGF"), QStringLiteral("YSZSJ"), QStringLiteral("EJWH"),
        QStringLiteral("ZWS"), QStringLiteral("RShopName"), QStringLiteral("GZS"), QStringLiteral("SPF"),
        QStringLiteral("BJF"), QStringLiteral("DKJE"), QStringLiteral("DKQS"), QStringLiteral("LLV")};
    return properties;
}

void modifyVehicle(ZarvDBCall& call, int id, const QStringList& t) {
    call.ModifyVehicleItem(QString::number(id), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11],
                           t[12], t[13], t[14], t[15], t[16], t[17], t[18], t[19], t[20], t[21], t[22], t[23], t[24], t[25],
                           t[26], t[27], t[28], t[29], t[30]);
}

}  // namespace

void vehicleWindowSave(ZarvDBCall& call, const VehicleItem& loaded, const QHash<QString, QString>& typed) {
    std::vector<FieldEdit> edits;
    for (const QString& p : vehicleWindowProperties()) {
        const QString was = loaded.text(p);
        // A property missing from typed gets its loaded text as the new one, so its edit shows no
        // change. Color loaded as 白 and typed as 红 gives 白 as the old text and 红 as the new.
        edits.push_back({p, p, was, typed.value(p, was)});
    }
    const int id = loaded.text(QStringLiteral("ID")).toInt();
    inOneUnit(call, [&] {
        // Read inside the unit that also writes, so that the texts are built on the vehicle as
        // stored now and not as it was when loaded.
        const VehicleItem stored = storedAgain(call, {{"vehicleitem", "VehicleItemID", id}},
                                               [id](ZarvDBCall& c) { return c.VehicleSearchByID(id); },
                                               QStringLiteral("该车辆已不存在，未能修改。"));
        modifyVehicle(call, id, freshTexts(stored, edits));
    });
}

void vehicleWindowSaveAsLoaded(ZarvDBCall& call, const VehicleItem& loaded, const QHash<QString, QString>& typed) {
    QStringList texts;
    // A field that another desk changed since the load is written back to its loaded text.
    for (const QString& p : vehicleWindowProperties()) texts << typed.value(p, loaded.text(p));
    inOneUnit(call, [&] { modifyVehicle(call, loaded.text(QStringLiteral("ID")).toInt(), texts); });
}

}  // namespace zarv::test

#include "app/main/Windows.h"

#include <QHash>

#include "app/admin/frmSysSetup.h"
#include "app/common/Errors.h"
#include "app/customers/CompanyWindows.h"
#include "app/customers/RetiredWindows.h"
#include "app/customers/frmCuDepOpen.h"
#include "app/customers/frmCuSerach.h"
#include "app/customers/frmCusDepAdd.h"
#include "app/fleet/DlgModifyVehicleItem.h"
#include "app/fleet/MakesModels.h"
#include "app/fleet/SellerPage.h"
#include "app/fleet/StatusBoard.h"
#include "app/fleet/Withdrawal.h"
#include "app/fleet/frmSerachCar.h"
#include "app/fleet/frmVeSerachByID.h"
#include "app/fleet/frmVeUpdate.h"

namespace zarv::app {

namespace {

template <class W>
void modal(QWidget* parent) {
    W w(parent);
    w.exec();
}

struct WindowEntry {
    const char* name;
    WindowOpener open;
};

// One entry per window that exists; the toolbar, menu and list tables name
// the others already, and they open once their entry is here.
QHash<QString, WindowOpener>& table() {
    static QHash<QString, WindowOpener> t = [] {
        const WindowEntry entries[] = {
            {"frmSysSetup", &modal<frmSysSetup>},
            {"frmCusDepAdd", &modal<customers::frmCusDepAdd>},
            {"frmCuPerSerach", &modal<customers::frmCuPerSerach>},
            {"frmCuPerOpen", &modal<customers::frmCuPerOpen>},
            {"frmCusEnpAdd", &modal<customers::frmCusEnpAdd>},
            {"frmCuDepOpen", &modal<customers::frmCuDepOpen>},
            {"frmCusEnpShow", &modal<customers::frmCusEnpShow>},
            {"frmCuDepSerach", [](QWidget* p) { customers::frmCuSerach(p, customers::Kind::Individual).exec(); }},
            {"frmCuEnpSerach", [](QWidget* p) { customers::frmCuSerach(p, customers::Kind::Company).exec(); }},
            {"DlgModifyVehicleItem", &modal<DlgModifyVehicleItem>},
            {"frmVeUpdate", &modal<frmVeUpdate>},
            {"frmCarSaleAdd", &modal<frmCarSaleAdd>},
            {"frmCarSaleModify", &modal<frmCarSaleModify>},
            {"frmCarSaleSe", &modal<frmCarSaleSe>},
            {"frmCarSaleShow", &modal<frmCarSaleShow>},
            {"frmVeTypeMo", &modal<frmVeTypeMo>},
            {"frmVeFeeC", &modal<frmVeFeeC>},
            {"frmTYAdd", &modal<frmTYAdd>},
            {"frmSerachCar", &modal<frmSerachCar>},
            {"frmVeStatus", &modal<frmVeStatus>},
            {"frmVeSerachByID", &modal<frmVeSerachByID>},
            {"frmTYUpdate", &modal<frmTYUpdate>},
        };
        QHash<QString, WindowOpener> out;
        for (const WindowEntry& e : entries) out.insert(QString::fromLatin1(e.name), e.open);
        return out;
    }();
    return t;
}

}  // namespace

void showWindow(QWidget* parent, const QString& name, const QString& caption) {
    const WindowOpener open = table().value(name);
    if (!open) {
        windowNotAvailable(parent, caption);
        return;
    }
    open(parent);
}

bool hasWindow(const QString& name) { return static_cast<bool>(table().value(name)); }

WindowOpener setWindowOpener(const QString& name, WindowOpener opener) {
    WindowOpener before = table().value(name);
    if (opener)
        table().insert(name, std::move(opener));
    else
        table().remove(name);
    return before;
}

}  // namespace zarv::app

#include "app/fleet/frmVeUpdate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/fleet/frmVeZCJL.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

QString text(const Record& r, const char* property) { return r.get(QString::fromLatin1(property)).toString(); }

}  // namespace

frmVeUpdate::frmVeUpdate(const WindowContext& context) : VehicleForm(Mode::Modify, context) {
    setObjectName(QStringLiteral("frmVeUpdate"));
    connect(okButton, &QPushButton::clicked, this, &frmVeUpdate::save);
    connect(Command9, &QPushButton::clicked, this, &frmVeUpdate::showHistory);
    fillLists();
    load(context_.id());
}

void frmVeUpdate::load(int id) {
    try {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleSearchByID(id)) {
            Combo2->setEditText(text(v, "VehicleName"));
            Combo4->setEditText(text(v, "CarSaleName"));
            Combo7->setEditText(text(v, "BXK"));
            txtNumber->setText(text(v, "SerialNumber"));
            Combo3->setEditText(text(v, "Color"));
            DTPicker1->setText(text(v, "DatePurchased"));
            DTPicker2->setText(text(v, "YSZ"));
            DTPicker3->setText(text(v, "YSZSJ"));
            DTPicker4->setText(text(v, "EJWH"));
            DTPicker5->setText(text(v, "YGF"));
            DTPicker6->setText(text(v, "NSSJ"));
            Text3->setText(text(v, "MoID"));
            Text4->setText(text(v, "BodyID"));
            Text16->setText(text(v, "BeiJian"));
            Text24->setText(text(v, "ZWS"));
            txtCharge->setText(text(v, "PurchasePrice"));
            Text17->setText(text(v, "BS"));
            Text18->setText(text(v, "XBYS"));
            Combo5->setEditText(text(v, "EmployeeName"));
            Text10->setText(text(v, "YLF"));
            Text5->setText(text(v, "Descri"));
            // A stored shop that the list lacks is offered as it stands.
            const QString shop = text(v, "RShopName");
            int at = Combo8->findText(shop);
            if (at < 0 && !shop.isEmpty()) {
                Combo8->addItem(shop);
                at = Combo8->count() - 1;
            }
            Combo8->setCurrentIndex(at);
            Text6->setText(text(v, "GZS"));
            Text8->setText(text(v, "SPF"));
            Text9->setText(text(v, "BJF"));
            Text15->setText(text(v, "DKJE"));
            Text21->setText(text(v, "DKQS"));
            Text22->setText(text(v, "LLV"));
            for (int i = 0; i < 4; ++i) photos_[i] = text(v, ("Image" + std::to_string(i + 1)).c_str());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

QString frmVeUpdate::plate() const { return txtNumber->text(); }

// The hire history of the plate as it stands in the plate field, saved or not.
void frmVeUpdate::showHistory() {
    frmVeZCJL w(plate(), this);
    w.exec();
}

void frmVeUpdate::save() {
    const int id = context_.id();
    if (!passChecks(this, {
                              {txtNumber, isEmpty(txtNumber), QStringLiteral("车牌号不能为空")},
                              {Combo8, isEmpty(Combo8), QStringLiteral("所属分部不能为空")},
                              {txtCharge, notNumber(txtCharge), QStringLiteral("数据格式不正确")},
                          }))
        return;
    if (!confirm(this, QStringLiteral("您是否确定要修改该项记录"))) return;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.ModifyVehicleItem(QString::number(id), txtNumber->text(), DTPicker1->text(), Combo3->currentText(),
                               txtCharge->text(), Text3->text(), Text4->text(), Text5->text(), Combo5->currentText(),
                               DTPicker2->text(), Text10->text(), Combo7->currentText(), Text16->text(), photos_[0],
                               photos_[1], photos_[2], photos_[3], DTPicker6->text(), Text17->text(), Text18->text(),
                               Combo4->currentText(), DTPicker5->text(), DTPicker3->text(), DTPicker4->text(),
                               Text24->text(), Combo8->currentText(), Text6->text(), Text8->text(), Text9->text(),
                               Text15->text(), Text21->text(), Text22->text());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    refillPage();
    accept();
}

ZARV_WINDOWS(vehicle_modify) { windows.add<frmVeUpdate>("frmVeUpdate"); }

}  // namespace zarv::app

#include "app/fleet/MakesModels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/Session.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The right of the rent prices.
constexpr int kPricesRight = 59;

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QComboBox* list(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLineEdit* edit(QWidget* parent, int n, const QString& text = QString()) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QStringLiteral("Text%1").arg(n));
    return e;
}

void okCancel(QDialog* d, QVBoxLayout* top, QPushButton** ok) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    *ok = button(d, "Command1", QStringLiteral("确定"));
    (*ok)->setDefault(true);
    QPushButton* cancel = button(d, "Command2", QStringLiteral("取消"));
    row->addWidget(*ok);
    row->addWidget(cancel);
    top->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
}

// Runs a call; a failure is shown and false returned.
template <class F>
bool attempt(QWidget* parent, F f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        reportError(parent, e);
        return false;
    }
}

}  // namespace

// --- Makes and models --------------------------------------------------------

frmVeTypeMo::frmVeTypeMo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVeTypeMo"));
    setWindowTitle(QStringLiteral("车辆类型维护"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame);
    Combo1 = list(frame, "Combo1");
    Combo2 = list(frame, "Combo2");
    g->addWidget(new QLabel(QStringLiteral("车辆厂牌")), 0, 0);
    g->addWidget(Combo1, 0, 1);
    QPushButton* c1 = button(frame, "Command1", QStringLiteral("添加"));
    QPushButton* c2 = button(frame, "Command2", QStringLiteral("修改"));
    QPushButton* c5 = button(frame, "Command5", QStringLiteral("删除"));
    g->addWidget(c1, 0, 2);
    g->addWidget(c2, 0, 3);
    g->addWidget(c5, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("车辆型号")), 1, 0);
    g->addWidget(Combo2, 1, 1);
    QPushButton* c3 = button(frame, "Command3", QStringLiteral("添加"));
    QPushButton* c4 = button(frame, "Command4", QStringLiteral("修改"));
    QPushButton* c6 = button(frame, "Command6", QStringLiteral("删除"));
    g->addWidget(c3, 1, 2);
    g->addWidget(c4, 1, 3);
    g->addWidget(c6, 1, 4);
    g->setColumnStretch(1, 1);
    top->addWidget(frame);
    connect(Combo1, &QComboBox::activated, this, &frmVeTypeMo::makeChosen);
    connect(c1, &QPushButton::clicked, this, &frmVeTypeMo::addMake);
    connect(c2, &QPushButton::clicked, this, &frmVeTypeMo::renameMake);
    connect(c5, &QPushButton::clicked, this, &frmVeTypeMo::deleteMake);
    connect(c3, &QPushButton::clicked, this, &frmVeTypeMo::addModel);
    connect(c4, &QPushButton::clicked, this, &frmVeTypeMo::editPrices);
    connect(c6, &QPushButton::clicked, this, &frmVeTypeMo::deleteModel);
    fillMakes();
}

QString frmVeTypeMo::makeId() const {
    return Combo1->currentIndex() < 0 ? QString() : Combo1->currentData().toString();
}
QString frmVeTypeMo::modelId() const {
    return Combo2->currentIndex() < 0 ? QString() : Combo2->currentData().toString();
}

void frmVeTypeMo::fillMakes() {
    Combo1->clear();
    Combo2->clear();
    attempt(this, [this] {
        ZarvDBCall call;
        for (const VehicleType& t : call.ShowVeType())
            Combo1->addItem(t.getVehicleTypeName().toString(), t.getID().toString());
    });
    Combo1->setCurrentIndex(-1);
}

void frmVeTypeMo::fillModels() {
    Combo2->clear();
    if (Combo1->currentIndex() < 0) return;
    attempt(this, [this] {
        ZarvDBCall call;
        for (const VehicleID& m : call.ShowVeID(Combo1->currentText()))
            Combo2->addItem(m.getVehicleName().toString(), m.getID().toString());
    });
    Combo2->setCurrentIndex(-1);
}

void frmVeTypeMo::makeChosen() { fillModels(); }

bool frmVeTypeMo::modelHasVehicles() {
    bool has = false;
    const QString id = modelId();
    attempt(this, [&] {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleFeeSearch(Combo2->currentText()))
            if (v.getVehicleID().toString() == id) has = true;
    });
    return has;
}

void frmVeTypeMo::addMake() {
    const auto name = ui::input(this, QStringLiteral("请输入车辆类型："), QStringLiteral("输入"));
    if (!name || name->isEmpty()) return;
    if (attempt(this, [&] { ZarvDBCall().VehicleTypeAdd(*name); })) fillMakes();
}

void frmVeTypeMo::renameMake() {
    if (makeId().isEmpty()) {
        ui::info(this, QStringLiteral("请选择要修改的车类"));
        Combo1->setFocus();
        return;
    }
    const auto name = ui::input(this, QStringLiteral("请修改车辆类型："), QStringLiteral("修改"));
    if (!name || name->isEmpty()) return;
    if (attempt(this, [&] { ZarvDBCall().ModifyVehicleType(makeId(), *name); })) fillMakes();
}

void frmVeTypeMo::deleteMake() {
    if (makeId().isEmpty()) {
        ui::info(this, QStringLiteral("请选择要删除的车类"));
        Combo1->setFocus();
        return;
    }
    if (Combo2->count() > 0) {
        ui::info(this, QStringLiteral("该类型车包含具体车辆，无法删除"));
        fillMakes();
        return;
    }
    if (attempt(this, [&] { ZarvDBCall().DeleteVehicleType(makeId()); })) fillMakes();
}

void frmVeTypeMo::addModel() {
    if (makeId().isEmpty()) {
        ui::info(this, QStringLiteral("请选择车类"));
        Combo1->setFocus();
        return;
    }
    frmAddVehicle d(makeId().toInt(), this);
    d.exec();
}

void frmVeTypeMo::editPrices() {
    if (Combo2->currentText().isEmpty()) {
        ui::info(this, QStringLiteral("请选择要修改的车型"));
        Combo2->setFocus();
        return;
    }
    if (!Session::current().holds(kPricesRight)) {
        ui::info(this, QStringLiteral("权限限制"));
        return;
    }
    frmUpdateVehicle d(modelId().toInt(), Combo2->currentText(), this);
    d.exec();
}

void frmVeTypeMo::deleteModel() {
    if (Combo2->currentText().isEmpty()) {
        ui::info(this, QStringLiteral("请选择要删除的车类"));
        Combo2->setFocus();
        return;
    }
    if (modelHasVehicles()) {
        ui::info(this, QStringLiteral("该类型车包含具体车辆，无法删除"));
        return;
    }
    if (attempt(this, [&] { ZarvDBCall().RemoveVehicle(Combo2->currentText(), makeId().toInt()); })) fillModels();
}

// --- 添加车型 ------------------------------------------------------------------

frmAddVehicle::frmAddVehicle(int makeId, QWidget* parent) : QDialog(parent), makeId_(makeId) {
    setObjectName(QStringLiteral("frmAddVehicle"));
    setWindowTitle(QStringLiteral("添加车型"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Text1 = edit(this, 1);
    Text1->setMaxLength(30);
    row->addWidget(new QLabel(QStringLiteral("车辆型号")));
    row->addWidget(Text1);
    top->addLayout(row);
    QPushButton* ok = nullptr;
    okCancel(this, top, &ok);
    connect(ok, &QPushButton::clicked, this, &frmAddVehicle::save);
}

void frmAddVehicle::save() {
    if (!passChecks(this, {{Text1, isEmpty(Text1), QStringLiteral("车辆名称不能为空")}})) return;
    ZarvDBCall call;
    if (!connectedForSave(this, call)) return;
    if (attempt(this, [&] { call.AddVehicle(makeId_, Text1->text()); })) accept();
}

// --- 修改车辆租金 ----------------------------------------------------------------

frmUpdateVehicle::frmUpdateVehicle(int modelId, const QString& modelName, QWidget* parent)
    : QDialog(parent), modelId_(modelId) {
    setObjectName(QStringLiteral("frmUpdateVehicle"));
    setWindowTitle(QStringLiteral("修改车辆租金"));
    for (int n = 1; n <= 15; ++n) boxes_[n] = edit(this, n, n == 1 || n == 9 ? QString() : QStringLiteral("0"));
    box(1)->setMaxLength(30);
    box(1)->setEnabled(false);
    box(2)->setMaxLength(7);
    box(10)->setMaxLength(7);
    box(9)->setMaxLength(100);
    box(3)->hide();  // the weekly rent goes back as loaded

    auto* top = new QVBoxLayout(this);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("车辆型号")));
    name->addWidget(box(1));
    top->addLayout(name);
    const auto group = [this](const QString& title,
                              std::initializer_list<std::tuple<const char*, int, const char*>> rows) {
        auto* g = new QGroupBox(title, this);
        auto* grid = new QGridLayout(g);
        int r = 0;
        for (const auto& [caption, n, unit] : rows) {
            grid->addWidget(new QLabel(QString::fromUtf8(caption)), r, 0);
            grid->addWidget(box(n), r, 1);
            if (*unit) grid->addWidget(new QLabel(QString::fromUtf8(unit)), r, 2);
            ++r;
        }
        return g;
    };
    auto* rates = new QHBoxLayout;
    rates->addWidget(group(QStringLiteral("自驾"), {{"1-7天", 2, "(元/日)"},
                                                    {"8-29天", 10, "(元/日)"},
                                                    {"30天以上（月租）", 4, "(元/月)"},
                                                    {"超时罚金(小时/元)", 7, ""},
                                                    {"超距罚金(公里/元)", 8, ""}}));
    rates->addWidget(group(QStringLiteral("代驾"), {{"半日租", 11, "(元/半日)"},
                                                    {"日租", 12, "(元/日)"},
                                                    {"月租", 13, "(元/月)"},
                                                    {"超时罚金(小时/元)", 15, ""},
                                                    {"超距罚金(公里/元)", 14, ""}}));
    top->addLayout(rates);
    auto* rest = new QGridLayout;
    rest->addWidget(new QLabel(QStringLiteral("押金(元)")), 0, 0);
    rest->addWidget(box(6), 0, 1);
    rest->addWidget(new QLabel(QStringLiteral("日限制公里数")), 0, 2);
    rest->addWidget(box(5), 0, 3);
    rest->addWidget(new QLabel(QStringLiteral("备注")), 1, 0);
    rest->addWidget(box(9), 1, 1, 1, 3);
    top->addLayout(rest);
    QPushButton* ok = nullptr;
    okCancel(this, top, &ok);
    connect(ok, &QPushButton::clicked, this, &frmUpdateVehicle::save);

    // The prices as the model's vehicles carry them; the model's own ID decides,
    // not its name, which another make may share.
    attempt(this, [&] {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleFeeSearch(modelName)) {
            if (v.getVehicleID().toInt() != modelId) continue;
            static const std::pair<int, const char*> map[] = {{1, "VehicleName"},
                                                              {2, "DailyHireCharge"},
                                                              {10, "DailyHireChargeW"},
                                                              {4, "MonthHireCharge"},
                                                              {7, "HourPaiy"},
                                                              {8, "UnitPaiy"},
                                                              {11, "MonthHireCharge3"},
                                                              {12, "MonthHireCharge6"},
                                                              {13, "MonthHireCharge12"},
                                                              {15, "HourPaiyD"},
                                                              {14, "UnitPaiyD"},
                                                              {6, "Deposit"},
                                                              {5, "Limit"},
                                                              {9, "Description"},
                                                              {3, "WeekHireCharge"}};
            for (const auto& [n, property] : map) box(n)->setText(v.get(QString::fromLatin1(property)).toString());
        }
    });
    // Checked while typed from here on, so that stored values open as they are.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}) checkNumberWhileTyping(box(n), QStringLiteral("类型错误"));
}

void frmUpdateVehicle::save() {
    if (box(1)->text().isEmpty()) {
        ui::info(this, QStringLiteral("该类车不包含具体车辆，请先添加车辆，本次修改无法完成。"));
        return;
    }
    ZarvDBCall call;
    if (!connectedForSave(this, call)) return;
    const auto t = [this](int n) { return box(n)->text(); };
    if (attempt(this, [&] {
            call.ModifyHireFee(modelId_, t(1), t(2), t(3), t(4), t(6), t(5), t(8), t(7), t(9), t(10), t(11), t(12),
                               t(13), t(14), t(15));
        }))
        accept();
}

// --- 费用调整 --------------------------------------------------------------------

frmVeFeeC::frmVeFeeC(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVeFeeC"));
    setWindowTitle(QStringLiteral("费用调整"));
    auto* top = new QVBoxLayout(this);
    auto* choose = new QGroupBox(QStringLiteral("车辆选择"), this);
    auto* cg = new QHBoxLayout(choose);
    Combo1 = list(choose, "Combo1");
    Combo2 = list(choose, "Combo2");
    cg->addWidget(new QLabel(QStringLiteral("车辆类别")));
    cg->addWidget(Combo1, 1);
    cg->addWidget(new QLabel(QStringLiteral("车辆名称")));
    cg->addWidget(Combo2, 1);
    top->addWidget(choose);
    auto* fees = new QGroupBox(QStringLiteral("租赁费用"), this);
    auto* fg = new QGridLayout(fees);
    static const char* const captions[9] = {"",
                                            "押金(元)",
                                            "日限制距离(天/公里)",
                                            "超距罚金(元/公里)",
                                            "超时罚金(元/小时)",
                                            "日租金(元)",
                                            "周租金(元)",
                                            "月租金(元)",
                                            "备注"};
    for (int n = 1; n <= 8; ++n) {
        boxes_[n] = edit(fees, n);
        fg->addWidget(new QLabel(QString::fromUtf8(captions[n])), (n - 1) / 2, (n - 1) % 2 * 2);
        fg->addWidget(boxes_[n], (n - 1) / 2, (n - 1) % 2 * 2 + 1);
    }
    top->addWidget(fees);
    QPushButton* ok = nullptr;
    okCancel(this, top, &ok);
    connect(ok, &QPushButton::clicked, this, &frmVeFeeC::ok);
    connect(Combo1, &QComboBox::activated, this, &frmVeFeeC::makeChosen);
    connect(Combo2, &QComboBox::activated, this, &frmVeFeeC::modelChosen);
    attempt(this, [this] {
        ZarvDBCall call;
        for (const VehicleType& t : call.ShowVeType()) Combo1->addItem(t.getVehicleTypeName().toString());
    });
    Combo1->setCurrentIndex(-1);
}

void frmVeFeeC::makeChosen() {
    Combo2->clear();
    attempt(this, [this] {
        ZarvDBCall call;
        for (const VehicleID& m : call.ShowVeID(Combo1->currentText()))
            Combo2->addItem(m.getVehicleName().toString(), m.getID().toString());
    });
    Combo2->setCurrentIndex(-1);
}

void frmVeFeeC::modelChosen() {
    for (int n = 1; n <= 7; ++n) boxes_[n]->clear();
    const QString id = Combo2->currentData().toString();
    attempt(this, [&] {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleFeeSearch(Combo2->currentText())) {
            if (v.getVehicleID().toString() != id) continue;
            static const char* const props[8] = {"",         "Deposit",         "Limit",          "UnitPaiy",
                                                 "HourPaiy", "DailyHireCharge", "WeekHireCharge", "MonthHireCharge"};
            for (int n = 1; n <= 7; ++n) boxes_[n]->setText(v.get(QString::fromLatin1(props[n])).toString());
        }
    });
}

void frmVeFeeC::ok() {
    if (!passChecks(this, {{Combo1, isEmpty(Combo1), QStringLiteral("请选择车辆类型")},
                           {Combo2, isEmpty(Combo2), QStringLiteral("请选择车辆")}}))
        return;
    accept();
}

ZARV_WINDOWS(makes_models) {
    windows.add<frmVeTypeMo>("frmVeTypeMo");
    windows.add<frmVeFeeC>("frmVeFeeC");
}

}  // namespace zarv::app

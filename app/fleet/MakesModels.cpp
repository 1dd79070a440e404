/*
 * Maintains the makes and models of vehicles and the rent prices of a model. frmVeTypeMo is the
 * centre: it lists the makes, then the models of the make picked, and opens frmAddVehicle for a
 * new model and frmUpdateVehicle for the prices. frmVeFeeC only shows prices and stores nothing.
 * List entries carry their database ID, but the price query goes by model name, so its rows are
 * sorted out by ID afterwards. After a successful change the list concerned is read again from the
 * database.
 */
#include "app/fleet/MakesModels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Runs a call; a failure is shown and false returned.
template <class F>
bool attempt(QWidget* parent, F f) {
    // Callers refill their list only on true, so after a failed call the list and the choice stay
    // as they were. Only exceptions derived from std::exception are caught; others pass through.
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

frmVeTypeMo::frmVeTypeMo(const WindowContext& context) : FormDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmVeTypeMo"));
    setWindowTitle(QStringLiteral("车辆类型维护"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    FormGrid g(form_, grid, 1);
    // Each list with its three buttons: 添加, 修改, 删除.
    const auto commands = [&](const char* list, const char* caption, std::array<const char*, 3> names) {
        QHBoxLayout* row = g.addCell({caption, list, Field::PickOnly});
        std::array<QPushButton*, 3> b;
        const char* captions[3] = {"添加", "修改", "删除"};
        // The button is kept in b and put into the row in one step; the caller connects it by its
        // place in the array.
        for (int i = 0; i < 3; ++i) row->addWidget(b[i] = button(QString::fromUtf8(captions[i]), names[i], frame));
        return b;
    };
    // The names stand in the order add, change, delete, so index 2 is the delete button. The
    // Command numbers do not run along: deleting is Command5 for makes and Command6 for models.
    const auto makes = commands("Combo1", "车辆厂牌", {"Command1", "Command2", "Command5"});
    const auto models = commands("Combo2", "车辆型号", {"Command3", "Command4", "Command6"});
    // The boxes exist only once commands() has built their cells, so the members are set here,
    // before the connections and fillMakes() use them.
    Combo1 = box("Combo1");
    Combo2 = box("Combo2");
    top->addWidget(frame);
    // activated fires only when the user picks an entry. fillMakes() can therefore clear and fill
    // Combo1 without starting a model query, and needs no signal blocker.
    connect(Combo1, &QComboBox::activated, this, &frmVeTypeMo::makeChosen);
    connect(makes[0], &QPushButton::clicked, this, &frmVeTypeMo::addMake);
    connect(makes[1], &QPushButton::clicked, this, &frmVeTypeMo::renameMake);
    connect(makes[2], &QPushButton::clicked, this, &frmVeTypeMo::deleteMake);
    connect(models[0], &QPushButton::clicked, this, &frmVeTypeMo::addModel);
    connect(models[1], &QPushButton::clicked, this, &frmVeTypeMo::editPrices);
    connect(models[2], &QPushButton::clicked, this, &frmVeTypeMo::deleteModel);
    fillMakes();
}

QString frmVeTypeMo::makeId() const {
    // The empty string is the sign for "none chosen" that the commands test before they turn the
    // ID into a number.
    return Combo1->currentIndex() < 0 ? QString() : Combo1->currentData().toString();
}
QString frmVeTypeMo::modelId() const {
    return Combo2->currentIndex() < 0 ? QString() : Combo2->currentData().toString();
}

void frmVeTypeMo::fillMakes() {
    Combo1->clear();
    // The models belong to the make picked before, and after the refill no make is chosen.
    Combo2->clear();
    attempt(this, [this] {
        ZarvDBCall call;
        for (const VehicleType& t : call.ShowVeType())
            Combo1->addItem(t.getVehicleTypeName().toString(), t.getID().toString());
    });
    // The first entry added became current by itself; -1 takes that choice back, so that no
    // command works on a make the user did not pick.
    Combo1->setCurrentIndex(-1);
}

void frmVeTypeMo::fillModels() {
    Combo2->clear();
    // Without a make there is nothing to ask for, and the list stays empty.
    if (Combo1->currentIndex() < 0) return;
    attempt(this, [this] {
        ZarvDBCall call;
        // The models are asked for by the make's name, and each entry keeps its own ID for the
        // later calls.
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
        // The query goes by name and can bring vehicles of another make's model. If two makes both
        // have a model "A1" with the IDs 4 and 9 and the second is chosen, a row with ID 4 does
        // not count, one with ID 9 does.
        for (const VehicleItem& v : call.VehicleFeeSearch(Combo2->currentText()))
            if (v.getVehicleID().toString() == id) has = true;
    });
    return has;
}

void frmVeTypeMo::addMake() {
    const auto name = ui::input(this, QStringLiteral("请输入车辆类型："), QStringLiteral("输入"));
    // A cancelled input gives no value and a confirmed one may be empty; neither writes anything.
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
    // The make is found by its ID, so only its name changes. The refill then leaves no make chosen
    // and the model list empty.
    if (attempt(this, [&] { ZarvDBCall().ModifyVehicleType(makeId(), *name); })) fillMakes();
}

void frmVeTypeMo::deleteMake() {
    if (makeId().isEmpty()) {
        ui::info(this, QStringLiteral("请选择要删除的车类"));
        Combo1->setFocus();
        return;
    }
    // Combo2 lists the models of the chosen make, so an entry in it means that the make is still
    // in use. The refill after the message takes the choice back.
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
    if (d.exec() != QDialog::Accepted) return;
    // The new model shows at once among the make's models, chosen.
    fillModels();
    // The dialog is closed but still exists, so its name field can be read. findText() takes the
    // first entry of exactly that name and gives -1, no choice, when there is none.
    Combo2->setCurrentIndex(Combo2->findText(d.text("Text1")));
}

void frmVeTypeMo::editPrices() {
    // An empty text means that no model is picked. The right is asked for only after this, so a
    // missing choice is reported first.
    if (Combo2->currentText().isEmpty()) {
        ui::info(this, QStringLiteral("请选择要修改的车型"));
        Combo2->setFocus();
        return;
    }
    if (!context_.allows(Right::VehicleFees, this)) return;
    // Both go along: the name for the price query, the ID to tell which of its rows belong to this
    // model.
    frmUpdateVehicle d(modelId().toInt(), Combo2->currentText(), this);
    d.exec();
}

void frmVeTypeMo::deleteModel() {
    if (Combo2->currentText().isEmpty()) {
        ui::info(this, QStringLiteral("请选择要删除的车类"));
        Combo2->setFocus();
        return;
    }
    // Checked before the delete call, since the vehicles refer to their model by its ID.
    if (modelHasVehicles()) {
        ui::info(this, QStringLiteral("该类型车包含具体车辆，无法删除"));
        return;
    }
    // The make's ID goes with the name, because the name alone would not tell two makes' models
    // apart.
    if (attempt(this, [&] { ZarvDBCall().RemoveVehicle(Combo2->currentText(), makeId().toInt()); })) fillModels();
}

// --- 添加车型 ------------------------------------------------------------------

frmAddVehicle::frmAddVehicle(int makeId, QWidget* parent) : FormDialog(parent), makeId_(makeId) {
    setObjectName(QStringLiteral("frmAddVehicle"));
    setWindowTitle(QStringLiteral("添加车型"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    top->addLayout(row);
    form_.line(row, {{"车辆型号", "Text1", Field::Text, nullptr, 30}});
    connect(okCancel(this, top, "Command1", "Command2"), &QPushButton::clicked, this, &frmAddVehicle::save);
}

void frmAddVehicle::save() {
    if (!form_.passes({{"Text1", rule::empty, QStringLiteral("车辆名称不能为空")}})) return;
    // The window closes only when storing succeeded; otherwise it stays open with the name as
    // typed. addModel() sees the acceptance and lists the models again.
    if (storeWith(this, [this](ZarvDBCall& call) { form_.write(call, &ZarvDBCall::AddVehicle, makeId_, "Text1"); }))
        accept();
}

// --- 修改车辆租金 ----------------------------------------------------------------

frmUpdateVehicle::frmUpdateVehicle(int modelId, const QString& modelName, QWidget* parent)
    : FormDialog(parent), modelId_(modelId) {
    using F = Field;
    setObjectName(QStringLiteral("frmUpdateVehicle"));
    setWindowTitle(QStringLiteral("修改车辆租金"));
    auto* top = new QVBoxLayout(this);
    auto* name = new QHBoxLayout;
    top->addLayout(name);
    // Not for typing: the name comes in with the stored prices. It stays empty when no vehicle of
    // the model was found, and save() uses that as its test.
    form_.line(name, {F{"车辆型号", "Text1", F::Text, "VehicleName", 30}.disabled()});
    // A group of rates, each with its unit after it.
    const auto group = [this](const QString& title, std::initializer_list<std::pair<Field, const char*>> rows) {
        auto* g = new QGroupBox(title, this);
        auto* grid = new QGridLayout(g);
        FormGrid fg(form_, grid, 1);
        for (const auto& [field, unit] : rows) {
            fg.add(field);
            // row() has already moved on after add(), so the field just placed is in the row
            // before it. The unit goes to column 2, and an empty unit gets no label.
            if (*unit) grid->addWidget(new QLabel(QString::fromUtf8(unit)), fg.row() - 1, 2);
        }
        return g;
    };
    auto* rates = new QHBoxLayout;
    top->addLayout(rates);
    rates->addWidget(group(QStringLiteral("自驾"),
                           {{{"1-7天", "Text2", F::Money, "DailyHireCharge", 7, "0"}, "(元/日)"},
                            {{"8-29天", "Text10", F::Money, "DailyHireChargeW", 7, "0"}, "(元/日)"},
                            {{"30天以上（月租）", "Text4", F::Money, "MonthHireCharge", 0, "0"}, "(元/月)"},
                            {{"超时罚金(小时/元)", "Text7", F::Money, "HourPaiy", 0, "0"}, ""},
                            {{"超距罚金(公里/元)", "Text8", F::Money, "UnitPaiy", 0, "0"}, ""}}));
    // The column names do not tell their use here: MonthHireCharge3 holds the half-day rate,
    // MonthHireCharge6 the daily rate and MonthHireCharge12 the monthly rate of this group.
    rates->addWidget(group(QStringLiteral("代驾"),
                           {{{"半日租", "Text11", F::Money, "MonthHireCharge3", 0, "0"}, "(元/半日)"},
                            {{"日租", "Text12", F::Money, "MonthHireCharge6", 0, "0"}, "(元/日)"},
                            {{"月租", "Text13", F::Money, "MonthHireCharge12", 0, "0"}, "(元/月)"},
                            {{"超时罚金(小时/元)", "Text15", F::Money, "HourPaiyD", 0, "0"}, ""},
                            {{"超距罚金(公里/元)", "Text14", F::Money, "UnitPaiyD", 0, "0"}, ""}}));
    auto* rest = new QGridLayout;
    top->addLayout(rest);
    FormGrid(form_, rest, 2).addAll({{"押金(元)", "Text6", F::Money, "Deposit", 0, "0"},
                                     {"日限制公里数", "Text5", F::Text, "Limit", 0, "0"},
                                     F{"备注", "Text9", F::Text, "Description", 100}.spanning(2)});
    // The weekly rent goes back as loaded.
    form_.add({"", "Text3", F::Hidden, "WeekHireCharge", 0, "0"});
    connect(okCancel(this, top, "Command1", "Command2"), &QPushButton::clicked, this, &frmUpdateVehicle::save);

    // The prices as the model's vehicles carry them; the model's own ID decides,
    // not its name, which another make may share.
    attempt(this, [&] {
        ZarvDBCall call;
        // A model with several vehicles has several rows; each one loads over the one before, so
        // the values of the last row stay in the form.
        for (const VehicleItem& v : call.VehicleFeeSearch(modelName))
            if (v.getVehicleID().toInt() == modelId) form_.load(v);
    });
    // Checked while typed from here on, so that stored values open as they are.
    for (const char* n : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10", "Text11", "Text12",
                          "Text13"})
        checkNumberWhileTyping(field(n), QStringLiteral("类型错误"));
}

void frmUpdateVehicle::save() {
    // No name means that the constructor found no row for this model, so there are no prices to
    // change.
    if (text("Text1").isEmpty()) {
        ui::info(this, QStringLiteral("该类车不包含具体车辆，请先添加车辆，本次修改无法完成。"));
        return;
    }
    // The prices read again as the window loaded them: by the model's name, the row of its ID.
    const int id = modelId_;
    // Copied into locals, so that the lambdas below hold their own values and do not depend on the
    // form's fields.
    const QString name = text("Text1");
    const auto stored = [id, name](ZarvDBCall& call) {
        return storedAgain(call, {{"vehicle", "VehicleID", id}},
                           [id, name](ZarvDBCall& c) {
                               // Picks the rows by the same test as the constructor, so what was
                               // loaded and what is read again are the same kind of rows. With no
                               // match the collection is empty.
                               Collection<VehicleItem> model;
                               for (const VehicleItem& v : c.VehicleFeeSearch(name))
                                   if (v.getVehicleID().toInt() == id) model.add(v);
                               return model;
                           },
                           QStringLiteral("该车辆型号已不存在，未能修改。"));
    };
    if (storeWith(this, [&](ZarvDBCall& call) {
            // The order is that of ModifyHireFee, not of the field names: the deposit (Text6)
            // comes before the distance limit (Text5), and the distance penalty (Text8) before the
            // overtime one (Text7). Sorting the names would put amounts into the wrong columns.
            form_.writeFresh(call, stored, &ZarvDBCall::ModifyHireFee, id, "Text1", "Text2", "Text3", "Text4", "Text6",
                             "Text5", "Text8", "Text7", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14",
                             "Text15");
        }))
        accept();
}

// --- 费用调整 --------------------------------------------------------------------

frmVeFeeC::frmVeFeeC(QWidget* parent) : FormDialog(parent) {
    using F = Field;
    setObjectName(QStringLiteral("frmVeFeeC"));
    setWindowTitle(QStringLiteral("费用调整"));
    auto* top = new QVBoxLayout(this);
    auto* choose = new QGroupBox(QStringLiteral("车辆选择"), this);
    form_.line(new QHBoxLayout(choose), {{"车辆类别", "Combo1", F::PickOnly}, {"车辆名称", "Combo2", F::PickOnly}});
    Combo1 = box("Combo1");
    Combo2 = box("Combo2");
    top->addWidget(choose);
    auto* fees = new QGroupBox(QStringLiteral("租赁费用"), this);
    FormGrid(form_, new QGridLayout(fees), 2).addAll({
        {"押金(元)", "Text1", F::Money, "Deposit"},
        {"日限制距离(天/公里)", "Text2", F::Text, "Limit"},
        {"超距罚金(元/公里)", "Text3", F::Money, "UnitPaiy"},
        {"超时罚金(元/小时)", "Text4", F::Money, "HourPaiy"},
        {"日租金(元)", "Text5", F::Money, "DailyHireCharge"},
        {"周租金(元)", "Text6", F::Money, "WeekHireCharge"},
        {"月租金(元)", "Text7", F::Money, "MonthHireCharge"},
        {"备注", "Text8"},
    });
    top->addWidget(fees);
    connect(okCancel(this, top, "Command1", "Command2"), &QPushButton::clicked, this, &frmVeFeeC::ok);
    connect(Combo1, &QComboBox::activated, this, &frmVeFeeC::makeChosen);
    connect(Combo2, &QComboBox::activated, this, &frmVeFeeC::modelChosen);
    attempt(this, [this] {
        ZarvDBCall call;
        // The names are enough here, since the models are asked for by the make's name and no call
        // of this window takes a make ID.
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
    // Emptied first, so that a model without any vehicle does not go on showing the prices of the
    // one picked before.
    form_.clear();
    const QString id = Combo2->currentData().toString();
    attempt(this, [&] {
        ZarvDBCall call;
        // As in the price editor, rows of a model of the same name under another make are passed
        // over by their ID.
        for (const VehicleItem& v : call.VehicleFeeSearch(Combo2->currentText()))
            if (v.getVehicleID().toString() == id) form_.load(v);
    });
}

void frmVeFeeC::ok() {
    if (!form_.passes({{"Combo1", rule::empty, QStringLiteral("请选择车辆类型")},
                       {"Combo2", rule::empty, QStringLiteral("请选择车辆")}}))
        return;
    // Nothing is written: the window just closes as accepted once a make and a model are picked.
    accept();
}

// Only the windows opened by name are listed. frmAddVehicle and frmUpdateVehicle need an ID from
// their caller, so frmVeTypeMo creates them directly.
ZARV_WINDOWS(makes_models) {
    windows.add<frmVeTypeMo>("frmVeTypeMo");
    windows.add<frmVeFeeC>("frmVeFeeC");
}

}  // namespace zarv::app

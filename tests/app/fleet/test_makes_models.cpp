// Makes and models: the IDs that go with the entries picked, the refusals,
// the new model, and the rent-price editor storing every rate.
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QLineEdit>
#include <QTest>

#include "app/fleet/MakesModels.h"
#include "tests/app/fleet/FleetTest.h"
#include "tests/app/main/BoxChecks.h"
#include "tests/app/main/StaleSaves.h"

namespace zarv::test {
namespace {

using app::frmUpdateVehicle;
using app::frmVeTypeMo;

// Drives the makes-and-models windows through their public methods and numbered widgets, then
// checks the messages recorded by the script, the entries in the combo boxes and the rows read
// back with SQL. Answers to a prompt are queued in script->texts before the call that asks for
// them. Picks go through choose(), because the windows have to hear the signal a user's pick would
// send. Where earlier steps have already left messages, script->shown is emptied first so that an
// exact comparison sees just the new ones.
QComboBox* box(QWidget* w, const char* name) { return w->findChild<QComboBox*>(QString::fromLatin1(name)); }

// setCurrentIndex alone does not emit activated, which Qt keeps for a user's pick, so it is
// emitted by hand. An unknown text gives index -1 and the assertion returns before the signal; it
// leaves this helper only, and the calling test runs on.
void choose(QComboBox* c, const QString& t) {
    c->setCurrentIndex(c->findText(t));
    ASSERT_GE(c->currentIndex(), 0) << t.toStdString();
    Q_EMIT c->activated(c->currentIndex());
}

// Three makes to start with: 红旗 with one model and no vehicle, 大众 with two models and a vehicle on
// H5, and 空厂牌 with no model. The tests rely on these differences to tell an allowed delete from a
// refused one.
class MakesModels : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        red = model(QStringLiteral("红旗"), QStringLiteral("H9"));
        vw = model(QStringLiteral("大众"), QStringLiteral("H5"));
        model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
        // The one make without models, so the one that deleteMake can remove straight away.
        exec(QStringLiteral("INSERT INTO vehicletype (VehicleTypeName) VALUES ('空厂牌')"));
        // This vehicle keeps H5 from being deleted and gives the price editor something to price;
        // H9 and 帕萨特 stay without one.
        vehicle(QStringLiteral("京A00001"), vw, QStringLiteral("东城店"));
        open(QStringLiteral("总部"));
    }
    QStringList items(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    int models() { return scalar(QStringLiteral("SELECT COUNT(*) FROM vehicle")).toInt(); }
    // VehicleID of 红旗's H9 and of 大众's H5, used to check that a change reached the right row.
    int red = 0, vw = 0;
};

// Each call is made with nothing chosen and has to end in one message, in the order of the calls.
// Deleting a make and deleting a model give the same text, which is why it appears twice.
TEST_F(MakesModels, RefusalsBeforeAnyChoice) {
    frmVeTypeMo w;
    w.renameMake();
    w.deleteMake();
    w.addModel();
    w.editPrices();
    w.deleteModel();
    EXPECT_EQ(shown(), (QStringList{"请选择要修改的车类", "请选择要删除的车类", "请选择车类", "请选择要修改的车型",
                                    "请选择要删除的车类"}));
}

TEST_F(MakesModels, MakesAreAddedRenamedAndDeletedOnlyWithoutModels) {
    frmVeTypeMo w;
    // One answer for each addMake call below: no answer, an empty name, a real name. Just the last
    // may add a make, so the list grows from three entries to four.
    script->texts = {std::nullopt, QString(), QStringLiteral("丰田")};
    w.addMake();
    w.addMake();
    w.addMake();
    EXPECT_EQ(items(box(&w, "Combo1")), (QStringList{"红旗", "大众", "空厂牌", "丰田"}));
    EXPECT_EQ(script->shown[0].title, QStringLiteral("输入"));
    EXPECT_EQ(script->shown[0].text, QStringLiteral("请输入车辆类型："));

    choose(box(&w, "Combo1"), QStringLiteral("大众"));
    EXPECT_EQ(items(box(&w, "Combo2")), (QStringList{"H5", "帕萨特"}));
    // The prompts of addMake are recorded in the same list and would spoil the exact comparison
    // that follows.
    script->shown.clear();
    w.deleteMake();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("该类型车包含具体车辆，无法删除")});
    // The refilled list leaves no make chosen: nothing is renamed by an old ID.
    EXPECT_TRUE(w.makeId().isEmpty());
    // The models of the make chosen before must go too, or a model could be acted on with no make
    // chosen.
    EXPECT_TRUE(box(&w, "Combo2")->currentText().isEmpty());

    // The rename acts on the make chosen here, and the new name keeps the old one's place, third
    // in the list.
    choose(box(&w, "Combo1"), QStringLiteral("空厂牌"));
    script->texts = {QStringLiteral("新厂牌")};
    w.renameMake();
    EXPECT_EQ(items(box(&w, "Combo1")), (QStringList{"红旗", "大众", "新厂牌", "丰田"}));
    // Picked again by its new name before the delete, as deleteMake needs a current choice.
    choose(box(&w, "Combo1"), QStringLiteral("新厂牌"));
    w.deleteMake();
    EXPECT_EQ(items(box(&w, "Combo1")), (QStringList{"红旗", "大众", "丰田"}));
}

TEST_F(MakesModels, ModelsOfTheChosenMakeAreAddedAndDeletedByThatMake) {
    frmVeTypeMo w;
    // The make comes first: choosing it fills Combo2 with that make's models, where the next line
    // looks for H9.
    choose(box(&w, "Combo1"), QStringLiteral("红旗"));
    choose(box(&w, "Combo2"), QStringLiteral("H9"));
    EXPECT_EQ(w.modelId(), QString::number(red));
    // 大众's H5 has a vehicle, 红旗's H9 none: this one goes, the other stays.
    w.deleteModel();
    // A delete that succeeds shows no message at all.
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicle WHERE VehicleID = ?"), {red}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicle WHERE VehicleID = ?"), {vw}).toInt(), 1);
    // H9 was 红旗's only model, so the refilled list is empty.
    EXPECT_EQ(box(&w, "Combo2")->count(), 0);

    choose(box(&w, "Combo1"), QStringLiteral("大众"));
    choose(box(&w, "Combo2"), QStringLiteral("H5"));
    // Refused because 京A00001 is an H5.
    w.deleteModel();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("该类型车包含具体车辆，无法删除")});

    // The refused delete leaves the make chosen, so makeId() still gives 大众's ID for the new
    // model.
    app::frmAddVehicle add(w.makeId().toInt());
    // With the name empty the save is refused and the dialog stays usable; the same object saves
    // again below.
    add.save();
    EXPECT_EQ(shown().last(), QStringLiteral("车辆名称不能为空"));
    text(&add, 1)->setText(QStringLiteral("途观"));
    add.save();
    EXPECT_EQ(add.result(), QDialog::Accepted);
    // The join goes through the stored VehicleTypeID, so it proves the model was filed under the
    // make handed to the dialog.
    EXPECT_EQ(scalar(QStringLiteral("SELECT t.VehicleTypeName FROM vehicle v JOIN vehicletype t ON t.VehicleTypeID = "
                                    "v.VehicleTypeID WHERE v.VehicleName = '途观'"))
                  .toString(),
              QStringLiteral("大众"));
}

// A model added to the chosen make is listed at once, chosen, without
// picking the make again; a cancelled one changes nothing.
TEST_F(MakesModels, AnAddedModelAppearsAtOnce) {
    frmVeTypeMo w;
    choose(box(&w, "Combo1"), QStringLiteral("大众"));
    // addModel blocks in a modal dialog, so the reply has to be queued beforehand: a zero timer
    // fires once the dialog's own event loop runs. The name is captured by value because answer()
    // has returned by then. An empty name means cancel.
    const auto answer = [](const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* add = qobject_cast<app::frmAddVehicle*>(QApplication::activeModalWidget());
            ASSERT_NE(add, nullptr);
            // reject() returns void, which keeps the lambda void as the ASSERT above requires.
            if (name.isEmpty()) return add->reject();
            text(add, 1)->setText(name);
            add->save();
        });
    };
    answer(QString());
    w.addModel();
    EXPECT_EQ(items(box(&w, "Combo2")), (QStringList{"H5", "帕萨特"}));
    answer(QStringLiteral("途观"));
    w.addModel();
    EXPECT_EQ(items(box(&w, "Combo2")), (QStringList{"H5", "帕萨特", "途观"}));
    EXPECT_EQ(box(&w, "Combo2")->currentText(), QStringLiteral("途观"));
    // The choice must carry the new row's ID and not just its name, or the next action would hit
    // another model.
    EXPECT_EQ(w.modelId(), scalar(QStringLiteral("SELECT VehicleID FROM vehicle WHERE VehicleName = '途观'")).toString());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MakesModels, PriceEditorNeedsItsRight) {
    open(QStringLiteral("总部"), {59});
    frmVeTypeMo w;
    // Make and model are both chosen, so the message can only come from the missing right and not
    // from a missing choice.
    choose(box(&w, "Combo1"), QStringLiteral("大众"));
    choose(box(&w, "Combo2"), QStringLiteral("H5"));
    w.editPrices();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

TEST_F(MakesModels, PriceEditorStoresEveryRateUnderTheModelsOwnId) {
    // WeekHireCharge is not among the values typed below; 777 is a mark that shows whether the
    // save overwrites it. The 9 shows that Text15 is loaded from HourPaiyD.
    exec(QStringLiteral("UPDATE vehicle SET WeekHireCharge = 777, HourPaiyD = 9 WHERE VehicleID = ?"), {vw});
    frmUpdateVehicle d(vw, QStringLiteral("H5"));
    EXPECT_EQ(text(&d, 1)->text(), QStringLiteral("H5"));
    EXPECT_EQ(text(&d, 2)->text().toDouble(), 200.0);
    EXPECT_EQ(text(&d, 15)->text().toDouble(), 9.0);
    // Box number and new value, in the order of the column checks below. The box numbers do not
    // follow the columns (10 is DailyHireChargeW, 15 is HourPaiyD), and the numeric values all
    // differ, so two boxes swapped in the save would show up.
    const std::pair<int, const char*> rates[] = {{2, "210"},  {10, "190"}, {4, "5000"},  {7, "30"},  {8, "1.5"},
                                                 {11, "150"}, {12, "280"}, {13, "7000"}, {15, "40"}, {14, "2.5"},
                                                 {6, "4000"}, {5, "300"},  {9, "旺季"}};
    for (const auto& [n, v] : rates) text(&d, n)->setText(QString::fromUtf8(v));
    EXPECT_TRUE(shown().isEmpty());
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // A column name cannot be bound as a parameter, so it is put into the text, while the ID is
    // bound.
    const auto stored = [&](const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM vehicle WHERE VehicleID = ?").arg(QString::fromLatin1(column)),
                      {vw})
            .toString();
    };
    EXPECT_EQ(stored("DailyHireCharge").toDouble(), 210.0);
    EXPECT_EQ(stored("DailyHireChargeW").toDouble(), 190.0);
    EXPECT_EQ(stored("MonthHireCharge").toDouble(), 5000.0);
    EXPECT_EQ(stored("HourPaiy").toDouble(), 30.0);
    EXPECT_EQ(stored("UnitPaiy").toDouble(), 1.5);
    EXPECT_EQ(stored("MonthHireCharge3").toDouble(), 150.0);
    EXPECT_EQ(stored("MonthHireCharge6").toDouble(), 280.0);
    EXPECT_EQ(stored("MonthHireCharge12").toDouble(), 7000.0);
    EXPECT_EQ(stored("HourPaiyD").toDouble(), 40.0);
    EXPECT_EQ(stored("UnitPaiyD").toDouble(), 2.5);
    EXPECT_EQ(stored("Deposit").toDouble(), 4000.0);
    // LIMIT is an SQL keyword, so the column name has to be quoted.
    EXPECT_EQ(stored("\"limit\"").toDouble(), 300.0);
    EXPECT_EQ(stored("Description"), QStringLiteral("旺季"));
    EXPECT_EQ(stored("WeekHireCharge").toDouble(), 777.0);
    // The other make's model keeps its prices.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DailyHireCharge FROM vehicle WHERE VehicleID = ?"), {red}).toDouble(),
              200.0);
}

// Every box the clerk can type into in the price editor is stored by its save.
TEST_F(MakesModels, EveryBoxOfThePriceEditorIsStored) {
    // Set before the editor is built, since it loads its boxes while being constructed.
    exec(QStringLiteral("UPDATE vehicle SET DailyHireChargeW = 190, MonthHireCharge3 = 150, MonthHireCharge6 = 280, "
                        "MonthHireCharge12 = 7000 WHERE VehicleID = ?"),
         {vw});
    expectEveryBoxStored(
        script, {"prices", [&] { return std::unique_ptr<QDialog>(new frmUpdateVehicle(vw, QStringLiteral("H5"))); },
                 "Command1"});
}

// Another desk stores the model's prices while the editor is open: its daily rent stays when the
// clerk changes the remark; a rent both changed is refused by name; a model deleted is refused.
TEST_F(MakesModels, PriceEditorKeepsWhatAnotherDeskStoredMeanwhile) {
    exec(QStringLiteral("UPDATE vehicle SET DailyHireChargeW = 190, MonthHireCharge3 = 150, MonthHireCharge6 = 280, "
                        "MonthHireCharge12 = 7000 WHERE VehicleID = ?"),
         {vw});
    // Builds a new editor each time, so a case starts from the row as the case before it left it.
    const auto window = [&] { return std::unique_ptr<QDialog>(new frmUpdateVehicle(vw, QStringLiteral("H5"))); };
    const char* daily = "UPDATE vehicle SET DailyHireCharge = ? WHERE VehicleID = ?";
    // The cast makes the rent read as "220", whatever number type the column holds.
    const QString row =
        QStringLiteral("SELECT CAST(DailyHireCharge AS INTEGER), Description FROM vehicle WHERE VehicleID = ?");
    // The order matters, as the cases share one row. The first leaves rent 220 and remark 旺季; in
    // the second the other desk stores 230, the clerk's 250 is refused and 旺季 is still there; the
    // third deletes the row and so has to be last.
    const StaleSave cases[] = {
        {.what = "the remark changed over another desk's rent", .open = window, .ok = "Command1",
         .other = deskRuns({{daily, {220, vw}}}), .field = "Text9", .typed = QStringLiteral("旺季"), .check = row,
         .checkValues = {vw}, .expected = {"220", "旺季"}},
        {.what = "the daily rent changed by both", .open = window, .ok = "Command1",
         .other = deskRuns({{daily, {230, vw}}}), .field = "Text2", .typed = QStringLiteral("250"), .check = row,
         .checkValues = {vw}, .expected = {"230", "旺季"}, .refusal = staleRefusal("1-7天", "230.00"),
         .shows = QStringLiteral("230.00")},
        {.what = "the model deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM vehicleitem WHERE VehicleID = ?", {vw}},
                            {"DELETE FROM vehicle WHERE VehicleID = ?", {vw}}}),
         .field = "Text9", .typed = QStringLiteral("淡季"),
         .check = QStringLiteral("SELECT COUNT(*) FROM vehicle WHERE VehicleID = ?"), .checkValues = {vw},
         .expected = {"0"}, .refusal = QStringLiteral("该车辆型号已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

TEST_F(MakesModels, PriceBoxesCheckWhileTypedAndAModelWithoutVehiclesIsRefused) {
    frmUpdateVehicle d(red, QStringLiteral("H9"));
    // Shown so that the last check means something: a dialog never shown would not be visible in
    // any case.
    d.show();
    EXPECT_TRUE(text(&d, 1)->text().isEmpty());
    EXPECT_EQ(text(&d, 2)->text(), QStringLiteral("0.00"));
    // Emptying the box is enough to raise the message; no save is needed.
    text(&d, 2)->clear();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
    script->shown.clear();
    text(&d, 14)->setText(QStringLiteral("abc"));  // no check on the chauffeur penalties
    EXPECT_TRUE(shown().isEmpty());
    // H9 has no vehicle, so the save is refused and the window stays open.
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("该类车不包含具体车辆，请先添加车辆，本次修改无法完成。")});
    EXPECT_TRUE(d.isVisible());
}

TEST_F(MakesModels, PriceViewerShowsTheModelsSelfDrivePricesAndStoresNothing) {
    app::frmVeFeeC v;
    // Called with nothing chosen, then with a make only: the make is asked for first, the model
    // second.
    v.ok();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择车辆类型")});
    choose(box(&v, "Combo1"), QStringLiteral("大众"));
    script->shown.clear();
    v.ok();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择车辆")});
    choose(box(&v, "Combo2"), QStringLiteral("H5"));
    EXPECT_EQ(text(&v, 1)->text().toDouble(), 3000.0);  // deposit
    EXPECT_EQ(text(&v, 5)->text().toDouble(), 200.0);   // daily rent
    choose(box(&v, "Combo2"), QStringLiteral("帕萨特"));  // no vehicles: empty boxes
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(text(&v, n)->text().isEmpty()) << n;
    // With a model chosen the viewer closes, even when that model has no prices to show.
    v.ok();
    EXPECT_EQ(v.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zarv::test

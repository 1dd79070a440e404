// Vehicle loans: the type, the model and its ID stored, another type
// forgetting the model, the checks in order, the loan with its fleet vehicle
// at the session's shop, a plate in service storing nothing, the spare parts,
// the view with its print and the change.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "app/common/PageList.h"
#include "app/fleet/frmVeSerachByID.h"
#include "app/fleetops/Loans.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/fleetops/FleetOpsTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::frmJD;

// Exercises the windows of a vehicle loan: frmJD enters one, frmJDShow views and prints it,
// frmJDUpdate changes it, and lstJD lists them. A loan comes either from frmJD filled by
// fillAll(), which also creates the fleet vehicle, or from storedLoan(), which inserts the jd row
// alone. Windows opened through context("lstJD") work on the selected row, so a row is selected
// first; recordContext() names the record by its ID instead. Results are checked in the jd and
// vehicleitem tables as well as on screen.
class Loans : public FleetOpsTest {
protected:
    void SetUp() override {
        FleetOpsTest::SetUp();
        // Two models under one type give the model box a real choice; the 大众 model of the base
        // fixture serves as the other type.
        van = model(QStringLiteral("福特"), QStringLiteral("全顺"));
        bus = model(QStringLiteral("福特"), QStringLiteral("途睿欧"));
    }
    // A loan of the bus, stored, over its page at head office.
    int storedLoan() {
        // Written past the entry window, so no fleet vehicle with this plate exists. VehicleID
        // holds the model's ID.
        exec(QStringLiteral("INSERT INTO jd (VehicleID, JDName, SerialNumber, Dateon, Dateoff, jdje, Employee, Color, "
                            "Descri) VALUES (?, '顺达租车', '粤C50005', '2024-06-01 09:30:00', '2024-06-08 09:30:00', "
                            "1500.5, '员工u1', '白', '无')"),
             {bus});
        // Opened after the insert, so that the page is filled with the loan already there.
        open(QStringLiteral("总部"));
        main->OpenPage(app::kLoanPage);
        // The highest ID is that of the row just inserted.
        return scalar(QStringLiteral("SELECT MAX(JDID) FROM jd")).toInt();
    }
    static void fillAll(frmJD& d, const QString& plate) {
        // The type has to come first: changing it forgets the model chosen, so the next line would
        // be undone in the other order.
        d.box("Combo1")->setCurrentText(QStringLiteral("福特"));
        // Chosen by index, not typed, so that the box selects a real entry and the dialog knows
        // the model's ID.
        d.box("Combo2")->setCurrentIndex(d.box("Combo2")->findText(QStringLiteral("途睿欧")));
        d.field("Text6")->setText(plate);
        d.field("Text1")->setText(QStringLiteral("顺达租车"));
        d.field("Text17")->setText(QStringLiteral("1500.50"));
        d.box("Combo5")->setEditText(QStringLiteral("员工u1"));
        d.box("Combo3")->setEditText(QStringLiteral("白"));
        // Hour and minute of the loan, 9 and 30, which end up in Dateon as 09:30:00.
        d.field("Text13")->setText(QStringLiteral("9"));
        d.field("Text12")->setText(QStringLiteral("30"));
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate::currentDate().addDays(7));
    }
    int loans() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM jd")).toInt(); }
    int van = 0, bus = 0;
};

TEST_F(Loans, TheModelChosenIsStoredAndAnotherTypeForgetsIt) {
    open(QStringLiteral("西城店"));
    frmJD d(main->context());
    d.box("Combo1")->setCurrentText(QStringLiteral("福特"));
    QStringList models;
    for (int i = 0; i < d.box("Combo2")->count(); ++i) models << d.box("Combo2")->itemText(i);
    // Exactly the two models of the chosen type, in this order; 桑塔纳 belongs to 大众 and must be
    // absent.
    EXPECT_EQ(models, (QStringList{QStringLiteral("全顺"), QStringLiteral("途睿欧")}));
    // Index 1 is 途睿欧, the model whose ID is in bus.
    d.box("Combo2")->setCurrentIndex(1);
    EXPECT_EQ(d.modelId(), QString::number(bus));
    // 大众 has a model too, yet none is taken over: both the ID and the text must be empty, or a
    // loan could be stored with the previous type's model.
    d.box("Combo1")->setCurrentText(QStringLiteral("大众"));
    EXPECT_EQ(d.modelId(), QString());
    EXPECT_EQ(d.box("Combo2")->currentText(), QString());
}

TEST_F(Loans, TheEntryChecksInOrder) {
    open(QStringLiteral("西城店"));
    struct Case {
        const char* field;  // set to `value` after everything is filled; nullptr: the type changed
        const char* value;
        const char* message;
    } cases[] = {
        {nullptr, "", "车辆类型不能为空"},  {"Text6", "", "车牌号不能为空"},   {"Text13", "25", "类型错误"},
        {"Text14", "6a", "类型错误"},       {"Text17", "", "金额不能为空"},    {"Text17", "500元", "类型错误"},
        {"Text17", "-5", "类型错误"},       {"Combo5", "", "经办人不能为空"},  {"Combo3", "", "颜色不能为空"},
    };
    // Each round spoils one field of a complete entry, so the single message expected can come
    // from that field alone. The row without a field switches the type, which forgets the model
    // and so fails as a missing vehicle type. The hour 25 and the amount -5 are numbers but out of
    // range, and get the same message as text that is no number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new dialog for each case, so that a spoiled value does not carry over into the next.
        frmJD d(main->context());
        fillAll(d, QStringLiteral("粤C50005"));
        // Picks how to set the value: no name switches the type, a name that box() knows is a
        // combo box, and the others are line edits.
        if (!c.field)
            d.box("Combo1")->setCurrentText(QStringLiteral("大众"));
        else if (QComboBox* cb = d.box(c.field))
            cb->setEditText(QString::fromUtf8(c.value));
        else
            d.field(c.field)->setText(QString::fromUtf8(c.value));
        // Messages pile up in the script, so those of the case before must go first.
        script->shown.clear();
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
    }
    // None of the refused entries may have left a loan behind.
    EXPECT_EQ(loans(), 0);
}

TEST_F(Loans, ALoanAddsItsVehicleFreeAtTheSessionsShopAndAPlateInServiceStoresNothing) {
    open(QStringLiteral("西城店"));
    // The page is open before the loan is entered, so the column checks below also show that the
    // save refreshes the list.
    main->OpenPage(app::kLoanPage);
    {
        frmJD d(main->context());
        fillAll(d, QStringLiteral("粤C50005"));
        // Each call appends two spaces and 备胎 to the text, so two calls give the doubled entry
        // compared below.
        for (int i = 0; i < 2; ++i) d.addSpare();
        EXPECT_EQ(d.field("Text16")->text(), QStringLiteral("  备胎  备胎"));
        d.save();
        EXPECT_EQ(d.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    // The loan's VehicleID is the ID of the model chosen, not that of the new fleet vehicle.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleID FROM jd")).toInt(), bus);
    // The date was left at its default, today; the hour 9 is padded to 09 and the seconds are
    // zero.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM jd")).toString(),
              QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 09:30:00"));
    // The new vehicle belongs to the shop of the session, which the entry window was not told in
    // any field filled here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RShopName FROM vehicleitem WHERE SerialNumber = '粤C50005'")).toString(),
              QStringLiteral("西城店"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE SerialNumber = '粤C50005'")).toString(),
              QStringLiteral("待租"));
    EXPECT_EQ(pageColumn("lstJD", 7), QStringLiteral("粤C50005"));
    EXPECT_EQ(pageColumn("lstJD", 6), QStringLiteral("途睿欧"));

    // A plate a vehicle in service carries: refused, neither loan nor vehicle stored.
    frmJD d(main->context());
    // The same valid entry, but with the plate of the vehicle seeded at 东城店.
    fillAll(d, kEastPlate);
    script->shown.clear();
    d.save();
    // The dialog was not accepted, so its result is still 0.
    EXPECT_EQ(d.result(), 0);
    // An ASSERT, because the next line reads the first message.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("已被另一辆在营车辆使用"))) << shown()[0].toStdString();
    // The one loan is the one stored above, and the one vehicle with this plate is the seeded one:
    // the refusal left neither table half written.
    EXPECT_EQ(loans(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE SerialNumber = ?"), {kEastPlate}).toInt(), 1);
}

TEST_F(Loans, TheViewPrintsTheLoanAndTheChangeStoresItsFields) {
    open(QStringLiteral("总部"));
    {
        frmJD d(main->context());
        fillAll(d, QStringLiteral("粤C50005"));
        d.field("Text7")->setText(QStringLiteral("车架-9"));
        d.field("Text8")->setText(QStringLiteral("发动机-9"));
        d.save();
        ASSERT_EQ(d.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    main->OpenPage(app::kLoanPage);
    main->list(QStringLiteral("lstJD"))->selectRow(0);
    QByteArray pdf;
    // Takes the place of the preview window: print() hands its request to this handler, which
    // renders it to PDF bytes in the local pdf.
    const report::PreviewHandler before =
        report::setPreviewHandler([&pdf](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    {
        app::frmJDShow view(main->context(QStringLiteral("lstJD")));
        EXPECT_EQ(view.field("Text7")->text(), QStringLiteral("车架-9"));
        EXPECT_EQ(view.field("Text8")->text(), QStringLiteral("发动机-9"));
        EXPECT_TRUE(view.field("Text6")->isReadOnly());
        EXPECT_TRUE(view.print());
    }
    // The handler refers to a local variable, so it must be put back before the test ends. The
    // checks since it was set are EXPECTs, which do not return early; an ASSERT among them could
    // skip this line.
    report::setPreviewHandler(before);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString text = squeezed(pages[0]);
    // Looks for each text anywhere on the page, so 1500.5 is also found within 1500.50.
    for (const QString& s : {QStringLiteral("借调车辆表"), QStringLiteral("顺达租车"), QStringLiteral("粤C50005"),
                             QStringLiteral("途睿欧"), QStringLiteral("车架-9"), QStringLiteral("1500.5")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString();

    app::frmJDUpdate change(main->context(QStringLiteral("lstJD")));
    EXPECT_EQ(change.field("Text17")->text(), QStringLiteral("1500.50"));
    // A refused save leaves the dialog open and usable: the same window stores 1800 a few lines
    // on.
    change.field("Text17")->setText(QStringLiteral("abc"));
    script->shown.clear();
    change.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
    change.field("Text17")->setText(QStringLiteral("1800"));
    // This box may be empty; clearing it must not stop the save.
    change.field("Text19")->clear();
    change.save();
    EXPECT_EQ(change.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    // Column 17 shows the amount with two decimals, so 1800 typed reads 1800.00.
    EXPECT_EQ(pageColumn("lstJD", 17), QStringLiteral("1800.00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleID FROM jd")).toInt(), bus);  // the model stays
}

// Every box the clerk can type into in the loan's change is stored by its save.
TEST_F(Loans, EveryBoxOfTheChangeIsStored) {
    // Has to run before the factory below is used, since it also opens main.
    const int id = storedLoan();
    expectEveryBoxStored(
        script, {"loan", [&] { return std::unique_ptr<QDialog>(new app::frmJDUpdate(recordContext(id, main))); },
                 "Command2"});
}

// Another desk stores the loan while 修改 is open: its amount stays when the clerk changes the
// remarks; an amount both changed is refused by name; a loan deleted is refused.
TEST_F(Loans, TheChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    const int id = storedLoan();
    const auto window = [&] { return std::unique_ptr<QDialog>(new app::frmJDUpdate(recordContext(id, main))); };
    const char* amount = "UPDATE jd SET jdje = ? WHERE JDID = ?";
    // The cast drops the decimals, so the expected amount can be written as 1600 however the
    // column stores it.
    const QString row = QStringLiteral("SELECT CAST(jdje AS INTEGER), Descri FROM jd WHERE JDID = ?");
    // The cases run on one loan, each from the state the last one left. After the first, 1600 from
    // the other desk and the clerk's remark stand side by side. In the second, the other desk's
    // 1700 wins over the clerk's 1800, is named in the refusal and appears in the box, while the
    // remark stays. The third deletes the loan and so has to come last.
    const StaleSave cases[] = {
        {.what = "the remarks changed over another desk's amount", .open = window, .ok = "Command2",
         .other = deskRuns({{amount, {1600, id}}}), .field = "Text11", .typed = QStringLiteral("押金已收"),
         .check = row, .checkValues = {id}, .expected = {"1600", "押金已收"}},
        {.what = "the amount changed by both", .open = window, .ok = "Command2",
         .other = deskRuns({{amount, {1700, id}}}), .field = "Text17", .typed = QStringLiteral("1800"), .check = row,
         .checkValues = {id}, .expected = {"1700", "押金已收"}, .refusal = staleRefusal("借调金额", "1700.00"),
         .shows = QStringLiteral("1700.00")},
        {.what = "the loan deleted", .open = window, .ok = "Command2",
         .other = deskRuns({{"DELETE FROM jd WHERE JDID = ?", {id}}}), .field = "Text11",
         .typed = QStringLiteral("再改"), .check = QStringLiteral("SELECT COUNT(*) FROM jd WHERE JDID = ?"),
         .checkValues = {id}, .expected = {"0"}, .refusal = QStringLiteral("该借调记录已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

TEST_F(Loans, TheLicenceNumberGoesWithTheLoanAndItsVehicleAndShowsWhereTheyAreViewed) {
    open(QStringLiteral("总部"));
    main->OpenPage(app::kLoanPage);
    {
        frmJD d(main->context());
        fillAll(d, QStringLiteral("粤C50005"));
        // Checked before use, as the next line writes through the pointer.
        ASSERT_NE(d.field("Text9"), nullptr);
        d.field("Text9")->setText(QStringLiteral("XS-123"));
        d.save();
        ASSERT_EQ(d.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    // One entry goes to two tables: ysz on the loan and XSZ on the vehicle created with it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ysz FROM jd")).toString(), QStringLiteral("XS-123"));
    // The vehicle view opens by the vehicle's own ID, which is found through the plate.
    const int vehicleId = scalar(QStringLiteral("SELECT VehicleItemID FROM vehicleitem WHERE SerialNumber = '粤C50005'")).toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT XSZ FROM vehicleitem WHERE VehicleItemID = ?"), {vehicleId}).toString(),
              QStringLiteral("XS-123"));
    main->list(QStringLiteral("lstJD"))->selectRow(0);
    // Each entry is a function, so its window is built when the loop calls it and reads the data
    // as stored by then. The loan is the only one, so its list column is a single text without
    // commas.
    const struct {
        const char* where;
        std::function<QString()> shows;
    } views[] = {
        {"the loan list", [&] { return pageColumn("lstJD", 13); }},
        {"the loan view", [&] { return app::frmJDShow(main->context(QStringLiteral("lstJD"))).field("Text9")->text(); }},
        {"the loan change", [&] { return app::frmJDUpdate(main->context(QStringLiteral("lstJD"))).field("Text9")->text(); }},
        {"the vehicle view", [&] { return app::frmVeSerachByID(recordContext(vehicleId, main)).field(QStringLiteral("XSZ")); }},
    };
    for (const auto& v : views) EXPECT_EQ(v.shows(), QStringLiteral("XS-123")) << v.where;

    // A new window on the same selected loan; its save must overwrite the number given at entry.
    app::frmJDUpdate change(main->context(QStringLiteral("lstJD")));
    change.field("Text9")->setText(QStringLiteral("XS-456"));
    change.save();
    ASSERT_EQ(change.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT ysz FROM jd")).toString(), QStringLiteral("XS-456"));
}

}  // namespace
}  // namespace zarv::test

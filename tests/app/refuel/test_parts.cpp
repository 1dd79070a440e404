// The parts store: the catalogue's adds and deletes with their refusals, a
// part added as "通用", the change keeping its model after entering the box,
// the stock-in and its checks, the issue with its checks and a second issue
// refused, the move of an issue freeing its first item, and the stock and
// use searches by every criterion.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTreeWidgetItem>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/frmMain.h"
#include "app/refuel/PartsCatalogue.h"
#include "app/refuel/PartsUse.h"
#include "app/refuel/StockPage.h"
#include "tests/app/common/LinesTyping.h"
#include "tests/app/refuel/RefuelTest.h"

namespace zarv::test {
namespace {

// These three give null for an unknown name. The stock-in test uses that to tell a list from a
// box.
QLineEdit* box(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* combo(QWidget* d, const char* name) { return d->findChild<QComboBox*>(QString::fromLatin1(name)); }
app::PageList* list(QWidget* d, const char* name) { return d->findChild<app::PageList*>(QString::fromLatin1(name)); }

// Picks the row that shows the text under the property (the choice's own
// when none is given), then clicks it.
void click(app::Choice* c, const QString& text, const char* property = nullptr) {
    app::PageList* l = c->list();
    // The loop runs on after a match, so of several equal rows the last is selected. With no match
    // the selection stays as it was, and pick() works on that.
    for (int r = 0; r < l->records()->rowCount(); ++r)
        if (l->cell(r, property ? property : c->property()) == text) l->selectRow(r);
    c->pick();
}

void pickIn(QComboBox* b, const QString& text) {
    // setCurrentIndex doesn't emit activated, the signal for a choice made by the user, so it is
    // sent by hand afterwards. A text that isn't listed gives index -1, which clears the choice.
    b->setCurrentIndex(b->findText(text));
    Q_EMIT b->activated(b->currentIndex());
}

// Fixture with a store whose gaps are deliberate: 机油滤清器 has two pieces from different dealers, 火花塞
// has none and so can be deleted, and 后视镜 is the one part of the other type.
class Parts : public RefuelTest {
protected:
    void SetUp() override {
        RefuelTest::SetUp();
        dealer(QStringLiteral("配件城"));
        dealer(QStringLiteral("汽配中心"));
        engine = partType(QStringLiteral("发动机"));
        body = partType(QStringLiteral("车身"));
        filter = part(engine, QStringLiteral("机油滤清器"));
        plug = part(engine, QStringLiteral("火花塞"));
        mirror = part(body, QStringLiteral("后视镜"));
        // The dates 10 May, 20 May and 1 June are the ones the date searches below cut between.
        itemA = item(filter, QStringLiteral("RK001"), QStringLiteral("2024-05-10"));
        itemB = item(filter, QStringLiteral("RK002"), QStringLiteral("2024-05-20"), QStringLiteral("汽配中心"));
        item(mirror, QStringLiteral("RK003"), QStringLiteral("2024-06-01"));
        // The main window opens after the store is filled, so the stock page starts with the three
        // pieces.
        open(QStringLiteral("东城店"));
        main->OpenPage(QStringLiteral("部件库存信息"));
    }
    int engine = 0, body = 0, filter = 0, plug = 0, mirror = 0, itemA = 0, itemB = 0;
};

// The business menu opens the catalogue and the issue; the stock and use pages
// open from the tree for every user, and their toolbars search and change.
TEST_F(Parts, TheStoreIsReachedFromTheMenuTheTreeAndThePageToolbars) {
    QStringList opened;
    std::vector<std::pair<QString, app::WindowOpener>> before;
    for (const char* w : {"frmFitAdd", "frmFitUse", "frmFittimgItemSerach", "frmFitModify", "frmFitShow",
                          "frmFitUseSerach", "frmFitUseModify"}) {
        const QString name = QString::fromLatin1(w);
        // Puts a recorder in place of each real opener and keeps the one it replaces. The recorder
        // notes the window name followed by the key it was given, so no window really opens.
        before.emplace_back(name, app::setWindowOpener(name, [&opened, name](const app::WindowContext& c) {
                                opened << name + c.key;
                            }));
    }
    // The user lacks rights 77 to 79, and the menu entries and both pages must work all the same.
    open(QStringLiteral("西城店"), {77, 78, 79});
    EXPECT_TRUE(main->command(QStringLiteral("mnuYW(13)"))->isVisible());
    main->command(QStringLiteral("mnuYW(13)"))->trigger();
    main->command(QStringLiteral("mnuYW(14)"))->trigger();
    EXPECT_EQ(main->node(QStringLiteral("部件库存信息"))->parent()->text(0), QStringLiteral("基础信息"));
    EXPECT_EQ(main->node(QStringLiteral("零部件领用记录"))->parent()->text(0), QStringLiteral("车辆管理"));
    main->nodeClicked(main->node(QStringLiteral("部件库存信息")));
    EXPECT_EQ(pageColumn("lstFitInStore", 8), QStringLiteral("RK001,RK002,RK003"));
    main->pageToolbarClicked(QStringLiteral("Toolbar31"), 1);
    main->list(QStringLiteral("lstFitInStore"))->clearSelection();
    main->pageToolbarClicked(QStringLiteral("Toolbar31"), 2);  // no row: nothing
    // Row 1 is RK002, so the change button and the double click must both pass on the key of
    // itemB.
    main->list(QStringLiteral("lstFitInStore"))->selectRow(1);
    main->pageToolbarClicked(QStringLiteral("Toolbar31"), 2);
    main->listDoubleClicked(main->list(QStringLiteral("lstFitInStore")));
    main->nodeClicked(main->node(QStringLiteral("零部件领用记录")));
    main->pageToolbarClicked(QStringLiteral("Toolbar32"), 1);
    // The openers are put back before the checks. They are shared beyond this test, and the
    // recorders refer to opened, which ends with it.
    for (const auto& [name, opener] : before) app::setWindowOpener(name, opener);
    EXPECT_TRUE(shown().isEmpty());
    // The key is an "e" followed by the ID, hence names such as frmFitModifye2 when itemB is 2.
    // The search windows get no key.
    EXPECT_EQ(opened, (QStringList{"frmFitAdd", "frmFitUse", "frmFittimgItemSerach", "frmFitModifye" + QString::number(itemB),
                                   "frmFitShowe" + QString::number(itemB), "frmFitUseSerach"}));
}

TEST_F(Parts, CatalogueKeepsTypesAndPartsAndRefusesWhatStillHasContent) {
    app::frmFitAdd d(main->context());
    auto* stockIn = d.findChild<QPushButton*>(QStringLiteral("Command7"));
    EXPECT_FALSE(stockIn->isEnabled());
    // Nothing is chosen yet, so each of the three calls must stop with its own message.
    d.removeType();
    d.addPart();
    d.removePart();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("内容不能为空"), QStringLiteral("部件类型不能为空"),
                                    QStringLiteral("零部件名称不能为空")}));

    pickIn(combo(&d, "Combo1"), QStringLiteral("发动机"));
    // The choice fills the part list and sets typeId(), which the adds and deletes below work
    // with.
    EXPECT_EQ(d.typeId(), QString::number(engine));
    EXPECT_EQ(column(&d, "lstFit", 0), QStringLiteral("机油滤清器,火花塞"));
    script->shown.clear();
    // The type still has two parts, so it must stay.
    d.removeType();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("零部件类型无法删除，有具体内容")});

    list(&d, "lstFit")->selectRow(0);
    // Choosing a part lists its pieces and enables the stock-in button, which needs to know the
    // part.
    d.partClicked();
    EXPECT_TRUE(stockIn->isEnabled());
    EXPECT_EQ(column(&d, "lstFitInStore", 8), QStringLiteral("RK001,RK002"));
    script->shown.clear();
    // Two pieces hang on this part, so the delete is refused.
    d.removePart();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("零部件名称无法删除，还有库存")});

    // Entering the type box keeps the type it shows and forgets the part.
    d.typeEntered();
    EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("发动机"));
    EXPECT_TRUE(d.partId().isEmpty());
    EXPECT_FALSE(stockIn->isEnabled());

    // A part without stock goes; a type without parts goes.
    list(&d, "lstFit")->selectRow(1);
    d.partClicked();
    EXPECT_EQ(column(&d, "lstFitInStore", 0), QString());
    d.removePart();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fittings WHERE FittingsID = ?"), {plug}).toInt(), 0);
    // The answer to the question for the new type's name, laid out before addType() asks.
    script->texts = {QStringLiteral("电器")};
    d.addType();
    // Entering the box reloads its types; then the new one can be picked.
    d.typeEntered();
    pickIn(combo(&d, "Combo1"), QStringLiteral("电器"));
    EXPECT_EQ(column(&d, "lstFit", 0), QString());
    d.removeType();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fittingstype WHERE FittingsTypeName = '电器'")).toInt(), 0);
}

TEST_F(Parts, APartAddedWithoutAModelFitsEveryVehicleAndAChangeKeepsItsModel) {
    app::WindowContext c = main->context();
    // For an add the key is the type the part goes under; for the change further down it is the
    // part itself.
    c.key = app::toKey(body);
    {
        app::frmFittingsAdd d(c);
        // Saved with both boxes empty and again with only the name: the name is checked before the
        // standard, and a refusal leaves the window open for the next try.
        d.save();
        box(&d, "Text1")->setText(QStringLiteral("雨刮器"));
        d.save();
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("零部件名称不能为空"), QStringLiteral("规格不能为空")}));
        box(&d, "Text2")->setText(QStringLiteral("600mm"));
        d.save();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // No vehicle model was chosen, and the part is stored as 通用 rather than with an empty field.
    EXPECT_EQ(scalar(QStringLiteral("SELECT FitVehicle FROM fittings WHERE FittingsName = '雨刮器'")).toString(),
              QStringLiteral("通用"));
    {
        app::frmFittingsAdd d(c);
        box(&d, "Text1")->setText(QStringLiteral("车门"));
        box(&d, "Text2")->setText(QStringLiteral("左前"));
        // CRV is one of the two models that RefuelTest::SetUp adds.
        combo(&d, "Combo1")->setCurrentIndex(combo(&d, "Combo1")->findText(QStringLiteral("CRV")));
        d.save();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT FitVehicle FROM fittings WHERE FittingsName = '车门'")).toString(),
              QStringLiteral("CRV"));

    // Gives the part a model of its own, since the helper stores 通用 and a lost model could not be
    // told from that.
    exec(QStringLiteral("UPDATE fittings SET FitVehicle = '凯美瑞' WHERE FittingsID = ?"), {mirror});
    c.key = app::toKey(mirror);
    app::frmFittingsUpdate d(c);
    EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("凯美瑞"));
    // Entering the box reloads its list, which could drop the choice. The list must hold the two
    // models and still show 凯美瑞.
    d.vehicleEntered();
    EXPECT_EQ(combo(&d, "Combo1")->count(), 2);
    EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("凯美瑞"));
    // Only the note is changed, so the model read back below must come through the save untouched.
    box(&d, "Text4")->setText(QStringLiteral("电动折叠"));
    d.save();
    EXPECT_EQ(scalar(QStringLiteral("SELECT FitVehicle FROM fittings WHERE FittingsID = ?"), {mirror}).toString(),
              QStringLiteral("凯美瑞"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Description FROM fittings WHERE FittingsID = ?"), {mirror}).toString(),
              QStringLiteral("电动折叠"));
}

TEST_F(Parts, StockInChecksInOrderStoresThePieceAndRefillsTheStockPage) {
    app::WindowContext c = main->context();
    // The key is the part this piece is booked in for.
    c.key = app::toKey(plug);
    app::frmFitNew d(c);
    d.show();
    d.activateWindow();
    // hasFocus() is true only in the active window, so without this wait the focus checks below
    // could fail for no reason of their own.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    struct Case {
        const char* field;  // set before the save, in order
        const char* value;
        const char* message;
        const char* focus;
    };
    // The rows build on each other in one window: each mends what the row before was refused for
    // and runs into the next check. "RK100" settles the number, so the missing price is reported;
    // "35.5" settles the price, so the missing employee is.
    const Case cases[] = {
        {"Text3", "", "入库编号不能为空", "Text3"}, {"Text3", "RK100", "价格不能为空", "Text1"},
        {"Text1", "十元", "价格应为数字", "Text1"}, {"Text1", "35.5", "请选择经办人", "lstEmployee"},
        {nullptr, "", "请选择经销商", "lstDealer"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        if (k.field) box(&d, k.field)->setText(QString::fromUtf8(k.value));
        // The last row fills no box but picks the employee, which leaves the dealer as the one
        // thing missing.
        if (!k.field) click(d.employee(), QStringLiteral("员工u1"));
        script->shown.clear();
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(k.message)});
        // The focus target may be a list or a line edit; list() gives null for a name that is not
        // a list, and then the box is asked.
        EXPECT_TRUE(list(&d, k.focus) ? list(&d, k.focus)->hasFocus() : box(&d, k.focus)->hasFocus());
    }
    click(d.dealer(), QStringLiteral("汽配中心"));
    d.date("DTPicker1")->setValue(QDate(2024, 7, 1));
    // The note: several lines, no hundred-and-first character.
    const QString typed = typePastLimit(d, "Text2", 100);
    // Now that the dealer is chosen too, the same window saves.
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Description FROM fittingsitem WHERE Tag = 'RK100'")).toString(), typed);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DealerName FROM fittingsitem WHERE Tag = 'RK100'")).toString(),
              QStringLiteral("汽配中心"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeName FROM fittingsitem WHERE Tag = 'RK100'")).toString(),
              QStringLiteral("员工u1"));
    // A new piece gets no status, unlike the pieces from item(), which are 可用. NULL and an empty
    // text look the same here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM fittingsitem WHERE Tag = 'RK100'")).toString(), QString());
    EXPECT_EQ(pageColumn("lstFitInStore", 8), QStringLiteral("RK001,RK002,RK003,RK100"));
    // Column 2 is the purchase date; section 3 counts from 0 and so takes the fourth row, the
    // piece just added.
    EXPECT_EQ(pageColumn("lstFitInStore", 2).section(u',', 3), QStringLiteral("2024-07-01"));
}

TEST_F(Parts, StockItemChangeKeepsTheOperatorUnlessANewOneIsChosen) {
    main->list(QStringLiteral("lstFitInStore"))->selectRow(0);
    app::frmFitModify d(main->context(QStringLiteral("lstFitInStore")));
    EXPECT_EQ(box(&d, "Text4")->text(), QStringLiteral("RK001"));
    EXPECT_EQ(d.storedOperator(), QStringLiteral("李四"));
    // Index -1 means no status chosen, which must stop the save.
    combo(&d, "Combo1")->setCurrentIndex(-1);
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("状态不能为空")});
    // Entry 2 of the status list is 不可用, as the page shows after the save.
    combo(&d, "Combo1")->setCurrentIndex(2);
    box(&d, "Text1")->setText(QStringLiteral("99"));
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // No operator was picked in the window, so the stored 李四 must stay and not become the user or
    // an empty name.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT EmployeeName FROM fittingsitem WHERE FittingsItemID = ?"), {itemA}).toString(),
        QStringLiteral("李四"));
    EXPECT_EQ(pageColumn("lstFitInStore", 5).section(u',', 0, 0), QStringLiteral("不可用"));
}

// Whether a list's box shows the text whole.
bool showsWhole(QComboBox* b, const QString& text) {
    QStyleOptionComboBox opt;
    opt.initFrom(b);
    // initFrom() copies only general widget state, not whether the box is editable, which the
    // style may take into account for the size of the text field.
    opt.editable = b->isEditable();
    const QRect field = b->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b);
    // Compares the width left for text, without arrow and frame, with what the text needs in the
    // box's own font.
    return field.width() >= b->fontMetrics().horizontalAdvance(text);
}

// The issue's type and name lists widen to their longest items, also when the
// names come after the window opened.
TEST_F(Parts, TheIssuesTypeAndNameListsShowTheirItemsWhole) {
    const QString type = QStringLiteral("发动机及传动系统配件总成");
    const QString name = QStringLiteral("高性能铱金火花塞四支装加长型号");
    part(partType(type), name);
    app::frmFitUse d(main->context());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The window is already on screen, and only this choice fills the name list, so Combo2 has to
    // widen after the layout was first made.
    pickIn(combo(&d, "Combo1"), type);
    pickIn(combo(&d, "Combo2"), name);
    // Lets pending layout work run, so that the new widths are in place before they are measured.
    QCoreApplication::processEvents();
    const std::pair<const char*, QString> cases[] = {{"Combo1", type}, {"Combo2", name}};
    for (const auto& [box, text] : cases) {
        // A text that was never chosen would make the width check meaningless.
        ASSERT_EQ(combo(&d, box)->currentText(), text);
        EXPECT_TRUE(showsWhole(combo(&d, box), text)) << box;
    }
}

TEST_F(Parts, IssueChecksInOrderRefusesASecondIssueAndAMoveFreesTheFirstItem) {
    main->OpenPage(QStringLiteral("零部件领用记录"));
    app::frmFitUse d(main->context());
    // Printing and saving refuse alike while no piece is chosen, hence the same message twice.
    d.print();
    d.save();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("零部件不能为空"), QStringLiteral("零部件不能为空")}));
    pickIn(combo(&d, "Combo1"), QStringLiteral("发动机"));
    EXPECT_EQ(combo(&d, "Combo2")->count(), 2);
    pickIn(combo(&d, "Combo2"), QStringLiteral("机油滤清器"));
    EXPECT_EQ(column(&d, "lstFitInStore", 8), QStringLiteral("RK001,RK002"));
    // The piece is found by its Tag, because a part may have several pieces and only the tag tells
    // them apart.
    click(d.item(), QStringLiteral("RK001"), "Tag");
    script->shown.clear();
    // Saved first without a vehicle and then without an employee, so the two messages come in the
    // order of the checks.
    d.save();
    click(d.vehicle(), QStringLiteral("京B20001"));  // any shop's vehicle
    d.save();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("所用车辆不能为空"), QStringLiteral("领用人不能为空")}));
    click(d.employee(), QStringLiteral("员工u1"));
    box(&d, "Text1")->setText(QStringLiteral("更换"));
    script->shown.clear();
    d.save();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(d.saved());
    // The date is today's by default; left(10) cuts off a time part if the column has one.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT PutDate FROM fittingsuse WHERE FittingsItemID = ?"), {itemA}).toString().left(10),
        QDate::currentDate().toString(Qt::ISODate));
    // The save refills both pages: the issue appears, and RK001 goes from 可用 to 使用中.
    EXPECT_EQ(pageColumn("lstFitUseHis", 0), QStringLiteral("京B20001"));
    EXPECT_EQ(pageColumn("lstFitInStore", 5).section(u',', 0, 0), QStringLiteral("使用中"));

    // A second issue of the same item is refused and the window may try again.
    app::frmFitUse again(main->context());
    pickIn(combo(&again, "Combo1"), QStringLiteral("发动机"));
    pickIn(combo(&again, "Combo2"), QStringLiteral("机油滤清器"));
    click(again.item(), QStringLiteral("RK001"), "Tag");
    click(again.vehicle(), QStringLiteral("京A10001"));
    click(again.employee(), QStringLiteral("员工u1"));
    again.save();
    // The wording is left open. What counts is one message, saved() still false and still a single
    // row in fittingsuse.
    EXPECT_EQ(shown().size(), 1);
    EXPECT_FALSE(again.saved());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fittingsuse")).toInt(), 1);

    // The change moves the issue to another piece: the first is free again.
    main->list(QStringLiteral("lstFitUseHis"))->selectRow(0);
    app::frmFitUseModify m(main->context(QStringLiteral("lstFitUseHis")));
    EXPECT_EQ(m.findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("京B20001"));
    EXPECT_EQ(combo(&m, "Combo2")->currentText(), QStringLiteral("机油滤清器"));
    // The list offers the piece already issued together with the free one, so the issue can also
    // stay as it is.
    EXPECT_EQ(column(&m, "lstFitInStore", 8), QStringLiteral("RK001,RK002"));
    click(m.item(), QStringLiteral("RK002"), "Tag");
    m.save();
    EXPECT_EQ(m.result(), QDialog::Accepted);
    // The table holds one row, so no condition is needed. The issue was changed in place, not
    // added again, and keeps its employee.
    EXPECT_EQ(scalar(QStringLiteral("SELECT FittingsItemID FROM fittingsuse")).toInt(), itemB);
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeName FROM fittingsuse")).toString(), QStringLiteral("员工u1"));
    // Without giving the first piece back, RK001 would stay 使用中 with no issue pointing to it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM fittingsitem WHERE FittingsItemID = ?"), {itemA}).toString(),
              QStringLiteral("可用"));
    EXPECT_EQ(pageColumn("lstFitUseHis", 6), QStringLiteral("RK002"));
}

TEST_F(Parts, StockSearchFindsByEveryCriterionAndDateScope) {
    app::frmFittimgItemSerach d(main->context(QStringLiteral("lstFitInStore")));
    struct Case {
        int option;
        const char* value;  // the box's text, or the scope for a date search
        const char* tags;
    };
    // Options 1 to 4 search by type, part, dealer and operator, each with the box of the same
    // number. 张三 bought nothing, so the page must come out empty and not keep the rows of the
    // search before.
    const Case cases[] = {
        {1, "车身", "RK003"},     {2, "机油滤清器", "RK001,RK002"},
        {3, "汽配中心", "RK002"}, {4, "李四", "RK001,RK002,RK003"},
        {4, "张三", ""},
    };
    const char* boxes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        d.criterion(c.option);
        EXPECT_TRUE(combo(&d, boxes[c.option - 1])->isVisibleTo(&d));
        // The text is typed in, not picked from the list, so names that are not offered can be
        // searched as well.
        combo(&d, boxes[c.option - 1])->setEditText(QString::fromUtf8(c.value));
        d.search();
        EXPECT_EQ(pageColumn("lstFitInStore", 8), QString::fromUtf8(c.tags));
    }
    const char* messages[] = {"请选择零部件类别", "请选择零部件名称", "请选择经销商名称", "请选择经办人"};
    for (int o = 1; o <= 4; ++o) {
        d.criterion(o);  // a refill clears the box
        script->shown.clear();
        d.search();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(messages[o - 1])});
    }
    d.criterion(5);
    auto picker = [&](int n) { return d.findChild<QDateEdit*>(QStringLiteral("DTPicker%1").arg(n)); };
    picker(2)->setDate(QDate(2024, 5, 10));
    // Scope 7 is "after" without the day itself: RK001 of 10 May falls out, 20 May and 1 June
    // stay.
    d.scope(7);
    d.search();
    EXPECT_EQ(pageColumn("lstFitInStore", 8), QStringLiteral("RK002,RK003"));
    picker(3)->setDate(QDate(2024, 5, 20));
    // Scope 8 is "before", again without the day: RK002 of 20 May falls out.
    d.scope(8);
    d.search();
    EXPECT_EQ(pageColumn("lstFitInStore", 8), QStringLiteral("RK001"));
    picker(4)->setDate(QDate(2024, 5, 10));
    picker(5)->setDate(QDate(2024, 5, 20));
    // Scope 9 runs from one day to the other with both ends included, so 10 and 20 May are both
    // found.
    d.scope(9);
    d.search();
    EXPECT_EQ(pageColumn("lstFitInStore", 8), QStringLiteral("RK001,RK002"));
}

TEST_F(Parts, UseSearchFindsByEveryCriterion) {
    // The issues are written straight to the table, for vehicles of two shops; the user of 东城店
    // must see both.
    exec(QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, EmployeeName, PutDate, Descr) "
                        "VALUES (?, ?, '张三', '2024-06-02', '')"),
         {itemA, east1});
    exec(QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, EmployeeName, PutDate, Descr) "
                        "VALUES (?, ?, '李四', '2024-06-03', '')"),
         {itemB, west});
    main->OpenPage(QStringLiteral("零部件领用记录"));
    EXPECT_EQ(pageColumn("lstFitUseHis", 0), QStringLiteral("京A10001,京B20001"));
    app::frmFitUseSerach d(main->context(QStringLiteral("lstFitUseHis")));
    // One entry for each of the three vehicles, also for 京A10002, which has no issue.
    EXPECT_EQ(combo(&d, "Combo1")->count(), 3);
    struct Case {
        int option;
        const char* value;
        const char* plates;
    };
    // The four options start at 2, so the box for an option is boxes[option - 2]. 后视镜 was never
    // issued and must give an empty page.
    const Case cases[] = {
        {2, "京B20001", "京B20001"}, {3, "发动机", "京A10001,京B20001"}, {4, "后视镜", ""}, {5, "张三", "京A10001"}};
    const char* boxes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        d.criterion(c.option);
        combo(&d, boxes[c.option - 2])->setEditText(QString::fromUtf8(c.value));
        d.search();
        EXPECT_EQ(pageColumn("lstFitUseHis", 0), QString::fromUtf8(c.plates));
    }
    const char* messages[] = {"车牌号不能为空", "零部件类别不能为空", "零部件名称不能为空", "领用人不能为空"};
    for (int o = 2; o <= 5; ++o) {
        d.criterion(o);
        // The box is emptied by hand, so the check for a missing value is reached whatever
        // criterion() leaves in it.
        combo(&d, boxes[o - 2])->setEditText(QString());
        script->shown.clear();
        d.search();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(messages[o - 2])});
    }
}

}  // namespace
}  // namespace zarv::test

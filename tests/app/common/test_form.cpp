// The form kit: what each kind of field makes, loads and hands on, the
// checks of a save, the arguments of a write and the grid's placing.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/NullableDate.h"
#include "data/records/Records.h"
#include "platform/db/DbError.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"
#include "tests/app/common/UnknownNames.h"

// Runs the form kit against small windows built inside each test: a Form makes controls from Field
// descriptions, a record is loaded or text is set, and the result is read back as text, value or
// amount. The later tests use the same Form to run save checks, feed a write method, place fields
// in a grid and measure box widths. Two groups at the end need no Form: error reporting, and the
// merge of a clerk's edits with the stored record. Messages are read from a ui::ScriptScope, which
// has to exist before the call that speaks. The printer makes googletest show a QString as quoted
// text, and stands outside the namespaces because argument-dependent lookup searches QString's
// own, the global one.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zarv::test {
namespace {

using app::Check;
using app::Field;
using app::Focus;
using app::Form;
using app::FormGrid;
using zarv::FieldEdit;
using zarv::StaleEdit;
using F = Field;
namespace rule = app::rule;

// The tests rely on what these lists hold and leave out: both have two items, neither has the
// customer type or the state loaded from the record below, and the second state has index 1.
const QStringList kTypes = {QStringLiteral("临时"), QStringLiteral("金卡会员")};
const QStringList kStates = {QStringLiteral("使用"), QStringLiteral("暂停")};

// Reads each control three times: as it opened, after a load, and after a clear. The table pairs
// each field with the class, texts and value expected of it.
TEST(FormKit, EachKindMakesItsControlLoadsTheRecordAndHandsOnItsValue) {
    Customer record;
    record.letCustomerName(QStringLiteral("王小明"));
    record.letDiscount(QStringLiteral("0.85"));
    // A Decimal is written as an unscaled number and its count of places: 120050 with 2 is
    // 1200.50. The table expects 12005 with 1, the same amount, so the number of places must not
    // matter when they are compared.
    record.letAccount(QVariant::fromValue(Decimal(120050, 2)));
    record.letLRSJ(QStringLiteral("2026-03-01 10:00:00"));
    record.letCType(QStringLiteral("铂金会员"));  // not among the list's items
    record.letStatus(QStringLiteral("注销"));     // not among the pick-only items
    record.letImage1(QStringLiteral("/pics/a.jpg"));
    record.letDescriptio(QStringLiteral("第一行\n第二行"));
    // A plain date field opens at the current day, so its expected text has to be worked out at
    // run time.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    struct Case {
        Field field;
        const char* type;    // the control's class
        QString opening;     // its text before the load
        QString loaded;      // after it
        QVariant value;      // value() after the load
        // Left false by the rows that do not set it; the number and money rows do.
        bool right = false;  // right-aligned
    };
    const Case cases[] = {
        {{"客户名称", "Text1", F::Text, "CustomerName", 50}, "QLineEdit", "", "王小明", QStringLiteral("王小明")},
        {{"折扣率", "Text11", F::Number, "Discount", 0, "1"}, "QLineEdit", "1", "0.85", QStringLiteral("0.85"), true},
        {{"账户金额(元)", "Text12", F::Money, "Account", 9, "0.00"},
         "QLineEdit",
         "0.00",
         "1200.50",  // an amount shows with two places
         QVariant::fromValue(Decimal(12005, 1)),
         true},
        // An amount opens with two places too.
        {{"押金(元)", "Text13", F::Money, "Account", 0, "0"}, "QLineEdit", "0.00", "1200.50",
         QVariant::fromValue(Decimal(12005, 1)), true},
        {{"录入时间", "DTPicker4", F::Date, "LRSJ"}, "zarv::app::NullableDate", today, "2026-03-01", QDate(2026, 3, 1)},
        // Nothing stored: the box stays empty and hands on a null value, not today.
        {{"结婚纪念日", "DTPicker2", F::NullableDate, "MDate"}, "zarv::app::NullableDate", "", "", QVariant()},
        {{"客户类型", "Combo1", F::Editable, "CType", 0, "临时", kTypes},
         "QComboBox",
         "临时",
         "铂金会员",
         QStringLiteral("铂金会员")},
        {{"状态", "Combo2", F::PickOnly, "Status", 0, {}, kStates}, "QComboBox", "", "注销", QStringLiteral("注销")},
        {{"", "Text21", F::Hidden, "Image1"}, "QLineEdit", "", "/pics/a.jpg", QStringLiteral("/pics/a.jpg")},
        {{"备注", "Text9", F::Lines, "Descriptio", 100}, "QPlainTextEdit", "", "第一行\n第二行",
         QStringLiteral("第一行\n第二行")},
        // No property: a load leaves the field as it was.
        {{"累计公里数", "Text17", F::Text, nullptr, 0, "0"}, "QLineEdit", "0", "0", QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        // A new window and form for each case, so that one case's controls and loaded values
        // cannot reach the next.
        QWidget window;
        Form form(&window);
        QWidget* control = form.add(c.field);
        EXPECT_EQ(control->objectName(), QString::fromLatin1(c.field.name));
        EXPECT_STREQ(control->metaObject()->className(), c.type);
        // Finding the control by name from the window also proves that it was made as the window's
        // descendant, not as a loose widget.
        EXPECT_EQ(window.findChild<QWidget*>(QString::fromLatin1(c.field.name)), control);
        EXPECT_EQ(form.text(c.field.name), c.opening);
        // The cast gives null for lists, dates and the box of several lines, so limit and
        // alignment are checked on line boxes alone.
        if (auto* e = qobject_cast<QLineEdit*>(control)) {
            // A limit of 0 in the Field means none was asked for, and the box then keeps
            // QLineEdit's own default of 32767. The customer name gives 50, the discount 32767.
            EXPECT_EQ(e->maxLength(), c.field.maxLength ? c.field.maxLength : 32767);
            EXPECT_EQ(bool(e->alignment() & Qt::AlignRight), c.right);
        }
        // An empty caption makes no label at all, rather than a label without text. Otherwise the
        // label is named after its field: "Text1" gets "lblText1".
        QLabel* label = form.label(c.field.name);
        if (*c.field.caption) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(c.field.caption));
            EXPECT_EQ(label->objectName(), QStringLiteral("lbl") + QString::fromLatin1(c.field.name));
            EXPECT_EQ(label->buddy(), control);
        } else {
            EXPECT_EQ(label, nullptr);
        }
        // isHidden() reports an explicit hide, so it tells the hidden field from the others
        // although the window is never shown. isVisible() would be false for them all.
        EXPECT_EQ(control->isHidden(), c.field.kind == F::Hidden);
        form.load(record);
        EXPECT_EQ(form.text(c.field.name), c.loaded);
        EXPECT_EQ(form.value(c.field.name), c.value);
        // Clearing empties a field instead of bringing back its opening text: the discount opens
        // at "1", loads "0.85" and ends at "". The field without a property is left out of this
        // check.
        if (c.field.property) {
            form.clear();
            EXPECT_TRUE(form.text(c.field.name).isEmpty());
        }
    }
}

TEST(FormKit, ListsTakeTypedTextOrOnlyTheirItems) {
    QWidget window;
    Form form(&window);
    form.add({"客户类型", "Combo1", F::Editable, nullptr, 0, {}, kTypes});
    form.add({"状态", "Combo2", F::PickOnly, nullptr, 0, "暂停", kStates});
    EXPECT_TRUE(form.box("Combo1")->isEditable());
    // Index -1 means nothing is chosen. With no opening text the list must not settle on its first
    // item, which would look like a pick the clerk never made.
    EXPECT_EQ(form.box("Combo1")->currentIndex(), -1);
    EXPECT_FALSE(form.box("Combo2")->isEditable());
    // The opening text is looked up among the items, and this one is the second.
    EXPECT_EQ(form.box("Combo2")->currentIndex(), 1);
    // A typed name is no item of the list.
    QTest::keyClicks(form.box("Combo1"), QStringLiteral("VIP"));
    // An editable QComboBox by default adds typed text to its items on Return. The count staying
    // at 2 shows that this is turned off.
    QTest::keyClick(form.box("Combo1"), Qt::Key_Return);
    EXPECT_EQ(form.text("Combo1"), QStringLiteral("VIP"));
    EXPECT_EQ(form.box("Combo1")->count(), 2);
    // An empty text takes the choice away even from a list that accepts only its items.
    form.setText("Combo2", QString());
    EXPECT_EQ(form.box("Combo2")->currentIndex(), -1);
    // New items replace the old ones and drop the text shown: the three count alone, and the typed
    // "VIP" is gone.
    form.setItems("Combo1", {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
    EXPECT_EQ(form.box("Combo1")->count(), 3);
    EXPECT_TRUE(form.text("Combo1").isEmpty());
}

// Each modifier is set on the Field before add() and read back from the finished control.
// Read-only turns out differently by kind: line and date boxes have such a mode, while a QComboBox
// has none and is disabled instead.
TEST(FormKit, ModifiersLockHideAndRename) {
    QWidget window;
    Form form(&window);
    form.add(F{"账户金额(元)", "Text15", F::Money}.readOnly());
    form.add(F{"客户编号", "Text10"}.disabled());
    // The label name given here replaces the "lblText2" that the field's own name would have led
    // to.
    form.add(F{"登录密码", "Text2"}.password().labelled("Label2"));
    form.add(F{"经办人", "Combo1", F::PickOnly, nullptr, 0, {}, {QStringLiteral("小吴")}}.readOnly());
    form.add(F{"还车时间", "DTPicker1", F::NullableDate}.readOnly());
    EXPECT_TRUE(form.field("Text15")->isReadOnly());
    EXPECT_FALSE(form.box("Combo1")->isEnabled());  // a list takes no pick
    EXPECT_TRUE(form.date("DTPicker1")->isReadOnly());
    EXPECT_FALSE(form.field("Text10")->isEnabled());
    EXPECT_EQ(form.field("Text2")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.label("Text2")->objectName(), QStringLiteral("Label2"));
}

// A box of several lines keeps a line's rules: its limit is for typing and
// pasting, a loaded text longer than it stays whole, it goes read-only with
// the form and the checks read and focus it.
class LinesField : public ::testing::Test {
protected:
    // Text1 comes second so that Tab has somewhere to go. Keyboard focus needs an active window,
    // hence the wait; if that assertion fails, googletest skips the test body.
    void SetUp() override {
        // The limit of 10 is what the typing and pasting cases below count against.
        form.add({"备注", "Text3", F::Lines, "Descriptio", 10});
        form.add({"客户名称", "Text1"});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box()->setFocus();
    }
    QPlainTextEdit* box() const { return form.lines("Text3"); }
    // The order of these members matters: the form is built from the window's address, so the
    // window is declared before it and outlives it.
    ui::ScriptScope script;
    QWidget window;
    Form form{&window};
};

TEST_F(LinesField, TakesSeveralLinesWithAScrollBarAndMovesOnAtTab) {
    ASSERT_NE(box(), nullptr);
    // field() finds line boxes only. A box of several lines is reached through lines(), while
    // text() and setText() work for both.
    EXPECT_EQ(form.field("Text3"), nullptr);  // no line box
    EXPECT_EQ(box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GE(box()->height(), 3 * box()->fontMetrics().lineSpacing());
    QTest::keyClicks(box(), QStringLiteral("ab"));
    // Return belongs to the text here and starts a new line. Tab does not: it must leave the text
    // alone and move the focus on.
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClicks(box(), QStringLiteral("c"));
    EXPECT_EQ(form.text("Text3"), QStringLiteral("ab\nc"));
    QTest::keyClick(box(), Qt::Key_Tab);
    EXPECT_EQ(form.text("Text3"), QStringLiteral("ab\nc"));
    EXPECT_EQ(window.focusWidget(), form.field("Text1"));
}

TEST_F(LinesField, ItsLimitRefusesTypingAndCutsAPasteWhereItGoes) {
    // A line break counts as one character of the limit. "12345678" with a break and "a" makes 10,
    // so a following "b" is refused. The pasted Chinese text is cut after 3 + 1 + 3 + 1 + 2
    // characters.
    const struct {
        const char* before;  // the text in the box, the cursor at its end
        bool paste;          // pasted, else typed key by key
        const char* input;
        const char* after;
    } cases[] = {
        {"", false, "0123456789ab", "0123456789"},
        {"12345678", false, "\na", "12345678\na"},
        {"12345678", false, "\nab", "12345678\na"},
        {"1234", true, "abcdefghij", "1234abcdef"},
        {"", true, "第一行\n第二行\n第三行", "第一行\n第二行\n第三"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        form.setText("Text3", QString::fromUtf8(c.before));
        // Setting the text does not promise where the cursor stands, and both typing and pasting
        // work from the cursor.
        box()->moveCursor(QTextCursor::End);
        if (c.paste) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.input));
            box()->paste();
        } else {
            // Line breaks are sent as Return keys between the parts. "\na" splits into an empty
            // part and "a", so Return goes first and then the letter.
            const QStringList parts = QString::fromUtf8(c.input).split(u'\n');
            for (int i = 0; i < parts.size(); ++i) {
                if (i > 0) QTest::keyClick(box(), Qt::Key_Return);
                QTest::keyClicks(box(), parts[i]);
            }
        }
        EXPECT_EQ(form.text("Text3"), QString::fromUtf8(c.after));
    }
    // Typed in the middle: the text after the cursor stays.
    form.setText("Text3", QStringLiteral("123456789"));
    // textCursor() returns a copy, so moving it has no effect until it is set back on the box.
    // Nine characters are in the box: "x" after the third makes ten, and "y" is refused instead of
    // pushing the last digit out.
    QTextCursor at = box()->textCursor();
    at.setPosition(3);
    box()->setTextCursor(at);
    QTest::keyClicks(box(), QStringLiteral("xy"));
    EXPECT_EQ(form.text("Text3"), QStringLiteral("123x456789"));
}

TEST_F(LinesField, ALoadLongerThanTheLimitStaysWholeAndTheFormLocksIt) {
    Customer r;
    // Thirteen characters, a line break and three more make 17, well over the field's limit of 10.
    r.letDescriptio(QStringLiteral("这是一段超过十个字的旧备注\n第二行"));
    form.load(r);
    EXPECT_EQ(form.text("Text3"), QStringLiteral("这是一段超过十个字的旧备注\n第二行"));
    // Shortened, it may be typed back to its loaded length, no further.
    box()->moveCursor(QTextCursor::End);
    // Backspace leaves 16 characters, "x" brings them back to 17 and "y" is refused.
    QTest::keyClick(box(), Qt::Key_Backspace);
    QTest::keyClicks(box(), QStringLiteral("xy"));
    EXPECT_EQ(form.text("Text3"), QStringLiteral("这是一段超过十个字的旧备注\n第二x"));
    form.clear();
    EXPECT_TRUE(form.text("Text3").isEmpty());

    form.setReadOnly();
    EXPECT_TRUE(box()->isReadOnly());
    EXPECT_TRUE(box()->isEnabled());  // shown, its scroll bar still works
    // The box is empty at this point, so the length limit cannot be what keeps the "z" out; only
    // the read-only state can.
    QTest::keyClicks(box(), QStringLiteral("z"));
    EXPECT_TRUE(form.text("Text3").isEmpty());

    // A second form is needed, because the first is already locked as a whole and could not show
    // that one field's own modifier does the same.
    QWidget other;
    Form locked(&other);
    locked.add(F{"备注", "Text9", F::Lines}.readOnly());
    EXPECT_TRUE(locked.lines("Text9")->isReadOnly());
}

TEST_F(LinesField, AFailedCheckSpeaksAndFocusesTheBox) {
    // The focus starts in the other field, so finding it in the box afterwards proves that the
    // failed check moved it.
    form.field("Text1")->setFocus();
    const std::vector<Check> checks = {{"Text3", rule::empty, QStringLiteral("投诉内容不能为空")}};
    EXPECT_FALSE(form.passes(checks));
    EXPECT_EQ(script->messageTexts(), QStringList{QStringLiteral("投诉内容不能为空")});
    EXPECT_EQ(window.focusWidget(), box());
    // A single blank counts as filled for this rule, which does not trim.
    form.setText("Text3", QStringLiteral(" "));
    EXPECT_TRUE(form.passes(checks));
}

TEST(FormKit, ANameNoFieldHasIsAFaultReportedAndReadsAsNothing) {
    // Collects the reports of unknown names, each as the window's object name, a colon and the
    // field name. It has to be in place before the first wrong name is used.
    UnknownNames unknown;
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    Form form(&window);
    form.add({"金额", "Text1", F::Money});
    EXPECT_TRUE(form.holds("Text1"));
    EXPECT_FALSE(form.holds("Text99"));  // asking is no fault
    EXPECT_TRUE(unknown.seen.isEmpty());

    EXPECT_EQ(form.control("Text99"), nullptr);
    EXPECT_EQ(form.text("Text99"), QString());
    EXPECT_EQ(form.field("Text98"), nullptr);
    EXPECT_EQ(form.label("Text97"), nullptr);
    EXPECT_FALSE(form.value("Text96").isValid());
    EXPECT_FALSE(form.amount("Text95"));
    form.setText("Text94", QStringLiteral("1"));
    // One report for each call, in the order of the calls. Text99 is there twice because control()
    // and text() both asked for it; value() and amount() also report once each, not once for every
    // step inside them.
    EXPECT_EQ(unknown.seen, (QStringList{"frmTest:Text99", "frmTest:Text99", "frmTest:Text98", "frmTest:Text97",
                                         "frmTest:Text96", "frmTest:Text95", "frmTest:Text94"}));
    // Setting the text of a money field also brings it to two places, so "1" reads back as "1.00".
    form.setText("Text1", QStringLiteral("1"));  // the fields it holds are no fault
    EXPECT_EQ(form.text("Text1"), QStringLiteral("1.00"));
    EXPECT_EQ(unknown.seen.size(), 7);
}

TEST(FormKit, AMoneyFieldThatReadsAsNoAmountIsWorthZero) {
    QWidget window;
    Form form(&window);
    form.add({"账户金额(元)", "Text12", F::Money});
    // Nothing typed, a number with a unit after it, and exponent notation: none is read as an
    // amount, and 1e3 does not become 1000.
    for (const char* text : {"", "12元", "1e3"}) {
        form.setText("Text12", QString::fromUtf8(text));
        EXPECT_EQ(form.value("Text12").value<Decimal>(), Decimal()) << text;
    }
    // Outer blanks do not spoil an amount.
    form.setText("Text12", QStringLiteral(" 12.50 "));
    EXPECT_EQ(form.value("Text12").value<Decimal>(), Decimal(1250, 2));
}

// amount() keeps "no amount" apart from zero, which value() on a money field cannot do. A caller
// that must tell an empty box from a typed 0 needs amount().
TEST(FormKit, AnAmountIsNoneForATextThatIsNoNumber) {
    QWidget window;
    Form form(&window);
    form.add({"账户金额(元)", "Text12", F::Money});
    form.add({"数量", "Text13", F::Number});
    // Expected amounts are written with as few places as they need: " 12.50 " is 125 with 1 place,
    // and "0.10" is 1 with 1 place. Text with a second point is no amount, while a missing leading
    // zero is accepted.
    const std::pair<const char*, std::optional<Decimal>> cases[] = {
        {"", std::nullopt},         {"  ", std::nullopt},           {"12元", std::nullopt},
        {"1e3", std::nullopt},      {"1.2.3", std::nullopt},        {" 12.50 ", Decimal(125, 1)},
        {"-0.5", Decimal(-5, 1)},   {".5", Decimal(5, 1)},          {"0.10", Decimal(1, 1)},
    };
    for (const auto& [text, amount] : cases) {
        // Money and number fields must read the same text alike, although a money field also
        // formats what it is given.
        for (const char* name : {"Text12", "Text13"}) {
            form.setText(name, QString::fromUtf8(text));
            EXPECT_EQ(form.amount(name), amount) << name << " " << text;
        }
        // The one reader: a Money field's value is the same amount, or 0 for none.
        EXPECT_EQ(form.value("Text12").value<Decimal>(), amount.value_or(Decimal())) << text;
        // The form's answer has to match the free function's for the same text, so that code
        // without a form at hand reads amounts by the same rule.
        EXPECT_EQ(form.amount("Text12"), app::typedAmount(QString::fromUtf8(text))) << text;
    }
}

// Stands in for a data-access method: keeps what it was given.
struct Writer {
    QString name;
    QVariant amount;
    int id = 0;
    QVariant day;
    QString kind;
    QVariant clerk;
    // The parameters mix QString, QVariant and int, so one call shows how each argument is fitted
    // to its parameter's type. The fixed return value shows whether write() hands the method's
    // result back.
    QVariant add(const QString& sName, const QVariant& sAmount, int sId, const QVariant& sDay, const QString& sKind,
                 const QVariant& sClerk) {
        name = sName, amount = sAmount, id = sId, day = sDay, kind = sKind, clerk = sClerk;
        return QStringLiteral("done");
    }
};

TEST(FormKit, AWriteTakesFieldsByNameAndEverythingElseAsItIs) {
    QWidget window;
    Form form(&window);
    form.add({"客户名称", "Text1"});
    form.add({"账户金额(元)", "Text12", F::Money, nullptr, 9, "0.50"});
    form.add({"生日", "DTPicker1", F::NullableDate});
    form.add({"经办人", "Combo1", F::Editable, nullptr, 0, "张三"});
    form.setText("Text1", QStringLiteral("  新客户 "));
    Writer w;
    // The argument's type decides: a plain string literal is a field's name and is replaced by
    // that field's text, while a QString, a number or a value() result goes through unchanged.
    // Text meant literally must therefore be a QString.
    const QVariant r = form.write(w, &Writer::add, "Text1", form.value("Text12"), 42, form.value("DTPicker1"),
                                  QStringLiteral("个人"), "Combo1");
    EXPECT_EQ(r, QVariant(QStringLiteral("done")));
    EXPECT_EQ(w.name, QStringLiteral("  新客户 "));  // as typed, untrimmed
    // 50 with 2 places is the opening 0.50, handed on as a Decimal because value() was passed and
    // not the field's name.
    EXPECT_EQ(w.amount.value<Decimal>(), Decimal(50, 2));
    EXPECT_EQ(w.id, 42);
    // An empty date box gives an invalid QVariant, which the write method can tell from a real
    // day.
    EXPECT_FALSE(w.day.isValid());
    EXPECT_EQ(w.kind, QStringLiteral("个人"));
    // A name for a parameter that takes a value still gives the text.
    EXPECT_EQ(w.clerk, QVariant(QStringLiteral("张三")));
    // A date box's name gives its text: "" when empty.
    form.write(w, &Writer::add, "DTPicker1", "Text12", 0, "DTPicker1", "Text1", "Text12");
    EXPECT_EQ(w.name, QString());
    // The same money field passed by name arrives as its text, not as a Decimal.
    EXPECT_EQ(w.amount, QVariant(QStringLiteral("0.50")));
}

TEST(FormKit, RulesReadTheTextAsTyped) {
    // A rule returns true when the text fails it. They are plain functions of the text and are
    // called here without a form.
    const struct {
        bool (*rule)(const QString&);
        const char* text;
        bool fails;
    } cases[] = {
        {rule::empty, "", true},
        {rule::empty, " ", false},
        {rule::notNumber, "", true},
        {rule::notNumber, "12a", true},
        {rule::notNumber, "-1.5", false},
        {rule::filledNotNumber, "", false},
        {rule::filledNotNumber, "x", true},
        {rule::filledNotNumber, "010", false},
        {rule::notAmount, "", true},
        {rule::notAmount, "12.5", false},
        {rule::notAmount, "12元", true},
        {rule::aboveOne, "1", false},
        {rule::aboveOne, "1.01", true},
        {rule::belowZero, "0", false},
        {rule::belowZero, "-0.1", true},
    };
    // The limits themselves pass: 1 is not above one and 0 is not below zero. An empty text fails
    // notNumber and notAmount but passes filledNotNumber, which is the rule for a field that may
    // be left blank.
    for (const auto& c : cases) EXPECT_EQ(c.rule(QString::fromUtf8(c.text)), c.fails) << c.text;
}

class FormChecks : public ::testing::Test {
protected:
    // The form is shared by all cases of the test, and the window is shown and active because the
    // checks move the keyboard focus.
    void SetUp() override {
        form.add({"客户编号", "Text10"});
        form.add({"手机", "Text5"});
        form.add({"状态", "Combo2", F::PickOnly, nullptr, 0, {}, kStates});
        form.add({"生日", "DTPicker1", F::NullableDate});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The order is the order in which faults are reported. For the phone the empty rule must stand
    // before the number rule: an empty text fails both, and the clerk would otherwise be told that
    // it is not a number.
    std::vector<Check> checks() const {
        return {{"Text10", rule::empty, QStringLiteral("客户编号不能为空")},
                {"Text5", rule::empty, QStringLiteral("客户手机不能为空")},
                {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
                {"Combo2", rule::empty, QStringLiteral("状态不能为空")},
                {"DTPicker1", rule::empty, QStringLiteral("生日不能为空"), Focus::Stay}};
    }
    ui::ScriptScope script;
    QWidget window;
    Form form{&window};
};

TEST_F(FormChecks, TheFirstThatFailsSpeaksAndTakesTheFocus) {
    // Each row fills the form one step further, so the first failing check moves down the list.
    // The single blank in the second row is enough to pass the customer number's check, and the
    // phone speaks next.
    const struct {
        std::function<void(Form&)> fill;
        const char* message;  // "" when every check passes
        const char* focus;    // nullptr: the focus stays where it was
    } cases[] = {
        {[](Form&) {}, "客户编号不能为空", "Text10"},
        {[](Form& f) { f.setText("Text10", QStringLiteral(" ")); }, "客户手机不能为空", "Text5"},
        {[](Form& f) {
             f.setText("Text10", QStringLiteral("P1"));
             f.setText("Text5", QStringLiteral("138x"));
         },
         "电话应为数字", "Text5"},
        {[](Form& f) {
             f.setText("Text10", QStringLiteral("P1"));
             f.setText("Text5", QStringLiteral("138"));
         },
         "状态不能为空", "Combo2"},
        {[](Form& f) {
             f.setText("Text10", QStringLiteral("P1"));
             f.setText("Text5", QStringLiteral("138"));
             f.setText("Combo2", QStringLiteral("使用"));
         },
         "生日不能为空", nullptr},
        {[](Form& f) {
             f.setText("Text10", QStringLiteral("P1"));
             f.setText("Text5", QStringLiteral("138"));
             f.setText("Combo2", QStringLiteral("使用"));
             f.setText("DTPicker1", QStringLiteral("1990-01-01"));
         },
         "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The form is reused, so each case begins by emptying all four fields; otherwise texts
        // from the row before would let its checks pass.
        for (const char* name : {"Text10", "Text5", "Combo2", "DTPicker1"}) form.setText(name, QString());
        c.fill(form);
        QWidget* before = form.control("DTPicker1");
        // The date box has the focus before the checks run, so a check that moves it to another
        // field can be seen to have done so.
        before->setFocus();
        // Drops the messages of earlier cases, so that the list compared below holds those of this
        // run alone.
        script->shown.clear();
        const bool passed = form.passes(checks());
        EXPECT_EQ(passed, !*c.message);
        if (!*c.message) {
            EXPECT_TRUE(script->shown.isEmpty());
            // With nothing shown there is no first message to look at, and the lines below would
            // index an empty list.
            continue;
        }
        ASSERT_EQ(script->messageTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(script->shown[0].title, QStringLiteral("提示"));
        EXPECT_EQ(script->shown[0].icon, ui::Icon::Information);
        EXPECT_EQ(window.focusWidget(), c.focus ? form.control(c.focus) : before);
    }
}

TEST(FormGridPlacing, FieldsTakeTheirSpanAndWrapWhenTheRowIsFull) {
    QWidget window;
    Form form(&window);
    auto* grid = new QGridLayout(&window);
    // Two pairs to a row, each a caption column and a control column, make four grid columns.
    FormGrid g(form, grid, 2);
    // A and B cannot share a row, as B spans both pairs. C and D fill the third row, H takes no
    // cell, and E begins the fourth.
    g.addAll({{"甲", "A"}, F{"乙", "B"}.spanning(2), {"丙", "C"}, {"", "D"}, {"", "H", F::Hidden}, {"戊", "E"}});
    // addCell() places the field inside a row layout of its own and returns that layout, so the
    // caller can put a button beside the box. G spans two pairs and does not fit beside E, so it
    // starts a new row.
    QHBoxLayout* cell = g.addCell(F{"己", "G"}.spanning(2));
    cell->addWidget(app::button(QStringLiteral("增加"), "Command3"));
    // Gives row, column and column span; the row span is read but left out. It works only for
    // widgets placed directly in the grid, so G's box, which sits in its cell's layout, is checked
    // through that layout.
    const auto at = [&](QWidget* w) {
        int row, col, rowSpan, colSpan;
        grid->getItemPosition(grid->indexOf(w), &row, &col, &rowSpan, &colSpan);
        return std::tuple{row, col, colSpan};
    };
    EXPECT_EQ(at(form.label("A")), std::tuple(0, 0, 1));
    EXPECT_EQ(at(form.control("A")), std::tuple(0, 1, 1));
    // Two pairs do not fit beside A: B starts the next row and takes it whole.
    EXPECT_EQ(at(form.label("B")), std::tuple(1, 0, 1));
    // A span of two pairs is four columns, less the one its caption takes: three for the control.
    EXPECT_EQ(at(form.control("B")), std::tuple(1, 1, 3));
    EXPECT_EQ(at(form.control("C")), std::tuple(2, 1, 1));
    EXPECT_EQ(at(form.control("D")), std::tuple(2, 3, 1));  // no caption: the caption cell stays empty
    EXPECT_EQ(grid->indexOf(form.control("H")), -1);        // hidden: not placed
    EXPECT_EQ(at(form.control("E")), std::tuple(3, 1, 1));
    EXPECT_EQ(at(form.label("G")), std::tuple(4, 0, 1));
    EXPECT_EQ(cell->indexOf(form.control("G")), 0);
    EXPECT_EQ(cell->count(), 2);
    // Rows 0 to 4 are in use, so the next free one is 5.
    EXPECT_EQ(g.row(), 5);
}

// Whether the box shows its whole text: the box less the room Qt's own size
// hint gives a box beside its text holds the text's width.
bool showsWhole(QLineEdit* box) {
    const QFontMetrics& fm = box->fontMetrics();
    // QLineEdit bases its size hint on 17 widths of "x", so taking those away leaves the frame and
    // margins around the text.
    const int beside = box->sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
    return box->width() - beside >= fm.horizontalAdvance(box->text());
}

// A box is as wide as what it may hold, and as what a load puts in it.
TEST(FormKit, BoxesAreSizedFromWhatTheyHold) {
    QWidget window;
    Form form(&window);
    auto* grid = new QGridLayout(&window);
    // The FormGrid is a temporary: once the fields are placed, the layout and the form hold all
    // that is needed.
    FormGrid(form, grid, 2).addAll({{"身份证", "Text8", F::Text, "PostIDJ", 30},
                                    {"客户名称", "Text1", F::Text, "CustomerName", 50},
                                    {"帐号", "Text12", F::Text, "BankNumber", 50},
                                    {"邮编", "Text4", F::Text, "PostID", 10}});
    Customer c;
    c.letPostIDJ(QStringLiteral("110101199001011234"));
    // The texts are shorter than their fields' limits, yet some are far wider than a default box:
    // this name has 25 full-width characters.
    c.letCustomerName(QStringLiteral("北京市朝阳区长城汽车租赁服务有限责任公司第一分公司"));
    c.letBankNumber(QStringLiteral("6222 0212 3456 7890 1234 567"));
    c.letPostID(QStringLiteral("100020"));
    form.load(c);
    // Widths are settled by the layout when the window is shown, so measuring before this would
    // compare against sizes not yet laid out.
    window.show();
    for (const char* name : {"Text8", "Text1", "Text12", "Text4"}) EXPECT_TRUE(showsWhole(form.field(name))) << name;

    // Typed later: an ID-card number fits the box as it opened.
    QWidget other;
    Form typed(&other);
    auto* row = new QHBoxLayout(&other);
    // Typing does not go through load(), so nothing widens the box afterwards; the room for 18
    // digits has to be there from the start.
    typed.line(row, {{"身份证", "Text2", F::Text, "PostIDJ", 30}});
    other.show();
    QTest::keyClicks(typed.field("Text2"), QStringLiteral("110101199001011234"));
    EXPECT_TRUE(showsWhole(typed.field("Text2")));
}

TEST(FormKit, ButtonsLeaveReturnToTheDefaultButton) {
    // The button is made without a parent, so the test owns it and deletes it at the end.
    QPushButton* b = app::button(QStringLiteral("确定"), "Command1");
    EXPECT_EQ(b->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(b->text(), QStringLiteral("确定"));
    // In a dialog a QPushButton is auto-default unless told otherwise, and would then answer
    // Return whenever it has the focus.
    EXPECT_FALSE(b->autoDefault());
    delete b;
}

// A refusal of the system's own rules is the clerk's message alone; any other failure
// carries its number and text under the error icon.
TEST(ReportError, RuleRefusalsShowTheirMessageAloneOtherFailuresTheirNumber) {
    // The same text is thrown with different numbers, so the number alone decides the icon and the
    // wording. The last row's number is given directly instead of by a name, and it too is shown
    // with its number.
    const struct {
        int number;
        ui::Icon icon;
        const char* text;
    } cases[] = {
        {db::errc::ProcedureRefused, ui::Icon::Information, "该车已租出。"},
        {db::errc::Duplicate, ui::Icon::Information, "该车已租出。"},
        {db::errc::ValueTooLong, ui::Icon::Information, "该车已租出。"},
        {db::errc::RowNotFound, ui::Icon::Information, "该车已租出。"},
        {db::errc::NotConnected, ui::Icon::Information, "该车已租出。"},
        {db::errc::Busy, ui::Icon::Critical, "错误代号： 50012    错误类型： 该车已租出。"},
        {db::errc::UnknownProcedure, ui::Icon::Critical, "错误代号： 50003    错误类型： 该车已租出。"},
        {23505, ui::Icon::Critical, "错误代号： 23505    错误类型： 该车已租出。"},
    };
    for (const auto& c : cases) {
        // A new scope for each case, so exactly one message is expected and the first one is this
        // case's.
        ui::ScriptScope script;
        app::reportError(nullptr, db::DbError(c.number, QStringLiteral("该车已租出。")));
        ASSERT_EQ(script->shown.size(), 1) << c.number;
        EXPECT_EQ(script->shown[0].icon, c.icon) << c.number;
        EXPECT_EQ(script->shown[0].text, QString::fromUtf8(c.text)) << c.number;
    }
    ui::ScriptScope script;
    // An exception that is no DbError has no number, so the message leaves that part out and gives
    // only the text.
    app::reportError(nullptr, std::runtime_error("disk full"));
    EXPECT_EQ(script->shown[0].icon, ui::Icon::Critical);
    EXPECT_EQ(script->shown[0].text, QStringLiteral("错误类型： disk full"));
}

// A loaded record saved over what is stored now: each field as the clerk left
// it, the stored value where the clerk did not change it, and a field both
// changed (to different texts) refused by its caption with what it holds now.
TEST(FreshSave, EachFieldGoesAsTypedOrAsStoredAndAClashIsRefused) {
    // Three texts decide the outcome: what was loaded, what the clerk left in the field and what
    // is stored now. Outer blanks are ignored when they are compared, but a stored text that is
    // kept is written back with its blanks.
    struct Case {
        const char* what;
        const char* loaded;
        const char* typed;
        const char* stored;
        const char* written;  // nullptr: refused
    };
    const Case cases[] = {
        {"left as loaded, changed by another desk", "10000", "10000", "10300", "10300"},
        {"changed by the clerk alone", "10000", "10400", "10000", "10400"},
        {"changed by both to the same", "10000", "10400", "10400", "10400"},
        {"changed by both", "10000", "10400", "10300", nullptr},
        {"emptied by another desk, changed by the clerk", "10000", "10400", "", nullptr},
        {"left as loaded, stored with outer blanks", "10000", "10000", "  10000 ", "  10000 "},
        {"changed by the clerk, stored with outer blanks", "10000", "10400", " 10000", "10400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Customer stored;
        stored.letLJGLS(QString::fromUtf8(c.stored));
        // An edit names the property, the caption for messages, the loaded text and the typed
        // text, in that order.
        const std::vector<FieldEdit> edits{
            {QStringLiteral("LJGLS"), QStringLiteral("表公里数"), QString::fromUtf8(c.loaded), QString::fromUtf8(c.typed)}};
        if (c.written) {
            EXPECT_EQ(freshTexts(stored, edits), QStringList{QString::fromUtf8(c.written)});
            continue;
        }
        // Caught by hand because the exception's contents are checked as well, not just its type.
        try {
            freshTexts(stored, edits);
            ADD_FAILURE() << "not refused";
        } catch (const StaleEdit& e) {
            EXPECT_EQ(e.caption(), QStringLiteral("表公里数"));
            // The message quotes what is stored now: 10300 in one case, and a word for "empty" in
            // the other, where plain quotes would have nothing between them.
            EXPECT_EQ(e.description(), QStringLiteral("“表公里数”已被其他用户改为“%1”，未保存。"
                                                      "窗口已重新读出该记录，请核对后再修改。")
                                           .arg(*c.stored ? QString::fromUtf8(c.stored) : QStringLiteral("（空）")));
            // The exception carries the record as stored now, from which the window can show the
            // current values again.
            EXPECT_EQ(e.record().text(QStringLiteral("LJGLS")), QString::fromUtf8(c.stored));
        }
    }
    // A stored value compares as the field shows it: an amount with two places.
    Customer account;
    account.letAccount(QVariant::fromValue(Decimal(12505, 1)));
    // The last member turns the stored value into the text the field would show. 1250.5 becomes
    // "1250.50" and equals the loaded text, so only the clerk changed the field and "1300.00" is
    // written. Compared unformatted, a mere difference in places could pass for another user's
    // change.
    const std::vector<FieldEdit> amount{{QStringLiteral("Account"), QStringLiteral("余额"), QStringLiteral("1250.50"),
                                         QStringLiteral("1300.00"), [](const QString& t) { return app::amountShown(t); }}};
    EXPECT_EQ(freshTexts(account, amount), QStringList{QStringLiteral("1300.00")});
}

}  // namespace
}  // namespace zarv::test

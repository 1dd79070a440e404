/*
 * Checks the record classes and the store that keeps their values. The first tests go over the
 * class descriptions, the accessors and the collection; the RecordValues tests then write values
 * of many types, read them back and compare type, nullness and content. valueKinds supplies the
 * values for several of them, expectSame compares one value, and expectHolds compares a whole
 * record with a plain map. Copies are written on either side to show that they stay independent,
 * and weak pointers show when a kept reference is released.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "data/records/Records.h"
#include "data/records/StoredText.h"
#include "platform/db/Decimal.h"

namespace zarv {
namespace {

// insert reports false in second when the name is already in the set, so a duplicate is found
// without a second lookup.
TEST(Records, EveryClassIsDeclaredOnceWithDistinctProperties) {
    int count = 0;
    const RecordClass* const* all = allRecordClasses(&count);
    std::set<QString> classNames;
    for (int i = 0; i < count; ++i) {
        const RecordClass& c = *all[i];
        EXPECT_TRUE(classNames.insert(QString::fromLatin1(c.name)).second) << c.name;
        std::set<QString> props;
        for (int p = 0; p < c.count; ++p) {
            // Property names are lowered first because they are looked up without regard to case.
            // Two names that differ in case alone would be the same name to a caller.
            EXPECT_TRUE(props.insert(QString::fromLatin1(c.props[p].name).toLower()).second)
                << c.name << "." << c.props[p].name;
            // Looking a property up by its own name must lead back to its position, since the
            // index is what get, let and text take.
            EXPECT_EQ(c.indexOf(QString::fromLatin1(c.props[p].name)), p);
        }
    }
}

// Goes through every class by its description, so a newly listed class is covered without a change
// here.
TEST(Records, FreshRecordIsEmptyInEveryProperty) {
    int count = 0;
    const RecordClass* const* all = allRecordClasses(&count);
    for (int i = 0; i < count; ++i) {
        AnyRecord r(*all[i]);
        for (int p = 0; p < r.propertyCount(); ++p) {
            EXPECT_TRUE(r.isEmpty(p)) << all[i]->name << "." << all[i]->props[p].name;
            // Comparing with QString() accepts a null and an empty text alike.
            EXPECT_EQ(r.text(p), QString());
        }
    }
}

// Callers and readers address properties by position, so a property moved within its class would
// shift the meaning of the indexes. The ends of the list catch an insertion there, and the ID
// column ties a property to its source.
TEST(Records, PropertiesKeepInterfaceOrderAndDefaultColumns) {
    // The first and last properties of a few classes and the columns readers fill them from.
    struct Case {
        const RecordClass& cls;
        const char* first;
        const char* last;
        const char* idColumn;
    } cases[] = {
        {Employee::meta(), "Dphone", "ID", "EmployeeID"},
        {CustomerOrder::meta(), "CustomerNumber", "Dphone", "HireID"},
        {InComeByCu::meta(), "SumFee", "CustomerName", nullptr},
        {Password::meta(), "Password", "UserN", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.cls.props[0].name, c.first) << c.cls.name;
        EXPECT_STREQ(c.cls.props[c.cls.count - 1].name, c.last) << c.cls.name;
        // Classes given a null idColumn are skipped, because the result of indexOf is used as an
        // index straight away.
        if (c.idColumn) { EXPECT_STREQ(c.cls.props[c.cls.indexOf(QStringLiteral("ID"))].column, c.idColumn); }
    }
    // A default column need not resemble the property's name; here it is a Chinese column heading.
    EXPECT_STREQ(InComeByCu::meta().props[InComeByCu::P_Number].column, "租赁记录数");
}

// The record stores what it is given without trimming or converting it. A number keeps its type
// and becomes text only when text is asked for.
TEST(Records, AssignedValuesReadBackAsGiven) {
    Employee e;
    e.letEmployeeName(QStringLiteral("  张三"));  // trimming is the readers' job, not the record's
    EXPECT_EQ(e.getEmployeeName().toString(), QStringLiteral("  张三"));
    e.letEmployeeName(QStringLiteral("李四"));
    EXPECT_EQ(e.text(Employee::P_EmployeeName), QStringLiteral("李四"));
    e.letAge(42);  // a number stays a number
    // Checks the type as well as the value, as a 42 kept as text would print the same.
    EXPECT_EQ(e.getAge().metaType().id(), QMetaType::Int);
    EXPECT_EQ(e.text(QStringLiteral("age")), QStringLiteral("42"));  // by name, without case
}

// The pointers are compared by address, so a copy of the object would not pass.
TEST(Records, ReferenceAccessorKeepsTheSameObject) {
    auto obj = std::make_shared<int>(7);
    VehicleItem v;
    v.setLLV(obj);
    EXPECT_EQ(v.getRef(VehicleItem::P_LLV).get(), obj.get());

    // Properties with only assign and read take no reference.
    CustomerOrder o;
    // A refused setRef says so by its result and leaves the property empty. Dphone below takes the
    // same object, so it is the property that decides and not the value.
    EXPECT_FALSE(o.setRef(CustomerOrder::P_DateOff, obj));
    EXPECT_TRUE(o.isEmpty(CustomerOrder::P_DateOff));
    EXPECT_TRUE(o.setRef(CustomerOrder::P_Dphone, obj));
}

// Shows two things: a write to one record does not reach another of the class, and a copy that is
// changed later leaves its source at 17.
TEST(Records, CopiesAndRecordsOfOneClassAreIndependent) {
    SL a, b;
    a.letSL(QStringLiteral("17"));
    EXPECT_TRUE(b.isEmpty(SL::P_SL));
    SL c = a;
    c.letSL(QStringLiteral("6"));
    EXPECT_EQ(a.text(SL::P_SL), QStringLiteral("17"));
    EXPECT_EQ(c.text(SL::P_SL), QStringLiteral("6"));
}

TEST(Records, CollectionKeepsOrderAndCountsFromOne) {
    Collection<RShop> empty;
    int walked = 0;
    // Walking an empty collection must end at once without touching an element.
    for ([[maybe_unused]] const RShop& r : empty) ++walked;
    EXPECT_EQ(walked, 0);
    EXPECT_EQ(empty.count(), 0);

    Collection<RShop> shops;
    for (const char* name : {"总部", "东城店", "西城店"}) {
        RShop r;
        r.letRShopName(QString::fromUtf8(name));
        shops.add(r);
    }
    // Stops the test before item(3) is taken from a collection that is too short.
    ASSERT_EQ(shops.count(), 3);
    // item counts from one, so 1 is the first shop added and 3 the last.
    EXPECT_EQ(shops.item(1).text(RShop::P_RShopName), QStringLiteral("总部"));
    EXPECT_EQ(shops.item(3).text(RShop::P_RShopName), QStringLiteral("西城店"));
}

// --- The value store -------------------------------------------------------------------------

// The kinds of value a record keeps, each as a reader or a window stores it.
struct Kind {
    const char* name;
    QVariant value;
    const char* text;  // as text() shows it
};

// The position in the list matters, because EveryKindReadsBackWithItsTypeAndText refers to single
// kinds by index: 0 is the plate number, 5 the long text and 13 the picture. New kinds belong at
// the end.
std::vector<Kind> valueKinds() {
    // The length is given because the data contains zero bytes, at the first of which a plain C
    // string would end.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Several values sit at an edge. The smallest int is written as a subtraction, since
    // 2147483648 does not fit an int literal. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so a detour through double would change it. QString::fromUtf8("") is empty but not
    // null, unlike QString(). The decimal has 1250 units at scale 2, which is 12.50 and is shown
    // as "12.5".
    return {
        {"text", QStringLiteral("京A40001"), "京A40001"},
        {"one letter", QStringLiteral("白"), "白"},
        {"empty text", QString::fromUtf8(""), ""},
        {"null text", QString(), ""},
        {"blanks kept", QStringLiteral("  张三 "), "  张三 "},
        {"long text", QString(70000, u'长'), nullptr},
        {"int", 42, "42"},
        {"negative int", -2147483647 - 1, "-2147483648"},
        {"long long", qlonglong(9007199254740993LL), "9007199254740993"},
        {"double", 2.5, "2.5"},
        {"true", true, "true"},
        {"false", false, "false"},
        {"unsigned", 7u, "7"},
        {"picture", picture, nullptr},
        {"date", QDate(2016, 1, 2), "2016-01-02"},
        {"date and time", QDateTime(QDate(2016, 1, 2), QTime(8, 30)), "2016-01-02T08:30:00.000"},
        {"decimal", QVariant::fromValue(Decimal(1250, 2)), "12.5"},
        {"typed NULL", QVariant(QMetaType::fromType<int>()), ""},
        {"text NULL", QVariant(QMetaType::fromType<QString>()), ""},
        {"Latin-1 text", QStringLiteral("HT20160102 café ÿ"), "HT20160102 café ÿ"},
        {"text of 4,000 letters", QString(4000, u'长'), nullptr},
        {"Latin text of 4,000 letters", QString(4000, u'7'), nullptr},
    };
}

// Equality of two variants is not strict enough for the store, so type, validity and nullness are
// compared first, and the content in a way that suits the type.
void expectSame(const QVariant& got, const QVariant& want, const char* what) {
    EXPECT_EQ(got.isValid(), want.isValid()) << what;
    EXPECT_EQ(got.metaType(), want.metaType()) << what;
    EXPECT_EQ(got.isNull(), want.isNull()) << what;
    if (want.metaType() == QMetaType::fromType<QString>()) {
        // Qt treats a null and an empty QString as equal, so the difference needs a check of its
        // own.
        EXPECT_EQ(got.toString().isNull(), want.toString().isNull()) << what;
        EXPECT_EQ(got.toString(), want.toString()) << what;
    } else if (want.metaType() == QMetaType::fromType<Decimal>()) {
        // Units and scale are compared separately. 1250 at scale 2 and 125 at scale 1 are the same
        // amount, yet a record must give back the one it was given.
        EXPECT_EQ(got.value<Decimal>().units(), want.value<Decimal>().units()) << what;
        EXPECT_EQ(got.value<Decimal>().scale(), want.value<Decimal>().scale()) << what;
    } else if (!want.isNull()) {
        // Reached only for values that are not null; for a typed NULL the type and the nullness
        // checked above are all there is.
        EXPECT_EQ(got, want) << what;
    }
}

// Exactly these values, the other properties empty.
void expectHolds(const Record& r, const std::map<int, QVariant>& want, const char* what) {
    // Walks all the properties and not just those in the map. One that is missing from the map
    // must read as an invalid variant, so a value that strays into a neighbour is noticed.
    for (int p = 0; p < r.propertyCount(); ++p) {
        const auto w = want.find(p);
        expectSame(r.get(p), w == want.end() ? QVariant() : w->second, what);
    }
}

// One write to a record.
struct Write {
    // Shown when a comparison after this write fails.
    const char* what;
    int property;
    QVariant value;  // invalid: unset
};

TEST(RecordValues, EveryKindReadsBackWithItsTypeAndText) {
    const std::vector<Kind> kinds = valueKinds();
    // Each kind needs a property of its own in the shared record below.
    ASSERT_LE(kinds.size(), size_t(CustomerOrder::PropertyCount));
    // Each kind alone, then all of them in one record, stored from the last property back.
    for (size_t k = 0; k < kinds.size(); ++k) {
        // Property 3 is used so that there is a neighbour on both sides, and both must stay empty.
        CustomerOrder alone;
        alone.let(3, kinds[k].value);
        expectSame(alone.get(3), kinds[k].value, kinds[k].name);
        if (kinds[k].text) {
            EXPECT_EQ(alone.text(3), QString::fromUtf8(kinds[k].text)) << kinds[k].name;
        }
        // Empty means that nothing was stored. A null text or a typed NULL is a stored value, so
        // its property does not count as empty.
        EXPECT_FALSE(alone.isEmpty(3)) << kinds[k].name;
        EXPECT_TRUE(alone.isEmpty(2) && alone.isEmpty(4)) << kinds[k].name;
    }
    CustomerOrder all;
    // Kind k goes to property 2k, which leaves gaps between the values: kind 5 lands on 10 and
    // kind 13 on 26. Going from the last kind to the first makes each value enter ahead of those
    // already held.
    for (size_t k = kinds.size(); k-- > 0;) all.let(int(2 * k) % CustomerOrder::PropertyCount, kinds[k].value);
    for (size_t k = 0; k < kinds.size(); ++k) {
        const int p = int(2 * k) % CustomerOrder::PropertyCount;
        expectSame(all.get(p), kinds[k].value, kinds[k].name);
        if (kinds[k].text) {
            EXPECT_EQ(all.text(p), QString::fromUtf8(kinds[k].text)) << kinds[k].name;
        }
    }
    EXPECT_EQ(all.text(1), QString());
    // These fixed positions repeat three of the comparisons without the index formula, so a
    // mistake in the formula cannot hide one in the store.
    EXPECT_EQ(all.get(0).toString(), QStringLiteral("京A40001"));
    EXPECT_EQ(all.text(10), QString(70000, u'长'));
    EXPECT_EQ(all.get(26).toByteArray(), kinds[13].value.toByteArray());
}

// The readers store texts without a variant: each text kind reads back as
// when it is let, alone, over another value and together past one block's reach.
TEST(RecordValues, TextsStoredWithoutAVariantReadBackAsLetOnes) {
    std::vector<QString> texts;
    // Takes the kinds that hold a text. A variant that is itself NULL has no text to hand to
    // letText and is left out.
    for (const Kind& k : valueKinds())
        if (k.value.metaType() == QMetaType::fromType<QString>() && !k.value.isNull()) texts.push_back(k.value.toString());
    ASSERT_GE(texts.size(), 8u);
    CustomerOrder all, allLet;
    for (size_t k = 0; k < texts.size(); ++k) {
        CustomerOrder alone;
        // A copy is handed over, so texts[k] is still whole for the comparison whatever letText
        // does with its argument.
        alone.letText(3, QString(texts[k]));
        expectSame(alone.get(3), texts[k], qPrintable(texts[k].left(12)));
        // Property 4 holds a number first, so the text has to replace a value of another type and
        // not just fill a gap.
        alone.let(4, 7);
        alone.letText(4, QString(texts[k]));
        expectSame(alone.get(4), texts[k], "over a number");
        all.letText(int(k), QString(texts[k]));
        allLet.let(int(k), texts[k]);
    }
    // The record filled by letText must equal the one filled by let in every property, the unset
    // ones included.
    for (int p = 0; p < all.propertyCount(); ++p) expectSame(all.get(p), allLet.get(p), "together");
    CustomerOrder full;
    // Length and letter both depend on the property, so a text that is cut short or read from a
    // neighbour's place differs. Property 2, for instance, holds 4002 copies of the letter two
    // after the first one.
    const auto big = [](int p) { return QString(4000 + p, QChar(u'长' + p)); };
    for (int p = 0; p < full.propertyCount(); ++p) full.letText(p, big(p));
    for (int p = 0; p < full.propertyCount(); ++p) EXPECT_EQ(full.text(p), big(p)) << p;
}

TEST(RecordValues, LetsInAnyOrderOverwritesAndUnsetsKeepTheOtherValues) {
    Customer c;
    // Neither ascending nor descending, so values are put in before, between and after those
    // already held. Property 46 serves as the last one set in the steps below.
    const int order[] = {20, 3, 46, 0, 11, 30, 12, 45, 1};
    for (int p : order) c.let(p, QStringLiteral("v%1").arg(p));
    for (int p = 0; p < c.propertyCount(); ++p) {
        const bool set = std::find(std::begin(order), std::end(order), p) != std::end(order);
        EXPECT_EQ(c.isEmpty(p), !set) << p;
        EXPECT_EQ(c.text(p), set ? QStringLiteral("v%1").arg(p) : QString()) << p;
    }

    // Each step changes the size, the type or the presence of one value, at the start, in the
    // middle or at the end. Unsetting property 2, which was never set, must change nothing.
    const Write steps[] = {
        {"longer text in the middle", 11, QStringLiteral("一段比原来长得多的文字")},
        {"shorter text in the middle", 11, QStringLiteral("短")},
        {"empty text first", 0, QString::fromUtf8("")},
        {"number over text", 20, 1234567},
        {"text over number", 20, QStringLiteral("回到文字")},
        {"date over text, last", 46, QDate(2024, 2, 29)},
        {"text over date", 46, QStringLiteral("末")},
        {"picture in the middle", 12, QByteArray("\0\1\2", 3)},
        {"unset the picture", 12, QVariant()},
        {"unset the first", 0, QVariant()},
        {"unset the last", 46, QVariant()},
        {"unset one never set", 2, QVariant()},
        {"a new first", 0, 3.25},
    };
    // The map goes through the same writes as the record and says what the record must hold after
    // each of them.
    std::map<int, QVariant> want;
    for (int p : order) want[p] = QStringLiteral("v%1").arg(p);
    for (const Write& s : steps) {
        c.let(s.property, s.value);
        // An invalid value means unset, so the property leaves the map instead of being kept there
        // as a value.
        if (s.value.isValid())
            want[s.property] = s.value;
        else
            want.erase(s.property);
        // Compared after every step, so a failure names the write that disturbed another value.
        expectHolds(c, want, s.what);
    }
    for (int p = 0; p < c.propertyCount(); ++p) c.let(p, QVariant());
    for (int p = 0; p < c.propertyCount(); ++p) EXPECT_TRUE(c.isEmpty(p)) << p;
    // A record that has been emptied by unsetting must accept values again.
    c.let(5, QStringLiteral("again"));
    EXPECT_EQ(c.text(5), QStringLiteral("again"));
    c.let(-1, 1);  // out of range: nothing happens
    c.let(c.propertyCount(), 1);
    EXPECT_EQ(c.text(5), QStringLiteral("again"));
}

// Runs each write twice, once on the copy and once on the original, because either side may be the
// first to change while both still hold the same values. The other side must keep every value and
// the reference.
TEST(RecordValues, CopiesAreIndependentAfterAWriteOnEitherSide) {
    auto ref = std::make_shared<int>(1);
    VehicleItem a;
    a.let(0, QStringLiteral("甲"));
    a.let(1, 7);
    a.let(2, QByteArray("pic"));
    a.setRef(VehicleItem::P_LLV, ref);
    const Write writes[] = {
        {"overwrite", 0, QStringLiteral("乙乙乙")},
        {"insert", 5, QStringLiteral("新")},
        {"unset", 1, QVariant()},
        {"overwrite the side value", 2, QByteArray("other")},
        {"overwrite the reference", VehicleItem::P_LLV, QStringLiteral("no ref")},
    };
    for (const Write& w : writes) {
        for (bool onCopy : {true, false}) {
            // Both records are made anew for each write, so a itself stays unchanged and serves as
            // the expected content.
            VehicleItem original = a;
            VehicleItem copy = original;
            VehicleItem& written = onCopy ? copy : original;
            const VehicleItem& kept = onCopy ? original : copy;
            written.let(w.property, w.value);
            // For the unset this expects an invalid variant, as w.value is invalid there.
            expectSame(written.get(w.property), w.value, w.what);
            for (int p = 0; p < a.propertyCount(); ++p) expectSame(kept.get(p), a.get(p), w.what);
            EXPECT_EQ(kept.getRef(VehicleItem::P_LLV).get(), ref.get()) << w.what;
        }
    }
    // Moved and assigned records keep their values.
    VehicleItem moved = std::move(a);
    EXPECT_EQ(moved.text(0), QStringLiteral("甲"));
    VehicleItem assigned;
    assigned.let(3, QStringLiteral("gone"));
    // Assignment replaces the whole record, so the value that assigned held in property 3 is gone
    // and not merged with the new ones.
    assigned = moved;
    EXPECT_EQ(assigned.text(0), QStringLiteral("甲"));
    EXPECT_TRUE(assigned.isEmpty(3));
}

TEST(RecordValues, ReferencesAreKeptAndReleasedWithTheirRecord) {
    // A weak pointer watches the object without keeping it alive, so expired tells when the last
    // record has let go.
    std::weak_ptr<int> watch;
    {
        auto obj = std::make_shared<int>(7);
        watch = obj;
        VehicleItem v;
        v.let(0, QStringLiteral("before"));
        v.setLLV(obj);
        v.let(VehicleItem::P_LLV + 1, QStringLiteral("after"));
        // With the local pointer given up, the record is the sole owner. Reading 7 afterwards
        // shows that it holds the object and not just its address.
        obj.reset();
        EXPECT_EQ(*std::static_pointer_cast<int>(v.getRef(VehicleItem::P_LLV)), 7);
        EXPECT_EQ(v.text(VehicleItem::P_LLV), QString());  // a reference shows no text
        EXPECT_TRUE(v.getRef(0) == nullptr);                // a text is no reference
        VehicleItem copy = v;
        // Overwriting the reference releases it in v only. The object survives through the copy
        // until both records go out of scope.
        v.let(VehicleItem::P_LLV, QStringLiteral("replaced"));
        EXPECT_FALSE(watch.expired());  // the copy holds it still
        EXPECT_EQ(copy.getRef(VehicleItem::P_LLV).get(), watch.lock().get());
        // The value next to the replaced reference must not move or change.
        EXPECT_EQ(v.text(VehicleItem::P_LLV + 1), QStringLiteral("after"));
    }
    EXPECT_TRUE(watch.expired());
}

// A text written into a string kept from one read to the next is the text,
// whatever the string held before.
TEST(RecordValues, TextIntoAKeptStringIsTheText) {
    const std::vector<Kind> kinds = valueKinds();
    QString kept = QStringLiteral("一段先前的文字");
    // The second pass runs through the kinds backwards, so each text is written over a different
    // predecessor. A short text follows a long one in one direction and the reverse in the other.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < kinds.size(); ++i) {
            const Kind& k = kinds[pass ? kinds.size() - 1 - i : i];
            CustomerOrder r;
            r.let(2, QStringLiteral("前"));
            r.let(3, k.value);
            // Property 4 was never set. Reading it must clear what the string held from property
            // 3.
            for (const int p : {3, 4}) {
                r.textInto(p, kept);
                EXPECT_EQ(kept, r.text(p)) << k.name << " " << p;
                // Nullness is compared on its own, since a null and an empty text count as equal
                // in the line above.
                EXPECT_EQ(kept.isNull(), r.text(p).isNull()) << k.name << " " << p;
            }
        }
}

// A reader's row stored at once holds what reserve and a letText of each text
// in turn store, in order or not, in one block or past it.
TEST(RecordValues, ARowOfTextsHoldsWhatItsTextsLetOneByOneHold) {
    // Shared by the cases through pointers, so these strings must outlive the loop. null is a null
    // QString and not a null pointer; empty is empty without being null.
    const QString latin = QStringLiteral("HT20160102 café ÿ"), wide = QStringLiteral("京A40001");
    const QString empty = QString::fromUtf8(""), null, longText(5000, u'长'), big(4000, u'长');
    // Each case lists properties with their texts in the order of writing, which the case with a
    // property given twice depends on.
    struct Case {
        const char* what;
        std::vector<std::pair<int, const QString*>> texts;
        std::map<int, QVariant> before = {};  // what the record holds already
    } cases[] = {
        {"in order", {{0, &latin}, {2, &wide}, {3, &empty}, {7, &null}, {30, &latin}}},
        {"one text", {{5, &wide}}},
        {"none", {}},
        {"out of order", {{4, &wide}, {1, &latin}, {9, &empty}}},
        {"a property twice, the later wins", {{2, &wide}, {2, &latin}, {3, &empty}}},
        {"a long text", {{0, &latin}, {1, &longText}, {2, &wide}}},
        {"past one block",
         {{0, &big}, {1, &big}, {2, &big}, {3, &wide}, {4, &big}, {5, &big}, {6, &big}, {7, &big}, {8, &big}, {9, &big}}},
        {"a property the class lacks", {{-1, &wide}, {0, &latin}, {CustomerOrder::PropertyCount, &wide}}},
        {"over values", {{1, &wide}, {3, &latin}}, {{0, 42}, {3, QStringLiteral("旧")}, {8, QDate(2016, 1, 2)}}},
    };
    // Two records start from the same earlier values and take the same texts, one by letTexts and
    // the other by single calls. The single calls serve as the reference, so the cases need no
    // expected values of their own.
    for (const Case& c : cases) {
        CustomerOrder row, oneByOne;
        for (const auto& [p, v] : c.before) {
            row.let(p, v);
            oneByOne.let(p, v);
        }
        std::vector<Record::TextAt> texts;
        qsizetype room = 0;
        for (const auto& [p, text] : c.texts) {
            texts.push_back({p, text});
            // Adds up the stored size of each text, so the second record reserves the room for all
            // of them before the first is let.
            room += storedTextBytes(*text);
        }
        row.letTexts(texts.data(), int(texts.size()));
        oneByOne.reserve(int(texts.size()), room);
        for (const auto& [p, text] : c.texts) oneByOne.letText(p, QString(*text));
        for (int p = 0; p < row.propertyCount(); ++p) {
            expectSame(row.get(p), oneByOne.get(p), c.what);
            // An unset property and a stored null text both show no text, so emptiness is compared
            // too.
            EXPECT_EQ(row.isEmpty(p), oneByOne.isEmpty(p)) << c.what << " " << p;
        }
        // The row's record is its own: a copy written afterwards leaves it alone.
        CustomerOrder copy = row;
        // Writes to the copy after the row was stored in one go, then compares the row again to
        // show that the two do not share what was changed.
        copy.let(0, QStringLiteral("改"));
        for (int p = 0; p < row.propertyCount(); ++p) expectSame(row.get(p), oneByOne.get(p), c.what);
    }
}

TEST(RecordValues, RoomReservedBeforeTheValuesIsNoLimit) {
    CustomerOrder r;
    // Room for two values and three bytes is far too little for the ten texts that follow, so the
    // record has to grow past what was reserved.
    r.reserve(2, 3);
    for (int p = 0; p < 10; ++p) r.let(p, QStringLiteral("值%1").arg(p));
    CustomerOrder shared = r;
    // At this point the copy still equals r. Reserving and then writing must leave r with its ten
    // texts, and the copy must keep the nine it did not overwrite.
    shared.reserve(40, 400);  // a copy reserving room takes its own
    shared.let(0, QStringLiteral("copy"));
    for (int p = 0; p < 10; ++p) EXPECT_EQ(r.text(p), QStringLiteral("值%1").arg(p));
    EXPECT_EQ(shared.text(0), QStringLiteral("copy"));
    EXPECT_EQ(shared.text(9), QStringLiteral("值9"));
}

TEST(RecordValues, TextsPastOneBlocksReachReadBackWhole) {
    const int n = CustomerOrder::PropertyCount;
    // Makes sure that there are enough properties for the texts to add up: twenty of at least 4000
    // letters are 80,000 letters or more.
    ASSERT_GE(n, 20);
    // Odd properties get Chinese letters and even ones Latin letters, so both kinds of text
    // alternate in one record. Property 3 holds 4003 letters and property 4 holds 4004 times "e".
    const auto value = [](int p) {
        return p % 2 ? QString(4000 + p, QChar(u'长' + p)) : QString(4000 + p, QChar(u'a' + p % 26));
    };
    CustomerOrder r;
    r.reserve(n, 1 << 20);
    for (int p = 0; p < n; ++p) r.let(p, value(p));
    for (int p = 0; p < n; ++p) EXPECT_EQ(r.text(p), value(p)) << p;
    // Taking early values out and putting short ones in keeps the later ones.
    for (int p = 0; p < 10; ++p) r.let(p, p % 3 ? QVariant(QStringLiteral("短%1").arg(p)) : QVariant());
    // The expected text by property: the long one from 10 on, below that the short one, or nothing
    // where the remainder by 3 is 0.
    for (int p = 0; p < n; ++p)
        EXPECT_EQ(r.text(p), p >= 10 ? value(p) : p % 3 ? QStringLiteral("短%1").arg(p) : QString()) << p;
}

// Random lets, unsets and copies against a plain map of the same values.
TEST(RecordValues, RandomWritesMatchAPlainMap) {
    const std::vector<Kind> kinds = valueKinds();
    // The fixed seed makes every run take the same steps, so a failure can be repeated.
    std::mt19937 random(20160102);
    // A record and the map it must match. Both are copied together, so each copy carries its own
    // expectation from then on.
    struct Pair {
        AnyRecord record{CustomerOrder::meta()};
        std::map<int, QVariant> want;
    };
    std::vector<Pair> pairs(1);
    const int n = CustomerOrder::PropertyCount;
    for (int step = 0; step < 4000; ++step) {
        Pair& x = pairs[random() % pairs.size()];
        const int p = int(random() % n);
        // Of ten outcomes, 0 unsets a property, 1 copies a record while there are fewer than
        // eight, and the rest write a value. Once eight records exist, 1 writes as well.
        const unsigned what = random() % 10;
        if (what == 0) {
            x.record.let(p, QVariant());
            x.want.erase(p);
        } else if (what == 1 && pairs.size() < 8) {
            // x refers into the same vector, and push_back may move the elements to new memory.
            // The reference must not be used after this call within the step.
            pairs.push_back(x);
        } else {
            const QVariant& v = kinds[random() % kinds.size()].value;
            x.record.let(p, v);
            // A typed NULL is entered in the map like any other value, because only an invalid
            // variant unsets a property.
            x.want[p] = v;
        }
        // The full comparison covers all the records, so it runs at every fiftieth step and once
        // more at the last one, 3999.
        if (step % 50 == 0 || step == 3999)
            for (const Pair& y : pairs) expectHolds(y.record, y.want, "random");
    }
}

// Four threads copy one record that none of them writes. This exercises taking and dropping
// whatever copies hold in common, including the reference.
TEST(RecordValues, CopiesMayBeTakenAndDroppedOnSeveralThreads) {
    std::weak_ptr<int> watch;
    {
        CustomerOrder shared;
        auto obj = std::make_shared<int>(3);
        watch = obj;
        shared.setDphone(obj);
        shared.letPactID(QStringLiteral("HT20160102083000C000001"));
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&shared, t] {
                for (int i = 0; i < 20000; ++i) {
                    CustomerOrder copy = shared;
                    // Every hundredth copy is written, 200 in each thread, so copies that separate
                    // from the shared record are mixed with those that are only dropped.
                    if (i % 100 == 0) copy.letColor(t);
                    // The contract number has 23 characters. A copy of another length ends the
                    // whole process at once, as this is not a test assertion.
                    if (copy.text(CustomerOrder::P_PactID).size() != 23) std::abort();
                }
            });
        // The threads hold shared by reference, so they must be finished before it is checked and
        // before it goes out of scope. Destroying a thread that has not been joined would end the
        // program.
        for (std::thread& t : threads) t.join();
        EXPECT_EQ(shared.getRef(CustomerOrder::P_Dphone).get(), watch.lock().get());
        // The colors written to the copies must not have reached the record they were taken from.
        EXPECT_TRUE(shared.isEmpty(CustomerOrder::P_Color));
    }
    // A single copy that failed to give the reference back would keep the object alive here.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace zarv

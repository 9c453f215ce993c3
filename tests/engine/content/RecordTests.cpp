/*
 * Checks that the record serializer writes objects as an exact JSON text, reads that text back,
 * and refuses bad input with a ContentError giving the problem and its place. The Records fixture
 * registers a small family of classes and holds two serializers over one registry, one that writes
 * type names and one that does not. Several tests start from MoneyText, the expected text of the
 * object that Money builds, and either compare with it or damage it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Type.h"
#include "engine/content/ContentError.h"
#include "engine/content/Fields.h"
#include "engine/content/Mutations.h"
#include "engine/content/OrderedMap.h"
#include "engine/content/RecordSerializer.h"

namespace {

using engine::Fields;

// Lists hold attributes through this abstract base, so it is the "$type" in the text that decides
// which class gets created. Naming this class itself is refused as abstract.
struct IAttribute {
    virtual ~IAttribute() = default;
    virtual int Kind() const = 0;
};

struct IdAttribute : IAttribute {
    std::string _value;
    int Kind() const override { return 1; }
    static void Describe(Fields<IdAttribute>& f) { f.Field("_value", &IdAttribute::_value); }
};

struct AmountAttribute : IAttribute {
    int _value = 0;
    // The default limits are the two ends of the int range, so saving an amount also shows that
    // both extremes survive the trip.
    int _minValue = INT_MIN;
    int _maxValue = INT_MAX;
    int Kind() const override { return 2; }
    static void Describe(Fields<AmountAttribute>& f) {
        f.Field("_value", &AmountAttribute::_value);
        f.Field("_minValue", &AmountAttribute::_minValue);
        f.Field("_maxValue", &AmountAttribute::_maxValue);
    }
};

// Registered, but no attribute: a "$type" naming it where an attribute belongs must be refused.
struct Unrelated {
    virtual ~Unrelated() = default;
    int _value = 0;
    static void Describe(Fields<Unrelated>& f) { f.Field("_value", &Unrelated::_value); }
};

enum class Mode { Off, On };
// The unnamed parameter only picks the overload for this enum. The names turn up in the error for
// an unknown text, whereas writing uses the number: On is saved as 1.
constexpr auto EnumNames(Mode) { return std::array{std::pair{Mode::Off, "Off"}, std::pair{Mode::On, "On"}}; }

// Puts a text, a polymorphic list, a map, an optional and an enum in one record. Members are
// written in the order Describe lists them, so reordering those calls changes the saved text.
struct Item {
    std::string _id;
    std::vector<std::shared_ptr<IAttribute>> _attributes;
    // Keeps entries in the order they were set, not sorted by key.
    engine::OrderedMap<int> _counts;
    // An empty optional is written as null.
    std::optional<float> _scale;
    Mode _mode = Mode::Off;
    static void Describe(Fields<Item>& f) {
        f.Field("_id", &Item::_id);
        f.Field("_attributes", &Item::_attributes);
        f.Field("_counts", &Item::_counts);
        f.Field("_scale", &Item::_scale);
        f.Field("_mode", &Item::_mode);
    }
};

// A chain of any depth, for nesting limits.
struct Link {
    std::shared_ptr<Link> _next;
    static void Describe(Fields<Link>& f) { f.Field("_next", &Link::_next); }
};

struct Records : ::testing::Test {
    Records() {
        // Registered without a base. The two attribute classes name it as theirs, which is what
        // lets them stand in a list of IAttribute.
        engine::Register<IAttribute>(registry, "Implementations.Attributes.IAttribute");
        engine::Register<IdAttribute, IAttribute>(registry, "Implementations.Attributes.IdAttribute");
        engine::Register<AmountAttribute, IAttribute>(registry, "Implementations.Attributes.AmountAttribute");
        engine::Register<Unrelated>(registry, "Implementations.Other.Unrelated");
        engine::Register<Item>(registry, "Implementations.Items.Item");
        engine::Register<Link>(registry, "Tests.Link");
    }

    static Item Money() {
        Item item;
        item._id = "Money";
        auto id = std::make_shared<IdAttribute>();
        id->_value = "Money";
        auto amount = std::make_shared<AmountAttribute>();
        amount->_value = 120;
        item._attributes = {id, amount};
        // "b" goes in before "a" on purpose: a map that sorted its keys would give a different
        // text.
        item._counts.Set("b", 2);
        item._counts.Set("a", 1);
        // 0.1f is not exactly 0.1, yet it must be saved as 0.1 and not with the extra digits it
        // would have as a double.
        item._scale = 0.1f;
        item._mode = Mode::On;
        return item;
    }

    engine::ClassRegistry registry;
    // The flag turns type names on, and the text is the assembly written after each class name, as
    // in "Implementations.Items.Item, GameLogic". Both serializers are built from the registry, so
    // it has to be declared above them.
    engine::RecordSerializer typed{registry, {true, "GameLogic"}};
    engine::RecordSerializer plain{registry, {false, ""}};
};

// With type names on, a list becomes an object holding "$type" and "$values", while a map keeps
// its "$type" in front of its own entries. The comparison is exact, so spacing and member order
// count.
constexpr const char* MoneyText =
    R"({"$type":"Implementations.Items.Item, GameLogic","_id":"Money",)"
    R"("_attributes":{"$type":"List[Implementations.Attributes.IAttribute]","$values":[)"
    R"({"$type":"Implementations.Attributes.IdAttribute, GameLogic","_value":"Money"},)"
    R"({"$type":"Implementations.Attributes.AmountAttribute, GameLogic","_value":120,"_minValue":-2147483648,)"
    R"("_maxValue":2147483647}]},)"
    R"("_counts":{"$type":"Map[int32]","b":2,"a":1},"_scale":0.1,"_mode":1})";

TEST_F(Records, WriteAPolymorphicRecordExactlyAsTheSavedFormAndReadItBack) {
    EXPECT_EQ(typed.Write(Money()), MoneyText);

    const Item back = typed.Read<Item>(MoneyText);
    EXPECT_EQ(back._id, "Money");
    ASSERT_EQ(back._attributes.size(), 2u);
    EXPECT_EQ(dynamic_cast<IdAttribute&>(*back._attributes[0])._value, "Money");
    EXPECT_EQ(dynamic_cast<AmountAttribute&>(*back._attributes[1])._value, 120);
    EXPECT_EQ(back._counts.begin()->first, "b");
    EXPECT_EQ(back._scale, 0.1f);
    EXPECT_EQ(back._mode, Mode::On);
    // Writing the copy again catches a loss in fields not compared one by one above, such as the
    // limits.
    EXPECT_EQ(typed.Write(back), MoneyText);
}

TEST_F(Records, WriteWithoutTypeNamesAsPlainJson) {
    Item item;
    item._id = "Gun";
    item._counts.Set("x", 3);
    EXPECT_EQ(plain.Write(item), R"({"_id":"Gun","_attributes":[],"_counts":{"x":3},"_scale":null,"_mode":0})");
    // Fields missing from the text are no error, and without type names a map needs no "$type".
    EXPECT_EQ(*plain.Read<Item>(R"({"_counts":{"x":3}})")._counts.Find("x"), 3);
}

TEST_F(Records, RefuseAClassOfTheWrongKindNamingThePlace) {
    // The first match is the "$type" of the first attribute, since the list's own type says
    // IAttribute. Only the class name is swapped; the assembly after it stays valid, so the
    // refusal must come from the class.
    const std::string text = std::string(MoneyText).replace(
        std::string(MoneyText).find("Implementations.Attributes.IdAttribute"),
        std::string("Implementations.Attributes.IdAttribute").size(), "Implementations.Other.Unrelated");
    try {
        typed.Read<Item>(text, "Inventory");
        FAIL() << "read a record with an unrelated class";
    } catch (const engine::ContentError& e) {
        // The second argument of Read is what the error reports as its file.
        EXPECT_EQ(e.File(), "Inventory");
        EXPECT_EQ(e.Place(), "/_attributes/$values/0/$type");
        EXPECT_NE(e.Problem().find("is not a kind of IAttribute"), std::string::npos) << e.what();
    }
}

TEST_F(Records, ReportMalformedRecordsAsErrors) {
    // Pairs a text with a fragment of the message it must give. "$type" has to come first, so
    // having it later is as wrong as leaving it out. Numbers are checked against their field:
    // 3000000000 is above the int limit of 2147483647, and 1e300 fits a double but not a float.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not valid JSON"},
        {R"({"_id":"a")", "not valid JSON"},
        {R"({"_id":"a"})", "\"$type\" as the first member"},
        {R"({"_id":1,"$type":"Implementations.Items.Item, GameLogic"})", "\"$type\" as the first member"},
        {R"({"$type":"Implementations.Items.Item, Other","_id":"a"})", "unknown assembly"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_id":5})", "expected a text"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_unknown":5})", "unknown field \"_unknown\""},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_attributes":[]})", "a list object"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_attributes":{"$type":"List[x]","$values":[]}})",
         "expected \"List[Implementations.Attributes.IAttribute]\""},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_attributes":{"$type":"List[Implementations.Attributes.IAttribute]","$values":[{"$type":"Implementations.Attributes.IAttribute, GameLogic"}]}})",
         "abstract"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_attributes":{"$type":"List[Implementations.Attributes.IAttribute]","$values":[{"_value":"x"}]}})",
         "\"$type\" as the first member"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_counts":{"a":1}})", "\"$type\" as the first member"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_counts":{"$type":"Map[int32]","a":3000000000}})",
         "out of range"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_counts":{"$type":"Map[int32]","a":1.5}})",
         "a whole number"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_mode":7.5})", "a whole number"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_mode":"Sideways"})", "expected one of Off, On"},
        {R"({"$type":"Implementations.Items.Item, GameLogic","_scale":1e300})", "too large"},
        {R"([1,2])", "expected an object"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            typed.Read<Item>(text);
            // Records the failure and carries on, so one bad case does not hide those after it.
            ADD_FAILURE() << "read " << text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << text << "\n  gave: " << e.what();
        }
    }
}

TEST_F(Records, RefuseNestingTenThousandDeepWithoutOverflowingTheStack) {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += R"({"_next":)";
    // Closes the chain with a value and matching braces, so the text is valid JSON and only its
    // depth can be refused.
    text += "null";
    for (int i = 0; i < 10000; ++i) text += "}";
    try {
        plain.Read<Link>(text);
        FAIL() << "read a chain 10,000 deep";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(e.Problem().find("nested deeper than"), std::string::npos) << e.what();
    }
    // A cycle on writing ends the same way.
    auto link = std::make_shared<Link>();
    link->_next = link;
    EXPECT_THROW(plain.Write(*link), engine::ContentError);
    // The link owns itself, so its count would never reach zero; clearing the pointer lets it be
    // freed when the test ends.
    link->_next.reset();
}

TEST_F(Records, DamagedRecordsOnlyEverGiveContentErrors) {
    content_tests::Mutator mutator(77);
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string text = mutator.Mutate(MoneyText);
        try {
            typed.Read<Item>(text);
            // Runs only on texts the first read accepted, so a round counts as refused when either
            // serializer throws, and at most once.
            plain.Read<Item>(text);
        } catch (const engine::ContentError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 250);
}

}  // namespace

/*
 * Checks that values written as JSON text and read back come out equal, of the same kind and
 * sharing the same records, and that input which cannot be handled gives an error. The tests use a
 * fixture whose registry knows two small record classes; the same registry goes to the writer and
 * the reader. Good values pass through round_trip, which demands an empty error on both legs,
 * while malformed texts go through decode_error, which demands a nil result and hands the message
 * back to be checked. The later tests cover cycles, unregistered types, depth limits and randomly
 * damaged text.
 */
#include "engine/save/variant_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/core/log.h"

using namespace engine;

namespace {

// Both fields have defaults that are neither empty nor zero, so a test can tell a field that kept
// its default from one that was wrongly cleared.
class Gem : public RecordOf<Gem> {
public:
    std::string name = "gem";
    std::int64_t level = 1;
    // The lambda fills the description once, on the first call; later calls return the same
    // object. The strings given to field are the keys that appear in the JSON.
    static const ClassInfo& static_class_info() {
        static const ClassInfo info = [] {
            ClassInfo i("Gem");
            i.field("name", &Gem::name).field("level", &Gem::level);
            return i;
        }();
        return info;
    }
};

// `hp` is capped by `max_hp` when assigned; "hp" sorts before "max_hp", so a load that applied the rule
// would cap a saved 500 at the default 100. `weapon` is declared before `offhand` but sorts after it.
class Hero : public RecordOf<Hero> {
public:
    double hp = 100;
    double max_hp = 100;
    std::int64_t level = 1;
    std::string name = "无名";
    bool alive = true;
    Vec2 position;
    // The initialiser runs for each new Hero, so heroes do not share a bag. It starts as an empty
    // list rather than null, which matters when a null is saved.
    ListPtr bag = make_list({}, "Gem");
    MapPtr flags = make_map();
    std::shared_ptr<Gem> weapon;
    std::shared_ptr<Gem> offhand;
    // Can hold a value of whatever kind, even a list that contains this same hero, which is how
    // the cycle test builds its loop.
    Variant extra;

    void set_hp(double v) { hp = std::min(v, max_hp); }
    static const ClassInfo& static_class_info() {
        static const ClassInfo info = [] {
            ClassInfo i("Hero");
            // Only hp is given a setter beside its member, which lets a test tell a load that
            // stores from one that assigns.
            i.field("hp", &Hero::hp, &Hero::set_hp)
                .field("max_hp", &Hero::max_hp)
                .field("level", &Hero::level)
                .field("name", &Hero::name)
                .field("alive", &Hero::alive)
                .field("position", &Hero::position)
                .field("bag", &Hero::bag)
                .field("flags", &Hero::flags)
                .field("weapon", &Hero::weapon)
                .field("offhand", &Hero::offhand)
                .field("extra", &Hero::extra);
            return i;
        }();
        return info;
    }
};

// Saved by code but never registered: its saves could not be loaded.
class Stray : public RecordOf<Stray> {
public:
    std::int64_t n = 0;
    static const ClassInfo& static_class_info() {
        static const ClassInfo info = [] {
            ClassInfo i("Stray");
            i.field("n", &Stray::n);
            return i;
        }();
        return info;
    }
};

// gtest builds a new fixture for each test, so registrations never carry over from one test to the
// next.
class VariantJson : public ::testing::Test {
protected:
    VariantJson() {
        types.add<Gem>();
        types.add<Hero>();
        set_log_quiet(true);
    }
    // Switches quiet mode off rather than restoring an earlier setting. It also runs after a
    // failed ASSERT, so later tests are not left silent.
    ~VariantJson() override { set_log_quiet(false); }

    Variant round_trip(const Variant& value) {
        // Starts non-empty on purpose: a successful to_json_text has to clear the message, not
        // merely leave it alone.
        std::string error = "unset";
        const std::string text = to_json_text(value, types, &error);
        EXPECT_EQ(error, "");
        Variant out = from_json_text(text, types, &error);
        EXPECT_EQ(error, "") << text;
        return out;
    }
    // An empty return means that the text was accepted, so callers must still compare the result
    // with "". The nil check here makes sure that a failed load gives back no half-built value.
    std::string decode_error(const std::string& text) {
        std::string error;
        const Variant v = from_json_text(text, types, &error);
        EXPECT_TRUE(v.is_nil()) << text;
        return error;
    }

    RecordTypes types;
};

// Takes the vector by value so that the values can be moved out of it. Entries are set in the
// order given, which the key order cases rely on.
MapPtr map_of(std::vector<std::pair<MapKey, Variant>> entries) {
    auto m = make_map();
    for (auto& [k, v] : entries) m->set(k, std::move(v));
    return m;
}

// Wraps the integer 1 in `depth` lists: 0 gives plain 1, 2 gives [[1]].
Variant nested_lists(int depth) {
    Variant v = 1;
    for (int i = 0; i < depth; ++i) v = make_list({v});
    return v;
}

}  // namespace

TEST_F(VariantJson, EveryKindRoundTripsExactly) {
    constexpr auto i64 = std::numeric_limits<std::int64_t>::max();
    constexpr auto inf = std::numeric_limits<double>::infinity();
    // The name labels a failing case through SCOPED_TRACE. Strings that contain a NUL need an
    // explicit length, since a plain literal would end at the NUL. The value 1e21 is whole but
    // above the int64 maximum of about 9.2e18, so it must not be read as an integer.
    const struct {
        const char* name;
        Variant value;
    } cases[] = {
        {"nil", Variant()},
        {"true", true},
        {"false", false},
        {"int 2", 2},
        {"int -1", -1},
        {"int max", static_cast<long long>(i64)},
        {"int min", static_cast<long long>(std::numeric_limits<std::int64_t>::min())},
        {"real 2.0", 2.0},
        {"real 0.1", 0.1},
        {"real huge", 1.7976931348623157e308},
        {"real tiny", 5e-324},
        {"real whole beyond 2^53", 1e21},
        {"real whole and long", 123456789012345.0},
        {"real small", 1.25e-7},
        {"real negative", -7.75},
        {"real inf", inf},
        {"real -inf", -inf},
        {"empty text", ""},
        {"chinese text", "飞升之路 第一章"},
        {"emoji", "龙🐉"},
        {"control chars and NUL", std::string("a\0b\n\t\"\\", 7)},
        {"every other control char", "\x01\x08\x0c\r\x1f\x7f/"},
        {"invalid utf-8", std::string("\xff\xfe\xc0\x80 ok")},
        {"text that looks like a record", R"({"$type":"Hero"})"},
        {"vec2", Vec2{1.5, -2}},
        {"vec2 infinite", Vec2{inf, -inf}},
        {"untyped list", make_list({1, 2.0, "a", Variant(), make_list({true})})},
        {"empty typed list", make_list({}, "Gem")},
        {"typed list of ints", make_list({3, 1, 2}, "int")},
        {"empty map", make_map()},
        {"int keys", map_of({{std::int64_t{3}, "c"}, {std::int64_t{-1}, "a"}, {std::int64_t{0}, 0.0}})},
        {"text keys keep order", map_of({{"z", 1}, {"a", 2}, {"m", 3}})},
        {"mixed keys keep order", map_of({{"b", 1}, {std::int64_t{2}, 2}, {"a", 3}, {std::int64_t{1}, 4}})},
        {"digit text key beside int key", map_of({{"2", "text"}, {std::int64_t{2}, "int"}})},
        {"invalid utf-8 key", map_of({{std::string("\xff"), 1}})},
        {"map in list in map", map_of({{"rows", make_list({map_of({{std::int64_t{7}, make_list({}, "Gem")}})})}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Variant out = round_trip(c.value);
        // Checked apart from equality, so 2.0 coming back as the integer 2 fails whatever == makes
        // of the pair.
        EXPECT_EQ(out.kind(), c.value.kind());
        EXPECT_TRUE(out == c.value) << out.describe() << " vs " << c.value.describe();
    }
}

// These values need their own checks because equality cannot judge them: -0.0 equals 0.0, and NaN
// does not equal itself.
TEST_F(VariantJson, RealsKeepSignAndNotANumber) {
    const Variant zero = round_trip(-0.0);
    ASSERT_EQ(zero.kind(), VariantKind::REAL);
    EXPECT_TRUE(std::signbit(zero.to_real()));
    const Variant nan = round_trip(std::numeric_limits<double>::quiet_NaN());
    ASSERT_EQ(nan.kind(), VariantKind::REAL);
    EXPECT_TRUE(std::isnan(nan.to_real()));
    // Mixes a NaN with a finite number to show that one component does not spoil the other.
    const Vec2 v = round_trip(Vec2{std::nan(""), 3}).to_vec2();
    EXPECT_TRUE(std::isnan(v.x));
    EXPECT_EQ(v.y, 3);
}

TEST_F(VariantJson, RecordsComeBackWithTheirTypesAndNestedValues) {
    auto hero = std::make_shared<Hero>();
    hero->max_hp = 1000;
    hero->hp = 500;
    hero->level = 42;
    hero->name = "剑仙";
    hero->alive = false;
    hero->position = {3, 4};
    auto ruby = std::make_shared<Gem>();
    ruby->name = "ruby";
    ruby->level = 5;
    hero->bag->items.push_back(ruby);
    hero->flags->set(std::int64_t{10}, "ten");
    hero->weapon = std::make_shared<Gem>();
    hero->extra = make_list({2.0, 2});

    const auto map = round_trip(map_of({{"hero", hero}})).as_map();
    ASSERT_NE(map, nullptr);
    const auto out = map->find("hero")->as<Hero>();
    ASSERT_NE(out, nullptr);
    // The original hero is still alive here, so a different address proves that the reader built a
    // new object.
    EXPECT_NE(out.get(), hero.get());
    EXPECT_EQ(out->hp, 500);  // not capped: loading stores, it does not assign
    EXPECT_EQ(out->max_hp, 1000);
    EXPECT_EQ(out->level, 42);
    EXPECT_EQ(out->name, "剑仙");
    EXPECT_FALSE(out->alive);
    EXPECT_EQ(out->position, (Vec2{3, 4}));
    ASSERT_EQ(out->bag->items.size(), 1u);
    EXPECT_EQ(out->bag->element_type, "Gem");
    const auto gem = out->bag->items[0].as<Gem>();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->name, "ruby");
    EXPECT_EQ(gem->level, 5);
    // The key must return as the integer 10, not the text "10". The first find guards the
    // dereference, as a missing entry gives null.
    EXPECT_TRUE(out->flags->find(std::int64_t{10}) && *out->flags->find(std::int64_t{10}) == Variant("ten"));
    ASSERT_NE(out->weapon, nullptr);
    EXPECT_EQ(out->offhand, nullptr);
    EXPECT_TRUE(out->extra == Variant(make_list({2.0, 2})));
}

TEST_F(VariantJson, NullContainerAndRecordFieldsStayNull) {
    auto hero = std::make_shared<Hero>();
    // A new Hero has a non-null bag and flags, so a null left out of the save would come back as
    // an empty container. Writing the null explicitly is what keeps the two apart.
    hero->bag = nullptr;
    hero->flags = nullptr;
    const auto out = round_trip(hero).as<Hero>();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->bag, nullptr);
    EXPECT_EQ(out->flags, nullptr);
    EXPECT_EQ(out->weapon, nullptr);
}

TEST_F(VariantJson, ARecordMetTwiceComesBackAsOneObject) {
    auto shared = std::make_shared<Gem>();
    auto other = std::make_shared<Gem>();
    auto hero = std::make_shared<Hero>();
    hero->weapon = shared;
    hero->offhand = shared;  // read back before "weapon": ids must follow the order fields are read
    // All the gems here hold equal default values, so the checks below pass only if sharing
    // follows object identity and not contents.
    hero->bag->items = {other, std::make_shared<Gem>(), other};
    const auto out = round_trip(make_list({hero, shared, other})).as_list();
    ASSERT_NE(out, nullptr);
    const auto h = out->items[0].as<Hero>();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->weapon, nullptr);
    EXPECT_EQ(h->weapon, h->offhand);
    // The gem was first met inside the hero, yet the outer list gets the same object: sharing
    // spans the whole text, not one record at a time.
    EXPECT_EQ(out->items[1].as_record(), h->weapon);
    const auto& bag = h->bag->items;
    EXPECT_EQ(bag[0].as_record(), bag[2].as_record());
    EXPECT_NE(bag[0].as_record(), bag[1].as_record());
    EXPECT_NE(bag[0].as_record(), h->weapon);
    EXPECT_EQ(out->items[2].as_record(), bag[0].as_record());
}

TEST_F(VariantJson, UnknownFieldsAreSkippedAndAbsentOnesKeepDefaults) {
    std::string error;
    // The unknown key stands before "level" and holds a list, so the reader must step over a whole
    // nested value and still pick up the field after it.
    const auto gem = from_json_text(R"({"$type":"Gem","removed_field":[1,2],"level":7})", types, &error).as<Gem>();
    EXPECT_EQ(error, "");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->level, 7);
    EXPECT_EQ(gem->name, "gem");
    const auto hero = from_json_text(R"({"$type":"Hero","hp":5})", types, &error).as<Hero>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->hp, 5.0);  // an integer is a fine value for a real field
}

TEST_F(VariantJson, ValuesThatCouldNotBeReadBackAreRefused) {
    auto hero = std::make_shared<Hero>();
    // The hero now contains itself through the list, so the writer meets it again before it has
    // finished writing it.
    hero->extra = make_list({hero});
    std::string error;
    EXPECT_TRUE(to_json(hero, types, &error).is_null());
    EXPECT_NE(error, "");
    EXPECT_EQ(to_json_text(hero, types, &error), "");
    EXPECT_NE(error, "");
    // The unchecked form still writes the rest.
    const auto unchecked = to_json(hero);
    EXPECT_EQ(unchecked["$type"], "Hero");
    EXPECT_TRUE(unchecked["extra"][0].is_null());
    hero->extra = Variant();  // break the cycle so the test frees it

    auto list = make_list();
    // A cycle made of a list alone, with no record in it.
    list->items.push_back(list);
    EXPECT_EQ(to_json_text(list, types, &error), "");
    EXPECT_NE(error, "");
    list->items.clear();

    EXPECT_EQ(to_json_text(std::make_shared<Stray>(), types, &error), "");
    // The message must name the class, not just be non-empty.
    EXPECT_NE(error.find("Stray"), std::string::npos);
}

TEST_F(VariantJson, NestingIsLimitedTheSameBothWays) {
    std::string error;
    // Exactly at the limit both directions must succeed; one level more must fail in each.
    EXPECT_TRUE(round_trip(nested_lists(MAX_VALUE_DEPTH)) == nested_lists(MAX_VALUE_DEPTH));
    EXPECT_EQ(to_json_text(nested_lists(MAX_VALUE_DEPTH + 1), types, &error), "");
    EXPECT_NE(error, "");
    const std::string too_deep = std::string(MAX_VALUE_DEPTH + 1, '[') + "1" + std::string(MAX_VALUE_DEPTH + 1, ']');
    EXPECT_NE(decode_error(too_deep), "");
    // A million unclosed brackets must end in an error instead of using up the stack through
    // recursion.
    EXPECT_NE(decode_error(std::string(1'000'000, '[')), "");
    std::string deep_maps;
    // Each piece opens an object, the entry array and one pair, so 100,000 pieces open 300,000
    // JSON levels without closing one.
    for (int i = 0; i < 100'000; ++i) deep_maps += R"({"$map":[[1,)";
    EXPECT_NE(decode_error(deep_maps), "");
}

TEST_F(VariantJson, GarbageIsAnErrorNeverACrash) {
    // Mixes broken JSON with well-formed JSON that breaks the save format. For example,
    // 18446744073709551615 exceeds the int64 maximum, 1e999 overflows a double, one map repeats
    // the key 1, and a hero refers to its own id while it is still being read.
    const char* cases[] = {
        "",
        "{",
        "[1, 2",
        "nonsense",
        "\"\xff\"",
        "18446744073709551615",
        "1e999",
        R"({"plain":"object"})",
        R"({"$type":5})",
        R"({"$type":"Nope"})",
        R"({"$type":"Gem","$id":"x"})",
        R"([{"$type":"Gem","$id":1},{"$type":"Gem","$id":1}])",
        R"({"$ref":9})",
        R"({"$type":"Hero","$id":1,"extra":{"$ref":1}})",
        R"({"$map":3})",
        R"({"$map":[[1]]})",
        R"({"$map":[[1.5,2]]})",
        R"({"$map":[[1,2],[1,3]]})",
        R"({"$map":[[null,2]]})",
        R"({"$list":1,"items":[]})",
        R"({"$list":"Gem","items":{}})",
        R"({"$vec2":[1]})",
        R"({"$vec2":["a",1]})",
        R"({"$real":"huge"})",
        R"({"$bytes":"zz"})",
        R"({"$bytes":"abc"})",
        R"({"$map":[],"extra":1})",
        R"({"$type":"Hero","hp":"text"})",
        R"({"$type":"Hero","level":1.5})",
        R"({"$type":"Hero","name":null})",
        R"({"$type":"Hero","bag":5})",
        R"({"$type":"Hero","position":[1,2]})",
        R"({"$type":"Hero","weapon":{"$type":"Hero"}})",
    };
    for (const char* text : cases) EXPECT_NE(decode_error(text), "") << text;
}

TEST_F(VariantJson, MutatedSavesNeverCrash) {
    auto hero = std::make_shared<Hero>();
    auto gem = std::make_shared<Gem>();
    hero->bag->items = {gem, gem};
    hero->flags->set("速度", 1.5);
    hero->flags->set(std::int64_t{3}, Vec2{1, 2});
    std::string error;
    const std::string text = to_json_text(make_list({hero, std::numeric_limits<double>::infinity()}), types, &error);
    ASSERT_EQ(error, "");
    // The fixed seed repeats the same edits on every run, so a failure can be reproduced.
    std::mt19937 rng(1234);
    // Mostly JSON punctuation, digits and letters of its literals, so edits tend to hit the
    // structure. The last byte, 0xFF, never occurs in valid UTF-8.
    const std::string alphabet = "[]{}\",:$01-.eanrtuly \\\xff";
    for (int round = 0; round < 2000; ++round) {
        std::string t = text;
        for (int edits = 1 + static_cast<int>(rng() % 3); edits > 0; --edits) {
            const std::size_t at = rng() % t.size();
            const char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0:
                    t[at] = c;
                    break;
                case 1:
                    // Removes one to eight bytes; erase stops at the end of the string when fewer
                    // remain.
                    t.erase(at, 1 + rng() % 8);
                    break;
                default:
                    t.insert(at, 1, c);
                    break;
            }
            // Keeps the text non-empty, because the next edit takes a remainder by t.size().
            if (t.empty()) t.push_back('x');
        }
        const Variant v = from_json_text(t, types, &error);
        // A damaged text may still be valid, so success is accepted with whatever value it gives.
        // The string is reused between rounds, so each successful load must clear it.
        if (!error.empty()) {
            EXPECT_TRUE(v.is_nil());
        }
    }
}

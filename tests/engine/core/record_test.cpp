/*
 * Uses a small record type to check access by field name, defaults, deep copies and creation by
 * type name. The class lists its fields once in static_class_info, and the tests go through that
 * list; a field registered with a setter runs it on set, while set_raw and copy write the value
 * directly.
 */
#include "engine/core/record.h"

#include <gtest/gtest.h>

#include "engine/core/record_types.h"

using namespace engine;

namespace {
// A small stat block: `hp` is capped by `max_hp` on assignment, `tags` and `child` are shared values.
class Stats : public RecordOf<Stats> {
public:
    double hp = 0;
    double max_hp = 10;
    std::int64_t level = 1;
    std::string name = "无名";
    ListPtr tags = make_list();
    std::shared_ptr<Stats> child;
    // Not registered as a field, so it only counts calls of the setter and is no part of the
    // record's data.
    int hp_rule_calls = 0;

    // Caps from above only: with max_hp 10, a value of 50 is stored as 10, and a negative one is
    // kept.
    void set_hp(double v) {
        ++hp_rule_calls;
        hp = std::min(v, max_hp);
    }
    static const ClassInfo& static_class_info() {
        // Built once, on the first call, and shared by all instances.
        static const ClassInfo info = [] {
            ClassInfo i("Stats");
            // The third argument is the setter that makes assignment by name obey the cap; the
            // other fields are registered without one.
            i.field("hp", &Stats::hp, &Stats::set_hp)
                .field("max_hp", &Stats::max_hp)
                .field("level", &Stats::level)
                .field("name", &Stats::name)
                .field("tags", &Stats::tags)
                .field("child", &Stats::child);
            return i;
        }();
        return info;
    }
};
}  // namespace

TEST(Record, SetByNameAppliesTheRuleAndSetRawDoesNot) {
    Stats s;
    EXPECT_TRUE(s.set("hp", 50.0));
    EXPECT_EQ(s.hp, 10.0);
    EXPECT_TRUE(s.set_raw("hp", 50.0));
    EXPECT_EQ(s.hp, 50.0);
    EXPECT_FALSE(s.set("nope", 1));
    // Reading an unknown name gives a nil value, while writing to one returns false.
    EXPECT_TRUE(s.get("nope").is_nil());
    EXPECT_EQ(s.get("name").to_text(), "无名");
}

TEST(Record, DefaultsComeFromTheMemberInitialisers) {
    const Property* p = Stats::static_class_info().find("max_hp");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->default_value().to_real(), 10.0);
    EXPECT_EQ(p->kind, VariantKind::REAL);
    EXPECT_EQ(Stats::static_class_info().find("level")->kind, VariantKind::INT);
}

TEST(Record, DeepCopyCopiesEveryFieldWithoutRules) {
    auto s = std::make_shared<Stats>();
    s->max_hp = 5;
    s->hp = 80;  // a state the rule would not allow, to show the copy keeps it exactly
    s->tags->items.push_back("boss");
    s->child = std::make_shared<Stats>();
    s->child->level = 9;
    auto c = s->copy();
    EXPECT_NE(c.get(), s.get());
    EXPECT_EQ(c->hp, 80);
    // Had the copy used the setter, this count would be 1 and hp could have been capped to 5.
    EXPECT_EQ(c->hp_rule_calls, 0);
    // The list and the child are held by shared pointers, so copying only the pointers would let a
    // change in one record show up in the other.
    EXPECT_NE(c->tags.get(), s->tags.get());
    EXPECT_EQ(c->tags->items.size(), 1u);
    ASSERT_NE(c->child, nullptr);
    EXPECT_NE(c->child.get(), s->child.get());
    EXPECT_EQ(c->child->level, 9);
}

TEST(RecordTypes, CreatesRegisteredTypesByName) {
    RecordTypes types;
    types.add<Stats>();
    EXPECT_TRUE(types.knows("Stats"));
    auto r = types.create("Stats");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->class_info().name(), "Stats");
    // An unregistered name gives null, so callers must check before use.
    EXPECT_EQ(types.create("Unknown"), nullptr);
}
